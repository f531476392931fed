// The standalone-note editor's closing, reopening and cancellation of an NF-e
// transmitted outside the system.
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QTabWidget>

using namespace orvik;

// The button's caption doubles as the state of the note: "Fec&har" means it is open and can be
// closed, and any other caption leads to reopening. The comparison uses the translated text, so
// code that sets the caption must use the same source string.
void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick()
{
    if (m_somenteConsulta || !b_conferir_nota->isEnabled())
        return;
    if (b_conferir_nota->text() == tr("Fec&har"))
        Fecha();
    else
        Reabre();
}

// Puts both status fields back in the memory row only; nothing is saved here, and the row is left
// in edit state. A closed or empty query is passed over.
void TF_Nota_Avulsa_Detalhe::RestauraSituacao(const QVariant &situacao, const QVariant &situacaoNota)
{
    Query &n = Nota();
    if (!n.Active() || n.IsEmpty())
        return;
    if (!EmEdicao())
        n.Edit();
    n.FieldByName("SITUACAO").SetValue(situacao);
    n.FieldByName("SITUACAO_NOTA").SetValue(situacaoNota);
}

// Closes the note and tells whether it had no divergences. On success the editor closes too,
// unless fechaEditor is false, as when B_CancelaClick still needs the note. With divergences the
// editor stays open, in edit state, on their tab.
bool TF_Nota_Avulsa_Detalhe::Fecha(bool fechaEditor)
{
    Query &n = Nota();
    // 1: the header as typed is stored before the server looks at it.
    if (EmEdicao())
        GravaMantendoEdicao();
    // Taken after the save above and before Verifica_Divergencias changes both fields, so they
    // match the stored row. The rollback below undoes the database but not the row in memory,
    // which needs these values.
    const QVariant situacao = n.FieldByName("SITUACAO").Value();
    const QVariant situacaoNota = n.FieldByName("SITUACAO_NOTA").Value();
    Database &db = *n.GetDatabase();
    bool semDivergencias = false;
    {
        Transaction tx(db);
        try {
            // 2.
            semDivergencias = Verifica_Divergencias();
            // 3: the freight spread, divergences or not.
            if (n.FieldByName("FRETE").AsFloat() > 0)
                db.Execute(QStringLiteral("SELECT pkg_item_nota_servico.rateio_valor_frete($1)"),
                           {n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()});
            // Divergences are a result, not an error: they are committed along with status D, so
            // that the list can be reloaded below and worked through.
            tx.Commit();
        } catch (...) {
            tx.Rollback();
            // The row in memory says again what the database holds.
            RestauraSituacao(situacao, situacaoNota);
            throw;
        }
    }
    if (semDivergencias) {
        if (fechaEditor)
            Close();
        return true;
    }
    if (!EmEdicao())
        n.Edit();
    ReabreDetalhe(*Q_Divergencias);
    PageControl1->setCurrentWidget(TabSheetDivergencias);
    return false;
}

