#pragma once
// TF_NFe_Msg ("Atenção"): the notes for which the NF-e generator produced no
// text, with a hint panel on why (missing data the NF-e requires).
#include "framework/ui/U_Global_Form5.h"

#include <QList>
#include <QStringList>

class QLabel;
class QTableWidget;

namespace orvik {
class SpeedButton;
}

class TF_NFe_Msg : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_NFe_Msg(QWidget *owner = nullptr);

    QLabel *Label1 = nullptr;
    QTableWidget *StringGrid1 = nullptr;   // sequential (hidden), "Nota: n", "Série: s", "Destinatário: d"
    orvik::SpeedButton *BitBtn1 = nullptr; // "OK"
    orvik::SpeedButton *B_Dica = nullptr;  // "Dica >>" / "Dica <<"
    QFrame *Panel_Dica = nullptr;
    QLabel *Label_Dica = nullptr;

    // Rows of four texts each; the first `mtx_linha` rows are shown.
    void preencher_grid(const QList<QStringList> &mtx_nota, int mtx_linha);

    void FormShow(QObject *Sender) override;
    virtual void B_DicaClick(QObject *Sender);

private:
    void altura(int h);
};
