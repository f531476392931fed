// The standalone-note editor's tabs: the items through the item form's
// opener, the titles, the tax summary with its row dialog, the containers,
// the referenced documents with their chooser, and the header lookups.
#include "notes_out/tests/NotaAvulsaFixture.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/U_DetailGrid2.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Edit.h"
#include "framework/ui/DateEdit.h"
#include "notes_out/avulsa/FormularioItemNota.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Container.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Desconto.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <libpq-fe.h>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::Mostra;
using notes_out::testing::NotaAvulsa;
namespace avulsa = notes_out::avulsa;

namespace {

// A record editor of the editor's items standing in for the item form: one
// description field; its save writes the row and runs the commit hook.
class ItemDeTeste : public TF_DetailGrid2 {
public:
    // The edit is bound to the editor's own DS_Item_Servico, so text typed into this form lands in
    // the editor's item dataset and not in a copy. The cast of layout() relies on the form already
    // having a vertical box layout at this point.
    explicit ItemDeTeste(TF_Nota_Avulsa_Detalhe &editor) : TF_DetailGrid2(&editor)
    {
        FormKit kit(this, "ItemDeTeste");
        Descricao = kit.Make<TDBEdit>(this, "Descricao", Bind{editor.DS_Item_Servico, "DESCRICAO"});
        static_cast<QVBoxLayout *>(layout())->addWidget(Descricao);
    }
    // Kept so that tests can focus the field and type into it. Adding it to the layout makes the
    // widget that holds the layout its Qt parent, so nothing here deletes it.
    TDBEdit *Descricao = nullptr;
};

class FormularioDeTeste : public avulsa::FormularioItemJanela {
public:
    explicit FormularioDeTeste(TF_Nota_Avulsa_Detalhe &editor) : FormularioItemJanela(CreateForm<ItemDeTeste>(editor)) {}
    void DefineTotalProdutosNota(double total) override { totalProdutos = total; }
    // Static because the editor obtains the instance from the registered factory and the test
    // wants the value without holding that object. It starts at -1, a total no note here has, so
    // reading 250 later proves that the editor really made the call.
    static inline double totalProdutos = -1;
};

class NotaAvulsaItens : public NotaAvulsa {
protected:
    void TearDown() override
    {
        NotaAvulsa::TearDown();
        avulsa::RegistraFormularioItemNota({});
    }
};

TEST_F(NotaAvulsaItens, WithoutTheItemFormTheStandInSaysSoAndChangesNothing)
{
    Nota(1, 1);
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        // With nothing registered the editor must fall back to the provisional opener. The
        // dynamic_cast checks the real type, which the static_cast further down then relies on.
        EXPECT_NE(dynamic_cast<avulsa::FormularioItemNotaProvisorio *>(&e.FormularioItem()), nullptr);
        e.PageControl1->setCurrentWidget(e.TabSheetItens);
        MessageScript messages;
        // The answer is queued before the click because the message box runs inside Click(); the
        // click does not return until the box has been answered.
        messages.answer(mrOk);
        e.B_AdicionaItem->Click();
        EXPECT_EQ(messages.texts(),
                  QStringList{"O formulário de itens da nota não está instalado: nenhum item foi alterado."});
        EXPECT_EQ(static_cast<avulsa::FormularioItemNotaProvisorio &>(e.FormularioItem()).TotalProdutosNota(), 100);
        // Without items there is nothing to change or delete.
        EXPECT_FALSE(e.B_ModificaItem->isEnabled());
        EXPECT_FALSE(e.B_ExcluiItem->isEnabled());
    });
    // Read from the table after the editor has closed, so it also covers anything that closing
    // might have written.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "0");
}

// Takes one item through add, change and delete in a single editor session. After the add and the
// delete it checks both the item table and the tax summary, because the editor's hook must have
// run along with the item form's save.
TEST_F(NotaAvulsaItens, TheRegisteredItemFormAddsChangesAndDeletesWithTheEditorsHookInsideItsSave)
{
    // Registered before Mostra opens the editor, since the first statement in the callback already
    // casts FormularioItem() to the test's type.
    avulsa::RegistraFormularioItemNota(
        [](TF_Nota_Avulsa_Detalhe &e) { return std::make_unique<FormularioDeTeste>(e); });
    // The summary rows expected below depend on this parameter: with it on, saving an item
    // regenerates the taxes without the user pressing the reprocess button.
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1");
    // The total is set to 250 so that it differs from the usual 100; the check on totalProdutos
    // could not otherwise tell this note's value from the default.
    Nota(1, 1, {}, "total_produtos = 250");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        // The same form instance serves the whole session, so the pointer is taken once. The add
        // step confirms it by comparing the dialog that opens with this address.
        auto *item = static_cast<ItemDeTeste *>(static_cast<FormularioDeTeste &>(e.FormularioItem()).Janela());
        ASSERT_NE(item, nullptr);
        e.PageControl1->setCurrentWidget(e.TabSheetItens);
        // Add: the item form's new record; the hook regenerates the tax summary of an NF-e company.
        {
            ModalScript modal;
            // The hook runs while the dialog is open inside the click on B_AdicionaItem. It has to
            // end with the save, which closes the form; otherwise the click would not return.
            modal.then([&](QDialog &d) {
                EXPECT_EQ(&d, item);
                EXPECT_TRUE(e.FormularioItem().Exibindo());
                item->Descricao->setFocus();
                digita(item->Descricao, "Carne bovina");
                item->MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(5.101);
                // The three ICMS figures are set by hand and agree with each other: 1000 at 12
                // percent gives 120, the value the regenerated summary row must show as 120.00.
                item->MainTable->FieldByName("BASE_CALCULO_ICMS").SetValue(1000);
                item->MainTable->FieldByName("ALIQUOTA_ICMS_NFE").SetValue(12);
                item->MainTable->FieldByName("VALOR_ICMS_NFE").SetValue(120);
                item->B_GravaClick(nullptr);
            });
            e.B_AdicionaItem->Click();
        }
        EXPECT_EQ(FormularioDeTeste::totalProdutos, 250);
        // The opener must report that it is no longer showing once the form has closed, having
        // reported the opposite inside the hook.
        EXPECT_FALSE(e.FormularioItem().Exibindo());
        EXPECT_EQ(scalar("SELECT descricao FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = 1"),
                  "Carne bovina");
        EXPECT_EQ(scalar("SELECT imposto_debitado FROM orvik_fis.tributacao_saida WHERE sequencial_nota_saida = 1"),
                  "120.00");
        EXPECT_EQ(e.Q_Item_Servico->RecordCount(), 1);
        EXPECT_TRUE(e.B_ModificaItem->isEnabled());
        // With an item stored, DBEdit17 is no longer open to input.
        EXPECT_FALSE(e.DBEdit17->isEnabled());
        // Change through a double click on the grid.
        {
            ModalScript modal;
            modal.then([&](QDialog &) {
                item->Descricao->setFocus();
                digita(item->Descricao, "Sebo");
                item->B_GravaClick(nullptr);
            });
            // The grid's event handler is called directly, which exercises its wiring to the
            // change action without synthesising mouse events on a particular cell.
            e.DBGrid_Itens->OnDblClick(nullptr);
        }
        EXPECT_EQ(scalar("SELECT descricao FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = 1"), "Sebo");
        // Delete after the question; the hook runs again and finds no item.
        {
            MessageScript messages;
            messages.answer(mrYes);
            e.B_ExcluiItem->Click();
        }
        // Both tables must be empty. A summary row left behind would mean the hook did not run
        // after the delete, or ran while the item was still there.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "0");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fis.tributacao_saida"), "0");
        EXPECT_FALSE(e.B_ExcluiItem->isEnabled());
    });
}

