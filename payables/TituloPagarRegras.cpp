/*
 * Ties the rules of payable titles to the dataset's insert, post, edit and delete events. A new
 * row gets its key, company and defaults at insert; before a post, the row is completed and then
 * checked against numbered rules that run in order. A rule that fails shows a message and aborts,
 * which ends the post or deletion. The rules work on the current row of m_titulos but read stored
 * titles, suppliers, contracts and permissions through queries of their own. Optional callbacks in
 * editor let the screen answer questions and move the focus, and v_origem relaxes one deletion
 * check.
 */
#include "payables/TituloPagarRegras.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/EdicaoTitulos.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <initializer_list>
#include <utility>

using orvik::Field;
using orvik::MsgDlgType;
using orvik::Query;

namespace payables {

namespace {

// The context must stay the same as the one in the QT_TRANSLATE_NOOP calls below. Those only mark
// a literal for extraction, and the lookup happens here when the message is shown.
QString tr(const char *text) { return QCoreApplication::translate("TF_Titulo_Pagar", text); }

// First column of the first row of a statement with bound values (null when none).
QVariant Valor(const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> parametros)
{
    // A local query keeps these lookups away from the title dataset, whose row is in the middle of
    // being posted when AntesDeGravar calls this.
    Query q;
    q.SQL.SetText(sql);
    for (const auto &[nome, valor] : parametros)
        q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
    // A missing row and a null first column give the same null, so callers that test isNull()
    // treat both as "not found". A statement whose first column may be null cannot be used to
    // prove that a row exists.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// A refusal: the message, then the silent abort that stops the post.
[[noreturn]] void Recusa(const char *mensagem, MsgDlgType tipo)
{
    // Callers rely on this never returning: they carry on after a failed check without an else or
    // a return of their own. Rules that must move the focus between the message and the abort
    // spell out both steps instead of calling this.
    orvik::MessageDlg(tr(mensagem), tipo, orvik::mbOK);
    orvik::Abort();
}

// Prepared to match UPPER(TRIM(USUARIO)) in the species statements; both sides must be normalised
// the same way or a permitted user would not be found.
QString UsuarioMaiusculo() { return ::RetornaUsuarioBanco().trimmed().toUpper(); }

// Whole number of a text the user typed; the conversion error otherwise.
qint64 Inteiro(const QString &texto)
{
    // The flag is needed because toLongLong gives 0 on failure, which is also a valid number. " 12
    // " gives 12, while an empty text, "12a" or "1.5" throws.
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw orvik::Error(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return v;
}

// Fields that start at 0 rather than null in a new title. Each name is looked up in the title
// dataset by NovoTitulo, so an entry added here must be a field of that dataset.
const char *const kZeradosNoNovo[] = {
    "VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
    "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
    "VALOR_FECHAMENTO_CAMBIO",
};

} // namespace

// Nothing is enforced until Instala runs. The title dataset is required; the company list may be
// null, and NovoTitulo tests for that as well as for a closed or empty list.
TituloPagarRegras::TituloPagarRegras(Query &titulos, Query *empresas) : m_titulos(titulos), m_empresas(empresas) {}

void TituloPagarRegras::Instala()
{
    // The handlers capture this object and ignore the dataset they are passed, so the object must
    // live as long as the dataset can still fire these events.
    m_titulos.AfterInsert = [this](Query &) { NovoTitulo(); };
    m_titulos.BeforePost = [this](Query &) { AntesDeGravar(); };
    m_titulos.AfterPost = [this](Query &) { AposGravar(); };
    m_titulos.AfterEdit = [this](Query &) { AposEditar(); };
    m_titulos.BeforeDelete = [this](Query &) { AntesDeExcluir(); };
}

// Fills the freshly inserted row without posting it, so the user can still change the defaults
// before AntesDeGravar checks them.
void TituloPagarRegras::NovoTitulo()
{
    Query &q = m_titulos;
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };

    // The key is set at insert, not at post, because AntesDeGravar already binds it in its
    // statements for the favoured party's text and the abatement.
    campo("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_TITULO_PAGAR")));

