/*
 * Edits an order bonus together with the quality bonuses of its lots. The two live in different
 * queries: the bonus is the current row of the list's MainTable, the lots are in Q_BonusLote, tied
 * to it by ID_BONUS_PECUARISTA. Going to the lots first saves a bonus being edited, and each post
 * or deletion of a lot row is sent to the database at once by GravaBonusLote.
 */
#include "settlement/U_BonusDetalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "settlement/U_Bonus.h"

using namespace orvik;

TF_BonusDetalhe::TF_BonusDetalhe(QWidget *owner, TF_Bonus *lista)
    : TCF_BonusDetalhe(owner, lista ? lista->DS_MainTable : nullptr), Lista(lista)
{
    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](QObject *s) { SpeedButton6Click(s); };
    DBGrid_BonusLote->OnEnter = [this](QObject *s) { DBGrid_BonusLoteEnter(s); };
    // Column 0 holds the lot, and its button opens the search among the order's lots.
    DBGrid_BonusLote->Column(0)->OnButtonClick = [this](TColumn &) { DBGrid_BonusLoteEditButtonClick(DBGrid_BonusLote); };
    Q_BonusLote->AfterOpen = [this](Query &q) { Q_BonusLoteAfterOpen(q); };
    Q_BonusLote->BeforePost = [this](Query &q) { Q_BonusLoteBeforePost(q); };
    Q_BonusLote->AfterPost = [this](Query &q) { Q_BonusLoteAfterPost(q); };
    Q_BonusLote->AfterDelete = [this](Query &q) { Q_BonusLoteAfterDelete(q); };
}

void TF_BonusDetalhe::FormShow(QObject *Sender)
{
    TCF_BonusDetalhe::FormShow(Sender);
    // Runs after the base show, when the list already stands on the row whose lots are wanted.
    AbreBonusLote();
}

void TF_BonusDetalhe::AbreBonusLote()
{
    Q_BonusLote->Close();
    Q_BonusLote->ParamByName("ID_BONUS_PECUARISTA").SetAsFloat(Lista->MainTable->FieldByName("ID_BONUS_PECUARISTA").AsFloat());
    Q_BonusLote->Open();
}

void TF_BonusDetalhe::Q_BonusLoteAfterOpen(Query &q)
{
    // The finish bonus keeps the grid's own number format.
    for (const char *campo : {"BONUS_PESO", "BONUS_IDADE", "BONUS_UE"})
        q.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_BonusDetalhe::GravaBonusEmEdicao()
{
    Query &b = *Lista->MainTable;
    // A bonus in insert or browse state is left alone; only one in edit state is saved.
    if (b.State() != DataSetState::Edit)
        return;
    Grava();
    // The row returns to edit so the user can go on typing in the bonus fields. If the save left
    // another state than browse, nothing more is done to it.
    if (b.State() == DataSetState::Browse && !b.IsEmpty())
        b.Edit();
}

void TF_BonusDetalhe::SpeedButton4Click(QObject *)
{
    // The bonus is dealt with before the lot row is appended, so its pending changes are not left
    // behind the lot's own save.
    GravaBonusEmEdicao();
    Query &l = *Q_BonusLote;
    l.Append();
    l.FieldByName("ID_BONUS_PECUARISTA_LOTE")
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_BONUS_PECUARISTA_LOTE")));
    l.FieldByName("ID_BONUS_PECUARISTA").SetAsFloat(Lista->MainTable->FieldByName("ID_BONUS_PECUARISTA").AsFloat());
}

void TF_BonusDetalhe::DBGrid_BonusLoteEnter(QObject *)
{
    GravaBonusEmEdicao();
    Query &l = *Q_BonusLote;
    // An empty grid is not put into edit, and a row already in insert or edit keeps its state.
    if (l.Active() && !l.IsEmpty() && l.State() == DataSetState::Browse)
        l.Edit();
}

void TF_BonusDetalhe::DBGrid_BonusLoteEditButtonClick(QObject *)
{
    if (!F_PesquisaGlobal5)
        return;
    const QVariant lote = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 8411*/ ID_LOTE_ABATE AS \"Número\", ID_ORDEM_COMPRA_GADO AS \"Ordem Compra\",\n"
                       "       NUMERO_LOTE AS \"Lote\", SEQUENCIA AS \"Sequencia\"\n"
                       "  FROM ORVIK_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
        1, 1, 1, pgWordSearch, QString(), {{"ORDEM", Lista->Ordem}});
    // Closing the search without a choice gives null, and the lot already on the row stays.
    if (lote.isNull())
        return;
    Query &l = *Q_BonusLote;
    // Only a browsing row needs the switch to edit; one being inserted takes the lot as it is.
    if (l.State() == DataSetState::Browse)
        l.Edit();
    l.FieldByName("ID_LOTE_ABATE").SetValue(lote);
}

void TF_BonusDetalhe::Q_BonusLoteBeforePost(Query &q)
{
    // A new lot row may go without a justification; a changed one needs it.
    if (q.State() == DataSetState::Edit && q.FieldByName("JUSTIFICATIVA").AsString().isEmpty())
        throw Error(tr("É necessário informar a justificativa! "));
}

void TF_BonusDetalhe::GravaBonusLote()
{
    Query &l = *Q_BonusLote;
    try {
        // The pending row goes to the database inside its own transaction. CommitUpdates comes
        // after the commit, so the cached change is forgotten only once the database has kept it.
        Transaction tx(*l.GetDatabase());
        l.ApplyUpdates();
        tx.Commit();
        l.CommitUpdates();
    } catch (...) {
        // After a failure the cached change is dropped, or the next save would send it again. An
        // error in that cleanup is swallowed so that the caller receives the original one.
        try {
            l.CancelUpdates();
        } catch (...) {
        }
        throw;
    }
}

void TF_BonusDetalhe::Q_BonusLoteAfterPost(Query &) { GravaBonusLote(); }

void TF_BonusDetalhe::Q_BonusLoteAfterDelete(Query &) { GravaBonusLote(); }

void TF_BonusDetalhe::SpeedButton6Click(QObject *)
{
    Query &l = *Q_BonusLote;
    if (!l.Active() || l.IsEmpty())
        return;
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        l.Delete();
}

void TF_BonusDetalhe::FormClose(QObject *Sender, TCloseAction &Action)
{
    // A lot row still being typed is posted before the form closes, or it would be lost. The post
    // runs the justification check, so a refused row raises its error before the base close is
    // reached.
    Query &l = *Q_BonusLote;
    if (l.Active() && (l.State() == DataSetState::Edit || l.State() == DataSetState::Insert))
        l.Post();
    DBEdit_BONUS_FIDELIDADE->setFocus();
    TCF_BonusDetalhe::FormClose(Sender, Action);
}
