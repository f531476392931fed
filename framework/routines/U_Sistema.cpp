/*
 * Gives the windows their access to the desktop (open, print, run elevated, merge PDFs, standard
 * folders) and the database checks behind boleto printing, integration calls and tax rules.
 * Opening, printing and elevated runs go through CurrentShell(), so a Shell installed with
 * SetShell() receives them all. Database routines build a query with statement(), bind its
 * parameters by name, then open it and read the first row. The tax and finance lookups turn an
 * empty result into Null, false, zero or empty text. State that outlives a call is the installed
 * Shell and the process's current directory, which LocalizaRegsvr32() changes.
 */
#include "framework/routines/U_Sistema.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

// Only std::shared_ptr here: qpdf's legacy pointer holder stays out.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <list>
#include <memory>
#include <unistd.h>

using orvik::Query;

namespace {

// Translation context of the routines' texts.
struct U_Sistema {
    Q_DECLARE_TR_FUNCTIONS(U_Sistema)
};

// Builds an unopened query whose SQL is the given lines. The caller owns it and must bind each
// named parameter before Open or ExecSQL; the query goes away with the pointer, so results are
// copied out before returning.
std::unique_ptr<Query> statement(const QStringList &lines)
{
    auto q = std::make_unique<Query>();
    q->SQL.Assign(lines);
    return q;
}

// Replacement shell set by SetShell(), not owned here. Null means the built-in desktop shell of
// CurrentShell() is used.
orvik::Shell *g_shell = nullptr;

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

} // namespace

// Shell ------------------------------------------------------------------------

