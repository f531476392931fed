// The items of an invoiced note: their editor, the rules of a stored item,
// the batch weighings and their check, the note's weights, the item delete
// and the tax summary.
#include "NotaFaturadaFixture.h"

#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida_Item.h"

#include <QGroupBox>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaFaturadaTest;

namespace {

// Holds two generated notes without items, 101 on order 70 and 102 on order 71. A test sets the
// line of business and the method with Configura, may store an item with ItemPesado, opens the
// detail with Detalhe and works the item dialog inside it through Editor.
class ItensNotaFaturada : public NotaFaturadaTest {
protected:
    void SetUp() override
    {
        NotaFaturadaTest::SetUp();
        Nota(1, 101, "G", 0);
        Nota(2, 102, "G", 0, 71);
        // Code and key differ: the tests type 901 and find key 9 stored. Product 901 is in the
        // ICMS group that has a rule for region CO, the region of the customers' state; 903 is in
        // a group without one. Price list 3 is the pauta list and gives 8.5 for key 9. Each note
        // starts at a net weight of 100, from which the weighing tests count.
        exec(R"SQL(
INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 'CO');
UPDATE orvik_fin.cliente SET uf = 'MS';
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 1, 'Carnes'),
  (2, 2, 'Sem regra');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
       sequencial_grupo_icms) VALUES (9, 901, 'Costela', 'KG', 1), (11, 903, 'Miúdos', 'KG', 2);
-- Category 5 to the customers' region: nature 5.101 at 12 %, no reduction given.
INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino,
       sequencial_categoria_pedido, codigo_natureza_operacao, aliquota, reducao) VALUES (1, 1, 'CO', 5, 5.101, 12, NULL);
UPDATE orvik.config_orvik SET tabela_pauta = 3;
INSERT INTO orvik_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 11, 0), (3, 9, 8.5);
UPDATE orvik_mat.nota_saida SET peso_liquido = 100;
UPDATE orvik.config_orvik SET ativa_log_auditoria = 0;   -- 0 keeps the audit log
)SQL");
        contexto->marchant = 1;   // distribution mode, nothing distributed: the item panel is open
    }

    // Both settings are written before the list is reopened, so the detail opened next works with
    // them. Call it before Detalhe, as it replaces the list the detail belongs to.
    void Configura(const char *ramo, const char *metodo)
    {
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'; "
                            "UPDATE orvik.config_orvik SET calculo_faturamento = '%2'")
                 .arg(QLatin1String(ramo), QLatin1String(metodo)));
        Reabre();
    }

    // A stored item 95 of note 1 (product 901) with weighings of `pesos`.
    void ItemPesado(const char *tipo, double quantidade, std::initializer_list<double> pesos)
    {
        // The key is fixed at 95, so tests that call this in a loop empty the item table first.
        // Weight is 0 and the unit price 10; nature and ICMS data are filled in.
        exec(QStringLiteral("INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, "
                            "sequencial_nota_saida, sequencial_produto, tipo_unidade_medida, quantidade, peso, "
                            "valor_unitario, codigo_natureza_operacao, aliquota_icms, aliquota_reducao) "
                            "VALUES (95, 1, 9, '%1', %2, 0, 10, 5.101, 12, 0)")
                 .arg(QLatin1String(tipo))
                 .arg(quantidade));
        // The batches are named L1, L2 and so on in the order of the weights. An empty list stores
        // an item without weighings.
        int lote = 0;
        for (double p : pesos)
            exec(QStringLiteral("INSERT INTO orvik_ven.item_saida_produto_lote (sequencial_item_saida_produto, lote, "
                                "peso) VALUES (95, 'L%1', %2)")
                     .arg(++lote)
                     .arg(p));
    }

    // The item editor opened by `botao` of the detail, `passo` run on it (it
    // closes the editor itself or leaves it to be closed here).
    static void Editor(TF_Faturamento_Nota_Saida &e, SpeedButton *botao,
                       const std::function<void(TF_Faturamento_Nota_Saida_Item &)> &passo)
    {
        // The click returns only when the dialog has ended, so the step is queued first.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &item = static_cast<TF_Faturamento_Nota_Saida_Item &>(d);
            passo(item);
            // A failed ASSERT inside the step returns from the step only, so this part still runs
            // and the click is not left waiting. The pending edit and the cached changes are
            // dropped before the dialog ends, so nothing typed but not saved is carried on into
            // the detail.
            if (item.isVisible()) {
                e.Q_Item_Saida->Cancel();
                e.Q_Item_Saida->CancelUpdates();
                item.done(mrCancel);
            }
        });
        botao->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
    }
};

