#pragma once
// What the template print forms share: the condition that the session's user
// may use a template, and the read-only run of the statements users keep in
// the template tables.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"

#include <QString>

#include <vector>

namespace orvik::edoc {

// True for the template `M` (an alias of ORVIK.MODELO_DOCUMENTO) when a user
// row of its folder's group equals the session's user, trimmed and upper-cased.
inline const char *const kSqlModeloPermitido =
    "EXISTS (SELECT 1 FROM ORVIK.GRUPO_DOCUMENTO_PASTA P\n"
    "        JOIN ORVIK.GRUPO_DOCUMENTO_USUARIO U ON U.ID_GRUPO_DOCUMENTO = P.ID_GRUPO_DOCUMENTO\n"
    "        WHERE P.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"
    "          AND UPPER(TRIM(U.USUARIO)) = UPPER(TRIM(session_user)))";

// Statements that users keep in a table run where they cannot write: a
// read-only transaction (a savepoint inside the caller's), rolled back after.
template <class F>
void SomenteLeitura(Database &db, F &&f)
{
    Transaction t(db);
    db.Execute(QStringLiteral("SET LOCAL transaction_read_only = on"));
    f();
    t.Rollback();
}

// What runs a template's data queries again (a detail reopens whenever its
// master moves, as a report is laid out or a document merged) runs in that
// read-only transaction too.
template <class F>
void SomenteLeitura(const std::vector<Query *> &consultas, F &&f)
{
    if (consultas.empty())
        f();
    else
        SomenteLeitura(*consultas.front()->GetDatabase(), f);
}

// A template's data queries (re)opened in that read-only transaction.
inline void AbreConsultasModelo(const std::vector<Query *> &consultas)
{
    SomenteLeitura(consultas, [&] {
        for (Query *q : consultas) {
            q->Close();
            q->Open();
        }
    });
}

} // namespace orvik::edoc
