// The e-document window's operations on the documents of a selection: the
// database side of the NF-e and CT-e cancellations, the trip tab of a load, the
// CT-e selection and the undoing of their invoicing, the note refresh, the
// boletos of the authorised notes, the withheld ICMS-ST restoration, printing
// and preview through the manager and the documents received by the company.
#include "EdocTest.h"
#include "FakeManager.h"
#include "ShellRegistro.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/report/GridExport.h"
#include "framework/report/Report.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Modal.h"
#include "framework/routines/U_ORVIK.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QTabWidget>

// The macro has to stand before the first qpdf header, because those headers read it while they
// are included. The value 4 selects the mode in which qpdf works with std::shared_ptr alone,
// without the older PointerHolder class.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>

using namespace orvik;

namespace {

// Base fixture of this suite. It seeds the company settings that the other fixtures build on, and
// it owns each window that janela() hands out, so a test keeps a plain pointer and must not free
// it. The rows its helpers insert belong to company 1.
class ViagemTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure has
        // to be asked for here. Without the check the inserts below would run on a half-built
        // environment and bury the first error under later ones.
        if (HasFatalFailure())
            return;
        parametrosManager();
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)");
    }
    void TearDown() override
    {
        // The windows are released before the base teardown runs, so none of them outlives what
        // that teardown takes apart. The loop also runs when a test stopped at a failed assertion,
        // since the list is filled as the windows are created.
        for (TF_eDoc *w : m_janelas)
            w->Free();
        EdocTest::TearDown();
    }
    // Creates a new window at each call and registers it for TearDown. A test may hold several at
    // once, as the table-driven ones do, and each starts with its own variables, log and queries.
    TF_eDoc *janela()
    {
        auto *w = orvik::CreateForm<TF_eDoc>();
        m_janelas << w;
        return w;
    }
    // An authorised outgoing NF-e `id` of outgoing note `id` + 100.
    void notaSaida(int id, const QString &situacao = "A", const QString &justificativa = "NULL")
    {
        // The outgoing note is inserted first, in state I, which is the value the tests look for
        // when a cancellation must have left it alone or been rolled back.
        exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao) "
                     "VALUES (%1, 1, 'I')")
                 .arg(id + 100));
        // The numbers derive from the id: note 1 gets outgoing note 101 and document number 1001.
        // The state is pasted between quotes but the justification is pasted as it comes, so a
        // caller passes either NULL or a literal with its own quotes, such as "'Pedido duplicado
        // pelo vendedor'".
        exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
                     "sequencial_nota_saida, numero_documento, serie, especie, justificativa_cancelamento) "
                     "VALUES (%1, 1, '%2', 1, %3, '%4', '1', 'NFE', %5)")
                 .arg(id)
                 .arg(situacao)
                 .arg(id + 100)
                 .arg(id + 1000)
                 .arg(justificativa));
    }
    // The selected-note list holding note `id` with its own reception and order.
    void selecionar(TF_eDoc *w, int id, int recepcao, int pedido)
    {
        // Key 1 of the shared IN list decides which notes the selection query returns, so the id
        // goes in first and the query is closed and opened again to see it.
        InsereClausulaIn(1, id);
        w->Q_NFeSelecionada->Close();
        w->Q_NFeSelecionada->Open();
        // This assertion ends the helper, not the test that called it: after a failure here the
        // caller goes on without the reception and order having been set.
        ASSERT_TRUE(w->Q_NFeSelecionada->Locate("ID_NOTA_FISCAL", id));
        w->Q_NFeSelecionada->Edit();
        w->Q_NFeSelecionada->FieldByName("ID_RECEPCAO_PRODUTO").SetAsInteger(recepcao);
        w->Q_NFeSelecionada->FieldByName("SEQUENCIAL_PEDIDO_DESTINO").SetAsInteger(pedido);
        w->Q_NFeSelecionada->Post();
    }

    // A fixed moment with seconds other than zero, so a comparison down to HH24:MI:SS shows that
    // the whole timestamp was kept and that it came from the argument, not from the clock.
    const QDateTime quando{QDate(2026, 12, 18), QTime(15, 42, 7)};
    QList<TF_eDoc *> m_janelas;
};

} // namespace

// --- database side of the cancellations -----------------------------------------

TEST_F(ViagemTest, ANoteCancelledOnTheDatabaseRecordsWhyWhenAndWhoAndItsOutgoingNoteFollows)
{
    // The dialog's pair (31, 41) and the note's pair (32, 42) differ so that the stored values
    // tell their source. With zeros on both sides the columns stay null, written here as empty
    // text. When the note has values but grid mode is off, the dialog's zeros are stored as 0. A
    // reprint leaves the outgoing note in state G, where the other cases leave it in C.
    const struct {
        const char *caso;
        int reimprime;
        int recepcaoDialogo, pedidoDialogo, recepcaoNota, pedidoNota;
        bool porNota;
        const char *situacaoSaida, *recepcao, *pedido;
    } casos[] = {
        {"whole note, no reception", 0, 0, 0, 0, 0, false, "C", "", ""},
        {"form only: printed again", 1, 0, 0, 0, 0, false, "G", "", ""},
        {"dialog's single values", 0, 31, 41, 32, 42, false, "C", "31", "41"},
        {"grid mode: the note's own", 0, 31, 41, 32, 42, true, "C", "32", "42"},
        {"only the note has them", 0, 0, 0, 32, 42, false, "C", "0", "0"},
    };
    // The id grows before its use, so the cases work on notes 11 to 15. Each has its own note and
    // window, and nothing cancelled in one case can satisfy the checks of the next.
    int id = 10;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ++id;
        notaSaida(id);
        TF_eDoc *w = janela();
        selecionar(w, id, c.recepcaoNota, c.pedidoNota);
        // The cancellation takes the justification, reason, reprint flag, reception and order from
        // the window's variables. Its arguments carry just the note id and the moment, so these
        // must all be set before the call.
        w->vJustificativaCancelamento = "Cliente desistiu da compra";
        w->vMotivoCancelamento = "03";
        w->vReimprime = c.reimprime;
        w->vIdRecepcaoProduto = c.recepcaoDialogo;
        w->vSequencialPedidoDestino = c.pedidoDialogo;
        w->vVariosDocumentosComLeitor = c.porNota;
        w->cancelarNotaBanco(id, quando);

        // The fields are joined with ||, which yields null as soon as one operand is null. A
        // single column left unfilled therefore spoils the whole string and fails the comparison.
        EXPECT_EQ(scalar(QString("SELECT situacao || '|' || to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') || '|' "
                                 "|| justificativa_cancelamento || '|' || motivo_cancelamento || '|' || "
                                 "(usuario_cancelamento = session_user) FROM orvik_nfe.nota_fiscal "
                                 "WHERE id_nota_fiscal = %1")
                             .arg(id)),
                  "C|18/12/2026 15:42:07|Cliente desistiu da compra|03|true");
        // Here null is a legitimate result, so coalesce turns it into empty text. The first case
        // thus reads "/", while the last one, with stored zeros, reads "0/0".
        EXPECT_EQ(scalar(QString("SELECT coalesce(id_recepcao_fisica_cancelamento::text, '') || '/' || "
                                 "coalesce(sequencial_pedido_destino_cancelamento::text, '') FROM orvik_nfe.nota_fiscal "
                                 "WHERE id_nota_fiscal = %1")
                             .arg(id)),
                  QString("%1/%2").arg(c.recepcao, c.pedido));
        EXPECT_EQ(scalar(QString("SELECT situacao FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = %1")
                             .arg(id + 100)),
                  c.situacaoSaida);
        // The list under key 1 is emptied so that the next case selects its own note alone.
        LimpaClausulaIn(1);
    }
}

TEST_F(ViagemTest, ABlankJustificationTakesTheNotesOwnOrTheTypingErrorText)
{
    // Note 1 brings its own justification, with the quotes that the helper expects, and note 2 has
    // none. The two sources of a default text are so covered one after the other.
    notaSaida(1, "A", "'Pedido duplicado pelo vendedor'");
    notaSaida(2);
    TF_eDoc *w = janela();
    // The new window has no justification yet, so the note's stored text is used and is also
    // written back to the window's variable, which the next line checks.
    w->cancelarNotaBanco(1, quando);
    EXPECT_EQ(w->vJustificativaCancelamento, "Pedido duplicado pelo vendedor");
    // The justification is shared by the run: the next note keeps it.
    w->vJustificativaCancelamento = "  ";
    // Two spaces count as blank. Since note 2 has no text of its own, the fixed typing-error text
    // is the last resort.
    w->cancelarNotaBanco(2, quando);
    EXPECT_EQ(w->vJustificativaCancelamento, "Erro na Digitação da Nota Fiscal");
    EXPECT_EQ(scalar("SELECT string_agg(justificativa_cancelamento, ';' ORDER BY id_nota_fiscal) "
                     "FROM orvik_nfe.nota_fiscal"),
              "Pedido duplicado pelo vendedor;Erro na Digitação da Nota Fiscal");
}

