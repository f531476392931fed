// Weighing reclassification: the class re-derived for the species shown, the
// side-B columns by the company's parameter, the rows written up to a missing
// class, and the lot's closing with the dead-animal counts.
#include "AbateFixture.h"

#include "framework/ui/GridView.h"
#include "framework/ui/NumEdit.h"
#include "purchase/abate/U_LoteAbateQuantidadeMortos.h"
#include "purchase/abate/U_ReclassificacaoPesagens.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

// Opens the reclassification screen over lot 31 with three weighings: carcasses 1 and 2 of species
// 71, totalling 240 and 260, and carcass 3 of species 72, totalling 200. The tests prepare
// parameters and rows with exec, act inside naReclassificacao and then read the tables back,
// because the confirm and close buttons are judged mainly by what they leave in the database.
class ReclassificacaoTest : public AbateTest {
protected:
    // The base set-up must come first, since the lot, the species and the classes used below are
    // not inserted here. Only carcass 2 gets a registration, with sequence 7. That row's species,
    // typification and quality are left out, so values found there later come from the confirm.
    void SetUp() override
    {
        AbateTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (60, 'Morto Viagem'), (61, 'Sequestro');
UPDATE orvik_pec.parametros SET tipificacao_mortos = 60, tipificacao_sequestro = 61;
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
  id_qualidade_carcaca, id_classificacao_pesagem, peso1, peso2) VALUES
  (1, 31, 71, 1, 1, 1, 120, 120), (2, 31, 71, 1, 1, 1, 130, 130), (3, 31, 72, 1, 1, 2, 100, 100);
INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate)
  VALUES (1, 31, 2, 7);
)SQL");
    }

    // The form is created on the lots tab of order 1, shown and settled before the step runs, and
    // freed after it. The step must catch the errors it expects, because Free is reached only when
    // it returns normally.
    void naReclassificacao(const std::function<void(TF_ReclassificacaoPesagens &)> &passo)
    {
        naAbaLotes(1, [&](TF_OrdemCompraDetalhe &e) {
            auto *r = CreateForm<TF_ReclassificacaoPesagens>(&e, &e);
            r->show();
            settle();
            passo(*r);
            r->Free();
        });
    }

    // Species of weighing `linha` (1-based in the list) as a grid edit does.
    static void especie(TF_ReclassificacaoPesagens &r, int linha, int valor)
    {
        Query &q = *r.Q_Pesagens;
        q.First();
        // linha counts from 1, so 2 moves one record on from the first.
        q.MoveBy(linha - 1);
        // After a confirm the list is already in Edit, so Edit is called only from another state.
        if (q.State() != DataSetState::Edit)
            q.Edit();
        q.FieldByName("ESPECIE_A").SetAsInteger(valor);
        q.Post();
    }
};

