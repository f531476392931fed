// The order that re-invoices a return: a new order's key and defaults, the
// header rules that refuse a save (each with its message, leaving the row in
// insert and nothing written), and what a save writes with the order.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "logistics/returns/PedidoDevolucao.h"
#include "logistics/returns/tests/PedidoDevolucaoDados.h"
#include "logistics/returns/tests/TelaDevolucaoTeste.h"

#include <functional>

using namespace orvik;
using namespace orvik::testing;
namespace lg = orvik::logistics;

namespace {

// The order entry as the rules read it.
class DigitacaoTeste : public lg::DigitacaoPedidoDevolucao {
public:
    // With these defaults the order that novo() fills is accepted, as the first test shows by
    // saving it. A case changes one of them to bring a further rule into play.
    QString filtro;
    int especieCliente = 0;
    bool tabelaHabilitada = true;
    int visualizar = 1;
    int focosEquipe = 0;
    QString FiltroDigitacaoPedido() const override { return filtro; }
    int EspeciePagamentoCliente() const override { return especieCliente; }
    bool TabelaPrecoHabilitada() const override { return tabelaHabilitada; }
    int VisualizarPedidos() const override { return visualizar; }
    // Counts the requests instead of moving a focus. The refusals for several teams or a wrong
    // team code expect 1, the one for a user without a team expects 0.
    void FocaEquipeVenda() override { ++focosEquipe; }
};

// Runs the order rules against a real database with two fakes around them: the returns screen,
// registered globally, and the order entry, handed over by pointer. Both fakes are members, so a
// test can change what they answer after the order object exists.
class PedidoDevolucaoTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function. Without this check
        // the setup would go on after it.
        if (HasFatalFailure())
            return;
        database();
        // The database user appears in the refusal messages and in the saved columns, so it is
        // read once and the expected texts are built from it.
        usuario = RetornaUsuarioBanco();
        exec(QString::fromUtf8(lg::testing::kDadosComerciais));
        // Insert needs a registered screen to number an order, so this comes before any test can
        // call novo().
        lg::SetTelaDevolucao(&tela);
        p = new lg::PedidoDevolucao;
        p->Digitacao = &digitacao;
    }
    void TearDown() override
    {
        // The order goes first, while the entry and the screen it works with still exist. If SetUp
        // stopped early p is still null and the delete does nothing. The registration is then
        // withdrawn, because it would otherwise keep the address of a member of a finished
        // fixture.
        delete p;
        lg::SetTelaDevolucao(nullptr);
        FormsTest::TearDown();
    }
    // A new order as the entry fills it, ready to save.
    Query &novo()
    {
        // This is the one query of p, not a new object. References from two novo() calls in the
        // same test, such as q and outro, therefore name the same query and the same current row.
        Query &q = *p->Q_Pedido;
        // Key 0 starts the query without a saved order. The order's own key is assigned by Insert
        // on the next line, so it is already known when novo() returns.
        p->Abre(0);
        q.Insert();
        q.FieldByName("CODIGO_CLIENTE").SetAsInteger(80);
        q.FieldByName("CODIGO_ENTIDADE_CLIENTE").SetAsInteger(220);
        q.FieldByName("CODIGO_REPRESENTANTE").SetAsInteger(30);
        q.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").SetAsInteger(110);
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(70);
        // The entry gives the table by number and the payment condition by code, while the saved
        // row holds their keys: table 9 is stored as 90 and condition "30D" as 40. The region is
        // not filled here, and the saved row takes 5 from the client.
        q.FieldByName("NUMERO_TABELA").SetAsInteger(9);
        q.FieldByName("CODIGO_CONDICAO_PAGAMENTO").SetAsString("30D");
        q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(60);
        return q;
    }
    // Posts and applies as the entry's save does, in one transaction.
    void grava()
    {
        Query &q = *p->Q_Pedido;
        // Opened before Post so that whatever the save writes along with the order falls in the
        // same transaction. When Post or ApplyUpdates throws, Commit is not reached and nothing of
        // the save remains.
        Transaction t(database());
        q.Post();
        q.ApplyUpdates();
        t.Commit();
        // Only after the commit is the cached change dropped. Done earlier, a failed save would
        // lose the row, which must still be pending for another try.
        q.CommitUpdates();
    }
    QString escritos()
    {
        // Three counts in one text: orders, occurrences and entries under key 0. "2|1|2" thus
        // reads as two orders, one occurrence and two entries.
        return scalar("SELECT concat_ws('|', (SELECT COUNT(*) FROM orvik_ven.pedido),"
                      " (SELECT COUNT(*) FROM orvik_ven.ocorrencia_pedido),"
                      " (SELECT COUNT(*) FROM orvik.clausula_in_dados WHERE chave = 0))");
    }
    QString usuario;
    lg::testing::TelaDevolucaoTeste tela;
    DigitacaoTeste digitacao;
    // Null until SetUp gets as far as creating it, which is what lets TearDown delete it in every
    // case.
    lg::PedidoDevolucao *p = nullptr;
};

