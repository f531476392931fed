/*
 * Decides whether an incoming note may be stored and fills in the fields that follow from others.
 * The rules work directly on the note's open record and refuse by showing a message and aborting,
 * so code after a refusal does not run; they do not post the record, nor undo fields already
 * written when a later rule refuses. The order matters on saving: the numbering lock comes before
 * the duplicate tests, and a number chosen by the system is tested and replaced under that same
 * lock. The shorter checks near the end can be called on their own for a single value.
 */
#include "notes_in/RegrasNotaEntrada.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <memory>

namespace orvik::notas_entrada {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("RegrasNotaEntrada", text); }

// Leaves by Abort, so callers need no return or else after it. [[noreturn]] tells the compiler the
// same.
[[noreturn]] void recusa(const QString &mensagem, MsgDlgType tipo)
{
    MessageDlg(mensagem, tipo, mbOK);
    Abort();
}

std::unique_ptr<Query> consulta(const QStringList &sql)
{
    auto q = std::make_unique<Query>();
    q->SQL.Assign(sql);
    return q;
}

// Meant for statements that return one number; it opens the query, so everything must be bound
// before.
double contagem(Query &q)
{
    q.Open();
    return q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat();
}

bool editando(const Query &q)
{
    return q.State() == DataSetState::Edit || q.State() == DataSetState::Insert;
}

// Accounts of the company, or of the company it is a branch of.
const char *kContasDaEmpresa =
    "(C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN "
    "(SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))";

// An active empenho that is a leaf account of the company (financial too when asked).
bool empenhoContaValida(double codigoEmpenho, double codigoEmpresa, bool exigeFinanceiro)
{
    // The empenho code is matched to the account's CONTA, and POSSUI_FILHOS = 0 keeps leaf
    // accounts only. Without the financial condition an empty string takes its place in the
    // statement. The company appears twice in the shared condition but is bound once, by name.
    auto q = consulta({"SELECT /*PRG# 3336*/ COUNT(*) FROM ORVIK_GER.EMPENHO E",
                       "  JOIN ORVIK_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO",
                       " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND E.ATIVO = 1",
                       exigeFinanceiro ? "   AND E.TIPO_EMPENHO_FINANCEIRO = 1" : "",
                       QString("   AND ") + kContasDaEmpresa,
                       "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"});
    q->ParamByName("codigo_empenho").SetAsFloat(codigoEmpenho);
    q->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
    return contagem(*q) > 0;
}

} // namespace

QStringList SqlContaContabil()
{
    // The lateral part aggregates without GROUP BY, so it gives one row even for an account with
    // no cost object, and the CROSS JOIN does not lose that account. MIN is just a way to fetch
    // the single object: for an account linked to object 7 the row has count 1 and code 7; for one
    // linked to 7 and 9 it has count 2 and a null code.
    return {"SELECT /*PRG# 3336*/ C.CODIGO_CONTA_CONTABIL, C.CONTA, COALESCE(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,",
            "       O.POSSUI_OBJETO_CUSTO,",
            "       CASE WHEN O.POSSUI_OBJETO_CUSTO = 1 THEN O.CODIGO_OBJETO_CUSTO END CODIGO_OBJETO_CUSTO,",
            "       CASE WHEN O.POSSUI_OBJETO_CUSTO = 1 THEN OC.DESCRICAO END DESCRICAO",
            "  FROM ORVIK_FIS.CONTA_CONTABIL C",
            "  CROSS JOIN LATERAL (SELECT COUNT(*) POSSUI_OBJETO_CUSTO, MIN(X.CODIGO_OBJETO_CUSTO) CODIGO_OBJETO_CUSTO",
            "                        FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X",
            "                       WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) O",
            "  LEFT JOIN ORVIK_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO",
            " WHERE C.CONTA = :codigo_empenho",
            QString("   AND ") + kContasDaEmpresa};
}

