// The items of the order editor: the item rules in their order (required
// values, breed and species, one item per species, weighing class, the
// commission rate), the quota and price-table controls, the item dialog
// through the editor's buttons with its locks and justification, the save of
// the header with its children in one transaction, and the divergent lot
// weights on closing.
#include "OrdemCompraDetalheFixture.h"

#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "purchase/U_OrdemCompraItens.h"

#include <QLineEdit>
#include <QTest>

using namespace orvik;
using purchase::testing::DetalheTest;
using purchase::testing::settle;

namespace {

// Fixture of the item tests: order 3 starts with one stored item (id 50, species 2, 5 heads of 15
// at 290) and with limits that all differ, so an expected result points at one rule. For species 1
// they are a quota of 300 cash and 310 on term, a cash release up to 320, and a table base of 300
// with a margin of 5.
class ItensTest : public DetalheTest {
protected:
    void SetUp() override
    {
        // The base setup goes first: the rows below refer to order 3 and company 1, which this SQL
        // does not insert.
        DetalheTest::SetUp();
        // Order 3: the company rancher's property in GO, slaughter tomorrow;
        // species 4 has no weighing class, species 5 has neither quota nor rate.
        exec(R"SQL(
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, ativo) VALUES
  (1, 'Boi Gordo', 1), (2, 'Vaca Gorda', 1), (3, 'Touro', 0), (4, 'Novilho', 1), (5, 'Búfalo', 1);
INSERT INTO orvik_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 'NEL', 'Nelore');
INSERT INTO orvik_pec.classificacao_pesagem (codigo_empresa, id_especie_gado, descricao) VALUES
  (1, 1, 'Boi'), (1, 2, 'Vaca'), (1, 5, 'Búfalo');
INSERT INTO orvik_mat.estado (uf, nome, aliquota_icms_gado) VALUES ('GO', 'Goiás', 12);
INSERT INTO orvik_pec.pauta_compra_gado (id_pauta_compra_gado, uf, id_especie_gado, valor) VALUES (1, 'GO', 1, 4000);
INSERT INTO orvik_pec.cota_compra_gado (id_cota_compra_gado, data, codigo_empresa) VALUES (1, CURRENT_DATE + 1, 1);
INSERT INTO orvik_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, preco_avista, preco_aprazo)
  VALUES (1, 1, 'GO', 300, 310);
INSERT INTO orvik_pec.liberacao_cota (codigo_empresa, id_ordem_compra_gado, id_especie_gado, forma_pagamento,
  data_vencimento, valor_arroba_liberado) VALUES (1, 3, 1, 'VI', CURRENT_DATE + 1, 320);
INSERT INTO orvik_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, vigencia_inicial, vigencia_final)
  VALUES (1, 1, 'Quinzena', CURRENT_DATE - 7, CURRENT_DATE + 7);
INSERT INTO orvik_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao, id_especie_gado,
  valor_base, valor_margem_negociacao) VALUES (1, 1, 1, 300, 5);
UPDATE orvik_pec.ordem_compra_gado SET id_preco_originacao = 1 WHERE id_ordem_compra_gado = 3;
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, peso_medio, valor_arroba, id_raca) VALUES (50, 3, 2, 5, 15, 290, 1);
INSERT INTO orvik_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo, tipo_valor_percentual,
  alterar_aliquota_negociacao) VALUES (7, 'Por espécie', 'P', 'E', 1);
INSERT INTO orvik_pec.tipo_comissao_especie (id_tipo_comissao, id_especie_gado, aliquota_comissao) VALUES
  (7, 1, 1.25), (7, 2, 1);
