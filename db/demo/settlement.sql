-- Incoming invoicing: what orders 301-306 need besides the documents. The orders themselves, their lots,
-- weighings and settlements are produced by db/demo/generate (db/demo/generated/settlement.sql): the purchase
-- windows buy and release them, db/demo/generator/gate.sql gives them the documents of the cattle's arrival, and the
-- settlement editor settles orders 302-304 (302 and 303 invoiced, 304 with its note and the reprint note cancelled).
INSERT INTO orvik_mat.parametro_materiais (codigo_empresa, devolucao_mt_prima_default) VALUES (1, 'SD'), (2, 'SD')
  ON CONFLICT (codigo_empresa) DO UPDATE SET devolucao_mt_prima_default = EXCLUDED.devolucao_mt_prima_default;
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, sigla, descricao) VALUES
  (1, 'A', 'Classe A'), (2, 'B', 'Classe B'), (3, 'C', 'Classe C');


-- Order 306 of a legal entity is still written by hand: the order editor consults the rancher's CNPJ at the
-- e-document manager, which the demo does not run.
-- A legal entity's settlement (order 306 of Agropecuária Rio Verde, property 2): its lot priced into the
-- settlement, the company's NF-e (the rancher's note) and an own note with its item, each with the incoming
-- note the server made for it.
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate, data_compra,
       data_emissao, id_entidade_proprietario, id_entidade_acessor, id_propriedade_rural, id_linha_producao,
       usuario, codigo_indice, data_fechamento, usuario_fechamento) VALUES
  (306, 1, 'RE', CURRENT_DATE, CURRENT_DATE - 6, CURRENT_DATE - 6, 5003, 6102, 2, 1, 'comprador', 1,
   CURRENT_DATE - 5, 'comprador');
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, valor_pauta) VALUES (306, 306, 1, 20, 18.000, 300.00, 4200.00);
UPDATE orvik_pec.ordem_compra_gado SET cabeca = 20, valor_total = 108000.00 WHERE id_ordem_compra_gado = 306;
ALTER SEQUENCE orvik_pec.sq_ordem_compra_gado RESTART WITH 307;
ALTER SEQUENCE orvik_pec.sq_item_ordem_compra_gado RESTART WITH 307;
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate,
       sequencia, data_fechamento, data_liberacao_fat, usuario_liberacao_fat, situacao_lote, integral) VALUES
  (3006, 306, 1, 1, CURRENT_DATE, 6, CURRENT_DATE, CURRENT_DATE, 'faturamento', 'C', 1);
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, quantidade, quantidade_acerto, peso,
       peso_liquido, desconto, valor_unitario, id_especie_gado_nota) VALUES (3006, 3006, 20, 20, 5400, 5400, 0, 300, 1);
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, sequencia, id_especie_gado,
       id_classificacao_pesagem, numero_carcaca1, numero_carcaca2, peso1, peso2, modificado) VALUES
  (3007, 3006, 1, 1, 1, 1, 2, 136.0, 135.4, 0);
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
       id_entidade_proprietario, data_recebimento) VALUES (3006, 306, 2, 5003, CURRENT_DATE - 1);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (3006, 3006, 1, 20);
INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
       quantidade) VALUES (3006, 3006, 3006, 'C6', 20);
SELECT setval('orvik_pec.sq_lote_abate', 3007, false);
SELECT setval('orvik_pec.sq_lote_abate_preco', 3007, false);
SELECT setval('orvik_pec.sq_carcaca_pesagem', 3008, false);
SELECT setval('orvik_pec.sq_recebimento_gado', 3007, false);
SELECT setval('orvik_pec.sq_item_recebimento_gado', 3007, false);
SELECT setval('orvik_pec.sq_lote_abate_curral', 3007, false);
INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate,
       id_propriedade_rural, id_entidade, numero_nota, serie, especie, data_emissao, data_entrada, valor_total,
       base_calculo_icms, aliquota_icms, valor_icms, modelo_documento_fiscal, complemento) VALUES
  (3006, 306, 3006, 2, 5003, '5120', '1', 'NFe', CURRENT_DATE - 1, CURRENT_DATE, 100000.00, 100000.00, 12, 12000.00,
   5, 0);