// Nature, rate and reduction are taken as a set: they are kept only when all three are given,
// otherwise the product's ICMS group supplies all of them. The pauta price and the product key are
// filled in either way, and a refused item leaves no row behind.
TEST_F(ItensNotaFaturada, AStoredItemTakesItsProductKeyThePautaPriceAndTheIcmsDataOfItsGroup)
{
    Configura("OUTR", "METODO_C");
    const struct {
        // A nullptr leaves the field empty, which is not the same as "0": a reduction of 0 counts
        // as given, so 6.101 at 7 % is kept, while a missing one brings in the group's 5.101 at 12
        // %. The group has no reduction itself, and 0 is stored for it.
        const char *nome, *produto, *natureza, *aliquota, *reducao;
        const char *mensagem;   // the refusal, or nullptr
        const char *gravado;    // product | nature | ICMS | reduction | pauta
    } casos[] = {
        {"no ICMS row for the product's group", "903", nullptr, nullptr, nullptr,
         "Grupo Icms não encontrado para o produto!", nullptr},
        {"nature, rate and reduction given are kept", "901", "6.101", "7", "0", nullptr, "9|6.101|7.0000|0.0000|8.5000"},
        {"one of them missing: all three from the group", "901", "6.101", "7", nullptr, nullptr,
         "9|5.101|12.0000|0.0000|8.5000"},
        {"an unknown product", "999", nullptr, nullptr, nullptr, "Produto não cadastrado!", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // With the table emptied the query after the editor finds one row at most, the one stored
        // by this case.
        exec("DELETE FROM orvik_ven.item_saida_produto");
        Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
            Editor(e, e.B_AdicionaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
                Query &i = *e.Q_Item_Saida;
                EXPECT_TRUE(item.DBEdit_CODIGO_PRODUTO->isEnabled());
                i.FieldByName("CODIGO_PRODUTO").SetAsString(QString::fromUtf8(c.produto));
                i.FieldByName("QUANTIDADE").SetAsFloat(2);
                i.FieldByName("VALOR_UNITARIO").SetAsFloat(10);
                const auto poe = [&i](const char *campo, const char *valor) {
                    if (valor)
                        i.FieldByName(QLatin1String(campo)).SetAsFloat(QByteArray(valor).toDouble());
                };
                poe("CODIGO_NATUREZA_OPERACAO", c.natureza);
                poe("ALIQUOTA_ICMS", c.aliquota);
                poe("ALIQUOTA_REDUCAO", c.reducao);
                MessageScript messages;
                clica(item.B_Grava);
                if (c.mensagem) {
                    ASSERT_FALSE(messages.shown().empty());
                    EXPECT_EQ(messages.last()->text, QString::fromUtf8(c.mensagem));
                    EXPECT_TRUE(item.isVisible());   // refused: the editor stays open
                } else {
                    EXPECT_TRUE(messages.shown().empty()) << messages.last()->text.toStdString();
                    EXPECT_FALSE(item.isVisible());
                }
            });
        });
        // The || operator gives NULL as soon as one part is NULL, so a matching text also proves
        // that all five columns are filled. For a refused item there is no row and the result is
        // the empty string.
        EXPECT_EQ(scalar("SELECT sequencial_produto || '|' || codigo_natureza_operacao || '|' || aliquota_icms || '|' || "
                         "aliquota_reducao || '|' || valor_unitario_pauta FROM orvik_ven.item_saida_produto"),
                  c.gravado ? QString::fromUtf8(c.gravado) : QString());
    }
    // Each button's audit entry, and the stored item's.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.log_orvik WHERE form = 'F_Faturamento_Nota_Saida' "
                     "AND observacao LIKE '(Inclusão - Itens NF) - Nota Saída: 101 - Valor Total: %'"),
              "4");
    // The button wrote an entry in each of the four cases, but only the two accepted items were
    // stored, so two entries of this kind are expected.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.log_orvik WHERE form = 'F_Faturamento_Nota_Saida' AND action = 'update' "
                     "AND observacao LIKE '(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: %'"),
              "2");
}