INSERT INTO orvik_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao) VALUES (1, 20, 7);
)SQL");
    }

    // One item save: a new item of species 1 (cash, 300 per arroba) with the
    // case's changes; what the save said and the price situation it gave.
    struct Caso {
        const char *nome;
        // Fields that differ from the valid base item; a null QVariant clears the field instead of
        // setting it.
        QVariantMap campos;
        QString mensagem;   // empty: saved
        // Compared only when the item was saved, so the refusal cases leave it and descricao at
        // their empty defaults.
        QString situacao{};
        QString descricao{};
    };
    // Runs one case on the open editor through the dataset, without the item dialog. Whatever the
    // outcome, the row is taken out again, so the cases of a list can run one after another in the
    // same editor.
    void confere(TF_OrdemCompraDetalhe &e, const Caso &c)
    {
        SCOPED_TRACE(c.nome);
        Query &q = *e.Q_Item_Ordem_Compra_Gado;
        // Created per case, so the first text read below belongs to this post and not to an
        // earlier case.
        MessageScript script;
        q.Insert();
        const QVariantMap base{{"CODIGO_RACA", "NEL"}, {"Código", 1},           {"Quantidade", 10},
                               {"Média de Peso", 18},  {"Valor Arroba", 300}, {"FORMA_PAGAMENTO", "VI"}};
        // A QVariantMap iterates sorted by key, so the fields are not set in the order written
        // above; a case must not count on one field being set before another.
        for (auto v = base.cbegin(); v != base.cend(); ++v)
            q.FieldByName(v.key()).SetValue(v.value());
        // Applied after the base values, so a case's value replaces the default of the same field.
        for (auto v = c.campos.cbegin(); v != c.campos.cend(); ++v)
            if (v.value().isNull())
                q.FieldByName(v.key()).Clear();
            else
                q.FieldByName(v.key()).SetValue(v.value());
        QString erro;
        bool gravou = true;
        try {
            // A refusal arrives in two ways: an AbortException after a shown message, whose text
            // is then in the script, or another Error that carries the text itself. Both end in
            // erro, so a case need not say which one it expects.
            q.Post();
        } catch (const AbortException &) {
            gravou = false;
            erro = script.texts().value(0);
        } catch (const Error &x) {
            gravou = false;
            erro = x.Message();
        }
        EXPECT_EQ(erro, c.mensagem);
        // Needed beside the text check: an abort without any message would leave erro empty,
        // exactly like a successful save.
        EXPECT_EQ(gravou, c.mensagem.isEmpty());
        if (gravou) {
            EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), c.situacao);
            EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO").AsString(), c.descricao);
            // The accepted row is only pending in the dataset. Left there, it would make the next
            // case with species 1 fail as a repeated species.
            q.CancelUpdates();
        } else {
            // After a refused post the new row is still being inserted; cancelling it returns the
            // dataset to browsing for the next case.
            q.Cancel();
        }
    }
};

