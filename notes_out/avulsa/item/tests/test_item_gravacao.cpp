// An item saved from the item form: the editor's check with the failing
// field brought forward; deleting an item.
#include "framework/db/Errors.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/FormularioItemDoEditor.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

// Tests of saving and deleting items through the item form and the note editor, with the database
// read afterwards to see what was really stored. SetUp adds the rows that the save check looks at,
// and ItemValido gives an item that passes it.
class ItemGravacao : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The rows let each refusal come from one check alone. Nature 6.656 is out of the state
        // and so fails only as a fuel nature; warehouse 1 belongs to company 7 and so fails only
        // for the missing material; cost object 101 exists but is inactive.
        exec(R"SQL(
INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');
UPDATE orvik_fis.empresa SET id_pais = 1;
UPDATE orvik_ven.parametros SET utiliza_nfe = 1;
UPDATE orvik_mat.almoxarifado SET codigo_empresa = 7;
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, cfop_combustivel)
  VALUES (6.656, 'Combustível fora do estado', 'S', 'FE', 1);
INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (100, 'Abate', 1), (101, 'Antigo', 0);
INSERT INTO orvik_fis.bem (id_bem, codigo_bem, descricao) VALUES (71, 'B-71', 'Balança'), (72, 'B-72', 'Câmara');
)SQL");
    }
    // The total follows the weight, not the quantity: 2 at 10 makes 20 with a quantity of 1. That
    // quantity also makes two linked assets one too many.
    void ItemValido(qint64 id, qint64 nota, const QString &extra = {})
    {
        ItemGravado(id, nota,
                    QStringLiteral("tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_material = 500, "
                                   "descricao = 'Picanha', codigo_unidade_medida = 'KG', quantidade = 1, peso = 2, "
                                   "valor_unitario = 10, valor_total = 20, codigo_situacao_tributaria = '000', icms = 12, "
                                   "codigo_natureza_operacao = 6.102, situacao_tributaria_ipi = '50', "
                                   "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01'"));
        // A separate UPDATE, because `extra` may override a column set above and one statement
        // cannot assign a column twice. An empty `extra` would leave a SET without assignments, so
        // it is skipped.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_mat.item_nota_servico SET %1 WHERE sequencial_item_nota_servico = %2")
                     .arg(extra)
                     .arg(id));
    }
};

} // namespace