// Both products are exact ties, as 0.125 has an exact binary form: 5 x 0.125 = 0.625 shows as 0,62
// and 1 x 0.125 as 0,12. Rounding halves upwards would show 0,63 and 0,13.
TEST_F(ItensNotaFaturada, ANewItemFollowsTheMethodAndThePreviewRoundsHalvesToTheEvenCent)
{
    const struct {
        const char *nome, *ramo, *metodo, *tipo;
        bool semPeso;             // the new item's weight is 0 (else empty)
        double quantidade;        // weight 1, unit price 0,125 typed
        const char *previa;
        bool pesagens;            // the weighings in sight
    } casos[] = {
        {"METODO_B: a unit item of weight 0, valued on its quantity", "OUTR", "METODO_B", "U", true, 5, "0,62",
         true},
        {"other methods: a weight item, valued on its quantity", "OUTR", "METODO_C", "P", false, 5, "0,62", true},
        {"FRIG: a weight item valued on its weight", "FRIG", "METODO_C", "P", false, 5, "0,12", false},
        {"SOAP is not FRIG here", "SOAP", "METODO_C", "P", false, 5, "0,62", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Configura(c.ramo, c.metodo);
        Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
            Editor(e, e.B_AdicionaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
                Query &i = *e.Q_Item_Saida;
                EXPECT_EQ(item.windowTitle(), "Detalhes Item");
                EXPECT_EQ(i.FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), QLatin1String(c.tipo));
                // Under METODO_B the new item starts with a real 0 as its weight; under the other
                // methods the field is NULL until something is entered.
                EXPECT_EQ(i.FieldByName("PESO").IsNull(), !c.semPeso);
                EXPECT_DOUBLE_EQ(i.FieldByName("VALOR_UNITARIO").AsFloat(), 0);
                EXPECT_EQ(item.GroupBox_Pesagens->isVisible(), c.pesagens);
                EXPECT_FALSE(item.DBEdit_DESCONTO->isVisible());
                // Weight 1 and quantity 5 are chosen apart on purpose: the preview then tells
                // which of the two was multiplied, 0,62 for the quantity and 0,12 for the weight.
                i.FieldByName("PESO").SetAsFloat(1);
                i.FieldByName("QUANTIDADE").SetAsFloat(c.quantidade);
                // The price has to be typed and the field left, because the preview is computed on
                // the exit. The decimal comma is part of what the edit must understand.
                focusOn(item.DBEdit_VALOR_UNITARIO);
                digita(item.DBEdit_VALOR_UNITARIO, QStringLiteral("0,125"));
                tabFrom(item.DBEdit_VALOR_UNITARIO);   // the exit computes the preview
                EXPECT_EQ(item.DBText_VALOR_TOTAL->text(), QLatin1String(c.previa));
                if (QLatin1String(c.ramo) == QLatin1String("OUTR") && QLatin1String(c.metodo) == QLatin1String("METODO_C"))
                    SavePicture(&item, "nota_faturada_item");
                if (QLatin1String(c.ramo) == QLatin1String("FRIG"))
                    SavePicture(&item, "nota_faturada_item_frig");
            });
        });
    }
}

