// The export links of a standalone note's item through the item form: the
// tab by configuration and category, the indirect-export and batch dialogs
// with their lookups, balances and refusals, and the check that the links
// carry the item's quantity (its weight in "KG").
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/exportacao/ExportacaoItemNota.h"
#include "notes_out/avulsa/exportacao/ExportacaoSql.h"
#include "notes_out/avulsa/exportacao/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "notes_out/avulsa/exportacao/U_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QTabWidget>
#include "framework/db/Errors.h"

using namespace orvik;
using namespace orvik::testing;
using notes_out::avulsa::ExportacaoItemNota;
namespace sql = notes_out::avulsa::exportacao;

namespace {

// Gives each test an export note with one item, plus the entries, orders and remittances that item
// can be linked to. The expected balances further down (41=4, 40=5, 320=20) are worked out from
// these rows, so a quantity changed here changes them too.
class ExportacaoItem : public notes_out::testing::ItemFixture {
protected:
    // Saving an item asks whether to recompute its taxes: yes.
    static std::optional<int> ReprocessaTributacao(const ShownMessage &m)
    {
        if (m.text.contains("reprocessar a Tributação"))
            return mrYes;
        // No value means this responder has no answer for the message, so other questions are not
        // taken for a yes.
        return std::nullopt;
    }

    void SetUp() override
    {
        ItemFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function; without this test the
        // inserts below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // Category 7 sells for export; note 300 sells 10 units of product 100
        // (material 500) abroad. Entry notes 40 and 41 bought material 500 for
        // export, 42 bought it otherwise; 43 bought it for export but has no NF-e.
        // Note 310 was issued with 3 taken from entry 40, note 312 is being typed
        // with 2 more; order 600 took 1 from entry 41, cancelled order 601 took 4.
        // Remittance 320 (NF-e authorised, CFOP 5501) carries 20 kg of product 100;
        // remittance 321 is an ordinary sale.
        exec(R"SQL(
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
                                        nota_complemento, nota_servico_eletronica, controle_patrimonial,
                                        lancar_item_valor_total, sub_operacao, venda_exportacao_indireta,
                                        venda_exportacao_lote)
  VALUES (7, 'Exportação', 1, 1, 'V', 0, 0, 0, 0, 'EXP', 1, 1);
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, remessa_formacao_lote)
  VALUES (1.501, 'Compra para exportação', 'E', 'DE', 0), (2.501, 'Compra para exportação fora', 'E', 'FE', 0),
         (5.501, 'Remessa formação de lote', 'S', 'DE', 1), (6.501, 'Remessa formação de lote fora', 'S', 'FE', 1);
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (900, 'Frigorífico Parceiro');
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
                                    especie, data_emissao, data_entrada) VALUES
  (40, 7, 900, 4001, '1', 'NF', CURRENT_DATE - 10, CURRENT_DATE - 9),
  (41, 7, 900, 4002, '1', 'NF', CURRENT_DATE - 5, CURRENT_DATE - 4),
  (42, 7, 900, 4003, '1', 'NF', CURRENT_DATE - 3, CURRENT_DATE - 2),
  (43, 7, 900, 4004, '1', 'NF', CURRENT_DATE - 3, CURRENT_DATE - 2);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento) VALUES
  (140, 40, 0), (141, 41, 0), (142, 42, 0);
