/*
 * Works out on the client what a payable title costs on a given day, and turns a typed title
 * number into its stored form. ValorEmAbertoTitulo builds on CalculaValorLiquidoTitulo, taking off
 * what was paid and rounding, so a change to the net value changes the open amount too. The
 * functions keep no state between calls and take the day as a parameter.
 */
#include "payables/TituloPagarValores.h"

#include "framework/db/Currency.h"

#include <algorithm>

namespace payables {

double CalculaValorLiquidoTitulo(const ValoresTitulo &t, const QDate &hoje)
{
    if (t.DataBaixa.isValid())
        return 0;
    double base = t.Valor;
    if (t.Abatimento > 0)
        base -= t.Abatimento;

    // A title without due date counts as due long ago.
    QDate referencia = t.DataVencimentoOriginal.isValid() ? t.DataVencimentoOriginal : QDate(1899, 12, 30);
    // Only on a Monday does a weekend due date move. Due on Saturday and paid on Monday, the title
    // is not late; paid on Tuesday, it owes three days of interest, counted from Saturday.
    if (hoje.dayOfWeek() == Qt::Monday) {
        if (referencia.dayOfWeek() == Qt::Saturday)
            referencia = referencia.addDays(2);
        else if (referencia.dayOfWeek() == Qt::Sunday)
            referencia = referencia.addDays(1);
    }
    const bool vencido = hoje > referencia;
    const double multa = vencido && t.Multa > 0 ? t.Multa : 0;
    const double mora = vencido && t.MoraDiaria > 0 ? double(referencia.daysTo(hoje)) * t.MoraDiaria : 0;
    const double juros = t.ValorJuros > 0 ? t.ValorJuros : 0;
    const double bruto = base + multa + mora + juros;

    double desconto = 0;
    // The percentage applies to the full Valor, not to the value less abatement: 5% of 1000 with
    // 100 abated is 50.
    if (t.DataDesconto.isValid() && hoje <= t.DataDesconto && t.Desconto > 0)
        desconto = t.DescTipoDesconto == QLatin1String("%") ? t.Desconto / 100.0 * t.Valor : t.Desconto;
    double diario = 0;
    // Counts up to the original due date without the Monday shift: ten days early at 0.50 a day
    // takes off 5.00.
    if (t.DataVencimentoOriginal.isValid() && t.DataVencimentoOriginal > hoje && t.DescontoDiario > 0)
        diario = t.DescontoDiario * double(hoje.daysTo(t.DataVencimentoOriginal));

    double liquido;
    if (t.Abatimento <= 0)
        liquido = bruto - desconto - diario;
    else
        liquido = desconto > 0 ? bruto - desconto : bruto - diario;
    return liquido + t.TaxaBoleto;
}

double ValorEmAbertoTitulo(const ValoresTitulo &t, const QDate &hoje)
{
    if (t.DataBaixa.isValid())
        return 0;
    const double aberto = std::max(0.0, CalculaValorLiquidoTitulo(t, hoje) - t.ValorPago);
    return orvik::Currency::FromDouble(aberto).Round(2).ToDouble();
}

QString NormalizaNumeroTitulo(const QString &numero)
{
    static const QString pontos = QStringLiteral("$@^`~ª´º");
    struct Faixa {
        char16_t de, ate;
        char16_t vira;
    };
    static const Faixa faixas[] = {
        {u'À', u'Ä', u'A'}, {u'È', u'Ë', u'E'}, {u'Ì', u'Ï', u'I'}, {u'Ò', u'Ö', u'O'}, {u'Ù', u'Ü', u'U'},
        {u'à', u'ä', u'a'}, {u'è', u'ë', u'e'}, {u'ì', u'ï', u'i'}, {u'ò', u'ö', u'o'}, {u'ù', u'ü', u'u'},
    };
    QString out = numero;
    for (QChar &c : out) {
        // One character replaces one character, so the length stays the same: "AÇÃO$1" gives
        // "AÇAO.1".
        if (pontos.contains(c)) {
            c = u'.';
            continue;
        }
        for (const Faixa &f : faixas)
            if (c.unicode() >= f.de && c.unicode() <= f.ate) {
                c = QChar(f.vira);
                break;
            }
    }
    return out;
}

} // namespace payables