TEST_F(PedidoDevolucaoTest, NewOrderTakesItsKeyAndDefaultsAndSavesItsOccurrenceWithIt)
{
    // The sequence is named in the company's parameters and starts at 7000, far from the 4001 that
    // the orders' own numbering gives below, so the key tells which of the two sources was used.
    exec("CREATE SEQUENCE orvik_ven.sq_pedido_empresa START 7000;"
         "UPDATE orvik_ven.parametros SET sq_pedido = 'orvik_ven.sq_pedido_empresa';"
         "UPDATE orvik.config_orvik SET controla_numeracao_pedido = 1;");
    Query &q = novo();
    // The number is taken on insert, not on save: p and the row already hold 7000 while the tables
    // are still empty.
    EXPECT_EQ(p->pedido, 7000);
    EXPECT_EQ(p->v_controla_numeracao_pedido, 1);
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 7000);
    EXPECT_EQ(q.FieldByName("NUMERO_PEDIDO").AsString(), "7000");
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("USUARIO_DIGITACAO").AsString(), usuario);
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    // Nothing is written before the save.
    EXPECT_EQ(escritos(), "0|0|0");

    grava();
    // concat_ws leaves out nulls, so a column without a value would shorten the text and fail the
    // comparison. The sum of the three discounts would be null if one of them were null, so
    // "0.0000" also shows that each one got a value.
    EXPECT_EQ(scalar("SELECT concat_ws('|', numero_pedido, codigo_empresa, situacao, mercado, ordem_carregamento,"
                     " forma_pedido, sequencial_regiao_venda, sequencial_tabela_preco, sequencial_condicao_pagamento,"
                     " pedido_cliente, desconto_promocional + desconto_duplicata + desconto_especial, usuario_digitacao)"
                     " FROM orvik_ven.pedido WHERE sequencial_pedido = 7000"),
              "7000|1|A|I|0|V|5|90|40|S/N|0.0000|" + usuario);
    // The time changes with each run, so only its presence is compared, as "t". Without a WHERE, a
    // second occurrence would add a row to the result.
    EXPECT_EQ(scalar("SELECT concat_ws('|', sequencial_pedido, codigo_empresa, status_pedido, status_faturamento,"
                     " usuario_ult_alt_pedido, data_pedido IS NOT NULL) FROM orvik_ven.ocorrencia_pedido"),
              "7000|1|0|0|" + usuario + "|t");
    EXPECT_EQ(scalar("SELECT string_agg(CAST(numero AS varchar), ',') FROM orvik.clausula_in_dados WHERE chave = 0"), "7000");

    // Without a sequence of the company the orders' own numbers the next one.
    exec("UPDATE orvik_ven.parametros SET sq_pedido = NULL; UPDATE orvik.config_orvik SET controla_numeracao_pedido = 0;");
    Query &outro = novo();
    EXPECT_EQ(outro.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 4001);
    EXPECT_EQ(p->pedido, 4001);
    MessageScript script;
    script.answer(mrYes);   // the client's order of the same day
    grava();
    // The second order adds an order and a key-0 entry but no occurrence, because it was saved
    // with controla_numeracao_pedido at 0.
    EXPECT_EQ(escritos(), "2|1|2");

    // Reopened, the order reads its descriptions and totals.
    p->Abre(7000);
    // q is the query that Abre just reopened. The check must stop the test when it fails, since
    // the reads below need a current row.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA_CLIENTE").AsString(), "Açougue São João");
    EXPECT_EQ(q.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").AsInteger(), 110);
    EXPECT_EQ(q.FieldByName("REGIAO_VENDA").AsString(), "Norte");
    EXPECT_EQ(q.FieldByName("DESCRICAO_TABELA_PRECO").AsString(), "Tabela Nove");
    EXPECT_EQ(q.FieldByName("CONDICAO_PEDIDO").AsString(), "ABERTO");
    EXPECT_EQ(q.FieldByName("SITUACAO_PEDIDO").AsString(), "E");
    EXPECT_EQ(q.FieldByName("VALOR_TOTAL").DisplayFormat, ",0.00");
}

