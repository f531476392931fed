// The order bonus windows of the settlement header and the pauta surcharges of a day.
#include "EditorAcertoFixture.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "settlement/U_AcrescimoPauta.h"
#include "settlement/U_AcrescimoPautaDetalhe.h"
#include "settlement/U_Bonus.h"
#include "settlement/U_BonusDetalhe.h"
#include "framework/db/Errors.h"

namespace {

using namespace orvik;
using namespace settlement::testing;

// Adds nothing to the inherited fixture; it only gives these tests their own suite name.
class BonusTest : public ItemFaturamentoDetalheTest {};

TEST_F(BonusTest, TheHeadersBonusButtonNeedsTheEmployeesRight)
{
    abre();
    const QString semDireito = QString::fromUtf8("Funcionário sem permissão para esta Operação!");
    // The order matters: the third case only updates the employee row that the second one inserts.
    // An empty erro also means that the window must open.
    const struct {
        const char *caso;
        const char *sql;
        QString erro;
    } casos[] = {
        {"no employee record", "SELECT 1", semDireito},
        {"an employee without the right",
         "INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username) VALUES (1, 'Comprador', session_user)",
         semDireito},
        {"an employee with the right", "UPDATE orvik_rh.funcionario SET alterar_programa_bonus = 1", {}},
    };
    for (const auto &c : casos) {
        exec(c.sql);
        QString erro;
        int abertas = 0;
        ModalScript modal;
        modal.fallback = [&](QDialog &d) {
            // Whatever dialog opens is closed with mrCancel, but only a TF_Bonus counts, so a
            // different window could not pass for the bonus list.
            abertas += dynamic_cast<TF_Bonus *>(&d) ? 1 : 0;
            d.done(mrCancel);
        };
        try {
            cabecalho->B_Bonus->Click();
        } catch (const Error &e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, c.erro) << c.caso;
        EXPECT_EQ(abertas, c.erro.isEmpty() ? 1 : 0) << c.caso;
    }
}

TEST_F(BonusTest, TheOrderBonusNeedsAJustificationAndALotRowOnlyOnceChanged)
{
    auto *lista = CreateForm<TF_Bonus>(nullptr, 1.0);
    // Frees the window however the test is left, an exception included. It is declared before the
    // script blocks, so it is destroyed after them.
    struct Libera {
        TF_Bonus *f;
        ~Libera() { f->Free(); }
    } libera{lista};
    ativa(lista);
    EXPECT_TRUE(lista->MainTable->IsEmpty());
    QString erro;
    {
        ModalScript modal;
        // The step is queued here and runs inside the B_Novo click below, while the detail dialog
        // is open. The refused save leaves the dialog usable, so the same step can add the
        // justification and save again.
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_BonusDetalhe &>(d);
            Query &b = *lista->MainTable;
            b.FieldByName("BONUS_FIDELIDADE").SetAsFloat(2.5);
            try {
                e.B_Grava->Click();
            } catch (const Error &x) {
                erro = x.Message();
            }
            b.FieldByName("JUSTIFICATIVA").SetAsString("Cliente fiel");
            MessageScript m;
            m.answerDefaults();
            e.B_Grava->Click();
        });
        lista->B_Novo->Click();
    }
    EXPECT_EQ(erro, QString::fromUtf8("É necessário informar a justificativa! "));
    EXPECT_EQ(SelectValue("SELECT id_ordem_compra_gado FROM orvik_pec.bonus_pecuarista").toInt(), 1);

    // Three times the 100 characters that the grid query shows, so writing the shortened text back
    // would be noticed.
    const QString longa = QString(300, QLatin1Char('j'));
    QString erroLote;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_BonusDetalhe &>(d);
            Query &l = *e.Q_BonusLote;
            // A new lot row goes without a justification, at once.
            e.SpeedButton4->Click();
            l.FieldByName("ID_LOTE_ABATE").SetAsInteger(1);
            l.FieldByName("BONUS_PESO").SetAsFloat(1);
            l.Post();
            // Reads the table while the dialog is still open: Post() alone has stored the row.
            EXPECT_EQ(SelectValue("SELECT bonus_peso FROM orvik_pec.bonus_pecuarista_lote").toDouble(), 1);
            // Changed later, it needs one.
            l.Edit();
            l.FieldByName("BONUS_PESO").SetAsFloat(2);
            try {
                l.Post();
            } catch (const Error &x) {
                erroLote = x.Message();
            }
            // The refused Post() leaves the row in edit state, so the justification joins the
            // pending change of BONUS_PESO to 2 and no second Edit() is needed.
            l.FieldByName("JUSTIFICATIVA").SetAsString(longa);
            l.Post();
            // Shown shortened, the stored text stays whole through another change.
            e.AbreBonusLote();
            EXPECT_EQ(l.FieldByName("JUSTIFICATIVA").AsString().size(), 100);
            EXPECT_EQ(l.FieldByName("BONUS_PESO").DisplayFormat, "##,###,##0.00");
            EXPECT_TRUE(l.FieldByName("BONUS_ACABAMENTO").DisplayFormat.isEmpty());
            l.Edit();
            l.FieldByName("BONUS_PESO").SetAsFloat(3);
            l.Post();
            SavePicture(&e, "bonus-detalhe");
            // The dialog ends without B_Grava and with mrCancel, so the values read at the end
            // come from the Post() calls alone.
            d.done(mrCancel);
        });
        lista->B_Altera->Click();
    }
    EXPECT_EQ(erroLote, QString::fromUtf8("É necessário informar a justificativa! "));
    const QVariantMap lote = SelectRow("SELECT bonus_peso, justificativa FROM orvik_pec.bonus_pecuarista_lote");
    EXPECT_EQ(lote.value("BONUS_PESO").toDouble(), 3);
    EXPECT_EQ(lote.value("JUSTIFICATIVA").toString(), longa);
}

