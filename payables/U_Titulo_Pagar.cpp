/*
 * Lists payable titles and starts the work done on them: search, insert, change, delete, listing,
 * receipts and cheque requests. Everything turns around one query, Q_TituloPagar, which the grid,
 * the title rules and the editor share, so its current row decides what most actions touch. A
 * search binds parameters and reopens that query; the before-open handler then adds the text
 * search from the panel. FormCreate has to run first, because it installs the rules, keeps the
 * design SQL and creates the editor. Changes and deletions describe the row beforehand and write
 * the audit row when the editor commits.
 */
#include "payables/U_Titulo_Pagar.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/EdicaoTitulos.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarRegras.h"
#include "payables/TituloPagarRecibo.h"
#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QPrinter>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

using namespace orvik;

// FormDestroy resets this only while it still points at the form being destroyed, so a list that
// closes does not wipe out the pointer to another one.
TF_Titulo_Pagar *F_Titulo_Pagar = nullptr;

namespace {

// Qt stacks override cursors, so each set needs exactly one restore; doing it in the destructor
// keeps the pair matched even when opening the query raises.
struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

const char *const kFormatoValor = "###,###,##0.00";

// Columns shown with two decimals. Names absent from an opened result are skipped, so the table
// may list more than the query returns.
const char *const kDuasCasas[] = {
    "VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
    "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
    "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR",
};
const char *const kQuatroCasas[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

// Index of the "PagFor" column of the grid.
constexpr int kColunaPagFor = 10;

QString sn(bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget *owner) : TCF_Titulo_Pagar(owner)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Pesquisa->OnClick = [this](QObject *s) { B_PesquisaClick(s); };
    B_Recibo->OnClick = [this](QObject *s) { B_ReciboClick(s); };
    b_solicitacao->OnClick = [this](QObject *s) { b_solicitacaoClick(s); };
    Pesquisa1->OnClick = [this](QObject *) { B_Pesquisa->Click(); };
    // B_PesquisaClick reads the company from the current row of Q_Empresa, not from the combo, so
    // the row has to follow the choice.
    Combo_Empresa->OnClick = [this](QObject *) {
        Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->KeyValue());
    };
    Combo_Empresa->OnCloseUp = [this](QObject *s) { Combo_EmpresaCloseUp(s); };
    ComboBox1->OnChange = [this](QObject *s) { ComboBox1Change(s); };
    CB_PagFor->OnClick = [this](QObject *s) { CB_PagForClick(s); };
    CB_Liquidados->OnClick = [this](QObject *s) { CB_LiquidadosClick(s); };
    DBGrid1->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid1DrawColumnCell(s, c); };
    // A double click goes through the button and obeys its enabled state, so it cannot change a
    // title while B_Altera is disabled.
    DBGrid1->OnDblClick = [this](QObject *) {
        if (B_Altera->isEnabled())
            B_Altera->Click();
    };
    DBGrid1->OnTitleClick = [this](TColumn &c) { OnCliqueTitulo(&c); };
    Word_Search->OnKeyPress = [this](QObject *, QChar &key) {
        if (key == QChar(13)) {
            // The key is consumed before the search starts, so Enter is not handled a second time
            // as ordinary input.
            key = QChar(0);
            B_Pesquisa->Click();
        }
    };
    // These two handlers run on every open of the query, whether it comes from a search, the
    // company combo or AbreTitulos.
    Q_TituloPagar->BeforeOpen = [this](Query &q) { Q_TituloPagarBeforeOpen(q); };
    Q_TituloPagar->AfterOpen = [this](Query &q) { Q_TituloPagarAfterOpen(q); };
    B_Print->setEnabled(true);
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() = default;

