// Rules of a settlement: the checks that stop a post, the Funrural rate and
// its showing, the payables against the net value, the transfer commitment,
// the category and SEFAZ payment checks, the settled-payable guard and the
// two deletions, each against its own small fixture.
#include "FaturamentoFixture.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "settlement/AcertoRegras.h"

#include <QDate>

using namespace orvik;
using settlement::TRegrasAcerto;

namespace {

// Gives the rule tests a payable, a payment line and a row count, each in one call. The rules are
// static functions that read the database, so a test lays its rows, calls the rule and compares
// the result, the messages and what is left in the tables.
class AcertoRegrasTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        // A post is refused unless both commitments are set, so without this row the other checks
        // of VerificaAntesGravar would never be reached.
        exec("INSERT INTO orvik.config_orvik (empenho_a_vista, empenho_a_prazo) VALUES (1, 2)");
        database();
    }
    // A payable of company 1.
    void titulo(int id, bool baixado)
    {
        // A settled payable gets a fixed date, which the settled-payable message prints day first;
        // an open one gets NULL, put in as SQL text.
        exec(QString("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, "
                     "valor, data_baixa) VALUES (%1, 1, CURRENT_DATE, 100, %2)")
                 .arg(id)
                 .arg(baixado ? "DATE '2026-12-10'" : "NULL"));
    }
    // A payment line of a settlement.
    void linha(int id, int acertoId, double valor, int tituloId = 0, bool devolucao = false)
    {
        // Without a payable the line is bound to none, since 0 stands for NULL here. devolucao
        // fills the return reference, which marks the line as paid by a return.
        exec(QString("INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor, "
                     "sequencial_titulo_pagar, id_historico_ocorrencia_dev) VALUES (%1, %2, CURRENT_DATE, %3, %4, %5)")
                 .arg(id)
                 .arg(acertoId)
                 .arg(valor)
                 .arg(tituloId ? QString::number(tituloId) : "NULL")
                 .arg(devolucao ? "1" : "NULL"));
    }
    QString contagem(const QString &tabela, const QString &condicao)
    {
        // The count comes back as text, so tests compare it with "0" or "1". Table and condition
        // go into the SQL as they are.
        return scalar("SELECT COUNT(*) FROM " + tabela + " WHERE " + condicao);
    }
};

