// The advances of an order: the kind fills an empty payee and the order's
// ICMS, the checks of a save (bank, an inactive account, a settlement with an
// advance value), one transaction for the advance and the supplier's bank
// data, the totals and the refusal to delete an advance whose title is paid.
#include "OrdemCompraDetalheFixture.h"

#include "framework/report/Report.h"
#include "framework/ui/CheckBox.h"
#include "purchase/U_OrdemCompraAdiantamento.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

// Works two modal levels deep: noEditor opens the order editor from the list, and noDialogo,
// called inside that step, opens the advance dialog from the editor. Checks of the database can
// run at either level.
class AdiantamentoTest : public DetalheTest {
protected:
    void SetUp() override
    {
        // Has to run first: it inserts order 1, which the UPDATE below changes, and entity 10,
        // which the supplier and the accounts refer to.
        DetalheTest::SetUp();
        // The ICMS of 321.50, commitment 900 and account 4 are what the kind "ICMS COMPRA" should
        // bring in. Account 3 is the inactive one. The supplier starts at 237/100/999, and new
        // accounts get ids from 50 up, which tells them from the seeded 3 and 4.
        exec(R"SQL(
UPDATE orvik_pec.parametros SET empenho_adiantamento_icms = 900;
UPDATE orvik_pec.ordem_compra_gado SET valor_icms = 321.50 WHERE id_ordem_compra_gado = 1;
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (900, 'ICMS a Recuperar');
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome) VALUES (1, 'Banco Um', 'Banco Um'), (237, 'Bradesco', 'Bradesco');
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (7, 'ADT', 'Adiantamento'), (8, 'DP', 'Duplicata');
INSERT INTO orvik_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (7, session_user), (8, session_user);
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cgc, id_entidade, codigo_banco, codigo_agencia,
  conta_corrente_fornecedor) VALUES (1, 'Pecuarista Fornecedor', '123.456.789-09', 10, 237, '100', '999');
INSERT INTO orvik_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
  codigo_banco, agencia, conta, nome, ativa, tipo) VALUES
  (3, 10, 10, 1, '300', '777', 'Conta Inativa', 0, NULL),
  (4, 10, 10, 237, '500', '555', 'Conta do ICMS', 1, 'ICMS COMPRA');
ALTER SEQUENCE orvik_fin.sq_conta_corrente_entidade RESTART WITH 50;
)SQL");
    }

    // Runs `passo` in the advance dialog opened by `botao` of order 1's editor.
    void noDialogo(TF_OrdemCompraDetalhe &e, SpeedButton *botao,
                   const std::function<void(TF_OrdemCompraAdiantamento &, Query &)> &passo)
    {
        // The script must be set before the click, since the click returns only once the dialog
        // has closed.
        ModalScript modal;
        bool aberto = false;
        modal.then([&](QDialog &d) {
            aberto = true;
            // The cast is unchecked, so `botao` has to be a button that opens the advance dialog.
            auto &a = static_cast<TF_OrdemCompraAdiantamento &>(d);
            // The step gets the editor's own advance query, so what it sets there is what the
            // dialog shows and saves.
            passo(a, *e.Q_Adiantamento);
            // A successful save has already closed the dialog. Otherwise it is left by its exit
            // button, or the click would never return.
            if (a.isVisible())
                a.B_Sair->Click();
        });
        // An abort that reaches the click is not a failure here; the check on `aberto` still
        // proves that the dialog opened.
        try {
            botao->Click();
        } catch (const AbortException &) {
        }
        EXPECT_TRUE(aberto);
    }

    // Hides the fixture's grava() inside this class. A refused save ends in an abort, swallowed
    // here, and callers read the reason from the last message; other exceptions pass through.
    static void grava(TF_OrdemCompraAdiantamento &d)
    {
        try {
            d.B_Grava->Click();
        } catch (const AbortException &) {
        }
    }

    // One text per advance in id order, such as "ICMS COMPRA/321.50/1/400/888/7/1", with 0 for a
    // missing species. Without advances the tests expect an empty text.
    QString adiantamentos()
    {
        return scalar("SELECT string_agg(tipo || '/' || valor || '/' || codigo_banco || '/' || agencia || '/' || "
                      "conta_corrente || '/' || NVL(sequencial_especie_titulo, 0) || '/' || deduz_acerto_final, ' ' "
                      "ORDER BY id_adiantamento_compra_gado) FROM orvik_pec.adiantamento_compra_gado");
    }
    // Has no WHERE because the seed holds a single supplier.
    QString fornecedor()
    {
        return scalar("SELECT codigo_banco || '/' || codigo_agencia || '/' || conta_corrente_fornecedor "
                      "FROM orvik_mat.fornecedor");
    }
};

