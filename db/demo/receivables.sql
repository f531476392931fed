-- Demo receivables of both plants: revenue accounts, customers and agents with
-- entities, collection kinds and titles open, overdue, settled and in dollars.
-- Dates are relative to today, so the list always shows each kind.
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (31, 'Receitas de Vendas', 'R'), (39, 'Receitas Não Operacionais', 'I')
ON CONFLICT DO NOTHING;
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
  (3101001, 'Venda de Carne Bovina', 1, 1, 31), (3101002, 'Venda de Couro', 1, 1, 31),
  (3901002, 'Venda de Sucata', 1, 1, 39);

INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES
  (8001, 'Casa de Carnes Pantanal Ltda', 1), (8002, 'Supermercados Serra Azul S.A.', 1),
  (8003, 'Curtume Três Lagoas Ltda', 1), (8004, 'Meat Trading International LLC', 1),
  (8011, 'Representações Ferraz Ltda', 1);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, cgc, id_entidade, cep) VALUES
  (3001, 'Casa de Carnes Pantanal Ltda', 'Pantanal Carnes', 'MS', '21.345.678/0001-86', 8001, NULL),
  (3002, 'Supermercados Serra Azul S.A.', 'Serra Azul', 'GO', '33.456.789/0001-49', 8002, NULL),
  (3003, 'Curtume Três Lagoas Ltda', 'Curtume TL', 'MS', '44.567.890/0001-93', 8003, NULL),
  (3004, 'Meat Trading International LLC', 'Meat Trading', NULL, NULL, 8004, NULL);
INSERT INTO orvik_fin.representante (codigo_representante, razao_social, id_entidade) VALUES
  (41, 'Representações Ferraz Ltda', 8011);
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES
  (11, 'Cobrança Bancária', 'CO'), (12, 'Carteira', 'CA'), (13, 'Depósito em Conta', 'DE')
ON CONFLICT DO NOTHING;
UPDATE orvik_fin.conta_corrente SET nome = 'BB Movimento', codigo_empresa = 1 WHERE sequencial_conta_corrente = 101;
UPDATE orvik_fin.conta_corrente SET nome = 'Bradesco Cobrança', codigo_empresa = 2 WHERE sequencial_conta_corrente = 102;
UPDATE orvik_rh.funcionario SET visualizar_titulo_receber = 1;
INSERT INTO orvik_fin.feriado (id_feriado, codigo_empresa, data, descricao) VALUES
  (1, NULL, DATE '2026-12-25', 'Natal'), (2, NULL, DATE '2027-01-01', 'Confraternização Universal');

-- An export title in dollars of company 2 (the sales' titles and the manual ones are produced,
-- db/demo/generated/sales.sql).
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, numero_titulo, origem, manual, codigo_cliente, codigo_representante,
       codigo_empenho, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, data_emissao,
       data_vencimento_original, data_vencimento, valor, multa, mora_diaria, codigo_indice, data_baixa,
       valor_recebido, codigo_tipo_baixa, usuario_criacao, situacao_aprovacao) VALUES
  (56, 2, 2, 1, 'EXP-2026-14', 'F', 0, 3004, NULL, 3101001, 13, 237, 102, CURRENT_DATE - 10, CURRENT_DATE + 50,
   CURRENT_DATE + 50, 64800.00, 0, 0, 2, NULL, 0, NULL, 'orvik', NULL);
ALTER SEQUENCE orvik_fin.sq_titulo_receber RESTART WITH 100;

-- Settlement types and instruction kinds of every complement form and field code.
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES
  (1, 'Banco', 'B', 1), (2, 'A Vista', 'D', 1), (3, 'Cheque Pré-Datado', 'C', 1), (4, 'Cancelamento', 'N', 1),
  (5, 'Desconto Folha', 'F', 1), (6, 'Conversão', 'V', 1);
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento,
       visivel_titulo_receber, campo_modificacao, necessita_aprovacao, gera_remessa, atualiza_titulo) VALUES
  (1, 'Pedido de Baixa', 0, NULL, 1, NULL, 0, 1, 0),
  (2, 'Concessão de Abatimento', 1, 'N', 1, 'V', 1, 1, 1),
  (6, 'Prorrogação de Vencimento', 1, 'D', 1, NULL, 0, 1, 1),
  (9, 'Protestar', 1, 'N', 1, NULL, 0, 1, 0),
  (10, 'Não Conceder Desconto', 0, NULL, 1, 'T', 0, 1, 0),
  (11, 'Alteração do Local de Cobrança', 0, NULL, 1, 'L', 0, 0, 0),
  (12, 'Alteração da Espécie de Cobrança', 0, NULL, 1, 'I', 0, 0, 1),
  (20, 'Observação ao Cliente', 1, 'C', 1, NULL, 0, 0, 0),
  (21, 'Juros Calculados', 1, 'V', 1, NULL, 0, 0, 0);
