/*
 * Builds two base dialogs that share the toolbar window and differ in how they end. In TFilter
 * both buttons go through Close and give mrCancel, while TFilter5 clears the active control and
 * ends with mrOk or mrCancel. The buttons call virtual methods, so a derived dialog can change
 * either by overriding it.
 */
#include "framework/ui/U_Filter.h"

#include "framework/ui/Messages.h"

#include <QStyle>

using namespace orvik;

TFilter::TFilter(QWidget *owner) : TF_Global_Form5(owner)
{
    KeyPreview = true;
    B_OK = ToolBar1->AddButton("B_OK");
    B_OK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
    B_Cancela = ToolBar1->AddButton("B_Cancela");
    B_Cancela->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    B_Cancela->OnClick = [this](QObject *s) { B_CancelaClick(s); };
    TFilter::RetranslateUi();
}

void TFilter::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    // Set after the base call, which puts its placeholder title back each time.
    setWindowTitle(tr("Filter"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
}

void TFilter::FormKeyPress(QObject *Sender, QChar &Key)
{
    TF_Global_Form5::FormKeyPress(Sender, Key);
    // With true, Enter in a multi-line text field stays there and starts a new line; TFilter5
    // passes false and moves on.
    RegraEnter(Key, true);
}

// What OK means is the derived dialog's: here both buttons only close.
void TFilter::B_OKClick(QObject *) { Close(); }
void TFilter::B_CancelaClick(QObject *) { Close(); }

TFilter5::TFilter5(QWidget *owner) : TF_Global_Form5(owner)
{
    KeyPreview = true;
    SpeedButton2 = ToolBar1->AddButton("SpeedButton2");
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    SpeedButton1 = ToolBar1->AddButton("SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    TFilter5::RetranslateUi();
}

void TFilter5::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    setWindowTitle(tr("Filter5"));
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::FormKeyPress(QObject *Sender, QChar &Key)
{
    TF_Global_Form5::FormKeyPress(Sender, Key);
    RegraEnter(Key, false);
}

void TFilter5::SpeedButton2Click(QObject *)
{
    // Must come before done, so that a typed value is in its field when FormClose and the caller
    // read it.
    SetActiveControl(nullptr);
    done(mrOk);
}

void TFilter5::SpeedButton1Click(QObject *)
{
    SetActiveControl(nullptr);
    done(mrCancel);
}
