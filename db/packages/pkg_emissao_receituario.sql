-- Package ORVIK_AGR.PKG_EMISSAO_RECEITUARIO: the agronomic prescriptions of an
-- outgoing note.
CREATE SCHEMA IF NOT EXISTS pkg_emissao_receituario;

-- Issues the prescriptions of note p_nota for agronomist p_agronomo: one per
-- item whose unit product (the product of the same material sold by the unit)
-- has, in the note's order, an order item naming a culture with a prescription
-- of that product; numbered from ORVIK_AGR.SQ_NUMERO_RECEITA under the
-- agronomist's latest open ART. Items already covered are left alone. Returns
-- how many were issued.
CREATE OR REPLACE FUNCTION pkg_emissao_receituario.imprime_receituario(p_agronomo numeric, p_nota numeric)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
  v_art numeric;
  v_item record;
  v_total integer := 0;
BEGIN
  SELECT MAX(id_agronomo_art) INTO v_art
    FROM orvik_agr.agronomo_art
   WHERE id_agronomo = p_agronomo AND COALESCE(encerrado, 0) = 0;
  IF v_art IS NULL THEN
    RAISE EXCEPTION 'Agrônomo % sem ART em aberto.', p_agronomo;
  END IF;
  FOR v_item IN
    SELECT ip.sequencial_item_saida_produto, MIN(r.id_receituario) AS id_receituario
      FROM orvik_ven.item_saida_produto ip
      JOIN orvik_mat.nota_saida ns ON ns.sequencial_nota_saida = ip.sequencial_nota_saida
      JOIN orvik_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
      JOIN orvik_mat.material m ON CAST(m.codigo_material AS varchar) = p.material
      JOIN orvik_ven.produto pp ON pp.material = p.material AND COALESCE(pp.quantidade_caixa, 1) = 1
                               AND pp.codigo_unidade_medida = m.codigo_unidade_medida
      JOIN orvik_ven.item_pedido ipe ON ipe.sequencial_pedido = ns.sequencial_pedido
                                    AND ipe.sequencial_produto = pp.sequencial_produto
      JOIN orvik_agr.receituario r ON r.sequencial_produto = pp.sequencial_produto AND r.id_cultura = ipe.id_cultura
     WHERE ip.sequencial_nota_saida = p_nota
       AND NOT EXISTS (SELECT 1 FROM orvik_agr.emissao_receituario e
                        WHERE e.id_item_saida_produto = ip.sequencial_item_saida_produto)
     GROUP BY ip.sequencial_item_saida_produto
     ORDER BY ip.sequencial_item_saida_produto
  LOOP
    INSERT INTO orvik_agr.emissao_receituario (numero_receita, id_item_saida_produto, id_receituario, id_agronomo_art)
    VALUES (nextval('orvik_agr.sq_numero_receita'), v_item.sequencial_item_saida_produto, v_item.id_receituario, v_art);
    v_total := v_total + 1;
  END LOOP;
  RETURN v_total;
END $$;
