// Slaughter lots and their price lines in the order editor: the lot in focus
// drives its price lines (by the weight-kind sheet), their sums, the lot's
// totals and the buttons of the lot area.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Transaction.h"
#include "framework/routines/Rotinas.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "purchase/AberturaAcerto.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/abate/JanelasAbate.h"
#include "purchase/acerto/U_OrdemCompraDetalheRelAdiantamento.h"

#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <utility>

using namespace orvik;

namespace {

bool emEdicaoOuInsercao(const Query &q)
{
    return q.Active() && (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert);
}

// Posts a pending row and writes it at once.
void gravaPendente(Query &q)
{
    // Rows not being edited are left alone. Post fires the AfterPost handlers wired in
    // LigaLotesAbate before ApplyUpdates is reached here, so the price lines go through
    // SaveUpdates and their sums are refreshed first.
    if (!emEdicaoOuInsercao(q))
        return;
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
}

} // namespace

// Connects queries, grid and buttons to the handlers of this form. It has to run before the
// queries are opened, since the display formats are set in AfterOpen and the lot area follows
// AfterScroll. The lambdas capture the form, so they must not be called after it is gone.
void TF_OrdemCompraDetalhe::LigaLotesAbate()
{
    Query &lotes = *Q_LoteAbate;
    lotes.AfterScroll = [this](Query &q) { Q_LoteAbateAfterScroll(q); };
    lotes.AfterPost = [this](Query &q) { Q_LoteAbateAfterPost(q); };
    lotes.AfterOpen = [](Query &q) {
        for (const char *c : {"QUANTIDADE", "QUANTIDADE_PREVISTA", "QUANTIDADE_GRAXARIA"})
            q.FieldByName(c).DisplayFormat = "##,###,##0";
    };
    Query &precos = *Q_LoteAbatePreco;
    precos.AfterScroll = [this](Query &q) { Q_LoteAbatePrecoAfterScroll(q); };
    precos.AfterPost = [this](Query &q) { Q_LoteAbatePrecoAfterPost(q); };
    // Lines come from the weighings and the negotiation, never from the screen.
    precos.BeforeInsert = [](Query &) { Abort(); };
    precos.AfterOpen = [](Query &q) {
        q.FieldByName("QUANTIDADE").DisplayFormat = "##,###,##0.0";
        // Two fixed decimals and up to six optional ones: 12.5 shows as 12.50, while a price with
        // more decimals is not cut to cents.
        q.FieldByName("VALOR_UNITARIO").DisplayFormat = "##,########,##0.00######";
        q.FieldByName("TOTAL").DisplayFormat = "##,###,##0.0000";
        for (const char *c : {"PESO", "TOTAL_GERAL", "DESPESAS", "VALOR_TOTAL_GERAL", "DESCONTO", "DESCONTO_CLASSIFICACAO",
                              "PERCENTUAL_APROVEITAMENTO", "PESO_LIQUIDO", "DESCONTO EFETUADO",
                              "VALOR_DESCONTO_FUNRURAL", "VALOR_BONUS", "VALOR_UNITARIO_ORIGINAL",
                              "UNITARIO_CALCULADO", "DESCONTO_PESO"})
            q.FieldByName(c).DisplayFormat = "##,###,##0.00";
    };
    Q_TotalLAPreco->AfterOpen = [](Query &q) {
        // The general format goes to every field first and the head count is corrected afterwards;
        // in the other order the loop would overwrite it.
        for (int i = 0; i < q.FieldCount(); ++i)
            q.Fields(i).DisplayFormat = "##,###,##0.00";
        q.FieldByName("TOTAL_CABECAS").DisplayFormat = "##,###,##0";
    };
    cxGrid1DBBandedTableView1->OnCustomDrawCell = [](TcxGridTableView &, CellDraw &cell) {
        // Selection is tested first, so a selected line with 'R' is white on blue and turns red
        // only when it is left.
        if (cell.Selected) {
            cell.TextColor = Qt::white;
            cell.Background = QColor(10, 36, 106);
        } else {
            cell.TextColor = cell.Value("SITUACAO_APROVACAO").toString() == QLatin1String("R") ? Qt::red : Qt::black;
        }
    };
    btnAcerto->OnClick = [this](QObject *s) { btnAcertoClick(s); };
    SpeedButton5->OnClick = [this](QObject *s) { SpeedButton5Click(s); };
    purchase::LigaJanelasAbate(*this);
    b_LiberaFaturamento->OnClick = [this](QObject *s) { b_LiberaFaturamentoClick(s); };
    // currentChanged also fires when code switches the page, so the lines are reopened then too,
    // not only on a user's click.
    connect(PageControlPrecosLote, &QTabWidget::currentChanged, this,
            [this] { Guard(this, [this] { PageControlPrecosLoteChange(PageControlPrecosLote); }); });
}

