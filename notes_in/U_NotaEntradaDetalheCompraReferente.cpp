/*
 * Offers a default text for the purchase reference when shown and copies whatever the edit holds
 * into the editor's compra_ref, both on leaving the edit and on closing. The editor must outlive
 * the dialog, since m_editor is a plain pointer.
 */
#include "notes_in/U_NotaEntradaDetalheCompraReferente.h"

#include "framework/ui/Edit.h"
#include "notes_in/U_NotaEntrada.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

using namespace orvik;

TF_NotaEntradaDetalheCompraReferente::TF_NotaEntradaDetalheCompraReferente(TF_NotaEntradaDetalhe *editor)
    : TCF_NotaEntradaDetalheCompraReferente(editor), m_editor(editor)
{
    Edit1->OnExit = [this](QObject *s) { Edit1Exit(s); };
}

void TF_NotaEntradaDetalheCompraReferente::FormShow(QObject *Sender)
{
    TCF_NotaEntradaDetalheCompraReferente::FormShow(Sender);
    // The service filter wins if both hold; with neither, Edit1 keeps the text it had.
    if (m_editor->Lista->FiltroServico())
        Edit1->SetText(tr("Lenha"));
    else if (m_editor->Lista->FiltroAutomatica())
        Edit1->SetText(tr("Bovinos para Abate"));
    Edit1->setFocus();
}

void TF_NotaEntradaDetalheCompraReferente::Edit1Exit(QObject *) { m_editor->compra_ref = Edit1->Text(); }

void TF_NotaEntradaDetalheCompraReferente::FormClose(QObject *Sender, TCloseAction &Action)
{
    // The text as it stands when the dialog closes, also without leaving the edit.
    Edit1Exit(Edit1);
    TCF_NotaEntradaDetalheCompraReferente::FormClose(Sender, Action);
}
