/*
 * Edits one field map row through Q_Config_Boleto, a dataset that belongs to F_BancoDetalhe, so
 * that form must exist before this one is built. The constructor hooks the dataset's AfterInsert,
 * which fills in a new row. The column name can be picked from a list or typed by hand, and both
 * routes rely on the same catalogue query.
 */
#include "payables/U_BancoConfigBoleto.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"
#include "payables/U_Banco.h"
#include "payables/U_BancoDetalhe.h"

using namespace orvik;

TF_BancoConfigBoleto *F_BancoConfigBoleto = nullptr;

namespace {

// The payable title's columns as the database lists them, in upper case.
const char *const kColunasTitulo =
    "SELECT /*PRG #4044*/ UPPER(COLUMN_NAME) \"Nome do Campo\" FROM INFORMATION_SCHEMA.COLUMNS\n"
    " WHERE TABLE_SCHEMA = 'orvik_fin' AND TABLE_NAME = 'titulo_pagar'";

} // namespace

TF_BancoConfigBoleto::TF_BancoConfigBoleto(QWidget *owner)
    : TCF_BancoConfigBoleto(owner, F_BancoDetalhe->DS_Config_Boleto)
{
    F_BancoDetalhe->Q_Config_Boleto->AfterInsert = [this](Query &q) { Q_Config_BoletoAfterInsert(q); };
    B_NomeCampo->OnClick = [this](QObject *s) { B_NomeCampoClick(s); };
    DBEdit_NOME_CAMPO->OnExit = [this](QObject *s) { DBEdit_NOME_CAMPOExit(s); };
    TF_BancoDetalhe::Maiusculas(DBEdit_DESCRICAO);
}

TF_BancoConfigBoleto::~TF_BancoConfigBoleto()
{
    // The handler captures this form, so it is cleared here; a later insert would otherwise call
    // into a destroyed object. F_BancoDetalhe is null once the bank editor has gone.
    if (F_BancoDetalhe)
        F_BancoDetalhe->Q_Config_Boleto->AfterInsert = nullptr;
    if (F_BancoConfigBoleto == this)
        F_BancoConfigBoleto = nullptr;
}

void TF_BancoConfigBoleto::Q_Config_BoletoAfterInsert(Query &q)
{
    q.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        .SetValue(RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_CONFIG_BOLETO")));
    q.FieldByName(QStringLiteral("TIPO")).SetAsInteger(0);
    q.FieldByName(QStringLiteral("CODIGO_BANCO"))
        .SetValue(F_Banco->MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    // MAX runs over the rows of all banks: a largest order of 7 proposes 8. In an empty table MAX
    // is null, null plus one stays null, and COALESCE gives 0.
    q.FieldByName(QStringLiteral("ORDEM"))
        .SetValue(SelectValue(QStringLiteral("SELECT /*PRG #4044*/ COALESCE(MAX(ORDEM) + 1, 0) FROM ORVIK_FIN.CONFIG_BOLETO")));
}

void TF_BancoConfigBoleto::B_NomeCampoClick(QObject *)
{
    const QVariant nome = F_PesquisaGlobal5->Open(QString::fromUtf8(kColunasTitulo), 1, 1, 1, pgSingle,
                                                QStringLiteral("Nome do Campo"));
    if (nome.isNull())
        return;
    // A row already being inserted or edited keeps its state; only a browsed one has to be opened
    // for the change.
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).SetValue(nome);
}

void TF_BancoConfigBoleto::DBEdit_NOME_CAMPOExit(QObject *)
{
    const QString nome = MainTable->FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed();
    // The extra condition can be appended because kColunasTitulo ends inside its WHERE clause. An
    // empty name skips the query and is refused like an unknown one.
    const QVariant existe =
        nome.isEmpty() ? QVariant()
                       : SelectValue(QString::fromUtf8(kColunasTitulo) + QStringLiteral(" AND UPPER(COLUMN_NAME) = UPPER(:NOME)"),
                                     {{QStringLiteral("NOME"), nome}});
    if (existe.isNull()) {
        MessageDlg(tr("Nome de Campo Inválido!"), MsgDlgType::mtError, mbOK);
        DBEdit_NOME_CAMPO->setFocus();
        Abort();
    }
}
