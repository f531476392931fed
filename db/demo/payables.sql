-- Demo payables: species the users may use, finance parameters, suppliers with
-- entities and accounts, and titles of several origins and approval states.
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao,
       obrigatorio_rateio_custo_pagar) VALUES
  (6, 'DUP', 'Duplicata Mercantil', 1), (7, 'TIT', 'Título Avulso', 0), (8, 'ADT', 'Adiantamento', 0);
ALTER SEQUENCE orvik_fin.sq_especie_titulo RESTART WITH 9;
INSERT INTO orvik_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (2, 'ORVIK'), (6, 'ORVIK'), (7, 'ORVIK'), (8, 'ORVIK'),
  (6, 'GERENTE'), (7, 'GERENTE'), (8, 'GERENTE'), (7, 'COMPRADOR'), (8, 'COMPRADOR');
UPDATE orvik_fin.indice SET mascara = '#,##0.00' WHERE codigo_indice IN (1, 2);
UPDATE orvik.config_orvik SET moeda_nacional = 1, moeda_estrangeira1 = 2;

INSERT INTO orvik_fin.parametros (codigo_empresa, altera_titulo_pagar, dias_minimo_vencimento,
       dias_vencimento_futuro_pagar, codigo_empresa_local_tit_pagar) VALUES
  (1, 0, 3, 365, 1), (2, 1, 0, 0, NULL);
INSERT INTO orvik_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5);

INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, remessa_pagamento_eletronico, leiaute_pagfor) VALUES
  (1, 'Banco do Brasil S.A.', 'Banco do Brasil', 'CNAB 240', 'CNAB 240'),
  (237, 'Banco Bradesco S.A.', 'Bradesco', 'PAGFOR', 'PAGFOR'),
  (341, 'Itaú Unibanco S.A.', 'Itaú', 'CNAB 240', 'CNAB 240'),
  (33, 'Banco Santander (Brasil) S.A.', 'Santander', 'CNAB 240', 'CNAB 240'),
  (41, 'Banco do Estado do Rio Grande do Sul S.A.', 'Banrisul', 'CNAB 240', 'CNAB 240'),
  (356, 'Banco Real S.A.', 'Banco Real', 'CNAB 240', 'CNAB 240'),
  (399, 'HSBC Bank Brasil S.A.', 'HSBC', 'CNAB 240', 'CNAB 240'),
  (409, 'Unibanco S.A.', 'Unibanco', 'CNAB 240', 'CNAB 240'),
  (422, 'Banco Safra S.A.', 'Safra', 'CNAB 240', 'CNAB 240'),
  (637, 'Banco Sofisa S.A.', 'Sofisa', 'CNAB 240', 'CNAB 240'),
  (745, 'Banco Citibank S.A.', 'CitiBank', 'CNAB 240', 'CNAB 240'),
  (756, 'Banco Cooperativo Sicoob S.A.', 'SICOOB', 'CNAB 240', 'CNAB 240'),
  (104, 'Caixa Econômica Federal', 'Caixa', NULL, NULL);
-- Each paying bank's boleto type, its default, with the FEBRABAN field map of barcode and typeable line.
INSERT INTO orvik_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)
  SELECT codigo_banco, 'Boleto FEBRABAN', codigo_banco, 1 FROM orvik_fin.banco WHERE remessa_pagamento_eletronico IS NOT NULL;
SELECT setval('orvik_fin.sq_tipo_codbar', 1000);
INSERT INTO orvik_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho, descricao, tipo)
  SELECT b.codigo_banco, m.ordem, m.nome_campo, m.posicao, m.tamanho, m.descricao, m.tipo
    FROM orvik_fin.banco b
   CROSS JOIN (VALUES (1, 'MOEDA', 4, 1, 'Moeda', 0), (2, 'DIGITO_CODIGO_BARRA', 5, 1, 'Dígito', 0),
                      (3, 'FATOR_VENCIMENTO', 6, 4, 'Fator Vencimento', 0), (4, 'VALOR_DOCUMENTO', 10, 10, 'Valor', 0),
                      (5, 'CAMPO_LIVRE', 20, 25, 'Campo Livre', 0),
                      (1, 'MOEDA', 4, 1, 'Moeda', 1), (2, 'DIGITO_CODIGO_BARRA', 33, 1, 'Dígito', 1),
                      (3, 'FATOR_VENCIMENTO', 34, 4, 'Fator Vencimento', 1), (4, 'VALOR_DOCUMENTO', 38, 10, 'Valor', 1))
         AS m (ordem, nome_campo, posicao, tamanho, descricao, tipo)
   WHERE b.remessa_pagamento_eletronico IS NOT NULL;
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, digito, nome) VALUES
  (1, '2901', '7', 'Campo Grande Centro'), (237, '0455', '1', 'Dourados');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito,
       codigo_agencia, codigo_indice) VALUES
  (101, 1, '45120', '3', '2901', 1), (102, 237, '88771', '0', '0455', 1);

INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES
  (6001, 'Agropecuária Santa Fé Ltda', 1), (6002, 'Laticínios e Insumos Pantanal Ltda', 1),
  (6003, 'Transportadora Boiadeira Rio Pardo Ltda', 1);
UPDATE orvik_mat.fornecedor SET id_entidade = 6001, cgc = '03.456.789/0001-88', nome_fantasia = 'Santa Fé',
       tipo_pessoa = 'J' WHERE codigo_fornecedor = 1001;
UPDATE orvik_mat.fornecedor SET id_entidade = 6002, cgc = '07.654.321/0001-59', nome_fantasia = 'Pantanal Insumos',
       tipo_pessoa = 'J' WHERE codigo_fornecedor = 1002;
UPDATE orvik_mat.fornecedor SET id_entidade = 6003, cgc = '11.222.333/0001-81', nome_fantasia = 'Rio Pardo',
       tipo_pessoa = 'J', bloqueado = 1 WHERE codigo_fornecedor = 1003;
-- Santa Fé pays its own account and the transporter's.
INSERT INTO orvik_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
       codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_pessoa_favorecido, cnpj_cpf_favorecido) VALUES
  (1, 6001, 6001, 1, '2901', '7', '10233', '4', 'J', '03456789000188'),
  (2, 6001, 6003, 237, '0455', '1', '55102', '9', 'J', '11222333000181');
ALTER SEQUENCE orvik_fin.sq_conta_corrente_entidade RESTART WITH 3;

INSERT INTO orvik_fin.tipo_contrato (id_tipo_contrato, descricao, tipo, codigo_fornecedor_tit) VALUES
  (1, 'Fornecimento de insumos', 'FO', NULL), (2, 'Despesas de manutenção', 'DP', NULL);
INSERT INTO orvik_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, data,
       data_vencimento, valor) VALUES
  (1, 1, 1, 1002, CURRENT_DATE - 90, CURRENT_DATE + 275, 120000.00);
ALTER SEQUENCE orvik_fin.sq_contrato RESTART WITH 2;

INSERT INTO orvik_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
       campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (901, 'Abatimento concedido', 1, 'N', 'A', 'A', 1), (902, 'Prorrogação de vencimento', 1, 'D', 'V', 'A', 1),
  (903, 'Boleto substituído', 1, 'C', 'R', NULL, 0), (904, 'Fornecedor contatado', 0, NULL, NULL, NULL, 0);
-- Extending a due date is the finance manager's.
INSERT INTO orvik_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (902, 'GERENTE');

-- The settlement payment lines of the purchase demo are titles of incoming notes.
UPDATE orvik_fin.titulo_pagar SET origem = 'M', codigo_indice = 1, data_vencimento_original = data_vencimento,
       usuario_criacao = 'ORVIK' WHERE sequencial_titulo_pagar IN (5001, 5002, 5003);

INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao,
       data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria, desconto, tipo_desconto,
       data_desconto, codigo_banco, id_contrato, situacao_aprovacao, usuario_criacao, observacao) VALUES
  (5004, 1, 1, 7, 'DESP 2031', '.', 'D', 1002, CURRENT_DATE - 2, CURRENT_DATE + 12, CURRENT_DATE + 12,
   3850.00, 1, 77.00, 1.28, 2, 'P', CURRENT_DATE + 5, 1, NULL, 'N', 'ORVIK', 'Manutenção da câmara fria 02'),
  (5005, 1, 1, 6, 'NF 88120/1', '.', 'M', 1001, CURRENT_DATE - 20, CURRENT_DATE - 5, CURRENT_DATE - 5,
   15400.00, 1, 308.00, 5.13, 0, 'P', NULL, 237, NULL, 'A', 'GERENTE', NULL),
  (5006, 1, 1, 8, 'ADT 107', '.', 'A', 1001, CURRENT_DATE - 3, CURRENT_DATE + 1, CURRENT_DATE + 1,
   50000.00, 1, 0, 0, 0, 'P', NULL, NULL, NULL, 'V', 'COMPRADOR', 'Adiantamento da ordem 107'),
  (5007, 1, 1, 6, 'CT 1/04', '.', 'T', 1002, CURRENT_DATE - 10, CURRENT_DATE + 20, CURRENT_DATE + 20,
   10000.00, 1, 0, 0, 0, 'P', NULL, NULL, 1, 'N', 'ORVIK', NULL),
  (5008, 2, 2, 7, 'PREV 12/2031', '.', 'P', 1002, CURRENT_DATE, CURRENT_DATE + 40, CURRENT_DATE + 40,
   7200.00, 1, 0, 0, 0, 'P', NULL, NULL, NULL, 'N', 'GERENTE', 'Previsão de frete de dezembro'),
  (5009, 1, 1, 6, 'IMP 4471', '.', 'D', 1001, CURRENT_DATE - 60, CURRENT_DATE - 30, CURRENT_DATE - 30,
   2480.00, 2, 0, 0, 0, 'P', NULL, 1, NULL, 'R', 'ORVIK', 'Importação de peças, em dólar');
INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (5005, 'V', 'GERENTE', CURRENT_DATE - 19), (5005, 'A', 'ORVIK', CURRENT_DATE - 18),
  (5006, 'V', 'GERENTE', CURRENT_DATE - 2), (5009, 'R', 'ORVIK', CURRENT_DATE - 50);
INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
       codigo_objeto_custo, valor) VALUES
  (1, 5004, 3100, NULL, 3850.00), (2, 5005, 2100, NULL, 15400.00);
ALTER SEQUENCE orvik_fin.sq_custo_titulo_pagar RESTART WITH 3;
INSERT INTO orvik_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, usuario) VALUES
  (5005, 901, '120', 'GERENTE');
UPDATE orvik_fin.titulo_pagar SET abatimento = 120 WHERE sequencial_titulo_pagar = 5005;
INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
       codigo_especie_movimento, documento, data, valor, situacao) VALUES
  (1, 101, 'TED', '000871', CURRENT_DATE - 4, 8000.00, 'C');
ALTER SEQUENCE orvik_fin.sq_movimento_bancario RESTART WITH 2;
INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, sequencial_movimento_bancario, data, usuario,
       valor_pago, valor_liquido, valor_bruto) VALUES
  (5005, 1, CURRENT_DATE - 4, 'ORVIK', 8000.00, 8000.00, 8000.00);

-- What happened around the titles: payment types (the receivables' are 1-6), the type of the
-- TED above, a cheque of 2,000.00 paid and reversed, an electronic payment cancelled, and the
-- freight estimate converted into two titles.
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES
  (21, 'Transferência Bancária', 'B', 1), (22, 'Cheque', 'C', 1), (23, 'Dinheiro', 'D', 1);
UPDATE orvik_fin.pagamento_titulo SET codigo_tipo_baixa = 21 WHERE sequencial_titulo_pagar = 5005;
-- The settlement's promissory notes: 20,000.00 of the second one paid ahead by
-- TED, the note of order 106 paid in full and settled.
INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
       codigo_especie_movimento, documento, data, valor, situacao) VALUES
  (4, 101, 'TED', '000902', CURRENT_DATE - 2, 20000.00, 'C'),
  (5, 101, 'TED', '000903', CURRENT_DATE - 1, 73988.15, 'C');
INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, sequencial_movimento_bancario, data, usuario,
       valor_pago, valor_liquido, valor_bruto, codigo_tipo_baixa) VALUES
  (5002, 4, CURRENT_DATE - 2, 'ORVIK', 20000.00, 20000.00, 20000.00, 21),
  (5003, 5, CURRENT_DATE - 1, 'ORVIK', 73988.15, 73988.15, 73988.15, 21);
UPDATE orvik_fin.titulo_pagar SET data_baixa = CURRENT_DATE - 1, usuario_baixa = 'ORVIK', codigo_tipo_baixa = 21
 WHERE sequencial_titulo_pagar = 5003;
UPDATE orvik.config_orvik SET imprime_recibo_pagar = 'LAYOUT_C';
INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
       codigo_especie_movimento, documento, data, valor, situacao) VALUES
  (2, 102, 'CHQ', '004512', CURRENT_DATE - 10, 2000.00, 'C'),
  (3, 102, 'EST', '004512', CURRENT_DATE - 9, 2000.00, 'C');
