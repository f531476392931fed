-- Schema ORVIK_MAT: materials, incoming notes and the integration console.
-- CFOP codes are kept as numbers with three decimals (5.101).
CREATE TABLE orvik_mat.natureza_operacao (
  codigo_natureza_operacao  numeric(5,3) PRIMARY KEY,
  nome                      varchar(120) NOT NULL,
  -- 'E' incoming, 'S' outgoing
  operacao                  varchar(1),
  tipo_natureza             varchar(2),
  -- DIEF ST operation (ORVIK_FIS.V_OP_ST_DIEF_SAIDA) with and without ST amount
  operacao_st_dief          numeric(2),
  operacao_st_dief_sem      numeric(2),
  -- 1: a CFOP of fuel notes (the item's product needs an ANP code)
  cfop_combustivel          numeric(1) DEFAULT 0,
  -- 1: a remittance for the formation of an export batch
  remessa_formacao_lote     numeric(1) DEFAULT 0
);

-- Categories of incoming notes. VISIBILIDADE 'F': offered to the incoming invoicing.
CREATE SEQUENCE orvik_mat.sq_categoria_nota_entrada;
CREATE TABLE orvik_mat.categoria_nota_entrada (
  sequencial_categoria_entrada  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_categoria_nota_entrada'),
  descricao                     varchar(60) NOT NULL,
  ativa                         numeric(1) DEFAULT 1,
  nota_complemento              numeric(1) DEFAULT 0,
  visibilidade                  varchar(1),
  imprime_nota_devolucao        numeric(1) DEFAULT 0,
  -- 1: a freight category
  frete                         numeric(1) DEFAULT 0,
  contabilizar                  numeric(1) DEFAULT 0,
  -- the SEFAZ payment method of its notes ('99' others, with a description)
  forma_pgto_sefaz              varchar(2),
  desc_meio_pagamento_sefaz     varchar(100),
  -- EFD model code of its notes
  modelo_efd                    varchar(2),
  -- 'N': its notes move no stock; the movement type that reverses one (an
  -- NF-e of origin 'ES' needs it)
  movimenta_estoque             varchar(1) DEFAULT 'S',
  tipo_movimentacao_estorno     numeric(10)
);

CREATE TABLE orvik_mat.unidade_medida (
  codigo_unidade_medida        varchar(6) PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  visivel_faturamento_entrada  numeric(1) DEFAULT 0
);

-- Stock movement types; OPERACAO 'E' entry, 'S' exit.
CREATE TABLE orvik_mat.tipo_movimentacao (
  codigo_tipo_movimentacao  numeric(6) PRIMARY KEY,
  descricao                 varchar(60) NOT NULL,
  operacao                  varchar(1) NOT NULL
);

-- Warehouses. TERCEIROS 2: stock of a third party (ID_ENTIDADE_RELACIONADA).
CREATE TABLE orvik_mat.almoxarifado (
  codigo_almoxarifado      numeric(6) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  codigo_empresa           numeric(4),
  terceiros                numeric(1) DEFAULT 0,
  id_entidade_relacionada  numeric(10),
  ativo                    numeric(1) DEFAULT 1
);
-- The stock rows of a warehouse: the materials it holds.
CREATE TABLE orvik_mat.estoque (
  codigo_almoxarifado  numeric(6) NOT NULL,
  codigo_material      numeric(10) NOT NULL,
  quantidade           numeric(15,4) DEFAULT 0,
  PRIMARY KEY (codigo_almoxarifado, codigo_material)
);

CREATE TABLE orvik_mat.endereco_almoxarifado (
  id_endereco_almoxarifado  numeric(10) PRIMARY KEY,
  codigo_almoxarifado       numeric(6) NOT NULL REFERENCES orvik_mat.almoxarifado ON DELETE CASCADE,
  descricao                 varchar(60) NOT NULL
);
CREATE VIEW orvik_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, descricao, terceiros, id_entidade_relacionada, ativo, codigo_empresa,
         descricao AS nome
  FROM orvik_mat.almoxarifado;

-- Suppliers; SITUACAO 'A' active, 'I' inactive. BLOQUEADO 1: no payment or
-- purchase may be made with the supplier (SITUACAO_FORNECEDOR answers 'B').
-- ID_ENTIDADE: the supplier's entity (ORVIK_VEN.ENTIDADE), whose ATIVA flag
-- decides whether notes may name it.
CREATE TABLE orvik_mat.fornecedor (
  codigo_fornecedor  numeric(10) PRIMARY KEY,
  razao_social       varchar(100) NOT NULL,
  situacao           varchar(1) DEFAULT 'A',
  nome_fantasia      varchar(60),
  cgc                varchar(20),
  cgc_matriz         varchar(20),
  -- 'J' company, 'F' person
  tipo_pessoa        varchar(1) DEFAULT 'J',
  id_entidade        numeric(10),
  bloqueado          numeric(1) DEFAULT 0,
  cidade             varchar(60),
  -- address, state registration, phone and state ('EX' abroad), as the freight file writes them
  endereco           varchar(100),
  numero             varchar(10),
  bairro             varchar(60),
  inscricao_estadual varchar(20),
  fone               varchar(20),
  uf                 varchar(2),
  -- the commitment a new payable of the supplier takes
  codigo_empenho     numeric(10),
  -- bank data, copied from the last payable saved with other values
  codigo_banco       numeric(4),
  codigo_agencia     varchar(10),
  digito_agencia     varchar(2),
  conta_corrente_fornecedor varchar(20),
  digito_conta_corrente     varchar(2),
  -- '1' current, '2' payment account; the PIX key of its payment instructions
  tipo_conta         varchar(2),
  tipo_chave         varchar(2),
  chave_pix          varchar(100),
  cep                          varchar(9)
);
CREATE INDEX fornecedor_entidade ON orvik_mat.fornecedor (id_entidade);

-- States of the country, shared by every company.
CREATE TABLE orvik_mat.estado (
  uf                varchar(2) PRIMARY KEY,
  nome              varchar(60) NOT NULL,
  imprime_gta_nota  numeric(1) DEFAULT 0,
  -- ORVIK_FIS.REGIAO_UF code ("DE": no DIFAL)
  codigo_regiao_uf  varchar(3),
  -- ICMS rate (percent) on the pauta of cattle bought in the state
  aliquota_icms_gado  numeric(9,4) DEFAULT 0,
  -- the state's tax-authority code (first two digits of an NF-e access key)
  codigo_orgao_sefaz  numeric(2),
  -- the state's time zone as the e-document manager reads it ("-04:00")
  fuso                varchar(6)
);

-- Outside services of the integration console. USUARIO/SENHA: Basic
-- authentication of the service; SENHA holds the sealed form (orvik::Encrypt).
CREATE TABLE orvik_mat.integracao_api (
  id_integracao_api  numeric(10) PRIMARY KEY,
  nome               varchar(100) NOT NULL,
  url                varchar(400),
  usuario            varchar(100),
  senha              varchar(400),   -- sealed (Encrypt), never in clear
  dominio            varchar(200),
  token              varchar(2000),  -- sealed like the password
  validade_token     timestamp(0),   -- the token is renewed at or after this time
  id_integracao_api_principal numeric(10),  -- the API this one belongs to, when any
  -- the boleto registration service: the beneficiary's CNPJ (none: USUARIO, the software house's)
  cnpj_cedente       varchar(18)
);

