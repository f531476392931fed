/*
 * Drives the settlement's detail window: the buttons, menu items and grid double click all lead to
 * FormaPagamentoClick, which runs one line dialog over Q_FormaPagamento. The query's events fill
 * in a new line and pass its post on to the open dialog through the F_AcertoDetalheItem global.
 * AbreFormasPagamento rereads the lines on show and after each dialog.
 */
#include "notes_in/U_AcertoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "notes_in/U_AcertoDetalheItem.h"

#include <QLabel>

using namespace orvik;

TF_AcertoDetalhe *F_AcertoDetalhe = nullptr;

TF_AcertoDetalhe::TF_AcertoDetalhe(QWidget *owner, DataSource *Acerto) : TCF_AcertoDetalhe(owner, Acerto)
{
    for (SpeedButton *b : {B_IncluiForma, B_AlteraForma, B_ExcluiForma})
        b->OnClick = [this](QObject *s) { FormaPagamentoClick(s); };
    for (MenuItem *m : {Adiciona1, Modifica1, Exclui1})
        m->OnClick = [this](QObject *s) { FormaPagamentoClick(s); };
    // The double click passes B_AlteraForma as its sender, so it takes the change path.
    DBGrid_FormaPagamento->OnDblClick = [this](QObject *) { FormaPagamentoClick(B_AlteraForma); };
    Q_FormaPagamento->AfterInsert = [this](Query &q) { Q_FormaPagamentoAfterInsert(q); };
    Q_FormaPagamento->BeforePost = [this](Query &q) { Q_FormaPagamentoBeforePost(q); };
    Q_FormaPagamento->AfterOpen = [](Query &q) {
        for (const char *c : {"PERCENTAGEM", "VALOR"})
            q.FieldByName(c).DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    B_Novo->hide();
    Novo1->setVisible(false);
    Novo1->setEnabled(false);
}

TF_AcertoDetalhe::~TF_AcertoDetalhe()
{
    if (F_AcertoDetalhe == this)
        F_AcertoDetalhe = nullptr;
}

Query &TF_AcertoDetalhe::Acerto() const { return *MainTable; }

void TF_AcertoDetalhe::FormShow(QObject *Sender)
{
    TCF_AcertoDetalhe::FormShow(Sender);
    // The header only shows the settlement.
    for (QWidget *w : findChildren<TDBEdit *>())
        HabilitaCampo(w, 0);
    Label_AliquotaFunrural->setText(FormatFloat("#,##0.00##", Acerto().FieldByName("ALIQUOTA_FUNRURAL").AsFloat()));
    AbreFormasPagamento();
}

void TF_AcertoDetalhe::AbreFormasPagamento()
{
    // Closed first so that reopening runs the query again with the current row's ID_ACERTO.
    Q_FormaPagamento->Close();
    Q_FormaPagamento->ParamByName("ID_ACERTO").SetValue(Acerto().FieldByName("ID_ACERTO").Value());
    Q_FormaPagamento->Open();
}

void TF_AcertoDetalhe::Q_FormaPagamentoAfterInsert(Query &q)
{
    q.FieldByName("ID_ACERTO_FORMA_PAGAMENTO").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_ACERTO_FORMA_PAGAMENTO"));
    // The same ID_ACERTO that AbreFormasPagamento passes as parameter ties the new line to this
    // settlement.
    q.FieldByName("ID_ACERTO").SetValue(Acerto().FieldByName("ID_ACERTO").Value());
    q.FieldByName("SITUACAO_PAGAMENTO").SetAsString(QStringLiteral("C"));
}

void TF_AcertoDetalhe::Q_FormaPagamentoBeforePost(Query &q)
{
    if (F_AcertoDetalheItem)
        F_AcertoDetalheItem->AntesDeGravar(q);
}

void TF_AcertoDetalhe::FormaPagamentoClick(QObject *Sender)
{
    // Menu items and the double click do not depend on the button being enabled, so its state is
    // tested here for all of them.
    if (!B_IncluiForma->isEnabled())
        return;
    Query &a = Acerto();
    // A settlement still being inserted is saved first, so that its lines have a stored row to
    // belong to; Edit then reopens it for changes.
    if (a.State() == DataSetState::Insert) {
        Grava();
        if (a.State() == DataSetState::Browse && !a.IsEmpty())
            a.Edit();
    }
    auto *dialogo = CreateForm<TF_AcertoDetalheItem>(this, this);
    // Runs on both ways out, after success and after failure.
    auto depois = [&] {
        dialogo->Free();
        AbreFormasPagamento();
        if (a.State() == DataSetState::Browse && !a.IsEmpty())
            a.Edit();
    };
    try {
        // Only adding works on an empty grid; change and delete need a current line and otherwise
        // do nothing.
        if (Sender == B_IncluiForma || Sender == Adiciona1)
            dialogo->NovoRegistro(*Q_FormaPagamento);
        else if (Q_FormaPagamento->IsEmpty())
            ;
        else if (Sender == B_ExcluiForma || Sender == Exclui1)
            dialogo->ExcluiRegistro(*Q_FormaPagamento, true, 0);
        else
            dialogo->AlteraRegistro(*Q_FormaPagamento);
    } catch (...) {
        // A second failure during the cleanup is dropped so that the first one is what the caller
        // gets.
        try {
            depois();
        } catch (...) {
        }
        throw;
    }
    depois();
}
