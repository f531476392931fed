#include "framework/ui/ComDataPacket.h"

#include <QSerialPort>

namespace orvik {

TComDataPacket::TComDataPacket(QSerialPort *port, QObject *parent) : QObject(parent), m_port(port)
{
    connect(port, &QSerialPort::readyRead, this, [this] { ler(); });
}

void TComDataPacket::ler()
{
    m_buffer += m_port->readAll();
    const QByteArray inicio = StartString.toLatin1();
    const QByteArray fim = StopString.toLatin1();
    for (;;) {
        if (!inicio.isEmpty()) {
            const qsizetype i = m_buffer.indexOf(inicio);
            if (i < 0) {
                m_buffer.clear();
                return;
            }
            m_buffer.remove(0, i + inicio.size());
        }
        const qsizetype f = fim.isEmpty() ? m_buffer.size() : m_buffer.indexOf(fim);
        if (f < 0 || (fim.isEmpty() && m_buffer.isEmpty()))
            return;
        const QString pacote = QString::fromLatin1(m_buffer.left(f));
        m_buffer.remove(0, f + fim.size());
        if (OnPacket)
            OnPacket(pacote);
    }
}

} // namespace orvik