SELECT setval('orvik_pec.sq_nota_fiscal_produtor', 3007, false);
-- 5,400 kg at 300 per arroba: a gross of 108,000.00 without Funrural.
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_entidade_proprietario,
       id_propriedade_rural, valor_bruto, valor_liquido, valor_funrural, aliquota_funrural, situacao_acerto,
       acerto_pessoa_juridica, devolucao_financeira, sequencial_categoria_entrada) VALUES
  (3061, 306, CURRENT_DATE, 'faturamento', 5003, 2, 108000.00, 108000.00, 0, 0, 'C', 1, 'SD', 1);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (3061, 3061, 3006);
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, numero_nota, serie, especie,
       valor, base_icms, aliquota_icms, data_emissao, data_entrada, modelo_documento_fiscal, categoria_nota_propria,
       id_nota_fiscal_produtor) VALUES
  (3061, 3061, 'J', '5120', '1', 'NFe', 100000.00, 100000.00, 12, CURRENT_DATE - 1, CURRENT_DATE, 5, 1, 3006),
  (3062, 3061, 'P', '3062', '3', 'NFe', 8000.00, 0, 0, CURRENT_DATE, CURRENT_DATE, 5, 1, NULL);
INSERT INTO orvik_pec.acerto_especie_complemento (id_acerto_especie_complemento, id_acerto, id_especie_gado,
       quantidade, valor_unitario, valor_total, id_acerto_nota_fiscal) VALUES (3062, 3061, 1, 20, 400.00, 8000.00, 3062);
SELECT setval('orvik_pec.sq_acerto_nota_fiscal', 3070, false);
SELECT setval('orvik_pec.sq_acerto_especie_complemento', 3070, false);
CALL pkg_acerto.gera_acerto_nota_fiscal(3061, 3061);
CALL pkg_acerto.gera_acerto_nota_fiscal(3061, 3062);
SELECT setval('orvik_pec.sq_acerto', 3070, false);
SELECT setval('orvik_pec.sq_acerto_lote', 3070, false);
-- Settlement 3061 of the legal entity: the order's term (in cash) and the line of the rancher's NF-e.
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, porcentagem, data, valor_parcela) VALUES
  (3061, 306, 1, 2, 'VI', 100, CURRENT_DATE, 100000.00);
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
       sequencial_especie_titulo, data, percentagem, valor, valor_adiantamento, valor_ocorrencia, codigo_empenho,
       situacao_pagamento, sequencial_nota_entrada)
SELECT 3061, 3061, 1, 2, CURRENT_DATE, 100, af.valor, 0, 0, 2101001, 'C', af.sequencial_nota_entrada
  FROM orvik_pec.acerto_nota_fiscal af WHERE af.id_acerto_nota_fiscal = 3061;


-- The commitment of the settlements' payment lines and an occurrence the clerk may type into a settlement.
UPDATE orvik.config_orvik SET empenho_a_vista = 2101001, empenho_a_prazo = 2101001;
INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (3001, 'Frete por conta do frigorífico', 'M')
  ON CONFLICT (codigo_ocorrencia) DO NOTHING;

-- Rancher 5001 is a supplier with a paid supplier advance, which the settlement parameters dialog lists for order
-- 301 beside the paid advances of his orders 301 and 304 (those are produced by db/demo/generate).
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (3, 3, 'Fornecedor de Gado')
  ON CONFLICT DO NOTHING;
-- Ranchers 5002 and 5004 are suppliers too: a settlement's note is the supplier's.
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (5001, 3), (5002, 3), (5004, 3);
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) VALUES
  (5001, 'João Batista de Oliveira', 'A', 5001), (5002, 'Maria Aparecida Souza', 'A', 5002),
  (5004, 'Antônio Carlos Ferreira', 'A', 5004);
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, origem, codigo_fornecedor, data_emissao,
       data_vencimento, data_baixa, valor, codigo_empenho) VALUES
  (3073, 1, 'A', 5001, CURRENT_DATE - 5, CURRENT_DATE - 5, CURRENT_DATE - 5, 3000.00, 1106001);
INSERT INTO orvik_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, codigo_fornecedor,
       sequencial_titulo_pagar, data, valor) VALUES (3051, 1, 5001, 3073, CURRENT_DATE - 5, 3000.00);

-- The settlement's ERP resource under the (switched off) ERP service: closing and release queue the settlement for it.
INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES
  (2, 'ACERTOPECUARISTA', 'pkg_acerto.integra_acerto_pecuarista');
