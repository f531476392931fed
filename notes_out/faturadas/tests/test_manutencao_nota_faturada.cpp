// Adding, changing and deleting invoiced notes by hand: the add mode, the
// new-row defaults, the checks before a post and what follows it, the FRIG
// companions of a delete in its transaction; the volumes and remarks
// dialogs, the freight button and what the receivable titles read of the list.
#include "NotaFaturadaFixture.h"

#include "framework/db/Errors.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/FreteNotaFaturada.h"
#include "notes_out/faturadas/U_AtualizaObservacaoNota.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"
#include "notes_out/faturadas/U_Nota_Faturada_Volumes.h"
#include "receivables/titles/NotasSaidaAbertas.h"

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaFaturadaTest;

namespace {

// Base for the maintenance tests: it keeps keys made by the window apart from fixed ones and adds
// short readers for the audit log and the note count.
class ManutencaoNotaFaturada : public NotaFaturadaTest {
protected:
    void SetUp() override
    {
        NotaFaturadaTest::SetUp();
        // The next key drawn is 1001, so a note added through the window cannot collide with the
        // small keys that the tests pass to Nota.
        exec("SELECT setval('orvik_mat.sq_nota_saida', 1000)");   // clear of the fixtures' keys
    }
    QString Auditorias()
    {
        // Builds "action|text" entries joined by ';' in the order they were written. split_part
        // cuts the text at " - Usuário", so the expected strings need not know which user ran the
        // test. With no entries string_agg gives null.
        return scalar("SELECT string_agg(action || '|' || split_part(observacao, ' - Usuário', 1), ';' "
                      "ORDER BY id_log_orvik) FROM orvik.log_orvik WHERE form = 'F_Nota_Faturada'");
    }
    int Notas() { return scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida").toInt(); }
    void Frigorifico() { exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'"); }
};

// Covers both sides of the add mode: a direct insert is refused and leaves the query browsing,
// while the add button sets novo_registro to 1 for as long as the detail is open and back to 0
// afterwards.
TEST_F(ManutencaoNotaFaturada, RowsAreAddedOnlyThroughAdicionaAndANoteWithoutNumberIsNotKept)
{
    // The audit entries compared at the end are written with this setting at 0.
    exec("UPDATE orvik.config_orvik SET ativa_log_auditoria = 0");
    Nota(1, 101, "G", 100);
    TF_Nota_Faturada &l = Lista();
    EXPECT_THROW(l.Q_Nota_Fiscal->Insert(), AbortException);
    EXPECT_EQ(l.Q_Nota_Fiscal->State(), DataSetState::Browse);

    ModalScript modal;
    // The hook is queued before the click, since the click does not return until the detail is
    // closed. The cast is unchecked and relies on the detail being the next dialog to open.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Faturamento_Nota_Saida &>(d);
        EXPECT_EQ(e.windowTitle(), "Detalhes Nota Fiscal");
        EXPECT_EQ(l.novo_registro, 1);
        Query &q = *l.Q_Nota_Fiscal;
        EXPECT_EQ(q.State(), DataSetState::Insert);
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(), 7);
        EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), "G");
        EXPECT_EQ(q.FieldByName("SERIE").AsString(), "1");
        EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), "NF");
        EXPECT_EQ(q.FieldByName("TIPO_FRETE").AsString(), "C");
        EXPECT_TRUE(q.FieldByName("NOTA_SAIDA").IsNull());   // typed in the detail outside the FRIG and SOAP lines of business
        // Order, customer and category are filled in so that the missing number is the only thing
        // left to keep the note from being stored.
        q.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(70);
        q.FieldByName("CODIGO_CLIENTE").SetAsInteger(60);
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(5);
        e.B_Grava->Click();
    });
    l.B_Adiciona->Click();
    // Proves that the detail did open. Without this check a dialog that never came up would skip
    // all expectations inside the hook and the test could still pass.
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(l.novo_registro, 0);
    EXPECT_EQ(Notas(), 1);
    EXPECT_EQ(Numeros(), QList<int>{101});
    // Both entries remain although no note was kept: one from pressing add, one from pressing
    // save. Number and value are blank in the second because neither was filled in.
    EXPECT_EQ(Auditorias(), QStringLiteral("insert|(Inclusão);update|(Gravação) -  Nota Saída:  - Valor Total: "));
}

