/*
 * Handles the entry of one payee account for an order, writing straight into the editor's
 * Q_AcertoContasBancarias row. The bank search and the search of known accounts fill that row, and
 * the bank's exit handler completes it. Saving checks the account, then posts the row and writes
 * it to the database in one transaction before closing. Each way of leaving ends in FormClose,
 * which discards a row still being edited.
 */
#include "purchase/U_OrdemCompraContaFavorecido.h"

#include "framework/db/Database.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QLabel>

using namespace orvik;

namespace {

// True for a new row as well as a changed one. The handlers test it before calling Edit(), and the
// save and the close use it to tell whether there is anything to write or discard.
bool editando(const Query &q)
{
    return q.State() == DataSetState::Insert || q.State() == DataSetState::Edit;
}

// The rancher's active accounts, then the bank data of the rancher's supplier
// row when no account of the rancher holds it, once per active account of the
// rancher at the supplier's bank (whose key the entry carries); numbered.
const char *const kContasConhecidas = R"SQL(SELECT /*PRG# 3380*/ ROW_NUMBER() OVER (ORDER BY l.ordem, l.chave) AS "Seq",
       l."Banco", l."Descrição", l."Agência", l."Dígito Agência", l."Conta", l."Dígito Conta", l."Favorecido",
       l."CNPJ/CPF", l."Código Favorecido", l."Tipo Conta", l."Tipo Pessoa", l."ID Conta Corrente"
FROM (SELECT c.codigo_banco AS "Banco", b.nome AS "Descrição", c.agencia AS "Agência",
             c.digito_agencia AS "Dígito Agência", c.conta AS "Conta", c.digito_conta AS "Dígito Conta",
             c.nome AS "Favorecido", c.cnpj_cpf_favorecido AS "CNPJ/CPF", c.id_entidade AS "Código Favorecido",
             CAST(c.tipo_conta AS varchar(2)) AS "Tipo Conta", c.tipo_pessoa_favorecido AS "Tipo Pessoa",
             c.id_conta_corrente_entidade AS "ID Conta Corrente", 1 AS ordem, c.id_conta_corrente_entidade AS chave
      FROM orvik_fin.conta_corrente_entidade c
      LEFT JOIN orvik_fin.banco b ON b.codigo_banco = c.codigo_banco
      WHERE c.id_entidade = :ENTIDADE AND NVL(c.ativa, 1) = 1
      UNION ALL
      SELECT f.codigo_banco, b.nome, f.codigo_agencia, f.digito_agencia, f.conta_corrente_fornecedor,
             f.digito_conta_corrente, f.razao_social, f.cgc, f.id_entidade, f.tipo_conta, 'J',
             c.id_conta_corrente_entidade, 2, c.id_conta_corrente_entidade
      FROM orvik_mat.fornecedor f
      JOIN orvik_fin.conta_corrente_entidade c
        ON c.id_entidade = f.id_entidade AND c.codigo_banco = f.codigo_banco AND NVL(c.ativa, 1) = 1
      LEFT JOIN orvik_fin.banco b ON b.codigo_banco = f.codigo_banco
      WHERE f.id_entidade = :ENTIDADE
        AND )SQL";

// Completes the constant, which ends in an open "AND ". Say the rancher has active accounts 7 and
// 9, both at the supplier's bank, and the supplier's data qualifies: Seq 1 and 2 are the accounts,
// 3 and 4 the supplier's data with keys 7 and 9. With no active account at that bank, the inner
// join yields no supplier entry.
QString contasConhecidas()
{
    return QString::fromUtf8(kContasConhecidas) + purchase::FornecedorSemConta() + ") l";
}

} // namespace

TF_OrdemCompraContaFavorecido::TF_OrdemCompraContaFavorecido(TF_OrdemCompraDetalhe *editor)
    : TCF_OrdemCompraContaFavorecido(editor, editor->DS_AcertoContasBancarias), Editor(editor)
{
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    DBEdit3->OnExit = [this](QObject *s) { DBEdit3Exit(s); };
    rdgTipoFavorecido->OnClick = [this](QObject *s) { rdgTipoFavorecidoClick(s); };
    // The commit hook is set to do nothing, as B_GravaClick writes the row itself through
    // SaveUpdates.
    OnCommit = [](int) {};
}

void TF_OrdemCompraContaFavorecido::FormShow(QObject *Sender)
{
    TCF_OrdemCompraContaFavorecido::FormShow(Sender);
    AtivaTipoFavorecido();
}

// Uses the radio group's value when an item is selected, and falls back on the person type stored
// in the row when ItemIndex is negative.
void TF_OrdemCompraContaFavorecido::AtivaTipoFavorecido()
{
    Query &q = *Editor->Q_AcertoContasBancarias;
    purchase::AtivaTipoFavorecido(q,
                                  rdgTipoFavorecido->ItemIndex() >= 0
                                      ? rdgTipoFavorecido->Value()
                                      : q.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString(),
                                  Campos, lblCnpjCpf);
}

void TF_OrdemCompraContaFavorecido::rdgTipoFavorecidoClick(QObject *)
{
    AtivaTipoFavorecido();
}

