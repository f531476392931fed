// The card-sale checks and captures and the Supplier Pay credit service steps of
// the NF-e send, resolve and cancellation, and the fixed order of the send.
#include "edoc/vendas/GanchosVendas.h"
#include "edoc/vendas/ServicosVendas.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"

#include <cmath>

using namespace orvik;

namespace orvik::edoc::vendas {

namespace {

// Amounts are compared as whole cents, so binary remainders don't count: 0.1 + 0.2 and 0.3 both
// give 30.
qint64 centavos(double valor) { return std::llround(valor * 100); }

} // namespace

// Closed first so that the new SITUACAO takes effect: the payment check asks for "D", the capture
// for "A".
void GanchosVendas::abrirVendasCartao(const QString &situacao)
{
    Q_VendasCartao.Close();
    Q_VendasCartao.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    Q_VendasCartao.Open();
}

// Checks the card payment of each sale and takes the refused notes out of key 1. A refusal or an
// error is a red line for its own note and doesn't stop the loop; the caller must reopen its note
// query to see what is left.
void GanchosVendas::consultarPagamentosCartao()
{
    abrirVendasCartao(QStringLiteral("D"));
    if (Q_VendasCartao.IsEmpty())
        return;
    QList<double> recusadas;
    for (Q_VendasCartao.First(); !Q_VendasCartao.Eof(); Q_VendasCartao.Next()) {
        const double id = Q_VendasCartao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        const QString pedido = QString::number(qint64(Q_VendasCartao.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()));
        QString recusa;
        try {
            logPreto(tr("Integração Vendas Cartão - Consultando Pagamento ...") +
                     Q_VendasCartao.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
            // The service records the payment in the card history, so the history is opened only
            // after it answered "OK". Any other text is thrown and becomes the refusal.
            const QString resultado = Servicos().ConsultarPagamentoCheckoutOrderNumber(pedido);
            if (resultado != QLatin1String("OK"))
                throw orvik::Error(resultado);
            Q_HistoricoTransacaoCartao.Close();
            Q_HistoricoTransacaoCartao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsString(pedido);
            Q_HistoricoTransacaoCartao.Open();
            Q_HistoricoTransacaoCartao.First();
            // Only the first history row is looked at. Without a row no field is read and the date
            // stays invalid, which the next test treats as expired, so the status and amount below
            // are read only from an existing row.
            const bool semHistorico = Q_HistoricoTransacaoCartao.IsEmpty();
            const QDateTime vigencia =
                semHistorico ? QDateTime() : Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO")).AsDateTime();
            // No authorisation row, or one without validity, is earlier than any server time.
            if (!vigencia.isValid() || RetornaDataHoraServidor() > vigencia) {
                recusa = tr("A Pré Autorização do Cartão de Crédito do Pedido %1 expirou!").arg(pedido);
            } else {
                const int status = Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("STATUS")).AsInteger();
                const double valorNota = Q_VendasCartao.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
                const double valorAutorizado = Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("VALOR")).AsFloat();
                // Statuses 2 and 7 go on to the amount test; any other refuses the note. A note
                // equal to the authorised amount passes: 100.00 against 100.00 is accepted, 100.01
                // is not.
                if (status != 2 && status != 7)
                    recusa = tr("A Pré Autorização do Cartão de Crédito do Pedido %1 está com status (%2)")
                                 .arg(pedido, Q_HistoricoTransacaoCartao.FieldByName(QStringLiteral("DESCRICAO_STATUS")).AsString());
                else if (centavos(valorNota) > centavos(valorAutorizado))
                    recusa = tr("O Valor da Nota Fiscal (%1) ultrapassa o valor Pré Autorizado no Cartão de Crédito (%2)")
                                 .arg(FormatFloat(QStringLiteral("#,##0.00"), valorNota),
                                      FormatFloat(QStringLiteral("#,##0.00"), valorAutorizado));
            }
        } catch (const std::exception &e) {
            // A failed query of the payment refuses the note too, so a sale whose payment could
            // not be confirmed is not sent.
            recusa = mensagemDe(e);
        }
        if (!recusa.isEmpty()) {
            logVermelho(recusa);
            recusadas << id;
        }
    }
    if (recusadas.isEmpty())
        return;
    // A refused note stays in typing and is not sent with the others.
    Query fora;
    // Key 1 is the selection for the send; only the note's number in it is deleted, the note
    // itself is untouched here.
    fora.SQL.SetText(QStringLiteral("DELETE FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = :ID"));
    for (double id : recusadas) {
        fora.ParamByName(QStringLiteral("ID")).SetAsFloat(id);
        fora.ExecSQL();
    }
}

