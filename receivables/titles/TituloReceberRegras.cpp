/*
 * Fills in, checks and completes receivable title rows while they are inserted, edited and saved
 * through a cached query. Instala() ties three steps to the query's events: defaults on insert,
 * the numbered checks before a post, and housekeeping after it. AposAplicar() is not tied to an
 * event; it has to be called once the row has reached the database, because it links the title to
 * its invoice and may move the due date there. A failed check shows a message and aborts, which
 * stops the post. The steps share vSelecao, which lets one save pass without rules, and the editor
 * callbacks, which are tested before use so each may be left unset.
 */
#include "receivables/titles/TituloReceberRegras.h"

#include "framework/db/Currency.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/routines/EdicaoTitulos.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "receivables/titles/NotasSaidaAbertas.h"

#include <QCoreApplication>
#include <initializer_list>
#include <utility>

using orvik::Field;
using orvik::MsgDlgType;
using orvik::Query;

namespace receivables {

namespace {

// The context string has to match the one in the QT_TRANSLATE_NOOP entries of ValidaEntidades(),
// otherwise those messages are shown untranslated.
QString tr(const char *text) { return QCoreApplication::translate("TF_Titulo_Receber_Novo", text); }

// Runs a statement and returns the first column of its first row, or an invalid QVariant when
// there is no row. Callers rely on that: toInt() then gives 0, toString() an empty text, toDate()
// an invalid date, and isNull() is true.
QVariant Valor(const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> parametros = {})
{
    Query q;
    q.SQL.SetText(sql);
    for (const auto &[nome, valor] : parametros)
        q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// Counterpart of Valor() for statements without a result. The number of affected rows is not
// reported, so a DELETE or UPDATE that matches nothing passes silently.
void Executa(const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> parametros)
{
    Query q;
    q.SQL.SetText(sql);
    for (const auto &[nome, valor] : parametros)
        q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.ExecSQL();
}

// Does not return: Abort() leaves the calling check and the post it runs in, so code after a call
// may assume that the tested condition holds.
[[noreturn]] void Recusa(const QString &mensagem, MsgDlgType tipo)
{
    orvik::MessageDlg(mensagem, tipo, orvik::mbOK);
    orvik::Abort();
}

// Null, empty and blank text count as empty, but "0" does not. Codes where zero also means "none"
// need a separate test, as in ValidaEntidades().
bool Vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

} // namespace

TituloReceberRegras::TituloReceberRegras(Query &titulos, Query *empresas) : m_titulos(titulos), m_empresas(empresas)
{
}

// The handlers capture this object, so it must stay alive as long as the query can still fire
// them. They ignore the query passed in and work on m_titulos.
void TituloReceberRegras::Instala()
{
    m_titulos.AfterInsert = [this](Query &) { NovoTitulo(); };
    m_titulos.BeforePost = [this](Query &) { AntesDeGravar(); };
    m_titulos.AfterPost = [this](Query &) { AposGravar(); };
}

// Runs after the query has opened a new row, and sets the values the user starts from. The later
// steps recompute or check several of them, so a default here may still change before the save.
void TituloReceberRegras::NovoTitulo()
{
    Query &q = m_titulos;
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };

    // The key is drawn now rather than by the database at insert time, because
    // ValidaAdiantamento() and AposAplicar() look the title up by it. PostgreSQL does not give
    // sequence numbers back, so a cancelled insert leaves a gap.
    const QVariant chave = Valor(QStringLiteral("SELECT nextval('orvik_fin.sq_titulo_receber')"));
    campo("SEQUENCIAL_TITULO_RECEBER").SetValue(chave);
    campo("CHAVE").SetValue(chave);
    campo("check").SetAsInteger(0);

    // The company comes from the current row of the companies query if there is one, open and not
    // empty. A missing query, an empty result or a code of 0 falls back to the current company.
    qint64 empresa = 0;
    if (m_empresas && m_empresas->Active() && !m_empresas->IsEmpty())
        empresa = m_empresas->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    if (empresa == 0)
        empresa = ::RetornaEmpresaCorrente().toLongLong();
    campo("CODIGO_EMPRESA").SetAsInteger(empresa);
    campo("CODIGO_EMPRESA_LOCAL").SetAsInteger(empresa);
    // Called after both company fields have their default, so the callback finds them filled. It
    // is left out while an invoiced note is open.
    if (!NotasSaida().NotaFaturadaAberta() && editor.SaidaEmpresaLocal)
        editor.SaidaEmpresaLocal();

