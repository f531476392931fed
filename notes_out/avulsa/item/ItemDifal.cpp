// The interstate difference (DIFAL) of an item sold to a final consumer in
// another state, with the destination's poverty fund: single base (the
// origin's ICMS base) or double base (grossed up with the destination rate),
// as the ICMS group item says.
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_Sistema.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <cfenv>
#include <cmath>

using namespace orvik;

namespace {

// Round-to-digit at -2: cents, an exact half to the even neighbour.
double Centavos(double v)
{
    // nearbyint follows the thread's rounding mode, so the mode is set for this one call and put
    // back: 0.125 gives 0.12 and 0.375 gives 0.38.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100) / 100;
    std::fesetround(modo);
    return r;
}

} // namespace

// Gives the group item's DIFAL form for the product, destination region and order category; no
// matching item and an empty column both come out as N.
QString TF_Nota_Avulsa_Detalhe_Item::retornarFormaDifal()
{
    Query &n = Nota();
    const QString regiao = RetornaRegiaoCliente(n.FieldByName("CODIGO_CLIENTE").AsFloat());
    const QVariant forma = SelectValue("SELECT NVL(I.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') FROM ORVIK_VEN.ITEM_GRUPO_ICMS I\n"
                                       "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_GRUPO_ICMS = I.SEQUENCIAL_GRUPO_ICMS\n"
                                       " WHERE P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric) AND I.DESTINO = :DESTINO\n"
                                       "   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:CATEGORIA AS numeric)\n"
                                       " ORDER BY I.SEQUENCIAL_ITEM_GRUPO_ICMS",
                                       {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()},
                                        {"DESTINO", regiao},
                                        {"CATEGORIA", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    return forma.isNull() ? QStringLiteral("N") : forma.toString();
}

// Works from BASE_CALCULO_ICMS, VALOR_TOTAL and VALOR_ICMS_NFE as they stand in the item, so the
// item's own ICMS has to be computed first. forma starts as what the group allows and ends as what
// was applied.
void TF_Nota_Avulsa_Detalhe_Item::calcularDifal()
{
    // 1.
    if (!Q_Entidade->Active())
        Q_Entidade->Open();
    QString forma = retornarFormaDifal();
    // 2.
    if (F("PERCENTUAL_ICMS_INTER_PART").IsNull() || V("PERCENTUAL_ICMS_INTER_PART") <= 0)
        S("PERCENTUAL_ICMS_INTER_PART", 100);
    // 3: no destination rate or no ICMS, no DIFAL; the base stays.
    if (!(V("ALIQ_ICMS_INTERNA_UF_DESTINO") > 0 && V("ICMS") > 0)) {
        for (const char *c : {"VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_COMBATE_POBREZA"})
            S(c, 0);
        S("FORMA_CALCULO_DIFAL", QStringLiteral("N"));
        return;
    }
    // 4.
    if (F("PERCENTUAL_COMBATE_POBREZA").IsNull() || V("PERCENTUAL_COMBATE_POBREZA") <= 0)
        S("PERCENTUAL_COMBATE_POBREZA", 0);
    S("ALIQUOTA_ICMS_INTER", V("ICMS"));
    // 5: the path.
    const bool naoContribuinte = Q_Entidade->FieldByName("NAO_CONTRIBUINTE_ICMS").AsInteger() == 1;
    const bool contribuinteFinal = Q_Entidade->FieldByName("INDICADOR").AsInteger() == 1 &&
                                   Q_Entidade->FieldByName("CONSUMIDOR_FINAL").AsInteger() == 1;
    const double DEST = V("ALIQ_ICMS_INTERNA_UF_DESTINO");
    const double PART = V("PERCENTUAL_ICMS_INTER_PART");
    const double FCP = V("PERCENTUAL_COMBATE_POBREZA");
    const double reducao = V("ALIQ_INT_REDUCAO_DEST_DIFAL");
    enum { Nenhuma, Simples, Dupla } caminho = Nenhuma;
    // A non-contributor takes the single base whatever the group says; U and D decide only for a
    // contributor who is a final consumer.
    if (naoContribuinte || (forma == QLatin1String("U") && contribuinteFinal))
        caminho = Simples;
    else if (forma == QLatin1String("D") && contribuinteFinal)
        caminho = Dupla;
    if (caminho == Dupla) {
        // A combined rate of 1 or more with a destination rate of 100 or more has no gross-up.
        double q = (DEST + FCP) / 100;
        // A destination rate of 99 with a fund of 2 gives 1.01, and falls back to 0.99 so that 1 -
        // q stays positive.
        if (q >= 1 && DEST < 100)
            q = DEST / 100;
        if (q >= 1)
            caminho = Nenhuma;
    }
    if (caminho == Nenhuma) {
        for (const char *c : {"BASE_CALCULO_ICMS_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM",
                              "VALOR_COMBATE_POBREZA"})
            S(c, 0);
        // The message appears only when the group's form is N or blank; a form of U or D that does
        // not fit the customer ends here in silence, with the amounts at zero.
        if (forma.trimmed().isEmpty() || forma == QLatin1String("N"))
            MessageDlg(tr("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular "
                          "DIFAL para cliente Consumidor Final Contribuinte de ICMS!"),
                       MsgDlgType::mtInformation, mbOK);
        forma = QStringLiteral("N");
    } else if (caminho == Simples) {
        // 6: single base.
        forma = QStringLiteral("U");
        double base = V("BASE_CALCULO_ICMS");
        // Cut, not rounded: 10.01 reduced by 50 gives 5.005 and so 5.00.
        if (reducao > 0)
            base = TruncaDecimais(2, base - reducao * base / 100);
        S("BASE_CALCULO_ICMS_UF_DESTINO", base);
        const double I = Centavos(DEST / 100 * base);
        const double DIF = I - V("VALOR_ICMS_NFE");
        S("VALOR_ICMS_INTER_UF_DESTINO", Centavos(PART / 100 * DIF));
        S("VALOR_ICMS_INTER_UF_REM", Centavos((100 - PART) / 100 * DIF));
        S("VALOR_COMBATE_POBREZA", FCP <= 0 ? 0.0 : Centavos(FCP / 100 * base));
    } else {
        // 7: double base.
        double b = RedondaValores(2, V("VALOR_TOTAL") - V("VALOR_ICMS_NFE"));
        if (reducao > 0) {
            b = RedondaValores(2, b - reducao * b / 100);
            S("BASE_CALCULO_ICMS_UF_DESTINO", b);
        }
        // Same fallback as in the path test above; both have to agree, or the division by 1 - q
        // could meet a zero.
        double q = (DEST + FCP) / 100;
        if (q >= 1 && DEST < 100)
            q = DEST / 100;
        // Total 1000, ICMS 120 at 12, destination 18 and fund 2 give q 0.20: the 880 without tax
        // becomes 1100, and t is 220 - 120 = 100. The fund takes 20 and, with a share of 100, the
        // destination 80.
        b = RedondaValores(2, b / (1 - q));
        S("BASE_CALCULO_ICMS_UF_DESTINO", b);
        const double t = RedondaValores(2, b * q) - RedondaValores(2, V("VALOR_TOTAL") * V("ALIQUOTA_ICMS_INTER") / 100);
        S("VALOR_COMBATE_POBREZA", FCP <= 0 ? 0.0 : RedondaValores(2, FCP / 100 * V("VALOR_TOTAL")));
        S("VALOR_ICMS_INTER_UF_DESTINO", RedondaValores(2, (t - V("VALOR_COMBATE_POBREZA")) * PART / 100));
        // The origin gets what is left and not its own percentage, so fund, destination and origin
        // add up to t with no cent lost.
        S("VALOR_ICMS_INTER_UF_REM",
          RedondaValores(2, t - V("VALOR_COMBATE_POBREZA") - V("VALOR_ICMS_INTER_UF_DESTINO")));
        forma = QStringLiteral("D");
    }
    // 8.
    if (V("VALOR_ICMS_INTER_UF_DESTINO") == 0)
        forma = QStringLiteral("N");
    // The form stored is the one applied, so a destination share of 0 is recorded as N.
    S("FORMA_CALCULO_DIFAL", forma);
}
