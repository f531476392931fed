/*
 * Decides the tax side of an incoming note: which nature of operation fits the two states, which
 * PIS/COFINS columns an item must hold, which controls a tax line leaves open, and what the note
 * adds up to. Database questions each build a short-lived query through consulta, bind by name,
 * then open it. The state lookups yield the strings that SqlPesquisaNatureza and
 * ValidaNaturezaOperacao compare. Validation ends in recusa, which never returns, while the line
 * rule and the totals are plain arithmetic on their arguments and touch no database. No state is
 * kept between calls.
 */
#include "notes_in/TributacaoNota.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <memory>

namespace orvik::notas_entrada {

namespace {

// The context must stay equal to the one given to QT_TRANSLATE_NOOP in ValidaPisCofinsItem, or
// those messages lose their translation.
QString tr(const char *text) { return QCoreApplication::translate("TributacaoNota", text); }

// Callers rely on this not returning: ValidaNaturezaOperacao reads the row's fields right after
// its refusal, without a second test for an empty result.
[[noreturn]] void recusa(const QString &mensagem)
{
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    Abort();
}

// The query comes back closed, since its parameters must be bound before Open. The caller owns it,
// and it is released when the caller's scope ends.
std::unique_ptr<Query> consulta(const QStringList &sql)
{
    auto q = std::make_unique<Query>();
    q->SQL.Assign(sql);
    return q;
}

} // namespace

QString UFEmpresa(double codigoEmpresa)
{
    auto q = consulta({"SELECT /*PRG# 3337*/ TRIM(UF) FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo_empresa"});
    q->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

// The property filter sits in the join and not in WHERE, so an entity without a matching property
// still gives a row and falls back to its own state. Property 0 matches all its properties; if
// their towns lie in several states, MAX takes the last in sort order, for example SP over MG. An
// empty string means the entity itself was not found or no state is recorded.
QString UFFornecedor(double idEntidade, double idPropriedadeRural)
{
    auto q = consulta({"SELECT /*PRG# 3337*/ COALESCE(NULLIF(TRIM(MAX(CI.UF)), ''), TRIM(E.UF)) UF",
                       "  FROM ORVIK_VEN.ENTIDADE E",
                       "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL P ON P.ID_ENTIDADE = E.ID_ENTIDADE",
                       "        AND (:propriedade = 0 OR P.ID_PROPRIEDADE_RURAL = :propriedade)",
                       "  LEFT JOIN ORVIK_FIN.CEP C ON C.CEP = P.CEP",
                       "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE",
                       " WHERE E.ID_ENTIDADE = :entidade",
                       " GROUP BY E.UF"});
    q->ParamByName("entidade").SetAsFloat(idEntidade);
    q->ParamByName("propriedade").SetAsFloat(idPropriedadeRural);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

QStringList SqlPesquisaNatureza(const QString &ufEmpresa, const QString &ufFornecedor)
{
    QStringList sql{"SELECT /*PRG# 3337*/ NOME \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código Natureza\"",
                    "  FROM ORVIK_MAT.NATUREZA_OPERACAO",
                    " WHERE OPERACAO = 'E'"};
    // With the supplier's state unknown no condition is added, and the lookup offers entry natures
    // of every type.
    if (!ufFornecedor.isEmpty())
        sql << (ufFornecedor != ufEmpresa ? "   AND TIPO_NATUREZA = 'FE'" : "   AND TIPO_NATUREZA = 'DE'");
    return sql;
}

// Returns the nature's name only after both checks pass. Equal states are tested first, then the
// supplier abroad, and the rest counts as another state: SP with SP needs DE, SP with EX needs EI,
// SP with MG needs FE.
QString ValidaNaturezaOperacao(const QString &natureza, const QString &ufEmpresa, const QString &ufFornecedor)
{
    bool numero = false;
    const double codigo = QString(natureza).replace(',', '.').toDouble(&numero);
    auto q = consulta({"SELECT /*PRG# 3337*/ NOME, TIPO_NATUREZA FROM ORVIK_MAT.NATUREZA_OPERACAO",
                       " WHERE CODIGO_NATUREZA_OPERACAO = :natureza AND OPERACAO = 'E'"});
    q->ParamByName("natureza").SetAsFloat(codigo);
    if (numero)
        q->Open();
    // The order of the two tests matters: with unreadable text the query was never opened, and the
    // short circuit keeps IsEmpty from being asked of it.
    if (!numero || q->IsEmpty())
        recusa(tr("Natureza de Operação inexistente !"));
    const QString tipo = q->FieldByName("TIPO_NATUREZA").AsString();
    if (ufEmpresa == ufFornecedor) {
        if (tipo != QLatin1String("DE"))
            recusa(tr("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"));
    } else if (ufFornecedor == QLatin1String("EX")) {
        if (tipo != QLatin1String("EI"))
            recusa(tr("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"));
    } else if (tipo != QLatin1String("FE")) {
        recusa(tr("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"));
    }
    return q->FieldByName("NOME").AsString();
}

// Only null counts as missing, so a typed zero rate or value passes. The columns are tried in
// table order and the first null one ends the check, so the user sees one message at a time.
void ValidaPisCofinsItem(Query &item)
{
    if (RetornaConfiguracao("METODO_PIS_COFINS").toString() == QLatin1String("METODO_A"))
        return;
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the translation happens in tr when a
    // message is shown.
    static const struct { const char *coluna; const char *mensagem; } obrigatorios[] = {
        {"CODIGO_BASE_CREDITO_PISCOFINS",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar a Base de Crédito no Detalhes do Item da Nota de "
                                             "Entrada na Aba Pis/Cofins ! ")},
        {"CODIGO_TIPO_CREDITO_PISCOFINS",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar o Tipo de Crédito no Detalhes do Item da Nota de "
                                             "Entrada na Aba Pis/Cofins ! ")},
        {"SITUACAO_TRIBUTARIA_PIS",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar a Situação Tributária no Detalhes do Item da Nota "
                                             "de Entrada na Aba Pis/Cofins ! ")},
        {"BASE_CALCULO_PIS",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar a Base de Cálculo no Detalhes do Item da Nota de "
                                             "Entrada na Aba Pis/Cofins ! ")},
        {"ALIQUOTA_PERCENTUAL_PIS",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar a Alíquota Pis no Detalhes do Item da Nota de "
                                             "Entrada na Aba Pis/Cofins ! ")},
        {"VALOR_PIS_NFE",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar o Valor do PIS no Detalhes do Item da Nota de "
                                             "Entrada na Aba Pis/Cofins ! ")},
        {"ALIQUOTA_PERCENTUAL_COFINS",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar a Alíquota Cofins no Detalhes do Item da Nota de "
                                             "Entrada na Aba Pis/Cofins ! ")},
        {"VALOR_COFINS_NFE",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar o Valor do Cofins no Detalhes do Item da Nota de "
                                             "Entrada na Aba Pis/Cofins ! ")},
        {"CRED_PRESUMIDO_PISCOFINS",
         QT_TRANSLATE_NOOP("TributacaoNota", "É necessário informar o Crédito Presumido Pis/Cofins no Detalhes do Item "
                                             "da Nota de Entrada na Aba Pis/Cofins ! ")},
    };
    for (const auto &o : obrigatorios)
        if (item.FieldByName(o.coluna).IsNull())
            recusa(tr(o.mensagem));
}

