#pragma once
// What happened around a payable title, as the title editor shows it: the
// payment history (payments, invoice payments, reversals) with its totals by
// currency, the incoming notes the title pays, the compensation of an
// advance, the cancelled electronic payments, the currency conversion and the
// advance titles used to pay it. Every statement takes the title's key as
// :SEQUENCIAL_TITULO_PAGAR; they only read.
#include "framework/db/Currency.h"

#include <QList>
#include <QString>

namespace orvik {
class Query;
}

namespace payables {

// The payment history (the editor's `sql_baixa`): payments, invoice payments,
// those awaiting the workflow, reversed payments and their reversals
// (ESTORNO 1), by date and creation time; :DATA is the day of the open
// amount. The marker "/*FILTRO*/" closes the conditions of the payments.
QString SqlHistoricoPagamento();
// The condition that keeps the payments made outside payment instructions.
QString FiltroSemModalidade();

// Gross amount paid on the title outside payment instructions, on `hoje`:
// reversals subtract; 0 without rows.
orvik::Currency TotalBaixadoSemModalidade(const QString &sqlBaixa, qint64 titulo, const QDate &hoje);

// The liquidated amounts of the summary: one row per payment (and invoice
// payment) of the title with its currency for each of the two countings.
QString SqlResumoPagamento();

struct PagamentoResumo {
    int MoedaPagamento = 0;   // the payment's currency (an invoice payment: the title's)
    int MoedaFixa = 0;        // an invoice payment: MOEDA_ESTRANGEIRA1 or the national currency
    qint64 Ordem = 0;         // the bank movement's order
    orvik::Currency Valor;
};

struct MoedasConfiguracao {
    int Nacional = 0;
    int Estrangeira1 = 0;
    int Estrangeira2 = 0;
    int ContaMoedaInternacional = 0;
};

// The summary's liquidated totals and which foreign lines show.
struct ResumoLiquidado {
    orvik::Currency Nacional;
    orvik::Currency Estrangeira1;
    orvik::Currency Estrangeira2;
    // The first and second non-national payment currencies (0: none).
    int MoedaPagamento1 = 0;
    int MoedaPagamento2 = 0;
    // Foreign lines shown and the currency whose symbol captions each.
    bool MostraLinha1 = false;
    bool MostraLinha2 = false;
    int MoedaLinha1 = 0;
    int MoedaLinha2 = 0;
};

// `temCifraEstrangeira1`: the configuration's MOEDA_ESTRANGEIRA1 has a symbol.
ResumoLiquidado CalculaResumo(const QList<PagamentoResumo> &pagamentos, const MoedasConfiguracao &moedas,
                              bool temCifraEstrangeira1);
QList<PagamentoResumo> LePagamentosResumo(orvik::Query &resumo);

// Incoming notes of the title (three sources), for origin A the compensation
// totals and the titles paid with the advance.
QString SqlNotasTitulo();
QString SqlCompensacao();
QString SqlTipoBaixaAdiantamento();
// Cancelled electronic payments, newest first.
QString SqlCancelamentoPagFor();
// The conversion the title took part in (:ID_CONVERSAO its key) and its
// origin and destination titles.
QString SqlConversaoTitulo();
QString SqlConversaoItens(bool destino);
// Advance titles used to pay the title.
QString SqlTitulosAdiantamento();

} // namespace payables