// Runs inside the transaction opened by Fecha. The server function does the checking and the rows
// in NOTA_SAIDA_DIVERGENCIA give the verdict: a count of 2 saves D and returns false, a count of 0
// saves the closed status and returns true.
bool TF_Nota_Avulsa_Detalhe::Verifica_Divergencias()
{
    Query &n = Nota();
    const QVariant chave = n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    Database &db = *n.GetDatabase();
    // 1, 2.
    db.Execute(QStringLiteral("SELECT pkg_nota_saida.validar_nota_avulsa($1)"), {chave});
    const bool divergente =
        SelectValue("SELECT COUNT(*) FROM ORVIK_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                    {{"N", chave}})
            .toInt() > 0;
    // 3.
    if (!EmEdicao())
        n.Edit();
    if (divergente) {
        // 5: still typed; the list shows it as divergent.
        n.FieldByName("SITUACAO_NOTA").SetAsString(QStringLiteral("D"));
        Grava();
        return false;
    }
    // 4.
    const QString nova = NFeTrasmitidaForaSistema() ? QStringLiteral("I") : QStringLiteral("G");
    n.FieldByName("SITUACAO").SetAsString(nova);
    n.FieldByName("SITUACAO_NOTA").SetAsString(nova);
    Grava();
    AutorizaNFeForaSistema();
    return true;
}

// Does nothing for a note that was not transmitted outside the system, so the caller need not test
// for it.
void TF_Nota_Avulsa_Detalhe::AutorizaNFeForaSistema()
{
    if (!NFeTrasmitidaForaSistema())
        return;
    Query &n = Nota();
    // NUMERO_DOCUMENTO is compared as text. Going through numeric first brings the number to a
    // plain form, so 00123 is compared as 123.
    n.GetDatabase()->Execute(QStringLiteral("UPDATE ORVIK_NFE.NOTA_FISCAL SET SITUACAO = 'A'\n"
                                            " WHERE SEQUENCIAL_NOTA = $1 AND SERIE = $2 AND CODIGO_EMPRESA = $3\n"
                                            "   AND NUMERO_DOCUMENTO = CAST(CAST($4 AS numeric) AS varchar)\n"
                                            "   AND TIPO_DOCUMENTO = 1"),
                             {n.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value(), n.FieldByName("SERIE").Value(),
                              n.FieldByName("CODIGO_EMPRESA").Value(), n.FieldByName("NOTA_SAIDA").Value()});
}

// The cleared SITUACAO and the new SITUACAO_NOTA are saved before AtivaDesativaTela adjusts the
// screen, so a failed save leaves the screen as it was.
void TF_Nota_Avulsa_Detalhe::Reabre()
{
    Query &n = Nota();
    if (!EmEdicao())
        n.Edit();
    n.FieldByName("SITUACAO").SetValue(QVariant());
    n.FieldByName("SITUACAO_NOTA").SetAsString(QStringLiteral("P"));
    GravaMantendoEdicao();
    AtivaDesativaTela(1);
}

// Cancelling works on the stored fiscal note, which is why an open note goes through Fecha before
// its id is looked up.
void TF_Nota_Avulsa_Detalhe::B_CancelaClick()
{
    if (m_somenteConsulta || !B_Cancela->isEnabled() || B_Cancela->isHidden())
        return;
    if (MessageDlg(tr("Deseja Cancelar a Nota Fiscal?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // 2: a note still open is closed first.
    if (b_conferir_nota->text() == tr("Fec&har"))
        Fecha(false);
    // 3.
    const QVariantMap nota = SelectRow("SELECT ID_NOTA_FISCAL FROM ORVIK_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                                       {{"N", Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    if (nota.isEmpty())
        return;
    cancelarNfeSistema(nota.value("ID_NOTA_FISCAL"), RetornaDataHoraServidor());
}

void TF_Nota_Avulsa_Detalhe::cancelarNfeSistema(const QVariant &idNotaFiscal, const QDateTime &data_cancelamento)
{
    Database &db = *Nota().GetDatabase();
    try {
        Transaction tx(db);
        // Sets the user in the same transaction as the cancellation and ahead of it.
        db.Execute(QStringLiteral("SELECT pkg_orvik.set_usuario(SESSION_USER)"));
        db.Execute(QStringLiteral("SELECT pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal => $1, p_reimprime_nota => 0,\n"
                                  "  p_justificativa => $2, p_data_cancelamento => $3,\n"
                                  "  p_motivo_cancelamento => CAST(NULL AS varchar),\n"
                                  "  p_id_recepcao_fisica => CAST(NULL AS numeric),\n"
                                  "  p_sequencia_pedido_destino => CAST(NULL AS numeric))"),
                   {idNotaFiscal, QStringLiteral("Erro na Digitação da Nota Fiscal"), data_cancelamento});
        tx.Commit();
    } catch (const DatabaseError &e) {
        // Passes on the database's message as an Error. As this leaves the method, a failed
        // cancellation neither discards the row being edited nor closes the editor.
        throw Error(e.Message());
    }
    // The note changed on the server: the row in memory is not saved over it.
    Query &n = Nota();
    if (EmEdicao())
        n.Cancel();
    Close();
}