// ---- Titles ----

class NotaAvulsaTitulos : public NotaAvulsa {
protected:
    // Adds the rows the titles refer to: kind 1, which Titulo() writes into each title, and
    // currency 2, which the first title test puts on its note.
    void SetUp() override
    {
        NotaAvulsa::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (2, 'Dólar');
)SQL");
    }
    // A title of `valor` linked to note `nota`.
    void Titulo(int chave, qint64 nota, const QString &valor, const QString &extra = {})
    {
        // The first arg() replaces both occurrences of %1, so the key also serves as the title's
        // number: Titulo(50, 1, "100") makes title number '50'. The second arg() then fills %2
        // with the amount. Company 7 and customer 20 are the ones a new title is later expected to
        // carry.
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                            "numero_titulo, valor, sequencial_especie_titulo, data_emissao, data_vencimento, origem) "
                            "VALUES (%1, 7, 20, '%1', %2, 1, CURRENT_DATE, CURRENT_DATE + 30, 'F')")
                 .arg(chave)
                 .arg(valor));
        // The link is a separate row and is inserted after the title it points to. Without it the
        // title would exist but would not belong to the note.
        exec(QStringLiteral("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                            "sequencial_nota_saida) VALUES (%1, %2)")
                 .arg(chave)
                 .arg(nota));
        // `extra` is a raw SET list, for example the settlement date and amount that turn a title
        // into a settled one. Empty means the title stays open.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2").arg(extra).arg(chave));
    }
};

TEST_F(NotaAvulsaTitulos, ANewTitleCarriesTheNotesCompanyCustomerCurrencyAndKey)
{
    Nota(1, 1, {}, "codigo_indice = 2");
    // A title is needed beforehand: it is what enables the change button and locks the customer.
    Titulo(50, 1, "100");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetTitulos);
        EXPECT_TRUE(e.B_ModificaTitulo->isEnabled());
        // The customer of a note with titles stays.
        EXPECT_FALSE(e.B_Cliente->isEnabled());
        SavePicture(&e, "nota_avulsa_detalhe_titulos");
        // The expectations on the new title sit inside the hook and would be skipped without a
        // failure if the dialog never opened. This flag turns that case into a failure.
        bool abriu = false;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            abriu = true;
            auto &t = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
            Query &q = *t.MainTable;
            // The dialog must arrive already in insert state with its defaults filled, since the
            // hook types nothing before reading the fields.
            EXPECT_EQ(q.State(), DataSetState::Insert);
            EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 7);
            EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 20);
            EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "F");
            // The code comes from the kind seeded in SetUp, the single one this fixture adds.
            EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "DUP");
            EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsInteger(), 2);
            EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 1);
            // The pending insert is dropped before the dialog closes, so no half-filled title is
            // left in the dataset.
            q.Cancel();
            d.done(mrCancel);
        });
        MessageScript messages;
        // Messages are beside the point in this test, so whatever appears is answered with its
        // default button.
        messages.answerDefaults();
        e.B_AdicionaTituloClick();
        EXPECT_TRUE(abriu);
    });
}

// The note is worth 100 and has one title. The test moves the title's amount and the note's total
// around that figure to show when Total_Titulo speaks and when it stays silent.
TEST_F(NotaAvulsaTitulos, TheTotalsWarningComparesTheTwoDecimalTexts)
{
    Nota(1, 1);
    Titulo(50, 1, "90");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        {
            MessageScript messages;
            messages.answer(mrOk);
            e.Total_Titulo();
            EXPECT_EQ(messages.texts(),
                      QStringList{"AVISO: O valor total das duplicatas ( 90,00 ) não confere com o total da nota ( 100,00 ) !"});
        }
        exec("UPDATE orvik_fin.titulo_receber SET valor = 100");
        // 100.004 and 100 differ as numbers, but both read 100,00 with two decimals, so no warning
        // may come. A plain comparison of the two values would warn here over four tenths of a
        // cent.
        e.MainTable->FieldByName("VALOR_TOTAL").SetValue(100.004);
        {
            MessageScript messages;
            e.Total_Titulo();
            EXPECT_TRUE(messages.texts().isEmpty());
        }
    });
    // A category without titles compares nothing and takes none by hand.
    exec("UPDATE orvik_ven.categoria_pedido SET obrigatorio_titulo_receber = 2");
    // 10 against 100 would certainly raise the warning if the category took titles. The silence
    // that follows is therefore due to the category and not to matching totals.
    exec("UPDATE orvik_fin.titulo_receber SET valor = 10");
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        {
            MessageScript messages;
            e.Total_Titulo();
            EXPECT_TRUE(messages.texts().isEmpty());
            // Queued after the silent call on purpose: the refusal of a manual title is the first
            // message this script should see.
            messages.answer(mrOk);
            e.B_AdicionaTituloClick();
            EXPECT_EQ(messages.texts(), QStringList{"Atenção! Para esta Categoria de Saída está configurado que não é "
                                                    "permitido lançamento de Título a Receber! Verifique!"});
        }
    });
}

// Three attempts on two titles: one that breaks halfway and must leave everything in place, one
// refused because the title is settled, and one that succeeds once the fault is gone.
TEST_F(NotaAvulsaTitulos, DeletingATitleIsOneUnitAndASettledTitleIsRefused)
{
    Nota(1, 1);
    Titulo(50, 1, "100");
    // The settlement date and the received amount make title 51 settled; title 50 stays open and
    // can be deleted.
    Titulo(51, 1, "100", "data_baixa = CURRENT_DATE, valor_recebido = 100");
    // A fault after the link went: nothing of the title may be lost.
    exec("CREATE FUNCTION pg_temp.falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$");
    // The trigger raises when the title row itself is deleted. If the link had been removed in a
    // transaction of its own, it would stay gone, which the two counts after the throw would
    // reveal.
    exec("CREATE TRIGGER falha BEFORE DELETE ON orvik_fin.titulo_receber FOR EACH ROW EXECUTE FUNCTION pg_temp.falha()");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetTitulos);
        Query &t = *e.Q_Titulo_Receber;
        // The delete button works on the dataset's current row, so the right title has to be
        // located before each attempt. ASSERT stops the test here, as going on would act on
        // another title.
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_RECEBER", 50));
        {
            MessageScript messages;
            messages.answer(mrYes);
            // The database error must reach the caller and not be swallowed, otherwise the user
            // would take the title for deleted.
            EXPECT_THROW(e.B_ExcluiTituloClick(), std::exception);
        }
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 50"), "1");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 50"), "1");
        // The fault must go before the last attempt, which is expected to delete title 50 for
        // real.
        exec("DROP TRIGGER falha ON orvik_fin.titulo_receber");
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_RECEBER", 51));
        {
            MessageScript messages;
            // A single answer is enough because the refusal comes without a confirmation question
            // before it.
            messages.answer(mrOk);
            e.B_ExcluiTituloClick();
            EXPECT_EQ(messages.texts(), QStringList{"Operação não permitida! O Título já foi baixado."});
        }
        ASSERT_TRUE(t.Locate("SEQUENCIAL_TITULO_RECEBER", 50));
        {
            MessageScript messages;
            // Two answers for two boxes: Yes to the confirmation and OK to the message that
            // follows it.
            messages.answer(mrYes).answer(mrOk);
            e.B_ExcluiTituloClick();
        }
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 50"), "0");
        // The one link left belongs to settled title 51. Zero would mean the delete had taken the
        // links of the whole note.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.relacionamento_titulo_receber"), "1");
        EXPECT_EQ(t.RecordCount(), 1);
    });
}

