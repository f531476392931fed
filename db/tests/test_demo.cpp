// The demo data as a first start loads it (scripts/db load ... demo): the
// documents it shows are valid ones, and the settlements the system produced
// for it (db/demo/generate) keep their books.
#include "framework/routines/Rotinas.h"
#include "framework/testing/DbAdmin.h"
#include "framework/testing/FormTest.h"   // readable texts in failures

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

namespace admin = orvik::testing::admin;

namespace {

// One database with the demo for every test of the file (loading it takes seconds).
class DemoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_nome = QStringLiteral("demo_%1").arg(getpid());
        PGconn *server = admin::connectOrFail(admin::serverBase() + " dbname=postgres");
        ASSERT_NE(server, nullptr);
        QString erro;
        admin::run(server, "DROP DATABASE IF EXISTS " + s_nome + " WITH (FORCE)");
        const bool criado = admin::run(server, "CREATE DATABASE " + s_nome, &erro);
        PQfinish(server);
        ASSERT_TRUE(criado) << erro.toStdString();
        const QString conexao = admin::serverBase() + " dbname=" + s_nome;
        QProcess carga;
        carga.setProcessChannelMode(QProcess::MergedChannels);
        carga.start(QStringLiteral(ORVIK_SOURCE_DIR "/scripts/db"), {QStringLiteral("load"), conexao, QStringLiteral("demo")});
        ASSERT_TRUE(carga.waitForFinished(240000));
        ASSERT_EQ(carga.exitCode(), 0) << carga.readAll().toStdString();
        s_conexao = admin::connectOrFail(conexao);
    }

    static void TearDownTestSuite()
    {
        if (s_conexao)
            PQfinish(s_conexao);
        s_conexao = nullptr;
        if (PGconn *server = admin::connectOrFail(admin::serverBase() + " dbname=postgres")) {
            admin::run(server, "DROP DATABASE IF EXISTS " + s_nome + " WITH (FORCE)");
            PQfinish(server);
        }
    }

    void SetUp() override { ASSERT_NE(s_conexao, nullptr) << "the demo did not load"; }

    // Every row of the query, its columns joined by " | ".
    static QStringList linhas(const QString &sql)
    {
        QStringList saida;
        PGresult *r = PQexec(s_conexao, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            ADD_FAILURE() << PQresultErrorMessage(r) << sql.toStdString();
        } else {
            for (int i = 0; i < PQntuples(r); ++i) {
                QStringList colunas;
                for (int j = 0; j < PQnfields(r); ++j)
                    colunas << QString::fromUtf8(PQgetvalue(r, i, j));
                saida << colunas.join(QStringLiteral(" | "));
            }
        }
        PQclear(r);
        return saida;
    }

    static inline QString s_nome;
    static inline PGconn *s_conexao = nullptr;
};

// Every CNPJ and CPF column of every table, each value checked by the routine
// the windows check a typed document with: 11 digits a CPF, 14 a CNPJ.
TEST_F(DemoTest, EveryCnpjAndCpfCarriesValidCheckDigits)
{
    const QStringList colunas = linhas(QStringLiteral(
        "SELECT format('%I.%I', c.table_schema, c.table_name), quote_ident(c.column_name) "
        "  FROM information_schema.columns c "
        "  JOIN information_schema.tables t ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
        " WHERE t.table_type = 'BASE TABLE' AND c.table_schema LIKE 'orvik%' "
        "   AND c.column_name ~ '(cnpj|cpf|cgc)' AND c.column_name NOT LIKE 'mascara%' "
        "   AND c.data_type IN ('character varying', 'character', 'text') "
        " ORDER BY 1, 2"));
    ASSERT_GT(colunas.size(), 10);
    int conferidos = 0;
    for (const QString &linha : colunas) {
        const QStringList tc = linha.split(QStringLiteral(" | "));
        const QStringList valores = linhas(QStringLiteral("SELECT DISTINCT %2 FROM %1 WHERE TRIM(%2) <> ''").arg(tc[0], tc[1]));
        for (const QString &valor : valores) {
            const int digitos = SomenteNumeros(valor).size();
            const bool valido = digitos == 11 ? CPFValido(valor) : digitos == 14 && CNPJValido(valor);
            EXPECT_TRUE(valido) << tc[0].toStdString() << "." << tc[1].toStdString() << " holds " << valor.toStdString();
            ++conferidos;
        }
    }
    // The companies, ranchers, suppliers, customers and carriers of the demo are among them.
    EXPECT_GT(conferidos, 25);
}

