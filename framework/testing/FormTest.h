#pragma once
// What the window tests of every subsystem share: readable Qt values in
// failures, windows made active, typing and clicks as a user does them, the
// rights of the test user, scripted answers, and pictures on request.
//
//   class MyWindowTest : public orvik::testing::FormsTest {};
//   TEST_F(MyWindowTest, Saves) {
//       MessageScript messages;            // every box of the test is answered here
//       messages.answer(mrYes);
//       ModalScript modal;                 // every modal window too
//       modal.then([](QDialog &d) { ...; d.done(mrOk); });
//       auto *w = CreateForm<TF_X>();
//       ativa(w);
//       digita(w->DBEdit_CODIGO, "12");
//       clica(w->B_Grava);
//       SavePicture(w, "x");               // written only when ORVIK_TEST_PICTURES names a folder
//   }
//
// A message box or modal window that no script answered fails the test that
// raised it (the test main installs that rule).
#include "framework/testing/DbTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}'; }
inline void PrintTo(const QVariant &v, std::ostream *os) { *os << v.typeName() << '(' << v.toString().toStdString() << ')'; }
QT_END_NAMESPACE

namespace orvik::testing {

// Lets queued work run (a refused exit takes the focus back that way; a
// report deferred past a paint shows).
void settle();

// Shows a window and makes it the active one, so focus and key events flow.
void ativa(QWidget *w);

// Replaces the text of an edit (plain or data-aware) as a user would.
void digita(QWidget *edit, const QString &text);

// A click with the mouse.
void clica(QAbstractButton *b);
// A click on a check box or radio button, on its indicator.
void clickButton(QWidget *button);

// Focus moves.
void focusOn(QWidget *w);
void tabFrom(QWidget *w);   // as the Tab key does

// A window whose first control, `parking`, takes the focus when it shows, so
// the controls under test start unfocused.
class Window : public QWidget {
public:
    Window();
    template <class W>
    W *add(W *w)
    {
        layout()->addWidget(w);
        return w;
    }
    // Shows the window and makes it the active one, so focus events flow.
    void showActive();
    QLineEdit *parking;
};

// A test database whose user's rights a test sets.
class FormsTest : public DbTest {
protected:
    // 1 refuses inserting, updating or deleting to the test user.
    void direitos(int noInsert, int noUpdate, int noDelete);
};

// Installs the rule that a message box or modal window no script answered
// fails the running test. The test main calls it.
void FailUnansweredDialogs();

// The rule for one scope (the tests of the rule itself), whatever the main did.
class FailingUnansweredDialogs {
public:
    FailingUnansweredDialogs();
    ~FailingUnansweredDialogs();

private:
    std::function<void(const QString &)> m_previous;
};

} // namespace orvik::testing
