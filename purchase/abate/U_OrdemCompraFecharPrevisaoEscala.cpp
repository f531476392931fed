/*
 * Closes or reopens the slaughter forecast of one production line and date through a database
 * procedure. FormShow offers the date, and the button runs a chain of checks, each of which shows
 * its own message and leaves the window open when it fails. Only after the procedure has been
 * committed does the window close.
 */
#include "purchase/abate/U_OrdemCompraFecharPrevisaoEscala.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/Abate.h"

using namespace orvik;

TF_OrdemCompraFecharPrevisaoEscala::TF_OrdemCompraFecharPrevisaoEscala(QWidget *owner)
    : TCF_OrdemCompraFecharPrevisaoEscala(owner)
{
    btnFechar->OnClick = [this](QObject *s) { btnFecharClick(s); };
}

void TF_OrdemCompraFecharPrevisaoEscala::FormShow(QObject *Sender)
{
    TCF_OrdemCompraFecharPrevisaoEscala::FormShow(Sender);
    // vDataAbate is only the starting value; the click handler reads the date back from the
    // editor, so the user may change it.
    edtDataAbate->SetDate(vDataAbate);
}

// True only if the line has at least one order on that date and every one is in state AP, FE, RE
// or CA. It shows the reason itself, so the caller just returns on false.
bool TF_OrdemCompraFecharPrevisaoEscala::ordensFechadas(const QDate &data)
{
    Query q;
    q.SQL.SetText("SELECT /*PRG# 3390*/ situacao FROM orvik_pec.ordem_compra_gado "
                  "WHERE id_linha_producao = :linha AND data_abate = :data");
    q.ParamByName("linha").SetAsFloat(vIdLinhaProducao);
    q.ParamByName("data").SetValue(data);
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(tr("Não possui ordem de compra para esta data informada!"), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    for (; !q.Eof(); q.Next()) {
        const QString s = q.FieldByName("SITUACAO").AsString();
        if (s != "AP" && s != "FE" && s != "RE" && s != "CA") {
            MessageDlg(tr("É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! "),
                       MsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

void TF_OrdemCompraFecharPrevisaoEscala::btnFecharClick(QObject *)
{
    QDate data;
    // A date the editor cannot read raises Error; swallowing it leaves data invalid, so the check
    // below answers it with its own message.
    try {
        data = edtDataAbate->Date();
    } catch (const Error &) {
    }
    if (!data.isValid()) {
        MessageDlg(tr("É Necessário informar a Data do Abate!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    // The button's caption decides the direction. Whatever sets it must use this same translated
    // text, since any other caption means reopen.
    const bool fechar = btnFechar->text() == tr("&Fechar Previsão Abate");
    if (MessageDlg(fechar ? tr("Deseja Fechar a Previsão da Escala de Abate?")
                          : tr("Deseja Reabrir a Previsão da Escala de Abate?"),
                   MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    // Checked only when reopening: a single lot with a closing date is enough to refuse.
    if (!fechar && !SelectValue("SELECT /*PRG# 3390*/ 1 FROM orvik_pec.lote_abate l "
                                "JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado "
                                "WHERE o.id_linha_producao = :linha AND o.data_abate = :data "
                                "AND l.data_fechamento IS NOT NULL LIMIT 1",
                                {{"linha", vIdLinhaProducao}, {"data", data}})
                        .isNull()) {
        MessageDlg(tr("Não é permitido reabrir a previsão de abate, pois a escala já está fechada! "),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (!ordensFechadas(data))
        return;
    try {
        Transaction tx(purchase::abate::BancoDados());
        purchase::executa(fechar ? "CALL pkg_escala_ordem_compra.fechar_previsao_escala(:linha, :data)"
                                        : "CALL pkg_escala_ordem_compra.reabrir_previsao_escala(:linha, :data)",
                          {{"linha", vIdLinhaProducao}, {"data", data}});
        tx.Commit();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        MessageDlg(tr("Erro ao Fechar Escala: ") + purchase::abate::MensagemErro(e), MsgDlgType::mtWarning, mbOK);
        return;
    }
    Close();
}
