// The server side of a sales return: the return record and its id, one
// returned item applied per call to the order's item of the product, and the
// note numbers of an order.
#include "framework/testing/DbTest.h"

#include <gtest/gtest.h>

namespace {

// Order 500 holds product 400 twice, as items 1 and 3, so a return of it has two candidate items.
// Order 501 has neither items nor notes and serves the refusals and the empty answer.
class DevolucaoPedidoBanco : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that method, so the failure has to
        // be asked for here before anything is inserted.
        if (HasFatalFailure())
            return;
        // The higher note number goes in first, so an ascending list cannot come from insertion
        // order. The handler in erro undoes just the failed statement and returns its message as
        // text, which leaves the connection usable for the next case.
        exec(R"SQL(
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (80, 'Açougue São João');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (400, 400, 'Picanha'), (401, 401, 'Costela');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (500, 1, 80, 'F'), (501, 1, 80, 'A');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, desconto)
  VALUES (1, 500, 400, 10, 0), (2, 500, 401, 4, 5), (3, 500, 400, 2, 0);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida)
  VALUES (7, 1, 500, 4322), (6, 1, 500, 4321);
-- The server's message of a statement (this connection only).
CREATE FUNCTION pg_temp.erro(p_sql text) RETURNS text LANGUAGE plpgsql AS $f$
BEGIN EXECUTE p_sql; RETURN 'sem erro'; EXCEPTION WHEN OTHERS THEN RETURN SQLERRM; END $f$;
)SQL");
    }
};

TEST_F(DevolucaoPedidoBanco, AReturnIsRecordedAndEachItemAppliedToTheOrdersItem)
{
    const QString id = scalar("SELECT pkg_devolucao_pedido.inclui_devolucao(500, 6, 3, 'D', 0)");
    ASSERT_FALSE(id.isEmpty());
    // Joining with || gives NULL as soon as one part is NULL, hence the COALESCE: the 0 passed as
    // the last argument is stored as NULL.
    EXPECT_EQ(scalar("SELECT sequencial_pedido || '/' || sequencial_nota_saida || '/' || codigo_motivo_devolucao || '/' || "
                     "tipo_devolucao || '/' || COALESCE(sequencial_pedido_abatimento::text, 'null') || '/' || "
                     "(usuario_devolucao IS NOT NULL) FROM orvik_ven.devolucao_pedido WHERE id_devolucao_pedido = " + id),
              "500/6/3/D/null/true");
    EXPECT_NE(scalar("SELECT pkg_devolucao_pedido.inclui_devolucao(500, 6, 3, 'O', 501)"), id);   // a new id each time

    // Two returned lots of one product add up on the order's first item of it.
    exec("SELECT pkg_devolucao_pedido.atualiza_pedido(" + id + ", 500, 3, 400, 'D', 12.5, 3, NULL)");
    exec("SELECT pkg_devolucao_pedido.atualiza_pedido(" + id + ", 500, 4, 400, 'D', 2.5, 1.5, NULL)");
    exec("SELECT pkg_devolucao_pedido.atualiza_pedido(" + id + ", 500, 3, 401, 'D', 1, 1, NULL)");
    // Item 1 gets quantity 3 + 1.5 = 4.5 and discount 12.5 + 2.5 = 15, and reason 4 of the later
    // call replaces 3. Item 2 adds 1 to the discount of 5 it already had. Item 3 stays untouched
    // although it is also of product 400.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_devolvida || '/' || desconto || '/' || "
                     "COALESCE(codigo_motivo_devolucao::text, '-') || '/' || COALESCE(tipo_devolucao, '-') || '/' || "
                     "COALESCE(id_devolucao_pedido = " + id + ", false)::text, ' ' ORDER BY sequencial_item_pedido) "
                     "FROM orvik_ven.item_pedido"),
              "1=4.500/15.00/4/D/true 2=1.000/6.00/3/D/true 3=0.000/0.00/-/-/false");

    EXPECT_EQ(scalar("SELECT orvik_ven.notas_pedido(500)"), "4321, 4322");
    // An order without notes gives NULL, not an empty string.
    EXPECT_EQ(scalar("SELECT COALESCE(orvik_ven.notas_pedido(501), 'null')"), "null");
}

TEST_F(DevolucaoPedidoBanco, WhatCannotBeAReturnIsRefused)
{
    const struct {
        const char *sql, *mensagem;
    } casos[] = {
        {"SELECT pkg_devolucao_pedido.inclui_devolucao(999, 6, 3, 'D', 0)", "O pedido 999 não existe."},
        {"SELECT pkg_devolucao_pedido.inclui_devolucao(500, 6, 3, 'X', 0)", "Tipo de devolução inválido: X"},
        {"SELECT pkg_devolucao_pedido.atualiza_pedido(1, 501, 3, 400, 'D', 1, 1, NULL)",
         "O produto 400 não pertence ao pedido 501."},
    };
    for (const auto &c : casos) {
        const QString sql = QString::fromUtf8(c.sql);
        // Dollar quoting lets the inner statement keep its own single quotes.
        EXPECT_EQ(scalar("SELECT pg_temp.erro($$" + sql + "$$)"), QString::fromUtf8(c.mensagem)) << c.sql;
    }
    // Neither of the refused inclusions may leave a record behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.devolucao_pedido"), "0");
}

} // namespace
