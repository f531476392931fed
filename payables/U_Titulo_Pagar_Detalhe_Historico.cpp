// The title editor's views of what happened around the title: notes and
// compensation, payment history with its summary, cancelled electronic
// payments, conversion and advance titles.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Guard.h"
#include "framework/ui/DBText.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarHistorico.h"
#include "payables/TituloPagarHistoricoRelatorio.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// A setting that can't be read comes back as a null QVariant rather than an exception, so the
// toInt() calls in AbreHistoricoPagamento turn it into 0 and the payment history still opens.
QVariant configuracao(const char *chave)
{
    try {
        return RetornaConfiguracao(QLatin1String(chave));
    } catch (const std::exception &) {
        return {};
    }
}

// Looks up the currency's symbol in the database. A null or empty code gives an empty string
// without a query, but a code of 0 is neither and does reach the database; a caller for whom 0
// means "not configured" has to pass a null QVariant instead.
QString cifra(const QVariant &moeda)
{
    if (moeda.isNull() || moeda.toString().isEmpty())
        return {};
    return SelectValue(QStringLiteral("SELECT /*PRG #4043*/ CIFRA FROM ORVIK_FIN.INDICE WHERE CODIGO_INDICE = :MOEDA"),
                       {{QStringLiteral("MOEDA"), moeda}})
        .toString();
}

// Reloads a query for one title. Closing it first makes the new key take effect on a query that
// was already open; the query's SQL must have a SEQUENCIAL_TITULO_PAGAR parameter.
void abre(Query *q, const QVariant &chave)
{
    q->Close();
    q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    q->Open();
}

} // namespace

// Null stands for "no title loaded", when the main table is missing or closed. Grid painting can
// ask for the key at any moment, so this must not assume an open table.
QVariant TF_Titulo_Pagar_Detalhe::chaveTitulo() const
{
    if (!MainTable || !MainTable->Active())
        return {};
    return MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
}

void TF_Titulo_Pagar_Detalhe::LigaHistorico()
{
    b_Vencimentos->OnClick = [this](QObject *s) { b_VencimentosClick(s); };
    Vencimentos1->OnClick = [this](QObject *s) { b_VencimentosClick(s); };
    b_AnexosNota->OnClick = [this](QObject *s) { b_AnexosNotaClick(s); };
    TV_NotaEntrada->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) {
        Guard(this, [&] { b_AnexosNotaClick(TV_NotaEntrada); });
    };
    // A double click here also goes through Q_NotaEntrada: the handler ignores its sender and
    // shows the attachments of that query's current note.
    TV_TipoBaixa->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) {
        Guard(this, [&] { b_AnexosNotaClick(TV_TipoBaixa); });
    };
    B_ImprimeHistorico->OnClick = [this](QObject *s) { B_ImprimeHistoricoClick(s); };
    // The menu item has no enabled state of its own here, so it follows the button's, which
    // AbreHistoricoPagamento sets according to whether there are payments.
    Imprime1->OnClick = [this](QObject *s) {
        if (B_ImprimeHistorico->isEnabled())
            B_ImprimeHistoricoClick(s);
    };
    // Reversals in red; the focused selected row in white.
    TV_Baixa->OnCustomDrawCell = [](TcxGridTableView &, CellDraw &cell) {
        // The focus test comes first, so a focused reversal is drawn white, not red. A null
        // ESTORNO converts to 0 and is drawn black.
        if (cell.Selected && cell.Focused)
            cell.TextColor = Qt::white;
        else
            cell.TextColor = cell.Value(QStringLiteral("ESTORNO")).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
    };
    // The current title's row in navy and bold in both conversion grids.
    auto atual = [this](TcxGridTableView &, CellDraw &cell) {
        if (cell.Selected && cell.Focused) {
            cell.TextColor = Qt::white;
            return;
        }
        const QVariant chave = chaveTitulo();
        // Without the null test, a missing title key would convert to 0 and match any row whose
        // own key is null or 0.
        if (!chave.isNull() && cell.Value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toLongLong() == chave.toLongLong()) {
            cell.TextColor = QColor(Qt::darkBlue);
            cell.Font.setBold(true);
        }
    };
    TV_ConversaoOrigem->OnCustomDrawCell = atual;
    TV_ConversaoDestino->OnCustomDrawCell = atual;
    Label_Liquidacao->setStyleSheet(QStringLiteral("color: black"));
}

