/*
 * Offers the supervisor's actions and passes each on to the window it concerns: the order list
 * through Faturamento, the open settlement editor through the global F_ItemFaturamentoDetalhe. The
 * window decides nothing about which actions apply: the list and the editor call Habilita as their
 * state changes. Each action tests its target first and does nothing when it is absent.
 */
#include "settlement/U_FaturamentoEntradaAtalhos.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/CheckBox.h"
#include "settlement/U_CalculoFaturamentoEntrada.h"
#include "settlement/U_FaturamentoDetalheSituacao.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

using namespace orvik;

TF_FaturamentoEntradaAtalhos::TF_FaturamentoEntradaAtalhos(QWidget *owner) : TCF_FaturamentoEntradaAtalhos(owner)
{
    B_VisualizaTodos->OnClick = [this](QObject *s) { B_VisualizaTodosClick(s); };
    VisualizaTodos1->OnClick = [this](QObject *) { B_VisualizaTodos->Click(); };
    B_InsereAcertoReal->OnClick = [this](QObject *s) { B_InsereAcertoRealClick(s); };
    InsereAcertoReal1->OnClick = [this](QObject *) { B_InsereAcertoReal->Click(); };
    B_Recalcular->OnClick = [this](QObject *s) { B_RecalcularClick(s); };
    Recalcular1->OnClick = [this](QObject *) { B_Recalcular->Click(); };
    UtilizaAliquota1->OnClick = [](QObject *) {};
}

// Each button is set together with its menu item, so that the menu cannot offer what the button
// refuses.
void TF_FaturamentoEntradaAtalhos::Habilita(bool todos, bool acertoReal, bool recalcular, bool aliquota)
{
    B_VisualizaTodos->setEnabled(todos);
    VisualizaTodos1->setEnabled(todos);
    B_InsereAcertoReal->setEnabled(acertoReal);
    InsereAcertoReal1->setEnabled(acertoReal);
    B_Recalcular->setEnabled(recalcular);
    Recalcular1->setEnabled(recalcular);
    B_VisualizaAliquota->setEnabled(aliquota);
    VisualizaAliquota1->setEnabled(aliquota);
}

void TF_FaturamentoEntradaAtalhos::FormShow(QObject *Sender)
{
    TCF_FaturamentoEntradaAtalhos::FormShow(Sender);
    Q_Parametros->Close();
    // The company is that of the current list row, not the combo's; with no window or an empty
    // list it is 0.
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(Faturamento ? Faturamento->Campo("Empresa").toDouble() : 0);
    Q_Parametros->Open();
    const QString descricao = Q_Parametros->IsEmpty() ? QString() : Q_Parametros->FieldByName("DESCRICAO_FUNRURAL").AsString();
    CheckBox_Aliquota->setText(tr("&Utilizar 2.3 para a Alíquota ") + descricao);
    B_VisualizaAliquota->setText(tr("Visualiza &Alíquota ") + descricao);
}

void TF_FaturamentoEntradaAtalhos::B_VisualizaTodosClick(QObject *)
{
    if (!Faturamento)
        return;
    // Pesquisa reads this box to decide whether to filter, so it is switched before the search.
    Faturamento->CheckBox1->SetChecked(!Faturamento->CheckBox1->Checked());
    Faturamento->Pesquisa();
}

void TF_FaturamentoEntradaAtalhos::B_InsereAcertoRealClick(QObject *)
{
    if (!Faturamento || Faturamento->MainTable->IsEmpty())
        return;
    auto *reais = CreateForm<TF_FaturamentoDetalheSituacao>(this, Faturamento);
    // Frees the window also when ShowModal throws.
    struct Libera {
        TF_FaturamentoDetalheSituacao *f;
        ~Libera() { f->Free(); }
    } libera{reais};
    reais->ShowModal();
}

void TF_FaturamentoEntradaAtalhos::B_RecalcularClick(QObject *)
{
    // The settlement open in the editor, on the lot current in its list.
    TF_ItemFaturamentoDetalhe *editor = ::F_ItemFaturamentoDetalhe;
    // Needs an open editor with its header window and a settlement row; tested in this order
    // because Acerto() goes through the header.
    if (!editor || !editor->Cabecalho || editor->Acerto().IsEmpty())
        return;
    auto *recalculo = CreateForm<TF_CalculoFaturamentoEntrada>(this, editor);
    struct Libera {
        TF_CalculoFaturamentoEntrada *f;
        ~Libera() { f->Free(); }
    } libera{recalculo};
    const Query &lotes = *editor->Q_LotesAbatidos;
    // 0 stands for no lot when the editor's lot list is closed or empty.
    recalculo->lote = lotes.Active() && !lotes.IsEmpty() ? lotes.FieldByName("ID_LOTE_ABATE").AsFloat() : 0;
    recalculo->ShowModal();
}