// Each check of an item save in its order, and the commission rate of the
// adviser's type; nothing is written by a refused or an unapplied save.
TEST_F(ItensTest, ItemSaveChecks)
{
    abre("O");
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        // Each refusal spoils one field of an otherwise valid item, so the message names the check
        // that stopped it. Species 2 counts as repeated because stored item 50 already has it. The
        // last case changes nothing and saves as "O", since no price control has been switched on
        // in this test.
        const Caso casos[] = {
            {"sem raça", {{"CODIGO_RACA", QVariant()}}, "ATENÇÃO: Raça não informada! "},
            {"sem espécie", {{"Código", QVariant()}}, "ATENÇÃO: Espécie não informada! "},
            {"sem quantidade", {{"Quantidade", QVariant()}}, "ATENÇÃO: Quantidade não informada! "},
            {"sem peso", {{"Média de Peso", QVariant()}}, "ATENÇÃO: Média de peso não informada! "},
            {"sem valor", {{"Valor Arroba", QVariant()}}, "ATENÇÃO: Valor unitário não informado! "},
            {"raça desconhecida", {{"CODIGO_RACA", "XYZ"}}, "Atenção: Raça não cadastrada!"},
            {"espécie desconhecida", {{"Código", 99}}, "Atenção: Espécie não cadastrada!"},
            {"espécie repetida", {{"Código", 2}}, "Atenção: A espécie informada já foi cadastrada para esta ordem de compra."},
            {"sem classificação", {{"Código", 4}}, "Atenção! Não existe classificação pesagem para a Espécie Informada!"},
            {"sem alíquota", {{"Código", 5}},
             "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no "
             "Tipo de Comissão [7]"},
            {"sem controle de preço", {}, "", "O", "Ok"},
        };
        for (const Caso &c : casos)
            confere(e, c);

        // A saved item: breed id, the state's pauta and the type's rate; a typed rate stays.
        Query &q = *e.Q_Item_Ordem_Compra_Gado;
        // This item is built by hand instead of through confere, because it must survive its post
        // to be inspected and then edited.
        q.Insert();
        // The first pair is spelled out so that the type of the list can be deduced; the remaining
        // braces are then converted to it.
        for (auto [campo, v] : {std::pair<const char *, QVariant>{"CODIGO_RACA", "NEL"}, {"Código", 1}, {"Quantidade", 10},
                                {"Média de Peso", 18}, {"Valor Arroba", 300}})
            q.FieldByName(campo).SetValue(v);
        q.Post();
        EXPECT_EQ(q.FieldByName("ID_RACA").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("Valor Pauta").AsFloat(), 4000);
        // The rate was not set above: the post took it from the row for type 7 and species 1. The
        // same post turned the breed code into its id and found the pauta of 4000 for GO.
        EXPECT_DOUBLE_EQ(q.FieldByName("ALIQUOTA_COMISSAO").AsFloat(), 1.25);
        q.Edit();
        // 2.5 differs from the type's 1.25 on purpose: a post that looked the rate up again would
        // overwrite it and fail the check below.
        q.FieldByName("ALIQUOTA_COMISSAO").SetAsFloat(2.5);
        q.FieldByName("Quantidade").SetAsInteger(12);   // same species: no duplicate check against itself
        q.Post();
        EXPECT_DOUBLE_EQ(q.FieldByName("ALIQUOTA_COMISSAO").AsFloat(), 2.5);
        q.CancelUpdates();
    });
    // Only item 50 is left: the posts above stayed pending and were cancelled, so none reached the
    // table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 3"), "1");
}

// The quota control, soft and strict, and the price table: a value equal to
// a limit passes; above the quota within a cash release is released.
TEST_F(ItensTest, QuotaAndPriceTable)
{
    // Without the adviser no commission rate is required. Otherwise species 5, which has no rate,
    // would be refused for that and never show the result of the price control.
    exec("DELETE FROM orvik_pec.assessor_pecuario");
    struct Grupo {
        // The SET list of an UPDATE. A column that a group does not name keeps the value of the
        // group before: the last group still runs with validar_cota_metodo = 'G'.
        const char *parametros;
        std::vector<Caso> casos;
    };
    // Each limit is tried at its value and one cent above. Cash at 300 is "O", 300.01 to 320 is
    // "L" through the release, and 320.01 is "A" in the soft method but refused in the strict one.
    // The release is for cash only, so on term 310.01 is already too much. In the price table the
    // margin is an amount, not a percentage: 300 + 5 = 305 is still "DM" and 305.01 is "AM".
    const Grupo grupos[] = {
        {"validar_cota_oc = 1, validar_cota_metodo = 'S'",
         {{"suave: na cota", {}, "", "O", "Ok"},
          {"suave: acima da cota, na liberação", {{"Valor Arroba", 300.01}}, "", "L", "Liberado"},
          {"suave: na liberação", {{"Valor Arroba", 320}}, "", "L", "Liberado"},
          {"suave: acima da liberação", {{"Valor Arroba", 320.01}}, "", "A", "Ag. Liberação"},
          {"suave: a prazo no limite", {{"FORMA_PAGAMENTO", "PR"}, {"Valor Arroba", 310}}, "", "O", "Ok"},
          {"suave: a prazo acima", {{"FORMA_PAGAMENTO", "PR"}, {"Valor Arroba", 310.01}}, "", "A", "Ag. Liberação"},
          {"suave: sem cota", {{"Código", 5}}, "", "A", "Ag. Liberação"}}},
        {"validar_cota_oc = 1, validar_cota_metodo = 'G'",
         {{"estrita: sem cota", {{"Código", 5}}, "Não existe Cota para esta data! "},
          {"estrita: na cota", {}, "", "O", "Ok"},
          {"estrita: na liberação", {{"Valor Arroba", 320}}, "", "L", "Liberado"},
          {"estrita: acima da liberação", {{"Valor Arroba", 320.01}},
           "Valor ultrapassa a Cota! O Valor à Vista permitido é 320,00"},
          {"estrita: a prazo acima", {{"FORMA_PAGAMENTO", "PR"}, {"Valor Arroba", 310.01}},
           "Valor ultrapassa a Cota! O Valor à Prazo permitido é 310,00"}}},
        {"validar_cota_oc = 2",
         {{"tabela: na base", {}, "", "PO", "Preço Ok"},
          {"tabela: base + margem", {{"Valor Arroba", 305}}, "", "DM", "Preço Dentro da Margem"},
          {"tabela: acima da margem", {{"Valor Arroba", 305.01}}, "", "AM", "Preço Acima da Margem"},
          {"tabela: espécie fora", {{"Código", 5}},
           "Atenção! Espécie 5-Búfalo não localizada na Tabela de Preço Originação 1 - Quinzena"}}},
    };
    abre("O");
    for (const Grupo &g : grupos) {
        // Written before the group's editor is opened, so each group works in a fresh editor under
        // its own parameters.
        exec(QString("UPDATE orvik_pec.parametro_ordem_compra_gado SET %1").arg(g.parametros));
        noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
            for (const Caso &c : g.casos) {
                // A copy, because the shared case is const. A case without a species of its own
                // yields 0 in the test below and gets no name.
                QVariantMap campos = c.campos;
                // The species name goes into the price-table message.
                if (campos.value("Código").toInt() == 5)
                    campos.insert("Espécie do Gado", "Búfalo");
                confere(e, {c.nome, campos, c.mensagem, c.situacao, c.descricao});
            }
        });
    }
}

