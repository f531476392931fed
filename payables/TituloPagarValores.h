#pragma once
// Amounts and texts of a payable title computed on the client: the net value
// the editor shows while a title is typed, and the title number as stored.
#include <QDate>
#include <QString>

namespace payables {

// The columns of a title row that its net value depends on. Dates left null
// are empty in the row; amounts left 0 are empty or 0.
struct ValoresTitulo {
    QDate DataBaixa;
    QDate DataVencimentoOriginal;
    QDate DataDesconto;
    double Valor = 0;
    double Abatimento = 0;
    double Multa = 0;
    double MoraDiaria = 0;
    double ValorJuros = 0;
    double Desconto = 0;
    QString DescTipoDesconto;   // "%": Desconto is a percentage of Valor
    double DescontoDiario = 0;
    double TaxaBoleto = 0;
    double ValorPago = 0;
};

// What the title costs when paid on `hoje`: the value less abatement, the fine
// and the daily interest once past due (a weekend due date is not late on the
// Monday after), the fixed interest, the discount up to its date or the daily
// discount for paying early (with an abatement only one of them), plus the
// boleto fee. A settled title is worth 0. Not rounded.
double CalculaValorLiquidoTitulo(const ValoresTitulo &t, const QDate &hoje);

// What is still open of the title on `hoje`: its net value less what was
// paid, never below 0, in cents (a half away from zero), as the server's
// PKG_TITULO_PAGAR.VALOR_ATUALIZADO computes it for a stored title; the
// editor's figure for the row being typed.
double ValorEmAbertoTitulo(const ValoresTitulo &t, const QDate &hoje);

// The title number as it is stored: accented vowels become plain ones, and
// signs that the banks' files refuse ("$", "@", "^", "`", "~", "ª", "´", "º")
// become dots; the cedilla and "ñ" stay.
QString NormalizaNumeroTitulo(const QString &numero);

} // namespace payables