TEST_F(BonusTest, SurchargesAreListedByDayOnePerSpecies)
{
    // One surcharge is dated today and the other yesterday. After setval(..., 10) the next
    // generated id is 11, clear of the ids 1 and 2 given by hand.
    exec("INSERT INTO orvik_pec.acrescimo_pauta (id_acrescimo_pauta, id_especie_gado, data, valor_acrescimo) VALUES"
         "  (1, 1, CURRENT_DATE, 5), (2, 2, CURRENT_DATE - 1, 7);"
         "SELECT setval('orvik_pec.sq_acrescimo_pauta', 10)");
    auto *lista = CreateForm<TF_AcrescimoPauta>();
    struct Libera {
        TF_AcrescimoPauta *f;
        ~Libera() { f->Free(); }
    } libera{lista};
    ativa(lista);
    Query &q = *lista->MainTable;
    // Only the surcharge for species 1 is dated today, so the list opens with one of the two rows.
    // The assertion stops the test here because the following reads need a current row.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Boi");
    SavePicture(lista, "acrescimo-pauta");
    QString erro;
    QStringList descricoes;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_AcrescimoPautaDetalhe &>(d);
            // The description follows the code, also an unknown one.
            for (int codigo : {2, 99, 1}) {
                q.FieldByName("ID_ESPECIE_GADO").SetAsInteger(codigo);
                // Setting the field from code does not move the focus, so the exit handler that
                // looks up the description is called directly.
                e.DBEdit_ID_ESPECIE_GADOExit(e.DBEdit_ID_ESPECIE_GADO);
                descricoes << q.FieldByName("DESCRICAO").AsString();
            }
            q.FieldByName("VALOR_ACRESCIMO").SetAsFloat(3);
            try {
                e.B_Grava->Click();
            } catch (const Error &x) {
                erro = x.Message();
            }
            // The refused save does not close the dialog, so the step has to.
            d.done(mrCancel);
        });
        MessageScript m;
        m.answerDefaults();
        lista->B_Novo->Click();
    }
    EXPECT_EQ(descricoes, (QStringList{"Vaca", "", "Boi"}));
    EXPECT_EQ(erro, QString::fromUtf8("Já existe acréscimo para esta espécie nesta data!"));
    // Another day lists its own; a species free that day is stored.
    lista->cxData->SetDate(QDate::currentDate().addDays(-1));
    lista->B_Localiza->Click();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Vaca");
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_AcrescimoPautaDetalhe &>(d);
            // Species 1 is taken today but free on the day now listed, where only species 2 has a
            // row, so the same code that was refused above is accepted.
            q.FieldByName("ID_ESPECIE_GADO").SetAsInteger(1);
            q.FieldByName("VALOR_ACRESCIMO").SetAsFloat(4);
            e.B_Grava->Click();
        });
        MessageScript m;
        m.answerDefaults();
        lista->B_Novo->Click();
    }
    // The step sets no date. The count going from 1 to 2 on the previous day shows that the new
    // row took the day chosen in cxData.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.acrescimo_pauta WHERE data = CURRENT_DATE - 1").toInt(), 2);
}

} // namespace
