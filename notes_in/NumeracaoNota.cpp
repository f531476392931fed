/*
 * Finds and tests note numbers by running SELECTs that deliver a single value. Nothing is kept
 * between calls: a query is built, bound, opened and dropped inside the routine that needs it. The
 * NF-e counters, the lock and the occupancy test are database functions of orvik_mat, while the
 * other numbering rules are written out here in SQL. Reading MAX + 1 reserves nothing, so a caller
 * that must not collide with another session takes the lock first, then tests and chooses the
 * number in the same transaction.
 */
#include "notes_in/NumeracaoNota.h"

#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"

#include <cmath>
#include <memory>

namespace orvik::notas_entrada {

namespace {

// Returns the query still closed, so the caller can bind its further parameters before opening it.
// The company is bound without a test, so every statement passed here must contain
// :codigo_empresa.
std::unique_ptr<Query> consulta(const QStringList &sql, double codigoEmpresa)
{
    auto q = std::make_unique<Query>();
    q->SQL.Assign(sql);
    q->ParamByName("codigo_empresa").SetAsFloat(codigoEmpresa);
    return q;
}

// First column of the first row as a number; a null reads as 0.
double numero(Query &q)
{
    // The query must have all its parameters bound by now, since it is opened here.
    q.Open();
    return q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat();
}

} // namespace

double SaltaNumeroRedondo(double numero)
{
    // Format 'f' with no decimals writes the plain digits; the default format would give 1e+06 for
    // 1000000 and the zeros could not be counted. 1000000 has seven characters and becomes
    // 1000001, 1500000 stays as it is, and so does 500000 with its six characters.
    const QString texto = QString::number(numero, 'f', 0);
    if (texto.size() > 6 && texto.right(6) == QLatin1String("000000"))
        return numero + 1;
    return numero;
}

double ProximoNumeroNF(double codigoEmpresa, const ContextoNumeracao &contexto)
{
    // Both values must be 1. A context left at its defaults has 0 in both and goes on to the
    // company's own numbering below.
    if (contexto.utiliza_nfe == 1 && contexto.tipo_ambiente == 1) {
        const QString tipo = contexto.tipo_nota.isEmpty() ? QStringLiteral("NE") : contexto.tipo_nota;
        // With a key, the counter function also receives the note, so asking again for the same
        // note does not use up another number. Without one, the plain counter of the kind is
        // called.
        if (contexto.sequencial_nota > 0) {
            auto q = consulta({"SELECT /*PRG# 3336*/ orvik_mat.numero_nfe_nota(:codigo_empresa, :tipo, NULL, NULL,",
                               "       :sequencial, NULL) NUMERO FROM DUAL"},
                              codigoEmpresa);
            q->ParamByName("tipo").SetAsString(tipo);
            q->ParamByName("sequencial").SetAsFloat(contexto.sequencial_nota);
            return numero(*q);
        }
        auto q = consulta({"SELECT /*PRG# 3336*/ orvik_mat.gerar_numero_nfe(:codigo_empresa, :tipo) NUMERO FROM DUAL"},
                          codigoEmpresa);
        q->ParamByName("tipo").SetAsString(tipo);
        return numero(*q);
    }

    const QString perfil = RetornaConfiguracao("CALCULO_FATURAMENTO").toString();
    auto parametros = consulta({"SELECT /*PRG# 3336*/ CONTROLA_NUMERACAO_NOTA, ESPECIE_MATERIA_PRIMA, SERIE_MATERIA_PRIMA,",
                                "       ESPECIE_DEV_MATERIA_PRIMA, SERIE_DEV_MATERIA_PRIMA",
                                "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"},
                               codigoEmpresa);
    parametros->Open();
    // A company without a parameter row counts as not controlling its numbers and falls to the
    // purchase series at the end.
    const bool controla = !parametros->IsEmpty() && parametros->FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() != 0;

    if (perfil != QLatin1String("METODO_C") && controla) {
        // Only the exact text "DEM" selects the devolution pair; an empty kind is not replaced by
        // "NE" on this path and takes the raw-material pair.
        const bool devolucao = contexto.tipo_nota == QLatin1String("DEM");
        const QString especie = parametros->FieldByName(devolucao ? "ESPECIE_DEV_MATERIA_PRIMA" : "ESPECIE_MATERIA_PRIMA").AsString();
        const QString serie = parametros->FieldByName(devolucao ? "SERIE_DEV_MATERIA_PRIMA" : "SERIE_MATERIA_PRIMA").AsString();
        // Outgoing and entry notes share one sequence here, so the maximum is taken over both
        // tables: with 120 as the greatest outgoing number and 134 as the greatest entry number
        // the result is 135. The species is compared without regard to case, the series exactly.
        auto q = consulta({"SELECT /*PRG# 3336*/ COALESCE(MAX(NUMERO), 0) + 1 NUMERO FROM (",
                           "  SELECT NOTA_SAIDA NUMERO FROM ORVIK_MAT.NOTA_SAIDA",
                           "   WHERE CODIGO_EMPRESA = :codigo_empresa AND UPPER(ESPECIE) = UPPER(:especie) AND SERIE = :serie",
                           "  UNION ALL",
                           "  SELECT NOTA_ENTRADA FROM ORVIK_MAT.NOTA_ENTRADA",
                           "   WHERE CODIGO_EMPRESA = :codigo_empresa AND UPPER(ESPECIE) = UPPER(:especie) AND SERIE = :serie",
                           "     AND ORIGEM IN ('F','D')) X"},
                          codigoEmpresa);
        q->ParamByName("especie").SetAsString(especie);
        q->ParamByName("serie").SetAsString(serie);
        return numero(*q);
    }

    // Follows the latest emitted note of the purchase series, not the greatest number.
    auto q = consulta({"SELECT /*PRG# 3336*/ MAX(N.NOTA_ENTRADA) + 1 NUMERO",
                       "  FROM ORVIK_MAT.NOTA_ENTRADA N",
                       " WHERE N.CODIGO_EMPRESA = :codigo_empresa",
                       "   AND N.SERIE = (SELECT SERIE FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa)",
                       "   AND N.ORIGEM IN ('F','D')",
                       "   AND N.DATA_EMISSAO = (SELECT MAX(E.DATA_EMISSAO) FROM ORVIK_MAT.NOTA_ENTRADA E",
                       "                          WHERE E.CODIGO_EMPRESA = :codigo_empresa",
                       "                            AND E.SERIE = N.SERIE AND E.ORIGEM IN ('F','E','D'))"},
                      codigoEmpresa);
    // With notes 51 and 53 on the latest date the result is 54, even if an older note holds 90.
    // MAX without matching rows still returns one row, whose null stays null after + 1 and is read
    // as 0.
    return numero(*q);
}

double NumeroPorEspecieSerie(double codigoEmpresa, const QString &especie, const QString &serie)
{
    auto q = consulta({"SELECT /*PRG# 3337*/ COALESCE(MAX(NUMERO), 0) + 1 NUMERO FROM (",
                       "  SELECT NOTA_SAIDA NUMERO FROM ORVIK_MAT.NOTA_SAIDA",
                       "   WHERE CODIGO_EMPRESA = :codigo_empresa AND ESPECIE = :especie AND SERIE = :serie",
                       "  UNION ALL",
                       "  SELECT NOTA_ENTRADA FROM ORVIK_MAT.NOTA_ENTRADA",
                       "   WHERE CODIGO_EMPRESA = :codigo_empresa AND ESPECIE = :especie AND SERIE = :serie",
                       "     AND (ORIGEM IN ('D','F') OR SERIE = '6')) X"},
                      codigoEmpresa);
    // Unlike the raw-material numbering above, species and series are both compared exactly, so
    // the caller must pass them in the case in which they are stored.
    q->ParamByName("especie").SetAsString(especie);
    q->ParamByName("serie").SetAsString(serie);
    // The skip comes after the + 1: a greatest number of 999999 gives 1000000, which is returned
    // as 1000001.
    return SaltaNumeroRedondo(numero(*q));
}

void TravaNumeracaoNota(double codigoEmpresa)
{
    auto q = consulta({"SELECT /*PRG# 3336*/ orvik_mat.trava_numeracao_nota(:codigo_empresa) FROM DUAL"}, codigoEmpresa);
    // Opening the SELECT is what runs the lock function; its result is not read. Dropping the
    // query afterwards does not release the lock, which belongs to the transaction.
    q->Open();
}

namespace {

// Binds the values shared by the occupancy test and the search for a free number. A statement
// passed here must name all five parameters, whatever their order in the text, because they are
// bound by name.
std::unique_ptr<Query> numeroDaSerie(const QStringList &sql, double codigoEmpresa, double numeroNota,
                                     const QString &especie, const QString &serie, double sequencialNota)
{
    auto q = consulta(sql, codigoEmpresa);
    q->ParamByName("nota").SetAsFloat(numeroNota);
    q->ParamByName("especie").SetAsString(especie);
    q->ParamByName("serie").SetAsString(serie);
    q->ParamByName("sequencial").SetAsFloat(sequencialNota);
    return q;
}

} // namespace

bool NumeroJaUtilizado(double codigoEmpresa, double numeroNota, const QString &especie, const QString &serie,
                       double sequencialNota)
{
    // The CASE turns the function's boolean into 1 or 0 so that it can be read as a number. The
    // note's own key goes along so that the note is not counted against itself.
    auto q = numeroDaSerie({"SELECT /*PRG# 3336*/ CASE WHEN orvik_mat.numero_nota_ocupado(:codigo_empresa, :especie,",
                            "       :serie, :nota, :sequencial, NULL) THEN 1 ELSE 0 END FROM DUAL"},
                           codigoEmpresa, numeroNota, especie, serie, sequencialNota);
    return numero(*q) > 0;
}

double NumeroLivre(double codigoEmpresa, double numeroNota, const QString &especie, const QString &serie,
                   double sequencialNota)
{
    auto q = numeroDaSerie({"SELECT /*PRG# 3336*/ orvik_mat.numero_nota_livre(:codigo_empresa, :especie, :serie,",
                            "       :nota, :sequencial, NULL) FROM DUAL"},
                           codigoEmpresa, numeroNota, especie, serie, sequencialNota);
    return numero(*q);
}

bool NotaDoEmitenteCadastrada(double codigoFornecedor, double numeroNota, const QString &especie,
                              const QString &serie, double sequencialNota)
{
    // Built without the shared opener because the search has no company condition: a supplier's
    // number counts as taken whichever company received the note. Species are compared trimmed and
    // without regard to case, and notes the plant numbered itself are left out.
    Query q;
    q.SQL.Assign({"SELECT /*PRG# 3336*/ COUNT(*) FROM ORVIK_MAT.NOTA_ENTRADA",
                  " WHERE CODIGO_FORNECEDOR = :fornecedor AND NOTA_ENTRADA = :nota",
                  "   AND SERIE = :serie AND UPPER(TRIM(ESPECIE)) = UPPER(TRIM(:especie))",
                  "   AND NUMERACAO_PROPRIA = 0 AND SEQUENCIAL_NOTA_ENTRADA <> :sequencial"});
    q.ParamByName("fornecedor").SetAsFloat(codigoFornecedor);
    q.ParamByName("nota").SetAsFloat(numeroNota);
    q.ParamByName("especie").SetAsString(especie);
    q.ParamByName("serie").SetAsString(serie);
    q.ParamByName("sequencial").SetAsFloat(sequencialNota);
    return numero(q) > 0;
}

} // namespace orvik::notas_entrada
