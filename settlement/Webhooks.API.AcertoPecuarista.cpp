/*
 * Gathers one settlement from the database into an ordered JSON object and posts it through the
 * webhook connection. Four queries feed it: the settlement row, its payment lines, its fiscal
 * documents and, once per document, that document's items. The constructor only prepares them; the
 * post method closes, binds and opens them in turn, so one object can serve several settlements
 * one after the other. Finding no settlement, payment line or document stops the work before
 * anything is sent, and that message comes back in the same text as the service's answer.
 */
#include "settlement/Webhooks.API.AcertoPecuarista.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/net/JsonOrdenado.h"
#include "framework/net/Webhooks.API.Conn.h"

using namespace orvik;

namespace {

// These two names look up both the on/off switch and the service name; the second also goes out as
// "documento".
const char *const kApi = "KestrovaWebhooks";
const char *const kRecurso = "AcertoPecuarista";

// The total is net plus advance, with null counted as 0: a net value of 900 and an advance of 100
// give 1000, and a null advance gives 900. ADIANTAMENTO and SALDO themselves keep a null. The left
// join keeps the settlement when the order's owner has no entity row; its CNPJ is then null.
const char *const kDadosAcerto = R"SQL(SELECT /*PRG# 3321*/ O.CODIGO_EMPRESA, A.ID_ACERTO, A.DATA, EN.CPF_CNPJ AS CNPJ,
       A.ID_ORDEM_COMPRA_GADO AS ID_ORDEM_COMPRA,
       COALESCE(A.VALOR_LIQUIDO, 0) + COALESCE(A.ADIANTAMENTO_COMPRA, 0) AS VALOR_TOTAL,
       A.ADIANTAMENTO_COMPRA AS ADIANTAMENTO, A.VALOR_LIQUIDO AS SALDO
  FROM ORVIK_PEC.ACERTO A
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE A.ID_ACERTO = :ID_ACERTO)SQL";

// No filter on the line's situation: whatever lines the settlement has are sent, ordered by key so
// that repeated posts list them alike.
const char *const kFormaPagamento = R"SQL(SELECT /*PRG# 3321*/ CODIGO_FORMA_PAGAMENTO,
       SEQUENCIAL_ESPECIE_TITULO AS CODIGO_ESPECIE_TITULO, DATA AS DATA_VENCIMENTO, VALOR
  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO = :ID_ACERTO
 ORDER BY ID_ACERTO_FORMA_PAGAMENTO)SQL";

// The settlement's documents in the order of their sources: the outgoing
// return note, the cancelled outgoing notes, the incoming return note, the own
// note (only without linked notes), the linked notes, the cancelled incoming
// notes and the linked notes' complements. An incoming note of operation
// 1.901 or 2.901 (a tax line or species item) is a "B".
const char *const kDocumentos = R"SQL(WITH AC AS (SELECT * FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = :ID_ACERTO),
BONIFICACAO AS (
  SELECT NE.SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_MAT.NOTA_ENTRADA NE
   WHERE EXISTS (SELECT 1 FROM ORVIK_MAT.TRIBUTACAO_ENTRADA T
                  WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                    AND T.CODIGO_NATUREZA_OPERACAO IN (1.901, 2.901))
      OR EXISTS (SELECT 1 FROM ORVIK_PEC.ITEM_ESPECIE_NOTA I
                  WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                    AND I.CODIGO_NATUREZA_OPERACAO IN (1.901, 2.901))),
