/*
 * Turns a company's stored connection row into the pieces an HTTP request to the manager needs,
 * and keeps two process-wide registrations. LeParametrosManager fills a ParametrosManager, whose
 * EnderecoBase and Cookie delegate to the free functions that build the text. The registrations
 * are independent: a borrowed window pointer that may be null, and an owned TGerenciadorEdoc whose
 * accessor raises when none is installed.
 */
#include "edoc/ManagerEdoc.h"

#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace orvik::edoc {

namespace {
// Borrowed, since nothing here deletes it: whoever registers a window must set this back to
// nullptr before destroying it.
TManagerEdoc *g_manager = nullptr;
}

QString EnderecoBase(const QString &host, const QString &porta)
{
    const QString limpo = host.trimmed();
    if (!limpo.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return QStringLiteral("http://") + limpo + u':' + porta.trimmed();
    // A configured scheme stays as written (https included).
    return host + u':' + porta.trimmed();
}

QString CaminhoManager(const QString &familia, const QString &operacao)
{
    return QStringLiteral("/ManagerAPIWeb/") + familia + u'/' + operacao;
}

QByteArray CookieManager(const QString &cnpj, const QString &grupo, const QString &usuario, const QString &senha)
{
    // The manager reads the cookie unencoded: these characters would cut it.
    static const QRegularExpression proibidos(QStringLiteral("[;&=\\r\\n]"));
    // Checked before joining: a password "a&b" would otherwise end at "a" and leave "b" as a
    // separate field.
    for (const QString *valor : {&grupo, &usuario, &senha})
        if (valor->contains(proibidos))
            throw orvik::Error(QStringLiteral(
                "Atenção! Grupo, Usuário e Senha do eDoc não podem conter ; & = nem quebras de linha!"));
    return ("ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + grupo + "&usuario=" + usuario + "&senha=" + senha + ";")
        .toUtf8();
}

// The encoder's output is pure ASCII, so Latin-1 loses nothing; the value goes in as UTF-8, so
// "a/ç" becomes "a%2F%C3%A7".
QString Codifica(const QString &valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); }

QString ParametrosManager::EnderecoBase() const { return edoc::EnderecoBase(host, porta); }

QByteArray ParametrosManager::Cookie() const { return CookieManager(cnpj, grupo, usuario, senha); }

std::optional<ParametrosManager> LeParametrosManager(std::optional<double> codigoEmpresa)
{
    orvik::Query q;
    // The WHERE clause and the binding below test the same optional, so :EMPRESA is bound exactly
    // when the text contains it.
    q.SQL.Assign({"SELECT P.CODIGO_EMPRESA, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,",
                  "  P.EDOC_SENHA, P.EDOC_DELIMITADOR, P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.IMPRESSORAS_EDOC,",
                  "  E.CGC, ORVIK.SO_NUMERO(E.CGC) CNPJ",
                  "FROM ORVIK_NFE.PARAMETROS P",
                  "JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
                  codigoEmpresa ? "WHERE P.CODIGO_EMPRESA = :EMPRESA" : "WHERE P.CODIGO_EMPRESA = PKG_ORVIK.GET_EMPRESA()"});
    if (codigoEmpresa)
        q.ParamByName("EMPRESA").SetAsFloat(*codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    ParametrosManager p;
    p.codigoEmpresa = q.FieldByName("CODIGO_EMPRESA").AsFloat();
    p.host = q.FieldByName("EDOC_HOST").AsString();
    p.porta = q.FieldByName("EDOC_PORTA").AsString();
    p.grupo = q.FieldByName("EDOC_GRUPO").AsString();
    p.usuario = q.FieldByName("EDOC_USUARIO").AsString();
    p.senha = orvik::DecryptStored(q.FieldByName("EDOC_SENHA").AsString());
    p.delimitador = q.FieldByName("EDOC_DELIMITADOR").AsString();
    // Copied before the "|" default is applied, so an empty stored delimiter can still be told
    // from a configured one.
    p.delimitadorConfigurado = p.delimitador;
    p.serieScan = q.FieldByName("EDOC_SERIE_SCAN").AsString();
    p.motivosContingencia = q.FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString();
    p.impressoras = q.FieldByName("IMPRESSORAS_EDOC").AsString();
    if (p.delimitador.isEmpty())
        p.delimitador = QStringLiteral("|");
    p.cgc = q.FieldByName("CGC").AsString();
    p.cnpj = q.FieldByName("CNPJ").AsString();
    return p;
}

TManagerEdoc *ManagerEdoc() { return g_manager; }

void SetManagerEdoc(TManagerEdoc *manager) { g_manager = manager; }

TManagerEdoc *ManagerEdocVisivel() { return g_manager && g_manager->Showing() ? g_manager : nullptr; }

namespace {
std::unique_ptr<TGerenciadorEdoc> &Gerenciador()
{
    // A function-local static is built on first use, so installing works even during the start-up
    // of another library.
    static std::unique_ptr<TGerenciadorEdoc> g;
    return g;
}
} // namespace

void RecursoNaoDisponivel(const char *recurso)
{
    // The name doubles as the translation key, so callers pass the source text marked with
    // QT_TRANSLATE_NOOP, not an already translated one.
    throw orvik::Error(QCoreApplication::translate("AbridoresEdoc", "O recurso \"%1\" ainda não está disponível.")
                           .arg(QCoreApplication::translate("AbridoresEdoc", recurso)));
}

TGerenciadorEdoc &GerenciadorEdoc()
{
    if (!Gerenciador())
        RecursoNaoDisponivel(QT_TRANSLATE_NOOP("AbridoresEdoc", "Gerenciador e-Doc"));
    return *Gerenciador();
}

// Replacing destroys the previous manager, so references obtained earlier from GerenciadorEdoc()
// must not be kept across this call.
void InstalaGerenciadorEdoc(std::unique_ptr<TGerenciadorEdoc> gerenciador) { Gerenciador() = std::move(gerenciador); }

} // namespace orvik::edoc
