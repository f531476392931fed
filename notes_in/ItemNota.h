#pragma once
// Rules of the items of an incoming note that the note editor and the two item
// dialogs (free items and cattle-species lines) share: the item's total, the
// ICMS situation proposed for a new line, the tax situations an item names and
// the checks of an item's taxes before it is posted. Refusals show their
// message (error) and abort.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvik {
class Query;
}

namespace orvik::notas_entrada {

// Total of a free item: unit value times the weight when the unit is "KG",
// else times the quantity (no rounding).
double TotalItemNota(const QString &unidade, double quantidade, double peso, double valorUnitario);

// A tax situation named by an item. `tipo` is its CODIGO_TIPO_TRIBUTACAO.
struct SituacaoItem {
    bool existe = false;
    QString descricao;
    int tipo = 0;
    QString operacao;          // PIS/COFINS only: 'E' entry, 'S' exit
    bool aliquota_zero = false; // PIS/COFINS only: taxed at rate zero
};
SituacaoItem SituacaoIcms(const QString &codigo);
SituacaoItem SituacaoIpi(const QString &codigo);
SituacaoItem SituacaoPisCofins(const QString &codigo);

// Description of a register row by its code ("" when there is none): units,
// fiscal classifications, PIS/COFINS credit bases and credit types.
QString DescricaoUnidade(const QString &codigo);
QString DescricaoClassificacao(const QString &codigo);
// The key of a fiscal classification by its code (Null when there is none).
QVariant IdClassificacao(const QString &codigo);
QString DescricaoBaseCredito(const QString &codigo);
QString DescricaoTipoCredito(const QString &codigo);

// The ICMS situation proposed for a new item of a note: the inside- or
// outside-state operation of the cattle parameters of the note's company
// (outside when the company's state differs from the note's), and the
// destination region of the note's state, looked up among the ICMS group
// items. The note's state is that of the town of its rural property's postal
// code, else its own UF. Empty code when nothing matches.
struct SituacaoProposta {
    QString codigo;
    QString descricao;
};
SituacaoProposta PropoeSituacaoIcms(double codigoEmpresa, double idPropriedadeRural, const QString &ufNota);

// Checks of an item's IPI situation: refuses "Situação Tributária do IPI
// inválida!" when it names no situation; returns it.
SituacaoItem ValidaSituacaoIpi(const QString &codigo);

// Post checks of an item's ICMS and PIS/COFINS, in this order: the ICMS
// situation exists; a taxed one (type 1) needs a rate above zero; the
// PIS/COFINS situation exists and is an entry situation; a taxed one (type 1)
// that is not taxed at rate zero needs both rates, then both values, above zero.
struct TributosItem {
    QString situacao_icms;
    double aliquota_icms = 0;
    QString situacao_pis_cofins;
    double aliquota_pis = 0, aliquota_cofins = 0, valor_pis = 0, valor_cofins = 0;
};
void ValidaTributosItem(const TributosItem &t);

// Lookup statements of the item dialogs (word search): "Código" first, then
// the description ("Unidade de Medida" for units).
QStringList SqlPesquisaUnidade();
QStringList SqlPesquisaSituacaoIcms();
QStringList SqlPesquisaSituacaoIpi();
QStringList SqlPesquisaClassificacao();
QStringList SqlPesquisaBaseCredito();
QStringList SqlPesquisaTipoCredito();
QStringList SqlPesquisaSituacaoPisCofins();   // entry situations only
QStringList SqlPesquisaEspecie();             // "Código", "Espécie Gado", "Sexo"

} // namespace orvik::notas_entrada
