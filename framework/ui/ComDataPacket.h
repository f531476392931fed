#pragma once
// The packet splitter of a serial port: the bytes that arrive are cut at
// StopString (after StartString when one is set) and each packet, without
// them, reaches OnPacket on the thread the port lives on (the user
// interface's). Bytes before a start string are dropped; an unfinished
// packet waits for the rest.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSerialPort;

namespace orvik {

class TComDataPacket : public QObject {
public:
    explicit TComDataPacket(QSerialPort *port, QObject *parent = nullptr);

    QString StartString;
    QString StopString = QStringLiteral("\r\n");
    std::function<void(const QString &packet)> OnPacket;

private:
    void ler();
    QSerialPort *m_port;
    QByteArray m_buffer;
};

} // namespace orvik
