-- Package ORVIK_VEN.PKG_ENTIDADE.
CREATE SCHEMA IF NOT EXISTS pkg_entidade;

-- The entity's phone as registered ('' for an unknown entity).
CREATE OR REPLACE FUNCTION pkg_entidade.telefone_entidade(p_id_entidade numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT fone FROM orvik_ven.entidade WHERE id_entidade = p_id_entidade), '')
$$;