-- Resources of a service. STORED_PROCEDURE: the resource's service path (or,
-- for the Protheus resources, the server procedure to call);
-- PONTEIRO_INTEGRACAO and ULTIMA_MENSAGEM describe the last call.
CREATE SEQUENCE orvik_mat.sq_integracao_recurso;
CREATE TABLE orvik_mat.integracao_recurso (
  id_integracao_recurso  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_integracao_recurso'),
  id_integracao_api      numeric(10) NOT NULL REFERENCES orvik_mat.integracao_api,
  nome_recurso           varchar(100) NOT NULL,
  stored_procedure       varchar(200),
  frequencia             numeric(10),
  id_job                 numeric(10),
  ponteiro_integracao    timestamp(0),
  ultima_mensagem        varchar(200),
  resolve_automatico     numeric(1) DEFAULT 0
);
CREATE INDEX integracao_recurso_api ON orvik_mat.integracao_recurso (id_integracao_api);

-- One row per call of a resource. RESOLVE_INTEGRACAO 1: still to be resolved;
-- ID_RESOLVE_INTEGRACAO: the later call of the same document that superseded it.
CREATE SEQUENCE orvik_mat.sq_integracao_log;
CREATE TABLE orvik_mat.integracao_log (
  id_integracao_log      numeric(12) PRIMARY KEY,
  id_integracao_recurso  numeric(10) NOT NULL REFERENCES orvik_mat.integracao_recurso,
  timestamp_log          timestamp(0),
  identificador          varchar(200),
  chave                  varchar(200),
  situacao               varchar(100),
  json_envio             text,
  json_retorno           text,
  mensagem_retorno       text,
  resolve_integracao     numeric(1) DEFAULT 0,
  id_resolve_integracao  numeric(12)
);
CREATE INDEX integracao_log_pendente ON orvik_mat.integracao_log
  (id_integracao_recurso, chave, resolve_integracao);