    // Origin "D" and MANUAL = 1 belong together: AntesDeGravar() derives MANUAL from the origin
    // again on insert, so a changed origin turns it to 0.
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("MANUAL").SetAsInteger(1);
    campo("SITUACAO_APROVACAO").SetAsString(QStringLiteral("P"));
    campo("DESCRICAO_SITUACAO_APROVACAO").SetAsString(QStringLiteral("Pendente"));
    campo("CODIGO_INDICE").SetValue(
        Valor(QStringLiteral("SELECT /*PRG #4049*/ CODIGO_INDICE FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :e"),
              {{"e", empresa}}));
    campo("DATA_EMISSAO").SetAsDate(Hoje());

    // Proposes the kind with the highest code. The "C" collation compares bytes, not language
    // order, so among "10", "DUP" and "NF" it picks "NF", and a lower-case code would rank above
    // all three. With no kinds registered both fields stay unset.
    Query especie;
    especie.SQL.SetText(QStringLiteral("SELECT /*PRG #4049*/ CODIGO_ESPECIE, DESCRICAO FROM ORVIK_FIN.ESPECIE_TITULO\n"
                                       " ORDER BY CODIGO_ESPECIE COLLATE \"C\" DESC LIMIT 1"));
    especie.Open();
    if (!especie.IsEmpty()) {
        campo("CODIGO_ESPECIE").SetValue(especie.Fields(0).Value());
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie.Fields(1).Value());
    }

    campo("VALOR_FECHAMENTO_CAMBIO").SetAsInteger(0);
    // The national currency is taken from the configuration and its symbol from the index table;
    // if either row is missing the field becomes null.
    campo("CIFRA_MOEDA_NACIONAL")
        .SetValue(Valor(QStringLiteral("SELECT /*PRG #4049*/ I.CIFRA FROM ORVIK.CONFIG_ORVIK C\n"
                                       "  JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = C.MOEDA_NACIONAL")));
    campo("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
}

// Tells a tick in the "check" column from a real edit, so that marking rows in a list does not set
// off the whole set of checks.
bool TituloReceberRegras::SoMarcacao() const
{
    // A new row is never treated as a mere tick, so inserts go on to the checks.
    if (m_titulos.State() != orvik::DataSetState::Edit)
        return false;
    const Field *marca = m_titulos.FindField(QStringLiteral("check"));
    // Both sides are compared as integers, so null and 0 count as the same unticked state.
    return marca && marca->Value().toInt() != marca->OldValue().toInt();
}

// Brings the derived fields up to date and refuses an invalid title before it is posted. The order
// matters: values looked up or reloaded by one step are read by later ones, and the first refusal
// ends the run, so the user sees one message at a time.
void TituloReceberRegras::AntesDeGravar()
{
    if (vSelecao || SoMarcacao())
        return;
    Query &q = m_titulos;
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };
    const bool insercao = q.State() == orvik::DataSetState::Insert;

