// The return notes of a settlement: the note windows they are handed to and
// the print routines found by their configured name.
#include "settlement/JanelasNotas.h"

#include <gtest/gtest.h>

namespace {

using namespace settlement;

// The table is run through one lookup each, and the count at the end proves the routines really
// ran. Only the last two names match the registered one, so the lambda is called twice with note 7
// and `chamadas` ends at 7 + 7 = 14. Empty, blank and unknown names must throw, and blanks around
// a known name must not matter.
TEST(JanelasNotasTest, PrintRoutinesAreFoundOnlyByARegisteredName)
{
    int chamadas = 0;
    // The routine captures the local `chamadas` by reference, so the registration must be
    // withdrawn before the test returns. Otherwise the registry would keep a routine that writes
    // to a dead variable.
    RegistraImpressaoNotaEntrada("IMPRIME_GADO", [&](JanelaNotaEntrada &, double nota) { chamadas += int(nota); });
    const struct {
        const char *nome;
        bool encontrada;
    } casos[] = {{"", false}, {"   ", false}, {"IMPRIME_OUTRA", false}, {"IMPRIME_GADO", true}, {" IMPRIME_GADO ", true}};
    JanelasNotasSubstituta janelas;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            auto janela = janelas.NotaEntrada(nullptr, 1, 7, 70);
            // An unknown name throws on this statement, which skips the expectation after it.
            // Reaching the next line therefore means the name was found, and the catch block
            // covers the opposite outcome.
            RotinaImpressaoNotaEntrada(c.nome)(*janela, 7);
            EXPECT_TRUE(c.encontrada);
        } catch (const ErroCarregandoDll &e) {
            EXPECT_FALSE(c.encontrada);
            EXPECT_EQ(e.Message(), "erro tratado");
        }
    }
    EXPECT_EQ(chamadas, 14);
    // The outgoing routines are a registry of their own.
    EXPECT_THROW(RotinaImpressaoNotaSaida("IMPRIME_GADO"), ErroCarregandoDll);
    // Registering a null routine under a name withdraws it, and the lookup that follows must then
    // fail as for a name never registered. This also drops the reference to `chamadas`.
    RegistraImpressaoNotaEntrada("IMPRIME_GADO", nullptr);
    EXPECT_THROW(RotinaImpressaoNotaEntrada("IMPRIME_GADO"), ErroCarregandoDll);
}

} // namespace

// ---- The returns tab and the return notes ---------------------------------------

#include "DescontoFixture.h"
#include "EditorAcertoFixture.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Messages.h"

#include <QTabWidget>

namespace {

using namespace orvik;
using namespace settlement::testing;

// Settlement 50 of the order's lot with the rancher's note 501 (1,000.00), the
// return categories and natures, the rancher as a customer, Boi in the
// producer note, and two payment lines.
class DevolucaoAcertoTest : public NotasAcertoTest {
protected:
    // The base set-up has to run first, because several statements here are UPDATEs that change
    // existing rows only. Run earlier they would match nothing, raise no error, and leave the
    // settlement without its return parameters.
    void SetUp() override
    {
        NotasAcertoTest::SetUp();
        // Two values here decide results much later. Species 1 gets an item of ten heads in the
        // producer note, which is what makes it acceptable in a return line while species 2 is
        // refused. The sequence is set to 900, so its next value is 901, well away from the low
        // keys that tests insert by hand.
        exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (110, 'Pecuarista', 10);"
             "INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade)"
             "  VALUES (9, 'Devolução de Gado', 'F');"
             "UPDATE orvik_pec.parametros SET categoria_devolucao_entrada = 9, categoria_devolucao_saida = 4,"
             "  natureza_dev_dentro_estado = 5.201, natureza_dev_fora_estado = 6.201, unidade_medida_nota_entrada = 'CB',"
             "  serie = '7' WHERE codigo_empresa = 1;"
             "UPDATE orvik_ven.parametros SET especie_dev_materia_prima = 'NF', serie_dev_materia_prima = '1',"
             "  controla_numeracao_nota = 1;"
             "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor,"
             "  id_especie_gado, quantidade) VALUES (1, 1, 1, 10);"
             "INSERT INTO orvik_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'BOVINOS');"
             "UPDATE orvik_pec.especie_gado SET id_grupo_especie = 1;"
             "UPDATE orvik_mat.parametro_materiais SET gerar_ocorrencia = 1 WHERE codigo_empresa = 1;"
             "UPDATE orvik_pec.acerto SET devolucao_financeira = 'OC' WHERE id_acerto = 50;"
             "SELECT setval('orvik_pec.sq_acerto_devolucao', 900)");
        nota(501, "J", 1000, "1");
        // The UPDATE has no WHERE clause, so it reaches the invoices stored up to this point and
        // must stay after the note is created. The two payment lines are half of the settlement
        // each, which lets the tests tell a deduction written whole on both lines from one that is
        // split.
        exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A';"
             "INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, percentagem,"
             "  valor, situacao_pagamento) VALUES (1, 50, CURRENT_DATE, 50, 500, 'C'), (2, 50, CURRENT_DATE, 50, 500, 'C')");
    }
    // An individual's settlement (the same rows, ACERTO_PESSOA_JURIDICA 0).
    void pessoaFisica(int soma)
    {
        // With `soma` at 1 the return is summed into the settlement's own note and only the
        // outgoing return note is generated. With 0 the individual gets both an incoming and an
        // outgoing one.
        exec(QString("UPDATE orvik_pec.acerto SET acerto_pessoa_juridica = 0 WHERE id_acerto = 50;"
                     "UPDATE orvik_pec.parametros SET soma_devolucao_nota_entrada = %1 WHERE codigo_empresa = 1")
                 .arg(soma));
    }
    // A line typed in the grid: kind, then species, quantity and unit value,
    // leaving each column as a user does; the last column left posts it.
    static void digitaLinha(TF_ItemFaturamentoDetalhe &e, const QString &tipo, int especie, int quantidade,
                            double unitario)
    {
        // The checks hang on leaving a column, not on setting a field, so the order of moves
        // matters here. Column 0 is the kind, 4 the quantity and 5 the unit value. Moving on to
        // column 6 leaves the unit value and posts the row.
        Query &q = *e.Q_Devolucao;
        e.DBGrid5->SetSelectedIndex(0);
        q.FieldByName("DESCRICAO_TIPO").SetAsString(tipo);
        e.DBGrid5->SetSelectedIndex(1);
        // A refused kind can drop the row as soon as its column is left. The dataset is then back
        // in browse state and the remaining fields can't be typed, so the helper stops quietly and
        // the caller checks the message.
        if (q.State() == DataSetState::Browse)
            return;
        // Zero means the user typed nothing in this column. The field is then left alone instead
        // of being set to 0, and the same holds for the quantity and the unit value below.
        if (especie)
            q.FieldByName("ID_ESPECIE_GADO").SetAsInteger(especie);
        e.DBGrid5->SetSelectedIndex(4);
        if (quantidade)
            q.FieldByName("QUANTIDADE").SetAsInteger(quantidade);
        e.DBGrid5->SetSelectedIndex(5);
        if (unitario)
            q.FieldByName("VALOR_UNITARIO").SetAsFloat(unitario);
        e.DBGrid5->SetSelectedIndex(6);
    }
    // Both helpers read the table and not the editor's dataset, so comparisons made with them see
    // what was stored and not what is merely pending in the form.
    QVariantMap valores() { return SelectRow("SELECT valor_bruto, valor_liquido FROM orvik_pec.acerto WHERE id_acerto = 50"); }
    QVariantMap notas()
    {
        // A return note that was never generated and one that was detached both read as 0 here, so
        // tests can compare the key with 0 or ask for it to be greater.
        return SelectRow("SELECT NVL(seq_nota_entrada_devolucao, 0) AS entrada, NVL(seq_nota_saida_devolucao, 0) AS saida"
                         "  FROM orvik_pec.acerto WHERE id_acerto = 50");
    }
};

