// Fiscal benefits of an ICMS item: the checks of a row before it is saved,
// one benefit of a kind per item (per company and state for a presumed
// credit), the company exit and the observation picker.
#include "IcmsTestSupport.h"

#include "params/icms/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "params/icms/U_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"

using namespace orvik;
using namespace orvik::testing;

namespace {

using Beneficio = TF_Grupo_Icms_Item_BeneficioFiscal;

// A complete presumed-credit row of company 2 (GO).
const std::vector<std::pair<const char *, QVariant>> kCreditoGO = {
    {"BENEFICIO_FISCAL", "CP"}, {"CODIGO_EMPRESA", 2}, {"UF", "GO"}, {"ALIQUOTA_CREDITO_PRESUMIDO", 3},
    {"DECRETO", "Decreto GO 1/2020"}, {"CODIGO_AJUSTE", "GO10000001"}, {"CODIGO_AJUSTE_APURACAO", "GO020001"},
    {"ID_HISTORICO_ICMS", 1}, {"OBSERVACAO", "Crédito presumido GO"}};

} // namespace

// Each case fills a new benefit with kCreditoGO, lays its own values on top and saves. The outcome
// has to agree in four places: the result of grava, the messages shown, the item editor's list and
// the table.
TEST_F(IcmsTest, ChecagensDoBeneficioFiscal)
{
    struct Caso {
        const char *nome;
        std::vector<std::pair<const char *, QVariant>> campos;   // on top of kCreditoGO
        QString mensagem;                                         // "" when saved
    };
    // An invalid QVariant stands for an emptied field; it takes away a value that kCreditoGO has
    // just set.
    const QVariant nulo;
    // Item 1 already holds a saved presumed credit. A second one for company 1 and MS is refused
    // as a duplicate, while the base row for company 2 and GO is accepted, so the kind alone does
    // not decide.
    const std::vector<Caso> casos = {
        {"crédito presumido completo", {}, ""},
        {"custo ICMS vazio é zero", {{"ALIQUOTA_CUSTO_ICMS", nulo}}, ""},
        {"mesma empresa e UF do item", {{"CODIGO_EMPRESA", 1}, {"UF", "MS"}},
         "Atenção! Para o Grupo Icms \"Venda de produção do estabelecimento\", já existe Benefício Fiscal do "
         "\"Crédito Presumido\" cadastado para Empresa \"\" e UF \"MS\"."},
        {"sem empresa", {{"CODIGO_EMPRESA", nulo}}, "O campo Empresa deve ser informado!"},
        {"sem retenção e sem alíquota", {{"ALIQUOTA_CREDITO_PRESUMIDO", 0}},
         "O valor do campo Alíquota deve ser maior que 0(zero)!"},
        {"com retenção e sem alíquota", {{"ALIQUOTA_CREDITO_PRESUMIDO", 0}, {"ALIQUOTA_RETENCAO", 2}}, ""},
        {"sem decreto", {{"DECRETO", nulo}}, "O campo Decreto deve ser informado!"},
        {"custo acima de 100", {{"ALIQUOTA_CUSTO_ICMS", 120}},
         "O valor do campo Alíquota Custo ICMS não por ser maior que 100%!"},
        {"sem observação", {{"OBSERVACAO", nulo}}, "O campo Observação da Apuração e EFD deve ser informado!"},
        {"histórico inexistente", {{"ID_HISTORICO_ICMS", 99}}, "Histórico não cadastrado."},
        {"desoneração sem resolução", {{"BENEFICIO_FISCAL", "ID"}, {"OBSERVACAO", nulo}}, ""},
        {"desoneração com resolução sem observação",
         {{"BENEFICIO_FISCAL", "ID"}, {"POSSUI_RESOLUCAO_SEFAZ_33", 1}, {"OBSERVACAO", nulo}},
         "O campo Observação da Apuração e EFD deve ser informado!"},
    };
    abreLista();
    vaiPara(10);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The demo benefit has id 1 and stays; whatever an earlier accepted case saved is removed.
        // Without this the second accepted case would meet the first one's row for company 2 and
        // GO, and the counts of 1 and 2 below would no longer hold.
        exec("DELETE FROM orvik_ven.grupo_icms_beneficio_fiscal WHERE id_grupo_icms_beneficio_fiscal > 1");
        // Created anew for each case, so that a message from an earlier case cannot satisfy the
        // check of a later one.
        MessageScript mensagens;
        bool gravou = false;
        noGrupo(lista->B_Altera, [&](Grupo &g) {
            // A failed ASSERT leaves only this lambda, not the test. The group editor is still
            // closed by noGrupo, and gravou keeps its false.
            ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 1));
            noItem(g.B_Modifica, [&](ItemEditor &ed) {
                ModalScript modal;
                // The script has to be ready before B_IncluiBeneficio is clicked, since the click
                // comes back only after the benefit editor has closed.
                modal.then([&](QDialog &d) {
                    auto &b = dynamic_cast<Beneficio &>(d);
                    Query &q = *b.MainTable;
                    // A new row already carries the kind CP before the test writes anything.
                    EXPECT_EQ(q.FieldByName("BENEFICIO_FISCAL").AsString(), "CP");
                    for (const auto &[campo, valor] : kCreditoGO)
                        poe(q, campo, valor);
                    // Written after the base row, so the case's value wins where both name the
                    // same field. poe sets the fields directly, without typing into the edits.
                    for (const auto &[campo, valor] : c.campos)
                        poe(q, campo, valor);
                    gravou = grava(b);
                    // A refused save leaves the editor open. fecha cancels the row and closes the
                    // window, which lets the click return and brings the item's list back to one
                    // benefit.
                    if (b.isVisible())
                        fecha(b, q);
                });
                ed.B_IncluiBeneficio->Click();
                EXPECT_EQ(ed.Q_Beneficio->RecordCount(), gravou ? 2 : 1);
            });
        });
        EXPECT_EQ(gravou, c.mensagem.isEmpty()) << mensagens.texts().join(" | ").toStdString();
        if (!c.mensagem.isEmpty()) {
            EXPECT_TRUE(mensagens.texts().contains(c.mensagem)) << mensagens.texts().join(" | ").toStdString();
        }
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.grupo_icms_beneficio_fiscal"), gravou ? "2" : "1");
        // Two case names begin with "custo", but the one with 120 is refused and never gets here.
        // The other saves a null cost rate, which must be stored as 0. Renaming that case would
        // drop this check without any failure.
        if (gravou && QString(c.nome).startsWith("custo")) {
            EXPECT_EQ(scalar("SELECT aliquota_custo_icms FROM orvik_ven.grupo_icms_beneficio_fiscal"
                             " WHERE id_grupo_icms_beneficio_fiscal > 1"),
                      "0");
        }
    }
}

