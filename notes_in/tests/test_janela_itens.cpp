// The item parts of the note editor as a user drives them: the free-item
// dialog (totals, tax pages, the post refusals, the PIS/COFINS completeness),
// the ICMS situation proposed by the states, the entry category locked while
// the note has items, the taxation regenerated after each change, and the
// cattle-species line dialog.
#include "NotasJanelaSupport.h"

#include "framework/db/Errors.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/DBEdit.h"
#include "notes_in/U_NotaEntradaDetalhe.h"
#include "notes_in/U_NotaEntradaDetalheItem.h"
#include "notes_in/U_NotaEntradaDetalheItemEspecie.h"

#include <QRadioButton>
#include <QTabWidget>


using namespace orvik;
using namespace notas_teste;

namespace {

using Editor = TF_NotaEntradaDetalhe;
using Item = TF_NotaEntradaDetalheItem;
using Especie = TF_NotaEntradaDetalheItemEspecie;

// Drives the two item dialogs through the note editor and checks both the open record and the rows
// left in the database. Each test opens the list with abre(), enters the editor with noEditor()
// and a dialog with noDialogo(), whose lambda works on that dialog's MainTable. Values are written
// straight into the fields, so the exit handlers that compute totals, fetch descriptions and lock
// edits are called by hand. itens() and linhas() then read the stored items and the taxation
// generated from them. SetUp supplies the codes all these checks depend on.
class ItensTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        // The numbers beside the situations steer the tests. Type 1 (ICMS 000, IPI 00, PIS/COFINS
        // 50) leaves the rates open, type 2 (040, 70) zeroes and locks them. For PIS/COFINS, 'E'
        // or 'S' marks entry or exit, and the last flag, set for 73, means no rate is demanded.
        // The ICMS group leads region CO to 000 and SE to 040, which the proposal test reads
        // through the states MS and SP. Species 2 has no unit on purpose.
        exec("INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES "
             "('KG', 'Quilograma'), ('UN', 'Unidade'), ('CB', 'Cabeça');"
             "INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
             "VALUES ('000', 'Tributada integralmente', 1), ('040', 'Isenta', 2);"
             "INSERT INTO orvik_fis.situacao_tributaria_ipi VALUES ('00', 'Com recuperação de crédito', 1), "
             "('49', 'Outras entradas', 2);"
             "INSERT INTO orvik_fis.situacao_tributaria_pis_cofins VALUES ('50', 'Com direito a crédito', 'E', 1, 0), "
             "('70', 'Sem direito a crédito', 'E', 2, 0), ('73', 'Alíquota zero', 'E', 1, 1), "
             "('01', 'Tributável', 'S', 1, 0);"
             "INSERT INTO orvik_fis.base_credito_pis_cofins VALUES (2, 'Insumos');"
             "INSERT INTO orvik_fis.tipo_credito_pis_cofins VALUES (6, 'Presumido da agroindústria');"
             "INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao) "
             "VALUES (30, '82119100', 'Facas');"
             "INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 'CO'), "
             "('SP', 'São Paulo', 'SE');"
             "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES "
             "(1.101, 'Compra dentro', 'E', 'DE'), (2.101, 'Compra fora', 'E', 'FE');"
             "UPDATE orvik_pec.parametros SET natureza_dentro_estado = 1.101, natureza_fora_estado = 2.101;"
             "INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "codigo_natureza_operacao, codigo_situacao_tributaria) VALUES (1, 1, 'CO', 1.101, '000'), "
             "(2, 1, 'SE', 2.101, '040');"
             "INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo, codigo_unidade_medida) VALUES "
             "(1, 'Boi', 'M', 'CB'), (2, 'Vaca sem unidade', 'F', NULL);"
             "INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1), "
             "(2, 'IPI', 1);"
             "UPDATE orvik_ven.entidade SET uf = 'MS'");
        // The default for these tests, as it lets an item post with PIS/COFINS data missing; one
        // test switches to METODO_B to see the refusal.
        config("metodo_pis_cofins = 'METODO_A'");
    }

    // A free item that passes every check (METODO_A): 3 UN at 10, ICMS 000 at
    // 12 %, IPI 49, PIS/COFINS 70.
    static void itemValido(Item &d)
    {
        // Each exit handler runs after the fields it reads: quantity and price come before the
        // price handler, which makes the total 3 x 10 = 30, and each situation comes before its
        // own handler.
        Query &q = *d.MainTable;
        q.FieldByName("DESCRICAO").SetAsString("Facas de desossa");
        q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("UN");
        q.FieldByName("QUANTIDADE").SetAsFloat(3);
        q.FieldByName("VALOR_UNITARIO").SetAsFloat(10);
        d.DBEdit_ValorUnitarioExit(d.DBEdit_ValorUnitario);
        q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("000");
        d.DBEdit_SituacaoICMSExit(d.DBEdit_SituacaoICMS);
        // Written after the situation's handler, because that handler sets the rate to zero when
        // the situation has none.
        q.FieldByName("ALIQUOTA_ICMS").SetAsFloat(12);
        q.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("49");
        d.DBEdit_SituacaoIPIExit(d.DBEdit_SituacaoIPI);
        // Situation 70 leaves the PIS/COFINS rates and values at zero. The refusal cases count on
        // this when they change only the situation.
        q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("70");
        d.DBEdit_SituacaoPisCofinsExit(d.DBEdit_SituacaoPisCofins);
    }

    QString itens()
    {
        // Gives "description:total" for each item in key order, over the whole table and not one
        // note. string_agg yields NULL without rows, so COALESCE turns "no items" into an empty
        // string that can be compared.
        return scalar("SELECT COALESCE(string_agg(descricao || ':' || valor_total_item, ',' "
                      "ORDER BY id_item_descricao_nota), '') FROM orvik_pec.item_descricao_nota");
    }
    QString linhas()
    {
        // Same form for the taxation, as "tax type:credited value" with 1 for ICMS and 2 for IPI;
        // an empty string means no line exists.
        return scalar("SELECT COALESCE(string_agg(codigo_tipo_imposto || ':' || imposto_creditado, ',' "
                      "ORDER BY codigo_tipo_imposto), '') FROM orvik_mat.tributacao_entrada");
    }

};

