/*
 * Does the platform work of document printing: conversion to PDF by running soffice, printing and
 * queue counts through CUPS, and a table of paper forms per printer. The suite and the spooler are
 * single replaceable objects reached through EscritorioAtual and SpoolerAtual. A form takes effect
 * in steps: it is registered, then selected, and from then on OpcaoMidia describes it and the CUPS
 * spooler adds it to each job for that printer. All of this lives in memory for the life of the
 * process.
 */
#include "edoc/printing/Plataforma.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <map>
#include <vector>

namespace orvik::edoc {

namespace {

// The texts of this unit, under the "PlataformaImpressao" context of its catalog.
struct Textos {
    Q_DECLARE_TR_FUNCTIONS(PlataformaImpressao)
};

class EscritorioSoffice : public Escritorio {
public:
    QString Detecta() override
    {
        // The search is repeated on each call, so a suite installed while the program runs is
        // noticed.
        return QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ? QStringLiteral("NENHUM")
                                                                                   : QStringLiteral("OPENOFFICE");
    }
    // Blocks the caller until soffice ends, for two minutes at most. An exit code of 0 is not
    // enough: the PDF must also exist before its path is returned.
    QString ConvertePdf(const QString &documento, const QString &pasta) override
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            throw Error(Textos::tr("Não foi possível iniciar o OpenOffice.\r\nVerifique se este software está instalado!"));
        // The arguments go as a list without a shell, so paths with spaces need no quoting.
        QProcess p;
        // A profile of its own, so that a suite open on the desktop does not take the job.
        p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + QDir(pasta).absoluteFilePath(QStringLiteral(".perfil")),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                          QStringLiteral("--outdir"), pasta, documento});
        // A program that could not start also makes waitForFinished return false, so that case, a
        // timeout, a crash and a nonzero exit code share one error. The kill matters for the
        // timeout, where the process is still running.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            p.kill();
            throw Error(Textos::tr("Não foi possível converter o documento %1.").arg(documento));
        }
        // Only the last extension is replaced: "nota.v2.odt" is expected as "nota.v2.pdf".
        const QString pdf = QDir(pasta).absoluteFilePath(QFileInfo(documento).completeBaseName() + QStringLiteral(".pdf"));
        if (!QFileInfo::exists(pdf))
            throw Error(Textos::tr("Não foi possível converter o documento %1.").arg(documento));
        return pdf;
    }
};

class SpoolerCups : public Spooler {
public:
    QString ImpressoraPadrao() override
    {
        const char *d = cupsGetDefault();
        return d ? QString::fromUtf8(d) : QString();
    }
    std::optional<int> TrabalhosNaFila(const QString &impressora) override
    {
        cups_job_t *jobs = nullptr;
        // The 0 asks for the jobs of all users, so other people's documents count as well. A
        // negative result means the queue could not be read, which is kept apart from an empty
        // queue.
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, impressora.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        if (jobs)
            cupsFreeJobs(n, jobs);
        if (n < 0)
            return std::nullopt;
        return n;
    }
    void Imprime(const QString &arquivo, const QString &impressora, int copias) override
    {
        const QString destino = impressora.isEmpty() ? ImpressoraPadrao() : impressora;
        if (destino.isEmpty())
            throw Error(Textos::tr("Nenhuma impressora instalada."));
        cups_option_t *opcoes = nullptr;
        // cupsAddOption returns the new count and may move the array, so n and opcoes must be
        // carried together from call to call. Fewer than one copy is raised to one.
        int n = cupsAddOption("copies", QByteArray::number(std::max(1, copias)).constData(), 0, &opcoes);
        const QString midia = OpcaoMidia(destino);
        // CUPS wants name and value apart, so "media=Custom.180x180mm" is cut after the equals
        // sign. The form is looked up under destino, so the default printer gets its own form too.
        if (!midia.isEmpty())
            n = cupsAddOption("media", midia.section(u'=', 1).toUtf8().constData(), n, &opcoes);
        const int job = cupsPrintFile(destino.toUtf8().constData(), QFile::encodeName(arquivo).constData(),
                                      QFileInfo(arquivo).fileName().toUtf8().constData(), n, opcoes);
        // Freed before the result is tested, so the throw below does not leak the options.
        cupsFreeOptions(n, opcoes);
        if (job == 0)
            throw Error(Textos::tr("A impressora %1 recusou o documento: %2").arg(destino, QString::fromUtf8(cupsLastErrorString())));
    }
};

// Created on first use, and returned as a reference to the pointer itself so that
// InstalaEscritorio can replace the object.
std::unique_ptr<Escritorio> &escritorio()
{
    static std::unique_ptr<Escritorio> e = std::make_unique<EscritorioSoffice>();
    return e;
}
std::unique_ptr<Spooler> &spooler()
{
    static std::unique_ptr<Spooler> s = std::make_unique<SpoolerCups>();
    return s;
}

