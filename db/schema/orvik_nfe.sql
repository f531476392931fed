-- Schema ORVIK_NFE: electronic fiscal documents.
-- SITUACAO 'A' authorised; FORMA_EMISSAO 1 normal emission (others: contingency).
CREATE SEQUENCE orvik_nfe.sq_nota_fiscal;
CREATE TABLE orvik_nfe.nota_fiscal (
  id_nota_fiscal         numeric(12) PRIMARY KEY DEFAULT nextval('orvik_nfe.sq_nota_fiscal'),
  sequencial_nota_saida  numeric(12) REFERENCES orvik_mat.nota_saida,
  chave_acesso           varchar(44),
  situacao               varchar(1),
  forma_emissao          numeric(1) DEFAULT 1,
  -- the note's own sequential (incoming or outgoing) and who issued it
  -- (0 the plant itself)
  sequencial_nota        numeric(12),
  emitente               numeric(1)
);
CREATE INDEX nota_fiscal_nota_saida ON orvik_nfe.nota_fiscal (sequencial_nota_saida);

-- Connection of each company to the outside e-document manager.
-- EDOC_SENHA holds the sealed form (orvik::Encrypt); EDOC_DELIMITADOR is the
-- field separator of the manager's replies ("|" when empty).
CREATE TABLE orvik_nfe.parametros (
  codigo_empresa    numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  edoc_host         varchar(200),
  edoc_porta        varchar(10),
  edoc_grupo        varchar(60),
  edoc_usuario      varchar(60),
  edoc_senha        varchar(400),
  edoc_delimitador  varchar(5)
);
