/*
 * Fills a read-only window about one receivable title and its sales order from four queries. The
 * constructor builds the queries closed and binds labels and grids to them; FormShow then picks
 * the title and order and opens the queries through Abre. The flag titulo_historico splits the
 * flow: off, the title comes from the approval screen and the order is read from Q_Detalhes; on,
 * both come from the fields the opener filled, so those must be set before the window is shown.
 * The two buttons lead on to the title's own window and, outside history mode, to a read-only view
 * of the order.
 */
#include "logistics/returns/U_AprovacaoTituloPagarDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/ToolBar.h"
#include "logistics/returns/AprovacaoTitulos.h"
#include "logistics/returns/PedidoDevolucao.h"
#include "logistics/returns/U_DevolucaoDigitacaoPedido.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

using namespace orvik;

namespace {

// The title, the order it is linked to, its agent and the order's notes.
const char *const kSqlDetalhes =
    "SELECT /*PRG #5127*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, R.SEQUENCIAL_PEDIDO,\n"
    "       CASE WHEN T.CODIGO_REPRESENTANTE IS NOT NULL\n"
    "            THEN TO_CHAR(T.CODIGO_REPRESENTANTE, 'FM00000000') || ' - ' || REP.RAZAO_SOCIAL END REPRESENTANTE,\n"
    "       SUBSTR(ORVIK_VEN.NOTAS_PEDIDO(R.SEQUENCIAL_PEDIDO), 1, 100) NOTA_SAIDA\n"
    "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN ORVIK_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN LATERAL (SELECT MAX(RT.SEQUENCIAL_PEDIDO) SEQUENCIAL_PEDIDO\n"
    "                       FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
    "                      WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) R ON TRUE\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER";

// The instructions of one title, oldest first, with the sequence number settling equal dates.
// Remittance and return are left joined, so an instruction not yet sent or answered still appears
// with those columns null. OBSERVACAO_MOSTRAR is the first 250 characters for the grid; OBSERVACAO
// keeps the whole text.
const char *const kSqlInstrucao =
    "SELECT /*PRG #5127*/ I.DATA, I.CODIGO_INSTRUCAO_COBRANCA, IC.DESCRICAO, I.COMPLEMENTO,\n"
    "       I.USUARIO_CRIACAO USERNAME, RM.NUMERO_REMESSA, RM.DATA DATA_REMESSA, RT.DATA DATA_RETORNO,\n"
    "       RT.SEQUENCIAL_RETORNO, I.OBSERVACAO, SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR\n"
    "  FROM ORVIK_FIN.INSTRUCAO_TITULO I\n"
    "  JOIN ORVIK_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "  LEFT JOIN ORVIK_FIN.REMESSA RM ON RM.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA\n"
    "  LEFT JOIN ORVIK_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO\n"
    " WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
    " ORDER BY I.DATA, I.SEQUENCIAL_INSTRUCAO_RECEBER";

// The order's items given a discount, with the commission given back on the
// order (its debit entries, or entries of no known kind).
const char *const kSqlComissao =
    "SELECT /*PRG #5127*/ P.DESCRICAO \"Produto\", IP.QUANTIDADE_DEVOLVIDA \"Qtd Devolvida\",\n"
    "       IP.DESCONTO \"Desconto\", SUM(IP.DESCONTO) OVER () DESCONTO_TOTAL, M.DESCRICAO \"Motivo\",\n"
    "       COALESCE((SELECT SUM(C.VALOR_COMISSAO) FROM ORVIK_FIN.CONTA_CORRENTE_AGENTE C\n"
    "                   LEFT JOIN ORVIK_FIN.ESPECIE_COMISSAO E ON E.CODIGO_ESPECIE_COMISSAO = C.CODIGO_ESPECIE_COMISSAO\n"
    "                  WHERE C.NUMERO_PEDIDO = IP.SEQUENCIAL_PEDIDO AND COALESCE(E.OPERACAO, 'D') = 'D'), 0)\n"
    "         \"Desc. Comissão\",\n"
    "       CASE IP.TIPO_DEVOLUCAO WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação'\n"
    "            WHEN 'Q' THEN 'Quebra de Peso' WHEN 'R' THEN 'Refaturamento' END \"tipo_devolução\"\n"
    "  FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
    "  JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ORVIK_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = IP.CODIGO_MOTIVO_DEVOLUCAO\n"
    " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND IP.DESCONTO <> 0\n"
    " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO";

// The agent's entries of the order; debits ('D') count only as commission given back.
const char *const kSqlContaCorrente =
    "SELECT /*PRG #5127*/ C.ID_CONTA_CORRENTE_AGENTE, C.CODIGO_REPRESENTANTE, C.SEQUENCIAL_TITULO_RECEBER,\n"
    "       C.CODIGO_EMPRESA, C.DATA_CRIACAO, C.DATA_LIBERACAO, C.STATUS, C.CODIGO_ESPECIE_COMISSAO,\n"
    "       C.DESCRICAO_ESPECIE_COMISSAO, C.DOCUMENTO, C.VALOR_BASE, C.ALIQUOTA, C.TIPO_COMISSAO, C.OPERACAO,\n"
    "       C.NUMERO_PEDIDO, C.CODIGO_INSTRUCAO_COBRANCA, C.SEQUENCIAL_TITULO_PAGAR, C.USUARIO,\n"
    "       C.OPERACAO TIPO_LIBERACAO, CASE WHEN C.OPERACAO = 'D' THEN 'D' ELSE 'C' END TIPO,\n"
    "       C.DATA_LIBERACAO DATA, C.VALOR_COMISSAO VALOR, C.ALIQUOTA ALIQUOTA_COMISSAO,\n"
    "       SUM(CASE WHEN C.OPERACAO = 'D' THEN 0 ELSE C.VALOR_BASE END) OVER () VALOR_PEDIDO,\n"
    "       SUM(CASE WHEN C.OPERACAO = 'D' THEN 0 ELSE C.VALOR_COMISSAO END) OVER () VALOR_COMISSAO,\n"
    "       SUM(CASE WHEN C.OPERACAO = 'D' THEN C.VALOR_COMISSAO ELSE 0 END) OVER () EXTORNO_COMISSAO\n"
    "  FROM ORVIK_FIN.CONTA_CORRENTE_AGENTE C\n"
    " WHERE C.NUMERO_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY C.DATA_CRIACAO, C.ID_CONTA_CORRENTE_AGENTE";

// Two decimals with a thousands separator: 1234.5 shows its cents as 50 and 0 shows as 0.00.
const QString kFormatoValor = QStringLiteral("##,###,##0.00");

// Gives the named columns the money format. The names are decoded as UTF-8 because aliases such as
// "Desc. Comissão" carry accents, and they have to match the aliases in the SQL.
void Formata(Query &q, std::initializer_list<const char *> campos)
{
    for (const char *c : campos)
        q.FieldByName(QString::fromUtf8(c)).DisplayFormat = kFormatoValor;
}

} // namespace

