// The returns wizard driven through its window: where each kind of return
// leads, the update of the returned order (stored whole or not at all), the
// one unit of work that "&Concluir" commits and "&Cancelar" undoes, the refund
// payable, the instructions it presets, the write-off, the new receivable and
// the move of the shipped boxes.
#include "framework/db/Database.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/U_DetailGrid5.h"
#include "logistics/returns/U_DevolucaoMercadoriaAssistente.h"
#include "logistics/returns/U_ExportacaoProdutosExpedidos.h"
#include "logistics/returns/tests/PedidoDevolucaoDados.h"
#include "logistics/returns/tests/TelaDevolucaoTeste.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QAbstractButton>
#include <QDate>
#include <QLabel>
#include <QStackedWidget>
#include "framework/db/Errors.h"

using namespace orvik;
using namespace orvik::testing;
namespace lg = orvik::logistics;

namespace {

using Assistente = TF_DevolucaoMercadoriaAssistente;

// Fixture that drives the real wizard against a test database while `tela` stands in for the
// returns screen. A test sets the kind of return and its flags on `tela`, opens the wizard with
// abre(), and walks it by calling exit handlers and clicking buttons; the outcome is read back
// from the wizard's fields, from `tela` and from the database. The wizard works in one
// transaction, so local() shows what it has written so far and scalar() shows only what is
// committed. Answers to messages and scripts for modal windows must be queued before the click
// that raises them.
class AssistenteTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so without this
        // check the inserts below would still run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        database();
        // Supplies the client 80, agent 30 and category 70 that the orders below refer to, so it
        // has to run before them.
        exec(QString::fromUtf8(lg::testing::kDadosComerciais));
        // Order 500 of client 80 and agent 30 was invoiced by note 900 and came back;
        // order 510 of the same client and agent still owes title 60, order 511 paid it.
        exec(R"SQL(
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (400, 400, 'Picanha'), (401, 401, 'Costela'), (402, 402, 'Cupim');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,
  sequencial_categoria_pedido, situacao) VALUES (500, 1, 80, 30, 70, 'F'), (510, 1, 80, 30, 70, 'F'),
  (511, 1, 80, 30, 70, 'F'), (520, 1, 80, 30, 70, 'A');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, desconto)
  VALUES (1, 500, 400, 10, 0), (2, 500, 401, 4, 0), (3, 520, 400, 0, 0), (4, 520, 401, 0, 0);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida)
  VALUES (900, 1, 500, 4321), (910, 1, 510, 4400), (911, 1, 511, 4401);
INSERT INTO orvik_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (3, 'Avaria no transporte');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
  valor, data_vencimento, data_baixa) VALUES (60, 1, '4400/1', 80, 100, CURRENT_DATE + 10, NULL),
  (61, 1, '4401/1', 80, 100, CURRENT_DATE - 10, CURRENT_DATE - 2);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (60, 910, 510), (61, 911, 511);
)SQL");
        // Two returned goods of order 500: 3 of product 400 at a discount of 12.5 and 1 of product
        // 401 at a discount of 1. Later totals rest on these, such as the returned quantity of 3 +
        // 1 = 4.000.
        devolvidos("(400, 12.5, 3.0), (401, 1.0, 1.0)");
        // Kind 0 with neither flag set is the plain partial return; a test overrides these before
        // abre(), since the wizard picks its first page from the kind.
        tela.tipo = 0;
        tela.integral = false;
        tela.quebraPeso = false;
        lg::SetTelaDevolucao(&tela);
    }
    void TearDown() override
    {
        // The wizard goes first, while the query it reaches through `tela.itens` and the
        // registered screen still exist. A test that frees the wizard as its last use of it clears
        // `f`, otherwise it would be freed twice here.
        if (f)
            f->Free();
        f = nullptr;
        delete itens;
        // `tela` is a member of this fixture, so its registration is withdrawn before the object
        // dies and no later code finds a dangling pointer.
        lg::SetTelaDevolucao(nullptr);
        FormsTest::TearDown();
    }
    // The returned goods the screen lists: product, discount, quantity.
    void devolvidos(const QString &linhas)
    {
        // The list can be replaced while a wizard is open, as the retry test does. The old query
        // is deleted first, and `tela.itens` points at nothing valid until the last line of this
        // method sets it again.
        delete itens;
        itens = new Query;
        itens->SQL.SetText("SELECT * FROM (VALUES " + linhas + ") t(sequencial_produto, desconto, quantidade) ORDER BY 1");
        itens->Open();
        tela.itens = itens;
    }
    // The wizard shown for the screen's return.
    Assistente &abre()
    {
        // Kept in `f` as well as returned, because the helpers and TearDown() work on `f`. Opening
        // a second wizard overwrites the pointer, so the previous one must be freed before.
        f = CreateForm<Assistente>();
        ativa(f);
        return *f;
    }
    int pagina() const { return f->Notebook1->currentIndex(); }
    // Page 6: the reason typed and accepted, then forward.
    void motivo(int codigo = 3)
    {
        // Setting the value from code does not move the focus, so the exit handler, which looks
        // the reason up and opens the forward button, is called by hand.
        f->CurrencyEdit1->SetValue(codigo);
        f->CurrencyEdit1Exit(f->CurrencyEdit1);
        // An ASSERT in a helper leaves only the helper: the calling test goes on, still on page 6,
        // and its own page check then fails too.
        ASSERT_TRUE(f->SpeedButton14->isEnabled());
        f->SpeedButton14->Click();
    }
    // Page 0: the update confirmed.
    void atualiza(MessageScript &mensagens)
    {
        // The answer is queued first because the click asks its question and finishes the update
        // before it returns.
        mensagens.answer(mrYes);
        f->B_GerarPedido->Click();
    }
    // The closing questions of the sub-forms a test leaves: the payable
    // editor's unsaved row is dropped, an integral instruction below the
    // return's value is accepted.
    static void fechamentos(MessageScript &mensagens)
    {
        // Matched through tr(), so the comparison follows the same translation as the editor's own
        // text.
        mensagens.responder = [](const ShownMessage &m) -> std::optional<int> {
            if (m.text == TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"))
                return mrNo;
            // Only the beginning is compared, since the amount that follows differs from case to
            // case.
            if (m.text.startsWith(QStringLiteral("Valor da Instrução (R$ ")))
                return mrYes;
            // No value means that this responder does not claim the message, so an unexpected
            // question is not silently answered by these two rules.
            return std::nullopt;
        };
    }
    // What the wizard's own connection sees (its transaction included).
    static QString local(const QString &sql) { return SelectValue(sql).toString(); }
    // True from the update onwards until the wizard concludes, cancels or is freed, which is how
    // the tests see that the unit of work was closed.
    bool emTransacao() { return database().InTransaction(); }

    // Carries data both ways: the tests set `tipo`, `integral`, `quebraPeso` and `itens`, and the
    // wizard's work shows in `concluida`, `idDevolucao` and `itensRemovidos`. One object serves
    // all the wizards of a test, so a test with several passes resets what it is going to check.
    lg::testing::TelaDevolucaoTeste tela;
    // Owned by the fixture; `tela.itens` only borrows it.
    Query *itens = nullptr;
    Assistente *f = nullptr;
};

