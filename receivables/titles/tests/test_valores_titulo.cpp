// The values of a receivable title as plain expressions over its row (what
// the title list and the settlement workbench inline) answer what the former
// per-row functions answered: the functions by key, the workbench's open
// titles and the list's value columns, title by title, to the cent, under
// both readings of the fine and the interest, on titles in reais, in the
// foreign currencies of the configuration and in another one (at the
// invoicing rate or the day's index), with an exchange gain or loss, received
// in part, in full, reversed and cancelled, with abatements, discounts, fines
// and interest after the due date.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "receivables/settlement/C_Recebimento_Titulo.h"
#include "receivables/titles/TituloReceberConsulta.h"

#include <QMap>
#include <QStringList>

namespace {

// The former definitions, kept as they were to compare against.
constexpr const char *kDefinicoesAntigas = R"SQL(
CREATE SCHEMA antigo;
GRANT USAGE ON SCHEMA antigo TO PUBLIC;
CREATE FUNCTION antigo.valor_liquidado(p_titulo numeric, p_data timestamp, p_moeda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(CASE WHEN t.data_baixa IS NULL OR t.data_baixa <= CAST(p_data AS date)
                           THEN COALESCE(t.valor_recebido, 0) ELSE 0 END), 0)
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;
CREATE FUNCTION antigo.valor_cancelado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CAST(0 AS numeric) FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;
CREATE FUNCTION antigo.valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE ROUND(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0), 0), 2) END
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;
CREATE FUNCTION antigo.multa_em_valor(p_valor numeric, p_multa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ROUND(CASE WHEN (SELECT UPPER(TRIM(c.calculo_multa)) FROM orvik.config_orvik c LIMIT 1) = 'METODO_C'
                    THEN COALESCE(p_multa, 0)
                    ELSE COALESCE(p_valor, 0) * COALESCE(p_multa, 0) / 100 END, 2);
$$;
CREATE FUNCTION antigo.mora_diaria_em_valor(p_valor numeric, p_mora numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN (SELECT UPPER(TRIM(c.calculo_mora)) FROM orvik.config_orvik c LIMIT 1) = 'METODO_C'
              THEN COALESCE(p_valor, 0) * COALESCE(p_mora, 0) / 100
              ELSE COALESCE(p_mora, 0) END;
$$;
CREATE FUNCTION antigo.valor_multa(p_titulo numeric, p_dia date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NULL AND t.data_vencimento IS NOT NULL
                   AND COALESCE(p_dia, CURRENT_DATE) > t.data_vencimento
              THEN antigo.multa_em_valor(t.valor, t.multa) ELSE 0 END
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;
CREATE FUNCTION antigo.valor_mora(p_titulo numeric, p_dia date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NULL AND t.data_vencimento IS NOT NULL
                   AND COALESCE(p_dia, CURRENT_DATE) > t.data_vencimento
              THEN ROUND((COALESCE(p_dia, CURRENT_DATE) - t.data_vencimento)
                         * antigo.mora_diaria_em_valor(t.valor, t.mora_diaria), 2)
              ELSE 0 END
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;
CREATE FUNCTION antigo.valor_atualizado(p_titulo numeric, p_dia date)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  t orvik_fin.titulo_receber%ROWTYPE;
  v_dia date := COALESCE(p_dia, CURRENT_DATE);
  v numeric;
BEGIN
  SELECT * INTO t FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = p_titulo;
  IF NOT FOUND THEN RETURN NULL; END IF;
  IF t.data_baixa IS NOT NULL THEN RETURN 0; END IF;
  v := t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0);
  IF t.data_vencimento IS NOT NULL AND v_dia > t.data_vencimento THEN
    v := v + antigo.multa_em_valor(t.valor, t.multa)
           + ROUND((v_dia - t.data_vencimento) * antigo.mora_diaria_em_valor(t.valor, t.mora_diaria), 2);
  ELSIF t.data_desconto IS NOT NULL AND v_dia <= t.data_desconto THEN
    v := v - ROUND(v * COALESCE(t.desconto, 0) / 100, 2);
  END IF;
  RETURN ROUND(GREATEST(v, 0), 2);
END $$;
CREATE FUNCTION antigo.valor_atualizado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT antigo.valor_atualizado(p_titulo, CURRENT_DATE);
$$;
)SQL";

// The list's value columns as the former statement computed them.
constexpr const char *kListaAntiga = R"SQL(
SELECT T.SEQUENCIAL_TITULO_RECEBER,
       CASE WHEN V.LUCRO_PERDA THEN ORVIK_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, V.DIA_VALOR)
            WHEN V.ESTRANGEIRA THEN T.VALOR * V.TAXA_EMISSAO
            ELSE T.VALOR END VALOR_CONVERTIDO,
       CASE WHEN V.LUCRO_PERDA THEN ORVIK_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, V.DIA_VALOR)
            ELSE T.VALOR END VALOR_TOTAL_CONVERTIDO,
       antigo.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_CANCELADO,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2) * V.TAXA_HOJE
            ELSE antigo.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) END VALOR_ATUALIZADO,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2) * V.TAXA_HOJE
            ELSE antigo.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) END VALOR_ABERTO,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2)
            ELSE antigo.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) / V.TAXA_REFERENCIA
            END VALOR_ATUALIZADO_DOLAR,
       CASE WHEN V.OUTRA_MOEDA THEN ROUND(T.VALOR - V.LIQUIDADO, 2)
            ELSE antigo.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) / V.TAXA_REFERENCIA
            END VALOR_ABERTO_DOLAR,
       antigo.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, LOCALTIMESTAMP(0), T.CODIGO_INDICE)
         VALOR_RECEBIDO_GRID,
       TO_CHAR(V.HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(V.TAXA_HOJE, 'FM9990D00000') COTACAO_DIA,
       TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') || ' - ' || TO_CHAR(V.TAXA_DIA_EMISSAO, 'FM9990D00000') COTACAO_EMISSAO,
       V.TAXA_EMISSAO VALOR_CAMBIO,
       COALESCE(NULLIF(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, V.HOJE), 0),
                ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, V.HOJE - 1)) COTACAO_HOJE
  FROM ORVIK_FIN.TITULO_RECEBER T
  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1,
                     MAX(MOEDA_ESTRANGEIRA2) MOEDA_ESTRANGEIRA2 FROM ORVIK.CONFIG_ORVIK) CFG
  CROSS JOIN LATERAL (
    SELECT X.*,
           CASE WHEN T.VALOR_CAMBIO_FATURAMENTO IS NOT NULL AND T.ORIGEM = 'F' THEN T.VALOR_CAMBIO_FATURAMENTO
                ELSE X.TAXA_DIA_EMISSAO END TAXA_EMISSAO,
           COALESCE(NULLIF(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, COALESCE(T.DATA_EMISSAO, X.HOJE)), 0), 1)
             TAXA_REFERENCIA,
           CASE WHEN X.OUTRA_MOEDA
                THEN antigo.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, X.HOJE, T.CODIGO_INDICE)
           END LIQUIDADO
      FROM (SELECT CURRENT_DATE HOJE,
                   CASE WHEN T.DATA_BAIXA IS NULL THEN CURRENT_DATE ELSE T.DATA_BAIXA END DIA_VALOR,
                   COALESCE(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, CURRENT_DATE), 1) TAXA_HOJE,
                   COALESCE(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO), 1) TAXA_DIA_EMISSAO,
                   COALESCE(T.VALOR_LUCRO_PERDA, 0) <> 0
                     AND T.CODIGO_INDICE_LUCRO_PERDA IS DISTINCT FROM T.CODIGO_INDICE LUCRO_PERDA,
                   T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL ESTRANGEIRA,
                   T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL
                     AND T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_ESTRANGEIRA1
                     AND T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_ESTRANGEIRA2 OUTRA_MOEDA) X) V
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER
)SQL";

