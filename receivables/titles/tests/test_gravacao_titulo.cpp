// The rules of a save through the title query: the checks in their order, each
// refusal leaving the row in edit with nothing written; the mark-only change;
// the links to the note after the apply and the extended due date.
#include "TituloReceberFixture.h"

#include "framework/db/Errors.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "receivables/titles/NotasSaidaAbertas.h"

#include <functional>

using namespace orvik;
using receivables::testing::TituloReceberTest;

namespace {

// The cases' prepare steps are plain lambdas outside the class, so the protected fixture members
// they need are made public here. A lambda that needs another protected member requires a line in
// this section too.
class GravacaoTituloReceber : public TituloReceberTest {
public:
    // For the cases' preparations.
    using TituloReceberTest::hoje;
    using TituloReceberTest::lista;
    void sql(const QString &comando) { exec(comando); }

protected:
    // A new manual title of customer 10 on account 100, as the editor fills it.
    Query &Novo()
    {
        // Uses the window that is already entered, so a test can set flags on it first, or add a
        // second title to the same window. Entra() runs here only when there is no window yet.
        TF_Titulo_Receber_Novo &l = lista ? *lista : Entra();
        l.AbreTitulos(-1, 0, "N", "N", "N");
        Query &q = *l.Q_Titulo_Receber;
        q.Insert();
        q.FieldByName("NUMERO_TITULO").SetAsString("900");
        q.FieldByName("CODIGO_CLIENTE").SetAsInteger(10);
        q.FieldByName("RAZAO_SOCIAL_CLIENTE").SetAsString("Açougue Central Ltda");
        q.FieldByName("CODIGO_EMPENHO").SetAsInteger(100);
        q.FieldByName("DESCRICAO_EMPENHO").SetAsString("Venda de carne");
        q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(2);
        // Both due dates start equal at 30 days ahead. The holiday test depends on this distance:
        // its first holiday falls exactly on this day.
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(hoje.addDays(30));
        q.FieldByName("DATA_VENCIMENTO").SetAsDate(hoje.addDays(30));
        q.FieldByName("VALOR").SetAsFloat(1000);
        return q;
    }
    // Counts the whole table, so a result of 0 means "nothing written" only in a test that has
    // stored no title of its own.
    int titulos() { return scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber").toInt(); }
};

// Stands in for the screens that hold open notes. Everything starts closed with key 0, and a test
// opens a note by setting one flag and the keys. Both kinds of note answer with the same nota
// field, so the flag alone decides which kind the save sees.
struct NotasAbertas : receivables::NotasSaidaAbertas {
    bool avulsa = false, faturada = false, detalhe = false;
    qint64 nota = 0, pedido = 0;
    bool NotaAvulsaAberta() const override { return avulsa; }
    qint64 NotaAvulsaAtual() const override { return nota; }
    bool NotaFaturadaAberta() const override { return faturada; }
    qint64 NotaFaturadaAtual() const override { return nota; }
    qint64 PedidoNotaFaturadaAtual() const override { return pedido; }
    bool FaturamentoNotaSaidaAberto() const override { return detalhe; }
};

// Registers the stub for one scope and clears the global pointer on the way out, also when an
// ASSERT leaves the test early. Only the address is handed over, so the stub must be declared
// before this object and so destroyed after it.
struct Registra {
    explicit Registra(const receivables::NotasSaidaAbertas &n) { receivables::SetNotasSaidaAbertas(&n); }
    ~Registra() { receivables::SetNotasSaidaAbertas(nullptr); }
};

// Every case starts from the valid title of Novo() and changes just what its check looks at, so
// the expected message can be traced to that one change. A new check in the save needs a case
// here, and Novo() must keep passing it.
TEST_F(GravacaoTituloReceber, EachFailedCheckShowsItsMessageAndWritesNothing)
{
    const QString f = "dd/MM/yyyy";
    struct Caso {
        const char *nome;
        // Runs after Novo() and before the save. It gets the fixture for SQL and window flags, and
        // the row in insert state for field changes.
        std::function<void(GravacaoTituloReceber &, Query &)> prepara;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"invoicing origin", [](auto &, Query &q) { q.FieldByName("ORIGEM").SetAsString("F"); },
         "Não é possível incluir títulos com a Origem Faturamento!"},
        {"expense account", [](auto &, Query &q) { q.FieldByName("CODIGO_EMPENHO").SetAsInteger(200); },
         "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"expense ledger account",
         [](auto &t, Query &q) {
             // The same account 200 as in the previous case, now with the unified chart of
             // accounts switched on: the refusal stays, but its text speaks of a ledger account.
             t.lista->plano_contas_unificado = 1;
             q.FieldByName("CODIGO_EMPENHO").SetAsInteger(200);
         },
         "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"},
        {"mandatory cost object",
         [](auto &t, Query &) { t.sql("UPDATE orvik_fin.parametros SET obrigatorio_objeto_custo = 1"); },
         "Objeto de Custo Obrigatório"},
        {"cost object outside the ledger account",
         [](auto &t, Query &q) {
             // Two cost objects exist, but just 7 is linked to ledger account 1 (conta 100, the
             // account Novo() fills in). The row takes 8, which exists and still has to be
             // refused.
             t.sql("INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (7, 'Abate'), "
                    "(8, 'Desossa'); INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, "
                    "conta, descricao, possui_centro_custo) VALUES (1, 1, 100, 'Vendas', 1); INSERT INTO "
                    "orvik_fis.conta_contabil_objeto_custo VALUES (1, 7)");
             t.lista->plano_contas_unificado = 1;
             q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(8);
         },
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"ledger account of another company",
         [](auto &t, Query &) {
             // The ledger account has the right number, 100, but belongs to company 2, so finding
             // it by number alone would let the title through.
             t.sql("INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, "
                    "descricao) VALUES (1, 2, 100, 'Vendas')");
             t.lista->plano_contas_unificado = 1;
         },
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
         "configurá-la no cadastro de Plano de Contas! "},
        {"inactive customer",
         [](auto &, Query &q) {
             q.FieldByName("CODIGO_CLIENTE").SetAsInteger(11);
             q.FieldByName("RAZAO_SOCIAL_CLIENTE").SetAsString("Mercado Fechado");
         },
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive emitter",
         [](auto &, Query &q) {
             // Customer 10 of Novo() stays in place. The inactive entity 11 appears as emitter
             // only, which keeps the customer check from answering first.
             q.FieldByName("CODIGO_CLIENTE_EMITENTE").SetAsInteger(11);
             q.FieldByName("EMITENTE").SetAsString("Mercado Fechado");
         },
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"inactive agent",
         [](auto &, Query &q) {
             q.FieldByName("CODIGO_REPRESENTANTE").SetAsInteger(5);
             q.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").SetAsString("Agente Inativo");
         },
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"issue date six days back",
         [](auto &t, Query &q) {
             // With 5 days allowed, the first accepted date is today - 5; today - 6 misses it by
             // one day. The message names both ends of the window.
             t.sql("INSERT INTO orvik_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)");
             q.FieldByName("DATA_EMISSAO").SetAsDate(t.hoje.addDays(-6));
         },
         "Data de Emissão não permitida!\r Informe uma data entre " + hoje.addDays(-5).toString(f) + " e " +
             hoje.toString(f)},
        {"issue date tomorrow",
         [](auto &t, Query &q) {
             // The same window seen from its other end: today is the last accepted date, so today
             // + 1 is refused.
             t.sql("INSERT INTO orvik_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)");
             q.FieldByName("DATA_EMISSAO").SetAsDate(t.hoje.addDays(1));
         },
         "Data de Emissão não permitida!\r Informe uma data entre " + hoje.addDays(-5).toString(f) + " e " +
             hoje.toString(f)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes what earlier cases put in the tables. The link rows are deleted before the
        // accounts and cost objects they point to. The reset also comes before Entra(), so the
        // window is entered on clean tables and the case's own SQL is applied afterwards.
        exec("UPDATE orvik_fin.parametros SET obrigatorio_objeto_custo = 0; DELETE FROM orvik_fis.parametro_contabil; "
             "DELETE FROM orvik_fis.conta_contabil_objeto_custo; DELETE FROM orvik_fis.conta_contabil; "
             "DELETE FROM orvik_ger.objeto_custo");
        Entra();
        Query &q = Novo();
        c.prepara(*this, q);
        // Created after the preparation, so it collects the messages of the save alone.
        MessageScript script;
        EXPECT_THROW(Grava(), AbortException);
        // An ASSERT because the next line dereferences the pointer; a save that aborted without a
        // message would otherwise crash the test.
        ASSERT_NE(script.last(), nullptr);
        EXPECT_EQ(script.last()->text, c.mensagem);
        // One message means that the first failed check ended the save and no later check spoke.
        EXPECT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(q.State(), DataSetState::Insert);
        EXPECT_EQ(titulos(), 0);
    }
}

TEST_F(GravacaoTituloReceber, AManualTitleIsSavedWithWhatTheRulesDerive)
{
    exec("INSERT INTO orvik_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)");
    Entra();
    Query &q = Novo();
    q.FieldByName("DATA_EMISSAO").SetAsDate(hoje.addDays(-5));   // the window's first day passes
    // These two fields replace the defaults of Novo(). The code DUP has to reach the table as
    // sequencial_especie_titulo 11, and collection kind 1 has to give TIPO_COBRANCA "CO"; the test
    // sets neither result itself.
    q.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
    q.FieldByName("ID_ESPECIE_COBRANCA").SetAsInteger(1);
    bool travou = false;
    // The save reaches the editor through callbacks on Regras. This one captures a local by
    // reference, so it may not be called after the test has ended.
    lista->Regras->editor.TravaDataEmissao = [&] { travou = true; };
    Grava();
    EXPECT_TRUE(travou);
    EXPECT_EQ(q.FieldByName("TIPO_COBRANCA").AsString(), "CO");
    EXPECT_EQ(q.FieldByName("DESCRICAO_TITULO").AsString(), "Açougue Central Ltda");
    const qint64 chave = q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger();
    // The stored row is read back as one string. concat_ws skips NULLs, so a column left NULL
    // shortens the string instead of leaving an empty place between two bars. The date is compared
    // inside the database and comes back as "t".
    EXPECT_EQ(scalar(QString("SELECT concat_ws('|', origem, manual, sequencial_especie_titulo, numero_titulo_banco, "
                             "situacao_aprovacao, multa, valor, data_emissao = CURRENT_DATE - 5) "
                             "FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = %1")
                         .arg(chave)),
              "D|1|11|.|P|0.00|1000.00|t");

    // A forecast is no manual title.
    Query &p = Novo();
    // Novo() works on the window already entered, so this is a second title there. The save has to
    // store manual as 0 for origin "P", against 1 for the title above.
    p.FieldByName("ORIGEM").SetAsString("P");
    Grava();
    EXPECT_EQ(scalar("SELECT manual FROM orvik_fin.titulo_receber WHERE origem = 'P'"), "0");
}

TEST_F(GravacaoTituloReceber, ASupplierAdvanceBoundsItsReimbursingTitles)
{
    // Both titles reimburse advance 3, worth 500. Title 40 keeps the fixture's value of 100 and
    // title 41 has 300, so title 40 may rise to 200 at most.
    Titulo(40, 1, "R-1", hoje.addDays(10));
    Titulo(41, 1, "R-2", hoje.addDays(10), "valor = 300");
    exec("INSERT INTO orvik_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento, data_criacao) "
         "VALUES (3, 500, TIMESTAMP '2026-03-02 10:00:00'); "
         "INSERT INTO orvik_fin.adiantamento_resarcimento VALUES (40, 3), (41, 3)");
    TF_Titulo_Receber_Novo &l = Entra();
    l.AbreTitulos(40, 0, "S", "S", "S");
    Query &q = *l.Q_Titulo_Receber;
    q.Edit();
    // 200.01 + 300 = 500.01, one cent above the advance of 500, which is the smallest excess that
    // must be refused.
    q.FieldByName("VALOR").SetAsFloat(200.01);
    {
        MessageScript script;
        EXPECT_THROW(Grava(), AbortException);
        ASSERT_NE(script.last(), nullptr);
        EXPECT_EQ(script.last()->text,
                  "Este título pertence a um Adiantamento de Fornecedores do dia 02/03/2026 10:00:00.A somatória dos "
                  "ressarcimentos: 500,01 com valor compensado :0,00, ultrapassa o valor do adiantamento:500,00. Por "
                  "Favor, verifique!");
    }
    EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 40"), "100.00");
    // No new Edit() is needed, because the refused save left the row in edit. Now 200 + 300 = 500
    // equals the advance, and the limit itself passes.
    q.FieldByName("VALOR").SetAsFloat(200);
    Grava();
    EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 40"), "200.00");
    // The window must not keep the advance's id after a save, or it would still be set when the
    // next title is handled.
    EXPECT_EQ(l.id_adiantamento_fornecedor, 0);
}

TEST_F(GravacaoTituloReceber, TickingGerarStoresTheMarkOnly)
{
    // The customer became inactive: any check would refuse the row.
    Titulo(50, 1, "G-1", hoje.addDays(10), "codigo_cliente = 11");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (90, 1, 1)");
    // A standalone note is open on purpose. If the tick were saved as a real change, the title
    // would be linked to note 90, and the count at the end would not be 0.
    NotasAbertas notas;
    notas.avulsa = true;
    notas.nota = 90;
    Registra registra(notas);
    TF_Titulo_Receber_Novo &l = Entra();
    l.avulsa = true;
    l.AbreTitulos(50, 0, "S", "S", "S");
    TcxGridSite *site = l.view_TituloReceber->Site();
    const int coluna = l.view_TituloReceber->ColumnByFieldName("check")->Index();
    MessageScript script;
    // The tick goes through the grid's model, as a click on the check box would. Row 0 is title
    // 50, the one the window was opened with.
    EXPECT_TRUE(site->model()->setData(site->model()->index(0, coluna), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(script.shown().empty());
    Query &q = *l.Q_Titulo_Receber;
    // The row is back in browse before Grava() is called: the tick finishes its own edit and
    // leaves nothing for the checks to refuse.
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("check").AsInteger(), 1);
    Grava();
    EXPECT_TRUE(script.shown().empty());
    EXPECT_FALSE(l.vSelecao);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.relacionamento_titulo_receber"), "0");
}

TEST_F(GravacaoTituloReceber, AfterTheApplyTheTitleIsLinkedToTheOpenNote)
{
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES "
         "(90, 1, 1), (91, 1, 2)");
    NotasAbertas notas;
    // The registered pointer refers to notas itself, so the field changes below are seen by the
    // next save without registering again.
    Registra registra(notas);

    // Standalone note: one link, no order, not written twice.
    notas.avulsa = true;
    notas.nota = 90;
    Entra().avulsa = true;
    Query &q = Novo();
    Grava();
    const QString chave = q.FieldByName("CHAVE").AsString();
    // Saves the same title a second time with a new value. A second link row would make the result
    // "90:-,90:-".
    q.Edit();
    q.FieldByName("VALOR").SetAsFloat(900);
    Grava();
    // The COALESCE is needed: joining text with a NULL order gives NULL, and string_agg leaves
    // NULLs out, so a link without an order would not show at all.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_nota_saida || ':' || COALESCE(CAST(sequencial_pedido AS text), "
                     "'-'), ',') FROM orvik_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = " +
                     chave),
              "90:-");

