#pragma once
// Controls of the export dialog (TF_RelatorioExportar): the file path with its
// browse button, the format list and the save dialog; B_Localiza saves.
#include "framework/ui/U_Consult_Form5.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TCF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TCF_RelatorioExportar(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;                  // "Caminho"
    QLineEdit *caminho = nullptr;
    QToolButton *b_arquivo = nullptr;
    QLabel *Label2 = nullptr;                  // "Formato"
    QComboBox *cxComboFormaExportar = nullptr; // "Excel", "PDF"

    void RetranslateUi() override;
};
