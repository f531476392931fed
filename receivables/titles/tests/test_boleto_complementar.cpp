// A complementary or replacement title for what a title with a boleto still
// owes: the editor's "Complementar" and "Substituir" and their refusals, and
// the window's number proposal, the bank locked by a collection kind, the
// title the database creates (settling the old one) and its undo.
#include "TituloReceberFixture.h"

#include "framework/db/Errors.h"
#include "framework/net/Secret.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "receivables/boleto/U_PlugBoleto.h"
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <QFile>
#include <QLabel>

using namespace orvik;
using receivables::testing::TituloReceberTest;

namespace {

// Adds to the base world what a boleto conversion needs: bank 237 with branch, account 60 of
// company 1, collection kind 1 tied to that bank, instruction 9 named in company 1's parameters as
// the cancellation instruction, and the settlement types 2 (receipt) and 6 (conversion). The tests
// then vary boleto, receipts and withdrawal title by title through TituloComBoleto.
class BoletoComplementar : public TituloReceberTest {
protected:
    void SetUp() override
    {
        // The base rows have to exist first: the UPDATE below changes collection kind 1, which the
        // base inserts, and would match no row, without any error, if it ran earlier.
        TituloReceberTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (237, 'Bradesco');
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (237, '1234', 'Centro');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_agencia, numero_conta, nome,
       codigo_empresa) VALUES (60, 237, '1234', '6060-6', 'Cobrança Bradesco', 1);
UPDATE orvik_fin.especie_cobranca SET codigo_banco = 237, multa = 2, percentual_mora_diaria = 0.1
 WHERE id_especie_cobranca = 1;
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (9, 'Retirar do banco');
INSERT INTO orvik_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) VALUES (1, 9);
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
  (2, 'A Vista', 'D', 1), (6, 'Conversão', 'V', 1);
)SQL");
    }

    // A bank-collection title of value 100 with a boleto; `recebido` settles
    // part of it, `retirada` gives it the withdrawal instruction.
    void TituloComBoleto(int chave, const QString &numero, double recebido, bool retirada, bool boleto = true)
    {
        // The extra columns replace the collection kind 2 that Titulo stores by default. The due
        // date lies five days back, which lets a test see the conversion window propose today
        // instead of a past date.
        Titulo(chave, 1, numero, hoje.addDays(-5), "id_especie_cobranca = 1, codigo_banco = 237, "
                                                   "sequencial_conta_corrente = 60");
        if (boleto)
            exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber_boleto (sequencial_titulo_receber, origem, "
                                "valor_boleto) VALUES (%1, 'M', 100)")
                     .arg(chave));
        // The receipt uses type 2 with equal gross and net value, so 30 received on a value of 100
        // leaves 70 open. With 0 no row is written at all, which is how a title without receipt
        // history is made.
        if (recebido > 0)
            exec(QStringLiteral("INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, "
                                "valor_bruto, valor_liquido, data) VALUES (%1, 2, %2, %2, CURRENT_DATE)")
                     .arg(chave)
                     .arg(recebido));
        // Code 9 has to match codigo_instrucao_cancelamento in the SetUp parameters; the refusal
        // texts quote the same number.
        if (retirada)
            exec(QStringLiteral("INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, "
                                "sequencial_titulo_receber) VALUES (9, %1)")
                     .arg(chave));
    }
};

