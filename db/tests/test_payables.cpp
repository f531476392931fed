// Payable titles in the database: keys, what goes with a deleted title, and
// the server functions the title screens read amounts and names from.
#include "framework/db/Format.h"
#include "framework/testing/DbTest.h"

#include <QString>
#include <libpq-fe.h>

using orvik::testing::DbTest;

namespace {

// Checks rules that the database itself keeps for payable titles by running SQL against it and
// comparing the text that comes back. SetUp seeds two currencies, rates, suppliers and a client.
// Tests then build titles with titulo(), change them through exec and read the outcome through
// scalar, while statements that must be refused go through sqlState, which reports the error code
// instead. The expected first key and the whole-table counts hold only if a test starts with no
// titles or child rows from another one. Expected amounts are compared as text, so the number of
// decimals counts too.
class PayablesDbTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Currency 1 becomes the national one. The payment test relies on this when it leaves the
        // payment currency NULL and expects the amount to be taken as reais.
        exec("INSERT INTO orvik.config_orvik (moeda_nacional) VALUES (1)");
        exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), "
             "(2, 'Dólar', 'US$')");
        // Two rates on different days let a test tell which one was used: a payment on 2025-03-11
        // has no rate of its own day and must take the 6.00 of 2025-03-10, not the 5.00 of
        // 2025-03-01.
        exec("INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES "
             "(2, DATE '2025-03-01', 5.00), (2, DATE '2025-03-10', 6.00)");
        exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
             "VALUES (1, 'DUP', 'Duplicata')");
        // One supplier for each situation. Supplier 12 has situation 'A' but is blocked, so it
        // shows whether the block wins over the situation; supplier 10 is the one titulo() uses.
        exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, situacao, bloqueado) VALUES "
             "(10, 'Fornecedor Ativo', 'A', 0), (11, 'Fornecedor Inativo', 'I', 0), "
             "(12, 'Fornecedor Bloqueado', 'A', 1)");
        exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (20, 'Cliente Devolução')");
    }

    // A title of 1000.00 due 2025-03-08 (a Saturday) with the given extra
    // columns ("col = value, ...") set afterwards.
    QString titulo(const QString &extra = {})
    {
        // The key is drawn before the insert so that it can be returned to the caller and used in
        // the statements that follow.
        const QString key = scalar("SELECT nextval('orvik_fin.sq_titulo_pagar')");
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                            "codigo_fornecedor, data_vencimento_original, data_vencimento, valor, codigo_indice) "
                            "VALUES (%1, 1, 10, DATE '2025-03-08', DATE '2025-03-08', 1000, 1)")
                 .arg(key));
        // A separate UPDATE lets the extra columns replace values already inserted, as "valor =
        // 200" does; naming a column twice in one INSERT would be an error. The text is pasted in
        // as SQL, so strings and dates in it need their own quotes. The two-argument arg() fills
        // both places in one pass, so a percent sign in the extra text is not taken as a
        // placeholder.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2")
                     .arg(extra, key));
        return key;
    }

    // SQLSTATE of a statement expected to fail ("" when it ran).
    QString sqlState(const QString &sql)
    {
        // The statement runs on its own connection, so it sees only committed rows and its error
        // leaves the fixture's session untouched.
        PGconn *c = PQconnectdb(connInfo().toUtf8().constData());
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        const auto st = PQresultStatus(r);
        QString state;
        // Both statuses mean success: one for statements without a result set, such as DELETE, the
        // other for those that return rows. The code is copied into a QString here because the
        // field's memory belongs to the result and goes with PQclear.
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            state = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        PQfinish(c);
        return state;
    }
};

// No title may have key 1: the callers' neutral selection opens on it.
TEST_F(PayablesDbTest, KeyOneIsNeverATitle)
{
    // The first key drawn must be 2, so this has to run before anything else in the test takes a
    // key from the sequence.
    EXPECT_EQ(scalar("SELECT nextval('orvik_fin.sq_titulo_pagar')"), "2");
    // 23514 is PostgreSQL's check violation. A key that was merely taken would give 23505, so the
    // code proves that the value 1 itself is refused.
    EXPECT_EQ(sqlState("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                       "data_vencimento, valor) VALUES (1, 1, DATE '2025-01-01', 10)"),
              "23514");
}

