// The slaughter romaneio reports read back from their PDF text: layout H
// (half numbers, class ranges, the page count on every page, the summaries),
// layout M (arrobas truncated then rounded, the priced tables) and the
// registration romaneio N (yields without farm weight, the negotiation only
// for companies that group by unit value).
#include "AbateFixture.h"

#include "purchase/abate/RomaneioAbate.h"
#include "purchase/abate/U_OrdemCompraDetalheRomaneioAbate.h"

#include <QRegularExpression>

using namespace orvik;
using namespace purchase;
using namespace purchase::testing;

namespace {

// Gives the report tests three carcasses in lot 31: 251 kg (125.5 + 125.5) and 321 kg (160 + 161)
// of species 71, and 201 kg (100 + 101) of species 72, 773 kg in all. Carcass 3 has typification
// 2, printed as Graxaria, which some reports treat apart. Expected figures in the tests are worked
// out from these weights unless a test changes them first.
class RomaneioTest : public AbateTest {
protected:
    void SetUp() override
    {
        AbateTest::SetUp();
        database();
        exec(R"SQL(
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
  id_qualidade_carcaca, id_classificacao_pesagem, peso1, peso2) VALUES
  (1, 31, 71, 1, 1, 1, 125.5, 125.5), (2, 31, 71, 1, 1, 3, 160, 161), (3, 31, 72, 2, 1, 2, 100, 101);
)SQL");
    }

    // Runs of blanks and line breaks shrink to one space, so an expected line matches whatever
    // gaps the PDF text has between its columns. The text is taken by value because replace
    // changes it in place.
    static QString semEspacos(QString t) { return t.replace(QRegularExpression("\\s+"), " "); }
};

