// The slaughter schedule of a day and line (new lots, deletes, the kill order
// and its buttons), the forecast close and reopen, and the reprogramming of an
// order to a new slaughter date with its instalments and daily limits.
#include "AbateFixture.h"

#include "framework/ui/DateEdit.h"
#include "framework/ui/GridView.h"
#include "purchase/abate/U_OrdemCompraAlteraEscalaAbate.h"
#include "purchase/abate/U_OrdemCompraFecharPrevisaoEscala.h"
#include "purchase/abate/U_OrdemCompraReprogramar.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

// Drives three dialogs through their own widgets and checks both the texts they show and the rows
// they leave in the database. Each fixture wraps one dialog in a helper: naEscala reaches the
// schedule through the order editor, while fecha and reprograma create their form directly and
// return what was shown. A test prepares rows with exec, runs the helper, then reads the outcome
// back with scalar. Answers and modal steps have to be queued before the click that needs them,
// because the dialogs run inside that click. Cases in a loop share one database, so a later case
// builds on or undoes the rows of an earlier one.
class EscalaTest : public AbateTest {
protected:
    // Runs `passo` in the schedule that order `ordem`'s editor opens.
    void naEscala(int ordem, const std::function<void(TF_OrdemCompraAlteraEscalaAbate &)> &passo)
    {
        naAbaLotes(ordem, [&](TF_OrdemCompraDetalhe &e) {
            ModalScript modal;
            // Expectations inside the modal step would pass unnoticed if no dialog opened. The
            // flag is set after the cast, so a dialog of another class fails the check after the
            // click too.
            bool aberta = false;
            modal.then([&](QDialog &d) {
                auto *escala = qobject_cast<TF_OrdemCompraAlteraEscalaAbate *>(&d);
                ASSERT_TRUE(escala);
                aberta = true;
                settle();
                passo(*escala);
                // Closing ends the modal loop and lets the click return. The result is cancel
                // whatever `passo` did, so rows a test finds afterwards were written by the
                // schedule's buttons and not by a confirmation on closing.
                d.done(mrCancel);
            });
            e.btnEscalaAbate->Click();
            EXPECT_TRUE(aberta);
        });
        // Some tests call this helper several times, so the list is released and its pointer
        // cleared before the next call.
        lista->Free();
        lista = nullptr;
    }

    // One string per listed lot, as place, lot and order: "2 41 3" is lot 41 of order 3 in second
    // place. Rows keep the grid's order, so comparing whole lists checks the sorting as well.
    static QStringList lotes(TF_OrdemCompraAlteraEscalaAbate &escala)
    {
        return colunas(*escala.MainTable, {"SEQUENCIA", "ID_LOTE_ABATE", "ID_ORDEM_COMPRA_GADO"});
    }
};

