#pragma once
// TF_Grupo_Icms: the ICMS groups. New, alter and delete go through the group
// editor, which lives as long as the list; a group code must be unique, on a
// new group as on a rename.
#include "params/icms/C_Grupo_Icms.h"

class TF_Grupo_Icms_Detalhe;

class TF_Grupo_Icms : public TCF_Grupo_Icms {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms(QWidget *owner = nullptr);

    TF_Grupo_Icms_Detalhe *F_Grupo_Icms_Detalhe = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    virtual void MainTableBeforePost(orvik::Query &DataSet);
};

// Shows the ICMS groups modally over `owner` and releases them afterwards
// (the purchase parameters editor's ICMS group button).
void AbreGrupoIcms(QWidget *owner);
