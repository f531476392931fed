#pragma once
// Controls of the multi-select lookup (TF_PesquisaGlobal5Report): the word
// search panel with the active/inactive filter and the tick buttons, and the
// grid view with a tick column, nine data columns and the hidden active flag.
#include "framework/dialogs/C_PesquisaBase.h"

class QCheckBox;

namespace orvik {
struct CellDraw;
class TcxGrid;
class TcxGridTableView;
class TcxGridColumn;
class UpdateSql;
}

class TCF_PesquisaGlobal5Report : public TCF_PesquisaPalavra {
    Q_OBJECT
public:
    explicit TCF_PesquisaGlobal5Report(QWidget *owner = nullptr);

    static constexpr int ColunasDados = 9;

    // Query keeps its rows in cached updates; UpdateSQL1 has no statements,
    // so ticks stay in memory.
    orvik::UpdateSql *UpdateSQL1 = nullptr;

    orvik::SpeedButton *B_Localiza = nullptr;
    orvik::MenuItem *Localizar1 = nullptr;   // PopupMenu2, the search edit's menu

    QFrame *pnlAtivo = nullptr;
    QCheckBox *chkAtivos = nullptr;
    QCheckBox *chkInativos = nullptr;
    QFrame *pnlMultiplasSelecao = nullptr;
    orvik::SpeedButton *b_SelecionarTodos = nullptr;
    orvik::SpeedButton *b_DesmarcarTodos = nullptr;
    orvik::SpeedButton *b_InverterSelecao = nullptr;

    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *cxGrid1DBTableView1 = nullptr;
    orvik::TcxGridColumn *grdColunSelecionado = nullptr;
    orvik::TcxGridColumn *grdColuna[ColunasDados] = {};   // grdColuna1 ... grdColuna9
    orvik::TcxGridColumn *grdAtivo = nullptr;

    void RetranslateUi() override;
};
