#pragma once
// TF_ConfiguraPorta: shows a serial port's settings; "&OK" writes the chosen
// ones into the port (an open port takes them at once), "&Cancela" leaves it
// as it was. Used by the readers of the payment instructions and of cheques.
#include "framework/ui/C_ConfiguraPorta.h"

class QSerialPort;

class TF_ConfiguraPorta : public TCF_ConfiguraPorta {
    Q_OBJECT
public:
    explicit TF_ConfiguraPorta(QSerialPort *porta, QWidget *owner = nullptr);

    // Shows the dialog modally on `porta`; true when it was confirmed.
    static bool Executa(QSerialPort *porta, QWidget *owner = nullptr);

    void SpeedButton2Click(QObject *Sender) override;

private:
    QSerialPort *m_porta;
};
