// The list of NF-e left in EPEC contingency: what it lists and counts, the
// marks in memory, the run that hands the marked notes to the manager's
// resolve and copies its log, and the regeneration of the NF-e rows from
// their source notes.
#include "edoc/dialogs/U_eDocContingenciaEPEC.h"
#include "edoc/tests/EdocTest.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QLabel>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Drives the EPEC contingency list over five notes in a test database and checks its rows, marks,
// labels, log and the stored NF-e rows. SetUp inserts the notes and creates the selection query
// and log; abre then wires both into the form, with a double in place of the resolve. ids, marcas
// and marca work on the form kept in lista, so abre has to come first. The double writes what it
// receives to entregues and selecaoDoManager, and the tests read there what a run handed over.
class ContingenciaEPECTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the inserts would run on a database that was not prepared.
        if (HasFatalFailure())
            return;
        exec("INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (5, 55, 'Mercado Um')");
        // 40 pending and 41 rejected in EPEC; 42 authorised and 43 in typing in EPEC; 44 pending in normal mode.
        const struct {
            int id;
            const char *situacao;
            int forma;
        } notas[] = {{40, "P", 4}, {41, "R", 4}, {42, "A", 4}, {43, "D", 4}, {44, "P", 1}};
        // The document number is 1000 plus the id, so note 41 is NF-e 1041, the number the
        // regeneration error is expected to name. Each note starts with a total of 100, which
        // makes the later 350 on note 40 a visible change.
        for (const auto &n : notas)
            exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
                         "numero_documento, serie, especie, tipo_documento, id_entidade, razao_social, valor_total, "
                         "data_emissao) VALUES (%1, 1, '%2', %3, '%4', '1', 'NFE', 1, 5, 'Mercado Um', 100, "
                         "DATE '2026-12-01')")
                     .arg(n.id)
                     .arg(n.situacao)
                     .arg(n.forma)
                     .arg(1000 + n.id));
        selecionadas = new Query;
        // Reads the id list stored under key 1, so its rows are the notes selected there when the
        // query runs. The fixed order lets the tests compare plain lists.
        selecionadas->SQL.SetText("SELECT CI.NUMERO ID_NOTA_FISCAL FROM ORVIK.CLAUSULA_IN CI WHERE CI.CHAVE = 1 "
                                  "ORDER BY 1");
        selecionadas->RequestLive = false;
        log = new TRichLog;
    }
    void TearDown() override
    {
        // The form goes before the query and the log because its Manager holds plain pointers to
        // both. lista is null in a test that never calls abre.
        if (lista)
            lista->Free();
        delete selecionadas;
        delete log;
        EdocTest::TearDown();
    }
    // Fills the Manager fields before activating the form, and keeps the form in lista for the
    // helpers and TearDown. Call it once per test: a second call would overwrite the pointer and
    // TearDown would free just the newer form.
    TF_eDocContingenciaEPEC *abre()
    {
        lista = CreateForm<TF_eDocContingenciaEPEC>();
        lista->Manager.Q_NFeSelecionada = selecionadas;
        lista->Manager.RichProgresso = log;
        lista->Manager.resolverNFeFacade = [this](Query &notas) {
            // The manager's resolve as a double: it walks the notes handed over and logs.
            selecaoDoManager.clear();
            for (selecionadas->First(); !selecionadas->Eof(); selecionadas->Next())
                selecaoDoManager << selecionadas->FieldByName("ID_NOTA_FISCAL").AsInteger();
            entregues.clear();
            // Starts at the row where the form left the query, without calling First. Matching ids
            // therefore also prove that the form hands the notes over positioned on the first one.
            for (; !notas.Eof(); notas.Next())
                entregues << notas.FieldByName("ID_NOTA_FISCAL").AsInteger();
            // Extra cursor moves on a run whose list holds two notes. A sent counter without an
            // upper limit would go past the total here.
            for (int i = 0; i < 5; ++i)
                notas.First();
            // Clearing first makes each run leave the same two lines, and their different colours
            // let the transmit test check that colour is copied along with text.
            log->Limpa();
            AdicionaLinhaLog(log, "Rejeição 539", Qt::red);
            AdicionaLinhaLog(log, "Autorizada", Qt::darkGreen);
        };
        ativa(lista);
        return lista;
    }
    // Returns the ids in the order of the form's query, so a comparison checks the sorting too.
    // The walk ends past the last row; code that needs a current row has to position the query
    // again, as marca does with Locate.
    QList<int> ids()
    {
        QList<int> r;
        for (lista->Q_Notas->First(); !lista->Q_Notas->Eof(); lista->Q_Notas->Next())
            r << lista->Q_Notas->FieldByName("ID_NOTA_FISCAL").AsInteger();
        return r;
    }
    // Values come in the same row order as ids, so the first mark belongs to the first id.
    QList<int> marcas()
    {
        QList<int> r;
        for (lista->Q_Notas->First(); !lista->Q_Notas->Eof(); lista->Q_Notas->Next())
            r << lista->Q_Notas->FieldByName("SEL").AsInteger();
        return r;
    }
    // ASSERT_TRUE leaves just this helper when the id is not listed. The calling test goes on with
    // the mark unchanged and fails at its own comparisons as well.
    void marca(int id, int valor)
    {
        ASSERT_TRUE(lista->Q_Notas->Locate("ID_NOTA_FISCAL", id));
        lista->Q_Notas->Edit();
        lista->Q_Notas->FieldByName("SEL").SetAsInteger(valor);
        lista->Q_Notas->Post();
    }

    TF_eDocContingenciaEPEC *lista = nullptr;
    Query *selecionadas = nullptr;
    TRichLog *log = nullptr;
    // The first list holds ids read through the shared selection query, the second those from the
    // query passed as argument. A test presets entregues to -1 to tell a resolve that ran over
    // nothing from one that was not called.
    QList<int> selecaoDoManager, entregues;
};

