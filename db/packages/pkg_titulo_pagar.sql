-- Package ORVIK_FIN.PKG_TITULO_PAGAR: amounts of a payable title.

-- Open amount of a title: its value less abatement and what was paid, never
-- below 0; null for an unknown title. The date form answers the same amount
-- (payments are not dated here).
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CAST(GREATEST(t.valor - COALESCE(t.abatimento, 0) - COALESCE(t.valor_pago, 0), 0) AS numeric(15,2))
  FROM orvik_fin.titulo_pagar t
  WHERE t.sequencial_titulo_pagar = p_titulo;
$$;