// The place given is the highest of the day plus one: 1 when the day holds no lot, 5 when lot 41
// stands at 4. The row is checked in the open grid and again in the table.
TEST_F(EscalaTest, ANewLotTakesTheNextPlaceOfItsDayAndLine)
{
    struct Caso {
        const char *nome;
        const char *sql;
        const char *sequencia;
    };
    // The first case moves the existing lots three days back to empty today. The second has to
    // bring them back to today before it sets lot 41 to place 4.
    const Caso casos[] = {
        {"an empty day", "UPDATE orvik_pec.lote_abate SET data_abate = CURRENT_DATE - 3", "1"},
        {"after the day's last",
         "UPDATE orvik_pec.lote_abate SET data_abate = CURRENT_DATE; "
         "UPDATE orvik_pec.lote_abate SET sequencia = 4 WHERE id_lote_abate = 41",
         "5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // On the second pass order 5 and the lot made by the first pass still exist. Both are
        // removed, the lot first because its row names the order, so the click meets an order
        // without a lot again.
        exec("DELETE FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = 5; DELETE FROM orvik_pec.ordem_compra_gado "
             "WHERE id_ordem_compra_gado = 5");
        ordem(5, 0);
        exec(c.sql);
        naEscala(5, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
            // The order's line and date, not to be changed.
            EXPECT_FALSE(escala.DBLookupComboBox1->isEnabled());
            EXPECT_FALSE(escala.cxDateEdit1->isEnabled());
            EXPECT_EQ(escala.DataAbate(), QDate::currentDate());
            escala.B_Novo->Click();
            // The lot's id is only known once it is inserted, so it is read back from the table.
            // The list is searched and not compared whole, since the second case also shows the
            // day's other lots.
            EXPECT_TRUE(lotes(escala).contains(QString("%1 %2 5").arg(c.sequencia).arg(
                scalar("SELECT id_lote_abate FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = 5"))))
                << lotes(escala).join(" | ").toStdString();
        });
        // The new lot is one the ordinary settlement takes once released.
        EXPECT_EQ(scalar("SELECT sequencia || '/' || codigo_empresa || '/' || id_linha_producao || '/' || "
                         "(data_abate = CURRENT_DATE) || '/' || rastreado || '/' || situacao_lote "
                         "FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = 5"),
                  QString("%1/1/1/true/0/C").arg(c.sequencia));
    }
    // A second lot for the same order is the lots tab's to refuse.
    naEscala(5, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
        // The loop's last pass left order 5 with a lot, and that is the duplicate this click runs
        // into.
        MessageScript m;
        escala.B_Novo->Click();
        EXPECT_TRUE(m.last()->text.startsWith("Já existe um Lote Abate lançado para esta Ordem de Compra"));
    });
    // The refusal has to come without a second row being written, not just with a message.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = 5"), "1");
}

// A pen allocation decides the outcome: lot 41 has one and is refused with a message, lot 31 has
// none and goes without any question.
TEST_F(EscalaTest, ALotWithPensIsKeptAndOneWithoutIsDeletedAtOnce)
{
    // The rows form a chain: a receipt of order 3, its item of three heads of species 71, and pen
    // 7 of lot 41 holding those three. Sex 'M' on the species is what brings them into the footer
    // total checked below, and place 2 fixes lot 41 after lot 31.
    exec(R"SQL(
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1, 3);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (1, 1, 71, 3);
INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
  quantidade) VALUES (1, 41, 1, '7', 3);
UPDATE orvik_pec.lote_abate SET sequencia = 2 WHERE id_lote_abate = 41;
UPDATE orvik_pec.especie_gado SET sexo = 'M' WHERE id_especie_gado = 71;
)SQL");
    naEscala(1, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
        EXPECT_EQ(lotes(escala), QStringList({"1 31 1", "2 41 3"}));
        foto(escala, "escala_abate");
        // Footer: allocated heads by sex.
        EXPECT_EQ(escala.DBText_TotalBoi->text(), "3");
        MessageScript m;   // no question is answered: none may be asked
        ASSERT_TRUE(escala.MainTable->Locate("ID_LOTE_ABATE", 41));
        escala.B_Exclui->Click();
        ASSERT_TRUE(m.last());
        EXPECT_EQ(m.last()->text, "O Lote não pode ser excluído.\nVerifique na Escala do Abate a Alocação de Currais");
        EXPECT_EQ(m.last()->caption, "Atenção");
        // Forgets the refusal just shown, so the check for no messages below speaks of the second
        // deletion alone.
        m.clear();
        ASSERT_TRUE(escala.MainTable->Locate("ID_LOTE_ABATE", 31));
        escala.B_Exclui->Click();
        EXPECT_TRUE(m.shown().empty());
        EXPECT_EQ(lotes(escala), QStringList({"2 41 3"}));
    });
    // The aggregate runs over the whole table, so it proves both that lot 31 is gone although the
    // dialog was cancelled and that lot 41 survived.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(id_lote_abate AS varchar), ',') FROM orvik_pec.lote_abate"), "41");
}

