-- Value of a currency index on a date: the latest quotation on or before it;
-- null when the index has none (callers then use 1).
CREATE OR REPLACE FUNCTION orvik_fin.valor_indice(p_indice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT valor FROM orvik_fin.cotacao_indice
  WHERE codigo_indice = p_indice AND data <= CAST(p_data AS date)
  ORDER BY data DESC LIMIT 1;
$$;
