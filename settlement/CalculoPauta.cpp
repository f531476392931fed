/*
 * Computes a cattle settlement from the state's price table. LeGruposPauta reads groups of heads
 * by species, table value and ICMS rate, and LinhasDosGrupos folds them into rows.
 * CalculaValoresPauta then sets the table total against the weighed value and yields the
 * difference, while CalculaEmbutido spreads a percentage of a difference passed to it over the
 * heads and recomputes the rows. ValorPesado, TaxaDesconto and AliquotaFunrural work out a weighed
 * value and the rates from plain arguments. Amounts are cut to whole cents at chosen steps and not
 * at the end, so the order of the steps affects the result.
 */
#include "settlement/CalculoPauta.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"

#include <cmath>
#include <utility>

namespace settlement::pauta {

double Trunca(double valor, int casas)
{
    const double escala = std::pow(10.0, casas);
    const double deslocado = valor * escala;
    // A product one ulp short of a whole cent is that cent.
    const double margem = 1e-7 * (deslocado < 0 ? -1 : 1);
    return std::trunc(deslocado + margem) / escala;
}

// Makes one row for each pair of species and ICMS rate, adding the heads and averaging the table
// value by group, not by head. Two groups of one species and rate with 10 heads at 1000 and 5
// heads at 1200 give one row of 15 heads at 1100. The map returns the rows ordered by species,
// then rate.
std::vector<LinhaPauta> LinhasDosGrupos(const std::vector<GrupoPauta> &grupos)
{
    // Counted over the whole list before the sums, as the divisor is the species' number of groups
    // and not that of the pair.
    std::map<QString, int> gruposDaEspecie;
    for (const GrupoPauta &g : grupos)
        ++gruposDaEspecie[g.especie];
    struct Soma {
        double cabecas = 0, valores = 0;
    };
    std::map<std::pair<QString, double>, Soma> somas;
    for (const GrupoPauta &g : grupos) {
        // A group without heads adds nothing to the sums, and a pair made up only of such groups
        // gets no row.
        if (g.cabecas == 0)
            continue;
        Soma &s = somas[{g.especie, g.aliquotaIcms}];
        s.cabecas += g.cabecas;
        s.valores += g.valorPauta;
    }
    std::vector<LinhaPauta> linhas;
    for (const auto &[chave, soma] : somas) {
        LinhaPauta l;
        l.especie = chave.first;
        l.aliquotaIcms = chave.second;
        l.quantidade = soma.cabecas;
        l.valorPauta = soma.valores / gruposDaEspecie[chave.first];
        linhas.push_back(l);
    }
    return linhas;
}

namespace {

// Table value per head less its ICMS: 1000 at 12 percent gives 880.
double LiquidoIcms(const LinhaPauta &l)
{
    return l.valorPauta - l.valorPauta * l.aliquotaIcms / 100;
}

// Adds up gross less net over the rows, uncut: 10 heads at 1000 and 12 percent give 10000 - 8800 =
// 1200. CalculaEmbutido needs the uncut sum for its Funrural, so the cutting is left to the
// callers.
double IcmsSemTruncar(const std::vector<LinhaPauta> &linhas)
{
    double icms = 0;
    for (const LinhaPauta &l : linhas)
        icms += l.valorPauta * l.quantidade - LiquidoIcms(l) * l.quantidade;
    return icms;
}

// The Funrural taken from a row's total when the note does not show it apart.
double DescontaFunrural(double total, double icms, int linhas, const Parametros &p)
{
    if (p.destacaFunrural == 1)
        return total;
    // With a total of 8800, ICMS of 1200, two rows and a rate of 2, a company in SP with regiaoDE
    // set takes 2 percent of 8800 + 600 and keeps 8612. Without regiaoDE an SP company keeps 8800.
    // Outside SP the base takes the whole ICMS, and 8600 remains.
    if (p.empresaSP)
        return p.regiaoDE ? total - (total + icms / linhas) * p.aliquotaFunrural / 100 : total;
    return total - (total + icms) * p.aliquotaFunrural / 100;
}

// True in exactly the cases where DescontaFunrural makes a deduction; the two conditions must
// change together.
bool AjustaUnitario(const Parametros &p)
{
    return p.destacaFunrural != 1 && (!p.empresaSP || p.regiaoDE);
}

} // namespace

ValoresPauta CalculaValoresPauta(const std::vector<GrupoPauta> &grupos, const Parametros &p, bool comAcrescimo)
{
    ValoresPauta v;
    v.linhas = LinhasDosGrupos(grupos);
    // Cut once here, since the rows below share this same ICMS in their Funrural base.
    v.icms = Trunca(IcmsSemTruncar(v.linhas));
    const int k = int(v.linhas.size());
    double somaT = 0, somaTAjustado = 0;
    for (LinhaPauta &l : v.linhas) {
        double acrescimo = 0;
        if (comAcrescimo) {
            // A species without an entry gets no addition. find is used because the parameters are
            // const and must not gain an entry.
            const auto a = p.acrescimos.find(l.especie);
            acrescimo = a == p.acrescimos.end() ? 0 : a->second;
        }
        const double u = Trunca(LiquidoIcms(l) + acrescimo);
        const double t = u * l.quantidade;
        somaT += t;
        l.valorTotal = DescontaFunrural(t, v.icms, k, p);
        // After a deduction the unit value is worked back from the reduced total; otherwise it
        // stays the cut value u.
        l.valorApurado = AjustaUnitario(p) ? Trunca(l.valorTotal / l.quantidade) : u;
        somaTAjustado += l.valorTotal;
    }
    const double r = p.aliquotaFunrural;
    // This Funrural is based on the totals before the deduction, whereas the subtotal below uses
    // the rows after it. With 8800 net, 1200 ICMS and a rate of 2 it is 200.
    v.funrural = Trunca((somaT + v.icms) * r / 100);
    v.subtotal = somaTAjustado + v.icms;
    const double funruralSubtotal = Trunca(v.subtotal * r / 100);
    const double destacado = p.destacaFunrural == 1 ? funruralSubtotal : 0;
    v.liquido = v.subtotal - destacado - p.adiantamento;
    // For an SP company without regiaoDE the difference counts the Funrural even when the note
    // does not show it apart; elsewhere it follows destacaFunrural.
    const double x = (p.empresaSP && !p.regiaoDE) ? funruralSubtotal : destacado;
    if (p.funruralLivre == 0) {
        v.totalRomaneio = p.valorPesado - v.funrural;
        // With 12000 weighed, Funrural 200, subtotal 10000, x 200 and no advance, the difference
        // is 11800 - 9800 = 2000.
        v.diferenca = (p.valorPesado - v.funrural) - (v.subtotal - x - p.adiantamento);
    } else {
        v.totalRomaneio = p.valorPesado;
        v.diferenca = p.valorPesado - ((somaT + v.icms) - x - p.adiantamento);
    }
    return v;
}

// Embeds percentual percent of diferenca in the unit values: 50 percent of 1000 over 30 heads is
// 500 in all and 16.66 per head. The linhas keep both views, valorTotal without the embedded part
// and valorTotalEmbutido with it.
Calculo CalculaEmbutido(const std::vector<GrupoPauta> &grupos, const Parametros &p, double percentual,
                        double diferenca, double cabecasAcerto)
{
    Calculo c;
    c.linhas = LinhasDosGrupos(grupos);
    const double icmsSemTruncar = IcmsSemTruncar(c.linhas);
    c.icms = Trunca(icmsSemTruncar);
    const double aEmbutir = percentual * diferenca / 100;
    // Without settled heads nothing is spread, which also avoids a division by zero.
    const double porCabeca = cabecasAcerto > 0 ? aEmbutir / cabecasAcerto : 0;
    c.aEmbutir = Trunca(aEmbutir);
    c.embutidoPorCabeca = Trunca(porCabeca);
    double produtos = 0;
    for (const LinhaPauta &l : c.linhas)
        produtos += porCabeca * l.quantidade + LiquidoIcms(l) * l.quantidade;
    c.valorProdutos = Trunca(produtos);
    c.funrural = Trunca((produtos + icmsSemTruncar) * p.aliquotaFunrural / 100);
    const int k = int(c.linhas.size());
    double somaEmbutido = 0;
    for (LinhaPauta &l : c.linhas) {
        const double t = Trunca(LiquidoIcms(l) * l.quantidade);
        const double te = c.embutidoPorCabeca * l.quantidade + t;
        l.valorTotal = DescontaFunrural(t, c.icms, k, p);
        l.valorApurado = Trunca(DescontaFunrural(te, c.icms, k, p) / l.quantidade);
        // Rebuilt from the cut unit value, so that unit times quantity matches the row's total:
        // 8966.60 over 10 heads gives 896.66 and again 8966.60.
        l.valorTotalEmbutido = l.valorApurado * l.quantidade;
        somaEmbutido += l.valorTotalEmbutido;
    }
    c.subtotal = somaEmbutido + c.icms;
    c.liquido = c.subtotal - (p.destacaFunrural == 1 ? c.funrural : 0) - p.adiantamento;
    // What remains of the weighed value after the net amount; the Funrural comes off first only
    // when funruralLivre is 0.
    c.np = p.funruralLivre == 0 ? (p.valorPesado - c.funrural) - c.liquido : p.valorPesado - c.liquido;
    return c;
}

double TaxaDesconto(int utilizaAliquotaDesconto, const QString &tipoEntidade, double pessoaFisica,
                    double pessoaJuridica)
{
    // The pessoaJuridica rate needs both a nonzero switch and a type other than "F"; an empty type
    // counts as other.
    if (utilizaAliquotaDesconto != 0 && tipoEntidade != QLatin1String("F"))
        return pessoaJuridica;
    return pessoaFisica;
}

double AliquotaFunrural(const QString &tipoEntidade, double taxaDesconto)
{
    return tipoEntidade == QLatin1String("F") ? taxaDesconto : 0;
}

double ValorPesado(const std::vector<LinhaPesada> &linhas, const QString &unidadeCompra, double adiantamentoCompra,
                   double descontoPf)
{
    // For unit "@" the weight is divided by 15, so 300 at a price of 200 gives 4000; for any other
    // unit weight times price stands.
    const double divisor = unidadeCompra == QLatin1String("@") ? 15 : 1;
    double soma = 0;
    for (const LinhaPesada &l : linhas)
        // Half away from zero, as the settlement's subtotal rounds in the database.
        soma += std::round(l.pesoLiquido * l.valorUnitario / divisor * 100) / 100;
    // Advance and discount come off once, after the lines are rounded one by one, so the result
    // may be negative.
    return soma - adiantamentoCompra - descontoPf;
}

// With porLote the notes are found by entidade and the lots by the numbers held in
// ORVIK.CLAUSULA_IN under key 0, which must be there before the call; otherwise ordem selects
// both. Situacao 1 counts the settled heads and any other value the rest: of 50 heads with 20
// settled, 20 or 30. By lot, the grouping also keeps lots apart, so one species and value can come
// back several times for LinhasDosGrupos to average.
std::vector<GrupoPauta> LeGruposPauta(double ordem, bool porLote, const QString &uf, int situacao, double entidade,
                                      double *cabecasAcerto)
{
    orvik::Query q;
    q.SQL.SetText(QStringLiteral(
        "WITH /*PRG# 3331*/ P AS (\n"
        "  SELECT CAST(:ORDEM AS numeric) AS ORDEM, CAST(:POR_LOTE AS numeric) AS POR_LOTE, CAST(:UF AS varchar) AS UF,\n"
        "         CAST(:SITUACAO AS numeric) AS S, CAST(:ENTIDADE AS numeric) AS ENTIDADE),\n"
        "NOTAS AS (\n"
        "  SELECT DISTINCT N.ALIQUOTA_ICMS, CI.UF\n"
        "    FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N CROSS JOIN P\n"
        "    JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
        "    JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
        "    JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
        "   WHERE EXISTS (SELECT 1 FROM ORVIK_PEC.ITEM_NOTA_FISCAL_PRODUTOR I\n"
        "                  WHERE I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR)\n"
        "     AND CASE WHEN P.POR_LOTE = 1 THEN N.ID_ENTIDADE = P.ENTIDADE\n"
        "              ELSE N.ID_ORDEM_COMPRA_GADO = P.ORDEM END),\n"
        "LOTES AS (\n"
        "  SELECT L.ID_LOTE_ABATE FROM ORVIK_PEC.LOTE_ABATE L CROSS JOIN P\n"
        "   WHERE CASE WHEN P.POR_LOTE = 1\n"
        "              THEN L.ID_LOTE_ABATE IN (SELECT C.NUMERO FROM ORVIK.CLAUSULA_IN C WHERE C.CHAVE = 0)\n"
        "              ELSE L.ID_ORDEM_COMPRA_GADO = P.ORDEM END)\n"
        "SELECT LP.ID_ESPECIE_GADO_NOTA AS ESPECIE, PG.VALOR AS VALOR_PAUTA, NT.ALIQUOTA_ICMS,\n"
        "       SUM(CASE WHEN P.S = 1 THEN NVL(LP.QUANTIDADE_ACERTO, 0)\n"
        "                ELSE NVL(LP.QUANTIDADE, 0) - NVL(LP.QUANTIDADE_ACERTO, 0) END) AS CABECAS,\n"
        "       SUM(NVL(LP.QUANTIDADE_ACERTO, 0)) AS CABECAS_ACERTO\n"
        "  FROM ORVIK_PEC.LOTE_ABATE_PRECO LP CROSS JOIN P\n"
        "  JOIN LOTES ON LOTES.ID_LOTE_ABATE = LP.ID_LOTE_ABATE\n"
        "  JOIN ORVIK_PEC.PAUTA_COMPRA_GADO PG ON PG.ID_ESPECIE_GADO = LP.ESPECIE_PAUTA AND PG.UF = P.UF\n"
        "  JOIN NOTAS NT ON NT.UF = PG.UF\n"
        " GROUP BY LP.ID_ESPECIE_GADO_NOTA, PG.VALOR, NT.ALIQUOTA_ICMS,\n"
        "          CASE WHEN P.POR_LOTE = 1 THEN LP.ID_LOTE_ABATE ELSE 0 END\n"
        " ORDER BY 1, 3, 2"));
    q.ParamByName("ORDEM").SetAsFloat(ordem);
    q.ParamByName("POR_LOTE").SetAsInteger(porLote ? 1 : 0);
    q.ParamByName("UF").SetAsString(uf);
    q.ParamByName("SITUACAO").SetAsInteger(situacao);
    q.ParamByName("ENTIDADE").SetAsFloat(entidade);
    q.Open();
    std::vector<GrupoPauta> grupos;
    double acerto = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        grupos.push_back({q.FieldByName("ESPECIE").AsString(), q.FieldByName("VALOR_PAUTA").AsFloat(),
                          q.FieldByName("ALIQUOTA_ICMS").AsFloat(), q.FieldByName("CABECAS").AsFloat()});
        acerto += q.FieldByName("CABECAS_ACERTO").AsFloat();
    }
    // The caller may pass null when it does not need the settled heads; with no groups it receives
    // 0.
    if (cabecasAcerto)
        *cabecasAcerto = acerto;
    return grupos;
}

} // namespace settlement::pauta
