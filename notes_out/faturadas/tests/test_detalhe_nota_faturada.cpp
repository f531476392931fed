// The invoiced-note detail: the lock after invoicing and its unlock, the
// order, customer, category and carrier exits, the totals by branch and
// method, and what its close gives back to the list.
#include "NotaFaturadaFixture.h"

#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaFaturadaTest;

namespace {

// One note carries items, taxes, discounts and freight whose amounts are chosen so that each rule
// leaves its own trace in a total. The tests open the detail from the list and read results from
// the list's own query, because the detail edits the row the list stands on. Branch, method and
// context are set before the list is created. The header edits are closed after invoicing, so
// tests that need them open set marchant to 1.
class DetalheNotaFaturada : public NotaFaturadaTest {
protected:
    void SetUp() override
    {
        NotaFaturadaTest::SetUp();
        Nota(1, 101, "G", 0);
        // The discount of item 91 is a percentage: 50 less 10 % gives the net price of 45. Item 92
        // has weighings of 12.5 and 12, together 24.5, against its own weight of 24, so a total
        // shows which of the two was used. The tax amounts 7, 11 and 99 differ for the same
        // reason, and the 99 enters none of the expected totals. The discounts are 4 (PR) and 6
        // (ES).
        exec(R"SQL(
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_bruto) VALUES
  (9, 901, 'Costela', 'KG', 30), (10, 902, 'Caixa de Cortes', 'CX', 18);
-- A unit item without weighings, a weight item with two weighings (item unit empty, product in KG),
-- and a weight item without weighings and without its own unit (valued on its weight, counted on its quantity).
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
       codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto) VALUES
  (91, 1, 10, 'CX', 'U', 2, 36, 50, 10),
  (92, 1, 9, NULL, 'P', 5, 24, 10, 0),
  (93, 1, 9, NULL, 'P', 3, 7, 2, 0);
INSERT INTO orvik_ven.item_saida_produto_lote (sequencial_item_saida_produto, lote, peso) VALUES
  (92, 'L1', 12.5), (92, 'L2', 12);
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS'), (2, 'IPI');
INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
       imposto_debitado) VALUES (1, 2, 1, 7), (1, 1, 5, 11), (1, 1, 1, 99);
INSERT INTO orvik_mat.nota_saida_desconto (sequencial_nota_saida, tipo, valor) VALUES (1, 'PR', 4), (1, 'ES', 6);
UPDATE orvik_mat.nota_saida SET frete = 20 WHERE sequencial_nota_saida = 1;
)SQL");
    }
    // Hides the two-argument version of the base class, so the tests here work on note 101 without
    // naming it. Changes made in the step are given up afterwards; a test that needs them stored
    // must open the detail itself.
    void Detalhe(const std::function<void(TF_Faturamento_Nota_Saida &)> &passo) { NotaFaturadaTest::Detalhe(101, passo); }
};

