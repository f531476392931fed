// The tax situations of an item lock and clear what does not apply; the CFOP
// is checked against the states and shows the DIFAL tab; the IPI, PIS and
// "Rubro" exits fill their descriptions.
#include "framework/ui/DBEdit.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

// Adds category 7, flagged as an ICMS transfer, to the base data. The first test needs it to show
// which values a transfer note keeps where another note has them cleared.
class ItemSituacoes : public ItemFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the insert below works on what it prepares.
        ItemFixture::SetUp();
        exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, "
             "operacao, nota_transferencia_icms) VALUES (7, 'Transferência ICMS', 1, 1, 'O', 1)");
    }
};

// Looks the tab up by its page, so the tests do not depend on the order of the tabs. A page that
// is not in the widget gives index -1, which Qt reports as not visible.
bool Mostrada(QTabWidget *abas, QWidget *pagina) { return abas->isTabVisible(abas->indexOf(pagina)); }

} // namespace

TEST_F(ItemSituacoes, ANonTaxedSituationClearsAndLocksTheIcmsExceptATransfersRateAndValue)
{
    // The four columns checked below all start above zero, so a 0 after the exit proves that it
    // was written and was not there before.
    const char *const item = "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '020', icms = 12, "
                             "reducao_base_icms = 5, valor_icms_nfe = 50, aliquota_icms_nfe = 12";
    Nota(1, 1, 20);
    ItemGravado(1, 1, item);
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        EXPECT_TRUE(f.DBEdit_ICMS->isEnabled());
        EXPECT_TRUE(f.DBEdit_REDUCAO_BASE_ICMS->isEnabled());
        Digita(f.DBEdit25, "040");
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Isenta");
        for (const char *c : {"ICMS", "REDUCAO_BASE_ICMS", "VALOR_ICMS_NFE", "ALIQUOTA_ICMS_NFE"})
            EXPECT_DOUBLE_EQ(Valor(f, c), 0) << c;
        // The form's remembered reduction must go to 0 with the column, or the two would disagree
        // after the clearing.
        EXPECT_EQ(f.old_reducao_base_icms, 0);
        // The element type is spelled out so that the edit pointers convert to QWidget pointers,
        // whatever their own classes are.
        for (QWidget *w : std::initializer_list<QWidget *>{f.DBEdit_ICMS, f.DBEdit_REDUCAO_BASE_ICMS, f.DBEdit_ICMS_Comp,
                                                           f.DBEdit_ICMS_IVA})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // A situation without reduction locks the reduction and clears it.
        Digita(f.DBEdit25, "000");
        // The lock follows the current code and is not permanent: "040" locked the rate and "000"
        // opens it again, while the reduction stays locked.
        EXPECT_TRUE(f.DBEdit_ICMS->isEnabled());
        EXPECT_FALSE(f.DBEdit_REDUCAO_BASE_ICMS->isEnabled());
    });
    // A transfer note keeps its rate and value under a non-taxed situation.
    Nota(2, 7, 20);
    // The stored values agree with each other: 1 x 500 at 12 % is 60. A recalculation that kept
    // the rate would give 60 again, and one that cleared it would give 0.
    ItemGravado(2, 2, "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '040', icms = 12, "
                      "quantidade = 1, valor_unitario = 500, valor_icms_nfe = 60");
    Item(2, 2, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // Nothing has been typed yet, so these lines check what opening the item does: the values
        // survive although the rate field is locked. Keeping a value and locking its field are
        // separate decisions.
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 12);
        EXPECT_DOUBLE_EQ(Valor(f, "VALOR_ICMS_NFE"), 60);
        EXPECT_FALSE(f.DBEdit_ICMS->isEnabled());
        // Its "090" is typed by hand.
        Digita(f.DBEdit25, "090");
        for (QWidget *w : std::initializer_list<QWidget *>{f.DBEdit_ICMS, f.DBEdit_VALOR_ICMS_NFE})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    });
}

