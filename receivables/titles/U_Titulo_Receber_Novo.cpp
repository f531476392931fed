/*
 * Runs the window that lists receivable titles: it searches, marks, reopens, prints and exports
 * them, generates their boletos and hands single titles to the editor. A search puts the designed
 * statement back, binds company and status and opens Q_Titulo_Receber; BeforeOpen then passes on
 * the typed search and the grid order, and AfterOpen sets the number formats and refreshes the
 * editor's lists. The window, its editor and the rules object work on that one dataset, so moving
 * its current row affects them all. FormCreate has to run before the other handlers, because it
 * creates the editor and keeps the statement that searches start from.
 */
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Format.h"
#include "framework/db/Transaction.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/boleto/U_Rel_DivergenciaHomologacao.h"
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/titles/TituloReceberRelatorio.h"
#include "receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QFile>
#include <QTextStream>
#include <QRadioButton>

using namespace orvik;

// The inconsistencies window falls back on this pointer when its owner is not a title list.
// FormDestroy clears it only when it points to the window being destroyed.
TF_Titulo_Receber_Novo *F_Titulo_Receber_Novo = nullptr;

namespace {

// Shows the wait cursor for the length of a scope. Qt stacks override cursors, so the destructor
// has to restore exactly one, which it also does when a query throws.
struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

// Columns shown with two decimals; AfterOpen passes over a name the open statement does not
// return.
const char *const kDuasCasas[] = {
    "VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA", "ABATIMENTO", "DESCONTO",
    "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO",
    "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR",
};
const char *const kQuatroCasas[] = {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

QString sn(bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); }

// A title without a boleto because of recorded inconsistencies.
template <typename Linha> bool SemBoletoPorInconsistencia(const Linha &valor)
{
    // Takes a callable instead of a dataset so that one rule serves both the current row and a
    // cell being painted, which can belong to a different row. GERADO is compared as text, accent
    // included.
    return valor(QStringLiteral("GERADO")).toString() == QStringLiteral("Não") &&
           valor(QStringLiteral("QTDE_INCONSISTENCIAS")).toInt() > 0;
}

bool TemInconsistencias(Query &q)
{
    // The open and empty tests come first, because without a current row there is no field value
    // to read.
    return q.Active() && !q.IsEmpty() &&
           SemBoletoPorInconsistencia([&q](const QString &campo) { return q.FieldByName(campo).Value(); });
}

} // namespace

