// The carcass weighing generator: half weights around the mean in half
// kilograms, classes of the order's company, numbering, quality rotation of
// the lightest heads, append, overwrite and the undo of the last added run.
#include "AbateFixture.h"

#include "framework/ui/NumEdit.h"
#include "purchase/abate/U_GeraPesagemCarcaca.h"

#include <QDateTimeEdit>

using namespace orvik;
using namespace purchase::testing;

namespace {

// Runs the carcass weighing generator on lot 31 through its dialog and checks the rows it writes,
// their numbering and its run log. SetUp forecasts 100 heads, the ceiling the refusals are
// measured against. A test opens the dialog with noGerador, fills it with parametros, queues the
// answers, clicks B_Executa and reads the rows back with pesagens or scalar. The first answer
// confirms the run; a lot that already has weighings brings a second one, overwrite or append.
// Where exact weights matter, the dialog's Random is replaced before the click.
class GeraPesagemTest : public AbateTest {
protected:
    // The sequence starts at 100 so that weighings inserted by hand with low ids neither collide
    // with generated ones nor sort after them.
    void SetUp() override
    {
        AbateTest::SetUp();
        // 100 heads forecast for order 1's lot 31.
        exec("SELECT setval('orvik_pec.sq_carcaca_pesagem', 100)");
        exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
             "id_especie_gado, quantidade) VALUES (901, 1, 71, 100)");
    }

    // Runs `passo` on the generator of lot 31, shown over its editor.
    void noGerador(const std::function<void(TF_GeraPesagemCarcaca &)> &passo)
    {
        naAbaLotes(1, [&](TF_OrdemCompraDetalhe &e) {
            // Shown without a modal loop, so the step runs inline, and freed while the editor it
            // was created over still exists.
            auto *g = CreateForm<TF_GeraPesagemCarcaca>(&e, &e);
            g->show();
            settle();
            passo(*g);
            g->Free();
        });
    }

    // Heads, mean weight of one half carcass, and species, in the order of the three edits.
    static void parametros(TF_GeraPesagemCarcaca &g, double cabecas, double media, double especie = 71)
    {
        g.NumEdit1->SetValue(cabecas);
        g.NumEdit2->SetValue(media);
        g.NumEdit3->SetValue(especie);
    }

    // Lists lot 31's weighings by id, one string each. The result is split at spaces, so `colunas`
    // must not produce any. Without rows the aggregate is null and an empty list is returned, not
    // a list with one empty string.
    QStringList pesagens(const char *colunas = "numero_carcaca1 || '/' || numero_carcaca2")
    {
        const QString t = scalar(QString("SELECT string_agg(%1, ' ' ORDER BY id_carcaca_pesagem) "
                                         "FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 31")
                                     .arg(colunas));
        return t.isEmpty() ? QStringList() : t.split(' ');
    }
};

TEST_F(GeraPesagemTest, HalfWeightsComeInHalfKilogramsAsTheFractionSays)
{
    struct Caso {
        double peso, esperado;
    };
    const Caso casos[] = {{254.3, 254.5}, {254.5, 254.5}, {254.51, 255}, {254.0, 254.0}, {254.99, 255}, {254.01, 254.5}};
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(TF_GeraPesagemCarcaca::MeioQuilo(c.peso), c.esperado) << c.peso;
}