// ---- Tax summary ----

class NotaAvulsaTributacao : public NotaAvulsa {
protected:
    // Builds a tax table in which the unusable types fail for one reason each: type 7 is linked to
    // the country but not meant for outgoing notes, while type 8 is for outgoing notes but not
    // linked to the country. Among the natures, 1.101 is the incoming one; the others are outgoing
    // and differ in reach: within the state, outside it, or abroad.
    void SetUp() override
    {
        NotaAvulsa::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');
UPDATE orvik_fis.empresa SET id_pais = 1;
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES
  (1, 'ICMS', 1), (2, 'IPI', 1), (6, 'FUNRURAL', 1), (7, 'Só de entrada', 0), (8, 'De outro país', 1), (11, 'ISS', 1);
INSERT INTO orvik_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 1), (1, 2), (1, 6), (1, 7), (1, 11);
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (5.101, 'Venda no estado', 'S', 'DE'), (6.101, 'Venda fora do estado', 'S', 'FE'), (7.101, 'Exportação', 'S', 'EI'),
  (1.101, 'Compra', 'E', 'DE');
)SQL");
    }
    // Opens the row dialog on a new row (or the current one), runs `passo`, leaves it.
    void Linha(TF_Nota_Avulsa_Detalhe &e, bool nova, const std::function<void(TF_Nota_Avulsa_Detalhe_Tributacao &)> &passo)
    {
        // Set by the hook and checked after the click, so a dialog that fails to open cannot pass
        // as a step that found nothing wrong.
        bool abriu = false;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            abriu = true;
            auto &t = static_cast<TF_Nota_Avulsa_Detalhe_Tributacao &>(d);
            passo(t);
            // A step that saved the row has already closed the dialog. If it is still open,
            // through a refused save or no save at all, the row is cancelled and the dialog closed
            // here; otherwise the click would never return.
            if (t.isVisible()) {
                t.MainTable->Cancel();
                t.done(mrCancel);
            }
        });
        (nova ? e.B_AdicionaTributacao : e.B_ModificaTributacao)->Click();
        EXPECT_TRUE(abriu);
    }
    // Types as a user would. The Tab at the end matters: leaving the control is what brings the
    // text into the record and starts the calculation that depends on it.
    static void Digita(QWidget *campo, const QString &texto)
    {
        focusOn(campo);
        digita(campo, texto);
        tabFrom(campo);
    }
};

TEST_F(NotaAvulsaTributacao, TheRowDialogRoundsTheValueToTheEvenCentAndFollowsTheTaxationType)
{
    Nota(1, 1, {}, "uf = 'MS'");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetTributacao);
        EXPECT_FALSE(e.B_Reprocessar->isHidden());
        struct Caso {
            const char *base, *aliquota;
            double valor;
        };
        Linha(e, true, [&](TF_Nota_Avulsa_Detalhe_Tributacao &t) {
            EXPECT_EQ(t.windowTitle(), "Tributação Nota Avulsa");
            Query &q = *t.MainTable;
            EXPECT_EQ(q.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 1);
            // The exact products are 120.066, 0.025 and 0.075. The first simply rounds to 120.07.
            // The other two are ties and go to the even cent: 0.025 gives 0.02 and 0.075 gives
            // 0.08. Rounding ties upwards would give 0.03 for the second, so that case is the one
            // that tells the rules apart.
            for (const Caso &c : {Caso{"1000,55", "12", 120.07}, Caso{"0,25", "10", 0.02}, Caso{"0,75", "10", 0.08}}) {
                Digita(t.DBEdit_BASE_CALCULO, QString::fromLatin1(c.base));
                // The rate goes in last. While the base is typed, the rate of the previous case is
                // still in the row, so the value is final after this exit and not before.
                Digita(t.DBEdit_ALIQUOTA, QString::fromLatin1(c.aliquota));
                EXPECT_DOUBLE_EQ(q.FieldByName("IMPOSTO_DEBITADO").AsFloat(), c.valor) << c.base;
            }
            SavePicture(&t, "nota_avulsa_detalhe_tributacao");
            // A tax type other than 1 has no tax substitution; "Isentas" of type 2 zeroes rate and value.
            q.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetValue(5);
            // Taxation type 5 is set first and the tax type after it, which makes a combination
            // that is not allowed. Leaving the tax type must then put the taxation back to 1.
            q.FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(2);
            t.TipoImpostoExit();
            EXPECT_EQ(q.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 1);
            // Index 3 is the fourth radio button, the one for tax substitution.
            EXPECT_FALSE(t.DBRadio_TIPO_TRIBUTACAO->findChildren<QRadioButton *>().at(3)->isEnabled());
            EXPECT_FALSE(t.DBEdit_ALIQUOTA_ICMS_CORRESP->isEnabled());
            // Written straight to the field, as the edit is disabled at this moment. It gives the
            // row a corresponding rate, so the later return to the first option has something to
            // clear.
            q.FieldByName("ALIQUOTA_ICMS_CORRESP").SetValue(4);
            // The choice reaches the field when the group is left.
            clica(t.DBRadio_TIPO_TRIBUTACAO->findChildren<QRadioButton *>().at(1));
            tabFrom(t.DBRadio_TIPO_TRIBUTACAO->findChildren<QRadioButton *>().at(1));
            // The buttons count from 0 and the stored codes from 1, so button 1 stores code 2.
            EXPECT_EQ(q.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), 2);
            EXPECT_EQ(q.FieldByName("ALIQUOTA").AsFloat(), 0);
            EXPECT_EQ(q.FieldByName("IMPOSTO_DEBITADO").AsFloat(), 0);
            EXPECT_FALSE(t.DBEdit_ALIQUOTA->isEnabled());
            EXPECT_EQ(t.Label_Base->text(), "Valor Isentas");
            EXPECT_TRUE(t.DBEdit_ALIQUOTA_ICMS_CORRESP->isEnabled());
            // Back to "Tributado": the corresponding rate goes.
            clica(t.DBRadio_TIPO_TRIBUTACAO->findChildren<QRadioButton *>().at(0));
            tabFrom(t.DBRadio_TIPO_TRIBUTACAO->findChildren<QRadioButton *>().at(0));
            EXPECT_TRUE(t.DBEdit_ALIQUOTA->isEnabled());
            EXPECT_FALSE(t.DBEdit_ALIQUOTA_ICMS_CORRESP->isEnabled());
            EXPECT_TRUE(q.FieldByName("ALIQUOTA_ICMS_CORRESP").IsNull());
        });
    });
}