// Walks one wizard per row from the reason to the page behind the update. For example, kind 8 goes
// from page 6 to 10 for the order to be rebated, then to 0 for the update and on to 5, while kind
// 4 ends on page 1 or concludes at once, depending on the category of the returned order.
TEST_F(AssistenteTest, EachKindFollowsItsPathFromTheReason)
{
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) "
         "VALUES (74, 'Bonificação', 'B')");
    struct Caso {
        int tipo;
        // Whether order 500 gets category 74, whose operation is 'B', instead of 70. It is what
        // separates the two rows of kind 4.
        bool bonificacao;
        int depoisDoMotivo;   // page after page 6's forward
        int depoisDaAtualizacao;   // page after page 0's forward; -1 concluded
    } casos[] = {
        {0, false, 0, 1}, {3, false, 0, 1}, {1, false, 0, 4}, {6, false, 0, 9},
        {4, false, 0, 1}, {4, true, 0, -1}, {8, false, 10, 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        // Set before abre() and on every pass, because the bonus row would otherwise leave
        // category 74 to the row after it.
        exec(QStringLiteral("UPDATE orvik_ven.pedido SET sequencial_categoria_pedido = %1 WHERE sequencial_pedido = 500")
                 .arg(c.bonificacao ? 74 : 70));
        tela.tipo = c.tipo;
        // Cleared so that a true value further down can only come from this row's wizard.
        tela.concluida = false;
        MessageScript mensagens;
        abre();
        EXPECT_EQ(pagina(), 6);
        EXPECT_FALSE(f->SpeedButton14->isEnabled());
        // The same `tela` serves all seven rows, so reading 1 on each pass also shows that the
        // value does not pile up from one wizard to the next.
        EXPECT_EQ(tela.assistente, 1);
        motivo();
        EXPECT_EQ(f->Label16->text(), "Avaria no transporte");
        ASSERT_EQ(pagina(), c.depoisDoMotivo);
        if (c.tipo == 8) {
            // The rebate order must still owe a title to the client and agent.
            EXPECT_FALSE(f->SpeedButton39->isEnabled());
            // Order 511 has only title 61, settled two days ago, so the forward button stays
            // closed. Order 510 has title 60 with no settlement date, so the same steps open the
            // button and keep the order's number in the wizard.
            f->CurrencyEdit2->SetValue(511);
            f->CurrencyEdit2Exit(f->CurrencyEdit2);
            EXPECT_FALSE(f->SpeedButton39->isEnabled());
            f->CurrencyEdit2->SetValue(510);
            f->CurrencyEdit2Exit(f->CurrencyEdit2);
            ASSERT_TRUE(f->SpeedButton39->isEnabled());
            EXPECT_EQ(f->sequencial_pedido_abatimento, 510);
            f->SpeedButton39->Click();
            ASSERT_EQ(pagina(), 0);
        }
        EXPECT_FALSE(f->SpeedButton2->isEnabled());
        atualiza(mensagens);
        // The messages shown are printed on failure, because a refused update reports its reason
        // there and leaves the button closed.
        ASSERT_TRUE(f->SpeedButton2->isEnabled()) << mensagens.texts().join("\n").toStdString();
        f->SpeedButton2->Click();
        if (c.depoisDaAtualizacao < 0) {
            // The bonus return has nothing left to do after the update, so page 0's forward button
            // itself commits and ends the transaction.
            EXPECT_TRUE(tela.concluida);
            EXPECT_FALSE(emTransacao());
        } else {
            EXPECT_EQ(pagina(), c.depoisDaAtualizacao);
        }
        if (c.tipo == 8) {
            // For a rebate on another sale the instruction is the last step: the button concludes
            // instead of leading on, and it stays closed until the instruction has been given.
            EXPECT_EQ(f->SpeedButton8->text(), "&Concluir");
            EXPECT_FALSE(f->SpeedButton8->isEnabled());
            // Held by the wizard's work, not yet committed.
            EXPECT_EQ(local("SELECT sequencial_pedido_abatimento FROM orvik_ven.devolucao_pedido WHERE tipo_devolucao = 'O'"),
                      "510");
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido WHERE tipo_devolucao = 'O'"), "0");
        }
        if (c.tipo == 4 && !c.bonificacao) {
            // In this path page 1 is followed by the new receivable on page 7, so its button still
            // leads on; in a re-invoicing the same button reads "&Concluir".
            EXPECT_EQ(f->SpeedButton3->text(), "&Avançar >");
        }
        if (c.tipo == 0)
            SavePicture(f, "assistente_devolucao_instrucao");
        f->Free();
        f = nullptr;
        // A wizard released unconcluded leaves nothing behind.
        EXPECT_FALSE(emTransacao());
    }
    // Read after all rows have run: six of the seven wizards were freed with their update
    // uncommitted, so a single row remains. The '-' stands for a null rebate order, which would
    // otherwise turn the whole concatenated text into null and drop the row from the result.
    EXPECT_EQ(scalar("SELECT string_agg(tipo_devolucao || '/' || COALESCE(sequencial_pedido_abatimento::text, '-'), ' ')"
                     " FROM orvik_ven.devolucao_pedido"),
              "B/-");   // the bonus return concluded from page 0
}