TEST_F(ViagemTest, ASecondCancellationChangesNothingAndARollbackUndoesTheFirst)
{
    notaSaida(1);
    notaSaida(2);
    TF_eDoc *w = janela();
    w->vJustificativaCancelamento = "Valores divergentes do pedido";
    w->cancelarNotaBanco(1, quando);
    w->vJustificativaCancelamento = "Outra justificativa qualquer";
    // The repeated call differs in both date and text: it would store 19/12 and the other
    // justification. Finding 18/12 with the first text shows that a note already cancelled is left
    // as it was and that the call raises no error.
    w->cancelarNotaBanco(1, quando.addDays(1));
    EXPECT_EQ(scalar("SELECT to_char(data_cancelamento, 'DD/MM') || ' ' || justificativa_cancelamento "
                     "FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 1"),
              "18/12 Valores divergentes do pedido");

    // The window cancels on the database before it asks the manager; a refusal
    // rolls the caller's transaction back with the note and its outgoing note.
    {
        Transaction t(database());
        w->cancelarNotaBanco(2, quando);
        EXPECT_EQ(SelectValue("SELECT situacao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 2").toString(), "C");
    }
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 2"), "A");
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 102"), "I");
}

TEST_F(ViagemTest, AFailedCancellationRaisesAndLeavesTheCallersTransactionUsable)
{
    notaSaida(1);
    TF_eDoc *w = janela();
    // In PostgreSQL an error leaves the open transaction aborted until something rolls back. The
    // test writes first, makes a cancellation fail, then cancels another note and commits, all in
    // one transaction, so the failure must have been contained within the call.
    Transaction t(database());
    database().Execute("UPDATE orvik_mat.nota_saida SET observacoes_livros_fiscais = 'mantida' "
                       "WHERE sequencial_nota_saida = 101");
    EXPECT_EQ(Erro([&] { w->cancelarNotaBanco(999, quando); }), "NF-e 999 não encontrada");
    w->cancelarNotaBanco(1, quando);
    t.Commit();
    // The two halves of "C mantida" prove different things: C comes from the cancellation after
    // the error, and "mantida" from the update made before it, which the error must not have taken
    // away.
    EXPECT_EQ(scalar("SELECT situacao || ' ' || observacoes_livros_fiscais FROM orvik_mat.nota_saida "
                     "WHERE sequencial_nota_saida = 101"),
              "C mantida");
}

TEST_F(ViagemTest, AHandTypedNoteIsFoundByItsOwnSequentialAsTheStandaloneEditorCallsIt)
{
    // The standalone editor's call: reprint 0, the typing-error text, the
    // reception, order and reason null (bound as text).
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao) VALUES (700, 1, 'I')");
    // Both records carry the sequential 700 in sequencial_nota and leave sequencial_nota_saida
    // empty. They differ in tipo_documento, 1 for note 70 and 0 for note 71, and that is what
    // decides whether outgoing note 700 follows.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
         "sequencial_nota) VALUES (70, 1, 'A', 1, 700), (71, 1, 'A', 0, 700)");
    Query q;
    // The database functions are called for their effect from a SELECT, which is why the query is
    // run with ExecSQL and its result is not read. The user is set in the same statement as the
    // cancellation.
    q.SQL.Assign({"SELECT pkg_orvik.set_usuario(SESSION_USER), pkg_nota_fiscal.cancelar_nfe(:ID, 0, :J, :D, :M, :R, :P)"});
    q.ParamByName("ID").SetAsInteger(70);
    q.ParamByName("J").SetAsString("Erro na Digitação da Nota Fiscal");
    q.ParamByName("D").SetAsDateTime(quando);
    for (const char *nulo : {"M", "R", "P"})
        q.ParamByName(nulo).SetAsString(QString());
    q.ExecSQL();
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 700"), "C");
    // An incoming record of the same sequential is another note's.
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'I'");
    exec("SELECT pkg_nota_fiscal.cancelar_nfe(71, 0, 'x', NULL, NULL, NULL, NULL)");
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 700"), "I");
    // The boolean is turned into text when it is joined to the state, so a cancelled record with a
    // date reads "Ctrue".
    EXPECT_EQ(scalar("SELECT situacao || (data_cancelamento IS NOT NULL) FROM orvik_nfe.nota_fiscal "
                     "WHERE id_nota_fiscal = 71"),
              "Ctrue");
}

TEST_F(ViagemTest, ACteCancelledOnTheDatabaseTakesItsDateTextAndUser)
{
    // CT-e 5 has no justification and CT-e 6 has its own, which gives the same two defaults as for
    // the notes.
    exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, justificativa_cancelamento) "
         "VALUES (5, 1, 55, 'A', NULL), (6, 1, 56, 'A', 'Frete em duplicidade')");
    TF_eDoc *w = janela();
    // The date arrives as text and is given in two layouts, day first with slashes here and year
    // first with hyphens for CT-e 6. Both must be read as the day they mean: 18/12 and 19/12.
    w->cancelarCTeBanco(5, "18/12/2026 09:05:00");
    EXPECT_EQ(w->vJustificativaCancelamento, "Erro na Digitação da Nota Fiscal");
    // The first cancellation left its default text in the window's variable. If it were not
    // cleared, CT-e 6 would take that text in place of its own.
    w->vJustificativaCancelamento.clear();
    w->cancelarCTeBanco(6, "2026-12-19 10:00:00");
    EXPECT_EQ(w->vJustificativaCancelamento, "Frete em duplicidade");
    EXPECT_EQ(scalar("SELECT string_agg(situacao || ' ' || to_char(data_cancelamento, 'DD/MM HH24:MI') || ' ' || "
                     "(usuario_cancelamento = session_user), ';' ORDER BY id_cte) FROM orvik_fis.cte"),
              "C 18/12 09:05 true;C 19/12 10:00 true");
    EXPECT_EQ(Erro([&] { w->cancelarCTeBanco(7, "18/12/2026 09:05:00"); }), "CT-e 7 não encontrado");
}

// --- a load's trips ------------------------------------------------------------------

