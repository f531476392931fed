#include "notes_out/U_ManifestoCarga.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/report/RDprint.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/FreteSql.h"
#include "notes_out/ImpressaoManifesto.h"
#include "notes_out/ListasFrete.h"
#include "notes_out/U_ManifestoCargaDetalhe.h"

using namespace orvik;

TF_ManifestoCarga *F_ManifestoCarga = nullptr;

TF_ManifestoCarga::TF_ManifestoCarga(QWidget *owner) : TCF_ManifestoCarga(owner)
{
    // The global names the instance built last.
    F_ManifestoCarga = this;
    B_Novo->OnClick = [this](QObject *s) { B_NovoClick(s); };
    B_Altera->OnClick = [this](QObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject *s) { B_ExcluiClick(s); };
    B_Print->OnClick = [this](QObject *s) { B_PrintClick(s); };
    B_Cancelar->OnClick = [this](QObject *s) { B_CancelarClick(s); };
    B_Liberar->OnClick = [this](QObject *s) { B_LiberarClick(s); };
    Q_ManifestoCarga->AfterInsert = [this](Query &q) { Q_ManifestoCargaAfterInsert(q); };
    Q_ManifestoCarga->BeforePost = [this](Query &q) { Q_ManifestoCargaBeforePost(q); };
    Q_ManifestoCarga->AfterScroll = [this](Query &) { HabilitaBotoes(); };
    // The buttons are set on opening too, so a rerun that returns no rows leaves none enabled from
    // the row shown before.
    Q_ManifestoCarga->AfterOpen = [this](Query &q) {
        if (Field *f = q.FindField(QStringLiteral("VALOR_TOTAL")))
            f->DisplayFormat = QStringLiteral(",0.00");
        HabilitaBotoes();
    };
    Combo_Empresa->OnCloseUp = [this](QObject *) { Atualizar(); };
    for (TCheckBox *cb : {CB_Geradas, CB_Impressos, CB_Cancelados})
        cb->OnClick = [this](QObject *) { Atualizar(); };
    notes_out::PreparaGradeSituacoes(*this, *DBGrid1, 'G');
}

// Gives 0 when the combo holds no key.
int TF_ManifestoCarga::EmpresaSelecionada() const { return Combo_Empresa->KeyValue().toInt(); }

void TF_ManifestoCarga::FormShow(QObject *Sender)
{
    TCF_ManifestoCarga::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    Combo_Empresa->SetKeyValue(RetornaEmpresaCorrente());
    Atualizar();
    // Showing the list ends a start from the bill list: manifests inserted from here on are not
    // tied to ChaveFrete.
    frete = 0;
}

// Parameters are set while the query is closed and take effect on opening. With only the first box
// checked they are "G", "" and "", so just generated manifests appear. A manifest whose state
// changes leaves the list unless the box of its new state is checked.
void TF_ManifestoCarga::Atualizar()
{
    Q_ManifestoCarga->Close();
    // An empty value matches no row.
    Q_ManifestoCarga->ParamByName("Geradas").SetValue(CB_Geradas->Checked() ? "G" : "");
    Q_ManifestoCarga->ParamByName("Impressos").SetValue(CB_Impressos->Checked() ? "I" : "");
    Q_ManifestoCarga->ParamByName("Cancelados").SetValue(CB_Cancelados->Checked() ? "C" : "");
    Q_ManifestoCarga->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    Q_ManifestoCarga->Open();
}

// Runs on opening and on each scroll, so the buttons follow the current row. For a row in state I,
// editing, deleting and printing are off while releasing and cancelling are on; in state C only
// releasing is on; in state G everything but releasing is on. Without a row all of them are off.
void TF_ManifestoCarga::HabilitaBotoes()
{
    const bool temLinha = Q_ManifestoCarga->Active() && !Q_ManifestoCarga->IsEmpty();
    const QString situacao = temLinha ? Q_ManifestoCarga->FieldByName("SITUACAO").AsString() : QString();
    const bool gerado = temLinha && situacao == QLatin1String("G");
    B_Altera->setEnabled(gerado);
    B_Exclui->setEnabled(gerado);
    B_Print->setEnabled(gerado);
    B_Liberar->setEnabled(temLinha && !gerado);
    B_Cancelar->setEnabled(temLinha && situacao != QLatin1String("C"));
    Altera1->setEnabled(gerado);
    Exclui1->setEnabled(gerado);
}