// Id of the lot in focus, or 0 when the list is closed or empty. Callers take 0 as "no lot" and
// also pass it on as a query parameter.
double TF_OrdemCompraDetalhe::loteAtual() const
{
    const Query &l = *Q_LoteAbate;
    return l.Active() && !l.IsEmpty() ? l.FieldByName("ID_LOTE_ABATE").AsFloat() : 0;
}

bool TF_OrdemCompraDetalhe::existeAcertoLoteAtual() const
{
    // The lot test comes first because the field may be read only when there is a row in focus.
    return loteAtual() != 0 && Q_LoteAbate->FieldByName("EXISTE_ACERTO").AsInteger() == 1;
}

// The order's own weight kind. It is not the same as the sheet on display, which AbrePrecosLote
// and ColunasPorTipoPeso go by: the dead-weight sheet can be showing for a live-weight order.
bool TF_OrdemCompraDetalhe::pesoMorto() const
{
    return numero("Peso Morto") == 1;
}

// Reopens the lots of the order. The position is not kept, so a caller that must stay on a lot
// saves its id and calls Locate afterwards, as b_LiberaFaturamentoClick does.
void TF_OrdemCompraDetalhe::AbreLotesAbate()
{
    Query &l = *Q_LoteAbate;
    l.Close();
    l.ParamByName("ID_ORDEM_COMPRA").SetAsFloat(numero("Número Ordem Compra"));
    l.Open();
    // An empty list scrolls nowhere: the lot area is set up for "no lot" here.
    if (l.IsEmpty())
        Q_LoteAbateAfterScroll(l);
}

void TF_OrdemCompraDetalhe::AbrePrecosLote()
{
    const double lote = loteAtual();
    // The advance is opened before the price lines because its VALOR_ADIANTAMENTO is one of their
    // parameters.
    Query &a = *Q_AdiantamentoAcerto;
    a.Close();
    a.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
    a.Open();
    Query &p = *Q_LoteAbatePreco;
    p.Close();
    // The price query was closed just above, so with no lot list open it stays closed instead of
    // showing the lines of an earlier lot. Code that reads it therefore tests Active first.
    if (!Q_LoteAbate->Active())
        return;
    // A lot weighed while no editor was open (from the scale) gets its lines now.
    if (lote != 0)
        purchase::executa(QStringLiteral("CALL pkg_lote_abate_preco.gerar_se_ausente(:lote)"), {{"lote", lote}});
    // These parameters are filled after gerar_se_ausente has run, so that lines it generates are
    // already there when the query opens. The sheet on display, not the order, chooses between the
    // 'M' and 'V' lines.
    p.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    p.ParamByName("CODIGO_EMPRESA").SetAsFloat(numero("Empresa"));
    p.ParamByName("ADIANTAMENTO").SetAsFloat(a.FieldByName("VALOR_ADIANTAMENTO").AsFloat());
    p.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
    p.ParamByName("TIPO_PESO")
        .SetAsString(PageControlPrecosLote->currentWidget() == TabSheetPesoMorto ? QStringLiteral("M")
                                                                                   : QStringLiteral("V"));
    p.Open();
}