// The cases build on each other and can't be reordered or run alone: up to the missing customer,
// each statement repairs the setting that the case before it broke and then breaks the next one.
// The last case leaves the customer deleted, yet expects only the message about the missing note.
TEST_F(DevolucaoAcertoTest, AddingALineIsRefusedUntilTheSettlementCanTakeReturns)
{
    const QString categorias = QString::fromUtf8(" não parametrizada! Verifique em parâmetros Compra Gado Aba "
                                                 "Faturamento - Categoria.");
    const QString naturezas = QString::fromUtf8(" não parametrizada! Verifique em parâmetros Compra Gado Aba "
                                                "Faturamento - Natureza Operação.");
    const struct {
        const char *caso;
        const char *sql;
        QString mensagem;
    } casos[] = {
        {"no entry return category", "UPDATE orvik_pec.parametros SET categoria_devolucao_entrada = NULL",
         QString::fromUtf8("Categoria Devolução NF Entrada") + categorias},
        {"no exit return category",
         "UPDATE orvik_pec.parametros SET categoria_devolucao_entrada = 9, categoria_devolucao_saida = NULL",
         QString::fromUtf8("Categoria Devolução NF Saída") + categorias},
        {"no in-state nature",
         "UPDATE orvik_pec.parametros SET categoria_devolucao_saida = 4, natureza_dev_dentro_estado = NULL",
         QString::fromUtf8("Natureza Operação Devolução Dentro Estado") + naturezas},
        {"no out-of-state nature",
         "UPDATE orvik_pec.parametros SET natureza_dev_dentro_estado = 5.201, natureza_dev_fora_estado = NULL",
         QString::fromUtf8("Natureza Operação Devolução Fora Estado") + naturezas},
        {"a rancher who is no customer",
         "UPDATE orvik_pec.parametros SET natureza_dev_fora_estado = 6.201; DELETE FROM orvik_fin.cliente",
         QString::fromUtf8("O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!")},
        {"no note on the settlement", "DELETE FROM orvik_pec.acerto_nota_fiscal",
         QString::fromUtf8("Necessário informar a nota fiscal do produtor antes de informar a devolução !")},
    };
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Devolucoes);
        // The financial panel shows for this legal entity, while an individual whose returns
        // aren't summed doesn't see it. Its lookup is enabled only because there is no return line
        // yet; the first stored line disables it.
        EXPECT_TRUE(e.Panel_Financeiro->isVisibleTo(&e));
        EXPECT_TRUE(e.DBLKFinanceiro->isEnabled());
        for (const auto &c : casos) {
            exec(c.sql);
            e.AbreNotas();
            // A new script for each case keeps the messages apart, so the comparison with a
            // one-element list also proves that the click stopped at the first failed check.
            MessageScript m;
            e.SpeedButton13->Click();
            EXPECT_EQ(m.texts(), QStringList{c.mensagem}) << c.caso;
            // The refusal must come before a row is started. A dataset left in insert state would
            // carry a half-open line into the next case.
            EXPECT_EQ(e.Q_Devolucao->State(), DataSetState::Browse) << c.caso;
        }
    });
    // None of the six refusals may leave a line behind in the table, whatever the grid displays.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_devolucao"), 0);
}

