#pragma once
// The report "Histórico Pagamento" of the title editor: the title, its
// payment history and the summary lines the editor shows.
#include <memory>

class QWidget;
class TF_Titulo_Pagar_Detalhe;

namespace orvik::report {
class Report;
}

namespace payables {

// The report over the editor's open history (Q_Baixa) and its summary.
std::unique_ptr<orvik::report::Report> MontaHistoricoPagamento(TF_Titulo_Pagar_Detalhe &editor);
// The report on the screen, in a preview released afterwards (also on error).
void ImprimeHistoricoPagamento(TF_Titulo_Pagar_Detalhe &editor);

} // namespace payables
