// The billing release of a slaughter lot: each check refuses with its
// message before anything is written, a confirmed release sets the lot's
// release and freezes its prices and the negotiation, and the undo clears it.
#include "LotesFixture.h"

#include "framework/ui/GridView.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

// Each test starts with order 1 ready for release. The tests then break a single condition with
// SQL, or release the lot and inspect the open editor. The release always goes through the real
// button, with the dialog answers scripted beforehand.
class LiberacaoTest : public LotesTest {
protected:
    void SetUp() override
    {
        // The base setup runs first because the rows below point at order 1 and lot 31, which are
        // not inserted here.
        LotesTest::SetUp();
        // The chain runs from receipt 7 of order 1 to item 1, 15 head of species 71, and on to
        // corral 11, whose 15 head are allocated to lot 31. With the lot filled in, this corral
        // does not trigger the unallocated corral refusal.
        exec(R"SQL(
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
  id_entidade_proprietario) VALUES (7, 1, 100, 10);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (1, 7, 71, 15);
INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
  quantidade) VALUES (1, 31, 1, '11', 15);
)SQL");
        pronto();
    }

    // Lot 31 and lot 41 ready to be released.
    void pronto()
    {
        exec(R"SQL(
UPDATE orvik_pec.lote_abate SET data_encerramento = LOCALTIMESTAMP(0), usuario_encerramento = 'ABATE',
  data_fechamento = LOCALTIMESTAMP(0), data_liberacao_fat = NULL, situacao_lote = 'C';
UPDATE orvik_pec.lote_abate_preco p SET desconto = NVL(p.desconto, 0), especie_pauta = c.id_especie_gado,
  id_especie_gado_nota = c.id_especie_gado
  FROM orvik_pec.classificacao_pesagem c WHERE c.id_classificacao_pesagem = p.id_classificacao_pesagem;
UPDATE orvik_pec.lote_abate_preco SET quantidade = 8 WHERE id_lote_abate = 41;
UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 250, peso_liquido = 1000 WHERE id_lote_abate_preco = 2;
UPDATE orvik_pec.parametro_ordem_compra_gado SET controle_desconto = 0;
DELETE FROM orvik_pec.lote_abate_curral WHERE id_lote_abate_curral > 1;
DELETE FROM orvik_pec.lote_abate_preco WHERE id_lote_abate_preco > 6;
)SQL");
    }

    // Clicks the release button of the order's first lot answering `respostas`;
    // the texts shown and whether the lot ended released.
    std::pair<QStringList, bool> libera(int ordem, std::initializer_list<int> respostas)
    {
        abre("O");
        MessageScript script;
        // Answers are queued before the editor opens, since the dialogs appear while the click is
        // still running. They are used in the order given.
        for (int r : respostas)
            script.answer(r);
        noEditor(lista->B_Altera, ordem, [&](TF_OrdemCompraDetalhe &e) {
            abreLotes(e);
            e.b_LiberaFaturamento->Click();
        });
        // The list is freed and its pointer cleared so that a test can call this repeatedly, each
        // call opening a new list.
        lista->Free();
        lista = nullptr;
        // The outcome is read from the database rather than from the form, so a release shown on
        // screen but not written counts as not released.
        const bool liberado =
            !scalar(QString("SELECT data_liberacao_fat FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = %1")
                        .arg(ordem))
                 .isNull();
        return {script.texts(), liberado};
    }
};

TEST_F(LiberacaoTest, EachCheckRefusesWithItsMessage)
{
    const QString interrompido = "\rProcesso Interrompido";
    // `sql` breaks one condition of a lot that is otherwise ready, so the refusal can only come
    // from that check.
    struct Caso {
        const char *sql;
        bool perguntou;   // the confirmation came before the refusal
        QString mensagem;
    };
    // The first two cases refuse before the confirmation, the other seven after it. The price
    // 0.004 and the net weight 0.9 are both above zero and still expected to refuse, so these
    // checks are stricter than a plain comparison with zero.
    const Caso casos[] = {
        {"INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_item_recebimento_gado, numero_curral) "
         "VALUES (2, 1, '07')",
         false, "Atenção!\r\rExiste Curral não alocado para o Abate:\r07 - ( Boi )\r\rVerifique a Escala do Abate!"},
        {"UPDATE orvik_pec.lote_abate SET usuario_encerramento = NULL", false,
         "Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate."},
        {"UPDATE orvik_pec.parametro_ordem_compra_gado SET controle_desconto = 1", true,
         "Operação não permitida! Não existe negociação de desconto cadastrada para a \rEspécie: Boi\r"
         "Classificação: Boi A\rTipificação: Macho Inteiro\rQualidade: Boa" + interrompido},
        {"UPDATE orvik_pec.lote_abate_preco SET valor_unitario = 0.004 WHERE id_lote_abate_preco = 2", true,
         "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero." + interrompido},
        {"UPDATE orvik_pec.lote_abate_preco SET id_especie_gado_nota = NULL WHERE id_lote_abate_preco = 2", true,
         "Existe Classificação sem Espécie Nota Preenchida." + interrompido},
        {"UPDATE orvik_pec.lote_abate_preco SET especie_pauta = NULL WHERE id_lote_abate_preco = 2", true,
         "Existe Classificação sem Espécie Pauta Preenchida." + interrompido},
        {"UPDATE orvik_pec.lote_abate_preco SET desconto = NULL WHERE id_lote_abate_preco = 2", true,
         "Existe Classificação sem Desconto Preenchido." + interrompido},
        {"UPDATE orvik_pec.lote_abate_preco SET peso_liquido = 0.9 WHERE id_lote_abate_preco = 2", true,
         "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero." + interrompido},
        {"UPDATE orvik_pec.lote_abate_preco SET especie_pauta = 72 WHERE id_lote_abate_preco = 1", true,
         "Existe Espécie Pauta diferente da Espécie Abatida." + interrompido},
    };
    for (const Caso &c : casos) {
        // All cases share the same assertions, so the expected message is attached to tell which
        // one failed.
        SCOPED_TRACE(c.mensagem.toStdString());
        // The previous case's SQL is still in the database. Without this reset an earlier refusal
        // could hide the one under test.
        pronto();
        exec(c.sql);
        // A late check needs Yes to the question and then OK to the refusal; an early one shows
        // only the refusal.
        const auto [textos, liberado] = libera(1, c.perguntou ? std::initializer_list<int>{mrYes, IDOK}
                                                              : std::initializer_list<int>{IDOK});
        EXPECT_EQ(textos.last(), c.mensagem);
        // Two texts mean question plus refusal, one means the question was never asked. This pins
        // down on which side of the confirmation the check runs.
        EXPECT_EQ(textos.size(), c.perguntou ? 2 : 1);
        EXPECT_FALSE(liberado);
    }
}

