// The order editor's receivings tab: the order's receivings with their
// cattle by species, and the link to a receiving order made and undone by the
// server at once, frozen once a lot of the order is released for billing.
#include "OrdemCompraDetalheFixture.h"

#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/GridView.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

// Adds receivings, cattle and receiving orders to the editor fixture, so both tests start from the
// same links.
class RecebimentoTest : public DetalheTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the statements below refer to orders 1 and 3 and to
        // the rancher and property they use.
        DetalheTest::SetUp();
        // Receiving orders 50 (the registered owner), 51 (a typed provenance)
        // and 52, already linked to order 3.
        ordem(50, 0, "PE", "tipo_registro = 'R', tipo_procedencia = 'C'");
        // Receiving orders live in the same table as purchase orders, told apart by the record
        // type 'R'. Type 'C' shows the registered owner's name as provenance and 'D' the typed
        // text.
        ordem(51, 0, "PE", "tipo_registro = 'R', tipo_procedencia = 'D', procedencia = 'Leilão Central'");
        ordem(52, 0, "PE", "tipo_registro = 'R', tipo_procedencia = 'D', procedencia = 'Outra'");
        // Order 3 takes receiving order 52, which the lookup must then leave out. Receiving 7 has
        // two rows of species 71, 3 and 2 heads, so that grouping by species can be seen;
        // receiving 8 has no owner, property or carrier.
        exec(R"SQL(
UPDATE orvik_pec.ordem_compra_gado SET id_ordem_recebimento = 52 WHERE id_ordem_compra_gado = 3;
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (71, 'Boi'), (72, 'Vaca');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social) VALUES (5, 'Transportes Cinco');
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
  id_entidade_proprietario, data_emissao, sequencial_transportadora, placa_caminhao, conferente)
  VALUES (7, 1, 100, 10, DATE '2026-03-02', 5, 'ABC1D23', 'José'), (8, 1, NULL, NULL, DATE '2026-03-03', NULL, NULL, NULL);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (1, 7, 71, 3), (2, 7, 71, 2), (3, 7, 72, 5), (4, 8, 72, 4);
)SQL");
    }

    // Joins the first colunas fields of each row with spaces. It moves the cursor through the
    // whole query and leaves it on the first row, not where it was, so a caller that needs a
    // certain row has to locate it afterwards.
    static QStringList linhas(Query &q, int colunas)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < colunas; ++i)
                l << q.Fields(i).AsString();
            out << l.join(' ');
        }
        q.First();
        return out;
    }
};

TEST_F(RecebimentoTest, ReceivingsAndTheirCattle)
{
    abre("O");
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // Without the setting there is no link panel.
        EXPECT_TRUE(e.pnlOrdemRecebimento->isHidden());
        e.PageControl2->setCurrentWidget(e.TabSheet9);
        Query &r = *e.Q_Recebimento;
        ASSERT_EQ(r.RecordCount(), 2);
        // The provenance is put together from the owner's name and the property's description, and
        // the carrier's name comes through its number.
        EXPECT_EQ(r.FieldByName("PROCEDENCIA").AsString(), "Pecuarista Pessoa Física de Nome Longo-Fazenda Cem");
        EXPECT_EQ(r.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "Transportes Cinco");
        EXPECT_EQ(r.FieldByName("QUANTIDADE").AsInteger(), 10);
        // The 3 and 2 heads of species 71 are added into one row of 5; with the 5 of species 72
        // they make the 10 heads of the receiving above.
        EXPECT_EQ(linhas(*e.Q_GadoRecebido, 4), QStringList({"7 Boi 71 5", "7 Vaca 72 5"}));
        // Moving to the next receiving must reload the cattle query without any explicit call.
        r.Next();
        EXPECT_EQ(linhas(*e.Q_GadoRecebido, 4), QStringList({"8 Vaca 72 4"}));
        EXPECT_TRUE(e.Adiciona3->isEnabled() && e.Modifica3->isEnabled() && e.Exclui3->isEnabled());
        foto(e, "ordem_compra_recebimento");
    });
    // An order without receivings offers no received-cattle menu.
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        e.PageControl2->setCurrentWidget(e.TabSheet9);
        EXPECT_TRUE(e.Q_Recebimento->IsEmpty());
        EXPECT_FALSE(e.Adiciona3->isEnabled() || e.Modifica3->isEnabled() || e.Exclui3->isEnabled());
    });
}

