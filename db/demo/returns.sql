-- Sales returns: the sectors answerable for an occurrence and the reasons in use.
INSERT INTO orvik_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES
  (1, 'Expedição'), (2, 'Comercial'), (3, 'Transporte'), (4, 'Qualidade');
INSERT INTO orvik_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso,
       confirmar_motivo, id_setor_ocorrencia_devolucao, ativo, gera_entrada_estoque) VALUES
  (1, 'Avaria no transporte', 0, 1, 3, 1, 1),
  (2, 'Quebra de peso na entrega', 1, 1, 1, 1, 0),
  (3, 'Produto fora da temperatura', 0, 1, 4, 1, 1),
  (4, 'Pedido em duplicidade', 0, 0, 2, 1, 1),
  (5, 'Cliente fechado na entrega', 0, 0, 3, 0, 1);
SELECT setval('orvik_ven.sq_motivo_devolucao_venda', 5);

-- A client to re-invoice a return for: agent 7701 (entity code 7701) sells to
-- client 7702 (entity code 7702) of region 7701 with its own price table 77,
-- one commercial section, one payment condition, category and charge species,
-- in sales team 77 of the administrator.
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (7701, 7701, 'Representações Cerrado Ltda', 'Cerrado Representações', 1),
  (7702, 7702, 'Casa de Carnes Bom Corte Ltda', 'Bom Corte', 1);
INSERT INTO orvik_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (7701, 'Centro-Oeste');
INSERT INTO orvik_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (7701, 'Normal');
INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)
  VALUES (7701, 'DEV28', '28 dias', 1);
INSERT INTO orvik_fin.condicao_situacao VALUES (7701, 7701);
INSERT INTO orvik_fin.representante (codigo_representante, razao_social, id_entidade, venda_padrao, tipo_agente)
  VALUES (7701, 'Representações Cerrado Ltda', 7701, 'V', 'S');
INSERT INTO orvik_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, tipo_preco)
  VALUES (7701, 77, 'Tabela Devoluções', 1, 'PR');
INSERT INTO orvik_ven.tabela_preco_representante VALUES (7701, 7701);
INSERT INTO orvik_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo)
  SELECT 7701, sequencial_produto, 25, 22.5 FROM orvik_ven.produto;
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade, sequencial_regiao_venda,
  sequencial_situacao_cliente, sequencial_tabela_preco, limite_pedido, limite_credito) VALUES
  (7702, 'Casa de Carnes Bom Corte Ltda', 'Bom Corte', 7702, 7701, 7701, 7701, 20000, 50000);
INSERT INTO orvik_fin.cliente_representante VALUES (7702, 7701);
INSERT INTO orvik_fin.regiao_representante VALUES (7701, 7701);
INSERT INTO orvik_fin.regiao_usuario VALUES (7701, 'orvik');
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (7701, 'Boleto Devoluções', 'CO');
INSERT INTO orvik_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (7701, 7701);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permissao_empresa, categoria_default)
  VALUES (7701, 'Refaturamento de Devolução', 0, 1);
INSERT INTO orvik_ven.categoria_pedido_representante VALUES (7701, 7701);
INSERT INTO orvik_ven.secao_comercial (id_secao_comercial, descricao) VALUES (7701, 'Varejo');
INSERT INTO orvik_ven.secao_comercial_cliente VALUES (7701, 7702, 7701);
INSERT INTO orvik_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (7701, 77, 'Equipe Devoluções');
INSERT INTO orvik_ven.equipe_venda_usuario VALUES (7701, 'orvik');
INSERT INTO orvik_ven.equipe_venda_membro VALUES (7701, 7701);
