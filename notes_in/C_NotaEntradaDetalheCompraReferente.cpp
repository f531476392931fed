/*
 * Builds the one-field dialog in its constructor: a titled panel with Edit1, a plain edit given no
 * data source or column, so this class neither loads nor stores its text.
 */
#include "notes_in/C_NotaEntradaDetalheCompraReferente.h"

#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_NotaEntradaDetalheCompraReferente::TCF_NotaEntradaDetalheCompraReferente(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName("F_NotaEntradaDetalheCompraReferente");
    resize(420, 120);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Compra Referente"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Compra Referente")).Add(Edit1, "Edit1");
    r.End();
}
