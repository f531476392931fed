/*
 * Recomputes the stored totals of purchase limits, lot prices, settlements, notes and payables
 * with SELECT statements and compares them with the values kept in the tables; nothing is written.
 * A check returns at its first disagreement, so the order of its tests decides which message
 * appears, and the missing-row and zero cases come before the comparisons they would otherwise
 * satisfy. Sums are compared either in C++ with a half-cent tolerance or inside the SQL, where a
 * string_agg lists the offending rows and yields null when there are none. Row values are read by
 * upper-case keys, although the SQL writes its aliases in lower case.
 */
#include "flows/Books.h"

#include "framework/db/QueryKit.h"

#include <QVariantMap>

using orvik::SelectRow;

namespace flows::livros {

// The purchase moves between two sums as it progresses. Until an order has a closed settlement
// (encerrado = 1) its instalments count as bought; from then on the NOT EXISTS drops them and the
// settlement's titles count as billed. Changing one side of that condition without the other would
// count an order twice or not at all.
QString CaixaDoDia(int empresa, const QDate &dia)
{
    // Instalments are taken by their own date and titles by their due date, both cast to date so
    // that a time of day cannot hide a match. GREATEST works on a single title: one of 100.00 with
    // 120.00 paid counts as 0, and does not lower what another title still owes.
    const QVariantMap r = SelectRow(
        "SELECT a.valor_comprado, a.caixa_disponivel, "
        "  (SELECT COALESCE(SUM(f.valor_parcela), 0) FROM orvik_pec.forma_pagamento_ordem_compra f "
        "     JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado "
        "    WHERE o.codigo_empresa = a.codigo_empresa AND CAST(f.data AS date) = a.data "
        "      AND o.situacao NOT IN ('PE', 'CA') AND NOT EXISTS (SELECT 1 FROM orvik_pec.acerto x "
        "          WHERE x.id_ordem_compra_gado = o.id_ordem_compra_gado AND x.encerrado = 1)) AS comprado, "
        "  (SELECT COALESCE(SUM(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_pago, 0), 0)), 0) FROM orvik_pec.acerto_forma_pagamento fp "
        "     JOIN orvik_pec.acerto x ON x.id_acerto = fp.id_acerto AND x.encerrado = 1 "
        "     JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = x.id_ordem_compra_gado "
        "     JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar "
        "    WHERE o.codigo_empresa = a.codigo_empresa AND fp.situacao_pagamento = 'C' "
        "      AND CAST(t.data_vencimento AS date) = a.data) AS faturado, "
        "  COALESCE(a.caixa_previsto, 0) AS previsto "
        "FROM orvik_pec.alcada_compra_diaria a WHERE a.codigo_empresa = :EMPRESA AND a.data = :DIA",
        {{"EMPRESA", empresa}, {"DIA", dia}});
    const QString nome = QStringLiteral("caixa do dia %1").arg(dia.toString(QStringLiteral("dd/MM/yyyy")));
    // The sums are scalar subqueries of the limit row, so days without orders or titles still
    // return a row with zeros; an empty result means that the company has no limit row for that
    // date.
    if (r.isEmpty())
        return nome + QStringLiteral(": o dia não tem limite");
    const double comprado = r.value("COMPRADO").toDouble();
    // The available cash is the planned cash less both sums: 10000.00 planned, 4000.00 bought and
    // 2500.00 billed must leave 3500.00. Overspending gives a negative value, which the stored
    // column has to match as well.
    const double disponivel = r.value("PREVISTO").toDouble() - comprado - r.value("FATURADO").toDouble();
    // Half a cent absorbs binary rounding of the doubles yet still catches a one-cent difference.
    // A null stored column reads as 0, so it agrees with a computed 0.
    if (qAbs(r.value("VALOR_COMPRADO").toDouble() - comprado) >= 0.005 ||
        qAbs(r.value("CAIXA_DISPONIVEL").toDouble() - disponivel) >= 0.005)
        return nome + QStringLiteral(": comprado %1, disponível %2; as ordens e os títulos dão %3 e %4")
                          .arg(r.value("VALOR_COMPRADO").toString(), r.value("CAIXA_DISPONIVEL").toString())
                          .arg(comprado, 0, 'f', 2)
                          .arg(disponivel, 0, 'f', 2);
    return {};
}

// Runs from structure to price: first that lines exist, then that their groups match the
// weighings, last that their prices match the order. Only rows with tipo_peso = 'M' take part.
QString PrecosDoLote(int lote)
{
    const QString nome = QStringLiteral("preços do lote %1").arg(lote);
    const QVariantMap params{{"LOTE", lote}};
    // Both later queries return null when they find nothing to report, so a lot with neither lines
    // nor weighings would pass them; this count keeps such a lot from being accepted.
    if (orvik::SelectValue("SELECT COUNT(*) FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = :LOTE AND "
                           "tipo_peso = 'M'",
                           params)
            .toInt() == 0)
        return nome + QStringLiteral(": o lote não tem linhas de preço");
    // Groups of the weighings without their line and lines without their weighings.
    const QString grupos = orvik::SelectValue(R"SQL(
WITH p AS (SELECT COALESCE(id_classificacao_pesagem, -1) AS c, COALESCE(id_tipificacao_gado, -1) AS t,
                  COALESCE(id_qualidade_carcaca, -1) AS q,
                  SUM(quantidade) AS cabecas, SUM(peso) AS peso
             FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = :LOTE AND tipo_peso = 'M'
            GROUP BY 1, 2, 3),
     w AS (SELECT COALESCE(id_classificacao_pesagem, -1) AS c, COALESCE(id_tipificacao_gado, -1) AS t,
                  COALESCE(id_qualidade_carcaca, -1) AS q,
                  COUNT(*) AS cabecas, SUM(peso1 + peso2) AS peso
             FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = :LOTE GROUP BY 1, 2, 3)
SELECT string_agg(COALESCE(CAST(w.c AS text), CAST(p.c AS text)) || ': pesagens ' ||
                  COALESCE(w.cabecas || '/' || CAST(w.peso AS float8), '-') || ', linhas ' ||
                  COALESCE(p.cabecas || '/' || CAST(p.peso AS float8), '-'), '; ')
  FROM w FULL JOIN p ON p.c = w.c AND p.t = w.t AND p.q = w.q
 WHERE p.cabecas IS DISTINCT FROM w.cabecas OR p.peso IS DISTINCT FROM w.peso)SQL",
                                              params)
                               .toString();
    // Null keys were folded to -1 because a join never matches null with null, which would report
    // an unclassified group twice. The FULL JOIN keeps groups found on one side only, and IS
    // DISTINCT FROM treats their missing half as a difference: ten carcasses of class 3 weighing
    // 2500 without a line print "3: pesagens 10/2500, linhas -". Heads and weights are compared
    // exactly, without tolerance.
    if (!grupos.isEmpty())
        return nome + QStringLiteral(": as linhas não são as pesagens (classe: cabeças/peso) ") + grupos;
    // The LEFT JOINs keep lines whose class or order item is missing, so they are reported as 'sem
    // item' instead of vanishing. The line's price is rounded to cents first: 310.004 agrees with
    // 310.00, while 310.01 does not. Lines without heads are left out. If an order has two items
    // of one species, a line is compared with both, so both prices must agree with it.
    const QString precos = orvik::SelectValue(R"SQL(
SELECT string_agg(p.id_lote_abate_preco || ' a ' || COALESCE(CAST(p.valor_unitario AS text), 'nada') ||
                  ' (ordem ' || COALESCE(CAST(i.valor_arroba AS text), 'sem item') || ')', '; ')
  FROM orvik_pec.lote_abate_preco p
  JOIN orvik_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
  LEFT JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = p.id_classificacao_pesagem
  LEFT JOIN orvik_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = l.id_ordem_compra_gado
                                              AND i.id_especie_gado = c.id_especie_gado
 WHERE p.id_lote_abate = :LOTE AND p.tipo_peso = 'M' AND p.quantidade > 0
   AND (p.valor_unitario IS NULL OR i.valor_arroba IS NULL OR ROUND(p.valor_unitario, 2) <> i.valor_arroba))SQL",
                                              params)
                               .toString();
    if (!precos.isEmpty())
        return nome + QStringLiteral(": linhas fora do preço da ordem ") + precos;
    return {};
}

