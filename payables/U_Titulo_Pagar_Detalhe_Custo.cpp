/*
 * Edits one cost line of a payable title: the commitment (or ledger account), the cost object, the
 * history and the value. The exit rules check a typed or looked-up code and fill in its
 * description, and the query's BeforePost checks the whole line again before it is stored.
 * plano_contas_unificado chooses between two sets of rules: with 1 the commitment is an account
 * number and Q_ContaContabil tells which cost objects it takes; otherwise the commitment must be
 * bound to the object in EMPENHO_CONTA. verifica_conta_contabil must therefore run before
 * variosObjetos is asked. Title, line and totals all live in the editor, which gets its totals
 * reopened when the dialog closes.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QGroupBox>
#include <QLabel>

using namespace orvik;

namespace {

QVariant configuracao(const char *chave) { return TF_Titulo_Pagar_Detalhe::Configuracao(chave); }

// Trimmed and in upper case because kObjetosUsuario compares it with UPPER(TRIM(USERNAME)); in
// another form it would match no employee.
QString usuario() { return RetornaUsuarioBanco().trimmed().toUpper(); }

// Cost objects the connected user may use.
const char *const kObjetosUsuario =
    "SELECT OCF.CODIGO_OBJETO_CUSTO FROM ORVIK_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
    "  JOIN ORVIK_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO\n"
    " WHERE UPPER(TRIM(FU.USERNAME)) = :USUARIO";

// An active financial commitment of an expense or non-operating group.
const char *const kEmpenhoFinanceiro =
    "E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND EXISTS (SELECT 1 FROM ORVIK_GER.GRUPO_EMPENHO G WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
    "                  AND G.TIPO IN ('D', 'I'))";

// An account of the title's company or of the head company it is a branch of.
const char *const kContaDaEmpresa =
    "(C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
    "                                                       WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// Commitments offered, unified chart: the CONTA of a postable account of the company.
QString sqlEmpenhoUnificado(bool umSo)
{
    // DISTINCT is needed because the same CONTA may exist both in the title's company and in its
    // head company, which would list the commitment twice. With umSo the same conditions are
    // narrowed to :EMPENHO, so a typed code is held to the rules of the lookup.
    return QStringLiteral("SELECT /*PRG #4043*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
                          "  FROM ORVIK_GER.EMPENHO E\n"
                          "  JOIN ORVIK_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO\n"
                          " WHERE ") +
           QLatin1String(kEmpenhoFinanceiro) + QStringLiteral("\n   AND ") + QLatin1String(kContaDaEmpresa) +
           QStringLiteral("\n   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0") +
           (umSo ? QStringLiteral("\n   AND E.CODIGO_EMPENHO = :EMPENHO") : QString());
}

// Commitments offered, own chart: bound in the company to a cost object of the user.
QString sqlEmpenho(bool umSo)
{
    // A commitment may be bound to several of the user's cost objects, hence DISTINCT. The user
    // matters only in this variant; the unified one has no :USUARIO.
    return QStringLiteral("SELECT /*PRG #4043*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
                          "  FROM ORVIK_GER.EMPENHO E\n"
                          "  JOIN ORVIK_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
                          " WHERE ") +
           QLatin1String(kEmpenhoFinanceiro) +
           QStringLiteral("\n   AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO IN (") +
           QLatin1String(kObjetosUsuario) + QStringLiteral(")") +
           (umSo ? QStringLiteral("\n   AND E.CODIGO_EMPENHO = :EMPENHO") : QString());
}

// The user's active cost objects configured for an account whose CONTA is the commitment.
const char *const kObjetoDaConta =
    "O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "                            JOIN ORVIK_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
    "                           WHERE C.CONTA = :EMPENHO)";

// Cost objects offered: active, of the user; unified with an account of several
// objects, configured for it; own chart, bound to the commitment in the company.
QString sqlObjeto(bool unificado, bool varios, bool umSo)
{
    // The parameters in the text depend on the flags. :USUARIO is there in each case, :EMPENHO for
    // the own chart or an account of several objects, :EMPRESA only for the own chart, and :OBJETO
    // only with umSo. A caller that builds its own map, as b_ObjetoCustoClick does, must follow
    // the same conditions.
    QString sql = QStringLiteral("SELECT /*PRG #4043*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                                 "  FROM ORVIK_GER.OBJETO_CUSTO O\n"
                                 " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (") +
                  QLatin1String(kObjetosUsuario) + QStringLiteral(")");
    // With a unified account of one object or none, the list is not narrowed by account: all
    // active objects of the user are offered.
    if (unificado && varios)
        sql += QStringLiteral("\n   AND ") + QLatin1String(kObjetoDaConta);
    if (!unificado)
        sql += QStringLiteral("\n   AND EXISTS (SELECT 1 FROM ORVIK_GER.EMPENHO_CONTA EC\n"
                              "                WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                              "                  AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
    if (umSo)
        sql += QStringLiteral("\n   AND O.CODIGO_OBJETO_CUSTO = :OBJETO");
    return sql;
}

// Tells whether a query returns a row. A value is bound only when ":" and its key occur in the
// text, so one map can serve statements with different parameters. The test is a plain substring
// search: a key that is the beginning of another parameter's name, such as EMP for :EMPENHO, would
// match too, so keys must not be prefixes of one another.
bool existe(const QString &sql, const QVariantMap &valores)
{
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT 1 FROM (") + sql + QStringLiteral(") X"));
    for (auto it = valores.begin(); it != valores.end(); ++it)
        if (q.SQL.Text().contains(QLatin1Char(':') + it.key()))
            q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    return !q.IsEmpty();
}

// Shows the message and leaves through Abort. The checks in BeforePost rely on its not returning:
// the code after a refusal takes the condition as met.
[[noreturn]] void recusa(const QString &texto, MsgDlgType tipo)
{
    MessageDlg(texto, tipo, mbOK);
    Abort();
}

} // namespace

// The base class gets its data sources from the parameter, as the Editor member is not yet set at
// that point.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe *editor)
    : TCF_Titulo_Pagar_Detalhe_Custo(nullptr, editor->DS_Custo_Titulo_Pagar, editor->DS_Total_Custo), Editor(editor)
{
    DBEdit_Empenho->OnExit = [this](QObject *s) { DBEdit_EmpenhoExit(s); };
    DBEdit_ObjetoCusto->OnExit = [this](QObject *s) { DBEdit_ObjetoCustoExit(s); };
    DBEdit_Historico->OnExit = [this](QObject *s) { DBEdit_HistoricoExit(s); };
    b_Empenho->OnClick = [this](QObject *s) { b_EmpenhoClick(s); };
    b_ObjetoCusto->OnClick = [this](QObject *s) { b_ObjetoCustoClick(s); };
    b_Historico->OnClick = [this](QObject *s) { b_HistoricoClick(s); };
    // These handlers sit on the editor's query, not on the dialog, so they also run for a post,
    // insert or delete that the editor starts while this dialog is hidden.
    Query &c = *editor->Q_Custo_Titulo_Pagar;
    c.BeforePost = [this](Query &q) { Q_Custo_Titulo_PagarBeforePost(q); };
    c.BeforeDelete = [this](Query &q) { Q_Custo_Titulo_PagarBeforeDelete(q); };
    c.AfterInsert = [this](Query &q) { Q_Custo_Titulo_PagarAfterInsert(q); };
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo()
{
    // The query is the editor's and the handlers capture this dialog; left in place they would
    // call into a destroyed object.
    Query &c = *Editor->Q_Custo_Titulo_Pagar;
    c.BeforePost = nullptr;
    c.BeforeDelete = nullptr;
    c.AfterInsert = nullptr;
}

// Both refer to the editor's own queries, so a change made here is a change to the editor's
// current row.
Query &TF_Titulo_Pagar_Detalhe_Custo::titulo() const { return *Editor->MainTable; }
Query &TF_Titulo_Pagar_Detalhe_Custo::linha() const { return *Editor->Q_Custo_Titulo_Pagar; }

bool TF_Titulo_Pagar_Detalhe_Custo::editando() const
{
    return linha().State() == DataSetState::Insert || linha().State() == DataSetState::Edit;
}

// POSSUI_OBJETO_CUSTO is used as a count: 2 or more gives true, 0 or 1 false. The answer is about
// the account last loaded by verifica_conta_contabil and is false while that query is closed or
// empty.
bool TF_Titulo_Pagar_Detalhe_Custo::variosObjetos() const
{
    return Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
           Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1;
}

// Prepares the dialog for the current line. The window is created once and reused, so each state
// that a former line may have left (buttons, enabled edits, loaded account, label) is set again
// here.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(QObject *Sender)
{
    TCF_Titulo_Pagar_Detalhe_Custo::FormShow(Sender);
    Query &c = linha();
    // 1
    if (DBEdit_Valor->isEnabled())
        DBEdit_Valor->setFocus();
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(!Editor->ModoDevolucao());
    // Read again at each showing; the exit rules and lookups below work with this value.
    plano_contas_unificado = configuracao("plano_contas_unificado").toInt();
    // 2: a line made by the server keeps its destination.
    const bool livre = c.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_Empenho), static_cast<QWidget *>(b_Empenho),
                       static_cast<QWidget *>(DBEdit_ObjetoCusto), static_cast<QWidget *>(b_ObjetoCusto)})
        w->setEnabled(livre);
    // 3
    Q_ContaContabil->Close();
    // The account query was closed just above so that variosObjetos cannot answer for the line
    // shown before. A new line has no commitment yet and so no account to show.
    if (c.State() == DataSetState::Insert)
        Label_Conta->clear();
    else {
        // Running the exit rule fills Label_Conta for an existing line. It comes after the edits
        // were enabled or disabled, because the rule branches on that.
        DBEdit_ObjetoCustoExit(DBEdit_ObjetoCusto);
        // Loads the account and sets the lock on the cost object even when the line has no object,
        // a case in which the exit rule returns early.
        if (c.State() == DataSetState::Edit && plano_contas_unificado == 1)
            verifica_conta_contabil(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    }
    // 4
    SetCaption(Label_Empenho, "TCF_Titulo_Pagar_Detalhe_Custo",
               plano_contas_unificado == 1 ? QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe_Custo", "Conta Contábil")
                                           : QT_TRANSLATE_NOOP("TCF_Titulo_Pagar_Detalhe_Custo", "Empenho"));
    Label_Conta->setVisible(plano_contas_unificado != 1);
    // 5
    Panel_Historico->setVisible(
        SelectValue(QStringLiteral("SELECT /*PRG #4043*/ VALOR_N FROM ORVIK_FIS.PARAMETRO_CONTABIL "
                                   "WHERE NOME = 'p$_visualiza_historico_titulo_pagar'"))
            .toInt() == 1);
    // 6: the lines of a closed note are only looked at.
    if (Editor->v_nota_entrada_fechado == 1) {
        GB_Destino->setEnabled(false);
        DBEdit_Valor->setEnabled(false);
        B_Novo->setEnabled(false);
        B_Grava->setEnabled(false);
    } else {
        // Undoes what a closed note left behind in an earlier showing. B_Grava and B_Novo need no
        // counterpart here, as they were set at the top.
        GB_Destino->setEnabled(true);
        DBEdit_Valor->setEnabled(true);
    }
    // A copy of the editor's text at this moment; it does not follow later changes of the value.
    Label_ADistribuir->setText(Editor->Label_ValorADistribuir->text());
}

