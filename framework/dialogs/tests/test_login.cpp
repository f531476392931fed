// The re-login dialogs against real login roles of the test cluster: a second
// connection with the typed user and password, what each dialog does with a
// wrong pair, and the password sent as typed.
#include "DialogsTestSupport.h"

#include "framework/db/Database.h"
#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"

#include <QLineEdit>
#include <QRegion>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Both dialogs are opened modally, fed a user and password, and judged by conectou, current_user
// and the state of their own connection, Database_Login. The order dialog reports a refusal and
// stays for another try; the invoicing dialog closes without a word, so its caller has nothing but
// those fields to go by. Scripts run inside ShowModal, which means that what holds just while the
// dialog is open is copied to locals there and compared afterwards. Roles belong to the whole
// cluster and not to a test's database, so a role made here must also be dropped here.
class LoginTest : public DialogsTest {
protected:
    void TearDown() override
    {
        // Dropped before the base tear-down, while there is still a connection to do it with.
        if (!mixedRole.isEmpty())
            exec("DROP ROLE IF EXISTS " + mixedRole);
        DialogsTest::TearDown();
    }
    // A login role of this test with a password in mixed case.
    QString roleWithMixedCasePassword()
    {
        // The database name keeps the role apart from those of tests running on other databases of
        // the same cluster.
        mixedRole = databaseName() + "_op";
        // Clears a role left by a run that ended before its tear-down; otherwise the CREATE would
        // fail.
        exec("DROP ROLE IF EXISTS " + mixedRole);
        exec("CREATE ROLE " + mixedRole + " LOGIN PASSWORD 'Gado#Gordo24'");
        return mixedRole;
    }
    // The password goes in as key presses, so anything that changes letters during typing would
    // show. The clear matters on a second try, when the refused password is still in the edit.
    static void type(TF_Login &d, const QString &user, const QString &password)
    {
        d.Edit1->setText(user);
        d.Edit2->clear();
        QTest::keyClicks(d.Edit2, password);
    }
    // Asks the server who is logged in over this connection, which does not depend on what the
    // dialog says about itself.
    static QString sessionUserOf(Database &db)
    {
        Query q;
        q.SetDatabase(&db);
        q.SQL.SetText("SELECT session_user AS u");
        q.Open();
        return q.FieldByName("u").AsString();
    }
    // Empty unless the test created a role, which tells TearDown whether there is one to drop.
    QString mixedRole;
};

