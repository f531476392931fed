#pragma once
// One cargo manifest: its number, date, observation and bill (edited in the
// manifest list's query), and the grid of its note lines.
#include "framework/ui/U_DetailGrid2.h"

namespace orvik {
class DataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TcxGrid;
class TcxGridTableView;
class UpdateSql;
}

class TCF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `owner` is the manifest list, whose query the fields edit.
    explicit TCF_ManifestoCargaDetalhe(QWidget *owner);

    orvik::DataSource *DS_ManifestoCarga = nullptr;   // the list's
    orvik::Query *Q_ManifestoCargaItem = nullptr;
    orvik::UpdateSql *UPD_ManifestoCargaItem = nullptr;
    orvik::DataSource *DS_ManifestoCargaItem = nullptr;
    orvik::Query *Q_Numero = nullptr;
    orvik::Query *Q_PesquisaNotas = nullptr;
    orvik::Query *Q_Pesquisa = nullptr;

    orvik::TDBEdit *DBEdit_NUMERO_MANIFESTO = nullptr;
    orvik::TDBDateEdit *DBEdit_DATA_EMISSAO = nullptr;
    orvik::TDBEdit *DBEdit_NUMERO_CTRC = nullptr;
    orvik::SpeedButton *B_Frete = nullptr;
    orvik::SpeedButton *B_AdicionaNotas = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO = nullptr;
    orvik::TcxGrid *cxGrid_Itens = nullptr;
    orvik::TcxGridTableView *TV_Itens = nullptr;
    orvik::SpeedButton *B_ExcluiItem = nullptr;
};
