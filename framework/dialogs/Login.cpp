#include "framework/dialogs/Login.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"

#include <libpq-fe.h>

namespace orvik {

namespace {
QString valorConexao(const QString &v)
{
    QString out = v;
    out.replace('\\', QLatin1String("\\\\")).replace('\'', QLatin1String("\\'"));
    return '\'' + out + '\'';
}

// Where Data_Base is connected (server, port, database, TLS settings), as a
// connection string without any login.
QString servidorDaBase()
{
    Database *base = Database::Find(QStringLiteral("Data_Base"));
    if (!base || !base->Connected())
        throw Error(QStringLiteral("Data_Base is not connected"));
    static const QStringList chaves = {"host", "hostaddr", "port", "dbname", "sslmode", "sslrootcert",
                                       "sslcrl", "gssencmode", "connect_timeout"};
    QStringList partes;
    PQconninfoOption *opcoes = PQconninfo(base->Handle());
    for (PQconninfoOption *o = opcoes; o && o->keyword; ++o)
        if (o->val && *o->val && chaves.contains(QString::fromLatin1(o->keyword)))
            partes << QString::fromLatin1(o->keyword) + '=' + valorConexao(QString::fromUtf8(o->val));
    PQconninfoFree(opcoes);
    return partes.join(' ');
}
} // namespace

bool ConectaUsuario(Database &login, const QString &usuario, const QString &senha)
{
    login.Close();
    login.Params.clear();
    if (usuario.isEmpty() || senha.isEmpty())
        return false;
    try {
        login.Params << "SERVER NAME=" + servidorDaBase() << "USER NAME=" + usuario << "PASSWORD=" + senha;
        login.Open();
    } catch (const std::exception &) {
        login.Params.clear();
        return false;
    }
    // The password is not kept once the connection stands.
    login.Params.clear();
    if (!PQconnectionUsedPassword(login.Handle())) {
        login.Close();
        return false;
    }
    return true;
}

int CodigoUsuario(const QString &usuario)
{
    Query q;
    q.SQL.Add(QStringLiteral("SELECT CAST(oid AS bigint) id FROM pg_roles"));
    q.SQL.Add(QStringLiteral("WHERE  rolname = :usuario "));
    q.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
    q.Open();
    return int(q.FieldByName(QStringLiteral("id")).AsInteger());
}

} // namespace orvik