// All checks share one open dialog: a refused save keeps it open with its values, so each step
// changes only the fields that the next check needs.
TEST_F(AdiantamentoTest, KindChecksAndOneSave)
{
    // A named local keeps the shared lookup dialog alive until the test body ends; a temporary
    // would reset F_PesquisaGlobal5 to null at once.
    Pesquisa pesquisa;
    abre("O");
    MessageScript script;
    // Questions that begin with "Deseja" get a yes; the empty result leaves other messages to the
    // script's own handling.
    script.responder = [](const ShownMessage &m) {
        return m.text.startsWith("Deseja") ? std::optional<int>(mrYes) : std::nullopt;
    };
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        e.PageControl2->setCurrentWidget(e.TabSheet5);
        ASSERT_TRUE(e.SpeedButton18->isEnabled());
        // The order has no advance yet; the same button is expected to be enabled after the save.
        EXPECT_FALSE(e.SpeedButton7->isEnabled());
        noDialogo(e, e.SpeedButton18, [&](TF_OrdemCompraAdiantamento &d, Query &q) {
            // A new advance starts with the order's rancher as payee and with the deduction from
            // the final settlement switched on.
            EXPECT_EQ(q.FieldByName("Favorecido").AsString(), "Pecuarista Pessoa Física de Nome Longo");
            EXPECT_EQ(q.FieldByName("DEDUZ_ACERTO_FINAL").AsInteger(), 1);
            EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Frigorífico Um");
            EXPECT_EQ(d.Q_Especie_Titulo->RecordCount(), 2);
            // "ICMS COMPRA" with a value typed fills nothing.
            q.FieldByName("Valor").SetAsFloat(10);
            // Setting the field does not move the focus, so the exit handler is called by hand to
            // do what leaving the box would.
            q.FieldByName("Tipo").SetAsString("ICMS COMPRA");
            d.DBComboBox1Exit(d.DBComboBox1);
            EXPECT_EQ(q.FieldByName("Valor").AsFloat(), 10);
            EXPECT_TRUE(q.FieldByName("CODIGO_EMPENHO").IsNull());
            // Without value and payee: the order's ICMS with its commitment, the account of the kind.
            q.FieldByName("Valor").Clear();
            q.FieldByName("Favorecido").Clear();
            d.DBComboBox1Exit(d.DBComboBox1);
            // The value comes from order 1, the commitment from the parameter set to 900, and
            // payee and account from account 4, whose type equals the kind.
            EXPECT_EQ(q.FieldByName("Valor").AsFloat(), 321.50);
            EXPECT_EQ(q.FieldByName("CODIGO_EMPENHO").AsInteger(), 900);
            EXPECT_EQ(q.FieldByName("DESCRICAO_EMPENHO").AsString(), "ICMS a Recuperar");
            EXPECT_EQ(q.FieldByName("Favorecido").AsString(), "Conta do ICMS");
            EXPECT_EQ(q.FieldByName("Conta Corrente").AsString(), "555");

            // Bank 0: on leaving and at the save.
            q.FieldByName("Banco").SetAsInteger(0);
            d.DBEdit3Exit(d.DBEdit3);
            EXPECT_EQ(script.texts().last().toStdString(), "Este Banco não existe!");
            // The save tests the bank itself and has its own message, so it does not depend on the
            // exit check.
            grava(d);
            EXPECT_EQ(script.texts().last().toStdString(), "ATENÇÃO: Banco Inexistente ou não informado! ");

            // The rancher's inactive account, also with the supplier update asked for.
            q.FieldByName("Banco").SetAsInteger(1);
            q.FieldByName("Agência").SetAsString("300");
            q.FieldByName("Conta Corrente").SetAsString("777");
            // Stays checked for the saves that follow, which is why they also register an account.
            d.ChkBxIncluirContaCorrenteEntidade->SetChecked(true);
            grava(d);
            EXPECT_EQ(script.texts().last().toStdString(),
                      "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                      "utilizada, por favor verifique.");
            EXPECT_EQ(adiantamentos(), "");

            // A fault while the supplier is written undoes the advance and the new account too.
            q.FieldByName("Agência").SetAsString("400");
            q.FieldByName("Conta Corrente").SetAsString("888");
            // The function lives in the session's temporary schema, but the trigger sits on the
            // real table and is dropped before the save that must succeed.
            exec("CREATE FUNCTION pg_temp.falha() RETURNS trigger LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'fornecedor bloqueado'; END $$;"
                 "CREATE TRIGGER falha BEFORE UPDATE ON orvik_mat.fornecedor FOR EACH ROW EXECUTE FUNCTION pg_temp.falha()");
            // Clicks directly instead of calling grava, because the test must know that the save
            // threw.
            try {
                d.B_Grava->Click();
                ADD_FAILURE() << "saved against a failing supplier update";
            } catch (const std::exception &) {
            }
            // Looks at each of the three writes: no advance, the supplier still at its old bank
            // data, and just the two seeded accounts.
            EXPECT_EQ(adiantamentos(), "");
            EXPECT_EQ(fornecedor(), "237/100/999");
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.conta_corrente_entidade"), "2");

            foto(d, "ordem_compra_adiantamento");
            exec("DROP TRIGGER falha ON orvik_mat.fornecedor");
            // Same dialog and same values as the failed try, so this also shows that the rollback
            // left the advance ready to be saved again.
            d.B_Grava->Click();
            EXPECT_FALSE(d.isVisible());
        });
        // The first species of the user's list, the account registered, the supplier's data.
        EXPECT_EQ(adiantamentos(), "ICMS COMPRA/321.50/1/400/888/7/1");
        EXPECT_EQ(fornecedor(), "1/400/888");
        // Ids from 50 up pick out the account this save created; its type is the kind of the
        // advance.
        EXPECT_EQ(scalar("SELECT codigo_banco || '/' || agencia || '/' || conta || '/' || tipo || '/' || ativa "
                         "FROM orvik_fin.conta_corrente_entidade WHERE id_conta_corrente_entidade >= 50"),
                  "1/400/888/ICMS COMPRA/1");
        EXPECT_EQ(e.Q_Adiantamento->RecordCount(), 1);
        EXPECT_TRUE(e.SpeedButton7->isEnabled());
        e.PageControl2->setCurrentWidget(e.TabSheet5);
        foto(e, "ordem_compra_adiantamentos");
    });
}

