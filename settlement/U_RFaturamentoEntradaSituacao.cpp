/*
 * Both buttons end in one print path: the base handler runs, the printer is confirmed, then the
 * company query and the payment-line query are closed, bound to the list's current keys and
 * reopened, and the two feed one report. The queries are created once in the constructor and bound
 * again for a print, so it follows the row current at the click, not the one current when the
 * window opened. Showing the window fixes the document choice, which is why the print path does
 * not look at the radio buttons.
 */
#include "settlement/U_RFaturamentoEntradaSituacao.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"
#include "settlement/FaturamentoDocumentosSql.h"
#include "settlement/U_FaturamentoDetalheSituacao.h"
#include "settlement/U_FaturamentoEntrada.h"

#include <QRadioButton>

using namespace orvik;

namespace {

// The real lines of the settlement with the order's owner as payee; the heads
// are the carcasses weighed in the order's lots.
const char *const kLinhasReais = R"SQL(SELECT /*PRG# 3424*/ O.ID_ORDEM_COMPRA_GADO, FP.ID_ACERTO_FORMA_PAGAMENTO, FP.ID_ACERTO,
       TO_CHAR(FP.DATA, 'DD/MM/YYYY') AS DATA, ORVIK.DATA_EXTENSO(FP.DATA) AS "Vencimento",
       ORVIK.MES_EXTENSO(FP.DATA) || ' de ' || TO_CHAR(FP.DATA, 'YYYY') AS "Mes Ano Vencimento",
       CAST(EXTRACT(DAY FROM FP.DATA) AS integer) AS "Dia", FP.VALOR, FP.SEQUENCIAL_TITULO_PAGAR,
       EN.NOME, EN.RG_INSCRICAO, EN.UF, EN.CIDADE, EN.CPF_CNPJ,
       TRIM(COALESCE(EN.ENDERECO, '') || ' ' || COALESCE(EN.NUMERO, '')) AS ENDERECO,
       AC.SEQUENCIAL_NOTA_ENTRADA, AC.VALOR_LIQUIDO, ORVIK.DATA_EXTENSO(CURRENT_DATE) AS "Emissão",
       (SELECT COUNT(*) FROM ORVIK_PEC.CARCACA_PESAGEM CP
          JOIN ORVIK_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
         WHERE LA.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) AS CABECAS
  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP
  JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = FP.ID_ACERTO
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE FP.ID_ACERTO = :ID_ACERTO AND FP.SITUACAO_PAGAMENTO LIKE 'R'
 ORDER BY FP.DATA, FP.ID_ACERTO_FORMA_PAGAMENTO)SQL";

} // namespace

TF_RFaturamentoEntradaSituacao::TF_RFaturamentoEntradaSituacao(QWidget *owner, TF_FaturamentoDetalheSituacao *lista)
    : TCF_RFaturamentoEntrada(owner), Lista(lista)
{
    setObjectName("F_RFaturamentoEntradaSituacao");
    const FormKit kit(this, staticMetaObject);
    kit.Hint(spbEmitente, QT_TR_NOOP("Pesquisa assessores"));
    Q_Empresa = kit.NewQuery("Q_Empresa", settlement::SqlEmpresaDocumentos());
    Q_AcertoFormaPagamento = kit.NewQuery("Q_AcertoFormaPagamento", QString::fromUtf8(kLinhasReais));
}

void TF_RFaturamentoEntradaSituacao::FormShow(QObject *Sender)
{
    // The base prepares the window first, so the restrictions below have the last word.
    TCF_RFaturamentoEntrada::FormShow(Sender);
    rbNotaPromissoria->setChecked(true);
    // Disabled after the choice is set, so the promissory note stays checked and the user cannot
    // move it.
    for (QRadioButton *r : {rbNotaPromissoria, rbNotaPromissoriaRural, rbRecibo})
        r->setEnabled(false);
    MostraEmitente(false);
    chkContrato->setVisible(false);
}

void TF_RFaturamentoEntradaSituacao::B_VisualizaClick(QObject *Sender)
{
    TCF_RFaturamentoEntrada::B_VisualizaClick(Sender);
    Imprime(Sender);
}

void TF_RFaturamentoEntradaSituacao::B_ImprimeClick(QObject *Sender)
{
    TCF_RFaturamentoEntrada::B_ImprimeClick(Sender);
    Imprime(Sender);
}

void TF_RFaturamentoEntradaSituacao::Imprime(QObject *Sender)
{
    // A refusal leaves before the queries are touched.
    if (!ConfirmaImpressora(Sender))
        return;
    Q_Empresa->Close();
    // With no list or no header behind it the company key is 0; the tests run left to right, so
    // neither pointer is followed while null.
    Q_Empresa->ParamByName("EMPRESA").SetAsFloat(
        Lista && Lista->Faturamento ? Lista->Faturamento->Campo(QStringLiteral("Empresa")).toDouble() : 0);
    Q_Empresa->ParamByName("ESPANHOL").SetAsInteger(0);
    Q_Empresa->Open();
    Q_AcertoFormaPagamento->Close();
    // The list must be open and hold a row before its key is read; otherwise settlement 0 is asked
    // for.
    Q_AcertoFormaPagamento->ParamByName("ID_ACERTO").SetAsFloat(
        Lista && Lista->Q_OutroAcerto->Active() && !Lista->Q_OutroAcerto->IsEmpty()
            ? Lista->Q_OutroAcerto->FieldByName("ID_ACERTO").AsFloat()
            : 0);
    Q_AcertoFormaPagamento->Open();
    // No issuer can be chosen here: the issuer lines print empty.
    const auto relatorio = settlement::documentos::NotaPromissoria(*Q_AcertoFormaPagamento, *Q_Empresa, emitente, false);
    // Both queries stay open behind the report; the next print closes them before binding them
    // again.
    MostraRelatorio(*relatorio);
}