TEST_F(DetalheNotaFaturada, AfterInvoicingTheHeaderIsLockedUnlessADistributingListHasNoDistributedBatch)
{
    // Here aberto covers the header edits, the lookup buttons and the item and discount buttons
    // together, while especie covers the series edit on its own, because the two do not move
    // together: the standard branch has the series open and the rest closed, and the distributing
    // FRIG list has the reverse.
    const struct {
        const char *nome, *ramo;
        int marchant;
        bool aberto, especie;
    } casos[] = {
        {"standard", "OUTR", 0, false, true},
        {"FRIG", "FRIG", 0, false, false},
        // (species and series stay closed for FRIG: the unlock makes edits writable, it does not enable them)
        {"FRIG distributing, nothing distributed yet", "FRIG", 1, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'").arg(QLatin1String(c.ramo)));
        contexto->marchant = c.marchant;
        // The list has to be created again after the branch and context change, since Lista would
        // otherwise return the form of the previous case.
        Reabre();
        Detalhe([&](TF_Faturamento_Nota_Saida &e) {
            EXPECT_EQ(e.windowTitle(), "Detalhes Nota Fiscal");
            // One loop checks the whole group, so a control that falls out of step with the others
            // fails by its object name.
            for (QWidget *w : std::initializer_list<QWidget *>{e.DBEdit_NOTA_SAIDA, e.DBEdit_DATA_EMISSAO,
                                                               e.DBEdit_DATA_SAIDA, e.DBEdit_NUMERO_PEDIDO, e.b_pedido,
                                                               e.DBEdit_CODIGO_CLIENTE, e.b_cliente, e.DBEdit_CATEGORIA,
                                                               e.b_categoria, e.DBEdit_FRETE, e.DBEdit_ALIQUOTA_FRETE,
                                                               e.B_AdicionaItem, e.B_ModificaItem, e.B_ExcluiItem,
                                                               e.B_AdicionaDesconto, e.B_ExcluiDesconto})
                EXPECT_EQ(w->isEnabled(), c.aberto) << w->objectName().toStdString();
            EXPECT_EQ(e.DBEdit_SERIE->isEnabled(), c.especie);
            // Volumes and carrier stay open in all three cases, so the lock does not reach the
            // shipping data.
            EXPECT_TRUE(e.DBEdit_ESPECIE_VOLUMES->isEnabled());
            EXPECT_TRUE(e.DBEdit_TRANSPORTADORA->isEnabled());
            EXPECT_EQ(e.PageControl1->currentWidget(), e.TS_Itens);
            EXPECT_FALSE(e.DBEdit_SELO_FISCAL_NUMERO->isVisibleTo(&e));   // no tax stamps
            if (QLatin1String(c.ramo) == QLatin1String("OUTR"))
                SavePicture(&e, "nota_faturada_detalhe");
        });
    }
}

TEST_F(DetalheNotaFaturada, TheOrderExitChecksTheShippingListAndTakesTheOrdersCategory)
{
    // Order 720 is on shipping list 8 and not on list 7, and has its own category 6, so the same
    // order serves as an accepted one here and as a refused one under FRIG further down. The
    // customer history holds both orderings: 61 has a later block after a release, and 60 has a
    // block and a release on the same date, where the higher key decides.
    exec(R"SQL(
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie) VALUES (6, 'Exportação', '2');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
       sequencial_categoria_pedido) VALUES (72, 720, 1, 60, 8, 6);
INSERT INTO orvik_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES
  (1, 61, DATE '2024-01-01', 'L'), (2, 61, DATE '2024-02-01', 'B'), (3, 60, DATE '2024-02-01', 'B'),
  (4, 60, DATE '2024-02-01', 'L');
)SQL");
    contexto->marchant = 1;   // unlocked: the exits can be driven
    Detalhe([&](TF_Faturamento_Nota_Saida &e) {
        Query &n = *lista->Q_Nota_Fiscal;
        MessageScript messages;
        // Another order of the company: its key and category, the category locked.
        n.FieldByName("NUMERO_PEDIDO").SetAsInteger(720);
        // The exit is called directly instead of moving the focus. In the standard branch an order
        // of another shipping list is accepted, so 720 resolves to key 72.
        e.SaiPedido();
        EXPECT_EQ(n.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 72);
        EXPECT_EQ(n.FieldByName("DESCRICAO_CATEGORIA").AsString(), QStringLiteral("Exportação"));
        EXPECT_FALSE(e.DBEdit_CATEGORIA->isEnabled());
        // An unknown one clears them and frees the category.
        n.FieldByName("NUMERO_PEDIDO").SetAsInteger(999);
        e.SaiPedido();
        // A cleared key reads as 0 here. The category must be cleared with it, or the note would
        // keep the category of an order it no longer has.
        EXPECT_EQ(n.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 0);
        EXPECT_EQ(n.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(), 0);
        EXPECT_TRUE(e.DBEdit_CATEGORIA->isEnabled());
        EXPECT_TRUE(messages.shown().empty());
        // A blocked customer (the latest row by date, then by key) keeps its code.
        n.FieldByName("CODIGO_CLIENTE").SetAsInteger(61);
        e.SaiCliente();
        EXPECT_EQ(messages.last()->text, QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"));
        n.FieldByName("CODIGO_CLIENTE").SetAsInteger(60);   // blocked and released the same day
        // The message of customer 61 is still in the script, so the count before and after the
        // exit shows whether customer 60 raised a new one.
        const int antes = int(messages.shown().size());
        e.SaiCliente();
        EXPECT_EQ(int(messages.shown().size()), antes);
        EXPECT_EQ(n.FieldByName("RAZAO_SOCIAL").AsString(), "Cliente A Ltda");
    });
    // FRIG: an order outside the shipping list is refused.
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");
    // The list is freed so that the next Detalhe creates one that works under FRIG; the context
    // still has marchant 1, which keeps the order edit open.
    lista->Free();
    lista = nullptr;
    Detalhe([&](TF_Faturamento_Nota_Saida &e) {
        Query &n = *lista->Q_Nota_Fiscal;
        MessageScript messages;
        n.FieldByName("NUMERO_PEDIDO").SetAsInteger(720);
        e.SaiPedido();
        EXPECT_EQ(messages.last()->text, QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));
        // The refused number leaves the key alone. 70 is the note's stored order, since the first
        // Detalhe gave up its change to 72.
        EXPECT_EQ(n.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 70);
    });
}