// The order holds only product 901. With METODO_A the lookup is limited to it; with METODO_C it
// also offers 903, which is not on the order.
TEST_F(ItensNotaFaturada, TheProductLookupOffersTheOrdersProductsUnlessMetodoC)
{
    exec("INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
         "VALUES (1, 70, 9)");
    // The lookup works through this global form, so it must exist before the product button is
    // clicked.
    F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
    // The destructor frees the form however the test is left, an early return from an assertion
    // included, and clears the global so that no later test meets a dangling pointer.
    struct Libera {
        ~Libera()
        {
            F_PesquisaGlobal->Free();
            F_PesquisaGlobal = nullptr;
        }
    } libera;
    for (const char *metodo : {"METODO_A", "METODO_C"}) {
        SCOPED_TRACE(metodo);
        Configura("OUTR", metodo);
        Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
            Editor(e, e.B_AdicionaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
                QStringList codigos;
                ModalScript escolha;
                // This is a dialog within a dialog: the lookup opens while the editor's own step
                // is still running, so it needs its own script, queued before the product button
                // is clicked.
                escolha.then([&](QDialog &p) {
                    Query &q = *static_cast<TF_PesquisaGlobal &>(p).Query;
                    for (q.First(); !q.Eof(); q.Next())
                        codigos << q.FieldByName("Código").AsString();
                    // The loop above has run to the end of the data, so the cursor is put on 901
                    // before the dialog is accepted; the editor then has to show that product's
                    // description.
                    EXPECT_TRUE(q.Locate("Código", 901));
                    p.done(mrOk);
                });
                item.b_produto->Click();
                codigos.sort();
                EXPECT_EQ(codigos, QLatin1String(metodo) == QLatin1String("METODO_C") ? QStringList({"901", "903"})
                                                                                       : QStringList({"901"}));
                EXPECT_EQ(e.Q_Item_Saida->FieldByName("DESCRICAO_PRODUTO").AsString(), "Costela");
            });
        });
    }
}

TEST_F(ItensNotaFaturada, TheWeighingsMustMatchTheItemsQuantity)
{
    // SOAP: the list shows the stored quantity, and the weighings are in sight.
    const struct {
        const char *nome, *tipo;
        double quantidade;
        std::initializer_list<double> pesos;
        const char *mensagem;   // nullptr: passes
    } casos[] = {
        {"3 weighings, 3.4 units", "U", 3.4, {1, 1, 1}, nullptr},
        {"3 weighings, 3.6 units", "U", 3.6, {1, 1, 1},
         "O total de pesagens ( 3 ), não confere com a quantidade do item ( 3,600 ) !"},
        {"2 weighings, 2.5 units (ties go to the even number)", "U", 2.5, {1, 1}, nullptr},
        {"weight agreeing to three decimals", "P", 24.5004, {12.25, 12.25}, nullptr},
        {"weight differing in the third decimal", "P", 24.4994, {12.25, 12.25},
         "O total de pesagens ( 24,500 ), não confere com a quantidade do item ( 24,499 ) !"},
        {"no weighings", "U", 7, {}, nullptr},
    };
    Configura("SOAP", "METODO_C");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM orvik_ven.item_saida_produto");
        ItemPesado(c.tipo, c.quantidade, c.pesos);
        Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
            Editor(e, e.B_ModificaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
                // The product code can be typed only for a new item; on a stored one the field is
                // locked.
                EXPECT_FALSE(item.DBEdit_CODIGO_PRODUTO->isEnabled());
                MessageScript messages;
                EXPECT_EQ(item.Verifica_Pesagens(), c.mensagem == nullptr);
                EXPECT_EQ(messages.shown().empty() ? QString() : messages.last()->text,
                          c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
                // The check only judges: passed or refused, the item stays in edit, and it is for
                // the caller to save or to stay open.
                EXPECT_EQ(e.Q_Item_Saida->State(), DataSetState::Edit);
            });
        });
    }
}

