/*
 * Checks a typed user and password on the connection Database_Login and leaves the outcome in
 * public fields that the caller reads after the modal window closes. Buttons, menu items and keys
 * all end in the same two click handlers. A refused pair goes to Recusado, where the derived
 * dialog decides whether to stay open.
 */
#include "framework/dialogs/U_Login.h"

#include "framework/db/Database.h"
#include "framework/dialogs/Login.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace orvik;

TF_Login::TF_Login(QWidget *owner) : TCF_Login(owner)
{
    B_Ok->OnClick = [this](QObject *s) { B_OkClick(s); };
    B_Cancel->OnClick = [this](QObject *s) { B_CancelClick(s); };
    Ok1->OnClick = [this](QObject *s) { B_OkClick(s); };
    Cancel1->OnClick = [this](QObject *s) { B_CancelClick(s); };
}

void TF_Login::FormActivate(QObject *Sender)
{
    TCF_Login::FormActivate(Sender);
    Edit1->setText(RetornaUsuarioBanco());
    Edit2->setFocus();
}

void TF_Login::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    TCF_Login::FormKeyDown(Sender, Key, Shift);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // Zero marks the key as consumed before the click runs, which may close the window.
        Key = 0;
        B_Ok->Click();
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        B_Cancel->Click();
    }
}

void TF_Login::B_OkClick(QObject *)
{
    if (!ConectaUsuario(*Database_Login, Edit1->text(), Edit2->text())) {
        conectou = false;
        Recusado();
        return;
    }
    conectou = true;
    current_user = Edit1->text();
    codigo_user = CodigoUsuario(current_user);
    done(mrOk);
}

void TF_Login::B_CancelClick(QObject *)
{
    Database_Login->Close();
    done(mrCancel);
}