TEST_F(LoginTest, OrderDialogRefusesAWrongPairAndStaysForAnotherTry)
{
    std::unique_ptr<TF_LoginOrdemCompra> d(CreateForm<TF_LoginOrdemCompra>());
    MessageScript messages;
    ModalScript modal;
    QString userAtShow, sessionUser;
    bool openAfterRefusal = false;
    QWidget *focusAfterRefusal = nullptr;
    modal.then([&](QDialog &) {
        userAtShow = d->Edit1->text();
        // An existing role with a wrong password, so the refusal comes from the password check.
        type(*d, "comprador", "errada");
        d->B_Ok->Click();
        openAfterRefusal = d->isVisible();
        // Read at once, because the second try moves on from here.
        focusAfterRefusal = d->focusWidget();
        EXPECT_FALSE(d->conectou);
        EXPECT_TRUE(d->current_user.isEmpty());
        type(*d, "comprador", "compra123");
        d->B_Ok->Click();
        if (d->Database_Login->Connected())
            sessionUser = sessionUserOf(*d->Database_Login);
    });
    // The whole script above runs inside this call, which returns after the second, accepted try.
    EXPECT_EQ(d->ShowModal(), mrOk);
    EXPECT_EQ(userAtShow, "postgres");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(focusAfterRefusal, d->Edit2);
    // One message for two tries: the accepted one shows nothing.
    EXPECT_EQ(messages.texts(), QStringList{"Senha e usuário não combinam !"});
    EXPECT_EQ(messages.shown()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(d->conectou);
    EXPECT_EQ(d->current_user, "comprador");
    // The user's code is the role's oid on the server.
    EXPECT_EQ(QString::number(d->codigo_user), scalar("SELECT oid FROM pg_roles WHERE rolname = 'comprador'"));
    EXPECT_EQ(sessionUser, "comprador");
    // The password stays nowhere but in the edit.
    EXPECT_FALSE(d->Database_Login->Params.join('\n').contains("compra123"));
    EXPECT_EQ(d->windowTitle(), "Login");
}

TEST_F(LoginTest, InvoicingDialogClosesSilentlyAndSendsThePasswordAsTyped)
{
    const QString role = roleWithMixedCasePassword();
    struct Attempt {
        QString user;
        QString password;
        bool accepted;
    };
    // The mixed-case password fails in all lower and all upper case and passes as created. A
    // dialog that changed the case before sending would turn these results around.
    const std::vector<Attempt> attempts = {
        {"gerente", "gerente", false},
        {role, "gado#gordo24", false},
        {role, "GADO#GORDO24", false},
        {role, "Gado#Gordo24", true},
        {"gerente", "gerente123", true},
    };
    for (const Attempt &a : attempts) {
        SCOPED_TRACE((a.user + " / " + a.password).toStdString());
        // A new dialog for every pair, since this one closes after a single try whatever the
        // outcome.
        std::unique_ptr<TF_LoginFaturamento> d(CreateForm<TF_LoginFaturamento>());
        MessageScript messages;
        ModalScript modal;
        bool hidden = false, focusOnPassword = false;
        modal.then([&](QDialog &) {
            // The window is shown but masked to a region outside its own area, so nothing of it
            // can be seen while it still takes the keyboard.
            hidden = !d->mask().isEmpty() && !d->mask().intersects(d->rect());
            focusOnPassword = d->focusWidget() == d->Edit2;
            type(*d, a.user, a.password);
            d->B_Ok->Click();
        });
        d->ShowModal();
        EXPECT_TRUE(hidden);
        EXPECT_TRUE(focusOnPassword);
        EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(d->isVisible());
        // Holds for the refused pairs as well.
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(d->conectou, a.accepted);
        // A refused user name must not be left where the caller could take it for a login.
        EXPECT_EQ(d->current_user, a.accepted ? a.user : QString());
        EXPECT_EQ(d->Database_Login->Connected(), a.accepted);
    }
}

TEST_F(LoginTest, CancelEnterAndEsc)
{
    std::unique_ptr<TF_LoginOrdemCompra> d(CreateForm<TF_LoginOrdemCompra>());
    ModalScript modal;
    modal.then([&](QDialog &) {
        // A valid pair, so that staying unconnected can be put down to the cancel and not to a
        // refusal.
        type(*d, "comprador", "compra123");
        QTest::keyClick(d.get(), Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(d->ShowModal(), mrCancel);
    EXPECT_FALSE(d->conectou);
    EXPECT_FALSE(d->Database_Login->Connected());

    // The same dialog is shown again; the earlier cancel must not keep it from connecting.
    modal.then([&](QDialog &) {
        type(*d, "comprador", "compra123");
        QTest::keyClick(d.get(), Qt::Key_Return);
    });
    EXPECT_EQ(d->ShowModal(), mrOk);
    EXPECT_TRUE(d->conectou);

    // The menu items do what the buttons do.
    std::unique_ptr<TF_LoginFaturamento> f(CreateForm<TF_LoginFaturamento>());
    modal.then([&](QDialog &) {
        type(*f, "comprador", "compra123");
        f->Cancel1->Click();
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_FALSE(f->conectou);
}

// Under trust authentication the server lets a user in whatever the password, so a connection
// alone proves nothing about it. The dialog has to treat such a login like a wrong pair and leave
// its connection closed.
TEST_F(LoginTest, APasswordTheServerNeverCheckedIsNotAccepted)
{
    // The cluster trusts its owner and administrator on the local socket,
    // and an empty password is never tried.
    for (const auto &[user, password] : std::vector<std::pair<QString, QString>>{
             {"postgres", "qualquer"}, {"orvik", "qualquer"}, {"comprador", ""}, {"", "compra123"}}) {
        SCOPED_TRACE((user + " / " + password).toStdString());
        std::unique_ptr<TF_LoginOrdemCompra> d(CreateForm<TF_LoginOrdemCompra>());
        MessageScript messages;
        ModalScript modal;
        modal.then([&](QDialog &) {
            type(*d, user, password);
            d->B_Ok->Click();
            // A refusal leaves this dialog open, so the script has to close it.
            d->B_Cancel->Click();
        });
        d->ShowModal();
        EXPECT_FALSE(d->conectou);
        EXPECT_FALSE(d->Database_Login->Connected());
        // The reason is not told apart: trusted role, empty password and empty user give the same
        // message.
        EXPECT_EQ(messages.texts(), QStringList{"Senha e usuário não combinam !"});
    }
}

} // namespace
