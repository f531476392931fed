// The amounts of a payable title as plain expressions over its row (what the
// title list inlines) answer what the former per-row functions answered: the
// functions by key and the list's value columns, title by title, to the cent,
// on titles in reais and in dollars (with and without an exchange contract),
// paid in part, in other currencies, in the future, by invoice, reversed,
// advances, with abatements, discounts, fines and interest, settled and
// cancelled.
#include "TituloPagarFixture.h"

#include <QStringList>

using payables::testing::TituloPagarTest;

namespace {

// The former definitions, kept as they were to compare against.
constexpr const char *kDefinicoesAntigas = R"SQL(
CREATE SCHEMA antigo;
GRANT USAGE ON SCHEMA antigo TO PUBLIC;
CREATE FUNCTION antigo.valor_aberto(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CAST(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_pago, 0), 0) AS numeric(15,2))
  FROM orvik_fin.titulo_pagar t
  WHERE t.sequencial_titulo_pagar = p_titulo;
$$;
CREATE FUNCTION antigo.valor_na_moeda(
  p_valor numeric, p_moeda_pagamento numeric, p_cotacao numeric, p_data date, p_moeda numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_nacional numeric := COALESCE((SELECT moeda_nacional FROM orvik.config_orvik LIMIT 1), 1);
  v_moeda_pagamento numeric := COALESCE(p_moeda_pagamento, v_nacional);
  v_em_reais numeric;
BEGIN
  IF p_valor IS NULL THEN RETURN 0; END IF;
  IF v_moeda_pagamento = COALESCE(p_moeda, v_nacional) THEN RETURN p_valor; END IF;
  IF v_moeda_pagamento = v_nacional THEN
    v_em_reais := p_valor;
  ELSE
    v_em_reais := p_valor * COALESCE(NULLIF(p_cotacao, 0), orvik_fin.valor_indice(v_moeda_pagamento, p_data), 1);
  END IF;
  IF COALESCE(p_moeda, v_nacional) = v_nacional THEN RETURN v_em_reais; END IF;
  RETURN v_em_reais / COALESCE(NULLIF(orvik_fin.valor_indice(p_moeda, p_data), 0), 1);
END $$;
CREATE FUNCTION antigo.valor_liquidado(p_titulo numeric, p_data timestamp, p_moeda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(antigo.valor_na_moeda(p.valor_pago, p.moeda_pagamento, p.valor_cotacao,
                                            p.data, p_moeda)), 0)
  FROM orvik_fin.pagamento_titulo p
  WHERE p.sequencial_titulo_pagar = p_titulo AND p.data <= CAST(p_data AS date);
$$;
CREATE FUNCTION antigo.valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  t orvik_fin.titulo_pagar%ROWTYPE;
  v_dia date := CAST(p_data AS date);
  v_ref date;
  v_bruto numeric;
  v_desconto numeric := 0;
  v_diario numeric := 0;
  v_liquido numeric;
BEGIN
  SELECT * INTO t FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_titulo;
  IF NOT FOUND THEN RETURN NULL; END IF;
  IF t.data_baixa IS NOT NULL THEN RETURN 0.00; END IF;
  v_bruto := t.valor - GREATEST(COALESCE(t.abatimento, 0), 0);
  v_ref := COALESCE(t.data_vencimento_original, t.data_vencimento);
  IF EXTRACT(ISODOW FROM v_dia) = 1 THEN
    IF EXTRACT(ISODOW FROM v_ref) = 6 THEN v_ref := v_ref + 2;
    ELSIF EXTRACT(ISODOW FROM v_ref) = 7 THEN v_ref := v_ref + 1;
    END IF;
  END IF;
  IF v_dia > v_ref THEN
    v_bruto := v_bruto + GREATEST(COALESCE(t.multa, 0), 0)
                       + (v_dia - v_ref) * GREATEST(COALESCE(t.mora_diaria, 0), 0);
  END IF;
  v_bruto := v_bruto + GREATEST(COALESCE(t.valor_juros, 0), 0);
  IF t.data_desconto IS NOT NULL AND v_dia <= t.data_desconto AND COALESCE(t.desconto, 0) > 0 THEN
    v_desconto := CASE WHEN t.tipo_desconto = 'P' THEN t.desconto / 100 * t.valor ELSE t.desconto END;
  END IF;
  v_ref := COALESCE(t.data_vencimento_original, t.data_vencimento);
  IF v_ref > v_dia AND COALESCE(t.desconto_diario, 0) > 0 THEN
    v_diario := t.desconto_diario * (v_ref - v_dia);
  END IF;
  IF COALESCE(t.abatimento, 0) <= 0 THEN
    v_liquido := v_bruto - v_desconto - v_diario;
  ELSIF v_desconto > 0 THEN
    v_liquido := v_bruto - v_desconto;
  ELSE
    v_liquido := v_bruto - v_diario;
  END IF;
  v_liquido := v_liquido + COALESCE(t.taxa_boleto, 0) - COALESCE(t.valor_pago, 0);
  RETURN ROUND(GREATEST(v_liquido, 0), 2);
END $$;
)SQL";