INSERT INTO orvik_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_unidade_medida,
                                    codigo_natureza_operacao) VALUES
  (40, 500, 8, 'UN', 1.501), (41, 500, 5, 'UN', 2.501), (42, 500, 9, 'UN', 1.102), (43, 500, 9, 'UN', 1.501);
)SQL");
        // Goes in before the notes, which name port 1.
        exec("INSERT INTO orvik_ven.porto (sequencial_porto, descricao) VALUES (1, 'Santos')");
        Nota(300, 7, 24, "sequencial_porto = 1");
        // Quantity 10 and weight 250 are far apart, so a check that took the wrong one of them
        // could not pass by chance. The item names both the product code 100 and the product key
        // 1000; the order items in this data use only the key.
        ItemGravado(301, 300, "tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, descricao = 'Picanha', "
                              "codigo_unidade_medida = 'UN', quantidade = 10, peso = 250, valor_unitario = 10, "
                              "valor_total = 100, codigo_situacao_tributaria = '040', situacao_tributaria_ipi = '53', "
                              "situacao_tributaria_pis = '07', situacao_tributaria_cofins = '07'");
        // Situation 'I' marks the note as issued. Note 312 does not get it, so its 2 units stay
        // out of the balance: entry 40 has 8 - 3 = 5 left, not 3.
        Nota(310, 7, 24, "situacao = 'I', sequencial_porto = 1");
        ItemGravado(311, 310, "tipo = 'P', codigo_produto = 100, quantidade = 3");
        Nota(312, 7, 24, "sequencial_porto = 1");
        ItemGravado(313, 312, "tipo = 'P', codigo_produto = 100, quantidade = 2");
        // The two remittances are created alike; what sets them apart is the CFOP of their NF-e
        // items, inserted below.
        Nota(320, 1, 20);
        Nota(321, 1, 20);
        // The cancelled order's 4 units matter to the balance test: if they counted, entry 41
        // would have 5 - 1 - 4 = 0 and drop out of the lookup.
        exec(R"SQL(
INSERT INTO orvik_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico,
  sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES
  (nextval('orvik_mat.sq_item_nota_exportacao'), 311, 40, 500, 3, 'RE-1'),
  (nextval('orvik_mat.sq_item_nota_exportacao'), 313, 40, 500, 2, 'RE-2');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (600, 7, 'A'), (601, 7, 'C');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
  VALUES (6000, 600, 1000, 1), (6010, 601, 1000, 4);
INSERT INTO orvik_ven.item_pedido_exportacao (sequencial_item_pedido, sequencial_nota_entrada, codigo_material,
                                              quantidade_exportada) VALUES (6000, 41, 500, 1), (6010, 41, 500, 4);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, situacao) VALUES (180, 320, 'A'), (181, 321, 'A');
INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, codigo_produto, quantidade, unidade_medida, cfop) VALUES
  (180, 100, 20, 'KG', '5501'), (181, 100, 30, 'KG', '5102');
)SQL");
    }

    // Links of item 301 (entry or remittance note, quantity).
    void Ligacao(qint64 entrada, qint64 saida, double quantidade, const QString &re = QStringLiteral("RE-9"))
    {
        // Writes the link straight to the table, past the dialog's checks, so a test can store
        // quantities the dialog would refuse. A 0 for either note becomes NULL, as a link refers
        // to an entry or to a remittance; the material is 500 in both cases.
        exec(QStringLiteral("INSERT INTO orvik_mat.item_nota_exportacao (id_item_nota_exportacao, "
                            "sequencial_item_nota_servico, sequencial_nota_entrada, sequencial_nota_saida, "
                            "codigo_material, quantidade_exportada, numero_re) VALUES "
                            "(nextval('orvik_mat.sq_item_nota_exportacao'), 301, %1, %2, 500, %3, '%4')")
                 .arg(entrada ? QString::number(entrada) : QStringLiteral("NULL"))
                 .arg(saida ? QString::number(saida) : QStringLiteral("NULL"))
                 .arg(quantidade)
                 .arg(re));
    }
    // Counts links of both kinds.
    int ligacoes() { return scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_exportacao "
                                   "WHERE sequencial_item_nota_servico = 301").toInt(); }
    static ExportacaoItemNota &Aba(TF_Nota_Avulsa_Detalhe_Item &f) { return *f.Exportacao; }
    static bool AbaMostrada(TF_Nota_Avulsa_Detalhe_Item &f)
    {
        // Asks the tab bar and not the page: a page that is not the current one is hidden by the
        // tab widget even when its tab can be seen.
        return f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetExportacao));
    }
    // The entry-note lookup's keys and balances for item 301.
    QString pesquisaEntradas()
    {
        // Runs the lookup's own statement without its dialog. The rows are joined in the order
        // they come, so a comparison with the result also checks that the newest entry is first.
        Query q;
        q.SQL.SetText(QString::fromUtf8(sql::kSqlPesquisaNotaEntrada));
        q.ParamByName("codigo_produto").SetAsInteger(100);
        q.ParamByName("sequencial_item_nota_servico").SetAsInteger(301);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << q.Fields(0).AsString() + "=" + FloatToStr(q.FieldByName("Saldo").AsFloat());
        return out.join(' ');
    }
};

