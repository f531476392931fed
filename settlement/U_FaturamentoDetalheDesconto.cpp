/*
 * Lets the user pick which advances of a cattle purchase order a settlement deducts, and works the
 * settlement's values out again from that choice. The chosen advances are rows of
 * TEMP_ADIANTAMENTO_NOTA_ENTRADA; adding, removing or editing one ends in AbreListas, which
 * reloads both lists and the two totals. Ok posts the pending row, joins the totals with what the
 * settlement already stores, checks the sums and saves in one transaction, for an ordinary
 * settlement (Cabecalho) or a real one (Situacao). ParametrosConfirmados carries the outcome to
 * FormClose, which empties the chosen rows unless it is 1.
 */
#include "settlement/U_FaturamentoDetalheDesconto.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "settlement/AcertoCalculoSql.h"
#include "settlement/AcertoFundos.h"
#include "settlement/AcertoRegras.h"
#include "settlement/Execucao.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoDetalheSituacao.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"
#include "settlement/U_ItemFaturamentoDetalheSituacao.h"

#include <QAbstractItemView>

using namespace orvik;
using settlement::Redonda;

// Static, so one value serves all instances of the dialog: FormShow has to reset it, or a
// confirmation from an earlier showing would still count in FormClose.
int TF_FaturamentoDetalheDesconto::ParametrosConfirmados = 0;

namespace {

// The connection a plain Query works on. The transactions and SaveUpdates of both Ok paths take it
// from here, so the settlement row and what its callback writes go through the same database.
Database &banco()
{
    Query q;
    return *q.GetDatabase();
}

// Money as the messages show it, with two decimals even for zero, so 0 reads as 0.00 in the
// pattern's grouping.
QString valor(double v) { return FormatFloat(QStringLiteral("#,###,##0.00"), v); }

// Advance links of a settlement's notes in their three shapes: by the payable
// of an order advance, by the order advance itself, by a supplier advance's
// payable that is no order advance's.
const char *const kLinksAcerto = R"SQL(SELECT /*PRG# 3321*/ NVL(SUM(L.VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
 WHERE L.SEQUENCIAL_NOTA_ENTRADA IN (SELECT AF.SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF
                                      WHERE AF.ID_ACERTO = :ID_ACERTO
                                     UNION SELECT A.SEQUENCIAL_NOTA_ENTRADA FROM ORVIK_PEC.ACERTO A
                                      WHERE A.ID_ACERTO = :ID_ACERTO)
   AND (EXISTS (SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
                 WHERE AC.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR)
        OR (L.SEQUENCIAL_TITULO_PAGAR IS NULL
            AND EXISTS (SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
                         WHERE AC.ID_ADIANTAMENTO_COMPRA_GADO = L.ID_ADIANTAMENTO_COMPRA_GADO))
        OR (EXISTS (SELECT 1 FROM ORVIK_FIN.ADIANTAMENTO_FORNECEDOR AF
                     WHERE AF.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR)
            AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
                             WHERE AC.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR))))SQL";

// What of the order's advances is linked already: to a note (ordinary) or to
// the real settlement, each link of an advance's account and key.
const char *const kJaVinculado = R"SQL(SELECT /*PRG# 3321*/ NVL(SUM(L.VALOR), 0) FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L
 WHERE (L.SEQUENCIAL_NOTA_ENTRADA = :NOTA OR (CAST(:NOTA AS numeric) = 0 AND L.ID_ACERTO = :ID_ACERTO))
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_COMPRA_GADO AC
                WHERE AC.ID_ORDEM_COMPRA_GADO = :ORDEM
                  AND AC.CODIGO_EMPENHO IS NOT DISTINCT FROM L.CODIGO_EMPENHO
                  AND (AC.ID_ADIANTAMENTO_COMPRA_GADO = L.ID_ADIANTAMENTO_COMPRA_GADO
                       OR AC.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR)))SQL";

} // namespace

