#include "framework/dialogs/C_Notify.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {
template <class T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
} // namespace

TCF_Notify::TCF_Notify(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_Notify");
    btnEnviar = ToolBar1->AddButton("btnEnviar");
    btnEnviar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

    qryRemetente = named(new Query(this), "qryRemetente");
    qryRemetente->RequestLive = false;
    dsRemetente = named(new DataSource(this, qryRemetente), "dsRemetente");
    // The recipients are a local list: cached rows that are never applied.
    qryDestinatario = named(new Query(this), "qryDestinatario");
    qryDestinatario->CachedUpdates = true;
    qryDestinatario->SQL.Assign({"SELECT CAST(NULL AS numeric(1)) SELECIONADO, CAST(NULL AS numeric) CODIGO_CLIENTE,",
                                 "  CAST(NULL AS varchar(100)) RAZAO_SOCIAL, CAST(NULL AS varchar(4000)) EMAIL,",
                                 "  CAST(NULL AS numeric) ID_ENTIDADE",
                                 "FROM DUAL WHERE 1 = 0"});
    dsDestinatario = named(new DataSource(this, qryDestinatario), "dsDestinatario");

    auto *body = new QWidget(this);
    auto *grid = new QGridLayout(body);
    layout()->addWidget(body);

    lblRemetente = named(new QLabel(body), "lblRemetente");
    cmbRemetente = named(new TDBLookupComboBox(body), "cmbRemetente");
    cmbRemetente->SetListSource(dsRemetente);
    cmbRemetente->SetKeyField("EMAIL");
    cmbRemetente->SetListField("EMAIL");
    lblRemetente->setBuddy(cmbRemetente);
    grid->addWidget(lblRemetente, 0, 0);
    grid->addWidget(cmbRemetente, 0, 1, 1, 2);

    grpDestinatarios = named(new QGroupBox(body), "grpDestinatarios");
    auto *recipients = new QHBoxLayout(grpDestinatarios);
    grdDestinatario = named(new TDBGrid(grpDestinatarios), "grdDestinatario");
    grdDestinatario->SetDataSource(dsDestinatario);
    grdDestinatario->AddColumn("SELECIONADO", " ", 24)->SetCheckBox("1", "0");
    grdDestinatario->AddColumn("CODIGO_CLIENTE", QString(), 70)->SetReadOnly(true);
    grdDestinatario->AddColumn("RAZAO_SOCIAL", QString(), 220)->SetReadOnly(true);
    grdDestinatario->AddColumn("EMAIL", QString(), 300);
    recipients->addWidget(grdDestinatario, 1);
    auto *selection = new QVBoxLayout;
    btnEmailDestinatario = named(new QPushButton(grpDestinatarios), "btnEmailDestinatario");
    b_SelecionarTodos = named(new QPushButton(grpDestinatarios), "b_SelecionarTodos");
    b_DesmarcarTodos = named(new QPushButton(grpDestinatarios), "b_DesmarcarTodos");
    b_InverterSelecao = named(new QPushButton(grpDestinatarios), "b_InverterSelecao");
    for (QPushButton *b : {btnEmailDestinatario, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        selection->addWidget(b);
    selection->addStretch();
    recipients->addLayout(selection);
    grid->addWidget(grpDestinatarios, 1, 0, 1, 3);

    lblAssunto = named(new QLabel(body), "lblAssunto");
    edtAssunto = named(new QLineEdit(body), "edtAssunto");
    btnLocalizarAssunto = named(new QPushButton(body), "btnLocalizarAssunto");
    lblAssunto->setBuddy(edtAssunto);
    grid->addWidget(lblAssunto, 2, 0);
    grid->addWidget(edtAssunto, 2, 1);
    grid->addWidget(btnLocalizarAssunto, 2, 2);

    lblMensagem = named(new QLabel(body), "lblMensagem");
    meMensagens = named(new QPlainTextEdit(body), "meMensagens");
    lblMensagem->setBuddy(meMensagens);
    grid->addWidget(lblMensagem, 3, 0, Qt::AlignTop);
    grid->addWidget(meMensagens, 3, 1, 1, 2);

    pnlAnexo = named(new QGroupBox(body), "pnlAnexo");
    auto *attachments = new QHBoxLayout(pnlAnexo);
    lvAnexos = named(new QTreeWidget(pnlAnexo), "lvAnexos");
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->setColumnCount(2);
    lvAnexos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    attachments->addWidget(lvAnexos, 1);
    auto *attachmentButtons = new QVBoxLayout;
    btnAnexarArquivo = named(new QPushButton(pnlAnexo), "btnAnexarArquivo");
    btnRemoverAnexo = named(new QPushButton(pnlAnexo), "btnRemoverAnexo");
    attachmentButtons->addWidget(btnAnexarArquivo);
    attachmentButtons->addWidget(btnRemoverAnexo);
    attachmentButtons->addStretch();
    attachments->addLayout(attachmentButtons);
    grid->addWidget(pnlAnexo, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    resize(760, 640);
    TCF_Notify::RetranslateUi();
}

void TCF_Notify::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    setWindowTitle(tr("Notificação"));
    btnEnviar->setText(tr("&Enviar"));
    btnEnviar->setToolTip(tr("Enviar Notificação"));
    lblRemetente->setText(tr("Remetente"));
    grpDestinatarios->setTitle(tr("Destinatários"));
    grdDestinatario->Column(1)->SetCaption(tr("Código"));
    grdDestinatario->Column(2)->SetCaption(tr("Razão Social"));
    grdDestinatario->Column(3)->SetCaption(tr("e-mail"));
    btnEmailDestinatario->setText(tr("e-mail"));
    btnEmailDestinatario->setToolTip(tr("Adicionar um e-mail do destinatário"));
    b_SelecionarTodos->setText(tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    b_InverterSelecao->setText(tr("Inverter Seleção"));
    lblAssunto->setText(tr("Assunto"));
    btnLocalizarAssunto->setText(tr("Selecionar o Assunto"));
    lblMensagem->setText(tr("Mensagem"));
    pnlAnexo->setTitle(tr("Anexo"));
    btnAnexarArquivo->setText(tr("Anexar Arquivo"));
    btnRemoverAnexo->setText(tr("Remover Anexo"));
    lvAnexos->setHeaderLabels({tr("Arquivo"), tr("Tamanho")});
}