-- Outgoing notes (what the boleto checks and the note numbering read).
-- NOTA_SAIDA: the note's number within its species and series.
CREATE SEQUENCE orvik_mat.sq_nota_saida;
CREATE TABLE orvik_mat.nota_saida (
  sequencial_nota_saida  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_saida'),
  codigo_empresa         numeric(4),
  -- the invoiced note: customer, load, order category, exit date, totals,
  -- freight (TIPO_FRETE 'C' issuer, 'F' addressee), volumes, weights, remarks,
  -- fiscal seal, the rural property, the emitter's row and the complemented note's
  codigo_cliente                numeric(10),
  sequencial_romaneio           numeric(12),
  sequencial_categoria_pedido   numeric(10),
  sequencial_condicao_pagamento numeric(10),
  data_saida                    date,
  total_produtos                numeric(15,2) DEFAULT 0,
  desconto_valor                numeric(15,2) DEFAULT 0,
  valor_ipi                     numeric(15,2) DEFAULT 0,
  despesas_acessorias           numeric(15,2) DEFAULT 0,
  frete                         numeric(15,2) DEFAULT 0,
  tipo_frete                    varchar(1),
  sequencial_transportadora     numeric(10),
  placa_veiculo                 varchar(8),
  uf_placa                      varchar(2),
  quantidade_volumes            numeric(10),
  especie_volumes               varchar(30),
  marca                         varchar(30),
  peso_liquido                  numeric(15,3),
  peso_bruto                    numeric(15,3),
  valor_icms_st                 numeric(15,2) DEFAULT 0,
  observacoes                   varchar(4000),
  observacoes_corpo             varchar(2000),
  observacoes_adicionais        varchar(2000),
  selo_fiscal                   varchar(30),
  id_propriedade_rural          numeric(10),
  id_nota_fiscal                numeric(12),
  id_nota_fiscal_referencia     numeric(12),
  chave_acesso_nfe              varchar(44),
  -- the point of sale (ORVIK_FIN.PDV) an issued consumer note of model 2D came from
  sequencial_ponto_venda        numeric(10),
  nota_saida             numeric(10),
  especie                varchar(5),
  serie                  varchar(3),
  data_emissao           date,
  sequencial_pedido      numeric(12),  -- the sales order the note invoices
  valor_total            numeric(15,2),
  -- states of origin and destination (a trip is interstate when they differ)
  uf                     varchar(2),
  uf_dest                varchar(2),
  -- 1: a re-delivery of goods already invoiced; the note's EFD model code
  reentrega              numeric(1) DEFAULT 0,
  -- the order billed by this note when it was invoiced from a load
  sequencial_pedido_faturado  numeric(12),
  modelo_efd             varchar(2),
  -- SITUACAO 'I' issued (the trip send over the fleet-tracking service takes
  -- only these); a settlement's return note (ORIGEM 'M', typed by hand): 'G'
  -- generated, 'I' printed, 'C' cancelled (reason in OBSERVACOES_LIVROS_FISCAIS), 'R' denied
  situacao                varchar(1),
  origem                 varchar(1),
  nota_manual            numeric(1) DEFAULT 0,
  aliquota_frete         numeric(7,4) DEFAULT 0,
  codigo_indice          numeric(6),
  -- the NF-e purpose of issue (a value return's own)
  finalidade_emissao     numeric(1),
  observacoes_livros_fiscais varchar(400),
  -- the standalone note ('M' origin) besides: supplier, the fiscal coupon it refers
  -- to (point of sale, number, date), discount, collection kind, port of shipment,
  -- cancellation, books and transfer data, the complemented number, the service
  -- activity and weighing
  codigo_fornecedor          numeric(10),
  sequencial_pdv             numeric(10),
  numero_cupom_fiscal        numeric(10),
  data_emissao_cupom_fiscal  date,
  desconto                   numeric(15,2) DEFAULT 0,
  id_especie_cobranca        numeric(10),
  sequencial_porto           numeric(10),
  data_cancelamento          timestamp(0),
  usuario_cancelamento       varchar(63),
  prorrogacao_vencimento     numeric(4) DEFAULT 0,
  sequencial_tipo_transferencia numeric(10),
  numero_livros              varchar(20),
  codigo_empresa_origem      numeric(4),
  sequencial_display         numeric(10),
  numero_complemento         numeric(10),
  codigo_atividade_servico   numeric(10),
  id_pesagem                 numeric(12),
  sequencial_lancamento      numeric(12),
  -- the tax stamp as typed: number, check digit and series
  selo_fiscal_numero     varchar(10),
  selo_fiscal_digito     varchar(2),
  selo_fiscal_serie      varchar(5),
  -- the point-of-sale coupon (ORVIK_PDV.CUPOM) the note was issued for
  id_cupom               numeric(12)
);

CREATE INDEX nota_saida_avulsa ON orvik_mat.nota_saida (codigo_empresa, origem, data_emissao);
CREATE INDEX nota_saida_cupom ON orvik_mat.nota_saida (id_cupom);

-- The pre-printed form numbers of the outgoing notes of companies numbered
-- by form (the invoiced notes' print proposes the highest plus one).
CREATE TABLE orvik_mat.nota_saida_sequencia (
  codigo_empresa         numeric(4) NOT NULL,
  sequencia_nota         numeric(10) NOT NULL,
  sequencial_nota_saida  numeric(12) REFERENCES orvik_mat.nota_saida ON DELETE SET NULL,
  PRIMARY KEY (codigo_empresa, sequencia_nota)
);

-- Divergences found in an outgoing note (the list shows such a note as 'D').
CREATE SEQUENCE orvik_mat.sq_nota_saida_divergencia;
CREATE TABLE orvik_mat.nota_saida_divergencia (
  id_nota_saida_divergencia  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_saida_divergencia'),
  sequencial_nota_saida      numeric(12) NOT NULL REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  descricao                  varchar(400),
  -- the two values that disagree
  valor_a                    varchar(100),
  valor_b                    varchar(100)
);
CREATE INDEX nota_saida_divergencia_nota ON orvik_mat.nota_saida_divergencia (sequencial_nota_saida);

-- Transfers between companies made by an outgoing note.
CREATE TABLE orvik_mat.transferencia (
  id_transferencia        numeric(12) PRIMARY KEY,
  sequencial_nota_saida   numeric(12) REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  codigo_empresa_destino  numeric(4),
  -- the warehouse that receives the goods; its company's database books the incoming note
  codigo_almoxarifado_destino  numeric(6)
);
CREATE INDEX transferencia_nota ON orvik_mat.transferencia (sequencial_nota_saida);
CREATE INDEX nota_saida_romaneio ON orvik_mat.nota_saida (sequencial_romaneio);
CREATE INDEX nota_saida_numeracao ON orvik_mat.nota_saida (codigo_empresa, serie, nota_saida);

-- The NF-e text of an outgoing note as last handed to the emitter:
-- "NOTA FISCAL|1|", a carriage return and the note's block.
CREATE TABLE orvik_mat.arquivo_texto_nfe (
  sequencial_nota_saida  numeric(12) PRIMARY KEY REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  nfe                    text,
  data_criacao           timestamp(0),
  usuario_criacao        varchar(63)
);

-- The service items of a standalone outgoing note (a settlement's return
-- note, for one) with their NF-e tax columns; the unit "KG" prices the weight.
CREATE SEQUENCE orvik_mat.sq_item_nota_servico;
CREATE TABLE orvik_mat.item_nota_servico (
  sequencial_item_nota_servico  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_item_nota_servico'),
  sequencial_nota_saida         numeric(12) NOT NULL REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  sequencial_produto            numeric(10),
  descricao                     varchar(400),
  -- a cattle return item: its species, 'P' product, the return line's kind
  -- ('C' heads, 'V' value) and total, the NCM and the service taxes (0 here)
  id_especie_gado               numeric(10),
  tipo                          varchar(1),
  tipo_devolucao                varchar(1),
  valor_total                   numeric(15,2) DEFAULT 0,
  codigo_ncm                    varchar(10),
  inss                          numeric(15,2) DEFAULT 0,
  irrf                          numeric(15,2) DEFAULT 0,
  iss                           numeric(15,2) DEFAULT 0,
  ipi                           numeric(15,2) DEFAULT 0,
  ipi_valor                     numeric(15,2) DEFAULT 0,
  csll                          numeric(15,2) DEFAULT 0,
  desconto_percentual           numeric(7,4) DEFAULT 0,
  desconto_valor                numeric(15,2) DEFAULT 0,
  -- ICMS rate, base reduction, ICMS situation and deferred ICMS of the item
  icms                          numeric(7,4) DEFAULT 0,
  reducao_base_icms             numeric(7,4) DEFAULT 0,
  situacao_tributaria_icms      varchar(3),
  icms_diferido                 numeric(9,4),
  codigo_tipo_credito_piscofins numeric(4),
  codigo_base_credito_piscofins numeric(4),
  cred_presumido_piscofins      numeric(15,2),
  codigo_natureza_operacao      numeric(5,3),
  codigo_unidade_medida         varchar(6),
  quantidade                    numeric(15,4) DEFAULT 0,
  peso                          numeric(15,3) DEFAULT 0,
  valor_unitario                numeric(15,4) DEFAULT 0,
  valor_desconto                numeric(15,2) DEFAULT 0,
  -- the item's share of the note's freight, set when the note is closed
  valor_frete                   numeric(15,2) DEFAULT 0,
  codigo_situacao_tributaria    varchar(3),
  modalidade_base_icms          numeric(1),
  base_calculo_icms             numeric(15,2),
  aliquota_reducao              numeric(7,4),
  aliquota_icms_nfe             numeric(7,4),
  valor_icms_nfe                numeric(15,2),
  modalidade_base_st            numeric(1),
  aliquota_reducao_st           numeric(7,4),
  base_calculo_st               numeric(15,2),
  aliquota_st                   numeric(7,4),
  valor_st                      numeric(15,2),
  situacao_tributaria_ipi       varchar(3),
  base_calculo_ipi              numeric(15,2),
  aliquota_ipi_nfe              numeric(7,4),
  valor_ipi_nfe                 numeric(15,2),
  situacao_tributaria_pis       varchar(3),
  base_calculo_pis              numeric(15,2),
  aliquota_percentual_pis       numeric(7,4),
  valor_pis_nfe                 numeric(15,2),
  situacao_tributaria_cofins    varchar(3),
  base_calculo_cofins           numeric(15,2),
  aliquota_percentual_cofins    numeric(7,4),
  valor_cofins_nfe              numeric(15,2),
  -- the standalone note's item: asset movement, tax engine results (amounts kept
  -- unrounded where the engine stores them so), ST retained, relief, DIFAL and
  -- poverty fund, presumed credit, manual-base flags and monophasic fuel ICMS
  codigo_produto                 numeric(10),
  valor_unitario_pauta           numeric(20,8),
  id_bem                         numeric(12),
  id_tipo_baixa_bem              numeric(10),
  observacao_baixa_bem           varchar(400),
  codigo_objeto_custo_bem        numeric(10),
  id_local_bem                   numeric(10),
  responsavel_bem                varchar(100),
  observacao_local_bem           varchar(400),
  -- where the asset stood before this note moved it: put back when the note is cancelled
  objeto_custo_bem_anterior      numeric(10),
  id_local_bem_anterior          numeric(10),
  responsavel_bem_anterior       varchar(100),
  situacao_anterior              varchar(1),
  observacao_local_bem_anterior  varchar(400),
  codigo_material                numeric(10),
  base_calculo_icms_st           numeric(20,8),
  valor_icms_st                  numeric(20,8),
  modalidade_icms_st             numeric(1),
  modalidade_icms                numeric(1),
  aliquota_icms_st               numeric(20,8),
  reducao_base_icms_st           numeric(20,8),
  codigo_almoxarifado            numeric(6),
  codigo_produto_anp             varchar(20),
  uf_consumo                     varchar(2),
  despesas_acessorias            numeric(20,8),
  id_natureza_receita_pis_cofins numeric(10),
  id_observacao_pis_cofins       numeric(10),
  base_calculo_iss               numeric(20,8),
  valor_iss                      numeric(20,8),
  iva_inciso                     varchar(20),
  base_calculo_icms_uf_destino   numeric(20,8),
  aliquota_credito_presumido_mt  numeric(20,8),
  aliquota_icms_inter            numeric(20,8),
  aliq_icms_interna_uf_destino   numeric(20,8),
  percentual_combate_pobreza     numeric(20,8),
  percentual_icms_inter_part     numeric(20,8),
  valor_combate_pobreza          numeric(20,8),
  valor_icms_inter_uf_destino    numeric(20,8),
  valor_icms_inter_uf_rem        numeric(20,8),
  aliq_int_reducao_dest_difal    numeric(20,8),
  numero_drawnback               varchar(20),
  descricao_produto_anp          varchar(200),
  formato_icms_st_retido         varchar(5),
  base_calculo_icms_st_retido    numeric(20,8),
  aliquota_icms_st_retido        numeric(20,8),
  aliquota_red_icms_st_retido    numeric(20,8),
  valor_icms_st_retido           numeric(20,8),
  aliquota_desoneracao           numeric(20,8),
  valor_desoneracao              numeric(20,8),
  forma_calculo_difal            varchar(5),
  aliquota_credito_presumido     numeric(20,8),
  aliquota_retencao              numeric(20,8),
  cod_ajuste_credito_presumido   varchar(20),
  id_historico_cred_presumido    numeric(12),
  cod_ajuste_presumido_apuracao  varchar(20),
  motivo_desoneracao_icms        varchar(5),
  cod_ajuste_icms_desonerado     varchar(20),
  possui_resolucao_icms_sefaz    numeric(1) DEFAULT 0,
  base_icms_manual               numeric(1) DEFAULT 0,
  base_icms_st_manual            numeric(1) DEFAULT 0,
  base_pis_manual                numeric(1) DEFAULT 0,
  base_cofins_manual             numeric(1) DEFAULT 0,
  qbcmonoreten                   numeric(20,8),
  adremicmsreten                 numeric(20,8),
  vicmsmonoreten                 numeric(20,8),
  motredadrem                    numeric(1) DEFAULT 9,
  vicmsmonoop                    numeric(20,8),
  vicmsmonodif                   numeric(20,8),
  qbcmonoret                     numeric(20,8),
  adremicmsret                   numeric(20,8),
  vicmsmonoret                   numeric(20,8),
  percentual_destino             numeric(20,8),
  percentual_indice_mistura      numeric(20,8),
  operacao_st_dief               varchar(10)
);
CREATE INDEX item_nota_servico_nota ON orvik_mat.item_nota_servico (sequencial_nota_saida);

-- Assets (ORVIK_FIS.BEM) an outgoing item moves, one row per asset.
CREATE SEQUENCE orvik_mat.sq_item_nota_servico_bem;
CREATE TABLE orvik_mat.item_nota_servico_bem (
  id_item_nota_servico_bem      numeric(12) PRIMARY KEY,
  sequencial_item_nota_servico  numeric(12) NOT NULL REFERENCES orvik_mat.item_nota_servico ON DELETE CASCADE,
  id_bem                        numeric(12) NOT NULL
);
CREATE INDEX item_nota_servico_bem_item ON orvik_mat.item_nota_servico_bem (sequencial_item_nota_servico);

-- Where the goods of an exported item came from, one row per link: a purchase
-- entry note bought for export (indirect export) or an earlier remittance note
-- of an export batch, with the quantity exported through it and the export
-- registration (R.E.). CODIGO_MATERIAL is the item's product's material.
CREATE SEQUENCE orvik_mat.sq_item_nota_exportacao;
CREATE TABLE orvik_mat.item_nota_exportacao (
  id_item_nota_exportacao       numeric(12) PRIMARY KEY,
  sequencial_item_nota_servico  numeric(12) NOT NULL REFERENCES orvik_mat.item_nota_servico ON DELETE CASCADE,
  sequencial_nota_entrada       numeric(12),
  sequencial_nota_saida         numeric(12),
  codigo_material               numeric(10),
  quantidade_exportada          numeric(15,3) DEFAULT 0,
  numero_re                     varchar(20)
);
CREATE INDEX item_nota_exportacao_item ON orvik_mat.item_nota_exportacao (sequencial_item_nota_servico);
CREATE INDEX item_nota_exportacao_entrada ON orvik_mat.item_nota_exportacao (sequencial_nota_entrada, codigo_material);
CREATE INDEX item_nota_exportacao_saida ON orvik_mat.item_nota_exportacao (sequencial_nota_saida, codigo_material);

-- Discounts of an outgoing note: TIPO 'PR' promotional, 'ES' special, 'CO'
-- granted, 'TR' exchange, 'SF' Suframa, 'IC' ICMS waived.
CREATE SEQUENCE orvik_mat.sq_nota_saida_desconto;
CREATE TABLE orvik_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_saida_desconto'),
  sequencial_nota_saida  numeric(12) NOT NULL REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  descricao              varchar(100),
  valor                  numeric(15,2) DEFAULT 0,
  tipo                   varchar(2),
  percentual             numeric(7,4)
);
CREATE INDEX nota_saida_desconto_nota ON orvik_mat.nota_saida_desconto (sequencial_nota_saida);