// Pass 0 has the side-B parameter off and pass 1 has it on; both start with side B filled as 2 and
// 24 and modificado at 0. After the confirm the three rows carry modificado 1, with side B cleared
// to null in pass 0 and kept in pass 1. The tables are not reset between passes, so carcass 3
// already has species 71 when pass 1 begins and is given it again.
TEST_F(ReclassificacaoTest, ConfirmReDerivesTheClassOfEachRowAndWritesSideBOnlyWhenTyped)
{
    for (int banda : {0, 1}) {
        SCOPED_TRACE(banda);
        exec(QString("UPDATE orvik_pec.parametros SET utiliza_desclassificacao_banda = %1;"
                     "UPDATE orvik_pec.carcaca_pesagem SET id_tipificacao_gado_b = 2, id_qualidade_carcaca_b = 24, "
                     "modificado = 0")
                 .arg(banda));
        naReclassificacao([&](TF_ReclassificacaoPesagens &r) {
            EXPECT_EQ(r.colTipificacaoB->Visible(), banda == 1);
            EXPECT_EQ(r.colQualidadeB->Visible(), banda == 1);
            // Ordered by the slaughter sequence, else the row number.
            EXPECT_EQ(colunas(*r.Q_Pesagens, {"SEQ", "ID_CARCACA_PESAGEM", "PESO_TOTAL", "Pesadas"}),
                      QStringList({"1 1 240 3", "3 3 200 3", "7 2 260 3"}));
            EXPECT_TRUE(r.B_Encerrar->isEnabled());
            foto(r, banda ? "reclassificacao_banda" : "reclassificacao");
            // Because of that order, row 2 of the list is carcass 3 and not carcass 2.
            especie(r, 2, 71);   // the cow's carcass becomes a steer's
            r.B_Confirmar->Click();
            EXPECT_EQ(r.Q_Pesagens->State(), DataSetState::Edit);   // reopened for more changes
        });
        lista->Free();
        lista = nullptr;
        // Null side-B values are turned into '-', because a null joined with || makes the whole
        // text null and string_agg would then drop that carcass from the result.
        EXPECT_EQ(scalar("SELECT string_agg(id_carcaca_pesagem || ':' || id_especie_gado || '/' || "
                         "id_classificacao_pesagem || '/' || modificado || '/' || COALESCE(CAST(id_tipificacao_gado_b "
                         "AS varchar), '-') || '/' || COALESCE(CAST(id_qualidade_carcaca_b AS varchar), '-'), ' ' "
                         "ORDER BY id_carcaca_pesagem) FROM orvik_pec.carcaca_pesagem"),
                  banda ? "1:71/1/1/2/24 2:71/1/1/2/24 3:71/1/1/2/24" : "1:71/1/1/-/- 2:71/1/1/-/- 3:71/1/1/-/-");
        // The single registration belongs to carcass 2, so the confirm must carry the side-A
        // values over to it as well.
        EXPECT_EQ(scalar("SELECT id_especie || '/' || id_tipificacao || '/' || id_qualidade FROM orvik_pec.registro_abate"),
                  "71/1/1");
    }
}

// The rows are handled in list order 1, 3, 2. Carcass 1 is written, carcass 3 finds no class for
// species 72 in company 1 and raises the error, and carcass 2 is not reached. The write made
// before the error is not rolled back, so carcass 1 alone ends with modificado 1.
TEST_F(ReclassificacaoTest, AMissingClassStopsAtThatRowKeepingTheRowsBefore)
{
    // Company 1 has no cow class any more: the cow (second in the list) stops the run.
    exec("UPDATE orvik_pec.classificacao_pesagem SET codigo_empresa = 2 WHERE id_classificacao_pesagem = 2");
    naReclassificacao([&](TF_ReclassificacaoPesagens &r) {
        try {
            r.B_Confirmar->Click();
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            // The weight in the message is the carcass total, 100 + 100.
            EXPECT_EQ(e.Message(), "Atenção! Classificação Pesagem não localizada! Espécie: 72-Vaca Peso: 200 Empresa: 1");
        }
        EXPECT_EQ(r.Q_Pesagens->State(), DataSetState::Edit);   // read again after the error
    });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(id_carcaca_pesagem AS varchar), ',') FROM orvik_pec.carcaca_pesagem "
                     "WHERE modificado = 1"),
              "1");
}

// The side-A columns are emptied one at a time, so that each message can be tied to its column.
TEST_F(ReclassificacaoTest, RequiredColumnsRefuseAnEmptyValue)
{
    naReclassificacao([&](TF_ReclassificacaoPesagens &r) {
        Query &q = *r.Q_Pesagens;
        struct Caso {
            const char *campo;
            const char *mensagem;
        };
        const Caso casos[] = {
            {"ESPECIE_A", "Espécie é um campo obrigatório. Por favor, verifique!"},
            {"TIPIFICACAO_A", "Tipificação é um campo obrigatório. Por favor, verifique!"},
            {"QUALIDADE_A", "Qualidade é um campo obrigatório. Por favor, verifique!"},
        };
        for (const Caso &c : casos) {
            const QVariant antes = q.FieldByName(c.campo).Value();
            q.FieldByName(c.campo).SetValue(QVariant());
            try {
                q.Post();
                ADD_FAILURE() << c.campo;
            } catch (const Error &e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
            }
            // The old value goes back before the next column is emptied. Left empty, this one
            // would still refuse the post, both in the next pass and in the final check that
            // expects no error.
            q.FieldByName(c.campo).SetValue(antes);
        }
        // Side B is hidden here: an empty side B posts.
        q.FieldByName("TIPIFICACAO_B").SetValue(QVariant());
        EXPECT_NO_THROW(q.Post());
    });
}

