#pragma once
// The visual class of the cancellation dialog ("Cancelamento"): the
// justification, and for a load's billing notes shipped by reader the reason
// with its reception or destination order: one note in single edits with the
// transfer button, several in the grid " Documentos com Leitor ".
#include "framework/ui/U_Single_Form5.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace orvik {
class DataSource;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;
class TEdit;
class TMemo;
} // namespace orvik

class TCF_eDocCancelamento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_eDocCancelamento(QWidget *owner = nullptr);

    orvik::SpeedButton *B_OK = nullptr;

    QFrame *PanelJustificativa = nullptr;
    orvik::TMemo *MemoJustificativaCancelamento = nullptr;
    QFrame *PanelMotivo = nullptr;
    QRadioButton *rdbDesistenciaVenda = nullptr;
    QRadioButton *rdbNovoFaturamento = nullptr;
    QFrame *PanelRecepcao = nullptr;
    orvik::TEdit *edtRecepcaoFisica = nullptr;
    orvik::SpeedButton *btnPesquisaRecepcao = nullptr;
    QFrame *PanelPedidoDestino = nullptr;
    orvik::TEdit *edtPedidoDestino = nullptr;
    orvik::SpeedButton *btnPesquisaPedidoDestino = nullptr;
    orvik::SpeedButton *btnTranferenciaExpedicao = nullptr;
    QFrame *PanelTransferencia = nullptr;
    QCheckBox *ckbRealizaTransferencia = nullptr;
    QGroupBox *PanelGrid = nullptr;
    orvik::TcxGrid *cxGrid2 = nullptr;
    orvik::TcxGridTableView *cxGrid2Level1NotasFat = nullptr;
    orvik::TcxGridColumn *colDocumento = nullptr;
    orvik::TcxGridColumn *colRecepcaoFisica = nullptr;
    orvik::TcxGridColumn *colPedidoDestino = nullptr;
    orvik::TcxGridColumn *colTransferenciaExpedicao = nullptr;
    orvik::TcxGridColumn *colBotaoTransferencia = nullptr;

    // Over the manager's selected notes (set by the logic before showing).
    orvik::DataSource *DS_NFeSelecionada = nullptr;
};
