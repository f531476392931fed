/*
 * Asks the e-document manager for the registry entry of a CNPJ in one state, reads the XML reply
 * into XMLCadastro and reduces it to a result code. ConsultaCNPJ drives ConsultaCadastro, which
 * takes the reply from the day's cache or over HTTP, and the tag and entity helpers cut the values
 * out of it. In the window, cxButton1Click runs the same path, looks up the CEP found through
 * _F_CEP and offers both addresses; b_confirmarClick then writes the chosen one back. A failed
 * request ends as an empty SituacaoRetorno with the message in MotivoRetorno, while an abort goes
 * through to the caller.
 */
#include "edoc/lookups/U_SEFAZ.h"

#include "edoc/ManagerEdoc.h"
#include "edoc/Trabalho.h"
#include "edoc/lookups/U_CEP.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>

namespace {

Q_LOGGING_CATEGORY(lcSefaz, "orvik.edoc.sefaz")

constexpr int kMaximoCache = 4000;

// Keeps the digits in their order and drops the rest: "12.345-678" gives "12345678".
QString SomenteNumeros(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// The body as text: the charset the reply declares, UTF-8 otherwise.
QString TextoResposta(const orvik::HttpResponse &resposta)
{
    // Lowered first, so that "charset=ISO-8859-1" matches as well. Reading such a reply as UTF-8
    // would spoil the accented letters of names and addresses.
    const QByteArray tipo = resposta.header("Content-Type").toLower();
    if (tipo.contains("iso-8859-1") || tipo.contains("latin1") || tipo.contains("windows-1252"))
        return QString::fromLatin1(resposta.body);
    return QString::fromUtf8(resposta.body);
}

// A manager failure can arrive as text in the body, so the body is searched even after a good HTTP
// status. The search is case-sensitive. ConsultaCadastro uses the answer twice: to keep failures
// out of the cache and to turn them into MotivoRetorno.
bool ErroManager(const QString &resposta)
{
    return resposta.contains(QLatin1String("EXCEPTION")) || resposta.contains(QLatin1String("EspdManNFeException"));
}

// An empty CEP must stay empty: cxButton1Click skips the postal lookup on that test.
QString InsereHifenCEP(const QString &cep) { return cep.isEmpty() ? cep : FormataCEP(cep); }

} // namespace

// Goes through the text once and never decodes its own output, so "&amp;lt;" becomes "&lt;" and
// not "<". Whatever is not a known entity is copied unchanged.
QString DecodificaEntidadesHTML(const QString &Texto)
{
    // Built on the first call and shared by later ones. Lookup is case-sensitive, as it must be:
    // "Aacute" and "aacute" are different letters.
    static const QHash<QString, QChar> nomes = [] {
        QHash<QString, QChar> h{{"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}};
        // Latin-1 names, code points 160 to 255 in order.
        static const char *const latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
            "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
            "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
            "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
            "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
            "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
            "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
            "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
        // The position in the list gives the code point, so no name may be added, dropped or
        // moved: "ccedil" is entry 71, and 160 + 71 = 231, the code of "ç".
        for (int i = 0; i < 96; ++i)
            h.insert(QLatin1String(latin1[i]), QChar(160 + i));
        return h;
    }();
    QString r;
    r.reserve(Texto.size());
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        if (Texto.at(i) == u'&') {
            const qsizetype fim = Texto.indexOf(u';', i + 1);
            // An entity needs at least one character between "&" and ";" and at most nine. In "A &
            // B &lt; C" the first "&" finds the ";" of the second, " B &lt" is no known name, and
            // so only that "&" is copied and the real entity is still met later.
            if (fim > i + 1 && fim - i <= 10) {
                const QString nome = Texto.mid(i + 1, fim - i - 1);
                bool ok = false;
                uint codigo = 0;
                // "&#233;" is read as decimal 233 and "&#xE9;" as hexadecimal E9, the same letter.
                // If the digits don't parse, ok stays false and the text is kept.
                if (nome.startsWith(u'#'))
                    codigo = nome.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? nome.mid(2).toUInt(&ok, 16)
                                                                                         : nome.mid(1).toUInt(&ok, 10);
                // Zero and values above the last Unicode code point are left as text. fromUcs4 is
                // needed because a code above 0xFFFF takes two QChars.
                if (ok && codigo > 0 && codigo <= 0x10FFFF) {
                    r += QString::fromUcs4(reinterpret_cast<const char32_t *>(&codigo), 1);
                    // Continues after the ";": the loop's own ++i steps over it.
                    i = fim;
                    continue;
                }
                if (const auto it = nomes.constFind(nome); it != nomes.constEnd()) {
                    r += *it;
                    i = fim;
                    continue;
                }
            }
        }
        r += Texto.at(i);
    }
    return r;
}

TF_SEFAZ::TF_SEFAZ(QWidget *owner) : TCF_SEFAZ(owner)
{
    orvik::Connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(cxButton1); });
    orvik::Connect(b_confirmar, &QPushButton::clicked, this, [this] { b_confirmarClick(b_confirmar); });
    orvik::Connect(b_cancelar, &QPushButton::clicked, this, [this] { done(orvik::mrCancel); });
    // Inside a constructor a virtual call reaches this class's version, so a FormCreate overridden
    // further down would not run here. The same holds for FormDestroy in the destructor.
    FormCreate(this);
}

