#include "framework/testing/FormTest.h"

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

namespace orvik::testing {

namespace {

// How long a window outside the scripts may wait for a user before the rule
// closes it: long enough for a test that drives a real dialog with a timer.
constexpr int kUnansweredWindowWaitMs = 1500;

QString describeWindow(const QDialog &d)
{
    QString what = QStringLiteral("window %1 \"%2\"").arg(QString::fromLatin1(d.metaObject()->className()),
                                                         d.windowTitle());
    if (const auto *box = qobject_cast<const QMessageBox *>(&d); box && !box->text().isEmpty())
        what += QStringLiteral(": ") + box->text();
    return what;
}

// Watches every dialog that shows modally outside ShowModal's scripts (a real
// message box of an attended run, a dialog that runs its own exec loop): one
// still waiting after a short time fails the running test with its caption
// and text and is closed, so its loop ends and the test goes on.
class UnansweredWindowWatch : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            if (auto *d = qobject_cast<QDialog *>(o); d && d->isWindow())
                QTimer::singleShot(kUnansweredWindowWaitMs, d, [d] { closeIfWaiting(*d); });
        return false;
    }

    static void install()
    {
        static UnansweredWindowWatch *watch = nullptr;
        if (!watch && qApp) {
            watch = new UnansweredWindowWatch;
            watch->setParent(qApp);
            qApp->installEventFilter(watch);
        }
    }

private:
    static void closeIfWaiting(QDialog &d)
    {
        // A window that a script holds is shown without a loop of its own.
        if (!UnansweredHandler() || !d.isVisible() || !d.testAttribute(Qt::WA_ShowModal) ||
            (InsideShowModal(&d) && ModalScript::current()))
            return;
        ReportUnanswered(describeWindow(d));
        d.done(QDialog::Rejected);
    }
};

} // namespace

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
    // Key clicks know only ASCII: an accented letter goes as the key event's text, as a keyboard sends it.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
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
    UnansweredWindowWatch::install();
    SetUnansweredHandler([](const QString &what) {
        ADD_FAILURE() << "no script answered " << what.toStdString();
    });
}

FailingUnansweredDialogs::FailingUnansweredDialogs() : m_previous(UnansweredHandler()) { FailUnansweredDialogs(); }
FailingUnansweredDialogs::~FailingUnansweredDialogs() { SetUnansweredHandler(m_previous); }

} // namespace orvik::testing
