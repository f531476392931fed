// The payee accounts of an order: links to the rancher's bank accounts, each
// written at once by its dialog. Posting a link registers a new account for
// the rancher and makes it the supplier's bank data, in the dialog's save
// transaction; deleting removes only the link.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraContaFavorecido.h"

using namespace orvik;
using purchase::executa;

namespace {

// The account type as stored (1 checking, 2 savings) from the row's value,
// which is the grid's text for a stored link and the radio group's value for a typed one.
int tipoConta(const QString &valor)
{
    // "2" and texts beginning with "Poup" give 2; everything else, an empty value included, gives
    // 1. The prefix test is case-sensitive.
    return valor == QLatin1String("2") || valor.startsWith(QLatin1String("Poup")) ? 2 : 1;
}

} // namespace

// The defaults and checks hang on the query, not on the button, so they also apply to a row
// inserted or posted by the dialog or other code.
void TF_OrdemCompraDetalhe::LigaContasBancarias()
{
    btn_NovoContaBancaria->OnClick = [this](QObject *s) { btn_NovoContaBancariaClick(s); };
    btn_ExcluiContaBancaria->OnClick = [this](QObject *s) { btn_ExcluiContaBancariaClick(s); };
    Q_AcertoContasBancarias->AfterInsert = [this](Query &q) { Q_AcertoContasBancariasAfterInsert(q); };
    Q_AcertoContasBancarias->BeforePost = [this](Query &q) { Q_AcertoContasBancariasBeforePost(q); };
}

// The query is closed first so that it runs again with the current order number and shows what the
// database holds.
void TF_OrdemCompraDetalhe::AbreContasBancarias()
{
    Q_AcertoContasBancarias->Close();
    Q_AcertoContasBancarias->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    Q_AcertoContasBancarias->Open();
}

// False only when the entity has this very account marked inactive (ativa = 0). An account with a
// null or 1 in ativa passes, and so does one that is not registered at all, since a new account is
// registered when the link is posted.
bool TF_OrdemCompraDetalhe::ValidaContaFavorecido(const QString &Agencia, const QString &Conta, double Banco,
                                                  double CodEntidade)
{
    return SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_fin.conta_corrente_entidade c "
                       "JOIN orvik_ven.entidade e ON e.id_entidade = c.id_entidade "
                       "WHERE c.id_entidade = :entidade AND c.codigo_banco = :banco AND c.agencia = :agencia "
                       "AND c.conta = :conta AND NVL(c.ativa, 1) = 0 LIMIT 1",
                       {{"entidade", CodEntidade}, {"banco", Banco}, {"agencia", Agencia}, {"conta", Conta}})
        .isNull();
}