// Forty heads make the rotation easy to count: 30 % is 12, which take qualities 1, 25, 26 and then
// 27 nine times. The query reads 13 rows so that the next heavier head is seen keeping 24.
TEST_F(GeraPesagemTest, NewLotGetsWeightsAroundTheMeanWithTheCompanysClassesAndTheLightestRotated)
{
    noGerador([&](TF_GeraPesagemCarcaca &g) {
        EXPECT_EQ(g.NumEdit1->Value(), 100);   // the lot's forecast
        EXPECT_FALSE(g.B_Desfazer->isEnabled());
        parametros(g, 40, 250);
        MessageScript m;
        m.answer(mrYes);
        g.B_Executa->Click();
        EXPECT_EQ(m.last()->text, "Processamento Concluído com Sucesso! ");
        EXPECT_TRUE(g.B_Desfazer->isEnabled());
        foto(g, "gera_pesagem_carcaca");
        // The limits lie 50 to each side of the mean of 250 entered above.
        EXPECT_DOUBLE_EQ(g.peso_minimo, 200);
        EXPECT_DOUBLE_EQ(g.peso_maximo, 300);
    });
    // One row per head, each holding both halves, so 40 heads give 40 rows and not 80.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 31"), "40");
    // First halves within [200, 290] in steps of 0.5; the second at most 1 % above, stepped.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 31 AND "
                     "(peso1 < 200 OR peso1 > 290 OR MOD(peso1 * 2, 1) <> 0 OR MOD(peso2 * 2, 1) <> 0 "
                     "OR peso2 < peso1 OR peso2 > peso1 * 1.01 + 0.5)"),
              "0");
    // Numbered in pairs from 1; classes of company 1 only, by the total weight.
    EXPECT_EQ(pesagens().mid(0, 3), QStringList({"1/2", "3/4", "5/6"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem c JOIN orvik_pec.classificacao_pesagem k "
                     "ON k.id_classificacao_pesagem = c.id_classificacao_pesagem WHERE c.id_lote_abate = 31 AND "
                     "(k.codigo_empresa <> 1 OR k.ativo <> 1 OR c.peso1 + c.peso2 NOT BETWEEN k.peso_inicial AND "
                     "k.peso_final)"),
              "0");
    // 30 % of 40 heads, the lightest by the second half, take the other qualities in turn, the last repeated.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(id_qualidade_carcaca AS varchar), ',' ORDER BY peso2, id_carcaca_pesagem) "
                     "FROM (SELECT * FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 31 "
                     "ORDER BY peso2, id_carcaca_pesagem LIMIT 13) x"),
              "1,25,26,27,27,27,27,27,27,27,27,27,24");
    // With DISTINCT a single value comes back only if every row agrees, so this checks all 40 at
    // once.
    EXPECT_EQ(scalar("SELECT string_agg(DISTINCT origem || id_tipificacao_gado || '/' || modificado, ',') "
                     "FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = 31"),
              "M54/0");
    // The run is audited, and the lot's start is the date entered.
    EXPECT_EQ(scalar("SELECT usuario = session_user AND cabecas = 40 AND modo = 'N' "
                     "FROM orvik_pec.carcaca_pesagem_geracao"),
              "t");
    EXPECT_EQ(scalar("SELECT data_inicio = CURRENT_DATE FROM orvik_pec.lote_abate WHERE id_lote_abate = 31"), "t");
}

TEST_F(GeraPesagemTest, DrawsReachBothEndsOfTheRange)
{
    struct Caso {
        int sorteio;   // -1: the highest value the draw can give
        const char *peso1;
    };
    for (const Caso c : {Caso{0, "200.000"}, Caso{-1, "290.000"}}) {
        // Removes the previous pass's rows. With weighings present the run would ask about
        // overwriting too, and only one answer is queued.
        exec("DELETE FROM orvik_pec.carcaca_pesagem");
        noGerador([&](TF_GeraPesagemCarcaca &g) {
            // The test does not need to know the range of a draw: n - 1 is the highest result for
            // whatever n the generator asks.
            g.Random = [c](int n) { return c.sorteio < 0 ? n - 1 : c.sorteio; };
            parametros(g, 2, 250);
            MessageScript m;
            m.answer(mrYes);
            g.B_Executa->Click();
        });
        lista->Free();
        lista = nullptr;
        EXPECT_EQ(scalar("SELECT string_agg(DISTINCT CAST(peso1 AS varchar), ',') FROM orvik_pec.carcaca_pesagem"),
                  c.peso1);
    }
    // The highest draw: 289.9 + 288 / 100 = 292.78, stepped to 293.
    EXPECT_EQ(scalar("SELECT string_agg(DISTINCT CAST(peso2 AS varchar), ',') FROM orvik_pec.carcaca_pesagem"),
              "293.000");
}

