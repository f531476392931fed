// The product or service code of an item: the product register, the ICMS
// group of the customer's region and the note's category (its columns by the
// customer's regime), the benefits, the classification, the proposed CFOP and
// the price-list value.
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBEdit.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/ItemProdutoSql.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"
#include <QGroupBox>

using namespace orvik;

namespace {

// Spaces alone count as blank, but a typed 0 does not.
bool EmBranco(const Field &f) { return f.AsString().trimmed().isEmpty(); }


} // namespace

// Checks that the typed code exists as a product or as a service and sets the product key to
// match. It returns false without a message when both codes are blank. DBEdit9Exit tests that case
// itself beforehand, so a false there comes after a message.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico()
{
    if (EmBranco(F("CODIGO_PRODUTO")) && EmBranco(F("CODIGO_MATERIAL")))
        return false;
    // Either half of the union can supply the row: a product by its code, or a material of type
    // 'S' by its own. The column takes its name from the first SELECT, so for a service
    // SEQUENCIAL_PRODUTO holds the literal 1, a mere sign that it exists.
    const QVariantMap r = SelectRow("SELECT /*4488*/ P.SEQUENCIAL_PRODUTO FROM ORVIK_VEN.PRODUTO P\n"
                                    " WHERE P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric)\n"
                                    "UNION ALL\n"
                                    "SELECT 1 FROM ORVIK_MAT.MATERIAL M\n"
                                    " WHERE M.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric) AND M.TIPO_MATERIAL = 'S'",
                                    {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()},
                                     {"CODIGO_MATERIAL", F("CODIGO_MATERIAL").AsString().trimmed()}});
    const bool produto = Produto();
    if (r.isEmpty()) {
        MessageDlg(produto ? tr("Código de produto inexistente. Por favor informe um produto válido!")
                           : tr("Código de serviço inexistente. Por favor informe um serviço válido!"),
                   MsgDlgType::mtError, mbOK);
        // The focus goes back to the code only when the field can take it; it may be disabled or
        // hidden.
        if (DBEdit9->isEnabled() && DBEdit9->isVisible())
            DBEdit9->setFocus();
        return false;
    }
    // Only a product's row carries a real key. For a service the value would be the literal 1 and
    // would point at an unrelated product, so the field is cleared instead.
    if (produto)
        S("SEQUENCIAL_PRODUTO", r.value("SEQUENCIAL_PRODUTO"));
    else
        F("SEQUENCIAL_PRODUTO").Clear();
    return true;
}

double TF_Nota_Avulsa_Detalhe_Item::retornarNaturezaOperacaoGrupo(bool porProduto, double nota)
{
    // The same flag selects the SQL text and decides whether the product code is bound, so a
    // change to the parameters of one variant has to be made on both sides. The code comes from
    // the edit's text, not from the field.
    QVariantMap params{{"NOTA", nota}};
    if (porProduto)
        params.insert("CODIGO_PRODUTO", DBEdit9->text().trimmed());
    const QString sql = notes_out::avulsa::SqlNaturezaGrupo(porProduto);
    return SelectValue(sql, params).toDouble();
}