// Follows one new note from its proposed number to the stored one: 341 is proposed, two wrong
// orders are refused, another row takes 341, and the note is stored as 342.
TEST_F(ManutencaoNotaFaturada, AFrigNoteTakesTheNextNumberOfItsSeriesAndNeedsAnOrderOfTheShippingList)
{
    Frigorifico();
    exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (2, 'Empresa Dois', 'FRIG');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social) VALUES (30, 'Transportes Sul');
UPDATE orvik_ven.parametros SET sequencial_transportadora = 30;
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (72, 720, 1, 60, 8);
)SQL");
    Nota(1, 101, "G", 100);
    Nota(2, 340, "I", 100, 70, 8);
    // Puts the 340 in another company. Since the note is proposed as 341, the numbering looks past
    // the company and the shipping list; 101 alone would lead to 102.
    exec("UPDATE orvik_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 2");   // same series, other company
    TF_Nota_Faturada &l = Lista();
    MessageScript messages;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Faturamento_Nota_Saida &>(d);
        Query &q = *l.Q_Nota_Fiscal;
        EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsInteger(), 341);
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger(), 30);
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 0);
        EXPECT_EQ(q.FieldByName("ESPECIE_VOLUMES").AsString(), "CARNE BOVINA");
        q.FieldByName("CODIGO_CLIENTE").SetAsInteger(60);
        // Order 0 is the default of the new row and stands for no choice, while 72 exists but
        // belongs to list 8. Both get the same message, and the row stays in insert state so the
        // user can correct the order and save again.
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsInteger(5);
        // Order 0, then an order of another shipping list: refused.
        for (int pedido : {0, 72}) {
            q.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(pedido);
            EXPECT_THROW(e.B_Grava->Click(), AbortException) << pedido;
            // Guards the next line, which dereferences the result: last() is null as long as no
            // message was shown.
            ASSERT_NE(messages.last(), nullptr);
            EXPECT_EQ(messages.last()->text, QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"));
            EXPECT_EQ(q.State(), DataSetState::Insert);
        }
        // Meanwhile another session stored 341 in the note's company, species
        // and series: the note takes 342.
        exec(QStringLiteral("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, "
                            "especie, serie, situacao) VALUES (3, %1, 341, '%2', '1', 'G')")
                 .arg(q.FieldByName("CODIGO_EMPRESA").AsInteger())
                 .arg(q.FieldByName("ESPECIE").AsString()));
        // The earlier refusals leave nothing behind: with an order of list 7 the same open row can
        // be saved. The number is settled at this save, not when the row was created.
        q.FieldByName("SEQUENCIAL_PEDIDO").SetAsInteger(71);
        e.B_Grava->Click();
    });
    l.B_Adiciona->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    // Note 1 is excluded by key. The row inserted in the meantime has no shipping list, so it does
    // not match either and the new note alone is returned.
    EXPECT_EQ(scalar("SELECT nota_saida || '/' || sequencial_pedido || '/' || especie_volumes FROM orvik_mat.nota_saida "
                     "WHERE sequencial_romaneio = 7 AND sequencial_nota_saida NOT IN (1)"),
              "342/71/CARNE BOVINA");
    EXPECT_EQ(Numeros(), (QList<int>{101, 342}));
    EXPECT_FALSE(database().InTransaction());
}

