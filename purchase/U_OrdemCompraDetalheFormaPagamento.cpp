// The payment terms of the order editor: lines written to the database at
// every post and delete, their lookups and checks, the instalment value and
// the cash of its day, the daily-limit colouring and the cash view.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"
#include "purchase/U_OrdemCompra.h"

#include <QDate>
#include <cmath>

using namespace orvik;

namespace {

// Fields may be assigned only in these two states, so the callers use this either to start an edit
// first or to leave the row alone.
bool editando(const Query &q)
{
    return q.State() == DataSetState::Insert || q.State() == DataSetState::Edit;
}

// Percentages compared at four decimals, as they are stored.
qint64 centesimos(double v)
{
    // The unit is a ten-thousandth: 100 becomes 1000000. A sum that binary addition leaves at
    // 100.00000000000001 rounds to the same number and passes, while 100.0001 becomes 1000001 and
    // is over the limit.
    return std::llround(v * 10000);
}

} // namespace

// The rules hang on the query's events, so they also hold for rows posted from the grid or when
// the editor closes. A line goes from AfterInsert, which gives its key, through BeforePost, which
// checks it, to AfterPost, which writes it and reloads.
void TF_OrdemCompraDetalhe::LigaFormaPagamento()
{
    Query &q = *Q_Forma_Pagamento;
    q.BeforeOpen = [this](Query &d) { Q_Forma_PagamentoBeforeOpen(d); };
    q.BeforeInsert = [this](Query &d) { Q_Forma_PagamentoBeforeInsert(d); };
    q.AfterInsert = [this](Query &d) { Q_Forma_PagamentoAfterInsert(d); };
    q.BeforePost = [this](Query &d) { Q_Forma_PagamentoBeforePost(d); };
    q.AfterPost = [this](Query &d) { Q_Forma_PagamentoAfterPost(d); };
    q.AfterOpen = [](Query &d) { d.FieldByName("VALOR_PARCELA").DisplayFormat = QStringLiteral("##,###,##0.00"); };
    SpeedButton15->OnClick = [this](QObject *s) { SpeedButton15Click(s); };
    SpeedButton16->OnClick = [this](QObject *s) { SpeedButton16Click(s); };
    // The two menu entries press the buttons, so there is one path for adding and one for
    // deleting.
    AdicionaFormaPagamento->OnClick = [this](QObject *) { SpeedButton15->Click(); };
    ExcluiFormaPagamento->OnClick = [this](QObject *) { SpeedButton16->Click(); };
    btnDisponibilidadeCaixa->OnClick = [this](QObject *s) { btnDisponibilidadeCaixaClick(s); };
    view_FormaPagamentoCodigo->OnButtonClick = [this](TColumn &) {
        view_FormaPagamentoCodigoPropertiesButtonClick();
    };
    view_FormaPagamentoCodigo->OnEditValueChanged = [this](TColumn &, const QVariant &v) {
        view_FormaPagamentoCodigoPropertiesEditValueChanged(v);
    };
    view_FormaPagamentoEspecie->OnButtonClick = [this](TColumn &) {
        view_FormaPagamentoEspeciePropertiesButtonClick();
    };
    view_FormaPagamentoEspecie->OnEditValueChanged = [this](TColumn &, const QVariant &v) {
        view_FormaPagamentoEspeciePropertiesEditValueChanged(v);
    };
    view_FormaPagamento->OnFocusedItemChanged = [this](TcxGridTableView &, TcxGridColumn *anterior,
                                                       TcxGridColumn *atual) {
        view_FormaPagamentoFocusedItemChanged(anterior, atual);
    };
    view_FormaPagamento->OnCustomDrawCell = [this](TcxGridTableView &, CellDraw &cell) {
        view_FormaPagamentoCustomDrawCell(cell);
    };
}

// The company of the list's current row, or the order's own when the list is closed, empty, lacks
// the column or holds a null there. FindField is asked before FieldByName because the column may
// be absent. The cash and date lookups of a line use this company.
double TF_OrdemCompraDetalhe::empresaLinha() const
{
    Query &e = *Lista->Q_Empresa;
    if (e.Active() && !e.IsEmpty() && e.FindField("CODIGO_EMPRESA") && !e.FieldByName("CODIGO_EMPRESA").IsNull())
        return e.FieldByName("CODIGO_EMPRESA").AsFloat();
    return numero("Empresa");
}