-- Taxation lines of an outgoing note (as ORVIK_MAT.TRIBUTACAO_ENTRADA of an
-- incoming one): tax type (1 ICMS, 3 PIS, 4 COFINS), taxation type, operation.
CREATE SEQUENCE orvik_fis.sq_tributacao_saida;
CREATE TABLE orvik_fis.tributacao_saida (
  sequencial_tributacao_saida  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_tributacao_saida'),
  sequencial_nota_saida        numeric(12) NOT NULL REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  codigo_tipo_imposto          numeric(6),
  codigo_tipo_tributacao       numeric(6),
  codigo_natureza_operacao     numeric(5,3),
  base_calculo                 numeric(15,2) DEFAULT 0,
  aliquota                     numeric(7,4) DEFAULT 0,
  imposto_debitado             numeric(15,2) DEFAULT 0,
  observacoes                  varchar(400),
  -- the corresponding ICMS rate; ORIGEM 'A' a row the tax package generated
  aliquota_icms_corresp        numeric(7,4),
  origem                       varchar(1)
);
CREATE INDEX tributacao_saida_nota ON orvik_fis.tributacao_saida (sequencial_nota_saida);

-- Incoming fiscal notes. ORIGEM 'F' typed in the note editor, 'E' and 'D'
-- written by other areas; SITUACAO 'F' active, 'C' cancelled, 'R' denied;
-- USO_INTERNO 'I' locks the note; TIPO 'D' devolution, 'C' condemnation;
-- TIPO_FRETE 'C' issuer, 'F' addressee. Codes other than the category and
-- the currency index carry no foreign key; the editor's checks decide.
CREATE SEQUENCE orvik_mat.sq_nota_entrada;
CREATE SEQUENCE orvik_mat.sq_senha_nota;
CREATE TABLE orvik_mat.nota_entrada (
  sequencial_nota_entrada       numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_entrada'),
  codigo_empresa                numeric(4),
  codigo_fornecedor             numeric(10),
  nota_entrada                  numeric(10),
  serie                         varchar(3),
  especie                       varchar(5),
  numero_complemento            numeric(10),
  documento                     varchar(20),
  data_emissao                  date,
  data_entrada                  date,
  total_produtos                numeric(15,2) DEFAULT 0,
  descontos                     numeric(15,2) DEFAULT 0,
  frete                         numeric(15,2) DEFAULT 0,
  despesas_acessorias           numeric(15,2) DEFAULT 0,
  valor_ipi                     numeric(15,2) DEFAULT 0,
  valor_total                   numeric(15,2) DEFAULT 0,
  base_icms                     numeric(15,2) DEFAULT 0,
  valor_icms                    numeric(15,2) DEFAULT 0,
  aliquota_icms                 numeric(7,4) DEFAULT 0,
  isentos_icms                  numeric(15,2) DEFAULT 0,
  outras_icms                   numeric(15,2) DEFAULT 0,
  base_ipi                      numeric(15,2) DEFAULT 0,
  aliquota_ipi                  numeric(7,4) DEFAULT 0,
  isentos_ipi                   numeric(15,2) DEFAULT 0,
  outras_ipi                    numeric(15,2) DEFAULT 0,
  icms_rec_origem               numeric(15,2),
  nota_saida                    numeric(10),
  origem                        varchar(1) DEFAULT 'F',
  situacao                      varchar(1) DEFAULT 'F',
  uso_interno                   varchar(1),
  conferida                     varchar(1) DEFAULT 'N',
  sequencial_categoria_entrada  numeric(10) REFERENCES orvik_mat.categoria_nota_entrada,
  codigo_empenho                numeric(12),
  codigo_objeto_custo           numeric(10),
  sequencial_transportadora     numeric(10),
  tipo_frete                    varchar(1),
  especie_volumes               varchar(30),
  peso_bruto                    numeric(15,3),
  peso_liquido                  numeric(15,3),
  placa_veiculo                 varchar(8),
  uf_placa                      varchar(2),
  id_propriedade_rural          numeric(10),
  id_ordem_compra_gado          numeric(10),
  codigo_indice                 numeric(6) REFERENCES orvik_fin.indice,
  uf                            varchar(2),
  senha                         numeric(12),
  complemento                   numeric(1) DEFAULT 0,
  tipo                          varchar(1),
  observacoes                   varchar(4000),
  observacoes_adicionais        varchar(520),
  impressao_base_icms           numeric(1) DEFAULT 0,
  acerto_pessoa_juridica        numeric(1) DEFAULT 0,
  numero_lote                   varchar(20),
  sequencial_condicao_pagamento numeric(10),
  -- read by the list, written by other areas
  sequencial_lancamento         numeric(12),
  codigo_cliente                numeric(10),
  nota_transferencia            numeric(10),
  valor_transferido             numeric(15,2),
  usuario                       varchar(30),
  ano_livros                    numeric(4),
  numero_livros                 numeric(6),
  data_livro                    date,
  usuario_baixa_divergencia     varchar(30),
  data_baixa_divergencia        date,
  justificativa_baixa_divergen  varchar(400),
  custo_frete                   numeric(15,2),
  -- the note's NF-e record (orvik_nfe.nota_fiscal) and SEFAZ payment method
  id_nota_fiscal                numeric(12),
  forma_pgto_sefaz              varchar(2),
  desc_meio_pagamento_sefaz     varchar(100),
  -- TFSA discount computed for a settlement's note
  desconto_tfsa                 numeric(15,2) DEFAULT 0,
  -- the NF-e access key the emitter gave the note
  chave_acesso_nfe             varchar(44),
  -- the note's EFD model code ("55" NF-e, "01" paper; the category's when empty)
  modelo_efd                   varchar(2),
  -- a complement note: the number and series of the note it complements
  nota_complemento             numeric(10),
  serie_complemento            varchar(3),
  -- the freight letter (ORVIK_FIS.CTE_CARTA_FRETE) the note books
  sequencial_carta_frete       numeric(12),
  -- 1: the plant numbered the note in a series of its own, shared with its
  -- outgoing notes (orvik_mat.numero_nota_propria); 0: the number, series and
  -- species are the issuer's, typed from its document
  numeracao_propria            numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX nota_entrada_carta_frete ON orvik_mat.nota_entrada (sequencial_carta_frete);
