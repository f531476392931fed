#pragma once
// The visual class of the conversion ("Detalhes Recebimento"): the client, the
// titles converted (origin: the workbench's work rows) with their gross
// total, and the new titles (destination, Q_Titulo_Destino) with their total,
// "&Adiciona", "&Modifica", "&Exclui" and "Im&prime". Its logic is in
// U_Recebimento_Titulo_Conversao.h.
#include "framework/ui/U_Filter.h"

class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
class UpdateSql;
} // namespace orvik

class TCF_Recebimento_Titulo_Conversao : public TFilter {
    Q_OBJECT
public:
    TCF_Recebimento_Titulo_Conversao(QWidget *owner, orvik::DataSource *recebimento);

    static const char *const kSqlTituloDestino;

    orvik::Query *Q_Titulo_Destino = nullptr;
    orvik::DataSource *DS_Titulo_Destino = nullptr;
    orvik::UpdateSql *Upd_Titulo_Destino = nullptr;

    QLabel *lbCliente = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;        // "Origem"
    QLabel *lbTotalOrigem = nullptr;
    orvik::SpeedButton *b_exclui_origem = nullptr;
    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *ExcluiOrigem1 = nullptr;
    orvik::TDBGrid *DBGrid2 = nullptr;        // "Destino"
    QLabel *lbTotalTitulo = nullptr;
    orvik::SpeedButton *b_adiciona = nullptr;
    orvik::SpeedButton *b_modifica = nullptr;
    orvik::SpeedButton *b_exclui = nullptr;
    orvik::SpeedButton *B_Imprime = nullptr;
    QMenu *PopupMenu2 = nullptr;
    orvik::MenuItem *Adiciona1 = nullptr;
    orvik::MenuItem *Modifica1 = nullptr;
    orvik::MenuItem *Exclui1 = nullptr;
};
