/*
 * Lays out a search panel with three search modes, a text edit and a button on the shared lookup
 * frame, and puts the data grid beneath it. Panel1, the menus and the query come from the base
 * constructor, which has finished by then. The texts are set last, once every control they touch
 * exists.
 */
#include "framework/dialogs/C_PesquisaGlobal.h"

#include "framework/ui/DBGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

using namespace orvik;

TCF_PesquisaGlobal::TCF_PesquisaGlobal(QWidget *owner) : TCF_PesquisaBase(owner)
{
    setObjectName("F_PesquisaGlobal");
    KeyPreview = true;

    auto *busca = new QGridLayout(Panel1);
    busca->setContentsMargins(6, 6, 6, 6);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    // In a LIKE pattern a lone % matches any text that isn't null.
    Word_Search->setText(QStringLiteral("%"));
    RadioConteudo = new QRadioButton(Panel1);
    RadioConteudo->setObjectName("RadioConteudo");
    // The three modes are radio buttons with the same parent, so Qt keeps them exclusive: checking
    // one clears the others.
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(Panel1);
    RadioIniciado->setObjectName("RadioIniciado");
    RadioFinalizado = new QRadioButton(Panel1);
    RadioFinalizado->setObjectName("RadioFinalizado");
    B_Pesquisa = new SpeedButton(Panel1, "B_Pesquisa");
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    busca->addWidget(Label1, 0, 0);
    busca->addWidget(RadioConteudo, 0, 1);
    busca->addWidget(RadioIniciado, 0, 2);
    busca->addWidget(RadioFinalizado, 0, 3);
    busca->addWidget(Word_Search, 1, 0, 1, 4);
    busca->addWidget(B_Pesquisa, 1, 4);
    // Column 3 takes the spare width. The edit spans columns 0 to 3 and grows with it, while the
    // button in column 4 keeps its size.
    busca->setColumnStretch(3, 1);

    DBGrid1 = CriaGrade();

    // Return is also the key of OK1 in the window's menu. This item belongs to the menu attached
    // to Panel1, which gives the search panel a Return of its own.
    Pesquisar2 = NewMenuItem(PopupMenu2, "Pesquisar2", QKeySequence(Qt::Key_Return));
    SetPopupMenu(Panel1, PopupMenu2);

    setTabOrder(Word_Search, RadioConteudo);
    setTabOrder(RadioConteudo, DBGrid1);
    TCF_PesquisaGlobal::RetranslateUi();
}

void TCF_PesquisaGlobal::RetranslateUi()
{
    TCF_PesquisaBase::RetranslateUi();
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioConteudo->setText(tr("Conteúdo"));
    RadioConteudo->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioIniciado->setText(tr("Iniciado por"));
    RadioIniciado->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioFinalizado->setText(tr("Finalizado por"));
    RadioFinalizado->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Pesquisar2->setText(tr("&Localizar"));
}