ALTER SEQUENCE orvik_fin.sq_movimento_bancario RESTART WITH 6;
INSERT INTO orvik_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado,
       sequencial_movimento_gerado, data, usuario, observacao) VALUES
  (1, 2, 3, CURRENT_DATE - 9, 'GERENTE', 'Cheque devolvido pelo fornecedor');
ALTER SEQUENCE orvik_fin.sq_estorno_pagamento RESTART WITH 2;
INSERT INTO orvik_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data,
       data_criacao, codigo_tipo_baixa, usuario, valor_pago, valor_liquido, valor_bruto) VALUES
  (1, 5005, CURRENT_DATE - 10, CURRENT_DATE - 10, 22, 'ORVIK', 2000.00, 2000.00, 2000.00);
INSERT INTO orvik_fin.pagamento_eletronico (sequencial_pagamento, codigo_banco, numero_pagamento, data_pagamento) VALUES
  (1, 237, 1201, CURRENT_DATE - 6);
ALTER SEQUENCE orvik_fin.sq_pagamento_eletronico RESTART WITH 2;
INSERT INTO orvik_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, sequencial_pagamento,
       modalidade_pagamento, retorno, usuario, data) VALUES
  (5005, 1, '31', 'R', 'GERENTE', CURRENT_DATE - 5);
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, data_emissao,
       data_vencimento_original, data_vencimento, valor, codigo_indice, multa, mora_diaria, desconto, tipo_desconto,
       situacao_aprovacao, usuario_criacao, observacao) VALUES
  (5010, 2, 2, 7, 'FRT 12/2031-1', '.', 'D', 1002, CURRENT_DATE, CURRENT_DATE + 30, CURRENT_DATE + 30,
   3600.00, 1, 0, 0, 0, 'P', 'N', 'GERENTE', 'Frete de dezembro, 1ª parte'),
  (5011, 2, 2, 7, 'FRT 12/2031-2', '.', 'D', 1002, CURRENT_DATE, CURRENT_DATE + 60, CURRENT_DATE + 60,
   3600.00, 1, 0, 0, 0, 'P', 'N', 'GERENTE', 'Frete de dezembro, 2ª parte');
UPDATE orvik_fin.titulo_pagar SET data_baixa = CURRENT_DATE WHERE sequencial_titulo_pagar = 5008;
INSERT INTO orvik_fin.conversao_titulo_pagar (id_conversao_titulo_pagar, codigo_empresa, data, usuario) VALUES
  (1, 2, CURRENT_DATE, 'GERENTE');
ALTER SEQUENCE orvik_fin.sq_conversao_titulo_pagar RESTART WITH 2;
INSERT INTO orvik_fin.item_conversao_pagar (id_conversao_titulo_pagar, sequencial_titulo_pagar, tipo, valor) VALUES
  (1, 5008, 'O', 7200.00), (1, 5010, 'D', 3600.00), (1, 5011, 'D', 3600.00);
ALTER SEQUENCE orvik_fin.sq_titulo_pagar RESTART WITH 5012;
-- The maintenance expense is paid through two instructions: a credit to Pantanal's account at
-- Bradesco and a PIX at Itaú; the rest stays in the portfolio.
UPDATE orvik_mat.fornecedor SET codigo_banco = 237, codigo_agencia = '0455', digito_agencia = '1',
       conta_corrente_fornecedor = '77120', digito_conta_corrente = '3', tipo_conta = '1', tipo_chave = '02',
       chave_pix = 'FINANCEIRO@PANTANALINSUMOS.COM.BR' WHERE codigo_fornecedor = 1002;
INSERT INTO orvik_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
       codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, codigo_indice, tipo_conta,
       razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
       codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
       tipo_chave, chave_pix, finalidade_doc) VALUES
  (1, 5004, 237, '01', 'Crédito Conta Corrente', 2000.00, 1, '1', 'Laticínios e Insumos Pantanal Ltda', 'J',
   '07654321000159', 237, '0455', '1', '77120', '3', NULL, NULL, NULL),
  (2, 5004, 341, '45', 'Transferências via PIX', 1500.00, 1, '01', 'Laticínios e Insumos Pantanal Ltda', 'J',
   '07654321000159', NULL, NULL, NULL, NULL, NULL, '02', 'FINANCEIRO@PANTANALINSUMOS.COM.BR', '20');
