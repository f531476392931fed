-- Schema ORVIK_GER: budget commitments and cost objects.
-- Groups of commitments. TIPO: 'D' expenses, 'I' non-operating (the only
-- groups a payable may be charged to), others as the plant keeps them.
CREATE TABLE orvik_ger.grupo_empenho (
  codigo_grupo_empenho  numeric(10) PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  tipo                  varchar(1)
);

-- With the unified chart of accounts a commitment code is a ledger account number.
CREATE TABLE orvik_ger.empenho (
  codigo_empenho            numeric(12) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  ativo                     numeric(1) DEFAULT 1,
  tipo_empenho_financeiro   numeric(1) DEFAULT 1,
  codigo_grupo_empenho      numeric(10) REFERENCES orvik_ger.grupo_empenho
);

CREATE TABLE orvik_ger.objeto_custo (
  codigo_objeto_custo  numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  ativo                numeric(1) DEFAULT 1
);

-- Which cost objects a commitment may be charged with in a company.
CREATE TABLE orvik_ger.empenho_conta (
  codigo_empenho       numeric(12) NOT NULL REFERENCES orvik_ger.empenho ON DELETE CASCADE,
  codigo_empresa       numeric(4) NOT NULL,
  codigo_objeto_custo  numeric(10) NOT NULL REFERENCES orvik_ger.objeto_custo ON DELETE CASCADE,
  PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);

-- Cost objects an employee (ORVIK_RH.FUNCIONARIO.CODIGO_FUNCIONARIO) may use.
CREATE TABLE orvik_ger.objeto_custo_funcionario (
  codigo_objeto_custo  numeric(10) NOT NULL REFERENCES orvik_ger.objeto_custo ON DELETE CASCADE,
  codigo_funcionario   numeric(10) NOT NULL,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

-- Distribution tables: shares (PERCENTUAL of 100) of a value by commitment
-- and cost object, applied to a payable's cost lines at once.
CREATE SEQUENCE orvik_ger.sq_tabela_rateio;
CREATE TABLE orvik_ger.tabela_rateio (
  id_tabela_rateio  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ger.sq_tabela_rateio'),
  descricao         varchar(100) NOT NULL
);
CREATE SEQUENCE orvik_ger.sq_tabela_rateio_item;
CREATE TABLE orvik_ger.tabela_rateio_item (
  id_tabela_rateio_item  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ger.sq_tabela_rateio_item'),
  id_tabela_rateio       numeric(10) NOT NULL REFERENCES orvik_ger.tabela_rateio ON DELETE CASCADE,
  codigo_empenho         numeric(12) NOT NULL REFERENCES orvik_ger.empenho,
  codigo_objeto_custo    numeric(10) REFERENCES orvik_ger.objeto_custo,
  percentual             numeric(7,4) NOT NULL
);
CREATE INDEX tabela_rateio_item_tabela ON orvik_ger.tabela_rateio_item (id_tabela_rateio);

-- Direct receipts of receivable titles waiting in the approval workflow
-- (SITUACAO 'P' pending).
CREATE SEQUENCE orvik_ger.sq_recebimento_fatura_wf;
CREATE TABLE orvik_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ger.sq_recebimento_fatura_wf'),
  sequencial_titulo_receber  numeric(12) NOT NULL,
  codigo_tipo_baixa          numeric(6),
  valor_bruto                numeric(15,2),
  valor_liquido              numeric(15,2),
  acrescimo1                 numeric(15,2) DEFAULT 0,
  acrescimo2                 numeric(15,2) DEFAULT 0,
  desconto1                  numeric(15,2) DEFAULT 0,
  desconto2                  numeric(15,2) DEFAULT 0,
  data                       date,
  observacao                 varchar(4000),
  situacao                   varchar(1) DEFAULT 'P',
  usuario                    varchar(63) DEFAULT session_user,
  data_criacao               timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX recebimento_fatura_wf_titulo ON orvik_ger.recebimento_fatura_wf (sequencial_titulo_receber);

-- Invoice payments of payables waiting for the workflow's approval
-- (SITUACAO 'P' pending); the columns of ORVIK_FIN.PAGAMENTO_FATURA.
CREATE SEQUENCE orvik_ger.sq_pagamento_fatura_wf;
CREATE TABLE orvik_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ger.sq_pagamento_fatura_wf'),
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  sequencial_fatura        numeric(12) REFERENCES orvik_fin.titulo_pagar,
  situacao                 varchar(1) DEFAULT 'P',
  data                     date NOT NULL,
  data_criacao             timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  codigo_tipo_baixa        numeric(6),
  usuario                  varchar(63),
  acrescimo1               numeric(15,2) DEFAULT 0,
  acrescimo2               numeric(15,2) DEFAULT 0,
  desconto1                numeric(15,2) DEFAULT 0,
  desconto2                numeric(15,2) DEFAULT 0,
  valor_pago               numeric(15,2) DEFAULT 0,
  valor_liquido            numeric(15,2),
  valor_bruto              numeric(15,2),
  observacao               varchar(4000)
);
CREATE INDEX pagamento_fatura_wf_titulo ON orvik_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

-- Files handed to the approval workflow, by base table (8: cattle purchase
-- orders) and the row's key.
CREATE SEQUENCE orvik_ger.sq_workflow_anexo;
CREATE TABLE orvik_ger.workflow_anexo (
  id_workflow_anexo  numeric(10) PRIMARY KEY,
  id_tabela_base     numeric(4) NOT NULL,
  chave              varchar(60) NOT NULL,
  data_criacao       timestamp(0),
  usuario_criacao    varchar(63),
  nome_anexo         varchar(200),
  anexo              bytea
);
CREATE INDEX workflow_anexo_chave ON orvik_ger.workflow_anexo (id_tabela_base, chave);
