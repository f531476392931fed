// The order's copies of its company's discount table: they follow the items
// of their species inside the item's save, are added in bulk by filters and
// changed one row at a time; the buttons follow the state and the lots.
#include "OrdemCompraDetalheFixture.h"

#include "framework/ui/GridView.h"
#include "framework/ui/NumEdit.h"
#include "purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "purchase/U_OrdemCompraItens.h"
#include "purchase/U_TabelaDescontoDetalhe.h"

using namespace orvik;
using namespace purchase::testing;

namespace {

class TabelaDescontoTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Company rows 1 and 2 of species 1, 3 of species 2, 4 of species 3; row 5
        // names a class of species 4 that only company 2 weighs.
        exec(R"SQL(
UPDATE orvik_pec.parametro_ordem_compra_gado SET controle_desconto = 1;
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, ativo) VALUES
  (1, 'Boi', 1), (2, 'Vaca', 1), (3, 'Novilha', 1), (4, 'Búfalo', 1);
INSERT INTO orvik_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 'NEL', 'Nelore');
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
  peso_inicial, peso_final) VALUES (1, 1, 1, 'Boi A', 200, 300), (2, 1, 2, 'Vaca A', 150, 250),
  (3, 1, 3, 'Novilha A', 120, 200), (4, 2, 4, 'Búfalo A', 200, 400);
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (1, 'Macho'), (2, 'Fêmea');
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Boa');
INSERT INTO orvik_pec.tabela_desconto (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem,
  id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto) VALUES
  (1, 1, 1, 1, 1, 5), (2, 1, 1, 2, 1, 6), (3, 1, 2, 2, 1, 3), (4, 1, 3, 2, 1, 2), (5, 1, 4, 1, 1, 1);
)SQL");
    }

    QString copias(int ordem = 3)
    {
        return scalar(QString("SELECT string_agg(id_tabela_desconto || ':' || percentual_desconto, ' ' "
                              "ORDER BY id_tabela_desconto) FROM orvik_pec.ordem_compra_tabela_desconto "
                              "WHERE id_ordem_compra_gado = %1")
                          .arg(ordem));
    }

    // Saves an item through its dialog: a new one (`especie` set), or the current one changed to `especie`.
    void item(SpeedButton *botao, int especie)
    {
        ModalScript itens;
        itens.then([&](QDialog &d) {
            auto &dlg = static_cast<TF_OrdemCompraItens &>(d);
            Query &q = *dlg.MainTable;
            q.FieldByName("CODIGO_RACA").SetAsString("NEL");
            sai(dlg.DBEdit5);
            q.FieldByName("Código").SetAsInteger(especie);
            sai(dlg.DBEdit1);
            q.FieldByName("Quantidade").SetAsInteger(10);
            q.FieldByName("Média de Peso").SetAsFloat(18);
            q.FieldByName("Valor Arroba").SetAsFloat(300);
            q.FieldByName("FORMA_PAGAMENTO").SetAsString("VI");
            try {
                dlg.B_Grava->Click();
            } catch (const AbortException &) {
            }
            if (dlg.isVisible())
                dlg.B_Sair->Click();
        });
        botao->Click();
    }
};

