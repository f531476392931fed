-- Schema ORVIK_FIS: companies and fiscal data.
CREATE TABLE orvik_fis.empresa (
  codigo_empresa   numeric(4) PRIMARY KEY,
  razao_social     varchar(100) NOT NULL,
  nome_fantasia    varchar(60),
  cgc              varchar(18),
  inscricao_estadual varchar(20),
  endereco         varchar(100),
  cidade           varchar(60),
  uf               varchar(2),
  fax              varchar(20),
  codigo_pais      numeric(4) DEFAULT 55,
  ramo_atividade   varchar(60),
  logotipo         bytea
);