// Loads the unified chart's account for a commitment in the title's company and fits the line's
// cost object to it. It may fill in, keep or clear the object, so a caller that needs the object
// afterwards must read the field again. It also puts the line in edit when it is not yet in edit
// or insert.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant &empenho)
{
    Query &c = linha();
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho);
    Q_ContaContabil->ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil->Open();
    // The branches below write to the line, which needs a row in edit or insert.
    if (!editando())
        c.Edit();
    const int centro = Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    auto trava = [this](bool travado) {
        b_ObjetoCusto->setEnabled(!travado);
        DBEdit_ObjetoCusto->setReadOnly(travado);
    };
    // One cost centre and one object leave nothing to choose: the object is filled in and locked.
    // With centro 1 and objetos 3 the next branch applies: the line keeps its object and the user
    // may choose another.
    if (centro == 1 && objetos == 1) {
        c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))
            .SetValue(Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        const QVariant descricao = Q_ContaContabil->FieldByName(QStringLiteral("DESCRICAO")).Value();
        c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(descricao);
        trava(true);
    } else if (centro != 0) {
        // A line of ORIGEM A keeps the lock it has.
        if (c.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A"))
            trava(false);
    } else {
        // An account without a cost centre takes no object, so one left from a former commitment
        // is removed and the field locked.
        c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        trava(true);
    }
}

