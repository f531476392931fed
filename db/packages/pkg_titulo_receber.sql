-- Package ORVIK_FIN.PKG_TITULO_RECEBER: numbering and values of receivable titles.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;

-- The printed number of an instalment: the title number, the separator and
-- the instalment, written with the format (a to_char pattern) when there is
-- one. Separator and format not given: the company's (SEPARADOR_SUFIXO_PARCELA,
-- FORMATO_SUFIXO_PARCELA), the separator "-" when the company has none. An
-- empty title number gives the instalment alone.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo text, p_parcela numeric, p_separador text, p_formato text)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NULLIF(TRIM(p_numero_titulo), '') IS NULL THEN ''
              ELSE TRIM(p_numero_titulo) || COALESCE(NULLIF(p_separador, ''), p.separador_sufixo_parcela, '-') END ||
         CASE WHEN f.formato IS NULL THEN CAST(CAST(p_parcela AS bigint) AS text)
              ELSE TRIM(to_char(p_parcela, f.formato)) END
    FROM (SELECT 1) x
    LEFT JOIN orvik_fin.parametros p ON p.codigo_empresa = p_codigo_empresa
    CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(p_formato, ''), NULLIF(p.formato_sufixo_parcela, '')) AS formato) f;
$$;

-- The values of a title are plain expressions over its row (the *_titulo
-- forms, LANGUAGE sql without a table read): the lists inline them into their
-- statement instead of calling a function per row. The forms by key read the
-- row (and ORVIK.CONFIG_ORVIK's first row) and call them.

-- Amount of a title row received up to a day, in the title's currency: the
-- title's received amount (kept by the settlement rows, see
-- baixa_titulo_receber below), from its settlement day on when it has one.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_liquidado_titulo(t orvik_fin.titulo_receber, p_dia date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NULL OR t.data_baixa <= p_dia THEN COALESCE(t.valor_recebido, 0) ELSE 0 END;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_liquidado(p_titulo numeric, p_data timestamp, p_moeda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(pkg_titulo_receber.valor_liquidado_titulo(t, CAST(p_data AS date))), 0)
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- Amount of a title written off by cancellation settlements (none are kept yet).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_cancelado_titulo(t orvik_fin.titulo_receber)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(0 AS numeric);
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_cancelado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.valor_cancelado_titulo(t) FROM orvik_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- The transaction that settled a title by a settlement type (TIPO): the
-- highest one recorded for the title itself (not for one of its cheque
-- receipts); null when none is.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.codigo_transacao(p_titulo numeric, p_tipo varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT MAX(E.id_transacao_liquidacao)
    FROM orvik_fin.transacao_baixas_efetuadas E
    JOIN orvik_fin.transacao_tipo_baixa T ON T.id_transacao_liquidacao = E.id_transacao_liquidacao
   WHERE E.sequencial_titulo_receber = p_titulo AND E.id_recebimento_titulo_cheque IS NULL AND T.tipo = p_tipo
$$;

-- What is still owed: value less rebate and what was received; 0 once settled.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto_titulo(t orvik_fin.titulo_receber)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE ROUND(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0), 0), 2) END;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.valor_aberto_titulo(t) FROM orvik_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- Everything received on a title, interest and fines included.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_recebido_todos(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ROUND(COALESCE(t.valor_recebido, 0), 2)
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- The principal received of a title: what was received, never above its value
-- (interest and fines paid on top are not principal).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_recebido_nominal(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ROUND(LEAST(COALESCE(t.valor_recebido, 0), COALESCE(t.valor, 0)), 2)
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- What a title's MULTA and MORA_DIARIA mean, one reading for every window,
-- boleto and value of this package. They are stored as the collection kind's
-- rates are turned into them (docs/data/receivables.md): ORVIK.CONFIG_ORVIK
-- CALCULO_MULTA "METODO_C" stores the fine as an amount, any other value (or
-- none) as a percentage of the title's value; CALCULO_MORA "METODO_C" stores
-- the daily interest as a percentage of the value, any other value as an
-- amount a day. Both keys are read without case. The three-argument forms
-- take the key (a list reads the configuration once, not once a row); the
-- two-argument forms read it from the configuration's first row.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.multa_em_valor(p_valor numeric, p_multa numeric, p_calculo varchar)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT ROUND(CASE WHEN UPPER(TRIM(p_calculo)) = 'METODO_C'
                    THEN COALESCE(p_multa, 0)
                    ELSE COALESCE(p_valor, 0) * COALESCE(p_multa, 0) / 100 END, 2);
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.multa_em_valor(p_valor numeric, p_multa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.multa_em_valor(p_valor, p_multa,
                                           (SELECT c.calculo_multa FROM orvik.config_orvik c LIMIT 1));
$$;

-- The daily interest of a title as an amount a day (not rounded: the days
-- are multiplied first).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.mora_diaria_em_valor(p_valor numeric, p_mora numeric, p_calculo varchar)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN UPPER(TRIM(p_calculo)) = 'METODO_C'
              THEN COALESCE(p_valor, 0) * COALESCE(p_mora, 0) / 100
              ELSE COALESCE(p_mora, 0) END;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.mora_diaria_em_valor(p_valor numeric, p_mora numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.mora_diaria_em_valor(p_valor, p_mora,
                                                 (SELECT c.calculo_mora FROM orvik.config_orvik c LIMIT 1));
$$;

-- The fine of an open title row on a day (its amount, above) once the day is
-- past the due date, else 0 (0 once settled).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_multa_titulo(
  t orvik_fin.titulo_receber, p_dia date, p_calculo_multa varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NULL AND t.data_vencimento IS NOT NULL
                   AND COALESCE(p_dia, CURRENT_DATE) > t.data_vencimento
              THEN pkg_titulo_receber.multa_em_valor(t.valor, t.multa, p_calculo_multa) ELSE 0 END;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_multa(p_titulo numeric, p_dia date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.valor_multa_titulo(t, p_dia, c.calculo_multa)
    FROM orvik_fin.titulo_receber t
    LEFT JOIN (SELECT calculo_multa FROM orvik.config_orvik LIMIT 1) c ON TRUE
   WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- The late interest of an open title row on a day: the daily amount (above)
-- for each day past the due date, else 0 (0 once settled).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_mora_titulo(
  t orvik_fin.titulo_receber, p_dia date, p_calculo_mora varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NULL AND t.data_vencimento IS NOT NULL
                   AND COALESCE(p_dia, CURRENT_DATE) > t.data_vencimento
              THEN ROUND((COALESCE(p_dia, CURRENT_DATE) - t.data_vencimento)
                         * pkg_titulo_receber.mora_diaria_em_valor(t.valor, t.mora_diaria, p_calculo_mora), 2)
              ELSE 0 END;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_mora(p_titulo numeric, p_dia date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.valor_mora_titulo(t, p_dia, c.calculo_mora)
    FROM orvik_fin.titulo_receber t
    LEFT JOIN (SELECT calculo_mora FROM orvik.config_orvik LIMIT 1) c ON TRUE
   WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- The open amount of a title row on a day (today when none is given) with
-- the fine and the late interest after the due date (valor_multa_titulo and
-- valor_mora_titulo), less the discount (DESCONTO is a percentage of the open
-- amount) up to its date; 0 once settled.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado_titulo(
  t orvik_fin.titulo_receber, p_dia date, p_calculo_multa varchar, p_calculo_mora varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0 ELSE ROUND(GREATEST(
           CASE WHEN t.data_vencimento IS NOT NULL AND COALESCE(p_dia, CURRENT_DATE) > t.data_vencimento
                THEN t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0)
                     + pkg_titulo_receber.valor_multa_titulo(t, p_dia, p_calculo_multa)
                     + pkg_titulo_receber.valor_mora_titulo(t, p_dia, p_calculo_mora)
                WHEN t.data_desconto IS NOT NULL AND COALESCE(p_dia, CURRENT_DATE) <= t.data_desconto
                THEN t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0)
                     - ROUND((t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0))
                             * COALESCE(t.desconto, 0) / 100, 2)
                ELSE t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0) END, 0), 2) END;
$$;

-- The updated value of a title by key on a day; null for an unknown title.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_titulo numeric, p_dia date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.valor_atualizado_titulo(t, p_dia, c.calculo_multa, c.calculo_mora)
    FROM orvik_fin.titulo_receber t
    LEFT JOIN (SELECT calculo_multa, calculo_mora FROM orvik.config_orvik LIMIT 1) c ON TRUE
   WHERE t.sequencial_titulo_receber = p_titulo;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_receber.valor_atualizado(p_titulo, CURRENT_DATE);
$$;

-- The title's value moved by its exchange gain or loss, read on p_data: the
-- value in the gain-or-loss index, converted at that index's rate of the day.
-- (PL/pgSQL: valor_indice is loaded after this file.)
CREATE OR REPLACE FUNCTION orvik_fin.valor_titulo_lucro_perda(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT ROUND((t.valor + COALESCE(t.valor_lucro_perda, 0))
                       * COALESCE(orvik_fin.valor_indice(t.codigo_indice_lucro_perda, p_data), 1), 2)
            FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo);
END $$;

-- The notes and orders each receivable title is linked to (the note's order
-- when the link names none).
CREATE OR REPLACE VIEW orvik_fin.v_relacionamento_titulo_receb AS
  SELECT r.id_relacionamento_titulo_receb, r.sequencial_titulo_receber, r.sequencial_nota_saida,
         COALESCE(r.sequencial_pedido, n.sequencial_pedido) AS sequencial_pedido,
         -- the note as the editor shows it: number/series
         n.nota_saida || COALESCE('/' || n.serie, '') AS numero_documento
    FROM orvik_fin.relacionamento_titulo_receber r
    LEFT JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida;

-- Package ORVIK_FIN.PKG_FINANCEIRO: the due date a title really falls due on.
CREATE SCHEMA IF NOT EXISTS pkg_financeiro;

-- A due date on a holiday of the company (or of every company) moves to the
-- next day that is none; any other date comes back as it is.
CREATE OR REPLACE FUNCTION pkg_financeiro.vencimento_prorrogado(p_empresa numeric, p_data timestamp)
RETURNS date LANGUAGE plpgsql STABLE AS $$
DECLARE
  v date := CAST(p_data AS date);
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  WHILE EXISTS (SELECT 1 FROM orvik_fin.feriado f
                 WHERE f.data = v AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_empresa)) LOOP
    v := v + 1;
  END LOOP;
  RETURN v;
END $$;

-- Receivable titles with their species code and payee (the customer's name),
-- their collection kind's description and their agent's name.
CREATE OR REPLACE VIEW orvik_fin.v_titulo_receber AS
  SELECT t.*, e.codigo_especie, CAST(SUBSTR(c.razao_social, 1, 40) AS varchar(40)) AS favorecido,
         ec.descricao AS descricao_especie_cobranca,
         CAST(SUBSTR(r.razao_social, 1, 40) AS varchar(40)) AS razao_social_representante
    FROM orvik_fin.titulo_receber t
    LEFT JOIN orvik_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN orvik_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
    LEFT JOIN orvik_fin.representante r ON r.codigo_representante = t.codigo_representante;

-- Draws the title's nosso número: the next number of its bank's counter
-- (TIPO_NUMERACAO_BOLETO 'B' or null) or of its account's ('C': the title's
-- account, else the bank's default account), stored in NUMERO_TITULO_BANCO and
-- returned. A title that already has one keeps it.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric) RETURNS varchar
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo record;
  v_numero numeric;
BEGIN
  SELECT t.numero_titulo_banco, t.codigo_banco,
         COALESCE(t.sequencial_conta_corrente, b.sequencial_conta_corrente) AS conta,
         COALESCE(b.tipo_numeracao_boleto, 'B') AS tipo
    INTO v_titulo
    FROM orvik_fin.titulo_receber t
    LEFT JOIN orvik_fin.banco b ON b.codigo_banco = t.codigo_banco
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
     FOR UPDATE OF t;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  IF COALESCE(TRIM(v_titulo.numero_titulo_banco), '') NOT IN ('', '.', '0') THEN
    RETURN v_titulo.numero_titulo_banco;
  END IF;
  IF v_titulo.tipo = 'C' THEN
    UPDATE orvik_fin.conta_corrente SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE sequencial_conta_corrente = v_titulo.conta
    RETURNING numero_boleto INTO v_numero;
  ELSE
    UPDATE orvik_fin.banco SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE codigo_banco = v_titulo.codigo_banco
    RETURNING numero_boleto INTO v_numero;
  END IF;
  IF v_numero IS NULL THEN
    RAISE EXCEPTION 'Título a receber % sem banco ou conta para o nosso número.', p_sequencial_titulo_receber;
  END IF;
  UPDATE orvik_fin.titulo_receber SET numero_titulo_banco = CAST(v_numero AS varchar)
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  RETURN CAST(v_numero AS varchar);
END $$;

-- A title's instalment for its boleto, three digits: the number after the
-- last separator of its number (the company's SEPARADOR_SUFIXO_PARCELA, else
-- "-") when that is a number, else '001'.
CREATE OR REPLACE FUNCTION orvik_fin.parcela(p_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT LPAD(CAST(COALESCE(NULLIF(SUBSTRING(s.sufixo FROM '^[0-9]{1,3}$'), ''), '1') AS bigint)::text, 3, '0')
    FROM orvik_fin.titulo_receber t
    LEFT JOIN orvik_fin.parametros p ON p.codigo_empresa = t.codigo_empresa
    CROSS JOIN LATERAL (SELECT CASE WHEN STRPOS(t.numero_titulo, COALESCE(NULLIF(p.separador_sufixo_parcela, ''), '-')) > 0
                                    THEN REGEXP_REPLACE(t.numero_titulo,
                                                        '^.*' || REGEXP_REPLACE(COALESCE(NULLIF(p.separador_sufixo_parcela, ''), '-'),
                                                                                '([^A-Za-z0-9])', '\\\1', 'g'), '')
                               END AS sufixo) s
   WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- Open receivable titles as the settlement workbench lists them: DESCRICAO is
-- the payee, DIAS_ATRASO the days past due today, ACRESCIMO1 the fine and
-- interest of today, DESCONTO1 the early-payment discount of today (DESCONTO
-- is its percentage). TITULO (the title's row) and the configuration's
-- CALCULO_MULTA/CALCULO_MORA come last for the row functions of a statement
-- reading the values on another day: it reads them from the view instead of
-- joining the title and the configuration again.
CREATE OR REPLACE VIEW orvik_fin.v_titulo_receber_aberto AS
  SELECT x.sequencial_titulo_receber, x.codigo_empresa, x.codigo_empresa_local, x.codigo_especie,
         x.numero_titulo, x.descricao, x.data_vencimento, x.valor, x.valor_aberto, x.valor_recebido,
         x.acrescimo1,
         CASE WHEN x.data_desconto >= CURRENT_DATE THEN ROUND(x.valor_aberto * x.desconto / 100, 2) ELSE 0 END
           AS desconto1,
         x.dias_atraso, x.data_desconto, x.desconto, x.abatimento, x.codigo_cliente, x.codigo_representante,
         x.id_especie_cobranca, x.numero_titulo_banco, x.titulo, x.calculo_multa, x.calculo_mora
    FROM (SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, e.codigo_especie,
                 t.numero_titulo, CAST(SUBSTR(c.razao_social, 1, 40) AS varchar(40)) AS descricao,
                 t.data_vencimento, t.valor,
                 ROUND(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0), 0), 2)
                   AS valor_aberto,
                 COALESCE(t.valor_recebido, 0) AS valor_recebido,
                 GREATEST(CURRENT_DATE - t.data_vencimento, 0) AS dias_atraso,
                 pkg_titulo_receber.valor_multa_titulo(t, CURRENT_DATE, cm.calculo_multa)
                   + pkg_titulo_receber.valor_mora_titulo(t, CURRENT_DATE, cm.calculo_mora) AS acrescimo1,
                 t.data_desconto, COALESCE(t.desconto, 0) AS desconto, COALESCE(t.abatimento, 0) AS abatimento,
                 t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca, t.numero_titulo_banco,
                 t AS titulo, cm.calculo_multa, cm.calculo_mora
            FROM orvik_fin.titulo_receber t
            LEFT JOIN orvik_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
            LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
            LEFT JOIN (SELECT calculo_multa, calculo_mora FROM orvik.config_orvik LIMIT 1) cm ON TRUE
           WHERE t.data_baixa IS NULL) x;

-- Post-dated cheques with their species and the amount their receipts settled.
CREATE OR REPLACE VIEW orvik_fin.v_cheque_pre AS
  SELECT cp.*, e.codigo_especie, e.descricao AS descricao_especie, b.nome AS banco, emp.descricao AS empenho,
         COALESCE((SELECT SUM(r.valor_liquido)
                     FROM orvik_fin.link_recebimento_cheque l
                     JOIN orvik_fin.recebimento_titulo_cheque r
                       ON r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque
                    WHERE l.sequencial_cheque_pre = cp.sequencial_cheque_pre), 0) AS valor_baixado
    FROM orvik_fin.cheque_pre cp
    LEFT JOIN orvik_fin.especie_titulo e ON e.sequencial_especie_titulo = cp.sequencial_especie_titulo
    LEFT JOIN orvik_fin.banco b ON b.codigo_banco = cp.codigo_banco
    LEFT JOIN orvik_ger.empenho emp ON emp.codigo_empenho = cp.codigo_empenho;

-- What a settlement row does to its title (docs/data/receivables.md): every
-- insert, update and delete of a bank, direct or cheque settlement row sets
-- the title's VALOR_RECEBIDO to the sum of the gross values settled; once
-- nothing is left open (value less rebate less received) DATA_BAIXA is the
-- last settlement's date, CODIGO_TIPO_BAIXA its type's letter and
-- USUARIO_BAIXA its user; while something is open the three are null.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.baixa_titulo_receber(p_titulo numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_recebido numeric;
  v_ultima record;
BEGIN
  WITH r AS (
    SELECT valor_bruto, data, codigo_tipo_baixa, usuario, data_criacao
      FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_titulo
    UNION ALL
    SELECT valor_bruto, data, codigo_tipo_baixa, usuario, data_criacao
      FROM orvik_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_titulo
    UNION ALL
    SELECT valor_bruto, data, codigo_tipo_baixa, usuario, data_criacao
      FROM orvik_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_titulo)
  SELECT COALESCE(SUM(COALESCE(valor_bruto, 0)), 0) INTO v_recebido FROM r;
  SELECT x.data, tb.tipo, x.usuario INTO v_ultima
    FROM (SELECT data, codigo_tipo_baixa, usuario, data_criacao
            FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_titulo
          UNION ALL
          SELECT data, codigo_tipo_baixa, usuario, data_criacao
            FROM orvik_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_titulo
          UNION ALL
          SELECT data, codigo_tipo_baixa, usuario, data_criacao
            FROM orvik_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_titulo) x
    LEFT JOIN orvik_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = x.codigo_tipo_baixa
   ORDER BY x.data DESC NULLS LAST, x.data_criacao DESC NULLS LAST
   LIMIT 1;
  UPDATE orvik_fin.titulo_receber t
     SET valor_recebido = v_recebido,
         data_baixa = CASE WHEN aberto.v <= 0 THEN v_ultima.data END,
         codigo_tipo_baixa = CASE WHEN aberto.v <= 0 THEN v_ultima.tipo END,
         usuario_baixa = CASE WHEN aberto.v <= 0 THEN v_ultima.usuario END
    FROM (SELECT ROUND(t2.valor - COALESCE(t2.abatimento, 0) - v_recebido, 2) AS v
            FROM orvik_fin.titulo_receber t2 WHERE t2.sequencial_titulo_receber = p_titulo) aberto
   WHERE t.sequencial_titulo_receber = p_titulo;
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.baixa_titulo_receber_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM pkg_titulo_receber.baixa_titulo_receber(OLD.sequencial_titulo_receber);
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE')
     AND (TG_OP = 'INSERT' OR NEW.sequencial_titulo_receber IS DISTINCT FROM OLD.sequencial_titulo_receber) THEN
    PERFORM pkg_titulo_receber.baixa_titulo_receber(NEW.sequencial_titulo_receber);
  END IF;
  RETURN NULL;
END $$;

-- A title is settled once: every bank, direct or cheque settlement row takes
-- the title's row lock first (so a second settlement waits for the first to
-- commit and then sees it) and may not take more than what is still open
-- (value less rebate less the gross values of the other settlement rows).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.confere_baixa_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  t record;
  v_outros numeric;
  v_aberto numeric;
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.sequencial_titulo_receber IS NOT DISTINCT FROM OLD.sequencial_titulo_receber
     AND COALESCE(NEW.valor_bruto, 0) <= COALESCE(OLD.valor_bruto, 0) THEN
    RETURN NEW;
  END IF;
  SELECT numero_titulo, valor, abatimento INTO t
    FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber
     FOR UPDATE;
  IF NOT FOUND THEN
    RETURN NEW;   -- the foreign key refuses it
  END IF;
  -- Read after the lock: a statement of its own sees what the lock waited for.
  SELECT COALESCE(SUM(COALESCE(valor_bruto, 0)), 0) INTO v_outros
    FROM (SELECT valor_bruto FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber
          UNION ALL
          SELECT valor_bruto FROM orvik_fin.recebimento_fatura WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber
          UNION ALL
          SELECT valor_bruto FROM orvik_fin.recebimento_titulo_cheque
           WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber) r;
  IF TG_OP = 'UPDATE' AND NEW.sequencial_titulo_receber = OLD.sequencial_titulo_receber THEN
    v_outros := v_outros - COALESCE(OLD.valor_bruto, 0);
  END IF;
  v_aberto := GREATEST(ROUND(COALESCE(t.valor, 0) - COALESCE(t.abatimento, 0) - v_outros, 2), 0);
  IF v_aberto <= 0 AND COALESCE(NEW.valor_bruto, 0) > 0 THEN
    RAISE EXCEPTION 'O título % já está liquidado.', t.numero_titulo USING ERRCODE = 'check_violation';
  END IF;
  IF ROUND(COALESCE(NEW.valor_bruto, 0), 2) > v_aberto THEN
    RAISE EXCEPTION 'A baixa de % do título % ultrapassa o valor em aberto de %.',
          TRANSLATE(TO_CHAR(NEW.valor_bruto, 'FM999,999,999,990.00'), ',.', '.,'), t.numero_titulo,
          TRANSLATE(TO_CHAR(v_aberto, 'FM999,999,999,990.00'), ',.', '.,') USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER recebimento_titulo_confere BEFORE INSERT OR UPDATE OF sequencial_titulo_receber, valor_bruto
  ON orvik_fin.recebimento_titulo FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.confere_baixa_trg();
CREATE TRIGGER recebimento_fatura_confere BEFORE INSERT OR UPDATE OF sequencial_titulo_receber, valor_bruto
  ON orvik_fin.recebimento_fatura FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.confere_baixa_trg();
CREATE TRIGGER recebimento_titulo_cheque_confere BEFORE INSERT OR UPDATE OF sequencial_titulo_receber, valor_bruto
  ON orvik_fin.recebimento_titulo_cheque FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.confere_baixa_trg();

CREATE TRIGGER recebimento_titulo_baixa AFTER INSERT OR UPDATE OR DELETE ON orvik_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.baixa_titulo_receber_trg();
CREATE TRIGGER recebimento_fatura_baixa AFTER INSERT OR UPDATE OR DELETE ON orvik_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.baixa_titulo_receber_trg();
CREATE TRIGGER recebimento_titulo_cheque_baixa AFTER INSERT OR UPDATE OR DELETE ON orvik_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.baixa_titulo_receber_trg();

-- An origin item of a conversion settles its title: one direct settlement row
-- of the open value, of the first conversion type ('V'), dated as the
-- conversion and removed with the item (ON DELETE CASCADE), so undoing a
-- conversion reopens its origin titles through the triggers above.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.baixa_item_conversao_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_aberto numeric;
BEGIN
  IF NEW.sequencial_titulo_origem IS NULL THEN
    RETURN NULL;
  END IF;
  v_aberto := pkg_titulo_receber.valor_aberto(NEW.sequencial_titulo_origem);
  INSERT INTO orvik_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido,
         acrescimo1, acrescimo2, desconto1, desconto2, data, sequencial_item_conversao)
  SELECT NEW.sequencial_titulo_origem,
         (SELECT MIN(codigo_tipo_baixa) FROM orvik_fin.tipo_baixa WHERE tipo = 'V' AND receber = 1),
         v_aberto, v_aberto, 0, 0, 0, 0, c.data, NEW.sequencial_item_conversao
    FROM orvik_fin.conversao_titulo_receber c
   WHERE c.sequencial_conversao = NEW.sequencial_conversao;
  RETURN NULL;
END $$;

CREATE TRIGGER item_conversao_receber_baixa AFTER INSERT ON orvik_fin.item_conversao_receber
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.baixa_item_conversao_trg();

-- 1 when the title carries the instruction that withdraws it from the bank
-- (CODIGO_INSTRUCAO_CANCELAMENTO of its company's sales parameters), else 0.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.possui_retirada_banco(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM orvik_fin.titulo_receber t
             JOIN orvik_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
             JOIN orvik_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                              AND i.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento
            WHERE t.sequencial_titulo_receber = p_titulo) THEN 1 ELSE 0 END;
$$;

-- A complementary ('C') or replacement ('S') title for what a title still
-- owes: a copy numbered p_numero_titulo, issued today, with the given account
-- code, collection kind, bank, account and due date, worth the open value
-- ('VA') or the value updated today ('VT'). A conversion of the client ties
-- both (items of ORIGEM 'B'); its origin item settles the title's open value
-- (baixa_item_conversao_trg). Returns the new title's key.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.gera_titulo_complementar(
  p_sequencial_titulo_receber numeric, p_numero_titulo varchar, p_conta_contabil numeric,
  p_especie_cobranca numeric, p_banco numeric, p_conta_corrente numeric, p_data_vencimento date,
  p_origem_processo varchar, p_tipo_valor varchar)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  t orvik_fin.titulo_receber%ROWTYPE;
  v_valor numeric;
  v_novo numeric;
  v_conversao numeric;
BEGIN
  IF p_origem_processo IS NULL OR p_origem_processo NOT IN ('C', 'S') THEN
    RAISE EXCEPTION 'Origem do processo inválida: %', p_origem_processo;
  END IF;
  SELECT * INTO t FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % inexistente!', p_sequencial_titulo_receber;
  END IF;
  v_valor := CASE WHEN p_tipo_valor = 'VT' THEN pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber)
                  ELSE pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) END;
  IF COALESCE(v_valor, 0) <= 0 THEN
    RAISE EXCEPTION 'O título % não possui valor em aberto!', t.numero_titulo;
  END IF;
  IF NULLIF(TRIM(p_numero_titulo), '') IS NULL THEN
    RAISE EXCEPTION 'Informe o número do novo título!';
  END IF;
  v_novo := nextval('orvik_fin.sq_titulo_receber');
  INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
         codigo_banco, id_especie_cobranca, sequencial_conta_corrente, data_vencimento, valor, codigo_empresa_local,
         sequencial_especie_titulo, origem, codigo_cliente_emitente, codigo_cedente, codigo_representante,
         codigo_empenho, codigo_objeto_custo, numero_titulo_banco, data_emissao, data_vencimento_original, multa,
         mora_diaria, desconto, abatimento, despesas, valor_recebido, comissao, codigo_indice, codigo_empresa_origem,
         sequencial_titulo_anterior, observacao, usuario_criacao)
  VALUES (v_novo, t.codigo_empresa, TRIM(p_numero_titulo), t.codigo_cliente, p_banco, p_especie_cobranca,
          p_conta_corrente, p_data_vencimento, v_valor, t.codigo_empresa_local, t.sequencial_especie_titulo, 'D',
          t.codigo_cliente_emitente, t.codigo_cedente, t.codigo_representante, p_conta_contabil,
          t.codigo_objeto_custo, '.', CURRENT_DATE, p_data_vencimento, t.multa, t.mora_diaria, 0, 0, 0, 0,
          t.comissao, t.codigo_indice, t.codigo_empresa_origem, t.sequencial_titulo_receber, t.observacao,
          session_user);
  INSERT INTO orvik_fin.conversao_titulo_receber (data, codigo_cliente) VALUES (CURRENT_DATE, t.codigo_cliente)
    RETURNING sequencial_conversao INTO v_conversao;
  INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, origem)
    VALUES (v_conversao, t.sequencial_titulo_receber, 'B');
  INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino, origem)
    VALUES (v_conversao, v_novo, 'B');
  RETURN v_novo;