void TF_Titulo_Pagar::FormCreate(QObject *Sender)
{
    TCF_Titulo_Pagar::FormCreate(Sender);
    MainTable = Q_TituloPagar;
    Regras = std::make_unique<payables::TituloPagarRegras>(*Q_TituloPagar, Q_Empresa);
    Regras->Instala();
    // A new row: the rules' defaults, and the key the insert will save.
    Q_TituloPagar->AfterInsert = [this](Query &q) {
        // Cleared first, so that an insert cancelled later leaves 0 for the caller. The new key is
        // read only after NovoTitulo, when the defaults have been filled in, and waits in
        // m_chaveNova until TituloGravado confirms the save.
        TituloInserido = 0;
        Regras->NovoTitulo();
        m_chaveNova = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
    };
    v_origem = QStringLiteral("O");
    // The rules hold their own copy of the origin, so both have to be set together, here and in
    // FormShow.
    Regras->v_origem = v_origem;
    vCapitalGiro = 0;
    // Kept because the search and the reread of a single title both start from this text rather
    // than from whatever the query holds at that moment.
    sql_titulo_pagar = Q_TituloPagar->SQL.Text();

    // The editor is built on this list's data source and given its query as MainTable, so what it
    // edits is the list's current row. The global pointer now names this list's editor, replacing
    // that of a list created earlier.
    F_Titulo_Pagar_Detalhe = CreateForm<TF_Titulo_Pagar_Detalhe>(this, DS_TituloPagar);
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->LigaLista(*this);
    F_Titulo_Pagar_DataPagamento = CreateForm<TF_Titulo_Pagar_DataPagamento>(this);

    Q_BloqueiaAlteracaoTitulo->Close();
    // Bound to the user's current company for a start; B_AlteraClick binds it again to the company
    // of the title at hand.
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(RetornaEmpresaCorrente());
    Q_BloqueiaAlteracaoTitulo->Open();
}

void TF_Titulo_Pagar::FormDestroy(QObject *Sender)
{
    TCF_Titulo_Pagar::FormDestroy(Sender);
    // The globals may by now belong to another list, so a form is freed only when this list is its
    // parent. Without the test, closing one list would destroy the editor another is using.
    if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->parent() == this) {
        F_Titulo_Pagar_Detalhe->Free();
        F_Titulo_Pagar_Detalhe = nullptr;
    }
    if (F_Titulo_Pagar_DataPagamento && F_Titulo_Pagar_DataPagamento->parent() == this) {
        F_Titulo_Pagar_DataPagamento->Free();
        F_Titulo_Pagar_DataPagamento = nullptr;
    }
    if (F_Titulo_Pagar == this)
        F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::FormShow(QObject *Sender)
{
    // The order matters: the company query is open and positioned on company 0, and the operators
    // are filled in, before the search reads them.
    Q_Empresa->Close();
    Q_Empresa->Open();
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 0);
    Combo_Empresa->SetKeyValue(0);
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    B_PesquisaClick(B_Pesquisa);
    B_Recibo->setVisible(RetornaConfiguracao(QStringLiteral("Recibo_Titulo_Pagar")).toInt() == 1);
    ToolBar1->Arrange();
    // Marks left by a caller that used the list for an insert or a return do not survive a show.
    titulo = false;
    utiliza_devolucao = false;
    v_origem = QStringLiteral("T");
    Regras->v_origem = v_origem;
    TCF_Titulo_Pagar::FormShow(Sender);
}

void TF_Titulo_Pagar::FormKeyPress(QObject *Sender, QChar &Key)
{
    // Enter in the grid moves to the next column, from the last back to the first.
    if (Key == QChar(13) && DBGrid1->hasFocus()) {
        Key = QChar(0);
        const int n = DBGrid1->ColumnCount();
        // The remainder wraps the index: with 11 columns, index 10 gives 11 % 11 = 0, the first
        // column. The test on n avoids a division by zero in a grid without columns.
        if (n > 0)
            DBGrid1->SetSelectedIndex((DBGrid1->SelectedIndex() + 1) % n);
        return;
    }
    TCF_Titulo_Pagar::FormKeyPress(Sender, Key);
}

