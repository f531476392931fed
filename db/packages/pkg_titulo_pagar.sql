-- Package ORVIK_FIN.PKG_TITULO_PAGAR: amounts of a payable title.

-- The amounts of a title are plain expressions over its row (LANGUAGE sql,
-- no table read): the lists inline them into their statement instead of
-- calling a function per row. The forms by key read the row and call them.

-- Open amount of a title row: its value less abatement and what was paid,
-- never below 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto_titulo(t orvik_fin.titulo_pagar)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_pago, 0), 0) AS numeric(15,2));
$$;

-- Open amount of a title by key; null for an unknown title. The date form
-- answers the same amount (payments are not dated here).
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_pagar.valor_aberto_titulo(t) FROM orvik_fin.titulo_pagar t
  WHERE t.sequencial_titulo_pagar = p_titulo;
$$;

-- Whether a due date shorter than the company's minimum term was released
-- for this user on this title: 1 when released, 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.liberacaovencimentopagar(
  p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo text,
  p_usuario_liberado text, p_data_vencimento timestamp)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM orvik_fin.liberacao_vencimento_pagar l
    WHERE l.codigo_empresa = p_codigo_empresa
      AND l.codigo_fornecedor = p_codigo_fornecedor
      AND l.numero_titulo = p_numero_titulo
      AND UPPER(TRIM(l.usuario_liberado)) = UPPER(TRIM(p_usuario_liberado))
      AND l.data_vencimento = CAST(p_data_vencimento AS date)) THEN 1 ELSE 0 END;
$$;

-- A payment converted to another currency: the payment's own currency (null:
-- national) at its rate VALOR_COTACAO to the national one, then the target
-- currency's index on the payment date (1 when it has none). p_nacional is the
-- national currency (ORVIK.CONFIG_ORVIK.MOEDA_NACIONAL, 1 when none).
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_na_moeda(
  p_valor numeric, p_moeda_pagamento numeric, p_cotacao numeric, p_data date, p_moeda numeric, p_nacional numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_valor IS NULL THEN 0
              WHEN COALESCE(p_moeda_pagamento, p_nacional) = COALESCE(p_moeda, p_nacional) THEN p_valor
              WHEN COALESCE(p_moeda, p_nacional) = p_nacional
              THEN p_valor * COALESCE(NULLIF(p_cotacao, 0), orvik_fin.valor_indice(p_moeda_pagamento, p_data), 1)
              WHEN COALESCE(p_moeda_pagamento, p_nacional) = p_nacional
              THEN p_valor / COALESCE(NULLIF(orvik_fin.valor_indice(p_moeda, p_data), 0), 1)
              ELSE p_valor * COALESCE(NULLIF(p_cotacao, 0), orvik_fin.valor_indice(p_moeda_pagamento, p_data), 1)
                   / COALESCE(NULLIF(orvik_fin.valor_indice(p_moeda, p_data), 0), 1) END;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_na_moeda(
  p_valor numeric, p_moeda_pagamento numeric, p_cotacao numeric, p_data date, p_moeda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_pagar.valor_na_moeda(p_valor, p_moeda_pagamento, p_cotacao, p_data, p_moeda,
                                         COALESCE((SELECT moeda_nacional FROM orvik.config_orvik LIMIT 1), 1));
$$;

-- Amount settled by the title's payments up to a date, in the given currency.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_liquidado(p_titulo numeric, p_data timestamp, p_moeda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(pkg_titulo_pagar.valor_na_moeda(p.valor_pago, p.moeda_pagamento, p.valor_cotacao,
                                                       p.data, p_moeda, c.nacional)), 0)
  FROM orvik_fin.pagamento_titulo p
  CROSS JOIN (SELECT COALESCE((SELECT moeda_nacional FROM orvik.config_orvik LIMIT 1), 1) nacional) c
  WHERE p.sequencial_titulo_pagar = p_titulo AND p.data <= CAST(p_data AS date);
$$;

