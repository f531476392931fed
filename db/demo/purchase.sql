-- Demo data of the cattle purchase orders: ranchers, advisers, properties,
-- items and advances of the orders around today. The orders' states,
-- instalments and settlements are those of the cash report (params.sql).

UPDATE orvik_pcp.linha_producao SET tipo_processo = 'M' WHERE id_linha_producao IN (1, 4);
UPDATE orvik_pcp.linha_producao SET tipo_processo = 'D' WHERE id_linha_producao IN (2, 3);

UPDATE orvik_fis.empresa SET numero = '12', fone = '(67) 3321-0001', smtp = 'smtp.boavista.local', porta = 587,
       pop3 = 110, porta_internet = 80, possui_conexao_segura_ssl = 1, e_mail_comprador = 'compras@boavista.local',
       utiliza_autenticacao_servidor = 1, gravar_senha_autenticacao = 0
WHERE codigo_empresa IN (1, 2);

INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (1, 'Campo Grande', 'MS', 5002704), (2, 'Ribas do Rio Pardo', 'MS', 5007208),
  (3, 'Nova Crixás', 'GO', 5214838), (4, 'Mozarlândia', 'GO', 5214101), (5, 'Camapuã', 'MS', 5002605);
INSERT INTO orvik_fin.cep (cep, codigo_cidade, logradouro) VALUES
  ('79000-000', 1, 'Centro'), ('79180-000', 2, 'Zona Rural'), ('76520-000', 3, 'Zona Rural'),
  ('76709-000', 4, 'Centro'), ('79420-000', 5, 'Zona Rural');

INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (1, 1, 'Cliente'), (2, 2, 'Fornecedor'), (5, 5, 'Proprietário'), (6, 6, 'Assessor Pecuário'),
  (7, 7, 'Funcionário');

-- Ranchers 5001-5004 (5003 a company), advisers 6101-6102.
UPDATE orvik_ven.entidade SET codigo_entidade = id_entidade;
UPDATE orvik_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '123.456.789-09', rg_inscricao = '1234567 SSP/MS',
       uf = 'MS', fone = '(67) 99911-2233', e_mail = 'joao.oliveira@fazenda.local' WHERE id_entidade = 5001;
UPDATE orvik_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '987.654.321-00', rg_inscricao = '7654321 SSP/MS',
       uf = 'MS', fone = '(67) 99922-3344' WHERE id_entidade = 5002;
UPDATE orvik_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '11.222.333/0001-81', rg_inscricao = '10.123.456-7',
       uf = 'GO', fone = '(62) 3333-4455' WHERE id_entidade = 5003;
UPDATE orvik_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '111.444.777-35', rg_inscricao = '2233445 SSP/MS',
       uf = 'MS', fone = '(67) 99933-4455' WHERE id_entidade = 5004;
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, uf) VALUES
  (6101, 6101, 'Roberto Assis Nogueira', 1, 'F', '222.333.444-05', 'MS'),
  (6102, 6102, 'Luciana Prado Menezes', 1, 'F', '333.444.555-08', 'GO');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES
  (5001, 5), (5002, 5), (5003, 5), (5004, 5), (6101, 6), (6102, 6),
  (7002, 7), (7003, 7);
INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, previdencia_contribuicao, tipo_pessoa, cpf_cnpj,
       possui_cnpj, destaca_funrural) VALUES
  (1, 5001, 'I', 'F', '123.456.789-09', 0, 1), (2, 5002, 'S', 'F', '987.654.321-00', 0, 1),
  (3, 5003, NULL, 'J', '11.222.333/0001-81', 1, 1), (4, 5004, 'I', 'F', '111.444.777-35', 0, 0);
ALTER SEQUENCE orvik_pec.sq_pecuarista RESTART WITH 5;

UPDATE orvik_rh.funcionario SET codigo_funcionario = id_funcionario;
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj) VALUES
  (1, 'Transportadora Boiadeira Rio Pardo Ltda', '44.555.666/0001-81');

UPDATE orvik_pec.propriedade_rural SET inscricao_produtor = '28.111.222-3', numero_car = 'MS-5007208-A1B2C3D4',
       endereco = 'Rodovia MS-340, km 45', numero = 's/n', cep = '79180-000',
       latitude = '-20.4431', longitude = '-53.7589' WHERE id_propriedade_rural = 1;
