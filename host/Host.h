#pragma once
// The host program's pieces: its database session, the hand-over rows it
// leaves for a library, and the loaded library with its exports.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <stdexcept>

typedef struct pg_conn PGconn;

namespace host {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Catches whatever escapes an event handler as the last resort.
class HostApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

// ORVIK_DB when set, else the embedded cluster (started and filled on first use).
PGconn *Connect();
// Runs one statement; throws Failure with the server's message.
void Exec(PGconn *conn, const QString &sql, const QStringList &values = {});
QString Scalar(PGconn *conn, const QString &sql);

struct HandOver {
    QString language = QStringLiteral("1");
    QString defaultCompany = QStringLiteral("1");
};
// Prepares the session and writes the "*BDE*" rows in the open transaction.
void WriteHandOverRows(PGconn *conn, const HandOver &h);
// Rows of the hand-over still present (visible to this session).
int PendingHandOverRows(PGconn *conn);

class PluginLibrary {
public:
    using DBSyncFn = void (*)(void *, void *, void *);
    using LibExitFn = void (*)();
    using OpenerFn = void (*)(void *, bool);

    // "compraplug", "saldoplug", "paramplug" (found beside the host's build or
    // install folders), or a path to the library file.
    explicit PluginLibrary(const QString &name);
    ~PluginLibrary();   // calls LibExit if not yet done, then unloads

    QString path() const { return m_path; }
    void dbSync(PGconn *conn);
    // The known Ex_F_ openers that this library exports.
    QStringList windows() const { return m_windows; }
    void open(const QString &exportName, bool modal);
    void libExit();

    static QStringList knownLibraries();
    static QStringList knownWindows(const QString &name);   // all of them for an unknown name

private:
    void *symbol(const char *name) const;
    void *m_handle = nullptr;
    QString m_path;
    QStringList m_windows;
    bool m_exited = false;
};

// Opens `exportName` non-modally, waits until its window is painted and saves
// a picture of it.
void Screenshot(PluginLibrary &lib, const QString &exportName, const QString &file);

// A small window listing the library's windows; each opens modally.
int Launcher(PluginLibrary &lib);

} // namespace host