// Opens the same item under six settings and checks the outer page, the inner tabs and whether the
// quantity check runs.
TEST_F(ExportacaoItem, TheTabFollowsTheConfigurationAndTheCategory)
{
    // Here aba is the outer page, internas the inner tab control, and the last two its pages. Note
    // that utiliza is 0 where the tab is expected and 1 where it is not.
    struct Caso {
        const char *caso;
        int utiliza;
        const char *subOperacao;
        int indireta, lote;
        bool aba, internas, abaIndireta, abaLote;
    } casos[] = {
        {"export with both kinds", 0, "EXP", 1, 1, true, true, true, true},
        {"indirect export only", 0, "EXP", 1, 0, true, true, true, false},
        {"batch only", 0, "EXP", 0, 1, true, true, false, true},
        {"only the drawback number", 0, "EXP", 0, 0, true, false, false, false},
        {"not an export", 0, "VEN", 1, 1, false, false, false, false},
        {"export links not used", 1, "EXP", 1, 1, false, false, false, false},
    };
    Ligacao(40, 0, 6);   // 6 of 10: the check refuses it whenever the tab is in use
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("UPDATE orvik.config_orvik SET utiliza_exportacao = %1").arg(c.utiliza));
        exec(QStringLiteral("UPDATE orvik_ven.categoria_pedido SET sub_operacao = '%1', venda_exportacao_indireta = %2, "
                            "venda_exportacao_lote = %3 WHERE sequencial_categoria_pedido = 7")
                 .arg(c.subOperacao)
                 .arg(c.indireta)
                 .arg(c.lote));
        // Comes after both updates, so the item is opened with this case's settings already
        // stored.
        NovaLista();
        MessageScript mensagens;
        Item(300, 301, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            ExportacaoItemNota &a = Aba(f);
            EXPECT_EQ(AbaMostrada(f), c.aba);
            // The inner control sits on a page that may not be current, where isVisible would be
            // false anyway; isHidden tells only whether the control itself was hidden.
            EXPECT_EQ(AbaMostrada(f) && !a.PageControlExportacao->isHidden(), c.internas);
            // With only the drawback number the outer page shows but AbaVisivel is false: it
            // follows the inner tabs.
            EXPECT_EQ(a.AbaVisivel(), c.internas);
            if (c.internas) {
                EXPECT_EQ(a.PageControlExportacao->isTabVisible(0), c.abaIndireta);
                EXPECT_EQ(a.PageControlExportacao->isTabVisible(1), c.abaLote);
                // The link holds 6 of 10, so a check that runs has to throw. In the cases without
                // inner tabs the same link is still there, and no exception means the check was
                // not made.
                EXPECT_THROW(f.validarQuantidadeExportada(), AbortException);
            } else {
                EXPECT_NO_THROW(f.validarQuantidadeExportada());
            }
            if (c.abaIndireta) {
                // Read before the page is made current, so the grid must have been opened with the
                // form and not by a click on the tab.
                EXPECT_EQ(a.Q_ItemExportacao->RecordCount(), 1);
                f.PageControl1->setCurrentWidget(f.TabSheetExportacao);
                SavePicture(&f, "item_exportacao");
            }
            if (c.aba && !c.internas) {
                // The edit counts as visible only once its page is the current one.
                f.PageControl1->setCurrentWidget(f.TabSheetExportacao);
                EXPECT_TRUE(a.DBEdit_NUMERO_DRAWNBACK->isVisible());
            }
        });
    }
}

