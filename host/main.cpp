// orvik-host: plays the host application. Connects, leaves the hand-over rows,
// loads a library, hands it the connection, and opens its windows.
//   orvik-host [--plugin NAME] [--open EXPORT] [--screenshot FILE.png] [--language N] [--check]
#include "host/Host.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>

// Exit codes: 2 when the command line does not parse, 0 for the help, 1 when an exception derived
// from std::exception ends the work below, otherwise the launcher's result, or 0 when the launcher
// was not used.
int main(int argc, char **argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loads a plug-in library and opens its windows."));
    const QCommandLineOption helpOpt({"h", "help"}, "Shows this help.");
    const QCommandLineOption pluginOpt("plugin", "Library: compraplug, saldoplug, paramplug or a path.", "NAME",
                                       "compraplug");
    const QCommandLineOption openOpt("open", "Opens this window modally (an Ex_F_ export).", "EXPORT");
    const QCommandLineOption shotOpt("screenshot", "Opens the window non-modally, saves a PNG of it and exits.",
                                     "FILE.png");
    const QCommandLineOption langOpt("language", "1 Portuguese, 2 Spanish, 3 English.", "N", "1");
    const QCommandLineOption checkOpt("check", "Loads, hands over, frees and unloads the library, then exits.");
    parser.addOptions({helpOpt, pluginOpt, openOpt, shotOpt, langOpt, checkOpt});

    // Parsed before the application exists: Qt would take "--plugin" as one of its own options.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(args)) {
        std::fprintf(stderr, "orvik-host: %s\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(helpOpt)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    // Without a display a picture or a check still works on the offscreen platform.
    if ((parser.isSet(shotOpt) || parser.isSet(checkOpt)) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is told of one argument, the program name, so the options parsed above do not reach its
    // own option handling. The count is a named variable because QApplication keeps a reference to
    // it for as long as it lives.
    int qtArgc = 1;
    host::HostApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvik-host"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orvik"));

    PGconn *conn = nullptr;
    int rc = 0;
    try {
        // A language or company the plant does not have is refused, never
        // replaced by the default without a word.
        const QString language = parser.value(langOpt).trimmed();
        // Checked before Connect, so a wrong language is refused without opening a database
        // session.
        if (!QStringList{"1", "2", "3"}.contains(language))
            throw host::Failure("unknown --language \"" + language.toStdString() +
                                "\"; the languages are: 1 Portuguese, 2 Spanish, 3 English");
        conn = host::Connect();
        QString company = QStringLiteral("1");
        if (qEnvironmentVariableIsSet("ORVIK_COMPANY")) {
            company = qEnvironmentVariable("ORVIK_COMPANY").trimmed();
            const QStringList codes =
                host::Scalar(conn, "SELECT string_agg(trunc(codigo_empresa)::text, ',' ORDER BY codigo_empresa) "
                                   "FROM orvik_fis.empresa")
                    .split(u',', Qt::SkipEmptyParts);
            bool number = false;
            // The company is compared as a number: " 02 " is trimmed, read as 2 and found as "2"
            // in the list. A variable that is set but empty, or holds "um", does not convert and
            // is refused.
            const qlonglong code = company.toLongLong(&number);
            if (!number || !codes.contains(QString::number(code)))
                throw host::Failure(
                    "ORVIK_COMPANY \"" + company.toStdString() + "\" names no company; the companies are: " +
                    host::Scalar(conn, "SELECT COALESCE(string_agg(trunc(codigo_empresa)::text || ' ' || "
                                       "COALESCE(razao_social, ''), ', ' ORDER BY codigo_empresa), 'none') "
                                       "FROM orvik_fis.empresa")
                        .toStdString());
            // The hand-over carries the plain form of the number, so "02" is passed on as "2".
            company = QString::number(code);
        }
        // Loaded before BEGIN, so a library that cannot be loaded fails with no hand-over rows
        // written. Being local to the try block, lib is also destroyed before PQfinish when
        // something raises.
        auto lib = std::make_unique<host::PluginLibrary>(parser.value(pluginOpt));

        // Writing the rows, their use by dbSync and the check for leftovers share one transaction.
        // Closing the connection without COMMIT discards them too, which covers a failure in
        // WriteHandOverRows.
        host::Exec(conn, "BEGIN");
        host::HandOver h;
        h.language = language;
        h.defaultCompany = company;
        host::WriteHandOverRows(conn, h);
        try {
            lib->dbSync(conn);
        } catch (...) {
            host::Exec(conn, "ROLLBACK");
            throw;
        }
        // The check runs before COMMIT, while a rollback can still remove what the library did not
        // consume.
        if (const int left = host::PendingHandOverRows(conn); left != 0) {
            host::Exec(conn, "ROLLBACK");
            throw host::Failure(std::to_string(left) + " hand-over rows were left behind");
        }
        host::Exec(conn, "COMMIT");

        std::printf("%s\n", qPrintable(lib->path()));
        for (const QString &w : lib->windows())
            std::printf("  %s\n", qPrintable(w));
        std::fflush(stdout);

        // --check wins over --screenshot, and --screenshot over --open; with none of them the
        // launcher runs.
        if (parser.isSet(checkOpt)) {
            // nothing more: free and unload
        } else if (parser.isSet(shotOpt)) {
            QString name = parser.value(openOpt);
            // A picture without --open takes the first window that the library exports.
            if (name.isEmpty() && !lib->windows().isEmpty())
                name = lib->windows().first();
            if (name.isEmpty())
                throw host::Failure("the library exports no window");
            host::Screenshot(*lib, name, parser.value(shotOpt));
        } else if (parser.isSet(openOpt)) {
            lib->open(parser.value(openOpt), true);
        } else {
            rc = host::Launcher(*lib);
        }
        // LibExit and the unload come first, while the connection given to dbSync is still open;
        // PQfinish follows.
        lib->libExit();
        lib.reset();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orvik-host: %s\n", e.what());
        rc = 1;
    }
    // conn is still null when the language was refused or Connect raised.
    if (conn)
        PQfinish(conn);
    return rc;
}
