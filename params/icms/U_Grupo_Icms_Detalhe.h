#pragma once
// TF_Grupo_Icms_Detalhe: edits the list's current ICMS group and its items.
// Items are added and changed in the item editor over this editor's items
// query, whose save checks live here; a new group is saved before its first
// item. Also copies an item and prints the group's conference listing.
#include "params/icms/C_Grupo_Icms_Detalhe.h"

#include <memory>

class TF_Grupo_Icms_Item;

namespace orvik::report {
class Report;
}

class TF_Grupo_Icms_Detalhe : public TCF_Grupo_Icms_Detalhe {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Detalhe(TF_Grupo_Icms *lista);

    // Configuration read when the editor is shown.
    int plano_contas_unificado = 0;
    int utiliza_credito_presumido = 0;
    int utiliza_ICMS_ST_antecipado = 0;
    // The item editor while it is open (the save checks focus its fields).
    TF_Grupo_Icms_Item *F_Grupo_Icms_Item = nullptr;

    void FormShow(QObject *Sender) override;
    virtual void B_AdicionaClick(QObject *Sender);
    virtual void B_ModificaClick(QObject *Sender);
    virtual void B_ExcluiItemClick(QObject *Sender);
    virtual void B_CopiarClick(QObject *Sender);
    virtual void B_ImprimeClick(QObject *Sender);
    virtual void Q_ItensAfterInsert(orvik::Query &DataSet);
    virtual void Q_ItensBeforePost(orvik::Query &DataSet);
    virtual void Q_ItensAfterOpen(orvik::Query &DataSet);

    // Reopens the items of the list's current group.
    void AbreItens();
    // The conference listing of the current group, its queries opened.
    std::unique_ptr<orvik::report::Report> MontaListagem();

private:
    // A group not saved yet is saved and found again, so that items have an owner.
    void GravaGrupoNovo();
    void EditaItem(bool novo);
};