// Opens both sums for the lot in focus. With no lot they still open, with lot 0, and the
// HABILITADO_UE field is not read, as there is no row to read it from.
void TF_OrdemCompraDetalhe::AbreTotaisLote()
{
    const double lote = loteAtual();
    Query &s = *Q_TotalLoteAbatePreco;
    s.Close();
    s.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
    s.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    s.Open();
    Query &t = *Q_TotalLAPreco;
    t.Close();
    t.ParamByName("id_lote_abate").SetAsFloat(lote);
    t.ParamByName("id_ordem_compra_gado").SetAsFloat(numero("Número Ordem Compra"));
    t.ParamByName("codigo_empresa").SetAsFloat(numero("Empresa"));
    t.ParamByName("aliquota_funrural").SetAsFloat(v_aliquota_funrural);
    t.ParamByName("programa_bonus").SetAsInteger(parametroCompra("PROGRAMA_BONUS"));
    t.ParamByName("participa_programa_bonus").SetAsInteger(int(numero("PARTICIPA_PROGRAMA_BONUS")));
    t.ParamByName("propriedade_habilitado_ue")
        .SetAsInteger(lote != 0 ? int(Q_LoteAbate->FieldByName("HABILITADO_UE").AsInteger()) : 0);
    t.Open();
}

// Rebuilds everything that hangs on the lot in focus; AbreLotesAbate also calls it by hand for an
// empty list, hence the repeated tests for an active, filled query. The price lines must be opened
// before QUANTIDADE_TOTAL is read from them.
void TF_OrdemCompraDetalhe::Q_LoteAbateAfterScroll(Query &l)
{
    AbrePesagemCarcaca();
    AbrePrecosLote();
    AtivaBotoesLote(false);
    AbreTotaisLote();
    Query &p = *Q_LoteAbatePreco;
    // A lot without lines, or with a total of zero, leaves quantidade_inicial at its previous
    // value.
    if (p.Active() && !p.IsEmpty() && p.FieldByName("QUANTIDADE_TOTAL").AsFloat() > 0)
        quantidade_inicial = p.FieldByName("QUANTIDADE_TOTAL").AsFloat();
    const bool habilitada = l.Active() && !l.IsEmpty() && l.FieldByName("PROPRIEDADE_HABILITADO_UE").AsInteger() != 0;
    cxGrid2HabilitadoUE->SetEditing(habilitada);
    // Remembered only while at most one row is selected. During a multiple selection it keeps the
    // earlier lot, and LotesImprimirAcerto uses it to put the cursor back.
    if (l.Active() && !l.IsEmpty() && cxGrid2DBTableView1->SelectedRows().size() <= 1)
        id_lote_abate = l.FieldByName("ID_LOTE_ABATE").AsFloat();
}