-- The items of an incoming note: the material and the quantity received.
CREATE SEQUENCE orvik_mat.sq_item_nota_entrada;
CREATE TABLE orvik_mat.item_nota_entrada (
  sequencial_item_nota_entrada  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_item_nota_entrada'),
  sequencial_nota_entrada       numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  codigo_material               numeric(10) NOT NULL,
  quantidade                    numeric(15,4) DEFAULT 0
);
CREATE INDEX item_nota_entrada_nota ON orvik_mat.item_nota_entrada (sequencial_nota_entrada, codigo_material);

-- The material items of a purchase entry note: quantity, unit and the item's
-- nature of operation (1.501 / 2.501 a purchase for export).
CREATE SEQUENCE orvik_mat.sq_item_entrada;
CREATE TABLE orvik_mat.item_entrada (
  sequencial_item_entrada   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_item_entrada'),
  sequencial_nota_entrada   numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  codigo_material           numeric(10) NOT NULL,
  quantidade                numeric(15,4) DEFAULT 0,
  codigo_unidade_medida     varchar(6),
  codigo_natureza_operacao  numeric(5,3)
);
CREATE INDEX item_entrada_material ON orvik_mat.item_entrada (codigo_material, sequencial_nota_entrada);

CREATE INDEX nota_entrada_empresa ON orvik_mat.nota_entrada (codigo_empresa, data_emissao);
CREATE INDEX nota_entrada_numeracao ON orvik_mat.nota_entrada (codigo_empresa, serie, nota_entrada);
CREATE INDEX nota_entrada_fornecedor ON orvik_mat.nota_entrada (nota_entrada, codigo_fornecedor);
-- An issuer's note is booked once: its number, series and species (the model)
-- under that supplier. A note without series or species carries no fiscal
-- number of a series and may repeat.
CREATE UNIQUE INDEX nota_entrada_numero_emitente
  ON orvik_mat.nota_entrada (codigo_fornecedor, nota_entrada, serie, upper(trim(especie)))
  WHERE numeracao_propria = 0;

