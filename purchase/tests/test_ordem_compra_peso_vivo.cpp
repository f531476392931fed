// The live-weight negotiation of each slaughter lot: the net farm weight and
// the real yield of a row, a post that writes the farm weight and yield and
// regenerates the lot's live-weight lines, and the refusal of a released lot.
#include "LotesFixture.h"

#include <QTest>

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

// The order's own live-weight negotiation: leaving the farm weight or the
// negotiated yield recomputes the real yield and the losses per head from the
// carcass weighings of all its lots; without weighings the header keeps its values.
TEST_F(PesoVivoLoteTest, TheOrdersLiveWeightFollowsItsCarcassWeighings)
{
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET negociacao_peso_vivo_lote = 0;"
         "UPDATE orvik_pec.ordem_compra_gado SET peso_liquido_balancao = 20500, rendimento_real = 1, "
         "quebra_sobra_cb = 1 WHERE id_ordem_compra_gado IN (1, 3)");
    struct Caso {
        int ordem;
        const char *pesoOrigem, *rendimento;
        const char *esperado;   // real yield, loss in transit, loss or surplus per head
    } casos[] = {
        // 10,494 kg of carcasses from 21,000 kg at the farm, 2 heads, 20,500 kg on the scale.
        {3, "21000", "50", "49,97 250 3"},
        {3, "0", "50", "0,00 -10250 -5247"},
        // No weighing: nothing to divide, the header keeps what it had.
        {1, "21000", "50", "1,00  1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pesoOrigem);
        abre("O");
        noEditor(lista->B_Altera, c.ordem, [&](TF_OrdemCompraDetalhe &e) {
            EXPECT_TRUE(abaVisivel(e.TabPesoVivo));
            EXPECT_FALSE(abaVisivel(e.TabPesoVivoLote));
            e.PageControl1->setCurrentWidget(e.TabPesoVivo);
            settle();
            EXPECT_TRUE(e.DBEdit_PesoOrigem->isEnabled());
            EXPECT_TRUE(e.DBEdit_RendimentoReal->isReadOnly());
            e.DBEdit_PesoOrigem->setFocus();
            e.DBEdit_PesoOrigem->selectAll();
            QTest::keyClicks(e.DBEdit_PesoOrigem, c.pesoOrigem);
            ASSERT_TRUE(sai(e.DBEdit_PesoOrigem));
            campo("RENDIMENTO_NEGOCIADO").SetAsString(c.rendimento);
            ASSERT_TRUE(sai(e.DBEdit_RendimentoNegociado));
            EXPECT_EQ(QStringList({campo("RENDIMENTO_REAL").DisplayText(), campo("QUEBRA_PESO_VIAGEM_CB").AsString(),
                                   campo("QUEBRA_SOBRA_CB").AsString()})
                          .join(' '),
                      c.esperado);
            foto(e, "ordem_compra_peso_vivo");
        });
        lista->Free();
        lista = nullptr;
    }
}

} // namespace
