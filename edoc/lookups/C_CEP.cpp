#include "edoc/lookups/C_CEP.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <climits>

namespace {

template <class T>
T *Named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Letters typed are kept in upper case.
QLineEdit *Maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const QString upper = t.toUpper();
        if (upper != t) {
            const int pos = e->cursorPosition();
            e->setText(upper);
            e->setCursorPosition(pos);
        }
    });
    return e;
}

} // namespace

TCF_CEP::TCF_CEP(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("F_CEP"));
    auto *grid = new QGridLayout;
    lblEndereco = Named(new QLabel(this), "lblEndereco");
    edEndereco = Maiusculas(Named(new QLineEdit(this), "edEndereco"));
    lblBairro = Named(new QLabel(this), "lblBairro");
    edBairro = Maiusculas(Named(new QLineEdit(this), "edBairro"));
    lblMunicipio = Named(new QLabel(this), "lblMunicipio");
    edMunicipio = Maiusculas(Named(new QLineEdit(this), "edMunicipio"));
    lblUF = Named(new QLabel(this), "lblUF");
    edUF = Maiusculas(Named(new QLineEdit(this), "edUF"));
    edUF->setMaxLength(2);
    lblLimite = Named(new QLabel(this), "lblLimite");
    seLimite = Named(new QSpinBox(this), "seLimite");
    seLimite->setRange(1, INT_MAX);
    seLimite->setValue(30);
    grid->addWidget(lblEndereco, 0, 0);
    grid->addWidget(edEndereco, 0, 1, 1, 3);
    grid->addWidget(lblBairro, 1, 0);
    grid->addWidget(edBairro, 1, 1);
    grid->addWidget(lblMunicipio, 1, 2);
    grid->addWidget(edMunicipio, 1, 3);
    grid->addWidget(lblUF, 2, 0);
    grid->addWidget(edUF, 2, 1);
    grid->addWidget(lblLimite, 2, 2);
    grid->addWidget(seLimite, 2, 3);

    cxGrid1DBTableView1 = Named(new QTableWidget(0, 5, this), "cxGrid1DBTableView1");
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBTableView1->verticalHeader()->hide();
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1DBTableView1->setColumnWidth(0, 90);
    cxGrid1DBTableView1->setColumnWidth(1, 260);
    cxGrid1DBTableView1->setColumnWidth(2, 150);
    cxGrid1DBTableView1->setColumnWidth(3, 150);
    cxGrid1DBTableView1->setColumnWidth(4, 40);

    B_Localiza = Named(new QPushButton(this), "B_Localiza");
    B_OK = Named(new QPushButton(this), "B_OK");
    B_Cancela = Named(new QPushButton(this), "B_Cancela");
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(B_Localiza);
    botoes->addStretch();
    botoes->addWidget(B_OK);
    botoes->addWidget(B_Cancela);

    PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
    Pesquisar1 = Named(PopupMenu1->addAction(QString()), "Pesquisar1");
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = Named(PopupMenu1->addAction(QString()), "OK1");
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = Named(PopupMenu1->addAction(QString()), "Cancela1");
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QAction *a : PopupMenu1->actions()) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(cxGrid1DBTableView1, 1);
    layout->addLayout(botoes);
    resize(760, 420);
    RetranslateUi();
}

void TCF_CEP::RetranslateUi()
{
    setWindowTitle(tr("Pesquisa CEP"));
    lblEndereco->setText(tr("Endereço"));
    lblBairro->setText(tr("Bairro"));
    lblMunicipio->setText(tr("Município"));
    lblUF->setText(tr("UF"));
    lblLimite->setText(tr("Limite"));
    cxGrid1DBTableView1->setHorizontalHeaderLabels(
        {tr("Cep"), tr("Endereco"), tr("Bairro"), tr("Municipio"), tr("Uf")});
    B_Localiza->setText(tr("&Localizar"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void TCF_CEP::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
