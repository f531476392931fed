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

-- Amount of a title received up to a day, in the title's currency. No
-- settlement rows are kept yet: the title's received amount counts, from its
-- settlement day on when it has one.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_liquidado(p_titulo numeric, p_data timestamp, p_moeda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(CASE WHEN t.data_baixa IS NULL OR t.data_baixa <= CAST(p_data AS date)
                           THEN COALESCE(t.valor_recebido, 0) ELSE 0 END), 0)
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- Amount of a title written off by cancellation settlements (none are kept yet).
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_cancelado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CAST(0 AS numeric) FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- What is still owed: value less rebate and what was received; 0 once settled.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE ROUND(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_recebido, 0), 0), 2) END
    FROM orvik_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
$$;

-- The open amount on a day (today when none is given) with the fine and the
-- daily interest after the due date, less the discount up to its date; 0
-- once settled.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_atualizado(p_titulo numeric, p_dia date)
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
    v := v + COALESCE(t.multa, 0) + (v_dia - t.data_vencimento) * COALESCE(t.mora_diaria, 0);
  ELSIF t.data_desconto IS NOT NULL AND v_dia <= t.data_desconto THEN
    v := v - COALESCE(t.desconto, 0);
  END IF;
  RETURN ROUND(GREATEST(v, 0), 2);
END $$;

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

-- Receivable titles with their species code and payee (the customer's name).
CREATE OR REPLACE VIEW orvik_fin.v_titulo_receber AS
  SELECT t.*, e.codigo_especie, CAST(SUBSTR(c.razao_social, 1, 40) AS varchar(40)) AS favorecido
    FROM orvik_fin.titulo_receber t
    LEFT JOIN orvik_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = t.codigo_cliente;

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