// Three attempts are made in one editor: a kind that is refused, a species that is refused, and a
// line that is stored. Ten heads at 100.00 make 1,000.00, which is added to both the gross and the
// net value. Deleting that line in a second editor must undo every effect checked before it.
TEST_F(DevolucaoAcertoTest, AnIndividualAddsHeadsOfASpeciesOfTheProducerNotesOnly)
{
    pessoaFisica(1);
    const QVariantMap antes = valores();
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Devolucoes);
        Query &q = *e.Q_Devolucao;
        {
            // "Valor" is a legal entity's kind.
            e.SpeedButton13->Click();
            // Setting a field needs a row in insert state, so the test stops here if the button
            // didn't start one, instead of failing later with a less telling error.
            ASSERT_EQ(q.State(), DataSetState::Insert);
            MessageScript m;
            e.DBGrid5->SetSelectedIndex(0);
            q.FieldByName("DESCRICAO_TIPO").SetAsString("Valor");
            e.DBGrid5->SetSelectedIndex(1);
            EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Atenção! Devolução do Tipo \"Valor\" só é permitida "
                                                               "para Acerto de Pessoa Jurídica!")});
            // A refused kind sends the cursor back to the kind column and keeps the row open for
            // correction, which is why the test has to cancel the row itself.
            EXPECT_EQ(e.DBGrid5->SelectedIndex(), 0);
            q.Cancel();
        }
        {
            // Vaca is in no producer note of the order.
            e.SpeedButton13->Click();
            MessageScript m;
            digitaLinha(e, "Unidade", 2, 3, 50);
            // The post may end in an abort once the message has been displayed, and that is
            // swallowed. What counts is checked afterwards: exactly one message and no row left
            // open.
            try {
                e.PostaDevolucaoPendente();
            } catch (const AbortException &) {
            }
            EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Atenção!\rEspécie não lançada no Recebimento de Gado. "
                                                               "Verifique!")});
            EXPECT_EQ(q.State(), DataSetState::Browse);
        }
        // Ten heads of Boi at 100.00: leaving "Valor Un." stores the line and starts the next one.
        e.SpeedButton13->Click();
        MessageScript m;
        m.answerDefaults();
        digitaLinha(e, "Unidade", 1, 10, 100);
        EXPECT_TRUE(m.texts().isEmpty()) << m.texts().join('|').toStdString();
        // Storing the line may already have opened an empty row after it. That row is cancelled so
        // the count below covers stored lines only.
        if (q.State() == DataSetState::Insert)
            q.Cancel();
        EXPECT_EQ(q.RecordCount(), 1);
        // Once a line exists the financial choice is locked. It opens again when the last line is
        // deleted, as the second half of the test checks.
        EXPECT_FALSE(e.DBLKFinanceiro->isEnabled());
        SavePicture(&e, "editor-acerto-devolucoes");
    });
    const QVariantMap depois = valores();
    // The return raises the settlement by 10 x 100.00, so gross and net must both be exactly
    // 1,000.00 above the values read before the editor was opened.
    EXPECT_DOUBLE_EQ(depois.value("VALOR_BRUTO").toDouble(), antes.value("VALOR_BRUTO").toDouble() + 1000);
    EXPECT_DOUBLE_EQ(depois.value("VALOR_LIQUIDO").toDouble(), antes.value("VALOR_LIQUIDO").toDouble() + 1000);
    // Summed into the settlement's own note: only the outgoing return note.
    const QVariantMap n = notas();
    EXPECT_EQ(n.value("ENTRADA").toInt(), 0);
    ASSERT_GT(n.value("SAIDA").toInt(), 0);
    const QVariantMap saida = SelectRow(QString("SELECT especie, serie, nota_saida, origem, situacao, total_produtos,"
                                                " quantidade_volumes, especie_volumes, codigo_cliente,"
                                                " sequencial_categoria_pedido FROM orvik_mat.nota_saida"
                                                " WHERE sequencial_nota_saida = %1")
                                            .arg(n.value("SAIDA").toInt()));
    // The species and series come from the sales parameters written in the set-up, not from the
    // purchase parameters, whose series is '7'.
    EXPECT_EQ(saida.value("ESPECIE").toString(), "NF");
    EXPECT_EQ(saida.value("SERIE").toString(), "1");
    // There is no earlier outgoing note, so the numbering starts at 1.
    EXPECT_EQ(saida.value("NOTA_SAIDA").toInt(), 1);
    EXPECT_EQ(saida.value("ORIGEM").toString(), "M");
    EXPECT_EQ(saida.value("SITUACAO").toString(), "G");
    EXPECT_DOUBLE_EQ(saida.value("TOTAL_PRODUTOS").toDouble(), 1000);
    // The unit configured in the set-up is 'CB', and the ten heads become the note's volumes.
    // Their description is that of the species' group, "BOVINOS", not of the species itself. The
    // kilogram test below expects no volume species at all.
    EXPECT_EQ(saida.value("QUANTIDADE_VOLUMES").toInt(), 10);
    EXPECT_EQ(saida.value("ESPECIE_VOLUMES").toString(), "BOVINOS");
    EXPECT_EQ(saida.value("CODIGO_CLIENTE").toInt(), 110);
    EXPECT_EQ(saida.value("SEQUENCIAL_CATEGORIA_PEDIDO").toInt(), 4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_fis.tributacao_saida"), 1);
    // Each payment line carries the whole 1,000.00 as its deduction, although each stands for only
    // 50 per cent of the settlement.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE valor_abatimento_dev = 1000"), 2);

    // Deleting the line gives the value back and removes the note.
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        // The editor is opened afresh, so this also proves that the line is read back from the
        // database. Without it the delete button would have nothing to act on.
        ASSERT_EQ(e.Q_Devolucao->RecordCount(), 1);
        MessageScript m;
        m.answerDefaults();
        e.SpeedButton14->Click();
        EXPECT_TRUE(m.texts().isEmpty()) << m.texts().join('|').toStdString();
        EXPECT_EQ(e.Q_Devolucao->RecordCount(), 0);
        EXPECT_TRUE(e.DBLKFinanceiro->isEnabled());
    });
    EXPECT_DOUBLE_EQ(valores().value("VALOR_BRUTO").toDouble(), antes.value("VALOR_BRUTO").toDouble());
    EXPECT_DOUBLE_EQ(valores().value("VALOR_LIQUIDO").toDouble(), antes.value("VALOR_LIQUIDO").toDouble());
    EXPECT_EQ(notas().value("SAIDA").toInt(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_mat.nota_saida"), 0);
    // The deduction must go back to NULL and not merely to zero; a zero would still be counted
    // here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE valor_abatimento_dev IS NOT NULL"), 0);
}

// Here the returns aren't summed and the unit is the kilogram, so the typed quantity is a weight:
// 250 at 4.00 makes 1,000.00. Both notes must exist, each with its item, and both must take their
// tax data from the same species item.
TEST_F(DevolucaoAcertoTest, AnIndividualWithoutSummingGetsBothNotesWithTheirItems)
{
    pessoaFisica(0);
    exec("UPDATE orvik_pec.parametros SET unidade_medida_nota_entrada = 'KG';"
         "INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma');"
         // The tax data come from the first species item by key, whatever order the rows were stored in.
         "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,"
         "  codigo_situacao_tributaria, aliquota_icms) SELECT k, sequencial_nota_entrada, 1, s, a FROM"
         "  orvik_pec.acerto_nota_fiscal, (VALUES (5, '040', 0), (3, '090', 12)) AS v(k, s, a)"
         "  WHERE id_acerto_nota_fiscal = 501");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        EXPECT_FALSE(e.Panel_Financeiro->isVisibleTo(&e));
        e.SpeedButton13->Click();
        // The new row is filled with the description of the configured unit, which is why 'KG' had
        // to be inserted in the unit table first.
        ASSERT_EQ(e.Q_Devolucao->FieldByName("DESCRICAO_UNIDADE_MEDIDA").AsString(), "Quilograma");
        MessageScript m;
        m.answerDefaults();
        digitaLinha(e, "Unidade", 1, 250, 4);
        // The next row, left untouched, is dropped without a word.
        ASSERT_EQ(e.Q_Devolucao->State(), DataSetState::Insert);
        // Posting an untouched row cancels it and then aborts, so that the caller's own action
        // stops too. Only the message is left out, unlike a refused row, which tells the user why.
        EXPECT_THROW(e.PostaDevolucaoPendente(), AbortException);
        EXPECT_EQ(e.Q_Devolucao->RecordCount(), 1);
        EXPECT_TRUE(m.texts().isEmpty()) << m.texts().join('|').toStdString();
    });
    const QVariantMap n = notas();
    ASSERT_GT(n.value("ENTRADA").toInt(), 0);
    ASSERT_GT(n.value("SAIDA").toInt(), 0);
    const QVariantMap entrada = SelectRow(QString("SELECT tipo, situacao, origem, serie, especie, valor_total,"
                                                  " sequencial_categoria_entrada, codigo_fornecedor FROM"
                                                  " orvik_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                                              .arg(n.value("ENTRADA").toInt()));
    // The incoming note is a document of the return itself, marked 'D', and is filed under
    // category 9, the entry return category of the set-up.
    EXPECT_EQ(entrada.value("TIPO").toString(), "D");
    EXPECT_EQ(entrada.value("SITUACAO").toString(), "F");
    EXPECT_EQ(entrada.value("SERIE").toString(), "2");
    EXPECT_DOUBLE_EQ(entrada.value("VALOR_TOTAL").toDouble(), 1000);
    EXPECT_EQ(entrada.value("SEQUENCIAL_CATEGORIA_ENTRADA").toInt(), 9);
    EXPECT_EQ(entrada.value("CODIGO_FORNECEDOR").toInt(), 700);
    const QVariantMap item = SelectRow(QString("SELECT quantidade, valor_total_item, codigo_unidade_medida,"
                                               " codigo_situacao_tributaria, aliquota_icms, codigo_natureza_operacao"
                                               " FROM orvik_pec.item_descricao_nota WHERE sequencial_nota_entrada = %1")
                                           .arg(n.value("ENTRADA").toInt()));
    EXPECT_EQ(item.value("QUANTIDADE").toInt(), 250);
    EXPECT_DOUBLE_EQ(item.value("VALOR_TOTAL_ITEM").toDouble(), 1000);
    EXPECT_EQ(item.value("CODIGO_UNIDADE_MEDIDA").toString(), "KG");
    // The species items have keys 5 ('040', 0) and 3 ('090', 12), stored in that order. The lowest
    // key wins, so '090' and 12 are expected even though that row was written second.
    EXPECT_EQ(item.value("CODIGO_SITUACAO_TRIBUTARIA").toString(), "090");
    EXPECT_DOUBLE_EQ(item.value("ALIQUOTA_ICMS").toDouble(), 12);
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM orvik_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1")
                        .arg(n.value("ENTRADA").toInt())),
              1);
    // Kilograms: the outgoing item carries the weight, no heads and no volume species.
    const QVariantMap servico = SelectRow("SELECT quantidade, peso, valor_total, codigo_unidade_medida, tipo,"
                                          " codigo_natureza_operacao, icms FROM orvik_mat.item_nota_servico");
    // In kilograms the 250 goes to the weight and the quantity stays 0. Both are checked, since a
    // weight copied into the heads as well would still give the right total.
    EXPECT_DOUBLE_EQ(servico.value("QUANTIDADE").toDouble(), 0);
    EXPECT_DOUBLE_EQ(servico.value("PESO").toDouble(), 250);
    EXPECT_DOUBLE_EQ(servico.value("VALOR_TOTAL").toDouble(), 1000);
    EXPECT_EQ(servico.value("CODIGO_UNIDADE_MEDIDA").toString(), "KG");
    // This is the in-state nature from the parameters; the out-of-state one is 6.201, so picking
    // the wrong one fails here.
    EXPECT_DOUBLE_EQ(servico.value("CODIGO_NATUREZA_OPERACAO").toDouble(), 5.201);
    // The rate comes from the species item with key 3, the same one the incoming item used, so the
    // two notes agree on the tax.
    EXPECT_DOUBLE_EQ(servico.value("ICMS").toDouble(), 12);
    EXPECT_TRUE(SelectValue("SELECT especie_volumes FROM orvik_mat.nota_saida").isNull());
    // The deduction on the payment lines is the same whether or not the return is summed into the
    // settlement's note: the full 1,000.00 on both.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE valor_abatimento_dev = 1000"), 2);
}

