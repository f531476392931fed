// The list's checks of closing an order: payment terms at 100 % and within
// the day's available cash, finished transport plans, the automatic approval
// of prices within tolerance, and the approval history row.
#include "OrdemCompraDetalheFixture.h"

#include "purchase/U_JustificativaOrdemCompraGado.h"

#include <QDate>
#include <QTest>

using namespace orvik;
using purchase::testing::DetalheTest;

namespace {

TEST_F(DetalheTest, ClosingChecksOfTheList)
{
    exec("INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado, "
         "forma_pagamento, data, porcentagem, valor_parcela) VALUES "
         "(1, 1, 'VI', CURRENT_DATE + 5, 59.99, 1000), (2, 1, 'PR', CURRENT_DATE + 6, 40, 500)");
    abre("O");
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    MessageScript script;

    // Terms below 100 % are refused with their sum; above 100 % pass here.
    EXPECT_THROW(lista->validaFormaPagamento(1), AbortException);
    EXPECT_EQ(script.texts(), QStringList({"Somente é permitido fazer o fechamento da ordem de compra caso o percentual "
                                           "de pagamento seja igual a 100%! \nPercentual informado na Ordem de Compra: "
                                           "99,99%!"}));
    exec("UPDATE orvik_pec.forma_pagamento_ordem_compra SET porcentagem = 60.01 WHERE id_forma_pagamen_ordem_compra = 1");
    script.clear();
    lista->validaFormaPagamento(1);
    EXPECT_TRUE(script.texts().isEmpty());

    // With the daily limits, each instalment against the day's available cash now.
    exec("UPDATE orvik_pec.parametros SET ativa_alcada_compra = 1;"
         "INSERT INTO orvik_pec.alcada_compra_diaria (id_alcada_compra_diaria, codigo_empresa, data, caixa_disponivel) "
         "VALUES (1, 1, CURRENT_DATE + 5, 999.99), (2, 1, CURRENT_DATE + 6, 500);"
         "UPDATE orvik_pec.forma_pagamento_ordem_compra SET caixa_disponivel = 5000");
    lista->AbreParametros();
    EXPECT_THROW(lista->validaFormaPagamento(1), AbortException);
    EXPECT_EQ(script.texts(),
              QStringList({QString("Não foi possível fechar a Ordem de Compra, porque o \"Valor da Parcela\" com "
                                   "vencimento %1 excedeu o \"Caixa Disponível\" para esta data na empresa 1!\n"
                                   "Valor Parcela: 1.000,00, Caixa Disponível: 999,99")
                               .arg(QDate::currentDate().addDays(5).toString("dd/MM/yyyy"))}));
    exec("UPDATE orvik_pec.alcada_compra_diaria SET caixa_disponivel = 1000 WHERE id_alcada_compra_diaria = 1");
    script.clear();
    lista->validaFormaPagamento(1);
    EXPECT_TRUE(script.texts().isEmpty());

    // A finished transport plan keeps the order closed.
    EXPECT_TRUE(lista->ValidaPlanejamentos());
    exec("INSERT INTO orvik_pec.transporte_animal (id_ordem_compra_gado, data_encerramento) VALUES (1, NULL), "
         "(1, LOCALTIMESTAMP(0))");
    EXPECT_FALSE(lista->ValidaPlanejamentos());
    EXPECT_TRUE(script.texts().value(0).startsWith("ATENÇÃO: Não será possível reabrir esta ordem de compra"));

    // Automatic approval within tolerance needs the approval of orders.
    EXPECT_TRUE(lista->validarParametrizacaoAprovacaoPrecoAcimaTabela());
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET aprovacao_preco_acima_wf = 1, validar_cota_oc = 2");
    EXPECT_FALSE(lista->validarParametrizacaoAprovacaoPrecoAcimaTabela());
    exec("UPDATE orvik_pec.parametros SET aprovacao_ordem_compra = 1");
    EXPECT_TRUE(lista->validarParametrizacaoAprovacaoPrecoAcimaTabela());

    lista->InsereLog("AP", 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) || ' ' || MIN(tipo) || ' ' || CASE WHEN MIN(usuario) = session_user THEN 't' END "
                     "FROM orvik_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = 1"),
              "1 AP t");
}