// Each case changes one thing in a valid item, saves, and checks the message, the focused control
// and the stored description. A refused save must leave the form open and the row as it was.
TEST_F(ItemGravacao, TheItemCheckRefusesWithItsMessageAndBringsTheFieldForward)
{
    struct Caso {
        const char *nome;
        // It runs after the note and the item are stored, so it may refer to item 1, as the asset
        // links do.
        const char *preparo;   // SQL run before the item is opened
        // Assignments laid over the valid item; empty when the case lies elsewhere.
        const char *item;      // the stored item's columns
        int categoria;
        const char *mensagem;  // null: saved
        // The control's object name, because the test finds it with findChild.
        const char *campo;     // the control that takes the focus
        int lingua = TsiLangDispatcher::Portuguese;
    };
    // The deferral cases mark the limits: 100 is saved, while 100.01 and -0.01 are refused. The
    // same unknown situation 999 appears twice, since the company's country decides which message
    // is given and which field takes the focus.
    const Caso casos[] = {
        {"deferral of 100 %", "", "icms_diferido = 100", 1, nullptr, nullptr},
        {"deferral above 100 %", "", "icms_diferido = 100.01", 1,
         "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", "DBEdit_ICMS_DIFERIDO"},
        {"negative deferral", "", "icms_diferido = -0.01", 1,
         "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
         "DBEdit_ICMS_DIFERIDO"},
        {"unknown ICMS situation", "", "codigo_situacao_tributaria = '999'", 1,
         "Situação tributária do ICMS não informada ou inválida!", "DBEdit25"},
        {"unknown Rubro abroad", "UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860",
         "codigo_situacao_tributaria = '999'", 1, "Rubro não informado ou inválido!",
         "DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA"},
        {"nature of the state", "", "codigo_natureza_operacao = 5.102", 1,
         "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", "DBEdit15"},
        {"fuel nature without ANP code", "", "codigo_natureza_operacao = 6.656", 1,
         "A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um "
         "código ANP cadastrado. Por favor verifique!",
         "DBEdit15"},
        {"inactive cost object", "", "codigo_objeto_custo_bem = 101", 6, "Objeto de Custo não está ativo! ",
         "DBEdit_CODIGO_OBJETO_CUSTO_BEM"},
        {"warehouse without the material", "", "codigo_almoxarifado = 1", 1,
         "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.",
         "DBEdit_CODIGO_ALMOXARIFADO"},
        {"more assets than items",
         "INSERT INTO orvik_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem) "
         "VALUES (1, 1, 71), (2, 1, 72)",
         "", 4, "A quantidade de bens não pode ser menor que a quantidade total de itens!", "DBEdit_QUANTIDADE"},
        // The messages in the chosen language.
        {"deferral above 100 % in Spanish", "", "icms_diferido = 100.01", 1,
         "¡Atención! El porcentaje de ICMS Diferido no puede ser mayor que 100%. ¡Por favor verifique!",
         "DBEdit_ICMS_DIFERIDO", TsiLangDispatcher::Spanish},
        {"inactive cost object in English", "", "codigo_objeto_custo_bem = 101", 6, "The cost object is not active! ",
         "DBEdit_CODIGO_OBJETO_CUSTO_BEM", TsiLangDispatcher::English},
    };
    TsiLangDispatcher idioma;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The language is set before NovaLista() creates the forms, so the whole case runs in it.
        idioma.SetActiveLanguage(c.lingua);
        // The country goes back to 55 in each round, because the Rubro case changes it and later
        // cases would otherwise be checked by the other country's rules.
        exec("DELETE FROM orvik_mat.item_nota_servico_bem; DELETE FROM orvik_mat.item_nota_servico;"
             "DELETE FROM orvik_mat.nota_saida; UPDATE orvik.config_orvik SET codigo_pais_empresa = 55");
        Nota(1, c.categoria, 20);
        ItemValido(1, 1, QString::fromUtf8(c.item));
        if (*c.preparo)
            exec(QString::fromUtf8(c.preparo));
        // New forms for each case, so nothing kept from the previous item, its category or the
        // configuration can affect the result.
        NovaLista();
        MessageScript mensagens;
        QString foco;
        Item(1, 1, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // This edit is the marker for the final check: the new description reaches the table
            // only if the save went through.
            f.MainTable->FieldByName("DESCRICAO").SetAsString(QStringLiteral("Picanha maturada"));
            if (c.mensagem) {
                // The type of the exception is left open; the message and the focus are what
                // identify the check.
                EXPECT_ANY_THROW(f.B_GravaClick(nullptr));
                settle();
                EXPECT_TRUE(f.isVisible());
                // An assertion inside the lambda ends only the lambda. It keeps a misspelled name
                // from being used as a null pointer.
                QWidget *campo = f.findChild<QWidget *>(QString::fromLatin1(c.campo));
                ASSERT_TRUE(campo);
                EXPECT_TRUE(campo->hasFocus()) << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "");
                // The field may lie on a page that was not showing, so the check has to bring its
                // page forward for it to be visible.
                EXPECT_TRUE(campo->isVisible());
            } else {
                f.B_GravaClick(nullptr);
                EXPECT_FALSE(f.isVisible());
            }
        });
        // value(0) gives an empty text when no message came, so the comparison fails instead of
        // reading past the end.
        if (c.mensagem)
            EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8(c.mensagem));
        else
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
        // The query needs no condition, since each round leaves exactly one item in the table.
        EXPECT_EQ(scalar("SELECT descricao FROM orvik_mat.item_nota_servico"),
                  c.mensagem ? "Picanha" : "Picanha maturada");
    }
    // The last case ran in English, so the language is put back.
    idioma.SetActiveLanguage(TsiLangDispatcher::Portuguese);
}

