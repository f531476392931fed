#include "framework/ui/DeferredError.h"

#include "framework/db/Errors.h"
#include "framework/ui/Guard.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace orvik {

void DeferredErrorReport::Capture() noexcept
{
    try {
        throw;
    } catch (const AbortException &) {
        return;
    } catch (...) {
    }
    if (m_reported || m_pending || !m_sender)
        return;
    m_pending = std::current_exception();
    m_reported = true;
    try {
        QMetaObject::invokeMethod(m_sender, [this, sender = m_sender] {
            if (sender)
                report();
        }, Qt::QueuedConnection);
    } catch (...) {
        m_pending = nullptr;
    }
}

void DeferredErrorReport::report()
{
    std::exception_ptr error = std::exchange(m_pending, nullptr);
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        HandleCurrentException(m_sender);
    }
}

QString CellErrorText() { return QCoreApplication::translate("DataGrid", "#Erro"); }

} // namespace orvik
