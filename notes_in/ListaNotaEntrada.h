#pragma once
// Statements of the incoming-note list: the list query (wrapped twice so that
// a filter replaces the marker /*FILTRO*/ and a caller may append a condition
// after the outer select) and the conditions of its four filters.
#include <QString>
#include <QStringList>

namespace orvik::notas_entrada {

// The list query. With the date floor (the text a hidden list opens with),
// only notes emitted on or after 1 January 2005; the refresh text has none.
QStringList SqlListaNotaEntrada(bool pisoData);

// Filters of the list, in the order of its radio buttons.
enum class FiltroNota { Servico, Automatica, Canceladas, Denegadas };
QString CondicaoFiltro(FiltroNota filtro);

} // namespace orvik::notas_entrada
