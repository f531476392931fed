/*
 * Splits a title number, numbers and dates new installments, and writes them. DivideNumeroTitulo
 * gives the parts that PrimeiraParcela and NumeroParcela work on, all three without touching the
 * database. The lookups go through SelectValue, while InsereParcela works on the database it is
 * given, inside its own transaction.
 */
#include "payables/ParcelasTitulo.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"

using namespace orvik;

namespace payables {

// For "123-1/A" the separators are at positions 4 and 6, so inicio and fim are both 5: the prefix
// is the first 3 characters, the installment is character 5 and the suffix is what follows
// position 6.
NumeroDividido DivideNumeroTitulo(const QString &numero)
{
    // Positions from 1, as the number is read: a missing "-" is position 0.
    QString f = numero;
    // Swaps one character for one, so positions found in f also hold in numero, from which prefix
    // and suffix are cut with their own separators intact.
    f.replace(u'/', u'-');
    const int primeiro = f.indexOf(u'-') + 1;
    const int segundo = primeiro > 0 ? f.indexOf(u'-', primeiro) + 1 : 0;
    const int inicio = primeiro + 1;
    const int fim = segundo - 1;
    NumeroDividido d;
    if (inicio - 2 > 0)
        d.prefixo = numero.left(inicio - 2);
    // fim is -1 when there is no second separator. A third one stays in the suffix: "123-1/A-B"
    // gives "A-B".
    if (fim > 0)
        d.sufixo = numero.mid(fim + 1);
    d.parcela = (fim < inicio ? f.mid(inicio - 1) : f.mid(inicio - 1, fim - inicio + 1)).trimmed();
    // "123-" leaves this part empty; it is read as 1, so PrimeiraParcela answers 2.
    if (d.parcela.isEmpty())
        d.parcela = QStringLiteral("1");
    return d;
}

int PrimeiraParcela(const NumeroDividido &numero)
{
    bool ok = false;
    const int n = numero.parcela.toInt(&ok);
    return ok ? n + 1 : 1;
}

// The suffix is joined with "/" whatever separator it was read with: "123-1-A" with n = 2 gives
// "123-2/A".
QString NumeroParcela(const NumeroDividido &numero, int n)
{
    QString texto = numero.prefixo + u'-' + QString::number(n);
    if (!numero.sufixo.isEmpty())
        texto += u'/' + numero.sufixo;
    return texto;
}

QDate VencimentoParcela(PrazoParcelas prazo, const QDate &base, const QDate &anterior, int i, int dias)
{
    switch (prazo) {
    case PrazoParcelas::DataFixa:
        return base;
    // Months are counted from the base, not from the previous due date, so a short month does not
    // shift the later ones: base 30/01 with i = 2 gives 30/03, although i = 1 fell at the end of
    // February. The date travels as text both ways, so the formats here and in the SQL must agree.
    case PrazoParcelas::DiaFixo: {
        const QString texto = SelectValue(QStringLiteral("SELECT /*PRG #4043*/ TO_CHAR(ADD_MONTHS(TO_DATE(:BASE, "
                                                         "'DD/MM/YYYY'), :MESES), 'DD/MM/YYYY') FROM DUAL"),
                                          {{QStringLiteral("BASE"), base.toString(QStringLiteral("dd/MM/yyyy"))},
                                           {QStringLiteral("MESES"), i}})
                                  .toString();
        return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    }
    // Builds on the previous due date, so the caller has to pass the date just computed: 10/03
    // with 30 days gives 09/04.
    case PrazoParcelas::ProjecaoDias:
        return anterior.addDays(dias);
    }
    return anterior;
}

// The sum includes `titulo` itself. A note of 1000 with titles of 600 and 300 leaves 100; the
// result is negative when the titles exceed the note.
double RestanteNota(qint64 titulo)
{
    return SelectValue(QStringLiteral(
                           "SELECT /*PRG #4043*/ COALESCE(N.VALOR_TOTAL - (SELECT SUM(T.VALOR) FROM ORVIK_FIN.TITULO_PAGAR T\n"
                           "        WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0)\n"
                           "  FROM ORVIK_FIN.TITULO_PAGAR O\n"
                           "  JOIN ORVIK_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = O.SEQUENCIAL_NOTA_ENTRADA\n"
                           " WHERE O.SEQUENCIAL_TITULO_PAGAR = :TITULO"),
                       {{QStringLiteral("TITULO"), titulo}})
        .toDouble();
}

// IS NOT DISTINCT FROM matches null with null, so titles without species or supplier are compared
// too; a plain equals sign would never find them.
bool ExisteNumeroParcela(qint64 origem, const QString &numero)
{
    return !SelectValue(QStringLiteral("SELECT /*PRG #4043*/ 1 FROM ORVIK_FIN.TITULO_PAGAR T\n"
                                       "  JOIN ORVIK_FIN.TITULO_PAGAR O ON O.SEQUENCIAL_TITULO_PAGAR = :ORIGEM\n"
                                       " WHERE T.NUMERO_TITULO = :NUMERO\n"
                                       "   AND T.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
                                       "   AND T.SEQUENCIAL_ESPECIE_TITULO IS NOT DISTINCT FROM O.SEQUENCIAL_ESPECIE_TITULO\n"
                                       "   AND T.CODIGO_FORNECEDOR IS NOT DISTINCT FROM O.CODIGO_FORNECEDOR\n"
                                       " LIMIT 1"),
                        {{QStringLiteral("ORIGEM"), origem}, {QStringLiteral("NUMERO"), numero}})
                .isNull();
}

qint64 InsereParcela(Database &db, const Parcela &p)
{
    // Both calls below share this transaction, and Commit comes after the second one, so an error
    // in the cost copy never reaches the commit of the new title.
    Transaction t(db);
    Query q;
    q.SetDatabase(&db);
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ PKG_TITULO_PAGAR.INSERE_PARCELA(:ORIGEM, :NUMERO, "
                                 "CAST(:VENCIMENTO AS DATE), ROUND(CAST(:VALOR AS NUMERIC), 2), :ORIGEM_TITULO, "
                                 "CAST(:EMISSAO AS DATE), CAST(:LOCAL AS NUMERIC), CAST(:USUARIO AS NUMERIC)) FROM DUAL"));
    q.ParamByName(QStringLiteral("ORIGEM")).SetValue(p.origem);
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(p.numero);
    q.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDate(p.vencimento);
    q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(p.valor);
    q.ParamByName(QStringLiteral("ORIGEM_TITULO")).SetAsString(p.origemTitulo);
    q.ParamByName(QStringLiteral("EMISSAO")).SetValue(p.emissao);
    q.ParamByName(QStringLiteral("LOCAL")).SetValue(p.local);
    q.ParamByName(QStringLiteral("USUARIO")).SetValue(RetornaCodigoUsuario());
    // The package function does its writing while the SELECT is evaluated, so opening the query is
    // what inserts the row.
    q.Open();
    const qint64 chave = q.Fields(0).AsInteger();
    q.Close();
    // Rounds the total to 2 places just as the insert rounded VALOR, so 33.333 is 33.33 in both
    // and the copied cost lines are shared out over the stored value.
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ PKG_TITULO_PAGAR.COPIA_DISTRIBUICAO_CUSTO("
                                 "ROUND(CAST(:TOTAL AS NUMERIC), 2), :NOVO, :ORIGEM) FROM DUAL"));
    q.ParamByName(QStringLiteral("TOTAL")).SetAsFloat(p.valor);
    q.ParamByName(QStringLiteral("NOVO")).SetValue(chave);
    q.ParamByName(QStringLiteral("ORIGEM")).SetValue(p.origem);
    q.Open();
    t.Commit();
    return chave;
}

} // namespace payables