// The category of a note is locked while the note has items. Deleting the only item must unlock it
// and remove the item's export links as well.
TEST_F(ItemGravacao, DeletingTheLastItemTakesItsExportLinksAndFreesTheCategory)
{
    Nota(1, 1, 20);
    ItemValido(1, 1);
    exec("INSERT INTO orvik_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
         "quantidade_exportada) VALUES (1, 1, 1), (2, 1, 0.5)");
    TF_Nota_Avulsa &l = Lista();
    // AlteraRegistro edits the record the list stands on, so the cursor is placed on the note
    // first.
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1));
    ModalScript modal;
    // The editor is modal: AlteraRegistro returns only after this hook has closed it, so the work
    // in the editor is scripted beforehand.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
        EXPECT_FALSE(e.DBEdit17->isEnabled());
        MessageScript mensagens;
        // The answer to the deletion question, queued before the question is asked.
        mensagens.answer(mrYes);
        e.ItemClick(notes_out::avulsa::OperacaoItemNota::Exclui);
        EXPECT_EQ(e.Q_Item_Servico->RecordCount(), 0);
        EXPECT_TRUE(e.DBEdit17->isEnabled());
        EXPECT_TRUE(e.B_Categoria->isEnabled());
        // Cancelling drops the editor's changes to the note. The deletion still stands, as the
        // counts below show, because it was stored on its own.
        e.MainTable->Cancel();
        e.done(mrCancel);
    });
    l.Detalhe()->AlteraRegistro(*l.Q_Nota_Saida);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_exportacao"), "0");
}

// A new item typed and saved in the item form: the spread, totals and tax
// summary run inside the save's transaction, so a failing spread leaves
// nothing behind and the form open with the error, and the item can be saved
// once the spread works again.
TEST_F(ItemGravacao, ANewItemIsStoredWithTotalsAndSummaryOrNotAtAll)
{
    // The tax summary as one text of nature and base pairs, so that before and after can be
    // compared as a whole.
    const QString resumo = QStringLiteral(
        "SELECT string_agg(codigo_natureza_operacao || ':' || base_calculo, ' ' ORDER BY 1) "
        "FROM orvik_fis.tributacao_saida WHERE sequencial_nota_saida = 1");
    // The discount share of each item, in the order the items were created.
    const QString descontos = QStringLiteral(
        "SELECT string_agg(valor_desconto::text, ' ' ORDER BY sequencial_item_nota_servico) "
        "FROM orvik_mat.item_nota_servico");
    // The working round comes first. The failing one replaces the database function and restores
    // it halfway, so that it can end with the same results as the first.
    for (const bool rateioFalha : {false, true}) {
        SCOPED_TRACE(rateioFalha ? "spread fails" : "spread runs");
        // The sequence is moved to 100 so that the id of the new item cannot meet the fixed id 1.
        // The stock row survives from the first round, hence ON CONFLICT DO NOTHING.
        exec("DELETE FROM orvik_fis.tributacao_saida; DELETE FROM orvik_mat.item_nota_servico;"
             "DELETE FROM orvik_mat.nota_saida_desconto; DELETE FROM orvik_mat.nota_saida;"
             "SELECT setval('orvik_mat.sq_item_nota_servico', 100);"
             "INSERT INTO orvik_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (1, 500) "
             "ON CONFLICT DO NOTHING");
        // The header's gross weight of 2 matches the weight of the one item stored so far.
        Nota(1, 1, 20, "desconto_valor = 0, valor_ipi = 0, peso_bruto = 2");
        ItemValido(1, 1);
        // The discount of 3 is what the spread divides among the items. The summary is generated
        // now to have a starting state to compare with.
        exec("INSERT INTO orvik_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (1, 3);"
             "SELECT pkg_tributacao_saida.gera_tributacao_nota_avulsa(1)");
        const QString resumoAntes = scalar(resumo);
        // PostgreSQL returns the function as a complete CREATE OR REPLACE statement, so running
        // this text later restores it. It has to be read before the function is replaced.
        const QString rateio = scalar("SELECT pg_get_functiondef('pkg_item_nota_servico.rateio_valor_desconto'::regproc)");
        if (rateioFalha)
            exec("CREATE OR REPLACE FUNCTION pkg_item_nota_servico.rateio_valor_desconto(p_sequencial_nota_saida numeric) "
                 "RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Rateio indisponível'; END $$");
        NovaLista();
        MessageScript mensagens;
        QString totais;   // the header's totals once the item is stored
        // Lista() is called anew each time because NovaLista() has replaced the list. The values
        // come from the list's own query, so they also show whether it was refreshed. The order is
        // products, discount, gross weight.
        const auto totaisCabecalho = [&] {
            Query &n = *Lista().Q_Nota_Saida;
            return QStringLiteral("%1 %2 %3").arg(n.FieldByName("TOTAL_PRODUTOS").AsFloat())
                .arg(n.FieldByName("DESCONTO_VALOR").AsFloat()).arg(n.FieldByName("PESO_BRUTO").AsFloat());
        };
        Item(1, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // Typing the product code and leaving the field runs its exit, as it would for the
            // user.
            Digita(f.DBEdit9, "100");
            f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString(QStringLiteral("01"));
            f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetAsString(QStringLiteral("01"));
            Digita(f.DBEdit_QUANTIDADE, "1");
            Digita(f.DBEdit_PESO, "4");
            Digita(f.DBEdit_VALOR_UNITARIO, "10");
            // A click, unlike a direct call of B_GravaClick, lets an error end as a message on
            // screen, which the script records, instead of throwing into the test.
            clica(f.B_Grava);
            settle();
            if (!rateioFalha) {
                EXPECT_FALSE(f.isVisible());
                totais = totaisCabecalho();
                return;
            }
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(mensagens.texts().value(0), QStringLiteral("Rateio indisponível"));
            // Only item 1 is left: the new row was rolled back with the failed spread.
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "1");
            EXPECT_EQ(scalar(resumo), resumoAntes);
            // The header still has its starting totals; none of the new item's values reached it.
            EXPECT_EQ(totaisCabecalho(), "1000 0 2");
            // The typed weight is still in the form, so the second save needs no new input.
            EXPECT_EQ(Valor(f, "PESO"), 4);
            // The user saves again once the spread works.
            exec(rateio);
            clica(f.B_Grava);
            settle();
            EXPECT_FALSE(f.isVisible());
            totais = totaisCabecalho();
        });
        // The editor's hook is gone again, also after the error.
        auto &formulario = dynamic_cast<notes_out::avulsa::FormularioItemDoEditor &>(Lista().Detalhe()->FormularioItem());
        // A hook left behind would run again at a later save through the same form.
        EXPECT_FALSE(formulario.FormItem()->OnCommit);
        EXPECT_EQ(mensagens.texts().size(), rateioFalha ? 1 : 0) << mensagens.texts().join(QLatin1Char('|')).toStdString();
        // Weight 4 at 10 makes 40, although the quantity is 1. A count of exactly 1 also shows
        // that the retry did not store the item twice.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico WHERE peso = 4 AND valor_total = 40"), "1");
        EXPECT_NE(scalar(resumo), resumoAntes);
        // Products 20 + 40 = 60, the discount of 3, and weights 2 + 4 = 6.
        EXPECT_EQ(totais, "60 3 6");
        // The discount is spread by value: 3 × 20 / 60 = 1 for the first item and 3 × 40 / 60 = 2
        // for the new one.
        EXPECT_EQ(scalar(descontos), "1.00 2.00");
    }
}

