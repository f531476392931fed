#pragma once
// Controls of the error form (TF_Erro): a borderless white window with its
// background picture, the icon, the message memo and the OK button; the memo's
// menu copies the technical details or closes.
#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace orvik {
class SpeedButton;
}

class TCF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Erro(QWidget *owner = nullptr);

    QLabel *Image1 = nullptr;            // background, filling the form
    QLabel *Image2 = nullptr;            // icon
    QPlainTextEdit *Memo1 = nullptr;     // the message
    orvik::SpeedButton *SpeedButton1 = nullptr;
    QMenu *PopupMenu1 = nullptr;         // of Memo1
    QAction *Copiarinformaestcnicas1 = nullptr;
    QAction *Fechar1 = nullptr;          // Enter

    virtual void RetranslateUi();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