// The title's own rows go with it; a title with payments or in a bank
// remittance stays, and so does one with an exchange contract or a note's due
// date (money records of their own: the delete is refused, not cascaded).
TEST_F(PayablesDbTest, DeletingATitleTakesItsOwnRowsAndRefusesPaidOnes)
{
    exec("INSERT INTO orvik_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (1, 'Obs')");
    // Note 70 is not linked to the title deleted first; the due-date row further down names it, so
    // it has to outlast that delete.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (70, 1)");
    const QString t = titulo();
    // One row in each of the five child tables, all tied to the title through the same %1, which a
    // single arg() fills everywhere it occurs.
    exec(QStringLiteral(
             "INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo) VALUES (%1, 'V');"
             "INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
             "  codigo_empenho, valor) VALUES (1, %1, 100, 1000);"
             "INSERT INTO orvik_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, valor) VALUES (%1, 1000);"
             "INSERT INTO orvik_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar) "
             "  VALUES (%1, 1);"
             "INSERT INTO orvik_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, "
             "  descricao, nome_arquivo) VALUES (1, %1, 'Boleto', 'boleto.pdf');")
             .arg(t));
    exec("DELETE FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + t);
    // Counting the whole table is enough, as the title just deleted owned the only row inserted in
    // each. A new child table that should go with its title needs a row above and a name here.
    for (const char *child : {"orvik_fin.titulo_pagar_aprovacao", "orvik_fin.custo_titulo_pagar",
                              "orvik_fin.titulo_pagar_modalidade", "orvik_fin.historico_ocorrencia",
                              "orvik_fin.titulo_pagar_anexos"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(child)), "0") << child;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_entrada"), "1");

    // Only 10 of 1000 is paid, so the title is still open: the refusal has to come from the
    // payment row, not from the title being settled.
    const QString pago = titulo();
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (" + pago +
         ", DATE '2025-03-01', 10)");
    const QString remessa = titulo();
    exec("INSERT INTO orvik_fin.item_pagamento_eletronico (sequencial_titulo_pagar) VALUES (" + remessa + ")");
    const QString cambio = titulo();
    exec("INSERT INTO orvik_fin.contrato_cambio (sequencial_titulo_pagar, valor_cambio) VALUES (" + cambio +
         ", 5.2)");
    const QString vencimento = titulo();
    exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
         "VALUES (70, " + vencimento + ", 1000)");
    // Each title has exactly one kind of blocking row, so a failure points to one relation.
    for (const QString &key : {pago, remessa, cambio, vencimento}) {
        // 23503 is the foreign key violation. The count after it confirms that the refused delete
        // left the title in place.
        EXPECT_EQ(sqlState("DELETE FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + key), "23503");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + key),
                  "1");
    }
}

// Amount to pay on a date. The title is 1000.00 due on Saturday 2025-03-08.
TEST_F(PayablesDbTest, AmountToPayOnADate)
{
    // The columns text goes to titulo() and the date is the day of payment. With 2025-03-05, three
    // days before the due date, a daily discount of 1 takes off 3: 1000 - 5 - 3 = 992. On Tuesday
    // the interest runs from the Saturday, not from the Monday: 1000 + 20 + 3 = 1023. The 10
    // percent discount is taken on 200 and not on the abated 150, so 200 - 50 - 20 = 130, where
    // the other base would give 135.
    const struct {
        const char *name;
        const char *columns;
        const char *date;
        const char *expected;
    } cases[] = {
        {"plain, before due", "", "2025-03-05", "1000.00"},
        {"weekend due, paid Monday: no fine nor interest", "multa = 20, mora_diaria = 1", "2025-03-10",
         "1000.00"},
        {"Tuesday: fine and 3 days of interest", "multa = 20, mora_diaria = 1", "2025-03-11", "1023.00"},
        {"abatement with discount: only the discount", "abatimento = 10, desconto = 5, tipo_desconto = 'V', "
         "data_desconto = DATE '2025-03-08', desconto_diario = 1", "2025-03-05", "985.00"},
        {"abatement without discount: the daily discount", "abatimento = 10, desconto_diario = 1",
         "2025-03-05", "987.00"},
        {"no abatement: both discounts", "desconto = 5, tipo_desconto = 'V', data_desconto = DATE '2025-03-08', "
         "desconto_diario = 1", "2025-03-05", "992.00"},
        {"discount after its date", "desconto = 5, tipo_desconto = 'V', data_desconto = DATE '2025-03-04'",
         "2025-03-05", "1000.00"},
        {"percent discount on the value, not the abated base", "valor = 200, abatimento = 50, desconto = 10, "
         "tipo_desconto = 'P', data_desconto = DATE '2025-03-08'", "2025-03-05", "130.00"},
        {"fixed interest and boleto fee", "valor_juros = 7.5, taxa_boleto = 2.9", "2025-03-05", "1010.40"},
        {"partly paid", "valor_pago = 400", "2025-03-05", "600.00"},
        {"settled", "data_baixa = DATE '2025-03-07'", "2025-03-20", "0.00"},
    };
    for (const auto &c : cases) {
        const QString t = titulo(QString::fromUtf8(c.columns));
        EXPECT_EQ(scalar(QStringLiteral("SELECT pkg_titulo_pagar.valor_atualizado(%1, TIMESTAMP '%2')")
                             .arg(t, QString::fromUtf8(c.date))),
                  c.expected)
            << c.name;
    }
    // An unknown title must give an empty result, distinct from the 0.00 of a settled one.
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_atualizado(999999, LOCALTIMESTAMP)"), "");
}

// Payments settle the title in its own currency; VALOR_PAGO follows them.
TEST_F(PayablesDbTest, PaymentsSettleInTheTitlesCurrency)
{
    // The extra columns turn the default title into one of 500 dollars.
    const QString dolar = titulo("codigo_indice = 2, valor = 500");
    // 100 dollars paid in dollars, then 600 reais at the day's rate of 6.
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago, moeda_pagamento, "
         "valor_cotacao) VALUES (" + dolar + ", DATE '2025-03-02', 100, 2, 5.00), (" + dolar +
         ", DATE '2025-03-11', 600, NULL, NULL)");
    // The last argument is the currency of the answer; the date limits which payments count.
    // Rounding fixes the text at two decimals, whatever scale the division by a rate leaves.
    const auto liquidado = [&](const char *date, int moeda) {
        return scalar(QStringLiteral("SELECT ROUND(pkg_titulo_pagar.valor_liquidado(%1, TIMESTAMP '%2', %3), 2)")
                          .arg(dolar, QString::fromUtf8(date))
                          .arg(moeda));
    };
    EXPECT_EQ(liquidado("2025-03-01", 2), "0.00");
    EXPECT_EQ(liquidado("2025-03-05", 2), "100.00");
    EXPECT_EQ(liquidado("2025-03-12", 2), "200.00");
    // In reais each payment counts at its own rate: 100 dollars at 5.00 plus the 600 paid in reais
    // make 1100. Converting the 200 dollars at the latest rate of 6.00 would give 1200.
    EXPECT_EQ(liquidado("2025-03-12", 1), "1100.00");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_pago(" + dolar + ")"), "200.00");

    // The amount 600 picks out the payment in reais, worth 100 dollars, so 200 falls back to 100
    // and 500 - 100 = 400 is open again.
    exec("DELETE FROM orvik_fin.pagamento_titulo WHERE valor_pago = 600");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_pago(" + dolar + ")"), "100.00");
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_aberto(" + dolar + ")"), "400.00");
}