-- Every number the plant gave one of its fiscal notes, incoming (numbered by
-- the plant) and outgoing alike, one row per note: a number is given once per
-- company, species and series, whichever table holds the note, cancelled and
-- denied notes included (their numbers are spent). Kept by the notes' own
-- triggers, so a path that forgets the numbering routine still cannot store a
-- second note with a number. Notes without a number above 0, a species or a
-- series hold no number of a series (a category without a series numbers each
-- of its documents 1) and are not kept here.
CREATE TABLE orvik_mat.numero_nota_propria (
  codigo_empresa           numeric(4) NOT NULL,
  especie                  varchar(5) NOT NULL,  -- upper case, trimmed
  serie                    varchar(3) NOT NULL,  -- trimmed
  numero                   numeric(10) NOT NULL,
  sequencial_nota_entrada  numeric(12) UNIQUE,
  sequencial_nota_saida    numeric(12) UNIQUE,
  CONSTRAINT numero_nota_propria_unico PRIMARY KEY (codigo_empresa, especie, serie, numero),
  CHECK ((sequencial_nota_entrada IS NULL) <> (sequencial_nota_saida IS NULL))
);

CREATE FUNCTION orvik_mat.registra_numero_nota() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  v_entrada boolean := TG_TABLE_NAME = 'nota_entrada';
  v_chave   numeric;
  v_numero  numeric;
  v_especie varchar;
  v_serie   varchar;
BEGIN
  IF TG_OP <> 'INSERT' THEN
    IF v_entrada THEN
      DELETE FROM orvik_mat.numero_nota_propria WHERE sequencial_nota_entrada = OLD.sequencial_nota_entrada;
    ELSE
      DELETE FROM orvik_mat.numero_nota_propria WHERE sequencial_nota_saida = OLD.sequencial_nota_saida;
    END IF;
  END IF;
  IF TG_OP = 'DELETE' THEN
    RETURN NULL;
  END IF;
  IF v_entrada THEN
    IF NEW.numeracao_propria <> 1 THEN
      RETURN NULL;
    END IF;
    v_chave := NEW.sequencial_nota_entrada;
    v_numero := NEW.nota_entrada;
  ELSE
    v_chave := NEW.sequencial_nota_saida;
    v_numero := NEW.nota_saida;
  END IF;
  v_especie := upper(trim(NEW.especie));
  v_serie := trim(NEW.serie);
  IF v_numero > 0 AND v_especie <> '' AND v_serie <> '' THEN
    INSERT INTO orvik_mat.numero_nota_propria
      (codigo_empresa, especie, serie, numero, sequencial_nota_entrada, sequencial_nota_saida)
    VALUES (NEW.codigo_empresa, v_especie, v_serie, v_numero,
            CASE WHEN v_entrada THEN v_chave END, CASE WHEN NOT v_entrada THEN v_chave END);
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER nota_saida_numero AFTER INSERT OR DELETE OR UPDATE OF codigo_empresa, especie, serie, nota_saida
  ON orvik_mat.nota_saida FOR EACH ROW EXECUTE FUNCTION orvik_mat.registra_numero_nota();
CREATE TRIGGER nota_entrada_numero
  AFTER INSERT OR DELETE OR UPDATE OF codigo_empresa, especie, serie, nota_entrada, numeracao_propria
  ON orvik_mat.nota_entrada FOR EACH ROW EXECUTE FUNCTION orvik_mat.registra_numero_nota();

