// The PIS/COFINS side of an item: the method-B proposal by the customer's
// exception, the CFOP (for final consumers and natural persons apart) and the
// classification; the rules that deduct ICMS and the poverty fund from the
// bases; and, on a complementary note, the taxes of the referenced note's item.
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <QTabWidget>

using namespace orvik;

namespace {

// The four rules, lowest number first; a rule's row counts even without a situation code.
const char *const kParametrosPisCofins = R"SQL(
WITH PESSOA AS (
  SELECT CASE WHEN COALESCE(C.CONSUMIDOR_FINAL, 0) = 1 OR E.TIPO_ENTIDADE = 'F' THEN 1 ELSE 0 END AS FISICA
    FROM ORVIK_FIN.CLIENTE C LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
   WHERE C.CODIGO_CLIENTE = CAST(:CLIENTE AS numeric)
), REGRAS AS (
  SELECT 1 AS REGRA, 0 AS CONSUMIDOR, X.CODIGO_SITUACAO_PIS_COFINS AS CODIGO_SITUACAO, X.ALIQUOTA_PIS,
         X.ALIQUOTA_COFINS, X.ID_NATUREZA_RECEITA_PIS_COFINS, X.ID_OBSERVACAO_PIS_COFINS
    FROM ORVIK_FIS.CLASSIFICACAO_FISCAL_CLIENTE X
   WHERE X.CODIGO_CLIENTE = CAST(:CLIENTE AS numeric) AND X.ID_CLASSIFICACAO_FISCAL = CAST(:CLASSIFICACAO AS numeric)
  UNION ALL
  SELECT 2, 1, X.CODIGO_SITUACAO_PIS_COFINS, X.ALIQUOTA_PIS, X.ALIQUOTA_COFINS, X.ID_NATUREZA_RECEITA_PIS_COFINS,
         X.ID_OBSERVACAO_PIS_COFINS
    FROM ORVIK_FIS.CLASSIFICACAO_FISCAL_PC_FISICA X, PESSOA
   WHERE X.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric) AND X.ID_CLASSIFICACAO_FISCAL = CAST(:CLASSIFICACAO AS numeric)
     AND PESSOA.FISICA = 1
  UNION ALL
  SELECT 3, 0, X.CODIGO_SITUACAO_PIS_COFINS, X.ALIQUOTA_PIS, X.ALIQUOTA_COFINS, X.ID_NATUREZA_RECEITA_PIS_COFINS,
         X.ID_OBSERVACAO_PIS_COFINS
    FROM ORVIK_FIS.CLASSIFICACAO_FISCAL_PC X
   WHERE X.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric) AND X.ID_CLASSIFICACAO_FISCAL = CAST(:CLASSIFICACAO AS numeric)
     AND COALESCE((SELECT FISICA FROM PESSOA), 0) = 0
  UNION ALL
  SELECT 4, COALESCE((SELECT FISICA FROM PESSOA), 0),
         CASE WHEN COALESCE((SELECT FISICA FROM PESSOA), 0) = 1 THEN CF.CODIGO_SITUACAO_PC_FISICA ELSE CF.CODIGO_SITUACAO_PIS_COFINS END,
         CASE WHEN COALESCE((SELECT FISICA FROM PESSOA), 0) = 1 THEN CF.ALIQUOTA_PIS_FISICA ELSE CF.ALIQUOTA_PIS END,
         CASE WHEN COALESCE((SELECT FISICA FROM PESSOA), 0) = 1 THEN CF.ALIQUOTA_COFINS_FISICA ELSE CF.ALIQUOTA_COFINS END,
         CASE WHEN COALESCE((SELECT FISICA FROM PESSOA), 0) = 1 THEN CF.ID_NATUREZA_RECEITA_PC_FISICA
              ELSE CF.ID_NATUREZA_RECEITA_PIS_COFINS END,
         CASE WHEN COALESCE((SELECT FISICA FROM PESSOA), 0) = 1 THEN CF.ID_OBSERVACAO_PC_FISICA ELSE CF.ID_OBSERVACAO_PIS_COFINS END
    FROM ORVIK_FIS.CLASSIFICACAO_FISCAL CF
   WHERE CF.ID_CLASSIFICACAO_FISCAL = CAST(:CLASSIFICACAO AS numeric)
)
SELECT /*PRG# 4489*/ R.REGRA, R.CONSUMIDOR, R.CODIGO_SITUACAO, ST.CODIGO_TIPO_TRIBUTACAO,
       NVL(R.ALIQUOTA_PIS, 0) AS ALIQUOTA_PIS, NVL(R.ALIQUOTA_COFINS, 0) AS ALIQUOTA_COFINS,
       EM.DEDUZ_ICMS_PIS, EM.DEDUZ_ICMS_COFINS, R.ID_NATUREZA_RECEITA_PIS_COFINS, R.ID_OBSERVACAO_PIS_COFINS
  FROM REGRAS R
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = R.CODIGO_SITUACAO
  LEFT JOIN ORVIK_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)
 WHERE (SELECT MAX(METODO_PIS_COFINS) FROM ORVIK.CONFIG_ORVIK) = 'METODO_B'
 ORDER BY R.REGRA
 LIMIT 1
)SQL";

} // namespace

