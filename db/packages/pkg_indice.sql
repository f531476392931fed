-- Package ORVIK_FIN.PKG_INDICE: readings of the currency indexes.
CREATE SCHEMA IF NOT EXISTS pkg_indice;

-- The currency symbol of an index ("R$"); null for an unknown index.
CREATE OR REPLACE FUNCTION pkg_indice.cifra_moeda(p_indice numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT cifra FROM orvik_fin.indice WHERE codigo_indice = p_indice;
$$;
