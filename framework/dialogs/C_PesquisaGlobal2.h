#pragma once
// Controls of the second-generation lookup dialog (TF_PesquisaGlobal2): the
// search button sits on the search panel.
#include "framework/dialogs/C_PesquisaBase.h"

namespace orvik {
class TDBGrid;
}

class TCF_PesquisaGlobal2 : public TCF_PesquisaPalavra {
    Q_OBJECT
public:
    explicit TCF_PesquisaGlobal2(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *B_Pesquisa = nullptr;
    orvik::MenuItem *Localizar1 = nullptr;   // PopupMenu2, the search panel's menu

    void RetranslateUi() override;
};
