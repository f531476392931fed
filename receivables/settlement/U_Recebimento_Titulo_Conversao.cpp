/*
 * Runs the modal conversion over two lists: the workbench's work rows as origin and
 * Q_Titulo_Destino as destination. Adding a destination title passes through two insert hooks, the
 * first measuring what is left to convert and the second filling the defaults, and the editor's
 * check runs before each post. After each change made through the list buttons both totals are
 * shown again. OK goes on only when the totals match, commits the conversion record with its items
 * and then triggers the workbench's own execution. Cancel empties both lists before the window
 * closes.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/Linhas.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <QLabel>

using namespace orvik;

TF_Recebimento_Titulo_Conversao *F_Recebimento_Titulo_Conversao = nullptr;


namespace receivables {
void AbreRecebimentoConversao(TF_Recebimento_Titulo &)
{
    // The window is created without an owner, so its release is tied to this scope by the guard
    // below.
    auto *janela = CreateForm<TF_Recebimento_Titulo_Conversao>(nullptr);
    F_Recebimento_Titulo_Conversao = janela;
    // The guard frees the window on every way out, also when opening the query or the modal loop
    // throws; the form's destructor then clears the global pointer.
    struct Libera {
        TF_Recebimento_Titulo_Conversao *j;
        ~Libera() { j->Free(); }
    } libera{janela};
    // The key parameter is set between Close and Open, so the list is read again with -1 and
    // starts without rows.
    janela->Q_Titulo_Destino->Close();
    janela->Q_Titulo_Destino->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(-1);
    janela->Q_Titulo_Destino->Open();
    janela->ShowModal();
}
} // namespace receivables

// The origin grid is fed by the workbench's data source, or by none when no workbench exists at
// construction.
TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(QWidget *owner)
    : TCF_Recebimento_Titulo_Conversao(owner, F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr)
{
    b_exclui_origem->OnClick = [this](QObject *s) { b_exclui_origemClick(s); };
    // The menu entries go through their buttons, so disabling a button also disables its menu
    // entry and both share one handler.
    ExcluiOrigem1->OnClick = [this](QObject *) {
        if (b_exclui_origem->isEnabled())
            b_exclui_origem->Click();
    };
    b_adiciona->OnClick = [this](QObject *s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject *s) { b_excluiClick(s); };
    B_Imprime->OnClick = [this](QObject *s) { B_ImprimeClick(s); };
    Adiciona1->OnClick = [this](QObject *) {
        if (b_adiciona->isEnabled())
            b_adiciona->Click();
    };
    Modifica1->OnClick = [this](QObject *) {
        if (b_modifica->isEnabled())
            b_modifica->Click();
    };
    Exclui1->OnClick = [this](QObject *) {
        if (b_exclui->isEnabled())
            b_exclui->Click();
    };
    DBGrid2->OnDblClick = [this](QObject *) { b_modifica->Click(); };
    Q_Titulo_Destino->BeforeInsert = [this](Query &q) { Q_Titulo_DestinoBeforeInsert(q); };
    Q_Titulo_Destino->AfterInsert = [this](Query &q) { Q_Titulo_DestinoAfterInsert(q); };
    // The editor is created later, in FormCreate, hence the test before its check is called.
    Q_Titulo_Destino->BeforePost = [this](Query &q) {
        if (Editor)
            Editor->Q_Titulo_DestinoBeforePost(q);
    };
    // Formats are set on each opening of the list. The daily interest keeps four decimals: 0.1234
    // would read 0.12 under the mask of the other amounts.
    Q_Titulo_Destino->AfterOpen = [](Query &q) {
        for (const char *nome : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"})
            q.FieldByName(QLatin1String(nome)).DisplayFormat = QStringLiteral(",0.00");
        q.FieldByName(QStringLiteral("MORA_DIARIA")).DisplayFormat = QStringLiteral(",0.0000");
        q.FieldByName(QStringLiteral("OBSERVACAO")).Size = 1024;
    };
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao()
{
    // The global is cleared only while it still points here, so destroying one window does not
    // drop the pointer to another.
    if (F_Recebimento_Titulo_Conversao == this)
        F_Recebimento_Titulo_Conversao = nullptr;
}

// Turns a missing workbench into an exception, so callers use the reference without testing it.
TF_Recebimento_Titulo &TF_Recebimento_Titulo_Conversao::Bancada() const
{
    if (!F_Recebimento_Titulo)
        throw Error(QStringLiteral("F_Recebimento_Titulo"));
    return *F_Recebimento_Titulo;
}

// Reads the work table in the database, not the rows held by the query, so a deletion counts only
// once it has been applied. An empty table gives 0 through COALESCE.
double TF_Recebimento_Titulo_Conversao::TotalOrigem() const
{
    return SelectValue(QStringLiteral("SELECT COALESCE(SUM(VALOR_BRUTO), 0) FROM WORK_RECEBIMENTO")).toDouble();
}

// Adds up the destination query's own rows, unlike the origin total, which comes from the
// database.
double TF_Recebimento_Titulo_Conversao::TotalDestino() const
{
    return receivables::SomaCampo(*Q_Titulo_Destino, "VALOR");
}

void TF_Recebimento_Titulo_Conversao::MostraTotais()
{
    lbTotalOrigem->setText(FormatFloat(QStringLiteral(",0.00"), TotalOrigem()));
    lbTotalTitulo->setText(FormatFloat(QStringLiteral(",0.00"), TotalDestino()));
}

void TF_Recebimento_Titulo_Conversao::FormCreate(QObject *Sender)
{
    TCF_Recebimento_Titulo_Conversao::FormCreate(Sender);
    // The editor works on the destination list's data source, so list and editor share one current
    // record.
    Editor = CreateForm<TF_Recebimento_Titulo_Conversao_Detalhe>(this, DS_Titulo_Destino);
}

void TF_Recebimento_Titulo_Conversao::FormShow(QObject *Sender)
{
    TCF_Recebimento_Titulo_Conversao::FormShow(Sender);
    const Query &w = *Bancada().Q_Recebimento_Titulo;
    // Without a work row the client code stays null and prints as empty text before the dash.
    const QVariant cliente = w.Active() && !w.IsEmpty() ? w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value() : QVariant();
    lbCliente->setText(cliente.toString() + QStringLiteral(" - ") +
                       ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                           QStringLiteral("CODIGO_CLIENTE"), QString(), cliente)
                           .toString());
    MostraTotais();
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(QObject *)
{
    Query &w = *Bancada().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty())
        return;
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The deletion is first made in the query, then written in a transaction. On failure the
    // pending change is cancelled, so the row does not vanish from the list while still in the
    // table, and the error goes on to the caller.
    w.Delete();
    try {
        Transaction tx(*w.GetDatabase());
        w.ApplyUpdates();
        tx.Commit();
    } catch (...) {
        w.CancelUpdates();
        throw;
    }
    // Pending changes are confirmed only after the commit; the totals come last because the origin
    // total reads the table.
    w.CommitUpdates();
    MostraTotais();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(Query &)
{
    // Measured before the new row exists, so that row cannot count against itself. With origins of
    // 1,000.00 and one title of 600.00 the next one is offered 400.00.
    valor_novo_titulo = TotalOrigem() - TotalDestino();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(Query &t)
{
    const Query &w = *Bancada().Q_Recebimento_Titulo;
    auto campo = [&t](const char *nome) -> Field & { return t.FieldByName(QLatin1String(nome)); };
    auto trabalho = [&w](const char *nome) { return w.FieldByName(QLatin1String(nome)).Value(); };
    // The key is drawn when the row is inserted, not when it is saved, so giving up a new title
    // leaves a gap in the numbering.
    const double chave = ::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_TITULO_RECEBER"));
    campo("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(chave);
    // The cast to integer keeps all digits: as a double, 1234567 would be turned into 1.23457e+06
    // by QString::number.
    campo("NUMERO_TITULO").SetAsString(QString::number(qint64(chave)));
    // The three company fields start equal, all from the work row's company; the editor can then
    // change them apart.
    for (const char *nome : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
        campo(nome).SetValue(trabalho("CODIGO_EMPRESA"));
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    for (const char *nome : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE",
                             "ID_ESPECIE_COBRANCA"})
        campo(nome).SetValue(trabalho(nome));
    campo("DATA_EMISSAO").SetValue(trabalho("DATA"));
    for (const char *nome : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"})
        campo(nome).SetAsFloat(0);
    campo("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
    // The note kind is proposed only if the table has it; otherwise kind and description stay
    // unset for the user to choose.
    const QVariantMap promissoria =
        SelectRow(QStringLiteral("SELECT CODIGO_ESPECIE, DESCRICAO FROM ORVIK_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = 'NPR'"));
    if (!promissoria.isEmpty()) {
        campo("CODIGO_ESPECIE").SetValue(promissoria.value(QStringLiteral("CODIGO_ESPECIE")));
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(promissoria.value(QStringLiteral("DESCRICAO")));
    }
    // A negative remainder becomes 0: titles of 1,200.00 against origins of 1,000.00 propose 0,
    // not -200.00.
    campo("VALOR").SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0);
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick(QObject *)
{
    Editor->NovoRegistro(*Q_Titulo_Destino);
    MostraTotais();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(QObject *)
{
    if (Q_Titulo_Destino->IsEmpty())
        return;
    Editor->AlteraRegistro(*Q_Titulo_Destino);
    MostraTotais();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(QObject *)
{
    if (Q_Titulo_Destino->IsEmpty())
        return;
    Editor->ExcluiRegistro(*Q_Titulo_Destino);
    MostraTotais();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(QObject *)
{
    ::LimpaClausulaIn(0);
    // Only the current title's key enters list 0, after the clearing above has dropped what an
    // earlier use left there.
    if (!Q_Titulo_Destino->IsEmpty())
        ::InsereClausulaIn(0, Q_Titulo_Destino->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
    receivables::PreviewNotasPromissorias(this);
}

void TF_Recebimento_Titulo_Conversao::B_OKClick(QObject *)
{
    TF_Recebimento_Titulo &bancada = Bancada();
    Query &w = *bancada.Q_Recebimento_Titulo;
    Query &d = *Q_Titulo_Destino;
    // Refuses only when both lists are empty; a single empty list goes on to the comparison of
    // totals.
    if (d.IsEmpty() && (!w.Active() || w.IsEmpty())) {
        MessageDlg(tr("Dados inválidos ! Processo Cancelado."), MsgDlgType::mtError, mbOK);
        Abort();
    }
    // Compared as the user reads them: a difference beyond the cents passes.
    if (FormatFloat(QStringLiteral(",##0.00"), TotalOrigem()) != FormatFloat(QStringLiteral(",##0.00"), TotalDestino())) {
        // For example 100.004 and 100.001 both read 100.00 and pass, while 100.004 and 100.006
        // read 100.00 and 100.01 and stop here.
        MessageDlg(tr("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !") + QLatin1Char('\r') +
                       tr("Processamento Cancelado."),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    Database &db = *d.GetDatabase();
    {
        // The header and its items are committed together, so an error on any item leaves no
        // partial conversion.
        Transaction tx(db);
        const QVariant conversao = ::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_CONVERSAO_TITULO_RECEBER"));
        db.Execute(QStringLiteral("INSERT INTO ORVIK_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)\n"
                                  "VALUES ($1, $2, $3)"),
                   {conversao, w.FieldByName(QStringLiteral("DATA")).Value(),
                    w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()});
        // Pending changes are dropped before the rows are counted. Rows are addressed from 1 by
        // position, without moving the cursor.
        w.CancelUpdates();
        const Field &origem = w.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
        for (int i = 1; i <= w.RecordCount(); ++i)
            db.Execute(QStringLiteral("INSERT INTO ORVIK_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO,\n"
                                      "       SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM)\n"
                                      "VALUES (nextval('orvik_fin.sq_item_conversao_receber'), $1, $2)"),
                       {conversao, w.ValueAt(i, origem)});
        d.CancelUpdates();
        const Field &destino = d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
        // Origins and destinations go to the same item table but fill different columns: two
        // origins turned into three titles give five items.
        for (int i = 1; i <= d.RecordCount(); ++i)
            db.Execute(QStringLiteral("INSERT INTO ORVIK_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO,\n"
                                      "       SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO)\n"
                                      "VALUES (nextval('orvik_fin.sq_item_conversao_receber'), $1, $2)"),
                       {conversao, d.ValueAt(i, destino)});
        tx.Commit();
    }
    // Runs after the transaction's block has ended, so the workbench works on a committed
    // conversion.
    bancada.b_executa->Click();
    done(mrOk);
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(QObject *)
{
    // The clean-up comes before Close, so an error in it leaves the window open.
    Cancelar_Operacao();
    Close();
}

void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao()
{
    // The work rows leave the list only; the workbench proposes them again.
    receivables::ExcluiLinhas(*Bancada().Q_Recebimento_Titulo);
    // These titles were already saved one by one by the editor, so cancelling pending changes
    // would not remove them.
    receivables::ExcluiGravadas(*Q_Titulo_Destino);
}