// Both refusal branches of parametros_pis_cofins_metodo_b call this, so that a refused product
// does not keep the codes, rates and description proposed for the one before it.
void TF_Nota_Avulsa_Detalhe_Item::LimpaPisCofins()
{
    for (const char *c : {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                          "DESCRICAO_SITUACAO_PIS", "ID_NATUREZA_RECEITA_PIS_COFINS", "SITUACAO_TRIBUTARIA_COFINS"})
        F(c).Clear();
}

// Proposes situation codes, rates, revenue nature and remark from the one rule row the query
// returns. There are four outcomes: a row with a situation code fills the item; a product without
// classification is refused; a row with a blank code is refused with a message naming the register
// to complete; no row at all leaves the item as it was. DBEdit9Exit calls it after classification
// and CFOP are in the record, because the rules are looked up by both.
void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b()
{
    // A complementary note takes its taxes from the referenced note in
    // copiarImpostosNotaReferenciada, so no rule is looked up for it. The query tests the
    // configured method again and returns no row when it is another one.
    if (metodo_pis_cofins != QLatin1String("METODO_B") || v_nota_complementar != 0)
        return;
    // 1.
    Query &n = Nota();
    // These strings serve the messages further down. The query binds Value() instead, so that a
    // null CFOP or classification reaches the database as null and matches nothing.
    const QString classificacao = F("ID_CLASSIFICACAO_FISCAL").AsString();
    const QString cfop = F("CODIGO_NATUREZA_OPERACAO").AsString();
    const QString cliente = n.FieldByName("CODIGO_CLIENTE").AsString();
    // The lowest rule number wins before its code is looked at. If the customer's row (rule 1) has
    // a blank code and the CFOP's row (rule 3) has one, rule 1 is returned and its gap is
    // reported; rule 3 is not used as a fallback.
    const QVariantMap r = SelectRow(QString::fromUtf8(kParametrosPisCofins),
                                    {{"EMPRESA", Lista().Q_Empresa->FieldByName("CODIGO_EMPRESA").Value()},
                                     {"CFOP", F("CODIGO_NATUREZA_OPERACAO").Value()},
                                     {"CLIENTE", n.FieldByName("CODIGO_CLIENTE").Value()},
                                     {"CLASSIFICACAO", F("ID_CLASSIFICACAO_FISCAL").Value()}});
    // Each of the four rules compares the classification, so a null one gives an empty row. This
    // flag is what separates a missing classification, which is refused for a product, from a
    // classification for which no rule was found.
    const bool comClassificacao = !F("ID_CLASSIFICACAO_FISCAL").IsNull();
    // 2.
    if (!r.isEmpty() && !r.value("CODIGO_SITUACAO").toString().trimmed().isEmpty() && comClassificacao) {
        // One situation code serves both taxes, while the rates are separate. The query turns a
        // null rate into 0, so a rule with a code and no rates proposes 0 for both.
        S("SITUACAO_TRIBUTARIA_PIS", r.value("CODIGO_SITUACAO"));
        S("SITUACAO_TRIBUTARIA_COFINS", r.value("CODIGO_SITUACAO"));
        S("ALIQUOTA_PERCENTUAL_PIS", r.value("ALIQUOTA_PIS"));
        S("ALIQUOTA_PERCENTUAL_COFINS", r.value("ALIQUOTA_COFINS"));
        S("ID_NATUREZA_RECEITA_PIS_COFINS", r.value("ID_NATUREZA_RECEITA_PIS_COFINS"));
        S("ID_OBSERVACAO_PIS_COFINS", r.value("ID_OBSERVACAO_PIS_COFINS"));
        // The exit handlers run last, once codes, rates, revenue nature and remark are all in the
        // record. Called earlier, they would see the previous values of the fields not yet
        // written.
        SituacaoPisCompExit();
        SituacaoCofinsCompExit();
        return;
    }
    // 3: a product needs its classification.
    if (!comClassificacao && Produto()) {
        // DBEdit9Exit skips its product lookups while the typed code equals old_produto. With "0"
        // here, a code such as 1500 counts as changed at the next exit, so the lookups run again
        // after the register has been completed. The reset and the clearing come before Recusa so
        // that they hold whatever that call does.
        old_produto = QStringLiteral("0");
        LimpaPisCofins();
        Recusa(tr("Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do "
                  "produto! Verifique também se o almoxarifado padrão está preenchido!"),
               MsgDlgType::mtInformation, nullptr);
    }
    // 4: the rule found has no situation code.
    if (r.isEmpty())
        return;
    // From here on a rule was found and its situation code is blank: a null classification matches
    // no rule, and the empty row has already returned.
    QString mensagem;
    MsgDlgType tipo = MsgDlgType::mtInformation;
    // The rule number decides which register tab the user is sent to: 1 is the customer's
    // exception, 2 the CFOP variation for final consumers and natural persons, 3 the CFOP
    // variation for the others.
    switch (r.value("REGRA").toInt()) {
    case 1:
        mensagem = tr("O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação "
                      "fiscal: ") +
                   classificacao + tr("na Aba \"Clientes\" para o cliente: ") + cliente;
        break;
    case 2:
        mensagem = tr("O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação "
                      "fiscal: ") +
                   classificacao + tr("na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: ") + cfop;
        break;
    case 3:
        tipo = MsgDlgType::mtWarning;
        mensagem = tr("O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação "
                      "fiscal: ") +
                   classificacao + tr(" para variação por cfop: ") + cfop;
        break;
    // Rule 4 reads the classification itself, where one row holds two sets of columns. CONSUMIDOR
    // repeats the choice the query made between them, so the message asks for the code that was
    // really read. A customer who is not found counts as 0, the ordinary set.
    default:
        tipo = MsgDlgType::mtWarning;
        mensagem = r.value("CONSUMIDOR").toInt() != 0
                       ? tr("O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser "
                            "preenchido no cadastro de classificação fiscal: ") +
                             classificacao
                       : tr("O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de "
                            "classificação fiscal: ") +
                             classificacao;
        break;
    }
    // Fields and remembered values are reset before the message. old_cfop goes back to "0" as
    // well, because rules 2 and 3 depend on the CFOP and another CFOP can lead to a different
    // rule.
    LimpaPisCofins();
    old_produto = QStringLiteral("0");
    old_cfop = QStringLiteral("0");
    Recusa(mensagem, tipo, nullptr);
}

