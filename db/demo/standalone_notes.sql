-- What the invoicing clerks sell with (the notes in emission and in typing, their titles, boletos and receipt
-- are produced: db/demo/generated/sales.sql): the series of company 1's notes, the states' regions of the ICMS
-- groups (the plant is in MS), the cuts and offal sold by weight with their fiscal classification and stock
-- item, the payment conditions' instalments, the collection kinds' commitment and the laser boletos.
UPDATE orvik_ven.parametros SET serie = '1', especie = 'NFE' WHERE codigo_empresa = 1;
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao, unidade_tributavel,
                                            codigo_ncm, codigo_situacao_ipi, aliquota_ipi) VALUES
  (201, '0201', 'Carnes bovinas frescas ou refrigeradas', 'KG', '02013000', '99', 0),
  (202, '0206', 'Miudezas comestíveis de bovinos, congeladas', 'KG', '02062200', '99', 0);
-- The cuts leave from the shipping chamber, the offal from its own.
INSERT INTO orvik_mat.material (codigo_material, descricao, nome, tipo_material, codigo_unidade_medida,
                                id_classificacao_fiscal, codigo_almoxarifado) VALUES
  (10002, 'Traseiro Bovino Resfriado', 'Traseiro Bovino', 'P', 'KG', 201, 3),
  (10003, 'Dianteiro Bovino Resfriado', 'Dianteiro Bovino', 'P', 'KG', 201, 3),
  (20001, 'Fígado Bovino Congelado', 'Fígado Bovino', 'P', 'KG', 202, 2),
  (20002, 'Língua Bovina Congelada', 'Língua Bovina', 'P', 'KG', 202, 2);
INSERT INTO orvik_mat.estoque (codigo_almoxarifado, codigo_material)
  SELECT codigo_almoxarifado, codigo_material FROM orvik_mat.material WHERE codigo_material IN (10002, 10003, 20001, 20002);
UPDATE orvik_ven.produto p SET codigo_unidade_medida = m.codigo_unidade_medida,
       id_classificacao_fiscal = m.id_classificacao_fiscal, codigo_material = m.codigo_material,
       quantidade_caixa = 1, natureza = 'P', tributa_ipi = 0
  FROM orvik_mat.material m WHERE m.codigo_material = p.codigo_produto AND p.sequencial_produto IN (2, 3, 6, 7);
UPDATE orvik_mat.estado SET codigo_regiao_uf = CASE uf WHEN 'MS' THEN 'DE' ELSE 'FE' END;
UPDATE orvik_ven.condicao_pagamento SET tipo_condicao = 1 WHERE sequencial_condicao_pagamento IN (1, 2);
INSERT INTO orvik_ven.parcela_condicao (sequencial_condicao_pagamento, parcela, quantidade_dias) VALUES
  (1, 1, 30), (2, 1, 30), (2, 2, 60);
UPDATE orvik_fin.especie_cobranca SET codigo_empenho = 3101001 WHERE id_especie_cobranca IN (11, 12, 13);
UPDATE orvik_fin.parametros SET imprime_boleto_laser = 1 WHERE codigo_empresa = 1;

-- Standalone outgoing notes of company 1 in the statuses no produced note has (divergent, issued,
-- cancelled, denied; the settlement's return notes open the list on one of them), with their category.
UPDATE orvik_ven.categoria_pedido SET permite_nota_avulsa = 1, operacao = 'V' WHERE sequencial_categoria_pedido IN (1, 2);
UPDATE orvik_ven.categoria_pedido SET permite_nota_avulsa = 1, operacao = 'D' WHERE sequencial_categoria_pedido = 3;
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, serie,
       data_emissao, data_saida, total_produtos, valor_total, codigo_indice, sequencial_categoria_pedido,
       codigo_cliente, tipo_frete, finalidade_emissao, nota_manual, situacao, observacoes_corpo) VALUES
  (95002, 1, 'M', 1202, 'NF', '1', CURRENT_DATE - 2, CURRENT_DATE - 2, 950.00, 950.00, 1, 1, 3002, 'C', '1', 0,
   NULL, 'Divergência de CFOP'),
  (95004, 1, 'M', 1204, 'NF', '1', CURRENT_DATE - 4, CURRENT_DATE - 4, 3100.00, 3100.00, 1, 3, 3003, 'C', '1', 1,
   'I', 'Devolução de compra de gado (impressa manualmente)'),
  (95005, 1, 'M', 1205, 'NF', '1', CURRENT_DATE - 5, CURRENT_DATE - 5, 700.00, 700.00, 1, 1, 3001, 'C', '1', 0,
   'C', 'Cancelada'),
  (95006, 1, 'M', 1206, 'NF', '1', CURRENT_DATE - 6, CURRENT_DATE - 6, 430.00, 430.00, 1, 1, 3003, 'C', '1', 0,
   'R', 'Denegada');
INSERT INTO orvik_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao)
  VALUES (95002, 95002, 'CFOP do item não confere com a categoria');

-- The editor's tabs. Company 2 has notes in every status too; category 95
-- names containers of a service order and documents it refers to.
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
  SELECT 95, 'DUP', 'Duplicata Mercantil' WHERE NOT EXISTS (SELECT 1 FROM orvik_fin.especie_titulo WHERE codigo_especie = 'DUP');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
                                        informar_os_terceiro, informar_ref_nfe)
  VALUES (95, 'Venda com Ordem de Serviço de Terceiro', 1, 1, 'V', 1, 1);