TF_SEFAZ::~TF_SEFAZ() { FormDestroy(this); }

void TF_SEFAZ::FormCreate(QObject *)
{
    // The full height, with the result panel, has to be noted before FormShow shrinks the window;
    // cxButton1Click goes back to it.
    v_Height = height();
    // Created without a Qt parent, so nothing else frees it: FormDestroy must.
    _F_CEP = new TF_CEP(nullptr);
    Progresso(tr("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
}

void TF_SEFAZ::FormDestroy(QObject *)
{
    delete _F_CEP;
    _F_CEP = nullptr;
}

void TF_SEFAZ::showEvent(QShowEvent *event)
{
    TCF_SEFAZ::showEvent(event);
    orvik::Guard(this, [this] { FormShow(this); });
}

void TF_SEFAZ::FormShow(QObject *)
{
    lblTipoDocumento->setText(NomeDocumento());
    lblDocumento->setText(_Documento);
    pnlResultado->hide();
    // Subtracts from the stored full height and not from the current one, so showing the window
    // again does not shrink it further. With 400 in v_Height and a panel of 150 the window opens
    // at 250.
    resize(width(), v_Height - pnlResultado->sizeHint().height());
}

QString TF_SEFAZ::NomeDocumento() const
{
    switch (_TipoDocumento) {
    case tdIE: return QStringLiteral("IE");
    case tdCPF: return QStringLiteral("CPF");
    default: return QStringLiteral("CNPJ");
    }
}

// The text looked for comes first and the text searched second, the reverse of QString::contains.
// Case matters.
bool TF_SEFAZ::FindString(const QString &sSubString, const QString &sString) { return sString.contains(sSubString); }

// Returns what stands between the first "<tag>" and the first "</tag>", nested elements included.
// The opening tag must carry no attributes. For "UF" in "<UF>SP</UF>" the content starts at 4, the
// closing tag at 6, and the result is "SP".
QString TF_SEFAZ::GetValueTag(const QString &sTag, const QString &sXML)
{
    const QString abre = u'<' + sTag + u'>';
    const qsizetype inicio = sXML.indexOf(abre);
    const qsizetype fim = sXML.indexOf(QStringLiteral("</") + sTag + u'>');
    // Empty when either tag is missing or the first closing tag stands before the content; callers
    // can't tell this from an empty element.
    if (inicio < 0 || fim < 0 || fim < inicio + abre.size())
        return {};
    return sXML.mid(inicio + abre.size(), fim - inicio - abre.size());
}

// Clears the whole record, so that no field of an earlier query survives into the next one.
void TF_SEFAZ::Inicializa(double)
{
    XMLCadastro = TXMLCadastro{};
    _Resultado = -1;
}

// The lookup runs without returning to the event loop, so the label is repainted at once and
// waiting events are handled here. Those events can run other slots before this call returns.
void TF_SEFAZ::Progresso(const QString &Texto)
{
    lblProgresso->setText(Texto);
    lblProgresso->repaint();
    QCoreApplication::processEvents();
}

// Reads the values from Texto, one registration, but tests for the city tags in the whole reply.
// r.UF must already be set, because the search by municipality code uses it.
void TF_SEFAZ::LeEndereco(const QString &Texto, const QString &RespostaInteira, TXMLCadastro &r, bool SoNumerosCEP)
{
    r.Endereco = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xLgr"), Texto));
    const QString complemento = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xCpl"), Texto));
    // "RUA A" with the complement "SALA 2" becomes "RUA A, SALA 2".
    if (!complemento.isEmpty())
        r.Endereco += QStringLiteral(", ") + complemento;
    r.Numero = GetValueTag(QStringLiteral("nro"), Texto);
    r.Bairro = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xBairro"), Texto));
    const QString cep = GetValueTag(QStringLiteral("CEP"), Texto);
    r.CEP = SoNumerosCEP ? SomenteNumeros(cep) : cep;
    if (FindString(QStringLiteral("<xMun>"), RespostaInteira))
        r.Cidade = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xMun"), Texto));
    // Without a usable city name, "-" included, the municipality code is looked up in the city
    // table. The code is compared as text, hence the trimming; with several matches the lowest
    // ID_CIDADE wins, and with none the city ends empty.
    if ((r.Cidade.isEmpty() || r.Cidade == QLatin1String("-")) && FindString(QStringLiteral("<cMun>"), RespostaInteira)) {
        orvik::Query q;
        q.SQL.Assign({"SELECT DESCRICAO FROM ORVIK_FIN.CIDADE",
                      "WHERE CAST(CODIGO_MUNICIPIO_IBGE AS varchar) = :IBGE AND UF = :UF ORDER BY ID_CIDADE"});
        q.ParamByName("IBGE").SetAsString(GetValueTag(QStringLiteral("cMun"), Texto).trimmed());
        q.ParamByName("UF").SetAsString(r.UF);
        q.Open();
        r.Cidade = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
}

// Fills r and reports failures through it: an empty SituacaoRetorno means no answer, with the
// reason in MotivoRetorno. The parameters and the cache are read before the try, so errors there
// are left to ConsultaCNPJ.
void TF_SEFAZ::ConsultaCadastro(const QString &CNPJ, const QString &UF, TXMLCadastro &r)
{
    const std::optional<orvik::edoc::ParametrosManager> p = orvik::edoc::LeParametrosManager();
    if (!p) {
        r.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
        return;
    }
    const QString base = p->EnderecoBase();

    QString cache;
    {
        orvik::Query q;
        q.SQL.Assign({"SELECT XML FROM ORVIK.CACHE_CADASTRO",
                      "WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= LOCALTIMESTAMP(0) - INTERVAL '1 day'"});
        q.ParamByName("CNPJ").SetAsString(CNPJ);
        q.ParamByName("UF").SetAsString(UF);
        q.Open();
        // A stored text without a status is ignored and the manager is asked again.
        if (!q.IsEmpty() && FindString(QStringLiteral("<cStat>"), q.Fields(0).AsString()))
            cache = q.Fields(0).AsString();
    }

    try {
        QString resposta = cache;
        if (resposta.isEmpty()) {
            orvik::HttpRequest req;
            req.method = "GET";
            req.url = base + orvik::edoc::CaminhoManager(QStringLiteral("nfe"), QStringLiteral("conscad")) +
                      QStringLiteral("?grupo=") + orvik::edoc::Codifica(p->grupo) + QStringLiteral("&cnpj=") +
                      orvik::edoc::Codifica(p->cgc) + QStringLiteral("&CNPJConsCad=") + orvik::edoc::Codifica(CNPJ) +
                      QStringLiteral("&UF=") + orvik::edoc::Codifica(UF);
            req.headers = {{"encode", "true"}, {"cnpj", p->cgc.toUtf8()}, {"grupo", p->grupo.toUtf8()}};
            req.user = p->usuario;
            req.password = p->senha;
            req.timeoutMs = ReadTimeoutMs;
            const orvik::HttpResponse resp = IdHTTP.send(req);
            resposta = TextoResposta(resp);
            // Thrown before r.XML is set, so the body of a failed request is not taken for a
            // registry reply.
            if (!resp.ok())
                throw orvik::Error(tr("O Manager eDoc respondeu com o status HTTP %1.").arg(resp.status));
            // Only a real answer of the authority is kept: a manager failure
            // must not be remembered for a day.
            const QString status = GetValueTag(QStringLiteral("cStat"), resposta);
            // The limit counts characters of the decoded text. A longer reply is still used, just
            // not stored.
            if (resposta.size() <= kMaximoCache && !ErroManager(resposta) &&
                (status == QLatin1String("111") || status == QLatin1String("112"))) {
                // The answer is already in hand, so a failed cache write is only logged and the
                // lookup goes on.
                try {
                    orvik::Query grava;
                    orvik::edoc::Trabalho trabalho(*grava.GetDatabase());
                    grava.SQL.Assign({"SELECT ORVIK.GRAVA_CACHE_CADASTRO(:CNPJ, :UF, :XML)"});
                    grava.ParamByName("CNPJ").SetAsString(CNPJ);
                    grava.ParamByName("UF").SetAsString(UF);
                    grava.ParamByName("XML").SetAsString(resposta);
                    grava.Open();
                    grava.Close();
                    trabalho.Confirma();
                } catch (const std::exception &e) {
                    qCWarning(lcSefaz) << "registry cache not written:" << e.what();
                }
            }
        }
        r.XML = resposta;
        if (ErroManager(resposta)) {
            r.SituacaoCadastro.clear();
            r.SituacaoRetorno.clear();
            QString motivo = resposta;
            // The longer name must go first. Removal ignores case, so taking out "EXCEPTION" first
            // would leave "EspdManNFe" behind. "EXCEPTION|EspdManNFeException;Sem acesso" ends as
            // "Sem acesso".
            for (const char *trecho : {"EspdManNFeException", "EXCEPTION", "|", ";"})
                motivo.remove(QLatin1String(trecho), Qt::CaseInsensitive);
            r.MotivoRetorno = motivo;
            return;
        }
        r.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), resposta);
        r.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), resposta);
        // The fields are read inside infCad, so that a tag of the same name elsewhere in the reply
        // is not picked up.
        const QString cadastro = GetValueTag(QStringLiteral("infCad"), resposta);
        r.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), cadastro);
        r.Nome = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xNome"), cadastro));
        r.Fantasia = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xFant"), cadastro));
        r.CNPJ = GetValueTag(QStringLiteral("CNPJ"), cadastro);
        r.IE = GetValueTag(QStringLiteral("IE"), cadastro);
        r.UF = GetValueTag(QStringLiteral("UF"), cadastro);
        r.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), cadastro);
        r.CNAE = GetValueTag(QStringLiteral("CNAE"), cadastro);
        // Has to follow the reading of r.UF, which the city search needs.
        LeEndereco(cadastro, resposta, r, true);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // The error may come after the status was read, for instance from the city search.
        // Clearing it keeps ConsultaCNPJ from taking a half-read record as an answer.
        r.SituacaoCadastro.clear();
        r.SituacaoRetorno.clear();
        r.MotivoRetorno = orvik::ExceptionMessage(e);
    }
}

