-- Demo data of the purchase parameters, the ICMS groups and the daily cash
-- limits: two plants of Frigorífico Boa Vista (Campo Grande/MS and Mozarlândia/GO).
-- Dates of the cash report are relative to today, so the report always has data.

UPDATE orvik.config_orvik SET plano_contas_unificado = 0, utiliza_ordem_recebimento = 1,
  lotes_abate_manual_reservados = 1, utiliza_credito_presumido = 1,
  utiliza_icms_st_antecipado = 1, utiliza_fundersul = 1, codigo_pais_empresa = 55;

INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES
  (1, 55, 'Brasil'), (2, 5860, 'Paraguai');

UPDATE orvik_fis.empresa SET id_pais = 1, ramo_atividade = 'FRIG',
  deduz_icms_pis = 1, deduz_icms_cofins = 1, deduz_fecp_base_pis = 0, deduz_fecp_base_cofins = 0
WHERE codigo_empresa = 1;
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual,
                               endereco, cidade, uf, fax, codigo_pais, ramo_atividade, id_pais,
                               deduz_icms_pis, deduz_icms_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins)
VALUES (2, 'Frigorífico Boa Vista Ltda - Filial Mozarlândia', 'Boa Vista GO', '12.345.678/0002-76',
        '10.654.321-0', 'Rodovia GO-164, km 3', 'Mozarlândia', 'GO', '(62) 3385-1200', 55, 'FRIG', 1,
        1, 1, 0, 0);
INSERT INTO orvik_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);

INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES
  ('orvik', 1), ('orvik', 2), ('gerente', 1), ('gerente', 2), ('comprador', 1);

-- Tax types: 1 to 4 are the note's own taxes.
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, saida) VALUES
  (1, 'ICMS', 1, 1), (2, 'IPI', 1, 1), (3, 'PIS', 1, 1), (4, 'COFINS', 1, 1),
  (10, 'FUNRURAL', 1, 0), (11, 'Contribuição Previdenciária Rural', 1, 0), (12, 'GILRAT', 1, 0),
  (13, 'SENAR', 1, 0), (14, 'FUNDEPEC', 1, 0), (15, 'FUNDEINFRA', 1, 0), (16, 'FUNDESA', 1, 0),
  (17, 'TFSA', 1, 0),
  (20, 'FECP - Fundo de Combate à Pobreza', 0, 1), (21, 'FETHAB', 0, 1), (22, 'FUNDERSUL', 0, 1),
  (30, 'IVA Retención', 0, 1);
INSERT INTO orvik_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES
  (1, 20), (1, 21), (1, 22), (2, 30);

INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_reducao,
       substituicao_tributaria, codigo_tipo_tributacao, diferimento, tributacao_monofasica) VALUES
  ('000', 'Nacional - Tributada integralmente', 0, 0, 1, 0, 0),
  ('002', 'Nacional - Tributação monofásica própria sobre combustíveis', 0, 0, 1, 0, 1),
  ('010', 'Nacional - Tributada e com cobrança do ICMS por substituição tributária', 0, 1, 1, 0, 0),
  ('015', 'Nacional - Tributação monofásica própria e com responsabilidade pela retenção', 1, 0, 1, 0, 1),
  ('020', 'Nacional - Com redução de base de cálculo', 1, 0, 1, 0, 0),
  ('040', 'Nacional - Isenta', 2, 0, 2, 0, 0),
  ('041', 'Nacional - Não tributada', 3, 0, 2, 0, 0),
  ('051', 'Nacional - Diferimento', 0, 0, 1, 1, 0),
  ('053', 'Nacional - Tributação monofásica sobre combustíveis com recolhimento diferido', 0, 0, 1, 1, 1),
  ('060', 'Nacional - ICMS cobrado anteriormente por substituição tributária', 0, 0, 2, 0, 0),
  ('061', 'Nacional - Tributação monofásica sobre combustíveis cobrada anteriormente', 0, 0, 2, 0, 1),
  ('070', 'Nacional - Com redução de base e cobrança do ICMS por substituição tributária', 1, 1, 1, 0, 0),
  ('090', 'Nacional - Outras', 1, 0, 1, 0, 0),
  ('110', 'Estrangeira importação direta - Tributada com cobrança por substituição tributária', 0, 1, 1, 0, 0),
  ('170', 'Estrangeira importação direta - Redução de base e substituição tributária', 1, 1, 1, 0, 0);

INSERT INTO orvik_fis.regiao_uf (codigo_regiao_uf, descricao) VALUES
  ('DE', 'Dentro do Estado'), ('FE', 'Fora do Estado'), ('NE', 'Norte, Nordeste e Espírito Santo'),
  ('SS', 'Sul e Sudeste'), ('EX', 'Exterior');