// Expects `conta` to hold the statement of SqlContaContabil, whose parameters and columns it uses.
// It leaves that query open on the account found, and RegrasGravacao reads it again afterwards.
ObjetoCusto VerificaContaContabil(Query &nota, Query &conta, double codigoEmpenho)
{
    // Closed first so that Open runs the statement again with the new account instead of keeping
    // the former row.
    conta.Close();
    conta.ParamByName("codigo_empenho").SetAsFloat(codigoEmpenho);
    conta.ParamByName("codigo_empresa").SetAsFloat(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
    conta.Open();
    // Fields can be written only while the record is being edited or inserted, and a list may call
    // this on a note that is merely shown.
    if (!editando(nota))
        nota.Edit();
    const qint64 centroCusto = conta.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
    const qint64 objetos = conta.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
    // With a cost centre and exactly one linked object there is nothing to choose, so the object
    // is written into the note, over any earlier one.
    if (centroCusto == 1 && objetos == 1) {
        nota.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(conta.FieldByName("CODIGO_OBJETO_CUSTO").Value());
        // The description is a display column that some queries of the note may lack, hence
        // FindField and the null test; the code itself is required.
        if (Field *d = nota.FindField("DESCRICAO_OBJETO_CUSTO"))
            d->SetValue(conta.FieldByName("DESCRICAO").Value());
        return ObjetoCusto::Fixo;
    }
    // A cost centre with no object or with several leaves the note's present object untouched for
    // the user to decide.
    if (centroCusto != 0)
        return ObjetoCusto::Livre;
    // Without a cost centre an object left from a former account must not remain in the note.
    nota.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    if (Field *d = nota.FindField("DESCRICAO_OBJETO_CUSTO"))
        d->Clear();
    return ObjetoCusto::SemCentroCusto;
}

// The note must be in edit or insert state, since fields are written from the first rule on. Run
// it inside the transaction that stores the note: the numbering lock lasts only until that
// transaction ends, and the number judged here is protected only that long.
void RegrasGravacao(Query &nota, const ContextoGravacao &c)
{
    const bool inserindo = nota.State() == DataSetState::Insert;
    const double empresa = nota.FieldByName("CODIGO_EMPRESA").AsFloat();

    // 1. Kind from the editor's boxes.
    nota.FieldByName("TIPO").SetAsString(c.devolucao ? "D" : c.condenacao ? "C" : "");

    // The company's numbering lock, for a new note and for a note whose number
    // changes, taken before the duplicate is judged: under it every number
    // another session stored meanwhile is seen, in incoming and outgoing notes.
    Field *propria = nota.FindField(QStringLiteral("NUMERACAO_PROPRIA"));
    // Written before the comparison below, so that switching between the supplier's number and the
    // plant's own counts as a change of number.
    if (propria)
        propria->SetAsInteger(c.numero_do_sistema ? 1 : 0);
    // True for every new note. For a stored note it turns true when one of the fields that
    // identify the number differs from its old value: changing SERIE from 1 to 2 does, changing
    // only the category does not. Such a plain edit neither waits for the lock nor has its number
    // judged again.
    bool numeroMuda = inserindo;
    for (const char *campo : {"CODIGO_EMPRESA", "NOTA_ENTRADA", "ESPECIE", "SERIE", "CODIGO_FORNECEDOR"})
        numeroMuda = numeroMuda || nota.FieldByName(QLatin1String(campo)).Value() !=
                                       nota.FieldByName(QLatin1String(campo)).OldValue();
    numeroMuda = numeroMuda || (propria && propria->Value() != propria->OldValue());
    // The lock is that of the company now in the record, which is the one the number will belong
    // to.
    if (numeroMuda)
        TravaNumeracaoNota(empresa);

    // 2. Duplicate.
    const double sequencial = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    // Concerns numbers given by the supplier only; those chosen by the system are replaced in step
    // 7 rather than refused. The note's own key is passed so that an edited note does not find
    // itself.
    if (numeroMuda && !c.numero_do_sistema
        && NotaDoEmitenteCadastrada(nota.FieldByName("CODIGO_FORNECEDOR").AsFloat(),
                                    nota.FieldByName("NOTA_ENTRADA").AsFloat(), nota.FieldByName("ESPECIE").AsString(),
                                    nota.FieldByName("SERIE").AsString(), sequencial))
        recusa(tr("Nota de Entrada já Cadastrada!!"), MsgDlgType::mtWarning);
    // This test looks at the company's notes of origin 'F' whatever the supplier. It does not
    // exclude the note's own key, which is why it is limited to insertion: a stored note would
    // match itself.
    if (c.perfil == QLatin1String("METODO_C") && inserindo) {
        auto q = consulta({"SELECT /*PRG# 3336*/ COUNT(*) FROM ORVIK_MAT.NOTA_ENTRADA",
                           " WHERE CODIGO_EMPRESA = :codigo_empresa AND NOTA_ENTRADA = :nota",
                           "   AND ESPECIE = :especie AND SERIE = :serie AND ORIGEM = 'F'"});
        q->ParamByName("codigo_empresa").SetAsFloat(empresa);
        q->ParamByName("nota").SetAsFloat(nota.FieldByName("NOTA_ENTRADA").AsFloat());
        q->ParamByName("especie").SetAsString(nota.FieldByName("ESPECIE").AsString());
        q->ParamByName("serie").SetAsString(nota.FieldByName("SERIE").AsString());
        if (contagem(*q) > 0)
            recusa(tr("Nota de Entrada já Cadastrada!!"), MsgDlgType::mtWarning);
    }

    // 3. State of origin: the town of the rural property's postal code.
    if ((c.perfil == QLatin1String("METODO_C") || c.perfil == QLatin1String("METODO_F"))
        && !c.propriedade_rural.trimmed().isEmpty()) {
        // The left joins keep the property's row when its postal code or town is not registered.
        auto q = consulta({"SELECT /*PRG# 3336*/ TRIM(CI.UF) UF",
                           "  FROM ORVIK_PEC.PROPRIEDADE_RURAL P",
                           "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE",
                           "  LEFT JOIN ORVIK_FIN.CEP CP ON CP.CEP = P.CEP",
                           "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE",
                           " WHERE P.ID_PROPRIEDADE_RURAL = :id"});
        q->ParamByName("id").SetAsFloat(nota.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat());
        q->Open();
        // The state is overwritten in any case: when no row is found it becomes empty instead of
        // keeping the earlier value.
        nota.FieldByName("UF").SetAsString(q->IsEmpty() ? QString() : q->Fields(0).AsString());
    }

    // 4. Ledger account of the unified chart.
    if (c.plano_contas_unificado == 1 && c.conta_contabil) {
        // The call below reopens this query on the note's account, so the tests that follow read
        // the counts of the current account and not of one looked up earlier.
        Query &conta = *c.conta_contabil;
        const ObjetoCusto estado = VerificaContaContabil(nota, conta, nota.FieldByName("CODIGO_EMPENHO").AsFloat());
        // The caller learns the state before the checks below, so it is told even when one of them
        // then refuses the note.
        if (c.ao_verificar_conta)
            c.ao_verificar_conta(estado);
        // An account with linked objects accepts only one of them, and only while it is active.
        // This also covers an object just filled in as the single choice, since the account query
        // does not look at ATIVO.
        if (conta.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() >= 1) {
            auto q = consulta({"SELECT /*PRG# 3336*/ COUNT(*) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X",
                               "  JOIN ORVIK_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO",
                               " WHERE X.CODIGO_CONTA_CONTABIL = :conta AND X.CODIGO_OBJETO_CUSTO = :objeto",
                               "   AND OC.ATIVO = 1"});
            q->ParamByName("conta").SetAsFloat(conta.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
            q->ParamByName("objeto").SetAsFloat(nota.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat());
            // The null test comes first, so the count is not run for a note without an object.
            if (nota.FieldByName("CODIGO_OBJETO_CUSTO").IsNull() || contagem(*q) == 0)
                recusa(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                       MsgDlgType::mtError);
        }
        if (conta.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 0
            && !nota.FieldByName("CODIGO_OBJETO_CUSTO").IsNull())
            nota.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
        // Here the account must also be financial, a stricter demand than VerificaEmpenho makes
        // under the unified chart. A note without an empenho passes.
        if (!nota.FieldByName("CODIGO_EMPENHO").IsNull()
            && !empenhoContaValida(nota.FieldByName("CODIGO_EMPENHO").AsFloat(), empresa, true))
            recusa(tr("Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de "
                      "Plano de Contas! "),
                   MsgDlgType::mtError);
    }

    // 5. Category.
    {
        // MAX without GROUP BY returns one row even for an unknown category, and COALESCE makes
        // its null a 0, so an unknown category is refused just like an inactive one.
        auto q = consulta({"SELECT /*PRG# 3336*/ COALESCE(MAX(ATIVA), 0) FROM ORVIK_MAT.CATEGORIA_NOTA_ENTRADA",
                           " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :categoria"});
        q->ParamByName("categoria").SetAsFloat(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat());
        if (contagem(*q) == 0)
            recusa(tr("Categoria de Entrada informada não está ativa! "), MsgDlgType::mtError);
    }

    // 6. Automatic notes of the purchase categories are active notes.
    if (c.filtro_automatica) {
        // The category is compared with two columns of the company's row, so matching either the
        // term or the cash category is enough.
        auto q = consulta({"SELECT /*PRG# 3336*/ COUNT(*) FROM ORVIK_PEC.PARAMETROS",
                           " WHERE CODIGO_EMPRESA = :codigo_empresa",
                           "   AND :categoria IN (CATEGORIA_A_PRAZO, CATEGORIA_A_VISTA)"});
        q->ParamByName("codigo_empresa").SetAsFloat(empresa);
        q->ParamByName("categoria").SetAsFloat(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat());
        // Otherwise SITUACAO keeps the value it already had.
        if (contagem(*q) > 0)
            nota.FieldByName("SITUACAO").SetAsString("F");
    }

    // 7. A number the system chose that another note of the plant's, incoming
    // or outgoing, holds meanwhile is chosen again, under the lock taken above.
    if (numeroMuda && c.numero_do_sistema) {
        const QString especie = nota.FieldByName("ESPECIE").AsString();
        const QString serie = nota.FieldByName("SERIE").AsString();
        // The number was proposed earlier, possibly without the lock, so it is tested again now.
        // If it is still free it is kept, and the user sees no change.
        if (NumeroJaUtilizado(empresa, nota.FieldByName("NOTA_ENTRADA").AsFloat(), especie, serie, sequencial)) {
            ContextoNumeracao numeracao = c.numeracao;
            // The context is copied because the caller's is constant. With the note's key in it,
            // the NF-e numbering gives this note the same number if saving is repeated.
            numeracao.sequencial_nota = sequencial;
            // The proposal is only a starting point: if 1500 was taken and ProximoNumeroNF answers
            // 1501, NumeroLivre returns 1501 or, when another note holds that too, the first free
            // number after it.
            nota.FieldByName("NOTA_ENTRADA")
                .SetAsFloat(NumeroLivre(empresa, ProximoNumeroNF(empresa, numeracao), especie, serie, sequencial));
        }
    }

    // 8. Supplier.
    if (!nota.FieldByName("ID_ENTIDADE").IsNull())
        VerificaFornecedorAtivo(nota.FieldByName("ID_ENTIDADE").AsFloat());

    // 9. Carrier (0 means none).
    if (!nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").IsNull()
        && nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat() != 0)
        VerificaTransportadoraAtiva(nota.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat());
}

// Broader than the duplicate test on saving: species, series and company are ignored, so number 10
// of series 1 blocks number 10 of series 2 from the same supplier. No key is excluded either, so
// it suits a note that is not stored yet; a stored one would find itself.
void VerificaNumeroNota(double numero, double codigoFornecedor)
{
    auto q = consulta({"SELECT /*PRG# 3337*/ COUNT(*) FROM ORVIK_MAT.NOTA_ENTRADA",
                       " WHERE NOTA_ENTRADA = :nota AND CODIGO_FORNECEDOR = :fornecedor"});
    q->ParamByName("nota").SetAsFloat(numero);
    q->ParamByName("fornecedor").SetAsFloat(codigoFornecedor);
    if (contagem(*q) > 0)
        recusa(tr("ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!"), MsgDlgType::mtError);
}

void VerificaEmpenho(double codigoEmpenho, double codigoEmpresa, bool planoContasUnificado)
{
    if (planoContasUnificado) {
        // The financial flag is not demanded here; under the unified chart it is checked when the
        // note is saved.
        if (!empenhoContaValida(codigoEmpenho, codigoEmpresa, false))
            recusa(tr("Conta Contábil Desativada!!"), MsgDlgType::mtWarning);
        return;
    }
    auto q = consulta({"SELECT /*PRG# 3337*/ ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ORVIK_GER.EMPENHO",
                       " WHERE CODIGO_EMPENHO = :codigo_empenho"});
    q->ParamByName("codigo_empenho").SetAsFloat(codigoEmpenho);
    q->Open();
    // A code that does not exist is answered like a deactivated one. Testing for the empty result
    // first also ensures that the financial flag below is read from a real row.
    if (q->IsEmpty() || q->FieldByName("ATIVO").AsInteger() != 1)
        recusa(tr("Empenho Desativado!!"), MsgDlgType::mtWarning);
    if (q->FieldByName("TIPO_EMPENHO_FINANCEIRO").AsInteger() != 1)
        recusa(tr("Empenho não ativado para Financeiro!!"), MsgDlgType::mtWarning);
}

void VerificaObjetoCusto(double codigoObjetoCusto)
{
    // 0 stands for no cost object, which is allowed.
    if (codigoObjetoCusto == 0)
        return;
    auto q = consulta({"SELECT /*PRG# 3337*/ COUNT(*) FROM ORVIK_GER.OBJETO_CUSTO",
                       " WHERE CODIGO_OBJETO_CUSTO = :objeto AND ATIVO = 1"});
    q->ParamByName("objeto").SetAsFloat(codigoObjetoCusto);
    if (contagem(*q) == 0)
        recusa(tr("Objeto de Custo não esta Ativo!!"), MsgDlgType::mtWarning);
}

void VerificaFornecedorAtivo(double idEntidade)
{
    // Anything other than 1 refuses the supplier. RegrasGravacao calls this only when the note has
    // an entity.
    if (EntidadeAtiva(idEntidade) != 1)
        recusa(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               MsgDlgType::mtError);
}

void VerificaTransportadoraAtiva(double sequencialTransportadora)
{
    // A carrier has no active flag of its own in this test; the one of its entity decides. An
    // unknown carrier also counts 0 and is refused, so a caller must leave out the value 0 that
    // means no carrier, as RegrasGravacao does.
    auto q = consulta({"SELECT /*PRG# 3337*/ COUNT(*) FROM ORVIK_VEN.TRANSPORTADORA T",
                       "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE",
                       " WHERE T.SEQUENCIAL_TRANSPORTADORA = :transportadora AND E.ATIVA = 1"});
    q->ParamByName("transportadora").SetAsFloat(sequencialTransportadora);
    if (contagem(*q) == 0)
        recusa(tr("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de "
                  "Entidades! "),
               MsgDlgType::mtError);
}

} // namespace orvik::notas_entrada