// Null means the search was cancelled, and the row then keeps its state and its bank. Otherwise
// the code is stored first, since DBEdit3Exit works from the row.
void TF_OrdemCompraContaFavorecido::SpeedButton12Click(QObject *)
{
    const QVariant banco = purchase::PesquisaBanco();
    if (banco.isNull())
        return;
    Query &q = *Editor->Q_AcertoContasBancarias;
    if (!editando(q))
        q.Edit();
    q.FieldByName("CODIGO_BANCO").SetValue(banco);
    DBEdit3Exit(DBEdit3);
}

void TF_OrdemCompraContaFavorecido::DBEdit3Exit(QObject *)
{
    purchase::SaiBanco(*Editor->Q_AcertoContasBancarias, Campos);
}

// Finds the chosen entry again by running the same numbered query with its Seq, as the search
// hands back that number alone. The numbering is ordered by source and account id, so both runs
// must share the text and the entity.
void TF_OrdemCompraContaFavorecido::SpeedButton3Click(QObject *)
{
    const QVariantMap rancher{{"ENTIDADE", Editor->Lista->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat()}};
    const QVariant seq = F_PesquisaGlobal5->Open(contasConhecidas(), 1, 2, 3, pgWordSearch, "", rancher);
    if (seq.isNull())
        return;
    QVariantMap params = rancher;
    params.insert("SEQ", seq);
    const QVariantMap c = SelectRow(QString("SELECT * FROM (%1) escolhida WHERE \"Seq\" = :SEQ").arg(contasConhecidas()),
                                    params);
    if (c.isEmpty())
        return;
    Query &q = *Editor->Q_AcertoContasBancarias;
    if (!editando(q))
        q.Edit();
    // Values are read by upper-case column names, though the query's aliases are in mixed case.
    q.FieldByName("FAVORECIDO").SetValue(c.value("FAVORECIDO"));
    q.FieldByName("CNPJ_CPF_FAVORECIDO").SetValue(c.value("CNPJ/CPF"));
    q.FieldByName("CODIGO_BANCO").SetValue(c.value("BANCO"));
    DBEdit3Exit(DBEdit3);
    // Ties the link to a registered account. For an entry that came from the supplier row, this is
    // the id of the active account joined to it at the same bank.
    q.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetValue(c.value("ID CONTA CORRENTE"));
    q.FieldByName("AGENCIA").SetValue(c.value("AGÊNCIA"));
    q.FieldByName("DIGITO_AGENCIA").SetValue(c.value("DÍGITO AGÊNCIA"));
    q.FieldByName("CONTA").SetValue(c.value("CONTA"));
    q.FieldByName("DIGITO_CONTA").SetValue(c.value("DÍGITO CONTA"));
    // A null account type is stored as an empty string here, unlike the other columns, which are
    // passed on as they come.
    q.FieldByName("TIPO_CONTA").SetAsString(c.value("TIPO CONTA").isNull() ? QString() : c.value("TIPO CONTA").toString());
    q.FieldByName("TIPO_PESSOA_FAVORECIDO").SetValue(c.value("TIPO PESSOA"));
    q.FieldByName("CNPJ_CPF_FAVORECIDO").EditMask =
        purchase::RetornaMascaraCnpjCpf(c.value("CÓDIGO FAVORECIDO").toDouble());
    // Comes last, once the person type and the document mask are in the row, to bring the payee
    // controls up to date after the pick.
    AtivaTipoFavorecido();
}

void TF_OrdemCompraContaFavorecido::B_GravaClick(QObject *)
{
    Query &q = *Editor->Q_AcertoContasBancarias;
    // Runs ahead of the check so that changes made by exit handlers are part of what is checked
    // and posted.
    ExecutaOnExit();
    const double rancher = Editor->Lista->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO").AsFloat();
    if (!Editor->ValidaContaFavorecido(q.FieldByName("AGENCIA").AsString(), q.FieldByName("CONTA").AsString(),
                                       q.FieldByName("CODIGO_BANCO").AsFloat(), rancher)) {
        MessageBox(tr("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                      "utilizada, por favor verifique."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
        // A refused account leaves the dialog open and the row still in edit, so the entry can be
        // corrected.
        setFocus();
        return;
    }
    if (editando(q)) {
        // The account registration, the supplier's bank data and the link: one unit.
        Transaction tx(*q.GetDatabase());
        // The order matters: Post() completes the row, SaveUpdates sends it to the database, and
        // Commit() makes it final. An exception in any of them also skips Close(), so the dialog
        // stays open.
        q.Post();
        SaveUpdates(*q.GetDatabase(), {&q});
        tx.Commit();
    }
    Close();
}

// Just closes; discarding the entry is left to FormClose, so this button and the window's own
// close behave alike.
void TF_OrdemCompraContaFavorecido::B_SairClick(QObject *)
{
    Close();
}

void TF_OrdemCompraContaFavorecido::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_OrdemCompraContaFavorecido::FormClose(Sender, Action);
    Query &q = *Editor->Q_AcertoContasBancarias;
    // After a successful save the row has been posted and is no longer in edit, so nothing is
    // cancelled. On other exits this drops the unsaved link.
    if (editando(q))
        q.Cancel();
}