// The editor's state steps on a hidden editor, as the list's state buttons run
// them: each takes the forward or the undo step by the cached state; a close
// needs terms of exactly 100 %, a cancellation no receiving nor producer note
// and a justification.
TEST_F(DetalheTest, StateStepsOfTheEditor)
{
    abre("O");
    MessageScript script;
    script.responder = [](const ShownMessage &m) {
        return m.kind == ShownMessage::Kind::MessageDlg && m.text.startsWith("Deseja") ? std::optional<int>(mrYes)
                                                                                      : std::nullopt;
    };
    auto *e = CreateForm<TF_OrdemCompraDetalhe>(lista, nullptr);
    struct Libera {
        TF_OrdemCompraDetalhe *e;
        ~Libera() { e->Free(); }
    } libera{e};
    Query &t = *lista->MainTable;
    auto situacao = [this] {
        return scalar("SELECT situacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1");
    };
    auto rele = [&] {
        lista->B_Localiza->Click();
        ASSERT_TRUE(t.Locate("ID_ORDEM_COMPRA_GADO", 1));
    };
    rele();

    struct Caso {
        const char *percentuais;
        QString mensagem;
    };
    const Caso casos[] = {{"", "É necessário cadastrar as Formas de Pagamento! "},
                          {"(1, 60), (2, 39.99)", "A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "},
                          {"(1, 60), (2, 40.01)", "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "},
                          {"(1, 60), (2, 40)", ""}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.percentuais);
        exec("DELETE FROM orvik_pec.forma_pagamento_ordem_compra");
        if (*c.percentuais)
            exec(QString("INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
                         "porcentagem, id_ordem_compra_gado, forma_pagamento, data) "
                         "SELECT v.id, v.p, 1, 'VI', CURRENT_DATE FROM (VALUES %1) AS v(id, p)")
                     .arg(c.percentuais));
        script.clear();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(e->Fechar(t));
            EXPECT_EQ(situacao(), "FE");
        } else {
            EXPECT_THROW(e->Fechar(t), AbortException);
            EXPECT_EQ(script.texts().value(1), c.mensagem);
            EXPECT_EQ(situacao(), "PE");
        }
    }
    rele();
    EXPECT_TRUE(e->Fechar(t));   // the cached FE undoes the close
    EXPECT_EQ(situacao(), "PE");

    // A producer note refuses the cancellation; without it the justification is asked and written.
    rele();
    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota) "
         "VALUES (1, 1, '123')");
    EXPECT_THROW(e->Cancelar(t), AbortException);
    EXPECT_TRUE(script.texts().last().startsWith("Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor"));
    EXPECT_EQ(situacao(), "PE");
    exec("DELETE FROM orvik_pec.nota_fiscal_produtor");
    ModalScript modal;
    modal.then([](QDialog &d) {
        auto &j = static_cast<TF_JustificativaOrdemCompraGado &>(d);
        QTest::keyClicks(j.DBMemo1, "Frete caro");
        j.B_Sair->Click();
    });
    EXPECT_TRUE(e->Cancelar(t));
    EXPECT_EQ(situacao(), "CA");
    EXPECT_EQ(scalar("SELECT justificativa_cancelamento FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "Frete caro");
    t.Cancel();
    rele();
    EXPECT_TRUE(e->Cancelar(t));
    EXPECT_EQ(situacao(), "PE");

    rele();
    EXPECT_TRUE(e->Calcular(t));
    EXPECT_EQ(situacao(), "AC");
    rele();
    EXPECT_TRUE(e->Calcular(t));
    EXPECT_EQ(situacao(), "RE");
}

} // namespace
