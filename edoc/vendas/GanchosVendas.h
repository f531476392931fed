#pragma once
// The sales side of the e-document window: the steps its NF-e send, resolve and
// cancellation run around the transmission (card checks and capture, the
// Supplier Pay credit service, the boleto registration, the trip-monitoring,
// traceability and webhook sends, the expedition file) and the commands of the
// sales notes ("Documentos", "Observações", "Certificados", "Desfazer
// Faturamento"). InstalaGanchosVendas puts them into the window's step members
// and buttons when the window is made; they live as the window's child.
#include "framework/db/Query.h"

#include <QObject>
#include <QString>
#include <exception>

class TF_eDoc;

namespace orvik::edoc::vendas {

class GanchosVendas : public QObject {
    Q_OBJECT
public:
    explicit GanchosVendas(TF_eDoc &janela);

    // Card sales of the selection (key 1). The check before the transmission
    // looks at the notes about to be sent (D): a failing note keeps D, gets its
    // red line and leaves the selection. The capture takes the authorised ones;
    // a failing note goes back to processing.
    void consultarPagamentosCartao();
    void capturarVendasCartao();
    // Supplier Pay of the selection: the pre-authorisation raises on the first
    // failure; the billing puts a failing note back to processing; the boleto
    // request only logs. The cancellation of one note raises on failure.
    void validarPreAutorizacaoSupplierPay();
    void enviarFaturamentoSupplierPay();
    void solicitarBoletosSupplierPay();
    void cancelarFaturamentoSupplierPay(double id_nota_fiscal);

    // Logistics sends of the loads: the hub (loads of key 14), the trip send
    // and cancel and the traceability export (loads of the selection).
    void enviarMonitoramentoViagem();
    void enviarXMLViagemMonitoramento();
    void cancelarXMLViagemMonitoramento();
    void BtnMonitoramentoClick();
    void enviarXMLSafeTrace();
    // The reclassification webhook of a load; raises "Erro ao comunicar com o
    // WebHooks" when the peer does not answer "OK".
    void enviarWebhookReclassificacao(const QString &id, const QString &operacao);

    // Boleto registration of the titles of the window's notes.
    QString retornarTipoRemessa();
    void incluirBoletosPlugBoleto();
    void imprimirBoletosPlugBoleto();
    // The bank number of one title in its own transaction; false (with the red
    // line) when it could not be made.
    bool gerarNossoNumero(double sequencial_titulo_receber);
    void abrirNotasPlugBoleto();
    void restaurarSQLParametrosPlugBoleto();
    void fecharConsultasPlugBoleto();
    void Q_NotasPlugBoletoBeforeOpen(orvik::Query &q);
    void Q_NotaSaidaPlugBoletoBeforeOpen(orvik::Query &q);
    void Q_Obs_BancosBeforeOpen(orvik::Query &q);
    void Q_SolicitaPlugBoletoBeforeOpen(orvik::Query &q);
    void Visi(orvik::Query &q);

    // The commands.
    void btnDocumentosClick();
    void observacoes();
    void verificaSelecaoObservacoes(orvik::Query &selecao);
    void BtnCertificadosClick();
    void verificaSelecaoAutorizada(orvik::Query &selecao);
    void btnDesfazerClick();

    // The send's steps in their order, as the window calls them.
    void antesEnvioRomaneio(orvik::Query &notas);
    void aposEnvioRomaneio();
    void aposEnvioMonitoramento();
    void aposResolverNFe(orvik::Query &notas);

    orvik::Query Q_VendasCartao;
    orvik::Query Q_HistoricoTransacaoCartao;
    orvik::Query Q_SupplierPayClientes;
    orvik::Query Q_SupplierNotaCancelamento;
    orvik::Query Q_SupplierPayPreAutorizacao;
    orvik::Query Q_SupplierPayFaturamento;
    orvik::Query Q_SupplierPayBoletos;
    orvik::Query Q_SupplierPayCancelamento;
    orvik::Query Q_RomaneioEnvioMonitoramentoViagem;
    orvik::Query Q_RomaneioEnvioXMLMonitoramento;
    orvik::Query Q_RomaneioXMLSafeTrace;
    orvik::Query Q_NotasPlugBoleto;
    orvik::Query Q_NotaSaidaPlugBoleto;
    orvik::Query Q_Obs_Bancos;
    orvik::Query Q_SolicitaPlugBoleto;
    orvik::Query Q_Documentos_Financeiros;
    orvik::Query Q_VerificaMarchant;
    orvik::Query QVoucher;
    orvik::Query Q_Relatorio;

    // The message of an error as the user reads it (a database error translated).
    static QString mensagemDe(const std::exception &e);

private:
    // One card-sale loop over Q_VendasCartao of the notes in `situacao`.
    void abrirVendasCartao(const QString &situacao);
    void executarSupplierPay(orvik::Query &chamada, double id_nota_fiscal);
    void logVermelho(const QString &texto);
    void logPreto(const QString &texto);
    void logVerde(const QString &texto);

    TF_eDoc &m_janela;
};

void InstalaGanchosVendas(TF_eDoc &janela);

} // namespace orvik::edoc::vendas
