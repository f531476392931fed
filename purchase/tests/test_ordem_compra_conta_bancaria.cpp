// The payee accounts of an order: the known accounts of the rancher, an
// inactive account refused before anything is written, a new account
// registered, made the supplier's bank data and linked in one save, and the
// link removed alone.
#include "OrdemCompraDetalheFixture.h"

#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "purchase/U_OrdemCompraContaFavorecido.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

// Checks what one save in the payee account dialog does to three tables: the account, the
// supplier's bank data and the link to the order. Steps run inside the dialog but fill its fields
// through the order editor's account dataset, and small queries turn each table into a string that
// can be compared before and after. The account sequence restarts at 50, so an account created by
// a save stands out from the seeded 1 to 3. The supplier's own account 999 matches none of the
// seeded accounts, which the second test relies on.
class ContaBancariaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Rancher 10 has two active accounts at bank 237 and an inactive one at
        // bank 1; his supplier row holds other data at bank 237.
        exec(R"SQL(
UPDATE orvik_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 1;
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome) VALUES (1, 'Banco Um', 'Banco Um'), (237, 'Bradesco', 'Bradesco');
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, codigo_banco, codigo_agencia,
  digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, tipo_conta)
  VALUES (1, 'Pecuarista Fornecedor', '123.456.789-09', 10, 237, '100', '1', '999', '9', 1);
INSERT INTO orvik_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
  codigo_banco, agencia, digito_agencia, conta, digito_conta, nome, ativa, tipo_pessoa_favorecido, tipo_conta) VALUES
  (1, 10, 10, 237, '100', '1', '555', '5', 'Conta A', 1, 'J', 1),
  (2, 10, 10, 237, '200', '2', '666', '6', 'Conta B', 1, 'J', 2),
  (3, 10, 10, 1, '300', '3', '777', '7', 'Conta Inativa', 0, 'J', 1);
ALTER SEQUENCE orvik_fin.sq_conta_corrente_entidade RESTART WITH 50;
)SQL");
    }

    // Adds an account to order 1 through its dialog, running `passo` in it.
    void adiciona(TF_OrdemCompraDetalhe &e, const std::function<void(TF_OrdemCompraContaFavorecido &)> &passo)
    {
        // Must be queued before the click below, which returns only after the modal dialog has
        // closed.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &c = static_cast<TF_OrdemCompraContaFavorecido &>(d);
            passo(c);
            // A step that did not save leaves through the exit button, so what it filled in is
            // given up.
            if (c.isVisible())
                c.B_Sair->Click();
        });
        e.btn_NovoContaBancaria->Click();
    }

    // Writes the fields directly, so no edit is left and no exit check runs. The check digits are
    // not touched; a step that needs them sets them itself.
    static void conta(Query &q, int banco, const char *agencia, const char *numero)
    {
        q.FieldByName("CODIGO_BANCO").SetAsInteger(banco);
        q.FieldByName("AGENCIA").SetAsString(agencia);
        q.FieldByName("CONTA").SetAsString(numero);
    }

    // One entry per account, as in "1:237/100/555/1/J", with a NULL `ativa` read as active. The
    // order by key puts a new account last, so a test can expect the old string plus a suffix.
    QString contas()
    {
        return scalar("SELECT string_agg(id_conta_corrente_entidade || ':' || codigo_banco || '/' || agencia || '/' || "
                      "conta || '/' || NVL(ativa, 1) || '/' || tipo_pessoa_favorecido, ' ' "
                      "ORDER BY id_conta_corrente_entidade) FROM orvik_fin.conta_corrente_entidade");
    }
    // With no link string_agg gives NULL, which the tests see as an empty string.
    QString links() { return scalar("SELECT string_agg(id_conta_corrente_entidade::text, ',' ORDER BY 1) FROM "
                                    "orvik_pec.acerto_conta_bancaria WHERE id_ordem_compra_gado = 1"); }
    // Bank, agency with digit, account with digit, and type, as in "237/100-1/999-9/1". It needs
    // no WHERE because a single supplier is seeded.
    QString fornecedor()
    {
        return scalar("SELECT codigo_banco || '/' || codigo_agencia || '-' || digito_agencia || '/' || "
                      "conta_corrente_fornecedor || '-' || digito_conta_corrente || '/' || tipo_conta "
                      "FROM orvik_mat.fornecedor");
    }
};

