// Cancelling an invoiced note from the list: the re-print box, the order
// package and the order closing by branch and mode, the notes and titles a
// closed order takes with it, the batch release, the rollback of a failing
// cancellation, and the refusal under the NF-e issuer.
#include "NotaFaturadaFixture.h"

#include "framework/db/Errors.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Modal.h"
#include "notes_out/faturadas/U_Nota_Fiscal_Cancela.h"

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaFaturadaTest;

namespace {

// The scenario is built so that one order has a single note and the other has two, which lets a
// test tell a cancelled note from a closed order. Each test sets branch, configuration and context
// first, drives the list's button through Cancela, and compares Estado with the starting text
// "101G,102I,103I 70F0,71F0 1,1". Settings have to be in place before the first call to Lista,
// because that call creates the list and later calls return the same one.
class CancelaNotaFaturada : public NotaFaturadaTest {
protected:
    // Order 70: generated 101; order 71: printed 102 and 103, each with a distributed batch.
    void SetUp() override
    {
        // The base set-up must run first: it inserts the orders, customers and category that the
        // notes refer to, and installs the context the list will use.
        NotaFaturadaTest::SetUp();
        Nota(1, 101, "G", 100);
        Nota(2, 102, "I", 200, 71);
        Nota(3, 103, "I", 300, 71);
        // Each batch points through id_item_saida_produto to the item of one note: batch 1 to item
        // 20 of note 102, batch 2 to item 30 of note 103. Releasing the batches of one note can
        // therefore be told apart from releasing those of the whole order. The closing UPDATE puts
        // both orders in situation F.
        exec(R"SQL(
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 1, 'Carne');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 71, 1);
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, peso)
  VALUES (20, 2, 10), (30, 3, 10);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  distribuido, id_item_saida_produto) VALUES (1, 1, 1, 1, 20), (2, 1, 1, 1, 30);
UPDATE orvik_ven.pedido SET situacao = 'F';
)SQL");
    }

    // Clicks "&Cancela" on note `numero`; the dialog gets `motivo` and the box as given, then OK.
    // Returns whether the box was enabled.
    bool Cancela(int numero, const QString &motivo, bool reimprimir, MessageScript &messages)
    {
        // The hook runs while the dialog is open inside the Click below, so the local variables it
        // captures by reference are still alive. The caller owns the message script and can read
        // the messages after the dialog has closed. If the cancellation throws, the error leaves
        // through this method and no value is returned.
        TF_Nota_Faturada &l = Lista();
        Vai(numero);
        bool habilitada = false;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &c = static_cast<TF_Nota_Fiscal_Cancela &>(d);
            ativa(&c);
            habilitada = c.CheckBox1->isEnabled();
            SavePicture(&c, "cancela_nota_faturada");
            c.Edit1->setText(motivo);
            // A disabled box is left as the dialog set it, so passing true for reimprimir has no
            // effect there; the return value tells the caller which case it was.
            if (habilitada)
                c.CheckBox1->SetChecked(reimprimir);
            // The answer has to be queued before OK is clicked, since the confirmation is asked
            // during that click.
            messages.answer(mrYes);
            c.B_OK->Click();
        });
        l.B_Cancela->Click();
        return habilitada;
    }
    // Packs notes, orders and batches into one text, in that order and separated by spaces. "71C1"
    // reads as order 71 in situation C with reprint flag 1, and a null flag shows as "-". Only
    // that flag is guarded against null: a note or order with a null situation would drop out of
    // its list, and an empty table would make the whole text null.
    QString Estado()
    {
        return scalar("SELECT (SELECT string_agg(nota_saida || situacao, ',' ORDER BY nota_saida) "
                      "FROM orvik_mat.nota_saida) || ' ' || (SELECT string_agg(sequencial_pedido || situacao || "
                      "COALESCE(CAST(reimprimir_nota AS varchar), '-'), ',' ORDER BY sequencial_pedido) FROM "
                      "orvik_ven.pedido) || ' ' || (SELECT string_agg(CAST(distribuido AS varchar), ',' ORDER BY "
                      "sequencial_item_pedido_lote) FROM orvik_ven.item_pedido_lote)");
    }
};