// Covers the two kinds that do not follow the usual path from reason to update: 2 starts on page
// 5, and 5 cannot get past page 6.
TEST_F(AssistenteTest, InstructionsOnlyAndRejectedReturnsStay)
{
    MessageScript mensagens;
    // "Instruções" opens on the instruction, with nothing but it to do.
    tela.tipo = 2;
    abre();
    // The page is reached without a reason or an update, so there is no earlier step and the back
    // button is closed.
    EXPECT_EQ(pagina(), 5);
    EXPECT_FALSE(f->SpeedButton11->isEnabled());
    EXPECT_EQ(f->SpeedButton8->text(), "&Concluir");
    EXPECT_FALSE(f->SpeedButton8->isEnabled());
    SavePicture(f, "assistente_instrucoes");
    f->Free();
    // "Devolução Rejeitada" never leaves the reason but by cancelling.
    tela.tipo = 5;
    abre();
    motivo();
    // The reason was accepted and the forward button clicked inside motivo(), yet the page has not
    // changed.
    EXPECT_EQ(pagina(), 6);
    // A reason 0 is refused.
    f->CurrencyEdit1->SetValue(0);
    // The handler shows its message and then aborts by exception, so the caller has to expect
    // both. The message is still the last one shown when it is compared below.
    EXPECT_THROW(f->CurrencyEdit1Exit(f->CurrencyEdit1), AbortException);
    EXPECT_EQ(mensagens.last()->text, "É necessário informar o motivo da Devolução! ");
    SavePicture(f, "assistente_motivo");
    // Page 6's cancel asks nothing.
    const size_t antes = mensagens.shown().size();
    // The count of messages is compared rather than their text, so that a question of whatever
    // wording would be noticed. On this page no update has been made yet that a confirmation could
    // protect.
    f->SpeedButton13->Click();
    EXPECT_EQ(mensagens.shown().size(), antes);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(tela.concluida);
    // Cancelling makes the screen drop its returned goods, here the two rows set up by
    // devolvidos(); after a conclusion the number stays 0.
    EXPECT_EQ(tela.itensRemovidos, 2);
}

