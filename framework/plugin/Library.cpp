#include "framework/plugin/Library.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/plugin/SharedDialogs.h"
#include "framework/plugin/U_Datamodule_Library.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QApplication>
#include <QList>
#include <cstdlib>

typedef struct pg_conn PGconn;

namespace orvik::plugin {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(Library)
};

struct Created {
    QPointer<QObject> object;
    const SharedDialog *entry;
};

struct State {
    LibraryOptions options;
    bool started = false;
    std::vector<Created> shared;
    QList<QPointer<QObject>> owned;
    std::function<QDateTime()> clock;
};
State &state()
{
    static State s;
    return s;
}

constexpr qint64 kMaxClockDifferenceMs = 3LL * 60 * 60 * 1000;   // 0.125 day

bool hasApplication() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

void freeObject(QPointer<QObject> &object)
{
    QObject *o = object.data();
    object.clear();
    delete o;
}

// The hand-over rows as parameter lines. One statement reads and deletes them,
// so exactly the rows read are removed.
QStringList readSessionLines()
{
    Query q;
    q.SQL.Add(QStringLiteral("WITH handed AS (DELETE FROM orvik.orvik_session WHERE name LIKE '*BDE*%'"));
    q.SQL.Add(QStringLiteral("                RETURNING name, c_value, n_value)"));
    q.SQL.Add(QStringLiteral("SELECT name, c_value FROM handed ORDER BY n_value"));
    q.Open();
    QStringList lines;
    for (q.First(); !q.Eof(); q.Next()) {
        QString name = q.FieldByName(QStringLiteral("name")).AsString();
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines << name + '=' + q.FieldByName(QStringLiteral("c_value")).AsString();
    }
    q.Close();
    return lines;
}

bool clockTooFar(const QDateTime &server, const QDateTime &local)
{
    if (!server.isValid() || !local.isValid())
        return true;
    // Both are wall-clock readings; compare them as such.
    const QDateTime s(server.date(), server.time(), Qt::UTC);
    const QDateTime l(local.date(), local.time(), Qt::UTC);
    return std::llabs(s.msecsTo(l)) > kMaxClockDifferenceMs;
}

} // namespace

void IniciaBiblioteca(const LibraryOptions &options)
{
    // The function statics that the unload still uses are built here, within
    // the entry block's constructor, so they are destroyed after the block.
    state().options = options;
    SharedDialogs();
    ApplicationExceptionHandler();
    Database::Find(QString());
    if (state().started || !hasApplication())
        return;
    try {
        // Grid pack: the grids are Qt's own and need no loader.
        for (const SharedDialog &entry : SharedDialogs()) {
            if (entry.multiSelectOnly && !options.multiSelectLookup)
                continue;
            QObject *object = entry.create();
            state().shared.push_back({object, &entry});
            if (!entry.freedByLibExit)
                OwnedByApplication(object);
        }
        DataModule_Library = new TDataModule_Library();
    } catch (...) {
        // A later start begins from nothing.
        for (Created &c : state().shared) {
            if (c.entry->clear)
                c.entry->clear();
            freeObject(c.object);
        }
        state().shared.clear();
        throw;
    }
    // Short dates are always dd/mm/yyyy in the framework's formatting routines.
    state().started = true;
}

bool BibliotecaIniciada() { return state().started; }

QString LeParametrosSessaoBDE() { return readSessionLines().join('\n'); }

void DBSync(void *, void *Handle, void *)
{
    if (!hasApplication())
        throw Error(QStringLiteral("DBSync: the host has no QApplication"));
    if (!state().started)
        IniciaBiblioteca(state().options);

    SetApplicationExceptionHandler(LibraryExceptionHandler());

    Database &db = *DataModule_Library->Database1;
    db.CloseDataSets();
    db.Close();
    auto *conn = static_cast<PGconn *>(Handle);
    if (conn)
        db.AdoptHandle(conn);
    else
        db.Open();   // with the parameters it holds; its connect steps run

    const QStringList lines = readSessionLines();

    if (conn)
        db.ReleaseHandle();   // the host's handle is never closed
    else
        db.Close();
    db.Params = lines;
    if (conn)
        db.AdoptHandle(conn);

    bool ok = false;
    int language = db.ParamValue(QStringLiteral("LANGUAGE")).toInt(&ok);
    if (!ok)
        language = TsiLangDispatcher::Portuguese;
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(language);
}

QString MensagemDataHoraServidor()
{
    return Texts::tr("Data/hora do servidor é muito diferente do computador local.");
}

void SetLocalClock(std::function<QDateTime()> clock) { state().clock = std::move(clock); }

QDateTime LocalDateTime() { return state().clock ? state().clock() : QDateTime::currentDateTime(); }

void ExibeFormulario(QDialog *Form, bool Modal, const std::function<void()> &clearReference)
{
    if (!Form)
        return;
    // Both clocks are read for every window, so a connection that cannot answer
    // stops the opening before any window shows; the window is not left behind.
    QDateTime server;
    try {
        server = RetornaDataHoraServidor();
    } catch (...) {
        if (clearReference)
            clearReference();
        delete Form;
        throw;
    }
    const QDateTime local = LocalDateTime();
    if (!Modal) {
        OwnedByApplication(Form);
        if (clearReference)
            QObject::connect(Form, &QObject::destroyed, [clearReference] { clearReference(); });
        Form->show();
        return;
    }

    // Whatever happens, a modal main window is freed and its reference cleared.
    struct Release {
        QPointer<QDialog> form;
        const std::function<void()> &clear;
        ~Release()
        {
            if (clear)
                clear();
            delete form.data();
        }
    } release{Form, clearReference};

    if (clockTooFar(server, local)) {
        MessageDlg(MensagemDataHoraServidor(), MsgDlgType::mtWarning, mbOK);
        return;
    }
    ShowModal(Form);
}

void LibExit()
{
    SetApplicationExceptionHandler({});
    for (Created &c : state().shared) {
        if (!c.entry->freedByLibExit)
            continue;
        if (c.entry->clear)
            c.entry->clear();
        freeObject(c.object);
    }
    if (TDataModule_Library *dm = DataModule_Library) {
        DataModule_Library = nullptr;
        delete dm;
    }
    state().started = false;
}

void ReportExportError() noexcept
{
    auto report = [](const std::exception &e) noexcept {
        if (!hasApplication()) {
            qWarning("%s", e.what());   // no window can show it: the host's log has it
            return;
        }
        try {
            LibraryExceptionHandler()(nullptr, e);
        } catch (...) {
            try {
                ShowException(e);
            } catch (...) {
                qWarning("%s", e.what());
            }
        }
    };
    try {
        throw;
    } catch (const AbortException &) {
    } catch (const std::exception &e) {
        report(e);
    } catch (...) {
        try {
            report(Error(QCoreApplication::translate("Guard", "Erro desconhecido.")));
        } catch (...) {
        }
    }
}

void OwnedByApplication(QObject *object)
{
    if (object && !state().owned.contains(object))
        state().owned.append(object);
}

void FinalizaBiblioteca()
{
    // Without an application the process is ending and Qt is gone: leave it.
    if (!QCoreApplication::instance())
        return;
    if (DataModule_Library)
        LibExit();
    for (Created &c : state().shared) {
        if (c.object && c.entry->clear)
            c.entry->clear();
        freeObject(c.object);
    }
    state().shared.clear();
    const auto owned = state().owned;
    state().owned.clear();
    for (QPointer<QObject> o : owned)
        freeObject(o);
}

} // namespace orvik::plugin
