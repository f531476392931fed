/*
 * Turns an exception into what the user sees. Translate first looks for the accounting marker in
 * the raw text; without it, the text goes to the server for a friendlier wording and is shown in a
 * modal window, with the raw text kept for copying. With the marker, the inconsistencies are
 * recorded, listed and cleared instead, in that order.
 */
#include "framework/ui/U_Erro.h"

#include "framework/db/Query.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/U_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

using namespace orvik;

TF_Erro *F_Erro = nullptr;

namespace {

void executa(const QString &sql)
{
    Query q;
    q.SQL.Add(sql);
    q.ExecSQL();
}

} // namespace

TF_Erro::TF_Erro(QWidget *owner) : TCF_Erro(owner)
{
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    // The menu item ends in the same virtual method as the button, so one override covers both
    // ways of closing.
    Connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(Fechar1); });
    Connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            [this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); });
}

void TF_Erro::Translate(QObject *, const std::exception &E)
{
    const QString mensagem = ExceptionMessage(E);
    if (mensagem.contains(QLatin1String("CTB_ONLINE"), Qt::CaseSensitive)) {
        ContabilizacaoOnline();
        return;
    }
    // Stored before the server is asked, so the copy command has the raw text even if the lookup
    // fails. The accounting branch returns earlier and leaves the previous text in place.
    sMensagemTecnica = mensagem;
    QString exibida = mensagem;
    try {
        Query q;
        q.SQL.Add("select pkg_erro.mensagem_erro(:1) mensagem from dual");
        // Bound as a parameter, so quotes in the error text cannot break the statement.
        q.ParamByName("1").SetAsString(mensagem);
        q.Open();
        exibida = q.FieldByName("mensagem").AsString();
    } catch (const std::exception &) {
        // No wording from the server (no connection, a failed transaction):
        // the user still reads the error itself.
    }
    Memo1->setPlainText(exibida);
    ShowModal(this);
}

void TF_Erro::ContabilizacaoOnline()
{
    executa("CALL pkg_inconsistencia_contabil.grava_inconsistencia()");
    // Only this connection's rows are cleared: the view holds no other session's.
    const auto limpa = [] {
        // One block holds both steps, so a failure in the second also undoes the first.
        executa("DO $$ BEGIN CALL pkg_inconsistencia_contabil.zera_inconsistencia(); "
                "DELETE FROM orvik_fis.inconsistencia_contabilizacao; END $$");
    };
    TF_ProcessarContabilizacaoInconsistencia *form = nullptr;
    try {
        form = CreateForm<TF_ProcessarContabilizacaoInconsistencia>();
        form->Q_Inconsistencia->Close();
        form->Q_Inconsistencia->Open();
        if (!form->Q_Inconsistencia->IsEmpty())
            form->ShowModal();
    } catch (...) {
        // The form is still null when CreateForm itself failed.
        if (form)
            form->Free();
        try {
            limpa();
        } catch (...) {
            // The error being reported matters more than the clean-up's.
        }
        // Rethrows the error of the outer handler, since the inner one has already ended.
        throw;
    }
    form->Free();
    limpa();
}

void TF_Erro::SpeedButton1Click(QObject *) { done(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(QObject *)
{
    // The empty string gives a blank line between the displayed and the technical text.
    const QStringList linhas{tr("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                             tr("****** Mensagem Técnica ******"), sMensagemTecnica};
    QGuiApplication::clipboard()->setText(linhas.join(u'\n'));
}