TEST_F(EscalaTest, SequenceButtonsFollowTheListAndTheScheduleClosing)
{
    struct Caso {
        const char *nome;
        const char *sql;
        bool ligados;
    };
    // The cases run in this order on the same rows. The third relies on the closing parameter set
    // by the second, and its carcass belongs to lot 41 while the schedule is opened from order 1,
    // so a weighing of any order of the day counts. The fourth deletes that carcass first, leaving
    // the empty list as the only reason for disabled buttons.
    const Caso casos[] = {
        {"open schedule", "UPDATE orvik_pec.parametros SET fechamento_escala_abate = 0", true},
        {"closing on, nothing weighed", "UPDATE orvik_pec.parametros SET fechamento_escala_abate = 1", true},
        {"closing on, one carcass of another order weighed that day",
         "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate) VALUES (1, 41)", false},
        {"no lot on the day", "DELETE FROM orvik_pec.carcaca_pesagem; UPDATE orvik_pec.lote_abate SET data_abate = NULL",
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.sql);
        naEscala(1, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
            EXPECT_EQ(escala.SpeedButton3->isEnabled(), c.ligados);
            EXPECT_EQ(escala.SpeedButton1->isEnabled(), c.ligados);
        });
    }
}

TEST_F(EscalaTest, AnExportedScheduleIsFrozenWhereTheDatabaseKeepsTheExportHistory)
{
    // Closing is on and a carcass is weighed, which already disables the move buttons. The history
    // table is created here and starts empty; the other tests open the schedule without creating
    // it.
    exec(R"SQL(
UPDATE orvik_pec.parametros SET fechamento_escala_abate = 1;
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate) VALUES (1, 41);
CREATE SCHEMA inac;
CREATE TABLE inac.historico_exportacao_escala (data_abate date, codigo_empresa numeric);
)SQL");
    naEscala(1, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
        // An empty history freezes nothing: lots can still be added, and only moving them is
        // blocked, by the weighing.
        EXPECT_TRUE(escala.B_Novo->isEnabled());
        EXPECT_FALSE(escala.SpeedButton3->isEnabled());
    });
    // One history row for this date and company is enough to lock adding and deleting too.
    exec("INSERT INTO inac.historico_exportacao_escala VALUES (CURRENT_DATE, 1)");
    naEscala(1, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
        for (QWidget *w : std::initializer_list<QWidget *>{escala.B_Novo, escala.B_Exclui, escala.SpeedButton3,
                                                           escala.SpeedButton1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(escala.Exclui1->isEnabled());
    });
}

TEST_F(EscalaTest, AdvanceAndDelayMoveTheLotKeepingItSelected)
{
    // Gives the two lots distinct places, 31 first and 41 second, so each move is a visible swap.
    exec("UPDATE orvik_pec.lote_abate SET sequencia = 2 WHERE id_lote_abate = 41");
    naEscala(1, [&](TF_OrdemCompraAlteraEscalaAbate &escala) {
        ASSERT_TRUE(escala.MainTable->Locate("ID_LOTE_ABATE", 41));
        escala.SpeedButton3->Click();
        // Lot 41 has gone from the second row to the first, and the cursor must have followed it.
        // Had it stayed on the row position, a further click would move lot 31 instead.
        EXPECT_EQ(escala.MainTable->FieldByName("ID_LOTE_ABATE").AsInteger(), 41);
        EXPECT_EQ(lotes(escala), QStringList({"1 41 3", "2 31 1"}));
        // Listing the lots reads through the same dataset and may move its cursor, so the lot is
        // located again before the next click.
        ASSERT_TRUE(escala.MainTable->Locate("ID_LOTE_ABATE", 41));
        escala.SpeedButton1->Click();
        EXPECT_EQ(escala.MainTable->FieldByName("ID_LOTE_ABATE").AsInteger(), 41);
        EXPECT_EQ(lotes(escala), QStringList({"1 31 1", "2 41 3"}));
    });
}

// ---------------------------------------------------------------- forecast