TEST_F(ItemSituacoes, TheSameCodeAgainRerunsTheDeferralButNotTheChangeSteps)
{
    // A final consumer's new item: the group proposes deferral 30 and rate 18 under "051".
    Nota(1, 1, 22);
    MessageScript mensagens;
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        ASSERT_EQ(Texto(f, "CODIGO_SITUACAO_TRIBUTARIA"), "051");
        // Deferral and rate are wiped so that a refill can be seen, and the fuel column gets 3 as
        // a marker. Typing "051" again must bring back 30 and 18 from the group but leave the 3,
        // which separates the steps run on each exit from those run on a change.
        f.MainTable->FieldByName("ICMS_DIFERIDO").SetValue(0);
        f.MainTable->FieldByName("ICMS").SetValue(0);
        f.MainTable->FieldByName("ADREMICMSRETEN").SetValue(3);
        // The code is the one already in the field, so this exit counts as unchanged.
        Digita(f.DBEdit25, "051");
        EXPECT_TRUE(f.DBEdit_ICMS_DIFERIDO->isEnabled());
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS_DIFERIDO"), 30);
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 18);
        // Unchanged code: the fuel columns stay.
        EXPECT_DOUBLE_EQ(Valor(f, "ADREMICMSRETEN"), 3);
        // A changed code outside the fuel situations clears them.
        Digita(f.DBEdit25, "000");
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS_DIFERIDO"), 0);
        EXPECT_FALSE(f.DBEdit_ICMS_DIFERIDO->isEnabled());
        EXPECT_DOUBLE_EQ(Valor(f, "ADREMICMSRETEN"), 0);
        // Unlike the columns cleared to 0, this one must end at 9.
        EXPECT_EQ(f.MainTable->FieldByName("MOTREDADREM").AsInteger(), 9);
        // The remembered code has to move on to the one just accepted; if it stayed at "051", a
        // return to that code would look unchanged.
        EXPECT_EQ(f.situacaoTributariaICMSAnterior, "000");
        EXPECT_EQ(f.Label_ICMS->text(), "Alíquota");
        EXPECT_EQ(f.Label_BaseICMS->text(), "Base Cálculo");
    });
    EXPECT_TRUE(mensagens.shown().empty());
}