-- The property's CNPJ as the NF-e keys carry it (the settlement compares the issuer of its rancher's NF-e).
UPDATE orvik_pec.propriedade_rural SET cnpj_propriedade = '11222333000262', inscricao_produtor = '10.987.654-3',
       numero_car = 'GO-5214838-E5F6A7B8', endereco = 'Estrada Vicinal GO-156, km 18', numero = 's/n',
       cep = '76520-000', latitude = '-13.8462', longitude = '-50.6504' WHERE id_propriedade_rural = 2;
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, inscricao_produtor, numero_car,
       endereco, numero, cep) VALUES
  (3, 'Fazenda Santa Maria - Camapuã/MS', 5002, '28.333.444-5', 'MS-5002605-C9D0E1F2', 'Rodovia BR-060, km 230',
   's/n', '79420-000'),
  (4, 'Fazenda Três Irmãos - Ribas do Rio Pardo/MS', 5004, '28.555.666-7', NULL, 'Estrada da Lagoa, km 12',
   's/n', '79180-000');
INSERT INTO orvik_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, distancia_terra,
       distancia_asfalto) VALUES
  (1, 1, 38, 97), (2, 2, 22, 131), (3, 1, 15, 140), (4, 1, 52, 90);
INSERT INTO orvik_pec.historico_bloqueio_propriedade (id_historico_bloqueio, id_propriedade_rural, data, tipo,
       situacao_aprovacao, motivo, usuario) VALUES
  (1, 4, CURRENT_DATE - 40, 'B', NULL, 'Sobreposição com área embargada (IBAMA)', 'gerente'),
  (2, 4, CURRENT_DATE - 10, 'L', 'A', 'Embargo regularizado', 'gerente');
SELECT setval('orvik_pec.sq_historico_bloqueio_propried', 3, false);

INSERT INTO orvik_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura) VALUES
  (1, 'MI', 'Mercado Interno', 0), (2, 'UE', 'Exportação União Europeia', 1), (3, 'CHN', 'Exportação China', 0);

INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, categoria_entrada_ct, unidade_compra,
       utiliza_fechamento_previsao, valida_cadast_ambiental_rural, informar_comprador_oc, validar_cota_oc,
       aceite_negociacao_futura, termo_de_aceite) VALUES
  (1, 1, 'A', 1, 0, 0, 0, 1,
   'Declaro estar de acordo com as condições desta Ordem de Compra, inclusive quanto ao preço, prazo e forma de pagamento.'),
  (2, 1, 'A', 0, 0, 0, 0, 0, NULL);
INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES
  (1, 'gerente'), (1, 'orvik'), (2, 'gerente');

INSERT INTO orvik_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, vigencia_inicial,
       vigencia_final, situacao, encerrada) VALUES
  (1, 1, 'Tabela de Preços - Quinzena Atual', CURRENT_DATE - 15, CURRENT_DATE + 15, 'A', 0);
INSERT INTO orvik_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao, id_especie_gado,
       valor_base, valor_margem_negociacao) VALUES
  (1, 1, 1, 305.00, 5.00), (2, 1, 2, 285.00, 5.00), (3, 1, 3, 290.00, 5.00), (4, 1, 4, 310.00, 5.00);
ALTER SEQUENCE orvik_pec.sq_preco_originacao RESTART WITH 2;
ALTER SEQUENCE orvik_pec.sq_preco_originacao_item RESTART WITH 5;

-- The orders of the cash report, completed.
UPDATE orvik_pec.ordem_compra_gado o SET
  id_linha_producao = CASE WHEN o.codigo_empresa = 1 THEN 1 ELSE 4 END,
  data_compra = o.data_abate - 7, data_emissao = o.data_abate - 7, data_embarque = o.data_abate - 1,
  usuario = 'comprador', codigo_funcionario = 2, codigo_indice = 1, tipo_registro = 'C',
  id_entidade_acessor = CASE WHEN o.codigo_empresa = 1 THEN 6101 ELSE 6102 END,
  id_propriedade_rural = CASE o.id_entidade_proprietario WHEN 5001 THEN 1 WHEN 5002 THEN 3
                                                       WHEN 5003 THEN 2 ELSE 4 END,
  sequencial_transportadora = 1, quantidade_caminhao = 2, tipo_frete = 'C', tipo_abate = 'P',
  id_destino_abate = 1, id_preco_originacao = CASE WHEN o.codigo_empresa = 1 THEN 1 END,
  observacao = 'Gado rastreado, embarque pela manhã.',
  data_fechamento = CASE WHEN o.situacao NOT IN ('PE', 'CA') THEN o.data_abate - 6 END,
  usuario_fechamento = CASE WHEN o.situacao NOT IN ('PE', 'CA') THEN 'comprador' END,
  data_aprovacao = CASE WHEN o.situacao IN ('AP', 'AC') THEN o.data_abate - 5 END,
  usuario_aprovacao = CASE WHEN o.situacao IN ('AP', 'AC') THEN 'gerente' END;