TEST_F(TabelaDescontoTest, CopiesFollowTheItemsOfTheirSpecies)
{
    abre("O");
    MessageScript script;
    script.responder = [](const ShownMessage &m) -> std::optional<int> {
        if (m.text == QLatin1String("Deseja excluir registro?"))
            return mrYes;
        if (m.text.startsWith(QLatin1String("Dados alterados")))
            return mrNo;
        return std::nullopt;
    };
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(abaVisivel(e.tabTabelaDesconto));
        item(e.SpeedButton6, 1);
        EXPECT_EQ(copias(), "1:5.0000 2:6.0000");
        EXPECT_EQ(e.Q_TabelaDesconto->RecordCount(), 2);
        item(e.SpeedButton6, 2);
        EXPECT_EQ(copias(), "1:5.0000 2:6.0000 3:3.0000");
        // Species 1 becomes 3: its copies go, species 3's come.
        ASSERT_TRUE(e.Q_Item_Ordem_Compra_Gado->Locate("Código", 1));
        item(e.SpeedButton11, 3);
        EXPECT_EQ(copias(), "3:3.0000 4:2.0000");
        // Deleting the last item of species 2 removes its copies.
        ASSERT_TRUE(e.Q_Item_Ordem_Compra_Gado->Locate("Código", 2));
        e.SpeedButton13->Click();
        EXPECT_EQ(copias(), "4:2.0000");
        // A save refused after the copies were prepared (no weighing class of
        // the company) writes none of them.
        script.clear();
        item(e.SpeedButton6, 4);
        EXPECT_TRUE(script.texts().contains("Atenção! Não existe classificação pesagem para a Espécie Informada!"))
            << script.texts().join('|').toStdString();
        EXPECT_EQ(copias(), "4:2.0000");
    });
}

TEST_F(TabelaDescontoTest, BulkInsertByFiltersAndRowChange)
{
    Pesquisa pesquisa;
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_TRUE(e.btnIncluirTabelaDesconto->isEnabled());
        EXPECT_TRUE(e.btnAlterarTabelaDesconto->isEnabled());
        script.answer(mrOk).answer(mrYes);
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &dlg = static_cast<TF_OrdemCompraDetalheInsereTabelaDesconto &>(d);
                settle();
                EXPECT_EQ(dlg.lblEmpresa->text(), " 01 - Frigorífico Um");
                // A class search without a species is refused.
                dlg.edtEspecie->clear();
                dlg.btnClassificacao->Click();
                // Typification 2 of every species of company 1, but species 4's class is company 2's.
                dlg.edtEspecie->SetValue(0);
                dlg.edtTipificacao->SetValue(2);
                sai(dlg.edtTipificacao);
                EXPECT_EQ(dlg.lblTipificacao->text(), "Fêmea");
                dlg.btnConfirma->Click();
            });
            e.btnIncluirTabelaDesconto->Click();
        }
        EXPECT_EQ(script.texts(), QStringList({"É necessário informar a Espécie Gado!",
                                               "Existem 3 registro(s) a ser(em) gerados. Deseja continuar?"}));
        EXPECT_EQ(copias(), "2:6.0000 3:3.0000 4:2.0000");
        EXPECT_EQ(e.Q_TabelaDesconto->RecordCount(), 3);
        // Nothing left for the same filters.
        script.clear();
        script.answer(mrOk);
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &dlg = static_cast<TF_OrdemCompraDetalheInsereTabelaDesconto &>(d);
                dlg.edtTipificacao->SetValue(2);
                dlg.btnConfirma->Click();
                dlg.B_Sair->Click();
            });
            e.btnIncluirTabelaDesconto->Click();
        }
        EXPECT_EQ(script.texts(), QStringList({"Não existem registros a serem gerado(s)."}));

        // The row dialog changes only the percentage, with who and when.
        ASSERT_TRUE(e.Q_TabelaDesconto->Locate("ID_TABELA_DESCONTO", 3));
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &dlg = static_cast<TF_TabelaDescontoDetalhe &>(d);
                settle();
                EXPECT_FALSE(dlg.edtEspecie->isEnabled());
                EXPECT_FALSE(dlg.B_Novo->isVisibleTo(&dlg));
                dlg.MainTable->FieldByName("PERCENTUAL_DESCONTO").SetAsFloat(4.5);
                dlg.B_Grava->Click();
                dlg.B_Sair->Click();
            });
            e.btnAlterarTabelaDesconto->Click();
        }
        EXPECT_EQ(copias(), "2:6.0000 3:4.5000 4:2.0000");
        EXPECT_EQ(scalar("SELECT usuario_alteracao = session_user AND data_alteracao IS NOT NULL "
                         "FROM orvik_pec.ordem_compra_tabela_desconto WHERE id_tabela_desconto = 3"),
                  "t");
    });
}

