-- Schema ORVIK_FRO: the fleet.
CREATE SCHEMA IF NOT EXISTS orvik_fro;

-- Makes of the equipment.
CREATE TABLE orvik_fro.marca (
  codigo_marca  numeric(10) PRIMARY KEY,
  descricao     varchar(60) NOT NULL
);

-- Vehicles and other equipment. TIPO_RODADO: '00' trailer, '01' truck, '02'
-- light truck, '03' tractor, '04' cargo van, '05' passenger van.
-- ID_INTEGRACAO_TRAFEGUS: the trip-monitoring provider's code of the vehicle.
CREATE TABLE orvik_fro.equipamento (
  codigo_equipamento      numeric(10) PRIMARY KEY,
  descricao               varchar(100),
  marca                   varchar(60),
  numero_placa            varchar(8),
  uf_placa                varchar(2),
  cidade_placa            varchar(60),
  tipo_rodado             varchar(2),
  id_integracao_trafegus  varchar(40),
  -- the make's row, the trailer plate and the carrier's national registration (RNTRC)
  codigo_marca            numeric(10) REFERENCES orvik_fro.marca,
  placa_carreta           varchar(8),
  rntrc                   varchar(20),
  -- fleet number, tare, fleet type and owner; ATIVO_INATIVO 'A' active;
  -- ID_INTEGRACAO_RAVEX: the vehicle at the routing provider
  numero_patrimonio       varchar(20),
  tara_kg                 numeric(12,3),
  codigo_tipo             numeric(10),
  codigo_proprietario     numeric(10),
  ativo_inativo           varchar(1) DEFAULT 'A',
  id_integracao_ravex     varchar(40)
);

-- Fleet types with their capacities (cubic metres, kilograms) and owners of
-- vehicles (the routing provider knows an owner as carrier); each with its
-- id at the routing provider.
CREATE TABLE orvik_fro.tipo_frota (
  codigo_tipo          numeric(10) PRIMARY KEY,
  descricao            varchar(60) NOT NULL,
  capacidade_m3        numeric(12,3),
  capacidade_kg        numeric(12,3),
  id_integracao_ravex  varchar(40)
);
CREATE TABLE orvik_fro.proprietario (
  codigo_proprietario  numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  cnpj_cpf             varchar(20),
  id_integracao_ravex  varchar(40)
);

-- The vehicles as the fleet screens read them.
CREATE VIEW orvik_fro.v_equipamento AS
  SELECT codigo_equipamento, descricao, marca, numero_placa, uf_placa, tipo_rodado, numero_patrimonio, tara_kg,
         codigo_tipo, codigo_proprietario, ativo_inativo, id_integracao_ravex
  FROM orvik_fro.equipamento;
