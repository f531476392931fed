#pragma once
// Fakes of the document print tests: an office that converts nothing (the
// merged document stands for its PDF), a printer queue that holds each job for
// two looks, a shell that records what it opens, a small ODT template, and the
// text of a preview's pages.
#include "edoc/printing/MalaDireta.h"
#include "edoc/printing/Plataforma.h"
#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace {

// The text of the pages `d` (a TF_Preview) shows, through pdftotext; `d` is closed.
inline QString TextoDaPrevia(QDialog &d)
{
    QTemporaryDir dir;
    dynamic_cast<TF_Preview &>(d).ppViewer1->Pages()->WritePdf(dir.filePath("p.pdf"));
    QProcess p;
    p.start("pdftotext", {dir.filePath("p.pdf"), "-"});
    p.waitForFinished(30000);
    d.done(orvik::mrCancel);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class EscritorioFalso : public orvik::edoc::Escritorio {
public:
    QString resposta = "OPENOFFICE";
    QStringList convertidos;
    QString Detecta() override { return resposta; }
    QString ConvertePdf(const QString &documento, const QString &) override
    {
        convertidos << documento;
        return documento;   // the merged document stands for its PDF
    }
};

class FilaFalsa : public orvik::edoc::Spooler {
public:
    QStringList impressos;
    int trabalhos = 0;
    int perguntas = 0;
    QString ImpressoraPadrao() override { return "PDF"; }
    std::optional<int> TrabalhosNaFila(const QString &) override
    {
        ++perguntas;
        return trabalhos > 0 ? trabalhos-- : 0;
    }
    void Imprime(const QString &arquivo, const QString &, int) override
    {
        impressos << orvik::edoc::TextoDocumento(arquivo);   // read now: the form's folder goes with it
        trabalhos = 2;   // the queue holds the job for two looks
    }
};

class ShellFalso : public orvik::Shell {
public:
    QStringList abertos;
    bool Open(const QString &file) override
    {
        abertos << file;
        return true;
    }
};

inline QByteArray Odt(const QString &corpo)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("m.odt");
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    const QByteArray conteudo =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>" +
        corpo.toUtf8() + "</office:text></office:body></office:document-content>";
    for (const auto &[nome, dados] : {std::pair<const char *, QByteArray>{"mimetype", "application/vnd.oasis.opendocument.text"},
                                      std::pair<const char *, QByteArray>{"content.xml", conteudo}}) {
        void *copia = malloc(size_t(dados.size()));
        memcpy(copia, dados.constData(), size_t(dados.size()));
        zip_file_add(z, nome, zip_source_buffer(z, copia, zip_uint64_t(dados.size()), 1), 0);
    }
    zip_close(z);
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace
