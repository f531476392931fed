// A dead-weight lot priced from its own weighings: the generator's run and a
// reclassification made in the order editor bring the lot's price lines with
// them, and the lot is then released for billing with no line typed in.
#include "AbateFixture.h"

#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "purchase/abate/U_GeraPesagemCarcaca.h"
#include "purchase/abate/U_ReclassificacaoPesagens.h"

#include <QTabWidget>

using namespace orvik;
using namespace purchase::testing;

namespace {

class PrecosPesagemTest : public AbateTest {
protected:
    void SetUp() override
    {
        AbateTest::SetUp();
        // Order 1 (dead weight) without any price line: ten steers at 300.00
        // (cows at 280.00), received into one pen of its lot 31.
        exec(R"SQL(
DELETE FROM orvik_pec.lote_abate_preco;
UPDATE orvik_pec.parametro_ordem_compra_gado SET controle_desconto = 0;
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, peso_medio, valor_arroba) VALUES (901, 1, 71, 10, 17, 300), (902, 1, 72, 0, 14, 280);
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
  id_entidade_proprietario) VALUES (7, 1, 100, 10);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (1, 7, 71, 10);
INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
  quantidade) VALUES (1, 31, 1, '11', 10);
)SQL");
    }

    // The lines the tab lists and the lot's weighings grouped the same way:
    // class, typification, quality, heads, gross weight.
    static QStringList listadas(TF_OrdemCompraDetalhe &e)
    {
        Query &p = *e.Q_LoteAbatePreco;
        QStringList out;
        for (p.First(); !p.Eof(); p.Next())
            out << QStringList{p.FieldByName("ID_CLASSIFICACAO_PESAGEM").AsString(),
                               p.FieldByName("ID_TIPIFICACAO_GADO").AsString(),
                               p.FieldByName("ID_QUALIDADE_CARCACA").AsString(),
                               p.FieldByName("QUANTIDADE").AsString(),
                               QString::number(p.FieldByName("PESO").AsFloat())}
                       .join(' ');
        out.sort();
        return out;
    }
    QStringList pesadas()
    {
        QStringList out = scalar("SELECT string_agg(x, ',') FROM (SELECT id_classificacao_pesagem || ' ' || "
                                 "id_tipificacao_gado || ' ' || id_qualidade_carcaca || ' ' || COUNT(*) || ' ' || "
                                 "CAST(SUM(peso1 + peso2) AS float8) AS x FROM orvik_pec.carcaca_pesagem "
                                 "WHERE id_lote_abate = 31 GROUP BY id_classificacao_pesagem, "
                                 "id_tipificacao_gado, id_qualidade_carcaca) g")
                              .split(',');
        out.sort();
        return out;
    }
};

TEST_F(PrecosPesagemTest, GeneratedWeighingsAndAReclassificationGiveTheLinesTheReleaseNeeds)
{
    naAbaLotes(1, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(e.Q_LoteAbatePreco->IsEmpty());
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto *g = qobject_cast<TF_GeraPesagemCarcaca *>(&d);
                ASSERT_TRUE(g);
                g->NumEdit1->SetValue(10);
                g->NumEdit2->SetValue(125);
                g->NumEdit3->SetValue(71);
                MessageScript m;
                m.answer(mrYes);
                g->B_Executa->Click();
                d.done(mrOk);
            });
            e.SpeedButton2->Click();
        }
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 31"), "10");
        EXPECT_EQ(listadas(e), pesadas());
        EXPECT_EQ(scalar("SELECT string_agg(DISTINCT valor_unitario || '/' || valor_unitario_original || '/' || "
                         "especie_pauta || '/' || id_especie_gado_nota || '/' || desconto, ',') "
                         "FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = 31"),
              "300.000000/300.00/71/71/0.0000");

        // The first carcass turns out to be a cow's: it leaves the steer's line
        // for a cow's class; then the lot is closed.
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto *r = qobject_cast<TF_ReclassificacaoPesagens *>(&d);
                ASSERT_TRUE(r);
                Query &q = *r->Q_Pesagens;
                q.First();
                if (q.State() != DataSetState::Edit)
                    q.Edit();
                q.FieldByName("ESPECIE_A").SetAsInteger(72);
                q.Post();
                r->B_Confirmar->Click();
                MessageScript m;
                m.answer(mrYes);
                r->B_Encerrar->Click();
                d.done(mrOk);
            });
            e.SpeedButton4->Click();
        }
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 31 "
                         "AND id_classificacao_pesagem = 2"),
                  "1");
        EXPECT_EQ(listadas(e), pesadas());
        EXPECT_EQ(scalar("SELECT SUM(quantidade) || '/' || SUM(peso) || '/' || COUNT(CASE WHEN peso_liquido <> peso "
                         "THEN 1 END) FROM orvik_pec.lote_abate_preco WHERE id_lote_abate = 31"),
                  scalar("SELECT COUNT(*) || '/' || SUM(peso1 + peso2) || '/0' FROM orvik_pec.carcaca_pesagem "
                         "WHERE id_lote_abate = 31"));

        // Back on the tab the closed lot offers its release, which goes through.
        e.PageControl2->setCurrentIndex(0);
        abreLotes(e);
        ASSERT_TRUE(e.b_LiberaFaturamento->isEnabled());
        MessageScript m;
        m.answer(mrYes);
        e.b_LiberaFaturamento->Click();
    });
    EXPECT_EQ(scalar("SELECT data_liberacao_fat IS NOT NULL FROM orvik_pec.lote_abate WHERE id_lote_abate = 31"), "t");
}

} // namespace
