// The title editor driven through its list and its widgets: the field sets of
// each situation, the collection kind, interest and fine, the account number
// and the correspondent move, the approval of manual titles and return mode.
#include "TituloReceberFixture.h"

#include "framework/db/Errors.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/Memo.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBText.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/DevolucaoTitulos.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <QFile>
#include <QTreeWidget>
#include <QProcess>
#include <QTemporaryDir>

using namespace orvik;
using receivables::testing::TituloReceberTest;

namespace {

// Adds three banks and five accounts to the base world. Accounts 21 and 22 share the number 2000
// in bank 2, which makes a lookup by number ambiguous; 23 and 24 serve the correspondent move;
// account 20 is the own account of bank 1, which collection kind 1 brings along with 2 as daily
// interest and 10 as fine.
class EditorTituloReceber : public TituloReceberTest {
protected:
    void SetUp() override
    {
        TituloReceberTest::SetUp();
        exec("INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (1, 'Banco Um'), (2, 'Banco Dois'), "
             "(3, 'Correspondente')");
        exec("INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, nome, "
             "codigo_empresa) VALUES (20, 1, '1000', 'Cobrança Um', 1), (21, 2, '2000', 'Movimento Dois', 1), "
             "(22, 2, '2000', 'Outra Dois', 1), (23, 3, '3000', 'Conta do Correspondente', 1), "
             "(24, 2, '2400', 'Via Correspondente', 1)");
        // Bank 1 and account 20 refer to each other, so the bank's side is filled in once both
        // rows exist.
        exec("UPDATE orvik_fin.banco SET sequencial_conta_corrente = 20 WHERE codigo_banco = 1");
        exec("UPDATE orvik_fin.especie_cobranca SET codigo_banco = 1, percentual_mora_diaria = 2, multa = 10 "
             "WHERE id_especie_cobranca = 1");
        exec("UPDATE orvik.config_orvik SET conta_corrente_titulo_receber = 1");
    }

    // The editor can lock a field by disabling it or by making it read-only, and this accepts a
    // field as writable only if neither holds. For a widget that is not a QLineEdit the cast gives
    // null and the enabled state alone decides.
    static bool escreve(QWidget *w)
    {
        auto *e = qobject_cast<QLineEdit *>(w);
        return w->isEnabled() && (!e || !e->isReadOnly());
    }
};

// Opens a new title and six stored ones and compares which fields accept input. Titles 60 to 62
// differ by origin (F, M, P) and are not manual; 63 to 65 keep the default origin D, are manual
// and differ by approval state (N, A, P).
TEST_F(EditorTituloReceber, EachSituationOpensItsFieldSet)
{
    Titulo(60, 1, "F-1", hoje.addDays(10), "origem = 'F', manual = 0");
    Titulo(61, 1, "M-1", hoje.addDays(10), "origem = 'M', manual = 0");
    Titulo(62, 1, "P-1", hoje.addDays(10), "origem = 'P', manual = 0");
    Titulo(63, 1, "D-N", hoje.addDays(10), "situacao_aprovacao = 'N', manual = 1");
    Titulo(64, 1, "D-A", hoje.addDays(10), "situacao_aprovacao = 'A', manual = 1");
    Titulo(65, 1, "D-P", hoje.addDays(10), "situacao_aprovacao = 'P', manual = 1");
    exec("UPDATE orvik_rh.funcionario SET alterar_titulo = '1'");
    MessageScript mensagens;

    Edita(0, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        EXPECT_TRUE(escreve(e.DBEdit_Cliente));
        EXPECT_TRUE(e.b_Cliente->isEnabled());
        EXPECT_TRUE(escreve(e.DBEdit_Valor));
        EXPECT_TRUE(escreve(e.DBEdit_Moeda));
        EXPECT_TRUE(escreve(e.DBDate_VencimentoOriginal));
        // Only "Diversos" and "Previsões" can be chosen.
        QList<bool> itens;
        // The buttons come in the order they were added to the group, so the list compares by
        // position: the first two are open and the other four are closed.
        for (QAbstractButton *b : e.RG_Origem->findChildren<QAbstractButton *>())
            itens << b->isEnabled();
        EXPECT_EQ(itens, (QList<bool>{true, true, false, false, false, false}));
        // Instalments are offered while the title is new; the same button is disabled for all six
        // stored titles below.
        EXPECT_TRUE(e.b_parcela->isEnabled());
    });
    struct Caso {
        qint64 chave;
        bool travado;      // the locked set
        bool cliente;      // the client may change
    };
    // Three outcomes appear: everything open for the manual title in state P (65), everything but
    // the client open for origin P (62), and the locked set for the others, including the manual
    // titles in states N and A.
    const Caso casos[] = {{60, true, false}, {61, true, false}, {62, false, false},
                          {63, true, false}, {64, true, false}, {65, false, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        Edita(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            EXPECT_EQ(escreve(e.DBEdit_Cliente), c.cliente);
            EXPECT_EQ(e.b_Cliente->isEnabled(), c.cliente);
            EXPECT_EQ(escreve(e.DBEdit_Numero), !c.travado);
            EXPECT_EQ(escreve(e.DBEdit_Empenho), !c.travado);
            EXPECT_EQ(e.DBEdit_Moeda->isEnabled(), !c.travado);
            EXPECT_EQ(escreve(e.DBDate_Vencimento), !c.travado);
            // The bank stays writable for all six titles, even under the locked set.
            EXPECT_TRUE(escreve(e.DBEdit_Banco));
            EXPECT_FALSE(e.b_parcela->isEnabled());
            // Once a title is stored none of the origin choices can be clicked, whatever its
            // situation.
            for (QAbstractButton *b : e.RG_Origem->findChildren<QAbstractButton *>())
                EXPECT_FALSE(b->isEnabled());
        });
    }
}

// Checks that the kind's bank, account, interest and fine reach the title and that the configured
// methods decide whether interest and fine are percentages of the value or plain amounts.
TEST_F(EditorTituloReceber, ABankCollectionKindSetsTheBankAndItsInterestAndFine)
{
    struct Caso {
        const char *mora, *multa;
        double moraDiaria, valorMulta;
    };
    // With a value of 1000, METODO_C keeps the interest at 2 and takes the fine as 10 percent,
    // giving 100. With NULL it is the other way round: 2 percent gives an interest of 20 and the
    // fine stays 10. The inner quotes belong to the text because it is pasted into the UPDATE,
    // where NULL must stand unquoted.
    const Caso casos[] = {{"'METODO_C'", "'METODO_C'", 2, 100}, {"NULL", "NULL", 20, 10}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mora);
        exec(QString("UPDATE orvik.config_orvik SET calculo_mora = %1, calculo_multa = %2").arg(c.mora, c.multa));
        Edita(0, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            Query &q = *e.MainTable;
            q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(1);
            // Setting the field and calling OnExit replaces typing and leaving the control; the
            // lookup and the locks come from the exit handler.
            e.DBEdit_EspecieCobranca->OnExit(e.DBEdit_EspecieCobranca);
            EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 1);
            EXPECT_EQ(q.FieldByName("NOME_BANCO").AsString(), "Banco Um");
            // Kind 1 names only the bank. Account 20 is reached through bank 1, whose row points
            // at it.
            EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 20);
            EXPECT_EQ(q.FieldByName("NUMERO_CONTA").AsString(), "1000");
            EXPECT_FALSE(e.DBEdit_Banco->isEnabled());
            EXPECT_FALSE(e.b_Banco->isEnabled());
            q.FieldByName("VALOR").SetAsFloat(1000);
            // Interest and fine depend on the value, so they are checked after the value's exit
            // handler has run, not after the kind's.
            e.DBEdit_Valor->OnExit(e.DBEdit_Valor);
            EXPECT_DOUBLE_EQ(q.FieldByName("MORA_DIARIA").AsFloat(), c.moraDiaria);
            EXPECT_DOUBLE_EQ(q.FieldByName("MULTA").AsFloat(), c.valorMulta);
            EXPECT_FALSE(e.DBEdit_MoraDiaria->isEnabled());
            EXPECT_FALSE(e.DBEdit_Multa->isEnabled());
            // Another kind frees them again.
            q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(2);
            e.DBEdit_EspecieCobranca->OnExit(e.DBEdit_EspecieCobranca);
            EXPECT_TRUE(e.DBEdit_Banco->isEnabled());
            // Kind 2 has no bank, so the account that kind 1 had brought is cleared as well.
            EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
        });
    }
}

