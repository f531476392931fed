#include "framework/ui/U_DetailGrid7.h"

#include "framework/ui/BarrasPadrao.h"

using namespace orvik;

TCF_DetailGrid7::TCF_DetailGrid7(QWidget *owner) : TCF_Global_Form7(owner)
{
    CriaBarraEditor(this);

    Detail_PopupMenu = CriaMenuEditor(this, "Detail_PopupMenu");
    Sair1 = NewMenuItem(Detail_PopupMenu, "Sair1", QKeySequence(Qt::CTRL | Qt::Key_F4));
    SetPopupMenu(this, Detail_PopupMenu);

    Child_PopupMenu = CriaMenuFilhos(this, "Child_PopupMenu", QKeySequence(Qt::CTRL | Qt::Key_Insert),
                                     QKeySequence(Qt::CTRL | Qt::Key_Return));

    TCF_DetailGrid7::RetranslateUi();
}

void TCF_DetailGrid7::RetranslateUi()
{
    TCF_Global_Form7::RetranslateUi();
    TraduzBarraEditor(this);
}

void TCF_DetailGrid7::B_NovoClick(QObject *Sender)
{
    // The derived window sets itself up again for the next record.
    if (const auto onShow = ShowHandler())
        onShow(Sender);
}

void TCF_DetailGrid7::B_SairClick(QObject *) { Close(); }
void TCF_DetailGrid7::Novo1Click(QObject *) { B_Novo->Click(); }
void TCF_DetailGrid7::Grava1Click(QObject *) { B_Grava->Click(); }
