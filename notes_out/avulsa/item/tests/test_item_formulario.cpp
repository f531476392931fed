// The item form's lookups, warehouse, assets, DIFAL question, save check,
// keys and inner tabs.
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QTabWidget>
#include "framework/db/Errors.h"

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

// Tests of the item form that go through the global lookup dialog. A test queues its answer with
// Escolhe, clicks the button that opens the lookup, and then reads the item's record. ItemValido
// gives the tests that save, or change one detail, a complete item to start from.
class ItemFormulario : public ItemFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the lookup form exists only
        // inside it.
        ItemFixture::SetUp();
        F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
    }
    void TearDown() override
    {
        F_PesquisaGlobal->Free();
        // The pointer is global and outlives the test, so it must not keep pointing to the freed
        // form.
        F_PesquisaGlobal = nullptr;
        ItemFixture::TearDown();
    }
    // The lookup answered with the row whose column `coluna` is `valor`
    // (cancelled when `valor` is null); `linhas` receives that column of every row.
    static void Escolhe(ModalScript &modal, const QString &coluna, const QVariant &valor, QStringList *linhas = nullptr)
    {
        // The hook is only queued here and runs when the next dialog opens. It captures by value
        // because `coluna` and `valor` may be temporaries of the caller, gone by then. `linhas` is
        // copied as a pointer, so the list itself must live until the click returns.
        modal.then([=](QDialog &d) {
            // The cast is unchecked: the next dialog to open has to be the global lookup.
            Query &q = *static_cast<TF_PesquisaGlobal &>(d).Query;
            // The rows are appended in the query's order, so the tests check sorting as well as
            // filtering. The list is not emptied here; a caller that reuses one clears it first.
            if (linhas)
                for (q.First(); !q.Eof(); q.Next())
                    *linhas << q.FieldByName(coluna).AsString();
            // The rows are collected before this point, so a cancelled lookup can report them too.
            if (valor.isNull()) {
                d.done(mrCancel);
                return;
            }
            // Locate also moves the query to the row, which is the row the form takes over on
            // mrOk. Reading the column back makes sure the cursor stands on exactly this value.
            EXPECT_TRUE(q.Locate(coluna, valor)) << coluna.toStdString() << " " << valor.toString().toStdString();
            EXPECT_EQ(q.FieldByName(coluna).Value().toString(), valor.toString());
            d.done(mrOk);
        });
    }
    // A stored goods item that passes the item check: product 100 sold out of the state.
    void ItemValido(qint64 id, qint64 nota, const QString &extra = {})
    {
        // The values agree with each other: 2 at 10 makes 20, and nature 6.102 is a sale out of
        // the state, as a note for customer 20 needs.
        ItemGravado(id, nota,
                    QStringLiteral("tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_material = 500, "
                                   "descricao = 'Picanha', codigo_unidade_medida = 'KG', quantidade = 2, peso = 2, "
                                   "valor_unitario = 10, valor_total = 20, codigo_situacao_tributaria = '000', icms = 12, "
                                   "codigo_natureza_operacao = 6.102, situacao_tributaria_ipi = '50', "
                                   "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01'"));
        // `extra` goes in a second UPDATE because it may name a column already set above, such as
        // quantidade. PostgreSQL refuses a statement that assigns the same column twice.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_mat.item_nota_servico SET %1 WHERE sequencial_item_nota_servico = %2")
                     .arg(extra)
                     .arg(id));
    }
};

} // namespace