-- The NF-e text of an incoming note as last handed to the emitter (as
-- ARQUIVO_TEXTO_NFE for outgoing notes).
CREATE TABLE orvik_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada  numeric(12) PRIMARY KEY REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  nfe                      text,
  data_criacao             timestamp(0),
  usuario_criacao          varchar(63)
);

-- Parameters of incoming notes per company: the mask of a document number (used
-- where the company's country numbers its documents with one).
CREATE TABLE orvik_mat.nota_entrada_parametros (
  codigo_empresa            numeric(4) PRIMARY KEY,
  mascara_numero_documento  varchar(30)
);

-- Materials parameters of a company: how returns of raw material are treated
-- financially (DEVOLUCAO_MT_PRIMA_DEFAULT 'SD' none, 'OC' ...) and whether a
-- return abates the payables, generates an advance or a receivable.
-- COMPLEMENTO_TITULO: the text a note's payable numbers carry after the note's number.
CREATE TABLE orvik_mat.parametro_materiais (
  codigo_empresa                numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  abatimento_titulo_devolucao   numeric(1) DEFAULT 0,
  gera_adiantamento_devolucao   numeric(1) DEFAULT 0,
  gerar_titulo_receber          numeric(1) DEFAULT 0,
  gerar_ocorrencia              numeric(1) DEFAULT 0,
  devolucao_mt_prima_default    varchar(2) DEFAULT 'SD',
  complemento_titulo            varchar(6)
);

-- The financial treatments of raw-material returns (CODIGO, DESCRICAO); the
-- company offers those PARAMETRO_MATERIAIS enables, 'SD' none.
CREATE VIEW orvik_mat.v_devolucao_financeira_default (codigo, descricao) AS
  VALUES (CAST('SD' AS varchar(2)), CAST('Sem Devolução Financeira' AS varchar(60))),
         ('AB', 'Abatimento em Título'),
         ('AD', 'Gera Adiantamento'),
         ('TR', 'Gera Título a Receber'),
         ('OC', 'Gera Ocorrência');

-- NF-e numbers handed out: one counter per company, model and series, shared
-- by the incoming and outgoing notes of the series. MODELO is the notes'
-- species in upper case (or the kind of document, "CTE", when it has none).
-- Written only by orvik_mat.numero_nfe_serie, which never hands out a number
-- at or below the highest one the series holds.
CREATE TABLE orvik_mat.numeracao_nfe (
  codigo_empresa  numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  modelo          varchar(20) NOT NULL,
  serie           varchar(3) NOT NULL DEFAULT '',
  ultimo_numero   numeric(10) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_empresa, modelo, serie)
);

-- The NF-e number each note was given, so that proposing a note's number again
-- (its category left again, its form shown again) hands back the same number.
-- DOCUMENTO is 'E' or 'S' and the incoming or outgoing note's key. A number
-- given to a note that was never stored is a gap of the series, to be voided.
CREATE TABLE orvik_mat.numeracao_nfe_documento (
  codigo_empresa  numeric(4) NOT NULL,
  modelo          varchar(20) NOT NULL,
  serie           varchar(3) NOT NULL DEFAULT '',
  documento       varchar(20) NOT NULL,
  numero          numeric(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, modelo, serie, documento)
);

-- NF-e and NFS-e number ranges voided at the authority through the e-document
-- manager. A row is written without protocol just before the request and
-- completed with the protocol when the manager accepts; the lists show only
-- rows with one. INDICADOR_OPERACAO 0 entry, 1 exit.
CREATE SEQUENCE orvik_mat.sq_inutilizacao_nfe;
CREATE TABLE orvik_mat.inutilizacao_nfe (
  id_inutilizacao_nfe  numeric(12) PRIMARY KEY,
  serie                varchar(3) NOT NULL,
  numero_inicial       numeric(10) NOT NULL,
  numero_final         numeric(10) NOT NULL,
  data_criacao         timestamp(0),
  usuario_criacao      varchar(63),
  motivo               varchar(4000),
  codigo_empresa       numeric(4) REFERENCES orvik_fis.empresa,
  numero_protocolo     varchar(60),
  indicador_operacao   numeric(1) DEFAULT 1
);
CREATE INDEX inutilizacao_nfe_empresa ON orvik_mat.inutilizacao_nfe (codigo_empresa);

