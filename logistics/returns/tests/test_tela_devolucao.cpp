// The return context of the host's returns screen: without a registered
// screen nothing is answered; with one, the receivables see the return as the
// screen holds it, and the returned order's open titles come from a fixed
// statement with bound values.
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "logistics/returns/TelaDevolucao.h"
#include "logistics/returns/tests/TelaDevolucaoTeste.h"

#include <gtest/gtest.h>

using namespace orvik;
namespace lg = orvik::logistics;

namespace {

class TelaDevolucaoTest : public orvik::testing::DbTest {
protected:
    void TearDown() override
    {
        // The registration is global and would outlast the test, so it is cleared for the next
        // one.
        lg::SetTelaDevolucao(nullptr);
        DbTest::TearDown();
    }
};

TEST_F(TelaDevolucaoTest, WithoutScreenNothingIsAnswered)
{
    lg::SetTelaDevolucao(nullptr);
    EXPECT_EQ(lg::TelaDevolucaoAtual(), nullptr);
    try {
        // TelaDevolucaoAtual() reports a missing screen as null, while this call throws, so its
        // callers can use the result without a check.
        lg::ExigeTelaDevolucao();
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.Message(), "Nenhuma tela de devolução de produtos informa a devolução: a operação não foi feita.");
    }
    lg::DevolucaoTitulosDaTela receber;
    receivables::DevolucaoEmCurso d;
    // Without a screen the answer is false rather than an error, unlike ExigeTelaDevolucao().
    EXPECT_FALSE(receber.Devolucao(d));
}

TEST_F(TelaDevolucaoTest, ReceivablesSeeTheReturnOfTheScreen)
{
    lg::testing::TelaDevolucaoTeste tela;
    lg::SetTelaDevolucao(&tela);
    // Set through the registered reference and expected back as IdDevolucao below, so both ways
    // lead to the same screen.
    lg::ExigeTelaDevolucao().SetIdDevolucao(33);
    lg::DevolucaoTitulosDaTela receber;
    receber.tituloDevolucao = true;
    struct Caso {
        int tipo;
        const char *texto;
    };
    // Only the type changes between rounds. The other values are those the fake screen holds, and
    // they must arrive unchanged under each type.
    for (const Caso c : {Caso{0, "Devolução"}, Caso{1, "Refaturamento"}, Caso{8, "Devolução com Abatimento Outra Venda"}}) {
        SCOPED_TRACE(c.tipo);
        tela.tipo = c.tipo;
        // New in each round, so a value left over from the previous one cannot satisfy a check.
        receivables::DevolucaoEmCurso d;
        ASSERT_TRUE(receber.Devolucao(d));
        EXPECT_EQ(d.Tipo, QString::fromUtf8(c.texto));
        EXPECT_TRUE(d.Integral);
        EXPECT_TRUE(d.QuebraPeso);
        EXPECT_EQ(d.Composicao, "N");
        EXPECT_EQ(d.TotalDesconto, 150.5);
        EXPECT_EQ(d.TotalDesconto2, 2);
        EXPECT_EQ(d.TotalValorIcmsSt, 3);
        EXPECT_EQ(d.TotalGeral, 1000);
        EXPECT_EQ(d.DescontoSobrepreco, 4);
        EXPECT_EQ(d.Pedido, 500);
        EXPECT_EQ(d.IdDevolucao, 33);
        EXPECT_FALSE(d.PedidoAgrupado);
    }
    // This answer comes from the flag set on receber itself, not from the screen.
    EXPECT_TRUE(receber.TituloDevolucao());
}

TEST_F(TelaDevolucaoTest, OpenTitlesOfTheReturnedOrder)
{
    database();
    // Of the two titles of order 500, A2 has a settlement date and drops out. B1 is open but
    // belongs to order 501. That leaves A1 with its full 100.
    exec(R"SQL(
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (80, 'Açougue São João');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente, valor,
  data_baixa) VALUES (1, 'A1', 1, 80, 100, NULL), (2, 'A2', 1, 80, 50, CURRENT_DATE), (3, 'B1', 1, 80, 70, NULL);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (1, 900, 500), (2, 900, 500), (3, 901, 501);
)SQL");
    Query q;
    q.SQL.SetText(lg::SqlTitulosPedidoDevolvido());
    // A value that would change the statement stays a value.
    for (const auto &[pedido, esperado] : {std::pair<QVariant, int>{500, 1}, {QStringLiteral("500 OR 1=1"), -1}}) {
        // The statement is set once and reused, so the query is closed before it gets new values.
        q.Close();
        q.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
        // A1 belongs to company 1 and is still found, so 0 here does not restrict the company.
        q.ParamByName("EMPRESA").SetAsInteger(0);
        q.ParamByName("LOCAL").SetAsInteger(0);
        if (esperado < 0) {
            EXPECT_THROW(q.Open(), Error);
            continue;
        }
        q.Open();
        // Stops the test if the row is missing, since the reads below need it.
        ASSERT_EQ(q.RecordCount(), esperado);
        EXPECT_EQ(q.FieldByName("Numero").AsString(), "A1");
        EXPECT_EQ(q.FieldByName("VALOR_ABERTO").AsFloat(), 100);
    }
}

} // namespace
