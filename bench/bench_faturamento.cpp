// The incoming invoicing search over 20,000 listed orders: the list and its
// two totals opened by the dataset layer, against the same three statements
// with the same values read through raw libpq, and against their floor: the
// same rows and columns read through plain joins, without the per-order sums
// and counts (the fixture's orders have one settlement, lot, carcass and
// producer note each, so each value is read from the joined row; the value of
// the purchase is that of the order's first item; the purchase unit a constant).
#include "settlement/FaturamentoSql.h"
#include "BenchMain.h"

#include <QDate>

namespace {

void preenche(PGconn *c)
{
    // Each order satisfies the search: abate date inside March 2030, a released lot and a producer
    // note, so the list has 20000 rows. Items and prices come in pairs with ids 2 * g + s, so
    // order 1 owns 2 and 3, and order 2 owns 4 and 5. Settlements stop at order 15000, which
    // leaves 5000 listed orders without one. Owner and property share a number: order 500 has
    // owner 1, property 1 and assessor 8.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'GO');
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra) VALUES (1, 'A');
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M'), (2, 'Vaca', 'F');
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade)
  SELECT g, g, 'Pecuarista ' || g, 'F' FROM generate_series(1, 500) g;
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, distancia_asfalto, distancia_terra)
  SELECT g, 'Fazenda ' || g, g, 100, 20 FROM generate_series(1, 500) g;
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate, data_compra,
       id_entidade_proprietario, id_propriedade_rural, id_entidade_acessor, codigo_indice, usuario)
  SELECT g, 1, 'RE', DATE '2030-03-15', DATE '2030-03-10', 1 + g % 500, 1 + g % 500, 1 + (g + 7) % 500, 1, 'comprador'
  FROM generate_series(1, 20000) g;
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba)
  SELECT 2 * g + s, g, 1 + s, 20, 450, 300 FROM generate_series(1, 20000) g, generate_series(0, 1) s;
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, data_liberacao_fat)
  SELECT g, g, 1, DATE '2030-03-15', TIMESTAMP '2030-03-16 10:00' FROM generate_series(1, 20000) g;
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, valor_unitario, id_especie_gado_nota,
       desconto, peso_liquido)
  SELECT 2 * g + s, g, 300, 1 + s, 0, 5000 FROM generate_series(1, 20000) g, generate_series(0, 1) s;
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, peso1, peso2, modificado)
  SELECT g, g, 1, 130, 131, g % 2 FROM generate_series(1, 20000) g;
INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate, numero_nota)
  SELECT g, g, g, CAST(g AS varchar) FROM generate_series(1, 20000) g;
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, uso_interno, origem)
  SELECT g, 1, g, CASE WHEN g % 5 = 0 THEN 'C' ELSE 'F' END, CASE WHEN g % 3 = 0 THEN 'I' END, 'F'
  FROM generate_series(1, 15000) g;
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido, valor_funrural,
       sequencial_nota_entrada, situacao_acerto)
  SELECT g, g, DATE '2030-03-16', 300000, 293100, 6900, g, 'C' FROM generate_series(1, 15000) g;
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
  SELECT g, g, g FROM generate_series(1, 15000) g;
ANALYZE;
)SQL");
}

// The search as the window runs it: only orders with producer notes and
// ordinary settlements.
QString texto(const QString &modelo)
{
    // Each marker is a complete SQL comment and neither contains the other, so the order of the
    // replacements does not matter. A marker left in place would still parse, but the search would
    // run without that filter.
    QString sql = modelo;
    sql.replace(QStringLiteral("/*FILTRO2*/"), settlement::FiltroAcertoComum());
    sql.replace(QStringLiteral("/*FILTRO*/"), settlement::FiltroNotasProdutor());
    return sql;
}

// The position matters: entry i feeds SITUACAO(i + 1), so 'RE', the state of the fixture's orders,
// is SITUACAO3. The same six values are written out in bruto and kCondicoesPiso and have to stay
// equal there.
const char *const kSituacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};