// The wizard in each language: its texts translated, and every text line and
// button of each page whole at the wizard's fixed size.
TEST_F(AssistenteTest, EveryPageReadsWholeInTheChosenLanguage)
{
    TsiLangDispatcher idioma;
    const struct {
        int lingua;
        const char *titulo, *motivo, *avanca, *recusa;
    } casos[] = {
        {TsiLangDispatcher::Portuguese, "Assistente - Devolução Mercadoria", "Informe o motivo da Devolução:",
         "&Avançar>", "É necessário informar o motivo da Devolução! "},
        {TsiLangDispatcher::Spanish, "Asistente - Devolución de Mercadería", "Informe el motivo de la Devolución:",
         "&Avanzar>", "¡Es necesario informar el motivo de la Devolución! "},
        {TsiLangDispatcher::English, "Wizard - Goods Return", "Give the reason of the return:", "&Next>",
         "The reason of the return must be given! "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lingua);
        // Chosen before the wizard is created, so the title, labels and buttons checked are those
        // of a window built in that language.
        idioma.SetActiveLanguage(c.lingua);
        abre();
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(f->findChild<QLabel *>("Label_Pagina6_1")->text(), QString::fromUtf8(c.motivo));
        EXPECT_EQ(f->SpeedButton14->text(), QString::fromUtf8(c.avanca));
        MessageScript mensagens;
        f->CurrencyEdit1->SetValue(0);
        EXPECT_THROW(f->CurrencyEdit1Exit(f->CurrencyEdit1), AbortException);
        EXPECT_EQ(mensagens.last() ? mensagens.last()->text : QString(), QString::fromUtf8(c.recusa));
        for (int i = 0; i < f->Notebook1->count(); ++i) {
            // A QStackedWidget shows only its current page, and widgets on the others count as not
            // visible. Without this step the loops below would skip them and the check would pass
            // without measuring anything.
            f->Notebook1->setCurrentIndex(i);
            QWidget *pagina = f->Notebook1->currentWidget();
            QStringList cortados;
            // A label is cut when it is narrower than the width its text asks for; hidden and
            // empty ones are left out. All cut texts of a page are gathered first, so one failure
            // lists them together.
            for (QLabel *l : pagina->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty() && l->width() < l->sizeHint().width())
                    cortados << l->objectName() + u':' + l->text();
            // Buttons are measured by the bare width of their text, since a button's size hint
            // also includes frame and margins. The '&' marks the shortcut key and is not drawn, so
            // it is removed: "&Next>" is measured as "Next>".
            for (QAbstractButton *b : pagina->findChildren<QAbstractButton *>())
                if (b->isVisible() && !b->text().isEmpty() &&
                    b->width() < b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')))
                    cortados << b->objectName() + u':' + b->text();
            EXPECT_EQ(cortados, QStringList{}) << i;
            SavePicture(f, QStringLiteral("assistente_pagina%1_idioma%2").arg(i).arg(c.lingua));
        }
        f->Free();
        f = nullptr;
    }
    // The other tests compare with Portuguese texts, so the language is put back before this one
    // ends.
    idioma.SetActiveLanguage(TsiLangDispatcher::Portuguese);
}

// Shows that the header of the return and its items are one step: one refused item takes back the
// items already accepted, and the page stays ready for another attempt.
TEST_F(AssistenteTest, UpdateStoresTheReturnWholeOrNotAtAll)
{
    MessageScript mensagens;
    abre();
    motivo();
    // The second returned product is not sold by the order: the server refuses it.
    devolvidos("(400, 12.5, 3.0), (402, 1.0, 1.0)");
    atualiza(mensagens);
    EXPECT_TRUE(mensagens.last()->text.startsWith("O pedido devolvido não foi atualizado: ")) << mensagens.last()->text.toStdString();
    EXPECT_TRUE(mensagens.last()->text.contains("O produto 402 não pertence ao pedido 500."));
    // Product 400 belongs to the order and would be accepted on its own, so both zeros show that
    // the header and that first item were undone along with product 402.
    EXPECT_EQ(local("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido"), "0");
    EXPECT_EQ(local("SELECT SUM(quantidade_devolvida) FROM orvik_ven.item_pedido WHERE sequencial_pedido = 500"), "0");
    // No number of a return that does not exist may stay behind on the screen, since later steps
    // tie titles and instructions to it.
    EXPECT_EQ(tela.idDevolucao, 0);
    EXPECT_FALSE(f->atualiza_item);
    EXPECT_TRUE(f->B_GerarPedido->isEnabled());
    EXPECT_TRUE(f->SpeedButton1->isEnabled());
    EXPECT_FALSE(f->SpeedButton2->isEnabled());

    // The retry with the screen's items put right stores one return.
    devolvidos("(400, 12.5, 3.0), (401, 1.0, 1.0)");
    // Emptied so that the exact list below holds only the question and the success message of the
    // retry.
    mensagens.clear();
    atualiza(mensagens);
    EXPECT_EQ(mensagens.texts(), (QStringList{"Confirma atualização do pedido? ", "Processamento Concluído!"}));
    EXPECT_TRUE(f->atualiza_item);
    // Once stored, the update can be neither repeated nor walked back from; only the forward
    // button is open. Before the retry it was the other way round.
    EXPECT_FALSE(f->B_GerarPedido->isEnabled());
    EXPECT_FALSE(f->SpeedButton1->isEnabled());
    EXPECT_TRUE(f->SpeedButton2->isEnabled());
    // Reads as id/note/reason/type: note 900 is the one that invoiced order 500, 3 is the reason
    // typed by motivo(), and 'D' is what kind 0 stores when neither flag is set.
    EXPECT_EQ(local("SELECT string_agg(id_devolucao_pedido || '/' || sequencial_nota_saida || '/' || codigo_motivo_devolucao"
                    " || '/' || tipo_devolucao, ' ') FROM orvik_ven.devolucao_pedido"),
              QStringLiteral("%1/900/3/D").arg(tela.idDevolucao));
    // The goods are matched to the order's items by product: item 1 sells product 400 and takes
    // 3.000 and 12.50, item 2 sells product 401 and takes 1.000 and 1.00.
    EXPECT_EQ(local("SELECT string_agg(sequencial_item_pedido || '=' || quantidade_devolvida || '/' || desconto, ' '"
                    " ORDER BY 1) FROM orvik_ven.item_pedido WHERE sequencial_pedido = 500"),
              "1=3.000/12.50 2=1.000/1.00");
    // Answered No, the update is not run again.
    mensagens.answer(mrNo);
    f->B_GerarPedido->Click();
    EXPECT_EQ(local("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido"), "1");
    SavePicture(f, "assistente_atualizacao");
}

// Runs the same path twice up to a saved receivable, then cancels it once and concludes it once,
// checking the return, the items and the title on both sides of the transaction.
TEST_F(AssistenteTest, CancelUndoesTheUnitOfWorkAndConcludeCommitsIt)
{
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) "
         "VALUES (75, 'Retorno', 'V')");
    exec("UPDATE orvik_ven.pedido SET sequencial_categoria_pedido = 75 WHERE sequencial_pedido = 500");
    exec(R"SQL(
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'Real', 'R$', '#,##0.00');
UPDATE orvik_fis.empresa SET codigo_indice = 1;
UPDATE orvik.config_orvik SET moeda_nacional = 1;
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (CURRENT_USER, 1);
INSERT INTO orvik_fin.parametros (codigo_empresa) VALUES (1);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Duplicata');
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (100, 'Venda de carne', 1);
)SQL");
    tela.tipo = 4;   // a bonus return of a sale: page 1, then a new receivable on page 7
    // The cancelled pass comes first because it leaves nothing stored. The second one therefore
    // starts from the same data, and its counts of 1 and its total of 4.000 are its own.
    for (const bool conclui : {false, true}) {
        SCOPED_TRACE(conclui);
        // The cancelled pass leaves 2 here, while the concluded one must show 0.
        tela.itensRemovidos = 0;
        MessageScript mensagens;
        ModalScript modal;
        abre();
        motivo();
        atualiza(mensagens);
        EXPECT_TRUE(emTransacao());
        f->SpeedButton2->Click();
        ASSERT_EQ(pagina(), 1);
        f->SpeedButton3->setEnabled(true);   // as after the instruction
        f->SpeedButton3->Click();
        ASSERT_EQ(pagina(), 7);
        EXPECT_FALSE(f->SpeedButton18->isEnabled());
        // The title editor sees a return title being entered, and saves it
        // inside the wizard's work.
        bool editorEmDevolucao = false;
        // Queued before the click on page 7, which runs the editor as a modal window and returns
        // only when it has closed. What must be known about the open editor is therefore captured
        // inside the script and checked afterwards.
        modal.then([&](QDialog &d) {
            auto &e = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
            editorEmDevolucao = receivables::Devolucoes().TituloDevolucao();
            EXPECT_TRUE(database().InTransaction());
            Query &q = *e.MainTable;
            q.FieldByName("NUMERO_TITULO").SetAsString("DEV-500");
            q.FieldByName("CODIGO_CLIENTE").SetAsInteger(80);
            q.FieldByName("RAZAO_SOCIAL_CLIENTE").SetAsString("Açougue São João Ltda");
            q.FieldByName("CODIGO_EMPENHO").SetAsInteger(100);
            q.FieldByName("DESCRICAO_EMPENHO").SetAsString("Venda de carne");
            q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(61);
            q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
            q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(QDate::currentDate().addDays(30));
            q.FieldByName("DATA_VENCIMENTO").SetAsDate(QDate::currentDate().addDays(30));
            q.FieldByName("VALOR").SetAsFloat(75);
            // A refused save throws. It is caught inside the script and turned into a test failure
            // that carries the messages shown, so the window can still be closed in an orderly
            // way.
            try {
                e.B_Grava->Click();
            } catch (const std::exception &) {
                ADD_FAILURE() << mensagens.texts().join("\n").toStdString();
            }
            // After a refused save the editor is still open, and without this the modal window
            // would never return control to the test.
            if (e.isVisible())
                e.done(mrCancel);
        });
        f->SpeedButton20->Click();
        EXPECT_TRUE(editorEmDevolucao);
        // The pair of counts proves where the title was saved: the wizard's connection sees it,
        // while the other connection sees nothing until the commit.
        EXPECT_EQ(local("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE numero_titulo = 'DEV-500'"), "1")
            << mensagens.texts().join("\n").toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE numero_titulo = 'DEV-500'"), "0");
        EXPECT_TRUE(f->titulo_devolucao);
        EXPECT_TRUE(f->SpeedButton18->isEnabled());
        SavePicture(f, "assistente_titulo_receber");
        const QString id = QString::number(qint64(tela.idDevolucao));
        if (conclui) {
            f->SpeedButton18->Click();
            EXPECT_TRUE(tela.concluida);
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido WHERE id_devolucao_pedido = " + id), "1");
            // 3 of product 400 and 1 of product 401, now visible outside the wizard's transaction.
            EXPECT_EQ(scalar("SELECT SUM(quantidade_devolvida) FROM orvik_ven.item_pedido WHERE sequencial_pedido = 500"),
                      "4.000");
            EXPECT_EQ(tela.itensRemovidos, 0);
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE numero_titulo = 'DEV-500'"), "1");
        } else {
            // The question is first answered No, to show that the window, the transaction and the
            // stored rows outlive a withdrawn cancellation.
            mensagens.answer(mrNo);
            f->SpeedButton31->Click();
            EXPECT_TRUE(f->isVisible());   // No keeps everything as it is
            EXPECT_TRUE(emTransacao());
            mensagens.answer(mrYes);
            f->SpeedButton31->Click();
            EXPECT_EQ(mensagens.last()->text,
                      "Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ");
            EXPECT_FALSE(tela.concluida);
            EXPECT_EQ(tela.itensRemovidos, 2);
            // Asked on the wizard's own connection, which would still see uncommitted rows, so a
            // zero means that they were really undone and not merely hidden.
            EXPECT_EQ(local("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido"), "0");
            EXPECT_EQ(local("SELECT SUM(quantidade_devolvida) FROM orvik_ven.item_pedido WHERE sequencial_pedido = 500"),
                      "0");
            EXPECT_EQ(local("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE numero_titulo = 'DEV-500'"), "0");
        }
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(emTransacao());
        // Checked before the wizard is freed: closing it is enough to withdraw the answer that
        // other receivable windows ask for.
        EXPECT_FALSE(receivables::Devolucoes().TituloDevolucao());   // the answer left with the wizard
        f->Free();
        f = nullptr;
    }
}

