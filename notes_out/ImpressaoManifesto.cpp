/*
 * Prints the rows of a bill's cargo manifests on the pre-printed form by line and column. The
 * caller sets up and opens the job, opens a query built from SqlRelatorioManifesto and hands both
 * to ImprimeManifesto, which walks the rows once. The heading takes its data from the row that
 * starts a page, while the footer takes the observation of the row printed last before it.
 */
#include "notes_out/ImpressaoManifesto.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/RDprint.h"
#include "framework/routines/U_ORVIK.h"
#include "notes_out/ListasFrete.h"

using orvik::report::RDprint;

namespace notes_out {

namespace {

// The last line of the form that holds a note and the footer's line.
constexpr int kUltimaLinhaDetalhe = 41;
constexpr int kLinhaRodape = 45;
constexpr int kPrimeiraLinhaDetalhe = 9;

// The form counts from line 0.
void Imp(RDprint &job, int linha, int coluna, const QString &texto, RDprint::Fonts fonte = RDprint::Cpi17)
{
    job.Print(linha + 1, coluna, texto, fonte);
}

// Reads the plate, city and manifest number from the query's current row, so the query must stand
// on the row that opens the page. This city comes from the company of that row's note; the
// footer's comes from the caller.
void Cabecalho(RDprint &job, orvik::Query &q, const QDate &dia, RDprint::Fonts estiloPadrao)
{
    Imp(job, 0, 1, QStringLiteral(" "), estiloPadrao);
    Imp(job, 1, 1, QStringLiteral(" "), RDprint::Cpi12);
    Imp(job, 3, 60, QStringLiteral("PLACA:"));
    Imp(job, 3, 68, q.FieldByName("PLACA").AsString());
    Imp(job, 4, 123, q.FieldByName("CIDADE_EMPRESA").AsString());
    // Padded with zeros to six digits: 123 prints as 000123, and a longer number prints whole.
    Imp(job, 4, 151, QStringLiteral("%1").arg(q.FieldByName("NUMERO_MANIFESTO").AsInteger(), 6, 10, QLatin1Char('0')),
        RDprint::Cpi12);
    Imp(job, 5, 122, dia.toString(QStringLiteral("dd")));
    Imp(job, 5, 125, QStringLiteral("DE"));
    Imp(job, 5, 128, MesManifesto(dia));
    Imp(job, 5, 141, QStringLiteral("DE"));
    Imp(job, 5, 144, dia.toString(QStringLiteral("yyyy")));
}

void Rodape(RDprint &job, const QString &observacao, const QString &cidade, const QDate &dia)
{
    Imp(job, kLinhaRodape, 2, observacao);
    Imp(job, kLinhaRodape, 114, cidade);
    Imp(job, kLinhaRodape, 131, QStringLiteral(" / "));
    Imp(job, kLinhaRodape, 134, dia.toString(QStringLiteral("dd")));
    Imp(job, kLinhaRodape, 137, QStringLiteral("DE"));
    Imp(job, kLinhaRodape, 140, MesManifesto(dia));
    Imp(job, kLinhaRodape, 150, QStringLiteral("DE"));
    Imp(job, kLinhaRodape, 153, dia.toString(QStringLiteral("yyyy")));
}

} // namespace

QString SqlRelatorioManifesto(bool ordenaPorNota)
{
    // The inner joins drop a manifest without items and an item whose note is not found; the left
    // joins keep a row whose company or client is missing, with those names null. The %1 at the
    // end takes the ORDER BY or nothing.
    return QStringLiteral(
               "SELECT /*PRG# 14960*/ F.NUMERO_CTRC, 'U' AS SERIE_CONHECIMENTO, NS.NOTA_SAIDA, NS.SERIE AS SERIE_NOTA,\n"
               "       NS.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO, M.ID_MANIFESTO_CARGA, M.OBSERVACAO,\n"
               "       C.RAZAO_SOCIAL AS CLIENTE, E.RAZAO_SOCIAL AS EMPRESA, E.CIDADE AS CIDADE_EMPRESA\n"
               "  FROM ORVIK_PEC.MANIFESTO_CARGA M\n"
               "  JOIN ORVIK_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC\n"
               "  JOIN ORVIK_PEC.ITEM_MANIFESTO_CARGA I ON I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA\n"
               "  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
               "  LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
               "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
               " WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC%1")
        .arg(ordenaPorNota ? QStringLiteral("\n ORDER BY NS.NOTA_SAIDA, I.ID_ITEM_MANIFESTO_CARGA") : QString());
}

void ConfiguraJobManifesto(RDprint &job) { ConfiguraFormulario(job, 51, 170, 20); }

QString MesManifesto(const QDate &dia) { return RetornaNomeMes(dia.month()).toUpper(); }

int ImprimeManifesto(RDprint &job, orvik::Query &q, const QString &cidade, const QDate &dia, unsigned estiloPadrao)
{
    int impressas = 0;
    int linha = kPrimeiraLinhaDetalhe;
    bool cabecalhoDevido = true;
    QString observacao;
    for (q.First(); !q.Eof(); q.Next()) {
        // The heading waits for a row because it reads that row's fields, so after a page break it
        // is printed when the next row arrives.
        if (cabecalhoDevido) {
            Cabecalho(job, q, dia, estiloPadrao);
            linha = kPrimeiraLinhaDetalhe;
            cabecalhoDevido = false;
        }
        Imp(job, linha, 2, q.FieldByName("NUMERO_CTRC").AsString());
        Imp(job, linha, 17, q.FieldByName("SERIE_CONHECIMENTO").AsString());
        Imp(job, linha, 25, q.FieldByName("NOTA_SAIDA").AsString());
        Imp(job, linha, 39, q.FieldByName("SERIE_NOTA").AsString());
        // This call does not go through Imp, so it adds the one-line shift itself. The value has
        // two decimals and no thousands separator: 1234.5 prints as 1234.50.
        job.PrintRight(linha + 1, 58, QString::number(q.FieldByName("VALOR_TOTAL").AsFloat(), 'f', 2), RDprint::Cpi17);
        Imp(job, linha, 65, q.FieldByName("EMPRESA").AsString());
        Imp(job, linha, 115, q.FieldByName("CLIENTE").AsString());
        observacao = q.FieldByName("OBSERVACAO").AsString();
        ++impressas;
        ++linha;
        if (linha > kUltimaLinhaDetalhe) {
            Rodape(job, observacao, cidade, dia);
            job.NewPage();
            cabecalhoDevido = true;
        }
    }
    if (impressas > 0)
        Rodape(job, observacao, cidade, dia);
    // Zero tells B_Imprime_ManifestoClick that nothing was printed, and it then leaves the
    // manifests' state alone.
    return impressas;
}

} // namespace notes_out