// The same stamp may not appear on two notes once one of them is printed. S-9 is on printed 102,
// so generated 101 may not take it, while the unused S-10 is accepted.
TEST_F(ManutencaoNotaFaturada, AStampPrintedOnAnotherNoteRefusesTheChange)
{
    exec("UPDATE orvik_ven.parametros SET utiliza_selo_fiscal = 1");
    Nota(1, 101, "G", 100);
    Nota(2, 102, "I", 100, 71);
    Nota(3, 103, "G", 100, 71);
    exec("UPDATE orvik_mat.nota_saida SET selo_fiscal = 'S-9' WHERE sequencial_nota_saida = 2");
    TF_Nota_Faturada &l = Lista();
    Vai(101);
    EXPECT_EQ(l.Q_Nota_Fiscal->FieldByName("SELO_FISCAL_NUMERO").EditMask, "0000000 0");
    EXPECT_TRUE(l.DBGrid1->Column(10)->Visible());
    EXPECT_FALSE(l.DBGrid1->isReadOnly());
    MessageScript messages;
    Query &q = *l.Q_Nota_Fiscal;
    q.Edit();
    q.FieldByName("SELO_FISCAL").SetAsString("S-9");
    EXPECT_THROW(q.Post(), AbortException);
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "));
    // The refused post leaves the row in edit state with S-9 still in it. Cancel drops that value,
    // so the second attempt starts from the stored row.
    q.Cancel();
    // Another stamp is stored at once by the post.
    q.Edit();
    q.FieldByName("SELO_FISCAL").SetAsString("S-10");
    q.FieldByName("SELO_FISCAL_SERIE").SetAsString("A");
    q.Post();
    EXPECT_EQ(scalar("SELECT selo_fiscal || selo_fiscal_serie FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "S-10A");
    // No change is left waiting in the query, so the post alone wrote the stamp and no separate
    // save step is needed.
    EXPECT_FALSE(q.UpdatesPending());
    // A printed note's row is read-only.
    Vai(102);
    EXPECT_TRUE(l.DBGrid1->isReadOnly());
}

// Sets up a FRIG note with the records that hang on it, so the tests can check that a delete takes
// them all along or leaves them all in place.
class ExclusaoFrigorifico : public ManutencaoNotaFaturada {
protected:
    // FRIG note 101 (order 70) of distributed shipping list 7 with its list row,
    // an open title 500 and a batch distributed to its item; note 102 of order 71.
    void SetUp() override
    {
        ManutencaoNotaFaturada::SetUp();
        Frigorifico();
        contexto->marchant = 1;
        Nota(1, 101, "G", 100);
        Nota(2, 102, "G", 100, 71);
        // Rows are inserted before those that refer to them. Title 500 is tied to note 1, and
        // batch 85 is tied both to order 70 through item 80 and to note 1 through item 90, so
        // deleting note 101 has to deal with each.
        exec(R"SQL(
INSERT INTO orvik_ven.item_romaneio (sequencial_romaneio, sequencial_pedido, sequencial_nota_saida) VALUES
  (7, 70, 1), (7, 71, 2);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Dup');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_especie_titulo,
       numero_titulo, codigo_cliente, data_emissao, data_vencimento, valor) VALUES
  (500, 1, 11, '101-1', 60, DATE '2024-03-03', DATE '2024-04-03', 100);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
       sequencial_pedido) VALUES (500, 1, 70);
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (9, 9, 'Traseiro');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (80, 70, 9);
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, peso)
  VALUES (90, 1, 10);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
       distribuido, id_item_saida_produto) VALUES (85, 80, 9, 1, 90);
)SQL");
    }
    QString Estado()
    {
        // Gives note numbers, shipping list rows, titles and the batch in one string: "101,102 2 1
        // 1/90" at the start. The batch subquery has no aggregate, so the table must hold exactly
        // one row: PostgreSQL rejects a second one, and with none the whole string would be null.
        return scalar("SELECT (SELECT string_agg(nota_saida::text, ',' ORDER BY nota_saida) FROM orvik_mat.nota_saida)"
                      " || ' ' || (SELECT COUNT(*) FROM orvik_ven.item_romaneio) || ' ' ||"
                      " (SELECT COUNT(*) FROM orvik_fin.titulo_receber) || ' ' ||"
                      " (SELECT distribuido || '/' || COALESCE(id_item_saida_produto::text, '-')"
                      "    FROM orvik_ven.item_pedido_lote)");
    }
    void Exclui(int numero)
    {
        TF_Nota_Faturada &l = Lista();
        Vai(numero);
        // A failed ASSERT here leaves only this helper, not the calling test, which then goes on
        // to compare the state.
        ASSERT_TRUE(l.B_Excluir->isEnabled());
        MessageScript messages;
        messages.answer(mrYes);
        // The confirmation is already queued when the click asks for it. An error raised by the
        // delete leaves through this call, and the tests below catch it from Exclui.
        l.B_Excluir->Click();
    }
};

TEST_F(ExclusaoFrigorifico, DeletingAFrigNoteRemovesItsListRowsAndTitlesAndReleasesItsBatches)
{
    Exclui(101);
    // Read against the starting state: 101 is gone, one of two list rows is left, the title is
    // removed, and the batch is kept but no longer distributed or tied to an item. Note 102 and
    // its row are untouched.
    EXPECT_EQ(Estado(), "102 1 0 0/-");
    EXPECT_EQ(Numeros(), QList<int>{102});
    EXPECT_FALSE(database().InTransaction());
}

