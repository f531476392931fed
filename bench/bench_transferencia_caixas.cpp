// The box transfer: ">>" moving 2,000 boxes between two orders of this
// database in one click (and "<<" back), and both grids opened over orders of
// 5,000 boxes, through the window and through the same statements on raw libpq,
// and against the floor of the click: the same reads and writes with the
// boxes' list and the target items read through plain joins (no box's SIF, no
// item found through a composition).
#include "BenchMain.h"
#include "framework/ui/GridView.h"
#include "framework/ui/NumEdit.h"
#include "logistics/returns/U_ExportacaoProdutosExpedidos.h"

#include <QHash>
#include <QRegularExpression>
#include <vector>

namespace {

// Item numbers are the order times 100 plus the product, so product 8 is item 308 in order 3 and
// item 408 in order 4. Box 10,007 belongs to order 3 and, as 10,007 % 20 = 7, to product 8. Order
// 4 starts with items but no boxes. Each order has all 20 products, so every moved box finds a
// target item. The category has gera_consistencia_entrada = 1, which makes the moves also delete
// consistency rows. Every box has an entry lot with the same box number, where its SIF is kept.
void Preenche(PGconn *c)
{
    for (const char *sql : {
             "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Cliente Um'), (2, 'Cliente Dois')",
             "INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada) "
             "VALUES (1, 'Venda', 1)",
             "INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) "
             "SELECT g, g, 'Produto ' || g FROM generate_series(1, 20) g",
             // 1 and 2: 5,000 boxes each (the grids); 3 -> 4: the 2,000 boxes moved.
             "INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, "
             "sequencial_categoria_pedido) SELECT g, 1, 1 + g % 2, 'A', 1 FROM generate_series(1, 4) g",
             "INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
             "SELECT p * 100 + pr, p, pr FROM generate_series(1, 4) p, generate_series(1, 20) pr",
             "INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, "
             "sequencial_produto, numero_caixa, peso, quantidade, data_producao) "
             "SELECT g, p * 100 + 1 + g % 20, 1 + g % 20, 'CX' || g, 10 + g % 13, 1, TIMESTAMP '2024-05-02' "
             "FROM (SELECT g, CASE WHEN g <= 5000 THEN 1 WHEN g <= 10000 THEN 2 ELSE 3 END AS p "
             "      FROM generate_series(1, 12000) g) x",
             "INSERT INTO orvik_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif) "
             "SELECT g, 'CX' || g, '1234' FROM generate_series(1, 12000) g",
             "ANALYZE"})
        bench::run(c, sql);
}

// Opens the transfer window with both orders loaded. Members are built in declaration order, so
// banco exists before the form is created and is destroyed only after the destructor has freed the
// form.
struct Janela {
    bench::Banco banco;
    TF_ExportacaoProdutosExpedidos *f = orvik::CreateForm<TF_ExportacaoProdutosExpedidos>(nullptr);
    explicit Janela(double origem, double destino)
    {
        // The e-document cancellation's way: no question before a move of every box.
        f->executandoCancelamentoNFe = true;
        // Setting the value is followed by a direct call of the exit handler, since no focus moves
        // here to trigger it. The order comes before its item on each side.
        f->nedtPedOrigem->SetValue(origem);
        f->nedtPedOrigemExit(f->nedtPedOrigem);
        f->Edt_ItemOrigemExit(f->Edt_ItemOrigem);
        f->nedtPedDestino->SetValue(destino);
        f->nedtPedDestinoExit(f->nedtPedDestino);
        f->Edt_ItemDestinoExit(f->Edt_ItemDestino);
    }
    ~Janela() { f->Free(); }
};

// Returns the text of a window query with its values written in, for libpq. The const_cast is
// there because SQL is used through a const reference. Code 0 stands for every product, as in the
// floor's box list, where $2 = 0 turns the filter off.
QByteArray Literal(const orvik::Query &q, int pedido)
{
    QString sql = const_cast<orvik::Query &>(q).SQL.Text();
    sql.replace(QLatin1String(":sequencial_pedido"), QString::number(pedido));
    sql.replace(QLatin1String(":codigo_produto"), QStringLiteral("0"));
    return sql.toUtf8();
}

void BM_RawGrades(benchmark::State &state)
{
    QByteArray origem, destino;
    {
        // The window is needed only for its statement texts; the block closes it before the
        // measurement, and the byte arrays keep their own copies.
        Janela j(1, 2);
        origem = Literal(*j.f->Q_Origem, 1);
        destino = Literal(*j.f->Q_Destino, 2);
    }
    bench::LeRaw(state, {origem, destino}, {.esperadas = 5000});
}

void BM_JanelaGrades(benchmark::State &state)
{
    Janela j(1, 2);
    // The parameter callback is empty because the window's constructor has already loaded both
    // orders, and reopening uses the same values.
    bench::Reabre(state, {j.f->Q_Origem, j.f->Q_Destino}, [](orvik::Query &) {}, [&] {
        if (j.f->Q_Origem->RecordCount() != 5000 || j.f->Q_Destino->RecordCount() != 5000) {
            state.SkipWithError("grids without their 5,000 boxes");
            // false follows the reported error, true a valid reading.
            return false;
        }
        return true;
    });
    state.counters["rows"] = j.f->Q_Origem->RecordCount();
}

// One iteration is two clicks, there and back. Order 3 has its 2,000 boxes again at the end, so
// each iteration starts from the same position and the reported time covers both moves.
void BM_JanelaTodas(benchmark::State &state)
{
    Janela j(3, 4);
    for (auto _ : state) {
        j.f->btnOrigemDestinoTodosClick(j.f->btnOrigemDestinoTodos);
        j.f->btnDestinoOrigemTodosClick(j.f->btnDestinoOrigemTodos);
        // Counted after the way back: if a box had stayed in order 4, the next iteration would
        // move fewer and look faster.
        if (j.f->Q_Origem->RecordCount() != 2000) {
            state.SkipWithError("the boxes did not come back");
            break;
        }
    }
}

// The same statements, in the same order, through raw libpq.
struct Raw {
    // A connection of its own, apart from the one the window uses, closed by the destructor.
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    ~Raw() { PQfinish(c); }
    // The caller owns the returned result and must clear it; run and um do so themselves. Values
    // are sent as text, and an empty array goes as empty text, not as NULL.
    PGresult *exec(const char *sql, std::initializer_list<QByteArray> valores = {})
    {
        std::vector<const char *> v;
        for (const QByteArray &x : valores)
            v.push_back(x.constData());
        PGresult *r = PQexecParams(c, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        const auto st = PQresultStatus(r);
        // Any failure prints the statement and ends the program, since a move that stopped halfway
        // would leave the boxes in the wrong order for the passes that follow.
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "%s\n%s", sql, PQerrorMessage(c));
            std::exit(1);
        }
        return r;
    }
    void run(const char *sql, std::initializer_list<QByteArray> valores = {}) { PQclear(exec(sql, valores)); }
    // Returns the first column of the first row, copied before the result is freed. No row gives
    // an empty array, and so does an SQL NULL, which PQgetvalue returns as empty text.
    QByteArray um(const char *sql, std::initializer_list<QByteArray> valores = {})
    {
        PGresult *r = exec(sql, valores);
        const QByteArray v = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
        PQclear(r);
        return v;
    }
};