// The buttons open the item dialog: a new item is written with who created it
// and the totals follow; a change and a delete are written too.
TEST_F(ItensTest, ItemDialogThroughTheButtons)
{
    abre("O");
    MessageScript script;
    // Answers only the delete question; for any other message it gives no answer of its own.
    script.responder = [](const ShownMessage &m) {
        return m.text == QLatin1String("Deseja excluir registro?") ? std::optional<int>(mrYes) : std::nullopt;
    };
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        {
            ModalScript itens;
            // The hook is queued before the button is clicked, because the click runs the dialog
            // modally: the hook has to fill and save it, and the lines after the click run once
            // the dialog has closed.
            itens.then([&](QDialog &d) {
                auto &dlg = static_cast<TF_OrdemCompraItens &>(d);
                settle();
                purchase::testing::foto(dlg, "ordem_compra_itens");
                EXPECT_FALSE(dlg.mmJustificativa->isVisibleTo(&dlg));   // a pending order asks no justification
                EXPECT_TRUE(dlg.DBEdit6->isVisibleTo(&dlg));            // rates by species
                EXPECT_EQ(dlg.lblUnidade->text(), "@");
                dlg.MainTable->FieldByName("CODIGO_RACA").SetAsString("NEL");
                // Setting the field through the dataset does not leave the edit; sai does, and
                // that is when the breed name is looked up. Its result tells whether leaving was
                // accepted, as the inactive species below shows.
                sai(dlg.DBEdit5);
                EXPECT_EQ(dlg.MainTable->FieldByName("DESCRICAO_RACA").AsString(), "Nelore");
                // An inactive species is refused on leaving its code.
                dlg.MainTable->FieldByName("Código").SetAsInteger(3);
                EXPECT_FALSE(sai(dlg.DBEdit1));
                EXPECT_TRUE(script.texts().contains("Atenção! Esta espécie Touro está inativado no sistema!"))
                    << script.texts().join("|").toStdString();
                dlg.MainTable->FieldByName("Código").SetAsInteger(1);
                EXPECT_TRUE(sai(dlg.DBEdit1));
                EXPECT_EQ(dlg.MainTable->FieldByName("Espécie do Gado").AsString(), "Boi Gordo");
                // The rate is already there on leaving the species code, before anything is saved.
                EXPECT_DOUBLE_EQ(dlg.MainTable->FieldByName("ALIQUOTA_COMISSAO").AsFloat(), 1.25);
                dlg.MainTable->FieldByName("Quantidade").SetAsInteger(10);
                dlg.MainTable->FieldByName("Média de Peso").SetAsFloat(18);
                dlg.MainTable->FieldByName("Valor Arroba").SetAsFloat(310);
                dlg.B_Grava->Click();
            });
            e.SpeedButton6->Click();
        }
        // Reads "t" only when the creator is the session's database user and the date is filled; a
        // null creator gives null, not "t".
        EXPECT_EQ(scalar("SELECT usuario_criacao = session_user AND data_criacao IS NOT NULL "
                         "FROM orvik_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 3 AND id_especie_gado = 1"),
                  "t");
        // The header follows the save at once: 10 new heads plus the 5 of item 50.
        EXPECT_EQ(campo("CABECA").AsInteger(), 15);
        settle();
        purchase::testing::foto(e, "ordem_compra_detalhe_itens");
        // 55,800 for the new item plus 21,750 for item 50, 77,550 in all. Both factors of each
        // item count, so a total based on heads and price alone would not match.
        EXPECT_DOUBLE_EQ(campo("Valor Total").AsFloat(), 10 * 18 * 310 + 5 * 15 * 290);

        // The change and delete buttons work on the current row, so it is located again before
        // each of them.
        ASSERT_TRUE(e.Q_Item_Ordem_Compra_Gado->Locate("Código", 1));
        {
            ModalScript itens;
            itens.then([&](QDialog &d) {
                auto &dlg = static_cast<TF_OrdemCompraItens &>(d);
                // In a pending order the species of a stored item can still be changed;
                // ApprovedOrderLocksTheNegotiatedItem checks the opposite for an approved one.
                EXPECT_TRUE(dlg.DBEdit1->isEnabled());
                dlg.MainTable->FieldByName("Quantidade").SetAsInteger(20);
                dlg.B_Grava->Click();
            });
            e.SpeedButton11->Click();
        }
        EXPECT_EQ(scalar("SELECT quantidade FROM orvik_pec.item_ordem_compra_gado "
                         "WHERE id_ordem_compra_gado = 3 AND id_especie_gado = 1"),
                  "20");
        ASSERT_TRUE(e.Q_Item_Ordem_Compra_Gado->Locate("Código", 1));
        e.SpeedButton13->Click();
        // The confirmed delete is in the table without saving the header, and the head count falls
        // back to the 5 of item 50.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 3"), "1");
        EXPECT_EQ(campo("CABECA").AsInteger(), 5);
    });
}

