/*
 * Works out the number, series and species of a company's next own incoming note. One flag,
 * computed from the company's sales parameters, a configuration setting and the two NF-e
 * arguments, picks the path: the shared numbering, whose number the database's NF-e function may
 * replace, or the settlement series. Apart from that function, a number is the highest one stored
 * plus one, so it holds only while the lock taken at the start is held.
 */
#include "settlement/NumeracaoNota.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"

namespace settlement {

QString SqlVenParametros()
{
    return QStringLiteral("SELECT /*PRG# 3321*/ SERIE_MATERIA_PRIMA, ESPECIE_MATERIA_PRIMA,\n"
                          "       NVL(CONTROLA_NUMERACAO_NOTA, 0) AS CONTROLA_NUMERACAO_NOTA\n"
                          "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
}

NumeroNota ProximoNumeroNF(double empresa, int utilizaNfe, int tipoAmbiente, orvik::Query *venParametros)
{
    using orvik::SelectValue;
    // The lock has to come before the MAX queries below: two saves that both read 120 as the
    // highest number would both arrive at 121.
    SelectValue(QStringLiteral("SELECT orvik_mat.trava_numeracao_nota(:EMPRESA)"), {{"EMPRESA", empresa}});

    orvik::Query proprio;
    // A caller's query is closed and given this SQL and company, so it loses whatever it had open;
    // without one, a local query does the work and ends with the call.
    orvik::Query &ven = venParametros ? *venParametros : proprio;
    ven.Close();
    ven.SQL.SetText(SqlVenParametros());
    ven.ParamByName("EMPRESA").SetAsFloat(empresa);
    ven.Open();
    // With no parameters row, series and species stay empty and the control flag is 0, so only the
    // NF-e arguments can still choose the shared path.
    const bool temParametros = !ven.IsEmpty();
    const QString serieMp = temParametros ? ven.FieldByName("SERIE_MATERIA_PRIMA").AsString() : QString();
    const QString especieMp = temParametros ? ven.FieldByName("ESPECIE_MATERIA_PRIMA").AsString() : QString();
    const int controla = temParametros ? ven.FieldByName("CONTROLA_NUMERACAO_NOTA").AsInteger() : 0;
    const bool metodoC = RetornaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() ==
                         QLatin1String("METODO_C");

    NumeroNota r;
    // NF-e use 1 in environment 2 counts as no NF-e, so the flag is then true only if
    // CONTROLA_NUMERACAO_NOTA is not 0 and the method is not METODO_C. Use 1 in environment 1
    // gives true whatever the parameters say.
    r.compartilhada = (!metodoC && controla != 0) || (utilizaNfe != 0 && !(utilizaNfe == 1 && tipoAmbiente == 2));
    if (r.compartilhada) {
        r.serie = serieMp;
        r.especie = especieMp;
        // A branch without notes yields null, which the outer MAX ignores: 120 outgoing and 118
        // incoming give 121, and no notes at all give 1.
        r.numero = SelectValue(QStringLiteral(
                                   "SELECT /*PRG# 3321*/ CAST(NVL(MAX(X.N), 0) + 1 AS varchar) FROM (\n"
                                   "  SELECT MAX(NOTA_SAIDA) AS N FROM ORVIK_MAT.NOTA_SAIDA\n"
                                   "   WHERE CODIGO_EMPRESA = :EMPRESA AND UPPER(ESPECIE) = UPPER(:ESPECIE)\n"
                                   "     AND SERIE = :SERIE\n"
                                   "  UNION\n"
                                   "  SELECT MAX(NOTA_ENTRADA) FROM ORVIK_MAT.NOTA_ENTRADA\n"
                                   "   WHERE CODIGO_EMPRESA = :EMPRESA AND UPPER(ESPECIE) = UPPER(:ESPECIE)\n"
                                   "     AND SERIE = :SERIE AND ORIGEM IN ('F', 'D')) X"),
                               {{"EMPRESA", empresa}, {"ESPECIE", especieMp}, {"SERIE", serieMp}})
                       .toString()
                       .toDouble();
        // In production only the number is replaced; series and species remain those of the
        // parameters.
        if (utilizaNfe == 1 && tipoAmbiente == 1)
            r.numero = SelectValue(QStringLiteral("SELECT /*PRG #4486*/ CAST(ORVIK_MAT.GERAR_NUMERO_NFE(:EMPRESA, "
                                                  "'NE') AS varchar)"),
                                   {{"EMPRESA", empresa}})
                           .toString()
                           .toDouble();
        return r;
    }
    r.serie = SelectValue(QStringLiteral("SELECT SERIE FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                          {{"EMPRESA", empresa}})
                  .toString();
    // A series without notes starts at 1.
    r.numero = SelectValue(QStringLiteral("SELECT /*PRG# 3321*/ CAST(NVL(MAX(NOTA_ENTRADA), 0) + 1 AS varchar)\n"
                                          "  FROM ORVIK_MAT.NOTA_ENTRADA\n"
                                          " WHERE CODIGO_EMPRESA = :EMPRESA AND SERIE = :SERIE\n"
                                          "   AND ORIGEM IN ('F', 'D')"),
                           {{"EMPRESA", empresa}, {"SERIE", r.serie}})
                   .toString()
                   .toDouble();
    return r;
}

} // namespace settlement
