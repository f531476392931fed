/*
 * Gives the statement, the text line and the two file paths of the freight export, without running
 * the query or touching a file. The statement's column aliases are the field names the line is
 * built from, so the two must change together. The sums of value and net weight are repeated in
 * every row of the result, which lets one current row stand for the whole selection.
 */
#include "notes_in/ExportacaoFrete.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/Rotinas.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace orvik::notas_entrada {

QStringList SqlExportacaoFrete()
{
    // SUM(...) OVER () adds up all the selected notes without grouping them: notes worth 100 and
    // 250 both show 350. Notes without a carrier stay in through the LEFT JOIN, while suppliers
    // with UF 'EX' get an empty tax number, registration, phone and state.
    return {
        "SELECT /*PRG# 3340*/ N.CODIGO_EMPRESA, N.NOTA_ENTRADA, CAST(N.DATA_EMISSAO AS DATE) DATA_EMISSAO,",
        "       N.TOTAL_PRODUTOS, N.ESPECIE_VOLUMES,",
        "       SUM(N.VALOR_TOTAL) OVER () SOMA_VALOR_TOTAL,",
        "       (SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM ORVIK_PEC.ITEM_DESCRICAO_NOTA I",
        "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) SOMA_QUANTIDADE_VOLUMES,",
        "       CASE WHEN N.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,",
        "       COALESCE(SUM(N.PESO_LIQUIDO) OVER (), 0) SOMA_PESO_LIQUIDO,",
        "       F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,",
        "       TRIM(COALESCE(F.ENDERECO, '') || ' ' || COALESCE(F.NUMERO, '')) ENDERECO_FORNECEDOR,",
        "       F.BAIRRO BAIRRO_FORNECEDOR, F.CIDADE CIDADE_FORNECEDOR,",
        "       CASE WHEN F.UF = 'EX' THEN '' ELSE F.CGC END CGC_CLIENTE,",
        "       CASE WHEN F.UF = 'EX' THEN '' ELSE F.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_FORNECEDOR,",
        "       CASE WHEN F.UF = 'EX' THEN '' ELSE F.FONE END FONE_FORNECEDOR,",
        "       CASE WHEN F.UF = 'EX' THEN '' ELSE F.UF END UF_FORNECEDOR,",
        "       T.UF UF_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, N.PLACA_VEICULO",
        "  FROM ORVIK_MAT.NOTA_ENTRADA N",
        "  JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR",
        "  LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA",
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 0)",
        " ORDER BY N.NOTA_ENTRADA",
    };
}

namespace {

QString texto(const Query &q, const char *campo) { return q.FieldByName(campo).AsString(); }

// A sum as the file wants it: a point, no grouping, no trailing zeros.
QString numero(const Query &q, const char *campo)
{
    // QString::number ignores the user's locale, and 15 significant digits drop the noise of a
    // double: 1234.50 gives 1234.5 and 0.1 + 0.2 gives 0.3.
    return QString::number(q.FieldByName(campo).AsFloat(), 'g', 15);
}

// The opening quote is added after formatting, so it uses up none of the width.
QString entreAspas(const QString &valor, int largura) { return u'"' + FormataEsquerda(valor, largura) + "\","; }

// The "DIVERSOS" form: the opening quote counts inside the width.
QString diversos(const QString &valor, int largura) { return FormataEsquerda(valor, largura) + "\","; }

} // namespace

QString LinhaExportacaoFrete(const Query &q, int notas)
{
    QString l = FormataEsquerda(texto(q, "CODIGO_EMPRESA"), 2) + u',' + FormataEsquerda(texto(q, "NOTA_ENTRADA"), 6) +
                u',';
    // Only name, address, town, registration, tax number and plate depend on the number of notes;
    // the fields after them come from the current row in both forms.
    if (notas > 1) {
        l += diversos("\"DIVERSOS", 40) + diversos("\"DIVERSOS", 40) + diversos("\"DIVERSOS", 20) +
             diversos("\"", 20) + diversos("\"", 18) + diversos("\"DIVERSOS", 8);
    } else {
        l += entreAspas(texto(q, "RAZAO_SOCIAL_FORNECEDOR"), 40) + entreAspas(texto(q, "ENDERECO_FORNECEDOR"), 40) +
             entreAspas(texto(q, "CIDADE_FORNECEDOR"), 20) +
             entreAspas(texto(q, "INSCRICAO_ESTADUAL_FORNECEDOR"), 20) + entreAspas(texto(q, "CGC_CLIENTE"), 18) +
             entreAspas(texto(q, "PLACA_VEICULO"), 8);
    }
    l += entreAspas(texto(q, "UF_FORNECEDOR"), 2) + entreAspas(texto(q, "ESPECIE_VOLUMES"), 20) +
         entreAspas("LENHA", 20) + entreAspas(texto(q, "TIPO_FRETE"), 1) + entreAspas(texto(q, "UF_TRANSPORTADORA"), 2) +
         entreAspas(texto(q, "CIDADE_TRANSPORTADORA"), 20) +
         entreAspas(q.FieldByName("DATA_EMISSAO").AsDate().toString("dd/MM/yyyy"), 10);
    // These three go unquoted, and the last is followed by the CRLF that ends the line instead of
    // a comma.
    l += numero(q, "SOMA_QUANTIDADE_VOLUMES") + u',' + numero(q, "SOMA_PESO_LIQUIDO") + u',' +
         numero(q, "SOMA_VALOR_TOTAL") + "\r\n";
    return l;
}

QString ArquivoExportacaoFrete()
{
    const QString arquivo = qEnvironmentVariable("ORVIK_FRETE_ARQUIVO");
    return arquivo.isEmpty() ? QDir::home().filePath("FRETENFE.TXT") : arquivo;
}

QString ArquivoExportacaoFreteAnterior(const QString &arquivo)
{
    // completeBaseName drops only the last suffix, so FRETE.SP.TXT becomes FRETE.SP.OLD in the
    // same folder.
    const QFileInfo f(arquivo);
    return f.dir().filePath(f.completeBaseName() + ".OLD");
}

} // namespace orvik::notas_entrada
