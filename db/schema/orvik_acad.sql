-- Schema ORVIK_ACAD: courses and registrations of the academic titles.
CREATE TABLE orvik_acad.pessoa (
  id_pessoa  numeric(10) PRIMARY KEY,
  nome       varchar(100) NOT NULL
);
CREATE TABLE orvik_acad.curso (
  id_curso        numeric(10) PRIMARY KEY,
  descricao       varchar(100) NOT NULL,
  codigo_empresa  numeric(4) NOT NULL
);
CREATE TABLE orvik_acad.serie (
  id_serie   numeric(10) PRIMARY KEY,
  id_curso   numeric(10) NOT NULL REFERENCES orvik_acad.curso,
  descricao  varchar(60)
);
-- A registration of a person in a course year; the contracting person pays.
CREATE TABLE orvik_acad.matricula (
  id_matricula           numeric(10) PRIMARY KEY,
  id_serie               numeric(10) NOT NULL REFERENCES orvik_acad.serie,
  id_pessoa_matriculada  numeric(10) REFERENCES orvik_acad.pessoa,
  id_pessoa_contratante  numeric(10) REFERENCES orvik_acad.pessoa,
  ano                    numeric(4),
  situacao               varchar(20)
);
