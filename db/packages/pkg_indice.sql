-- Package ORVIK_FIN.PKG_INDICE: readings of the currency indexes.
CREATE SCHEMA IF NOT EXISTS pkg_indice;

-- The currency symbol of an index ("R$"); null for an unknown index.
CREATE OR REPLACE FUNCTION pkg_indice.cifra_moeda(p_indice numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT cifra FROM orvik_fin.indice WHERE codigo_indice = p_indice;
$$;

-- The quotation of a currency index in force on a date: the latest on or
-- before it; no row when the index has none. A list joins it laterally (it is
-- inlined into the statement); valor_indice below answers it as a value.
CREATE OR REPLACE FUNCTION orvik_fin.cotacao_indice_dia(p_indice numeric, p_data date)
RETURNS TABLE (valor numeric) LANGUAGE sql STABLE AS $$
  SELECT c.valor FROM orvik_fin.cotacao_indice c
  WHERE c.codigo_indice = p_indice AND c.data <= p_data
  ORDER BY c.data DESC LIMIT 1;
$$;

-- Value of a currency index on a date; null when the index has none (callers
-- then use 1). Here, ahead of the packages whose SQL functions read it.
CREATE OR REPLACE FUNCTION orvik_fin.valor_indice(p_indice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT c.valor FROM orvik_fin.cotacao_indice_dia(p_indice, CAST(p_data AS date)) c;
$$;