namespace {

// Uses a decimal point whatever the locale, and prints a null as 0.00.
QString centavos(const QVariant &v) { return QString::number(v.toDouble(), 'f', 2); }

// A null counts as 0 here, so callers for which "nothing" differs from "zero" test the count of
// rows or isNull beside it.
bool difere(const QVariant &a, const QVariant &b) { return qAbs(a.toDouble() - b.toDouble()) >= 0.005; }

// A settlement "a" with what its payment lines pay (LINHAS) and how many they
// are (QUANTAS); `colunas` and `mais` add to it.
QVariantMap acertoComLinhas(int acerto, const QString &colunas, const QString &mais = {})
{
    // `colunas` lands between two commas and must hold at least one column with no comma at its
    // ends; `mais` follows the last column and must bring its own leading comma. Both may refer to
    // the settlement as "a". Sum and count are subqueries, so a settlement without payment lines
    // still gives a row, with LINHAS and QUANTAS at 0.
    return SelectRow(QStringLiteral("SELECT a.valor_liquido, ") + colunas +
                         QStringLiteral(", (SELECT COALESCE(SUM(f.valor), 0) FROM orvik_pec.acerto_forma_pagamento f "
                                        "WHERE f.id_acerto = a.id_acerto) AS linhas, "
                                        "(SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento f "
                                        "WHERE f.id_acerto = a.id_acerto) AS quantas") +
                         mais + QStringLiteral(" FROM orvik_pec.acerto a WHERE a.id_acerto = :ACERTO"),
                     {{"ACERTO", acerto}});
}

} // namespace

