-- Standalone outgoing notes of company 1 in every status (the settlement's
-- return notes open the list on one of them), with their category.
UPDATE orvik_ven.categoria_pedido SET permite_nota_avulsa = 1, operacao = 'V' WHERE sequencial_categoria_pedido IN (1, 2);
UPDATE orvik_ven.categoria_pedido SET permite_nota_avulsa = 1, operacao = 'D' WHERE sequencial_categoria_pedido = 3;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, serie,
       data_emissao, data_saida, total_produtos, valor_total, codigo_indice, sequencial_categoria_pedido,
       codigo_cliente, tipo_frete, finalidade_emissao, nota_manual, situacao, observacoes_corpo) VALUES
  (95001, 1, 'M', 1201, 'NF', '1', CURRENT_DATE - 1, CURRENT_DATE - 1, 1800.00, 1800.00, 1, 1, 3001, 'C', '1', 0,
   NULL, 'Venda de miúdos'),
  (95002, 1, 'M', 1202, 'NF', '1', CURRENT_DATE - 2, CURRENT_DATE - 2, 950.00, 950.00, 1, 1, 3002, 'C', '1', 0,
   NULL, 'Divergência de CFOP'),
  (95003, 1, 'M', 1203, 'NF', '1', CURRENT_DATE - 3, CURRENT_DATE - 3, 12400.00, 12400.00, 1, 2, 3002, 'C', '1', 0,
   'G', 'Em emissão'),
  (95004, 1, 'M', 1204, 'NF', '1', CURRENT_DATE - 4, CURRENT_DATE - 4, 3100.00, 3100.00, 1, 3, 3003, 'C', '1', 1,
   'I', 'Devolução de compra de gado (impressa manualmente)'),
  (95005, 1, 'M', 1205, 'NF', '1', CURRENT_DATE - 5, CURRENT_DATE - 5, 700.00, 700.00, 1, 1, 3001, 'C', '1', 0,
   'C', 'Cancelada'),
  (95006, 1, 'M', 1206, 'NF', '1', CURRENT_DATE - 6, CURRENT_DATE - 6, 430.00, 430.00, 1, 1, 3003, 'C', '1', 0,
   'R', 'Denegada');
INSERT INTO orvik_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao)
  VALUES (95002, 95002, 'CFOP do item não confere com a categoria');