// An approved order with quota control: a changed item keeps breed, species
// and weight (heads and price stay open) after a second login with the right
// to change negotiated values; a new item needs a justification.
TEST_F(ItensTest, ApprovedOrderLocksTheNegotiatedItem)
{
    // Three conditions are set together: the order is approved, the soft quota control is on, and
    // the employee row gives the user who logs in below the right to change negotiated values.
    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 3;"
         "UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'S';"
         "INSERT INTO orvik_rh.funcionario (id_funcionario, codigo_funcionario, nome, username, alterar_valor_negociado) "
         "VALUES (8, 8, 'Gerente de Compras', 'comprador', 1)");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(e.habilitaBotaoInclui());
        {
            // The hooks run in the order they are queued and cast their dialog without a check, so
            // the login must come first and the item dialog second, just as the change button
            // opens them.
            ModalScript janelas;
            janelas.then([](QDialog &d) {
                auto &login = static_cast<TF_LoginOrdemCompra &>(d);
                login.Edit1->setText("comprador");
                login.Edit2->clear();
                QTest::keyClicks(login.Edit2, "compra123");
                login.B_Ok->Click();
            });
            janelas.then([&](QDialog &d) {
                auto &dlg = static_cast<TF_OrdemCompraItens &>(d);
                // The element type is written out because the widgets have different classes and
                // no common pointer type would be deduced.
                for (QWidget *w : std::initializer_list<QWidget *>{dlg.DBEdit5, dlg.b_raca, dlg.DBEdit1,
                                                                   dlg.SpeedButton12, dlg.DBEdit3, dlg.B_Novo})
                    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
                EXPECT_FALSE(dlg.Novo1->isEnabled());
                EXPECT_TRUE(dlg.DBEdit2->isEnabled());
                EXPECT_TRUE(dlg.DBEdit4->isEnabled());
                EXPECT_FALSE(dlg.mmJustificativa->isVisibleTo(&dlg));   // the item has none
                dlg.MainTable->FieldByName("Quantidade").SetAsInteger(6);
                dlg.B_Grava->Click();
            });
            e.SpeedButton11->Click();
            // Nothing left over proves that both dialogs opened. If the login had been skipped,
            // its hook would have met the wrong dialog or one hook would remain here.
            EXPECT_EQ(janelas.pendingHooks(), 0);
        }
        EXPECT_EQ(scalar("SELECT quantidade FROM orvik_pec.item_ordem_compra_gado WHERE id_item_ordem_compra_gado = 50"),
                  "6");
        {
            // Only the item dialog is expected this time: a new item asks for a justification
            // instead of the second login.
            ModalScript itens;
            itens.then([&](QDialog &d) {
                auto &dlg = static_cast<TF_OrdemCompraItens &>(d);
                settle();
                purchase::testing::foto(dlg, "ordem_compra_itens_justificativa");
                EXPECT_TRUE(dlg.mmJustificativa->isVisibleTo(&dlg));
                EXPECT_TRUE(dlg.DBEdit1->isEnabled());
                for (auto [campo, v] :
                     {std::pair<const char *, QVariant>{"CODIGO_RACA", "NEL"}, {"Código", 1}, {"Quantidade", 10},
                      {"Média de Peso", 18}, {"Valor Arroba", 300}})
                    dlg.MainTable->FieldByName(campo).SetValue(v);
                // Drops earlier messages, so the comparison below sees just the text of this
                // refusal.
                script.clear();
                // The refusal leaves the click as an exception and the dialog stays open with the
                // values entered, so adding the justification is enough for the second save. The
                // soft quota method marks a price but does not refuse it, so the missing
                // justification is the only obstacle.
                EXPECT_THROW(dlg.B_Grava->Click(), AbortException);
                EXPECT_EQ(script.texts(), QStringList({"É necessário informar uma Justificativa para a inclusão do item!"}));
                dlg.MainTable->FieldByName("JUSTIFICATIVA").SetAsString("Lote extra combinado");
                dlg.B_Grava->Click();
            });
            e.SpeedButton6->Click();
        }
        EXPECT_EQ(scalar("SELECT justificativa FROM orvik_pec.item_ordem_compra_gado "
                         "WHERE id_ordem_compra_gado = 3 AND id_especie_gado = 1"),
                  "Lote extra combinado");
    });
}

