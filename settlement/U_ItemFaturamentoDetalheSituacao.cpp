/*
 * Runs the editor of a settlement over lots of status 'R': owner and property, lots, advances,
 * payment lines and occurrences. The settlement row is not held here but in the list form's
 * Q_OutroAcerto, and the list form's exclusao, desconto_pf, adiantamento and situacao_outroacerto
 * are shared with it. The constructor gives the inherited controls their own SQL and handlers, and
 * FormShow then opens the lists and sets the running totals. AdicionaLote values the settlement
 * both when a lot is added and when one is removed. Saves go through SaveUpdates with
 * GravaOutroAcerto; afterwards the row is put back in edit and the dependent lists are read again.
 */
#include "settlement/U_ItemFaturamentoDetalheSituacao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "settlement/ColunasGrade.h"
#include "settlement/AcertoCalculoSql.h"
#include "settlement/AcertoRegras.h"
#include "settlement/Execucao.h"
#include "settlement/LinhaPagamento.h"
#include "settlement/OcorrenciasAcerto.h"
#include "settlement/U_DetalheAcertoFormaPagamentoSituacao.h"
#include "settlement/U_FaturamentoDetalheDesconto.h"
#include "settlement/U_FaturamentoDetalheSituacao.h"
#include "settlement/U_FaturamentoEntrada.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

// Borrows the database that a fresh Query is attached to. The reference is to that database, not
// to the local query, which ends with this function.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

// Column positions in DBGrid4, used to select a cell and to know which one was left. The order
// must match the order of the grid's columns.
enum ColunaOcorrencia { Data, Codigo, Descricao, Tipo, Observacao, Valor };

void atencao(const QString &texto)
{
    MessageBox(texto, TF_ItemFaturamentoDetalheSituacao::tr("Atenção"), MB_OK | MB_ICONWARNING);
}

// The real settlement's real lots with the heads the order received from its
// property in the lots' pens, while carcass weighings exist.
const char *const kLotesAbatidos = R"SQL(SELECT /*PRG# 3332*/ L.ID_LOTE_ABATE, L.ID_LOTE_ABATE AS NUMERO_LOTE,
       NVL(L.INTEGRAL, 1) AS INTEGRAL, O.DATA_ABATE,
       SUBSTR((SELECT STRING_AGG(DISTINCT E.DESCRICAO, ', ')
                 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC
                 JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
                 JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO
                WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE), 1, 200) AS ESPECIE,
       (SELECT NVL(SUM(IR.QUANTIDADE), 0) FROM ORVIK_PEC.RECEBIMENTO_GADO RG
          JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
         WHERE RG.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND RG.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
           AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC
                        WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                          AND LC.ID_ITEM_RECEBIMENTO_GADO = IR.ID_ITEM_RECEBIMENTO_GADO)) AS QUANTIDADE
  FROM ORVIK_PEC.ACERTO_LOTE AL
  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE AL.ID_ACERTO = :ID_ACERTO AND L.SITUACAO_LOTE = 'R'
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)
 ORDER BY L.ID_LOTE_ABATE)SQL";

// The real lots of the order received from the property that a real
// settlement may take: whole and in no live settlement, or partial and in one.
const char *const kLotesElegiveis = R"SQL( FROM ORVIK_PEC.LOTE_ABATE L
  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM AND L.SITUACAO_LOTE = 'R'
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.RECEBIMENTO_GADO RG
                WHERE RG.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO AND RG.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)
   AND ((NVL(L.INTEGRAL, 1) = 1 AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL
           JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO AND NVL(A.CANCELADO, 0) = 0
          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE))
     OR (NVL(L.INTEGRAL, 1) = 0 AND EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_LOTE AL
          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE))))SQL";

// The advance links of the real settlement.
const char *const kAdiantamentos = R"SQL(SELECT /*PRG# 3332*/ L.ID_ADIANTAMENTO_NOTA_ENTRADA, L.SEQUENCIAL_NOTA_ENTRADA,
       L.CODIGO_EMPENHO, CASE WHEN L.CODIGO_EMPENHO IS NOT NULL
                              THEN TO_CHAR(L.CODIGO_EMPENHO, 'FM00000000') || '-' || E.DESCRICAO END AS EMPENHO,
       L.VALOR, NVL(AC.TIPO, 'FINANCEIRO') AS TIPO, L.SEQUENCIAL_TITULO_PAGAR, L.ID_ADIANTAMENTO_COMPRA_GADO,
       L.ID_ACERTO
  FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
  LEFT JOIN ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
    ON AC.ID_ADIANTAMENTO_COMPRA_GADO = L.ID_ADIANTAMENTO_COMPRA_GADO
    OR (L.ID_ADIANTAMENTO_COMPRA_GADO IS NULL AND AC.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR)
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = L.CODIGO_EMPENHO
 WHERE L.ID_ACERTO = :ID_ACERTO
 ORDER BY L.ID_ADIANTAMENTO_NOTA_ENTRADA)SQL";

// The real settlement's occurrences.
const char *const kOcorrencias = R"SQL(SELECT /*PRG# 3331*/ OA.ID_OCORRENCIA_ACERTO, OA.ID_ACERTO, OA.DATA,
       OA.CODIGO_OCORRENCIA, O.DESCRICAO, O.TIPO,
       CASE WHEN O.TIPO = 'D' THEN 'Débito' WHEN O.TIPO IS NOT NULL THEN 'Crédito' END AS DESCRICAO_TIPO,
       OA.OBSERVACAO, OA.VALOR
  FROM ORVIK_PEC.OCORRENCIA_ACERTO OA
  LEFT JOIN ORVIK_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
 WHERE OA.ID_ACERTO = :ID_ACERTO
 ORDER BY OA.ID_OCORRENCIA_ACERTO)SQL";

// The real payment lines whose form, species and account exist.
const char *const kFormaPagamento = R"SQL(SELECT /*PRG# 3332*/ FP.ID_ACERTO_FORMA_PAGAMENTO, FP.ID_ACERTO,
       FP.CODIGO_FORMA_PAGAMENTO, F.DESCRICAO AS "Forma Pagamento", F.DIAS, FP.SEQUENCIAL_ESPECIE_TITULO,
       ET.CODIGO_ESPECIE AS "Especie Titulo", ET.DESCRICAO AS "Descrição Espécie Titulo", FP.DATA, FP.PERCENTAGEM,
       FP.VALOR, FP.SEQUENCIAL_TITULO_PAGAR, FP.CODIGO_EMPENHO, E.DESCRICAO AS "Empenho", FP.SITUACAO_PAGAMENTO,
       NVL(FP.VALOR_ADIANTAMENTO, 0) AS VALOR_ADIANTAMENTO, NVL(FP.VALOR_OCORRENCIA, 0) AS VALOR_OCORRENCIA,
       FP.VALOR + NVL(FP.VALOR_ADIANTAMENTO, 0) - NVL(FP.VALOR_OCORRENCIA, 0) AS VALOR_BRUTO
  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO FP
  JOIN ORVIK_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = FP.CODIGO_FORMA_PAGAMENTO
  JOIN ORVIK_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = FP.SEQUENCIAL_ESPECIE_TITULO
  JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = FP.CODIGO_EMPENHO
 WHERE FP.ID_ACERTO = :ID_ACERTO AND FP.SITUACAO_PAGAMENTO = 'R'
 ORDER BY FP.ID_ACERTO_FORMA_PAGAMENTO)SQL";

} // namespace

