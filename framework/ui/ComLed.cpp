#include "framework/ui/ComLed.h"

#include "framework/ui/ComPort.h"

#include <QPainter>

namespace orvik {

TComLed::TComLed(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void TComLed::SetComPort(TComPort *port)
{
    disconnect(m_conexao);
    m_ligado = port && port->isOpen();
    if (port)
        m_conexao = connect(port, &TComPort::Conexao, this, [this](bool aberta) { muda(aberta); });
    update();
}

void TComLed::muda(bool ligado)
{
    if (ligado == m_ligado)
        return;
    m_ligado = ligado;
    update();
    if (OnChange)
        OnChange(this);
}

void TComLed::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 70, 0));
    p.setBrush(m_ligado ? QColor(0, 230, 0) : QColor(0, 90, 0));
    p.drawEllipse(rect().adjusted(2, 2, -2, -2));
}

} // namespace orvik
