// Server functions of the incoming notes: NF-e counters, the numbering lock
// and the taxation lines built from a note's items.
#include "framework/testing/DbTest.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

using orvik::testing::DbTest;

namespace {

class NotasEntradaDbTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil'), (2, 5860, 'Uruguay')");
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, codigo_pais, id_pais) VALUES "
             "(1, 'Frigorífico Um', 'MS', 55, 1), (2, 'Frigorífico Sur', 'EX', 5860, 2)");
        exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
        exec("INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES "
             "(1, 'ICMS', 1), (2, 'IPI', 1), (3, 'PIS', 1), (4, 'COFINS', 1), (5, 'IRRF', 1), (7, 'FUNRURAL', 1)");
        exec("INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
             "VALUES ('000', 'Tributada', 1), ('040', 'Isenta', 2)");
        exec("INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES "
             "(1.101, 'Compra dentro', 'E', 'DE'), (2.101, 'Compra fora', 'E', 'FE')");
        exec("INSERT INTO orvik_pec.parametros (codigo_empresa, natureza_dentro_estado, natureza_fora_estado) "
             "VALUES (1, 1.101, 2.101)");
    }

    void nota(int sequencial, int empresa = 1, const QString &extra = {}, const QString &valores = {})
    {
        exec(QString("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                     "codigo_indice%1) VALUES (%2, %3, %2, 1%4)")
                 .arg(extra.isEmpty() ? QString() : ", " + extra)
                 .arg(sequencial)
                 .arg(empresa)
                 .arg(valores.isEmpty() ? QString() : ", " + valores));
    }

    // The note's lines as "tax/taxation/nature base rate value", ordered.
    QStringList linhas(int sequencial, const QString &extra = {})
    {
        return scalar(QString("SELECT string_agg(codigo_tipo_imposto || '/' || codigo_tipo_tributacao || '/' || "
                              "coalesce(CAST(codigo_natureza_operacao AS text), '-') || ' ' || base_calculo || ' ' || "
                              "aliquota || ' ' || imposto_creditado, ';' ORDER BY codigo_tipo_imposto, "
                              "codigo_tipo_tributacao, aliquota) FROM orvik_mat.tributacao_entrada "
                              "WHERE sequencial_nota_entrada = %1 %2")
                          .arg(sequencial)
                          .arg(extra))
            .split(';', Qt::SkipEmptyParts);
    }
};

