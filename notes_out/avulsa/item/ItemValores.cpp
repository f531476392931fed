// The values of an item: gross by quantity or weight, discount, the item's
// share of the note's accessory expenses, IPI, ICMS with reduction and
// deferral, PIS and COFINS with their deductions; the unit value of items
// typed by total; the ISS of an electronic service note. Amounts are doubles,
// rounded only where a rule names its rounding.
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <QTabWidget>
#include <QGroupBox>

using namespace orvik;

namespace {

// The two faces of one discount; CalculaDesconto derives one from the other and both callers write
// the pair back to the item, so the fields can't disagree.
struct Desconto {
    // On a scale where 10 means 10 %, not 0.10.
    double percentual = 0;
    double valor = 0;
};

// The discount typed last, on `bruto`; no percent on a zero gross.
Desconto CalculaDesconto(const QString &campo, double percentual, double valor, double bruto)
{
    // Any other `campo` leaves both members at 0, and the callers then store those zeros over the
    // item's discount.
    Desconto d;
    if (campo == QLatin1String("VALOR")) {
        // The typed amount is kept exactly and only the percent is derived: 50 on a gross of 200
        // gives 50 * 100 / 200 = 25. On a zero gross the division is skipped but the amount still
        // stands.
        d.valor = valor;
        d.percentual = valor > 0 && bruto != 0 ? valor * 100 / bruto : 0;
    } else if (campo == QLatin1String("PERC")) {
        d.percentual = percentual;
        // With 10 % on a gross of 200 the amount is 20. It is not rounded here.
        d.valor = percentual > 0 ? percentual * bruto / 100 : 0;
    }
    return d;
}

} // namespace