// The amount of a "Valor" return isn't typed but worked out on leaving the kind column: the notes
// total 1,000.00 and the settlement's gross is 700.00, so 300.00 is proposed. When the notes no
// longer exceed the gross, the row is refused and dropped.
TEST_F(DevolucaoAcertoTest, ALegalEntityReturnsWhatTheNotesExceedTheSettlementBy)
{
    exec("UPDATE orvik_pec.acerto SET valor_bruto = 700 WHERE id_acerto = 50");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        e.SpeedButton13->Click();
        Query &q = *e.Q_Devolucao;
        MessageScript m;
        m.answerDefaults();
        e.DBGrid5->SetSelectedIndex(0);
        q.FieldByName("DESCRICAO_TIPO").SetAsString("Valor");
        e.DBGrid5->SetSelectedIndex(1);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_TOTAL").AsFloat(), 300);
        // For this kind the quantity column is locked and the total can be edited, as the line
        // stands for an amount and not for heads.
        EXPECT_TRUE(e.DBGrid5->Column(4)->ReadOnly());
        EXPECT_FALSE(e.DBGrid5->Column(6)->ReadOnly());
        e.PostaDevolucaoPendente();
        EXPECT_TRUE(m.texts().isEmpty()) << m.texts().join('|').toStdString();
        // Nothing is left to return: a second value return is discarded.
        e.Acerto().FieldByName("VALOR_BRUTO").SetAsFloat(1000);
        e.SpeedButton13->Click();
        // The second attempt gets a script of its own, so its single warning is checked apart from
        // the first attempt, which had to be silent.
        MessageScript outra;
        e.DBGrid5->SetSelectedIndex(0);
        q.FieldByName("DESCRICAO_TIPO").SetAsString("Valor");
        e.DBGrid5->SetSelectedIndex(1);
        EXPECT_EQ(outra.texts(), QStringList{QString::fromUtf8("Atenção! Não existe valor para ser devolvido!")});
        // Unlike the refused kind of an individual, which stays open for correction, this row is
        // discarded at once and only the stored line remains.
        EXPECT_EQ(q.State(), DataSetState::Browse);
        EXPECT_EQ(q.RecordCount(), 1);
    });
    // A legal entity gets the outgoing note only, its item in "UN" with the value returned.
    EXPECT_EQ(notas().value("ENTRADA").toInt(), 0);
    const QVariantMap servico = SelectRow("SELECT quantidade, valor_total, codigo_unidade_medida, tipo_devolucao"
                                          " FROM orvik_mat.item_nota_servico");
    // The configured unit is 'CB' in this test, so "UN" shows that a value return doesn't take its
    // unit from the parameters.
    EXPECT_EQ(servico.value("CODIGO_UNIDADE_MEDIDA").toString(), "UN");
    EXPECT_DOUBLE_EQ(servico.value("VALOR_TOTAL").toDouble(), 300);
    EXPECT_EQ(servico.value("TIPO_DEVOLUCAO").toString(), "V");
    EXPECT_EQ(SelectValue("SELECT quantidade_volumes FROM orvik_mat.nota_saida").toInt(), 0);
    // A legal entity's return isn't deducted from the payment lines, in contrast to an
    // individual's. Both NULL and 0 are accepted as no deduction.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE valor_abatimento_dev IS NOT NULL"
                    " AND valor_abatimento_dev <> 0"),
              0);
}

