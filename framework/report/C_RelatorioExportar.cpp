/*
 * Turns the inherited consult form into an export dialog: two of its buttons are hidden,
 * B_Localiza becomes the save button, and a panel with path and format goes below. Icons and
 * layout are set once in the constructor, while the translated texts are set by RetranslateUi.
 */
#include "framework/report/C_RelatorioExportar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

TCF_RelatorioExportar::TCF_RelatorioExportar(QWidget *owner) : TF_Consult_Form5(owner)
{
    setObjectName("F_RelatorioExportar");
    b_detalhe->hide();
    b_imprime->hide();
    B_Localiza->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    auto *panel = new QWidget(this);
    panel->setObjectName("Panel1");
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);

    Label1 = new QLabel(panel);
    Label1->setObjectName("Label1");
    caminho = new QLineEdit(panel);
    caminho->setObjectName("caminho");
    Label1->setBuddy(caminho);
    b_arquivo = new QToolButton(panel);
    b_arquivo->setObjectName("b_arquivo");
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));

    Label2 = new QLabel(panel);
    Label2->setObjectName("Label2");
    cxComboFormaExportar = new QComboBox(panel);
    cxComboFormaExportar->setObjectName("cxComboFormaExportar");
    // The format names are not translated, so they read the same in any language; Excel is index 0
    // and the initial choice, PDF is index 1.
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    Label2->setBuddy(cxComboFormaExportar);

    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(caminho, 1, 0);
    grid->addWidget(b_arquivo, 1, 1);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(cxComboFormaExportar, 3, 0);
    // Extra width goes to the path and the format list, leaving the browse button its own size.
    // Row 4 is empty and takes the extra height, which keeps the four used rows together at the
    // top.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(4, 1);
    layout()->addWidget(panel);

    resize(460, 200);
    TCF_RelatorioExportar::RetranslateUi();
}

void TCF_RelatorioExportar::RetranslateUi()
{
    TF_Consult_Form5::RetranslateUi();
    setWindowTitle(tr("Exportar"));
    B_Localiza->setText(tr("&Salvar"));
    B_Localiza->setToolTip(tr("Salvar"));
    Label1->setText(tr("Caminho"));
    Label2->setText(tr("Formato"));
}