// Sets the values for the library's run. bruto holds the same ones as literals, and a difference
// between the two would make the benchmarks read different rows.
void parametros(orvik::Query &q)
{
    q.ParamByName("EMPRESA").SetAsInteger(1);
    for (int i = 0; i < 6; ++i)
        q.ParamByName(QString("SITUACAO%1").arg(i + 1)).SetAsString(kSituacoes[i]);
    // The floor has no condition for these names, so its rows match the search only while they
    // stay at 0.
    for (const char *n : {"ORDEM_COMPRA", "FECHAMENTO", "EMISSAO", "ASSESSOR", "ID_ORDEM_COMPRA_GADO",
                          "ID_ESPECIE_GADO", "PROPRIETARIO"})
        q.ParamByName(n).SetAsInteger(0);
    // Goes with the date range below: the floor's counterpart of the three values is its BETWEEN
    // on DATA_ABATE.
    q.ParamByName("ABATE").SetAsInteger(1);
    q.ParamByName("DATA_INICIO").SetAsDate(QDate(2030, 3, 1));
    q.ParamByName("DATA_FIM").SetAsDate(QDate(2030, 3, 31));
}

// The statement with its values written in, for libpq.
QByteArray bruto(const QString &modelo)
{
    QString sql = texto(modelo);
    // The colon is part of each name, so ":ORDEM_COMPRA" does not match inside
    // ":ID_ORDEM_COMPRA_GADO". No name here is the start of another, which is why the list needs
    // no sorting by length. Texts and dates bring their own quotes.
    const QList<QPair<QString, QString>> valores = {
        {":SITUACAO1", "'PE'"}, {":SITUACAO2", "'FE'"}, {":SITUACAO3", "'RE'"}, {":SITUACAO4", "'AC'"},
        {":SITUACAO5", "'AP'"}, {":SITUACAO6", "'CA'"}, {":EMPRESA", "1"}, {":ORDEM_COMPRA", "0"},
        {":ABATE", "1"}, {":FECHAMENTO", "0"}, {":EMISSAO", "0"}, {":ASSESSOR", "0"},
        {":ID_ORDEM_COMPRA_GADO", "0"}, {":ID_ESPECIE_GADO", "0"}, {":PROPRIETARIO", "0"},
        {":DATA_INICIO", "DATE '2030-03-01'"}, {":DATA_FIM", "DATE '2030-03-31'"}};
    for (const auto &v : valores)
        sql.replace(v.first, v.second);
    return sql.toUtf8();
}

// The floor's conditions: the search's, with its values written in.
const char *const kCondicoesPiso = R"SQL(
 WHERE C.CODIGO_EMPRESA = 1 AND C.SITUACAO IN ('PE', 'FE', 'RE', 'AC', 'AP', 'CA')
   AND C.DATA_ABATE BETWEEN DATE '2030-03-01' AND DATE '2030-03-31'
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE LL
                WHERE LL.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND LL.DATA_LIBERACAO_FAT IS NOT NULL)
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO))SQL";

// Used by the two totals and not by the list. It opens with AND, so it has to be appended after
// the WHERE of kCondicoesPiso. The fixture fills all four price columns, and a DESCONTO of 0 is
// not null, so no order drops out. EXISTS keeps a lot's two price rows from doubling the sums.
const char *const kPrecoPiso = R"SQL(
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.LOTE_ABATE LP JOIN ORVIK_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = LP.ID_LOTE_ABATE
                WHERE LP.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND P.VALOR_UNITARIO IS NOT NULL
                  AND P.ID_ESPECIE_GADO_NOTA IS NOT NULL AND P.DESCONTO IS NOT NULL AND P.PESO_LIQUIDO IS NOT NULL))SQL";

