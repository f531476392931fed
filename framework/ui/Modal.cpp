/*
 * Runs a dialog modally and returns its modal result, or lets a script's hook act as the user.
 * InsideMark covers the whole call, so InsideShowModal holds until the window is hidden again.
 * With a script alive, ShowModal shows the window without an event loop, runs one hook on it,
 * closes it if the hook did not, and records the outcome.
 */
#include "framework/ui/Modal.h"

#include "framework/db/Errors.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QPointer>
#include <QSet>

namespace orvik {

namespace {
ModalScript *g_script = nullptr;
QSet<const QDialog *> g_inside;

// QDialog::Rejected is 0, the value of mrNone, so a rejected dialog is turned into mrCancel (2).
// QDialog::Accepted is already 1, as mrOk.
int normalized(int r) { return r == QDialog::Rejected ? int(mrCancel) : r; }

// Keeps the "inside ShowModal" mark and the window's visibility right when a
// hook or the dialog throws.
struct InsideMark {
    // A hook may delete the dialog: the guarded pointer then turns null, while the plain address
    // still serves to clear the mark.
    QPointer<QDialog> dialog;
    const QDialog *key;
    explicit InsideMark(QDialog *d) : dialog(d), key(d) { g_inside.insert(d); }
    ~InsideMark()
    {
        g_inside.remove(key);
        if (dialog && dialog->isVisible())
            dialog->hide();
    }
};
// How an unanswered window is named in a test failure.
QString windowName(const QDialog *d)
{
    return QStringLiteral("window %1 \"%2\" (%3)")
        .arg(QString::fromLatin1(d->metaObject()->className()), d->windowTitle(), d->objectName());
}

} // namespace

int ShowModal(QDialog *dialog)
{
    if (!dialog)
        throw Error(QCoreApplication::translate("Modal", "Janela inexistente."));
    if (dialog->isVisible() && !g_inside.contains(dialog))
        dialog->hide();   // a modeless window shown again modally
    InsideMark mark(dialog);
    ModalScript *script = g_script;
    if (!script && Unattended()) {
        qWarning().noquote() << "unattended window closed:" << dialog->metaObject()->className()
                             << dialog->windowTitle();
        ReportUnanswered(windowName(dialog));
        dialog->show();
        dialog->done(mrCancel);
        return mrCancel;
    }
    if (!script)
        return normalized(dialog->exec());

    // A dialog used before would otherwise bring its old result along.
    dialog->setResult(mrNone);
    dialog->show();
    // Taken before the hook runs, since the dialog may no longer exist after it.
    ModalScript::Shown shown{QString::fromLatin1(dialog->metaObject()->className()), dialog->objectName(),
                             dialog->windowTitle()};
    QPointer<QDialog> alive(dialog);
    ModalScript::Hook hook = script->takeHook();
    hook(*dialog);
    // Stays mrNone when the hook deleted the dialog.
    int result = mrNone;
    if (alive) {
        if (alive->isVisible())
            alive->done(mrCancel);   // as if the user left with Esc
        result = normalized(alive->result());
    }
    shown.result = result;
    script->record(shown);
    return result;
}

bool InsideShowModal(const QDialog *dialog) { return g_inside.contains(dialog); }

ModalScript::ModalScript() : m_previous(g_script) { g_script = this; }
ModalScript::~ModalScript() { g_script = m_previous; }
ModalScript *ModalScript::current() { return g_script; }

ModalScript &ModalScript::then(Hook hook)
{
    m_hooks.push_back(std::move(hook));
    return *this;
}

ModalScript &ModalScript::thenClose(int result)
{
    return then([result](QDialog &d) { d.done(result); });
}

ModalScript::Hook ModalScript::takeHook()
{
    if (!m_hooks.empty()) {
        Hook h = std::move(m_hooks.front());
        m_hooks.pop_front();
        return h;
    }
    // Returned as a copy, not used up like a queued hook, so it serves every further window.
    if (fallback)
        return fallback;
    return [](QDialog &d) {
        ReportUnanswered(windowName(&d));
        d.done(mrCancel);
    };
}

} // namespace orvik