// Storing a line, generating its note and raising the settlement's values must succeed or fail as
// one. The tax routine runs for a note, so by the time it fails other rows may already have been
// written, and all of them have to be undone.
TEST_F(DevolucaoAcertoTest, AFailingTaxProcedureLeavesNoLineNoNoteAndTheValuesAsTheyWere)
{
    pessoaFisica(1);
    // The signature is kept and only the body is replaced, so the application's call still
    // resolves and fails inside the routine, with a text the test can look for.
    exec("CREATE OR REPLACE FUNCTION pkg_tributacao_saida.gera_tributacao_devolucao_gado(p_nota numeric)"
         " RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'tributacao indisponivel'; END $$");
    const QVariantMap antes = valores();
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        e.SpeedButton13->Click();
        MessageScript m;
        m.answerDefaults();
        // Leaving "Valor Un." stores the line; the failure reaches the user as the save's message.
        digitaLinha(e, "Unidade", 1, 10, 100);
        // Asserted and not merely expected, because the checks below read the first message, which
        // doesn't exist in an empty list.
        ASSERT_EQ(m.texts().size(), 1);
        EXPECT_TRUE(m.texts().first().startsWith(QString::fromUtf8("Erro ao gerar a Nota de Saída: \r")))
            << m.texts().first().toStdString();
        EXPECT_TRUE(m.texts().first().contains("tributacao indisponivel"));
        EXPECT_EQ(e.Q_Devolucao->RecordCount(), 0);
    });
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_devolucao"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_mat.nota_saida"), 0);
    EXPECT_EQ(notas().value("SAIDA").toInt(), 0);
    // The whole row is compared, so neither the gross nor the net value may keep the 1,000.00 of
    // the line that failed.
    EXPECT_EQ(valores(), antes);
}