// Each step queues a choice, clicks a button and reads the description beside the code. The
// description shows that the field's exit ran, since the choice itself supplies only the code.
TEST_F(ItemFormulario, LookupsWriteTheChosenCodeAndRunTheFieldsExit)
{
    // Category 1 refers to the document model by its code '55', and valida_cfop = 1 on that model
    // turns the CFOP check on. Both notes below have category 1, so the check applies to both.
    exec("INSERT INTO orvik_fis.modelo_documento_efd (id_modelo_documento, codigo, descricao, valida_cfop) "
         "VALUES (1, '55', 'NF-e', 1);"
         "UPDATE orvik_ven.categoria_pedido SET modelo_efd = '55' WHERE sequencial_categoria_pedido = 1");
    Nota(1, 1, 20);   // a customer in another state
    Nota(2, 1, 24);   // a customer abroad
    ItemGravado(5, 1, "tipo = 'S', codigo_material = 600");
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        ModalScript modal;
        QStringList produtos, naturezas, ipi;
        // The answer has to be queued before the click, because Click() does not return until the
        // dialog is closed.
        Escolhe(modal, "Código", 100, &produtos);
        f.B_Produto->Click();
        EXPECT_EQ(produtos, (QStringList{"100", "101"}));   // by description
        EXPECT_EQ(Texto(f, "CODIGO_PRODUTO"), "100");
        EXPECT_EQ(Texto(f, "DESCRICAO"), "Picanha");
        // Under the CFOP check only the natures of the note's states are offered.
        Escolhe(modal, "Código", 6.102, &naturezas);
        f.B_Natureza->Click();
        // The code is a number: it is located as 6.102 but read as text with a decimal comma.
        EXPECT_EQ(naturezas, (QStringList{"6,101", "6,102"}));
        EXPECT_EQ(Texto(f, "DESCRICAO_NATUREZA_OPERACAO"), "VENDA FORA DO ESTADO");
        Escolhe(modal, "Código", "020");
        f.B_SituacaoTributaria->Click();
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Com redução de base");
        // The reduction field is open because the chosen situation 020 has a base reduction.
        EXPECT_TRUE(f.DBEdit_REDUCAO_BASE_ICMS->isEnabled());
        Escolhe(modal, "Código", "53", &ipi);
        f.B_SituacaoIPI->Click();
        EXPECT_EQ(ipi, (QStringList{"50", "51", "53"}));
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_IPI"), "Saída não tributada");
        Escolhe(modal, "Código", "07");
        f.B_SituacaoPIS->Click();
        // Only the PIS situation was chosen. Its exit copies the code to COFINS, so the other
        // field is the one to check.
        EXPECT_EQ(Texto(f, "SITUACAO_TRIBUTARIA_COFINS"), "07");
        // Closed without a choice: nothing changes, no exit runs.
        Escolhe(modal, "Código", QVariant());
        f.B_SituacaoTributaria->Click();
        EXPECT_EQ(Texto(f, "CODIGO_SITUACAO_TRIBUTARIA"), "020");
        // F3 in a code field clicks its button.
        Escolhe(modal, "Código", "000");
        // The key press goes to the field of the ICMS situation, so the focus has to be there
        // first.
        focusOn(f.DBEdit25);
        QTest::keyClick(f.DBEdit25, Qt::Key_F3);
        settle();
        // No hook left over means that F3 really opened the lookup; otherwise the queued answer
        // would still be waiting.
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Tributada integralmente");
    });
    Item(2, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        ModalScript modal;
        QStringList naturezas;
        // The same button as for note 1, but the customer is abroad, so the list holds natures
        // starting with 7 instead of 6.
        Escolhe(modal, "Código", 7.101, &naturezas);
        f.B_Natureza->Click();
        EXPECT_EQ(naturezas, QStringList{"7,101"});
    });
    // A service item looks among the services.
    Item(1, 5, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        ModalScript modal;
        QStringList servicos;
        Escolhe(modal, "Código", 600, &servicos);
        f.B_Produto->Click();
        EXPECT_EQ(servicos, (QStringList{"600", "601"}));
        // A service's code is stored in CODIGO_MATERIAL, whereas the product chosen earlier went
        // to CODIGO_PRODUTO.
        EXPECT_EQ(Texto(f, "CODIGO_MATERIAL"), "600");
        EXPECT_EQ(Texto(f, "DESCRICAO"), "Frete interno");
    });
}

