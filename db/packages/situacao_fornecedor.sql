-- Situation of a supplier for a payment or purchase: 'B' when blocked, else
-- its SITUACAO ('A' active, 'I' inactive); null for an unknown supplier.
CREATE OR REPLACE FUNCTION orvik_mat.situacao_fornecedor(p_fornecedor numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(bloqueado, 0) = 1 THEN 'B' ELSE situacao END
  FROM orvik_mat.fornecedor WHERE codigo_fornecedor = p_fornecedor;
$$;