// Checks the commitment and writes its description. It is called both when the edit is left and by
// b_EmpenhoClick after a choice, and it reads the code from the line, not from the control.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit_EmpenhoExit(QObject *)
{
    Query &c = linha();
    const QVariant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    // An empty code is let through here, so the user can leave the field; Grava refuses a line
    // whose commitment is null.
    if (!DBEdit_Empenho->isEnabled() || empenho.isNull() || empenho.toString().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    if (unificado)
        verifica_conta_contabil(empenho);
    const QVariantMap valores{{QStringLiteral("EMPENHO"), empenho},
                              {QStringLiteral("EMPRESA"), titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                              {QStringLiteral("USUARIO"), usuario()}};
    // The query is the lookup's own, narrowed to this code, so typing a code gives no more than
    // choosing it. USUARIO is in the map for both charts and is simply not bound for the unified
    // one.
    if (!existe(unificado ? sqlEmpenhoUnificado(true) : sqlEmpenho(true), valores)) {
        MessageDlg(unificado ? tr("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                  "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                             : tr("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
                                  "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"),
                   MsgDlgType::mtWarning, mbOK);
        DBEdit_Empenho->setFocus();
        Abort();
    }
    const QString descricao =
        RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("CODIGO_EMPENHO"), {}, empenho)
            .toString();
    if (!editando())
        c.Edit();
    // The code becomes part of the text: commitment 4101 with the description Energia gives
    // "(4101) Energia".
    c.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetAsString(QStringLiteral("(") + empenho.toString().trimmed() + QStringLiteral(") ") + descricao.trimmed());
}

// Shows the account that the server's function finds for commitment, company and object. With
// comObjeto false the function's result counts only if the three are bound in EMPENHO_CONTA;
// otherwise the inner query yields no row, no account matches and the label is emptied. When the
// account number exists in several companies, the ordering puts the title's own company first and
// LIMIT takes that one.
void TF_Titulo_Pagar_Detalhe_Custo::mostraConta(bool comObjeto)
{
    Query &c = linha();
    QString restricao;
    if (!comObjeto)
        restricao = QStringLiteral(
            "\n WHERE EXISTS (SELECT 1 FROM ORVIK_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :EMPENHO\n"
            "                  AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :OBJETO)");
    const QVariant conta = SelectValue(
        QStringLiteral("SELECT /*PRG #4043*/ CAST(C.CONTA AS VARCHAR) || ' - ' || C.DESCRICAO\n"
                       "  FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                       " WHERE C.CONTA = (SELECT ORVIK_FIN.PROCURA_CONTA_EMPENHO(:EMPENHO, :EMPRESA, :OBJETO)") +
            restricao +
            QStringLiteral(")\n ORDER BY CASE WHEN C.CODIGO_EMPRESA = :EMPRESA THEN 0 ELSE 1 END LIMIT 1"),
        {{QStringLiteral("EMPENHO"), c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
         {QStringLiteral("EMPRESA"), titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
         {QStringLiteral("OBJETO"), c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()}});
    Label_Conta->setText(conta.toString());
}

// Checks the cost object, writes its description and shows the resulting account. A disabled edit
// means that the line is not open for a new object, so the account is shown without any check or
// message.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit_ObjetoCustoExit(QObject *)
{
    Query &c = linha();
    const QVariant objeto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    if (!DBEdit_ObjetoCusto->isEnabled()) {
        mostraConta(false);
        return;
    }
    if (objeto.isNull() || objeto.toString().isEmpty())
        return;
    const bool unificado = plano_contas_unificado == 1;
    const QVariant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    // Must come before variosObjetos is asked below, which reads the account loaded here.
    if (unificado)
        verifica_conta_contabil(empenho);
    // OBJETO is taken from the line again and not from the variable above, because
    // verifica_conta_contabil may have replaced it.
    const QVariantMap valores{{QStringLiteral("EMPENHO"), empenho},
                              {QStringLiteral("EMPRESA"), titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                              {QStringLiteral("OBJETO"), c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()},
                              {QStringLiteral("USUARIO"), usuario()}};
    if (!existe(sqlObjeto(unificado, variosObjetos(), true), valores)) {
        MessageDlg(unificado ? tr("Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                  "usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique no "
                                  "cadastro de Conta Contábil!")
                             : tr("Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                  "usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no "
                                  "cadastro de empenho!"),
                   MsgDlgType::mtWarning, mbOK);
        DBEdit_ObjetoCusto->setFocus();
        Abort();
    }
    const QVariant descricao = RetornaValorCampo(QStringLiteral("ORVIK_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    if (!editando())
        c.Edit();
    c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(descricao);
    mostraConta(true);
}

// Takes the description of the typed history code. ID_HISTORICO is not set here; for a typed code
// BeforePost derives it. A line that is only being looked at is left alone.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit_HistoricoExit(QObject *)
{
    Query &c = linha();
    if (!editando())
        return;
    c.FieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
        .SetValue(RetornaValorCampo(QStringLiteral("ORVIK_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("CODIGO_HISTORICO"), {},
                                    c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value()));
}

void TF_Titulo_Pagar_Detalhe_Custo::b_EmpenhoClick(QObject *)
{
    const bool unificado = plano_contas_unificado == 1;
    // The first number is the position of the code column in the query, 2 here and 1 in
    // b_HistoricoClick. If the columns of sqlEmpenho or sqlEmpenhoUnificado change places, it must
    // change with them.
    const QVariant v = F_PesquisaGlobal2->Open(
        unificado ? sqlEmpenhoUnificado(false) : sqlEmpenho(false), 2, 1, 1, pgWordSearch,
        unificado ? QVariantMap{{QStringLiteral("EMPRESA"), titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}}
                  : QVariantMap{{QStringLiteral("EMPRESA"), titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                                {QStringLiteral("USUARIO"), usuario()}});
    if (v.isNull())
        return;
    if (!editando())
        linha().Edit();
    // The code goes to the line before the rule runs, since the rule reads it from there.
    linha().FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(v);
    DBEdit_EmpenhoExit(DBEdit_Empenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_ObjetoCustoClick(QObject *)
{
    const bool unificado = plano_contas_unificado == 1;
    const QVariant empenho = linha().FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    // Loads the account of the commitment now on the line, so that variosObjetos below answers for
    // it and not for an earlier one.
    if (unificado)
        verifica_conta_contabil(empenho);
    QVariantMap valores{{QStringLiteral("USUARIO"), usuario()}};
    // The map follows the parameters of sqlObjeto: a unified account with one object binds only
    // USUARIO, one with several adds EMPENHO, and the own chart binds EMPENHO and EMPRESA.
    if (!unificado || variosObjetos())
        valores.insert(QStringLiteral("EMPENHO"), empenho);
    if (!unificado)
        valores.insert(QStringLiteral("EMPRESA"), titulo().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    const QVariant v = F_PesquisaGlobal2->Open(sqlObjeto(unificado, variosObjetos(), false), 2, 1, 1, pgWordSearch,
                                               valores);
    if (v.isNull())
        return;
    if (!editando())
        linha().Edit();
    linha().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(v);
    DBEdit_ObjetoCustoExit(DBEdit_ObjetoCusto);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_HistoricoClick(QObject *)
{
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #4043*/ CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\"\n"
                       "  FROM ORVIK_FIS.HISTORICO ORDER BY DESCRICAO"),
        1, 2, 3, pgWordSearch);
    if (v.isNull())
        return;
    if (!editando())
        linha().Edit();
    linha().FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(v);
    // Keeps the id in step with the chosen code at once; BeforePost sets it again from the code.
    linha().FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(RetornaValorCampo(QStringLiteral("ORVIK_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                    QStringLiteral("CODIGO_HISTORICO"), {}, v));
    DBEdit_HistoricoExit(DBEdit_Historico);
}

// Stores the line and then lets the editor rebuild a note's distribution. An Abort in the exit
// rules, in the check below or in BeforePost leaves the method, so the rebuilding is reached only
// after the line was stored.
void TF_Titulo_Pagar_Detalhe_Custo::Grava()
{
    ExecutaOnExit();
    Query &c = linha();
    if (c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) {
        MessageDlg(tr("Cadastre um empenho válido!"), MsgDlgType::mtInformation, mbOK);
        if (DBEdit_Empenho->isEnabled() && DBEdit_Empenho->isVisible())
            DBEdit_Empenho->setFocus();
        Abort();
    }
    // In the returns wizard's mode the line is applied without a transaction of the dialog;
    // otherwise the base class saves it.
    if (Editor->ModoDevolucao()) {
        TF_Titulo_Pagar_Detalhe::AplicaSemTransacao(c);
    } else {
        TCF_Titulo_Pagar_Detalhe_Custo::Grava();
    }
    // A note's distribution is rebuilt after a stored line.
    Editor->GeraCustoTituloPagar();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(QObject *)
{
    // A refused save leaves by Abort, so Close is not reached and the window stays open with the
    // user's input.
    Grava();
    Close();
}

// Asks about unsaved changes and refreshes the editor's totals. The returns wizard's mode has its
// own branch because a confirmed save must go through AplicaSemTransacao there.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(QObject *Sender, TCloseAction &Action)
{
    Query &c = linha();
    if (Editor->ModoDevolucao()) {
        // Calls the more general form's close directly and so passes over the one of
        // TCF_Titulo_Pagar_Detalhe_Custo, which the other branch uses. The question about changed
        // data is asked below instead.
        TF_Global_Form5::FormClose(Sender, Action);
        // UpdateRecord comes before the test for changes, so the test works on the updated line.
        if (editando())
            c.UpdateRecord();
        if ((c.UpdatesPending() || RegistroFoiAlterado(&c)) &&
            MessageDlg(TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"), MsgDlgType::mtConfirmation,
                       mbYesNo) == mrYes)
            TF_Titulo_Pagar_Detalhe::AplicaSemTransacao(c);
    } else {
        TCF_Titulo_Pagar_Detalhe_Custo::FormClose(Sender, Action);
        // The close was refused and the window stays, so the totals are not reopened yet.
        if (Action == caNone)
            return;
    }
    Editor->AbreTotalCusto();
}

// Tells whether the line's distribution is governed by an incoming note. Title and note must both
// have ORIGEM M and the note must have an entry date on or after the configured start. With a
// start of 1 March, a note entered on 1 March counts and one of 28 February does not. A missing or
// invalid start date, or a note that is not found, gives false.
bool TF_Titulo_Pagar_Detalhe_Custo::distribuicaoDaNota() const
{
    Query &t = titulo();
    const QVariant nota = t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    if (nota.isNull() || t.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M"))
        return false;
    const QDate desde = configuracao("Data_Sistema_Custo_NE").toDate();
    if (!desde.isValid())
        return false;
    Query n;
    n.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ ORIGEM, DATA_ENTRADA FROM ORVIK_MAT.NOTA_ENTRADA "
                                 "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
    n.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    n.Open();
    if (n.IsEmpty() || n.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M") ||
        n.FieldByName(QStringLiteral("DATA_ENTRADA")).IsNull())
        return false;
    return desde <= n.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate();
}

// The full check of a line before it is stored, also for a post that did not come from this
// dialog. The steps run in order and the first refusal aborts the post. In the unified chart the
// object checks of steps 1 to 4 apply only to an account of several objects; step 7 checks the
// account itself.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforePost(Query &c)
{
    Query &t = titulo();
    // Read again because a post may come without a showing of this dialog, which is where the
    // member is otherwise set.
    plano_contas_unificado = configuracao("plano_contas_unificado").toInt();
    const bool unificado = plano_contas_unificado == 1;
    const bool metodoC = configuracao("calculo_faturamento").toString() == QLatin1String("METODO_C");
    const QVariant empenho = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    const QVariant objetoLinha = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    const bool comObjeto = !objetoLinha.isNull() && !objetoLinha.toString().isEmpty();
    // A line without an object is compared as object 0, so "= :OBJETO" in the shared map compares
    // with a number and not with null. The value is taken before verifica_conta_contabil, which
    // may change the field; step 7 reads the field anew.
    const QVariant objeto = comObjeto ? objetoLinha : QVariant(0);
    const QVariant empresa = t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    if (unificado && !empenho.isNull())
        verifica_conta_contabil(empenho);
    // Valid only after the account was loaded just above. It is kept in a variable so that steps 1
    // to 4 all judge by the same answer.
    const bool varios = variosObjetos();
    const QVariantMap valores{{QStringLiteral("EMPENHO"), empenho},
                              {QStringLiteral("EMPRESA"), empresa},
                              {QStringLiteral("OBJETO"), objeto},
                              {QStringLiteral("USUARIO"), usuario()}};
    // The user's active objects configured for an account of the commitment.
    const QString objetosDaConta = QStringLiteral("SELECT 1 FROM ORVIK_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1\n"
                                                  "   AND O.CODIGO_OBJETO_CUSTO IN (") +
                                   QLatin1String(kObjetosUsuario) + QStringLiteral(")\n   AND ") +
                                   QLatin1String(kObjetoDaConta);
    // Used in steps 2 and 4. Step 2 is skipped under METODO_C, while step 4 runs under every
    // method with the same query and conditions, so it is step 4 that enforces the user's right to
    // the object for METODO_C. In the unified chart the query includes the account's
    // configuration, which is why a failure counts there only when the account has several
    // objects.
    const QString objetoDoUsuario = sqlObjeto(unificado, true, true);

    // 1: the commitment is the user's.
    if (!metodoC) {
        // The own chart needs a binding of the commitment, in the title's company, to at least one
        // object of the user; which object the line has does not matter until step 3.
        if (!unificado) {
            if (!existe(QStringLiteral("SELECT 1 FROM ORVIK_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPENHO = :EMPENHO\n"
                                       "   AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO IN (") +
                            QLatin1String(kObjetosUsuario) + QStringLiteral(")"),
                        valores))
                recusa(tr("Empenho Inexistente ou não permitido para o usuário!"), MsgDlgType::mtWarning);
        } else if (varios && !existe(objetosDaConta, valores)) {
            recusa(tr("Conta Contábil Inexistente ou não permitida para o usuário!"), MsgDlgType::mtWarning);
        }
    }
    // 2: so is the cost object.
    if (!metodoC && comObjeto && !existe(objetoDoUsuario, valores)) {
        if (unificado) {
            if (varios)
                recusa(tr("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                          "verifique no Plano de Contas Unificado, aba Objeto Custo!"),
                       MsgDlgType::mtWarning);
        } else {
            recusa(tr("Objeto Custo Inexistente ou não permitido para o usuário!"), MsgDlgType::mtWarning);
        }
    }
    // 3: the commitment goes with the cost object.
    if (!unificado) {
        // Unlike step 1 this looks at the line's own object and at the commitment's state, but not
        // at the user. A line without an object needs a binding to object 0 here.
        if (!existe(QStringLiteral("SELECT 1 FROM ORVIK_GER.EMPENHO_CONTA EC\n"
                                   "  JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO\n"
                                   " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA\n"
                                   "   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO AND E.ATIVO = 1\n"
                                   "   AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
                    valores))
            recusa(tr("Empenho não cadastrado ou não permitido para o objeto de custo!"), MsgDlgType::mtWarning);
    } else if (varios && !existe(QStringLiteral("SELECT 1 FROM ORVIK_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO "
                                                "= :OBJETO AND ") + QLatin1String(kObjetoDaConta),
                                 valores)) {
        recusa(tr("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"), MsgDlgType::mtWarning);
    }
    // 4: the user's cost object, under every invoicing method.
    if (comObjeto && (!unificado || varios) && !existe(objetoDoUsuario, valores))
        recusa(tr("Objeto Custo não cadastrado ou não permitido para o usuário!"), MsgDlgType::mtWarning);
    // 5: an expense or non-operating group.
    if (!existe(QStringLiteral("SELECT 1 FROM ORVIK_GER.EMPENHO E\n"
                               "  JOIN ORVIK_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                               " WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I')"),
                valores))
        recusa(tr("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"),
               MsgDlgType::mtError);
    // 6: the shortest term from issue to due date, of the collection place or
    // of the commitment, unless released for this title.
    {
        // The place's parameters are found by CODIGO_EMPRESA_LOCAL, while the commitment's below
        // are found by the title's CODIGO_EMPRESA.
        const QVariant local = RetornaValorCampo(QStringLiteral("ORVIK_FIN.PARAMETROS"),
                                                 QStringLiteral("DIAS_MINIMO_VENCIMENTO"),
                                                 QStringLiteral("CODIGO_EMPRESA"), {},
                                                 t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
        const QDate emissao = t.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
        const QDate vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
        const qint64 dias = local.isNull() || !emissao.isValid() || !vencimento.isValid() ? 0 : emissao.daysTo(vencimento);
        int minimo = local.toInt();
        // The commitment's minimum replaces the place's, whether larger or smaller. Issue on 1
        // March and due on 6 March give 5 days: with 3 for the place the title passes, but with 10
        // for the commitment it needs a release. MIN gives null when the commitment has no entry,
        // and the place's value then stands. A commitment minimum of 0 switches the check off.
        const QVariant doEmpenho = SelectValue(
            QStringLiteral("SELECT /*PRG #4043*/ MIN(PE.DIAS_MINIMO_VENCIMENTO) FROM ORVIK_FIN.PARAMETROS_EMPENHO PE\n"
                           "  JOIN ORVIK_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO\n"
                           " WHERE P.CODIGO_EMPRESA = :EMPRESA AND PE.CODIGO_EMPENHO = :EMPENHO"),
            {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("EMPENHO"), empenho}});
        if (!doEmpenho.isNull())
            minimo = doEmpenho.toInt();
        // The release is looked up only when the term is too short; an answer of 0 means there is
        // none and the line is refused.
        if (minimo > 0 && dias < minimo &&
            LiberacaoVencimentoPagar(t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), usuario(),
                                     empresa.toDouble(), t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
                                     t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime()) == 0)
            recusa(tr("O prazo de vencimento deve ser maior que ") + QString::number(minimo) + tr(" dias!"),
                   MsgDlgType::mtInformation);
    }
    // 7: the unified chart's account takes the line.
    if (unificado) {
        // Loads the account again and may fill in its single object, so the check below takes the
        // object from the field and not from the map built at the start.
        verifica_conta_contabil(empenho);
        const bool conta = !Q_ContaContabil->IsEmpty();
        // An account with configured objects accepts only its active ones. A line still without an
        // object matches no row and is refused as well.
        if (conta && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() >= 1 &&
            !existe(QStringLiteral("SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                                   "  JOIN ORVIK_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO\n"
                                   " WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA AND O.ATIVO = 1\n"
                                   "   AND CO.CODIGO_OBJETO_CUSTO = :OBJETO"),
                    {{QStringLiteral("CONTA"),
                      Q_ContaContabil->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()},
                     {QStringLiteral("OBJETO"), c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()}}))
            recusa(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                   MsgDlgType::mtError);
        if (conta && Q_ContaContabil->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0 &&
            !c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull()) {
            c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
            c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
        }
        // The lookup's own query decides whether the account is active, belongs to the company and
        // has no accounts below it, so a code that reached the line by another way is held to the
        // same rules.
        if (!empenho.isNull() && !existe(sqlEmpenhoUnificado(true), valores))
            recusa(tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                      "cadastro de Plano de Contas! "),
                   MsgDlgType::mtError);
    }
    // 8: a note's distribution is changed on the note; value and remark may still change.
    if (distribuicaoDaNota()) {
        // Compared as text, so null and an empty string count as the same value and do not pass
        // for a change.
        auto mudou = [&c](const char *nome) {
            const Field &f = c.FieldByName(QLatin1String(nome));
            return f.Value().toString() != f.OldValue().toString();
        };
        // A new line is refused outright. On an existing one, changing the value from 100.00 to
        // 80.00 passes, while another commitment or cost object is refused.
        if (c.State() == DataSetState::Insert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
            recusa(tr("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas "
                      "de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"),
                   MsgDlgType::mtError);
    }
    // 9
    c.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(RetornaValorCampo(QStringLiteral("ORVIK_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                    QStringLiteral("CODIGO_HISTORICO"), {},
                                    c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value()));
}

// Removing a line changes the distribution as much as adding one, so the rule of step 8 in
// BeforePost applies here without looking at the fields.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforeDelete(Query &)
{
    if (distribuicaoDaNota())
        recusa(tr("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas "
                  "de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"),
               MsgDlgType::mtError);
}

// Gives a new line its key, its title and a proposed value. The totals are reopened first so that
// the proposal counts the lines stored so far: if they show 500.00 left of a title of 1,000.00,
// the line starts with 500.00. Without a row of totals it starts with the title's full value.
void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarAfterInsert(Query &c)
{
    c.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_CUSTO_TITULO_PAGAR")));
    c.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Editor->AbreTotalCusto();
    Query &totais = *Editor->Q_Total_Custo;
    c.FieldByName(QStringLiteral("VALOR"))
        .SetValue(totais.Active() && !totais.IsEmpty() ? totais.FieldByName(QStringLiteral("A_DISTRIBUIR")).Value()
                                                       : titulo().FieldByName(QStringLiteral("VALOR")).Value());
}
