/*
 * Takes the user's written reason and stores it as a log row for the settlement open in the
 * editor. Showing the dialog empties the memo and resets the editor's gravouJustificativa.
 * Confirming inserts the row in a transaction of its own, then sets that flag and closes with
 * mrOk. Cancelling closes with mrCancel and leaves the flag false.
 */
#include "settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "settlement/Execucao.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QPlainTextEdit>

using namespace orvik;

namespace {

// Counted in QString units, the same measure that size() and left() use below.
constexpr int kTamanhoJustificativa = 400;

} // namespace

TF_ItemFaturamentoDetalheJustificativaAdiantamento::TF_ItemFaturamentoDetalheJustificativaAdiantamento(
    QWidget *owner, TF_ItemFaturamentoDetalhe *editor)
    : TCF_ItemFaturamentoDetalheJustificativaAdiantamento(owner), Editor(editor)
{
    b_Confirmar->OnClick = [this](QObject *s) { b_ConfirmarClick(s); };
    b_Cancelar->OnClick = [this](QObject *) { done(mrCancel); };
    // The memo holds what the log keeps.
    QObject::connect(mmJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        // SetText fires textChanged again, but the second pass finds exactly 400 and stops. Text
        // pasted beyond the limit loses its end.
        const QString texto = mmJustificativa->Text();
        if (texto.size() > kTamanhoJustificativa)
            mmJustificativa->SetText(texto.left(kTamanhoJustificativa));
    });
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::FormShow(QObject *Sender)
{
    TCF_ItemFaturamentoDetalheJustificativaAdiantamento::FormShow(Sender);
    mmJustificativa->SetText(QString());
    Editor->gravouJustificativa = false;
    mmJustificativa->setFocus();
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::b_ConfirmarClick(QObject *)
{
    const QString texto = mmJustificativa->Text();
    // Blanks at the ends do not count towards the three characters, so " ok " is refused, though
    // the text is stored as typed.
    if (texto.trimmed().size() < 3) {
        MessageBox(tr("É necessário informar uma justificativa contendo ao menos 3 caracteres."), tr("Atenção!"),
                   MB_OK | MB_ICONWARNING);
        mmJustificativa->setFocus();
        return;
    }
    settlement::ComMensagem(tr("Erro ao gravar justificativa no banco de dados: "), [&] {
        Query q;
        Transaction tx(*q.GetDatabase());
        settlement::Executa(QStringLiteral("INSERT /*PRG# 8831*/ INTO ORVIK_PEC.LOG_ADIANTAMENTO (ID_LOG_ADIANTAMENTO,\n"
                                           "       ID_ACERTO, JUSTIFICATIVA)\n"
                                           "VALUES (nextval('orvik_pec.sq_log_adiantamento'), :ID_ACERTO, :JUSTIFICATIVA)"),
                            {{"ID_ACERTO", Editor->Acerto().FieldByName("ID_ACERTO").AsFloat()},
                             {"JUSTIFICATIVA", texto}});
        tx.Commit();
    });
    Editor->gravouJustificativa = true;
    done(mrOk);
}