void TF_SEFAZ::AtualizaRotulos()
{
    lblNome->setText(XMLCadastro.Nome);
    rbEnderecoCadastro->setText(XMLCadastro.Endereco + u' ' + XMLCadastro.Numero + u' ' + XMLCadastro.Bairro + u' ' +
                                XMLCadastro.Cidade + u'-' + XMLCadastro.UF);
    lblCEP->setText(XMLCadastro.CEP);
}

// Works without the window being shown. The CNPJ goes out as given; it is not checked or stripped
// of punctuation here.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF)
{
    Progresso(tr("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    Progresso(tr("Manager eDoc Consultando Sefaz"));

    // Read into a local record first; the two status branches decide how much of it reaches
    // XMLCadastro.
    TXMLCadastro lido;
    try {
        ConsultaCadastro(CNPJ, UF, lido);
        Progresso(tr("Analisando retorno"));
        XMLCadastro.XML = lido.XML;
        XMLCadastro.SituacaoRetorno = lido.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = lido.MotivoRetorno;
        Progresso(tr("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ") + XMLCadastro.MotivoRetorno);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        XMLCadastro.SituacaoRetorno.clear();
        XMLCadastro.MotivoRetorno = orvik::ExceptionMessage(e);
        Progresso(tr("Conexão com eDoc falhou"));
    }

    // With this status the first infCad block, already read by ConsultaCadastro, is the answer. A
    // cSit of "1" gives 0, anything else 1.
    if (XMLCadastro.SituacaoRetorno == QLatin1String("111")) {
        const QString xml = XMLCadastro.XML, status = XMLCadastro.SituacaoRetorno, motivo = XMLCadastro.MotivoRetorno;
        XMLCadastro = lido;
        XMLCadastro.XML = xml;
        XMLCadastro.SituacaoRetorno = status;
        XMLCadastro.MotivoRetorno = motivo;
        // Must come before AtualizaRotulos, which shows the CEP as it stands.
        XMLCadastro.CEP = InsereHifenCEP(XMLCadastro.CEP);
        AtualizaRotulos();
        return XMLCadastro.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
    }
    // With this status the reply can hold several registrations. They are tried in order until one
    // is active or carries the state registration stored for this customer; otherwise the last one
    // read remains in XMLCadastro.
    if (XMLCadastro.SituacaoRetorno == QLatin1String("112")) {
        QString ieCliente;
        {
            orvik::Query q;
            q.SQL.Assign({"SELECT ORVIK.SO_NUMERO(INSCRICAO_ESTADUAL) FROM ORVIK_FIN.CLIENTE",
                          "WHERE ORVIK.SO_NUMERO(CGC) = ORVIK.SO_NUMERO(:DOCUMENTO) ORDER BY CODIGO_CLIENTE"});
            q.ParamByName("DOCUMENTO").SetAsString(CNPJ);
            q.Open();
            if (!q.IsEmpty())
                ieCliente = q.Fields(0).AsString();
        }
        const QString abre = QStringLiteral("<infCad>"), fecha = QStringLiteral("</infCad>");
        // A working copy that is shortened block by block; XMLCadastro.XML keeps the whole reply.
        QString texto = XMLCadastro.XML;
        int resultado = 0;
        for (;;) {
            const qsizetype inicio = texto.indexOf(abre);
            const qsizetype fim = texto.indexOf(fecha);
            if (inicio < 0 || fim < inicio)
                break;
            // The block keeps both of its tags, since GetValueTag needs them. In
            // "<infCad>A</infCad><infCad>B</infCad>" the first closing tag is at 9, so the block
            // is 18 characters long and the next search starts at the second one.
            const QString bloco = texto.mid(inicio, fim + fecha.size() - inicio);
            const QString dentro = GetValueTag(QStringLiteral("infCad"), bloco);
            XMLCadastro.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), dentro);
            XMLCadastro.Nome = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xNome"), dentro));
            XMLCadastro.Fantasia = DecodificaEntidadesHTML(GetValueTag(QStringLiteral("xFant"), dentro));
            XMLCadastro.CNPJ = GetValueTag(QStringLiteral("CNPJ"), dentro);
            XMLCadastro.IE = GetValueTag(QStringLiteral("IE"), dentro);
            XMLCadastro.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), dentro);
            XMLCadastro.CNAE = GetValueTag(QStringLiteral("CNAE"), dentro);
            XMLCadastro.UF = GetValueTag(QStringLiteral("UF"), dentro);
            if (FindString(QStringLiteral("<ender>"), bloco)) {
                // The second argument belongs to the record being filled, so LeEndereco must not
                // assign r.XML.
                LeEndereco(dentro, XMLCadastro.XML, XMLCadastro, false);
                XMLCadastro.CEP = InsereHifenCEP(XMLCadastro.CEP);
            }
            AtualizaRotulos();
            resultado = XMLCadastro.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
            if (XMLCadastro.IE == ieCliente || resultado == 0)
                break;
            texto = texto.mid(fim + fecha.size());
            if (texto.isEmpty())
                break;
        }
        return resultado;
    }
    // Any other status, an empty one included, gives no usable answer.
    return -1;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ)
{
    // Kept in members because the query runs later, from cxButton1Click, while ShowModal is
    // waiting. _Resultado stays -1 if the window is closed without a query.
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    _Resultado = -1;
    orvik::ShowModal(this);
    return _Resultado;
}

