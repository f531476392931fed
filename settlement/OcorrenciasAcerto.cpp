/*
 * Keeps the rules for one occurrence row, working directly on the query that the caller's grid
 * shows. VerificaOcorrencia runs the checks in order and ends with CopiaOcorrencia, so a row that
 * passes also has its description and kind refreshed from the code. A refused row leaves through
 * Abort, which keeps the post from going on.
 */
#include "settlement/OcorrenciasAcerto.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>

using namespace orvik;

namespace settlement {

namespace {

// The text is looked up as a translation key in the TF_ItemFaturamentoDetalhe context, so callers
// pass literals marked with QT_TRANSLATE_NOOP for that same context.
void atencao(const char *texto)
{
    MessageBox(QCoreApplication::translate("TF_ItemFaturamentoDetalhe", texto),
               QCoreApplication::translate("TF_ItemFaturamentoDetalhe", "Atenção"), MB_OK | MB_ICONWARNING);
}

} // namespace

bool CopiaOcorrencia(Query &q)
{
    // A kind other than D, C or M gets a null DESCRICAO_TIPO, since the CASE has no ELSE.
    const QVariantMap o = SelectRow(QStringLiteral("SELECT /*PRG# 3331*/ DESCRICAO, TIPO,\n"
                                                   "       CASE TIPO WHEN 'D' THEN 'Débito' WHEN 'C' THEN 'Crédito'\n"
                                                   "                 WHEN 'M' THEN 'Demonstrativo' END AS DESCRICAO_TIPO\n"
                                                   "  FROM ORVIK_PEC.OCORRENCIA WHERE CODIGO_OCORRENCIA = :CODIGO"),
                                    {{"CODIGO", q.FieldByName("CODIGO_OCORRENCIA").AsFloat()}});
    // An unknown code returns before any field is written, so the row keeps its former description
    // and kind.
    if (o.isEmpty())
        return false;
    for (const char *campo : {"DESCRICAO", "TIPO", "DESCRICAO_TIPO"})
        q.FieldByName(QString::fromLatin1(campo)).SetValue(o.value(QString::fromLatin1(campo)));
    return true;
}

void VerificaOcorrencia(Query &q)
{
    // Blanks count as empty: an observation of three spaces is treated as missing.
    auto vazio = [&q](const char *campo) { return q.FieldByName(QString::fromLatin1(campo)).AsString().trimmed().isEmpty(); };
    // This test must precede the single checks, or leaving an untouched new row would raise the
    // missing date warning instead of dropping the row.
    if (vazio("DATA") && vazio("CODIGO_OCORRENCIA") && vazio("OBSERVACAO")) {
        q.Cancel();
        Abort();
    }
    // The order of the table is the order of the warnings; a row lacking both date and code
    // reports only the date, because the first gap aborts.
    const std::pair<const char *, const char *> obrigatorios[] = {
        {"DATA", QT_TRANSLATE_NOOP("TF_ItemFaturamentoDetalhe", "Data da Ocorrência não informada!")},
        {"CODIGO_OCORRENCIA", QT_TRANSLATE_NOOP("TF_ItemFaturamentoDetalhe", "Código da Ocorrência não informado!")},
        {"OBSERVACAO", QT_TRANSLATE_NOOP("TF_ItemFaturamentoDetalhe", "Observação da Ocorrência não informada!")}};
    for (const auto &[campo, texto] : obrigatorios)
        if (vazio(campo)) {
            atencao(texto);
            Abort();
        }
    if (!CopiaOcorrencia(q)) {
        atencao(QT_TRANSLATE_NOOP("TF_ItemFaturamentoDetalhe", "Código da Ocorrência não cadastrado!"));
        Abort();
    }
}

QString SqlPesquisaOcorrencia()
{
    return QStringLiteral("SELECT /*PRG# 3331*/ CODIGO_OCORRENCIA AS \"Código\", DESCRICAO AS \"Ocorrência\"\n"
                          "  FROM ORVIK_PEC.OCORRENCIA");
}

void CorOcorrencia(CellDraw &cell)
{
    if (!cell.DataSet || cell.DataSet->IsEmpty())
        return;
    // The focused cell returns early, so its white text is not overwritten by the colour of the
    // kind.
    if (cell.Focused && cell.Selected) {
        cell.TextColor = Qt::white;
        return;
    }
    const QString tipo = cell.Value("TIPO").toString();
    if (tipo == QLatin1String("D"))
        cell.TextColor = Qt::red;
    else if (tipo == QLatin1String("C"))
        cell.TextColor = Qt::blue;
}

} // namespace settlement
