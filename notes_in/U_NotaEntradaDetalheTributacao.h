#pragma once
// TF_NotaEntradaDetalheTributacao: the ICMS/IPI line dialog of the note
// editor, created with the editor over its Q_Tributacao. Rate and value, the
// corresponding ICMS rate and the "Substituição Tributária" choice follow the
// tax and the taxation type; leaving the rate computes the value.
#include "notes_in/C_NotaEntradaDetalheTributacao.h"

class TF_NotaEntradaDetalhe;

class TF_NotaEntradaDetalheTributacao : public TCF_NotaEntradaDetalheTributacao {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheTributacao(TF_NotaEntradaDetalhe *editor);

    void FormShow(QObject *Sender) override;
    virtual void DBRadioGroup1Click(QObject *Sender);
    virtual void DBEdit_AliquotaExit(QObject *Sender);
    // The enabling rule for the line's tax and taxation type.
    void AplicaRegra();

private:
    bool m_aplicando = false;
};