// Compares the summed links with the item's quantity, or with its weight when the unit is "KG".
// With links of 6 and 4 the total is 10: accepted for 10 units, refused for the same item sold by
// its weight of 250.
TEST_F(ExportacaoItem, TheLinksMustCarryTheItemsQuantityOrItsWeight)
{
    struct Caso {
        const char *caso;
        QList<double> ligacoes;
        QString unidade;
        QString mensagem;   // empty: accepted
    } casos[] = {
        {"six and four of ten", {6, 4}, "UN", ""},
        {"six of ten", {6}, "UN",
         "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da "
         "Nota! Quantidade exportada:6, Quantidade do item:10.  Por Favor verifique!"},
        {"twelve of ten", {8, 4}, "UN",
         "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item da "
         "Nota! Quantidade exportada:12, Quantidade do item:10.  Por Favor verifique!"},
        {"a weight item counts its weight", {200, 50}, "KG", ""},
        {"a weight item is not its quantity", {6, 4}, "KG",
         "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item da "
         "Nota! Quantidade exportada:10, Quantidade do item:250.  Por Favor verifique!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        // All cases use item 301, so the links of the case before must go or they would add to
        // this total.
        exec("DELETE FROM orvik_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 301");
        exec("UPDATE orvik_mat.item_nota_servico SET codigo_unidade_medida = '" + c.unidade +
             "' WHERE sequencial_item_nota_servico = 301");
        // Alternates the kind of link: of {6, 4}, 6 goes to entry 40 and 4 to remittance 320.
        // Amounts such as 200 exceed what those notes hold, which does not matter here, as this
        // check looks only at the total.
        bool saida = false;
        for (double q : c.ligacoes) {
            Ligacao(saida ? 0 : 40, saida ? 320 : 0, q);   // both kinds add up
            saida = !saida;
        }
        NovaLista();
        MessageScript mensagens;
        Item(300, 301, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            if (c.mensagem.isEmpty()) {
                EXPECT_NO_THROW(f.validarQuantidadeExportada());
                // An accepted item must also be silent, not just free of an exception.
                EXPECT_TRUE(mensagens.shown().empty());
            } else {
                EXPECT_THROW(f.validarQuantidadeExportada(), AbortException);
                // Stops this callback when no message was shown, since last() is used on the next
                // line.
                ASSERT_FALSE(mensagens.shown().empty());
                // The whole text is compared, including the two spaces before "Por Favor" and the
                // numbers without decimals.
                EXPECT_EQ(mensagens.last()->text, c.mensagem);
            }
        });
    }
}

// Runs the lookup and the read by key directly, with no form open, so the balances are those of
// the statements alone.
TEST_F(ExportacaoItem, EntryBalancesCountIssuedNotesAndLiveOrdersOnly)
{
    database();
    // Entry 40: 8 - 3 of the issued note (the note being typed does not count);
    // entry 41: 5 - 1 of the open order (the cancelled one does not count);
    // 42 is no purchase for export and 43 has no NF-e.
    EXPECT_EQ(pesquisaEntradas(), "41=4 40=5");
    // An entry already linked to this item is not offered again.
    Ligacao(41, 0, 1);
    // Note 300 is not issued, so its link takes nothing from the balance; entry 41 is missing only
    // because item 301 already has it.
    EXPECT_EQ(pesquisaEntradas(), "40=5");
    // Once the order link and this one take all of entry 41, its note key is refused.
    exec("UPDATE orvik_mat.item_nota_exportacao SET quantidade_exportada = 4 WHERE sequencial_nota_entrada = 41");
    // Issuing the note makes its link count: 5 bought, less 1 of the order, less 4 of this link,
    // leaves 0.
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 300");
    // An empty row is what the dialog's exit handler turns into its refusal.
    EXPECT_TRUE(SelectRow(QString::fromUtf8(sql::kSqlNotaEntrada), {{"sequencial_nota_entrada", 41}}).isEmpty());
    // Entry 40 still has 5 left and is found; the supplier comes back as code and name in one
    // text.
    EXPECT_EQ(SelectRow(QString::fromUtf8(sql::kSqlNotaEntrada), {{"sequencial_nota_entrada", 40}})
                  .value("FORNECEDOR")
                  .toString(),
              "900 - Frigorífico Parceiro");
}