// A single head is not drawn: both halves get the mean exactly as entered, and 127.25 is not
// stepped to 127.5. It also keeps quality 24, as 30 % of one head rotates none.
TEST_F(GeraPesagemTest, OneHeadTakesTheMeanTwice)
{
    noGerador([&](TF_GeraPesagemCarcaca &g) {
        parametros(g, 1, 127.25);
        MessageScript m;
        m.answer(mrYes);
        g.B_Executa->Click();
    });
    EXPECT_EQ(pesagens("numero_carcaca1 || '/' || numero_carcaca2 || '/' || peso1 || '/' || peso2 || '/' || "
                       "id_classificacao_pesagem || '/' || id_qualidade_carcaca"),
              QStringList({"1/2/127.250/127.250/1/24"}));
}

TEST_F(GeraPesagemTest, AppendContinuesTheNumbersAndUndoRemovesThatRunOnly)
{
    // The numbers already end at 40, so the five new heads must run from 41/42 to 49/50.
    exec("INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, numero_carcaca1, "
         "numero_carcaca2, peso1, peso2, id_qualidade_carcaca) VALUES (1, 31, 71, 37, 38, 100, 100, 1), "
         "(2, 31, 71, 39, 40, 100, 100, 1)");
    noGerador([&](TF_GeraPesagemCarcaca &g) {
        parametros(g, 5, 120);
        MessageScript m;
        m.answer(mrYes).answer(mrNo);   // generate, do not overwrite
        g.B_Executa->Click();
        EXPECT_EQ(pesagens(), QStringList({"37/38", "39/40", "41/42", "43/44", "45/46", "47/48", "49/50"}));
        // The rotation (one head of five) left the weighings already there alone.
        EXPECT_EQ(scalar("SELECT string_agg(CAST(id_qualidade_carcaca AS varchar), ',' ORDER BY id_carcaca_pesagem) "
                         "FROM orvik_pec.carcaca_pesagem WHERE id_carcaca_pesagem <= 2"),
                  "1,1");
        // The run has used both queued answers, so undoing needs one of its own.
        m.answer(mrYes);
        g.B_Desfazer->Click();
        EXPECT_EQ(pesagens(), QStringList({"37/38", "39/40"}));
        // Only the last run can be taken back; after that there is nothing left to undo.
        EXPECT_FALSE(g.B_Desfazer->isEnabled());
    });
    // Undoing adds a log row of its own and keeps the one of the run: "A5" for the five heads
    // appended, then "D5" for the same five removed.
    EXPECT_EQ(scalar("SELECT string_agg(modo || cabecas, ',' ORDER BY id_carcaca_pesagem_geracao) "
                     "FROM orvik_pec.carcaca_pesagem_geracao"),
              "A5,D5");
}

// Two heads are written over three rows numbered 11/12, 15/16 and 17/18. The second becomes 13/14,
// since numbers run on from the first row and the old gap is not kept. Species changes from 72 to
// 71, while origem stays 'B'.
TEST_F(GeraPesagemTest, OverwriteRenumbersFromTheFirstAndCannotBeUndone)
{
    exec("INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, numero_carcaca1, "
         "numero_carcaca2, peso1, peso2, origem) VALUES (1, 31, 72, 11, 12, 100, 100, 'B'), (2, 31, 72, 15, 16, 100, 100, 'B'),"
         "(3, 31, 72, 17, 18, 100, 100, 'B')");
    noGerador([&](TF_GeraPesagemCarcaca &g) {
        parametros(g, 2, 120);
        // Lowest draw: no generated weight can fall on the untouched row's 100.
        g.Random = [](int) { return 0; };
        MessageScript m;
        m.answer(mrYes).answer(mrYes);   // generate, overwrite
        g.B_Executa->Click();
        EXPECT_FALSE(g.B_Desfazer->isEnabled());
    });
    // Two weighings overwritten from the oldest, numbered on from the first one's; the third untouched.
    EXPECT_EQ(pesagens("numero_carcaca1 || '/' || numero_carcaca2 || '/' || id_especie_gado || '/' || origem"),
              QStringList({"11/12/71/B", "13/14/71/B", "17/18/72/B"}));
    // The three rows began at 100, so a count of one shows that two were really rewritten.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem WHERE peso1 = 100"), "1");
}

