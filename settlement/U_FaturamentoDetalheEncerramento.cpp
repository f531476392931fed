// The settlement header's document checks and the financial documents window.
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "settlement/AcertoRegras.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_RFaturamentoEntrada.h"

using namespace orvik;
using settlement::Redonda;
using settlement::TRegrasAcerto;

namespace {

// What the order's advances leave to deduct (each advance less what this
// connection chose and what the order's settlement notes already carry) and
// what those notes carry outside the Funrural commitment.
const char *const kAdiantamentos = R"SQL(SELECT /*PRG# 3321*/
       COALESCE(SUM(A.VALOR
                    - COALESCE((SELECT SUM(T.VALOR) FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
                                 WHERE T.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                                   AND T.ID_ADIANTAMENTO_COMPRA_GADO =
                                       COALESCE(A.SEQUENCIAL_TITULO_PAGAR, A.ID_ADIANTAMENTO_COMPRA_GADO)), 0)
                    - COALESCE((SELECT SUM(N.VALOR) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA N
                                  JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL F
                                    ON F.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                                  JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO
                                 WHERE AC.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
                                   AND (N.ID_ADIANTAMENTO_COMPRA_GADO = A.ID_ADIANTAMENTO_COMPRA_GADO
                                        OR N.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR)), 0)), 0) AS VALOR,
       (SELECT COALESCE(SUM(N.VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA N
          JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL F ON F.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
          JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO
         WHERE AC.ID_ORDEM_COMPRA_GADO = :ORDEM
           AND N.CODIGO_EMPENHO IS DISTINCT FROM
               (SELECT P.EMPENHO_FUNRURAL FROM ORVIK_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA))
         AS VALOR_UTILIZADO,
       COUNT(*) AS ADIANTAMENTOS
  FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO A
 WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM)SQL";

} // namespace

bool TF_FaturamentoDetalhe::validaDocumentos()
{
    if (!Q_Acerto->Active() || Q_Acerto->IsEmpty())
        return true;
    Query &a = *Q_Acerto;
    if (a.FieldByName("SITUACAO").AsString() == QLatin1String("C"))
        return true;
    const double idAcerto = a.FieldByName("ID_ACERTO").AsFloat();
    const int obrigatorio = SelectValue(QStringLiteral("SELECT NVL(OBRIGATORIO_DESC_ADIANTAMENTO, 0) FROM ORVIK_PEC.PARAMETROS\n"
                                                       " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                        {{"EMPRESA", Empresa()}})
                                .toInt();
    if (obrigatorio == 1) {
        const QVariantMap r = SelectRow(QString::fromUtf8(kAdiantamentos), {{"ORDEM", Ordem()}, {"EMPRESA", Empresa()}});
        const double valor = Redonda(2, r.value("VALOR").toDouble());
        const double utilizado = Redonda(2, r.value("VALOR_UTILIZADO").toDouble());
        if (r.value("ADIANTAMENTOS").toInt() > 0 && !(utilizado >= valor && valor <= 0) &&
            Redonda(2, a.FieldByName("VALOR_LIQUIDO").AsFloat()) > 0) {
            MessageDlg(tr("ATENÇÃO: Não é possível imprimir os documentos porque não foi descontado o valor total dos "
                          "Adiantamentos no(s) acerto(s) desta Ordem de Compra!"),
                       MsgDlgType::mtError, mbOK);
            return false;
        }
    }
    if (!TRegrasAcerto::ValidaValorTitulosPagar(0, idAcerto, a.FieldByName("SITUACAO").AsString(),
                                                a.FieldByName("VALOR_LIQUIDO").AsFloat(), Empresa(),
                                                edtCategoriaEntrada->Value()))
        return false;
    if (!VerificarAcertoPessoaJuridica())
        return false;
    // The server's own checks of the order; its error reaches the user with its message.
    Query valida;
    valida.SQL.SetText(QStringLiteral("SELECT PKG_ACERTO.VALIDA_ACERTO(:ORDEM)"));
    valida.ParamByName("ORDEM").SetAsFloat(Ordem());
    valida.Open();
    return true;
}

bool TF_FaturamentoDetalhe::VerificarAcertoPessoaJuridica()
{
    Query acertos;
    acertos.SQL.SetText(QStringLiteral("SELECT ID_ACERTO FROM ORVIK_PEC.ACERTO\n"
                                       " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND NVL(ACERTO_PESSOA_JURIDICA, 0) = 1\n"
                                       " ORDER BY ID_ACERTO"));
    acertos.ParamByName("ORDEM").SetAsFloat(Ordem());
    acertos.Open();
    bool ok = true;
    for (acertos.First(); !acertos.Eof(); acertos.Next()) {
        const double id = acertos.FieldByName("ID_ACERTO").AsFloat();
        if (TRegrasAcerto::vValorsugeridoNFComplemento(id, Empresa()) == 0)
            continue;
        Q_Acerto->Locate("ID_ACERTO", id);
        MessageBox(tr("Atenção! O Valor Bruto do Acerto está diferente da somatória do Valor das Notas de PJ/NFe "
                      "lançadas no Acerto!"),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        SpeedButton5->Click();
        ok = false;
    }
    return ok;
}

void TF_FaturamentoDetalhe::SpeedButton8Click(QObject *)
{
    if (!validaDocumentos())
        return;
    F_RFaturamentoEntrada = CreateForm<TF_RFaturamentoEntrada>(this, this);
    struct Libera {
        ~Libera()
        {
            if (F_RFaturamentoEntrada)
                F_RFaturamentoEntrada->Free();
            F_RFaturamentoEntrada = nullptr;
        }
    } libera;
    orvik::ShowModal(F_RFaturamentoEntrada);
    AbreNotas();
}