// A non-null situacao puts the dialog on a real settlement. Without it the accessors below read
// cabecalho, which must then be non-null and outlive the dialog.
TF_FaturamentoDetalheDesconto::TF_FaturamentoDetalheDesconto(QWidget *owner, TF_FaturamentoDetalhe *cabecalho,
                                                             TF_FaturamentoDetalheSituacao *situacao)
    : TCF_FaturamentoDetalheDesconto(owner), Cabecalho(cabecalho), Situacao(situacao)
{
    // Double clicks share the handlers of the buttons, which is why those handlers test
    // isEnabled() themselves: a grid still raises its event while the button is disabled.
    B_Adiciona->OnClick = [this](QObject *s) { B_AdicionaClick(s); };
    B_Remove->OnClick = [this](QObject *s) { B_RemoveClick(s); };
    B_Ok->OnClick = [this](QObject *s) { B_OkClick(s); };
    // The hidden exit button and its menu item confirm as Ok does.
    B_Sair->OnClick = [this](QObject *s) { B_OkClick(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { B_AdicionaClick(s); };
    DBGrid2->OnDblClick = [this](QObject *s) { B_RemoveClick(s); };
    DBGrid2->OnColExit = [this](QObject *s) { DBGrid2ColExit(s); };
    Q_Adiantamento->AfterOpen = [this](Query &q) { Q_AdiantamentoAfterOpen(q); };
    Q_TempAdiantamento->AfterOpen = [this](Query &q) { Q_TempAdiantamentoAfterOpen(q); };
    Q_TempAdiantamento->BeforePost = [this](Query &q) { Q_TempAdiantamentoBeforePost(q); };
    Q_TempAdiantamento->AfterPost = [this](Query &q) { Q_TempAdiantamentoAfterPost(q); };
}

// Situacao decides first in this accessor and the next two, so a dialog given both windows works
// on the real settlement's order, company and record.
double TF_FaturamentoDetalheDesconto::Ordem() const
{
    return Situacao ? Situacao->Ordem() : Cabecalho->Ordem();
}

double TF_FaturamentoDetalheDesconto::Empresa() const
{
    return Situacao ? Situacao->Empresa() : Cabecalho->Empresa();
}

// The settlement row being edited, as a live reference into the owning window's query: Cancel or
// Edit on it acts on that window too.
Query &TF_FaturamentoDetalheDesconto::Registro() const
{
    return Situacao ? *Situacao->Q_OutroAcerto : *Cabecalho->Q_Acerto;
}

// The supplier of the settlement itself wins. Without one, the lowest supplier code registered for
// the order's owner is used, and when the owner has none the null result becomes 0.
double TF_FaturamentoDetalheDesconto::Fornecedor()
{
    Query &a = Registro();
    if (!a.IsEmpty() && a.FindField("CODIGO_FORNECEDOR") && !a.FieldByName("CODIGO_FORNECEDOR").IsNull())
        return a.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    return SelectValue(QStringLiteral("SELECT MIN(F.CODIGO_FORNECEDOR) FROM ORVIK_MAT.FORNECEDOR F\n"
                                      "  JOIN ORVIK_PEC.ORDEM_COMPRA_GADO O ON O.ID_ENTIDADE_PROPRIETARIO = F.ID_ENTIDADE\n"
                                      " WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM"),
                       {{"ORDEM", Ordem()}})
        .toDouble();
}

// The incoming note the advances are for: the row current in the editor's notes list first, then
// the settlement's own note. A real settlement or a missing editor gives 0, and callers take 0 as
// no note and skip the steps that touch one.
double TF_FaturamentoDetalheDesconto::NotaAtual() const
{
    if (Situacao || !Cabecalho->F_ItemFaturamentoDetalhe)
        return 0;
    Query &notas = *Cabecalho->F_ItemFaturamentoDetalhe->Q_AcertoNotaFiscal;
    if (notas.Active() && !notas.IsEmpty() && !notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull())
        return notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    Query &a = *Cabecalho->Q_Acerto;
    return a.IsEmpty() ? 0 : a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
}

void TF_FaturamentoDetalheDesconto::FormCreate(QObject *Sender)
{
    TCF_FaturamentoDetalheDesconto::FormCreate(Sender);
    // Keeps the list's query text as the form defines it, before anything can change it;
    // AbreListas and B_RemoveClick put this text back.
    sql_adiantamento = Q_Adiantamento->SQL.Text();
}

void TF_FaturamentoDetalheDesconto::FormShow(QObject *Sender)
{
    TCF_FaturamentoDetalheDesconto::FormShow(Sender);
    // Both results start as not confirmed and not aborted. Closing the dialog without Ok therefore
    // finds 0 here and discards the chosen rows.
    ParametrosConfirmados = 0;
    Abortado = false;
    // A value the caller set before showing the dialog is kept; just an empty one becomes C.
    if (situacao_lote.isEmpty())
        situacao_lote = QStringLiteral("C");
    edtDespesa->setFocus();
    // Must come before the two clean-ups below, which decide by the totals that this call loads
    // from the chosen rows.
    AbreListas();
    // Leftovers of a total that is 0 go: the ICMS rows, then the purchase
    // and financial rows (the lists stay as shown).
    const QVariantMap o{{"ORDEM", Ordem()}};
    // A total of 0 can still have rows behind it, for instance one advance whose value was edited
    // to 0. NVL counts a row without TIPO as ICMS; a bare NOT IN on null would match nothing and
    // leave that row behind.
    if (edtAdiantamentoIcms->Value() == 0)
        settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                           " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                                           "   AND NVL(TIPO, ' ') NOT IN ('COMPRA', 'FINANCEIRO')"),
                            o);
    if (edtAdiantamentoCompra->Value() == 0)
        settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                           " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND TIPO IN ('COMPRA', 'FINANCEIRO')"),
                            o);
}

