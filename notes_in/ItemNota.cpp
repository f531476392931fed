/*
 * Looks up the codes typed on a note item in the tax and unit registers and refuses items whose
 * taxes do not fit together. The public lookups only supply a statement; shared helpers trim the
 * code, bind it as :CODIGO and turn a missing row into an empty result. The checks build on those
 * lookups and leave through an abort at the first problem, so code after a check can rely on it
 * having passed.
 */
#include "notes_in/ItemNota.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>

namespace orvik::notas_entrada {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ItemNota", text); }

// The checks below carry on after a call to this without an else or a return, so it must never
// come back: Abort has to leave by an exception.
[[noreturn]] void recusa(const QString &mensagem)
{
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    Abort();
}

// Shared by the three registers, though only the PIS/COFINS statement selects OPERACAO and
// TRIBUTADO_ALIQUOTA_ZERO. For the others QVariantMap::value gives an invalid QVariant, which
// reads as an empty text and as 0. A blank code returns the defaults without a query.
SituacaoItem situacao(const QString &sql, const QString &codigo)
{
    SituacaoItem s;
    if (codigo.trimmed().isEmpty())
        return s;
    const QVariantMap r = SelectRow(sql, {{"CODIGO", codigo.trimmed()}});
    if (r.isEmpty())
        return s;
    s.existe = true;
    s.descricao = r.value("DESCRICAO").toString();
    // A null type becomes 0, which the checks treat as not taxed because they look for type 1.
    s.tipo = r.value("CODIGO_TIPO_TRIBUTACAO").toInt();
    s.operacao = r.value("OPERACAO").toString().trimmed();
    s.aliquota_zero = r.value("TRIBUTADO_ALIQUOTA_ZERO").toInt() != 0;
    return s;
}

QString descricao(const QString &sql, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    return SelectValue(sql, {{"CODIGO", codigo.trimmed()}}).toString();
}

} // namespace

double TotalItemNota(const QString &unidade, double quantidade, double peso, double valorUnitario)
{
    // The unit is compared trimmed and without case: " kg " with weight 250.5 and unit value 2
    // gives 501, while "UN" with quantity 3 gives 6 whatever the weight.
    return valorUnitario * (unidade.trimmed().compare(QLatin1String("KG"), Qt::CaseInsensitive) == 0 ? peso : quantidade);
}