// With a gross of 10000.00 and advances of 1500.00 the net must be 8500.00, and the payment lines
// must then add up to that same 8500.00.
QString Acerto(int acerto)
{
    const QString nome = QStringLiteral("acerto %1").arg(acerto);
    const QVariantMap a =
        acertoComLinhas(acerto, QStringLiteral("a.valor_bruto, COALESCE(a.valor_adiantamento, 0) AS adiantamento"));
    if (a.isEmpty())
        return nome + QStringLiteral(": não existe");
    // Tested before the arithmetic, because a settlement with gross, advances and net all at zero
    // would satisfy the subtraction below. A null gross reads as 0 and stops here too.
    if (a.value("VALOR_BRUTO").toDouble() <= 0)
        return nome + QStringLiteral(": sem valor bruto (nenhum lote valorizado)");
    if (difere(a.value("VALOR_LIQUIDO"), a.value("VALOR_BRUTO").toDouble() - a.value("ADIANTAMENTO").toDouble()))
        return nome + QStringLiteral(": líquido %1, mas bruto %2 menos adiantamentos %3")
                          .arg(centavos(a.value("VALOR_LIQUIDO")), centavos(a.value("VALOR_BRUTO")),
                               centavos(a.value("ADIANTAMENTO")));
    // The count is needed beside the sum: a net of 0.00 without lines would equal the empty sum,
    // yet a settlement must have at least one line.
    if (a.value("QUANTAS").toInt() == 0 || difere(a.value("LINHAS"), a.value("VALOR_LIQUIDO")))
        return nome + QStringLiteral(": linhas de pagamento %1 (%2), líquido %3")
                          .arg(centavos(a.value("LINHAS")), a.value("QUANTAS").toString(),
                               centavos(a.value("VALOR_LIQUIDO")));
    return {};
}

// Compares money first and heads second, since items can add up to the right total while carrying
// the wrong number of animals.
QString ItensDaNota(int nota)
{
    const QString nome = QStringLiteral("itens da nota %1").arg(nota);
    // Items and pens are summed in separate subqueries because one join would multiply them: two
    // items and three pen rows would make six rows, tripling the items' value and doubling the
    // received heads.
    const QVariantMap n = SelectRow(
        "SELECT n.total_produtos, "
        "  (SELECT COALESCE(SUM(i.valor_total), 0) FROM orvik_pec.item_especie_nota i "
        "    WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) AS itens, "
        "  (SELECT COUNT(*) FROM orvik_pec.item_especie_nota i "
        "    WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) AS quantos, "
        "  (SELECT COALESCE(SUM(i.quantidade), 0) FROM orvik_pec.item_especie_nota i "
        "    WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) AS cabecas, "
        "  (SELECT COALESCE(SUM(c.quantidade), 0) FROM orvik_pec.acerto a "
        "     JOIN orvik_pec.acerto_lote al ON al.id_acerto = a.id_acerto "
        "     JOIN orvik_pec.lote_abate_curral c ON c.id_lote_abate = al.id_lote_abate "
        "    WHERE a.sequencial_nota_entrada = n.sequencial_nota_entrada) AS recebidas "
        "FROM orvik_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :NOTA",
        {{"NOTA", nota}});
    if (n.isEmpty())
        return nome + QStringLiteral(": a nota não existe");
    // A note without items is refused even when its products total is zero, where the sums alone
    // would agree.
    if (n.value("QUANTOS").toInt() == 0 || difere(n.value("ITENS"), n.value("TOTAL_PRODUTOS")))
        return nome + QStringLiteral(": %1 itens somam %2, total dos produtos %3")
                          .arg(n.value("QUANTOS").toString(), centavos(n.value("ITENS")),
                               centavos(n.value("TOTAL_PRODUTOS")));
    // The received heads come from the pen rows of the lots in the settlements that point to this
    // note. If no settlement points to it that sum is 0, and items with heads are reported.
    if (n.value("CABECAS").toInt() != n.value("RECEBIDAS").toInt())
        return nome + QStringLiteral(": %1 cabeças nos itens, %2 nos lotes do acerto")
                          .arg(n.value("CABECAS").toString(), n.value("RECEBIDAS").toString());
    return {};
}

