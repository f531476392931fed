/*
 * Adapts the purchase order search to invoicing by hiding and fixing criteria of the inherited
 * dialog. It keeps no query of its own: the search button calls Pesquisa on the window in
 * Faturamento, which reads these controls directly.
 */
#include "settlement/U_FaturamentoPesquisa.h"

#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "settlement/U_FaturamentoEntrada.h"

#include <QLabel>
#include <QMenu>

using namespace orvik;

TF_FaturamentoPesquisa::TF_FaturamentoPesquisa(QWidget *owner) : TF_OrdemCompraPesquisa(owner)
{
    setObjectName("F_FaturamentoPesquisa");
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Pesquisa Ordens de Compra"));
    KeyPreview = true;

    // No rancher of a settlement's note here.
    for (QWidget *w : {static_cast<QWidget *>(NumEdit1), static_cast<QWidget *>(SpeedButton4),
                       static_cast<QWidget *>(Label8), findChild<QWidget *>("Label_NumEdit1")})
        if (w)
            w->hide();
    // Received orders only.
    for (TCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6}) {
        // Box 3 stays ticked and is the sole one left enabled; it is the "RE" criterion in
        // Pesquisa.
        c->SetChecked(c == CheckBox3);
        c->setEnabled(c == CheckBox3);
    }
    CheckBox7->SetChecked(true);
    // Called by hand after the box is set, so that whatever its handler adjusts agrees with the
    // tick.
    CheckBox7Click(CheckBox7);
    // Index 1 is the "ABATE" flag in the order Pesquisa binds them.
    RadioGroup1->SetItemIndex(1);

    Atalhos1 = NewMenuItem(PopupMenu1, "Atalhos1", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F1));
    kit.Caption(Atalhos1, QT_TR_NOOP("Atalhos"));
    Atalhos1->setVisible(false);
    Atalhos1->OnClick = [this](QObject *s) {
        if (Faturamento)
            Faturamento->Atalhos1Click(s);
    };
}

void TF_FaturamentoPesquisa::FormShow(QObject *Sender)
{
    TF_OrdemCompraPesquisa::FormShow(Sender);
    // Hidden again after the inherited FormShow, so that these controls stay out of sight each
    // time the dialog is shown.
    NumEdit1->hide();
    SpeedButton4->hide();
}

void TF_FaturamentoPesquisa::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    TF_OrdemCompraPesquisa::FormKeyDown(Sender, Key, Shift);
    // The hidden item's key acts though the item is never shown.
    if (Key && QKeySequence(QKeyCombination(Shift, Qt::Key(Key))) == Atalhos1->shortcut()) {
        // Zero marks the key as used before the login window opens.
        Key = 0;
        Atalhos1->Click();
    }
}

void TF_FaturamentoPesquisa::SpeedButton1Click(QObject *)
{
    if (Faturamento)
        Faturamento->Pesquisa();
}
