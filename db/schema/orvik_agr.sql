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
