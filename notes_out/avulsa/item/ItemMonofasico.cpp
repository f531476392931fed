// The monophasic ICMS of fuels: a fixed value per taxable unit (ad rem) for
// the situations ending in 02 (own operation), 15 (part subject to retention,
// blended fuels), 53 (deferral) and 61 (retained earlier); the fuel panel and
// which of its fields the situation lets the user type.
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <QGroupBox>
#include <QLabel>

using namespace orvik;

namespace {

// A destination percent up to 2 is stored as a fraction, above as a percentage.
double Divisor(double destino) { return destino > 2 ? 100 : 1; }

// calcularIcmsMonofasico applies the destination percentage to the retained value for these three
// codes only; the match is on the whole code.
bool CombustivelComDestino(const QString &anp)
{
    const QString c = anp.trimmed();
    return c == QLatin1String("420102004") || c == QLatin1String("420102005") || c == QLatin1String("420105001");
}

} // namespace

// Loads the ad rem parameters into members, sets up the panel and writes the item's starting
// fields by situation. The quantities and amounts are left to calcularIcmsMonofasico, which reads
// these fields and so has to run after it.
void TF_Nota_Avulsa_Detalhe_Item::carregarParametrosAdRem()
{
    // 1.
    V_AliquotaAdRemICMSRetidoAnteriormente = V_AliquotaReducaoAdRemICMS = V_AliquotaICMSDiferido = 0;
    V_AliquotaAdRemICMS = V_IndiceMistura = V_AliquotaDestino = 0;
    V_MotivoReducaoAdRem = 9;
    // 2, 3: the group item of the product's material for the region and the situation.
    const QString cst = F("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    // Once the situation passes as monophasic, the branches below look only at its last two
    // digits.
    const QString sufixo = cst.right(2);
    const QString regiao = RetornaRegiaoCliente(Nota().FieldByName("CODIGO_CLIENTE").AsFloat());
    // The join goes from the item's product to its material and back to the products of that
    // material, so the group item may come from another product that shares it; the ORDER BY fixes
    // which comes first.
    const QVariantMap g = SelectRow(
        "SELECT NVL(I.ADREMICMSRETEN, 0) AS ADREMICMSRETEN, NVL(I.ADREMICMSRET, 0) AS ADREMICMSRET,\n"
        "       NVL(I.REDUCAO, 0) AS REDUCAO, NVL(I.MOTREDADREM, 9) AS MOTREDADREM,\n"
        "       NVL(I.ICMS_DIFERIDO, 0) AS ICMS_DIFERIDO, I.ALIQUOTA, NVL(I.ALIQUOTA_DESTINO, 0) AS ALIQUOTA_DESTINO,\n"
        "       NVL(P.INDICE_MISTURA, 0) AS INDICE_MISTURA, P.CODIGO_PRODUTO_ANP\n"
        "  FROM ORVIK_VEN.PRODUTO PR\n"
        "  JOIN ORVIK_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
        "  JOIN ORVIK_VEN.PRODUTO P ON P.CODIGO_MATERIAL = MA.CODIGO_MATERIAL\n"
        "  JOIN ORVIK_VEN.ITEM_GRUPO_ICMS I ON I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        " WHERE PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric) AND I.DESTINO = :DESTINO\n"
        "   AND I.CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO\n"
        " ORDER BY I.SEQUENCIAL_ITEM_GRUPO_ICMS",
        {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()}, {"DESTINO", regiao}, {"SITUACAO", cst}});
    QVariant anp = 0;
    if (!g.isEmpty()) {
        V_AliquotaAdRemICMSRetencao = g.value("ADREMICMSRETEN").toDouble();
        V_AliquotaAdRemICMSRetidoAnteriormente = g.value("ADREMICMSRET").toDouble();
        V_AliquotaReducaoAdRemICMS = g.value("REDUCAO").toDouble();
        V_MotivoReducaoAdRem = g.value("MOTREDADREM").toInt();
        V_AliquotaICMSDiferido = g.value("ICMS_DIFERIDO").toDouble();
        V_AliquotaAdRemICMS = g.value("ALIQUOTA").toDouble();
        V_AliquotaDestino = g.value("ALIQUOTA_DESTINO").toDouble();
        V_IndiceMistura = g.value("INDICE_MISTURA").toDouble();
        anp = g.value("CODIGO_PRODUTO_ANP");
    }
    // 4.
    configurarPainelMonofasico(!F("SEQUENCIAL_PRODUTO").IsNull() &&
                               ProdutoTributacaoMonofasica(QStringLiteral("P"), V("SEQUENCIAL_PRODUTO")) == 1);
    // 5: the item by its situation.
    const double A = V_AliquotaAdRemICMS;
    const double R = V_AliquotaReducaoAdRemICMS;
    const auto zera = [this](std::initializer_list<const char *> campos) {
        for (const char *c : campos)
            S(c, 0);
    };
    // ICMS, REDUCAO_BASE_ICMS and ICMS_DIFERIDO are not in the list, so the branches that set them
    // can call this afterwards without losing them.
    const auto zeraTudo = [&] {
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
              "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
        S("MOTREDADREM", 9);
    };
    if (!SituacaoTributariaMonofasica(cst)) {
        zeraTudo();
        return;
    }
    const int digitos = sufixo.toInt();
    if (digitos == 2) {
        S("ICMS", A);
        zeraTudo();
    } else if (digitos == 15) {
        // R cuts the rate itself: 1.40 per unit reduced by 10 gives 1.26.
        S("ICMS", A - A * R / 100);
        // Divisor lets 20 and 0.20 mean the same share, and each gives 0.28 on a rate of 1.40.
        S("ADREMICMSRETEN", V_AliquotaDestino / Divisor(V_AliquotaDestino) * A);
        S("REDUCAO_BASE_ICMS", R);
        S("MOTREDADREM", V_MotivoReducaoAdRem);
        S("PERCENTUAL_INDICE_MISTURA", V_IndiceMistura);
        S("PERCENTUAL_DESTINO", V_AliquotaDestino);
        S("CODIGO_PRODUTO_ANP", anp);
        zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (digitos == 53) {
        // The operation and deferred amounts are cleared in this branch too;
        // calcularIcmsMonofasico fills them again from ICMS and ICMS_DIFERIDO.
        S("ICMS", A);
        S("REDUCAO_BASE_ICMS", R);
        S("ICMS_DIFERIDO", V_AliquotaICMSDiferido);
        zeraTudo();
    } else if (digitos == 61) {
        S("ICMS", 0);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF",
              "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
        S("ADREMICMSRET", V_AliquotaAdRemICMSRetidoAnteriormente);
        S("MOTREDADREM", 9);
    }
}