-- Chart of accounts of the head office (leaf accounts take entries).
INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,
       codigo_conta_superior, ativa, visivel_financeiro, possui_centro_custo) VALUES
  (1, 1, 1, 'ATIVO', NULL, 1, 0, 0),
  (2, 1, 11, 'ATIVO CIRCULANTE', 1, 1, 0, 0),
  (3, 1, 1106001, 'Adiantamento a Pecuaristas', 2, 1, 1, 1),
  (4, 1, 1106002, 'Adiantamento de ICMS', 2, 1, 1, 0),
  (5, 1, 2, 'PASSIVO', NULL, 1, 0, 0),
  (6, 1, 21, 'PASSIVO CIRCULANTE', 5, 1, 0, 0),
  (7, 1, 2101001, 'Fornecedores de Gado', 6, 1, 1, 1),
  (8, 1, 2101002, 'Funrural a Recolher', 6, 1, 1, 0),
  (9, 1, 2101003, 'ICMS Retido a Recolher', 6, 1, 1, 1),
  (10, 1, 2101004, 'Fundersul a Recolher', 6, 1, 1, 0),
  (11, 1, 2101099, 'Conta Encerrada', 6, 0, 1, 0),
  (12, 1, 1301001, 'Transferências entre Filiais', 2, 1, 1, 0);
INSERT INTO orvik_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (3, 120), (7, 100), (7, 110), (9, 130);

INSERT INTO orvik_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (1, 101, 'Pagamento de compra de gado'), (2, 102, 'Adiantamento a pecuarista'),
  (3, 103, 'Pagamento de frete de gado');
ALTER SEQUENCE orvik_fis.sq_historico RESTART WITH 4;
INSERT INTO orvik_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem, fundamentacao_legal) VALUES
  (1, 'Crédito presumido nas saídas de carne bovina', 'C', 0, '002.02', 'Decreto Estadual nº 11.176/2003 (MS)'),
  (2, 'Estorno de crédito de ICMS', 'D', 1, '003.01', 'RICMS/MS, art. 72'),
  (3, 'Dedução de ICMS desonerado', 'E', 0, '004.01', 'Resolução SEFAZ nº 33');
INSERT INTO orvik_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1);
INSERT INTO orvik_fis.combustiveis_trib_monofasic (id_combustivel, descricao, adrem_icms, unidade_tributavel,
       inicio_vigencia, fim_vigencia) VALUES
  (1, 'Óleo Diesel S10', 1.0635, 'L', DATE '2023-05-01', NULL),
  (2, 'Gás Liquefeito de Petróleo', 1.2571, 'KG', DATE '2023-05-01', NULL);

INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DP', 'Duplicata'), (2, 'NPR', 'Nota Promissória Rural'), (3, 'TRF', 'Transferência entre Filiais'),
  (4, 'GR', 'Guia de Recolhimento'), (5, 'NCT', 'Não Contabilizar');
ALTER SEQUENCE orvik_fin.sq_especie_titulo RESTART WITH 6;
INSERT INTO orvik_fin.indice (codigo_indice, descricao, tipo, cifra) VALUES
  (1, 'Real', 'M', 'R$'), (2, 'Dólar Comercial', 'M', 'US$'),
  (10, 'UPF/RS - Unidade Padrão Fiscal', 'I', NULL), (11, 'UFERMS', 'I', NULL);
INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES
  (1, DATE '2020-01-01', 1),
  (2, CURRENT_DATE - 30, 5.4123), (2, CURRENT_DATE - 1, 5.4810),
  (10, DATE '2024-01-01', 24.9315), (10, CURRENT_DATE - 10, 25.8347),
  (11, DATE '2024-01-01', 49.4200), (11, CURRENT_DATE - 10, 51.1800);
INSERT INTO orvik_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES
  (1, 'Diferença de pauta'), (2, 'Desconto comercial');

INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  (2101001, 'Fornecedores de Gado', 1, 1), (2101002, 'Funrural a Recolher', 1, 1),
  (1106001, 'Adiantamento a Pecuaristas', 1, 1), (1106002, 'Adiantamento de ICMS', 1, 1),
  (1301001, 'Transferências entre Filiais', 1, 1), (21, 'Passivo Circulante', 1, 1),
  (3901001, 'Empenho Encerrado', 0, 1);
INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (100, 'Compra de Gado para Abate', 1), (110, 'Abate e Desossa', 1), (120, 'Adiantamentos a Pecuaristas', 1),
  (130, 'Tributos sobre Vendas', 1), (900, 'Projeto Confinamento 2019', 0);

INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (1.101, 'Compra para industrialização', 'E', 'DE'),
  (2.101, 'Compra para industrialização - fora do estado', 'E', 'FE'),
  (1.949, 'Outra entrada não especificada', 'E', 'DE'),
  (5.101, 'Venda de produção do estabelecimento', 'S', 'DE'),
  (6.101, 'Venda de produção do estabelecimento - fora do estado', 'S', 'FE'),
  (5.152, 'Transferência de produção do estabelecimento', 'S', 'DE'),
  (6.152, 'Transferência de produção - fora do estado', 'S', 'FE'),
  (5.201, 'Devolução de compra para industrialização', 'S', 'DE'),
  (6.201, 'Devolução de compra para industrialização - fora do estado', 'S', 'FE'),
  (5.405, 'Venda de mercadoria sujeita a substituição tributária', 'S', 'DE');
INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, nota_complemento,
       visibilidade, imprime_nota_devolucao) VALUES
  (1, 'Compra de Gado a Prazo', 1, 0, 'F', 1),
  (2, 'Compra de Gado à Vista', 1, 0, 'F', 1),
  (3, 'Complemento de Preço de Gado', 1, 1, 'F', 0),
  (4, 'Devolução de Venda', 1, 0, 'F', 1),
  (5, 'Compra de Gado de Produtor Isento', 1, 0, 'F', 1),
  (6, 'Compra de Insumos', 1, 0, 'E', 0),
  (7, 'Compra de Gado (modelo antigo)', 0, 0, 'F', 1);
ALTER SEQUENCE orvik_mat.sq_categoria_nota_entrada RESTART WITH 8;
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao, visivel_faturamento_entrada) VALUES
  ('CB', 'Cabeça', 1), ('KG', 'Quilograma', 1), ('AR', 'Arroba', 1), ('UN', 'Unidade', 0);
INSERT INTO orvik_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, operacao) VALUES
  (10, 'Entrada de Abate', 'E'), (11, 'Entrada de Matéria Prima', 'E'), (12, 'Reclassificação - Entrada', 'E'),
  (20, 'Saída de Matéria Prima', 'S'), (21, 'Devolução de Matéria Prima', 'S'), (22, 'Reclassificação - Saída', 'S');
INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES
  (1, 'Câmara Fria 01 - Carcaças'), (2, 'Câmara de Miúdos'), (3, 'Expedição');
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES
  (1001, 'Agropecuária Santa Fé Ltda', 'A'), (1002, 'Laticínios e Insumos Pantanal Ltda', 'A'),
  (1003, 'Transportadora Boiadeira Rio Pardo Ltda', 'A'), (1004, 'Comercial Agrícola Extinta S/A', 'I'),
  (9001, 'Secretaria de Estado de Fazenda de Mato Grosso do Sul', 'A'),
  (9002, 'Secretaria de Estado da Economia de Goiás', 'A');
INSERT INTO orvik_mat.estado (uf, nome, imprime_gta_nota, codigo_orgao_sefaz) VALUES
  ('BA', 'Bahia', 0, 29), ('GO', 'Goiás', 1, 52), ('MG', 'Minas Gerais', 0, 31), ('MS', 'Mato Grosso do Sul', 1, 50),
  ('MT', 'Mato Grosso', 1, 51), ('PA', 'Pará', 0, 15), ('PR', 'Paraná', 0, 41), ('RO', 'Rondônia', 0, 11),
  ('SP', 'São Paulo', 0, 35), ('TO', 'Tocantins', 1, 17);
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES
  (1, 'CLASSIFICACAO CARCACA VISAO', 'http://classificador.boavista.local/api/v2'),
  (2, 'PROTHEUS', NULL);

INSERT INTO orvik_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, pesagem_item_recebimento) VALUES
  (1, 1, 'Abate Bovinos', 1, 1), (2, 1, 'Desossa', 1, 0), (3, 1, 'Miúdos', 1, 0),
  (4, 2, 'Abate Bovinos GO', 1, 1);

INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES
  (5001, 'João Batista de Oliveira', 1), (5002, 'Maria Aparecida Souza', 1),
  (5003, 'Agropecuária Rio Verde Ltda', 1), (5004, 'Antônio Carlos Ferreira', 1),
  (7001, 'Administrador do Sistema', 1), (7002, 'Carlos Eduardo Lima', 1),
  (7003, 'Fernanda Ribeiro Costa', 1), (7004, 'Paulo Henrique Martins', 0);
INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, username, situacao, permite_valor_adicional_frete) VALUES
  (1, 7001, 'Administrador do Sistema', 'orvik', 'A', 0),
  (2, 7002, 'Carlos Eduardo Lima', 'comprador', 'A', 0),
  (3, 7003, 'Fernanda Ribeiro Costa', 'gerente', 'A', 1),
  (4, 7004, 'Paulo Henrique Martins', 'paulo.martins', 'A', 0),
  (5, NULL, 'Josué da Silva', NULL, 'A', 0);

INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo, deduzir_acerto) VALUES
  (1, 'Taxa de Fiscalização Sanitária Animal - TFSA', 'D', 1),
  (2, 'Devolução de Pessoa Física', 'D', 1),
  (3, 'Bonificação por Qualidade', 'C', 0),
  (4, 'Frete de Gado', 'D', 0);
INSERT INTO orvik_pec.grupo_especie (id_grupo_especie, descricao) VALUES
  (1, 'Bovinos Machos'), (2, 'Bovinos Fêmeas'), (3, 'Bubalinos');
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie, ativo, sexo) VALUES
  (1, 'Boi Gordo', 1, 1, 'M'), (2, 'Vaca Gorda', 2, 1, 'F'), (3, 'Novilha', 2, 1, 'F'),
  (4, 'Novilho Precoce', 1, 1, 'M'), (5, 'Búfalo', 3, 1, 'M'), (6, 'Touro de Descarte', 1, 0, 'M');
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES
  (1, 'Fazenda Boa Esperança - Ribas do Rio Pardo/MS', 5001),
  (2, 'Fazenda Santa Luzia - Nova Crixás/GO', 5003);
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao, graxaria) VALUES
  (1, 'Abate Normal', 0), (2, 'Condenado - Graxaria', 1), (3, 'Sequestro Sanitário', 0), (4, 'Morte em Viagem', 0);
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
  (1, 'Carcaça Normal'), (2, 'Carcaça com Contusão'), (3, 'Carcaça Condenada');
INSERT INTO orvik_pec.motivo_desclassificacao (sigla, descricao, ativo) VALUES
  ('IDA', 'Idade divergente do DIA', 1), ('HEM', 'Hematoma', 1), ('PH', 'pH acima de 5,8', 1),
  ('CTM', 'Contaminação (motivo antigo)', 0);
INSERT INTO orvik_pec.categoria_pesagem (id_categoria_pesagem, descricao) VALUES
  (1, 'Bovinos'), (2, 'Bubalinos');

INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa) VALUES
  (1, 'Venda Mercado Interno', 1), (2, 'Venda Interestadual', 1), (3, 'Devolução de Compra de Gado', 1),
  (4, 'Transferência entre Filiais', 1), (5, 'Venda a Consumidor Final', 1), (6, 'Exportação (desativada)', 0);
INSERT INTO orvik_ven.layout_exp (id_layout_exp, descricao, ativo, codigo_empresa) VALUES
  (1, 'Etiqueta Carcaça 100x150 - Zebra', 1, 1), (2, 'Etiqueta Identificação por Crachá', 1, 1),
  (3, 'Etiqueta Classificação Final', 1, 1), (4, 'Etiqueta Carcaça (modelo 2018)', 0, 1),
  (5, 'Etiqueta Carcaça 100x150 - GO', 1, 2);

-- ICMS groups and their items.
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES
  (1, 10, 'Carne Bovina In Natura'), (2, 20, 'Miúdos Bovinos'), (3, 30, 'Couro Bovino Salgado'),
  (4, 40, 'Gado em Pé - Compra');
ALTER SEQUENCE orvik_ven.sq_grupo_icms RESTART WITH 5;
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms,
       produto_cupim, id_especie_gado_cupim) VALUES
  (1, 10001, 'Carcaça Bovina Resfriada', 1, 0, NULL),
  (2, 10002, 'Traseiro Bovino Resfriado', 1, 0, NULL),
  (3, 10003, 'Dianteiro Bovino Resfriado', 1, 0, NULL),
  (4, 10010, 'Cupim Bovino Resfriado', 1, 1, 1),
  (5, 10011, 'Cupim de Búfalo Resfriado', 1, 1, 5),
  (6, 20001, 'Fígado Bovino Congelado', 2, 0, NULL),
  (7, 20002, 'Língua Bovina Congelada', 2, 0, NULL),
  (8, 30001, 'Couro Bovino Salgado', 3, 0, NULL);
ALTER SEQUENCE orvik_ven.sq_produto RESTART WITH 9;

INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino,
       sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao,
       observacao, gera_comissao, gera_contas_receber, gera_saida_estoque, aliquota_interna_dest_difal,
       aliquota_retencao, aliquota_credito_presumido, gerar_titulo_pagar_retencao, empresa_local_retencao,
       especie_retencao, fornecedor_retencao, conta_contabil_retencao, objeto_custo_retencao,
       aliquota_fundersul, gerar_titulo_pagar_fundersul, empresa_local_fundersul, especie_fundersul,
       fornecedor_fundersul, conta_contabil_fundersul, objeto_custo_fundersul, possui_excec_simples_nacional,
       cst_simples_nacional, aliquota_simples_nacional, reducao_simples_nacional, observacao_simples_nacional,
       cst_consumidor_final, aliquota_consumidor_final, reducao_consumidor_final, observacao_consumidor_final)