// The selection is kept as a name, not as a copy, so registering the form again with other
// measures changes what the next print uses. An empty name means none is selected.
struct FormulariosImpressora {
    std::vector<FormularioPapel> formularios;
    QString selecionado;
};
std::map<QString, FormulariosImpressora> &formularios()
{
    static std::map<QString, FormulariosImpressora> f;
    return f;
}

} // namespace

Escritorio &EscritorioAtual() { return *escritorio(); }
// The replaced object is destroyed here, so a reference taken earlier from EscritorioAtual must
// not be used afterwards.
void InstalaEscritorio(std::unique_ptr<Escritorio> e) { escritorio() = e ? std::move(e) : std::make_unique<EscritorioSoffice>(); }
Spooler &SpoolerAtual() { return *spooler(); }
void InstalaSpooler(std::unique_ptr<Spooler> s) { spooler() = s ? std::move(s) : std::make_unique<SpoolerCups>(); }

// The time is counted in nominal steps, not by a clock. With a limit of 1000 it waits 500, looks,
// waits 500, looks again and returns false if jobs remain. The first wait comes whatever the
// limit, so even a limit of 0 costs 500 ms.
bool EsperaFilaVazia(const QString &impressora, int limiteMs, const std::function<void(int)> &dorme)
{
    const auto espera = [&](int ms) {
        if (dorme)
            dorme(ms);
        else
            QThread::msleep(ulong(ms));
    };
    int esperado = 500;
    espera(500);
    for (;;) {
        const std::optional<int> n = SpoolerAtual().TrabalhosNaFila(impressora);
        if (!n || *n <= 0)
            return true;
        if (esperado >= limiteMs)
            return false;
        espera(500);
        esperado += 500;
    }
}

void RegistraFormularioPapel(const QString &impressora, const FormularioPapel &formulario)
{
    auto &f = formularios()[impressora].formularios;
    // A form of the same name is replaced and goes to the end: with A and B registered,
    // registering A again gives B, A, and A moves from position 1 to 2.
    std::erase_if(f, [&](const FormularioPapel &x) { return x.nome == formulario.nome; });
    f.push_back(formulario);
}

std::optional<FormularioPapel> FormularioPapelRegistrado(const QString &impressora, const QString &nome)
{
    // Uses find, because the index operator would create an entry for a printer that was merely
    // asked about.
    const auto it = formularios().find(impressora);
    if (it == formularios().end())
        return std::nullopt;
    for (const FormularioPapel &f : it->second.formularios)
        if (f.nome == nome)
            return f;
    return std::nullopt;
}

int QuantidadeFormulariosPapel(const QString &impressora)
{
    const auto it = formularios().find(impressora);
    return it == formularios().end() ? 0 : int(it->second.formularios.size());
}

int PosicaoFormularioPapel(const QString &impressora, const QString &nome)
{
    const auto it = formularios().find(impressora);
    if (it == formularios().end())
        return 0;
    for (size_t i = 0; i < it->second.formularios.size(); ++i)
        if (it->second.formularios[i].nome == nome)
            return int(i) + 1;
    // Positions start at 1, which leaves 0 for a printer or form that is not there.
    return 0;
}

void SelecionaFormularioPapel(const QString &impressora, const QString &nome)
{
    // Checked before the index operator below, so a failed selection changes nothing.
    if (!FormularioPapelRegistrado(impressora, nome))
        throw Error(Textos::tr("O formulário %1 não existe na impressora %2.").arg(nome, impressora));
    formularios()[impressora].selecionado = nome;
}

std::optional<FormularioPapel> FormularioPapelSelecionado(const QString &impressora)
{
    const auto it = formularios().find(impressora);
    if (it == formularios().end() || it->second.selecionado.isEmpty())
        return std::nullopt;
    return FormularioPapelRegistrado(impressora, it->second.selecionado);
}

QString OpcaoMidia(const QString &impressora)
{
    const std::optional<FormularioPapel> f = FormularioPapelSelecionado(impressora);
    if (!f)
        return {};
    // The 'g' format drops trailing zeros: 180000 gives "180" and 215900 gives "215.9".
    const auto mm = [](int milesimos) { return QString::number(milesimos / 1000.0, 'g', 10); };
    return QStringLiteral("media=Custom.%1x%2mm").arg(mm(f->largura), mm(f->altura));
}

QString ImpressoraFormulario()
{
    const QString s = qEnvironmentVariable("ORVIK_IMPRESSORA_FORMULARIO");
    return s.isEmpty() ? QStringLiteral("Epson LX-300") : s;
}

} // namespace orvik::edoc