// Prepares companies and list as FormShow does, but with the bill's company instead of the current
// one. The bill fields must be set before the click, because the insert it leads to reads them in
// Q_ManifestoCargaAfterInsert.
void TF_ManifestoCarga::IniciaDoFrete(int empresa, const QVariant &chave, const QVariant &numeroCtrc)
{
    Q_Empresa->Close();
    Q_Empresa->Open();
    Combo_Empresa->SetKeyValue(empresa);
    Atualizar();
    frete = 1;
    NumeroFrete = numeroCtrc;
    ChaveFrete = chave;
    B_Novo->Click();
}

// The list is passed as owner because the detail form finds its query through its parent. Libera
// frees the form on leaving the function, also when the action throws, so the action must not keep
// a reference to it.
void TF_ManifestoCarga::ComDetalhe(const std::function<void(TF_ManifestoCargaDetalhe &)> &acao)
{
    auto *detalhe = CreateForm<TF_ManifestoCargaDetalhe>(this);
    struct Libera {
        TF_ManifestoCargaDetalhe *d;
        ~Libera() { d->Free(); }
    } libera{detalhe};
    acao(*detalhe);
}

void TF_ManifestoCarga::B_NovoClick(QObject *)
{
    ComDetalhe([this](TF_ManifestoCargaDetalhe &d) { d.NovoRegistro(*Q_ManifestoCarga); });
    Atualizar();
}

void TF_ManifestoCarga::B_AlteraClick(QObject *Sender)
{
    TCF_ManifestoCarga::B_AlteraClick(Sender);
    // The row is checked again here, since the handler can be called without going through a
    // button that HabilitaBotoes switched off.
    if (!Q_ManifestoCarga->Active() || Q_ManifestoCarga->IsEmpty())
        return;
    ComDetalhe([this](TF_ManifestoCargaDetalhe &d) { d.AlteraRegistro(*Q_ManifestoCarga); });
    Atualizar();
}

void TF_ManifestoCarga::B_ExcluiClick(QObject *Sender)
{
    TCF_ManifestoCarga::B_ExcluiClick(Sender);
    if (!Q_ManifestoCarga->Active() || Q_ManifestoCarga->IsEmpty())
        return;
    ComDetalhe([this](TF_ManifestoCargaDetalhe &d) { d.ExcluiRegistro(*Q_ManifestoCarga); });
}

void TF_ManifestoCarga::Q_ManifestoCargaAfterInsert(Query &q)
{
    // The key is assigned at insert, not at post, so the detail form can already query the
    // manifest's lines by it.
    q.FieldByName("ID_MANIFESTO_CARGA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_MANIFESTO_CARGA"));
    // The bill's key too: a manifest saved without leaving "Frete CTRC" still belongs to its bill.
    if (frete == 1) {
        q.FieldByName("NUMERO_CTRC").SetValue(NumeroFrete);
        q.FieldByName("ID_FRETE_CTRC").SetValue(ChaveFrete);
    }
}

// Only a new manifest is filled in; a later edit keeps its state, company, issuing user and
// number.
void TF_ManifestoCarga::Q_ManifestoCargaBeforePost(Query &q)
{
    if (q.State() != DataSetState::Insert || q.FieldByName("ID_MANIFESTO_CARGA").IsNull())
        return;
    q.FieldByName("SITUACAO").SetAsString(QStringLiteral("G"));
    q.FieldByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
    // The lock belongs to the transaction and is released when that ends, so it covers the number
    // only if this runs inside the transaction of the save. The cast turns the function's void
    // result into a value that can be read.
    q.FieldByName("USUARIO_EMISSAO").SetAsString(RetornaUsuarioBanco());
    // One numbering over every company: the number is taken again under its
    // lock inside the save, so two sessions never store one number.
    SelectValue("SELECT CAST(pg_advisory_xact_lock(hashtext('orvik_pec.manifesto_carga')) AS varchar)");
    const QVariant proposto = q.FieldByName("NUMERO_MANIFESTO").Value();
    // The number on screen is kept while it is free. If 12 was proposed but another session has
    // stored it, and 12 is the highest, this one gets 13. An empty table gives 1.
    if (proposto.isNull() ||
        SelectValue("SELECT 1 FROM ORVIK_PEC.MANIFESTO_CARGA WHERE NUMERO_MANIFESTO = :N", {{"N", proposto}}).isValid())
        q.FieldByName("NUMERO_MANIFESTO")
            .SetValue(SelectValue("SELECT NVL(MAX(NUMERO_MANIFESTO), 0) + 1 FROM ORVIK_PEC.MANIFESTO_CARGA"));
}