TEST_F(ItemSituacoes, TheCfopIsCheckedAgainstTheStatesAndShowsTheDifalTabOutsideTheState)
{
    Nota(1, 1, 20);
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        struct Caso {
            const char *cfop;
            bool difal;
        };
        // The expected states alternate, so each step must really switch the tab and cannot pass
        // on what the step before left. A leading 6 or 7 shows it, a 5 hides it, and so does an
        // empty CFOP.
        for (const Caso &c : {Caso{"6,102", true}, Caso{"5,102", false}, Caso{"7,101", true}, Caso{"", false}}) {
            Digita(f.DBEdit15, QString::fromLatin1(c.cfop));
            EXPECT_EQ(Mostrada(f.PageControlImpostos, f.tsDIFAL), c.difal) << c.cfop;
        }
        // The loop ended on an empty CFOP, so the description must come from this lookup.
        Digita(f.DBEdit15, "6,102");
        EXPECT_EQ(Texto(f, "DESCRICAO_NATUREZA_OPERACAO"), "VENDA FORA DO ESTADO");
    });

    // Under the model's CFOP check.
    exec("INSERT INTO orvik_fis.modelo_documento_efd (id_modelo_documento, codigo, descricao, valida_cfop) "
         "VALUES (1, '55', 'NF-e', 1)");
    exec("UPDATE orvik_ven.categoria_pedido SET modelo_efd = '55' WHERE sequencial_categoria_pedido = 1");
    Nota(2, 1, 23);   // a customer in the company's state
    Nota(3, 1, 24);   // a customer abroad
    struct Caso {
        qint64 nota;
        const char *cfop;
        const char *mensagem;
    };
    // Note 1 has a customer outside the state and needs a leading 6, note 2 one inside and needs a
    // 5, note 3 one abroad and needs a 7. "5,555" on note 1 would also fail the state check, yet
    // the message is that the code does not exist, so the lookup comes first. A null message marks
    // an accepted CFOP.
    const Caso casos[] = {
        {1, "5,555", "Natureza de Operação inexistente !"},
        {1, "1,102", "Natureza de Operação inexistente !"},
        {2, "6,102", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {3, "5,102", "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
        {1, "5,102", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
        {1, "6,102", nullptr},
        {2, "5,102", nullptr},
        {3, "7,101", nullptr},
    };
    for (const Caso &c : casos) {
        MessageScript mensagens;
        Item(c.nota, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            Digita(f.DBEdit15, QString::fromLatin1(c.cfop));
            // Focus and message go together: a refusal keeps the user in the CFOP field, an
            // accepted code lets the focus move on.
            EXPECT_EQ(f.DBEdit15->hasFocus(), c.mensagem != nullptr) << c.nota << " " << c.cfop;
            if (!c.mensagem) {
                EXPECT_FALSE(Texto(f, "DESCRICAO_NATUREZA_OPERACAO").isEmpty()) << c.cfop;
            }
        });
        if (c.mensagem) {
            ASSERT_EQ(mensagens.shown().size(), 1u) << c.nota << " " << c.cfop;
            EXPECT_EQ(mensagens.shown()[0].text, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(mensagens.shown().empty()) << c.nota << " " << c.cfop;
        }
    }
}

TEST_F(ItemSituacoes, TheIpiPisAndRubroExitsFillTheirDescriptionsAndFollowTheTypes)
{
    // Set before the item opens, because the method decides how the PIS and COFINS columns are
    // treated.
    exec("UPDATE orvik.config_orvik SET metodo_pis_cofins = 'METODO_A'");
    Nota(1, 1, 20);
    ItemGravado(1, 1, "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '000', icms = 12, "
                      "situacao_tributaria_ipi = '50', ipi = 5, ipi_valor = 5, situacao_tributaria_pis = '01', "
                      "situacao_tributaria_cofins = '01', aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6");
    // One recorder serves the editors below, so its count adds up: empty after the first, one
    // message after the unknown PIS situation, two after the unknown "Rubro". That is why the last
    // check reads element 1.
    MessageScript mensagens;
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // A widget on a page that is not shown cannot take the focus, so the tab must be selected
        // before its fields are typed in and left.
        f.PageControlImpostos->setCurrentWidget(f.tsIPI);
        EXPECT_TRUE(f.DBEdit_IPI->isEnabled());
        Digita(f.DBEdit_SITUACAO_TRIBUTARIA_IPI, "53");
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_IPI"), "Saída não tributada");
        EXPECT_FALSE(f.DBEdit_IPI->isEnabled());
        EXPECT_DOUBLE_EQ(Valor(f, "IPI"), 0);
        EXPECT_DOUBLE_EQ(Valor(f, "IPI_VALOR"), 0);
        Digita(f.DBEdit_SITUACAO_TRIBUTARIA_IPI, "50");
        EXPECT_TRUE(f.DBEdit_IPI->isEnabled());

        f.PageControlImpostos->setCurrentWidget(f.tsPISCOFINS);
        EXPECT_TRUE(f.DBEdit_ALIQUOTA_PERCENTUAL_PIS->isEnabled());
        Digita(f.DBEdit_SITUACAO_TRIBUTARIA_PIS, "07");
        // Just the PIS situation was typed; its exit copies the code to COFINS, and so the rates
        // of both are cleared below.
        EXPECT_EQ(Texto(f, "SITUACAO_TRIBUTARIA_COFINS"), "07");
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_PIS"), "Isenta");
        EXPECT_FALSE(f.DBEdit_ALIQUOTA_PERCENTUAL_PIS->isEnabled());
        EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_PERCENTUAL_PIS"), 0);
        EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_PERCENTUAL_COFINS"), 0);
        Digita(f.DBEdit_SITUACAO_TRIBUTARIA_PIS, "01");
        EXPECT_TRUE(f.DBEdit_ALIQUOTA_PERCENTUAL_PIS->isEnabled());
        // The exit must enable the rate before moving the focus there, since Qt gives no focus to
        // a disabled widget.
        EXPECT_TRUE(f.DBEdit_ALIQUOTA_PERCENTUAL_PIS->hasFocus());
    });
    EXPECT_TRUE(mensagens.shown().empty());

    // An unknown PIS situation keeps the focus.
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        f.PageControlImpostos->setCurrentWidget(f.tsPISCOFINS);
        Digita(f.DBEdit_SITUACAO_TRIBUTARIA_PIS, "98");
        EXPECT_TRUE(f.DBEdit_SITUACAO_TRIBUTARIA_PIS->hasFocus());
    });
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].text, "Situação Tributária não cadastrada!");

    // Method A: a PIS situation of another type clears COFINS too.
    exec("UPDATE orvik_mat.item_nota_servico SET situacao_tributaria_pis = '49', base_calculo_cofins = 100, "
         "valor_cofins_nfe = 7.6");
    // Nothing is typed in this editor: opening the item is enough to clear the columns. The stored
    // base of 100 and value of 7.6 make the COFINS clearing visible.
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        for (const char *c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
                              "BASE_CALCULO_COFINS"})
            EXPECT_DOUBLE_EQ(Valor(f, c), 0) << c;
    });

    // The "Rubro" abroad.
    exec("UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860");
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // An unknown code empties the description and holds the focus, so the user can correct it
        // in place, as the next entry does with "040".
        Digita(f.DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA, "XYZ");
        EXPECT_TRUE(Texto(f, "DESCRICAO_SITUACAO_TRIBUTARIA").isEmpty());
        EXPECT_TRUE(f.DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA->hasFocus());
        Digita(f.DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA, "040");
        // The "Rubro" fills the same description column as the ICMS situation, and "040" locks the
        // rate here as it does there.
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Isenta");
        EXPECT_FALSE(f.DBEdit_ICMS_IVA->isEnabled());
    });
    ASSERT_EQ(mensagens.shown().size(), 2u);
    EXPECT_EQ(mensagens.shown()[1].text, "Rubro inválido ou não cadastrado!");
}
