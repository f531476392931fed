-- Schema ORVIK_FIN: payables and currency indexes.
CREATE SEQUENCE orvik_fin.sq_especie_titulo;
CREATE TABLE orvik_fin.especie_titulo (
  sequencial_especie_titulo  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_especie_titulo'),
  codigo_especie             varchar(6) NOT NULL,
  descricao                  varchar(60) NOT NULL
);
CREATE UNIQUE INDEX especie_titulo_codigo ON orvik_fin.especie_titulo (codigo_especie);

-- Currencies and indexes; CIFRA is the money sign ("R$", "US$").
CREATE TABLE orvik_fin.indice (
  codigo_indice  numeric(6) PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  tipo           varchar(1),
  cifra          varchar(6)
);

-- Value of an index from a date on.
CREATE TABLE orvik_fin.cotacao_indice (
  codigo_indice  numeric(6) NOT NULL REFERENCES orvik_fin.indice ON DELETE CASCADE,
  data           date NOT NULL,
  valor          numeric NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

CREATE TABLE orvik_fin.ocorrencia_pagar (
  id_ocorrencia_pagar  numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL
);

-- Payable titles. DATA_BAIXA stays null while the title is open.
CREATE SEQUENCE orvik_fin.sq_titulo_pagar;
CREATE TABLE orvik_fin.titulo_pagar (
  sequencial_titulo_pagar    numeric(12) PRIMARY KEY,
  codigo_empresa             numeric(4) NOT NULL,
  codigo_empresa_local       numeric(4),
  sequencial_especie_titulo  numeric(10) REFERENCES orvik_fin.especie_titulo,
  numero_titulo              varchar(20),
  codigo_fornecedor          numeric(10),
  data_emissao               date,
  data_vencimento            date NOT NULL,
  data_baixa                 date,
  valor                      numeric(15,2) NOT NULL,
  abatimento                 numeric(15,2) DEFAULT 0,
  valor_pago                 numeric(15,2) DEFAULT 0
);
CREATE INDEX titulo_pagar_vencimento ON orvik_fin.titulo_pagar (codigo_empresa, data_vencimento);
