-- Field sources of the NF-e text that are not plain columns.

-- A state registration completed to its state's length with leading zeros
-- (digits only); "ISENTO" stays as it is. A producer's registration in São
-- Paulo (person type "P") is "P" and twelve digits. A registration longer
-- than its state's format is left alone; NULL when empty.
CREATE OR REPLACE FUNCTION orvik.completar_ie(p_ie text, p_uf text, p_tipo text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_ie      text := upper(trim(p_ie));
  v_digitos text;
  v_tamanho integer;
BEGIN
  IF v_ie IS NULL OR v_ie = '' THEN
    RETURN NULL;
  END IF;
  IF v_ie LIKE 'ISENT%' THEN
    RETURN 'ISENTO';
  END IF;
  v_digitos := orvik.so_numero(v_ie);
  IF v_digitos IS NULL THEN
    RETURN v_ie;
  END IF;
  IF upper(trim(p_uf)) = 'SP' AND upper(trim(p_tipo)) = 'P' THEN
    RETURN 'P' || lpad(v_digitos, 12, '0');
  END IF;
  v_tamanho := CASE upper(trim(p_uf))
    WHEN 'AC' THEN 13 WHEN 'DF' THEN 13 WHEN 'MG' THEN 13 WHEN 'RO' THEN 14 WHEN 'SP' THEN 12
    WHEN 'MT' THEN 11 WHEN 'PR' THEN 10 WHEN 'RS' THEN 10 WHEN 'RJ' THEN 8
    -- states with two lengths: the shorter one unless the number is longer
    WHEN 'BA' THEN CASE WHEN length(v_digitos) > 8 THEN 9 ELSE 8 END
    WHEN 'PE' THEN CASE WHEN length(v_digitos) > 9 THEN 14 ELSE 9 END
    WHEN 'RN' THEN CASE WHEN length(v_digitos) > 9 THEN 10 ELSE 9 END
    WHEN 'TO' THEN CASE WHEN length(v_digitos) > 9 THEN 11 ELSE 9 END
    ELSE 9 END;
  IF length(v_digitos) >= v_tamanho THEN
    RETURN v_digitos;
  END IF;
  RETURN lpad(v_digitos, v_tamanho, '0');
END;
$$;

-- The operation code a return of the incoming note takes: the livestock
-- parameters' return code inside the company's state when the note comes
-- from that state, else the one for other states.
CREATE OR REPLACE FUNCTION orvik_mat.natureza_devolucao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN upper(COALESCE(n.uf, f.uf, e.uf)) = upper(e.uf)
              THEN p.natureza_dev_dentro_estado ELSE p.natureza_dev_fora_estado END
    FROM orvik_mat.nota_entrada n
    JOIN orvik_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    LEFT JOIN orvik_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
    LEFT JOIN orvik_pec.parametros p ON p.codigo_empresa = n.codigo_empresa
   WHERE n.sequencial_nota_entrada = p_nota;
$$;

-- An amount in the Brazilian way: "." between thousands, "," before two
-- decimals ("1.234,50"); NULL stays NULL.
CREATE OR REPLACE FUNCTION orvik.valor_br(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(to_char(round(p_valor, 2), 'FM999,999,999,999,990.00'), ',.', '.,');
$$;

-- The last ten digits of a telephone; NULL without digits.
CREATE OR REPLACE FUNCTION orvik.fone_nfe(p_fone text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN right(orvik.so_numero(p_fone), 10);
END;
$$;

-- What the NF-e text of an outgoing note reads of its taxation lines: base
-- and value of the ICMS lines (tax type 1) of the taxed ones (type 1) and of
-- those under tax substitution (type 5).
CREATE OR REPLACE FUNCTION orvik_fis.icms_saida(p_nota numeric, p_tipo_tributacao numeric,
                                                OUT base numeric, OUT valor numeric)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(base_calculo), 0), COALESCE(SUM(imposto_debitado), 0) FROM orvik_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = p_tipo_tributacao;
$$;
CREATE OR REPLACE FUNCTION orvik_fis.base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_fis.icms_saida(p_nota, 1)).base; $$;
CREATE OR REPLACE FUNCTION orvik_fis.valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_fis.icms_saida(p_nota, 1)).valor; $$;
CREATE OR REPLACE FUNCTION orvik_fis.base_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_fis.icms_saida(p_nota, 5)).base; $$;
CREATE OR REPLACE FUNCTION orvik_fis.valor_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_fis.icms_saida(p_nota, 5)).valor; $$;

-- The outgoing note's operation code: the largest of its taxation lines (NULL when none).
CREATE OR REPLACE FUNCTION orvik_ven.codigo_natureza(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT MAX(codigo_natureza_operacao) FROM orvik_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota;
$$;

-- The outgoing note's operation codes with their names, in code order, joined by " / ".
CREATE OR REPLACE FUNCTION orvik_ven.concatena_cfop_saida(p_nota numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(c.codigo, 'FM0.000') || ' ' || COALESCE(n.nome, ''), ' / ' ORDER BY c.codigo)
    FROM (SELECT DISTINCT codigo_natureza_operacao codigo FROM orvik_fis.tributacao_saida
           WHERE sequencial_nota_saida = p_nota AND codigo_natureza_operacao IS NOT NULL) c
    LEFT JOIN orvik_mat.natureza_operacao n ON n.codigo_natureza_operacao = c.codigo;
$$;