// The lookup and the typed code follow the same rule: the warehouse belongs to the note's company
// and has a stock row for the item's material.
TEST_F(ItemFormulario, TheWarehouseIsOneOfTheCompanysHoldingTheMaterial)
{
    // Each refused warehouse fails one condition only: 3 belongs to company 7 but holds only
    // material 600, and 4 holds material 500 but belongs to company 8. Warehouses 1 and 2 meet
    // both.
    exec("UPDATE orvik_mat.almoxarifado SET codigo_empresa = 7;"
         "INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES"
         "  (2, 'Expedição', 7), (3, 'Sem estoque', 7), (4, 'Outra empresa', 8);"
         "INSERT INTO orvik_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (1, 500), (2, 500), (4, 500), (3, 600)");
    Nota(1, 1, 20);
    ItemValido(1, 1);
    ItemGravado(2, 1, "tipo = 'P'");
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        ModalScript modal;
        QStringList almoxarifados;
        Escolhe(modal, "Código", 2, &almoxarifados);
        f.B_Almoxarifado->Click();
        EXPECT_EQ(almoxarifados, (QStringList{"1", "2"}));
        EXPECT_EQ(Texto(f, "DESCRICAO_ALMOXARIFADO"), "Expedição");
        MessageScript mensagens;
        // Warehouse 3 exists, yet without the material it is treated like an unknown code: one
        // message, code and description emptied, and the focus back in the field.
        Digita(f.DBEdit_CODIGO_ALMOXARIFADO, "3");
        ASSERT_EQ(mensagens.shown().size(), 1u);
        EXPECT_EQ(mensagens.shown()[0].text,
                  "Almoxarifado não localizado ou inativo!\nVerifique se o código foi digitado corretamente.");
        EXPECT_EQ(mensagens.shown()[0].caption, " Atenção ");
        EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_ALMOXARIFADO").IsNull());
        EXPECT_TRUE(f.MainTable->FieldByName("DESCRICAO_ALMOXARIFADO").IsNull());
        EXPECT_TRUE(f.DBEdit_CODIGO_ALMOXARIFADO->hasFocus());
        // Zero counts as no code. The description stays empty and the message count stays at 1, so
        // nothing was looked up in vain.
        Digita(f.DBEdit_CODIGO_ALMOXARIFADO, "0");
        EXPECT_TRUE(f.MainTable->FieldByName("DESCRICAO_ALMOXARIFADO").IsNull());
        EXPECT_EQ(mensagens.shown().size(), 1u);
    });
    // Without a material there is nothing to look for.
    MessageScript mensagens;
    // Item 2 was stored without a material. The button gives its message, moves the focus to the
    // product code and aborts, so no lookup answer is queued.
    Item(1, 2, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        EXPECT_THROW(f.B_Almoxarifado->Click(), AbortException);
        EXPECT_TRUE(f.DBEdit9->hasFocus());
    });
    EXPECT_EQ(mensagens.texts(), QStringList{"É Necessário Informar o Produtos!"});
}

