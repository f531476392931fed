#pragma once
// Visual class of the report preview: the page viewer, its status line and
// the toolbar with printing, page buttons, page number and zoom.
#include "framework/report/ReportViewer.h"
#include "framework/ui/NumEdit.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

class TCF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Preview(QWidget *owner = nullptr);
    ~TCF_Preview() override;

    orvik::report::ReportViewer *ppViewer1 = nullptr;
    QLabel *L_Status = nullptr;
    QToolButton *B_Sair = nullptr;
    QToolButton *B_Imprime = nullptr;
    QToolButton *SpeedButton1 = nullptr;   // extra print button for windows that show it
    QToolButton *SpeedButton2 = nullptr;   // extra close button for windows that show it
    QToolButton *SpeedButton3 = nullptr;   // first page
    QToolButton *SpeedButton4 = nullptr;   // previous page
    QToolButton *SpeedButton5 = nullptr;   // next page
    QToolButton *SpeedButton6 = nullptr;   // last page
    QLabel *Label1 = nullptr;              // "Paginação"
    orvik::TNumEdit *NumEdit1 = nullptr;   // page number: no decimals, centred
    QLabel *Label2 = nullptr;              // "Zoom"
    QComboBox *AdrockComboBox1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *IrParaPagina1 = nullptr;
    QAction *Zoom1 = nullptr;
    QAction *Sair1 = nullptr;
};
