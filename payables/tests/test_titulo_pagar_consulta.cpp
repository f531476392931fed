// The title query: which titles an open selects, the text search, and what
// the update object writes.
#include "TituloPagarFixture.h"

#include "framework/db/Errors.h"

using payables::PesquisaTitulo;
using payables::testing::TituloPagarTest;

namespace {

using Chaves = QList<qint64>;

// Four titles of company 1: open and not yet due (10), open and overdue (11),
// settled and not yet due (12), settled and overdue (13).
class SituacaoTest : public TituloPagarTest {
protected:
    void SetUp() override
    {
        TituloPagarTest::SetUp();
        Titulo(10, 1, 11, "A-10", hoje.addDays(5));
        Titulo(11, 1, 11, "B-11", hoje.addDays(-5));
        Titulo(12, 1, 11, "C-12", hoje.addDays(5), "data_baixa = CURRENT_DATE - 1");
        Titulo(13, 1, 11, "D-13", hoje.addDays(-5), "data_baixa = CURRENT_DATE - 1");
    }
};

TEST_F(SituacaoTest, StatusFlagsChooseTheSections)
{
    const struct {
        const char *flags;
        Chaves chaves;
    } cases[] = {
        {"SNN", {10}},           // open and not yet due
        {"SSN", {10, 12, 13}},   // not yet due, or settled
        {"SNS", {10, 11}},       // open
        {"NSN", {12, 13}},       // settled
        {"NSS", {11, 13}},       // due before today
        {"NNS", {11}},           // open and overdue
        {"SSS", {10, 11, 12, 13}},
        {"NNN", {10, 11, 12, 13}},
        {"", {10, 11, 12, 13}},
    };
    auto &l = Entra();
    for (const auto &c : cases) {
        const QString f = QString::fromLatin1(c.flags);
        l.Abre(0, 0, f.mid(0, 1), f.mid(1, 1), f.mid(2, 1));
        EXPECT_EQ(l.Chaves(), c.chaves) << c.flags;
    }
    // A key selects that title whatever the flags say; the neutral key 1 none.
    l.Abre(13, 0, "S", "N", "N");
    EXPECT_EQ(l.Chaves(), Chaves{13});
    l.Abre(1, 0, "S", "S", "S");
    EXPECT_EQ(l.Chaves(), Chaves{});
}

TEST_F(SituacaoTest, UsersSeeTheirOwnTitlesAndAllowedSpeciesOnly)
{
    Titulo(20, 1, 11, "OUTRO", hoje, "usuario_criacao = 'gerente'");
    Titulo(21, 1, 10, "TIT-21", hoje);         // species the buyer may not use
    Titulo(22, 3, 11, "EMP-3", hoje);          // company the buyer may not use
    Titulo(23, 2, 12, "EMP-2", hoje);

    auto &l = Entra();
    l.Abre(0, 0);
    EXPECT_EQ(l.Chaves(), (Chaves{10, 11, 12, 13, 20, 23}));
    l.Abre(0, 2);
    EXPECT_EQ(l.Chaves(), Chaves{23});
    for (qint64 invisivel : {21, 22}) {
        l.Abre(invisivel, 0, "S", "S", "S");
        EXPECT_TRUE(l.Q_TituloPagar.IsEmpty()) << invisivel;
    }

    // Without the right to see every title, or without an employee row, only his own.
    for (const char *funcionario : {"UPDATE orvik_rh.funcionario SET visualizar_titulo_pagar = 0",
                                    "DELETE FROM orvik_rh.funcionario"}) {
        exec(funcionario);
        l.Abre(0, 0);
        EXPECT_EQ(l.Chaves(), (Chaves{10, 11, 12, 13, 23})) << funcionario;
    }
}

TEST_F(SituacaoTest, TextSearchRewritesTheOperatorAndBindsTheValue)
{
    Titulo(30, 1, 11, "XABCY", hoje);
    Titulo(31, 1, 11, "xabcy", hoje);
    auto &l = Entra();
    l.pesquisa.Campo = 0;   // Numero_Titulo
    l.pesquisa.Operador = QStringLiteral("Contendo");
    l.pesquisa.Texto = QStringLiteral(" abc");
    l.Abre(0, 0);
    EXPECT_EQ(l.Q_TituloPagar.ParamByName("NUMERO_TITULO").AsString(), "%ABC%");
    EXPECT_EQ(l.Chaves(), Chaves{30});
    EXPECT_TRUE(l.Q_TituloPagar.SQL.Text().contains("T.NUMERO_TITULO LIKE :NUMERO_TITULO"));

    // Reopened without the design text (a company choice), the rewritten line stays.
    l.Abre(0, 1);
    EXPECT_TRUE(l.Q_TituloPagar.SQL.Text().contains("T.NUMERO_TITULO LIKE :NUMERO_TITULO"));
    EXPECT_EQ(l.Chaves(), Chaves{30});

    // A search starts again from the design text.
    l.Q_TituloPagar.Close();
    l.Q_TituloPagar.SQL.SetText(payables::SqlTituloPagar());
    l.pesquisa.Operador = QStringLiteral("=");
    l.pesquisa.CaixaTexto = PesquisaTitulo::Identico;
    l.pesquisa.Texto = QStringLiteral("xabcy");
    l.Abre(0, 0);
    EXPECT_EQ(l.Chaves(), Chaves{31});

    const struct {
        int campo;
        const char *operador;
        const char *texto;
        Chaves chaves;
    } cases[] = {
        {1, "=", "12", {12}},
        {9, ">=", "100", {10, 11, 12, 13, 30, 31}},
        {7, "<", "", {10, 11, 12, 13, 30, 31}},   // an empty text searches nothing
        {2, "Iniciado", "du", {10, 11, 12, 13, 30, 31}},
        {10, "Finalizado", "00", {10, 11, 12, 13, 30, 31}},
        {0, "<>", "A-10", {11, 12, 13, 30, 31}},
    };
    for (const auto &c : cases) {
        l.Q_TituloPagar.Close();
        l.Q_TituloPagar.SQL.SetText(payables::SqlTituloPagar());
        l.pesquisa = PesquisaTitulo{c.campo, QString::fromLatin1(c.operador), PesquisaTitulo::Maiusculas,
                                    QString::fromLatin1(c.texto)};
        l.Abre(0, 0);
        EXPECT_EQ(l.Chaves(), c.chaves) << c.campo << c.operador << c.texto;
    }

    // A value that is not a number stops the open with the conversion error.
    l.Q_TituloPagar.Close();
    l.Q_TituloPagar.SQL.SetText(payables::SqlTituloPagar());
    l.pesquisa = PesquisaTitulo{9, QStringLiteral("="), PesquisaTitulo::Maiusculas, QStringLiteral("abc")};
    try {
        l.Abre(0, 0);
        ADD_FAILURE() << "opened";
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), "'ABC' is not a valid floating point value");
    }
    EXPECT_FALSE(l.Q_TituloPagar.Active());
}

