#pragma once
// The toolbar buttons, the right-click menus and their captions that the list
// bases (TF_EntryGrid2, TF_EntryGrid5) and the record bases (TF_DetailGrid5,
// with TF_DetailGrid2 on it, and TCF_DetailGrid7) share. Each piece is built
// here once; a base puts the pieces together in its own order and adds what
// only it has. The captions are the newer base's (context TF_EntryGrid5 or
// TF_DetailGrid5), so one translation serves every generation.
#include "framework/ui/ToolBar.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>

namespace orvik {

// The style's `glyph` (GUI thread only).
QIcon IconePadrao(QStyle *style, QStyle::StandardPixmap glyph);

// A button named `name` on `bar` with the style's `glyph`, clicking `onClick`
// when one is given.
inline SpeedButton *BotaoPadrao(ToolBar *bar, const char *name, QStyle::StandardPixmap glyph,
                                ClickHandler onClick = {})
{
    SpeedButton *b = bar->AddButton(name);
    b->setIcon(IconePadrao(bar->style(), glyph));
    b->OnClick = std::move(onClick);
    return b;
}

// List toolbar, first group: B_Novo (the derived list binds it), B_Altera,
// B_Exclui and the separator "ToolButton1".
template <class Lista>
void CriaBotoesEntrada(Lista *l)
{
    l->B_Novo = BotaoPadrao(l->ToolBar1, "B_Novo", QStyle::SP_FileIcon);
    l->B_Altera = BotaoPadrao(l->ToolBar1, "B_Altera", QStyle::SP_FileDialogDetailedView,
                              [l](QObject *s) { l->B_AlteraClick(s); });
    l->B_Exclui = BotaoPadrao(l->ToolBar1, "B_Exclui", QStyle::SP_TrashIcon, [l](QObject *s) { l->B_ExcluiClick(s); });
    l->ToolBar1->AddSeparator("ToolButton1");
}

// List toolbar, the filter, print and exit buttons; `separaFiltro` puts the
// separator "ToolButton2" between the filter and print, and then the one
// before exit is "ToolButton3".
template <class Lista>
void CriaBotoesSaida(Lista *l, bool separaFiltro)
{
    l->B_Filtro = BotaoPadrao(l->ToolBar1, "B_Filtro", QStyle::SP_FileDialogListView,
                              [l](QObject *s) { l->B_FiltroClick(s); });
    if (separaFiltro)
        l->ToolBar1->AddSeparator("ToolButton2");
    l->B_Print = BotaoPadrao(l->ToolBar1, "B_Print", QStyle::SP_FileDialogInfoView,
                             [l](QObject *s) { l->B_PrintClick(s); });
    l->ToolBar1->AddSeparator(separaFiltro ? "ToolButton3" : "ToolButton2");
    l->B_Sair = BotaoPadrao(l->ToolBar1, "B_Sair", QStyle::SP_DialogCloseButton, [l](QObject *s) { l->B_SairClick(s); });
}

// The list's right-click menu: each entry with its shortcut, running the
// list's handler of that name. The caller adds its own entries and then sets
// the menu.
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

// The captions and hints both list generations give the shared buttons and
// menu entries; a base then sets what differs (B_Altera's caption without the
// update right, B_Sair's hint, its own buttons).
template <class Lista>
void TraduzBarraLista(Lista *l)
{
    l->B_Novo->setText(QCoreApplication::translate("TF_EntryGrid5", "&Novo"));
    l->B_Novo->setToolTip(QCoreApplication::translate("TF_EntryGrid5", "Cria um novo registro"));
    l->B_Altera->setText(QCoreApplication::translate("TF_EntryGrid5", "&Altera"));
    l->B_Altera->setToolTip(QCoreApplication::translate("TF_EntryGrid5", "Altera o registro corrente"));
    l->B_Exclui->setText(QCoreApplication::translate("TF_EntryGrid5", "&Exclui"));
    l->B_Exclui->setToolTip(QCoreApplication::translate("TF_EntryGrid5", "Exclui o registro corrente"));
    l->B_Filtro->setText(QCoreApplication::translate("TF_EntryGrid5", "&Filtro"));
    l->B_Filtro->setToolTip(QCoreApplication::translate("TF_EntryGrid5", "Filtra os dados"));
    l->B_Print->setText(QCoreApplication::translate("TF_EntryGrid5", "&Imprime"));
    l->B_Print->setToolTip(QCoreApplication::translate("TF_EntryGrid5", "Imprime relatório de conferência"));
    l->B_Sair->setText(QCoreApplication::translate("TF_EntryGrid5", "&Sair"));
    l->Novo1->setText(QCoreApplication::translate("TF_EntryGrid5", "&Novo"));
    l->Altera1->setText(QCoreApplication::translate("TF_EntryGrid5", "&Altera"));
    l->Exclui1->setText(QCoreApplication::translate("TF_EntryGrid5", "&Exclui"));
    l->Filtro1->setText(QCoreApplication::translate("TF_EntryGrid5", "&Filtro"));
    l->Imprime1->setText(QCoreApplication::translate("TF_EntryGrid5", "&Imprime"));
    l->Sair1->setText(QCoreApplication::translate("TF_EntryGrid5", "&Sair"));
}

// Record window toolbar: B_Novo (running B_NovoClick), B_Grava (the base or
// the derived window binds it), the separator "ToolButton1" and B_Sair.
template <class Editor>
void CriaBarraEditor(Editor *e)
{
    e->B_Novo = BotaoPadrao(e->ToolBar1, "B_Novo", QStyle::SP_FileIcon, [e](QObject *s) { e->B_NovoClick(s); });
    e->B_Grava = BotaoPadrao(e->ToolBar1, "B_Grava", QStyle::SP_DialogSaveButton);
    e->ToolBar1->AddSeparator("ToolButton1");
    e->B_Sair = BotaoPadrao(e->ToolBar1, "B_Sair", QStyle::SP_DialogCloseButton, [e](QObject *s) { e->B_SairClick(s); });
}

// The record window's own menu `name` with Novo1 (Insert) and Grava1
// (Ctrl+S) running their handlers; the caller adds Sair1 with its key.
template <class Editor>
QMenu *CriaMenuEditor(Editor *e, const char *name)
{
    auto *menu = new QMenu(e);
    menu->setObjectName(name);
    e->Novo1 = e->NewMenuItem(menu, "Novo1", QKeySequence(Qt::Key_Insert));
    e->Novo1->OnClick = [e](QObject *s) { e->Novo1Click(s); };
    e->Grava1 = e->NewMenuItem(menu, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    e->Grava1->OnClick = [e](QObject *s) { e->Grava1Click(s); };
    return menu;
}

// The menu `name` for the child grids of a derived record window: Adiciona1,
// Modifica1 and Exclui1 with the generation's keys, no handlers.
template <class Editor>
QMenu *CriaMenuFilhos(Editor *e, const char *name, const QKeySequence &adiciona, const QKeySequence &modifica)
{
    auto *menu = new QMenu(e);
    menu->setObjectName(name);
    e->Adiciona1 = e->NewMenuItem(menu, "Adiciona1", adiciona);
    e->Modifica1 = e->NewMenuItem(menu, "Modifica1", modifica);
    e->Exclui1 = e->NewMenuItem(menu, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    return menu;
}

// The captions and hints of the record windows' buttons and menu entries.
template <class Editor>
void TraduzBarraEditor(Editor *e)
{
    e->B_Novo->setText(QCoreApplication::translate("TF_DetailGrid5", "&Novo"));
    e->B_Novo->setToolTip(QCoreApplication::translate("TF_DetailGrid5", "Gravar e inserir um registro"));
    e->B_Grava->setText(QCoreApplication::translate("TF_DetailGrid5", "&Grava"));
    e->B_Grava->setToolTip(QCoreApplication::translate("TF_DetailGrid5", "Gravar e fechar a tela"));
    e->B_Sair->setText(QCoreApplication::translate("TF_DetailGrid5", "&Sair"));
    e->B_Sair->setToolTip(QCoreApplication::translate("TF_DetailGrid5", "Fechar a janela"));
    e->Novo1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Novo"));
    e->Grava1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Grava"));
    e->Sair1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Sair"));
    e->Adiciona1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Adiciona"));
    e->Modifica1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Modifica"));
    e->Exclui1->setText(QCoreApplication::translate("TF_DetailGrid5", "&Exclui"));
}

} // namespace orvik
