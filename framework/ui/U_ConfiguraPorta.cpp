/*
 * Copies a serial port's settings into the dialog's combo boxes and, on confirmation, back into
 * the same port. Parity, stop bits and flow control travel as list positions through the three
 * tables, while speed and data bits travel as the numbers shown. The port is used without a null
 * check and is not owned, so it must exist and outlive the dialog.
 */
#include "framework/ui/U_ConfiguraPorta.h"

#include "framework/ui/ComboBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <memory>

using namespace orvik;

namespace {

// The items of the parity, stop bits and flow lists, in their order.
const QSerialPort::Parity kParidade[] = {QSerialPort::NoParity, QSerialPort::EvenParity, QSerialPort::OddParity,
                                         QSerialPort::MarkParity, QSerialPort::SpaceParity};
// Positions differ from the enum values: OneAndHalfStop has the value 3 but sits at index 1.
// Reordering a combo box's items means reordering its table.
const QSerialPort::StopBits kParada[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop, QSerialPort::TwoStop};
const QSerialPort::FlowControl kFluxo[] = {QSerialPort::NoFlowControl, QSerialPort::HardwareControl,
                                           QSerialPort::SoftwareControl};

template <class T, size_t N>
int indice(const T (&lista)[N], T valor)
{
    for (size_t i = 0; i < N; ++i)
        if (lista[i] == valor)
            return int(i);
    // A value outside the table selects the first item.
    return 0;
}

} // namespace

TF_ConfiguraPorta::TF_ConfiguraPorta(QSerialPort *porta, QWidget *owner) : TCF_ConfiguraPorta(owner), m_porta(porta)
{
    QStringList portas;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        portas << p.portName();
    // A configured port that is not connected now stays on offer, so confirming does not switch to
    // another one.
    if (!porta->portName().isEmpty() && !portas.contains(porta->portName()))
        portas.prepend(porta->portName());
    cbPorta->SetItems(portas);
    cbPorta->setCurrentText(porta->portName());
    const int velocidade = cbVelocidade->findText(QString::number(porta->baudRate()));
    // A speed missing from the list is added, so that it can be selected.
    if (velocidade < 0)
        cbVelocidade->addItem(QString::number(porta->baudRate()));
    cbVelocidade->setCurrentText(QString::number(porta->baudRate()));
    // The DataBits enum values equal the bit counts, Data8 being 8, so they convert both ways.
    cbBitsDados->setCurrentText(QString::number(int(porta->dataBits())));
    cbParidade->SetItemIndex(indice(kParidade, porta->parity()));
    cbBitsParada->SetItemIndex(indice(kParada, porta->stopBits()));
    cbControleFluxo->SetItemIndex(indice(kFluxo, porta->flowControl()));
}

void TF_ConfiguraPorta::SpeedButton2Click(QObject *Sender)
{
    const QString nome = cbPorta->currentText().trimmed();
    // A new name takes effect when the port is opened again.
    m_porta->setPortName(nome);
    m_porta->setBaudRate(cbVelocidade->currentText().toInt());
    m_porta->setDataBits(QSerialPort::DataBits(cbBitsDados->currentText().toInt()));
    // With nothing selected the index is -1, which becomes 0, the first entry.
    m_porta->setParity(kParidade[qBound(0, cbParidade->ItemIndex(), 4)]);
    m_porta->setStopBits(kParada[qBound(0, cbBitsParada->ItemIndex(), 2)]);
    m_porta->setFlowControl(kFluxo[qBound(0, cbControleFluxo->ItemIndex(), 2)]);
    // Runs last, when the port already holds the new settings.
    TCF_ConfiguraPorta::SpeedButton2Click(Sender);
}

bool TF_ConfiguraPorta::Executa(QSerialPort *porta, QWidget *owner)
{
    std::unique_ptr<TF_ConfiguraPorta> f(new TF_ConfiguraPorta(porta, owner));
    return orvik::ShowModal(f.get()) == mrOk;
}