// Follows pages 6, 0, 4, 8 and 11 in both passes, then takes a different choice on page 11: 0
// leads to the instruction on page 1, 1 opens the payable editor.
TEST_F(AssistenteTest, ReInvoicingLeadsThroughTheNewOrderAndItsBoxesToTheLastChoice)
{
    tela.tipo = 1;
    tela.integral = false;
    tela.quebraPeso = true;
    for (const int escolha : {0, 1}) {
        SCOPED_TRACE(escolha);
        MessageScript mensagens;
        fechamentos(mensagens);
        ModalScript modal;
        abre();
        motivo();
        atualiza(mensagens);
        // Weight loss gives its own type, whatever the kind.
        EXPECT_EQ(f->tipo_devolucao, "Q");
        // A single 'Q' on the second pass as well, because the first wizard was freed without
        // concluding and its return went with it.
        EXPECT_EQ(local("SELECT string_agg(tipo_devolucao, ',') FROM orvik_ven.devolucao_pedido"), "Q");
        f->SpeedButton2->Click();
        ASSERT_EQ(pagina(), 4);
        EXPECT_FALSE(f->SpeedButton15->isEnabled());
        f->SpeedButton15->setEnabled(true);   // as after the new order
        f->SpeedButton15->Click();
        ASSERT_EQ(pagina(), 8);
        EXPECT_FALSE(f->b_ExpManual->isVisible());   // only for the "METODO_E" invoicing
        SavePicture(f, "assistente_caixas");
        f->SpeedButton23->Click();
        ASSERT_EQ(pagina(), 11);
        if (escolha == 0)
            SavePicture(f, "assistente_refaturamento_escolha");
        EXPECT_TRUE(f->SpeedButton42->isEnabled());
        EXPECT_TRUE(f->SpeedButton43->isEnabled());
        EXPECT_TRUE(f->SpeedButton44->isEnabled());
        f->cxRadioGroup1->SetItemIndex(escolha);
        if (escolha == 0) {
            f->SpeedButton42->Click();
            EXPECT_EQ(pagina(), 1);
            // On this path the instruction is the last step, so page 1's button concludes; it
            // opens only after the instruction.
            EXPECT_EQ(f->SpeedButton3->text(), "&Concluir");
            EXPECT_FALSE(f->SpeedButton3->isEnabled());
            // Back from the instruction of a re-invoicing goes to the last choice.
            f->SpeedButton5->Click();
            EXPECT_EQ(pagina(), 11);
        } else {
            // "Título a Pagar": the refund payable, here left unsaved.
            modal.then([](QDialog &d) { d.done(mrCancel); });
            f->SpeedButton42->Click();
            EXPECT_EQ(pagina(), 11);
            // The editor was closed without saving, so no title number is kept and the button goes
            // on offering to advance instead of concluding.
            EXPECT_EQ(f->SpeedButton42->text(), "&Avançar");
            EXPECT_EQ(f->gerou_titulo, 0);
        }
        f->Free();
        f = nullptr;
    }
}

