-- Schema ORVIK_GER: budget commitments and cost objects.
-- With the unified chart of accounts a commitment code is a ledger account number.
CREATE TABLE orvik_ger.empenho (
  codigo_empenho            numeric(12) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  ativo                     numeric(1) DEFAULT 1,
  tipo_empenho_financeiro   numeric(1) DEFAULT 1
);

CREATE TABLE orvik_ger.objeto_custo (
  codigo_objeto_custo  numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  ativo                numeric(1) DEFAULT 1
);
