// Money that no delete may lose: a title with any payment or receipt, even a
// partial one, stops every path that would delete it, with a message naming
// it; without one, deleting or undoing a document takes its own titles along.
// The schema keeps no cascade into money but the documented ones.
#include "framework/testing/DbTest.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <ostream>

using orvik::testing::DbTest;

namespace {

// Two incoming notes (10 with its own payable 20 and the paid advance 30 bound
// to it; 11 of a freight bill with payable 21), an outgoing note 50 of order 8
// in shipping list 7 with its receivable 60, and freight bill 70 whose notes
// are 11 and receivable 61. Title 99 belongs to another note and must stay.
constexpr const char *kFixture = R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um');
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, valor_total)
  VALUES (10, 1, 41, 'F', 100), (11, 1, 42, 'F', 80), (12, 1, 43, 'F', 5);
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, origem,
       data_vencimento, valor, sequencial_nota_entrada) VALUES
  (20, 1, '41/1', 'M', DATE '2026-12-30', 100, 10),
  (30, 1, 'AD-30', 'A', DATE '2026-11-30', 50, 10),
  (21, 1, '42/1', 'M', DATE '2026-12-30', 80, 11),
  (99, 1, '43/1', 'M', DATE '2026-12-30', 5, 12);
INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)
  VALUES (10, 30, 50);
INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (30, DATE '2026-11-30', 50);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, situacao, sequencial_romaneio,
       sequencial_pedido) VALUES (50, 1, 501, 'G', 7, 8);
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento,
       valor, sequencial_nota_saida) VALUES
  (60, 1, '501/1', DATE '2026-12-30', 100, 50), (61, 1, 'CT-9', DATE '2026-12-30', 80, NULL);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
       sequencial_pedido) VALUES (60, 50, 8);
INSERT INTO orvik_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, sequencial_nota_entrada,
       sequencial_titulo_receber) VALUES (70, 1, 9, 11, 61);
)SQL";

struct Caminho {
    const char *nome;
    const char *acao;  // the path's statement
    int titulo;        // the title paid in part for the refused run
    bool pagar;        // a payable (else a receivable)
    const char *sobra; // payables|receivables left after the run without payment, in key order
};

void PrintTo(const Caminho &c, std::ostream *os) { *os << c.nome; }

const Caminho kCaminhos[] = {
    {"PayableTitle", "DELETE FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 20", 20, true,
     "21,30,99|60,61"},
    {"ReceivableTitle", "DELETE FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 60", 60, false,
     "20,21,30,99|61"},
    {"IncomingNoteDeleted", "DELETE FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = 10", 20, true,
     "21,30,99|60,61"},
    {"IncomingNoteCancelled", "SELECT pkg_titulo_pagar.exclui_titulos_nota_entrada(10)", 20, true,
     "21,30,99|60,61"},
    {"OutgoingNoteDeleted", "DELETE FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 50", 60, false,
     "20,21,30,99|61"},
    {"OutgoingNoteTitles", "SELECT pkg_titulo_receber.exclui_titulos_nota(50)", 60, false, "20,21,30,99|61"},
    {"InvoicingUndone", "SELECT pkg_nota_saida.desfazer_faturamento(7, 8)", 60, false, "20,21,30,99|61"},
    {"FreightBillUndoneItsPayable", "SELECT pkg_frete_ctrc.desfazer_nota(70)", 21, true, "20,30,99|60"},
    {"FreightBillUndoneItsReceivable", "SELECT pkg_frete_ctrc.desfazer_nota(70)", 61, false, "20,30,99|60"},
    {"FreightBillGeneratedAgain", "SELECT pkg_frete_ctrc.gera_nota(70, 0, '', NULL, 0, 0, NULL, '', 0, 0)", 61,
     false, "20,30,99|60"},
};

class TitulosProtegidosTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (!HasFatalFailure())
            exec(kFixture);
    }

    // The server's error of a statement run on a connection of its own; empty when it succeeded.
    QString erro(const QString &sql)
    {
        PGconn *c = PQconnectdb(connInfo().toUtf8().constData());
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const ExecStatusType s = PQresultStatus(r);
        const QString mensagem = (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK)
                                     ? QString()
                                     : QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        PQclear(r);
        PQfinish(c);
        return mensagem;
    }

    QString titulos()
    {
        return scalar("SELECT COALESCE((SELECT string_agg(CAST(sequencial_titulo_pagar AS varchar), ',' "
                      "ORDER BY sequencial_titulo_pagar) FROM orvik_fin.titulo_pagar), '') || '|' || "
                      "COALESCE((SELECT string_agg(CAST(sequencial_titulo_receber AS varchar), ',' "
                      "ORDER BY sequencial_titulo_receber) FROM orvik_fin.titulo_receber), '')");
    }

    QString pagamentos()
    {
        return scalar("SELECT (SELECT string_agg(sequencial_titulo_pagar || ':' || valor_pago, ',' ORDER BY 1) "
                      "FROM orvik_fin.pagamento_titulo) || ' ' || COALESCE((SELECT string_agg("
                      "sequencial_titulo_receber || ':' || valor_bruto, ',' ORDER BY 1) "
                      "FROM orvik_fin.recebimento_titulo), '-')");
    }
};

class CaminhoTest : public TitulosProtegidosTest, public ::testing::WithParamInterface<Caminho> {};

