#pragma once
// Controls of the list of NF-e issued in EPEC contingency and not yet
// authorised: the list with its selection marks, the counters, the mark
// buttons and the progress of the last run.
#include "framework/ui/U_DetailGrid5.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TRichLog;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

class TCF_eDocContingenciaEPEC : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_eDocContingenciaEPEC(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Transmitir = nullptr;
    orvik::SpeedButton *B_Resolver = nullptr;
    orvik::SpeedButton *B_Localiza = nullptr;
    QFrame *pnlSelecao = nullptr;
    orvik::SpeedButton *btnSelecionarTodos = nullptr;
    orvik::SpeedButton *btnDesmarcarTodos = nullptr;
    orvik::SpeedButton *btnInverterSelecao = nullptr;
    orvik::SpeedButton *btnExportarExcel = nullptr;
    QLabel *lblEnviados = nullptr;
    QLabel *lblAutorizados = nullptr;
    QLabel *lblComErro = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *cxGridDBTNotas = nullptr;
    QGroupBox *GroupProgresso = nullptr;
    orvik::TRichLog *RichProgresso = nullptr;

    // The list (cached updates without statements: the marks stay in memory).
    orvik::Query *Q_Notas = nullptr;
    orvik::DataSource *DS_Notas = nullptr;
};
