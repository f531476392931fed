/*
 * Runs the editor of one bank and opens the dialogs for its parts. FormCreate publishes the form
 * in F_BancoDetalhe and then builds the field map dialog, which works on this form's
 * Q_Config_Boleto. Adding, changing or deleting a map row follows one path: gravaAntesDoDialogo
 * stores pending changes, the dialog acts on the current row, and AbreConfigBoleto reads the list
 * again. The cheque and boleto dialogs also start with that save, but edit the bank record itself.
 */
#include "payables/U_BancoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Modal.h"
#include "payables/U_Banco.h"
#include "payables/U_BancoConfigBoleto.h"
#include "payables/U_BancoCopiaConfigBoleto.h"
#include "payables/U_BancoDetalheCheque.h"
#include "payables/U_BancoNomeProcedureBoleto.h"

#include <QLabel>
#include <QTabWidget>

#include <memory>

using namespace orvik;

TF_BancoDetalhe *F_BancoDetalhe = nullptr;

namespace {

// The dialog is released through Free rather than delete, also when ShowModal throws. The
// arguments are forwarded to CreateForm.
template <class T, class... A>
void mostraDialogo(A &&...args)
{
    std::unique_ptr<T, void (*)(T *)> f(CreateForm<T>(std::forward<A>(args)...), [](T *d) { d->Free(); });
    orvik::ShowModal(f.get());
}

} // namespace

void TF_BancoDetalhe::Maiusculas(QLineEdit *e)
{
    // textEdited is emitted for the user's typing and not for setText, so the handler does not
    // call itself. setText moves the cursor to the end, hence the save and restore: typing b
    // between A and C gives "AbC" with the cursor at 2, which becomes "ABC" with the cursor still
    // at 2.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        if (t == t.toUpper())
            return;
        const int cursor = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(cursor);
    });
}

TF_BancoDetalhe::TF_BancoDetalhe(TF_Banco *lista) : TCF_BancoDetalhe(lista, lista->DS_MainTable)
{
    Maiusculas(DBEdit_NOME);
    B_ContaCorrente->OnClick = [this](QObject *s) { B_ContaCorrenteClick(s); };
    DBEdit_NUMERO_CONTA->OnExit = [this](QObject *s) { DBEdit_NUMERO_CONTAExit(s); };
    B_AdicionaConfig->OnClick = [this](QObject *s) { B_AdicionaConfigClick(s); };
    B_ModificaConfig->OnClick = [this](QObject *s) { B_ModificaConfigClick(s); };
    B_ExcluiConfig->OnClick = [this](QObject *s) { B_ExcluiConfigClick(s); };
    B_CopiaConfig->OnClick = [this](QObject *s) { B_CopiaConfigClick(s); };
    // These four share the handlers of the buttons above, so both ways of giving a command behave
    // alike.
    AdicionaConfig1->OnClick = [this](QObject *s) { B_AdicionaConfigClick(s); };
    ModificaConfig1->OnClick = [this](QObject *s) { B_ModificaConfigClick(s); };
    ExcluiConfig1->OnClick = [this](QObject *s) { B_ExcluiConfigClick(s); };
    CopiaConfig1->OnClick = [this](QObject *s) { B_CopiaConfigClick(s); };
    TV_Config_Boleto->OnCellDblClick = [this](TcxGridTableView &, TcxGridColumn *) { B_ModificaConfigClick(nullptr); };
    B_Cheque->OnClick = [this](QObject *s) { B_ChequeClick(s); };
    B_Boleto->OnClick = [this](QObject *s) { B_BoletoClick(s); };
}

TF_BancoDetalhe::~TF_BancoDetalhe()
{
    if (F_BancoDetalhe == this)
        F_BancoDetalhe = nullptr;
}

void TF_BancoDetalhe::FormCreate(QObject *Sender)
{
    TCF_BancoDetalhe::FormCreate(Sender);
    // Must come before the next line: the constructor of TF_BancoConfigBoleto reads F_BancoDetalhe
    // to reach its dataset and would meet a null pointer.
    F_BancoDetalhe = this;
    F_BancoConfigBoleto = CreateForm<TF_BancoConfigBoleto>(this);
}

void TF_BancoDetalhe::FormDestroy(QObject *Sender)
{
    // The parent test leaves alone a dialog that belongs to another editor. Freeing it here
    // matters because its destructor still reaches Q_Config_Boleto through F_BancoDetalhe.
    if (F_BancoConfigBoleto && F_BancoConfigBoleto->parent() == this) {
        F_BancoConfigBoleto->Free();
        F_BancoConfigBoleto = nullptr;
    }
    TCF_BancoDetalhe::FormDestroy(Sender);
}

