/*
 * Builds the payment-date dialog: one date field in a framed panel, then the seven receipt
 * queries, whose SQL comes from the payables functions. The constructor calls no open on the
 * queries and gives them no parameter values, so both are left to the code that uses the dialog.
 */
#include "payables/C_Titulo_Pagar_DataPagamento.h"

#include "framework/db/Query.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "payables/TituloPagarRecibo.h"

#include <QFrame>
#include <QLayout>

using namespace orvik;

TCF_Titulo_Pagar_DataPagamento::TCF_Titulo_Pagar_DataPagamento(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_Titulo_Pagar_DataPagamento");
    resize(300, 130);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Informe a data"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    // layout() must already be set by the TFilter base; without one this call would go through a
    // null pointer.
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Data Pagamento")).Add(data_pagamento, "data_pagamento", 110);
    r.End();

    // Both company queries come from one SQL function; the true or false argument is what sets
    // them apart.
    Q_Empresa_Report = kit.NewQuery("Q_Empresa_Report", payables::SqlEmpresaRecibo(true));
    Q_Firma = kit.NewQuery("Q_Firma", payables::SqlEmpresaRecibo(false));
    Q_Recibo = kit.NewQuery("Q_Recibo", payables::SqlRecibo());
    Q_Pagamento = kit.NewQuery("Q_Pagamento", payables::SqlPagamentoRecibo());
    Q_FormaPagamento = kit.NewQuery("Q_FormaPagamento", payables::SqlFormaPagamentoRecibo());
    Q_HistoricoPagamento = kit.NewQuery("Q_HistoricoPagamento", payables::SqlHistoricoPagamentoRecibo());
    Q_Recibo_layoutA = kit.NewQuery("Q_Recibo_layoutA", payables::SqlReciboLayoutA());
}
