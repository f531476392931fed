#pragma once
// TF_AcrescimoPautaDetalhe: the editor of the surcharge list's current row:
// the species (lookup, description) and the amount per head.
#include "settlement/C_DetalhesAcrescimoPauta.h"

class TF_AcrescimoPauta;

class TF_AcrescimoPautaDetalhe : public TCF_DetalhesAcrescimoPauta {
    Q_OBJECT
public:
    explicit TF_AcrescimoPautaDetalhe(QWidget *owner = nullptr, TF_AcrescimoPauta *lista = nullptr);

    TF_AcrescimoPauta *Lista = nullptr;

    virtual void SpeedButton1Click(QObject *Sender);
    virtual void DBEdit_ID_ESPECIE_GADOExit(QObject *Sender);
};
