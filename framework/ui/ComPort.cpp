#include "framework/ui/ComPort.h"

namespace orvik {

TComPort::TComPort(QObject *parent) : QSerialPort(parent)
{
    connect(this, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e == QSerialPort::ResourceError && isOpen())
            close();
        avisa();
    });
}

bool TComPort::open(OpenMode mode)
{
    const bool ok = QSerialPort::open(mode);
    avisa();
    return ok;
}

void TComPort::close()
{
    QSerialPort::close();
    avisa();
}

void TComPort::avisa()
{
    if (isOpen() == m_aberta)
        return;
    m_aberta = isOpen();
    emit Conexao(m_aberta);
}

} // namespace orvik
