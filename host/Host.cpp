/*
 * Loads a plugin library, gives it a PostgreSQL connection and opens the windows it exports,
 * either from a small launcher or for a picture written to a file. Connect yields the connection,
 * WriteHandOverRows leaves the login and session data in a table, and PluginLibrary::dbSync passes
 * the connection to the library. The rows and dbSync must use the same connection, because the
 * rows are left in an open transaction. Errors travel as Failure exceptions; those thrown inside
 * event handlers end in HostApplication::notify. LibExit runs at most once, and before the library
 * is unloaded.
 */
#include "host/Host.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <unistd.h>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace host {

namespace {

// The windows are candidates by export name; the PluginLibrary constructor keeps those that the
// loaded file really exports.
struct Library {
    const char *name;
    const char *folder;   // build folder under plugins/
    QStringList windows;
};

const QList<Library> &libraries()
{
    static const QList<Library> list = {
        {"compraplug", "compraplug", {"Ex_F_OrdemCompra", "Ex_F_Faturamento", "Ex_F_AlcadaCompraDiaria", "Ex_F_NotaEntrada",
                                      "Ex_F_Titulo_Pagar", "Ex_F_Titulo_Receber_Novo"}},
        {"saldoplug", "saldoplug", {"Ex_F_RSaldoDisponivelVencimento"}},
        {"paramplug", "paramplug", {"Ex_F_ParametrosCompraGado"}},
    };
    return list;
}

// Quotes a value for a libpq connection string. Backslashes are doubled first; the other way
// round, the backslash put before a quote would be doubled too. For example, a'b becomes 'a\'b',
// and an empty value becomes '', which still parses as a value.
QString quoteConn(const QString &v)
{
    QString out = v;
    out.replace('\\', "\\\\").replace('\'', "\\'");
    return '\'' + out + '\'';
}

QString embeddedDataDir()
{
    // Under root the server runs as "postgres", which cannot enter /root.
    if (geteuid() == 0)
        return QStringLiteral("/var/lib/orvik/pg");
    // An empty variable counts like an unset one, so the path then falls back to .local/share in
    // the home directory.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + "/.local/share";
    return base + "/orvik/pg";
}

// Sends the values as text and lets the server infer their types. The caller owns the result and
// must PQclear it; on failure it is cleared here and the server's message is thrown. A null
// QString arrives as an empty string, not as SQL NULL.
PGresult *run(PGconn *conn, const QString &sql, const QStringList &values)
{
    std::vector<QByteArray> bytes;
    // These pointers borrow from bytes, which must therefore stay alive and unchanged until
    // PQexecParams returns.
    std::vector<const char *> ptrs;
    for (const QString &v : values)
        bytes.push_back(v.toUtf8());
    for (const QByteArray &b : bytes)
        ptrs.push_back(b.constData());
    PGresult *r = PQexecParams(conn, sql.toUtf8().constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr,
                               nullptr, 0);
    const auto st = PQresultStatus(r);
    // Both states are success: a SELECT answers with tuples even when Exec throws its result away.
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQclear(r);
        throw Failure(msg.toStdString());
    }
    return r;
}

} // namespace

// Stops exceptions from event handlers before they unwind through Qt's event loop. The error goes
// to stderr, the event counts as not handled, and the application goes on running.
bool HostApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orvik-host: unhandled exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "orvik-host: unhandled exception\n");
    }
    return false;
}

// Returns an open connection that the caller must PQfinish, or throws. The embedded server is
// started only when ORVIK_DB is unset or empty.
PGconn *Connect()
{
    QString info = qEnvironmentVariable("ORVIK_DB");
    if (info.isEmpty()) {
        const QString dir = embeddedDataDir();
        QDir().mkpath(dir);
        QProcess db;
        db.setProcessChannelMode(QProcess::ForwardedChannels);
        db.start(QStringLiteral(ORVIK_SOURCE_DIR "/scripts/db"), {QStringLiteral("embedded"), dir});
        // The script has ten minutes. waitForFinished also returns false when the script cannot be
        // started, and the other two tests catch a crash and a non-zero exit code.
        if (!db.waitForFinished(10 * 60 * 1000) || db.exitStatus() != QProcess::NormalExit || db.exitCode() != 0)
            throw Failure("the embedded database did not start (scripts/db embedded " + dir.toStdString() + ")");
        // A host that begins with a slash makes libpq use the Unix socket in that directory
        // instead of TCP.
        info = "host=" + quoteConn(dir + "/sock") + " dbname=orvik user=orvik";
    }
    // A server that does not answer ends in a message, not a hang; a
    // connect_timeout inside ORVIK_DB itself wins (it comes later).
    bool ok = false;
    const int seconds = qEnvironmentVariable("ORVIK_DB_CONNECT_TIMEOUT").toInt(&ok);
    // Text that is no number, zero and negative values all fall back to 10 seconds; "30" gives 30.
    const QByteArray timeout = QByteArray::number(ok && seconds > 0 ? seconds : 10);
    const QByteArray dbname = info.toUtf8();
    const char *keys[] = {"connect_timeout", "dbname", nullptr};
    const char *values[] = {timeout.constData(), dbname.constData(), nullptr};
    // The final 1 lets libpq expand dbname as a whole connection string, which is how everything
    // in info takes effect.
    PGconn *conn = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish. A failed
        // connection object has to be freed as well.
        const std::string msg = PQerrorMessage(conn);
        PQfinish(conn);
        throw Failure("cannot connect to the database: " + msg);
    }
    return conn;
}