void TF_OrdemCompraDetalhe::Q_LoteAbateAfterPost(Query &l)
{
    l.ApplyUpdates();
    l.CommitUpdates();
    // The sums are computed by the database, so they are reopened only once the row has been
    // written.
    AbreTotaisLote();
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterScroll(Query &p)
{
    // Holds the quantity the line had when it came into focus, or 0 without lines. The rights per
    // line are worked out only while login_alteracao_LoteAbatePreco is set.
    quantidade_anterior = p.IsEmpty() ? 0 : p.FieldByName("QUANTIDADE_ACERTO").AsFloat();
    if (login_alteracao_LoteAbatePreco)
        direitosPrecoLinha();
}

// The pending flag is taken and cleared before saving, so a save that fails does not leave it set
// for the post of another line.
void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterPost(Query &p)
{
    // The items' price-release flag the post asked for goes with the line.
    const bool liberacao = std::exchange(m_liberacaoPrecoPendente, false);
    SaveUpdates(*p.GetDatabase(), {&p}, [this, liberacao] {
        if (liberacao)
            marcaItens(QStringLiteral("A"));
    });
    // Reopened with the parameters AbreTotaisLote gave it, so the lot must still be the one in
    // focus.
    Query &t = *Q_TotalLAPreco;
    t.Close();
    t.Open();
}

void TF_OrdemCompraDetalhe::ColunasPorTipoPeso()
{
    const bool morto = PageControlPrecosLote->currentWidget() == TabSheetPesoMorto;
    for (TcxGridColumn *c : {colClassificacao, colDescontoClassificacao, colUnidadeDesconto, colQualidade, colRastreado,
                             colBonus, colUnidadeBonus})
        c->SetVisible(morto);
    // The sheet is tested first, which spares the parameter lookup of AgruparPorIdade on the
    // live-weight sheet.
    colIdade->SetVisible(morto && AgruparPorIdade());
    colDescontoPeso->SetVisible(!morto);
    cxGrid1DBBandedTableView1->Band(0)->SetWidth(morto ? 696 : 397);
}

void TF_OrdemCompraDetalhe::PageControlPrecosLoteChange(QObject *)
{
    ColunasPorTipoPeso();
    AbrePrecosLote();
}

// Sets the lot buttons by the state of the lot: none, settled, closed, released or still open.
// With aposGeracao true the settled case is skipped, and SpeedButton4, SpeedButton5, the receipt
// check box and, for a lot not yet released, the negotiation data are left as they are.
void TF_OrdemCompraDetalhe::AtivaBotoesLote(bool aposGeracao)
{
    const Query &l = *Q_LoteAbate;
    auto liga = [](std::initializer_list<QWidget *> ws, bool on) {
        for (QWidget *w : ws)
            w->setEnabled(on);
    };
    if (!l.Active() || l.IsEmpty()) {
        liga({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, b_LiberaFaturamento}, false);
        liga({SpeedButton5, chkImprimeReciboUnico}, true);
        HabilitaValorComissao(false);
        return;
    }
    // A settled lot can be neither changed nor released; SpeedButton3, SpeedButton5 and the
    // receipt check box remain on.
    if (!aposGeracao && l.FieldByName("EXISTE_ACERTO").AsInteger() == 1) {
        liga({SpeedButton1, SpeedButton2, SpeedButton4, b_LiberaFaturamento}, false);
        liga({SpeedButton3, SpeedButton5, chkImprimeReciboUnico}, true);
        HabilitaValorComissao(false);
        return;
    }
    liga({SpeedButton2, SpeedButton3}, true);
    if (!aposGeracao)
        liga({SpeedButton4, SpeedButton5, chkImprimeReciboUnico}, true);
    // A live-weight order counts as closed here even without a closing date. With both dates null,
    // such a lot gets the release button, while a dead-weight lot falls to the last branch with it
    // off. The click itself still asks VerificaLoteEncerrado for the closing date and user.
    const bool encerrado = !l.FieldByName("DATA_ENCERRAMENTO").IsNull() || !pesoMorto();
    const bool liberado = !l.FieldByName("DATA_LIBERACAO_FAT").IsNull();
    if (encerrado && !liberado) {
        SpeedButton1->setEnabled(true);
        b_LiberaFaturamento->setEnabled(true);
        ofereceLiberacao(true);
        if (!aposGeracao)
            liberaDadosNegociacao(true);
        HabilitaValorComissao(true);
    } else if (encerrado) {
        SpeedButton1->setEnabled(false);
        // A released lot can be undone only while no settlement other than a cancelled one
        // includes it; a null cancelado counts as not cancelled.
        const bool comAcerto =
            !SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.acerto_lote al "
                         "JOIN orvik_pec.acerto a ON a.id_acerto = al.id_acerto "
                         "WHERE al.id_lote_abate = :lote AND NVL(a.cancelado, 0) = 0 LIMIT 1",
                         {{"lote", loteAtual()}})
                 .isNull();
        b_LiberaFaturamento->setEnabled(!comAcerto);
        // Under a settlement the button is off, so its icon and liberado_faturamento simply keep
        // what they had.
        if (!comAcerto) {
            ofereceLiberacao(false);
            liberaDadosNegociacao(false);
        }
        HabilitaValorComissao(false);
    } else {
        SpeedButton1->setEnabled(false);
        b_LiberaFaturamento->setEnabled(false);
        HabilitaValorComissao(false);
    }
}

