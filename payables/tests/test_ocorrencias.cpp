// Occurrences of a payable title through the editor's "Ocorrências" tab and
// the occurrence dialog: the complement each kind takes, the user's right to
// a kind, the refusals of a delete (order of the title-updating ones, rows of
// the fixed-day rule, the employee's right, logistics), the title read again
// after a due-date occurrence, and the remark window.
#include "EditorTituloFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/MaskEdit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/GridView.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::foto;
using payables::testing::usuario;

namespace {

// Common ground for the occurrence tests. Each test seeds titles by SQL, scripts the message boxes
// with `responde`, opens the editor with `altera` and then checks both the open editor and the
// stored rows. The kinds seeded in SetUp are picked by their literal ids, so renumbering them
// breaks the tests.
class OcorrenciasTest : public EditorTituloTest {
protected:
    void SetUp() override
    {
        // The base goes first: the UPDATE below changes nothing, and reports nothing, if the
        // 'comprador' row is not there yet.
        EditorTituloTest::SetUp();
        // Kinds 1 and 7 take no complement, the others do, each with its own type. Only 3 and 6
        // have atualiza_titulo set, which the due-date, abatement and delete-order tests rely on.
        // Kind 7 is granted to GERENTE alone, so 'comprador' must be refused.
        exec(R"SQL(
UPDATE orvik_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = 'comprador';
INSERT INTO orvik_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
  campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (1, 'Contato', 0, NULL, NULL, NULL, 0), (2, 'Sem complemento', 1, 'V', NULL, NULL, 0),
  (3, 'Prorrogação', 1, 'D', NULL, NULL, 1), (4, 'Número trocado', 1, 'C', 'U', NULL, 0),
  (5, 'Livre', 1, 'T', NULL, NULL, 0), (6, 'Abatimento', 1, 'N', 'A', 'A', 1), (7, 'Restrita', 0, NULL, NULL, NULL, 0);
INSERT INTO orvik_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (7, 'GERENTE');
)SQL");
    }

    // "Adiciona" with the dialog filled by `preenche` and saved.
    void adiciona(TF_Titulo_Pagar_Detalhe &e, const std::function<void(TF_Titulo_Pagar_Detalhe_Ocorrencia &)> &preenche)
    {
        // The hook is queued before the click because the dialog runs modally while the click is
        // still being handled.
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &o = static_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia &>(d);
            preenche(o);
            usuario([&] { o.B_Grava->Click(); });
            // A refused save leaves the dialog open. Cancelling it lets the click return, so the
            // test can go on to read the messages and add the next occurrence.
            if (o.isVisible())
                o.done(mrCancel);
        });
        usuario([&] { e.b_add_ocorrencia->Click(); });
        // A hook still pending means no dialog opened, and the expectations inside `preenche`
        // would have been skipped without a failure.
        EXPECT_EQ(dialogo.pendingHooks(), 0);
    }

    // Picks the kind by writing the field, then calls the exit handler by hand since no focus
    // moves. The description, the mask and the enabled state are checked after this, so call it
    // before typing a complement.
    static void tipo(TF_Titulo_Pagar_Detalhe_Ocorrencia &o, const QString &id)
    {
        o.MainTable->FieldByName("ID_OCORRENCIA_PAGAR").SetAsString(id);
        usuario([&] { o.DBEdit_OcorrenciaExit(o.DBEdit_Ocorrencia); });
    }

    // Gives "kind=complement" pairs in insertion order, such as "1=. 2=.". With no rows string_agg
    // returns NULL, which the refused case compares with an empty string. A NULL complement would
    // also drop its row from the result.
    QString complementos(int titulo)
    {
        return scalar(QStringLiteral("SELECT string_agg(id_ocorrencia_pagar || '=' || complemento, ' ' ORDER BY "
                                     "id_historico_ocorrencia) FROM orvik_fin.historico_ocorrencia WHERE "
                                     "sequencial_titulo_pagar = %1")
                          .arg(titulo));
    }

    // Says Yes to the delete question, so that a delete which stays undone was stopped by a rule
    // and not by the answer.
    static std::optional<int> responde(const ShownMessage &m)
    {
        if (m.text == TF_DetailGrid5::tr("Deseja excluir registro?"))
            return mrYes;
        return payables::testing::naoGrava(m);
    }
};