// The boxes' list without the SIF of their entry lots, and the target item of
// each product without compositions: the floor's reads.
const char *const kCaixasPiso =
    "SELECT 'LOCAL' AS tipo, il.sequencial_item_pedido_lote, il.sequencial_item_pedido, il.numero_caixa,\n"
    "  il.sequencial_produto, SUBSTR(TO_CHAR(pr.codigo_produto, 'FM00000000') || ' - ' || pr.descricao, 1, 250),\n"
    "  il.peso, il.data_producao, il.quantidade, i.sequencial_produto, il.sequencial_produto, CAST(NULL AS varchar)\n"
    "FROM orvik_ven.item_pedido_lote il\n"
    "JOIN orvik_ven.item_pedido i ON i.sequencial_item_pedido = il.sequencial_item_pedido\n"
    "JOIN orvik_ven.produto pr ON pr.sequencial_produto = il.sequencial_produto\n"
    "JOIN orvik_ven.produto pi ON pi.sequencial_produto = i.sequencial_produto\n"
    "WHERE i.sequencial_pedido = $1::numeric AND ($2::numeric = 0 OR pi.codigo_produto = $2::numeric)\n"
    "ORDER BY il.numero_caixa, il.sequencial_item_pedido_lote";
// DISTINCT ON keeps the first row of each product, and the ordering makes that the lowest item
// number. With order 4 and product 8 it gives item 408; $2 = 0 leaves the choice of item open. A
// product without an item in the order gives no row.
const char *const kAlvosPiso =
    "SELECT DISTINCT ON (x.produto) x.produto, i.sequencial_item_pedido\n"
    "FROM UNNEST(CAST($3 AS numeric[])) AS x (produto)\n"
    "JOIN orvik_ven.item_pedido i ON i.sequencial_pedido = $1::numeric\n"
    "  AND ($2::numeric = 0 OR i.sequencial_item_pedido = $2::numeric) AND i.sequencial_produto = x.produto\n"
    "ORDER BY x.produto, i.sequencial_item_pedido";