// The account number is resolved in three ways: found once and taken, found twice and chosen from
// the lookup, found twice and cancelled.
TEST_F(EditorTituloReceber, AnAccountNumberFoundTwiceAsksForTheAccount)
{
    // The lookup goes through this global window, which has to exist before the exit handler opens
    // it.
    F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
    // Frees the window even if an ASSERT ends the test early and clears the pointer, so that a
    // later test cannot reach a deleted form.
    struct Libera {
        ~Libera()
        {
            F_PesquisaGlobal->Free();
            F_PesquisaGlobal = nullptr;
        }
    } libera;
    MessageScript mensagens;
    ModalScript escolha;
    // The editor and the lookups share one script. The editor's own hook runs first, then those
    // added inside the step, and Edita's closing check confirms that both lookups really opened.
    Edita(escolha, 0, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        Query &q = *e.MainTable;
        q.FieldByName("CODIGO_BANCO").SetAsInteger(2);
        // One account with the number: taken at once.
        q.FieldByName("NUMERO_CONTA").SetAsString("1000");
        // The fields are set by code, so the flag that asks for a search is raised by hand before
        // each exit.
        e.PesquisarConta = true;
        e.DBEdit_ContaCorrente->OnExit(e.DBEdit_ContaCorrente);
        // Account 20 belongs to bank 1 while the title names bank 2: a number that occurs once is
        // accepted here without regard to the bank. Whether bank and account match is checked when
        // the title is saved.
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 20);
        EXPECT_TRUE(mensagens.shown().empty());

        // Two of the bank: the warning, then the choice.
        escolha.then([](QDialog &p) {
            auto &f = static_cast<TF_PesquisaGlobal &>(p);
            // Accounts 21, 22 and 24 are listed, although only the first two have the number 2000:
            // the choice is offered by bank, not by number.
            EXPECT_EQ(f.Query->RecordCount(), 3);   // every account of the bank
            // Locate moves the lookup's cursor to account 22, and closing with mrOk takes the row
            // the cursor is on.
            EXPECT_TRUE(f.Query->Locate("ID", 22));
            p.done(mrOk);
        });
        q.FieldByName("NUMERO_CONTA").SetAsString("2000");
        e.PesquisarConta = true;
        e.DBEdit_ContaCorrente->OnExit(e.DBEdit_ContaCorrente);
        // Guards the pointer used in the next check. A failed ASSERT leaves just this lambda, so
        // Edita still cancels and closes the editor.
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text, "Existem várias contas correntes com o número informado..\r Informe a conta "
                                          "corrente desejada na pesquisa a seguir!");
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 22);
        EXPECT_EQ(q.FieldByName("NOME_CONTA_CORRENTE").AsString(), "Outra Dois");

        // Cancelled: number and name are cleared.
        escolha.thenClose(mrCancel);
        e.PesquisarConta = true;
        e.DBEdit_ContaCorrente->OnExit(e.DBEdit_ContaCorrente);
        EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
        EXPECT_TRUE(q.FieldByName("NUMERO_CONTA").IsNull());
        EXPECT_TRUE(q.FieldByName("NOME_CONTA_CORRENTE").IsNull());
    });
}

// Account 24 of bank 2 points at account 23 of bank 3. Saving a title with 2 and 24 must turn it
// into 3 and 23, keep the original pair in the correspondent columns, and not do so again on the
// next save.
TEST_F(EditorTituloReceber, ACorrespondentAccountMovesTheTitleOnce)
{
    exec("UPDATE orvik_fin.banco SET banco_correspondente = 1 WHERE codigo_banco = 2");
    exec("UPDATE orvik_fin.conta_corrente SET seq_conta_correspondente = 23 WHERE sequencial_conta_corrente = 24");
    Titulo(70, 1, "C-1", hoje.addDays(10));
    // The editor is used without being shown. Grava does the saving: post, apply, the rules' step
    // after the apply, and commit, with a rollback if one of them throws.
    TF_Titulo_Receber_Novo &l = Entra();
    l.AbreTitulos(70, 0, "S", "S", "S");
    TF_Titulo_Receber_Novo_Detalhe &e = *l.Editor;
    Query &q = *l.Q_Titulo_Receber;
    // The remembered bank and account are emptied, so the pair set below differs from them and
    // counts as new.
    e.old_banco = QVariant();
    e.old_conta = QVariant();
    q.Edit();
    q.FieldByName("CODIGO_BANCO").SetAsInteger(2);
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(24);
    q.FieldByName("NUMERO_CONTA").SetAsString("2400");
    Grava();
    // Read in the order bank, account, correspondent bank, correspondent account: 3 and 23 are the
    // target, 2 and 24 what the user had entered.
    EXPECT_EQ(scalar("SELECT concat_ws('|', codigo_banco, sequencial_conta_corrente, banco_correspondente, "
                     "seq_conta_correspondente) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 70"),
              "3|23|2|24");
    // The open row has to follow the move too, so that the editor shows the new account and the
    // former one beside it without a reload.
    EXPECT_EQ(q.FieldByName("NUMERO_CONTA").AsString(), "3000");
    EXPECT_EQ(q.FieldByName("NUMERO_CONTA_CORRES").AsString(), "2400");
    EXPECT_EQ(q.FieldByName("NOME_CONTA_CORRES").AsString(), "Via Correspondente");
    // Saved again without a change: no second move.
    q.Edit();
    q.FieldByName("OBSERVACAO").SetAsString("de novo");
    Grava();
    EXPECT_EQ(scalar("SELECT concat_ws('|', codigo_banco, sequencial_conta_corrente, banco_correspondente, "
                     "seq_conta_correspondente) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 70"),
              "3|23|2|24");

    // An account of another bank is refused, the account cleared and the row kept in edit.
    e.old_banco = QVariant();
    q.Edit();
    // Account 21 belongs to bank 2, so together with bank 1 it breaks the rule that the account
    // must be one of the title's bank.
    q.FieldByName("CODIGO_BANCO").SetAsInteger(1);
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(21);
    MessageScript mensagens;
    EXPECT_THROW(Grava(), AbortException);
    EXPECT_EQ(mensagens.last()->text, "Conta corrente inválida ou não pertence ao banco informado!");
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    // The search flag is raised again, so the next account number entered is looked up.
    EXPECT_TRUE(e.PesquisarConta);
    // Grava's error path reopens the row when the post had already closed it, and the user can
    // correct the account without losing the other changes.
    EXPECT_EQ(q.State(), DataSetState::Edit);
}