// The settlements with their own incoming note (those db/demo/generate has the
// settlement editor make): each lists in the invoicing window, its payment
// lines add up to its net, its note's items to the note's products total, the
// note's total is the products less the discounts plus the expenses, and no
// advance is linked to two notes. Each row printed is a broken book.
TEST_F(DemoTest, ProducedSettlementsKeepTheirBooks)
{
    const QString acertos = QStringLiteral(
        "SELECT a.id_acerto, a.sequencial_nota_entrada FROM orvik_pec.acerto a "
        " WHERE EXISTS (SELECT 1 FROM orvik_pec.acerto_lote l WHERE l.id_acerto = a.id_acerto) "
        "   AND EXISTS (SELECT 1 FROM orvik_pec.acerto_nota_fiscal f WHERE f.id_acerto = a.id_acerto "
        "                  AND f.tipo_nota = 'F' AND f.sequencial_nota_entrada IS NOT NULL)");
    // Orders 302-304: one invoiced in two instalments, one in cash, one whose notes were cancelled.
    EXPECT_EQ(linhas("SELECT string_agg(CAST(a.id_ordem_compra_gado AS text), ' ' ORDER BY a.id_ordem_compra_gado) FROM orvik_pec.acerto a "
                     "WHERE a.id_acerto IN (SELECT id_acerto FROM (" + acertos + ") x)"),
              QStringList{QStringLiteral("302 303 304")});
    EXPECT_EQ(linhas("SELECT 'net ' || a.valor_liquido || ' lines ' || COALESCE(SUM(f.valor), 0) || ' of ' || a.id_acerto "
                     "  FROM orvik_pec.acerto a LEFT JOIN orvik_pec.acerto_forma_pagamento f ON f.id_acerto = a.id_acerto "
                     " WHERE a.id_acerto IN (SELECT id_acerto FROM (" + acertos + ") x) "
                     " GROUP BY a.id_acerto, a.valor_liquido HAVING a.valor_liquido <> COALESCE(SUM(f.valor), 0)"),
              QStringList{});
    EXPECT_EQ(linhas("SELECT 'note ' || n.sequencial_nota_entrada || ' products ' || n.total_produtos || ' items ' || "
                     "       COALESCE((SELECT SUM(i.valor_total) FROM orvik_pec.item_especie_nota i "
                     "                  WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada), 0) || ' total ' || "
                     "       n.valor_total "
                     "  FROM orvik_mat.nota_entrada n "
                     " WHERE n.sequencial_nota_entrada IN (SELECT f.sequencial_nota_entrada FROM orvik_pec.acerto_nota_fiscal f "
                     "          WHERE f.id_acerto IN (SELECT id_acerto FROM (" + acertos + ") x)) "
                     "   AND (n.total_produtos <> COALESCE((SELECT SUM(i.valor_total) FROM orvik_pec.item_especie_nota i "
                     "                                       WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada), 0) "
                     "        OR n.valor_total <> n.total_produtos - COALESCE(n.descontos, 0) "
                     "                            + COALESCE(n.despesas_acessorias, 0) + COALESCE(n.frete, 0))"),
              QStringList{});
    // A settlement's note total is what it pays the rancher (the Funrural shown apart as a discount).
    EXPECT_EQ(linhas("SELECT 'settlement ' || a.id_acerto || ' net ' || a.valor_liquido || ' note ' || n.valor_total "
                     "  FROM orvik_pec.acerto a JOIN orvik_mat.nota_entrada n "
                     "    ON n.sequencial_nota_entrada = a.sequencial_nota_entrada "
                     " WHERE a.id_acerto IN (SELECT id_acerto FROM (" + acertos + ") x) "
                     "   AND n.valor_total <> a.valor_liquido + COALESCE(a.valor_adiantamento, 0)"),
              QStringList{});
    EXPECT_EQ(linhas("SELECT 'advance ' || id_adiantamento_compra_gado || ' linked ' || COUNT(*) || ' times' "
                     "  FROM orvik_pec.adiantamento_nota_entrada n "
                     " WHERE id_adiantamento_compra_gado IS NOT NULL "
                     "   AND NOT EXISTS (SELECT 1 FROM orvik_mat.nota_entrada e "
                     "                    WHERE e.sequencial_nota_entrada = n.sequencial_nota_entrada AND e.situacao = 'C') "
                     " GROUP BY id_adiantamento_compra_gado HAVING COUNT(*) > 1"),
              QStringList{});
}

