// The state steps of an order (close, cancel, calculate, approve and their
// undoing, the change request of an approved order), the state buttons of the
// editor and of the list, and the locks that follow an approval.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Currency.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "purchase/OrdemCompraRelatorio.h"
#include "purchase/U_JustificativaOrdemCompraGado.h"
#include "purchase/AberturaAcerto.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraJustificativaPreco.h"
#include "purchase/U_OrdemCompraRegras.h"
#include "purchase/Webhooks.API.OrdemCompraAnimais.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QTemporaryDir>

using namespace orvik;


namespace {

// Only an explicit Yes gives true. The state steps return the false to their caller before calling
// the package.
bool pergunta(const QString &texto)
{
    return MessageDlg(texto, MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

// A state step of the order package, with its values bound.
void passo(const QString &chamada, const QVariantMap &valores)
{
    purchase::executa(chamada, valores);
}

} // namespace

// Works as a toggle on Situação: FE is reopened, any other state is closed. It only checks and
// calls the package; the row's new state is written afterwards by EscreveFechamentoDesfeito or
// fecharOrdemCompraGado. False means the user said No, while a failed check leaves through Abort.
bool TF_OrdemCompraDetalhe::Fechar(Query &M_Table)
{
    const QVariant ordem = M_Table.FieldByName("Número Ordem Compra").Value();
    if (M_Table.FieldByName("Situação").AsString() == QLatin1String("FE")) {
        if (!pergunta(tr("Deseja desfazer o fechamento?")))
            return false;
        passo("CALL pkg_ordem_compra_gado.desfazer_fechar(:ID_ORDEM_COMPRA_GADO)", {{"ID_ORDEM_COMPRA_GADO", ordem}});
        return true;
    }
    if (!pergunta(tr("Deseja fechar a ordem selecionada?")))
        return false;
    // The aggregates have no GROUP BY, so one row comes back even for an order without payment
    // terms, with linhas 0 and soma 0.
    const QVariantMap f = SelectRow("SELECT /*PRG# 3380*/ COUNT(*) AS linhas, COALESCE(SUM(porcentagem), 0) AS soma "
                                    "FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = :ordem",
                                    {{"ordem", ordem}});
    // Abort throws, so a call to this lambda ends Fechar and the checks below need no return.
    auto erro = [](const QString &texto) {
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        Abort();
    };
    if (f.value("LINHAS").toInt() == 0)
        erro(tr("É necessário cadastrar as Formas de Pagamento! "));
    // Compared as Currency, not as double, and only exactly 100 passes. Terms of 60 and 30 give 90
    // and stop at the first check; 60 and 50 give 110 and stop at the second.
    const Currency soma = Currency::FromDouble(f.value("SOMA").toDouble());
    if (soma < Currency(100))
        erro(tr("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "));
    if (soma > Currency(100))
        erro(tr("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "));
    // The list runs this method on an editor that is never shown, so the focus moves only when the
    // field is visible and enabled. The close is stopped in both cases.
    if (!ValidaNumeroMonitoramentoTac()) {
        if (DBEdtNumeroTAC->isVisible() && DBEdtNumeroTAC->isEnabled())
            DBEdtNumeroTAC->setFocus();
        Abort();
    }
    passo("CALL pkg_ordem_compra_gado.fechar(:ID_ORDEM_COMPRA_GADO)", {{"ID_ORDEM_COMPRA_GADO", ordem}});
    return true;
}

// Toggles like Fechar: CA is undone, any other state is cancelled. The row itself is written later
// by EscreveCancelamento, within the same PassoEstado.
bool TF_OrdemCompraDetalhe::Cancelar(Query &M_Table)
{
    const QVariant ordem = M_Table.FieldByName("Número Ordem Compra").Value();
    if (M_Table.FieldByName("Situação").AsString() == QLatin1String("CA")) {
        if (!pergunta(tr("Deseja desfazer o cancelamento?")))
            return false;
        passo("CALL pkg_ordem_compra_gado.desfazer_cancelar(:ID_ORDEM_COMPRA_GADO)", {{"ID_ORDEM_COMPRA_GADO", ordem}});
        return true;
    }
    // One cattle receipt or one producer's invoice is enough to block the cancellation. This is
    // tested before the user is asked, and Abort makes it an exception rather than a plain No.
    const bool lancado =
        !SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_pec.recebimento_gado WHERE id_ordem_compra_gado = :ordem "
                     "UNION ALL SELECT 1 FROM orvik_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = :ordem LIMIT 1",
                     {{"ordem", ordem}})
             .isNull();
    if (lancado) {
        MessageDlg(tr("Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de "
                      "Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais "
                      "sejam excluídos!"),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    if (!pergunta(tr("Deseja cancelar a ordem selecionada?")))
        return false;
    auto *justificativa = CreateForm<TF_JustificativaOrdemCompraGado>(this, Lista);
    struct Libera {
        TF_JustificativaOrdemCompraGado *d;
        ~Libera() { d->Free(); }
    } libera{justificativa};
    justificativa->ShowModal();
    passo("CALL pkg_ordem_compra_gado.cancelar(:ID_ORDEM_COMPRA_GADO)", {{"ID_ORDEM_COMPRA_GADO", ordem}});
    return true;
}

// Toggles between calculating and undoing on AC. Only the package call happens here; the caller
// writes the row's state. Calculating also needs the company, undoing only the order number.
bool TF_OrdemCompraDetalhe::Calcular(Query &M_Table)
{
    const QVariant ordem = M_Table.FieldByName("Número Ordem Compra").Value();
    if (M_Table.FieldByName("Situação").AsString() == QLatin1String("AC")) {
        if (!pergunta(tr("Deseja desfazer o calculo de acerto?")))
            return false;
        passo("CALL pkg_ordem_compra_gado.desfazer_calcular(:ID_ORDEM_COMPRA_GADO)", {{"ID_ORDEM_COMPRA_GADO", ordem}});
        return true;
    }
    if (!pergunta(tr("Deseja calcular a ordem selecionada?")))
        return false;
    passo("CALL pkg_ordem_compra_gado.calcular(:ID_ORDEM_COMPRA_GADO, :CODIGO_EMPRESA)",
          {{"ID_ORDEM_COMPRA_GADO", ordem}, {"CODIGO_EMPRESA", M_Table.FieldByName("Empresa").Value()}});
    return true;
}

// ---------------------------------------------------------------- approval

void TF_OrdemCompraDetalhe::EnviaWebhookOrdemCompra(const QString &AId_OrdemCompraAnimais, const QString &AOperacao)
{
    // With the integration switched off the approval goes through without a message being sent.
    if (!RecursoIntegracaoHabilitado("KestrovaWebhooks", "OrdemCompraAnimais"))
        return;
    try {
        TOrdemCompraAnimais documento;
        QString resultado;
        documento.Post_OrdemCompraAnimais(AId_OrdemCompraAnimais, AOperacao, resultado, "N");
        // Any answer other than OK becomes an exception. Since Aprovar runs this as the last part
        // of PassoEstado, a refusal by the service makes the whole approval step fail.
        if (resultado != QLatin1String("OK"))
            throw Error(resultado);
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &e) {
        throw Error(tr("Erro ao comunicar com o WebHooks ") + "\r" + QString::fromUtf8(e.what()));
    }
}

// Runs one state step in a fixed order: `passo` asks and calls the package, `escreve` changes the
// row, SaveUpdates stores it and runs `enfim`, and only then comes the commit. When `passo`
// returns false, nothing is written or committed. The parameter hides the free function of the
// same name inside this method.
bool TF_OrdemCompraDetalhe::PassoEstado(Query &M_Table, const std::function<bool()> &passo,
                                        const std::function<void()> &escreve, const std::function<void()> &enfim)
{
    Database &db = *M_Table.GetDatabase();
    Transaction tx(db);
    try {
        if (!passo())
            return false;
        escreve();
        // `enfim` runs inside the row's save, so its failure also keeps the row's changes pending to undo.
        SaveUpdates(db, {&M_Table}, enfim);
        tx.Commit();
    } catch (...) {
        // An open edit has to be cancelled before the pending changes can be reverted; together
        // they bring the row back to its state before the step. The rethrow keeps the callers from
        // refreshing their buttons as if the step had succeeded.
        if (M_Table.State() != DataSetState::Browse)
            M_Table.Cancel();
        if (M_Table.UpdatesPending())
            M_Table.RevertRecord();
        throw;
    }
    return true;
}

bool TF_OrdemCompraDetalhe::Aprovar(Query &M_Table)
{
    const QVariant ordem = M_Table.FieldByName("Número Ordem Compra").Value();
    const QString id = M_Table.FieldByName("Número Ordem Compra").AsString();
    // Read before the step, because EscreveAprovacao changes Situação before the webhook runs.
    // Withdrawing the approval of an AP order leaves the row at FE by then, yet this flag is still
    // true and the operation sent is "D".
    const bool aprovada = M_Table.FieldByName("Situação").AsString() == QLatin1String("AP");
    return PassoEstado(
        M_Table,
        [&] {
            if (!pergunta(aprovada ? tr("Deseja desfazer aprovação?") : tr("Deseja aprovar a ordem selecionada?")))
                return false;
            passo(aprovada ? "CALL pkg_ordem_compra_gado.desfazer_aprovar(:ID_ORDEM_COMPRA_GADO)"
                           : "CALL pkg_ordem_compra_gado.aprovar(:ID_ORDEM_COMPRA_GADO)",
                  {{"ID_ORDEM_COMPRA_GADO", ordem}});
            return true;
        },
        [&] { EscreveAprovacao(M_Table, !aprovada); },
        // The webhook goes last: a header that refuses sends nothing.
        [&] { EnviaWebhookOrdemCompra(id, aprovada ? "D" : "I"); });
}

// Gives all items of the order the same state in one statement, whatever state each had. It works
// on the table and does not reload item rows already open on the screen.
void TF_OrdemCompraDetalhe::AtualizaSituacaoItens(const QString &situacao)
{
    passo("UPDATE /*PRG# 3380*/ orvik_pec.item_ordem_compra_gado SET situacao = :situacao "
          "WHERE id_ordem_compra_gado = :ordem",
          {{"situacao", situacao}, {"ordem", numero("Número Ordem Compra")}});
}

// Hands back a null string when the login did not connect, which is what LoginAprovador tests for.
// The user name is copied into the return value before `libera` frees the form that holds it.
QString TF_OrdemCompraDetalhe::LoginNovamente()
{
    auto *login = CreateForm<TF_LoginOrdemCompra>(this);
    struct Libera {
        TF_LoginOrdemCompra *l;
        ~Libera() { l->Free(); }
    } libera{login};
    login->ShowModal();
    return login->conectou ? login->current_user : QString();
}

// The user who logs in again must have the approval right for the order's company.
bool TF_OrdemCompraDetalhe::LoginAprovador(double empresa)
{
    const QString usuario = LoginNovamente();
    if (usuario.isNull()) {
        MessageDlg(tr("Usuário e Senha não conferem!"), MsgDlgType::mtWarning, mbOK);
        return false;
    }
    // Case and surrounding blanks are ignored on both sides, so "buyer1 " matches "BUYER1".
    // Without a row for this company the value is null and the approval is refused.
    const bool permitido = !SelectValue("SELECT /*PRG# 3355*/ 1 FROM orvik_pec.permissao_aprovacao "
                                        "WHERE codigo_empresa = :empresa AND UPPER(TRIM(usuario)) = UPPER(TRIM(:usuario))",
                                        {{"empresa", empresa}, {"usuario", usuario}})
                                .isNull();
    if (!permitido)
        MessageDlg(tr("Usuário sem permissão para esta operação!"), MsgDlgType::mtWarning, mbOK);
    return permitido;
}

// The row after an approval step: AP with its history row, or back to FE with
// the closing date and user and the withdrawal in the history.
void TF_OrdemCompraDetalhe::EscreveAprovacao(Query &M_Table, bool aprovada)
{
    const double ordem = M_Table.FieldByName("Número Ordem Compra").AsFloat();
    // A row already being edited keeps its unsaved values; Edit is called only from the browse
    // state. The two methods below follow the same rule.
    if (M_Table.State() == DataSetState::Browse)
        M_Table.Edit();
    if (aprovada) {
        M_Table.FieldByName("Situação").SetAsString("AP");
        M_Table.FieldByName("Descrição Situação").SetAsString(tr("Aprovada"));
    } else {
        M_Table.FieldByName("Situação").SetAsString("FE");
        M_Table.FieldByName("Descrição Situação").SetAsString(tr("Fechada"));
        // The closing is recorded anew: the server's current date and the current database user
        // replace what the row held.
        M_Table.FieldByName("DATA_FECHAMENTO").SetValue(RetornaDataHoraServidor().date());
        M_Table.FieldByName("USUARIO_FECHAMENTO").SetAsString(RetornaUsuarioBanco());
    }
    // In this history CA stands for an approval withdrawn, whereas in Situação it means the order
    // is cancelled. The entry is made before the row is saved.
    Lista->InsereLog(aprovada ? "AP" : "CA", ordem);
}

// Undoing a close: pending again, without closing date and user, and a future
// market answer asked again.
void TF_OrdemCompraDetalhe::EscreveFechamentoDesfeito(Query &M_Table)
{
    if (M_Table.State() == DataSetState::Browse)
        M_Table.Edit();
    M_Table.FieldByName("Situação").SetAsString("PE");
    M_Table.FieldByName("Descrição Situação").SetAsString(tr("Pendente"));
    M_Table.FieldByName("DATA_FECHAMENTO").Clear();
    M_Table.FieldByName("USUARIO_FECHAMENTO").Clear();
    // Only an order marked for the future market, with the acceptance parameter at 1, goes through
    // this. Its earlier answer and reason for refusal are cleared, so they cannot pass for the
    // answer to the reopened order.
    if (parametroCompra("ACEITE_NEGOCIACAO_FUTURA") == 1 &&
        M_Table.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() == 1) {
        M_Table.FieldByName("SITUACAO_NEGOCIACAO_M_FUTURO").SetAsString("P");
        M_Table.FieldByName("DESCR_SIT_NEGOCIACAO_M_FUTURO").SetAsString(tr("Pendente"));
        M_Table.FieldByName("RESPOSTA_NEGOCIACAO_M_FUTURO").Clear();
        M_Table.FieldByName("JUSTIFICA_RECUSA_NEGOCIACAO").Clear();
    }
}

// A cancellation or its undoing: CA, or PE without closing date and user.
void TF_OrdemCompraDetalhe::EscreveCancelamento(Query &M_Table, bool cancelada)
{
    if (M_Table.State() == DataSetState::Browse)
        M_Table.Edit();
    M_Table.FieldByName("Situação").SetAsString(cancelada ? "CA" : "PE");
    M_Table.FieldByName("Descrição Situação").SetAsString(cancelada ? tr("Cancelada") : tr("Pendente"));
    // Cleared in both directions, so an order that was closed, cancelled and then restored comes
    // back as PE and has to be closed again.
    M_Table.FieldByName("DATA_FECHAMENTO").Clear();
    M_Table.FieldByName("USUARIO_FECHAMENTO").Clear();
}

// ---------------------------------------------------------------- editor buttons

void TF_OrdemCompraDetalhe::SpeedButton25Click(QObject *)
{
    Query &t = header();
    // Called ahead of the close because Fechar adds up the payment terms from the database, not
    // from the grid.
    gravaFormaPagamentoPendente(false);
    gravaIntermediaria();
    const bool fechada = t.FieldByName("Situação").AsString() == QLatin1String("FE");
    // The planning check applies only to undoing a close. When it fails, the editing rights are
    // set again and the order stays closed.
    if (fechada && !Lista->ValidaPlanejamentos()) {
        HabilitaEdicaoAlcada();
        return;
    }
    Lista->validaFormaPagamento(numero("Número Ordem Compra"));
    if (fechada) {
        if (!PassoEstado(t, [&] { return Fechar(t); }, [&] { EscreveFechamentoDesfeito(t); }))
            return;
        editaCabecalho();
        // The order of these calls matters: AtivaBotoes opens controls by state, and
        // HabilitaEdicaoAlcada comes last so that its rule has the final say over the item and
        // payment buttons.
        AtivaBotoes();
        HabilitaDadosCabecalho(true);
        HabilitaEdicaoAlcada();
        return;
    }
    // Closing has its own transaction and error handling in FechaOrdem, so it does not go through
    // PassoEstado.
    if (!Lista->FechaOrdem(*this))
        return;
    AtivaBotoes();
    HabilitaDadosCabecalho(false);
    HabilitaEdicaoAlcada();
}

void TF_OrdemCompraDetalhe::SpeedButton28Click(QObject *)
{
    Query &t = header();
    gravaIntermediaria();
    // Taken before the step and passed on negated, since the row has to get the opposite of the
    // state it starts from.
    const bool cancelada = t.FieldByName("Situação").AsString() == QLatin1String("CA");
    if (PassoEstado(t, [&] { return Cancelar(t); }, [&] { EscreveCancelamento(t, !cancelada); })) {
        editaCabecalho();
        AtivaBotoes();
    }
    HabilitaEdicaoAlcada();
}

void TF_OrdemCompraDetalhe::SpeedButton38Click(QObject *)
{
    Query &t = header();
    // The login comes before anything is saved or asked, so a refused user leaves the order and
    // its open edits untouched.
    if (!LoginAprovador(numero("Empresa")))
        return;
    gravaIntermediaria();
    if (!Aprovar(t))
        return;
    editaCabecalho();
    AtivaBotoes();
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1)
        return;
    // A received order's terms stay open until its current lot is settled.
    const QString situacao = t.FieldByName("Situação").AsString();
    if (situacao == QLatin1String("AP") || situacao == QLatin1String("RE")) {
        // Called again after AtivaBotoes, which has just applied the Botoes rules. With Aprovacao
        // as origin the method stops after the full lock, so negotiation fields reopened a moment
        // ago are closed again.
        travasAprovacao(situacao == QLatin1String("AP") || existeAcertoLoteAtual(), TravaOrigem::Aprovacao);
        return;
    }
    // Approval withdrawn: the order's data may change again, its terms stay as they are.
    habilitaItens(true, true);
    HabilitaDadosCabecalho(true);
    AdrockDBDateTimeEdit1->setEnabled(true);
    AdrockDBDateTimeEdit2->setEnabled(true);
    // AtivaBotoes may have made the terms editable for the closed order when the negotiation lock
    // is off, so this has to follow it.
    view_FormaPagamento->SetEditing(false);
}

void TF_OrdemCompraDetalhe::btnModificarClick(QObject *)
{
    Query &t = header();
    const double ordem = numero("Número Ordem Compra");
    if (!SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_pec.recebimento_gado WHERE id_ordem_compra_gado = :ordem",
                     {{"ordem", ordem}})
             .isNull()) {
        MessageBox(tr("Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para "
                      "modificar!"),
                   windowTitle(), MB_OK | MB_ICONERROR);
        return;
    }
    ValidaAlteracaoValorNegociado();
    try {
        Transaction tx(*t.GetDatabase());
        // The package call is committed on its own before the row is touched. ID_MODIFICA_OC is
        // then read back from the table, because the row in memory does not yet have the stored
        // value.
        passo("CALL pkg_ordem_compra_gado.gera_log_modificao_oc(:id_ordem_compra_gado)", {{"id_ordem_compra_gado", ordem}});
        tx.Commit();
        editaCabecalho();
        t.FieldByName("ID_MODIFICA_OC").SetValue(
            RetornaValorCampo("ORVIK_PEC.ORDEM_COMPRA_GADO", "ID_MODIFICA_OC", "ID_ORDEM_COMPRA_GADO", "", ordem));
        // An approved order falls back to FE. ID_MODIFICA_OC must be in the row by now: with a
        // value such as 15, AtivaBotoes takes the branch for a closed order under change instead
        // of the one for a plain closed order.
        if (t.FieldByName("Situação").AsString() == QLatin1String("AP")) {
            EscreveAprovacao(t, false);
            AtivaBotoes();
        }
    } catch (const AbortException &) {
        // An abort goes on to the caller; any other failure ends here with the message below.
        throw;
    } catch (const std::exception &) {
        MessageDlg(tr("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação."), MsgDlgType::mtError,
                   mbOK);
    }
}

// ---------------------------------------------------------------- buttons and locks

namespace {

// Hint and picture follow `desfaz`, not `ligado`, so a disabled button can still show its undo
// face. A missing label leaves the icon as it was.
void estadoBotao(SpeedButton *b, bool ligado, bool desfaz, const QString &dica, const QString &dicaDesfaz,
                 const QLabel *imagem, const QLabel *retorna)
{
    b->setEnabled(ligado);
    b->setToolTip(desfaz ? dicaDesfaz : dica);
    const QLabel *figura = desfaz ? retorna : imagem;
    if (figura)
        b->setIcon(QIcon(figura->pixmap()));
}

} // namespace

// `itens` switches the item controls both on and off, but `pagamentos` can only switch on: false
// leaves the two payment buttons as they are. Locking those is left to travasAprovacao and
// HabilitaEdicaoAlcada.
void TF_OrdemCompraDetalhe::habilitaItens(bool itens, bool pagamentos)
{
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton6, SpeedButton11, SpeedButton13})
        w->setEnabled(itens);
    Adiciona1->setEnabled(itens);
    Modifica1->setEnabled(itens);
    Exclui1->setEnabled(itens);
    if (pagamentos) {
        SpeedButton15->setEnabled(true);
        SpeedButton16->setEnabled(true);
    }
}

