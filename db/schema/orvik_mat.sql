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
  operacao_st_dief_sem      numeric(2)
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

-- Suppliers; SITUACAO 'A' active, 'I' inactive. BLOQUEADO 1: no payment or
-- purchase may be made with the supplier (SITUACAO_FORNECEDOR answers 'B').
CREATE TABLE orvik_mat.fornecedor (
  codigo_fornecedor  numeric(10) PRIMARY KEY,
  razao_social       varchar(100) NOT NULL,
  situacao           varchar(1) DEFAULT 'A',
  nome_fantasia      varchar(60),
  cgc                varchar(20),
  -- 'J' company, 'F' person
  tipo_pessoa        varchar(1) DEFAULT 'J',
  id_entidade        numeric(10),
  bloqueado          numeric(1) DEFAULT 0
);
CREATE INDEX fornecedor_entidade ON orvik_mat.fornecedor (id_entidade);

-- States of the country, shared by every company.
CREATE TABLE orvik_mat.estado (
  uf                varchar(2) PRIMARY KEY,
  nome              varchar(60) NOT NULL,
  imprime_gta_nota  numeric(1) DEFAULT 0,
  -- ORVIK_FIS.REGIAO_UF code ("DE": no DIFAL)
  codigo_regiao_uf  varchar(3)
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
  token              varchar(2000)   -- sealed like the password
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

-- Outgoing notes (only what the boleto checks read).
CREATE SEQUENCE orvik_mat.sq_nota_saida;
CREATE TABLE orvik_mat.nota_saida (
  sequencial_nota_saida  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_saida'),
  codigo_empresa         numeric(4),
  numero_nota            numeric(10),
  serie                  varchar(3)
);

-- Incoming notes (what the payables read of them).
CREATE SEQUENCE orvik_mat.sq_nota_entrada;
CREATE TABLE orvik_mat.nota_entrada (
  sequencial_nota_entrada  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_mat.sq_nota_entrada'),
  codigo_empresa           numeric(4),
  codigo_fornecedor        numeric(10),
  numero_nota              numeric(10),
  serie                    varchar(3),
  data_emissao             date,
  data_entrada             date,
  valor_total              numeric(15,2),
  situacao                 varchar(1)
);

-- Due dates of an incoming note: the payables that pay it and how much of it each pays.
CREATE TABLE orvik_mat.vencimentos_nota (
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  codigo_fornecedor        numeric(10),
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE CASCADE,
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