// Three weighings stand against 3.6 units, so the check fails each time it is made. The two
// buttons differ in whether they make it: the one for a new item does so under either method,
// while closing skips it under METODO_C.
TEST_F(ItensNotaFaturada, ClosingChecksTheWeighingsExceptWithMetodoCButNewAlwaysChecks)
{
    const QString mensagem = QStringLiteral("O total de pesagens ( 3 ), não confere com a quantidade do item ( 3,600 ) !");
    for (const char *metodo : {"METODO_A", "METODO_C"}) {
        SCOPED_TRACE(metodo);
        Configura("SOAP", metodo);
        exec("DELETE FROM orvik_ven.item_saida_produto");
        ItemPesado("U", 3.6, {1, 1, 1});
        const bool fechaSemConferir = QLatin1String(metodo) == QLatin1String("METODO_C");
        Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
            Editor(e, e.B_ModificaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
                MessageScript messages;
                // "&Novo" checks first: nothing new is inserted.
                clica(item.B_Novo);
                ASSERT_FALSE(messages.shown().empty());
                EXPECT_EQ(messages.last()->text, mensagem);
                EXPECT_EQ(e.Q_Item_Saida->State(), DataSetState::Edit);
                // Key 95 is still the current record, so the refused button has neither moved on
                // nor begun an empty item.
                EXPECT_EQ(e.Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO").AsInteger(), 95);
                const auto antes = messages.shown().size();
                // Under METODO_A the close is refused with exactly one further message and the
                // editor stays. Under METODO_C it closes without a word, although the weighings
                // still do not match.
                item.Close();
                EXPECT_EQ(item.isVisible(), !fechaSemConferir);
                EXPECT_EQ(messages.shown().size(), antes + (fechaSemConferir ? 0 : 1));
                if (item.isVisible()) {
                    // Corrected and saved, it closes.
                    e.Q_Item_Saida->FieldByName("QUANTIDADE").SetAsFloat(3);
                    messages.answer(mrYes);   // "Dados alterados. Deseja gravar o registro?"
                    item.Close();
                    EXPECT_FALSE(item.isVisible());
                }
            });
        });
        // The skipped check leaves the differing 3.6 in the table. Under METODO_A the item could
        // close only with 3, which the answer Yes then stored.
        EXPECT_EQ(scalar("SELECT quantidade FROM orvik_ven.item_saida_produto"), fechaSemConferir ? "3.6000" : "3.0000");
    }
}

TEST_F(ItensNotaFaturada, AStandardWeighedItemKeepsItsQuantityWhenOtherValuesChange)
{
    // The standard shape shows the weighings' 36 kg as the quantity of these 3 boxes.
    Configura("OUTR", "METODO_C");
    ItemPesado("U", 3, {12, 12, 12});
    // A quantity of 0 stands for "not typed". In the first pass only the price changes and the
    // stored 3 must survive; in the second 4 is typed and has to replace it.
    for (const auto &[quantidade, gravada] : {std::pair<double, const char *>{0, "3.0000"}, {4, "4.0000"}}) {
        Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
            Editor(e, e.B_ModificaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
                Query &i = *e.Q_Item_Saida;
                // What the field shows is 12 + 12 + 12 = 36, not the stored 3. Writing the field
                // back as it stands would turn 3 boxes into 36, and the check after the save
                // guards against that.
                EXPECT_DOUBLE_EQ(i.FieldByName("QUANTIDADE").AsFloat(), 36);
                i.FieldByName("VALOR_UNITARIO").SetAsFloat(11);
                if (quantidade != 0)
                    i.FieldByName("QUANTIDADE").SetAsFloat(quantidade);   // a quantity typed is stored
                clica(item.B_Grava);
            });
        });
        EXPECT_EQ(scalar("SELECT quantidade || ':' || valor_unitario FROM orvik_ven.item_saida_produto"),
                  QString::fromLatin1(gravada) + ":11.0000");
        // Puts the stored quantity back to the value each pass starts from.
        exec("UPDATE orvik_ven.item_saida_produto SET quantidade = 3");
    }
}