// Keeps flag, hint and icon in step: true offers the release, false its undo, and
// b_LiberaFaturamentoClick picks its branch by the flag. Change the three only through here, or
// the button would do the opposite of what it shows. Without an ImageRetorna in the list window,
// the former icon stays.
void TF_OrdemCompraDetalhe::ofereceLiberacao(bool liberacao)
{
    liberado_faturamento = liberacao;
    b_LiberaFaturamento->setToolTip(liberacao ? tr("Libera Ordem de Compra para o Faturamento.")
                                              : tr("Desfaz Liberação da Ordem de Compra para o Faturamento."));
    if (liberacao)
        b_LiberaFaturamento->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    else if (Lista->ImageRetorna)
        b_LiberaFaturamento->setIcon(QIcon(Lista->ImageRetorna->pixmap()));
}

void TF_OrdemCompraDetalhe::GravaLotePendente()
{
    gravaPendente(*Q_LoteAbate);
    gravaPendente(*Q_LoteAbatePreco);
}

// Inserts nothing: it answers whether a lot may be added from this editor and explains a refusal.
// Receipt is tested first, so a received order that already has lots gets the message about the
// receipt. True needs an order with neither received items nor lots.
bool TF_OrdemCompraDetalhe::LancarLoteAbatePreco(double v_idOrdemCompraGado)
{
    const QString programa = QStringLiteral(" \"%1\"").arg(tr("Altera Escala do Abate"));
    if (!SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.item_recebimento_gado i "
                     "JOIN orvik_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado "
                     "WHERE r.id_ordem_compra_gado = :ordem LIMIT 1",
                     {{"ordem", v_idOrdemCompraGado}})
             .isNull()) {
        MessageBox(tr("Esta Ordem de Compra já foi recebida.") + "\n" +
                       tr("Caso deseje incluir um novo lote, faça através do programa") + programa,
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = :ordem LIMIT 1",
                     {{"ordem", v_idOrdemCompraGado}})
             .isNull()) {
        MessageBox(tr("Já existe um Lote Abate lançado para esta Ordem de Compra") + "\n" +
                       tr("Caso deseje incluir um novo lote, somente será possível após o Recebimento do Gado, "
                          "através do programa") +
                       programa,
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

bool TF_OrdemCompraDetalhe::AgruparPorIdade() const
{
    // The company comes from the row in focus in the list window, or from the order when there is
    // none. A company without a parameter row yields null, which becomes 0 and so false.
    const Query &linha = *Lista->Q_Empresa;
    const double empresa = linha.Active() && !linha.IsEmpty() ? linha.FieldByName("CODIGO_EMPRESA").AsFloat()
                                                             : numero("Empresa");
    return SelectValue("SELECT /*PRG# 3362*/ NVL(acerto_por_idade_animal, 0) "
                       "FROM orvik_pec.parametro_ordem_compra_gado WHERE codigo_empresa = :empresa",
                       {{"empresa", empresa}})
               .toInt() == 1;
}

void TF_OrdemCompraDetalhe::HabilitaDesconsideraDespesa(double ordem)
{
    // A null value means that no row was found: the box is enabled only while the order has no
    // settlement, cancelled ones aside.
    DBCheckBox_DesconsideraDespesa->setEnabled(
        SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.acerto "
                    "WHERE id_ordem_compra_gado = :ordem AND NVL(cancelado, 0) = 0 LIMIT 1",
                    {{"ordem", ordem}})
            .isNull());
}

void TF_OrdemCompraDetalhe::BloqueiaColunasPreco()
{
    for (int i = 0; i < cxGrid1DBBandedTableView1->ColumnCount(); ++i) {
        TcxGridColumn *c = cxGrid1DBBandedTableView1->Column(i);
        c->SetEditing(false);
        c->SetFocusing(false);
    }
}

// Chooses the lots to print, widens them to whole settlements, and both returns them and loads
// them into IN clause 1. The clause is emptied first, or lots of an earlier print would remain in
// it.
QList<double> TF_OrdemCompraDetalhe::LotesImprimirAcerto()
{
    Query &l = *Q_LoteAbate;
    LimpaClausulaIn(1);
    QList<double> escolhidos;
    const QList<int> selecionados = cxGrid2DBTableView1->SelectedRowsInOrder();
    // The single receipt with fewer than two rows selected means all lots of the list, not just
    // the selected one. Without the check box, only the lot in focus counts, whatever is selected.
    if (chkImprimeReciboUnico->isChecked() && selecionados.size() < 2) {
        for (int r = 1; r <= l.RecordCount(); ++r)
            escolhidos << l.ValueAt(r, l.FieldByName("ID_LOTE_ABATE")).toDouble();
    } else if (chkImprimeReciboUnico->isChecked()) {
        // Selected rows count from 0 and ValueAt from 1: rows 0 and 2 of the selection read
        // records 1 and 3.
        for (int r : selecionados)
            escolhidos << l.ValueAt(r + 1, l.FieldByName("ID_LOTE_ABATE")).toDouble();
    } else if (loteAtual() != 0) {
        escolhidos << loteAtual();
    }
    // A lot settled together with others brings all of that settlement's lots.
    QList<double> lotes;
    for (double lote : escolhidos) {
        Query q;
        // NVL keeps settlements whose status is null; a bare comparison of null with 'C' is not
        // true and would drop them.
        q.SQL.SetText("SELECT /*PRG# 3362*/ DISTINCT l.id_lote_abate, l.numero_lote FROM orvik_pec.acerto_lote x "
                      "JOIN orvik_pec.acerto a ON a.id_acerto = x.id_acerto "
                      "JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto "
                      "JOIN orvik_pec.lote_abate l ON l.id_lote_abate = al.id_lote_abate "
                      "WHERE x.id_lote_abate = :lote AND NVL(a.situacao_acerto, ' ') <> 'C' "
                      "ORDER BY l.numero_lote, l.id_lote_abate");
        q.ParamByName("lote").SetAsFloat(lote);
        q.Open();
        QList<double> deste;
        // A lot in no such settlement stands for itself, and the loop below then has nothing to
        // read.
        if (q.IsEmpty())
            deste << lote;
        for (; !q.Eof(); q.Next())
            deste << q.FieldByName("ID_LOTE_ABATE").AsFloat();
        // Lots 10 and 11 settled together and both chosen come back twice, as 10, 11 and 10, 11;
        // each is kept once, in the order first met.
        for (double d : deste)
            if (!lotes.contains(d))
                lotes << d;
    }
    for (double lote : lotes)
        InsereClausulaIn(1, lote);
    // Puts the cursor back on the lot remembered before the multiple selection.
    if (!selecionados.isEmpty() && chkImprimeReciboUnico->isChecked() && id_lote_abate != 0)
        l.Locate("ID_LOTE_ABATE", id_lote_abate);
    return lotes;
}

void TF_OrdemCompraDetalhe::SpeedButton5Click(QObject *)
{
    GravaLotePendente();
    auto *relatorio = CreateForm<TF_OrdemCompraDetalheRelAdiantamento>(this, this);
    // Frees the report form even when filling it or ShowModal throws.
    struct Libera {
        TF_OrdemCompraDetalheRelAdiantamento *f;
        ~Libera() { f->Free(); }
    } libera{relatorio};
    relatorio->vORDEM_COMPRA = numero("Número Ordem Compra");
    relatorio->vFILTRA_LOTE_ABATE = 1;
    relatorio->vIMPRIME_RECIBO_UNICO = chkImprimeReciboUnico->isChecked() ? 1 : 0;
    // Called for the IN clause it fills, so the returned list is not used; it must run before the
    // report is shown.
    LotesImprimirAcerto();
    relatorio->ShowModal();
}

void TF_OrdemCompraDetalhe::btnAcertoClick(QObject *)
{
    const purchase::AbreAcerto &abre = purchase::AberturaAcerto();
    // With no opener registered the click does nothing, not even write the pending edits.
    if (!abre)
        return;
    GravaLotePendente();
    abre(numero("Número Ordem Compra"), true);
}

void TF_OrdemCompraDetalhe::abreEspecies()
{
    for (Query *q : {Q_EspecieGado, Q_EspecieGadoPauta}) {
        q->Close();
        q->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
        q->Open();
    }
}

void TF_OrdemCompraDetalhe::totaisLotePorParametros()
{
    const bool bonus = parametroCompra("PROGRAMA_BONUS") == 1;
    const bool inss = parametro("IMPRIME_INSS") == 1;
    cxGrid2HabilitadoUE->SetVisible(bonus);
    cxGrid2Especie->SetWidth(bonus ? 54 : 154);
    for (QWidget *w : std::initializer_list<QWidget *>{lblBonusFidelidade, DBText_BonusFidelidade,
                                                       DBText_PercBonusFidelidade, lblBonusUE, DBText_BonusUE,
                                                       DBText_PercBonusUE, lblBonusQualidade, DBText_BonusQualidade,
                                                       DBText_PercBonusQualidade})
        w->setVisible(bonus);
    lblValorBruto->setText(bonus ? tr("Valor Bruto") : tr("Valor Total"));
    // The net value is shown when there is something to take off or add: the bonus programme or
    // the INSS print. With bonus off and INSS on, the gross label reads "Valor Total" and the net
    // still appears.
    lblValorLiquido->setVisible(bonus || inss);
    DBText_ValorLiquido->setVisible(bonus || inss);
    // The deduction fields need the INSS print on and the order's Funrural at 0.
    const bool funrural = inss && numero("Funrural") == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{lblDescontoLote, DBText_FunruralLote, lblAliquotaFunruralLote})
        w->setVisible(funrural);
    if (funrural && Q_Parametros->Active() && !Q_Parametros->IsEmpty()) {
        const QString descricao = Q_Parametros->FieldByName("DESCRICAO_FUNRURAL").AsString();
        lblDescontoLote->setText(descricao.isEmpty() ? tr("Desconto") : descricao);
        lblAliquotaFunruralLote->setText(Q_Parametros->FieldByName("FUNRURAL_PESSOA_FISICA").AsString() + " %");
    }
}

