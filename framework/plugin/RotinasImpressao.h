#pragma once
// Print routines bound by name: a configuration value (a note layout of
// CONFIG_ORVIK, a bank's boleto routine) names a routine of the library. The
// name is looked up in this registry only, never among the module's symbols,
// so a configured text can run nothing but what the library registered.
//
//   RegistraRotinaImpressao("ImprimeNotaServicoGado", [](QObject &lista, double chave) { ... });
//   RotinaImpressaoPorNome(RetornaConfiguracao("imprime_nota_servico_gado").toString())(*lista, seq);
#include <QString>

#include <functional>
#include <stdexcept>

class QObject;

namespace orvik::plugin {

// The caller's form (the list whose print context the routine reads) and the record's key.
using RotinaImpressao = std::function<void(QObject &formulario, double chave)>;

// An empty name or one no routine was registered under; its message is "erro tratado".
class ErroCarregandoDll : public std::runtime_error {
public:
    ErroCarregandoDll() : std::runtime_error("erro tratado") {}
};

// Registers (or replaces) the routine of a name; names compare trimmed and
// without regard to case. An empty routine removes the name.
void RegistraRotinaImpressao(const QString &nome, RotinaImpressao rotina);
// The routine of the name; raises ErroCarregandoDll when there is none.
RotinaImpressao RotinaImpressaoPorNome(const QString &nome);

} // namespace orvik::plugin