-- Taxation lines of an incoming note. CODIGO_TIPO_IMPOSTO: ORVIK_FIS.TIPO_IMPOSTO
-- (1 ICMS, 2 IPI, others the note's other taxes); CODIGO_TIPO_TRIBUTACAO:
-- ORVIK_FIS.TIPO_TRIBUTACAO; IMPOSTO_CALCULADO 1 and ORIGEM 'A' for lines
-- the server generated.
CREATE SEQUENCE orvik_mat.sq_tributacao_entrada;
CREATE TABLE orvik_mat.tributacao_entrada (
  sequencial_tributacao_entrada  numeric(12) PRIMARY KEY,
  sequencial_nota_entrada        numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  codigo_tipo_imposto            numeric(6) NOT NULL REFERENCES orvik_fis.tipo_imposto,
  codigo_tipo_tributacao         numeric(2) NOT NULL DEFAULT 1,
  codigo_natureza_operacao       numeric(5,3),
  base_calculo                   numeric(15,2) DEFAULT 0,
  aliquota                       numeric(9,4) DEFAULT 0,
  imposto_creditado              numeric(15,2) DEFAULT 0,
  observacoes                    varchar(400),
  reducao_base_icms              numeric(9,4) DEFAULT 0,
  id_tributacao_base             numeric(12),
  aliquota_icms_corresp          numeric(9,4),
  imposto_calculado              numeric(1) DEFAULT 0,
  origem                         varchar(1)
);
CREATE INDEX tributacao_entrada_nota ON orvik_mat.tributacao_entrada (sequencial_nota_entrada);

CREATE VIEW orvik_mat.v_tributacao_entrada AS
  SELECT t.*,
         CASE WHEN t.codigo_tipo_imposto = 1 THEN 'ICMS' ELSE 'IPI' END AS tipo_imposto,
         tt.descricao AS tributacao,
         n.nome AS descricao_natureza_operacao
    FROM orvik_mat.tributacao_entrada t
    LEFT JOIN orvik_fis.tipo_tributacao tt ON tt.codigo_tipo_tributacao = t.codigo_tipo_tributacao
    LEFT JOIN orvik_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao;
CREATE INDEX nota_entrada_ordem ON orvik_mat.nota_entrada (id_ordem_compra_gado);

-- Files attached to an incoming note (kept by the note editor).
CREATE SEQUENCE orvik_mat.sq_nota_entrada_anexos;
CREATE TABLE orvik_mat.nota_entrada_anexos (
  id_nota_entrada_anexos   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_entrada_anexos'),
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  descricao                varchar(250) NOT NULL,
  nome_arquivo             varchar(400) NOT NULL,
  arquivo                  bytea
);
CREATE INDEX nota_entrada_anexos_nota ON orvik_mat.nota_entrada_anexos (sequencial_nota_entrada);

-- Due dates of an incoming note: the payables that pay it and how much of it each pays.
CREATE TABLE orvik_mat.vencimentos_nota (
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  codigo_fornecedor        numeric(10),
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  valor_pago               numeric(15,2) DEFAULT 0,
  PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);
CREATE INDEX vencimentos_nota_titulo ON orvik_mat.vencimentos_nota (sequencial_titulo_pagar);

-- Export invoices (ORVIK_VEN.INVOICE) an incoming note belongs to.
CREATE TABLE orvik_mat.nota_entrada_invoice (
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  id_invoice               numeric(12) NOT NULL,
  PRIMARY KEY (sequencial_nota_entrada, id_invoice)
);

-- Return notes (goods sent back to a supplier) and the invoice payments of
-- payables that their value abated.
CREATE SEQUENCE orvik_mat.sq_nota_devolucao;
CREATE TABLE orvik_mat.nota_devolucao (
  sequencial_nota_devolucao  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_devolucao'),
  codigo_empresa             numeric(4),
  codigo_fornecedor          numeric(10),
  numero_nota                numeric(10) NOT NULL,
  data_emissao               date,
  valor_total                numeric(15,2) DEFAULT 0,
  -- the outgoing note the goods came back from
  sequencial_nota_saida      numeric(12)
);
CREATE INDEX nota_devolucao_nota_saida ON orvik_mat.nota_devolucao (sequencial_nota_saida);
CREATE TABLE orvik_mat.nota_devolucao_abatimento (
  sequencial_nota_devolucao  numeric(12) NOT NULL REFERENCES orvik_mat.nota_devolucao ON DELETE CASCADE,
  id_pagamento_fatura        numeric(12) NOT NULL REFERENCES orvik_fin.pagamento_fatura ON DELETE CASCADE,
  valor                      numeric(15,2) DEFAULT 0,
  PRIMARY KEY (sequencial_nota_devolucao, id_pagamento_fatura)
);
CREATE INDEX nota_devolucao_abatimento_pagamento ON orvik_mat.nota_devolucao_abatimento (id_pagamento_fatura);

-- Payment forms of purchases: DIAS after the slaughter (or the document) the
-- payment falls due, TIPO 'VI' cash, 'PR' term.
CREATE TABLE orvik_mat.forma_pagamento (
  codigo_forma_pagamento  numeric(6) PRIMARY KEY,
  descricao               varchar(60) NOT NULL,
  data                    date,
  dias                    numeric(4) DEFAULT 0,
  tipo                    varchar(2)
);

-- Materials of the stock, each of a sales product (SEQUENCIAL_PRODUTO of
-- ORVIK_VEN.PRODUTO) and of an EFD item type.
CREATE TABLE orvik_mat.material (
  codigo_material     numeric(10) PRIMARY KEY,
  descricao           varchar(100),
  sequencial_produto  numeric(10),
  id_tipo_item_efd    numeric(10) REFERENCES orvik_fis.tipo_item_efd,
  codigo_unidade_medida  varchar(6),
  -- 1: a virtual composition (the material is made up of others when shipped)
  composicao_virtual  numeric(1) DEFAULT 0,
  -- the name notes print, 'S' for a service, its classification and default warehouse
  nome                     varchar(100),
  tipo_material            varchar(1),
  id_classificacao_fiscal  numeric(10),
  codigo_almoxarifado      numeric(6),
  -- the fuel's ANP product code and description
  codigo_produto_anp       varchar(20),
  descricao_produto_anp    varchar(200)
);
CREATE INDEX material_produto ON orvik_mat.material (sequencial_produto);

-- 1 when the material is a virtual composition, else 0 (also for an unknown material).
CREATE FUNCTION orvik_mat.composicao_virtual(p_codigo_material numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT CASE WHEN m.composicao_virtual = 1 THEN 1 ELSE 0 END
                     FROM orvik_mat.material m WHERE m.codigo_material = p_codigo_material), 0)
$$;

-- Service activity codes of an electronic service note.
CREATE TABLE orvik_mat.codigo_atividade (
  codigo_atividade  numeric(10) PRIMARY KEY,
  descricao         varchar(200) NOT NULL
);

-- Documents an incoming note refers to, as the outgoing ones below: an NF-e
-- record of the system, or only the access key of a document issued by others.
CREATE SEQUENCE orvik_mat.sq_nota_entrada_documentos;
CREATE TABLE orvik_mat.nota_entrada_documentos (
  id_nota_entrada_documentos   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_entrada_documentos'),
  sequencial_nota_entrada      numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  id_nota_fiscal_referenciada  numeric(12),
  chave_acesso                 varchar(44)
);
CREATE INDEX nota_entrada_documentos_nota ON orvik_mat.nota_entrada_documentos (sequencial_nota_entrada);
-- Documents an outgoing note refers to: an NF-e record of the system, or only
-- the access key of a document issued by others.
CREATE SEQUENCE orvik_mat.sq_nota_saida_documentos;
CREATE TABLE orvik_mat.nota_saida_documentos (
  id_nota_saida_documentos     numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_saida_documentos'),
  sequencial_nota_saida        numeric(12) NOT NULL REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  id_nota_fiscal_referenciada  numeric(12),
  chave_acesso                 varchar(44)
);
CREATE INDEX nota_saida_documentos_nota ON orvik_mat.nota_saida_documentos (sequencial_nota_saida);

-- Containers of an outgoing note named by a service order.
CREATE SEQUENCE orvik_mat.sq_nota_saida_ordem_servico;
CREATE TABLE orvik_mat.nota_saida_ordem_servico (
  id_nota_saida_ordem_servico  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_saida_ordem_servico'),
  sequencial_nota_saida        numeric(12) NOT NULL REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  numero_os                    varchar(20),
  numero_container             varchar(20),
  tipo_container               varchar(20)
);
CREATE INDEX nota_saida_ordem_servico_nota ON orvik_mat.nota_saida_ordem_servico (sequencial_nota_saida);
