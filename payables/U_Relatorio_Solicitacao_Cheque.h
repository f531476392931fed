#pragma once
// TF_Relatorio_Solicitacao_Cheque: the cheque request of the title list, a
// listing of the chosen titles with their party, due date, value, delay
// interest and discount, and the totals.
#include <QObject>
#include <QStringList>

#include <memory>

class QPrinter;

namespace orvik {
class Query;
namespace report {
class Report;
}
} // namespace orvik

class TF_Relatorio_Solicitacao_Cheque : public QObject {
    Q_OBJECT
public:
    explicit TF_Relatorio_Solicitacao_Cheque(QObject *owner = nullptr);
    ~TF_Relatorio_Solicitacao_Cheque() override;

    orvik::Query *Q_Relatorio = nullptr;

    // Opens the titles of `chaves`.
    void Abre(const QStringList &chaves);
    std::unique_ptr<orvik::report::Report> Monta();
    // Prints on `impressora` (chosen before); raises when the printer fails.
    void Imprime(QPrinter &impressora);
};