TEST_F(LiberacaoTest, ReleaseAndUndo)
{
    // A rendering line without a price does not hold the release back.
    exec("INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, "
         "id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca, quantidade, peso, peso_liquido, desconto, "
         "especie_pauta, id_especie_gado_nota) VALUES (7, 31, 'M', 1, 2, 1, 1, 250, 250, 0, 71, 71)");
    // Answering No writes nothing.
    EXPECT_FALSE(libera(1, {mrNo}).second);
    // The refused attempt freed its list, so a new one is opened. `libera` is not used here
    // because the editor has to be inspected between the two clicks.
    abre("O");
    MessageScript script;
    // The first Yes confirms the release, the second confirms the undo.
    script.answer(mrYes).answer(mrYes);
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        abreLotes(e);
        // The flag reads the opposite way to its name: true while the lot can still be released,
        // false once it has been.
        ASSERT_TRUE(e.liberado_faturamento);
        e.b_LiberaFaturamento->Click();
        EXPECT_FALSE(scalar("SELECT data_liberacao_fat FROM orvik_pec.lote_abate WHERE id_lote_abate = 31").isNull());
        EXPECT_FALSE(e.liberado_faturamento);
        EXPECT_EQ(e.b_LiberaFaturamento->toolTip(), "Desfaz Liberação da Ordem de Compra para o Faturamento.");
        EXPECT_FALSE(e.SpeedButton1->isEnabled());
        EXPECT_FALSE(e.DBEdit1->isEnabled());   // the negotiation is closed
        EXPECT_FALSE(e.colValorUnitario->Editing());
        // The in-progress flag must be down again once the click returns.
        EXPECT_FALSE(e.vLiberandoFaturamento);
        // The same button now undoes the release, and the locks checked above must open again.
        e.b_LiberaFaturamento->Click();
        EXPECT_TRUE(scalar("SELECT data_liberacao_fat FROM orvik_pec.lote_abate WHERE id_lote_abate = 31").isNull());
        EXPECT_TRUE(e.liberado_faturamento);
        EXPECT_TRUE(e.SpeedButton1->isEnabled());
        EXPECT_TRUE(e.DBEdit1->isEnabled());
    });
    // The exact list also proves that neither step shows any further message.
    EXPECT_EQ(script.texts(), QStringList({"Deseja liberar a ordem de compra para o faturamento?",
                                           "Deseja desfazer a liberação da ordem de compra para o faturamento?"}));
}

TEST_F(LiberacaoTest, LiveWeightHeadsOfANoteSpecies)
{
    // Dead-weight heads above the live-weight heads of a species refuse; the reverse passes.
    exec("UPDATE orvik_pec.lote_abate_preco SET quantidade = 11 WHERE id_lote_abate_preco = 5;"
         "UPDATE orvik_pec.lote_abate_preco SET quantidade = 10 WHERE id_lote_abate_preco = 6");
    const auto [textos, liberado] = libera(3, {mrYes, IDOK});
    EXPECT_EQ(textos.last(), "Quantidades divergentes entre peso vivo e peso morto da Espécie Boi.\rProcesso Interrompido");
    EXPECT_FALSE(liberado);
    exec("UPDATE orvik_pec.lote_abate_preco SET quantidade = 10 WHERE id_lote_abate_preco = 5;"
         "UPDATE orvik_pec.lote_abate_preco SET quantidade = 11 WHERE id_lote_abate_preco = 6");
    // With 10 dead against 11 live the release passes, and Yes is the only answer needed.
    EXPECT_TRUE(libera(3, {mrYes}).second);
}

} // namespace