// Runs when the user leaves the code. A service is loaded on every exit; a product only when the
// typed code differs from old_produto, which this method compares but does not itself update. The
// order matters: group taxes, classification and CFOP come first, then the PIS/COFINS rules that
// depend on them, then the referenced note's taxes over all of these, and the fuel panel last.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit()
{
    // 1: a blank code leaves the field as it is (the item check asks for it on
    // saving); an unknown one keeps the focus after its message.
    if (EmBranco(F("CODIGO_PRODUTO")) && EmBranco(F("CODIGO_MATERIAL")))
        return;
    // This call also sets SEQUENCIAL_PRODUTO, which the price-list lookup and the fuel panel below
    // depend on, so it has to come before them.
    if (!ValidaProdutoServico())
        Abort();
    Query &n = Nota();
    // The group's taxes and the CFOP are proposed to a new item only, so a changed code on an
    // existing item keeps those stored. Description, unit, classification, price-list value and
    // kind are refreshed in both cases.
    const bool novo = Item().State() == DataSetState::Insert;
    if (!Produto()) {
        // 2: a service.
        const QVariantMap m = SelectRow(
            "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM ORVIK_MAT.MATERIAL M\n"
            "  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA\n"
            " WHERE M.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric)",
            {{"CODIGO_MATERIAL", F("CODIGO_MATERIAL").AsString().trimmed()}});
        S("DESCRICAO", m.value("NOME"));
        // The unit is joined with a LEFT JOIN, so a service without one still returns its row and
        // is caught here.
        if (m.value("CODIGO_UNIDADE_MEDIDA").isNull())
            Recusa(tr("ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no "
                      "cadastro de serviços!"),
                   MsgDlgType::mtWarning, DBEdit9);
        S("CODIGO_UNIDADE_MEDIDA", m.value("CODIGO_UNIDADE_MEDIDA"));
        S("UNIDADE_MEDIDA", m.value("DESCRICAO"));
        // The classification is optional in this query, but the warehouse join is not: a service
        // whose warehouse is absent from the view returns no row, and both fields below become
        // null.
        const QVariantMap cf = SelectRow(
            "SELECT CF.CODIGO_NCM, M.ID_CLASSIFICACAO_FISCAL FROM ORVIK_MAT.MATERIAL M\n"
            "  LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
            "  JOIN ORVIK_MAT.V_ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
            " WHERE M.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric)",
            {{"CODIGO_MATERIAL", F("CODIGO_MATERIAL").AsString().trimmed()}});
        S("CODIGO_NCM", cf.value("CODIGO_NCM"));
        S("ID_CLASSIFICACAO_FISCAL", cf.value("ID_CLASSIFICACAO_FISCAL"));
    } else if (DBEdit9->text().trimmed() != old_produto.trimmed()) {
        // 3.1: the product.
        const QVariantMap p = SelectRow(
            "SELECT P.DESCRICAO AS PRODUTO, P.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO AS UNIDADE_MEDIDA, G.CODIGO_GRUPO_ICMS,\n"
            "       P.SEQUENCIAL_PRODUTO, COALESCE(P.INDICE_MISTURA, 0) AS INDICE_MISTURA, P.CODIGO_PRODUTO_ANP\n"
            "  FROM ORVIK_VEN.PRODUTO P\n"
            "  JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
            "  JOIN ORVIK_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
            " WHERE P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric)",
            {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()}});
        if (!p.isEmpty()) {
            S("DESCRICAO", p.value("PRODUTO"));
            // The flag is loaded for new and existing items alike and is used in step 3.8 to set
            // up the fuel panel.
            V_TributacaoMonofasica = ProdutoTributacaoMonofasica(QStringLiteral("P"), p.value("SEQUENCIAL_PRODUTO").toDouble());
            S("PERCENTUAL_INDICE_MISTURA", p.value("INDICE_MISTURA"));
            S("CODIGO_PRODUTO_ANP", p.value("CODIGO_PRODUTO_ANP"));
        }
        // The unit is joined with an inner JOIN here, so a product without one gives an empty map.
        // The missing key reads as null, and the refusal is reached in that case too.
        if (p.value("CODIGO_UNIDADE_MEDIDA").isNull())
            Recusa(tr("ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no "
                      "cadastro de produtos!"),
                   MsgDlgType::mtWarning, DBEdit9);
        S("CODIGO_UNIDADE_MEDIDA", p.value("CODIGO_UNIDADE_MEDIDA"));
        S("UNIDADE_MEDIDA", p.value("UNIDADE_MEDIDA"));
        const QString grupo = p.value("CODIGO_GRUPO_ICMS").toString();

        // 3.2: the customer's region and regime.
        const double cliente = n.FieldByName("CODIGO_CLIENTE").AsFloat();
        // The region is the destination under which the group item is searched, and it also
        // appears in the message when none is found.
        const QString regiao = RetornaRegiaoCliente(cliente);
        // If the customer or its entity is not found the map is empty and both flags go to the
        // group query as 0, neither simplified regime nor final consumer.
        const QVariantMap regime = SelectRow("SELECT COALESCE(E.SIMPLES_NACIONAL, 0) AS SIMPLES_NACIONAL,\n"
                                             "       COALESCE(E.CONSUMIDOR_FINAL, 0) AS CONSUMIDOR_FINAL\n"
                                             "  FROM ORVIK_FIN.CLIENTE C JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                                             " WHERE C.CODIGO_CLIENTE = :CLIENTE",
                                             {{"CLIENTE", cliente}});
        // 3.3: the ICMS group item.
        const QVariant categoria = n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
        // This single row feeds everything down to step 3.8: taxes, benefit checks, deduction
        // flags and fuel rates.
        const QVariantMap g = SelectRow(notes_out::avulsa::SqlGrupoIcmsItem(),
                                        {{"SIMPLES", regime.value("SIMPLES_NACIONAL").toInt()},
                                         {"CONSUMIDOR", regime.value("CONSUMIDOR_FINAL").toInt()},
                                         {"ESTADO_CLIENTE", n.FieldByName("ESTADO_CLIENTE").AsString().trimmed()},
                                         {"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA").Value()},
                                         {"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()},
                                         {"DESTINO", regiao},
                                         {"CATEGORIA", categoria}});
        // Destination and category are named in the message because an item has to exist for that
        // exact pair; one for the same region under another category does not count.
        if (g.isEmpty())
            Recusa(tr("Verifique o Grupo de ICMS: ") + grupo + tr(". Não localizado Item para o Destino: ") + regiao +
                       tr(" e Categoria: ") + categoria.toString(),
                   MsgDlgType::mtWarning, DBEdit9);
        // The map is read with upper-case keys, so the column names below can be written in lower
        // case. A name the query does not return gives an invalid value without any error, which
        // then reads as null, 0 or an empty text.
        const auto G = [&g](const char *c) { return g.value(QString::fromLatin1(c).toUpper()); };
        if (novo) {
            // 3.4: the group's taxes, in this order.
            S("CODIGO_SITUACAO_TRIBUTARIA", G("codigo_situacao_tributaria"));
            // This is the group's ordinary rate. Step 3.7 replaces it when the situation code is a
            // single-phase one.
            S("ICMS", G("aliquota"));
            S("REDUCAO_BASE_ICMS", G("reducao"));
            S("SITUACAO_TRIBUTARIA_IPI", G("codigo_situacao_ipi"));
            S("DESCRICAO_SITUACAO_TRIBUTARIA",
              RetornaValorCampo("ORVIK_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", QString(),
                                G("codigo_situacao_tributaria")));
            // The IPI register is filtered by operation 'S' as well as by code, unlike the ICMS
            // lookup just before it.
            S("DESCRICAO_SITUACAO_IPI", RetornaValorCampo("orvik_fis.situacao_tributaria_ipi", "Descricao",
                                                          "codigo_situacao_ipi", "operacao = 'S'",
                                                          G("codigo_situacao_ipi")));
            S("IVA_INCISO", G("iva_inciso"));
            S("ALIQUOTA_DESONERACAO", G("aliquota_desoneracao_beneficio"));
            S("ICMS_DIFERIDO", G("icms_diferido"));
            S("ALIQ_ICMS_INTERNA_UF_DESTINO", G("aliquota_interna_dest_difal"));
            S("ALIQ_INT_REDUCAO_DEST_DIFAL", G("aliq_int_reducao_dest_difal"));
            S("PERCENTUAL_COMBATE_POBREZA", G("aliquota_fundo_pobreza_difal"));
            S("REDUCAO_BASE_ICMS_ST", G("reducao_substituicao"));
            S("ALIQUOTA_ICMS_ST", G("icms_interno"));
            S("ALIQUOTA_CREDITO_PRESUMIDO", G("aliquota_credito_presumido"));
            S("ALIQUOTA_CREDITO_PRESUMIDO_MT", G("aliquota_custo_icms"));
            // The retention rate is written only when the group generates a payable title for it;
            // otherwise the field is left untouched.
            if (G("gerar_titulo_pagar_retencao").toInt() == 1)
                S("ALIQUOTA_RETENCAO", G("aliquota_retencao"));
            S("COD_AJUSTE_CREDITO_PRESUMIDO", G("codigo_ajuste"));
            S("ID_HISTORICO_CRED_PRESUMIDO", G("id_historico_icms"));
            S("COD_AJUSTE_PRESUMIDO_APURACAO", G("codigo_ajuste_apuracao"));
            S("POSSUI_RESOLUCAO_ICMS_SEFAZ", G("possui_resolucao_sefaz_33"));
        }
        // 3.5: a presumed credit needs its adjustment codes, history and remark.
        if (G("beneficio_fiscal").toString() == QLatin1String("CP")) {
            // Each entry pairs a column with the ending of its message, and the order decides
            // which gap is reported first. QT_TR_NOOP marks the texts for translation here, and
            // tr() translates them when the message is built. The check stands outside the
            // new-item blocks, so an existing item whose code changes must pass it too.
            static const struct {
                const char *coluna, *sufixo;
            } exigidos[] = {
                {"codigo_ajuste", QT_TR_NOOP(", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD")},
                {"codigo_ajuste_apuracao", QT_TR_NOOP(", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD ")},
                {"id_historico_icms", QT_TR_NOOP(", porém não foi informado o Histórico da Apuração e EFD")},
                {"observacao", QT_TR_NOOP(", porém não foi informado a Observação da Apuração e EFD")},
            };
            for (const auto &e : exigidos)
                if (G(e.coluna).toString().trimmed().isEmpty())
                    Recusa(tr("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de ") +
                               G("uf").toString() + tr(e.sufixo) +
                               tr("Por favor, corrija a parametrização ou contacte o Suporte!"),
                           MsgDlgType::mtWarning, DBEdit9);
        }
        if (novo) {
            // 3.6.
            if (!G("aliquota_interna_dest_difal").isNull() && G("aliquota_interna_dest_difal").toDouble() > 0)
                S("PERCENTUAL_ICMS_INTER_PART", 100);
            vicmsDiferidoGrupoICMS = G("icms_diferido").toDouble();
            V_aliquota_ICMS = G("aliquota").toDouble();
            // These are the same five fields that carregarDeducoesPisCofins loads, taken here from
            // the group row already at hand.
            v_grupo_icms_possui_excecao_base_pis_cofins = G("possui_excecao_base_pis_cofins").toInt();
            v_grupo_icms_deduz_icms_base_pis = G("deduz_icms_base_pis").toInt();
            v_grupo_icms_deduz_icms_base_cofins = G("deduz_icms_base_cofins").toInt();
            v_grupo_icms_deduz_fecp_base_pis = G("deduz_fecp_base_pis").toInt();
            v_grupo_icms_deduz_fecp_base_cofins = G("deduz_fecp_base_cofins").toInt();
            // The ICMS and IPI codes were written in step 3.4. The PIS and COFINS codes are still
            // whatever the item held before, since their proposal comes in step 4.
            verifica_situacao(F("CODIGO_SITUACAO_TRIBUTARIA").AsString(), F("SITUACAO_TRIBUTARIA_IPI").AsString(),
                              F("SITUACAO_TRIBUTARIA_COFINS").AsString(), F("SITUACAO_TRIBUTARIA_PIS").AsString());
            V_PossuiResolucaoSefaz_33 = G("possui_resolucao_sefaz_33").toInt();
            V_AliquotaBeneficioFiscal = G("aliquota_beneficio_fiscal").toDouble();
            V_ReducaoBeneficioFiscal = G("reducao_beneficio_fiscal").toDouble();
            V_CodigoAjusteIcmsDesonerado = G("codigo_ajuste_icms_desonerado").toString();
            // 3.7: the fuel columns. The reduction and deferral of the customer's
            // regime (3.4) stay: the relief benefit's rate is no base reduction.
            S("ADREMICMSRETEN", G("adremicmsreten"));
            // The group supplies rates, while quantities and values start at zero so that amounts
            // of a product entered earlier do not remain.
            S("QBCMONORETEN", 0);
            S("VICMSMONORETEN", 0);
            S("ADREMICMSRET", G("adremicmsret"));
            S("QBCMONORET", 0);
            S("VICMSMONORET", 0);
            S("MOTREDADREM", G("motredadrem"));
            const QString cst = F("CODIGO_SITUACAO_TRIBUTARIA").AsString();
            const double monofasica = G("aliquota_monofasica").toDouble();
            if (CstMonofasico(cst))
                S("ICMS", monofasica);
            // For this code the column adremicmsreten is used as a percentage. With a single-phase
            // rate of 1.50 and a percentage of 20, ICMS becomes 1.50 * (1 - 20 / 100) = 1.20, and
            // the ADREMICMSRETEN field, which held 20 a moment ago, becomes 1.50. The percentage
            // is read from the group row and not from the field, so overwriting the field does not
            // disturb it.
            if (cst == QLatin1String("015")) {
                S("ICMS", monofasica * (1 - G("adremicmsreten").toDouble() / 100));
                S("ADREMICMSRETEN", monofasica);
                S("PERCENTUAL_INDICE_MISTURA", G("indice_mistura"));
                S("PERCENTUAL_DESTINO", G("aliquota_destino"));
                S("CODIGO_PRODUTO_ANP", G("codigo_produto_anp"));
            } else if (cst == QLatin1String("061")) {
                S("ICMS", 0);
            }
            // This value is in place for the relief calculation in step 3.8; step 3.12 then sets
            // the same member again by product, category and customer.
            V_SomaIpiBaseCalculoIcms = G("agregar_ipi_icms").toInt();
            // 3.8.
            calcularDesoneracaoIcms();
            // The panel is set from the flag loaded in step 3.1. Step 5 decides it once more, for
            // services and unchanged products as well.
            configurarPainelMonofasico(V_TributacaoMonofasica == 1);
        }
        // 3.9: classification and warehouse.
        const QVariantMap cf = SelectRow(
            notes_out::avulsa::SqlClassificacaoProduto(),
            {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()}});
        // When no row is found both fields become null, while material and warehouse keep their
        // values. This has to happen before step 4: the PIS/COFINS rules are searched by the
        // classification, and a product without one is refused there.
        S("CODIGO_NCM", cf.value("CODIGO_NCM"));
        S("ID_CLASSIFICACAO_FISCAL", cf.value("ID_CLASSIFICACAO_FISCAL"));
        if (!cf.isEmpty()) {
            S("CODIGO_MATERIAL", cf.value("CODIGO_MATERIAL"));
            S("CODIGO_ALMOXARIFADO", cf.value("CODIGO_ALMOXARIFADO"));
            S("DESCRICAO_ALMOXARIFADO", cf.value("NOME"));
        }
        // 3.10: the kind, the IPI and the proposed CFOP.
        if (RetornaConfiguracao(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C")) {
            const double chave = n.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
            const double proposta = retornarNaturezaOperacaoGrupo(true, chave);
            // DECODE leaves 'S' as it is and turns anything else, null included, into 'P', so TIPO
            // receives one of two letters.
            const QVariantMap ipi = SelectRow(
                "SELECT DECODE(P.NATUREZA, 'S', P.NATUREZA, 'P') AS NATUREZA, P.TRIBUTA_IPI,\n"
                "       NVL(CF.ALIQUOTA_IPI, 0) AS ALIQUOTA_IPI\n"
                "  FROM ORVIK_VEN.PRODUTO P\n"
                "  LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                " WHERE P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric)",
                {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()}});
            if (!ipi.isEmpty()) {
                S("TIPO", ipi.value("NATUREZA"));
                // A product not subject to IPI leaves the rate in the item as it was; it is not
                // set to 0.
                if (ipi.value("TRIBUTA_IPI").toInt() == 1)
                    S("IPI", ipi.value("ALIQUOTA_IPI"));
            }
            if (novo) {
                // The product's proposal comes first, then a CFOP already in the item, then the
                // proposal for the note alone. If the first lookup gives 0 and the item holds
                // 5102, 5102 stays; if the item holds 0, the second lookup decides, and it may
                // give 0 as well.
                if (proposta != 0)
                    S("CODIGO_NATUREZA_OPERACAO", proposta);
                else if (V("CODIGO_NATUREZA_OPERACAO") == 0)
                    S("CODIGO_NATUREZA_OPERACAO", retornarNaturezaOperacaoGrupo(false, chave));
                // Called once the CFOP has been settled by the lines above.
                exibirAbaDifal();
            }
        }
        // 3.11: the price-list value.
        const QVariant preco =
            SelectValue(notes_out::avulsa::SqlPrecoPauta(),
                        {{"SEQUENCIAL_PRODUTO", F("SEQUENCIAL_PRODUTO").Value()}});
        // A product without a price-list value gets 0, so the field is never left null or with the
        // value of the previous product.
        S("VALOR_UNITARIO_PAUTA", preco.isNull() ? QVariant(0) : preco);
        // 3.12.
        if (!EmBranco(F("CODIGO_PRODUTO")))
            V_SomaIpiBaseCalculoIcms = SomaIpiBaseCalculoIcms(F("CODIGO_PRODUTO").AsString(), categoria.toDouble(), cliente);
    }
    // 4: PIS/COFINS of method B and the referenced note's taxes.
    if (DBEdit9->text().trimmed() != old_produto.trimmed()) {
        // The test of step 3 is repeated outside the product branch, so a service can get here as
        // well. The rules run before the copy because the referenced note's taxes must prevail; on
        // a complementary note the first call returns at once.
        parametros_pis_cofins_metodo_b();
        copiarImpostosNotaReferenciada(F("CODIGO_PRODUTO").AsString());
    }
    // 5: the fuel panel.
    if (!Produto()) {
        configurarPainelMonofasico(false);
    } else {
        // The register is asked again instead of using V_TributacaoMonofasica, since step 3 is
        // skipped when the code has not changed. The null test comes first, so no lookup is made
        // without a product key.
        configurarPainelMonofasico(!F("SEQUENCIAL_PRODUTO").IsNull() &&
                                   ProdutoTributacaoMonofasica(QStringLiteral("P"), V("SEQUENCIAL_PRODUTO")) == 1);
        // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
        // while a parent, such as a tab page not in front, is not showing, and the calculation
        // would then be skipped.
        if (!PainelMonofasico->isHidden())
            calcularIcmsMonofasico();
    }
}
