#pragma once
// Small shared pieces of the slaughter windows (schedule, weighing generation,
// reclassification, romaneio reports).
#include <QString>
#include <exception>

namespace orvik {
class Database;
}

namespace purchase::abate {

// The library's connection ("Data_Base").
orvik::Database &BancoDados();
// The message of an error as the user reads it.
QString MensagemErro(const std::exception &e);

} // namespace purchase::abate
