-- Schema ORVIK_PDV: points of sale and their coupons (what the CF-e SAT client
-- and the e-document window's consumer-receipt operations read and write).

-- A point of sale: address of the e-document manager's SAT service
-- (SAT_IP, SAT_PORTA), the SAT series, version and signature, and how coupons
-- print (FORMA_IMPRESSAO 'E': on the SAT printer NFCE_IMPRESSORA; else PDF).
CREATE TABLE orvik_pdv.pdv (
  sequencial_pdv    numeric(6) PRIMARY KEY,
  codigo_empresa    numeric(4) REFERENCES orvik_fis.empresa,
  descricao         varchar(60),
  sat_ip            varchar(200),
  sat_porta         varchar(10),
  sat_serie         varchar(20),
  sat_versao        varchar(10),
  sat_sign_ac       varchar(400),
  nfce_impressora   varchar(100),
  forma_impressao   varchar(1),
  -- 1: in use. MODO_INTEGRACAO 'ONLINE': transmits through the e-document
  -- manager. TIPO_EMISSAO: the emission type in force (1 normal, 5 FS-DA,
  -- 9 offline), with the contingency's start and reason; TIPO_EMISSAO_CONTINGENCIA
  -- the type its contingency takes (9 when empty or 0) and CONTINGENCIA_FORMA how.
  ativo                      numeric(1) DEFAULT 1,
  modo_integracao            varchar(10) DEFAULT 'ONLINE',
  tipo_emissao               numeric(1) DEFAULT 1,
  contingencia_data          timestamp(0),
  contingencia_motivo        varchar(256),
  contingencia_forma         varchar(30),
  tipo_emissao_contingencia  numeric(1),
  -- the series of its NFC-e
  serie_nota                 varchar(3)
);

-- Per company. IDENTIFICACAO_AMBIENTE_NFCE 2: test environment. The EDOC_
-- columns reach the e-document manager of the company's points of sale
-- (EDOC_SENHA sealed with orvik::Encrypt; EDOC_MOTIVOS_CONTINGENCIA separated
-- by ";"); VERSAO_XML_NFCE and VERSAO_XML the layout versions of its NFC-e and
-- NF-e; the RESP_TECNICO columns the technical person in charge.
CREATE TABLE orvik_pdv.parametros (
  codigo_empresa               numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  sat_delimitador              varchar(5),
  cnpj_software_house          varchar(14),
  identificacao_ambiente_nfce  numeric(1) DEFAULT 1,
  edoc_host                    varchar(200),
  edoc_porta                   varchar(10),
  edoc_grupo                   varchar(60),
  edoc_usuario                 varchar(60),
  edoc_senha                   varchar(400),
  edoc_serie_scan              varchar(3),
  edoc_motivos_contingencia    varchar(2000),
  edoc_delimitador             varchar(5),
  impressoras_edoc             varchar(2000),
  versao_xml_nfce              varchar(5),
  versao_xml                   varchar(5),
  cnpj_resp_tecnico            varchar(14),
  nome_resp_tecnico            varchar(60),
  email_resp_tecnico           varchar(100),
  fone_resp_tecnico            varchar(20)
);
-- The company as its points of sale issue: its tax regime (CRT).
CREATE TABLE orvik_pdv.empresa (
  codigo_empresa      numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  regime_tributario   numeric(1) DEFAULT 3
);
-- Sales parameters of the points of sale: the series of the NF-e they issue.
CREATE TABLE orvik_pdv.parametros_venda (
  codigo_empresa  numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  serie_nfe       varchar(3)
);
CREATE TABLE orvik_pdv.parametro_empresa (
  codigo_empresa           numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  sat_id_modelo_documento  numeric(4)
);

CREATE TABLE orvik_pdv.cidade (
  id_cidade    numeric(10) PRIMARY KEY,
  descricao    varchar(100) NOT NULL,
  uf           varchar(2) NOT NULL,
  codigo_ibge  numeric(7)
);
CREATE TABLE orvik_pdv.cep (
  cep         varchar(9) PRIMARY KEY,
  id_cidade   numeric(10) REFERENCES orvik_pdv.cidade,
  logradouro  varchar(200),
  bairro      varchar(100)
);
CREATE TABLE orvik_pdv.cliente (
  codigo_cliente  numeric(10) PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  cpf_cnpj        varchar(18),
  endereco        varchar(200),
  numero          varchar(20),
  bairro          varchar(100),
  cep             varchar(9),
  fone                  varchar(20),
  inscricao_estadual    varchar(20),
  -- 'E' foreign, 'F' person, 'J' company; NAO_CONTRIBUINTE 1: no ICMS taxpayer
  tipo_pessoa           varchar(1) DEFAULT 'F',
  nao_contribuinte      numeric(1) DEFAULT 0,
  inscricao_suframa     varchar(20)
);
CREATE TABLE orvik_pdv.propriedade_rural (
  id_propriedade_rural  numeric(10) PRIMARY KEY,
  nome                  varchar(100),
  cnpj                  varchar(18),
  endereco              varchar(200),
  numero                varchar(20),
  bairro                varchar(100),
  id_cidade             numeric(10) REFERENCES orvik_pdv.cidade,
  cep                   varchar(9),
  fone                  varchar(20)
);

-- Payment kinds; CODIGO_FORMA_PGTO_SEFAZ '01' is cash, '05' store credit.
CREATE TABLE orvik_pdv.forma_pagamento (
  id_forma_pagamento       numeric(6) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  codigo_forma_pgto_sefaz  varchar(2) NOT NULL,
  ativo                    numeric(1) DEFAULT 1
);

-- Card operators by network (ID_REDE), with the entity whose CPF/CNPJ the
-- coupon names for a card payment.
CREATE TABLE orvik_pdv.operadora_cartao (
  id_operadora_cartao  numeric(10) PRIMARY KEY,
  id_rede              numeric(10),
  descricao            varchar(100) NOT NULL,
  id_entidade          numeric(10)   -- ORVIK_VEN.ENTIDADE
);

-- A coupon. CPF "00000000000": no buyer. SITUACAO 'D' in typing, 'P' in
-- processing, 'A' authorised, 'G' denied, 'C' cancelled, 'B' not transmitted,
-- 'I' ignored by the point of sale. TXT2: the TX2 text last sent; XML_SEFAZ and
-- RETORNO_SEFAZ the authority's XML and the manager's consult reply;
-- LOG_OPERACAO_VENDA the coupon's operation log (rich text), LOG_OPERACAO_ENVIO
-- the last line of a log without control. TIPO_NOTA 'NFCE' or 'NFE' (an NF-e
-- issued at the point of sale).
CREATE SEQUENCE orvik_pdv.sq_cupom;
CREATE TABLE orvik_pdv.cupom (
  id_cupom                   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pdv.sq_cupom'),
  sequencial_pdv             numeric(6) NOT NULL REFERENCES orvik_pdv.pdv,
  codigo_empresa             numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  numero_cupom               numeric(10),
  chave_acesso               varchar(60),
  situacao                   varchar(1),
  criacao_user               varchar(63),
  tipo_emissao_nfce          numeric(1),
  cpf                        varchar(18),
  codigo_cliente             numeric(10) REFERENCES orvik_pdv.cliente,
  id_propriedade_rural       numeric(10) REFERENCES orvik_pdv.propriedade_rural,
  valor_troco                numeric(15,2) DEFAULT 0,
  valor_aproximado_tributos  numeric(15,2) DEFAULT 0,
  valor_total_tributos       numeric(15,2) DEFAULT 0,
  txt2                       text,
  numero_documento           varchar(20),
  serie_nfe                  varchar(20),
  data_autorizacao           timestamp(0),
  -- the order category of the coupon (ORVIK_PDV.CATEGORIA_PEDIDO) and its
  -- EFD model code ('65' when empty)
  sequencial_categoria_pedido  numeric(10),
  modelo_efd                   varchar(2),
  tipo_nota                      varchar(4) DEFAULT 'NFCE',
  serie                          varchar(3),
  senha_chave_acesso             varchar(8),
  criacao_data                   timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  data_emissao                   timestamp(0),
  id_transmitido                 numeric(1) DEFAULT 0,
  numero_protocolo               varchar(30),
  cancelamento_data              timestamp(0),
  cancelamento_motivo            varchar(255),
  cancelamento_user              varchar(63),
  cancelamento_protocolo         varchar(30),
  situacao_ws_offline            varchar(1),
  situacao_cupom_ignorado        varchar(1),
  resolver_contingencia_offline  numeric(1) DEFAULT 0,
  xml_sefaz                      text,
  retorno_sefaz                  text,
  log_operacao_venda             text,
  log_operacao_envio             text,
  email                          varchar(200),
  ie_destinatario                varchar(20),
  observacoes                    varchar(2000),
  descricao_pagamento            varchar(60)
);

-- Items of a coupon with their taxes. CST_ICMS has three digits; ORIGEM 9
-- is sent as 0.
CREATE SEQUENCE orvik_pdv.sq_cupom_item;
CREATE TABLE orvik_pdv.cupom_item (
  id_cupom_item              numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pdv.sq_cupom_item'),
  id_cupom                   numeric(12) NOT NULL REFERENCES orvik_pdv.cupom ON DELETE CASCADE,
  sequencial_ins             numeric(6) NOT NULL,
  sequencial_produto         numeric(10) NOT NULL,   -- ORVIK_VEN.PRODUTO
  unidade                    varchar(6),
  cfop                       varchar(4),
  quantidade                 numeric(15,4) DEFAULT 0,
  valor_unitario             numeric(15,4) DEFAULT 0,
  desconto                   numeric(15,2) DEFAULT 0,
  desconto_venda             numeric(15,2) DEFAULT 0,
  acrescimo                  numeric(15,2) DEFAULT 0,
  acrescimo_venda            numeric(15,2) DEFAULT 0,
  valor_aproximado_tributos  numeric(15,2) DEFAULT 0,
  valor_total_tributos       numeric(15,2) DEFAULT 0,
  origem                     numeric(1) DEFAULT 0,
  cst_icms                   varchar(3),
  aliquota_icms              numeric(7,4) DEFAULT 0,
  cst_pis                    varchar(2),
  base_pis                   numeric(15,2) DEFAULT 0,
  aliquota_pis               numeric(7,4) DEFAULT 0,
  valor_pis                  numeric(15,2) DEFAULT 0,
  cst_cofins                 varchar(2),
  base_cofins                numeric(15,2) DEFAULT 0,
  aliquota_cofins            numeric(7,4) DEFAULT 0,
  valor_cofins               numeric(15,2) DEFAULT 0,
  codigo_barra                 varchar(14),
  base_icms                    numeric(15,2) DEFAULT 0,
  valor_icms                   numeric(15,2) DEFAULT 0,
  reducao_base_icms            numeric(7,4) DEFAULT 0,
  -- the ICMS base modality (also the relief reason the layouts send)
  icms_modalidade              numeric(2),
  base_icms_st                 numeric(15,2) DEFAULT 0,
  valor_icms_st                numeric(15,2) DEFAULT 0,
  margem_st                    numeric(7,4) DEFAULT 0,
  codigo_beneficio_icms        varchar(10),
  valor_desoneracao_beneficio  numeric(15,2) DEFAULT 0,
  cst_ipi                      varchar(2),
  base_ipi                     numeric(15,2) DEFAULT 0,
  aliquota_ipi                 numeric(7,4) DEFAULT 0,
  valor_ipi                    numeric(15,2) DEFAULT 0
);
CREATE INDEX cupom_item_cupom ON orvik_pdv.cupom_item (id_cupom);

-- Payments of a coupon. ORIGEM 'T': through TEF (with its operations), 'M'
-- or empty: typed at the register.
CREATE SEQUENCE orvik_pdv.sq_cupom_recebimento;
CREATE TABLE orvik_pdv.cupom_recebimento (
  id_cupom_recebimento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pdv.sq_cupom_recebimento'),
  id_cupom              numeric(12) NOT NULL REFERENCES orvik_pdv.cupom ON DELETE CASCADE,
  id_forma_pagamento    numeric(6) NOT NULL REFERENCES orvik_pdv.forma_pagamento,
  valor                 numeric(15,2) NOT NULL,
  origem                varchar(1),
  -- 0: the card capture of a cancelled coupon is to be undone
  recebimento_enviado   numeric(1) DEFAULT 1,
  -- a card payment: its operator (or the network and the administrator's
  -- name the terminal gave) and the authorisation
  id_operadora_cartao   numeric(10) REFERENCES orvik_pdv.operadora_cartao,
  id_rede               numeric(10),
  nome_administradora   varchar(100),
  protocolo_autorizacao varchar(40)
);
CREATE INDEX cupom_recebimento_cupom ON orvik_pdv.cupom_recebimento (id_cupom);
-- TEF operations of a payment: 'CRT' purchase, 'CNC' its cancellation.
CREATE TABLE orvik_pdv.cupom_recebimento_tef (
  id_cupom_recebimento  numeric(12) NOT NULL REFERENCES orvik_pdv.cupom_recebimento ON DELETE CASCADE,
  tipo_operacao         varchar(3) NOT NULL
);
CREATE INDEX cupom_recebimento_tef_recebimento ON orvik_pdv.cupom_recebimento_tef (id_cupom_recebimento);

-- Start dates of the technical notes of the fiscal layouts, per company (NULL:
-- every company), document model, layout version and environment ('P'
-- production, 'H' homologation).
CREATE TABLE orvik_pdv.vigencia_nota_tecnica (
  codigo_nota_tecnica  varchar(20) NOT NULL,
  codigo_empresa       numeric(4),
  modelo_documento     varchar(2) NOT NULL,
  versao               varchar(10) NOT NULL,
  ambiente             varchar(1) NOT NULL,
  data_vigencia        timestamp(0) NOT NULL
);
CREATE INDEX vigencia_nota_tecnica_codigo ON orvik_pdv.vigencia_nota_tecnica (codigo_nota_tecnica, modelo_documento);

-- Order categories of the points of sale: the intermediary's CNPJ and the
-- profile the documents name.
CREATE TABLE orvik_pdv.categoria_pedido (
  sequencial_categoria_pedido  numeric(10) PRIMARY KEY,
  descricao                    varchar(60),
  cnpj_intermediador           varchar(14),
  identificacao_perfil         varchar(20),
  -- 1: sales of the category go through an intermediary
  utiliza_intermediador        numeric(1)
);

-- Cash closings of a point of sale; a coupon created before one may no longer
-- be cancelled.
CREATE SEQUENCE orvik_pdv.sq_fechamento;
CREATE TABLE orvik_pdv.fechamento (
  id_fechamento    numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pdv.sq_fechamento'),
  sequencial_pdv   numeric(6) NOT NULL REFERENCES orvik_pdv.pdv,
  data_fechamento  timestamp(0) NOT NULL
);
CREATE INDEX fechamento_pdv ON orvik_pdv.fechamento (sequencial_pdv, data_fechamento);

-- Changes of the emission type of the points of sale.
CREATE SEQUENCE orvik_pdv.sq_pdv_log_tipo_emissao;
CREATE TABLE orvik_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao  numeric(12) PRIMARY KEY,
  sequencial_pdv           numeric(6) NOT NULL REFERENCES orvik_pdv.pdv,
  data                     timestamp(0),
  motivo                   varchar(256),
  tipo_emissao             numeric(1),
  usuario                  varchar(63),
  id_usuario               numeric(10),
  contingencia_forma       varchar(30)
);

-- Batch numbers of the consumer receipts and of the NF-e sent from the points of sale.
CREATE SEQUENCE orvik_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE orvik_pdv.sq_numero_lote_nfe;
