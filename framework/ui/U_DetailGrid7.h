#pragma once
// TCF_DetailGrid7: the record window of the newest generation. It has no
// transaction logic of its own: the derived window binds B_Grava (Ctrl+S
// clicks it) and saves its own way; B_Novo runs the window's show logic again
// for the next record. Child_PopupMenu is for the derived window's child grids.
#include "framework/ui/U_Global_Form7.h"

class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_DetailGrid7(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Novo = nullptr;
    orvik::SpeedButton *B_Grava = nullptr;
    orvik::SpeedButton *B_Sair = nullptr;
    QMenu *Detail_PopupMenu = nullptr;
    orvik::MenuItem *Novo1 = nullptr;
    orvik::MenuItem *Grava1 = nullptr;
    orvik::MenuItem *Sair1 = nullptr;
    QMenu *Child_PopupMenu = nullptr;
    orvik::MenuItem *Adiciona1 = nullptr;
    orvik::MenuItem *Modifica1 = nullptr;
    orvik::MenuItem *Exclui1 = nullptr;

    virtual void B_NovoClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    virtual void Novo1Click(QObject *Sender);
    virtual void Grava1Click(QObject *Sender);

    void RetranslateUi() override;
};