double TF_Nota_Avulsa_Detalhe_Item::retornarQuantidadeTributavel()
{
    const QString U = F("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().toUpper();
    const QString T = RetornaUnidadeTributavel(V("SEQUENCIAL_PRODUTO")).trimmed().toUpper();
    const double q = V("QUANTIDADE");
    if (T == QLatin1String("TON") && U == QLatin1String("KG"))
        return q > 0 ? q / 1000 : 0;
    if (T == QLatin1String("G") && U == QLatin1String("KG"))
        return q > 0 ? q * 1000 : 0;
    // No conversion is made for this pair, and a quantity of 0 makes the amounts derived from it 0
    // too.
    if (T == QLatin1String("KG") && U == QLatin1String("MC"))
        return 0;
    // Equal units need no conversion either.
    return q;
}

// Computes base and amounts from the rates now in the item's fields. Many lines write a field with
// S and read it back with V in the next one, so their order is part of the formula.
void TF_Nota_Avulsa_Detalhe_Item::calcularIcmsMonofasico()
{
    const QString cst = F("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    // Other situations, and an item without a product, keep their ICMS fields as they are.
    if (!SituacaoTributariaMonofasica(cst) || F("SEQUENCIAL_PRODUTO").IsNull())
        return;
    // 1.
    configurarPainelMonofasico(ProdutoTributacaoMonofasica(QStringLiteral("P"), V("SEQUENCIAL_PRODUTO")) == 1);
    // 2.
    const double Q = retornarQuantidadeTributavel();
    switch (cst.right(2).toInt()) {
    case 2:
        S("BASE_CALCULO_ICMS", Q);
        S("VALOR_ICMS_NFE", RedondaValores(2, V("ICMS") * V("BASE_CALCULO_ICMS")));
        break;
    case 15: {
        const double mistura = V("PERCENTUAL_INDICE_MISTURA");
        // With Q 1000, a blend of 27, ICMS 1.26 and ADREMICMSRETEN 0.28, the base is 730 and its
        // ICMS 919.80; the retained quantity is 730 / 0.73 * 0.27 = 270 and the retained value
        // 75.60.
        S("BASE_CALCULO_ICMS", RedondaValores(2, Q - Q * mistura / 100));
        S("VALOR_ICMS_NFE", RedondaValores(2, V("ICMS") * V("BASE_CALCULO_ICMS")));
        // A blend of 100 would divide by zero, so from there on the retained quantity is set to 0.
        S("QBCMONORETEN", mistura >= 100 ? 0.0
                                         : RedondaValores(2, V("BASE_CALCULO_ICMS") / (1 - mistura / 100) * mistura / 100));
        S("VICMSMONORETEN", RedondaValores(2, V("ADREMICMSRETEN") * V("QBCMONORETEN")));
        if (CombustivelComDestino(F("CODIGO_PRODUTO_ANP").AsString()))
            S("VICMSMONORETEN", V("VICMSMONORETEN") * V("PERCENTUAL_DESTINO") / Divisor(V("PERCENTUAL_DESTINO")));
        break;
    }
    case 53:
        // 1000 units at 1.40 with 25 deferred give an operation value of 1400, of which 350 is
        // deferred and 1050 becomes the note's ICMS.
        S("BASE_CALCULO_ICMS", Q);
        S("VICMSMONOOP", RedondaValores(2, V("ICMS") * V("BASE_CALCULO_ICMS")));
        S("VICMSMONODIF", V("ICMS_DIFERIDO") <= 0 ? 0.0 : RedondaValores(2, V("ICMS_DIFERIDO") / 100 * V("VICMSMONOOP")));
        S("VALOR_ICMS_NFE", RedondaValores(2, V("VICMSMONOOP") - V("VICMSMONODIF")));
        break;
    case 61:
        // Tax retained earlier is not charged again: the quantity goes to the retained fields, and
        // the item's own base and ICMS are 0.
        S("BASE_CALCULO_ICMS", 0);
        S("VALOR_ICMS_NFE", 0);
        S("QBCMONORET", Q);
        S("VICMSMONORET", RedondaValores(2, V("ADREMICMSRET") * V("QBCMONORET")));
        break;
    default:
        break;
    }
}

// Visibility follows the argument and the labels follow the situation, so ad rem labels can be set
// with the panel hidden. The wide description is set first because habilitarCamposMonofasicos may
// narrow it afterwards.
void TF_Nota_Avulsa_Detalhe_Item::configurarPainelMonofasico(bool visivel)
{
    // 1 to 3.
    DBText_DESCRICAO_SITUACAO_TRIBUTARIA->setMinimumWidth(238);
    PainelMonofasico->setVisible(visivel);
    const bool mono = CstMonofasico(F("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    Label_ICMS->setText(mono ? tr("Valor ad rem") : tr("Alíquota"));
    Label_ICMS_Unidade->setText(mono ? QString() : QStringLiteral("%"));
    Label_BaseICMS->setText(mono ? tr("Base ICMS Monofásico") : tr("Base Cálculo"));
    Label_ValorICMS->setText(mono ? tr("Valor ICMS") : tr("Valor Imposto"));
    // 4.
    if (visivel)
        habilitarCamposMonofasicos(F("CODIGO_SITUACAO_TRIBUTARIA").AsString().right(2));
}

void TF_Nota_Avulsa_Detalhe_Item::habilitarCamposMonofasicos(const QString &digitos)
{
    const std::initializer_list<QWidget *> combustivel{DBEdit_QBCMONORETEN, DBEdit_ADREMICMSRETEN, DBEdit_VICMSMONORETEN,
                                                       DBEdit_QBCMONORET,   DBEdit_ADREMICMSRET,   DBEdit_VICMSMONORET};
    // An ordinary situation gets ICMS back for typing and the six fuel fields locked; the
    // reduction, relief and deferral fields are not touched.
    if (!SituacaoTributariaMonofasica(F("CODIGO_SITUACAO_TRIBUTARIA").AsString())) {
        Habilita(DBEdit_ICMS, true);
        for (QWidget *w : combustivel)
            Habilita(w, false);
        return;
    }
    DBText_DESCRICAO_SITUACAO_TRIBUTARIA->setMinimumWidth(170);
    const int d = digitos.toInt();
    if (d != 2 && d != 15 && d != 53 && d != 61)
        return;
    if (d == 61)
        Habilita(DBEdit_ICMS, false);
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_REDUCAO_BASE_ICMS, DBEdit_ALIQUOTA_DESONERACAO,
                                                       DBEdit_VALOR_DESONERACAO})
        Habilita(w, false);
    Habilita(DBEdit_ICMS_DIFERIDO, d == 53);
    // All six are locked first and one is reopened after, so none stays editable from the previous
    // situation: 15 opens ADREMICMSRETEN, 61 opens ADREMICMSRET, 2 and 53 open neither.
    for (QWidget *w : combustivel)
        Habilita(w, false);
    Habilita(DBEdit_ADREMICMSRETEN, d == 15);
    Habilita(DBEdit_ADREMICMSRET, d == 61);
}