// Fixing ID_ESPECIE_GADO at 1 picks one of an order's two items; without it the list would have
// 40000 rows. That item gives 450 * 300 * 20 = 2700000 as the purchase value, and a settlement
// gives 300000 + 6900 = 306900. The LEFT joins keep the 5000 orders without a settlement, with
// nulls in those columns. The LATERAL with LIMIT 1 adds at most one row per owner; the fixture has
// no PECUARISTA rows, so PREVIDENCIA falls to the ELSE text.
QByteArray pisoLista()
{
    // The QByteArray wrapper is needed because two plain C strings cannot be joined with +.
    return QByteArray(R"SQL(SELECT C.ID_ORDEM_COMPRA_GADO AS "Número Ordem Compra", C.DATA_COMPRA AS "Data",
       C.DATA_ABATE AS "Data Abate", A.CODIGO_ENTIDADE AS "Código Assessor", A.NOME AS "Assessor Pecuário",
       P.CODIGO_ENTIDADE AS "Código Pecuarista", P.NOME AS "Pecuarista",
       CASE PC.PREVIDENCIA_CONTRIBUICAO WHEN 'I' THEN 'Contribuinte Individual'
            WHEN 'S' THEN 'Segurado Especial' ELSE 'Não Informado' END AS PREVIDENCIA,
       C.USUARIO AS "Comprador", PR.DISTANCIA_TERRA AS "Distância Terra", PR.DISTANCIA_ASFALTO AS "Distância Asfalto",
       PR.DISTANCIA_TERRA + PR.DISTANCIA_ASFALTO AS "Distância Total",
       I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE AS "Valor Total Compra",
       AC.VALOR_BRUTO + NVL(AC.VALOR_FUNRURAL, 0) AS "Valor Total Acerto",
       C.SITUACAO AS "Situação", SUBSTR(PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(C.SITUACAO), 1, 10) AS "Descrição Situação",
       C.CODIGO_EMPRESA AS "Empresa", C.ID_PROPRIEDADE_RURAL, PR.DESCRICAO AS "Propriedade Rural",
       C.ID_ENTIDADE_ACESSOR, C.ID_ENTIDADE_PROPRIETARIO, C.QUANTIDADE_CAMINHAO AS "Quantidade Caminhão",
       C.DATA_EMBARQUE AS "Data Embarque", C.PESAR_BALANCA AS "Pesar Balança", C.PESO_MORTO AS "Peso Morto",
       C.FUNRURAL_LIVRE AS "Funrural", C.OBSERVACAO AS "Observação", CI.DESCRICAO AS "Cidade", CI.UF,
       C.ALIQUOTA_ICMS, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO, C.REDUCAO_ICMS, C.VALOR_ICMS,
       C.VALOR_FUNRURAL, C.ALIQUOTA_FUNRURAL, C.DATA_APROVACAO, C.USUARIO_APROVACAO, C.DATA_EMISSAO,
       C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO, C.KM_FRETE, C.VALOR_TOTAL_FRETE, C.TOTAL_PAUTA, C.CABECA,
       C.ID_LINHA_PRODUCAO, CASE C.TIPO_FRETE WHEN 'C' THEN 'F' WHEN 'P' THEN 'C' END AS TIPO_FRETE,
       NP.ID_NOTA_FISCAL_PRODUTOR AS QUANTIA_NOTAS, CP.MODIFICADO AS QUANTIDADE_CARCACAS, C.COMPRA_TRANSFERENCIA,
       AC.ID_ACERTO AS ORDENS_COMPRA, AV.VALOR_LIQUIDO AS VL_LIQUIDO, AL.ID_ACERTO_LOTE AS QTD_LT_ABATE,
       CASE WHEN NI.USO_INTERNO = 'I' THEN 1 ELSE 0 END AS IMPRESSA, CASE WHEN NI.SITUACAO = 'C' THEN 1 ELSE 0 END AS CANCELADA,
       C.PARTICIPA_PROGRAMA_BONUS, C.CODIGO_INDICE, P.ID_ENTIDADE AS ID_PECUARISTA,
       CASE WHEN NP.ID_NOTA_FISCAL_PRODUTOR IS NOT NULL THEN 'C' ELSE 'R' END AS SITUACAO_OC
  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND I.ID_ESPECIE_GADO = 1
  LEFT JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA NI ON NI.SEQUENCIAL_NOTA_ENTRADA = AC.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN ORVIK_PEC.NOTA_FISCAL_PRODUTOR NP ON NP.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_PEC.LOTE_ABATE LA ON LA.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
  LEFT JOIN ORVIK_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
  LEFT JOIN ORVIK_PEC.ACERTO AV ON AV.ID_ACERTO = AL.ID_ACERTO
  LEFT JOIN ORVIK_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR
  LEFT JOIN ORVIK_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN LATERAL (SELECT PC1.PREVIDENCIA_CONTRIBUICAO FROM ORVIK_PEC.PECUARISTA PC1
                      WHERE PC1.ID_ENTIDADE = P.ID_ENTIDADE ORDER BY PC1.ID_PECUARISTA LIMIT 1) PC ON TRUE
  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE)SQL") + kCondicoesPiso +
           "\n ORDER BY 1";
}

