/*
 * Edits one post-dated cheque of the workbench's Q_Cheque_Pre, typed by hand or filled from the
 * CMC-7 line of a cheque reader. FormShow proposes values for a new cheque, applies the limit of
 * one cheque for several titles and chooses typed or reader mode, calling ConfiguraLeitor to open
 * the serial port. A line arrives through ComDataPacket1Packet or on leaving DBEdit6; both hand it
 * to LeCheque, which has ErroCMC7 check the digits before it splits the line into fields. The exit
 * handlers look up descriptions and refuse past due dates. The opener must set mostra_valor and
 * the cheque window's operacao before the form is shown.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/ComDataPacket.h"
#include "framework/ui/ComLed.h"
#include "framework/ui/ComPort.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/U_ConfiguraPorta.h"
#include "receivables/settlement/Linhas.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>

using namespace orvik;

TF_Recebimento_Titulo_Cheque_Detalhe *F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(QWidget *owner)
    : TCF_Recebimento_Titulo_Cheque_Detalhe(owner, F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Cheque_Pre : nullptr)
{
    // Packets come in while the event loop is running, and Qt does not support exceptions thrown
    // through it, so this handler runs inside Guard.
    ComDataPacket1->OnPacket = [this](const QString &pacote) { Guard(this, [&] { ComDataPacket1Packet(pacote); }); };
    DBEdit1->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
    DBEdit5->OnExit = [this](QObject *s) { DBEdit5Exit(s); };
    DBEdit6->OnExit = [this](QObject *s) { DBEdit6Exit(s); };
    DBDateEdit1->OnExit = [this](QObject *s) { DBDateEdit1Exit(s); };
    DBDateEdit2->OnExit = [this](QObject *s) { DBDateEdit2Exit(s); };
    b_banco->OnClick = [this](QObject *s) { b_bancoClick(s); };
    B_Especie->OnClick = [this](QObject *s) { B_EspecieClick(s); };
    B_CodigoBarra->OnClick = [this](QObject *s) { B_CodigoBarraClick(s); };
    B_Porta->OnClick = [this](QObject *s) { B_PortaClick(s); };
    connect(ComPort1, &TComPort::Conexao, this, [this](bool aberta) {
        ComLed1->setToolTip(aberta ? tr("Leitor Ativado") : tr("Leitor Desativado"));
    });
    // No connection signal has come yet, so the starting hint is set by hand; afterwards the
    // Conexao signal keeps it in step with the port.
    ComLed1->setToolTip(tr("Leitor Desativado"));
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe()
{
    if (F_Recebimento_Titulo_Cheque_Detalhe == this)
        F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

TF_Recebimento_Titulo &TF_Recebimento_Titulo_Cheque_Detalhe::Bancada() const
{
    if (!F_Recebimento_Titulo)
        throw Error(QStringLiteral("F_Recebimento_Titulo"));
    return *F_Recebimento_Titulo;
}

// Turns a Windows port name into the Linux device, which counts from 0: "COM1" gives /dev/ttyS0
// and "com3" gives /dev/ttyS2. Anything else, such as "/dev/ttyUSB0" or "COM0", comes back trimmed
// but otherwise unchanged.
QString TF_Recebimento_Titulo_Cheque_Detalhe::DispositivoPorta(const QString &porta)
{
    static const QRegularExpression com(QStringLiteral("^COM(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(porta.trimmed());
    if (m.hasMatch() && m.captured(1).toInt() > 0)
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return porta.trimmed();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(QObject *Sender)
{
    FirstTabField = DBEdit1;
    TCF_Recebimento_Titulo_Cheque_Detalhe::FormShow(Sender);
    // Only the caption depends on the setting; the field behind it is CODIGO_EMPENHO in both
    // cases.
    Label_Empenho->setText(::RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 0
                               ? tr("Empenho")
                               : tr("Conta Contábil"));
    Query &c = *MainTable;
    Query &w = *Bancada().Q_Recebimento_Titulo;
    TF_Recebimento_Titulo_Cheque *janela = F_Recebimento_Titulo_Cheque;
    // Both tests are needed: operacao tells that the cheque window asked for a new cheque, and the
    // Insert state tells that the row can take the proposed values. Without the cheque window
    // nothing is proposed.
    const bool novo = janela && janela->operacao == QLatin1String("N") && c.State() == DataSetState::Insert;
    if (novo) {
        // Client and account come from the work row the cursor stands on, even when several titles
        // are being settled.
        c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(w.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        c.FieldByName(QStringLiteral("NUMERO_COBRANCA")).SetAsInteger(0);
        if (mostra_valor) {
            // Titles of 100.00 and 250.00 net propose a cheque of 350.00, which is the sum
            // B_OKClick of the cheque window asks for.
            c.FieldByName(QStringLiteral("VALOR")).SetAsFloat(receivables::SomaCampo(w, "VALOR_LIQUIDO"));
        }
    }
    // EMPENHO is a field of the dataset and can be written only while the row is being inserted or
    // edited. The client's name below goes to a label, so it is shown in any state.
    if (c.State() == DataSetState::Insert || c.State() == DataSetState::Edit)
        c.FieldByName(QStringLiteral("EMPENHO"))
            .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_EMPENHO"), QString(),
                                          c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()));
    Label_Cliente->setText(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                               QStringLiteral("CODIGO_CLIENTE"), QString(),
                                               c.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                               .toString());
    // Several titles are settled by exactly one cheque.
    if (w.RecordCount() >= 2 && Bancada().v_total_cheques_inserido >= 1) {
        if (c.State() == DataSetState::Insert) {
            // The new row is given up before closing, so that no half-made cheque stays in the
            // dataset.
            c.Cancel();
            c.CancelUpdates();
            if (janela)
                janela->SpeedButton1->setEnabled(false);
            Close();
            return;
        }
        // A stored cheque can still be viewed and changed; only starting another one is blocked.
        B_Novo->setEnabled(false);
    } else {
        if (janela)
            janela->SpeedButton1->setEnabled(true);
        B_Novo->setEnabled(!janela || janela->operacao_cheque == QLatin1String("N"));
    }

    utiliza_leitor_cheque = ::RetornaConfiguracao(QStringLiteral("utiliza_leitor_cheque")).toInt();
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->setVisible(leitor);
    ComLed1->setVisible(leitor);
    Label_Leitor->setVisible(leitor);
    // In reader mode these four fields are locked and the bank button is off, because the reading
    // fills them. Without a reader they are open for typing.
    for (QWidget *campo : {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(DBEdit2),
                           static_cast<QWidget *>(DBEdit3), static_cast<QWidget *>(DBEdit4)})
        HabilitaCampoEdicao(campo, leitor ? 0 : 1);
    b_banco->setEnabled(!leitor);
    // Without a reader the code line is locked as well and the port is never touched. DBEdit6Exit
    // then skips its reading step.
    if (!leitor) {
        HabilitaCampoEdicao(DBEdit6, 0);
        B_CodigoBarra->setEnabled(false);
        return;
    }
    const bool configurado = ConfiguraLeitor();
    // The line is typed into DBEdit6 when the reader type is "L" or when the port could not be
    // opened, so a failed port does not stop the work. Otherwise the field is locked and
    // B_CodigoBarra opens it on request.
    const bool digitado = Tipo_Leitor == QLatin1String("L") || !configurado;
    HabilitaCampoEdicao(DBEdit6, digitado ? 1 : 0);
    B_CodigoBarra->setEnabled(!digitado);
    DBEdit6->setFocus();
}

// Returns false only after a failure the user has been told about. True also covers the case where
// there is nothing to open: no parameter row for this station, or a reader type other than "S".
bool TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    try {
        // The parameters are kept per company and workstation. The computer name is compared in
        // upper case, so ESTACAO must be stored that way to be found.
        const QVariantMap p = SelectRow(QStringLiteral("SELECT /*PRG #6018 */ * FROM ORVIK_PCP.PARAMETRO_BALANCA\n"
                                                       " WHERE CODIGO_EMPRESA = :EMPRESA AND ESTACAO = :ESTACAO"),
                                        {{QStringLiteral("EMPRESA"), ::RetornaEmpresaCorrente()},
                                         {QStringLiteral("ESTACAO"), ::RetornaNomeComputador().toUpper()}});
        Tipo_Leitor = p.value(QStringLiteral("TIPO_LEITOR")).toString().trimmed();
        if (p.isEmpty() || Tipo_Leitor != QLatin1String("S"))
            return true;
        // FormShow can run again with the port still open, and QSerialPort refuses to open a port
        // that is already open.
        if (ComPort1->isOpen())
            ComPort1->close();
        auto valor = [&p](const char *nome) { return p.value(QLatin1String(nome)); };
        ComPort1->setPortName(DispositivoPorta(valor("PORTA_LEITOR").toString()));
        // A speed outside this list leaves the port's present speed as it is. 14400 is passed as a
        // plain number because QSerialPort has no constant for it.
        switch (valor("BITS_SEGUNDOS_LEITOR").toInt()) {
        case 2400: ComPort1->setBaudRate(QSerialPort::Baud2400); break;
        case 4800: ComPort1->setBaudRate(QSerialPort::Baud4800); break;
        case 9600: ComPort1->setBaudRate(QSerialPort::Baud9600); break;
        case 14400: ComPort1->setBaudRate(14400); break;
        case 19200: ComPort1->setBaudRate(QSerialPort::Baud19200); break;
        case 38400: ComPort1->setBaudRate(QSerialPort::Baud38400); break;
        default: break;
        }
        switch (valor("BITS_DADOS_LEITOR").toInt()) {
        case 5: ComPort1->setDataBits(QSerialPort::Data5); break;
        case 6: ComPort1->setDataBits(QSerialPort::Data6); break;
        case 7: ComPort1->setDataBits(QSerialPort::Data7); break;
        case 8: ComPort1->setDataBits(QSerialPort::Data8); break;
        default: break;
        }
        const double parada = valor("BITS_PARADA_LEITOR").toDouble();
        // Only 1 and 1.5 are recognised; any other value, a missing one included, selects two stop
        // bits.
        ComPort1->setStopBits(parada == 1 ? QSerialPort::OneStop
                              : parada == 1.5 ? QSerialPort::OneAndHalfStop
                                              : QSerialPort::TwoStop);
        const QString paridade = valor("PARIDADE_LEITOR").toString().trimmed();
        // The names are compared exactly, accent and capitals included, and a name not listed
        // falls to SpaceParity. Flow control below differs: an unknown name there leaves the
        // port's setting unchanged.
        ComPort1->setParity(paridade == QLatin1String("Nenhum")      ? QSerialPort::NoParity
                            : paridade == QLatin1String("Par")       ? QSerialPort::EvenParity
                            : paridade == QString::fromUtf8("Ímpar") ? QSerialPort::OddParity
                            : paridade == QLatin1String("Marca")     ? QSerialPort::MarkParity
                                                                     : QSerialPort::SpaceParity);
        const QString fluxo = valor("CONTROLE_FLUXO_LEITOR").toString().trimmed();
        if (fluxo == QLatin1String("Nenhum"))
            ComPort1->setFlowControl(QSerialPort::NoFlowControl);
        else if (fluxo == QLatin1String("Hardware"))
            ComPort1->setFlowControl(QSerialPort::HardwareControl);
        else if (fluxo == QLatin1String("Software"))
            ComPort1->setFlowControl(QSerialPort::SoftwareControl);
        // A packet runs from STX and "<" to ":" and ETX. The escape \x02 ends at "<" because that
        // is not a hexadecimal digit; a digit or a letter from a to f placed there would be read
        // as part of the escape.
        ComDataPacket1->StartString = QStringLiteral("\x02<");
        ComDataPacket1->StopString = QStringLiteral(":\x03");
        // open() reports failure by its return value; throwing sends it to the same handler as a
        // failed query.
        if (!ComPort1->open(QIODevice::ReadOnly))
            throw Error(ComPort1->errorString());
        // The reader's lines are held off.
        ComPort1->setDataTerminalReady(false);
        // QSerialPort changes these lines only on an open port, so both calls have to follow
        // open().
        ComPort1->setRequestToSend(false);
        return true;
    } catch (const std::exception &) {
        // A failure after a successful open would otherwise leave the device held by this form.
        if (ComPort1->isOpen())
            ComPort1->close();
        MessageDlg(tr("Problemas ao abrir conexão com o leitor de CodBar!") + QLatin1Char('\r') +
                       tr("Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   MsgDlgType::mtError, mbOK);
        return false;
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString &Str)
{
    // Only the cheque being entered takes a reading, not a lookup over it.
    if (QApplication::activeModalWidget() != this && QApplication::activeWindow() != this)
        return;
    // A reading that arrives while another window is active is dropped, not kept for later. The
    // result is ignored here because LeCheque shows its own messages.
    LeCheque(Str);
}

// Returns the message for the first band whose digit does not agree, or an empty string. A line
// that is not 30 characters long also gives an empty string, so an empty result says nothing about
// the length.
QString TF_Recebimento_Titulo_Cheque_Detalhe::ErroCMC7(const QString &linha)
{
    if (linha.size() != 30)
        return {};
    // Each band's digit sits in another band: positions 19 (bank and agency,
    // 1-7), 8 (clearing code, number and type, 9-18) and 30 (account, 20-29),
    // modulo 10 with weights 2 and 1.
    const struct {
        // These offsets count from 0, while the positions above count from 1: {0, 7, 18} takes
        // characters 1 to 7 and compares their digit with character 19.
        int inicio, tamanho, digito;
        // QT_TR_NOOP only marks the text for translation; tr(b.banda) translates it when the
        // message is built.
        const char *banda;
    } bandas[] = {{0, 7, 18, QT_TR_NOOP("do banco e agência")},
                  {8, 10, 7, QT_TR_NOOP("da compensação, número e tipo do cheque")},
                  {19, 10, 29, QT_TR_NOOP("da conta")}};
    for (const auto &b : bandas)
        if (QString::number(::DigitoModulo(linha.mid(b.inicio, b.tamanho), 10)) != linha.at(b.digito))
            return tr("Leitura do CMC-7 inválida: o dígito de controle %1 não confere. Leia o cheque novamente!")
                .arg(tr(b.banda));
    return {};
}

// Checks the line first and writes the fields afterwards, so a wrong digit leaves the cheque as it
// was. Returns false after showing a message; DBEdit6Exit uses that to keep the user in the field.
bool TF_Recebimento_Titulo_Cheque_Detalhe::LeCheque(const QString &texto)
{
    try {
        Query &c = *MainTable;
        // Thrown to this method's own catch, so a reading with no cheque being entered ends in the
        // general reading message.
        if (c.State() != DataSetState::Insert && c.State() != DataSetState::Edit)
            throw Error(QStringLiteral("cheque"));
        const QString linha = ::RemoveCaracteresInvalidos(texto);
        // A misread would store another bank, agency or account.
        const QString erro = ErroCMC7(linha);
        if (!erro.isEmpty()) {
            MessageDlg(erro, MsgDlgType::mtError, mbOK);
            return false;
        }
        // Offsets count from 0. A line beginning 99912345018000123 gives bank 999, agency 1234 and
        // cheque number 000123 (characters 11 to 16); the account is characters 23 to 28, just
        // before the last check digit.
        c.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(linha.mid(0, 3));
        // The bank was set in code and no field was left, so the name lookup is called by hand. It
        // must follow the line above, whose value it reads.
        DBEdit1Exit(nullptr);
        c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(linha.mid(3, 4));
        c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).SetAsString(linha.mid(11, 6));
        c.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(linha.mid(23, 6));
        // Stores the line after RemoveCaracteresInvalidos, so the length test in DBEdit6Exit sees
        // this text and not the raw one.
        c.FieldByName(QStringLiteral("CODIGO_BARRA")).SetAsString(linha);
        if (DBDateEdit1->isEnabled() && DBDateEdit1->isVisible())
            DBDateEdit1->setFocus();
        return true;
    } catch (const std::exception &) {
        MessageDlg(tr("Erro na leitura do cheque!"), MsgDlgType::mtError, mbOK);
        return false;
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F3) {
        QWidget *foco = QApplication::focusWidget();
        // The bank lookup answers F3 even while its button is off (reader mode).
        if (foco == DBEdit1) {
            // The key is set to 0 and the base class skipped, so F3 is not handled a second time.
            Key = 0;
            b_bancoClick(b_banco);
            return;
        }
        if (foco == DBEdit5 && B_Especie->isEnabled()) {
            Key = 0;
            B_Especie->Click();
            return;
        }
    }
    TCF_Recebimento_Titulo_Cheque_Detalhe::FormKeyDown(Sender, Key, Shift);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(QObject *)
{
    Query &c = *MainTable;
    if (c.State() != DataSetState::Insert && c.State() != DataSetState::Edit)
        return;
    const Field &banco = c.FieldByName(QStringLiteral("CODIGO_BANCO"));
    bool numero = false;
    // The code is looked up as a number: "012" searches for 12. An empty or non-numeric code
    // clears BANCO, so the name of an earlier bank does not remain beside it.
    const qint64 codigo = banco.AsString().trimmed().toLongLong(&numero);
    c.FieldByName(QStringLiteral("BANCO"))
        .SetValue(numero ? ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                               QStringLiteral("CODIGO_BANCO"), QString(), codigo)
                         : QVariant());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::b_bancoClick(QObject *)
{
    // The name is refreshed only when the lookup reports a choice; otherwise code and name stay as
    // they were.
    if (PesquisaParaCampo(*MainTable, QStringLiteral("CODIGO_BANCO"),
                          QStringLiteral("SELECT NOME \"Banco\", CODIGO_BANCO \"Código\" FROM ORVIK_FIN.BANCO\n"
                                         " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME"),
                          2))
        DBEdit1Exit(b_banco);
}

// Keeps DESCRICAO_ESPECIE in step with the code, which is looked up as text here, unlike the
// bank's. Rows that are not being inserted or edited are left alone, since their fields cannot be
// written.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit5Exit(QObject *)
{
    Query &c = *MainTable;
    if (c.State() != DataSetState::Insert && c.State() != DataSetState::Edit)
        return;
    c.FieldByName(QStringLiteral("DESCRICAO_ESPECIE"))
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_ESPECIE"), QString(),
                                      c.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_EspecieClick(QObject *)
{
    const QVariant codigo = PesquisaGlobal(QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\"\n"
                                                          "  FROM ORVIK_FIN.ESPECIE_TITULO ORDER BY DESCRICAO"),
                                           2, false);
    // A null result means nothing was chosen, and the cheque keeps its present kind.
    if (codigo.isNull())
        return;
    Query &c = *MainTable;
    // A row that is only being viewed has to enter edit state before a field is set. A row already
    // being inserted or edited keeps its state.
    if (c.State() == DataSetState::Browse)
        c.Edit();
    c.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetValue(codigo);
    DBEdit5Exit(B_Especie);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit6Exit(QObject *)
{
    // Reading the line moves the focus on, which leaves this field again.
    if (m_saindoCodigo)
        return;
    m_saindoCodigo = true;
    struct Fim {
        // Resets the flag on every way out, including the exceptions raised by Abort. If it stayed
        // set, all later exits from this field would be ignored.
        bool &b;
        ~Fim() { b = false; }
    } fim{m_saindoCodigo};
    Query &c = *MainTable;
    // The order of the tests matters: LeCheque runs only in reader mode and only when the field is
    // open for typing, so a line already filled by the port is not read twice. A failed reading
    // holds the user here only for a new cheque.
    if (utiliza_leitor_cheque == 1 && !ControlReadOnly(DBEdit6) &&
        !LeCheque(c.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString()) && c.State() == DataSetState::Insert) {
        DBEdit6->setFocus();
        Abort();
    }
    const QString linha = c.FieldByName(QStringLiteral("CODIGO_BARRA")).AsString();
    // An empty line is accepted, so a cheque can be entered without one; a line of 29 characters
    // is refused. Cheques already stored are not tested, whatever the length of their line.
    if (c.State() == DataSetState::Insert && !linha.isEmpty() && linha.length() != 30) {
        MessageDlg(tr("Quantidade de caracteres inválida para o código de barras !"), MsgDlgType::mtError, mbOK);
        DBEdit6->setFocus();
        Abort();
    }
    // The button is enabled only when the line normally comes through the port. Typing was then an
    // exception opened by B_CodigoBarraClick, and the field is locked again.
    if (B_CodigoBarra->isEnabled())
        HabilitaCampoEdicao(DBEdit6, 0);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(QObject *)
{
    HabilitaCampoEdicao(DBEdit6, 1);
    DBEdit6->setFocus();
}

// Checks the date field that belongs to the given control and, with copia, carries the accepted
// date over to VENCIMENTO. An empty date is neither checked nor copied.
void TF_Recebimento_Titulo_Cheque_Detalhe::VerificaVencimento(QWidget *campo, bool copia)
{
    Query &c = *MainTable;
    const Field &data = c.FieldByName(campo == DBDateEdit1 ? QStringLiteral("VENCIMENTO_ORIGINAL")
                                                           : QStringLiteral("VENCIMENTO"));
    if (data.IsNull())
        return;
    // The server's date is used, so a wrong clock on the workstation has no effect. Only the day
    // counts: on 10 May, 9 May is refused and 10 May is accepted.
    if (::RetornaDataHoraServidor().date() > data.AsDate()) {
        MessageDlg(tr("Data de vencimento não pode ser menor que a data atual!"), MsgDlgType::mtError, mbOK);
        campo->setFocus();
        Abort();
    }
    // The copy replaces whatever VENCIMENTO holds, so going back through the original date also
    // resets a due date changed by hand.
    if (copia)
        c.FieldByName(QStringLiteral("VENCIMENTO")).SetAsDate(data.AsDate());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(QObject *)
{
    // Restricted to new cheques, so a stored cheque whose original date has passed can still be
    // opened and changed, and its VENCIMENTO is not overwritten.
    if (MainTable->State() == DataSetState::Insert)
        VerificaVencimento(DBDateEdit1, true);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(QObject *)
{
    // Runs in any state, unlike the check of the original date, and copies nothing.
    VerificaVencimento(DBDateEdit2, false);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_PortaClick(QObject *)
{
    try {
        // The port is closed while its settings are changed. The dialog may leave it open, hence
        // the second test before opening it again.
        if (ComPort1->isOpen())
            ComPort1->close();
        TF_ConfiguraPorta::Executa(ComPort1, this);
        if (!ComPort1->isOpen())
            ComPort1->open(QIODevice::ReadOnly);
    } catch (const std::exception &) {
        // The settings dialog's own failures leave the port as it is.
    }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(QObject *Sender)
{
    TCF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(Sender);
    // Reached only when the base class has finished the save without an exception, so a failed
    // save keeps the client's name on screen.
    Label_Cliente->clear();
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(QObject *Sender)
{
    Label_Cliente->clear();
    // Must be set before the base class starts the new row. If the editor was opened to change a
    // cheque, operacao still holds 'A', and the test for a new cheque in FormShow would fail.
    if (F_Recebimento_Titulo_Cheque)
        F_Recebimento_Titulo_Cheque->operacao = QStringLiteral("N");
    TCF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(Sender);
}