TEST_F(GeraPesagemTest, RefusalsWriteNothing)
{
    struct Caso {
        const char *nome;
        double cabecas, media, especie;
        const char *sql;
        QStringList respostas;
        const char *mensagem;
    };
    // The limits are missed by one head each time. Appending gives 41 + 60 = 101 against 100, and
    // overwriting gives 2 * 60 - 19 = 101. The first case queues no answer because missing
    // parameters are refused before the question.
    const Caso casos[] = {
        {"no mean", 10, 0, 71, "SELECT 1", {}, "É necessário informar os parâmetros!"},
        {"more than forecast", 101, 250, 71, "SELECT 1", {"yes"},
         "Valor ultrapassa a Quantidade de Cabeças existente no Lote!"},
        {"append beyond forecast", 60, 250, 71,
         "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, numero_carcaca1, numero_carcaca2) "
         "SELECT g, 31, 2 * g - 1, 2 * g FROM generate_series(1, 41) g",
         {"yes", "no"}, "Valor ultrapassa a Quantidade de Cabeças existente no Lote!"},
        {"overwrite beyond forecast: twice the heads minus the weighings", 60, 250, 71,
         "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, numero_carcaca1, numero_carcaca2) "
         "SELECT g, 31, 2 * g - 1, 2 * g FROM generate_series(1, 19) g",
         {"yes", "yes"}, "Valor ultrapassa a Quantidade de Cabeças existente no Lote!"},
        {"no class of the company for the weight", 3, 600, 72, "SELECT 1", {"yes"},
         "Classificação Pesagem não localizada! Espécie: 72 Peso: 0 Empresa: 1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM orvik_pec.carcaca_pesagem");
        exec(c.sql);
        const QString antes = scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem");
        QString erro;
        noGerador([&](TF_GeraPesagemCarcaca &g) {
            parametros(g, c.cabecas, c.media, c.especie);
            // Lowers the top weight of class 2 to 100, far below the total of two halves around
            // 600, so no class can be found. This is the last case, so no other one meets the
            // changed class.
            if (c.especie == 72)
                exec("UPDATE orvik_pec.classificacao_pesagem SET peso_final = 100 WHERE id_classificacao_pesagem = 2");
            MessageScript m;
            for (const QString &r : c.respostas)
                m.answer(r == "yes" ? mrYes : mrNo);
            // A refusal arrives either as a thrown error or as a message, and both end up in
            // `erro`. If neither came, the assertion leaves the step with `erro` empty and the
            // comparison below fails.
            try {
                g.B_Executa->Click();
            } catch (const Error &e) {
                erro = e.Message();
            }
            if (erro.isEmpty()) {
                ASSERT_TRUE(m.last());
                erro = m.last()->text;
            }
        });
        lista->Free();
        lista = nullptr;
        // The weight in the class message is drawn at random, so the expected text is cut before "
        // Peso:". Texts without that part are compared in full.
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.mensagem).section(" Peso:", 0, 0))) << erro.toStdString();
        // Compared with the count taken before the run, because two of the cases start with 41 and
        // 19 weighings.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem"), antes);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem_geracao"), "0");
        // The start date is part of what a run writes, so after a refusal it must still be empty.
        EXPECT_EQ(scalar("SELECT data_inicio IS NULL FROM orvik_pec.lote_abate WHERE id_lote_abate = 31"), "t");
    }
}

} // namespace
