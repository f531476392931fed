// The invoiced-note list: what it shows for the shipping list of the context,
// the totals, the buttons that follow each note, and the release of printed
// notes for a new print.
#include "NotaFaturadaFixture.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/ToolBar.h"

#include <QLabel>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaFaturadaTest;

namespace {

// Adds two helpers to the shared fixture: one builds a portfolio holding a note in each status,
// the other reads a note back from the table. The tests use the fixture's lista pointer and its
// Lista, Vai, Numeros and Seleciona helpers to drive the list window itself.
class ListaNotasFaturadas : public NotaFaturadaTest {
protected:
    // Generated 101, printed 102, cancelled 103 and denied 104 of list 7;
    // 105 of list 8 and a standalone note 106 of list 7 stay out.
    void Carteira()
    {
        // The amounts double from note to note, so a wrongly included or dropped note gives a
        // total that no other mix produces. The shipping list is 7 and the order 70 unless the
        // call names others.
        Nota(1, 101, "G", 100.00);
        Nota(2, 102, "I", 200.00, 71);
        Nota(3, 103, "C", 400.00, 71);
        Nota(4, 104, "R", 800.00);
        Nota(5, 105, "G", 1600.00, 70, 8);
        Nota(6, 106, "G", 0);
        // An origin of 'M' is what keeps 106 out of the list. Its amount is 0, so only the list of
        // numbers would show it, not the value total.
        exec("UPDATE orvik_mat.nota_saida SET origem = 'M' WHERE sequencial_nota_saida = 6");
        exec("INSERT INTO orvik_ven.item_saida_produto (sequencial_nota_saida, peso) VALUES (1, 10.5), (2, 20), "
             "(3, 40)");
    }
    QString Situacao(qint64 seq)
    {
        // Number and status come back as one string, such as "120I", so a single comparison covers
        // both. It reads the table and not the grid, which proves that the change was stored.
        return scalar(QStringLiteral("SELECT nota_saida || situacao FROM orvik_mat.nota_saida "
                                     "WHERE sequencial_nota_saida = %1")
                          .arg(seq));
    }
};

TEST_F(ListaNotasFaturadas, ListsTheShippingListsNotesWithTotalsOfTheValidOnes)
{
    Carteira();
    TF_Nota_Faturada &l = Lista();
    // The quantity counts all four rows, while value and weight leave out cancelled and denied
    // notes: 100 + 200 = 300,00 and 10.5 + 20 = 30,500. The 40 of cancelled note 103 is not added.
    EXPECT_EQ(Numeros(), (QList<int>{101, 102, 103, 104}));
    EXPECT_EQ(l.windowTitle(), "Notas Faturadas  -  Romaneio: 7");
    EXPECT_EQ(l.Label_Quantidade->text(), "4");
    EXPECT_EQ(l.Label_Valor->text(), "300,00");
    EXPECT_EQ(l.Label_Peso->text(), "30,500");
    Vai(102);
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("DESCRICAO_SITUACAO").AsString(), "Impressa");
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("BOLETO").AsString(), QStringLiteral("Não"));
    EXPECT_FALSE(l.DBGrid1->Column(5)->Visible());   // no stamps, not FRIG: the corporate name shows
    EXPECT_FALSE(l.DBGrid1->Column(10)->Visible());
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("MAIOR_NOTA").AsInteger(), 104);
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("VALOR_TOTAL").DisplayFormat, ",0.00");
    SavePicture(&l, "lista_notas_faturadas");

    // Reopening keeps the current note.
    l.Ativa_Query(7);
    // The cursor was put on 102, the second row, before the reopening. A query that merely
    // reopened would stand on 101.
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("NOTA_SAIDA").AsInteger(), 102);
}

