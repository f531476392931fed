/*
 * Builds a small dialog whose one memo edits JUSTIFICATIVA_CANCELAMENTO directly on the data
 * source the caller passes in, so the typed text goes to the caller's current row.
 */
#include "purchase/C_JustificativaOrdemCompraGado.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/ToolBar.h"

#include <QLayout>

using namespace orvik;

TCF_JustificativaOrdemCompraGado::TCF_JustificativaOrdemCompraGado(QWidget *owner, DataSource *Ordem)
    : TF_Single_Form5(owner), DS_Ordem(Ordem)
{
    setObjectName("F_JustificativaOrdemCompraGado");
    resize(520, 260);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Justificativa Ordem de Compra Gado"));
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Justificativa");
    layout()->addWidget(corpo);
    FormRows(kit, corpo).Line(DBMemo1, "DBMemo1", Bind{DS_Ordem, "JUSTIFICATIVA_CANCELAMENTO"});
    TCF_JustificativaOrdemCompraGado::RetranslateUi();
}

void TCF_JustificativaOrdemCompraGado::RetranslateUi()
{
    // The base runs first, so any caption it gives B_Sair is replaced below.
    TF_Single_Form5::RetranslateUi();
    B_Sair->setText(tr("&Gravar"));
    ToolBar1->Arrange();
}
