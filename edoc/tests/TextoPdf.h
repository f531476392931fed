#pragma once
// The text of a report as its PDF reads (pdftotext, layout kept; pages end
// in form feeds).
#include "framework/report/Report.h"

#include <QProcess>
#include <QString>

inline QString textoPdf(orvik::report::Report &relatorio, const QString &arquivo)
{
    relatorio.ExportPdf(arquivo);
    QProcess leitor;
    leitor.start("pdftotext", {"-layout", arquivo, "-"});
    leitor.waitForFinished(30000);
    return QString::fromUtf8(leitor.readAllStandardOutput());
}