// The list's value columns as the former statement computed them on :HOJE.
constexpr const char *kListaAntiga = R"SQL(
SELECT T.SEQUENCIAL_TITULO_PAGAR, V.VALOR_CAMBIO, V.INDICE_HOJE COTACAO_HOJE,
       CASE WHEN V.ESTRANGEIRO THEN T.VALOR * V.VALOR_CAMBIO ELSE T.VALOR END VALOR_TITULO,
       V.ATUALIZADO VALOR_LIQUIDO,
       CASE WHEN V.ESTRANGEIRO THEN ROUND(T.VALOR - V.LIQUIDADO, 2) * V.INDICE_HOJE
            ELSE V.ATUALIZADO END VALOR_ATUALIZADO,
       CASE WHEN V.ESTRANGEIRO THEN ROUND(T.VALOR - V.LIQUIDADO, 2)
            ELSE V.ATUALIZADO / V.INDICE_HOJE END VALOR_ATUALIZADO_DOLAR,
       ROUND(V.LIQUIDADO, 2) VALOR_LIQUIDO_DOLAR,
       antigo.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE) VALOR_ABERTO,
       TO_CHAR(CURRENT_DATE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(V.INDICE_HOJE, 'FM9990D000') COTACAO_DIA,
       (SELECT COUNT(*) FROM ORVIK_FIN.CONTRATO_CAMBIO X
         WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,
       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (
              SELECT 1 FROM ORVIK_FIN.ITEM_PAGAMENTO_ELETRONICO IPE
               WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)
            THEN 1 ELSE 0 END RETORNO
  FROM ORVIK_FIN.TITULO_PAGAR T
  LEFT JOIN LATERAL (SELECT CC.VALOR_CAMBIO FROM ORVIK_FIN.CONTRATO_CAMBIO CC
                      WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                      ORDER BY CC.ID_CONTRATO_CAMBIO DESC LIMIT 1) CC ON TRUE
  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK) CFG
  CROSS JOIN LATERAL (
    SELECT X.*, CASE WHEN T.ORIGEM = 'T' AND CC.VALOR_CAMBIO IS NOT NULL THEN CC.VALOR_CAMBIO
                     ELSE X.INDICE_HOJE END VALOR_CAMBIO
      FROM (SELECT COALESCE(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, CURRENT_DATE), 1) INDICE_HOJE,
                   T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL ESTRANGEIRO,
                   antigo.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE, T.CODIGO_INDICE) LIQUIDADO,
                   COALESCE(antigo.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE), 0) ATUALIZADO) X) V
 ORDER BY T.SEQUENCIAL_TITULO_PAGAR
)SQL";

// Both statements are read through this one list, so the values of a row line up by position when
// they are joined and compared. A column added here must exist under the same name in the former
// statement and in the list's query.
const char *const kColunasLista[] = {"VALOR_CAMBIO", "COTACAO_HOJE", "VALOR_TITULO", "VALOR_LIQUIDO",
                                     "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR",
                                     "VALOR_ABERTO", "COTACAO_DIA", "CONTRATO_CAMBIO", "RETORNO"};

