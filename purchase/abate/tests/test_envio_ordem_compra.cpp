// The order list's "&Enviar": the order PDF delivered to a fake SMTP server on
// 127.0.0.1 from the buyer's mailbox, the password prompt only for a server
// that wants a login, the refusals, and the buyer's password kept sealed in
// the company's settings only.
#include "AbateFixture.h"

#include "framework/dialogs/U_AutenticaSenha.h"
#include "framework/net/Secret.h"
#include "framework/testing/FakeSmtpServer.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace orvik;
using namespace purchase::testing;

namespace {

// Sends order 1 through a fake server that belongs to the fixture. Each test gets a new server and
// temporary folder, while several sends within one test share them, so received messages add up.
class EnvioTest : public AbateTest {
protected:
    void SetUp() override
    {
        AbateTest::SetUp();
        // Temporary files go to a folder of the test's own, which lets it check that the send left
        // nothing there.
        qputenv("TMPDIR", temporaria.path().toUtf8());
        // Gives the order what a successful send needs: an item, the rancher's address, the
        // buyer's mailbox, and a server with login on the port the fake one listens on. The
        // refusal cases take these away one at a time.
        exec(QString("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
                     "id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (901, 1, 71, 30, 18, 300);"
                     "UPDATE orvik_ven.entidade SET e_mail = 'pecuarista@fazenda.test' WHERE id_entidade = 10;"
                     "UPDATE orvik_fis.empresa SET smtp = '127.0.0.1', porta = %1, pop3 = 110, "
                     "e_mail_comprador = 'compras@frigo.test', utiliza_autenticacao_servidor = 1, "
                     "possui_conexao_segura_ssl = 0 WHERE codigo_empresa = 1")
                 .arg(smtp.port()));
        smtp.setCredentials("compras@frigo.test", "segredo");
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so it is removed before other tests run.
        qunsetenv("TMPDIR");
        AbateTest::TearDown();
    }

    // "&Enviar" on order 1; the texts shown. `senha` null: the prompt is cancelled.
    QStringList envia(const char *senha, bool lembrar = false, bool esperaPrompt = true)
    {
        abre("O");
        EXPECT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
        MessageScript m;
        m.answer(mrYes);
        // The handler captures local variables by reference, so it can only be used while this
        // call is running.
        ModalScript modal;
        bool pediu = false;
        modal.then([&](QDialog &d) {
            // The cast is unchecked: it relies on the password prompt being the first modal window
            // the send opens.
            auto &p = static_cast<TF_AutenticaSenha &>(d);
            pediu = true;
            EXPECT_EQ(p.edtEmail->text(), "compras@frigo.test");
            if (!senha) {
                d.done(mrCancel);
                return;
            }
            p.edtSenha->setText(senha);
            p.cbGravaSenha->setChecked(lembrar);
            p.B_Confirma->Click();
        });
        lista->b_enviar->Click();
        // Catches both mistakes: a prompt that should have opened and did not, and one that opened
        // when it should not.
        EXPECT_EQ(pediu, esperaPrompt);
        // The list is freed after each send, so the next call opens a new one and reads the
        // settings changed in between.
        lista->Free();
        lista = nullptr;
        return m.texts();
    }