// Five dialogs are filled but three rows result: kinds 1, 2 and 4 are stored, 5 is refused for its
// empty complement and 7 for the missing right.
TEST_F(OcorrenciasTest, EachKindTakesItsComplement)
{
    Titulo(140, 1, 11, "OC-1", hoje.addDays(30));
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(140, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Ocorrencias);
        // Without complement and 'V': "."; the date's eight digits; the title's number, changed by the user.
        adiciona(e, [](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) {
            EXPECT_FALSE(o.DBDate_Data->isEnabled());
            tipo(o, "1");
            EXPECT_FALSE(o.MaskEdit_Complemento->isEnabled());
            EXPECT_EQ(o.MainTable->FieldByName("DESCRICAO_OCORRENCIA").AsString().toStdString(), "Contato");
        });
        adiciona(e, [](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) { tipo(o, "2"); });
        adiciona(e, [](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) {
            tipo(o, "4");
            // The dialog proposes the title's own number. Typing over it shows that the edited
            // text, OC-1B, is what gets stored.
            EXPECT_EQ(o.MaskEdit_Complemento->Text().toStdString(), "OC-1");
            payables::testing::digita(o.MaskEdit_Complemento, "OC-1B");
            foto(o, "ocorrencia");
        });
        // Nothing is typed for kind 5, so saving must be refused and `adiciona` cancels the
        // dialog.
        adiciona(e, [](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) {
            tipo(o, "5");
            EXPECT_TRUE(o.MaskEdit_Complemento->isEnabled());
        });
        EXPECT_TRUE(mensagens.texts().contains("Por Favor informe o Complemento!"));
        adiciona(e, [](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) { tipo(o, "7"); });
        EXPECT_TRUE(mensagens.texts().contains(
            "Operação não permitida! Usuário: \"comprador\", não tem permissão na oocorrencia a pagar: "
            "\"Restrita\".  Por favor, verifique!"));
        // Refused occurrences must leave no row behind in the editor's own dataset; the query
        // after the editor closes checks the same in the table.
        EXPECT_EQ(e.Q_HistoricoOcorrencia->RecordCount(), 3);
    });
    EXPECT_EQ(complementos(140).toStdString(), "1=. 2=. 4=OC-1B");
    // One row stands for all three: "comprador false" sorts before "comprador true", so a row of
    // this user with another date would come first and fail the comparison.
    EXPECT_EQ(scalar("SELECT usuario || ' ' || (data = CURRENT_DATE) FROM orvik_fin.historico_ocorrencia "
                     "WHERE sequencial_titulo_pagar = 140 ORDER BY 1 LIMIT 1").toStdString(),
              "comprador true");
}

// The title starts 30 days ahead and kind 3 moves it to 45. The value of 250 is checked too, as
// the rest of the title must survive being read again.
TEST_F(OcorrenciasTest, ADueDateOccurrenceMovesTheTitleShownByTheEditor)
{
    Titulo(141, 1, 11, "OC-2", hoje.addDays(30), "valor = 250");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    const QDate nova = hoje.addDays(45);
    altera(141, [&](TF_Titulo_Pagar_Detalhe &e) {
        adiciona(e, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) {
            tipo(o, "3");
            EXPECT_EQ(o.MaskEdit_Complemento->EditMask().toStdString(), "!99/99/0000;0;");
            // The date is typed and stored as bare digits, without the mask's slashes: 5 March
            // 2025 would be 05032025.
            payables::testing::digita(o.MaskEdit_Complemento, nova.toString("ddMMyyyy"));
        });
        // Checked while the editor is still open, so the new date must reach its dataset without
        // reopening the title.
        EXPECT_EQ(e.MainTable->FieldByName("DATA_VENCIMENTO").AsDate(), nova);
        EXPECT_EQ(e.MainTable->FieldByName("VALOR").AsFloat(), 250);
        // Reading the title again must not drop the editor out of its editing state.
        EXPECT_NE(e.MainTable->State(), DataSetState::Browse);
        EXPECT_FALSE(e.DBEdit7->isEnabled());
    });
    EXPECT_EQ(complementos(141), "3=" + nova.toString("ddMMyyyy"));
    EXPECT_EQ(scalar("SELECT data_vencimento FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 141"),
              nova.toString(Qt::ISODate));
}

