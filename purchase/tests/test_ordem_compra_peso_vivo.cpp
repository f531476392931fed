// The live-weight negotiation of each slaughter lot: the net farm weight and
// the real yield of a row, a post that writes the farm weight and yield and
// regenerates the lot's live-weight lines, and the refusal of a released lot.
#include "LotesFixture.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

class PesoVivoLoteTest : public LotesTest {
protected:
    void SetUp() override
    {
        LotesTest::SetUp();
        // Lot 41 of order 3: 10,494 kg of carcasses and 200 kg of occurrence discounts.
        exec(R"SQL(
UPDATE orvik_pec.parametro_ordem_compra_gado SET visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 1;
UPDATE orvik_pec.lote_abate SET peso_fazenda = 20000, rendimento_negociado = 50 WHERE id_lote_abate = 41;
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) VALUES
  (1, 41, 2600, 2600), (2, 41, 5294, NULL);
INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate) VALUES (1, 41);
SELECT setval('orvik_pec.sq_lote_abate_preco', 100);
INSERT INTO orvik_pec.registro_abate_ocorrencia (id_registro_abate, desconto_quilos) VALUES (1, 150), (1, 50);
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, peso_medio, valor_arroba) VALUES (60, 3, 71, 8, 18, 300);
)SQL");
    }
};

TEST_F(PesoVivoLoteTest, YieldOfTheLotAndItsPost)
{
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(abaVisivel(e.TabPesoVivoLote));
        EXPECT_FALSE(abaVisivel(e.TabPesoVivo));
        Query &q = *e.Q_LoteAbateNegociacao;
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("PESO_FAZENDA_LIQUIDO").AsString(), "19800");
        EXPECT_EQ(q.FieldByName("RENDIMENTO").DisplayText(), "53,00");
        // Only the negotiated yield changes: it is written and the live-weight lines follow it.
        e.bNegociacaoPesoVivoLote->Click();
        q.FieldByName("RENDIMENTO_NEGOCIADO").SetAsFloat(52);
        q.Post();
        EXPECT_EQ(scalar("SELECT rendimento_negociado FROM orvik_pec.lote_abate WHERE id_lote_abate = 41"), "52.00");
        EXPECT_EQ(scalar("SELECT string_agg(quantidade || '/' || percentual_aproveitamento, ' ') "
                         "FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = 41 AND tipo_peso = 'V'"),
                  "8/52.0000");
        // Nothing typed: nothing written.
        e.bNegociacaoPesoVivoLote->Click();
        try {
            q.Post();
        } catch (const AbortException &) {
        }
        EXPECT_EQ(q.State(), DataSetState::Browse);
        // A farm weight equal to its discounts has no yield.
        e.bNegociacaoPesoVivoLote->Click();
        q.FieldByName("PESO_FAZENDA").SetAsFloat(200);
        q.Post();
        EXPECT_EQ(q.FieldByName("RENDIMENTO").AsFloat(), 0);
        EXPECT_EQ(scalar("SELECT peso_fazenda FROM orvik_pec.lote_abate WHERE id_lote_abate = 41"), "200.000");
    });
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
}

TEST_F(PesoVivoLoteTest, AReleasedLotKeepsItsNegotiation)
{
    exec("UPDATE orvik_pec.lote_abate SET data_liberacao_fat = LOCALTIMESTAMP(0) WHERE id_lote_abate = 41");
    abre("O");
    MessageScript script;
    script.answer(mrOk);
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        Query &q = *e.Q_LoteAbateNegociacao;
        e.bNegociacaoPesoVivoLote->Click();
        q.FieldByName("PESO_FAZENDA").SetAsFloat(21000);
        EXPECT_THROW(q.Post(), AbortException);
        EXPECT_EQ(q.State(), DataSetState::Edit);
        q.Cancel();
    });
    EXPECT_EQ(script.texts(), QStringList({"Atenção! Operção não permitida, os dados da negociação não podem ser "
                                           "alterados com o Lote Liberado para Faturamento!"}));
    EXPECT_EQ(scalar("SELECT peso_fazenda FROM orvik_pec.lote_abate WHERE id_lote_abate = 41"), "20000.000");
}

} // namespace
