/*
 * Has the database compute and undo a settlement's fund charges, the TFSA of its note and its
 * early-steer incentive; the arithmetic done here is one subtraction on the settlement row. A fund
 * or TFSA call joins an action word and a name into the PKG_ACERTO routine to run. Fund and
 * incentive calls open no transaction, so their work stands or falls with the caller's, while TFSA
 * calls open and commit their own. Incentive amounts are read as text and parsed into Currency,
 * without a double in between.
 */
#include "settlement/AcertoFundos.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"

using orvik::Currency;

namespace settlement {

namespace {

QString nome(Fundo fundo)
{
    // Fundesa leaves the switch for the final return, so a value added to the enum without its own
    // case would also come out as FUNDESA.
    switch (fundo) {
    case Fundo::Fundepec:
        return QStringLiteral("FUNDEPEC");
    case Fundo::Fundeinfra:
        return QStringLiteral("FUNDEINFRA");
    case Fundo::Fundesa:
        break;
    }
    return QStringLiteral("FUNDESA");
}

void chama(const QString &acao, Fundo fundo, double acerto, double empresa)
{
    orvik::Query q;
    // A routine name cannot be a bound parameter, so it is spliced into the text and only the ids
    // are bound. CALCULAR with Fundepec calls PKG_ACERTO.CALCULAR_FUNDEPEC.
    q.SQL.SetText(QStringLiteral("CALL PKG_ACERTO.%1_%2(:ID_ACERTO, :CODIGO_EMPRESA)").arg(acao, nome(fundo)));
    q.ParamByName("ID_ACERTO").SetAsFloat(acerto);
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    q.ExecSQL();
}

// Null gives a zero amount, but text that does not parse raises an error instead of passing for
// zero.
Currency moeda(const QVariant &v)
{
    Currency c;
    if (!v.isNull() && !Currency::TryParse(v.toString(), &c))
        throw orvik::Error(QStringLiteral("Valor inválido: %1").arg(v.toString()));
    return c;
}

} // namespace

void CalculaFundo(Fundo fundo, double acerto, double empresa) { chama(QStringLiteral("CALCULAR"), fundo, acerto, empresa); }

void DesfazFundo(Fundo fundo, double acerto, double empresa) { chama(QStringLiteral("DESFAZER"), fundo, acerto, empresa); }

double FundosRetidos(double acerto)
{
    return orvik::SelectValue(QStringLiteral("SELECT NVL(PKG_ACERTO.FUNDOS(:ID_ACERTO), 0)"), {{"ID_ACERTO", acerto}})
        .toDouble();
}

namespace {

void tfsa(const QString &acao, double nota, double empresa)
{
    orvik::Query q;
    // The commit comes last, so a server call that throws leaves this transaction uncommitted.
    orvik::Transaction t(*q.GetDatabase());
    q.SQL.SetText(QStringLiteral("CALL PKG_ACERTO.%1_TFSA(:NOTA, :CODIGO_EMPRESA)").arg(acao));
    q.ParamByName("NOTA").SetAsFloat(nota);
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    q.ExecSQL();
    t.Commit();
}

} // namespace

void CalculaTFSA(double nota, double empresa) { tfsa(QStringLiteral("CALCULAR"), nota, empresa); }

void DesfazTFSA(double nota, double empresa) { tfsa(QStringLiteral("DESFAZER"), nota, empresa); }

Currency BuscaValorIncentivoPrecoce(double empresa, double acerto, double lote)
{
    // Read as text: the amount keeps its four decimals exactly.
    return moeda(orvik::SelectValue(
        QStringLiteral("SELECT /*PRG# 3331*/ CAST(NVL(SUM(L.VALOR_INCENTIVO), 0) AS varchar)\n"
                       "  FROM ORVIK_PEC.LOTE_ABATE L\n"
                       " WHERE NVL(L.VALOR_INCENTIVO, 0) > 0 AND NVL(L.EH_NOVILHO_PRECOCE, 0) = 1\n"
                       "   AND NVL(L.INCENTIVO_UTILIZADO, 0) <> 1\n"
                       "   AND (SELECT NVL(P.UTILIZA_NOVILHO_PRECOCE, 0) FROM ORVIK_PEC.PARAMETROS P\n"
                       "         WHERE P.CODIGO_EMPRESA = :EMPRESA) = 1\n"
                       "   AND CASE WHEN NVL(CAST(:LOTE AS numeric), 0) > 0 THEN L.ID_LOTE_ABATE = :LOTE\n"
                       "            ELSE L.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM ORVIK_PEC.ACERTO_LOTE AL\n"
                       "                                      WHERE AL.ID_ACERTO = :ACERTO) END"),
        {{"EMPRESA", empresa}, {"ACERTO", acerto}, {"LOTE", lote}}));
}

void GeraItemPrecoce(double empresa, double acerto, double lote, double nota, int complemento)
{
    if (empresa == 0 || acerto == 0 || lote == 0 || nota == 0 || complemento == 1)
        return;
    orvik::Query q;
    q.SQL.SetText(QStringLiteral("CALL PKG_ACERTO.GERA_ITEM_PRECOCE(:EMPRESA, :ACERTO, :NOTA, :LOTE)"));
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("ACERTO").SetAsFloat(acerto);
    q.ParamByName("NOTA").SetAsFloat(nota);
    q.ParamByName("LOTE").SetAsFloat(lote);
    q.ExecSQL();
    // Follows the item call so that the note's taxes are generated with the new item in place. It
    // is a function, hence the SELECT, whose result is dropped.
    orvik::SelectValue(QStringLiteral("SELECT PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO(:NOTA, :EMPRESA, 1)"),
                       {{"NOTA", nota}, {"EMPRESA", empresa}});
}

void RetiraIncentivoPrecoce(double lote, orvik::Query *acerto)
{
    Currency a = moeda(orvik::SelectValue(QStringLiteral("SELECT CAST(VALOR_INCENTIVO AS varchar) FROM "
                                                         "ORVIK_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :LOTE"),
                                          {{"LOTE", lote}}));
    if (a < Currency())
        a = Currency();
    // The lot is released before the row is looked at, so it becomes free even when no settlement
    // row is open or there is nothing to subtract.
    orvik::Query livra;
    livra.SQL.SetText(QStringLiteral("UPDATE ORVIK_PEC.LOTE_ABATE SET INCENTIVO_UTILIZADO = 0 WHERE ID_LOTE_ABATE = :LOTE"));
    livra.ParamByName("LOTE").SetAsFloat(lote);
    livra.ExecSQL();
    if (!acerto || !acerto->Active() || acerto->IsEmpty() || !(a > Currency()))
        return;
    orvik::Field &incentivo = acerto->FieldByName(QStringLiteral("VALOR_INCENTIVO"));
    const Currency atual = incentivo.AsCurrency();
    if (!(atual > Currency()))
        return;
    // A row already being edited or inserted keeps its state. The change is not posted here; that
    // is left to the caller.
    if (acerto->State() == orvik::DataSetState::Browse)
        acerto->Edit();
    // A row holding 200 less a lot of 80 keeps 120; a lot of 250 would take it below zero, so it
    // becomes 0.
    incentivo.SetAsCurrency(a > atual ? Currency() : atual - a);
}

} // namespace settlement
