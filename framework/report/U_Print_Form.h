#pragma once
// TF_Print_Form: the older base of report windows. It is the print form base
// TF_Print_Form5 (the derived window binds B_Visualiza and B_Imprime, or
// overrides their handlers; a click while one of them still runs is dropped)
// with the older texts, a pop-up menu of shortcuts the derived window binds,
// Enter moving on also out of a memo, and both buttons enabled at show by the
// print permission of the window (its objectName).
#include "framework/report/U_Print_Form5.h"

class QMenu;

class TF_Print_Form : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget *owner = nullptr);

    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Visualiza1 = nullptr;
    orvik::MenuItem *Imprime1 = nullptr;
    orvik::MenuItem *Sair1 = nullptr;

    void FormShow(QObject *Sender) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;

    void RetranslateUi() override;
};