// The sales db/demo/generate has the invoicing and finance windows make, and
// every other standalone note with titles: each note's items add up to its
// products total and its titles to its total, each
// receipt's net is its gross plus its surcharges less its discounts and is the
// bank movement it made, each title's received value is what its receipts
// took, and a boleto title carries the nosso número its print gave it. Each
// row printed is a broken book.
TEST_F(DemoTest, ProducedSalesKeepTheirBooks)
{
    const QString notas = QStringLiteral("SELECT n.sequencial_nota_saida FROM orvik_mat.nota_saida n "
                                         " WHERE EXISTS (SELECT 1 FROM orvik_fin.relacionamento_titulo_receber r "
                                         "                WHERE r.sequencial_nota_saida = n.sequencial_nota_saida) "
                                         "   AND COALESCE(n.situacao, ' ') <> 'C'");
    // The produced titles, numbered from 1: four of notes in emission (two on Banco do Brasil's boletos, one in
    // the portfolio overdue, one received at the bank), one of a note still in typing, and two typed in the
    // title list, one pending and one sent for approval.
    EXPECT_EQ(linhas("SELECT string_agg(t.sequencial_titulo_receber || CASE WHEN n.sequencial_nota_saida IS NULL "
                     "         THEN ' manual ' || COALESCE(t.situacao_aprovacao, '-') "
                     "         ELSE ' note ' || COALESCE(n.situacao, 'typing') END, ', ' ORDER BY t.sequencial_titulo_receber) "
                     "  FROM orvik_fin.titulo_receber t "
                     "  LEFT JOIN orvik_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                     "  LEFT JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
                     " WHERE t.sequencial_titulo_receber < 50"),
              QStringList{QStringLiteral("1 note G, 2 note G, 3 note G, 4 note G, 5 note typing, 6 manual P, 7 manual N")});
    EXPECT_EQ(linhas("SELECT 'note ' || n.sequencial_nota_saida || ' products ' || n.total_produtos || ' items ' || "
                     "       COALESCE(i.soma, 0) || ' total ' || n.valor_total || ' titles ' || COALESCE(t.soma, 0) "
                     "  FROM orvik_mat.nota_saida n "
                     "  LEFT JOIN (SELECT sequencial_nota_saida, SUM(valor_total) AS soma FROM orvik_mat.item_nota_servico "
                     "              GROUP BY sequencial_nota_saida) i ON i.sequencial_nota_saida = n.sequencial_nota_saida "
                     "  LEFT JOIN (SELECT r.sequencial_nota_saida, SUM(x.valor) AS soma "
                     "               FROM orvik_fin.relacionamento_titulo_receber r "
                     "               JOIN orvik_fin.titulo_receber x ON x.sequencial_titulo_receber = r.sequencial_titulo_receber "
                     "              GROUP BY r.sequencial_nota_saida) t ON t.sequencial_nota_saida = n.sequencial_nota_saida "
                     " WHERE n.sequencial_nota_saida IN (" + notas + ") "
                     "   AND (n.total_produtos <> COALESCE(i.soma, 0) OR n.valor_total <> COALESCE(t.soma, 0))"),
              QStringList{});
    EXPECT_EQ(linhas("SELECT 'receipt of title ' || r.sequencial_titulo_receber || ' net ' || r.valor_liquido || "
                     "       ' gross and surcharges ' || (r.valor_bruto + COALESCE(r.acrescimo1, 0) + COALESCE(r.acrescimo2, 0) "
                     "                                    - COALESCE(r.desconto1, 0) - COALESCE(r.desconto2, 0)) || "
                     "       ' movement ' || COALESCE(m.valor, 0) "
                     "  FROM orvik_fin.recebimento_titulo r "
                     "  LEFT JOIN orvik_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario "
                     " WHERE r.valor_liquido <> r.valor_bruto + COALESCE(r.acrescimo1, 0) + COALESCE(r.acrescimo2, 0) "
                     "                         - COALESCE(r.desconto1, 0) - COALESCE(r.desconto2, 0) "
                     "    OR r.valor_liquido <> COALESCE(m.valor, 0)"),
              QStringList{});
    EXPECT_EQ(linhas("SELECT 'title ' || t.sequencial_titulo_receber || ' received ' || t.valor_recebido || ' receipts ' || "
                     "       COALESCE(SUM(r.valor_bruto), 0) "
                     "  FROM orvik_fin.titulo_receber t "
                     "  LEFT JOIN orvik_fin.recebimento_titulo r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                     " WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber "
                     "          FROM orvik_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida IN (" + notas + ")) "
                     " GROUP BY t.sequencial_titulo_receber, t.valor_recebido "
                     "HAVING t.valor_recebido <> COALESCE(SUM(r.valor_bruto), 0)"),
              QStringList{});
    EXPECT_EQ(linhas("SELECT 'boleto title ' || t.sequencial_titulo_receber || ' without its nosso número' "
                     "  FROM orvik_fin.titulo_receber t "
                     " WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber "
                     "          FROM orvik_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida IN (" + notas + ")) "
                     "   AND t.codigo_banco IS NOT NULL AND COALESCE(TRIM(t.numero_titulo_banco), '.') IN ('', '.')"),
              QStringList{});
}