// Each case tries to store one manual row and names the message that must stop it. The state of
// the note decides which reach of nature is accepted, and the tax type is checked too, as the
// cases with a valid nature show.
TEST_F(NotaAvulsaTributacao, AManualRowIsCheckedForItsNatureAndTaxTypeBeforeItIsStored)
{
    Nota(1, 1, {}, "uf = 'MS'");
    TF_Nota_Avulsa &l = Lista();
    struct Caso {
        const char *uf, *natureza;
        int tipo;
        const char *mensagem;
    };
    // 9.999 does not exist and 1.101 exists but is incoming, and both get the same message. In the
    // cases refused for their nature the tax type is the valid 6, and in those refused for their
    // tax the nature fits SP, so a single rule can be behind each message. The accepted case has
    // to come last, because its row stays and later counts of zero would fail.
    for (const Caso &c : {Caso{"MS", "9.999", 6, "Natureza de Operação inexistente !"},
                          Caso{"MS", "1.101", 6, "Natureza de Operação inexistente !"},
                          Caso{"MS", "6.101", 6, "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
                          Caso{"EX", "5.101", 6, "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
                          Caso{"SP", "7.101", 6, "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
                          Caso{"SP", "6.101", 7, "Tipo imposto inválido !"},
                          Caso{"SP", "6.101", 8, "Tipo imposto inválido !"},
                          Caso{"SP", "6.101", 11, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
                          Caso{"SP", "6.101", 6, nullptr}}) {
        exec(QStringLiteral("UPDATE orvik_mat.nota_saida SET uf = '%1'").arg(QLatin1String(c.uf)));
        // The state was changed by SQL behind the list, so the list is searched again before the
        // editor opens on the note.
        l.B_LocalizaClick(nullptr);
        Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
            e.PageControl1->setCurrentWidget(e.TabSheetTributacao);
            Linha(e, true, [&](TF_Nota_Avulsa_Detalhe_Tributacao &t) {
                Query &q = *t.MainTable;
                // The nature is set as text, which takes a decimal comma: "6.101" from the table
                // becomes "6,101".
                q.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString(QString::fromLatin1(c.natureza).replace('.', ','));
                q.FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(c.tipo);
                q.FieldByName("BASE_CALCULO").SetValue(50);
                MessageScript messages;
                // Queued for the accepted case as well, where it goes unused: that branch expects
                // no message at all.
                messages.answer(mrOk);
                clica(t.B_Grava);
                if (c.mensagem) {
                    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.uf << c.natureza << c.tipo;
                    // A refused save must leave the dialog open so the user can correct the row.
                    // Linha cancels and closes it afterwards.
                    EXPECT_TRUE(t.isVisible());
                } else {
                    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
                }
            });
            if (!c.mensagem) {
                // The grid's description joins the code, with a decimal comma, and the nature's
                // name in capitals, although the name is stored in mixed case.
                EXPECT_EQ(e.Q_Tributacao->FieldByName("CODIGO_NOME_NATUREZA_OPERACAO").AsString(), "6,101 - VENDA FORA DO ESTADO");
                EXPECT_EQ(e.Q_Tributacao->FieldByName("DESCRICAO_TIPO_TRIBUTACAO").AsString(), "Tributado");
            }
        });
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fis.tributacao_saida"), c.mensagem ? "0" : "1") << c.natureza << c.tipo;
    }
}

// Works with the parameter utiliza_nfe first off and then on, over the same note. The first half
// shows when reprocessing asks, the second which rows the user may still touch.
TEST_F(NotaAvulsaTributacao, GeneratedRowsOfAnNFeCompanyAreLockedAndReprocessingAsksOnAnEmptySummary)
{
    Nota(1, 1, {}, "uf = 'MS'");
    exec("INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, descricao, codigo_natureza_operacao, "
         "base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe) VALUES (1, 'Carne', 5.101, 1000, 12, 120)");
    TF_Nota_Avulsa &l = Lista();
    // Without NF-e and no rows the user is asked; No makes nothing.
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetTributacao);
        MessageScript messages;
        // Refusing must leave the summary empty. The same question comes again on the next click,
        // which is answered with Yes.
        messages.answer(mrNo);
        e.B_Reprocessar->Click();
        EXPECT_EQ(messages.texts(), QStringList{"Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"});
        EXPECT_TRUE(e.Q_Tributacao->IsEmpty());
        messages.answer(mrYes);
        e.B_Reprocessar->Click();
        EXPECT_EQ(e.Q_Tributacao->RecordCount(), 1);
        // With rows it regenerates without asking; a generated row can still be changed without NF-e.
        e.B_Reprocessar->Click();
        // Three clicks, two questions: the third one found a row already there and went ahead
        // without asking.
        EXPECT_EQ(messages.texts().size(), 2);
        EXPECT_TRUE(e.B_ModificaTributacao->isEnabled());
        SavePicture(&e, "nota_avulsa_detalhe_tributacao_aba");
    });
    // A row as the user would enter it, with no origin given. It sits beside the generated one so
    // that the two can be compared once NF-e is on.
    exec("INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_natureza_operacao, codigo_tipo_imposto, "
         "codigo_tipo_tributacao, base_calculo) VALUES (1, 5.101, 6, 1, 10)");
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1");
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &q = *e.Q_Tributacao;
        // Two rows also mean that opening the editor did not regenerate the summary, which would
        // have to be known before reading the rows by position.
        ASSERT_EQ(q.RecordCount(), 2);
        q.First();
        EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "A");
        // The lock belongs to the row, not to the tab: with the generated row current both buttons
        // are off, and moving to the manual one switches them on again.
        EXPECT_FALSE(e.B_ModificaTributacao->isEnabled());
        EXPECT_FALSE(e.B_ExcluiTributacao->isEnabled());
        q.Next();
        EXPECT_TRUE(e.B_ModificaTributacao->isEnabled());
        EXPECT_TRUE(e.B_ExcluiTributacao->isEnabled());
    });
}