// Table of refusals and openings for both buttons. The titles differ in boleto, receipts,
// withdrawal and origin, and several fail more than one rule, so the expected text also fixes
// which rule speaks first: 102 and 103 lack the withdrawal too, yet the wrong button for their
// receipts is reported before it.
TEST_F(BoletoComplementar, EachActionNeedsABoletoItsReceiptRuleTheWithdrawalAndATitleNotBornOfOne)
{
    // 101 has the withdrawal but no boleto, 102 only the boleto, 103 boleto and receipt, 104 all
    // three, and 105 and 106 boleto and withdrawal without a receipt. So 104 fits "Complementar"
    // and 105 fits "Substituir".
    TituloComBoleto(101, "101", 0, true, false);
    TituloComBoleto(102, "102", 0, false);
    TituloComBoleto(103, "103", 10, false);
    TituloComBoleto(104, "104", 10, true);
    TituloComBoleto(105, "105", 0, true);
    TituloComBoleto(106, "106", 0, true);
    Titulo(107, 1, "107", hoje);
    // Conversion 1 takes 107 as its source and 106 as its result, both with origin 'B'. Title 106
    // otherwise equals 105, for which "Substituir" opens, so its refusal comes from this link
    // alone. It has no receipt either, so for "Complementar" the origin is reported before the
    // receipt rule.
    exec("INSERT INTO orvik_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
         "VALUES (1, CURRENT_DATE, 10);"
         "INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, origem) "
         "VALUES (1, 107, 'B');"
         "INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino, origem) "
         "VALUES (1, 106, 'B')");
    const struct {
        int chave;
        bool complemento;
        const char *mensagem;   // nullptr: the window opens
        // True where the click must also raise AbortException; the other refusals show their
        // message and return normally.
        bool aborta;
    } casos[] = {
        {101, true, "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!", false},
        {102, true, "Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a "
                    "opção Substituir!", false},
        {102, false, "Operação não permitida! O título não possui a instrução (9) de retirada do banco. Por favor "
                     "verifique!", false},
        {103, false, "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a "
                     "opção Complementar!", false},
        {103, true, "Operação não permitida! O título não possui a instrução (9) de retirada do banco, ou já está "
                    "baixado. Por favor verifique!", false},
        {106, true, "Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto "
                    "Substituto ou Complementar! ", true},
        {106, false, "Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto "
                     "Substituto ou Complementar! ", true},
        {104, true, nullptr, false},
        {105, false, nullptr, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chave);
        // Made anew for each case, so the comparison after the editor closes sees just the
        // messages of this case.
        MessageScript mensagens;
        QString titulo, origem;
        Edita(c.chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            EXPECT_TRUE(e.btnComplementarBoleto->isEnabled());
            EXPECT_TRUE(e.btnSubstituirBoleto->isEnabled());
            ModalScript janela;
            // The hook is registered even where a refusal is expected. It then stays unused, and
            // the pending count below tells the two outcomes apart: 1 means the window did not
            // open, 0 means it did.
            janela.then([&](QDialog &d) {
                titulo = d.windowTitle();
                origem = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar &>(d).v_origem_processo;
                d.done(mrCancel);
            });
            SpeedButton *b = c.complemento ? e.btnComplementarBoleto : e.btnSubstituirBoleto;
            // The exception has to be caught here, inside the step; otherwise it would leave Edita
            // before the editor is cancelled and closed.
            if (c.aborta)
                EXPECT_THROW(b->Click(), AbortException);
            else
                b->Click();
            EXPECT_EQ(janela.pendingHooks(), c.mensagem ? 1 : 0);
        });
        if (c.mensagem) {
            EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        } else {
            EXPECT_EQ(titulo, c.complemento ? "Título a Receber Detalhe - Boleto Complementar"
                                            : "Título a Receber Detalhe - Boleto Substituto");
            // The window learns from v_origem_processo which button opened it: 'C' for the
            // complement, 'S' for the replacement.
            EXPECT_EQ(origem, c.complemento ? "C" : "S");
        }
    }
}