// The legal entity's settlement (order 306) on the rancher's NF-e: its note is
// the incoming note that the NF-e's row made, carrying the key and the value
// the yard received with the cattle.
TEST_F(DemoTest, TheLegalEntitysSettlementTakesTheRanchersNfe)
{
    EXPECT_EQ(linhas("SELECT a.id_ordem_compra_gado || ' ' || f.tipo_nota || ' ' || "
                     "       (e.chave_acesso IS NOT NULL AND e.chave_acesso = p.chave_acesso) || ' ' || "
                     "       (n.valor_total = p.valor_total AND n.total_produtos = p.valor_total) "
                     "  FROM orvik_pec.acerto a "
                     "  JOIN orvik_pec.acerto_nota_fiscal f ON f.id_acerto = a.id_acerto "
                     "  JOIN orvik_pec.nota_fiscal_produtor p ON p.id_nota_fiscal_produtor = f.id_nota_fiscal_produtor "
                     "  JOIN orvik_mat.nota_entrada n ON n.sequencial_nota_entrada = f.sequencial_nota_entrada "
                     "  LEFT JOIN orvik_nfe.nota_fiscal e ON e.id_nota_fiscal = n.id_nota_fiscal "
                     " WHERE a.acerto_pessoa_juridica = 1 "
                     "   AND EXISTS (SELECT 1 FROM orvik_pec.acerto_lote l WHERE l.id_acerto = a.id_acerto)"),
              QStringList{QStringLiteral("306 J true true")});
}

// The real settlement of order 301's real lot: no note, its payment lines pay
// its net, each of the title species the purchase parameters keep out of the
// books.
TEST_F(DemoTest, TheRealSettlementPaysItsNetWithoutANote)
{
    EXPECT_EQ(linhas("SELECT a.id_ordem_compra_gado || ' ' || (a.sequencial_nota_entrada IS NULL) || ' ' || "
                     "       (a.valor_liquido > 0 AND a.valor_liquido = SUM(f.valor)) || ' ' || "
                     "       BOOL_AND(f.situacao_pagamento = 'R' AND f.sequencial_especie_titulo = p.especie_nao_contabilizar) "
                     "  FROM orvik_pec.acerto a "
                     "  JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado "
                     "  JOIN orvik_pec.parametros p ON p.codigo_empresa = o.codigo_empresa "
                     "  LEFT JOIN orvik_pec.acerto_forma_pagamento f ON f.id_acerto = a.id_acerto "
                     " WHERE a.situacao_acerto = 'R' "
                     "   AND EXISTS (SELECT 1 FROM orvik_pec.acerto_lote l WHERE l.id_acerto = a.id_acerto) "
                     " GROUP BY a.id_acerto, a.id_ordem_compra_gado, a.sequencial_nota_entrada, a.valor_liquido"),
              QStringList{QStringLiteral("301 true true true")});
}

// The planner's orders the purchase windows bought: approved or pending as
// the cash report shows them, their terms paying the order's value, and each
// instalment of an approved one counted in its day's purchase limit.
TEST_F(DemoTest, ThePlannersOrdersPayTheirValueWithinTheDaysCash)
{
    const QString ordens = QStringLiteral("101, 103, 105, 107");
    EXPECT_EQ(linhas("SELECT string_agg(o.id_ordem_compra_gado || ' ' || o.situacao || ' ' || "
                     "       ((SELECT SUM(f.valor_parcela) FROM orvik_pec.forma_pagamento_ordem_compra f "
                     "          WHERE f.id_ordem_compra_gado = o.id_ordem_compra_gado) = o.valor_total), ', ' "
                     "       ORDER BY o.id_ordem_compra_gado) "
                     "  FROM orvik_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado IN (" + ordens + ")"),
              QStringList{QStringLiteral("101 AP true, 103 PE true, 105 AP true, 107 PE true")});
    EXPECT_EQ(linhas("SELECT 'instalment of ' || f.id_ordem_compra_gado || ' on ' || f.data || ' outside the limits' "
                     "  FROM orvik_pec.forma_pagamento_ordem_compra f "
                     "  JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado "
                     " WHERE o.id_ordem_compra_gado IN (" + ordens + ") AND o.situacao = 'AP' "
                     "   AND NOT EXISTS (SELECT 1 FROM orvik_pec.alcada_compra_diaria a "
                     "                    WHERE a.codigo_empresa = o.codigo_empresa AND a.data = f.data "
                     "                      AND a.valor_comprado >= f.valor_parcela "
                     "                      AND a.caixa_disponivel = a.caixa_previsto - a.valor_comprado - a.valor_faturado)"),
              QStringList{});
}

} // namespace