DOCS AS (
  SELECT 1 AS FONTE, 0 AS ORDEM, NF.ID_NOTA_FISCAL, 'D' AS TIPO
    FROM AC JOIN ORVIK_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = AC.SEQ_NOTA_SAIDA_DEVOLUCAO
    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
  UNION ALL
  SELECT 2, C.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL, 'D'
    FROM ORVIK_PEC.ACERTO_NOTA_CANCELADA C
    JOIN ORVIK_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA
    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL
   WHERE C.ID_ACERTO = :ID_ACERTO
  UNION ALL
  SELECT 3, 0, NF.ID_NOTA_FISCAL, 'D'
    FROM AC JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AC.SEQ_NOTA_ENTRADA_DEVOLUCAO
    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  UNION ALL
  SELECT 4, 0, NF.ID_NOTA_FISCAL,
         CASE WHEN AC.SEQUENCIAL_NOTA_ENTRADA IN (SELECT * FROM BONIFICACAO) THEN 'B' ELSE 'N' END
    FROM AC JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AC.SEQUENCIAL_NOTA_ENTRADA
    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   WHERE NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL F WHERE F.ID_ACERTO = AC.ID_ACERTO)
  UNION ALL
  SELECT 5, F.ID_ACERTO_NOTA_FISCAL, NF.ID_NOTA_FISCAL,
         CASE WHEN F.SEQUENCIAL_NOTA_ENTRADA IN (SELECT * FROM BONIFICACAO) THEN 'B'
              WHEN COALESCE(AC.ACERTO_PESSOA_JURIDICA, 0) = 1 THEN 'C' ELSE 'N' END
    FROM AC JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL F ON F.ID_ACERTO = AC.ID_ACERTO
    JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  UNION ALL
  SELECT 6, C.SEQUENCIAL_NOTA_ENTRADA, NF.ID_NOTA_FISCAL,
         CASE WHEN C.SEQUENCIAL_NOTA_ENTRADA IN (SELECT * FROM BONIFICACAO) THEN 'B' ELSE 'N' END
    FROM ORVIK_PEC.ACERTO_NOTA_CANCELADA C
    JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   WHERE C.ID_ACERTO = :ID_ACERTO
  UNION ALL
  SELECT 7, CO.SEQUENCIAL_NOTA_ENTRADA, NF.ID_NOTA_FISCAL, 'C'
    FROM ORVIK_PEC.ACERTO_NOTA_FISCAL F
    JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
    JOIN ORVIK_MAT.NOTA_ENTRADA CO
      ON CO.CODIGO_EMPRESA = NE.CODIGO_EMPRESA AND CO.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA
     AND CO.SERIE_COMPLEMENTO = NE.SERIE
    JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CO.ID_NOTA_FISCAL
   WHERE F.ID_ACERTO = :ID_ACERTO)
SELECT /*PRG# 3321*/ D.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, D.TIPO,
       CASE WHEN NF.NUMERO_DOCUMENTO ~ '^[0-9]+$' THEN CAST(NF.NUMERO_DOCUMENTO AS numeric) ELSE 0 END AS DOCUMENTO,
       CAST(SUBSTR(NF.ESPECIE, 1, 4) AS varchar) AS ESPECIE, CAST(SUBSTR(NF.SERIE, 1, 3) AS varchar) AS SERIE,
       CAST(SUBSTR(NF.CNPJ_CPF_DEST, 1, 14) AS varchar) AS CNPJ, CAST(NF.DATA_EMISSAO AS timestamp) AS DATA_EMISSAO,
       NF.VALOR_TOTAL AS VALOR
  FROM DOCS D
  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL
 WHERE NOT EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR P, AC
                    WHERE P.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
                      AND P.NUMERO_NOTA = NF.NUMERO_DOCUMENTO
                      AND COALESCE(P.SERIE, '') = COALESCE(NF.SERIE, '')
                      AND COALESCE(P.ESPECIE, '') = COALESCE(NF.ESPECIE, ''))
 ORDER BY D.FONTE, D.ORDEM, D.ID_NOTA_FISCAL)SQL";

// The items of a document; the amended note of its first correction letter.
const char *const kItens = R"SQL(SELECT /*PRG# 3321*/ I.CODIGO_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO,
       I.TOTAL_ITEM AS VALOR_TOTAL, COALESCE(O.NUMERO_DOCUMENTO, '') AS NF_ORIGEM,
       COALESCE(O.SERIE, '') AS SERIE_ORIGEM,
       CASE WHEN COALESCE(O.NUMERO_DOCUMENTO, '') <> '' THEN CAST(I.CODIGO_PRODUTO AS varchar) ELSE '' END
         AS ITEM_ORIGEM
  FROM ORVIK_NFE.ITEM_NOTA I
  LEFT JOIN LATERAL (SELECT N.NUMERO_DOCUMENTO, N.SERIE
                       FROM ORVIK_NFE.NOTA_FISCAL_CCE C
                       JOIN ORVIK_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = C.ID_NOTA_FISCAL
                      WHERE C.ID_NOTA_FISCAL_CCE = I.ID_NOTA_FISCAL
                      ORDER BY C.ID_NOTA_FISCAL LIMIT 1) O ON TRUE
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY I.ID_ITEM_NOTA)SQL";

Query *consulta(QObject *dono, const char *nome, const char *sql)
{
    auto *q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SQL.SetText(QString::fromUtf8(sql));
    return q;
}

} // namespace

TAcertoPecuarista::TAcertoPecuarista(QObject *owner) : QObject(owner)
{
    TDadosAcerto = consulta(this, "TDadosAcerto", kDadosAcerto);
    TFormaPagamentoAcerto = consulta(this, "TFormaPagamentoAcerto", kFormaPagamento);
    TDocumentoAcerto = consulta(this, "TDocumentoAcerto", kDocumentos);
    TItemDocumentoAcerto = consulta(this, "TItemDocumentoAcerto", kItens);
}