// Both list statements are read by these names, and this order is the order of the values in the
// strings Linhas builds. For a currency outside the configuration the former statement leaves
// fines and interest out: VALOR_ATUALIZADO and VALOR_ABERTO are both what is left of the title
// times the day's rate, and the two DOLAR columns are the same remainder without the rate.
const char *const kColunasLista[] = {
    "VALOR_CONVERTIDO", "VALOR_TOTAL_CONVERTIDO", "VALOR_CANCELADO", "VALOR_ATUALIZADO", "VALOR_ABERTO",
    "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR", "VALOR_RECEBIDO_GRID", "COTACAO_DIA", "COTACAO_EMISSAO",
    "VALOR_CAMBIO", "COTACAO_HOJE"};

// The workbench's open titles as the former statement read them.
constexpr const char *kBancadaAntiga = R"SQL(
SELECT V.SEQUENCIAL_TITULO_RECEBER, V.ACRESCIMO1,
       antigo.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS date)) VALOR_MULTA,
       antigo.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS date)) VALOR_MORA,
       antigo.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS date)) VALOR_ATUALIZADO
  FROM (SELECT t.sequencial_titulo_receber,
               CASE WHEN GREATEST(CURRENT_DATE - t.data_vencimento, 0) > 0
                    THEN antigo.multa_em_valor(t.valor, COALESCE(t.multa, 0))
                         + ROUND(GREATEST(CURRENT_DATE - t.data_vencimento, 0)
                                 * antigo.mora_diaria_em_valor(t.valor, COALESCE(t.mora_diaria, 0)), 2)
                    ELSE 0 END AS acrescimo1
          FROM orvik_fin.titulo_receber t WHERE t.data_baixa IS NULL AND t.codigo_empresa = 1) V
)SQL";

