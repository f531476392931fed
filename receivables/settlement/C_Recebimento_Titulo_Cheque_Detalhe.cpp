/*
 * Builds the editor for one cheque and sets up the serial reader that can supply its CMC-7 line.
 * The port and its packet splitter are created first, then the rows bound to the cheque source,
 * and last the lamp is tied to the port. The port is configured but not opened here, and nothing
 * is connected to the packets, so reading starts from other code.
 */
#include "receivables/settlement/C_Recebimento_Titulo_Cheque_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/ui/ComDataPacket.h"
#include "framework/ui/ComLed.h"
#include "framework/ui/ComPort.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

using namespace orvik;

// The source is kept as a plain pointer and used by the bound controls; it is not created here and
// must outlive the form.
TCF_Recebimento_Titulo_Cheque_Detalhe::TCF_Recebimento_Titulo_Cheque_Detalhe(QWidget *owner, DataSource *cheques)
    : TF_DetailGrid2(owner), DS_Cheque_Pre(cheques)
{
    setObjectName("F_Recebimento_Titulo_Cheque_Detalhe");
    resize(640, 520);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe Recebimento Cheque"));
    // The reader's defaults, for every setting its row leaves unchanged.
    ComPort1 = new TComPort(this);
    ComPort1->setObjectName("ComPort1");
    ComPort1->setPortName(QStringLiteral("/dev/ttyS1"));
    // With one start bit, seven data bits, no parity and one stop bit, a character takes 9 bits,
    // so 2400 baud carries about 266 characters a second.
    ComPort1->setBaudRate(QSerialPort::Baud2400);
    ComPort1->setDataBits(QSerialPort::Data7);
    ComPort1->setParity(QSerialPort::NoParity);
    ComPort1->setStopBits(QSerialPort::OneStop);
    ComPort1->setFlowControl(QSerialPort::NoFlowControl);
    // Takes the port as its argument, so ComPort1 must exist by now.
    ComDataPacket1 = new TComDataPacket(ComPort1, this);
    ComDataPacket1->setObjectName("ComDataPacket1");
    // A packet runs from byte 0x02 followed by "<" to ":" followed by byte 0x03. The hex escape
    // ends at "<" because that is not a hex digit; a digit or a letter A to F there would be
    // absorbed into it.
    ComDataPacket1->StartString = QStringLiteral("\x02<");
    ComDataPacket1->StopString = QStringLiteral(":\x03");

    auto campo = [cheques](const char *nome) { return Bind{cheques, QLatin1String(nome)}; };
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Banco"))
        .Add(DBEdit1, "DBEdit1", campo("CODIGO_BANCO"), 70)
        .Lookup(b_banco, "b_banco")
        .Add(DBText_Banco, "DBText_Banco", campo("BANCO"), 260);
    r.Row(QT_TR_NOOP("Agência")).Add(DBEdit2, "DBEdit2", campo("CODIGO_AGENCIA"), 90);
    r.Row(QT_TR_NOOP("Conta")).Add(DBEdit3, "DBEdit3", campo("NUMERO_CONTA"), 120);
    r.Row(QT_TR_NOOP("Cheque")).Add(DBEdit4, "DBEdit4", campo("NUMERO_CHEQUE"), 120);
    r.Row(QT_TR_NOOP("Espécie"))
        .Add(DBEdit5, "DBEdit5", campo("CODIGO_ESPECIE"), 70)
        .Lookup(B_Especie, "B_Especie")
        .Add(DBText_Especie, "DBText_Especie", campo("DESCRICAO_ESPECIE"), 260);
    B_CodigoBarra = kit.TextButton(painel, "B_CodigoBarra", QT_TR_NOOP("CMC-7"), 70);
    r.Row(QT_TR_NOOP("Código de Barras"))
        .Add(DBEdit6, "DBEdit6", campo("CODIGO_BARRA"), 300)
        .Span(2)
        .Widget(B_CodigoBarra);
    r.Row(QT_TR_NOOP("Vencimento Original")).Add(DBDateEdit1, "DBDateEdit1", campo("VENCIMENTO_ORIGINAL"), 120);
    r.Row(QT_TR_NOOP("Vencimento")).Add(DBDateEdit2, "DBDateEdit2", campo("VENCIMENTO"), 120);
    // Client code and expense code are shown through DBText, so they cannot be typed here.
    // Label_Cliente is unbound and needs its text from code.
    r.Row(QT_TR_NOOP("Cliente"))
        .Add(DBText_Cliente, "DBText_Cliente", campo("CODIGO_CLIENTE"), 70)
        .Add(Label_Cliente, "Label_Cliente");
    // This overload also hands back the caption label, so code can reach it later; Label_Leitor is
    // obtained the same way.
    r.Row(Label_Empenho, QT_TR_NOOP("Empenho"), "Label_Empenho")
        .Add(DBText_Empenho, "DBText_Empenho", campo("CODIGO_EMPENHO"), 70)
        .Add(DBText_DescricaoEmpenho, "DBText_DescricaoEmpenho", campo("EMPENHO"), 260);
    r.Row(QT_TR_NOOP("Portador")).Add(DBEdit7, "DBEdit7", campo("PORTADOR"), 300).Span(3);
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit8, "DBEdit8", campo("VALOR"), 120);
    B_Porta = kit.TextButton(painel, "B_Porta", QT_TR_NOOP("Configurar"), 110);
    r.Row(Label_Leitor, QT_TR_NOOP("Leitor"), "Label_Leitor").Widget(B_Porta).Add(ComLed1, "ComLed1", 16);
    // Has to follow the row above, because Add() is what creates ComLed1.
    ComLed1->SetComPort(ComPort1);
    r.End();
}
