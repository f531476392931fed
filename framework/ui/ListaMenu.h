#pragma once
// The right-click menu both list bases (TF_EntryGrid2, TF_EntryGrid5) build
// for themselves: each entry with its shortcut, running the list's handler of
// that name. The caller adds its own entries and then sets the menu.
#include "framework/ui/ToolBar.h"

#include <QKeySequence>
#include <QMenu>

namespace orvik {

template <class Lista>
void CriaMenuLista(Lista *lista)
{
    lista->PopupMenu1 = new QMenu(lista);
    lista->PopupMenu1->setObjectName("PopupMenu1");
    lista->Novo1 = lista->NewMenuItem(lista->PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert));
    lista->Novo1->OnClick = [lista](QObject *s) { lista->Novo1Click(s); };
    lista->Altera1 = lista->NewMenuItem(lista->PopupMenu1, "Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    lista->Altera1->OnClick = [lista](QObject *s) { lista->Altera1Click(s); };
    lista->Exclui1 = lista->NewMenuItem(lista->PopupMenu1, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    lista->Exclui1->OnClick = [lista](QObject *s) { lista->Exclui1Click(s); };
    lista->Filtro1 = lista->NewMenuItem(lista->PopupMenu1, "Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    lista->Filtro1->OnClick = [lista](QObject *s) { lista->Filtro1Click(s); };
    lista->Imprime1 = lista->NewMenuItem(lista->PopupMenu1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    lista->Imprime1->OnClick = [lista](QObject *s) { lista->Imprime1Click(s); };
    lista->Sair1 = lista->NewMenuItem(lista->PopupMenu1, "Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));
    lista->Sair1->OnClick = [lista](QObject *s) { lista->Sair1Click(s); };
}

} // namespace orvik