// Only closes and opens; the parameters are filled by the BeforeOpen event, so another Open of
// this query gets the current order as well.
void TF_OrdemCompraDetalhe::AtivaFormaPagamento()
{
    Q_Forma_Pagamento->Close();
    Q_Forma_Pagamento->Open();
}

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforeOpen(Query &DataSet)
{
    DataSet.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    DataSet.ParamByName("CODIGO_EMPRESA").SetAsFloat(numero("Empresa"));
}

// A closed or empty set is opened again first, so the insert goes into a set loaded for the
// current order and not into one left from an earlier one.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforeInsert(Query &DataSet)
{
    if (!DataSet.Active() || DataSet.IsEmpty()) {
        DataSet.Close();
        DataSet.Open();
    }
}

// The link to the order is set here, so the order must already have its number. Value and cash
// start at zero until AtualizaValorParcela works them out.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterInsert(Query &DataSet)
{
    DataSet.FieldByName("ID_FORMA_PAGAMEN_ORDEM_COMPRA").SetAsFloat(
        RetornaSequencial("ORVIK_PEC.SQ_FORMA_PAGAMENTO_COMPRA"));
    DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    DataSet.FieldByName("VALOR_PARCELA").SetAsFloat(0);
    DataSet.FieldByName("CAIXA_DISPONIVEL").SetAsFloat(0);
    view_FormaPagamento->SetFocusedColumn(view_FormaPagamentoCodigo);
}

void TF_OrdemCompraDetalhe::SpeedButton15Click(QObject *)
{
    view_FormaPagamento->SetEditing(true);
    if (!Lista->VerificaSituacao(false))
        return;
    // The order exists before its lines.
    if (header().State() == DataSetState::Insert) {
        // Grava stores the new order, to which the line will refer, and Edit puts the header back
        // in editing so the user can go on changing it.
        Grava();
        header().Edit();
    }
    Q_Forma_Pagamento->Append();
    view_FormaPagamento->Site()->setFocus();
    view_FormaPagamento->SetFocusedColumn(view_FormaPagamentoCodigo);
}

// No confirmation is asked, and the removal is written at once by SaveUpdates.
void TF_OrdemCompraDetalhe::SpeedButton16Click(QObject *)
{
    Query &q = *Q_Forma_Pagamento;
    if (!Lista->VerificaSituacao(false) || !q.Active() || q.IsEmpty())
        return;
    q.Delete();
    SaveUpdates(*q.GetDatabase(), {&q});
}

// Copies the chosen form to the line and derives its date from the slaughter date. Both the search
// button and a typed code end here. The instalment value is not touched: the button's handler
// recalculates it directly, the typed path when focus leaves the column.
void TF_OrdemCompraDetalhe::escolheFormaPagamento(const QVariant &codigo)
{
    Query &q = *Q_Forma_Pagamento;
    // Read before the new form overwrites it; the comparison below needs the old days.
    const QVariant diasAnteriores = q.FieldByName("DIAS").Value();
    if (!editando(q))
        q.Edit();
    const QVariantMap f = SelectRow("SELECT /*PRG# 3380*/ codigo_forma_pagamento, descricao, data, dias, tipo "
                                    "FROM orvik_mat.forma_pagamento WHERE codigo_forma_pagamento = :codigo",
                                    {{"codigo", codigo}});
    // An unknown code is stored as 0 and the other fields become null. Because 0 is not null,
    // BeforePost still demands a percentage for such a line.
    q.FieldByName("Código").SetValue(f.isEmpty() ? QVariant(0) : f.value("CODIGO_FORMA_PAGAMENTO"));
    q.FieldByName("Descrição").SetValue(f.value("DESCRICAO"));
    q.FieldByName("FORMA_PAGAMENTO").SetValue(f.value("TIPO"));
    q.FieldByName("DIAS").SetValue(f.value("DIAS"));
    const QString tipo = f.value("TIPO").toString();
    // Other types leave the description as it was. BeforePost goes the other way and derives the
    // type from this description.
    if (tipo == QLatin1String("VI"))
        q.FieldByName("DESCRICAO_FORMA_PAGAMENTO").SetAsString(QStringLiteral("A Vista"));
    else if (tipo == QLatin1String("PR"))
        q.FieldByName("DESCRICAO_FORMA_PAGAMENTO").SetAsString(QStringLiteral("A Prazo"));

    // With daily limits in force the date is calculated and the user may not type it; without them
    // the column is open.
    const bool alcada = parametro("ATIVA_ALCADA_COMPRA") == 1;
    view_FormaPagamentoData->SetEditing(!alcada);
    const QVariant dias = q.FieldByName("DIAS").Value();
    // Two nulls count as equal, but null and 0 do not: a form without days is different from one
    // with zero days.
    const bool mesmosDias = dias.isNull() ? diasAnteriores.isNull()
                                          : !diasAnteriores.isNull() && dias.toDouble() == diasAnteriores.toDouble();
    // A date already on the line, perhaps typed by the user, survives when the form has the same
    // number of days. It is recalculated only when the days change or there is no date yet.
    if (!q.FieldByName("Data").IsNull() && mesmosDias)
        return;
    const QVariant abate = valor("Data Abate");
    if (abate.isNull())
        return;
    // Slaughter on 10 March with 30 days gives 9 April; with 0 days the payment falls on the
    // slaughter date itself.
    QDate data = abate.toDate().addDays(q.FieldByName("DIAS").AsInteger());
    // Under daily limits the date is replaced by what dia_util returns for the company, so the
    // stored date may differ from the plain sum.
    if (alcada)
        data = SelectValue("SELECT /*PRG# 3380*/ pkg_financeiro.dia_util(:empresa, :data) FROM DUAL",
                           {{"empresa", empresaLinha()}, {"data", data}})
                   .toDate();
    q.FieldByName("Data").SetValue(data);
}