// Checks both directions before the totals: from lines to titles, then from titles back to lines.
// Totals alone could agree while two titles had swapped values, or while a line pointed to a title
// of another note.
QString TitulosDaNota(int acerto)
{
    const QString nome = QStringLiteral("títulos da nota do acerto %1").arg(acerto);
    // The COALESCE on origem keeps titles with a null origin in the sum and count, because a null
    // compared with 'A' is neither true nor false and would drop them.
    const QVariantMap a = acertoComLinhas(
        acerto, QStringLiteral("a.sequencial_nota_entrada"),
        QStringLiteral(", (SELECT COALESCE(SUM(t.valor), 0) FROM orvik_fin.titulo_pagar t "
                       "WHERE t.sequencial_nota_entrada = a.sequencial_nota_entrada AND COALESCE(t.origem, ' ') <> 'A') "
                       "AS titulos, (SELECT COUNT(*) FROM orvik_fin.titulo_pagar t "
                       "WHERE t.sequencial_nota_entrada = a.sequencial_nota_entrada AND COALESCE(t.origem, ' ') <> 'A') "
                       "AS quantos, (SELECT n.valor_total FROM orvik_mat.nota_entrada n "
                       "WHERE n.sequencial_nota_entrada = a.sequencial_nota_entrada) AS valor_nota, "
                       "(SELECT COALESCE(SUM(x.valor), 0) FROM orvik_pec.adiantamento_nota_entrada x "
                       "WHERE x.sequencial_nota_entrada = a.sequencial_nota_entrada) AS retido"));
    // A settlement that does not exist ends here as well, since the key is then absent from the
    // map and its value is null.
    if (a.value("SEQUENCIAL_NOTA_ENTRADA").isNull())
        return nome + QStringLiteral(": o acerto não tem nota");
    // Line by line: each payment line of the note has its own title, of the
    // line's value and day, and the note has no title that no line made.
    const QString linhas = orvik::SelectValue(R"SQL(
SELECT string_agg('linha ' || f.id_acerto_forma_pagamento || ' ' || f.valor || ' em ' || f.data || ': ' ||
                  CASE WHEN f.sequencial_titulo_pagar IS NULL THEN 'sem título'
                       WHEN t.sequencial_titulo_pagar IS NULL THEN 'título ' || f.sequencial_titulo_pagar || ' sumiu'
                       ELSE 'título ' || t.sequencial_titulo_pagar || ' ' || t.valor || ' em ' ||
                            CAST(t.data_vencimento AS date) || ' da nota ' ||
                            COALESCE(CAST(t.sequencial_nota_entrada AS text), 'nenhuma') END, '; '
                  ORDER BY f.id_acerto_forma_pagamento)
  FROM orvik_pec.acerto_forma_pagamento f
  JOIN orvik_pec.acerto a ON a.id_acerto = f.id_acerto
  LEFT JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
 WHERE f.id_acerto = :ACERTO AND f.situacao_pagamento = 'C'
   AND (t.sequencial_titulo_pagar IS NULL OR t.valor <> f.valor OR CAST(t.data_vencimento AS date) <> f.data
        OR t.sequencial_nota_entrada IS DISTINCT FROM a.sequencial_nota_entrada
        OR (SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento g
             WHERE g.sequencial_titulo_pagar = f.sequencial_titulo_pagar) <> 1))SQL",
                                              {{"ACERTO", acerto}})
                               .toString();
    // The count inside the query catches a title shared by lines: two lines of 500.00 on one day
    // may point to the same 500.00 title and match it in value, day and note. In that case the
    // printed values agree, and the repeated title number is what gives the reason.
    if (!linhas.isEmpty())
        return nome + QStringLiteral(": linhas que não são os seus títulos: ") + linhas;
    // The query above starts from the payment lines and cannot see a title that no line refers to,
    // so this one starts from the note's titles. It accepts a line in whatever situacao_pagamento,
    // unlike the one above, which reads only 'C' lines.
    const QString avulsos = orvik::SelectValue(
        "SELECT string_agg(CAST(t.sequencial_titulo_pagar AS text), ', ' ORDER BY t.sequencial_titulo_pagar) "
        "FROM orvik_fin.titulo_pagar t JOIN orvik_pec.acerto a ON a.sequencial_nota_entrada = t.sequencial_nota_entrada "
        "WHERE a.id_acerto = :ACERTO AND COALESCE(t.origem, ' ') <> 'A' AND NOT EXISTS (SELECT 1 FROM "
        "orvik_pec.acerto_forma_pagamento f WHERE f.id_acerto = a.id_acerto AND f.sequencial_titulo_pagar = "
        "t.sequencial_titulo_pagar)",
        {{"ACERTO", acerto}})
                                .toString();
    if (!avulsos.isEmpty())
        return nome + QStringLiteral(": títulos da nota sem linha de pagamento: ") + avulsos;
    // LINHAS sums lines of all situations, while the line query looked only at those with 'C'.
    // With a 'C' line of 5000.00 and another of 3000.00 without a title, the titles give 5000.00
    // against 8000.00, and the difference first shows here.
    if (a.value("QUANTOS").toInt() == 0 || difere(a.value("TITULOS"), a.value("VALOR_LIQUIDO")) ||
        difere(a.value("TITULOS"), a.value("LINHAS")))
        return nome + QStringLiteral(": %1 títulos somam %2; líquido %3, linhas de pagamento %4")
                          .arg(a.value("QUANTOS").toString(), centavos(a.value("TITULOS")),
                               centavos(a.value("VALOR_LIQUIDO")), centavos(a.value("LINHAS")));
    // What the note does not pay in titles it withholds (the advances and
    // the entries its settlement deducts).
    if (difere(a.value("TITULOS"), a.value("VALOR_NOTA").toDouble() - a.value("RETIDO").toDouble()))
        return nome + QStringLiteral(": títulos %1, mas a nota vale %2 e retém %3")
                          .arg(centavos(a.value("TITULOS")), centavos(a.value("VALOR_NOTA")),
                               centavos(a.value("RETIDO")));
    return {};
}