END $$;

-- Undoes the complementary or replacement titles of a title while none of them
-- has a boleto: their conversions go (the title reopens) and so do the titles.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_conversoes numeric[];
  v_destinos numeric[];
BEGIN
  SELECT ARRAY_AGG(DISTINCT i.sequencial_conversao) INTO v_conversoes
    FROM orvik_fin.item_conversao_receber i
   WHERE i.sequencial_titulo_origem = p_sequencial_titulo_receber AND i.origem = 'B';
  IF v_conversoes IS NULL THEN
    RETURN;
  END IF;
  SELECT ARRAY_AGG(i.sequencial_titulo_destino) INTO v_destinos
    FROM orvik_fin.item_conversao_receber i
   WHERE i.sequencial_conversao = ANY (v_conversoes) AND i.sequencial_titulo_destino IS NOT NULL;
  IF EXISTS (SELECT 1 FROM orvik_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = ANY (v_destinos)) THEN
    RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!';
  END IF;
  DELETE FROM orvik_fin.item_conversao_receber WHERE sequencial_conversao = ANY (v_conversoes);
  DELETE FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (v_destinos);
  DELETE FROM orvik_fin.conversao_titulo_receber WHERE sequencial_conversao = ANY (v_conversoes);
END $$;

-- Every removed settlement row of a title is kept as a cancelled settlement.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.cancelamento_baixa_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orvik_fin.cancelamento_baixa_receber (sequencial_titulo_receber, data_baixa, valor)
  VALUES (OLD.sequencial_titulo_receber, OLD.data, OLD.valor_liquido);
  RETURN NULL;
