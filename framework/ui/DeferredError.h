#pragma once
// Errors where no window may open: a grid's model reads and its painting run
// inside the toolkit's paint, where an exception must not pass and a modal box
// must not start. Such code catches, draws the cell as failed and hands the
// error here; the first one is reported once, after the paint, through the
// application's exception route (the error form). Later errors are dropped
// until Rearm(), which the grid calls when its data changes, so a cell that
// keeps failing does not open a box at every repaint.
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>

namespace orvik {

class DeferredErrorReport {
public:
    explicit DeferredErrorReport(QObject *sender) : m_sender(sender) {}

    // To be called inside a catch block. Never throws; AbortException is dropped.
    void Capture() noexcept;
    // Accepts a new report (the data shown changed).
    void Rearm() { m_reported = false; }
    // True from a capture until its report has run.
    bool Pending() const { return m_pending != nullptr; }

private:
    void report();
    QPointer<QObject> m_sender;
    std::exception_ptr m_pending;
    bool m_reported = false;
};

// The text a failed cell shows.
QString CellErrorText();

} // namespace orvik
