// Nature of operation, PIS/COFINS completeness, the line dialog's rule, other
// taxes that may be typed and the note's totals.
#include "NotasTestSupport.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/ui/Messages.h"
#include "notes_in/TributacaoNota.h"

#include <functional>

using namespace orvik;
using namespace orvik::notas_entrada;

namespace {

// Shares four natures of operation and one message probe among the tests below. Each test adds the
// other rows it needs.
class TributacaoTest : public notas_teste::NotasTest {
protected:
    void SetUp() override
    {
        NotasTest::SetUp();
        // One nature per kind the state rule tells apart: DE within the state, FE outside it, EI
        // abroad. 5.101 is also DE but has operation 'S', so refusing it proves that the operation
        // is checked as well as the code.
        exec("INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES "
             "(1.101, 'Compra dentro', 'E', 'DE'), (2.101, 'Compra fora', 'E', 'FE'), "
             "(3.101, 'Importação', 'E', 'EI'), (5.101, 'Venda', 'S', 'DE')");
    }

    // The message a step showed ("" when none); whether it aborted must agree.
    QString mensagem(const std::function<void()> &passo)
    {
        // Has to exist before the step runs, since the text is read back from it afterwards.
        MessageScript script;
        bool abortou = false;
        try {
            // Just AbortException is caught here; another exception type escapes and fails the
            // test instead of passing for a refusal.
            passo();
        } catch (const AbortException &) {
            abortou = true;
        }
        const QString texto = script.last() ? script.last()->text : QString();
        // Checked in both directions: a message without an abort fails, and so does an abort
        // without a message. Callers can therefore take "" to mean that the step ran through.
        EXPECT_EQ(abortou, !texto.isEmpty());
        return texto;
    }
};

TEST_F(TributacaoTest, NatureAgainstTheStates)
{
    // A supplier in EX requires an EI nature, a supplier in the company's own state requires DE,
    // and one in another state requires FE. The code is looked up first: "abc" gets the same
    // answer as the unknown 9.999, not a conversion error, and "1,101" with a comma finds 1.101.
    const struct { const char *natureza, *ufEmpresa, *ufFornecedor; QString mensagem; } casos[] = {
        {"9.999", "MS", "MS", "Natureza de Operação inexistente !"},
        {"5.101", "MS", "MS", "Natureza de Operação inexistente !"},
        {"abc", "MS", "MS", "Natureza de Operação inexistente !"},
        {"2.101", "MS", "MS", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {"1.101", "MS", "MS", ""},
        {"1,101", "MS", "MS", ""},
        {"1.101", "MS", "EX", "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
        {"3.101", "MS", "EX", ""},
        {"1.101", "MS", "GO", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
        {"2.101", "MS", "GO", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(mensagem([&] { ValidaNaturezaOperacao(c.natureza, c.ufEmpresa, c.ufFornecedor); }), c.mensagem)
            << c.natureza << " " << c.ufEmpresa << "/" << c.ufFornecedor;
    // Called outside the probe because the return value matters here: an accepted nature gives
    // back its name.
    EXPECT_EQ(ValidaNaturezaOperacao("2.101", "MS", "GO"), "Compra fora");
}

// The supplier's state: its property's town, else the entity's own state.
TEST_F(TributacaoTest, SupplierState)
{
    // The entity's state (SP) differs from its property's (GO), so each result below shows which
    // source supplied it.
    exec("UPDATE orvik_ven.entidade SET uf = 'SP' WHERE id_entidade = 100");
    exec("UPDATE orvik_ven.entidade SET uf = 'EX' WHERE id_entidade = 101");
    exec("INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Rio Verde', 'GO')");
    exec("INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('75900-000', 1)");
    // Property 9 reaches GO through its postal code and that code's town. Property 8 belongs to
    // the same entity but has no postal code, so it can only fall back to SP.
    exec("INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep) VALUES "
         "(9, 'Com CEP', 100, '75900-000'), (8, 'Sem CEP', 100, NULL)");
    EXPECT_EQ(UFFornecedor(100, 9), "GO");
    EXPECT_EQ(UFFornecedor(100, 8), "SP");
    // With property 0 the answer is still GO, not the entity's SP: the town of one of the entity's
    // properties is found without naming the property.
    EXPECT_EQ(UFFornecedor(100, 0), "GO");
    EXPECT_EQ(UFFornecedor(101, 0), "EX");
    // An unknown supplier gives an empty state and raises nothing.
    EXPECT_EQ(UFFornecedor(999, 0), "");
    EXPECT_EQ(UFEmpresa(1), "MS");
    EXPECT_EQ(SqlPesquisaNatureza("MS", "GO").last().trimmed(), "AND TIPO_NATUREZA = 'FE'");
    EXPECT_EQ(SqlPesquisaNatureza("MS", "MS").last().trimmed(), "AND TIPO_NATUREZA = 'DE'");
    // While the supplier's state is blank the type filter is left out, so the SQL ends at the
    // operation condition and lists entry natures of every type.
    EXPECT_EQ(SqlPesquisaNatureza("MS", "").last().trimmed(), "WHERE OPERACAO = 'E'");
}

TEST_F(TributacaoTest, PisCofinsOfAnItem)
{
    // Parallel to the messages below: with the columns before position i filled, message i is
    // expected. The order is that of the checks, so a reordered check needs both arrays changed.
    const char *colunas[] = {"CODIGO_BASE_CREDITO_PISCOFINS", "CODIGO_TIPO_CREDITO_PISCOFINS", "SITUACAO_TRIBUTARIA_PIS",
                             "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE",
                             "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", "CRED_PRESUMIDO_PISCOFINS"};
    const QString mensagens[] = {
        "É necessário informar a Base de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar o Tipo de Crédito no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar a Situação Tributária no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar a Base de Cálculo no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar a Alíquota Pis no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar o Valor do PIS no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar a Alíquota Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar o Valor do Cofins no Detalhes do Item da Nota de Entrada na Aba Pis/Cofins ! ",
        "É necessário informar o Crédito Presumido Pis/Cofins no Detalhes do Item da Nota de Entrada na Aba "
        "Pis/Cofins ! ",
    };
    Query item;
    // No row is expected for id -1; the query is opened for its columns, giving an insertable
    // record without a stored note.
    item.SQL.Assign({"SELECT * FROM ORVIK_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = -1"});
    item.CachedUpdates = true;
    item.Open();
    item.Insert();
    // Filled one column at a time, the message moves to the next missing one.
    for (size_t i = 0; i < std::size(colunas); ++i) {
        SCOPED_TRACE(colunas[i]);
        // Tested before the column is filled, while it is the first one missing.
        EXPECT_EQ(mensagem([&] { ValidaPisCofinsItem(item); }), mensagens[i]);
        item.FieldByName(colunas[i]).SetAsString("1");
    }
    EXPECT_EQ(mensagem([&] { ValidaPisCofinsItem(item); }), "");

    // Makes the item incomplete again. Otherwise the empty message after the method change would
    // prove nothing, as a full item passes anyway.
    item.FieldByName("VALOR_PIS_NFE").Clear();
    config("metodo_pis_cofins = 'METODO_A'");
    EXPECT_EQ(mensagem([&] { ValidaPisCofinsItem(item); }), "") << "METODO_A asks for nothing";
    item.Cancel();
}

TEST_F(TributacaoTest, LineDialogEnablingRule)
{
    // Filled by position, so the order of the flags must match the rows below. The first field is
    // the taxation that comes out of the rule, which can differ from the one passed in.
    struct Esperado { int tributacao; bool aliq, valor, zera, corresp, limpa, st; };
    // For tax 1 substitution is kept, with the value editable and the rate closed. For tax 2 it is
    // turned into Tributado, whose flags then apply, and st stays off throughout.
    const struct { int imposto, tributacao; Esperado e; } casos[] = {
        {1, Tributado, {Tributado, true, true, false, false, true, true}},
        {1, Isentas, {Isentas, false, false, true, true, false, true}},
        {1, Outras, {Outras, false, false, true, true, false, true}},
        {1, Diferenca, {Diferenca, false, false, true, true, false, true}},
        {1, SubstituicaoTributaria, {SubstituicaoTributaria, false, true, false, false, false, true}},
        {2, Tributado, {Tributado, true, true, false, false, true, false}},
        {2, Outras, {Outras, false, false, true, true, false, false}},
        {2, SubstituicaoTributaria, {Tributado, true, true, false, false, true, false}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.imposto << "/" << c.tributacao);
        const EstadoLinhaTributacao r = RegraLinhaTributacao(c.imposto, c.tributacao);
        EXPECT_EQ(r.tributacao, c.e.tributacao);
        EXPECT_EQ(r.aliquota_editavel, c.e.aliq);
        EXPECT_EQ(r.valor_editavel, c.e.valor);
        EXPECT_EQ(r.zera_aliquota_valor, c.e.zera);
        EXPECT_EQ(r.corresp_editavel, c.e.corresp);
        EXPECT_EQ(r.limpa_corresp, c.e.limpa);
        EXPECT_EQ(r.st_habilitada, c.e.st);
    }
    // The rate is a percentage: 1000 * 12 / 100 = 120.
    EXPECT_DOUBLE_EQ(ValorImposto(1000, 12), 120);
}

TEST_F(TributacaoTest, OtherTaxesThatMayBeTyped)
{
    for (int tipo : {1, 2, 3, 4, 11})
        EXPECT_TRUE(ImpostoGeradoPeloSistema(tipo)) << tipo;
    for (int tipo : {5, 6, 7, 12})
        EXPECT_FALSE(ImpostoGeradoPeloSistema(tipo)) << tipo;

    exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil')");
    exec("UPDATE orvik_fis.empresa SET codigo_pais = 55");
    exec("INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, saida) VALUES "
         "(5, 'IRRF', 1, 0), (8, 'ISS', 0, 1), (9, 'Outro', 1, 0)");
    // Tax 8 is linked to the country, so its refusal comes from the entry flag; tax 9 is an entry
    // tax, so its refusal comes from the missing link.
    exec("INSERT INTO orvik_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 5), (1, 8)");
    EXPECT_TRUE(ImpostoDoPais(5, 1));
    EXPECT_FALSE(ImpostoDoPais(8, 1)) << "an exit tax";
    EXPECT_FALSE(ImpostoDoPais(9, 1)) << "not a tax of the country";
}

TEST_F(TributacaoTest, TotalsFromTheItems)
{
    struct Caso {
        const char *nome;
        EntradaTotais e;
        Totais esperado;
    };
    // Gives every case the same small, distinct header amounts, then lets the case override them.
    // A header amount that leaks into a result shows up in the figures.
    auto entrada = [](std::function<void(EntradaTotais &)> f) {
        EntradaTotais e;
        e.total_produtos = 7;
        e.descontos = 10;
        e.frete = 20;
        e.despesas_acessorias = 5;
        e.valor_ipi = 3;
        e.valor_total = 9;
        f(e);
        return e;
    };
    // In the service case the retained 15 comes off the products (1000 - 15 = 985) while the total
    // stays 1000. Discount, freight and expenses from the header are ignored.
    const Caso casos[] = {
        {"serviço", entrada([](EntradaTotais &e) { e.total_itens = 1000; e.peso = 450; e.retidos = 15; }),
         {985, 0, 1000, 450, 450}},
        {"serviço com INAC", entrada([](EntradaTotais &e) {
             // With INAC the other taxes come off the total, 1000 - 100 = 900, and the products
             // stay at 1000.
             e.total_itens = 1000; e.integracao_inac = true; e.total_outros_impostos = 100; }),
         {1000, 0, 900, 0, 0}},
        {"automática com acertos", entrada([](EntradaTotais &e) {
             // The settlements supply the expenses (600) and the total (51000), and the weight of
             // 99 is dropped.
             e.automatica = true; e.total_itens = 50000; e.peso = 99; e.acertos_com_linhas = true;
             e.icms_origem_acertos = 600; e.bruto_acertos = 51000; }),
         {50000, 600, 51000, 0, 0}},
        {"automática sem acertos", entrada([](EntradaTotais &e) { e.automatica = true; e.total_itens = 50000; }),
         {50000, 0, 50000, 0, 0}},
        {"valor líquido", entrada([](EntradaTotais &e) {
             // Here the header amounts do count: 1000 - 10 + 20 + 5 + 3 - 1 = 1017. The retained 1
             // reduces the total, not the products as in a service note. Without items the
             // header's own 7 and 9 are kept.
             e.valor_liquido_total_nota = true; e.total_itens = 1000; e.peso = 10; e.retidos = 1; }),
         {1000, 5, 1000 - 10 + 20 + 5 + 3 - 1, 10, 10}},
        {"valor líquido sem itens", entrada([](EntradaTotais &e) { e.valor_liquido_total_nota = true; e.peso = 4; }),
         {7, 5, 9, 4, 4}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Totais t = CalculaTotais(c.e);
        EXPECT_DOUBLE_EQ(t.total_produtos, c.esperado.total_produtos);
        EXPECT_DOUBLE_EQ(t.despesas_acessorias, c.esperado.despesas_acessorias);
        EXPECT_DOUBLE_EQ(t.valor_total, c.esperado.valor_total);
        EXPECT_DOUBLE_EQ(t.peso_bruto, c.esperado.peso_bruto);
        EXPECT_DOUBLE_EQ(t.peso_liquido, c.esperado.peso_liquido);
    }
    EntradaTotais cabecalho = entrada([](EntradaTotais &e) { e.retidos = 2; e.integracao_inac = true; e.total_outros_impostos = 1; });
    // Comes to 22, with both the retained and the other taxes deducted.
    EXPECT_DOUBLE_EQ(TotalDoCabecalho(cabecalho), 7 - 10 + 20 + 5 + 3 - 2 - 1);
    // Zero products short-circuits the sum: the remaining amounts would otherwise give 15.
    cabecalho.total_produtos = 0;
    EXPECT_DOUBLE_EQ(TotalDoCabecalho(cabecalho), 0);
}

} // namespace

namespace {

// The generations run inside the caller's transaction: a rollback after them
// leaves neither the note nor its lines.
TEST_F(TributacaoTest, GenerationsStayInTheCallersTransaction)
{
    exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil')");
    exec("INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1), (3, 'PIS', 1)");
    exec("INSERT INTO orvik_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto, aliquota) VALUES (1, 3, 1.65)");
    exec("UPDATE orvik_fis.empresa SET codigo_pais = 55, id_pais = 1");
    // Reads from outside the transaction opened below, which is why it can report 0 while a query
    // inside counts 2.
    auto linhas = [this] { return scalar("SELECT count(*) FROM orvik_mat.tributacao_entrada"); };

    orvik::Database &db = database();
    db.StartTransaction();
    Query insere;
    insere.SQL.Assign({"INSERT INTO ORVIK_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,",
                       " TOTAL_PRODUTOS, VALOR_TOTAL, CODIGO_INDICE) VALUES (50, 1, 1, 100, 100, 1)"});
    insere.ExecSQL();
    insere.SQL.Assign({"INSERT INTO ORVIK_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA,",
                       " CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, ALIQUOTA_ICMS) VALUES (1, 50, 'UN', 1, 100, 12)"});
    insere.ExecSQL();
    // The note and its item must already be inserted, as the generations work from the note's
    // number. A commit inside any of the three would make the outside count differ from 0 and
    // survive the rollback.
    GeraTributacao(50, 1, false);
    GeraTributacaoInac(50);
    CalculaOutrosImpostos(50);
    Query conta;
    conta.SQL.Assign({"SELECT COUNT(*) FROM ORVIK_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 50"});
    conta.Open();
    EXPECT_EQ(conta.Fields(0).AsInteger(), 2) << "the ICMS line and the INAC PIS line, seen inside";
    EXPECT_EQ(linhas(), "0") << "nothing committed yet";
    db.Rollback();
    EXPECT_EQ(linhas(), "0");
    // The note was inserted in the same transaction, so it has to disappear together with its tax
    // lines.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "0");
}

} // namespace
