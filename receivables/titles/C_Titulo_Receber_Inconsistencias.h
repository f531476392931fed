#pragma once
// The visual class of the inconsistency list of one title ("Detalhes
// Inconsistência"): the recorded reasons why the title got no boleto, one a
// row, the whole text of the current one below. Its logic is
// U_Titulo_Receber_Inconsistencias.h.
#include "framework/ui/U_DetailGrid7.h"

namespace orvik {
class DataSource;
class Query;
class TDBMemo;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

class TCF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
    Q_OBJECT
public:
    explicit TCF_Titulo_Receber_Inconsistencias(QWidget *owner = nullptr);

    orvik::Query *Q_Inconsistencia = nullptr;
    orvik::DataSource *DS_Inconsistencia = nullptr;
    orvik::TcxGrid *cxGridInconsistencia = nullptr;
    orvik::TcxGridTableView *tvInconsistencia = nullptr;
    orvik::TDBMemo *DBMemoMensagem = nullptr;
};