// Runs VerificaAntesGravar over a table of cases, each with its own preparation and undo. Amounts
// left at zero keep the advance check quiet in the cases about commitments and dates.
TEST_F(AcertoRegrasTest, ChecksBeforePostInTheirOrder)
{
    // The settlement being posted holds the order's lot; the lots below are
    // the ones left for later settlements.
    ordem(1);
    acerto(1, 1, 900, true);
    const QDate hoje = QDate::currentDate();
    const QString ontem = hoje.addDays(-1).toString("dd/MM/yyyy");
    // An own note of company 1 issued today; the placeholder is its situation. With 'F' it forbids
    // an earlier settlement date, while with 'C' or 'R' it doesn't count.
    const QString notaHoje = "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                             "nota_entrada, origem, situacao, data_emissao) VALUES (900, 1, 900, 'F', '%1', "
                             "CURRENT_DATE)";
    const QString semNota = "DELETE FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = 900";
    // Adds lots 11, 12 and so on to the order, bound to no settlement. How many are left decides
    // whether the advance check stops the post and which text it shows.
    const QString lotes = "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, "
                          "situacao_lote) SELECT 10 + g, 1, 1, 'C' FROM generate_series(1, %1) g";
    // Ids above 10 are only those added by the cases, so the order's own lot stays.
    const QString semLotes = "DELETE FROM orvik_pec.lote_abate WHERE id_lote_abate > 10";
    // The start shared by the three advance messages; amounts are shown with a point for thousands
    // and a comma for decimals.
    const QString adiantamento = QString::fromUtf8("Operação não permitida! O Valor do Adiantamento (1.000,00)");
    // The advance check stops the post when the advance and expenses exceed the gross, a lot is
    // left and the net is zero. An advance of 1,000.00 against 900.00 thus passes with no lot left
    // or with a net of 10.00. With two lots left the text also suggests deducting it with the next
    // lots.
    const struct {
        const char *caso;
        QString prepara, desfaz;
        QDate data;
        int terceiros;
        double bruto, liquido, adiantamento, despesas;
        QString mensagem; // empty: the post goes on
    } casos[] = {
        {"no cash commitment", "UPDATE orvik.config_orvik SET empenho_a_vista = NULL",
         "UPDATE orvik.config_orvik SET empenho_a_vista = 1", hoje, 0, 0, 0, 0, 0,
         "Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_VISTA! Processo interrompido."},
        {"no term commitment", "UPDATE orvik.config_orvik SET empenho_a_prazo = NULL",
         "UPDATE orvik.config_orvik SET empenho_a_prazo = 2", hoje, 0, 0, 0, 0, 0,
         "Por favor parametrize no orvik.config_orvik o campo EMPENHO_A_PRAZO! Processo interrompido."},
        {"yesterday with an own note today", notaHoje.arg("F"), semNota, hoje.addDays(-1), 0, 0, 0, 0, 0,
         "Data de Faturamento não permitida!  Já existem notas emitidas com data superior a " + ontem + "!"},
        {"that note cancelled", notaHoje.arg("C"), semNota, hoje.addDays(-1), 0, 0, 0, 0, 0, ""},
        {"that note denied", notaHoje.arg("R"), semNota, hoje.addDays(-1), 0, 0, 0, 0, 0, ""},
        {"terceiros mode", notaHoje.arg("F"), semNota, hoje.addDays(-1), 1, 0, 0, 0, 0, ""},
        {"dated today", notaHoje.arg("F"), semNota, hoje, 0, 0, 0, 0, 0, ""},
        {"advance above gross, no lot left", "", "", hoje, 0, 900, 0, 1000, 0, ""},
        {"one lot left", lotes.arg(1), semLotes, hoje, 0, 900, 0, 1000, 0,
         adiantamento + " é maior que o Valor Bruto do Acerto (900,00)!"},
        {"one lot left, expenses", lotes.arg(1), semLotes, hoje, 0, 900, 0, 1000, 50,
         adiantamento + " mais o Valor das Despesas (50,00) é maior que o Valor Bruto do Acerto (900,00)!"},
        {"two lots left", lotes.arg(2), semLotes, hoje, 0, 900, 0, 1000, 0,
         adiantamento + " é maior que o Valor Bruto do Acerto (900,00)! Tente deduzir o Adiantamento somente na "
                        "inclusão dos próximos lotes desta Ordem de Compra! "},
        {"net value left", lotes.arg(2), semLotes, hoje, 0, 900, 10, 1000, 0, ""},
    };
    // Each case undoes its preparation at the end, so the order of the rows doesn't matter and no
    // case sees the note or the lots of another.
    for (const auto &c : casos) {
        if (!c.prepara.isEmpty())
            exec(c.prepara);
        TRegrasAcerto::Lancamento l;
        l.idAcerto = 1;
        l.ordem = 1;
        l.empresa = 1;
        l.pessoaJuridica = c.terceiros;
        l.dataEmissao = c.data;
        l.bruto = c.bruto;
        l.liquido = c.liquido;
        l.adiantamento = c.adiantamento;
        l.despesas = c.despesas;
        MessageScript mensagens;
        bool parou = false;
        // A refusal shows its message and then raises AbortException. Only that type is caught, so
        // a database error isn't taken for a refusal and fails the test.
        try {
            TRegrasAcerto::VerificaAntesGravar(l);
        } catch (const AbortException &) {
            parou = true;
        }
        // Ties the two together: the post stops exactly when a message is expected.
        EXPECT_EQ(parou, !c.mensagem.isEmpty()) << c.caso;
        EXPECT_EQ(mensagens.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.caso;
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(mensagens.shown()[0].type, MsgDlgType::mtError) << c.caso;
        }
        // Comes after the catch, so the undo also runs for the cases that stop.
        if (!c.desfaz.isEmpty())
            exec(c.desfaz);
    }
}

