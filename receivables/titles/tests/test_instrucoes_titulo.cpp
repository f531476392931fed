// The editor's "Instruções", "Observações" and "Comentários" tabs driven
// through their buttons and the forms they open: the instruction kind entry
// and its complement, the checks before an instruction is stored, the title
// reload inside the instruction's save, the delete rules, the observation rows
// and the comments with their follow-up form.
#include "TituloReceberFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/GridView.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRichEdit.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include <QScrollBar>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::TituloReceberTest;

namespace {

// Tests the three tabs against one title, 80, and six instruction kinds that differ in complement,
// complement type, change field and title update. AdicionaInstrucao opens the editor, lets a test
// fill the instruction form and then saves or abandons it; results are read back from the tables
// with scalar, and messages from a MessageScript. A modal form runs inside the click that opens
// it, so what should happen in the form is queued on a ModalScript before that click. Some tests
// change the seeded rights or parameters part-way, so the order of their steps matters.
class InstrucoesTitulo : public TituloReceberTest {
protected:
    void SetUp() override
    {
        TituloReceberTest::SetUp();
        // The tests lean on particular columns here. Kinds 6 and 7 are the ones with
        // atualiza_titulo = 1, which decides the delete order; 12 carries change field 'I' and is
        // refused on saving; 20 asks for a complement and is saved without one; 1 needs none. Kind
        // 30 is tied to 'gerente', so the session user 'comprador' is turned away. The last
        // statement gives all employee rows the right to delete instructions.
        exec(R"SQL(
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento,
       campo_modificacao, atualiza_titulo) VALUES
  (1, 'Pedido de Baixa', 0, NULL, NULL, 0),
  (6, 'Prorrogação', 1, 'D', NULL, 1),
  (7, 'Abatimento', 1, 'N', 'V', 1),
  (12, 'Troca de Espécie', 0, NULL, 'I', 0),
  (20, 'Recado', 1, 'C', NULL, 0),
  (30, 'Restrita', 0, NULL, NULL, 0);
INSERT INTO orvik_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (30, 'gerente');
UPDATE orvik_rh.funcionario SET permite_excluir_instrucoes = 1;
)SQL");
        Titulo(80, 1, "INS-1", hoje.addDays(20));
    }

    // Adds an instruction on title `chave` through "Adiciona": `passo` acts on the
    // instruction form, which is then saved with "&Grava".
    void AdicionaInstrucao(qint64 chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe_Instrucao &)> &passo,
                           const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &depois = {})
    {
        // The inner hook is queued before the button is clicked, because Click does not return
        // until the instruction form has closed. The order is therefore editor opened, hook
        // queued, form opened, passo, save, form closed, depois.
        ModalScript modal;
        Edita(modal, chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            modal.then([&](QDialog &d) {
                auto &f = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao &>(d);
                passo(f);
                // passo may have closed the form itself; saving is then skipped.
                if (InsideShowModal(&f)) {
                    // A refused save shows its message and throws AbortException. It is swallowed
                    // here so that the test can judge the message and the table instead.
                    try {
                        f.B_Grava->Click();
                    } catch (const AbortException &) {
                    }
                    if (InsideShowModal(&f)) {   // refused: leave it
                        // After a refusal the form is still open with its row in edit. The row is
                        // dropped before the form is closed; without done the click that opened
                        // the form would never return and the test would hang.
                        f.MainTable->Cancel();
                        f.done(mrCancel);
                    }
                }
            });
            e.B_AdicionaInstrucao->Click();
            // Runs with the instruction form closed and the editor still open, so it sees the
            // editor's datasets as the save left them.
            if (depois)
                depois(e);
        });
    }

    // Counts rows in the table and not in the editor's query, so a row that was typed but never
    // stored does not count.
    int instrucoes(qint64 chave)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM orvik_fin.instrucao_titulo WHERE "
                                     "sequencial_titulo_receber = %1")
                          .arg(chave))
            .toInt();
    }
};

