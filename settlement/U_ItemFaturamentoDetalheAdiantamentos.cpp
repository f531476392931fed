// Advances of the settlement editor: the check, when the editor closes, that
// no advance of the rancher is left out of the settlement without a
// justification.
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Messages.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"

using namespace orvik;

namespace {

// The advances of the order and of the group's other settled orders whose
// value is not yet deducted (chosen, linked to a settlement's note, or linked
// to a real settlement, which gives it back) and that were issued by the
// note's entry date.
const char *const kVerificaAdiantamento = R"SQL(WITH GRUPO AS (
  SELECT F.CODIGO_FORNECEDOR, F.ID_ENTIDADE FROM ORVIK_MAT.FORNECEDOR F
   WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR
      OR F.CGC_MATRIZ = (SELECT M.CGC_MATRIZ FROM ORVIK_MAT.FORNECEDOR M WHERE M.CODIGO_FORNECEDOR = :FORNECEDOR)
      OR F.CGC = (SELECT M.CGC_MATRIZ FROM ORVIK_MAT.FORNECEDOR M WHERE M.CODIGO_FORNECEDOR = :FORNECEDOR)),
ADIANTAMENTOS AS (
  SELECT AC.*, 1 AS DA_ORDEM FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC WHERE AC.ID_ORDEM_COMPRA_GADO = :ORDEM
  UNION ALL
  SELECT AC.*, 0 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
    JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
   WHERE AC.ID_ORDEM_COMPRA_GADO <> :ORDEM AND O.CODIGO_EMPRESA = :EMPRESA
     AND NVL(AC.TIPO, ' ') <> 'ICMS COMPRA' AND AC.SEQUENCIAL_TITULO_PAGAR IS NOT NULL
     AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)
     AND EXISTS (SELECT 1 FROM GRUPO G WHERE G.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO))
SELECT /*PRG# 3331*/ X.* FROM (
  SELECT CASE WHEN AD.DA_ORDEM = 1 THEN 'ORDEM COMPRA - ' || AD.TIPO
              ELSE 'ORDEM COMPRA - ' || AD.ID_ORDEM_COMPRA_GADO END AS TIPO,
         NVL(TP.DATA_EMISSAO, CAST(:DATA_ENTRADA AS date)) AS DATA_EMISSAO,
         AD.VALOR
         - NVL((SELECT SUM(T.VALOR) FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
                 WHERE (AD.DA_ORDEM = 0 OR T.ID_ORDEM_COMPRA_GADO = :ORDEM)
                   AND T.CODIGO_EMPENHO IS NOT DISTINCT FROM AD.CODIGO_EMPENHO
                   AND T.ID_ADIANTAMENTO_COMPRA_GADO = NVL(AD.SEQUENCIAL_TITULO_PAGAR, AD.ID_ADIANTAMENTO_COMPRA_GADO)), 0)
         - NVL((SELECT SUM(L.VALOR) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
                 WHERE L.CODIGO_EMPENHO IS NOT DISTINCT FROM AD.CODIGO_EMPENHO
                   AND (L.ID_ADIANTAMENTO_COMPRA_GADO = AD.ID_ADIANTAMENTO_COMPRA_GADO
                        OR (L.ID_ADIANTAMENTO_COMPRA_GADO IS NULL
                            AND L.SEQUENCIAL_TITULO_PAGAR = AD.SEQUENCIAL_TITULO_PAGAR))
                   AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF
                                WHERE AF.SEQUENCIAL_NOTA_ENTRADA = L.SEQUENCIAL_NOTA_ENTRADA)), 0)
         + NVL((SELECT SUM(L.VALOR) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
                  JOIN ORVIK_PEC.ACERTO R ON R.ID_ACERTO = L.ID_ACERTO AND R.SITUACAO_ACERTO = 'R'
                 WHERE L.CODIGO_EMPENHO IS NOT DISTINCT FROM AD.CODIGO_EMPENHO
                   AND (L.ID_ADIANTAMENTO_COMPRA_GADO = AD.ID_ADIANTAMENTO_COMPRA_GADO
                        OR (L.ID_ADIANTAMENTO_COMPRA_GADO IS NULL
                            AND L.SEQUENCIAL_TITULO_PAGAR = AD.SEQUENCIAL_TITULO_PAGAR))), 0) AS "Valor",
         0 AS RESSARCIMENTO_ABERTO
    FROM ADIANTAMENTOS AD
    LEFT JOIN ORVIK_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = AD.SEQUENCIAL_TITULO_PAGAR) X
 WHERE X."Valor" - X.RESSARCIMENTO_ABERTO > 0 AND X.DATA_EMISSAO <= CAST(:DATA_ENTRADA AS date))SQL";

} // namespace

bool TF_ItemFaturamentoDetalhe::VerificaAdiantamentosPendentes()
{
    Query &a = Acerto();
    if (a.IsEmpty() || a.FieldByName("ENCERRADO").AsInteger() != 0 || a.FieldByName("VALOR_LIQUIDO").AsFloat() <= 0)
        return true;
    const QVariant entrada = SelectValue(QStringLiteral("SELECT NVL(N.DATA_ENTRADA, CURRENT_DATE) FROM ORVIK_PEC.ACERTO A\n"
                                                        "  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA N\n"
                                                        "    ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA\n"
                                                        " WHERE A.ID_ACERTO = :ID_ACERTO"),
                                         {{"ID_ACERTO", IdAcerto()}});
    const QVariant pendente = SelectValue(QString::fromUtf8(kVerificaAdiantamento),
                                          {{"ORDEM", Cabecalho->Ordem()},
                                           {"FORNECEDOR", a.FieldByName("CODIGO_FORNECEDOR").AsFloat()},
                                           {"EMPRESA", Cabecalho->Empresa()},
                                           {"DATA_ENTRADA", entrada.isNull() ? QVariant(QDate::currentDate()) : entrada}});
    if (pendente.isNull())
        return true;
    if (MessageBox(tr("Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?"),
                   tr("Atenção!"), MB_YESNO | MB_ICONWARNING) != IDYES) {
        if (a.State() == DataSetState::Browse)
            a.Edit();
        return false;
    }
    auto *justificativa = CreateForm<TF_ItemFaturamentoDetalheJustificativaAdiantamento>(this, this);
    struct Libera {
        TF_ItemFaturamentoDetalheJustificativaAdiantamento *f;
        ~Libera() { f->Free(); }
    } libera{justificativa};
    justificativa->ShowModal();
    return gravouJustificativa;
}