// Seeds 13 kinds of title in each of three indices, 39 rows in all, and puts the former functions
// in schema antigo beside the current ones. The tests then run old and new over the same rows and
// compare text. Dates are relative to CURRENT_DATE, so a title keeps its state (late, within
// discount, not yet due) whatever day the test runs.
class ValoresReceberTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // PostgreSQL checks the body of an SQL function when it is created, so the orvik tables
        // must exist by now, and within the script multa_em_valor and mora_diaria_em_valor come
        // before the functions that call them.
        exec(kDefinicoesAntigas);
        // The configuration names index 1 as national and 2 as foreign and leaves the second
        // foreign currency out, so index 3 falls under OUTRA_MOEDA in the former list. The
        // quotations hold the awkward cases: index 1 has none, index 2 has none for today but one
        // for yesterday and one in the future, and index 3 has a zero for today, which the former
        // COTACAO_HOJE passes over with NULLIF to ask for the day before.
        exec(R"SQL(
INSERT INTO orvik.config_orvik (moeda_nacional, moeda_estrangeira1) VALUES (1, 2);
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$'),
  (3, 'Euro', '€');
INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES
  (2, CURRENT_DATE - 60, 4.9), (2, CURRENT_DATE - 25, 5.1234), (2, CURRENT_DATE - 1, 5.3), (2, CURRENT_DATE + 2, 5.9),
  (3, CURRENT_DATE - 60, 6.2), (3, CURRENT_DATE - 25, 6.05), (3, CURRENT_DATE, 0);
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico');
INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1);
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_receber) VALUES
  (1, 'Gerente', 'postgres', 1);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Duplicata');
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (100, 'Vendas', 1);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'Açougue Central');
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
  (2, 'A Vista', 'D', 1), (4, 'Cancelamento', 'N', 1);
)SQL");
        // `extra` is the SET list of an UPDATE, so it may also replace what the INSERT filled, as
        // SEMEMISSAO does by clearing the issue date. Example, ATRASO today with no calculation
        // method configured: the fine is 2% of 1234.57 = 24.69, the interest 7 days x 0.0333 =
        // 0.23, the updated value 1259.49. For ABATIDO the fine is still taken on the full
        // 1234.57, not on the 1201.24 left after the abatement.
        const struct {
            const char *numero;
            const char *extra;
        } titulos[] = {
            {"SIMPLES", "data_vencimento = CURRENT_DATE + 5"},
            {"ATRASO", "data_vencimento = CURRENT_DATE - 7, multa = 2, mora_diaria = 0.0333"},
            {"ATRASOGRANDE", "data_vencimento = CURRENT_DATE - 45, multa = 10.5, mora_diaria = 1.25"},
            {"DESCONTO", "data_vencimento = CURRENT_DATE + 5, desconto = 3, data_desconto = CURRENT_DATE + 1"},
            {"DESCONTOPASSADO", "data_vencimento = CURRENT_DATE + 5, desconto = 3, data_desconto = CURRENT_DATE - 1"},
            {"ABATIDO", "data_vencimento = CURRENT_DATE - 3, abatimento = 33.33, multa = 2, mora_diaria = 0.1"},
            {"PARCIAL", "data_vencimento = CURRENT_DATE - 2, multa = 1, mora_diaria = 0.05"},
            {"QUITADO", "data_vencimento = CURRENT_DATE - 2, multa = 1"},
            {"ESTORNADO", "data_vencimento = CURRENT_DATE - 1, multa = 1, mora_diaria = 0.5"},
            {"CANCELADO", "data_vencimento = CURRENT_DATE - 10, multa = 2"},
            {"FATURADO", "data_vencimento = CURRENT_DATE + 10, origem = 'F', valor_cambio_faturamento = 5.0175"},
            {"LUCROPERDA", "data_vencimento = CURRENT_DATE + 10, valor_lucro_perda = -12.5, codigo_indice_lucro_perda = 1"},
            {"SEMEMISSAO", "data_vencimento = CURRENT_DATE - 4, data_emissao = NULL, multa = 3, mora_diaria = 0.2"},
        };
        // Keys run from 500 to 538 in the order of the table above, three for each kind.
        int chave = 500;
        for (const auto &t : titulos) {
            // The index decides the branch of the list. LUCROPERDA has its gain or loss in index
            // 1, so the former LUCRO_PERDA condition is false for LUCROPERDA1 and true for the
            // titles in 2 and 3. FATURADO converts at its invoicing rate only when foreign:
            // 1234.57 x 5.0175 = 6194.454975, while FATURADO1 stays at 1234.57.
            for (int indice : {1, 2, 3}) {
                const QString numero = QString::fromLatin1(t.numero) + QString::number(indice);
                // A common base for all kinds: issued 30 days ago, worth 1234.57, origin 'D'. The
                // index closes the number, as in ATRASO2, which keeps the numbers distinct.
                exec(QStringLiteral(
                         "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                         "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_cliente, "
                         "codigo_empenho, data_emissao, data_vencimento_original, data_vencimento, valor, "
                         "codigo_indice, usuario_criacao, origem) VALUES (%1, 1, 1, 11, '%2', 10, 100, "
                         "CURRENT_DATE - 30, CURRENT_DATE, CURRENT_DATE, 1234.57, %3, 'postgres', 'D')")
                         .arg(chave)
                         .arg(numero)
                         .arg(indice));
                // The fragment goes in before the key, so it must not contain a percent sign
                // followed by a digit, which the second arg would take for a place marker.
                exec(QStringLiteral("UPDATE orvik_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2")
                         .arg(QString::fromLatin1(t.extra))
                         .arg(chave));
                // The settlements below find their titles through this map.
                chaves[numero] = chave++;
            }
        }
        // Settlements come after the loop because they need the keys, and they go through recebe
        // so that the state of the titles comes from the table's triggers. PARCIAL receives 400.01
        // + 0.99 = 401.00 and stays open with 833.57 left; QUITADO receives 1000 + 234.57, exactly
        // its value.
        for (const char *indice : {"1", "2", "3"}) {
            const QString n = QString::fromLatin1(indice);
            recebe("PARCIAL" + n, 2, "400.01", "CURRENT_DATE - 1");
            recebe("PARCIAL" + n, 2, "0.99", "CURRENT_DATE");
            recebe("QUITADO" + n, 2, "1000", "CURRENT_DATE - 3");
            recebe("QUITADO" + n, 2, "234.57", "CURRENT_DATE - 1");
            recebe("ESTORNADO" + n, 2, "1234.57", "CURRENT_DATE - 1");
            // The reversal. It has to stand between the two receipts: deleting after the second
            // one would remove the 100 as well. ESTORNADO must end open again with only that 100
            // received, and the count of six closed titles in the first test depends on it.
            exec(QStringLiteral("DELETE FROM orvik_fin.recebimento_fatura WHERE sequencial_titulo_receber = %1")
                     .arg(chaves["ESTORNADO" + n]));
            recebe("ESTORNADO" + n, 2, "100", "CURRENT_DATE");
            // Type 4 is the cancellation type seeded above. It closes the title for its full
            // value, so CANCELADO counts among the closed ones.
            recebe("CANCELADO" + n, 4, "1234.57", "CURRENT_DATE - 2");
        }
    }

    // A direct settlement row, as the workbench writes it (its triggers keep the title).
    void recebe(const QString &titulo, int tipo, const char *valor, const char *data)
    {
        // `data` enters the statement as SQL, which lets callers pass expressions such as
        // CURRENT_DATE - 1. The last arg call fills both uses of %3, so gross and net are equal. A
        // title name that is not in the map gives key 0.
        exec(QStringLiteral("INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, "
                            "valor_bruto, valor_liquido, data, usuario) VALUES (%1, %2, %3, %3, %4, 'caixa')")
                 .arg(chaves.value(titulo))
                 .arg(tipo)
                 .arg(QString::fromLatin1(valor), QString::fromLatin1(data)));
    }

    // Reduces a result to one string per title, so that two statements can be compared whatever
    // their row order or extra columns. The query must already be open and must return
    // SEQUENCIAL_TITULO_RECEBER. Rows with the same key would overwrite one another, leaving the
    // last.
    static QMap<qint64, QString> Linhas(orvik::Query &q, const QStringList &colunas)
    {
        QMap<qint64, QString> out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList valores;
            for (const QString &c : colunas)
                valores << q.FieldByName(c).AsString();
            out[q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger()] = valores.join(QStringLiteral(" | "));
        }
        return out;
    }

    // Each reading of MULTA and MORA_DIARIA the configuration can give.
    const QStringList calculos{QStringLiteral("NULL, NULL"), QStringLiteral("'METODO_C', 'metodo_c '"),
                               QStringLiteral("'METODO_A', 'METODO_C'"), QStringLiteral("'METODO_C', 'OUTRO'")};

    // Title number with its index digit, such as "QUITADO1", to the title's key.
    QMap<QString, int> chaves;
};

