#pragma once
// TF_Single_Form5: a window with B_Sair; Esc clicks B_Sair, Enter moves the
// focus to the next control (a memo keeps its line breaks, a data grid moves
// to its next column).
#include "framework/ui/U_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Sair = nullptr;
    QMenu *PopupMenu3 = nullptr;
    orvik::MenuItem *Sair1 = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_SairClick(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);

    void RetranslateUi() override;
};