namespace {

// Adds two loads to the base fixture, one carried by CT-e trips and one without, and puts both on
// the window's list. The tests lean on how the rows cross: CT-e 8 has two trips, and order 401
// travels in trips of both CT-es.
class RomaneioViagemTest : public ViagemTest {
protected:
    void SetUp() override
    {
        ViagemTest::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (900, 'Atacado Central')");
        exec("INSERT INTO orvik_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES "
             "(1, 'Frete venda', 0), (2, 'Frete manual', 1)");
        // Load 40: two notes of orders 400 and 401, carried by trips 81 and 82
        // of CT-e 8 and trip 83 of CT-e 9 (typed by hand). Load 41 has no trip.
        exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (40, 1), (41, 1)");
        // Orders 400 to 402 exist here just as numbers on the outgoing notes. They are the link
        // between a note of the load and the trips recorded in cte_viagem_pedido further down.
        exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
             "sequencial_pedido) VALUES (1001, 1, 40, 400), (1002, 1, 40, 401), (1003, 1, 41, 402)");
        exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
             "sequencial_nota_saida, numero_documento) VALUES (1, 1, 'A', 1, 1001, '11'), (2, 1, 'A', 1, 1002, '12'), "
             "(3, 1, 'D', 1, 1003, '13')");
        // CT-e 8 has a null total so that the list's handling of an empty amount can be checked.
        // CT-e 9 belongs to category 2, the one marked as a manual document, and for that reason
        // comes up unticked.
        exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, id_categoria_cte, "
             "valor_prestacao_servico_total) VALUES (8, 1, 5008, '1', 'D', 1, NULL), (9, 1, 5009, '1', 'D', 2, 80)");
        exec("INSERT INTO orvik_fis.cte_participante (id_cte, ordem, papel, id_entidade) VALUES "
             "(8, 1, 'Destinatário', 900)");
        // CT-e 8 has two insurance rows that differ in responsavel_seguro. The trip list must show
        // the number 0001234 of the row with 4 and not the X of the row with 1.
        exec("INSERT INTO orvik_fis.cte_seguro (id_cte, responsavel_seguro, situacao_averbacao, numero_averbacao) "
             "VALUES (8, 1, 'A', 'X'), (8, 4, 'A', '0001234')");
        exec("INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES "
             "(81, 8, 40), (82, 8, 40), (83, 9, 40)");
        exec("INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES "
             "(81, 400), (82, 401), (83, 401)");
        // Key 14 of the IN list holds the loads that Q_Romaneio shows. It has to be filled before
        // the query is opened.
        InsereClausulaIn(14, 40);
        InsereClausulaIn(14, 41);
    }
    // The window on loads 40 and 41 with the list open (the first row is load 40's).
    TF_eDoc *naCarga()
    {
        // Opening the load list also positions it on its first row, and that already fills the
        // trip tab and the window's load variables. Tests that need a window without a load call
        // janela() instead.
        TF_eDoc *w = janela();
        w->Q_Romaneio->Open();
        return w;
    }
    // Packs the CT-e id and its tick into one number per row, id * 100 + SEL: 801 is CT-e 8 ticked
    // and 900 is CT-e 9 not ticked. The walk leaves the trip query at its end, so a caller that
    // reads fields afterwards must go back to the first row.
    QList<int> ctes(TF_eDoc *w)
    {
        QList<int> ids;
        for (w->Q_Viagem->First(); !w->Q_Viagem->Eof(); w->Q_Viagem->Next())
            ids << w->Q_Viagem->FieldByName("ID_CTE").AsInteger() * 100 + w->Q_Viagem->FieldByName("SEL").AsInteger();
        return ids;
    }
};

bool abaVisivel(TF_eDoc *w, QWidget *aba) { return w->PageControl1->isTabVisible(w->PageControl1->indexOf(aba)); }

} // namespace

TEST_F(RomaneioViagemTest, ALoadWithCteTripsShowsThemOnTheTripTabAndScrollingWithinItReadsNothingAgain)
{
    TF_eDoc *w = naCarga();
    ASSERT_EQ(w->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(), 40);
    EXPECT_TRUE(abaVisivel(w, w->TabSheetViagem));
    EXPECT_EQ(w->v_sequencial_romaneio_selecionado, 40);
    EXPECT_EQ(w->v_sequencial_romaneio_viagem, 40);
    EXPECT_EQ(w->v_id_viagem_romaneio, 81);
    // CT-e 8 once per trip, ticked; CT-e 9 typed by hand is not ticked.
    EXPECT_EQ(ctes(w), (QList<int>{801, 801, 900}));
    w->Q_Viagem->First();
    EXPECT_EQ(w->Q_Viagem->FieldByName("DESTINATARIO").AsString(), "Atacado Central");
    // The null total of CT-e 8 is read as 0, so the list can be summed or shown without a special
    // case.
    EXPECT_EQ(w->Q_Viagem->FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL").AsFloat(), 0);
    EXPECT_EQ(w->Q_Viagem->FieldByName("NUMERO_AVERBACAO").AsString(), "0001234");
    EXPECT_EQ(w->Q_Viagem->FieldByName("SITUACAO_AVERBACAO").AsString(), "Aut");
    EXPECT_EQ(w->Q_Viagem->FieldByName("CNPJ").AsString(), "12345678000190");

    // The second note of the same load: nothing is read again.
    exec("DELETE FROM orvik_fis.cte_viagem WHERE id_cte_viagem = 83");
    // Trip 83 was deleted on the database behind the window's back. A fresh read would now return
    // two rows, so the three still present prove that moving between notes of load 40 did not
    // reopen the trip query.
    w->Q_Romaneio->Next();
    ASSERT_EQ(w->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(), 40);
    EXPECT_EQ(w->Q_Viagem->RecordCount(), 3);
    // A load without trips leaves the trip values of the last load with trips.
    w->Q_Romaneio->Last();
    // The two variables part ways here: the selected load follows the row to 41, while the trip
    // load stays at 40. Code that uses the trip values has to compare both before taking them as
    // those of the current row.
    EXPECT_EQ(w->v_sequencial_romaneio_selecionado, 41);
    EXPECT_EQ(w->v_sequencial_romaneio_viagem, 40);
}

TEST_F(RomaneioViagemTest, ALoadWithoutCteTripsKeepsTheTripTabHidden)
{
    // SetUp listed both loads; clearing key 14 leaves load 41 as the sole one, so no earlier row
    // with trips can have shown the tab or filled the trip variables.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 41);
    TF_eDoc *w = janela();
    // As the load entry shows the window: the trip tab hidden until a load has trips.
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetViagem), false);
    w->Q_Romaneio->Open();
    EXPECT_EQ(w->v_sequencial_romaneio_selecionado, 41);
    EXPECT_FALSE(abaVisivel(w, w->TabSheetViagem));
    // With no earlier load the trip variable still has its initial 0, unlike in the previous test,
    // where it kept 40.
    EXPECT_EQ(w->v_sequencial_romaneio_viagem, 0);
}

TEST_F(RomaneioViagemTest, EachTabArrangesItsButtonsAndPrintLabel)
{
    TF_eDoc *w = naCarga();
    w->show();
    // The load tab is made visible beforehand so that it can be chosen as the current one later in
    // the test.
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetRomaneio), true);
    w->PageControl1->setCurrentWidget(w->TabSheetViagem);
    EXPECT_EQ(w->lblImpressao->text(), "DACTE");
    // isVisibleTo(w) asks whether the button would be seen if the window were shown, so the result
    // depends on what the tab change hid or showed and not on the state of the screen.
    for (QWidget *b : {w->btnDocumentos, w->btnPreview, w->btnExporta, w->btnInutiliza, w->btnDesfazerFaturamentoCTe,
                       w->btnObservacoesViagem})
        EXPECT_TRUE(b->isVisibleTo(w)) << b->objectName().toStdString();
    for (QWidget *b : {w->btnComprovantes, w->btnTermoCompromisso, w->btnEncerra, w->btnCertificados})
        EXPECT_FALSE(b->isVisibleTo(w)) << b->objectName().toStdString();
    // The tab asks the manager for the CT-e service status.
    EXPECT_EQ(w->RichProgresso->Linhas().value(0), "Consultando Status do Serviço...");
    EXPECT_EQ(peer.lastRequest().path, "/ManagerAPIWeb/cte/status");

    // Going back to the load tab swaps two pairs: the receipts and commitment-term buttons appear,
    // the CT-e undo and trip remarks buttons disappear. Checking both directions in one window
    // shows that each tab resets what the other one set.
    w->PageControl1->setCurrentWidget(w->TabSheetRomaneio);
    EXPECT_EQ(w->lblImpressao->text(), "DAMDFE");
    for (QWidget *b : {w->btnComprovantes, w->btnDocumentos, w->btnTermoCompromisso, w->btnPreview, w->btnExporta,
                       w->btnInutiliza})
        EXPECT_TRUE(b->isVisibleTo(w)) << b->objectName().toStdString();
    for (QWidget *b : {w->btnEncerra, w->btnCertificados, w->btnDesfazerFaturamentoCTe, w->btnObservacoesViagem})
        EXPECT_FALSE(b->isVisibleTo(w)) << b->objectName().toStdString();
}

TEST_F(RomaneioViagemTest, UndoingTheManifestOfALoadWithTripsTakesTheCteOffEveryTrip)
{
    // The right to undo is looked up through the employee whose username is the database session's
    // user, so the row is tied to session_user and not to a fixed name.
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, cte_permitir_faturar) "
         "VALUES (1, 'Operador', session_user, 1)");
    TF_eDoc *w = naCarga();
    MessageScript mensagens;
    // The scripted answers are used in the order in which the dialogs appear: Yes to the question,
    // then OK to the closing message.
    mensagens.answer(mrYes).answer(mrOk);
    w->btnDesfazerFaturamentoCTeClick(w->btnDesfazerFaturamentoCTe);
    EXPECT_EQ(mensagens.texts(), (QStringList{"Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?",
                                              "Processamento Concluído!"}));
    // The load has trips with CT-e: trip 0, every trip of CT-e 8; the CT-e goes.
    EXPECT_EQ(scalar("SELECT string_agg(id_cte_viagem::text, ',' ORDER BY id_cte_viagem) FROM orvik_fis.cte_viagem"),
              "83");
    // Trips 81 and 82 were the only ones of CT-e 8, so the CT-e itself is deleted with them. CT-e
    // 9 was not ticked and stays on the list with its trip 83.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.cte WHERE id_cte = 8"), "0");
    EXPECT_EQ(ctes(w), (QList<int>{900}));
    EXPECT_TRUE(w->btnEnvia->isEnabled());
}