// The base constructor has to create the designed components first, since the rules object is
// given the dataset and the company query. The four members after Regras are initialised from it,
// so it must stay declared ahead of them in the class: C++ initialises members in declaration
// order, whatever the order written here.
TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QWidget *owner)
    : TCF_Titulo_Receber_Novo(owner),
      Regras(std::make_unique<receivables::TituloReceberRegras>(*Q_Titulo_Receber, Q_Empresa)),
      vSelecao(Regras->vSelecao), avulsa(Regras->avulsa), id_adiantamento_fornecedor(Regras->id_adiantamento_fornecedor),
      plano_contas_unificado(Regras->plano_contas_unificado)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Pesquisa->OnClick = [this](QObject *s) { B_PesquisaClick(s); };
    b_Boleto->OnClick = [this](QObject *s) { b_BoletoClick(s); };
    b_SelecionarTodos->OnClick = [this](QObject *) { MarcaTitulos(1); };
    b_DesmarcarTodos->OnClick = [this](QObject *) { MarcaTitulos(0); };
    b_InverterSelecao->OnClick = [this](QObject *) { MarcaTitulos(-1); };
    b_exportar->OnClick = [this](QObject *s) { b_exportarClick(s); };
    b_reabertura->OnClick = [this](QObject *s) { b_reaberturaClick(s); };
    Exportar1->OnClick = [this](QObject *s) { b_exportarClick(s); };
    Pesquisa1->OnClick = [this](QObject *) { B_Pesquisa->Click(); };
    // Moves Q_Empresa to the chosen company, because B_PesquisaClick takes the company from that
    // query's current row and not from the combo.
    Combo_Empresa->OnClick = [this](QObject *) {
        Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->KeyValue());
    };
    Combo_Empresa->OnCloseUp = [this](QObject *s) { Combo_EmpresaCloseUp(s); };
    ComboBox1->OnChange = [this](QObject *s) { ComboBox1Change(s); };
    for (TCheckBox *cb : {CB_Abertos, CB_Liquidados, CB_Vencidos})
        cb->OnClick = [this, cb](QObject *) { CB_SituacaoClick(cb); };
    Word_Search->OnKeyPress = [this](QObject *, QChar &key) {
        // Enter starts the search; the key is zeroed first so that the edit does not handle it as
        // well.
        if (key == QChar(13)) {
            key = QChar(0);
            B_Pesquisa->Click();
        }
    };
    view_TituloReceber->SetGoToNextCellOnEnter(true);
    view_TituloReceber->OnCustomDrawCell = [this](TcxGridTableView &, CellDraw &c) {
        view_TituloReceberCustomDrawCell(c);
    };
    // Goes through the button, so a double click does nothing while B_Altera is disabled.
    view_TituloReceber->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) {
        if (B_Altera->isEnabled())
            B_Altera->Click();
    };
    // "Gerado" of a title with inconsistencies opens them.
    TcxGridColumn *gerado = view_TituloReceber->ColumnByFieldName(QStringLiteral("GERADO"));
    gerado->SetHyperlink();
    // The link covers the whole column, so the handler tests the current row again and ignores
    // titles that have nothing to list.
    gerado->OnHyperlinkClick = [this](TColumn &, const QString &) {
        if (TemInconsistencias(*Q_Titulo_Receber))
            MostraInconsistencias();
    };
    // A change of the mark alone skips every check of the save.
    view_TituloReceber->ColumnByFieldName(QStringLiteral("check"))->OnEditValueChanged =
        [this](TColumn &, const QVariant &) { vSelecao = true; };
    // Hooked to the dataset instead of being called by the search, so a company change,
    // AbreTitulos and the reopening after a boleto batch pass through them too.
    Q_Titulo_Receber->BeforeOpen = [this](Query &q) { Q_Titulo_ReceberBeforeOpen(q); };
    Q_Titulo_Receber->AfterOpen = [this](Query &q) { Q_Titulo_ReceberAfterOpen(q); };
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() = default;

void TF_Titulo_Receber_Novo::FormCreate(QObject *Sender)
{
    TCF_Titulo_Receber_Novo::FormCreate(Sender);
    vSelecao = false;
    avulsa = false;
    consulta = false;
    vSeqNotaSaida = 0;
    vSeqPedido = 0;
    id_adiantamento_fornecedor = 0;
    BoletosNovos = 0;
    // The new, change and delete handlers give MainTable to the editor, so it must be set before
    // any of them can run.
    MainTable = Q_Titulo_Receber;
    Regras->Instala();
    Editor = CreateForm<TF_Titulo_Receber_Novo_Detalhe>(this, DS_Titulo_Receber);
    F_Titulo_Receber_Novo_Detalhe = Editor;
    Editor->LigaLista(*this);
    // Keeps the statement as designed, before this window opens it; B_PesquisaClick puts this text
    // back at the start of a search.
    sql_anterior = Q_Titulo_Receber->SQL.Text();
    Q_Empresa->Open();
    // The query row and the combo are set to the same company, 0, because the search reads the
    // first and Combo_EmpresaCloseUp the second.
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 0);
    Combo_Empresa->SetKeyValue(0);
    // Key list 33 has to start empty: ligaParcelasNota later links the titles it finds there to
    // the note.
    LimpaClausulaIn(33);
}