// Builds everything without touching the database; no query is opened until FormShow. Queries come
// first, then the controls bound to them, then the menu and button handlers, and the texts last.
TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(QWidget *owner) : TF_Consult_Form(owner)
{
    setObjectName("F_AprovacaoTituloPagarDetalhe");
    resize(860, 520);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes da Devolução"));

    // NewQuery also fills the DS_ pointer passed to it. Those pointers start null, so these four
    // lines must stay above the labels and grids that are bound to them.
    Q_Detalhes = kit.NewQuery("Q_Detalhes", QString::fromUtf8(kSqlDetalhes), &DS_Detalhes);
    Q_Instrucao = kit.NewQuery("Q_Instrucao", QString::fromUtf8(kSqlInstrucao), &DS_Instrucao);
    Q_Comissao = kit.NewQuery("Q_Comissao", QString::fromUtf8(kSqlComissao), &DS_Comissao);
    Q_ContaCorrente = kit.NewQuery("Q_ContaCorrente", QString::fromUtf8(kSqlContaCorrente), &DS_ContaCorrente);
    Q_Comissao->AfterOpen = [](Query &q) { Formata(q, {"Qtd Devolvida", "Desconto", "Desc. Comissão"}); };
    // The last three columns are window sums, repeated on every row of the result, so the total
    // labels show the same figures whichever row is current.
    Q_ContaCorrente->AfterOpen = [](Query &q) {
        Formata(q, {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO",
                    "EXTORNO_COMISSAO"});
    };

    auto *corpo = kit.Make<QWidget>(this, "Panel_Detalhes");
    auto *l = new QVBoxLayout(corpo);
    // The cast is unchecked: it relies on the base form having a QVBoxLayout. The stretch of 1
    // gives this panel the height the base form's other parts leave over.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    auto *cabecalho = kit.Make<QWidget>(corpo, "Panel_Cabecalho");
    {
        // The rows live in a block of their own, closed by End() before the panel joins the
        // layout; the totals below reuse the same pattern.
        FormRows f(kit, cabecalho);
        f.Margins(0, 0, 0, 0);
        f.Row(QT_TR_NOOP("Pedido"))
            .Description(DBText_Pedido, "DBText_Pedido", {DS_Detalhes, "SEQUENCIAL_PEDIDO"})
            .AtLeast(110);
        f.Row(QT_TR_NOOP("Nota Fiscal"))
            .Description(DBText_NotaFiscal, "DBText_NotaFiscal", {DS_Detalhes, "NOTA_SAIDA"});
        f.Row(QT_TR_NOOP("Agente")).Description(DBText_Agente, "DBText_Agente", {DS_Detalhes, "REPRESENTANTE"});
        f.Row(QT_TR_NOOP("Título")).Description(DBText_Titulo, "DBText_Titulo", {DS_Detalhes, "NUMERO_TITULO"});
        f.End();
    }
    l->addWidget(cabecalho);

    PageControl1 = kit.Tabs(corpo, "PageControl1");
    l->addWidget(PageControl1, 1);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    // Builds one grid filling a page, with its columns in the order listed. It captures the local
    // kit by reference, so it is usable only while this constructor runs.
    const auto grade = [&](QWidget *pagina, const QString &nome, DataSource *ds, bool soLeitura,
                           std::initializer_list<Coluna> colunas) {
        auto *g = kit.Make<TDBGrid>(pagina, nome);
        auto *lp = new QVBoxLayout(pagina);
        lp->addWidget(g);
        g->SetDataSource(ds);
        for (const Coluna &c : colunas) {
            // The column starts without a caption; the next call sets it with the kit's
            // translation context, since QT_TR_NOOP merely marks the text. The field name is
            // decoded as UTF-8 because "tipo_devolução" has to match its SQL alias, accents
            // included.
            TColumn *col = g->AddColumn(QString::fromUtf8(c.campo), QString(), c.largura);
            SetColumnCaption(g, col, kit.Context(), c.titulo);
            col->SetReadOnly(soLeitura);
        }
        return g;
    };
    TS_Instrucoes = kit.Page(PageControl1, "TS_Instrucoes", QT_TR_NOOP("Instruções"));
    DBGrid_Instrucao = grade(TS_Instrucoes, "DBGrid_Instrucao", DS_Instrucao, true,
                             {{"DATA", QT_TR_NOOP("Data"), 120},
                              {"USERNAME", QT_TR_NOOP("Usuário"), 100},
                              {"DESCRICAO", QT_TR_NOOP("Descrição"), 200},
                              {"COMPLEMENTO", QT_TR_NOOP("Complemento"), 120},
                              {"OBSERVACAO_MOSTRAR", QT_TR_NOOP("Observação"), 260}});
    TS_ItensDevolvidos = kit.Page(PageControl1, "TS_ItensDevolvidos", QT_TR_NOOP("Itens Devolvidos"));
    DBGrid_Comissao = grade(TS_ItensDevolvidos, "DBGrid_Comissao", DS_Comissao, true,
                            {{"Produto", QT_TR_NOOP("Produto"), 260},
                             {"Qtd Devolvida", QT_TR_NOOP("Qtde Devolvida"), 110},
                             {"Desconto", QT_TR_NOOP("Desconto"), 100},
                             {"Motivo", QT_TR_NOOP("Motivo"), 200},
                             {"tipo_devolução", QT_TR_NOOP("Tipo"), 120}});
    TS_ContaCorrente = kit.Page(PageControl1, "TS_ContaCorrente", QT_TR_NOOP("Conta Corrente"));
    // The false leaves the columns themselves writable; editing is stopped for the grid as a whole
    // by the edit triggers set below.
    DBGrid_ContaCorrente = grade(TS_ContaCorrente, "DBGrid_ContaCorrente", DS_ContaCorrente, false,
                                 {{"TIPO", QT_TR_NOOP("Tipo"), 50},
                                  {"DATA_CRIACAO", QT_TR_NOOP("Data Criação"), 130},
                                  {"USUARIO", QT_TR_NOOP("Usuário"), 100},
                                  {"DATA", QT_TR_NOOP("Liberação"), 90},
                                  {"DOCUMENTO", QT_TR_NOOP("Documento"), 110},
                                  {"VALOR", QT_TR_NOOP("Comissão"), 100},
                                  {"VALOR_BASE", QT_TR_NOOP("Valor Base"), 100},
                                  {"ALIQUOTA_COMISSAO", QT_TR_NOOP("Alíquota"), 80}});
    // Nothing is saved from here: the account grid only lets its cells be read and copied.
    DBGrid_ContaCorrente->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *totais = kit.Make<QWidget>(corpo, "Panel_Totais");
    {
        // These labels read the window sums of Q_ContaCorrente. They split the entries by
        // OPERACAO: credits of 100 and 50 with a debit of 30 give a commission of 150 and a
        // reversal of 30, not a net 120.
        FormRows f(kit, totais);
        f.Margins(0, 0, 0, 0);
        f.Row(QT_TR_NOOP("Total Valor Base"))
            .Description(DBText_ValorPedido, "DBText_ValorPedido", {DS_ContaCorrente, "VALOR_PEDIDO"})
            .AtLeast(110);
        f.Row(QT_TR_NOOP("Comissão"))
            .Description(DBText_ValorComissao, "DBText_ValorComissao", {DS_ContaCorrente, "VALOR_COMISSAO"});
        f.Row(QT_TR_NOOP("Extorno Comissão"))
            .Description(DBText_ExtornoComissao, "DBText_ExtornoComissao", {DS_ContaCorrente, "EXTORNO_COMISSAO"});
        f.End();
    }
    l->addWidget(totais);

    TituloReceber1 = NewMenuItem(PopupMenu3, "TituloReceber1", QKeySequence(Qt::CTRL | Qt::Key_T));
    Pedido1 = NewMenuItem(PopupMenu3, "Pedido1", QKeySequence(Qt::CTRL | Qt::Key_P));
    // A QAction's shortcut works once the action belongs to a widget, so adding it to the form
    // lets Ctrl+T act without the popup menu being opened.
    addAction(TituloReceber1);
    addAction(Pedido1);
    // The menu entry goes through the same virtual handler as the button, so an override changes
    // both at once.
    connect(TituloReceber1, &QAction::triggered, this, [this] { b_detalheClick(b_detalhe); });
    b_detalhe->OnClick = [this](QObject *s) { b_detalheClick(s); };
    b_imprime->OnClick = [this](QObject *s) { b_imprimeClick(s); };
    // The exit stays the last button.
    for (SpeedButton *b : {b_detalhe, b_imprime})
        b->move(B_Sair->x() - 1, b->y());
    ToolBar1->Arrange();
    TF_AprovacaoTituloPagarDetalhe::RetranslateUi();
}

