#pragma once
// TF_Consult_Form5: the base of windows that only show data. B_Localiza runs
// the derived window's query (bind your own handler, call B_LocalizaClick
// first); b_detalhe, b_imprime and b_grafico (hidden) are the window's to bind;
// CliqueTitulo is bound to the title click of its grids.
#include "framework/ui/U_Single_Form5.h"

class QPrinter;

namespace orvik {
class TColumn;

// The print dialog of a window: Execute asks for the printer and settings.
class TPrintDialog : public QObject {
    Q_OBJECT
public:
    explicit TPrintDialog(QObject *owner = nullptr);
    ~TPrintDialog() override;
    QPrinter *Printer();
    bool Execute();

private:
    QPrinter *m_printer = nullptr;
};
} // namespace orvik

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Localiza = nullptr;
    orvik::SpeedButton *b_detalhe = nullptr;
    orvik::SpeedButton *b_imprime = nullptr;
    orvik::SpeedButton *b_grafico = nullptr;
    orvik::TPrintDialog *PrintDialog1 = nullptr;

    // Writes a pending typed value into its field.
    virtual void B_LocalizaClick(QObject *Sender);
    // Sorts the clicked column's grid by that column.
    virtual void CliqueTitulo(orvik::TColumn *Column);

    void RetranslateUi() override;
};