// Titles of company 1 due around today and around a weekend: a title in
// reais and one in dollars for each case, the dollar one also by contract.
class ValoresListaTest : public TituloPagarTest {
protected:
    // The order matters: base tables first, then the former functions, the rates, the titles, and
    // last the contracts and payments that refer to titles by key.
    void SetUp() override
    {
        // The former SQL functions name tables of orvik_fin, and PostgreSQL checks the body of
        // such a function when it is created, so the base fixture has to come first.
        TituloPagarTest::SetUp();
        // CREATE SCHEMA fails when the schema is already there, and SetUp runs before each test,
        // so each test must start from a database without antigo.
        exec(kDefinicoesAntigas);
        // The rates differ from date to date, so a lookup on the wrong day shows up as another
        // amount. The dollar also has a rate three days ahead, and the ones of March 2025 serve
        // the fixed dates around the weekend title.
        exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (3, 'Euro', '€');"
             "INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES "
             "(2, CURRENT_DATE - 40, 4.9), (2, CURRENT_DATE - 10, 5.1234), (2, CURRENT_DATE + 3, 5.5), "
             "(2, DATE '2025-03-01', 5.0), (2, DATE '2025-03-10', 6.0), "
             "(3, CURRENT_DATE - 40, 6.2), (3, DATE '2025-03-01', 6.1)");
        // 19 cases, each inserted once in reais and once in dollars, give the 38 titles that the
        // list test counts. Adding a case here means changing that number.
        const struct {
            const char *numero;
            // An SQL expression, not a value: the server works it out, so the due dates move with
            // the day of the run. Only FIMSEMANA has a fixed date, because its case depends on the
            // weekday.
            const char *vencimento;
            // Assignments for an UPDATE run after the insert. Worked on today's date by the former
            // function: ATRASO is 7 days late, so 1234.56 + 20 + 7 * 1.5 = 1265.06; ABATIDODIA
            // gives 1234.56 - 30 - 3 * 0.75 = 1202.31; DESCONTOS gives 1234.56 - 30.864 - 4 * 0.33
            // = 1202.376, rounded only at the end to 1202.38; NEGATIVO reaches 0 - 5 - 2 = -7 and
            // is held at 0.
            const char *extra;
        } titulos[] = {
            {"SIMPLES", "CURRENT_DATE + 5", ""},
            {"ATRASO", "CURRENT_DATE - 7", "multa = 20, mora_diaria = 1.5"},
            {"FIMSEMANA", "DATE '2025-03-08'", "multa = 20, mora_diaria = 1, desconto_diario = 0.5"},
            {"ABATIDO", "CURRENT_DATE + 3", "abatimento = 30, desconto = 5, tipo_desconto = 'V', "
                                            "data_desconto = CURRENT_DATE + 1, desconto_diario = 1"},
            {"ABATIDODIA", "CURRENT_DATE + 3", "abatimento = 30, desconto_diario = 0.75"},
            {"DESCONTOS", "CURRENT_DATE + 4", "desconto = 2.5, tipo_desconto = 'P', "
                                              "data_desconto = CURRENT_DATE + 2, desconto_diario = 0.33"},
            {"DESCVENCIDO", "CURRENT_DATE + 4", "desconto = 5, tipo_desconto = 'V', data_desconto = CURRENT_DATE - 1"},
            {"JUROSTAXA", "CURRENT_DATE - 2", "valor_juros = 7.55, taxa_boleto = 2.9, multa = 3, mora_diaria = 0.1"},
            {"PARCIAL", "CURRENT_DATE - 3", "multa = 10, mora_diaria = 0.2"},
            {"OUTRAMOEDA", "CURRENT_DATE + 10", ""},
            {"FUTURO", "CURRENT_DATE + 10", ""},
            {"FATURA", "CURRENT_DATE + 10", ""},
            {"ESTORNADO", "CURRENT_DATE - 1", "multa = 4"},
            {"ADIANTAMENTO", "CURRENT_DATE - 20", "origem = 'A'"},
            {"COMPENSADO", "CURRENT_DATE + 1", ""},
            {"QUITADO", "CURRENT_DATE - 5", "multa = 10, mora_diaria = 1"},
            {"CANCELADO", "CURRENT_DATE - 5", "data_baixa = CURRENT_DATE - 2, codigo_tipo_baixa = 9, "
                                              "justificativa = 'Cancelado'"},
            {"NEGATIVO", "CURRENT_DATE + 2", "valor = 0, abatimento = 5, desconto = 10, tipo_desconto = 'P', "
                                             "data_desconto = CURRENT_DATE + 5, desconto_diario = 1"},
            {"SEMORIGINAL", "CURRENT_DATE - 4", "data_vencimento_original = NULL, multa = 5, mora_diaria = 1"},
        };
        // Starting at an even key and adding one per title makes the titles in reais even and the
        // dollar ones odd. The origin chosen in the insert depends on this.
        int chave = 100;
        for (const auto &t : titulos) {
            // 1 is the index of the titles in reais and 2 that of the dollar ones. The number is
            // also appended to the title's name, as in SIMPLES1 and SIMPLES2.
            for (int indice : {1, 2}) {
                // A dollar title whose key leaves 1 when divided by 4 gets origin 'T': 101 does,
                // 103 does not, 105 does, so dollar titles alternate between contract and plain
                // origin. The space in "% 4" is needed, since without it QString::arg would take
                // the modulo for the placeholder of the currency. Both due date columns receive
                // the same date; SEMORIGINAL clears the original one later, to test the fallback
                // to the other.
                const QString sql = QStringLiteral(
                    "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
                    "sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, "
                    "data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, origem) "
                    "VALUES (%1, 1, 1, 11, '%2', 100, CURRENT_DATE - 30, %3, %3, 1234.56, %4, 'comprador', "
                    "CASE WHEN %4 = 2 AND %1 % 4 = 1 THEN 'T' ELSE 'D' END)")
                                        .arg(chave)
                                        .arg(QString::fromLatin1(t.numero) + QString::number(indice),
                                             QString::fromLatin1(t.vencimento))
                                        .arg(indice);
                exec(sql);
                // The extras run as an UPDATE so that they can also replace what the insert has
                // just set, such as valor in NEGATIVO or origem in ADIANTAMENTO. An empty text is
                // skipped because SET with nothing after it is a syntax error.
                if (*t.extra)
                    exec(QStringLiteral("UPDATE orvik_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2")
                             .arg(QString::fromLatin1(t.extra))
                             .arg(chave));
                // The contracts and payments below find their titles through this map, so it has
                // to be filled before them.
                chaves[QString::fromLatin1(t.numero) + QString::number(indice)] = chave;
                ++chave;
            }
        }
        // Every dollar title of a contract origin ('T') has its contracts, the latest counting.
        exec("INSERT INTO orvik_fin.contrato_cambio (sequencial_titulo_pagar, valor_cambio) "
             "SELECT sequencial_titulo_pagar, 5.05 FROM orvik_fin.titulo_pagar WHERE origem = 'T';"
             "INSERT INTO orvik_fin.contrato_cambio (sequencial_titulo_pagar, valor_cambio) "
             "SELECT sequencial_titulo_pagar, 5.0712 FROM orvik_fin.titulo_pagar WHERE origem = 'T'");
        // A title in reais with one contract; electronic payments awaiting their return (counting while the
        // title is open), returned, and both on one title.
        exec(QStringLiteral("INSERT INTO orvik_fin.contrato_cambio (sequencial_titulo_pagar, valor_cambio) "
                            "VALUES (%1, 5.2);"
                            "INSERT INTO orvik_fin.item_pagamento_eletronico (sequencial_titulo_pagar, retorno) "
                            "VALUES (%1, NULL), (%2, NULL), (%3, 'O'), (%4, 'R'), (%4, NULL), (%5, NULL)")
                 .arg(chaves["SIMPLES1"])
                 .arg(chaves["SIMPLES2"])
                 .arg(chaves["ATRASO1"])
                 .arg(chaves["ATRASO2"])
                 .arg(chaves["QUITADO1"]));
        // The same payments go to both titles of a case, so the same amounts are converted once
        // towards reais and once towards dollars. Nothing here writes valor_pago of the title
        // itself: only payment rows are added.
        for (int indice : {1, 2}) {
            const QString n = QString::number(indice);
            // With the payment of today below it, this separates the days: the settled amount of
            // PARCIAL1 in reais is 400.10 as of yesterday and 433.43 as of today, as a payment
            // counts from its own date on.
            paga("PARCIAL" + n, "CURRENT_DATE - 1", "400.10", "NULL", "NULL");
            paga("PARCIAL" + n, "CURRENT_DATE", "33.33", "NULL", "NULL");
            // Paid in dollars at its own rate, in euros at the day's index, in reais.
            paga("OUTRAMOEDA" + n, "CURRENT_DATE - 10", "100", "2", "5.3");
            // Without a rate of its own the payment takes the index of its currency on the payment
            // date, not on the day asked about.
            paga("OUTRAMOEDA" + n, "CURRENT_DATE - 5", "50", "3", "NULL");
            // A null currency means the national one, so this counts as 123.45 on the title in
            // reais and is divided by the dollar index on the other.
            paga("OUTRAMOEDA" + n, "CURRENT_DATE - 2", "123.45", "NULL", "NULL");
            // A rate of zero is treated like a missing one and falls back to the index. On the
            // dollar title no rate matters, since payment and title share the currency and the 10
            // is taken as it is.
            paga("OUTRAMOEDA" + n, "CURRENT_DATE - 1", "10", "2", "0");
            // Dated ahead, so the settled amount is 0 today and 200 from the day after tomorrow,
            // which is one of the days the function test asks about.
            paga("FUTURO" + n, "CURRENT_DATE + 2", "200", "NULL", "NULL");
            paga("ADIANTAMENTO" + n, "CURRENT_DATE - 15", "1234.56", "NULL", "NULL");
            // Paid in full but late: the fine of 10 and the daily interest would still be owed if
            // the settlement date set next did not bring the updated value to zero.
            paga("QUITADO" + n, "CURRENT_DATE - 1", "1234.56", "NULL", "NULL");
            exec(QStringLiteral("UPDATE orvik_fin.titulo_pagar SET data_baixa = CURRENT_DATE - 1 "
                                "WHERE sequencial_titulo_pagar = %1")
                     .arg(chaves["QUITADO" + n]));
            // A payment reversed: the row goes and so does what it paid.
            paga("ESTORNADO" + n, "CURRENT_DATE - 1", "300", "NULL", "NULL");
            // The two payments share title and date, so the delete below tells them apart by
            // amount alone. They must stay different for just the 300 to go and the 50 to remain.
            paga("ESTORNADO" + n, "CURRENT_DATE - 1", "50", "NULL", "NULL");
            exec(QStringLiteral("DELETE FROM orvik_fin.pagamento_titulo WHERE sequencial_titulo_pagar = %1 "
                                "AND valor_pago = 300")
                     .arg(chaves["ESTORNADO" + n]));
            // Invoice payments have a table of their own, which the former valor_liquidado does
            // not read. In the former functions this 150 could show only through the title's
            // valor_pago.
            exec(QStringLiteral("INSERT INTO orvik_fin.pagamento_fatura (sequencial_titulo_pagar, sequencial_fatura, "
                                "data, valor_pago) VALUES (%1, %2, CURRENT_DATE - 1, 150)")
                     .arg(chaves["FATURA" + n])
                     .arg(chaves["SIMPLES" + n]));
            // The first key is the title being paid and the second the advance that pays it, of
            // the same currency. Like the invoice payment, this row stays out of the former
            // settled amount, which sums pagamento_titulo alone.
            exec(QStringLiteral("INSERT INTO orvik_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, "
                                "sequencial_titulo_adiantamento, data, valor) VALUES (%1, %2, CURRENT_DATE - 1, 99)")
                     .arg(chaves["COMPENSADO" + n])
                     .arg(chaves["ADIANTAMENTO" + n]));
        }
    }

    // Everything but the title is pasted into the statement as SQL text, so "NULL" becomes a real
    // null and "CURRENT_DATE - 1" is worked out by the server. The title must already be in the
    // map: an unknown name yields key 0 and not an error here.
    void paga(const QString &titulo, const char *data, const char *valor, const char *moeda, const char *cotacao)
    {
        exec(QStringLiteral("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago, "
                            "moeda_pagamento, valor_cotacao) VALUES (%1, %2, %3, %4, %5)")
                 .arg(chaves.value(titulo))
                 .arg(QString::fromLatin1(data), QString::fromLatin1(valor), QString::fromLatin1(moeda),
                      QString::fromLatin1(cotacao)));
    }

    // Key of each title by case name plus currency number, such as "ATRASO2" for 103. Reading a
    // misspelled name with [] adds it with key 0, so names must match the table of cases exactly.
    QMap<QString, int> chaves;
};

