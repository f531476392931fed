/*
 * Sends requests to the manager's HTTP API for fiscal documents and turns its delimited text
 * answers into TRetornoManager and StatusManager. Address, cookie and delimiter must be set first,
 * through configurarParametrosEDoc or configurarConexao, because sending and parsing read them
 * from the object. A request goes from its catalogue row through executar, which checks and
 * encodes the values, to enviar, which sends it and throws on a failed answer. consultarNFe then
 * looks for an exception text, splits the line and compares the key, while processarRetornoEnvio
 * reads the answer to a send or consults again. Describing a situation also queries the database.
 */
#include "edoc/ClienteEdoc.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/net/HttpClient.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"

#include <QDate>
#include <QRegularExpression>

namespace orvik::edoc {

namespace {

// A missing variable reads as empty text, which toInt rejects, so it takes the default just as
// "abc", "0" or "-5" do; "30" gives 30.
int SegundosConfigurados(const char *nome, int padrao)
{
    bool ok = false;
    const int valor = qEnvironmentVariable(nome).trimmed().toInt(&ok);
    return ok && valor > 0 ? valor : padrao;
}

// Text after the first marker (case ignored) and `pular` characters more;
// empty when the marker is missing.
QString Apos(const QString &texto, const QString &marcador, int pular = 0)
{
    const int p = texto.indexOf(marcador, 0, Qt::CaseInsensitive);
    return p < 0 ? QString() : texto.mid(p + marcador.size() + pular);
}

// Text before the marker, or all of it when the marker is missing.
QString Antes(const QString &texto, const QString &marcador)
{
    const int p = texto.indexOf(marcador, 0, Qt::CaseInsensitive);
    return p < 0 ? texto : texto.left(p);
}

// An orvik::Error carries its text as a QString; other exceptions have bytes in what(), read here
// in the local encoding.
QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

// Separators become spaces before the trim, so "NORMAL |" ends as "NORMAL" and can be compared
// with the mode names.
QString Limpo(QString texto)
{
    texto.replace(u'|', u' ').replace(u';', u' ');
    return texto.trimmed();
}

// Reads delimited fields in turn; the last one runs to the end of the line.
class Campos {
public:
    // The delimiter must not be empty: an empty one is found at m_pos itself, and the reader would
    // return empty fields without advancing.
    Campos(const QString &linha, const QString &delimitador) : m_linha(linha), m_delimitador(delimitador) {}
    QString proximo()
    {
        // Reading past the end gives empty fields, not an error, so an answer with fewer fields
        // leaves the later ones empty.
        if (m_pos >= m_linha.size())
            return {};
        const int p = m_linha.indexOf(m_delimitador, m_pos);
        QString campo;
        // Without a further delimiter the field takes the remaining text and m_pos moves to the
        // end, which makes later calls return empty.
        if (p < 0) {
            campo = m_linha.mid(m_pos);
            m_pos = int(m_linha.size());
        } else {
            campo = m_linha.mid(m_pos, p - m_pos);
            m_pos = p + int(m_delimitador.size());
        }
        return campo;
    }
    // Gives the unread text without advancing and without splitting it at delimiters, which is
    // what a trailing XML needs.
    QString resto() const { return m_pos >= m_linha.size() ? QString() : m_linha.mid(m_pos); }

private:
    QString m_linha;
    QString m_delimitador;
    int m_pos = 0;
};

} // namespace

// For FormaCorpo::Caminho the path ends where the value is appended, as in "Filtro=chave=". The
// names in Campos= set the order of the answer's fields, and interpretarRetornoConsulta reads them
// in that same order, so the two must change together. The lote query's additional xmldestinatario
// comes last because it is read as the rest of the line.
const std::vector<RequisicaoNFe> &CatalogoNFe()
{
    // Built once on first use and kept for the life of the program, so the references handed out
    // by RequisicaoDe stay valid.
    static const std::vector<RequisicaoNFe> catalogo{
            {OperacaoNFe::Envia, "POST", "/ManagerAPIWeb/nfe/envia", FormaCorpo::Chaves, {"arquivo"}},
            {OperacaoNFe::ConsultaLote, "GET",
             "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
             "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=",
             FormaCorpo::Caminho, {"lote"}},
            {OperacaoNFe::ConsultaChave, "GET",
             "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
             "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=",
             FormaCorpo::Caminho, {"chave"}},
            {OperacaoNFe::XmlCancelamento, "GET",
             "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=",
             FormaCorpo::Caminho, {"chave"}},
            {OperacaoNFe::Xml, "GET", "/ManagerAPIWeb/nfe/xml?ChaveNota=", FormaCorpo::Caminho, {"chave"}},
            {OperacaoNFe::Resolve, "POST", "/ManagerAPIWeb/nfe/resolve", FormaCorpo::Chaves, {"chaveNota"}},
            {OperacaoNFe::Descarta, "POST", "/ManagerAPIWeb/nfe/descarta", FormaCorpo::Chaves, {"chaveNota"}},
            {OperacaoNFe::Cancela, "POST", "/ManagerAPIWeb/nfe/cancela", FormaCorpo::Chaves,
             {"ChaveNota", "Justificativa", "CNPJ", "Grupo"}},
            {OperacaoNFe::CancelaNFSe, "POST", "/ManagerAPIWeb/nfse/cancela", FormaCorpo::Bruto,
             {"NomeCidade", "SerieRPS", "NumRPS", "IDIntegracao", "CNPJ", "Grupo"}},
            {OperacaoNFe::Email, "POST", "/ManagerAPIWeb/nfe/email", FormaCorpo::TextoInteiro,
             {"EmailDestinatario", "ChaveNota", "Assunto", "Texto", "AnexaPDF"}},
            {OperacaoNFe::ExportaXmlNFSe, "POST", "/ManagerAPIWeb/nfse/exportaxml", FormaCorpo::TextoInteiro,
             {"DtInicial", "DtFinal", "NInicial", "NFinal", "Tipo", "NomeCidade", "URL", "CNPJ"}},
            {OperacaoNFe::Status, "GET", "/ManagerAPIWeb/nfe/status", FormaCorpo::Caminho, {}},
            {OperacaoNFe::Modo, "GET", "/ManagerAPIWeb/nfe/modo?Modo=", FormaCorpo::Caminho, {"modo"}},
            {OperacaoNFe::StatusNFCe, "GET", "/ManagerAPIWeb/nfce/status", FormaCorpo::Caminho, {}},
    };
    return catalogo;
}

// Searches the rows by operation; an enumerator without a row ends in the exception, so a new
// operation needs its catalogue entry.
const RequisicaoNFe &RequisicaoDe(OperacaoNFe operacao)
{
    for (const auto &r : CatalogoNFe())
        if (r.operacao == operacao)
            return r;
    throw orvik::Error(QStringLiteral("Requisição do Manager eDoc desconhecida"));
}

// Cuts the text marker by marker, each search starting after the one before, so the order of the
// steps must follow the order in the answer. "AMBIENTE=X|MODOATUAL=NORMAL|SCAN=..." gives ambiente
// "X", modo "NORMAL" and indiceModo 0. When a marker is missing, Apos returns empty text and the
// fields after it stay empty.
StatusManager validarStatus(const QString &retorno)
{
    StatusManager s;
    QString texto = retorno;
    // "\r\n" is replaced first so that the pair becomes one space and not two.
    texto.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    texto = texto.trimmed();

    texto = Apos(texto, QStringLiteral("AMBIENTE="));
    s.ambiente = Limpo(Antes(texto, QStringLiteral("MODOATUAL")));
    texto = Apos(texto, QStringLiteral("MODOATUAL="));
    s.modo = Limpo(Antes(texto, QStringLiteral("SCAN=")));
    const QString modo = s.modo.toUpper();
    // Several names share an index; a mode not listed here leaves indiceModo at the initial value
    // of StatusManager.
    if (modo == QLatin1String("NORMAL"))
        s.indiceModo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        s.indiceModo = 1;
    else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("SVCRS"))
        s.indiceModo = 2;
    else if (modo == QLatin1String("EPEC"))
        s.indiceModo = 3;
    texto = Apos(texto, QStringLiteral("SCAN="), 4);
    s.scan = Limpo(Antes(texto, QStringLiteral("NORMAL=")));
    texto = Apos(texto, QStringLiteral("NORMAL="), 4);
    s.sefaz = Limpo(Antes(texto, QStringLiteral("[Estatística]")));
    return s;
}