// Needs the approval parameter at 1 and at least one row in the list's open permission query.
bool TF_OrdemCompraDetalhe::podeAprovar() const
{
    Query &p = *Lista->Q_Permissao;
    return parametro("APROVACAO_ORDEM_COMPRA") == 1 && p.Active() && !p.IsEmpty();
}

// A closed or empty employee query counts as no right, and so does any column value other than 1.
bool TF_OrdemCompraDetalhe::direito(const char *coluna) const
{
    return Q_Funcionario->Active() && !Q_Funcionario->IsEmpty() && Q_Funcionario->FieldByName(coluna).AsInteger() == 1;
}

// Sets the controls in layers, each able to override the one before: the state's own branch, the
// approval locks, the discount-table buttons, then the settlement button. Moving a layer changes
// which rule wins. A branch leaves alone what it does not name; PE, for one, does not touch
// btnModificar.
void TF_OrdemCompraDetalhe::AtivaBotoes()
{
    AtivaMonitoramento();
    Query &t = header();
    const QString s = t.FieldByName("Situação").AsString();
    // Splits the closed orders three ways: a null ID_MODIFICA_OC is a plain close, a value above 0
    // is a change request, and 0 matches neither FE branch, so the three state buttons keep their
    // former look.
    const bool modificacao = numero("ID_MODIFICA_OC") > 0;
    const bool aprova = podeAprovar();
    const bool cancela = direito("CANCELAR_ORDEM_COMPRA_GADO");
    const QLabel *retorna = Lista->ImageRetorna;
    // The arguments come in pairs for close, cancel and approve: first whether the button is
    // enabled, then whether it shows its undo face.
    auto botoes = [&](bool fechar, bool desfazFechar, bool cancelar, bool desfazCancelar, bool aprovar,
                      bool desfazAprovar) {
        estadoBotao(SpeedButton25, fechar, desfazFechar, tr("Fecha Ordem Compra"), tr("Desfazer fechamento"),
                    Lista->ImageFechar, retorna);
        estadoBotao(SpeedButton28, cancelar, desfazCancelar, tr("Cancela Aprovação"), tr("Desfazer cancelamento"),
                    Lista->ImageCancelar, retorna);
        estadoBotao(SpeedButton38, aprovar, desfazAprovar, tr("Aprova Ordem Compra"), tr("Desfazer aprovação"),
                    Lista->ImageAprovar, retorna);
    };
    if (s == QLatin1String("PE")) {
        botoes(true, false, true, false, false, false);
        ckbNegociacaoMercadoFuturo->setEnabled(true);
        habilitaItens(true, true);
        view_FormaPagamento->SetEditing(true);
    } else if (s == QLatin1String("FE") && !modificacao && t.FieldByName("ID_MODIFICA_OC").IsNull()) {
        botoes(true, true, cancela, false, aprova, false);
        btnModificar->setEnabled(false);
        ckbNegociacaoMercadoFuturo->setEnabled(false);
    } else if (s == QLatin1String("CA")) {
        botoes(false, false, true, true, false, false);
        btnModificar->setEnabled(false);
        ckbNegociacaoMercadoFuturo->setEnabled(false);
    } else if (s == QLatin1String("AC")) {
        botoes(false, false, false, false, false, false);
        btnModificar->setEnabled(false);
        ckbNegociacaoMercadoFuturo->setEnabled(false);
    } else if (s == QLatin1String("FE") && modificacao) {
        botoes(false, true, cancela, false, aprova, false);
        btnModificar->setEnabled(false);
        ckbNegociacaoMercadoFuturo->setEnabled(false);
        habilitaItens(true, true);
    } else if (s == QLatin1String("AP")) {
        botoes(false, false, cancela, false, aprova, true);
        btnModificar->setEnabled(true);
        ckbNegociacaoMercadoFuturo->setEnabled(false);
    } else if (s == QLatin1String("RE")) {
        botoes(false, false, false, false, false, false);
        btnModificar->setEnabled(true);
        ckbNegociacaoMercadoFuturo->setEnabled(false);
        habilitaItens(true, false);
        // For a received order the add button depends on habilitaBotaoInclui, not on the state
        // alone, and the menu entry copies the button so that the two agree.
        SpeedButton6->setEnabled(habilitaBotaoInclui());
        Adiciona1->setEnabled(SpeedButton6->isEnabled());
    }
    // Placed after the branches so that its locks win over item controls opened there. AP and RE
    // pass true and lock the payment buttons in the first pass; FE passes false.
    if (parametro("APROVACAO_ORDEM_COMPRA") == 1 && (s == "AP" || s == "RE" || s == "FE"))
        travasAprovacao(s == "AP" || s == "RE", TravaOrigem::Botoes);

    // The discount-table buttons: with the user's right past pending, off once the first lot is released.
    // (a closed order whose change request reads 0 keeps them as they are).
    if (s == QLatin1String("PE") || s == QLatin1String("CA") || s == QLatin1String("AC"))
        AtivaBotoesTabelaDesconto(true);
    else if (s == QLatin1String("AP") || s == QLatin1String("RE") ||
             (s == QLatin1String("FE") && (modificacao || t.FieldByName("ID_MODIFICA_OC").IsNull())))
        AtivaBotoesTabelaDesconto(direito("ALTERA_TAB_DESCONTO_GADO"));
    // The inner query picks the first lot before its release is tested, so later lots do not
    // count. If lot 1 is unreleased and lot 2 released, no row comes back and the buttons stay as
    // set above. Testing the date inside the inner query would turn them off in that case.
    if (!SelectValue("SELECT /*PRG# 3380*/ 1 FROM (SELECT data_liberacao_fat FROM orvik_pec.lote_abate "
                     "WHERE id_ordem_compra_gado = :ordem ORDER BY sequencia, id_lote_abate LIMIT 1) l "
                     "WHERE l.data_liberacao_fat IS NOT NULL",
                     {{"ordem", numero("Número Ordem Compra")}})
             .isNull())
        AtivaBotoesTabelaDesconto(false);

    // The settlement button, when orders generate their billing.
    if (RetornaConfiguracao("gera_faturamento_ordem_compra").toInt() == 1)
        ativaAcerto(s);
    // Comes last, so it switches the settlement button off even where ativaAcerto has just enabled
    // it.
    if (!purchase::AberturaAcerto())
        btnAcerto->setEnabled(false);
}