    // 1, 2
    if (insercao)
        campo("MANUAL").SetAsInteger(campo("ORIGEM").AsString() == QLatin1String("D") ? 1 : 0);
    // Looked up from the code at every save, so the internal key follows a changed kind; an
    // unknown code leaves it null.
    campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(Valor(QStringLiteral("SELECT /*PRG #4049*/ SEQUENCIAL_ESPECIE_TITULO FROM ORVIK_FIN.ESPECIE_TITULO\n"
                                       " WHERE CODIGO_ESPECIE = :c"),
                        {{"c", campo("CODIGO_ESPECIE").AsString()}}));
    // 3
    if (editor.RecarregaParametros)
        editor.RecarregaParametros();
    // 4
    if (insercao && !NotasSaida().FaturamentoNotaSaidaAberto() && !NotasSaida().NotaFaturadaAberta() &&
        campo("ORIGEM").AsString() == QLatin1String("F"))
        Recusa(tr("Não é possível incluir títulos com a Origem Faturamento!"), orvik::MsgDlgType::mtInformation);
    // 5
    campo("DESCRICAO_TITULO")
        .SetValue(Vazio(campo("CODIGO_CLIENTE")) ? campo("DESCRICAO_EMPENHO").Value()
                                                 : campo("RAZAO_SOCIAL_CLIENTE").Value());
    // 6
    const QString tipoGrupo =
        Valor(QStringLiteral("SELECT /*PRG #4049*/ G.TIPO FROM ORVIK_GER.EMPENHO E\n"
                             "  JOIN ORVIK_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
                             " WHERE E.CODIGO_EMPENHO = :e"),
              {{"e", campo("CODIGO_EMPENHO").Value()}})
            .toString();
    // Only groups of type "R" or "I" are accepted. A title without an account, or whose account
    // has no group, yields an empty type and is refused here too. The unified chart of accounts
    // changes just the wording of the message.
    if (tipoGrupo != QLatin1String("R") && tipoGrupo != QLatin1String("I"))
        Recusa(plano_contas_unificado == 1
                   ? tr("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                   : tr("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
               orvik::MsgDlgType::mtError);
    // 7
    ValidaContaContabil(insercao);
    // 8
    campo("TIPO_COBRANCA")
        .SetValue(Valor(QStringLiteral("SELECT /*PRG #4049*/ TIPO FROM ORVIK_FIN.ESPECIE_COBRANCA\n"
                                       " WHERE ID_ESPECIE_COBRANCA = :e"),
                        {{"e", campo("ID_ESPECIE_COBRANCA").Value()}}));
    // 9
    if (editor.ValidaContaCorrente)
        editor.ValidaContaCorrente();
    if (editor.MostraCorrespondente)
        editor.MostraCorrespondente(!Vazio(campo("SEQ_CONTA_CORRESPONDENTE")));
    // 10, 11
    ValidaAdiantamento();
    ValidaEntidades();
    // 12: a manual title may be back-dated by at most N days, never post-dated.
    if (orvik::ConfereDataEmissaoAvulsa(q, Hoje()) && editor.TravaDataEmissao)
        editor.TravaDataEmissao();
    // 13
    if (campo("ORIGEM").AsString() != QLatin1String("F")) {
        // Titles of an origin other than "F" take their creator and creation date as approver and
        // approval date. Values already present are kept, so a recorded approval is not
        // overwritten by a later save.
        if (Vazio(campo("USUARIO_APROVA")))
            campo("USUARIO_APROVA").SetValue(campo("USUARIO_CRIACAO").Value());
        if (Vazio(campo("DATA_APROVA")))
            campo("DATA_APROVA").SetValue(campo("DATA_CRIACAO").Value());
    }
}

// Checks the cost object and, with a unified chart of accounts, the ledger account behind the
// title's account. Depending on that account the cost object is demanded, tested or cleared.
void TituloReceberRegras::ValidaContaContabil(bool insercao)
{
    Query &q = m_titulos;
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };
    const qint64 empresaParametros = EmpresaParametros ? EmpresaParametros() : 0;
    // The parameters are read for the company given by the callback; if it is unset or returns 0,
    // the title's own company is used. A company without a parameter row counts as "not
    // mandatory".
    const QVariant obrigatorio = Valor(QStringLiteral("SELECT /*PRG #4049*/ OBRIGATORIO_OBJETO_CUSTO\n"
                                                      "  FROM ORVIK_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :e"),
                                       {{"e", empresaParametros ? QVariant(empresaParametros)
                                                                : campo("CODIGO_EMPRESA").Value()}});
    const bool semObjeto = Vazio(campo("CODIGO_OBJETO_CUSTO"));
    // The demand applies to new titles only. With the parameter at 1, an insert without a cost
    // object is stopped, while an existing title without one can still be edited and saved.
    auto exigeObjeto = [&] {
        if (insercao && obrigatorio.toInt() == 1 && semObjeto) {
            orvik::ShowMessage(tr("Objeto de Custo Obrigatório"));
            orvik::Abort();
        }
    };
    // Without the unified chart there is no ledger account to consult, so the parameter alone
    // decides.
    if (plano_contas_unificado != 1) {
        exigeObjeto();
        return;
    }