TEST_F(RomaneioViagemTest, UndoingAManifestRefusesACteOutOfTypingAndAUserWithoutTheRight)
{
    TF_eDoc *w = naCarga();
    {
        MessageScript mensagens;
        mensagens.answer(mrOk);
        // With no employee row for the session's user the click shows its message and then aborts
        // by exception, before a confirmation is asked. The script holds a single answer for that
        // reason.
        EXPECT_THROW(w->btnDesfazerFaturamentoCTeClick(w->btnDesfazerFaturamentoCTe), orvik::AbortException);
        EXPECT_TRUE(mensagens.texts().value(0).startsWith("O seu Usuário não tem Permissão para Manifestar um CTe"));
    }
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, cte_permitir_faturar) "
         "VALUES (1, 'Operador', session_user, 1)");
    // The user now has the right, so the refusal that follows can only come from the state: CT-e 8
    // is in A and no longer in D. The count of three trips at the end shows that nothing was
    // removed before the check.
    exec("UPDATE orvik_fis.cte SET situacao = 'A' WHERE id_cte = 8");
    MessageScript mensagens;
    mensagens.answer(mrOk);
    EXPECT_THROW(w->btnDesfazerFaturamentoCTeClick(w->btnDesfazerFaturamentoCTe), orvik::AbortException);
    EXPECT_EQ(mensagens.texts(), QStringList{"Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"});
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.cte_viagem"), "3");
}

TEST_F(RomaneioViagemTest, ATripOfACteIsUndoneAloneWhenTheLoadHasNoCteTrips)
{
    // The load list is deliberately not opened. The window then has no trip load, and
    // desfaturarCTe goes by the trip number it receives instead of taking every trip of the CT-e.
    TF_eDoc *w = janela();
    // No load on screen: the trip of the list's row.
    w->desfaturarCTe(82, 8);
    EXPECT_EQ(scalar("SELECT string_agg(id_cte_viagem::text, ',' ORDER BY id_cte_viagem) FROM orvik_fis.cte_viagem"),
              "81,83");
    // Trip 83 belongs to CT-e 9, so the pair is refused. The message names the document number
    // 5008, not the id 8 that was passed.
    EXPECT_EQ(Erro([&] { w->desfaturarCTe(83, 8); }), "A viagem 83 não pertence ao CT-e 5008.");
    // Trip 81 is the last one left of CT-e 8. Removing 82 had left the CT-e in place; removing
    // this one deletes it.
    w->desfaturarCTe(81, 8);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.cte WHERE id_cte = 8"), "0");
}

TEST_F(RomaneioViagemTest, CteRemarksNeedOneTickedCteInTyping)
{
    TF_eDoc *w = naCarga();
    Query &lista = *w->Q_Viagem;
    // Sets the tick on every row in one pass, so each call replaces the earlier choice in full.
    // CT-e 8 fills two rows and both are ticked, which still counts as one document for the
    // remarks.
    auto marca = [&](bool oito, bool nove) {
        for (lista.First(); !lista.Eof(); lista.Next()) {
            const int id = lista.FieldByName("ID_CTE").AsInteger();
            lista.Edit();
            lista.FieldByName("SEL").SetAsInteger((id == 8 && oito) || (id == 9 && nove) ? 1 : 0);
            lista.Post();
        }
    };
    MessageScript mensagens;
    marca(false, false);
    mensagens.answer(mrOk);
    w->btnObservacoesViagemClick(w->btnObservacoesViagem);
    // CT-e 9 leaves the typing state before both are ticked, so the click is refused because of
    // one of the ticked documents even though CT-e 8 is still in typing.
    exec("UPDATE orvik_fis.cte SET situacao = 'P' WHERE id_cte = 9");
    marca(true, true);
    mensagens.answer(mrOk);
    w->btnObservacoesViagemClick(w->btnObservacoesViagem);
    EXPECT_EQ(mensagens.texts(), (QStringList{"Selecione um conhecimento para prosseguir!",
                                              "Somente é permitido alterar observações de conhecimento de transporte "
                                              "em digitaçao!"}));

    exec("UPDATE orvik_fis.cte SET observacoes = 'Entregar pela manhã' WHERE id_cte = 8");
    marca(true, false);
    QString vista;
    // The replacement opener notes what Q_Observacoes holds at the moment the remarks window would
    // open. It captures local variables by reference, and it is held outside the window, so it
    // must be taken out again before the test ends.
    orvik::edoc::Abridores().Observacao = [&](QWidget *) {
        vista = w->Q_Observacoes->FieldByName("TIPO").AsString() + " " +
                w->Q_Observacoes->FieldByName("ID").AsString() + " " +
                w->Q_Observacoes->FieldByName("OBSERVACOES").AsString();
    };
    w->btnObservacoesViagemClick(w->btnObservacoesViagem);
    orvik::edoc::Abridores().Observacao = nullptr;
    EXPECT_EQ(vista, "ct 8 Entregar pela manhã");
}

// --- the sent notes ------------------------------------------------------------------

TEST_F(RomaneioViagemTest, ASentNotesNumberSeriesAndKeyReachTheListAndTheSelection)
{
    TF_eDoc *w = naCarga();
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetRomaneio), true);
    // Note 2 is ticked on the list first, since selecionarNFe() builds the selection from the
    // ticked rows. The reference it returns is the query that atualizarNumeroNota then walks
    // through.
    ASSERT_TRUE(w->Q_Romaneio->Locate("ID_NOTA_FISCAL", 2));
    w->Q_Romaneio->Edit();
    w->Q_Romaneio->FieldByName("SEL").SetAsInteger(1);
    w->Q_Romaneio->Post();
    Query &selecao = *w->selecionarNFe();
    ASSERT_TRUE(selecao.Locate("ID_NOTA_FISCAL", 2));
    // Stands in for the sending, which would have written the number, series and key on the
    // database while both lists still hold the old values.
    exec("UPDATE orvik_nfe.nota_fiscal SET numero_documento = '000777', serie = '3', "
         "chave_acesso = '50261212345678000190550030000007771000007770' WHERE id_nota_fiscal = 2");
    w->atualizarNumeroNota(selecao);
    // The selection and the load list are separate datasets, so each is located again and compared
    // by itself. The object name in the message tells which of them was left behind.
    for (Query *q : {&selecao, w->Q_Romaneio}) {
        ASSERT_TRUE(q->Locate("ID_NOTA_FISCAL", 2));
        EXPECT_EQ(q->FieldByName("NUMERO_DOCUMENTO").AsString() + "/" + q->FieldByName("SERIE").AsString() + " " +
                      q->FieldByName("CHAVE_ACESSO").AsString(),
                  "000777/3 50261212345678000190550030000007771000007770")
            << q->objectName().toStdString();
    }
}

