// The return order entry: keying a new order from the returned goods, the
// client's credit box, the header prefills, the items' price check and limit,
// and what closing leaves (the order gone without items or with a zero price,
// or hung on a new load list after "Grava").
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "logistics/returns/U_DevolucaoDigitacaoPedido.h"
#include "logistics/returns/tests/PedidoDevolucaoDados.h"
#include "logistics/returns/tests/TelaDevolucaoTeste.h"

#include <QTabWidget>
#include <functional>

using namespace orvik;
using namespace orvik::testing;
namespace lg = orvik::logistics;

namespace {

using Entrada = TF_DevolucaoDigitacaoPedido;

class DigitacaoPedidoTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        exec(QString::fromUtf8(lg::testing::kDadosComerciais));
        // Products 400 (by unit, 10 kg net) and 401 (by weight) priced in table 90;
        // the filter by region resolves the agent typed.
        exec(R"SQL(
UPDATE orvik_ven.parametros SET filtro_digitacao_pedido = 'R';
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto, sequencial_linha)
  VALUES (400, 400, 'Picanha', 10, 11, 3), (401, 401, 'Costela', 1, 1, 3), (402, 402, 'Cupim', 1, 1, 3),
         (403, 403, 'Fraldinha', 1, 1, 3), (404, 404, 'Kit Churrasco', 1, 1, 3);
INSERT INTO orvik_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES
  (90, 400, 12.5), (90, 401, 10), (90, 402, 10), (90, 403, 10);
INSERT INTO orvik_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (404, 401), (404, 402);
SELECT setval('orvik_ven.sq_pedido', 4000);
)SQL");
        // The region filter works by user, so region 5 is given to the user the test is connected
        // as.
        exec(QStringLiteral("INSERT INTO orvik_fin.regiao_usuario VALUES (5, '%1')").arg(RetornaUsuarioBanco()));
        // The two rows differ on purpose: 400 goes by unit and has a billing unit and price, 401
        // goes by weight and has neither, so its item starts at price zero.
        devolvidos(
            "(400, 'U', 50.0, 5, 12.5, 'KG', 50.0, 12.5, 33.0), (401, 'P', 20.5, 2, 9.0, NULL, NULL, NULL, 44.0)");
        tela.idDevolucao = 77;
        tela.tipo = 0;
        // Registered before the form is created, so the screen is in place for whatever the form
        // reads from it. Only a pointer is handed over: later changes to tela, such as another
        // tipo, are seen through it.
        lg::SetTelaDevolucao(&tela);
        pedido = new lg::PedidoDevolucao;
        f = CreateForm<Entrada>(nullptr, pedido);
    }
    void TearDown() override
    {
        // The form goes before the order object it was created with. It is null when SetUp stopped
        // early.
        if (f)
            f->Free();
        delete pedido;
        delete itens;
        // The registered pointer refers to a member of this fixture, so it is cleared before the
        // fixture goes away.
        lg::SetTelaDevolucao(nullptr);
        FormsTest::TearDown();
    }
    // The returned goods as the returns screen lists them.
    void devolvidos(const QString &linhas)
    {
        // May be called again within a test, even while the entry is open. The old list is deleted
        // here, so tela.itens has to be pointed at the new one below.
        delete itens;
        itens = new Query;
        // The rows must follow the column order named here. A column that is NULL in every row is
        // typed as text by the server.
        itens->SQL.SetText("SELECT * FROM (VALUES " + linhas +
                           ") t(sequencial_produto, tipo_unidade_medida, quantidade, quantidade_caixas, valor_unitario,"
                           " unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento,"
                           " valor_unitario_tabela) ORDER BY 1");
        itens->Open();
        tela.itens = itens;
    }
    // A new order keyed as far as its items, then `acao` on the open entry.
    void novo(const std::function<void(Entrada &)> &acao)
    {
        // The same order object and form serve each call, so a test can key several orders one
        // after the other.
        pedido->Abre(0);
        LimpaClausulaIn(0);
        ModalScript modal;
        // The step is registered before NovoPedido because that call does not return until the
        // dialog is closed. For the same reason capturing acao by reference is enough.
        modal.then([&](QDialog &d) {
            // A cast to a reference throws when some other dialog turns up, so a wrong window ends
            // the test rather than being used as the entry.
            auto &e = dynamic_cast<Entrada &>(d);
            acao(e);
            // Closing leaves the order's changes and abandons an order with a zero price.
            MessageScript fecha;
            // Answers by the text, not by the order of the questions: No to saving changed data,
            // Yes to anything else, including the deletion of an order with a zero price.
            fecha.responder = [](const ShownMessage &m) -> std::optional<int> {
                return m.text.startsWith("Dados alterados") ? mrNo : mrYes;
            };
            // Ends the dialog even if acao left it open, otherwise NovoPedido would keep waiting.
            e.done(mrCancel);
        });
        f->NovoPedido();
    }
    // The header typed as the user does, each edit left through its exit.
    void cabecalho(Entrada &e)
    {
        // Setting a field from code moves no focus, so the exit handler is called by hand after
        // each value. The values are the numbers a user types, not keys: entity 110 leads to agent
        // 30, entity 220 to client 80 and table number 9 to key 90.
        Query &pd = *pedido->Q_Pedido;
        pd.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(110);
        e.DBEdit1Exit(e.DBEdit1);
        pd.FieldByName("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(220);
        e.DBEdit4Exit(e.DBEdit4);
        pd.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(70);
        e.DBEdit3Exit(e.DBEdit3);
        pd.FieldByName("NUMERO_TABELA").SetAsInteger(9);
        e.DBEdit5Exit(e.DBEdit5);
        pd.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(60);
        e.DBEdit11Exit(e.DBEdit11);
    }
    // Sets the unit price of a product's item and posts it.
    void preco(Entrada &e, int produto, double valor)
    {
        Query &q = *e.Q_Item_Pedido;
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(q.Locate("SEQUENCIAL_PRODUTO", produto));
        // An item already being edited is carried on with; Edit is called only from browsing.
        if (q.State() == DataSetState::Browse)
            q.Edit();
        q.FieldByName("VALOR_UNITARIO").SetAsFloat(valor);
        // The checks on the item run on saving, so a refused price leaves here as an
        // AbortException. The callers then cancel the edit themselves.
        q.Post();
    }
    // Counts the whole table, which works because the common data brings no orders: one open entry
    // gives 1.
    QString pedidos() { return scalar("SELECT COUNT(*) FROM orvik_ven.pedido"); }
    QString vinculos() { return scalar("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido_refaturado"); }

    lg::testing::TelaDevolucaoTeste tela;
    Query *itens = nullptr;
    lg::PedidoDevolucao *pedido = nullptr;
    Entrada *f = nullptr;
};