// Two settled payables, of which only the one on an ordinary line freezes the settlement.
// VerificaAntesGravar names it in a message, while TituloBaixadoAcerto only answers.
TEST_F(AcertoRegrasTest, SettledPayableStopsThePostAfterListingIt)
{
    ordem(1);
    acerto(1, 1, 1000, true);
    titulo(70, true);
    titulo(71, true);
    linha(1, 1, 500, 70, true);      // paid by a return: never freezes
    // Payable 70 is settled, but its line carries the return reference, so the settlement can
    // still be changed.
    EXPECT_FALSE(TRegrasAcerto::TituloBaixadoAcerto(1, 1));
    // The same kind of payable on a line without a return: from here on the settlement is frozen.
    linha(2, 1, 500, 71);
    MessageScript mensagens;
    TRegrasAcerto::Lancamento l;
    l.idAcerto = 1;
    l.ordem = 1;
    l.empresa = 1;
    l.dataEmissao = QDate::currentDate();
    EXPECT_THROW(TRegrasAcerto::VerificaAntesGravar(l), AbortException);
    // Lists 71 alone. The payable paid by a return is left out of the text as well.
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção!\n\nO Acerto não pode ser modificado. Existem títulos a pagar "
                                             "baixados.\nChave     Data Baixa\n71    10/12/2026\n"});
    EXPECT_TRUE(TRegrasAcerto::TituloBaixadoAcerto(0, 1));
    // Still the one message from the refused post: asking TituloBaixadoAcerto directly shows
    // nothing.
    EXPECT_EQ(mensagens.texts().size(), 1);
}

TEST_F(AcertoRegrasTest, FunruralRateAndHowItShows)
{
    // The two parameters are the general rates for a person and for a company. Entity 140 is a
    // company without a rate of its own, and 141 is a person whose own rate is 1.2.
    exec("UPDATE orvik_pec.parametros SET funrural_pessoa_fisica = 2.3, funrural_pessoa_juridica = 0.5;"
         "INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade) VALUES "
         "(40, 140, 'Jurídica', 'J'), (41, 141, 'Própria', 'F');"
         "INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, incidencia_funrural, aliquota_funrural, "
         "destaca_funrural) VALUES (4, 40, 'R', NULL, 0), (5, 41, 'P', 1.2, 2);"
         "UPDATE orvik_pec.pecuarista SET destaca_funrural = 1 WHERE id_pecuarista = 1");
    // The numbers are entity codes and not ids: 140 is the code of entity 40. 110 gets the general
    // 2.3, 140 the general 0.5, 141 its own 1.2, and 130, for which nothing is set here, gets 0
    // for both.
    const struct {
        double entidade, aliquota;
        int destaca;
    } casos[] = {{110, 2.3, 1}, {140, 0.5, 0}, {141, 1.2, 2}, {130, 0, 0}};
    for (const auto &c : casos) {
        EXPECT_DOUBLE_EQ(TRegrasAcerto::BuscaAliquotaFunrural(1, c.entidade), c.aliquota) << c.entidade;
        EXPECT_EQ(TRegrasAcerto::VerificaDestacaFunrural(0, c.entidade), c.destaca) << c.entidade;
        // A first argument of 2 wins over the rancher's setting, even for 130; with 0, as in the
        // line above, the rancher's own choice counts.
        EXPECT_EQ(TRegrasAcerto::VerificaDestacaFunrural(2, c.entidade), 2);
    }
}

// Starts with the cases that skip the comparison, then a shortfall of 100.00 that is refused or
// asked about, and at last the debit that closes it.
TEST_F(AcertoRegrasTest, PayablesAgainstTheNetValue)
{
    ordem(1);
    acerto(1, 1, 1000, true);
    acerto(2, 1, 1000, false);
    // Category 7 is set not to generate payables, so its lines aren't compared with the net.
    // Category 5 has no such row and is compared.
    exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (1, 'Desconto', 'D');"
         "INSERT INTO orvik_pec.parametros_natureza_operacao (id_parametros_nat_operacao, codigo_empresa, "
         "sequencial_categoria_entrada, natureza_dentro_estado, natureza_fora_estado, gera_financeiro) "
         "VALUES (1, 1, 7, 1.101, 2.101, 0)");
    // 900.00 of lines against the 1,000.00 passed in below leaves the payables 100.00 short.
    linha(1, 1, 900);
    EXPECT_TRUE(TRegrasAcerto::ValidaValorTitulosPagar(0, 1, "C", 1000, 1, 5));    // closed
    EXPECT_TRUE(TRegrasAcerto::ValidaValorTitulosPagar(0, 2, "", 1000, 1, 5));     // returns only
    EXPECT_TRUE(TRegrasAcerto::ValidaValorTitulosPagar(0, 1, "", 1000, 1, 7));     // no payables generated
    {
        MessageScript mensagens;
        // With 0 as the first argument a shortfall is refused outright with a message; with 1 it
        // becomes a question, and the answer is the result.
        EXPECT_FALSE(TRegrasAcerto::ValidaValorTitulosPagar(0, 1, "", 1000, 1, 5));
        EXPECT_EQ(mensagens.texts(), QStringList{"O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!"});
        // The answers are used up in order: yes for the first of the two calls below, no for the
        // second.
        mensagens.answer(IDYES).answer(IDNO);
        EXPECT_TRUE(TRegrasAcerto::ValidaValorTitulosPagar(1, 1, "", 1000, 1, 5));
        EXPECT_FALSE(TRegrasAcerto::ValidaValorTitulosPagar(1, 1, "", 1000, 1, 5));
    }
    // A debit occurrence counts; cents are compared rounded.
    exec("INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
         "VALUES (1, 1, 1, 100)");
    // 900.00 of lines and the debit of 100.00 make 1,000.00, and 1,000.004 rounds to the same
    // cents. Comparing the raw values would report a shortfall.
    EXPECT_TRUE(TRegrasAcerto::ValidaValorTitulosPagar(0, 1, "", 1000.004, 1, 5));
}

