// The monitoring of an order's properties in the editor: shown only with the
// monitoring service in use, the number required to close the order, and the
// rancher and property the cattle is received from with their checks.
#include "OrdemCompraDetalheFixture.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

class MonitoramentoTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        exec("INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado, "
             "codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, data, porcentagem) "
             "VALUES (1, 1, 7, 9, 'PR', CURRENT_DATE + 30, 100)");
    }
};

TEST_F(MonitoramentoTest, ShownOnlyWithTheServiceAndRequiredToClose)
{
    abre("O");
    MessageScript script;
    script.responder = [](const ShownMessage &m) {
        return m.text.startsWith("Deseja") ? std::optional<int>(mrYes) : std::nullopt;
    };
    for (const int servico : {0, 1}) {
        SCOPED_TRACE(servico);
        exec(QString("UPDATE orvik_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = %1").arg(servico));
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            EXPECT_EQ(!e.pnlNumeroMonitoramentoTac->isHidden(), servico == 1);
            EXPECT_EQ(abaVisivel(e.tbPropriedadeRecebimento), servico == 1);
            EXPECT_TRUE(e.DBEdtNumeroTAC->isEnabled());
            EXPECT_EQ(e.ValidaNumeroMonitoramentoTac(), servico == 0);
            if (servico == 1) {
                EXPECT_EQ(script.texts().last().toStdString(),
                          "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
                try {
                    e.SpeedButton25->Click();
                } catch (const AbortException &) {
                }
                EXPECT_EQ(script.texts().last().toStdString(),
                          "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
                EXPECT_EQ(scalar("SELECT situacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
                          "PE");
                lista->MainTable->FieldByName("NUMERO_MONITORAMENTO_TAC").SetAsString("TAC-77");
                EXPECT_TRUE(e.ValidaNumeroMonitoramentoTac());
            }
        });
    }
    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 1");
    lista->B_Localiza->Click();
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(e.DBEdtNumeroTAC->isEnabled());
        EXPECT_FALSE(e.edtMonitTacReceb->isEnabled());
    });
}

TEST_F(MonitoramentoTest, ReceivingRancherAndProperty)
{
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        Query &t = *lista->MainTable;
        auto rancher = [&](int codigo) {
            t.FieldByName("CODIGO_ENTIDADE_RECEB").SetAsInteger(codigo);
            return sai(e.edtPecuaristaReceb);
        };
        auto propriedade = [&](int id) {
            t.FieldByName("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(id);
            return sai(e.edtPropriedadeReceb);
        };
        // Without a rancher no property can be looked up.
        try {
            e.btnPropriedadeReceb->Click();
        } catch (const AbortException &) {
        }
        EXPECT_EQ(script.texts().last().toStdString(), "Informe o pecuarista!!");

        EXPECT_FALSE(rancher(121));
        EXPECT_EQ(script.texts().last().toStdString(),
                  "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
        rancher(120);
        EXPECT_EQ(script.texts().last().toStdString(), "O Código selecionado não é um pecuarista válido! ");
        EXPECT_TRUE(t.FieldByName("NOME_ENTIDADE_RECEB").IsNull());
        EXPECT_TRUE(rancher(111));
        EXPECT_EQ(t.FieldByName("NOME_ENTIDADE_RECEB").AsString(), "Agropecuária Jurídica Ltda");
        EXPECT_EQ(t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").AsInteger(), 11);

        // Another rancher's property is refused; his own is taken.
        const int mensagens = script.texts().size();
        propriedade(100);
        EXPECT_GT(script.texts().size(), mensagens);
        EXPECT_TRUE(t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").IsNull());
        EXPECT_TRUE(propriedade(101));
        EXPECT_EQ(t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").AsString(), "Fazenda Cento e Um");
        EXPECT_TRUE(propriedade(0));
        EXPECT_TRUE(t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").IsNull());

        EXPECT_TRUE(rancher(0));
        EXPECT_TRUE(t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").IsNull());
        e.PageControl1->setCurrentWidget(e.tbPropriedadeRecebimento);
        foto(e, "ordem_compra_propriedade_recebimento");
    });
}

} // namespace
