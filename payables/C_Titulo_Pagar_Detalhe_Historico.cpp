// The title editor's tabs of what happened around the title: its incoming
// notes (or, for an advance, its compensation), the payment history with the
// summary by currency, the cancelled electronic payments, the conversion and
// the advance titles used to pay it. All of them only read.
#include "payables/C_Titulo_Pagar_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarHistorico.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Shared by the headings and lines of all summary panels. With the spacing of 2 used there, lines
// start 22 pixels apart.
constexpr int kAlturaLinha = 20;

// Gives a widget its vertical layout. Passing the widget to the constructor installs the layout
// and makes the widget its owner; Qt refuses a second layout on the same widget, so call this once
// for each.
QVBoxLayout *coluna(QWidget *w, int margem = 4)
{
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(margem, margem, margem, margem);
    return l;
}

// One summary panel: a caption over six lines of equal height, so that the
// panels' lines stay side by side when lines hide. `cria` makes the line of a name.
QFrame *painelResumo(const FormKit &kit, QWidget *pai, const QString &nome, QLabel *&titulo, const char *legenda,
                     const QStringList &nomes, const std::function<QWidget *(QWidget *, const QString &)> &cria,
                     QList<QWidget *> &linhas)
{
    auto *painel = kit.Make<QFrame>(pai, nome);
    painel->setFrameShape(QFrame::StyledPanel);
    auto *l = coluna(painel, 3);
    l->setSpacing(2);
    // The heading's name comes from the panel's by dropping the six characters of "Panel_":
    // "Panel_Nacional" gives "Label_MoedaNacional". A panel name without that prefix would lose
    // part of its own name.
    titulo = kit.Make<QLabel>(painel, QStringLiteral("Label_Moeda") + nome.mid(6));
    // A null caption leaves the heading empty but still in place, so the first line starts at the
    // same height in every panel.
    if (legenda)
        kit.Caption(titulo, legenda);
    titulo->setFixedHeight(kAlturaLinha);
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);
    // The callers reuse one list for all panels. Without clearing it, index 0 would still be the
    // first panel's label when the next caller casts it to a bound text.
    linhas.clear();
    for (const QString &n : nomes) {
        QWidget *linha = cria(painel, n);
        // A fixed height keeps labels and bound texts level whatever their size hints. A hidden
        // line gives up its 22 pixels, so hiding Label_Liquidado2 also means hiding
        // Label_ValorLiquidado2, Label_VazioC3 and DBText_Liquidado2E; otherwise "Em Aberto" moves
        // up in one panel and not in the others.
        linha->setFixedHeight(kAlturaLinha);
        l->addWidget(linha);
        linhas << linha;
    }
    // Takes the spare height at the bottom, so that hidden lines leave their gap there and the
    // rest stay packed under the heading.
    l->addStretch(1);
    return painel;
}

} // namespace

