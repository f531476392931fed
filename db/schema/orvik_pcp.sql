-- Schema ORVIK_PCP: production planning.
CREATE TABLE orvik_pcp.linha_producao (
  id_linha_producao         numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  descricao                 varchar(60) NOT NULL,
  ativa                     numeric(1) DEFAULT 1,
  -- the line weighs the animals it receives
  pesagem_item_recebimento  numeric(1) DEFAULT 0,
  -- 'M' slaughter lines (the purchase orders plan their kill days on them)
  tipo_processo             varchar(1),
  utiliza_integ_api_kestrova numeric(1) DEFAULT 0
);
CREATE INDEX linha_producao_empresa ON orvik_pcp.linha_producao (codigo_empresa);

-- Sale contracts. SITUACAO 1 awaiting release, 2 in production, 3 suspended,
-- 4 concluded; TIPO 'I' internal consumption, 'E' export; TRADER the
-- representative; CODIGO_INDICE the contract's currency.
CREATE TABLE orvik_pcp.contrato (
  id_contrato     numeric(10) PRIMARY KEY,
  descricao       varchar(100) NOT NULL,
  data_contrato   date,
  valor           numeric(15,2) DEFAULT 0,
  situacao        numeric(1) DEFAULT 1,
  tipo            varchar(1),
  codigo_cliente  numeric(10) REFERENCES orvik_fin.cliente,
  trader          numeric(10) REFERENCES orvik_fin.representante,
  codigo_indice   numeric(6) REFERENCES orvik_fin.indice
);

-- The daily slaughter count reported to the inspection service: the day's
-- figures are closed (FECHAMENTO_DATA set) and SITUACAO 'A' reopens them; the
-- lots the count covers are listed per day.
CREATE SEQUENCE orvik_pcp.sq_sigsif_apuracao_abate;
CREATE TABLE orvik_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate  numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(4) REFERENCES orvik_fis.empresa,
  data                      date NOT NULL,
  fechamento_data           timestamp(0),
  situacao                  varchar(1)
);
CREATE INDEX sigsif_apuracao_abate_data ON orvik_pcp.sigsif_apuracao_abate (data);
CREATE TABLE orvik_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate  numeric(10) NOT NULL REFERENCES orvik_pcp.sigsif_apuracao_abate ON DELETE CASCADE,
  id_lote_abate             numeric(10) NOT NULL,
  PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);

-- Peripherals of a workstation (ESTACAO: the terminal client or computer name,
-- upper case) per company: the serial barcode reader of the payment
-- instructions and the cheque reader (TIPO_LEITOR 'S' serial, 'L' a reader
-- that types into the field). PARIDADE_LEITOR 'Nenhum', 'Par', 'Ímpar', 'Marca', else space;
-- CONTROLE_FLUXO_LEITOR 'Nenhum', 'Hardware', 'Software'.
CREATE TABLE orvik_pcp.parametro_balanca (
  codigo_empresa         numeric(4) NOT NULL,
  estacao                varchar(60) NOT NULL,
  tipo_leitor            varchar(1),
  porta_leitor           varchar(60),
  bits_segundos_leitor   numeric(6),
  bits_dados_leitor      numeric(1),
  bits_parada_leitor     numeric(2,1),
  paridade_leitor        varchar(10),
  controle_fluxo_leitor  varchar(10),
  PRIMARY KEY (codigo_empresa, estacao)
);

-- Production batches of the products shipped (the order items' batches name
-- them): production and validity dates, quantity, weight and total tare.
CREATE TABLE orvik_pcp.lote_entrada (
  id_lote_entrada   numeric(12) PRIMARY KEY,
  data_producao     timestamp(0),
  data_validade     timestamp(0),
  quantidade        numeric(15,3),
  peso              numeric(15,3) DEFAULT 0,
  tara_total        numeric(15,3),
  -- the box or batch: its number, SIF, expedition pallet, slaughter date of its
  -- meat, the production table that made it, and the received product it came from
  numero_caixa          varchar(30),
  codigo_sif            varchar(10),
  id_pallet_expedicao   varchar(30),
  data_abate            timestamp(0),
  id_tabela_pcp         numeric(12),
  id_item_recepcao_produto numeric(12),
  -- the production table's item that made it (its SIF)
  id_item_tabela_pcp    numeric(12)
);
CREATE INDEX lote_entrada_caixa ON orvik_pcp.lote_entrada (numero_caixa);

-- The items of a production table, with the SIF of the plant that made them.
CREATE TABLE orvik_pcp.item_tabela_pcp (
  id_item_tabela_pcp  numeric(12) PRIMARY KEY,
  id_tabela_pcp       numeric(12),
  sif                 varchar(10)
);

-- Production: families of cuts, the production tables (what a deboning run
-- makes), their production orders (with the raw material's slaughter date and
-- SIF), and the quarters of carcass that enter as input batches.
CREATE TABLE orvik_pcp.familia (
  id_familia  numeric(10) PRIMARY KEY,
  descricao   varchar(60) NOT NULL
);
CREATE TABLE orvik_pcp.tabela_pcp (
  id_tabela_pcp  numeric(12) PRIMARY KEY,
  id_familia     numeric(10) REFERENCES orvik_pcp.familia,
  descricao      varchar(60)
);
CREATE TABLE orvik_pcp.ordem_producao (
  id_ordem_producao  numeric(12) PRIMARY KEY,
  id_tabela_pcp      numeric(12) NOT NULL REFERENCES orvik_pcp.tabela_pcp,
  data_abate         timestamp(0),
  sif                varchar(10)
);
CREATE INDEX ordem_producao_tabela ON orvik_pcp.ordem_producao (id_tabela_pcp);
CREATE TABLE orvik_pcp.quarteio (
  id_quarteio        numeric(12) PRIMARY KEY,
  id_lote_entrada    numeric(12) NOT NULL REFERENCES orvik_pcp.lote_entrada,
  id_registro_abate  numeric(12) NOT NULL,
  -- the half-carcass (1 or 2)
  banda              numeric(1)
);
CREATE INDEX quarteio_lote ON orvik_pcp.quarteio (id_lote_entrada);