TEST_F(PedidoDevolucaoTest, WithoutReturnsScreenNoOrderIsNumbered)
{
    // Without the returns screen no order is numbered.
    lg::SetTelaDevolucao(nullptr);
    p->Abre(0);
    EXPECT_THROW(p->Q_Pedido->Insert(), Error);
    // A numbered insert leaves its key in pedido at once, so 0 shows that the refusal came before
    // a number was kept.
    EXPECT_EQ(p->pedido, 0);
}

TEST_F(PedidoDevolucaoTest, SaveRulesRefuseWithTheirMessage)
{
    // The texts are compared whole, so the \r line breaks, the double spaces and the closing
    // punctuation are part of what each rule must produce.
    const QString equipeNenhuma = QStringLiteral("O usuário \"%1\" não possui permissão de cadastro de pedidos\rem "
                                                 "nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas "
                                                 "por usuários.")
                                      .arg(usuario);
    const QString equipeVarias = QStringLiteral("O usuário \"%1\" possui permissão de cadastro de pedidos \rem várias "
                                                "Equipes de Vendas. Informe a Equipe de Vendas para continuar.")
                                     .arg(usuario);
    const QString equipeInvalida =
        QStringLiteral("O usuário \"%1\" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a "
                       "equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!")
            .arg(usuario);
    // One arg call replaces both places of %1, so the same user belongs to both teams. In a team
    // row the first value is the key and the second the code: team A has key 1 and code 11.
    const QString equipes = QStringLiteral("INSERT INTO orvik_ven.equipe_venda VALUES (1, 11, 'Equipe A'), (2, 12, "
                                           "'Equipe B'); INSERT INTO orvik_ven.equipe_venda_usuario VALUES (1, '%1'), "
                                           "(2, '%1');")
                                .arg(usuario);
    // One refusal: the data and the change that provoke it, and the message it must show. Most
    // cases leave out the last member, which then stays 0.
    struct Caso {
        const char *nome;
        QString preparo;                      // SQL run before the order is filled
        // Null when the SQL alone is enough to provoke the refusal.
        std::function<void(Query &)> ajusta;  // changes to the order or the entry
        QString mensagem;
        MsgDlgType tipo;
        int focosEquipe = 0;
    };
    // Captures by copy, because the returned function runs in the loop below, long after the
    // parameters of this call are gone.
    const auto campo = [](const char *nome, QVariant valor) {
        return [=](Query &q) { q.FieldByName(nome).SetValue(valor); };
    };
    // Each case starts from an order that would pass and breaks one rule, so the message shown
    // belongs to that rule. In the first case the block of 2024-03-01 is the newest by date
    // although its key 2 is not the highest. With key 3, dated 2024-02-01 and released, deciding
    // instead, the order would pass.
    const Caso casos[] = {
        {"bloqueado pela última linha",
         "INSERT INTO orvik_fin.historico_bloqueio_cliente VALUES (1, 80, DATE '2024-01-01', 'L', NULL),"
         " (2, 80, DATE '2024-03-01', 'B', NULL), (3, 80, DATE '2024-02-01', 'L', NULL)",
         nullptr, "Não é possível realizar esta operação com um Cliente Bloqueado!", MsgDlgType::mtError},
        {"cliente de outro agente", "", campo("CODIGO_CLIENTE", 81), "Esse Cliente não é desse Representante!",
         MsgDlgType::mtError},
        {"sem região", "UPDATE orvik_fin.cliente SET sequencial_regiao_venda = NULL", nullptr,
         " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma "
         "região \r na tela de seleção de pedidos.",
         MsgDlgType::mtInformation},
        {"equipe: nenhuma do usuário", "", [this](Query &) { digitacao.filtro = "E"; }, equipeNenhuma,
         MsgDlgType::mtInformation},
        {"equipe: duas do usuário", equipes, [this](Query &) { digitacao.filtro = "E"; }, equipeVarias,
         MsgDlgType::mtInformation, 1},
        {"equipe: código que não é do usuário", equipes,
         [this](Query &q) {
             // The user has codes 11 and 12, so 99 is none of them. With a code given, the answer
             // is that it is invalid, not that there are several teams to choose from as in the
             // case before.
             digitacao.filtro = "E";
             q.FieldByName("CODIGO_EQUIPE_VENDA").SetAsInteger(99);
         },
         equipeInvalida, MsgDlgType::mtInformation, 1},
        {"categoria 0 só do cliente", "", campo("SEQUENCIAL_CATEGORIA_PEDIDO", 71),
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!",
         MsgDlgType::mtInformation},
        {"categoria 0 de outra empresa", "", campo("SEQUENCIAL_CATEGORIA_PEDIDO", 73),
         "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!",
         MsgDlgType::mtInformation},
        {"categoria 1 só do agente", "UPDATE orvik_ven.parametros SET filtro_categoria_pedido = 1", nullptr,
         "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!",
         MsgDlgType::mtInformation},
        {"categoria 2 sem vínculo", "UPDATE orvik_ven.parametros SET filtro_categoria_pedido = 2",
         campo("SEQUENCIAL_CATEGORIA_PEDIDO", 72),
         "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!",
         MsgDlgType::mtInformation},
        {"categoria 3 sem vínculo", "UPDATE orvik_ven.parametros SET filtro_categoria_pedido = 3",
         campo("SEQUENCIAL_CATEGORIA_PEDIDO", 72),
         "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!",
         MsgDlgType::mtInformation},
        {"tabela de outro agente", "", campo("NUMERO_TABELA", 8),
         "Essa Tabela de Preço não pertence a este Representante!", MsgDlgType::mtError},
        {"tabela de outra empresa", "UPDATE orvik_ven.parametros SET tabela_preco_descentralizada = 1;"
                                    " UPDATE orvik_ven.tabela_preco SET codigo_empresa = 2 WHERE sequencial_tabela_preco = 90",
         nullptr, "Essa Tabela de Preço não pertence a este Representante!", MsgDlgType::mtError},
        {"condição não autorizada", "", campo("CODIGO_CONDICAO_PAGAMENTO", "60D"),
         "Esta Condição de Pagamento não é autorizada para este Cliente!", MsgDlgType::mtError},
        {"espécie do cliente", "", [this](Query &) { digitacao.especieCliente = 1; },
         "Essa Espécie de Pagamento não é autorizada para este Cliente!", MsgDlgType::mtError},
        {"espécie do agente", "", campo("ID_ESPECIE_COBRANCA", 61),
         "Essa Espécie de Pagamento não é desse Representante!", MsgDlgType::mtError},
        {"agente fora da região", "",
         [this](Query &q) {
             // The client's region is 5. Under filter "R" the agent must belong to the region of
             // the order, and region 6 is not his.
             digitacao.filtro = "R";
             q.FieldByName("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(6);
         },
         "Este não é um agente válido! ", MsgDlgType::mtInformation},
        {"região que não é do usuário", "",
         [this](Query &) {
             // The region stays the client's 5, but with visualizar at 0 it must also be one of
             // the user's. The test of the passing rules adds the row (5, user) to regiao_usuario
             // and the same settings are then accepted.
             digitacao.filtro = "R";
             digitacao.visualizar = 0;
         },
         "Este não é um agente válido! ", MsgDlgType::mtInformation},
        {"entidade de cliente de outro agente", "", campo("CODIGO_ENTIDADE_CLIENTE", 221),
         "Este Cliente não pertence ao Agente informado! ", MsgDlgType::mtInformation},
        {"seção que não é do cliente", "INSERT INTO orvik_ven.secao_comercial_cliente VALUES (1, 80, NULL)",
         campo("ID_SECAO_COMERCIAL", 2), "Seção inválida para o cliente informado !", MsgDlgType::mtError},
    };
    for (const Caso &c : casos) {
        // All cases fail on the same lines, so the name is what tells them apart in the test
        // output.
        SCOPED_TRACE(c.nome);
        // Runs before novo() so that the insert and the field changes already see the altered
        // data.
        if (!c.preparo.isEmpty())
            exec(c.preparo);
        // Assigned over the same member, because p keeps its address. This also brings the focus
        // count back to 0.
        digitacao = DigitacaoTeste();
        Query &q = novo();
        // Calling an empty std::function throws, so cases without a change must be skipped here.
        if (c.ajusta)
            c.ajusta(q);
        // A new script for each case, so last() cannot return the message of the case before.
        MessageScript script;
        EXPECT_THROW(q.Post(), AbortException);
        // The next lines read through the pointer, so a missing message has to end the test here.
        ASSERT_NE(script.last(), nullptr);
        EXPECT_EQ(script.last()->text, c.mensagem);
        EXPECT_EQ(script.last()->type, c.tipo);
        EXPECT_EQ(digitacao.focosEquipe, c.focosEquipe);
        // A refusal keeps the row in insert with what was typed, so it can be corrected and saved
        // again. Cancel then discards it before the next case.
        EXPECT_EQ(q.State(), DataSetState::Insert);
        q.Cancel();
        EXPECT_EQ(escritos(), "0|0|0");
        // Back to the fixture's data for the next case.
        exec("DELETE FROM orvik_fin.historico_bloqueio_cliente; DELETE FROM orvik_ven.secao_comercial_cliente;"
             "DELETE FROM orvik_ven.equipe_venda;"
             "UPDATE orvik_fin.cliente SET sequencial_regiao_venda = 5;"
             "UPDATE orvik_ven.parametros SET filtro_categoria_pedido = 0, tabela_preco_descentralizada = 0;"
             "UPDATE orvik_ven.tabela_preco SET codigo_empresa = 1");
    }
}

TEST_F(PedidoDevolucaoTest, RulesThatPassFillTheOrder)
{
    // The one team of the user fills the order; a category of the client passes
    // filter 3; the section of a client without sections is cleared; the
    // client's block released by its newest row does not refuse.
    exec(QStringLiteral("INSERT INTO orvik_ven.equipe_venda VALUES (1, 11, 'Equipe A');"
                        "INSERT INTO orvik_ven.equipe_venda_usuario VALUES (1, '%1');"
                        "UPDATE orvik_ven.parametros SET filtro_categoria_pedido = 3;"
                        "INSERT INTO orvik_fin.historico_bloqueio_cliente VALUES (1, 80, DATE '2024-01-01', 'B', NULL),"
                        " (2, 80, DATE '2024-02-01', 'L', NULL);")
             .arg(usuario));
    digitacao.filtro = "E";
    Query &q = novo();
    // Filter 3 accepts a link to either side: 71 belongs to the client only and passes here, and
    // 70, the agent's, passes in the second order below. Filter 0 refuses 71 and filter 1 refuses
    // 70 in the cases above.
    q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(71);
    // The same section 2 is refused when the client has sections and it is not among them. Here
    // the client has none, so the save clears it instead.
    q.FieldByName("ID_SECAO_COMERCIAL").SetAsInteger(2);
    grava();
    // Nobody set the team: the rule found the single one of the user and filled code, description
    // and key.
    EXPECT_EQ(q.FieldByName("CODIGO_EQUIPE_VENDA").AsInteger(), 11);
    EXPECT_EQ(q.FieldByName("DESCRICAO_EQUIPE_VENDA").AsString(), "Equipe A");
    // Without COALESCE the cleared section would vanish from the text, since concat_ws skips
    // nulls, instead of showing as -1.
    EXPECT_EQ(scalar("SELECT concat_ws('|', id_equipe_venda, sequencial_categoria_pedido, COALESCE(id_secao_comercial, -1))"
                     " FROM orvik_ven.pedido"),
              "1|71|-1");

    // Outside filter "E" the team is cleared; filter "R" with the user's own region passes.
    exec(QStringLiteral("INSERT INTO orvik_fin.regiao_usuario VALUES (5, '%1')").arg(usuario));
    digitacao.filtro = "R";
    digitacao.visualizar = 0;
    Query &outro = novo();
    outro.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(70);
    // Set by hand so that there is something to clear.
    outro.FieldByName("ID_EQUIPE_VENDA").SetAsInteger(1);
    MessageScript script;
    script.answer(mrYes);   // the same day's order of the client
    grava();
    // One order without a team is the second. The first keeps team 1.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.pedido WHERE id_equipe_venda IS NULL"), "1");
}

TEST_F(PedidoDevolucaoTest, SameDayOrderAsksAndNoKeepsTheRow)
{
    // Only the client and the date are given beside the key, which is enough for the same-day
    // question.
    exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_cliente, data_emissao) VALUES (1, 80, LOCALTIMESTAMP(0))");
    Query &q = novo();
    MessageScript script;
    script.answer(mrNo);
    EXPECT_THROW(q.Post(), AbortException);
    ASSERT_NE(script.last(), nullptr);
    EXPECT_EQ(script.last()->text, "Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
    EXPECT_EQ(script.last()->type, MsgDlgType::mtConfirmation);
    // After No the row is still in insert, and the grava() below saves that same row without a new
    // novo().
    EXPECT_EQ(q.State(), DataSetState::Insert);
    EXPECT_EQ(escritos(), "1|0|0");

    // An order of another day does not ask.
    exec("UPDATE orvik_ven.pedido SET data_emissao = LOCALTIMESTAMP(0) - INTERVAL '1 day'");
    // Empties the script so that shown() covers only the next save.
    script.clear();
    grava();
    EXPECT_TRUE(script.shown().empty());
    // The first order was put in by SQL, past the save rules, so it has no key-0 entry. The single
    // entry belongs to the order just saved.
    EXPECT_EQ(escritos(), "2|0|1");
}

TEST_F(PedidoDevolucaoTest, FailedSaveWritesNothingWithTheOrder)
{
    // With this on, a save also writes an occurrence, so there is more than the order itself to be
    // undone.
    exec("UPDATE orvik.config_orvik SET controla_numeracao_pedido = 1");
    Query &q = novo();
    // The order's insert fails after the rules passed: its occurrence and key-0 entry go with it.
    exec("ALTER TABLE orvik_ven.pedido ADD CONSTRAINT pedido_sem_cliente_80 CHECK (codigo_cliente <> 80)");
    // The error is the database's and not an AbortException, which shows that the rules had let
    // the order through.
    EXPECT_THROW(grava(), DatabaseError);
    EXPECT_EQ(escritos(), "0|0|0");
    // CommitUpdates was not reached, so the row is still waiting to be applied.
    EXPECT_TRUE(q.UpdatesPending());
}

} // namespace