VALUES
  (1, 1, 'DE', 1, 5.101, '020', 17, 58.8235,
   'Base de cálculo reduzida conforme art. 41, Anexo I do RICMS/MS.', 1, 1, 1, 0,
   3, 4, 1, 1, 4, 9001, 9, 130,
   0.5, 1, 1, 4, 9001, 2101004, 130, 1,
   '020', 7, 0, 'Cliente optante pelo Simples Nacional: redução conforme RICMS/MS.',
   '000', 17, 0, 'Venda a consumidor final.'),
  (2, 1, 'FE', 2, 6.101, '000', 12, 0, 'Operação interestadual.', 1, 1, 1, 12,
   0, NULL, 0, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (3, 1, 'DE', 4, 5.152, '051', 17, 0, 'ICMS diferido na transferência entre estabelecimentos.', 0, 0, 1, 0,
   0, NULL, 0, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (4, 2, 'DE', 1, 5.101, '040', 0, 0, 'Isento conforme art. 6º do Anexo I do RICMS/MS.', 1, 1, 1, 0,
   0, NULL, 0, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (5, 2, 'FE', 2, 6.101, '000', 12, 0, NULL, 1, 1, 1, 17,
   0, NULL, 0, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (6, 3, 'DE', 1, 5.101, '090', 12, 0, 'Couro salgado: outras.', 1, 1, 1, 0,
   0, NULL, 0, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7, 4, 'DE', 3, 5.201, '090', 12, 0, 'Devolução de gado adquirido para abate.', 0, 0, 1, 0,
   0, NULL, 0, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
UPDATE orvik_ven.item_grupo_icms SET icms_diferido = 100 WHERE sequencial_item_grupo_icms = 3;
ALTER SEQUENCE orvik_ven.sq_item_grupo_icms RESTART WITH 8;

INSERT INTO orvik_ven.item_grupo_icms_imposto (id_item_grupo_icms_imposto, sequencial_item_grupo_icms,
       codigo_tipo_imposto, aliquota, ordem, formula, formula_devolucao) VALUES
  (1, 1, 22, 0.5, 1, 'BASE_ICMS * ALIQUOTA / 100', 'BASE_ICMS * ALIQUOTA / 100 * -1'),
  (2, 2, 20, 2, 1, 'VALOR_PRODUTO * ALIQUOTA / 100', 'VALOR_PRODUTO * ALIQUOTA / 100 * -1'),
  (3, 2, 22, 0.5, 2, 'BASE_ICMS * ALIQUOTA / 100', NULL);
ALTER SEQUENCE orvik_ven.sq_item_grupo_icms_imposto RESTART WITH 4;
INSERT INTO orvik_ven.item_grupo_icms_produto_pauta (id_item_grupo_icms_prod_pauta, sequencial_item_grupo_icms,
       sequencial_produto) VALUES (1, 1, 4), (2, 1, 5);
ALTER SEQUENCE orvik_ven.sq_item_grupo_icms_prod_pauta RESTART WITH 3;

INSERT INTO orvik_ven.beneficio_fiscal (codigo_beneficio_fiscal, descricao) VALUES
  ('CP', 'Crédito Presumido'), ('ID', 'ICMS Desonerado'), ('RB', 'Redução de Base de Cálculo');
INSERT INTO orvik_ven.formula_beneficio_fiscal (beneficio_fiscal, uf, formula) VALUES
  ('CP', 'MS', '(VALOR_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / ALIQUOTA_ICMS) - VALOR_RETENCAO'),
  ('CP', 'GO', 'BASE_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100'),
  ('ID', NULL, 'BASE_ICMS * (ALIQUOTA_BENEFICIO_FISCAL / 100) * (REDUCAO_BENEFICIO_FISCAL / 100)');
INSERT INTO orvik_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms,
       beneficio_fiscal, codigo_empresa, uf, aliquota_credito_presumido, aliquota_retencao, decreto,
       aliquota_custo_icms, codigo_ajuste, codigo_ajuste_apuracao, id_historico_icms, observacao,
       gerar_titulo_pagar_retencao) VALUES
  (1, 1, 'CP', 1, 'MS', 4, 3, 'Decreto nº 11.176/2003', 0, 'MS10000002', 'MS020002', 1,
   'Crédito presumido de <aliquota>% sobre <valor_base>, conforme <decreto>.', 0);
ALTER SEQUENCE orvik_ven.sq_grupo_icms_beneficio_fiscal RESTART WITH 2;

-- Purchase parameters of both plants.
INSERT INTO orvik_pec.parametros (codigo_empresa,
  empenho_transferencia, especie_transferencia, natureza_transf_fora_uf, pecuarista_ordem_recebimento,
  propriedade_ordem_recebimento, aprovacao_ordem_compra, dias_limite_abate, funcao, ativa_alcada_compra,
  impr_frete_comiss_despesa_gta, layout_acerto, modelo_npr, observacao_npr, obrigatorio_entrada_veiculo,
  objeto_custo_faturamento, sequencial_grupo_icms, unidade_medida_nota_entrada, serie, imprime_pauta_nota,
  utiliza_desconto_default_preco, perc_desconto_acerto_preco, utiliza_validade_oc, dias_validade_oc,
  descricao_funrural, funrural_pessoa_fisica, funrural_pessoa_juridica, tipo_imposto_funrural, empenho_funrural,
  observacao_funrural_folha, observacao_funrural_receita,
  funrural_pf_contribuicao, funrural_pf_gilral, funrural_pf_senar,
  funrural_pj_contribuicao, funrural_pj_gilral, funrural_pj_senar,
  tipo_imposto_contribuicao_prev, tipo_imposto_gilrat, tipo_imposto_senar,
  forma_calculo_vencimento, soma_devolucao_nota_entrada, codigo_ocorrencia_dev_pfisica, obs_ocorrencia_dev_pfisica,
  empresa_cobranca, agrupar_tit_pessoa_juridica,
  categoria_a_prazo, categoria_a_vista, natureza_dentro_estado, natureza_fora_estado, categoria_complemento,
  item_padrao_nfe_complemento, codigo_item_nfe_complemento, descricao_item_nfe_complemento,
  natureza_dev_dentro_estado, natureza_dev_fora_estado, categoria_devolucao_entrada, categoria_devolucao_saida,
  finalidade_emissao_dev_valor,
  tfsa_utiliza, tfsa_codigo_ocorrencia, tfsa_codigo_indice, informar_animais_mortos, tipificacao_mortos,
  qualidade_mortos, tipificacao_sequestro, qualidade_sequestro,
  fundesa_calcular, fundesa_codigo_tipo_imposto, fundesa_codigo_indice,
  balanca, portaria_boletim_abate, porta_impressao_etq_abate, id_layout_etq_abate, porta_impressao_romaneio_abate,
  tara_pesagem_carcaca, tara_pesagem_feto,
  quantidade_cabeca_abate_hora, hora_inicio_abate, limite_horas_inicio_abate, identificacao_empresa_escala,
  local_recebimento_animais, observacao_checagem_ph, tamanho_cracha_identificacao, id_layout_etq_identifica_abate,
  motivo_desclassifica_canaleta, layout_etiqueta_classificacao, manter_foco_class_final,
  codigo_tipo_movimentacao, tipo_movimentacao_saida, tipo_mov_devolucao, tipo_movimentacao_entrada,
  tipo_movimentacao_class_ent, tipo_movimentacao_class_sai, rendimento_padrao_carcaca,
  empenho_adiantamento, objeto_custo_adiantamento, empenho_adiantamento_icms, id_historico,
  observacao_adicional, descricao_valor_pagar_nfe, imprime_valor_nfp_nfe,
  especie_nao_contabilizar, quantidade_etiquetas, id_ocorrencia_pagar, codigo_almoxarifado_padrao,
  categoria_pesagem)
VALUES (1,
  1301001, 3, 6.152, 5001,
  1, 1, 30, 'SUPERVISOR FATURAMENTO', 1,
  1, 'A', 1, 'Nota promissória rural emitida nos termos do Decreto-Lei nº 167/1967.', 1,
  100, 4, 'CB', '1', 0,
  1, 0.5, 1, 15,
  'Funrural', 1.5, 2.05, 10, 2101002,
  'Contribuição ao Funrural incidente sobre a folha de pagamento: alíquota <aliquota_funrural>%, valor R$ <valor_funrural>.',
  'Funrural retido sobre a receita bruta da comercialização (Lei nº 8.212/91, art. 25): <aliquota_funrural>%, R$ <valor_funrural>.',
  1.2, 0.1, 0.2,
  1.7, 0.1, 0.25,
  11, 12, 13,
  'A', 1, 2, 'Devolução de animais de pessoa física',
  1, 0,
  1, 2, 1.101, 2.101, 3,
  1, 'GADO-COMPL', 'Complemento de preço de gado bovino',
  5.201, 6.201, 4, 3,
  4,
  1, 1, 11, 1, 1,
  2, 3, 3,
  0, NULL, NULL,
  'Toledo 9098 - Plataforma 2', 1, 'LPT1', 1, 'LPT2',
  14.500, 2.250,
  120, TIME '06:00', TIME '02:00', '',
  'Curral de Recepção 01', 'Medir o pH no contrafilé 24 h após o abate; carcaças acima de 5,8 são desclassificadas.',
  8, 2,
  'IDA', 3, 1,
  10, 20, 21, 11,
  12, 22, 52.5,
  1106001, 120, 1106002, 1,
  'Gado adquirido para abate. ICMS diferido conforme RICMS/MS.', 'Valor líquido a pagar ao produtor', 1,
  5, 2, 1, 1,
  1);

INSERT INTO orvik_pec.parametros (codigo_empresa, dias_limite_abate, funcao, ativa_alcada_compra,
  sequencial_grupo_icms, unidade_medida_nota_entrada, serie, agrupar_itens_valor_unitario,
  funrural_pessoa_fisica, funrural_pessoa_juridica, tipo_imposto_funrural,
  funrural_pf_contribuicao, funrural_pf_gilral, funrural_pf_senar,
  funrural_pj_contribuicao, funrural_pj_gilral, funrural_pj_senar,
  descontar_fundeinfra, descricao_campo_fundeinfra, aliquota_fundeinfra, tipo_imposto_fundeinfra,
  categoria_a_prazo, categoria_a_vista, natureza_dentro_estado, natureza_fora_estado,
  categoria_devolucao_entrada, categoria_devolucao_saida,
  fundesa_calcular, fundesa_codigo_tipo_imposto, fundesa_codigo_indice,
  local_recebimento_animais, utiliza_class_auto_carcaca, id_api_class_auto_carcaca, id_qualidade_carcaca_ia,
  tipo_lote_abate, habilitado_ue, empenho_adiantamento, empenho_funrural)
VALUES (2, 45, NULL, 1,
  4, 'KG', '2', 1,
  1.5, 2.05, 10,
  1.2, 0.1, 0.2,
  1.7, 0.1, 0.25,
  1, 'Desc. Fundeinfra', 1.65, 15,
  1, 2, 1.101, 2.101,
  4, 3,
  1, 16, 10,
  'Curral Principal GO', 2, 1, 1,
  'M', 1, 1106001, 2101002);

INSERT INTO orvik_pec.parametros_natureza_operacao (id_parametros_nat_operacao, codigo_empresa,
       sequencial_categoria_entrada, natureza_dentro_estado, natureza_fora_estado, gera_financeiro) VALUES
  (1, 1, 5, 1.101, 2.101, 1), (2, 2, 5, 1.101, 2.101, 1);
ALTER SEQUENCE orvik_pec.sq_parametros_nat_operacao RESTART WITH 3;
INSERT INTO orvik_pec.parametros_tfsa (id_parametros_tfsa, codigo_empresa, id_especie_gado, aliquota, tipo) VALUES
  (1, 1, 1, 0.250000, 'A'), (2, 1, 2, 0.250000, 'A'), (3, 1, 5, 0.150000, 'V');
ALTER SEQUENCE orvik_pec.sq_parametros_tfsa RESTART WITH 4;
INSERT INTO orvik_pec.parametros_fundesa (id_parametros_fundesa, codigo_empresa, id_grupo_especie, valor_indice) VALUES
  (1, 2, 1, 0.2100), (2, 2, 2, 0.2100), (3, 2, 3, 0.1500);
ALTER SEQUENCE orvik_pec.sq_parametros_fundesa RESTART WITH 4;
INSERT INTO orvik_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, categoria_entrada_isenta,
       codigo_fornecedor_isento) VALUES (1, 2, 5, NULL), (2, 2, NULL, 1001);
ALTER SEQUENCE orvik_pec.sq_parametros_fundeinfra RESTART WITH 3;
INSERT INTO orvik_pec.parametros_permite_alt_pesagem (id_param_permite_alt_pesagem, codigo_empresa, usuario) VALUES
  (1, 1, 'gerente');
ALTER SEQUENCE orvik_pec.sq_param_permite_alt_pesagem RESTART WITH 2;
INSERT INTO orvik_pec.tara_grupo_especie (id_tara_grupo_especie, id_grupo_especie, tara, codigo_empresa) VALUES
  (1, 1, 15.000, 1), (2, 3, 18.500, 1);
ALTER SEQUENCE orvik_pec.sq_tara_grupo_especie RESTART WITH 3;

-- Purchase orders, their instalments, closed settlements and the payables of
-- the settlements, around today (orders 101, 103, 105 and 107 are bought
-- through the windows by db/demo/generate).
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate,
       id_entidade_proprietario) VALUES
  (102, 1, 'AC', CURRENT_DATE - 6, 5002),
  (104, 1, 'CA', CURRENT_DATE + 2, 5001),
  (106, 1, 'AC', CURRENT_DATE - 8, 5004),
  (201, 2, 'AP', CURRENT_DATE, 5003);
ALTER SEQUENCE orvik_pec.sq_ordem_compra_gado RESTART WITH 202;
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, porcentagem, data, valor_parcela) VALUES
  (4, 104, 1, 100, CURRENT_DATE + 3, 61200.00),
  (7, 106, 1, 100, CURRENT_DATE + 4, 74300.00),
  (8, 201, 1, 100, CURRENT_DATE + 1, 112480.00);
UPDATE orvik_pec.forma_pagamento_ordem_compra
  SET forma_pagamento = CASE codigo_forma_pagamento WHEN 1 THEN 'VI' ELSE 'PR' END;
ALTER SEQUENCE orvik_pec.sq_forma_pagamento_compra RESTART WITH 9;
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data_acerto, encerrado, situacao_acerto) VALUES
  (1, 102, CURRENT_DATE - 4, 1, 'C'), (2, 106, CURRENT_DATE - 6, 1, 'C');