// Needs at least one lot price with all five values filled and at least one settlement; lacking
// either, the button goes off. Otherwise it is only ever switched on here, and for an order in AC,
// so in the remaining cases it keeps the state it had.
void TF_OrdemCompraDetalhe::ativaAcerto(const QString &situacao)
{
    const double ordem = numero("Número Ordem Compra");
    if (SelectValue("SELECT /*PRG# 3380*/ 1 FROM orvik_pec.lote_abate_preco p "
                    "JOIN orvik_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate "
                    "WHERE l.id_ordem_compra_gado = :ordem AND p.valor_unitario IS NOT NULL "
                    "AND p.id_especie_gado_nota IS NOT NULL AND p.especie_pauta IS NOT NULL "
                    "AND p.desconto IS NOT NULL AND p.peso_liquido IS NOT NULL LIMIT 1",
                    {{"ordem", ordem}})
            .isNull()) {
        btnAcerto->setEnabled(false);
        return;
    }
    // Groups the settlements by open or ended and takes the highest invoice number of each group;
    // NULLS FIRST prefers a group without an invoice. With an open group lacking one and an ended
    // group at 12, the open group is chosen and its null NOTA allows the button.
    const QVariantMap primeiro =
        SelectRow("SELECT /*PRG# 3380*/ NVL(a.encerrado, 0) AS encerrado, MAX(n.sequencial_nota_entrada) AS nota "
                  "FROM orvik_pec.acerto a LEFT JOIN orvik_pec.acerto_nota_fiscal n ON n.id_acerto = a.id_acerto "
                  "WHERE a.id_ordem_compra_gado = :ordem GROUP BY NVL(a.encerrado, 0) ORDER BY 2 NULLS FIRST LIMIT 1",
                  {{"ordem", ordem}});
    if (primeiro.isEmpty()) {
        btnAcerto->setEnabled(false);
        return;
    }
    if (situacao == QLatin1String("AC") &&
        (primeiro.value("NOTA").isNull() || primeiro.value("ENCERRADO").toInt() == 1))
        btnAcerto->setEnabled(true);
}

