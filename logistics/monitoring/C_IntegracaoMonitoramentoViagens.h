#pragma once
// Controls and queries of the trip-monitoring hub "Integração Monitoramento de
// Viagens": the load panel, the progress memo and the operation buttons (four
// of them hidden), the provider parameters and endpoint catalogue, the load
// queries and those of the Trafegus trip document.
#include <QDialog>

class QGroupBox;
class QTextEdit;

namespace orvik {
class DataSource;
class Query;
class SpeedButton;
class TDBText;
} // namespace orvik

class TCF_IntegracaoMonitoramentoViagens : public QDialog {
    Q_OBJECT
public:
    explicit TCF_IntegracaoMonitoramentoViagens(QWidget *owner = nullptr);

    // The load.
    orvik::TDBText *DBText_sequencial_romaneio = nullptr;
    orvik::TDBText *DBText_id_entidade_motorista = nullptr;
    orvik::TDBText *DBText_nome = nullptr;
    orvik::TDBText *DBText_placa_veiculo = nullptr;
    // " Progresso ".
    QGroupBox *GroupBox_Progresso = nullptr;
    QTextEdit *memoRetorno = nullptr;
    // "Operações".
    QGroupBox *pnlOperacoes = nullptr;
    orvik::SpeedButton *btn_Envia = nullptr;
    orvik::SpeedButton *btnCorrige = nullptr;
    orvik::SpeedButton *btnCancela = nullptr;
    orvik::SpeedButton *btnEnviaCarga = nullptr;       // hidden
    orvik::SpeedButton *btnEnviaPedidos = nullptr;     // hidden
    orvik::SpeedButton *btnProcessaRetorno = nullptr;  // hidden
    orvik::SpeedButton *btnCancelaRota = nullptr;      // hidden

    // Parameters and endpoints.
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_ParametrosIntegracao = nullptr;
    orvik::Query *Q_ValidaToken = nullptr;
    // The load.
    orvik::Query *Q_Romaneio = nullptr;
    orvik::DataSource *DS_Romaneio = nullptr;
    orvik::Query *Q_ValidaStatusRomaneio = nullptr;
    orvik::Query *Q_ValidaRotaIdRomaneio = nullptr;
    orvik::Query *Q_ValidaRotaMonitoramentoPOI = nullptr;
    orvik::Query *Q_BuscaAjudanteRomaneio = nullptr;
    // The Trafegus trip.
    orvik::Query *Q_InserirViagemTrafegus = nullptr;
    orvik::Query *Q_VeiculoTrafegus = nullptr;
    orvik::Query *Q_MotoristaTrafegus = nullptr;
    orvik::Query *Q_OrigemEmpresaTrafegus = nullptr;
    orvik::Query *Q_LocalEntregaTrafegus = nullptr;
    orvik::Query *Q_ConhecimentosTrafegus = nullptr;
    orvik::Query *Q_NFeConhecimentosTrafegus = nullptr;
    orvik::Query *Q_ClienteUltimaEntregaTrafegus = nullptr;
    orvik::Query *Q_ConhecimentoUltimaEntregaTrafegus = nullptr;
    // The Ravex invoiced trip.
    orvik::Query *Q_ViagemFaturada = nullptr;
    orvik::Query *Q_Entregas = nullptr;
    orvik::Query *Q_NotasFiscais = nullptr;
    orvik::Query *Q_ItensNotasFiscais = nullptr;
    // Orders sent to the Ravex routing side.
    orvik::Query *Q_Pedido = nullptr;
    orvik::Query *Q_ValidaClienteRavex = nullptr;
    orvik::Query *Q_ItemPedido = nullptr;
    orvik::Query *Q_Peso = nullptr;
    orvik::Query *Q_PedidoIntegracao = nullptr;
    // The Ravex fleet.
    orvik::Query *Q_TipoVeiculo = nullptr;
    orvik::Query *Q_Veiculo = nullptr;
};