TEST_F(ExclusaoFrigorifico, AFaultInTheNotesOwnDeleteLeavesEverything)
{
    // The trigger raises an error as soon as the note's own row is about to be deleted. Whatever
    // was done to the list rows, title and batch before that point must be rolled back with it.
    exec(R"SQL(
CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'nota bloqueada'; END $$;
CREATE TRIGGER recusa BEFORE DELETE ON orvik_mat.nota_saida FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa();
)SQL");
    try {
        Exclui(101);
        // Reached only if no exception came out of the delete, so the test cannot pass merely
        // because the catch block was skipped.
        ADD_FAILURE() << "the delete went through";
    } catch (const Error &e) {
        EXPECT_TRUE(e.Message().contains("nota bloqueada")) << e.Message().toStdString();
    }
    EXPECT_EQ(Estado(), "101,102 2 1 1/90");
    EXPECT_FALSE(database().InTransaction());
}

// A settled title and one received in part (its DATA_BAIXA still empty) both
// stop the delete, naming the title, and the receipt stays.
TEST_F(ExclusaoFrigorifico, AReceivedTitleRefusesTheDelete)
{
    for (const char *recebido : {"UPDATE orvik_fin.titulo_receber SET data_baixa = DATE '2024-03-20'",
                                 "INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, "
                                 "sequencial_titulo_receber, valor_bruto, valor_liquido, data) "
                                 "VALUES (1, 500, 40, 40, DATE '2024-03-20')"}) {
        SCOPED_TRACE(recebido);
        // Clears both kinds of receipt first, so each turn tests one of them alone. Otherwise the
        // settlement date of the first turn would still refuse the delete in the second and hide a
        // missing check for partial receipts.
        exec("DELETE FROM orvik_fin.recebimento_titulo");
        exec("UPDATE orvik_fin.titulo_receber SET data_baixa = NULL, valor_recebido = 0");
        exec(recebido);
        try {
            Exclui(101);
            ADD_FAILURE() << "the delete went through";
        } catch (const Error &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Operação não permitida! O Título 500 (101-1) já foi baixado."));
        }
        EXPECT_EQ(Estado(), "101,102 2 1 1/90");
    }
    // The one receipt comes from the second turn, as the first only sets a date. It shows that the
    // refused delete did not remove the 40 received.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.recebimento_titulo"), "1");
}

// The entries record the pressing of the buttons, not the outcome: the change is cancelled and the
// delete is answered with No, yet both are logged. The value is written with a decimal comma and
// no padding, 1234.5 as "1234,5".
TEST_F(ManutencaoNotaFaturada, ChangeAndDeleteWriteTheirAuditEntriesWhenPressed)
{
    exec("UPDATE orvik.config_orvik SET ativa_log_auditoria = 0");
    Nota(1, 101, "G", 1234.5);
    TF_Nota_Faturada &l = Lista();
    ModalScript modal;
    modal.thenClose(mrCancel);
    l.B_Modifica->Click();
    MessageScript messages;
    messages.answer(mrNo);   // the delete is not confirmed
    l.B_Excluir->Click();
    EXPECT_EQ(Notas(), 1);
    EXPECT_EQ(Auditorias(), QStringLiteral("update|(Alteração) - Nota Saída: 101 - Valor Total: 1234,5;"
                                           "delete|(Exclusão) - Nota Saída: 101"));
}

TEST_F(ManutencaoNotaFaturada, TheVolumesEditorStoresTheTypedVolumes)
{
    Nota(1, 101, "G", 100);
    Nota(2, 102, "I", 100, 71);
    TF_Nota_Faturada &l = Lista();
    // Chooses the printed note on purpose: its volumes can still be edited, although its row in
    // the grid is read-only.
    Vai(102);
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &v = static_cast<TF_Nota_Faturada_Volumes &>(d);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
        EXPECT_FALSE(v.B_Novo->isVisible());
        EXPECT_EQ(v.DBGrid1->Column(3)->Caption(), "Volume");
        // The value is put into the list's own query and saved by the button of the dialog, so
        // both windows work on the same current row. Moving the list's cursor while the dialog is
        // open would change what is edited.
        l.Q_Nota_Fiscal->FieldByName("QUANTIDADE_VOLUMES").SetAsInteger(12);
        SavePicture(&v, "nota_faturada_volumes");
        v.B_Grava->Click();
    });
    l.B_Volumes->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(scalar("SELECT quantidade_volumes FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 2"), "12");
}