// Reloads both lists, the totals and the button states from the database. Every change to the
// chosen rows has to end here, because the Ok paths read the totals from the edit fields and not
// from the table. Closing the queries also drops an edit that was not posted.
void TF_FaturamentoDetalheDesconto::AbreListas()
{
    Q_Adiantamento->Close();
    if (Q_Adiantamento->SQL.Text() != sql_adiantamento)
        Q_Adiantamento->SQL.SetText(sql_adiantamento);
    Q_Adiantamento->ParamByName("ORDEM").SetAsFloat(Ordem());
    Q_Adiantamento->ParamByName("FORNECEDOR").SetAsFloat(Fornecedor());
    Q_Adiantamento->ParamByName("EMPRESA").SetAsFloat(Empresa());
    Q_Adiantamento->Open();
    Q_TempAdiantamento->Close();
    Q_TempAdiantamento->ParamByName("ORDEM").SetAsFloat(Ordem());
    Q_TempAdiantamento->Open();
    AbreTotais();
    B_Adiciona->setEnabled(!Q_Adiantamento->IsEmpty());
    B_Remove->setEnabled(!Q_TempAdiantamento->IsEmpty());
}

// Splits the chosen rows of the order into two totals in one pass. Rows of 300 typed ICMS COMPRA,
// 500 typed COMPRA and 200 typed FINANCEIRO give 300 for ICMS and 700 for purchase. With no rows
// both are 0 and not null.
void TF_FaturamentoDetalheDesconto::AbreTotais()
{
    const QVariantMap t = SelectRow(
        QStringLiteral("SELECT /*PRG# 3321*/\n"
                       "       NVL(SUM(CASE WHEN NVL(TIPO, ' ') NOT IN ('COMPRA', 'FINANCEIRO') THEN VALOR END), 0) AS ICMS,\n"
                       "       NVL(SUM(CASE WHEN TIPO IN ('COMPRA', 'FINANCEIRO') THEN VALOR END), 0) AS COMPRA\n"
                       "  FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
        {{"ORDEM", Ordem()}});
    edtAdiantamentoIcms->SetValue(t.value("ICMS").toDouble());
    edtAdiantamentoCompra->SetValue(t.value("COMPRA").toDouble());
}

void TF_FaturamentoDetalheDesconto::Q_AdiantamentoAfterOpen(Query &q)
{
    for (const char *c : {"Valor", "RESSARCIMENTO_ABERTO", "VALOR_TOTAL"})
        q.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoAfterOpen(Query &q)
{
    q.FieldByName("VALOR").DisplayFormat = QStringLiteral("##,###,##0.00");
}

// Moves the selected advances into the chosen rows, one at a time and without a common
// transaction: when one is refused, those before it stay added and those after it are not tried.
void TF_FaturamentoDetalheDesconto::B_AdicionaClick(QObject *)
{
    if (!B_Adiciona->isEnabled() || Q_Adiantamento->IsEmpty())
        return;
    QList<int> linhas = DBGrid1->SelectedRows();
    // Without a multiple selection the current row is the one meant, which is also what a double
    // click relies on.
    if (linhas.isEmpty())
        linhas << Q_Adiantamento->RecNo();
    // The lists show what was added, also when one advance stops the rest.
    struct Reabre {
        TF_FaturamentoDetalheDesconto *f;
        // Runs on every way out, including the refusals that throw. It swallows its own errors
        // because an exception leaving a destructor, above all while another one is being handled,
        // ends the program.
        ~Reabre()
        {
            try {
                f->AbreListas();
            } catch (...) {
            }
        }
    } reabre{this};
    const double ordem = Ordem();
    const double nota = NotaAtual();
    const QDate hoje = RetornaDataHoraServidor().date();
    struct Linha {
        QVariant chave, empenho;
        QString tipo;
        int titulo;
        double valor, ressarcimento;
    };
    // The rows are copied first, as reading them moves the list's cursor. The second loop then
    // works from the copies alone and does not depend on where the cursor stands.
    QList<Linha> escolhidas;
    for (int r : linhas) {
        Q_Adiantamento->SetRecNo(r);
        Query &q = *Q_Adiantamento;
        escolhidas.append({q.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value(), q.FieldByName("CODIGO_EMPENHO").Value(),
                           q.FieldByName("TIPO").AsString(), int(q.FieldByName("TITULO_PAGAR").AsInteger()),
                           q.FieldByName("Valor").AsFloat(), q.FieldByName("RESSARCIMENTO_ABERTO").AsFloat()});
    }
    for (const Linha &l : escolhidas) {
        // The key is a payable's number just when titulo is 1, so the search for a link by payable
        // makes sense for those advances alone, and needs a current note.
        const bool jaNaNota =
            l.titulo == 1 && nota != 0 &&
            !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA\n"
                                        " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE AND SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                         {{"CHAVE", l.chave}, {"NOTA", nota}})
                 .isNull();
        // One advance may stand once among the order's chosen rows. To change its amount the user
        // removes it and adds it again, or edits its value in the list.
        const bool jaEscolhida =
            !SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                        " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND ID_ADIANTAMENTO_COMPRA_GADO = :CHAVE"),
                         {{"ORDEM", ordem}, {"CHAVE", l.chave}})
                 .isNull();
        if (jaNaNota || jaEscolhida) {
            MessageBox(tr("Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um único "
                          "lançamento com o valor total."),
                       tr("Atenção"), MB_OK | MB_ICONWARNING);
            return;
        }
        // Links of the same account in this order's settlements (their notes,
        // or the real settlements themselves).
        const QVariant vinculado = SelectValue(
            QStringLiteral("SELECT /*PRG# 3321*/ L.VALOR FROM ORVIK_PEC.ADIANTAMENTO_NOTA_ENTRADA L\n"
                           " WHERE L.CODIGO_EMPENHO IS NOT DISTINCT FROM CAST(:EMPENHO AS numeric)\n"
                           "   AND (EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_NOTA_FISCAL AF\n"
                           "                  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AF.ID_ACERTO\n"
                           "                 WHERE AF.SEQUENCIAL_NOTA_ENTRADA = L.SEQUENCIAL_NOTA_ENTRADA\n"
                           "                   AND A.ID_ORDEM_COMPRA_GADO = :ORDEM)\n"
                           "        OR EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO A WHERE A.ID_ACERTO = L.ID_ACERTO\n"
                           "                      AND A.SITUACAO_ACERTO = 'R' AND A.ID_ORDEM_COMPRA_GADO = :ORDEM))\n"
                           " ORDER BY L.ID_ADIANTAMENTO_NOTA_ENTRADA"),
            {{"EMPENHO", l.empenho}, {"ORDEM", ordem}});
        Adiantamento_compra_gado = l.chave.toString();
        // An advance with no payable gets an empty map and so counts as not paid below. That
        // refuses it, unless its type contains ICMS.
        const QVariantMap titulo =
            l.titulo == 1 ? SelectRow(QStringLiteral("SELECT DATA_BAIXA, DATA_VENCIMENTO FROM ORVIK_FIN.TITULO_PAGAR\n"
                                                     " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
                                      {{"CHAVE", l.chave}})
                          : QVariantMap();
        const bool liquidado = !titulo.isEmpty() && !titulo.value("DATA_BAIXA").isNull();
        const QString naoLiquidado = tr("O adiantamento não está liquidado! Efetue a liquidação deste título para poder "
                                        "inclui-lo no acerto!");
        const bool icms = l.tipo.contains(QLatin1String("ICMS"));
        // Q_TempAdiantamento is not reopened inside the loop, so its emptiness is that of the
        // moment of the click for each selected row. If the list was empty then, the whole
        // selection takes this branch.
        if (vinculado.isNull() || Q_TempAdiantamento->IsEmpty()) {
            if (!icms && !liquidado)
                throw Error(naoLiquidado);
            // An unpaid ICMS advance is accepted until its payable falls due: due today it passes,
            // due yesterday it is refused. The comparison uses the server's date, so the
            // workstation's clock has no say.
            if (icms && !titulo.isEmpty() && !liquidado && titulo.value("DATA_VENCIMENTO").toDate() < hoje)
                throw Error(tr("O adiantamento está vencido! Efetue a liquidação do título ") + l.chave.toString() +
                            tr(" para poder inclui-lo no acerto!"));
            // What may be deducted is the advance less its open reimbursement, stored both as the
            // value and as its ceiling. An advance of 1,000.00 with 200.00 open enters as 800.00,
            // and the user can lower it but not raise it above 800.00.
            settlement::Executa(
                QStringLiteral("INSERT /*PRG# 3321*/ INTO ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA (CODIGO_EMPENHO,\n"
                               "       VALOR, VALOR_MAXIMO, TIPO, ID_ORDEM_COMPRA_GADO, ID_ADIANTAMENTO_COMPRA_GADO,\n"
                               "       TITULO_PAGAR)\n"
                               "VALUES (:EMPENHO, :VALOR, :VALOR, :TIPO, :ORDEM, :CHAVE, :TITULO)"),
                {{"EMPENHO", l.empenho},
                 {"VALOR", l.valor - l.ressarcimento},
                 {"TIPO", l.tipo},
                 {"ORDEM", ordem},
                 {"CHAVE", l.chave},
                 {"TITULO", l.titulo}});
        } else {
            // The account already has a link in the order and the list was not empty, so here even
            // an ICMS advance must be paid. The order's chosen rows of that account then take the
            // linked value plus this one: 300.00 linked and 500.00 chosen give 800.00.
            if (!liquidado)
                throw Error(naoLiquidado);
            settlement::Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                               "   SET VALOR = :VALOR\n"
                                               " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                                               "   AND CODIGO_EMPENHO IS NOT DISTINCT FROM CAST(:EMPENHO AS numeric)"),
                                {{"VALOR", vinculado.toDouble() + l.valor}, {"ORDEM", ordem}, {"EMPENHO", l.empenho}});
        }
    }
}

