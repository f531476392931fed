-- Schema ORVIK_AGR: agriculture.
-- Farms of the agricultural customers (an invoiced note may name one as its
-- destination).
CREATE TABLE orvik_agr.propriedade_rural (
  id_propriedade_rural  numeric(10) PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  id_entidade           numeric(10),
  inscricao_estadual    varchar(20),
  endereco              varchar(100),
  cep                   varchar(9),
  telefone              varchar(20),
  -- the farm's town and the way there (the delivery order's itinerary)
  cidade                varchar(60),
  uf                    varchar(2),
  complemento           varchar(200)
);

-- Agronomic prescriptions of farm inputs sold on outgoing notes: the
-- prescription of a product for a culture and pest, the agronomists with
-- their technical-responsibility records, and the prescriptions issued per
-- note item (PKG_EMISSAO_RECEITUARIO).
CREATE TABLE orvik_agr.cultura (
  id_cultura  numeric(10) PRIMARY KEY,
  descricao   varchar(100) NOT NULL
);
CREATE TABLE orvik_agr.praga (
  id_praga     numeric(10) PRIMARY KEY,
  nome_vulgar  varchar(100) NOT NULL
);
CREATE TABLE orvik_agr.forma_aplicacao (
  id_forma_aplicacao  numeric(10) PRIMARY KEY,
  descricao           varchar(100) NOT NULL
);
CREATE TABLE orvik_agr.agronomo (
  id_agronomo  numeric(10) PRIMARY KEY,
  nome         varchar(100) NOT NULL,
  endereco     varchar(100),
  bairro       varchar(60),
  cidade       varchar(60),
  uf           varchar(2),
  cpf          varchar(14),
  crea         varchar(20),
  visto        varchar(20)
);
-- A technical-responsibility record (ART) of an agronomist; ENCERRADO 1 once closed.
CREATE TABLE orvik_agr.agronomo_art (
  id_agronomo_art  numeric(10) PRIMARY KEY,
  id_agronomo      numeric(10) NOT NULL REFERENCES orvik_agr.agronomo,
  numero           numeric(12) NOT NULL,
  encerrado        numeric(1) DEFAULT 0
);
CREATE TABLE orvik_agr.receituario (
  id_receituario         numeric(10) PRIMARY KEY,
  sequencial_produto     numeric(10) NOT NULL,
  id_cultura             numeric(10) NOT NULL REFERENCES orvik_agr.cultura,
  id_praga               numeric(10) REFERENCES orvik_agr.praga,
  id_forma_aplicacao     numeric(10) REFERENCES orvik_agr.forma_aplicacao,
  dose                   numeric(15,4) NOT NULL CHECK (dose > 0),
  codigo_unidade_medida  varchar(6),
  unidade_medida_area    varchar(6),
  numero_aplicacao       varchar(20),
  formulacao             varchar(100),
  concentracao           varchar(100),
  epoca_aplicacao        varchar(200),
  intervalo_seguranca    varchar(100),
  manejo                 text,
  recomendacao           text
);
CREATE INDEX receituario_produto ON orvik_agr.receituario (sequencial_produto, id_cultura);
CREATE SEQUENCE orvik_agr.sq_emissao_receituario;
CREATE SEQUENCE orvik_agr.sq_numero_receita;
-- One issued prescription: the note item it covers and the agronomist's ART.
CREATE TABLE orvik_agr.emissao_receituario (
  id_emissao_receituario  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_agr.sq_emissao_receituario'),
  numero_receita          numeric(12) NOT NULL UNIQUE,
  id_item_saida_produto   numeric(12) NOT NULL,
  id_receituario          numeric(10) NOT NULL REFERENCES orvik_agr.receituario,
  id_agronomo_art         numeric(10) NOT NULL REFERENCES orvik_agr.agronomo_art
);
CREATE INDEX emissao_receituario_item ON orvik_agr.emissao_receituario (id_item_saida_produto);