// Calls each current function and its former version for every title, day and calculation method,
// and lets the database return only the differences.
TEST_F(ValoresReceberTest, FunctionsByKeyAnswerAsBefore)
{
    // The days fall on both sides of the limits in the titles. On CURRENT_DATE - 1 ESTORNADO is
    // exactly on its due date and not yet late, and DESCONTOPASSADO still has its discount; on
    // CURRENT_DATE + 6 SIMPLES is one day late. A null day means today for fine, interest and
    // updated value, but in the former valor_liquidado it gives 0 for a closed title, since the
    // date comparison is then unknown.
    const QString dias = QStringLiteral(
        "SELECT d FROM (VALUES (CURRENT_DATE), (CURRENT_DATE - 8), (CURRENT_DATE - 1), (CURRENT_DATE + 1), "
        "(CURRENT_DATE + 6), (CAST(NULL AS date))) d(d)");
    // Current expression first, former second. They are pasted into the statement below and may
    // refer only to its aliases t (the title) and d (the day); a pair without d is simply repeated
    // for each day.
    const char *const pares[][2] = {
        {"pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber)",
         "antigo.valor_aberto(t.sequencial_titulo_receber)"},
        {"pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber, d.d)",
         "antigo.valor_atualizado(t.sequencial_titulo_receber, d.d)"},
        {"pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber)",
         "antigo.valor_atualizado(t.sequencial_titulo_receber)"},
        {"pkg_titulo_receber.valor_multa(t.sequencial_titulo_receber, d.d)",
         "antigo.valor_multa(t.sequencial_titulo_receber, d.d)"},
        {"pkg_titulo_receber.valor_mora(t.sequencial_titulo_receber, d.d)",
         "antigo.valor_mora(t.sequencial_titulo_receber, d.d)"},
        {"pkg_titulo_receber.valor_liquidado(t.sequencial_titulo_receber, d.d, t.codigo_indice)",
         "antigo.valor_liquidado(t.sequencial_titulo_receber, d.d, t.codigo_indice)"},
        {"pkg_titulo_receber.valor_cancelado(t.sequencial_titulo_receber)",
         "antigo.valor_cancelado(t.sequencial_titulo_receber)"},
        {"pkg_titulo_receber.multa_em_valor(t.valor, t.multa)", "antigo.multa_em_valor(t.valor, t.multa)"},
        {"pkg_titulo_receber.mora_diaria_em_valor(t.valor, t.mora_diaria)",
         "antigo.mora_diaria_em_valor(t.valor, t.mora_diaria)"},
    };
    // The four settings cover each combination: fine as a percentage or an amount, interest as a
    // daily amount or a daily percentage. Only METODO_C switches a reading, after trimming and
    // upper-casing, so 'metodo_c ' counts and NULL, METODO_A and OUTRO do not. For ATRASO under
    // the second setting the fine is 2.00 and the interest 7 x 1234.57 x 0.0333 / 100 = 2.88.
    for (const QString &calculo : calculos) {
        exec(QStringLiteral("UPDATE orvik.config_orvik SET (calculo_multa, calculo_mora) = (SELECT %1)").arg(calculo));
        // IS DISTINCT FROM also catches a null on one side only. As text, 0 and 0.00 differ, and
        // the former valor_aberto gives the first for a closed title and the second for an open
        // one with nothing left.
        for (const auto &p : pares) {
            // Text against text: the same value written the same way (scale included).
            const QString diferentes = scalar(
                QStringLiteral("SELECT string_agg(t.numero_titulo || ' ' || COALESCE(d.d::text, '-') || ': ' "
                               "|| COALESCE(n::text, 'null') || ' <> ' || COALESCE(a::text, 'null'), '; ') "
                               "FROM orvik_fin.titulo_receber t CROSS JOIN (%1) d "
                               "CROSS JOIN LATERAL (SELECT %2 n, %3 a) x WHERE n::text IS DISTINCT FROM a::text")
                    .arg(dias, QString::fromLatin1(p[0]), QString::fromLatin1(p[1])));
            // With no difference string_agg returns NULL, read here as an empty string; otherwise
            // the message lists title, day and both values.
            EXPECT_EQ(diferentes.toStdString(), "") << p[0] << " " << calculo.toStdString();
        }
    }
    // A key without a title must give null, not 0, which would look like a settled title.
    for (const char *desconhecido :
         {"pkg_titulo_receber.valor_atualizado(999999)", "pkg_titulo_receber.valor_aberto(999999)",
          "pkg_titulo_receber.valor_multa(999999, CURRENT_DATE)", "pkg_titulo_receber.valor_cancelado(999999)"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 IS NULL").arg(QLatin1String(desconhecido))), "t") << desconhecido;
    // The fixture holds what it is meant to: settled, partly received, late titles.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT antigo.valor_atualizado(sequencial_titulo_receber, CURRENT_DATE)) > 8 "
                     "AND COUNT(data_baixa) = 6 FROM orvik_fin.titulo_receber"),
              "t");
}

