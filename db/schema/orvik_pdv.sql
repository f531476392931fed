-- Schema ORVIK_PDV: points of sale and their coupons (what the CF-e SAT client
-- reads and writes).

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
  forma_impressao   varchar(1)
);

-- Per company. IDENTIFICACAO_AMBIENTE_NFCE 2: test environment.
CREATE TABLE orvik_pdv.parametros (
  codigo_empresa               numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  sat_delimitador              varchar(5),
  cnpj_software_house          varchar(14),
  identificacao_ambiente_nfce  numeric(1) DEFAULT 1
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
  cep             varchar(9)
);
CREATE TABLE orvik_pdv.propriedade_rural (
  id_propriedade_rural  numeric(10) PRIMARY KEY,
  nome                  varchar(100),
  cnpj                  varchar(18),
  endereco              varchar(200),
  numero                varchar(20),
  bairro                varchar(100),
  id_cidade             numeric(10) REFERENCES orvik_pdv.cidade
);

-- Payment kinds; CODIGO_FORMA_PGTO_SEFAZ '01' is cash.
CREATE TABLE orvik_pdv.forma_pagamento (
  id_forma_pagamento       numeric(6) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  codigo_forma_pgto_sefaz  varchar(2) NOT NULL
);

-- A coupon. CPF "00000000000": no buyer. SITUACAO 'A' authorised by the SAT,
-- 'C' cancelled. TXT2: the TX2 text last sent.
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
  modelo_efd                   varchar(2)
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
  valor_cofins               numeric(15,2) DEFAULT 0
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
  origem                varchar(1)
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
  identificacao_perfil         varchar(20)
);