class PrevisaoTest : public AbateTest {
protected:
    QStringList fecha(const QString &legenda, const QDate &data, int respostas = 1)
    {
        auto *f = CreateForm<TF_OrdemCompraFecharPrevisaoEscala>();
        f->vDataAbate = data;
        f->vIdLinhaProducao = 1;
        // One button serves both actions. The caption is all that differs between a closing and a
        // reopening call here, so it is what selects the action.
        f->btnFechar->setText(legenda);
        f->show();
        settle();
        foto(*f, "fechar_previsao_escala");
        MessageScript m;
        for (int i = 0; i < respostas; ++i)
            m.answer(mrYes);
        f->btnFechar->Click();
        f->Free();
        return m.texts();
    }
    // The forecast state the database reports for company 1 today: "P" while it is open, "F" once
    // closed.
    QString previsao() { return scalar("SELECT pkg_escala_ordem_compra.situacao_previsao_empresa(1, CURRENT_DATE)"); }
};

TEST_F(PrevisaoTest, CloseNeedsEveryOrderPastPendingAndReopenNoClosedLot)
{
    const QString fechar = "&Fechar Previsão Abate", reabrir = "&Reabrir Previsão Abate";
    const QString pendentes = "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! ";
    // An empty date is refused before the confirmation, so the message stands alone and no answer
    // is queued.
    EXPECT_EQ(fecha(fechar, {}, 0), QStringList({"É Necessário informar a Data do Abate!"}));
    // The search for orders comes after the confirmation, hence two texts for a day without any.
    EXPECT_EQ(fecha(fechar, QDate::currentDate().addDays(5)),
              QStringList({"Deseja Fechar a Previsão da Escala de Abate?",
                           "Não possui ordem de compra para esta data informada!"}));
    // Either state of order 1 is enough to hold the forecast open. The last text is compared
    // because the question precedes it.
    for (const char *situacao : {"PE", "AC"}) {
        exec(QString("UPDATE orvik_pec.ordem_compra_gado SET situacao = '%1' WHERE id_ordem_compra_gado = 1").arg(situacao));
        EXPECT_EQ(fecha(fechar, QDate::currentDate()).last(), pendentes) << situacao;
        EXPECT_EQ(previsao(), "P");
    }
    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 1");
    EXPECT_EQ(fecha(fechar, QDate::currentDate()), QStringList({"Deseja Fechar a Previsão da Escala de Abate?"}));
    EXPECT_EQ(previsao(), "F");
    // A closing date on a single lot blocks the reopening, and the state has to remain "F" after
    // the refusal.
    exec("UPDATE orvik_pec.lote_abate SET data_fechamento = LOCALTIMESTAMP WHERE id_lote_abate = 31");
    EXPECT_EQ(fecha(reabrir, QDate::currentDate()).last(),
              "Não é permitido reabrir a previsão de abate, pois a escala já está fechada! ");
    EXPECT_EQ(previsao(), "F");
    exec("UPDATE orvik_pec.lote_abate SET data_fechamento = NULL");
    // Besides proving that the block is lifted, this puts the forecast back to "P", from where the
    // closing below can be tried again.
    fecha(reabrir, QDate::currentDate());
    EXPECT_EQ(previsao(), "P");
    // The server's refusal comes with the dialog's own prefix.
    exec("CREATE OR REPLACE PROCEDURE pkg_escala_ordem_compra.fechar_previsao_escala(p_linha numeric, p_data timestamp) "
         "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'recusado'; END $$");
    // Only the beginning is compared, which leaves room for whatever context follows the server's
    // text.
    EXPECT_TRUE(fecha(fechar, QDate::currentDate()).last().startsWith("Erro ao Fechar Escala: recusado"));
}

// ---------------------------------------------------------------- reprogramming

