// Advances of the settlement editor: the links of the current note, removing
// them all with the settlement's values computed again, and the check, when
// the editor closes, that no advance of the rancher is left out of the
// settlement without a justification.
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoCalculoSql.h"
#include "settlement/AcertoRegras.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"

using namespace orvik;

namespace {

Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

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

void TF_ItemFaturamentoDetalhe::LigaAdiantamentos()
{
    SpeedButton8->OnClick = [this](QObject *s) { SpeedButton8Click(s); };
    Q_AdiantamentosNotaEntrada->AfterOpen = [this](Query &q) { Q_AdiantamentosNotaEntradaAfterOpen(q); };
}

void TF_ItemFaturamentoDetalhe::AbreAdiantamentos()
{
    const double nota = Q_AcertoNotaFiscal->Active() && !Q_AcertoNotaFiscal->IsEmpty()
                            ? Q_AcertoNotaFiscal->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()
                            : Acerto().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    Q_AdiantamentosNotaEntrada->Close();
    Q_AdiantamentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    Q_AdiantamentosNotaEntrada->Open();
}

void TF_ItemFaturamentoDetalhe::Q_AdiantamentosNotaEntradaAfterOpen(Query &q)
{
    q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00");
}

double TF_ItemFaturamentoDetalhe::valorAdiantamentoNotaFiscalPessoaJuridica(double idAcerto, double sequencialNotaEntrada)
{
    return SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(L.VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L\n"
                                      " WHERE L.SEQUENCIAL_NOTA_ENTRADA IN (\n"
                                      "   SELECT AF.SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                                      "    WHERE AF.ID_ACERTO = :ID_ACERTO\n"
                                      "      AND (CAST(:NOTA AS numeric) = 0 OR AF.SEQUENCIAL_NOTA_ENTRADA = :NOTA))"),
                       {{"ID_ACERTO", idAcerto}, {"NOTA", sequencialNotaEntrada}})
        .toDouble();
}

void TF_ItemFaturamentoDetalhe::SpeedButton8Click(QObject *)
{
    if (!SpeedButton8->isEnabled())
        return;
    if (VerificaAcertoEncerrado() || settlement::TRegrasAcerto::TituloBaixadoAcerto(1, IdAcerto()) ||
        ExisteDevolucao(IdAcerto()))
        return;
    Query &a = Acerto();
    Query &links = *Q_AdiantamentosNotaEntrada;
    double restante = a.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
    if (!links.IsEmpty() && MessageBox(tr("Confirma a Exclusão dos Adiantamentos deste Acerto?"), tr("Atenção"),
                                       MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    DesfazFundos();
    // The funds are computed again and the lines reread whatever happens next.
    struct Depois {
        TF_ItemFaturamentoDetalhe *f;
        ~Depois()
        {
            try {
                f->CalculaFundos();
                f->AbreFormaPagamento();
            } catch (...) {
            }
        }
    } depois{this};
    Cabecalho->gerando_acerto = true;
    try {
        if (a.State() == DataSetState::Browse)
            a.Edit();
        // The gross of the lot under the cursor, without advances, expenses or ICMS advance.
        const double lote = Q_LotesAbatidos->IsEmpty() ? 0 : Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
        const double itens = SelectValue(settlement::SqlQuantidadeItens(),
                                         {{"ID_ACERTO", IdAcerto()}, {"ID_LOTE_ABATE", Cabecalho->NumeroLote}})
                                 .toDouble();
        const auto [uf, foraDoEstado] = UfPropriedade();
        const ResultadoLote calculo = CalculaLote(lote, a.FieldByName("ALIQUOTA_FUNRURAL").AsFloat(), 1, 0, 0, uf,
                                                  foraDoEstado, itens, a.FieldByName("VALOR_INCENTIVO").AsString());
        const double bruto = calculo.resultado.value("VALOR BRUTO").toDouble();
        const double funrural = calculo.subtotal.value("FUNRURAL").toDouble();
        for (links.First(); !links.IsEmpty();) {
            restante -= links.FieldByName("VALOR").AsFloat();
            links.Delete();
        }
        const double icms = a.FieldByName("ICMS_ORIGEM").AsFloat();
        a.FieldByName("ICMS_ORIGEM_FRETE").SetAsFloat(0);
        a.FieldByName("VALOR_BRUTO").SetAsFloat(icms + bruto);
        a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(restante);
        a.FieldByName("VALOR_LIQUIDO").SetAsFloat(icms + bruto - restante);
        a.FieldByName("VALOR_DESPESAS").SetAsFloat(0);
        a.FieldByName("VALOR_FUNRURAL").SetAsFloat(funrural);
        a.FieldByName("ADIANTAMENTO_COMPRA").SetAsFloat(0);
        // The row and the removed links in one save, the note rewritten in it.
        SaveUpdates(banco(), {&a, &links}, [&] { Cabecalho->GeraNotaEntrada(a); });
    } catch (...) {
        Cabecalho->gerando_acerto = false;
        try {
            links.CancelUpdates();
            a.CancelUpdates();
            RecarregaCabecalho();
            Cabecalho->desconto_pf = Acerto().FieldByName("VALOR_DESPESAS").AsFloat();
            Cabecalho->adiantamento = Acerto().FieldByName("VALOR_ADIANTAMENTO").AsFloat();
            AbreAdiantamentos();
        } catch (...) {
        }
        throw;
    }
    Cabecalho->gerando_acerto = false;
    Cabecalho->desconto_pf = 0;
    Cabecalho->adiantamento = 0;
    RecarregaCabecalho();
    AbreAdiantamentos();
}
