// The serial port's lamp and set-up dialog, on a pseudo-terminal.
#include "framework/ui/ComLed.h"
#include "framework/ui/ComPort.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/U_ConfiguraPorta.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

using namespace orvik;

namespace {

// Runs a serial port against the slave end of a pseudo-terminal, so opening it needs no hardware,
// and checks the lamp that mirrors its open state and the dialog that edits its settings. Each
// test gets its own pair: the slave's path is kept in nome, and the fixture holds both descriptors
// until the test ends. The lamp is observed through its change callback, the dialog through steps
// queued before it is run.
class PortaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // openpty takes no buffer length, so the array must be big enough for the slave's path.
        char n[256] = {};
        ASSERT_EQ(openpty(&mestre, &escravo, n, nullptr, nullptr), 0);
        nome = QString::fromLocal8Bit(n);
    }
    void TearDown() override
    {
        ::close(mestre);
        ::close(escravo);
    }
    // TearDown runs even when SetUp fails, and -1 makes its close calls fail harmlessly instead of
    // closing a descriptor that belongs to something else.
    int mestre = -1, escravo = -1;
    QString nome;
};

TEST_F(PortaTest, TheLampFollowsEveryChangeOfThePortAndOnlyThem)
{
    TComPort porta;
    porta.setPortName(nome);
    TComLed lampada;
    lampada.SetComPort(&porta);
    std::vector<bool> mudancas;
    // Recording the state at each call checks the number, the order and the direction of the
    // changes at once.
    lampada.OnChange = [&](QObject *s) { mudancas.push_back(static_cast<TComLed *>(s)->State()); };

    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lampada.State());
    porta.close();
    porta.close();   // already closed: no change
    porta.setPortName("/dev/orvik-sem-porta");
    EXPECT_FALSE(porta.open(QIODevice::ReadOnly));   // a failed open changes nothing
    EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));

    // A lamp bound to an open port starts lit, without a change.
    porta.setPortName(nome);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    TComLed outra;
    bool mudou = false;
    // Set before the binding, so that a call made by SetComPort itself would be caught.
    outra.OnChange = [&](QObject *) { mudou = true; };
    outra.SetComPort(&porta);
    EXPECT_TRUE(outra.State());
    EXPECT_FALSE(mudou);
}

TEST_F(PortaTest, TheDialogShowsThePortAndOnlyOkWritesTheChoice)
{
    TComPort porta;
    porta.setPortName(nome);
    // Every setting differs from what escolhe picks below, so a value that was wrongly written, or
    // not written, shows up.
    porta.setBaudRate(4800);
    porta.setDataBits(QSerialPort::Data7);
    porta.setParity(QSerialPort::OddParity);
    porta.setStopBits(QSerialPort::TwoStop);
    porta.setFlowControl(QSerialPort::SoftwareControl);

    // Both runs make the same choice, so only the button pressed can explain a different outcome.
    auto escolhe = [](TF_ConfiguraPorta &f) {
        f.cbPorta->setCurrentText("/dev/outra");
        f.cbVelocidade->setCurrentText("115200");
        f.cbBitsDados->setCurrentText("8");
        f.cbParidade->SetItemIndex(0);
        f.cbBitsParada->SetItemIndex(0);
        f.cbControleFluxo->SetItemIndex(1);
    };
    // The steps are queued first because Executa returns only once its dialog is finished; the
    // first step serves the first call, the second step the next.
    ModalScript script;
    script.then([&](QDialog &d) {
        auto &f = dynamic_cast<TF_ConfiguraPorta &>(d);
        EXPECT_EQ(f.cbPorta->currentText(), porta.portName());
        EXPECT_EQ(f.cbVelocidade->currentText(), "4800");
        EXPECT_EQ(f.cbBitsDados->currentText(), "7");
        EXPECT_EQ(f.cbParidade->Text(), QString::fromUtf8("Ímpar"));
        EXPECT_EQ(f.cbBitsParada->Text(), "2");
        EXPECT_EQ(f.cbControleFluxo->Text(), "Software");
        escolhe(f);
        f.SpeedButton1->Click();
    });
    script.then([&](QDialog &d) {
        escolhe(dynamic_cast<TF_ConfiguraPorta &>(d));
        dynamic_cast<TF_ConfiguraPorta &>(d).SpeedButton2->Click();
    });
    const QString antes = porta.portName();
    EXPECT_FALSE(TF_ConfiguraPorta::Executa(&porta));
    EXPECT_EQ(porta.portName(), antes);
    EXPECT_EQ(porta.baudRate(), 4800);
    EXPECT_EQ(porta.parity(), QSerialPort::OddParity);

    EXPECT_TRUE(TF_ConfiguraPorta::Executa(&porta));
    // QSerialPort may store a name in another form than it was given, such as without "/dev/", so
    // the expected name goes through the same setter.
    QSerialPort outra;
    outra.setPortName("/dev/outra");
    EXPECT_EQ(porta.portName(), outra.portName());
    EXPECT_EQ(porta.baudRate(), 115200);
    EXPECT_EQ(porta.dataBits(), QSerialPort::Data8);
    EXPECT_EQ(porta.parity(), QSerialPort::NoParity);
    EXPECT_EQ(porta.stopBits(), QSerialPort::OneStop);
    EXPECT_EQ(porta.flowControl(), QSerialPort::HardwareControl);
}

} // namespace