-- Boletos: portfolios of both collecting banks, the bank collection kind on
-- Banco do Brasil's portfolio 17, each account with its range of nosso
-- números (Bradesco's about to end, with the warning on) and Banco do
-- Brasil's observation text with tags.
INSERT INTO orvik_fin.carteira (id_carteira, descricao, carteira, carteira_impressao, especie_boleto, dias_protesto) VALUES
  (1, 'BB Cobrança Simples', '17', NULL, 'DM', 5), (2, 'Bradesco Cobrança', '09', '09', 'DM', 0);
UPDATE orvik_fin.especie_cobranca SET codigo_banco = 1, id_carteira = 1, multa = 2, percentual_mora_diaria = 0.0333
 WHERE id_especie_cobranca = 11;
UPDATE orvik_fin.banco SET tipo_numeracao_boleto = 'C', sequencial_conta_corrente = 101,
       observacao_boleto = 'Após o vencimento multa de R$ <valor_multa>. Protestar após <dias protesto> dias do vencimento.'
 WHERE codigo_banco = 1;
UPDATE orvik_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 48990, sequencial_conta_corrente = 102,
       codigo_empresa_banco = '1234567', digito_empresa_banco = '8'
 WHERE codigo_banco = 237;
UPDATE orvik_fin.conta_corrente SET numero_boleto = 1200, nosso_numero_ini = 1, nosso_numero_fim = 99999,
       codigo_empresa_banco = '3128557', nome_cedente = 'Frigorífico Vale do Pantanal Ltda', aceite_cobranca = 'N'
 WHERE sequencial_conta_corrente = 101;
UPDATE orvik_fin.conta_corrente SET nosso_numero_ini = 40000, nosso_numero_fim = 49000, flag_mensagem = 1,
       quantidade_resta_msg = 20, nome_cedente = 'Frigorífico Vale do Pantanal Ltda'
 WHERE sequencial_conta_corrente = 102;
UPDATE orvik_fin.agencia SET posto_agencia = '01' WHERE codigo_banco = 237;
-- Banco do Brasil's bank collection in homologation: each boleto of account
-- 101 stores its configuration as the reference (scrambled with the
-- installation's ORVIK_CHAVE_TEXTO) until the pair is marked homologated.
INSERT INTO orvik_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
       homologado) VALUES (1, 11, 101, NULL);
ALTER SEQUENCE orvik_fin.sq_homologacao_boleto RESTART WITH 2;

-- Settlement: kinds of bank movement, the bank histories, the bank type's
-- default account and history, the company's receipt history, the accounts
-- of the surcharges and discounts and which of them the line editor may change.
INSERT INTO orvik_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'Depósito', 'C'), ('TED', 'Transferência', 'C'), ('CHQ', 'Cheque', 'D'), ('TAR', 'Tarifa', 'D');
INSERT INTO orvik_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
       permite_alterar_especie) VALUES
  (10, 'Recebimento de Títulos', 'DEP', 1), (11, 'Recebimento por Transferência', 'TED', 0);
UPDATE orvik_fin.tipo_baixa SET sequencial_conta_corrente = 101, permite_alterar_conta = 1,
       codigo_historico_bancario = 10, permite_alterar_historico = 1 WHERE codigo_tipo_baixa = 1;
UPDATE orvik_fis.empresa SET codigo_historico_recebimento = 10 WHERE codigo_empresa IN (1, 2);
INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (9501, 1, 3201001, 'Multas Recebidas'), (9502, 1, 3201002, 'Juros Recebidos'),
  (9503, 1, 3301001, 'Descontos Concedidos'), (9504, 1, 3301002, 'Abatimentos Concedidos');
