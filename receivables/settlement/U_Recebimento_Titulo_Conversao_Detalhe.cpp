/*
 * Edits one destination title of the conversion, directly on the record that the list window
 * shares with it. A code reaches the record by typing or through a search button, and in both
 * cases the field's leave handler then fetches the matching description. Handlers that write to
 * the record first check or open its editing state, while those that only fill labels also run
 * when browsing. FormShow calls most of these handlers to fill the screen for the current title.
 * The last check, on the expense code and its account, runs from the list's hook before each post
 * and can stop the save.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Messages.h"

#include <QApplication>
#include <QLabel>

using namespace orvik;

namespace {
// Name first and code second, which is why the callers ask the search for column 2. The queries
// with :WordSearch pass busca as true, and those without it pass false. Only companies permitted
// by PERMISSAO_EMPRESA are offered.
const char *const kEmpresas = "SELECT /*PRG# 8004*/ RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\"\n"
                              "  FROM ORVIK_FIS.EMPRESA\n"
                              " WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 AND UPPER(RAZAO_SOCIAL) LIKE :WordSearch\n"
                              " ORDER BY RAZAO_SOCIAL";
// Leaf accounts of the title's company or of a company listed as its head.
const char *const kContaDaEmpresa =
    "EXISTS (SELECT 1 FROM ORVIK_FIS.CONTA_CONTABIL CC\n"
    "         WHERE CAST(CC.CONTA AS varchar) = CAST(E.CODIGO_EMPENHO AS varchar)\n"
    "           AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN\n"
    "                (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
    "           AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)";
} // namespace

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(QWidget *owner, DataSource *destino)
    : TCF_Recebimento_Titulo_Conversao_Detalhe(owner, destino)
{
    // The leave handlers are named methods because Pesquisa and FormShow call them too, not only
    // the fields.
    DBEdit_Local->OnExit = [this](QObject *s) { DBEdit_LocalExit(s); };
    DBEdit_Empresa->OnExit = [this](QObject *s) { DBEdit_EmpresaExit(s); };
    DBEdit_Especie->OnExit = [this](QObject *s) { DBEdit_EspecieExit(s); };
    DBEdit_Representante->OnExit = [this](QObject *s) { DBEdit_RepresentanteExit(s); };
    DBEdit_Empenho->OnExit = [this](QObject *s) { DBEdit_EmpenhoExit(s); };
    DBEdit_EspecieCobranca->OnExit = [this](QObject *s) { DBEdit_EspecieCobrancaExit(s); };
    DBEdit_Banco->OnExit = [this](QObject *s) { DBEdit_BancoExit(s); };
    DBEdit_Indice->OnExit = [this](QObject *s) { DBEdit_IndiceExit(s); };
    DBDate_VencimentoOriginal->OnExit = [this](QObject *s) { DBDate_VencimentoOriginalExit(s); };
    DBEdit_Desconto->OnEnter = [this](QObject *s) { DBEdit_DescontoEnter(s); };
    DBDate_Desconto->OnEnter = [this](QObject *s) { DBDate_DescontoEnter(s); };
    b_Local->OnClick = [this](QObject *s) { Pesquisa("CODIGO_EMPRESA_LOCAL", QString::fromUtf8(kEmpresas), 2, true, s); };
    b_empresa->OnClick = [this](QObject *s) { Pesquisa("CODIGO_EMPRESA", QString::fromUtf8(kEmpresas), 2, true, s); };
    B_Especie->OnClick = [this](QObject *s) {
        Pesquisa("CODIGO_ESPECIE",
                 "SELECT /*PRG# 8004*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ORVIK_FIN.ESPECIE_TITULO\n"
                 " ORDER BY DESCRICAO",
                 2, false, s);
    };
    b_representante->OnClick = [this](QObject *s) {
        Pesquisa("CODIGO_REPRESENTANTE",
                 "SELECT /*PRG# 8004*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\"\n"
                 "  FROM ORVIK_FIN.REPRESENTANTE WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch ORDER BY RAZAO_SOCIAL",
                 2, true, s);
    };
    b_empenho->OnClick = [this](QObject *s) {
        QString sql = QStringLiteral(
            "SELECT /*PRG# 8004*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
            "  FROM ORVIK_GER.EMPENHO E\n"
            "  JOIN ORVIK_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
            " WHERE G.TIPO IN ('R', 'I') AND UPPER(E.DESCRICAO) LIKE :WordSearch");
        // The condition relies on the outer query naming EMPENHO as E, and it brings in :EMPRESA,
        // which Pesquisa binds from the title's company.
        if (plano_contas_unificado == 1)
            sql += QStringLiteral("\n   AND ") + QLatin1String(kContaDaEmpresa);
        Pesquisa("CODIGO_EMPENHO", sql + QStringLiteral("\n ORDER BY E.CODIGO_EMPENHO"), 2, true, s);
    };
    // This query lists the code before the description, so the value is taken from column 1, not 2
    // as in the other searches.
    b_Especie_Cobranca->OnClick = [this](QObject *s) {
        Pesquisa("ID_ESPECIE_COBRANCA",
                 "SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                 "  FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
                 1, true, s);
    };
    b_banco->OnClick = [this](QObject *s) {
        Pesquisa("CODIGO_BANCO",
                 "SELECT /*PRG# 8004*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORVIK_FIN.BANCO\n"
                 " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME",
                 2, true, s);
    };
    b_indice->OnClick = [this](QObject *s) {
        Pesquisa("CODIGO_INDICE",
                 "SELECT /*PRG# 8004*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM ORVIK_FIN.INDICE\n"
                 " ORDER BY DESCRICAO",
                 2, false, s);
    };
}

