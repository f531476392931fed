// The ICMS relief of an item: the plain rate on the total (or on the second
// tax layout's base), or the ICMS group's relief benefit grossed up from the
// operation value when the company requires the benefit and the state
// resolution applies.
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBEdit.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

using namespace orvik;

// Tries three ways in order and stops at the first that fits: the grossed-up relief, the rate on
// the total, the rate on the ICMS base. V_PossuiResolucaoSefaz_33 is read here but loaded by
// carregarBeneficioFiscalDesoneracao, which therefore has to run before it.
void TF_Nota_Avulsa_Detalhe_Item::calcularValorDesoneracao()
{
    Query &n = Nota();
    // 1, 2: a free-zone customer within its registration (not on a write-off) or a public body.
    const QVariantMap c = SelectRow("SELECT C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, C.ORGAO_PUBLICO FROM ORVIK_FIN.CLIENTE C\n"
                                    " WHERE C.CODIGO_CLIENTE = :CLIENTE",
                                    {{"CLIENTE", n.FieldByName("CODIGO_CLIENTE").Value()}});
    // A registration with no expiry date gives an invalid date, and the customer then does not
    // count as free-zone.
    const QDate validade = c.value("DATA_VALIDADE_SUFRAMA").toDate();
    const QDate saida = n.FieldByName("DATA_SAIDA").AsDate();
    // The expiry day itself still counts, since only a later exit date fails, and a note without
    // an exit date skips the comparison.
    const bool suframa = !c.value("SUFRAMA").toString().trimmed().isEmpty() && validade.isValid() &&
                         !(saida.isValid() && saida > validade) && v_operacao != QLatin1String("B");
    const bool excecao = suframa || c.value("ORGAO_PUBLICO").toInt() == 1;
    // 3.
    if (!excecao && V_PossuiResolucaoSefaz_33 != 0) {
        // The return holds even when the gross-up clears or leaves the value, so the plain rate
        // below does not replace its result.
        calcularDesoneracaoIcms();
        return;
    }
    // 4: the plain rate.
    if (!DBEdit_VALOR_DESONERACAO->isHidden() && DBEdit_VALOR_DESONERACAO->isEnabled() && V("VALOR_TOTAL") > 0) {
        // The rate is a percentage: 12 on a total of 1000.00 gives 120.00.
        S("VALOR_DESONERACAO", RedondaValores(2, V("ALIQUOTA_DESONERACAO") * V("VALOR_TOTAL") / 100));
        return;
    }
    // isHidden() reports a widget's own hiding and not its parent's, so a field on a tab that is
    // not in front still counts as shown.
    if (!DBEdit_ALIQUOTA_DESONERACAO_Comp->isHidden() && DBEdit_VALOR_DESONERACAO_Comp->isEnabled())
        S("VALOR_DESONERACAO", RedondaValores(2, V("ALIQUOTA_DESONERACAO") * V("BASE_CALCULO_ICMS") / 100));
}

