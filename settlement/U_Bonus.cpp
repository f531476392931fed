/*
 * Shows the bonus of one purchase order and lets a detail form edit it. The order number is fixed
 * at construction and serves twice: it filters MainTable on show and is stamped on each new
 * record. The detail form shares MainTable, so the key and the justification rule set here apply
 * to its saves too.
 */
#include "settlement/U_Bonus.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/ToolBar.h"
#include "settlement/U_BonusDetalhe.h"

using namespace orvik;

TF_Bonus *F_Bonus = nullptr;

TF_Bonus::TF_Bonus(QWidget *owner, double ordem) : TCF_Bonus(owner), Ordem(ordem)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    Novo1->OnClick = [this](QObject *s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](QObject *) { B_AlteraClick(B_Altera); };
    MainTable->OnNewRecord = [this](Query &q) { MainTableNewRecord(q); };
    MainTable->BeforePost = [this](Query &q) { MainTableBeforePost(q); };
}

void TF_Bonus::FormCreate(QObject *Sender)
{
    TCF_Bonus::FormCreate(Sender);
    // The member keeps the editor for the life of the list; the second argument gives it access to
    // MainTable and Ordem.
    F_BonusDetalhe = CreateForm<TF_BonusDetalhe>(this, this);
}

void TF_Bonus::FormDestroy(QObject *Sender)
{
    TCF_Bonus::FormDestroy(Sender);
    if (F_BonusDetalhe) {
        F_BonusDetalhe->Free();
        F_BonusDetalhe = nullptr;
    }
    // The global is cleared only if it points to this form, so destroying one instance does not
    // drop the pointer to another.
    if (::F_Bonus == this)
        ::F_Bonus = nullptr;
}

void TF_Bonus::FormShow(QObject *Sender)
{
    TCF_Bonus::FormShow(Sender);
    // The company query is opened before the key is set, so the combo has rows in which to find
    // the current company.
    qryEmpresa->Close();
    qryEmpresa->Open();
    const double empresa = RetornaEmpresaCorrente().toDouble();
    cbEmpresa->SetKeyValue(empresa);
    // The table is closed while both parameters change, and the open then runs with the new pair.
    MainTable->Close();
    MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    MainTable->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem);
    MainTable->Open();
}

void TF_Bonus::MainTableAfterOpen(Query &DataSet)
{
    TCF_Bonus::MainTableAfterOpen(DataSet);
    DataSet.FieldByName("BONUS_FIDELIDADE").DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_Bonus::B_NovoClick(QObject *) { F_BonusDetalhe->NovoRegistro(*MainTable); }

void TF_Bonus::B_AlteraClick(QObject *Sender)
{
    TCF_Bonus::B_AlteraClick(Sender);
    if (!MainTable->IsEmpty())
        F_BonusDetalhe->AlteraRegistro(*MainTable);
}

void TF_Bonus::B_ExcluiClick(QObject *Sender)
{
    TCF_Bonus::B_ExcluiClick(Sender);
    if (!MainTable->IsEmpty())
        F_BonusDetalhe->ExcluiRegistro(*MainTable, true, 0);
}

void TF_Bonus::MainTableNewRecord(Query &DataSet)
{
    // The key exists from the moment the record is created, before any post, which lets the editor
    // use it to open the lot bonuses that belong to the bonus.
    DataSet.FieldByName("ID_BONUS_PECUARISTA").SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_PEC.SQ_BONUS_PECUARISTA")));
    DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(Ordem);
}

// Applies to new and changed bonuses alike; the exception stops the post and leaves the row with
// the user.
void TF_Bonus::MainTableBeforePost(Query &DataSet)
{
    if (DataSet.FieldByName("JUSTIFICATIVA").AsString().isEmpty())
        throw Error(tr("É necessário informar a justificativa! "));
}