    // Invoiced note: an origin "F" title may be entered; the link carries the order.
    notas.avulsa = false;
    notas.faturada = true;
    notas.nota = 91;
    notas.pedido = 7;
    Entra();
    Query &f = Novo();
    // The same origin that the first test sees refused. Here an invoiced note is open, and that
    // lets it pass.
    f.FieldByName("ORIGEM").SetAsString("F");
    Grava();
    EXPECT_EQ(scalar("SELECT sequencial_nota_saida || ':' || sequencial_pedido FROM "
                     "orvik_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = " +
                     f.FieldByName("CHAVE").AsString()),
              "91:7");
}

TEST_F(GravacaoTituloReceber, ADueDateOnAHolidayIsSavedMovedOnce)
{
    const QDate feriado = hoje.addDays(30);
    // Two holidays in a row, one for company 1 and one with no company. Both have to count: day 30
    // moves to 31, which is a holiday too, and so to 32.
    exec(QString("INSERT INTO orvik_fin.feriado (id_feriado, codigo_empresa, data) VALUES (1, 1, DATE '%1'), "
                 "(2, NULL, DATE '%2')")
             .arg(feriado.toString(Qt::ISODate), feriado.addDays(1).toString(Qt::ISODate)));
    Entra();
    Query &q = Novo();
    int checagens = 0;
    // Counts the calls made during saving. A count above 2 would mean that the moved date is being
    // saved again and again.
    lista->Regras->editor.RecarregaParametros = [&] { ++checagens; };
    Grava();
    EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO").AsDate(), feriado.addDays(2));
    EXPECT_EQ(checagens, 2);   // the save, and the one save of the moved date
    EXPECT_EQ(scalar("SELECT data_vencimento - CURRENT_DATE FROM orvik_fin.titulo_receber"), "32");
    // The second save must also leave no change pending in the query, or the window would still
    // hold unsaved data.
    EXPECT_FALSE(q.UpdatesPending());
}

} // namespace