// The company exit fills the name, state and formula; an unknown company is
// refused; a saved benefit keeps its kind and company; earlier observations
// of the same kind can be taken.
TEST_F(IcmsTest, EmpresaFormulaEObservacoesDoBeneficio)
{
    abreLista();
    vaiPara(10);
    MessageScript mensagens;
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 1));
        noItem(g.B_Modifica, [&](ItemEditor &ed) {
            // Item 1 has a saved benefit, so there is something to change and the button is on.
            EXPECT_TRUE(ed.B_AlteraBeneficio->isEnabled());
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &b = dynamic_cast<Beneficio &>(d);
                Query &q = *b.MainTable;
                EXPECT_TRUE(b.DBEdit_CODIGO_EMPRESA->isEnabled());
                // Company 77 does not exist, so leaving the field is refused. digita selects the
                // whole text before typing, so the 2 typed next replaces the 77 instead of making
                // 772.
                EXPECT_FALSE(digita(b.DBEdit_CODIGO_EMPRESA, "77"));
                EXPECT_TRUE(mensagens.texts().contains("Empresa não cadastrada."));
                ASSERT_TRUE(digita(b.DBEdit_CODIGO_EMPRESA, "2"));
                EXPECT_EQ(q.FieldByName("UF").AsString(), "GO");
                EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL").AsString(), "Frigorífico Boa Vista Ltda - Filial Mozarlândia");
                EXPECT_EQ(q.FieldByName("FORMULA").AsString(), "BASE_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100");
                ModalScript picker;
                picker.then([](QDialog &p) {
                    auto &f = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais &>(p);
                    // The single text offered is that of the saved demo benefit, because the row
                    // being added is not in the table yet.
                    EXPECT_EQ(f.Q_Observacoes->RecordCount(), 1);
                    f.B_Retornar->Click();
                });
                b.B_ObservacoesAnteriores->Click();
                // The text is copied as it stands, with its <aliquota>, <valor_base> and <decreto>
                // marks still unfilled.
                EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(),
                          "Crédito presumido de <aliquota>% sobre <valor_base>, conforme <decreto>.");
                foto(b, "beneficio");
                fecha(b, q);
            });
            ed.B_IncluiBeneficio->Click();

            ModalScript altera;
            altera.then([&](QDialog &d) {
                auto &b = dynamic_cast<Beneficio &>(d);
                // The new row above let the company be typed; the same editor on a saved row must
                // lock both the company and the kind.
                EXPECT_FALSE(b.DBEdit_CODIGO_EMPRESA->isEnabled());
                EXPECT_FALSE(b.DBLookupComboBox_BENEFICIO_FISCAL->isEnabled());
                fecha(b, *b.MainTable);
            });
            ed.B_AlteraBeneficio->Click();
        });
    });
}