-- Amount paid on the title, in its own currency; null for an unknown title.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_pago(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(t.valor_pago, 0) FROM orvik_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo;
$$;

-- The due date a title row's fine and interest run from on a day: its
-- original due date (else its due date); on a Monday a due date on the
-- weekend before is not late.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.vencimento_multa(t orvik_fin.titulo_pagar, p_dia date)
RETURNS date LANGUAGE sql IMMUTABLE AS $$
  SELECT COALESCE(t.data_vencimento_original, t.data_vencimento)
         + CASE WHEN EXTRACT(ISODOW FROM p_dia) = 1
                THEN CASE EXTRACT(ISODOW FROM COALESCE(t.data_vencimento_original, t.data_vencimento))
                     WHEN 6 THEN 2 WHEN 7 THEN 1 ELSE 0 END
                ELSE 0 END;
$$;

-- The discount of a title row paid on a day up to its discount date
-- (TIPO_DESCONTO 'P': a percentage of the value), else 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.desconto_no_dia(t orvik_fin.titulo_pagar, p_dia date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN t.data_desconto IS NOT NULL AND p_dia <= t.data_desconto AND COALESCE(t.desconto, 0) > 0
              THEN CASE WHEN t.tipo_desconto = 'P' THEN t.desconto / 100 * t.valor ELSE t.desconto END
              ELSE 0 END;
$$;

-- The daily discount of a title row paid a number of days before its
-- (original) due date, else 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.desconto_diario_no_dia(t orvik_fin.titulo_pagar, p_dia date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN COALESCE(t.data_vencimento_original, t.data_vencimento) > p_dia
                   AND COALESCE(t.desconto_diario, 0) > 0
              THEN t.desconto_diario * (COALESCE(t.data_vencimento_original, t.data_vencimento) - p_dia)
              ELSE 0 END;
$$;

-- Amount to pay for a title row on a day: the value less abatement, with the
-- fine and the daily interest once past due (vencimento_multa), the fixed
-- interest, the discount up to its date or else the daily discount for paying
-- early (with an abatement only one of the two), the boleto fee, less what was
-- already paid. 0 for a settled title, never below 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado_titulo(t orvik_fin.titulo_pagar, p_dia date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0.00 ELSE ROUND(GREATEST(
           t.valor - GREATEST(COALESCE(t.abatimento, 0), 0)
           + CASE WHEN p_dia > pkg_titulo_pagar.vencimento_multa(t, p_dia)
                  THEN GREATEST(COALESCE(t.multa, 0), 0)
                       + (p_dia - pkg_titulo_pagar.vencimento_multa(t, p_dia))
                         * GREATEST(COALESCE(t.mora_diaria, 0), 0)
                  ELSE 0 END
           + GREATEST(COALESCE(t.valor_juros, 0), 0)
           - CASE WHEN COALESCE(t.abatimento, 0) <= 0 OR pkg_titulo_pagar.desconto_no_dia(t, p_dia) > 0
                  THEN pkg_titulo_pagar.desconto_no_dia(t, p_dia) ELSE 0 END
           - CASE WHEN COALESCE(t.abatimento, 0) <= 0 OR NOT pkg_titulo_pagar.desconto_no_dia(t, p_dia) > 0
                  THEN pkg_titulo_pagar.desconto_diario_no_dia(t, p_dia) ELSE 0 END
           + COALESCE(t.taxa_boleto, 0) - COALESCE(t.valor_pago, 0), 0), 2) END;
$$;

-- Amount to pay for a title by key on a date; null for an unknown title.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_pagar.valor_atualizado_titulo(t, CAST(p_data AS date)) FROM orvik_fin.titulo_pagar t
  WHERE t.sequencial_titulo_pagar = p_titulo;
$$;

-- A title its payments and invoice payments pay in full is settled on the
-- date of the last of them; one that a removed or changed payment leaves
-- open again, and that no other kind of settlement closed, is open again.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.baixa_pelos_pagamentos(p_titulo numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE orvik_fin.titulo_pagar t
     SET data_baixa = CASE
           WHEN ROUND(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_pago, 0), 2) <= 0
             THEN COALESCE(t.data_baixa,
                           (SELECT MAX(x.data) FROM (SELECT p.data FROM orvik_fin.pagamento_titulo p
                                                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                                     UNION ALL
                                                     SELECT f.data FROM orvik_fin.pagamento_fatura f
                                                      WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar) x))
           WHEN t.codigo_tipo_baixa IS NULL THEN NULL
           ELSE t.data_baixa END
   WHERE t.sequencial_titulo_pagar = p_titulo AND COALESCE(t.valor, 0) > 0;
$$;

-- Keeps TITULO_PAGAR.VALOR_PAGO the sum of the title's payments, each in the
-- title's currency.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.acumula_valor_pago() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('DELETE', 'UPDATE') THEN
    UPDATE orvik_fin.titulo_pagar t
       SET valor_pago = COALESCE(t.valor_pago, 0)
           - ROUND(pkg_titulo_pagar.valor_na_moeda(OLD.valor_pago, OLD.moeda_pagamento, OLD.valor_cotacao,
                                                   OLD.data, t.codigo_indice), 2)
     WHERE t.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    UPDATE orvik_fin.titulo_pagar t
       SET valor_pago = COALESCE(t.valor_pago, 0)
           + ROUND(pkg_titulo_pagar.valor_na_moeda(NEW.valor_pago, NEW.moeda_pagamento, NEW.valor_cotacao,
                                                   NEW.data, t.codigo_indice), 2)
     WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    PERFORM pkg_titulo_pagar.baixa_pelos_pagamentos(NEW.sequencial_titulo_pagar);
  END IF;
  IF TG_OP = 'DELETE' OR OLD.sequencial_titulo_pagar IS DISTINCT FROM NEW.sequencial_titulo_pagar THEN
    PERFORM pkg_titulo_pagar.baixa_pelos_pagamentos(OLD.sequencial_titulo_pagar);
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER pagamento_titulo_valor_pago
  AFTER INSERT OR UPDATE OR DELETE ON orvik_fin.pagamento_titulo
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_pagar.acumula_valor_pago();

-- Invoice payments settle the title in its own currency.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.acumula_valor_fatura() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('DELETE', 'UPDATE') THEN
    UPDATE orvik_fin.titulo_pagar t SET valor_pago = COALESCE(t.valor_pago, 0) - COALESCE(OLD.valor_pago, 0)
     WHERE t.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    UPDATE orvik_fin.titulo_pagar t SET valor_pago = COALESCE(t.valor_pago, 0) + COALESCE(NEW.valor_pago, 0)
     WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
    PERFORM pkg_titulo_pagar.baixa_pelos_pagamentos(NEW.sequencial_titulo_pagar);
  END IF;
  IF TG_OP = 'DELETE' OR OLD.sequencial_titulo_pagar IS DISTINCT FROM NEW.sequencial_titulo_pagar THEN
    PERFORM pkg_titulo_pagar.baixa_pelos_pagamentos(OLD.sequencial_titulo_pagar);
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER pagamento_fatura_valor_pago
  AFTER INSERT OR UPDATE OR DELETE ON orvik_fin.pagamento_fatura
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_pagar.acumula_valor_fatura();

-- Description of a title: the name of the party it is owed to (the customer
-- when it has one, else the supplier); null for an unknown title.
CREATE OR REPLACE FUNCTION orvik_fin.descricao_titulo(p_titulo numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT COALESCE(c.razao_social, f.razao_social)
  FROM orvik_fin.titulo_pagar t
  LEFT JOIN orvik_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN orvik_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  WHERE t.sequencial_titulo_pagar = p_titulo;
$$;

-- Net value of a title: what is to be paid for it today.
CREATE OR REPLACE FUNCTION orvik_fin.valor_liquido_pagar(p_titulo numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN pkg_titulo_pagar.valor_atualizado(p_titulo, CAST(CURRENT_DATE AS timestamp));
END $$;

-- Texts of a payment receipt over the titles selected for it (CLAUSULA_IN key
-- 0) whose party (the customer when the title has one, else the supplier) is
-- p_parte; with a date, only the titles paid on that date. Distinct values in
-- the titles' order, joined by ", " (the notes by " ").
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.titulos_recibo(p_parte numeric, p_data timestamp)
RETURNS SETOF orvik_fin.titulo_pagar LANGUAGE sql STABLE AS $$
  SELECT t.* FROM orvik_fin.titulo_pagar t
  WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM orvik.clausula_in c WHERE c.chave = 0)
    AND COALESCE(t.codigo_cliente, t.codigo_fornecedor) = p_parte
    AND (p_data IS NULL OR EXISTS (SELECT 1 FROM orvik_fin.pagamento_titulo p
                                    WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                      AND p.data = CAST(p_data AS date))
                        OR EXISTS (SELECT 1 FROM orvik_fin.pagamento_fatura p
                                    WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                      AND p.data = CAST(p_data AS date)))
  ORDER BY t.data_vencimento, t.sequencial_titulo_pagar;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_numero_titulo(p_parte numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(n, ', ' ORDER BY o) FROM (
    SELECT t.numero_titulo n, MIN(t.data_vencimento) o FROM pkg_titulo_pagar.titulos_recibo(p_parte, p_data) t
    GROUP BY t.numero_titulo) x;
$$;

-- The distinct dates of a receipt in order, "DD/MM/YYYY, ..." (NULL when none).
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.lista_datas_recibo(p_datas date[])
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT string_agg(TO_CHAR(d, 'DD/MM/YYYY'), ', ' ORDER BY d) FROM (
    SELECT DISTINCT d FROM unnest(p_datas) d WHERE d IS NOT NULL) x;
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_emissao(p_parte numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_pagar.lista_datas_recibo(
    ARRAY(SELECT t.data_emissao FROM pkg_titulo_pagar.titulos_recibo(p_parte, p_data) t));
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_vencimento(p_parte numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT pkg_titulo_pagar.lista_datas_recibo(
    ARRAY(SELECT t.data_vencimento FROM pkg_titulo_pagar.titulos_recibo(p_parte, p_data) t));
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_obs_titulo_recibo(p_parte numeric, p_data timestamp)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(TRIM(t.observacao), ' ' ORDER BY t.data_vencimento, t.sequencial_titulo_pagar)
  FROM pkg_titulo_pagar.titulos_recibo(p_parte, p_data) t
  WHERE TRIM(COALESCE(t.observacao, '')) <> '';
$$;

-- A title settled or paid in part, with any payment: its own payments and
-- invoice payments (also as the invoice that settled others), what an advance
-- paid of it or it paid as an advance, and invoice payments waiting for approval.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.possui_pagamento(p_titulo numeric)
RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM orvik_fin.titulo_pagar
                  WHERE sequencial_titulo_pagar = p_titulo
                    AND (data_baixa IS NOT NULL OR COALESCE(valor_pago, 0) <> 0))
      OR EXISTS (SELECT 1 FROM orvik_fin.pagamento_titulo WHERE sequencial_titulo_pagar = p_titulo)
      OR EXISTS (SELECT 1 FROM orvik_fin.pagamento_fatura
                  WHERE sequencial_titulo_pagar = p_titulo OR sequencial_fatura = p_titulo)
      OR EXISTS (SELECT 1 FROM orvik_fin.pagamento_tit_com_adiantamento
                  WHERE sequencial_titulo_pagar = p_titulo OR sequencial_titulo_adiantamento = p_titulo)
      OR EXISTS (SELECT 1 FROM orvik_ger.pagamento_fatura_wf
                  WHERE sequencial_titulo_pagar = p_titulo OR sequencial_fatura = p_titulo);
$$;

-- The refusal that names a settled or partly paid title (payable or
-- receivable), in the words of the titles tab.
CREATE OR REPLACE FUNCTION orvik_fin.recusa_titulo_baixado(p_titulo numeric, p_numero varchar)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'Operação não permitida! O Título % já foi baixado.',
    CAST(p_titulo AS varchar) || CASE WHEN NULLIF(TRIM(p_numero), '') IS NULL THEN ''
                                      ELSE ' (' || TRIM(p_numero) || ')' END
    USING ERRCODE = 'foreign_key_violation';
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.recusa_titulo_pago(p_titulo numeric)
RETURNS void LANGUAGE sql AS $$
  SELECT orvik_fin.recusa_titulo_baixado(p_titulo, (SELECT numero_titulo FROM orvik_fin.titulo_pagar
                                                     WHERE sequencial_titulo_pagar = p_titulo));
$$;

-- No path deletes a paid title: the payments reference it without a cascade,
-- and this says which title stopped the delete.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.exclusao_titulo_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF pkg_titulo_pagar.possui_pagamento(OLD.sequencial_titulo_pagar) THEN
    PERFORM pkg_titulo_pagar.recusa_titulo_pago(OLD.sequencial_titulo_pagar);
  END IF;
  RETURN OLD;
END $$;
CREATE TRIGGER titulo_pagar_exclusao BEFORE DELETE ON orvik_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_pagar.exclusao_titulo_trg();

-- Takes the payables off incoming note p_nota, for its delete or its
-- cancellation. Advance and contract titles (origins 'A', 'T') are only
-- detached, keeping their payments; a title that also pays other notes stays
-- with them; the note's own titles are deleted, or, when one of them has a
-- payment, nothing is and the refusal names it. The titles are locked first.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.exclui_titulos_nota_entrada(p_nota numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_proprios numeric[];
  v_titulo numeric;
BEGIN
  SELECT ARRAY_AGG(t.sequencial_titulo_pagar ORDER BY t.sequencial_titulo_pagar) INTO v_proprios
    FROM (SELECT t.sequencial_titulo_pagar
            FROM orvik_fin.titulo_pagar t
           WHERE (t.sequencial_nota_entrada = p_nota
                  OR (t.sequencial_nota_entrada IS NULL
                      AND EXISTS (SELECT 1 FROM orvik_mat.vencimentos_nota v
                                   WHERE v.sequencial_nota_entrada = p_nota
                                     AND v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)))
             AND COALESCE(t.origem, ' ') NOT IN ('A', 'T')
             AND NOT EXISTS (SELECT 1 FROM orvik_mat.vencimentos_nota v
                              WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                AND v.sequencial_nota_entrada <> p_nota)
           ORDER BY t.sequencial_titulo_pagar
             FOR UPDATE) t;
  FOREACH v_titulo IN ARRAY COALESCE(v_proprios, ARRAY[]::numeric[]) LOOP
    IF pkg_titulo_pagar.possui_pagamento(v_titulo) THEN
      PERFORM pkg_titulo_pagar.recusa_titulo_pago(v_titulo);
    END IF;
  END LOOP;
  DELETE FROM orvik_mat.vencimentos_nota WHERE sequencial_nota_entrada = p_nota;
  UPDATE orvik_fin.titulo_pagar SET sequencial_nota_entrada = NULL
   WHERE sequencial_nota_entrada = p_nota
     AND NOT (sequencial_titulo_pagar = ANY (COALESCE(v_proprios, ARRAY[]::numeric[])));
  DELETE FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = ANY (v_proprios);
END $$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.exclusao_nota_entrada_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_titulo_pagar.exclui_titulos_nota_entrada(OLD.sequencial_nota_entrada);
  RETURN OLD;
END $$;
CREATE TRIGGER nota_entrada_titulos BEFORE DELETE ON orvik_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION pkg_titulo_pagar.exclusao_nota_entrada_trg();