TEST_F(NotaAvulsaTributacao, TheSummaryHasALinePerTaxationAndAFuelLineOfMoney)
{
    Nota(1, 1, {}, "uf = 'MS'");
    // A taxed item, an exempt one, one with ICMS by substitution and a monophasic fuel
    // (1000 litres at 1,20 a litre: the item keeps the litres as its base and the value per litre as its rate).
    exec(R"SQL(
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (5.656, 'Venda de combustível', 'S', 'DE');
INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,
       tributacao_monofasica) VALUES ('000', 'Tributada', 1, 0), ('040', 'Isenta', 2, 0), ('010', 'Com ST', 1, 0),
  ('002', 'Monofásica', 1, 1);
INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, descricao, codigo_natureza_operacao,
       codigo_situacao_tributaria, base_calculo_icms, icms, aliquota_icms_nfe, valor_icms_nfe,
       base_calculo_icms_st, aliquota_icms_st, valor_icms_st) VALUES
  (1, 'Carne', 5.101, '000', 1000, 12, 12, 120, NULL, NULL, NULL),
  (1, 'Couro', 5.101, '040', 300, 0, 0, 0, NULL, NULL, NULL),
  (1, 'Bebida', 5.101, '010', 500, 12, 12, 60, 700.004, 17, 59.004),
  (1, 'Diesel', 5.656, '002', 1000, 1.2, 1.2, 1200, NULL, NULL, NULL);
)SQL");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetTributacao);
        MessageScript messages;
        messages.answer(mrYes);
        e.B_Reprocessar->Click();
        Query &q = *e.Q_Tributacao;
        QStringList linhas;
        // The rows are read in the dataset's own order and joined as text, so the comparison
        // covers the order of the lines as well as their figures. The numbers are formatted
        // explicitly to keep the display format of the fields out of it.
        for (q.First(); !q.Eof(); q.Next())
            linhas << QStringLiteral("%1 %2 %3 %4/%5/%6")
                          .arg(q.FieldByName("DESCRICAO_TIPO_IMPOSTO").AsString(),
                               q.FieldByName("DESCRICAO_TIPO_TRIBUTACAO").AsString(),
                               QString::number(q.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 'f', 3),
                               QString::number(q.FieldByName("BASE_CALCULO").AsFloat(), 'f', 2),
                               QString::number(q.FieldByName("ALIQUOTA").AsFloat(), 'f', 2),
                               QString::number(q.FieldByName("IMPOSTO_DEBITADO").AsFloat(), 'f', 2));
        // The beef and the taxed part of the drink share tax, taxation, nature and rate, so they
        // add up: 1000 + 500 and 120 + 60. The drink's substitution gets its own line, rounded
        // from 700.004 and 59.004; its 59.00 is the item's value, as 17 percent of 700 would be
        // 119. The diesel shows 1200 with base and rate at zero, because 1000 litres must not
        // appear as money.
        EXPECT_EQ(linhas, (QStringList{"ICMS Tributado 5.101 1500.00/12.00/180.00", "ICMS Isentas 5.101 300.00/0.00/0.00",
                                       "ICMS Substituição 5.101 700.00/17.00/59.00",
                                       "ICMS Tributado 5.656 0.00/0.00/1200.00"}));
    });
}

TEST_F(NotaAvulsaTributacao, LeavingTheAccessoryExpensesRegeneratesTheSummaryAsAReprocess)
{
    Nota(1, 1, {}, "uf = 'MS'");
    exec("INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, descricao, codigo_natureza_operacao, "
         "base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe) VALUES (1, 'Carne', 5.101, 1000, 12, 120)");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        MessageScript messages;
        // The summary is still empty, so leaving the field leads to the question. The answer must
        // be waiting, as the box opens within the Tab that Digita sends.
        messages.answer(mrYes);
        Digita(e.DBEdit_DESPESAS_ACESSORIAS, "15");
        EXPECT_EQ(messages.texts(), QStringList{"Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"});
        EXPECT_EQ(e.Q_Tributacao->RecordCount(), 1);
    });
}

// ---- Containers and referenced documents ----

TEST_F(NotaAvulsa, AContainerNeedsItsOrderNumberAndType)
{
    exec("INSERT INTO orvik_fis.tipo_container (codigo, descricao) VALUES ('20DC', 'Dry 20 pés'), ('40RF', 'Reefer 40 pés')");
    // This switch on the category makes the container tab visible; the ASSERT below depends on it.
    exec("UPDATE orvik_ven.categoria_pedido SET informar_os_terceiro = 1 WHERE sequencial_categoria_pedido = 1");
    Nota(1, 1);
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        ASSERT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheetContainer)));
        e.PageControl1->setCurrentWidget(e.TabSheetContainer);
        EXPECT_FALSE(e.B_ModificaContainer->isEnabled());
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &c = static_cast<TF_Nota_Avulsa_Detalhe_Container &>(d);
            EXPECT_EQ(c.DBLookup_TIPO_CONTAINER->count(), 2);
            Query &q = *c.MainTable;
            // One missing piece per case: `os` holds a lone blank, which must count as missing,
            // `container` is empty, and `tipo` is a null pointer that stands for a null field.
            struct Falta {
                const char *os, *container, *tipo, *mensagem;
            };
            // The dialog stays open after each refusal, so all three cases run in the same one.
            // Each case sets all three fields again, leaving nothing over from the one before.
            for (const Falta &f : {Falta{" ", "MSCU1234567", "20DC", "O Número OS deve ser informado!"},
                                   Falta{"OS-1", "", "20DC", "O Número Container deve ser informado!"},
                                   Falta{"OS-1", "MSCU1234567", nullptr, "O Tipo Container deve ser informado!"}}) {
                q.FieldByName("NUMERO_OS").SetAsString(QString::fromLatin1(f.os));
                q.FieldByName("NUMERO_CONTAINER").SetAsString(QString::fromLatin1(f.container));
                // A null pointer becomes an empty QVariant, which stores null; an empty text would
                // be a different value in the field.
                q.FieldByName("TIPO_CONTAINER").SetValue(f.tipo ? QVariant(QString::fromLatin1(f.tipo)) : QVariant());
                MessageScript messages;
                messages.answer(mrOk);
                clica(c.B_Grava);
                EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(f.mensagem)});
            }
            // The last case left a valid order and container number in the row. The type is all
            // that is missing, so this save must go through.
            q.FieldByName("TIPO_CONTAINER").SetAsString("40RF");
            SavePicture(&c, "nota_avulsa_detalhe_container");
            clica(c.B_Grava);
        });
        e.B_AdicionaContainer->Click();
        EXPECT_EQ(e.Q_Container->RecordCount(), 1);
        EXPECT_TRUE(e.B_ModificaContainer->isEnabled());
        SavePicture(&e, "nota_avulsa_detalhe_container_aba");
    });
    EXPECT_EQ(scalar("SELECT numero_os || '/' || numero_container || '/' || tipo_container FROM orvik_mat.nota_saida_ordem_servico"),
              "OS-1/MSCU1234567/40RF");
}