// Adding and removing assets writes to the database at once, without the item being saved. The
// test therefore reads the link table after the item form is closed.
TEST_F(ItemFormulario, AssetsAreAddedUpToTheQuantityAndStoredAtOnce)
{
    // The rows differ in what the lookups filter on: asset 74 has a write-off date, cost object
    // 101 is inactive, the three places belong to object 100, to none and to 101, and the
    // write-off types have the classes V and T.
    exec("INSERT INTO orvik_fis.bem (id_bem, codigo_bem, descricao, data_baixa) VALUES"
         "  (71, 'B-71', 'Balança', NULL), (72, 'B-72', 'Câmara', NULL), (73, 'B-73', 'Empilhadeira', NULL),"
         "  (74, 'B-74', 'Vendida', CURRENT_DATE);"
         "INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (100, 'Abate', 1), (101, 'Antigo', 0);"
         "INSERT INTO orvik_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (10, 'Sala', 100), (11, 'Pátio', NULL),"
         "  (12, 'Escritório', 101);"
         "INSERT INTO orvik_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) VALUES (1, 'Venda', 'V'),"
         "  (2, 'Transferência', 'T');"
         // The tax summary is made again without asking.
         "UPDATE orvik_ven.parametros SET utiliza_nfe = 1");
    // Both quantities allow two assets and refuse a third, since 3 is more than 2 and more than
    // 2.5. The fraction does not round up to make room for one more.
    for (const char *quantidade : {"2", "2.5"}) {
        SCOPED_TRACE(quantidade);
        // Rows are deleted from the links up to the note, so none is left pointing to a missing
        // one on the way.
        exec("DELETE FROM orvik_mat.item_nota_servico_bem; DELETE FROM orvik_mat.item_nota_servico; "
             "DELETE FROM orvik_mat.nota_saida");
        // Item 2 takes the assets; item 1 is another item of the note.
        Nota(1, 4, 20);
        ItemValido(1, 1);
        ItemValido(2, 1, QStringLiteral("quantidade = %1").arg(QLatin1String(quantidade)));
        // The rows were replaced by SQL behind the forms, and the item form keeps state between
        // items, so each round starts with new forms.
        NovaLista();
        Item(1, 2, [](TF_Nota_Avulsa_Detalhe_Item &f) {
            ModalScript modal;
            QStringList bens;
            Escolhe(modal, "ID", 71, &bens);
            f.B_IncluiBem->Click();
            // Assets written off are not offered.
            EXPECT_EQ(bens, (QStringList{"71", "72", "73"}));
            bens.clear();
            Escolhe(modal, "ID", 73, &bens);
            f.B_IncluiBem->Click();
            EXPECT_EQ(bens, (QStringList{"72", "73"}));   // nor one linked already
            EXPECT_EQ(f.Q_Bens->RecordCount(), 2);
            MessageScript mensagens;
            // No answer is queued for this click: two assets are linked already, so the button
            // refuses with its message.
            EXPECT_THROW(f.B_IncluiBem->Click(), AbortException);
            EXPECT_EQ(mensagens.texts(), QStringList{"A quantidade de bens não pode ser maior que a quantidade total de itens!"});
            EXPECT_EQ(modal.pendingHooks(), 0);
        });
        // Stored and committed, whatever became of the item form, on the item the form was showing.
        EXPECT_EQ(scalar("SELECT string_agg(sequencial_item_nota_servico || ':' || id_bem, ' ' ORDER BY id_bem) "
                         "FROM orvik_mat.item_nota_servico_bem"),
                  "2:71 2:73");
    }
    // Removing asks, then deletes at once; the asset tabs' lookups and exits.
    Item(1, 2, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // The links are those of the last round, 71 and 73. The button deletes the row the query
        // stands on, so the cursor is placed first.
        ASSERT_TRUE(f.Q_Bens->Locate("ID_BEM", 73));
        MessageScript mensagens;
        mensagens.answer(mrYes);
        f.B_ExcluiBem->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{"Deseja excluir registro?"});
        EXPECT_EQ(f.Q_Bens->RecordCount(), 1);

        ModalScript modal;
        QStringList linhas;
        Escolhe(modal, "Código", 100, &linhas);
        f.B_ObjetoCusto->Click();
        EXPECT_EQ(linhas, QStringList{"100"});   // active cost objects
        EXPECT_EQ(Texto(f, "DESC_OBJETO_CUSTO"), "Abate");
        linhas.clear();
        Escolhe(modal, "Código", 11, &linhas);
        f.B_Local->Click();
        // The places come by description, Pátio before Sala. Place 12 is missing because it
        // belongs to cost object 101, not to the chosen 100.
        EXPECT_EQ(linhas, (QStringList{"11", "10"}));   // of the cost object or of none
        EXPECT_EQ(Texto(f, "DESC_LOCAL"), "Pátio");
        // A field on a hidden page cannot take the focus, so both the outer and the inner page are
        // brought forward before typing.
        f.PageControl1->setCurrentWidget(f.TabSheetPatrimonio);
        f.PageControlPatrimonio->setCurrentWidget(f.tsBaixa);
        Digita(f.DBEdit_ID_TIPO_BAIXA_BEM, "1");
        EXPECT_EQ(Texto(f, "DESC_TIPO_BAIXA"), "Venda");
    });
    // Asset 73 is gone from the table although the item was never saved.
    EXPECT_EQ(scalar("SELECT string_agg(id_bem::text, ' ') FROM orvik_mat.item_nota_servico_bem"), "71");
    // A transfer category offers and accepts transfer write-offs only.
    Nota(2, 6, 20);
    ItemGravado(3, 2, "tipo = 'P'");
    Item(2, 3, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        ModalScript modal;
        QStringList tipos;
        Escolhe(modal, "Código", 2, &tipos);
        f.B_TipoBaixa->Click();
        // Type 1 has class V, so the transfer category leaves only type 2 in the list.
        EXPECT_EQ(tipos, QStringList{"2"});
        EXPECT_EQ(Texto(f, "DESC_TIPO_BAIXA"), "Transferência");
        // A type of another kind finds no description there.
        f.MainTable->FieldByName("ID_TIPO_BAIXA_BEM").SetValue(1);
        // Setting the field in code does not leave the control, so the exit is run by hand. Type 1
        // exists, but its class does not fit the category, and the earlier description is cleared.
        f.TipoBaixaExit();
        EXPECT_TRUE(f.MainTable->FieldByName("DESC_TIPO_BAIXA").IsNull());
        f.PageControl1->setCurrentWidget(f.TabSheetPatrimonio);
        f.PageControlPatrimonio->setCurrentWidget(f.tsLocalizacao);
        SavePicture(&f, "item_patrimonio");
    });
}

