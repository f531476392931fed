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
  tipo_rodado             varchar(2),
  id_integracao_trafegus  varchar(40),
  -- the make's row, the trailer plate and the carrier's national registration (RNTRC)
  codigo_marca            numeric(10) REFERENCES orvik_fro.marca,
  placa_carreta           varchar(8),
  rntrc                   varchar(20)
);
