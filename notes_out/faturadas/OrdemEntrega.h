#pragma once
// The delivery order ("Ordem de Entrega") of the notes listed under scratch
// key 0: its dataset statement and its A4 report with the company's logo.
#include <QImage>

#include <memory>

namespace orvik {
class Query;
namespace report {
class Report;
}
}

namespace notes_out {

// Q_Ordem_Carregamento: one row per item of the notes of scratch key 0.
extern const char *const kSqlOrdemCarregamento;
std::unique_ptr<orvik::report::Report> OrdemEntrega(orvik::Query &dados, QImage logotipo);

} // namespace notes_out
