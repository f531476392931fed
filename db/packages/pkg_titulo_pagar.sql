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

-- Whether a due date shorter than the company's minimum term was released
-- for this user on this title: 1 when released, 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.liberacaovencimentopagar(
  p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo text,
  p_usuario_liberado text, p_data_vencimento timestamp)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM orvik_fin.liberacao_vencimento_pagar l
    WHERE l.codigo_empresa = p_codigo_empresa
      AND l.codigo_fornecedor = p_codigo_fornecedor
      AND l.numero_titulo = p_numero_titulo
      AND UPPER(TRIM(l.usuario_liberado)) = UPPER(TRIM(p_usuario_liberado))
      AND l.data_vencimento = CAST(p_data_vencimento AS date)) THEN 1 ELSE 0 END;
$$;