namespace {

// Authorised notes 1 and 2 of load 40 with one receivable title each, in a
// homologated account; the boleto engine is a double that records its runs.
class BoletoNotasTest : public RomaneioViagemTest {
protected:
    void SetUp() override
    {
        RomaneioViagemTest::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (1, 'Banco Um')");
        exec("INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito) "
             "VALUES (10, 1, '4455', '7')");
        // Kind 1 has type BO and kind 2 has type CA. The seeded titles use kind 1; a test that
        // wants no boletos points the outgoing notes to kind 2.
        exec("INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES "
             "(1, 'Boleto', 'BO'), (2, 'Carteira', 'CA')");
        exec("INSERT INTO orvik_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (10, 1)");
        exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_banco, "
             "sequencial_conta_corrente, id_especie_cobranca) VALUES (71, 1, 1, 10, 1), (72, 1, 1, 10, 1)");
        // A title reaches its note through this link to the outgoing note: 71 to 1001 and 72 to
        // 1002. These are the numbers that later appear under key 9 and in the recorded runs.
        exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
             "VALUES (71, 1001), (72, 1002)");
        // The double reads key 9 while the run is in progress, because the keys are removed once
        // it ends. A run for company 1 with operation 0 is recorded as "1 op0 1001,1002". The
        // value of resposta is what the window takes as the engine's success or failure.
        orvik::edoc::Abridores().GeracaoBoletosNotas = [this](QWidget *, double empresa, int operacao) {
            QStringList notas;
            for (const QVariant &n : SelectRows("SELECT numero FROM orvik.clausula_in WHERE chave = 9 ORDER BY 1"))
                notas << n.toString();
            corridas << QString("%1 op%2 %3").arg(empresa).arg(operacao).arg(notas.join(","));
            return resposta;
        };
    }
    void TearDown() override
    {
        // The double captures the fixture itself, so it is removed before the fixture goes away.
        // Otherwise a later test could call into an object that no longer exists.
        orvik::edoc::Abridores().GeracaoBoletosNotas = nullptr;
        RomaneioViagemTest::TearDown();
    }
    QVariantList SelectRows(const QString &sql)
    {
        QVariantList valores;
        Query q;
        q.SQL.Assign({sql});
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            valores << q.Fields(0).Value();
        return valores;
    }
    // Rebuilds the selection from scratch with notes 1 and 2. The query is reopened so that
    // changes made on the database between two runs, such as a new typeable line, are seen.
    Query &selecao(TF_eDoc *w)
    {
        LimpaClausulaIn(1);
        InsereClausulaIn(1, 1);
        InsereClausulaIn(1, 2);
        w->Q_NFeSelecionada->Close();
        w->Q_NFeSelecionada->Open();
        return *w->Q_NFeSelecionada;
    }

    QStringList corridas;
    bool resposta = true;
};

} // namespace

TEST_F(BoletoNotasTest, TheBoletosOfTheAuthorisedNotesAreSentOrSentAgainByTheTypeableLine)
{
    TF_eDoc *w = janela();
    w->gerarBoletosNotas(selecao(w));
    // One note with a typeable line is enough to turn the run into operation 1. Both notes are
    // still handed to the engine, as the second recorded run shows.
    exec("UPDATE orvik_nfe.nota_fiscal SET linha_digitavel = '23790.50400 42000.000007 71000.000006 1 00000000010000' "
         "WHERE id_nota_fiscal = 1");
    resposta = false;
    w->gerarBoletosNotas(selecao(w));
    EXPECT_EQ(corridas, (QStringList{"1 op0 1001,1002", "1 op1 1001,1002"}));
    // The log is not cleared between the two runs, so it holds three lines for each, starting with
    // an empty one. The failure is therefore at index 5, and its red colour is checked there.
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"", "Iniciando geração e envio dos Boletos...", "Geração dos Boletos Concluída...", "",
                           "Iniciando geração e envio dos Boletos...", "Falha no Envio dos Boletos!"}));
    EXPECT_EQ(w->RichProgresso->CorDaLinha(5), QColor(Qt::red));
    // The scratch keys go with the run.
    EXPECT_TRUE(SelectRows("SELECT numero FROM orvik.clausula_in WHERE chave IN (7, 9)").isEmpty());
}

TEST_F(BoletoNotasTest, NotesWithoutBoletoTitlesOrHomologationGenerateNothing)
{
    // Four ways for a run to end before the engine is called. The missing homologation is the one
    // the user is told about; the other three pass in silence, so a mistaken message there would
    // also fail the test.
    const struct {
        const char *caso;
        const char *preparo;
        int mensagens;
    } casos[] = {
        {"not authorised", "UPDATE orvik_nfe.nota_fiscal SET situacao = 'D'", 0},
        {"trade bills (kind CA)", "UPDATE orvik_mat.nota_saida SET id_especie_cobranca = 2", 0},
        {"no receivable title", "DELETE FROM orvik_fin.relacionamento_titulo_receber", 0},
        {"account not homologated", "DELETE FROM orvik_fin.homologacao_boleto", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case spoils the seeded rows in its own way. The transaction is not committed, so
        // its end in each turn of the loop brings them back for the next case.
        Transaction desfaz(database());
        database().Execute(c.preparo);
        TF_eDoc *w = janela();
        MessageScript mensagens;
        for (int i = 0; i < c.mensagens; ++i)
            mensagens.answer(mrOk);
        w->gerarBoletosNotas(selecao(w));
        EXPECT_TRUE(corridas.isEmpty());
        EXPECT_EQ(int(mensagens.shown().size()), c.mensagens);
        EXPECT_FALSE(w->RichProgresso->Linhas().contains("Iniciando geração e envio dos Boletos..."));
    }
}

TEST_F(BoletoNotasTest, AnAuthorisationCodePassesTheHomologationAndARegistrationRemittanceSkipsTheEngine)
{
    exec("DELETE FROM orvik_fin.homologacao_boleto");
    // With the homologation row gone, the authorisation code on the titles is the one thing that
    // still lets them through. The previous test shows that without it the run stops with a
    // message.
    exec("UPDATE orvik_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT-991'");
    TF_eDoc *w = janela();
    w->gerarBoletosNotas(selecao(w));
    EXPECT_EQ(corridas, QStringList{"1 op0 1001,1002"});

    corridas.clear();
    QStringList registrados;
    // PM and PA go to the registration step and XX does not, yet the engine stays unused for all
    // three. A type other than PM or PA thus neither registers nor generates boletos.
    for (const char *tipo : {"PM", "PA", "XX"}) {
        // Both hooks of the window are replaced in each turn. The type is captured by value, so
        // each hook keeps the type of its own turn.
        w->retornarTipoRemessa = [tipo](Query &) { return QString(tipo); };
        w->incluirBoletosPlugBoleto = [&registrados, tipo](Query &) { registrados << tipo; };
        w->gerarBoletosNotas(selecao(w));
    }
    EXPECT_TRUE(corridas.isEmpty());
    EXPECT_EQ(registrados, (QStringList{"PM", "PA"}));
}

// --- withheld ICMS-ST ------------------------------------------------------------------

TEST_F(ViagemTest, UndoingAnInvoicingGivesTheUnitsLeftToTheOtherNotesRow)
{
    // Material 11 of incoming note 5 comes in two item rows, 60 and 40, which have to be added up
    // before the used units are taken off.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (5, 1), (6, 1)");
    exec("INSERT INTO orvik_mat.item_nota_entrada (sequencial_nota_entrada, codigo_material, quantidade) VALUES "
         "(5, 11, 60), (5, 11, 40), (5, 12, 10), (6, 11, 20)");
    // Outgoing note 900 is undone; 901 and 902 used the same incoming units.
    exec("INSERT INTO orvik_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, "
         "sequencial_nota_entrada, codigo_material, unidades_utilizadas) VALUES "
         "(1, 900, 5, 11, 30), (2, 901, 5, 11, 50), (3, 902, 5, 11, 15), (4, 900, 5, 12, 10), "
         "(5, 901, 5, 12, 10), (6, 901, 6, 11, 5)");
    TF_eDoc *w = janela();
    // The units of the undone note 900 must not count as used: 100 - (50 + 15) gives 35, while
    // taking its own 30 off as well would leave 5. For material 12 the others used all 10
    // received, so no row gets a value.
    w->restaurarControleICMSST(900);
    // M1 of note 5: 100 received, 65 used by the others: 35 on the first other row;
    // M2: nothing left; note 6 was not used by note 900.
    EXPECT_EQ(scalar("SELECT string_agg(id_controle_icmsst_retido || '=' || coalesce(unidades_disponiveis::text, '-'), "
                     "' ' ORDER BY id_controle_icmsst_retido) FROM orvik_ven.controle_icmsst_retido"),
              "1=- 2=35.0000 3=- 4=- 5=- 6=-");

    // The control query of the window follows the load row's outgoing note.
    exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (40, 1)");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio) VALUES "
         "(901, 1, 40)");
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
         "sequencial_nota_saida) VALUES (1, 1, 'A', 1, 901)");
    InsereClausulaIn(14, 40);
    w->Q_Romaneio->Open();
    // The load row now on screen has outgoing note 901, so the control query returns its rows 2, 5
    // and 6, which cover two incoming notes and two materials.
    w->Q_VerificaControle->Open();
    QList<int> controles;
    for (w->Q_VerificaControle->First(); !w->Q_VerificaControle->Eof(); w->Q_VerificaControle->Next())
        controles << w->Q_VerificaControle->FieldByName("ID_CONTROLE_ICMSST_RETIDO").AsInteger();
    EXPECT_EQ(controles, (QList<int>{2, 5, 6}));

    // A note whose control rows name no incoming note is left alone.
    exec("INSERT INTO orvik_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, "
         "sequencial_nota_entrada, codigo_material) VALUES (7, 903, 0, 11)");
    // The count stays at 1, the row 2 filled earlier: a control row with incoming note 0 has no
    // receipt to measure against and gets no available units.
    w->restaurarControleICMSST(903);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.controle_icmsst_retido WHERE unidades_disponiveis IS NOT NULL"),
              "1");
}