// The item's total by unit (a table of cases), the weight that alone does not
// recompute it, and the PIS/COFINS page locked by a situation without them.
TEST_F(ItensTest, ItemTotalsAndTaxPages)
{
    nota(1, 1, 11, "NFE", "1");
    abre();
    noEditor([&](Editor &ed) {
        noDialogo<Item>(ed.B_IncluiItem, [&](Item &d) {
            EXPECT_EQ(d.windowTitle(), "Detalhe dos Itens  da Nota de Entrada");
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_ICMS);
            Query &q = *d.MainTable;
            // A new item opens in insert state with the credit base and credit type already
            // filled. The PIS situation starts as "0", which is no registered code, so the user
            // has to choose one before the item can post.
            EXPECT_EQ(q.State(), DataSetState::Insert);
            EXPECT_EQ(q.FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").AsInteger(), 2);
            EXPECT_EQ(q.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").AsInteger(), 6);
            EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO_CREDITO").AsString(), "Presumido da agroindústria");
            EXPECT_EQ(q.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), "0");

            struct Caso {
                const char *unidade;
                double peso, quantidade, unitario, total;
            };
            // KG multiplies weight by price (450 x 10 = 4500), while UN takes the quantity (3 x 10
            // = 30) and ignores the same weight. The lower-case "kg" gives 2.5 x 4 = 10, so case
            // does not matter. Price 4 and total 10 remain in the record, and the steps below
            // start from them.
            const Caso casos[] = {{"KG", 450, 3, 10, 4500}, {"UN", 450, 3, 10, 30}, {"kg", 2.5, 1, 4, 10}};
            for (const Caso &c : casos) {
                SCOPED_TRACE(c.unidade);
                q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString(c.unidade);
                q.FieldByName("PESO").SetAsFloat(c.peso);
                q.FieldByName("QUANTIDADE").SetAsFloat(c.quantidade);
                q.FieldByName("VALOR_UNITARIO").SetAsFloat(c.unitario);
                d.DBEdit_ValorUnitarioExit(d.DBEdit_ValorUnitario);
                EXPECT_EQ(q.FieldByName("Valor Total").AsFloat(), c.total);
                // The PIS base follows the total in the same handler, without being typed.
                EXPECT_EQ(q.FieldByName("BASE_CALCULO_PIS").AsFloat(), c.total);
            }
            // The unit's description; a weight typed alone keeps the total
            // until a value field is left.
            q.FieldByName("CODIGO_UNIDADE_MEDIDA").SetAsString("KG");
            d.DBEdit_UnidadeExit(d.DBEdit_Unidade);
            EXPECT_EQ(q.FieldByName("DESCRICAO_UNIDADE_MEDIDA").AsString(), "Quilograma");
            q.FieldByName("PESO").SetAsFloat(100);
            EXPECT_EQ(q.FieldByName("Valor Total").AsFloat(), 10);
            // The rate handler serves the reduction edit too, and leaving it recomputes the total
            // from the new weight: 100 x 4 = 400. The tax values below are worked out on this 400.
            d.DBEdit_AliquotaICMSExit(d.DBEdit_ReducaoICMS);
            EXPECT_EQ(q.FieldByName("Valor Total").AsFloat(), 400);

            // An ICMS situation without rate zeroes and locks the rate edits.
            q.FieldByName("ALIQUOTA_ICMS").SetAsFloat(12);
            q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("040");
            d.DBEdit_SituacaoICMSExit(d.DBEdit_SituacaoICMS);
            EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(), "Isenta");
            EXPECT_EQ(q.FieldByName("ALIQUOTA_ICMS").AsFloat(), 0);
            EXPECT_TRUE(d.DBEdit_AliquotaICMS->isReadOnly());
            // Going back to a taxed situation has to release the edit, or the user could never
            // enter a rate after a wrong choice.
            q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("000");
            d.DBEdit_SituacaoICMSExit(d.DBEdit_SituacaoICMS);
            EXPECT_FALSE(d.DBEdit_AliquotaICMS->isReadOnly());

            // IPI: a rate only with a taxed situation; its value from the total.
            q.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("00");
            d.DBEdit_SituacaoIPIExit(d.DBEdit_SituacaoIPI);
            EXPECT_FALSE(d.DBEdit_AliquotaIPI->isReadOnly());
            // 5 % of the total of 400 gives 20.
            q.FieldByName("ALIQUOTA_IPI").SetAsFloat(5);
            d.DBEdit_AliquotaIPIExit(d.DBEdit_AliquotaIPI);
            EXPECT_EQ(q.FieldByName("VALOR_IPI").AsFloat(), 20);
            // An unknown IPI code is reported as soon as the edit is left, with the same text the
            // post uses.
            q.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("ZZ");
            EXPECT_EQ(mensagem([&] { d.DBEdit_SituacaoIPIExit(d.DBEdit_SituacaoIPI); }),
                      "Situação Tributária do IPI inválida!");

            // PIS/COFINS: rates give values; a situation of type 2 zeroes and locks them.
            q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("50");
            d.DBEdit_SituacaoPisCofinsExit(d.DBEdit_SituacaoPisCofins);
            EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_PIS").AsString(), "Com direito a crédito");
            // 1.65 % of 400 is 6.60 and 7.6 % is 30.40. These products are not exact in binary
            // floating point, hence the tolerance in the comparison.
            q.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
            d.DBEdit_AliquotaPisExit(d.DBEdit_AliquotaPis);
            q.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(7.6);
            d.DBEdit_AliquotaCofinsExit(d.DBEdit_AliquotaCofins);
            EXPECT_NEAR(q.FieldByName("VALOR_PIS_NFE").AsFloat(), 6.6, 1e-9);
            EXPECT_NEAR(q.FieldByName("VALOR_COFINS_NFE").AsFloat(), 30.4, 1e-9);
            // The record still holds the rates and values of situation 50, so this shows that
            // changing the situation clears them and not just that they start at zero.
            q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("70");
            d.DBEdit_SituacaoPisCofinsExit(d.DBEdit_SituacaoPisCofins);
            for (const char *c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                                  "VALOR_COFINS_NFE"})
                EXPECT_EQ(q.FieldByName(c).AsFloat(), 0) << c;
            for (TDBEdit *e : {d.DBEdit_AliquotaPis, d.DBEdit_AliquotaCofins, d.DBEdit_ValorPis, d.DBEdit_ValorCofins})
                EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            // An exit situation is not described among the entry ones.
            q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("01");
            d.DBEdit_SituacaoPisCofinsExit(d.DBEdit_SituacaoPisCofins);
            EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_PIS").AsString(), "");
            foto(d, "nota_entrada_item");
        });
    });
    // The dialog was left without "Grava", so nothing of the work above may reach the table.
    EXPECT_EQ(itens(), "");
}