// The deletion, its export links and the spread are one unit of work: a
// failing spread keeps the item, its links and the editor's list as they were.
TEST_F(ItemGravacao, AFailingSpreadKeepsTheDeletedItemAndItsExportLinks)
{
    Nota(1, 1, 20);
    ItemValido(1, 1);
    // The function is replaced only after the item is stored, so the error can come only from the
    // deletion.
    exec("INSERT INTO orvik_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
         "quantidade_exportada) VALUES (1, 1, 1);"
         "CREATE OR REPLACE FUNCTION pkg_item_nota_servico.rateio_valor_desconto(p_sequencial_nota_saida numeric) "
         "RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'Rateio indisponível'; END $$");
    TF_Nota_Avulsa &l = Lista();
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
        MessageScript mensagens;
        mensagens.answer(mrYes);
        // A try block instead of EXPECT_THROW, because the text of the error has to be checked
        // too. ADD_FAILURE covers the case where nothing is thrown.
        try {
            e.ItemClick(notes_out::avulsa::OperacaoItemNota::Exclui);
            ADD_FAILURE() << "the deletion did not fail";
        } catch (const std::exception &erro) {
            EXPECT_EQ(ExceptionMessage(erro), QStringLiteral("Rateio indisponível"));
        }
        // The editor's list still holds the item, and so the category field stays locked.
        EXPECT_EQ(e.Q_Item_Servico->RecordCount(), 1);
        EXPECT_FALSE(e.DBEdit17->isEnabled());
        e.MainTable->Cancel();
        e.done(mrCancel);
    });
    l.Detalhe()->AlteraRegistro(*l.Q_Nota_Saida);
    // Read after the editor is closed, so this is the stored state and not what the editor's list
    // shows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_exportacao"), "1");
}