class ReprogramarTest : public AbateTest {
protected:
    // The second instalment lies one day after the first although its payment form says 30 days.
    // That tells a recalculation from a shift: moving everything by ten days would give 0 and 1,
    // counting from the new date gives 0 and 30.
    void SetUp() override
    {
        AbateTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (1, 'À vista', 0), (30, '30 dias', 30);
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
  codigo_forma_pagamento, data, valor_parcela) VALUES (1, 1, 1, CURRENT_DATE - 10, 600), (2, 1, 30, CURRENT_DATE - 9, 400);
UPDATE orvik_pec.ordem_compra_gado SET data_abate = CURRENT_DATE - 10, data_embarque = CURRENT_DATE - 11
 WHERE id_ordem_compra_gado = 1;
)SQL");
    }

    // Moves order 1 to `abate`; the texts shown and the modal result.
    std::pair<QStringList, int> reprograma(const QDate &abate, int respostas = 1)
    {
        auto *f = CreateForm<TF_OrdemCompraReprogramar>(nullptr, 1.0);
        f->show();
        settle();
        f->edtDataAbate->SetDate(abate);
        f->edtDataEmbarque->SetDate(QDate::currentDate());
        foto(*f, "reprogramar");
        MessageScript m;
        for (int i = 0; i < respostas; ++i)
            m.answer(mrYes);
        f->btnReprogramar->Click();
        // Has to be read before the form is freed on the next line.
        const int resultado = f->result();
        f->Free();
        return {m.texts(), resultado};
    }

    // Dates are given as days from today, so the expected strings hold on whatever day the test
    // runs. Slaughter and shipment come first, then the instalments by id; the rows of SetUp read
    // "-10/-11 -10,-9".
    QString datas()
    {
        return scalar("SELECT (SELECT (data_abate - CURRENT_DATE) || '/' || (data_embarque - CURRENT_DATE) "
                      "FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1) || ' ' || "
                      "(SELECT string_agg(CAST(data - CURRENT_DATE AS varchar), ',' ORDER BY id_forma_pagamen_ordem_compra) "
                      "FROM orvik_pec.forma_pagamento_ordem_compra)");
    }
};

TEST_F(ReprogramarTest, TodayIsAcceptedAndTheInstalmentsMoveByTheirDays)
{
    const auto [textos, resultado] = reprograma(QDate::currentDate());
    EXPECT_EQ(textos, QStringList({"Deseja mover a ordem de compra para nova data informada?"}));
    EXPECT_EQ(resultado, mrOk);
    // Without the daily limits the days are counted plainly, weekends included.
    EXPECT_EQ(datas(), "0/0 0,30");
}

TEST_F(ReprogramarTest, RefusalsLeaveTheOrderWhereItWas)
{
    struct Caso {
        const char *nome;
        const char *sql;
        int dias;
        const char *mensagem;
    };
    // Each case clears the obstacle of the one before: the third deletes the slaughter record, the
    // fourth takes the negotiation back to 'P' and switches the daily limits on. "SELECT 1" stands
    // where nothing needs preparing. A null message marks the text that contains a date and is
    // built in the loop.
    const Caso casos[] = {
        {"yesterday", "SELECT 1", -1, "A Nova Data de Abate não pode ser menor que HOJE!"},
        {"slaughter started", "INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate) VALUES (1, 31)", 0,
         "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"},
        {"future market accepted",
         "DELETE FROM orvik_pec.registro_abate; UPDATE orvik_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1;"
         "UPDATE orvik_pec.ordem_compra_gado SET negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'A'",
         0, "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"},
        {"daily limits on, no limit row for the new day",
         "UPDATE orvik_pec.ordem_compra_gado SET situacao_negociacao_m_futuro = 'P'; "
         "UPDATE orvik_pec.parametros SET ativa_alcada_compra = 1",
         0, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.sql);
        const QDate dia = QDate::currentDate().addDays(c.dias);
        // The refusal names a working day, which depends on when the test runs, so the date is
        // taken from the database's own function.
        const QString esperado = c.mensagem ? QString::fromUtf8(c.mensagem)
                                            : "Não foi possível realizar a repromagração porque não há \"Caixa "
                                              "Disponível\" em " +
                                                  scalar("SELECT TO_CHAR(pkg_financeiro.dia_util(1, CURRENT_DATE), "
                                                         "'DD/MM/YYYY')") +
                                                  "!";
        const auto [textos, resultado] = reprograma(dia);
        EXPECT_EQ(textos.last(), esperado);
        EXPECT_NE(resultado, mrOk);
        // Order and instalments are compared together, so a refusal that came after a partial
        // update would show.
        EXPECT_EQ(datas(), "-10/-11 -10,-9");
    }
}