// The post refusals in their order, as one table: each shows its message and
// writes nothing; a situation taxed at rate zero needs no rates.
TEST_F(ItensTest, PostRefusals)
{
    nota(1, 1, 11, "NFE", "1");
    abre();
    struct Caso {
        const char *nome;
        // Spoils one thing in an otherwise valid item. It writes the fields without calling the
        // exit handlers, so the check under test is the one made by the post itself.
        std::function<void(Query &)> muda;
        QString mensagem;
    };
    // Each case depends on the earlier checks passing. "pis sem alíquota" only switches 70 to 50
    // and so keeps the zero rates, while "pis sem valor" has to fill both rates to get past that
    // check.
    const Caso casos[] = {
        {"icms inexistente", [](Query &q) { q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString("999"); },
         "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"},
        {"icms sem alíquota", [](Query &q) { q.FieldByName("ALIQUOTA_ICMS").SetAsFloat(0); },
         "A alíquota de ICMS deve ser maior que zero. Por favor verifique!"},
        {"ipi inválido", [](Query &q) { q.FieldByName("SITUACAO_TRIBUTARIA_IPI").Clear(); },
         "Situação Tributária do IPI inválida!"},
        {"pis inexistente", [](Query &q) { q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("0"); },
         "Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"},
        {"pis de saída", [](Query &q) { q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("01"); },
         "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"},
        {"pis sem alíquota", [](Query &q) { q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("50"); },
         "A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"},
        {"pis sem valor",
         [](Query &q) {
             // No exit handler follows, so the values stay at zero although the rates are given;
             // calling one would compute them and the refusal would not appear.
             q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("50");
             q.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetAsFloat(1.65);
             q.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetAsFloat(7.6);
         },
         "O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"},
    };
    noEditor([&](Editor &ed) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // A fresh dialog for each case, so a field spoiled by one doesn't carry over to the
            // next.
            noDialogo<Item>(ed.B_IncluiItem, [&](Item &d) {
                itemValido(d);
                c.muda(*d.MainTable);
                EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }), c.mensagem);
                // After a refusal the dialog stays open with the record still being edited, so the
                // user can correct it without typing it again.
                EXPECT_TRUE(d.isVisible());
                EXPECT_NE(d.MainTable->State(), DataSetState::Browse);
            });
            EXPECT_EQ(itens(), "");
        }
        // Taxed at rate zero: no rate needed.
        noDialogo<Item>(ed.B_IncluiItem, [&](Item &d) {
            // Situation 73 is of type 1 like 50, and the rates are zero here too; only its last
            // flag lets it through. The empty message means the post raised none.
            itemValido(d);
            d.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("73");
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }), "");
            EXPECT_FALSE(d.isVisible());
        });
    });
    EXPECT_EQ(itens(), "Facas de desossa:30.00");
    // The test never writes a COFINS situation. The exit handler last ran with 70, so the stored
    // 73 shows that COFINS follows the PIS situation after that point; its base is the item's
    // total of 30.
    EXPECT_EQ(scalar("SELECT situacao_tributaria_cofins || ' ' || base_calculo_cofins "
                     "FROM orvik_pec.item_descricao_nota"),
              "73 30.00");
}

