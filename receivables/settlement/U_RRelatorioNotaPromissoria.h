#pragma once
// TF_RRelatorioNotaPromissoria: one promissory note a title listed under key
// 0 of the scratch list, on a paper of 210.08 by 137.58 mm: due date, number
// and value, the due date and the amount in words (each line filled with
// asterisks to the edge), creditor, payer with document and address, and the
// settled titles the note stands for. Shown in the preview.
#include "framework/report/U_Relatorio_Default.h"

#include <QStringList>

class QWidget;

namespace orvik {
class Query;
}

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_RRelatorioNotaPromissoria(QObject *owner = nullptr);
    ~TF_RRelatorioNotaPromissoria() override;

    orvik::Query *Q_Relatorio = nullptr;
    orvik::Query *Q_Titulos = nullptr;   // the settled titles of the current note

    orvik::report::LabelItem *QRLabelVencimento1 = nullptr;
    orvik::report::LabelItem *QRLabelVencimento2 = nullptr;
    orvik::report::LabelItem *QRLabelValor1 = nullptr;
    orvik::report::LabelItem *QRLabelValor2 = nullptr;

    virtual void QRBandDetalheBeforePrint(orvik::report::Band &Sender);

    // `texto` followed by " *" 300 times, wrapped to `larguraMm` in `fonte`;
    // each of the first two lines then filled with " *" to the edge.
    static QStringList PreencheLinhas(const QString &texto, const QFont &fonte, double larguraMm);
};

namespace receivables {
// The notes of the titles under scratch key 0 in the preview.
void PreviewNotasPromissorias(QWidget *owner);
} // namespace receivables