END $$;

CREATE TRIGGER recebimento_titulo_cancelamento AFTER DELETE ON orvik_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.cancelamento_baixa_trg();
CREATE TRIGGER recebimento_fatura_cancelamento AFTER DELETE ON orvik_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.cancelamento_baixa_trg();
CREATE TRIGGER recebimento_titulo_cheque_cancelamento AFTER DELETE ON orvik_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.cancelamento_baixa_trg();

-- The cancelled settlements of the titles, with the title's number.
CREATE OR REPLACE VIEW orvik_fin.v_cancelamento_tit_receber AS
  SELECT c.id_cancelamento_baixa_receber, c.sequencial_titulo_receber, t.numero_titulo, c.data_cancelamento,
         c.usuario, c.data_baixa, c.valor
    FROM orvik_fin.cancelamento_baixa_receber c
    JOIN orvik_fin.titulo_receber t ON t.sequencial_titulo_receber = c.sequencial_titulo_receber;

-- The commission rows of the titles with their descriptions and payable title.
CREATE OR REPLACE VIEW orvik_fin.v_titulo_conta_corrente_agente AS
  SELECT a.id_conta_corrente_agente, a.sequencial_titulo_receber, a.codigo_representante, a.codigo_empresa,
         a.data_criacao, a.data_liberacao, a.status,
         CASE a.status WHEN 'A' THEN 'Aberto' WHEN 'L' THEN 'Liberado' WHEN 'P' THEN 'Pago'
                       WHEN 'C' THEN 'Cancelado' ELSE a.status END AS descricao_status,
         a.codigo_especie_comissao, a.descricao_especie_comissao, a.documento, a.valor_base, a.aliquota,
         a.valor_comissao, a.tipo_comissao,
         CASE a.tipo_comissao WHEN 'F' THEN 'Faturamento' WHEN 'R' THEN 'Recebimento' ELSE a.tipo_comissao END
           AS descricao_tipo_comissao,
         CASE a.operacao WHEN 'C' THEN 'Crédito' WHEN 'D' THEN 'Débito' ELSE a.operacao END AS operacao,
         a.numero_pedido, a.codigo_instrucao_cobranca, ic.descricao AS descricao_instrucao, a.sequencial_titulo_pagar,
         tp.data_emissao AS data_emissao_titulo_pagar, tp.data_vencimento AS data_vencimento_titulo_pagar
    FROM orvik_fin.conta_corrente_agente a
    LEFT JOIN orvik_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = a.codigo_instrucao_cobranca
    LEFT JOIN orvik_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = a.sequencial_titulo_pagar;