// Works from the settlement inwards to the items and adds the envelope last. Errors raised on the
// way are caught at the end and become `result`, so the caller has to compare that text rather
// than wait for an exception.
void TAcertoPecuarista::Post_AcertoPecuarista(const QString &AId_Acerto, const QString &AOperacao, QString &result,
                                              const QString &AJsonRetorno)
{
    try {
        // Created inside the try, so a failure to set up the connection also ends as text in
        // `result`.
        TConexao conexao;
        const QString api = QString::fromLatin1(kApi);
        const QString recurso = QString::fromLatin1(kRecurso);
        // Asked before the queries, so a switched-off resource reads no settlement and reports
        // success.
        if (!conexao.RecursoHabilitado(api, recurso)) {
            result = QStringLiteral("OK");
            return;
        }
        // Text that is not a number converts to 0 and is then looked up as settlement 0.
        const double id = AId_Acerto.toDouble();
        TDadosAcerto->Close();
        TDadosAcerto->ParamByName("ID_ACERTO").SetAsFloat(id);
        TDadosAcerto->Open();
        if (TDadosAcerto->IsEmpty())
            throw Error(tr("Acerto não localizado, verifique!"));
        // Starts as the settlement row; the payment lines and documents are added to it, so the
        // order of the Insere calls is the order of the keys.
        JsonOrdenado dados = RegistroJsonOrdenado(*TDadosAcerto);

        TFormaPagamentoAcerto->Close();
        TFormaPagamentoAcerto->ParamByName("ID_ACERTO").SetAsFloat(id);
        TFormaPagamentoAcerto->Open();
        if (TFormaPagamentoAcerto->IsEmpty())
            throw Error(tr("Acerto não existe forma de pagamento"));
        dados.Insere(QStringLiteral("forma_pagamento"), RegistrosJsonOrdenados(*TFormaPagamentoAcerto));

        // One bind by name serves the several uses of :ID_ACERTO in this query. Its branches are
        // joined with UNION ALL, so a note reached by two of them comes out twice.
        TDocumentoAcerto->Close();
        TDocumentoAcerto->ParamByName("ID_ACERTO").SetAsFloat(id);
        TDocumentoAcerto->Open();
        // The query filters out the order's producer notes, so a settlement that has nothing but
        // those also stops here.
        if (TDocumentoAcerto->IsEmpty())
            throw Error(tr("Não foi encontrado documento para o acerto informado"));
        JsonOrdenado documentos = JsonOrdenado::Lista();
        for (TDocumentoAcerto->First(); !TDocumentoAcerto->Eof(); TDocumentoAcerto->Next()) {
            // TIPO is settled by the query: for a linked note "B" is tested before "C", so an
            // operation 1.901 note in a legal entity's settlement goes out as "B", another linked
            // note there as "C", and one in an individual's as "N". DOCUMENTO is numeric: '501'
            // becomes 501 and 'A12' becomes 0.
            JsonOrdenado documento = RegistroJsonOrdenado(*TDocumentoAcerto);
            // The key is needed only to find the items; removing it from the JSON leaves the
            // query's field readable for the bind below.
            documento.Remove(QStringLiteral("id_nota_fiscal"));
            TItemDocumentoAcerto->Close();
            TItemDocumentoAcerto->ParamByName("ID_NOTA_FISCAL")
                .SetAsFloat(TDocumentoAcerto->FieldByName("ID_NOTA_FISCAL").AsFloat());
            // Unlike the queries above, an empty result is accepted: a document without items is
            // still sent. ITEM_ORIGEM repeats the product code only when an origin note was found,
            // and is an empty string otherwise.
            TItemDocumentoAcerto->Open();
            documento.Insere(QStringLiteral("itens"), RegistrosJsonOrdenados(*TItemDocumentoAcerto));
            documentos.Acrescenta(std::move(documento));
        }
        dados.Insere(QStringLiteral("documentos"), std::move(documentos));

        JsonOrdenado head = JsonOrdenado::Objeto();
        head.Insere(QStringLiteral("documento"), recurso);
        head.Insere(QStringLiteral("operacao"), conexao.RetornaOperacao(AOperacao));
        // Sent as the converted number, while the request itself gets the key as the caller's
        // text.
        head.Insere(QStringLiteral("id_integracao"), id);
        head.Insere(QStringLiteral("dados"), std::move(dados));
        int status = 0;
        result = conexao.RequestJson(api, QStringLiteral("I"), conexao.RetornaNomeServico(api, recurso), AId_Acerto,
                                     head.Texto(), status, AOperacao, AJsonRetorno);
    } catch (const AbortException &) {
        // Must precede the wider handlers: an abort goes on to the caller instead of turning into
        // a message in `result`.
        throw;
    } catch (const Error &e) {
        result = e.Message();
    } catch (const std::exception &e) {
        result = QString::fromUtf8(e.what());
    }
}
