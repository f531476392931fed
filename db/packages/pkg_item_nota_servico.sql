-- Package ORVIK_MAT.PKG_ITEM_NOTA_SERVICO: tax rules of outgoing note items.
CREATE SCHEMA IF NOT EXISTS pkg_item_nota_servico;

-- 1 when the IPI of the product joins the ICMS base: the ICMS group item of the
-- product's group for the order category and the customer's destination region
-- says so (AGREGAR_IPI_ICMS); 0 otherwise.
CREATE OR REPLACE FUNCTION pkg_item_nota_servico.soma_ipi_base_calculo_icms(
  p_sequencial_categoria_pedido numeric, p_codigo_cliente numeric, p_sequencial_produto numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT COALESCE(MAX(CAST(i.agregar_ipi_icms AS integer)), 0)
  FROM orvik_ven.produto p
  JOIN orvik_ven.item_grupo_icms i ON i.sequencial_grupo_icms = p.sequencial_grupo_icms
  JOIN orvik_fin.cliente c ON c.codigo_cliente = p_codigo_cliente
  JOIN orvik_mat.estado e ON e.uf = TRIM(c.uf)
  WHERE p.sequencial_produto = p_sequencial_produto
    AND i.sequencial_categoria_pedido = p_sequencial_categoria_pedido
    AND UPPER(TRIM(i.destino)) = UPPER(TRIM(e.codigo_regiao_uf));
$$;

-- An amount of a note shared among its items by their totals, to the cent:
-- the last item takes what the cents leave over, so the shares sum to the
-- amount. Items that total 0 share nothing (every share 0).
CREATE OR REPLACE FUNCTION pkg_item_nota_servico.partes_por_total(p_sequencial_nota_saida numeric, p_valor numeric)
RETURNS TABLE (sequencial_item_nota_servico numeric, parte numeric) LANGUAGE sql STABLE AS $$
  WITH itens AS (
    SELECT i.sequencial_item_nota_servico AS chave, COALESCE(i.valor_total, 0) AS total,
           SUM(COALESCE(i.valor_total, 0)) OVER () AS soma,
           ROW_NUMBER() OVER (ORDER BY i.sequencial_item_nota_servico DESC) AS desde_o_fim
      FROM orvik_mat.item_nota_servico i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida),
  partes AS (
    SELECT chave, desde_o_fim, CASE WHEN soma = 0 THEN 0 ELSE ROUND(p_valor * total / soma, 2) END AS parte,
           soma FROM itens)
  SELECT p.chave,
         p.parte + CASE WHEN p.desde_o_fim = 1 AND p.soma <> 0
                        THEN p_valor - (SELECT SUM(q.parte) FROM partes q) ELSE 0 END
    FROM partes p;
$$;

-- The note's discounts (its NOTA_SAIDA_DESCONTO rows) shared among its items
-- by their totals (partes_por_total): each item's VALOR_DESCONTO is set, never
-- added to, so a second run gives the same shares. Does not commit.
CREATE OR REPLACE FUNCTION pkg_item_nota_servico.rateio_valor_desconto(p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE orvik_mat.item_nota_servico i
     SET valor_desconto = p.parte
    FROM pkg_item_nota_servico.partes_por_total(
           p_sequencial_nota_saida,
           (SELECT COALESCE(SUM(valor), 0) FROM orvik_mat.nota_saida_desconto
             WHERE sequencial_nota_saida = p_sequencial_nota_saida)) p
   WHERE i.sequencial_item_nota_servico = p.sequencial_item_nota_servico;
$$;

-- The note's freight (NOTA_SAIDA.FRETE) shared among its items the same way
-- into VALOR_FRETE: set, never added to, so closing a note again gives the
-- same shares. Does not commit.
CREATE OR REPLACE FUNCTION pkg_item_nota_servico.rateio_valor_frete(p_sequencial_nota_saida numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE orvik_mat.item_nota_servico i
     SET valor_frete = p.parte
    FROM pkg_item_nota_servico.partes_por_total(
           p_sequencial_nota_saida,
           (SELECT COALESCE(frete, 0) FROM orvik_mat.nota_saida
             WHERE sequencial_nota_saida = p_sequencial_nota_saida)) p
   WHERE i.sequencial_item_nota_servico = p.sequencial_item_nota_servico;
$$;

-- An asset moved by an outgoing note: with a new cost object it takes the
-- new place, person, write-off type and notes; without one (a cancelled
-- note) it goes back to where it stood before the note (the previous cost
-- object, place, person, situation and location note) and its write-off is
-- undone. Does not commit.
CREATE OR REPLACE FUNCTION pkg_item_nota_servico.atualiza_bem(
  p_nota numeric, p_id_bem numeric, p_codigo_objeto_custo numeric, p_observacao_local varchar,
  p_objeto_custo_anterior numeric, p_id_local_anterior numeric, p_responsavel_anterior varchar,
  p_id_tipo_baixa numeric, p_observacao_baixa varchar, p_situacao_anterior varchar,
  p_observacao_local_anterior varchar) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_codigo_objeto_custo IS NOT NULL THEN
    UPDATE orvik_fis.bem
       SET codigo_objeto_custo = p_codigo_objeto_custo,
           observacao_local = NULLIF(p_observacao_local, ''),
           id_tipo_baixa_bem = p_id_tipo_baixa,
           observacao_baixa = NULLIF(p_observacao_baixa, '')
     WHERE id_bem = p_id_bem;
  ELSE
    UPDATE orvik_fis.bem
       SET codigo_objeto_custo = p_objeto_custo_anterior,
           id_local = p_id_local_anterior,
           responsavel = p_responsavel_anterior,
           situacao = COALESCE(p_situacao_anterior, situacao),
           observacao_local = p_observacao_local_anterior,
           data_baixa = NULL,
           id_tipo_baixa_bem = NULL,
           observacao_baixa = NULL
     WHERE id_bem = p_id_bem;
  END IF;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Bem % da nota de saída % não encontrado.', p_id_bem, p_nota;
  END IF;
END $$;