-- The wallet a title is collected under now: its collection kind's.
CREATE OR REPLACE FUNCTION orvik_fin.carteira_atual(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT e.id_carteira FROM orvik_fin.titulo_receber t
    JOIN orvik_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
   WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- A title settled or received in part (DATA_BAIXA waits for the last receipt),
-- with any receipt row or a receipt waiting for approval: deleting it would
-- lose money.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.possui_recebimento(p_titulo numeric)
RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM orvik_fin.titulo_receber
                  WHERE sequencial_titulo_receber = p_titulo
                    AND (data_baixa IS NOT NULL OR COALESCE(valor_recebido, 0) <> 0))
      OR EXISTS (SELECT 1 FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_titulo)
      OR EXISTS (SELECT 1 FROM orvik_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_titulo)
      OR EXISTS (SELECT 1 FROM orvik_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_titulo)
      OR EXISTS (SELECT 1 FROM orvik_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber = p_titulo);
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.recusa_titulo_recebido(p_titulo numeric)
RETURNS void LANGUAGE sql AS $$
  SELECT orvik_fin.recusa_titulo_baixado(p_titulo, (SELECT numero_titulo FROM orvik_fin.titulo_receber
                                                     WHERE sequencial_titulo_receber = p_titulo));
$$;

-- No path deletes a received title: the receipts reference it without a
-- cascade, and this says which title stopped the delete.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.exclusao_titulo_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF pkg_titulo_receber.possui_recebimento(OLD.sequencial_titulo_receber) THEN
    PERFORM pkg_titulo_receber.recusa_titulo_recebido(OLD.sequencial_titulo_receber);
  END IF;
  RETURN OLD;
