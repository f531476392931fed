#pragma once
// Statements the settlement's saves run one by one on the library's
// connection (inside whatever transaction is open), and the wrapping of a
// save step's failure into its fixed message.
#include "framework/db/Errors.h"

#include <QString>
#include <QVariantMap>
#include <functional>

namespace settlement {

// Runs `sql` with `params` bound by name.
void Executa(const QString &sql, const QVariantMap &params = {});

// Runs `escrita` inside the replication bracket (PKG_RPL), which is closed on
// failure too; writes that must not replicate go through it.
void SemReplicacao(const std::function<void()> &escrita);

// Runs `passo`; a failure is raised again as `texto`, a line break and the
// database's message (an abort passes as it is).
template <class Passo>
void ComMensagem(const QString &texto, Passo passo)
{
    try {
        passo();
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw orvik::Error(texto + QLatin1Char('\r') + QString::fromUtf8(e.what()));
    }
}

} // namespace settlement