    // The ledger account of the title's account, in the title's company or one of its branches.
    Query conta;
    // An account may exist both in the title's company and in the related one found through
    // FILIAL. The ORDER BY puts the title's own company first, so LIMIT 1 takes the other only
    // when the first has none.
    conta.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4049*/ CC.CODIGO_CONTA_CONTABIL, CC.POSSUI_CENTRO_CUSTO,\n"
        "       PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS, E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO\n"
        "  FROM ORVIK_GER.EMPENHO E\n"
        "  JOIN ORVIK_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
        " WHERE E.CODIGO_EMPENHO = :empenho\n"
        "   AND (CC.CODIGO_EMPRESA = :empresa OR CC.CODIGO_EMPRESA IN (\n"
        "        SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))\n"
        " ORDER BY CASE WHEN CC.CODIGO_EMPRESA = :empresa THEN 0 ELSE 1 END LIMIT 1"));
    conta.ParamByName(QStringLiteral("empenho")).SetValue(campo("CODIGO_EMPENHO").Value());
    conta.ParamByName(QStringLiteral("empresa")).SetValue(campo("CODIGO_EMPRESA").Value());
    conta.Open();

    // Only an account that keeps cost centres may carry a cost object.
    if (!conta.IsEmpty() && conta.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 1) {
        exigeObjeto();
        if (!semObjeto) {
            // The object must be active and linked to this very ledger account. The query yields 1
            // or no row at all, so a null result means "not permitted".
            const QVariant permitido = Valor(
                QStringLiteral("SELECT /*PRG #4049*/ 1 FROM ORVIK_GER.OBJETO_CUSTO O\n"
                               "  JOIN ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = "
                               "O.CODIGO_OBJETO_CUSTO\n"
                               " WHERE O.CODIGO_OBJETO_CUSTO = :o AND O.ATIVO = 1 AND X.CODIGO_CONTA_CONTABIL = :c"),
                {{"o", campo("CODIGO_OBJETO_CUSTO").Value()},
                 {"c", conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()}});
            if (permitido.isNull())
                Recusa(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                       orvik::MsgDlgType::mtError);
        }
    } else {
        // Also reached when no ledger account was found, so a cost object typed by the user is
        // dropped in both cases.
        campo("CODIGO_OBJETO_CUSTO").Clear();
    }

    if (Vazio(campo("CODIGO_EMPENHO")))
        return;
    // The account must have been found, be active, be marked for the financial module and have no
    // child accounts, meaning that titles go on the lowest level only. One message covers all four
    // reasons.
    const bool valida = !conta.IsEmpty() && conta.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 1 &&
                        conta.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 1 &&
                        conta.FieldByName(QStringLiteral("FILHOS")).AsInteger() == 0;
    if (!valida)
        Recusa(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                  "necessário configurá-la no cadastro de Plano de Contas! "),
               orvik::MsgDlgType::mtError);
}

// Keeps the reimbursement titles of a supplier advance from exceeding the advance. Titles not
// linked to an advance leave after the first lookup.
void TituloReceberRegras::ValidaAdiantamento()
{
    Query &q = m_titulos;
    const QVariant chave = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    const QVariant adiantamento =
        Valor(QStringLiteral("SELECT /*PRG #4049*/ ID_ADIANTAMENTO_FORNECEDOR FROM ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO\n"
                             " WHERE SEQUENCIAL_TITULO_RECEBER = :t"),
              {{"t", chave}});
    if (adiantamento.isNull())
        return;
    // Stays set on the object until AposGravar() puts it back to 0 after the post.
    id_adiantamento_fornecedor = adiantamento.toLongLong();

    Query a;
    // Reads the advance's limit, what was paid on its payable title, and the total of the other
    // receivable titles linked to it. This title is excluded by its key, since its stored value
    // may be outdated; the value being saved is added below instead. Missing sums count as 0.
    a.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4049*/ A.DATA_CRIACAO, ROUND(COALESCE(A.VALOR_ADIANTAMENTO, 0), 2) VALOR_ADIANTAMENTO,\n"
        "       ROUND(COALESCE((SELECT SUM(V.VALOR_PAGO) FROM ORVIK_MAT.VENCIMENTOS_NOTA V\n"
        "                        WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2) VALOR_PAGO,\n"
        "       ROUND(COALESCE((SELECT SUM(T.VALOR) FROM ORVIK_FIN.ADIANTAMENTO_RESARCIMENTO R\n"
        "                         JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = "
        "R.SEQUENCIAL_TITULO_RECEBER\n"
        "                        WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR\n"
        "                          AND R.SEQUENCIAL_TITULO_RECEBER <> :t), 0), 2) TOTAL_TITULO\n"
        "  FROM ORVIK_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :a"));
    a.ParamByName(QStringLiteral("t")).SetValue(chave);
    a.ParamByName(QStringLiteral("a")).SetValue(adiantamento);
    a.Open();
    if (a.IsEmpty())
        return;
    using orvik::Currency;
    const Currency valor = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    const Currency pago = a.FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency();
    const Currency totalTitulo = a.FieldByName(QStringLiteral("TOTAL_TITULO")).AsCurrency();
    const Currency limite = a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsCurrency();
    // Reaching the limit exactly is allowed. With an advance of 1000.00, 300.00 paid and 500.00 in
    // other titles, a title of 200.00 gives 1000.00 and passes, while 200.01 gives 1000.01 and is
    // refused.
    if ((valor + pago + totalTitulo).Round(2) <= limite)
        return;
    const QString f = QStringLiteral("####0.00");
    orvik::ShowMessage(tr("Este título pertence a um Adiantamento de Fornecedores do dia ") +
                       a.FieldByName(QStringLiteral("DATA_CRIACAO")).AsString() +
                       tr(".A somatória dos ressarcimentos: ") + orvik::FormatFloat(f, totalTitulo + valor) +
                       tr(" com valor compensado :") + orvik::FormatFloat(f, pago) +
                       tr(", ultrapassa o valor do adiantamento:") + orvik::FormatFloat(f, limite) +
                       tr(". Por Favor, verifique!"));
    orvik::Abort();
}