TEST_F(DigitacaoPedidoTest, NewOrderFromReturnedGoodsIsHungOnANewLoadList)
{
    MessageScript mensagens;
    novo([&](Entrada &e) {
        EXPECT_EQ(e.windowTitle(), "Digitação Pedido");
        // First number after the 4000 set in SetUp.
        EXPECT_EQ(e.DBText13->text(), "4001");
        // Filter 'R' shows the region panel and hides the sales team one; filter 'E' does the
        // reverse in the prefill test.
        EXPECT_FALSE(e.Panel_EquipeVenda->isVisibleTo(&e));
        EXPECT_TRUE(e.Panel_RegiaoVenda->isVisibleTo(&e));
        EXPECT_FALSE(e.b_devolucao->isVisible());
        cabecalho(e);
        Query &pd = *pedido->Q_Pedido;
        // The entity typed resolves to its client and agent; the one condition is proposed.
        EXPECT_EQ(pd.FieldByName("CODIGO_CLIENTE").AsInteger(), 80);
        EXPECT_EQ(pd.FieldByName("CODIGO_REPRESENTANTE").AsInteger(), 30);
        EXPECT_EQ(pd.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString(), "30D");
        EXPECT_EQ(e.DBText18->text(), "Açougue São João");

        e.b_adiciona->Click();
        // The button is off after adding and comes back once an item is removed.
        EXPECT_FALSE(e.b_adiciona->isEnabled());
        EXPECT_TRUE(e.b_Composicao->isEnabled());
        Query &q = *e.Q_Item_Pedido;
        ASSERT_EQ(q.RecordCount(), 2);
        // By unit the box count, by weight the weight; no billing unit, no price.
        ASSERT_TRUE(q.Locate("SEQUENCIAL_PRODUTO", 400));
        // The 5 boxes are taken, not the returned quantity of 50.
        EXPECT_EQ(q.FieldByName("QUANTIDADE").AsFloat(), 5);
        EXPECT_EQ(q.FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "UN");
        EXPECT_EQ(q.FieldByName("VALOR_UNITARIO").AsFloat(), 12.5);
        ASSERT_TRUE(q.Locate("SEQUENCIAL_PRODUTO", 401));
        EXPECT_EQ(q.FieldByName("QUANTIDADE").AsFloat(), 20.5);
        // The returned unit price of 9,00 is not carried over, because the row has no billing
        // unit.
        EXPECT_EQ(q.FieldByName("VALOR_UNITARIO").AsFloat(), 0);
        EXPECT_TRUE(q.FieldByName("VALOR_UNITARIO_TABELA").IsNull());   // not a re-invoicing
        // Without a price for 401 the order would count as having a zero price and closing would
        // ask to delete it.
        preco(e, 401, 10);
        // 5 boxes x 10 kg x 12,50 + 20,5 kg x 10,00
        EXPECT_EQ(e.DBTextValorTotal->text(), "830,00");
        // Net weight counts: 5 x 10 + 20,5 = 70,5. The gross weight of 11 would give 75,5.
        EXPECT_EQ(e.DBTextPeso->text(), "70,50");
        // The text ends up in the load list's observacoes.
        e.Memo1->setPlainText("Devolução refaturada");
        SavePicture(&e, "digitacao_pedido");
        clica(e.B_Grava);
    });
    // concat_ws skips NULL values, so a missing one shortens the text and fails the comparison.
    // The inner join also gives no row if the order was not attached to a load list.
    EXPECT_EQ(scalar("SELECT concat_ws('|', p.codigo_cliente, p.sequencial_tabela_preco, p.ordem_carregamento,"
                     " r.liberado, r.placa_veiculo, r.numero_lacre, r.sequencial_transportadora, r.observacoes,"
                     " r.codigo_empresa) FROM orvik_ven.pedido p JOIN orvik_ven.romaneio r"
                     " ON r.sequencial_romaneio = p.sequencial_romaneio WHERE p.sequencial_pedido = 4001"),
              "80|90|0|1|ABC1D23|L9|70|Devolução refaturada|1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.romaneio"), "1");
    // 77 is the return id set on the screen in SetUp.
    EXPECT_EQ(scalar("SELECT concat_ws('|', id_devolucao_pedido, sequencial_pedido) FROM orvik_ven.devolucao_pedido_refaturado"),
              "77|4001");
}

