// The traceability column maps: their contents as the export reads them, and
// their release at unload.
#include "logistics/traceability/UMapeamentoDadosParaJSON.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace lg = orvik::logistics;

namespace {

// The maps are rebuilt before each test and released after it, so a test may release or rebuild
// them itself.
class Mapeamento : public ::testing::Test {
protected:
    void SetUp() override { lg::CriaMapeamentos(); }
    void TearDown() override { lg::LiberaMapeamentos(); }
};

TEST_F(Mapeamento, MapsHoldTheirEntriesInOrder)
{
    struct Caso {
        lg::TListaMapeamento *mapa;
        int entradas;
        const char *primeira, *ultima;
    };
    // The table copies the map pointers as they stand now, so it has to be built after SetUp has
    // run CriaMapeamentos.
    const Caso casos[] = {
        {lg::MapaLoteAbate, 36, "nr_op", "id_monitoramento"},
        {lg::MapaNotaProdutor, 3, "chave", "serie"},
        {lg::MapaAnimal, 23, "in_id_acabamento", "in_cod_barra_ind"},
        {lg::MapaCarcacaPesoLote, 5, "in_dt_abate", "in_nr_lote_abate"},
        {lg::MapaCarcacaPeso, 4, "in_dt_abate", "in_peso"},
        {lg::MapaCarcacaLote, 4, "in_dt_abate", "in_nr_lote_abate"},
        {lg::MapaVinculoFornecedor, 8, "v_dt_abate", "v_nr_escala_abate"},
        {lg::MapaLado, 4, "in_dt_abate", "in_nr_lado"},
    };
    int total = 0;
    for (const Caso &c : casos) {
        // Stops the test here, since the checks below dereference the map.
        ASSERT_NE(c.mapa, nullptr);
        SCOPED_TRACE(c.primeira);
        EXPECT_EQ(c.mapa->Count(), c.entradas);
        EXPECT_EQ(c.mapa->Item(0)->NomeColunaAPI, c.primeira);
        EXPECT_EQ(c.mapa->Item(c.mapa->Count() - 1)->NomeColunaAPI, c.ultima);
        // Busca finds an entry by its source column, so the list key must equal NomeColunaDataSet
        // and not the API name.
        for (int i = 0; i < c.mapa->Count(); ++i)
            EXPECT_EQ(c.mapa->Chave(i), c.mapa->Item(i)->NomeColunaDataSet);
        total += c.mapa->Count();
    }
    // 36 + 3 + 23 + 5 + 4 + 4 + 8 + 4 = 87. The live-entry counter must agree, so no entry exists
    // outside these eight maps. A new entry changes its map's row and both totals.
    EXPECT_EQ(total, 87);
    EXPECT_EQ(lg::EntradasMapeamentoVivas(), 87);

    // Five keys of map 1 have no source column; they stay apart, in order.
    QStringList semColuna;
    // A single space is the key of entries without a source column. Several entries may share it,
    // and BuscaTodos returns them in list order.
    for (TDeDadosParaJSON *e : lg::MapaLoteAbate->BuscaTodos(" "))
        semColuna << e->NomeColunaAPI;
    EXPECT_EQ(semColuna, (QStringList{"faz_num_lar_lau", "faz_num_licenca_ambiental", "faz_num_licenca_operacao",
                                      "faz_num_sisbov", "dt_alteracao_escala"}));
    EXPECT_EQ(lg::MapaLoteAbate->Item(6)->NomeColunaAPI, "faz_num_lar_lau");
}

TEST_F(Mapeamento, OneColumnFeedsDifferentKeysPerMap)
{
    EXPECT_EQ(lg::MapaLoteAbate->Busca("SEQUENCIA")->NomeColunaAPI, "nr_escala_abate");
    EXPECT_EQ(lg::MapaLoteAbate->Busca("SEQUENCIA")->TipoDoCampoJSON, TJSONTipoCampo::tpString);
    // The same source column that map 1 sends as a string goes out as an integer here, so name and
    // type belong to the map, not to the column.
    for (lg::TListaMapeamento *m : {lg::MapaCarcacaPesoLote, lg::MapaCarcacaPeso, lg::MapaCarcacaLote}) {
        EXPECT_EQ(m->Busca("SEQUENCIA")->NomeColunaAPI, "in_nr_sequencial");
        EXPECT_EQ(m->Busca("SEQUENCIA")->TipoDoCampoJSON, TJSONTipoCampo::tpInteger);
    }
    // Column names are matched as written: map 3's columns are lower case.
    EXPECT_EQ(lg::MapaAnimal->Busca("PESO"), nullptr);
    EXPECT_EQ(lg::MapaAnimal->Busca("peso")->TipoDoCampoJSON, TJSONTipoCampo::tpNumeric);
    EXPECT_EQ(lg::MapaLoteAbate->Busca("DATA_NASCIMENTO_FORNECEDOR")->TipoDoCampoJSON, TJSONTipoCampo::tpDate);
    EXPECT_EQ(lg::MapaLoteAbate->Busca("QUANTIDADE")->TipoDoCampoJSON, TJSONTipoCampo::tpInteger);
}

TEST_F(Mapeamento, UnloadReleasesEveryMapAndEntry)
{
    lg::LiberaMapeamentos();
    // The list copies the pointers, so it must be written after the release to see the cleared
    // values.
    for (lg::TListaMapeamento *m : {lg::MapaLoteAbate, lg::MapaNotaProdutor, lg::MapaAnimal, lg::MapaCarcacaPesoLote,
                                    lg::MapaCarcacaPeso, lg::MapaCarcacaLote, lg::MapaVinculoFornecedor, lg::MapaLado})
        EXPECT_EQ(m, nullptr);
    EXPECT_EQ(lg::EntradasMapeamentoVivas(), 0);
    // Releasing an empty reference leaves it alone; building again starts over.
    lg::LiberaListaMapeamento(lg::MapaLado);
    EXPECT_EQ(lg::MapaLado, nullptr);
    lg::CriaMapeamentos();
    // The second build replaces the first: the counter stays at 87 instead of reaching 174.
    lg::CriaMapeamentos();
    EXPECT_EQ(lg::EntradasMapeamentoVivas(), 87);
}

} // namespace