TEST_F(ManutencaoNotaFaturada, RemarksChangeOnlyTheSelectedGeneratedNotes)
{
    Nota(1, 101, "G", 100);
    Nota(2, 102, "I", 100, 71);
    Nota(3, 103, "G", 100, 71);
    exec("UPDATE orvik_mat.nota_saida SET observacoes_corpo = 'Entrega 1'");
    // The cases build on each other and must keep their order. Replace turns 101 into "Lote A",
    // the append then makes it "Lote A Lote A" and 103 "Entrega 1 Lote A", and the last case
    // expects that same text again. Printed 102 stays "Entrega 1" even when selected.
    const struct {
        const char *nome;
        int opcao;
        QList<int> selecao;
        const char *esperado;
    } casos[] = {
        {"replace", 0, {101, 102}, "Lote A|Entrega 1|Entrega 1"},
        {"append twice keeps both", 1, {101, 103}, "Lote A Lote A|Entrega 1|Entrega 1 Lote A"},
        {"no selection", 1, {}, "Lote A Lote A|Entrega 1|Entrega 1 Lote A"},
    };
    TF_Nota_Faturada &l = Lista();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Seleciona(c.selecao);
        // Makes sure the last case starts with nothing selected, whatever the case before it left
        // marked in this same window. The dialog still opens and is confirmed, but no note
        // changes.
        if (c.selecao.isEmpty())
            l.DBGrid1->clearSelection();
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &o = static_cast<TF_AtualizaObservacaoNota &>(d);
            EXPECT_EQ(o.windowTitle(), QStringLiteral("Atualizar Observação das Notas "));
            o.RG_Opcao->SetItemIndex(c.opcao);
            o.Memo_Observacao->SetText("Lote A");
            if (c.opcao == 0)
                SavePicture(&o, "nota_faturada_observacao");
            o.B_OK->Click();
        });
        l.B_Obs->Click();
        EXPECT_EQ(scalar("SELECT string_agg(observacoes_corpo, '|' ORDER BY nota_saida) FROM orvik_mat.nota_saida"),
                  QLatin1String(c.esperado));
    }
}

// Stands in for the freight windows and notes each call as text, so the test can check which of
// the two was opened, for which shipping list and with which notes.
struct FreteDuplo : notes_out::GeracaoFrete {
    QStringList chamadas;
    void GerarFrete(QWidget *, const notes_out::NotasRomaneio &n) override { chamadas << Texto("gerar", n); }
    void OpcoesCtrc(QWidget *, const notes_out::NotasRomaneio &n) override { chamadas << Texto("opcoes", n); }
    static QString Texto(const char *acao, const notes_out::NotasRomaneio &n)
    {
        // The notes are listed by key, not by number: note 101 of list 7 gives "gerar 7 1".
        QStringList notas;
        for (qint64 s : n.Notas)
            notas << QString::number(s);
        return QStringLiteral("%1 %2 %3").arg(QLatin1String(acao)).arg(n.SequencialRomaneio).arg(notas.join(','));
    }
};

