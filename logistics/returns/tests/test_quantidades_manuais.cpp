// The manual shipped quantities of a returned order's items: the order the
// order rules saved is proposed, each edit is saved at once with the quantity
// to invoice following the shipped quantity, and no item is added.
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/NumEdit.h"
#include "logistics/returns/U_DevolucaoExportacaoProdutosManual.h"

#include <QLabel>
#include "framework/db/Errors.h"

using namespace orvik;
using namespace orvik::testing;

namespace {

// Opens the manual quantities form over two orders. Each test creates the form itself through
// abre(), because what the form proposes depends on what was saved before it opens.
class QuantidadesManuaisTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        // Order 500 gets product 401 before 400, so a list of 400, 401 shows that the form sorts
        // by product and not by entry. Item 3 belongs to order 501 and must not appear in that
        // list.
        exec(R"SQL(
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (80, 'Açougue São João'), (81, 'Mercado Dois');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (400, '400', 'Picanha'), (401, '401', 'Costela');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (500, 1, 80), (501, 1, 81);
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade_expedido,
  quantidade_peso, quantidade_faturar) VALUES (1, 500, 401, 5, 50, 5), (2, 500, 400, 2, 12.5, 2), (3, 501, 400, 1, 6, 1);
)SQL");
    }
    void TearDown() override
    {
        // Null when the test ended before abre().
        if (f)
            f->Free();
        FormsTest::TearDown();
    }
    void abre()
    {
        f = CreateForm<TF_DevolucaoExportacaoProdutosManual>();
        ativa(f);
    }
    QStringList produtos()
    {
        QStringList r;
        Query &q = *f->Q_Item_Pedido;
        // With no order chosen the query is not open, and that counts as an empty list.
        if (!q.Active())
            return r;
        // The walk leaves the query past its last row, so a test has to Locate an item before
        // editing it.
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO_PRODUTO").AsString();
        return r;
    }
    TF_DevolucaoExportacaoProdutosManual *f = nullptr;
};

TEST_F(QuantidadesManuaisTest, WithoutSavedOrderShowsNothing)
{
    abre();
    EXPECT_EQ(f->windowTitle(), "Exportação dos Produtos Expedidos - Manual");
    EXPECT_EQ(f->EditPedido->Value(), 0);
    EXPECT_EQ(f->Label4->text(), "-");
    EXPECT_TRUE(produtos().isEmpty());
}

TEST_F(QuantidadesManuaisTest, EditsAreSavedAtOnce)
{
    // Must come before abre(), since the proposed order is read when the form opens.
    InsereClausulaIn(0, 500);
    abre();
    EXPECT_EQ(f->EditPedido->Value(), 500);
    EXPECT_EQ(f->Label4->text(), "Açougue São João");
    EXPECT_EQ(produtos(), (QStringList{"400", "401"}));
    SavePicture(f, "quantidades_manuais");

    Query &q = *f->Q_Item_Pedido;
    ASSERT_TRUE(q.Locate("CODIGO_PRODUTO", "401"));
    q.Edit();
    q.FieldByName("QUANTIDADE_EXPEDIDO").SetAsFloat(4);
    q.FieldByName("QUANTIDADE_PESO").SetAsFloat(41.5);
    // Post alone reaches the database, with no ApplyUpdates here. The quantity to invoice was not
    // typed, yet goes from 5 to 4 with the shipped quantity, while the weight of 41.5 does not
    // affect it.
    q.Post();
    EXPECT_EQ(scalar("SELECT concat_ws('|', quantidade_expedido, quantidade_peso, quantidade_faturar) "
                     "FROM orvik_ven.item_pedido WHERE sequencial_item_pedido = 1"),
              "4.000|41.500|4.000");
    EXPECT_FALSE(q.UpdatesPending());

    // No item is added.
    EXPECT_THROW(q.Append(), AbortException);
    // Counts the items of both orders.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.item_pedido"), "3");

    // An unknown order leaves the list and the client in place.
    f->EditPedido->SetValue(999);
    // The order is looked up on leaving the field, so the handler is called directly in place of a
    // change of focus.
    f->EditPedidoExit(f->EditPedido);
    EXPECT_EQ(f->Label4->text(), "Açougue São João");
    EXPECT_EQ(produtos(), (QStringList{"400", "401"}));

    // A change still in edit is saved when the form closes.
    ASSERT_TRUE(q.Locate("CODIGO_PRODUTO", "400"));
    q.Edit();
    q.FieldByName("QUANTIDADE_EXPEDIDO").SetAsFloat(3);
    // No Post comes before this: closing has to post the open edit, which takes the quantity to
    // invoice from 2 to 3.
    f->Close();
    EXPECT_EQ(scalar("SELECT quantidade_faturar FROM orvik_ven.item_pedido WHERE sequencial_item_pedido = 2"), "3.000");
}

} // namespace
