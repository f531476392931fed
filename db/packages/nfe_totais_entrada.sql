-- What the NF-e text of an incoming note reads of its taxation lines.

-- Base and value of the note's ICMS lines (tax type 1) of one taxation type.
CREATE OR REPLACE FUNCTION orvik_mat.icms_entrada(p_nota numeric, p_tipo_tributacao numeric,
                                                  OUT base numeric, OUT valor numeric)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(SUM(base_calculo), 0), COALESCE(SUM(imposto_creditado), 0) FROM orvik_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = p_tipo_tributacao;
$$;

-- Of the taxed lines ("Tributado") and of those under tax substitution (type 5).
CREATE OR REPLACE FUNCTION orvik_mat.f_base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_mat.icms_entrada(p_nota, 1)).base; $$;
CREATE OR REPLACE FUNCTION orvik_mat.f_valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_mat.icms_entrada(p_nota, 1)).valor; $$;
CREATE OR REPLACE FUNCTION orvik_fis.base_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_mat.icms_entrada(p_nota, 5)).base; $$;
CREATE OR REPLACE FUNCTION orvik_fis.valor_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT (orvik_mat.icms_entrada(p_nota, 5)).valor; $$;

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