// Follows one complement from proposal to undo. Title 110 is worth 100 with 30 received, so the
// new title carries 70 and the old one is settled in full; the undo must bring back the 30 and
// remove both the new title and the conversion.
TEST_F(BoletoComplementar, TheWindowProposesAFreeNumberCreatesTheTitleAndUndoesItWhileItHasNoBoleto)
{
    TituloComBoleto(110, "700-1", 30, true);
    Titulo(111, 1, "700-2", hoje);                      // the client's next instalment is taken
    Titulo(112, 1, "700-3", hoje, "codigo_cliente = 11");   // another client's is not
    // After setval to 500 the next value drawn from the sequence is 501, the key the queries and
    // the success message below expect.
    exec("SELECT setval('orvik_fin.sq_titulo_receber', 500)");
    MessageScript mensagens;
    // One answer per message, in the order they appear: success, undo question, refusal because of
    // the boleto, undo question again, undone. A message added or dropped in between would shift
    // the answers that follow.
    mensagens.answer(mrOk).answer(mrYes).answer(mrOk).answer(mrYes).answer(mrOk);
    Edita(110, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        ModalScript janela;
        janela.then([&](QDialog &d) {
            auto &j = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar &>(d);
            EXPECT_EQ(j.txtCliente->text(), "10 - Açougue Central Ltda");
            // The search starts from 700-1. 700-2 is taken by the same customer, while 700-3
            // exists for customer 11 only and therefore counts as free.
            EXPECT_EQ(j.edtTitulo->Text(), "700-3");
            EXPECT_EQ(j.edtDataVencimento->Date(), hoje);   // the due date passed: today
            EXPECT_FALSE(j.b_detalhe->isEnabled());
            EXPECT_FALSE(j.b_imprime->isEnabled());
            // A collection kind of type 'CO' brings and locks its bank.
            j.edtEspecieCobranca->SetText("1");
            // The exit handler is called directly in place of a change of focus; it looks up kind
            // 1 and fills bank, description and the fine of 2 that SetUp stored.
            j.edtEspecieCobrancaExit(j.edtEspecieCobranca);
            EXPECT_EQ(j.edtBanco->Text(), "237");
            EXPECT_EQ(j.txtDescricaoBanco->text(), "Bradesco");
            EXPECT_FALSE(j.edtBanco->isEnabled());
            EXPECT_FALSE(j.btnBanco->isEnabled());
            EXPECT_EQ(j.multa, 2.0);
            j.edtContaCorrente->SetText("6060-6");
            j.edtContaCorrenteExit(j.edtContaCorrente);
            // The typed account number 6060-6 has been resolved to the key 60, which the new title
            // stores.
            EXPECT_EQ(j.v_sequencial_conta_corrente, 60.0);
            j.cxRadioGroupValor->SetItemIndex(0);   // the open value
            EXPECT_EQ(j.txtValor->text(), "70,00");
            orvik::testing::SavePicture(&j, "titulo_receber_boleto_complementar");
            j.B_Gravar->Click();
            // One button both creates and undoes, and its caption shows which comes next. The
            // later clicks on B_Gravar are therefore undo requests, until the caption returns to
            // "&Gravar".
            EXPECT_EQ(j.B_Gravar->text(), "&Desfazer");
            EXPECT_TRUE(j.b_detalhe->isEnabled());
            // CONCAT_WS prints a boolean as t, whereas the || operator in the next query casts it
            // to true; this is why the two expected strings differ. The last value, 110, links the
            // new title to the one it came from.
            EXPECT_EQ(scalar("SELECT CONCAT_WS('|', numero_titulo, valor, codigo_banco, sequencial_conta_corrente, "
                             "id_especie_cobranca, data_vencimento = CURRENT_DATE, sequencial_titulo_anterior) "
                             "FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 501")
                          .toStdString(),
                      "700-3|70.00|237|60|1|t|110");
            // The 30 already received plus the 70 moved to the new title make 100, and the
            // settlement date is filled.
            EXPECT_EQ(scalar("SELECT valor_recebido || '|' || (data_baixa IS NOT NULL) FROM orvik_fin.titulo_receber "
                             "WHERE sequencial_titulo_receber = 110"),
                      "100.00|true");
            // Printed once, the new title stays.
            exec("INSERT INTO orvik_fin.titulo_receber_boleto (sequencial_titulo_receber, origem, valor_boleto) "
                 "VALUES (501, 'M', 70)");
            // The boleto row just inserted blocks the undo. The refusal comes after the question
            // was answered with yes, which is why the question appears twice in the message list.
            EXPECT_THROW(j.B_GravarClick(j.B_Gravar), AbortException);
            exec("DELETE FROM orvik_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 501");
            j.B_Gravar->Click();
            EXPECT_EQ(j.B_Gravar->text(), "&Gravar");
            d.done(mrCancel);
        });
        e.btnComplementarBoleto->Click();
        EXPECT_EQ(janela.pendingHooks(), 0);
    });
    EXPECT_EQ(mensagens.texts(),
              (QStringList{"Conversão realizada com sucesso! Gerado a Chave 501",
                           "Deseja realmente desfazer a Conversão do Título?",
                           "Operação não permitida o boleto já foi impresso!",
                           "Deseja realmente desfazer a Conversão do Título?", "Conversão desfeita com sucesso!"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 501"), "0");
    // The undo restores 110 to 30 received without a settlement date and leaves no conversion row.
    EXPECT_EQ(scalar("SELECT (SELECT valor_recebido || '|' || (data_baixa IS NULL) FROM orvik_fin.titulo_receber "
                     "WHERE sequencial_titulo_receber = 110) || '|' || (SELECT COUNT(*) FROM "
                     "orvik_fin.conversao_titulo_receber)"),
              "30.00|true|0");
}

// Runs the print button against a local HTTP peer and a replaced shell, so neither the real
// service nor a printer is involved. The new title must be registered, its integration id stored,
// and the PDF that was fetched handed to the shell.
TEST_F(BoletoComplementar, PrintingTheNewTitleOfARegisteringAccountRegistersAndPrintsThroughTheService)
{
    orvik::testing::FakeHttpPeer servico;
    // The two-argument arg() fills both markers in one pass, so a percent sign inside the address
    // or the encrypted text cannot be taken for a marker.
    exec(QStringLiteral("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, token) "
                        "VALUES (7, 'PlugBoleto', '%1', '%1/', '12345678000199', '%2')")
             .arg(servico.url(), Encrypt("0123456789abcdef0123456789abcdef")));
    receivables::EsperaPdfPlugBoletoMs = 3000;
    orvik::testing::FakeReply pdf{200, QByteArray("%PDF-1.4 complementar")};
    pdf.contentType = "application/pdf";
    // The replies depend on each other: the id X501 returned by the registration comes back in the
    // status query, and the protocol P1 of the print request forms the path of the final PDF
    // request.
    servico.on("POST", "/api/v1/boletos/lote", {{200, R"({"_dados":{"_sucesso":[{"idintegracao":"X501"}],"_falha":[]}})"}});
    servico.on("GET", "/api/v1/boletos", {{200, R"({"_dados":[{"situacao":"SALVO","idintegracao":"X501"}]})"}});
    servico.on("POST", "/api/v1/boletos/impressao/lote", {{200, R"({"_dados":{"protocolo":"P1"}})"}});
    servico.on("GET", "/api/v1/boletos/impressao/lote/P1", pdf);
    struct ShellTeste : Shell {
        QByteArrayList impressos;
        bool Print(const QString &file) override
        {
            QFile f(file);
            // The content is read during the call, so the check does not rely on the file existing
            // afterwards. A file that cannot be opened is recorded as empty bytes and fails the
            // comparison.
            impressos << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            return true;
        }
    } shell;
    Shell *anterior = SetShell(&shell);
    // Puts the previous shell back on every way out, including a failed ASSERT. Being declared
    // after shell, it is destroyed first, so the global pointer does not outlive the object.
    struct Restaura {
        Shell *s;
        ~Restaura() { SetShell(s); }
    } restaura{anterior};

    TituloComBoleto(110, "700-1", 30, true);
    exec("UPDATE orvik_fin.conta_corrente SET tipo_remessa = 'PA' WHERE sequencial_conta_corrente = 60;"
         "SELECT setval('orvik_fin.sq_titulo_receber', 500)");
    MessageScript mensagens;
    Edita(110, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
        ModalScript janela;
        janela.then([&](QDialog &d) {
            auto &j = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar &>(d);
            // Nothing is typed beforehand: the title has to be created from what the window itself
            // proposes.
            j.B_Gravar->Click();
            // The new title's boleto exists: it is registered and printed through the service.
            exec("INSERT INTO orvik_fin.titulo_receber_boleto (sequencial_titulo_receber, origem, valor_boleto) "
                 "VALUES (501, 'M', 70)");
            j.b_imprime->Click();
            d.done(mrCancel);
        });
        e.btnComplementarBoleto->Click();
        EXPECT_EQ(janela.pendingHooks(), 0);
    });
    // Stops the test before requests().at(0) could reach past the list. Four is the minimum of
    // registration, status, print request and PDF; more are accepted, since the status may be
    // asked repeatedly.
    ASSERT_GE(servico.requestCount(), 4);
    EXPECT_EQ(servico.requests().at(0).path, "/api/v1/boletos/lote");
    EXPECT_EQ(scalar("SELECT id_integracao_plugboleto FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 501"),
              "X501");
    EXPECT_EQ(shell.impressos, QByteArrayList{"%PDF-1.4 complementar"});
}

} // namespace
