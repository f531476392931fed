/*
 * Keeps one table of print routines keyed by normalised name: registration adds, replaces or
 * removes an entry, and lookup returns a copy of the stored routine or throws.
 */
#include "framework/plugin/RotinasImpressao.h"

#include <QHash>

namespace orvik::plugin {

namespace {
QHash<QString, RotinaImpressao> &registro()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static QHash<QString, RotinaImpressao> r;
    return r;
}
QString chave(const QString &nome) { return nome.trimmed().toLower(); }
} // namespace

void RegistraRotinaImpressao(const QString &nome, RotinaImpressao rotina)
{
    if (rotina)
        registro().insert(chave(nome), std::move(rotina));
    else
        registro().remove(chave(nome));
}

RotinaImpressao RotinaImpressaoPorNome(const QString &nome)
{
    const QString k = chave(nome);
    // A blank name never reaches the table and takes the same throwing path as an unknown one.
    const auto it = k.isEmpty() ? registro().constEnd() : registro().constFind(k);
    if (it == registro().constEnd())
        throw ErroCarregandoDll();
    return *it;
}

} // namespace orvik::plugin