TEST_F(ManutencaoNotaFaturada, TheFreightButtonFollowsTheCarrierAndTheBillsAndOpensThroughItsSeam)
{
    // The test keeps its own reference to the double, so it can read the recorded calls after
    // handing it over.
    auto frete = std::make_shared<FreteDuplo>();
    notes_out::InstalaGeracaoFrete(frete);
    // Takes the double out again in the destructor, so it also happens when the test ends early or
    // throws, and later tests do not inherit it.
    struct Volta {
        ~Volta() { notes_out::InstalaGeracaoFrete(nullptr); }
    } volta;
    Nota(1, 101, "G", 100);
    Nota(2, 102, "C", 100, 71);
    // Carrier 30 has the same name and CNPJ digits as company 5, punctuated in one table and plain
    // in the other. Carrier 31 matches none of the companies inserted here, so it counts as an
    // outside one.
    exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, ramo_atividade) VALUES
  (5, 'Transportes do Grupo', '22.222.222/0001-22', 'TRAN');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj) VALUES
  (30, 'Transportes do Grupo', '22222222000122'), (31, 'Outra', '33333333000133');
)SQL");
    // The button appears for export freight or for a carrier of the group. The caption loses
    // "Gerar" once the notes are billed; in the last case a bill for note 1 is enough, because 102
    // is cancelled and does not count. The caption of the hidden case is not compared.
    const struct {
        const char *nome;
        int exportacao, transportadora;
        bool faturada, visivel;
        const char *legenda;
    } casos[] = {
        {"outside carrier", 0, 31, false, false, "Gerar CTRC"},
        {"export freight", 1, 31, false, true, "Gerar CTRC"},
        {"group carrier, note without bill", 0, 30, false, true, "Gerar CTRC"},
        {"group carrier, every live note billed", 0, 30, true, true, "CTRC"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Sets both deciding columns and removes earlier bills, so no case depends on the one
        // before. The window is then reopened to read the new state.
        exec(QStringLiteral("UPDATE orvik.config_orvik SET exportacao_frete = %1; "
                            "UPDATE orvik_ven.romaneio SET sequencial_transportadora = %2; DELETE FROM orvik_pec.frete_ctrc")
                 .arg(c.exportacao)
                 .arg(c.transportadora));
        if (c.faturada)
            exec("INSERT INTO orvik_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, sequencial_nota_saida) VALUES (1, 1, 1)");
        TF_Nota_Faturada &l = Reabre();
        EXPECT_EQ(l.B_CTRC->isVisibleTo(&l), c.visivel);
        if (!c.visivel)
            continue;
        EXPECT_EQ(l.B_CTRC->text(), QLatin1String(c.legenda));
        Vai(102);
        EXPECT_FALSE(l.B_CTRC->isEnabled());   // a cancelled note
        Vai(101);
        EXPECT_TRUE(l.B_CTRC->isEnabled());
    }
    // With every note billed: the options; without selection only the message.
    TF_Nota_Faturada &l = Lista();
    l.DBGrid1->clearSelection();
    MessageScript messages;
    l.B_CTRC->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    EXPECT_TRUE(frete->chamadas.isEmpty());
    Seleciona({101});
    l.B_CTRC->Click();
    exec("DELETE FROM orvik_pec.frete_ctrc");
    // Applies the row rules again without reopening the list. With the bill deleted the caption
    // returns to "Gerar CTRC", and the next click takes the other route while 101 is still
    // selected.
    l.AplicaRegrasLinha();
    EXPECT_EQ(l.B_CTRC->text(), "Gerar CTRC");
    l.B_CTRC->Click();
    // Just two calls, in the order of the clicks: the first click, made without a selection, never
    // reached the double.
    EXPECT_EQ(frete->chamadas, (QStringList{"opcoes 7 1", "gerar 7 1"}));
}

// Checks what the titles module learns through its interface over the life of the window: nothing
// before it opens, the key and order of the current note while it is open, and nothing again once
// it is freed.
TEST_F(ManutencaoNotaFaturada, TheReceivableTitlesSeeTheListAndItsCurrentNote)
{
    Nota(1, 101, "G", 100);
    Nota(2, 102, "G", 100, 71);
    EXPECT_FALSE(receivables::NotasSaida().NotaFaturadaAberta());
    TF_Nota_Faturada &l = Lista();
    Vai(102);
    EXPECT_TRUE(receivables::NotasSaida().NotaFaturadaAberta());
    EXPECT_EQ(receivables::NotasSaida().NotaFaturadaAtual(), 2);
    EXPECT_EQ(receivables::NotasSaida().PedidoNotaFaturadaAtual(), 71);
    EXPECT_FALSE(receivables::NotasSaida().FaturamentoNotaSaidaAberto());
    ModalScript modal;
    modal.then([&](QDialog &d) {
        // The detail is reported as open only while its dialog runs, so this has to be checked
        // from inside the hook. The same question is answered with false just before the click.
        EXPECT_TRUE(receivables::NotasSaida().FaturamentoNotaSaidaAberto());
        static_cast<TF_Faturamento_Nota_Saida &>(d).done(mrCancel);
    });
    l.B_Modifica->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    l.Free();
    // After Free neither l nor the fixture's pointer may be used. Clearing the pointer keeps the
    // fixture from touching the freed window, and the last check asks the interface instead.
    lista = nullptr;
    EXPECT_FALSE(receivables::NotasSaida().NotaFaturadaAberta());
}

} // namespace