// The header and its pending children are saved in one transaction: a fault
// before the commit leaves nothing written; without it both are written.
TEST_F(ItensTest, SaveIsOneTransaction)
{
    exec("INSERT INTO orvik_pcp.contrato (id_contrato, descricao, valor) VALUES (1, 'Exportação', 1000)");
    abre("O");
    MessageScript script;
    // One editor session with the same changes both times, a header field and a new contract row;
    // only the fault differs, so the two results can be compared directly.
    auto passo = [&](bool falha) {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_OrdemCompraDetalhe &>(d);
            settle();
            campo("Observação").SetAsString("Com contrato");
            Query &c = *e.Q_ContratoVenda;
            c.Append();
            c.FieldByName("ID_ORDEM_COMPRA_GADO_CONTRATO").SetAsInteger(1);
            c.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsInteger(3);
            c.FieldByName("ID_CONTRATO").SetAsInteger(1);
            // This only leaves the contract row pending in its dataset; B_Grava has to write it
            // together with the header.
            c.Post();
            if (!falha) {
                e.B_Grava->Click();
                return;
            }
            // Throws at the commit, when the save has got as far as it can without becoming
            // permanent; an earlier fault would not show that written rows are rolled back.
            e.OnCommit = [](int) { throw Error("falha antes da gravação"); };
            try {
                e.B_Grava->Click();
                ADD_FAILURE() << "the fault did not stop the save";
            } catch (const Error &x) {
                EXPECT_EQ(x.Message(), "falha antes da gravação");
            }
            EXPECT_TRUE(e.isVisible());   // the failed save keeps the editor open
            // The failed save leaves its changes pending. They are discarded first, and then the
            // dialog is closed by hand, since the click that opened it returns only after that.
            e.Cancela();
            e.done(mrCancel);
        });
        // A failed ASSERT inside this lambda leaves only the lambda; the checks after the call in
        // the test body still run.
        ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 3));
        lista->B_Altera->Click();
    };
    passo(true);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.ordem_compra_gado_contrato"), "0");
    // The dash stands for NULL, so a note that was written as an empty text would not pass as
    // unwritten.
    EXPECT_EQ(scalar("SELECT COALESCE(observacao, '-') FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 3"),
              "-");
    // Searches again, so that the second round starts from the stored order and not from what the
    // list held after the failed save.
    lista->B_Localiza->Click();
    passo(false);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.ordem_compra_gado_contrato WHERE id_ordem_compra_gado = 3"), "1");
    EXPECT_EQ(scalar("SELECT observacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 3"),
              "Com contrato");
}