// Here both items of an order are joined, so each order appears twice and the count has to be
// DISTINCT. The fixture gives 20000 * 20 = 400000 for each sex. An item is worth 450 / 15 * 300 *
// 20 = 180000, an order 360000, and the total is 7200000000.
QByteArray pisoTotal()
{
    return QByteArray(R"SQL(SELECT COUNT(DISTINCT C.ID_ORDEM_COMPRA_GADO) AS QUANTIDADE,
       SUM(CASE WHEN E.SEXO = 'M' THEN I.QUANTIDADE END) AS "TOTAL BOI",
       SUM(CASE WHEN E.SEXO = 'F' THEN I.QUANTIDADE END) AS "TOTAL VACA",
       ROUND(SUM(I.PESO_MEDIO / 15 * I.VALOR_ARROBA * I.QUANTIDADE), 2) AS "TOTAL REAIS"
  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO)SQL") + kCondicoesPiso + kPrecoPiso;
}

// One item and at most one settlement join each order, so nothing is summed twice: 20000 * 2700000
// = 54000000000 for the purchases and 15000 * 306900 = 4603500000 for the settlements. Orders
// without a settlement yield null, which SUM skips.
QByteArray pisoGeral()
{
    return QByteArray(R"SQL(SELECT SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE) AS VALOR_TOTAL_COMPRA,
       SUM(AC.VALOR_BRUTO + NVL(AC.VALOR_FUNRURAL, 0)) AS VALOR_TOTAL_ACERTO
  FROM ORVIK_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO AND I.ID_ESPECIE_GADO = 1
  LEFT JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO)SQL") + kCondicoesPiso + kPrecoPiso;
}

void BM_Piso(benchmark::State &state)
{
    // 20000 is the size of the list, which goes first; the two totals are aggregates without GROUP
    // BY and return one row each.
    bench::LeRaw(state, {pisoLista(), pisoTotal(), pisoGeral()}, {.esperadas = 20000});
}
BENCHMARK(BM_Piso)->Unit(benchmark::kMillisecond);

void BM_RawQueries(benchmark::State &state)
{
    // Same three statements and order as BM_ListAndTotals. bruto passes each template through
    // texto, so the filters are in place here as well.
    bench::LeRaw(state, {bruto(settlement::SqlFaturamentoLista()), bruto(settlement::SqlFaturamentoTotalOrdemCompra()),
                         bruto(settlement::SqlFaturamentoTotalGeral())}, {.esperadas = 20000});
}
BENCHMARK(BM_RawQueries)->Unit(benchmark::kMillisecond);

void BM_ListAndTotals(benchmark::State &state)
{
    bench::Banco banco;
    orvik::Query lista, total, geral;
    // The texts are set once, before the timing; the parameter values come from parametros, which
    // is handed to Reabre.
    lista.SQL.SetText(texto(settlement::SqlFaturamentoLista()));
    total.SQL.SetText(texto(settlement::SqlFaturamentoTotalOrdemCompra()));
    geral.SQL.SetText(texto(settlement::SqlFaturamentoTotalGeral()));
    int linhas = 0;
    // One parametros serves all three queries, so the list and its totals answer the same search.
    bench::Reabre(state, {&lista, &total, &geral}, parametros, [&] {
        // Moves to the end of the list before its rows are counted.
        lista.Last();
        // linhas is captured by reference, so the count of the latest opening is still there for
        // the counter after the loop.
        linhas = lista.RecordCount();
        return true;
    });
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListAndTotals)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_fat", preenche); }