void Exec(PGconn *conn, const QString &sql, const QStringList &values) { PQclear(run(conn, sql, values)); }

// Gives the first column of the first row as text. No row gives a null QString, while SQL NULL
// gives an empty one that can't be told from an empty text.
QString Scalar(PGconn *conn, const QString &sql)
{
    PGresult *r = run(conn, sql, {});
    const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return v;
}

// Neither begins nor commits a transaction: the caller must have one open, and it must stay open
// until the library has read the rows. Any failing statement throws and leaves the remaining rows
// unwritten.
void WriteHandOverRows(PGconn *conn, const HandOver &h)
{
    // The host's own session: current company and the plant's date style.
    Exec(conn, "SELECT orvik.set_nls_parameters()");
    Exec(conn, "SELECT pkg_orvik.set_empresa(CAST($1 AS numeric))", {h.defaultCompany});

    // The server without the login: the library reads user and password apart.
    QString server = "host=" + quoteConn(QString::fromUtf8(PQhost(conn)));
    // The port is left out when libpq reports none. With one, the text reads like
    // host='/var/lib/orvik/pg/sock' port='5432' dbname='orvik'.
    if (const char *port = PQport(conn); port && *port)
        server += " port=" + quoteConn(QString::fromUtf8(port));
    server += " dbname=" + quoteConn(QString::fromUtf8(PQdb(conn)));
    const char *pass = PQpass(conn);

    const QList<QPair<QString, QString>> rows = {
        {"USER NAME", QString::fromUtf8(PQuser(conn))},
        {"PASSWORD", pass ? QString::fromUtf8(pass) : QString()},
        {"SERVER NAME", server},
        {"LANGUAGE", h.language},
        {"DEFAULT COMPANY", h.defaultCompany},
    };
    // Inside the open transaction: no other session ever sees these rows, and
    // the library deletes them on this same connection.
    int order = 1;
    // The prefix marks the rows for PendingHandOverRows, and n_value keeps their order: "*BDE*USER
    // NAME" gets 1 and "*BDE*DEFAULT COMPANY" gets 5.
    for (const auto &[name, value] : rows)
        Exec(conn, "INSERT INTO orvik.orvik_session (name, c_value, n_value) VALUES ($1, $2, $3)",
             {"*BDE*" + name, value, QString::number(order++)});
}

// Counts the rows this connection can see, its own uncommitted ones included, so it drops to 0
// once the library has deleted them.
int PendingHandOverRows(PGconn *conn)
{
    return Scalar(conn, "SELECT count(*) FROM orvik.orvik_session WHERE name LIKE '*BDE*%'").toInt();
}

// ---- the library ----

QStringList PluginLibrary::knownLibraries()
{
    QStringList names;
    for (const Library &l : libraries())
        names << QString::fromLatin1(l.name);
    return names;
}

// A name missing from the table gives the windows of all libraries. A file under an unlisted name
// is thus still probed for every known window.
QStringList PluginLibrary::knownWindows(const QString &name)
{
    QStringList all;
    for (const Library &l : libraries()) {
        if (name == QLatin1String(l.name))
            return l.windows;
        all << l.windows;
    }
    return all;
}

// A name with a slash is taken as the path and nothing else is tried; "/tmp/libsaldoplug.so" gives
// the key "saldoplug". A plain name is searched for in several places, with ORVIK_PLUGIN_DIR
// first, and the first existing file wins.
PluginLibrary::PluginLibrary(const QString &name)
{
    QStringList candidates;
    QString key = name;
    if (name.contains('/')) {
        candidates << name;
        key = QFileInfo(name).completeBaseName().remove(QRegularExpression("^lib"));
    } else {
        QString folder = name;
        for (const Library &l : libraries())
            if (name == QLatin1String(l.name))
                folder = QString::fromLatin1(l.folder);
        const QString file = "lib" + name + ".so";
        const QString exe = QCoreApplication::applicationDirPath();
        if (const QString dir = qEnvironmentVariable("ORVIK_PLUGIN_DIR"); !dir.isEmpty())
            candidates << dir + '/' + file;
        candidates << exe + "/../plugins/" + folder + '/' + file   // build tree
                   << exe + '/' + file                             // beside the host
                   << exe + "/../lib/orvik/" + file;              // installed
    }
    for (const QString &c : candidates)
        if (QFileInfo(c).isFile()) {
            m_path = QFileInfo(c).canonicalFilePath();
            break;
        }
    if (m_path.isEmpty())
        throw Failure("library " + name.toStdString() + " not found (looked in: " +
                      candidates.join(", ").toStdString() + ")");
    // RTLD_NOW makes unresolved symbols fail here rather than in the middle of a later call.
    // RTLD_LOCAL keeps the library's symbols from serving libraries loaded afterwards.
    m_handle = dlopen(m_path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw Failure(std::string("cannot load ") + m_path.toStdString() + ": " + dlerror());
    for (const QString &w : knownWindows(key))
        if (dlsym(m_handle, w.toLatin1().constData()))
            m_windows << w;
}

// LibExit has to run while the code is still mapped, so it comes before dlclose. Its exception is
// caught because one that leaves a destructor ends the program.
PluginLibrary::~PluginLibrary()
{
    try {
        libExit();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "orvik-host: LibExit failed: %s\n", e.what());
    }
    if (m_handle)
        dlclose(m_handle);
}