// Runs after the send. A failed capture marks its note as in processing, writes a red line and
// lets the remaining sales go on.
void GanchosVendas::capturarVendasCartao()
{
    abrirVendasCartao(QStringLiteral("A"));
    for (Q_VendasCartao.First(); !Q_VendasCartao.Eof(); Q_VendasCartao.Next()) {
        const int id = Q_VendasCartao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        try {
            logPreto(tr("Integração Vendas Cartão - Atualizando valor da transação ...") +
                     Q_VendasCartao.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
            const QString resultado = Servicos().CapturarTransacao(
                QString::number(qint64(Q_VendasCartao.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat())));
            if (resultado != QLatin1String("OK"))
                throw orvik::Error(resultado);
            logVerde(tr("Integração Vendas Cartão - Transação OK"));
        } catch (const std::exception &e) {
            m_janela.setarNFeEmProcessamento(id);
            logVermelho(mensagemDe(e));
        }
    }
}

// Each call has its own transaction, so what was done for one note stays when a later one fails.
// If the call throws, the commit is not reached and the error goes to the caller.
void GanchosVendas::executarSupplierPay(Query &chamada, double id_nota_fiscal)
{
    Transaction t(*Database::Find(QStringLiteral("Data_Base")));
    chamada.ParamByName(QStringLiteral("p_id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
    chamada.ExecSQL();
    t.Commit();
}

// Unlike the steps after the send, the first failure ends the loop and leaves the method, which
// stops the send before the card payments are checked. Notes validated before it keep their
// committed result.
void GanchosVendas::validarPreAutorizacaoSupplierPay()
{
    Q_SupplierPayClientes.Close();
    Q_SupplierPayClientes.ParamByName(QStringLiteral("filtrarAutorizada")).SetAsInteger(0);
    Q_SupplierPayClientes.Open();
    try {
        for (Q_SupplierPayClientes.First(); !Q_SupplierPayClientes.Eof(); Q_SupplierPayClientes.Next()) {
            logPreto(tr("Supplier Pay - Validando Pré-Autorizações...") +
                     Q_SupplierPayClientes.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
            executarSupplierPay(Q_SupplierPayPreAutorizacao,
                                Q_SupplierPayClientes.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
            logVerde(QString());
            logVerde(tr("Supplier Pay - Pré-Autorizações - Ok"));
        }
    } catch (const std::exception &e) {
        // Whatever standard exception arrives, the caller gets an orvik::Error with the text from
        // mensagemDe.
        throw orvik::Error(mensagemDe(e));
    }
}

// Asks for the clients with filtrarAutorizada 1, where the validation before the send uses 0. A
// failure marks the note as in processing and the loop goes on.
void GanchosVendas::enviarFaturamentoSupplierPay()
{
    Q_SupplierPayClientes.Close();
    Q_SupplierPayClientes.ParamByName(QStringLiteral("filtrarAutorizada")).SetAsInteger(1);
    Q_SupplierPayClientes.Open();
    for (Q_SupplierPayClientes.First(); !Q_SupplierPayClientes.Eof(); Q_SupplierPayClientes.Next()) {
        const int id = Q_SupplierPayClientes.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        try {
            logPreto(tr("Supplier Pay - Enviando Faturamento ...") +
                     Q_SupplierPayClientes.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
            executarSupplierPay(Q_SupplierPayFaturamento, id);
            logVerde(tr("Supplier Pay - Faturamento OK"));
        } catch (const std::exception &e) {
            m_janela.setarNFeEmProcessamento(id);
            logVermelho(mensagemDe(e));
        }
    }
}

void GanchosVendas::solicitarBoletosSupplierPay()
{
    Q_SupplierPayClientes.Close();
    Q_SupplierPayClientes.ParamByName(QStringLiteral("filtrarAutorizada")).SetAsInteger(1);
    Q_SupplierPayClientes.Open();
    for (Q_SupplierPayClientes.First(); !Q_SupplierPayClientes.Eof(); Q_SupplierPayClientes.Next()) {
        try {
            logPreto(tr("Supplier Pay - Solicitando Boletos ...") +
                     Q_SupplierPayClientes.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
            executarSupplierPay(Q_SupplierPayBoletos, Q_SupplierPayClientes.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
            logVerde(tr("Supplier Pay - Boletos Ok"));
        } catch (const std::exception &e) {
            // A failed boleto request is only logged: the note's state is not changed, and the
            // next client is still tried.
            logVermelho(mensagemDe(e));
        }
    }
}

// A note that the query doesn't find returns without a word, so callers may pass notes that have
// nothing to cancel. A failure marks the note as in processing and is thrown on, so that the
// caller does not go on as if the billing were cancelled.
void GanchosVendas::cancelarFaturamentoSupplierPay(double id_nota_fiscal)
{
    Q_SupplierNotaCancelamento.Close();
    Q_SupplierNotaCancelamento.ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(id_nota_fiscal);
    Q_SupplierNotaCancelamento.Open();
    if (Q_SupplierNotaCancelamento.IsEmpty())
        return;
    try {
        logPreto(tr("Supplier Pay - Solicitando Cancelamento ..."));
        executarSupplierPay(Q_SupplierPayCancelamento, id_nota_fiscal);
        Q_SupplierNotaCancelamento.Close();
    } catch (const std::exception &e) {
        m_janela.setarNFeEmProcessamento(int(id_nota_fiscal));
        throw orvik::Error(mensagemDe(e));
    }
    logVerde(tr("Supplier Pay - Cancelamento Ok"));
}

// --- the send's and the resolve's steps ------------------------------------------

void GanchosVendas::antesEnvioRomaneio(Query &notas)
{
    validarPreAutorizacaoSupplierPay();
    // Counted before the payment check, to tell a list emptied by refusals from one that was
    // already empty: 3 notes all refused abort the send, 0 notes at the start do not.
    const int antes = notas.RecordCount();
    consultarPagamentosCartao();
    // The refused notes were deleted from key 1; opening the query again is what drops them from
    // the list being sent.
    notas.Close();
    notas.Open();
    // Every note refused: nothing is left to send (the red lines said why).
    if (antes > 0 && notas.IsEmpty())
        Abort();
}

void GanchosVendas::aposEnvioRomaneio()
{
    // Billing comes before the boletos, and the card captures come last. A note that fails inside
    // one of these loops doesn't keep the others from running.
    enviarFaturamentoSupplierPay();
    solicitarBoletosSupplierPay();
    capturarVendasCartao();
}

void GanchosVendas::aposEnvioMonitoramento()
{
    if (m_janela.utilizaSistemaMonitoramento)
        enviarXMLViagemMonitoramento();
    if (m_janela.utilizaIntegracaoSafeTrace)
        enviarXMLSafeTrace();
    // This step doesn't depend on the two flags above it.
    enviarMonitoramentoViagem();
}

void GanchosVendas::aposResolverNFe(Query &notas)
{
    enviarFaturamentoSupplierPay();
    solicitarBoletosSupplierPay();
    capturarVendasCartao();
    // The ids are copied first, so the walk over the notes is finished before the cancellations
    // run their own queries and change the state of notes. The first cancellation that throws ends
    // the loop.
    QList<double> ids;
    for (notas.First(); !notas.Eof(); notas.Next())
        ids << notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
    for (double id : ids)
        cancelarFaturamentoSupplierPay(id);
}

} // namespace orvik::edoc::vendas