// --- printing and preview through the manager -----------------------------------------

namespace {

// Replaces the two outside parties of printing: the manager answers with prepared PDFs by access
// key, and the shell records which files would be printed or opened. Nothing reaches a real
// printer or viewer.
class ImpressaoTest : public ViagemTest {
protected:
    void SetUp() override
    {
        ViagemTest::SetUp();
        if (HasFatalFailure())
            return;
        // SetShell returns the shell that was in place, and TearDown puts it back. The recording
        // shell is a member of the fixture, so it must not stay installed once the test is over.
        anterior = orvik::SetShell(&shell);
        manager.pdf(k1, umPdf("Nota 1"));
        manager.pdf(k2, umPdf("Nota 2"));
    }
    void TearDown() override
    {
        orvik::SetShell(anterior);
        ViagemTest::TearDown();
    }
    // Notes of a load on screen, all ticked: id, state, emission type, key.
    TF_eDoc *carga(const QList<std::tuple<int, QString, int, QString>> &notas)
    {
        exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (40, 1)");
        for (const auto &[id, situacao, forma, chave] : notas) {
            exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio) "
                         "VALUES (%1, 1, 40)")
                     .arg(id + 100));
            exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
                         "tipo_documento, sequencial_nota_saida, numero_documento, serie, chave_acesso) VALUES "
                         "(%1, 1, '%2', %3, 1, %4, '%5', '1', '%6')")
                     .arg(id)
                     .arg(situacao)
                     .arg(forma)
                     .arg(id + 100)
                     .arg(id + 1000)
                     .arg(chave));
        }
        InsereClausulaIn(14, 40);
        TF_eDoc *w = janela();
        w->configurarParametrosEDoc(QVariant());
        // The other tabs are hidden so that the load tab is the one the print and preview commands
        // work on.
        for (QWidget *aba : {w->TabSheetNFe, w->TabSheetNFSe, w->TabSheetMDFe, w->TabSheetCTe, w->TabSheetViagem})
            w->PageControl1->setTabVisible(w->PageControl1->indexOf(aba), false);
        w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetRomaneio), true);
        w->Q_Romaneio->Open();
        for (w->Q_Romaneio->First(); !w->Q_Romaneio->Eof(); w->Q_Romaneio->Next()) {
            w->Q_Romaneio->Edit();
            w->Q_Romaneio->FieldByName("SEL").SetAsInteger(1);
            w->Q_Romaneio->Post();
        }
        return w;
    }
    QStringList pedidosImprime() const
    {
        QStringList p;
        // Keeps the print requests alone and drops the first path section:
        // "/ManagerAPIWeb/nfe/imprime" becomes "nfe/imprime". The peer's record grows through the
        // whole test, so a test with several runs has to skip the requests of the earlier ones.
        for (const auto &r : peer.requests())
            if (r.path.endsWith("/imprime"))
                p << r.path.section('/', 2) + "?" + r.query;
        return p;
    }

    const QString k1 = "50261212345678000190550010000010011000010016";
    const QString k2 = "50261212345678000190550010000010021000010021";
    FakeManager manager{peer};
    ShellRegistro shell;
    orvik::Shell *anterior = nullptr;
};

} // namespace

TEST_F(ImpressaoTest, ThePdfsOfTheAuthorisedNotesAreMergedIntoOneDanfeAndPrinted)
{
    TF_eDoc *w = carga({{1, "A", 1, k1}, {2, "A", 1, k2}, {3, "D", 1, "X"}});
    MessageScript mensagens;
    mensagens.answer(mrOk);
    w->imprimeFacade();
    // A note in typing goes to the conference list, not to the manager.
    EXPECT_EQ(pedidosImprime(), (QStringList{"nfe/imprime?ChaveNota=" + k1 + "&url=1&ModoImpressao=PDF",
                                             "nfe/imprime?ChaveNota=" + k2 + "&url=1&ModoImpressao=PDF"}));
    // Two PDFs were fetched but one file is printed. The page count read back with qpdf confirms
    // that both notes are in it.
    ASSERT_EQ(shell.impressos.size(), 1);
    EXPECT_TRUE(QFileInfo(shell.impressos[0]).fileName().startsWith("Danfe"));
    QPDF juntado;
    juntado.processFile(shell.impressos[0].toLocal8Bit().constData());
    EXPECT_EQ(QPDFPageDocumentHelper(juntado).getAllPages().size(), 2u);
    // Key 5 is how a note that cannot go to the manager is passed on: the note in typing, id 3, is
    // listed there for the conference print.
    EXPECT_EQ(SelectValue("SELECT string_agg(CAST(numero AS text), ',') FROM orvik.clausula_in WHERE chave = 5").toString(),
              "3");
    EXPECT_EQ(mensagens.texts(), QStringList{"Documentos impressos na impressora padrão!"});
    EXPECT_TRUE(w->btnImprime->isEnabled());
}

TEST_F(ImpressaoTest, AnHtmlAnswerIsNeitherMergedNorPrintedAndIsLoggedInRed)
{
    // The reply has status 200, so the status alone would let the error page through. The content
    // has to be recognised as no PDF before it is merged or printed.
    peer.on("GET", "/pdf/" + k1 + ".pdf", orvik::testing::FakeReply{200, "<html>Erro interno</html>", "text/html"});
    TF_eDoc *w = carga({{1, "A", 1, k1}});
    // No answer is scripted, because this path must not open a message box. The problem is
    // reported in the progress log alone, as its last line and in red.
    MessageScript mensagens;
    w->imprimeFacade();
    EXPECT_TRUE(shell.impressos.isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" | ").toStdString();
    ASSERT_FALSE(w->RichProgresso->Linhas().isEmpty());
    EXPECT_TRUE(w->RichProgresso->Linhas().last().contains("não é um PDF")) << w->RichProgresso->Linhas().last().toStdString();
    EXPECT_EQ(w->RichProgresso->CorDaLinha(w->RichProgresso->Linhas().size() - 1), QColor(Qt::red));
}

