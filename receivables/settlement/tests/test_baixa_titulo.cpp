// What a settlement row does to its title, whatever writes it: the received
// value is the sum of the gross values of every bank, direct and cheque
// settlement row; the title reads settled (date, type letter, user of the
// last settlement) once nothing is left open, and open again when a row goes.
#include "LiquidacaoFixture.h"

using receivables::testing::LiquidacaoTest;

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
        // The open value counts the rebate: 40 + 50 settles 90 of 100 - 10.
        {"INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
         "codigo_tipo_baixa, valor_bruto, valor_liquido, data, usuario) VALUES (900, 1, 1, 50, 50, "
         "DATE '2026-03-05', 'banco')",
         "90.00|2026-03-05|B|banco"},
        // A later cheque settlement becomes the last one.
        {"INSERT INTO orvik_fin.recebimento_titulo_cheque (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
         "valor_liquido, data, usuario) VALUES (1, 3, 5, 5, DATE '2026-03-09', 'cheques')",
         "95.00|2026-03-09|C|cheques"},
        // Changing a gross value recomputes the sum.
        {"UPDATE orvik_fin.recebimento_fatura SET valor_bruto = 10 WHERE sequencial_titulo_receber = 1",
         "65.00|-|-|-"},
        {"UPDATE orvik_fin.recebimento_fatura SET valor_bruto = 40 WHERE sequencial_titulo_receber = 1",
         "95.00|2026-03-09|C|cheques"},
        // Removing the rows reopens the title step by step.
        {"DELETE FROM orvik_fin.recebimento_titulo_cheque", "90.00|2026-03-05|B|banco"},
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

} // namespace
