/*
 * Builds the window as a bold red message over a fixed hint on how to turn the warning off. The
 * message gets no text here, so it has to be set before the window is shown.
 */
#include "receivables/boleto/C_MensagemNossoNumero.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QLabel>
#include <QLayout>

using namespace orvik;

TCF_MensagemNossoNumero::TCF_MensagemNossoNumero(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_MensagemNossoNumero");
    resize(620, 260);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Limite da Faixa de Nosso Número atingido ..."));
    kit.Caption(B_Sair, QT_TR_NOOP("&Ok"));
    lblMensagem = kit.Make<QLabel>(this, "lblMensagem");
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(true);
    // font() returns a copy, so the bold face only takes effect through setFont; the style sheet
    // below sets the colour alone and leaves it bold.
    QFont negrito = lblMensagem->font();
    negrito.setBold(true);
    lblMensagem->setFont(negrito);
    lblMensagem->setStyleSheet(QStringLiteral("color: red;"));
    layout()->addWidget(lblMensagem);
    Label1 = kit.Make<QLabel>(this, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    kit.Caption(Label1, QT_TR_NOOP("Observação: Caso não deseje visualizar esta mensagem até que se atualize \n"
                                   "a Faixa de números válidos, acesse o cadastro de Contas Correntes \n"
                                   "e desmarque a opção de \"Exibir aviso de término da faixa\"."));
    layout()->addWidget(Label1);
}
