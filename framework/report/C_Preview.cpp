/*
 * Builds the preview dialog in one pass: toolbar, page viewer, status line, then a popup menu
 * whose actions are also registered on the dialog. The only signals connected here are the context
 * menu requests; buttons, page number and zoom list are just created and named. Texts are set
 * once, during construction.
 */
#include "framework/report/C_Preview.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and assigned in one expression.
template <class T>
T *Named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The parent owns the button. The text may be empty, as for the four page buttons, which then show
// only their icon and explain themselves through the hint.
QToolButton *Button(QWidget *parent, const char *name, const QString &text, const QString &hint)
{
    auto *b = Named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TCF_Preview::TCF_Preview(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto *toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    auto *tl = new QHBoxLayout(toolbar);
    tl->setContentsMargins(4, 2, 4, 2);

    B_Sair = Button(toolbar, "B_Sair", tr("&Sair"), tr("Fechar a janela"));
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Imprime = Button(toolbar, "B_Imprime", tr("&Imprime"), tr("Imprimir o relatório"));
    SpeedButton1 = Button(toolbar, "SpeedButton1", tr("&Imprime"), tr("Imprimir o relatório"));
    SpeedButton2 = Button(toolbar, "SpeedButton2", tr("&Sair"), tr("Fechar a janela"));
    // An explicit hide() survives the showing of the dialog, so these two stay invisible until
    // something shows them. They still get a place in the toolbar layout, where hidden widgets
    // take no room.
    SpeedButton1->hide();
    SpeedButton2->hide();
    SpeedButton3 = Button(toolbar, "SpeedButton3", {}, tr("Primeira página"));
    SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    SpeedButton4 = Button(toolbar, "SpeedButton4", {}, tr("Página anterior"));
    SpeedButton4->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    SpeedButton5 = Button(toolbar, "SpeedButton5", {}, tr("Próxima página"));
    SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    SpeedButton6 = Button(toolbar, "SpeedButton6", {}, tr("Última página"));
    SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));

    Label1 = Named(new QLabel(tr("Paginação"), toolbar), "Label1");
    NumEdit1 = Named(new orvik::TNumEdit(toolbar), "NumEdit1");
    NumEdit1->SetDecimals(0);
    NumEdit1->SetAlignment(Qt::AlignHCenter);
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setMaximumWidth(70);
    Label1->setBuddy(NumEdit1);

    Label2 = Named(new QLabel(tr("Zoom"), toolbar), "Label2");
    AdrockComboBox1 = Named(new QComboBox(toolbar), "AdrockComboBox1");
    // The first three entries, indexes 0 to 2, are fitting modes and the percentages follow from
    // index 3, so 100% is index 7. The first three are translated, so their text changes with the
    // language while their position does not.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    Label2->setBuddy(AdrockComboBox1);

    // The order of this list is the order on the toolbar. The casts give the braced list a single
    // element type, without which the loop would not compile.
    for (QWidget *w : {static_cast<QWidget *>(B_Sair), static_cast<QWidget *>(B_Imprime),
                       static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton2),
                       static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(SpeedButton4),
                       static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(SpeedButton6),
                       static_cast<QWidget *>(Label1), static_cast<QWidget *>(NumEdit1),
                       static_cast<QWidget *>(Label2), static_cast<QWidget *>(AdrockComboBox1)})
        tl->addWidget(w);
    tl->addStretch(1);

    ppViewer1 = Named(new orvik::report::ReportViewer(this), "ppViewer1");
    L_Status = Named(new QLabel(this), "L_Status");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    // The stretch factor gives the viewer the extra height when the dialog grows; toolbar and
    // status line have none.
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(L_Status);

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Imprime1 = PopupMenu1->addAction(tr("Imprime"));
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = PopupMenu1->addAction(tr("Ir para página ..."));
    IrParaPagina1->setObjectName(QStringLiteral("IrParaPagina1"));
    IrParaPagina1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = PopupMenu1->addAction(tr("Zoom"));
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    Zoom1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = PopupMenu1->addAction(tr("Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The shortcuts work without opening the menu.
    addActions(PopupMenu1->actions());
    // Dialog and viewer each need their own connection because the signal's position is relative
    // to the widget that sends it, and must be mapped to the screen by that same widget.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    ppViewer1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ppViewer1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(ppViewer1->mapToGlobal(pos)); });

    resize(900, 700);
}

// Nothing is deleted by hand: the widgets and the menu hang from the dialog through their Qt
// parents, and the menu owns its actions.
TCF_Preview::~TCF_Preview() = default;
