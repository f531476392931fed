/*
 * Builds and runs the export tab of a note item, where the item is linked to incoming purchase
 * notes or to outgoing lot shipment notes. Each kind of link has its own query, grid and dialog,
 * and the queries are filtered by the current item's sequence number. The buttons first save the
 * item, then let the dialog change the links and finally reopen the query, so the grid shows what
 * is stored. The note's order category decides which pages are seen. The check of exported against
 * item quantity is separate from the links' own checks and applies only while the tab is shown.
 */
#include "notes_out/avulsa/exportacao/ExportacaoItemNota.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/exportacao/ExportacaoSql.h"
#include "notes_out/avulsa/exportacao/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "notes_out/avulsa/exportacao/U_Nota_Avulsa_Detalhe_item_exportacao.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;
namespace sql = notes_out::avulsa::exportacao;

namespace notes_out::avulsa {

namespace {

// Three decimals with thousands separators; it changes only how quantities are shown, not the
// stored values.
const char *const kFormatoQuantidade = "###,###0.000";

// Describes one grid column. It holds bare pointers, so it must be filled from string literals, as
// both page calls do.
struct Coluna {
    const char *campo, *titulo;
    int largura;
};

// The link columns the dialogs write.
const QStringList kColunasLigacao{"ID_ITEM_NOTA_EXPORTACAO", "SEQUENCIAL_ITEM_NOTA_SERVICO", "SEQUENCIAL_NOTA_ENTRADA",
                                  "CODIGO_MATERIAL", "QUANTIDADE_EXPORTADA", "NUMERO_RE"};

} // namespace

// The tab page becomes the parent, so this object goes away with it. The base class is initialised
// before the members, so the page is read from the argument before the argument is moved.
ExportacaoItemNota::ExportacaoItemNota(Formulario formulario)
    : QObject(formulario.aba), m_formulario(std::move(formulario))
{
    setObjectName("ExportacaoItemNota");
    // Taken from the member, since the constructor's argument has been moved from by now.
    QWidget *aba = m_formulario.aba;
    const FormKit kit(aba, staticMetaObject);
    // A vertical layout already on the page is reused, so the export controls go below whatever it
    // holds.
    auto *layout = qobject_cast<QVBoxLayout *>(aba->layout());
    if (!layout)
        layout = new QVBoxLayout(aba);

    auto *cabecalho = kit.Make<QWidget>(aba, "Panel_Drawnback");
    {
        FormRows r(kit, cabecalho);
        // This field belongs to the item's own record, not to the links, and is saved with the
        // item.
        r.Row(QT_TR_NOOP("Drawnback"))
            .Add(DBEdit_NUMERO_DRAWNBACK, "DBEdit_NUMERO_DRAWNBACK", Bind{m_formulario.item, "NUMERO_DRAWNBACK"}, 160);
        r.End();
    }
    layout->addWidget(cabecalho);

    PageControlExportacao = kit.Tabs(aba, "PageControlExportacao");
    layout->addWidget(PageControlExportacao, 1);
    // The order of the two pages is fixed: the incoming notes are page 0 and the outgoing ones
    // page 1, and the code that shows pages and reopens queries uses those numbers.
    tsNotaEntradaReferenciada = kit.Page(PageControlExportacao, "tsNotaEntradaReferenciada",
                                         QT_TR_NOOP("Nota Entrada Referênciada(Exportação Indireta)"));
    tsNotaSaidaReferenciada = kit.Page(PageControlExportacao, "tsNotaSaidaReferenciada",
                                       QT_TR_NOOP("Nota Saída Referênciada (Remessa Formação Lote)"));

    Q_ItemExportacao = kit.NewQuery("Q_ItemExportacao", QString::fromUtf8(sql::kSqlItemExportacao), &DS_ItemExportacao);
    // The queries also show columns such as the supplier and the issue date. Only the link columns
    // are named for writing, and the row is found by its id.
    NewUpdateSql(this, Q_ItemExportacao, {"ORVIK_MAT.ITEM_NOTA_EXPORTACAO", kColunasLigacao, {"ID_ITEM_NOTA_EXPORTACAO"}});
    Q_ItemExportacaoSaida =
        kit.NewQuery("Q_ItemExportacaoSaida", QString::fromUtf8(sql::kSqlItemExportacaoSaida), &DS_ItemExportacaoSaida);
    // Both kinds of link are stored in the same table; this one also writes the outgoing note's
    // sequence.
    NewUpdateSql(this, Q_ItemExportacaoSaida,
                 {"ORVIK_MAT.ITEM_NOTA_EXPORTACAO", kColunasLigacao + QStringList{"SEQUENCIAL_NOTA_SAIDA"},
                  {"ID_ITEM_NOTA_EXPORTACAO"}});

    // A grid page: its three buttons above the grid.
    const auto pagina = [&kit](QWidget *page, TDBGrid *&grid, const QString &nomeGrid, DataSource *ds,
                               std::initializer_list<Coluna> colunas, SpeedButton *&inclui, const char *nomeInclui,
                               const char *textoInclui, SpeedButton *&altera, const char *nomeAltera,
                               const char *textoAltera, SpeedButton *&exclui, const char *nomeExclui,
                               const char *textoExclui) {
        // The buttons and the grid are handed back through reference parameters, so one routine
        // fills the members of both pages.
        auto *l = new QVBoxLayout(page);
        auto *botoes = new QHBoxLayout;
        inclui = kit.TextButton(page, nomeInclui, textoInclui, 230);
        altera = kit.TextButton(page, nomeAltera, textoAltera, 260);
        exclui = kit.TextButton(page, nomeExclui, textoExclui, 260);
        for (SpeedButton *b : {inclui, altera, exclui})
            botoes->addWidget(b);
        botoes->addStretch(1);
        l->addLayout(botoes);
        grid = kit.Make<TDBGrid>(page, nomeGrid);
        grid->SetDataSource(ds);
        for (const Coluna &c : colunas) {
            // The column is created without a caption, which is then set through the translation
            // context.
            TColumn *col = grid->AddColumn(QLatin1String(c.campo), QString(), c.largura);
            SetColumnCaption(grid, col, kit.Context(), c.titulo);
            // Cells can't be edited in place: links change only through the dialogs.
            col->SetReadOnly(true);
        }
        l->addWidget(grid, 1);
    };
    pagina(tsNotaEntradaReferenciada, DBGridExportacao, "DBGridExportacao", DS_ItemExportacao,
           {{"ESPECIE", QT_TR_NOOP("Espécie"), 60},
            {"SERIE", QT_TR_NOOP("Série"), 50},
            {"NOTA_ENTRADA", QT_TR_NOOP("Documento"), 90},
            {"FORNECEDOR", QT_TR_NOOP("Fornecedor"), 240},
            {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 90},
            {"QUANTIDADE", QT_TR_NOOP("Qtd. Compra"), 100},
            {"QUANTIDADE_EXPORTADA", QT_TR_NOOP("Qtd. Exportada"), 110},
            {"NUMERO_RE", QT_TR_NOOP("Nro. RE"), 120}},
           b_inclui_exportacao, "b_inclui_exportacao", QT_TR_NOOP("Inclui Nota Referenciada"), b_altera_exportacao,
           "b_altera_exportacao", QT_TR_NOOP("Altera Nota Relacionada de exportação"), b_exclui_exportacao,
           "b_exclui_exportacao", QT_TR_NOOP("Exclui Nota Relacionada de Exportação"));
    pagina(tsNotaSaidaReferenciada, DBGridExportacaoSaida, "DBGridExportacaoSaida", DS_ItemExportacaoSaida,
           {{"ESPECIE", QT_TR_NOOP("Espécie"), 60},
            {"SERIE", QT_TR_NOOP("Série"), 50},
            {"NOTA_SAIDA", QT_TR_NOOP("Documento"), 90},
            {"CLIENTE", QT_TR_NOOP("Cliente"), 240},
            {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 90},
            {"QUANTIDADE_LOTE", QT_TR_NOOP("Qtde Lote"), 100},
            {"QUANTIDADE_EXPORTADA", QT_TR_NOOP("Qtde Exportada"), 110},
            {"NUMERO_RE", QT_TR_NOOP("Nro. RE"), 120}},
           b_inclui_remessa, "b_inclui_remessa", QT_TR_NOOP("Inclui Nota Referenciada de Remessa"), b_altera_remessa,
           "b_altera_remessa", QT_TR_NOOP("Altera Nota Relacionada de Remessa"), b_exclui_remessa, "b_exclui_remessa",
           QT_TR_NOOP("Exclui Nota Relacionada de Remessa"));

    // The dialogs live as long as the item form.
    F_Nota_Avulsa_Detalhe_item_exportacao = new TF_Nota_Avulsa_Detalhe_item_exportacao(aba->window(), DS_ItemExportacao);
    // Both dialogs are created once and reused, each on the data source of its own grid. They must
    // exist before the BeforePost handler below reads their edit fields.
    F_NotaAvulsaDetalheItemExportacaoRemessa =
        new TF_NotaAvulsaDetalheItemExportacaoRemessa(aba->window(), DS_ItemExportacaoSaida);

    for (Query *q : {Q_ItemExportacao, Q_ItemExportacaoSaida}) {
        // Set after each opening, when the fields are there. The two queries don't have the same
        // quantity columns, so FindField is used and a missing one is skipped.
        q->AfterOpen = [](Query &d) {
            for (const char *campo : {"QUANTIDADE_EXPORTADA", "QUANTIDADE", "QUANTIDADE_LOTE"})
                if (Field *f = d.FindField(QLatin1String(campo)))
                    f->DisplayFormat = QLatin1String(kFormatoQuantidade);
        };
        q->OnNewRecord = [this](Query &d) { novaLigacao(d); };
    }
    // The edits are looked up when the post happens, so a refusal can put the cursor in the
    // dialog's field.
    Q_ItemExportacao->BeforePost = [this](Query &d) {
        verificaLigacao(d, F_Nota_Avulsa_Detalhe_item_exportacao->DBEdit_NUMERO_RE,
                        F_Nota_Avulsa_Detalhe_item_exportacao->DBEdit_QUANTIDADE_EXPORTADA);
    };
    Q_ItemExportacaoSaida->BeforePost = [this](Query &d) {
        // The general checks come first, without a field to focus. The lot comparison then starts
        // from a quantity known to be above zero.
        verificaLigacao(d, nullptr, nullptr);
        // Exporting the whole lot is allowed: 100 of 100 passes and 100.001 is refused.
        if (d.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat() >
            d.FieldByName(QStringLiteral("QUANTIDADE_LOTE")).AsFloat()) {
            MessageDlg(tr("Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por "
                          "favor verifique!"),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
    };

    b_inclui_exportacao->OnClick = [this](QObject *) { NotaEntrada(Operacao::Inclui); };
    b_altera_exportacao->OnClick = [this](QObject *) { NotaEntrada(Operacao::Altera); };
    b_exclui_exportacao->OnClick = [this](QObject *) { NotaEntrada(Operacao::Exclui); };
    b_inclui_remessa->OnClick = [this](QObject *) { NotaSaida(Operacao::Inclui); };
    b_altera_remessa->OnClick = [this](QObject *) { NotaSaida(Operacao::Altera); };
    b_exclui_remessa->OnClick = [this](QObject *) { NotaSaida(Operacao::Exclui); };
    // A double click on an outgoing link does the same as its change button.
    DBGridExportacaoSaida->OnDblClick = [this](QObject *) { NotaSaida(Operacao::Altera); };
    // Connected last, so that adding the pages above can't trigger a reopening while the object is
    // still being built.
    connect(PageControlExportacao, &QTabWidget::currentChanged, this, [this] { PageControlExportacaoChange(); });
}

// The key that ties the links to the item: it filters both queries and is written into each new
// link.
double ExportacaoItemNota::itemAtual() const
{
    return item().FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).AsFloat();
}

bool ExportacaoItemNota::AbaVisivel() const
{
    QTabWidget *abas = m_formulario.abas;
    // isHidden tells whether the pages were hidden on purpose. isVisible would also be false
    // whenever the user is on another tab, and the quantity check would then be skipped.
    return abas->isTabVisible(abas->indexOf(m_formulario.aba)) && !PageControlExportacao->isHidden();
}

// Closes first so that the query runs again with the current item's number. This also refreshes
// the columns read from other tables and drops any record left half edited.
void ExportacaoItemNota::reabre(Query &q)
{
    q.Close();
    q.ParamByName(QStringLiteral("sequencial_item_nota_servico")).SetAsFloat(itemAtual());
    q.Open();
}

// Call this once the item and the note's category are known: the category decides which pages
// appear, and the item's number filters their queries.
void ExportacaoItemNota::configurarAbaExportacao()
{
    QTabWidget *abas = m_formulario.abas;
    const int indice = abas->indexOf(m_formulario.aba);
    if (RetornaConfiguracao(QStringLiteral("UTILIZA_EXPORTACAO")).toInt() != 0) {
        abas->setTabVisible(indice, false);
        return;
    }
    // Null flags read as 0, so a category that never set them has neither kind of link.
    const QVariantMap categoria = SelectRow(
        QStringLiteral("SELECT /*PRG #5520*/ COALESCE(VENDA_EXPORTACAO_INDIRETA, 0) AS VENDA_EXPORTACAO_INDIRETA,\n"
                       "       COALESCE(VENDA_EXPORTACAO_LOTE, 0) AS VENDA_EXPORTACAO_LOTE, SUB_OPERACAO\n"
                       "  FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :categoria"),
        {{QStringLiteral("categoria"), m_formulario.categoria()}});
    // A category that isn't found gives an empty text and hides the tab, the same as one with
    // another suboperation.
    if (categoria.value(QStringLiteral("SUB_OPERACAO")).toString() != QLatin1String("EXP")) {
        abas->setTabVisible(indice, false);
        return;
    }
    abas->setTabVisible(indice, true);
    const bool indireta = categoria.value(QStringLiteral("VENDA_EXPORTACAO_INDIRETA")).toInt() == 1;
    const bool lote = categoria.value(QStringLiteral("VENDA_EXPORTACAO_LOTE")).toInt() == 1;
    // The tab stays for its drawback field, and only the pages with the links disappear.
    if (!indireta && !lote) {
        PageControlExportacao->setVisible(false);
        return;
    }
    PageControlExportacao->setVisible(true);
    // Hiding a page or changing the current one can emit currentChanged, whose handler would open
    // the queries again. The signal stays blocked until the method returns.
    const QSignalBlocker bloqueio(PageControlExportacao);
    PageControlExportacao->setTabVisible(0, indireta);
    PageControlExportacao->setTabVisible(1, lote);
    if (indireta)
        reabre(*Q_ItemExportacao);
    if (lote)
        reabre(*Q_ItemExportacaoSaida);
    // When both kinds apply, the incoming notes are shown first.
    PageControlExportacao->setCurrentIndex(indireta ? 0 : 1);
}

void ExportacaoItemNota::PageControlExportacaoChange()
{
    // The index is -1 when no page is current. A hidden page isn't queried, since its kind of link
    // doesn't apply to this note.
    const int atual = PageControlExportacao->currentIndex();
    if (atual < 0 || !PageControlExportacao->isTabVisible(atual))
        return;
    reabre(atual == 0 ? *Q_ItemExportacao : *Q_ItemExportacaoSaida);
}

// Compares the links with the item and aborts the caller when they disagree. It does nothing while
// the export tab or its pages are hidden.
void ExportacaoItemNota::validarQuantidadeExportada()
{
    if (!AbaVisivel())
        return;
    Query &i = item();
    // An item sold in KG is compared by weight and any other by quantity: with 10 pieces weighing
    // 250 kg, the figure used is 250 if the unit is KG and 10 otherwise.
    const bool quilos = i.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == QLatin1String("KG");
    const double quantidade = i.FieldByName(quilos ? QStringLiteral("PESO") : QStringLiteral("QUANTIDADE")).AsFloat();
    const QVariantMap total = SelectRow(QString::fromUtf8(sql::kSqlTotalExportado),
                                        {{QStringLiteral("QTDE"), quantidade},
                                         {QStringLiteral("sequencial_item_nota_servico"), itemAtual()}});
    const double exportado = total.value(QStringLiteral("TOTAL_EXPORTADO")).toDouble();
    // Zero means that there is nothing to report. Otherwise only the sign of this figure is used,
    // to choose between "greater" and "smaller"; the exported amount shown in the message comes
    // from TOTAL_ITEM.
    if (exportado == 0)
        return;
    const QString texto =
        (exportado > 0 ? tr("Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a "
                            "quantidade do item da Nota! Quantidade exportada:")
                       : tr("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a "
                            "quantidade do item da Nota! Quantidade exportada:")) +
        FloatToStr(total.value(QStringLiteral("TOTAL_ITEM")).toDouble()) + tr(", Quantidade do item:") +
        FloatToStr(quantidade) + tr(".  Por Favor verifique!");
    MessageDlg(texto, MsgDlgType::mtError, mbOK);
    Abort();
}

// Saves pending changes of the item before its links are touched, since a link refers to the item
// by its number. An item that is only being viewed is left alone.
void ExportacaoItemNota::preparaItem()
{
    Query &i = item();
    if (i.State() == DataSetState::Edit || i.State() == DataSetState::Insert) {
        m_formulario.gravaItem();
        // Saving ends the edit, so it is opened again for the user to go on typing. If the save
        // left another state, nothing is reopened.
        if (i.State() == DataSetState::Browse)
            i.Edit();
    }
}

// The common path of the six buttons: save the item, make sure that the query is open, run the
// dialog and reload the links.
void ExportacaoItemNota::opera(Query &q, TF_DetailGrid5 &dialogo, Operacao operacao)
{
    preparaItem();
    if (!q.Active())
        reabre(q);
    try {
        switch (operacao) {
        case Operacao::Inclui: dialogo.NovoRegistro(q); break;
        case Operacao::Altera:
            // Changing or deleting with no link in the grid does nothing, without a message.
            if (!q.IsEmpty())
                dialogo.AlteraRegistro(q);
            break;
        case Operacao::Exclui:
            if (!q.IsEmpty())
                dialogo.ExcluiRegistro(q, true, 0);
            break;
        }
    } catch (...) {
        // A refused or cancelled operation may leave the query in the middle of an edit. Reopening
        // discards that, and the exception goes on so that the caller still sees the abort.
        reabre(q);
        throw;
    }
    // Reloaded even after success, because the note's columns in the grid come from the database
    // and not from what the dialog wrote.
    reabre(q);
}

void ExportacaoItemNota::NotaEntrada(Operacao operacao)
{
    TF_Nota_Avulsa_Detalhe_item_exportacao &d = *F_Nota_Avulsa_Detalhe_item_exportacao;
    // Saved here before opera does its own saving, so the product and the item number given to the
    // dialog are those of the stored item.
    preparaItem();
    d.vCodigoProduto = item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat();
    d.vSequencialItemNotaServico = itemAtual();
    opera(*Q_ItemExportacao, d, operacao);
}

// This dialog is given no product or item number; the new link gets its item number in
// novaLigacao.
void ExportacaoItemNota::NotaSaida(Operacao operacao)
{
    opera(*Q_ItemExportacaoSaida, *F_NotaAvulsaDetalheItemExportacaoRemessa, operacao);
}

// Fills the keys of a new link before the dialog shows it, so the user only has to give the note,
// the quantity and the export registration number.
void ExportacaoItemNota::novaLigacao(Query &q)
{
    q.FieldByName(QStringLiteral("ID_ITEM_NOTA_EXPORTACAO"))
        .SetAsFloat(RetornaSequencial(QStringLiteral("orvik_mat.sq_item_nota_exportacao")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).SetAsFloat(itemAtual());
    // Several product rows may share a code; ordering by sequence makes the lowest one win each
    // time. If the code isn't found, the material stays null.
    q.FieldByName(QStringLiteral("CODIGO_MATERIAL"))
        .SetValue(SelectValue(QStringLiteral("SELECT /*PRG #5520*/ CODIGO_MATERIAL FROM ORVIK_VEN.PRODUTO\n"
                                             " WHERE CODIGO_PRODUTO = :codigo_produto ORDER BY SEQUENCIAL_PRODUTO LIMIT 1"),
                              {{QStringLiteral("codigo_produto"),
                                item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value()}}));
}

// Checks common to both kinds of link, run before each post. The registration number is tested
// first, so when both are wrong only its message appears.
void ExportacaoItemNota::verificaLigacao(Query &q, QWidget *re, QWidget *quantidade)
{
    const auto recusa = [](const QString &texto, QWidget *campo) {
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        // The field may be null, hidden or disabled, and the post is aborted in those cases too;
        // only the move of the cursor is skipped.
        if (campo && campo->isVisible() && campo->isEnabled())
            campo->setFocus();
        Abort();
    };
    if (q.FieldByName(QStringLiteral("NUMERO_RE")).AsString().trimmed().isEmpty())
        recusa(tr("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"), re);
    // Zero and negative quantities are refused, while 0.001, the smallest amount that the display
    // format shows, passes.
    if (q.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsFloat() <= 0)
        recusa(tr("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"), quantidade);
}

} // namespace notes_out::avulsa