// Locks everything first and then reopens parts according to the origin and the negotiation
// parameter. With approvals switched off it changes nothing.
void TF_OrdemCompraDetalhe::travasAprovacao(bool travaPagamentos, TravaOrigem origem)
{
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1)
        return;
    habilitaItens(false, false);
    // Must follow habilitaItens, which has just switched the add button off; adding may still be
    // allowed while changing and removing are not.
    SpeedButton6->setEnabled(habilitaBotaoInclui());
    Adiciona1->setEnabled(SpeedButton6->isEnabled());
    HabilitaDadosCabecalho(false);
    if (travaPagamentos) {
        SpeedButton15->setEnabled(false);
        SpeedButton16->setEnabled(false);
    }
    view_FormaPagamento->SetEditing(false);
    AdrockDBDateTimeEdit1->setEnabled(false);
    AdrockDBDateTimeEdit2->setEnabled(false);
    // Right after an approval click the full lock stands, and none of the reopening below applies.
    if (origem == TravaOrigem::Aprovacao)
        return;
    // Without the negotiation lock an approved order's negotiation stays open
    // (the button rules open its terms too); with it only the dates move.
    const bool bloqueia = parametro("BLOQ_NEGOCIACAO_OC_APROVADA") == 1;
    for (QWidget *w : std::initializer_list<QWidget *>{cxDBRadioGroup1, DBCheckBox2, cxDBRadioGroupNegociacao, DBEdit4,
                                                       b_moeda})
        w->setEnabled(!bloqueia);
    // With the lock on, the payment buttons go off even if `travaPagamentos` was false, and only
    // the two dates reopen. With it off and Botoes as origin, the payment buttons and the terms
    // grid reopen even if `travaPagamentos` had just locked them.
    if (bloqueia) {
        AdrockDBDateTimeEdit1->setEnabled(true);
        AdrockDBDateTimeEdit2->setEnabled(true);
        SpeedButton15->setEnabled(false);
        SpeedButton16->setEnabled(false);
    } else if (origem == TravaOrigem::Botoes) {
        SpeedButton15->setEnabled(true);
        SpeedButton16->setEnabled(true);
        view_FormaPagamento->SetEditing(true);
    }
}