TEST_F(AcertoRegrasTest, CommitmentCategoryAndSefazPayment)
{
    // Only commitment 20 is in an expense group; 10 is in a revenue group and 99 doesn't exist. Of
    // the categories, 5 prints its note and 6 doesn't.
    exec("INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receita', 'R'), "
         "(2, 'Despesa', 'D');"
         "INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (10, 'R', 1), "
         "(20, 'D', 2);"
         "INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade, "
         "imprime_nota_devolucao) VALUES (5, 'Compra de Gado', 'F', 1), (6, 'Sem Nota', 'F', 0)");
    const QString atencao = "Atenção!\r";
    // Each rule is wrapped in a lambda so that rules with different parameters fit one table and
    // run only once the case's message script is in place. For code 99 an empty description fails
    // two checks and shows both messages in order, while "Outras" is refused like "OUTROS".
    const struct {
        const char *caso;
        std::function<bool()> regra;
        QStringList mensagens;
    } casos[] = {
        {"no commitment", [] { return TRegrasAcerto::ValidaEmpenhoTransferencia(99); },
         {"ATENÇÃO: O Empenho Transferência não Configurado.\rVerique o cadastro de Parâmetro Compra de Gado, Aba "
          "Geral."}},
        {"revenue commitment", [] { return TRegrasAcerto::ValidaEmpenhoTransferencia(10); },
         {"ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\rVerique o cadastro de "
          "Parâmetro Compra de Gado, Aba Geral."}},
        {"expense commitment", [] { return TRegrasAcerto::ValidaEmpenhoTransferencia(20); }, {}},
        {"no category", [] { return TRegrasAcerto::ValidaCategoriaEntrada(0); },
         {atencao + "Por Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)"}},
        {"unknown category", [] { return TRegrasAcerto::ValidaCategoriaEntrada(99); },
         {atencao + "Por Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)"}},
        {"category without notes", [] { return TRegrasAcerto::ValidaCategoriaEntrada(6); },
         {atencao + "Por Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar Marcada. "}},
        {"category", [] { return TRegrasAcerto::ValidaCategoriaEntrada(5); }, {}},
        {"SEFAZ 01", [] { return TRegrasAcerto::ValidaCodFormaPgtoSefaz("01", ""); }, {}},
        {"SEFAZ 99 ab", [] { return TRegrasAcerto::ValidaCodFormaPgtoSefaz("99", "ab"); }, {}},
        {"SEFAZ 99 a", [] { return TRegrasAcerto::ValidaCodFormaPgtoSefaz("99", "a"); },
         {"Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de "
          "\"OUTROS\"! Por favor, verifique!"}},
        {"SEFAZ 99 empty", [] { return TRegrasAcerto::ValidaCodFormaPgtoSefaz("99", ""); },
         {"Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a "
          "Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!",
          "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de "
          "\"OUTROS\"! Por favor, verifique!"}},
        {"SEFAZ 99 Outras", [] { return TRegrasAcerto::ValidaCodFormaPgtoSefaz("99", "Outras"); },
         {"Atenção! A Descrição do Meio de Pagamento deverá ser diferente de \"OUTROS\"! Por favor, verifique!"}},
    };
    for (const auto &c : casos) {
        MessageScript mensagens;
        // These rules return false instead of raising, so an empty list of messages has to go with
        // true.
        EXPECT_EQ(c.regra(), c.mensagens.isEmpty()) << c.caso;
        EXPECT_EQ(mensagens.texts(), c.mensagens) << c.caso;
        for (const auto &m : mensagens.shown())
            EXPECT_EQ(m.caption, "Atenção") << c.caso;
    }
}