void TF_Titulo_Receber_Novo::FormShow(QObject *Sender)
{
    vSelecao = false;
    // Cleared before the search, because view_TituloReceberSortingChanged replaces the order only
    // when some column is sorted; otherwise the order of an earlier showing would stay in force.
    OrdenacaoCxGrid.clear();
    B_PesquisaClick(B_Pesquisa);
    TCF_Titulo_Receber_Novo::FormShow(Sender);
    ComboBox1->SetItemIndex(0);
    // Called directly so that the operators match field 0 even if setting the index raises no
    // change event.
    ComboBox1Change(ComboBox1);
    consulta = false;
    CALCULO_FATURAMENTO = RetornaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    plano_contas_unificado = RetornaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    // The same column carries either caption, depending on the setting: 1 gives "Conta Contábil"
    // and any other value "Empenho". A grid without the column is left alone.
    if (TcxGridColumn *c = view_TituloReceber->ColumnByFieldName(QStringLiteral("CODIGO_EMPENHO")))
        c->SetCaption(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_Titulo_Receber_Novo::FormDestroy(QObject *Sender)
{
    TCF_Titulo_Receber_Novo::FormDestroy(Sender);
    // The link is written when the window is destroyed, so it covers the keys gathered in list 33
    // up to then. With vSeqNotaSaida at 0 nothing is written.
    if (vSeqNotaSaida > 0)
        ligaParcelasNota();
    if (Editor) {
        // Another window may have put its own editor in the global pointer, so it is cleared only
        // when it still points to this one. That has to happen before Free, or the global would be
        // left dangling.
        if (F_Titulo_Receber_Novo_Detalhe == Editor)
            F_Titulo_Receber_Novo_Detalhe = nullptr;
        Editor->Free();
        Editor = nullptr;
    }
    if (F_Titulo_Receber_Novo == this)
        F_Titulo_Receber_Novo = nullptr;
}

// Relates the titles in key list 33 to the note and its order with one INSERT from a SELECT. With
// keys 10 and 11 and note 5 it writes the pairs (10, 5) and (11, 5); running it again with order 7
// adds no rows and only sets the order to 7 on those two. The casts give the parameters a type
// even when the order is null. An exception leaves before Commit is reached.
void TF_Titulo_Receber_Novo::ligaParcelasNota()
{
    Database *db = Q_Titulo_Receber->GetDatabase();
    Transaction tx(*db);
    Query q;
    q.SetDatabase(db);
    q.SQL.SetText(QStringLiteral(
        "INSERT /*PRG #4049*/ INTO ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER\n"
        "  (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)\n"
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, CAST(:pedido AS NUMERIC), CAST(:nota AS NUMERIC)\n"
        "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT CAST(C.NUMERO AS NUMERIC) FROM ORVIK.CLAUSULA_IN C\n"
        "                                        WHERE C.CHAVE = 33)\n"
        "ON CONFLICT (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)\n"
        "DO UPDATE SET SEQUENCIAL_PEDIDO = EXCLUDED.SEQUENCIAL_PEDIDO"));
    // An order of 0 means none was given and is stored as null, not as key 0.
    q.ParamByName(QStringLiteral("pedido")).SetValue(vSeqPedido > 0 ? QVariant(vSeqPedido) : QVariant());
    q.ParamByName(QStringLiteral("nota")).SetValue(vSeqNotaSaida);
    q.ExecSQL();
    tx.Commit();
}

void TF_Titulo_Receber_Novo::B_NovoClick(QObject *)
{
    // b_parcela is enabled for a new title, while B_AlteraClick disables it before an existing one
    // is edited.
    Editor->b_parcela->setEnabled(true);
    Editor->NovoRegistro(*MainTable);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(QObject *Sender)
{
    if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty())
        return;
    TCF_Titulo_Receber_Novo::B_AlteraClick(Sender);
    Editor->b_parcela->setEnabled(false);
    Editor->AlteraRegistro(*MainTable);
}

// Prepares a new title as a copy of the current one and leaves it unsaved in the editor. The
// values are read from the table by key, not from the list's row, so the copy takes what is stored
// now. If the title is no longer there, nothing is inserted.
void TF_Titulo_Receber_Novo::b_reaberturaClick(QObject *)
{
    Query &q = *Q_Titulo_Receber;
    if (!q.Active() || q.IsEmpty())
        return;
    const int usuario = ::RetornaCodigoUsuario();
    const QVariant anterior = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    const QVariantMap t = SelectRow(
        QStringLiteral("SELECT /*PRG #4049*/ NUMERO_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_VENCIMENTO,\n"
                       "       DATA_VENCIMENTO_ORIGINAL, VALOR, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, ABATIMENTO,\n"
                       "       DESPESAS, NUMERO_TITULO_BANCO, CODIGO_EMPRESA_ORIGEM, CODIGO_REPRESENTANTE, COMISSAO,\n"
                       "       TERMO_RESPONSABILIDADE, SEQUENCIAL_ESPECIE_TITULO\n"
                       "  FROM ORVIK_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        {{QStringLiteral("CHAVE"), anterior}});
    if (t.isEmpty())
        return;
    // Read before Insert, like the key above: from then on the dataset's fields belong to the new
    // blank record.
    const QString especie = q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString();
    q.Insert();
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };
    // The suffix is appended, never counted up: title 123 becomes 123-1, and reopening that one
    // gives 123-1-1.
    campo("NUMERO_TITULO").SetAsString(t.value(QStringLiteral("NUMERO_TITULO")).toString() + QStringLiteral("-1"));
    campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(t.value(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")));
    campo("CODIGO_ESPECIE").SetAsString(especie);
    for (const char *nome : {"CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "VALOR",
                             "MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS", "NUMERO_TITULO_BANCO",
                             "CODIGO_EMPRESA_ORIGEM", "CODIGO_REPRESENTANTE", "COMISSAO", "TERMO_RESPONSABILIDADE"})
        campo(nome).SetValue(t.value(QLatin1String(nome)));
    if (!t.value(QStringLiteral("DATA_DESCONTO")).isNull())
        campo("DATA_DESCONTO").SetValue(t.value(QStringLiteral("DATA_DESCONTO")));
    const QDate hoje = Regras->Hoje();
    // Ties the copy to the title it came from, by the key saved before Insert.
    campo("SEQUENCIAL_TITULO_ANTERIOR").SetValue(anterior);
    campo("DATA_REABERTURA").SetAsDate(hoje);
    campo("DATA_EMISSAO").SetAsDate(hoje);
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("USUARIO_REABERTURA").SetAsInteger(usuario);
    campo("CODIGO_EMPRESA").SetValue(::RetornaEmpresaCorrente());
    // AlteraRegistro is used although the title is new, because the record has already been
    // inserted and filled here.
    Editor->AlteraRegistro(q);
}

void TF_Titulo_Receber_Novo::B_PrintClick(QObject *Sender)
{
    TCF_Titulo_Receber_Novo::B_PrintClick(Sender);
    // The listing is produced only for B_Print itself; a call with another sender ends with what
    // the base class did.
    if (Sender != B_Print)
        return;
    Query &q = *Q_Titulo_Receber;
    q.DisableControls();
    // Turns the controls back on however the method ends, an exception in the report or the
    // preview included. It is declared before both, so it runs after they are destroyed.
    struct Libera {
        Query &q;
        ~Libera() { q.EnableControls(); }
    } libera{q};
    // A sort order of the grid applies only once the statement is run again.
    if (!OrdenacaoCxGrid.isEmpty() && q.Active()) {
        // Reopening passes through BeforeOpen, which is given OrdenacaoCxGrid, so the rows come
        // back in that order for the report.
        q.Close();
        q.Open();
    }
    std::unique_ptr<orvik::report::Report> listagem = receivables::ListagemTitulosReceber(*this);
    TF_Preview preview(this);
    preview.Execute(*listagem);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(QObject *Sender)
{
    if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty())
        return;
    TCF_Titulo_Receber_Novo::B_ExcluiClick(Sender);
    Editor->ExcluiRegistro(*MainTable);
}

void TF_Titulo_Receber_Novo::GeraRelatorio(int GeraArquivo, const QDate &Data, qint64 Chave)
{
    receivables::GeraRelatorioTitulo(this, GeraArquivo, Data, Chave);
}

// Takes a snapshot of the search controls for BeforeOpen. The field goes by its position in
// ComboBox1, the operator by its text, and upper case applies when neither of the other two
// buttons is checked.
receivables::PesquisaTituloReceber TF_Titulo_Receber_Novo::Pesquisa() const
{
    receivables::PesquisaTituloReceber p;
    p.Campo = ComboBox1->ItemIndex();
    p.Operador = ComboBox2->currentText();
    p.CaixaTexto = RB_Minusculas->isChecked() ? PesquisaTexto::Minusculas
                   : RB_Identico->isChecked() ? PesquisaTexto::Identico
                                              : PesquisaTexto::Maiusculas;
    p.Texto = Word_Search->Text();
    return p;
}

// Builds the text of a sort order, with the first pair as the main key. VALOR descending followed
// by CHAVE ascending gives "VALOR DESC ,CHAVE ASC"; an empty list gives an empty text.
QString TF_Titulo_Receber_Novo::MontaOrdenacao(const QList<QPair<QString, bool>> &campos)
{
    QStringList itens;
    for (const auto &[campo, descendente] : campos)
        itens << campo + (descendente ? QStringLiteral(" DESC ") : QStringLiteral(" ASC"));
    return itens.join(u',');
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(Query &DataSet)
{
    // The controls are read at the moment of opening, so text typed since the last search also
    // takes effect when something else reopens the list.
    receivables::AntesDeAbrirTituloReceber(DataSet, Pesquisa(), OrdenacaoCxGrid);
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(Query &DataSet)
{
    for (const char *nome : kDuasCasas)
        if (Field *f = DataSet.FindField(QLatin1String(nome)))
            f->DisplayFormat = QStringLiteral(",0.00");
    for (const char *nome : kQuatroCasas)
        if (Field *f = DataSet.FindField(QLatin1String(nome)))
            f->DisplayFormat = QStringLiteral(",0.0000");
    // The editor's commission and cancelled-settlement lists follow the current title.
    if (Editor)
        Editor->AbreDetalhesLista();
}

// Opens the list on values given by the caller instead of the status boxes and the company combo.
// The statement text is left as it is, and BeforeOpen still passes on what the search controls
// hold.
void TF_Titulo_Receber_Novo::AbreTitulos(qint64 chave, qint64 empresa, const QString &aberto,
                                         const QString &liquidado, const QString &vencido)
{
    Query &q = *Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    q.ParamByName(QStringLiteral("ABERTO")).SetAsString(aberto);
    q.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(liquidado);
    q.ParamByName(QStringLiteral("VENCIDO")).SetAsString(vencido);
    q.Open();
}

void TF_Titulo_Receber_Novo::ligaStatus(Query &q) const
{
    // Resets the key AbreTitulos may have left behind. The company is not bound here; both callers
    // set it themselves.
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("ABERTO")).SetAsString(sn(CB_Abertos->Checked()));
    q.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(sn(CB_Liquidados->Checked()));
    q.ParamByName(QStringLiteral("VENCIDO")).SetAsString(sn(CB_Vencidos->Checked()));
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(QObject *)
{
    Ampulheta ampulheta;
    // Reads the sorted columns before the dataset is closed, so that BeforeOpen gets the current
    // order.
    view_TituloReceberSortingChanged();
    Query &q = *Q_Titulo_Receber;
    q.Close();
    // The text comes before the values, since the parameters belong to the statement. Without a
    // company row, 0 is bound.
    q.SQL.SetText(sql_anterior);
    const QVariant empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                                 ? Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                 : QVariant(0);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa.toLongLong());
    ligaStatus(q);
    q.Open();
}

void TF_Titulo_Receber_Novo::Combo_EmpresaCloseUp(QObject *)
{
    Query &q = *Q_Titulo_Receber;
    q.Close();
    // Uses the combo's key, where no choice converts to 0. Unlike a full search, this keeps the
    // present statement and does not read the grid's sorting again.
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(Combo_Empresa->KeyValue().toLongLong());
    ligaStatus(q);
    q.Open();
}

void TF_Titulo_Receber_Novo::ComboBox1Change(QObject *)
{
    // The operators depend on the chosen field, so the list is rebuilt and its first entry
    // selected; an operator picked for the previous field is lost.
    ComboBox2->SetItems(receivables::OperadoresTituloReceber(ComboBox1->ItemIndex()));
    ComboBox2->SetItemIndex(0);
}

// Clearing the last ticked box ticks another in its place: CB_Liquidados when CB_Abertos was
// cleared, CB_Abertos for the other two. If that raises this handler again, it returns at once
// because the new sender is checked.
void TF_Titulo_Receber_Novo::CB_SituacaoClick(TCheckBox *Sender)
{
    // One status box always stays ticked.
    if (Sender->Checked() || CB_Abertos->Checked() || CB_Liquidados->Checked() || CB_Vencidos->Checked())
        return;
    (Sender == CB_Abertos ? CB_Liquidados : CB_Abertos)->SetChecked(true);
}

// Collects the sorted columns by their index in the grid, so the main sort key is the sorted
// column with the lowest index and not the one clicked first.
void TF_Titulo_Receber_Novo::view_TituloReceberSortingChanged()
{
    QList<QPair<QString, bool>> campos;
    for (int i = 0; i < view_TituloReceber->ColumnCount(); ++i) {
        const TcxGridColumn *c = view_TituloReceber->Column(i);
        if (c->SortOrder() != SortOrder::None)
            campos.append({c->FieldName(), c->SortOrder() == SortOrder::Descending});
    }
    // With no column sorted, the previous order is kept rather than emptied.
    if (!campos.isEmpty())
        OrdenacaoCxGrid = MontaOrdenacao(campos);
}

void TF_Titulo_Receber_Novo::view_TituloReceberCustomDrawCell(CellDraw &cell)
{
    const bool aberto = cell.Value(QStringLiteral("DATA_BAIXA")).isNull();
    const QDate vencimento = cell.Value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    // Compares with the date the statement was given, so the colours agree with the rows it
    // returned; the computer's date serves only when that parameter is null.
    const QVariant hoje = Q_Titulo_Receber->ParamByName(QStringLiteral("HOJE")).Value();
    const QDate dataHoje = hoje.isNull() ? QDate::currentDate() : hoje.toDate();
    // Selection wins over status. Otherwise an unsettled title is red once overdue and blue until
    // then, and a settled one is black. The comparison is strict: a title due on the 10th is still
    // blue on the 10th and turns red on the 11th. One without a valid due date stays blue.
    if (cell.Selected) {
        cell.TextColor = Qt::white;
        cell.Background = QColor(0, 0, 128);
    } else if (aberto && vencimento.isValid() && vencimento < dataHoje) {
        cell.TextColor = Qt::red;
    } else if (aberto) {
        cell.TextColor = Qt::blue;
    } else {
        cell.TextColor = Qt::black;
    }
    if (cell.Column && cell.Column->FieldName() == QLatin1String("GERADO")) {
        if (!SemBoletoPorInconsistencia([&cell](const QString &campo) { return cell.Value(campo); })) {
            // The column is a hyperlink, so the underline is taken off where a click would do
            // nothing.
            cell.Font.setUnderline(false);
            return;
        }
        // A button that lists why the title got no boleto.
        QStyleOptionButton botao;
        botao.rect = cell.Rect.adjusted(1, 1, -1, -1);
        botao.state = QStyle::State_Enabled | QStyle::State_Raised;
        botao.text = cell.Text;
        botao.fontMetrics = QFontMetrics(cell.Font);
        // The button is drawn one pixel inside the cell, so the cell's own background is painted
        // first to fill the rim around it.
        if (cell.Background.isValid())
            cell.Painter->fillRect(cell.Rect, cell.Background);
        style()->drawControl(QStyle::CE_PushButton, &botao, cell.Painter, cxGrid1);
        // Tells the grid that the cell is already drawn, so its text is not painted over the
        // button.
        cell.Handled = true;
    }
}

void TF_Titulo_Receber_Novo::MostraInconsistencias()
{
    // Created with this window as owner, which is how it finds the list whose current title it
    // explains.
    auto *janela = CreateForm<TF_Titulo_Receber_Inconsistencias>(this);
    struct Libera {
        TF_Titulo_Receber_Inconsistencias *j;
        ~Libera() { j->Free(); }
    } libera{janela};
    orvik::ShowModal(janela);
}

// Works in two passes over the marked titles. The first counts them and gathers the keys; titles
// without a boleto are then generated together through the editor, and those that have one are
// handled one by one. With three titles marked, one of them already having a boleto, selecionados
// is 3 and novos is 2. Nothing changes before the user confirms.
void TF_Titulo_Receber_Novo::b_BoletoClick(QObject *)
{
    Query &q = *Q_Titulo_Receber;
    if (!q.Active())
        return;
    auto marcado = [&q] { return q.FieldByName(QStringLiteral("check")).AsInteger() == 1; };
    auto semBoleto = [&q] { return q.FieldByName(QStringLiteral("QTDE_BOLETOS")).AsInteger() == 0; };
    int selecionados = 0;
    int novos = 0;
    QList<qint64> chaves;
    for (q.First(); !q.Eof(); q.Next()) {
        // The keys of all rows are kept, marked or not; the second loop finds each row again by
        // key and tests its mark there, because windows opened in between may move the dataset.
        chaves << q.FieldByName(QStringLiteral("CHAVE")).AsInteger();
        if (marcado()) {
            ++selecionados;
            novos += semBoleto() ? 1 : 0;
        }
    }
    if (selecionados == 0) {
        MessageDlg(tr("Nenhum título foi selecionado."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    const QString pergunta = selecionados > 1 ? tr("Confirma a geração dos boletos dos Títulos selecionados?")
                                              : tr("Confirma a geração do boleto do Título selecionado?");
    if (MessageDlg(pergunta, MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;

    q.DisableControls();
    // Runs on every way out from here, exceptions included. Errors from the reopening are
    // swallowed because an exception leaving a destructor would end the program, and the controls
    // must be enabled again in any case.
    struct Reabre {
        TF_Titulo_Receber_Novo &lista;
        Query &q;
        ~Reabre()
        {
            lista.Editor->ImpressaoBoletoPelaTelaTituloReceber = false;
            // The generated and count columns read again.
            try {
                q.Close();
                q.Open();
            } catch (...) {
            }
            q.EnableControls();
        }
    } reabre{*this, q};
    BoletosNovos = novos;
    // Both flags describe this batch alone: the first decides whether the boleto window is still
    // to be shown, the second whether the divergence report is printed at the end.
    Editor->vMostrouTelaImpressaoBoleto = false;
    Editor->vErroHomologacao = false;
    if (BoletosNovos > 0) {
        Editor->ImpressaoBoletoPelaTelaTituloReceber = true;
        // The editor's show handler is called directly, without opening its window, to prepare it
        // for the button click that follows. The error flag is cleared again afterwards, so only
        // the generation itself can set it.
        Editor->FormShow(this);
        Editor->vErroHomologacao = false;
        Editor->btnNovoBoleto->Click();
        Editor->ImpressaoBoletoPelaTelaTituloReceber = false;
        if (F_Titulo_Receber_Novo_Detalhe_Boleto)
            F_Titulo_Receber_Novo_Detalhe_Boleto->Free();
    }
    q.First();
    for (const qint64 chave : chaves) {
        Editor->ImpressaoBoletoPelaTelaTituloReceber = true;
        // Passes over rows that are gone, unmarked or without a boleto by the count the dataset
        // holds at this point.
        if (!q.Locate(QStringLiteral("CHAVE"), chave) || !marcado() || semBoleto())
            continue;
        try {
            // Earlier reasons are removed before the title is tried, so the inconsistencies that
            // remain come from this attempt.
            receivables::TituloReceberRegras::LimpaInconsistencias(chave);
            if (q.FieldByName(QStringLiteral("TIPO_COBRANCA")).AsString() != QLatin1String("CO")) {
                InsereInconsistencia(
                    tr("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"), chave);
                continue;
            }
            if (!q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
                InsereInconsistencia(tr("Não é permitido gerar boleto de títulos liquidados!"), chave);
                continue;
            }
            // The first title to pass the checks gets the boleto window; those after it go
            // straight to the printing form, so the user is not asked again for each one.
            if (!Editor->vMostrouTelaImpressaoBoleto) {
                auto *boleto = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
                struct Libera {
                    TF_Titulo_Receber_Novo_Detalhe_Boleto *b;
                    ~Libera() { b->Free(); }
                } libera{boleto};
                boleto->ImpressaoBoletoPelaTelaTituloReceber = true;
                boleto->setSequencialTitulo(double(chave));
                ::HabilitaDesabilitaComponentes(BoletosNovos > 0);
                orvik::ShowModal(boleto);
                // Set only after the window has closed normally. If creating or showing it throws,
                // the next title that passes the checks gets the window instead.
                Editor->vMostrouTelaImpressaoBoleto = true;
            } else {
                auto *motor = CreateForm<TF_eDocImpressaoBoleto>(this);
                struct Libera {
                    TF_eDocImpressaoBoleto *m;
                    ~Libera() { m->Free(); }
                } libera{motor};
                motor->ImpressaoBoletoPelaTelaTituloReceber = true;
                motor->Empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
                motor->ImprimeBoletoGerado(double(chave), ImprimeVisualiza == QLatin1String("V"));
            }
        } catch (const Error &e) {
            // A failure is recorded against its own title and the loop moves on to the next one.
            // An abort is dropped without a record.
            InsereInconsistencia(e.Message(), chave);
        } catch (const AbortException &) {
        }
    }
    if (Editor->vErroHomologacao) {
        auto *relatorio = CreateForm<TF_Rel_DivergenciaHomologacao>(this);
        struct Libera {
            TF_Rel_DivergenciaHomologacao *r;
            ~Libera() { r->Free(); }
        } libera{relatorio};
        // Printed once after the whole batch, before the list is reopened by the guard above.
        relatorio->Pr_ImprimeDivergenciaHomologacao();
    }
}

// Sets the mark on all rows of the list: 1 ticks, 0 clears and a negative value inverts, so marks
// 1, 0, 1 become 0, 1, 0. Each row is edited and posted separately, and vSelecao is raised first
// so that these posts count as changes of the mark alone. The list ends on its first row.
void TF_Titulo_Receber_Novo::MarcaTitulos(int Marca)
{
    Query &q = *Q_Titulo_Receber;
    if (!q.Active() || q.IsEmpty())
        return;
    vSelecao = true;
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            Field &f = q.FieldByName(QStringLiteral("check"));
            const int nova = Marca < 0 ? (f.AsInteger() == 1 ? 0 : 1) : Marca;
            q.Edit();
            f.SetAsInteger(nova);
            q.Post();
        }
    } catch (...) {
        // Enables the controls before passing the error on; otherwise the grid would stay frozen
        // after a failed post.
        q.EnableControls();
        throw;
    }
    q.First();
    q.EnableControls();
}

namespace {

// One field of the export: as it stands, quoted when it holds a comma, a
// double quote or a line break (so it stays one field).
QString campoCsv(const QString &texto)
{
    if (!texto.contains(u',') && !texto.contains(u'"') && !texto.contains(u'\n') && !texto.contains(u'\r'))
        return texto;
    // Inner quotes are doubled, so Loja "A", filial is written as "Loja ""A"", filial".
    return u'"' + QString(texto).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace

// Writes the rows of the list, marked or not, to a CSV file. The file is opened only after a name
// was chosen and the list was found to have rows, so a cancelled or empty export leaves an
// existing file untouched.
void TF_Titulo_Receber_Novo::b_exportarClick(QObject * /*Sender*/)
{
    QString arquivo;
    FileDialogOptions opcoes;
    opcoes.filter = tr("Arquivo CSV (*.csv);;Todos (*)");
    if (!OpenFileName(arquivo, opcoes))
        return;
    if (arquivo.trimmed().isEmpty()) {
        MessageDlg(tr("ATENÇÃO: Escolha um arquivo de saída válido !"), MsgDlgType::mtError, mbOK);
        return;
    }
    Query &q = *Q_Titulo_Receber;
    if (!q.Active() || q.IsEmpty()) {
        MessageDlg(tr("Não há dados para serem gerados !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // The test ignores case: titulos becomes titulos.csv, while TITULOS.CSV stays as typed.
    if (!arquivo.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".csv");
    QFile f(arquivo);
    // Truncate empties a file that already exists, and Text turns each "\n" into the platform's
    // line ending.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw Error(tr("Não foi possível gravar o arquivo %1.").arg(arquivo));
    QTextStream out(&f);
    out << "Empresa ," << "Chave ," << "Espécie ," << "Titulo ," << "Descrição ," << "Cliente ," << "Empenho ,"
        << "Emissão ," << "Vencimento ," << "Vencimento Original ," << "Valor ," << "Data Baixa ," << "Valor Baixa ,"
        << "Tipo Baixa, " << "Espécie Cobrança " << "\n";
    // Exports the text as the list displays it, with the column's display format applied.
    auto texto = [&q](const char *campo) { return campoCsv(q.FieldByName(QLatin1String(campo)).DisplayText()); };
    // Amounts are formatted again from the number, without thousands separators and with a point
    // for decimals, because a decimal comma would split the field: 1234.5 gives 1234.50 under any
    // locale.
    auto valor = [&q](const char *campo) {
        return FormatFloat(QStringLiteral("0.00"), q.FieldByName(QLatin1String(campo)).AsFloat()).replace(u',', u'.');
    };
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        for (const char *campo : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO",
                                  "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_EMISSAO", "DATA_VENCIMENTO",
                                  "DATA_VENCIMENTO_ORIGINAL"})
            out << texto(campo) << ",";
        out << valor("VALOR") << "," << valor("VALOR_RECEBIDO") << "," << texto("DATA_BAIXA") << ","
            << texto("CODIGO_TIPO_BAIXA") << ", " << texto("DESCRICAO_ESPECIE_COBRANCA") << "\n";
    }
    // The export moves the list's current row, which ends on the first one and not where the user
    // was.
    q.First();
    q.EnableControls();
    // The stream keeps its own buffer and outlives the close below, so it is flushed while the
    // file is still open.
    out.flush();
    f.close();
    MessageDlg(tr("Arquivo gerado !"), MsgDlgType::mtInformation, mbOK);
}
