#pragma once
// tNicePlanetAPI: the client of the rural-property monitoring service. Each
// operation authenticates anew (user, password and domain of the integration
// API row "SMGEO"), talks JSON over HTTP(S) with the framework client's
// time-outs and certificate checks, and writes its exchanges to the
// integration log. A client lives for one user action.
#include <QDateTime>
#include <QString>

namespace orvik {
class Database;
class Query;
} // namespace orvik

class TDMKestrovaAPI;

enum class tMetodo { POST, GET, PUT };

struct TAutenticacao {
    QString status;      // "Autenticado" or empty
    QString smessage;    // the service's refusal
    QString token;
    QString jsonEnviado; // the request, its password masked
    QString jsonRetorno; // the reply, its token masked
};

// The content of one log row.
struct TResultado {
    bool result = false;
    QString jsonEnvio, jsonRetorno, mensagemRetorno, situacaoIntegracao, chave, situacao;
};

struct TPecuarista {
    QString idPecuarista, status;
};

struct TPropriedade {
    QString idPropriedade;
    TPecuarista pecuarista;
    QString idVinculo, status, jsonEnvio, jsonRetorno;
};

// The answer of obterMonitoramento.
struct TMonitoramento {
    QString idSolicitacao;
    QDateTime data_solicitacao;
    QString observacoes, parecer, status_solicitacao, status_solicitacao_descricao;
    QDateTime data_conclusao;
    QString status_compra, status_servico, status_monitoramento, status_monitoramento_descricao, smessage,
        monitoramento, bioma, latitude, longitude, coordenadas_alteradas, tipo_monitoramento;
    QDateTime data_monitoramento;
    QString analista, anotacoes, status, latitudeDecimal, longitudeDecimal, id_smba, nao_teve_comercializacao;
    QDateTime data_cadastro_partida;
    QString user_alteracao_partida, blockChainHash, analise_cartografica_complemento, analise_cartografica_parecer, pdf;
};

// "yyyy-mm-dd hh:mm:ss" (or only the date) as "dd/mm/yyyy hh:mm:ss"; empty stays empty.
QString converterData(const QString &texto);

class tNicePlanetAPI {
public:
    explicit tNicePlanetAPI(orvik::Database *dataBase);
    ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI &) = delete;
    tNicePlanetAPI &operator=(const tNicePlanetAPI &) = delete;

    // One authentication; prefixo and chave only label the log row.
    TAutenticacao autenticacao(const QString &chave, const QString &prefixo);
    TPecuarista listarPecuaristaOffline(const QString &id_ordem_compra_gado, const QString &id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const QString &id_ordem_compra_gado, const QString &id_propriedade_rural);
    // A new request for the property (no idSolicitacao) or the consult of one;
    // failures end in the answer's texts, never as an exception.
    TMonitoramento obterMonitoramento(const QString &car, const QString &unidade_origem,
                                      const QString &id_ordem_compra_gado, const QString &idSolicitacao,
                                      bool exibirMensagem, const QString &prioridade, const QString &observacao,
                                      const QString &id_propriedade_rural);

    QString ServicoHost() const { return FServicoHost; }
    int ServicoIdRecurso() const { return FServicoIdRecurso; }

private:
    void carregarApi(int idApi);
    bool buscarRecurso(const QString &nome);
    void requisicaoJSON(const QString &url, const QString &corpo, QString &resposta, tMetodo metodo,
                        const QString &token);
    void gravarLogIntegracao(const QString &chave, const QString &identificador, const TResultado &resultado,
                             double idRecurso);

    orvik::Database *FDataBase;
    QString FHost, FPorta, FUsuario, FSenha, FDominio, FServico, FServicoHost;
    int FServicoIdRecurso = 0;
    bool FApiCarregada = false;
    TDMKestrovaAPI *FLog = nullptr;
};
