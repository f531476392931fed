#pragma once
// The visual class of the window of an incoming note's due dates
// ("Vencimentos da Nota de Entrada"): the payable titles that settle the note,
// with their open and paid amounts, read only. Its logic is
// TF_Titulo_Pagar_Vencimentos_Notas_Entrada.
#include "framework/ui/U_Single_Form5.h"

namespace orvik {
class DataSource;
class Query;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

class TCF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget *owner = nullptr);

    orvik::Query *Q_VencimentosNotaEntrada = nullptr;
    orvik::DataSource *DS_VencimentosNotaEntrada = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *TV_Vencimentos = nullptr;
};
