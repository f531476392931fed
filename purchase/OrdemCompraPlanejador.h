#pragma once
// The order list's planner feed: one item per order row of MainTable, on its
// slaughter day at its position, with its text, the colour of its state and,
// while the company closes slaughter forecasts, grey once the day is closed.
#include <QColor>
#include <QString>

namespace orvik {
class Planner;
class Query;
} // namespace orvik

namespace purchase {

// Font colour of an order state; invalid for an unknown state (the default).
QColor CorSituacao(const QString &situacao);

// Rebuilds the planner's items from every row of the query, keeping its
// position; fechamentoPrevisao is UTILIZA_FECHAMENTO_PREVISAO of the company.
void PreenchePlanejador(orvik::Query &mainTable, orvik::Planner &planner, bool fechamentoPrevisao);

} // namespace purchase
