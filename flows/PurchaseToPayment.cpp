/*
 * Drives a cattle purchase through its windows, from the day's buying limit and the order to the
 * settlement and the bank instruction of a payable title. Each step opens its own list, works in
 * the windows through NaJanela or a modal script, and lets Executa turn a refusal into a Recusa;
 * several then read the result back from a dataset or the database. Steps hand on keys, not
 * windows: the order's key goes to the lot and settlement steps, and the titles EncerraAcerto
 * returns can go to LancaInstrucaoPagamento. The Tenta steps give a refusal back as text.
 */
#include "flows/PurchaseToPayment.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Modal.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_FaturamentoEntradaAtalhos.h"
#include "settlement/U_FaturamentoDetalheSituacao.h"
#include "settlement/U_ItemFaturamentoDetalheSituacao.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"
#include "notes_in/U_NotaEntrada.h"
#include "notes_in/U_NotaEntradaDetalhe.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "purchase/U_OrdemCompraAdiantamento.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include <QItemSelectionModel>
#include "purchase/U_AlcadaCompraDiaria.h"
#include "purchase/U_AlcadaCompraDiariaDetalhe.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraItens.h"
#include "purchase/U_OrdemCompraRegras.h"
#include "purchase/abate/U_GeraPesagemCarcaca.h"
#include "purchase/abate/U_OrdemCompraAlteraEscalaAbate.h"
#include "purchase/abate/U_ReclassificacaoPesagens.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QDialog>
#include <QRadioButton>
#include <QLocale>
#include <QTest>
#include <memory>

using namespace orvik;

namespace flows {

namespace {

// Text for the edits with a decimal comma, two decimals and no grouping: 1234.5 is formatted as
// "1.234,50", and taking out the points leaves "1234,50".
QString numero(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2).remove('.'); }

// The lookup dialog the library shares, while a window needs it.
struct Pesquisa {
    TF_PesquisaGlobal5 *anterior = F_PesquisaGlobal5;
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    // Creates a dialog only when the global holds none. Where one is already there, from the
    // program or from an outer Pesquisa, propria stays empty and the global is left alone.
    Pesquisa()
    {
        if (!F_PesquisaGlobal5) {
            propria.reset(CreateForm<TF_PesquisaGlobal5>());
            F_PesquisaGlobal5 = propria.get();
        }
    }
    // Only the object that made the dialog restores the global. Members are destroyed after this
    // body, so the pointer is put back before propria deletes the form it named.
    ~Pesquisa()
    {
        if (propria)
            F_PesquisaGlobal5 = anterior;
    }
};

// The order list as the buyer opens it, on the order.
struct ListaOrdens {
    // Declared before w, so the lookup dialog exists when the list form is created; the destructor
    // body frees the list first and the dialog goes after it.
    Pesquisa pesquisa;
    TF_OrdemCompra *w = CreateForm<TF_OrdemCompra>();
    ListaOrdens()
    {
        // The taxpayer register is an outside service: the flows' ranchers are active taxpayers.
        w->Regras->ConsultaCNPJ = [](const QString &, const QString &, double) { return 0; };
        w->show();
        Assenta();
    }
    ~ListaOrdens() { w->Free(); }
    // Looks among the rows already listed and presses B_Localiza only when the order is not there.
    // On return the list stands on the order, and the callers count on that before they press a
    // button.
    void localiza(const QString &passo, int ordem)
    {
        if (!w->MainTable->Locate("ID_ORDEM_COMPRA_GADO", ordem)) {
            w->B_Localiza->Click();
            if (!w->MainTable->Locate("ID_ORDEM_COMPRA_GADO", ordem))
                throw Recusa(passo, QStringLiteral("a ordem %1 não está na lista").arg(ordem));
        }
    }
};

// The order editor opened by `botao` of the list; `passo` runs inside it.
void noEditor(const QString &nome, SpeedButton *botao, const std::function<void(TF_OrdemCompraDetalhe &)> &passo)
{
    // When a step fails inside the editor, Cancela runs before NaJanela closes the window and
    // rethrows, so the editor is cancelled and not merely closed.
    NaJanela<TF_OrdemCompraDetalhe>(nome, [&] { botao->Click(); }, passo, [](TF_OrdemCompraDetalhe &e) { e.Cancela(); });
}

// A save can fail in two ways. An abort or error becomes a Recusa in Executa; a click that returns
// quietly is judged by state, and an editor still open with MainTable outside Browse has not
// saved. An editor that closed, or stayed open in Browse, counts as saved.
void grava(const QString &passo, Respostas &r, TF_OrdemCompraDetalhe &e)
{
    Executa(passo, r, [&] { e.B_Grava->Click(); });
    if (e.isVisible() && e.MainTable && e.MainTable->State() != DataSetState::Browse)
        throw Recusa(passo, QStringLiteral("o editor não gravou"), r.Textos());
}

// The editor of `ordem` on its lots tab, on lot `lote` (0: whichever is current).
void naAbaLotes(const QString &passo, int ordem, int lote, const std::function<void(TF_OrdemCompraDetalhe &)> &acao)
{
    // List and editor live for this call only, so acao must copy out any key it needs: when it
    // returns, the editor is closed and then the list is freed.
    ListaOrdens lista;
    lista.localiza(passo, ordem);
    noEditor(passo, lista.w->B_Altera, [&](TF_OrdemCompraDetalhe &e) {
        e.PageControl2->setCurrentWidget(e.TabSheet12);
        Assenta();
        if (lote && !e.Q_LoteAbate->Locate("ID_LOTE_ABATE", lote))
            throw Recusa(passo, QStringLiteral("o lote %1 não está na aba de lotes").arg(lote));
        acao(e);
    });
}

// A window that a button of the editor opens modally; `acao` runs in it.
template <class W>
void naJanela(const QString &passo, SpeedButton *botao, const std::function<void(W &)> &acao)
{
    // No desiste is given here. A failure closes this window with mrCancel and goes on to the
    // order editor around it, where noEditor runs Cancela.
    NaJanela<W>(passo, [&] { botao->Click(); }, acao);
}

// The invoicing list as the invoicing clerk opens it, on the order.
struct ListaFaturamento {
    Pesquisa pesquisa;
    TF_FaturamentoEntrada *w = CreateForm<TF_FaturamentoEntrada>();
    ListaFaturamento(const QString &passo, int ordem)
    {
        orvik::testing::ativa(w);
        Assenta();
        if (!w->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), ordem))
            throw Recusa(passo, QStringLiteral("a ordem %1 não está na lista do faturamento").arg(ordem));
    }
    ~ListaFaturamento() { w->Free(); }
};