TEST_F(TituloPagarTest, DerivedColumnsOfATitle)
{
    exec("INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, CURRENT_DATE - 10, 5.5)");
    Titulo(40, 1, 11, "NAC", hoje.addDays(3));
    Titulo(41, 1, 11, "DOL", hoje.addDays(3), "codigo_indice = 2, origem = 'T', valor = 10");
    exec("INSERT INTO orvik_fin.contrato_cambio (sequencial_titulo_pagar, valor_cambio) VALUES (41, 5.0);"
         "INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) VALUES "
         "(40, 'V', 'gerente'), (40, 'A', 'orvik'), (40, 'A', 'orvik');"
         "INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago, moeda_pagamento, "
         "  valor_cotacao) VALUES (41, CURRENT_DATE, 2, 2, 5.5)");
    auto &l = Entra();
    l.Abre(40, 0);
    auto v = [&](const char *c) { return l.Q_TituloPagar.FieldByName(c).AsString(); };
    EXPECT_DOUBLE_EQ(l.Q_TituloPagar.FieldByName("VALOR_TITULO").AsFloat(), 100.0);
    EXPECT_EQ(v("CODIGO_ESPECIE"), "DUP");
    EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR"), "Fornecedor Bom");
    EXPECT_EQ(l.Q_TituloPagar.FieldByName("EXISTE_VISTO").AsInteger(), 1);
    EXPECT_EQ(l.Q_TituloPagar.FieldByName("EXISTE_APROVACAO").AsInteger(), 2);
    EXPECT_EQ(v("USUARIO_APROVACAO"), "orvik");
    EXPECT_EQ(v("DESC_TIPO_DESCONTO"), "%");
    EXPECT_EQ(v("SITUACAO"), "Pendente");
    EXPECT_EQ(v("CODIGO_BANCO_PAGAMENTO"), "");

    // A contract title in dollars takes the contract's rate; the updated value today's.
    l.Abre(41, 0);
    EXPECT_DOUBLE_EQ(l.Q_TituloPagar.FieldByName("VALOR_CAMBIO").AsFloat(), 5.0);
    EXPECT_DOUBLE_EQ(l.Q_TituloPagar.FieldByName("VALOR_TITULO").AsFloat(), 50.0);
    EXPECT_DOUBLE_EQ(l.Q_TituloPagar.FieldByName("COTACAO_HOJE").AsFloat(), 5.5);
    EXPECT_DOUBLE_EQ(l.Q_TituloPagar.FieldByName("VALOR_LIQUIDO_DOLAR").AsFloat(), 2.0);
    EXPECT_DOUBLE_EQ(l.Q_TituloPagar.FieldByName("VALOR_ATUALIZADO_DOLAR").AsFloat(), 8.0);
    EXPECT_DOUBLE_EQ(l.Q_TituloPagar.FieldByName("VALOR_ATUALIZADO").AsFloat(), 44.0);
}

