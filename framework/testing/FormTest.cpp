#include "framework/testing/FormTest.h"

#include <QDir>

namespace orvik::testing {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void ativa(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << w->objectName().toStdString();
}

void digita(QWidget *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void clica(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

void clickButton(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void focusOn(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
    settle();
}

void tabFrom(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Tab);
    settle();
}

Window::Window()
{
    new QVBoxLayout(this);
    parking = add(new QLineEdit);
    resize(420, 360);
}

void Window::showActive()
{
    show();
    activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    parking->setFocus();
}

QString PicturesFolder() { return qEnvironmentVariable("ORVIK_TEST_PICTURES"); }

void SavePicture(const QImage &picture, const QString &name)
{
    const QString folder = PicturesFolder();
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

void SavePicture(QWidget *w, const QString &name)
{
    if (!PicturesFolder().isEmpty())
        SavePicture(w->grab().toImage(), name);
}

void FormsTest::direitos(int noInsert, int noUpdate, int noDelete)
{
    exec(QString("DELETE FROM orvik.usuario_direito; INSERT INTO orvik.usuario_direito VALUES "
                 "('postgres', %1, %2, %3)")
             .arg(noInsert)
             .arg(noUpdate)
             .arg(noDelete));
}

void FailUnansweredDialogs()
{
    SetUnansweredHandler([](const QString &what) {
        ADD_FAILURE() << "no script answered " << what.toStdString();
    });
}

FailingUnansweredDialogs::FailingUnansweredDialogs() : m_previous(UnansweredHandler()) { FailUnansweredDialogs(); }
FailingUnansweredDialogs::~FailingUnansweredDialogs() { SetUnansweredHandler(m_previous); }

} // namespace orvik::testing
