/*
 * Runs a window that settles receivable titles and corrects or undoes settlements already made. A
 * search criterion fills the list of pending titles; a settlement type then decides whether one
 * title goes straight through an editor (BaixaDireta) or several go to the bank, cheque or
 * conversion window (BaixaVarios). Both paths first write proposed rows to the table
 * WORK_RECEBIMENTO through Q_Recebimento_Titulo, whose SQL is swapped for each use and put back
 * afterwards from sql_anterior. On the second page, the current row of Q_Baixa decides which
 * detail query opens and which actions are enabled.
 */
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/U_EntryGrid2.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/titles/DevolucaoTitulos.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>

using namespace orvik;

TF_Recebimento_Titulo *F_Recebimento_Titulo = nullptr;

namespace {
// The values are compared with the item index of ComboBox1, so they have to follow the order of
// its items.
enum Criterio { Chave = 0, NumeroTitulo = 1, Cliente = 2, Periodo = 3, CodigoBarras = 4, Representante = 5 };

const char *const kFormatoValor = "##,###,##0.00";


// Types settled one title at a time through BaixaDireta. The same test switches off multiple
// selection in the grid, so the two decisions stay in step.
bool umaLinha(const QString &tipo)
{
    return tipo == QLatin1String("D") || tipo == QLatin1String("F") || tipo == QLatin1String("N");
}

void formataValores(Query &q, std::initializer_list<const char *> campos)
{
    // FindField lets a name the query does not have be skipped, so one list can serve statements
    // with different columns.
    for (const char *nome : campos)
        if (Field *f = q.FindField(QLatin1String(nome)))
            f->DisplayFormat = QLatin1String(kFormatoValor);
}

// "IN (:P0, :P1, ...)" with one bound value a key.
QString listaIn(const QList<qint64> &chaves, const QString &prefixo, QVariantMap &valores)
{
    // Keys 501 and 502 with prefix "T" give "(:T0, :T1)", and valores receives T0 = 501 and T1 =
    // 502. The list must not be empty, since "IN ()" is not valid SQL; both callers add at least
    // one key first.
    QStringList nomes;
    for (int i = 0; i < chaves.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        nomes << QLatin1Char(':') + nome;
        valores.insert(nome, chaves.at(i));
    }
    return QStringLiteral("(") + nomes.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// The account key of an account number in the local company or a company
// listed as its head; null for 0, none or another company.
QVariant chaveConta(const Field &numero, double local)
{
    if (numero.IsNull() || numero.AsFloat() == 0)
        return {};
    // MIN makes the query return one row in every case: the lowest key when several accounts
    // match, null when none does.
    return SelectValue(QStringLiteral("SELECT MIN(C.CODIGO_CONTA_CONTABIL) FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                                      " WHERE C.CONTA = :CONTA\n"
                                      "   AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN\n"
                                      "        (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
                                      "          WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))"),
                       {{QStringLiteral("CONTA"), numero.Value()}, {QStringLiteral("LOCAL"), local}});
}
} // namespace


// Connects the controls and queries to the methods below. The lambdas capture this, so they rely
// on the window outliving the calls.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(QWidget *owner) : TCF_Recebimento_Titulo(owner)
{
    b_detalhes->OnClick = [this](QObject *s) { b_detalhesClick(s); };
    ExecutaConsulta1->OnClick = [this](QObject *s) { ExecutaConsulta1Click(s); };
    InsereTitulos1->OnClick = [this](QObject *s) { InsereTitulos1Click(s); };
    InsereTtulos1->OnClick = [this](QObject *s) { InsereTtulos1Click(s); };
    ComboBox1->OnChange = [this](QObject *s) { ComboBox1Change(s); };
    Edit1->OnExit = [this](QObject *s) { Edit1Exit(s); };
    Edit4->OnExit = [this](QObject *s) { Edit4Exit(s); };
    Edit2->OnExit = [this](QObject *s) { Edit2Exit(s); };
    Edit2->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { Edit2KeyDown(s, k, m); };
    b_cliente->OnClick = [this](QObject *s) { b_clienteClick(s); };
    b_executa->OnClick = [this](QObject *s) { b_executaClick(s); };
    Edit_Mes->OnExit = [this](QObject *s) { Edit_MesExit(s); };
    DataBase->OnEnter = [this](QObject *s) { DataBaseEnter(s); };
    DataBase->OnExit = [this](QObject *s) { DataBaseExit(s); };
    DBLookupComboBox1->OnCloseUp = [this](QObject *s) { DBLookupComboBox1CloseUp(s); };
    // Shares the handler of the drop-down, so a company chosen with the keyboard is also picked up
    // when the field is left.
    DBLookupComboBox1->OnExit = [this](QObject *s) { DBLookupComboBox1CloseUp(s); };
    Edit3->OnExit = [this](QObject *s) { Edit3Exit(s); };
    Edit3->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { Edit3KeyDown(s, k, m); };
    b_tipobaixa->OnClick = [this](QObject *s) { b_tipobaixaClick(s); };
    b_baixar->OnClick = [this](QObject *s) { b_baixarClick(s); };
    Q_Recebimento_Titulo->BeforePost = [this](Query &q) { Q_Recebimento_TituloBeforePost(q); };
    Q_Cheque_Pre->BeforeInsert = [this](Query &q) { Q_Cheque_PreBeforeInsert(q); };
    Q_Cheque_Pre->AfterInsert = [this](Query &q) { Q_Cheque_PreAfterInsert(q); };
    Q_Cheque_Pre->BeforePost = [this](Query &q) { Q_Cheque_PreBeforePost(q); };
    Q_Titulo_Aberto->AfterOpen = [this](Query &q) { Q_Titulo_AbertoAfterOpen(q); };
    Q_Recebimento_Titulo->AfterOpen = [this](Query &q) { Q_Recebimento_TituloAfterOpen(q); };
    Q_Cheque_Pre->AfterOpen = [this](Query &q) { Q_Cheque_PreAfterOpen(q); };
    DBGrid3->OnDblClick = [this](QObject *s) { DBGrid3DblClick(s); };
    DBGrid3->OnDrawColumnCell = [this](QObject *s, CellDraw &c) { DBGrid3DrawColumnCell(s, c); };
    DBGrid3->OnTitleClick = [this](TColumn &c) { DBGrid3TitleClick(c); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    MenuItem2->OnClick = [this](QObject *s) { MenuItem2Click(s); };
    Sair1->OnClick = [this](QObject *s) { Sair1Click(s); };
    Q_Baixa->AfterOpen = [this](Query &q) { Q_BaixaAfterOpen(q); };
    Q_Baixa->AfterScroll = [this](Query &q) { Q_BaixaAfterScroll(q); };
    b_cancelar->OnClick = [this](QObject *s) { b_cancelarClick(s); };
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    b_modifica->OnClick = [this](QObject *s) { b_modificaClick(s); };
    DBGrid2->OnDblClick = [this](QObject *s) { DBGrid2DblClick(s); };
    B_Imprime->OnClick = [this](QObject *s) { B_ImprimeClick(s); };
    Q_Recebimento_Fatura->AfterOpen = [this](Query &q) { Q_Recebimento_FaturaAfterOpen(q); };
    Q_Recebimento->AfterOpen = [this](Query &q) { Q_RecebimentoAfterOpen(q); };
    Q_Recebimento_Titulo_Cheque->AfterOpen = [this](Query &q) { Q_Recebimento_Titulo_ChequeAfterOpen(q); };
    Q_Recebimento_Conversao->AfterOpen = [this](Query &q) { Q_Recebimento_ConversaoAfterOpen(q); };
    DBGrid1->OnTitleClick = [this](TColumn &c) { DBGrid1TitleClick(c); };
    DBGrid2->OnTitleClick = [this](TColumn &c) { DBGrid2TitleClick(c); };
    // These stay off until a search on the settled page returns rows; Q_BaixaAfterOpen and
    // Q_BaixaAfterScroll then set them according to the row and the user's permission.
    b_cancelar->setEnabled(false);
    b_modifica->setEnabled(false);
    SpeedButton2->setEnabled(false);
    B_Imprime->setVisible(false);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Guard(this, [this] { PageControl1Change(PageControl1); }); });
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo()
{
    // Cleared only while the global still points at this window, so destroying one instance does
    // not wipe the pointer to another.
    if (F_Recebimento_Titulo == this)
        F_Recebimento_Titulo = nullptr;
}

double TF_Recebimento_Titulo::LocalSelecionado() const
{
    return DBLookupComboBox1->KeyValue().toDouble();
}

double TF_Recebimento_Titulo::EmpresaLocal() const
{
    // In return mode the company comes from the listed title rather than from the combo box. It
    // then selects the financial parameters, the accounts and the company given to new cheques.
    if (devolucao && Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty())
        return Q_Titulo_Aberto->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsFloat();
    return LocalSelecionado();
}

double TF_Recebimento_Titulo::EmpresaSelecionada() const
{
    // An unset key converts to 0, which the title search treats as "no company filter".
    return DBLookupComboBox3->KeyValue().toDouble();
}

void TF_Recebimento_Titulo::FormCreate(QObject *Sender)
{
    TCF_Recebimento_Titulo::FormCreate(Sender);
    // The statements are saved before anything alters them. Later code appends conditions to these
    // copies and restores the queries from them, so the saved texts must stay free of any added
    // filter.
    sql_anterior_titulo = Q_Titulo_Aberto->SQL.Text();
    sql_anterior_cheque = Q_Cheque_Pre->SQL.Text();
    sql_anterior = Q_Recebimento_Titulo->SQL.Text();
    Database *db = Q_Recebimento_Titulo->GetDatabase();
    db->Execute(QString::fromUtf8(kSqlCriaWork));
    // Emptied straight after the creation statement, so the window starts without proposed rows
    // whatever the table held.
    db->Execute(QStringLiteral("DELETE FROM WORK_RECEBIMENTO"));
}

void TF_Recebimento_Titulo::MostraCriterio(int indice)
{
    // Each criterion shows one group of fields and hides the others. Customer and representative
    // share the code field, and key, number and bar code have no search button because leaving
    // their field already starts the search. Index 2, for example, shows Edit2, its search button,
    // the name and the month, together with b_executa.
    const bool chave = indice == Chave;
    const bool texto = indice == NumeroTitulo || indice == CodigoBarras;
    const bool codigo = indice == Cliente || indice == Representante;
    const bool periodo = indice == Periodo;
    for (QWidget *w : {static_cast<QWidget *>(Label_Edit1), static_cast<QWidget *>(Edit1)})
        w->setVisible(chave);
    for (QWidget *w : {static_cast<QWidget *>(Label_Edit4), static_cast<QWidget *>(Edit4)})
        w->setVisible(texto);
    for (QWidget *w : {static_cast<QWidget *>(Label_Edit2), static_cast<QWidget *>(Edit2),
                       static_cast<QWidget *>(b_cliente), static_cast<QWidget *>(Label2),
                       static_cast<QWidget *>(Label_Mes), static_cast<QWidget *>(Edit_Mes)})
        w->setVisible(codigo);
    for (QWidget *w : {static_cast<QWidget *>(Label_Periodo), static_cast<QWidget *>(DateEdit1),
                       static_cast<QWidget *>(DateEdit2)})
        w->setVisible(periodo);
    b_executa->setVisible(codigo || periodo);
}

void TF_Recebimento_Titulo::FormShow(QObject *Sender)
{
    TCF_Recebimento_Titulo::FormShow(Sender);
    PageControl1->setCurrentWidget(TabSheet1);
    Q_Empresa->Close();
    Q_Empresa->Open();
    // In return mode the search runs at once with the criterion and values as they stand, so they
    // have to be filled in before the window is shown. Otherwise the defaults below are applied
    // and the user starts the search.
    if (devolucao) {
        b_executa->Click();
    } else {
        Q_Local->Close();
        Q_Local->Open();
        DBLookupComboBox1->SetKeyValue(::RetornaEmpresaCorrente());
        DBLookupComboBox3->SetKeyValue(0);
        // The date comes from the server, so a wrong clock on the workstation does not become the
        // settlement date.
        DataBase->SetDate(::RetornaDataHoraServidor().date());
        ComboBox1->SetItemIndex(Chave);
        MostraCriterio(Chave);
        b_detalhes->setEnabled(false);
        b_baixar->setEnabled(false);
    }
    // Read once per showing from the employee row that matches the database session user. Without
    // such a row the conversion gives 0, and the cancel buttons stay disabled because they require
    // exactly 1.
    permite_cancelar = SelectValue(QStringLiteral("SELECT CANCELAR_LIQUIDACAO FROM ORVIK_RH.FUNCIONARIO\n"
                                                  " WHERE UPPER(USERNAME) = UPPER(SESSION_USER)"))
                           .toInt();
    if (!devolucao)
        DataBase->setFocus();
}

void TF_Recebimento_Titulo::ComboBox1Change(QObject *)
{
    // Titles gathered one by one belong to the old criterion, so the list starts again when the
    // criterion changes.
    clausula_in_titulo.clear();
    Q_Titulo_Aberto->Close();
    b_detalhes->setEnabled(false);
    MostraCriterio(ComboBox1->ItemIndex());
}

void TF_Recebimento_Titulo::AbreTitulos(const QString &sql, const QVariantMap &extras)
{
    Query &t = *Q_Titulo_Aberto;
    t.Close();
    // The ordering is added last, so callers must pass text that still ends inside its WHERE
    // clause. The parameters are filled after the text, because they belong to the statement just
    // set.
    t.SQL.SetText(sql + QStringLiteral("\n ORDER BY V.DATA_VENCIMENTO, V.SEQUENCIAL_TITULO_RECEBER"));
    t.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(EmpresaSelecionada());
    t.ParamByName(QStringLiteral("LOCAL")).SetAsFloat(LocalSelecionado());
    t.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(DataBase->Date());
    // The names in extras must match placeholders in the conditions the caller appended.
    for (auto it = extras.begin(); it != extras.end(); ++it)
        t.ParamByName(it.key()).SetValue(it.value());
    m_extras = extras;
    t.Open();
}

void TF_Recebimento_Titulo::AdicionaTitulo(qint64 chave, QWidget *edit)
{
    QList<qint64> chaves;
    // The comma-separated text is the memory between calls: with "501" stored, adding 502 makes it
    // "501,502" and the list reopens with both titles. Adding 501 again leaves the text alone and
    // merely reloads the list.
    for (const QString &c : clausula_in_titulo.split(u',', Qt::SkipEmptyParts))
        chaves << c.toLongLong();
    if (!chaves.contains(chave)) {
        chaves << chave;
        clausula_in_titulo += (clausula_in_titulo.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(chave);
    }
    QVariantMap valores;
    AbreTitulos(sql_anterior_titulo + QStringLiteral("\n   AND V.SEQUENCIAL_TITULO_RECEBER IN ") +
                    listaIn(chaves, QStringLiteral("T"), valores),
                valores);
    // Emptying the field matters because the exit handlers ignore 0 or blank text; otherwise
    // moving on would search for the same title again.
    if (auto *numero = qobject_cast<TNumEdit *>(edit))
        numero->SetValue(0);
    else if (auto *texto = qobject_cast<TEdit *>(edit))
        texto->SetText(QString());
    // The field can be hidden when the criterion has no use for it, and a hidden field is not
    // given the focus.
    if (edit->isVisible())
        edit->setFocus();
}

void TF_Recebimento_Titulo::ProcuraTitulo(const QString &condicao, const QVariant &valor, const QString &mensagem,
                                          QWidget *edit)
{
    // Only the first title found counts when two share the number.
    const QVariant chave =
        SelectValue(QStringLiteral("SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM ORVIK_FIN.TITULO_RECEBER\n"
                                   " WHERE (:EMPRESA = 0 OR CODIGO_EMPRESA = :EMPRESA) AND CODIGO_EMPRESA_LOCAL = :LOCAL\n"
                                   "   AND ") +
                        condicao,
                    {{QStringLiteral("VALOR"), valor},
                     {QStringLiteral("EMPRESA"), EmpresaSelecionada()},
                     {QStringLiteral("LOCAL"), LocalSelecionado()}});
    // MIN over no rows yields null, which is how a missing title shows up. Abort keeps
    // AdicionaTitulo from running with a null key.
    if (chave.isNull()) {
        MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
        edit->setFocus();
        Abort();
    }
    AdicionaTitulo(chave.toLongLong(), edit);
}

void TF_Recebimento_Titulo::Edit1Exit(QObject *)
{
    // Zero means that nothing was typed, so passing through the empty field raises no error. The
    // condition is joined to the company filters in ProcuraTitulo and has to name its value
    // :VALOR.
    if (Edit1->Value() != 0)
        ProcuraTitulo(QStringLiteral("SEQUENCIAL_TITULO_RECEBER = :VALOR AND DATA_BAIXA IS NULL"), Edit1->Value(),
                      tr("Título receber inexistente nesta empresa ou já liquidado !"), Edit1);
}

void TF_Recebimento_Titulo::InsereTitulos1Click(QObject *Sender)
{
    Edit1Exit(Sender);
}

void TF_Recebimento_Titulo::Edit4Exit(QObject *)
{
    const QString texto = Edit4->Text().trimmed();
    if (texto.isEmpty())
        return;
    // A bank number finds a settled title too.
    if (ComboBox1->ItemIndex() == CodigoBarras)
        ProcuraTitulo(QStringLiteral("NUMERO_TITULO_BANCO = :VALOR"), texto, tr("Título receber inexistente nesta empresa!"),
                      Edit4);
    else
        ProcuraTitulo(QStringLiteral("NUMERO_TITULO = :VALOR AND DATA_BAIXA IS NULL"), texto,
                      tr("Título receber inexistente nesta empresa ou já liquidado!"), Edit4);
}

void TF_Recebimento_Titulo::InsereTtulos1Click(QObject *Sender)
{
    Edit4Exit(Sender);
}

void TF_Recebimento_Titulo::Edit2Exit(QObject *)
{
    // One code field serves two criteria, so the table and key column follow the selected item.
    // The selection button makes the same choice.
    const bool cliente = ComboBox1->ItemIndex() == Cliente;
    const QVariant nome = ::RetornaValorCampo(
        cliente ? QStringLiteral("ORVIK_FIN.CLIENTE") : QStringLiteral("ORVIK_FIN.REPRESENTANTE"),
        QStringLiteral("RAZAO_SOCIAL"), cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE"),
        QString(), Edit2->Value());
    Label2->setText(nome.toString());
}

void TF_Recebimento_Titulo::Edit2KeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F3)
        b_cliente->Click();
}

