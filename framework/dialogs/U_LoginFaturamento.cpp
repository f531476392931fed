#include "framework/dialogs/U_LoginFaturamento.h"

#include "framework/ui/Messages.h"

#include <QLineEdit>
#include <QRegion>

using namespace orvik;

TF_LoginFaturamento::TF_LoginFaturamento(QWidget *owner) : TF_Login(owner)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TF_LoginFaturamento::FormShow(QObject *Sender)
{
    TF_Login::FormShow(Sender);
    // A visible region outside the window: nothing shows while the password is typed.
    setMask(QRegion(QRect(QPoint(200, 182), QPoint(399, 200))));
    Edit2->setFocus();
}

void TF_LoginFaturamento::Recusado()
{
    done(mrCancel);
}
