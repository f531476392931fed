// The transfer of shipped boxes between orders: moves here and across the
// database link MASTER (one unit of work on both databases, the replication
// bracket off afterwards), the target item search, the label control, the
// refusals, and the two entries of the e-document cancellation.
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/DbLinkTest.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/GridView.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "logistics/returns/TransferenciaCaixasJanela.h"
#include "logistics/returns/U_ExportacaoProdutosExpedidos.h"

#include <QItemSelectionModel>
#include <QLabel>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Drives the real window through its exit and click handlers and then reads the result back from
// the tables, so a test proves what was written and not only what the grids show. SetUp seeds the
// local orders, master() adds the linked database when a test needs it, abre() looks up both
// orders, and seleciona() marks rows for the next click. Answers to dialogs are queued before the
// call that opens them. The tests share the form through f, which TearDown frees if it is still
// set. The last test runs the window's queries beside slower reference queries and expects equal
// rows.
class TransferenciaCaixasTest : public WithLinks<FormsTest> {
protected:
    void SetUp() override
    {
        WithLinks<FormsTest>::SetUp();
        // A fatal assertion leaves only the function it fails in, so the base SetUp can fail and
        // still return here. Without this check the inserts below would run against a fixture that
        // was not set up.
        if (HasFatalFailure())
            return;
        database();
        // Orders here: 500 (two boxes of Picanha, one of Costela) -> 501 (both
        // products); 502 invoiced; 503 sells a kit shipped as its composition;
        // 504 sells only Picanha. Boxes CX1 and CX3 carry reception-consistency rows.
        exec(R"SQL(
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (80, 'Açougue São João'), (81, 'Mercado Dois');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada)
  VALUES (1, 'Venda', 1);
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao) VALUES
  (400, 400, 'Picanha', 0), (401, 401, 'Costela', 0), (402, 402, 'Kit Churrasco', 1);
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_categoria_pedido)
  VALUES (500, 1, 80, 'A', 1), (501, 1, 81, 'A', 1), (502, 1, 80, 'F', 1), (503, 1, 80, 'A', 1), (504, 1, 81, 'A', 1);
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
  (1, 500, 400), (2, 500, 401), (3, 501, 400), (4, 501, 401), (5, 502, 400), (6, 503, 402), (7, 504, 400);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  numero_caixa, peso, quantidade, data_producao, codigo_almoxarifado) VALUES
  (11, 1, 400, 'CX1', 10.5, 1, TIMESTAMP '2024-05-02 08:00', 3), (12, 1, 400, 'CX2', 11, 1, TIMESTAMP '2024-05-02 08:05', 3),
  (13, 2, 401, 'CX3', 20.25, 1, TIMESTAMP '2024-05-02 09:00', 3), (14, 5, 400, 'CX4', 9, 1, NULL, 3),
  (15, 6, 400, 'CX5', 8, 1, NULL, 3);