// The base class gets the list's data source, or null without a list. Acerto() reads the
// settlement through Lista with no check, so the editor needs a list before it is shown.
TF_ItemFaturamentoDetalheSituacao::TF_ItemFaturamentoDetalheSituacao(QWidget *owner, TF_FaturamentoDetalheSituacao *lista)
    : TCF_ItemFaturamentoDetalhe(owner, lista ? lista->DS_OutroAcerto : nullptr), Lista(lista)
{
    setObjectName("F_ItemFaturamentoDetalheSituacao");
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes do Acerto"));
    Q_LotesAbatidos->SQL.SetText(QString::fromUtf8(kLotesAbatidos));
    Q_AdiantamentosNotaEntrada->SQL.SetText(QString::fromUtf8(kAdiantamentos));
    // Removing the advances removes every link of the settlement.
    Upd_AdiantamentosNotaEntrada->DeleteSQL.SetText(
        "DELETE /*PRG# 3332*/ FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ACERTO = :OLD_ID_ACERTO");
    Q_OcorrenciaAcerto->SQL.SetText(QString::fromUtf8(kOcorrencias));
    // The update names just the columns of OCORRENCIA_ACERTO. The description and type in the
    // query come from a joined table and must stay out of the write.
    BuildUpdateSql(*Upd_OcorrenciaAcerto, {"ORVIK_PEC.OCORRENCIA_ACERTO",
                                           {"ID_OCORRENCIA_ACERTO", "ID_ACERTO", "DATA", "CODIGO_OCORRENCIA",
                                            "OBSERVACAO", "VALOR"},
                                           {"ID_OCORRENCIA_ACERTO"}});
    Q_FormaPagamento->SQL.SetText(QString::fromUtf8(kFormaPagamento));
    BuildUpdateSql(*Upd_FormaPagamento, {"ORVIK_PEC.ACERTO_FORMA_PAGAMENTO",
                                         {"ID_ACERTO_FORMA_PAGAMENTO", "ID_ACERTO", "CODIGO_FORMA_PAGAMENTO",
                                          "SEQUENCIAL_ESPECIE_TITULO", "DATA", "PERCENTAGEM", "VALOR",
                                          "CODIGO_EMPENHO", "SITUACAO_PAGAMENTO"},
                                         {"ID_ACERTO_FORMA_PAGAMENTO"}});
    {
        // An alteration gets a shorter column list than an insert: the key, the settlement and the
        // status are not written again. Only the modify statement is replaced; the insert and
        // delete statements built above stay.
        UpdateSql modifica;
        BuildUpdateSql(modifica, {"ORVIK_PEC.ACERTO_FORMA_PAGAMENTO",
                                  {"CODIGO_FORMA_PAGAMENTO", "SEQUENCIAL_ESPECIE_TITULO", "DATA", "PERCENTAGEM",
                                   "VALOR", "CODIGO_EMPENHO"},
                                  {"ID_ACERTO_FORMA_PAGAMENTO"}});
        Upd_FormaPagamento->ModifySQL.SetText(modifica.ModifySQL.Text());
    }
    // The inherited columns are replaced by these eight. Q_FormaPagamentoAfterScroll shows and
    // sizes them by position, so a change of order here needs the same change in its width tables.
    DBGrid2->ClearColumns();
    settlement::AdicionaColunas(kit, DBGrid2,
                                {{"Forma Pagamento", QT_TR_NOOP("Forma"), 120},
                                 {"Descrição Espécie Titulo", QT_TR_NOOP("Espécie"), 200},
                                 {"PERCENTAGEM", QT_TR_NOOP("Porcentagem"), 100},
                                 {"DATA", QT_TR_NOOP("Vencimento"), 100},
                                 {"VALOR_BRUTO", QT_TR_NOOP("Valor Total"), 70},
                                 {"VALOR_ADIANTAMENTO", QT_TR_NOOP("Adiantamento"), 80},
                                 {"VALOR_OCORRENCIA", QT_TR_NOOP("Ocorrências"), 82},
                                 {"VALOR", QT_TR_NOOP("Valor Líquido"), 130}});
    // Here SpeedButton5 alters and SpeedButton2 deletes, the reverse of TF_ItemFaturamentoDetalhe.
    // LinhaPagamentoClick and the menu items below follow this assignment.
    kit.Caption(SpeedButton5, QT_TR_NOOP("Altera Pagamento"));
    kit.Caption(SpeedButton2, QT_TR_NOOP("Exclui Pagamento"));
    btnDisponibilidadeCaixa->setVisible(false);
    GroupBox_NFPJ->setVisible(false);
    GroupBox_Totais->setVisible(false);
    // A real settlement carries no Funrural.
    lblAliquota->setVisible(false);
    lblPercentual->setVisible(false);
    if (QLabel *rotulo = findChild<QLabel *>(QStringLiteral("Label_lblAliquota")))
        rotulo->setVisible(false);
    // Taking the tab out does not delete its page, so the controls on it still exist and code that
    // touches them keeps working.
    PageControl1->removeTab(PageControl1->indexOf(TS_Devolucoes));
    SpeedButton11->setVisible(true);
    B_Fundepec->setVisible(false);
    B_TFSA->setVisible(false);
    AliquotaFunrural1 = NewMenuItem(PopupMenu1, "AliquotaFunrural1", QKeySequence(Qt::CTRL | Qt::Key_A));
    kit.Caption(AliquotaFunrural1, QT_TR_NOOP("Aliquota Funrural"));
    AliquotaFunrural1->setVisible(false);

    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton9->OnClick = [this](QObject *s) { SpeedButton9Click(s); };
    // The exit handlers of these two fields also serve as plain functions: the search buttons and
    // FormShow call them after setting a code, to fill in the name and what follows from it.
    DBEdit_CODIGO_ENTIDADE->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
    DBEdit_ID_PROPRIEDADE_RURAL->OnExit = [this](QObject *s) { DBEdit2Exit(s); };
    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](QObject *s) { SpeedButton6Click(s); };
    Adiciona3->OnClick = [this](QObject *) { SpeedButton4->Click(); };
    Exclui3->OnClick = [this](QObject *) { SpeedButton6->Click(); };
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    SpeedButton8->OnClick = [this](QObject *s) { SpeedButton8Click(s); };
    for (SpeedButton *b : {SpeedButton1, SpeedButton5, SpeedButton2})
        b->OnClick = [this](QObject *s) { LinhaPagamentoClick(s); };
    // The menu items press the buttons instead of calling the handler, because LinhaPagamentoClick
    // compares its Sender with the buttons and would take a menu item for an alteration.
    Adiciona1->OnClick = [this](QObject *) { SpeedButton1->Click(); };
    Modifica1->OnClick = [this](QObject *) { SpeedButton5->Click(); };
    Exclui1->OnClick = [this](QObject *) { SpeedButton2->Click(); };
    // The Nota Fiscal Produtor tab shows nothing here.
    for (SpeedButton *b : {SpeedButton18, SpeedButton20})
        b->OnClick = [](QObject *) {};
    SpeedButton7->OnClick = [this](QObject *s) { SpeedButton7Click(s); };
    SpeedButton11->OnClick = [this](QObject *s) { SpeedButton11Click(s); };
    SpeedButton10->OnClick = [this](QObject *s) { SpeedButton10Click(s); };
    AliquotaFunrural1->OnClick = [this](QObject *) {
        MessageDlg(tr("Alíquota Funrural: ") + Acerto().FieldByName("ALIQUOTA_FUNRURAL").AsString(),
                   MsgDlgType::mtInformation, mbOK);
    };
    Q_FormaPagamento->AfterScroll = [this](Query &q) { Q_FormaPagamentoAfterScroll(q); };
    // Formats the amounts and then settles the columns, so that a result without rows gets the
    // simple layout too.
    Q_FormaPagamento->AfterOpen = [this](Query &q) {
        for (const char *c : {"PERCENTAGEM", "VALOR", "VALOR_BRUTO", "VALOR_ADIANTAMENTO", "VALOR_OCORRENCIA"})
            q.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
        Q_FormaPagamentoAfterScroll(q);
    };
    Q_FormaPagamento->OnNewRecord = [this](Query &q) { Q_FormaPagamentoNewRecord(q); };
    Q_FormaPagamento->BeforePost = [this](Query &q) { Q_FormaPagamentoBeforePost(q); };
    Q_AdiantamentosNotaEntrada->AfterOpen = [](Query &q) {
        q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_LotesAbatidos->AfterOpen = [](Query &q) { q.FieldByName("QUANTIDADE").DisplayFormat = QStringLiteral("##,###"); };
    Query &o = *Q_OcorrenciaAcerto;
    // Besides formatting the fields, each opening notes the selected column, so that
    // DBGrid4ColExit starts from a column that is really current.
    o.AfterOpen = [this](Query &q) {
        q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00");
        q.FieldByName("DATA").EditMask = QStringLiteral("!99/99/9999;1;_");
        colunaOcorrencia = DBGrid4->SelectedIndex();
    };
    o.OnNewRecord = [this](Query &q) { Q_OcorrenciaAcertoNewRecord(q); };
    o.BeforePost = [this](Query &q) { Q_OcorrenciaAcertoBeforePost(q); };
    o.AfterPost = [this](Query &q) { Q_OcorrenciaAcertoAfterPost(q); };
    o.AfterDelete = [this](Query &q) { Q_OcorrenciaAcertoAfterDelete(q); };
    DBGrid4->OnColEnter = [this](QObject *) { colunaOcorrencia = DBGrid4->SelectedIndex(); };
    DBGrid4->OnColExit = [this](QObject *s) { DBGrid4ColExit(s); };
    // The button in the code cell and F3 on that column lead to the same search.
    DBGrid4->Column(Codigo)->OnButtonClick = [this](TColumn &) { DBGrid4EditButtonClick(DBGrid4); };
    DBGrid4->OnKeyDown = [this](QObject *, int &k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_F3 && DBGrid4->SelectedIndex() == Codigo) {
            // A zero key marks the press as used up, so the grid does not act on F3 as well.
            k = 0;
            DBGrid4EditButtonClick(DBGrid4);
        }
    };
    // Leaving the grid posts an open row, which runs the checks in Q_OcorrenciaAcertoBeforePost
    // and then saves it together with the settlement.
    DBGrid4->OnExit = [this](QObject *) {
        if (Q_OcorrenciaAcerto->State() != DataSetState::Browse)
            Q_OcorrenciaAcerto->Post();
    };
    DBGrid4->OnDrawColumnCell = [](QObject *, CellDraw &c) { settlement::CorOcorrencia(c); };
}

