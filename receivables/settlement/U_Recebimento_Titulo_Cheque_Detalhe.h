#pragma once
// TF_Recebimento_Titulo_Cheque_Detalhe: one post-dated cheque of the cheque
// settlement, typed or read from a CMC-7 reader. With "utiliza_leitor_cheque"
// at 1 the bank, agency, account and cheque number come only from the CMC-7
// line: from the serial reader of the station (ORVIK_PCP.PARAMETRO_BALANCA,
// TIPO_LEITOR 'S'), or typed into the line (TIPO_LEITOR 'L', or after the
// CMC-7 button). A new cheque starts with the current title's client and
// expense code, and with the titles' net total while it is the first one.
#include "receivables/settlement/C_Recebimento_Titulo_Cheque_Detalhe.h"

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Cheque_Detalhe : public TCF_Recebimento_Titulo_Cheque_Detalhe {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque_Detalhe(QWidget *owner = nullptr);
    ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

    bool mostra_valor = false;
    QString Tipo_Leitor;
    int utiliza_leitor_cheque = 0;

    void FormShow(QObject *Sender) override;
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) override;
    // Sets the serial reader up from the station's row; false when it failed.
    virtual bool ConfiguraLeitor();
    // A packet of the reader (the text between its start and stop strings).
    virtual void ComDataPacket1Packet(const QString &Str);
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void b_bancoClick(QObject *Sender);
    virtual void DBEdit5Exit(QObject *Sender);
    virtual void B_EspecieClick(QObject *Sender);
    virtual void DBEdit6Exit(QObject *Sender);
    virtual void B_CodigoBarraClick(QObject *Sender);
    virtual void DBDateEdit1Exit(QObject *Sender);
    virtual void DBDateEdit2Exit(QObject *Sender);
    virtual void B_PortaClick(QObject *Sender);
    void B_GravaClick(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;

    // The serial device of a port name: "COMn" is /dev/ttyS(n-1), any other
    // name a device path.
    static QString DispositivoPorta(const QString &porta);
    // Why a cleaned 30-digit CMC-7 line is a misread: the band whose check
    // digit does not match (bank and agency, clearing code, cheque number and
    // type, account); empty when the three digits match or the line has
    // another length (that is refused on its own).
    static QString ErroCMC7(const QString &linha);

private:
    TF_Recebimento_Titulo &Bancada() const;
    // The cleaned CMC-7 line into the cheque's fields; a misread is shown
    // and leaves them as they were (false).
    bool LeCheque(const QString &texto);
    void VerificaVencimento(QWidget *campo, bool copia);
    bool m_saindoCodigo = false;
};

extern TF_Recebimento_Titulo_Cheque_Detalhe *F_Recebimento_Titulo_Cheque_Detalhe;