// The refund payable of a return with a title to pay, from page 0.
class TituloPagarDevolucaoTest : public AssistenteTest {
protected:
    // Adds what the payable editor needs on top of the base data: currency, company rights,
    // parameters, a kind of title the user may use, and supplier 100 as the payee.
    void SetUp() override
    {
        AssistenteTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(R"SQL(
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'Real', 'R$', '#,##0.00');
UPDATE orvik_fis.empresa SET codigo_indice = 1;
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (CURRENT_USER, 1);
INSERT INTO orvik_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, altera_titulo_pagar) VALUES (1, 1, 1);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Duplicata');
INSERT INTO orvik_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (11, UPPER(CURRENT_USER));
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) VALUES
  (100, 'Açougue São João Ltda', 'A', 20);
)SQL");
        // With kind 7, page 0's forward button opens the payable editor instead of turning the
        // page.
        tela.tipo = 7;
        tela.fornecedor = 100;
    }
    // Up to page 0's forward, which opens the payable's editor.
    void ateTituloPagar(MessageScript &mensagens)
    {
        abre();
        motivo();
        atualiza(mensagens);
        ASSERT_TRUE(f->SpeedButton2->isEnabled());
        f->SpeedButton2->Click();
    }
    // Counts on the wizard's connection, so a link that is not yet committed is included.
    int ligacoes() { return local("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido_pagar").toInt(); }
};

TEST_F(TituloPagarDevolucaoTest, ACancelledEditorLeavesThePageToTryAgain)
{
    MessageScript mensagens;
    fechamentos(mensagens);
    ModalScript modal;
    bool preenchido = false;
    modal.then([&](QDialog &d) {
        auto &e = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(d);
        // The editor filled the return's payee and value, and offers no instalments.
        preenchido = e.MainTable->FieldByName("CODIGO_FORNECEDOR").AsInteger() == 100 &&
                     e.MainTable->FieldByName("VALOR").AsFloat() == 150.5;
        EXPECT_FALSE(e.b_parcela->isEnabled());
        EXPECT_EQ(e.AtivaOuDesativa, 1);
        e.done(mrCancel);
    });
    ateTituloPagar(mensagens);
    EXPECT_TRUE(preenchido);
    EXPECT_EQ(f->gerou_titulo, 0);
    EXPECT_EQ(ligacoes(), 0);
    EXPECT_EQ(pagina(), 0);
    EXPECT_EQ(f->SpeedButton2->text(), "&Avançar");
    EXPECT_TRUE(f->SpeedButton2->isEnabled());
    EXPECT_TRUE(f->SpeedButton1->isEnabled());
    EXPECT_TRUE(f->SpeedButton25->isEnabled());
    // After an update alone this button is closed; giving up the editor opens all of page 0 again,
    // so the user can go back, cancel or start over.
    EXPECT_TRUE(f->B_GerarPedido->isEnabled());
}

