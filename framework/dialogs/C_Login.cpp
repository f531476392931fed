#include "framework/dialogs/C_Login.h"

#include "framework/db/Database.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

TCF_Login::TCF_Login(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_Login");
    B_Ok = ToolBar1->AddButton("B_Ok");
    B_Ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    B_Cancel = ToolBar1->AddButton("B_Cancel");
    B_Cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel1");
    auto *grade = new QGridLayout(corpo);
    grade->setContentsMargins(16, 6, 16, 12);
    grade->setVerticalSpacing(8);
    Label1 = new QLabel(corpo);
    Label1->setObjectName("Label1");
    QFont titulo = Label1->font();
    titulo.setBold(true);
    Label1->setFont(titulo);
    Label2 = new QLabel(corpo);
    Label2->setObjectName("Label2");
    Edit1 = new QLineEdit(corpo);
    Edit1->setObjectName("Edit1");
    Label3 = new QLabel(corpo);
    Label3->setObjectName("Label3");
    Edit2 = new QLineEdit(corpo);
    Edit2->setObjectName("Edit2");
    Edit2->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    grade->addWidget(Label1, 0, 0, 1, 2);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(Edit1, 1, 1);
    grade->addWidget(Label3, 2, 0);
    grade->addWidget(Edit2, 2, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);

    Database_Login = new Database(this, QStringLiteral("Database_Login"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Ok1 = NewMenuItem(PopupMenu1, "Ok1", QKeySequence(Qt::Key_Return));
    Cancel1 = NewMenuItem(PopupMenu1, "Cancel1", QKeySequence(Qt::Key_Escape));
    SetPopupMenu(this, PopupMenu1);

    setTabOrder(Edit1, Edit2);
    // The designed client area, under the toolbar.
    resize(383, 143 + Panel_ToolBar->height());
    TCF_Login::RetranslateUi();
}

void TCF_Login::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    setWindowTitle(tr("Login"));
    B_Ok->setText(tr("&OK"));
    B_Cancel->setText(tr("&Cancel"));
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
    Ok1->setText(tr("&Ok"));
    Cancel1->setText(tr("&Cancel"));
}