// Takes one form through four kinds in a row, 99, 30, 6 and 1, without closing it. The helper's
// save then stores whatever the form holds last, which is kind 1 with the complement ".".
TEST_F(InstrucoesTitulo, TheKindDecidesTheComplementAndIsCheckedOnLeaving)
{
    MessageScript mensagens;
    AdicionaInstrucao(80, [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao &f) {
        ativa(&f);
        // An unknown kind keeps the focus.
        digita(f.DBEdit_Instrucao, "99");
        tabFrom(f.DBEdit_Instrucao);
        // A failed ASSERT returns from this lambda only. The helper still saves or cancels the
        // form afterwards, so a failure here does not leave the modal loop running.
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text, "A instrução de cobrança informada não é válida.");
        EXPECT_TRUE(f.DBEdit_Instrucao->hasFocus());
        // A kind of other users only.
        mensagens.clear();
        // The messages were cleared just before, so last() can only be the answer to this kind and
        // not the one left by 99.
        digita(f.DBEdit_Instrucao, "30");
        tabFrom(f.DBEdit_Instrucao);
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text, "Operação não permitida! Usuário: \"comprador\", não tem permissão na "
                                          "instrução de cobrança: \"Restrita\".  Por favor, verifique");
        // A date kind takes day/month/year only.
        mensagens.clear();
        digita(f.DBEdit_Instrucao, "6");
        tabFrom(f.DBEdit_Instrucao);
        EXPECT_TRUE(mensagens.shown().empty());
        EXPECT_EQ(f.DBText_Descricao->text(), "Prorrogação");
        EXPECT_TRUE(f.DBEdit_Complemento->isEnabled());
        // The two letters are dropped and the eight digits are read as day, month and year:
        // "ab10022027" becomes 10/02/2027. The value is checked in the query's field, where the
        // save takes it from, and not in the edit box.
        digita(f.DBEdit_Complemento, "ab10022027");
        tabFrom(f.DBEdit_Complemento);
        EXPECT_EQ(f.Editor->Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), "10/02/2027");
        // A kind without complement stores ".".
        digita(f.DBEdit_Instrucao, "1");
        tabFrom(f.DBEdit_Instrucao);
        EXPECT_FALSE(f.DBEdit_Complemento->isEnabled());
        EXPECT_EQ(f.Editor->Q_Instrucao->FieldByName("COMPLEMENTO").AsString(), ".");
        SavePicture(&f, "receivables-instrucao");
    });
    // In SQL a NULL on either side of || makes the whole result NULL, so this one comparison also
    // proves that both columns were filled.
    EXPECT_EQ(scalar("SELECT complemento || '|' || codigo_instrucao_cobranca FROM orvik_fin.instrucao_titulo "
                     "WHERE sequencial_titulo_receber = 80"),
              ".|1");
}

