// The e-mail password prompt as its caller uses it.
#include "framework/dialogs/U_AutenticaSenha.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// Shows the prompt as the caller does and lets `act` work inside it.
struct Prompt {
    TF_AutenticaSenha *form = CreateForm<TF_AutenticaSenha>();
    ~Prompt() { form->Free(); }
    bool run(const std::function<void(TF_AutenticaSenha &)> &act)
    {
        form->edtEmail->setText("comprador@orvik.com.br");
        form->Autenticou = false;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            act(*form);
            if (d.isVisible())
                d.done(mrCancel);
        });
        form->ShowModal();
        return form->Autenticou;
    }
};

TEST(AutenticaSenha, ConfirmsOnlyAPasswordThatIsNotBlank)
{
    Prompt p;
    MessageScript script;
    bool stillOpen = false;
    // A password of spaces is refused like an empty one; the focus goes back to it.
    EXPECT_FALSE(p.run([&](TF_AutenticaSenha &f) {
        f.edtSenha->setText("   ");
        f.B_Confirma->Click();
        stillOpen = f.isVisible();
    }));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(script.texts(), QStringList{"Informe a senha e confirme!"});
    EXPECT_EQ(script.shown()[0].type, MsgDlgType::mtInformation);

    EXPECT_TRUE(p.run([](TF_AutenticaSenha &f) {
        f.edtSenha->setText(" s3nh@ ");
        f.cbGravaSenha->setChecked(true);
        f.B_Confirma->Click();
    }));
    EXPECT_EQ(p.form->edtSenha->text(), " s3nh@ ");
    EXPECT_TRUE(p.form->cbGravaSenha->isChecked());
}

TEST(AutenticaSenha, CancelAndCloseBoxLeaveItUnauthenticated)
{
    Prompt p;
    EXPECT_FALSE(p.run([](TF_AutenticaSenha &f) {
        f.edtSenha->setText("s3nh@");
        f.B_Sair->Click();
    }));
    // The close box does not touch what the caller set.
    EXPECT_FALSE(p.run([](TF_AutenticaSenha &f) {
        f.edtSenha->setText("s3nh@");
        f.reject();
    }));
}

TEST(AutenticaSenha, AddressIsShownNotEditedAndThePasswordIsMasked)
{
    Prompt p;
    p.run([](TF_AutenticaSenha &f) {
        EXPECT_FALSE(f.edtEmail->isEnabled());
        EXPECT_EQ(f.edtEmail->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(f.edtSenha->echoMode(), QLineEdit::Password);
        // Cancel stands behind Confirm on the toolbar.
        const QList<QWidget *> bar = f.ToolBar1->Controls();
        EXPECT_LT(bar.indexOf(f.B_Confirma), bar.indexOf(f.B_Sair));
        EXPECT_LT(f.B_Confirma->x(), f.B_Sair->x());
    });
    EXPECT_EQ(p.form->windowTitle(), "Autenticação da Senha de Email");
    EXPECT_EQ(p.form->B_Sair->text(), "C&ancelar");
}

} // namespace