TEST_F(DigitacaoPedidoTest, ClosingWithoutItemsOrWithAZeroPriceDeletesTheOrder)
{
    // Without items: the order and its link go.
    devolvidos("(999, 'P', 1.0, 1, 1.0, NULL, NULL, NULL, NULL)");
    // The product exists but has no row in price table 90, which is what the refusal below is
    // about.
    exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (999, 999, 'X')");
    novo([&](Entrada &e) {
        cabecalho(e);
        // A product not in the order's table is refused when saved.
        e.b_adiciona->Click();
        MessageScript m;
        EXPECT_THROW(preco(e, 999, 5), AbortException);
        EXPECT_EQ(m.last()->text, "Este produto não pertence à esta tabela! ");
        // The refused edit is dropped first, so that the item can be removed from a clean browsing
        // state.
        e.Q_Item_Pedido->Cancel();
        e.SpeedButton4->Click();
        EXPECT_TRUE(e.b_adiciona->isEnabled());
        // Order and link are already stored while the entry is open and has no items left, so it
        // is the closing that has to delete them.
        EXPECT_EQ(pedidos(), "1");
        EXPECT_EQ(vinculos(), "1");
        // The answer is queued before Close, which asks while it runs.
        m.answer(mrNo);   // "Dados alterados..."
        e.Close();
    });
    EXPECT_EQ(pedidos(), "0");
    EXPECT_EQ(vinculos(), "0");

    // A zero price asks: No keeps the entry open, Yes deletes order, items and link.
    devolvidos("(401, 'P', 20.5, 2, 9.0, NULL, NULL, NULL, 44.0)");
    novo([&](Entrada &e) {
        cabecalho(e);
        e.b_adiciona->Click();
        MessageScript m;
        // 401 has no billing unit and is left unpriced here, so its zero price triggers the
        // question on closing.
        m.answer(mrNo);
        e.Close();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(m.last()->text, "Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                  "excluído. Deseja continuar?");
        m.answer(mrYes);
        e.Close();
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(pedidos(), "0");
    EXPECT_EQ(vinculos(), "0");
    // Unlike the first part, an item still existed when the order was deleted.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.item_pedido"), "0");
}

TEST_F(DigitacaoPedidoTest, FailedLoadListLeavesTheOrdersUnattached)
{
    // The load list is inserted with liberado 1, as the first test shows, so this constraint makes
    // the server refuse it when "Grava" is pressed.
    exec("ALTER TABLE orvik_ven.romaneio ADD CONSTRAINT romaneio_falha CHECK (liberado <> 1)");
    MessageScript mensagens;
    novo([&](Entrada &e) {
        cabecalho(e);
        e.b_adiciona->Click();
        preco(e, 401, 10);
        clica(e.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.romaneio"), "0");
    // Exactly one order must remain, with no load list: NULL is turned into '-' to tell it from a
    // query without rows.
    EXPECT_EQ(scalar("SELECT COALESCE(CAST(sequencial_romaneio AS varchar), '-') FROM orvik_ven.pedido"), "-");
    // The next line dereferences the message, so a missing one has to stop the test here.
    ASSERT_NE(mensagens.last(), nullptr);
    EXPECT_TRUE(mensagens.last()->text.contains("romaneio_falha")) << mensagens.last()->text.toStdString();
}

TEST_F(DigitacaoPedidoTest, CreditBoxShowsDebitAndBalance)
{
    // Rows that must not count stand beside those that do: title 3 is already settled, cheque 2 is
    // past its due date and order 11 has situation 'C'.
    exec(R"SQL(
UPDATE orvik_fin.cliente SET limite_credito = 10000, limite_pedido = 2000 WHERE codigo_cliente = 80;
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, valor)
  VALUES (1, 'A1', 1, 80, 2000), (2, 'A2', 1, 80, 1000);
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, valor,
  data_baixa) VALUES (3, 'A3', 1, 80, 999, CURRENT_DATE);
INSERT INTO orvik_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, valor, vencimento) VALUES
  (1, 80, 1000, CURRENT_DATE + 10), (2, 80, 700, CURRENT_DATE - 10);
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (10, 1, 80, 'A'),
  (11, 1, 80, 'C');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  valor_unitario, tipo_unidade_medida) VALUES (1, 10, 401, 50, 10, 'P'), (2, 11, 401, 1, 99, 'P');
)SQL");
    novo([&](Entrada &e) {
        cabecalho(e);
        EXPECT_EQ(e.DBTextSituacao->text(), "Normal");
        EXPECT_EQ(e.DBTextLimiteCredito->text(), "10.000,00");
        EXPECT_EQ(e.DBTextLimitePedido->text(), "2.000,00");
        // Titles 2.000 + 1.000 plus the cheque still to fall due, 1.000.
        EXPECT_EQ(e.DBTextDebito->text(), "4.000,00");
        // Limit 10.000 less the debit of 4.000 less order 10, which is 50 x 10 = 500. The order
        // being keyed has no items yet and adds nothing.
        EXPECT_EQ(e.DBTextSaldo->text(), "5.500,00");
    });
}

TEST_F(DigitacaoPedidoTest, HeaderPrefillsFollowTheClientAndTheUser)
{
    const QString usuario = RetornaUsuarioBanco();
    // A client with its own price table and two allowed conditions; an agent
    // user of type "S" under the sales-team filter.
    exec(QStringLiteral("UPDATE orvik_fin.cliente SET sequencial_tabela_preco = 90 WHERE codigo_cliente = 80;"
                        "INSERT INTO orvik_fin.condicao_situacao VALUES (1, 41);"
                        "UPDATE orvik_ven.parametros SET filtro_digitacao_pedido = 'E';"
                        "UPDATE orvik_fin.representante SET tipo_agente = 'S';"
                        "INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, username)"
                        " VALUES (1, 10, 'Agente Um', '%1');")
             .arg(usuario));
    novo([&](Entrada &e) {
        Query &pd = *pedido->Q_Pedido;
        EXPECT_TRUE(e.Panel_EquipeVenda->isVisibleTo(&e));
        EXPECT_FALSE(e.Panel_RegiaoVenda->isVisibleTo(&e));
        EXPECT_TRUE(e.vRepresentanteDigitando);
        EXPECT_EQ(pd.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 110);
        EXPECT_EQ(pd.FieldByName("CODIGO_REPRESENTANTE").AsInteger(), 30);
        // Although prefilled, the agent can still be changed by a user of type 'S'.
        EXPECT_FALSE(e.DBEdit1->isReadOnly());
        EXPECT_TRUE(e.b_representante->isEnabled());
        pd.FieldByName("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(220);
        e.DBEdit4Exit(e.DBEdit4);
        // The client's table is filled in by its number, 9, and then locked against editing.
        EXPECT_EQ(pd.FieldByName("NUMERO_TABELA").AsInteger(), 9);
        EXPECT_EQ(pd.FieldByName("DESCRICAO_TABELA_PRECO").AsString(), "Tabela Nove");
        EXPECT_FALSE(e.DBEdit5->isEnabled());
        EXPECT_FALSE(e.B_TabelaPreco->isEnabled());
        // With two allowed conditions none is proposed; the first test has a single one and gets
        // "30D".
        EXPECT_TRUE(pd.FieldByName("CODIGO_CONDICAO_PAGAMENTO").IsNull());
        // Without any discount permission the discounts stay hidden.
        e.Visualiza_Descontos();
        EXPECT_FALSE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TS_Descontos)));
    });
    // An agent of another type keeps the agent he is.
    exec("UPDATE orvik_fin.representante SET tipo_agente = 'V', desconto_promocional = 1");
    novo([&](Entrada &e) {
        EXPECT_TRUE(e.DBEdit1->isReadOnly());
        EXPECT_FALSE(e.b_representante->isEnabled());
        e.Visualiza_Descontos();
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TS_Descontos)));
        // isHidden reads the control's own flag. isVisible would also be false for a control on a
        // tab that is not the current one.
        EXPECT_FALSE(e.DBEditDescontoPromocional->isHidden());
        EXPECT_TRUE(e.DBEditDescontoEspecial->isHidden());
    });
    // The employee row is the user's by equality, not by pattern.
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_pedidos) VALUES (2, 'X', 'axb', 1)");
    f->Q_VerificaPermissao->Close();
    // As a LIKE pattern the underscore matches any one character, so "a_b" would find the employee
    // "axb". The query is closed first and reopened to run with the new value.
    f->Q_VerificaPermissao->ParamByName("USUARIO").SetAsString("a_b");
    f->Q_VerificaPermissao->Open();
    EXPECT_TRUE(f->Q_VerificaPermissao->IsEmpty());
}