TEST_F(ContingenciaEPECTest, ListsPendingAndRejectedEpecNotesAndThoseItProcessedWithTheirCounters)
{
    InsereClausulaIn(2, 42.0);   // left by an earlier list: cleared when the list is created
    auto *f = abre();
    SavePicture(f, "edoc_contingencia_epec");
    // Notes 42 and 43 are in EPEC but in other states, and 44 is pending with emission form 1, so
    // two of the five remain.
    EXPECT_EQ(ids(), (QList<int>{40, 41}));
    EXPECT_EQ(marcas(), (QList<int>{1, 1}));
    EXPECT_EQ(f->lblEnviados->text(), "Documentos Enviados: 0 / 2");
    EXPECT_EQ(f->lblAutorizados->text(), "Autorizados: 0");
    // Note 40 is pending and 41 rejected, yet both are counted: the label is not a count of
    // rejected notes alone.
    EXPECT_EQ(f->lblComErro->text(), "Com Erro: 2");

    // Notes this list processed stay listed with their new state; one in typing is marked.
    InsereClausulaIn(2, 42.0);
    // Key 2 holds the notes the list has processed. Opening the form emptied it, so the ids go in
    // again before Localiza reads them.
    InsereClausulaIn(2, 43.0);
    clica(f->B_Localiza);
    EXPECT_EQ(ids(), (QList<int>{40, 41, 42, 43}));
    // The zero belongs to 42, which is authorised and comes back unmarked; it is also the one
    // counted in the label checked next.
    EXPECT_EQ(marcas(), (QList<int>{1, 1, 0, 1}));
    EXPECT_EQ(f->lblAutorizados->text(), "Autorizados: 1");
    EXPECT_EQ(f->lblEnviados->text(), "Documentos Enviados: 0 / 4");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_nfe.nota_fiscal WHERE situacao = 'P' AND id_nota_fiscal = 40"), "1");
}

TEST_F(ContingenciaEPECTest, MarkButtonsSetEveryRowAndInvertingAnAllMarkedListClearsIt)
{
    auto *f = abre();
    const struct {
        orvik::SpeedButton *botao;
        // Expected marks of notes 40 and 41. The steps build on each other: the list opens all
        // marked, so the first inversion clears it and the second marks it again. Reordering the
        // table changes the expected values.
        QList<int> esperado;
    } passos[] = {
        {f->btnInverterSelecao, {0, 0}},
        {f->btnInverterSelecao, {1, 1}},
        {f->btnDesmarcarTodos, {0, 0}},
        {f->btnSelecionarTodos, {1, 1}},
    };
    for (const auto &p : passos) {
        clica(p.botao);
        EXPECT_EQ(marcas(), p.esperado) << p.botao->objectName().toStdString();
    }
    // Gives a mixed list, marks 1 and 0, which must invert row by row to 0 and 1 instead of being
    // cleared as a whole.
    marca(41, 0);
    clica(f->btnInverterSelecao);
    EXPECT_EQ(marcas(), (QList<int>{0, 1}));
    // The marks live in memory only.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_nfe.nota_fiscal WHERE situacao IN ('P', 'R')"), "3");
}