// Loads two separate sets of deduction flags, the company's and the ICMS group item's, without
// choosing between them. DBEdit9Exit fills the same v_grupo_icms fields for a new item from its
// own group query, so a flag added here has to be added there too.
void TF_Nota_Avulsa_Detalhe_Item::carregarDeducoesPisCofins()
{
    // 1, 2: the company's rule.
    Query &n = Nota();
    // The group flags are zeroed first because the method returns early when no group item
    // matches; otherwise those of the item loaded before would remain. The company flags need no
    // reset, since they are assigned on every call.
    v_grupo_icms_possui_excecao_base_pis_cofins = v_grupo_icms_deduz_icms_base_pis = v_grupo_icms_deduz_icms_base_cofins = 0;
    v_grupo_icms_deduz_fecp_base_pis = v_grupo_icms_deduz_fecp_base_cofins = 0;
    const QVariantMap e = SelectRow("SELECT NVL(DEDUZ_ICMS_PIS, 0) AS DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) AS DEDUZ_ICMS_COFINS,\n"
                                    "       NVL(DEDUZ_FECP_BASE_PIS, 0) AS DEDUZ_FECP_BASE_PIS,\n"
                                    "       NVL(DEDUZ_FECP_BASE_COFINS, 0) AS DEDUZ_FECP_BASE_COFINS\n"
                                    "  FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                                    {{"EMPRESA", n.FieldByName("CODIGO_EMPRESA").Value()}});
    // A company that is not found gives an empty map, and toInt() on a missing value is 0, which
    // means no deduction.
    v_empresa_deduz_icms_pis = e.value("DEDUZ_ICMS_PIS").toInt();
    v_empresa_deduz_icms_cofins = e.value("DEDUZ_ICMS_COFINS").toInt();
    v_empresa_deduz_fecp_base_pis = e.value("DEDUZ_FECP_BASE_PIS").toInt();
    v_empresa_deduz_fecp_base_cofins = e.value("DEDUZ_FECP_BASE_COFINS").toInt();
    // 3, 4: the group item's own rule.
    const QString regiao = RetornaRegiaoCliente(n.FieldByName("CODIGO_CLIENTE").AsFloat());
    // The joins go from the product to its material and back to every product of that material, so
    // the group item can come from a sibling product. When several match, the ORDER BY puts the
    // lowest item sequence first.
    const QVariantMap g = SelectRow(
        "SELECT NVL(I.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) AS POSSUI_EXCECAO_BASE_PIS_COFINS,\n"
        "       NVL(I.DEDUZ_ICMS_BASE_PIS, 0) AS DEDUZ_ICMS_BASE_PIS, NVL(I.DEDUZ_ICMS_BASE_COFINS, 0) AS DEDUZ_ICMS_BASE_COFINS,\n"
        "       NVL(I.DEDUZ_FECP_BASE_PIS, 0) AS DEDUZ_FECP_BASE_PIS, NVL(I.DEDUZ_FECP_BASE_COFINS, 0) AS DEDUZ_FECP_BASE_COFINS\n"
        "  FROM ORVIK_VEN.PRODUTO PR\n"
        "  JOIN ORVIK_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
        "  JOIN ORVIK_VEN.PRODUTO P ON P.CODIGO_MATERIAL = MA.CODIGO_MATERIAL\n"
        "  JOIN ORVIK_VEN.ITEM_GRUPO_ICMS I ON I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        " WHERE PR.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS numeric) AND I.DESTINO = :DESTINO\n"
        "   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = CAST(:CATEGORIA AS numeric)\n"
        " ORDER BY I.SEQUENCIAL_ITEM_GRUPO_ICMS",
        {{"CODIGO_PRODUTO", F("CODIGO_PRODUTO").AsString().trimmed()},
         {"DESTINO", regiao},
         {"CATEGORIA", n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    // Without an item for this region and category the group flags stay at the zeros set above,
    // and the company's flags are already loaded.
    if (g.isEmpty())
        return;
    v_grupo_icms_possui_excecao_base_pis_cofins = g.value("POSSUI_EXCECAO_BASE_PIS_COFINS").toInt();
    v_grupo_icms_deduz_icms_base_pis = g.value("DEDUZ_ICMS_BASE_PIS").toInt();
    v_grupo_icms_deduz_icms_base_cofins = g.value("DEDUZ_ICMS_BASE_COFINS").toInt();
    v_grupo_icms_deduz_fecp_base_pis = g.value("DEDUZ_FECP_BASE_PIS").toInt();
    v_grupo_icms_deduz_fecp_base_cofins = g.value("DEDUZ_FECP_BASE_COFINS").toInt();
}

// Replaces the taxes of a new item with those of the matching item on the referenced note.
// DBEdit9Exit calls it after the ICMS group and the method-B proposal, so the copied values are
// the ones that stay.
void TF_Nota_Avulsa_Detalhe_Item::copiarImpostosNotaReferenciada(const QString &produto)
{
    // 1.
    Query &q = *Q_ImpostosNotaComplemento;
    // The query is opened on first use and then kept, so each further item searches the same rows.
    // The referenced note's key is read only at that opening; the query must be closed before
    // another reference can take effect.
    if (!q.Active()) {
        q.ParamByName("ID_NOTA_FISCAL").SetValue(Nota().FieldByName("ID_NOTA_FISCAL_REFERENCIA").Value());
        q.Open();
    }
    // With no referenced items the group's taxes already in the record stay as they are.
    if (q.IsEmpty())
        return;
    // 2: the matching product, else the first item.
    if (!q.Locate(QStringLiteral("CODIGO_PRODUTO"), produto.trimmed()))
        q.First();
    // 3: only into a new item.
    if (Item().State() != DataSetState::Insert)
        return;
    // R reads the row on which Locate or First left the query, so nothing may move the cursor
    // until the copying ends. If product 120 is not on the referenced note, all values come from
    // that note's first item.
    const auto R = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).Value(); };
    // The CFOP and its exit handler come before the taxes, so any tax field that handler may touch
    // is overwritten by the copies below. Moved after them, the handler would have the last word.
    S("CODIGO_NATUREZA_OPERACAO", R("CFOP"));
    DBEdit15Exit();
    S("CODIGO_SITUACAO_TRIBUTARIA", R("CST_ICMS"));
    S("ICMS", R("ALIQUOTA_ICMS"));
    S("REDUCAO_BASE_ICMS", R("ALIQUOTA_REDUCAO"));
    // Columns in these lists have the same name in the query and in the item. The others are
    // mapped one by one because the names differ, as with ALIQUOTA_REDUCAO going into
    // REDUCAO_BASE_ICMS.
    for (const char *c : {"MODALIDADE_ICMS", "ICMS_DIFERIDO", "MODALIDADE_ICMS_ST", "ALIQUOTA_ICMS_ST"})
        S(c, R(c));
    S("REDUCAO_BASE_ICMS_ST", R("ALIQUOTA_REDUCAO_ST"));
    S("SITUACAO_TRIBUTARIA_IPI", R("CST_IPI"));
    S("IPI", R("ALIQUOTA_IPI"));
    S("SITUACAO_TRIBUTARIA_PIS", R("CST_PIS"));
    S("SITUACAO_TRIBUTARIA_COFINS", R("CST_COFINS"));
    S("ALIQUOTA_PERCENTUAL_PIS", R("ALIQUOTA_PIS"));
    S("ALIQUOTA_PERCENTUAL_COFINS", R("ALIQUOTA_COFINS"));
    for (const char *c : {"IVA_INCISO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_ICMS_INTER_PART",
                          "ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQUOTA_ICMS_INTER", "PERCENTUAL_COMBATE_POBREZA"})
        S(c, R(c));
    // The visible tax tab's exits, so descriptions, locks and values follow the codes.
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsImpostos))) {
        // The CFOP handler runs a second time here, now with the copied taxes in the record.
        DBEdit15Exit();
        DBEdit25Exit();
        SituacaoIpiExit();
        SituacaoPisExit(false);
    } else if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetComplemento))) {
        // This tab has its own pair of PIS and COFINS handlers. If neither tab is visible, the
        // copied values stay in the record and none of these handlers runs.
        DBEdit25Exit();
        SituacaoIpiExit();
        SituacaoPisCompExit();
        SituacaoCofinsCompExit();
        RubroExit();
    }
}
