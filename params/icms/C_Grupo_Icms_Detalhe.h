#pragma once
// The ICMS group editor: code and description of the list's current group,
// its items in a grid, the items query with its statements, and the queries
// of the printed conference listing.
#include "framework/ui/U_DetailGrid2.h"

class QLabel;
class TF_Grupo_Icms;

namespace orvik {
class DataSource;
class Query;
class UpdateSql;
class TDBEdit;
class TDBGrid;
}

class TCF_Grupo_Icms_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `lista` is the list whose current group this editor edits.
    explicit TCF_Grupo_Icms_Detalhe(TF_Grupo_Icms *lista);

    TF_Grupo_Icms *Lista = nullptr;

    QLabel *Label1 = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_GRUPO_ICMS = nullptr;
    QLabel *Label2 = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO = nullptr;

    orvik::SpeedButton *B_Adiciona = nullptr;
    orvik::SpeedButton *B_Modifica = nullptr;
    orvik::SpeedButton *B_ExcluiItem = nullptr;
    orvik::SpeedButton *B_Copiar = nullptr;
    orvik::SpeedButton *B_Imprime = nullptr;
    orvik::MenuItem *Copiar1 = nullptr;
    orvik::MenuItem *Imprime1 = nullptr;
    orvik::TDBGrid *DBGrid_Itens = nullptr;

    orvik::Query *Q_Itens = nullptr;
    orvik::UpdateSql *UPD_Itens = nullptr;
    orvik::DataSource *DS_Itens = nullptr;
    orvik::Query *Q_Listagem = nullptr;
    orvik::Query *Q_ImpostosListagem = nullptr;

    // The 91 columns of an item, as the insert and the update write them.
    static const QStringList &ColunasItem();

    void RetranslateUi() override;
};