// No half numbers are stored by the set-up, so the report counts them itself: carcass n gets 2n -
// 1 and 2n, which gives 0005 and 0006 to the third. The last two figures of a row are the limits
// of its class, with '-' for no upper limit: 251 falls in 0 to 300, and 321 in 300 and above. The
// species summary for Boi is 251 + 321 = 572, with a mean of 286.
TEST_F(RomaneioTest, LayoutHNumbersTheHalvesAndPrintsThePageCountOnEveryPage)
{
    exec("INSERT INTO orvik_pec.estabelecimento_romaneio (codigo_empresa, descricao) VALUES (1, 'PLANTA UM')");
    TRomaneioAbate romaneio;
    ASSERT_TRUE(romaneio.AbreLayoutH(31));
    const QString texto = semEspacos(textoPdf(*romaneio.rbRelatorioRomaneioAbate()));
    // The total line adds each side by itself: 125,50 + 160 + 100 = 385,50 and 125,50 + 161 + 101
    // = 387,50, together 773,00.
    for (const char *esperado : {"Romaneio de Abate", "Estabelecimento: PLANTA UM", "Quantidade: 3",
                                 "Boi Macho Inteiro 0001 125,50 0002 125,50 251,00 0,00 300,00",
                                 "Boi Macho Inteiro 0003 160,00 0004 161,00 321,00 300,00 -",
                                 "Vaca Graxaria 0005 100,00 0006 101,00 201,00 0,00 -",
                                 "TOTAL 385,50 387,50 773,00", "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // A summary of each species follows the one of species, typification and class.
    EXPECT_TRUE(texto.contains("Boi 2,00 572,00 286,00")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Quantidade de Animais 3,00")) << texto.toStdString();
    // One row for each combination present: two classes of Boi and one of Vaca.
    EXPECT_EQ(romaneio.Q_ResumoRomaneioAbate->RecordCount(), 3);

    // Many carcasses: every page says which of how many it is.
    exec("INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, peso1, peso2) "
         "SELECT g, 31, 71, 100, 100 FROM generate_series(10, 129) g");
    // Opened again so that the queries read the 120 carcasses just added, whose ids start at 10 to
    // stay clear of the first three.
    ASSERT_TRUE(romaneio.AbreLayoutH(31));
    auto r = romaneio.rbRelatorioRomaneioAbate();
    const auto paginas = r->Prepare();
    // At least three pages are demanded so that a middle page is tested besides the first and the
    // last.
    ASSERT_GE(paginas->PageCount(), 3);
    for (int p = 0; p < paginas->PageCount(); ++p)
        EXPECT_TRUE(paginas->PageTexts(p).contains(QString("Página %1 de %2").arg(p + 1).arg(paginas->PageCount())))
            << p;
}

// Carcass 2 has quality 24 on side B and the parameter is on, so it splits into 0,5 head of 160
// and 0,5 head of 161. The other two have nothing typed on side B and stay whole, which keeps the
// sum at 3 heads and 773 kg.
TEST_F(RomaneioTest, LayoutHSummaryCountsHalvesApartWhereTheSidesAreTypedApart)
{
    exec("UPDATE orvik_pec.parametros SET utiliza_desclassificacao_banda = 1;"
         "UPDATE orvik_pec.carcaca_pesagem SET id_qualidade_carcaca_b = 24 WHERE id_carcaca_pesagem = 2");
    TRomaneioAbate romaneio;
    ASSERT_TRUE(romaneio.AbreLayoutH(31));
    // Side A with its own weight, side B under its own quality: half a head each.
    EXPECT_EQ(colunas(*romaneio.Q_ResumoRomaneioAbate, {"DESCRICAO_ESPECIE", "CLASSIFICACAO", "QUALIDADE", "QUANTIDADE",
                                                        "PESO"}),
              QStringList({"Boi Boi B Boa 0,5 160", "Boi Boi B Padrão 0,5 161", "Boi Boi A Boa 1 251",
                           "Vaca Vaca A Boa 1 201"}));
}

TEST_F(RomaneioTest, LayoutMTakesArrobasTruncatedThenRoundedAndPricesTheClasses)
{
    exec(R"SQL(
UPDATE orvik_pec.carcaca_pesagem SET peso1 = 125.5, peso2 = 125.51 WHERE id_carcaca_pesagem = 1;
UPDATE orvik_pec.lote_abate SET data_inicio = TIMESTAMP '2026-03-04 05:06:00' WHERE id_lote_abate = 31;
)SQL");
    TRomaneioAbate romaneio;
    ASSERT_TRUE(romaneio.AbreLayoutM(31));
    // 251.01 / 15 = 16.73399..: four decimals 16.7339, then three 16.734.
    EXPECT_EQ(romaneio.Q_LayoutM->FieldByName("TOTAL_ARROBA").AsString(), "16,734");
    EXPECT_EQ(colunas(*romaneio.Q_TotalGeral, {"ID_ESPECIE_GADO"}), QStringList({"71", "72"}));
    // A sanitary-slaughter animal: its species in the summary, one head of its mean weight in the tables.
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (73, 'Touro');"
         "INSERT INTO orvik_pec.abate_sanitario (id_lote_abate, id_especie_gado, id_tipificacao_gado, "
         "id_qualidade_carcaca, peso_medio) VALUES (31, 73, 1, 1, 180), (31, 71, 1, 1, 200)");
    // Species 73 has no weighed carcass, so it can enter the list only through the sanitary
    // slaughter rows.
    ASSERT_TRUE(romaneio.AbreLayoutM(31));
    EXPECT_EQ(colunas(*romaneio.Q_TotalGeral, {"ID_ESPECIE_GADO"}), QStringList({"71", "72", "73"}));
    // The detail query is run by hand here. It is closed before its parameters change, takes the
    // lot and the first and last head from the current row of Q_LayoutM, and has its species fixed
    // at 71.
    romaneio.Q_Tipificacao->Close();
    for (const char *p : {"id_lote_abate", "primeira_cabeca", "ultima_cabeca"})
        romaneio.Q_Tipificacao->ParamByName(p).SetValue(romaneio.Q_LayoutM->FieldByName(QString(p).toUpper()).Value());
    romaneio.Q_Tipificacao->ParamByName("id_especie_gado").SetAsInteger(71);
    romaneio.Q_Tipificacao->Open();
    // Three heads: the weighed 251,01 and 321 plus one sanitary animal of 200 make 772,01.
    EXPECT_EQ(colunas(*romaneio.Q_Tipificacao, {"DESCRICAO", "QUANTIDADE", "PESO"}),
              QStringList({"Macho Inteiro 0003.0 772,01"}));
    // The sanitary rows go before the printed check, which again expects only the 2 weighed
    // animals of species 71.
    exec("DELETE FROM orvik_pec.abate_sanitario");
    ASSERT_TRUE(romaneio.AbreLayoutM(31));
    const QString texto = semEspacos(textoPdf(*romaneio.ppLayout_M()));
    // The priced line follows from 10 heads and 3.000 kg: a mean of 300 kg, 200 arrobas of 15 kg,
    // and 20 arrobas a head. Those heads come from the lot's price lines, not from the weighings.
    // The condemned total is carcass 3 alone, with 201 kg.
    for (const char *esperado : {"Data: 04/03/2026", "Hora: 05:06", "71 - Boi", "Peso @",
                                 "1 71 - Boi 125,50 125,51 251,01 16,734", "Qtd. de Animais: 2",
                                 // Lot 31's dead-weight price lines of the steer's class.
                                 "Boi A 0010.0 3.000,00 300,00 200,000 20,000 300,000", "Total Produto: 0010.0",
                                 "Total Romaneio", "Condenados", "Total Condenados: 0001.0 201,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// Two carcasses are registered and the third is not, so the report covers 2 heads and 572 kg. The
// first half of the test has neither farm weight nor grouping. The second sets both and opens the
// same form again, to show that the queries follow the new parameters.
TEST_F(RomaneioTest, LayoutNShowsYieldsWithoutFarmWeightAndTheNegotiationOnlyWhenGrouped)
{
    exec(R"SQL(
INSERT INTO orvik_pec.idade (id_idade, descricao) VALUES (1, 'Até 24 meses');
INSERT INTO orvik_pec.ocorrencia_qualidade (id_ocorrencia_qualidade, codigo, descricao, desconto_quilo)
  VALUES (1, 'HEM', 'Hematoma', 2), (2, 'ABS', 'Abscesso', 0);
INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, sexo,
  id_idade, id_tipificacao, id_qualidade, id_especie) VALUES
  (1, 31, 1, 1, 'M', 1, 1, 1, 71), (2, 31, 2, 2, 'F', 1, 2, 1, 71);
INSERT INTO orvik_pec.registro_abate_ocorrencia (id_registro_abate, desconto_quilos, id_ocorrencia_qualidade)
  VALUES (1, 3.5, 1), (2, 1, 2);
INSERT INTO orvik_pec.pesagem_balancao (id_lote_abate, peso_bruto, peso_liquido) VALUES (31, 1000, 900);
)SQL");
    auto *form = CreateForm<TF_OrdemCompraDetalheRomaneioAbate>();
    // Frees the form when the test leaves its scope, also when an exception ends it early; the
    // form is created without an owner.
    struct Libera {
        TF_OrdemCompraDetalheRomaneioAbate *f;
        ~Libera() { f->Free(); }
    } libera{form};
    form->AbreConsultas(31);
    Query &q = *form->QRelatorio;
    // Carcass 2 counts as having an occurrence although the kind recorded for it has no discount
    // per kilogram.
    EXPECT_EQ(colunas(q, {"SEQUENCIA_ABATE", "SEXO", "OCORRENCIA", "PESO_CARCACA"}),
              QStringList({"1 MACHO Sim 251", "2 FÊMEA Sim 321"}));
    // No farm weight: 0 and "0 %"; the plant's yield leaves rendering out (572 - 321) / 900.
    EXPECT_EQ(colunas(q, {"PESO_PROPRIEDADE_BRUTO", "RENDIMENTO_PROPRIEDADE", "PERCENTUAL_QUEBRA", "QUEBRA",
                          "RENDIMENTO_FRIGORIFICO", "CABECAS"})
                  .first(),
              "0 0 % 0 % 0 27,89 % 2");
    EXPECT_EQ(form->Q_Ocorrencias->RecordCount(), 1);   // only the occurrence with a discount per kilogram
    // The negotiation stays empty as long as the company does not group by unit value.
    EXPECT_TRUE(form->Q_Negociacao->IsEmpty());
    QString texto = semEspacos(textoPdf(*form->ppReport()));
    for (const char *esperado : {"Romaneio Abate", "Ocorrências Abate", "HEM Hematoma 3,50", "Resumo do Abate",
                                 "27,89 %", "Peso Liquido 0,00 900,00 572,00 2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // Grouped by unit value, with the farm weight: the negotiation per kilogram.
    exec("UPDATE orvik_pec.parametros SET agrupar_itens_valor_unitario = 1, funrural_pessoa_fisica = 1.5;"
         "UPDATE orvik_pec.pecuarista SET destaca_funrural = 1, incidencia_funrural = 'R' WHERE id_entidade = 10;"
         "UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'K';"
         "UPDATE orvik_pec.lote_abate SET peso_fazenda = 1100 WHERE id_lote_abate = 31");
    // The queries hold the earlier parameters and lot weight until they are opened again.
    form->AbreConsultas(31);
    // The deduction is 1.5 % of each gross value: 886650 gives 13299,75 and 250000 gives 3750.
    EXPECT_EQ(colunas(*form->Q_Negociacao, {"DESCRICAO_NEGOCIACAO", "UNIDADE_COMPRA", "VALOR_BRUTO", "VALOR_FUNRURAL",
                                            "ALIQUOTA_FUNRURAL"}),
              QStringList({"Negociação Peso de Carcaça (Morto) KG 886650 13299,75 1.50%",
                           "Negociação Peso de Carcaça (Morto) KG 250000 3750 1.50%"}));
    // The loss is the farm weight less the gross scale weight, 1100 - 1000 = 100, and 100 / 1100
    // is 9,09 %. The net farm weight lies 4,5 below 1100, which equals the two recorded discounts,
    // 3,5 + 1.
    EXPECT_EQ(colunas(q, {"PESO_PROPRIEDADE_LIQUIDO", "QUEBRA", "PERCENTUAL_QUEBRA"}).first(), "1095,5 100 9,09 %");
    texto = semEspacos(textoPdf(*form->ppReport()));
    EXPECT_TRUE(texto.contains("Valor (KG)")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Negociação Peso de Carcaça (Morto)")) << texto.toStdString();
}

} // namespace