// Abatements typed the plant's way reach the title's abatement and its
// updated value; a complement that is not a value is refused and nothing is
// stored. The server refuses it too, whoever writes the row.
TEST_F(OcorrenciasTest, AbatementComplementsAreReadAsThePlantTypesValues)
{
    struct Caso {
        int titulo;
        const char *complemento;
        const char *abatimento;  // stored; null: refused
        // The title's value of 5000 less the abatement; a refused complement leaves it at 5000.
        double atualizado;
    };
    // The point groups thousands and the comma starts the decimals. "1.000" is therefore one
    // thousand, giving 5000 - 1000 = 4000, and "1.000,25" gives 3999.75.
    const Caso casos[] = {{150, "10,50", "10.50", 4989.50},
                          {151, "1.000", "1000.00", 4000.00},
                          {152, "1.000,25", "1000.25", 3999.75},
                          {153, "abc", nullptr, 5000.00}};
    for (const Caso &c : casos)
        Titulo(c.titulo, 1, 11, QStringLiteral("AB-%1").arg(c.titulo), hoje.addDays(30), "valor = 5000");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.complemento);
        // Each case is judged by its own messages, since the refusal is expected for "abc" and
        // must be absent for the others.
        mensagens.clear();
        altera(c.titulo, [&](TF_Titulo_Pagar_Detalhe &e) {
            adiciona(e, [&](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) {
                tipo(o, "6");
                payables::testing::digita(o.MaskEdit_Complemento, c.complemento);
            });
            EXPECT_DOUBLE_EQ(e.MainTable->FieldByName("VALOR_ATUALIZADO").AsFloat(), c.atualizado);
        });
        EXPECT_EQ(scalar(QStringLiteral("SELECT abatimento FROM orvik_fin.titulo_pagar "
                                        "WHERE sequencial_titulo_pagar = %1").arg(c.titulo)),
                  c.abatimento ? c.abatimento : "0.00");
        // The history keeps the complement as typed, "6=1.000,25", while the title holds the
        // number 1000.25.
        EXPECT_EQ(complementos(c.titulo), c.abatimento ? QStringLiteral("6=") + c.complemento : QString());
        // Comparing two booleans checks both directions: the refusal appears for the null case and
        // does not appear for the valid ones. The text names "abc", so another refused value would
        // need its own message here.
        EXPECT_EQ(mensagens.texts().contains(
                      "O Complemento \"abc\" não é um valor! Informe o abatimento como 1.000,25."),
                  c.abatimento == nullptr);
    }
    try {
        // Writes the row without the dialog, so only the server can refuse it. RETURNING gives
        // SelectValue a value to read if the insert goes through, and the next line then reports
        // the failure.
        SelectValue("INSERT INTO orvik_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar, "
                    "complemento) VALUES (153, 6, '10,5,0') RETURNING 1");
        ADD_FAILURE() << "the server stored an abatement that is not a value";
    } catch (const DatabaseError &e) {
        // The server's wording equals the dialog's apart from the quoted value, so the two texts
        // have to change together.
        EXPECT_EQ(e.Message(), "O Complemento \"10,5,0\" não é um valor! Informe o abatimento como 1.000,25.");
    }
}