// Works forward from quantity or weight and unit price to the total and the taxes. The item's
// fields serve as working storage: later steps read back with V what earlier ones stored with S,
// so the steps can't be reordered freely.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Total()
{
    Query &n = Nota();
    // 1.
    valorTotalProdutosNota = n.FieldByName("TOTAL_PRODUTOS").AsFloat();
    // 2: the gross.
    double G = 0;
    // The activity is tested before the unit, so an AGRI company multiplies by quantity even for
    // an item in KG. Only the weight product goes through Truncar.
    if (RetornaRamoAtividade(n.FieldByName("CODIGO_EMPRESA").AsFloat()) == QLatin1String("AGRI"))
        G = V("QUANTIDADE") * V("VALOR_UNITARIO");
    else if (F("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().toUpper() == QLatin1String("KG"))
        G = Truncar(V("PESO") * V("VALOR_UNITARIO"));
    else
        G = V("QUANTIDADE") * V("VALOR_UNITARIO");
    // Holds the gross for now; step 7 overwrites it, with the net unless the note is a
    // point-of-sale one.
    S("VALOR_TOTAL", G);
    // 3.
    const Desconto d = CalculaDesconto(campoDesconto, V("DESCONTO_PERCENTUAL"), V("DESCONTO_VALOR"), G);
    const double D = d.valor;
    S("DESCONTO_PERCENTUAL", d.percentual);
    S("DESCONTO_VALOR", D);
    // 4, 5: the share of the accessory expenses.
    const double N = G - D;
    // Swaps this item's gross for its net in the note's total, so the share is measured net
    // against net. For a note total of 1000, a gross of 200 and a discount of 20, the item weighs
    // 180 in 980; expenses of 98 then give it E = 18.
    valorTotalProdutosNota = valorTotalProdutosNota + N - G;
    if (valorTotalProdutosNota == 0)
        valorTotalProdutosNota = G;
    const double participacao = N == 0 || valorTotalProdutosNota == 0 ? 0 : 100 * N / valorTotalProdutosNota;
    const double E = n.FieldByName("DESPESAS_ACESSORIAS").AsFloat() * participacao / 100;
    // 6.
    const double V_IPI = V("IPI") != 0 ? V("IPI") / 100 * (G + E - D) : V("IPI_VALOR");
    // 7: a point-of-sale note keeps the discount apart.
    S("VALOR_TOTAL", n.FieldByName("NOTA_PDV").AsString() == QLatin1String("0") ? G - D : G);
    // The full ICMS base before any reduction. Step 8 redoes it with the IPI added when
    // V_SomaIpiBaseCalculoIcms is 1; a complementary note keeps this one.
    double F_ = G - D + E;
    // 8: an ordinary note.
    if (v_nota_complementar == 0) {
        // On a complementary note this whole block is skipped, so the IPI, PIS and COFINS bases
        // typed there survive a recalculation.
        S("BASE_CALCULO_IPI", G + E - D);
        S("IPI_VALOR", V_IPI);
        const double B_IPI = V_SomaIpiBaseCalculoIcms == 1 ? V_IPI : 0;
        F_ = G - D + E + B_IPI;
        v_base_cheia = F_;
        // The reduction is a percent of the full base and is rounded to 2 places before it is
        // subtracted: 20 % of 1000 leaves 800. A base marked as manual is left as typed.
        if (V("BASE_ICMS_MANUAL") == 0)
            S("BASE_CALCULO_ICMS", F_ - RedondaValores(2, V("REDUCAO_BASE_ICMS") * F_ / 100));
        S("VALOR_ICMS_NFE", V("BASE_CALCULO_ICMS") * V("ICMS") / 100);
        if (V("BASE_PIS_MANUAL") == 0)
            S("BASE_CALCULO_PIS", G - D);
        S("VALOR_PIS_NFE", V("BASE_CALCULO_PIS") * V("ALIQUOTA_PERCENTUAL_PIS") / 100);
        if (V("BASE_COFINS_MANUAL") == 0)
            S("BASE_CALCULO_COFINS", G - D);
        S("VALOR_COFINS_NFE", V("BASE_CALCULO_COFINS") * V("ALIQUOTA_PERCENTUAL_COFINS") / 100);
        // 8.7: the DIFAL base follows a changed quantity, weight or price.
        const bool mudou =
            new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
        // Without a changed quantity, weight or price, a destination base already on the item is
        // kept.
        if ((V("BASE_CALCULO_ICMS_UF_DESTINO") > 0 || V("ALIQ_ICMS_INTERNA_UF_DESTINO") > 0) && mudou) {
            S("BASE_CALCULO_ICMS_UF_DESTINO", v_base_cheia);
            if (!Q_Entidade->Active())
                Q_Entidade->Open();
            // For other entities the destination base stays the full one written above.
            if (Q_Entidade->FieldByName("INDICADOR").AsInteger() == 1 &&
                Q_Entidade->FieldByName("CONSUMIDOR_FINAL").AsInteger() == 1) {
                if (F("PERCENTUAL_COMBATE_POBREZA").IsNull())
                    S("PERCENTUAL_COMBATE_POBREZA", 0);
                if (F("ALIQ_ICMS_INTERNA_UF_DESTINO").IsNull())
                    S("ALIQ_ICMS_INTERNA_UF_DESTINO", 0);
                const double divisor =
                    1 - (V("ALIQ_ICMS_INTERNA_UF_DESTINO") + V("PERCENTUAL_COMBATE_POBREZA")) / 100;
                // Takes the item's ICMS out and grosses the rest up by the destination rates. With
                // a base of 1000, ICMS of 120, an internal rate of 18 and 2 for poverty, the
                // divisor is 0.8 and the base becomes 880 / 0.8 = 1100. Rates adding up to 100
                // give a zero divisor, and the full base stays.
                if (divisor != 0)
                    S("BASE_CALCULO_ICMS_UF_DESTINO", (V("BASE_CALCULO_ICMS_UF_DESTINO") - V("VALOR_ICMS_NFE")) / divisor);
            }
        }
        if (V("ICMS_DIFERIDO") > 0)
            S("VALOR_ICMS_NFE", V("VALOR_ICMS_NFE") * (1 - V("ICMS_DIFERIDO") / 100));
    }
    // 9: the final ICMS.
    if (V("ICMS") == 0) {
        // A zero rate clears the value, yet the reduced base is still stored unless it is manual.
        S("VALOR_ICMS_NFE", 0);
        if (V("BASE_ICMS_MANUAL") == 0)
            S("BASE_CALCULO_ICMS", arredondarValorBanco(F_ - RedondaValores(2, V("REDUCAO_BASE_ICMS") * F_ / 100)));
        v_base_cheia = F_;
    } else if (v_nota_complementar == 0 || G > 0) {
        // Stays 0 unless both tabs are shown, as configurarAbasIva(true) leaves them. The test is
        // on tab visibility, so changing which tabs are shown changes the amounts.
        double X = 0;
        if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetComplemento)) &&
            PageControlComplemento->isTabVisible(PageControlComplemento->indexOf(tsIVA))) {
            const double Fi = G - D + E + V_IPI;
            X = arredondarValorBanco(V("ICMS") * (Fi - RedondaValores(2, V("REDUCAO_BASE_ICMS") * Fi / 100)) / 100);
        }
        if (V("BASE_ICMS_MANUAL") != 0) {
            // Rounded as every other ICMS value, after the division.
            S("VALOR_ICMS_NFE", arredondarValorBanco(V("BASE_CALCULO_ICMS") * V("ICMS") / 100));
        } else {
            const double R = RedondaValores(2, V("REDUCAO_BASE_ICMS") * F_ / 100);
            S("BASE_CALCULO_ICMS", arredondarValorBanco(F_ - R - X));
            S("VALOR_ICMS_NFE", arredondarValorBanco(V("ICMS") * (F_ - R) / 100));
        }
        // The deferral of step 8 is not applied twice, because the branches above have just
        // computed the value afresh from its base. A value of 144 with 50 % deferred ends as 72.
        if (V("ICMS_DIFERIDO") > 0)
            S("VALOR_ICMS_NFE", V("VALOR_ICMS_NFE") * (1 - V("ICMS_DIFERIDO") / 100));
        v_base_cheia = F_;
    }
    // 10: ICMS and FCP out of the PIS and COFINS bases, by the group's rule or the company's.
    const bool grupo = v_grupo_icms_possui_excecao_base_pis_cofins == 1;
    // The group's exception replaces all four flags together; a group flag of 0 then means no
    // deduction, even where the company's flag is 1.
    const int icmsPis = grupo ? v_grupo_icms_deduz_icms_base_pis : v_empresa_deduz_icms_pis;
    const int fcpPis = grupo ? v_grupo_icms_deduz_fecp_base_pis : v_empresa_deduz_fecp_base_pis;
    const int icmsCofins = grupo ? v_grupo_icms_deduz_icms_base_cofins : v_empresa_deduz_icms_cofins;
    const int fcpCofins = grupo ? v_grupo_icms_deduz_fecp_base_cofins : v_empresa_deduz_fecp_base_cofins;
    // Reads the ICMS after step 9, so what is deducted is the final value with its deferral.
    const double DP = (icmsPis == 1 ? V("VALOR_ICMS_NFE") : 0) + (fcpPis == 1 ? V("VALOR_COMBATE_POBREZA") : 0);
    const double DC = (icmsCofins == 1 ? V("VALOR_ICMS_NFE") : 0) + (fcpCofins == 1 ? V("VALOR_COMBATE_POBREZA") : 0);
    // A complementary note's bases are typed: the values come from them as they
    // stand, so recalculating again never deducts twice.
    const bool deduz = v_nota_complementar == 0;
    // Step 8 has reset a non-manual base to G - D, so each run deducts from a fresh base. The
    // value is recomputed even when the base is left alone.
    if (DP > 0) {
        if (deduz && V("BASE_PIS_MANUAL") == 0)
            S("BASE_CALCULO_PIS", V("BASE_CALCULO_PIS") - DP);
        S("VALOR_PIS_NFE", V("BASE_CALCULO_PIS") * V("ALIQUOTA_PERCENTUAL_PIS") / 100);
    }
    if (DC > 0) {
        if (deduz && V("BASE_COFINS_MANUAL") == 0)
            S("BASE_CALCULO_COFINS", V("BASE_CALCULO_COFINS") - DC);
        S("VALOR_COFINS_NFE", V("BASE_CALCULO_COFINS") * V("ALIQUOTA_PERCENTUAL_COFINS") / 100);
    }
    // 11.
    S("DESPESAS_ACESSORIAS", E);
    // 12: a fuel's ICMS by its own rules.
    V_CSTTributacaoMonofasica = CstMonofasico(F("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    // isHidden looks at the panel's own flag, so the rules still run while the panel sits on a tab
    // that is not in front; isVisible would fail there. The ad rem parameters are loaded before
    // the calculation.
    if (Produto() && V_CSTTributacaoMonofasica && !F("SEQUENCIAL_PRODUTO").IsNull() && !PainelMonofasico->isHidden()) {
        carregarParametrosAdRem();
        calcularIcmsMonofasico();
    }
}

// The counterpart of Valor_Total for items typed by total: it takes VALOR_TOTAL as given and
// writes the unit value, never the total.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario()
{
    // 1.
    if (Detalhe().NFE_transferencia_icms == 1)
        return;
    Query &n = Nota();
    // 2, 3.
    const double T = V("VALOR_TOTAL");
    const Desconto d = CalculaDesconto(campoDesconto, V("DESCONTO_PERCENTUAL"), V("DESCONTO_VALOR"), T);
    const double D = d.valor;
    S("DESCONTO_PERCENTUAL", d.percentual);
    S("DESCONTO_VALOR", D);
    // 4.
    if (valorTotalProdutosNota == 0)
        valorTotalProdutosNota = T;
    const double participacao = T == 0 || valorTotalProdutosNota == 0 ? 0 : 100 * T / valorTotalProdutosNota;
    const double E = n.FieldByName("DESPESAS_ACESSORIAS").AsFloat() * participacao / 100;
    // 5: written only when its divisor is not 0.
    const double liquido = T + D - E;
    if (RetornaRamoAtividade(n.FieldByName("CODIGO_EMPRESA").AsFloat()) == QLatin1String("AGRI")) {
        if (V("QUANTIDADE") != 0)
            S("VALOR_UNITARIO", liquido / V("QUANTIDADE"));
    } else if (F("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().toUpper() == QLatin1String("KG")) {
        if (V("PESO") != 0)
            S("VALOR_UNITARIO", Truncar(liquido / V("PESO")));
    } else if (V("QUANTIDADE") != 0) {
        S("VALOR_UNITARIO", liquido / V("QUANTIDADE"));
    }
    // 6, 7, 8.
    if (V("IPI") != 0)
        S("IPI_VALOR", liquido * V("IPI") / 100);
    S("DESPESAS_ACESSORIAS", E);
    // Called here because the typed total is the base of the ISS as well.
    calcularIss();
    // 9.
    const bool mudou = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
    // v_base_cheia is not computed in this method; it is the full base that was last stored by
    // Valor_Total, or the 0 set by FormShow.
    if (V("BASE_CALCULO_ICMS_UF_DESTINO") > 0 && mudou) {
        S("BASE_CALCULO_ICMS_UF_DESTINO", v_base_cheia);
        if (V("ALIQ_ICMS_INTERNA_UF_DESTINO") > 0 && V("VALOR_ICMS_INTER_UF_DESTINO") > 0)
            calcularDifal();
    }
    // 10.
    V_CSTTributacaoMonofasica = CstMonofasico(F("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    if (Produto() && V_CSTTributacaoMonofasica && !F("SEQUENCIAL_PRODUTO").IsNull() && !PainelMonofasico->isHidden()) {
        carregarParametrosAdRem();
        calcularIcmsMonofasico();
    }
}

// Reads VALOR_TOTAL, so callers run it after the total is settled. A total of 500 with an ISS of 5
// gives 25; a rate of zero or less stores 0. Notes that are not electronic service notes keep
// their ISS fields untouched.
void TF_Nota_Avulsa_Detalhe_Item::calcularIss()
{
    if (nota_servico_eletronica != 1)
        return;
    S("BASE_CALCULO_ISS", V("VALOR_TOTAL"));
    S("VALOR_ISS", V("ISS") > 0 ? V("ISS") / 100 * V("VALOR_TOTAL") : 0.0);
}