// Runs the refusals of a new instruction from a table of cases, then the refusal for a stored one
// that came from a return. Nothing may reach the table in the first part, which is why the count
// is checked after each case.
TEST_F(InstrucoesTitulo, TheChecksBeforeStoringAnInstruction)
{
    struct Caso {
        const char *nome;
        QString kind;
        QString complemento;     // typed after the kind; empty: none typed
        // Empty means that the full text is not compared: the case is then recognised by the
        // caption of the box and the end of its text.
        QString mensagem;
    };
    // The kinds refer to the rows of SetUp: 12 is refused for its change field 'I', and 20 has
    // complemento = 1 but gets nothing typed into it.
    const Caso casos[] = {
        {"no kind", "", "", "É necessário informar uma instrução de cobrança! Por Favor verifique! ."},
        {"kind 'I'", "12", "", ""},   // the box pointing to the registration program
        {"empty complement", "20", "", "É necessário preencher o complemento para esta instrução! Por Favor "
                                       "verifique! ."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        MessageScript mensagens;
        AdicionaInstrucao(80, [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao &f) {
            ativa(&f);
            // With no kind the field is never entered or left, so the refusal has to come from the
            // save itself and not from the check on leaving the field.
            if (!c.kind.isEmpty()) {
                digita(f.DBEdit_Instrucao, c.kind);
                tabFrom(f.DBEdit_Instrucao);
            }
            // Drops what leaving the kind field may have shown, so that last() is the save's own
            // message.
            mensagens.clear();
            // The save is tried twice per case: here, where the exception is asserted, and again
            // by the helper once this step returns with the form still open. The helper then
            // cancels the row, so the count below stays 0.
            EXPECT_THROW(f.B_Grava->Click(), AbortException);
            ASSERT_NE(mensagens.last(), nullptr);
            if (c.mensagem.isEmpty()) {
                EXPECT_EQ(mensagens.last()->caption, ".:: Atenção ::.");
                EXPECT_TRUE(mensagens.last()->text.endsWith("-> \"Cadastro de Instruções\""));
            } else {
                EXPECT_EQ(mensagens.last()->text, c.mensagem);
            }
            EXPECT_TRUE(InsideShowModal(&f));   // the row stays in edit
        });
        EXPECT_EQ(instrucoes(80), 0);
    }
    // An instruction of a financial return cannot be changed here.
    exec("INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber, complemento, "
         "id_boletim_ocorrencia_dev) VALUES (1, 80, '.', 5)");
    MessageScript mensagens;
    ModalScript modal;
    Edita(modal, 80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        // The row was written by SQL with id_boletim_ocorrencia_dev = 5, and the form is reached
        // through the modify button, so it opens on an existing instruction instead of a new one.
        modal.then([&](QDialog &d) {
            auto &f = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao &>(d);
            EXPECT_FALSE(f.DBEdit_Instrucao->isEnabled());   // only the observation changes
            EXPECT_TRUE(f.DBMemo_Observacao->isEnabled());
            EXPECT_THROW(f.B_Grava->Click(), AbortException);
            // Compares the first 58 characters, which end in the middle of a word. QString counts
            // an accented letter here as one character, unlike a byte count of the UTF-8 text.
            EXPECT_EQ(mensagens.last()->text.left(58),
                      "Esta instrução foi gerada através da uma devolução finance");
            // The refused save leaves the form open, so the row is cancelled and the form closed
            // by hand to let the click below return.
            f.MainTable->Cancel();
            f.done(mrCancel);
        });
        e.B_ModificaInstrucao->Click();
    });
}

// The server changes the title when an instruction is stored: the editor shows
// the new value at once, and the title row is not written by the editor.
TEST_F(InstrucoesTitulo, AStoredInstructionReloadsTheTitleWithoutWritingIt)
{
    // The first trigger plays the server's part: storing kind 7 copies the complement into the
    // title's abatimento. The second notes updates of the title, but only at pg_trigger_depth() =
    // 1, that is, those sent directly by a client. The update made by the first trigger fires it
    // at depth 2 and is not noted, so a row in public.escritas would mean that the editor itself
    // wrote the title. The grant is needed because a trigger function runs with the rights of
    // whoever issues the statement.
    exec(R"SQL(
CREATE FUNCTION orvik_fin.abatimento_teste() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orvik_fin.titulo_receber SET abatimento = CAST(NEW.complemento AS numeric)
   WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber;
  RETURN NEW;
END $$;
CREATE TRIGGER abatimento_teste AFTER INSERT ON orvik_fin.instrucao_titulo
  FOR EACH ROW WHEN (NEW.codigo_instrucao_cobranca = 7) EXECUTE FUNCTION orvik_fin.abatimento_teste();
CREATE TABLE public.escritas (chave numeric);
CREATE FUNCTION public.anota_escrita() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF pg_trigger_depth() = 1 THEN
    INSERT INTO public.escritas VALUES (NEW.sequencial_titulo_receber);
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER anota_escrita AFTER UPDATE ON orvik_fin.titulo_receber FOR EACH ROW EXECUTE FUNCTION public.anota_escrita();
GRANT ALL ON public.escritas TO PUBLIC;
)SQL");
    MessageScript mensagens;
    AdicionaInstrucao(
        80,
        [&](TF_Titulo_Receber_Novo_Detalhe_Instrucao &f) {
            ativa(&f);
            digita(f.DBEdit_Instrucao, "7");
            tabFrom(f.DBEdit_Instrucao);
            // Kind 7 has complement type 'N'. The trigger casts this text to numeric, so 15 here
            // is the 15.0 expected in ABATIMENTO below.
            digita(f.DBEdit_Complemento, "15");
            tabFrom(f.DBEdit_Complemento);
        },
        [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            // Read while the editor is still open: the new value has to be in its dataset already,
            // without reopening the title.
            EXPECT_EQ(e.MainTable->FieldByName("ABATIMENTO").AsFloat(), 15.0);
            EXPECT_EQ(e.Q_Instrucao->RecordCount(), 1);
            // The reloaded value must not look like an edit by the user, or the editor would take
            // the title as changed and write it.
            EXPECT_FALSE(RegistroFoiAlterado(e.MainTable));
        });
    EXPECT_TRUE(mensagens.shown().empty()) << mensagens.texts().join("\n").toStdString();
    EXPECT_EQ(instrucoes(80), 1);
    // The trigger's update ran at depth 2 and left no row, so 0 means that no direct update of the
    // title was sent, neither by the save nor by closing the editor.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM public.escritas"), "0");
}

