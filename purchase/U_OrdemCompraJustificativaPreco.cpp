/*
 * Both buttons close the dialog and differ only in the modal result; the typed text is read
 * separately through Justificativa().
 */
#include "purchase/U_OrdemCompraJustificativaPreco.h"

#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"

using namespace orvik;

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(QWidget *owner)
    : TCF_OrdemCompraJustificativaPreco(owner)
{
    B_Cancelar->OnClick = [this](QObject *s) { B_CancelarClick(s); };
}

QString TF_OrdemCompraJustificativaPreco::Justificativa() const
{
    return MemoJustificativa->toPlainText().trimmed();
}

void TF_OrdemCompraJustificativaPreco::B_SairClick(QObject *)
{
    // Closes with mrOk whether or not any text was typed.
    done(mrOk);
}

void TF_OrdemCompraJustificativaPreco::B_CancelarClick(QObject *)
{
    done(mrCancel);
}