// The settlement header of the order, opened by the list's detail.
void noCabecalho(const QString &passo, int ordem, const std::function<void(TF_FaturamentoDetalhe &)> &acao)
{
    ListaFaturamento lista(passo, ordem);
    NaJanela<TF_FaturamentoDetalhe>(passo, [&] { lista.w->B_Altera->Click(); }, [&](TF_FaturamentoDetalhe &c) {
        // The settlement header has a taxpayer lookup of its own, apart from the one ListaOrdens
        // replaces, so it is replaced here too, before acao presses anything.
        c.ConsultaCNPJ = [](const QString &, const QString &, double) { return 0; };
        acao(c);
    });
}

// The incoming note list as the invoicing clerk opens it, on the note (a
// settlement's note is listed among the automatic ones).
struct ListaNotas {
    Pesquisa pesquisa;
    TF_NotaEntrada *w = CreateForm<TF_NotaEntrada>();
    ListaNotas(const QString &passo, int nota)
    {
        w->show();
        Assenta();
        // The note is looked for in the list as first shown, then once more after RadioButton2
        // changes what is listed; only the second miss is a Recusa.
        if (!w->MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", nota)) {
            w->RadioButton2->click();
            Assenta();
        }
        if (!w->MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", nota))
            throw Recusa(passo, QStringLiteral("a nota %1 não está na lista de notas de entrada").arg(nota));
        // Locate places the dataset, and the grid's selection is set here to match it. It is
        // cleared first, so the row of this note is the single one selected.
        w->DBGrid1->clearSelection();
        const int linha = w->DBGrid1->Model()->RowOfRecNo(w->MainTable->RecNo());
        w->DBGrid1->selectionModel()->select(w->DBGrid1->model()->index(linha, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    ~ListaNotas() { w->Free(); }
};

// What a step the windows should refuse said: the error or the last text
// shown; empty when it went through.
QString recusaDe(Respostas &r, const std::function<void()> &acao)
{
    // Drops texts shown earlier, for instance while the list was being opened, so that the last
    // text belongs to this attempt.
    r.Limpa();
    try {
        acao();
    } catch (const Recusa &x) {
        // The motive "recusado" explains nothing by itself, so the last text shown takes its
        // place: with texts A and then B the caller gets B. An error's message or a motive given
        // by the step is returned as it is, and so is "recusado" when nothing was shown.
        return x.Motivo() == QLatin1String("recusado") && !x.Mensagens().isEmpty() ? x.Mensagens().last() : x.Motivo();
    }
    return {};
}

// The settlement parameters dialog: the advances of these payable titles are
// added whole and confirmed.
void escolheAdiantamentos(const QString &passo, Respostas &r, TF_FaturamentoDetalheDesconto &p,
                          const QList<int> &titulos)
{
    Query &q = *p.Q_Adiantamento;
    p.DBGrid1->clearSelection();
    for (int titulo : titulos) {
        if (!q.Locate("SEQUENCIAL_TITULO_PAGAR", titulo))
            throw Recusa(passo, QStringLiteral("o título %1 não é oferecido").arg(titulo), r.Textos());
        // RecNo counts from 1 and model rows from 0, so the third record is row 2. Select without
        // Clear adds to the rows already chosen, and one press of B_Adiciona then takes them
        // together.
        const QModelIndex i = p.DBGrid1->model()->index(q.RecNo() - 1, 0);
        p.DBGrid1->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    Executa(passo, r, [&] { p.B_Adiciona->Click(); });
    Executa(passo, r, [&] { p.B_Ok->Click(); });
    // A dialog still open after B_Ok was not confirmed, even when the click raised nothing.
    if (p.isVisible())
        throw Recusa(passo, QStringLiteral("os parâmetros não foram confirmados"), r.Textos());
}

void lancaItem(const QString &passo, Respostas &r, TF_OrdemCompraDetalhe &e, const ItemCompra &item)
{
    naJanela<TF_OrdemCompraItens>(passo, e.SpeedButton6, [&](TF_OrdemCompraItens &dlg) {
        if (!item.raca.isEmpty())
            Preenche(passo, dlg.DBEdit5, item.raca);
        Preenche(passo, dlg.DBEdit1, QString::number(item.especie));
        Preenche(passo, dlg.DBEdit2, QString::number(item.cabecas));
        Preenche(passo, dlg.DBEdit3, numero(item.pesoMedio));
        Preenche(passo, dlg.DBEdit4, numero(item.valorUnitario));
        // Only "PR" takes the second button; another value of forma takes the first. The choice is
        // made only when the group has exactly two buttons, otherwise it stays as the window set
        // it.
        const QList<QAbstractButton *> formas = dlg.DBRadioGroup1->findChildren<QAbstractButton *>();
        if (formas.size() == 2)
            formas.at(item.forma == QLatin1String("PR") ? 1 : 0)->click();
        Executa(passo, r, [&] { dlg.B_Grava->Click(); });
        if (dlg.isVisible())
            throw Recusa(passo, QStringLiteral("o item não foi gravado"), r.Textos());
    });
}

void lancaParcela(const QString &passo, Respostas &r, TF_OrdemCompraDetalhe &e, const ParcelaCompra &p)
{
    e.pageControlItens->setCurrentWidget(e.tabFormaPagamento);
    Assenta();
    Executa(passo, r, [&] {
        e.SpeedButton15->Click();
        Query &q = *e.Q_Forma_Pagamento;
        // The values go straight into the query and not through the grid's cell editors, so each
        // change handler is called by hand with the same value, right after its field. The
        // percentage is written after both handlers, and Post completes the row before another
        // instalment is added.
        q.FieldByName("Código").SetAsInteger(p.forma);
        e.view_FormaPagamentoCodigoPropertiesEditValueChanged(p.forma);
        q.FieldByName("ESPECIE_TITULO").SetAsString(p.especieTitulo);
        e.view_FormaPagamentoEspeciePropertiesEditValueChanged(p.especieTitulo);
        q.FieldByName("Percentual").SetAsFloat(p.percentual);
        q.Post();
    });
}

} // namespace

void LancaLimiteDoDia(const QDate &dia, double caixaPrevisto)
{
    const QString passo = QStringLiteral("limite do dia");
    TF_AlcadaCompraDiaria *lista = CreateForm<TF_AlcadaCompraDiaria>();
    // Frees the list on every way out of the function, a Recusa thrown further down included.
    struct Libera {
        TF_AlcadaCompraDiaria *w;
        ~Libera() { w->Free(); }
    } libera{lista};
    lista->show();
    Assenta();
    Respostas r;
    NaJanela<TF_AlcadaCompraDiariaDetalhe>(
        passo, [&] { lista->B_Novo->Click(); },
        [&](TF_AlcadaCompraDiariaDetalhe &e) {
            Preenche(passo, e.cxDatalInicioVigencia, dia.toString(QStringLiteral("dd/MM/yyyy")));
            // Called by hand once the date is typed, so the editor has reacted to the new date
            // before the cash figure is entered and the day is saved.
            e.cxDatalInicioVigenciaPropertiesEditValueChanged(e.cxDatalInicioVigencia);
            Preenche(passo, e.edtCaixaPrevisto, numero(caixaPrevisto));
            Executa(passo, r, [&] { e.B_Grava->Click(); });
            // Only a window that is open with result 0 counts as not saved; one that already has a
            // result is on its way out. The Recusa makes NaJanela run Cancela.
            if (e.isVisible() && e.result() == 0)
                throw Recusa(passo, QStringLiteral("o dia não foi gravado"), r.Textos());
        },
        [](TF_AlcadaCompraDiariaDetalhe &e) { e.Cancela(); });
}

// Works in two visits to the editor: the first enters the header and the items and saves, the
// second reopens the saved order to add the instalments. Without instalments the first is enough.
// When the second visit fails, the order saved by the first remains although the caller gets an
// exception and no key, so repeating the step would enter another order.
int LancaOrdemCompra(const OrdemCompra &o)
{
    const QString passo = QStringLiteral("ordem de compra");
    ListaOrdens lista;
    Respostas r;
    int id = 0;
    // The outer Executa covers what the inner ones do not, such as an error from the click on
    // B_Novo or from reading a field. A Recusa thrown inside is not an orvik error and passes
    // through unchanged.
    Executa(passo, r, [&] { noEditor(passo, lista.w->B_Novo, [&](TF_OrdemCompraDetalhe &e) {
        Preenche(passo, e.DBEdit1, QString::number(o.assessor));
        Preenche(passo, e.DBEdit2, QString::number(o.pecuarista));
        Preenche(passo, e.DBEdit3, QString::number(o.propriedade));
        if (o.abate.isValid())
            Preenche(passo, e.AdrockDBDateTimeEdit2, o.abate.toString(QStringLiteral("dd/MM/yyyy")));
        for (const ItemCompra &item : o.itens)
            lancaItem(passo, r, e, item);
        // Read before the save, while the editor is still open on the row; the same key finds the
        // order again for the instalments.
        id = e.MainTable->FieldByName("ID_ORDEM_COMPRA_GADO").AsInteger();
        grava(passo, r, e);
    }); });
    if (o.parcelas.isEmpty())
        return id;
    lista.localiza(passo, id);
    noEditor(passo, lista.w->B_Altera, [&](TF_OrdemCompraDetalhe &e) {
        for (const ParcelaCompra &p : o.parcelas)
            lancaParcela(passo, r, e, p);
        grava(passo, r, e);
    });
    return id;
}

// Two saves are needed, in this order: B_Grava confirms the advance in its own window, then grava
// saves the order editor from which that window was opened.
int LancaAdiantamento(int ordem, const AdiantamentoCompra &a)
{
    const QString passo = QStringLiteral("adiantamento");
    ListaOrdens lista;
    lista.localiza(passo, ordem);
    Respostas r;
    int id = 0;
    Executa(passo, r, [&] { noEditor(passo, lista.w->B_Altera, [&](TF_OrdemCompraDetalhe &e) {
        e.PageControl2->setCurrentWidget(e.TabSheet5);
        Assenta();
        NaJanela<TF_OrdemCompraAdiantamento>(
            passo, [&] { Executa(passo, r, [&] { e.SpeedButton18->Click(); }); },
            [&](TF_OrdemCompraAdiantamento &d) {
                // The window works on the editor's own Q_Adiantamento, so the values that are not
                // typed into a control are written to that query's current row.
                Query &q = *e.Q_Adiantamento;
                Preenche(passo, d.cxDataPagamento, a.pagamento.toString(QStringLiteral("dd/MM/yyyy")));
                Preenche(passo, d.DBEdit1, numero(a.valor));
                // Tipo and Banco are set in the query without anyone leaving a control, so the
                // exit handlers are called by hand, each before the next field is filled.
                q.FieldByName("Tipo").SetAsString(a.tipo);
                d.DBComboBox1Exit(d.DBComboBox1);
                q.FieldByName("Banco").SetAsInteger(a.banco);
                d.DBEdit3Exit(d.DBEdit3);
                q.FieldByName("Agência").SetAsString(a.agencia);
                q.FieldByName("Conta Corrente").SetAsString(a.conta);
                // The key is taken before B_Grava, since a save that succeeds closes this window.
                id = q.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").AsInteger();
                Executa(passo, r, [&] { d.B_Grava->Click(); });
                if (d.isVisible())
                    throw Recusa(passo, QStringLiteral("o adiantamento não foi gravado"), r.Textos());
            });
        grava(passo, r, e);
    }); });
    return id;
}

int GeraTituloAdiantamento(int ordem, int adiantamento)
{
    const QString passo = QStringLiteral("título do adiantamento");
    ListaOrdens lista;
    lista.localiza(passo, ordem);
    Respostas r;
    noEditor(passo, lista.w->B_Altera, [&](TF_OrdemCompraDetalhe &e) {
        e.PageControl2->setCurrentWidget(e.TabSheet5);
        Assenta();
        if (!e.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", adiantamento))
            throw Recusa(passo, QStringLiteral("o adiantamento %1 não está na aba").arg(adiantamento));
        // Executa wraps both the opening click and the save, because a refusal can come before the
        // window shows or from inside it. NaJanela keeps what the inner action throws and rethrows
        // it after the click has returned, so no exception from the action crosses the modal loop.
        NaJanela<TF_Titulo_Pagar_Detalhe>(
            passo, [&] { Executa(passo, r, [&] { e.SpeedButton7->Click(); }); },
            [&](TF_Titulo_Pagar_Detalhe &t) {
                Executa(passo, r, [&] { t.B_Grava->Click(); });
                if (t.isVisible())
                    throw Recusa(passo, QStringLiteral("o editor de títulos não gravou"), r.Textos());
            });
    });
    // The order editor only leads to the title editor and is not saved by this step. Success is
    // judged by the stored advance, which must carry a title; a null there, or no such row, reads
    // as 0 and is refused.
    const int titulo = orvik::SelectValue("SELECT sequencial_titulo_pagar FROM orvik_pec.adiantamento_compra_gado "
                                          "WHERE id_adiantamento_compra_gado = :A",
                                          {{"A", adiantamento}})
                           .toInt();
    if (!titulo)
        throw Recusa(passo, QStringLiteral("o adiantamento ficou sem título"), r.Textos());
    return titulo;
}

void FechaOrdemCompra(int ordem)
{
    const QString passo = QStringLiteral("fechamento da ordem");
    ListaOrdens lista;
    lista.localiza(passo, ordem);
    Respostas r;
    // Questions starting with "Deseja" are answered Yes by the default Respostas. The outcome
    // rests on Executa alone: an abort or error becomes a Recusa, and nothing is read back
    // afterwards.
    Executa(passo, r, [&] { lista.w->SpeedButton1->Click(); });
}

void AprovaOrdemCompra(int ordem, const QString &usuario, const QString &senha)
{
    const QString passo = QStringLiteral("aprovação da ordem");
    ListaOrdens lista;
    lista.localiza(passo, ordem);
    Respostas r;
    ModalScript modal;
    // Registered before the click, because the click does not return until the login window it
    // opens is closed; this handler fills the window in and presses B_Ok from within.
    modal.then([&](QDialog &d) {
        auto &l = static_cast<TF_LoginOrdemCompra &>(d);
        l.Edit1->setText(usuario);
        l.Edit2->clear();
        QTest::keyClicks(l.Edit2, senha);
        l.B_Ok->Click();
    });
    Executa(passo, r, [&] { lista.w->SpeedButton4->Click(); });
}

int LancaLoteAbate(int ordem)
{
    const QString passo = QStringLiteral("lote de abate");
    Respostas r;
    int lote = 0;
    // Lot 0 is passed because this step is what creates the lot; the lots tab serves only to reach
    // the button of the scale window.
    naAbaLotes(passo, ordem, 0, [&](TF_OrdemCompraDetalhe &e) {
        naJanela<TF_OrdemCompraAlteraEscalaAbate>(passo, e.btnEscalaAbate, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
            Executa(passo, r, [&] { escala.B_Novo->Click(); });
            // The lot's key is found through the order once B_Novo has run. When the scale has no
            // row for the order, lote stays 0 and the step is refused below, after the windows are
            // closed.
            if (escala.MainTable->Locate("ID_ORDEM_COMPRA_GADO", ordem))
                lote = escala.MainTable->FieldByName("ID_LOTE_ABATE").AsInteger();
        });
    });
    if (!lote)
        throw Recusa(passo, QStringLiteral("a escala não lançou o lote"), r.Textos());
    return lote;
}

void GeraPesagens(int ordem, int lote, int especie, int cabecas, double media)
{
    const QString passo = QStringLiteral("pesagem das carcaças");
    // A run after another adds its heads, it does not replace them.
    Respostas r({QStringLiteral("Deseja")}, {QStringLiteral("Já existem Pesagens")});
    naAbaLotes(passo, ordem, lote, [&](TF_OrdemCompraDetalhe &e) {
        naJanela<TF_GeraPesagemCarcaca>(passo, e.SpeedButton2, [&](TF_GeraPesagemCarcaca &g) {
            g.NumEdit1->SetValue(cabecas);
            g.NumEdit2->SetValue(media);
            g.NumEdit3->SetValue(especie);
            Executa(passo, r, [&] { g.B_Executa->Click(); });
            // The run counts as done only on its closing message. The list's contains compares
            // whole strings, so the text must match up to its trailing space, and r is new in each
            // call, so the message of an earlier run cannot count.
            if (!r.Textos().contains(QStringLiteral("Processamento Concluído com Sucesso! ")))
                throw Recusa(passo, QStringLiteral("o gerador não concluiu"), r.Textos());
        });
    });
}

void ReclassificaCarcaca(int ordem, int lote, int sequencia, int especie)
{
    const QString passo = QStringLiteral("reclassificação");
    Respostas r;
    naAbaLotes(passo, ordem, lote, [&](TF_OrdemCompraDetalhe &e) {
        naJanela<TF_ReclassificacaoPesagens>(passo, e.SpeedButton4, [&](TF_ReclassificacaoPesagens &w) {
            Query &q = *w.Q_Pesagens;
            q.First();
            // sequencia counts from 1 in the order of Q_Pesagens: 1 stays on the first row, and 3
            // moves two rows on from it.
            q.MoveBy(sequencia - 1);
            Executa(passo, r, [&] {
                // A query already in Edit is used as it stands. The new species is posted before
                // B_Confirmar, so the window confirms a posted row and not a pending edit.
                if (q.State() != DataSetState::Edit)
                    q.Edit();
                q.FieldByName("ESPECIE_A").SetAsInteger(especie);
                q.Post();
                w.B_Confirmar->Click();
            });
        });
    });
}

void EncerraLote(int ordem, int lote)
{
    const QString passo = QStringLiteral("encerramento do lote");
    Respostas r;
    naAbaLotes(passo, ordem, lote, [&](TF_OrdemCompraDetalhe &e) {
        // Closing a lot is a button of the same window ReclassificaCarcaca uses, so that window is
        // opened here too, without changing the species of any carcass.
        naJanela<TF_ReclassificacaoPesagens>(passo, e.SpeedButton4, [&](TF_ReclassificacaoPesagens &w) {
            Executa(passo, r, [&] { w.B_Encerrar->Click(); });
        });
    });
}

int LancaAcerto(int ordem, const QList<int> &adiantamentos)
{
    const QString passo = QStringLiteral("acerto");
    Respostas r;
    int acerto = 0;
    noCabecalho(passo, ordem, [&](TF_FaturamentoDetalhe &c) {
        NaJanela<TF_ItemFaturamentoDetalhe>(
            passo, [&] { Executa(passo, r, [&] { c.SpeedButton4->Click(); }); },
            [&](TF_ItemFaturamentoDetalhe &e) {
                // This step chooses no lot itself: the window must have taken one on opening, or
                // there is nothing to settle.
                if (e.Q_LotesAbatidos->IsEmpty())
                    throw Recusa(passo, QStringLiteral("o acerto não tomou lote"), r.Textos());
                // With an empty list the parameters window is not opened at all, and no advance is
                // chosen by this step.
                if (!adiantamentos.isEmpty())
                    NaJanela<TF_FaturamentoDetalheDesconto>(
                        passo, [&] { Executa(passo, r, [&] { e.SpeedButton3->Click(); }); },
                        [&](TF_FaturamentoDetalheDesconto &p) { escolheAdiantamentos(passo, r, p, adiantamentos); });
            });
        // The item window is closed by now, without a save button pressed here. The header's query
        // is activated again and its last row is taken as the settlement just made, so the result
        // depends on the order of that query. An empty query leaves acerto at 0, which is refused
        // below.
        c.AtivaQueryAcerto();
        c.Q_Acerto->Last();
        if (!c.Q_Acerto->IsEmpty())
            acerto = c.Q_Acerto->FieldByName("ID_ACERTO").AsInteger();
    });
    if (!acerto)
        throw Recusa(passo, QStringLiteral("o acerto não foi gravado"), r.Textos());
    return acerto;
}

int LancaAcertoTerceiros(int ordem, int notaProdutor)
{
    const QString passo = QStringLiteral("acerto de pessoa jurídica");
    Respostas r;
    int acerto = 0;
    // The lookup that a button of the editor opens: the row whose `coluna` is `chave`.
    auto escolhe = [&](SpeedButton *botao, const QString &coluna, int chave) {
        NaJanela<TF_PesquisaGlobal5>(passo, [&] { Executa(passo, r, [&] { botao->Click(); }); },
                                     [&](TF_PesquisaGlobal5 &p) {
                                         if (!p.Query->Locate(coluna, chave))
                                             throw Recusa(passo, QStringLiteral("%1 %2 não é oferecido").arg(coluna).arg(chave),
                                                          r.Textos());
                                         // Leaves the lookup with its row accepted. Without this
                                         // line NaJanela would find the window still open and
                                         // close it with mrCancel.
                                         p.done(mrOk);
                                     });
    };
    noCabecalho(passo, ordem, [&](TF_FaturamentoDetalhe &c) {
        // Ticked before the item window is opened. The lot is then picked through a lookup, unlike
        // in LancaAcerto, which expects the window to have taken one.
        c.CheckBox_Terceiros->SetChecked(true);
        NaJanela<TF_ItemFaturamentoDetalhe>(
            passo, [&] { Executa(passo, r, [&] { c.SpeedButton4->Click(); }); },
            [&](TF_ItemFaturamentoDetalhe &e) {
                // The lowest released lot of the order is settled, so one must have been released
                // before, as LiberaFaturamento does. With none, MIN gives null, lote becomes 0 and
                // the lookup ends in "Lote 0 não é oferecido".
                const int lote = SelectValue("SELECT MIN(id_lote_abate) FROM orvik_pec.lote_abate "
                                             "WHERE id_ordem_compra_gado = :O AND data_liberacao_fat IS NOT NULL",
                                             {{"O", ordem}})
                                     .toInt();
                escolhe(e.SpeedButton4, QStringLiteral("Lote"), lote);
                if (e.Q_LotesAbatidos->IsEmpty())
                    throw Recusa(passo, QStringLiteral("o acerto não tomou lote"), r.Textos());
                NaJanela<TF_ItemFaturamentoDetalheNotasFiscais>(
                    passo, [&] { Executa(passo, r, [&] { e.SpeedButton17->Click(); }); },
                    [&](TF_ItemFaturamentoDetalheNotasFiscais &n) {
                        escolhe(n.b_NumeroNota, QStringLiteral("ID"), notaProdutor);
                        Executa(passo, r, [&] { n.B_Grava->Click(); });
                        if (n.isVisible())
                            throw Recusa(passo, QStringLiteral("a nota do pecuarista não foi gravada"), r.Textos());
                    });
            });
        c.AtivaQueryAcerto();
        c.Q_Acerto->Last();
        if (!c.Q_Acerto->IsEmpty())
            acerto = c.Q_Acerto->FieldByName("ID_ACERTO").AsInteger();
    });
    // A key alone is not enough: the settlement must also have at least one row tied to an
    // incoming note. With acerto at 0 the test stops there and the database is not asked.
    if (!acerto || SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto_nota_fiscal WHERE id_acerto = :A "
                               "AND sequencial_nota_entrada IS NOT NULL",
                               {{"A", acerto}})
                           .toInt() == 0)
        throw Recusa(passo, QStringLiteral("o acerto ou a sua nota não foi gravado"), r.Textos());
    return acerto;
}

int LancaAcertoReal(int ordem)
{
    const QString passo = QStringLiteral("acerto real");
    Respostas r;
    ListaFaturamento lista(passo, ordem);
    // Two windows are nested here: the shortcut opens the first, and its SpeedButton4 opens the
    // item window. That one only has to show a lot; both are then left without a save button being
    // pressed, the inner one first.
    NaJanela<TF_FaturamentoDetalheSituacao>(
        passo, [&] { Executa(passo, r, [&] { lista.w->F_FaturamentoEntradaAtalhos->B_InsereAcertoReal->Click(); }); },
        [&](TF_FaturamentoDetalheSituacao &reais) {
            NaJanela<TF_ItemFaturamentoDetalheSituacao>(
                passo, [&] { Executa(passo, r, [&] { reais.SpeedButton4->Click(); }); },
                [&](TF_ItemFaturamentoDetalheSituacao &e) {
                    if (e.Q_LotesAbatidos->IsEmpty())
                        throw Recusa(passo, QStringLiteral("o acerto real não tomou lote"), r.Textos());
                });
        });
    // Takes the order's newest settlement of situation R that has a lot. Given 7 (R, with a lot),
    // 8 (R, without one) and 9 (another situation), the answer is 7. When none fits, MAX gives
    // null, which reads as 0 and is refused.
    const int acerto = SelectValue("SELECT MAX(a.id_acerto) FROM orvik_pec.acerto a WHERE a.id_ordem_compra_gado = :O "
                                   "AND a.situacao_acerto = 'R' "
                                   "AND EXISTS (SELECT 1 FROM orvik_pec.acerto_lote l WHERE l.id_acerto = a.id_acerto)",
                                   {{"O", ordem}})
                           .toInt();
    if (!acerto)
        throw Recusa(passo, QStringLiteral("o acerto real não foi gravado"), r.Textos());
    return acerto;
}

QList<int> EncerraAcerto(int ordem, int acerto)
{
    const QString passo = QStringLiteral("encerramento do acerto");
    Respostas r;
    noCabecalho(passo, ordem, [&](TF_FaturamentoDetalhe &c) {
        if (!c.Q_Acerto->Locate("ID_ACERTO", acerto))
            throw Recusa(passo, QStringLiteral("o acerto %1 não está no cabeçalho").arg(acerto));
        // On a closed settlement the same button releases it.
        if (c.Q_Acerto->FieldByName("ENCERRADO").AsInteger() == 1)
            throw Recusa(passo, QStringLiteral("o acerto %1 já está encerrado").arg(acerto));
        Executa(passo, r, [&] { c.B_Encerrar->Click(); });
    });
    // The click can return with the settlement still open, for instance after a mere message, so
    // the stored flag decides.
    if (orvik::SelectValue("SELECT encerrado FROM orvik_pec.acerto WHERE id_acerto = :A", {{"A", acerto}}).toInt() != 1)
        throw Recusa(passo, QStringLiteral("o acerto não foi encerrado"), r.Textos());
    Query q;
    // Rows without a title are left out. The rest come earliest date first, and rows of the same
    // date by their key, so rows 5 and 6 of one day give the title of 5 first. The list can be
    // empty although the settlement was closed.
    q.SQL.SetText(QStringLiteral("SELECT sequencial_titulo_pagar FROM orvik_pec.acerto_forma_pagamento "
                                 "WHERE id_acerto = :A AND sequencial_titulo_pagar IS NOT NULL "
                                 "ORDER BY data, id_acerto_forma_pagamento"));
    q.ParamByName("A").SetAsInteger(acerto);
    q.Open();
    QList<int> titulos;
    for (q.First(); !q.Eof(); q.Next())
        titulos << q.Fields(0).AsInteger();
    return titulos;
}

int LancaInstrucaoPagamento(int titulo, int banco)
{
    const QString passo = QStringLiteral("instrução de pagamento");
    // "Dados alterados" is added to the questions answered Yes, so that this prompt does not fall
    // back to its default answer.
    Respostas r({QStringLiteral("Deseja"), QStringLiteral("Dados alterados")});
    Pesquisa pesquisa;
    struct Lista {
        // Members are initialised in the order they are declared, so the earlier list is
        // remembered before the new form is created and put in its place.
        TF_Titulo_Pagar *anterior = F_Titulo_Pagar;
        TF_Titulo_Pagar *w = CreateForm<TF_Titulo_Pagar>();
        Lista() { F_Titulo_Pagar = w; }
        ~Lista()
        {
            // The shared pointer is restored before the form is freed, so it does not go on naming
            // a form that is being deleted.
            F_Titulo_Pagar = anterior;
            w->Free();
        }
    } lista;
    lista.w->show();
    Assenta();
    lista.w->AbreTitulos(titulo, 0, QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
    if (lista.w->Q_TituloPagar->IsEmpty())
        throw Recusa(passo, QStringLiteral("o título %1 não está na lista de títulos a pagar").arg(titulo));
    int instrucao = 0;
    NaJanela<TF_Titulo_Pagar_Detalhe>(
        passo, [&] { Executa(passo, r, [&] { lista.w->B_Altera->Click(); }); },
        [&](TF_Titulo_Pagar_Detalhe &e) {
            e.PageControl1->setCurrentWidget(e.TS_Modalidade);
            Assenta();
            // Tested before the click, so that a title which cannot take an instruction is refused
            // with a clear motive and not as a window that did not open.
            if (!e.b_adiciona_modalidade->isEnabled())
                throw Recusa(passo, QStringLiteral("a aba de modalidades não oferece \"Adiciona\""), r.Textos());
            NaJanela<TF_Titulo_Pagar_Detalhe_Modalidade>(
                passo, [&] { Executa(passo, r, [&] { e.b_adiciona_modalidade->Click(); }); },
                [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
                    Preenche(passo, m.DBEdit2, QString::number(banco));
                    // The key is read while the window still holds the row, since a successful
                    // B_Grava closes it; the check at the end searches for this key.
                    instrucao = m.MainTable->FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsInteger();
                    Executa(passo, r, [&] { m.B_Grava->Click(); });
                    if (m.isVisible())
                        throw Recusa(passo, QStringLiteral("a instrução não foi gravada"), r.Textos());
                });
            // The title itself may still be in edit after the instruction is added, and only then
            // is it saved as well. In Browse nothing is pending.
            if (e.MainTable->State() != DataSetState::Browse)
                Executa(passo, r, [&] { e.B_Grava->Click(); });
        });
    // The key was read before the save, so it does not prove that the row was stored. A count of 1
    // shows that the instruction exists and belongs to this title.
    if (!instrucao || orvik::SelectValue("SELECT COUNT(*) FROM orvik_fin.titulo_pagar_modalidade "
                                         "WHERE id_titulo_pagar_modalidade = :I AND sequencial_titulo_pagar = :T",
                                         {{"I", instrucao}, {"T", titulo}})
                              .toInt() != 1)
        throw Recusa(passo, QStringLiteral("o título ficou sem a instrução"), r.Textos());
    return instrucao;
}

QString TentaExcluirNota(int nota)
{
    const QString passo = QStringLiteral("exclusão da nota");
    Respostas r({QStringLiteral("Deseja")});
    // Opened outside recusaDe on purpose of the result: a note missing from the list is thrown as
    // a Recusa, while a refused deletion is returned as text. An empty text means that the button
    // raised neither an abort nor an error.
    ListaNotas lista(passo, nota);
    return recusaDe(r, [&] { Executa(passo, r, [&] { lista.w->B_Exclui->Click(); }); });
}

QString TentaCancelarNota(int nota)
{
    const QString passo = QStringLiteral("cancelamento da nota");
    // No reprint note: the cancellation itself is what is tried.
    Respostas r({QStringLiteral("Deseja")}, {QStringLiteral("Gerar uma nova nota")});
    ListaNotas lista(passo, nota);
    // Declining the new note is not a refusal in itself. Only an abort or error from the button
    // gives a text here, and a cancellation that goes through gives an empty one.
    return recusaDe(r, [&] { Executa(passo, r, [&] { lista.w->SpeedButton2->Click(); }); });
}

QString TentaExcluirTituloDaNota(int nota, int titulo)
{
    const QString passo = QStringLiteral("exclusão do título");
    Respostas r({QStringLiteral("Deseja")});
    ListaNotas lista(passo, nota);
    return recusaDe(r, [&] {
        NaJanela<TF_NotaEntradaDetalhe>(passo, [&] { Executa(passo, r, [&] { lista.w->B_Altera->Click(); }); },
                                        [&](TF_NotaEntradaDetalhe &ed) {
                                            // This check runs inside recusaDe, so a title missing
                                            // from the note comes back as text, whereas a note
                                            // missing from the list is thrown. A caller that
                                            // expects a refusal should therefore look at what the
                                            // text says.
                                            if (!ed.Q_Titulo_Pagar->Locate("SEQUENCIAL_TITULO_PAGAR", titulo))
                                                throw Recusa(passo, QStringLiteral("o título %1 não está na nota")
                                                                        .arg(titulo));
                                            Executa(passo, r, [&] { ed.SpeedButton12->Click(); });
                                        });
    });
}

// The release date that this step checks for at its end is also what LancaAcertoTerceiros searches
// by when it chooses a lot.
void LiberaFaturamento(int ordem, int lote)
{
    const QString passo = QStringLiteral("liberação para faturamento");
    Respostas r;
    naAbaLotes(passo, ordem, lote, [&](TF_OrdemCompraDetalhe &e) {
        // Tested first, so that a lot which cannot be released now is told apart from a release
        // that was tried and stopped.
        if (!e.b_LiberaFaturamento->isEnabled())
            throw Recusa(passo, QStringLiteral("o lote não oferece a liberação"));
        Executa(passo, r, [&] { e.b_LiberaFaturamento->Click(); });
    });
    // The release stops with a message when the order lacks what it needs (a fixed commission's value).
    if (SelectValue("SELECT data_liberacao_fat FROM orvik_pec.lote_abate WHERE id_lote_abate = :L", {{"L", lote}})
            .isNull())
        throw Recusa(passo, QStringLiteral("o lote não foi liberado"), r.Textos());
}

} // namespace flows
