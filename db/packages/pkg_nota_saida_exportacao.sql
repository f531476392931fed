-- Package ORVIK_MAT.PKG_NOTA_SAIDA, the export batches: what is left of a
-- remittance note for the export links of outgoing items. Nothing here commits.
CREATE SCHEMA IF NOT EXISTS pkg_nota_saida;

-- The quantity of material p_material that remittance note p_nota still has for
-- export links: its authorised NF-e items of that material less the quantities
-- of the links to the note, the link p_link (0 none) left out.
CREATE OR REPLACE FUNCTION pkg_nota_saida.saldo_produto_ns_exp_lote(p_nota numeric, p_material numeric, p_link numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT SUM(i.quantidade)
                     FROM orvik_nfe.nota_fiscal nf
                     JOIN orvik_nfe.item_nota i ON i.id_nota_fiscal = nf.id_nota_fiscal
                     JOIN orvik_ven.produto p ON p.codigo_produto = i.codigo_produto
                    WHERE nf.sequencial_nota_saida = p_nota AND nf.situacao = 'A'
                      AND p.codigo_material = p_material), 0)
       - COALESCE((SELECT SUM(x.quantidade_exportada)
                     FROM orvik_mat.item_nota_exportacao x
                    WHERE x.sequencial_nota_saida = p_nota AND x.codigo_material = p_material
                      AND x.id_item_nota_exportacao <> COALESCE(p_link, 0)), 0)
$$;
