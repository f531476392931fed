#pragma once
// TF_AcrescimoPauta: the pauta surcharges of one day (an amount per head of a
// species, added to the net pauta value in the recalculation), edited one by
// one in TF_AcrescimoPautaDetalhe. One surcharge per species and day.
#include "settlement/C_AcrescimoPauta.h"

class TF_AcrescimoPautaDetalhe;

class TF_AcrescimoPauta : public TCF_AcrescimoPauta {
    Q_OBJECT
public:
    explicit TF_AcrescimoPauta(QWidget *owner = nullptr);

    TF_AcrescimoPautaDetalhe *Editor = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    virtual void cxDataPropertiesEditValueChanged(QObject *Sender);
    virtual void MainTableNewRecord(orvik::Query &DataSet);
    virtual void MainTableBeforePost(orvik::Query &DataSet);
    void MainTableAfterOpen(orvik::Query &DataSet) override;
};