TEST_F(TabelaDescontoTest, ButtonsOffOnceTheFirstLotIsReleased)
{
    exec("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, sequencia, "
         "data_liberacao_fat) VALUES (31, 3, 1, 1, LOCALTIMESTAMP(0))");
    abre("O");
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        EXPECT_FALSE(e.btnIncluirTabelaDesconto->isEnabled());
        EXPECT_FALSE(e.btnAlterarTabelaDesconto->isEnabled());
        // A double click on the grid does nothing then.
        e.tbvTabelaDescontoDblClick(nullptr);
    });
}

// The row dialog on a new row: its key fields name their rows on leaving, an
// unknown code is cleared, quality 0 reads "< Todas >", the class brings its
// weight range and its search needs the species.
TEST_F(TabelaDescontoTest, NewRowKeyFieldsNameTheirRows)
{
    exec("INSERT INTO orvik_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto, id_tabela_desconto, "
         "id_ordem_compra_gado, percentual_desconto) VALUES (1, 1, 3, 5)");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 3, [&](TF_OrdemCompraDetalhe &e) {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &dlg = static_cast<TF_TabelaDescontoDetalhe &>(d);
            settle();
            dlg.B_NovoClick(&dlg);
            Query &t = *dlg.MainTable;
            ASSERT_EQ(t.State(), DataSetState::Insert);
            EXPECT_TRUE(dlg.edtEspecie->isEnabled());
            // The class search needs a species first.
            dlg.btnClassificacao->Click();
            EXPECT_EQ(script.texts().last(), "É necessário informar a Espécie Gado!");
            const struct {
                TDBEdit *edit;
                const char *campo, *codigo, *descricao;
                const char *texto;   // the description after leaving, "" cleared
            } casos[] = {
                {dlg.edtEspecie, "ID_ESPECIE_GADO", "1", "DESC_ESPECIE_GADO", "Boi"},
                {dlg.edtEspecie, "ID_ESPECIE_GADO", "999", "DESC_ESPECIE_GADO", ""},
                {dlg.edtTipificacao, "ID_TIPIFICACAO_GADO", "1", "DESC_TIPIFICACAO_GADO", "Macho"},
                {dlg.edtQualidade, "ID_QUALIDADE_CARCACA", "0", "DESC_QUALIDADE_CARCACA", "< Todas >"},
                {dlg.edtQualidade, "ID_QUALIDADE_CARCACA", "1", "DESC_QUALIDADE_CARCACA", "Boa"},
            };
            for (const auto &c : casos) {
                SCOPED_TRACE(c.codigo);
                t.FieldByName(c.campo).SetAsString(c.codigo);
                c.edit->OnExit(c.edit);
                EXPECT_EQ(t.FieldByName(c.descricao).AsString(), c.texto);
                EXPECT_EQ(t.FieldByName(c.campo).IsNull(), !*c.texto);
            }
            t.FieldByName("ID_CLASSIFICACAO_PESAGEM").SetAsInteger(1);
            dlg.edtClassificacao->OnExit(dlg.edtClassificacao);
            EXPECT_EQ(t.FieldByName("DESC_CLASSIFICACAO_PESAGEM").AsString() + " " +
                          t.FieldByName("PESO_INICIAL").AsString() + " " + t.FieldByName("PESO_FINAL").AsString(),
                      "Boi A 200 300");
            t.FieldByName("ID_CLASSIFICACAO_PESAGEM").SetAsInteger(999);
            dlg.edtClassificacao->OnExit(dlg.edtClassificacao);
            EXPECT_TRUE(t.FieldByName("ID_CLASSIFICACAO_PESAGEM").IsNull());
            EXPECT_TRUE(t.FieldByName("PESO_INICIAL").IsNull());
            t.Cancel();
            dlg.B_Sair->Click();
        });
        e.btnAlterarTabelaDesconto->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
    });
}

} // namespace