    const QVariant corrente = ::RetornaEmpresaCorrente();
    // Zero stands for "no company chosen". With company 7 current in the list and 3 as the user's
    // current company, the title belongs to 7, but its collection place is looked up with 3.
    // Without a usable list, both come from 3.
    qint64 empresa = 0;
    if (m_empresas && m_empresas->Active() && !m_empresas->IsEmpty())
        empresa = m_empresas->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    if (empresa == 0)
        empresa = corrente.toLongLong();
    campo("CODIGO_EMPRESA").SetAsInteger(empresa);
    campo("RAZAO_SOCIAL_EMPRESA").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"),
                                                                    QStringLiteral("RAZAO_SOCIAL"),
                                                                    QStringLiteral("CODIGO_EMPRESA"), {}, empresa));

    // The collection place follows the current company's parameter, not the title's company.
    QVariant local = ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.PARAMETROS"),
                                              QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                              QStringLiteral("CODIGO_EMPRESA"), {}, corrente);
    // A company with no collection place in its parameters collects at its own address in the
    // books: the current company's code is used.
    if (local.isNull())
        local = corrente;
    campo("CODIGO_EMPRESA_LOCAL").SetValue(local);
    campo("RAZAO_SOCIAL_LOCAL").SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"),
                                                                  QStringLiteral("RAZAO_SOCIAL"),
                                                                  QStringLiteral("CODIGO_EMPRESA"), {}, local));

    campo("CODIGO_USUARIO").SetAsInteger(::RetornaCodigoUsuario());
    campo("USUARIO_CRIACAO").SetAsString(::RetornaUsuarioBanco());
    // Origin D falls outside the origins that rules 5 and 8 of AntesDeGravar and the origin check
    // of AntesDeExcluir act on.
    campo("ORIGEM").SetAsString(QStringLiteral("D"));
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    for (const char *nome : kZeradosNoNovo)
        campo(nome).SetAsFloat(0);
    // The code and its description must agree: rule 13 of AntesDeGravar derives P or V again from
    // the description, so setting only the code here would not survive the post.
    campo("TIPO_DESCONTO").SetAsString(QStringLiteral("P"));
    campo("DESC_TIPO_DESCONTO").SetAsString(QStringLiteral("%"));

    // Default species: "DUP", else "TIT", else any other the user may use.
    Query especie;
    // Only the first row is used, so the ORDER BY makes the choice. If the user may use TIT with
    // key 9 and another species with key 4, TIT wins by rank 2 against 3; the key decides only
    // between species of equal rank.
    especie.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO\n"
        "  FROM ORVIK_FIN.ESPECIE_TITULO E\n"
        "  JOIN ORVIK_FIN.ESPECIE_TITULO_USUARIO U ON U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE UPPER(TRIM(U.USUARIO)) = :USUARIO\n"
        " ORDER BY CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 1 WHEN 'TIT' THEN 2 ELSE 3 END,\n"
        "          E.SEQUENCIAL_ESPECIE_TITULO"));
    especie.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioMaiusculo());
    especie.Open();
    // A user with no permitted species still gets a row to edit, with key 0 and empty texts. Rule
    // 12 of AntesDeGravar checks the permission again at post.
    if (especie.IsEmpty()) {
        campo("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(0);
        campo("CODIGO_ESPECIE").SetAsString({});
        campo("DESCRICAO_ESPECIE_TITULO").SetAsString({});
    } else {
        campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.Fields(0).Value());
        campo("CODIGO_ESPECIE").SetValue(especie.Fields(1).Value());
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie.Fields(2).Value());
    }

    // The currency index follows the title's company, not the current one. If that company has no
    // matching index, both fields are left as they were.
    Query moeda;
    moeda.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ P.CODIGO_INDICE, I.DESCRICAO\n"
                                     "  FROM ORVIK_FIS.EMPRESA P\n"
                                     "  JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = P.CODIGO_INDICE\n"
                                     " WHERE P.CODIGO_EMPRESA = :EMPRESA"));
    moeda.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    moeda.Open();
    if (!moeda.IsEmpty()) {
        campo("CODIGO_INDICE").SetValue(moeda.Fields(0).Value());
        campo("DESCRICAO_INDICE").SetValue(moeda.Fields(1).Value());
    }

    // The formats are copied at run time, so these amounts follow whatever format the VALOR field
    // has at this moment.
    const QString formato = campo("VALOR").DisplayFormat;
    for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(nome).DisplayFormat = formato;
    campo("DATA_EMISSAO").SetAsDate(Hoje());
}