END $$;
CREATE TRIGGER titulo_receber_exclusao BEFORE DELETE ON orvik_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.exclusao_titulo_trg();

-- Deletes the receivable titles of outgoing note p_nota (its own, by
-- SEQUENCIAL_NOTA_SAIDA, and those linked through RELACIONAMENTO_TITULO_RECEBER),
-- or, when one of them has a receipt, deletes none and refuses naming it. The
-- titles are locked first, so a receipt posted meanwhile cannot slip between
-- the check and the delete. Deleting or undoing a note runs it (trigger below).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.exclui_titulos_nota(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_titulos numeric[];
  v_titulo numeric;
BEGIN
  SELECT ARRAY_AGG(t.sequencial_titulo_receber ORDER BY t.sequencial_titulo_receber) INTO v_titulos
    FROM (SELECT t.sequencial_titulo_receber
            FROM orvik_fin.titulo_receber t
           WHERE t.sequencial_nota_saida = p_nota
              OR t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                                   FROM orvik_fin.relacionamento_titulo_receber r
                                                  WHERE r.sequencial_nota_saida = p_nota)
           ORDER BY t.sequencial_titulo_receber
             FOR UPDATE) t;
  IF v_titulos IS NULL THEN
    RETURN;
  END IF;
  FOREACH v_titulo IN ARRAY v_titulos LOOP
    IF pkg_titulo_receber.possui_recebimento(v_titulo) THEN
      PERFORM pkg_titulo_receber.recusa_titulo_recebido(v_titulo);
    END IF;
  END LOOP;
  DELETE FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (v_titulos);
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_receber.exclusao_nota_saida_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_titulo_receber.exclui_titulos_nota(OLD.sequencial_nota_saida);
  RETURN OLD;
END $$;
CREATE TRIGGER nota_saida_titulos BEFORE DELETE ON orvik_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_receber.exclusao_nota_saida_trg();