// Picks the value that calcularDesoneracaoIcms grosses up. It depends on the stored note: without
// its row the base is 0, and so is the relief.
double TF_Nota_Avulsa_Detalhe_Item::retornarValorBaseDesoneracao()
{
    const QVariantMap r = SelectRow("SELECT NVL(N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA) AS PONTO_VENDA, N.ID_CUPOM,\n"
                                    "       C.NOTA_COMPLEMENTO\n"
                                    "  FROM ORVIK_MAT.NOTA_SAIDA N\n"
                                    "  JOIN ORVIK_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA",
                                    {{"NOTA", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    if (r.isEmpty())
        return 0;
    if (r.value("NOTA_COMPLEMENTO").toInt() == 1)
        return V("VALOR_TOTAL");
    // A point-of-sale note without a coupon and without a discount uses the item total; a discount
    // sends it on to the value before it.
    if (!r.value("PONTO_VENDA").isNull() && r.value("ID_CUPOM").isNull() && V("DESCONTO_VALOR") == 0)
        return V("VALOR_TOTAL");
    // The value before the discount.
    if (F("CODIGO_UNIDADE_MEDIDA").AsString().trimmed().toUpper() == QLatin1String("KG"))
        return V("VALOR_UNITARIO") * V("PESO");
    // Items in KG are priced by weight, others by quantity: a price of 4.00 with 10 units weighing
    // 25.5 gives 102.00 in KG and 40.00 otherwise.
    return V("VALOR_UNITARIO") * V("QUANTIDADE");
}

bool TF_Nota_Avulsa_Detalhe_Item::possuiBeneficioIcmsEmpresa(const QString &situacao, double empresa)
{
    return !SelectValue("SELECT 1 FROM ORVIK_FIS.EMPRESA_BENEFICIO_ICMS\n"
                        " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO",
                        {{"EMPRESA", empresa}, {"SITUACAO", situacao}})
                .isNull();
}

void TF_Nota_Avulsa_Detalhe_Item::carregarBeneficioFiscalDesoneracao()
{
    Query &n = Nota();
    const QString regiao = RetornaRegiaoCliente(n.FieldByName("CODIGO_CLIENTE").AsFloat());
    // Several group items can match, and the ORDER BY fixes which comes first. CODIGO_AJUSTE comes
    // back null when the resolution flag is 0, so no adjustment code is carried then.
    const QVariantMap r = SelectRow(
        "SELECT NVL(F.POSSUI_RESOLUCAO_SEFAZ_33, 0) AS POSSUI_RESOLUCAO_SEFAZ_33, F.ALIQUOTA_BENEFICIO_FISCAL,\n"
        "       F.REDUCAO_BENEFICIO_FISCAL,\n"
        "       CASE WHEN NVL(F.POSSUI_RESOLUCAO_SEFAZ_33, 0) = 0 THEN NULL ELSE F.CODIGO_AJUSTE END AS CODIGO_AJUSTE\n"
        "  FROM ORVIK_VEN.ITEM_GRUPO_ICMS I\n"
        "  JOIN ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL F ON F.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS\n"
        "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_GRUPO_ICMS = I.SEQUENCIAL_GRUPO_ICMS\n"
        " WHERE P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric) AND F.BENEFICIO_FISCAL = 'ID'\n"
        "   AND I.DESTINO = :DESTINO AND I.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:CATEGORIA AS numeric)\n"
        " ORDER BY I.SEQUENCIAL_ITEM_GRUPO_ICMS, F.ID_GRUPO_ICMS_BENEFICIO_FISCAL",
        {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()},
         {"DESTINO", regiao},
         {"CATEGORIA", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    if (r.isEmpty())
        return;
    V_PossuiResolucaoSefaz_33 = r.value("POSSUI_RESOLUCAO_SEFAZ_33").toInt();
    V_AliquotaBeneficioFiscal = r.value("ALIQUOTA_BENEFICIO_FISCAL").toDouble();
    V_ReducaoBeneficioFiscal = r.value("REDUCAO_BENEFICIO_FISCAL").toDouble();
    V_CodigoAjusteIcmsDesonerado = r.value("CODIGO_AJUSTE").toString();
}

void TF_Nota_Avulsa_Detalhe_Item::LimpaDesoneracao()
{
    if (V("VALOR_DESONERACAO") <= 0)
        return;
    S("VALOR_DESONERACAO", 0);
    F("MOTIVO_DESONERACAO_ICMS").Clear();
    F("COD_AJUSTE_ICMS_DESONERADO").Clear();
}

void TF_Nota_Avulsa_Detalhe_Item::calcularDesoneracaoIcms()
{
    // 1.
    if (V("VALOR_TOTAL") <= 0)
        return;
    const double a = V("ALIQUOTA_DESONERACAO");
    const double r = V("REDUCAO_BASE_ICMS");
    // 2: the benefit applies; a relief rate of 100 has no gross-up and clears as one that does not.
    const bool aplica = V_exige_beneficio_fiscal_icms == 1 && a > 0 && a < 100 &&
                        possuiBeneficioIcmsEmpresa(V_CodigoSituacaoTributaria, Nota().FieldByName("CODIGO_EMPRESA").AsFloat());
    // The company lookup stands last in the condition, so its query runs only when the other tests
    // pass. Clearing removes a relief computed under earlier item data.
    if (!aplica) {
        LimpaDesoneracao();
        return;
    }
    // 3.
    if (V_PossuiResolucaoSefaz_33 != 1)
        return;
    // 4: the gross-up by the situation's taxation.
    const double B = retornarValorBaseDesoneracao();
    // Finds the value that includes the tax, then takes the rate on it: B 880 at 12 gives 880 /
    // 0.88 = 1000, of which 120.
    const double bruto = B / (1 - a / 100) * a / 100;
    double valor = 0;
    if (V_CodigoTipoTributacao == 1) {
        if (V_Diferimento == 0 && V_CodigoTipoReducao > 0) {
            if (r <= 0) {
                LimpaDesoneracao();
                return;
            }
            // The reduction leaves only part of the full relief: B 880, a 12 and r 50 give 880 *
            // 0.94 / 0.88 - 880 = 60, half of the 120 that bruto holds.
            valor = B * (1 - a / 100 * (1 - r / 100)) / (1 - a / 100) - B;
        } else if (V_Diferimento == 1) {
            valor = bruto;
        } else {
            // Taxation 1 with neither a reduction nor a deferral carries no relief.
            LimpaDesoneracao();
            return;
        }
    } else {
        valor = bruto;
    }
    S("VALOR_DESONERACAO", valor);
    // 5.
    if (valor > 0) {
        S("MOTIVO_DESONERACAO_ICMS", QStringLiteral("9"));
        S("COD_AJUSTE_ICMS_DESONERADO", V_CodigoAjusteIcmsDesonerado);
    }
}