TEST_F(ImpressaoTest, PrinterModeNamesTheNotesItCannotPrintAndChecksTheManagersAnswer)
{
    // An empty key in the table stands for k1 and is filled in inside the loop; the other keys
    // belong to notes that must not reach the manager. Emission type 5 lets a note in state D be
    // printed, while with type 1 the same state is refused.
    const struct {
        const char *caso;
        QList<std::tuple<int, QString, int, QString>> notas;
        QStringList mensagens;
        int pedidos;
    } casos[] = {
        {"nothing printable", {{1, "D", 1, "X"}, {2, "P", 1, "Y"}},
         {"Os Documentos 1001, 1002 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"}, 0},
        {"some printed", {{1, "A", 1, ""}, {2, "D", 1, "Y"}},
         {"Os Documentos 1002 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
          "OS outros Documentos Selecionados foram impressos!"},
         1},
        {"contingency prints in any state", {{1, "D", 5, ""}}, {"Documentos impressos na impressora padrão!"}, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // carga() inserts load 40 and the same note ids again, so the rows of the previous case
        // have to go first. Key 14 is cleared too, because carga() adds the load to it once more.
        exec("DELETE FROM orvik_nfe.nota_fiscal; DELETE FROM orvik_mat.nota_saida; DELETE FROM orvik_ven.romaneio");
        LimpaClausulaIn(14);
        QList<std::tuple<int, QString, int, QString>> notas = c.notas;
        for (auto &n : notas)
            if (std::get<3>(n).isEmpty())
                std::get<3>(n) = k1;
        TF_eDoc *w = carga(notas);
        const int antes = pedidosImprime().size();
        w->Q_NFeSelecionada->Close();
        // Printer mode: the selection's first row does not print PDFs.
        w->Q_NFeSelecionada->SQL.Assign({w->Q_NFeSelecionada->SQL.Text().replace("1 IMPRIME_PDF", "0 IMPRIME_PDF")});
        MessageScript mensagens;
        for (int i = 0; i < c.mensagens.size(); ++i)
            mensagens.answer(mrOk);
        w->imprimeFacade();
        EXPECT_EQ(mensagens.texts(), c.mensagens);
        const QStringList feitos = pedidosImprime().mid(antes);
        // The size is a fatal check because the next lines read the first element. Printer mode
        // sends one request with Url=0 and a quantity, where PDF mode sends url=1 and then
        // downloads the file.
        ASSERT_EQ(feitos.size(), c.pedidos);
        if (c.pedidos) {
            EXPECT_EQ(feitos[0], "nfe/imprime?ChaveNota=" + k1 + "&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
        }
    }
    // A manager exception in printer mode is no print.
    exec("DELETE FROM orvik_nfe.nota_fiscal; DELETE FROM orvik_mat.nota_saida; DELETE FROM orvik_ven.romaneio");
    LimpaClausulaIn(14);
    // For the key SEMPDF the manager answers with an exception. The note is authorised and so is
    // not named as unprintable beforehand; the answer itself has to stop the closing message about
    // printed documents.
    TF_eDoc *w = carga({{1, "A", 1, "SEMPDF"}});
    w->Q_NFeSelecionada->SQL.Assign({w->Q_NFeSelecionada->SQL.Text().replace("1 IMPRIME_PDF", "0 IMPRIME_PDF")});
    MessageScript mensagens;
    w->imprimeFacade();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" | ").toStdString();
    EXPECT_TRUE(w->RichProgresso->Linhas().last().startsWith("Documento 1001 não impresso: "));
}

TEST_F(ImpressaoTest, PreviewOpensTheMergedPdfAndACancelledNoteWithoutStripeStopsTheConference)
{
    TF_eDoc *w = carga({{1, "A", 1, k1}, {2, "C", 1, k2}});
    int conferencias = 0;
    w->conferenciaNFe.temDocumentos = [] { return true; };
    // The tally adds 1 for a conference on screen and 100 for one on the printer, so a wrong count
    // would also show which kind was run.
    w->conferenciaNFe.imprimir = [&](bool tela, const QStringList &) { conferencias += tela ? 1 : 100; };
    MessageScript mensagens;
    mensagens.answer(mrOk);
    w->previewFacade();
    // Just note 1001 is downloaded. The cancelled note 2 leads to the warning, and that warning
    // also keeps the conference from running even though the hook says there are documents for it.
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"Buscando documentos eletrônicos...", "Realizando download da NF-e 1001 ...",
                           "Donwload realizado com sucesso, abrindo arquivo ..."}));
    ASSERT_EQ(shell.abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(shell.abertos[0]).fileName().startsWith("Danfe"));
    EXPECT_EQ(mensagens.texts(), QStringList{"ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"});
    EXPECT_EQ(conferencias, 0);

    // Every note authorised: nothing for the conference (key 5 stays empty).
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    // The hook now answers from the real content of key 5. With both notes authorised the key
    // stays empty, and the second preview opens one more file, so the total goes from one to two.
    w->conferenciaNFe.temDocumentos = [] {
        return SelectValue("SELECT count(*) FROM orvik.clausula_in WHERE chave = 5").toInt() > 0;
    };
    w->previewFacade();
    EXPECT_EQ(conferencias, 0);
    EXPECT_EQ(shell.abertos.size(), 2);
}

TEST_F(ImpressaoTest, AReceivedDocumentIsExportedFromItsStoredXmlOrSaysItIsNotAvailableYet)
{
    exec("INSERT INTO orvik_fis.mde_xmlnfe (id_nota_fiscal, codigo_empresa, chave_acesso, especie, numero_documento, "
         "importada) VALUES (60, 1, '" + k1 + "', 'NFe', '555', 1)");
    TF_eDoc *w = janela();
    // The identifier names the screen that called the window. Together with an open query of
    // received documents it makes the window act on that document and not on the load or note
    // lists.
    w->vIdentificador = "Ex_F_Nota_Entrada_Novo";
    w->Q_NotasDestinadas->ParamByName("ID_NOTA_FISCAL").SetAsInteger(60);
    w->Q_NotasDestinadas->Open();
    ASSERT_TRUE(w->documentoDestinadoAtivo());
    w->vTipo = "Exportar";
    w->gerenciarDocumentoDestinado(*w->Q_NotasDestinadas);
    // The record exists but has no stored XML yet, so the export ends with a red line and without
    // asking for a file name.
    EXPECT_EQ(w->RichProgresso->Linhas(), QStringList{"Documento eletrônico ainda não disponibilizado pela Sefaz..."});
    EXPECT_EQ(w->RichProgresso->CorDaLinha(0), QColor(Qt::red));

    exec("UPDATE orvik_fis.mde_xmlnfe SET arquivo_zip_nome = 'NFe" + k1 + "', arquivo_xml = convert_to('<nfeProc/>', 'UTF8')");
    QTemporaryDir pasta;
    MessageScript mensagens;
    mensagens.answerText(pasta.filePath("recebida.xml"));
    // The received-document query was not reopened after the update, and the export still finds
    // the XML. The log holds just the new line, so each call starts with an empty one.
    w->gerenciarDocumentoDestinado(*w->Q_NotasDestinadas);
    QFile f(pasta.filePath("recebida.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "<nfeProc/>");
    EXPECT_EQ(w->RichProgresso->Linhas(), QStringList{"Documento eletrônico salvo na pasta selecionada..."});
    // A cancelled dialog saves and logs nothing.
    mensagens.cancelText();
    // After a cancelled dialog the log is empty: the line of the earlier export was cleared and no
    // new one was written.
    w->gerenciarDocumentoDestinado(*w->Q_NotasDestinadas);
    EXPECT_TRUE(w->RichProgresso->Linhas().isEmpty());
}

TEST_F(ImpressaoTest, AReceivedNoteIsShownFromItsPdfOrItsManagerExceptionIsLogged)
{
    exec("INSERT INTO orvik_fis.mde_xmlnfe (id_nota_fiscal, codigo_empresa, chave_acesso, especie, numero_documento, "
         "importada) VALUES (60, 1, '" + k1 + "', 'NFe', '555', 1), (61, 1, 'SEMPDF', 'NFe', '556', 1)");
    TF_eDoc *w = janela();
    w->configurarParametrosEDoc(QVariant());
    w->vIdentificador = "Ex_F_Nota_Entrada_Novo";
    w->Q_NotasDestinadas->ParamByName("ID_NOTA_FISCAL").SetAsInteger(60);
    w->Q_NotasDestinadas->Open();
    // The preview itself sets vTipo to "Visualizar", so unlike the export above the test does not
    // have to set it first.
    w->previewFacade();
    EXPECT_EQ(w->vTipo, "Visualizar");
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"Buscando documento eletrônico...", "Realizando download da NF-e 555 ...",
                           "Donwload realizado com sucesso, abrindo arquivo ..."}));
    ASSERT_EQ(shell.abertos.size(), 1);

    w->Q_NotasDestinadas->Close();
    w->Q_NotasDestinadas->ParamByName("ID_NOTA_FISCAL").SetAsInteger(61);
    w->Q_NotasDestinadas->Open();
    w->imprimeFacade();
    // The third line, where the opening message stood before, now carries the manager's exception.
    // The count of opened files stays at 1 from the first document.
    EXPECT_EQ(w->RichProgresso->Linhas().value(2).contains("EspdManNFeHandleNotFoundException"), true);
    EXPECT_EQ(shell.abertos.size(), 1);
}

// --- load lookups ------------------------------------------------------------------------

