#pragma once
// TF_Grupo_Icms_Detalhe_Copiar: creates a new item in the same ICMS group
// from the group editor's current item, with another destination, category,
// nature, tax situation and rate. A group holds one item per destination and
// category.
#include "params/icms/C_Grupo_Icms_Detalhe_Copiar.h"

class TF_Grupo_Icms_Detalhe;

class TF_Grupo_Icms_Detalhe_Copiar : public TCF_Grupo_Icms_Detalhe_Copiar {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Detalhe_Copiar(TF_Grupo_Icms_Detalhe *grupo);

    TF_Grupo_Icms_Detalhe *Grupo = nullptr;

    void FormShow(QObject *Sender) override;
    virtual void B_CopiarClick(QObject *Sender);
    virtual void Edit_DestinoExit(QObject *Sender);
    virtual void NumEdit_CategoriaExit(QObject *Sender);
    virtual void Edit_NaturezaExit(QObject *Sender);
    virtual void Edit_SituacaoExit(QObject *Sender);

    // The nature of operation typed ("5,101") as the number stored; Null when blank.
    QVariant Natureza() const;
};
