-- Package ORVIK_PEC.PKG_CLASSIFICACAO_PESAGEM: values of a weighing class.
CREATE SCHEMA IF NOT EXISTS pkg_classificacao_pesagem;

-- The value discount of a class (stored in the national currency) in the
-- currency of an index: divided by the index's latest quotation, unchanged
-- for the national currency or an index without quotation.
CREATE OR REPLACE FUNCTION pkg_classificacao_pesagem.valor_desconto_por_indice(p_classificacao numeric,
                                                                               p_indice numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_valor numeric;
  v_cotacao numeric;
BEGIN
  SELECT percentual_desconto INTO v_valor FROM orvik_pec.classificacao_pesagem
   WHERE id_classificacao_pesagem = p_classificacao;
  IF p_indice IS NULL OR p_indice = (SELECT moeda_nacional FROM orvik.config_orvik LIMIT 1) THEN
    RETURN v_valor;
  END IF;
  v_cotacao := orvik_fin.valor_indice(p_indice, LOCALTIMESTAMP(0));
  IF NVL(v_cotacao, 0) = 0 THEN
    RETURN v_valor;
  END IF;
  RETURN ROUND(v_valor / v_cotacao, 4);
END $$;
