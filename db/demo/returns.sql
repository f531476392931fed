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
