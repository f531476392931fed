/*
 * Runs the cheque settlement window over two datasets that belong to the workbench,
 * Q_Recebimento_Titulo for the titles and Q_Cheque_Pre for the cheques; both are reached through
 * Bancada(). AbreRecebimentoCheque creates the window, sets operacao_cheque and shows it;
 * FormCreate builds the two editors that the buttons open on the current row. The button handlers
 * refresh the totals after an editor call, and RegraAdiciona decides again whether another cheque
 * may be added. B_OKClick compares the two sums, stores the titles with their links to the cheques
 * and then clicks the workbench's b_executa, while B_CancelaClick undoes the entry.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "receivables/settlement/ContaDeposito.h"
#include "receivables/settlement/Linhas.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <QLabel>

using namespace orvik;

// Set by AbreRecebimentoCheque and cleared by the destructor. The cheque editor reads it to reach
// operacao, operacao_cheque and SpeedButton1, and tests it for null first.
TF_Recebimento_Titulo_Cheque *F_Recebimento_Titulo_Cheque = nullptr;


namespace receivables {
void AbreRecebimentoCheque(TF_Recebimento_Titulo &)
{
    // The workbench argument is not used here: the window finds its workbench through the
    // F_Recebimento_Titulo global, which must be set before this call.
    auto *janela = CreateForm<TF_Recebimento_Titulo_Cheque>(nullptr);
    F_Recebimento_Titulo_Cheque = janela;
    struct Libera {
        TF_Recebimento_Titulo_Cheque *j;
        // Frees the window on every way out, also when ShowModal throws.
        ~Libera() { j->Free(); }
    } libera{janela};
    // Must come before ShowModal, because FormShow reads it to switch the add and delete buttons.
    janela->operacao_cheque = QStringLiteral("N");
    janela->ShowModal();
}
} // namespace receivables

// Without a workbench the data sources are passed as null and construction still succeeds; the
// first call to Bancada() then throws. The menu items for adding and deleting test their button
// before clicking it, so a menu entry cannot get round a button that is switched off.
TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(QWidget *owner)
    : TCF_Recebimento_Titulo_Cheque(owner, F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr,
                                    F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Cheque_Pre : nullptr)
{
    Edit3->OnExit = [this](QObject *s) { Edit3Exit(s); };
    Edit3->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3 && b_conta->isEnabled())
            b_conta->Click();
    };
    b_conta->OnClick = [this](QObject *s) { b_contaClick(s); };
    b_modifica->OnClick = [this](QObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject *s) { b_excluiClick(s); };
    Modifica1->OnClick = [this](QObject *) { b_modifica->Click(); };
    Exclui1->OnClick = [this](QObject *) {
        if (b_exclui->isEnabled())
            b_exclui->Click();
    };
    DBGrid1->OnDblClick = [this](QObject *) { b_modifica->Click(); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    Adiciona2->OnClick = [this](QObject *) {
        if (SpeedButton1->isEnabled())
            SpeedButton1->Click();
    };
    Modifica2->OnClick = [this](QObject *) { SpeedButton2->Click(); };
    Exclui2->OnClick = [this](QObject *) {
        if (SpeedButton3->isEnabled())
            SpeedButton3->Click();
    };
    DBGrid2->OnDblClick = [this](QObject *) { SpeedButton2->Click(); };
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque()
{
    // Clears the global only while it still points to this window, so destroying an older window
    // does not drop a newer one.
    if (F_Recebimento_Titulo_Cheque == this)
        F_Recebimento_Titulo_Cheque = nullptr;
}

TF_Recebimento_Titulo &TF_Recebimento_Titulo_Cheque::Bancada() const
{
    // Turns a missing workbench into an exception instead of a null dereference.
    if (!F_Recebimento_Titulo)
        throw Error(QStringLiteral("F_Recebimento_Titulo"));
    return *F_Recebimento_Titulo;
}

void TF_Recebimento_Titulo_Cheque::FormCreate(QObject *Sender)
{
    TCF_Recebimento_Titulo_Cheque::FormCreate(Sender);
    // The two editor globals must exist before a button is pressed: the click handlers use them
    // without a null test.
    F_Recebimento_Titulo_Banco_Detalhe = CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this);
    F_Recebimento_Titulo_Cheque_Detalhe = CreateForm<TF_Recebimento_Titulo_Cheque_Detalhe>(this);
}

void TF_Recebimento_Titulo_Cheque::FormDestroy(QObject *Sender)
{
    // Frees an editor only when this window is its parent. If the global has been pointed at an
    // editor created elsewhere, that one is left to its own owner.
    if (F_Recebimento_Titulo_Banco_Detalhe && F_Recebimento_Titulo_Banco_Detalhe->parent() == this)
        F_Recebimento_Titulo_Banco_Detalhe->Free();
    if (F_Recebimento_Titulo_Cheque_Detalhe && F_Recebimento_Titulo_Cheque_Detalhe->parent() == this)
        F_Recebimento_Titulo_Cheque_Detalhe->Free();
    TCF_Recebimento_Titulo_Cheque::FormDestroy(Sender);
}

void TF_Recebimento_Titulo_Cheque::FormShow(QObject *Sender)
{
    TCF_Recebimento_Titulo_Cheque::FormShow(Sender);
    const bool nova = operacao_cheque == QLatin1String("N");
    for (SpeedButton *b : {SpeedButton1, SpeedButton3, b_exclui})
        b->setEnabled(nova);
    TotalTitulos();
    Valor_Total_Cheque();
    // The LEFT JOIN keeps the settlement type's row even when it has no account. NUMERO_CONTA is
    // then null and Edit3 starts empty, but PERMITE_ALTERAR_CONTA is still read.
    const QVariantMap tipo = SelectRow(
        QStringLiteral("SELECT C.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA FROM ORVIK_FIN.TIPO_BAIXA T\n"
                       "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
                       " WHERE T.CODIGO_TIPO_BAIXA = :TIPO"),
        {{QStringLiteral("TIPO"), Bancada().Edit3->Value()}});
    Edit3->SetText(tipo.value(QStringLiteral("NUMERO_CONTA")).toString());
    // A type without its own account, or with one that fails the check,
    // leaves the field open to the user.
    const QVariantMap conta =
        receivables::ContaDeposito(Bancada().Edit3->Value(), Bancada().EmpresaLocal(), Edit3->Text());
    receivables::MostraContaDeposito(conta, Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia,
                                     Label_NomeAgencia);
    // The account can be changed when the type allows it or when no valid account was found. With
    // PERMITE_ALTERAR_CONTA = 0 and an account that passes the check, both Edit3 and its lookup
    // button are off.
    const bool altera = tipo.value(QStringLiteral("PERMITE_ALTERAR_CONTA")).toInt() != 0 || conta.isEmpty();
    HabilitaCampoEdicao(Edit3, altera ? 1 : 0);
    b_conta->setEnabled(altera);
}

void TF_Recebimento_Titulo_Cheque::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Only OK and Cancela close the window.
    if (Key == Qt::Key_F4) {
        // Modifiers are not looked at, so plain F4 is swallowed as well as Alt+F4. Closing has to
        // go through the buttons because B_CancelaClick is what removes the cheques already
        // stored.
        Key = 0;
        return;
    }
    TCF_Recebimento_Titulo_Cheque::FormKeyDown(Sender, Key, Shift);
}

void TF_Recebimento_Titulo_Cheque::Edit3Exit(QObject *Sender)
{
    // The labels are refreshed before the result is judged, so after an invalid number they no
    // longer describe the previous account.
    const QVariantMap conta =
        receivables::ContaDeposito(Bancada().Edit3->Value(), Bancada().EmpresaLocal(), Edit3->Text());
    receivables::MostraContaDeposito(conta, Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia,
                                     Label_NomeAgencia);
    if (!conta.isEmpty() || !Sender)
        return;
    MessageDlg(tr("Número de Conta Corrente Inválido !"), MsgDlgType::mtError, mbOK);
    if (Edit3->isVisible())
        Edit3->setFocus();
    // Leaves the handler by exception, so code that follows the exit, such as the rest of a
    // caller, does not run with an invalid account.
    Abort();
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(QObject *)
{
    const QVariant numero = receivables::PesquisaContaDeposito(Bancada().Edit3->Value(), Bancada().EmpresaLocal());
    if (numero.isNull())
        return;
    Edit3->SetText(numero.toString());
    // Setting the text in code does not leave the field, so the check is called by hand. Passing
    // the button as sender makes a failure show its message.
    Edit3Exit(b_conta);
}

void TF_Recebimento_Titulo_Cheque::TotalTitulos()
{
    // Adds up the work table in the database, whereas Valor_Total_Cheque adds up the rows loaded
    // in Q_Cheque_Pre. SUM over no rows is null, which COALESCE turns into 0.
    const QVariant total = SelectValue(QStringLiteral("SELECT COALESCE(SUM(VALOR_LIQUIDO), 0) FROM WORK_RECEBIMENTO"));
    lbTotalTitulo->setText(FormatFloat(QStringLiteral(",0.00"), total.toDouble()));
}

void TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque()
{
    lbTotalCheque->setText(FormatFloat(QStringLiteral(",0.00"), receivables::SomaCampo(*Bancada().Q_Cheque_Pre, "VALOR")));
}

void TF_Recebimento_Titulo_Cheque::RegraAdiciona()
{
    const Query &w = *Bancada().Q_Recebimento_Titulo;
    const Query &c = *Bancada().Q_Cheque_Pre;
    // With three titles and one cheque the button goes off; with one title and four cheques it
    // stays on. An inactive cheque query counts as having no cheque, and any operacao_cheque other
    // than 'N' keeps the button off.
    SpeedButton1->setEnabled(operacao_cheque == QLatin1String("N")
                             && !(w.RecordCount() > 1 && c.Active() && c.RecordCount() >= 1));
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(QObject *)
{
    Query &w = *Bancada().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(w);
    TotalTitulos();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(QObject *)
{
    Query &w = *Bancada().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(w);
    TotalTitulos();
    // Removing a title can leave a single one, which may take more cheques, so the rule is applied
    // again.
    RegraAdiciona();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(QObject *)
{
    Query &c = *Bancada().Q_Cheque_Pre;
    // operacao and mostra_valor must be set before NovoRegistro, since the editor's FormShow reads
    // both. Only the first cheque is offered the titles' net total; later ones start without a
    // proposed value.
    operacao = QStringLiteral("N");
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = c.IsEmpty();
    F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(c);
    // The editor's FormShow also switches SpeedButton1, so the rule is applied once more after the
    // call returns.
    RegraAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(QObject *)
{
    Query &c = *Bancada().Q_Cheque_Pre;
    if (!c.Active() || c.IsEmpty())
        return;
    operacao = QStringLiteral("A");
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(c);
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(QObject *)
{
    Query &c = *Bancada().Q_Cheque_Pre;
    if (!c.Active() || c.IsEmpty())
        return;
    F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(c);
    // Deleting the only cheque of several titles makes room for another one.
    RegraAdiciona();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(QObject *)
{
    // The sums are taken from the loaded rows, not from the labels on screen. For example 150.001
    // against 150.00 reads the same in both and passes, while 150.01 against 150.00 stops here.
    TF_Recebimento_Titulo &bancada = Bancada();
    Query &w = *bancada.Q_Recebimento_Titulo;
    Query &c = *bancada.Q_Cheque_Pre;
    // Compared as the user reads them: a difference beyond the cents passes.
    if (FormatFloat(QStringLiteral(",##0.00"), receivables::SomaCampo(w, "VALOR_LIQUIDO"))
        != FormatFloat(QStringLiteral(",##0.00"), receivables::SomaCampo(c, "VALOR"))) {
        MessageDlg(tr("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !") + QLatin1Char('\r') +
                       tr("Processamento Cancelado."),
                   MsgDlgType::mtWarning, mbOK);
        // Nothing has been written at this point, and done() is not reached, so the window stays
        // open for the user to correct the values.
        Abort();
    }
    Database &db = *w.GetDatabase();
    {
        Transaction tx(db);
        if (operacao_cheque == QLatin1String("N")) {
            w.CancelUpdates();
            const Field &chave = c.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"));
            for (w.First(); !w.Eof(); w.Next()) {
                // The key is drawn before the insert because the link rows below need the same id.
                const QVariant id = ::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_RECEBIMENTO_TITULO_CHEQUE"));
                QVariantList valores{id};
                // The order of these names must follow the column list of the INSERT: id is $1 and
                // the thirteen names fill $2 to $14. A name moved here but not there would store a
                // value in the wrong column.
                for (const char *nome : {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO",
                                         "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "CONTA_ACRESCIMO1",
                                         "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "DATA"})
                    valores << w.FieldByName(QLatin1String(nome)).Value();
                db.Execute(QStringLiteral("INSERT INTO ORVIK_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE,\n"
                                          "       SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,\n"
                                          "       ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, CONTA_ACRESCIMO1,\n"
                                          "       CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, DATA)\n"
                                          "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14)"),
                           valores);
                // ValueAt is given the row number, counted from 1, so the loop does not need to
                // move the cheque cursor. One title with three cheques writes one row and three
                // links; two titles with one cheque write two rows and two links.
                for (int i = 1; i <= c.RecordCount(); ++i)
                    db.Execute(QStringLiteral("INSERT INTO ORVIK_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE,\n"
                                              "       ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)\n"
                                              "VALUES (nextval('orvik_fin.sq_link_recebimento_cheque'), $1, $2)"),
                               {id, c.ValueAt(i, chave)});
            }
        }
        tx.Commit();
    }
    // Clicked after the commit and outside the transaction's block, so whatever the workbench runs
    // finds the rows already stored.
    bancada.b_executa->Click();
    done(mrOk);
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(QObject *)
{
    Close();
    Cancelar_Operacao();
}

void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao()
{
    // The work rows leave the list only; the workbench proposes them again.
    receivables::ExcluiLinhas(*Bancada().Q_Recebimento_Titulo);
    // The cheques were stored as they were entered, so dropping them from the list would not be
    // enough.
    receivables::ExcluiGravadas(*Bancada().Q_Cheque_Pre);
}
