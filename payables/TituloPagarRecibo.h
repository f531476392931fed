#pragma once
// Payment receipts of the titles selected in the title list (handed to SQL
// as ORVIK.CLAUSULA_IN key 0) and the cheque request: the statements of the
// payment-date dialog and the rules of the receipts' texts.
#include <QDate>
#include <QString>

namespace payables {

// The company of the receipt (:CODIGO_EMPRESA), with and without the
// formatted registration and CNPJ.
QString SqlEmpresaRecibo(bool formatado);
// One row per party of the selected titles (the customer of a title that has
// one, else its supplier, as CODIGO_FORNECEDOR): :DATA the receipt's date
// (null: today), :SO_DATA 1 only titles paid on :DATA.
QString SqlRecibo();
// What the party :CODIGO_FORNECEDOR was paid on its selected titles, any date.
QString SqlPagamentoRecibo();
// The payment lines of the party as the four texts of a receipt.
QString SqlFormaPagamentoRecibo();
// The counting payments of the party's selected titles on :DATA.
QString SqlHistoricoPagamentoRecibo();
// One row per selected title, for the default layout.
QString SqlReciboLayoutA();
// The last date the title :TITULO was paid (null: never).
QString SqlUltimoPagamento();

// "referente ao pagamento ..." of layouts C and D, by the number of the
// title's counting payments and whether it was settled on the receipt's date.
QString TextoReferente(int qtdBaixas, const QDate &dataBaixa, const QDate &dataPagamento);

// A receipt's date (the dialog's) is taken only from 1970-01-01 to ten years ahead.
bool DataReciboValida(const QDate &data, const QDate &hoje);

// The titles of a cheque request: every column of the title view with the
// delay interest and the discount, for the keys :CHAVES.
QString SqlSolicitacaoCheque();

} // namespace payables