// A title is settled when its payments and invoice payments pay it in full,
// on the last one's date; a partial payment leaves it open, and a removed
// payment opens it again unless another kind of settlement closed it.
TEST_F(PayablesDbTest, PaymentsInFullSettleTheTitle)
{
    const QString t = titulo();
    // Reads the row afresh at each call, giving the settlement date or "aberto" followed by the
    // paid amount, so one comparison covers both columns.
    const auto baixa = [&] {
        return scalar("SELECT COALESCE(CAST(data_baixa AS text), 'aberto') || ' ' || valor_pago "
                      "FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + t);
    };
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (" + t +
         ", DATE '2025-03-02', 400)");
    EXPECT_EQ(baixa(), "aberto 400.00");
    // The two kinds of payment add up, 400 + 600 = 1000, and the later date, 2025-03-06, becomes
    // the settlement date.
    exec("INSERT INTO orvik_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_pago) VALUES (" + t +
         ", DATE '2025-03-06', 600)");
    EXPECT_EQ(baixa(), "2025-03-06 1000.00");
    exec("DELETE FROM orvik_fin.pagamento_fatura WHERE sequencial_titulo_pagar = " + t);
    EXPECT_EQ(baixa(), "aberto 400.00");
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (" + t +
         ", DATE '2025-03-05', 600)");
    EXPECT_EQ(baixa(), "2025-03-05 1000.00");

    // Settled by another kind: a payment removed afterwards keeps the settlement.
    const QString outro = titulo("data_baixa = DATE '2025-03-01', codigo_tipo_baixa = 3");
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (" + outro +
         ", DATE '2025-03-02', 100)");
    exec("DELETE FROM orvik_fin.pagamento_titulo WHERE sequencial_titulo_pagar = " + outro);
    EXPECT_EQ(scalar("SELECT data_baixa FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + outro),
              "2025-03-01");
}

// Names and texts the title screens show.
TEST_F(PayablesDbTest, DescriptionNetValueDocumentsAndSupplierSituation)
{
    const QString fornecedor = titulo();
    // The supplier stays set to 10 on this title, so the expected name shows that the client takes
    // precedence when both are present.
    const QString cliente = titulo("codigo_cliente = 20");
    EXPECT_EQ(scalar("SELECT orvik_fin.descricao_titulo(" + fornecedor + ")"), "Fornecedor Ativo");
    EXPECT_EQ(scalar("SELECT orvik_fin.descricao_titulo(" + cliente + ")"), "Cliente Devolução");
    // The comparison is made on the server in one statement, so both sides use the same
    // CURRENT_DATE and the test does not depend on the day it runs.
    EXPECT_EQ(scalar("SELECT orvik_fin.valor_liquido_pagar(" + fornecedor +
                     ") = pkg_titulo_pagar.valor_atualizado(" + fornecedor + ", CURRENT_DATE)"),
              "t");

    // Fourteen digits get the CNPJ punctuation and eleven the CPF one; text already punctuated, or
    // of another length, must come back unchanged.
    const struct {
        const char *in;
        const char *out;
    } documentos[] = {
        {"12345678000195", "12.345.678/0001-95"},
        {"12.345.678/0001-95", "12.345.678/0001-95"},
        {"52998224725", "529.982.247-25"},
        {"1234", "1234"},
    };
    for (const auto &d : documentos)
        EXPECT_EQ(scalar(QStringLiteral("SELECT orvik.formata_cnpj('%1')").arg(QString::fromUtf8(d.in))), d.out)
            << d.in;
    EXPECT_EQ(scalar("SELECT orvik.formata_cnpj(NULL)"), "");

    EXPECT_EQ(scalar("SELECT orvik_mat.situacao_fornecedor(10)"), "A");
    EXPECT_EQ(scalar("SELECT orvik_mat.situacao_fornecedor(11)"), "I");
    EXPECT_EQ(scalar("SELECT orvik_mat.situacao_fornecedor(12)"), "B");
    EXPECT_EQ(scalar("SELECT orvik_mat.situacao_fornecedor(99)"), "");
}

// Sales orders behind a title: through its due-date rows when it has any,
// else through its own note.
TEST_F(PayablesDbTest, SalesOrdersBehindATitlesNotes)
{
    // Each note leads through its invoice to one order: 1 to 501, 2 to 502, 3 to 503. Orders 501
    // and 502 share the client reference CL-A, which must then be listed once.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada) VALUES (1), (2), (3);"
         "INSERT INTO orvik_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, "
         "  numero_referencia_cliente) VALUES (501, 'FR-1', 'CL-A'), (502, 'FR-2', 'CL-A'), (503, 'FR-3', 'CL-C');"
         "INSERT INTO orvik_ven.invoice (id_invoice, id_ordem_venda) VALUES (1, 501), (2, 502), (3, 503);"
         "INSERT INTO orvik_mat.nota_entrada_invoice (sequencial_nota_entrada, id_invoice) VALUES "
         "  (1, 1), (2, 2), (3, 3)");
    const QString propria = titulo("sequencial_nota_entrada = 1");
    // Its own note 3 leads to order 503, but the due-date rows point to notes 1 and 2. The
    // expected "501,502" shows that those rows replace the own note rather than add to it.
    const QString vencimentos = titulo("sequencial_nota_entrada = 3");
    exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES "
         "(1, " + vencimentos + "), (2, " + vencimentos + ")");
    const auto col = [&](const QString &key, const char *c) {
        return scalar(QStringLiteral("SELECT %1 FROM orvik_ven.v_ordem_venda_titulo_pagar "
                                     "WHERE sequencial_titulo_pagar = %2")
                          .arg(QString::fromUtf8(c), key));
    };
    EXPECT_EQ(col(propria, "numero_ordem_venda"), "501");
    EXPECT_EQ(col(vencimentos, "numero_ordem_venda"), "501,502");
    EXPECT_EQ(col(vencimentos, "numero_referencia_frigorifico"), "FR-1,FR-2");
    EXPECT_EQ(col(vencimentos, "numero_referencia_cliente"), "CL-A");
}