TEST_F(ListaNotasFaturadas, AUserWithoutAnEmployeeRowSeesNoNotes)
{
    Carteira();
    // Must run before Lista(), because the list is loaded when the window is built. The notes are
    // still in the table, so the empty result comes from the missing employee row alone.
    exec("DELETE FROM orvik_rh.funcionario");
    TF_Nota_Faturada &l = Lista();
    EXPECT_TRUE(Numeros().isEmpty());
    EXPECT_FALSE(l.B_Nota->isEnabled());
}

TEST_F(ListaNotasFaturadas, TheStandInContextHasNoShippingList)
{
    Carteira();
    notes_out::InstalaContextoRomaneio(nullptr);
    EXPECT_EQ(notes_out::Romaneio().SequencialRomaneio(), 0);
    Lista();
    EXPECT_TRUE(Numeros().isEmpty());
}

TEST_F(ListaNotasFaturadas, ButtonsFollowTheConfigurationAndTheCurrentNote)
{
    Carteira();
    struct Caso {
        const char *config;   // columns of orvik.config_orvik
        const char *ramo;
        int nota;
        // The rows below fill these flags by position and they are all bool, so a new or moved
        // flag must be changed in each row too; the compiler would accept a wrong order. The value
        // of liberar is compared only where liberarVisivel is true.
        bool desfazerVisivel, desfazer, adicionaVisivel, modifica, exclui, cancela, nota_, liberarVisivel, liberar;
    };
    // Each row gives the settings, the line of business and the current note, then the expected
    // buttons. In the second row 101 is generated and may be changed, yet undo is off because 104
    // has a higher number.
    const Caso casos[] = {
        // Undo only with invoicing form 'P', enabled only on the highest unprinted note.
        {"forma_faturamento = 'P'", "OUTR", 104, true, true, true, false, false, false, false, false, false},
        // (101's order has the denied 104: no delete.)
        {"forma_faturamento = 'P'", "OUTR", 101, true, false, true, true, false, false, true, false, false},
        {"forma_faturamento = 'P'", "OUTR", 102, true, false, true, false, false, true, true, false, false},
        // Manual buttons hidden without "faturamento_manual"; printed notes re-printable only at 0.
        {"faturamento_manual = 0, controla_formulario = 1", "OUTR", 102, false, false, false, false, false, true,
         false, false, false},
        // Cancelled and denied rows disable cancel, change, delete and print.
        {"controla_formulario = 0", "OUTR", 103, false, false, true, false, false, false, false, false, false},
        // FRIG: "Liberar Notas" shown with form control 1, enabled on printed notes only.
        {"controla_formulario = 1", "FRIG", 102, false, false, true, false, false, true, false, true, true},
        {"controla_formulario = 1", "SOAP", 101, false, false, true, true, false, false, true, true, false},
        {"controla_formulario = 0", "FRIG", 102, false, false, true, false, false, true, true, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.config, c.ramo).arg(c.nota).toStdString());
        // A case names only the columns it cares about, so all three go back to a known state
        // first. Without this the 'P' of the first rows would still show the undo button in the
        // later ones.
        exec(QStringLiteral("UPDATE orvik.config_orvik SET forma_faturamento = NULL, faturamento_manual = 1, "
                            "controla_formulario = 0"));
        exec(QStringLiteral("UPDATE orvik.config_orvik SET %1").arg(QLatin1String(c.config)));
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'").arg(QLatin1String(c.ramo)));
        // The window is built after the settings are stored, so each case sees its own
        // configuration from the start.
        TF_Nota_Faturada &l = Lista();
        Vai(c.nota);
        // isVisibleTo asks whether the button would show if the window did, so the check does not
        // depend on the window being on screen. isEnabled is then tested apart from it, as a
        // hidden button can still be enabled.
        EXPECT_EQ(l.B_Desfazer->isVisibleTo(&l), c.desfazerVisivel);
        EXPECT_EQ(l.B_Desfazer->isEnabled(), c.desfazer);
        EXPECT_EQ(l.B_Adiciona->isVisibleTo(&l), c.adicionaVisivel);
        EXPECT_EQ(l.B_Modifica->isEnabled(), c.modifica);
        EXPECT_EQ(l.B_Excluir->isEnabled(), c.exclui);
        EXPECT_EQ(l.B_Cancela->isEnabled(), c.cancela);
        EXPECT_EQ(l.B_Nota->isEnabled(), c.nota_);
        EXPECT_EQ(l.B_Liberar->isVisibleTo(&l), c.liberarVisivel);
        if (c.liberarVisivel) {
            EXPECT_EQ(l.B_Liberar->isEnabled(), c.liberar);
        }
        // The checks in the loop are non-fatal, so each turn gets here. The fixture's pointer is
        // cleared together with the window, or the next turn would reach a freed object through
        // it.
        lista->Free();
        lista = nullptr;
    }
}

