#pragma once
// TF_GrupoIcmsItemProdutoPauta: adds a product of the item's own ICMS group
// to the products whose ICMS base does not come from the price list.
#include "params/icms/C_GrupoIcmsItemProdutoPauta.h"

class TF_Grupo_Icms_Item;

class TF_GrupoIcmsItemProdutoPauta : public TCF_GrupoIcmsItemProdutoPauta {
    Q_OBJECT
public:
    explicit TF_GrupoIcmsItemProdutoPauta(TF_Grupo_Icms_Item *item);

    TF_Grupo_Icms_Item *ItemGrupo = nullptr;

    virtual void DBEdit_CODIGO_PRODUTOChange(QObject *Sender);
    virtual void B_CODIGO_PRODUTOClick(QObject *Sender);
};