// Takes the selected rows out of the chosen ones and, for the payables concerned, undoes their tie
// to the current note. The rows are collected before anything is deleted, since the cursor is
// needed to read them.
void TF_FaturamentoDetalheDesconto::B_RemoveClick(QObject *)
{
    if (!B_Remove->isEnabled() || Q_TempAdiantamento->IsEmpty())
        return;
    QList<int> linhas = DBGrid2->SelectedRows();
    if (linhas.isEmpty())
        linhas << Q_TempAdiantamento->RecNo();
    QList<QVariantMap> removidas;
    for (int r : linhas) {
        Q_TempAdiantamento->SetRecNo(r);
        Query &q = *Q_TempAdiantamento;
        removidas.append({{"EMPENHO", q.FieldByName("CODIGO_EMPENHO").Value()},
                          {"VALOR", q.FieldByName("VALOR").OldValue()},
                          {"TIPO", q.FieldByName("TIPO").Value()},
                          {"ORDEM", Ordem()},
                          {"CHAVE", q.FieldByName("ID_ADIANTAMENTO_COMPRA_GADO").Value()},
                          {"TITULO", q.FieldByName("TITULO_PAGAR").AsInteger()}});
    }
    // An edit in progress is dropped before the deletes, so that reopening the list has no
    // half-typed row to deal with.
    if (Q_TempAdiantamento->State() != DataSetState::Browse)
        Q_TempAdiantamento->Cancel();
    const double nota = NotaAtual();
    for (QVariantMap p : removidas) {
        // Taken out of the map because the DELETE has no such parameter; the map is a copy, so the
        // collected list keeps it.
        const int titulo = p.take("TITULO").toInt();
        settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA\n"
                                           " WHERE CODIGO_EMPENHO IS NOT DISTINCT FROM CAST(:EMPENHO AS numeric)\n"
                                           "   AND VALOR = :VALOR AND TIPO IS NOT DISTINCT FROM CAST(:TIPO AS varchar)\n"
                                           "   AND ID_ORDEM_COMPRA_GADO = :ORDEM AND ID_ADIANTAMENTO_COMPRA_GADO = :CHAVE"),
                            p);
        const QString tipo = p.value("TIPO").toString();
        // Only a payable stands behind the key; its binding to this note goes.
        if (titulo == 1 && nota != 0 && (tipo == QLatin1String("ICMS COMPRA") || tipo == QLatin1String("FINANCEIRO"))) {
            // Both statements name the note as well as the payable, so a payable bound to another
            // note keeps its binding. The due-date row goes first, then the payable itself is
            // released from the note.
            const QVariantMap t{{"CHAVE", p.value("CHAVE")}, {"NOTA", nota}};
            settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_MAT.VENCIMENTOS_NOTA\n"
                                               " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE AND SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                t);
            settlement::Executa(QStringLiteral("UPDATE /*PRG# 3321*/ ORVIK_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
                                               " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE AND SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                                t);
        }
    }
    Q_Adiantamento->Close();
    Q_Adiantamento->SQL.SetText(sql_adiantamento);
    AbreListas();
}

