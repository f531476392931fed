/*
 * Gathers Qt log messages into one process-wide list by installing a message handler in the
 * constructor and putting the previous one back in the destructor; a mutex guards appending and
 * reading.
 */
#pragma once
// The SOAP log categories switched on and their lines captured while an
// instance lives ("category message" per line).
#include <QLoggingCategory>
#include <QMutex>
#include <QStringList>

namespace bindings_test {

class SoapLogCapture {
public:
    SoapLogCapture()
    {
        Lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("orvik.soap*=true"));
        m_old = qInstallMessageHandler(&Capture);
    }
    ~SoapLogCapture()
    {
        qInstallMessageHandler(m_old);
        QLoggingCategory::setFilterRules(QString());
    }
    SoapLogCapture(const SoapLogCapture &) = delete;
    SoapLogCapture &operator=(const SoapLogCapture &) = delete;

    QStringList lines() const
    {
        // The returned copy is made while the lock is still held, so a message logged meanwhile
        // cannot disturb it.
        QMutexLocker lock(&Mutex());
        return Lines();
    }

private:
    static QMutex &Mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList &Lines()
    {
        static QStringList l;
        return l;
    }
    // Static because Qt takes a plain function pointer, which is why the list and the mutex are
    // static too.
    static void Capture(QtMsgType, const QMessageLogContext &ctx, const QString &msg)
    {
        QMutexLocker lock(&Mutex());
        Lines() << QString::fromLatin1(ctx.category ? ctx.category : "") + QLatin1Char(' ') + msg;
    }

    QtMessageHandler m_old = nullptr;
};

} // namespace bindings_test