// The numbering of a new outgoing return note.
TEST_F(DevolucaoAcertoTest, TheOutgoingReturnNoteIsNumberedByTheCompanysScheme)
{
    abre();
    // The counter holds the last number used, so the production case must give 41 + 1 = 42. The
    // other cases must ignore it.
    exec("INSERT INTO orvik_mat.numeracao_nfe (codigo_empresa, modelo, serie, ultimo_numero) VALUES (1, 'NF', '1', 41)");
    const struct {
        const char *caso;
        int nfe, ambiente;
        const char *calculo;
        int ultimaSaida;
        double esperado;
    } casos[] = {
        {"NF-e in production takes the emitter's counter", 1, 1, "", 0, 42},
        {"METODO_A takes the note's own key", 0, 0, "METODO_A", 0, 77},
        {"after 999998 comes 999999", 0, 0, "", 999998, 999999},
        {"1000000 is skipped", 0, 0, "", 999999, 1000001},
        {"without notes the first is 1", 0, 0, "", 0, 1},
    };
    for (const auto &c : casos) {
        // Each case starts with no outgoing notes, so a number stored for one case can't affect
        // the next. An empty method is written as NULL.
        exec(QString("DELETE FROM orvik_mat.nota_saida; UPDATE orvik.config_orvik SET calculo_faturamento = NULLIF('%1', '')")
                 .arg(c.calculo));
        // Two notes are planted for a non-zero last number. The one of company 1 has its species
        // in lower case and must still count. The one of company 2 is ten higher and must not:
        // with 999998 planted, the answer is 999999 and not 1000009.
        if (c.ultimaSaida)
            exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, serie,"
                         " nota_saida) VALUES (5, 1, 'nf', '1', %1), (6, 2, 'NF', '1', %2)")
                     .arg(c.ultimaSaida)
                     .arg(c.ultimaSaida + 10));
        // The flags are set straight on the open form, so each case chooses its scheme without
        // reloading the settlement.
        cabecalho->utiliza_nfe = c.nfe;
        cabecalho->tipo_ambiente = c.ambiente;
        QString especie, serie;
        double numero = 0;
        // The first argument is the note's own key. Only METODO_A returns it as the number, so 77
        // in another case would mean the wrong scheme was taken.
        cabecalho->ProximoNumeroNFSaida(77, especie, serie, numero);
        EXPECT_EQ(numero, c.esperado) << c.caso;
        EXPECT_EQ(especie, "NF") << c.caso;
        EXPECT_EQ(serie, "1") << c.caso;
    }
}

// A legal entity's outgoing return note of 300.00, stored through the tab.
class NotaDevolucaoTest : public DevolucaoAcertoTest {
protected:
    // The note is made by the same steps a user takes, so the tests below start from a line, a
    // note and an item that belong together. The gross is lowered to 700 before the editor opens,
    // which leaves 300.00 to return.
    void SetUp() override
    {
        DevolucaoAcertoTest::SetUp();
        exec("UPDATE orvik_pec.acerto SET valor_bruto = 700 WHERE id_acerto = 50");
        editor([&](TF_ItemFaturamentoDetalhe &e) {
            e.SpeedButton13->Click();
            e.DBGrid5->SetSelectedIndex(0);
            e.Q_Devolucao->FieldByName("DESCRICAO_TIPO").SetAsString("Valor");
            e.DBGrid5->SetSelectedIndex(1);
            e.PostaDevolucaoPendente();
        });
        saida = notas().value("SAIDA").toInt();
        // A fatal failure in the set-up keeps the test body from running, so no test goes on with
        // key 0.
        ASSERT_GT(saida, 0);
    }
    // The header's notes list on the outgoing return note.
    void naSaida()
    {
        // The list is reloaded before the search, since tests change the note's state directly in
        // the table. A fatal failure in here ends only this helper, not the test that called it.
        cabecalho->AbreNotas();
        ASSERT_TRUE(cabecalho->Q_ExibeNF->Locate("SEQUENCIAL_NOTA", saida));
        ASSERT_EQ(cabecalho->Q_ExibeNF->FieldByName("TIPO_NOTA").AsString(), "D");
    }
    int saida = 0;
};