// Each function by key, on days around the due dates (a Monday after a due
// date on Saturday among them), against its former definition.
TEST_F(ValoresListaTest, FunctionsByKeyAnswerAsBefore)
{
    // The fixed dates surround FIMSEMANA, due on a Saturday. By the former function it is worth
    // 1234.06 on the Friday (one day of discount at 0.5), 1234.56 on the Saturday and again on the
    // Monday, and 1257.56 on the Tuesday, with the fine of 20 and three days of interest counted
    // from the Saturday.
    const QString dias = QStringLiteral(
        "SELECT d FROM (VALUES (CURRENT_DATE), (CURRENT_DATE - 8), (CURRENT_DATE - 1), (CURRENT_DATE + 2), "
        "(CURRENT_DATE + 6), (DATE '2025-03-07'), (DATE '2025-03-08'), (DATE '2025-03-10'), "
        "(DATE '2025-03-11')) d(d)");
    // Pairs of SQL expressions over the title t and the day d. The settled amount is asked for in
    // the title's currency, in reais and in euros to reach the different conversions.
    // valor_liquido_pagar takes no date, so its counterpart is fixed on today whatever d is.
    const struct {
        const char *funcao;
        const char *nova;
        const char *antiga;
    } funcoes[] = {
        {"valor_atualizado", "pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, d.d)",
         "antigo.valor_atualizado(t.sequencial_titulo_pagar, d.d)"},
        {"valor_aberto", "pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, d.d)",
         "antigo.valor_aberto(t.sequencial_titulo_pagar, d.d)"},
        {"valor_aberto sem data", "pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar)",
         "antigo.valor_aberto(t.sequencial_titulo_pagar)"},
        {"valor_liquidado na moeda do título",
         "pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, d.d, t.codigo_indice)",
         "antigo.valor_liquidado(t.sequencial_titulo_pagar, d.d, t.codigo_indice)"},
        {"valor_liquidado em reais", "pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, d.d, 1)",
         "antigo.valor_liquidado(t.sequencial_titulo_pagar, d.d, 1)"},
        {"valor_liquidado em euros", "pkg_titulo_pagar.valor_liquidado(t.sequencial_titulo_pagar, d.d, 3)",
         "antigo.valor_liquidado(t.sequencial_titulo_pagar, d.d, 3)"},
        {"valor_liquido_pagar", "orvik_fin.valor_liquido_pagar(t.sequencial_titulo_pagar)",
         "antigo.valor_atualizado(t.sequencial_titulo_pagar, CURRENT_DATE)"},
    };
    // One query per function covers 38 titles on nine days, 342 pairs, and gathers the differences
    // in one text. IS DISTINCT FROM also catches a null on one side only, which <> would let
    // through, and COALESCE keeps such a pair from turning the whole message into null.
    for (const auto &f : funcoes) {
        // Text against text: the same value written the same way (scale included).
        const QString diferentes = scalar(
            QStringLiteral("SELECT string_agg(t.numero_titulo || ' ' || d.d || ': ' || COALESCE(n::text, 'null') "
                           "|| ' <> ' || COALESCE(a::text, 'null'), '; ') "
                           "FROM orvik_fin.titulo_pagar t CROSS JOIN (%1) d "
                           "CROSS JOIN LATERAL (SELECT %2 n, %3 a) x WHERE n::text IS DISTINCT FROM a::text")
                .arg(dias, QString::fromUtf8(f.nova), QString::fromUtf8(f.antiga)));
        // When no pair differs, string_agg has no rows to join and the expected text is empty.
        // Otherwise the failure names title, day and both values.
        EXPECT_EQ(diferentes.toStdString(), "") << f.funcao;
    }
    // Here the function is used as a filter and not as an output column. A null result drops out
    // of the count on either side, because NULL <> 0 is not true.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar t "
                     "WHERE pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CURRENT_DATE) <> 0"),
              scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar t "
                     "WHERE antigo.valor_atualizado(t.sequencial_titulo_pagar, CURRENT_DATE) <> 0"));
    // The keys in use run from 100 to 137, so 999999 matches no title. The answer must be null and
    // not zero, as the former functions gave, so that a missing title can be told from one with
    // nothing owed.
    for (const char *desconhecido : {"pkg_titulo_pagar.valor_atualizado(999999, LOCALTIMESTAMP)",
                                     "pkg_titulo_pagar.valor_aberto(999999)"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 IS NULL").arg(QLatin1String(desconhecido))), "t") << desconhecido;
    // The fixture holds what it is meant to: late, settled, foreign and partly paid titles with value.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT antigo.valor_atualizado(sequencial_titulo_pagar, CURRENT_DATE)) > 15 "
                     "FROM orvik_fin.titulo_pagar"),
              "t");
}