INSERT INTO orvik_fis.tipo_container (codigo, descricao) VALUES
  ('20DC', 'Dry 20 pés'), ('40DC', 'Dry 40 pés'), ('40RF', 'Reefer 40 pés');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, serie,
       data_emissao, data_saida, total_produtos, valor_total, codigo_indice, sequencial_categoria_pedido,
       codigo_cliente, tipo_frete, finalidade_emissao, nota_manual, situacao, uf, observacoes_corpo) VALUES
  (95011, 2, 'M', 501, 'NF', '1', CURRENT_DATE - 1, CURRENT_DATE - 1, 2000.00, 2000.00, 1, 95, 3001, 'C', '1', 0,
   NULL, 'MS', 'Carne em container refrigerado'),
  (95012, 2, 'M', 502, 'NF', '1', CURRENT_DATE - 2, CURRENT_DATE - 2, 640.00, 640.00, 1, 1, 3002, 'C', '1', 0,
   NULL, 'MS', 'Divergência de total'),
  (95013, 2, 'M', 503, 'NF', '1', CURRENT_DATE - 3, CURRENT_DATE - 3, 5200.00, 5200.00, 1, 1, 3003, 'C', '1', 0,
   'G', 'MS', 'Em emissão'),
  (95014, 2, 'M', 504, 'NF', '1', CURRENT_DATE - 4, CURRENT_DATE - 4, 880.00, 880.00, 1, 1, 3001, 'C', '1', 0,
   'I', 'MS', 'Emitida'),
  (95015, 2, 'M', 505, 'NF', '1', CURRENT_DATE - 5, CURRENT_DATE - 5, 300.00, 300.00, 1, 1, 3002, 'C', '1', 0,
   'C', 'MS', 'Cancelada'),
  (95016, 2, 'M', 506, 'NF', '1', CURRENT_DATE - 6, CURRENT_DATE - 6, 150.00, 150.00, 1, 1, 3003, 'C', '1', 0,
   'R', 'MS', 'Denegada');
INSERT INTO orvik_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao)
  VALUES (95012, 95012, 'Total dos itens não confere com o total da nota');
-- Two items of each open or issued note.
INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, descricao, quantidade, peso, valor_unitario, valor_total,
       codigo_natureza_operacao, tipo, icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe)
SELECT n.sequencial_nota_saida, i.descricao, i.quantidade, i.peso, ROUND(n.total_produtos * i.parte / i.peso, 4),
       n.total_produtos * i.parte, 5.101, 'P', 12, n.total_produtos * i.parte, 12, ROUND(n.total_produtos * i.parte * 0.12, 2)
  FROM orvik_mat.nota_saida n
 CROSS JOIN (VALUES ('Traseiro bovino resfriado', 4, 400.0, 0.75), ('Dianteiro bovino resfriado', 2, 250.0, 0.25))
       AS i(descricao, quantidade, peso, parte)
 WHERE n.sequencial_nota_saida IN (95002, 95004, 95011, 95012, 95013, 95014);
-- The generated tax summary of those notes, and a hand-made line.
SELECT pkg_tributacao_saida.gera_tributacao_nota_avulsa(sequencial_nota_saida)
  FROM orvik_mat.nota_saida WHERE sequencial_nota_saida IN (95002, 95004, 95011, 95012, 95013, 95014);
INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_natureza_operacao, codigo_tipo_imposto,
       codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, observacoes)
  VALUES (95011, 5.101, 20, 1, 2000.00, 2, 40.00, 'FECP da operação');
-- Titles: two instalments of a note, and one of another's total.
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo, valor,
       sequencial_especie_titulo, data_emissao, data_vencimento, data_vencimento_original, origem, codigo_indice,
       sequencial_nota_saida)
SELECT t.chave, n.codigo_empresa, n.codigo_cliente, n.nota_saida || '/' || t.parcela, t.valor,
       (SELECT MIN(sequencial_especie_titulo) FROM orvik_fin.especie_titulo WHERE codigo_especie = 'DUP'),
       n.data_emissao, n.data_emissao + 30 * t.parcela, n.data_emissao + 30 * t.parcela, 'F', 1, n.sequencial_nota_saida
  FROM (VALUES (95102, 95011, 1, 1000.00), (95103, 95011, 2, 1000.00),
               (95104, 95014, 1, 880.00)) AS t(chave, nota, parcela, valor)
  JOIN orvik_mat.nota_saida n ON n.sequencial_nota_saida = t.nota;
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (95102, 95011), (95103, 95011), (95104, 95014);
-- A container and the referenced documents: an issued note of the system and another issuer's key.
INSERT INTO orvik_mat.nota_saida_ordem_servico (sequencial_nota_saida, numero_os, numero_container, tipo_container)
  VALUES (95011, 'OS-2024-118', 'MSCU4471203', '40RF');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, especie, serie,
       numero_documento, data_emissao, valor_total, categoria, modelo, chave_acesso) VALUES
  (95201, 2, 'A', 1, 'NFE', '1', '480', CURRENT_DATE - 20, 1500.00, 1, '55',
   '52241212345678000276550010000004801271828183');
UPDATE orvik_mat.nota_saida SET id_nota_fiscal = 95201 WHERE sequencial_nota_saida = 95014;
INSERT INTO orvik_mat.nota_saida_documentos (sequencial_nota_saida, id_nota_fiscal_referenciada, chave_acesso) VALUES
  (95011, 95201, NULL), (95011, NULL, '50241298765432000110550010000123451271828182');
