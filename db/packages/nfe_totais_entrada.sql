-- What the NF-e text of an incoming note reads of its taxation lines.

-- ICMS base and value of the note's taxed ICMS lines (tax type 1, taxation "Tributado").
CREATE OR REPLACE FUNCTION orvik_mat.f_base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(base_calculo), 0) FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 1;
$$;
CREATE OR REPLACE FUNCTION orvik_mat.f_valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(imposto_creditado), 0) FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 1;
$$;

-- The same of the lines under tax substitution (taxation type 5).
CREATE OR REPLACE FUNCTION orvik_fis.base_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(base_calculo), 0) FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 5;
$$;
CREATE OR REPLACE FUNCTION orvik_fis.valor_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(imposto_creditado), 0) FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 5;
$$;

-- The note's operation code: the largest one of its taxation lines (NULL when none).
CREATE OR REPLACE FUNCTION orvik_mat.f_natureza_operacao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT MAX(codigo_natureza_operacao) FROM orvik_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota;
$$;

-- The note's operation codes with their names, in code order, joined by " / ".
CREATE OR REPLACE FUNCTION orvik_mat.concatena_cfop_entrada(p_nota numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(c.codigo, 'FM0.000') || ' ' || COALESCE(n.nome, ''), ' / ' ORDER BY c.codigo)
    FROM (SELECT DISTINCT codigo_natureza_operacao codigo FROM orvik_mat.tributacao_entrada
           WHERE sequencial_nota_entrada = p_nota AND codigo_natureza_operacao IS NOT NULL) c
    LEFT JOIN orvik_mat.natureza_operacao n ON n.codigo_natureza_operacao = c.codigo;
$$;
