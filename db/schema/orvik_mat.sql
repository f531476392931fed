-- Schema ORVIK_MAT: materials, incoming notes and the integration console.
-- CFOP codes are kept as numbers with three decimals (5.101).
CREATE TABLE orvik_mat.natureza_operacao (
  codigo_natureza_operacao  numeric(5,3) PRIMARY KEY,
  nome                      varchar(120) NOT NULL,
  -- 'E' incoming, 'S' outgoing
  operacao                  varchar(1),
  tipo_natureza             varchar(2)
);

-- Categories of incoming notes. VISIBILIDADE 'F': offered to the incoming invoicing.
CREATE SEQUENCE orvik_mat.sq_categoria_nota_entrada;
CREATE TABLE orvik_mat.categoria_nota_entrada (
  sequencial_categoria_entrada  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_categoria_nota_entrada'),
  descricao                     varchar(60) NOT NULL,
  ativa                         numeric(1) DEFAULT 1,
  nota_complemento              numeric(1) DEFAULT 0,
  visibilidade                  varchar(1),
  imprime_nota_devolucao        numeric(1) DEFAULT 0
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

CREATE TABLE orvik_mat.almoxarifado (
  codigo_almoxarifado  numeric(6) PRIMARY KEY,
  descricao            varchar(60) NOT NULL
);

-- Suppliers; SITUACAO 'A' active.
CREATE TABLE orvik_mat.fornecedor (
  codigo_fornecedor  numeric(10) PRIMARY KEY,
  razao_social       varchar(100) NOT NULL,
  situacao           varchar(1) DEFAULT 'A'
);

-- States of the country, shared by every company.
CREATE TABLE orvik_mat.estado (
  uf                varchar(2) PRIMARY KEY,
  nome              varchar(60) NOT NULL,
  imprime_gta_nota  numeric(1) DEFAULT 0
);

-- Outside services of the integration console.
CREATE TABLE orvik_mat.integracao_api (
  id_integracao_api  numeric(10) PRIMARY KEY,
  nome               varchar(100) NOT NULL,
  url                varchar(400)
);