// What the update object writes: empty charges as 0, an empty bank number as
// ".", insert-only columns, the two columns that differ between insert and update.
TEST_F(TituloPagarTest, UpdateObjectWriteRules)
{
    Titulo(50, 1, 11, "W", hoje.addDays(3), "observacao = repeat('x', 300)");
    auto &l = Entra();
    l.Abre(50, 0);
    orvik::Query &q = l.Q_TituloPagar;
    q.Edit();
    for (const char *c : {"MULTA", "JUROS_MULTA", "MORA_DIARIA", "JUROS_MORA", "VALOR_JUROS", "ABATIMENTO",
                          "DESPESAS", "DESCONTO_DIARIO", "NUMERO_TITULO_BANCO", "VALOR_FECHAMENTO_CAMBIO",
                          "VALOR_DOCUMENTO"})
        q.FieldByName(c).Clear();
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(999);
    q.FieldByName("CODIGO_USUARIO").SetAsInteger(999);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(scalar("SELECT multa || '/' || juros_multa || '/' || mora_diaria || '/' || juros_mora || '/' || "
                     "valor_juros || '/' || abatimento || '/' || despesas || '/' || desconto_diario || '/' || "
                     "numero_titulo_banco || '/' || valor_fechamento_cambio || '/' || "
                     "COALESCE(CAST(valor_documento AS varchar), 'null') || '/' || "
                     "COALESCE(CAST(sequencial_nota_entrada AS varchar), 'null') || '/' || "
                     "COALESCE(CAST(codigo_usuario AS varchar), 'null') || '/' || length(observacao) "
                     "FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 50"),
              "0.00/0.0000/0.00/0.0000/0.00/0.00/0.00/0.00/./0.000000/null/null/null/300");

    // A changed note is written whole.
    q.Edit();
    q.FieldByName("OBSERVACAO").SetAsString("nova");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(scalar("SELECT observacao FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 50"), "nova");

    // The insert: an empty document value is 0, an empty exchange rate stays empty.
    exec("DELETE FROM orvik_fin.titulo_pagar");
    exec("INSERT INTO orvik_fin.especie_titulo_usuario VALUES (10, 'COMPRADOR')");
    l.Abre(1, 0);
    q.Insert();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(100);
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Fornecedor Bom");
    q.FieldByName("NUMERO_TITULO").SetAsString("N1");
    q.FieldByName("DATA_VENCIMENTO").SetAsDate(hoje.addDays(10));
    q.FieldByName("VALOR_FECHAMENTO_CAMBIO").Clear();
    q.FieldByName("VALOR_DOCUMENTO").Clear();
    q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(77);
    l.Grava();
    EXPECT_EQ(scalar("SELECT COALESCE(CAST(valor_fechamento_cambio AS varchar), 'null') || '/' || valor_documento "
                     "|| '/' || numero_titulo_banco || '/' || sequencial_nota_entrada FROM orvik_fin.titulo_pagar"),
              "null/0.00/./77");
}

} // namespace
