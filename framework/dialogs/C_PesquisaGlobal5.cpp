/*
 * Completes the word search window with a search button on the toolbar, added after OK, Cancela
 * and Tabela, and with the data grid below the panel. The menu with the Return item is attached to
 * Word_Search alone, not to the whole panel.
 */
#include "framework/dialogs/C_PesquisaGlobal5.h"

#include "framework/dialogs/Pesquisa.h"
#include "framework/ui/DBGrid.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

using namespace orvik;

TCF_PesquisaGlobal5::TCF_PesquisaGlobal5(QWidget *owner)
    : TCF_PesquisaPalavra(owner, OperadoresPesquisa5)
{
    setObjectName("F_PesquisaGlobal5");
    B_Localiza = ToolBar1->AddButton("B_Localiza");
    B_Localiza->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    DBGrid1 = CriaGrade();

    Localizar1 = NewMenuItem(PopupMenu2, "Localizar1", QKeySequence(Qt::Key_Return));
    SetPopupMenu(Word_Search, PopupMenu2);

    setTabOrder(RadioMaiuscula, DBGrid1);
    TCF_PesquisaGlobal5::RetranslateUi();
}

void TCF_PesquisaGlobal5::RetranslateUi()
{
    TCF_PesquisaPalavra::RetranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
}