TEST_F(EditorTituloReceber, ADiscountPercentageKeepsWhatIsTypedUpToFourDecimalsAndMoreIsRefused)
{
    Titulo(70, 1, "D-1", hoje.addDays(10));
    TF_Titulo_Receber_Novo &l = Entra();
    l.AbreTitulos(70, 0, "S", "S", "S");
    TF_Titulo_Receber_Novo_Detalhe &e = *l.Editor;
    Query &q = *l.Q_Titulo_Receber;
    q.Edit();
    q.FieldByName("DESCONTO").SetAsFloat(3.333);
    e.DBEdit_Desconto->OnExit(e.DBEdit_Desconto);
    Grava();
    EXPECT_EQ(scalar("SELECT desconto FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 70"), "3.3330");
    // More decimals than the title keeps are refused, not cut.
    q.Edit();
    q.FieldByName("DESCONTO").SetAsFloat(3.33333);
    MessageScript mensagens;
    // The exception comes from the exit handler itself, so Grava is not needed to see the refusal.
    EXPECT_THROW(e.DBEdit_Desconto->OnExit(e.DBEdit_Desconto), AbortException);
    EXPECT_EQ(mensagens.texts(), QStringList{"O desconto aceita no máximo 4 casas decimais."});
    // Drops the refused value, so the fixture does not free the list with an edit still open.
    q.Cancel();
}

// Takes a manual title from editing to waiting for approval and checks the stored state, the
// attached PDF report and the lock that follows. Two titles in state P are used; 81 is already
// settled and must be turned down.
TEST_F(EditorTituloReceber, SendingAManualTitleForApprovalStoresItsReport)
{
    exec("UPDATE orvik_fin.parametros SET obrig_aprov_receber_manuais = 1");
    Titulo(80, 1, "AP-1", hoje.addDays(10), "situacao_aprovacao = 'P', manual = 1");
    Titulo(81, 1, "AP-2", hoje.addDays(10), "situacao_aprovacao = 'P', manual = 1, data_baixa = CURRENT_DATE");
    MessageScript mensagens;
    // A settled title is refused before any question.
    Edita(81, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        EXPECT_FALSE(e.b_aprovacao->isHidden());
        e.b_aprovacao->Click();
        // Exactly one message proves that the refusal came first and the question about sending
        // was not asked.
        ASSERT_EQ(mensagens.shown().size(), 1u);
        EXPECT_EQ(mensagens.last()->text, "Operação não permitida! O Título já foi baixado.");
    });
    // The same script serves all the editors of this test, so it is emptied before the next list
    // of texts is compared.
    mensagens.clear();
    Edita(80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        EXPECT_EQ(e.b_aprovacao->text(), "Enviar Aprovação");
        mensagens.answer(mrYes);
        e.b_aprovacao->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{"Deseja Enviar para Aprovação o Título à Receber?"});
        // The button changes its caption with the state: it offers to send while the title is in
        // state P and to return to editing once it is sent.
        EXPECT_EQ(e.b_aprovacao->text(), "Retornar Edição");
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Aguardando Aprovação");
        // The title is now in state N, whose locked set applies at once, without reopening the
        // editor.
        EXPECT_FALSE(escreve(e.DBEdit_Cliente));
        orvik::testing::SavePicture(&e, "receivables-editor");
    });
    // Edita cancels pending changes when the step ends, so finding N here shows that the button
    // stored the state itself.
    EXPECT_EQ(scalar("SELECT situacao_aprovacao FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 80"),
              "N");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_anexo"), "1");
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("anexo.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        orvik::Query a;
        a.SQL.SetText("SELECT relatorio_aprovacao, nome_relatorio FROM orvik_fin.titulo_receber_anexo");
        a.Open();
        // The report's name starts with TR, the title's key and an underscore; the rest of the
        // name is left open by this check.
        EXPECT_TRUE(a.Fields(1).AsString().startsWith("TR80_"));
        f.write(a.Fields(0).AsBytes());
    }
    QProcess texto;
    // Needs the pdftotext program on the search path; the dash makes it write the text to standard
    // output. If it cannot start or takes longer than 20 seconds, the ASSERT below ends the test.
    texto.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
    // The report must hold its heading and the number of this title, so a PDF of another title
    // would not pass.
    EXPECT_TRUE(conteudo.contains("Título a Receber Manual")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("AP-1"));

    // Waiting for approval: no change of state until it is decided.
    mensagens.clear();
    Edita(80, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        e.b_aprovacao->Click();
        // The first 43 characters are exactly the quoted phrase; what the message adds after it is
        // not compared.
        EXPECT_EQ(mensagens.last()->text.left(43), "Existem Solicitações Pendentes de Aprovação");
    });
}

// Reports that a return is under way, which is all the editor needs to switch mode, but delivers
// no details: Devolucao returns false and leaves its argument untouched.
struct DevolucaoEmAndamento : receivables::DevolucaoTitulos {
    bool TituloDevolucao() const override { return true; }
    bool Devolucao(receivables::DevolucaoEmCurso &) const override { return false; }
};

// During a return the surrounding transaction belongs to the wizard, so the editor's save may
// apply its changes but must not commit them. Two sessions are compared: the buyer's, which sees
// the new text, and the fixture's, which must not.
TEST_F(EditorTituloReceber, InReturnModeGravaAppliesWithoutCommitting)
{
    Titulo(90, 1, "DV-1", hoje.addDays(10));
    DevolucaoEmAndamento devolucao;
    // The registration keeps the bare pointer, so the object has to outlive it. Restaura is
    // declared later and therefore destroyed first; with null registered, Devolucoes() falls back
    // to its default answer.
    receivables::SetDevolucaoTitulos(&devolucao);
    struct Restaura {
        ~Restaura() { receivables::SetDevolucaoTitulos(nullptr); }
    } restaura;
    TF_Titulo_Receber_Novo &l = Entra();
    comprador->StartTransaction();   // the wizard's
    ModalScript modal;
    // Edita is not used here because it cancels the updates after the step, whereas this test is
    // about what B_Grava leaves behind.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
        e.MainTable->FieldByName("OBSERVACAO").SetAsString("devolução");
        e.B_Grava->Click();
    });
    l.AbreTitulos(90, 0, "S", "S", "S");
    l.B_Altera->Click();
    // A commit or rollback inside the save would have ended the transaction started above.
    EXPECT_TRUE(comprador->InTransaction());
    EXPECT_EQ(SelectValue("SELECT observacao FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 90")
                  .toString(),
              "devolução");
    // The fixture's connection is a separate session and still reads the committed row, whose
    // empty observation is shown as a dash.
    EXPECT_EQ(scalar("SELECT COALESCE(observacao, '-') FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 90"),
              "-");
    // Ends the transaction that the wizard would own, before the fixture closes the connection.
    comprador->Rollback();
}

} // namespace

