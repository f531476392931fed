/*
 * Completes the word search window with a search button in the free cell at row 1, column 4 of the
 * panel, the data grid below it and a Return item in the panel's menu. The parent constructors run
 * first, so Panel1, PainelLayout and PopupMenu2 already exist when they are used here.
 */
#include "framework/dialogs/C_PesquisaGlobal2.h"

#include "framework/dialogs/Pesquisa.h"
#include "framework/ui/DBGrid.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QStyle>

using namespace orvik;

TCF_PesquisaGlobal2::TCF_PesquisaGlobal2(QWidget *owner)
    : TCF_PesquisaPalavra(owner, OperadoresPesquisa2)
{
    setObjectName("F_PesquisaGlobal2");
    KeyPreview = true;

    B_Pesquisa = new SpeedButton(Panel1, "B_Pesquisa");
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    PainelLayout->addWidget(B_Pesquisa, 1, 4);

    DBGrid1 = CriaGrade();

    Localizar1 = NewMenuItem(PopupMenu2, "Localizar1", QKeySequence(Qt::Key_Return));
    SetPopupMenu(Panel1, PopupMenu2);

    setTabOrder(RadioMaiuscula, DBGrid1);
    TCF_PesquisaGlobal2::RetranslateUi();
}

void TCF_PesquisaGlobal2::RetranslateUi()
{
    TCF_PesquisaPalavra::RetranslateUi();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}