// Holds an edited value to the ceiling stored when the advance was added. With a ceiling of
// 800.00, 800.00 passes and 800.01 is refused. A row without a ceiling is not limited. Abort stops
// the post, so the row does not reach AfterPost.
void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoBeforePost(Query &q)
{
    const double informado = q.FieldByName("VALOR").AsFloat();
    const double maximo = q.FieldByName("VALOR_MAXIMO").AsFloat();
    if (!q.FieldByName("VALOR_MAXIMO").IsNull() && informado > maximo) {
        MessageBox(tr("Operação não permitida! O Valor informado ") + valor(informado) + tr(" é maior que o valor máximo ") +
                       valor(maximo) + tr(" (Valor - Ressarcimento em Aberto)."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        Abort();
    }
}

// Sends the posted row to the database at once and reloads, which is what makes the totals follow
// an edit. If applying fails, the cached change is discarded and the lists are read again before
// the error goes on, so the screen shows what is stored.
void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoAfterPost(Query &q)
{
    try {
        q.ApplyUpdates();
        q.CommitUpdates();
    } catch (...) {
        q.CancelUpdates();
        AbreListas();
        throw;
    }
    AbreListas();
}

// Leaving the value column posts the row straight away, so the totals change without the user
// leaving the line. An empty value is left in edit and not posted.
void TF_FaturamentoDetalheDesconto::DBGrid2ColExit(QObject *)
{
    Query &q = *Q_TempAdiantamento;
    TColumn *coluna = DBGrid2->SelectedColumn();
    if (q.State() == DataSetState::Edit && coluna && coluna->FieldName() == QLatin1String("VALOR") &&
        !q.FieldByName("VALOR").IsNull())
        q.Post();
}

// Posting runs the ceiling check and then AfterPost, which reloads the totals. It must therefore
// come before any reading of the two total fields, or a value just typed would be missing from
// them.
void TF_FaturamentoDetalheDesconto::GravaLinhaPendente()
{
    Query &q = *Q_TempAdiantamento;
    if (q.State() == DataSetState::Edit || q.State() == DataSetState::Insert)
        q.Post();
}

// Never returns. Cancel throws away what the calculation wrote to the settlement row, and Edit
// reopens it so that the user can go on in the editor. The pieces are translated separately and
// joined without separators, so each one carries its own spaces and brackets.
void TF_FaturamentoDetalheDesconto::Recusa(const QStringList &pecas)
{
    Query &a = Registro();
    a.Cancel();
    a.Edit();
    throw Error(pecas.join(QString()));
}

// The expenses are mentioned only when there are any; otherwise the message compares the advance
// with the gross value alone.
void TF_FaturamentoDetalheDesconto::RecusaBruto(double adiantamento, double despesa, double bruto)
{
    const QString O = tr("Operação não permitida! O Valor do Adiantamento (");
    const QString DS = tr(") mais o Valor das Despesas (");
    const QString VB = tr(") é maior que o Valor Bruto do Acerto (");
    const QString Z = tr(")! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada");
    if (despesa != 0)
        Recusa({O, valor(adiantamento), DS, valor(despesa), VB, valor(bruto), Z});
    Recusa({O, valor(adiantamento), VB, valor(bruto), Z});
}

// Writes the results of a calculation together, so that gross, net, expenses, funrural and
// advances on the row come from the same run. VALOR_ADIANTAMENTO holds both kinds of advance and
// ADIANTAMENTO_COMPRA the purchase part; their difference is how the ICMS part is found again next
// time.
void TF_FaturamentoDetalheDesconto::EscreveValores(Query &a, const Valores &v)
{
    const std::pair<const char *, double> colunas[] = {{"VALOR_BRUTO", v.bruto},         {"VALOR_ADIANTAMENTO", v.adiantamento},
                                                       {"VALOR_LIQUIDO", v.liquido},     {"VALOR_DESPESAS", v.despesas},
                                                       {"VALOR_FUNRURAL", v.funrural},   {"ADIANTAMENTO_COMPRA", v.compra}};
    for (const auto &[coluna, valor] : colunas)
        a.FieldByName(QString::fromLatin1(coluna)).SetAsFloat(valor);
}

void TF_FaturamentoDetalheDesconto::B_OkClick(QObject *)
{
    try {
        Query &t = *Q_TempAdiantamento;
        // A new row without a value is an accident of moving through the grid. It is dropped here,
        // as GravaLinhaPendente would otherwise post it.
        if (t.State() == DataSetState::Insert &&
            (t.FieldByName("VALOR").IsNull() || t.FieldByName("VALOR").AsFloat() == 0))
            t.Cancel();
        if (ModoNormal())
            OkNormal();
        else
            OkReal();
    } catch (...) {
        // Any refusal or failure counts as not confirmed, so closing the dialog afterwards clears
        // the chosen rows; the error itself goes on to the user.
        ParametrosConfirmados = 0;
        throw;
    }
}

// Ok for an ordinary settlement: recomputes its values with the chosen advances, checks them and
// saves the row together with its incoming note.
void TF_FaturamentoDetalheDesconto::OkNormal()
{
    TF_ItemFaturamentoDetalhe *editor = Cabecalho->F_ItemFaturamentoDetalhe;
    Query &a = *Cabecalho->Q_Acerto;
    const double idAcerto = a.FieldByName("ID_ACERTO").AsFloat();
    const double vinculado = SelectValue(QString::fromUtf8(kLinksAcerto), {{"ID_ACERTO", idAcerto}}).toDouble();
    if (a.State() == DataSetState::Browse)
        a.Edit();
    a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(vinculado);
    GravaLinhaPendente();
    auto v = [&a](const char *c) { return a.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    const double despesa = edtDespesa->Value();
    const double D = v("VALOR_DESPESAS") + despesa;
    const double I = edtAdiantamentoIcms->Value() + (v("VALOR_ADIANTAMENTO") - v("ADIANTAMENTO_COMPRA"));
    const double P = edtAdiantamentoCompra->Value() + v("ADIANTAMENTO_COMPRA");
    const double icmsOrigem = v("ICMS_ORIGEM");
    double F = I > 0 && icmsOrigem > 0 ? I - icmsOrigem : 0;
    if (F < 0)
        F = 0;
    const bool pessoaJuridica = a.FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() == 1;
    const double J = pessoaJuridica ? editor->valorAdiantamentoNotaFiscalPessoaJuridica(idAcerto, NotaAtual()) +
                                          edtAdiantamentoCompra->Value()
                                    : 0;
    // With nothing to deduct the settlement is left unsaved, yet the dialog counts as confirmed,
    // so FormClose keeps the chosen rows and asks its question about advances.
    if (D + P + I <= 0) {
        ParametrosConfirmados = 1;
        return;
    }
    Query &parametros = *Cabecalho->Q_Parametros;
    auto parametro = [&parametros](const char *c) {
        return parametros.IsEmpty() ? 0 : parametros.FieldByName(QString::fromLatin1(c)).AsInteger();
    };
    const QString uf = editor->UfPropriedade().first;
    const double itens = SelectValue(settlement::SqlQuantidadeItens(),
                                     {{"ID_ACERTO", idAcerto}, {"ID_LOTE_ABATE", Cabecalho->NumeroLote}})
                             .toDouble();
    // An order free of funrural is calculated with a rate of 0, whatever rate the settlement
    // stores; the transaction below writes that 0 to the row as well.
    const bool livre = SelectValue(QStringLiteral("SELECT NVL(FUNRURAL_LIVRE, 0) FROM ORVIK_PEC.ORDEM_COMPRA_GADO\n"
                                                  " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                                   {{"ORDEM", Ordem()}})
                           .toInt() == 1;
    const QVariantMap sub = SelectRow(settlement::SqlCalculaSubTotal(),
                                      {{"ID_ACERTO", idAcerto},
                                       {"ID_LOTE_ABATE", Cabecalho->NumeroLote},
                                       {"ALIQUOTA_FUNRURAL", livre ? 0.0 : v("ALIQUOTA_FUNRURAL")},
                                       {"SITUACAO", 1},
                                       {"DESPESA", D},
                                       {"UF", uf},
                                       {"ADIANTAMENTO_ICMS", icmsOrigem + F},
                                       {"QUANTIDADE_ITEM", itens},
                                       {"CODIGO_EMPRESA", Empresa()},
                                       {"VALOR_INCENTIVO", a.FieldByName("VALOR_INCENTIVO").AsString()},
                                       {"RATEAR_ITENS_VALOR_UN", parametro("AGRUPAR_ITENS_VALOR_UNITARIO")}});
    const double B = sub.value("SUBTOTAL_NOTA").toDouble();
    const double R = sub.value("FUNRURAL").toDouble();
    // The state funds stored stay withheld from the net value.
    const double N = (parametro("IMPRIME_DESPESAS_ACESSORIAS") == 1 && I > 0 ? B - P - I : B - P) -
                     settlement::FundosRetidos(idAcerto);
    // Set before saving because GeraNotaEntrada rewrites an existing note only for status A while
    // values are being generated. The flag is lowered on both the failing and the normal way out.
    Cabecalho->gerando_acerto = true;
    Cabecalho->situacao_acerto = QStringLiteral("A");
    try {
        Transaction tx(banco());
        if (a.State() == DataSetState::Browse)
            a.Edit();
        if (livre)
            a.FieldByName("ALIQUOTA_FUNRURAL").SetAsFloat(0);
        const QString O = tr("Operação não permitida! O Valor do Adiantamento (");
        const QString NF = tr(") é maior que o Valor da Nota Fiscal Pessoa Jurídica (");
        const QString LQ = tr(") e/ou maior que o valor liquido do Acerto (");
        const QString Z = tr(")! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada");
        if (pessoaJuridica) {
            Query &notas = *editor->Q_AcertoNotaFiscal;
            const double valorNota = notas.Active() && !notas.IsEmpty() ? notas.FieldByName("VALOR").AsFloat() : 0;
            // For a legal entity the limit is the note, not the gross value: the advances on it
            // may exceed neither its value nor the settlement's net. VALOR_LIQUIDO is still the
            // stored one here, since EscreveValores runs later.
            if (valorNota < J)
                Recusa({O, valor(J), NF, valor(valorNota), Z});
            if (v("VALOR_LIQUIDO") < J)
                Recusa({O, valor(J), NF, valor(valorNota), LQ, valor(v("VALOR_LIQUIDO")), Z});
        } else if (Redonda(2, B + D) < Redonda(2, P + I + D)) {
            RecusaBruto(P + I, D, B);
        }
        a.FieldByName("ICMS_ORIGEM_FRETE").SetAsFloat(F);
        // P and I already hold what the note's links deduct (P through
        // ADIANTAMENTO_COMPRA, I through the rest of S): the stored advance is
        // what the net deducts, however often the dialog is confirmed.
        EscreveValores(a, {B, P + (I > 0 ? I : 0), N, D, R, P});
        // The save rewrites the note and turns the chosen advances into its links.
        SaveUpdates(banco(), {&a}, [&] { Cabecalho->GeraNotaEntrada(a); });
        tx.Commit();
    } catch (...) {
        Cabecalho->gerando_acerto = false;
        throw;
    }
    Cabecalho->gerando_acerto = false;
    // The settlement is read again after the commit and put back in edit, so the editor behind the
    // dialog carries on with the saved values.
    Cabecalho->AtivaQueryAcerto();
    if (a.State() == DataSetState::Browse && !a.IsEmpty())
        a.Edit();
    editor->AbreAdiantamentos();
    Cabecalho->desconto_pf = despesa;
    Cabecalho->adiantamento = edtAdiantamentoIcms->Value();
    Cabecalho->adiantamento_compra = P;
    // Has to be 1 before the dialog closes, as FormClose clears the chosen rows on any other
    // value.
    ParametrosConfirmados = 1;
    done(mrOk);
}

void TF_FaturamentoDetalheDesconto::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_FaturamentoDetalheDesconto::FormClose(Sender, Action);
    if (ParametrosConfirmados != 1) {
        // This connection's chosen advances only (the view is per connection).
        settlement::Executa(QStringLiteral("DELETE /*PRG# 3321*/ FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"));
        return;
    }
    // The pending row is posted before the fields are read, since posting reloads the totals that
    // go to the owning window.
    GravaLinhaPendente();
    const double despesa = edtDespesa->Value(), icms = edtAdiantamentoIcms->Value(),
                 compra = edtAdiantamentoCompra->Value();
    auto escreve = [&] {
        if (Situacao) {
            Situacao->desconto_pf = despesa;
            Situacao->adiantamento = icms;
            Situacao->adiantamento_compra = compra;
        } else {
            Cabecalho->desconto_pf = despesa;
            Cabecalho->adiantamento = icms;
            Cabecalho->adiantamento_compra = compra;
        }
    };
    Query &a = Registro();
    // What is already linked keeps the question below from appearing needlessly: with advances of
    // 1,000.00 in total it is asked while 600.00 is linked, but not once all 1,000.00 is.
    const double vinculado =
        SelectValue(QString::fromUtf8(kJaVinculado),
                    {{"NOTA", NotaAtual()},
                     {"ID_ACERTO", a.IsEmpty() ? 0.0 : a.FieldByName("ID_ACERTO").AsFloat()},
                     {"ORDEM", Ordem()}})
            .toDouble();
    escreve();
    const double total = Q_Adiantamento->IsEmpty() ? 0 : Q_Adiantamento->FieldByName("VALOR_TOTAL").AsFloat();
    if (!Q_Adiantamento->IsEmpty() && icms == 0 && compra == 0 && Redonda(2, vinculado) < Redonda(2, total)) {
        if (MessageDlg(tr("Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?"),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes) {
            // Answering no does not stop the close here; it leaves the mark in Abortado for the
            // code that opened the dialog.
            Abortado = true;
            return;
        }
        escreve();
    }
}

// Ok for a real settlement: the same course as OkNormal without a note. There is no split of the
// ICMS advance over the origin ICMS, no legal-entity check and no withheld state funds.
void TF_FaturamentoDetalheDesconto::OkReal()
{
    TF_ItemFaturamentoDetalheSituacao *editor = Situacao->F_ItemFaturamentoDetalheSituacao;
    Query &a = *Situacao->Q_OutroAcerto;
    GravaLinhaPendente();
    auto v = [&a](const char *c) { return a.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    // A real settlement has no note: its own advance stands for the links.
    const double despesa = edtDespesa->Value();
    const double D = v("VALOR_DESPESAS") + despesa;
    const double I = edtAdiantamentoIcms->Value() + (v("VALOR_ADIANTAMENTO") - v("ADIANTAMENTO_COMPRA"));
    const double P = edtAdiantamentoCompra->Value() + v("ADIANTAMENTO_COMPRA");
    if (D + P + I <= 0) {
        ParametrosConfirmados = 1;
        return;
    }
    const double idAcerto = a.FieldByName("ID_ACERTO").AsFloat();
    Query &situacaoLote = *Situacao->Q_SituacaoLote;
    // Reopened so that it stands on the lot the window works with now, not on the one it was last
    // opened for.
    situacaoLote.Close();
    situacaoLote.ParamByName("ID_LOTE_ABATE").SetAsFloat(Situacao->NumeroLote);
    situacaoLote.Open();
    auto parametro = [this](const char *c) { return Situacao->Parametro(c).toInt(); };
    const QVariantMap sub = SelectRow(settlement::SqlCalculaSubTotal(),
                                      {{"ID_ACERTO", idAcerto},
                                       {"ID_LOTE_ABATE", Situacao->NumeroLote},
                                       {"ALIQUOTA_FUNRURAL", v("ALIQUOTA_FUNRURAL")},
                                       {"SITUACAO", 1},
                                       {"DESPESA", D},
                                       {"UF", editor->UfPropriedade()},
                                       {"ADIANTAMENTO_ICMS", I},
                                       {"QUANTIDADE_ITEM", editor->QuantidadeItens(Situacao->NumeroLote)},
                                       {"CODIGO_EMPRESA", Empresa()},
                                       {"VALOR_INCENTIVO", a.FieldByName("VALOR_INCENTIVO").AsString()},
                                       {"RATEAR_ITENS_VALOR_UN", parametro("AGRUPAR_ITENS_VALOR_UNITARIO")}});
    double B = sub.value("SUBTOTAL_NOTA").toDouble();
    const double R = sub.value("FUNRURAL").toDouble();
    // Without an ICMS advance the origin ICMS is added to the gross: a subtotal of 9,000.00 and
    // 300.00 of origin ICMS give 9,300.00. With an advance the subtotal is used as it comes.
    if (I == 0)
        B += v("ICMS_ORIGEM");
    const double N = parametro("IMPRIME_DESPESAS_ACESSORIAS") != 1 ? B - P : B - P - I;
    // The former status is kept so that a failed save can restore it; after a successful one this
    // method leaves A in place.
    const QString situacao = Situacao->situacao_outroacerto;
    Situacao->situacao_outroacerto = QStringLiteral("A");
    try {
        Transaction tx(banco());
        if (a.State() == DataSetState::Browse)
            a.Edit();
        // Not rounded here, as the real settlement always compared them.
        if (B + D < D + P + I)
            RecusaBruto(P + I, D, B);
        EscreveValores(a, {B, P + I, N, D, R, P});
        // The list's save handler links the chosen advances and values the lines.
        SaveUpdates(banco(), {&a}, [&] { Situacao->GravaOutroAcerto(a); });
        tx.Commit();
    } catch (...) {
        Situacao->situacao_outroacerto = situacao;
        throw;
    }
    if (a.State() == DataSetState::Browse)
        a.Edit();
    // The editor's advances and payment lines are reloaded only after the commit, because saving
    // the settlement has changed both.
    editor->AbreAdiantamentos();
    editor->AbreFormaPagamento();
    Situacao->desconto_pf = despesa;
    Situacao->adiantamento = edtAdiantamentoIcms->Value();
    Situacao->adiantamento_compra = P;
    ParametrosConfirmados = 1;
    done(mrOk);
}
