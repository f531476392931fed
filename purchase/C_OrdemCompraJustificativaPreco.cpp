/*
 * Builds a memo dialog in which the inherited exit button serves as the confirm button, next to an
 * added cancel button. Captions are set in RetranslateUi, which the constructor runs once at the
 * end.
 */
#include "purchase/C_OrdemCompraJustificativaPreco.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/ToolBar.h"

#include <QLayout>
#include <QStyle>

using namespace orvik;

TCF_OrdemCompraJustificativaPreco::TCF_OrdemCompraJustificativaPreco(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_OrdemCompraJustificativaPreco");
    resize(560, 280);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Justifique Negociação Acima da Tabela de Preços"));
    B_Cancelar = ToolBar1->AddButton("B_Cancelar");
    B_Cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Justificativa");
    layout()->addWidget(corpo);
    FormRows(kit, corpo).Line(MemoJustificativa, "MemoJustificativa");
    // Needed here because B_Cancelar has no text yet, and a call made by the base constructor
    // could not have reached this override.
    TCF_OrdemCompraJustificativaPreco::RetranslateUi();
}

void TCF_OrdemCompraJustificativaPreco::RetranslateUi()
{
    TF_Single_Form5::RetranslateUi();
    B_Sair->setText(tr("&Confirmar"));
    B_Sair->setToolTip(QString());
    // The pointer is null until the constructor has added the button.
    if (B_Cancelar) {
        B_Cancelar->setText(tr("C&ancelar"));
        B_Cancelar->setToolTip(tr("Fechar a tela"));
    }
    ToolBar1->Arrange();
}