TEST_F(AdiantamentoTest, TotalsSettlementAndPaidTitle)
{
    // Advance 1 is deductible and has no title. Advance 2 is not deductible and hangs on title 77,
    // which has a payment date. The settlement is not cancelled and carries an advance value of
    // 10, which is what blocks changes.
    exec(R"SQL(
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, data_baixa)
  VALUES (77, 1, CURRENT_DATE, 50, CURRENT_DATE);
INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento,
  tipo, favorecido, codigo_banco, agencia, conta_corrente, valor, deduz_acerto_final, sequencial_titulo_pagar) VALUES
  (1, 1, CURRENT_DATE, 'COMPRA', 'Pecuarista', 1, '10', '20', 100, 1, NULL),
  (2, 1, CURRENT_DATE + 1, 'FRETE', 'Transportador', 237, '30', '40', 50, 0, 77);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, valor_adiantamento, cancelado) VALUES (1, 1, 10, 0);
)SQL");
    abre("O");
    MessageScript script;
    // Answering no to "Dados alterados" lets the dialog close without storing the refused 120; the
    // check for 100.00 afterwards relies on it.
    script.responder = [](const ShownMessage &m) {
        if (m.text.startsWith("Dados alterados"))
            return std::optional<int>(mrNo);
        return m.text.startsWith("Deseja") ? std::optional<int>(mrYes) : std::nullopt;
    };
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        e.PageControl2->setCurrentWidget(e.TabSheet5);
        // 100 + 50 gives the total of 150,00; only advance 1 has the deduction flag, so the
        // deduction is 100,00.
        EXPECT_EQ(e.DBText_TotalAdiantado->text(), "150,00");
        EXPECT_EQ(e.DBText_DeducaoAcerto->text(), "100,00");
        EXPECT_EQ(e.Q_Adiantamento->FieldByName("Deduzir").AsString(), "Sim");

        // A settlement with an advance value: no change is accepted.
        noDialogo(e, e.SpeedButton19, [&](TF_OrdemCompraAdiantamento &d, Query &q) {
            // The sheet of the advance being changed.
            EXPECT_TRUE(d.B_Imprimir->isEnabled());
            // Prepares the sheet in memory and joins the texts of its pages with bars, so that
            // label and value can be searched as neighbours.
            const auto paginas = d.MontaFicha()->Prepare();
            QStringList textos;
            for (const QStringList &pagina : report::testing::AllTexts(*paginas))
                textos << pagina;
            const QString ficha = textos.join("|");
            // The PDF is written only when the run has a pictures folder.
            if (const QString pasta = orvik::testing::PicturesFolder(); !pasta.isEmpty())
                d.MontaFicha()->ExportPdf(pasta + "/ordem_compra_adiantamento_ficha.pdf");
            // The bars make each text match whole and next to its label: "|Valor:|100,00|" would
            // not accept 1100,00.
            for (const char *esperado : {"Adiantamento Ordem Compra Matéria-Prima|", "|Adiantamento da Ordem de Compra:|1|",
                                         "|Assessor Pecuário:|120 - Assessor Vinte|", "|Valor:|100,00|",
                                         "|Banco:|1 - Banco Um|", "|Tipo:|Conta Corrente|"})
                EXPECT_TRUE(ficha.contains(QString::fromUtf8(esperado))) << esperado << "\n" << ficha.toStdString();
            q.FieldByName("Valor").SetAsFloat(120);
            grava(d);
            EXPECT_EQ(script.texts().last().toStdString(),
                      "ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou "
                      "modificar Adiantamento(s)! ");
        });
        EXPECT_EQ(scalar("SELECT valor FROM orvik_pec.adiantamento_compra_gado WHERE id_adiantamento_compra_gado = 1"),
                  "100.00");

        // The advance whose title is paid stays.
        ASSERT_TRUE(e.Q_Adiantamento->Locate("ID_ADIANTAMENTO_COMPRA_GADO", 2));
        EXPECT_EQ(e.SpeedButton7->toolTip(), "Modifica Título");
        // The refusal may end in an abort. Questions that begin with "Deseja" are answered yes, so
        // a declined confirmation of that kind is not what keeps the row.
        try {
            e.SpeedButton20->Click();
        } catch (const AbortException &) {
        }
        // The message names the key of the linked title, 77 from the seed.
        EXPECT_EQ(script.texts().last().toStdString(),
                  "Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar "
                  "Baixado(Liquidado).\nTitulo a Pagar Chave: 77");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.adiantamento_compra_gado"), "2");
    });
}

} // namespace