-- A closed order of the planner of a future-market negotiation waiting for
-- the rancher's answer.
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate,
       id_entidade_proprietario, id_linha_producao, data_compra, data_emissao, data_embarque, usuario,
       codigo_funcionario, codigo_indice, id_entidade_acessor, id_propriedade_rural, sequencial_transportadora,
       quantidade_caminhao, tipo_frete, tipo_abate, id_destino_abate, id_preco_originacao,
       negociacao_mercado_futuro, situacao_negociacao_m_futuro, data_fechamento, usuario_fechamento) VALUES
  (108, 1, 'FE', CURRENT_DATE + 9, 5001, 1, CURRENT_DATE, CURRENT_DATE, CURRENT_DATE + 8, 'comprador', 2, 1,
   6101, 1, 1, 2, 'P', 'P', 1, 1, 1, 'P', CURRENT_DATE, 'comprador');
UPDATE orvik_pec.ordem_compra_gado SET cabeca = 0 WHERE cabeca IS NULL;

INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, valor_pauta) VALUES
  (3, 102, 2, 45, 14.300, 288.00, 3100.00),
  (5, 104, 3, 40, 12.700, 292.00, 2900.00),
  (7, 106, 4, 50, 16.000, 312.00, 4000.00),
  (8, 201, 1, 70, 17.800, 300.00, 4100.00),
  (10, 108, 1, 40, 18.200, 311.00, 4200.00), (11, 108, 4, 20, 15.700, 313.00, 4000.00);
ALTER SEQUENCE orvik_pec.sq_item_ordem_compra_gado RESTART WITH 12;
UPDATE orvik_pec.ordem_compra_gado o SET
  cabeca = t.cabecas, valor_total = t.valor, total_pauta = t.pauta
FROM (SELECT id_ordem_compra_gado, SUM(quantidade) AS cabecas,
             ROUND(SUM(peso_medio * valor_arroba * quantidade), 2) AS valor,
             SUM(valor_pauta * quantidade) AS pauta
      FROM orvik_pec.item_ordem_compra_gado GROUP BY id_ordem_compra_gado) t
WHERE t.id_ordem_compra_gado = o.id_ordem_compra_gado;
ALTER SEQUENCE orvik_pec.sq_ordem_compra_gado RESTART WITH 202;

INSERT INTO orvik_pec.previsao_escala_abate (id_linha_producao, data_abate, situacao, usuario) VALUES
  (1, CURRENT_DATE - 1, 'F', 'gerente'), (1, CURRENT_DATE - 6, 'F', 'gerente');

-- Breeds, the weighing classifications of the bought species, today's quota
-- of company 1, the advisers' commission types, the reclassification motives
-- and a sale contract (order 101's, linked by db/demo/generator/gate.sql).
INSERT INTO orvik_pec.raca (id_raca, codigo_raca, descricao) VALUES
  (1, 'NEL', 'Nelore'), (2, 'ANG', 'Angus'), (3, 'CRU', 'Cruzamento Industrial'), (4, 'BRA', 'Brahman');
ALTER SEQUENCE orvik_pec.sq_raca RESTART WITH 5;
UPDATE orvik_pec.item_ordem_compra_gado SET id_raca = CASE WHEN id_especie_gado IN (1, 4) THEN 1 ELSE 3 END,
  usuario_criacao = 'comprador', data_criacao = LOCALTIMESTAMP(0) - INTERVAL '7 days';
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
  SELECT e.codigo_empresa * 10 + g.id_especie_gado, e.codigo_empresa, g.id_especie_gado, g.descricao, 0, 999.99
  FROM orvik_fis.empresa e CROSS JOIN orvik_pec.especie_gado g WHERE e.codigo_empresa IN (1, 2) AND g.ativo = 1;
ALTER SEQUENCE orvik_pec.sq_classificacao_pesagem RESTART WITH 100;
-- Weighings made by the lots tab's generator are a normal slaughter of normal carcasses; heads dead on the
-- way are typified apart.
UPDATE orvik_pec.parametros SET tipificacao_pesagem_gerada = 1, qualidade_pesagem_gerada = 1;
UPDATE orvik_pec.parametros SET tipificacao_mortos = 4 WHERE codigo_empresa = 1;
INSERT INTO orvik_pec.cota_compra_gado (id_cota_compra_gado, data, codigo_empresa) VALUES (1, CURRENT_DATE, 1);
INSERT INTO orvik_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, preco_avista, preco_aprazo)
  SELECT 1, g.id_especie_gado, u.uf, 300 + g.id_especie_gado * 5, 305 + g.id_especie_gado * 5
  FROM orvik_pec.especie_gado g CROSS JOIN (VALUES ('MS'), ('GO')) u(uf) WHERE g.ativo = 1;