// The list opened as the buyer gives, row by row, the values the former
// statement gave.
TEST_F(ValoresListaTest, ListValuesAnswerAsBefore)
{
    auto &l = Entra();
    l.Abre(0, 1);
    orvik::Query antiga;
    antiga.SQL.SetText(QString::fromUtf8(kListaAntiga));
    antiga.Open();
    // Keyed by title, so the comparison does not depend on the list showing its rows in the order
    // of the former statement.
    QMap<qint64, QStringList> esperado;
    for (antiga.First(); !antiga.Eof(); antiga.Next()) {
        QStringList valores;
        // Values are taken as text through the same field call on both sides, so a different
        // number of decimals counts as a difference too. SIMPLES2 shows the contract rule: it has
        // contracts at 5.05 and 5.0712, the later one counts, and its VALOR_TITULO is 1234.56 *
        // 5.0712 = 6260.700672.
        for (const char *c : kColunasLista)
            valores << antiga.FieldByName(QLatin1String(c)).AsString();
        esperado[antiga.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger()] = valores;
    }
    // Stops the test here if the expected side is incomplete, since comparing against it would
    // then prove little. As the map keeps one entry per key, 38 also means that no title came
    // twice.
    ASSERT_EQ(esperado.size(), 38);
    int linhas = 0;
    // linhas advances together with the cursor, so it holds the number of rows visited once the
    // loop ends.
    for (l.Q_TituloPagar.First(); !l.Q_TituloPagar.Eof(); l.Q_TituloPagar.Next(), ++linhas) {
        const qint64 chave = l.Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        QStringList valores;
        for (const char *c : kColunasLista)
            valores << l.Q_TituloPagar.FieldByName(QLatin1String(c)).AsString();
        // Joining the columns makes one failure show the whole row. A title that the former
        // statement did not give has an empty expected text, so an extra row in the list fails
        // here.
        EXPECT_EQ(valores.join(QStringLiteral(" | ")).toStdString(),
                  esperado.value(chave).join(QStringLiteral(" | ")).toStdString())
            << l.Q_TituloPagar.FieldByName("NUMERO_TITULO").AsString().toStdString();
    }
    // The loop checks only the rows that arrive, so a title missing from the list, or an empty
    // list, would pass without this count.
    EXPECT_EQ(linhas, 38);
}

} // namespace