ALTER SEQUENCE orvik_pec.sq_acerto RESTART WITH 4;
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
       sequencial_especie_titulo, numero_titulo, codigo_fornecedor, data_emissao, data_vencimento,
       valor, abatimento, valor_pago) VALUES
  (5001, 1, 1, 2, 'NPR 102/1', 1001, CURRENT_DATE - 4, CURRENT_DATE + 2, 64815.40, 0, 0),
  (5002, 1, 1, 2, 'NPR 102/2', 1001, CURRENT_DATE - 4, CURRENT_DATE + 9, 64815.40, 0, 0),
  (5003, 1, 1, 2, 'NPR 106/1', 1001, CURRENT_DATE - 6, CURRENT_DATE + 4, 73988.15, 0, 0);
ALTER SEQUENCE orvik_fin.sq_titulo_pagar RESTART WITH 5004;
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_especie_titulo,
       data, percentagem, valor, situacao_pagamento, sequencial_titulo_pagar) VALUES
  (1, 1, 2, CURRENT_DATE + 2, 50, 64815.40, 'C', 5001),
  (2, 1, 2, CURRENT_DATE + 9, 50, 64815.40, 'C', 5002),
  (3, 2, 2, CURRENT_DATE + 4, 100, 73988.15, 'C', 5003);