// The row belongs to the list form, so what is edited here is at once the list's own current row.
Query &TF_ItemFaturamentoDetalheSituacao::Acerto() const { return *Lista->Q_OutroAcerto; }

// Gives 0 when the settlement query is closed or empty; the list openers bind that value as it is.
double TF_ItemFaturamentoDetalheSituacao::IdAcerto() const
{
    const Query &a = Acerto();
    return a.Active() && !a.IsEmpty() ? Acerto().FieldByName("ID_ACERTO").AsFloat() : 0;
}

void TF_ItemFaturamentoDetalheSituacao::FormCreate(QObject *Sender)
{
    TCF_ItemFaturamentoDetalhe::FormCreate(Sender);
    // No lots are counted until FormShow has asked the database.
    lotes_na_criacao = 0;
}

// This opener and the three after it follow one pattern: close, bind the settlement's current id,
// open. They have to be called again after a save or a change of settlement, since an open list
// does not follow the id by itself.
void TF_ItemFaturamentoDetalheSituacao::AbreLotes()
{
    Q_LotesAbatidos->Close();
    Q_LotesAbatidos->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_LotesAbatidos->Open();
}

void TF_ItemFaturamentoDetalheSituacao::AbreAdiantamentos()
{
    Q_AdiantamentosNotaEntrada->Close();
    Q_AdiantamentosNotaEntrada->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_AdiantamentosNotaEntrada->Open();
}

void TF_ItemFaturamentoDetalheSituacao::AbreOcorrencias()
{
    Q_OcorrenciaAcerto->Close();
    Q_OcorrenciaAcerto->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_OcorrenciaAcerto->Open();
}

void TF_ItemFaturamentoDetalheSituacao::AbreFormaPagamento()
{
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName("ID_ACERTO").SetAsFloat(IdAcerto());
    Q_FormaPagamento->Open();
}

// Asks the database afresh instead of trusting the open list. A side effect is that the advances
// list is reopened, so its cursor position is lost.
bool TF_ItemFaturamentoDetalheSituacao::TemAdiantamentos()
{
    AbreAdiantamentos();
    return !Q_AdiantamentosNotaEntrada->IsEmpty();
}