TEST_F(CancelaNotaFaturada, ReprintBoxOnlyForPrintedNotesOutsideMethodsBAndH)
{
    struct Caso {
        const char *metodo;
        int nota;
        bool habilitada;
    };
    const Caso casos[] = {{"", 102, true}, {"METODO_A", 102, true}, {"METODO_B", 102, false},
                          {"METODO_H", 102, false}};
    // The method is written before Lista creates the form, and the form is freed at the end of
    // each round, so no round works with a list opened under the previous method. The empty method
    // is stored as NULL.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.metodo);
        exec(QStringLiteral("UPDATE orvik.config_orvik SET calculo_faturamento = NULLIF('%1', '')")
                 .arg(QLatin1String(c.metodo)));
        TF_Nota_Faturada &l = Lista();
        Vai(c.nota);
        ModalScript modal;
        bool habilitada = false;
        modal.then([&](QDialog &d) {
            auto &f = static_cast<TF_Nota_Fiscal_Cancela &>(d);
            ativa(&f);
            habilitada = f.CheckBox1->isEnabled();
            // The dialog is left through its own cancel button, so note 102 stays printed and can
            // serve the next round.
            f.B_Cancela->Click();
        });
        l.B_Cancela->Click();
        EXPECT_EQ(habilitada, c.habilitada);
        lista->Free();
        lista = nullptr;
    }
    // A generated note cannot be cancelled from the list at all; the dialog still refuses the box.
    TF_Nota_Faturada &l = Lista();
    Vai(101);
    EXPECT_FALSE(l.B_Cancela->isEnabled());
    TF_Nota_Fiscal_Cancela dialogo;
    // With the list's button disabled the dialog cannot be reached by a click, so the test builds
    // it, gives it the list and calls FormShow itself. The list is assigned first, so that it is
    // there when FormShow runs.
    dialogo.Lista = &l;
    dialogo.FormShow(&dialogo);
    EXPECT_FALSE(dialogo.CheckBox1->isEnabled());
}

TEST_F(CancelaNotaFaturada, FrigWithReprintClosesTheOrderOnlyWhenAllItsNotesAreCancelled)
{
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");
    contexto->marchant = 1;   // distribution mode: a re-print keeps the batches
    MessageScript messages;
    EXPECT_TRUE(Cancela(102, "AVARIA", true, messages));
    EXPECT_EQ(messages.last()->text, QStringLiteral("Cancelamento Concluído!"));
    // Note 103 of order 71 is still printed, so the order stays F and its reprint flag stays 0,
    // although the box was ticked.
    EXPECT_EQ(Estado(), "101G,102C,103I 70F0,71F0 1,1");
    EXPECT_EQ(scalar("SELECT observacoes_livros_fiscais FROM orvik_mat.nota_saida WHERE nota_saida = 102"), "AVARIA");
    EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO").AsString(), "Cancelada");   // list reopened

    EXPECT_TRUE(Cancela(103, "AVARIA", true, messages));
    // With 103 gone too, no live note is left on order 71: it closes and takes the reprint flag.
    // Both batches are still distributed.
    EXPECT_EQ(Estado(), "101G,102C,103C 70F0,71C1 1,1");
}

TEST_F(CancelaNotaFaturada, FrigWithoutReprintInDistributionModeReleasesTheNotesBatches)
{
    // This case reaches the distribution mode by another route: branch SOAP with distribuir "C",
    // while marchant keeps its 0.
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'SOAP'");
    contexto->distribuir = "C";
    MessageScript messages;
    Cancela(102, "X", false, messages);
    // Only batch 1, which hangs on the item of note 102, goes back to 0. Batch 2 belongs to note
    // 103, which is still printed, and so order 71 stays open.
    EXPECT_EQ(Estado(), "101G,102C,103I 70F0,71F0 0,1");
}

TEST_F(CancelaNotaFaturada, PlainCancellationClosesTheOrderAndTheOrderCancelsItsNotes)
{
    MessageScript messages;
    Cancela(102, "DESISTENCIA", false, messages);
    // No package and no release here: the closed order cancels every note it has.
    EXPECT_EQ(messages.last()->text, QStringLiteral("Cancelamento Concluído!"));
    // Only 102 was chosen, yet 103 is cancelled with it because both belong to order 71. Order 70
    // and its note are untouched.
    EXPECT_EQ(Estado(), "101G,102C,103C 70F0,71C0 1,1");
    EXPECT_EQ(scalar("SELECT observacoes_livros_fiscais FROM orvik_mat.nota_saida WHERE nota_saida = 102"),
              "DESISTENCIA");
    EXPECT_EQ(lista->Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO").AsString(), "Cancelada");
}

// Titles generated for the three notes (30 and 60 days, two each); the order's
// cancellation takes those of its notes, or a received one refuses all of it.
class CancelaNotaFaturadaTitulos : public CancelaNotaFaturada {
protected:
    void SetUp() override
    {
        CancelaNotaFaturada::SetUp();
        CadastrosTitulos();
        // The call runs once per note with agent 5, collection kind 3 and payment condition 40.
        // The condition has two instalments, so three notes give six titles, numbered
        // note-instalment.
        exec("SELECT pkg_nota_saida.gera_titulo(sequencial_nota_saida, 5, 3, 40) FROM orvik_mat.nota_saida");
    }
    QString Titulos()
    {
        return scalar("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) FROM orvik_fin.titulo_receber");
    }
};

TEST_F(CancelaNotaFaturadaTitulos, TheCancelledNotesLoseTheirTitlesAndTheOtherOrdersKeepTheirs)
{
    ASSERT_EQ(Titulos(), "101-1,101-2,102-1,102-2,103-1,103-2");
    MessageScript messages;
    Cancela(102, "DESISTENCIA", false, messages);
    EXPECT_EQ(Estado(), "101G,102C,103C 70F0,71C0 1,1");
    EXPECT_EQ(Titulos(), "101-1,101-2");
    // The two rows left match the two titles of note 101, so the links of the deleted titles are
    // gone as well.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.relacionamento_titulo_receber"), "2");
}

TEST_F(CancelaNotaFaturadaTitulos, AReceivedTitleRefusesTheWholeCancellation)
{
    // The second note of the order was received in part: nothing of the order may go.
    const QString titulo = scalar("SELECT sequencial_titulo_receber FROM orvik_fin.titulo_receber "
                                  "WHERE numero_titulo = '103-2'");
    // The received title belongs to 103 while the test cancels 102, so the refusal can only come
    // from the order reaching its other note.
    exec("UPDATE orvik_fin.titulo_receber SET valor_recebido = 40 WHERE numero_titulo = '103-2'");
    MessageScript messages;
    try {
        // The database error passes out of the button clicks and through Cancela to the catch
        // below; getting to the next line means that nothing was refused.
        Cancela(102, "DESISTENCIA", false, messages);
        ADD_FAILURE() << "the cancellation went through";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().contains(
            QStringLiteral("Operação não permitida! O Título %1 (103-2) já foi baixado.").arg(titulo)))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Estado(), "101G,102I,103I 70F0,71F0 1,1");
    EXPECT_EQ(Titulos(), "101-1,101-2,102-1,102-2,103-1,103-2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida WHERE observacoes_livros_fiscais IS NOT NULL"), "0");
    // The handler must have ended its transaction before letting the error out, or later
    // statements would run inside it.
    EXPECT_FALSE(database().InTransaction());
    for (const auto &m : messages.shown())
        EXPECT_NE(m.text, QStringLiteral("Cancelamento Concluído!"));
}