// With "METODO_A" an item without PIS/COFINS data posts; with another method
// the first missing one is asked for and nothing is applied.
TEST_F(ItensTest, PisCofinsCompletenessByMethod)
{
    nota(1, 1, 11, "NFE", "1");
    abre();
    // Changed with the list already open and before the editor is entered, and it still takes
    // effect, so the method isn't fixed when the list opens.
    config("metodo_pis_cofins = 'METODO_B'");
    noEditor([&](Editor &ed) {
        noDialogo<Item>(ed.B_IncluiItem, [&](Item &d) {
            itemValido(d);
            // The new item comes with a credit base filled in, so it has to be cleared to be
            // missing.
            d.MainTable->FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").Clear();
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }),
                      "É necessário informar a Base de Crédito no Detalhes do Item da Nota de Entrada na Aba "
                      "Pis/Cofins ! ");
            EXPECT_TRUE(d.isVisible());
            // Read while the dialog is still open: a refused post must leave neither the item nor
            // any regenerated taxation line.
            EXPECT_EQ(itens(), "");
            EXPECT_EQ(linhas(), "");
        });
    });
    config("metodo_pis_cofins = 'METODO_A'");
    noEditor([&](Editor &ed) {
        noDialogo<Item>(ed.B_IncluiItem, [&](Item &d) {
            itemValido(d);
            // Clears four fields at once, so METODO_A is seen to accept the lack of all of them
            // and not just of the first one asked for.
            for (const char *c : {"CODIGO_BASE_CREDITO_PISCOFINS", "CODIGO_TIPO_CREDITO_PISCOFINS",
                                  "CRED_PRESUMIDO_PISCOFINS", "BASE_CALCULO_PIS"})
                d.MainTable->FieldByName(c).Clear();
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }), "");
        });
    });
    EXPECT_EQ(itens(), "Facas de desossa:30.00");
}

