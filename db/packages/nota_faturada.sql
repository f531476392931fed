-- Functions of the invoiced outgoing notes (loaded after nfe_campos.sql, whose
-- orvik_ven.codigo_natureza they use).
-- The name of the outgoing note's operation code (orvik_ven.codigo_natureza); NULL when none.
CREATE OR REPLACE FUNCTION orvik_ven.descricao_natureza(p_nota numeric) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT n.nome FROM orvik_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao = orvik_ven.codigo_natureza(p_nota);
$$;