// Two settlements of order 1, each with its own note. Settlement 1 and note 1 have a row in each
// table that the deletion has to clear, so a table that was missed shows up as a count above zero.
class ExclusaoTest : public AcertoRegrasTest {
protected:
    void SetUp() override
    {
        // Goes first, as the rows below need the base data and the commitments.
        AcertoRegrasTest::SetUp();
        ordem(1);
        // The settlement comes with an entry note of the same number: note 1 is counted and note 2
        // updated below without being inserted here.
        acerto(1, 1, 1000, true, "F");
        acerto(2, 1, 500, true, "F");
        exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (1, 'Desconto', 'D');"
             "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
             "VALUES (1, 1, 1, 10);"
             "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, "
             "id_especie_gado) VALUES (1, 1, 1);"
             "INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, "
             "sequencial_nota_entrada, valor) VALUES (1, 1, 100);"
             "INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES "
             "(1, 1, 'F'), (2, 2, 'F')");
        // Left open, because a settled payable on an ordinary line would freeze the settlement.
        titulo(70, false);
        // Binds payable 70 to note 1 directly and through the note's due dates; the payment line
        // added last binds it to the settlement.
        exec("UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = 1 WHERE sequencial_titulo_pagar = 70;"
             "INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (1, 70)");
        linha(1, 1, 1000, 70);
    }
    // What is left of settlement 1 and its note.
    QStringList restos()
    {
        // The last two counts look at the same payable, first by its note and then by its own key.
        // That tells a payable cut loose from its note (0 and 1) from a deleted one (0 and 0).
        return {contagem("orvik_pec.acerto", "id_acerto = 1"),
                contagem("orvik_pec.acerto_forma_pagamento", "id_acerto = 1"),
                contagem("orvik_pec.ocorrencia_acerto", "id_acerto = 1"),
                contagem("orvik_mat.nota_entrada", "sequencial_nota_entrada = 1"),
                contagem("orvik_pec.item_especie_nota", "sequencial_nota_entrada = 1"),
                contagem("orvik_pec.adiantamento_nota_entrada", "sequencial_nota_entrada = 1"),
                contagem("orvik_mat.vencimentos_nota", "sequencial_nota_entrada = 1"),
                contagem("orvik_fin.titulo_pagar", "sequencial_nota_entrada = 1"),
                contagem("orvik_fin.titulo_pagar", "sequencial_titulo_pagar = 70")};
    }
};

