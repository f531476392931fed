// Cancellation of a settlement's incoming note on the server: the note and
// its payables, or its copy for reprinting with everything that hung on it.
#include "framework/testing/DbTest.h"

#include <QString>
#include <libpq-fe.h>

using orvik::testing::DbTest;

namespace {

class CancelarNotaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil')");
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, codigo_pais, id_pais) VALUES "
             "(1, 'Frigorífico Um', 'MS', 55, 1)");
        exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
        exec("INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1)");
        exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi')");
        exec("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa) "
             "VALUES (7, 'F', 1)");
        // The settlement's note 41 (series 1, NFP) and another note of the series numbered 57.
        exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
             "especie, origem, situacao, valor_total, codigo_indice, id_ordem_compra_gado) VALUES "
             "(10, 1, 41, '1', 'NFP', 'F', 'F', 900, 1, 7), (11, 1, 57, '1', 'nfp', 'D', 'F', 5, 1, NULL)");
        exec("INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, "
             "id_especie_gado, quantidade, valor_unitario, valor_total) VALUES (1, 10, 1, 3, 300, 900)");
        exec("INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
             "codigo_tipo_imposto, base_calculo) VALUES (1, 10, 1, 900)");
        exec("SELECT setval('orvik_pec.sq_item_especie_nota', 100), setval('orvik_mat.sq_tributacao_entrada', 100)");
        exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, "
             "sequencial_nota_entrada) VALUES (20, 1, DATE '2026-12-30', 900, 10)");
        exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
             "VALUES (10, 20, 900)");
        exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada) VALUES (5, 7, 10)");
        exec("INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (5, 10)");
        exec("INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor, "
             "sequencial_titulo_pagar, sequencial_nota_entrada) VALUES (1, 5, DATE '2026-12-30', 900, 20, 10)");
    }

    // The server's error message of a statement, empty when it succeeded.
    QString erro(const QString &sql)
    {
        PGconn *c = PQconnectdb(connInfo().toUtf8().constData());
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const QString mensagem = PQresultStatus(r) == PGRES_COMMAND_OK ? QString() : QString::fromUtf8(PQerrorMessage(c));
        PQclear(r);
        PQfinish(c);
        return mensagem;
    }

    QString situacao(int sequencial)
    {
        return scalar(QString("SELECT situacao FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                          .arg(sequencial));
    }
};

// Without reprint the note is cancelled, its payable goes and the settlement keeps the note.
TEST_F(CancelarNotaTest, WithoutReprintDeletesThePayables)
{
    exec("CALL pkg_acerto.cancelar_nota(10, 0)");
    EXPECT_EQ(situacao(10), "C");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.titulo_pagar"), "0");
    EXPECT_EQ(scalar("SELECT sequencial_titulo_pagar IS NULL FROM orvik_pec.acerto_forma_pagamento"), "t");
    EXPECT_EQ(scalar("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 5"), "10");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "2");
}

// The reprint note takes the next number of the species and series (either
// case of the species, either origin) and everything the old note carried.
TEST_F(CancelarNotaTest, ReprintCopiesTheNoteUnderTheNextNumber)
{
    // Settlement 6 has the note as its complement note.
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_complemento) VALUES (6, 7, 10)");
    exec("CALL pkg_acerto.cancelar_nota(10, 1)");
    EXPECT_EQ(situacao(10), "C");
    const QString nova = scalar("SELECT sequencial_nota_entrada FROM orvik_mat.nota_entrada "
                                "WHERE sequencial_nota_entrada NOT IN (10, 11)");
    ASSERT_FALSE(nova.isEmpty());
    EXPECT_EQ(scalar("SELECT nota_entrada || ' ' || situacao || ' ' || valor_total || ' ' || id_ordem_compra_gado "
                     "FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = " + nova),
              "58 F 900.00 7");
    const struct { const char *sql; const char *esperado; } casos[] = {
        {"SELECT count(*) || '/' || max(quantidade) FROM orvik_pec.item_especie_nota WHERE sequencial_nota_entrada = ",
         "1/3"},
        {"SELECT count(*) || '/' || max(base_calculo) FROM orvik_mat.tributacao_entrada WHERE sequencial_nota_entrada = ",
         "1/900.00"},
        {"SELECT count(*) FROM orvik_fin.titulo_pagar WHERE sequencial_nota_entrada = ", "1"},
        {"SELECT count(*) FROM orvik_mat.vencimentos_nota WHERE sequencial_nota_entrada = ", "1"},
        {"SELECT count(*) FROM orvik_pec.acerto WHERE sequencial_nota_entrada = ", "1"},
        {"SELECT count(*) FROM orvik_pec.acerto_nota_fiscal WHERE sequencial_nota_entrada = ", "1"},
        {"SELECT count(*) FROM orvik_pec.acerto_forma_pagamento WHERE sequencial_nota_entrada = ", "1"},
        {"SELECT string_agg(CAST(id_acerto AS text), ' ') FROM orvik_pec.acerto WHERE sequencial_nota_complemento = ",
         "6"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(scalar(QString(c.sql) + nova), c.esperado) << c.sql;
    // The cancelled note keeps its own items; the settlement's payment line still names the payable.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.item_especie_nota WHERE sequencial_nota_entrada = 10"), "1");
    EXPECT_EQ(scalar("SELECT sequencial_titulo_pagar FROM orvik_pec.acerto_forma_pagamento"), "20");
    // Both settlements keep the cancelled note among their cancelled notes.
    EXPECT_EQ(scalar("SELECT string_agg(id_acerto || ':' || sequencial_nota_entrada, ' ' ORDER BY id_acerto) "
                     "FROM orvik_pec.acerto_nota_cancelada"),
              "5:10 6:10");
}

// A payable with payments, even in part, cannot go: the database refuses
// naming it and the note stays as it was.
TEST_F(CancelarNotaTest, PaidPayableRefusesTheWholeCancellation)
{
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) "
         "VALUES (20, DATE '2026-12-01', 40)");
    EXPECT_TRUE(erro("CALL pkg_acerto.cancelar_nota(10, 0)").contains("O Título 20 já foi baixado"));
    EXPECT_EQ(situacao(10), "F");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.titulo_pagar"), "1");
    EXPECT_EQ(scalar("SELECT sequencial_titulo_pagar FROM orvik_pec.acerto_forma_pagamento"), "20");
}

// With NF-e in production the reprint number comes from the company's NF-e counter;
// a cancelled note cannot be cancelled again.
TEST_F(CancelarNotaTest, NfeProductionCounterAndSecondCancellation)
{
    exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 1)");
    // Without a raw-material species in the parameters the kind counts on its own.
    exec("INSERT INTO orvik_mat.numeracao_nfe (codigo_empresa, modelo, serie, ultimo_numero) VALUES (1, 'NE', '', 299)");
    exec("CALL pkg_acerto.cancelar_nota(10, 1)");
    EXPECT_EQ(scalar("SELECT nota_entrada FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada NOT IN (10, 11)"),
              "300");
    EXPECT_TRUE(erro("CALL pkg_acerto.cancelar_nota(10, 1)").contains("cancelada"));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "3");
}

} // namespace
