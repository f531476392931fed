/*
 * Keeps the list of sales-return reasons and hands each new, alter or delete click to an editor
 * form that it creates itself. List and editor work on one dataset: the editor is bound to
 * DS_MainTable and its methods receive MainTable, so a row inserted there passes through the
 * insert and post handlers wired here. FormCreate has to run before the buttons can act, since it
 * sets MainTable and creates the editor.
 */
#include "logistics/returns/U_MotivoDevolucao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/RadioGroup.h"
#include "logistics/returns/U_MotivoDevolucaoDetalhe.h"

using namespace orvik;

namespace {
// The grid's texts of the two flags; stored rows give them from the statement.
QString SimNao(const Field &f) { return f.AsInteger() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); }
} // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(QWidget *owner) : TCF_MotivoDevolucao(owner)
{
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    rdgAtivos->OnClick = [this](QObject *s) { rdgAtivosClick(s); };
    Q_MotivoDevolucao->AfterInsert = [this](Query &q) { Q_MotivoDevolucaoAfterInsert(q); };
    Q_MotivoDevolucao->BeforePost = [this](Query &q) { Q_MotivoDevolucaoBeforePost(q); };
    // Gives the view filter a value before the first Open; AbreMotivos sets it again from the
    // radio group.
    Q_MotivoDevolucao->ParamByName("ATIVO").SetAsInteger(1);
    LigaGradeLista(DBGrid1, DS_MainTable);
}

void TF_MotivoDevolucao::FormCreate(QObject *Sender)
{
    TCF_MotivoDevolucao::FormCreate(Sender);
    MainTable = Q_MotivoDevolucao;
    // The editor gets a pointer back to this list, because it reopens the list's view when it
    // closes.
    F_MotivoDevolucaoDetalhe = CreateForm<TF_MotivoDevolucaoDetalhe>(this);
    F_MotivoDevolucaoDetalhe->Lista = this;
    F_MotivoDevolucaoDetalhe->Vincula(DS_MainTable);
}

void TF_MotivoDevolucao::FormShow(QObject *Sender)
{
    TCF_MotivoDevolucao::FormShow(Sender);
    AbreMotivos();
}

void TF_MotivoDevolucao::FormDestroy(QObject *Sender)
{
    if (F_MotivoDevolucaoDetalhe) {
        // Freed before the base's clean-up, with the pointer cleared so that a second pass skips
        // it.
        F_MotivoDevolucaoDetalhe->Free();
        F_MotivoDevolucaoDetalhe = nullptr;
    }
    TCF_MotivoDevolucao::FormDestroy(Sender);
}

void TF_MotivoDevolucao::AbreMotivos()
{
    Q_MotivoDevolucao->Close();
    // A changed parameter needs a fresh Open. Index 1 asks for ATIVO = 0; any other index, 0
    // included, asks for 1.
    Q_MotivoDevolucao->ParamByName("ATIVO").SetAsInteger(rdgAtivos->ItemIndex() == 1 ? 0 : 1);
    Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::rdgAtivosClick(QObject *)
{
    AbreMotivos();
    if (DBGrid1->isVisible())
        DBGrid1->setFocus();
}

void TF_MotivoDevolucao::B_NovoClick(QObject *)
{
    F_MotivoDevolucaoDetalhe->NovoRegistro(*MainTable);
}

void TF_MotivoDevolucao::B_AlteraClick(QObject *Sender)
{
    TCF_MotivoDevolucao::B_AlteraClick(Sender);
    F_MotivoDevolucaoDetalhe->AlteraRegistro(*MainTable);
}

void TF_MotivoDevolucao::B_ExcluiClick(QObject *Sender)
{
    TCF_MotivoDevolucao::B_ExcluiClick(Sender);
    F_MotivoDevolucaoDetalhe->ExcluiRegistro(*MainTable);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert(Query &DataSet)
{
    // The key is filled in as the row is created, so it is already there when the editor shows the
    // new reason.
    DataSet.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA")
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_VEN.SQ_MOTIVO_DEVOLUCAO_VENDA")));
    DataSet.FieldByName("QUEBRA_PESO").SetAsInteger(0);
    DataSet.FieldByName("CONFIRMAR_MOTIVO").SetAsInteger(1);
    DataSet.FieldByName("DESCRICAO_CONFIRMAR").SetAsString(QStringLiteral("Sim"));
    DataSet.FieldByName("DESCRICAO_QUEBRA_PESO").SetAsString(QStringLiteral("Não"));
    DataSet.FieldByName("ATIVO").SetAsInteger(1);
}

void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(Query &DataSet)
{
    // The texts are derived again at each post: a QUEBRA_PESO changed from 0 to 1 turns its text
    // from Não to Sim without reopening the query.
    DataSet.FieldByName("DESCRICAO_QUEBRA_PESO").SetAsString(SimNao(DataSet.FieldByName("QUEBRA_PESO")));
    DataSet.FieldByName("DESCRICAO_CONFIRMAR").SetAsString(SimNao(DataSet.FieldByName("CONFIRMAR_MOTIVO")));
}

void AbreMotivoDevolucao(QWidget *owner)
{
    auto *f = CreateForm<TF_MotivoDevolucao>(owner);
    // The destructor frees the form on every way out, also when ShowModal throws.
    struct Libera {
        TF_MotivoDevolucao *f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->ShowModal();
}