QString AdiantamentosLigados(int acerto, const QList<int> &titulos)
{
    const QString nome = QStringLiteral("adiantamentos do acerto %1").arg(acerto);
    const QVariantMap a = SelectRow("SELECT sequencial_nota_entrada, COALESCE(valor_adiantamento, 0) AS adiantamento "
                                    "FROM orvik_pec.acerto WHERE id_acerto = :ACERTO",
                                    {{"ACERTO", acerto}});
    if (a.value("SEQUENCIAL_NOTA_ENTRADA").isNull())
        return nome + QStringLiteral(": o acerto não tem nota");
    double total = 0;
    for (int titulo : titulos) {
        const QVariantMap l = SelectRow(
            "SELECT COUNT(*) AS ligacoes, COALESCE(SUM(valor), 0) AS valor FROM orvik_pec.adiantamento_nota_entrada "
            "WHERE sequencial_nota_entrada = :NOTA AND sequencial_titulo_pagar = :TITULO",
            {{"NOTA", a.value("SEQUENCIAL_NOTA_ENTRADA")}, {"TITULO", titulo}});
        // No link means the advance was not taken into the note; two or more would deduct it
        // repeatedly. The first title that fails ends the check.
        if (l.value("LIGACOES").toInt() != 1)
            return nome + QStringLiteral(": o título %1 está ligado %2 vez(es) à nota")
                              .arg(titulo)
                              .arg(l.value("LIGACOES").toInt());
        total += l.value("VALOR").toDouble();
    }
    // Summed over the whole note, regardless of the list, so a link with a value whose title was
    // not listed makes this sum differ from `total`.
    const double ligado = orvik::SelectValue("SELECT COALESCE(SUM(valor), 0) FROM orvik_pec.adiantamento_nota_entrada "
                                             "WHERE sequencial_nota_entrada = :NOTA",
                                             {{"NOTA", a.value("SEQUENCIAL_NOTA_ENTRADA")}})
                              .toDouble();
    // With an empty list `total` stays 0, so the check passes only if the note's links and the
    // settlement's advance are zero as well. A title listed twice is added twice and breaks the
    // equality unless its link is worth 0.
    if (difere(ligado, total) || difere(ligado, a.value("ADIANTAMENTO")))
        return nome + QStringLiteral(": deduz %1, as ligações da nota somam %2 (destes títulos %3)")
                          .arg(centavos(a.value("ADIANTAMENTO")), centavos(ligado), centavos(total));
    return {};
}

