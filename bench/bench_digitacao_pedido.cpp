// Showing the return order entry for a client with 20,000 receivable titles and
// 2,000 post-dated cheques: the client's credit box and the order weight, read
// by the entry's own queries and the same statements through raw libpq.
#include "BenchMain.h"
#include "logistics/returns/U_DevolucaoDigitacaoPedido.h"

#include <QRegularExpression>

namespace {

// Times the reading of a client's credit box and an order's weight, through the entry form's own
// queries and through raw libpq. Entrada creates the form; BM_QueryCreditoPeso reopens its two
// queries with Liga giving the parameters, while BM_RawCreditoPeso takes their SQL text and has
// Literal write the values in. Both sides use 1 for the client, the company and the order, so they
// read the same rows from what Preenche stored.
void Preenche(PGconn *c)
{
    // Client 1 gets the first 20,000 titles, of which the 6,666 with a number divisible by three
    // have a data_baixa; the others go to clients 2 to 50. Order 1 gets the items whose g is a
    // multiple of 20, which makes 50 items, all of unit 'U'.
    for (const char *sql : {
             "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico')",
             "INSERT INTO orvik_fin.situacao_cliente VALUES (1, 'Normal')",
             "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, sequencial_situacao_cliente, limite_credito) "
             "SELECT g, 'Cliente ' || g, 1, 100000 FROM generate_series(1, 50) g",
             "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
             "codigo_cliente, valor, data_baixa) SELECT g, 'R' || g, 1, CASE WHEN g <= 20000 THEN 1 ELSE 2 + g % 49 END, "
             "100 + g % 1000, CASE WHEN g % 3 = 0 THEN CURRENT_DATE END FROM generate_series(1, 40000) g",
             "INSERT INTO orvik_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, valor, vencimento) "
             "SELECT g, CASE WHEN g <= 2000 THEN 1 ELSE 2 + g % 49 END, 50 + g % 500, CURRENT_DATE - 30 + g % 60 "
             "FROM generate_series(1, 4000) g",
             "INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido) "
             "SELECT g, g, 'Produto ' || g, 1 + g % 7 FROM generate_series(1, 200) g",
             "INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) "
             "SELECT g, 1, 1, 'A' FROM generate_series(1, 20) g",
             "INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
             "quantidade, valor_unitario, tipo_unidade_medida) SELECT g, 1 + g % 20, 1 + g % 200, 1 + g % 9, 10, "
             "CASE WHEN g % 2 = 0 THEN 'U' ELSE 'P' END FROM generate_series(1, 1000) g",
             "ANALYZE"})
        bench::run(c, sql);
}

// The order being shown: order 1 of client 1, company 1.
void Liga(orvik::Query &q)
{
    // A query may lack some of these names, so each is looked for before it is set.
    for (const char *p : {"CODIGO_CLIENTE", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO"})
        if (q.GetParams().FindParam(QLatin1String(p)))
            q.ParamByName(QLatin1String(p)).SetAsInteger(1);
}

QByteArray Literal(const orvik::Query &q)
{
    QString sql = const_cast<orvik::Query &>(q).SQL.Text();
    // The lookbehind leaves casts alone: :CODIGO_CLIENTE becomes 1, but ::NUMERIC stays. A name
    // with a digit or a small letter would not match.
    sql.replace(QRegularExpression(QStringLiteral("(?<!:):[A-Z_]+\\b")), QStringLiteral("1"));
    return sql.toUtf8();
}

// Member order matters: banco comes before the form that runs queries, and pedido before f, which
// keeps its address. The destructor frees the form while both still exist.
struct Entrada {
    bench::Banco banco;
    orvik::logistics::PedidoDevolucao pedido;
    TF_DevolucaoDigitacaoPedido *f = orvik::CreateForm<TF_DevolucaoDigitacaoPedido>(nullptr, &pedido);
    ~Entrada() { f->Free(); }
};

void BM_RawCreditoPeso(benchmark::State &state)
{
    QByteArray credito, peso;
    {
        // The block ends the form and its connection before timing starts; the two texts are
        // copies that outlive it.
        Entrada e;
        credito = Literal(*e.f->Q_Credito_Cliente);
        peso = Literal(*e.f->Q_Peso);
    }
    bench::LeRaw(state, {credito, peso}, {.esperadas = 1, .contador = nullptr});
}

void BM_QueryCreditoPeso(benchmark::State &state)
{
    Entrada e;
    // The callback reads the balance through its field and returns whether the credit query gave
    // exactly one row.
    bench::Reabre(state, {e.f->Q_Credito_Cliente, e.f->Q_Peso}, Liga, [&] {
        benchmark::DoNotOptimize(e.f->Q_Credito_Cliente->FieldByName("SALDO").AsFloat());
        return e.f->Q_Credito_Cliente->RecordCount() == 1;
    });
}

} // namespace

// A fixed count of 20 iterations replaces the library's own choice by elapsed time.
BENCHMARK(BM_RawCreditoPeso)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QueryCreditoPeso)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_digitacao_pedido", Preenche); }