TEST_F(NotaAvulsa, TheChooserInsertsTickedDocumentsOrAThirdPartysKeyOfFortyFourDigits)
{
    // Each document exists for one filter: 700 is outgoing and three days old, 701 is outgoing but
    // forty days old, and 702 is incoming and from yesterday. Category 1 gets the switch that
    // shows the documents tab.
    exec(R"SQL(
UPDATE orvik_ven.categoria_pedido SET informar_ref_nfe = 1 WHERE sequencial_categoria_pedido = 1;
UPDATE orvik_ven.entidade SET codigo_entidade = 10 WHERE id_entidade = 10;
INSERT INTO orvik_fis.modelo_documento_efd (id_modelo_documento, codigo, descricao) VALUES (1, '55', 'NF-e');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, id_entidade, tipo_documento, categoria, especie, serie,
                                   numero_documento, data_emissao, modelo, chave_acesso) VALUES
  (700, 10, 1, 1, 'NFE', '1', '321', CURRENT_DATE - 3, '55', '5026...'),
  (701, 10, 1, 1, 'NFE', '1', '322', CURRENT_DATE - 40, '55', NULL),
  (702, 10, 0, 1, 'NFE', '2', '55', CURRENT_DATE - 1, '55', NULL);
)SQL");
    Nota(1, 1);
    // In the standard NF-e layout, digits 21 and 22 hold the model (55), the next three the series
    // (001) and the nine after them the number (000001234). These are the parts expected in the
    // inserted row.
    const QString chave = QStringLiteral("50261277777777000177550010000012341000012345");
    ASSERT_EQ(chave.size(), 44);
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        ASSERT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheetDocumentos)));
        e.PageControl1->setCurrentWidget(e.TabSheetDocumentos);
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &c = static_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados &>(d);
            // The dialog opens with the company's entity already filled in and no category chosen,
            // so the search can run without further input.
            EXPECT_EQ(c.edtEntidade->Text(), "10");
            EXPECT_EQ(c.lblCategoria->text(), "<Todas>");
            c.B_Localizar->Click();
            // Outgoing documents of the last 30 days.
            EXPECT_EQ(c.Q_Documentos->RecordCount(), 1);
            {
                MessageScript messages;
                messages.answer(mrOk);
                // Nothing is ticked yet. The message must appear and the dialog must stay open,
                // since the hook goes on using it.
                c.B_Confirmar->Click();
                EXPECT_EQ(messages.texts(),
                          QStringList{"Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados"});
            }
            clica(c.rbEntrada);
            // Switching the direction is enough to reload the list; there is no second click on
            // the search button. The one row is now incoming document 702.
            EXPECT_EQ(c.Q_Documentos->RecordCount(), 1);
            clica(c.rbSaida);
            // The tick is a field of the document row, so the dataset is put into edit to set it,
            // just as a click in the grid would.
            c.Q_Documentos->Edit();
            c.Q_Documentos->FieldByName("SELECIONAR").SetValue(1);
            SavePicture(&c, "nota_avulsa_detalhe_documentos");
            c.B_Confirmar->Click();
            EXPECT_FALSE(c.isVisible());
        });
        e.B_AdicionaDocumento->Click();
        ASSERT_EQ(e.Q_NotaSaidaDocumentos->RecordCount(), 1);
        EXPECT_EQ(e.Q_NotaSaidaDocumentos->FieldByName("NOTA").AsString(), "321");
        EXPECT_EQ(e.Q_NotaSaidaDocumentos->FieldByName("TIPO").AsString(), "Saída");

        // A third party's key: 43 digits refused, 44 written with model, series and number read from it.
        modal.then([&](QDialog &d) {
            auto &c = static_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados &>(d);
            clica(c.rbTerceiro);
            // isVisibleTo tells whether the control would show with its dialog, which keeps the
            // check on the panel's own state.
            EXPECT_TRUE(c.pnlChave->isVisibleTo(&c));
            EXPECT_FALSE(c.DBGrid_Documentos->isVisibleTo(&c));
            c.edtChaveAcesso->SetText(chave.left(43));
            MessageScript messages;
            messages.answer(mrOk);
            c.B_Confirmar->Click();
            EXPECT_EQ(messages.texts(), QStringList{"Chave de Acesso deve possuir 44 dígitos"});
            // Still the one row from the first visit: the short key was refused before anything
            // was written.
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida_documentos"), "1");
            c.edtChaveAcesso->SetText(chave);
            c.B_Confirmar->Click();
        });
        e.B_AdicionaDocumento->Click();
        Query &d = *e.Q_NotaSaidaDocumentos;
        ASSERT_EQ(d.RecordCount(), 2);
        ASSERT_TRUE(d.Locate("TIPO", "Terceiro"));
        EXPECT_EQ(d.FieldByName("MODELO").AsString(), "55");
        // The series keeps its leading zeros as text, while the number loses them: 000001234
        // becomes 1234.
        EXPECT_EQ(d.FieldByName("SERIE").AsString(), "001");
        EXPECT_EQ(d.FieldByName("NOTA").AsString(), "1234");
        EXPECT_EQ(d.FieldByName("ESPECIE").AsString(), "NFe");
        SavePicture(&e, "nota_avulsa_detalhe_documentos_aba");
        // Deleting the row.
        MessageScript messages;
        messages.answer(mrYes);
        // Locate above left the third party's row current, so that is the row deleted and the
        // ticked document stays.
        e.B_ExcluiDocumento->Click();
        EXPECT_EQ(d.RecordCount(), 1);
    });
    // The row that remains comes from document 700 and stores no key of its own, although the
    // document has one. Zero therefore shows that the third party's row is gone from the table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida_documentos WHERE chave_acesso IS NOT NULL"), "0");
}

// The dialog has no rows of its own. The test builds the dataset, gives it how to insert and
// number its rows, and lends it to the dialog through a data source, in the way a calling form
// would.
TEST_F(NotaAvulsa, TheDiscountDialogEditsTheRowsItIsHandedAndComputesTheValueFromThePercent)
{
    Nota(1, 1, {}, "total_produtos = 250");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query descontos;
        descontos.SQL.SetText("SELECT * FROM orvik_mat.nota_saida_desconto WHERE sequencial_nota_saida = 1");
        // Tells the dataset which table, columns and key to write. The key is taken from the
        // sequence, so the dialog never has to supply it.
        NewUpdateSql(&e, &descontos, {"ORVIK_MAT.NOTA_SAIDA_DESCONTO",
                                      {"ID_NOTA_SAIDA_DESCONTO", "SEQUENCIAL_NOTA_SAIDA", "TIPO", "PERCENTUAL", "VALOR"},
                                      {"ID_NOTA_SAIDA_DESCONTO"},
                                      {{"ID_NOTA_SAIDA_DESCONTO", "nextval('orvik_mat.sq_nota_saida_desconto')"}}});
        // Ties each new row to note 1. The dialog does not know the note, and without this the
        // inserted row would belong to none.
        descontos.AfterInsert = [](Query &q) { q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(1); };
        descontos.Open();
        DataSource fonte;
        fonte.SetDataSet(&descontos);
        TF_Nota_Avulsa_Detalhe_Desconto &f = *e.F_Desconto;
        f.DefineDesconto(&fonte);
        ModalScript modal;
        // The hook is queued first because NovoRegistro, further down, opens the dialog and
        // returns after it has closed.
        modal.then([&](QDialog &) {
            EXPECT_EQ(f.windowTitle(), "Detalhes Desconto");
            clica(f.DBRadio_TIPO->findChildren<QRadioButton *>().at(1));
            tabFrom(f.DBRadio_TIPO->findChildren<QRadioButton *>().at(1));
            focusOn(f.DBEdit_PERCENTUAL);
            digita(f.DBEdit_PERCENTUAL, "10");
            tabFrom(f.DBEdit_PERCENTUAL);
            // 10 percent of the note's product total of 250 gives 25. The value is computed when
            // the percent field is left.
            EXPECT_EQ(descontos.FieldByName("VALOR").AsFloat(), 25);
            SavePicture(&f, "nota_avulsa_detalhe_desconto");
            f.B_GravaClick(nullptr);
        });
        f.NovoRegistro(descontos);
        // The dialog belongs to the editor and outlives this callback, while the query and the
        // data source are locals. It must let go of them before they are destroyed.
        f.DefineDesconto(nullptr);
    });
    EXPECT_EQ(scalar("SELECT tipo || ' ' || percentual || ' ' || valor FROM orvik_mat.nota_saida_desconto"), "ES 10.0000 25.00");
}

