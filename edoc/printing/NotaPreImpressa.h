#pragma once
// The data a pre-printed note layout is designed against and printed with:
// the note ("NotaFiscal", parameter ID_NOTA_FISCAL) and its items
// ("ItemNota", the same parameter). The layout designer and the e-document
// window's pre-printed print take the same statements, so a layout sees
// exactly the columns the print offers. The IVA withholding receipt
// ("Imprime_Comprovante_Retencao", parameter ID_RELACIONAMENTO_RETENCAO_IVA)
// is designed in the same layouts.
#include <QString>

namespace orvik::edoc {

QString SqlNotaFiscalPreImpressa();
QString SqlItemNotaPreImpressa();
// One row a title of the receipt, with the receipt's totals on every row.
QString SqlComprovanteRetencaoIva();

} // namespace orvik::edoc