// Walks through five stored occurrences, one rule at a time. The order of the deletes matters,
// because removing 12 is what makes 11 deletable.
TEST_F(OcorrenciasTest, DeletesFollowTheirRules)
{
    Titulo(142, 1, 11, "OC-3", hoje.addDays(30));
    // Rows 11 and 12 are abatements created a day apart. Rows 13 and 14 share the same remark, but
    // only 13 has a note and an origin. Row 15 belongs to logistics occurrence 77.
    exec(R"SQL(
INSERT INTO orvik_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar,
  complemento, observacao, data_criacao, sequencial_nota_entrada, origem) VALUES
  (11, 142, 6, '10', NULL, TIMESTAMP '2025-03-01 10:00', NULL, NULL),
  (12, 142, 6, '5', NULL, TIMESTAMP '2025-03-02 10:00', NULL, NULL),
  (13, 142, 1, '.', '(CVF) vencimento fixo', TIMESTAMP '2025-03-03 10:00', 9, 'A'),
  (14, 142, 1, '.', '(CVF) vencimento fixo', TIMESTAMP '2025-03-04 10:00', NULL, NULL),
  (15, 142, 1, '.', 'entregue', TIMESTAMP '2025-03-05 10:00', NULL, NULL);
INSERT INTO orvik_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia) VALUES (77, 15);
)SQL");
    // No editor has been opened yet, so the server itself added up the inserted abatements: 10 + 5
    // = 15.00.
    EXPECT_EQ(scalar("SELECT abatimento FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 142").toStdString(), "15.00");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    // The delete button acts on the current row, hence the Locate. Clearing first makes last()
    // belong to this delete. A failed ASSERT leaves only the lambda, and the test continues.
    auto exclui = [&](TF_Titulo_Pagar_Detalhe &e, int id) {
        mensagens.clear();
        ASSERT_TRUE(e.Q_HistoricoOcorrencia->Locate("ID_HISTORICO_OCORRENCIA", id));
        usuario([&] { e.b_del_ocorrencia->Click(); });
    };
    altera(142, [&](TF_Titulo_Pagar_Detalhe &e) {
        // Refused because 12, also an abatement, was created later.
        exclui(e, 11);
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem "
                  "ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a "
                  "ser excluída.");
        // Newest first, both go through, and the abatement shown by the editor drops to 0.
        exclui(e, 12);
        exclui(e, 11);
        EXPECT_EQ(e.MainTable->FieldByName("ABATIMENTO").AsFloat(), 0);
        exclui(e, 13);
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em "
                  "dias Fixo. Por favor verifique.");
        // The same remark as 13 but no note or origin: this one is deleted, so the remark alone
        // does not protect a row.
        exclui(e, 14);
        exclui(e, 15);
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, efetue a "
                  "exclusão pela tela de Ocorrência de Logística.");
        // Without the employee's right nothing is deleted.
        exec("UPDATE orvik_rh.funcionario SET permite_excluir_ocorrencia = 0");
        // The same row 13 now gets the message about the right instead of the fixed-day one, so
        // the right is tested first. It was changed with the editor open, so it is not remembered
        // from opening.
        exclui(e, 13);
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Usuário não possui permissão para excluir a Ocorrência !");
    });
    EXPECT_EQ(scalar("SELECT string_agg(id_historico_ocorrencia::text, ' ' ORDER BY 1) FROM "
                     "orvik_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = 142").toStdString(),
              "13 15");
}

// A missing employee row counts as no right to delete but does not stop the user from adding.
TEST_F(OcorrenciasTest, AUserWithoutEmployeeRowAddsButCannotDelete)
{
    exec("DELETE FROM orvik_rh.funcionario");
    Titulo(143, 1, 11, "OC-4", hoje.addDays(30));
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(143, [&](TF_Titulo_Pagar_Detalhe &e) {
        adiciona(e, [](TF_Titulo_Pagar_Detalhe_Ocorrencia &o) {
            tipo(o, "1");
            // Longer than the 250 characters the remark window shows, so that the cut can be seen.
            o.MainTable->FieldByName("OBSERVACAO").SetAsString(QString(300, QLatin1Char('x')));
        });
        usuario([&] { e.b_del_ocorrencia->Click(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Usuário não possui permissão para excluir a Ocorrência !");
        // A click on the description shows the start of the remark.
        ModalScript janela;
        QString mostrado;
        janela.then([&](QDialog &d) {
            // The text is copied out before closing, because the comparison runs after the window
            // has been dismissed.
            mostrado = static_cast<TF_Titulo_Pagar_Ocorrencia &>(d).Memo1->Text();
            d.done(mrOk);
        });
        // The cell handler is called directly, with no mouse position, so the column has to be
        // focused beforehand.
        e.TV_Ocorrencia->SetFocusedColumn(e.TV_Ocorrencia->Column(4));
        usuario([&] { e.TV_OcorrenciaCellClick(e.TV_Ocorrencia); });
        EXPECT_EQ(mostrado, QString(250, QLatin1Char('x')));
    });
    // The refused delete left the occurrence in place.
    EXPECT_EQ(complementos(143).toStdString(), "1=.");
}

} // namespace