// Type 2 is IPI, which has no tax substitution: asked for type 2 with SubstituicaoTributaria, the
// result is Tributado with rate and value editable, the corresponding rate cleared and the ST
// choice disabled. Any other tax keeps SubstituicaoTributaria and leaves just the value editable.
EstadoLinhaTributacao RegraLinhaTributacao(int tipoImposto, int tipoTributacao)
{
    const bool ipi = tipoImposto == 2;
    int tributacao = tipoTributacao;
    if (ipi && tributacao == SubstituicaoTributaria)
        tributacao = Tributado;
    // Positional initialisation: the values follow the member order of EstadoLinhaTributacao, so
    // reordering that struct means changing this line too.
    EstadoLinhaTributacao e{tributacao, false, false, false, false, false, !ipi};
    switch (tributacao) {
    case Tributado:
        e.aliquota_editavel = e.valor_editavel = true;
        e.limpa_corresp = true;
        break;
    case SubstituicaoTributaria:
        e.valor_editavel = true;
        break;
    default:   // Isentas, Outras, Diferença
        e.zera_aliquota_valor = true;
        e.corresp_editavel = true;
        break;
    }
    return e;
}

// Opening the query is what runs the package function; the value it returns is not read. The
// automatic variant passes an extra constant argument, but both bind the same two parameters.
void GeraTributacao(double sequencialNota, double codigoEmpresa, bool notaAutomatica)
{
    auto q = consulta({notaAutomatica
                           ? "SELECT /*PRG# 3337*/ PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:nota, :empresa, 1) FROM DUAL"
                           : "SELECT /*PRG# 3337*/ PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA(:nota, :empresa) FROM DUAL"});
    q->ParamByName("nota").SetAsFloat(sequencialNota);
    q->ParamByName("empresa").SetAsFloat(codigoEmpresa);
    q->Open();
}