// Reaches the state through the property's postal code and its city. A gap anywhere on that path
// gives an empty string.
QString TF_ItemFaturamentoDetalheSituacao::UfPropriedade()
{
    return SelectValue(QStringLiteral("SELECT /*PRG# 3332*/ CI.UF FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                                      "  JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                                      "  JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                                      " WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE"),
                       {{"PROPRIEDADE", Acerto().FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}})
        .toString();
}

// A null result, as when nothing matches, becomes 0.
double TF_ItemFaturamentoDetalheSituacao::QuantidadeItens(double lote)
{
    return SelectValue(settlement::SqlQuantidadeItens(), {{"ID_ACERTO", IdAcerto()}, {"ID_LOTE_ABATE", lote}}).toDouble();
}

// Prepares the editor for a new or an existing settlement. The order counts: the running totals
// are set before a new settlement's only lot may be added, and a closed settlement is locked after
// the lists have been opened.
void TF_ItemFaturamentoDetalheSituacao::FormShow(QObject *Sender)
{
    TCF_ItemFaturamentoDetalhe::FormShow(Sender);
    Query &a = Acerto();
    const bool novo = a.State() == DataSetState::Insert;
    // Counts the real lots already linked; the result decides below whether the stored net is
    // taken to have the expense off.
    lotes_na_criacao = SelectValue(QStringLiteral("SELECT /*PRG# 3332*/ COUNT(DISTINCT AL.ID_LOTE_ABATE)\n"
                                                  "  FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                                                  "  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
                                                  " WHERE AL.ID_ACERTO = :ID_ACERTO AND L.SITUACAO_LOTE = 'R'\n"
                                                  "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)"),
                                   {{"ID_ACERTO", IdAcerto()}})
                           .toInt();
    PageControl1->setCurrentWidget(TS_Adiantamentos);
    PageControl2->setCurrentWidget(TS_Lotes);
    AbreAdiantamentos();
    AbreOcorrencias();
    // An existing settlement goes on from its stored amounts, because AdicionaLote adds each
    // further lot to these totals. A new one starts from zero.
    subtotal = novo ? 0 : a.FieldByName("VALOR_BRUTO").AsFloat();
    total_liquido = novo ? 0 : a.FieldByName("VALOR_LIQUIDO").AsFloat();
    valor_bruto = 0;
    adiantamento = 0;
    // Remembers how much expense the stored net already lacks. If 100 was taken off when the
    // settlement was written, the next lot takes off only what differs from 100.
    despesa_no_liquido = !novo && lotes_na_criacao > 0 ? a.FieldByName("VALOR_DESPESAS").AsFloat() : 0;
    // A removal flag left set in the list form would make AdicionaLote treat the first lot as a
    // removal.
    if (novo)
        Lista->exclusao = 0;
    AbreLotes();
    const bool encerrado = a.FieldByName("ENCERRADO").AsInteger() == 1;
    // The lot buttons start enabled only if there are lots and the settlement is open. For a
    // settlement without lots, DBEdit2Exit enables them once a property is known.
    for (SpeedButton *b : {SpeedButton4, SpeedButton6})
        b->setEnabled(!Q_LotesAbatidos->IsEmpty() && !encerrado);
    AbreFormaPagamento();
    if (novo) {
        // Looks for the owners of type 5 with a producer note on this order. With a count of
        // exactly one, MIN returns that owner and it is filled in; with none or several the choice
        // stays with the user.
        const QVariantMap entidade = SelectRow(
            QStringLiteral("SELECT /*PRG# 3332*/ COUNT(DISTINCT E.CODIGO_ENTIDADE) AS QTDE, MIN(E.CODIGO_ENTIDADE) AS CODIGO\n"
                           "  FROM ORVIK_VEN.ENTIDADE E\n"
                           "  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                           "  JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                           " WHERE T.CODIGO_TIPO_ENTIDADE = 5\n"
                           "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                           "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND N.ID_ENTIDADE = E.ID_ENTIDADE)"),
            {{"ORDEM", Lista->Ordem()}});
        if (entidade.value("QTDE").toInt() == 1) {
            a.FieldByName("CODIGO_ENTIDADE").SetValue(entidade.value("CODIGO"));
            DBEdit1Exit(DBEdit_CODIGO_ENTIDADE);
        }
        // The property is looked up the same way, but for the owner now in the row, so this has to
        // come after the owner was filled in.
        if (!a.FieldByName("CODIGO_ENTIDADE").IsNull()) {
            const QVariantMap propriedade = SelectRow(
                QStringLiteral("SELECT /*PRG# 3332*/ COUNT(DISTINCT RG.ID_PROPRIEDADE_RURAL) AS QTDE,\n"
                               "       MIN(RG.ID_PROPRIEDADE_RURAL) AS PROPRIEDADE\n"
                               "  FROM ORVIK_PEC.RECEBIMENTO_GADO RG\n"
                               "  JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = RG.ID_PROPRIEDADE_RURAL\n"
                               "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                               " WHERE RG.ID_ORDEM_COMPRA_GADO = :ORDEM AND E.CODIGO_ENTIDADE = :ENTIDADE"),
                {{"ORDEM", Lista->Ordem()}, {"ENTIDADE", a.FieldByName("CODIGO_ENTIDADE").AsFloat()}});
            if (propriedade.value("QTDE").toInt() == 1) {
                a.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(propriedade.value("PROPRIEDADE"));
                // For a new settlement this call may go further than the name: if just one lot is
                // eligible, it adds the lot and saves the settlement.
                DBEdit2Exit(DBEdit_ID_PROPRIEDADE_RURAL);
            }
        }
    }
    // A closed settlement can be viewed but not changed, so the search, lot and payment buttons
    // are disabled along with their menu items and the new and save commands.
    if (encerrado) {
        for (SpeedButton *b : {SpeedButton12, SpeedButton9, SpeedButton4, SpeedButton6, SpeedButton1, SpeedButton5,
                               SpeedButton2})
            b->setEnabled(false);
        for (MenuItem *m : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1, Adiciona3, Exclui3})
            m->setEnabled(false);
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(false);
    }
    // The list form's discount starts equal to the stored expense, so a lot added without a change
    // of discount takes nothing more off the net.
    if (!novo)
        Lista->desconto_pf = a.FieldByName("VALOR_DESPESAS").AsFloat();
    // Fills in the owner's and the property's names of an existing settlement. A row that was only
    // being browsed goes into edit on the way.
    if (!novo && !a.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) {
        DBEdit1Exit(DBEdit_CODIGO_ENTIDADE);
        DBEdit2Exit(DBEdit_ID_PROPRIEDADE_RURAL);
    }
}

// An occurrence still being typed is posted before the base class closes the form. The open check
// comes first, so a closed query is not asked for a post.
void TF_ItemFaturamentoDetalheSituacao::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (Q_OcorrenciaAcerto->Active() && Q_OcorrenciaAcerto->State() != DataSetState::Browse)
        Q_OcorrenciaAcerto->Post();
    TCF_ItemFaturamentoDetalhe::FormClose(Sender, Action);
}