// Takes one link through its whole life: the item saved, the dialog's refusals in turn, the
// lookup, the saved row, the grid read again, and the deletion.
TEST_F(ExportacaoItem, AnIndirectExportLinkIsSavedByItsDialogAfterTheItem)
{
    MessageScript mensagens;
    mensagens.responder = [](const ShownMessage &m) -> std::optional<int> {
        // The question is looked up through the base form's own tr, so it matches in whatever
        // language the form shows it.
        if (m.text == TF_DetailGrid5::tr("Deseja excluir registro?"))
            return mrYes;
        return ReprocessaTributacao(m);
    };
    Item(300, 301, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
        ExportacaoItemNota &a = Aba(f);
        // A change of the item not saved yet: the item is saved before the dialog.
        f.MainTable->FieldByName("QUANTIDADE").SetAsFloat(12);
        ModalScript modal;
        QString quantidadeGravada;
        // The callback has to be registered before the button is clicked: the click runs the modal
        // dialog and does not return until it is closed.
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_Nota_Avulsa_Detalhe_item_exportacao &>(d);
            // Read from the table while the dialog is open, which proves the save came before it
            // and not after.
            quantidadeGravada = SelectValue("SELECT quantidade FROM orvik_mat.item_nota_servico "
                                            "WHERE sequencial_item_nota_servico = 301").toString();
            Query &q = *e.MainTable;
            // The new link already carries the material of the item's product (product 100 is
            // material 500) before anything is typed.
            EXPECT_EQ(q.FieldByName("CODIGO_MATERIAL").AsInteger(), 500);
            // A link without R.E. is refused before its quantity is looked at.
            EXPECT_THROW(e.B_Grava->Click(), AbortException);
            EXPECT_EQ(mensagens.last()->text,
                      "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
            // With the R.E. filled in, the next refusal is about the quantity, although no entry
            // note has been given yet.
            q.FieldByName("NUMERO_RE").SetAsString("RE-2026-1");
            EXPECT_THROW(e.B_Grava->Click(), AbortException);
            EXPECT_EQ(mensagens.last()->text, "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!");
            // A key of no entry note is refused.
            q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(99);
            // The field was set from code, so the exit is called by hand, as leaving the edit
            // would do.
            EXPECT_THROW(e.DBEdit_SEQUENCIAL_NOTA_ENTRADAExit(), AbortException);
            EXPECT_EQ(mensagens.last()->text, "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo "
                                              "deste item! Por favor verifique!");
            // The lookup lists entries 41 and 40; the first is taken.
            ModalScript pesquisa;
            // Declared outside the callback, so the count can be checked after the lookup has
            // closed.
            int linhas = 0;
            pesquisa.then([&](QDialog &p) {
                auto &g = dynamic_cast<TF_PesquisaGlobal2 &>(p);
                linhas = g.Query->RecordCount();
                // The newest entry comes first, so this row is entry 41, and closing with mrOk
                // chooses it.
                g.Query->First();
                g.done(mrOk);
            });
            // Returns after the lookup has closed and the exit handler has run, so the fields
            // checked below are already filled. The chosen key replaces the refused 99.
            e.B_NotaEntrada->Click();
            EXPECT_EQ(linhas, 2);
            EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 41);
            EXPECT_EQ(q.FieldByName("NOTA_ENTRADA").AsInteger(), 4002);
            EXPECT_EQ(q.FieldByName("FORNECEDOR").AsString(), "900 - Frigorífico Parceiro");
            // Exactly what entry 41 has left: 5 bought less 1 of the open order.
            q.FieldByName("QUANTIDADE_EXPORTADA").SetAsFloat(4);
            SavePicture(&e, "item_exportacao_indireta");
            e.B_Grava->Click();
        });
        a.b_inclui_exportacao->Click();
        // Compared as a number because the column's text carries decimals.
        EXPECT_EQ(quantidadeGravada.toDouble(), 12);
        // Saving the item must leave it in edit again, so that the user can go on with the form.
        EXPECT_EQ(f.MainTable->State(), DataSetState::Edit);
        // Joins the four columns into one text to check the saved row at once; the quantity shows
        // the column's three decimals.
        EXPECT_EQ(scalar("SELECT sequencial_nota_entrada || '/' || codigo_material || '/' || quantidade_exportada || '/' "
                         "|| numero_re FROM orvik_mat.item_nota_exportacao WHERE sequencial_item_nota_servico = 301"),
                  "41/500/4.000/RE-2026-1");
        // The grid was read again.
        ASSERT_EQ(a.Q_ItemExportacao->RecordCount(), 1);
        // This is the 5 units entry 41 bought, not the 4 exported by the link.
        EXPECT_EQ(a.Q_ItemExportacao->FieldByName("QUANTIDADE").AsFloat(), 5);
        // Deleted after the base form's question.
        a.b_exclui_exportacao->Click();
        // The table and the grid are both checked, as a grid that was not read again would still
        // show the deleted link.
        EXPECT_EQ(ligacoes(), 0);
        EXPECT_TRUE(a.Q_ItemExportacao->IsEmpty());
    });
}