// Gives the rest of the form the state test that is local to this file.
bool TF_OrdemCompraDetalhe::emEdicaoOuInsercaoPreco() const
{
    return emEdicaoOuInsercao(*Q_LoteAbatePreco);
}

void TF_OrdemCompraDetalhe::entraLotesAbate()
{
    const double ordem = numero("Número Ordem Compra");
    // An order that already has a settlement in force is not written on entry; emEdicao comes
    // first, so the query runs only while editing.
    if (emEdicao() && SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.acerto "
                                  "WHERE id_ordem_compra_gado = :ordem AND NVL(cancelado, 0) = 0 LIMIT 1",
                                  {{"ordem", ordem}})
                          .isNull())
        gravaIntermediaria();
    AbreLotesAbate();
    colIdade->SetVisible(AgruparPorIdade() && PageControlPrecosLote->currentWidget() == TabSheetPesoMorto);
    if (Q_LoteAbatePreco->Active())
        Q_LoteAbatePrecoAfterScroll(*Q_LoteAbatePreco);
    DigitaValorComissao();
    // Every entry starts with these columns locked and the two permission flags below off, so an
    // earlier permission to change prices does not carry over.
    for (TcxGridColumn *c : {colValorUnitario, colPeso, colClassificacao, colTipificacao, colQualidade, colQuantidade}) {
        c->SetEditing(false);
        c->SetFocusing(false);
    }
    login_alteracao_LoteAbatePreco = false;
    permite_alterar_precos_lote = false;
}