// The script types the number, kind, company, currency and due dates but neither payee nor value,
// so the supplier and amount found in the saved title must come from the return.
TEST_F(TituloPagarDevolucaoTest, ASavedTitleIsTiedToTheReturnAndConcludesTheWizard)
{
    MessageScript mensagens;
    fechamentos(mensagens);
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(d);
        Query &q = *e.MainTable;
        q.FieldByName("NUMERO_TITULO").SetAsString("DEV-500");
        q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetAsInteger(11);
        q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(1);
        q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(QDate::currentDate().addDays(20));
        q.FieldByName("DATA_VENCIMENTO").SetAsDate(QDate::currentDate().addDays(20));
        SavePicture(&e, "assistente_titulo_pagar");
        try {
            // A successful save closes the editor by itself; only the refused one needs the
            // explicit close below.
            e.B_Grava->Click();
        } catch (const std::exception &) {
            ADD_FAILURE() << mensagens.texts().join("\n").toStdString();
            e.done(mrCancel);
        }
    });
    ateTituloPagar(mensagens);
    // Everything that follows looks the title up by this number, so the test stops here if none
    // was created.
    ASSERT_NE(f->gerou_titulo, 0) << mensagens.texts().join("\n").toStdString();
    const QString titulo = QString::number(qint64(f->gerou_titulo));
    EXPECT_EQ(local("SELECT id_devolucao_pedido || '/' || sequencial_titulo_pagar FROM orvik_ven.devolucao_pedido_pagar"),
              QStringLiteral("%1/%2").arg(qint64(tela.idDevolucao)).arg(titulo));
    // Both figures were filled in by the editor, which shows that the preset values reach the
    // stored title.
    EXPECT_EQ(local("SELECT codigo_fornecedor || '/' || valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " +
                    titulo),
              "100/150.50");
    EXPECT_EQ(f->SpeedButton2->text(), "&Concluir");
    // With the title tied to the return, the only way on is to conclude or be undone as a whole:
    // back, cancel and update on this page are closed.
    EXPECT_TRUE(f->SpeedButton2->isEnabled());
    EXPECT_FALSE(f->SpeedButton1->isEnabled());
    EXPECT_FALSE(f->SpeedButton25->isEnabled());
    EXPECT_FALSE(f->B_GerarPedido->isEnabled());
    SavePicture(f, "assistente_titulo_pagar_gerado");
    // Nothing is committed until the wizard concludes.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido_pagar"), "0");
    // The same button that opened the editor on its first click now commits the return, the title
    // and the link between them.
    f->SpeedButton2->Click();
    EXPECT_TRUE(tela.concluida);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.devolucao_pedido_pagar"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + titulo), "1");
}

TEST_F(AssistenteTest, EachInstructionIsPresetFromTheReturnAndGivenInsideTheWizardsWork)
{
    exec(R"SQL(
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES
  (7, 'Abatimento parcial'), (8, 'Abatimento integral'), (9, 'Bonificação'), (11, 'Classificação'),
  (12, 'Abatimento outra venda');
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (61, 900, 500);
)SQL");
    // The rows below show which position serves which case: 7 partial, 8 integral, 9 bonus, 11
    // classification, 12 rebate on another sale.
    tela.parametros = {7, 8, 9, 11, 12};
    // The rows also fix the precedence: weight loss gives 11 although the kind alone would give 7,
    // and classification gives 11 even with the integral flag set, which would otherwise give 8.
    struct Caso {
        const char *caso;
        int tipo;
        bool integral, quebraPeso;
        QString codigo, descricao;
        double pedido;   // the order whose titles are instructed
    } casos[] = {
        {"weight loss", 0, false, true, "11", "Classificação", 500},
        {"classification", 6, true, false, "11", "Classificação", 500},
        {"partial", 0, false, false, "7", "Abatimento parcial", 500},
        {"integral", 1, true, false, "8", "Abatimento integral", 500},
        {"bonus", 3, false, false, "9", "Bonificação", 500},
        {"rebate on another sale", 8, false, false, "12", "Abatimento outra venda", 510},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        tela.tipo = c.tipo;
        tela.integral = c.integral;
        tela.quebraPeso = c.quebraPeso;
        // No update runs in this test, so the number of the return is planted by hand; finding 77
        // inside the window shows that it was passed on.
        tela.idDevolucao = 77;
        MessageScript mensagens;
        fechamentos(mensagens);
        ModalScript modal;
        abre();
        // Page 10 and the update are skipped, so what they would have left in the wizard is set
        // here. The titles instructed must then be those of order 510, not of the returned order
        // 500.
        if (c.tipo == 8) {
            f->tipo_devolucao = "O";
            f->sequencial_pedido_abatimento = 510;
        }
        QString codigo, descricao;
        qint64 pedido = 0, devolucao = 0;
        bool pesquisaFechada = false, emTransacaoNaJanela = false;
        modal.then([&](QDialog &d) {
            auto &j = dynamic_cast<TF_Instrucao_Titulo &>(d);
            codigo = j.Edit_Instrucao->Text();
            descricao = j.Lb_Instrucao->text();
            // The window is tied to the return's titles, so the controls for searching others must
            // all be closed.
            pesquisaFechada = j.devolucao && !j.ComboBox1->isEnabled() && !j.ComboBox2->isEnabled() &&
                              !j.B_Pesquisa->isEnabled();
            receivables::DevolucaoEmCurso d2;
            // If no return is under way, both numbers keep their 0 and the comparisons after the
            // click fail.
            if (receivables::Devolucoes().Devolucao(d2)) {
                pedido = d2.Pedido;
                devolucao = d2.IdDevolucao;
            }
            // No update was confirmed here, so this shows that the wizard has its transaction open
            // by the time the window appears, and instructions given there join it.
            emTransacaoNaJanela = database().InTransaction();
            // Closing the window without an instruction still counts as the step done: the buttons
            // checked below open all the same.
            j.done(mrCancel);
        });
        f->B_Instrucao->Click();
        EXPECT_EQ(codigo, c.codigo);
        EXPECT_EQ(descricao, c.descricao);
        EXPECT_TRUE(pesquisaFechada);
        EXPECT_EQ(pedido, qint64(c.pedido));
        EXPECT_EQ(devolucao, 77);   // each instruction is related to this return
        EXPECT_TRUE(emTransacaoNaJanela);
        // The finished step's buttons, and the payable no longer offered on page 9.
        EXPECT_TRUE(f->SpeedButton3->isEnabled());
        EXPECT_TRUE(f->SpeedButton8->isEnabled());
        EXPECT_TRUE(f->SpeedButton34->isEnabled());
        EXPECT_FALSE(f->SpeedButton37->isEnabled());
        f->Free();
        f = nullptr;
    }
}

