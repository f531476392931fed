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
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

using namespace orvik;

namespace {

bool EmBranco(const Field &f) { return f.AsString().trimmed().isEmpty(); }

// The group item's columns for the customer's regime: S Simples Nacional, C
// final consumer, E the group item's Simples Nacional exception.
const char *const kGrupoIcms = R"SQL(
SELECT /*PRG# 4489*/
       CASE WHEN S.SIMPLES = 1 AND COALESCE(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.CST_SIMPLES_NACIONAL
            WHEN S.CONSUMIDOR = 1 THEN COALESCE(I.CST_CONSUMIDOR_FINAL, I.CODIGO_SITUACAO_TRIBUTARIA)
            ELSE I.CODIGO_SITUACAO_TRIBUTARIA END AS CODIGO_SITUACAO_TRIBUTARIA,
       COALESCE(CASE WHEN S.SIMPLES = 1 AND COALESCE(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ALIQUOTA_SIMPLES_NACIONAL
                     WHEN S.CONSUMIDOR = 1 THEN COALESCE(I.ALIQUOTA_CONSUMIDOR_FINAL, I.ALIQUOTA)
                     ELSE I.ALIQUOTA END, 0) AS ALIQUOTA,
       COALESCE(CASE WHEN S.SIMPLES = 1 AND COALESCE(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.REDUCAO_SIMPLES_NACIONAL
                     WHEN S.CONSUMIDOR = 1 THEN COALESCE(I.REDUCAO_CONSUMIDOR_FINAL, I.REDUCAO)
                     ELSE I.REDUCAO END, 0) AS REDUCAO,
       CASE WHEN S.SIMPLES = 1 AND COALESCE(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ICMS_DIFERIDO_SIMPLES_NACIONAL
            WHEN S.CONSUMIDOR = 1 THEN COALESCE(I.ICMS_DIFERIDO_CONSUMIDOR_FINAL, I.ICMS_DIFERIDO)
            ELSE I.ICMS_DIFERIDO END AS ICMS_DIFERIDO,
       CF.CODIGO_SITUACAO_IPI,
       I.IVA_INCISO, COALESCE(I.ALIQUOTA_CREDITO_PRESUMIDO_MT, 0) AS ALIQUOTA_CREDITO_PRESUMIDO_MT,
       I.ALIQUOTA_INTERNA_DEST_DIFAL, I.ALIQ_INT_REDUCAO_DEST_DIFAL, I.TIPO_FUNDO_POBREZA_DIFAL,
       CASE WHEN I.TIPO_FUNDO_POBREZA_DIFAL = 'G' THEN I.ALIQUOTA_FUNDO_POBREZA_DIFAL
            ELSE (SELECT FP.PERCENTUAL_FUNDO_POBREZA FROM ORVIK_VEN.ALIQUOTA_FUNDO_POBREZA FP
                   WHERE FP.UF = S.ESTADO_CLIENTE AND FP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL)
       END AS ALIQUOTA_FUNDO_POBREZA_DIFAL,
       COALESCE(D.ALIQUOTA_BENEFICIO_FISCAL, 0) AS ALIQUOTA_DESONERACAO_BENEFICIO,
       COALESCE(I.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) AS POSSUI_EXCECAO_BASE_PIS_COFINS,
       COALESCE(I.DEDUZ_ICMS_BASE_PIS, 0) AS DEDUZ_ICMS_BASE_PIS,
       COALESCE(I.DEDUZ_ICMS_BASE_COFINS, 0) AS DEDUZ_ICMS_BASE_COFINS,
       COALESCE(I.DEDUZ_FECP_BASE_PIS, 0) AS DEDUZ_FECP_BASE_PIS,
       COALESCE(I.DEDUZ_FECP_BASE_COFINS, 0) AS DEDUZ_FECP_BASE_COFINS,
       COALESCE(I.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') AS FORMA_DIFAL_CONSUMIDOR_FINAL,
       COALESCE(I.REDUCAO_SUBSTITUICAO, 0) AS REDUCAO_SUBSTITUICAO, COALESCE(I.ICMS_INTERNO, 0) AS ICMS_INTERNO,
       CP.ALIQUOTA_CREDITO_PRESUMIDO, CP.ALIQUOTA_RETENCAO,
       COALESCE(CP.GERAR_TITULO_PAGAR_RETENCAO, 0) AS GERAR_TITULO_PAGAR_RETENCAO, CP.BENEFICIO_FISCAL, CP.UF,
       CP.DECRETO, CP.CODIGO_AJUSTE, CP.ID_HISTORICO_ICMS, CP.OBSERVACAO, CP.EMPRESA_LOCAL_RETENCAO,
       CP.ESPECIE_RETENCAO, CP.FORNECEDOR_RETENCAO, CP.CONTA_CONTABIL_RETENCAO, CP.OBJETO_CUSTO_RETENCAO,
       CP.CODIGO_AJUSTE_APURACAO, CP.ALIQUOTA_CUSTO_ICMS,
       COALESCE(D.POSSUI_RESOLUCAO_SEFAZ_33, 0) AS POSSUI_RESOLUCAO_SEFAZ_33,
       COALESCE(D.ALIQUOTA_BENEFICIO_FISCAL, 0) AS ALIQUOTA_BENEFICIO_FISCAL,
       COALESCE(D.REDUCAO_BENEFICIO_FISCAL, 0) AS REDUCAO_BENEFICIO_FISCAL,
       CASE WHEN COALESCE(D.POSSUI_RESOLUCAO_SEFAZ_33, 0) <> 0 THEN D.CODIGO_AJUSTE END AS CODIGO_AJUSTE_ICMS_DESONERADO,
       CF.UNIDADE_TRIBUTAVEL, COALESCE(I.ALIQUOTA, 0) AS ALIQUOTA_MONOFASICA,
       COALESCE(I.ICMS_DIFERIDO, 0) AS ALIQUOTA_ICMS_DIFERIDO_RET, COALESCE(I.MOTREDADREM, 9) AS MOTREDADREM,
       I.ADREMICMSRETEN, I.ADREMICMSRET, COALESCE(I.REDUCAO, 0) AS ALIQUOTAREDUCAOADREMICMS,
       COALESCE(I.ALIQUOTA_DESTINO, 0) AS ALIQUOTA_DESTINO, COALESCE(P.INDICE_MISTURA, 0) AS INDICE_MISTURA,
       P.CODIGO_PRODUTO_ANP, COALESCE(I.AGREGAR_IPI_ICMS, 0) AS AGREGAR_IPI_ICMS
  FROM (SELECT CAST(:SIMPLES AS integer) AS SIMPLES, CAST(:CONSUMIDOR AS integer) AS CONSUMIDOR,
               CAST(:ESTADO_CLIENTE AS varchar) AS ESTADO_CLIENTE) S
 CROSS JOIN ORVIK_VEN.PRODUTO PR
  JOIN ORVIK_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
  JOIN ORVIK_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND P.QUANTIDADE_CAIXA = 1
  JOIN ORVIK_VEN.ITEM_GRUPO_ICMS I ON I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
  LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL CP ON CP.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS
        AND CP.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND CP.BENEFICIO_FISCAL = 'CP'
  LEFT JOIN ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL D ON D.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS
        AND D.BENEFICIO_FISCAL = 'ID'
 WHERE PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric)
   AND I.DESTINO = :DESTINO
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:CATEGORIA AS numeric)
 ORDER BY I.SEQUENCIAL_ITEM_GRUPO_ICMS, CP.ID_GRUPO_ICMS_BENEFICIO_FISCAL, D.ID_GRUPO_ICMS_BENEFICIO_FISCAL
 LIMIT 1
)SQL";

} // namespace

bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico()
{
    if (EmBranco(F("CODIGO_PRODUTO")) && EmBranco(F("CODIGO_MATERIAL")))
        return false;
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
        if (DBEdit9->isEnabled() && DBEdit9->isVisible())
            DBEdit9->setFocus();
        return false;
    }
    if (produto)
        S("SEQUENCIAL_PRODUTO", r.value("SEQUENCIAL_PRODUTO"));
    else
        F("SEQUENCIAL_PRODUTO").Clear();
    return true;
}

double TF_Nota_Avulsa_Detalhe_Item::retornarNaturezaOperacaoGrupo(bool porProduto, double nota)
{
    QString sql = QStringLiteral(
        "SELECT /*PRG# 4489*/ NVL(MAX(IG.CODIGO_NATUREZA_OPERACAO), 0) AS CODIGO_NATUREZA_OPERACAO\n"
        "  FROM ORVIK_MAT.ESTADO E, ORVIK_VEN.ITEM_GRUPO_ICMS IG, ORVIK_MAT.NOTA_SAIDA N%1\n"
        " WHERE N.UF = E.UF AND E.CODIGO_REGIAO_UF = IG.DESTINO\n"
        "   AND N.SEQUENCIAL_CATEGORIA_PEDIDO = IG.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND N.SEQUENCIAL_NOTA_SAIDA = CAST(:NOTA AS numeric)%2");
    QVariantMap params{{"NOTA", nota}};
    if (porProduto) {
        sql = sql.arg(QStringLiteral(", ORVIK_VEN.PRODUTO P"),
                      QStringLiteral("\n   AND P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric)"
                                     "\n   AND P.SEQUENCIAL_GRUPO_ICMS = IG.SEQUENCIAL_GRUPO_ICMS"));
        params.insert("CODIGO_PRODUTO", DBEdit9->text().trimmed());
    } else {
        sql = sql.arg(QString(), QString());
    }
    return SelectValue(sql, params).toDouble();
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit()
{
    // 1: a blank code leaves the field as it is (the item check asks for it on
    // saving); an unknown one keeps the focus after its message.
    if (EmBranco(F("CODIGO_PRODUTO")) && EmBranco(F("CODIGO_MATERIAL")))
        return;
    if (!ValidaProdutoServico())
        Abort();
    Query &n = Nota();
    const bool novo = Item().State() == DataSetState::Insert;
    if (!Produto()) {
        // 2: a service.
        const QVariantMap m = SelectRow(
            "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM ORVIK_MAT.MATERIAL M\n"
            "  LEFT JOIN ORVIK_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA\n"
            " WHERE M.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS numeric)",
            {{"CODIGO_MATERIAL", F("CODIGO_MATERIAL").AsString().trimmed()}});
        S("DESCRICAO", m.value("NOME"));
        if (m.value("CODIGO_UNIDADE_MEDIDA").isNull())
            Recusa(tr("ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no "
                      "cadastro de serviços!"),
                   MsgDlgType::mtWarning, DBEdit9);
        S("CODIGO_UNIDADE_MEDIDA", m.value("CODIGO_UNIDADE_MEDIDA"));
        S("UNIDADE_MEDIDA", m.value("DESCRICAO"));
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
            V_TributacaoMonofasica = ProdutoTributacaoMonofasica(QStringLiteral("P"), p.value("SEQUENCIAL_PRODUTO").toDouble());
            S("PERCENTUAL_INDICE_MISTURA", p.value("INDICE_MISTURA"));
            S("CODIGO_PRODUTO_ANP", p.value("CODIGO_PRODUTO_ANP"));
        }
        if (p.value("CODIGO_UNIDADE_MEDIDA").isNull())
            Recusa(tr("ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no "
                      "cadastro de produtos!"),
                   MsgDlgType::mtWarning, DBEdit9);
        S("CODIGO_UNIDADE_MEDIDA", p.value("CODIGO_UNIDADE_MEDIDA"));
        S("UNIDADE_MEDIDA", p.value("UNIDADE_MEDIDA"));
        const QString grupo = p.value("CODIGO_GRUPO_ICMS").toString();

        // 3.2: the customer's region and regime.
        const double cliente = n.FieldByName("CODIGO_CLIENTE").AsFloat();
        const QString regiao = RetornaRegiaoCliente(cliente);
        const QVariantMap regime = SelectRow("SELECT COALESCE(E.SIMPLES_NACIONAL, 0) AS SIMPLES_NACIONAL,\n"
                                             "       COALESCE(E.CONSUMIDOR_FINAL, 0) AS CONSUMIDOR_FINAL\n"
                                             "  FROM ORVIK_FIN.CLIENTE C JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                                             " WHERE C.CODIGO_CLIENTE = :CLIENTE",
                                             {{"CLIENTE", cliente}});
        // 3.3: the ICMS group item.
        const QVariant categoria = n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
        const QVariantMap g = SelectRow(QString::fromUtf8(kGrupoIcms),
                                        {{"SIMPLES", regime.value("SIMPLES_NACIONAL").toInt()},
                                         {"CONSUMIDOR", regime.value("CONSUMIDOR_FINAL").toInt()},
                                         {"ESTADO_CLIENTE", n.FieldByName("ESTADO_CLIENTE").AsString().trimmed()},
                                         {"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA").Value()},
                                         {"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()},
                                         {"DESTINO", regiao},
                                         {"CATEGORIA", categoria}});
        if (g.isEmpty())
            Recusa(tr("Verifique o Grupo de ICMS: ") + grupo + tr(". Não localizado Item para o Destino: ") + regiao +
                       tr(" e Categoria: ") + categoria.toString(),
                   MsgDlgType::mtWarning, DBEdit9);
        const auto G = [&g](const char *c) { return g.value(QString::fromLatin1(c).toUpper()); };
        if (novo) {
            // 3.4: the group's taxes, in this order.
            S("CODIGO_SITUACAO_TRIBUTARIA", G("codigo_situacao_tributaria"));
            S("ICMS", G("aliquota"));
            S("REDUCAO_BASE_ICMS", G("reducao"));
            S("SITUACAO_TRIBUTARIA_IPI", G("codigo_situacao_ipi"));
            S("DESCRICAO_SITUACAO_TRIBUTARIA",
              RetornaValorCampo("ORVIK_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", QString(),
                                G("codigo_situacao_tributaria")));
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
            if (G("gerar_titulo_pagar_retencao").toInt() == 1)
                S("ALIQUOTA_RETENCAO", G("aliquota_retencao"));
            S("COD_AJUSTE_CREDITO_PRESUMIDO", G("codigo_ajuste"));
            S("ID_HISTORICO_CRED_PRESUMIDO", G("id_historico_icms"));
            S("COD_AJUSTE_PRESUMIDO_APURACAO", G("codigo_ajuste_apuracao"));
            S("POSSUI_RESOLUCAO_ICMS_SEFAZ", G("possui_resolucao_sefaz_33"));
        }
        // 3.5: a presumed credit needs its adjustment codes, history and remark.
        if (G("beneficio_fiscal").toString() == QLatin1String("CP")) {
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
            v_grupo_icms_possui_excecao_base_pis_cofins = G("possui_excecao_base_pis_cofins").toInt();
            v_grupo_icms_deduz_icms_base_pis = G("deduz_icms_base_pis").toInt();
            v_grupo_icms_deduz_icms_base_cofins = G("deduz_icms_base_cofins").toInt();
            v_grupo_icms_deduz_fecp_base_pis = G("deduz_fecp_base_pis").toInt();
            v_grupo_icms_deduz_fecp_base_cofins = G("deduz_fecp_base_cofins").toInt();
            verifica_situacao(F("CODIGO_SITUACAO_TRIBUTARIA").AsString(), F("SITUACAO_TRIBUTARIA_IPI").AsString(),
                              F("SITUACAO_TRIBUTARIA_COFINS").AsString(), F("SITUACAO_TRIBUTARIA_PIS").AsString());
            V_PossuiResolucaoSefaz_33 = G("possui_resolucao_sefaz_33").toInt();
            V_AliquotaBeneficioFiscal = G("aliquota_beneficio_fiscal").toDouble();
            V_ReducaoBeneficioFiscal = G("reducao_beneficio_fiscal").toDouble();
            V_CodigoAjusteIcmsDesonerado = G("codigo_ajuste_icms_desonerado").toString();
            // 3.7: the fuel columns. The reduction and deferral of the customer's
            // regime (3.4) stay: the relief benefit's rate is no base reduction.
            S("ADREMICMSRETEN", G("adremicmsreten"));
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
            if (cst == QLatin1String("015")) {
                S("ICMS", monofasica * (1 - G("adremicmsreten").toDouble() / 100));
                S("ADREMICMSRETEN", monofasica);
                S("PERCENTUAL_INDICE_MISTURA", G("indice_mistura"));
                S("PERCENTUAL_DESTINO", G("aliquota_destino"));
                S("CODIGO_PRODUTO_ANP", G("codigo_produto_anp"));
            } else if (cst == QLatin1String("061")) {
                S("ICMS", 0);
            }
            V_SomaIpiBaseCalculoIcms = G("agregar_ipi_icms").toInt();
            // 3.8.
            calcularDesoneracaoIcms();
            configurarPainelMonofasico(V_TributacaoMonofasica == 1);
        }
        // 3.9: classification and warehouse.
        const QVariantMap cf = SelectRow(
            "SELECT CF.CODIGO_NCM, PR.ID_CLASSIFICACAO_FISCAL, M.CODIGO_ALMOXARIFADO, M.CODIGO_MATERIAL,\n"
            "       AL.DESCRICAO AS NOME\n"
            "  FROM ORVIK_VEN.PRODUTO PR\n"
            "  LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL\n"
            "  JOIN ORVIK_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
            "  JOIN ORVIK_MAT.V_ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
            " WHERE PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric)",
            {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()}});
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
            const QVariantMap ipi = SelectRow(
                "SELECT DECODE(P.NATUREZA, 'S', P.NATUREZA, 'P') AS NATUREZA, P.TRIBUTA_IPI,\n"
                "       NVL(CF.ALIQUOTA_IPI, 0) AS ALIQUOTA_IPI\n"
                "  FROM ORVIK_VEN.PRODUTO P\n"
                "  LEFT JOIN ORVIK_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                " WHERE P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric)",
                {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()}});
            if (!ipi.isEmpty()) {
                S("TIPO", ipi.value("NATUREZA"));
                if (ipi.value("TRIBUTA_IPI").toInt() == 1)
                    S("IPI", ipi.value("ALIQUOTA_IPI"));
            }
            if (novo) {
                if (proposta != 0)
                    S("CODIGO_NATUREZA_OPERACAO", proposta);
                else if (V("CODIGO_NATUREZA_OPERACAO") == 0)
                    S("CODIGO_NATUREZA_OPERACAO", retornarNaturezaOperacaoGrupo(false, chave));
                exibirAbaDifal();
            }
        }
        // 3.11: the price-list value.
        const QVariant preco =
            SelectValue("SELECT /*PRG# 4488*/ IP.PRECO FROM ORVIK_VEN.ITEM_PRECO IP, ORVIK.CONFIG_ORVIK C\n"
                        " WHERE IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA\n"
                        "   AND IP.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric) AND IP.PRECO > 0",
                        {{"SEQUENCIAL_PRODUTO", F("SEQUENCIAL_PRODUTO").Value()}});
        S("VALOR_UNITARIO_PAUTA", preco.isNull() ? QVariant(0) : preco);
        // 3.12.
        if (!EmBranco(F("CODIGO_PRODUTO")))
            V_SomaIpiBaseCalculoIcms = SomaIpiBaseCalculoIcms(F("CODIGO_PRODUTO").AsString(), categoria.toDouble(), cliente);
    }
    // 4: PIS/COFINS of method B and the referenced note's taxes.
    if (DBEdit9->text().trimmed() != old_produto.trimmed()) {
        parametros_pis_cofins_metodo_b();
        copiarImpostosNotaReferenciada(F("CODIGO_PRODUTO").AsString());
    }
    // 5: the fuel panel.
    if (!Produto()) {
        configurarPainelMonofasico(false);
    } else {
        configurarPainelMonofasico(!F("SEQUENCIAL_PRODUTO").IsNull() &&
                                   ProdutoTributacaoMonofasica(QStringLiteral("P"), V("SEQUENCIAL_PRODUTO")) == 1);
        if (!PainelMonofasico->isHidden())
            calcularIcmsMonofasico();
    }
}