// True only while a record is being inserted or edited; without a table it is false. The handlers
// use it before writing to fields, because a record in browse state takes no values.
bool TF_Recebimento_Titulo_Conversao_Detalhe::Editando() const
{
    return MainTable && (MainTable->State() == DataSetState::Insert || MainTable->State() == DataSetState::Edit);
}

// Shared path of the search buttons: runs the query, puts the chosen value in the field and then
// calls that field's leave handler, so that a searched code gets its description just as a typed
// one does.
void TF_Recebimento_Titulo_Conversao_Detalhe::Pesquisa(const QString &campo, const QString &sql, int coluna, bool busca,
                                                       QObject *botao)
{
    QVariantMap p;
    // The company is bound only when the text asks for it, which among these queries happens just
    // for the expense codes under a unified chart of accounts. It is CODIGO_EMPRESA, not the local
    // company.
    if (sql.contains(QLatin1String(":EMPRESA")))
        p.insert(QStringLiteral("EMPRESA"), MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // A null result means nothing was chosen, and the record is left untouched, without even
    // entering edit state.
    const QVariant valor = PesquisaGlobal(sql, coluna, busca, p);
    if (valor.isNull())
        return;
    Query &t = *MainTable;
    // Only a browsed record needs Edit; one being inserted or already edited keeps its state.
    if (t.State() == DataSetState::Browse)
        t.Edit();
    t.FieldByName(campo).SetValue(valor);
    // Setting the value from code is not the same as leaving the field, so the handler has to be
    // called by hand. A new searchable field needs an entry here, or its description will not
    // follow the search.
    const std::pair<const char *, void (TF_Recebimento_Titulo_Conversao_Detalhe::*)(QObject *)> saidas[] = {
        {"CODIGO_EMPRESA_LOCAL", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_LocalExit},
        {"CODIGO_EMPRESA", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpresaExit},
        {"CODIGO_ESPECIE", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieExit},
        {"CODIGO_REPRESENTANTE", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_RepresentanteExit},
        {"CODIGO_EMPENHO", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpenhoExit},
        {"ID_ESPECIE_COBRANCA", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieCobrancaExit},
        {"CODIGO_BANCO", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_BancoExit},
        {"CODIGO_INDICE", &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_IndiceExit}};
    // Whole names are compared, so CODIGO_EMPRESA_LOCAL does not also run the handler of
    // CODIGO_EMPRESA; at most one entry matches.
    for (const auto &[nome, saida] : saidas)
        if (campo == QLatin1String(nome))
            (this->*saida)(botao);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(QObject *Sender)
{
    // The first field is chosen before the base class's FormShow runs.
    FirstTabField = DBEdit_Local;
    TCF_Recebimento_Titulo_Conversao_Detalhe::FormShow(Sender);
    // Read at each showing, before the label and the expense search use it. The label changes for
    // any non-zero value, while the account condition of the search applies only when it is
    // exactly 1.
    plano_contas_unificado = ::RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado != 0 ? tr("Conta Contábil") : tr("Empenho"));
    // These lookups write into the record, so they are kept to insert and edit. The billing kind's
    // handler would otherwise put a merely browsed title into edit state.
    if (Editando()) {
        // A new title shows the descriptions of what it took from the settled one.
        MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))
            .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                          QStringLiteral("CODIGO_CLIENTE"), QString(),
                                          MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()));
        // The handlers ignore their sender, so null will do.
        DBEdit_LocalExit(nullptr);
        DBEdit_EmpenhoExit(nullptr);
        DBEdit_RepresentanteExit(nullptr);
        DBEdit_EspecieCobrancaExit(nullptr);
    }
    // These three also serve a browsed title: company and bank go to labels, and the index handler
    // writes its description only while editing but sets the display formats in any state.
    DBEdit_EmpresaExit(nullptr);
    DBEdit_BancoExit(nullptr);
    DBEdit_IndiceExit(nullptr);
    // The same editor is reused for each title, and leaving the original due date on a new one
    // disables this field, so it is enabled again at each showing.
    DBDate_Vencimento->setEnabled(true);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // F3 acts as the search button of the field that has the focus. If no listed field has it, or
    // its button is disabled, the key goes on to the base class.
    if (Key == Qt::Key_F3) {
        const std::pair<QWidget *, SpeedButton *> pares[] = {
            {DBEdit_Local, b_Local},       {DBEdit_Empresa, b_empresa},
            {DBEdit_Especie, B_Especie},   {DBEdit_Representante, b_representante},
            {DBEdit_Empenho, b_empenho},   {DBEdit_EspecieCobranca, b_Especie_Cobranca},
            {DBEdit_Banco, b_banco},       {DBEdit_Indice, b_indice}};
        for (const auto &[campo, botao] : pares)
            if (QApplication::focusWidget() == campo && botao->isEnabled()) {
                // The key is marked as used before the click opens the search, and the return
                // keeps the base class from handling it as well.
                Key = 0;
                botao->Click();
                return;
            }
    }
    TCF_Recebimento_Titulo_Conversao_Detalhe::FormKeyDown(Sender, Key, Shift);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_LocalExit(QObject *)
{
    // The company name is stored in the record, not in a label, so nothing is done while browsing.
    if (!Editando())
        return;
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString(),
                                      MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()));
}