// One click: every box of `origem` to the items of `destino`, the target items
// of the boxes' products read by `sqlAlvos` in one statement.
void MoveTodas(Raw &raw, const QByteArray &sqlCaixas, const QByteArray &origem, const QByteArray &destino,
               const QByteArray &sqlAlvos)
{
    // Key 1 collects the source items and key 2 the target items of this click. Both are emptied
    // first, because rows left from the previous move would be picked up again when the targets
    // are read back below.
    raw.run("DELETE FROM orvik.clausula_in WHERE chave = $1", {"1"});
    raw.run("DELETE FROM orvik.clausula_in WHERE chave = $1", {"2"});
    PGresult *caixas = raw.exec(sqlCaixas.constData(), {origem, "0"});
    // Read once from the category of the source order, before the loop, as it is the same for
    // every box.
    const bool consistencia = raw.um("SELECT COALESCE(cp.gera_consistencia_entrada, 0) FROM orvik_ven.pedido p "
                                     "JOIN orvik_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = "
                                     "p.sequencial_categoria_pedido WHERE p.sequencial_pedido = $1",
                                     {origem}) == "1";
    // Each product is listed once, so the target query gets at most 20 entries for 2,000 boxes.
    // Column 10 is the box's own product; the columns are read by position, so both box lists must
    // keep the same order.
    QList<QByteArray> produtos;
    for (int i = 0; i < PQntuples(caixas); ++i)
        if (!produtos.contains(QByteArray(PQgetvalue(caixas, i, 10))))
            produtos << QByteArray(PQgetvalue(caixas, i, 10));
    QHash<QByteArray, QByteArray> alvoDoProduto;
    // The products are joined into a PostgreSQL array literal such as {2,3,4}, so a single
    // statement finds all the targets.
    PGresult *itens = raw.exec(sqlAlvos.constData(), {destino, "0", '{' + produtos.join(',') + '}'});
    for (int i = 0; i < PQntuples(itens); ++i)
        alvoDoProduto.insert(PQgetvalue(itens, i, 0), PQgetvalue(itens, i, 1));
    PQclear(itens);
    raw.run("BEGIN");
    QList<QByteArray> itensOrigem, itensDestino, movidas;
    for (int i = 0; i < PQntuples(caixas); ++i) {
        const QByteArray id = PQgetvalue(caixas, i, 1), item = PQgetvalue(caixas, i, 2),
                         numero = PQgetvalue(caixas, i, 3), produto = PQgetvalue(caixas, i, 10);
        const QByteArray alvo = alvoDoProduto.value(produto);
        raw.run("UPDATE orvik_ven.item_pedido_lote SET sequencial_item_pedido = $1 WHERE sequencial_item_pedido_lote = $2",
                {alvo, id});
        // Called after the box has been given its new item, with the number of the box and not of
        // the item.
        raw.run("SELECT pkg_item_pedido_lote.atualiza_consist_item_recepcao($1)", {id});
        // An item is written to the scratch table at its first box only, which gives 20 rows per
        // key instead of 2,000.
        if (!itensOrigem.contains(item)) {
            itensOrigem << item;
            raw.run("INSERT INTO orvik.clausula_in (chave, numero) VALUES (1, $1)", {item});
        }
        if (!itensDestino.contains(alvo)) {
            itensDestino << alvo;
            raw.run("INSERT INTO orvik.clausula_in (chave, numero) VALUES (2, $1)", {alvo});
        }
        // Kept for the label records, which are handled in a second pass over the boxes.
        movidas << numero;
        if (consistencia)
            raw.run("DELETE FROM orvik_ven.consistencia_item_recepcao WHERE numero_caixa = $1 AND sequencial_pedido = $2",
                    {numero, origem});
    }
    PQclear(caixas);
    // The targets are read back in the same transaction, which sees its own uncommitted inserts.
    PGresult *alvos = raw.exec("SELECT DISTINCT numero FROM orvik.clausula_in WHERE chave = $1 ORDER BY numero", {"2"});
    for (int i = 0; i < PQntuples(alvos); ++i) {
        const QByteArray item = PQgetvalue(alvos, i, 0);
        raw.run("UPDATE orvik_ven.item_pedido SET expedido = 1 WHERE sequencial_item_pedido = $1", {item});
        // Run once per target item after all its boxes have moved, so 20 calls do for 2,000 boxes.
        raw.run("SELECT pkg_item_pedido_lote.atualiza_item_pedido($1)", {item});
    }
    PQclear(alvos);
    for (const QByteArray &numero : movidas) {
        PGresult *r = raw.exec("SELECT id_controle_etiqueta, sequencial_pedido_origem, sequencial_pedido_destino "
                               "FROM orvik_ven.controle_etiqueta WHERE numero_caixa = $1 ORDER BY id_controle_etiqueta LIMIT 1",
                               {numero});
        // True when the box's oldest label record names the same two orders, in either direction.
        // Moving from 3 to 4 inserts a record for each box; moving back finds the pair 3 and 4 and
        // deletes it, so the table does not grow from one iteration to the next. The comparison is
        // between texts, so the order numbers must be plain digits as the database prints them.
        const bool volta = PQntuples(r) && ((QByteArray(PQgetvalue(r, 0, 1)) == destino && QByteArray(PQgetvalue(r, 0, 2)) == origem) ||
                                             (QByteArray(PQgetvalue(r, 0, 1)) == origem && QByteArray(PQgetvalue(r, 0, 2)) == destino));
        if (volta)
            raw.run("DELETE FROM orvik_ven.controle_etiqueta WHERE id_controle_etiqueta = $1", {PQgetvalue(r, 0, 0)});
        else
            raw.run("INSERT INTO orvik_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem, "
                    "sequencial_pedido_destino, data_transferencia, usuario_transferencia) VALUES "
                    "(nextval('orvik_ven.sq_controle_etiqueta'), $1, $2, $3, now(), session_user)",
                    {numero, origem, destino});
        PQclear(r);
    }
    raw.run("COMMIT");
    // Both lists read again.
    PQclear(raw.exec(sqlCaixas.constData(), {origem, "0"}));
    PQclear(raw.exec(sqlCaixas.constData(), {destino, "0"}));
}