TEST_F(InstrucoesTitulo, DeletingFollowsRemittanceOrderAndRights)
{
    exec("INSERT INTO orvik_fin.remessa (sequencial_remessa, numero_remessa, data) VALUES (1, 44, CURRENT_DATE)");
    // Creation times decide the order: 501 is two hours old, 502 one hour, 503 new. 501 and 502
    // are of title-updating kinds; 503 is not, but it belongs to remittance 1.
    exec("INSERT INTO orvik_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, "
         "sequencial_titulo_receber, complemento, data_criacao, sequencial_remessa) VALUES "
         "(501, 6, 80, '01/01/2027', LOCALTIMESTAMP(0) - INTERVAL '2 hour', NULL), "
         "(502, 7, 80, '10', LOCALTIMESTAMP(0) - INTERVAL '1 hour', NULL), "
         "(503, 1, 80, '.', LOCALTIMESTAMP(0), 1)");
    MessageScript mensagens;
    // In a remittance: no delete; of two title-updating ones only the later.
    Edita(80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        Query &i = *e.Q_Instrucao;
        // The delete button follows the current row of the query, so moving with Locate is enough
        // to change its state.
        ASSERT_TRUE(i.Locate("SEQUENCIAL_INSTRUCAO_RECEBER", 503, 0));
        EXPECT_FALSE(e.B_ExcluiInstrucao->isEnabled());
        ASSERT_TRUE(i.Locate("SEQUENCIAL_INSTRUCAO_RECEBER", 501, 0));
        EXPECT_TRUE(e.B_ExcluiInstrucao->isEnabled());
        mensagens.answer(mrYes);
        // The button is enabled for 501, so the order rule acts at the click: 502 is later and
        // also updates the title, so the deletion is aborted even with a yes waiting.
        EXPECT_THROW(e.B_ExcluiInstrucao->Click(), AbortException);
        EXPECT_TRUE(mensagens.last()->text.startsWith("Exclusão Não Permitida! As instruções que estão configuradas"));
        ASSERT_TRUE(i.Locate("SEQUENCIAL_INSTRUCAO_RECEBER", 502, 0));
        mensagens.answer(mrYes);
        // 502 may go although 503 is newer, because kind 1 does not update the title and so does
        // not count in the order.
        e.B_ExcluiInstrucao->Click();
    });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_instrucao_receber AS text), ',' ORDER BY sequencial_instrucao_receber) FROM "
                     "orvik_fin.instrucao_titulo"),
              "501,503");
    // Without an employee row no instruction is deleted.
    exec("UPDATE orvik_rh.funcionario SET username = 'outro'");
    // texts() is compared as a whole below, so the messages of the first part have to be gone.
    mensagens.clear();
    Edita(80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        ASSERT_TRUE(e.Q_Instrucao->Locate("SEQUENCIAL_INSTRUCAO_RECEBER", 501, 0));
        // Unlike the order rule, this refusal throws nothing. The exact one-element list also
        // shows that no confirmation was asked before it.
        e.B_ExcluiInstrucao->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{"Usuário não possui permissão para excluir a Instrução !"});
    });
    EXPECT_EQ(instrucoes(80), 2);
}

