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

-- Customers (only what the shared routines read).
CREATE TABLE orvik_fin.cliente (
  codigo_cliente  numeric(10) PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  uf              varchar(2)
);

-- Banks and current accounts. A bank's SEQUENCIAL_CONTA_CORRENTE is its
-- default collection account.
CREATE TABLE orvik_fin.conta_corrente (
  sequencial_conta_corrente  numeric(10) PRIMARY KEY,
  codigo_banco               numeric(4),
  numero_conta               varchar(20) NOT NULL,
  digito                     varchar(2)
);
CREATE TABLE orvik_fin.banco (
  codigo_banco               numeric(4) PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  sequencial_conta_corrente  numeric(10) REFERENCES orvik_fin.conta_corrente
);

-- Receivable titles. The collection account is SEQ_CONTA_CORRESPONDENTE, else
-- SEQUENCIAL_CONTA_CORRENTE, else the bank's account.
CREATE SEQUENCE orvik_fin.sq_titulo_receber;
CREATE TABLE orvik_fin.titulo_receber (
  sequencial_titulo_receber  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_receber'),
  codigo_empresa             numeric(4),
  numero_titulo              varchar(20),
  codigo_cliente             numeric(10),
  codigo_banco               numeric(4) REFERENCES orvik_fin.banco,
  id_especie_cobranca        numeric(10),
  sequencial_conta_corrente  numeric(10) REFERENCES orvik_fin.conta_corrente,
  seq_conta_correspondente   numeric(10) REFERENCES orvik_fin.conta_corrente,
  data_vencimento            date,
  valor                      numeric(15,2)
);

-- Titles raised by an outgoing note (ORVIK_MAT.NOTA_SAIDA).
CREATE TABLE orvik_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  sequencial_nota_saida      numeric(12) NOT NULL,
  PRIMARY KEY (sequencial_titulo_receber, sequencial_nota_saida)
);
CREATE INDEX relacionamento_titulo_receber_nota ON orvik_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- Accounts and collection kinds whose boleto printing the bank approved;
-- CHAVE_BOLETO is the scrambled approval key (CriptografaTexto).
CREATE SEQUENCE orvik_fin.sq_homologacao_boleto;
CREATE TABLE orvik_fin.homologacao_boleto (
  id_homologacao_boleto      numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_homologacao_boleto'),
  id_especie_cobranca        numeric(10) NOT NULL,
  sequencial_conta_corrente  numeric(10) NOT NULL REFERENCES orvik_fin.conta_corrente,
  versao_patch               varchar(20),
  homologado                 numeric(1) DEFAULT 0,
  chave_boleto               varchar(4000)
);
CREATE INDEX homologacao_boleto_conta ON orvik_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca);

-- Short due terms of payables released for a user (pkg_titulo_pagar.liberacaovencimentopagar).
CREATE TABLE orvik_fin.liberacao_vencimento_pagar (
  codigo_empresa     numeric(4) NOT NULL,
  codigo_fornecedor  numeric(10) NOT NULL,
  numero_titulo      varchar(20) NOT NULL,
  usuario_liberado   varchar(63) NOT NULL,
  data_vencimento    date NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, data_vencimento)
);