TEST_F(DetalheNotaFaturada, TheTotalsFollowTheBranchAndTheMethod)
{
    // The volumes are the quantities shown (the weighings' 24,5 for the weighed item in the standard
    // shape), kept whole by the note's column. Net prices: 45 for the boxes, 10 and 2 for the weight items. Standard products: 2 x 45 + the weighed
    // 24,5 x 10 + 3 x 2 on its quantity = 341; FRIG: 2 x 45 + 24 x 10 + 7 x 2 on their weights = 344.
    const struct {
        // The text doubles as the trace label, so a failing total names its case.
        const char *nome, *ramo, *metodo;
        // Written to frete_valor_fixo of the category. The last two cases differ in this value
        // only, and their totals differ by exactly the freight of 20: 351 against 371.
        int freteFixo;
        // The standard cases take off both discounts (4 + 6 = 10), and the FRIG cases only the 4.
        // METODO_D gives 341 - 10 + 7 = 338 and METODO_C gives 341 - 10 + 20 = 351. FRIG adds the
        // 11 of the ICMS row with taxation type 5. Standard volumes are 2 + 24.5 + 3 = 29.5, kept
        // as 30; FRIG counts the item quantities, 2 + 5 + 3 = 10.
        double produtos, total, volumes;
    } casos[] = {
        {"standard, METODO_D: no freight, the IPI", "OUTR", "METODO_D", 0, 341, 341 - 10 + 7, 30},
        {"standard, another method: the freight, no IPI", "OUTR", "METODO_C", 0, 341, 341 - 10 + 20, 30},
        {"FRIG: ICMS withheld, 'Especial' left out, no fixed freight", "FRIG", "METODO_C", 0, 344, 344 - 4 + 11, 10},
        {"FRIG with fixed freight", "FRIG", "METODO_C", 1, 344, 344 - 4 + 20 + 11, 10},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'; "
                            "UPDATE orvik.config_orvik SET calculo_faturamento = '%2'; "
                            "UPDATE orvik_ven.categoria_pedido SET frete_valor_fixo = %3")
                 .arg(QLatin1String(c.ramo), QLatin1String(c.metodo))
                 .arg(c.freteFixo));
        Reabre();
        Detalhe([&](TF_Faturamento_Nota_Saida &e) {
            e.Atualiza_Totais();
            Query &n = *lista->Q_Nota_Fiscal;
            // Computing the totals leaves the note in edit state: the values are in the row but
            // not stored yet, so the caller still decides whether to keep them.
            EXPECT_EQ(n.State(), DataSetState::Edit);
            EXPECT_DOUBLE_EQ(n.FieldByName("TOTAL_PRODUTOS").AsFloat(), c.produtos);
            EXPECT_DOUBLE_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), c.total);
            EXPECT_DOUBLE_EQ(n.FieldByName("QUANTIDADE_VOLUMES").AsFloat(), c.volumes);
            // The label adds up all discount lines, 4 + 6, in each case, even under FRIG, where
            // the 6 does not reduce the total.
            EXPECT_EQ(e.Label_TotalDesconto->text(), "10,00");
            e.PageControl1->setCurrentWidget(e.TS_Valores);
            if (QLatin1String(c.ramo) == QLatin1String("FRIG") && c.freteFixo)
                SavePicture(&e, "nota_faturada_detalhe_valores");
        });
    }
}

