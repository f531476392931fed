#pragma once
// One way to show a window modally. In production ShowModal runs the dialog's
// own event loop. While a ModalScript is alive it shows the window, hands it to
// the next hook (which acts on it and closes it with done(result)) and returns,
// without any nested event loop.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QDialog;

namespace orvik {

// Shows `dialog` modally and returns its modal result (mrOk, mrCancel, ...).
// A dialog closed by reject() or Esc gives mrCancel; done(r) gives r.
int ShowModal(QDialog *dialog);

// True while `dialog` is inside ShowModal.
bool InsideShowModal(const QDialog *dialog);

class ModalScript {
public:
    // Receives the shown window; acts on it and closes it (done/accept/reject).
    using Hook = std::function<void(QDialog &)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    // Hooks are taken in order, one per ShowModal (nested calls included).
    ModalScript &then(Hook hook);
    // Shortcut: a hook that only closes the window with `result`.
    ModalScript &thenClose(int result);
    // Used when the queue is empty; by default the window is closed with mrCancel.
    Hook fallback;

    struct Shown {
        QString className;
        QString objectName;
        QString title;
        int result = 0;
    };
    const std::vector<Shown> &shown() const { return m_shown; }
    int pendingHooks() const { return int(m_hooks.size()); }

    static ModalScript *current();

    // Internal, used by ShowModal.
    Hook takeHook();
    void record(Shown s) { m_shown.push_back(std::move(s)); }

private:
    std::deque<Hook> m_hooks;
    std::vector<Shown> m_shown;
    ModalScript *m_previous = nullptr;
};

} // namespace orvik