// Refuses a title whose client, issuer or agent is inactive. The three go through one loop over a
// table, so a further party needs only another entry.
void TituloReceberRegras::ValidaEntidades()
{
    Query &q = m_titulos;
    // The first two names are fields of the title; the next two are the table and key column used
    // to find the party. The message is only marked for translation here and is translated when
    // shown, because the table is static.
    struct Parte {
        const char *codigo;
        const char *nome;
        const char *tabela;
        const char *chave;
        const char *mensagem;
    };
    static const Parte partes[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "ORVIK_FIN.CLIENTE", "CODIGO_CLIENTE",
         QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Atenção! Esse Cliente encontra-se inativado no Sistema. "
                                                     "Verificar o Cadastro de Entidades! ")},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "ORVIK_FIN.CLIENTE", "CODIGO_CLIENTE",
         QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Atenção! Esse Emitente encontra-se inativado no Sistema. "
                                                     "Verificar o Cadastro de Entidades! ")},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "ORVIK_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Atenção! Esse Agente encontra-se inativado no Sistema. "
                                                     "Verificar o Cadastro de Entidades! ")},
    };
    for (const Parte &p : partes) {
        const Field &codigo = q.FieldByName(QLatin1String(p.codigo));
        // A party is checked only when it has a code other than 0 and a name; anything else counts
        // as not filled in.
        if (Vazio(codigo) || codigo.AsFloat() == 0 || Vazio(q.FieldByName(QLatin1String(p.nome))))
            continue;
        // Activity is kept on the entity, not on the client or agent, so the code is first turned
        // into its ID_ENTIDADE. Any answer but 1 refuses the title.
        const QVariant entidade = ::RetornaValorCampo(QLatin1String(p.tabela), QStringLiteral("ID_ENTIDADE"),
                                                      QLatin1String(p.chave), {}, codigo.Value());
        if (::EntidadeAtiva(entidade.toDouble()) != 1)
            Recusa(tr(p.mensagem), orvik::MsgDlgType::mtError);
    }
}