// The question depends on whether a destination value is already there. Item 1 has none and is
// calculated silently; item 2 has one and asks on each click.
TEST_F(ItemFormulario, CalcularAsksBeforeOverwritingTheDifalValues)
{
    exec("UPDATE orvik_ven.entidade SET nao_contribuinte_icms = 1 WHERE id_entidade = 12");
    Nota(1, 1, 22);   // a final consumer in another state, not an ICMS taxpayer
    // Both items get the same inputs and so the same result: 18 % of 20 is 3.60, less 2.40 leaves
    // 1.20.
    const QString difal = QStringLiteral("aliq_icms_interna_uf_destino = 18, base_calculo_icms = 20, valor_icms_nfe = 2.4");
    ItemValido(1, 1, difal);
    // 99.99 is far from the computed 1.20, so a kept value cannot be mistaken for a recalculated
    // one.
    ItemValido(2, 1, difal + QStringLiteral(", valor_icms_inter_uf_destino = 99.99"));
    MessageScript mensagens;
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        f.B_CalcularDifal->Click();
        // 18 % of 20 less the 2.40 of the origin, all to the destination.
        EXPECT_DOUBLE_EQ(Valor(f, "VALOR_ICMS_INTER_UF_DESTINO"), 1.2);
    });
    // Checked before item 2 is opened, so the two messages counted at the end are both its own.
    EXPECT_TRUE(mensagens.shown().empty());
    Item(1, 2, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
        mensagens.answer(IDNO);
        f.B_CalcularDifal->Click();
        EXPECT_DOUBLE_EQ(Valor(f, "VALOR_ICMS_INTER_UF_DESTINO"), 99.99);
        mensagens.answer(IDYES);
        // The button of the second tax tab asks the same question and gives the same result as the
        // first.
        f.B_CalcularDifal_Comp->Click();
        EXPECT_DOUBLE_EQ(Valor(f, "VALOR_ICMS_INTER_UF_DESTINO"), 1.2);
    });
    ASSERT_EQ(mensagens.shown().size(), 2u);
    EXPECT_EQ(mensagens.shown()[0].text, "Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.");
    EXPECT_EQ(mensagens.shown()[0].caption, "");
}

TEST_F(ItemFormulario, SavingNeedsTheStReductionOfASituationWithSt)
{
    // Situation 070 combines a base reduction with tax substitution, which is what makes the ST
    // reduction required.
    exec("INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
         "codigo_tipo_reducao, substituicao_tributaria, diferimento) VALUES ('070', 'Redução e ST', 1, 1, 1, 0)");
    Nota(1, 3, 20);   // complementary: the second tax tab
    // A reduction of 0 counts as not filled in.
    ItemValido(1, 1, "codigo_situacao_tributaria = '070', reducao_base_icms_st = 0");
    MessageScript mensagens;
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // A precondition of the test: the ST reduction has to be open for input on the second tax
        // tab before the save can demand it.
        ASSERT_TRUE(f.DBEdit_REDUCAO_BASE_ICMS_ST_Comp->isEnabled());
        EXPECT_THROW(f.B_GravaClick(nullptr), AbortException);
        // The refusal leaves the form open, so the user can fill in the value.
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada."});
}

TEST_F(ItemFormulario, EnterIsSwallowedInMemosAndTheInnerTabsMoveTheFocus)
{
    Nota(1, 1, 20);
    Nota(2, 3, 20);
    // Only the PIS base is marked as manual, so the two bases must behave differently on the same
    // page.
    ItemValido(1, 1, "base_pis_manual = 1");
    ItemValido(2, 2);
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        focusOn(f.DBMemo_DESCRICAO);
        QTest::keyClick(f.DBMemo_DESCRICAO, Qt::Key_Return);
        settle();
        EXPECT_TRUE(f.DBMemo_DESCRICAO->hasFocus());
        // The unchanged text shows that Return added no line break, just as the focus shows that
        // it did not move on.
        EXPECT_EQ(f.DBMemo_DESCRICAO->toPlainText(), "Picanha");
        // The contrast to the memo: in a single-line field Return leaves the field.
        focusOn(f.DBEdit_QUANTIDADE);
        QTest::keyClick(f.DBEdit_QUANTIDADE, Qt::Key_Return);
        settle();
        EXPECT_FALSE(f.DBEdit_QUANTIDADE->hasFocus());
        // "PIS/COFINS": the bases follow their boxes, the values are computed.
        f.PageControlImpostos->setCurrentWidget(f.tsPISCOFINS);
        EXPECT_TRUE(f.DBEdit_BASE_CALCULO_PIS->isEnabled());
        EXPECT_FALSE(f.DBEdit_BASE_CALCULO_COFINS->isEnabled());
        EXPECT_FALSE(f.DBEdit_VALOR_PIS_NFE->isEnabled());
        EXPECT_FALSE(f.DBEdit_VALOR_COFINS_NFE->isEnabled());
    });
    Item(2, 2, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // Changing the page moves the focus to that page's situation field. The pending events
        // have to run before the focus is read, hence settle().
        f.PageControlComplemento->setCurrentWidget(f.tsIPI_Comp);
        settle();
        EXPECT_TRUE(f.DBEdit_SITUACAO_TRIBUTARIA_IPI_Comp->hasFocus());
        f.PageControlComplemento->setCurrentWidget(f.tsPIS_Comp);
        settle();
        EXPECT_TRUE(f.DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp->hasFocus());
    });
}