// The note is taken through its states in order: not yet printed, it can't be cancelled; printed
// ('I'), it blocks both new lines and deletions; cancelled ('C'), it lets the line go. Each step
// depends on the state the one before it left in the table.
TEST_F(NotaDevolucaoTest, APrintedNoteFreezesTheLinesUntilItIsCancelled)
{
    naSaida();
    EXPECT_EQ(cabecalho->Q_ExibeNF->FieldByName("ENTRADASAIDA").AsString(), "S");
    EXPECT_EQ(cabecalho->Q_ExibeNF->FieldByName("SITUACAO").AsString(), "D");
    {
        // An unprinted note is not cancelled.
        MessageScript m;
        cabecalho->SpeedButton13Click(nullptr);
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Esta nota não foi impressa, portanto não pode ser cancelada!")});
    }
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'I'");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        Query &q = *e.Q_Devolucao;
        // With the gross at 600 there is again something to return, so the new line gets past the
        // amount check and reaches the one for the printed note.
        e.Acerto().FieldByName("VALOR_BRUTO").SetAsFloat(600);
        e.SpeedButton13->Click();
        MessageScript m;
        e.DBGrid5->SetSelectedIndex(0);
        q.FieldByName("DESCRICAO_TIPO").SetAsString("Valor");
        e.DBGrid5->SetSelectedIndex(1);
        try {
            e.PostaDevolucaoPendente();
        } catch (const AbortException &) {
        }
        e.SpeedButton14->Click();
        // One message comes from trying to add and one from trying to delete, in that order. Both
        // name the note by its number, 1, and not by its key.
        EXPECT_EQ(m.texts(),
                  (QStringList{QString::fromUtf8("A NF de Devolução (1) já foi impressa, portanto não pode ser alterada."),
                               QString::fromUtf8("A NF de Devolução (1) já foi impressa, portanto não pode ser excluída.")}));
        EXPECT_EQ(q.RecordCount(), 1);
        // The gross is put back to the stored 700, so the change made only to reach the check
        // doesn't stay in the settlement.
        e.Acerto().FieldByName("VALOR_BRUTO").SetAsFloat(700);
    });
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_devolucao"), 1);

    // Cancelling the printed note keeps the typed reason; a dismissed box keeps none.
    const struct {
        const char *caso;
        bool responde;
        QString motivo;
    } casos[] = {{"the reason typed", true, "Valor errado"}, {"the box dismissed", false, ""}};
    // Each pass makes the note printed again and fills the remark with 'x'. The dismissed box
    // expects an empty remark, so the old text must be cleared and not just left alone. Dismissing
    // the box doesn't stop the cancellation either: the state is 'C' in both cases.
    for (const auto &c : casos) {
        exec("UPDATE orvik_mat.nota_saida SET situacao = 'I', observacoes_livros_fiscais = 'x'");
        naSaida();
        MessageScript m;
        if (c.responde)
            m.answerText(c.motivo);
        else
            m.cancelText();
        cabecalho->SpeedButton13Click(nullptr);
        // The two checks below read the first box shown, so the test must stop if there is none.
        ASSERT_EQ(m.shown().size(), 1u) << c.caso;
        EXPECT_EQ(m.shown().front().caption, QString::fromUtf8("Cancelamento de Nota")) << c.caso;
        EXPECT_EQ(m.shown().front().text, "Motivo") << c.caso;
        const QVariantMap n = SelectRow("SELECT situacao, observacoes_livros_fiscais FROM orvik_mat.nota_saida");
        EXPECT_EQ(n.value("SITUACAO").toString(), "C") << c.caso;
        EXPECT_EQ(n.value("OBSERVACOES_LIVROS_FISCAIS").toString(), c.motivo) << c.caso;
    }
    // The issuer cancels the notes it issued itself.
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'I';"
         "INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, situacao, emitente) VALUES (900, 'D', 0);"
         "UPDATE orvik_mat.nota_saida SET id_nota_fiscal = 900");
    {
        // With all three flags at 1, the note belongs to the issuer. The button then only points
        // the user there, without asking for a reason, and the note stays printed.
        cabecalho->utiliza_nfe = cabecalho->tipo_ambiente = cabecalho->tipo_emissor = 1;
        naSaida();
        MessageScript m;
        cabecalho->SpeedButton13Click(nullptr);
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor "
                                                           "Orvik.")});
        EXPECT_EQ(SelectValue("SELECT situacao FROM orvik_mat.nota_saida").toString(), "I");
        // The flags go back to 0 so that the last step runs without the electronic note, as the
        // earlier ones did.
        cabecalho->utiliza_nfe = cabecalho->tipo_ambiente = cabecalho->tipo_emissor = 0;
    }
    // Cancelled, the note is only detached when the line goes.
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'C', id_nota_fiscal = NULL");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        MessageScript m;
        m.answerDefaults();
        e.SpeedButton14->Click();
        EXPECT_EQ(e.Q_Devolucao->RecordCount(), 0) << m.texts().join('|').toStdString();
    });
    // The settlement loses its reference, but the cancelled note and its item stay in their
    // tables. Deleting the line of an unprinted note removes the note itself instead.
    EXPECT_EQ(notas().value("SAIDA").toInt(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_mat.nota_saida"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), 1);
}

// The substitute windows record each call as a line of text, and the order of those lines is what
// the test compares. An incoming and an outgoing note are both needed: they are printed from the
// same button but go through different windows and end in different messages.
TEST_F(NotaDevolucaoTest, PrintingHandsTheNoteToTheNoteWindowsAndEndsWithoutARoutine)
{
    settlement::JanelasNotasSubstituta *janelas = nullptr;
    {
        auto j = std::make_unique<settlement::JanelasNotasSubstituta>();
        // Ownership passes to the installed windows with the move, so this raw pointer only
        // observes. It stays valid until the guard below uninstalls them.
        janelas = j.get();
        settlement::InstalaJanelasNotas(std::move(j));
    }
    // The guard uninstalls the windows on every way out, including the early return of a failed
    // assertion, so later tests don't inherit them.
    struct Remove {
        ~Remove() { settlement::InstalaJanelasNotas(nullptr); }
    } remove;
    // An individual's incoming return note of the same returns.
    exec("UPDATE orvik_pec.acerto SET acerto_pessoa_juridica = 0 WHERE id_acerto = 50");
    // With the settlement turned into an individual's, generating again adds the incoming note.
    // The outgoing one keeps the key found in the set-up, which is used again further down.
    cabecalho->GeraDevolucao();
    const int entrada = notas().value("ENTRADA").toInt();
    ASSERT_GT(entrada, 0);
    cabecalho->AbreNotas();
    ASSERT_TRUE(cabecalho->Q_ExibeNF->Locate("SEQUENCIAL_NOTA", entrada));
    EXPECT_EQ(cabecalho->Q_ExibeNF->FieldByName("ENTRADASAIDA").AsString(), "E");
    const struct {
        const char *caso;
        const char *sql;
        QStringList mensagens;
        QStringList registro;
    } casos[] = {
        {"no ICMS group", "UPDATE orvik_pec.parametros SET sequencial_grupo_icms = NULL",
         {QString::fromUtf8("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a "
                            "Empresa1.\rPara continuar faça a parametrização necessária.")},
         {}},
        {"the group set, NF-e off, no routine registered", "UPDATE orvik_pec.parametros SET sequencial_grupo_icms = 3",
         {QString::fromUtf8("Não foi possível executar a impressão da(s) nota(s)!")},
         {QString("NotaEntrada %1").arg(entrada)}},
    };
    // The order of the cases counts, as the second statement supplies the group the first one
    // removed. Without a group the button stops before any window is opened, so the record stays
    // empty; with it the window opens and only the missing routine ends the printing.
    for (const auto &c : casos) {
        exec(c.sql);
        janelas->registro.clear();
        // The list is positioned again before each click, because the button acts on the current
        // row and the previous click may have moved or reloaded the list.
        cabecalho->Q_ExibeNF->Locate("SEQUENCIAL_NOTA", entrada);
        MessageScript m;
        cabecalho->SpeedButton11Click(nullptr);
        EXPECT_EQ(m.texts(), c.mensagens) << c.caso;
        EXPECT_EQ(janelas->registro, c.registro) << c.caso;
    }
    // A registered routine prints the note it is handed; NF-e in homologation also builds its text.
    double impressa = 0;
    settlement::RegistraImpressaoNotaEntrada("IMPRIME_GADO", [&](settlement::JanelaNotaEntrada &, double n) { impressa = n; });
    // The configured name has blanks around it on purpose: the lookup must ignore them, as it does
    // when called directly.
    exec("UPDATE orvik.config_orvik SET imprime_nota_servico_gado = ' IMPRIME_GADO '");
    cabecalho->utiliza_nfe = 1;
    cabecalho->tipo_ambiente = 2;
    janelas->registro.clear();
    {
        MessageScript m;
        cabecalho->Q_ExibeNF->Locate("SEQUENCIAL_NOTA", entrada);
        cabecalho->SpeedButton11Click(nullptr);
        EXPECT_TRUE(m.texts().isEmpty()) << m.texts().join('|').toStdString();
    }
    // The routine holds a reference to the local `impressa`, so it is withdrawn as soon as the
    // click is over.
    settlement::RegistraImpressaoNotaEntrada("IMPRIME_GADO", nullptr);
    EXPECT_EQ(impressa, entrada);
    // The window comes first and the text of the electronic note after it. The printing routine
    // isn't in this record; `impressa` proves that it ran and was handed the right key.
    EXPECT_EQ(janelas->registro,
              (QStringList{QString("NotaEntrada %1").arg(entrada), QString("GerarNFe FE %1").arg(entrada)}));
    // The outgoing note: its taxation generated when it has none, then its own message.
    exec("DELETE FROM orvik_fis.tributacao_saida");
    cabecalho->utiliza_nfe = 0;
    janelas->registro.clear();
    {
        MessageScript m;
        ASSERT_TRUE(cabecalho->Q_ExibeNF->Locate("SEQUENCIAL_NOTA", saida));
        cabecalho->SpeedButton11Click(nullptr);
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Não foi possível executar a impressão da nota!")});
    }
    // Since the tax rows were deleted beforehand, the window is asked to generate them before the
    // missing routine ends the printing.
    EXPECT_EQ(janelas->registro, (QStringList{QString("NotaSaida %1").arg(saida), QString("GeraTributacao %1").arg(saida)}));
    // The key of the note being printed is also left in this table under key 0.
    EXPECT_EQ(SelectValue("SELECT numero FROM orvik.clausula_in WHERE chave = 0").toInt(), saida);
    // Details open the note's editor.
    janelas->registro.clear();
    ASSERT_TRUE(cabecalho->Q_ExibeNF->Locate("SEQUENCIAL_NOTA", saida));
    cabecalho->SpeedButton14Click(nullptr);
    EXPECT_EQ(janelas->registro, (QStringList{QString("NotaSaida %1").arg(saida), QString("Altera %1").arg(saida)}));
}

// Closing through "e&Doc" generates the return notes a settlement with return lines lacks.
TEST_F(DevolucaoAcertoTest, ClosingThroughEdocGeneratesTheMissingReturnNotes)
{
    // The return line is written straight into the table, bypassing the tab that would have
    // generated its note. It comes before the form is opened, so that the form loads a settlement
    // with a line but no note.
    exec("UPDATE orvik_pec.acerto SET valor_bruto = 700 WHERE id_acerto = 50;"
         "INSERT INTO orvik_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, tipo, valor_total)"
         "  VALUES (1, 50, 'V', 300)");
    abre();
    // This confirms the starting point: opening the form must not generate the note by itself, or
    // the check after the click would prove nothing.
    ASSERT_EQ(notas().value("SAIDA").toInt(), 0);
    MessageScript m;
    m.answerDefaults();
    ModalScript modal;
    // The dialog the click may open is closed with a cancel so the test can't hang on it. The
    // outgoing note must exist all the same, so cancelling there doesn't take it back.
    modal.then([](QDialog &d) { d.done(mrCancel); });
    settlement::testing::erro([&] { cabecalho->SpeedButton15->Click(); });
    EXPECT_GT(notas().value("SAIDA").toInt(), 0);
    EXPECT_EQ(notas().value("ENTRADA").toInt(), 0);   // a legal entity gets the outgoing note only
}

} // namespace