namespace orvik {

bool Shell::Open(const QString &file)
{
    // fromLocalFile keeps characters such as '#' or '?' as part of the path instead of reading
    // them as parts of a URL. The result tells whether the desktop took the request, not whether a
    // program showed the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool Shell::Print(const QString &file)
{
    // The "--" ends lp's options, so a file name beginning with '-' is still taken as a file. True
    // means that lp was started; it runs detached, and its outcome is not known here.
    return QProcess::startDetached(QStringLiteral("lp"), {QStringLiteral("--"), file});
}

// Runs the program with root rights and returns when it has ended. True means it was started; its
// exit code is not read, so a caller that needs the outcome must check it some other way.
bool Shell::RunElevated(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // A process that is already root starts the program directly; any other goes through pkexec,
    // which asks for authorization and takes the program as its first argument.
    if (geteuid() == 0) {
        process.setProgram(program);
        process.setArguments(arguments);
    } else {
        process.setProgram(QStringLiteral("pkexec"));
        process.setArguments(QStringList{program} + arguments);
    }
    process.start();
    // Waits without a time limit for the start; false here means the program, or pkexec, could not
    // be launched.
    if (!process.waitForStarted(-1))
        return false;
    // The caller waits for the program, but the windows keep painting.
    while (process.state() != QProcess::NotRunning && !QCoreApplication::closingDown()) {
        // Events of all kinds are handled here, user input included, so handlers of the calling
        // window can run again before this call returns. The short wait that follows keeps the
        // loop from spinning and lets QProcess notice the end of the program.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        process.waitForFinished(50);
    }
    return true;
}

// The desktop shell is created on first use and lives until the process ends, so the reference
// stays valid. An installed shell takes precedence on each call.
Shell &CurrentShell()
{
    static Shell desktop;
    return g_shell ? *g_shell : desktop;
}

// Installs a shell and returns the previous one, so a caller can put it back afterwards; passing
// null returns to the desktop shell. Ownership stays with the caller, who must keep the object
// alive while it is installed.
Shell *SetShell(Shell *shell)
{
    Shell *previous = g_shell;
    g_shell = shell;
    return previous;
}

} // namespace orvik

// Operating system and files ---------------------------------------------------

bool AbreArquivo(const QString &Arquivo, QWidget *)
{
    // A missing file is answered with false before the shell is asked, so no desktop error window
    // appears for it. ImprimeArquivo() does the same before printing.
    if (!QFileInfo::exists(Arquivo))
        return false;
    return orvik::CurrentShell().Open(Arquivo);
}

bool ImprimeArquivo(const QString &Arquivo, QWidget *)
{
    if (!QFileInfo::exists(Arquivo))
        return false;
    return orvik::CurrentShell().Print(Arquivo);
}

bool ExecutaComoAdministrador(const QString &Programa, const QString &Parametros)
{
    // Parametros is split at spaces, and double quotes hold an argument together: /s "a b.dll"
    // gives the two arguments /s and a b.dll. No command shell is involved, so wildcards and
    // variables are not expanded.
    return orvik::CurrentShell().RunElevated(Programa, QProcess::splitCommand(Parametros));
}

// Registers or unregisters a library by running regsvr32 with elevated rights. MostraMensagem
// governs only the success message; a failure after the library was loaded is shown in either
// case.
void RegistraDLL(const QString &Dll, bool Registrar, bool MostraMensagem)
{
    const QString nome = QFileInfo(Dll).fileName();
    QLibrary library(Dll);
    // A library that cannot be loaded ends the routine silently, with no message and no exception.
    if (!library.load())
        return;
    try {
        // The export is only looked up, never called: its presence decides whether regsvr32 is run
        // at all.
        if (library.resolve("DllRegisterServer")) {
            const QString parametros = (Registrar ? QStringLiteral("/s ") : QStringLiteral("/u ")) + Dll;
            if (!ExecutaComoAdministrador(QStringLiteral("regsvr32"), parametros))
                throw orvik::Error(U_Sistema::tr("O programa regsvr32 não pôde ser executado."));
        }
        library.unload();
        if (MostraMensagem)
            orvik::MessageDlg(U_Sistema::tr("DLL %1 registrada com sucesso!").arg(nome), orvik::MsgDlgType::mtInformation,
                              orvik::mbOK);
    } catch (const std::exception &e) {
        // The library is released on the error path too, before the message box blocks.
        library.unload();
        // The framework's own error carries its text in Message(); any other exception gives
        // what(), read as UTF-8.
        const auto *error = dynamic_cast<const orvik::Error *>(&e);
        orvik::MessageDlg(U_Sistema::tr("Atenção não foi possível registrar a DLL %1").arg(nome) + "\r" +
                              (error ? error->Message() : QString::fromUtf8(e.what())),
                          orvik::MsgDlgType::mtError, orvik::mbOK);
    }
}

// Copies the PDF libraries from the program folder to the common data folder and registers the
// first one. When the target folder cannot be created, nothing is copied or registered.
void InstalaComponentePDF(bool MostraMensagem)
{
    const QString pasta = QDir(RetornaPastaDadosComuns()).filePath(QStringLiteral("Kestrova"));
    if (!QDir().mkpath(pasta))
        return;
    const QDir origem(QCoreApplication::applicationDirPath());
    const QString destino = QDir(pasta).filePath(QStringLiteral("PDFSplitMerge.DLL"));
    // QFile::copy never overwrites: files already installed stay.
    QFile::copy(origem.filePath(QStringLiteral("PDFSplitMerge.DLL")), destino);
    QFile::copy(origem.filePath(QStringLiteral("pdfkit.dll")), QDir(pasta).filePath(QStringLiteral("pdfkit.DLL")));
    // Called for its side effect of moving the current directory to the system folder; the
    // returned path is not used.
    LocalizaRegsvr32();
    RegistraDLL(destino, true, MostraMensagem);
}

// Tells whether a library can be used, by loading it and letting it go again.
bool DLLDisponivel(const QString &Nome)
{
    // Only the file name counts, in any case, so "C/PDFKIT.DLL" matches as well. These two names
    // are reported as available without a look at the disk: JuntaPDFs() merges through qpdf and
    // loads neither of them.
    const QString base = QFileInfo(Nome).fileName();
    if (base.compare(QLatin1String("PDFSplitMerge.DLL"), Qt::CaseInsensitive) == 0 ||
        base.compare(QLatin1String("pdfkit.dll"), Qt::CaseInsensitive) == 0)
        return true;
    QLibrary library(Nome);
    if (!library.load())
        return false;
    library.unload();
    return true;
}

QString RetornaDiretorioSistema()
{
    return QStringLiteral("/usr/bin");
}

// Returns the path of regsvr32, or an empty string when it is not in the system folder. It also
// changes the current directory of the whole process, so relative paths used afterwards resolve
// against the system folder.
QString LocalizaRegsvr32()
{
    const QString sistema = RetornaDiretorioSistema();
    QDir::setCurrent(sistema);
    const QString programa = QDir(sistema).filePath(QStringLiteral("regsvr32"));
    return QFileInfo::exists(programa) ? programa : QString();
}

// Translates a Windows folder number into the matching folder of this platform. Numbers not listed
// give an empty string, which callers must test before building a path on it.
QString RetornaPastaEspecial(int Pasta)
{
    // Qt lists the user's own location first, and that one is taken; a location the platform does
    // not have gives an empty string.
    auto first = [](QStandardPaths::StandardLocation l) {
        const QStringList all = QStandardPaths::standardLocations(l);
        return all.isEmpty() ? QString() : all.first();
    };
    switch (Pasta) {
    case 0x0000: // desktop
    case 0x0010:
        return first(QStandardPaths::DesktopLocation);
    case 0x0005: // documents
        return first(QStandardPaths::DocumentsLocation);
    case 0x000d: // music
        return first(QStandardPaths::MusicLocation);
    case 0x000e: // videos
        return first(QStandardPaths::MoviesLocation);
    case 0x0014: // fonts
        return first(QStandardPaths::FontsLocation);
    case 0x001a: // roaming application data
        return first(QStandardPaths::GenericConfigLocation);
    case 0x001c: // local application data
        return first(QStandardPaths::GenericDataLocation);
    case 0x0020: // internet cache
        return first(QStandardPaths::GenericCacheLocation);
    case 0x0023: // common application data
        return RetornaPastaDadosComuns();
    case 0x0024: // windows
    case 0x0025: // system
        return RetornaDiretorioSistema();
    case 0x0026: // program files
        return QStringLiteral("/opt");
    case 0x0027: // pictures
        return first(QStandardPaths::PicturesLocation);
    case 0x0028: // profile
        return QDir::homePath();
    default:
        return {};
    }
}

QString RetornaPastaDadosComuns()
{
    // With the list ~/.local/share, /usr/local/share, /usr/share the result is /usr/local/share.
    // The fixed path serves when only the user's folder is listed.
    const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The first entry is the user's own folder; the system-wide ones follow.
    return all.size() > 1 ? all.at(1) : QStringLiteral("/usr/local/share");
}

// Appends the pages of all files, in list order, to one new PDF in the temporary folder under the
// given name. Resultado is set only after the file was written; when any input cannot be read, an
// Error is thrown and Resultado keeps its former value.
void JuntaPDFs(const QStringList &Arquivos, const QString &Nome, QString &Resultado)
{
    // Nothing to merge: no file, and the callers read the empty path as "nothing to print".
    if (Arquivos.isEmpty()) {
        Resultado.clear();
        return;
    }
    const QString saida = QDir::tempPath() + QLatin1Char('/') + Nome;
    try {
        QPDF merged;
        merged.emptyPDF();
        QPDFPageDocumentHelper pages(merged);
        // The inputs must outlive the write: their pages are copied lazily.
        std::list<QPDF> inputs;
        // A list is used because its elements never move: QPDF objects cannot be copied, and the
        // pages already added still refer to their input.
        for (const QString &arquivo : Arquivos) {
            QPDF &input = inputs.emplace_back();
            // Must come before processFile, since warnings about slightly damaged input are raised
            // while it is being read.
            input.setSuppressWarnings(true);
            input.processFile(QFile::encodeName(arquivo).constData());
            // The false argument adds each page at the end, which keeps the order of the files and
            // of the pages within them.
            for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(input).getAllPages())
                pages.addPage(page, false);
        }
        // The writer keeps the name's pointer until it is done: the bytes must live as long.
        const QByteArray arquivoSaida = QFile::encodeName(saida);
        QPDFWriter writer(merged, arquivoSaida.constData());
        writer.write();
    } catch (const std::exception &e) {
        throw orvik::Error(U_Sistema::tr("Não foi possível juntar os arquivos PDF: %1").arg(QString::fromUtf8(e.what())));
    }
    Resultado = saida;
}