void *PluginLibrary::symbol(const char *name) const
{
    void *s = dlsym(m_handle, name);
    if (!s)
        throw Failure(std::string("the library does not export ") + name);
    return s;
}

void PluginLibrary::dbSync(PGconn *conn)
{
    reinterpret_cast<DBSyncFn>(symbol("DBSync"))(nullptr, conn, nullptr);
}

// Only names found while loading are accepted, so no other export, such as DBSync, gets called
// with the signature of a window opener.
void PluginLibrary::open(const QString &exportName, bool modal)
{
    if (!m_windows.contains(exportName))
        throw Failure("the library has no window " + exportName.toStdString() + " (it has: " +
                      m_windows.join(", ").toStdString() + ")");
    reinterpret_cast<OpenerFn>(symbol(exportName.toLatin1().constData()))(nullptr, modal);
}

void PluginLibrary::libExit()
{
    if (m_exited || !m_handle)
        return;
    // Set before the call, so that the destructor doesn't try again when LibExit throws or is not
    // exported.
    m_exited = true;
    reinterpret_cast<LibExitFn>(symbol("LibExit"))();
}

// ---- windows ----

void Screenshot(PluginLibrary &lib, const QString &exportName, const QString &file)
{
    // The opener returns no widget, so the new window is found by comparing with the top-level
    // widgets that existed before.
    const QWidgetList before = QApplication::topLevelWidgets();
    lib.open(exportName, false);
    QWidget *window = nullptr;
    // The first new visible window is taken, but the active one replaces it when several have
    // appeared.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && (!window || w == QApplication::activeWindow()))
            window = w;
    if (!window)
        throw Failure(exportName.toStdString() + " showed no window");
    QElapsedTimer timer;
    timer.start();
    // Waits up to 10 seconds for the window to be exposed. When the time runs out the picture is
    // taken all the same.
    while (timer.elapsed() < 10000 && !(window->windowHandle() && window->windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // Let queued layouts and paints run before grabbing.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!window->grab().save(file, "PNG"))
        throw Failure("cannot write " + file.toStdString());
}

// Runs the event loop until it quits and returns its exit code. The window lives on the stack and
// deletes its child widgets, so the lambda's references stay valid while exec runs.
int Launcher(PluginLibrary &lib)
{
    QWidget w;
    w.setWindowTitle(QCoreApplication::translate("Host", "Orvik - %1").arg(QFileInfo(lib.path()).fileName()));
    auto *layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QCoreApplication::translate("Host", "Janelas da biblioteca:"), &w));
    auto *list = new QListWidget(&w);
    list->addItems(lib.windows());
    // Selects the first window so that the open button works at once. With an empty list there is
    // no current item, and the button is disabled below.
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto *buttons = new QHBoxLayout;
    auto *open = new QPushButton(QCoreApplication::translate("Host", "&Abrir"), &w);
    auto *close = new QPushButton(QCoreApplication::translate("Host", "&Fechar"), &w);
    open->setEnabled(list->count() > 0);
    buttons->addStretch();
    buttons->addWidget(open);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Opens the window as modal. Catching here rather than in notify lets the message name the
    // window that failed, and the launcher stays usable.
    auto openCurrent = [&] {
        if (QListWidgetItem *item = list->currentItem()) {
            try {
                lib.open(item->text(), true);
            } catch (const std::exception &e) {
                std::fprintf(stderr, "orvik-host: %s: %s\n", qPrintable(item->text()), e.what());
            }
        }
    };
    QObject::connect(open, &QPushButton::clicked, &w, openCurrent);
    QObject::connect(list, &QListWidget::itemActivated, &w, openCurrent);
    QObject::connect(close, &QPushButton::clicked, &w, &QWidget::close);
    w.resize(360, 240);
    w.show();
    return QApplication::exec();
}

} // namespace host