// Adds a batch link within its balance after a refusal above it, then reopens the link to check
// when the note is read again.
TEST_F(ExportacaoItem, ABatchLinkIsBoundByTheBatchsBalance)
{
    MessageScript mensagens;
    mensagens.responder = ReprocessaTributacao;
    Item(300, 301, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
        ExportacaoItemNota &a = Aba(f);
        // The codes are stored as 5.501 and 6.501 and come back without the point. The purchase
        // natures 1.501 and 2.501 lack the batch flag and are left out.
        EXPECT_EQ(a.F_NotaAvulsaDetalheItemExportacaoRemessa->listarCfopRemessaFormacaoLote(), "5501,6501");
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_NotaAvulsaDetalheItemExportacaoRemessa &>(d);
            Query &q = *e.MainTable;
            ModalScript pesquisa;
            QStringList notas;
            pesquisa.then([&](QDialog &p) {
                auto &g = dynamic_cast<TF_PesquisaGlobal2 &>(p);
                // The loop ends past the last row, so First is needed afterwards to put the cursor
                // on the row to be chosen.
                for (g.Query->First(); !g.Query->Eof(); g.Query->Next())
                    notas << g.Query->Fields(0).AsString() + "=" + FloatToStr(g.Query->FieldByName("Qtde Lote").AsFloat());
                g.Query->First();
                g.done(mrOk);
            });
            e.B_NotaSaida->Click();
            EXPECT_EQ(notas, QStringList{"320=20"});   // the ordinary sale is no batch
            // In this data the note's number is the same as its key.
            EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsInteger(), 320);
            EXPECT_EQ(q.FieldByName("QUANTIDADE_LOTE").AsFloat(), 20);
            q.FieldByName("NUMERO_RE").SetAsString("RE-L1");
            // 25 is more than the 20 of the batch and is refused; 15 fits and is saved by the
            // second click on the same row.
            q.FieldByName("QUANTIDADE_EXPORTADA").SetAsFloat(25);
            EXPECT_THROW(e.B_Grava->Click(), AbortException);
            EXPECT_EQ(mensagens.last()->text, "Atenção! A quantidade exportada não poderá ser maior que a quantidade "
                                              "disponível no lote! Por favor verifique!");
            q.FieldByName("QUANTIDADE_EXPORTADA").SetAsFloat(15);
            SavePicture(&e, "item_exportacao_remessa");
            e.B_Grava->Click();
        });
        a.b_inclui_remessa->Click();
        EXPECT_EQ(scalar("SELECT sequencial_nota_saida || '/' || quantidade_exportada FROM orvik_mat.item_nota_exportacao "
                         "WHERE sequencial_item_nota_servico = 301"),
                  "320/15.000");
        // The grid's balance leaves the link itself out.
        ASSERT_EQ(a.Q_ItemExportacaoSaida->RecordCount(), 1);
        // The link uses 15 of the 20, yet the balance reads 20 and not 5. It is the most this link
        // may hold, so it can still be raised to 20 when edited.
        EXPECT_EQ(a.Q_ItemExportacaoSaida->FieldByName("QUANTIDADE_LOTE").AsFloat(), 20);

        // Shown again on the same batch note: nothing is read again, even with the note changed meanwhile.
        exec("UPDATE orvik_mat.nota_saida SET serie = '9' WHERE sequencial_nota_saida = 320");
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_NotaAvulsaDetalheItemExportacaoRemessa &>(d);
            Query &q = *e.MainTable;
            // The same key the row had when the dialog was shown, so the exit handler returns
            // before its query.
            q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(320);
            e.DBEdit_SEQUENCIAL_NOTA_SAIDAExit();
            EXPECT_EQ(q.FieldByName("SERIE").AsString(), "1");
            // Another key is read: a note of no batch is refused.
            q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsInteger(321);
            // Note 321 has an authorised NF-e, but its CFOP 5102 is not among the batch natures.
            EXPECT_THROW(e.DBEdit_SEQUENCIAL_NOTA_SAIDAExit(), AbortException);
            // An emptied key clears what it showed.
            q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
            e.DBEdit_SEQUENCIAL_NOTA_SAIDAExit();
            EXPECT_TRUE(q.FieldByName("NOTA_SAIDA").IsNull());
            EXPECT_TRUE(q.FieldByName("CLIENTE").IsNull());
            // Drops the emptied key before closing, so the saved link is left as it was for the
            // count below.
            q.Cancel();
            e.done(mrCancel);
        });
        // Calls the grid's double-click handler directly; it opens the dialog on the current link.
        a.DBGridExportacaoSaida->OnDblClick(a.DBGridExportacaoSaida);
        EXPECT_EQ(ligacoes(), 1);
    });
}

} // namespace