// Drives page 2, where the integral instruction is given, and page 3, where the title is written
// off, up to the conclusion.
TEST_F(AssistenteTest, TheIntegralInstructionAndTheWriteOffPagesWorkWhenReached)
{
    exec("INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES "
         "(7, 'Abatimento parcial'), (8, 'Abatimento integral')");
    tela.tipo = 0;
    tela.integral = true;
    MessageScript mensagens;
    fechamentos(mensagens);
    ModalScript modal;
    abre();
    // No path of the navigation leads here: the pages are driven as they stand.
    f->Notebook1->setCurrentIndex(2);
    QString codigo;
    modal.then([&](QDialog &d) {
        auto &j = dynamic_cast<TF_Instrucao_Titulo &>(d);
        codigo = j.Edit_Instrucao->Text();
        j.done(mrCancel);
    });
    f->SpeedButton6->Click();
    // Kind 0 with the integral flag presets instruction 8, where the partial return would get 7.
    EXPECT_EQ(codigo, "8");
    EXPECT_FALSE(f->SpeedButton9->isEnabled());
    ASSERT_TRUE(f->SpeedButton7->isEnabled());
    SavePicture(f, "assistente_instrucao_integral");
    f->SpeedButton7->Click();
    ASSERT_EQ(pagina(), 3);
    // Before the write-off only SpeedButton12 is open; the write-off swaps the two, closing it and
    // opening SpeedButton10.
    EXPECT_TRUE(f->SpeedButton12->isEnabled());
    EXPECT_FALSE(f->SpeedButton10->isEnabled());

    // The write-off: the settlement workbench on the return's client, nothing else to choose.
    struct Visto {
        // The defaults are all wrong answers, -1 being no selection, so the checks fail if the
        // window never opens.
        bool devolucao = false, integral = false, fechado = false;
        int criterio = -1;
        double cliente = 0;
        QString nome;
    } visto;
    modal.then([&](QDialog &d) {
        auto &b = dynamic_cast<TF_Recebimento_Titulo &>(d);
        visto.devolucao = b.devolucao;
        visto.integral = b.devolucao_integral;
        visto.criterio = b.ComboBox1->ItemIndex();
        visto.cliente = b.Edit2->Value();
        visto.nome = b.Label2->text();
        // Starts as true and is combined with each control in turn, so a single one left enabled
        // makes it false.
        visto.fechado = true;
        for (QWidget *w : std::initializer_list<QWidget *>{b.DBLookupComboBox1, b.DBLookupComboBox3, b.DataBase,
                                                           b.ComboBox1, b.Edit2, b.Edit_Mes, b.b_cliente})
            visto.fechado = visto.fechado && !w->isEnabled();
        // Read inside the script, because the window's controls are only available while it is
        // open.
        EXPECT_EQ(b.DataBase->Date(), QDate::currentDate());
        SavePicture(&b, "assistente_baixa_titulo");
        b.done(mrCancel);
    });
    f->B_BaixaTitulo->Click();
    EXPECT_TRUE(visto.devolucao);
    EXPECT_TRUE(visto.integral);
    EXPECT_EQ(visto.criterio, 2);   // "Cliente"
    EXPECT_EQ(visto.cliente, 80);
    EXPECT_EQ(visto.nome, "Açougue São João Ltda");
    EXPECT_TRUE(visto.fechado);
    EXPECT_FALSE(f->SpeedButton12->isEnabled());
    ASSERT_TRUE(f->SpeedButton10->isEnabled());
    // The settlement window was left by cancelling, and the wizard still lets the return be
    // concluded.
    f->SpeedButton10->Click();
    EXPECT_TRUE(tela.concluida);
}

} // namespace