// Two conditions are changed one at a time: first the status of the other note of order 70, then
// the employee's permission. Each change goes straight to the table, so the query must be reopened
// and the cursor moved before the buttons are read.
TEST_F(ListaNotasFaturadas, DeleteIsRefusedWhileANoteOfTheSameOrderIsCancelled)
{
    Carteira();
    TF_Nota_Faturada &l = Lista();
    Vai(101);   // order 70 has the denied 104
    EXPECT_FALSE(l.B_Excluir->isEnabled());
    // With 104 printed instead of denied, no note of order 70 blocks the delete any longer,
    // although 101 itself did not change.
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 4");
    l.Ativa_Query(7);
    Vai(101);
    EXPECT_TRUE(l.B_Excluir->isEnabled());
    // The missing permission overrides the status of the note: 101 could be deleted a moment ago,
    // and now delete, change and add are all disabled.
    exec("UPDATE orvik_rh.funcionario SET alterar_nota_saida = 0");
    l.Ativa_Query(7);
    Vai(101);
    EXPECT_FALSE(l.B_Excluir->isEnabled());
    EXPECT_FALSE(l.B_Modifica->isEnabled());
    EXPECT_FALSE(l.B_Adiciona->isEnabled());
}

TEST_F(ListaNotasFaturadas, AddBlockAndTaxStampsOfAFrigCompany)
{
    Carteira();
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");
    exec("UPDATE orvik_ven.parametros SET utiliza_selo_fiscal = 1");
    // Set on the context before the window opens. It disables the add button even though this
    // employee may otherwise add notes.
    contexto->bloqueia = true;
    TF_Nota_Faturada &l = Lista();
    Vai(102);
    EXPECT_FALSE(l.B_Adiciona->isEnabled());
    EXPECT_EQ(l.DBGrid1->Column(10)->Width(), 70);
    // For a FRIG company column 5 takes the place of column 4, the reverse of the default layout
    // checked in the first test. The stamp column 10 depends on utiliza_selo_fiscal.
    EXPECT_FALSE(l.DBGrid1->Column(4)->Visible());
    EXPECT_EQ(l.DBGrid1->Column(5)->Width(), 192);
    EXPECT_TRUE(l.DBGrid1->isReadOnly());   // printed
    Vai(101);
    EXPECT_FALSE(l.DBGrid1->isReadOnly());  // stamps may be typed on a generated note
}

