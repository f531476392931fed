/*
 * Confirms and carries out the cancellation of a standalone outgoing note. The dialog takes a
 * motive, finds the note list that opened it and hands that list's current note and company to
 * Cancela, which does the database work. Inside one transaction Cancela first checks the transfer
 * guard, then cancels the note, restores its assets and cancels its titles that carry a collection
 * instruction. The order matters: a refusal must come before the first write, and the commit comes
 * last.
 */
#include "notes_out/avulsa/U_Nota_Avulsa_Cancela.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"

#include <QVBoxLayout>

using namespace orvik;

TF_Nota_Avulsa_Cancela *F_Nota_Avulsa_Cancela = nullptr;

TF_Nota_Avulsa_Cancela::TF_Nota_Avulsa_Cancela(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_Nota_Avulsa_Cancela");
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Cancelamento de Nota Fiscal de Saída"));
    auto *corpo = kit.Make<QWidget>(this, "Panel_Motivo");
    // The unchecked cast relies on TFilter having installed a QVBoxLayout; another layout type
    // here would be undefined behaviour. Index 0 puts the motive panel above whatever the base
    // dialog already placed.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Motivo do Cancelamento")).Add(Edit_Motivo, "Edit_Motivo", 320);
    rows.End();
    // B_OKClick passes the text on unchanged, so this limit is the dialog's only bound on the
    // length of the motive. A direct call to Cancela does not go through it.
    Edit_Motivo->setMaxLength(40);
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
}

// The parent wins over the global, so a dialog opened from a second list works on that list's
// current note and not on the one F_Nota_Avulsa points to. The result may be null when neither is
// a list.
TF_Nota_Avulsa *TF_Nota_Avulsa_Cancela::Lista() const
{
    if (auto *l = qobject_cast<TF_Nota_Avulsa *>(parentWidget()))
        return l;
    return F_Nota_Avulsa;
}

void TF_Nota_Avulsa_Cancela::B_OKClick(QObject *)
{
    // The dialog closes when the handler ends, cancelled, refused or done.
    struct Fecha {
        TF_Nota_Avulsa_Cancela *d;
        // Being a destructor, this also runs when Cancela throws. The result is mrOk on each path,
        // so a caller cannot tell from it whether the note was cancelled.
        ~Fecha() { d->done(mrOk); }
    } fecha{this};
    if (MessageDlg(tr("Confirma o cancelamento da Nota de Saida!"), MsgDlgType::mtInformation, mbYesNo) != mrYes)
        return;
    TF_Nota_Avulsa *l = Lista();
    // Without a list, an open query and a current row there is no key to cancel, and the dialog
    // just closes without a message.
    if (!l || !l->Q_Nota_Saida->Active() || l->Q_Nota_Saida->IsEmpty())
        return;
    Cancela(l->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value(), Edit_Motivo->Text(),
            l->combo_empresas->KeyValue());
}