// Each company and kind counts on its own, from 1, and a missing kind is "NE".
TEST_F(NotasEntradaDbTest, NfeCountersPerCompanyAndKind)
{
    exec("UPDATE orvik_fis.empresa SET codigo_pais = 55");
    const struct { const char *call; const char *expected; } cases[] = {
        {"orvik_mat.gerar_numero_nfe(1, 'NE')", "1"},
        {"orvik_mat.gerar_numero_nfe(1, 'NE')", "2"},
        {"orvik_mat.gerar_numero_nfe(1, NULL)", "3"},
        {"orvik_mat.gerar_numero_nfe(1, '')", "4"},
        {"orvik_mat.gerar_numero_nfe(1, 'FE')", "1"},
        {"orvik_mat.gerar_numero_nfe(2, 'NE')", "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(QString("SELECT ") + c.call), c.expected) << c.call;
    exec("UPDATE orvik_mat.numeracao_nfe SET ultimo_numero = 499 WHERE codigo_empresa = 1 AND tipo = 'FE'");
    EXPECT_EQ(scalar("SELECT orvik_mat.gerar_numero_nfe(1, 'fe')"), "500");
}

// The numbering lock holds a second session until the first one's transaction ends.
TEST_F(NotasEntradaDbTest, NumberingLockWaitsForTheOtherTransaction)
{
    PGconn *a = PQconnectdb(connInfo().toUtf8().constData());
    PGconn *b = PQconnectdb(connInfo().toUtf8().constData());
    ASSERT_EQ(PQstatus(a), CONNECTION_OK);
    ASSERT_EQ(PQstatus(b), CONNECTION_OK);
    PQclear(PQexec(a, "BEGIN"));
    PQclear(PQexec(a, "SELECT orvik_mat.trava_numeracao_nota(1)"));

    // Another company is not held.
    PQclear(PQexec(b, "BEGIN"));
    PGresult *r = PQexec(b, "SET LOCAL lock_timeout = '200ms'; SELECT orvik_mat.trava_numeracao_nota(2)");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQclear(PQexec(b, "COMMIT"));

    std::atomic<bool> obtained{false};
    std::thread other([&] {
        PQclear(PQexec(b, "BEGIN"));
        PQclear(PQexec(b, "SELECT orvik_mat.trava_numeracao_nota(1)"));
        obtained = true;
        PQclear(PQexec(b, "COMMIT"));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(obtained.load());
    PQclear(PQexec(a, "COMMIT"));
    other.join();
    EXPECT_TRUE(obtained.load());
    PQfinish(a);
    PQfinish(b);
}

// Free items: one ICMS line per taxation and rate (KG items priced by weight,
// reductions applied), an IPI line for the items that carry it; the nature of
// the company's state when the note has none; the lines computed before are
// replaced, lines the user typed and other taxes kept.
TEST_F(NotasEntradaDbTest, HandTypedNoteLinesComeFromItsFreeItems)
{
    nota(10);
    exec("INSERT INTO orvik_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, "
         "codigo_unidade_medida, quantidade, peso, valor_unitario, aliquota_icms, reducao_icms, valor_ipi, "
         "codigo_situacao_tributaria) VALUES "
         "(1, 10, 'KG', 3, 450, 10, 12, 0, 5, '000'),"   // 4500
         "(2, 10, 'UN', 3, 0, 10, 12, 50, 0, '000'),"     // 30 reduced to 15
         "(3, 10, 'UN', 1, 0, 100, 0, 0, 0, NULL),"       // outras
         "(4, 10, 'UN', 2, 0, 50, 7, 0, 0, '040')");      // isenta, rate ignored
    exec("INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES "
         "(900, 10, 1, 1, 1, 1, 1), (901, 10, 3, 1, 100, 1.65, 1.65)");
    exec("SELECT pkg_tributacao_entrada.gera_trib_gado_avulsa(10, 1)");
    EXPECT_EQ(linhas(10, "AND imposto_calculado = 1 AND origem = 'A'"),
              QStringList({"1/1/1.101 4515.00 12.0000 541.80", "1/2/1.101 100.00 0.0000 0.00",
                           "1/3/1.101 100.00 0.0000 0.00", "2/1/1.101 4500.00 0.0000 5.00"}));
    EXPECT_EQ(linhas(10, "AND imposto_calculado = 0"),
              QStringList({"1/1/- 1.00 1.0000 1.00", "3/1/- 100.00 1.6500 1.65"}));

    // A nature chosen on a typed line is taken; a second run replaces the
    // computed line, never adds one, and leaves the typed line alone.
    nota(11);
    exec("INSERT INTO orvik_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, "
         "codigo_unidade_medida, quantidade, valor_unitario, aliquota_icms) VALUES (5, 11, 'UN', 1, 200, 12)");
    exec("INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_natureza_operacao) VALUES (902, 11, 1, 2.101)");
    const QStringList esperadas({"1/1/2.101 0.00 0.0000 0.00", "1/1/2.101 200.00 12.0000 24.00"});
    exec("SELECT pkg_tributacao_entrada.gera_trib_gado_avulsa(11, 1)");
    EXPECT_EQ(linhas(11), esperadas);
    exec("SELECT pkg_tributacao_entrada.gera_trib_gado_avulsa(11, 1)");
    EXPECT_EQ(linhas(11), esperadas);
}

// Cattle-species lines: the line's own ICMS base, the outside-state nature for
// a property in another state; the view names tax and taxation.
TEST_F(NotasEntradaDbTest, InvoicedNoteLinesComeFromItsSpeciesLines)
{
    exec("INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Goiânia', 'GO ')");
    exec("INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('74000-000', 1)");
    exec("INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, cep) VALUES (1, 'Fazenda', '74000-000')");
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi')");
    nota(20, 1, "id_propriedade_rural", "1");
    exec("INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total, aliquota_icms, base_calculo_icms, valor_ipi_nfe, base_calculo_ipi) "
         "VALUES (1, 20, 1, 20, 2500, 50000, 12, 41666.67, 0, 0), (2, 20, 1, 2, 1000, 2000, 12, 0, 0, 0)");
    exec("SELECT pkg_tributacao_entrada.gera_tributacao_faturamento(20, 1, 1)");
    EXPECT_EQ(linhas(20), QStringList({"1/1/2.101 43666.67 12.0000 5240.00"}));
    EXPECT_EQ(scalar("SELECT tipo_imposto || ' ' || tributacao || ' ' || descricao_natureza_operacao "
                     "FROM orvik_mat.v_tributacao_entrada WHERE sequencial_nota_entrada = 20"),
              "ICMS Tributado Compra fora");
}

// Other taxes: type 7 over the note's total, typed values of IRRF kept, the
// rest base x rate; ICMS/IPI lines of a Brazilian note untouched.
TEST_F(NotasEntradaDbTest, OtherTaxesAreRecomputed)
{
    nota(30, 1, "valor_total, total_produtos", "800, 1000");
    exec("INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES "
         "(1, 30, 7, 1, 0, 1.5, 0), (2, 30, 5, 1, 1000, 0, 33.33), (3, 30, 3, 1, 1000, 12, 0), (4, 30, 1, 1, 100, 12, 1)");
    exec("SELECT pkg_tributacao_entrada.calcula_outros_impostos(30)");
    EXPECT_EQ(linhas(30), QStringList({"1/1/- 100.00 12.0000 1.00", "3/1/- 1000.00 12.0000 120.00",
                                       "5/1/- 1000.00 0.0000 33.33", "7/1/- 800.00 1.5000 12.00"}));
}

// INAC lines: every entry tax of the country with a rate, ICMS and IPI among
// them outside Brazil; a tax the note already has is not added twice.
TEST_F(NotasEntradaDbTest, InacLinesFollowTheCountryTaxes)
{
    exec("INSERT INTO orvik_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto, aliquota) VALUES "
         "(2, 1, 22), (2, 2, 10), (2, 5, NULL), (1, 1, 18), (1, 3, 1.65)");
    nota(40, 2, "valor_total, total_produtos", "1000, 1000");
    exec("SELECT pkg_tributacao_entrada.gera_tributacao_uruguai(40)");
    EXPECT_EQ(linhas(40), QStringList({"1/1/- 1000.00 22.0000 220.00", "2/1/- 1000.00 10.0000 100.00"}));

    nota(41, 1, "valor_total, total_produtos", "500, 500");
    exec("SELECT pkg_tributacao_entrada.gera_tributacao_uruguai(41)");
    EXPECT_EQ(linhas(41), QStringList({"3/1/- 500.00 1.6500 8.25"})) << "no ICMS among a Brazilian note's other taxes";
    exec("SELECT pkg_tributacao_entrada.gera_tributacao_uruguai(41)");
    EXPECT_EQ(linhas(41).size(), 1);
}

} // namespace