TEST_F(ContaBancariaTest, InactiveRefusedNewRegisteredAndLinked)
{
    abre("O");
    MessageScript script;
    // The baseline for both later comparisons: the same after the refusal, and longer by exactly
    // one entry after the save.
    const QString antes = contas();
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        ASSERT_TRUE(abaVisivel(e.tabContaBancaria));
        EXPECT_TRUE(e.btn_NovoContaBancaria->isEnabled());
        adiciona(e, [&](TF_OrdemCompraContaFavorecido &d) {
            Query &q = *e.Q_AcertoContasBancarias;
            EXPECT_EQ(q.FieldByName("FAVORECIDO").AsString(), "Pecuarista Pessoa Física de Nome Longo");
            EXPECT_EQ(q.FieldByName("CNPJ_CPF_FAVORECIDO").AsString(), "123.456.789-09");
            EXPECT_EQ(d.lblCnpjCpf->text(), "CNPJ");
            // Bank 0 does not exist: on leaving and at the save.
            q.FieldByName("CODIGO_BANCO").SetAsInteger(0);
            // Called by hand because setting the field from code does not move the focus out of
            // the edit.
            d.DBEdit3Exit(d.DBEdit3);
            EXPECT_EQ(script.texts().last(), "Este Banco não existe!");
            try {
                // This refusal may abort, so the exception is caught and the message judged. The
                // inactive account below has no such catch: its refusal has to return normally.
                d.B_Grava->Click();
            } catch (const AbortException &) {
            }
            EXPECT_EQ(script.texts().last().toStdString(), "ATENÇÃO: Banco Inexistente ou não informado! ");
            // The rancher's inactive account: refused before anything is written.
            conta(q, 1, "300", "777");
            // Bank, agency and number are those of seeded account 3, and it is recognised although
            // its check digits were never entered.
            d.B_Grava->Click();
            EXPECT_EQ(script.texts().last(), "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de "
                                             "Fornecedor! Não pode ser utilizada, por favor verifique.");
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(contas(), antes);
            // Together with the unchanged accounts this proves the order inside the save: the
            // inactive check comes before both the account and the supplier are written.
            EXPECT_EQ(fornecedor(), "237/100-1/999-9/1");
            // A new account, of a person, to savings.
            conta(q, 1, "400", "888");
            q.FieldByName("DIGITO_AGENCIA").SetAsString("4");
            q.FieldByName("DIGITO_CONTA").SetAsString("8");
            // Choice 1 is savings: it ends up as type 2 in the supplier row and as "Poupança" in
            // the order's grid.
            escolhe(d.DBRadioGroup1, 1);
            // Choice 1 is a person: the document label turns to CPF, and the account is stored
            // with 'F' where the seeded ones have 'J'.
            escolhe(d.rdgTipoFavorecido, 1);
            EXPECT_EQ(d.lblCnpjCpf->text(), "CPF");
            foto(d, "ordem_compra_conta_favorecido");
            d.B_Grava->Click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(contas(), antes + " 50:1/400/888/1/F");
        // Every part has changed from "237/100-1/999-9/1": the save overwrites the supplier's bank
        // data with the new account.
        EXPECT_EQ(fornecedor(), "1/400-4/888-8/2");
        EXPECT_EQ(links(), "50");
        // The two refused saves went through the same dataset and must not have left rows of their
        // own.
        EXPECT_EQ(e.Q_AcertoContasBancarias->RecordCount(), 1);
        EXPECT_EQ(e.Q_AcertoContasBancarias->FieldByName("TIPO_CONTA").AsString(), "Poupança");
        e.PageControl2->setCurrentWidget(e.tabContaBancaria);
        foto(e, "ordem_compra_contas_bancarias");

        // Deleting removes the link alone.
        script.responder = [](const ShownMessage &) { return std::optional<int>(mrYes); };
        e.btn_ExcluiContaBancaria->Click();
        EXPECT_EQ(script.texts().last(), "Deseja reamlmente excluir a conta bancária do favorecido selecionada?");
        EXPECT_EQ(links(), "");
        // Account 50 is still registered, so it stays available to the rancher after the order has
        // dropped it.
        EXPECT_EQ(contas(), antes + " 50:1/400/888/1/F");
    });
}

// The known accounts: the active ones, then the supplier's data once per
// active account at its bank. Choosing the supplier's entry registers a new
// account though the entry carried another's key; leaving after a choice
// links nothing.
TEST_F(ContaBancariaTest, KnownAccountsOfTheRancher)
{
    Pesquisa pesquisa;
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        // Opens the search from the account dialog and accepts the row numbered `seq`; with
        // `listadas` given it first notes every row offered.
        auto conhecida = [&](TF_OrdemCompraContaFavorecido &d, int seq, QStringList *listadas) {
            ModalScript modal;
            modal.then([&](QDialog &p) {
                Query &q = *static_cast<TF_PesquisaGlobal5 &>(p).Query;
                if (listadas)
                    for (q.First(); !q.Eof(); q.Next())
                        *listadas << q.FieldByName("Seq").AsString() + " " + q.FieldByName("Conta").AsString() + " " +
                                         q.FieldByName("ID Conta Corrente").AsString();
                // The loop above leaves the query at its end, so the wanted row has to be made
                // current again before OK takes it.
                ASSERT_TRUE(q.Locate("Seq", seq));
                p.done(mrOk);
            });
            d.SpeedButton3->Click();
        };
        QStringList listadas;
        adiciona(e, [&](TF_OrdemCompraContaFavorecido &d) {
            conhecida(d, 1, &listadas);
            EXPECT_EQ(e.Q_AcertoContasBancarias->FieldByName("CONTA").AsString(), "555");
        });
        // Account 3 is inactive and missing. The supplier's 999 is at bank 237, where accounts 1
        // and 2 are active, so it comes twice, carrying their keys 1 and 2.
        EXPECT_EQ(listadas, QStringList({"1 555 1", "2 666 2", "3 999 1", "4 999 2"}));
        EXPECT_EQ(links(), "");

        adiciona(e, [&](TF_OrdemCompraContaFavorecido &d) {
            // Row 3 shows account 999 but carries key 1, which belongs to account 555. Linking by
            // that key would attach the wrong account.
            conhecida(d, 3, nullptr);
            Query &q = *e.Q_AcertoContasBancarias;
            EXPECT_EQ(q.FieldByName("FAVORECIDO").AsString(), "Pecuarista Fornecedor");
            EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Bradesco");
            d.B_Grava->Click();
        });
        // Not 1, the key the entry carried. That it is 50 also shows that the abandoned first
        // choice took no number from the sequence.
        EXPECT_EQ(links(), "50");
        // The name is the supplier's, not "Conta A" from the account whose key came along.
        EXPECT_EQ(scalar("SELECT codigo_banco || '/' || agencia || '/' || conta || '/' || nome "
                         "FROM orvik_fin.conta_corrente_entidade WHERE id_conta_corrente_entidade = 50"),
                  "237/100/999/Pecuarista Fornecedor");
    });
}

} // namespace