// What happened to a title locks what it decides: receipts the currency, an
// instruction of field code 'T' the discount, 'L' the local company; a
// negotiation batch shows its tab, an invoicing title its note.
TEST_F(EditorTituloReceber, ReceiptsInstructionsAndBatchesShapeTheLoadedTitle)
{
    exec("UPDATE orvik_rh.funcionario SET alterar_titulo = '1'");
    // Instruction 12 has no field code and serves as the control: title 70 carries it and keeps
    // all its fields open.
    exec("INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao) VALUES "
         "(10, 'Sem desconto', 'T'), (11, 'Outro local', 'L'), (12, 'Protesto', NULL)");
    exec("INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Banco', 'B', 1)");
    exec("INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, documento, data, valor) "
         "VALUES (500, 'TED', CURRENT_DATE, 40)");
    exec("INSERT INTO orvik_fin.bordero (sequencial_bordero, codigo_empresa, codigo_banco) VALUES (7, 1, 1)");
    // The batch is shown under the title's current wallet.
    exec("INSERT INTO orvik_fin.carteira (id_carteira, descricao) VALUES (1, 'Simples');"
         "UPDATE orvik_fin.especie_cobranca SET id_carteira = 1 WHERE id_especie_cobranca = 2");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie) "
         "VALUES (900, 1, 4512, '1')");
    // Each title has one deciding trait: 70 none, 71 a partial receipt, 72 settled, 73 a discount
    // with its blocking instruction, 74 the local-company instruction, 75 a batch, 76 an invoicing
    // origin with a note.
    Titulo(70, 1, "LIVRE", hoje.addDays(10));
    Titulo(71, 1, "PARCIAL", hoje.addDays(10));
    exec("INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
         "codigo_tipo_baixa, valor_bruto, valor_liquido, data, moeda_recebimento) VALUES (500, 71, 1, 40, 40, "
         "CURRENT_DATE, 1)");
    Titulo(72, 1, "BAIXADO", hoje.addDays(-10), "data_baixa = CURRENT_DATE - 1, valor_recebido = 100");
    Titulo(73, 1, "SEM-DESC", hoje.addDays(10), "desconto = 5, data_desconto = CURRENT_DATE + 5");
    Titulo(74, 1, "LOCAL", hoje.addDays(10));
    Titulo(75, 1, "BORDERO", hoje.addDays(10), "sequencial_bordero = 7");
    Titulo(76, 1, "NOTA", hoje.addDays(10), "origem = 'F', manual = 0");
    // Titulo stores origin D, so this reaches 70 to 75; title 76 was already created with manual
    // 0. Left manual, the approval state would lock fields and hide the effect being tested.
    exec("UPDATE orvik_fin.titulo_receber SET manual = 0 WHERE origem = 'D'");   // no approval lock
    exec("INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber, complemento) "
         "VALUES (10, 73, '.'), (12, 73, '.'), (11, 74, '.'), (12, 70, '.')");
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (76, 900)");
    MessageScript mensagens;

    // The first three flags mean that the field is enabled, negociacao that the tab is visible.
    struct Caso {
        qint64 chave;
        bool moeda, desconto, local, negociacao;
        QString documento;   // the note shown as "Documento Origem"; empty: hidden
    };
    // 72 has no receipt row, yet its currency is locked like that of 71: being settled is enough.
    // The note of 76 appears as number and series, 4512/1.
    const Caso casos[] = {
        {70, true, true, true, false, {}},     {71, false, true, true, false, {}},
        {72, false, true, true, false, {}},    {73, true, false, true, false, {}},
        {74, true, true, false, false, {}},    {75, true, true, true, true, {}},
        {76, false, true, true, false, "4512/1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        Edita(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            if (c.chave != 76) {   // an invoicing title has the locked set anyway
                EXPECT_EQ(e.DBEdit_Moeda->isEnabled(), c.moeda);
                EXPECT_EQ(e.b_Moeda->isEnabled(), c.moeda);
            }
            EXPECT_EQ(e.DBEdit_Desconto->isEnabled(), c.desconto);
            EXPECT_EQ(e.DBDate_Desconto->isEnabled(), c.desconto);
            EXPECT_EQ(e.DBEdit_Local->isEnabled(), c.local);
            EXPECT_EQ(e.b_Local->isEnabled(), c.local);
            EXPECT_EQ(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TS_Negociacao)), c.negociacao);
            // isVisibleTo asks whether the label would show along with the editor, so the answer
            // does not depend on the editor being on screen.
            EXPECT_EQ(e.Label_DocumentoOrigem->isVisibleTo(&e), !c.documento.isEmpty());
            if (!c.documento.isEmpty()) {
                EXPECT_EQ(e.DBText_DocumentoOrigem->text(), c.documento);
            }
        });
    }
    // The settled title's history is the title itself.
    Edita(72, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        // Title 72 has no receipt rows, but the history still gets one line, marked BAI, with the
        // received value of 100 taken from the title.
        ASSERT_EQ(e.Q_Baixa->RecordCount(), 1);
        EXPECT_EQ(e.Q_Baixa->FieldByName("ESPECIE").AsString(), "BAI");
        EXPECT_EQ(e.Q_Baixa->FieldByName("VALOR_LIQUIDO").AsFloat(), 100.0);
    });
    // Loading any of these titles must not bring up a message; the texts are printed if one does.
    EXPECT_TRUE(mensagens.shown().empty()) << mensagens.texts().join("\n").toStdString();
}

// The title has four receipts: 30 by bank, 10 and 20 by invoice (the 20 of settlement type 'N'),
// and 5 by cheque. The setting controla_lucro_perda decides whether the 20 counts towards the
// received value.
TEST_F(EditorTituloReceber, ReceivedValueOfTheHistoryCountsInvoiceReceiptsAsTheExchangeRuleSays)
{
    Titulo(90, 1, "HIST-1", hoje);
    exec(R"SQL(
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
  (1, 'Banco', 'B', 1), (2, 'A Vista', 'D', 1), (4, 'Cancelamento', 'N', 1);
INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (900, 30);
INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,
       codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (900, 90, 1, 30, 30, CURRENT_DATE);
INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto,
       valor_liquido, data) VALUES (90, 2, 10, 10, CURRENT_DATE), (90, 4, 20, 20, CURRENT_DATE);
INSERT INTO orvik_fin.recebimento_titulo_cheque (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto,
       valor_liquido, data) VALUES (90, 2, 5, 5, CURRENT_DATE);
)SQL");
    // With 0 the total is 30 + 10 + 5 = 45, leaving out the type 'N' receipt; with 1 all four
    // count, 30 + 10 + 20 + 5 = 65.
    for (const auto &[controla, recebido] : {std::pair{0, 45.0}, std::pair{1, 65.0}}) {
        exec(QStringLiteral("UPDATE orvik.config_orvik SET controla_lucro_perda = %1").arg(controla));
        Edita(90, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            // The cheque's 5 is part of the total although it has no line of its own, so the lines
            // shown do not add up to it.
            ASSERT_EQ(e.Q_Baixa->RecordCount(), 3);   // the cheque has no cheque row to show
            // The total is a value of the title and is repeated on each line, not accumulated from
            // line to line.
            for (e.Q_Baixa->First(); !e.Q_Baixa->Eof(); e.Q_Baixa->Next())
                EXPECT_EQ(e.Q_Baixa->FieldByName("VALOR_RECEBIDO").AsFloat(), recebido) << controla;
            EXPECT_EQ(e.Q_Baixa->FieldByName("VALOR_RECEBIDO").DisplayText(), controla ? "65,00" : "45,00");
        });
    }
}