void TF_OrdemCompraDetalhe::btn_NovoContaBancariaClick(QObject *)
{
    if (!btn_NovoContaBancaria->isEnabled())
        return;
    // Reloads the list on every way out below this point, exceptions included. Being declared
    // before libera, it is destroyed after it, so the dialog is already freed when the query is
    // closed and reopened. The catch is needed because an exception leaving a destructor would end
    // the program.
    struct Reabre {
        TF_OrdemCompraDetalhe *e;
        ~Reabre()
        {
            try {
                e->AbreContasBancarias();
            } catch (...) {
            }
        }
    } reabre{this};
    Query &q = *Q_AcertoContasBancarias;
    // A row already being typed is taken up by the dialog; a second Append would start another
    // one.
    if (q.State() != DataSetState::Insert && q.State() != DataSetState::Edit)
        q.Append();
    auto *dialogo = CreateForm<TF_OrdemCompraContaFavorecido>(this);
    // Frees the dialog also when ShowModal is left by an exception.
    struct Libera {
        TF_OrdemCompraContaFavorecido *d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    dialogo->ShowModal();
}

// The new link starts with the rancher as payee. Its key is drawn from the sequence at insert, so
// a cancelled row leaves a gap in the numbering.
void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasAfterInsert(Query &DataSet)
{
    DataSet.FieldByName("ID_ACERTO_CONTA_BANCARIA").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_ACERTO_CONTA_BANCARIA"));
    DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    DataSet.FieldByName("FAVORECIDO").SetValue(valor("Pecuarista"));
    // This lookup goes by the rancher's code, whereas the account and supplier statements at post
    // time go by the id in ID_ENTIDADE_PROPRIETARIO. The two are not interchangeable.
    DataSet.FieldByName("CNPJ_CPF_FAVORECIDO")
        .SetValue(SelectValue("SELECT /*PRG# 3380*/ cpf_cnpj FROM orvik_ven.entidade WHERE codigo_entidade = :codigo",
                              {{"codigo", numero("Código Pecuarista")}}));
    // Stored as text in the form tipoConta understands: "1" is a checking account.
    DataSet.FieldByName("TIPO_CONTA").SetAsString("1");
    DataSet.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("J");
}

// All checks come before the first write, so a refused row changes nothing in the database. After
// them the account is found or created, the supplier's bank data is overwritten and the payee's
// person type is set. No transaction is opened here: these writes and the link itself hold
// together only through the one the dialog opens.
void TF_OrdemCompraDetalhe::Q_AcertoContasBancariasBeforePost(Query &DataSet)
{
    // Abort leaves by an exception, which is why the checks below need no return after calling
    // this.
    auto recusa = [](const QString &texto) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        Abort();
    };
    const double banco = DataSet.FieldByName("CODIGO_BANCO").AsFloat();
    // The code is looked up, not just tested for null, so one message serves both a missing and an
    // unknown bank.
    if (SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_fin.banco WHERE codigo_banco = :banco", {{"banco", banco}})
            .isNull())
        recusa(tr("ATENÇÃO: Banco Inexistente ou não informado! "));
    // Trimmed in this test and the two below, so a value made only of spaces counts as not
    // informed.
    if (DataSet.FieldByName("FAVORECIDO").AsString().trimmed().isEmpty())
        recusa(tr("ATENÇÃO: Nome do Favorecido não informado! "));
    if (DataSet.FieldByName("AGENCIA").AsString().trimmed().isEmpty())
        recusa(tr("ATENÇÃO: Agência do Favorecido não informada! "));
    if (DataSet.FieldByName("CONTA").AsString().trimmed().isEmpty())
        recusa(tr("ATENÇÃO: Conta Corrente do Favorecido não informada! "));

    const double rancher = numero("ID_ENTIDADE_PROPRIETARIO");
    const QString documento = DataSet.FieldByName("CNPJ_CPF_FAVORECIDO").AsString();
    const QString tipoPessoa = DataSet.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString();
    const int tipo = tipoConta(DataSet.FieldByName("TIPO_CONTA").AsString());
    // The match is on entity, bank, account and branch. The check digits are not part of it, so a
    // row that differs only in a digit reuses the registered account. Among duplicates the lowest
    // id wins.
    const QVariant achada = SelectValue("SELECT /*PRG# 3380*/ id_conta_corrente_entidade "
                                        "FROM orvik_fin.conta_corrente_entidade WHERE id_entidade = :entidade "
                                        "AND codigo_banco = :banco AND conta = :conta AND agencia = :agencia "
                                        "ORDER BY id_conta_corrente_entidade LIMIT 1",
                                        {{"entidade", rancher},
                                         {"banco", banco},
                                         {"conta", DataSet.FieldByName("CONTA").AsString()},
                                         {"agencia", DataSet.FieldByName("AGENCIA").AsString()}});
    double chave = 0;
    if (!achada.isNull()) {
        chave = achada.toDouble();
        // A registered account keeps its name, digits and type; only the payee's document is
        // replaced, and an empty one does not erase what is stored.
        if (!documento.isEmpty())
            executa("UPDATE /*PRG# 3380*/ orvik_fin.conta_corrente_entidade SET cnpj_cpf_favorecido = :documento "
                    "WHERE id_conta_corrente_entidade = :chave",
                    {{"documento", documento}, {"chave", chave}});
    } else {
        // The rancher is written both as owner and as payee entity, through the same parameter,
        // and the account starts active. The key is drawn here because the link and the last
        // update need it as well.
        chave = RetornaSequencial("ORVIK_FIN.SQ_CONTA_CORRENTE_ENTIDADE");
        executa("INSERT /*PRG# 3380*/ INTO orvik_fin.conta_corrente_entidade (id_conta_corrente_entidade, codigo_banco, "
                "id_entidade, id_entidade_favorecido, conta, agencia, nome, ativa, cnpj_cpf_favorecido, "
                "tipo_pessoa_favorecido, digito_agencia, digito_conta, tipo_conta) VALUES (:chave, :banco, :entidade, "
                ":entidade, :conta, :agencia, :nome, 1, :documento, :tipo_pessoa, :digito_agencia, :digito_conta, "
                ":tipo_conta)",
                {{"chave", chave},
                 {"banco", banco},
                 {"entidade", rancher},
                 {"conta", DataSet.FieldByName("CONTA").Value()},
                 {"agencia", DataSet.FieldByName("AGENCIA").Value()},
                 {"nome", DataSet.FieldByName("FAVORECIDO").Value()},
                 {"documento", DataSet.FieldByName("CNPJ_CPF_FAVORECIDO").Value()},
                 {"tipo_pessoa", DataSet.FieldByName("TIPO_PESSOA_FAVORECIDO").Value()},
                 {"digito_agencia", DataSet.FieldByName("DIGITO_AGENCIA").Value()},
                 {"digito_conta", DataSet.FieldByName("DIGITO_CONTA").Value()},
                 {"tipo_conta", tipo}});
    }
    // Set before the post goes on, so the link is stored with the id of its account, whether found
    // or new. The supplier update that follows runs in both cases and on all supplier rows of the
    // entity, so the account posted last is the one they keep.
    if (chave > 0)
        DataSet.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetAsFloat(chave);
    // The account becomes the rancher's supplier bank data (a rancher without a
    // supplier row has none to change).
    executa("UPDATE /*PRG# 3380*/ orvik_mat.fornecedor SET codigo_banco = :banco, conta_corrente_fornecedor = :conta, "
            "codigo_agencia = :agencia, digito_conta_corrente = :digito_conta, digito_agencia = :digito_agencia, "
            "tipo_conta = :tipo_conta WHERE id_entidade = :entidade",
            {{"banco", banco},
             {"conta", DataSet.FieldByName("CONTA").Value()},
             {"agencia", DataSet.FieldByName("AGENCIA").Value()},
             {"digito_conta", DataSet.FieldByName("DIGITO_CONTA").Value()},
             {"digito_agencia", DataSet.FieldByName("DIGITO_AGENCIA").Value()},
             {"tipo_conta", QString::number(tipo)},
             {"entidade", rancher}});
    // Only the chosen account takes the payee's person type.
    executa("UPDATE /*PRG# 3380*/ orvik_fin.conta_corrente_entidade SET tipo_pessoa_favorecido = :tipo_pessoa "
            "WHERE id_conta_corrente_entidade = :chave",
            {{"tipo_pessoa", tipoPessoa}, {"chave", chave}});
}

void TF_OrdemCompraDetalhe::btn_ExcluiContaBancariaClick(QObject *)
{
    Query &q = *Q_AcertoContasBancarias;
    // The handler can be called without the button, so the enabled state is tested here too, along
    // with there being a row to delete.
    if (!btn_ExcluiContaBancaria->isEnabled() || !q.Active() || q.IsEmpty())
        return;
    if (MessageDlg(tr("Deseja reamlmente excluir a conta bancária do favorecido selecionada?"),
                   MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Delete removes the row from the dataset; SaveUpdates then writes the removal at once,
    // without waiting for the order to be saved.
    q.Delete();
    SaveUpdates(*q.GetDatabase(), {&q});
}