void TF_OrdemCompraDetalhe::LigaPesoVivoLote()
{
    Query &q = *Q_LoteAbateNegociacao;
    q.BeforePost = [this](Query &d) { Q_LoteAbateNegociacaoBeforePost(d); };
    q.AfterPost = [this](Query &d) { Q_LoteAbateNegociacaoAfterPost(d); };
    q.AfterOpen = [](Query &d) {
        for (const char *c : {"PESO_FAZENDA", "RENDIMENTO_NEGOCIADO", "PESO_ABATE", "DESCONTO_QUILOS",
                              "PESO_FAZENDA_LIQUIDO", "RENDIMENTO"})
            d.FieldByName(c).DisplayFormat = "##,###,##0.00";
    };
    bNegociacaoPesoVivoLote->OnClick = [this](QObject *s) { bNegociacaoPesoVivoLoteClick(s); };
}

void TF_OrdemCompraDetalhe::AbreLoteAbateNegociacao()
{
    Query &q = *Q_LoteAbateNegociacao;
    q.Close();
    q.ParamByName("ID_ORDEM_COMPRA").SetAsFloat(numero("Número Ordem Compra"));
    q.Open();
}

void TF_OrdemCompraDetalhe::bNegociacaoPesoVivoLoteClick(QObject *)
{
    if (Q_LoteAbateNegociacao->Active() && !Q_LoteAbateNegociacao->IsEmpty())
        Q_LoteAbateNegociacao->Edit();
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoBeforePost(Query &q)
{
    // Nothing typed, nothing written; a new yield alone is a change.
    Field &fazenda = q.FieldByName("PESO_FAZENDA");
    Field &negociado = q.FieldByName("RENDIMENTO_NEGOCIADO");
    // Cancel ends the edit before Abort stops the post; with Abort alone the row would stay in
    // edit state. Only edits are compared, as an inserted row has no earlier values to match.
    if (q.State() == DataSetState::Edit && fazenda.Value() == fazenda.OldValue() &&
        negociado.Value() == negociado.OldValue()) {
        q.Cancel();
        Abort();
    }
    // Checked after the no-change test, so leaving an untouched released lot raises no warning.
    if (!q.FieldByName("DATA_LIBERACAO_FAT").IsNull()) {
        MessageDlg(tr("Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote "
                      "Liberado para Faturamento!"),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // A farm weight of 10000 less 200 kg gives 9800 net; with 5194 at slaughter the yield is 5194
    // / 9800 * 100 = 53.00. A farm weight of 0 ignores the discount, so the net is 0 and not
    // negative.
    const double peso = fazenda.AsFloat();
    const double liquido = peso > 0 ? peso - q.FieldByName("DESCONTO_QUILOS").AsFloat() : 0;
    q.FieldByName("PESO_FAZENDA_LIQUIDO").SetAsFloat(liquido);
    const double abate = q.FieldByName("PESO_ABATE").AsFloat();
    // A net farm weight of 0 has no yield.
    q.FieldByName("RENDIMENTO")
        .SetAsFloat(peso > 0 && abate > 0 && liquido != 0 ? ArredondaDecimais(2, abate / liquido * 100) : 0);
}

// The negotiation is written before the package is called, because the package regenerates the
// lot's price lines in the database and could not see values still held in the query. The call has
// a transaction of its own, so when it fails the weights have already been sent.
void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoAfterPost(Query &q)
{
    q.ApplyUpdates();
    q.CommitUpdates();
    Database &db = *header().GetDatabase();
    Transaction tx(db);
    purchase::executa("CALL pkg_ordem_compra_gado.gerar_lote_abate_preco_lote(:lote)",
                      {{"lote", q.FieldByName("ID_LOTE_ABATE").AsFloat()}});
    tx.Commit();
}