void BM_RawTodas(benchmark::State &state)
{
    // The box list is taken from the window's own query, so this benchmark follows any change in
    // it; the window is closed again before the raw connection opens.
    QByteArray sql;
    {
        Janela j(3, 4);
        sql = j.f->Q_Origem->SQL.Text().toUtf8();
    }
    // The window's statements with positional parameters.
    sql.replace(":sequencial_pedido", "$1::numeric").replace(":codigo_produto", "$2::numeric");
    QByteArray alvos = TF_ExportacaoProdutosExpedidos::SqlItensDestino();
    // The numbers must match the order in which MoveTodas passes the values: target order, item
    // filter, product array.
    alvos.replace(":sequencial_pedido", "$1::numeric").replace(":sequencial_item_pedido", "$2::numeric")
        .replace(":produtos", "$3");
    Raw raw;
    for (auto _ : state) {
        MoveTodas(raw, sql, "3", "4", alvos);
        MoveTodas(raw, sql, "4", "3", alvos);
    }
}

// Runs the same MoveTodas with the cheaper box list and target query, so the gap to BM_RawTodas is
// the cost of the two reads alone. It also moves there and back to leave order 3 as it was.
void BM_PisoTodas(benchmark::State &state)
{
    Raw raw;
    for (auto _ : state) {
        MoveTodas(raw, kCaixasPiso, "3", "4", kAlvosPiso);
        MoveTodas(raw, kCaixasPiso, "4", "3", kAlvosPiso);
    }
}

} // namespace

// The grid benchmarks read orders 1 and 2, which the moves between 3 and 4 never touch. Each move
// benchmark returns the boxes to order 3, so the next one finds all 2,000 there.
BENCHMARK(BM_RawGrades)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_JanelaGrades)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PisoTodas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawTodas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JanelaTodas)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_transferencia_caixas", Preenche); }
