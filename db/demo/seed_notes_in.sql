-- Demo incoming notes (loaded after params.sql, whose companies, categories,
-- suppliers and entities they use): a hand-typed service note with free items,
-- an automatic note of a settlement with cattle-species items, a cancelled
-- note and a note of 2004; their taxation lines come from the package.
UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_F', metodo_pis_cofins = 'METODO_A';
INSERT INTO orvik_ven.parametros (codigo_empresa, controla_numeracao_nota, especie_materia_prima,
       serie_materia_prima, especie_dev_materia_prima, serie_dev_materia_prima, utiliza_nfe,
       identificacao_ambiente_nfe, tipo_emissor) VALUES
  (1, 1, 'NFE', '1', 'NFE', '2', 0, 2, 0),
  (2, 0, 'NFE', '1', 'NFE', '2', 0, 2, 0);
-- Suppliers without an entity get one (the payables demo gives the first three theirs).
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, uf)
  SELECT 5100 + f.codigo_fornecedor % 100, f.codigo_fornecedor, f.razao_social,
         CASE WHEN f.situacao = 'I' THEN 0 ELSE 1 END, 'MS'
    FROM orvik_mat.fornecedor f WHERE f.id_entidade IS NULL AND f.codigo_fornecedor BETWEEN 1001 AND 1004;
UPDATE orvik_mat.fornecedor f SET id_entidade = e.id_entidade
  FROM orvik_ven.entidade e
 WHERE f.id_entidade IS NULL AND e.codigo_entidade = f.codigo_fornecedor AND e.id_entidade BETWEEN 5101 AND 5104;
UPDATE orvik_ven.entidade e SET uf = 'MS'
  FROM orvik_mat.fornecedor f WHERE f.id_entidade = e.id_entidade AND e.uf IS NULL;
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, id_entidade)
  SELECT 2, f.razao_social, f.id_entidade FROM orvik_mat.fornecedor f WHERE f.codigo_fornecedor = 1003;
ALTER SEQUENCE orvik_ven.sq_transportadora RESTART WITH 3;
INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
  (1, '30', '30 dias'), (2, '30/60', '30 e 60 dias');
ALTER SEQUENCE orvik_ven.sq_condicao_pagamento RESTART WITH 3;
-- towns and postal codes come with the purchase demo
UPDATE orvik_pec.propriedade_rural SET cep = '79180-000' WHERE id_propriedade_rural = 1;
UPDATE orvik_pec.propriedade_rural SET cep = '76520-000' WHERE id_propriedade_rural = 2;
UPDATE orvik_pec.especie_gado SET codigo_unidade_medida = 'CB';

-- IPI and PIS/COFINS situations and the PIS/COFINS credit bases and types of entry items.
INSERT INTO orvik_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao) VALUES
  ('00', 'Entrada com recuperação de crédito', 1),
  ('01', 'Entrada tributada com alíquota zero', 2),
  ('02', 'Entrada isenta', 2),
  ('03', 'Entrada não-tributada', 2),
  ('04', 'Entrada imune', 2),
  ('05', 'Entrada com suspensão', 2),
  ('49', 'Outras entradas', 2),
  ('50', 'Saída tributada', 1),
  ('99', 'Outras saídas', 2);
INSERT INTO orvik_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
       codigo_tipo_tributacao, tributado_aliquota_zero) VALUES
  ('01', 'Operação Tributável com Alíquota Básica', 'S', 1, 0),
  ('06', 'Operação Tributável a Alíquota Zero', 'S', 1, 1),
  ('07', 'Operação Isenta da Contribuição', 'S', 2, 0),
  ('49', 'Outras Operações de Saída', 'S', 2, 0),
  ('50', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 1, 0),
  ('60', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 1, 0),
  ('70', 'Operação de Aquisição sem Direito a Crédito', 'E', 2, 0),
  ('73', 'Operação de Aquisição a Alíquota Zero', 'E', 1, 1),
  ('98', 'Outras Operações de Entrada', 'E', 2, 0);
INSERT INTO orvik_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
  (1, 'Aquisição de bens para revenda'),
  (2, 'Aquisição de bens utilizados como insumo'),
  (3, 'Aquisição de serviços utilizados como insumo'),
  (13, 'Outras operações com direito a crédito');
INSERT INTO orvik_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
  (1, 'Alíquota básica - mercado interno'),
  (2, 'Alíquotas diferenciadas - mercado interno'),
  (6, 'Presumido da agroindústria - mercado interno'),
  (9, 'Outros créditos - mercado interno');
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao)
  SELECT 9001, '82119100', 'Facas de lâmina fixa'
   WHERE NOT EXISTS (SELECT 1 FROM orvik_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 9001);

INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,
       serie, especie, data_emissao, data_entrada, total_produtos, valor_total, origem, situacao, conferida,
       sequencial_categoria_entrada, codigo_indice, tipo_frete, senha, uf, peso_bruto, peso_liquido,
       sequencial_transportadora, id_propriedade_rural, id_ordem_compra_gado, observacoes) VALUES
  (1, 1, 1002, 1201, '1', 'NFE', CURRENT_DATE - 3, CURRENT_DATE - 2, 4530.00, 4530.00, 'F', 'F', 'N',
   6, 1, 'F', 1, 'MS', 453, 453, 2, NULL, NULL, 'Insumos de desossa'),
  (2, 1, 1001, 1202, '1', 'NFE', CURRENT_DATE - 4, CURRENT_DATE - 4, 52000.00, 52000.00, 'F', 'F', 'N',
   1, 1, 'F', 2, 'MS', 0, 0, NULL, 1, 102, 'Compra de gado do acerto da ordem 102'),
  (3, 1, 1002, 1190, '1', 'NFE', CURRENT_DATE - 20, CURRENT_DATE - 20, 800.00, 800.00, 'F', 'C', 'N',
   6, 1, 'F', 3, 'MS', 0, 0, NULL, NULL, NULL, 'Nota cancelada'),
  (4, 1, 1002, 87, '1', 'NF', DATE '2004-11-30', DATE '2004-12-01', 120.00, 120.00, 'F', 'F', 'S',
   6, 1, 'F', 4, 'MS', 0, 0, NULL, NULL, NULL, 'Nota de 2004');
ALTER SEQUENCE orvik_mat.sq_nota_entrada RESTART WITH 5;
ALTER SEQUENCE orvik_mat.sq_senha_nota RESTART WITH 5;

INSERT INTO orvik_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao,
       codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total_item, codigo_situacao_tributaria,
       aliquota_icms, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
       codigo_base_credito_piscofins, codigo_tipo_credito_piscofins) VALUES
  (1, 1, 'Facas de desossa 8 polegadas', 'UN', 3, 3, 10.00, 30.00, '000', 12, '49', '70', '70', 2, 6),
  (2, 1, 'Sal grosso para couro', 'KG', 3, 450, 10.00, 4500.00, '000', 12, '49', '70', '70', 2, 6),
  (3, 3, 'Luvas de malha de aço', 'UN', 4, 0, 200.00, 800.00, '000', 12, '49', '70', '70', 2, 6);
ALTER SEQUENCE orvik_pec.sq_item_descricao_nota RESTART WITH 4;
INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,
       quantidade, valor_unitario, valor_total, codigo_unidade_medida, codigo_situacao_tributaria,
       aliquota_icms, base_calculo_icms) VALUES
  (1, 2, 1, 16, 2500.00, 40000.00, 'CB', '000', 12, 40000.00),
  (2, 2, 2, 6, 2000.00, 12000.00, 'CB', '000', 12, 12000.00);
ALTER SEQUENCE orvik_pec.sq_item_especie_nota RESTART WITH 3;
UPDATE orvik_pec.acerto SET sequencial_nota_entrada = 2, valor_bruto = 52000.00, icms_origem = 0 WHERE id_acerto = 1;

SELECT pkg_tributacao_entrada.gera_trib_gado_avulsa(1, 1);
SELECT pkg_tributacao_entrada.gera_tributacao_faturamento(2, 1, 1);
SELECT pkg_tributacao_entrada.gera_trib_gado_avulsa(3, 1);
INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
       codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, origem)
  SELECT nextval('orvik_mat.sq_tributacao_entrada'), 2, 7, 1, 52000.00, 1.5, 780.00, NULL
   WHERE EXISTS (SELECT 1 FROM orvik_fis.tipo_imposto WHERE codigo_tipo_imposto = 7);

-- Payables of the service note: half of it due in 30 days, and an open advance
-- of its supplier that "Inclui Vencimento" offers to bind.
INSERT INTO orvik_mat.parametro_materiais (codigo_empresa, complemento_titulo) VALUES (1, 'A'), (2, NULL)
  ON CONFLICT (codigo_empresa) DO UPDATE SET complemento_titulo = EXCLUDED.complemento_titulo;
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao,
       data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao, sequencial_nota_entrada) VALUES
  (5101, 1, 1, 6, '1201-1/A', '.', 'M', 1002, CURRENT_DATE - 2, CURRENT_DATE + 30, CURRENT_DATE + 30, 2265.00, 1,
   'ORVIK', 1),
  (5102, 1, 1, 8, 'ADT-77', '.', 'A', 1002, CURRENT_DATE - 40, CURRENT_DATE - 35, CURRENT_DATE - 35, 1000.00, 1,
   'ORVIK', NULL);