// Carcasses 1 and 2 become quarantine animals, so the weighings give 2 such heads and 500 kg (240
// + 260), against 3 weighed and 2 received. Typing 1 fails the first check, since 1 is not 2.
// Typing 2 passes it but fails the second, since 3 is more than 2. Once 3 are received, typing 2
// closes the lot.
TEST_F(ReclassificacaoTest, ClosingChecksTheDeadCountsWhenTheCompanyAsksForThem)
{
    exec(R"SQL(
UPDATE orvik_pec.parametros SET informar_animais_mortos = 1;
UPDATE orvik_pec.carcaca_pesagem SET id_tipificacao_gado = 61 WHERE id_carcaca_pesagem IN (1, 2);
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1, 1);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (1, 1, 71, 3);
INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
  quantidade, quantidade_morto) VALUES (1, 31, 1, '7', 2, 0);
)SQL");
    struct Caso {
        const char *nome;
        double sequestro;   // typed in "Mortos Sequestro"
        // Null where no refusal is expected, which skips the message check.
        const char *mensagem;
        bool encerra;
    };
    // The order matters: the last case raises the received quantity to 3 and closes the lot, and
    // the check after the loop needs it closed.
    const Caso casos[] = {
        {"two quarantine weighings, one typed", 1,
         "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este "
         "Lote! Verifique!",
         false},
        {"three weighed for two received", 2, "\"Operação não permitida! Quantidade de animais Pesadas(3) ultrapassou a "
                                              "quantidade Recebida(2)!",
         false},
        {"counts agree", 2, nullptr, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.encerra)
            exec("UPDATE orvik_pec.lote_abate_curral SET quantidade = 3");
        naReclassificacao([&](TF_ReclassificacaoPesagens &r) {
            MessageScript m;
            m.answer(mrYes);
            ModalScript modal;
            // The dialog's step is registered before the click, because the modal dialog runs
            // inside Click and nothing after it executes until the dialog ends.
            modal.then([&](QDialog &d) {
                auto *mortos = qobject_cast<TF_LoteAbateQuantidadeMortos *>(&d);
                ASSERT_TRUE(mortos);
                Query &l = *mortos->Q_LoteAbate;
                // Filled from the weighing list.
                EXPECT_EQ(l.FieldByName("QTDE_MORTOS_SEQUESTRO").AsInteger(), 2);
                EXPECT_EQ(l.FieldByName("PESADAS").AsInteger(), 3);
                EXPECT_EQ(l.FieldByName("PESO_MORTOS_SEQUESTRO").AsFloat(), 500);
                EXPECT_EQ(mortos->FirstTabField, mortos->DBEdit_MortosSequestro);
                foto(*mortos, "lote_abate_quantidade_mortos");
                l.FieldByName("QTDE_MORTOS_SEQUESTRO").SetAsFloat(c.sequestro);
                try {
                    mortos->B_Grava->Click();
                } catch (const AbortException &) {
                    mortos->Cancela();   // the user gives up on the refused counts
                }
                // The dialog ends with the same result in the three cases, yet the agreeing case
                // is still expected to close the lot.
                d.done(mrCancel);
            });
            r.B_Encerrar->Click();
            if (c.mensagem) {
                EXPECT_EQ(m.last()->text, QString::fromUtf8(c.mensagem));
            }
        });
        lista->Free();
        lista = nullptr;
        EXPECT_EQ(scalar("SELECT data_encerramento IS NOT NULL FROM orvik_pec.lote_abate WHERE id_lote_abate = 31"),
                  c.encerra ? "t" : "f");
        // Here -1 stands for null: a refused count must not stay in the lot's row.
        EXPECT_EQ(scalar("SELECT COALESCE(qtde_mortos_sequestro, -1) FROM orvik_pec.lote_abate WHERE id_lote_abate = 31"),
                  c.encerra ? "2" : "-1");
    }
    // A closed lot: the button is off when the list opens, and a second close says so.
    naReclassificacao([&](TF_ReclassificacaoPesagens &r) {
        EXPECT_FALSE(r.B_Encerrar->isEnabled());
        MessageScript m;
        m.answer(mrYes);
        // The click is made although the button is disabled, so the handler itself has to notice
        // the closed lot.
        r.B_Encerrar->Click();
        EXPECT_EQ(m.last()->text, "Atenção!\nEste Lote já foi encerrado.");
    });
}

} // namespace