TEST_F(RecebimentoTest, LinkToAReceivingOrder)
{
    // The setting is written before the editor opens, since it decides whether the link panel is
    // shown.
    exec("INSERT INTO orvik.config_orvik (utiliza_ordem_recebimento) VALUES (1)");
    Pesquisa pesquisa;
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        Query &t = *lista->MainTable;
        EXPECT_FALSE(e.pnlOrdemRecebimento->isHidden());
        EXPECT_TRUE(e.b_vincularOrdemRecebimento->isEnabled());
        EXPECT_EQ(e.b_vincularOrdemRecebimento->text(), "Vincular Recebimento");

        e.b_vincularOrdemRecebimento->Click();
        // With no receiving order chosen the click only warns; the later count of texts by last()
        // relies on this message being replaced by a new one.
        EXPECT_EQ(script.texts().last(), "Informe a Ordem de Recebimento!");

        // The lookup offers the receiving orders no order links yet.
        QStringList oferecidas;
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                Query &q = *static_cast<TF_PesquisaGlobal5 &>(d).Query;
                oferecidas = linhas(q, 2);
                // Reading the rows left the cursor on the first one; the row current when the
                // dialog closes with mrOk is the one taken.
                ASSERT_TRUE(q.Locate("Código", 51));
                d.done(mrOk);
            });
            e.bPesquisaOrdemRecebimento->Click();
        }
        EXPECT_EQ(oferecidas, QStringList({"50 Pecuarista Pessoa Física de Nome Longo", "51 Leilão Central"}));
        // So far the choice sits only in the header's fields; the database gets it with the click
        // on the link button.
        EXPECT_EQ(t.FieldByName("ID_ORDEM_RECEBIMENTO").AsInteger(), 51);
        EXPECT_EQ(t.FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").AsString(), "Leilão Central");

        // A producer note entered meanwhile: its species reach the lot prices' list with the link.
        exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota) "
             "VALUES (1, 1, '123');"
             "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, "
             "id_especie_gado) VALUES (1, 1, 72)");
        // The note is already in the table, but the list was loaded before it and is still empty;
        // linking is what reloads it.
        EXPECT_TRUE(e.Q_EspecieGado->IsEmpty());
        e.b_vincularOrdemRecebimento->Click();
        EXPECT_EQ(scalar("SELECT id_ordem_recebimento FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                  "51");
        // One button does both jobs, and its caption tells which one the next click will do.
        EXPECT_EQ(e.b_vincularOrdemRecebimento->text(), "Desfazer Vínculo");
        EXPECT_EQ(e.Q_Recebimento->RecordCount(), 2);
        EXPECT_EQ(e.Q_EspecieGado->FieldByName("DESCRICAO").AsString(), "Vaca");

        // Unlinking clears the receiving order and its provenance.
        e.b_vincularOrdemRecebimento->Click();
        // A cleared link is null in the table; COALESCE turns it into 0 so it can be compared as
        // text.
        EXPECT_EQ(scalar("SELECT COALESCE(id_ordem_recebimento, 0) FROM orvik_pec.ordem_compra_gado "
                         "WHERE id_ordem_compra_gado = 1"),
                  "0");
        EXPECT_TRUE(t.FieldByName("ID_ORDEM_RECEBIMENTO").IsNull());
        EXPECT_TRUE(t.FieldByName("PROCEDENCIA_ORDEM_RECEBIMENTO").IsNull());
        EXPECT_EQ(e.b_vincularOrdemRecebimento->text(), "Vincular Recebimento");

        // A lot released while the editor is open: the click warns, freezes the controls, links nothing.
        exec("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, "
             "data_liberacao_fat) VALUES (1, 1, 1, LOCALTIMESTAMP(0))");
        // The field is set directly, without the lookup, so the next click has a valid receiving
        // order and can be refused only because of the released lot.
        t.FieldByName("ID_ORDEM_RECEBIMENTO").SetAsInteger(50);
        e.b_vincularOrdemRecebimento->Click();
        EXPECT_EQ(script.texts().last(), "Operação não permitida! Ordem de Compra Liberada para Faturamento!");
        // Both the button and the edit are locked after the warning, so the link cannot be tried
        // again in this editor.
        EXPECT_FALSE(e.b_vincularOrdemRecebimento->isEnabled());
        EXPECT_FALSE(e.DBEditOrdemRecebimento->isEnabled());
        EXPECT_EQ(scalar("SELECT COALESCE(id_ordem_recebimento, 0) FROM orvik_pec.ordem_compra_gado "
                         "WHERE id_ordem_compra_gado = 1"),
                  "0");
    });
}

} // namespace
