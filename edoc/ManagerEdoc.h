#pragma once
// What the electronic-document clients share of the outside e-document
// manager: its per-company connection row (ORVIK_NFE.PARAMETROS), the base
// address, the authentication cookie and paths of its HTTP interface, its reply
// records, and the manager window's side that the dialogs and the boleto engine
// read. The window itself registers through SetManagerEdoc while it exists; until
// then (and in this build: the window is not built yet) there is no manager.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The manager's connection kind (which database connection a client uses).
enum TTipoConexao { tcBDE, tcDBE };

enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };

// One reply of the manager about a document.
struct TRetornoManager {
    double id_documento = 0;
    QString protocolo;
    QString chaveAcesso;
    QString digitoChaveAcesso;
    QString formaEmissao;
    QString modeloDocumento;
    QString codigoRetorno;
    QString descricaoRetorno;
    QString situacao;
    QString descricaoSituacao;
    QString eMailEnviado;
    QString destinatariosEmail;
    QString descricaoFormaEmissao;
    QString dataCancelamento;
    QString dataAutorizacao;
    QString numero_documento;
    QString serie_documento;
    QString protocoloCancelamento;
    QString xmlDestinatario;
    QString dataEncerramento;
    QString protocoloEncerramento;
    QString retorno_completo;
    bool EPEC = false;
};

// A consumer receipt on its way to the manager: its key and TX2 lines.
struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};

namespace orvik::edoc {

// The company's row of ORVIK_NFE.PARAMETROS with the company's CNPJ.
struct ParametrosManager {
    double codigoEmpresa = 0;
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;        // opened (never logged or shown)
    QString delimitador;  // "|" when not configured
    QString delimitadorConfigurado; // as stored (the window refuses an empty one)
    QString serieScan;
    QString motivosContingencia; // separated by ";"
    QString impressoras;
    QString cgc;          // the company's CNPJ as stored
    QString cnpj;         // its digits

    QString EnderecoBase() const;
    QByteArray Cookie() const;
};

// The row of a company (codigoEmpresa) or, with none given, of the current
// company of the library's connection; empty when the company has none.
std::optional<ParametrosManager> LeParametrosManager(std::optional<double> codigoEmpresa = std::nullopt);

// "http://" + the trimmed host + ":" + port; a host that starts with "http"
// already carries its scheme (http or https) and is used as given.
QString EnderecoBase(const QString &host, const QString &porta);
// "/ManagerAPIWeb/" + family (nfe, nfce, cte, mdfe, nfse) + "/" + operation.
QString CaminhoManager(const QString &familia, const QString &operacao);
// The value of the manager's authentication cookie:
// "ManagerAPIWeb=cnpj=<digits>&grupo=<group>&usuario=<user>&senha=<password>;"
// unencoded, as the manager reads it; a group, user or password holding ";",
// "&", "=" or a line break would cut it and is refused (raises).
QByteArray CookieManager(const QString &cnpj, const QString &grupo, const QString &usuario, const QString &senha);
// A value for a query string or a path segment: every byte outside the
// unreserved set is percent-encoded.
QString Codifica(const QString &valor);

// The manager window's side that the dialogs and the boleto engine read.
class TManagerEdoc {
public:
    virtual ~TManagerEdoc() = default;
    // The CT-e issuer chosen in the manager (an entity code); nothing assigns it.
    double FEmitente_CTe = 0;

    // Whether the window is showing, and which of its pages are visible (the
    // load page shows while the manager lists the notes of a load).
    virtual bool Showing() const { return false; }
    virtual bool TabSheetNFeVisible() const { return false; }
    virtual bool TabSheetNFSeVisible() const { return false; }
    virtual bool TabSheetRomaneioVisible() const { return false; }
    // Appends a coloured line to the manager's progress log.
    virtual void exibirLog(const QString & /*Texto*/, const QColor & /*Cor*/) {}
};

// The manager while it is showing, else nullptr.
TManagerEdoc *ManagerEdocVisivel();

// What the manager window answers about an electronic note it managed.
struct TNFe {
    double id_nota_fiscal = 0;
    QString status;           // the status code
    QString descricaoStatus;  // the manager list's SITUACAO_NOTA
};

// The manager window as the note lists open it: on one NF-e (its
// ORVIK_NFE.NOTA_FISCAL id), or on the service notes whose ids are the
// NUMERO values of ORVIK.CLAUSULA_IN under `chave`; each shows the manager
// modally. The library that holds the window installs it when it is loaded
// (edoc/window/GerenciadorEdoc.h).
class TGerenciadorEdoc {
public:
    virtual ~TGerenciadorEdoc() = default;
    virtual TNFe gerenciarNFe(double id_nota_fiscal) = 0;
    virtual void gerenciarNFSe(int chave) = 0;
};

// The installed manager; with none installed it raises
// "O recurso "Gerenciador e-Doc" ainda não está disponível.".
TGerenciadorEdoc &GerenciadorEdoc();
// Installs the manager (nullptr: none).
void InstalaGerenciadorEdoc(std::unique_ptr<TGerenciadorEdoc> gerenciador);

// Raises "O recurso "<recurso>" ainda não está disponível." (the name is
// translated in the AbridoresEdoc context) for a piece not built yet.
[[noreturn]] void RecursoNaoDisponivel(const char *recurso);

// The manager window while it exists, else nullptr.
TManagerEdoc *ManagerEdoc();
void SetManagerEdoc(TManagerEdoc *manager);

} // namespace orvik::edoc
