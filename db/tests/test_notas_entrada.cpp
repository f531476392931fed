// Server functions of the incoming notes: NF-e counters, the numbers the
// database holds unique, the numbering lock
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

// One NF-e counter per company, model (the species) and series: the incoming
// and outgoing kinds of one series share it, it never gives a number the
// series holds, a proposal takes nothing, and one note keeps its one number.
TEST_F(NotasEntradaDbTest, NfeCounterPerCompanyModelAndSeries)
{
    exec("INSERT INTO orvik_ven.parametros (codigo_empresa, especie_materia_prima, serie_materia_prima, especie, serie,"
         " especie_nfse, serie_nfse) VALUES (1, 'NFE', '1', 'nfe', '1', 'NFSE', '1')");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie) "
         "VALUES (1, 1, 40, 'NFE', '1')");
    // A supplier's note of the same species and series is the supplier's number, not the plant's.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, "
         "codigo_fornecedor, codigo_indice) VALUES (1, 1, 900, 'NFE', '1', 7, 1)");
    const struct { const char *call; const char *expected; } cases[] = {
        {"orvik_mat.proximo_numero_nfe(1, 'NS')", "41"},
        {"orvik_mat.proximo_numero_nfe(1, 'NS')", "41"},  // a proposal takes nothing
        {"orvik_mat.gerar_numero_nfe(1, 'NE')", "41"},
        {"orvik_mat.gerar_numero_nfe(1, 'NS')", "42"},    // outgoing notes of the series share it
        {"orvik_mat.gerar_numero_nfe(1, NULL)", "43"},
        {"orvik_mat.gerar_numero_nfe(1, 'fe')", "44"},
        {"orvik_mat.gerar_numero_nfe(1, 'NS', '1', 'Nfe')", "45"},
        {"orvik_mat.gerar_numero_nfe(1, 'NS', '2', 'NFE')", "1"},  // another series
        {"orvik_mat.gerar_numero_nfe(1, 'NFS')", "1"},             // another model
        {"orvik_mat.gerar_numero_nfe(2, 'NE')", "1"},              // another company, without parameters
        {"orvik_mat.gerar_numero_nfe(2, 'NS')", "1"},              // ... each kind on its own
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(QString("SELECT ") + c.call), c.expected) << c.call;

    // A number stored past the counter by any path moves the counter on.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie) "
         "VALUES (2, 1, 60, 'NFE', '1')");
    EXPECT_EQ(scalar("SELECT orvik_mat.gerar_numero_nfe(1, 'NE')"), "61");
    exec("UPDATE orvik_mat.numeracao_nfe SET ultimo_numero = 999999 WHERE codigo_empresa = 2 AND modelo = 'NE'");
    EXPECT_EQ(scalar("SELECT orvik_mat.gerar_numero_nfe(2, 'NE')"), "1000001");

    // One note asked three times takes one number; the next note the next one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scalar("SELECT orvik_mat.numero_nfe_nota(1, 'NS', NULL, NULL, NULL, 77)"), "62");
    EXPECT_EQ(scalar("SELECT orvik_mat.numero_nfe_nota(1, 'NE', NULL, NULL, 5, NULL)"), "63");
    // Its number stored meanwhile by another note: the note takes a new one.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie) "
         "VALUES (3, 1, 62, 'NFE', '1')");
    EXPECT_EQ(scalar("SELECT orvik_mat.numero_nfe_nota(1, 'NS', NULL, NULL, NULL, 77)"), "64");
}

// The database holds the numbering rules whoever writes: a number of the
// plant's once per company, species and series across incoming and outgoing
// notes; a supplier's note once per supplier, number, series and species; a
// freight bill once per company, series and number.
TEST_F(NotasEntradaDbTest, FiscalNumbersAreUniqueInTheDatabase)
{
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie) "
         "VALUES (9001, 1, 500, 'NFE', '1')");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, "
         "codigo_fornecedor, codigo_indice) VALUES (9001, 1, 700, 'NFE', '1', 7, 1)");
    const QString saida = "INSERT INTO orvik_mat.nota_saida (codigo_empresa, nota_saida, especie, serie) VALUES ";
    const QString entrada = "INSERT INTO orvik_mat.nota_entrada (codigo_empresa, nota_entrada, especie, serie, "
                            "codigo_fornecedor, numeracao_propria, codigo_indice) VALUES ";
    const struct { const char *caso; QString sql; const char *indice; } cases[] = {
        {"outgoing, same number", saida + "(1, 500, 'nfe', ' 1')", "numero_nota_propria_unico"},
        {"incoming numbered by the plant, an outgoing number", entrada + "(1, 500, 'NFE', '1', 8, 1, 1)",
         "numero_nota_propria_unico"},
        {"the same supplier's note again", entrada + "(2, 700, 'nfe', '1', 7, 0, 1)", "nota_entrada_numero_emitente"},
        {"an outgoing note moved onto a held number",
         "UPDATE orvik_mat.nota_saida SET nota_saida = 500 WHERE sequencial_nota_saida = 9002", "numero_nota_propria_unico"},
        {"a bill number again",
         "INSERT INTO orvik_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie) VALUES (2, 1, 5, 'U')",
         "frete_ctrc_numero"},
        {"a supplier's note with the plant's number", entrada + "(1, 500, 'NFE', '1', 8, 0, 1)", nullptr},
        {"another supplier, the same number", entrada + "(1, 700, 'NFE', '1', 9, 0, 1)", nullptr},
        {"the same supplier in another series", entrada + "(1, 700, 'NFE', '2', 7, 0, 1)", nullptr},
        {"another company", saida + "(2, 500, 'NFE', '1')", nullptr},
        {"another species", saida + "(1, 500, 'NF', '1')", nullptr},
        {"without series, twice", saida + "(1, 1, 'NFE', NULL), (1, 1, 'NFE', NULL)", nullptr},
        {"without a number, twice", saida + "(1, NULL, 'NFE', '1'), (1, NULL, 'NFE', '1')", nullptr},
    };
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie) "
         "VALUES (9002, 1, 501, 'NFE', '1')");
    exec("INSERT INTO orvik_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie) VALUES (1, 1, 5, 'U')");
    for (const auto &c : cases) {
        PGconn *db = PQconnectdb(connInfo().toUtf8().constData());
        PGresult *r = PQexec(db, c.sql.toUtf8().constData());
        const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
        if (c.indice)
            EXPECT_TRUE(erro.contains(c.indice)) << c.caso << ": " << erro.toStdString();
        else
            EXPECT_EQ(erro, "") << c.caso;
        PQclear(r);
        PQfinish(db);
    }
    // A deleted note gives its number back; a cancelled one keeps it.
    exec("DELETE FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 9002");
    exec(saida + "(1, 501, 'NFE', '1')");
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'C' WHERE nota_saida = 500 AND codigo_empresa = 1 AND especie = 'NFE'");
    EXPECT_EQ(scalar("SELECT orvik_mat.numero_nota_livre(1, 'nfe', '1', 500, NULL, NULL)"), "502");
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
