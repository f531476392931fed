#include "framework/ui/Guard.h"

#include "framework/db/Errors.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>

namespace orvik {

namespace {
ExceptionHandler &handlerSlot()
{
    static ExceptionHandler h;
    return h;
}

void showQuietly(const std::exception &e) noexcept
{
    try {
        ShowException(e);
    } catch (...) {
        // Nothing more can be done for an error that cannot even be shown.
    }
}

void dispatch(QObject *sender, const std::exception &e) noexcept
{
    // A copy: the handler may replace itself while it runs.
    ExceptionHandler handler = handlerSlot();
    if (!handler) {
        showQuietly(e);
        return;
    }
    try {
        handler(sender, e);
    } catch (const AbortException &) {
    } catch (const std::exception &failure) {
        showQuietly(failure);
    } catch (...) {
        showQuietly(e);
    }
}
} // namespace

void SetApplicationExceptionHandler(ExceptionHandler handler) { handlerSlot() = std::move(handler); }
const ExceptionHandler &ApplicationExceptionHandler() { return handlerSlot(); }

QString ExceptionMessage(const std::exception &error)
{
    if (const auto *e = dynamic_cast<const Error *>(&error))
        return e->Message();
    return QString::fromUtf8(error.what());
}

void ShowException(const std::exception &error)
{
    MessageDlg(ExceptionMessage(error), MsgDlgType::mtError, mbOK);
}

void HandleCurrentException(QObject *sender) noexcept
{
    if (!std::current_exception())
        return;
    try {
        throw;
    } catch (const AbortException &) {
        // The silent abort stops the operation and shows nothing.
    } catch (const std::exception &e) {
        dispatch(sender, e);
    } catch (...) {
        try {
            const Error unknown(QCoreApplication::translate("Guard", "Erro desconhecido."));
            dispatch(sender, unknown);
        } catch (...) {
        }
    }
}

} // namespace orvik