// The item saved before a dialog stays the form's item when the note has
// others: the note's items read again after the save must not leave another
// item current, or the link (and the form) would take that one.
TEST_F(ExportacaoItem, TheItemSavedBeforeADialogStaysTheOneTheLinkIsFor)
{
    // Has a lower key than 301 and the same product, so the lookups would work equally well on the
    // wrong item. Only the keys and the quantities, 5 against 12, tell the two apart.
    ItemGravado(299, 300, "tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, descricao = 'Fraldinha', "
                          "codigo_unidade_medida = 'UN', quantidade = 5, peso = 100, valor_unitario = 10, "
                          "valor_total = 50, codigo_situacao_tributaria = '040', situacao_tributaria_ipi = '53', "
                          "situacao_tributaria_pis = '07', situacao_tributaria_cofins = '07'");
    MessageScript mensagens;
    mensagens.responder = ReprocessaTributacao;
    Item(300, 301, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
        ExportacaoItemNota &a = Aba(f);
        // Leaves the item with an unsaved change, so the save before the dialog has something to
        // write.
        f.MainTable->FieldByName("QUANTIDADE").SetAsFloat(12);
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_Nota_Avulsa_Detalhe_item_exportacao &>(d);
            Query &q = *e.MainTable;
            q.FieldByName("NUMERO_RE").SetAsString("RE-2026-2");
            q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(41);
            // The key is entered by hand this time, so the exit handler alone has to find the note
            // and fill its columns.
            e.DBEdit_SEQUENCIAL_NOTA_ENTRADAExit();
            q.FieldByName("QUANTIDADE_EXPORTADA").SetAsFloat(4);
            e.B_Grava->Click();
        });
        a.b_inclui_exportacao->Click();
        // Proves the dialog did open; otherwise the steps in the callback would be skipped and the
        // test would not notice.
        EXPECT_EQ(modal.pendingHooks(), 0);
        // The form must still be on 301, with its new quantity and in edit, after the save and the
        // dialog.
        EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").AsInteger(), 301);
        EXPECT_EQ(f.MainTable->FieldByName("QUANTIDADE").AsFloat(), 12);
        EXPECT_EQ(f.MainTable->State(), DataSetState::Edit);
        // Lists both items in key order: the 12 went to 301, and 299 kept its 5.
        EXPECT_EQ(scalar("SELECT string_agg(sequencial_item_nota_servico || ':' || quantidade, ' ' "
                         "ORDER BY sequencial_item_nota_servico) FROM orvik_mat.item_nota_servico "
                         "WHERE sequencial_nota_saida = 300"),
                  "299:5.0000 301:12.0000");
        // Searches by the R.E. and not by the item, so a link saved for 299 would be found too and
        // show up as a wrong key.
        EXPECT_EQ(scalar("SELECT sequencial_item_nota_servico || '/' || numero_re FROM orvik_mat.item_nota_exportacao "
                         "WHERE numero_re = 'RE-2026-2'"),
                  "301/RE-2026-2");
    });
}
