// The incoming invoicing search over 20,000 listed orders: the list and its
// two totals opened by the dataset layer, against the same three statements
// with the same values read through raw libpq.
#include "settlement/FaturamentoSql.h"
#include "BenchMain.h"

#include <QDate>

namespace {

void preenche(PGconn *c)
{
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
    QString sql = modelo;
    sql.replace(QStringLiteral("/*FILTRO2*/"), settlement::FiltroAcertoComum());
    sql.replace(QStringLiteral("/*FILTRO*/"), settlement::FiltroNotasProdutor());
    return sql;
}

const char *const kSituacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};

void parametros(orvik::Query &q)
{
    q.ParamByName("EMPRESA").SetAsInteger(1);
    for (int i = 0; i < 6; ++i)
        q.ParamByName(QString("SITUACAO%1").arg(i + 1)).SetAsString(kSituacoes[i]);
    for (const char *n : {"ORDEM_COMPRA", "FECHAMENTO", "EMISSAO", "ASSESSOR", "ID_ORDEM_COMPRA_GADO",
                          "ID_ESPECIE_GADO", "PROPRIETARIO"})
        q.ParamByName(n).SetAsInteger(0);
    q.ParamByName("ABATE").SetAsInteger(1);
    q.ParamByName("DATA_INICIO").SetAsDate(QDate(2030, 3, 1));
    q.ParamByName("DATA_FIM").SetAsDate(QDate(2030, 3, 31));
}

// The statement with its values written in, for libpq.
QByteArray bruto(const QString &modelo)
{
    QString sql = texto(modelo);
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

void BM_RawQueries(benchmark::State &state)
{
    bench::LeRaw(state, {bruto(settlement::SqlFaturamentoLista()), bruto(settlement::SqlFaturamentoTotalOrdemCompra()),
                         bruto(settlement::SqlFaturamentoTotalGeral())});
}
BENCHMARK(BM_RawQueries)->Unit(benchmark::kMillisecond);

void BM_ListAndTotals(benchmark::State &state)
{
    bench::Banco banco;
    orvik::Query lista, total, geral;
    lista.SQL.SetText(texto(settlement::SqlFaturamentoLista()));
    total.SQL.SetText(texto(settlement::SqlFaturamentoTotalOrdemCompra()));
    geral.SQL.SetText(texto(settlement::SqlFaturamentoTotalGeral()));
    int linhas = 0;
    bench::Reabre(state, {&lista, &total, &geral}, parametros, [&] {
        lista.Last();
        linhas = lista.RecordCount();
        return true;
    });
    state.counters["rows"] = linhas;
}
BENCHMARK(BM_ListAndTotals)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_fat", preenche); }