ALTER SEQUENCE orvik_pec.sq_cota_compra_gado RESTART WITH 2;
INSERT INTO orvik_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo, tipo_valor_percentual,
       utiliza_especie, alterar_aliquota_negociacao) VALUES
  (1, 'Percentual por Espécie', 'P', 'E', 1, 1), (2, 'Valor Fixo por Ordem', 'F', NULL, 0, 0);
INSERT INTO orvik_pec.tipo_comissao_especie (id_tipo_comissao, id_especie_gado, aliquota_comissao)
  SELECT 1, id_especie_gado, 1.5 FROM orvik_pec.especie_gado WHERE ativo = 1;
INSERT INTO orvik_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao) VALUES
  (1, 6101, 1), (2, 6102, 2);
UPDATE orvik_pec.item_ordem_compra_gado i SET aliquota_comissao = 1.5
  FROM orvik_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = i.id_ordem_compra_gado
   AND o.id_entidade_acessor = 6101;
INSERT INTO orvik_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao) VALUES
  (1, 'Erro de tipificação na pesagem'), (2, 'Carcaça com contusão'), (3, 'Acordo comercial com o pecuarista');
INSERT INTO orvik_fin.representante (codigo_representante, razao_social) VALUES (1, 'Trading Boi Exportação Ltda');
INSERT INTO orvik_pcp.contrato (id_contrato, descricao, data_contrato, valor, situacao, tipo, trader, codigo_indice)
  VALUES (1, 'Cortes Traseiros - Exportação', CURRENT_DATE - 20, 1250000.00, 2, 'E', 1, 1);
INSERT INTO orvik_pec.pauta_compra_gado (id_pauta_compra_gado, uf, id_especie_gado, valor, desconto_icms)
  SELECT ROW_NUMBER() OVER (ORDER BY u.uf, g.id_especie_gado), u.uf, g.id_especie_gado,
         CASE g.id_especie_gado WHEN 1 THEN 4200 WHEN 2 THEN 3100 WHEN 3 THEN 2900 ELSE 4000 END, 0
  FROM orvik_pec.especie_gado g CROSS JOIN (VALUES ('MS'), ('GO')) u(uf) WHERE g.id_especie_gado <= 4;
UPDATE orvik_mat.estado SET aliquota_icms_gado = 12 WHERE uf IN ('MS', 'GO');

-- Payment forms of the order terms.
INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
  (1, 'À Vista', 0, 'VI'), (2, 'A Prazo 7 Dias', 7, 'PR'), (3, 'A Prazo 30 Dias', 30, 'PR');

-- The property monitoring service: a placeholder address until the plant's contract gives the real one.
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES
  (30, 'SMGEO', 'https://monitoramento.example.invalid/api', 'compras@frigorifico.example', NULL, 'frigorifico');
INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES
  (30, 'autenticacao', '/autenticacao'), (30, 'solicitacao', '/solicitacao'),
  (30, 'solicitacao_consulta', '/solicitacao'), (30, 'monitoramento', '/monitoramento');
UPDATE orvik_pec.parametro_ordem_compra_gado SET niceplanet_id_api = 30;

-- The daily purchase limits as the orders above leave them.
DO $$
DECLARE r record;
BEGIN
  FOR r IN SELECT codigo_empresa, data FROM orvik_pec.alcada_compra_diaria LOOP
    CALL pkg_alcada_compra_diaria.ajusta_saldo_na_data(r.codigo_empresa, r.data);
  END LOOP;
END $$;
