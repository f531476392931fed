/*
 * Lays out a frameless message window at fixed pixel positions and paints its backdrop in code.
 * The constructor creates the controls without captions and ends with RetranslateUi, which fills
 * them in and runs again on a language change. The menu actions are attached to the memo as well,
 * and showing the window centres it and focuses the memo, so that Enter reaches Fechar1.
 */
#include "framework/ui/C_Erro.h"

#include "framework/ui/ToolBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int kWidth = 479;
constexpr int kHeight = 208;
constexpr int kBand = 72;   // the shaded strip on the left that holds the icon

// The background: white, a soft strip on the left and a thin border, since the
// window has no frame of its own.
QPixmap background()
{
    QPixmap pm(kWidth, kHeight);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QLinearGradient strip(0, 0, 0, kHeight);
    strip.setColorAt(0, QColor(0xdc, 0xe6, 0xf2));
    strip.setColorAt(1, QColor(0xf4, 0xf7, 0xfb));
    p.fillRect(0, 0, kBand, kHeight, strip);
    p.setPen(QColor(0xb4, 0xc3, 0xd6));
    p.drawLine(kBand, 0, kBand, kHeight);
    p.setPen(QColor(0x5a, 0x6e, 0x8c));
    // A one pixel outline covers one pixel more than the size given, so 478 by 207 puts the right
    // and bottom edges on the last visible pixels.
    p.drawRect(0, 0, kWidth - 1, kHeight - 1);
    return pm;
}

} // namespace

TCF_Erro::TCF_Erro(QWidget *owner) : QDialog(owner)
{
    setObjectName("F_Erro");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);

    // Created first, because later siblings stack above it: the full-size backdrop must stay
    // behind the icon, memo and button.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setPixmap(background());

    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    // Centres the icon in the strip: (72 - 48) / 2 leaves 12 pixels on each side.
    Image2->setGeometry((kBand - 48) / 2, 20, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    // Spans x 86 to 463 and y 16 to 154, which leaves 10 pixels above the button at y 164.
    Memo1->setGeometry(kBand + 14, 16, kWidth - kBand - 30, kHeight - 70);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setPalette(pal);
    QFont f = Memo1->font();
    f.setPointSize(10);
    Memo1->setFont(f);

    SpeedButton1 = new orvik::SpeedButton(this, "SpeedButton1");
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setGeometry(kWidth - 16 - 75, kHeight - 16 - 28, 75, 28);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName("Copiarinformaestcnicas1");
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName("Fechar1");
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    // The menu belongs to the memo: its shortcut acts while the memo has the focus.
    for (QAction *a : PopupMenu1->actions()) {
        a->setShortcutContext(Qt::WidgetShortcut);
        Memo1->addAction(a);
    }
    // Replaces the text edit's built-in menu with a signal, which the lambda answers by opening
    // PopupMenu1 at the clicked point.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    // Runs this class's version; an override in a derived class is not reached from this
    // constructor.
    TCF_Erro::RetranslateUi();
}

void TCF_Erro::RetranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TCF_Erro::changeEvent(QEvent *event)
{
    // Here the call is virtual, so a derived override does run.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TCF_Erro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Comes after the base handler, which may position the dialog itself. For 479 by 208 the
    // subtracted centre is (239, 103).
    if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Memo1->setFocus();
}