// Tied to the approval parameter in both directions: with approvals off, neither true nor false
// changes these fields.
void TF_OrdemCompraDetalhe::HabilitaDadosCabecalho(bool habilita)
{
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit1, SpeedButton12, DBEdit2, SpeedButton9, DBEdit3,
                                                       SpeedButton10, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
        w->setEnabled(habilita);
}

// Where this parameter is 1, only a pending order can be edited, whatever the earlier rules
// opened. Callers therefore run it after AtivaBotoes; run before, its settings could be
// overwritten.
void TF_OrdemCompraDetalhe::HabilitaEdicaoAlcada()
{
    if (parametro("ATIVA_ALCADA_COMPRA") != 1)
        return;
    const bool pendente = header().FieldByName("Situação").AsString() == QLatin1String("PE");
    DBGrid13View->SetEditing(pendente);
    view_FormaPagamento->SetEditing(pendente);
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton6, SpeedButton11, SpeedButton13, SpeedButton15,
                                                       SpeedButton16})
        w->setEnabled(pendente);
}

// ---------------------------------------------------------------- list

// The close and what follows it, in one transaction: the package's close,
// the justification of prices above the table and the header written with
// its new state. A refusal or a blank justification leaves the order as it was.
bool TF_OrdemCompra::FechaOrdem(TF_OrdemCompraDetalhe &editor)
{
    Query &t = *MainTable;
    if (!validarParametrizacaoAprovacaoPrecoAcimaTabela())
        return false;
    const double ordem = t.FieldByName("Número Ordem Compra").AsFloat();
    {
        // The block ends the transaction before the attachment is made, so the report is built
        // from a committed close, and an error while producing it leaves the order closed.
        Transaction tx(*t.GetDatabase());
        if (!editor.Fechar(t))
            return false;
        try {
            fecharOrdemCompraGado();
        } catch (...) {
            // The same clean-up as in PassoEstado, needed here because the close does not pass
            // through it. An Abort from the justification dialog arrives here too and is passed
            // on.
            if (t.State() != DataSetState::Browse)
                t.Cancel();
            if (t.UpdatesPending())
                t.RevertRecord();
            throw;
        }
        tx.Commit();
    }
    gerarAnexoParaAprovacao();
    // The order's PDF is stored only when the acceptance parameter and the order's own future
    // market mark are both 1.
    if (Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty() &&
        Q_Parametro_Compra->FieldByName("ACEITE_NEGOCIACAO_FUTURA").AsInteger() == 1 &&
        t.FieldByName("NEGOCIACAO_MERCADO_FUTURO").AsInteger() == 1)
        gravaPDFOrdemCompra(ordem);
    return true;
}

