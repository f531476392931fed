#pragma once
// TF_Grupo_Icms_Item_Imposto: edits the aggregated taxes of the item editor's
// list; the tax types offered are the outgoing ones the company's country allows.
#include "params/icms/C_Grupo_Icms_Item_Imposto.h"

class TF_Grupo_Icms_Item;

class TF_Grupo_Icms_Item_Imposto : public TCF_Grupo_Icms_Item_Imposto {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Item_Imposto(TF_Grupo_Icms_Item *item);

    virtual void DescricaoTipoImposto(QObject *Sender);
    virtual void B_CODIGO_TIPO_IMPOSTOClick(QObject *Sender);
};