// Writes only to a label, so it needs no editing state and FormShow can call it for a browsed
// title as well.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpresaExit(QObject *)
{
    Label_NomeEmpresa->setText(::RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                   QStringLiteral("CODIGO_EMPRESA"), QString(),
                                                   MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value())
                                   .toString());
}

// FormShow does not call this one: a new title already gets the description along with its
// proposed kind when the row is inserted. The code is text, such as NPR, and is passed on as a
// string.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieExit(QObject *)
{
    if (!Editando())
        return;
    MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_ESPECIE"), QString(),
                                      MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_RepresentanteExit(QObject *)
{
    // Works like the local company's handler: the name belongs to the record, so it is looked up
    // only during insert or edit.
    if (!Editando())
        return;
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"))
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_REPRESENTANTE"), QString(),
                                      MainTable->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()));
}

// Fetches just the description. Whether the code belongs to an accepted group, and its account to
// the company, is decided in Q_Titulo_DestinoBeforePost, so an unsuitable code can still show a
// description here.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpenhoExit(QObject *)
{
    const Field &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    if (!Editando() || codigo.IsNull())
        return;
    MainTable->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_EMPENHO"), QString(), codigo.Value()));
}

// Unlike its neighbours, this handler opens the edit itself when the title is being browsed, so
// leaving the field with a code present puts the record into edit state. An empty code returns
// before that and changes nothing.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieCobrancaExit(QObject *)
{
    const Field &codigo = MainTable->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (codigo.IsNull())
        return;
    if (MainTable->State() == DataSetState::Browse)
        MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), codigo.Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_BancoExit(QObject *)
{
    const Field &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO"));
    // An empty code clears the label; since the form is reused, the previous title's bank name
    // would otherwise stay on screen.
    Label_NomeBanco->setText(codigo.IsNull() ? QString()
                                             : ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                                                   QStringLiteral("CODIGO_BANCO"), QString(), codigo.Value())
                                                   .toString());
}

