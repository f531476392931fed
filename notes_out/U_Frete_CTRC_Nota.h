#pragma once
// TF_Frete_CTRC_Nota: one note carried by a freight bill, edited in the bill
// detail's notes dataset and saved on its own (the bill is stored first). All
// notes of a bill share one model; a paper note ('1A') is a third party's.
#include "notes_out/C_Frete_CTRC_Nota.h"

class TF_Fretes_CTRC_Detalhe;

class TF_Frete_CTRC_Nota : public TCF_Frete_CTRC_Nota {
    Q_OBJECT
public:
    explicit TF_Frete_CTRC_Nota(QWidget *owner);

    // Clears emission date, CFOP, number, access key, series and the six amounts.
    void LimparCampos();
    // Shows the panel of the note's model.
    void AjustaPaineis();

    void FormShow(QObject *Sender) override;
    virtual void Q_FreteCTRCNotaAfterInsert(orvik::Query &DataSet);
    virtual void Q_FreteCTRCNotaBeforePost(orvik::Query &DataSet);
    void PesquisaNotaSaida();
    void SaiNotaSaida();

private:
    TF_Fretes_CTRC_Detalhe &Detalhe() const;
    orvik::Query &Notas() const;
    // The own note chosen in the lookup (its key and number).
    QVariant m_escolhida;
    QString m_numeroEscolhido;
};