void TF_SEFAZ::cxButton1Click(QObject *)
{
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->currentText());
    if (_Resultado == 0 || _Resultado == 1) {
        Progresso(tr("Validando CEP..."));
        if (!XMLCadastro.CEP.isEmpty()) {
            switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
            case -1:
                Progresso(tr("CEP não encontrado!"));
                rbEnderecoCEP->setText(tr("CEP não encontrado!"));
                rbEnderecoCEP->setEnabled(false);
                // The registry entry was found but not its CEP: the result panel still opens, with
                // the postal address disabled.
                _Resultado = 3;
                break;
            case 0: {
                Progresso(tr("Escolha o endereço e clique em \"Confirmar\"."));
                const TDadosCEP &d = _F_CEP->Dados;
                rbEnderecoCEP->setEnabled(true);
                rbEnderecoCEP->setText(d.Endereco + u' ' + d.Bairro + u' ' + d.Municipio + u'-' + d.UF);
                _Resultado = 0;
                break;
            }
            case 9:
                Progresso(tr("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e "
                             "tente consultar novamente."));
                _Resultado = 9;
                break;
            default:
                break;
            }
        }
    }
    // Codes -1 and 9 don't open the result panel; they lead to the question about another query.
    if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
        resize(width(), v_Height);
        pnlResultado->show();
        b_confirmar->setEnabled(true);
    } else {
        if (orvik::MessageDlg(tr("Deseja efetuar nova consulta?"), orvik::MsgDlgType::mtConfirmation,
                              orvik::mbYes | orvik::mbNo) == orvik::mrYes) {
            cmbUF->setFocus();
            // Leaves the click here, so done() is not reached and the window stays open for
            // another state.
            orvik::Abort();
        }
        done(orvik::mrCancel);
    }
}

// Only the postal service's address has to be copied; the registry's is already in XMLCadastro.
void TF_SEFAZ::b_confirmarClick(QObject *)
{
    if (rbEnderecoCEP->isChecked()) {
        const TDadosCEP &d = _F_CEP->Dados;
        XMLCadastro.Endereco = d.Endereco;
        XMLCadastro.Bairro = d.Bairro;
        XMLCadastro.Cidade = d.Municipio;
        XMLCadastro.UF = d.UF;
        // The postal address has no house number, and the registry's number belongs to the address
        // just replaced.
        XMLCadastro.Numero.clear();
    }
    done(orvik::mrOk);
}

// Only the code survives: the name and address read are lost with the form.
int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF)
{
    TF_SEFAZ form;
    return form.ConsultaCNPJ(CodigoEmpresa, CNPJ, UF);
}
