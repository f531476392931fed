#pragma once
// The frame every plug-in library shares: the start routine run when the
// library is loaded, the host link (DBSync), the opening of main windows
// (ExibeFormulario) and the release of everything before unloading (LibExit).
// The extern "C" exports themselves are in framework/plugin/Exports.h.
#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

namespace orvik::plugin {

struct LibraryOptions {
    // compraplug and paramplug have the multi-select lookup dialog; saldoplug does not.
    bool multiSelectLookup = true;
};

// Start routine: shared dialogs, error form and data module, short date format.
// Runs once from the library's entry block; without an application object at
// load time it runs at the first DBSync instead.
void IniciaBiblioteca(const LibraryOptions &options);
bool BibliotecaIniciada();

// Takes over the host's database handle (a PGconn*; null: Database1 opens a
// connection of its own to read the hand-over rows).
void DBSync(void *reserved, void *Handle, void *reserved2);

// Reads and deletes the host's "*BDE*" session rows on Data_Base, in N_VALUE
// order, as "NAME=value" lines joined by line breaks.
QString LeParametrosSessaoBDE();

// Shows a created main window. Reads the server's and the local clock first (a
// failing read frees the window and raises). Modal: checks the clocks, shows it
// modally and frees it; not modal: shows it and leaves it open. `clearReference` clears
// the library-wide reference of the form when it is freed.
void ExibeFormulario(QDialog *Form, bool Modal, const std::function<void()> &clearReference = {});

template <class T>
void ExibeFormulario(T *&Form, bool Modal)
{
    T **ref = &Form;
    T *form = Form;
    ExibeFormulario(static_cast<QDialog *>(form), Modal, [ref, form] {
        if (*ref == form)
            *ref = nullptr;
    });
}

// The message shown when the clocks differ by more than three hours.
QString MensagemDataHoraServidor();

// Local date and time used by the clock check (tests set a fixed clock).
void SetLocalClock(std::function<QDateTime()> clock);
QDateTime LocalDateTime();

// Frees the shared dialogs, the error form and the data module.
void LibExit();

// The guard of every export: runs `work`; an exception is reported through the
// error form (the raw message while there is none; a silent abort shows
// nothing) and the export returns normally.
void ReportExportError() noexcept;   // inside a catch block
template <typename Fn>
void RunExport(Fn &&work) noexcept
{
    try {
        work();
    } catch (...) {
        ReportExportError();
    }
}

// Frees what the library's application object still owns (open modeless
// windows, the multi-select lookup). Runs when the library unloads.
void FinalizaBiblioteca();

// Windows owned by the library's application object: freed by
// FinalizaBiblioteca, before the library's code goes away.
void OwnedByApplication(QObject *object);

} // namespace orvik::plugin