// Prefers the name in the ClientName environment variable and falls back to this machine's host
// name. Both come back in upper case, but only the host name is cut to 15 characters:
// "workstation-finance" becomes "WORKSTATION-FIN".
QString RetornaNomeComputador()
{
    const QString cliente = qEnvironmentVariable("ClientName").trimmed();
    // Placeholder values, names under four characters and names holding '?' or character 255 are
    // rejected, so "PC1" leads to the host name.
    if (!cliente.isEmpty() && cliente != QLatin1String("Console") && cliente != QLatin1String("MS Sans Serif") &&
        cliente.size() >= 4 && !cliente.contains(u'?') && !cliente.contains(QChar(0x00FF)))
        return cliente.toUpper();
    return QSysInfo::machineHostName().left(15).toUpper();
}

// Replaces each character that Windows forbids in file names by '-', so the length is kept:
// "10/2024: A" becomes "10-2024- A". The slash is replaced too, so pass a bare name and not a
// path.
QString NomeArquivoValido(const QString &Texto)
{
    QString out = Texto;
    for (QChar c : QStringLiteral("\"*/:<>?\\|"))
        out.replace(c, u'-');
    return out;
}

// Drops the listed characters instead of replacing them, so the text gets shorter: "Preço: 5?"
// becomes "Preo 5". Slashes and quotes stay, unlike in NomeArquivoValido().
QString RemoveCaracteresInvalidos(const QString &Texto)
{
    QString out = Texto;
    for (QChar c : QStringLiteral("!:<>?Çç"))
        out.remove(c);
    return out;
}

// Boleto and access key -------------------------------------------------------