TEST_F(ListaNotasFaturadas, SelectAllMarksEveryRowAndReturnsToTheFirst)
{
    Carteira();
    TF_Nota_Faturada &l = Lista();
    // Starting on 103 makes the last check meaningful: the current note is 101 afterwards because
    // the command moved there. The selected rows are counted from 1.
    Vai(103);
    l.SelecionarTodos1->Click();
    EXPECT_EQ(l.DBGrid1->SelectedRows(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("NOTA_SAIDA").AsInteger(), 101);
}

// Release adds 1000 to the number and sets the note back to generated, so 120I becomes 1120G. 121
// is skipped because it is cancelled, and 122 because 1122 is taken, even though the taker belongs
// to shipping list 8.
TEST_F(ListaNotasFaturadas, ReleaseRenumbersOnlyPrintedNotesWhoseNewNumberIsFree)
{
    Nota(1, 120, "I", 10);
    Nota(2, 121, "C", 10);
    Nota(3, 122, "I", 10);
    Nota(4, 1122, "G", 10, 71, 8);   // takes 122's new number
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");
    exec("UPDATE orvik.config_orvik SET controla_formulario = 1");
    TF_Nota_Faturada &l = Lista();
    ASSERT_TRUE(l.B_Liberar->isVisibleTo(&l));

    MessageScript messages;
    l.DBGrid1->clearSelection();
    // The handler is called directly, without a sender. With nothing selected it stops at the
    // message and asks no question.
    l.B_LiberarClick(nullptr);
    EXPECT_EQ(messages.last()->text, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));

    Seleciona({120, 121, 122});
    // Answers are queued before the click, because the question is put and answered inside it.
    // After a No the note must still read 120I.
    messages.answer(mrNo);
    l.B_LiberarClick(nullptr);
    EXPECT_EQ(messages.last()->text, QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "));
    EXPECT_EQ(Situacao(1), "120I");

    messages.answer(mrYes);
    l.B_LiberarClick(nullptr);
    EXPECT_EQ(Situacao(1), "1120G");
    EXPECT_EQ(Situacao(2), "121C");
    EXPECT_EQ(Situacao(3), "122I");
    // Skipped notes do not stop the run: the free one is released and the others are named in the
    // closing message. The list is then reloaded in number order, which moves 1120 to the end.
    EXPECT_EQ(messages.last()->text, QStringLiteral("Processo concluído com sucesso!\nNotas não liberadas: 121, 122"));
    EXPECT_EQ(Numeros(), (QList<int>{121, 122, 1120}));
    EXPECT_FALSE(database().InTransaction());
}

// Order 70 has two notes, generated 101 and denied 104, so the test can tell removal of the
// generated notes from removal of the whole order.
TEST_F(ListaNotasFaturadas, UndoRemovesTheOrdersGeneratedNotesAndReturnsItToApproved)
{
    Carteira();
    exec("UPDATE orvik.config_orvik SET forma_faturamento = 'P'");
    exec("INSERT INTO orvik_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, sequencial_nota_saida) "
         "VALUES (7, 70, 1), (7, 70, 4)");
    TF_Nota_Faturada &l = Lista();
    Vai(101);
    EXPECT_FALSE(l.B_Desfazer->isEnabled());   // 104 is the highest
    // Only the number changes; the key stays 1, so the shipping list row inserted above still
    // points to this note. At 109 it passes 104 and becomes the highest, which enables undo.
    exec("UPDATE orvik_mat.nota_saida SET nota_saida = 109 WHERE sequencial_nota_saida = 1");
    l.Ativa_Query(7);
    Vai(109);
    ASSERT_TRUE(l.B_Desfazer->isEnabled());
    MessageScript messages;
    messages.answer(mrNo);
    l.B_Desfazer->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("Deseja desfazer faturamento?"));
    EXPECT_EQ(Numeros(), (QList<int>{102, 103, 104, 109}));

    messages.answer(mrYes);
    l.B_Desfazer->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("Processamento Concluído!"));
    // The denied note of the order stays; the order is approved again.
    EXPECT_EQ(Numeros(), (QList<int>{102, 103, 104}));
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_ven.pedido WHERE sequencial_pedido = 70"), "A");
    // Of the two rows inserted for order 70 only that of note 4 is left, so the row of the removed
    // note went with it.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_nota_saida AS varchar), ',') FROM orvik_ven.item_romaneio"),
              "4");
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("NOTA_SAIDA").AsInteger(), 104);   // on the last row
    EXPECT_EQ(l.Label_Quantidade->text(), "3");
    // Only printed 102 still counts towards the value; 103 is cancelled and 104 denied, though
    // both are among the three rows counted.
    EXPECT_EQ(l.Label_Valor->text(), "200,00");
    EXPECT_FALSE(database().InTransaction());
}

} // namespace