ALTER SEQUENCE orvik_pec.sq_acerto_forma_pagamento RESTART WITH 4;

-- Daily purchase limits; bought and invoiced as the limit window computes them.
INSERT INTO orvik_pec.alcada_compra_diaria (id_alcada_compra_diaria, codigo_empresa, data, caixa_previsto)
SELECT row_number() OVER (ORDER BY e.codigo_empresa, d.dia), e.codigo_empresa, d.dia,
       CASE WHEN e.codigo_empresa = 1 THEN 1500000.00 ELSE 150000.00 END
FROM (VALUES (1), (2)) AS e (codigo_empresa)
CROSS JOIN LATERAL (SELECT CAST(CURRENT_DATE + n AS date) AS dia
                    FROM generate_series(-2, CASE WHEN e.codigo_empresa = 1 THEN 31 ELSE 5 END) AS n) d;
DO $$ BEGIN
  PERFORM setval('orvik_pec.sq_alcada_compra_diaria',
                 (SELECT CAST(MAX(id_alcada_compra_diaria) AS bigint) FROM orvik_pec.alcada_compra_diaria));
END $$;
UPDATE orvik_pec.alcada_compra_diaria a SET
  valor_comprado = (SELECT COALESCE(SUM(f.valor_parcela), 0)
                    FROM orvik_pec.forma_pagamento_ordem_compra f
                    JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado
                    WHERE o.codigo_empresa = a.codigo_empresa AND f.data = a.data AND f.valor_parcela > 0
                      AND o.situacao NOT IN ('PE', 'CA')
                      AND NOT EXISTS (SELECT 1 FROM orvik_pec.acerto ac
                                      WHERE ac.id_ordem_compra_gado = o.id_ordem_compra_gado AND ac.encerrado = 1)),
  valor_faturado = (SELECT COALESCE(SUM(pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar)), 0)
                    FROM orvik_pec.acerto_forma_pagamento fp
                    JOIN orvik_pec.acerto ac ON ac.id_acerto = fp.id_acerto AND ac.encerrado = 1
                    JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = ac.id_ordem_compra_gado
                    JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar
                    WHERE o.codigo_empresa = a.codigo_empresa AND fp.situacao_pagamento = 'C'
                      AND t.data_vencimento = a.data);
UPDATE orvik_pec.alcada_compra_diaria
SET caixa_disponivel = caixa_previsto - (valor_comprado + valor_faturado);
