#include "edoc/lookups/C_SEFAZ.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
template <class T>
T *Named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}
} // namespace

TCF_SEFAZ::TCF_SEFAZ(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("F_SEFAZ"));
    lblTipoDocumento = Named(new QLabel(this), "lblTipoDocumento");
    lblDocumento = Named(new QLabel(this), "lblDocumento");
    QFont negrito = lblDocumento->font();
    negrito.setBold(true);
    lblDocumento->setFont(negrito);
    lblUF = Named(new QLabel(this), "lblUF");
    cmbUF = Named(new QComboBox(this), "cmbUF");
    cmbUF->setEditable(false);
    cmbUF->addItems({"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                     "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"});
    cxButton1 = Named(new QPushButton(this), "cxButton1");
    lblProgresso = Named(new QLabel(this), "lblProgresso");
    lblProgresso->setWordWrap(true);
    lblProgresso->setStyleSheet(QStringLiteral("color: blue;"));

    auto *topo = new QGridLayout;
    topo->addWidget(lblTipoDocumento, 0, 0);
    topo->addWidget(lblDocumento, 0, 1, 1, 2);
    topo->addWidget(lblUF, 1, 0);
    topo->addWidget(cmbUF, 1, 1);
    topo->addWidget(cxButton1, 1, 2);
    topo->setColumnStretch(3, 1);

    pnlResultado = Named(new QFrame(this), "pnlResultado");
    pnlResultado->setFrameShape(QFrame::StyledPanel);
    lblNome = Named(new QLabel(pnlResultado), "lblNome");
    lblNome->setWordWrap(true);
    lblNome->setFont(negrito);
    rbEnderecoCadastro = Named(new QRadioButton(pnlResultado), "rbEnderecoCadastro");
    rbEnderecoCadastro->setChecked(true);
    rbEnderecoCEP = Named(new QRadioButton(pnlResultado), "rbEnderecoCEP");
    lblCEP = Named(new QLabel(pnlResultado), "lblCEP");
    b_confirmar = Named(new QPushButton(pnlResultado), "b_confirmar");
    b_confirmar->setEnabled(false);
    b_cancelar = Named(new QPushButton(pnlResultado), "b_cancelar");
    auto *resultado = new QVBoxLayout(pnlResultado);
    resultado->addWidget(lblNome);
    resultado->addWidget(rbEnderecoCadastro);
    resultado->addWidget(rbEnderecoCEP);
    resultado->addWidget(lblCEP);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(b_confirmar);
    botoes->addWidget(b_cancelar);
    resultado->addLayout(botoes);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(lblProgresso);
    layout->addWidget(pnlResultado);
    layout->addStretch();
    resize(560, 300);
    RetranslateUi();
}

void TCF_SEFAZ::RetranslateUi()
{
    setWindowTitle(tr("Consulta Cadastro"));
    lblUF->setText(tr("UF"));
    cxButton1->setText(tr("&Prosseguir"));
    b_confirmar->setText(tr("C&onfirmar"));
    b_cancelar->setText(tr("&Cancelar"));
}

void TCF_SEFAZ::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}