bool VerificaHomologacaoBoleto(const QString &Conta, bool MostraMensagem, double SequencialContaCorrente,
                               double IdEspecieCobranca)
{
    // One row for the pair of account and collection kind is enough for approval; no column value
    // is needed.
    auto q = statement({"SELECT 1 FROM ORVIK_FIN.HOMOLOGACAO_BOLETO",
                        "WHERE SEQUENCIAL_CONTA_CORRENTE = :conta AND ID_ESPECIE_COBRANCA = :especie"});
    q->ParamByName("conta").SetAsFloat(SequencialContaCorrente);
    q->ParamByName("especie").SetAsFloat(IdEspecieCobranca);
    q->Open();
    if (!q->IsEmpty())
        return true;
    // Conta serves only the wording of the warning; the query goes by the sequence number. The
    // kind is shown with five digits, so 7 appears as 00007.
    if (MostraMensagem)
        orvik::MessageBox(U_Sistema::tr("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + Conta +
                              U_Sistema::tr(", espécie de cobrança ") +
                              QStringLiteral("%1").arg(qint64(IdEspecieCobranca), 5, 10, QLatin1Char('0')) +
                              U_Sistema::tr("  e não será possível a emissão do boleto, por favor, contacte o administrador do "
                                 "sistema!"),
                          kAdvertencia, orvik::MB_OK | orvik::MB_ICONWARNING);
    return false;
}

namespace {
// Collection kind and account of a title: the corresponding account, else the
// title's account, else its bank's.
const char *const kContaTitulo =
    "COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)";
} // namespace

// A title's boleto may be printed when its account is approved for its collection kind and its
// invoice, if it has one, does not hold it back. Each refusal after the title is found shows its
// own warning; an unknown title gives false without one.
bool VerificaImpressaoBoletoTitulo(double SequencialTituloReceber)
{
    // The left joins keep the title's row even without a bank or account, so an empty result means
    // that the title itself does not exist.
    auto q = statement({"SELECT T.ID_ESPECIE_COBRANCA, C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.DIGITO",
                        "FROM ORVIK_FIN.TITULO_RECEBER T",
                        "LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO",
                        QStringLiteral("LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = ") +
                            kContaTitulo,
                        "WHERE T.SEQUENCIAL_TITULO_RECEBER = :titulo"});
    q->ParamByName("titulo").SetAsFloat(SequencialTituloReceber);
    q->Open();
    if (q->IsEmpty())
        return false;
    const QString conta = q->FieldByName("NUMERO_CONTA").AsString() + "-" + q->FieldByName("DIGITO").AsString();
    if (!VerificaHomologacaoBoleto(conta, true, q->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat(),
                                   q->FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
        return false;

    auto nf = statement({"SELECT NF.SITUACAO, NF.FORMA_EMISSAO",
                         "FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R",
                         "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
                         "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA",
                         "WHERE R.SEQUENCIAL_TITULO_RECEBER = :titulo"});
    nf->ParamByName("titulo").SetAsFloat(SequencialTituloReceber);
    nf->Open();
    // Printing is held back only when an invoice exists, its FORMA_EMISSAO is 1 and its SITUACAO
    // is not "A". For example, SITUACAO "P" with form 1 refuses, while "P" with form 2 prints, as
    // does a title with no invoice.
    if (nf->IsEmpty() || nf->FieldByName("SITUACAO").AsString() == QLatin1String("A") ||
        nf->FieldByName("FORMA_EMISSAO").AsInteger() != 1)
        return true;
    orvik::MessageBox(U_Sistema::tr("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"), kAdvertencia,
                      orvik::MB_OK | orvik::MB_ICONWARNING);
    return false;
}

bool VerificaImpressaoBoletoNota(double SequencialNotaSaida)
{
    // One title, the lowest number, stands for each combination of collection kind and account, so
    // the same approval warning is not repeated for every instalment. Three titles sharing kind
    // and account lead to a single check.
    auto q = statement({"/*PRG# 4405*/",
                        "SELECT MIN(T.SEQUENCIAL_TITULO_RECEBER) SEQUENCIAL_TITULO_RECEBER",
                        "FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R",
                        "JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
                        "LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO",
                        "WHERE R.SEQUENCIAL_NOTA_SAIDA = :nota",
                        QStringLiteral("GROUP BY T.ID_ESPECIE_COBRANCA, ") + kContaTitulo,
                        "ORDER BY 1"});
    q->ParamByName("nota").SetAsFloat(SequencialNotaSaida);
    q->Open();
    bool ok = true;
    // The check stands before "&& ok" so that it runs for every group even after a refusal, and
    // the user sees all the warnings. A note without titles leaves the result true.
    for (q->First(); !q->Eof(); q->Next())
        ok = VerificaImpressaoBoletoTitulo(q->Fields(0).AsFloat()) && ok;
    return ok;
}

// Leaves Mensagem empty when the key passes and otherwise fills it with the text for the user.
// Wrong length or check digit ends the check at once, because the later positions would mean
// nothing; the comparisons with the note are collected and reported together.
void ValidaChaveAcesso(const QString &Chave, int CodigoUF, const QString &CNPJ, const QDate &DataEmissao,
                       int Modelo, int Serie, int Numero, const QString &CNPJAlternativo, QString &Mensagem)
{
    const QString nl = QStringLiteral("\n");
    Mensagem.clear();
    if (Chave.size() != 44) {
        Mensagem += U_Sistema::tr("Chave de Acesso deve possuir 44 dígitos") + nl;
        return;
    }
    // The last digit must equal the modulo 11 digit computed over the 43 before it.
    if (Chave.mid(43, 1) != DigitoModulo11(Chave.left(43), 9, false)) {
        Mensagem += U_Sistema::tr("Chave de Acesso Inválida!") + nl;
        return;
    }
    // Without a CNPJ only the key's own form is checked, and none of the note's data is compared.
    if (CNPJ.isEmpty())
        return;

    // 1-based positions of the key, as the layout lists them.
    auto part = [&](int from, int to) { return Chave.mid(from - 1, to - from + 1); };
    // Numeric parts lose their leading zeros, so series "005" equals 5. Month and year are
    // compared as two-character text instead: March 2024 must read "03" and "24". A part that is
    // not a number counts as 0.
    auto number = [&](int from, int to) { return part(from, to).toLongLong(); };
    QString achados;
    if (number(1, 2) != CodigoUF)
        achados += U_Sistema::tr("   Estado inválido") + nl;
    if (part(5, 6) != DataEmissao.toString(QStringLiteral("MM")))
        achados += U_Sistema::tr("   Mês Inválido") + nl;
    if (part(3, 4) != DataEmissao.toString(QStringLiteral("yy")))
        achados += U_Sistema::tr("   Ano Inválido") + nl;
    const QString documento = part(7, 20);
    const qint64 serieChave = number(23, 25);
    // A document equal to CNPJ or to CNPJAlternativo passes, and series 890 to 899 are exempt from
    // this comparison. The alternative is compared as given, so it must already have the 14
    // characters of the key's field.
    if (documento != ZerosEsquerda(CNPJ, 14) && !CNPJAlternativo.isEmpty() && documento != CNPJAlternativo &&
        !(serieChave >= 890 && serieChave <= 899))
        achados += U_Sistema::tr("   CNPJ/CPF inválido") + nl;
    if (number(21, 22) != Modelo)
        achados += U_Sistema::tr("   Modelo inválido") + nl;
    if (serieChave != Serie)
        achados += U_Sistema::tr("   Série inválida") + nl;
    if (number(26, 34) != Numero)
        achados += U_Sistema::tr("   Número inválido") + nl;
    // The heading and the closing request are added once around all the differences found.
    if (!achados.isEmpty())
        Mensagem = U_Sistema::tr("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + nl + achados +
                   U_Sistema::tr("Por Favor Corrija a Informação e Tente Novamente!");
}

// Integration -----------------------------------------------------------------

QString NomeRecursoProtheus(TRecursoIntegracaoProtheus Recurso)
{
    // The position in this table is the enumerator's numeric value, so names and enumerators must
    // be kept in the same order. A value outside the table gives an empty string.
    static const char *const nomes[] = {"GRUPO",      "FAMILIA",          "PRODUTO",        "RECEBIMENTOANIMAIS",
                                        "ACERTOPECUARISTA", "ABATE",      "QUARTEIO",       "DESOSSA",
                                        "RECLASSIFICACAO",  "REPROCESSO", "INVENTARIO",     "ROMANEIOEXPEDICAO",
                                        "DEVOLUCAOFISICA",  "RECEPCAOPRODUTO"};
    const int i = int(Recurso);
    return i >= 0 && i < int(std::size(nomes)) ? QString::fromLatin1(nomes[i]) : QString();
}

bool IntegracaoProtheusAtiva()
{
    // An entry without a URL counts as switched off.
    auto q = statement({"SELECT 1 FROM ORVIK_MAT.INTEGRACAO_API",
                        "WHERE UPPER(NOME) LIKE '%PROTHEUS%' AND URL IS NOT NULL"});
    q->Open();
    return !q->IsEmpty();
}

namespace {
// The console names the procedure; only a plain, possibly schema-qualified
// identifier is run, quoted part by part in the case the server folds it to.
QString procedimentoSeguro(const QString &nome)
{
    // Anchored at both ends, so the whole name has to fit: blanks, quotes, parentheses or
    // semicolons inside it give an empty result. "ORVIK_MAT.Envia_Grupo" becomes
    // "orvik_mat"."envia_grupo", each part in its own quotes.
    static const QRegularExpression identificador(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    const QString limpo = nome.trimmed();
    if (!identificador.match(limpo).hasMatch())
        return {};
    QStringList partes;
    for (const QString &p : limpo.split(u'.'))
        partes << u'"' + p.toLower() + u'"';
    return partes.join(u'.');
}
} // namespace

// Looks up the procedure configured for the resource and calls it with the record's key and an
// operation letter. Framework errors, including those of the procedure, are shown to the user and
// become false, so callers must test the result.
bool ExecutaRecursoProtheus(TRecursoIntegracaoProtheus Recurso, const QString &Chave, int Operacao,
                            const QString &Extra)
{
    const QString nome = NomeRecursoProtheus(Recurso);
    try {
        auto q = statement({"SELECT R.STORED_PROCEDURE FROM ORVIK_MAT.INTEGRACAO_RECURSO R",
                            "JOIN ORVIK_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API",
                            "WHERE R.NOME_RECURSO = :recurso AND UPPER(A.NOME) LIKE '%PROTHEUS%'",
                            "AND A.URL IS NOT NULL"});
        q->ParamByName("recurso").SetAsString(nome);
        q->Open();
        if (q->IsEmpty()) {
            orvik::MessageDlg(U_Sistema::tr("Recurso (") + nome +
                                  U_Sistema::tr(") não lozalizado no Console de Integração. Por favor verifique."),
                              orvik::MsgDlgType::mtInformation, orvik::mbOK);
            return false;
        }
        // The name goes into the text of the CALL, where a bound parameter cannot stand, so it has
        // to pass procedimentoSeguro() first.
        const QString procedimento = procedimentoSeguro(q->Fields(0).AsString());
        if (procedimento.isEmpty())
            throw orvik::Error(U_Sistema::tr("Procedimento inválido no Console de Integração: %1").arg(q->Fields(0).AsString()));

        QString letra;
        // Operations 0, 1 and 2 are sent as I, U and D; another number leaves the letter empty.
        switch (Operacao) {
        case 0: letra = QStringLiteral("I"); break;
        case 1: letra = QStringLiteral("U"); break;
        case 2: letra = QStringLiteral("D"); break;
        default: break;
        }
        const bool comExtra = Recurso == riRECLASSIFICACAO;
        // The casts fix the argument types, on which the server's choice of procedure depends.
        // Only riRECLASSIFICACAO has a third argument, and :extra is bound below under the same
        // condition because the placeholder is otherwise absent.
        auto call = statement({"CALL " + procedimento + "(CAST(:chave AS varchar), CAST(:operacao AS varchar)" +
                               (comExtra ? ", CAST(:extra AS varchar))" : ")")});
        call->ParamByName("chave").SetAsString(Chave);
        call->ParamByName("operacao").SetAsString(letra);
        if (comExtra)
            call->ParamByName("extra").SetAsString(Extra);
        call->ExecSQL();
        return true;
    } catch (const orvik::Error &e) {
        orvik::MessageDlg(e.Message(), orvik::MsgDlgType::mtInformation, orvik::mbOK);
        return false;
    }
}

bool RecursoIntegracaoHabilitado(const QString &NomeApi, const QString &NomeRecurso)
{
    // Unlike the lookup in ExecutaRecursoProtheus(), the resource name matches in any case. The
    // API name may be just a part of the stored one, and strpos takes '%' and '_' in it literally,
    // which LIKE would not.
    auto q = statement({"SELECT 1 FROM ORVIK_MAT.INTEGRACAO_RECURSO R",
                        "JOIN ORVIK_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API",
                        "WHERE UPPER(R.NOME_RECURSO) = UPPER(:recurso)",
                        "AND strpos(UPPER(A.NOME), UPPER(:api)) > 0 AND A.URL IS NOT NULL"});
    q->ParamByName("recurso").SetAsString(NomeRecurso);
    q->ParamByName("api").SetAsString(NomeApi);
    q->Open();
    return !q->IsEmpty();
}

namespace {
// Reads the installation's part of the text key from the environment and throws when it is not
// set. Text written under one value can be read back only under the same value.
QString chaveTextoInstalacao()
{
    const QString chave = qEnvironmentVariable("ORVIK_CHAVE_TEXTO");
    if (chave.isEmpty())
        throw orvik::Error(U_Sistema::tr("A chave de texto da instalação (ORVIK_CHAVE_TEXTO) não está configurada."));
    return chave;
}
} // namespace

// Mode "E" turns text into hexadecimal digits and "D" turns them back; another mode gives an empty
// string before the key is even read. Each byte depends on the one before it and on the next key
// character, so both directions must use the same Chave and start at the key's beginning.
QString CriptografaTexto(const QString &Modo, const QString &Texto, const QString &Chave)
{
    if (Modo != QLatin1String("E") && Modo != QLatin1String("D"))
        return {};
    const QString chave = Chave + chaveTextoInstalacao();
    int posicao = 0;
    // Walks the key one character at a time and starts over at its end: a key of three gives
    // positions 1, 2, 3, 1. The installation part is never empty, so there is a character to
    // return even when Chave is empty.
    auto proximaChave = [&]() -> int {
        posicao = posicao >= chave.size() ? 1 : posicao + 1;
        return chave.at(posicao - 1).unicode();
    };
    QString out;
    if (Modo == QLatin1String("E")) {
        // The random start byte is written first, as the decoder needs it. It makes the same text
        // come out differently each time, so two results cannot be compared to see whether their
        // texts are equal.
        int b = int(QRandomGenerator::global()->bounded(256));
        out = QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        for (QChar c : Texto) {
            // With b = 16, 'A' (65) and key character 'K' (75): (16 + 65) % 255 = 81, and 81 ^ 75
            // = 26, written as 1A. That 26 is the b of the next character.
            b = ((b + c.unicode()) % 255) ^ proximaChave();
            out += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        }
        return out;
    }
    auto hex = [&](int at) {
        bool ok = false;
        const int v = Texto.mid(at, 2).toInt(&ok, 16);
        if (!ok)
            throw orvik::Error(U_Sistema::tr("'%1' não é um valor hexadecimal válido").arg(Texto.mid(at, 2)));
        return v;
    };
    if (Texto.size() < 2)
        return {};
    int b = hex(0);
    // Reads whole pairs after the start byte; a single digit left at the end is not read.
    for (int at = 2; at + 1 < Texto.size(); at += 2) {
        const int d = hex(at);
        const int e = d ^ proximaChave();
        // Undoes the sum: 26 ^ 75 = 81, and 81 - 16 = 65, 'A'. When the sum wrapped, 255 is added
        // back: 200 + 100 was stored as 45, and 45 - 200 + 255 = 100.
        out += QChar(char16_t(b < e ? e - b : e - b + 255));
        // The chain continues with the byte as read, not with the decoded character, just as the
        // encoder did.
        b = d;
    }
    return out;
}

// Tax and finance queries -----------------------------------------------------

QVariant RetornaOperacaoStDief(const QStringList &Tipos, double CodigoNatureza, double ValorImposto)
{
    QStringList tipos;
    for (QString t : Tipos) {
        t = t.trimmed();
        // Callers may pass the types as quoted SQL literals, so 'E' with its quotes and a bare E
        // are the same type. The length test leaves a lone quote as it is.
        if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\''))
            t = t.mid(1, t.size() - 2);
        tipos << t;
    }
    auto q = statement({"SELECT OPERACAO_ST_DIEF, OPERACAO_ST_DIEF_SEM FROM ORVIK_MAT.NATUREZA_OPERACAO",
                        "WHERE TIPO_NATUREZA = ANY (string_to_array(:tipos, chr(1)))",
                        "AND CODIGO_NATUREZA_OPERACAO = :natureza"});
    // The whole list travels as one bound parameter, joined by character 1, which the server
    // splits on again; a comma inside a type therefore does no harm.
    q->ParamByName("tipos").SetAsString(tipos.join(QChar(1)));
    q->ParamByName("natureza").SetAsFloat(CodigoNatureza);
    q->Open();
    if (q->IsEmpty())
        return {};
    // A tax value of exactly zero selects the _SEM column, any other value the plain one.
    return q->FieldByName(ValorImposto == 0 ? "OPERACAO_ST_DIEF_SEM" : "OPERACAO_ST_DIEF").Value();
}

QString RetornaRegiaoCliente(double CodigoCliente)
{
    auto q = statement({"SELECT TRIM(UF) UF FROM ORVIK_FIN.CLIENTE WHERE CODIGO_CLIENTE = :cliente"});
    q->ParamByName("cliente").SetAsFloat(CodigoCliente);
    q->Open();
    const QString uf = q->IsEmpty() ? QString() : q->Fields(0).AsString();
    // An unknown client and a client without a state both end here with an empty region.
    if (uf.isEmpty())
        return {};
    auto r = statement({"SELECT CODIGO_REGIAO_UF FROM ORVIK_MAT.ESTADO WHERE UF = :uf"});
    r->ParamByName("uf").SetAsString(uf);
    r->Open();
    return r->IsEmpty() ? QString() : r->Fields(0).AsString();
}

int LiberacaoVencimentoPagar(const QString &NumeroTitulo, const QString &UsuarioLiberado, double CodigoEmpresa,
                             double CodigoFornecedor, const QDateTime &DataVencimento)
{
    // The decision is made by the server's package; its number is passed on unchanged, and 0
    // stands for no row.
    auto q = statement({"SELECT pkg_titulo_pagar.liberacaovencimentopagar(:codigo_empresa, :codigo_fornecedor,",
                        "  :numero_titulo, :usuario_liberado, :data_vencimento) LIBERADO FROM DUAL"});
    q->ParamByName("codigo_empresa").SetAsFloat(CodigoEmpresa);
    q->ParamByName("codigo_fornecedor").SetAsFloat(CodigoFornecedor);
    q->ParamByName("numero_titulo").SetAsString(NumeroTitulo);
    q->ParamByName("usuario_liberado").SetAsString(UsuarioLiberado);
    q->ParamByName("data_vencimento").SetAsDateTime(DataVencimento);
    q->Open();
    return q->IsEmpty() ? 0 : int(q->Fields(0).AsInteger());
}

QString FormataNumeroTituloReceber(const QString &NumeroTitulo, const QString &Separador, const QString &Formato,
                                   double CodigoEmpresa, double Parcela)
{
    // Selects from the configuration table instead of DUAL, so an empty configuration table gives
    // an empty string.
    auto q = statement({"SELECT pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, :p_numero_titulo,",
                        "  :p_parcela, :p_separador, :p_formato) NUMERO_TITULO FROM ORVIK.CONFIG_ORVIK"});
    q->ParamByName("p_codigo_empresa").SetAsFloat(CodigoEmpresa);
    q->ParamByName("p_numero_titulo").SetAsString(NumeroTitulo);
    q->ParamByName("p_parcela").SetAsFloat(Parcela);
    q->ParamByName("p_separador").SetAsString(Separador);
    q->ParamByName("p_formato").SetAsString(Formato);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

bool SituacaoTributariaMonofasica(const QString &CST)
{
    auto q = statement({"SELECT 1 FROM ORVIK_FIS.SITUACAO_TRIBUTARIA",
                        "WHERE NVL(TRIBUTACAO_MONOFASICA, 0) = 1 AND CODIGO_SITUACAO_TRIBUTARIA = :cst"});
    q->ParamByName("cst").SetAsString(CST);
    q->Open();
    // The code must be flagged in the table and also have at least three characters, since only
    // its last two are compared: "102" passes as 2, "100" does not, and a bare "02" is refused for
    // its length.
    if (q->IsEmpty() || CST.size() < 3)
        return false;
    bool ok = false;
    const int fim = CST.right(2).toInt(&ok);
    return ok && (fim == 2 || fim == 15 || fim == 53 || fim == 61);
}

int ProdutoTributacaoMonofasica(const QString &Tipo, double SequencialProduto)
{
    auto q = statement({"SELECT pkg_produto_origem_combustivel.produto_tributacao_monofasica(:sequencial_produto,",
                        "  :tipo) MONOFASICA FROM DUAL"});
    q->ParamByName("sequencial_produto").SetAsFloat(SequencialProduto);
    q->ParamByName("tipo").SetAsString(Tipo);
    q->Open();
    return q->IsEmpty() ? 0 : int(q->Fields(0).AsInteger());
}

QString RetornaUnidadeTributavel(double SequencialProduto)
{
    // Both joins must match, so a product without a fiscal classification gives an empty unit, the
    // same as an unknown product.
    auto q = statement({"SELECT C.UNIDADE_TRIBUTAVEL FROM ORVIK_VEN.PRODUTO P",
                        "JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL",
                        "WHERE P.SEQUENCIAL_PRODUTO = :produto"});
    q->ParamByName("produto").SetAsFloat(SequencialProduto);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

int SomaIpiBaseCalculoIcms(const QString &CodigoProduto, double SequencialCategoriaPedido, double CodigoCliente)
{
    // The function needs the product's sequence number, which the query finds from the code. The
    // code is compared as a number, so "007" finds product 7, while text that is not a number
    // makes the statement fail; an unknown code gives 0.
    auto q = statement({"SELECT pkg_item_nota_servico.soma_ipi_base_calculo_icms(:sequencial_categoria_pedido,",
                        "  :codigo_cliente, P.SEQUENCIAL_PRODUTO) SOMA_IPI",
                        "FROM ORVIK_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = CAST(:codigo_produto AS numeric)"});
    q->ParamByName("sequencial_categoria_pedido").SetAsFloat(SequencialCategoriaPedido);
    q->ParamByName("codigo_cliente").SetAsFloat(CodigoCliente);
    q->ParamByName("codigo_produto").SetAsString(CodigoProduto.trimmed());
    q->Open();
    return q->IsEmpty() ? 0 : int(q->Fields(0).AsInteger());
}

// Returns normally only when the user may go on; a refusal shows a warning and ends in
// orvik::Abort(), so call it before the work it guards.
void VerificaPermissaoCTe()
{
    auto q = statement({"SELECT NVL(CTE_PERMITIR_FATURAR, 1) PERMITE FROM ORVIK_RH.FUNCIONARIO",
                        "WHERE USERNAME = :usuario"});
    q->ParamByName("usuario").SetAsString(RetornaUsuarioBanco().trimmed());
    q->Open();
    // An unset permission reads as 1 and is granted, but a user with no employee row is refused.
    if (!q->IsEmpty() && q->Fields(0).AsInteger() != 0)
        return;
    orvik::MessageDlg(U_Sistema::tr("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                         "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                      orvik::MsgDlgType::mtWarning, orvik::mbOK);
    orvik::Abort();
}