// Copies the owner's name to the row from the code typed or chosen. A null or zero code leaves the
// earlier name in place.
void TF_ItemFaturamentoDetalheSituacao::DBEdit1Exit(QObject *)
{
    Query &a = Acerto();
    const Field &codigo = a.FieldByName("CODIGO_ENTIDADE");
    if (codigo.IsNull() || codigo.AsFloat() == 0)
        return;
    // The name can only be written to a row in edit or insert state, so a browsed row is put in
    // edit first.
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("PROPRIETARIO").SetValue(RetornaValorCampo(QStringLiteral("ORVIK_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                                            QStringLiteral("CODIGO_ENTIDADE"), QString(), codigo.Value()));
}

// Fills in the property's description and opens the way to the lots. For a new settlement it also
// counts the eligible lots and adds the lot at once when there is just one.
void TF_ItemFaturamentoDetalheSituacao::DBEdit2Exit(QObject *)
{
    Query &a = Acerto();
    const Field &propriedade = a.FieldByName("ID_PROPRIEDADE_RURAL");
    if (propriedade.IsNull())
        return;
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("DESCRICAO").SetValue(RetornaValorCampo(QStringLiteral("ORVIK_PEC.PROPRIEDADE_RURAL"),
                                                          QStringLiteral("DESCRICAO"), QStringLiteral("ID_PROPRIEDADE_RURAL"),
                                                          QString(), propriedade.Value()));
    const bool encerrado = a.FieldByName("ENCERRADO").AsInteger() == 1;
    for (SpeedButton *b : {SpeedButton4, SpeedButton6})
        b->setEnabled(!encerrado);
    // From here on the steps are for a settlement not saved yet; an existing one keeps the lots it
    // has.
    if (a.State() != DataSetState::Insert)
        return;
    // The count is kept in qtde_lotes because AdicionaLote reads it too: a value of 1 on a new
    // settlement lets it take the lot without a search window.
    qtde_lotes = SelectValue(QStringLiteral("SELECT /*PRG# 3332*/ COUNT(*) AS QTDE") + QString::fromUtf8(kLotesElegiveis),
                             {{"ORDEM", Lista->Ordem()}, {"PROPRIEDADE", propriedade.AsFloat()}})
                     .toInt();
    if (qtde_lotes == 1)
        AdicionaLote();
}

// Searches for the owner. If the order has producer notes, the search offers just the owners named
// on them; if it has none, it offers all entities of type 5.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton12Click(QObject *)
{
    DBEdit_CODIGO_ENTIDADE->setFocus();
    const bool comNotas = !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR "
                                                      "WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                                       {{"ORDEM", Lista->Ordem()}})
                               .isNull();
    QString sql = QStringLiteral("SELECT /*PRG# 3332*/ E.CODIGO_ENTIDADE AS \"Entidade\", E.NOME AS \"Nome\", E.CPF_CNPJ\n"
                                 "  FROM ORVIK_VEN.ENTIDADE E\n"
                                 "  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                                 "  JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                                 " WHERE T.CODIGO_TIPO_ENTIDADE = 5");
    if (comNotas)
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                              "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM AND N.ID_ENTIDADE = E.ID_ENTIDADE)");
    if (!F_PesquisaGlobal5)
        return;
    // The order is passed only when the condition that uses it was added to the SQL, so parameters
    // and statement always fit each other.
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString(),
                                                    comNotas ? QVariantMap{{"ORDEM", Lista->Ordem()}} : QVariantMap{});
    if (codigo.isNull())
        return;
    Query &a = Acerto();
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("CODIGO_ENTIDADE").SetValue(codigo);
    DBEdit1Exit(DBEdit_CODIGO_ENTIDADE);
}

// Searches for a property of the owner in the row, so the owner has to be chosen first: a null
// code is bound as a number and gives no useful list. As with the owner, producer notes on the
// order narrow the choice.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton9Click(QObject *)
{
    Query &a = Acerto();
    DBEdit_ID_PROPRIEDADE_RURAL->setFocus();
    if (!F_PesquisaGlobal5)
        return;
    const bool comNotas = !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR "
                                                      "WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                                       {{"ORDEM", Lista->Ordem()}})
                               .isNull();
    const QString sql =
        comNotas ? QStringLiteral("SELECT /*PRG# 3332*/ PR.ID_PROPRIEDADE_RURAL AS \"Propriedade Rural\",\n"
                                  "       PR.DESCRICAO AS \"Descrição\", PR.CEP AS \"Cep\", PR.CNPJ_PROPRIEDADE AS \"CNPJ\",\n"
                                  "       PR.ENDERECO AS \"Endereço\", PR.TELEFONE AS \"Telefone\"\n"
                                  "  FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                                  "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                                  " WHERE E.CODIGO_ENTIDADE = :ENTIDADE\n"
                                  "   AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                                  "                WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                                  "                  AND N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL)")
                 : QStringLiteral("SELECT /*PRG# 3332*/ PR.ID_PROPRIEDADE_RURAL AS \"Propriedade Rural\",\n"
                                  "       PR.DESCRICAO AS \"Descrição\", PR.CEP AS \"Cep\", PR.ENDERECO AS \"Endereço\",\n"
                                  "       PR.TELEFONE AS \"Telefone\"\n"
                                  "  FROM ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                                  "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                                  " WHERE E.CODIGO_ENTIDADE = :ENTIDADE");
    QVariantMap params{{"ENTIDADE", a.FieldByName("CODIGO_ENTIDADE").AsFloat()}};
    // The ORDEM parameter appears only in the statement with notes, so it is added under the same
    // condition.
    if (comNotas)
        params.insert(QStringLiteral("ORDEM"), Lista->Ordem());
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString(), params);
    if (codigo.isNull())
        return;
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(codigo);
    DBEdit2Exit(DBEdit_ID_PROPRIEDADE_RURAL);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton4Click(QObject *) { AdicionaLote(); }

// Adds a lot to the settlement or, while Lista->exclusao is set, values again the lots left after
// a removal. Both ways end in the same amounts and the same save. It goes back without saving if
// advances exist or the user chooses no lot.
void TF_ItemFaturamentoDetalheSituacao::AdicionaLote()
{
    // Advances are part of the net amount, so the lots may not change under them; the user is
    // taken to the advances tab to delete them first.
    if (TemAdiantamentos()) {
        MessageBox(tr("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        PageControl1->setCurrentWidget(TS_Adiantamentos);
        return;
    }
    Query &a = Acerto();
    DBGrid_Lotes->setFocus();
    const bool exclusao = Lista->exclusao != 0;
    // Resets the running totals along with the record of the expense already taken off. The two
    // belong together: a net starting from zero has had no expense taken off yet.
    auto zera = [this] {
        subtotal = total_liquido = valor_bruto = adiantamento = 0;
        despesa_no_liquido = 0;
    };
    double lote = 0;
    // On a removal the list already holds just the lots left, and the current one stands for them.
    // With none left the lot is 0, which the steps below take as no lot at all.
    if (exclusao) {
        lote = Q_LotesAbatidos->IsEmpty() ? 0 : Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
        // With a single eligible lot there is nothing to choose, and MIN returns that lot.
        zera();
    } else if (a.State() == DataSetState::Insert && qtde_lotes == 1) {
        lote = SelectValue(QStringLiteral("SELECT /*PRG# 3332*/ MIN(L.ID_LOTE_ABATE)") + QString::fromUtf8(kLotesElegiveis),
                           {{"ORDEM", Lista->Ordem()}, {"PROPRIEDADE", a.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}})
                   .toDouble();
    } else {
        if (!F_PesquisaGlobal5)
            return;
        const QVariant escolhido = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT /*PRG# 3332*/ L.ID_LOTE_ABATE AS \"Lote\", O.DATA_ABATE AS \"Data Abate\",\n"
                           "       SUBSTR((SELECT STRING_AGG(DISTINCT E.DESCRICAO, ', ')\n"
                           "                 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC\n"
                           "                 JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR\n"
                           "                   ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO\n"
                           "                 JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO\n"
                           "                WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE), 1, 200) AS \"Especie\",\n"
                           "       (SELECT NVL(SUM(IR.QUANTIDADE), 0) FROM ORVIK_PEC.RECEBIMENTO_GADO RG\n"
                           "          JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO\n"
                           "         WHERE RG.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO) AS \"Quantidade\"") +
                QString::fromUtf8(kLotesElegiveis),
            1, 1, 1, pgWordSearch, QString(),
            {{"ORDEM", Lista->Ordem()}, {"PROPRIEDADE", a.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()}});
        if (escolhido.isNull())
            return;
        lote = escolhido.toDouble();
    }
    // The totals start over if no lot is in the settlement yet or the one under the cursor is
    // partial. Otherwise the new lot's value is added to what the earlier lots gave.
    if (Q_LotesAbatidos->IsEmpty() || Q_LotesAbatidos->FieldByName("INTEGRAL").AsInteger() == 0)
        zera();
    Lista->NumeroLote = lote;
    // A removal values every lot left, not only the one under the cursor.
    QList<double> lotes{lote};
    if (exclusao) {
        lotes.clear();
        for (Q_LotesAbatidos->First(); !Q_LotesAbatidos->Eof(); Q_LotesAbatidos->Next())
            lotes << Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
        Q_LotesAbatidos->First();
    }
    double bruto = 0;
    // Set, not summed, in the loop below: each lot's query hands back the same amount from the
    // list form. It stays 0 if no lot has a price line.
    adiantamento = 0;
    for (const double l : lotes) {
        // The lot's gross value from all its price lines, cut to cents.
        const QVariantMap valor = SelectRow(
            QStringLiteral("SELECT /*PRG# 3332*/ TRUNC(SUM(CASE WHEN PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:CODIGO_EMPRESA) = '@'\n"
                           "                                  THEN LP.VALOR_UNITARIO * LP.PESO_LIQUIDO / 15\n"
                           "                                  ELSE LP.VALOR_UNITARIO * LP.PESO_LIQUIDO END), 2) AS VALOR_BRUTO,\n"
                           "       CAST(:ADIANTAMENTO AS numeric) AS ADIANTAMENTOS\n"
                           "  FROM ORVIK_PEC.LOTE_ABATE_PRECO LP WHERE LP.ID_LOTE_ABATE = :ID_LOTE_ABATE\n"
                           "HAVING COUNT(*) > 0"),
            {{"CODIGO_EMPRESA", Lista->Empresa()}, {"ADIANTAMENTO", Lista->adiantamento}, {"ID_LOTE_ABATE", l}});
        // A lot without price lines returns no row and adds 0. With the unit '@' the weight is
        // divided by 15 first, so a price of 300 and a weight of 200 give 300 * 200 / 15 = 4000.
        bruto += valor.value("VALOR_BRUTO").toDouble();
        if (!valor.isEmpty())
            adiantamento = valor.value("ADIANTAMENTOS").toDouble();
    }
    valor_bruto += bruto;
    subtotal += bruto;
    // The order's first advance, by id, decides whether advances come off the net; an order
    // without advances gives null, which counts as no.
    const bool deduz =
        SelectValue(QStringLiteral("SELECT NVL(DEDUZ_ACERTO_FINAL, 0) FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO\n"
                                   " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM ORDER BY ID_ADIANTAMENTO_COMPRA_GADO"),
                    {{"ORDEM", Lista->Ordem()}})
            .toInt() != 0;
    total_liquido += bruto - (deduz ? adiantamento : 0);
    // The net has the expense written with it off, once: a net valued from
    // nothing (a removal values the lots left again) takes it off whole, a
    // later lot only what the expense changed since.
    if (lote != 0) {
        // With a discount of 100, a first lot of 4000 leaves a net of 3900. A second lot of 2000
        // takes off 100 - 100 = 0 and leaves 5900. If the discount had gone up to 150 in between,
        // it would take off the missing 50.
        total_liquido -= Lista->desconto_pf - despesa_no_liquido;
        despesa_no_liquido = Lista->desconto_pf;
    }
    const QString tipoEntidade =
        SelectValue(QStringLiteral("SELECT TIPO_ENTIDADE FROM ORVIK_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO"),
                    {{"CODIGO", a.FieldByName("CODIGO_ENTIDADE").AsFloat()}})
            .toString();
    if (a.State() == DataSetState::Browse)
        a.Edit();
    // For an owner of type "F" the gross field gets the sum of the lots; for other types it gets
    // the net, with the deductions already made.
    a.FieldByName("VALOR_BRUTO").SetAsFloat(tipoEntidade == QLatin1String("F") ? subtotal : total_liquido);
    for (const char *c : {"ICMS_ORIGEM", "ALIQUOTA_FUNRURAL", "VALOR_FUNRURAL"})
        a.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
    a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(adiantamento);
    a.FieldByName("VALOR_LIQUIDO").SetAsFloat(total_liquido);
    a.FieldByName("VALOR_DESPESAS").SetAsFloat(Lista->desconto_pf);
    // Kept so that a failed save can give the list form back the state it had before.
    const QString situacao = Lista->situacao_outroacerto;
    try {
        SaveUpdates(banco(), {&a}, [&] {
            Lista->GravaOutroAcerto(a);
            // With no lot left after a removal, the settlement is still saved with its new
            // amounts, but there is no lot to mark or link.
            if (lote == 0)
                return;
            // Whole when the first price line settles all its heads.
            const QVariantMap linha = SelectRow(
                QStringLiteral("SELECT QUANTIDADE, QUANTIDADE_ACERTO FROM ORVIK_PEC.LOTE_ABATE_PRECO\n"
                               " WHERE ID_LOTE_ABATE = :LOTE ORDER BY ID_LOTE_ABATE_PRECO"),
                {{"LOTE", lote}});
            // Equal heads, such as 40 and 40, mark the lot as whole; 40 against 25 marks it as
            // partial. No price line or a null quantity also means partial. kLotesElegiveis reads
            // this mark to decide whether the lot may be offered again.
            const int integral = !linha.isEmpty() && !linha.value("QUANTIDADE").isNull() &&
                                         linha.value("QUANTIDADE").toDouble() == linha.value("QUANTIDADE_ACERTO").toDouble()
                                     ? 1
                                     : 0;
            settlement::Executa(QStringLiteral("UPDATE /*PRG# 3332*/ ORVIK_PEC.LOTE_ABATE SET INTEGRAL = :INTEGRAL "
                                               "WHERE ID_LOTE_ABATE = :LOTE"),
                                {{"INTEGRAL", integral}, {"LOTE", lote}});
            // After a removal the lots left already have their links, and a second insert would
            // link one of them twice.
            if (exclusao)
                return;
            settlement::Executa(QStringLiteral("INSERT /*PRG# 3332*/ INTO ORVIK_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO,\n"
                                               "       ID_LOTE_ABATE)\n"
                                               "VALUES (nextval('orvik_pec.sq_acerto_lote'), :ID_ACERTO, :LOTE)"),
                                {{"ID_ACERTO", IdAcerto()}, {"LOTE", lote}});
        });
    } catch (...) {
        Lista->situacao_outroacerto = situacao;
        throw;
    }
    // The state changes only now that the save has gone through. The row goes back to edit and the
    // lists are read again to show the new link and the payment lines.
    Lista->situacao_outroacerto = QStringLiteral("A");
    if (a.State() == DataSetState::Browse)
        a.Edit();
    AbreLotes();
    AbreFormaPagamento();
    // Clears the removal flag, so the next call adds a lot again.
    Lista->exclusao = 0;
}

// Takes the current lot out of the settlement and lets AdicionaLote value the rest. It works with
// no confirmation and refuses while advances exist, for the same reason as an addition.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton6Click(QObject *)
{
    if (TemAdiantamentos()) {
        MessageBox(tr("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        PageControl1->setCurrentWidget(TS_Adiantamentos);
        return;
    }
    if (Q_LotesAbatidos->IsEmpty())
        return;
    const double lote = Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE").AsFloat();
    // The lot leaves and the settlement is valued again in one transaction.
    Transaction tx(banco());
    // This flag is how AdicionaLote learns that it has to value the remaining lots instead of
    // asking for a new one.
    Lista->exclusao = 1;
    try {
        // A partial lot is marked whole again as it leaves. kLotesElegiveis wants a lot in no live
        // settlement to be whole, so without this it could not be offered again once its link is
        // gone.
        if (Q_LotesAbatidos->FieldByName("INTEGRAL").AsInteger() == 0)
            settlement::Executa(QStringLiteral("UPDATE /*PRG# 3332*/ ORVIK_PEC.LOTE_ABATE SET INTEGRAL = 1 "
                                               "WHERE ID_LOTE_ABATE = :LOTE"),
                                {{"LOTE", lote}});
        settlement::Executa(QStringLiteral("DELETE /*PRG# 3332*/ FROM ORVIK_PEC.ACERTO_LOTE\n"
                                           " WHERE ID_ACERTO = :ID_ACERTO AND ID_LOTE_ABATE = :LOTE"),
                            {{"ID_ACERTO", IdAcerto()}, {"LOTE", lote}});
        AbreOcorrencias();
        // The lots must be read again between the delete and AdicionaLote, which values whatever
        // this list holds; otherwise the removed lot would be counted once more.
        AbreLotes();
        AdicionaLote();
        tx.Commit();
    } catch (...) {
        // On success AdicionaLote clears the flag itself. After an error it is cleared here, or
        // the next addition would run as a removal.
        Lista->exclusao = 0;
        throw;
    }
}

// Opens the discount window, which needs at least one lot. The lots are read again first, so the
// check rests on the database and not on an old list.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton3Click(QObject *)
{
    AbreLotes();
    if (Q_LotesAbatidos->IsEmpty()) {
        MessageBox(tr("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto."), tr("Atenção"),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    auto *parametros = CreateForm<TF_FaturamentoDetalheDesconto>(this, nullptr, Lista);
    // Frees the window when the handler ends, also after an exception.
    struct Libera {
        TF_FaturamentoDetalheDesconto *f;
        ~Libera() { f->Free(); }
    } libera{parametros};
    // The window is told to work on lots of status 'R' before it is shown.
    parametros->situacao_lote = QStringLiteral("R");
    parametros->ShowModal();
}

// Removes all advances of the settlement and sets its amounts back to what the lots alone give.
// Without advances it ends before the question is asked.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton8Click(QObject *)
{
    if (!TemAdiantamentos() || MessageBox(tr("Confirma a Exclusão dos Adiantamentos deste Acerto?"), tr("Atenção"),
                                          MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    Query &a = Acerto();
    Query &links = *Q_AdiantamentosNotaEntrada;
    try {
        if (a.State() == DataSetState::Browse)
            a.Edit();
        // The gross is worked out again from the price lines of the settlement's lots. The order's
        // PESO_MORTO picks the kind of weight: 'V' when it is zero or null, 'M' otherwise. No
        // lines give 0.
        const double bruto =
            SelectValue(QStringLiteral(
                            "SELECT /*PRG# 3332*/ NVL(ROUND(SUM(CASE WHEN PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(\n"
                            "                                  O.CODIGO_EMPRESA) = '@'\n"
                            "                             THEN LP.VALOR_UNITARIO * LP.PESO_LIQUIDO / 15\n"
                            "                             ELSE LP.VALOR_UNITARIO * LP.PESO_LIQUIDO END), 2), 0)\n"
                            "  FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                            "  JOIN ORVIK_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
                            "  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO\n"
                            "  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO\n"
                            " WHERE AL.ID_ACERTO = :ID_ACERTO\n"
                            "   AND LP.TIPO_PESO = CASE WHEN NVL(O.PESO_MORTO, 0) = 0 THEN 'V' ELSE 'M' END"),
                        {{"ID_ACERTO", IdAcerto()}})
                .toDouble();
        // A gross of 10000 at a rate of 2 gives 200 here; with 50 in ICMS_ORIGEM, gross and net
        // both become 50 + 10000 - 200 = 9850.
        const double funrural = settlement::Redonda(2, a.FieldByName("ALIQUOTA_FUNRURAL").AsFloat() * bruto / 100);
        const double valor = a.FieldByName("ICMS_ORIGEM").AsFloat() + bruto - funrural;
        a.FieldByName("VALOR_BRUTO").SetAsFloat(valor);
        a.FieldByName("VALOR_LIQUIDO").SetAsFloat(valor);
        a.FieldByName("VALOR_FUNRURAL").SetAsFloat(funrural);
        for (const char *c : {"VALOR_ADIANTAMENTO", "VALOR_DESPESAS", "ADIANTAMENTO_COMPRA"})
            a.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
        // Each Delete brings the next row under the cursor, so the loop has no Next and ends when
        // the list is empty.
        for (links.First(); !links.IsEmpty();)
            links.Delete();
        // The amounts and the deleted links are saved together, so the settlement cannot end up
        // without its advances but with the old net, or the reverse.
        SaveUpdates(banco(), {&a, &links}, [&] { Lista->GravaOutroAcerto(a); });
    } catch (...) {
        // Recovery drops the cached deletions and reads the advances back. Its own errors are
        // swallowed so that the rethrow below passes on the error that started it.
        try {
            links.CancelUpdates();
            Lista->desconto_pf = a.FieldByName("VALOR_DESPESAS").AsFloat();
            Lista->adiantamento = a.FieldByName("VALOR_ADIANTAMENTO").AsFloat();
            AbreAdiantamentos();
        } catch (...) {
        }
        throw;
    }
    if (a.State() == DataSetState::Browse)
        a.Edit();
    // The list form's copies follow the zeros in the row only after the save; otherwise a later
    // lot would take the removed amounts into account again.
    Lista->desconto_pf = 0;
    Lista->adiantamento = 0;
    AbreAdiantamentos();
    AbreFormaPagamento();
}

// ---- Payment lines -----------------------------------------------------------

void TF_ItemFaturamentoDetalheSituacao::LinhaPagamentoClick(QObject *Sender)
{
    // Handles insert, alter and delete of a payment line for the three buttons. The line needs the
    // settlement's id and the dialog works on this form's query, so the settlement is saved before
    // anything else.
    Query &a = Acerto();
    // A settlement never saved is saved first (its handler makes the lines).
    if (a.State() == DataSetState::Insert) {
        Lista->SalvaOutroAcerto();
        if (a.State() == DataSetState::Browse)
            a.Edit();
    }
    // SpeedButton5 is not tested for: whatever is neither insert nor delete is an alteration.
    const bool inclui = Sender == SpeedButton1;
    const bool exclui = Sender == SpeedButton2;
    // This check comes after the save above because a new settlement may have gained its lines
    // there.
    if (!inclui && Q_FormaPagamento->IsEmpty())
        return;
    auto *dialogo = CreateForm<TF_DetalheAcertoFormaPagamentoSituacao>(this, this);
    // Cleans up on every way out of the dialog. It frees the form, forgets the chosen species,
    // reads the lines again and puts the settlement back in edit.
    struct Fim {
        TF_ItemFaturamentoDetalheSituacao *f;
        TF_DetalheAcertoFormaPagamentoSituacao *d;
        ~Fim()
        {
            d->Free();
            // A species left over from this dialog would be written to the next line posted, since
            // Q_FormaPagamentoBeforePost takes any value it finds here.
            f->especie_escolhida.clear();
            // A destructor that throws during unwinding ends the program, so errors from reading
            // the lines again stop here.
            try {
                f->AbreFormaPagamento();
                Query &a = f->Acerto();
                if (a.State() == DataSetState::Browse && !a.IsEmpty())
                    a.Edit();
            } catch (...) {
            }
        }
    } fim{this, dialogo};
    if (inclui) {
        situacao_pagamento = QStringLiteral("N");
        dialogo->NovoRegistro(*Q_FormaPagamento);
    } else if (exclui) {
        dialogo->ExcluiRegistro(*Q_FormaPagamento, true, 0);
    } else {
        situacao_pagamento = QStringLiteral("A");
        dialogo->AlteraRegistro(*Q_FormaPagamento);
    }
}

// Gives a new line its key, its settlement and status 'R'. The list query filters on that status,
// so a line without it would vanish from the grid at the next opening.
void TF_ItemFaturamentoDetalheSituacao::Q_FormaPagamentoNewRecord(Query &q)
{
    q.FieldByName("ID_ACERTO_FORMA_PAGAMENTO")
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    q.FieldByName("ID_ACERTO").SetAsFloat(IdAcerto());
    q.FieldByName("SITUACAO_PAGAMENTO").SetAsString(QStringLiteral("R"));
}

// Completes the species and checks percentage and account before a line is stored. Unlike
// TF_ItemFaturamentoDetalhe, it derives no value from the percentage, nor the reverse.
void TF_ItemFaturamentoDetalheSituacao::Q_FormaPagamentoBeforePost(Query &q)
{
    // The species the dialog's list stands on (the line's own while none was
    // chosen, the list's first for a new line).
    if (!especie_escolhida.isNull())
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie_escolhida);
    // A line still without a species gets the one with the lowest id. The list query joins the
    // species table, so a line left without one would not be shown.
    if (q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").IsNull())
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
            .SetValue(SelectValue(QStringLiteral("SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ORVIK_FIN.ESPECIE_TITULO")));
    // A total above 100 % is not stored.
    const double outras = SelectValue(QStringLiteral("SELECT NVL(SUM(PERCENTAGEM), 0) FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                                     " WHERE ID_ACERTO = :ID_ACERTO AND ID_ACERTO_FORMA_PAGAMENTO <> :ID"),
                                      {{"ID_ACERTO", IdAcerto()}, {"ID", q.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").AsFloat()}})
                              .toDouble();
    // The line's own stored percentage is left out of the sum by its id, so inserts and
    // alterations need no separate cases. Others at 70 and this line at 30 give 100 and pass;
    // 30.01 is refused. Rounding first keeps tiny floating-point remainders from refusing an exact
    // 100.
    if (settlement::Redonda(2, outras + q.FieldByName("PERCENTAGEM").AsFloat()) > 100) {
        MessageDlg(tr("Porcentagem não deve ultrapassar a 100% !"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // The account is checked only with the unified chart of accounts switched on, and a line
    // without an account passes.
    const QVariant empenho = q.FieldByName("CODIGO_EMPENHO").Value();
    if (RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1 && !empenho.isNull() &&
        !settlement::EmpenhoContaDaEmpresa(empenho, Lista->Empresa())) {
        MessageDlg(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                      "necessário configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
}

// Chooses between two layouts by the current line. One with an advance or an occurrence share
// shows all eight columns; otherwise the gross, advance and occurrence columns are hidden.
void TF_ItemFaturamentoDetalheSituacao::Q_FormaPagamentoAfterScroll(Query &q)
{
    const bool completo = !q.IsEmpty() && (q.FieldByName("VALOR_ADIANTAMENTO").AsFloat() != 0 ||
                                           q.FieldByName("VALOR_OCORRENCIA").AsFloat() != 0);
    static const int todas[] = {74, 95, 80, 78, 70, 80, 82, 90};
    // The zeros belong to the three hidden columns and are never applied, because a width is set
    // only on a visible column.
    static const int simples[] = {120, 200, 100, 100, 0, 0, 0, 130};
    // The bound of 8 is the length of both width tables; the column count covers a grid with
    // fewer.
    for (int i = 0; i < DBGrid2->ColumnCount() && i < 8; ++i) {
        const bool visivel = completo || (i < 4 || i == 7);
        DBGrid2->Column(i)->SetVisible(visivel);
        if (visivel)
            DBGrid2->Column(i)->SetWidth(completo ? todas[i] : simples[i]);
    }
}

// ---- Occurrences --------------------------------------------------------------

void TF_ItemFaturamentoDetalheSituacao::SpeedButton7Click(QObject *)
{
    // Insert fires the new-record handler, which gives the row its key and settlement before the
    // user types. The focus goes to the grid because leaving it is what posts the row.
    Q_OcorrenciaAcerto->Insert();
    DBGrid4->setFocus();
    DBGrid4->SetSelectedIndex(Data);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton11Click(QObject *)
{
    if (Q_OcorrenciaAcerto->IsEmpty())
        return;
    // An existing row opens for editing with the cursor on the amount. An empty list is left alone
    // above, since there is no row to edit.
    Q_OcorrenciaAcerto->Edit();
    DBGrid4->setFocus();
    DBGrid4->SetSelectedIndex(Valor);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton10Click(QObject *)
{
    if (Q_OcorrenciaAcerto->IsEmpty() ||
        MessageBox(tr("Confirma a exclusão desta Ocorrência?"), tr("Atenção"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The delete does not wait for the editor's save command: the AfterDelete handler saves it at
    // once together with the settlement.
    Q_OcorrenciaAcerto->Delete();
}

// The key is needed before the post, because the balance check there leaves the row itself out by
// this id.
void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoNewRecord(Query &q)
{
    q.FieldByName("ID_OCORRENCIA_ACERTO").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_OCORRENCIA_ACERTO")));
    q.FieldByName("ID_ACERTO").SetAsFloat(IdAcerto());
}

// Checks the code when the user leaves its column. The column left is taken from colunaOcorrencia,
// since the grid's own index may already be the new one.
void TF_ItemFaturamentoDetalheSituacao::DBGrid4ColExit(QObject *)
{
    Query &q = *Q_OcorrenciaAcerto;
    const int anterior = colunaOcorrencia;
    colunaOcorrencia = DBGrid4->SelectedIndex();
    // Nothing is checked if another column was left, if the row is not being edited or if the code
    // is blank, so the user can walk through the grid freely.
    if (anterior != Codigo || q.State() == DataSetState::Browse ||
        q.FieldByName("CODIGO_OCORRENCIA").AsString().trimmed().isEmpty())
        return;
    if (settlement::CopiaOcorrencia(q))
        return;
    atencao(tr("Código da Ocorrência não cadastrado!"));
    // An unknown code brings the cursor back to its column, and the remembered column is set with
    // it so that the next exit is checked again.
    DBGrid4->SetSelectedIndex(Codigo);
    colunaOcorrencia = Codigo;
}

// Lets the user pick an occurrence from a search, for the cell's button and for F3. The row must
// already be in edit or insert, as the chosen code is written straight into it.
void TF_ItemFaturamentoDetalheSituacao::DBGrid4EditButtonClick(QObject *)
{
    Query &q = *Q_OcorrenciaAcerto;
    if (!F_PesquisaGlobal5 || q.State() == DataSetState::Browse)
        return;
    const QVariant codigo =
        F_PesquisaGlobal5->Open(settlement::SqlPesquisaOcorrencia(), 1, 1, 1, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    q.FieldByName("CODIGO_OCORRENCIA").SetValue(codigo);
    settlement::CopiaOcorrencia(q);
    // The cursor skips the description and type, which CopiaOcorrencia deals with, and the
    // remembered column is set first so that this jump is not taken for leaving the code.
    colunaOcorrencia = Observacao;
    DBGrid4->SetSelectedIndex(Observacao);
}

// Refuses an occurrence that would push the settlement's net below zero. The general checks of
// VerificaOcorrencia run first.
void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoBeforePost(Query &q)
{
    settlement::VerificaOcorrencia(q);
    // Credits less debits of the other occurrences, with this row at its new value.
    const double outras = SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ NVL(SUM(CASE O.TIPO WHEN 'C' THEN OA.VALOR\n"
                                                     "                                      WHEN 'D' THEN -OA.VALOR END), 0)\n"
                                                     "  FROM ORVIK_PEC.OCORRENCIA_ACERTO OA\n"
                                                     "  JOIN ORVIK_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA\n"
                                                     " WHERE OA.ID_ACERTO = :ID_ACERTO AND OA.ID_OCORRENCIA_ACERTO <> :ID"),
                                      {{"ID_ACERTO", IdAcerto()}, {"ID", q.FieldByName("ID_OCORRENCIA_ACERTO").AsFloat()}})
                              .toDouble();
    const double valor = q.FieldByName("VALOR").AsFloat();
    // A debit lowers the balance; any other type raises it.
    const double saldo = q.FieldByName("TIPO").AsString() == QLatin1String("D") ? outras - valor : outras + valor;
    // With a net of 500 and other credits of 100, a debit of 600 gives a balance of -500 and a
    // rest of exactly 0, which passes; a debit of 700 gives -600 and is refused. A balance of zero
    // or more needs no look at the net.
    if (saldo < 0 && Acerto().FieldByName("VALOR_LIQUIDO").AsFloat() + saldo < 0) {
        atencao(tr("O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor "
                   "que zero!"));
        Abort();
    }
}

// Saves a posted or deleted occurrence as soon as it happens. On failure the cached change is
// dropped, the list is read again and the list form's state is restored, so the screen goes back
// to what is stored.
void TF_ItemFaturamentoDetalheSituacao::GravaComOcorrencia(bool aposPost)
{
    Query &q = *Q_OcorrenciaAcerto;
    Query &a = Acerto();
    const QString situacao = Lista->situacao_outroacerto;
    try {
        // The occurrence and the settlement's save in one transaction.
        SaveUpdates(banco(), {&q, &a}, [&] { Lista->GravaOutroAcerto(a); });
    } catch (...) {
        Lista->situacao_outroacerto = situacao;
        // A failure during this recovery must not hide the first error, so it is swallowed.
        try {
            q.CancelUpdates();
            AbreOcorrencias();
        } catch (...) {
        }
        // After a post the error goes on to the caller, so that whoever asked for the post learns
        // of it. After a delete it ends here, and the row is back in the list that was just read.
        if (aposPost)
            throw;
        return;
    }
    if (a.State() == DataSetState::Browse)
        a.Edit();
    // The payment lines show a share of the occurrences, so they are read again after the save.
    AbreFormaPagamento();
}

void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoAfterPost(Query &) { GravaComOcorrencia(true); }

void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoAfterDelete(Query &) { GravaComOcorrencia(false); }