// The ICMS situation proposed inside and outside the company's state; the
// category locked while the note has items and free when the last one goes;
// each change of the items regenerates the note's taxation.
TEST_F(ItensTest, ProposalCategoryAndTaxation)
{
    nota(1, 1, 11, "NFE", "1");
    nota(2, 1, 12, "NFE", "1");
    // The company is in MS, so note 1 is inside its state and note 2 outside. Their operation
    // natures are 1.101 and 2.101, which the ICMS group ties to 000 and 040.
    exec("UPDATE orvik_mat.nota_entrada SET uf = 'MS' WHERE sequencial_nota_entrada = 1;"
         "UPDATE orvik_mat.nota_entrada SET uf = 'SP' WHERE sequencial_nota_entrada = 2");
    abre();
    QStringList propostas;
    for (int sequencial : {1, 2}) {
        // The editor works on the list's current row, so the row has to be moved before each
        // opening.
        lista->MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", sequencial);
        noEditor([&](Editor &ed) {
            noDialogo<Item>(ed.B_IncluiItem, [&](Item &d) {
                // Only reads the proposal and never posts, which leaves both notes without items
                // for the second half of the test.
                propostas << d.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString() + " "
                                 + d.MainTable->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString();
            });
        });
    }
    EXPECT_EQ(propostas, QStringList({"000 Tributada integralmente", "040 Isenta"}));

    lista->MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", 1);
    noEditor([&](Editor &ed) {
        EXPECT_EQ(linhas(), "");
        noDialogo<Item>(ed.B_IncluiItem, [&](Item &d) {
            itemValido(d);
            d.B_Grava->Click();
        });
        EXPECT_EQ(itens(), "Facas de desossa:30.00");
        // ICMS is 12 % of 30 = 3.60. IPI situation 49 has no rate but still gets its line, with
        // 0.00.
        EXPECT_EQ(linhas(), "1:3.60,2:0.00");
        EXPECT_TRUE(ed.DBEdit5->isReadOnly());
        EXPECT_FALSE(ed.B_Categoria->isEnabled());
        // The editor's own record shows the new product total at once, without being reopened.
        EXPECT_EQ(ed.MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat(), 30);

        // A changed rate changes the line.
        noDialogo<Item>(ed.B_ModificaItem, [&](Item &d) {
            EXPECT_EQ(d.MainTable->State(), DataSetState::Edit);
            // No exit handler is called, yet the line becomes 17 % of 30 = 5.10: the taxation is
            // rebuilt from the posted rate, replacing the old line and not adding one.
            d.MainTable->FieldByName("ALIQUOTA_ICMS").SetAsFloat(17);
            d.B_Grava->Click();
        });
        EXPECT_EQ(linhas(), "1:5.10,2:0.00");

        // The last item goes: no line, the category free again.
        MessageScript sim;
        // The answer has to be ready before the click, because the deletion asks for confirmation
        // while the click is still running.
        sim.answer(mrYes);
        ed.B_ExcluiItem->Click();
        EXPECT_EQ(sim.texts(), QStringList({"Deseja excluir registro?"}));
        EXPECT_EQ(itens(), "");
        EXPECT_EQ(linhas(), "");
        // The lock follows the number of items, not the fact that one was ever added, so removing
        // the last one must release both the edit and its button.
        EXPECT_FALSE(ed.DBEdit5->isReadOnly());
        EXPECT_TRUE(ed.B_Categoria->isEnabled());
    });
}