TEST_F(InstrucoesTitulo, TheObservationViewerScrollsOnlyALongText)
{
    // The two texts sit on either side of the limit: 500 characters still go without a scroll bar,
    // 501 get one.
    exec(QStringLiteral("INSERT INTO orvik_fin.instrucao_titulo (sequencial_instrucao_receber, "
                        "codigo_instrucao_cobranca, sequencial_titulo_receber, complemento, observacao) VALUES "
                        "(601, 1, 80, '.', '%1'), (602, 1, 80, '.', '%2')")
             .arg(QString(500, u'a'), QString(501, u'b')));
    for (const auto &[chave, barra] : {std::pair{601, false}, std::pair{602, true}}) {
        SCOPED_TRACE(chave);
        ModalScript modal;
        Edita(modal, 80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            ASSERT_TRUE(e.Q_Instrucao->Locate("SEQUENCIAL_INSTRUCAO_RECEBER", chave, 0));
            modal.then([&](QDialog &d) {
                auto &v = static_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao &>(d);
                EXPECT_TRUE(v.DBMemo_Observacao->isReadOnly());
                EXPECT_EQ(v.DBMemo_Observacao->verticalScrollBarPolicy(),
                          barra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                v.done(mrOk);
            });
            // The double-click handler is called directly with the grid, so no mouse position or
            // visible cell is needed.
            e.tvInstrucaoDblClick(e.cxGridInstrucao);
        });
    }
}

TEST_F(InstrucoesTitulo, ObservationRowsWithoutDayOrValueDisappear)
{
    // Set before the editor opens, because the visibility of the observations tab is checked as
    // soon as it is there.
    exec("UPDATE orvik.config_orvik SET codigo_cooperativa = 3");
    ModalScript modal;
    Edita(modal, 80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TS_Observacoes)));
        Query &o = *e.Q_Observacao;
        e.B_AdicionaObservacao->Click();
        o.FieldByName("DIA").SetAsString("10");
        o.FieldByName("VALOR").SetAsFloat(250.5);
        o.Post();
        e.B_AdicionaObservacao->Click();
        // A note number alone does not keep a row. After its Post the row is gone and the count is
        // back to 1, while the first row with day 10 and 250.5 stays.
        o.FieldByName("N_NOTA").SetAsString("77");   // no day, no value
        o.Post();
        EXPECT_EQ(o.RecordCount(), 1);
        e.B_Grava->Click();
    });
    // The grid row ends up in columns of one table row: the day in observacao1 and the value in
    // observacao4, where 250.5 reads back as 250.50.
    EXPECT_EQ(scalar("SELECT observacao1 || '|' || observacao4 FROM orvik_fin.titulo_receber_observacao"), "10|250.50");
}

