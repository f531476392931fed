/*
 * Opens the slaughter windows from the order editor and the order list, and connects their buttons
 * to these steps. An editor step saves what is pending, shows the window modally and then reloads
 * the lot data the window may have changed. A list step shows its window and searches the list
 * again at the end. Small guard structs release the window and repeat the search, so both also
 * happen when a step throws.
 */
#include "purchase/abate/JanelasAbate.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/U_Global_Form5.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/ImpressaoRomaneio.h"
#include "purchase/abate/U_GeraPesagemCarcaca.h"
#include "purchase/abate/U_OrdemCompraAlteraEscalaAbate.h"
#include "purchase/abate/U_OrdemCompraFecharPrevisaoEscala.h"
#include "purchase/abate/U_OrdemCompraReprogramar.h"
#include "purchase/abate/U_ReclassificacaoPesagens.h"

using namespace orvik;

namespace purchase {

namespace {

// A window created for one step and released when it ends, also on error.
template <class T>
struct Janela {
    T *f;
    ~Janela() { f->Free(); }
    T *operator->() const { return f; }
};

// Searches the list again when the step ends, also after an error, whose
// report is the one the user reads.
struct LocalizaAoFim {
    TF_OrdemCompra &l;
    ~LocalizaAoFim()
    {
        // An exception must not leave this destructor: while another one is being handled it would
        // end the program.
        try {
            l.B_Localiza->Click();
        } catch (const std::exception &) {
        }
    }
};

bool emEdicao(const Query &q)
{
    return q.State() == DataSetState::Edit || q.State() == DataSetState::Insert;
}

} // namespace

void AbreEscalaAbate(TF_OrdemCompraDetalhe &editor)
{
    // A double click in the grid also leads here, so the button's disabled state has to be checked
    // for that path.
    if (!editor.btnEscalaAbate->isEnabled())
        return;
    Query &ordem = *editor.Lista->MainTable;
    // Pending order changes are saved before the window opens, so that it finds them stored; Edit
    // then puts the order back into the editing state the user was in.
    if (emEdicao(ordem)) {
        editor.Grava();
        ordem.Edit();
    }
    Janela<TF_OrdemCompraAlteraEscalaAbate> escala{CreateForm<TF_OrdemCompraAlteraEscalaAbate>(&editor, &editor)};
    escala->ShowModal();
    editor.AbreLotesAbate();
    editor.AbrePrecosLote();
}

void AbreGeraPesagem(TF_OrdemCompraDetalhe &editor)
{
    editor.GravaLotePendente();
    {
        Janela<TF_GeraPesagemCarcaca> gera{CreateForm<TF_GeraPesagemCarcaca>(&editor, &editor)};
        gera->ShowModal();
    }
    editor.AbrePrecosLote();
    editor.AtivaBotoesLote(true);
}

void AbreReclassificacao(TF_OrdemCompraDetalhe &editor)
{
    editor.GravaLotePendente();
    {
        Janela<TF_ReclassificacaoPesagens> reclassifica{CreateForm<TF_ReclassificacaoPesagens>(&editor, &editor)};
        reclassifica->ShowModal();
    }
    editor.AbrePrecosLote();
}

void AbreReprogramacao(TF_OrdemCompra &lista)
{
    // Declared before the window, so it is destroyed after it: the window is gone by the time the
    // list is searched again.
    LocalizaAoFim localiza{lista};
    Janela<TF_OrdemCompraReprogramar> reprograma{
        CreateForm<TF_OrdemCompraReprogramar>(&lista, lista.MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat())};
    reprograma->ShowModal();
}

void AbreFechamentoPrevisao(TF_OrdemCompra &lista)
{
    LocalizaAoFim localiza{lista};
    Janela<TF_OrdemCompraFecharPrevisaoEscala> previsao{CreateForm<TF_OrdemCompraFecharPrevisaoEscala>(&lista)};
    const Query &q = *lista.MainTable;
    previsao->vDataAbate = q.Active() && !q.IsEmpty() ? q.FieldByName("Data Abate").AsDateTime().date() : QDate();
    previsao->vIdLinhaProducao = q.Active() && !q.IsEmpty() ? q.FieldByName("ID_LINHA_PRODUCAO").AsFloat() : 0;
    // The list button already says whether the forecast will be closed or reopened, so its caption
    // and hint are passed on. The toolbar is arranged again because the new text can change the
    // button's width.
    previsao->btnFechar->setText(lista.btnFecharPrevisao->text());
    previsao->btnFechar->setToolTip(lista.btnFecharPrevisao->toolTip());
    previsao->ToolBar1->Arrange();
    previsao->ShowModal();
}

void LigaJanelasAbate(TF_OrdemCompraDetalhe &editor)
{
    TF_OrdemCompraDetalhe *e = &editor;
    editor.btnEscalaAbate->OnClick = [e](QObject *) { AbreEscalaAbate(*e); };
    editor.cxGrid2DBTableView1->OnCellDblClick = [e](TcxGridTableView &, TcxGridColumn *) { AbreEscalaAbate(*e); };
    editor.SpeedButton2->OnClick = [e](QObject *) { AbreGeraPesagem(*e); };
    editor.SpeedButton4->OnClick = [e](QObject *) { AbreReclassificacao(*e); };
    // The editor owns this object as its parent, so the plain pointer held by the click handler
    // stays valid as long as the editor's button can be used.
    auto *impressao = new TImpressaoRomaneio(editor);
    editor.SpeedButton3->OnClick = [impressao](QObject *) { impressao->SpeedButton3Click(); };
    // The generator shows only through "Visualizar Tudo".
    editor.SpeedButton2->hide();
}

// The handlers keep a pointer to the list, which must therefore outlive its two buttons.
void LigaEscalaLista(TF_OrdemCompra &lista)
{
    TF_OrdemCompra *l = &lista;
    lista.btnReprogramar->OnClick = [l](QObject *) { AbreReprogramacao(*l); };
    lista.btnFecharPrevisao->OnClick = [l](QObject *) { AbreFechamentoPrevisao(*l); };
}

} // namespace purchase