TEST_F(ContingenciaEPECTest, TransmitHandsOnlyTheMarkedNotesToTheResolveAndCopiesItsLog)
{
    auto *f = abre();
    marca(41, 0);
    clica(f->B_Transmitir);
    // Unmarking 41 must show in both places a resolve can read, the query passed to it and the
    // manager's own selection.
    EXPECT_EQ(entregues, (QList<int>{40}));
    EXPECT_EQ(selecaoDoManager, (QList<int>{40}));
    // The double logs two lines, so the third one comes from the form after the resolve returns.
    EXPECT_EQ(f->RichProgresso->Linhas(), (QStringList{"Rejeição 539", "Autorizada", "Processo Concluído"}));
    EXPECT_EQ(f->RichProgresso->CorDaLinha(0), QColor(Qt::red));
    EXPECT_EQ(f->RichProgresso->CorDaLinha(1), QColor(Qt::darkGreen));
    // The resolve's moves count sent documents, never beyond the list's total.
    EXPECT_EQ(f->lblEnviados->text(), "Documentos Enviados: 2 / 2");
    EXPECT_FALSE(f->vEnviandoSefaz);
    EXPECT_TRUE(f->B_Transmitir->isEnabled() && f->B_Resolver->isEnabled());
    // The list shows every note again; the processed one stays listed after Localiza.
    EXPECT_EQ(ids(), (QList<int>{40, 41}));
    // Plays the part of a successful transmission. State A alone would not bring note 40 into the
    // list; it stays because the run recorded it as processed.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 40");
    clica(f->B_Localiza);
    EXPECT_EQ(ids(), (QList<int>{40, 41}));
    EXPECT_EQ(f->lblAutorizados->text(), "Autorizados: 1");

    // With no row marked the resolve still runs, over nothing.
    clica(f->btnDesmarcarTodos);
    // No note has this id, and the double clears the list when it starts. An empty list afterwards
    // proves that the resolve was called.
    entregues = {-1};
    clica(f->B_Transmitir);
    EXPECT_TRUE(entregues.isEmpty());
    EXPECT_TRUE(selecaoDoManager.isEmpty());
}