TEST_F(ReprogramarTest, WithDailyLimitsTheMoveAndTheRebalanceAreOneTransaction)
{
    // Four limit rows are needed: the two working days the instalments will reach and the two days
    // they leave. Only the day ten days back carries a purchase, 600 of 5000, leaving 4400.
    exec(R"SQL(
UPDATE orvik_pec.parametros SET ativa_alcada_compra = 1;
UPDATE orvik_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 1;
INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, valor_comprado, caixa_disponivel)
SELECT 1, d, 5000, 0, 5000 FROM (VALUES (pkg_financeiro.dia_util(1, CURRENT_DATE)),
                                       (pkg_financeiro.dia_util(1, CURRENT_DATE + 30)),
                                       (CURRENT_DATE - 10), (CURRENT_DATE - 9)) v(d);
UPDATE orvik_pec.alcada_compra_diaria SET valor_comprado = 600, caixa_disponivel = 4400 WHERE data = CURRENT_DATE - 10;
)SQL");
    // A failing rebalance leaves the dates as they were.
    exec("ALTER PROCEDURE pkg_alcada_compra_diaria.ajusta_saldo_na_data(numeric, timestamp) RENAME TO ajusta_original;"
         "CREATE PROCEDURE pkg_alcada_compra_diaria.ajusta_saldo_na_data(p_empresa numeric, p_data timestamp) "
         "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'saldo indisponível'; END $$");
    // The rebalance now raises an error, and the dates checked below must still be the old ones.
    // The bindings are not const because std::tie assigns the second run to them.
    auto [textos, resultado] = reprograma(QDate::currentDate());
    EXPECT_TRUE(textos.last().startsWith("Falha ao Reprogramar a Ordem de Compra!\nErro: saldo indisponível"))
        << textos.last().toStdString();
    EXPECT_NE(resultado, mrOk);
    EXPECT_EQ(datas(), "-10/-11 -10,-9");
    // The raising procedure is dropped first, since the original needs that name and argument list
    // free to be renamed back.
    exec("DROP PROCEDURE pkg_alcada_compra_diaria.ajusta_saldo_na_data(numeric, timestamp);"
         "ALTER PROCEDURE pkg_alcada_compra_diaria.ajusta_original(numeric, timestamp) RENAME TO ajusta_saldo_na_data");
    // With it in place: working days, and both the days left and the days reached rebalanced.
    std::tie(textos, resultado) = reprograma(QDate::currentDate());
    EXPECT_EQ(resultado, mrOk);
    // Instalment 1 is due today and instalment 2 in 30 days, each passed through the working-day
    // function, unlike the plain count used when limits are off.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(data = pkg_financeiro.dia_util(1, CURRENT_DATE + CASE "
                     "id_forma_pagamen_ordem_compra WHEN 1 THEN 0 ELSE 30 END) AS varchar), ',') "
                     "FROM orvik_pec.forma_pagamento_ordem_compra"),
              "true,true");
    // The 600 bought is given back to the day that was left, so 4400 becomes 5000 again; the other
    // past day stays at zero bought.
    EXPECT_EQ(scalar("SELECT string_agg(valor_comprado || '/' || caixa_disponivel, ' ' ORDER BY data) "
                     "FROM orvik_pec.alcada_compra_diaria WHERE data < CURRENT_DATE"),
              "0.00/5000.00 0.00/5000.00");
    // Only the first instalment falls on this day, so the figure is 600 and not the order's full
    // 1000.
    EXPECT_EQ(scalar("SELECT valor_comprado FROM orvik_pec.alcada_compra_diaria "
                     "WHERE data = pkg_financeiro.dia_util(1, CURRENT_DATE)"),
              "600.00");
}

} // namespace