// Closing with lot prices whose net weight disagrees with their weighing asks
// once; "Yes" rewrites every listed lot with the yield applied, leaves a line
// without yield as it is, and the question does not come back.
TEST_F(ItensTest, DivergentWeightsOnClose)
{
    exec(R"SQL(
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa) VALUES (1, 3, 1), (2, 3, 1);
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, quantidade, quantidade_acerto, peso,
  desconto, desconto_peso, percentual_aproveitamento, peso_liquido) VALUES
  (1, 1, 10, 9, 1000, 2, 10, 100, 1000), (2, 2, 5, 5, 500, 0, 0, 90, 500), (3, 2, 4, 3, 400, 0, 0, NULL, 7);
)SQL");
    abre("O");
    MessageScript script;
    int perguntas = 0;
    // The empty optional is typed explicitly because both returns of the lambda must have the same
    // type.
    script.responder = [&](const ShownMessage &m) {
        if (!m.text.startsWith("Existe(m) peso(s) divergente(s)"))
            return std::optional<int>();
        ++perguntas;
        return std::optional<int>(mrYes);
    };
    ModalScript modal;
    // One hook for each of the two openings below; both leave by the exit button, which is where
    // the question may come up.
    modal.then([](QDialog &d) { static_cast<TF_OrdemCompraDetalhe &>(d).B_Sair->Click(); });
    modal.then([](QDialog &d) { static_cast<TF_OrdemCompraDetalhe &>(d).B_Sair->Click(); });
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 3));
    lista->B_Altera->Click();
    // One question covers the whole order, although lines of two different lots disagree.
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(scalar("SELECT string_agg(id_lote_abate_preco || ':' || peso_liquido || '/' || COALESCE(quantidade_acerto, -1), ' ' "
                     "ORDER BY id_lote_abate_preco) FROM orvik_pec.lote_abate_preco"),
              "1:970.000/10 2:450.000/5 3:7.000/3");
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 3));
    lista->B_Altera->Click();
    EXPECT_EQ(perguntas, 1);
}

