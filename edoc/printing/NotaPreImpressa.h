#pragma once
// The data a pre-printed note layout is designed against and printed with:
// the note ("NotaFiscal", parameter ID_NOTA_FISCAL) and its items
// ("ItemNota", the same parameter). The layout designer and the e-document
// window's pre-printed print take the same statements, so a layout sees
// exactly the columns the print offers.
#include <QString>

namespace orvik::edoc {

QString SqlNotaFiscalPreImpressa();
QString SqlItemNotaPreImpressa();

} // namespace orvik::edoc
