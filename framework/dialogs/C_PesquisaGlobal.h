#pragma once
// Controls of the oldest lookup dialog (TF_PesquisaGlobal): a search panel
// with the search mode, and the grid over the caller's query.
#include "framework/dialogs/C_PesquisaBase.h"

class QLabel;

namespace orvik {
class TDBGrid;
}

class TCF_PesquisaGlobal : public TCF_PesquisaBase {
    Q_OBJECT
public:
    explicit TCF_PesquisaGlobal(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioConteudo = nullptr;
    QRadioButton *RadioIniciado = nullptr;
    QRadioButton *RadioFinalizado = nullptr;
    orvik::SpeedButton *B_Pesquisa = nullptr;
    orvik::MenuItem *Pesquisar2 = nullptr;   // PopupMenu2, the search panel's menu

    void RetranslateUi() override;
};