// The server reads a typed value as the client does: the same texts are values
// (with the same value) or are not.
TEST_F(PayablesDbTest, TypedValuesReadOnTheServerAsOnTheClient)
{
    // The list mixes thousands points, decimal commas, signs, blanks and malformed text. No
    // expected values are kept here: the client's parser decides them, so a change on one side
    // alone shows up. The texts go inside an SQL literal, so a new one with a single quote would
    // need escaping.
    for (const char *texto : {"10,50", "1.000", "1.000,25", "1.234.567,8", "5.5", "12.50", ",5", "5,", "-3,25",
                              " 7 ", "1e3", "abc", "", ".", ",", "1,2,3", "1.00,5", "12.3456.789", "1.000.5",
                              "1 000", "R$ 10", "--1"}) {
        SCOPED_TRACE(texto);
        double esperado = 0;
        const bool valor = orvik::TryStrToFloat(QString::fromUtf8(texto), esperado);
        // NULL is turned into 'nulo' so that a rejected text can be told apart from an empty
        // result.
        const QString lido = scalar(QStringLiteral("SELECT coalesce(CAST(orvik.texto_para_valor('%1') AS text), "
                                                   "'nulo')").arg(QString::fromUtf8(texto)));
        if (valor)
            EXPECT_DOUBLE_EQ(lido.toDouble(), esperado);
        else
            EXPECT_EQ(lido, "nulo");
    }
}