// Cattle-species lines: head count times value per head, the species' unit,
// the refusal of a species without unit, and with NF-e an existing line whose
// species, head count and value are locked while its taxes stay editable.
TEST_F(ItensTest, CattleSpeciesLines)
{
    // An automatic note (the list shows it by its species line).
    nota(1, 1, 11, "NFE", "1");
    // Key 100 sets this line apart from the one the dialog adds, and the check further down
    // excludes it by that key. State MS makes the note an inside one, so 000 is the proposed ICMS
    // situation.
    exec("INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total, codigo_unidade_medida, codigo_situacao_tributaria, aliquota_icms) "
         "VALUES (100, 1, 1, 10, 100, 1000, 'CB', '000', 12);"
         "UPDATE orvik_mat.nota_entrada SET uf = 'MS'");
    abre();
    lista->RadioButton2->click();
    noEditor([&](Editor &ed) {
        // Inside a lambda ASSERT_TRUE leaves only the lambda: the dialog steps are skipped, but
        // the code after noEditor() still runs.
        ASSERT_TRUE(ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(ed.TS_ItensEspecie)));
        noDialogo<Especie>(ed.B_IncluiItemEspecie, [&](Especie &d) {
            EXPECT_EQ(d.windowTitle(), "Detalhes dos Itens da Nota de Entrada");
            Query &q = *d.MainTable;
            EXPECT_EQ(q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "000");
            // Unlike the free item, a species line has its IPI situation closed to the user, both
            // the edit and its search button.
            EXPECT_TRUE(d.DBEdit_SituacaoIPI->isReadOnly());
            EXPECT_FALSE(d.B_SituacaoIPI->isEnabled());
            // A species without unit is refused with its name.
            q.FieldByName("ID_ESPECIE_GADO").SetAsFloat(2);
            d.DBEdit_EspecieExit(d.DBEdit_Especie);
            q.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("70");
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }),
                      "É necessário cadastrar a unidade de Medida para a espécie Vaca sem unidade no Cadastro de "
                      "Espécie de Gado! ");
            // Corrects the same record after the refusal. The species handler then brings in the
            // description, the unit code and the unit's description together.
            q.FieldByName("ID_ESPECIE_GADO").SetAsFloat(1);
            d.DBEdit_EspecieExit(d.DBEdit_Especie);
            EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE").AsString(), "Boi");
            EXPECT_EQ(q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString(), "CB");
            EXPECT_EQ(q.FieldByName("DESC_UNIDADE_MEDIDA").AsString(), "Cabeça");
            q.FieldByName("QUANTIDADE").SetAsFloat(20);
            q.FieldByName("VALOR_UNITARIO").SetAsFloat(2500);
            // One handler serves both quantity and price, here called with the price edit as
            // sender: 20 x 2500 = 50000.
            d.DBEdit_QuantidadeExit(d.DBEdit_ValorUnitario);
            EXPECT_EQ(q.FieldByName("VALOR_TOTAL").AsFloat(), 50000);
            q.FieldByName("ALIQUOTA_ICMS").SetAsFloat(12);
            // PIS/COFINS of type 2 also clears the presumed credit.
            q.FieldByName("CRED_PRESUMIDO_PISCOFINS").SetAsFloat(9);
            d.DBEdit_SituacaoPisCofinsExit(d.DBEdit_SituacaoPisCofins);
            EXPECT_EQ(q.FieldByName("CRED_PRESUMIDO_PISCOFINS").AsFloat(), 0);
            foto(d, "nota_entrada_item_especie");
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }), "");
        });
        // The unit was never typed but comes from the species, and the COFINS situation matches
        // the PIS one, as with free items.
        EXPECT_EQ(scalar("SELECT quantidade || ' ' || valor_total || ' ' || codigo_unidade_medida || ' ' || "
                         "situacao_tributaria_cofins FROM orvik_pec.item_especie_nota WHERE id_item_especie_nota <> 100"),
                  "20 50000.00 CB 70");
        EXPECT_TRUE(ed.DBEdit5->isReadOnly());
    });

    // Switched on between two editor sessions, so the same note is first edited without NF-e and
    // then with it.
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1");
    noEditor([&](Editor &ed) {
        noDialogo<Especie>(ed.B_ModificaItemEspecie, [&](Especie &d) {
            EXPECT_EQ(d.MainTable->State(), DataSetState::Edit);
            // These three determine the line's total, so with NF-e they can't be changed on an
            // existing line; the species search button has to be disabled too, or it would get
            // round the read-only edit.
            for (TDBEdit *e : {d.DBEdit_Especie, d.DBEdit_Quantidade, d.DBEdit_ValorUnitario})
                EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            EXPECT_FALSE(d.B_Especie->isEnabled());
            EXPECT_FALSE(d.DBEdit_SituacaoICMS->isReadOnly());
            EXPECT_FALSE(d.DBEdit_AliquotaICMS->isReadOnly());
        });
    });
}

} // namespace
