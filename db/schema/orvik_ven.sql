-- Schema ORVIK_VEN: entities and sales.
CREATE TABLE orvik_ven.entidade (
  id_entidade  numeric(10) PRIMARY KEY,
  nome         varchar(100) NOT NULL,
  ativa        numeric(1) DEFAULT 1
);

CREATE TABLE orvik_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao   varchar(60),
  ativa       numeric(1) DEFAULT 1
);