// The history's "Código Transação": the transaction recorded for the title by
// the row's settlement type, for a cheque the one of its receipt.
TEST_F(EditorTituloReceber, HistoryShowsTheTransactionThatSettledEachRow)
{
    Titulo(95, 1, "TX-BANCO", hoje);
    Titulo(96, 1, "TX-FATURA", hoje);
    Titulo(97, 1, "TX-BAIXA", hoje.addDays(-10), "data_baixa = CURRENT_DATE - 1, valor_recebido = 100, "
                                                   "codigo_tipo_baixa = 'B'");
    exec(R"SQL(
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
  (1, 'Banco', 'B', 1), (2, 'A Vista', 'D', 1);
INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (900, 30);
INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,
       codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (900, 95, 1, 30, 30, CURRENT_DATE),
       (900, 96, 1, 30, 30, CURRENT_DATE);
INSERT INTO orvik_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, numero_cheque, data, valor, codigo_empresa)
VALUES (700, 1, 123456, CURRENT_DATE, 20, 1);
INSERT INTO orvik_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,
       codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (810, 95, 2, 20, 20, CURRENT_DATE);
INSERT INTO orvik_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (810, 700);
INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto,
       valor_liquido, data) VALUES (96, 2, 10, 10, CURRENT_DATE);
INSERT INTO orvik_fin.transacao_tipo_baixa (id_transacao_liquidacao, tipo) VALUES
  (4100, 'B'), (4101, 'B'), (4200, 'D'), (4300, 'D'), (4400, 'B'), (4500, 'D');
INSERT INTO orvik_fin.transacao_baixas_efetuadas (id_transacao_liquidacao, sequencial_titulo_receber,
       id_recebimento_titulo_cheque) VALUES
  (4100, 95, NULL), (4101, 95, NULL),   -- two by bank: the later one
  (4200, 95, NULL),                      -- by another type: not the bank row's
  (4300, 95, 810),                       -- the cheque receipt's own
  (4400, 97, NULL), (4500, 96, NULL);
)SQL");
    // Per title, the shown code of each row by its species; empty: none recorded.
    struct Caso {
        qint64 chave;
        QMap<QString, QString> codigos;
    };
    // The empty species is the bank receipt. On 95 it takes 4101, the later of two transactions of
    // type B, and not 4200 of type D. On 96 it stays blank because the one transaction there is of
    // type D and belongs to the invoice line.
    const Caso casos[] = {
        {95, {{"", "4101"}, {"PRE", "4300"}}},
        {96, {{"", ""}, {"FAT", "4500"}}},
        {97, {{"BAI", "4400"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        Edita(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            auto *coluna = e.tvBaixa->ColumnByFieldName("ID_TRANSACAO_LIQUIDACAO");
            ASSERT_NE(coluna, nullptr);
            EXPECT_EQ(coluna->Caption(), "Código Transação");
            // The values are read from the grid's model, so the check covers what the user sees in
            // the column and not just the query behind it.
            const auto *modelo = e.tvBaixa->Site()->model();
            const int especie = e.tvBaixa->ColumnByFieldName("ESPECIE")->Index();
            // Keyed by species, a second line of the same species would overwrite the first; each
            // title here has at most one of each. Comparing whole maps also catches a line of an
            // unexpected species.
            QMap<QString, QString> codigos;
            for (int linha = 0; linha < modelo->rowCount(); ++linha)
                codigos.insert(modelo->index(linha, especie).data().toString(),
                               modelo->index(linha, coluna->Index()).data().toString());
            EXPECT_EQ(codigos, c.codigos);
        });
    }
}

namespace {

// Four titles show what enables the boleto buttons and what a click still refuses: 91 has a
// receipt and no boleto, 92 a boleto and a note in situation R, 93 a supplier authorisation, and
// 94 a collection kind that offers no boleto.
TEST_F(EditorTituloReceber, BoletoButtonsFollowTheKindTheNoteAndTheReceipts)
{
    Titulo(91, 1, "BOL-1", hoje, "id_especie_cobranca = 1");
    Titulo(92, 1, "BOL-2", hoje, "id_especie_cobranca = 1");
    Titulo(93, 1, "BOL-3", hoje, "id_especie_cobranca = 1, supplier_codigo_autorizacao = 'X1'");
    Titulo(94, 1, "BOL-4", hoje);   // a 'CA' kind without invoicing rule
    exec(R"SQL(
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal) VALUES (700, 1, 800);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, situacao, numero_documento)
  VALUES (800, 700, 'R', '4521');
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (92, 700);
INSERT INTO orvik_fin.titulo_receber_boleto (sequencial_titulo_receber, origem, valor_boleto) VALUES (92, 'M', 100);
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'A Vista', 'D', 1);
INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido,
       data) VALUES (91, 2, 10, 10, CURRENT_DATE);
)SQL");
    MessageScript mensagens;
    // Answers no to the offer to generate a boleto for 91, so that title still has none when the
    // update button is clicked.
    mensagens.answer(mrNo);
    // No boleto yet: "Visualiza" offers to generate one; with receipts "Atualizar" refuses.
    Edita(91, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        EXPECT_TRUE(e.btnVisualizaBoleto->isEnabled());
        EXPECT_TRUE(e.btnNovoBoleto->isEnabled());
        e.btnVisualizaBoleto->Click();
        // The receipt of 10 is what turns this click down; the message points to the complement
        // instead.
        e.btnNovoBoleto->Click();
    });
    // A note not authorised stops the boleto and names the note.
    Edita(92, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        // The buttons are enabled for this title; the note is examined on the click, and both
        // buttons raise the same message, so it is listed twice below.
        EXPECT_THROW(e.btnVisualizaBoleto->Click(), AbortException);
        EXPECT_THROW(e.btnNovoBoleto->Click(), AbortException);
    });
    // A supplier authorisation leaves only "Visualiza" and "Envia"; another kind leaves none.
    Edita(93, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        EXPECT_TRUE(e.btnVisualizaBoleto->isEnabled());
        EXPECT_TRUE(e.btnEnviaBoleto->isEnabled());
        EXPECT_FALSE(e.btnNovoBoleto->isEnabled());
    });
    Edita(94, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        EXPECT_FALSE(e.btnVisualizaBoleto->isEnabled());
        EXPECT_FALSE(e.btnEnviaBoleto->isEnabled());
        EXPECT_FALSE(e.btnNovoBoleto->isEnabled());
    });
    // One script spans all four editors. The first two texts belong to 91 and the next two to 92;
    // 93 and 94 add nothing, since no button is clicked there.
    EXPECT_EQ(mensagens.texts(),
              (QStringList{"ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?",
                           "Operação não permitida porque o título já possui histórico de recebimento. Por favor "
                           "utilize a opção Complementar!",
                           "Só é possível visualizar o boleto se a Nota Fiscal 4521 estiver Autorizada! Por favor, "
                           "verifique!",
                           "Só é possível visualizar o boleto se a Nota Fiscal 4521 estiver Autorizada! Por favor, "
                           "verifique!"}));
}


