#pragma once
// TF_AcertoDetalheItem ("Itens do Acerto Forma de Pagamento"): one payment
// line of the order settlement's detail (TF_AcertoDetalhe), on the
// settlement's payment-line visual class. Leaving the payment form gives the
// due date (today plus the form's days, typed only for form 99) and the
// commitment (the transfer commitment for a transfer purchase, else by the
// form's days); leaving the percentage values an empty line from the
// settlement's net value; under the unified chart of accounts the commitment
// must be a childless ledger account of the order's company before the line
// is stored.
#include "settlement/C_DetalheAcertoFormaPagamento.h"

class TF_AcertoDetalhe;

class TF_AcertoDetalheItem : public TCF_DetalheAcertoFormaPagamento {
    Q_OBJECT
public:
    TF_AcertoDetalheItem(QWidget *owner, TF_AcertoDetalhe *detalhe);
    ~TF_AcertoDetalheItem() override;

    TF_AcertoDetalhe *Detalhe;
    int plano_contas_unificado = 0;
    double valor_anterior = 0;
    double porcentagem_anterior = 0;

    void FormShow(QObject *Sender) override;
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *Sender);
    virtual void DBEdit_PERCENTAGEMExit(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void DBEdit_CODIGO_EMPENHOExit(QObject *Sender);
    // Before the line is posted: the species chosen in the list, and under
    // the unified chart the commitment's ledger account.
    void AntesDeGravar(orvik::Query &Linha);

private:
    orvik::Query &linha() const;
    QVariant empresa() const;
};

// The library's payment-line dialog while one is open.
extern TF_AcertoDetalheItem *F_AcertoDetalheItem;