SituacaoItem SituacaoIcms(const QString &codigo)
{
    return situacao("SELECT /*PRG# 3337*/ DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ORVIK_FIS.SITUACAO_TRIBUTARIA "
                    "WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                    codigo);
}

SituacaoItem SituacaoIpi(const QString &codigo)
{
    return situacao("SELECT /*PRG# 3337*/ DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI "
                    "WHERE CODIGO_SITUACAO_IPI = :CODIGO",
                    codigo);
}

SituacaoItem SituacaoPisCofins(const QString &codigo)
{
    return situacao("SELECT /*PRG# 3337*/ DESCRICAO, CODIGO_TIPO_TRIBUTACAO, OPERACAO, TRIBUTADO_ALIQUOTA_ZERO "
                    "FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                    codigo);
}

QString DescricaoUnidade(const QString &codigo)
{
    return descricao("SELECT /*PRG# 3337*/ DESCRICAO FROM ORVIK_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :CODIGO",
                     codigo);
}

QString DescricaoClassificacao(const QString &codigo)
{
    // A classification code may occur in several rows, so the lowest ID_CLASSIFICACAO_FISCAL wins.
    // IdClassificacao uses the same order; change both together or the description and the key may
    // come from different rows.
    return descricao("SELECT /*PRG# 3337*/ SUBSTR(DESCRICAO, 1, 254) FROM ORVIK_FIS.CLASSIFICACAO_FISCAL "
                     "WHERE CODIGO_CLASSIFICACAO = :CODIGO ORDER BY ID_CLASSIFICACAO_FISCAL LIMIT 1",
                     codigo);
}

QVariant IdClassificacao(const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    return SelectValue("SELECT /*PRG# 3337*/ ID_CLASSIFICACAO_FISCAL FROM ORVIK_FIS.CLASSIFICACAO_FISCAL "
                       "WHERE CODIGO_CLASSIFICACAO = :CODIGO ORDER BY ID_CLASSIFICACAO_FISCAL LIMIT 1",
                       {{"CODIGO", codigo.trimmed()}});
}

namespace {
// A credit base or type by its numeric code.
QString descricaoCredito(const char *tabela, const QString &codigo)
{
    bool numero = false;
    // The code is bound as a number, so "01" and "1" find the same row. Blank or non-numeric text,
    // "1,5" included, gives an empty description without a query.
    const double c = codigo.trimmed().toDouble(&numero);
    if (!numero)
        return {};
    // A table name cannot be a bound parameter, hence the text substitution; the code itself is
    // still bound.
    return SelectValue(QStringLiteral("SELECT /*PRG# 3337*/ DESCRICAO FROM %1 WHERE CODIGO_CREDITO = :CODIGO")
                           .arg(QLatin1String(tabela)),
                       {{"CODIGO", c}})
        .toString();
}
} // namespace

QString DescricaoBaseCredito(const QString &codigo)
{
    return descricaoCredito("ORVIK_FIS.BASE_CREDITO_PIS_COFINS", codigo);
}

QString DescricaoTipoCredito(const QString &codigo)
{
    return descricaoCredito("ORVIK_FIS.TIPO_CREDITO_PIS_COFINS", codigo);
}

SituacaoProposta PropoeSituacaoIcms(double codigoEmpresa, double idPropriedadeRural, const QString &ufNota)
{
    // The rural property's state comes first and the note's UF is used only when that gives
    // nothing. With a company in SP, a property in SP selects NATUREZA_DENTRO_ESTADO even if
    // ufNota is MG; without a property state, MG selects NATUREZA_FORA_ESTADO. A null
    // SEQUENCIAL_GRUPO_ICMS in the parameters lets items of every group match, and the ordering
    // puts the lowest item first. The last LEFT JOIN keeps a code that has no registered
    // description.
    const QVariantMap r = SelectRow(R"SQL(SELECT /*PRG# 3337*/ I.CODIGO_SITUACAO_TRIBUTARIA, S.DESCRICAO
  FROM ORVIK_FIS.EMPRESA EM
  JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = EM.CODIGO_EMPRESA
  JOIN ORVIK_MAT.ESTADO UF
    ON UF.UF = COALESCE((SELECT NULLIF(TRIM(CI.UF), '')
                           FROM ORVIK_PEC.PROPRIEDADE_RURAL PR
                           JOIN ORVIK_FIN.CEP C ON C.CEP = PR.CEP
                           JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE
                          WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE), TRIM(:UF_NOTA))
  JOIN ORVIK_VEN.ITEM_GRUPO_ICMS I
    ON I.CODIGO_NATUREZA_OPERACAO = CASE WHEN TRIM(EM.UF) = UF.UF THEN P.NATUREZA_DENTRO_ESTADO
                                         ELSE P.NATUREZA_FORA_ESTADO END
   AND UPPER(TRIM(I.DESTINO)) = UPPER(TRIM(UF.CODIGO_REGIAO_UF))
   AND (P.SEQUENCIAL_GRUPO_ICMS IS NULL OR I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS)
  LEFT JOIN ORVIK_FIS.SITUACAO_TRIBUTARIA S ON S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
 WHERE EM.CODIGO_EMPRESA = :EMPRESA
 ORDER BY I.SEQUENCIAL_ITEM_GRUPO_ICMS)SQL",
                                    {{"EMPRESA", codigoEmpresa}, {"PROPRIEDADE", idPropriedadeRural}, {"UF_NOTA", ufNota}});
    if (r.isEmpty())
        return {};
    return {r.value("CODIGO_SITUACAO_TRIBUTARIA").toString(), r.value("DESCRICAO").toString()};
}

SituacaoItem ValidaSituacaoIpi(const QString &codigo)
{
    const SituacaoItem s = SituacaoIpi(codigo);
    // The test is on the description, so a registered code with an empty description is refused as
    // well.
    if (s.descricao.isEmpty())
        recusa(tr("Situação Tributária do IPI inválida!"));
    return s;
}

// Each refusal leaves at once, so the user sees one message at a time and the order of the checks
// decides which. Rates and values are looked at only after their situation is known to exist.
void ValidaTributosItem(const TributosItem &t)
{
    const SituacaoItem icms = SituacaoIcms(t.situacao_icms);
    if (!icms.existe)
        recusa(tr("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
    if (icms.tipo == 1 && t.aliquota_icms <= 0)
        recusa(tr("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
    const SituacaoItem pis = SituacaoPisCofins(t.situacao_pis_cofins);
    if (!pis.existe)
        recusa(tr("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
    if (pis.operacao != QLatin1String("E"))
        recusa(tr("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor "
                  "verifique!"));
    // Type 1 situations marked as rate zero skip both tests. For the rest one missing half is
    // enough to refuse: a PIS rate of 1.65 with a COFINS rate of 0 fails before the values are
    // looked at.
    if (pis.tipo == 1 && !pis.aliquota_zero) {
        if (t.aliquota_pis <= 0 || t.aliquota_cofins <= 0)
            recusa(tr("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        if (t.valor_pis <= 0 || t.valor_cofins <= 0)
            recusa(tr("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
    }
}

QStringList SqlPesquisaUnidade()
{
    return {"SELECT /*PRG# 3337*/ CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Unidade de Medida\"",
            "  FROM ORVIK_MAT.UNIDADE_MEDIDA"};
}

QStringList SqlPesquisaSituacaoIcms()
{
    return {"SELECT /*PRG# 3337*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\"",
            "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA"};
}

QStringList SqlPesquisaSituacaoIpi()
{
    return {"SELECT /*PRG# 3337*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\"",
            "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI"};
}

QStringList SqlPesquisaClassificacao()
{
    return {"SELECT /*PRG# 3337*/ CODIGO_CLASSIFICACAO \"Código\", SUBSTR(DESCRICAO, 1, 254) \"Descrição\"",
            "  FROM ORVIK_FIS.CLASSIFICACAO_FISCAL"};
}

QStringList SqlPesquisaBaseCredito()
{
    return {"SELECT /*PRG# 3337*/ CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\"",
            "  FROM ORVIK_FIS.BASE_CREDITO_PIS_COFINS"};
}

QStringList SqlPesquisaTipoCredito()
{
    return {"SELECT /*PRG# 3337*/ CODIGO_CREDITO \"Código\", DESCRICAO \"Descrição\"",
            "  FROM ORVIK_FIS.TIPO_CREDITO_PIS_COFINS"};
}

QStringList SqlPesquisaSituacaoPisCofins()
{
    // Offers only the situations that ValidaTributosItem accepts as entries.
    return {"SELECT /*PRG# 3337*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\"",
            "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E'"};
}

QStringList SqlPesquisaEspecie()
{
    return {"SELECT /*PRG# 3337*/ ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie Gado\", SEXO \"Sexo\"",
            "  FROM ORVIK_PEC.ESPECIE_GADO"};
}

} // namespace orvik::notas_entrada
