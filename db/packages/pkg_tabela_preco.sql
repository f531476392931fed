-- Package ORVIK_VEN.PKG_TABELA_PRECO: the prices of a product in a price table.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_preco;

-- The price list of a product in a table, read as a set by the order entry:
-- the least price (the table's PRECO_MINIMO, else its price), the base table
-- the table derives from (0 when none) with the product's row there (its key
-- null when the base table lacks the product), number and price, the
-- released and promotion prices and the negotiated least weight. The sale's
-- other terms (company, client, condition, date, line, region, agent,
-- species, section, weight) select nothing more in this plant's tables.
CREATE OR REPLACE FUNCTION pkg_tabela_preco.ppl_tabela_preco(
  p_seq_tabela_preco numeric, p_seq_produto numeric, p_codigo_empresa numeric, p_codigo_cliente numeric,
  p_seq_condicao_pagamento numeric, p_data timestamp, p_sequencial_linha numeric,
  p_sequencial_regiao_venda numeric, p_codigo_representante numeric, p_seq_especie_cobranca numeric,
  p_id_secao_comercial numeric, p_peso numeric)
RETURNS TABLE (preco_minimo numeric, tabela_preco_base numeric, sequencial_produto_base numeric,
               numero_tabela_base numeric, preco_base numeric, preco_liberado numeric, preco_promocao numeric,
               peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(ip.preco_minimo, ip.preco), COALESCE(t.tabela_preco_base, 0), ib.sequencial_produto,
         tb.numero_tabela, ib.preco, COALESCE(ip.preco_liberado, 0), COALESCE(ip.preco_promocao, 0),
         COALESCE(ip.peso_minimo_negociado, 0)
    FROM orvik_ven.tabela_preco t
    LEFT JOIN orvik_ven.item_preco ip ON ip.sequencial_tabela_preco = t.sequencial_tabela_preco
                                     AND ip.sequencial_produto = p_seq_produto
    LEFT JOIN orvik_ven.tabela_preco tb ON tb.sequencial_tabela_preco = t.tabela_preco_base
    LEFT JOIN orvik_ven.item_preco ib ON ib.sequencial_tabela_preco = t.tabela_preco_base
                                     AND ib.sequencial_produto = p_seq_produto
   WHERE t.sequencial_tabela_preco = p_seq_tabela_preco;
$$;

-- The table value of a product in a table (its price there; null when the
-- table has no price for it).
CREATE OR REPLACE FUNCTION pkg_tabela_preco.valor_unitario_tabela(
  p_seq_tabela_preco numeric, p_seq_produto numeric, p_sequencial_linha numeric,
  p_seq_condicao_pagamento numeric, p_codigo_cliente numeric, p_sequencial_regiao_venda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ip.preco FROM orvik_ven.item_preco ip
   WHERE ip.sequencial_tabela_preco = p_seq_tabela_preco AND ip.sequencial_produto = p_seq_produto;
$$;