TEST_F(ContingenciaEPECTest, ResolveRegeneratesEachMarkedNoteFromItsSourceInsideTheReplicationBracket)
{
    // 40: an invoiced note (origin F) whose NF-e items are out of date and one too many;
    // 41: a settlement note (FE) with a species and a description item.
    exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (7, 700, 'Costela')");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, valor_total) "
         "VALUES (400, 1, 1040, '1', 350)");
    // The expected totals show the KG item valued by its weight, 10 x 20 = 200, not by its
    // quantity of 2. The UN item, with no weight, uses its quantity, 3 x 50 = 150. Together they
    // give the 350 checked on the note.
    exec("INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, "
         "sequencial_produto, codigo_unidade_medida, quantidade, peso, valor_unitario) VALUES "
         "(4001, 400, 7, 'KG', 2, 10, 20), (4002, 400, 7, 'UN', 3, 0, 50)");
    exec("UPDATE orvik_nfe.nota_fiscal SET origem = 'F', sequencial_nota = 400 WHERE id_nota_fiscal = 40");
    // Three old rows stand against two source items: 900 and 901 must keep their ids and take new
    // content, while 902 must disappear.
    exec("INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, total_item) VALUES "
         "(900, 40, 1, 'velho', 1), (901, 40, 2, 'velho', 1), (902, 40, 3, 'sobra', 1)");
    // This row hangs on item 900 by its id, so it shows whether the regeneration keeps what is
    // attached to an item that still exists.
    exec("INSERT INTO orvik_nfe.item_nota_exportacao_indireta (id_item_nota, ordem, numero_registro, chave_nfe, "
         "quantidade) VALUES (900, 1, 'RE1', 'K', 1)");
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (3, 'BOI')");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total) "
         "VALUES (410, 1, 1041, 900)");
    exec("INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total, codigo_unidade_medida) VALUES (4101, 410, 3, 2, 400, 800, 'CB')");
    exec("INSERT INTO orvik_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao, "
         "quantidade, valor_unitario, valor_total_item, codigo_unidade_medida) VALUES "
         "(4102, 410, 'Frete do gado', 1, 100, 100, 'UN')");
    exec("UPDATE orvik_nfe.nota_fiscal SET origem = 'FE', sequencial_nota = 410 WHERE id_nota_fiscal = 41");
    auto *f = abre();
    f->ProcessaNotas(true);
    EXPECT_EQ(entregues, (QList<int>{40, 41}));

    EXPECT_EQ(scalar("SELECT string_agg(numero_item || ':' || id_item_nota || ':' || descricao || ':' || total_item, "
                     "' ' ORDER BY numero_item) FROM orvik_nfe.item_nota WHERE id_nota_fiscal = 40"),
              "1:900:Costela:200.00 2:901:Costela:150.00");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_nfe.item_nota_exportacao_indireta WHERE id_item_nota = 900"), "1");
    EXPECT_EQ(scalar("SELECT valor_total || ' ' || valor_produtos FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 40"),
              "350.00 350.00");
    // The species item, 2 x 400 = 800, is numbered before the description item of 100.
    EXPECT_EQ(scalar("SELECT string_agg(descricao || ':' || total_item, ' ' ORDER BY numero_item) "
                     "FROM orvik_nfe.item_nota WHERE id_nota_fiscal = 41"),
              "BOI:800.00 Frete do gado:100.00");
    EXPECT_EQ(scalar("SELECT pkg_rpl.replication_mode()"), "f");

    // An origin whose source notes this system does not keep stops the run before the resolve.
    exec("UPDATE orvik_nfe.nota_fiscal SET origem = 'ES', sequencial_nota = 1 WHERE id_nota_fiscal = 41");
    clica(f->B_Localiza);
    entregues = {-1};
    const QString erro = Erro([&] { f->ProcessaNotas(true); });
    EXPECT_TRUE(erro.startsWith("Não foi possível regerar a NF-e 1041 (nota 41): ")) << erro.toStdString();
    EXPECT_TRUE(erro.contains("A NF-e de origem ES não pode ser regerada: as notas dessa origem não existem neste "
                              "sistema."))
        << erro.toStdString();
    // The preset value is still there, so the error in regenerating note 41 ended the run before
    // the resolve was called.
    EXPECT_EQ(entregues, (QList<int>{-1}));
    // A failed run has to leave the same state as a finished one: replication mode off, button
    // enabled and sending flag down. Otherwise the next run would start from a half-finished
    // state.
    EXPECT_EQ(scalar("SELECT pkg_rpl.replication_mode()"), "f");
    EXPECT_TRUE(f->B_Resolver->isEnabled());
    EXPECT_FALSE(f->vEnviandoSefaz);
}

TEST_F(ContingenciaEPECTest, TheManagerWindowOpensTheListOverItsSelectionAndResolve)
{
    auto *w = CreateForm<TF_eDoc>();
    ModalScript modal;
    bool aberta = false;
    // Opening the list is modal, so the checks run inside this hook, and its reject lets the
    // opener return to the test.
    modal.then([&](QDialog &d) {
        auto *f = qobject_cast<TF_eDocContingenciaEPEC *>(&d);
        ASSERT_TRUE(f);
        aberta = true;
        // Comparing pointers proves that the list works on the window's own query and log and not
        // on copies. The resolve is only checked for being set; it is not called here.
        EXPECT_EQ(f->Manager.Q_NFeSelecionada, w->Q_NFeSelecionada);
        EXPECT_EQ(f->Manager.RichProgresso, w->RichProgresso);
        EXPECT_TRUE(bool(f->Manager.resolverNFeFacade));
        d.reject();
    });
    orvik::edoc::Abridores().ContingenciaEPEC(w);
    // The checks above sit in a hook, so without this line the test would pass even if no dialog
    // had opened.
    EXPECT_TRUE(aberta);
    w->Free();
}

} // namespace