ALTER SEQUENCE orvik_fin.sq_titulo_pagar_modalidade RESTART WITH 3;
UPDATE orvik_fin.titulo_pagar SET valor_carteira = 350.00 WHERE sequencial_titulo_pagar = 5004;

-- The payment forms and service lists of the banks whose lists are in the database.
INSERT INTO orvik_fin.modalidade_pagto_banco (codigo_banco, modalidade_pagamento, descricao_modalidade, tipo) VALUES
  (41, '01', 'Crédito em Conta Corrente', 'CC'), (41, '03', 'DOC', 'CC'), (41, '05', 'Crédito em Conta Poupança', 'CC'),
  (41, '10', 'Ordem de Pagamento', 'CC'), (41, '41', 'TED - Outra Titularidade', 'CC'),
  (41, '43', 'TED - Mesma Titularidade', 'CC'), (41, '45', 'Transferências via PIX', 'PIX'),
  (41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CTCB'),
  (41, '16', 'Tributo - DARF Normal', 'TRIB'), (41, '17', 'Tributo - GPS', 'TRIB'),
  (41, '18', 'Tributo - DARF Simples', 'TRIB'), (41, '20', 'Pagamento com Autenticação', 'DUP'),
  (41, '30', 'Liquidação de Títulos do Próprio Banco', 'DUP'), (41, '31', 'Pagamento de Títulos de Outros Bancos', 'DUP'),
  (422, 'CC', 'Crédito em Conta', 'CC'), (422, 'DOC', 'DOC', 'CC'), (422, 'TED', 'TED', 'CC'),
  (422, 'CHQ', 'Cheque Administrativo', 'CC'), (422, 'CAB', 'Liquidação de Títulos do Próprio Banco', 'DUP'),
  (422, 'COB', 'Pagamento de Títulos de Outros Bancos', 'DUP'),
  (637, '01', 'Crédito em Conta Corrente', 'CC'), (637, '03', 'DOC', 'CC'), (637, '05', 'Crédito em Conta Poupança', 'CC'),
  (637, '41', 'TED - Outra Titularidade', 'CC'), (637, '43', 'TED - Mesma Titularidade', 'CC'),
  (637, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CTCB'),
  (637, '16', 'Tributo - DARF Normal', 'TRIB'), (637, '17', 'Tributo - GPS', 'TRIB'),
  (637, '30', 'Liquidação de Títulos do Próprio Banco', 'DUP'), (637, '31', 'Pagamento de Títulos de Outros Bancos', 'DUP'),
  (637, '45', 'PIX Transferência', 'PIX'), (637, '47', 'PIX QR-Code', 'PIX'),
  (756, '01', 'Crédito em Conta Corrente', 'CC'), (756, '03', 'DOC', 'CC'), (756, '05', 'Crédito em Conta Poupança', 'CC'),
  (756, '41', 'TED - Outra Titularidade', 'CC'), (756, '43', 'TED - Mesma Titularidade', 'CC'),
  (756, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CTCB'),
  (756, '16', 'Tributo - DARF Normal', 'TRIB'), (756, '17', 'Tributo - GPS', 'TRIB'),
  (756, '30', 'Liquidação de Títulos do Próprio Banco', 'DUP'), (756, '31', 'Pagamento de Títulos de Outros Bancos', 'DUP');
INSERT INTO orvik_fin.finalidade_doc_pagto (codigo_banco, finalidade_doc, descricao_finalidade_doc)
  SELECT b, f, d FROM (VALUES (41), (637), (756)) AS x (b)
   CROSS JOIN (VALUES ('20', 'Pagamento a Fornecedores'), ('30', 'Pagamento de Salários'), ('3', 'Pagamento de Títulos'),
                      ('98', 'Pagamentos Diversos')) AS y (f, d);
INSERT INTO orvik_fin.comp_tipo_servico_pagto (codigo_banco, comp_tipo_servico, descricao_comp_tipo_servico)
  SELECT b, c, d FROM (VALUES (41), (637), (756)) AS x (b)
   CROSS JOIN (VALUES ('01', 'Crédito em Conta'), ('05', 'Pagamento de Impostos'), ('99', 'Outros')) AS y (c, d);
INSERT INTO orvik_fin.finalidade_ted_pagto (codigo_banco, finalidade_ted, descricao_finalidade_ted)
  SELECT b, f, d FROM (VALUES (41), (637), (756)) AS x (b)
   CROSS JOIN (VALUES ('5', 'Pagamento a Fornecedores'), ('10', 'Crédito em Conta'), ('99', 'Outros')) AS y (f, d);