TEST_F(ViagemTest, ACteTitleWithAnyReceiptAndALoadWithBatchItemsOfAnEfdMaterial)
{
    exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento) VALUES (5, 1, 55), (6, 1, 56)");
    // Title 72 has received 0.01 of its 100, the smallest amount that can count. CT-e 6 is linked
    // to both titles, so one title with any receipt is enough; CT-e 5 has just the untouched title
    // 71, and CT-e 7, which does not exist, gives false.
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, valor_recebido) "
         "VALUES (71, 1, 100, 0), (72, 1, 100, 0.01)");
    exec("INSERT INTO orvik_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (5, 71), (6, 71), (6, 72)");
    TF_eDoc *w = janela();
    EXPECT_FALSE(w->tituloCTeRecebido(5));
    EXPECT_TRUE(w->tituloCTeRecebido(6));
    EXPECT_FALSE(w->tituloCTeRecebido(7));

    exec("INSERT INTO orvik_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (4, '04', 'Produto Acabado')");
    exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES "
         "(1, 1, 'Picanha'), (2, 2, 'Lote de picanha'), (3, 3, 'Embalagem')");
    // Material 11 has an EFD item type and material 13 has none. This is the sole difference that
    // matters between loads 40 and 41, since both have an item with a batch.
    exec("INSERT INTO orvik_mat.material (codigo_material, descricao, sequencial_produto, id_tipo_item_efd) VALUES "
         "(11, 'Picanha', 1, 4), (13, 'Embalagem', 3, NULL)");
    exec("INSERT INTO orvik_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto) VALUES (501, 1), (503, 3)");
    exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio) VALUES "
         "(400, 1, 40), (401, 1, 41), (402, 1, 42)");
    exec("INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
         "seq_conta_corrente_entrada) VALUES (1, 400, 1, 501), (2, 401, 3, 503), (3, 402, 1, 501)");
    exec("INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, "
         "sequencial_produto) VALUES (1, 1, 2), (2, 2, 2)");
    // 40: an EFD material with a batch; 41: a batch, but no EFD type; 42: no batch.
    EXPECT_TRUE(w->romaneioPossuiItensLote(40));
    EXPECT_FALSE(w->romaneioPossuiItensLote(41));
    EXPECT_FALSE(w->romaneioPossuiItensLote(42));
}

// --- fuel orders -------------------------------------------------------------------------

TEST_F(RomaneioViagemTest, TheFuelOrdersOfTheTickedCteTripsPrintTwoToAPage)
{
    exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, uf, endereco, numero, bairro, "
         "cidade, fone) VALUES (910, 'Transportes Serra Ltda', '12345678000190', '283001234', 'MS', 'Rua A', '10', "
         "'Centro', 'Campo Grande', '6733330000'), (911, 'João Motorista', '12345678909', NULL, 'MS', NULL, NULL, NULL, "
         "NULL, NULL)");
    // The driver is an employee whose CPF is on the linked entity 911. The printed "CPF:
    // 123.456.789-09" therefore comes through that link, while the manager, who has no entity, is
    // shown by name.
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, id_entidade) VALUES (1, 'João Motorista', 911), "
         "(2, 'Maria Gestora', NULL)");
    exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cidade, uf) VALUES "
         "(30, 'Posto Estrada', 'Dourados', 'MS')");
    exec("INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, numero_placa) VALUES (50, 'Cavalo', 'ABC1D23')");
    exec("INSERT INTO orvik_mat.material (codigo_material, descricao) VALUES (70, 'Diesel S10')");
    exec("UPDATE orvik_fis.cte_viagem SET id_entidade_emitente = 910");
    exec("INSERT INTO orvik_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, id_funcionario) VALUES "
         "(1, 81, 1)");
    // Two open orders of CT-e 8's trips; one cancelled; one of CT-e 9, typed by hand.
    exec("INSERT INTO orvik_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
         "codigo_ordem_abastecimento, codigo_fornecedor, codigo_equipamento, codigo_material_combustivel, "
         "completar_tanque, quantidade_litros, id_funcionario_gestor, data_cancelamento) VALUES "
         "(1, 81, 1001, 30, 50, 70, 1, NULL, 2, NULL), (2, 82, 1002, 30, 50, 70, 0, 350, 2, NULL), "
         "(3, 82, 1003, 30, 50, 70, 0, 100, 2, TIMESTAMP '2026-12-01 10:00'), (4, 83, 1004, 30, 50, 70, 0, 90, 2, NULL)");
    // Key 5 holds CT-e ids for this query, whereas the note printing puts note ids under the same
    // key. CT-e 9 is listed as well, so its absence from the result comes from the query and not
    // from the list.
    InsereClausulaIn(5, 8);
    InsereClausulaIn(5, 9);
    Query ordens;
    ordens.SQL.Assign({TF_eDoc::kSqlAbastecimentoViagem});
    ordens.Open();
    ASSERT_EQ(ordens.RecordCount(), 2);
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("abastecimento.pdf");
    // The report is built from the open query by a static function, so no window is needed. The
    // temporary folder has to live until the file has been read back.
    TF_eDoc::relatorioAbastecimento(ordens)->ExportPdf(pdf);
    QPDF arquivo;
    arquivo.processFile(pdf.toLocal8Bit().constData());
    EXPECT_EQ(QPDFPageDocumentHelper(arquivo).getAllPages().size(), 1u);
    QProcess leitor;
    // The text is read with the external program pdftotext, which must be installed where the
    // tests run. The "-" makes it write to its standard output instead of a file, and the wait is
    // limited to 60 seconds.
    leitor.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(leitor.waitForFinished(60000));
    const QString texto = QString::fromUtf8(leitor.readAllStandardOutput());
    EXPECT_EQ(texto.count("ORDEM DE ABASTECIMENTO"), 2);
    // Order number 1001 is printed with six digits as 001001. The order flagged to fill the tank
    // has no quantity and prints words instead, while 350 litres become "350,00 LITROS".
    for (const char *esperado : {"001001", "001002", "COMPLETAR O TANQUE", "350,00 LITROS", "Posto Estrada",
                                 "Dourados - MS", "ABC1D23", "João Motorista", "CPF: 123.456.789-09", "Diesel S10",
                                 "Maria Gestora", "CNPJ: 12.345.678/0001-90", "Transportes Serra Ltda"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    // Order 1003 was cancelled and 1004 belongs to the CT-e typed by hand. Their numbers must be
    // missing from the page as well as from the row count.
    EXPECT_FALSE(texto.contains("001003"));
    EXPECT_FALSE(texto.contains("001004"));
}

TEST_F(RomaneioViagemTest, AFuelOrderWithNothingToPrintOnlyWarnsAndThePreviewGivesTheButtonsBack)
{
    TF_eDoc *w = naCarga();
    MessageScript mensagens;
    mensagens.answer(mrOk);
    // No order exists yet, so the call ends with the warning. No modal dialog is scripted at this
    // point, because no preview may open.
    w->previewAbastecimentoViagem(false);
    EXPECT_EQ(mensagens.texts(), QStringList{"Não foi Encontrado Dados para a Impressão!"});

    exec("INSERT INTO orvik_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, "
         "codigo_ordem_abastecimento, quantidade_litros) VALUES (1, 81, 2001, 80)");
    ModalScript modal;
    bool desligados = false;
    // The script runs while the preview is open, which is the one moment when the send button can
    // be seen disabled. Closing the dialog from here lets the call return, and the button must
    // then be enabled again.
    modal.then([&](QDialog &d) {
        desligados = !w->btnEnvia->isEnabled();
        d.done(mrOk);
    });
    w->previewAbastecimentoViagem(false);
    EXPECT_TRUE(desligados);
    EXPECT_TRUE(w->btnEnvia->isEnabled());
}

TEST_F(RomaneioViagemTest, TheLoadGridIsExportedAsTheUserSeesItIntoTheChosenFile)
{
    // The grid export goes through a function installed from outside, so the xlsx writer has to be
    // registered before the button is clicked.
    orvik::InstalaExportadorGrade(&orvik::ExportaGradeXlsx);
    TF_eDoc *w = naCarga();
    QTemporaryDir pasta;
    MessageScript mensagens;
    // Two dialogs follow each other: the file name is asked for first and the closing message
    // comes after the file is written. The answers are queued in that order.
    mensagens.answerText(pasta.filePath("romaneio.xlsx")).answer(mrOk);
    w->btnExportarExcel->click();
    ASSERT_NE(mensagens.last(), nullptr);
    EXPECT_EQ(mensagens.last()->text, "Exportação do grid concluída.");
    const QFileInfo arquivo(pasta.filePath("romaneio.xlsx"));
    ASSERT_TRUE(arquivo.exists());
    EXPECT_GT(arquivo.size(), 0);
    QFile f(arquivo.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK"); // an xlsx workbook is a zip archive

    // An empty load list asks for nothing (an unanswered dialog would fail the test).
    LimpaClausulaIn(14);
    // Clearing the key does not touch the open list; it has to be closed and opened again to
    // become empty.
    w->Q_Romaneio->Close();
    w->Q_Romaneio->Open();
    w->btnExportarExcel->click();
    EXPECT_EQ(mensagens.pendingAnswers(), 0);
}
