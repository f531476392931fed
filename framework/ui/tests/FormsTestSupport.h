#pragma once
// What the tests of the form bases share: readable Qt values in failures, a
// window made active, typing and clicks as a user does them, the rights of
// the test user, and a note window over a single-form base.
#include "framework/testing/DbTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }
QT_END_NAMESPACE

namespace orvik::testing {

inline void ativa(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Replaces the text of a data-aware edit as a user would.
inline void digita(QWidget *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

inline void clica(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

// A test database whose user's rights a test sets.
class FormsTest : public DbTest {
protected:
    // 1 refuses inserting, updating or deleting to the test user.
    void direitos(int noInsert, int noUpdate, int noDelete)
    {
        exec(QString("DELETE FROM orvik.usuario_direito; INSERT INTO orvik.usuario_direito VALUES "
                     "('postgres', %1, %2, %3)")
                 .arg(noInsert)
                 .arg(noUpdate)
                 .arg(noDelete));
    }
};

// A single form with a memo and an edit under it.
template <class Form>
class NotaForm : public Form {
public:
    NotaForm()
    {
        Memo = new QPlainTextEdit(this);
        Edit = new QLineEdit(this);
        this->layout()->addWidget(Memo);
        this->layout()->addWidget(Edit);
    }
    QPlainTextEdit *Memo;
    QLineEdit *Edit;
};

} // namespace orvik::testing