// Does two separate things with the index: stores its description while editing, and takes its
// mask for displaying amounts in any state.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_IndiceExit(QObject *)
{
    Query &t = *MainTable;
    const Field &codigo = t.FieldByName(QStringLiteral("CODIGO_INDICE"));
    if (Editando())
        t.FieldByName(QStringLiteral("DESCRICAO_INDICE"))
            .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_INDICE"), QString(), codigo.Value()));
    const QString mascara = ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.INDICE"), QStringLiteral("MASCARA"),
                                                QStringLiteral("CODIGO_INDICE"), QString(), codigo.Value())
                                .toString();
    // An index without a mask leaves the formats as they are, such as the two decimals set when
    // the list was opened.
    if (mascara.isEmpty())
        return;
    // The mask goes on the query's fields rather than on the inputs. Discount and rebate keep
    // their two decimals and the daily interest its four.
    for (const char *nome : {"VALOR", "MULTA", "DESPESAS"})
        t.FieldByName(QLatin1String(nome)).DisplayFormat = mascara;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBDate_VencimentoOriginalExit(QObject *)
{
    Query &t = *MainTable;
    // Only a new title copies the date. On a saved one the due date may have been changed on
    // purpose, and passing through this field must not overwrite it.
    if (t.State() != DataSetState::Insert)
        return;
    // Entering 10 March as the original due date makes 10 March the due date too. The field is
    // then disabled, so on a new title both dates stay equal until the form is shown again.
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    DBDate_Vencimento->setEnabled(false);
    // The focus is moved explicitly past the due date, which has just been disabled and cannot
    // receive it.
    DBEdit_Indice->setFocus();
}

// Entering the discount enables its date again, because DBDate_DescontoEnter may have disabled it
// and a disabled field would be skipped by Tab. The date field then decides anew from the amount
// typed.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_DescontoEnter(QObject *)
{
    DBDate_Desconto->setEnabled(true);
}

// A discount date makes sense only with a discount. With 5.00 the user stays in the field; with 0
// the date is cleared, the field is disabled and the focus goes on to the expenses.
void TF_Recebimento_Titulo_Conversao_Detalhe::DBDate_DescontoEnter(QObject *)
{
    Query &t = *MainTable;
    if (t.FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0)
        return;
    // Clearing writes to the record, so it is skipped while browsing; disabling the field and
    // moving the focus happen in any state.
    if (Editando())
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    DBDate_Desconto->setEnabled(false);
    DBEdit_Despesas->setFocus();
}

// Called by the list window's hook before each post of a destination title. It completes the
// kind's key and then tests the expense code; Abort leaves the method and stops the post, so the
// tests after it are not reached.
void TF_Recebimento_Titulo_Conversao_Detalhe::Q_Titulo_DestinoBeforePost(Query &t)
{
    auto campo = [&t](const char *nome) -> Field & { return t.FieldByName(QLatin1String(nome)); };
    // The user picks the kind by its code, while the title also stores a key. MIN settles on the
    // lowest key if several rows share the code, and gives null if none has it. It is derived
    // again at each save, so the key follows a changed code.
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(SelectValue(QStringLiteral("SELECT MIN(SEQUENCIAL_ESPECIE_TITULO) FROM ORVIK_FIN.ESPECIE_TITULO\n"
                                             " WHERE CODIGO_ESPECIE = :ESPECIE"),
                              {{QStringLiteral("ESPECIE"), campo("CODIGO_ESPECIE").AsString()}}));
    // The setting is read afresh here, not taken from the member, which is filled only when the
    // editor is shown.
    const int unificado = ::RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // An empty expense code equals no row in SQL, so it finds no group and is refused just like a
    // code of another group type.
    const QVariant grupo = SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_GER.EMPENHO E\n"
                                                      "  JOIN ORVIK_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                                                      " WHERE E.CODIGO_EMPENHO = :CODIGO AND G.TIPO IN ('R', 'I')"),
                                       {{QStringLiteral("CODIGO"), campo("CODIGO_EMPENHO").Value()}});
    if (grupo.isNull()) {
        MessageDlg(unificado != 0
                       ? tr("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                       : tr("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (unificado == 1 && !campo("CODIGO_EMPENHO").IsNull()) {
        // Repeats the search's company condition for codes typed by hand, and also requires the
        // code to be active and of financial type 1. For a title of company 3 it accepts accounts
        // of company 3 and, if FILIAL lists 3 as a branch of company 1, those of company 1 too, in
        // both cases only accounts without children.
        const QVariant conta = SelectValue(QStringLiteral("SELECT 1 FROM ORVIK_GER.EMPENHO E\n"
                                                          " WHERE E.CODIGO_EMPENHO = :CODIGO AND E.ATIVO = 1\n"
                                                          "   AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND ") +
                                               QLatin1String(kContaDaEmpresa),
                                           {{QStringLiteral("CODIGO"), campo("CODIGO_EMPENHO").Value()},
                                            {QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
        if (conta.isNull()) {
            MessageDlg(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                          "É necessário configurá-la no cadastro de Plano de Contas! "),
                       MsgDlgType::mtError, mbOK);
            Abort();
        }
    }
}