void TF_ManifestoCarga::B_PrintClick(QObject *)
{
    if (!Q_ManifestoCarga->Active() || Q_ManifestoCarga->IsEmpty())
        return;
    const QVariant manifesto = Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA").Value();
    // Places the company query on the selected company, so that CIDADE is read from its row.
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaSelecionada());
    const QString cidade = Q_Empresa->FieldByName("CIDADE").AsString();
    RDprint1->Open();
    int impressas = 0;
    bool fechou = false;
    try {
        Q_Relatorio->Close();
        // The report is read by the manifest's bill; the manifest's own key serves only for the
        // state change further down.
        Q_Relatorio->ParamByName("ID_FRETE_CTRC").SetValue(Q_ManifestoCarga->FieldByName("ID_FRETE_CTRC").Value());
        Q_Relatorio->Open();
        impressas = notes_out::ImprimeManifesto(*RDprint1, *Q_Relatorio, cidade, QDate::currentDate());
        Q_Relatorio->Close();
        // Set before closing, so that an error raised by Close itself does not make the handler
        // below close the job a second time.
        fechou = true;
        RDprint1->Close();
    } catch (...) {
        if (!fechou && RDprint1->IsOpen())
            RDprint1->Close();
        Atualizar();
        throw;
    }
    // Marked printed only once a job with rows has closed without error.
    if (impressas > 0) {
        // Reached only without an exception. A report without rows leaves the manifest in state G,
        // ready to be printed again.
        Database &db = *Q_ManifestoCarga->GetDatabase();
        Transaction tx(db);
        notes_out::Executa(db, "UPDATE ORVIK_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_MANIFESTO_CARGA = :ID",
                           {{"ID", manifesto}});
        tx.Commit();
    }
    Atualizar();
}

// The row is kept and only marked, with the time in whole seconds and the database session's user.
// The list is rerun even when the question is answered with no.
void TF_ManifestoCarga::B_CancelarClick(QObject *)
{
    if (Q_ManifestoCarga->Active() && !Q_ManifestoCarga->IsEmpty() &&
        MessageDlg(tr("Deseja Realmente Cancelar o MANIFESTO ??"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
        Database &db = *Q_ManifestoCarga->GetDatabase();
        Transaction tx(db);
        notes_out::Executa(db,
                           "UPDATE ORVIK_PEC.MANIFESTO_CARGA SET SITUACAO = 'C', DATA_CANCELAMENTO = LOCALTIMESTAMP(0),\n"
                           "       USUARIO_CANCELAMENTO = SESSION_USER WHERE ID_MANIFESTO_CARGA = :ID",
                           {{"ID", Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA").Value()}});
        tx.Commit();
    }
    Atualizar();
}

// Serves printed and cancelled manifests alike. Back in state G, the manifest can be edited,
// deleted and printed again.
void TF_ManifestoCarga::B_LiberarClick(QObject *)
{
    if (Q_ManifestoCarga->Active() && !Q_ManifestoCarga->IsEmpty() &&
        MessageDlg(tr("Deseja Voltar o MANIFESTO para a Situação Gerada ??"), MsgDlgType::mtConfirmation, mbYesNo) ==
            mrYes) {
        Database &db = *Q_ManifestoCarga->GetDatabase();
        Transaction tx(db);
        notes_out::Executa(db, "UPDATE ORVIK_PEC.MANIFESTO_CARGA SET SITUACAO = 'G' WHERE ID_MANIFESTO_CARGA = :ID",
                           {{"ID", Q_ManifestoCarga->FieldByName("ID_MANIFESTO_CARGA").Value()}});
        tx.Commit();
    }
    Atualizar();
}
