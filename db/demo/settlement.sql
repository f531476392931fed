-- Incoming invoicing: what orders 301-306 need besides the documents. The orders themselves, their lots,
-- weighings and settlements are produced by db/demo/generate (db/demo/generated/settlement.sql): the purchase
-- windows buy and release them, the yard's receiving brings the producer notes, and the settlement editor settles
-- orders 302-304 (302 and 303 invoiced, 304 with its note and the reprint note cancelled) and the legal entity's
-- order 306 on its NF-e.
INSERT INTO orvik_mat.parametro_materiais (codigo_empresa, devolucao_mt_prima_default) VALUES (1, 'SD'), (2, 'SD')
  ON CONFLICT (codigo_empresa) DO UPDATE SET devolucao_mt_prima_default = EXCLUDED.devolucao_mt_prima_default;
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, sigla, descricao) VALUES
  (1, 'A', 'Classe A'), (2, 'B', 'Classe B'), (3, 'C', 'Classe C');


-- The commitment of the settlements' payment lines and an occurrence the clerk may type into a settlement.
UPDATE orvik.config_orvik SET empenho_a_vista = 2101001, empenho_a_prazo = 2101001;
INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (3001, 'Frete por conta do frigorífico', 'M')
  ON CONFLICT (codigo_ocorrencia) DO NOTHING;

-- Rancher 5001 is a supplier with a paid supplier advance, which the settlement parameters dialog lists for order
-- 301 beside the paid advances of his orders 301 and 304 (those are produced by db/demo/generate).
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (3, 3, 'Fornecedor de Gado')
  ON CONFLICT DO NOTHING;
-- Ranchers 5002-5004 are suppliers too: a settlement's note is the supplier's.
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES
  (5001, 3), (5002, 3), (5003, 3), (5004, 3);
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) VALUES
  (5001, 'João Batista de Oliveira', 'A', 5001), (5002, 'Maria Aparecida Souza', 'A', 5002),
  (5003, 'Agropecuária Rio Verde Ltda', 'A', 5003), (5004, 'Antônio Carlos Ferreira', 'A', 5004);
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, origem, codigo_fornecedor, data_emissao,
       data_vencimento, data_baixa, valor, codigo_empenho) VALUES
  (3073, 1, 'A', 5001, CURRENT_DATE - 5, CURRENT_DATE - 5, CURRENT_DATE - 5, 3000.00, 1106001);
INSERT INTO orvik_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, codigo_fornecedor,
       sequencial_titulo_pagar, data, valor) VALUES (3051, 1, 5001, 3073, CURRENT_DATE - 5, 3000.00);

-- The settlement's ERP resource under the (switched off) ERP service: closing and release queue the settlement for it.
INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES
  (2, 'ACERTOPECUARISTA', 'pkg_acerto.integra_acerto_pecuarista');