// A weighing does not wait for the item or the note to be saved: its row is in the table as soon
// as it is posted. The note's net weight moves by the difference each time, 100 to 105 with a new
// 5, then to 107 when 5 becomes 7.
TEST_F(ItensNotaFaturada, WeighingsAreStoredAtOnceAndTheNetWeightFollowsThem)
{
    Configura("OUTR", "METODO_C");
    ItemPesado("P", 24.5, {12.5, 12});
    Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
        Query &n = *lista->Q_Nota_Fiscal;
        Editor(e, e.B_ModificaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
            Query &l = *item.Q_Item_Lote;
            EXPECT_EQ(l.RecordCount(), 2);
            // Added: its weight.
            clica(item.B_AdicionaLote);
            ASSERT_EQ(l.State(), DataSetState::Insert);
            l.FieldByName("ID_LOTE").SetAsString("L3");
            l.FieldByName("PESO").SetAsFloat(5);
            l.Post();
            EXPECT_EQ(scalar("SELECT string_agg(lote || '=' || peso, ',' ORDER BY id_item_saida_produto_lote) "
                             "FROM orvik_ven.item_saida_produto_lote"),
                      "L1=12.500,L2=12.000,L3=5.000");
            EXPECT_DOUBLE_EQ(n.FieldByName("PESO_LIQUIDO").AsFloat(), 105);
            // Changed: the difference.
            clica(item.B_ModificaLote);
            l.FieldByName("PESO").SetAsFloat(7);
            l.Post();
            EXPECT_DOUBLE_EQ(n.FieldByName("PESO_LIQUIDO").AsFloat(), 107);
            // Deleted: its weight goes; answered No, nothing changes.
            ASSERT_TRUE(l.Locate("ID_LOTE", "L1"));
            MessageScript messages;
            // The two answers are used up in this order, so the first click on delete is refused
            // and the second carried out.
            messages.answer(mrNo).answer(mrYes);
            clica(item.B_ExcluiLote);
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.item_saida_produto_lote"), "3");
            clica(item.B_ExcluiLote);
            EXPECT_EQ(scalar("SELECT string_agg(lote || '=' || peso, ',' ORDER BY id_item_saida_produto_lote) "
                             "FROM orvik_ven.item_saida_produto_lote"),
                      "L2=12.000,L3=7.000");
            // The starting weight plus the weighings left less those there were.
            EXPECT_DOUBLE_EQ(n.FieldByName("PESO_LIQUIDO").AsFloat(), 100 + 19 - 24.5);
            item.Close();
        });
        // The new net weight sits in the note's record, which is left in edit. Unlike the
        // weighings, it still has to be saved with the note.
        EXPECT_EQ(n.State(), DataSetState::Edit);
    });
}

TEST_F(ItensNotaFaturada, WithMetodoBTheServerWeighsTheNoteAndTheEditedNoteStaysCurrent)
{
    Configura("OUTR", "METODO_B");
    Detalhe(102, [&](TF_Faturamento_Nota_Saida &e) {
        Query &n = *lista->Q_Nota_Fiscal;
        Editor(e, e.B_AdicionaItem, [&](TF_Faturamento_Nota_Saida_Item &item) {
            Query &i = *e.Q_Item_Saida;
            i.FieldByName("CODIGO_PRODUTO").SetAsString(QStringLiteral("901"));
            i.FieldByName("QUANTIDADE").SetAsFloat(2);
            i.FieldByName("VALOR_UNITARIO").SetAsFloat(10);
            // The two weights make one weighing each, which agrees with the quantity of 2 and lets
            // the editor close at the end.
            for (double peso : {10.0, 11.5}) {
                clica(item.B_AdicionaLote);   // the item is stored first
                item.Q_Item_Lote->FieldByName("ID_LOTE").SetAsString(QStringLiteral("L%1").arg(peso));
                item.Q_Item_Lote->FieldByName("PESO").SetAsFloat(peso);
                item.Q_Item_Lote->Post();
            }
            item.Close();   // two weighings for two units: it closes
            EXPECT_FALSE(item.isVisible());
        });
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 102);
        EXPECT_EQ(n.State(), DataSetState::Edit);
        EXPECT_DOUBLE_EQ(n.FieldByName("PESO_LIQUIDO").AsFloat(), 21.5);
        EXPECT_EQ(scalar("SELECT peso FROM orvik_ven.item_saida_produto"), "21.500");
        // A text entered after the recalculation must reach the same note. The final query shows
        // it on 102, with 101 keeping its weight of 100 and no remark.
        n.FieldByName("OBSERVACOES").SetAsString(QStringLiteral("Pesada"));
        e.Grava();
    });
    EXPECT_EQ(scalar("SELECT string_agg(nota_saida || ':' || COALESCE(observacoes, '-') || ':' || peso_liquido, ',' "
                     "ORDER BY nota_saida) FROM orvik_mat.nota_saida"),
              "101:-:100.000,102:Pesada:21.500");
}

