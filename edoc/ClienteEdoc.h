#pragma once
// The e-document window's conversation with the outside manager, apart from
// the window: connection set-up from the company's parameters, the catalogue of
// NF-e requests, the exception check, the consult-line and status parsers.
#include "edoc/ManagerEdoc.h"
#include "framework/net/HttpClient.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace orvik::edoc {

// The manager was not reached, did not answer in time, dropped the connection
// or answered with an HTTP error status: nothing says what it did with the
// request, so a document it may hold keeps its state.
// An HTTP error status reads as kind Other.
class FalhaComunicacao : public orvik::HttpError {
public:
    using HttpError::HttpError;
};

enum class OperacaoNFe {
    Envia, ConsultaLote, ConsultaChave, XmlCancelamento, Xml, Resolve, Descarta, Cancela, CancelaNFSe, Email,
    ExportaXmlNFSe, Status, Modo, StatusNFCe,
};

// How the arguments of a request travel.
enum class FormaCorpo {
    Caminho,      // one argument, appended to the address (percent-encoded)
    Chaves,       // "key=value" lines joined by "&", each value form-encoded
    Bruto,        // as Chaves, but a key whose value is empty is not sent
    TextoInteiro, // the key lines are form-encoded as one text, the body's only line
};

struct RequisicaoNFe {
    OperacaoNFe operacao;
    const char *metodo;
    const char *caminho; // after the base address; Caminho forms append their argument
    FormaCorpo forma;
    std::vector<const char *> campos; // in the order the manager reads them
};

const std::vector<RequisicaoNFe> &CatalogoNFe();
const RequisicaoNFe &RequisicaoDe(OperacaoNFe operacao);

// What the manager's status reply says. indiceModo is the position of the
// mode in the window's combo, or -1 when the mode is none the combo knows.
struct StatusManager {
    QString ambiente;
    QString modo;
    QString scan;
    QString sefaz;
    int indiceModo = -1;
};
StatusManager validarStatus(const QString &retorno);

class ClienteEdoc {
public:
    ClienteEdoc();

    // Which family the window shows: the parser reads the closing fields of
    // an MDF-e, keeps the NFS-e state word as its description and cuts a CT-e
    // recipient XML at its own closing tag.
    bool abaMDFeVisivel = false;
    bool abaNFSeVisivel = false;
    bool familiaCTe = false;

    // Sets up the connection for a company (nullopt: the current company);
    // a null cnpj means the company's own. Returns the error box text, empty
    // on success; on error the previous connection stays as it was.
    QString configurarParametrosEDoc(const QVariant &cnpj, std::optional<double> codigoEmpresa = std::nullopt);

    // Points the client at another manager (a point of sale's): base address,
    // cookie and delimiter as given.
    void configurarConexao(const QString &serverURL, const QByteArray &cookie, const QString &delimitador);

    QString serverURL() const { return m_serverURL; }
    QString delimitador() const { return m_delimitador; }
    QByteArray cookie() const { return m_cookie; }
    const ParametrosManager &parametros() const { return m_parametros; }
    int timeoutConexaoMs() const { return m_timeoutConexaoMs; }
    int timeoutTotalMs() const { return m_timeoutTotalMs; }

    // Sends one request of the catalogue with its arguments in the order of
    // its fields and returns the reply text. Transport failures and HTTP
    // error statuses raise FalhaComunicacao.
    QString executar(OperacaoNFe operacao, const QStringList &valores = {}) const;
    // A request outside the catalogue: `caminho` after the base address, its
    // arguments already percent-encoded; a form body when one is given.
    QString enviar(const QByteArray &metodo, const QString &caminho, const QByteArray &corpoFormulario = {}) const;

    void validaException(const QString &retorno) const;
    static bool validaExceptionSemRetornarExcecao(const QString &retorno);

    void interpretarRetornoConsulta(const QString &linha, TRetornoManager &retorno, double id) const;
    void consultarNFe(const QString &chave, TRetornoManager &retorno, double id) const;
    // Why an access key is no valid key (44 digits and the check digit of the
    // framework's routine); empty when it is one.
    static QString erroChaveAcesso(const QString &chave);
    // Raises when a consult's line by key is not about that key.
    void confereChaveConsulta(const QString &chave, const QString &linha, const TRetornoManager &retorno) const;
    static QString retornaDescricaoSituacao(const QString &situacao);

    // The consult of the family on screen, run again after a resolve; the
    // NF-e consult by key when none is set.
    std::function<void(const QString &chave, TRetornoManager &retorno, double id)> consultaDaFamilia;
    // The result of a send (the given batch-consult line) or of a resolve
    // (the document consulted again), with the contingency of the chosen mode.
    void processarRetornoEnvio(int id, const QString &chave, TRetornoManager &retorno, bool aposResolver,
                               const QString &modo, const QString &linha) const;

    // The status request, for a company in country 5860 and a chosen mode other
    // than FS-DA and EPEC; nullopt when no request is due.
    std::optional<StatusManager> consultarStatusNFe(const QString &modoEscolhido) const;

private:
    QString m_serverURL;
    QString m_delimitador;
    QByteArray m_cookie;
    ParametrosManager m_parametros;
    int m_timeoutConexaoMs;
    int m_timeoutTotalMs;
};

} // namespace orvik::edoc