// Sends the boleto of title 95 by e-mail and follows it into the notification tables. Company 1's
// parameters switch the sending on and choose the text, and the address is the 'FI' one of entity
// 1, to which customer 10 belongs.
TEST_F(EditorTituloReceber, EnviaQueuesOneNoticeWithTheNewestBoletoAttached)
{
    Titulo(95, 1, "ENV-1", hoje, "id_especie_cobranca = 1");
    // Of the two boletos the second is a day newer and must be the one attached. Its file name
    // contains a slash, which lets the test see how the name is cleaned.
    exec(R"SQL(
INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (1, 'FI', 'fin@central.com.br');
INSERT INTO orvik.processo_notificacao VALUES (1, 'Financeiro', 'nao-responda@orvik.com.br');
INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (1, 1, 'Seu boleto', 'Segue o boleto.');
UPDATE orvik_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 1 WHERE codigo_empresa = 1;
INSERT INTO orvik_fin.titulo_receber_boleto (sequencial_titulo_receber, origem, valor_boleto, nome_arquivo,
       boleto_impresso, data_criacao) VALUES
  (95, 'M', 100, 'antigo.pdf', 'velho', LOCALTIMESTAMP(0) - INTERVAL '1 day'),
  (95, 'M', 100, 'boleto 95/1.pdf', '%PDF-1.4 novo', LOCALTIMESTAMP(0));
)SQL");
    MessageScript mensagens;
    // Two questions are answered with yes, one to generate the notice and one to send it; the
    // third message only reports the result.
    mensagens.answer(mrYes).answer(mrYes);
    QString anexo;
    Edita(95, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        ModalScript composer;
        composer.then([&](QDialog &d) {
            auto &f = static_cast<TF_Notify &>(d);
            // One attachment although the title has two boletos, so the older one has been left
            // out.
            ASSERT_EQ(f.lvAnexos->topLevelItemCount(), 1);
            anexo = f.lvAnexos->topLevelItem(0)->text(0);
            f.btnEnviar->Click();
        });
        e.btnEnviaBoleto->Click();
        EXPECT_EQ(composer.pendingHooks(), 0);
    });
    // The slash has become a hyphen, since a slash would split the name into a folder and a file.
    EXPECT_EQ(anexo.toStdString(), "boleto 95-1.pdf");
    EXPECT_EQ(mensagens.texts().join('|').toStdString(),
              "Deseja Gerar Notificação para o Título Selecionado?|Deseja Enviar as Notificações?|"
              "Notificações Geradas com Sucesso!");
    // convert_from turns the stored bytes back into text, so the query compares the attachment's
    // content as well as its name.
    EXPECT_EQ(scalar("SELECT n.destinatario || '|' || n.assunto || '|' || a.nome_arquivo || '|' || "
                     "convert_from(a.anexo, 'UTF8') FROM orvik.notificacao n "
                     "JOIN orvik.notificacao_anexo a ON a.id_notificacao = n.id_notificacao")
                  .toStdString(),
              "fin@central.com.br|Seu boleto|boleto 95-1.pdf|%PDF-1.4 novo");
}

} // namespace

namespace {

// Receipts are totalled by the currency in which they came in. Title 96 received 30 in currency 2,
// 20 in currency 3 and 10 in the national one; title 97 only 40 in the national one, so its
// foreign rows must stay hidden.
TEST_F(EditorTituloReceber, TheReceiptSummaryShowsTheForeignRowsOfTheCurrenciesReceived)
{
    Titulo(96, 1, "MOE-1", hoje, "valor = 100");
    Titulo(97, 1, "MOE-2", hoje, "valor = 100");
    exec(R"SQL(
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (3, 'Euro', '€', '#,##0.00');
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Banco', 'B', 1);
INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, data, moeda_recebimento) VALUES
  (700, 96, 1, 30, 30, CURRENT_DATE, 2), (701, 96, 1, 20, 20, CURRENT_DATE, 3), (702, 96, 1, 10, 10, CURRENT_DATE, 1),
  (703, 97, 1, 40, 40, CURRENT_DATE, 1);
)SQL");
    const struct {
        int chave;
        bool estrangeiras;
    } casos[] = {{96, true}, {97, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        Edita(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            EXPECT_EQ(e.Label_MoedaNacional->text(), "Moeda Nacional (R$) ");
            EXPECT_TRUE(e.Label_MoedaEstrangeira->isHidden());   // a title in the national currency
            // isHidden reads the label's own flag. isVisible would also be false for a label on a
            // tab that is not the current one, and could not tell the two cases apart.
            EXPECT_EQ(!e.Label_Liquidado1->isHidden(), c.estrangeiras);
            EXPECT_EQ(!e.Label_Liquidado2->isHidden(), c.estrangeiras);
            if (c.estrangeiras) {
                // Each foreign currency gets its own row with its symbol, here currency 2 first
                // and currency 3 second; the amounts are as received, not converted.
                EXPECT_EQ(e.Label_Liquidado1->text(), "Liquidado (US$) ");
                EXPECT_EQ(e.Label_ValorLiquidado1->text(), "30,00");
                EXPECT_EQ(e.Label_Liquidado2->text(), "Liquidado (€) ");
                EXPECT_EQ(e.Label_ValorLiquidado2->text(), "20,00");
                EXPECT_EQ(e.Label_ValorLiquidadoN->text(), "10,00");
                // The history tab is brought forward for the picture; the checks above do not
                // depend on it.
                e.PageControl1->setCurrentWidget(e.TS_HistoricoRecebimento);
                orvik::testing::SavePicture(&e, "titulo_receber_historico_moedas");
            } else {
                EXPECT_EQ(e.Label_ValorLiquidadoN->text(), "40,00");
            }
        });
    }
}

} // namespace

namespace {

// The credit-bureau boleto covers several titles and generates a title of its own. The test clicks
// the button with the remittance open and again with it closed, and both times the number of
// titles must stay as it was.
TEST_F(EditorTituloReceber, TheCreditBureauBoletoNeedsAClosedRemittanceAndAFailureLeavesNoGeneratedTitle)
{
    Titulo(98, 1, "SER-1", hoje.addDays(-40));
    Titulo(99, 1, "SER-2", hoje.addDays(-30), "valor = 50");
    // Item 1 belongs to title 98 and lists 98 and 99 as its documents. Their values, 100 and 50,
    // make up the boleto value of 150 and the footer checked below.
    exec(R"SQL(
INSERT INTO orvik_fin.serasa_pefin (id_serasa_pefin, codigo_empresa, numero_remessa) VALUES (1, 1, 15);
INSERT INTO orvik_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, sequencial_titulo_receber,
       indicador_tipo_comunicado, codigo_empresa, data_emissao, data_vencimento, valor_boleto, numero_titulo, data_base)
  VALUES (1, 1, 98, 'B', 1, CURRENT_DATE, CURRENT_DATE + 10, 150, 'SER-B', CURRENT_DATE);
INSERT INTO orvik_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber) VALUES (1, 98), (1, 99);
)SQL");
    // Taken before the editor opens, so that later counts show whether a generated title was left
    // behind.
    const QString titulos = scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber");
    MessageScript mensagens;
    Edita(98, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Serasa);
        e.AbreSerasa();
        EXPECT_EQ(e.Q_OrigemSerasa->RecordCount(), 2);
        EXPECT_EQ(e.tvOrigemSerasa->FooterText(e.tvOrigemSerasa->ColumnByFieldName("VALOR")), "150,00");
        // The button is enabled even while the remittance is open; the state is checked on the
        // click, which shows the message and aborts.
        ASSERT_TRUE(e.btnVisualizaSerasa->isEnabled());
        // The remittance is still open: nothing happens.
        EXPECT_THROW(e.btnVisualizaSerasa->Click(), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Não é possivel visualizar o boleto pois a remessa 15 ainda não "
                                                 "foi fechada. Por favor, verifique!"});
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber"), titulos);
        // Closed, the boleto fails after the title was generated (it has no bank account): no title stays.
        exec("UPDATE orvik_fin.serasa_pefin SET data_fechamento = LOCALTIMESTAMP(0), usuario_fechamento = 'gerente'");
        // Loads the tab again, because the closing was written after the first load and outside
        // the editor.
        e.AbreSerasa();
        mensagens.clear();
        // Any exception is accepted: the point is what remains after the failure, not how it is
        // reported.
        EXPECT_ANY_THROW(e.btnVisualizaSerasa->Click());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber"), titulos);
        // The item's reference to its generated title must be undone with it, or the item would
        // point at a title that no longer exists.
        EXPECT_EQ(scalar("SELECT COALESCE(CAST(sequencial_titulo_gerado AS text), 'nenhum') FROM "
                         "orvik_fin.serasa_pefin_item"),
                  "nenhum");
        // The boleto query must not keep a change in its cache either, since a later apply would
        // write it.
        EXPECT_EQ(e.Q_BoletoSerasa->UpdatesPending(), false);
    });
}

} // namespace