TEST_F(ItensNotaFaturada, DeletingAnItemReleasesItsDistributedBatchesInItsTransaction)
{
    Configura("FRIG", "METODO_C");
    ItemPesado("U", 2, {});
    // The three batches separate the conditions for a release: 1 is distributed to item 95 and is
    // freed, 2 is distributed to item 96 and stays, and 3 names item 95 but is not distributed, so
    // it keeps its reference.
    exec(R"SQL(
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
       tipo_unidade_medida, quantidade, valor_unitario) VALUES (96, 1, 9, 'U', 1, 4);
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 70, 9);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
       distribuido, id_item_saida_produto) VALUES (1, 1, 9, 1, 95), (2, 1, 9, 1, 96), (3, 1, 9, 0, 95);
-- FRIG values the items (without a unit of their own, the product in KG) on their weights: 2 x 10 and 1 x 4.
UPDATE orvik_ven.item_saida_produto SET peso = quantidade;
)SQL");
    Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
        // The delete works on the current record, so item 95 has to be located first; otherwise 96
        // could be the one removed.
        ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 95));
        MessageScript messages;
        messages.answer(mrNo);
        e.B_ExcluiItem->Click();   // answered No: the entry is written, the totals computed, nothing deleted
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_ven.item_saida_produto"), "2");
        EXPECT_DOUBLE_EQ(lista->Q_Nota_Fiscal->FieldByName("VALOR_TOTAL").AsFloat(), 24);
        // Located once more, because the refused delete has already computed the totals and the
        // cursor need not have stayed on 95.
        ASSERT_TRUE(e.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", 95));
        messages.answer(mrYes);
        e.B_ExcluiItem->Click();
        // Only item 96 is left, 1 x 4. Before, the total was 2 x 10 + 1 x 4 = 24.
        EXPECT_DOUBLE_EQ(lista->Q_Nota_Fiscal->FieldByName("VALOR_TOTAL").AsFloat(), 4);
    });
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_item_saida_produto::text, ',') FROM orvik_ven.item_saida_produto"),
              "96");
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_item_pedido_lote || ':' || distribuido || ':' || "
                     "COALESCE(id_item_saida_produto::text, '-'), ',' ORDER BY sequencial_item_pedido_lote) "
                     "FROM orvik_ven.item_pedido_lote"),
              "1:0:-,2:1:96,3:0:95");
    // The entry is written before the question is asked, so the refused click leaves one as well
    // and the count is 2 for a single deletion.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.log_orvik WHERE form = 'F_Faturamento_Nota_Saida' AND action = 'delete' "
                     "AND observacao LIKE '(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: 95 - Quantidade: 2%'"),
              "2");
}

// Generating rewrites the tax rows and the nature but leaves the note's total at 50. The total
// changes only with Atualiza_Totais, so the two steps have to be called one after the other when
// both are wanted.
TEST_F(ItensNotaFaturada, GenerateReplacesTheTaxSummaryAndTheNatureButNotTheTotal)
{
    ItemPesado("U", 2, {});   // 2 x 10 at 12 %
    // The summary starts with an IPI row of 7 of origin 'M' and an ICMS row of 99 of origin 'A'.
    // After generating, the 7 is still there, while the 99 has given way to 12 % of 20 = 2.40.
    exec(R"SQL(
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (5.101, 'Venda de produção');
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS'), (2, 'IPI');
INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
       imposto_debitado, origem) VALUES (1, 2, 1, 7, 'M'), (1, 1, 1, 99, 'A');
UPDATE orvik_mat.nota_saida SET valor_total = 50;
)SQL");
    Configura("OUTR", "METODO_D");
    Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
        Query &n = *lista->Q_Nota_Fiscal;
        // The page with the values is brought to the front first, as a user would have to do to
        // reach the button.
        e.PageControl1->setCurrentWidget(e.TS_Valores);
        e.B_Gerar->Click();
        Query &t = *e.Q_Tributacao_Saida;
        QStringList linhas;
        for (t.First(); !t.Eof(); t.Next())
            linhas << t.FieldByName("TIPO_IMPOSTO").AsString() + "/" + t.FieldByName("TIPO_TRIBUTACAO").AsString() + "/" +
                          QString::number(t.FieldByName("IMPOSTO_DEBITADO").AsFloat(), 'f', 2);
        EXPECT_EQ(linhas, (QStringList{"ICMS/Tributado/2.40", "IPI/Tributado/7.00"}));
        EXPECT_EQ(n.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), "Venda de produção");
        EXPECT_DOUBLE_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), 50);
        SavePicture(&e, "nota_faturada_detalhe_tributacao");
        e.Atualiza_Totais();   // METODO_D: the products and the IPI
        // The items give 2 x 10 = 20 and the IPI row adds 7; the 50 stored before plays no part.
        EXPECT_DOUBLE_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), 27);
    });
}