payables::PesquisaTitulo TF_Titulo_Pagar::Pesquisa() const
{
    payables::PesquisaTitulo p;
    p.Campo = ComboBox1->ItemIndex();
    p.Operador = ComboBox2->currentText();
    // Upper case is the fallback when neither of the other two buttons is checked.
    p.CaixaTexto = RB_Minusculas->isChecked() ? payables::PesquisaTitulo::Minusculas
                   : RB_Identico->isChecked() ? payables::PesquisaTitulo::Identico
                                              : payables::PesquisaTitulo::Maiusculas;
    p.Texto = Word_Search->Text();
    return p;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(Query &DataSet)
{
    // The panel is read at the moment of opening, so even an open that does not come from the
    // search button takes the current search text into account.
    payables::AntesDeAbrirTituloPagar(DataSet, Pesquisa());
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(Query &DataSet)
{
    // The formats are set again after each open, on the fields that open produced. FindField gives
    // null for a column that is not in the result, and that name is passed over.
    for (const char *nome : kDuasCasas)
        if (Field *f = DataSet.FindField(QLatin1String(nome)))
            f->DisplayFormat = QStringLiteral(",0.00");
    for (const char *nome : kQuatroCasas)
        if (Field *f = DataSet.FindField(QLatin1String(nome)))
            f->DisplayFormat = QStringLiteral(",0.0000");
}

void TF_Titulo_Pagar::AbreTitulos(qint64 chave, qint64 empresa, const QString &aberto, const QString &liquidado,
                                  const QString &vencido)
{
    Query &q = *Q_TituloPagar;
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(RetornaUsuarioBanco());
    q.ParamByName(QStringLiteral("ABERTO")).SetAsString(aberto);
    q.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(liquidado);
    q.ParamByName(QStringLiteral("VENCIDO")).SetAsString(vencido);
    // A value left by an earlier search is kept; 0 is filled in only when nothing was ever bound.
    if (q.ParamByName(QStringLiteral("RETORNO_PAGFOR")).IsNull())
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
    q.Open();
}

void TF_Titulo_Pagar::ligaStatus(Query &q) const
{
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(RetornaUsuarioBanco());
    // Replaces the key that an earlier AbreTitulos bound, which would otherwise stay in force for
    // the search.
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("ABERTO")).SetAsString(sn(CB_Abertos->Checked()));
    q.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(sn(CB_Liquidados->Checked()));
    q.ParamByName(QStringLiteral("VENCIDO")).SetAsString(sn(CB_Vencidos->Checked()));
}

void TF_Titulo_Pagar::B_PesquisaClick(QObject *)
{
    Ampulheta ampulheta;
    Query &q = *Q_TituloPagar;
    q.Close();
    // Restores the design text, so that nothing added to the SQL for an earlier open carries over
    // into this search. The parameters are bound afterwards, on the restored text.
    q.SQL.SetText(sql_titulo_pagar);
    // Without an open company query or any row in it, the search falls back to 0, which stands for
    // all companies.
    const QVariant empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                                 ? Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                 : QVariant(0);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa.toLongLong());
    ligaStatus(q);
    q.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(CB_PagFor->Checked() ? 1 : 0);
    q.Open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(QObject *)
{
    // Takes the company straight from the combo. Unlike the search button it leaves the SQL text
    // alone and keeps the RETORNO_PAGFOR already bound, setting it to 0 only when it is null.
    Query &q = *Q_TituloPagar;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(Combo_Empresa->KeyValue().toLongLong());
    ligaStatus(q);
    if (q.ParamByName(QStringLiteral("RETORNO_PAGFOR")).IsNull())
        q.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
    q.Open();
}

void TF_Titulo_Pagar::ComboBox1Change(QObject *)
{
    // The operators depend on the chosen field, so the list is replaced and its first entry
    // selected; an index kept from the previous field could point at a different operator.
    ComboBox2->SetItems(payables::OperadoresDoCampo(ComboBox1->ItemIndex()));
    ComboBox2->SetItemIndex(0);
}

void TF_Titulo_Pagar::CB_PagForClick(QObject *)
{
    if (!CB_PagFor->Checked())
        return;
    // Checking PagFor excludes settled titles, and CB_LiquidadosClick does the reverse. The two
    // handlers cannot chase each other: each acts only when its own box is checked, and each only
    // unchecks the other.
    CB_Abertos->SetChecked(true);
    CB_Vencidos->SetChecked(true);
    CB_Liquidados->SetChecked(false);
}

void TF_Titulo_Pagar::CB_LiquidadosClick(QObject *)
{
    if (CB_Liquidados->Checked())
        CB_PagFor->SetChecked(false);
}

void TF_Titulo_Pagar::DBGrid1DrawColumnCell(QObject *, CellDraw &cell)
{
    const bool aberto = cell.Value(QStringLiteral("DATA_BAIXA")).toString().isEmpty() &&
                        cell.Value(QStringLiteral("DATA_BAIXA")).isNull();
    const QDate vencimento = cell.Value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    // The date bound to the query comes first, so the colours agree with the day the rows were
    // read for; today's date serves when none is bound.
    const QVariant hoje = Q_TituloPagar->ParamByName(QStringLiteral("HOJE")).Value();
    const QDate dataHoje = hoje.isNull() ? QDate::currentDate() : hoje.toDate();
    // The first match wins. The selected row is white only while the grid has the focus; otherwise
    // it keeps its status colour. An open title due yesterday is red, one due today is blue
    // because the comparison is strict, and a settled one keeps the default colour.
    if (cell.Selected && DBGrid1->hasFocus())
        cell.TextColor = Qt::white;
    else if (aberto && vencimento.isValid() && vencimento < dataHoje)
        cell.TextColor = Qt::red;
    else if (aberto)
        cell.TextColor = Qt::blue;

    if (!cell.Column || cell.Column->Index() != kColunaPagFor || !cell.Painter)
        return;
    // The picture of the electronic-payment return.
    const bool aguardando = cell.Value(QStringLiteral("RETORNO")).toInt() != 0;
    const QPalette pal = DBGrid1->palette();
    // The cell is painted entirely here, so the background has to be filled before the picture:
    // the cell's own colour if it has one, otherwise the highlight or base colour of the palette.
    cell.Painter->fillRect(cell.Rect, cell.Background.isValid() ? QBrush(cell.Background)
                                      : cell.Selected        ? pal.brush(QPalette::Highlight)
                                                             : pal.brush(QPalette::Base));
    cell.Painter->drawPixmap(cell.Rect.left() + 14, cell.Rect.top() + 2, aguardando ? ImagePagFor1 : ImagePagFor0);
    // Tells the grid that the cell is done, so its text is not drawn over the picture.
    cell.Handled = true;
}

// Composes the audit text from the current row, so it has to be called before the row is edited or
// deleted. A change is identified by the key and also records the collection place; a deletion is
// identified by the title number.
QString TF_Titulo_Pagar::descreveTitulo(bool alteracao) const
{
    Query &q = *Q_TituloPagar;
    auto texto = [&q](const char *nome) { return q.FieldByName(QLatin1String(nome)).AsString(); };
    auto valor = [&q](const char *nome) {
        return FormatFloat(QLatin1String(kFormatoValor), q.FieldByName(QLatin1String(nome)).AsFloat());
    };
    QString s = alteracao ? QStringLiteral("Chave: ") + texto("SEQUENCIAL_TITULO_PAGAR")
                          : QStringLiteral("Número: ") + texto("NUMERO_TITULO");
    s += QStringLiteral("; Emissao: ") + texto("DATA_EMISSAO") + QStringLiteral("; Vencimento: ") +
         texto("DATA_VENCIMENTO") + QStringLiteral("; Valor: ") + valor("VALOR") + QStringLiteral("; Baixa: ") +
         texto("DATA_BAIXA") + QStringLiteral("; Valor Pago: ") + valor("VALOR_PAGO");
    if (alteracao)
        s += QStringLiteral("; Local de cobrança: ") + texto("CODIGO_EMPRESA_LOCAL");
    return s;
}

void TF_Titulo_Pagar::B_NovoClick(QObject *)
{
    // The editor is reused between calls, so its mode and the installment button are set each
    // time; a previous change leaves the button disabled.
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
    F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(*MainTable);
}

void TF_Titulo_Pagar::B_AlteraClick(QObject *Sender)
{
    Query &q = *Q_TituloPagar;
    if (!q.Active() || q.IsEmpty())
        return;
    // A title with neither approval nor visto can be changed directly. Otherwise the company's
    // setting decides: a first field other than 0 allows it, while 0 or no row refuses it. With
    // EXISTE_APROVACAO = 1 and a setting of 0, the editor opens through the else branch.
    bool altera = q.FieldByName(QStringLiteral("EXISTE_APROVACAO")).AsInteger() <= 0 &&
                  q.FieldByName(QStringLiteral("EXISTE_VISTO")).AsInteger() <= 0;
    if (!altera) {
        Q_BloqueiaAlteracaoTitulo->Close();
        Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .SetValue(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        Q_BloqueiaAlteracaoTitulo->Open();
        altera = !Q_BloqueiaAlteracaoTitulo->IsEmpty() && Q_BloqueiaAlteracaoTitulo->Fields(0).AsInteger() != 0;
    }
    if (altera) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
        // Taken before editing starts, so the audit row holds the values from before the change.
        Log_Orvik = descreveTitulo(true);
        TCF_Titulo_Pagar::B_AlteraClick(Sender);
        F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
        // The audit row of the change goes with the save that stores it.
        TF_DetailGrid5::OnCommitScope auditoria(*F_Titulo_Pagar_Detalhe, [this](int acao) {
            if (acao == 0 && !Log_Orvik.isEmpty())
                payables::TituloPagarRegras::Registra_Log_Orvik(Log_Orvik, QStringLiteral("&Altera"),
                                                                QStringLiteral("TF_Titulo_Pagar"));
        });
        F_Titulo_Pagar_Detalhe->AlteraRegistro(*MainTable);
    } else {
        // The title is only displayed: the editor opens with AtivaOuDesativa at 0, and neither
        // AlteraRegistro nor the audit callback is involved.
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 0;
        F_Titulo_Pagar_Detalhe->MainTable = MainTable;
        orvik::ShowModal(F_Titulo_Pagar_Detalhe);
    }
}

void TF_Titulo_Pagar::B_ExcluiClick(QObject *Sender)
{
    Query &q = *Q_TituloPagar;
    if (!q.Active() || q.IsEmpty())
        return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
    // Described while the row still exists; after the deletion its values could no longer be read
    // from the query.
    Log_Orvik = descreveTitulo(false);
    TCF_Titulo_Pagar::B_ExcluiClick(Sender);
    TF_DetailGrid5::OnCommitScope auditoria(*F_Titulo_Pagar_Detalhe, [this](int acao) {
        // Deletion commits arrive as action 1, where a change arrives as 0; other actions leave no
        // audit row here.
        if (acao == 1 && !Log_Orvik.isEmpty())
            payables::TituloPagarRegras::Registra_Log_Orvik(Log_Orvik, QStringLiteral("&Exclui"),
                                                            QStringLiteral("TF_Titulo_Pagar"));
    });
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(*MainTable);
}

void TF_Titulo_Pagar::TituloGravado()
{
    if (m_chaveNova == 0 || !Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    // The key is compared because the editor may save a title other than the new one. With key 500
    // pending, saving 480 changes nothing; saving 500 sets TituloInserido to 500 and clears the
    // pending key, so later saves of 500 return at the first test.
    if (Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger() == m_chaveNova) {
        TituloInserido = m_chaveNova;
        m_chaveNova = 0;
    }
}

void TF_Titulo_Pagar::RecarregaTituloPagar()
{
    Query &q = *Q_TituloPagar;
    if (!q.Active() || q.IsEmpty())
        return;
    // A separate query is used so that the list stays open on its row. It has no before-open
    // handler, so the criterion section and HOJE are set here by hand.
    Query lido;
    lido.SetDatabase(q.GetDatabase());
    lido.SQL.SetText(sql_titulo_pagar);
    AtivaSecoesSQL(&lido, {QStringLiteral("CRITERIO-01")}, true);
    // The list's own parameters are copied, so the row is read under the same conditions as the
    // rows around it; only the key narrows it to the current title.
    for (const char *nome : {"ABERTO", "LIQUIDADO", "VENCIDO", "EMPRESA", "RETORNO_PAGFOR", "USUARIO"})
        lido.ParamByName(QLatin1String(nome)).SetValue(q.ParamByName(QLatin1String(nome)).Value());
    lido.ParamByName(QStringLiteral("HOJE")).SetAsDate(QDate::currentDate());
    lido.ParamByName(QStringLiteral("CHAVE")).SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    lido.Open();
    // When the reread finds no row, the cached one keeps its old values.
    if (lido.IsEmpty())
        return;
    // Values are matched by field name, not by position, before they are handed to the cached row.
    QVariantMap valores;
    for (int i = 0; i < lido.FieldCount(); ++i)
        valores.insert(lido.Fields(i).FieldName, lido.Fields(i).Value());
    TomaValoresGravados(q, valores);
}

std::unique_ptr<report::Report> TF_Titulo_Pagar::MontaListagem()
{
    using namespace orvik::report;
    auto r = std::make_unique<Report>(tr("Listagem de Títulos a Pagar"));
    r->SetDataSet(*Q_TituloPagar);
    r->Font.setPointSizeF(7);

    Band &ph = r->PageHeader(34);
    const QImage logo = RetornaLogotipoEmpresa();
    // Without a logo the space stays blank; the texts beside it have fixed positions and do not
    // move.
    if (!logo.isNull())
        ph.Image(0, 0, 30, 14).Show(logo).Fitting(ImageFit::KeepAspect);
    ph.Label(32, 1, 126, tr("Listagem de Títulos a Pagar")).Bold().FontSize(12).AlignCenter();
    const QString empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                                ? Q_Empresa->FieldByName(QStringLiteral("DESCRICAO")).AsString()
                                : QString();
    ph.Label(32, 9, 14, tr("Empresa:")).Bold();
    ph.Label(46, 9, 144, empresa);
    auto marca = [](bool v) { return v ? QStringLiteral("[X] ") : QStringLiteral("[  ] "); };
    ph.Label(32, 15, 30, marca(CB_Abertos->Checked()) + tr("Abertos"));
    ph.Label(62, 15, 30, marca(CB_Liquidados->Checked()) + tr("Liquidados"));
    ph.Label(92, 15, 30, marca(CB_Vencidos->Checked()) + tr("Vencidos"));
    ph.Label(122, 15, 30, marca(CB_PagFor->Checked()) + tr("PagFor"));
    ph.HLine(22);

    struct Coluna {
        double left, width;
        QString titulo;
        const char *campo;
        bool valor;
    };
    // Each column starts where the previous one ends, from 0 to 174 + 16 = 190, so a changed width
    // means shifting every column after it. The last flag marks amounts, which are right-aligned,
    // formatted and totalled.
    const std::vector<Coluna> colunas = {
        {0, 9, tr("Emp."), "CODIGO_EMPRESA", false},
        {9, 13, tr("Chave"), "SEQUENCIAL_TITULO_PAGAR", false},
        {22, 9, tr("Esp."), "CODIGO_ESPECIE", false},
        {31, 20, tr("Número"), "NUMERO_TITULO", false},
        {51, 45, tr("Favorecido"), "RAZAO_SOCIAL_FORNECEDOR", false},
        {96, 15, tr("Emissão"), "DATA_EMISSAO", false},
        {111, 15, tr("Vencimento"), "DATA_VENCIMENTO", false},
        {126, 16, tr("Vr. Original"), "VALOR", true},
        {142, 16, tr("Vr. Aberto"), "VALOR_ABERTO", true},
        {158, 16, tr("Vr. Atualizado"), "VALOR_ATUALIZADO", true},
        {174, 16, tr("Vr.Pago"), "VALOR_PAGO", true},
    };
    Band &d = r->Detail(4);
    for (const Coluna &c : colunas) {
        LabelItem &l = ph.Label(c.left, 27, c.width, c.titulo).Bold();
        DataItem &v = d.Text(c.left, 0.3, c.width, QLatin1String(c.campo));
        if (c.valor) {
            l.AlignRight();
            v.Format(QStringLiteral("##,##0.00")).AlignRight();
        }
    }
    ph.HLine(32);

    Band &s = r->Summary(7);
    s.HLine(0.5);
    // The label spans 96 to 126 and so ends exactly where the first total begins.
    s.Label(96, 1.5, 30, tr("Total")).Bold();
    for (const Coluna &c : colunas)
        if (c.valor)
            s.Sum(c.left, 1.5, c.width, QLatin1String(c.campo)).Format(QStringLiteral("##,##0.00")).AlignRight().Bold();

    Band &pf = r->PageFooter(7);
    pf.HLine(0.5);
    pf.Label(0, 2, 55, QStringLiteral("ORVIK - Sistemas Corporativos"));
    pf.Label(58, 2, 50, tr("Usuário: ") + RetornaUsuarioBanco());
    pf.Label(110, 2, 15, tr("Emissão:"));
    pf.SysData(125, 2, 35, SysDataKind::DateTime).Format(QStringLiteral("mm/dd/yyyy h:nn:ss"));
    pf.SysData(165, 2, 25, SysDataKind::PageNofM).Format(tr("%1 de %2")).AlignRight();
    return r;
}

void TF_Titulo_Pagar::B_PrintClick(QObject *Sender)
{
    if (Sender != B_Print)
        return;
    std::unique_ptr<report::Report> ppRelatorio = MontaListagem();
    Q_TituloPagar->DisableControls();
    // Switches the controls back on even if the preview raises. It is declared before the preview,
    // so it is destroyed after it, and the grid stays detached for the preview's whole life.
    struct Reativa {
        Query *q;
        ~Reativa() { q->EnableControls(); }
    } reativa{Q_TituloPagar};
    TF_Preview preview(this);
    preview.Execute(*ppRelatorio);
}

QList<qint64> TF_Titulo_Pagar::TitulosSelecionados() const
{
    QList<qint64> chaves;
    // Values are read by row number, so the query's current record does not have to visit the
    // selected rows.
    for (int linha : DBGrid1->SelectedRows())
        chaves << Q_TituloPagar->ValueAt(linha, Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")))
                      .toLongLong();
    return chaves;
}

QPrinter &TF_Titulo_Pagar::ImpressoraSolicitacao()
{
    // Created on first use, so a list that never prints a request does not set up a printer. The
    // same object goes to the dialog each time and keeps the settings chosen before.
    if (!m_impressora)
        m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_impressora;
}

void TF_Titulo_Pagar::B_ReciboClick(QObject *)
{
    Query &q = *Q_TituloPagar;
    if (!q.Active() || q.IsEmpty())
        return;
    const QList<int> linhas = DBGrid1->SelectedRows();
    // Having a selection is not enough: the current row must be part of it, because the company,
    // the number and the last payment below come from the current row.
    if (linhas.isEmpty() || !linhas.contains(q.RecNo())) {
        MessageDlg(tr("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), MsgDlgType::mtInformation, mbOK);
        DBGrid1->setFocus();
        return;
    }
    // Emptied before filling, so keys of an earlier receipt do not join this one. The conversion
    // to double is exact for keys up to 2^53.
    LimpaClausulaIn(0);
    for (qint64 chave : TitulosSelecionados())
        InsereClausulaIn(0, double(chave));
    TF_Titulo_Pagar_DataPagamento &d = *F_Titulo_Pagar_DataPagamento;
    const QString layout = RetornaConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString();
    const QVariant empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const QString numero = q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
    if (layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D")) {
        const QDate ultimo = SelectValue(payables::SqlUltimoPagamento(),
                                         {{QStringLiteral("TITULO"), q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}})
                                 .toDate();
        if (!ultimo.isValid()) {
            MessageDlg(tr("Não existe Pagamento nesta data!"), MsgDlgType::mtWarning, mbOK);
            return;
        }
        // The last payment date of the current title is only a proposal the user can change in the
        // dialog; closing it other than with OK ends the receipt.
        d.data_pagamento->SetDate(ultimo);
        if (orvik::ShowModal(&d) != mrOk)
            return;
    } else {
        // A layout without the dialog prints for no date, not for one left by an earlier receipt.
        d.data_pagamento->clear();
    }
    // The receipt's data has to be open before MontaRecibo lays it out; a false result ends here
    // without a preview.
    if (!d.AbreRecibo(layout, empresa, numero))
        return;
    const auto relatorio = d.MontaRecibo(layout);
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}

void TF_Titulo_Pagar::b_solicitacaoClick(QObject *)
{
    Query &q = *Q_TituloPagar;
    if (!q.Active() || q.IsEmpty())
        return;
    QPrinter &impressora = ImpressoraSolicitacao();
    // The printer is chosen before anything else, so cancelling the dialog prints and marks
    // nothing.
    if (!PrintDialog(&impressora))
        return;
    QStringList chaves;
    for (qint64 chave : TitulosSelecionados())
        chaves << QString::number(chave);
    q.First();
    if (chaves.isEmpty())
        return;
    // The report lives on the stack: it is destroyed when this method returns or raises, before
    // its owner could delete it.
    TF_Relatorio_Solicitacao_Cheque relatorio(this);
    relatorio.Abre(chaves);
    relatorio.Imprime(impressora);
    // Marked only once printed: a failed print raised above and marks nothing.
    Query marca;
    // One statement marks all the printed titles together, using the same key list that was
    // printed; keys 101 and 205 are passed as "{101,205}" and cast to an array.
    marca.SQL.SetText(QStringLiteral("UPDATE /*PRG #4043*/ ORVIK_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1\n"
                                     " WHERE SEQUENCIAL_TITULO_PAGAR = ANY (CAST(:CHAVES AS NUMERIC[]))"));
    marca.ParamByName(QStringLiteral("CHAVES")).SetAsString(QStringLiteral("{") + chaves.join(QLatin1Char(',')) +
                                                            QStringLiteral("}"));
    marca.ExecSQL();
}
