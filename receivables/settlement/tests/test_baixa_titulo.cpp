// What a settlement row does to its title, whatever writes it: the received
// value is the sum of the gross values of every bank, direct and cheque
// settlement row; the title reads settled (date, type letter, user of the
// last settlement) once nothing is left open, and open again when a row goes.
#include "LiquidacaoFixture.h"

#include "framework/testing/DbAdmin.h"

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

using receivables::testing::LiquidacaoTest;
namespace admin = orvik::testing::admin;

namespace {

class BaixaTitulo : public LiquidacaoTest {
protected:
    QString Situacao(qint64 chave)
    {
        return scalar(QStringLiteral("SELECT valor_recebido || '|' || COALESCE(TO_CHAR(data_baixa, 'YYYY-MM-DD'), '-')"
                                     " || '|' || COALESCE(codigo_tipo_baixa, '-') || '|' || COALESCE(usuario_baixa, '-')"
                                     " FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                          .arg(chave));
    }
};

TEST_F(BaixaTitulo, SettlementRowsKeepTheTitlesReceivedValueAndSettlementAsTheyComeAndGo)
{
    Titulo(1, 1, "100-1", hoje);
    exec("UPDATE orvik_fin.titulo_receber SET abatimento = 10 WHERE sequencial_titulo_receber = 1");
    exec("INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (900, 50)");
    const struct {
        const char *sql;
        const char *situacao;
    } passos[] = {
        // Partly received: no settlement yet.
        {"INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data, usuario) VALUES (1, 2, 40, 41, DATE '2026-03-01', 'caixa')",
         "40.00|-|-|-"},
        {"INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
         "codigo_tipo_baixa, valor_bruto, valor_liquido, data, usuario) VALUES (900, 1, 1, 45, 45, "
         "DATE '2026-03-05', 'banco')",
         "85.00|-|-|-"},
        // The open value counts the rebate: 40 + 45 + 5 settles 90 of 100 - 10,
        // and the later cheque settlement is the last one.
        {"INSERT INTO orvik_fin.recebimento_titulo_cheque (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data, usuario) VALUES (1, 3, 5, 5, DATE '2026-03-09', 'cheques')",
         "90.00|2026-03-09|C|cheques"},
        // Changing a gross value recomputes the sum.
        {"UPDATE orvik_fin.recebimento_fatura SET valor_bruto = 10 WHERE sequencial_titulo_receber = 1",
         "60.00|-|-|-"},
        {"UPDATE orvik_fin.recebimento_fatura SET valor_bruto = 40 WHERE sequencial_titulo_receber = 1",
         "90.00|2026-03-09|C|cheques"},
        // Removing the rows reopens the title step by step.
        {"DELETE FROM orvik_fin.recebimento_titulo_cheque", "85.00|-|-|-"},
        {"DELETE FROM orvik_fin.recebimento_titulo", "40.00|-|-|-"},
        {"DELETE FROM orvik_fin.recebimento_fatura", "0.00|-|-|-"},
    };
    for (const auto &p : passos) {
        exec(QString::fromUtf8(p.sql));
        EXPECT_EQ(Situacao(1), QString::fromUtf8(p.situacao)) << p.sql;
    }
}

TEST_F(BaixaTitulo, MovingARowToAnotherTitleSettlesOneAndReopensTheOther)
{
    Titulo(1, 1, "100-1", hoje);
    Titulo(2, 1, "100-2", hoje);
    exec("INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data, usuario) VALUES (1, 4, 100, 100, DATE '2026-04-01', 'caixa')");
    EXPECT_EQ(Situacao(1), "100.00|2026-04-01|N|caixa");
    exec("UPDATE orvik_fin.recebimento_fatura SET sequencial_titulo_receber = 2");
    EXPECT_EQ(Situacao(1), "0.00|-|-|-");
    EXPECT_EQ(Situacao(2), "100.00|2026-04-01|N|caixa");
}

// No settlement row, whichever table it goes to, takes a title past what is
// still open or settles a settled title again; the refusal names the title.
TEST_F(BaixaTitulo, ARowPastTheOpenValueIsRefusedNamingTheTitle)
{
    Titulo(1, 1, "100-1", hoje);
    Titulo(2, 1, "100-2", hoje);
    exec("INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (900, 50)");
    exec("INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data, usuario) VALUES (1, 2, 60, 60, DATE '2026-03-01', 'caixa'), "
         "(2, 2, 100, 100, DATE '2026-03-01', 'caixa')");
    PGconn *c = admin::connectOrFail(connInfo());
    ASSERT_NE(c, nullptr);
    const struct {
        const char *sql;
        const char *erro;
    } casos[] = {
        {"INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
         "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (900, 1, 1, 40.01, 40.01, CURRENT_DATE)",
         "A baixa de 40,01 do título 100-1 ultrapassa o valor em aberto de 40,00."},
        {"INSERT INTO orvik_fin.recebimento_titulo_cheque (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data) VALUES (1, 3, 1000, 1000, CURRENT_DATE)",
         "A baixa de 1.000,00 do título 100-1 ultrapassa o valor em aberto de 40,00."},
        // Two rows of one statement count each other.
        {"INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data) VALUES (1, 2, 30, 30, CURRENT_DATE), (1, 2, 30, 30, CURRENT_DATE)",
         "A baixa de 30,00 do título 100-1 ultrapassa o valor em aberto de 10,00."},
        // A changed row counts once.
        {"UPDATE orvik_fin.recebimento_fatura SET valor_bruto = 100.01 WHERE sequencial_titulo_receber = 1",
         "A baixa de 100,01 do título 100-1 ultrapassa o valor em aberto de 100,00."},
        // A settled title takes nothing more, neither a new row nor a row moved onto it.
        {"INSERT INTO orvik_fin.recebimento_titulo_cheque (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data) VALUES (2, 3, 0.01, 0.01, CURRENT_DATE)",
         "O título 100-2 já está liquidado."},
        {"UPDATE orvik_fin.recebimento_fatura SET sequencial_titulo_receber = 2 WHERE sequencial_titulo_receber = 1",
         "O título 100-2 já está liquidado."},
    };
    for (const auto &caso : casos) {
        QString erro;
        EXPECT_FALSE(admin::run(c, QString::fromUtf8(caso.sql), &erro)) << caso.sql;
        EXPECT_TRUE(erro.contains(QString::fromUtf8(caso.erro))) << erro.toStdString();
    }
    PQfinish(c);
    EXPECT_EQ(Situacao(1), "60.00|-|-|-");
    // Exactly what is open settles it.
    exec("INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
         "codigo_tipo_baixa, valor_bruto, valor_liquido, data, usuario) VALUES (900, 1, 1, 40, 40, "
         "DATE '2026-03-05', 'banco')");
    EXPECT_EQ(Situacao(1), "100.00|2026-03-05|B|banco");
}

// Two cashiers settling one title at once: the second waits on the title's
// lock, then finds it settled; the title is received once.
TEST_F(BaixaTitulo, TwoConnectionsSettlingOneTitleSettleItOnce)
{
    Titulo(1, 1, "10450-1", hoje, "valor = 18450");
    PGconn *a = admin::connectOrFail(connInfo());
    PGconn *b = admin::connectOrFail(connInfo());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const QString baixa = QStringLiteral(
        "INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
        "valor_liquido, data) VALUES (1, 2, 18450, 18450, CURRENT_DATE)");
    ASSERT_TRUE(admin::run(a, "BEGIN"));
    ASSERT_TRUE(admin::run(a, baixa));
    std::atomic<bool> terminou{false};
    bool aceita = true;
    QString erro;
    std::thread segunda([&] {
        aceita = admin::run(b, baixa, &erro);
        terminou = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(terminou.load());
    EXPECT_TRUE(admin::run(a, "COMMIT"));
    segunda.join();
    EXPECT_FALSE(aceita);
    EXPECT_TRUE(erro.contains("O título 10450-1 já está liquidado.")) << erro.toStdString();
    PQfinish(a);
    PQfinish(b);
    EXPECT_EQ(ValorTitulo(1, "valor_recebido"), 18450);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.recebimento_fatura"), "1");
}

} // namespace
