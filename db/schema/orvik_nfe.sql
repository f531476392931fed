-- Schema ORVIK_NFE: electronic fiscal documents.
-- SITUACAO 'A' authorised; FORMA_EMISSAO 1 normal emission (others: contingency).
CREATE SEQUENCE orvik_nfe.sq_nota_fiscal;
CREATE TABLE orvik_nfe.nota_fiscal (
  id_nota_fiscal         numeric(12) PRIMARY KEY DEFAULT nextval('orvik_nfe.sq_nota_fiscal'),
  sequencial_nota_saida  numeric(12) REFERENCES orvik_mat.nota_saida,
  chave_acesso           varchar(44),
  situacao               varchar(1),
  forma_emissao          numeric(1) DEFAULT 1
);
CREATE INDEX nota_fiscal_nota_saida ON orvik_nfe.nota_fiscal (sequencial_nota_saida);
