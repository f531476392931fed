/*
 * Gathers the header data of one bank movement (account, history, species, date, document number)
 * and on OK stores it with the settlement of the workbench's work rows. FormShow loads the
 * defaults and permissions of the settlement type, and the exit handlers resolve what is typed,
 * Edit3Exit leaving the account key in seq_conta for the duplicate check and the save. The value
 * operacao, "N" for a new movement, must be set before the show, because FormShow and B_OKClick
 * both branch on it. Closing undoes whatever OK did not commit, through m_protecao when a
 * transaction was already open at show time.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "receivables/settlement/ContaDeposito.h"
#include "receivables/settlement/Linhas.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <QLabel>

using namespace orvik;

TF_Recebimento_Titulo_Banco *F_Recebimento_Titulo_Banco = nullptr;

namespace {
// Editable and white, or read-only and grey.
void editavel(QWidget *w, bool sim)
{
    // Read-only is used here instead of disabled; FormShow applies setEnabled separately, so Edit3
    // and Edit6 accept typing only when both permit it.
    SetControlReadOnly(w, !sim);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, sim ? QColor(Qt::white) : w->palette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

// The line grid is bound to the workbench's data source at construction, so the workbench must
// exist before this form is created; without it the base class receives a null source.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(QWidget *owner)
    : TCF_Recebimento_Titulo_Banco(owner, F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr)
{
    Edit3->OnExit = [this](QObject *s) { Edit3Exit(s); };
    Edit5->OnExit = [this](QObject *s) { Edit5Exit(s); };
    Edit7->OnExit = [this](QObject *s) { Edit7Exit(s); };
    b_conta->OnClick = [this](QObject *s) { b_contaClick(s); };
    b_historico->OnClick = [this](QObject *s) { b_historicoClick(s); };
    b_especie->OnClick = [this](QObject *s) { b_especieClick(s); };
    // F3 in an account, history or species field acts as its search button. The isEnabled test
    // makes the key obey the same permission as the button, and the button is copied to a local
    // because the lambda outlives the loop.
    const std::pair<TEdit *, SpeedButton *> lookups[] = {{Edit3, b_conta}, {Edit5, b_historico}, {Edit6, b_especie}};
    for (const auto &[edit, botao] : lookups) {
        SpeedButton *b = botao;
        edit->OnKeyDown = [b](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && b->isEnabled())
                b->Click();
        };
    }
    b_modifica->OnClick = [this](QObject *s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject *s) { b_excluiClick(s); };
    Modifica1->OnClick = [this](QObject *s) { Modifica1Click(s); };
    Exclui1->OnClick = [this](QObject *s) { Exclui1Click(s); };
    DBGrid1->OnDblClick = [this](QObject *s) { DBGrid1DblClick(s); };
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco()
{
    // The global is cleared only if it still points at this instance, so destroying an older form
    // does not lose a newer one.
    if (F_Recebimento_Titulo_Banco == this)
        F_Recebimento_Titulo_Banco = nullptr;
}

// Use this where the workbench is required, since it throws when there is none. The cancel and
// close paths test the global pointer themselves, so they can still finish without a workbench.
TF_Recebimento_Titulo &TF_Recebimento_Titulo_Banco::Bancada() const
{
    if (!F_Recebimento_Titulo)
        throw Error(QStringLiteral("F_Recebimento_Titulo"));
    return *F_Recebimento_Titulo;
}

// The setting is read again on each call, and anything that does not convert to 1, including an
// empty value, counts as off.
bool TF_Recebimento_Titulo_Banco::GeraDocumento() const
{
    return ::RetornaConfiguracao(QStringLiteral("gera_doc_sequencial_bancario")).toInt() == 1;
}

void TF_Recebimento_Titulo_Banco::FormCreate(QObject *Sender)
{
    TCF_Recebimento_Titulo_Banco::FormCreate(Sender);
    F_Recebimento_Titulo_Banco_Detalhe = CreateForm<TF_Recebimento_Titulo_Banco_Detalhe>(this);
}

void TF_Recebimento_Titulo_Banco::FormDestroy(QObject *Sender)
{
    // The line editor is freed only while this form is still its parent; the global might
    // otherwise refer to an editor that belongs elsewhere.
    if (F_Recebimento_Titulo_Banco_Detalhe && F_Recebimento_Titulo_Banco_Detalhe->parent() == this)
        F_Recebimento_Titulo_Banco_Detalhe->Free();
    // A savepoint still held here is dropped before the base class tears the form down.
    m_protecao.reset();
    TCF_Recebimento_Titulo_Banco::FormDestroy(Sender);
}

void TF_Recebimento_Titulo_Banco::FormShow(QObject *Sender)
{
    TCF_Recebimento_Titulo_Banco::FormShow(Sender);
    Database *db = Bancada().Q_Recebimento_Titulo->GetDatabase();
    // A transaction already open belongs to the caller, so the form's writes get their own nested
    // level. The !m_protecao test keeps a repeated show from stacking a second one.
    if (db->InTransaction() && !m_protecao)
        m_protecao = std::make_unique<Transaction>(*db);
    if (GeraDocumento()) {
        seq_movimento_bancario = ::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_MOVIMENTO_BANCARIO"));
        // The cast to qint64 matters: QString::number on a double keeps six significant digits, so
        // 1234567 would appear as 1.23457e+06. For a new movement the same number becomes the
        // movement key in B_OKClick.
        Edit7->SetText(QString::number(qint64(seq_movimento_bancario)));
    }
    // An existing movement keeps its account, species and date, and its lines cannot be removed;
    // history and document number are not locked by this test.
    const bool nova = operacao == QLatin1String("N");
    for (QWidget *w : {static_cast<QWidget *>(Edit3), static_cast<QWidget *>(Edit6), static_cast<QWidget *>(DateEdit1),
                       static_cast<QWidget *>(b_especie), static_cast<QWidget *>(b_exclui)})
        w->setEnabled(nova);
    // The LEFT JOIN keeps the row of a settlement type that has no account, so its history and
    // permissions still load while the account number stays blank. If the type itself is not
    // found, both permissions read as 0 and the fields become read-only.
    const QVariantMap tipo = SelectRow(
        QStringLiteral("SELECT C.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA, T.CODIGO_HISTORICO_BANCARIO,\n"
                       "       T.PERMITE_ALTERAR_HISTORICO\n"
                       "  FROM ORVIK_FIN.TIPO_BAIXA T\n"
                       "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
                       " WHERE T.CODIGO_TIPO_BAIXA = :TIPO"),
        {{QStringLiteral("TIPO"), Bancada().Edit3->Value()}});
    const bool alteraConta = tipo.value(QStringLiteral("PERMITE_ALTERAR_CONTA")).toInt() != 0;
    const bool alteraHistorico = tipo.value(QStringLiteral("PERMITE_ALTERAR_HISTORICO")).toInt() != 0;
    Edit3->SetText(tipo.value(QStringLiteral("NUMERO_CONTA")).toString());
    editavel(Edit3, alteraConta);
    Edit5->SetText(tipo.value(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).toString());
    // The null sender lets the form open without a message when the type has no default history.
    // The call also fills the species that goes with the default history.
    Edit5Exit(nullptr);
    editavel(Edit5, alteraHistorico);
    b_historico->setEnabled(alteraHistorico);
    b_conta->setEnabled(alteraConta && nova);
    // Resolves the default account into seq_conta and the labels. An unusable default raises no
    // message here, but B_OKClick repeats the check with a sender and stops on it.
    if (!Edit3->Text().trimmed().isEmpty())
        Edit3Exit(nullptr);
    AtualizaTotal();
}

// Looks up the typed history and takes from it the description, the species and whether the
// species may be changed. A blank code with a sender aborts the action in progress; with a null
// sender it only resets the label and moves the focus.
void TF_Recebimento_Titulo_Banco::Edit5Exit(QObject *Sender)
{
    const QString codigo = Edit5->Text().trimmed();
    if (codigo.isEmpty()) {
        if (Sender)
            MessageDlg(tr("Histórico Inexistente !"), MsgDlgType::mtError, mbOK);
        Label_Historico->setText(QStringLiteral("-"));
        if (Edit5->isVisible())
            Edit5->setFocus();
        if (Sender)
            Abort();
        return;
    }
    // Text that is not a whole number, such as "12A", skips the query and leaves an empty map.
    // Description and species are then blanked and the species locked, so OK stops on the blank
    // species.
    bool numero = false;
    const qint64 valor = codigo.toLongLong(&numero);
    const QVariantMap historico =
        numero ? SelectRow(QStringLiteral("SELECT DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE\n"
                                          "  FROM ORVIK_FIN.HISTORICO_BANCARIO WHERE CODIGO_HISTORICO_BANCARIO = :CODIGO"),
                           {{QStringLiteral("CODIGO"), valor}})
               : QVariantMap();
    Label_Historico->setText(historico.value(QStringLiteral("DESCRICAO")).toString());
    Edit6->SetText(historico.value(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).toString());
    const bool alteraEspecie =
        !historico.isEmpty() && historico.value(QStringLiteral("PERMITE_ALTERAR_ESPECIE")).toInt() != 0;
    editavel(Edit6, alteraEspecie);
    b_especie->setEnabled(alteraEspecie && operacao == QLatin1String("N"));
}

// Validates the typed account against the settlement type and the chosen local company, not by its
// number alone, and keeps its key in seq_conta.
void TF_Recebimento_Titulo_Banco::Edit3Exit(QObject *Sender)
{
    const QVariantMap conta =
        receivables::ContaDeposito(Bancada().Edit3->Value(), Bancada().LocalSelecionado(), Edit3->Text());
    receivables::MostraContaDeposito(conta, Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia,
                                     Label_NomeAgencia);
    if (conta.isEmpty()) {
        // The key is zeroed before any return or abort, so a rejected number can never leave the
        // previous account's key behind for the save.
        seq_conta = 0;
        if (!Sender)
            return;
        MessageDlg(tr("Número de Conta Corrente Inválido !"), MsgDlgType::mtError, mbOK);
        if (Edit3->isVisible())
            Edit3->setFocus();
        Abort();
    }
    seq_conta = conta.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toDouble();
}

// Refuses a document number already used for the same account and species. It compares against
// seq_conta, so Edit3Exit has to run first, as B_OKClick does. Without sequential numbering,
// duplicates are accepted.
void TF_Recebimento_Titulo_Banco::Edit7Exit(QObject *)
{
    if (!GeraDocumento())
        return;
    const QVariant existe = SelectValue(
        QStringLiteral("SELECT 1 FROM ORVIK_FIN.MOVIMENTO_BANCARIO\n"
                       " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA AND DOCUMENTO = :DOCUMENTO\n"
                       "   AND CODIGO_ESPECIE_MOVIMENTO = :ESPECIE"),
        {{QStringLiteral("CONTA"), seq_conta},
         {QStringLiteral("DOCUMENTO"), Edit7->Text().trimmed()},
         {QStringLiteral("ESPECIE"), Edit6->Text().trimmed()}});
    if (!existe.isNull()) {
        MessageDlg(tr("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"), MsgDlgType::mtError,
                   mbOK);
        if (Edit7->isVisible())
            Edit7->setFocus();
        Abort();
    }
}

void TF_Recebimento_Titulo_Banco::b_contaClick(QObject *)
{
    const QVariant numero = receivables::PesquisaContaDeposito(Bancada().Edit3->Value(), Bancada().LocalSelecionado());
    if (numero.isNull())
        return;
    Edit3->SetText(numero.toString());
    // The button is passed as sender so that the chosen number goes through the full check, with
    // message and abort; a null here would hide a failure.
    Edit3Exit(b_conta);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(QObject *)
{
    const QVariant codigo = PesquisaGlobal(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_HISTORICO_BANCARIO \"Código\"\n"
                       "  FROM ORVIK_FIN.HISTORICO_BANCARIO WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO"),
        2, true);
    if (codigo.isNull())
        return;
    Edit5->SetText(codigo.toString());
    Edit5Exit(b_historico);
}

// Only species of TIPO 'C' are offered by the search; the field itself is not checked against that
// list when the species is typed.
void TF_Recebimento_Titulo_Banco::b_especieClick(QObject *)
{
    const QVariant especie = PesquisaGlobal(
        QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO \"Espécie\", TIPO \"Tipo\" FROM ORVIK_FIN.ESPECIE_MOVIMENTO\n"
                       " WHERE TIPO = 'C' ORDER BY CODIGO_ESPECIE_MOVIMENTO"),
        1, false);
    if (!especie.isNull())
        Edit6->SetText(especie.toString());
}

// Shows the sum of the net values of the work rows. It has to be called after each change to the
// lines, because nothing else in this form refreshes the label.
void TF_Recebimento_Titulo_Banco::AtualizaTotal()
{
    Label9->setText(FormatFloat(QStringLiteral("#,###,###,##0.00"),
                                receivables::SomaCampo(*Bancada().Q_Recebimento_Titulo, "VALOR_LIQUIDO")));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(QObject *)
{
    Query &w = *Bancada().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(w);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(QObject *)
{
    Query &w = *Bancada().Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty())
        return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(w);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::Modifica1Click(QObject *) { b_modifica->Click(); }

void TF_Recebimento_Titulo_Banco::Exclui1Click(QObject *)
{
    // The menu entry follows the button's state, so lines of an existing movement cannot be
    // removed through the menu either.
    if (b_exclui->isEnabled())
        b_exclui->Click();
}

void TF_Recebimento_Titulo_Banco::DBGrid1DblClick(QObject *) { b_modifica->Click(); }

// Checks the fields, adds up the work rows and writes the movement; for a new one it also stamps
// the work rows and copies each into RECEBIMENTO_TITULO. When an existing movement is modified
// only its own row is rewritten, and no settlement rows are inserted.
void TF_Recebimento_Titulo_Banco::B_OKClick(QObject *)
{
    TF_Recebimento_Titulo &bancada = Bancada();
    // Both checks abort on failure because they get a sender. The order counts: the first sets the
    // seq_conta that the second searches with.
    Edit3Exit(B_OK);
    Edit7Exit(B_OK);
    if (Edit3->Text().trimmed().isEmpty() || Edit6->Text().trimmed().isEmpty() || DateEdit1->Date().isNull()
        || Edit5->Text().trimmed().isEmpty()) {
        MessageDlg(tr("Falta Dados !"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    Query &w = *bancada.Q_Recebimento_Titulo;
    // A movement settles titles: with every line removed there is nothing to store.
    if (operacao == QLatin1String("N") && (!w.Active() || w.IsEmpty())) {
        MessageDlg(tr("Nenhum título a baixar !"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    // The movement carries one value and one company for all lines: net values of 100.00 and
    // 250.50 give a VALOR of 350.50, with the company read from the work rows after the loop.
    double total = 0;
    QVariant empresa;
    if (w.Active()) {
        for (w.First(); !w.Eof(); w.Next())
            total += w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
        if (!w.IsEmpty())
            empresa = w.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    }
    Query &m = *bancada.Q_Movimento;
    Database &db = *m.GetDatabase();
    const QDate data = DateEdit1->Date();
    Transaction tx(db);
    // A failure leaves nothing pending: the next OK starts the movement again.
    try {
        if (operacao == QLatin1String("N")) {
            m.Append();
            m.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
            // With sequential numbering the key is the number drawn at show time, otherwise a
            // fresh one is drawn at save time.
            m.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))
                .SetAsFloat(GeraDocumento() ? seq_movimento_bancario
                                            : ::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_MOVIMENTO_BANCARIO")));
        } else {
            m.Edit();
        }
        m.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(seq_conta);
        m.FieldByName(QStringLiteral("DATA")).SetAsDate(data);
        m.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(Edit5->Text().trimmed().toInt());
        m.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(Edit6->Text());
        m.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(Edit7->Text());
        m.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("R"));
        m.FieldByName(QStringLiteral("VALOR")).SetAsFloat(total);
        m.Post();
        m.ApplyUpdates();
        const double movimento = m.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsFloat();
        if (operacao == QLatin1String("N")) {
        // No WHERE is needed because every work row is settled by this one movement. The movement
        // was applied just before, so its key already exists when the rows refer to it.
        db.Execute(QStringLiteral("UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = $1, DATA = $2"),
                   {movimento, data});
        // The query is closed and opened again so that the loop reads the movement key and date
        // just written by the UPDATE.
        Query &r = *Q_Work_Recebimento;
        r.Close();
        r.Open();
        for (r.First(); !r.Eof(); r.Next()) {
            QVariantList valores;
            // The names must stay in the order of the INSERT's column list: the fourteen values
            // are bound by position, so $1 is the movement key, $11 the date and $14 the second
            // discount account.
            for (const char *nome : {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1",
                                     "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2",
                                     "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                                     "CONTA_DESCONTO2"})
                valores << r.FieldByName(QLatin1String(nome)).Value();
            db.Execute(QStringLiteral("INSERT INTO ORVIK_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
                                      "       SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,\n"
                                      "       VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,\n"
                                      "       CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)\n"
                                      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14)"),
                       valores);
        }
        r.Close();
        }
        tx.Commit();
    } catch (...) {
        // Drops the movement row still cached in the query and passes the error on; tx, left
        // without a commit, undoes the database writes.
        m.CancelUpdates();
        throw;
    }
    // The cached changes are marked as done only after the database commit succeeded, since until
    // then CancelUpdates may still be needed.
    m.CommitUpdates();
    // Committing the savepoint before closing is what keeps the writes: FormClose undoes any
    // m_protecao it still finds.
    if (m_protecao)
        m_protecao->Commit();
    m_protecao.reset();
    bancada.Reativa_Sql();
    done(mrOk);
}

// Close comes first so that FormClose undoes the database side; then the pending changes of the
// work rows are discarded.
void TF_Recebimento_Titulo_Banco::B_CancelaClick(QObject *)
{
    Close();
    if (F_Recebimento_Titulo)
        F_Recebimento_Titulo->Q_Recebimento_Titulo->CancelUpdates();
}

void TF_Recebimento_Titulo_Banco::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_Recebimento_Titulo_Banco::FormClose(Sender, Action);
    // The close was refused, so the form stays in use and its transaction must stay open.
    if (Action == caNone)
        return;
    // With no savepoint and outside return mode, a transaction still open is rolled back whole. In
    // return mode after OK, m_protecao is already null, and the devolucao test keeps this rollback
    // away from the caller's transaction.
    if (m_protecao) {
        m_protecao.reset();   // back to where the form started, the caller's work kept
    } else if (F_Recebimento_Titulo && !F_Recebimento_Titulo->devolucao) {
        Database *db = F_Recebimento_Titulo->Q_Recebimento_Titulo->GetDatabase();
        if (db->InTransaction())
            db->Rollback();
    }
}