TEST_F(DetalheNotaFaturada, DiscountLinesAreStoredAtOnceAndTheTotalsFollow)
{
    // Set before the list is created, since without it the discount buttons are closed.
    contexto->marchant = 1;   // unlocked: the discount panel is open
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_C'");
    Detalhe([&](TF_Faturamento_Nota_Saida &e) {
        EXPECT_TRUE(e.B_AdicionaDesconto->isEnabled());
        // The grid starts disabled although the note already has two lines; adding a line is what
        // opens it.
        EXPECT_FALSE(e.DBGrid_Desconto->isEnabled());
        // A new line starts as a promotional one; choosing "Troca" stores TR at once.
        e.B_AdicionaDesconto->Click();
        EXPECT_TRUE(e.DBGrid_Desconto->isEnabled());
        Query &d = *e.Q_Desconto_Nota;
        EXPECT_EQ(d.FieldByName("TIPO").AsString(), "PR");
        // The line is edited through its description, and the stored code follows from it: "Troca"
        // becomes TR in place of the initial PR.
        d.FieldByName("DESCRICAO_TIPO").SetAsString("Troca");
        d.FieldByName("VALOR").SetAsFloat(5);
        // Posting the line writes it to the table and recalculates the note, without the note
        // itself being posted by the test.
        d.Post();
        EXPECT_EQ(scalar("SELECT string_agg(tipo || valor, ',' ORDER BY id_nota_saida_desconto) "
                         "FROM orvik_mat.nota_saida_desconto"),
                  "PR4.00,ES6.00,TR5.00");
        // 341 - 15 + 20 of freight.
        EXPECT_DOUBLE_EQ(lista->Q_Nota_Fiscal->FieldByName("VALOR_TOTAL").AsFloat(), 346);
        EXPECT_EQ(e.Label_TotalDesconto->text(), "15,00");
        // Deleting, answered No, keeps the line and still computes the totals.
        MessageScript messages;
        // The two answers are used in order: No for the first deletion and Yes for the second.
        messages.answer(mrNo).answer(mrYes);
        e.B_ExcluiDescontoClick(nullptr);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida_desconto"), "3");
        // The deletion acts on the current line, so the cursor is moved to the ES line first; the
        // assertion stops the step if it is not found, as another line would go instead.
        ASSERT_TRUE(d.Locate("TIPO", "ES"));
        e.B_ExcluiDescontoClick(nullptr);
        EXPECT_EQ(scalar("SELECT string_agg(tipo, ',' ORDER BY id_nota_saida_desconto) FROM orvik_mat.nota_saida_desconto"),
                  "PR,TR");
        // With the 6 gone, the discounts are 4 + 5 = 9, and 341 - 9 + 20 gives 352.
        EXPECT_DOUBLE_EQ(lista->Q_Nota_Fiscal->FieldByName("VALOR_TOTAL").AsFloat(), 352);
    });
}

TEST_F(DetalheNotaFaturada, ClosingStoresADiscountLineStillBeingTypedAndAsksAboutTheNote)
{
    contexto->marchant = 1;   // unlocked
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_C'");
    // The Detalhe helper gives up the note's changes, so this test opens the detail itself in
    // order to answer Yes and have them stored.
    TF_Nota_Faturada &l = Lista();
    Vai(101);
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Faturamento_Nota_Saida &>(d);
        e.B_AdicionaDescontoClick(nullptr);
        // The line is deliberately not posted: it is still being typed when the form closes, and
        // the close has to post it before the note's total can include it.
        e.Q_Desconto_Nota->FieldByName("VALOR").SetAsFloat(5);
        MessageScript messages;
        // Only one answer is queued, and the question about the note is the last message, so the
        // discount line is stored without a question of its own.
        messages.answer(mrYes);   // "Dados alterados. Deseja gravar o registro?"
        e.Close();
        EXPECT_EQ(messages.last()->text, "Dados alterados. Deseja gravar o registro?");
    });
    l.B_Modifica->Click();
    // A hook still waiting would mean that the detail never opened and that none of the checks
    // inside it ran.
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(scalar("SELECT string_agg(tipo || valor, ',' ORDER BY id_nota_saida_desconto) "
                     "FROM orvik_mat.nota_saida_desconto"),
              "PR4.00,ES6.00,PR5.00");
    // 341 - 15 + 20 of freight, stored with the note.
    EXPECT_EQ(scalar("SELECT valor_total FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 1"), "346.00");
    // After the close the list must no longer count the note as a new record.
    EXPECT_EQ(l.novo_registro, 0);
}