namespace {

// One data set feeds four tabs: the conversion of 81 into 82, the commission on 81, a cancelled
// receipt on 83, and the exchange value of 83. The tab loaders are called by hand after the page
// is selected.
TEST_F(EditorTituloReceber, TheHistoryTabsShowConversionsCommissionsCancelledSettlementsAndTheExchangeValue)
{
    Titulo(81, 1, "CNV-1", hoje.addDays(-20), "valor = 300");
    Titulo(82, 1, "CNV-2", hoje.addDays(30), "valor = 300");
    Titulo(83, 1, "CAN-1", hoje.addDays(-10), "valor = 100, codigo_indice_lucro_perda = NULL");
    // Receipt 950 is inserted and deleted on purpose: the deletion is what leaves the cancelled
    // settlement that title 83 shows later. The conversion has one row naming its source and
    // another naming its result.
    exec(R"SQL(
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, gerar_estorno_comissao) VALUES
  (2, 'A Vista', 'D', 1, 0), (6, 'Conversão', 'V', 1, 2);
INSERT INTO orvik_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) VALUES (40, CURRENT_DATE, 10);
INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem) VALUES (40, 81);
INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino) VALUES (40, 82);
INSERT INTO orvik_fin.conta_corrente_agente (codigo_representante, sequencial_titulo_receber, codigo_empresa, status,
       valor_base, aliquota, valor_comissao, tipo_comissao, operacao) VALUES (6, 81, 1, 'A', 300, 2, 6, 'R', 'C');
INSERT INTO orvik_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, data) VALUES (950, 83, 2, 40, 40, CURRENT_DATE - 1);
DELETE FROM orvik_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 950;
INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, CURRENT_DATE - 30, 5.25);
UPDATE orvik.config_orvik SET controla_lucro_perda = 1;
)SQL");
    Edita(81, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Conversao);
        e.AbreConversao();
        EXPECT_EQ(e.Q_Origem->RecordCount(), 1);
        EXPECT_EQ(e.Q_Destino->FieldByName("NUMERO_TITULO").AsString(), "CNV-2");
        EXPECT_EQ(e.tvDestino->FooterText(e.tvDestino->ColumnByFieldName("VALOR")), "300,00");
        // The conversion's type moves the commission: the panel names the new title.
        e.PageControl1->setCurrentWidget(e.TS_Comissao);
        e.AbreComissaoTransferida();
        EXPECT_FALSE(e.Panel_ComissaoTransferida->isHidden());
        // One line per title that took over the commission, with its number and key, each ending
        // in a line break.
        EXPECT_EQ(e.Memo_ComissaoTransferida->toPlainText(), QStringLiteral("CNV-2, chave 82\n"));
        EXPECT_EQ(e.Q_Comissao->RecordCount(), 1);
        EXPECT_EQ(e.Q_Comissao->FieldByName("DESCRICAO_TIPO_COMISSAO").AsString(), "Recebimento");
        orvik::testing::SavePicture(&e, "titulo_receber_comissao");
        // The panel goes at the next tab change.
        e.PageControl1->setCurrentWidget(e.TS_Conversao);
        // The change handler is called directly, as it is what hides the panel that the commission
        // tab had shown.
        e.PageControl1Change(e.PageControl1);
        EXPECT_TRUE(e.Panel_ComissaoTransferida->isHidden());
    });
    Edita(82, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        // The new title lists the conversion that produced it.
        e.AbreConversao();
        // The same conversion seen from the other side: from the result 82, the source list names
        // 81.
        EXPECT_EQ(e.Q_Origem->FieldByName("NUMERO_TITULO").AsString(), "CNV-1");
    });
    Edita(83, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        ASSERT_EQ(e.Q_HistCancelamentoBaixa->RecordCount(), 1);
        // The history keeps the amount and the title's number of the deleted receipt.
        EXPECT_EQ(e.Q_HistCancelamentoBaixa->FieldByName("VALOR").AsFloat(), 40.0);
        EXPECT_EQ(e.Q_HistCancelamentoBaixa->FieldByName("NUMERO_TITULO").AsString(), "CAN-1");
        // "Lucros e Perdas": the open value at the index's rate of the due date.
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TS_LucrosPerdas)));
        e.MainTable->Edit();
        e.MainTable->FieldByName("CODIGO_INDICE_LUCRO_PERDA").SetAsInteger(2);
        e.SaiIndiceLucroPerda();
        // The open value is 100 again, as the receipt was deleted. No quotation exists on the due
        // date ten days ago, so the one of thirty days ago applies: 100 x 5.25 = 525.
        EXPECT_EQ(e.MainTable->FieldByName("VALOR_LUCRO_PERDA").AsFloat(), 525.0);
    });
}

} // namespace