TEST_F(DigitacaoPedidoTest, PriceCheckRefusesBelowTheFloor)
{
    // Turns the price table check on. Table 92 becomes the base table only in the second case,
    // when table 90 is pointed at it.
    exec("UPDATE orvik.config_orvik SET utiliza_tabela_preco = 1;"
         "UPDATE orvik_ven.item_preco SET preco_minimo = 12.34 WHERE sequencial_produto = 401;"
         "INSERT INTO orvik_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa)"
         " VALUES (92, 2, 'Base', 1);"
         "INSERT INTO orvik_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (92, 402, 20);");
    devolvidos("(401, 'P', 20.5, 2, 9.0, NULL, NULL, NULL, 44.0), (402, 'P', 3.0, 1, 9.0, NULL, NULL, NULL, 55.0)");
    struct Caso {
        const char *nome;
        // Run before the case and not undone after it, so the cases build on one another and their
        // order matters.
        QString preparo;
        int produto;
        double abaixo, piso;
    };
    // Product 402 shows how the floor moves: 20 from the base table, down to 14 once a promotion
    // price exists, then up to 15 when a released price above the promotion is added. Each refused
    // price is one cent under the floor.
    const Caso casos[] = {
        {"preço mínimo", "", 401, 12.33, 12.34},
        {"base sem liberado nem promoção",
         "UPDATE orvik_ven.tabela_preco SET tabela_preco_base = 92 WHERE sequencial_tabela_preco = 90", 402, 19.99, 20},
        {"promoção", "UPDATE orvik_ven.item_preco SET preco_promocao = 14 WHERE sequencial_tabela_preco = 90", 402, 13.99,
         14},
        {"liberado acima da promoção",
         "UPDATE orvik_ven.item_preco SET preco_liberado = 15 WHERE sequencial_tabela_preco = 90", 402, 14.99, 15},
    };
    novo([&](Entrada &e) {
        cabecalho(e);
        e.b_adiciona->Click();
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            if (!c.preparo.isEmpty())
                exec(c.preparo);
            // A new script per case, so that the count of messages below covers this case alone.
            MessageScript m;
            EXPECT_THROW(preco(e, c.produto, c.abaixo), AbortException);
            ASSERT_NE(m.last(), nullptr);
            EXPECT_EQ(m.last()->text, QStringLiteral("Valor unitário não pode ser menor que %1 !")
                                          .arg(QString::number(c.piso, 'f', 2).replace('.', ',')));
            // Puts the item back to its stored price before the floor itself is tried.
            e.Q_Item_Pedido->Cancel();
            preco(e, c.produto, c.piso);
            // Only the refusal was shown: a price equal to the floor is accepted without a
            // message.
            EXPECT_TRUE(m.shown().size() == 1);
        }
        // The list's least price becomes the item's table value.
        EXPECT_EQ(scalar("SELECT concat_ws('|', valor_unitario, valor_unitario_tabela, valor_unitario_minimo)"
                         " FROM orvik_ven.item_pedido WHERE sequencial_produto = 401"),
                  "12.3400|12.3400|12.3400");
        // A product the base table lacks.
        exec("DELETE FROM orvik_ven.item_preco WHERE sequencial_tabela_preco = 92");
        MessageScript m;
        EXPECT_THROW(preco(e, 402, 30), AbortException);
        EXPECT_EQ(m.last()->text, "O Produto 402 não está informado na Tabela Base 2 .Verifique!");
        e.Q_Item_Pedido->Cancel();
        m.answerDefaults();
        e.b_adiciona->setEnabled(false);
    });
}