void TF_Titulo_Pagar_Detalhe::MostraCompensacao()
{
    const bool adiantamento = MainTable->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    Panel_Compensacao->setVisible(adiantamento);
    GB_TipoBaixa->setVisible(adiantamento);
    if (adiantamento) {
        abre(Q_Compensacao, chaveTitulo());
        // A fixed height sets both the minimum and the maximum. The other branch must release
        // both, or the box would stay at 132 pixels when the editor moves from a title of origin
        // 'A' to another.
        GB_NotaEntrada->setFixedHeight(132);
    } else {
        GB_NotaEntrada->setMinimumHeight(0);
        GB_NotaEntrada->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void TF_Titulo_Pagar_Detalhe::AbreNotasEntrada()
{
    const QVariant chave = chaveTitulo();
    abre(Q_NotaEntrada, chave);
    b_AnexosNota->setEnabled(!Q_NotaEntrada->IsEmpty());
    abre(Q_TipoBaixa, chave);
}

void TF_Titulo_Pagar_Detalhe::AbreCancelamentoPagFor()
{
    abre(Q_CancelamentoPagFor, chaveTitulo());
    mostraTab(TS_CancelamentoPagFor, !Q_CancelamentoPagFor->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::AbreConversao()
{
    abre(Q_Conversao, chaveTitulo());
    // The conversion's id has to be known before the origin and destination queries can run. If
    // the title belongs to conversion 37, both are opened with 37; if it belongs to none, both are
    // opened with 0, so they never keep the previous title's rows.
    const QVariant conversao = Q_Conversao->IsEmpty()
                                   ? QVariant(0)
                                   : Q_Conversao->FieldByName(QStringLiteral("ID_CONVERSAO_TITULO_PAGAR")).Value();
    for (Query *q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
        q->Close();
        q->ParamByName(QStringLiteral("ID_CONVERSAO_TITULO_PAGAR")).SetValue(conversao);
        q->Open();
    }
    mostraTab(TS_Conversao, !Q_ConversaoDestino->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::AbreTitulosAdiantamento()
{
    abre(Q_TitulosAdiantamento, chaveTitulo());
    mostraTab(TS_TitulosAdiantamento, !Q_TitulosAdiantamento->IsEmpty());
}

// Asks the database directly instead of reading the conversion grids, so the answer does not
// depend on AbreConversao having run. The row's existence is what counts: the query selects the
// constant 1, and a null result means no 'D' item.
bool TF_Titulo_Pagar_Detalhe::DestinoConversao() const
{
    const QVariant chave = chaveTitulo();
    if (chave.isNull())
        return false;
    return !SelectValue(QStringLiteral("SELECT /*PRG #4043*/ 1 FROM ORVIK_FIN.ITEM_CONVERSAO_PAGAR\n"
                                       " WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND TIPO = 'D' LIMIT 1"),
                        {{QStringLiteral("TITULO"), chave}})
                .isNull();
}

void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool estrangeira)
{
    Panel_Legenda->setVisible(true);
    Panel_Nacional->setVisible(true);
    Panel_Cotacao->setVisible(estrangeira);
    Panel_Estrangeira->setVisible(estrangeira);
    // Alone the national panel takes the room of the others.
    Panel_Nacional->setFixedWidth(estrangeira ? 130 : 150);
}

void TF_Titulo_Pagar_Detalhe::AbreHistoricoPagamento()
{
    Query &t = *MainTable;
    const QVariant chave = chaveTitulo();
    const QDate hoje = RetornaDataHoraServidor().date();
    Q_Baixa->Close();
    // The text is assigned again at each opening, with the query closed, and the parameters are
    // filled afterwards because they belong to that text. The date comes from the server, so a
    // wrong workstation clock does not alter the result.
    Q_Baixa->SQL.SetText(sql_baixa);
    Q_Baixa->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    Q_Baixa->ParamByName(QStringLiteral("DATA")).SetAsDate(hoje);
    Q_Baixa->Open();
    B_ImprimeHistorico->setEnabled(!Q_Baixa->IsEmpty());

    payables::MoedasConfiguracao moedas;
    moedas.Nacional = configuracao("moeda_nacional").toInt();
    moedas.Estrangeira1 = configuracao("moeda_estrangeira1").toInt();
    moedas.Estrangeira2 = configuracao("moeda_estrangeira2").toInt();
    moedas.ContaMoedaInternacional = configuracao("conta_moeda_internacional").toInt();
    abre(Q_ResumoBaixa, chave);
    // The last argument tells whether the first foreign currency has a symbol. An unconfigured
    // currency is 0, which is passed as a null QVariant so that cifra answers with an empty
    // string, giving false, without a query.
    Resumo = payables::CalculaResumo(payables::LePagamentosResumo(*Q_ResumoBaixa), moedas,
                                     !cifra(moedas.Estrangeira1 ? QVariant(moedas.Estrangeira1) : QVariant()).isEmpty());

    const QVariant moedaTitulo = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    // A title without a currency counts as national. With national currency 1, a title in currency
    // 3 shows the quotation and foreign panels, while one in currency 1 or null hides them.
    const bool estrangeira = !moedaTitulo.isNull() && moedaTitulo.toInt() != moedas.Nacional;
    Label_MoedaNacional->setText(tr("Moeda Nacional") + QStringLiteral(" (") + cifra(moedas.Nacional) +
                                 QStringLiteral(") "));
    Label_MoedaEstrangeira->setText(cifra(moedaTitulo));
    MostraPaineisMoeda(estrangeira);

    const QString formato = QStringLiteral(",0.00");
    Label_LiquidadoN->setText(tr("Liquidado"));
    Label_ValorLiquidadoN->setText(FormatFloat(formato, Resumo.Nacional));
    Label_Liquidado1->setText(tr("Liquidado") + QLatin1Char(' ') + cifra(Resumo.MoedaLinha1));
    Label_ValorLiquidado1->setText(FormatFloat(formato, Resumo.Estrangeira1));
    Label_Liquidado2->setText(tr("Liquidado") + QLatin1Char(' ') + cifra(Resumo.MoedaLinha2));
    Label_ValorLiquidado2->setText(FormatFloat(formato, Resumo.Estrangeira2));
    // Each line's caption, value, spacer and database text are shown or hidden together, to keep
    // the panels' rows aligned. The casts are needed because a braced list must have a single
    // element type.
    for (QWidget *w : {static_cast<QWidget *>(Label_Liquidado1), static_cast<QWidget *>(Label_ValorLiquidado1),
                       static_cast<QWidget *>(Label_VazioC2), static_cast<QWidget *>(DBText_Liquidado1E)})
        w->setVisible(Resumo.MostraLinha1);
    for (QWidget *w : {static_cast<QWidget *>(Label_Liquidado2), static_cast<QWidget *>(Label_ValorLiquidado2),
                       static_cast<QWidget *>(Label_VazioC3), static_cast<QWidget *>(DBText_Liquidado2E)})
        w->setVisible(Resumo.MostraLinha2);
    // With payments, the open amount is that of the row Q_Baixa stands on after opening; without
    // any, nothing has been settled and the title's updated value is used.
    const Field &aberto = Q_Baixa->IsEmpty() ? t.FieldByName(QStringLiteral("VALOR_ATUALIZADO"))
                                             : Q_Baixa->FieldByName(QStringLiteral("VALOR_ABERTO"));
    Label_ValorEmAberto->setText(FormatFloat(QStringLiteral("##,###,##0.00"), aberto.AsCurrency()));
}

// Takes the currency symbols back out of the captions that AbreHistoricoPagamento composed, so
// they do not linger from the previous title.
void TF_Titulo_Pagar_Detalhe::RestauraLegendasResumo()
{
    for (QLabel *l : {Label_LiquidadoN, Label_Liquidado1, Label_Liquidado2})
        l->setText(tr("Liquidado"));
    Label_MoedaNacional->setText(tr("Moeda Nacional"));
}

Currency TF_Titulo_Pagar_Detalhe::TotalBaixadoSemModalidade()
{
    const QVariant chave = chaveTitulo();
    if (chave.isNull())
        return {};
    // An empty sql_baixa falls back to the standard history SQL, so the total does not require the
    // text to have been set beforehand. The server's date is used, as in the payment history.
    return payables::TotalBaixadoSemModalidade(sql_baixa.isEmpty() ? payables::SqlHistoricoPagamento() : sql_baixa,
                                               chave.toLongLong(), RetornaDataHoraServidor().date());
}

void TF_Titulo_Pagar_Detalhe::b_VencimentosClick(QObject *)
{
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    const int nota = Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    if (nota < 1)
        return;
    auto *janela = CreateForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this);
    // Frees the window on every way out of the method, including an exception thrown while it is
    // open.
    struct Libera {
        TF_Titulo_Pagar_Vencimentos_Notas_Entrada *j;
        ~Libera() { j->Free(); }
    } libera{janela};
    // The note must be set before ShowModal, which does not return until the window is closed.
    janela->pb_Sequencial_Nota_Entrada = nota;
    orvik::ShowModal(janela);
}

void TF_Titulo_Pagar_Detalhe::b_AnexosNotaClick(QObject *)
{
    // Double clicks on the grids arrive here even while the button is disabled, so the handler
    // checks for a note itself. Active is tested first, so that IsEmpty is only asked of an open
    // query.
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty())
        return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(
        this, Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
}

void TF_Titulo_Pagar_Detalhe::B_ImprimeHistoricoClick(QObject *)
{
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
        MessageDlg(tr("Não há Dados para Imprimir! "), MsgDlgType::mtInformation, mbOK);
        return;
    }
    payables::ImprimeHistoricoPagamento(*this);
}
