#pragma once
// The road freight bill on its pre-printed form (48 lines by 100 columns):
// the job's set-up and the layout of one bill by line and column.
#include <QString>

namespace orvik {
class Query;
namespace report {
class RDprint;
}
}

namespace notes_out {

// 48 lines by 100 columns at six lines per inch, 10 characters per inch,
// Epson on "LPT1" through the spooler, titled "Emissão dos Fretes".
void ConfiguraJobFrete(orvik::report::RDprint &job);

// The observation of lines 40 to 46: the bill's observation, RNTRC,
// insurer, policy, endorsement and who answers for the insurance, each
// part's line breaks made blanks, joined into one line and trimmed.
QString ObservacaoFrete(orvik::Query &frete);

// Prints the current bill of `frete` (the list's query) on the open job's
// current page. `propriedade` reads a rural property by
// :ID_PROPRIEDADE_RURAL; `cidadeEmpresa` is the city of line 7.
void ImprimeFrete(orvik::report::RDprint &job, orvik::Query &frete, orvik::Query &propriedade,
                  const QString &cidadeEmpresa);

} // namespace notes_out
