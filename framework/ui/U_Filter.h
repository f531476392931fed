#pragma once
// Bases of the parameter dialogs. A derived dialog adds its fields and decides
// what OK means:
//   TFilter  (older): B_OK and B_Cancela only close the window (result
//            mrCancel); bind B_OK->OnClick to your own handler that ends
//            with done(mrOk).
//   TFilter5: SpeedButton2 (OK) and SpeedButton1 (Cancela) write a pending
//            typed value into its field and close with mrOk or mrCancel.
#include "framework/ui/U_Global_Form5.h"

class TFilter : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter(QWidget *owner = nullptr);

    orvik::SpeedButton *B_OK = nullptr;
    orvik::SpeedButton *B_Cancela = nullptr;

    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_OKClick(QObject *Sender);
    virtual void B_CancelaClick(QObject *Sender);

    void RetranslateUi() override;
};

class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget *owner = nullptr);

    orvik::SpeedButton *SpeedButton2 = nullptr;   // OK
    orvik::SpeedButton *SpeedButton1 = nullptr;   // Cancela

    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void SpeedButton2Click(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);

    void RetranslateUi() override;
};