// A title paid in part (DATA_BAIXA still empty) stops the path, named in the
// message, and every payment stays; once that payment is reversed the same
// path takes the document's own titles and nothing else.
TEST_P(CaminhoTest, RefusesAPartlyPaidTitleAndTakesUnpaidOnes)
{
    const Caminho &c = GetParam();
    const QString chave = QString::number(c.titulo);
    exec(c.pagar ? "INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (" +
                       chave + ", DATE '2026-12-01', 40)"
                 : "INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
                   "valor_bruto, valor_liquido, data) VALUES (1, " + chave + ", 40, 40, DATE '2026-12-01')");
    ASSERT_EQ(scalar(c.pagar ? "SELECT data_baixa IS NULL FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + chave
                             : "SELECT data_baixa IS NULL FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave),
              "t");
    const QString antes = titulos() + ' ' + pagamentos();
    const QString mensagem = erro(c.acao);
    EXPECT_TRUE(mensagem.startsWith("Operação não permitida! O Título " + chave + ' ') &&
                mensagem.endsWith(" já foi baixado."))
        << mensagem.toStdString();
    EXPECT_EQ(titulos() + ' ' + pagamentos(), antes);

    exec(c.pagar ? "DELETE FROM orvik_fin.pagamento_titulo WHERE sequencial_titulo_pagar = " + chave
                 : "DELETE FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + chave);
    EXPECT_EQ(erro(c.acao), QString());
    EXPECT_EQ(titulos(), QString::fromLatin1(c.sobra));
    EXPECT_EQ(pagamentos(), QStringLiteral("30:50.00 -"));
}

INSTANTIATE_TEST_SUITE_P(Caminhos, CaminhoTest, ::testing::ValuesIn(kCaminhos),
                         [](const ::testing::TestParamInfo<Caminho> &i) { return std::string(i.param.nome); });

// Undoing a note only detaches an advance bound to it: the advance and its
// payment stay, free for another note.
TEST_F(TitulosProtegidosTest, ANoteTakenAwayDetachesItsPaidAdvance)
{
    exec("DELETE FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = 10");
    EXPECT_EQ(scalar("SELECT COALESCE(CAST(sequencial_nota_entrada AS varchar), '-') || ' ' || valor_pago "
                     "FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 30"),
              "- 50.00");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.vencimentos_nota"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.pagamento_titulo"), "1");
}

// A payment made with an advance keeps both titles: neither the advance nor
// the title it paid can be deleted under it.
TEST_F(TitulosProtegidosTest, AnAdvanceThatPaidATitleCannotBeDeleted)
{
    exec("INSERT INTO orvik_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, "
         "sequencial_titulo_adiantamento, data, valor) VALUES (99, 21, DATE '2026-12-01', 5)");
    EXPECT_TRUE(erro("DELETE FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 21")
                    .contains("Título 21 (42/1) já foi baixado"));
    EXPECT_TRUE(erro("DELETE FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 99")
                    .contains("Título 99 (43/1) já foi baixado"));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.pagamento_tit_com_adiantamento"), "1");
}

// The cascades documented in docs/ARCHITECTURE.md ("Cascades into money"),
// as parent>child.
QSet<QString> cascadasDocumentadas()
{
    QFile doc(QStringLiteral(ORVIK_SOURCE_DIR "/docs/ARCHITECTURE.md"));
    if (!doc.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(doc.readAll());
    const qsizetype inicio = texto.indexOf(QStringLiteral("### Cascades into money"));
    if (inicio < 0)
        return {};
    const qsizetype fim = texto.indexOf(QStringLiteral("\n#"), inicio + 1);
    const QString secao = texto.mid(inicio, fim < 0 ? -1 : fim - inicio);
    QSet<QString> lista;
    static const QRegularExpression linha(QStringLiteral("^\\| `([a-z_.]+)` \\| `([a-z_.]+)` \\|"),
                                          QRegularExpression::MultilineOption);
    for (auto it = linha.globalMatch(secao); it.hasNext();) {
        const auto m = it.next();
        lista.insert(m.captured(1) + '>' + m.captured(2));
    }
    return lista;
}

// Money tables: the titles, bank movements and cheques, and every table that
// references one of them (a payment, a receipt, a link, a history row).
TEST_F(TitulosProtegidosTest, EveryCascadeIntoMoneyIsDocumented)
{
    const QString achadas = scalar(R"SQL(
WITH RECURSIVE fk AS (
  SELECT CAST(conrelid::regclass AS text) AS filho, CAST(confrelid::regclass AS text) AS pai, confdeltype
    FROM pg_constraint WHERE contype = 'f'),
dinheiro(t) AS (
  SELECT unnest(ARRAY['orvik_fin.titulo_pagar', 'orvik_fin.titulo_receber', 'orvik_fin.movimento_bancario',
                      'orvik_fin.cheque_pre'])
  UNION SELECT fk.filho FROM fk JOIN dinheiro ON fk.pai = dinheiro.t)
SELECT string_agg(DISTINCT pai || '>' || filho, ' ') FROM fk
 WHERE confdeltype = 'c' AND filho IN (SELECT t FROM dinheiro)
)SQL");
    const QSet<QString> documentadas = cascadasDocumentadas();
    ASSERT_FALSE(documentadas.isEmpty()) << "docs/ARCHITECTURE.md lists no cascade into money";
    QStringList fora, sobrando;
    const QStringList lista = achadas.split(' ', Qt::SkipEmptyParts);
    for (const QString &c : lista)
        if (!documentadas.contains(c))
            fora << c;
    for (const QString &c : documentadas)
        if (!lista.contains(c))
            sobrando << c;
    EXPECT_TRUE(fora.isEmpty()) << "cascades into money not documented: " << fora.join(' ').toStdString();
    EXPECT_TRUE(sobrando.isEmpty()) << "documented cascades the schema no longer has: "
                                    << sobrando.join(' ').toStdString();
}

} // namespace