// Second half of the close, after the package call: it may ask for a justification, then writes
// the new state and saves the row. It opens no transaction and leaves the clean-up after a failure
// to FechaOrdem.
void TF_OrdemCompra::fecharOrdemCompraGado()
{
    Query &t = *MainTable;
    const double ordem = t.FieldByName("Número Ordem Compra").AsFloat();
    // One item in state AM is enough to treat the order as priced above the table.
    const bool acima = !SelectValue("SELECT /*PRG# 3355*/ 1 FROM orvik_pec.item_ordem_compra_gado "
                                    "WHERE id_ordem_compra_gado = :ordem AND situacao = 'AM' LIMIT 1",
                                    {{"ordem", ordem}})
                            .isNull();
    // The justification is asked before anything is written.
    QString justificativa;
    if (acima) {
        auto *dialogo = CreateForm<TF_OrdemCompraJustificativaPreco>(this);
        struct Libera {
            TF_OrdemCompraJustificativaPreco *d;
            ~Libera() { d->Free(); }
        } libera{dialogo};
        // "Cancelar" gives the close up.
        if (dialogo->ShowModal() != mrOk)
            Abort();
        justificativa = dialogo->Justificativa();
        if (justificativa.isEmpty()) {
            MessageDlg(tr("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços"),
                       MsgDlgType::mtWarning, mbOK);
            Abort();
        }
    }
    // Without an AM item and with the parameter at 1, closing leads straight to AP. The row then
    // skips FE, and this method writes neither closing date nor closing user.
    const bool automatica = !acima && Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty() &&
                            Q_Parametro_Compra->FieldByName("APROVACAO_PRECO_ACIMA_WF").AsInteger() == 1;
    if (t.State() == DataSetState::Browse)
        t.Edit();
    if (acima)
        t.FieldByName("JUSTIFICATIVA_ACIMA_TABELA").SetAsString(justificativa);
    if (automatica) {
        t.FieldByName("Situação").SetAsString("AP");
        t.FieldByName("Descrição Situação").SetAsString(tr("Aprovada"));
    } else {
        t.FieldByName("Situação").SetAsString("FE");
        t.FieldByName("Descrição Situação").SetAsString(tr("Fechada"));
        t.FieldByName("DATA_FECHAMENTO").SetValue(RetornaDataHoraServidor().date());
        t.FieldByName("USUARIO_FECHAMENTO").SetAsString(RetornaUsuarioBanco());
    }
    SaveUpdates(*t.GetDatabase(), {&t});
    // The open editor goes on editing the row; the list leaves it browsed.
    if (Regras->EditorVisivel && Regras->EditorVisivel())
        t.Edit();
    // This path does not use EscreveAprovacao, so the automatic approval needs its own history
    // entry.
    if (automatica)
        InsereLog("AP", ordem);
}