TEST_F(DetalheNotaFaturada, TheLookupsOfferTheShippingListsOrdersAndTheUnblockedCustomersOfTheAgent)
{
    // Customers 60 and 61 belong to agent 5 and 62 does not, while 61 is blocked. That leaves 60
    // as the only customer the lookup may offer, and each of the other two tests one filter.
    exec(R"SQL(
INSERT INTO orvik_fin.representante (codigo_representante, razao_social) VALUES (5, 'Agente Sul');
UPDATE orvik_ven.pedido SET codigo_representante = 5, sequencial_categoria_pedido = 5;
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia) VALUES (62, 'Cliente C ME', 'C');
INSERT INTO orvik_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (60, 5), (61, 5);
INSERT INTO orvik_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES
  (1, 61, DATE '2024-02-01', 'B');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social) VALUES (30, 'Transportes Sul');
)SQL");
    // The lookup form is a global that the buttons of the detail use, so it must exist before any
    // of them is clicked. The local guard deletes it and resets the pointer on every way out of
    // the test, so no later test finds a dangling form.
    F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>();
    struct Libera {
        ~Libera()
        {
            delete F_PesquisaGlobal2;
            F_PesquisaGlobal2 = nullptr;
        }
    } libera;
    contexto->marchant = 1;   // unlocked
    Detalhe([&](TF_Faturamento_Nota_Saida &e) {
        Query &n = *lista->Q_Nota_Fiscal;
        // Scripts the lookup before clicking its button: the hook can first collect the rows on
        // offer, then goes to the wanted row and closes with OK. The collecting loop leaves the
        // cursor at the end, so Locate has to come after it. The collected value is column 0 in a
        // four-column lookup and column 2 in any other.
        const auto escolhe = [](SpeedButton *botao, const char *coluna, const QVariant &valor, QStringList *linhas) {
            ModalScript escolha;
            escolha.then([&](QDialog &d) {
                Query *p = F_PesquisaGlobal2->Query;
                if (linhas)
                    for (p->First(); !p->Eof(); p->Next())
                        *linhas << p->Fields(p->FieldCount() == 4 ? 0 : 2).AsString();
                ASSERT_TRUE(p->Locate(QString::fromUtf8(coluna), valor));
                d.done(mrOk);
            });
            botao->Click();
            // Shows that the button really opened the lookup; without this check a button that
            // does nothing would leave the hook unused.
            EXPECT_EQ(escolha.pendingHooks(), 0);
        };
        QStringList pedidos, clientes;
        escolhe(e.b_pedido, "Número", 710, &pedidos);
        EXPECT_EQ(pedidos, (QStringList{"700", "710"}));
        // The lookup is searched by order number, 710, while the note receives the order's key,
        // 71.
        EXPECT_EQ(n.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 71);
        escolhe(e.b_cliente, "Código", 60, &clientes);
        EXPECT_EQ(clientes, QStringList{"60"});   // 61 is blocked, 62 is not the agent's
        EXPECT_EQ(n.FieldByName("RAZAO_SOCIAL").AsString(), "Cliente A Ltda");
        escolhe(e.b_transportadora, "Código", 30, nullptr);
        EXPECT_EQ(n.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "Transportes Sul");
        e.PageControl1->setCurrentWidget(e.TS_Transporte);
        SavePicture(&e, "nota_faturada_detalhe_transporte");
    });
}

} // namespace