// Goes through a failure halfway, a refusal and a success on the same rows, so the first two have
// to leave all nine counts at 1 for the last one to mean anything.
TEST_F(ExclusaoTest, DeletingOneSettlementIsOneTransaction)
{
    const QStringList inteiro{"1", "1", "1", "1", "1", "1", "1", "1", "1"};
    EXPECT_EQ(restos(), inteiro);

    // A failure at the last statement leaves everything as it was.
    exec("CREATE FUNCTION orvik_mat.falha_nota() RETURNS trigger LANGUAGE plpgsql AS "
         "$$ BEGIN RAISE EXCEPTION 'nota presa'; END $$;"
         "CREATE TRIGGER falha BEFORE DELETE ON orvik_mat.nota_entrada FOR EACH ROW "
         "EXECUTE FUNCTION orvik_mat.falha_nota()");
    try {
        TRegrasAcerto::ExcluiAcertoSelecionado(1);
        // Without this a call that raised nothing would pass, as the checks on the message are
        // only in the catch.
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        // The error names the failed deletion and keeps the database's own text after it.
        EXPECT_TRUE(e.Message().startsWith("Erro ao excluir o acerto \n")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("nota presa")) << e.Message().toStdString();
    }
    // The trigger fires on the note, after other rows have been deleted, so full counts show that
    // those deletions were rolled back.
    EXPECT_EQ(restos(), inteiro);
    // While the trigger exists no note can be deleted, so the successful deletion below needs it
    // gone.
    exec("DROP TRIGGER falha ON orvik_mat.nota_entrada");

    // A closed settlement stays.
    exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 1");
    {
        MessageScript mensagens;
        // A refusal by rule gives false and a message, unlike the database failure above, which
        // raises.
        EXPECT_FALSE(TRegrasAcerto::ExcluiAcertoSelecionado(1));
        EXPECT_EQ(mensagens.texts(), QStringList{"Exclusão não permitida! Nota já impressa!"});
    }
    EXPECT_EQ(restos(), inteiro);

    exec("UPDATE orvik_pec.acerto SET encerrado = 0 WHERE id_acerto = 1");
    EXPECT_TRUE(TRegrasAcerto::ExcluiAcertoSelecionado(1));
    // Everything of the settlement and its note is gone except payable 70, which stays with its
    // link to the note removed.
    EXPECT_EQ(restos(), QStringList({"0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    // The order's other settlement isn't touched.
    EXPECT_EQ(contagem("orvik_pec.acerto", "id_acerto = 2"), "1");
}

TEST_F(ExclusaoTest, DeletingEveryOrderSettlementIsRefusedOnceANoteIsIssued)
{
    // Only note 2 gets an issued invoice, yet the whole order is refused: one such note is enough
    // to keep all its settlements.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (1, 'A');"
         "UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 1 WHERE sequencial_nota_entrada = 2");
    {
        MessageScript mensagens;
        EXPECT_FALSE(TRegrasAcerto::ExcluiAcerto(1));
        EXPECT_EQ(mensagens.texts(), QStringList{"Exclusão não permitida! Nota já impressa!"});
    }
    // An invoice in situation 'D' doesn't count as issued, so the same call goes through from here
    // on.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D'");
    // Inside the caller's transaction nothing is committed of its own.
    {
        // The block ends without a commit, so t rolls back. The deletion reports success inside
        // it, and both settlements are still there afterwards.
        Transaction t(database());
        EXPECT_TRUE(TRegrasAcerto::ExcluiAcerto(1));
    }
    EXPECT_EQ(contagem("orvik_pec.acerto", "id_ordem_compra_gado = 1"), "2");
    // Called without an outer transaction, the deletion commits by itself.
    EXPECT_TRUE(TRegrasAcerto::ExcluiAcerto(1));
    EXPECT_EQ(contagem("orvik_pec.acerto", "id_ordem_compra_gado = 1"), "0");
    EXPECT_EQ(contagem("orvik_mat.nota_entrada", "sequencial_nota_entrada IN (1, 2)"), "0");
    EXPECT_EQ(contagem("orvik_fin.titulo_pagar", "sequencial_titulo_pagar = 70 AND sequencial_nota_entrada IS NULL"),
              "1");
}

TEST_F(AcertoRegrasTest, PayablesOfANoteGoWithTheirLinesOrNotAtAll)
{
    ordem(1);
    acerto(11, 1, 300, false, "D");
    titulo(2, false);
    titulo(3, false);
    titulo(4, false);
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES (12, 1, 12);"
         "UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = 11 WHERE sequencial_titulo_pagar IN (2, 3);"
         "UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = 12 WHERE sequencial_titulo_pagar = 4");
    linha(1, 11, 100, 2);
    linha(2, 11, 100, 3);
    linha(3, 11, 100, 4);
    linha(4, 11, 100);
    // Note 11 has two payables bound to it; 13 appears on none of them.
    EXPECT_TRUE(TRegrasAcerto::ExisteTituloNota(11));
    EXPECT_FALSE(TRegrasAcerto::ExisteTituloNota(13));

    // A payment recorded on one payable refuses the whole deletion.
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (3, CURRENT_DATE, 100)");
    // The payment is on payable 3 only. Payable 2 could go by itself, but the counts below stay at
    // 2 and 4, so nothing is deleted in part.
    EXPECT_ANY_THROW(TRegrasAcerto::ExcluiTitulosNota(11));
    EXPECT_EQ(contagem("orvik_fin.titulo_pagar", "sequencial_nota_entrada = 11"), "2");
    EXPECT_EQ(contagem("orvik_pec.acerto_forma_pagamento", "id_acerto = 11"), "4");

    // With the payment gone nothing holds the payables, and the same call now succeeds.
    exec("DELETE FROM orvik_fin.pagamento_titulo");
    TRegrasAcerto::ExcluiTitulosNota(11);
    EXPECT_FALSE(TRegrasAcerto::ExisteTituloNota(11));
    // Another note's payable and a line bound to no payable stay.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(id_acerto_forma_pagamento AS varchar), ',' ORDER BY 1) "
                     "FROM orvik_pec.acerto_forma_pagamento"),
              "3,4");
    EXPECT_EQ(contagem("orvik_fin.titulo_pagar", "sequencial_titulo_pagar = 4"), "1");
}

} // namespace