// Compares the full statements where the first test compares single functions, so the currency
// branches, rates and quotation texts of the list are covered as well.
TEST_F(ValoresReceberTest, ListAndWorkbenchAnswerAsBefore)
{
    QStringList colunas;
    for (const char *c : kColunasLista)
        colunas << QString::fromLatin1(c);
    for (const QString &calculo : calculos) {
        exec(QStringLiteral("UPDATE orvik.config_orvik SET (calculo_multa, calculo_mora) = (SELECT %1)").arg(calculo));
        database();
        orvik::Query lista;
        lista.SQL.SetText(receivables::SqlTituloReceber());
        lista.ParamByName("EMPRESA").SetAsInteger(1);
        lista.ParamByName("CHAVE").SetAsInteger(0);
        // All three flags are set because the result must hold every title, open, settled and
        // overdue, to match the former statement, which has no filter.
        for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            lista.ParamByName(p).SetAsString(QStringLiteral("S"));
        // Called with the text and parameters already set and before Open, so the comparison runs
        // on the query as this step leaves it.
        receivables::AntesDeAbrirTituloReceber(lista);
        lista.Open();
        orvik::Query antiga;
        antiga.SQL.SetText(QString::fromUtf8(kListaAntiga));
        antiga.Open();
        const auto esperado = Linhas(antiga, colunas);
        // Stops the test here when titles are missing, since the loop below runs over the expected
        // rows and would pass on an empty map.
        ASSERT_EQ(esperado.size(), 39);
        const auto obtido = Linhas(lista, colunas);
        // A title the list leaves out gives an empty string and fails here; one it has in excess
        // shows only in the size check that follows.
        for (auto it = esperado.begin(); it != esperado.end(); ++it)
            EXPECT_EQ(obtido.value(it.key()).toStdString(), it.value().toStdString())
                << it.key() << " " << calculo.toStdString();
        EXPECT_EQ(obtido.size(), esperado.size());

        // The workbench on a base date before, on and after today.
        for (int dias : {-9, 0, 4}) {
            // Nine days back only ATRASOGRANDE is late among the open titles, by 36 days: interest
            // 36 x 1.25 = 45.00 when it is a daily amount. Four days ahead ATRASO is 11 days late,
            // and DESCONTO is past its discount date but not yet due.
            const QDate base = QDate::currentDate().addDays(dias);
            orvik::Query bancada;
            bancada.SQL.SetText(QString::fromUtf8(TCF_Recebimento_Titulo::kSqlTituloAberto));
            bancada.ParamByName("DATA_BASE").SetAsDate(base);
            bancada.ParamByName("EMPRESA").SetAsInteger(1);
            bancada.ParamByName("LOCAL").SetAsInteger(0);
            bancada.Open();
            // The window's columns: the view's own, then the values on the base date.
            QStringList nomes;
            for (int i = 0; i < bancada.FieldCount(); ++i)
                nomes << bancada.Fields(i).FieldName.toUpper();
            // Pins names and order together, so a column added, dropped or moved in the statement
            // fails here even if the values agree.
            EXPECT_EQ(nomes.join(u' ').toStdString(),
                      "SEQUENCIAL_TITULO_RECEBER CODIGO_EMPRESA CODIGO_EMPRESA_LOCAL CODIGO_ESPECIE NUMERO_TITULO "
                      "DESCRICAO DATA_VENCIMENTO VALOR VALOR_ABERTO VALOR_RECEBIDO ACRESCIMO1 DESCONTO1 DIAS_ATRASO "
                      "DATA_DESCONTO DESCONTO ABATIMENTO CODIGO_CLIENTE CODIGO_REPRESENTANTE ID_ESPECIE_COBRANCA "
                      "NUMERO_TITULO_BANCO VALOR_MULTA VALOR_MORA VALOR_ATUALIZADO");
            orvik::Query antigaBancada;
            antigaBancada.SQL.SetText(QString::fromUtf8(kBancadaAntiga));
            // The base date is the only parameter; company 1 is written into the former statement,
            // matching EMPRESA above.
            antigaBancada.ParamByName("DATA_BASE").SetAsDate(base);
            antigaBancada.Open();
            // ACRESCIMO1 counts its days up to CURRENT_DATE and the other three up to the base
            // date, so they may disagree within a row. For ATRASO nine days back, with no method
            // configured, VALOR_MULTA and VALOR_MORA are 0 while ACRESCIMO1 stays at 24.69 + 0.23
            // = 24.92.
            const QStringList valores{QStringLiteral("ACRESCIMO1"), QStringLiteral("VALOR_MULTA"),
                                      QStringLiteral("VALOR_MORA"), QStringLiteral("VALOR_ATUALIZADO")};
            const auto esperados = Linhas(antigaBancada, valores);
            const auto obtidos = Linhas(bancada, valores);
            // The 39 titles less the 6 closed ones, which the workbench does not offer.
            EXPECT_EQ(esperados.size(), 33);
            // QMap returns its keys sorted, so this finds missing and surplus titles without
            // depending on the order of the rows.
            EXPECT_EQ(obtidos.keys(), esperados.keys()) << dias;
            for (auto it = esperados.begin(); it != esperados.end(); ++it)
                EXPECT_EQ(obtidos.value(it.key()).toStdString(), it.value().toStdString())
                    << it.key() << " " << dias << " " << calculo.toStdString();
        }
    }
}

} // namespace