void TF_Recebimento_Titulo::b_clienteClick(QObject *)
{
    const bool cliente = ComboBox1->ItemIndex() == Cliente;
    const QVariant codigo = F_PesquisaGlobal2->Open(
        cliente ? QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\",\n"
                                 "       NOME_FANTAZIA \"Fantasia\" FROM ORVIK_FIN.CLIENTE")
                : QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\",\n"
                                 "       NOME_FANTASIA \"Fantasia\" FROM ORVIK_FIN.REPRESENTANTE"),
        2, 1, 1, pgWordSearch);
    if (codigo.isNull())
        return;
    Edit2->SetValue(codigo.toDouble());
    // Called directly because setting the value from code does not mean the user has left the
    // field, and the name beside it would stay old.
    Edit2Exit(Edit2);
}

void TF_Recebimento_Titulo::b_executaClick(QObject *)
{
    const int criterio = ComboBox1->ItemIndex();
    QString base = sql_anterior_titulo;
    // Return mode replaces the base statement when the returns module supplies one; an empty text
    // keeps the normal statement. The replacement has to accept the same appended conditions and
    // the same parameters, because AbreTitulos treats both alike.
    if (devolucao) {
        const QString devolucoes = receivables::Devolucoes().SqlTitulosDevolucao();
        if (!devolucoes.isEmpty())
            base = devolucoes;
    }
    if (criterio == Periodo) {
        // A missing date is refused together with a reversed range. Equal dates pass and search a
        // single day, since BETWEEN includes both ends.
        if (DateEdit1->Date().isNull() || DateEdit2->Date().isNull() || DateEdit2->Date() < DateEdit1->Date()) {
            MessageDlg(tr("Data Inicial não pode ser maior que Data Final !"), MsgDlgType::mtError, mbOK);
            DateEdit1->SetDate(QDate());
            DateEdit1->setFocus();
            Abort();
        }
        AbreTitulos(base + QStringLiteral("\n   AND V.DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL"),
                    {{QStringLiteral("INICIAL"), DateEdit1->Date()}, {QStringLiteral("FINAL"), DateEdit2->Date()}});
    } else if (criterio == Cliente || criterio == Representante) {
        // Without a code there is nothing to search for, so the list is closed rather than left
        // showing the previous customer or representative.
        if (Edit2->Value() == 0) {
            Q_Titulo_Aberto->Close();
            return;
        }
        // The month is compared as two-digit text: 3 becomes "03" and matches titles due in March
        // of whatever year, while 0 becomes "00", which the condition reads as all months.
        const int mes = int(Edit_Mes->Value());
        AbreTitulos(base + (criterio == Cliente ? QStringLiteral("\n   AND V.CODIGO_CLIENTE = :CODIGO")
                                                : QStringLiteral("\n   AND V.CODIGO_REPRESENTANTE = :CODIGO")) +
                        QStringLiteral("\n   AND (:MES = '00' OR TO_CHAR(V.DATA_VENCIMENTO, 'MM') = :MES)"),
                    {{QStringLiteral("CODIGO"), Edit2->Value()},
                     {QStringLiteral("MES"), QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'))}});
    } else {
        // The remaining criteria load their titles when their own field is left, so there is
        // nothing to execute here.
        return;
    }
    PageControl1->setCurrentWidget(TabSheet1);
    // Called explicitly because Qt emits no currentChanged when the page is already the current
    // one, and the buttons still need to follow the new result.
    PageControl1Change(PageControl1);
}

void TF_Recebimento_Titulo::ExecutaConsulta1Click(QObject *)
{
    // The visibility test stops the menu entry from running a search for a criterion that offers
    // no search button.
    if (b_executa->isVisible())
        b_executa->Click();
}

void TF_Recebimento_Titulo::Edit_MesExit(QObject *)
{
    b_executa->Click();
}

void TF_Recebimento_Titulo::Reativa_Sql()
{
    // Refreshes the pending titles after a settlement, an undo or a new base date. The period
    // criterion rebuilds the statement from the dates now on screen; for the others, closing and
    // opening repeats the last statement with its current parameters. A list that was closed stays
    // closed for those criteria.
    Query &t = *Q_Titulo_Aberto;
    if (ComboBox1->ItemIndex() == Periodo) {
        if (!DateEdit1->Date().isNull() && !DateEdit2->Date().isNull())
            AbreTitulos(sql_anterior_titulo + QStringLiteral("\n   AND V.DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL"),
                        {{QStringLiteral("INICIAL"), DateEdit1->Date()}, {QStringLiteral("FINAL"), DateEdit2->Date()}});
    } else if (t.Active()) {
        t.Close();
        t.Open();
    }
    // The open event enables the button on the strength of the rows alone, so the page is taken
    // into account again here.
    b_detalhes->setEnabled(PageControl1->currentWidget() == TabSheet1 && t.Active() && !t.IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseEnter(QObject *)
{
    // Remembered on entry so that leaving the field reloads the titles only when the date really
    // changed.
    v_data_base = DataBase->Date();
}

void TF_Recebimento_Titulo::DataBaseExit(QObject *)
{
    if (DataBase->Date() == v_data_base)
        return;
    v_data_base = DataBase->Date();
    // Set before the reload, because the plain close and open in Reativa_Sql reuses the parameter
    // as it stands.
    Q_Titulo_Aberto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(DataBase->Date());
    Reativa_Sql();
}

void TF_Recebimento_Titulo::DBLookupComboBox1CloseUp(QObject *)
{
    QWidget *foco = QApplication::focusWidget();
    // The company filter normally follows the local company. When the focus is on one of these
    // date fields, the filter keeps its own value.
    if (foco == DataBase || foco == DateEdit1 || foco == DateEdit2)
        return;
    DBLookupComboBox3->SetKeyValue(DBLookupComboBox1->KeyValue());
}

void TF_Recebimento_Titulo::Edit3Exit(QObject *)
{
    // An empty code just disables the settlement button, so the user can leave the field without a
    // message.
    if (Edit3->Value() == 0) {
        b_baixar->setEnabled(false);
        return;
    }
    // The row must exist, be meant for receivables and be permitted to the user. If one of these
    // fails the map is empty, the description is blanked and v_tipo_baixa becomes empty, which
    // stops the flow below.
    const QVariantMap tipo =
        SelectRow(QStringLiteral("SELECT DESCRICAO, TIPO FROM ORVIK_FIN.TIPO_BAIXA\n"
                                 " WHERE CODIGO_TIPO_BAIXA = :CODIGO AND RECEBER = 1\n"
                                 "   AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1"),
                  {{QStringLiteral("CODIGO"), Edit3->Value()}});
    Label4->setText(tipo.value(QStringLiteral("DESCRICAO")).toString());
    v_tipo_baixa = tipo.value(QStringLiteral("TIPO")).toString();
    if (v_tipo_baixa.isEmpty()) {
        b_baixar->setEnabled(false);
        Abort();
    }
    // The types that can settle several titles at once turn multiple selection on and the
    // one-title types turn it off. Marcados and b_baixarClick later rely on this grid mode.
    if (v_tipo_baixa == QLatin1String("B") || v_tipo_baixa == QLatin1String("C") || v_tipo_baixa == QLatin1String("V")) {
        DBGrid3->SetMultiSelect(true);
    } else if (umaLinha(v_tipo_baixa)) {
        DBGrid3->SetMultiSelect(false);
    } else {
        MessageDlg(tr("Tipo de baixa inválida !") + QLatin1Char('\n') +
                       tr("Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', "
                          "'Desconto Folha', 'Conversão' e 'A Vista'."),
                   MsgDlgType::mtInformation, mbOK);
        b_baixar->setEnabled(false);
        Edit3->setFocus();
        Abort();
    }
    b_baixar->setEnabled(true);
}

void TF_Recebimento_Titulo::Edit3KeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F3)
        b_tipobaixa->Click();
}

void TF_Recebimento_Titulo::b_tipobaixaClick(QObject *)
{
    const QVariant codigo = PesquisaGlobal(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_TIPO_BAIXA \"Código\",\n"
                       "       CASE TIPO WHEN 'C' THEN 'Cheque Pré-Datado' WHEN 'B' THEN 'Banco'\n"
                       "                 WHEN 'N' THEN 'Cancelamento' WHEN 'F' THEN 'Desconto Folha'\n"
                       "                 WHEN 'D' THEN 'A Vista' WHEN 'V' THEN 'Conversão' END \"Tipo\"\n"
                       "  FROM ORVIK_FIN.TIPO_BAIXA\n"
                       " WHERE UPPER(DESCRICAO) LIKE :WordSearch AND RECEBER = 1 AND TIPO IN ('C', 'B', 'N', 'F', 'D', 'V')\n"
                       "   AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1\n"
                       " ORDER BY DESCRICAO"),
        2, true);
    if (codigo.isNull())
        return;
    Edit3->SetValue(codigo.toDouble());
    Edit3Exit(Edit3);
}

QList<int> TF_Recebimento_Titulo::Marcados() const
{
    // An empty list can mean single selection or nothing marked; BaixaVarios takes it as "use the
    // current row".
    return DBGrid3->MultiSelect() ? DBGrid3->SelectedRows() : QList<int>{};
}

void TF_Recebimento_Titulo::b_baixarClick(QObject *)
{
    if (Edit3->Value() == 0) {
        MessageDlg(tr("Tipo de baixa inválida !"), MsgDlgType::mtInformation, mbOK);
        b_baixar->setEnabled(false);
        Edit3->setFocus();
        Abort();
    }
    // Run again because the code may have changed without the field being left. It refreshes
    // v_tipo_baixa and the grid mode, and its Abort ends the settlement when the type is not
    // acceptable.
    Edit3Exit(Edit3);
    Database *db = Q_Recebimento_Titulo->GetDatabase();
    // Proposals from an earlier attempt are removed first. The customer count for conversions in
    // BaixaVarios reads the whole work table, so leftovers would be counted too.
    db->Execute(QStringLiteral("delete from work_recebimento"));

    Query &t = *Q_Titulo_Aberto;
    if (!t.Active() || t.IsEmpty())
        return;
    const Field &chave = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    ::LimpaClausulaIn(1);
    // The marked titles go into the scratch list under key 1, where the next query finds them. The
    // printing of notes uses key 0, so the two lists do not mix.
    for (int recNo : Marcados())
        ::InsereClausulaIn(1, t.ValueAt(recNo, chave).toDouble());

    // The table pairs settlement types with the collection kinds they may not settle. STRING_AGG
    // over no rows is null, so null means no conflict, and otherwise the message can list the
    // offending title numbers.
    const QVariant numeros = SelectValue(
        QStringLiteral("SELECT STRING_AGG(T.NUMERO_TITULO, ', ' ORDER BY T.NUMERO_TITULO)\n"
                       "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
                       " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT C.NUMERO FROM ORVIK.CLAUSULA_IN C WHERE C.CHAVE = 1)\n"
                       "   AND EXISTS (SELECT 1 FROM ORVIK_FIN.TIPO_BAIXA_ESPECIE_COBRANCA P\n"
                       "                WHERE P.CODIGO_TIPO_BAIXA = :TIPO AND P.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA)"),
        {{QStringLiteral("TIPO"), Edit3->Value()}});
    if (!numeros.isNull()) {
        MessageDlg(tr("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") +
                       numeros.toString() + QLatin1Char('!'),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }

    // Besides the parameter columns, the joins translate the four account keys into the account
    // numbers that PropoeRecebimento proposes. LEFT JOIN keeps the parameters available when some
    // of those accounts are not configured.
    const QVariantMap parametros = SelectRow(
        QStringLiteral("SELECT P.*, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2\n"
                       "  FROM ORVIK_FIN.PARAMETROS P\n"
                       "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO1\n"
                       "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO2\n"
                       "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO1\n"
                       "  LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO2\n"
                       " WHERE P.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), EmpresaLocal()}});
    if (parametros.isEmpty()) {
        MessageDlg(tr("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }

    const int criterio = ComboBox1->ItemIndex();
    // With these criteria the user typed the title, so the row under the cursor is marked for
    // them. The record number has to be translated to a grid row before it can be selected.
    if ((criterio == Chave || criterio == NumeroTitulo || criterio == CodigoBarras) && !umaLinha(v_tipo_baixa)
        && DBGrid3->MultiSelect())
        DBGrid3->selectionModel()->select(DBGrid3->model()->index(DBGrid3->Model()->RowOfRecNo(t.RecNo()), 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (umaLinha(v_tipo_baixa))
        BaixaDireta(parametros);
    else
        BaixaVarios(parametros);
    // The titles are loaded again even when the user gave up in the editor. An Abort from either
    // path skips this step.
    Reativa_Sql();
}

void TF_Recebimento_Titulo::ReabreRecebimento(const QString &condicao, const QVariantMap &valores)
{
    Query &w = *Q_Recebimento_Titulo;
    w.Close();
    // Builds on the saved statement instead of the current text, so filters from an earlier call
    // do not pile up. An empty condition shows the query unfiltered.
    w.SQL.SetText(sql_anterior + condicao +
                  QStringLiteral("\n ORDER BY W.SEQUENCIAL_MOVIMENTO_BANCARIO, W.SEQUENCIAL_TITULO_RECEBER"));
    for (auto it = valores.begin(); it != valores.end(); ++it)
        w.ParamByName(it.key()).SetValue(it.value());
    w.Open();
}

void TF_Recebimento_Titulo::PropoeRecebimento(const QVariantMap &p, bool direta)
{
    // Adds one proposed row for the title under the cursor of Q_Titulo_Aberto, so the caller has
    // to position that query and have the work query open. The screen's type and base date
    // complete the row.
    Query &w = *Q_Recebimento_Titulo;
    Query &t = *Q_Titulo_Aberto;
    auto titulo = [&t](const char *nome) { return t.FieldByName(QLatin1String(nome)).AsFloat(); };
    auto flag = [&p](const char *nome) { return p.value(QLatin1String(nome)).toInt() == 1; };
    auto campo = [&w](const char *nome) -> Field & { return w.FieldByName(QLatin1String(nome)); };
    w.Append();
    campo("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(titulo("SEQUENCIAL_TITULO_RECEBER"));
    // Both keys hold a provisional 1 until the settlement is stored. BaixaDireta and BaixaVarios
    // filter on these values to find the proposals again.
    campo("SEQUENCIAL_MOVIMENTO_BANCARIO").SetAsInteger(1);
    campo("SEQUENCIAL_CHEQUE_PRE").SetAsInteger(1);
    // A full return settled directly proposes no money and no accounts; a return through the other
    // path still gets the normal amounts.
    if (direta && devolucao_integral) {
        for (const char *nome : {"VALOR_LIQUIDO", "VALOR_BRUTO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
            campo(nome).SetAsFloat(0);
        for (const char *nome : {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"})
            campo(nome).Clear();
    } else {
        // The gross value is what is still open, while the net value comes from the updated
        // amount, which already contains the fine and interest of the base date.
        const double bruto = titulo("VALOR_ABERTO");
        campo("VALOR_LIQUIDO").SetAsFloat(titulo("VALOR_ATUALIZADO"));
        campo("VALOR_BRUTO").SetAsFloat(bruto);
        for (const char *nome : {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"})
            campo(nome).SetAsFloat(p.value(QLatin1String(nome)).toDouble());
        // The fine and interest of the base date, as the net value holds
        // them (0 when the title is not late on that date; DIAS_ATRASO counts
        // to today).
        double acrescimo1 = 0, acrescimo2 = 0;
        const double multa = titulo("VALOR_MULTA"), mora = titulo("VALOR_MORA");
        // The flags decide which of the two additions receives each charge. With a fine of 10 and
        // interest of 4, the fine flag on addition 1 and the interest flag on addition 2 give 10
        // and 4; both flags on addition 1 give 14 and 0.
        if (flag("REC_ACRESCIMO1_MULTA"))
            acrescimo1 += multa;
        if (flag("REC_ACRESCIMO1_MORA"))
            acrescimo1 += mora;
        if (flag("REC_ACRESCIMO2_MULTA"))
            acrescimo2 += multa;
        if (flag("REC_ACRESCIMO2_MORA"))
            acrescimo2 += mora;
        double desconto1 = 0, desconto2 = 0;
        const Field &dataDesconto = t.FieldByName(QStringLiteral("DATA_DESCONTO"));
        // The discount still applies on the limit date itself. For an open value of 1000 and a
        // DESCONTO of 5 it is 1000 * (5 / 100) = 50, and the flags choose the discount field that
        // receives it.
        if (!dataDesconto.IsNull() && DataBase->Date() <= dataDesconto.AsDate()) {
            const double desconto = bruto * (titulo("DESCONTO") / 100);
            if (flag("REC_DESCONTO1_DESCONTO_ATE"))
                desconto1 += desconto;
            if (flag("REC_DESCONTO2_DESCONTO_ATE"))
                desconto2 += desconto;
        }
        // Unlike the discount above, the reduction does not depend on the base date.
        if (flag("REC_DESCONTO1_ABATIMENTO"))
            desconto1 += titulo("ABATIMENTO");
        if (flag("REC_DESCONTO2_ABATIMENTO"))
            desconto2 += titulo("ABATIMENTO");
        campo("ACRESCIMO1").SetAsFloat(acrescimo1);
        campo("ACRESCIMO2").SetAsFloat(acrescimo2);
        campo("DESCONTO1").SetAsFloat(desconto1);
        campo("DESCONTO2").SetAsFloat(desconto2);
    }
    campo("CODIGO_TIPO_BAIXA").SetAsFloat(Edit3->Value());
    campo("DATA").SetAsDate(DataBase->Date());
    // The order matters: Post fires Q_Recebimento_TituloBeforePost, which fills the account keys,
    // and ApplyUpdates then writes the row to the work table, where the plain SQL statements of
    // the settlement can read it.
    w.Post();
    w.ApplyUpdates();
    w.CommitUpdates();
}

void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(Query &w)
{
    const double local = EmpresaLocal();
    // Each pair links the account number a person sees to the key column that is stored. It runs
    // on each post of the work query, so an account changed in the editor is resolved as well; a
    // number that is 0, null or unknown to the company leaves the key null.
    const std::pair<const char *, const char *> pares[] = {{"CONTA_CA1", "CONTA_ACRESCIMO1"},
                                                           {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                                           {"CONTA_CD1", "CONTA_DESCONTO1"},
                                                           {"CONTA_CD2", "CONTA_DESCONTO2"}};
    for (const auto &[numero, chave] : pares)
        w.FieldByName(QLatin1String(chave)).SetValue(chaveConta(w.FieldByName(QLatin1String(numero)), local));
}

void TF_Recebimento_Titulo::BaixaDireta(const QVariantMap &parametros)
{
    // Settles the current title: proposes a row, lets the user adjust it in the editor and, on
    // confirmation, copies it to RECEBIMENTO_FATURA.
    Query &w = *Q_Recebimento_Titulo;
    // Puts the shared query back to its saved statement on each way out, including a cancelled
    // editor or an exception, because later settlements reuse it.
    struct Restaura {
        TF_Recebimento_Titulo *f;
        ~Restaura()
        {
            f->Q_Recebimento_Titulo->Close();
            f->Q_Recebimento_Titulo->SQL.SetText(f->sql_anterior);
        }
    } restaura{this};
    ReabreRecebimento(QString(), {});
    PropoeRecebimento(parametros, true);
    const qint64 titulo = Q_Titulo_Aberto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    // Reopened on this title alone, so the editor works on the row as stored in the work table.
    ReabreRecebimento(QStringLiteral("\n   AND W.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                      {{QStringLiteral("TITULO"), titulo}});

    auto *editor = CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    F_Recebimento_Titulo_Banco_Detalhe = editor;
    int tag = 0;
    {
        // Frees the editor at the end of the block, which is why its Tag is copied to a local
        // variable before that.
        struct Libera {
            TF_Recebimento_Titulo_Banco_Detalhe *e;
            ~Libera() { e->Free(); }
        } libera{editor};
        editor->HabilitaData(true);
        editor->AlteraRegistro(w);
        tag = editor->Tag;
    }
    // Tag 1 is the editor's sign that the entry was confirmed; with another value nothing reaches
    // the stored table.
    if (tag != 1)
        return;
    // The data is taken from the work table, so what the user changed must already have been
    // applied there. The two provisional keys of 1 pick out the proposed row of this title.
    w.GetDatabase()->Execute(
        QStringLiteral("INSERT INTO ORVIK_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,\n"
                       "       CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2,\n"
                       "       DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO)\n"
                       "SELECT SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,\n"
                       "       ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,\n"
                       "       CONTA_DESCONTO2, OBSERVACAO\n"
                       "  FROM WORK_RECEBIMENTO\n"
                       " WHERE SEQUENCIAL_TITULO_RECEBER = $1 AND SEQUENCIAL_MOVIMENTO_BANCARIO = 1\n"
                       "   AND SEQUENCIAL_CHEQUE_PRE = 1"),
        {titulo});
}

void TF_Recebimento_Titulo::BaixaVarios(const QVariantMap &parametros)
{
    // Proposes a row for each marked title, then hands them to the window that suits the type. The
    // bank, cheque and conversion windows work on the same reopened query, so it has to stay open
    // until they return.
    Query &w = *Q_Recebimento_Titulo;
    Query &t = *Q_Titulo_Aberto;
    struct Restaura {
        TF_Recebimento_Titulo *f;
        ~Restaura()
        {
            f->Q_Recebimento_Titulo->Close();
            f->Q_Recebimento_Titulo->SQL.SetText(f->sql_anterior);
        }
    } restaura{this};
    Q_Cheque_Pre->Close();
    // Back to the saved text before the cheque window can use it, so that no earlier filter
    // remains.
    Q_Cheque_Pre->SQL.SetText(sql_anterior_cheque);
    ReabreRecebimento(QString(), {});
    double total = 0;
    QList<qint64> chaves;
    auto propoe = [&] {
        PropoeRecebimento(parametros, false);
        // Reads the row just posted, so the work query must still stand on it. The sum later
        // becomes the total shown in the bank window.
        total += w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
        chaves << t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    };
    const QList<int> marcados = Marcados();
    // Nothing marked means the title under the cursor.
    if (marcados.isEmpty()) {
        propoe();
    } else {
        t.DisableControls();
        // Declared after the controls are switched off, so they come back on even if a proposal
        // fails halfway through the marked rows.
        struct Habilita {
            Query &t;
            ~Habilita() { t.EnableControls(); }
        } habilita{t};
        for (int recNo : marcados) {
            // The cursor has to move, because PropoeRecebimento reads the current title.
            t.SetRecNo(recNo);
            propoe();
        }
        t.First();
    }
    DBGrid3->clearSelection();
    QVariantMap valores;
    // Limits the query to the titles just proposed. At this point chaves holds at least one key,
    // since one of the two branches above has run.
    ReabreRecebimento(QStringLiteral("\n   AND W.SEQUENCIAL_MOVIMENTO_BANCARIO = 1 AND W.SEQUENCIAL_TITULO_RECEBER IN ") +
                          listaIn(chaves, QStringLiteral("T"), valores),
                      valores);

    if (v_tipo_baixa == QLatin1String("B")) {
        auto *banco = CreateForm<TF_Recebimento_Titulo_Banco>(nullptr);
        F_Recebimento_Titulo_Banco = banco;
        struct Libera {
            TF_Recebimento_Titulo_Banco *b;
            ~Libera() { b->Free(); }
        } libera{banco};
        banco->DateEdit1->SetDate(DataBase->Date());
        banco->Label9->setText(FormatFloat(QStringLiteral("#,###,###,##0.00"), total));
        // One title lends its number to the document field, while two or more share the word
        // "DIVERSOS".
        banco->Edit7->SetText(w.RecordCount() < 2 ? w.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                                                  : QStringLiteral("DIVERSOS"));
        const QVariantMap empresa = SelectRow(
            QStringLiteral("SELECT E.CODIGO_HISTORICO_RECEBIMENTO, I.DESCRICAO FROM ORVIK_FIS.EMPRESA E\n"
                           "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = E.CODIGO_INDICE\n"
                           " WHERE E.CODIGO_EMPRESA = :EMPRESA"),
            {{QStringLiteral("EMPRESA"), EmpresaLocal()}});
        banco->Edit5->SetText(empresa.value(QStringLiteral("CODIGO_HISTORICO_RECEBIMENTO")).toString());
        // Invoked by hand because filling the field from code does not trigger its exit handler.
        banco->Edit5Exit(nullptr);
        banco->Label14->setText(empresa.value(QStringLiteral("DESCRICAO")).toString());
        Q_Movimento->Close();
        // Opened on key -1 instead of a stored movement, since this is a new entry.
        Q_Movimento->ParamByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).SetAsInteger(-1);
        Q_Movimento->Open();
        banco->operacao = QStringLiteral("N");
        banco->ShowModal();
    } else if (v_tipo_baixa == QLatin1String("C")) {
        // A sequence value is drawn before the window opens. Cheques added there take their keys
        // from the same sequence in Q_Cheque_PreAfterInsert, after this value.
        const double sequencia = ::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_CHEQUE_PRE"));
        Q_Cheque_Pre->Close();
        Q_Cheque_Pre->ParamByName(QStringLiteral("DATA")).SetAsDate(DataBase->Date());
        Q_Cheque_Pre->ParamByName(QStringLiteral("ULTIMA_SEQUENCE")).SetAsFloat(sequencia);
        Q_Cheque_Pre->Open();
        receivables::AbreRecebimentoCheque(*this);
    } else if (v_tipo_baixa == QLatin1String("V")) {
        const QVariant clientes = SelectValue(QStringLiteral(
            "SELECT COUNT(DISTINCT T.CODIGO_CLIENTE) FROM WORK_RECEBIMENTO W\n"
            "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER"));
        // A conversion accepts titles of one customer only. The count can be made on the work
        // table because each proposal was applied to it and older rows were deleted at the start.
        if (clientes.toInt() > 1) {
            MessageDlg(tr("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), MsgDlgType::mtError, mbOK);
            Abort();
        }
        receivables::AbreRecebimentoConversao(*this);
    }
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert(Query &q)
{
    // Counted before the insertion, so the new cheque is not included.
    v_total_cheques_inserido = q.RecordCount();
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(Query &q)
{
    // Fills in the defaults of a new cheque. The company and date follow the settlement, and the
    // key is drawn at once, so the row is identified before it is saved.
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };
    campo("TIPO_PESSOA").SetAsString(QStringLiteral("F"));
    campo("CODIGO_EMPRESA").SetAsFloat(EmpresaLocal());
    campo("CODIGO_EMPRESA_LOCAL").SetAsFloat(EmpresaLocal());
    campo("NUMERO_COBRANCA").SetAsInteger(0);
    campo("DATA").SetAsDate(DataBase->Date());
    campo("SEQUENCIAL_CHEQUE_PRE").SetAsFloat(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_CHEQUE_PRE")));
    // The representative is taken from the settlement row under the cursor, and left alone when
    // there is none.
    if (Q_Recebimento_Titulo->Active() && !Q_Recebimento_Titulo->IsEmpty())
        campo("CODIGO_REPRESENTANTE").SetValue(Q_Recebimento_Titulo->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
    // The deposit account is typed in the cheque window, so it is looked up only when that window
    // exists.
    if (F_Recebimento_Titulo_Cheque) {
        const QVariant conta = SelectValue(QStringLiteral("SELECT MIN(SEQUENCIAL_CONTA_CORRENTE) FROM ORVIK_FIN.CONTA_CORRENTE\n"
                                                          " WHERE NUMERO_CONTA = :NUMERO"),
                                           {{QStringLiteral("NUMERO"), F_Recebimento_Titulo_Cheque->Edit3->Text().trimmed()}});
        if (conta.isNull()) {
            MessageDlg(tr("Número de Conta Corrente Inválido !"), MsgDlgType::mtError, mbOK);
            if (F_Recebimento_Titulo_Cheque->Edit3->isVisible())
                F_Recebimento_Titulo_Cheque->Edit3->setFocus();
            // The unfinished row and the cached changes are discarded before Abort, so no cheque
            // without a valid account stays in the query.
            q.Cancel();
            q.CancelUpdates();
            Abort();
        }
        campo("SEQUENCIAL_CONTA_CORRENTE").SetValue(conta);
    }
    // The default kind comes from the parameters of the cheque's company, so CODIGO_EMPRESA has to
    // be set above first. The user may still change the code, which is why its key is resolved
    // when the cheque is posted.
    const QVariantMap especie = SelectRow(
        QStringLiteral("SELECT E.CODIGO_ESPECIE, E.DESCRICAO FROM ORVIK_FIN.PARAMETROS P\n"
                       "  JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE\n"
                       " WHERE P.CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    campo("CODIGO_ESPECIE").SetValue(especie.value(QStringLiteral("CODIGO_ESPECIE")));
    campo("DESCRICAO_ESPECIE").SetValue(especie.value(QStringLiteral("DESCRICAO")));
}

void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(Query &q)
{
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };
    // The form holds readable codes and the table holds keys, so both are translated just before
    // the row is posted. A branch is identified by its code and bank together. A pair that does
    // not exist gives null, because MIN over no rows is null.
    campo("SEQUENCIAL_AGENCIA").SetValue(SelectValue(
        QStringLiteral("SELECT MIN(SEQUENCIAL_AGENCIA) FROM ORVIK_FIN.AGENCIA\n"
                       " WHERE CODIGO_AGENCIA = :AGENCIA AND CODIGO_BANCO = :BANCO"),
        {{QStringLiteral("AGENCIA"), campo("CODIGO_AGENCIA").Value()},
         {QStringLiteral("BANCO"), campo("CODIGO_BANCO").Value()}}));
    campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(
        SelectValue(QStringLiteral("SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ORVIK_FIN.ESPECIE_TITULO\n"
                                   " WHERE CODIGO_ESPECIE = :ESPECIE"),
                    {{QStringLiteral("ESPECIE"), campo("CODIGO_ESPECIE").Value()}}));
}

void TF_Recebimento_Titulo::b_detalhesClick(QObject *)
{
    Query &t = *Q_Titulo_Aberto;
    if (!t.Active() || t.IsEmpty())
        return;
    auto *lista = CreateForm<TF_Titulo_Receber_Novo>(this);
    struct Libera {
        TF_Titulo_Receber_Novo *l;
        ~Libera() { l->Free(); }
    } libera{lista};
    lista->AbreTitulos(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger(),
                       t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), QStringLiteral("S"),
                       QStringLiteral("S"), QStringLiteral("S"));
    ::HabilitaControles(lista, false);
    // Switched back on after the whole form has been disabled, which leaves a window for reading
    // that can still be closed.
    lista->B_Sair->setEnabled(true);
    orvik::ShowModal(lista);
}

void TF_Recebimento_Titulo::DBGrid3DblClick(QObject *)
{
    if (b_detalhes->isEnabled())
        b_detalhes->Click();
}

void TF_Recebimento_Titulo::PageControl1Change(QObject *)
{
    const bool pendentes = PageControl1->currentWidget() == TabSheet1;
    b_detalhes->setEnabled(pendentes && Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty());
    if (pendentes)
        return;
    // The period of the pending search is carried over the first time, while both dates are empty,
    // so dates the user entered on this page are kept.
    if (AdrockDateTimeEdit1->Date().isNull() && AdrockDateTimeEdit2->Date().isNull()
        && ComboBox1->ItemIndex() == Periodo) {
        AdrockDateTimeEdit1->SetDate(DateEdit1->Date());
        AdrockDateTimeEdit2->SetDate(DateEdit2->Date());
    }
    // The list of types is opened on the first visit to the page rather than when the window is
    // created.
    if (!Q_Tipo_Baixa->Active()) {
        Q_Tipo_Baixa->Open();
        DBLookupComboBox2->SetKeyValue(0);
    }
    // Searches by itself when no result is open yet and both dates are known, which includes the
    // dates copied just above.
    if (!Q_Baixa->Active() && !AdrockDateTimeEdit1->Date().isNull() && !AdrockDateTimeEdit2->Date().isNull())
        SpeedButton1->Click();
}

void TF_Recebimento_Titulo::DBGrid3DrawColumnCell(QObject *, CellDraw &Cell)
{
    if (Cell.Selected) {
        Cell.TextColor = Qt::white;
        // Uses the colour of the active palette group, so marked rows stay equally visible while
        // another control has the focus.
        Cell.Background = DBGrid3->palette().color(QPalette::Active, QPalette::Highlight);
    }
}

void TF_Recebimento_Titulo::DBGrid3TitleClick(TColumn &Column)
{
    CliqueTituloColuna(DBGrid3, &Column);
}

void TF_Recebimento_Titulo::Q_Titulo_AbertoAfterOpen(Query &q)
{
    formataValores(q, {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_RECEBIDO", "VALOR_MULTA", "VALOR_MORA"});
    b_detalhes->setEnabled(!q.IsEmpty());
}

void TF_Recebimento_Titulo::Q_Recebimento_TituloAfterOpen(Query &q)
{
    formataValores(q, {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR",
                       "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"});
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterOpen(Query &q)
{
    formataValores(q, {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"});
}

// ---- "Títulos Liquidados" -------------------------------------------------

namespace {
// The work-row statement over a stored settlement row (account correction):
// `proprias` gives the stored table's key columns and whatever stands in for
// the work-table columns it lacks.
QString sqlCorrecao(const char *tabela, const char *proprias, const char *condicao)
{
    // Names the stored table W and returns the columns of a work row, so the query and editor used
    // for new settlements can also show a stored one. The caller supplies the differing columns
    // first, without a trailing comma.
    return TCF_Recebimento_Titulo::SqlRecebimento(
        QLatin1String(proprias) +
            QStringLiteral(", W.SEQUENCIAL_TITULO_RECEBER, W.CONTA_ACRESCIMO1, W.CODIGO_TIPO_BAIXA, W.VALOR_BRUTO,\n"
                           "       W.VALOR_LIQUIDO, W.ACRESCIMO1, W.ACRESCIMO2, W.DESCONTO1, W.DESCONTO2, W.DATA,\n"
                           "       W.CONTA_ACRESCIMO2, W.CONTA_DESCONTO1, W.CONTA_DESCONTO2"),
        QString(), QLatin1String(tabela), QLatin1String(condicao));
}
} // namespace

TF_Recebimento_Titulo::Liquidacao TF_Recebimento_Titulo::TipoLiquidacao() const
{
    const Query &b = *Q_Baixa;
    if (!b.Active() || b.IsEmpty())
        return Liquidacao::Nenhuma;
    auto valor = [&b](const char *nome) { return b.FieldByName(QLatin1String(nome)).AsFloat(); };
    // The order of the tests matters. Direct settlements and conversions both carry their key in
    // SEQUENCIAL_RECEBIMENTO_FATURA, so a row with TITULO filled has to be recognised as direct
    // before that column is tested on its own.
    if (valor("TITULO") != 0)
        return Liquidacao::Direta;
    if (valor("MOVIMENTO_BANCARIO") != 0)
        return Liquidacao::Banco;
    if (valor("CHEQUE_PRE") != 0)
        return Liquidacao::Cheque;
    if (valor("SEQUENCIAL_RECEBIMENTO_FATURA") != 0)
        return Liquidacao::Conversao;
    return Liquidacao::Nenhuma;
}

void TF_Recebimento_Titulo::SpeedButton1Click(QObject *)
{
    Query &b = *Q_Baixa;
    b.Close();
    b.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(AdrockDateTimeEdit1->Date());
    b.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(AdrockDateTimeEdit2->Date());
    b.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(EmpresaSelecionada());
    // In return mode this is the company of the listed title, otherwise the one in the combo box.
    b.ParamByName(QStringLiteral("LOCAL")).SetAsFloat(EmpresaLocal());
    b.ParamByName(QStringLiteral("TIPO_BAIXA")).SetAsFloat(DBLookupComboBox2->KeyValue().toDouble());
    b.Open();
}

void TF_Recebimento_Titulo::MenuItem2Click(QObject *)
{
    if (SpeedButton1->isVisible())
        SpeedButton1->Click();
}

void TF_Recebimento_Titulo::Sair1Click(QObject *)
{
    B_Sair->Click();
}

void TF_Recebimento_Titulo::Q_BaixaAfterOpen(Query &q)
{
    formataValores(q, {"VALOR", "VALOR_TOTAL"});
    const bool linhas = !q.IsEmpty();
    // The totals are columns of the rows themselves, so reading the current row is enough. With no
    // rows, zeros are shown instead.
    Label_Quantidade->setText(linhas ? q.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsString() : QStringLiteral("0"));
    Label_ValorTotal->setText(FormatFloat(QLatin1String(kFormatoValor),
                                          linhas ? q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() : 0.0));
    b_cancelar->setEnabled(linhas && permite_cancelar == 1);
    b_modifica->setEnabled(linhas);
    if (!linhas) {
        // With an empty result there is no row to describe, so the details of the previous search
        // are closed here.
        AbreDetalhe(nullptr, QString(), {});
        SpeedButton2->setEnabled(false);
        B_Imprime->setVisible(false);
    }
}

void TF_Recebimento_Titulo::AbreDetalhe(Query *aberta, const QString &parametro, const QVariant &valor)
{
    // At most one of the four detail queries stays open. Passing nullptr closes them all and
    // leaves the grid without a source.
    for (Query *q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
        if (q != aberta)
            q->Close();
    DataSource *fonte = nullptr;
    if (aberta) {
        aberta->Close();
        aberta->ParamByName(parametro).SetValue(valor);
        aberta->Open();
        fonte = aberta == Q_Recebimento_Fatura      ? DS_Recebimento_Fatura
                : aberta == Q_Recebimento           ? DS_Recebimento
                : aberta == Q_Recebimento_Titulo_Cheque ? DS_Recebimento_Titulo_Cheque
                                                    : DS_Recebimento_Conversao;
    }
    // Reassigned only when the kind of settlement changes, so scrolling among rows of the same
    // kind keeps the grid's current source.
    if (DBGrid2->GetDataSource() != fonte)
        DBGrid2->SetDataSource(fonte);
}

void TF_Recebimento_Titulo::Q_BaixaAfterScroll(Query &q)
{
    auto valor = [&q](const char *nome) { return q.FieldByName(QLatin1String(nome)).Value(); };
    const Liquidacao tipo = TipoLiquidacao();
    // Loads the detail rows each time another settlement becomes current. The parameter names
    // belong to the detail queries and differ from the columns of Q_Baixa that supply the values.
    switch (tipo) {
    case Liquidacao::Direta:
        AbreDetalhe(Q_Recebimento_Fatura, QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"),
                    valor("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Liquidacao::Banco:
        AbreDetalhe(Q_Recebimento, QStringLiteral("MOVIMENTO_BANCARIO"), valor("MOVIMENTO_BANCARIO"));
        break;
    case Liquidacao::Cheque:
        AbreDetalhe(Q_Recebimento_Titulo_Cheque, QStringLiteral("CHEQUE_PRE"), valor("CHEQUE_PRE"));
        break;
    case Liquidacao::Conversao:
        // For a conversion this column holds the conversion key, although its name refers to the
        // direct settlement.
        AbreDetalhe(Q_Recebimento_Conversao, QStringLiteral("SEQUENCIAL_CONVERSAO"),
                    valor("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Liquidacao::Nenhuma:
        AbreDetalhe(nullptr, QString(), {});
        break;
    }
    // Set again for each row: conversions have no accounts to correct here, removing a single
    // title makes sense for a bank movement only, and notes can be printed for conversions only.
    b_modifica->setEnabled(tipo != Liquidacao::Conversao && tipo != Liquidacao::Nenhuma);
    SpeedButton2->setEnabled(tipo == Liquidacao::Banco && permite_cancelar == 1);
    B_Imprime->setVisible(tipo == Liquidacao::Conversao);
}

void TF_Recebimento_Titulo::b_cancelarClick(QObject *)
{
    const Liquidacao tipo = TipoLiquidacao();
    if (tipo == Liquidacao::Nenhuma)
        return;
    if (MessageDlg(tr("Deseja Realmente Cancelar a Baixa ?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    Database &db = *Q_Baixa->GetDatabase();
    auto chave = [this](const char *nome) { return Q_Baixa->FieldByName(QLatin1String(nome)).Value(); };
    {
        // Outside return mode the undo commits; inside it the caller's
        // transaction keeps it (a savepoint, released here).
        Transaction tx(db);
        // Each kind is undone in the table where it was stored. The deletions of one settlement
        // share the transaction, so a movement is not left without its rows when the second
        // statement fails.
        switch (tipo) {
        case Liquidacao::Direta:
            db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = $1"),
                       {chave("SEQUENCIAL_RECEBIMENTO_FATURA")});
            break;
        case Liquidacao::Banco:
            // The settlement rows go before the movement they refer to.
            db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = $1"),
                       {chave("MOVIMENTO_BANCARIO")});
            db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = $1"),
                       {chave("MOVIMENTO_BANCARIO")});
            break;
        case Liquidacao::Cheque:
            db.Execute(QStringLiteral("SELECT PKG_CHEQUE_PRE.EXCLUIR($1)"), {chave("CHEQUE_PRE")});
            break;
        case Liquidacao::Conversao:
            // The items go before the conversion that owns them.
            db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = $1"),
                       {chave("SEQUENCIAL_RECEBIMENTO_FATURA")});
            db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO = $1"),
                       {chave("SEQUENCIAL_RECEBIMENTO_FATURA")});
            break;
        case Liquidacao::Nenhuma:
            break;
        }
        tx.Commit();
    }
    // After the undo the titles may be pending again, so both lists are loaded anew.
    Reativa_Sql();
    Q_Baixa->Close();
    Q_Baixa->Open();
}

void TF_Recebimento_Titulo::SpeedButton2Click(QObject *)
{
    Query &r = *Q_Recebimento;
    // Takes one title out of a bank movement, while b_cancelar undoes the movement as a whole.
    if (TipoLiquidacao() != Liquidacao::Banco || !r.Active() || r.IsEmpty())
        return;
    Database &db = *r.GetDatabase();
    // Both keys are copied first, because the detail query is reopened at the end.
    const QVariant movimento = r.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).Value();
    const QVariant titulo = r.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    bool vazio = false;
    {
        Transaction tx(db);
        // The title is left as its remaining settlement rows make it (the
        // settlement triggers), so a title settled in parts keeps the others.
        db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.RECEBIMENTO_TITULO\n"
                                  " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = $1 AND SEQUENCIAL_TITULO_RECEBER = $2"),
                   {movimento, titulo});
        // Counted after the deletion and inside the same transaction, so the result covers just
        // the titles that stay. If a movement of 300 settled titles of 100 and 200, removing the
        // first sets it to 200; removing the other as well leaves a count of 0 and deletes the
        // movement.
        const QVariantMap resto = SelectRow(QStringLiteral("SELECT COUNT(*) QUANTIDADE, SUM(VALOR_LIQUIDO) VALOR\n"
                                                           "  FROM ORVIK_FIN.RECEBIMENTO_TITULO\n"
                                                           " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"),
                                            {{QStringLiteral("MOVIMENTO"), movimento}});
        vazio = resto.value(QStringLiteral("QUANTIDADE")).toInt() == 0;
        if (vazio)
            db.Execute(QStringLiteral("DELETE FROM ORVIK_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = $1"),
                       {movimento});
        else
            db.Execute(QStringLiteral("UPDATE ORVIK_FIN.MOVIMENTO_BANCARIO SET VALOR = $2\n"
                                      " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = $1"),
                       {movimento, resto.value(QStringLiteral("VALOR"))});
        tx.Commit();
    }
    // When the movement is gone its row must leave the main list, so that list is reloaded.
    // Otherwise reloading the details is enough.
    if (vazio) {
        Q_Baixa->Close();
        Q_Baixa->Open();
    } else {
        r.Close();
        r.Open();
    }
    Reativa_Sql();
}

void TF_Recebimento_Titulo::b_modificaClick(QObject *)
{
    const Liquidacao tipo = TipoLiquidacao();
    // Conversions and an empty list give nullptr, which ends the method below. That is also why
    // the default branch of the switch can stand for cheques.
    Query *linha = tipo == Liquidacao::Direta   ? Q_Recebimento_Fatura
                   : tipo == Liquidacao::Banco  ? Q_Recebimento
                   : tipo == Liquidacao::Cheque ? Q_Recebimento_Titulo_Cheque
                                                : nullptr;
    if (!linha || !linha->Active() || linha->IsEmpty())
        return;
    Query &w = *Q_Recebimento_Titulo;
    // Each stored table needs its own UpdateSql object, so changes made in the editor are written
    // to that table instead of the work table.
    UpdateSql *objeto = nullptr;
    QVariantMap valores;
    auto valor = [linha](const char *nome) { return linha->FieldByName(QLatin1String(nome)).Value(); };
    QString sql;
    switch (tipo) {
    case Liquidacao::Direta:
        objeto = Upd_Recebimento_Titulo4;
        // The stored table has no movement or cheque key, so the constant 1 stands in for both, as
        // in a proposed row.
        sql = sqlCorrecao("ORVIK_FIN.RECEBIMENTO_FATURA",
                          "W.SEQUENCIAL_RECEBIMENTO_FATURA, CAST(1 AS numeric) SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
                          "       CAST(1 AS numeric) SEQUENCIAL_CHEQUE_PRE, W.OBSERVACAO",
                          "W.SEQUENCIAL_RECEBIMENTO_FATURA = :CHAVE");
        valores.insert(QStringLiteral("CHAVE"), valor("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case Liquidacao::Banco:
        objeto = Upd_Recebimento_Titulo2;
        // A movement can settle several titles, so the row is found by movement and title
        // together. The table has no remark, and a typed null keeps the column present for the
        // editor.
        sql = sqlCorrecao("ORVIK_FIN.RECEBIMENTO_TITULO",
                          "W.SEQUENCIAL_MOVIMENTO_BANCARIO, CAST(1 AS numeric) SEQUENCIAL_CHEQUE_PRE,\n"
                          "       CAST(NULL AS varchar) OBSERVACAO",
                          "W.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE AND W.SEQUENCIAL_TITULO_RECEBER = :TITULO");
        valores.insert(QStringLiteral("CHAVE"), valor("SEQUENCIAL_MOVIMENTO_BANCARIO"));
        valores.insert(QStringLiteral("TITULO"), valor("SEQUENCIAL_TITULO_RECEBER"));
        break;
    default:
        objeto = Upd_Recebimento_Titulo3;
        sql = sqlCorrecao("ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE",
                          "W.ID_RECEBIMENTO_TITULO_CHEQUE, CAST(1 AS numeric) SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
                          "       CAST(1 AS numeric) SEQUENCIAL_CHEQUE_PRE, CAST(NULL AS varchar) OBSERVACAO",
                          "W.ID_RECEBIMENTO_TITULO_CHEQUE = :CHAVE");
        valores.insert(QStringLiteral("CHAVE"), valor("ID_RECEBIMENTO_TITULO_CHEQUE"));
        break;
    }
    // Restores the statement and also the usual update object; otherwise the next settlement would
    // write its proposals to the stored table.
    struct Restaura {
        TF_Recebimento_Titulo *f;
        ~Restaura()
        {
            f->Q_Recebimento_Titulo->Close();
            f->Q_Recebimento_Titulo->SQL.SetText(f->sql_anterior);
            f->Upd_Recebimento_Titulo->SetDataSet(f->Q_Recebimento_Titulo);
            f->Q_Recebimento_Titulo->UpdateObject = f->Upd_Recebimento_Titulo;
        }
    } restaura{this};
    w.Close();
    w.SQL.SetText(sql);
    // The update object is linked in both directions before the query opens, and the previous
    // statement is closed before its text is replaced.
    objeto->SetDataSet(&w);
    w.UpdateObject = objeto;
    for (auto it = valores.begin(); it != valores.end(); ++it)
        w.ParamByName(it.key()).SetValue(it.value());
    w.Open();

    auto *editor = CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    F_Recebimento_Titulo_Banco_Detalhe = editor;
    // Declared after Restaura, so the editor is freed before the query it works on is closed and
    // reset.
    struct Libera {
        TF_Recebimento_Titulo_Banco_Detalhe *e;
        ~Libera() { e->Free(); }
    } libera{editor};
    // Set before the editor opens the row, because a stored settlement is opened here for
    // correcting its accounts, not its amounts.
    editor->somente_contas = true;
    editor->AlteraRegistro(w);
}

void TF_Recebimento_Titulo::DBGrid2DblClick(QObject *)
{
    // Follows the state of the button, so a double click cannot open a correction that the current
    // row does not allow.
    if (b_modifica->isEnabled() && b_modifica->isVisible())
        b_modifica->Click();
}

void TF_Recebimento_Titulo::B_ImprimeClick(QObject *)
{
    // Prints the notes created by a conversion. Their keys go into the scratch list under key 0,
    // which the report reads when it opens, so the list is cleared and filled before the preview
    // starts.
    if (TipoLiquidacao() != Liquidacao::Conversao)
        return;
    ::LimpaClausulaIn(0);
    Query itens;
    itens.SetDatabase(Q_Baixa->GetDatabase());
    itens.RequestLive = false;
    // Items without a destination title have no note to print and are left out.
    itens.SQL.SetText(QStringLiteral("SELECT SEQUENCIAL_TITULO_DESTINO FROM ORVIK_FIN.ITEM_CONVERSAO_RECEBER\n"
                                     " WHERE SEQUENCIAL_CONVERSAO = :CONVERSAO AND SEQUENCIAL_TITULO_DESTINO IS NOT NULL\n"
                                     " ORDER BY SEQUENCIAL_ITEM_CONVERSAO"));
    itens.ParamByName(QStringLiteral("CONVERSAO"))
        .SetValue(Q_Baixa->FieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).Value());
    itens.Open();
    for (; !itens.Eof(); itens.Next())
        ::InsereClausulaIn(0, itens.Fields(0).AsFloat());
    receivables::PreviewNotasPromissorias(this);
}

void TF_Recebimento_Titulo::Q_Recebimento_FaturaAfterOpen(Query &q)
{
    // Also serves the three other detail queries below, which share these column names; a column
    // that one of them lacks is skipped.
    formataValores(q, {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS"});
    if (Field *f = q.FindField(QStringLiteral("VALOR_LIQUIDO")))
        f->DisplayFormat = QStringLiteral(",0.00");
}

void TF_Recebimento_Titulo::Q_RecebimentoAfterOpen(Query &q) { Q_Recebimento_FaturaAfterOpen(q); }
void TF_Recebimento_Titulo::Q_Recebimento_Titulo_ChequeAfterOpen(Query &q) { Q_Recebimento_FaturaAfterOpen(q); }
void TF_Recebimento_Titulo::Q_Recebimento_ConversaoAfterOpen(Query &q) { Q_Recebimento_FaturaAfterOpen(q); }

void TF_Recebimento_Titulo::DBGrid1TitleClick(TColumn &Column)
{
    CliqueTituloColuna(DBGrid1, &Column);
}

void TF_Recebimento_Titulo::DBGrid2TitleClick(TColumn &Column)
{
    CliqueTituloColuna(DBGrid2, &Column);
}