namespace {

// Entering the value of a new title in currency 2 fills two rates: the title's exchange rate and
// COTACAO_HOJE. The four cases vary the quotation of the issue day, the origin and the rate agreed
// at invoicing.
TEST_F(EditorTituloReceber, AValueTypedOnANewForeignTitleTakesTheRatesOfItsIssueDay)
{
    const struct Caso {
        const char *nome;
        const char *origem;
        double taxaEmissao;      // the quotation stored on the issue day
        QVariant cambioFaturamento;
        // In the second case the issue day's quotation is 0: the title's rate stays 0, while
        // COTACAO_HOJE falls back to yesterday's 5.5. In the third the agreed 4.8 replaces the
        // title's rate only, and COTACAO_HOJE remains 5.0.
        double valorCambio, cotacaoHoje;
    } casos[] = {
        {"issue day's rate", "D", 5.0, QVariant(), 5.0, 5.0},
        {"no rate that day: yesterday's", "D", 0.0, QVariant(), 0.0, 5.5},
        {"invoiced at an agreed rate", "F", 5.0, QVariant(4.8), 4.8, 5.0},
        {"invoiced without one", "F", 5.0, QVariant(), 5.0, 5.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The quotations are rebuilt for each case: the varying one on the issue day ten days ago,
        // and 5.5 yesterday, which must show up only where the first is 0.
        exec(QStringLiteral("DELETE FROM orvik_fin.cotacao_indice; INSERT INTO orvik_fin.cotacao_indice "
                            "(codigo_indice, data, valor) VALUES (2, CURRENT_DATE - 10, %1), (2, CURRENT_DATE - 1, 5.5)")
                 .arg(c.taxaEmissao));
        Edita(0, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            Query &q = *e.MainTable;
            q.FieldByName("ORIGEM").SetAsString(QLatin1String(c.origem));
            q.FieldByName("CODIGO_INDICE").SetAsInteger(2);
            // Origin, currency, issue date and agreed rate are set before the value, because the
            // value's exit handler reads them to choose the rates.
            q.FieldByName("DATA_EMISSAO").SetAsDate(hoje.addDays(-10));
            q.FieldByName("VALOR_CAMBIO_FATURAMENTO").SetValue(c.cambioFaturamento);
            q.FieldByName("VALOR").SetAsFloat(200);
            e.DBEdit_Valor->OnExit(e.DBEdit_Valor);
            EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_CAMBIO").AsFloat(), c.valorCambio);
            EXPECT_DOUBLE_EQ(q.FieldByName("COTACAO_HOJE").AsFloat(), c.cotacaoHoje);
            // Nothing has been received on a new title, so the settled part is 0 and the whole 200
            // is open.
            EXPECT_DOUBLE_EQ(e.Q_Cotacao->FieldByName("VALOR_LIQUIDADO_CONVERSAO").AsFloat(), 0.0);
            EXPECT_DOUBLE_EQ(e.Q_Cotacao->FieldByName("VALOR_ABERTO_CONVERSAO").AsFloat(), 200.0);
        });
    }
}

// Receipt 960 was settled through an exchange contract in two parts and 961 was not. For 960 the
// contract's movements replace the stored amount of 100; 961 counts with its own amount and
// quotation.
TEST_F(EditorTituloReceber, InvoiceReceiptsSettledByAnExchangeContractCountAtTheContractsRates)
{
    Titulo(86, 1, "EXP-1", hoje, "valor = 150, codigo_indice = 2");
    exec(R"SQL(
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'A Vista', 'D', 1);
INSERT INTO orvik_fin.contrato_cambio (id_contrato_cambio, numero_contrato, valor_cambio) VALUES (5, 'ACC-7', 5.1);
INSERT INTO orvik_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, data, valor_cotacao) VALUES
  (960, 86, 2, 100, 100, CURRENT_DATE, 5), (961, 86, 2, 50, 50, CURRENT_DATE, 5);
INSERT INTO orvik_fin.movimento_contrato_cambio (id_contrato_cambio, sequencial_recebimento_fatura, valor,
       taxa_conversao) VALUES (5, 960, 12.5, 5.1), (5, 960, 7.5, 5.2);
)SQL");
    Edita(86, [](TF_Titulo_Receber_Novo_Detalhe &e) {
        // 12,5 x 5,1 + 7,5 x 5,2 for the contract's receipt, 50 as received for the other.
        EXPECT_EQ(e.Label_ValorLiquidadoN->text(), "152,75");
        // The contract's 20 and the other receipt's 50 at its quotation.
        EXPECT_EQ(e.Label_ValorLiquidadoDolar->text(), "30,00");
        EXPECT_FALSE(e.Label_ValorLiquidadoDolar->isHidden());
    });
}

// Batch 8 was taken by a bank and batch 9 by a factoring company. The tab needs both a batch and a
// wallet on the title's collection kind, so 87, with batch 8 but a kind without a wallet, does not
// show it.
TEST_F(EditorTituloReceber, TheNegotiationTabShowsTheBatchUnderTheCurrentWalletAndWhoTookIt)
{
    exec(R"SQL(
INSERT INTO orvik_fin.carteira (id_carteira, descricao) VALUES (1, 'Simples');
UPDATE orvik_fin.especie_cobranca SET id_carteira = 1 WHERE id_especie_cobranca = 2;
INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (237, 'Bradesco');
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, sequencial_agencia) VALUES (237, '1234', 77);
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_agencia, numero_conta, nome)
  VALUES (60, 237, '1234', '6060-6', 'Desconto Bradesco');
INSERT INTO orvik_fin.factoring (codigo_factoring, razao_social) VALUES (3, 'Fomento Pantanal');
INSERT INTO orvik_fin.bordero (sequencial_bordero, codigo_empresa, codigo_banco, sequencial_agencia,
       sequencial_conta_corrente, valor_bruto, recompra) VALUES (8, 1, 237, 77, 60, 1000, 15);
INSERT INTO orvik_fin.bordero (sequencial_bordero, codigo_empresa, codigo_factoring) VALUES (9, 1, 3);
)SQL");
    Titulo(85, 1, "NEG-1", hoje.addDays(10), "sequencial_bordero = 8, retornado_carteira_cobranca = 1");
    Titulo(86, 1, "NEG-2", hoje.addDays(10), "sequencial_bordero = 9");
    Titulo(87, 1, "NEG-3", hoje.addDays(10), "sequencial_bordero = 8, id_especie_cobranca = 1");   // no wallet
    const struct {
        int chave;
        bool aba;
        // Index of the radio choice: 0 for a bank, 1 for a factoring company; -1 stands for the
        // case whose tab is hidden and is not compared.
        int negociado;
        const char *conta, *factoring;
    } casos[] = {
        {85, true, 0, "Agência: 1234 Desconto Bradesco", ""},
        {86, true, 1, "", "3 Fomento Pantanal"},
        {87, false, -1, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        Edita(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            ASSERT_EQ(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TS_Negociacao)), c.aba);
            // Leaves only this step; Edita still cancels and closes the editor, and the loop goes
            // on.
            if (!c.aba)
                return;
            EXPECT_EQ(e.rdgNegociacao->ItemIndex(), c.negociado);
            // The wallet comes from the collection kind the title has now; the batch rows
            // themselves store none.
            EXPECT_EQ(e.Q_Bordero->FieldByName("CARTEIRA").AsString(), "1 Simples");
            // Each batch fills one side: the bank batch gives branch and account and an empty
            // factoring text, the other the reverse.
            EXPECT_EQ(e.Q_Bordero->FieldByName("CONTA_CORRENTE").AsString(), c.conta);
            EXPECT_EQ(e.Q_Bordero->FieldByName("FACTORING").AsString(), c.factoring);
            e.PageControl1->setCurrentWidget(e.TS_Negociacao);
            e.PageControl1Change(e.PageControl1);
            // Title 85 alone was stored with retornado_carteira_cobranca set. The box shows this
            // state and stays disabled, so it cannot be changed here.
            EXPECT_EQ(e.cbRetornadoCarteira->Checked(), c.chave == 85);
            EXPECT_FALSE(e.cbRetornadoCarteira->isEnabled());
            if (c.chave == 85)
                orvik::testing::SavePicture(&e, "titulo_receber_negociacao");
        });
    }
}

} // namespace