// Sets the texts that depend on the language and may run again after construction.
void TF_AprovacaoTituloPagarDetalhe::RetranslateUi()
{
    TF_Consult_Form::RetranslateUi();
    setWindowTitle(tr("Detalhes da Devolução"));
    // A call arriving before the constructor has made the menu items stops here; the lines below
    // would otherwise use null pointers.
    if (!TituloReceber1)
        return;
    // Two buttons of the base form get new meanings here: b_detalhe opens the receivable title and
    // b_imprime opens the order, printing nothing.
    b_detalhe->setText(tr("&Título Receber"));
    b_imprime->setText(tr("&Pedido"));
    TituloReceber1->setText(tr("Título Receber"));
    Pedido1->setText(tr("Pedido"));
}

// Reopens a query for another key. It is closed first because a new parameter value takes effect
// on the next open. A null key yields no rows, as an SQL comparison with null is not true.
void TF_AprovacaoTituloPagarDetalhe::Abre(Query &q, const char *parametro, const QVariant &valor)
{
    q.Close();
    q.ParamByName(QLatin1String(parametro)).SetValue(valor);
    q.Open();
    // The labels read their formats, set once the query is open, again.
    q.First();
}

// Loads the data on each showing, with the base form's own work done first.
void TF_AprovacaoTituloPagarDetalhe::FormShow(QObject *Sender)
{
    TF_Consult_Form::FormShow(Sender);
    QVariant titulo, pedido;
    if (titulo_historico) {
        titulo = ChaveTituloHistorico;
        pedido = PedidoHistorico;
    } else {
        // Without history, Q_Detalhes must open before the other three, since it supplies their
        // keys. A title linked to several orders yields the highest order number; one linked to
        // none yields null, and the item and account grids stay empty.
        Abre(*Q_Detalhes, "SEQUENCIAL_TITULO_RECEBER", orvik::logistics::TelaAprovacao().TituloReceberAtual());
        titulo = Q_Detalhes->FieldByName("SEQUENCIAL_TITULO_RECEBER").Value();
        pedido = Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").Value();
    }
    // In history mode the keys are already known, and this query is opened just for the header
    // labels.
    if (titulo_historico)
        Abre(*Q_Detalhes, "SEQUENCIAL_TITULO_RECEBER", titulo);
    Abre(*Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", titulo);
    Abre(*Q_Comissao, "SEQUENCIAL_PEDIDO", pedido);
    Abre(*Q_ContaCorrente, "SEQUENCIAL_PEDIDO", pedido);
    PageControl1->setCurrentWidget(TS_Instrucoes);
    // In history mode the window is reached from the order entry, so the way back into the order
    // is closed; b_imprimeClick repeats the test for itself.
    b_imprime->setEnabled(!titulo_historico);
}

// Outside history mode the approval screen's current title is opened; in history mode the opener's
// title is, under the current company.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(QObject *)
{
    if (!titulo_historico) {
        orvik::logistics::ConsultaTituloReceber(orvik::logistics::TelaAprovacao());
        return;
    }
    receivables::ConsultaTituloReceber(this, ChaveTituloHistorico, RetornaEmpresaCorrente().toLongLong());
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(QObject *)
{
    if (titulo_historico)
        return;
    // The order shown read-only, through the order dataset the returns wizard holds.
    auto *pedido = new orvik::logistics::PedidoDevolucao(this);
    // Declared before `entrada` so that it is destroyed after it: the entry form's destructor
    // still reads and clears a pointer inside this object.
    std::unique_ptr<orvik::logistics::PedidoDevolucao> liberaPedido(pedido);
    pedido->Abre(Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
    std::unique_ptr<TF_DevolucaoDigitacaoPedido> entrada(new TF_DevolucaoDigitacaoPedido(this, pedido));
    // This disables the exit button along with the rest, so B_Sair has to be enabled again
    // afterwards.
    HabilitaControles(entrada.get(), false);
    entrada->B_Sair->setEnabled(true);
    // Marks the entry as view-only and not created by the wizard, so closing it neither deletes
    // the order nor makes a load list.
    entrada->VisualizaPedido();
}