namespace {

// A report printed to a PDF file in a private temporary folder; the file's
// bytes, or nothing when it could not be produced.
QByteArray pdf(report::Report &relatorio, const QString &nome)
{
    // The folder and its contents are deleted when this object goes out of scope, so the bytes are
    // read into memory first. The file object is declared later and is therefore closed before the
    // folder is removed.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return {};
    const QString caminho = QDir(pasta.path()).filePath(nome);
    relatorio.ExportPdf(caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

void TF_OrdemCompra::gerarAnexoParaAprovacao()
{
    const double ordem = MainTable->FieldByName("Número Ordem Compra").AsFloat();
    // Declared before the report is opened, so the report is closed on the early returns and on
    // exceptions too.
    struct Fecha {
        purchase::TRelatorioOrdemCompra &r;
        ~Fecha() { r.Fecha(); }
    } fecha{*Relatorio};
    Relatorio->AbreRelatorio(ordem);
    Query &q = *Relatorio->Q_Relatorio;
    if (q.IsEmpty() || q.FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() != 1)
        return;
    // The cast to an integer keeps all digits: QString::number on the double 1234567 would give
    // "1.23457e+06". The key below is built in the same way.
    const QString nome = "OC_MATERIA_PRIMA" + QString::number(qint64(ordem));
    const QByteArray arquivo = pdf(*Relatorio->MontaAnexo(), nome);
    if (arquivo.isEmpty())
        return;
    // Deleting and inserting under one commit means that closing an order again replaces its
    // attachment. An empty PDF has already returned above, so it does not remove the stored one.
    Transaction tx(*MainTable->GetDatabase());
    const QString chave = QString::number(qint64(ordem));
    Query del;
    del.SQL.SetText("DELETE /*PRG# 3355*/ FROM orvik_ger.workflow_anexo WHERE id_tabela_base = 8 AND chave = :chave");
    del.ParamByName("chave").SetAsString(chave);
    del.ExecSQL();
    Query ins;
    ins.SQL.SetText("INSERT /*PRG# 3355*/ INTO orvik_ger.workflow_anexo (id_workflow_anexo, id_tabela_base, chave, "
                    "data_criacao, usuario_criacao, nome_anexo, anexo) "
                    "VALUES (nextval('orvik_ger.sq_workflow_anexo'), 8, :chave, LOCALTIMESTAMP(0), :usuario, :nome, "
                    ":anexo)");
    ins.ParamByName("chave").SetAsString(chave);
    ins.ParamByName("usuario").SetAsString(RetornaUsuarioBanco());
    ins.ParamByName("nome").SetAsString(nome);
    ins.ParamByName("anexo").SetAsBytes(arquivo);
    ins.ExecSQL();
    tx.Commit();
}

void TF_OrdemCompra::gravaPDFOrdemCompra(double AIdOrdemCompraGado)
{
    QByteArray arquivo;
    {
        struct Fecha {
            purchase::TRelatorioOrdemCompra &r;
            ~Fecha() { r.Fecha(); }
        } fecha{*Relatorio};
        Relatorio->AbreRelatorio(AIdOrdemCompraGado);
        arquivo = pdf(*Relatorio->MontaRelatorio(), "OrdemCompraGado_" + QString::number(qint64(AIdOrdemCompraGado)) +
                                                        ".pdf");
    }
    // An empty result means the PDF could not be produced, and the column keeps its earlier
    // content.
    if (arquivo.isEmpty())
        return;
    Query q;
    q.SQL.SetText("UPDATE /*PRG# 3355*/ orvik_pec.ordem_compra_gado SET pdf_aceite_negociacao_m_futuro = :pdf "
                  "WHERE id_ordem_compra_gado = :ordem");
    q.ParamByName("pdf").SetAsBytes(arquivo);
    q.ParamByName("ordem").SetAsFloat(AIdOrdemCompraGado);
    q.ExecSQL();
}

// An editor owned by the list and never shown, for one state step.
template <class Passo>
static void comEditorOculto(TF_OrdemCompra *lista, const Passo &passoEditor)
{
    // The editor is freed even when the step throws, as the checks in Fechar and Cancelar do
    // through Abort. The step must not keep a reference to it.
    auto *e = CreateForm<TF_OrdemCompraDetalhe>(lista, nullptr);
    struct Libera {
        TF_OrdemCompraDetalhe *e;
        ~Libera() { e->Free(); }
    } libera{e};
    passoEditor(*e);
}

void TF_OrdemCompra::SpeedButton1Click(QObject *)
{
    Query &t = *MainTable;
    const bool fechada = t.FieldByName("Situação").AsString() == QLatin1String("FE");
    if (fechada && !ValidaPlanejamentos())
        return;
    comEditorOculto(this, [&](TF_OrdemCompraDetalhe &e) {
        // The payment terms are checked for closing and for undoing alike, before either asks its
        // question.
        validaFormaPagamento(t.FieldByName("Número Ordem Compra").AsFloat());
        if (!fechada) {
            FechaOrdem(e);
            return;
        }
        e.PassoEstado(t, [&] { return e.Fechar(t); }, [&] { e.EscreveFechamentoDesfeito(t); });
    });
    // Reached after a refused question too, as the buttons are simply derived again from the
    // current row. An exception from the step skips it.
    AtivaBotoes();
}

void TF_OrdemCompra::SpeedButton2Click(QObject *)
{
    Query &t = *MainTable;
    const bool cancelada = t.FieldByName("Situação").AsString() == QLatin1String("CA");
    comEditorOculto(this, [&](TF_OrdemCompraDetalhe &e) {
        // Uses the same step and row writing as the editor's button, so both places leave the
        // order in the same state.
        e.PassoEstado(t, [&] { return e.Cancelar(t); }, [&] { e.EscreveCancelamento(t, !cancelada); });
    });
    AtivaBotoes();
}

void TF_OrdemCompra::SpeedButton3Click(QObject *)
{
    Query &t = *MainTable;
    const bool calculada = t.FieldByName("Situação").AsString() == QLatin1String("AC");
    comEditorOculto(this, [&](TF_OrdemCompraDetalhe &e) {
        // This step runs without PassoEstado: the row is edited and posted only after the package
        // call has returned. Undoing a calculation leads back to RE, not to PE.
        if (!e.Calcular(t))
            return;
        t.Edit();
        t.FieldByName("Situação").SetAsString(calculada ? "RE" : "AC");
        t.FieldByName("Descrição Situação").SetAsString(calculada ? tr("Recebida") : tr("Calculada"));
        t.Post();
    });
    AtivaBotoes();
}

void TF_OrdemCompra::SpeedButton4Click(QObject *)
{
    Query &t = *MainTable;
    comEditorOculto(this, [&](TF_OrdemCompraDetalhe &e) {
        // The approver's login is checked against the company of the selected row before Aprovar
        // asks its own question.
        if (e.LoginAprovador(t.FieldByName("Empresa").AsFloat()))
            e.Aprovar(t);
    });
    AtivaBotoes();
}

void TF_OrdemCompra::AtivaBotoes()
{
    // An inactive or empty list yields an empty state, which matches none of the comparisons below
    // and disables the buttons.
    const QString s = MainTable->Active() && !MainTable->IsEmpty() ? MainTable->FieldByName("Situação").AsString()
                                                                    : QString();
    // Beyond the parameter and a permission row, the row's user has to be the current database
    // user, compared without case or surrounding blanks.
    const bool aprova = Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                        Q_Parametros->FieldByName("APROVACAO_ORDEM_COMPRA").AsInteger() == 1 && Q_Permissao->Active() &&
                        !Q_Permissao->IsEmpty() &&
                        Q_Permissao->FieldByName("USUARIO").AsString().trimmed().compare(
                            RetornaUsuarioBanco().trimmed(), Qt::CaseInsensitive) == 0;
    const bool fechar = s == "PE" || s == "FE", cancelar = s == "PE" || s == "CA";
    const bool aprovar = (s == "FE" || s == "AP") && aprova;
    estadoBotao(SpeedButton1, fechar, s == "FE", tr("Fecha Ordem Compra"), tr("Desfazer fechamento"), ImageFechar,
                ImageRetorna);
    estadoBotao(SpeedButton2, cancelar, s == "CA", tr("Cancela Aprovação"), tr("Desfazer cancelamento"), ImageCancelar,
                ImageRetorna);
    // The list offers no calculation: the settlement does it.
    estadoBotao(SpeedButton3, false, s == "AC", tr("Calcula Ordem Compra"), tr("Desfazer calculo de acerto"),
                ImageCalcular, ImageRetorna);
    // For an AP order the button stays enabled with its undo face, since the same click withdraws
    // the approval.
    estadoBotao(SpeedButton4, aprovar, s == "AP", tr("Aprova Ordem Compra"), tr("Desfazer aprovação"), ImageAprovar,
                ImageRetorna);
}
