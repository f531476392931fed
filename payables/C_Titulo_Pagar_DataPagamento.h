#pragma once
// The visual class of the payment-date dialog of the title list ("Informe a
// data"): the payment date and the receipt queries over the titles selected
// in the list (ORVIK.CLAUSULA_IN key 0). Its logic, with the six receipt
// layouts, is TF_Titulo_Pagar_DataPagamento.
#include "framework/routines/Extenso.h"
#include "framework/ui/U_Filter.h"

namespace orvik {
class Query;
class TcxDateEdit;
} // namespace orvik

class TCF_Titulo_Pagar_DataPagamento : public TFilter {
    Q_OBJECT
public:
    explicit TCF_Titulo_Pagar_DataPagamento(QWidget *owner = nullptr);

    orvik::TcxDateEdit *data_pagamento = nullptr;
    orvik::TExtenso Extenso1;

    orvik::Query *Q_Empresa_Report = nullptr;
    orvik::Query *Q_Firma = nullptr;
    orvik::Query *Q_Recibo = nullptr;
    orvik::Query *Q_Pagamento = nullptr;
    orvik::Query *Q_FormaPagamento = nullptr;
    orvik::Query *Q_HistoricoPagamento = nullptr;
    orvik::Query *Q_Recibo_layoutA = nullptr;

    // The amount layouts C and D print.
    double v_valor_titulo = 0;
    QString v_lista_valor_liquidado = QStringLiteral("N");
};
