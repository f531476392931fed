// A cattle settlement stored on an incoming note: the note's entries of a new
// settlement (the order's advances or the advance empenho, the Funrural), none
// for a changed one, the ICMS to recover by species, special regime and the
// producer notes named, and a delete that leaves the other settlement's entries.
#include "framework/testing/DbTest.h"

#include <QString>

using orvik::testing::DbTest;

namespace {

class AcertoNotaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Um', 'MS');"
             "INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');"
             "INSERT INTO orvik_pec.parametros (codigo_empresa, empenho_adiantamento, empenho_funrural) "
             "VALUES (1, 501, 502);"
             "INSERT INTO orvik_fin.cidade (id_cidade, codigo, descricao, uf) VALUES (1, 1, 'AQUIDAUANA', 'MS');"
             "INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79200-000', 1);"
             "INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (100, 500, 'Pecuarista');"
             "INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep) "
             "VALUES (10, 'Fazenda', 100, '79200-000');"
             "INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi'), (2, 'Vaca');"
             "INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa) VALUES (7, 'F', 1);"
             "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
             "codigo_indice, id_propriedade_rural, id_ordem_compra_gado) VALUES (1, 1, 41, 1, 10, 7);"
             // Species 1 in two item rows, species 2 in one.
             "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
             "quantidade) VALUES (1, 1, 1, 5), (2, 1, 1, 5), (3, 1, 2, 4);"
             // Producer notes 15 (boi 1000, vaca 500) and 16 (boi 2000) at 12 %; the schedule takes 50 % off boi.
             "INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, "
             "id_propriedade_rural, id_entidade, numero_nota, aliquota_icms) VALUES "
             "(1, 7, 10, 100, '15', 12), (2, 7, 10, 100, '16', 12);"
             "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, "
             "id_especie_gado, valor_total) VALUES (1, 1, 1, 1000), (2, 1, 2, 500), (3, 2, 1, 2000);"
             "INSERT INTO orvik_pec.pauta_compra_gado (id_pauta_compra_gado, uf, id_especie_gado, desconto_icms) "
             "VALUES (1, 'MS', 1, 50), (2, 'MS', 2, NULL);"
             "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, "
             "id_propriedade_rural, situacao_acerto, valor_adiantamento, valor_funrural) VALUES "
             "(1, 7, 1, 10, 'C', 300, 50), (2, 7, 1, 10, 'C', 80, 0)");
    }

    QString entradas()
    {
        return scalar("SELECT string_agg(COALESCE(CAST(id_acerto AS text), '-') || ':' || codigo_empenho || '=' || valor, "
                      "' ' ORDER BY id_acerto, codigo_empenho) FROM orvik_pec.adiantamento_nota_entrada");
    }

    QString icms(int acerto = 1)
    {
        exec(QString("SELECT orvik_pec.grava_acerto_nota(%1, 0)").arg(acerto));
        return scalar("SELECT icms_rec_origem FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
    }
};

TEST_F(AcertoNotaTest, EntriesOfANewSettlement)
{
    // An order without advances: the advance empenho of the parameters, then the Funrural.
    exec("SELECT orvik_pec.grava_acerto_nota(1, 1)");
    EXPECT_EQ(entradas(), "1:501=300.00 1:502=50.00");
    // A changed settlement adds none.
    exec("SELECT orvik_pec.grava_acerto_nota(1, 0)");
    EXPECT_EQ(entradas(), "1:501=300.00 1:502=50.00");

    // An order with two advances: one entry each, with its own empenho; no Funrural at 0.
    exec("INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, valor, "
         "codigo_empenho) VALUES (1, 7, 100, 601), (2, 7, 200, 602)");
    exec("SELECT orvik_pec.grava_acerto_nota(2, 1)");
    EXPECT_EQ(entradas(), "1:501=300.00 1:502=50.00 2:601=100.00 2:602=200.00");

    // Deleting one settlement keeps the other's entries; entries of no settlement go with it.
    exec("INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, "
         "codigo_empenho, valor) VALUES (99, 1, 700, 5)");
    exec("SELECT orvik_pec.exclui_acerto_nota(2)");
    EXPECT_EQ(entradas(), "1:501=300.00 1:502=50.00");
}

TEST_F(AcertoNotaTest, IcmsToRecoverAtOrigin)
{
    // Boi (counted once though in two rows): 120 and 240, less 50 %; vaca: 60 without discount.
    EXPECT_EQ(icms(), "240.00");
    // Under the special regime the full ICMS.
    exec("UPDATE orvik_ven.entidade SET regime_especial = 1");
    EXPECT_EQ(icms(), "420.00");
    exec("UPDATE orvik_ven.entidade SET regime_especial = 0");
    // The producer notes the settlement names.
    struct Caso {
        const char *notas, *esperado;
    };
    for (const Caso &c : {Caso{"15, 16", "240.00"}, Caso{"15", "120.00"}, Caso{" 16 ", "120.00"},
                          Caso{"15) OR (1=1", "0.00"}, Caso{"", "240.00"}}) {
        exec(QString("UPDATE orvik_pec.acerto SET nota_fiscal_produtor = '%1' WHERE id_acerto = 1").arg(c.notas));
        EXPECT_EQ(icms(), c.esperado) << c.notas;
    }
}

} // namespace
