/*
 * Runs the list of ICMS groups and hands each new, alter and delete action to one detail form,
 * which is created with the list and works directly on the list's MainTable. Posting that table,
 * from whichever form, passes through the duplicate-code check here. AbreGrupoIcms wraps the whole
 * in a modal call.
 */
#include "params/icms/U_Grupo_Icms.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "params/icms/U_Grupo_Icms_Detalhe.h"

using namespace orvik;

TF_Grupo_Icms::TF_Grupo_Icms(QWidget *owner) : TCF_Grupo_Icms(owner)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    MainTable->BeforePost = [this](Query &q) { MainTableBeforePost(q); };
    LigaGradeLista(DBGrid1, DS_MainTable);
}

void TF_Grupo_Icms::FormCreate(QObject *Sender)
{
    TCF_Grupo_Icms::FormCreate(Sender);
    F_Grupo_Icms_Detalhe = CreateForm<TF_Grupo_Icms_Detalhe>(this);
}

void TF_Grupo_Icms::FormDestroy(QObject *Sender)
{
    // The editor is freed before the base class cleans up, because it works on this form's
    // MainTable; the pointer is cleared so that a second call does nothing.
    if (F_Grupo_Icms_Detalhe) {
        F_Grupo_Icms_Detalhe->Free();
        F_Grupo_Icms_Detalhe = nullptr;
    }
    TCF_Grupo_Icms::FormDestroy(Sender);
}

void TF_Grupo_Icms::B_NovoClick(QObject *)
{
    F_Grupo_Icms_Detalhe->NovoRegistro(*MainTable);
}

void TF_Grupo_Icms::B_AlteraClick(QObject *Sender)
{
    TCF_Grupo_Icms::B_AlteraClick(Sender);
    F_Grupo_Icms_Detalhe->AlteraRegistro(*MainTable);
}

void TF_Grupo_Icms::B_ExcluiClick(QObject *Sender)
{
    TCF_Grupo_Icms::B_ExcluiClick(Sender);
    F_Grupo_Icms_Detalhe->ExcluiRegistro(*MainTable);
}

void TF_Grupo_Icms::MainTableBeforePost(Query &DataSet)
{
    // One group per code: a rename to a code in use is refused as a new group is.
    Query q;
    q.SQL.SetText("select 1 existe from ORVIK_VEN.grupo_icms g where g.codigo_grupo_icms = :codigo_grupo_icms\n"
                  "and g.sequencial_grupo_icms <> COALESCE(:sequencial_grupo_icms, -1)");
    const Field &codigo = DataSet.FieldByName("CODIGO_GRUPO_ICMS");
    q.ParamByName("codigo_grupo_icms").SetValue(codigo.Value());
    const Field &chave = DataSet.FieldByName("SEQUENCIAL_GRUPO_ICMS");
    // An edited group excludes itself by its stored key: with key 7, only rows other than 7 can
    // clash. A new group sends Null, which becomes -1 in the statement. OldValue keeps the
    // comparison on the stored key.
    q.ParamByName("sequencial_grupo_icms").SetValue(DataSet.State() == DataSetState::Insert ? QVariant() : chave.OldValue());
    q.Open();
    if (!q.IsEmpty()) {
        MessageDlg(tr("Atenção já existe Grupo de ICMS com o código %1 ! Por favor verifique").arg(codigo.AsString()),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
}

void AbreGrupoIcms(QWidget *owner)
{
    auto *f = CreateForm<TF_Grupo_Icms>(owner);
    // The destructor frees the form even when ShowModal leaves by an exception.
    struct Libera {
        TF_Grupo_Icms *f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->ShowModal();
}