void CalculaOutrosImpostos(double sequencialNota)
{
    auto q = consulta({"SELECT /*PRG# 3337*/ PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS(:nota) FROM DUAL"});
    q->ParamByName("nota").SetAsFloat(sequencialNota);
    q->Open();
}

void GeraTributacaoInac(double sequencialNota)
{
    auto q = consulta({"SELECT /*PRG# 3337*/ PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_URUGUAI(:nota) FROM DUAL"});
    q->ParamByName("nota").SetAsFloat(sequencialNota);
    q->Open();
}

double ValorImposto(double base, double aliquota) { return base * aliquota / 100.0; }

bool ImpostoGeradoPeloSistema(int tipoImposto)
{
    return tipoImposto == 1 || tipoImposto == 2 || tipoImposto == 3 || tipoImposto == 4 || tipoImposto == 11;
}

// A company without a country is treated as country 55. COUNT(*) gives a row even when nothing
// matches, so the first field can be read without testing for an empty result.
bool ImpostoDoPais(int tipoImposto, double codigoEmpresa)
{
    auto q = consulta({"SELECT /*PRG# 3337*/ COUNT(*) FROM ORVIK_FIS.EMPRESA E",
                       "  JOIN ORVIK_FIS.PAIS P ON P.CODIGO_PAIS = COALESCE(E.CODIGO_PAIS, 55)",
                       "  JOIN ORVIK_FIS.PAIS_TIPO_IMPOSTO PT ON PT.ID_PAIS = P.ID_PAIS",
                       "  JOIN ORVIK_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO",
                       " WHERE E.CODIGO_EMPRESA = :codigo_empresa AND T.CODIGO_TIPO_IMPOSTO = :tipo AND T.ENTRADA = 1"});
    q->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
    q->ParamByName("tipo").SetAsInteger(tipoImposto);
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

// Without valor_liquido_total_nota, items of 1000, 50 retained and a settlement gross of 1100 give
// products 950 and total 1100. With it, items 1000, discounts 100, freight 50, expenses 20, IPI 30
// and 10 retained give products 1000 and total 990.
Totais CalculaTotais(const EntradaTotais &e)
{
    double icmsOrigem = 0;
    // The item sum stands in for the gross unless an automatic note has settlement rows to take it
    // from.
    double bruto = e.total_itens;
    if (e.automatica && e.acertos_com_linhas) {
        icmsOrigem = e.icms_origem_acertos;
        bruto = e.bruto_acertos;
    }
    const double peso = e.automatica ? 0 : e.peso;
    const double outros = e.integracao_inac ? e.total_outros_impostos : 0;
    // Starts from the header values, so when valor_liquido_total_nota is set and the items sum to
    // zero, only the weights change.
    Totais t{e.total_produtos, e.despesas_acessorias, e.valor_total, peso, peso};
    if (!e.valor_liquido_total_nota) {
        // Replaces the header's expenses, with 0 when no settlement supplied an origin ICMS.
        t.despesas_acessorias = icmsOrigem;
        t.total_produtos = e.total_itens - e.retidos;
        t.valor_total = bruto - outros;
    } else if (e.total_itens > 0) {
        t.total_produtos = e.total_itens;
        t.valor_total = e.total_itens - e.descontos + e.frete + e.despesas_acessorias + e.valor_ipi - e.retidos - outros;
    }
    return t;
}

// The same sum as the valor_liquido_total_nota case of CalculaTotais, but starting from the
// header's products. Zero products give a zero total even if freight or expenses are filled in.
double TotalDoCabecalho(const EntradaTotais &e)
{
    if (e.total_produtos == 0)
        return 0;
    return e.total_produtos - e.descontos + e.frete + e.despesas_acessorias + e.valor_ipi - e.retidos
         - (e.integracao_inac ? e.total_outros_impostos : 0);
}

} // namespace orvik::notas_entrada