// The list limits only the first test. The two that follow read the whole payment table, so a
// title or instruction unrelated to the given rows can also make this check fail.
QString Pagamentos(const QList<int> &pagamentos)
{
    for (int p : pagamentos)
        if (orvik::SelectValue("SELECT COUNT(*) FROM orvik_fin.pagamento_titulo WHERE id_pagamento_titulo = :P",
                               {{"P", p}})
                .toInt() != 1)
            return QStringLiteral("pagamentos: a linha de pagamento %1 sumiu").arg(p);
    // The payment rows are grouped by title before the join, which gives one sum to set against
    // the title's own valor_pago; a null there counts as 0. The comparison is exact, made in the
    // database without the half-cent tolerance.
    const QString divergentes = orvik::SelectValue(
        "SELECT string_agg(t.sequencial_titulo_pagar || ' pago ' || COALESCE(CAST(t.valor_pago AS text), 'nada') || "
        "' pelas linhas ' || p.pago, '; ') FROM orvik_fin.titulo_pagar t "
        "JOIN (SELECT sequencial_titulo_pagar, SUM(valor_pago) AS pago FROM orvik_fin.pagamento_titulo "
        "GROUP BY 1) p ON p.sequencial_titulo_pagar = t.sequencial_titulo_pagar "
        "WHERE COALESCE(t.valor_pago, 0) <> p.pago").toString();
    if (!divergentes.isEmpty())
        return QStringLiteral("pagamentos: valor pago do título diverge das suas linhas: ") + divergentes;
    // A payment by instruction pays the instruction's own title, never above it.
    const QString instrucoes = orvik::SelectValue(
        "SELECT string_agg('instrução ' || m.id_titulo_pagar_modalidade || ' do título ' || m.sequencial_titulo_pagar "
        "|| ' de ' || m.valor || ': pagamentos ' || p.pago || ' dos títulos ' || p.titulos, '; ') "
        "FROM orvik_fin.titulo_pagar_modalidade m JOIN (SELECT id_titulo_pagar_modalidade, SUM(valor_pago) AS pago, "
        "string_agg(DISTINCT CAST(sequencial_titulo_pagar AS text), ',') AS titulos, "
        "bool_and(sequencial_titulo_pagar IS NOT DISTINCT FROM (SELECT x.sequencial_titulo_pagar FROM "
        "orvik_fin.titulo_pagar_modalidade x WHERE x.id_titulo_pagar_modalidade = q.id_titulo_pagar_modalidade)) AS "
        "mesmo FROM orvik_fin.pagamento_titulo q WHERE id_titulo_pagar_modalidade IS NOT NULL GROUP BY 1) p "
        "ON p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade WHERE NOT p.mesmo OR p.pago > m.valor")
                                   .toString();
    // `mesmo` is true only if all payments of the instruction carry its title. It uses IS NOT
    // DISTINCT FROM because bool_and skips nulls, so with a plain equality a payment without a
    // title would go unnoticed. The sum may reach the instruction's value but not exceed it:
    // 300.00 and 200.00 fit one of 500.00, 300.00 and 250.00 do not.
    if (!instrucoes.isEmpty())
        return QStringLiteral("pagamentos: pagos por instruções que não são as do título: ") + instrucoes;
    return {};
}

} // namespace flows::livros