// Runs before each post, for new and edited rows alike. The order matters: later rules read fields
// that earlier ones complete. Nothing here takes back a completed field when a later rule refuses,
// so the row under edit keeps those values.
void TituloPagarRegras::AntesDeGravar()
{
    Query &q = m_titulos;
    auto campo = [&q](const char *nome) -> Field & { return q.FieldByName(QLatin1String(nome)); };
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").Value();

    // 1-4: completions.
    if (campo("MODALIDADE_PAGAMENTO").IsNull())
        campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    // The supplier's name serves as the sign that the supplier was found; the state of the
    // supplier itself is read from the table in rule 7.
    if (campo("RAZAO_SOCIAL_FORNECEDOR").IsNull())
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Fornecedor inexistente ou inativo!"), MsgDlgType::mtError);
    const QVariant especie = ::RetornaValorCampo(QStringLiteral("ORVIK_FIN.ESPECIE_TITULO"),
                                                      QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                                      QStringLiteral("CODIGO_ESPECIE"), {},
                                                      campo("CODIGO_ESPECIE").AsString());
    // The key is derived again from the species code, so the code wins over any key already in the
    // row. A lookup that yields no number throws the conversion error and stops the post. Rule 12
    // checks this key and must therefore come later.
    campo("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(Inteiro(especie.toString()));
    // The text is built by the database from the title's key and cut to its first 40 characters.
    campo("FAVORECIDO").SetAsString(
        Valor(QStringLiteral("SELECT ORVIK_FIN.DESCRICAO_TITULO(:CHAVE) FROM DUAL"), {{"CHAVE", chave}})
            .toString()
            .left(40));

    const QString origem = campo("ORIGEM").AsString();
    // 5: an academic title's registration belongs to a course of the title's company.
    if (origem == QLatin1String("C")) {
        // For origin C the document field must hold the registration number as a whole number; any
        // other text throws before the query runs.
        const qint64 matricula = Inteiro(campo("DOCUMENTO").AsString());
        const QVariant contratante =
            Valor(QStringLiteral("SELECT /*PRG #4043*/ M.ID_PESSOA_CONTRATANTE\n"
                                 "  FROM ORVIK_ACAD.MATRICULA M\n"
                                 "  JOIN ORVIK_ACAD.SERIE S ON M.ID_SERIE = S.ID_SERIE\n"
                                 "  JOIN ORVIK_ACAD.CURSO C ON S.ID_CURSO = C.ID_CURSO\n"
                                 " WHERE C.CODIGO_EMPRESA = :EMPRESA AND M.ID_MATRICULA = :MATRICULA"),
                  {{"EMPRESA", campo("CODIGO_EMPRESA").Value()}, {"MATRICULA", matricula}});
        // The joins go from registration through series to course, and the course's company must
        // be the title's. A registration without a contracting person is refused here too, since
        // its null looks like a missing row.
        if (contratante.isNull())
            Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "A matrícula informada não pertence a mesma empresa do título!"), MsgDlgType::mtError);
    }

    // 6: a distributed title may not fall due too far from its issue.
    if (editor.PossuiCustos && editor.PossuiCustos()) {
        // A null or missing parameter becomes 0, which switches the limit off.
        const qint64 limite = Valor(QStringLiteral("SELECT DIAS_VENCIMENTO_FUTURO_PAGAR FROM ORVIK_FIN.PARAMETROS "
                                                   "WHERE CODIGO_EMPRESA = :LOCAL"),
                                    {{"LOCAL", campo("CODIGO_EMPRESA_LOCAL").Value()}})
                                  .toLongLong();
        const QDate emissao = campo("DATA_EMISSAO").AsDate();
        const QDate vencimento = campo("DATA_VENCIMENTO").AsDate();
        // The limit itself is allowed. With a limit of 30, a title issued on 1 March may fall due
        // on 31 March (30 days) but not on 1 April (31 days). If either date is missing, the rule
        // does not apply.
        if (limite > 0 && emissao.isValid() && vencimento.isValid() && emissao.daysTo(vencimento) > limite) {
            orvik::MessageDlg(tr("Data vencimento maior que ") + QString::number(limite) + tr(" dias!"),
                              MsgDlgType::mtInformation, orvik::mbOK);
            orvik::Abort();
        }
    }

    // 7: the supplier and its entity must be active.
    Query fornecedor;
    fornecedor.SQL.SetText(QStringLiteral("SELECT SITUACAO, ID_ENTIDADE FROM ORVIK_MAT.FORNECEDOR "
                                          "WHERE CODIGO_FORNECEDOR = :FORNECEDOR"));
    fornecedor.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(campo("CODIGO_FORNECEDOR").Value());
    fornecedor.Open();
    if (!fornecedor.IsEmpty()) {
        if (fornecedor.Fields(0).AsString() == QLatin1String("I"))
            Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "ATENÇÃO: Este fornecedor está inativo !"), MsgDlgType::mtError);
        // The entity is asked about only when the supplier has one; a supplier without an entity
        // is judged by its own SITUACAO alone.
        if (!fornecedor.Fields(1).IsNull() && ::EntidadeAtiva(fornecedor.Fields(1).AsFloat()) != 1)
            Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "),
                   MsgDlgType::mtError);
    }

    // 8: a contract title names a contract of its supplier.
    if (origem == QLatin1String("T") && campo("CONTRATO_CAMBIO").AsInteger() == 0 &&
        campo("ID_CONTRATO_CAMBIO").AsInteger() == 0) {
        // Reached only when both exchange-contract fields are 0, so titles of exchange contracts
        // need no ordinary contract.
        if (campo("ID_CONTRATO").AsInteger() == 0)
            Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "É necessário informar o contrato !"), MsgDlgType::mtWarning);
        // A contract with no supplier is accepted for any supplier, but its type must still be FO,
        // DP or CG. A contract of another type is refused with the same message as one of another
        // supplier.
        const QVariant contrato =
            Valor(QStringLiteral("SELECT /*PRG #4043*/ C.ID_CONTRATO\n"
                                 "  FROM ORVIK_FIN.CONTRATO C\n"
                                 "  JOIN ORVIK_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                                 " WHERE C.ID_CONTRATO = :CONTRATO AND TC.TIPO IN ('FO', 'DP', 'CG')\n"
                                 "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)"),
                  {{"CONTRATO", campo("ID_CONTRATO").Value()}, {"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}});
        if (contrato.isNull())
            Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Este contrato não pertence a este fornecedor !"), MsgDlgType::mtWarning);
    }

    // 9: the abatement is what the abatement occurrences add up to.
    const double abatimento =
        Valor(QStringLiteral("SELECT /*PRG #4043*/ PKG_OCORRENCIA_PAGAR.ABATIMENTO(:CHAVE)"),
              {{"CHAVE", chave}})
            .toDouble();
    // The null test is separate so that an empty field becomes a stored number even when the
    // occurrences add up to 0. An amount typed by hand is replaced by the total.
    if (campo("ABATIMENTO").IsNull() || campo("ABATIMENTO").AsFloat() != abatimento)
        campo("ABATIMENTO").SetAsFloat(abatimento);

    // 10: company and collection place permitted to the user.
    const QString permitida = QStringLiteral("SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS "
                                             "WHERE CODIGO_EMPRESA = :EMPRESA");
    // The statement binds only the company, so the restriction to the user has to come from
    // EMPRESAS_PERMITIDAS itself. The same text serves the collection place.
    if (Valor(permitida, {{"EMPRESA", campo("CODIGO_EMPRESA").Value()}}).isNull())
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Empresa não permitida para este usuário! "), MsgDlgType::mtError);
    if (Valor(permitida, {{"EMPRESA", campo("CODIGO_EMPRESA_LOCAL").Value()}}).isNull())
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Local de Cobrança não permitido para este usuário! "), MsgDlgType::mtError);

    // 11: a discount needs its limit date.
    if (campo("DESCONTO").AsFloat() != 0 && campo("DATA_DESCONTO").IsNull()) {
        orvik::MessageDlg(tr("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                             "Desconto. Por favor, verifique!"),
                          MsgDlgType::mtError, orvik::mbOK);
        // The focus must move before the abort, which does not come back. The callback is
        // optional, and the post stops with or without it.
        if (editor.FocaDataDesconto)
            editor.FocaDataDesconto();
        orvik::Abort();
    }

    // 12: the species must be one the user may use.
    if (Valor(QStringLiteral("SELECT 1 FROM ORVIK_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = :ESPECIE "
                             "AND UPPER(TRIM(USUARIO)) = :USUARIO"),
              {{"ESPECIE", campo("SEQUENCIAL_ESPECIE_TITULO").Value()}, {"USUARIO", UsuarioMaiusculo()}})
            .isNull()) {
        orvik::MessageDlg(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                          MsgDlgType::mtError, orvik::mbOK);
        if (editor.FocaEspecie)
            editor.FocaEspecie();
        orvik::Abort();
    }

    // 13
    campo("TIPO_DESCONTO").SetAsString(campo("DESC_TIPO_DESCONTO").AsString() == QLatin1String("%")
                                           ? QStringLiteral("P")
                                           : QStringLiteral("V"));

    // 14: an expense title may be back-dated by at most N days, never post-dated.
    if (orvik::ConfereDataEmissaoAvulsa(q, Hoje()) && editor.TravaDataEmissao)
        editor.TravaDataEmissao();

    // 15: the favoured party's account, and no new favoured party on an approved title.
    if (campo("CODIGO_FAVORECIDO").AsInteger() == 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        // This return ends the method, so a rule added below would not run for titles without a
        // favoured party.
        return;
    }
    // When several accounts link the supplier's entity to the favoured party's, the one with the
    // lowest key is taken. When none does, the field becomes null and the post goes on.
    campo("ID_CONTA_CORRENTE_ENTIDADE").SetValue(
        Valor(QStringLiteral("SELECT /*PRG #4043*/ C.ID_CONTA_CORRENTE_ENTIDADE\n"
                             "  FROM ORVIK_FIN.CONTA_CORRENTE_ENTIDADE C\n"
                             "  JOIN ORVIK_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
                             "  JOIN ORVIK_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO\n"
                             " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND FAV.CODIGO_FORNECEDOR = :FAVORECIDO\n"
                             " ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE"),
              {{"FORNECEDOR", campo("CODIGO_FORNECEDOR").Value()}, {"FAVORECIDO", campo("CODIGO_FAVORECIDO").Value()}}));
    // Only an edit has a stored row to compare with. The row is read from the table because the
    // dataset already holds the new favoured party, and the approval may have changed since it was
    // loaded.
    if (q.State() == orvik::DataSetState::Edit) {
        Query gravado;
        gravado.SQL.SetText(QStringLiteral("SELECT CODIGO_FAVORECIDO, SITUACAO_APROVACAO FROM ORVIK_FIN.TITULO_PAGAR "
                                           "WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
        gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        gravado.Open();
        // Both conditions are needed: an approved title may still be posted while its favoured
        // party stays the same.
        if (!gravado.IsEmpty() && gravado.Fields(0).AsInteger() != campo("CODIGO_FAVORECIDO").AsInteger() &&
            gravado.Fields(1).AsString() == QLatin1String("A"))
            Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
                              "desfaça o processo de aprovação!"),
                   MsgDlgType::mtError);
    }
}

void TituloPagarRegras::AposGravar()
{
    if (editor.AposGravar)
        editor.AposGravar();
}

void TituloPagarRegras::AposEditar()
{
    // Refreshes the approval and due date from the table after the screen's callback has run, so
    // the stored values win over anything the callback puts in these three fields.
    Query &q = m_titulos;
    q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    if (editor.AposEditar)
        editor.AposEditar();

    Query gravado;
    gravado.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4043*/ SITUACAO_APROVACAO,\n"
        "       CASE SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'\n"
        "            WHEN 'R' THEN 'Não Aprovado' END SITUACAO, DATA_VENCIMENTO\n"
        "  FROM ORVIK_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    gravado.ParamByName(QStringLiteral("CHAVE")).SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    gravado.Open();
    // With no stored row there is nothing to refresh, and the values in the dataset stay.
    if (gravado.IsEmpty())
        return;
    q.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).SetValue(gravado.Fields(0).Value());
    q.FieldByName(QStringLiteral("SITUACAO")).SetValue(gravado.Fields(1).Value());
    Field &vencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // An equal date is not assigned again, so the field is written only when the table really
    // holds another one.
    if (vencimento.AsDate() != gravado.Fields(2).AsDate())
        vencimento.SetAsDate(gravado.Fields(2).AsDate());
}

void TituloPagarRegras::AntesDeExcluir()
{
    Query &q = m_titulos;
    // Titles of origin M, T, A or O are refused unless v_origem is "O". That exception lifts only
    // this check; the approval history below is still examined.
    if (v_origem != QLatin1String("O")) {
        const QString origem = q.FieldByName(QStringLiteral("ORIGEM")).AsString();
        if (origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A") ||
            origem == QLatin1String("O"))
            Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                              "Adiantamentos e Conversão por suas respectivas Telas!"),
                   MsgDlgType::mtInformation);
    }
    // A setting that is missing or not a number converts to 0, so the history is checked only when
    // the setting is exactly 1.
    if (::RetornaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return;
    Query historico;
    // CASE without ELSE gives null, which COUNT skips, so each column counts one type. Rows A, V,
    // V give 1, 2, 0. An aggregate without GROUP BY returns one row even for no history, so no
    // empty test is needed.
    historico.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ COUNT(CASE WHEN TIPO = 'A' THEN 1 END),\n"
                                         "       COUNT(CASE WHEN TIPO = 'V' THEN 1 END),\n"
                                         "       COUNT(CASE WHEN TIPO = 'R' THEN 1 END)\n"
                                         "  FROM ORVIK_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    historico.ParamByName(QStringLiteral("CHAVE")).SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    historico.Open();
    // The tests look at past entries, not at the title's current status. Their order picks the
    // message: a title both approved and marked V is reported as approved.
    if (historico.Fields(0).AsInteger() > 0)
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! Não é permitido excluir um título já aprovado!"), MsgDlgType::mtInformation);
    if (historico.Fields(1).AsInteger() > 0)
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! Não é permitido excluir um título já vistado!"), MsgDlgType::mtInformation);
    if (historico.Fields(2).AsInteger() > 0)
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar", "Atenção! Não é permitido excluir um título reprovado!"), MsgDlgType::mtInformation);
}

bool TituloPagarRegras::habilitarDataEmissao(Query &dados) const { return orvik::HabilitarDataEmissao(dados); }

void TituloPagarRegras::Registra_Log_Orvik(QString &log, const QString &acao, const QString &form)
{
    const QVariant ativa = ::RetornaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    // A text that is not a number also converts to 0, and only this flag tells it from a real
    // zero.
    bool numero = false;
    if (ativa.isNull() || ativa.toDouble(&numero) != 0 || !numero)
        return;
    ::GravaLogAuditoria(log, acao, form);
    // The caller's text is emptied once handed over, so the next call does not write it again. On
    // the early return above it is left as it was.
    log.clear();
}

} // namespace payables