// Each item carries three taxes, and the two items have different natures, so the summary needs 2
// x 3 = 6 rows. The ICMS is worked out from the rate, 12 % of 20 and of 30, while IPI and
// substitution appear with the values stored on the items.
TEST_F(ItensNotaFaturada, TheSummaryCarriesEveryTaxOfTheItemsAndTheTotalsTakeAllItsRows)
{
    // Two items of 50 in all, of two operations, each with its IPI and its ICMS by substitution.
    exec(R"SQL(
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (5.101, 'Venda'), (6.101, 'Venda FE');
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS'), (2, 'IPI');
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
       tipo_unidade_medida, quantidade, peso, valor_unitario, codigo_natureza_operacao, aliquota_icms, aliquota_reducao,
       base_calculo_ipi, aliquota_ipi_nfe, valor_ipi_nfe, base_calculo_st, aliquota_st, valor_st) VALUES
  (95, 1, 9, 'U', 2, 2, 10, 5.101, 12, 0, 20, 10, 2, 30, 17, 2.70),
  (96, 1, 9, 'U', 3, 3, 10, 6.101, 12, 0, 30, 5, 1.50, 45, 12, 1.30);
)SQL");
    // Weight equals quantity in both items, so the products come to 20 + 30 = 50 whether a line of
    // business values them on weight or on quantity. The cases then differ only in what is added:
    // the IPI, 2 + 1.50, under METODO_D, and the substitution, 2.70 + 1.30, under FRIG.
    const struct {
        const char *nome, *ramo, *metodo;
        double total;
    } casos[] = {
        {"standard, METODO_D: the IPI of both items", "OUTR", "METODO_D", 50 + 3.50},
        {"FRIG: the ICMS by substitution of both items", "FRIG", "METODO_C", 50 + 4.00},
        {"FRIG, METODO_D: both", "FRIG", "METODO_D", 50 + 3.50 + 4.00},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Configura(c.ramo, c.metodo);
        Detalhe(101, [&](TF_Faturamento_Nota_Saida &e) {
            e.PageControl1->setCurrentWidget(e.TS_Valores);
            // All three cases generate on the same note and expect the same six rows, so a
            // repeated run must not pile up rows of the run before.
            e.B_Gerar->Click();
            Query &t = *e.Q_Tributacao_Saida;
            QStringList linhas;
            for (t.First(); !t.Eof(); t.Next())
                linhas << QStringLiteral("%1/%2/%3/%4/%5")
                              .arg(t.FieldByName("TIPO_IMPOSTO").AsString(), t.FieldByName("TIPO_TRIBUTACAO").AsString(),
                                   QString::number(t.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 'f', 3),
                                   QString::number(t.FieldByName("BASE_CALCULO").AsFloat(), 'f', 2),
                                   QString::number(t.FieldByName("IMPOSTO_DEBITADO").AsFloat(), 'f', 2));
            // Sorting makes the comparison independent of the order in which the query delivers
            // the rows.
            linhas.sort();
            EXPECT_EQ(linhas, (QStringList{"ICMS/Substituição/5.101/30.00/2.70", "ICMS/Substituição/6.101/45.00/1.30",
                                           "ICMS/Tributado/5.101/20.00/2.40", "ICMS/Tributado/6.101/30.00/3.60",
                                           "IPI/Tributado/5.101/20.00/2.00", "IPI/Tributado/6.101/30.00/1.50"}));
            e.Atualiza_Totais();
            Query &n = *lista->Q_Nota_Fiscal;
            EXPECT_DOUBLE_EQ(n.FieldByName("TOTAL_PRODUTOS").AsFloat(), 50);
            // The total is a sum of floating-point amounts, so it is compared within a tiny
            // tolerance.
            EXPECT_NEAR(n.FieldByName("VALOR_TOTAL").AsFloat(), c.total, 1e-9);
        });
    }
}

} // namespace