// Call it once, after the tab pages and DS_TituloPagar exist. It creates the queries first, then
// the controls tab by tab, and sets the number formats last. The kit is used by reference inside
// the local lambdas, which is fine because none of those outlives the call; the AfterOpen handlers
// do, and so copy what they need.
void TCF_Titulo_Pagar_Detalhe::MontaAbasHistorico(const FormKit &kit)
{
    // The queries come before any control because NewQuery fills the DS_ pointer and the grids and
    // texts below take its value. A grid built earlier would be given null.
    Q_NotaEntrada = kit.NewQuery("Q_NotaEntrada", payables::SqlNotasTitulo(), &DS_NotaEntrada);
    Q_Compensacao = kit.NewQuery("Q_Compensacao", payables::SqlCompensacao(), &DS_Compensacao);
    Q_TipoBaixa = kit.NewQuery("Q_TipoBaixa", payables::SqlTipoBaixaAdiantamento(), &DS_TipoBaixa);
    Q_Baixa = kit.NewQuery("Q_Baixa", payables::SqlHistoricoPagamento(), &DS_Baixa);
    // No data source is requested: the summary totals are not bound to any control.
    Q_ResumoBaixa = kit.NewQuery("Q_ResumoBaixa", payables::SqlResumoPagamento());
    Q_CancelamentoPagFor = kit.NewQuery("Q_CancelamentoPagFor", payables::SqlCancelamentoPagFor(), &DS_CancelamentoPagFor);
    Q_Conversao = kit.NewQuery("Q_Conversao", payables::SqlConversaoTitulo(), &DS_Conversao);
    // One function writes both statements, and the flag picks the side: false for the origin
    // titles, true for the destination titles.
    Q_ConversaoOrigem = kit.NewQuery("Q_ConversaoOrigem", payables::SqlConversaoItens(false), &DS_ConversaoOrigem);
    Q_ConversaoDestino = kit.NewQuery("Q_ConversaoDestino", payables::SqlConversaoItens(true), &DS_ConversaoDestino);
    Q_TitulosAdiantamento =
        kit.NewQuery("Q_TitulosAdiantamento", payables::SqlTitulosAdiantamento(), &DS_TitulosAdiantamento);
    // Three display masks. The one with a second section after the semicolon spells out the minus
    // sign and is used for conversions and advance titles, the other two for the remaining
    // amounts.
    const QString moeda = QStringLiteral("##,###,##0.00");
    const QString valor = QStringLiteral(",0.00");
    const QString valorSinal = QStringLiteral(",0.00;-,0.00");

    // "Nota Entrada" / "Compensação".
    {
        auto *nota = coluna(TS_NotaEntrada);
        Panel_Compensacao = kit.Make<QFrame>(TS_NotaEntrada, "Panel_Compensacao");
        auto *totais = new QHBoxLayout(Panel_Compensacao);
        totais->setContentsMargins(0, 0, 0, 0);
        // Adds one caption and one bound text to the totals bar. The label's name drops the seven
        // characters of "DBText_", so "DBText_Saldo" gives "Label_Saldo". Inside this lambda
        // coluna is the field name and hides the layout helper of that name.
        auto total = [&](TDBText *&campo, const char *nome, const char *legenda, const char *coluna) {
            auto *rotulo = kit.Make<QLabel>(Panel_Compensacao, QStringLiteral("Label_") + QLatin1String(nome).mid(7));
            kit.Caption(rotulo, legenda);
            totais->addWidget(rotulo);
            campo = kit.Make<TDBText>(Panel_Compensacao, QLatin1String(nome), Bind{DS_Compensacao, QLatin1String(coluna)});
            campo->setMinimumWidth(110);
            totais->addWidget(campo);
        };
        // The field names here must equal those declared on Q_Compensacao near the end of the
        // method, T_RESARCIDO with a single S included.
        total(DBText_ValorAdiantamento, "DBText_ValorAdiantamento", QT_TR_NOOP("Valor Título"), "VALOR_ADIANTAMENTO");
        total(DBText_Compensado, "DBText_Compensado", QT_TR_NOOP("Compensado"), "T_COMPENSADO");
        total(DBText_Ressarcido, "DBText_Ressarcido", QT_TR_NOOP("Ressarcido"), "T_RESARCIDO");
        total(DBText_Saldo, "DBText_Saldo", QT_TR_NOOP("Saldo"), "SALDO");
        totais->addStretch(1);
        nota->addWidget(Panel_Compensacao);

        GB_NotaEntrada = kit.Make<QGroupBox>(TS_NotaEntrada, "GB_NotaEntrada");
        kit.Caption(GB_NotaEntrada, QT_TR_NOOP("Notas Fiscais"));
        auto *grupoNota = coluna(GB_NotaEntrada);
        cxGrid_NotaEntrada =
            kit.Grid(GB_NotaEntrada, "cxGrid_NotaEntrada", TV_NotaEntrada, "TV_NotaEntrada", DS_NotaEntrada);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaNOTA_ENTRADA", "NOTA_ENTRADA", QT_TR_NOOP("Nota Entrada"), 90);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaESPECIE", "ESPECIE", QT_TR_NOOP("Espécie"), 60);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaSERIE", "SERIE", QT_TR_NOOP("Série"), 50);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaDATA_ENTRADA", "DATA_ENTRADA", QT_TR_NOOP("Data Entrada"), 90);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaDATA_EMISSAO", "DATA_EMISSAO", QT_TR_NOOP("Data Emissão"), 90);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaCATEGORIA", "CATEGORIA", QT_TR_NOOP("Categoria"), 180);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaVALOR_TOTAL", "VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 100);
        // The footer has a format of its own; the cells take theirs from the field, set in
        // AfterOpen below. Change both to keep the sum looking like its column.
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaVALOR_PAGO", "VALOR_PAGO", QT_TR_NOOP("Valor Pago"), 100)
            ->SetFooter(FooterKind::Sum, valor);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaVALOR_ADIANTAMENTO", "VALOR_ADIANTAMENTO",
                   QT_TR_NOOP("Valor Adiantamento"), 120);
        kit.Column(TV_NotaEntrada, "TV_NotaEntradaORDEM_COMPRA", "ORDEM_COMPRA", QT_TR_NOOP("Ordem Compra"), 160);
        TV_NotaEntrada->SetEditing(false);
        grupoNota->addWidget(cxGrid_NotaEntrada, 1);
        // Created without a parent; addLayout below hands it to the group's layout, while the
        // buttons already belong to the group box.
        auto *botoes = new QHBoxLayout;
        b_Vencimentos = kit.TextButton(GB_NotaEntrada, "b_Vencimentos", QT_TR_NOOP("&Vencimentos"), 110);
        b_AnexosNota = kit.TextButton(GB_NotaEntrada, "b_AnexosNota", QT_TR_NOOP(" &Anexos"), 110);
        botoes->addWidget(b_Vencimentos);
        botoes->addWidget(b_AnexosNota);
        botoes->addStretch(1);
        grupoNota->addLayout(botoes);
        // The form is the menu's parent and deletes it. The object name is set by hand because the
        // menu is not created through the kit.
        PopupMenu_Nota = new QMenu(this);
        PopupMenu_Nota->setObjectName("PopupMenu_Nota");
        // An empty key sequence: the item has no shortcut and is reached through the grid's menu.
        Vencimentos1 = NewMenuItem(PopupMenu_Nota, "Vencimentos1", QKeySequence());
        kit.Caption(Vencimentos1, QT_TR_NOOP("&Vencimentos"));
        SetPopupMenu(cxGrid_NotaEntrada, PopupMenu_Nota);
        // This group and the settlements group below both have stretch 1, so they share the tab's
        // height equally, and either takes all of it when the other is hidden.
        nota->addWidget(GB_NotaEntrada, 1);

        GB_TipoBaixa = kit.Make<QGroupBox>(TS_NotaEntrada, "GB_TipoBaixa");
        kit.Caption(GB_TipoBaixa, QT_TR_NOOP("Tipo Baixa"));
        auto *grupoBaixa = coluna(GB_TipoBaixa);
        cxGrid_TipoBaixa = kit.Grid(GB_TipoBaixa, "cxGrid_TipoBaixa", TV_TipoBaixa, "TV_TipoBaixa", DS_TipoBaixa);
        // The second argument is the column's object name and the third the field it reads. They
        // differ here, so renaming one does not rename the other.
        kit.Column(TV_TipoBaixa, "TV_TipoBaixaSEQUENCIAL", "SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave"), 80);
        kit.Column(TV_TipoBaixa, "TV_TipoBaixaNUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Número"), 120);
        kit.Column(TV_TipoBaixa, "TV_TipoBaixaDATA_BAIXA", "DATA_BAIXA", QT_TR_NOOP("Data Baixa"), 90);
        kit.Column(TV_TipoBaixa, "TV_TipoBaixaFORNECEDOR", "FORNECEDOR", QT_TR_NOOP("Fornecedor"), 260);
        kit.Column(TV_TipoBaixa, "TV_TipoBaixaVALOR_PAGO", "VALOR_PAGO", QT_TR_NOOP("Valor Pago"), 110)
            ->SetFooter(FooterKind::Sum, valor);
        TV_TipoBaixa->SetEditing(false);
        grupoBaixa->addWidget(cxGrid_TipoBaixa, 1);
        nota->addWidget(GB_TipoBaixa, 1);
    }

    // "Histórico Pagamento".
    {
        auto *historico = coluna(TS_HistoricoPagamento);
        cxGrid_Baixa = kit.Grid(TS_HistoricoPagamento, "cxGrid_Baixa", TV_Baixa, "TV_Baixa", DS_Baixa);
        kit.Column(TV_Baixa, "TV_BaixaCONC", "CONC", QT_TR_NOOP("Conc."), 40);
        kit.Column(TV_Baixa, "TV_BaixaDATA", "DATA", QT_TR_NOOP("Data"), 85);
        kit.Column(TV_Baixa, "TV_BaixaTIPO_BAIXA", "TIPO_BAIXA", QT_TR_NOOP("Tipo"), 130);
        kit.Column(TV_Baixa, "TV_BaixaMOEDA", "MOEDA", QT_TR_NOOP("Moeda"), 55);
        kit.Column(TV_Baixa, "TV_BaixaVALOR_BRUTO", "VALOR_BRUTO", QT_TR_NOOP("Bruto"), 95);
        kit.Column(TV_Baixa, "TV_BaixaACRESCIMOS", "ACRESCIMOS", QT_TR_NOOP("Acréscimos"), 90);
        kit.Column(TV_Baixa, "TV_BaixaDESCONTOS", "DESCONTOS", QT_TR_NOOP("Descontos"), 90);
        kit.Column(TV_Baixa, "TV_BaixaVALOR_LIQUIDO", "VALOR_LIQUIDO", QT_TR_NOOP("Líquido"), 95);
        kit.Column(TV_Baixa, "TV_BaixaCOTACAO", "COTACAO", QT_TR_NOOP("Cotação"), 75);
        kit.Column(TV_Baixa, "TV_BaixaBANCO", "BANCO", QT_TR_NOOP("Banco"), 55);
        kit.Column(TV_Baixa, "TV_BaixaAGENCIA", "AGENCIA", QT_TR_NOOP("Agência"), 65);
        kit.Column(TV_Baixa, "TV_BaixaCONTA", "CONTA", QT_TR_NOOP("Conta"), 80);
        kit.Column(TV_Baixa, "TV_BaixaSITUACAO", "SITUACAO", QT_TR_NOOP("Situação"), 140);
        kit.Column(TV_Baixa, "TV_BaixaDOCUMENTO", "DOCUMENTO", QT_TR_NOOP("Documento"), 150);
        kit.Column(TV_Baixa, "TV_BaixaOBSERVACAO", "OBSERVACAO", QT_TR_NOOP("Observações"), 220);
        // Rows cannot be changed in the grid, as in the other lists of this method: their queries
        // have no update statements.
        TV_Baixa->SetEditing(false);
        PopupMenu_Historico = new QMenu(this);
        PopupMenu_Historico->setObjectName("PopupMenu_Historico");
        Imprime1 = NewMenuItem(PopupMenu_Historico, "Imprime1", QKeySequence());
        kit.Caption(Imprime1, QT_TR_NOOP("Imprime"));
        SetPopupMenu(cxGrid_Baixa, PopupMenu_Historico);
        historico->addWidget(cxGrid_Baixa, 1);

        // The strip under the grid. It is added without stretch while the grid gets 1, so extra
        // window height goes to the payment rows.
        auto *rodape = new QHBoxLayout;
        historico->addLayout(rodape);
        Panel_Resumo = kit.Make<QFrame>(TS_HistoricoPagamento, "Panel_Resumo");
        auto *paineis = new QHBoxLayout(Panel_Resumo);
        paineis->setContentsMargins(0, 0, 0, 0);
        paineis->setSpacing(2);
        // Makes a line with no binding. Its text is set by code, or stays empty in the case of the
        // quotation panel's fillers.
        auto rotulo = [&kit](QWidget *pai, const QString &nome) -> QWidget * {
            auto *l = kit.Make<QLabel>(pai, nome);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return l;
        };
        // Returns a function that makes a text bound to one title column, hence the two calls in
        // campo("VALOR_TITULO")(pai, nome). The column pointer is copied, which is enough because
        // the callers pass string literals. DS_TituloPagar is read when the inner function runs.
        auto campo = [this, &kit](const char *coluna) {
            return [this, &kit, coluna](QWidget *pai, const QString &nome) -> QWidget * {
                auto *t = kit.Make<TDBText>(pai, nome, Bind{DS_TituloPagar, QLatin1String(coluna)});
                t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                return t;
            };
        };
        QList<QWidget *> linhas;
        // painelResumo needs a variable to store the heading in. The legend's heading stays empty
        // and no member keeps it; it still takes up the space that lines the legend up with the
        // other panels.
        QLabel *tituloLegenda = nullptr;
        Panel_Legenda = painelResumo(
            kit, Panel_Resumo, "Panel_Legenda", tituloLegenda, nullptr,
            {"Label_Original", "Label_Atualizado", "Label_LiquidadoN", "Label_Liquidado1", "Label_Liquidado2",
             "Label_EmAberto"},
            [&kit](QWidget *pai, const QString &nome) -> QWidget * { return kit.Make<QLabel>(pai, nome); }, linhas);
        // The members are taken by position, so this order must follow the list of names above.
        // static_cast does not check the real type: a label and a bound text swapped in the list
        // would compile and then be used as the wrong class.
        Label_Original = static_cast<QLabel *>(linhas[0]);
        Label_Atualizado = static_cast<QLabel *>(linhas[1]);
        Label_LiquidadoN = static_cast<QLabel *>(linhas[2]);
        Label_Liquidado1 = static_cast<QLabel *>(linhas[3]);
        Label_Liquidado2 = static_cast<QLabel *>(linhas[4]);
        Label_EmAberto = static_cast<QLabel *>(linhas[5]);
        kit.Caption(Label_Original, QT_TR_NOOP("Original"));
        kit.Caption(Label_Atualizado, QT_TR_NOOP("Atualizado"));
        kit.Caption(Label_EmAberto, QT_TR_NOOP("Em Aberto"));
        // The "Liquidado" and currency captions follow the title's currencies (the logic class).

        // National: the title's columns and the totals of the history.
        Panel_Nacional = painelResumo(
            kit, Panel_Resumo, "Panel_Nacional", Label_MoedaNacional, nullptr,
            {"DBText_OriginalN", "DBText_AtualizadoN", "Label_ValorLiquidadoN", "Label_ValorLiquidado1",
             "Label_ValorLiquidado2", "Label_ValorEmAberto"},
            [&](QWidget *pai, const QString &nome) -> QWidget * {
                // The two DBText names get title columns, and the other four fall through to plain
                // labels for the totals taken from the history. Renaming a line in the list
                // without changing the test would silently turn a bound text into a label, which
                // the casts below would then misread.
                if (nome == QLatin1String("DBText_OriginalN"))
                    return campo("VALOR_TITULO")(pai, nome);
                if (nome == QLatin1String("DBText_AtualizadoN"))
                    return campo("VALOR_ATUALIZADO")(pai, nome);
                return rotulo(pai, nome);
            },
            linhas);
        DBText_OriginalN = static_cast<TDBText *>(linhas[0]);
        DBText_AtualizadoN = static_cast<TDBText *>(linhas[1]);
        Label_ValorLiquidadoN = static_cast<QLabel *>(linhas[2]);
        Label_ValorLiquidado1 = static_cast<QLabel *>(linhas[3]);
        Label_ValorLiquidado2 = static_cast<QLabel *>(linhas[4]);
        Label_ValorEmAberto = static_cast<QLabel *>(linhas[5]);

        // The one panel with a fixed heading. Three of its six lines are fillers, since a
        // quotation belongs to the original, updated and open amounts but not to the settled ones.
        Panel_Cotacao = painelResumo(
            kit, Panel_Resumo, "Panel_Cotacao", Label_MoedaCotacao, QT_TR_NOOP("Cotação"),
            {"DBText_OriginalC", "DBText_AtualizadoC", "Label_VazioC1", "Label_VazioC2", "Label_VazioC3",
             "DBText_EmAbertoC"},
            [&](QWidget *pai, const QString &nome) -> QWidget * {
                // Must be tested before the prefix below, which this name also matches; in the
                // other order the original amount would show COTACAO_HOJE instead of the title's
                // VALOR_CAMBIO.
                if (nome == QLatin1String("DBText_OriginalC"))
                    return campo("VALOR_CAMBIO")(pai, nome);
                if (nome.startsWith(QLatin1String("DBText_")))
                    return campo("COTACAO_HOJE")(pai, nome);
                return rotulo(pai, nome);
            },
            linhas);
        DBText_OriginalC = static_cast<TDBText *>(linhas[0]);
        DBText_AtualizadoC = static_cast<TDBText *>(linhas[1]);
        // Kept as members so that each filler can be hidden together with the "Liquidado" line
        // beside it.
        Label_VazioC1 = static_cast<QLabel *>(linhas[2]);
        Label_VazioC2 = static_cast<QLabel *>(linhas[3]);
        Label_VazioC3 = static_cast<QLabel *>(linhas[4]);
        DBText_EmAbertoC = static_cast<TDBText *>(linhas[5]);

        Panel_Estrangeira = painelResumo(
            kit, Panel_Resumo, "Panel_Estrangeira", Label_MoedaEstrangeira, nullptr,
            {"DBText_OriginalE", "DBText_AtualizadoE", "DBText_LiquidadoNE", "DBText_Liquidado1E",
             "DBText_Liquidado2E", "DBText_EmAbertoE"},
            [&](QWidget *pai, const QString &nome) -> QWidget * {
                if (nome == QLatin1String("DBText_OriginalE"))
                    return campo("VALOR_TOTAL")(pai, nome);
                if (nome == QLatin1String("DBText_AtualizadoE") || nome == QLatin1String("DBText_EmAbertoE"))
                    return campo("VALOR_ATUALIZADO_DOLAR")(pai, nome);
                // The remaining three names are the settled lines. They share one title column, so
                // the choice of the visible line changes where the amount stands and not the
                // amount.
                return campo("VALOR_LIQUIDO_DOLAR")(pai, nome);
            },
            linhas);
        // All six lines of this panel are bound texts, so it needs no rewriting by code when the
        // title's row changes.
        DBText_OriginalE = static_cast<TDBText *>(linhas[0]);
        DBText_AtualizadoE = static_cast<TDBText *>(linhas[1]);
        DBText_LiquidadoNE = static_cast<TDBText *>(linhas[2]);
        DBText_Liquidado1E = static_cast<TDBText *>(linhas[3]);
        DBText_Liquidado2E = static_cast<TDBText *>(linhas[4]);
        DBText_EmAbertoE = static_cast<TDBText *>(linhas[5]);
        // Fixed widths keep the panels from stretching with the window. All four take 90 + 150 +
        // 110 + 150 plus three gaps of 2, or 506 pixels; with the quotation and foreign panels
        // hidden, 90 + 150 + 2, or 242.
        Panel_Legenda->setFixedWidth(90);
        Panel_Nacional->setFixedWidth(150);
        Panel_Cotacao->setFixedWidth(110);
        Panel_Estrangeira->setFixedWidth(150);
        // The order of these calls is the order on screen, whatever the order of creation.
        paineis->addWidget(Panel_Legenda);
        paineis->addWidget(Panel_Nacional);
        paineis->addWidget(Panel_Cotacao);
        paineis->addWidget(Panel_Estrangeira);
        rodape->addWidget(Panel_Resumo);

        GB_Legenda = kit.Make<QGroupBox>(TS_HistoricoPagamento, "GB_Legenda");
        kit.Caption(GB_Legenda, QT_TR_NOOP("Legenda"));
        auto *legenda = coluna(GB_Legenda);
        Label_Liquidacao = kit.Make<QLabel>(GB_Legenda, "Label_Liquidacao");
        kit.Caption(Label_Liquidacao, QT_TR_NOOP("Liquidação"));
        Label_Estorno = kit.Make<QLabel>(GB_Legenda, "Label_Estorno");
        kit.Caption(Label_Estorno, QT_TR_NOOP("Estorno"));
        // Colours the legend's sample alone. Nothing in this method colours the grid's rows, so
        // code that does so has to use the same red.
        Label_Estorno->setStyleSheet(QStringLiteral("color: red"));
        legenda->addWidget(Label_Liquidacao);
        legenda->addWidget(Label_Estorno);
        legenda->addStretch(1);
        // Aligned to the top, or the box would stretch to the height of the summary panel. The
        // stretch added after it pushes the print button to the right edge.
        rodape->addWidget(GB_Legenda, 0, Qt::AlignTop);
        rodape->addStretch(1);
        B_ImprimeHistorico =
            kit.TextButton(TS_HistoricoPagamento, "B_ImprimeHistorico", QT_TR_NOOP("Im&prime"), 100);
        rodape->addWidget(B_ImprimeHistorico, 0, Qt::AlignTop);
    }

    // "Histórico Cancelamento PagFor".
    {
        auto *pagfor = coluna(TS_CancelamentoPagFor);
        cxGrid_CancelamentoPagFor = kit.Grid(TS_CancelamentoPagFor, "cxGrid_CancelamentoPagFor",
                                             TV_CancelamentoPagFor, "TV_CancelamentoPagFor", DS_CancelamentoPagFor);
        // Prefix of the column object names, as in "TV_CancelamentoPagForRETORNO". It keeps them
        // unique in the form, where fields such as DATA occur in several grids.
        const QString p = QStringLiteral("TV_CancelamentoPagFor");
        kit.Column(TV_CancelamentoPagFor, p + "SEQUENCIAL_PAGAMENTO", "SEQUENCIAL_PAGAMENTO", QT_TR_NOOP("Chave"), 70);
        kit.Column(TV_CancelamentoPagFor, p + "NUMERO_PAGAMENTO", "NUMERO_PAGAMENTO", QT_TR_NOOP("Número Pagamento"),
                   120);
        kit.Column(TV_CancelamentoPagFor, p + "DATA_PAGAMENTO", "DATA_PAGAMENTO", QT_TR_NOOP("Data Pagamento"), 110);
        kit.Column(TV_CancelamentoPagFor, p + "MODALIDADE_PAGAMENTO", "MODALIDADE_PAGAMENTO", QT_TR_NOOP("Modalidade"),
                   90);
        kit.Column(TV_CancelamentoPagFor, p + "RETORNO", "RETORNO", QT_TR_NOOP("Retorno"), 90);
        kit.Column(TV_CancelamentoPagFor, p + "DATA_BAIXA", "DATA_BAIXA", QT_TR_NOOP("Data Baixa"), 90);
        kit.Column(TV_CancelamentoPagFor, p + "USUARIO", "USUARIO", QT_TR_NOOP("Usuário"), 120);
        kit.Column(TV_CancelamentoPagFor, p + "DATA", "DATA", QT_TR_NOOP("Data"), 140);
        TV_CancelamentoPagFor->SetEditing(false);
        pagfor->addWidget(cxGrid_CancelamentoPagFor, 1);
    }

    // "Conversão".
    {
        auto *conversao = coluna(TS_Conversao);
        auto *painel = kit.Make<QFrame>(TS_Conversao, "Panel_Conversao");
        FormRows rows(kit, painel);
        rows.Margins(0, 0, 0, 0);
        // The texts of this row are bound to the conversion query, whose fields are declared at
        // the end of the method, before it is ever opened here.
        rows.Row(QT_TR_NOOP("Conversão"))
            .Add(DBText_Conversao, "DBText_Conversao", {DS_Conversao, "ID_CONVERSAO_TITULO_PAGAR"}, 90)
            .Add(DBText_DataConversao, "DBText_DataConversao", {DS_Conversao, "DATA"}, 90)
            .Add(DBText_ValorConversao, "DBText_ValorConversao", {DS_Conversao, "VALOR_DESTINO"}, 120);
        rows.End();
        conversao->addWidget(painel);
        // Builds one group box with its grid, writing the new objects to the members through the
        // reference parameters. The group's name drops the seven characters of "cxGrid_":
        // "cxGrid_ConversaoOrigem" gives "GB_ConversaoOrigem". A column added here appears in both
        // lists, so both statements must return its field.
        auto grade = [&](TcxGrid *&grid, TcxGridTableView *&view, const char *nome, const char *nomeView,
                         DataSource *ds, const char *titulo) {
            auto *grupo = kit.Make<QGroupBox>(TS_Conversao, QStringLiteral("GB_") + QLatin1String(nome).mid(7));
            kit.Caption(grupo, titulo);
            auto *l = coluna(grupo);
            grid = kit.Grid(grupo, QLatin1String(nome), view, QLatin1String(nomeView), ds);
            const QString p = QLatin1String(nomeView);
            kit.Column(view, p + "SEQUENCIAL", "SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave"), 70);
            kit.Column(view, p + "FORNECEDOR", "FORNECEDOR", QT_TR_NOOP("Fornecedor"), 200);
            kit.Column(view, p + "DATA_EMISSAO", "DATA_EMISSAO", QT_TR_NOOP("Emissão"), 85);
            kit.Column(view, p + "DATA_VENCIMENTO", "DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 85);
            kit.Column(view, p + "VALOR", "VALOR", QT_TR_NOOP("Valor"), 100);
            kit.Column(view, p + "LOCAL", "CODIGO_EMPRESA_LOCAL", QT_TR_NOOP("Local"), 50);
            kit.Column(view, p + "EMPRESA", "CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60);
            kit.Column(view, p + "NUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Número Título"), 110);
            kit.Column(view, p + "CONVERSAO", "ID_CONVERSAO_TITULO_PAGAR", QT_TR_NOOP("Conversão"), 75);
            kit.Column(view, p + "DATA", "DATA", QT_TR_NOOP("Data"), 85);
            kit.Column(view, p + "ESPECIE", "CODIGO_ESPECIE", QT_TR_NOOP("Esp"), 45);
            view->SetEditing(false);
            l->addWidget(grid, 1);
            // Each call adds its group below the previous one with stretch 1, so origin and
            // destination split the height left under the conversion row.
            conversao->addWidget(grupo, 1);
        };
        grade(cxGrid_ConversaoOrigem, TV_ConversaoOrigem, "cxGrid_ConversaoOrigem", "TV_ConversaoOrigem",
              DS_ConversaoOrigem, QT_TR_NOOP("Títulos de Origem"));
        grade(cxGrid_ConversaoDestino, TV_ConversaoDestino, "cxGrid_ConversaoDestino", "TV_ConversaoDestino",
              DS_ConversaoDestino, QT_TR_NOOP("Títulos de Destino"));
    }

    // "Títulos de Adiantamento".
    {
        auto *adiantamentos = coluna(TS_TitulosAdiantamento);
        cxGrid_TitulosAdiantamento = kit.Grid(TS_TitulosAdiantamento, "cxGrid_TitulosAdiantamento",
                                              TV_TitulosAdiantamento, "TV_TitulosAdiantamento", DS_TitulosAdiantamento);
        const QString p = QStringLiteral("TV_TitulosAdiantamento");
        kit.Column(TV_TitulosAdiantamento, p + "SEQUENCIAL", "SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave"), 80);
        kit.Column(TV_TitulosAdiantamento, p + "NUMERO_TITULO", "NUMERO_TITULO", QT_TR_NOOP("Número Título"), 120);
        kit.Column(TV_TitulosAdiantamento, p + "VALOR_TITULO", "VALOR_TITULO", QT_TR_NOOP("Valor Título"), 110);
        kit.Column(TV_TitulosAdiantamento, p + "DATA_BAIXA", "DATA_BAIXA", QT_TR_NOOP("Data Baixa"), 90);
        kit.Column(TV_TitulosAdiantamento, p + "FORNECEDOR", "FORNECEDOR", QT_TR_NOOP("Fornecedor"), 260);
        kit.Column(TV_TitulosAdiantamento, p + "VALOR_PAGO", "VALOR_PAGO", QT_TR_NOOP("Valor Pago"), 110)
            ->SetFooter(FooterKind::Sum, valorSinal);
        TV_TitulosAdiantamento->SetEditing(false);
        adiantamentos->addWidget(cxGrid_TitulosAdiantamento, 1);
        // Just a caption at the bottom right; the sum itself is the footer of the VALOR_PAGO
        // column, which follows the rows without any code.
        auto *total = kit.Make<QLabel>(TS_TitulosAdiantamento, "Label_TotalPago");
        kit.Caption(total, QT_TR_NOOP("Total Pago"));
        adiantamentos->addWidget(total, 0, Qt::AlignRight);
    }

    // Display formats of the amounts.
    Q_NotaEntrada->AfterOpen = [valor](Query &q) {
        for (const char *c : {"VALOR_TOTAL", "VALOR_PAGO", "VALOR_ADIANTAMENTO"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = valor;
    };
    // The totals are shown by texts bound to their fields: their format is the fields' own.
    for (const char *c : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
        Q_Compensacao->AddField(QLatin1String(c)).DisplayFormat = moeda;
    // Fields without a number format. CODIGO_EMPRESA is declared too, although no control made in
    // this method shows it.
    for (const char *c : {"ID_CONVERSAO_TITULO_PAGAR", "DATA", "CODIGO_EMPRESA"})
        Q_Conversao->AddField(QLatin1String(c));
    Q_Conversao->AddField(QStringLiteral("VALOR_DESTINO")).DisplayFormat = valorSinal;
    Q_TipoBaixa->AfterOpen = [valor](Query &q) { q.FieldByName(QStringLiteral("VALOR_PAGO")).DisplayFormat = valor; };
    // VALOR_ABERTO and VALOR_LIQUIDADO have no column in the grid but are formatted as well, so
    // the history statement must keep returning them.
    Q_Baixa->AfterOpen = [moeda](Query &q) {
        for (const char *c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_ABERTO",
                              "VALOR_LIQUIDADO"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = moeda;
    };
    Q_ConversaoOrigem->AfterOpen = [valorSinal](Query &q) {
        q.FieldByName(QStringLiteral("VALOR")).DisplayFormat = valorSinal;
    };
    // Must follow the assignment above, or it would copy an empty handler. Sharing works because
    // the handler uses the query passed to it and does not name the origin query, so here it
    // formats the destination's VALOR.
    Q_ConversaoDestino->AfterOpen = Q_ConversaoOrigem->AfterOpen;
    // Formats the cells with the signed mask, the same one the footer of VALOR_PAGO was given, so
    // rows and sum show negative amounts alike.
    Q_TitulosAdiantamento->AfterOpen = [valorSinal](Query &q) {
        for (const char *c : {"VALOR_TITULO", "VALOR_PAGO"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = valorSinal;
    };
}
