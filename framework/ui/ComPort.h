#pragma once
// A serial port that says when it opens or closes, so the lamps that show its
// state (TComLed) follow every road: an explicit open or close, and a device
// that goes away while open (closed here, since it cannot be read any more).
#include <QSerialPort>

namespace orvik {

class TComPort : public QSerialPort {
    Q_OBJECT
public:
    explicit TComPort(QObject *parent = nullptr);

    bool open(OpenMode mode) override;
    void close() override;

signals:
    // Emitted only when the state really changed.
    void Conexao(bool aberta);

private:
    void avisa();
    bool m_aberta = false;
};

} // namespace orvik