UPDATE orvik_fin.parametros SET rec_acrescimo1 = 9501, rec_acrescimo2 = 9502, rec_desconto1 = 9503,
       rec_desconto2 = 9504, rec_acrescimo1_multa = 1, rec_acrescimo2_mora = 1, rec_desconto1_desconto_ate = 1,
       rec_desconto2_abatimento = 1, rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 1,
       rec_acrescimo1_permite_valor = 1, rec_acrescimo2_permite_valor = 1, rec_desconto1_permite_conta = 1,
       rec_desconto2_permite_conta = 1, rec_desconto1_permite_valor = 1, rec_desconto2_permite_valor = 1
 WHERE codigo_empresa = 1;

-- Post-dated cheques and a conversion of Supermercados Serra Azul: title 58
-- taken by two cheques (one cheque settlement row, both cheques linked to it),
-- titles 59 and 60 converted into the promissory note 61 (the origin items
-- settle them).
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, numero_titulo, origem, manual, codigo_cliente, codigo_empenho, id_especie_cobranca,
       data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, codigo_indice,
       usuario_criacao) VALUES
  (58, 1, 1, 1, '10512-1', 'F', 0, 3002, 3101001, 12, CURRENT_DATE - 30, CURRENT_DATE - 2, CURRENT_DATE - 2,
   3000.00, 0, 0, 1, 'orvik'),
  (59, 1, 1, 1, '10530-1', 'F', 0, 3002, 3101001, 12, CURRENT_DATE - 40, CURRENT_DATE - 10, CURRENT_DATE - 10,
   1500.00, 0, 0, 1, 'orvik'),
  (60, 1, 1, 1, '10530-2', 'F', 0, 3002, 3101001, 12, CURRENT_DATE - 40, CURRENT_DATE - 5, CURRENT_DATE - 5,
   1500.00, 0, 0, 1, 'orvik'),
  (61, 1, 1, 2, '61', 'D', 1, 3002, 3101001, 12, CURRENT_DATE - 1, CURRENT_DATE + 60, CURRENT_DATE + 60,
   3000.00, 0, 0, 1, 'orvik');
INSERT INTO orvik_fin.cheque_pre (codigo_banco, codigo_agencia, numero_conta, numero_cheque, data, valor,
       codigo_cliente, codigo_empenho, tipo_pessoa, vencimento_original, vencimento, codigo_empresa,
       codigo_empresa_local, sequencial_conta_corrente, portador, codigo_barra) VALUES
  (237, '0001', '345678', 123456, CURRENT_DATE - 1, 1800.00, 3002, 3101001, 'F', CURRENT_DATE + 15,
   CURRENT_DATE + 15, 1, 1, 101, 'Supermercados Serra Azul', '237000100121234567690123456783'),
  (237, '0001', '345678', 123457, CURRENT_DATE - 1, 1200.00, 3002, 3101001, 'F', CURRENT_DATE + 45,
   CURRENT_DATE + 45, 1, 1, 101, 'Supermercados Serra Azul', '237000190121234577690123456783');
INSERT INTO orvik_fin.recebimento_titulo_cheque (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto,
       valor_liquido, data) VALUES (58, 3, 3000.00, 3000.00, CURRENT_DATE - 1);
INSERT INTO orvik_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre)
SELECT r.id_recebimento_titulo_cheque, c.sequencial_cheque_pre
  FROM orvik_fin.recebimento_titulo_cheque r
  JOIN orvik_fin.cheque_pre c ON c.numero_cheque IN ('123456', '123457')
 WHERE r.sequencial_titulo_receber = 58;
INSERT INTO orvik_fin.conversao_titulo_receber (data, codigo_cliente) VALUES (CURRENT_DATE - 1, 3002);
INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem)
SELECT MAX(sequencial_conversao), t.chave FROM orvik_fin.conversao_titulo_receber, (VALUES (59), (60)) t(chave)
 GROUP BY t.chave;
INSERT INTO orvik_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino)
SELECT MAX(sequencial_conversao), 61 FROM orvik_fin.conversao_titulo_receber;