    QTemporaryDir temporaria;
    orvik::testing::FakeSmtpServer smtp;
};

TEST_F(EnvioTest, DeliversTheOrderPdfAndKeepsThePasswordSealedInTheCompanyOnly)
{
    const QStringList textos = envia("segredo", true);
    EXPECT_EQ(textos, QStringList({"Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?"}));
    const auto mensagens = smtp.messages();
    // ASSERT, not EXPECT: front() on an empty list would be undefined behaviour.
    ASSERT_EQ(mensagens.size(), 1u);
    const auto &m = mensagens.front();
    EXPECT_EQ(m.from, "compras@frigo.test");
    EXPECT_EQ(m.recipients, QStringList({"pecuarista@fazenda.test"}));
    EXPECT_EQ(m.authUser, "compras@frigo.test");
    EXPECT_EQ(m.header("Subject"), "Referente à Ordem de Compra 1");
    EXPECT_EQ(m.text(), "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a "
                        "Ordem de Compra 1");
    ASSERT_EQ(m.attachments().size(), 1u);
    EXPECT_EQ(m.attachments().front().fileName, "ORDEM_COMPRA.PDF");
    EXPECT_TRUE(m.attachments().front().data.startsWith("%PDF"));
    // No file left behind.
    EXPECT_TRUE(QDir(temporaria.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // Checks the working directory too, in case the PDF was written under its plain name outside
    // the temporary folder.
    EXPECT_FALSE(QFile::exists("ORDEM_COMPRA.PDF"));
    // Remembered: sealed in the company's row, never in clear; the rancher's row untouched.
    const QString guardada = scalar("SELECT senha_autenticacao FROM orvik_fis.empresa WHERE codigo_empresa = 1");
    EXPECT_NE(guardada, "segredo");
    // Being different from the clear text is not enough; the stored value must also decrypt to the
    // password that was typed.
    EXPECT_EQ(Decrypt(guardada), "segredo");
    EXPECT_EQ(scalar("SELECT gravar_senha_autenticacao FROM orvik_fis.empresa WHERE codigo_empresa = 1"), "1");
    // The rancher's table has no column whose name begins with senha, so there is nowhere in it
    // for the password to go.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM information_schema.columns WHERE table_schema = 'orvik_ven' "
                     "AND table_name = 'entidade' AND column_name LIKE 'senha%'"),
              "0");
    // The next send offers it; not remembered any more, it is cleared.
    envia("segredo", false);
    // Joins both columns in one text: '-' stands for a null password and 0 for the flag, so "-0"
    // means both were cleared.
    EXPECT_EQ(scalar("SELECT COALESCE(senha_autenticacao, '-') || gravar_senha_autenticacao FROM orvik_fis.empresa "
                     "WHERE codigo_empresa = 1"),
              "-0");
}

// The cases run in order on the same database and each change stays, so a case first restores what
// the previous one removed: the third puts back the rancher's address, the fifth the buyer's.
// Reordering them would change what they test.
TEST_F(EnvioTest, RefusalsSendNothing)
{
    struct Caso {
        const char *nome;
        const char *sql;
        const char *senha;
        // Shows where each refusal happens: a missing buyer address or missing items stop the send
        // before the prompt, a missing rancher address only after it.
        bool prompt;
        QStringList fim;   // the last texts shown
    };
    const Caso casos[] = {
        {"prompt cancelled", "SELECT 1", nullptr, true, {"Deseja enviar a Ordem de Compra 1 por e-mail ao Fornecedor?"}},
        {"no rancher address", "UPDATE orvik_ven.entidade SET e_mail = NULL WHERE id_entidade = 10", "segredo", true,
         {"É necessário configurar o mail do fornecedor Pecuarista Pessoa Física de Nome Longo."}},
        {"refused by the server",
         "UPDATE orvik_ven.entidade SET e_mail = 'pecuarista@fazenda.test' WHERE id_entidade = 10", "errada", true,
         {"Problemas no envio do e-mail...", "Problemas no envio do e-mail do fornecedor ..."}},
        {"no buyer address", "UPDATE orvik_fis.empresa SET e_mail_comprador = NULL", "segredo", false,
         {"É necessário configurar o mail do comprador."}},
        {"no items", "UPDATE orvik_fis.empresa SET e_mail_comprador = 'compras@frigo.test'; "
                     "DELETE FROM orvik_pec.item_ordem_compra_gado",
         "segredo", false, {"A Ordem de Compra não possui itens para enviar."}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.sql);
        const QStringList textos = envia(c.senha, false, c.prompt);
        // Compares only the tail, so earlier texts such as the confirmation need not be listed.
        // With three texts shown and two expected, mid(1) keeps the last two.
        EXPECT_EQ(textos.mid(textos.size() - c.fim.size()), c.fim);
    }
    // Checked once after the loop, because the server has gathered the messages of all the cases.
    EXPECT_TRUE(smtp.messages().empty());
    EXPECT_EQ(scalar("SELECT COALESCE(senha_autenticacao, '-') FROM orvik_fis.empresa WHERE codigo_empresa = 1"), "-");
}

TEST_F(EnvioTest, WithoutServerLoginNoPromptOpensAndTheStoredPasswordIsUsed)
{
    orvik::testing::FakeSmtpServer livre;   // a server that takes mail without a login
    // Points the company at the second server by its port and stores a sealed password, as an
    // earlier remembered send would have left it.
    exec(QString("UPDATE orvik_fis.empresa SET utiliza_autenticacao_servidor = 0, gravar_senha_autenticacao = 1, "
                 "senha_autenticacao = '%1', porta = %2")
             .arg(Encrypt("guardada"))
             .arg(livre.port()));
    // The password passed here is never typed: the last argument makes envia fail if the prompt
    // opens.
    envia("nunca", false, false);
    ASSERT_EQ(livre.messages().size(), 1u);
    // The message arrived with no user, so no login took place.
    EXPECT_TRUE(livre.messages().front().authUser.isEmpty());
    // Nothing was asked, so the stored password stays as it was.
    EXPECT_EQ(Decrypt(scalar("SELECT senha_autenticacao FROM orvik_fis.empresa WHERE codigo_empresa = 1")), "guardada");
}

} // namespace