TEST_F(DigitacaoPedidoTest, ReInvoicingKeepsTheReturnedTableValue)
{
    // Set after the form was created in SetUp but before the order is keyed.
    tela.tipo = 1;   // "Refaturamento"
    exec("UPDATE orvik.config_orvik SET utiliza_tabela_preco = 1");
    novo([&](Entrada &e) {
        cabecalho(e);
        e.b_adiciona->Click();
        preco(e, 401, 10);
        // 44 comes from the returned goods. With tipo 0 the field is NULL after adding, as the
        // first test shows, or takes the list's price when the check is on.
        EXPECT_EQ(scalar("SELECT valor_unitario_tabela FROM orvik_ven.item_pedido WHERE sequencial_produto = 401"),
                  "44.0000");
        MessageScript m;
        m.answerDefaults();
    });
}

TEST_F(DigitacaoPedidoTest, ItemLimitAndTheReturnLinkOncePerOrder)
{
    exec("UPDATE orvik.config_orvik SET limite_itens_pedido = 3");
    devolvidos("(401, 'P', 1.0, 1, 9.0, 'KG', 1.0, 9.0, NULL), (402, 'P', 1.0, 1, 9.0, 'KG', 1.0, 9.0, NULL),"
               " (403, 'P', 1.0, 1, 9.0, 'KG', 1.0, 9.0, NULL)");
    novo([&](Entrada &e) {
        cabecalho(e);
        e.b_adiciona->Click();
        // Three items at a limit of three save their edits.
        preco(e, 402, 11);
        EXPECT_EQ(scalar("SELECT valor_unitario FROM orvik_ven.item_pedido WHERE sequencial_produto = 402"), "11.0000");
        // Removed and added again: the product comes back, the link stays one row.
        e.SpeedButton4->Click();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.item_pedido"), "2");
        e.b_adiciona->Click();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.item_pedido"), "3");
        EXPECT_EQ(vinculos(), "1");
        // A fourth item makes every save refused.
        devolvidos("(400, 'U', 50.0, 5, 12.5, 'KG', 50.0, 12.5, 33.0)");
        e.b_adiciona->setEnabled(true);
        e.b_adiciona->Click();
        MessageScript m;
        // The edited item is one of the first three, so the refusal depends on the order's count
        // and not on which item is saved.
        EXPECT_THROW(preco(e, 401, 12), AbortException);
        EXPECT_EQ(m.last()->text, "Quantidade de itens maior que a quantidade permitida.");
        e.Q_Item_Pedido->Cancel();
        // "&Composição" of a product without one.
        ASSERT_TRUE(e.Q_Item_Pedido->Locate("SEQUENCIAL_PRODUTO", 401));
        // 401 appears in the composition only as a component of 404 and has no components of its
        // own.
        EXPECT_THROW(e.b_Composicao->Click(), AbortException);
        EXPECT_EQ(m.last()->text, "Este produto não possui composição!");
        m.answerDefaults();
    });
}

TEST_F(DigitacaoPedidoTest, CompositionReplacesTheProductByItsComponents)
{
    // A billing unit is given so that 404 enters with a price, although table 90 has none for it.
    devolvidos("(404, 'P', 2.0, 1, 9.0, 'KG', 2.0, 9.0, NULL)");
    novo([&](Entrada &e) {
        cabecalho(e);
        e.b_adiciona->Click();
        ASSERT_TRUE(e.Q_Item_Pedido->Locate("SEQUENCIAL_PRODUTO", 404));
        e.b_Composicao->Click();
        // The row of 404 is gone. Its components start at quantity 0 by weight; the 2.0 returned
        // of the kit is not spread over them.
        EXPECT_EQ(scalar("SELECT string_agg(concat_ws(':', sequencial_produto, quantidade, tipo_unidade_medida), ','"
                         " ORDER BY sequencial_produto) FROM orvik_ven.item_pedido"),
                  "401:0.000:P,402:0.000:P");
        // The open item list must show the replacement too, not just the table.
        EXPECT_EQ(e.Q_Item_Pedido->RecordCount(), 2);
        MessageScript m;
        m.answerDefaults();
    });
}

} // namespace
