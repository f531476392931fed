#pragma once
// TF_eDoc_Impressao_Comprovantes ("Impressão Comprovantes"): which of the
// delivery receipts and the stub list to produce, previewed or printed.
#include "framework/report/U_Print_Form5.h"

class QCheckBox;

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc_Impressao_Comprovantes(QWidget *owner = nullptr);

    QCheckBox *cbxComprovanteEntrega = nullptr;
    QCheckBox *cbxRelacaoCanhotos = nullptr;
    // Preview instead of print.
    bool vVisualiza = false;

    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;

private:
    bool algumaOpcao();
};
