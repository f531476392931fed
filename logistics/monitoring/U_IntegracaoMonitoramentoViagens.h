#pragma once
// TF_IntegracaoMonitoramentoViagens: the trip-monitoring hub. It connects one
// sales load with the provider the company uses (ORVIK_VEN.PARAMETROS.
// LAYOUT_INTEGRACAO 'P' Pathfind, 'T' Trafegus, 'X' Ravex REST) over HTTP with
// JSON bodies: it reads the provider's endpoints from the integration console,
// validates the load's monitoring state, authenticates, runs the action's
// sequence of provider calls and logs each call in ORVIK_MAT.INTEGRACAO_LOG.
//
// The NF-e send drives it hidden: create, set vCodigoEmpresa and
// vSequencialRomaneio, FormShow, btn_EnviaClick, then read vViagemFaturada and
// the text of memoRetorno.
#include "logistics/monitoring/C_IntegracaoMonitoramentoViagens.h"

#include "framework/net/HttpClient.h"

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <memory>

class TConexao;
class JsonStreamWriter;
struct NoJson;

class TF_IntegracaoMonitoramentoViagens : public TCF_IntegracaoMonitoramentoViagens {
    Q_OBJECT
public:
    explicit TF_IntegracaoMonitoramentoViagens(QWidget *owner = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // Kinds of a log row, with their labels.
    enum TTipoLog { tlInclusao = 0, tlAlteracao = 1, tlConsulta = 2, tlExclusao = 3, tlPatch = 4 };
    static QString RotuloTipoLog(int tipo);
    // Situation text and resolve flag of a log row by its status.
    struct SituacaoLog {
        QString situacao;
        int resolve;
    };
    static SituacaoLog SituacaoIntegracao(int status);

    // State (set by the creator: company and load).
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    int vIdApi = 0;
    QString actionButton;
    bool vErro = false;
    bool vViagemFaturada = false;
    QString accessToken;
    int vStatusCode = 0;
    QString vRecurso;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;
    QString vMsgRetorno;
    double vSequencialPedido = 0;
    double vSequencialNota = 0;
    double vSequencialItemNota = 0;
    double vCodigoCliente = 0;
    double vSequencialTipoCliente = 0;
    // Working state of the routing-provider operations.
    double vSequencialProduto = 0;
    double vSequencialItemPedido = 0;
    double vidRetornoRoteirizador = 0;
    QString vIdRota;
    bool vExisteTransportadora = false;

    // Opening and the load.
    virtual void FormShow(QObject *Sender);
    void CarregaDadosRomaneio(double empresa, double romaneio);

    // One line of the progress log: the manager's log while its window shows,
    // else memoRetorno.
    void exibirLog(const QString &texto, const QColor &cor);

    void GravaLogIntegracao(const QString &recurso, int tipo, double idApi, int status, const QString &chave,
                            const QString &envio, const QString &retorno, const QString &identificador);
    double Sequence(const QString &nome);
    // First value found under `chave` (see BuscaCampoJson); "" on any error.
    static QString getCamposJsonString(const QString &json, const QString &chave);
    static QString BuscaCampoJson(const NoJson &objeto, const QString &chave);
    // Raises the communication failure of a 4xx status.
    static void ValidaStatusRetorno(int status);
    bool ValidaParametrizacao(double idApi, const QString &layout);
    bool Autenticacao(double idApi, const QString &recurso);

    // Dispatchers of the actions (the layout argument is not used: each reads
    // Q_Parametros).
    QString OperacaoEnvia(double idApi, const QString &layout);
    QString OperacaoResolve(double idApi, const QString &layout);
    QString OperacaoCancela(double idApi, const QString &layout);
    // The routing actions (the host's order-routing screen clicks them).
    QString OperacaoEnviaCarga(double idApi, const QString &layout);
    QString OperacaoEnviaPedido(double idApi, const QString &layout);
    QString OperacaoRoteirizadorRetorno(double idApi, const QString &layout);
    QString OperacaoRoteirizadorCancelaRotas(double idApi, const QString &layout);
    QString OperacaoRoteirizadorCancelaPedidos(double idApi, const QString &layout);

    // The Ravex working queries: "MonitoramentoRavex" (trip, deliveries,
    // invoices of the load) or "EnviaPedidoRavex" (the order and its client).
    void openQuerys(const QString &modo);

    // Pathfind and Trafegus trip calls.
    bool ConfirmarCarregamento(double idApi, const QString &recurso);
    bool LiberarViagem(double idApi, const QString &recurso);
    bool ConsultarLiberacaoViagem(double idApi, const QString &recurso);
    bool ReverterLiberacaoViagem(double idApi, const QString &recurso);
    bool AtualizarViagem(double idApi, const QString &recurso);
    bool CancelarViagem(double idApi, const QString &recurso);
    bool InserirViagem(double idApi, const QString &recurso);
    // Trafegus fleet and people.
    bool BuscarVeiculoTrafegus(double idApi, const QString &recurso);
    bool EnviarVeiculoTrafegus(double idApi, const QString &recurso);
    bool AtualizarVeiculo(double idApi, const QString &recurso);
    bool BuscarMotorista(double idApi, const QString &recurso);
    bool EnviarMotorista(double idApi, const QString &recurso);
    bool AtualizarMotorista(double idApi, const QString &recurso);
    bool BuscarAjudante(double idApi, const QString &recurso);
    bool EnviarAjudante(double idApi, const QString &recurso);
    bool AtualizarAjudante(double idApi, const QString &recurso);
    bool BuscarTransportador(double idApi, const QString &recurso);
    bool EnviarTransportador(double idApi, const QString &recurso);
    // Ravex invoiced trip.
    bool localizarViagemFaturadaIdentificador(double idApi, const QString &recurso);
    bool enviarViagemFaturada(double idApi, const QString &recurso);
    bool localizarEntrega(double idApi, const QString &recurso);
    bool enviarEntrega(double idApi, const QString &recurso);
    bool enviarNotasFiscais(double idApi, const QString &recurso);
    bool enviarItensNotasFiscais(double idApi, const QString &recurso);
    bool cancelarViagemFaturada(double idApi, const QString &recurso);
    // Ravex reference points, products and orders.
    bool enviarGrupoReferencia(double idApi, const QString &recurso);
    bool ObterEstado(double idApi, const QString &recurso);
    bool ObterCidade(double idApi, const QString &recurso);
    bool enviarPontoReferencia(double idApi, const QString &recurso);
    bool alterarPontoReferencia(double idApi, const QString &recurso);
    bool enviarProdutos(double idApi, const QString &recurso);
    bool enviarPedido(double idApi, const QString &recurso);
    bool enviarItensPedido(double idApi, const QString &recurso);
    // Ravex routes.
    bool obterRotas(double idApi, const QString &recurso);
    bool obterItensRota(double idApi, const QString &recurso, const QString &placa, double idRetornoRoterizador);
    bool cancelarRota(double idApi, const QString &recurso);
    bool cancelarPedido(double idApi, const QString &recurso);
    // Ravex fleet.
    bool enviarTipoVeiculo(double idApi, const QString &recurso);
    bool localizarTransportadora(double idApi, const QString &recurso);
    bool enviarVeiculoRavex(double idApi, const QString &recurso);
    bool alterarVeiculoRavex(double idApi, const QString &recurso);

    // Buttons.
    virtual void btn_EnviaClick(QObject *Sender);
    virtual void btnCorrigeClick(QObject *Sender);
    virtual void btnCancelaClick(QObject *Sender);
    virtual void btnEnviaCargaClick(QObject *Sender);
    virtual void btnEnviaPedidosClick(QObject *Sender);
    virtual void btnProcessaRetornoClick(QObject *Sender);
    virtual void btnCancelaRotaClick(QObject *Sender);

    // The trip document of InserirViagem, as it would be sent now.
    QByteArray DocumentoViagem();

    // The installation's Trafegus application code (ORVIK_TRAFEGUS_APP).
    static QByteArray CodigoAplicacaoTrafegus();

private:
    QString layout() const;
    QString textoRomaneio() const;
    // The resource check of a provider call; false (marking) or a silent abort
    // (aborting) when the resource or its credentials are missing.
    bool verificaRecurso(double idApi, const QString &recurso, const QString &nomeProprio, bool aborta);
    // One request of the common shape; a reply of 500 or above raises.
    orvik::HttpResponse executa(const QByteArray &metodo, const QString &url, const QByteArray &corpo,
                                bool trafegus, const QByteArray &tipo = "application/json");
    // The reply as a JSON object; raises when it is JSON but no object.
    static QJsonObject objetoResposta(const QByteArray &texto, bool exigeObjeto);
    void atualizaRomaneio(const QString &conjunto, const QVariantList &valores);
    void falha(const QString &nomeProprio, const QString &envio, const QString &pendente, const QString &linha);
    void reportaFalhaEnvia(const std::exception &e);
    void reportaFalhaAcao(const std::exception &e);
    void escreveLugar(JsonStreamWriter &w, orvik::Query *q, const QString &cidade, const QString &uf,
                      const QString &latitude, const QString &longitude);
    void escreveConhecimento(JsonStreamWriter &w, const QString &numero, const QString &valor, double idCte);
    // Appends a key to the resource URL, percent-encoded; an empty key
    // shows `falta` in red and stops the call.
    bool urlComChave(const QString &chave, const QString &falta, QString &url);

    // The lookups, registrations and updates of the Trafegus fleet and people.
    struct Consulta;
    struct Cadastro;
    struct Atualizacao;
    bool consulta(double idApi, const QString &recurso, const Consulta &c);
    bool cadastra(double idApi, const QString &recurso, const Cadastro &c);
    bool atualiza(double idApi, const QString &recurso, const Atualizacao &a);
    void gravaCodigoVeiculo(const QString &codigo);
    static void gravaCodigoFuncionario(const QString &codigo, const QString &idEntidade);
    void iniciaAcao(const QString &acao);

    // Ravex: a reply is accepted with status 200 and "success" true.
    static bool aceito(const orvik::HttpResponse &r);
    // Replaces `marca` in `url` by `valor` percent-encoded; an empty value
    // shows a red line and stops the call (false).
    bool trocaMarca(QString &url, const QString &marca, const QString &valor);
    // The send's resources are all configured and the load has a trip row.
    bool prontoViagemFaturada(double idApi);
    bool itensPendentes(double idApi);
    void enviaViagemFaturada(double idApi);
    void gravaLugar(const QString &coluna, const QString &id);
    // The refusal of the routing actions when no routing screen is registered.
    bool telaRoteirizacaoPresente();
    void reportaFalhaCarga(const std::exception &e);
    // The status mapping of the "Envia" and "Envia Carga" failures (404 only for "Envia").
    void reportaFalhaMapeada(const std::exception &e, bool com404, const QString &recurso);
    using Operacao = QString (TF_IntegracaoMonitoramentoViagens::*)(double, const QString &);
    void acaoRoteirizacao(const QString &acao, Operacao operacao, bool carga);
    double BuscaVeiculoPlaca(const QString &placa, int empresa, double romaneio);
    bool PedidoOutraEmpresa(int empresa, double pedido);
    bool PedidoEmRomaneio(int empresa, double pedido);
    bool PedidoCancelado(int empresa, double pedido);
    // Products sent in this order run (product -> provider id).
    QHash<double, QString> m_produtosEnviados;

    std::unique_ptr<TConexao> m_conexao; // the integration connection of the log rows
    orvik::HttpClient m_http;
    // The authorization prepared by Autenticacao.
    QString m_usuarioBasico, m_senhaBasica;
    bool m_basico = false;
    bool m_portador = false;
    // The last reply.
    int m_status = 0;
    QByteArray m_resposta;
};

// The shared instance of the hub (set by whoever creates it).
extern TF_IntegracaoMonitoramentoViagens *F_IntegracaoMonitoramentoViagens;