// Runs after the post, when the row is accepted but AposAplicar() has yet to come. It leaves
// vSelecao set on purpose, since AposAplicar() still has to read it.
void TituloReceberRegras::AposGravar()
{
    if (vSelecao)
        return;
    id_adiantamento_fornecedor = 0;
    // With data replication switched on, the company is locked in the editor once a saved title
    // has one.
    if (::RetornaConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1 &&
        !Vazio(m_titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA"))) && editor.TravaEmpresa)
        editor.TravaEmpresa();
    if (editor.LembraBancoConta)
        editor.LembraBancoConta();
}

// Completes the save in the database. It needs the title's row to be there already, because the
// due date is updated by key.
void TituloReceberRegras::AposAplicar()
{
    // The flag covers exactly one save: AntesDeGravar() and AposGravar() skip their work on it,
    // and it is cleared here, at the end, so that the next save is checked again.
    if (vSelecao) {
        vSelecao = false;
        return;
    }
    Query &q = m_titulos;
    const QVariant chave = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    const NotasSaidaAbertas &notas = NotasSaida();
    // avulsa decides which of the two kinds of invoice the title is linked to, so at most one of
    // the two inserts runs.
    if (notas.NotaFaturadaAberta() && !avulsa) {
        const QVariant nota = notas.NotaFaturadaAtual();
        // An order number of 0 means there is none and is stored as null. Saving the title again
        // does not add a second link, but refreshes the order on the existing one.
        const QVariant pedido = notas.PedidoNotaFaturadaAtual() ? QVariant(notas.PedidoNotaFaturadaAtual()) : QVariant();
        Executa(QStringLiteral("INSERT /*PRG #4049*/ INTO ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER\n"
                               "  (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)\n"
                               "VALUES (:t, :p, :n)\n"
                               "ON CONFLICT (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)\n"
                               "DO UPDATE SET SEQUENCIAL_PEDIDO = EXCLUDED.SEQUENCIAL_PEDIDO"),
                {{"t", chave}, {"p", pedido}, {"n", nota}});
    }
    // This link holds nothing beyond its two key columns, so on a repeated save there is nothing
    // to update and the existing row is left as it is.
    if (notas.NotaAvulsaAberta() && avulsa) {
        Executa(QStringLiteral("INSERT /*PRG #4049*/ INTO ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER\n"
                               "  (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES (:t, :n)\n"
                               "ON CONFLICT (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) DO NOTHING"),
                {{"t", chave}, {"n", QVariant(notas.NotaAvulsaAtual())}});
    }

    // The extended due date saves the row once more, at most once.
    if (m_prorrogando)
        return;
    const QDate vencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    if (!vencimento.isValid())
        return;
    // The database function works out the date for the title's local company. An empty answer or
    // an unchanged date ends the method without a second write.
    const QDate prorrogado =
        Valor(QStringLiteral("SELECT /*PRG #4049*/ PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:empresa, :data)"),
              {{"empresa", q.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()}, {"data", vencimento}})
            .toDate();
    if (!prorrogado.isValid() || prorrogado == vencimento)
        return;
    // While the flag is set, a nested call returns before the due-date step, which prevents an
    // endless chain of extensions. The small struct clears it on every way out, including when a
    // check aborts the post below.
    m_prorrogando = true;
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_prorrogando};
    // The checks run again on the moved date; the row already applied in this
    // transaction takes it by its key (applying the cache again would repeat an insert).
    q.Edit();
    // The post fires AntesDeGravar() once more, now in edit state, so the checks meant for
    // inserts, such as the mandatory cost object, are not repeated.
    q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(prorrogado);
    q.Post();
    Executa(QStringLiteral("UPDATE /*PRG #4049*/ ORVIK_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = :d\n"
                           " WHERE SEQUENCIAL_TITULO_RECEBER = :t"),
            {{"d", prorrogado}, {"t", chave}});
}

bool TituloReceberRegras::habilitarDataEmissao(Query &dados) { return orvik::HabilitarDataEmissao(dados); }

// Removes all messages recorded for the title; a title without any is no error. Since
// InsereInconsistencia() only adds rows, this has to run first when a title is examined anew, or
// old messages remain beside the new ones.
void TituloReceberRegras::LimpaInconsistencias(qint64 sequencial_titulo_receber)
{
    Executa(QStringLiteral("DELETE /*PRG #4049*/ FROM ORVIK_FIN.TITULO_RECEB_INCONSISTENCIA\n"
                           " WHERE SEQUENCIAL_TITULO_RECEBER = :t"),
            {{"t", sequencial_titulo_receber}});
}

// Adds one message per call under its own sequence number, so a title can hold several, and the
// same text twice if it is reported twice.
void TituloReceberRegras::InsereInconsistencia(const QString &msg, qint64 sequencial_titulo_receber)
{
    Executa(QStringLiteral("INSERT /*PRG #4049*/ INTO ORVIK_FIN.TITULO_RECEB_INCONSISTENCIA\n"
                           "  (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)\n"
                           "VALUES (nextval('orvik_fin.sq_titulo_receb_inconsistencia'), :t, :m)"),
            {{"t", sequencial_titulo_receber}, {"m", msg}});
}

} // namespace receivables