INSERT INTO orvik_ven.consistencia_item_recepcao VALUES (1, 500, 'CX1', NULL, 2), (2, 500, 'CX3', NULL, 2);
)SQL");
    }
    // The form goes before the base class tears down the fixture it was created in. A test that
    // frees the form itself must set f to null or assign a new form, otherwise it would be freed
    // twice here.
    void TearDown() override
    {
        if (f)
            f->Free();
        // Clears the unit's global as well, so the next test does not start with a pointer to a
        // freed form.
        F_ExportacaoProdutosExpedidos = nullptr;
        WithLinks<FormsTest>::TearDown();
    }

    // The MASTER database with order 700 of both products and no box.
    void master()
    {
        // The link has to exist before execLink can use it, and a test calls master() before
        // abre(), because leaving the destination field already looks up order 700. Product keys
        // match the local ones, while the item keys 71 and 72 differ from every local item, so a
        // result such as CX1@71 shows that the box was attached to an item of the remote order.
        linkDatabase("MASTER");
        execLink("MASTER", R"SQL(
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (90, 'Filial Norte');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (400, 400, 'Picanha'), (401, 401, 'Costela');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (700, 1, 90, 'A');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (71, 700, 400), (72, 700, 401);
)SQL");
    }

    void cria()
    {
        // Overwrites f without freeing it, so a test that opens a second window must free the
        // first one beforehand.
        f = CreateForm<TF_ExportacaoProdutosExpedidos>();
        F_ExportacaoProdutosExpedidos = f;
    }
    // The window with both orders looked up and every item listed.
    void abre(double origem, double destino)
    {
        // The origin comes first because leaving the destination compares the two orders and
        // aborts when they are equal. Each SetValue is followed by a direct call of the exit
        // handler, which does the lookup. Item 0 stands for all items: abre(500, 501) lists the
        // three boxes of order 500.
        cria();
        ativa(f);
        f->nedtPedOrigem->SetValue(origem);
        f->nedtPedOrigemExit(f->nedtPedOrigem);
        f->Edt_ItemOrigem->SetValue(0);
        f->Edt_ItemOrigemExit(f->Edt_ItemOrigem);
        f->nedtPedDestino->SetValue(destino);
        f->nedtPedDestinoExit(f->nedtPedDestino);
        f->Edt_ItemDestino->SetValue(0);
        f->Edt_ItemDestinoExit(f->Edt_ItemDestino);
    }
    // Selects the origin grid's rows of these boxes.
    void seleciona(TcxGridTableView *view, const QStringList &caixas)
    {
        // Works on either grid, since the dataset and the site both come from the view passed in.
        // Locate moves the dataset's cursor, which is left on the last box selected.
        Query &q = *view->DataSet();
        auto *site = view->Site();
        // Drops the earlier selection, because the rows below are added to whatever is already
        // selected.
        site->clearSelection();
        for (const QString &c : caixas) {
            // On a box that is not listed this returns from the helper only. The test is marked as
            // failed but goes on with the rows selected so far.
            ASSERT_TRUE(q.Locate("NUMERO_CAIXA", c)) << c.toStdString();
            // RecNo counts from 1 and the model's rows from 0: CX3, the third record of order 500,
            // is row 2. This relies on the grid showing the rows in dataset order.
            site->selectionModel()->select(site->model()->index(q.RecNo() - 1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    QString caixasDoPedido(int pedido)
    {
        // A box belongs to an order only through its item, hence the join. string_agg gives NULL
        // when no row matches, and COALESCE turns that into an empty text, so an order without
        // boxes compares equal to "". The inner ORDER BY keeps the text stable, for example "CX1
        // CX2 CX3".
        return scalar(QString("SELECT COALESCE(string_agg(l.numero_caixa, ' ' ORDER BY l.numero_caixa), '') "
                              "FROM orvik_ven.item_pedido_lote l JOIN orvik_ven.item_pedido i "
                              "ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE i.sequencial_pedido = %1")
                          .arg(pedido));
    }
    QString controles()
    {
        // Reads the whole control table and not one order, so an empty result means there is no
        // control row at all. A row reads box:origin>destination, as in "CX1:500>501".
        return scalar("SELECT COALESCE(string_agg(numero_caixa || ':' || sequencial_pedido_origem || '>' || "
                      "sequencial_pedido_destino, ' ' ORDER BY numero_caixa), '') FROM orvik_ven.controle_etiqueta");
    }
    TF_ExportacaoProdutosExpedidos *f = nullptr;
};

// Moves three boxes one way and two back, checking the items, totals and control rows in between.
// Item 3 ends with CX1 and CX2, so two boxes and 10.5 + 11 = 21.500 of weight; item 4 gets CX3
// with 20.250, and item 1 falls to zero and is no longer marked as shipped.
TEST_F(TransferenciaCaixasTest, SelectedBoxesMoveToTheTargetItemsAndBackLeavingNoLabelControl)
{
    MessageScript messages;
    abre(500, 501);
    EXPECT_EQ(f->windowTitle(), "Exportação de Produtos Expedidos");
    EXPECT_EQ(f->lblPedidoOrigem->text(), "Açougue São João");
    EXPECT_EQ(f->lblPedidoDestino->text(), "Mercado Dois");
    EXPECT_EQ(f->linkPedidoOrigem(), "LOCAL");
    EXPECT_EQ(f->Q_Origem->RecordCount(), 3);
    // The product code is padded to eight digits before the description, so 400 reads "00000400".
    // The value also shows that the cursor stands on a Picanha box after the lookup.
    EXPECT_EQ(f->Q_Origem->FieldByName("PRODUTO").AsString(), "00000400 - Picanha");
    EXPECT_TRUE(f->btnOrigemDestino->isEnabled());
    EXPECT_FALSE(f->btnDestinoOrigem->isEnabled());   // nothing on the destination yet
    SavePicture(f, "transferencia_caixas");

    seleciona(f->cxGridOrigemDBTableView1, {"CX1", "CX2", "CX3"});
    // The click asks for confirmation inside the handler, so the answer must be waiting before the
    // button is pressed.
    messages.answer(mrYes);
    f->btnOrigemDestinoClick(f->btnOrigemDestino);
    EXPECT_EQ(messages.shown().front().caption, ".:: Confirmação ::.");
    EXPECT_EQ(caixasDoPedido(500), "");
    EXPECT_EQ(caixasDoPedido(501), "CX1 CX2 CX3");
    // Each box went to the item of its product; every moved box has its control row.
    EXPECT_EQ(scalar("SELECT string_agg(numero_caixa || '@' || sequencial_item_pedido, ' ' ORDER BY numero_caixa) "
                     "FROM orvik_ven.item_pedido_lote WHERE numero_caixa LIKE 'CX_' AND sequencial_item_pedido IN (3, 4)"),
              "CX1@3 CX2@3 CX3@4");
    EXPECT_EQ(controles(), "CX1:500>501 CX2:500>501 CX3:500>501");
    // Quantities follow the boxes on both sides; the target items are shipped.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_expedido::int || '/' || quantidade_peso "
                     "|| '/' || expedido, ' ' ORDER BY sequencial_item_pedido) FROM orvik_ven.item_pedido "
                     "WHERE sequencial_item_pedido IN (1, 3, 4)"),
              "1=0/0.000/0 3=2/21.500/1 4=1/20.250/1");
    // The moved boxes left their reception-consistency rows behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.consistencia_item_recepcao"), "0");
    EXPECT_EQ(f->Q_Destino->RecordCount(), 3);   // both lists read again
    EXPECT_TRUE(f->Q_Origem->IsEmpty());
    EXPECT_FALSE(f->btnOrigemDestino->isEnabled());

    seleciona(f->cxGridDestinoDBTableView1, {"CX1", "CX3"});
    messages.answer(mrYes);
    f->btnDestinoOrigemClick(f->btnDestinoOrigem);
    EXPECT_EQ(caixasDoPedido(500), "CX1 CX3");
    // CX1 and CX3 are back in order 500 and their rows are gone, while CX2 is still in order 501
    // and keeps its row.
    EXPECT_EQ(controles(), "CX2:500>501");   // back where they came from: no row
}

// Order 504 has a single item, for product 400. CX1 and CX2 fit it and move, whereas CX3 holds
// product 401 and finds no item, so a partial move is the expected outcome and not a refusal of
// the whole click.
TEST_F(TransferenciaCaixasTest, AProductTheTargetLacksIsReportedAndItsBoxStaysWithItsRows)
{
    MessageScript messages;
    abre(500, 504);
    messages.answer(mrYes);
    // This button takes every listed box, so no row is selected first.
    f->btnOrigemDestinoTodosClick(f->btnOrigemDestinoTodos);
    EXPECT_EQ(messages.last()->text, "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser "
                                     "transferidos.\r00000401 - Costela");
    EXPECT_EQ(caixasDoPedido(504), "CX1 CX2");
    EXPECT_EQ(caixasDoPedido(500), "CX3");
    // The row of CX1 was deleted together with its move; that of CX3 must survive because the box
    // did not leave the order.
    EXPECT_EQ(scalar("SELECT string_agg(numero_caixa, ' ') FROM orvik_ven.consistencia_item_recepcao"), "CX3");
    EXPECT_EQ(controles(), "");   // a click with a report writes no control row
}

TEST_F(TransferenciaCaixasTest, RefusalsStopBeforeAnythingIsWritten)
{
    MessageScript messages;
    // Leaving the destination with both orders 0.
    cria();
    ativa(f);
    // Both fields still hold 0 here, which counts as the same order. The handler shows its message
    // and then aborts, so both the exception and the text are checked.
    EXPECT_THROW(f->nedtPedDestinoExit(f->nedtPedDestino), AbortException);
    EXPECT_EQ(messages.last()->text, "Pedido de Origem e Destino iguais, verifique!");

    // An origin whose first product ships as its composition, with every item.
    f->nedtPedOrigem->SetValue(503);
    f->nedtPedOrigemExit(f->nedtPedOrigem);
    f->Edt_ItemOrigem->SetValue(0);
    // Item 0 asks for the whole order, and the item of order 503 is product 402, which is flagged
    // to ship as its composition. Boxes of such an item hold other products than the item itself,
    // so the window insists on one item at a time.
    EXPECT_THROW(f->Edt_ItemOrigemExit(f->Edt_ItemOrigem), AbortException);
    EXPECT_EQ(messages.last()->text,
              "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!");
    // The refusal comes before the list is opened, so no boxes are left on show for a move.
    EXPECT_FALSE(f->Q_Origem->Active());
    // Item by item it lists its boxes.
    f->Edt_ItemOrigem->SetValue(402);
    f->Edt_ItemOrigemExit(f->Edt_ItemOrigem);
    EXPECT_EQ(f->lb_ItemOrigem->text(), "Kit Churrasco");
    // The box is CX5, which holds product 400 under the item for 402. It is found because the
    // filter goes by the product of the order item and not by the product in the box.
    EXPECT_EQ(f->Q_Origem->RecordCount(), 1);

    // An invoiced origin is not found from the window itself...
    f->Free();
    // Keeps TearDown from freeing the old form again if creating the next one fails.
    f = nullptr;
    cria();
    ativa(f);
    f->nedtPedOrigem->SetValue(502);
    EXPECT_THROW(f->nedtPedOrigemExit(f->nedtPedOrigem), AbortException);   // invoiced: not found from the window
    EXPECT_EQ(messages.last()->text, "Pedido Inexistente ou já Faturado!");
    f->Free();
    f = nullptr;
    cria();
    // Set before the lookup, because it changes which orders the exit handler accepts: the same
    // order 502 aborted above without it.
    f->executandoCancelamentoNFe = true;   // ... the e-document cancellation finds it
    ativa(f);
    f->nedtPedOrigem->SetValue(502);
    f->nedtPedOrigemExit(f->nedtPedOrigem);
    EXPECT_EQ(f->lblPedidoOrigem->text(), "Açougue São João");
}

TEST_F(TransferenciaCaixasTest, AnInvoicedOriginIsRefusedByTheWindowOnly)
{
    MessageScript messages;
    abre(500, 501);
    // The order is invoiced after the window has looked it up, so the exit handler's check has
    // already passed. The click must therefore read the status again by itself.
    exec("UPDATE orvik_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 500");
    seleciona(f->cxGridOrigemDBTableView1, {"CX1"});
    messages.answer(mrYes);
    EXPECT_THROW(f->btnOrigemDestinoClick(f->btnOrigemDestino), AbortException);
    EXPECT_EQ(messages.last()->text, "Não é permitido exportar caixas de Pedidos já Faturados!");
    // All three boxes are still in place, so the refusal came before the selected box was touched.
    EXPECT_EQ(caixasDoPedido(500), "CX1 CX2 CX3");
    // From the returns wizard the same move goes through.
    f->executandoDevolucao = true;
    seleciona(f->cxGridOrigemDBTableView1, {"CX1"});
    messages.answer(mrYes);
    f->btnOrigemDestinoClick(f->btnOrigemDestino);
    EXPECT_EQ(caixasDoPedido(501), "CX1");
}

TEST_F(TransferenciaCaixasTest, ALocalToRemoteMoveCopiesTheBoxThereAndDeletesItHere)
{
    master();
    MessageScript messages;
    abre(500, 700);
    // Order 700 exists only in the MASTER database, so finding it marks the destination side as
    // remote; everything that follows depends on this value.
    EXPECT_EQ(f->linkPedidoDestino(), "REMOTO");
    EXPECT_EQ(f->lblPedidoDestino->text(), "Filial Norte");
    messages.answer(mrYes);
    f->btnOrigemDestinoTodosClick(f->btnOrigemDestinoTodos);
    EXPECT_EQ(caixasDoPedido(500), "");
    // Each entry reads box@item#key:released:weight:warehouse:has creator. The keys 1 to 3 are new
    // ones from the remote database, where the local rows had 11 to 13, while weight and warehouse
    // 3 are carried over. CX1 thus becomes CX1@71#1:1:10.500:3:true.
    EXPECT_EQ(scalarLink("MASTER", "SELECT string_agg(numero_caixa || '@' || sequencial_item_pedido || '#' || "
                                   "sequencial_item_pedido_lote || ':' || liberado || ':' || peso || ':' || "
                                   "codigo_almoxarifado || ':' || (usuario_criacao IS NOT NULL), ' ' ORDER BY numero_caixa) "
                                   "FROM orvik_ven.item_pedido_lote"),
              "CX1@71#1:1:10.500:3:true CX2@71#2:1:11.000:3:true CX3@72#3:1:20.250:3:true");
    EXPECT_EQ(scalarLink("MASTER", "SELECT string_agg(sequencial_item_pedido || '=' || quantidade_expedido::int || '/' || "
                                   "expedido, ' ' ORDER BY 1) FROM orvik_ven.item_pedido"),
              "71=2/1 72=1/1");
    // The control rows are read from the local database, although the boxes now live on the other
    // side.
    EXPECT_EQ(controles(), "CX1:500>700 CX2:500>700 CX3:500>700");
    // The bracket is off on both connections.
    Query local, remoto;
    local.SQL.Add("SELECT CAST(pkg_rpl.replication_mode() AS int) AS modo");
    local.Open();
    EXPECT_EQ(local.Fields(0).AsInteger(), 0);
    // The name chooses the connection: the query above sets none and runs locally, this one runs
    // on the link. Both have to be asked, since each side has its own replication mode.
    remoto.DatabaseName = "@MASTER";
    remoto.SQL.Add("SELECT CAST(pkg_rpl.replication_mode() AS int) AS modo");
    remoto.Open();
    EXPECT_EQ(remoto.Fields(0).AsInteger(), 0);
    EXPECT_EQ(f->Q_Destino->RecordCount(), 3);
    EXPECT_EQ(f->Q_Destino->FieldByName("TIPO").AsString(), "REMOTO");

    // And back: remote to local, with a new local key.
    seleciona(f->cxGridDestinoDBTableView1, {"CX2"});
    messages.answer(mrYes);
    f->btnDestinoOrigemClick(f->btnDestinoOrigem);
    EXPECT_EQ(caixasDoPedido(500), "CX2");
    EXPECT_EQ(scalarLink("MASTER", "SELECT string_agg(numero_caixa, ' ' ORDER BY 1) FROM orvik_ven.item_pedido_lote"),
              "CX1 CX3");
}

// Makes the remote insert fail for one box out of three and expects the local deletes, the remote
// inserts and the control rows to be undone together.
TEST_F(TransferenciaCaixasTest, AFaultOnTheRemoteSideLeavesBothDatabasesAsTheyWere)
{
    master();
    // The MASTER refuses the third box.
    execLink("MASTER", R"SQL(
CREATE FUNCTION recusa_cx3() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN IF NEW.numero_caixa = 'CX3' THEN RAISE EXCEPTION 'caixa recusada no MASTER'; END IF; RETURN NEW; END $$;
CREATE TRIGGER recusa_cx3 BEFORE INSERT ON orvik_ven.item_pedido_lote FOR EACH ROW EXECUTE FUNCTION recusa_cx3();
)SQL");
    MessageScript messages;
    abre(500, 700);
    messages.answer(mrYes);
    // A try block is used instead of EXPECT_THROW so that the text can be checked too: the error
    // has to be the trigger's own, not some other failure on the way.
    try {
        f->btnOrigemDestinoTodosClick(f->btnOrigemDestinoTodos);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().contains("caixa recusada no MASTER")) << e.Message().toStdString();
    }
    EXPECT_EQ(caixasDoPedido(500), "CX1 CX2 CX3");
    // Zero means that copies inserted before CX3 was refused were rolled back as well.
    EXPECT_EQ(scalarLink("MASTER", "SELECT count(*) FROM orvik_ven.item_pedido_lote"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.consistencia_item_recepcao"), "2");
    EXPECT_EQ(controles(), "");
    // The origin list still shows three boxes, in line with the tables.
    EXPECT_EQ(f->Q_Origem->RecordCount(), 3);
}

// Goes through the two entry methods that other code calls, with the undo taking the same argument
// order as the move: (500, 501) first sends the boxes to 501 and later brings them back to 500.
TEST_F(TransferenciaCaixasTest, TheCancellationsEntriesMoveEveryBoxOfAPlainOrderAndUndoIt)
{
    MessageScript messages;
    ModalScript modal;
    // Setar: a plain origin moves at once; the window then only shows the result.
    cria();
    bool somenteLeitura = false;
    // The window opens modally inside the call below, so its state has to be captured from within
    // this callback. Close() ends the modal loop; otherwise the call would not return.
    modal.then([&](QDialog &) {
        somenteLeitura = !f->btnDestinoOrigemTodos->isEnabled() && !f->nedtPedOrigem->isEnabled();
        f->Close();
    });
    f->SetarPedidoOrigemDestino(500, 501);
    EXPECT_TRUE(somenteLeitura);
    EXPECT_EQ(caixasDoPedido(501), "CX1 CX2 CX3");
    EXPECT_TRUE(f->vFinalizadaTransferencia);
    // No answer was queued either, so a confirmation on this path would show up here.
    EXPECT_TRUE(messages.shown().empty());   // no question from the cancellation
    f->Free();

    // Undo: every box of the destination goes back, without a question.
    cria();
    EXPECT_TRUE(f->DesfazerTransferenciaPedidoOrigemDestino(500, 501));
    EXPECT_EQ(caixasDoPedido(500), "CX1 CX2 CX3");
    EXPECT_EQ(controles(), "");
    // With both orders 0 there is nothing to undo, and that counts as success.
    EXPECT_TRUE(f->DesfazerTransferenciaPedidoOrigemDestino(0, 0));
    f->Free();
    f = nullptr;

    // A destination needing item-by-item moves that still holds boxes: refused, nothing moved.
    exec("UPDATE orvik_ven.item_pedido_lote SET sequencial_item_pedido = 6 WHERE numero_caixa = 'CX1'");
    cria();
    // Order 503 is the one whose item ships as a composition. The update above put CX1 on its item
    // 6 beside CX5, so the order holds two boxes when the undo is asked for.
    EXPECT_FALSE(f->DesfazerTransferenciaPedidoOrigemDestino(503, 500));
    EXPECT_TRUE(messages.last()->text.startsWith("Não é possível prosseguir com o Cancelamento porque restaram itens"));
    EXPECT_EQ(caixasDoPedido(503), "CX1 CX5");
}

TEST_F(TransferenciaCaixasTest, TheCancellationReachesTheWindowThroughItsInterface)
{
    MessageScript messages;
    ModalScript modal;
    modal.then([](QDialog &d) { static_cast<TF_ExportacaoProdutosExpedidos &>(d).Close(); });
    // Registers the maker that CriaTransferenciaCaixasPedido relies on, so it has to run before
    // the call below.
    orvik::logistics::InstalaTransferenciaCaixasDevolucao();
    {
        // Declared before t and therefore destroyed after it, so the parent widget outlives the
        // object that holds the window.
        QWidget dono;
        auto t = orvik::logistics::CriaTransferenciaCaixasPedido(&dono);
        // The interface returned does not expose the window. The cast reaches it, and the
        // assertion stops the test before a null pointer is used.
        auto *janela = dynamic_cast<orvik::logistics::TransferenciaCaixasJanela *>(t.get());
        ASSERT_NE(janela, nullptr);
        EXPECT_EQ(janela->Janela()->parentWidget(), &dono);
        t->SetarPedidoOrigemDestino(500, 501);
        EXPECT_TRUE(t->vFinalizadaTransferencia());
        EXPECT_EQ(caixasDoPedido(501), "CX1 CX2 CX3");
        EXPECT_TRUE(t->DesfazerTransferenciaPedidoOrigemDestino(500, 501));
        EXPECT_EQ(caixasDoPedido(500), "CX1 CX2 CX3");
    }
    // The registration is global, so it is emptied again for the tests that follow.
    orvik::logistics::InstalaTransferenciaCaixasPedido({});
}

} // namespace

// The grids' boxes and the target items of a move against their earlier
// per-box sub-selects, kept here as they were: the highest SIF of a box's
// entry lots (a production table's SIF before the lot's own, none without
// lots), and the first item taking each product (itself, in a composition, in
// a composition of a composition, none), for every item or one item.
TEST_F(TransferenciaCaixasTest, BoxesAndTargetItemsReadAsTheirPerBoxSubSelects)
{
    // CX1 has two lots: '1234' and, because table 2 has no SIF, the lot's own '0456'; as text the
    // higher is '1234'. For CX3 the table's '9999' wins over the lot's '1234'. CX4 has a lot
    // without any SIF, and CXX matches no box. Product 404 contains 402, which contains 400 and
    // 403, giving the two-level composition.
    exec(R"SQL(
INSERT INTO orvik_pcp.item_tabela_pcp (id_item_tabela_pcp, sif) VALUES (1, '9999'), (2, NULL);
INSERT INTO orvik_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_item_tabela_pcp) VALUES
  (1, 'CX1', '1234', NULL), (2, 'CX1', '0456', 2), (3, 'CX3', '1234', 1), (4, 'CX4', NULL, NULL), (5, 'CXX', '7777', NULL);
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (403, 403, 'Maminha'), (404, 404, 'Kit Festa'), (405, 405, 'Fraldinha');
INSERT INTO orvik_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES
  (402, 400), (402, 403), (404, 402), (404, 401);
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
  (8, 504, 404), (9, 504, 400), (10, 503, 405);
)SQL");
    // The reference for the grids. The sub-select yields NULL for a box without lots, where a
    // plain join would drop the box from the list. A product code of 0 turns the filter off.
    const char *kCaixasAntes =
        "SELECT /*PRG #6174*/ 'LOCAL' AS tipo, il.sequencial_item_pedido_lote AS id_item_pedido_lote,\n"
        "  il.sequencial_item_pedido, il.numero_caixa, il.sequencial_produto,\n"
        "  SUBSTR(TO_CHAR(pr.codigo_produto, 'FM00000000') || ' - ' || pr.descricao, 1, 250) AS produto,\n"
        "  il.peso, il.data_producao, il.quantidade, i.sequencial_produto AS produto_pedido,\n"
        "  il.sequencial_produto AS produto_expedido,\n"
        "  (SELECT MAX(COALESCE(itp.sif, le.codigo_sif)) FROM orvik_pcp.lote_entrada le\n"
        "     LEFT JOIN orvik_pcp.item_tabela_pcp itp ON itp.id_item_tabela_pcp = le.id_item_tabela_pcp\n"
        "    WHERE le.numero_caixa = il.numero_caixa) AS codigo_sif\n"
        "FROM orvik_ven.item_pedido_lote il\n"
        "JOIN orvik_ven.item_pedido i ON i.sequencial_item_pedido = il.sequencial_item_pedido\n"
        "JOIN orvik_ven.produto pr ON pr.sequencial_produto = il.sequencial_produto\n"
        "JOIN orvik_ven.produto pi ON pi.sequencial_produto = i.sequencial_produto\n"
        "WHERE i.sequencial_pedido = :sequencial_pedido\n"
        "  AND (:codigo_produto = 0 OR pi.codigo_produto = :codigo_produto)\n"
        "ORDER BY il.numero_caixa, il.sequencial_item_pedido_lote";
    // The reference for the target item. An item qualifies by its own product, by a direct
    // component or by a component of a component, and the caller takes the first row, so the
    // lowest item key wins.
    const char *kItemAntes =
        "SELECT /*PRG #6174*/ i.sequencial_item_pedido FROM orvik_ven.item_pedido i\n"
        "WHERE i.sequencial_pedido = :sequencial_pedido\n"
        "  AND (:sequencial_item_pedido = 0 OR i.sequencial_item_pedido = :sequencial_item_pedido)\n"
        "  AND (i.sequencial_produto = :sequencial_produto_expedido\n"
        "       OR EXISTS (SELECT 1 FROM orvik_ven.composicao c WHERE c.sequencial_produto = i.sequencial_produto\n"
        "                    AND c.sequencial_produto_filho = :sequencial_produto_expedido)\n"
        "       OR EXISTS (SELECT 1 FROM orvik_ven.composicao c1\n"
        "                    JOIN orvik_ven.composicao c2 ON c2.sequencial_produto = c1.sequencial_produto_filho\n"
        "                   WHERE c1.sequencial_produto = i.sequencial_produto\n"
        "                     AND c2.sequencial_produto_filho = :sequencial_produto_expedido))\n"
        "ORDER BY i.sequencial_item_pedido";
    // Turns a result into one text per row, with NULL written as "<null>" so that it cannot pass
    // for an empty text. It rewinds the query first and leaves it at the end.
    auto linhas = [](Query &q) {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << (q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
            r << l.join(u'|');
        }
        return r;
    };

    abre(500, 501);
    // Takes the statement from the open window, so the comparison runs the text the grid really
    // uses.
    const QString caixas = f->Q_Origem->SQL.Text();
    const struct {
        int pedido, codigo;
    } grades[] = {{500, 0}, {500, 400}, {502, 0}, {503, 0}, {504, 0}};
    // The pairs cover a whole order, one product only (500 with 400 gives CX1 and CX2), a box
    // whose lot has no SIF, a composition item and an order without boxes.
    for (const auto &g : grades) {
        SCOPED_TRACE(QString("%1/%2").arg(g.pedido).arg(g.codigo).toStdString());
        Query antes, agora;
        antes.SQL.SetText(QString::fromLatin1(kCaixasAntes));
        agora.SQL.SetText(caixas);
        for (Query *q : {&antes, &agora}) {
            q->ParamByName("sequencial_pedido").SetAsFloat(g.pedido);
            q->ParamByName("codigo_produto").SetAsFloat(g.codigo);
            q->Open();
        }
        EXPECT_EQ(linhas(agora), linhas(antes));
    }
    // The fixture reaches the cases: CX1 the higher of its lots, CX2 none, CX3 its table's.
    QStringList sifs;
    for (f->Q_Origem->First(); !f->Q_Origem->Eof(); f->Q_Origem->Next())
        sifs << f->Q_Origem->FieldByName("CODIGO_SIF").AsString();
    EXPECT_EQ(sifs, QStringList({"1234", "", "9999"}));

    const double produtos[] = {400, 401, 402, 403, 405, 999};
    const struct {
        int pedido, item;
    } alvos[] = {{501, 0}, {503, 0}, {504, 0}, {504, 9}, {503, 6}, {500, 0}};
    for (const auto &a : alvos) {
        SCOPED_TRACE(QString("%1/%2").arg(a.pedido).arg(a.item).toStdString());
        QStringList antes;
        // The reference answers for one product at a time, so its rows are collected here as
        // "product|item". A product without an item adds nothing. For order 504 with item 0 the
        // list is 400|7, 401|8, 402|8 and 403|8.
        for (double produto : produtos) {
            Query q;
            q.SQL.SetText(QString::fromLatin1(kItemAntes));
            q.ParamByName("sequencial_pedido").SetAsFloat(a.pedido);
            q.ParamByName("sequencial_item_pedido").SetAsFloat(a.item);
            q.ParamByName("sequencial_produto_expedido").SetAsFloat(produto);
            q.Open();
            if (!q.IsEmpty())
                antes << QString("%1|%2").arg(produto).arg(q.Fields(0).AsString());
        }
        Query agora;
        agora.SQL.SetText(QString::fromLatin1(TF_ExportacaoProdutosExpedidos::SqlItensDestino()));
        agora.ParamByName("sequencial_pedido").SetAsFloat(a.pedido);
        agora.ParamByName("sequencial_item_pedido").SetAsFloat(a.item);
        // The same six products as in the array above, written as a PostgreSQL array literal. Both
        // must be changed together and kept in the same order, because the rows are compared
        // position by position.
        agora.ParamByName("produtos").SetAsString("{400,401,402,403,405,999}");
        agora.Open();
        EXPECT_EQ(linhas(agora), antes);
    }
}