// ---- Header lookups, the coupon search and the numbering of an edited note ----

TEST_F(NotaAvulsa, LookupsOpenWithTheirPresetAndF3FollowsTheFieldsRule)
{
    exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade, cgc) VALUES "
         "(23, 'Açougue Novo', 10, '12.345.678/0001-90')");
    Nota(1, 1);
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        // Guards the checks in the hook: if F3 opened nothing, they would never run and the test
        // would have to fail here.
        bool abriu = false;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            abriu = true;
            EXPECT_EQ(&d, F_PesquisaGlobal2);
            EXPECT_EQ(F_PesquisaGlobal2->ComboBox1->currentText(), "Razão Social");
            EXPECT_EQ(F_PesquisaGlobal2->ComboBox2->currentText(), "Contendo");
            // Makes customer 23 the current row of the search, which is the row the caller takes
            // when the dialog closes with OK.
            ASSERT_TRUE(F_PesquisaGlobal2->Query->Locate("Código", 23));
            d.done(mrOk);
        });
        focusOn(e.DBEdit_CODIGO_CLIENTE);
        QTest::keyClick(e.DBEdit_CODIGO_CLIENTE, Qt::Key_F3);
        settle();
        EXPECT_TRUE(abriu);
        EXPECT_EQ(e.MainTable->FieldByName("CODIGO_CLIENTE").AsInteger(), 23);
        // The name follows the code into the note, so the two cannot disagree after a pick.
        EXPECT_EQ(e.MainTable->FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "Açougue Novo");
        // A lookup closed without a pick changes nothing.
        modal.then([](QDialog &d) { d.done(mrCancel); });
        e.B_CondicaoPagamento->Click();
        EXPECT_TRUE(e.MainTable->FieldByName("CODIGO_CONDICAO_PAGAMENTO").IsNull());
        // Outside edit the payment condition's F3 opens nothing.
        e.MainTable->Cancel();
        focusOn(e.DBEdit_CODIGO_CONDICAO_PAGAMENTO);
        QTest::keyClick(e.DBEdit_CODIGO_CONDICAO_PAGAMENTO, Qt::Key_F3);
        settle();
        EXPECT_EQ(modal.pendingHooks(), 0);
    });
}

TEST_F(NotaAvulsa, TheReferencedNoteLookupReadsTheCustomersIssuedNotesAndRestoresTheDialog)
{
    // The lookup goes by the customer's tax number, so customer 20 needs one. The same text is
    // later expected in the search's scratch list.
    exec("UPDATE orvik_fin.cliente SET cgc = '12.345.678/0001-90' WHERE codigo_cliente = 20");
    Nota(1, 1, {}, "sequencial_categoria_pedido = 9");
    // The one note that qualifies. Note 3 is cancelled and note 4 has no NF-e record, so each of
    // them tests one condition of the filter.
    Nota(2, 70, "I", "id_nota_fiscal = 800, serie = '1'");
    Nota(3, 71, "C", "id_nota_fiscal = 801");
    Nota(4, 72, "I", "id_nota_fiscal = NULL");
    TF_Nota_Avulsa &l = Lista();
    // The search dialog is shared by the whole program, so a lookup that resizes it must put the
    // old size back. It is measured here for the comparison after the click.
    const QSize antes = F_PesquisaGlobal2->size();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        ASSERT_FALSE(e.PainelNotaReferencia->isHidden());
        ModalScript modal;
        modal.then([&](QDialog &d) {
            // 693 wide unless its search panel needs more.
            EXPECT_EQ(d.size(), QSize(std::max(693, d.minimumSizeHint().width()), 513));
            // The scratch list is the session's own.
            EXPECT_EQ(SelectValue("SELECT string_agg(caracter, ',') FROM orvik.clausula_in WHERE chave = 0").toString(),
                      "12.345.678/0001-90");
            // Issued notes of the customer, neither cancelled nor without an NF-e record.
            EXPECT_EQ(F_PesquisaGlobal2->Query->RecordCount(), 1);
            d.done(mrOk);
        });
        e.B_NotaReferencia->Click();
        EXPECT_EQ(F_PesquisaGlobal2->size(), antes);
        Query &n = *e.MainTable;
        // The pick fills three fields from note 2: its number 70, the key 800 of its NF-e record
        // and its series.
        EXPECT_EQ(n.FieldByName("NUMERO_NOTA_REFERENCIADA").AsInteger(), 70);
        EXPECT_EQ(n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 800);
        EXPECT_EQ(n.FieldByName("SERIE_REFERENCIADA").AsString(), "1");
    });
}

// One sales device with five coupons: two that share number 123, one with 124, a cancelled one and
// one ten days old. Each has a note behind it, so a coupon can be followed to its fiscal note by
// number.
class NotaAvulsaCupom : public NotaAvulsa {
protected:
    void SetUp() override
    {
        NotaAvulsa::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fis.modelo_documento_efd (id_modelo_documento, codigo, descricao) VALUES (2, '59', 'CF-e SAT');
INSERT INTO orvik_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (7, 2);
INSERT INTO orvik_pdv.pdv (sequencial_pdv, codigo_empresa, descricao) VALUES (50, 7, 'Caixa 1');
INSERT INTO orvik_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) VALUES (50, 'ECF1', 'Caixa 1', 7);
INSERT INTO orvik_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, situacao, data_emissao) VALUES
  (1, 50, 7, 123, 'A', CURRENT_DATE), (2, 50, 7, 123, 'A', CURRENT_DATE), (3, 50, 7, 124, 'A', CURRENT_DATE),
  (4, 50, 7, 125, 'C', CURRENT_DATE), (5, 50, 7, 126, 'A', CURRENT_DATE - 10);