TEST_F(InstrucoesTitulo, CommentsChangeOnlyByTheirAuthorAndDeleteByTheSalesParameters)
{
    exec("INSERT INTO orvik_ven.parametros (codigo_empresa) VALUES (1)");
    // 701 belongs to 'gerente' and has no follow-up date; 702 belongs to the session user
    // 'comprador' and has one three days ahead.
    exec("INSERT INTO orvik_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, "
         "comentario, data_ocorrencia, usuario, data_prox_ocorrencia) VALUES "
         "(701, 80, 'Ligar na segunda', LOCALTIMESTAMP(0) - INTERVAL '1 day', 'gerente', NULL), "
         "(702, 80, 'Cliente **prometeu** pagar', LOCALTIMESTAMP(0), 'comprador', CURRENT_DATE + 3)");
    MessageScript mensagens;
    ModalScript modal;
    Edita(modal, 80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Comentarios);
        Query &c = *e.Q_Comentario;
        ASSERT_EQ(c.RecordCount(), 2);
        // Another user's comment.
        ASSERT_TRUE(c.Locate("ID_COMENTARIO_TITULO_RECEBER", 701, 0));
        // No hook is queued at this point, so the refusal has to come before any form is opened.
        e.B_ModificaComentario->Click();
        EXPECT_EQ(mensagens.last()->text,
                  "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!");
        // One's own: unticking keeps the stored date.
        ASSERT_TRUE(c.Locate("ID_COMENTARIO_TITULO_RECEBER", 702, 0));
        modal.then([&](QDialog &d) {
            auto &f = static_cast<TF_Acompanhamento_Titulo_Receber &>(d);
            EXPECT_TRUE(f.cbProximoAcompanhamento->isChecked());
            EXPECT_TRUE(f.DBDate_ProximoAcompanhamento->isEnabled());
            // The comment is stored with ** around a word and shown in bold, which Qt writes as
            // font-weight in the HTML.
            EXPECT_TRUE(f.DBRichEdit_Comentario->toHtml().contains("font-weight"));
            clickButton(f.cbProximoAcompanhamento);
            EXPECT_FALSE(f.DBDate_ProximoAcompanhamento->isEnabled());
            f.B_Grava->Click();
        });
        e.B_ModificaComentario->Click();
        // A new comment starts unticked.
        modal.then([&](QDialog &d) {
            auto &f = static_cast<TF_Acompanhamento_Titulo_Receber &>(d);
            EXPECT_FALSE(f.cbProximoAcompanhamento->isChecked());
            EXPECT_FALSE(f.DBDate_ProximoAcompanhamento->isEnabled());
            SavePicture(&f, "receivables-acompanhamento");
            // Cancelled, so the new comment is not stored and the title keeps its two rows.
            f.MainTable->Cancel();
            f.done(mrCancel);
        });
        e.B_AdicionaComentario->Click();
        // Deletion: neither parameter set.
        mensagens.clear();
        ASSERT_TRUE(c.Locate("ID_COMENTARIO_TITULO_RECEBER", 702, 0));
        // Being the author is not enough: 702 is the user's own comment and is still refused while
        // no parameter allows it.
        e.B_ExcluiComentario->Click();
        EXPECT_EQ(mensagens.last()->text, "Não foi possível excluir o comentário. Por favor, verifique os parametros "
                                          "de \"Crédito e Cobrança\" nos Parâmetros de Vendas!");
    });
    // Both dates are compared inside the database, so no date format comes into it. True reads as
    // "t", which shows that the save left the stored date alone.
    EXPECT_EQ(scalar("SELECT data_prox_ocorrencia = CURRENT_DATE + 3 FROM orvik_fin.comentario_titulo_receber WHERE "
                     "id_comentario_titulo_receber = 702"),
              "t");
    // Own comments may go; others' only for the collection users.
    exec("UPDATE orvik_ven.parametros SET bo_permite_usuario_excluir = 1");
    struct Caso {
        int comentario;
        bool cobranca;   // comprador is a collection user
        bool exclui;
    };
    // The order matters. The third case switches on the parameter for others' comments and
    // registers the collection user, and neither is undone, so the case where 701 is refused has
    // to run before it.
    for (const Caso &k : {Caso{701, false, false}, Caso{702, false, true}, Caso{701, true, true}}) {
        SCOPED_TRACE(k.comentario);
        exec(k.cobranca ? "UPDATE orvik_ven.parametros SET bo_permite_outros_excluir = 1; INSERT INTO "
                          "orvik_ven.parametros_usuario_cobranca VALUES (1, 'comprador') ON CONFLICT DO NOTHING"
                        : "SELECT 1");
        ModalScript m;
        Edita(m, 80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            e.PageControl1->setCurrentWidget(e.TS_Comentarios);
            ASSERT_TRUE(e.Q_Comentario->Locate("ID_COMENTARIO_TITULO_RECEBER", k.comentario, 0));
            mensagens.answer(mrYes);
            e.B_ExcluiComentario->Click();
        });
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM orvik_fin.comentario_titulo_receber WHERE "
                                        "id_comentario_titulo_receber = %1")
                             .arg(k.comentario)),
                  k.exclui ? "0" : "1");
        mensagens.clear();
        // Puts a deleted comment back under its original author; one that survived is left alone
        // by ON CONFLICT. After the second case, for instance, 702 is gone and returns here.
        exec(QStringLiteral("INSERT INTO orvik_fin.comentario_titulo_receber (id_comentario_titulo_receber, "
                            "sequencial_titulo_receber, comentario, usuario) VALUES (%1, 80, 'x', '%2') ON CONFLICT "
                            "DO NOTHING")
                 .arg(k.comentario)
                 .arg(k.comentario == 701 ? "gerente" : "comprador"));
    }
}

} // namespace