// The lot-price check of the billing release over a fixture of price lines:
// each refusal marks every item 'A', a lot that passes marks them 'L'; with
// both a cash and a term payment form the cash rules apply.
TEST_F(ItensTest, LotPricesAgainstQuotaAndReleases)
{
    // Species 2 gets a quota of 280 cash and 290 on term but has no release, unlike species 1.
    // That is what tells a price without a release from a price above its release.
    exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET utiliza_liberacao_preco = 1, validar_cota_oc = 1;"
         "INSERT INTO orvik_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, preco_avista, "
         "preco_aprazo) VALUES (1, 2, 'GO', 280, 290)");
    struct Caso {
        const char *nome;
        QStringList formas;
        const char *linha;   // lot price, species, adjusted, calculated and original unit values
        QString mensagem;
        // The mark expected on the items afterwards. Missing payment forms are refused before any
        // marking, so that case keeps the "O" it started with.
        const char *situacao;
    };
    // Three unit values take part. The original one is held against the quota: 300.01 is over 300.
    // The adjusted one needs a release once it is above the quota: 285 over 280 has none, 315 is
    // within 320, 320.01 is not. When the calculated value equals the adjusted one, as in 285 and
    // 285, the lot passes without a release.
    const Caso casos[] = {
        {"sem formas de pagamento", {}, "1, 1, 315, 300, 300",
         "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!", "O"},
        {"sem cota", {"VI"}, "1, 5, 300, 300, 300", "Não Existe Cota Cadastrada para esta Data!", "A"},
        {"negociado acima da cota", {"VI"}, "1, 1, 300.01, 300, 300.01",
         "O Valor Negociado Ultrapassa o valor da cota 300,00 !", "A"},
        {"sem liberação", {"VI"}, "1, 2, 285, 280, 280", "É Necessário Fazer a Liberação de Preço para este Lote!", "A"},
        {"acima da liberação", {"VI"}, "1, 1, 320.01, 300, 300",
         "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 320,00", "A"},
        {"à vista e a prazo: regras à vista", {"PR", "VI"}, "1, 1, 320.01, 300, 300",
         "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 320,00", "A"},
        {"dentro da liberação", {"VI"}, "1, 1, 315, 300, 300", "", "L"},
        {"a prazo na cota", {"PR"}, "1, 1, 310, 300, 305", "", "L"},
        {"calculado igual ao ajustado", {"VI"}, "1, 2, 285, 285, 280", "", "L"},
    };
    abre("O");
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // Item marks and payment forms are reset directly in the database before each case, so
            // the mark read at the end comes from this call and not from the one before.
            exec("UPDATE orvik_pec.item_ordem_compra_gado SET situacao = 'O';"
                 "DELETE FROM orvik_pec.forma_pagamento_ordem_compra");
            // A case without forms inserts nothing. A single form leaves the terms at 50 %, and
            // such cases still pass: this check does not ask for a sum of 100 %.
            for (int i = 0; i < c.formas.size(); ++i)
                exec(QString("INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
                             "id_ordem_compra_gado, forma_pagamento, data, porcentagem) VALUES (%1, 3, '%2', "
                             "CURRENT_DATE, 50)")
                         .arg(i + 1)
                         .arg(c.formas[i]));
            // A one-row result made of literals, with the columns the check is given, so no
            // slaughter lots have to be stored. The casts give the values fixed numeric types with
            // two decimals for the prices.
            Query precos;
            precos.SQL.SetText(QString("SELECT CAST(v.a AS numeric(12)) AS id_lote_abate_preco, "
                                       "CAST(v.b AS numeric(10)) AS id_especie_gado, "
                                       "CAST(v.c AS numeric(15,2)) AS valor_unitario, "
                                       "CAST(v.d AS numeric(15,2)) AS unitario_calculado, "
                                       "CAST(v.e AS numeric(15,2)) AS valor_unitario_original "
                                       "FROM (VALUES (%1)) AS v(a, b, c, d, e)")
                                   .arg(c.linha));
            precos.Open();
            MessageScript script;
            QString mensagem;
            try {
                e.ValidaPrecosLoteCota(precos);
            } catch (const AbortException &) {
                mensagem = script.texts().value(0);
            }
            EXPECT_EQ(mensagem, c.mensagem);
            // Read from the table after the call, so an "A" also shows that the mark outlives the
            // exception. The stored item is of species 2 while several price lines are of species
            // 1: the marking goes by order, not by the species of the line.
            EXPECT_EQ(scalar("SELECT string_agg(DISTINCT situacao, ',') FROM orvik_pec.item_ordem_compra_gado "
                             "WHERE id_ordem_compra_gado = 3"),
                      c.situacao);
        }
    });
}

} // namespace