TEST_F(CancelaNotaFaturada, ARefusedConfirmationChangesNothing)
{
    // The Cancela helper always answers Yes, so this test scripts the dialog itself in order to
    // answer No.
    TF_Nota_Faturada &l = Lista();
    Vai(102);
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &c = static_cast<TF_Nota_Fiscal_Cancela &>(d);
        c.Edit1->setText("X");
        messages.answer(mrNo);
        c.B_OK->Click();
    });
    l.B_Cancela->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("Confirma o cancelamento da Nota de Saida!"));
    EXPECT_EQ(Estado(), "101G,102I,103I 70F0,71F0 1,1");
}

TEST_F(CancelaNotaFaturada, ADatabaseErrorRollsBackReasonPackageAndRelease)
{
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");
    contexto->marchant = 2;
    // The trigger makes each update of an order fail. Note 103 is set to C beforehand so that
    // cancelling 102 leaves order 71 without live notes, which is what leads a FRIG cancellation
    // to update the order and so to hit the trigger. The function lives in pg_temp and belongs to
    // this database session only.
    exec(R"SQL(
CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'pedido bloqueado'; END $$;
CREATE TRIGGER recusa BEFORE UPDATE ON orvik_ven.pedido FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa();
UPDATE orvik_mat.nota_saida SET situacao = 'C' WHERE nota_saida = 103;
)SQL");
    MessageScript messages;
    EXPECT_ANY_THROW(Cancela(102, "AVARIA", false, messages));
    // 102 is printed again and its batch is still 1, so the work done before the failing update
    // was undone with it.
    EXPECT_EQ(Estado(), "101G,102I,103C 70F0,71F0 1,1");
    EXPECT_EQ(scalar("SELECT COALESCE(observacoes_livros_fiscais, '-') FROM orvik_mat.nota_saida "
                     "WHERE nota_saida = 102"),
              "-");
    EXPECT_FALSE(database().InTransaction());
    for (const auto &m : messages.shown())
        EXPECT_NE(m.text, QStringLiteral("Cancelamento Concluído!"));
}

TEST_F(CancelaNotaFaturada, UnderTheNfeIssuerTheListOnlyPointsToIt)
{
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 1");
    TF_Nota_Faturada &l = Lista();
    Vai(102);
    MessageScript messages;
    ModalScript modal;   // no dialog may open
    l.B_Cancela->Click();
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik."));
    // The script holds no hook; it is there to record dialogs, and an empty record shows that the
    // click stopped at the message.
    EXPECT_TRUE(modal.shown().empty());
}

TEST_F(CancelaNotaFaturada, TheCancelButtonWritesItsAuditEntry)
{
    exec("UPDATE orvik.config_orvik SET ativa_log_auditoria = 0");
    TF_Nota_Faturada &l = Lista();
    Vai(102);
    ModalScript modal;
    // The dialog is dismissed without cancelling anything, so the entry expected below comes from
    // the button click and not from a completed cancellation.
    modal.thenClose(mrCancel);
    l.B_Cancela->Click();
    const QString hoje = scalar("SELECT to_char(CURRENT_DATE, 'DD/MM/YYYY')");
    EXPECT_EQ(scalar("SELECT form || '|' || action || '|' || observacao FROM orvik.log_orvik"),
              QStringLiteral("F_Nota_Faturada|update|(Cancelamento) - Nota Saída: 102 - Usuário: %1 - Data: %2")
                  .arg(scalar("SELECT session_user"), hoje));
}

} // namespace
