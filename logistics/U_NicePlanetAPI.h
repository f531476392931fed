#pragma once
// tNicePlanetAPI: the client of the rural-property monitoring service. Each
// operation authenticates anew (user, password and domain of the integration
// API row "SMGEO"), talks JSON over HTTP(S) with the framework client's
// time-outs and certificate checks, and writes its exchanges to the
// integration log. A client lives for one user action.
#include <QDateTime>
#include <QString>
#include <vector>

namespace orvik {
class Database;
class Query;
struct HttpPart;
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

// Results of the registration operations: the record's id at the service (empty
// on failure, `status` then holding why).
struct TVinculo {
    QString idVinculo, status;
};
struct TGTA {
    QString idGTA, status;
};
namespace niceplanet {
// An invoice at the monitoring service (the e-document subsystem has a record of its own).
struct TNFe {
    QString idNFe, status;
};
} // namespace niceplanet
// A document attached to a rancher or a property; `url` is where the service keeps it.
struct TArquivo {
    QString idArquivo, url, status;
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
// 1-based position of the last `caractere` in `texto`; 0 when absent.
int ultimaPosicao(const QString &texto, const QString &caractere);
// `texto` up to and including its last '}'; empty when it has none.
QString ajustarRetornoJSON(const QString &texto);
// {"Erro": mensagem}, written by a JSON writer.
QString jsonErro(const QString &mensagem);
// The parts of a file upload: every member of the JSON object `corpo` other
// than "file" as a field, in the object's order, then the file that "file"
// names with the MIME type of its name. Raises for a body that is not an
// object and for a file that cannot be read.
std::vector<orvik::HttpPart> formularioMultipart(const QString &corpo);

class tNicePlanetAPI {
public:
    explicit tNicePlanetAPI(orvik::Database *dataBase);
    ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI &) = delete;
    tNicePlanetAPI &operator=(const tNicePlanetAPI &) = delete;

    // One authentication; prefixo and chave only label the log row.
    TAutenticacao autenticacao(const QString &chave, const QString &prefixo);
    // The monitoring's token when the caller has one, else a new one for the order; empty, with the
    // authentication's message in `falha`, when it fails.
    QString tokenDaOrdem(const QString &tokenMonitoramento, const QString &id_ordem_compra_gado, QString &falha);
    TPecuarista listarPecuaristaOffline(const QString &id_ordem_compra_gado, const QString &id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const QString &id_ordem_compra_gado, const QString &id_propriedade_rural);
    // A new request for the property (no idSolicitacao) or the consult of one;
    // failures end in the answer's texts, never as an exception.
    TMonitoramento obterMonitoramento(const QString &car, const QString &unidade_origem,
                                      const QString &id_ordem_compra_gado, const QString &idSolicitacao,
                                      bool exibirMensagem, const QString &prioridade, const QString &observacao,
                                      const QString &id_propriedade_rural);

    // Registration at the service. `id` labels the authentication and the log
    // row and must not be empty; `jsonEnvio` is the request body (for the file
    // inserts its "file" member names the local file posted with the form).
    // `jsonRetorno` receives the reply, or jsonErro of the failure when there is
    // none. Failures end in the result (empty id, `status` the message), never
    // as an exception, except a failing log write.
    TPecuarista inserirPecuarista(const QString &idPecuarista, const QString &jsonEnvio, QString &jsonRetorno);
    TPropriedade inserirPropriedade(const QString &idPropriedade, const QString &jsonEnvio, QString &jsonRetorno);
    TVinculo inserirVinculo(const QString &idVinculo, const QString &jsonEnvio, QString &jsonRetorno);
    TGTA inserirGTA(const QString &idGTA, const QString &jsonEnvio, QString &jsonRetorno);
    niceplanet::TNFe inserirNFe(const QString &idNFe, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo inserirArquivoPecuarista(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo inserirArquivoPropriedade(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);
    TPecuarista alterarPecuarista(const QString &idPecuarista, const QString &jsonEnvio, QString &jsonRetorno);
    TPropriedade alterarPropriedade(const QString &idPropriedade, const QString &jsonEnvio, QString &jsonRetorno);
    TVinculo alterarVinculo(const QString &idVinculo, const QString &jsonEnvio, QString &jsonRetorno);
    niceplanet::TNFe alterarNFe(const QString &idNFe, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo alterarArquivoPecuarista(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);
    TArquivo alterarArquivoPropriedade(const QString &idArquivo, const QString &jsonEnvio, QString &jsonRetorno);

    // Online lookups: a rancher by CPF (a service answering false: not found,
    // no error) and a property by CAR with its rancher (raises when the
    // service does not know the CAR). A given token skips the authentication.
    TPecuarista listarPecuarista(const QString &cpf, const QString &id_ordem_compra_gado);
    TPropriedade listarPropriedade(const QString &car, const QString &id_ordem_compra_gado,
                                   const QString &tokenMonitoramento);

    QString ServicoHost() const { return FServicoHost; }
    int ServicoIdRecurso() const { return FServicoIdRecurso; }

private:
    void carregarApi(int idApi);
    bool buscarRecurso(const QString &nome);
    void requisicaoJSON(const QString &url, const QString &corpo, QString &resposta, tMetodo metodo,
                        const QString &token);
    // A form post: the members of `corpo` (a JSON object) other than "file" as
    // fields in their order, then the file that "file" names with the MIME type
    // of its name. A file that cannot be read fails the exchange.
    void requisicaoMultipart(const QString &url, const QString &corpo, QString &resposta, tMetodo metodo,
                             const QString &token);
    TPecuarista listarPecuarista(const QString &cpf, const QString &id_ordem_compra_gado,
                                 const QString &tokenMonitoramento);
public:
    struct Operacao;

private:
    struct Registro {
        QString id, status, url;
    };
    Registro registrar(const Operacao &op, const QString &id, const QString &jsonEnvio, QString &jsonRetorno);
    void gravarLogIntegracao(const QString &chave, const QString &identificador, const TResultado &resultado,
                             double idRecurso);

    orvik::Database *FDataBase;
    QString FHost, FPorta, FUsuario, FSenha, FDominio, FServico, FServicoHost;
    int FServicoIdRecurso = 0;
    bool FApiCarregada = false;
    TDMKestrovaAPI *FLog = nullptr;
};
