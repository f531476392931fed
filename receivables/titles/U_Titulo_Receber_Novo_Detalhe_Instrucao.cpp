/*
 * Runs the window that enters one collection instruction of a receivable title, working directly
 * on the current row of the editor's Q_Instrucao. Showing the window decides which controls are
 * open, from the states of the instruction row and of the title. Leaving the code field, or
 * picking a code in the lookup, then runs one shared check that validates the code, fills the
 * description and sets up the complement. A second, separate form here only adjusts the scroll
 * bars of an observation memo.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QCoreApplication>

using namespace orvik;

TF_Titulo_Receber_Novo_Detalhe_Instrucao *F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

namespace receivables {

// Only informs and returns normally, so a caller that must stop has to abort by itself, as
// DBEdit_InstrucaoExit does.
void SemPermissaoInstrucao(const QString &descricao)
{
    MessageDlg(QCoreApplication::translate("TF_Titulo_Receber_Novo_Detalhe_Instrucao", "Operação não permitida! Usuário: ") +
                   u'"' + ::RetornaUsuarioBanco() + u'"' +
                   QCoreApplication::translate("TF_Titulo_Receber_Novo_Detalhe_Instrucao",
                                               ", não tem permissão na instrução de cobrança: ") +
                   u'"' + descricao + u'"' +
                   QCoreApplication::translate("TF_Titulo_Receber_Novo_Detalhe_Instrucao", ".  Por favor, verifique"),
               MsgDlgType::mtInformation, mbOK);
}

} // namespace receivables

// The handlers reach the row through the stored editor pointer, so the editor must outlive this
// window.
TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe *editor)
    : TCF_Titulo_Receber_Novo_Detalhe_Instrucao(editor, editor->DSQ_Instrucao_Titulo), Editor(editor)
{
    DBEdit_Instrucao->OnExit = [this](QObject *s) { DBEdit_InstrucaoExit(s); };
    b_Instrucao->OnClick = [this](QObject *s) { b_InstrucaoClick(s); };
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::~TF_Titulo_Receber_Novo_Detalhe_Instrucao()
{
    // Clears the global only if it still points here, so destroying one window cannot wipe the
    // pointer to another.
    if (F_Titulo_Receber_Novo_Detalhe_Instrucao == this)
        F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(QObject *Sender)
{
    FirstTabField = DBDate_Data;
    TCF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(Sender);
    Query &i = *Editor->Q_Instrucao;
    const bool nova = i.State() == DataSetState::Insert;
    // These controls open only for a row being inserted; an existing instruction is shown with all
    // five disabled, including its code and complement.
    for (QWidget *w : {static_cast<QWidget *>(DBDate_Data), static_cast<QWidget *>(DBEdit_Instrucao),
                       static_cast<QWidget *>(DBEdit_Complemento), static_cast<QWidget *>(DBText_Descricao),
                       static_cast<QWidget *>(b_Instrucao)})
        w->setEnabled(nova);
    Query *titulo = Editor->MainTable;
    if (titulo && titulo->State() == DataSetState::Insert) {
        // The date is locked below, so a new row must receive it here. The empty QTime gives
        // midnight: a server time of 10 March 14:35 is stored as 10 March 00:00.
        if (nova)
            i.FieldByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(::RetornaDataHoraServidor().date(), QTime()));
        DBDate_Data->setEnabled(false);
    } else if (titulo && titulo->State() == DataSetState::Edit) {
        // With the title in edit the date is locked too, but this method writes no value to it.
        DBDate_Data->setEnabled(false);
    }
    if (DBEdit_Instrucao->isEnabled() && DBEdit_Instrucao->isVisible())
        DBEdit_Instrucao->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit_InstrucaoExit(QObject *)
{
    Query &i = *Editor->Q_Instrucao;
    // The code below writes to the row, so a row merely being browsed is left untouched.
    if (i.State() != DataSetState::Insert && i.State() != DataSetState::Edit)
        return;
    Field &complemento = i.FieldByName(QStringLiteral("COMPLEMENTO"));
    const Field &codigo = i.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        complemento.Clear();
        return;
    }
    // One read answers both validity and permission. An empty result covers an unknown code as
    // well as one not visible for receivable titles.
    const QVariantMap tipo = SelectRow(
        QStringLiteral("SELECT /*PRG #4050*/ TIPO_COMPLEMENTO, DESCRICAO, COMPLEMENTO,\n"
                       "       PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO\n"
                       "  FROM ORVIK_FIN.INSTRUCAO_COBRANCA\n"
                       " WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND VISIVEL_TITULO_RECEBER = 1"),
        {{QStringLiteral("CODIGO"), codigo.Value()}});
    if (tipo.isEmpty()) {
        MessageDlg(tr("A instrução de cobrança informada não é válida."), MsgDlgType::mtError, mbOK);
        if (DBEdit_Instrucao->isVisible())
            DBEdit_Instrucao->setFocus();
        Abort();
    }
    const QString descricao = tipo.value(QStringLiteral("DESCRICAO")).toString();
    // A null PERMISSAO also converts to 0 and is refused.
    if (tipo.value(QStringLiteral("PERMISSAO")).toInt() == 0) {
        receivables::SemPermissaoInstrucao(descricao);
        Abort();
    }
    // The mask stays on the field between codes, so it is cleared first; otherwise a date mask set
    // for a "D" code would remain when the user changes to another code.
    complemento.EditMask.clear();
    if (tipo.value(QStringLiteral("COMPLEMENTO")).toInt() == 1) {
        DBEdit_Complemento->setEnabled(true);
        // Undoes the read-only state that an earlier "V" code may have left.
        SetControlReadOnly(DBEdit_Complemento, false);
        const QString forma = tipo.value(QStringLiteral("TIPO_COMPLEMENTO")).toString();
        if (forma == QLatin1String("D")) {
            complemento.EditMask = QStringLiteral("!99/99/0000;1;_");
        } else if (forma == QLatin1String("V")) {
            // For "V" the complement is filled with "." and cannot be typed, though the control
            // stays enabled.
            complemento.SetAsString(QStringLiteral("."));
            SetControlReadOnly(DBEdit_Complemento, true);
        }
    } else {
        complemento.SetAsString(QStringLiteral("."));
        DBEdit_Complemento->setEnabled(false);
    }
    // Written only after every check has passed, so a refused code never brings its description
    // into the row.
    i.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(descricao);
    // The edit takes the field's mask when it binds to it.
    DBEdit_Complemento->SetDataField(QString());
    // Detaching first makes this a new binding, which is how the mask set or cleared above reaches
    // the edit.
    DBEdit_Complemento->SetDataField(QStringLiteral("COMPLEMENTO"));
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_InstrucaoClick(QObject *)
{
    if (!b_Instrucao->isEnabled())
        return;
    // The list offers only codes the user may use. A chosen code still goes through the exit
    // check, which sets its description, mask and complement just as for a typed one.
    if (PesquisaParaCampo(
            *Editor->Q_Instrucao, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
            QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\"\n"
                           "  FROM ORVIK_FIN.INSTRUCAO_COBRANCA\n"
                           " WHERE UPPER(DESCRICAO) LIKE :WordSearch AND VISIVEL_TITULO_RECEBER = 1\n"
                           "   AND PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1\n"
                           " ORDER BY DESCRICAO"),
            2))
        DBEdit_InstrucaoExit(DBEdit_Instrucao);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(QObject *Sender)
{
    // The text length is measured once, at show: 500 characters give no vertical bar, 501 do, and
    // typing further does not change it here.
    TCF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(Sender);
    // A long observation scrolls; a short one shows no bar.
    DBMemo_Observacao->setVerticalScrollBarPolicy(DBMemo_Observacao->toPlainText().size() > 500
                                                      ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    DBMemo_Observacao->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