INSERT INTO orvik_pdv.cupom_item (id_cupom, sequencial_ins, sequencial_produto, quantidade, valor_unitario) VALUES
  (3, 1, 1, 2, 12.5);
)SQL");
        // Coupon c gets note 100 + c with number 900 + c and NF-e key 700 + c. Coupon 3, for
        // example, leads to number 903 and key 703.
        for (int c = 1; c <= 5; ++c)
            Nota(100 + c, 900 + c, "I", QStringLiteral("id_cupom = %1, id_nota_fiscal = %2").arg(c).arg(700 + c));
        // The note under test names device 50 and today's date, the two values the coupon search
        // works with.
        Nota(1, 1, {}, "sequencial_categoria_pedido = 10, sequencial_pdv = 50, data_emissao_cupom_fiscal = CURRENT_DATE");
    }
    // The Tab at the end starts the search: the coupon is looked up when the field is left, not
    // while the number is typed.
    static void DigitaCupom(TF_Nota_Avulsa_Detalhe &e, const QString &numero)
    {
        focusOn(e.DBEdit25);
        digita(e.DBEdit25, numero);
        tabFrom(e.DBEdit25);
    }
};

TEST_F(NotaAvulsaCupom, TheCouponNumberFindsOneCouponAndTwoOpenTheSearch)
{
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        ASSERT_FALSE(e.PainelCupomFiscal->isHidden());
        Query &n = *e.MainTable;
        EXPECT_EQ(n.FieldByName("CODIGO_PDV").AsString(), "ECF1");
        {
            MessageScript messages;
            messages.answer(mrOk);
            DigitaCupom(e, "999");
            EXPECT_EQ(messages.texts(),
                      QStringList{"Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!"});
            // A number that was not found is cleared, so the note cannot be saved pointing to a
            // coupon nobody located.
            EXPECT_TRUE(n.FieldByName("NUMERO_CUPOM_FISCAL").IsNull());
        }
        DigitaCupom(e, "124");
        EXPECT_EQ(n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 703);
        EXPECT_EQ(n.FieldByName("NUMERO_NOTA_REFERENCIADA").AsInteger(), 903);
        // Typing a digit unties the number from the coupon found.
        focusOn(e.DBEdit25);
        // A real key press is needed here, since it is the typing that clears the reference,
        // before the field is even left.
        QTest::keyClick(e.DBEdit25, Qt::Key_5);
        EXPECT_TRUE(n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").IsNull());
        // Two coupons with the number: the search of the device and date opens.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            Query &c = *F_PesquisaGlobal2->Query;
            // Coupons 1, 2 and 3 are listed, including the one whose number was not typed. Coupon
            // 4 is out as cancelled and coupon 5 by its date.
            EXPECT_EQ(c.RecordCount(), 3);
            ASSERT_TRUE(c.Locate("Id Nota", 703));
            // Coupon 3 has one item, 2 units at 12.50, so its value is 25.00.
            EXPECT_EQ(c.FieldByName("Valor").AsString(), "25.00");
            // The final position decides the pick, so the row of coupon 2 is made current after
            // the check on coupon 3.
            ASSERT_TRUE(c.Locate("Id Nota", 702));
            d.done(mrOk);
        });
        MessageScript messages;
        // The count is announced in a message before the search opens. The message takes this
        // answer and the dialog takes the hook queued above.
        messages.answer(mrOk);
        DigitaCupom(e, "123");
        EXPECT_EQ(messages.texts(), QStringList{"Foram encontrados 2 Cupons Fiscais com o número informado!"});
        EXPECT_EQ(n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 702);
        // After the pick the field holds the number of the chosen note, 902, and no longer the 123
        // that was typed.
        EXPECT_EQ(n.FieldByName("NUMERO_CUPOM_FISCAL").AsString(), "902");
        // The search needs the device and the date.
        n.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Clear();
        messages.answer(mrOk);
        e.B_Cupom->Click();
        // Compared with the last text because the script still holds the message about the two
        // coupons.
        EXPECT_EQ(messages.texts().last(), "Informe a data de emissão realizar a pesquisa dos cupons!");
        SavePicture(&e, "nota_avulsa_detalhe_cupom");
    });
}

TEST_F(NotaAvulsa, AnEditedNoteMovedToASeriesTakesTheNextNumberWhenAnotherSessionTookItsNumber)
{
    Nota(1, 10);
    Nota(2, 11);
    // Series 2 already reaches number 50, so the first proposal there must be 51.
    Nota(3, 50, {}, "serie = '2'");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &n = *e.MainTable;
        EXPECT_FALSE(e.DBEdit5->isEnabled());
        // The series is the user's only with the lock off; the proposal is what the exit gives.
        n.FieldByName("SERIE").SetAsString("2");
        // Called directly, in place of leaving the series field, which is locked in this setup.
        e.SugereNumeroNota();
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 51);
        // Meanwhile another session moves note 2 to series 2 with that number.
        PGconn *outra = PQconnectdb(connInfo().toUtf8().constData());
        ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
        PQclear(PQexec(outra, "UPDATE orvik_mat.nota_saida SET serie = '2', nota_saida = 51 WHERE sequencial_nota_saida = 2"));
        PQfinish(outra);
        // The save may not trust the proposal made earlier. It has to see that 51 is gone and
        // store 52, without a message to the user.
        clica(e.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_nota_saida || ':' || serie || '/' || nota_saida, ',' ORDER BY sequencial_nota_saida) "
                     "FROM orvik_mat.nota_saida"),
              "1:2/52,2:2/51,3:2/50");
    // A series typed back gives the stored number again, and the save keeps it.
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &n = *e.MainTable;
        n.FieldByName("SERIE").SetAsString("3");
        e.SugereNumeroNota();
        // Series 3 has no notes yet, so its numbering starts at 1.
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 1);
        n.FieldByName("SERIE").SetAsString("2");
        e.SugereNumeroNota();
        // Back in its stored series, the note gets its own 52 again. Counting on from the highest
        // number would give 53 and leave a gap.
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 52);
        // A number forced into the field while the series is the stored one must not survive: the
        // table still shows 52 after the save.
        n.FieldByName("NOTA_SAIDA").SetValue(77);
        clica(e.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT nota_saida FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 1"), "52");
}

TEST_F(NotaAvulsa, EveryTabOfTheEditorIsPictured)
{
    // Both switches are on so that the container and document tabs are visible too and get their
    // pictures.
    exec("UPDATE orvik_ven.categoria_pedido SET informar_os_terceiro = 1, informar_ref_nfe = 1 "
         "WHERE sequencial_categoria_pedido = 1");
    Nota(1, 1);
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        MessageScript messages;
        messages.answerDefaults();
        for (int i = 0; i < e.PageControl1->count(); ++i) {
            // Hidden tabs keep their place in the index, so they are skipped here and not left out
            // of the count.
            if (!e.PageControl1->isTabVisible(i))
                continue;
            e.PageControl1->setCurrentIndex(i);
            settle();
            // Catches a tab whose opening sends the user back to another page; the picture would
            // then show the wrong tab under this one's name.
            EXPECT_EQ(e.PageControl1->currentIndex(), i) << e.PageControl1->tabText(i).toStdString();
            SavePicture(&e, QStringLiteral("nota_avulsa_detalhe_aba_%1").arg(e.PageControl1->widget(i)->objectName()));
        }
    });
}

} // namespace