void TF_BancoDetalhe::FormShow(QObject *Sender)
{
    TCF_BancoDetalhe::FormShow(Sender);
    AbreConfigBoleto();
    PageControl1->setCurrentWidget(TS_PagamentoEletronico);
}

void TF_BancoDetalhe::AbreConfigBoleto()
{
    // The query is closed and opened again so that it runs with the code of the current record.
    // Without a main table the parameter is null.
    Q_Config_Boleto->Close();
    Q_Config_Boleto->ParamByName(QStringLiteral("CODIGO_BANCO"))
        .SetValue(MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
    Q_Config_Boleto->Open();
}

void TF_BancoDetalhe::B_ContaCorrenteClick(QObject *)
{
    // The 2 is the position of NUMERO_CONTA in the select. After a choice the exit handler is
    // called by hand, because it is what fills in the account's name.
    if (PesquisaParaCampo(*MainTable, QStringLiteral("NUMERO_CONTA"),
                          QStringLiteral("SELECT /*PRG #4044*/ C.NOME \"Conta Corrente\", C.NUMERO_CONTA \"Número Conta\"\n"
                                         "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
                                         "  JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO\n"
                                         "                          AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
                                         " WHERE A.CODIGO_BANCO = :BANCO AND UPPER(C.NOME) LIKE :WordSearch\n"
                                         " ORDER BY C.NOME"),
                          2, {{QStringLiteral("BANCO"), MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value()}}))
        DBEdit_NUMERO_CONTAExit(DBEdit_NUMERO_CONTA);
}

void TF_BancoDetalhe::DBEdit_NUMERO_CONTAExit(QObject *)
{
    Query &q = *MainTable;
    // The field can also be left while the bank is only being browsed; the name is written only in
    // a state that accepts changes.
    if (q.State() != DataSetState::Edit && q.State() != DataSetState::Insert)
        return;
    const QVariant numero = q.FieldByName(QStringLiteral("NUMERO_CONTA")).Value();
    q.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))
        .SetValue(numero.isNull() ? QVariant()
                                  : RetornaValorCampo(QStringLiteral("ORVIK_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                                      QStringLiteral("NUMERO_CONTA"), {}, numero));
}

// Does nothing for a bank that is not being changed. Otherwise it saves, returns the record to
// edit so the user can go on, and reloads the maps under the saved code. An exception from the
// save also leaves the calling handler, so its dialog does not open.
void TF_BancoDetalhe::gravaAntesDoDialogo()
{
    Query &q = *MainTable;
    if (q.State() != DataSetState::Insert && q.State() != DataSetState::Edit)
        return;
    ExecutaOnExit();
    Grava();
    q.Edit();
    AbreConfigBoleto();
}

void TF_BancoDetalhe::B_AdicionaConfigClick(QObject *)
{
    gravaAntesDoDialogo();
    // The dialog inserts into this same dataset, whose AfterInsert gives the new row its key,
    // bank, kind and order.
    F_BancoConfigBoleto->NovoRegistro(*Q_Config_Boleto);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::B_ModificaConfigClick(QObject *)
{
    gravaAntesDoDialogo();
    // Tested after the save, since that may have reloaded the list. With no row there is nothing
    // to change and the dialog is skipped.
    if (!Q_Config_Boleto->IsEmpty())
        F_BancoConfigBoleto->AlteraRegistro(*Q_Config_Boleto);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::B_ExcluiConfigClick(QObject *)
{
    gravaAntesDoDialogo();
    if (!Q_Config_Boleto->IsEmpty())
        F_BancoConfigBoleto->ExcluiRegistro(*Q_Config_Boleto, true, 0);
    AbreConfigBoleto();
}

void TF_BancoDetalhe::B_CopiaConfigClick(QObject *)
{
    // Built here instead of through mostraDialogo because the source bank and its labels must be
    // set between creating the dialog and showing it.
    std::unique_ptr<TF_BancoCopiaConfigBoleto, void (*)(TF_BancoCopiaConfigBoleto *)> f(
        CreateForm<TF_BancoCopiaConfigBoleto>(this), [](TF_BancoCopiaConfigBoleto *d) { d->Free(); });
    f->BancoOrigem = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    f->lblCodigoOrigem->setText(MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
    f->lblNomeOrigem->setText(MainTable->FieldByName(QStringLiteral("NOME")).AsString());
    orvik::ShowModal(f.get());
}

void TF_BancoDetalhe::B_ChequeClick(QObject *)
{
    // If the bank was being edited, it is back in edit when the dialog opens, so the layout values
    // typed there have a record to go into.
    gravaAntesDoDialogo();
    mostraDialogo<TF_BancoDetalheCheque>(this);
}

void TF_BancoDetalhe::B_BoletoClick(QObject *)
{
    gravaAntesDoDialogo();
    mostraDialogo<TF_BancoNomeProcedureBoleto>(this);
}