// An installment's copy of the cost lines shares its total in the proportion
// of the source lines, in cents, the last line taking the remainder; no line
// changes sign, even when the remainder could not go on the last one.
TEST_F(PayablesDbTest, CopiedCostLinesShareTheInstallmentInProportion)
{
    exec("INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (500, 'Insumos')");
    // 500 shared over 1000 and 2850 gives 500 * 1000 / 3850 = 129.87, and the last line takes the
    // other 370.13. With four lines of 0.01 sharing 0.02, each part is 0.005; rounding the first
    // three up would leave -0.01 for the last, which is the sign change ruled out here. Source
    // lines that are all zero give no proportion, so the last line takes the whole 80.
    struct Caso {
        const char *linhas;  // values of the source lines, in their order
        const char *total;
        const char *copia;
    } const casos[] = {
        {"1000, 2850", "500", "129.87 370.13"},
        {"100, 150", "250", "100.00 150.00"},
        {"100, 200", "400", "133.33 266.67"},
        {"1, 1, 1", "1", "0.33 0.33 0.34"},
        {"0.01, 0.01, 0.01, 0.01", "0.02", "0.00 0.00 0.01 0.01"},
        {"0, 0", "80", "0.00 80.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linhas);
        // New titles for each case keep the lines of earlier cases out of both the source and the
        // copy.
        const QString origem = titulo();
        const QString novo = titulo();
        // Keys drawn from the sequence rise in the order of the list, which decides which source
        // line counts as the last.
        for (const QString &v : QString::fromLatin1(c.linhas).split(", "))
            exec(QStringLiteral("INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
                                "sequencial_titulo_pagar, codigo_empenho, valor) VALUES "
                                "(nextval('orvik_fin.sq_custo_titulo_pagar'), %1, 500, %2)")
                     .arg(origem, v));
        // The SELECT is run for its effect, writing the copied lines. The arguments are the total,
        // then the title that receives the lines, then the one they come from.
        exec(QStringLiteral("SELECT pkg_titulo_pagar.copia_distribuicao_custo(%1, %2, %3)").arg(c.total, novo, origem));
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(valor::text, ' ' ORDER BY id_custo_titulo_pagar) "
                                        "FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(novo)),
                  QString::fromLatin1(c.copia));
    }
}

} // namespace
