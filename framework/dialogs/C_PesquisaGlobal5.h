#pragma once
// Controls of the lookup dialog (TF_PesquisaGlobal5): Localizar on the
// toolbar, the word search panel and the read-only grid of candidates.
#include "framework/dialogs/C_PesquisaBase.h"

namespace orvik {
class TDBGrid;
}

class TCF_PesquisaGlobal5 : public TCF_PesquisaPalavra {
    Q_OBJECT
public:
    explicit TCF_PesquisaGlobal5(QWidget *owner = nullptr);

    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *B_Localiza = nullptr;
    orvik::MenuItem *Localizar1 = nullptr;   // PopupMenu2, the search edit's menu

    void RetranslateUi() override;
};
