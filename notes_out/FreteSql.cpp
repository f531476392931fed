/*
 * Builds the SQL text for reading, writing, numbering and classifying freight bills, and runs
 * single statements. SqlFretes and ConfiguraUpdateFretes belong together: the names the select
 * returns are the parameter names the insert and the update bind, so a renamed alias must change
 * in both. A new bill column has to enter kColunasFrete to be read and one of the write lists to
 * be stored. The remaining functions return fixed statements whose parameters the caller binds,
 * for instance through Executa when no rows are expected.
 */
#include "notes_out/FreteSql.h"

#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"

#include <QStringList>

namespace notes_out {

namespace {

// Columns of the bill that the list reads as they are; UF_PLACA is read as
// UF_PLACA_V because the plate city's state takes its name.
const char *const kColunasFrete[] = {
    "ID_FRETE_CTRC", "CODIGO_EMPRESA", "NUMERO_CTRC", "SERIE", "DATA_EMISSAO", "CODIGO_FRETE",
    "EMPRESA_ORIGEM_FRETE", "SITUACAO", "LIBERADO", "SITUACAO_CTE", "TIPO_CONHECIMENTO", "TIPO_SERVICO",
    "QUEMPAGA", "ID_ENTIDADE_REMETENTE", "PROPRIEDADE_RURAL_REMETENTE", "ID_PROPRIEDADE_REMETENTE",
    "ID_ENTIDADE_DESTINATARIO", "PROPRIEDADE_RURAL_DESTINATARIO", "ID_PROPRIEDADE_DESTINATARIO",
    "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO", "ID_ENTIDADE_CONSIGNATARIO",
    "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO", "UF_CONSIGNATARIO", "ID_CIDADE_COLETA", "ID_CIDADE_ENTREGA",
    "DATA_PREVISAO_ENTREGA", "DATA_RETORNO", "TIPO_VIAGEM", "MARCA_VEICULO", "PLACA", "PLACA_CARRETA",
    "ID_CIDADE_PLACA", "CODIGO_VEICULO", "CODIGO_MOTORISTA", "TRANSPORTADORA", "ID_VIAGEM_TRANSPORTADORA",
    "NUMERO_RNTRC", "ID_NATUREZA_CARGA", "QTDE_VOLUMES", "ESPECIE", "PESO_FATURA", "M3_LITROS", "UNIDADE_MEDIDA",
    "TOTAL_FATURA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA_TRANSPORTADA", "SERIE_NF_TRANSPORTADA",
    "EMISSAO_NF_TRANSPORTADA", "TOTAL_NF_TRANSPORTADA", "MODELO_NF_TRANSPORTADA", "NOTA_PROPRIA", "PESO_FRETE",
    "ID_PRECO_FRETE", "TIPO_PRECO", "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO",
    "VALOR_OUTROS", "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "ALIQUOTA_REDUCAO", "VALOR_ICMS",
    "SITUACAO_TRIBUTACAO_ICMS", "CODIGO_NATUREZA_OPERACAO", "SEGURADORA", "NUMERO_APOLICE", "AVERBACAO",
    "RESPONSAVEL_SEGURO", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_SAIDA_FRETE", "DATA_INCLUSAO",
    "USUARIO_INCLUSAO", "ALTERADO", "USUARIO_ALTERACAO", "DATA_CANCELAMENTO", "USUARIO_CANCELAMENTO", "OBSERVACAO",
    "TIPO_FRETE",
};

// What the user edits on a bill; both statements write them.
const char *const kEditaveis[] = {
    "CODIGO_EMPRESA", "NUMERO_CTRC", "SERIE", "EMPRESA_ORIGEM_FRETE", "SITUACAO_CTE", "TIPO_CONHECIMENTO",
    "TIPO_SERVICO", "QUEMPAGA", "ID_ENTIDADE_REMETENTE", "ID_PROPRIEDADE_REMETENTE", "ID_ENTIDADE_DESTINATARIO",
    "ID_PROPRIEDADE_DESTINATARIO", "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO",
    "ID_ENTIDADE_CONSIGNATARIO", "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO", "UF_CONSIGNATARIO",
    "ID_CIDADE_COLETA", "ID_CIDADE_ENTREGA", "DATA_PREVISAO_ENTREGA", "DATA_RETORNO", "TIPO_VIAGEM",
    "MARCA_VEICULO", "PLACA", "PLACA_CARRETA", "ID_CIDADE_PLACA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
    "TRANSPORTADORA", "ID_VIAGEM_TRANSPORTADORA", "NUMERO_RNTRC", "ID_NATUREZA_CARGA", "QTDE_VOLUMES", "ESPECIE",
    "PESO_FATURA", "M3_LITROS", "UNIDADE_MEDIDA", "TOTAL_FATURA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA_TRANSPORTADA",
    "SERIE_NF_TRANSPORTADA", "EMISSAO_NF_TRANSPORTADA", "TOTAL_NF_TRANSPORTADA", "MODELO_NF_TRANSPORTADA",
    "NOTA_PROPRIA", "PESO_FRETE", "ID_PRECO_FRETE", "TIPO_PRECO", "SITUACAO_TRIBUTACAO_ICMS", "SEGURADORA",
    "NUMERO_APOLICE", "AVERBACAO", "RESPONSAVEL_SEGURO", "OBSERVACAO", "TIPO_FRETE",
};

// Amounts and tax fields: the insert stores an empty one as 0, the modification as it is.
const char *const kValores[] = {
    "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "VALOR_TOTAL",
    "BASE_CALCULO", "ALIQUOTA", "ALIQUOTA_REDUCAO", "VALOR_ICMS",
};

// Flags telling that a party is represented by a rural property; ImprimeFrete compares them with
// 1. They are written as kValores is: an empty one becomes 0 on insert and stays empty on
// modification.
const char *const kFlagsRurais[] = {"PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO"};

// Wraps a parameter so that null is stored as 0.
QString Zero(const QString &coluna)
{
    // The cast gives the parameter a numeric type even when it is null. ALIQUOTA becomes
    // "COALESCE(CAST(:ALIQUOTA AS numeric), 0)".
    return QStringLiteral("COALESCE(CAST(:%1 AS numeric), 0)").arg(coluna);
}

} // namespace

// Wraps the bill select in an outer one so that an appended WHERE can name its aliases, such as
// NOME_REMETENTE or CIDADE_COLETA, which a WHERE inside the inner select could not. This needs
// unique column names inside, which is why the stored plate state and the plate city's state have
// different ones.
QString SqlFretes()
{
    QStringList colunas;
    // The prefix is required: NOTA_SAIDA, for one, also has CODIGO_EMPRESA and
    // SEQUENCIAL_NOTA_SAIDA, and bare names would be ambiguous.
    for (const char *c : kColunasFrete)
        colunas << QStringLiteral("F.") + QLatin1String(c);
    // The left joins keep a bill whose party, city, vehicle note or driver is absent; the joined
    // columns are then null. NOTA_SAIDA takes the transported note's number first, then the linked
    // note's, then 0. BETWEEN includes both ends, and since bills are written with DATA_EMISSAO
    // cut to the day, a DATA_FINAL at midnight still takes in that day's bills. PAGO_PAGAR is null
    // for a QUEMPAGA other than 0, 1 or 3. The text ends in line breaks, so an appended clause
    // starts on its own line.
    return QStringLiteral(
               "SELECT * FROM (\n"
               "SELECT /*PRG# 5128*/ %1,\n"
               "       F.UF_PLACA AS UF_PLACA_V,\n"
               "       ER.NOME AS NOME_REMETENTE, TRIM(CONCAT_WS(' ', ER.ENDERECO, ER.NUMERO)) AS END_REMETENTE,\n"
               "       ER.CIDADE AS CID_REMETENTE, ER.UF AS UF_REMETENTE, ER.CPF_CNPJ AS CPF_CNPJ_REMETENTE,\n"
               "       ER.RG_INSCRICAO AS RG_INSC_REMETENTE,\n"
               "       ED.NOME AS NOME_DESTINATARIO, TRIM(CONCAT_WS(' ', ED.ENDERECO, ED.NUMERO)) AS END_DESTIN,\n"
               "       ED.CIDADE AS CID_DESTIN, ED.UF AS UF_DESTIN, ED.CPF_CNPJ AS CPF_CNPJ_DESTINATARIO,\n"
               "       ED.RG_INSCRICAO AS RG_INSC_DESTINATARIO,\n"
               "       EC.NOME AS NOME_CONSIGNATARIO, EC.CPF_CNPJ AS CPF_CNPJ_CONSIGNATARIO,\n"
               "       EC.RG_INSCRICAO AS RG_INSC_CONSIGNATARIO,\n"
               "       NC.DESCRICAO AS DESCRICAO_NATUREZA,\n"
               "       CC.DESCRICAO AS CIDADE_COLETA, CC.UF AS UF_COLETA,\n"
               "       CE.DESCRICAO AS CIDADE_ENTREGA, CE.UF AS UF_ENTREGA,\n"
               "       CP.DESCRICAO AS CIDADE_PLACA, CP.UF AS UF_PLACA,\n"
               "       NS.CODIGO_EMPRESA AS EMPRESA_NOTA,\n"
               "       COALESCE(F.NOTA_SAIDA_TRANSPORTADA, NS.NOTA_SAIDA, 0) AS NOTA_SAIDA,\n"
               "       NS.SEQUENCIAL_ROMANEIO,\n"
               "       T.RAZAO_SOCIAL AS RAZAO_SOCIAL_TRANSPORTADORA,\n"
               "       TRIM(CONCAT_WS(' ', T.ENDERECO, T.NUMERO)) AS END_TRANSPORTADORA,\n"
               "       T.CIDADE AS CID_TRANSPORTADORA, T.CNPJ AS CNPJ_TRANSPORTADORA, ET.FONE AS FONE_TRANSPORTADORA,\n"
               "       M.NOME AS NOME_MOTORISTA, M.CNH AS CNH_MOTORISTA, EM.CPF_CNPJ AS CPF_MOTORISTA,\n"
               "       EM.RG_INSCRICAO AS RG_MOTORISTA, EM.FONE AS FONE_MOTORISTA,\n"
               "       SUBSTR(ORVIK_FRO.DESCRICAO_EQUIPAMENTO(F.CODIGO_VEICULO), 1, 30) AS DESCRICAO_VEICULO,\n"
               "       CASE F.QUEMPAGA WHEN 0 THEN 'Pago' WHEN 1 THEN 'A Pagar' WHEN 3 THEN 'Pago por' END AS PAGO_PAGAR,\n"
               "       CASE F.UNIDADE_MEDIDA WHEN 0 THEN 'M3' WHEN 1 THEN 'KG' WHEN 2 THEN 'TON' WHEN 3 THEN 'UNIDADE'\n"
               "            WHEN 4 THEN 'LITROS' END AS DESCRICAO_UNIDADE\n"
               "  FROM ORVIK_PEC.FRETE_CTRC F\n"
               "  LEFT JOIN ORVIK_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE\n"
               "  LEFT JOIN ORVIK_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO\n"
               "  LEFT JOIN ORVIK_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = F.ID_ENTIDADE_CONSIGNATARIO\n"
               "  LEFT JOIN ORVIK_PEC.NATUREZA_CARGA NC ON NC.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA\n"
               "  LEFT JOIN ORVIK_FIN.CIDADE CC ON CC.ID_CIDADE = F.ID_CIDADE_COLETA\n"
               "  LEFT JOIN ORVIK_FIN.CIDADE CE ON CE.ID_CIDADE = F.ID_CIDADE_ENTREGA\n"
               "  LEFT JOIN ORVIK_FIN.CIDADE CP ON CP.ID_CIDADE = F.ID_CIDADE_PLACA\n"
               "  LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA\n"
               "  LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = F.TRANSPORTADORA\n"
               "  LEFT JOIN ORVIK_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE\n"
               "  LEFT JOIN ORVIK_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = F.CODIGO_MOTORISTA\n"
               "  LEFT JOIN ORVIK_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = M.ID_ENTIDADE\n"
               " WHERE F.CODIGO_EMPRESA = :EMPRESA\n"
               "   AND F.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)\n"
               "   AND F.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
               " ORDER BY F.NUMERO_CTRC, F.DATA_EMISSAO\n"
               ") FRETES\n"
               "\n"
               "\n")
        .arg(colunas.join(QStringLiteral(", ")));
}

// Fills the three statements from the column lists. Insert columns and insert values are matched
// by position, so each step must append to both lists together; a column present in two of the
// source lists would appear twice and make the statements invalid.
void ConfiguraUpdateFretes(orvik::UpdateSql &upd)
{
    // The key is bound as given and not generated in the statement. It is absent from the SET
    // list, so a modification never changes it.
    QStringList insCols{QStringLiteral("ID_FRETE_CTRC")}, insVals{QStringLiteral(":ID_FRETE_CTRC")};
    QStringList sets;
    // Gives the SQL expression that writes a column, shared by the insert and the update; most
    // columns are simply their own parameter.
    auto valor = [](const QString &c) -> QString {
        // Drops the time of day, which the period filter of SqlFretes counts on.
        if (c == QLatin1String("DATA_EMISSAO"))
            return QStringLiteral("TRUNC(CAST(:DATA_EMISSAO AS timestamp))");
        // An empty code is stored as 0 by both statements, unlike the amounts, where only the
        // insert does so.
        if (c == QLatin1String("CODIGO_FRETE"))
            return Zero(c);
        // In the list :UF_PLACA is the state of the plate's city; binding it here would overwrite
        // the state stored on the bill.
        if (c == QLatin1String("UF_PLACA"))
            return QStringLiteral(":UF_PLACA_V");
        return QStringLiteral(":") + c;
    };
    QStringList comuns;
    for (const char *c : kEditaveis)
        comuns << QLatin1String(c);
    // The CFOP is kept as the operation table writes it (d.ddd), not truncated.
    comuns << QStringLiteral("DATA_EMISSAO") << QStringLiteral("CODIGO_NATUREZA_OPERACAO")
           << QStringLiteral("CODIGO_FRETE") << QStringLiteral("UF_PLACA");
    // QUEMPAGA, for example, adds ":QUEMPAGA" to the insert and "QUEMPAGA = :QUEMPAGA" to the
    // update, while UF_PLACA adds ":UF_PLACA_V" and "UF_PLACA = :UF_PLACA_V".
    for (const QString &c : comuns) {
        insCols << c;
        insVals << valor(c);
        sets << c + QStringLiteral(" = ") + valor(c);
    }
    // Kept apart from the loop above because the two statements need different expressions for the
    // same column.
    for (const char *c : kValores) {
        insCols << QLatin1String(c);
        insVals << Zero(QLatin1String(c));
        sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    for (const char *c : kFlagsRurais) {
        insCols << QLatin1String(c);
        insVals << Zero(QLatin1String(c));
        sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    // LIBERADO is set on insert only, 0 when empty, so saving an edit leaves the stored release as
    // it is. SITUACAO and the inclusion and cancellation columns are read by the list but written
    // by neither statement.
    insCols << QStringLiteral("LIBERADO");
    insVals << Zero(QStringLiteral("LIBERADO"));
    // The change marks belong to the update alone; a new bill gets no value for them here.
    sets << QStringLiteral("ALTERADO = :ALTERADO") << QStringLiteral("USUARIO_ALTERACAO = :USUARIO_ALTERACAO");

    // Both lists go in through one arg call, so they are placed in a single pass.
    upd.InsertSQL.SetText(QStringLiteral("INSERT /*PRG# 14960*/ INTO ORVIK_PEC.FRETE_CTRC (%1)\nVALUES (%2)")
                              .arg(insCols.join(QStringLiteral(", ")), insVals.join(QStringLiteral(", "))));
    // The row is found by the OLD_ parameter, separate from the :ID_FRETE_CTRC that the insert
    // binds.
    upd.ModifySQL.SetText(QStringLiteral("UPDATE /*PRG# 14960*/ ORVIK_PEC.FRETE_CTRC SET %1\n"
                                         " WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC")
                              .arg(sets.join(QStringLiteral(",\n  "))));
    upd.DeleteSQL.SetText(
        QStringLiteral("DELETE /*PRG# 14960*/ FROM ORVIK_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC"));
}

// With no bill in the group MAX is null and the number is 1; if two companies share the sequence
// and their highest numbers are 300 and 310, the next is 311 for either.
QString SqlNumeroGrupo()
{
    // :CONTROLA_CTRC_EMPRESA must not be null: both comparisons would be unknown, no bill would
    // count and the number would be 1. In the shared branch a company whose own setting is null
    // counts as 0.
    return QStringLiteral(
        "SELECT NVL(MAX(F.NUMERO_CTRC), 0) + 1 AS NUMERO\n"
        "  FROM ORVIK_PEC.FRETE_CTRC F\n"
        " WHERE (:CONTROLA_CTRC_EMPRESA = 1 AND F.CODIGO_EMPRESA = :EMPRESA)\n"
        "    OR (:CONTROLA_CTRC_EMPRESA <> 1 AND F.CODIGO_EMPRESA IN\n"
        "        (SELECT P.CODIGO_EMPRESA FROM ORVIK_VEN.PARAMETROS P WHERE NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 0))");
}

// Here F is the supplier, not the bill. ID_ENTIDADE belongs to FORNECEDOR_FRETE, the supplier
// joined, while FORNECEDOR_TITULO_FRETE is returned only as a code and may be another supplier.
QString SqlParametros()
{
    return QStringLiteral(
        "SELECT P.CODIGO_EMPRESA, P.FORNECEDOR_TITULO_FRETE, F.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC,\n"
        "       NVL(P.ICMS_PAGO_TOMADOR, 0) AS ICMS_PAGO_TOMADOR, P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE,\n"
        "       P.CONTROLA_CTRC_EMPRESA, NVL(P.UTILIZA_CTE, 0) AS UTILIZA_CTE,\n"
        "       P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE, P.CATEGORIA_FRETE_SAIDA\n"
        "  FROM ORVIK_VEN.PARAMETROS P\n"
        "  JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA");
}

namespace {
// The payer's document (sender when QUEMPAGA is 0), digits only.
const char *const kPagador =
    "  JOIN ORVIK_VEN.ENTIDADE PG ON PG.ID_ENTIDADE = CASE WHEN NVL(F.QUEMPAGA, 0) = 0 THEN F.ID_ENTIDADE_REMETENTE\n"
    "                                                      ELSE F.ID_ENTIDADE_DESTINATARIO END\n";
// Template that strips dots, slashes and hyphens from a document column, so that
// '12.345.678/0001-90' equals '12345678000190'. The x maps to itself and keeps the third argument
// from being empty; other characters, spaces included, remain.
const char *const kDigitos = "TRANSLATE(%1, 'x./-', 'x')";
} // namespace

// Answers yes or no by returning the bill or no row. The payer and the title supplier are tested
// separately, so they may match two different companies. The joins are inner: a bill without a
// payer entity, or a company without parameters or title supplier, gives no row.
QString SqlVerificaColigada()
{
    const QString doc = QString::fromLatin1(kDigitos);
    // The arg call binds tighter than +, so it fills only the last literal; kPagador is added
    // untouched. %1 occurs twice and receives the company's document both times.
    return QStringLiteral("SELECT /*PRG# 14960*/ F.ID_FRETE_CTRC\n"
                          "  FROM ORVIK_PEC.FRETE_CTRC F\n") +
           QLatin1String(kPagador) +
           QStringLiteral("  JOIN ORVIK_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
                          "  JOIN ORVIK_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE\n"
                          "  JOIN ORVIK_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = FO.ID_ENTIDADE\n"
                          " WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC\n"
                          "   AND EXISTS (SELECT 1 FROM ORVIK_FIS.EMPRESA E WHERE %1 = %2)\n"
                          "   AND EXISTS (SELECT 1 FROM ORVIK_FIS.EMPRESA E WHERE %1 = %3)")
               .arg(doc.arg(QStringLiteral("E.CGC")), doc.arg(QStringLiteral("PG.CPF_CNPJ")),
                    doc.arg(QStringLiteral("EF.CPF_CNPJ")));
}

// Never returns a bill that SqlVerificaColigada returns, since that one needs the payer among the
// companies and this one needs it absent. Both can be empty, as when the payer is a group company
// but the title supplier is not. A payer without a document matches no company and so counts as
// outside.
QString SqlTerceiros()
{
    const QString doc = QString::fromLatin1(kDigitos);
    return QStringLiteral("SELECT /*PRG# 14960*/ F.ID_FRETE_CTRC\n"
                          "  FROM ORVIK_PEC.FRETE_CTRC F\n") +
           QLatin1String(kPagador) +
           QStringLiteral("  JOIN ORVIK_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"
                          " WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC\n"
                          "   AND NVL(P.GERAR_RECEBER_FRETE_TERCEIRO, 0) = 1\n"
                          "   AND NOT EXISTS (SELECT 1 FROM ORVIK_FIS.EMPRESA E WHERE %1 = %2)")
               .arg(doc.arg(QStringLiteral("E.CGC")), doc.arg(QStringLiteral("PG.CPF_CNPJ")));
}

// Meant for statements without a result set, as the query object ends with the call. It neither
// commits nor rolls back.
void Executa(orvik::Database &db, const QString &sql, const QVariantMap &params)
{
    orvik::Query q;
    q.SetDatabase(&db);
    q.SQL.SetText(sql);
    // Binding is by name, so the map's key order doesn't matter, but the SQL text must be set
    // before its parameters are looked up.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.ExecSQL();
}

} // namespace notes_out
