#pragma once
// What both re-login dialogs do to check a user and password: a second
// connection to the database of Data_Base with those credentials.
#include <QString>

namespace orvik {

class Database;

// Connects `login` (closed first) to the server and database of Data_Base as
// `usuario` with `senha`, sent as typed. True only when the server accepted
// the connection after checking the password: an empty user or password is
// not tried, and a server that let the user in without asking for a password
// (a trusted local account) did not check it. Connection errors are not
// raised; only the outcome counts.
bool ConectaUsuario(Database &login, const QString &usuario, const QString &senha);

// The database's numeric id of the login role `usuario`, read on Data_Base.
int CodigoUsuario(const QString &usuario);

} // namespace orvik