// The environment is read at construction, in seconds, and kept in milliseconds: the defaults 10
// and 120 become 10000 and 120000. Changing a variable later does not affect an existing object.
ClienteEdoc::ClienteEdoc()
    : m_timeoutConexaoMs(SegundosConfigurados("ORVIK_EDOC_TIMEOUT_CONEXAO", 10) * 1000),
      m_timeoutTotalMs(SegundosConfigurados("ORVIK_EDOC_TIMEOUT_TOTAL", 120) * 1000)
{
}

// Returns empty text on success and the error message otherwise, so callers must test the result
// instead of catching an exception. The members are assigned after the checks and the cookie have
// succeeded, and a failed call therefore leaves the earlier connection as it was.
QString ClienteEdoc::configurarParametrosEDoc(const QVariant &cnpj, std::optional<double> codigoEmpresa)
{
    try {
        // With no stored parameters an empty set is used, which then fails the first check with
        // the message about the host.
        const ParametrosManager p = LeParametrosManager(codigoEmpresa).value_or(ParametrosManager{});
        // The pairs hold references into p, and their order decides which message appears when
        // several values are missing. The delimiter is checked as configured, while the one used
        // later is p.delimitador.
        const std::pair<const QString &, const char *> obrigatorios[] = {
            {p.host, "Atenção! Host não configurado!"},
            {p.porta, "Atenção! Porta não configurada!"},
            {p.grupo, "Atenção! Grupo não configurado!"},
            {p.usuario, "Atenção! Usuario não configurado!"},
            {p.senha, "Atenção! Senha não configurada!"},
            {p.delimitadorConfigurado, "Atenção! Delimitador não configurado!"},
        };
        for (const auto &[valor, mensagem] : obrigatorios)
            if (valor.trimmed().isEmpty())
                throw orvik::Error(QString::fromUtf8(mensagem));
        // A null or invalid argument falls back to the CNPJ of the parameters.
        const QString cnpjUsado = cnpj.isNull() || !cnpj.isValid() ? p.cnpj : cnpj.toString();
        const QByteArray cookie = CookieManager(cnpjUsado, p.grupo, p.usuario, p.senha);
        m_serverURL = p.EnderecoBase();
        m_cookie = cookie;
        m_delimitador = p.delimitador;
        m_parametros = p;
        return {};
    } catch (const std::exception &e) {
        return QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\n") +
               MensagemDe(e);
    }
}