void TF_OrdemCompraDetalhe::view_FormaPagamentoCodigoPropertiesButtonClick()
{
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3380*/ codigo_forma_pagamento AS \"Código\", descricao AS \"Descrição\", data AS \"Data\", "
        "dias AS \"Dias\", tipo AS \"Tipo\" FROM orvik_mat.forma_pagamento ORDER BY descricao",
        1, 2, 3, pgWordSearch, "");
    // Null means nothing was chosen; the line keeps its values and is not even put in edit.
    if (codigo.isNull())
        return;
    escolheFormaPagamento(codigo);
    // Focus may stay in the column after the search, so the value is brought up to date without
    // waiting for it to move.
    AtualizaValorParcela();
}

void TF_OrdemCompraDetalhe::view_FormaPagamentoCodigoPropertiesEditValueChanged(const QVariant &value)
{
    // Clearing the cell does not clear the form: the fields taken from the last code stay.
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return;
    escolheFormaPagamento(value);
}

// Matches the kind by its exact code. An unknown code clears the kind before aborting, so if the
// user leaves the line like that, BeforePost refuses it for having no kind.
void TF_OrdemCompraDetalhe::escolheEspecie(const QString &codigo)
{
    Query &q = *Q_Forma_Pagamento;
    if (!editando(q))
        q.Edit();
    const QVariantMap e = SelectRow("SELECT /*PRG# 3380*/ sequencial_especie_titulo, codigo_especie "
                                    "FROM orvik_fin.especie_titulo WHERE codigo_especie = :codigo",
                                    {{"codigo", codigo}});
    if (e.isEmpty()) {
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetAsFloat(0);
        q.FieldByName("ESPECIE_TITULO").Clear();
    } else {
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(e.value("SEQUENCIAL_ESPECIE_TITULO"));
        q.FieldByName("ESPECIE_TITULO").SetValue(e.value("CODIGO_ESPECIE"));
    }
    // Catches the unknown code set to 0 just above and a stored key that is itself 0.
    if (q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsFloat() == 0) {
        MessageDlg(tr("Atenção, Espécie é um campo necessário"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

void TF_OrdemCompraDetalhe::view_FormaPagamentoEspeciePropertiesButtonClick()
{
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3380*/ sequencial_especie_titulo AS \"Sequência\", codigo_especie AS \"Código\", "
        "descricao AS \"Descrição\" FROM orvik_fin.especie_titulo ORDER BY codigo_especie",
        2, 3, 3, pgWordSearch, "");
    if (codigo.isNull())
        return;
    // The choice is handed on as a kind code, not as the sequence also shown in the search,
    // because escolheEspecie looks up by codigo_especie.
    escolheEspecie(codigo.toString());
}

void TF_OrdemCompraDetalhe::view_FormaPagamentoEspeciePropertiesEditValueChanged(const QVariant &value)
{
    // Normalised before the exact match, so " ch " is looked up as "CH".
    const QString codigo = value.toString().trimmed().toUpper();
    if (codigo.isEmpty())
        return;
    escolheEspecie(codigo);
}

// Payment on the slaughter day itself is accepted; only an earlier day counts. The time of day is
// dropped on both sides, and when either date is missing there is nothing to compare and the
// answer is false.
bool TF_OrdemCompraDetalhe::antesDoAbate() const
{
    Query &q = *Q_Forma_Pagamento;
    const QVariant abate = valor("Data Abate");
    return !q.FieldByName("Data").IsNull() && !abate.isNull() &&
           q.FieldByName("Data").AsDateTime().date() < abate.toDate();
}

// Acts on the column being left. Leaving the date only checks it; the cash for a changed date is
// read when the line is posted. Leaving the percentage or the code recalculates the instalment.
void TF_OrdemCompraDetalhe::view_FormaPagamentoFocusedItemChanged(TcxGridColumn *previous, TcxGridColumn *)
{
    if (!previous || !Q_Forma_Pagamento->Active())
        return;
    if (previous == view_FormaPagamentoData && antesDoAbate()) {
        MessageDlg(tr("A Data do Pagamento não pode ser menor do que a Data do Abate !"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    if (previous == view_FormaPagamentoPercentual || previous == view_FormaPagamentoCodigo)
        AtualizaValorParcela();
}

// With 25 percent of a total of 80000 the instalment is 20000. Cash of 20000 gives "OK", since
// equal is enough; 15000 gives "Excedido". A day without a cash row counts as 0, so there any
// positive instalment is over. The fields are assigned only while the line is being typed,
// otherwise the call does nothing.
void TF_OrdemCompraDetalhe::AtualizaValorParcela()
{
    Query &q = *Q_Forma_Pagamento;
    if (!editando(q))
        return;
    const QVariant caixa = SelectValue("SELECT /*PRG# 3380*/ NVL(caixa_disponivel, 0) "
                                       "FROM orvik_pec.alcada_compra_diaria "
                                       "WHERE codigo_empresa = :empresa AND data = :data",
                                       {{"empresa", empresaLinha()}, {"data", q.FieldByName("Data").Value()}});
    const double disponivel = caixa.isNull() ? 0 : caixa.toDouble();
    const double parcela = q.FieldByName("Percentual").AsFloat() * numero("Valor Total") / 100;
    q.FieldByName("CAIXA_DISPONIVEL").SetAsFloat(disponivel);
    q.FieldByName("VALOR_PARCELA").SetAsFloat(parcela);
    q.FieldByName("STATUS_CX").SetAsString(disponivel >= parcela ? QStringLiteral("OK") : QStringLiteral("Excedido"));
}

// The gate for each line, in this order: settlement, percentages, date, kind, minimum term. Each
// refusal leaves through Abort, so AfterPost does not run and nothing is saved. The instalment is
// calculated last, on values that passed.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforePost(Query &DataSet)
{
    Query &q = DataSet;
    // The current lot in a closed settlement: the terms are billed.
    const double lote = loteAtual();
    // Lot 0 means there is no current lot and skips the query. Only settlements that are closed
    // and not cancelled count, and a null in cancelado is read as not cancelled.
    const bool faturada = lote != 0 && !SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_pec.acerto a "
                                                    "JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto "
                                                    "WHERE al.id_lote_abate = :lote AND a.encerrado = 1 "
                                                    "  AND NVL(a.cancelado, 0) = 0 LIMIT 1",
                                                    {{"lote", lote}})
                                            .isNull();
    if (faturada) {
        // The typed values are dropped here because no correction would make them acceptable. The
        // refusals further down leave the line open so that the user can fix it.
        q.Cancel();
        MessageDlg(tr("Operação não Permitida!") + "\n" + tr("Ordem de Compra Faturada!"), MsgDlgType::mtWarning,
                   mbOK);
        Abort();
    }

    auto recusa = [](const QString &texto) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        Abort();
    };
    Field &percentual = q.FieldByName("Percentual");
    if (!q.FieldByName("Código").IsNull()) {
        if (percentual.IsNull() || percentual.AsFloat() <= 0)
            recusa(tr("Atenção, Percentual é um campo necessário"));
        if (centesimos(percentual.AsFloat()) > centesimos(100))
            recusa(tr("Soma do Percentual não deve ultrapassar 100%"));
        Q_Porcentagem->Close();
        Q_Porcentagem->ParamByName("ORDEM").SetAsFloat(numero("Número Ordem Compra"));
        Q_Porcentagem->Open();
        // The query gives the order's stored percentages, in which an edited line still has its
        // old value. With 90 stored, a new line of 20 makes 110 and is refused; changing a stored
        // 30 to 40 gives 90 + 40 - 30 = 100 and passes.
        double soma = Q_Porcentagem->FieldByName("PORCENTAGEM").AsFloat() + percentual.AsFloat();
        if (q.State() == DataSetState::Edit)
            soma -= percentual.OldValue().toDouble();
        if (centesimos(soma) > centesimos(100))
            recusa(tr("Soma do Percentual não deve ultrapassar 100%"));
    }

    // The type follows the description shown in the grid. This has to come before the commitment
    // is chosen, which depends on the type.
    const QString descricao = q.FieldByName("DESCRICAO_FORMA_PAGAMENTO").AsString();
    if (descricao == QLatin1String("A Vista"))
        q.FieldByName("FORMA_PAGAMENTO").SetAsString(QStringLiteral("VI"));
    else if (descricao == QLatin1String("A Prazo"))
        q.FieldByName("FORMA_PAGAMENTO").SetAsString(QStringLiteral("PR"));

    // Tested again here because a line can be posted without focus ever leaving the date column.
    if (antesDoAbate())
        recusa(tr("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
    if (q.FieldByName("ESPECIE_TITULO").IsNull())
        recusa(tr("Informe a espécie corretamente !"));

    // The shortest term of the accounting commitment, against the form's days.
    QVariant empenho;
    // A transfer purchase takes its commitment from the company's parameters. Otherwise type "VI"
    // takes the cash setting and every other type, a missing one included, takes the one for
    // terms.
    if (numero("COMPRA_TRANSFERENCIA") == 1)
        empenho = SelectValue("SELECT /*PRG# 3380*/ empenho_transferencia FROM orvik_pec.parametros "
                              "WHERE codigo_empresa = :empresa",
                              {{"empresa", numero("Empresa")}});
    else
        empenho = RetornaConfiguracao(q.FieldByName("FORMA_PAGAMENTO").AsString() == QLatin1String("VI")
                                          ? QStringLiteral("EMPENHO_A_VISTA")
                                          : QStringLiteral("EMPENHO_A_PRAZO"));
    // Without a configured commitment no minimum term is checked.
    if (!empenho.isNull() && !empenho.toString().isEmpty()) {
        // The left join keeps the company's general minimum even when the account has none of its
        // own; DIAS_CONTA is then null.
        const QVariantMap d = SelectRow("SELECT /*PRG# 3380*/ p.dias_minimo_vencimento AS dias_padrao, "
                                        "       pe.dias_minimo_vencimento AS dias_conta "
                                        "FROM orvik_fin.parametros p "
                                        "LEFT JOIN orvik_fin.parametros_empenho pe "
                                        "  ON pe.id_parametro = p.id_parametro AND pe.codigo_empenho = :empenho "
                                        "WHERE p.codigo_empresa = :empresa",
                                        {{"empresa", numero("Empresa")}, {"empenho", empenho}});
        const int dias = int(q.FieldByName("DIAS").AsInteger());
        const QVariant conta = d.value("DIAS_CONTA");
        const QVariant padrao = d.value("DIAS_PADRAO");
        QString texto;
        // The account's own minimum replaces the general one, even when it is lower. For a form of
        // 15 days, an account minimum of 10 passes although the general one is 30; with no account
        // minimum the 30 applies and the line is refused. A term equal to the minimum is accepted.
        if (!conta.isNull() && conta.toInt() > dias)
            texto = tr("Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique "
                       "a configuração nos Parametros Financeiros, Guia Vencimentos!")
                        .arg(empenho.toString(), conta.toString());
        else if (conta.isNull() && !padrao.isNull() && padrao.toInt() > dias)
            texto = tr("A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos "
                       "Parametros Financeiros, Guia Vencimentos! ")
                        .arg(padrao.toString());
        if (!texto.isEmpty()) {
            MessageBox(tr("A forma de pagamento nao será gravada!") + "\r" + texto, windowTitle(),
                       MB_OK | MB_ICONERROR);
            Abort();
        }
    }
    // Runs while the line is still in edit, which it requires, and takes the final percentage,
    // date and total.
    AtualizaValorParcela();
}

// A line with neither code nor percentage is thrown away instead of written. In both cases the set
// is reloaded, so a caller must not count on the cursor staying where it was.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterPost(Query &DataSet)
{
    if (DataSet.FieldByName("Código").IsNull() && DataSet.FieldByName("Percentual").IsNull())
        DataSet.CancelUpdates();
    else
        SaveUpdates(*DataSet.GetDatabase(), {&DataSet});
    // The cash and status as the database gives them.
    AtivaFormaPagamento();
}

// Brings the stored lines in step with the order's current total, by the same formula
// AtualizaValorParcela applies to one line. A single statement covers all lines of the order, so
// none of them goes through BeforePost.
void TF_OrdemCompraDetalhe::GravaValoresParcelas(bool refresh)
{
    Query &q = *Q_Forma_Pagamento;
    if (!q.Active())
        return;
    {
        Transaction tx(*q.GetDatabase());
        Query u;
        // A day with no cash row gives null in the subselect, and NVL turns it into 0, as the
        // calculation of a single line does.
        u.SQL.SetText("UPDATE /*PRG# 3380*/ orvik_pec.forma_pagamento_ordem_compra f "
                      "SET valor_parcela = f.porcentagem * :total / 100, "
                      "    caixa_disponivel = NVL((SELECT a.caixa_disponivel FROM orvik_pec.alcada_compra_diaria a "
                      "                             WHERE a.codigo_empresa = :empresa AND a.data = f.data), 0) "
                      "WHERE f.id_ordem_compra_gado = :ordem");
        u.ParamByName("total").SetAsFloat(numero("Valor Total"));
        // A refresh reads the cash of the list's company, as the lines do; otherwise the order's
        // company is used.
        u.ParamByName("empresa").SetAsFloat(refresh ? empresaLinha() : numero("Empresa"));
        u.ParamByName("ordem").SetAsFloat(numero("Número Ordem Compra"));
        u.ExecSQL();
        tx.Commit();
    }
    // A line being typed stays as it is.
    if (!editando(q))
        AtivaFormaPagamento();
}

// Works only with daily limits in force; without them the grid draws as usual. Red for an exceeded
// line comes first, so it stays visible even on the focused cell, which would otherwise be white.
void TF_OrdemCompraDetalhe::view_FormaPagamentoCustomDrawCell(CellDraw &cell)
{
    if (parametro("ATIVA_ALCADA_COMPRA") != 1)
        return;
    QFont fonte = cell.Font;
    fonte.setBold(false);
    fonte.setItalic(false);
    cell.Font = fonte;
    if (cell.Value("STATUS_CX").toString() == QLatin1String("Excedido"))
        cell.TextColor = Qt::red;
    else if (cell.Selected && cell.Focused)
        cell.TextColor = Qt::white;
    else
        cell.TextColor = Qt::black;
}

// The window opens on the company of the order and, when the current line has a date, on that
// date.
void TF_OrdemCompraDetalhe::btnDisponibilidadeCaixaClick(QObject *)
{
    auto *caixa = CreateForm<TF_DisponibilidadeCaixaDetalhe>(this);
    // Frees the window also when the search or the modal run throws.
    struct Libera {
        TF_DisponibilidadeCaixaDetalhe *c;
        ~Libera() { c->Free(); }
    } libera{caixa};
    caixa->vCodigoEmpresa = numero("Empresa");
    Query &q = *Q_Forma_Pagamento;
    if (q.Active() && !q.IsEmpty() && !q.FieldByName("Data").IsNull())
        caixa->cxDatalInicioVigencia->SetDate(q.FieldByName("Data").AsDateTime().date());
    // The search runs before the window is shown, with the company and date set above, so the user
    // finds the result already loaded.
    caixa->B_LocalizaClick(caixa->B_Localiza);
    caixa->ShowModal();
}

// Pending terms when the editor saves or closes; the header was saved first.
void TF_OrdemCompraDetalhe::gravaFormaPagamentoPendente(bool soComCodigo)
{
    Query &q = *Q_Forma_Pagamento;
    // With soComCodigo a line that has no form code yet is left unposted; without it, any line
    // being typed is posted.
    if (!editando(q) || (soComCodigo && q.FieldByName("Código").IsNull()))
        return;
    // Goes through the checks of BeforePost, so a pending line that is not valid can abort the
    // save or the closing.
    q.Post();
}