// Works from the note's key alone and reads nothing from the dialog's controls. The empresa
// argument serves only the title cancellation at the end. An exception on the way leaves before
// the commit.
void TF_Nota_Avulsa_Cancela::Cancela(const QVariant &nota, const QString &motivo, const QVariant &empresa)
{
    Database *base = Database::Find(QStringLiteral("Data_Base"));
    if (!base)
        throw Error(QStringLiteral("TF_Nota_Avulsa_Cancela: no database"));
    Database &db = *base;
    Transaction tx(db);
    // The transfer guard: the destination company's database must not hold
    // the incoming note of this transfer yet.
    const QVariantMap t = SelectRow("SELECT /*PRG #4487*/ t.id_transferencia, e.dblink, n.nota_saida, n.data_emissao,\n"
                                    "       (SELECT MIN(f.codigo_fornecedor) FROM orvik_mat.fornecedor f\n"
                                    "         WHERE f.id_entidade = c.id_entidade) AS codigo_fornecedor\n"
                                    "  FROM orvik_mat.transferencia t\n"
                                    "  JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = t.sequencial_nota_saida\n"
                                    "  JOIN orvik_mat.almoxarifado a ON a.codigo_almoxarifado = t.codigo_almoxarifado_destino\n"
                                    "  JOIN orvik_fis.empresa e ON e.codigo_empresa = a.codigo_empresa\n"
                                    "  LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = n.codigo_cliente\n"
                                    " WHERE t.sequencial_nota_saida = :NOTA\n"
                                    " ORDER BY t.id_transferencia LIMIT 1",
                                    {{"NOTA", nota}});
    // The guard applies only when the note has a transfer and the destination company has a
    // non-blank dblink. A dblink of two spaces trims to nothing and skips the check, as does a
    // note with no transfer row.
    if (!t.isEmpty() && !t.value("DBLINK").isNull() && !t.value("DBLINK").toString().trimmed().isEmpty()) {
        // The supplier code comes from the note's client through the shared id_entidade; with
        // suppliers 7 and 12 on one entity, MIN sends 7. A client without a supplier sends null.
        // The cast drops any time of day from the issue date, and a null answer reads as false,
        // which lets the cancellation go on.
        const bool lancada = SelectValue("SELECT pkg_nota_saida.nota_entrada_destino(:LINK, :NOTA_ENTRADA,\n"
                                         "         :CODIGO_FORNECEDOR, CAST(:DATA_EMISSAO AS date))",
                                         {{"LINK", t.value("DBLINK").toString().trimmed()},
                                          {"NOTA_ENTRADA", t.value("NOTA_SAIDA")},
                                          {"CODIGO_FORNECEDOR", t.value("CODIGO_FORNECEDOR")},
                                          {"DATA_EMISSAO", t.value("DATA_EMISSAO")}})
                                 .toBool();
        if (lancada) {
            MessageDlg(tr("Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo "
                          "número ligada à ela! "),
                       MsgDlgType::mtError, mbOK);
            // Control must leave here, because the writes below do not test lancada again.
            Abort();
        }
    }
    db.Execute(QStringLiteral("SELECT pkg_nota_saida.cancela_nota_saida_avulsa($1)"), {nota});
    // The motive replaces whatever the fiscal book remarks held, even when it is empty. This runs
    // after the package call, so the motive and status 'C' are the values that stand from these
    // two steps.
    db.Execute(QStringLiteral("UPDATE /*PRG #4487*/ ORVIK_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = $1, SITUACAO = 'C'\n"
                              " WHERE SEQUENCIAL_NOTA_SAIDA = $2"),
               {motivo, nota});
    // The assets of a category under asset control go back where they stood.
    db.Execute(QStringLiteral(
                   "SELECT pkg_item_nota_servico.atualiza_bem($1, i.id_bem, CAST(NULL AS numeric), '',\n"
                   "         i.objeto_custo_bem_anterior, i.id_local_bem_anterior, i.responsavel_bem_anterior,\n"
                   "         CAST(NULL AS numeric), '', i.situacao_anterior, i.observacao_local_bem_anterior)\n"
                   "  FROM orvik_mat.item_nota_servico i\n"
                   "  JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida\n"
                   "  JOIN orvik_ven.categoria_pedido c ON c.sequencial_categoria_pedido = n.sequencial_categoria_pedido\n"
                   " WHERE i.sequencial_nota_saida = $1 AND i.id_bem IS NOT NULL\n"
                   "   AND CAST(c.controle_patrimonial AS varchar) = '1'\n"
                   " ORDER BY i.sequencial_item_nota_servico"),
               {nota});
    // Titles with a collection instruction, each for what it still owes.
    Query titulos;
    // EXISTS and GROUP BY keep one row per title: a title linked to the note twice, with three
    // instructions, still comes out once and is cancelled once. Titles without an instruction are
    // not touched by this loop.
    titulos.SQL.SetText("SELECT t.sequencial_titulo_receber,\n"
                        "       pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS valor_aberto\n"
                        "  FROM orvik_fin.relacionamento_titulo_receber r\n"
                        "  JOIN orvik_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                        " WHERE r.sequencial_nota_saida = :NOTA\n"
                        "   AND EXISTS (SELECT 1 FROM orvik_fin.instrucao_titulo i\n"
                        "                WHERE i.sequencial_titulo_receber = t.sequencial_titulo_receber)\n"
                        " GROUP BY t.sequencial_titulo_receber\n"
                        " ORDER BY t.sequencial_titulo_receber");
    titulos.ParamByName("NOTA").SetValue(nota);
    titulos.Open();
    for (; !titulos.Eof(); titulos.Next()) {
        // The same open amount fills both the third and fourth arguments: if valor_aberto gives
        // 70.00, the call receives 70.00 twice. A note without such titles skips the loop and is
        // still cancelled.
        const QVariant aberto = titulos.FieldByName("VALOR_ABERTO").Value();
        db.Execute(QStringLiteral("SELECT pkg_nota_fiscal.gera_cancelamento_titulo($1, $2, $3, $4)"),
                   {titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value(), empresa, aberto, aberto});
    }
    titulos.Close();
    // The note, asset and title changes are committed together, so a failure on the last title
    // also keeps the earlier steps from being committed here.
    tx.Commit();
}