void ClienteEdoc::configurarConexao(const QString &serverURL, const QByteArray &cookie, const QString &delimitador)
{
    m_serverURL = serverURL;
    m_cookie = cookie;
    m_delimitador = delimitador;
}

// Values are matched to the row's fields by position, so callers pass them in catalogue order.
// Depending on the form they are appended to the path, joined as encoded pairs or sent as one
// encoded text.
QString ClienteEdoc::executar(OperacaoNFe operacao, const QStringList &valores) const
{
    const RequisicaoNFe &r = RequisicaoDe(operacao);
    // Checked before the loop, which indexes valores by the number of fields and would otherwise
    // read past a short list.
    if (valores.size() != qsizetype(r.campos.size()))
        throw orvik::Error(QStringLiteral("Requisição %1: %2 valores esperados").arg(r.caminho).arg(r.campos.size()));
    QString caminho = QString::fromLatin1(r.caminho);
    QByteArray corpo;
    QStringList linhas;
    for (size_t i = 0; i < r.campos.size(); ++i) {
        const QString nome = QString::fromLatin1(r.campos[i]);
        const QString &valor = valores[qsizetype(i)];
        switch (r.forma) {
        case FormaCorpo::Caminho:
            caminho += Codifica(valor);
            break;
        case FormaCorpo::Bruto:
            // Bruto drops an empty value, pair and all, where Chaves would send "Grupo="; the
            // break leaves the switch, not the loop.
            if (valor.isEmpty())
                break;
            [[fallthrough]];
        case FormaCorpo::Chaves:
            linhas << nome + u'=' + CodificaURL(valor);
            break;
        case FormaCorpo::TextoInteiro:
            // Left unencoded here because the whole text is encoded once after the loop; encoding
            // the value now would encode it twice.
            linhas << nome + u'=' + valor;
            break;
        }
    }
    // The values are already encoded, so an '&' within one cannot be taken for the separator added
    // here.
    if (r.forma == FormaCorpo::Chaves || r.forma == FormaCorpo::Bruto)
        corpo = linhas.join(u'&').toUtf8();
    else if (r.forma == FormaCorpo::TextoInteiro)
        corpo = CodificaURL(linhas.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
    return enviar(r.metodo, caminho, corpo);
}

// Needs m_serverURL and m_cookie set beforehand. Both a transport error and a refused status leave
// as FalhaComunicacao, so a returned text comes from an answer that passed resp.ok().
QString ClienteEdoc::enviar(const QByteArray &metodo, const QString &caminho, const QByteArray &corpoFormulario) const
{
    orvik::HttpRequest req;
    req.method = metodo;
    req.url = m_serverURL + caminho;
    req.connectTimeoutMs = m_timeoutConexaoMs;
    req.timeoutMs = m_timeoutTotalMs;
    req.headers = {{"Cookie", m_cookie},
                   {"Content-Language", "pt-br"},
                   {"Accept", "*/*"},
                   {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
    // The form body and its content type go out with POST; for GET the values are already in the
    // path.
    if (metodo == "POST") {
        req.body = corpoFormulario;
        req.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    }

    orvik::HttpResponse resp;
    try {
        resp = orvik::HttpClient().send(req);
    } catch (const orvik::HttpError &e) {
        throw FalhaComunicacao(e.kind(), e.Message(), e.curlCode());
    }
    if (!resp.ok())
        throw FalhaComunicacao(orvik::HttpError::Other, QStringLiteral("O Manager eDoc respondeu %1 a %2")
                               .arg(resp.status)
                               .arg(orvik::RedactUrl(req.url)));
    return QString::fromUtf8(resp.body);
}

// Returns quietly when the text has no exception mark. Otherwise it drops the first field and
// joins the second to the rest: with ',' as delimiter, "EXCEPTION,EErro,Falha" throws "EErro
// Falha". Without a delimiter the whole text becomes the message.
void ClienteEdoc::validaException(const QString &retorno) const
{
    if (!validaExceptionSemRetornarExcecao(retorno))
        return;
    QString texto = retorno;
    const int p = texto.indexOf(m_delimitador);
    if (p >= 0)
        texto = texto.mid(p + m_delimitador.size());
    const int q = texto.indexOf(m_delimitador);
    const QString nome = q < 0 ? texto : texto.left(q);
    const QString resto = q < 0 ? QString() : texto.mid(q + m_delimitador.size());
    throw orvik::Error(nome + u' ' + resto);
}

// The word counts anywhere in the answer and in either case, not just at its start.
bool ClienteEdoc::validaExceptionSemRetornarExcecao(const QString &retorno)
{
    return retorno.toUpper().contains(QLatin1String("EXCEPTION"));
}

QString ClienteEdoc::retornaDescricaoSituacao(const QString &situacao)
{
    return orvik::SelectValue(QStringLiteral("SELECT SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(:S), 1, 100) FROM DUAL"),
                              {{QStringLiteral("S"), situacao}})
        .toString();
}

// Fills retorno field by field and then reduces the manager's situation word to a one-letter code
// where a rule applies. Words without a rule, such as RECEBIDA with no authorization in the
// message, stay as they came.
void ClienteEdoc::interpretarRetornoConsulta(const QString &linha, TRetornoManager &retorno, double id) const
{
    try {
        const bool marcaEPEC = linha.contains(QLatin1String(" EPEC "));
        Campos campos(linha, m_delimitador);
        retorno.protocolo = campos.proximo();
        retorno.chaveAcesso = campos.proximo();
        retorno.digitoChaveAcesso = retorno.chaveAcesso.right(1);
        // Offsets count from zero within the 44-digit key. In
        // 50261212345678000190550010000000101123456787 offset 34 is "1", offsets 20 and 21 are
        // "55", and the last digit is "7".
        retorno.formaEmissao = retorno.chaveAcesso.mid(34, 1);
        retorno.modeloDocumento = retorno.chaveAcesso.mid(20, 2);
        retorno.EPEC = retorno.modeloDocumento == QLatin1String("55") &&
                       (marcaEPEC || retorno.formaEmissao == QLatin1String("4"));
        retorno.codigoRetorno = campos.proximo();
        retorno.descricaoRetorno = campos.proximo();
        retorno.situacao = campos.proximo();
        retorno.eMailEnviado = campos.proximo();
        retorno.destinatariosEmail = campos.proximo();
        retorno.dataCancelamento = campos.proximo();
        retorno.dataAutorizacao = campos.proximo();
        retorno.numero_documento = campos.proximo();
        retorno.serie_documento = campos.proximo();
        retorno.protocoloCancelamento = campos.proximo();
        // With abaMDFeVisivel two closing fields follow; otherwise the remainder is taken as XML,
        // unsplit, as it may contain the delimiter.
        if (abaMDFeVisivel) {
            retorno.dataEncerramento = campos.proximo();
            retorno.protocoloEncerramento = campos.proximo();
        } else if (const QString resto = campos.resto(); !resto.trimmed().isEmpty()) {
            // The manager writes nine characters of its own before the XML.
            const QString fim = familiaCTe ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>");
            QString xml = resto.mid(9);
            // Whatever follows the closing tag is cut off; if the tag is not found the text is
            // kept whole.
            if (const int p = xml.indexOf(fim); p >= 0)
                xml = xml.left(p + fim.size());
            retorno.xmlDestinatario = xml;
        }

        // Upper-case copies are taken first, since retorno.situacao is overwritten below while the
        // tests still need the original word.
        const QString estado = retorno.situacao.toUpper();
        const QString motivo = retorno.descricaoRetorno.toUpper();
        const bool autorizado = motivo.contains(QLatin1String("AUTORIZADO"));
        if (estado == QLatin1String("ENCERRADA"))
            retorno.situacao = QStringLiteral("E");
        else if (estado == QLatin1String("AUTORIZADA"))
            retorno.situacao = QStringLiteral("A");
        else if (estado == QLatin1String("CANCELADA"))
            retorno.situacao = QStringLiteral("C");
        else if (estado == QLatin1String("DENEGADA"))
            retorno.situacao = QStringLiteral("G");
        else if (estado == QLatin1String("REJEITADA") || estado == QLatin1String("INUTILIZADA")) {
            // A rejection that speaks of an authorized document, or belongs to an EPEC, becomes P
            // instead of D; INUTILIZADA in that case keeps its word.
            if (!autorizado && !retorno.EPEC)
                retorno.situacao = QStringLiteral("D");
            else if (estado == QLatin1String("REJEITADA"))
                retorno.situacao = QStringLiteral("P");
        } else if (estado == QLatin1String("RECEBIDA") && (autorizado || retorno.EPEC))
            retorno.situacao = QStringLiteral("P");

        // Runs after the mapping and overrides it: REJEITADA with "DUPLICIDADE" in the message is
        // first D and ends as P.
        if (motivo.contains(QLatin1String("INDEVIDO")) || motivo.contains(QLatin1String("EXISTE CT-E JA AUTORIZADO")) ||
            motivo.contains(QLatin1String("LOTE EM PROCESSAMENTO")) || motivo.contains(QLatin1String("DUPLICIDADE")))
            retorno.situacao = QStringLiteral("P");
        else if (motivo.contains(QLatin1String("POSTERIOR A DATA/HORA")) && abaMDFeVisivel)
            retorno.situacao = QStringLiteral("P");

        // An empty situation skips the database query, and with abaNFSeVisivel the situation
        // itself serves as description.
        if (retorno.situacao.isEmpty())
            retorno.descricaoSituacao.clear();
        else
            retorno.descricaoSituacao =
                abaNFSeVisivel ? retorno.situacao : retornaDescricaoSituacao(retorno.situacao);
        retorno.id_documento = id;
    } catch (const std::exception &e) {
        // The id is set on failure too, so the caller can still tell which document the error
        // belongs to.
        retorno.id_documento = id;
        throw orvik::Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \n") +
                           MensagemDe(e));
    }
}

// Reads the first line of the answer. retorno is filled before the key is compared, so after an
// exception it may already hold another document's values and must not be applied. A line of empty
// fields returns normally, with the fields of retorno empty.
void ClienteEdoc::consultarNFe(const QString &chave, TRetornoManager &retorno, double id) const
{
    const QString resposta = executar(OperacaoNFe::ConsultaChave, {chave});
    validaException(resposta);
    const QString linha = resposta.section(u'\n', 0, 0).remove(u'\r');
    interpretarRetornoConsulta(linha, retorno, id);
    confereChaveConsulta(chave, linha, retorno);
    if (QString(linha).remove(m_delimitador).trimmed().isEmpty())
        return;
    if (const QString erro = erroChaveAcesso(retorno.chaveAcesso); !erro.isEmpty())
        throw orvik::Error(QStringLiteral("A chave de acesso %1 da resposta do Manager eDoc não é válida: %2")
                               .arg(retorno.chaveAcesso, erro));
}

// An empty result means the key passed. The 44-digit test comes first, so ValidaChaveAcesso gets
// nothing but keys of full length.
QString ClienteEdoc::erroChaveAcesso(const QString &chave)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    if (!digitos.match(chave).hasMatch())
        return QStringLiteral("a chave deve ter 44 dígitos");
    QString mensagem;
    ValidaChaveAcesso(chave, 0, QString(), QDate(), 0, 0, 0, QString(), mensagem);
    return mensagem.trimmed();
}

void ClienteEdoc::confereChaveConsulta(const QString &chave, const QString &linha, const TRetornoManager &retorno) const
{
    // A line that is not the asked document's (a proxy's page, another key)
    // must not be applied to it; a line of empty fields found nothing.
    if (QString(linha).remove(m_delimitador).trimmed().isEmpty())
        return;
    // Spaces around either key are ignored, and the quoted answer is cut to 200 characters to keep
    // a whole page out of the message.
    if (retorno.chaveAcesso.trimmed() != chave.trimmed())
        throw orvik::Error(QStringLiteral("A resposta do Manager eDoc à consulta da chave %1 não traz essa chave: %2")
                               .arg(chave, linha.left(200)));
}

// With aposResolver the document is consulted again, by consultaDaFamilia when set and else by
// consultarNFe; otherwise the line itself is interpreted. The contingency result is applied last,
// over what either path filled in.
void ClienteEdoc::processarRetornoEnvio(int id, const QString &chave, TRetornoManager &retorno, bool aposResolver,
                                        const QString &modo, const QString &linha) const
{
    try {
        // Judged from the line of the send even when the document is consulted again. For "EPEC"
        // the line needs EPEC, 124 and either RECEBIDO or ENVIAD, which covers several endings of
        // the word.
        const QString texto = linha.toUpper();
        bool registrada = false;
        if (modo == QLatin1String("FS-DA"))
            registrada = texto.contains(QLatin1String("REGISTRADA")) && texto.contains(QLatin1String("999"));
        else if (modo == QLatin1String("CONTINGENCIA"))
            registrada = texto.contains(QLatin1String("REGISTRADA"));
        else if (modo == QLatin1String("DPEC"))
            registrada = texto.contains(QLatin1String("DPEC")) && texto.contains(QLatin1String("124")) &&
                         texto.contains(QLatin1String("RECEBIDO"));
        else if (modo == QLatin1String("EPEC"))
            registrada = texto.contains(QLatin1String("EPEC")) && texto.contains(QLatin1String("124")) &&
                         (texto.contains(QLatin1String("RECEBIDO")) || texto.contains(QLatin1String("ENVIAD")));

        if (!aposResolver)
            interpretarRetornoConsulta(linha, retorno, id);
        else if (consultaDaFamilia)
            consultaDaFamilia(chave, retorno, id);
        else
            consultarNFe(chave, retorno, id);
        retorno.id_documento = id;

        if (retorno.EPEC && retorno.codigoRetorno == QLatin1String("468"))
            retorno.descricaoRetorno += QStringLiteral("\nPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz "
                                                       "Nacional e Realize a Trasmissão da NFe Novamente.");
        // A registered contingency replaces code, situation and texts: CONTINGENCIA and FS-DA give
        // 999, DPEC and EPEC give 124, and all of them end as P.
        if (registrada) {
            const bool mdfe = modo == QLatin1String("CONTINGENCIA");
            retorno.codigoRetorno = mdfe || modo == QLatin1String("FS-DA") ? QStringLiteral("999") : QStringLiteral("124");
            retorno.situacao = QStringLiteral("P");
            retorno.descricaoSituacao = QStringLiteral("Processamento");
            retorno.descricaoRetorno =
                mdfe ? QStringLiteral("MDFe emitido em Contingência") : QStringLiteral("NFe emitida em Contingência ") + modo;
            retorno.descricaoFormaEmissao = modo;
        }
    } catch (const std::exception &e) {
        retorno.id_documento = id;
        throw orvik::Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \n") +
                           MensagemDe(e));
    }
}

// Returns nullopt without sending a request when the configured country code is not 5860 or the
// chosen mode is FS-DA or EPEC, in upper or lower case. Callers must tell this apart from a
// StatusManager with empty fields.
std::optional<StatusManager> ClienteEdoc::consultarStatusNFe(const QString &modoEscolhido) const
{
    if (RetornaConfiguracao(QStringLiteral("codigo_pais_empresa")).toInt() != 5860)
        return std::nullopt;
    const QString modo = modoEscolhido.toUpper();
    if (modo == QLatin1String("FS-DA") || modo == QLatin1String("EPEC"))
        return std::nullopt;
    return validarStatus(executar(OperacaoNFe::Status));
}

} // namespace orvik::edoc
