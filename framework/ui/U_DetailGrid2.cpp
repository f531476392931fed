/*
 * Edits one record of the caller's query in a modal window, routing its save paths through the
 * virtual Grava. An entry operation sets MainTable first, then shows the window; closing it with
 * changes asks whether to save. Grava itself writes the value being typed, so the button handlers
 * do not do it beforehand.
 */
#include "framework/ui/U_DetailGrid2.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"

using namespace orvik;

TF_DetailGrid2::TF_DetailGrid2(QWidget *owner) : TF_DetailGrid5(owner)
{
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    TF_DetailGrid2::RetranslateUi();
}

void TF_DetailGrid2::RetranslateUi()
{
    TF_DetailGrid5::RetranslateUi();
    B_Novo->setToolTip(tr("Grava e insere um novo registro"));
    B_Grava->setToolTip(tr("Grava e fecha a tela"));
    B_Sair->setToolTip(tr("Fechar a tela"));
}

void TF_DetailGrid2::NovoRegistro(Query &MTable)
{
    LeDireitos();
    // Undoes an earlier read-only showing, whose disabled buttons would otherwise remain for the
    // new record.
    DesfazSomenteLeitura();
    MainTable = &MTable;
    Novo();
    // Cancels a record still in edit or insert once the window closes, also when ShowModal throws.
    struct After {
        TF_DetailGrid2 *f;
        ~After() { f->CancelaEdicao(); }
    } after{this};
    ShowModal();
}

void TF_DetailGrid2::ExcluiRegistro(Query &MTable)
{
    // The answer to the question replaces the 0.
    TF_DetailGrid5::ExcluiRegistro(MTable, true, 0);
}

void TF_DetailGrid2::ConsultaRegistro(Query &MTable)
{
    MainTable = &MTable;
    // Actions and buttons share no enabled setter, but both have the "enabled" property.
    QObject *const controles[] = {B_Grava, B_Novo, Grava1, Novo1};
    for (QObject *c : controles)
        c->setProperty("enabled", false);
    struct Enable {
        QObject *const *controles;
        ~Enable()
        {
            for (int i = 0; i < 4; ++i)
                controles[i]->setProperty("enabled", true);
        }
    } enable{controles};
    ShowModal();
}

void TF_DetailGrid2::Novo()
{
    TF_DetailGrid5::Novo();
}

void TF_DetailGrid2::Grava()
{
    // Must come before the post, or the text still in the focused edit would be left out.
    ExecutaOnExit();
    TF_DetailGrid5::Grava();
}

void TF_DetailGrid2::ExecutaOnExit()
{
    QWidget *ativo = ActiveControl();
    if (ativo && DBControl::Of(ativo))
        TF_DetailGrid5::ExecutaOnExit();
}

void TF_DetailGrid2::FormCreate(QObject *Sender)
{
    // The first field is the derived editor's to name.
    TF_Global_Form5::FormCreate(Sender);
    OnCommit = nullptr;
}

void TF_DetailGrid2::FormClose(QObject *Sender, TCloseAction &Action)
{
    // Calls past TF_DetailGrid5, whose FormClose would ask its own question.
    TF_Global_Form5::FormClose(Sender, Action);
    if (!MainTable || NO_Update)
        return;
    // The value being typed counts as a change (without its exit handler).
    if (MainTable->State() == DataSetState::Edit || MainTable->State() == DataSetState::Insert)
        MainTable->UpdateRecord();
    // Without cached updates there is nothing to ask about here.
    if (!MainTable->CachedUpdates || !(MainTable->UpdatesPending() || RegistroFoiAlterado(MainTable)))
        return;
    switch (MessageDlg(TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"), MsgDlgType::mtConfirmation,
                       mbYesNoCancel)) {
    case mrYes:
        Grava();
        break;
    case mrNo:
        Cancela();
        break;
    default:
        // Cancel keeps the window open with its changes.
        Action = caNone;
        break;
    }
}

void TF_DetailGrid2::B_NovoClick(QObject *Sender)
{
    Grava();
    Novo();
    // The derived editor sets itself up again for the new record.
    if (const auto onShow = ShowHandler())
        onShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(QObject *)
{
    // Saving first means FormClose asks only if something is still pending.
    Grava();
    Close();
}
