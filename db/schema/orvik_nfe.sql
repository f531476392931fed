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
  emitente               numeric(1),
  -- the note's number as the receivables' messages name it
  numero_documento       varchar(20)
);
CREATE INDEX nota_fiscal_nota_saida ON orvik_nfe.nota_fiscal (sequencial_nota_saida);

-- Connection of each company to the outside e-document manager.
-- EDOC_SENHA holds the sealed form (orvik::Encrypt); EDOC_DELIMITADOR is the
-- field separator of the manager's replies ("|" when empty);
-- EDOC_MOTIVOS_CONTINGENCIA the contingency reasons offered, separated by ";".
CREATE TABLE orvik_nfe.parametros (
  codigo_empresa    numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  edoc_host         varchar(200),
  edoc_porta        varchar(10),
  edoc_grupo        varchar(60),
  edoc_usuario      varchar(60),
  edoc_senha        varchar(400),
  edoc_delimitador  varchar(5),
  edoc_serie_scan            varchar(3),
  edoc_motivos_contingencia  varchar(2000),
  impressoras_edoc           varchar(2000)
);

-- Stand-ins for the outside NF-e emitter's own note rows (emitter type 1):
-- the emitter fills them; the conference print reads them through the views
-- VW_NFE2, VW_ITEM_NFE2 and VW_FATURA2 by ID_NOTA_FISCAL. Dates and decimal
-- values the emitter keeps as text are text here too ('YYYY-MM-DD', point).
-- TP_NF 0 entry, 1 exit; IND_PAG 0 at sight, 1 on term, 2 other; MOD_FRETE 0
-- issuer, 1 addressee.
CREATE TABLE orvik_nfe.nfe_emissor (
  id_nota_fiscal   numeric(12) PRIMARY KEY,
  tp_nf            numeric(1),
  n_nf             numeric(9),
  serie            varchar(3),
  chave_acesso     varchar(44),
  nat_op           varchar(60),
  ind_pag          numeric(1),
  d_emi            varchar(10),
  d_sai_ent        varchar(10),
  emit_xnome       varchar(60),
  emit_xlgr        varchar(60),
  emit_nro         varchar(60),
  emit_xbairro     varchar(60),
  emit_xmun        varchar(60),
  emit_uf          varchar(2),
  emit_cep         varchar(8),
  emit_fone        varchar(14),
  emit_cnpj        varchar(14),
  emit_ie          varchar(14),
  dest_xnome       varchar(60),
  dest_cnpj        varchar(14),
  dest_xlgr        varchar(60),
  dest_nro         varchar(60),
  dest_xbairro     varchar(60),
  dest_xmun        varchar(60),
  dest_uf          varchar(2),
  dest_cep         varchar(8),
  dest_ie          varchar(14),
  v_bc             numeric(15,2),
  v_icms           numeric(15,2),
  v_bc_st          numeric(15,2),
  v_st             numeric(15,2),
  v_prod           numeric(15,2),
  v_frete          numeric(15,2),
  v_seg            numeric(15,2),
  v_desc           numeric(15,2),
  v_ipi            numeric(15,2),
  v_outro          numeric(15,2),
  v_nf             numeric(15,2),
  mod_frete        numeric(1),
  transp_xnome     varchar(60),
  transp_cnpj      varchar(14),
  transp_ie        varchar(14),
  transp_xender    varchar(60),
  transp_xmun      varchar(60),
  transp_uf        varchar(2),
  placa            varchar(8),
  uf_placa         varchar(2),
  q_vol            numeric(15),
  esp              varchar(60),
  marca            varchar(60),
  peso_l           numeric(15,3),
  peso_b           numeric(15,3),
  inf_ad_fisco     varchar(2000),
  inf_cpl          varchar(5000)
);
CREATE TABLE orvik_nfe.nfe_emissor_item (
  id_nota_fiscal  numeric(12) NOT NULL REFERENCES orvik_nfe.nfe_emissor ON DELETE CASCADE,
  n_item          numeric(3) NOT NULL,
  c_prod          varchar(60),
  x_prod          varchar(120),
  ncm             varchar(8),
  cst             varchar(3),
  cfop            varchar(4),
  u_com           varchar(6),
  q_com           numeric(15,4),
  v_un_com        varchar(21),
  v_prod          numeric(15,2),
  v_bc            numeric(15,2),
  v_icms          numeric(15,2),
  p_icms          numeric(7,2),
  v_ipi           numeric(15,2),
  p_ipi           numeric(7,2),
  PRIMARY KEY (id_nota_fiscal, n_item)
);
CREATE TABLE orvik_nfe.nfe_emissor_fatura (
  id_nota_fiscal  numeric(12) NOT NULL REFERENCES orvik_nfe.nfe_emissor ON DELETE CASCADE,
  n_dup           varchar(60) NOT NULL,
  dvenc           varchar(10),
  v_dup           numeric(15,2),
  PRIMARY KEY (id_nota_fiscal, n_dup)
);
CREATE VIEW orvik_nfe.vw_nfe2 AS SELECT * FROM orvik_nfe.nfe_emissor;
CREATE VIEW orvik_nfe.vw_item_nfe2 AS SELECT * FROM orvik_nfe.nfe_emissor_item;
CREATE VIEW orvik_nfe.vw_fatura2 AS SELECT * FROM orvik_nfe.nfe_emissor_fatura;
