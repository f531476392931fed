-- Schema ORVIK_FIS: companies and fiscal data.
CREATE TABLE orvik_fis.pais (
  id_pais      numeric(6) PRIMARY KEY,
  codigo_pais  numeric(4) NOT NULL,
  nome         varchar(60) NOT NULL,
  -- the central bank's country code of the NF-e (-1 none)
  codigo_bacen                 numeric(5)
);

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
  logotipo         bytea,
  id_pais          numeric(6) REFERENCES orvik_fis.pais,
  -- PIS/COFINS base defaults copied into an ICMS group item's exception
  deduz_icms_pis          numeric(1) DEFAULT 0,
  deduz_icms_cofins       numeric(1) DEFAULT 0,
  deduz_fecp_base_pis     numeric(1) DEFAULT 0,
  deduz_fecp_base_cofins  numeric(1) DEFAULT 0,
  -- 1: the ICMS relief of outgoing items needs a fiscal benefit (relief fields shown)
  exige_beneficio_fiscal_icms  numeric(1) DEFAULT 0,
  -- currency of the company's payables (ORVIK_FIN.INDICE)
  codigo_indice           numeric(6) DEFAULT 1,
  -- 1: the company's services bear ISS
  incide_iss              numeric(1) DEFAULT 0,
  numero           varchar(10),
  -- the address complement and the state registration as a substitute
  -- taxpayer that the NF-e names of the issuer
  complemento      varchar(60),
  inscricao_estadual_st varchar(20),
  fone             varchar(20),
  cep              varchar(10),
  -- 'J' company, 'F' person (how its CGC is formatted)
  tipo_pessoa      varchar(1) DEFAULT 'J',
  -- mail settings of the order e-mail; SENHA_AUTENTICACAO holds the sealed form
  smtp                           varchar(100),
  porta                          numeric(5),
  pop3                           numeric(5),
  porta_internet                 numeric(5),
  possui_conexao_segura_ssl      numeric(1) DEFAULT 0,
  e_mail_comprador               varchar(200),
  utiliza_autenticacao_servidor  numeric(1) DEFAULT 0,
  gravar_senha_autenticacao      numeric(1) DEFAULT 0,
  senha_autenticacao             varchar(400),
  -- boletos: the district and the financial e-mail address of the beneficiary
  bairro                         varchar(60),
  email_financeiro               varchar(200),
  -- what the NF-e text names of the company; SIF its federal inspection number
  inscricao_municipal            varchar(20),
  cnae                           varchar(10),
  sif                            varchar(10),
  -- bank history (ORVIK_FIN.HISTORICO_BANCARIO) proposed for receipts
  codigo_historico_recebimento   numeric(6),
  -- the sender address of the outgoing-invoicing e-mails
  mail_faturamento_saida         varchar(200),
  -- the company's web site (printed on the document without fiscal validity)
  home_page                    varchar(100),
  -- the company's own database as seen from this one: the name of a foreign
  -- server (dblink) of this database; null when it shares this database
  dblink                       varchar(128)
);

-- A branch (codigo_empresa_filial) and the head company it belongs to.
CREATE TABLE orvik_fis.filial (
  codigo_empresa         numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  codigo_empresa_filial  numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
CREATE INDEX filial_filial ON orvik_fis.filial (codigo_empresa_filial);

-- Tax types; codes 1 to 4 are reserved for the note's own taxes.
CREATE TABLE orvik_fis.tipo_imposto (
  codigo_tipo_imposto  numeric(6) PRIMARY KEY,
  descricao            varchar(60) NOT NULL,
  entrada              numeric(1) DEFAULT 0,
  saida                numeric(1) DEFAULT 0
);

-- Tax types a country allows. ALIQUOTA: the rate the server applies when it
-- generates a note's other-tax lines for the country (null: none generated).
CREATE TABLE orvik_fis.pais_tipo_imposto (
  id_pais              numeric(6) NOT NULL REFERENCES orvik_fis.pais,
  codigo_tipo_imposto  numeric(6) NOT NULL REFERENCES orvik_fis.tipo_imposto,
  aliquota             numeric(9,4),
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);

-- Taxation types of a note's tax lines.
CREATE TABLE orvik_fis.tipo_tributacao (
  codigo_tipo_tributacao  numeric(2) PRIMARY KEY,
  descricao               varchar(40) NOT NULL
);
INSERT INTO orvik_fis.tipo_tributacao VALUES
  (1, 'Tributado'), (2, 'Isentas'), (3, 'Outras'), (4, 'Diferença'), (5, 'Substituição Tributária');

-- ICMS tax situations: origin digit and two-digit CST ("060").
CREATE TABLE orvik_fis.situacao_tributaria (
  codigo_situacao_tributaria  varchar(3) PRIMARY KEY,
  descricao                   varchar(120) NOT NULL,
  codigo_tipo_reducao         numeric(1) DEFAULT 0,
  substituicao_tributaria     numeric(1) DEFAULT 0,
  -- 2: the situation carries no ICMS rate
  codigo_tipo_tributacao      numeric(2),
  diferimento                 numeric(1) DEFAULT 0,
  tributacao_monofasica       numeric(1) DEFAULT 0
);

-- IPI tax situations (CST of IPI). CODIGO_TIPO_TRIBUTACAO 1: the situation
-- carries an IPI rate; any other value none.
CREATE TABLE orvik_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi     varchar(3) PRIMARY KEY,
  descricao               varchar(200) NOT NULL,
  codigo_tipo_tributacao  numeric(2),
  -- the situation of the reverse movement (an entry's situation on its return)
  codigo_situacao_ipi_reversa  varchar(3),
  -- 1: taxed at rate zero; OPERACAO 'E' entry, 'S' exit
  tributado_aliquota_zero  numeric(1) DEFAULT 0,
  operacao                 varchar(1) DEFAULT 'S'
);

-- PIS/COFINS tax situations (one code for both taxes). OPERACAO 'E' entry,
-- 'S' exit. CODIGO_TIPO_TRIBUTACAO 1 taxed, 2 without PIS/COFINS (rates and
-- values zero); TRIBUTADO_ALIQUOTA_ZERO 1: taxed at rate zero.
CREATE TABLE orvik_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_tributaria  varchar(3) PRIMARY KEY,
  descricao                   varchar(200) NOT NULL,
  operacao                    varchar(1) NOT NULL,
  codigo_tipo_tributacao      numeric(2),
  tributado_aliquota_zero     numeric(1) DEFAULT 0
);

-- Bases of a PIS/COFINS credit of an entry item (what the credit is taken on).
CREATE TABLE orvik_fis.base_credito_pis_cofins (
  codigo_credito  numeric(4) PRIMARY KEY,
  descricao       varchar(200) NOT NULL
);

-- Types of a PIS/COFINS credit of an entry item.
CREATE TABLE orvik_fis.tipo_credito_pis_cofins (
  codigo_credito  numeric(4) PRIMARY KEY,
  descricao       varchar(200) NOT NULL
);

-- Destination regions of ICMS group items ("DE": no DIFAL applies).
CREATE TABLE orvik_fis.regiao_uf (
  codigo_regiao_uf  varchar(3) PRIMARY KEY,
  descricao         varchar(60) NOT NULL
);

-- Chart of accounts; an account with children takes no entries.
CREATE TABLE orvik_fis.conta_contabil (
  codigo_conta_contabil  numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  conta                  numeric(12) NOT NULL,
  descricao              varchar(100) NOT NULL,
  codigo_conta_superior  numeric(10) REFERENCES orvik_fis.conta_contabil,
  ativa                  numeric(1) DEFAULT 1,
  visivel_financeiro     numeric(1) DEFAULT 1,
  possui_centro_custo    numeric(1) DEFAULT 0
);
CREATE INDEX conta_contabil_conta ON orvik_fis.conta_contabil (conta, codigo_empresa);
CREATE INDEX conta_contabil_superior ON orvik_fis.conta_contabil (codigo_conta_superior);

-- Cost objects an account may be apportioned to (ORVIK_GER.OBJETO_CUSTO codes).
CREATE TABLE orvik_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil  numeric(10) NOT NULL REFERENCES orvik_fis.conta_contabil ON DELETE CASCADE,
  codigo_objeto_custo    numeric(10) NOT NULL,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- Accounting histories of payables.
CREATE SEQUENCE orvik_fis.sq_historico;
CREATE TABLE orvik_fis.historico (
  id_historico      numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_historico'),
  codigo_historico  numeric(6) NOT NULL,
  descricao         varchar(100) NOT NULL
);
CREATE UNIQUE INDEX historico_codigo ON orvik_fis.historico (codigo_historico);

-- ICMS assessment histories of fiscal benefits. TIPO: E deduction, D debit, else credit.
CREATE TABLE orvik_fis.historico_icms (
  id_historico_icms    numeric(10) PRIMARY KEY,
  descricao            varchar(200) NOT NULL,
  tipo                 varchar(1),
  estorno              numeric(1) DEFAULT 0,
  codigo_subitem       varchar(10),
  fundamentacao_legal  varchar(400)
);

-- Accounting switches by name.
CREATE TABLE orvik_fis.parametro_contabil (
  nome     varchar(60) PRIMARY KEY,
  valor_n  numeric,
  valor_c  varchar(400)
);

-- DIEF annex II operations of outgoing ICMS ST (1: ST shown on the note).
CREATE VIEW orvik_fis.v_op_st_dief_saida (codigo, descricao) AS
  VALUES (CAST(1 AS numeric(2)), CAST('Saída com ICMS ST destacado na nota fiscal' AS varchar(100))),
         (2, 'Saída de mercadoria com ICMS ST retido anteriormente'),
         (3, 'Saída de mercadoria com ICMS ST recolhido antecipadamente'),
         (4, 'Saída interna sem destaque de ICMS ST');

-- Ad rem ICMS of single-phase fuels and their validity.
CREATE TABLE orvik_fis.combustiveis_trib_monofasic (
  id_combustivel      numeric(10) PRIMARY KEY,
  descricao           varchar(100),
  adrem_icms          numeric(15,4) NOT NULL,
  unidade_tributavel  varchar(6),
  inicio_vigencia     timestamp(0),
  fim_vigencia        timestamp(0)
);

-- Fiscal classifications (NCM) of products; UNIDADE_TRIBUTAVEL is the taxable unit.
CREATE TABLE orvik_fis.classificacao_fiscal (
  id_classificacao_fiscal  numeric(10) PRIMARY KEY,
  codigo_classificacao     varchar(10) NOT NULL,
  descricao                varchar(254),
  unidade_tributavel       varchar(6),
  cest                     varchar(10),  -- tax-substitution code of the goods
  -- the NCM printed on notes, the IPI situation and rate of outgoing items
  codigo_ncm               varchar(10),
  codigo_situacao_ipi      varchar(3),
  aliquota_ipi             numeric(7,4) DEFAULT 0,
  -- PIS/COFINS of outgoing items (method B): the default, and for final
  -- consumers and natural persons
  codigo_situacao_pis_cofins      varchar(3),
  aliquota_pis                    numeric(7,4),
  aliquota_cofins                 numeric(7,4),
  id_natureza_receita_pis_cofins  numeric(10),
  id_observacao_pis_cofins        numeric(10),
  codigo_situacao_pc_fisica       varchar(3),
  aliquota_pis_fisica             numeric(7,4),
  aliquota_cofins_fisica          numeric(7,4),
  id_natureza_receita_pc_fisica   numeric(10),
  id_observacao_pc_fisica         numeric(10)
);

-- PIS/COFINS of a classification for one customer, and by CFOP for final
-- consumers and natural persons (PC_FISICA) or for the others (PC).
CREATE TABLE orvik_fis.classificacao_fiscal_cliente (
  id_classificacao_fiscal         numeric(10) NOT NULL REFERENCES orvik_fis.classificacao_fiscal ON DELETE CASCADE,
  codigo_cliente                  numeric(10) NOT NULL,
  codigo_situacao_pis_cofins      varchar(3),
  aliquota_pis                    numeric(7,4),
  aliquota_cofins                 numeric(7,4),
  id_natureza_receita_pis_cofins  numeric(10),
  id_observacao_pis_cofins        numeric(10),
  PRIMARY KEY (id_classificacao_fiscal, codigo_cliente)
);
CREATE TABLE orvik_fis.classificacao_fiscal_pc_fisica (
  id_classificacao_fiscal         numeric(10) NOT NULL REFERENCES orvik_fis.classificacao_fiscal ON DELETE CASCADE,
  codigo_natureza_operacao        numeric(5,3) NOT NULL,
  codigo_situacao_pis_cofins      varchar(3),
  aliquota_pis                    numeric(7,4),
  aliquota_cofins                 numeric(7,4),
  id_natureza_receita_pis_cofins  numeric(10),
  id_observacao_pis_cofins        numeric(10),
  PRIMARY KEY (id_classificacao_fiscal, codigo_natureza_operacao)
);
CREATE TABLE orvik_fis.classificacao_fiscal_pc (
  id_classificacao_fiscal         numeric(10) NOT NULL REFERENCES orvik_fis.classificacao_fiscal ON DELETE CASCADE,
  codigo_natureza_operacao        numeric(5,3) NOT NULL,
  codigo_situacao_pis_cofins      varchar(3),
  aliquota_pis                    numeric(7,4),
  aliquota_cofins                 numeric(7,4),
  id_natureza_receita_pis_cofins  numeric(10),
  id_observacao_pis_cofins        numeric(10),
  PRIMARY KEY (id_classificacao_fiscal, codigo_natureza_operacao)
);

-- The ICMS situations for which a company holds a relief benefit.
CREATE TABLE orvik_fis.empresa_beneficio_icms (
  codigo_empresa              numeric(4) NOT NULL,
  codigo_situacao_tributaria  varchar(3) NOT NULL,
  codigo_beneficio            varchar(20),
  PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria)
);

-- Formats of the ICMS ST retained earlier that an outgoing item may name.
CREATE TABLE orvik_fis.formato_icms_st_retido (
  codigo     varchar(5) PRIMARY KEY,
  descricao  varchar(100) NOT NULL
);
CREATE VIEW orvik_fis.vw_formato_icms_st_retido AS
  SELECT codigo, descricao FROM orvik_fis.formato_icms_st_retido;

-- Inconsistencies found by a failed online accounting ("CTB_ONLINE"), for the
-- user to read. Each connection sees only its own rows: the table keeps the
-- backend that wrote them and the view filters on it.
CREATE TABLE orvik_fis.inconsistencia_contabilizacao_dados (
  sessao          integer NOT NULL DEFAULT pg_backend_pid(),
  codigo_empresa  numeric(4),
  data            timestamp(0),
  chave           varchar(100),
  especie         varchar(10),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_sessao ON orvik_fis.inconsistencia_contabilizacao_dados (sessao);
CREATE VIEW orvik_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM orvik_fis.inconsistencia_contabilizacao_dados
  WHERE sessao = pg_backend_pid();

-- What the accounting noted while it ran, before grava_inconsistencia stores it.
CREATE TABLE orvik_fis.inconsistencia_contabil_pendente (
  sessao          integer NOT NULL DEFAULT pg_backend_pid(),
  ordem           bigint GENERATED ALWAYS AS IDENTITY,
  codigo_empresa  numeric(4),
  data            timestamp(0),
  chave           varchar(100),
  especie         varchar(10),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);
CREATE INDEX inconsistencia_contabil_pendente_sessao ON orvik_fis.inconsistencia_contabil_pendente (sessao);

-- CT-e. TIPO_CTE 0 normal, 1 complement, 2 annulment, 3 substitute.
CREATE SEQUENCE orvik_fis.sq_cte;
CREATE TABLE orvik_fis.cte (
  id_cte            numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte'),
  codigo_empresa    numeric(4),
  numero_documento  numeric(10),
  serie             varchar(3),
  situacao          varchar(1),
  tipo_cte          numeric(1) DEFAULT 0,
  arquivo_cte       text,
  xml_cancelamento  text,
  valor_prestacao_servico_total  numeric(15,2),
  data_emissao      timestamp(0),
  valor_total_carga numeric(15,2),
  -- 'CTe' electronic, 'CT' a paper bill; its category
  especie           varchar(5) DEFAULT 'CTe',
  id_categoria_cte  numeric(10),
  -- the ICMS of the service: its CST (00 full, 20 reduced base, 60 withheld
  -- before), base, rate, value, base reduction, and the withheld base, value and rate
  icms_cst              varchar(3),
  icms_base             numeric(15,2),
  icms_aliquota         numeric(7,2),
  icms_valor            numeric(15,2),
  icms_perc_reducao_bc  numeric(7,2),
  icms_st_base_ret      numeric(15,2),
  icms_st_valor_ret     numeric(15,2),
  icms_st_aliquota_ret  numeric(7,2),
  -- access key, emission type (1 normal), model ("57"), who created it and
  -- its remarks
  chave_acesso      varchar(44),
  forma_emissao     numeric(1) DEFAULT 1,
  modelo            varchar(2) DEFAULT '57',
  usuario           varchar(63),
  observacoes       varchar(2000),
  -- the cancellation as pkg_cte.cancelar_cte records it
  justificativa_cancelamento  varchar(400),
  data_cancelamento           timestamp(0),
  usuario_cancelamento        varchar(63),
  -- The TX2 document (ORVIK_FIS.V_CTE gathers what it reads): the text last
  -- generated and the layout version of this CT-e (the company's
  -- VERSAO_MODAL_CTE when empty).
  arquivo_tx2                 text,
  versao_modal                varchar(10),
  cfop                        numeric(4),
  natureza_operacao           varchar(60),
  -- layouts before 3.00: 0 paid, 1 to pay, 2 other
  forma_pagamento             numeric(1),
  tipo_impressao              numeric(1) DEFAULT 1,
  -- 0 normal, 1 subcontract, 2 redispatch, 3 intermediate redispatch,
  -- 4 linked multimodal service
  tipo_servico                numeric(1) DEFAULT 0,
  -- where the service starts and ends (ORVIK_FIN.CIDADE); 0 the receiver
  -- collects the cargo, 1 not
  id_cidade_inicio            numeric(10),
  id_cidade_fim               numeric(10),
  retira                      numeric(1) DEFAULT 1,
  -- the parties (ORVIK_VEN.ENTIDADE): sender, dispatcher, receiver,
  -- consignee, another taker and the delivery place of older layouts;
  -- TOMADOR_PAPEL who takes the service: 0 sender, 1 dispatcher, 2 receiver,
  -- 3 consignee, 4 the other taker
  id_entidade_remetente       numeric(10),
  id_entidade_expedidor       numeric(10),
  id_entidade_recebedor       numeric(10),
  id_entidade_destinatario    numeric(10),
  id_entidade_tomador         numeric(10),
  tomador_papel               numeric(1) DEFAULT 0,
  id_entidade_local_entrega   numeric(10),
  -- the contingency entered, its reason
  data_contingencia           timestamp(0),
  justificativa_contingencia  varchar(256),
  -- the value to receive, the ICMS of the simplified national regime (1),
  -- the relief and its benefit code, the remarks for the tax authority
  valor_receber               numeric(15,2),
  icms_simples_nacional       numeric(1) DEFAULT 0,
  icms_valor_desoneracao      numeric(15,2),
  icms_codigo_beneficio       varchar(10),
  informacoes_fisco           varchar(2000),
  -- road freight: predominant product, the carrier's RNTRC, expected
  -- delivery, full load (1) and the freight payment code (CIOT)
  produto_predominante        varchar(60),
  rntrc                       varchar(8),
  data_previsao_entrega       date,
  lotacao                     numeric(1) DEFAULT 0,
  ciot                        varchar(12),
  -- TIPO_CTE 1 complement: the complemented CT-e; 2 annulment: the annulled
  -- CT-e and the taker's declaration date; 3 substitute: the substituted
  -- CT-e, the annulment CT-e and the taker's document (an NF-e, a CT-e or a
  -- paper document by CNPJ, model, series, number, value and date). Layouts
  -- before 3.00 refer to an earlier CT-e by CHAVE_CTE_REFERENCIADO.
  chave_cte_complementado     varchar(44),
  chave_cte_anulado           varchar(44),
  data_anulacao               date,
  chave_cte_substituido       varchar(44),
  chave_cte_anulacao          varchar(44),
  subst_chave_nfe             varchar(44),
  subst_chave_cte             varchar(44),
  subst_cnpj                  varchar(14),
  subst_modelo                varchar(2),
  subst_serie                 varchar(3),
  subst_numero                varchar(20),
  subst_valor                 numeric(15,2),
  subst_data_emissao          date,
  chave_cte_referenciado      varchar(44),
  -- the interstate ICMS difference of a service to a final consumer (sent
  -- when the destination state's rate is above 0)
  difal_base                  numeric(15,2),
  difal_aliquota_uf_fim       numeric(7,2),
  difal_aliquota_interestadual numeric(7,2),
  difal_percentual_partilha   numeric(7,2),
  difal_valor_uf_fim          numeric(15,2),
  difal_valor_uf_inicio       numeric(15,2),
  fcp_aliquota_uf_fim         numeric(7,2),
  fcp_valor_uf_fim            numeric(15,2),
  -- the manager's side: 1 when the CT-e is closed and may be sent; who sent
  -- it; the authorisation's date and protocol; the cancellation's protocol
  fechado                        numeric(1) DEFAULT 0,
  usuario_transmissao            varchar(63),
  data_autorizacao               timestamp(0),
  numero_protocolo               varchar(60),
  numero_protocolo_cancelamento  varchar(60),
  -- a subcontracted trip: the carrier who runs it (ORVIK_VEN.ENTIDADE) and
  -- the advance paid to its driver
  subcontratado_id_entidade   numeric(10),
  subcontratado_adiantamento  numeric(15,2),
  -- the CT-e this one replaces
  id_cte_substituido          numeric(12)
);
CREATE SEQUENCE orvik_fis.sq_cte_numero_lote;
-- The documents a CT-e carries: MODELO 55 an NF-e (by key and PIN), 1 and 4
-- paper notes (with their values and, when RETIRA_OUTRO_LOCAL is 1, the
-- pickup place ID_ENTIDADE_RETIRADA), 0, 10 and 99 other documents
-- (DESCRICAO_OUTROS, expected date).
CREATE SEQUENCE orvik_fis.sq_cte_documento;
CREATE TABLE orvik_fis.cte_documento (
  id_cte_documento      numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_documento'),
  id_cte                numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  modelo                numeric(2) NOT NULL,
  serie                 varchar(3),
  numero_documento      varchar(20),
  data_emissao          date,
  valor_base_icms       numeric(15,2),
  valor_icms            numeric(15,2),
  valor_base_st         numeric(15,2),
  valor_st              numeric(15,2),
  valor_produtos        numeric(15,2),
  valor_nota            numeric(15,2),
  cfop                  numeric(4),
  chave_acesso          varchar(44),
  pin_suframa           varchar(9),
  retira_outro_local    numeric(1) DEFAULT 0,
  id_entidade_retirada  numeric(10),
  descricao_outros      varchar(100),
  data_prevista         date
);
CREATE INDEX cte_documento_cte ON orvik_fis.cte_documento (id_cte);
-- The service's value components (the material names them).
CREATE SEQUENCE orvik_fis.sq_cte_componente;
CREATE TABLE orvik_fis.cte_componente (
  id_cte_componente  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_componente'),
  id_cte             numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  codigo_material    numeric(10) NOT NULL,
  valor              numeric(15,2) NOT NULL
);
CREATE INDEX cte_componente_cte ON orvik_fis.cte_componente (id_cte);
-- Cargo quantities: unit code (00 m3, 01 kg, 02 t, 03 units, 04 litres,
-- 05 MMBTU), the measure's name and the quantity.
CREATE SEQUENCE orvik_fis.sq_cte_carga;
CREATE TABLE orvik_fis.cte_carga (
  id_cte_carga   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_carga'),
  id_cte         numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  codigo_unidade varchar(2) NOT NULL,
  tipo_medida    varchar(20),
  quantidade     numeric(15,4)
);
CREATE INDEX cte_carga_cte ON orvik_fis.cte_carga (id_cte);
-- The drivers of a road CT-e.
CREATE SEQUENCE orvik_fis.sq_cte_motorista;
CREATE TABLE orvik_fis.cte_motorista (
  id_cte_motorista  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_motorista'),
  id_cte            numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  nome              varchar(60) NOT NULL,
  cpf               varchar(14)
);
CREATE INDEX cte_motorista_cte ON orvik_fis.cte_motorista (id_cte);
-- The previous transport documents of a CT-e without trip order (their
-- access keys; a trip order keeps its own, VIAGEM_PEDIDO_DOCANTERIOR).
CREATE SEQUENCE orvik_fis.sq_cte_docanterior;
CREATE TABLE orvik_fis.cte_docanterior (
  id_cte_docanterior  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_docanterior'),
  id_cte              numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  chave_acesso        varchar(44) NOT NULL
);
CREATE INDEX cte_docanterior_cte ON orvik_fis.cte_docanterior (id_cte);
-- The complements a CT-e of type 1 sends (the complemented CT-e's key) and
-- the value components of each.
CREATE SEQUENCE orvik_fis.sq_cte_complemento;
CREATE TABLE orvik_fis.cte_complemento (
  id_cte_complemento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_complemento'),
  id_cte              numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  chave_acesso        varchar(44) NOT NULL
);
CREATE INDEX cte_complemento_cte ON orvik_fis.cte_complemento (id_cte);
CREATE TABLE orvik_fis.cte_complemento_componente (
  id_cte_complemento  numeric(12) NOT NULL REFERENCES orvik_fis.cte_complemento ON DELETE CASCADE,
  codigo_material     numeric(10) NOT NULL,
  valor               numeric(15,2) NOT NULL,
  PRIMARY KEY (id_cte_complemento, codigo_material)
);
-- Toll vouchers of a road CT-e: supplier, purchase number, payer.
CREATE SEQUENCE orvik_fis.sq_cte_vale_pedagio;
CREATE TABLE orvik_fis.cte_vale_pedagio (
  id_cte_vale_pedagio  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_vale_pedagio'),
  id_cte               numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  cnpj_fornecedor      varchar(18),
  numero_compra        varchar(20),
  cnpj_pagador         varchar(18)
);
CREATE INDEX cte_vale_pedagio_cte ON orvik_fis.cte_vale_pedagio (id_cte);
-- CT-e categories; 1: its documents were issued outside the system;
-- DOCUMENTO_MANUAL 1: a CT-e typed by hand (printed by the manual report).
CREATE TABLE orvik_fis.categoria_cte (
  id_categoria_cte                numeric(10) PRIMARY KEY,
  descricao                       varchar(60),
  documento_emitido_fora_sistema  numeric(1) DEFAULT 0,
  documento_manual                numeric(1) DEFAULT 0
);
-- Vehicles of a road CT-e: plate, capacity in kilograms, the plate's state and
-- the owner's state.
CREATE TABLE orvik_fis.cte_veiculo (
  id_cte            numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  placa             varchar(8) NOT NULL,
  capacidade_kg     numeric(10),
  uf_placa          varchar(2),
  uf_proprietario   varchar(2),
  -- what older layouts send of the vehicle: internal code, RENAVAM, tare and
  -- volume capacity, TIPO_PROPRIEDADE_VEICULO 'P' own or 'T' a third
  -- party's, wheel and body types (two-digit codes, "00" not applicable),
  -- and a third party's owner (CPF or CNPJ, RNTRC, name, state registration)
  codigo_interno            varchar(10),
  renavam                   varchar(11),
  tara                      numeric(10),
  capacidade_m3             numeric(10),
  tipo_propriedade_veiculo  varchar(1) DEFAULT 'P',
  tipo_rodado               varchar(2),
  tipo_carroceria           varchar(2),
  proprietario_cpf_cnpj     varchar(18),
  proprietario_rntrc        varchar(8),
  proprietario_nome         varchar(60),
  proprietario_ie           varchar(20),
  PRIMARY KEY (id_cte, placa)
);
-- Parties of a CT-e (sender, recipient, payer ...) in their order; PAPEL is
-- the role as the messages name it.
CREATE TABLE orvik_fis.cte_participante (
  id_cte       numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  ordem        numeric(2) NOT NULL,
  papel        varchar(30) NOT NULL,
  id_entidade  numeric(10) NOT NULL,
  PRIMARY KEY (id_cte, ordem)
);
-- Cargo manifests (MDF-e, model 58): state SITUACAO_MDFE ('D' typing, 'P'
-- processing, 'A' authorised, 'G' denied, 'C' cancelled, 'E' closed), the
-- emission type (1 normal, 2 contingency), access key and its check digit,
-- the document model ('58' when empty). A manifest is listed for emission
-- once SITUACAO_FECHAMENTO is 'F'; it belongs to a load or a trip's CT-e.
-- TIPO_TRANSPORTADOR: 'ETC', 'TAC' or 'CTC'; the totals count and value the
-- documents carried; the predominant product and the CEP of loading and
-- unloading; what the manager answered on authorisation, cancellation and
-- closing; the TX2 text sent and the authorised XML.
CREATE SEQUENCE orvik_fis.sq_mdfe;
CREATE SEQUENCE orvik_fis.sq_mdfe_numero_lote;
CREATE TABLE orvik_fis.mdfe (
  id_mdfe                  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe'),
  codigo_empresa           numeric(4),
  numero_mdfe              numeric(10),
  situacao_mdfe            varchar(1) DEFAULT 'D',
  forma_emissao            numeric(1) DEFAULT 1,
  chave_acesso             varchar(44),
  modelo_codigo_documento  varchar(2),
  informacao_complementar  varchar(5000),
  serie                    numeric(3),
  situacao_fechamento      varchar(1),
  sequencial_romaneio      numeric(12),
  id_cte_viagem            numeric(12),
  id_entidade_emitente     numeric(10),
  tipo_emitente            numeric(1) DEFAULT 1,
  tipo_transportador       varchar(3),
  modalidade_transporte    numeric(1) DEFAULT 1,
  data_emissao             timestamp(0),
  processo_emissao         numeric(1) DEFAULT 0,
  processo_emissao_versao  varchar(20),
  uf_carregamento_inicial  varchar(2),
  uf_descarregamento_final varchar(2),
  total_quantidade_cte     numeric(6) DEFAULT 0,
  total_quantidade_ct      numeric(6) DEFAULT 0,
  total_quantidade_nfe     numeric(6) DEFAULT 0,
  total_quantidade_nf      numeric(6) DEFAULT 0,
  total_valor_mercadoria_transp  numeric(15,2),
  -- '01' kilograms, '02' tonnes
  total_unidade_medida_carga     varchar(2) DEFAULT '01',
  total_peso_bruto_carga         numeric(15,4),
  informacao_fisco         varchar(2000),
  tipo_carga               numeric(2),
  produto_predominante     varchar(120),
  cean                     varchar(14),
  id_classificacao_fiscal  numeric(10),
  cep_inicial              varchar(10),
  cep_final                varchar(10),
  rntrc                    varchar(8),
  usuario_criacao          varchar(63),
  usuario_transmissao      varchar(63),
  contingencia_data        timestamp(0),
  contingencia_justificativa  varchar(400),
  arquivo_tx2              text,
  arquivo_mdfe             text,
  data_autorizacao         timestamp(0),
  numero_protocolo         varchar(20),
  usuario_cancelamento     varchar(63),
  xml_cancelamento         text,
  data_cancelamento        timestamp(0),
  numero_protocolo_cancelamento  varchar(20),
  justificativa_cancelamento     varchar(400),
  data_encerramento        timestamp(0),
  numero_protocolo_encerramento  varchar(20),
  usuario_encerramento     varchar(63)
);
CREATE INDEX mdfe_romaneio ON orvik_fis.mdfe (sequencial_romaneio);
CREATE INDEX mdfe_cte_viagem ON orvik_fis.mdfe (id_cte_viagem);
-- The vehicles of a manifest: ORDEM 1 the traction vehicle, 2 to 4 the
-- trailers. OUTRO_PROPRIETARIO 1: a third party owns it (PROPRIETARIO_TIPO
-- 'F' person, 'J' company). Codes of wheel and body types as the authority
-- lists them.
CREATE TABLE orvik_fis.mdfe_veiculo (
  id_mdfe                 numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  ordem                   numeric(1) NOT NULL CHECK (ordem BETWEEN 1 AND 4),
  codigo                  varchar(10) NOT NULL,
  placa                   varchar(8),
  tara                    numeric(10),
  capacidade_kg           numeric(10),
  capacidade_m3           numeric(10),
  tipo_rodado             varchar(2),
  tipo_carroceria         varchar(2),
  uf                      varchar(2),
  outro_proprietario      numeric(1) DEFAULT 0,
  proprietario_tipo       varchar(1),
  proprietario_cpf_cnpj   varchar(14),
  proprietario_rntrc      varchar(8),
  proprietario_nome       varchar(60),
  proprietario_ie         varchar(20),
  proprietario_uf         varchar(2),
  PRIMARY KEY (id_mdfe, ordem)
);
-- Loading places, the states of the route in their order, seals, CIOT
-- registrations, drivers, toll vouchers and contracting parties of a manifest.
CREATE SEQUENCE orvik_fis.sq_mdfe_local_carregamento;
CREATE TABLE orvik_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_local_carregamento'),
  id_mdfe           numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  municipio_codigo  numeric(7),
  municipio_nome    varchar(100)
);
CREATE SEQUENCE orvik_fis.sq_mdfe_uf_percurso;
CREATE TABLE orvik_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_uf_percurso'),
  id_mdfe              numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  uf                   varchar(2) NOT NULL
);
CREATE SEQUENCE orvik_fis.sq_mdfe_lacre;
CREATE TABLE orvik_fis.mdfe_lacre (
  id_mdfe_lacre  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_lacre'),
  id_mdfe        numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  lacre          varchar(20) NOT NULL
);
CREATE SEQUENCE orvik_fis.sq_mdfe_ciot;
CREATE TABLE orvik_fis.mdfe_ciot (
  id_mdfe_ciot           numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_ciot'),
  id_mdfe                numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  registro_ciot          varchar(12),
  cnpj_responsavel_ciot  varchar(14)
);
CREATE SEQUENCE orvik_fis.sq_mdfe_motorista;
CREATE TABLE orvik_fis.mdfe_motorista (
  id_mdfe_motorista  numeric(12) PRIMARY KEY,
  id_mdfe            numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  id_entidade        numeric(10),
  nome               varchar(60) NOT NULL,
  cpf                varchar(14)
);
-- TIPO: the voucher's kind (01 tag, 02 card, 03 voucher ...);
-- COMBINACAO_VEICULAR: the vehicle combination the toll was bought for.
CREATE SEQUENCE orvik_fis.sq_mdfe_vale_pedagio;
CREATE TABLE orvik_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio            numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_vale_pedagio'),
  id_mdfe                         numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  vale_pedagio_fornecedor_cnpj    varchar(14),
  vale_pedagio_responsavel_cnpj   varchar(14),
  vale_pedagio_num_comprovante    varchar(20),
  valor                           numeric(15,2),
  tipo                            varchar(2),
  combinacao_veicular             numeric(2)
);
CREATE SEQUENCE orvik_fis.sq_mdfe_contratante;
CREATE TABLE orvik_fis.mdfe_contratante (
  id_mdfe_contratante    numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_contratante'),
  id_mdfe                numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  cpf_contratante        varchar(11),
  cnpj_contratante       varchar(14),
  nome_contratante       varchar(60),
  id_estrangeiro         varchar(20),
  numero_contrato        varchar(20),
  valor_global_contrato  numeric(15,2)
);
-- Freight payments of a manifest: the payer (ORVIK_VEN.ENTIDADE), the
-- contract's value, TIPO_PAGAMENTO 0 in cash or 1 in instalments, the PIX
-- key or the bank account the carrier is paid into; their components
-- (TIPO_COMPONENTE, one of ORVIK_FIS.V_TIPO_COMPONENTE_FRETE) and instalments.
CREATE SEQUENCE orvik_fis.sq_mdfe_pagamento_frete;
CREATE TABLE orvik_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete         numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_pagamento_frete'),
  id_mdfe                         numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  id_responsavel_pagamento        numeric(10),
  valor_contrato                  numeric(15,2),
  transporte_alto_desempenho      numeric(1),
  tipo_pagamento                  numeric(1),
  chave_pix                       varchar(60),
  codigo_banco                    varchar(5),
  agencia                         varchar(10),
  digito_agencia                  varchar(2),
  cnpj_epef                       varchar(14),
  valor_adiantamento              numeric(15,2),
  permite_antecipar_adiantamento  numeric(1),
  antecipacao_parcela             numeric(1)
);
CREATE SEQUENCE orvik_fis.sq_mdfe_componentes_pag_frete;
CREATE TABLE orvik_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_componentes_pag_frete'),
  id_mdfe_pagamento_frete        numeric(12) NOT NULL REFERENCES orvik_fis.mdfe_pagamento_frete ON DELETE CASCADE,
  tipo_componente                numeric(2),
  valor_componente               numeric(15,2),
  descricao                      varchar(100)
);
CREATE SEQUENCE orvik_fis.sq_mdfe_pagamento_prazo;
CREATE TABLE orvik_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_pagamento_prazo'),
  id_mdfe_pagamento_frete  numeric(12) NOT NULL REFERENCES orvik_fis.mdfe_pagamento_frete ON DELETE CASCADE,
  data_vencimento          date,
  valor_contrato           numeric(15,2)
);
-- The kinds of freight-payment component the authority accepts.
CREATE VIEW orvik_fis.v_tipo_componente_frete (codigo, descricao) AS
VALUES (1::numeric, 'Vale Pedágio'::varchar), (2, 'Impostos, taxas e contribuições'), (3, 'Despesas'), (99, 'Outros');
-- Documents addressed to a company as the tax authority made them available:
-- the document, its issuer, whether it was imported as an incoming note, and
-- its XML.
CREATE TABLE orvik_fis.mde_xmlnfe (
  id_nota_fiscal         numeric(12) PRIMARY KEY,
  codigo_empresa         numeric(4),
  chave_acesso           varchar(44),
  especie                varchar(5),
  numero_documento       varchar(20),
  serie                  varchar(3),
  cnpj_emitente          varchar(14),
  razao_social_emitente  varchar(100),
  data_emissao           date,
  valor_total            numeric(15,2),
  importada              numeric(1) DEFAULT 0,
  xml                    text,
  -- the XML file as the authority's distribution handed it out: the name of
  -- its zip entry and its bytes
  arquivo_zip_nome       varchar(200),
  arquivo_xml            bytea
);
-- The loads a CT-e carries (CTE_VIAGEM) and the orders and outgoing notes of
-- each (CTE_VIAGEM_PEDIDO).
CREATE TABLE orvik_fis.cte_viagem (
  id_cte_viagem        numeric(12) PRIMARY KEY,
  id_cte               numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  sequencial_romaneio  numeric(12),
  id_entidade_emitente numeric(10),
  -- 1: the trip is run by a subcontracted carrier (CTE.SUBCONTRATADO_ID_ENTIDADE)
  subcontratacao       numeric(1) DEFAULT 0
);
CREATE INDEX cte_viagem_cte ON orvik_fis.cte_viagem (id_cte);
-- The issuer (ORVIK_VEN.ENTIDADE) of a trip's CT-e, its drivers
-- (ORVIK_RH.FUNCIONARIO, the first is the lowest id) and its fuel orders: the
-- station (ORVIK_MAT.FORNECEDOR), vehicle (ORVIK_FRO.EQUIPAMENTO), fuel
-- (ORVIK_MAT.MATERIAL), litres or a full tank, the manager who authorised it;
-- an order is closed by its cancellation or by the station's entry note.
CREATE TABLE orvik_fis.cte_viagem_motorista (
  id_cte_viagem_motorista  numeric(12) PRIMARY KEY,
  id_cte_viagem            numeric(12) NOT NULL REFERENCES orvik_fis.cte_viagem ON DELETE CASCADE,
  id_funcionario           numeric(10) NOT NULL
);
CREATE INDEX cte_viagem_motorista_viagem ON orvik_fis.cte_viagem_motorista (id_cte_viagem);
CREATE TABLE orvik_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento  numeric(12) PRIMARY KEY,
  id_cte_viagem                numeric(12) NOT NULL REFERENCES orvik_fis.cte_viagem ON DELETE CASCADE,
  codigo_ordem_abastecimento   numeric(10) NOT NULL,
  codigo_fornecedor            numeric(10),
  codigo_equipamento           numeric(10),
  codigo_material_combustivel  numeric(10),
  completar_tanque             numeric(1) DEFAULT 0,
  quantidade_litros            numeric(10,2),
  id_funcionario_gestor        numeric(10),
  data_cancelamento            timestamp(0),
  usuario_cancelamento         varchar(63),
  sequencial_nota_entrada      numeric(12)
);
CREATE INDEX cte_viagem_abastecimento_viagem ON orvik_fis.cte_viagem_abastecimento (id_cte_viagem);
-- The receivable titles a CT-e's freight generated.
CREATE TABLE orvik_fis.cte_titulo_receber (
  id_cte                     numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  sequencial_titulo_receber  numeric(12) NOT NULL,
  PRIMARY KEY (id_cte, sequencial_titulo_receber)
);
CREATE INDEX cte_viagem_romaneio ON orvik_fis.cte_viagem (sequencial_romaneio);
CREATE TABLE orvik_fis.cte_viagem_pedido (
  id_cte_viagem          numeric(12) NOT NULL REFERENCES orvik_fis.cte_viagem ON DELETE CASCADE,
  sequencial_pedido      numeric(12) NOT NULL,
  sequencial_nota_saida  numeric(12),
  -- who issued the order's previous transport documents: 0 sender,
  -- 1 dispatcher, 2 receiver, 3 consignee, 4 the other taker of the CT-e
  -- (empty: the entity whose CNPJ the document's key holds)
  papel_emissor_doc_anterior  numeric(1),
  -- the freight letter of a subcontracted trip: the payment registration
  -- (CIOT), the insurance and toll it deducts, and the subcontractor's INSS,
  -- SEST/SENAT and income tax withheld
  registro_ciot                  varchar(20),
  valor_seguro_carta_frete       numeric(15,2),
  valor_pedagio_carta_frete      numeric(15,2),
  valor_inss_subcontratado       numeric(15,2),
  valor_sistsenat_subcontratado  numeric(15,2),
  valor_irrf_subcontratado       numeric(15,2),
  PRIMARY KEY (id_cte_viagem, sequencial_pedido)
);
-- The vehicles (ORVIK_FRO.EQUIPAMENTO) of a trip in their order.
CREATE TABLE orvik_fis.cte_viagem_veiculo (
  id_cte_viagem       numeric(12) NOT NULL REFERENCES orvik_fis.cte_viagem ON DELETE CASCADE,
  ordem               numeric(2) NOT NULL,
  codigo_equipamento  numeric(10) NOT NULL,
  PRIMARY KEY (id_cte_viagem, ordem)
);
-- The freight letter of a CT-e of a subcontracted trip: the subcontracted
-- total, the agreed freight, the quantity delivered with its tolerance and
-- other deductions; one row per print of it (the first makes it printed).
CREATE SEQUENCE orvik_fis.sq_cte_carta_frete;
CREATE TABLE orvik_fis.cte_carta_frete (
  sequencial_carta_frete  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_carta_frete'),
  id_cte                  numeric(12) NOT NULL UNIQUE REFERENCES orvik_fis.cte ON DELETE CASCADE,
  total_subcontratacao    numeric(15,2),
  valor_subcontratacao    numeric(15,2),
  quantidade_entregue     numeric(15,3),
  percentual_tolerancia   numeric(7,2),
  tipo_tolerancia         varchar(20),
  outros_descontos        numeric(15,2)
);
CREATE SEQUENCE orvik_fis.sq_cte_carta_frete_emissao;
CREATE TABLE orvik_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao  numeric(12) PRIMARY KEY,
  id_cte_carta_frete          numeric(12) NOT NULL REFERENCES orvik_fis.cte_carta_frete ON DELETE CASCADE,
  usuario                     varchar(63),
  data                        timestamp(0)
);
CREATE INDEX cte_carta_frete_emissao_carta ON orvik_fis.cte_carta_frete_emissao (id_cte_carta_frete);
-- Database users whose reprints of a freight letter are valid second copies.
CREATE TABLE orvik_fis.parametros_usuario_2via (
  usuario  varchar(63) PRIMARY KEY
);
-- The previous transport documents (access keys) of a trip order.
CREATE SEQUENCE orvik_fis.sq_viagem_pedido_docanterior;
CREATE TABLE orvik_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_viagem_pedido_docanterior'),
  id_cte_viagem                 numeric(12) NOT NULL,
  sequencial_pedido             numeric(12) NOT NULL,
  chave_acesso                  varchar(44) NOT NULL,
  FOREIGN KEY (id_cte_viagem, sequencial_pedido) REFERENCES orvik_fis.cte_viagem_pedido ON DELETE CASCADE
);
CREATE INDEX viagem_pedido_docanterior_pedido ON orvik_fis.viagem_pedido_docanterior (id_cte_viagem, sequencial_pedido);
-- Insurers; SENHA_WEB_SERVICE holds the sealed form (orvik::Encrypt).
CREATE TABLE orvik_fis.seguradora (
  id_seguradora        numeric(10) PRIMARY KEY,
  nome                 varchar(100) NOT NULL,
  utiliza_web_service  numeric(1) DEFAULT 0,
  codigo_atm           varchar(20),
  usuario_web_service  varchar(60),
  senha_web_service    varchar(400),
  -- 1: endorsements left pending are tried again for NUMERO_DIA_ENVIO days
  -- after the CT-e's emission
  bo_enviar_averbacao_pendente  numeric(1) DEFAULT 0,
  numero_dia_envio              numeric(4)
);
-- Cargo insurance of a CT-e. RESPONSAVEL_SEGURO 4: the CT-e issuer;
-- SITUACAO_AVERBACAO: P pending (also when empty), A endorsed, C cancelled.
CREATE SEQUENCE orvik_fis.sq_cte_seguro;
CREATE TABLE orvik_fis.cte_seguro (
  id_cte_seguro       numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_cte_seguro'),
  id_cte              numeric(12) NOT NULL REFERENCES orvik_fis.cte ON DELETE CASCADE,
  id_seguradora       numeric(10) REFERENCES orvik_fis.seguradora,
  responsavel_seguro  numeric(1),
  situacao_averbacao  varchar(1),
  -- the insurer's answers: ORIGEM_AVERBACAO 'A' endorsed by the window; the
  -- endorsement number, who and when, and the cancellation's answer
  origem_averbacao          varchar(1),
  xml_retorno_averbacao     text,
  numero_averbacao          varchar(60),
  usuario_averbacao         varchar(63),
  data_averbacao            timestamp(0),
  xml_retorno_cancelamento  text,
  usuario_cancelamento      varchar(63),
  data_cancelamento         timestamp(0),
  -- the policy number older layouts send
  numero_apolice            varchar(20)
);
CREATE INDEX cte_seguro_cte ON orvik_fis.cte_seguro (id_cte);
-- The insurance of a trip order of a CT-e's load, per insurer, with the
-- endorsement number its CT-e received.
CREATE TABLE orvik_fis.cte_viagem_pedido_seguro (
  id_cte_viagem      numeric(12) NOT NULL,
  sequencial_pedido  numeric(12) NOT NULL,
  id_seguradora      numeric(10) NOT NULL REFERENCES orvik_fis.seguradora,
  numero_averbacao   varchar(60),
  PRIMARY KEY (id_cte_viagem, sequencial_pedido, id_seguradora),
  FOREIGN KEY (id_cte_viagem, sequencial_pedido) REFERENCES orvik_fis.cte_viagem_pedido ON DELETE CASCADE
);
-- The documents an MDF-e carries, by unloading municipality
-- (MUNICIPIO_DESCARREGAMENTO_ID, ORVIK_FIN.CIDADE): MODELO_TIPO 1 a CT-e
-- (ID_CTE, or only its key when issued elsewhere), 2 a paper CT, 3 an NF-e
-- (ID_NOTA_FISCAL, or its key), 4 a paper note (issuer, number, series, date,
-- value); ID_ENTIDADE_DESTINATARIO the recipient of a document from outside.
-- The MDF-e's insurance rows (RESPONSAVEL_SEGURO as the manifest's screen
-- codes it: 4 issuer, 5 contractor) and their endorsement numbers.
CREATE SEQUENCE orvik_fis.sq_mdfe_documento;
CREATE TABLE orvik_fis.mdfe_documento (
  id_mdfe  numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  id_cte   numeric(12) REFERENCES orvik_fis.cte,
  id_mdfe_documento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_documento'),
  modelo_tipo        numeric(1) NOT NULL DEFAULT 1 CHECK (modelo_tipo BETWEEN 1 AND 4),
  id_nota_fiscal     numeric(12),
  chave_acesso       varchar(44),
  municipio_descarregamento_id  numeric(10),
  numero_documento   varchar(20),
  serie              varchar(3),
  data_emissao       date,
  valor_total_carga  numeric(15,2),
  emitente_cnpj      varchar(14),
  emitente_pin_suframa  varchar(9),
  id_entidade_destinatario  numeric(10)
);
CREATE INDEX mdfe_documento_mdfe ON orvik_fis.mdfe_documento (id_mdfe);
CREATE INDEX mdfe_documento_cte ON orvik_fis.mdfe_documento (id_cte);
CREATE INDEX mdfe_documento_nota ON orvik_fis.mdfe_documento (id_nota_fiscal);
CREATE SEQUENCE orvik_fis.sq_mdfe_seguro;
CREATE TABLE orvik_fis.mdfe_seguro (
  id_mdfe_seguro  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_mdfe_seguro'),
  id_mdfe         numeric(12) NOT NULL REFERENCES orvik_fis.mdfe ON DELETE CASCADE,
  responsavel_seguro  numeric(1),
  cnpj_responsavel    varchar(14),
  nome_seguradora     varchar(60),
  cnpj_seguradora     varchar(14),
  numero_apolice      varchar(20)
);
CREATE SEQUENCE orvik_fis.sq_mdfe_seguro_averbacao;
CREATE TABLE orvik_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao  numeric(12) PRIMARY KEY,
  id_mdfe_seguro            numeric(12) NOT NULL REFERENCES orvik_fis.mdfe_seguro ON DELETE CASCADE,
  numero_averbacao          varchar(60) NOT NULL
);

-- CT-e number ranges voided at the authority through the e-document manager.
-- A row is written without protocol just before the request and completed
-- with the protocol when the manager accepts; the lists show only rows with
-- one. ID_ENTIDADE_EMIT: the issuing carrier (ORVIK_VEN.ENTIDADE);
-- CODIGO_EMPRESA is empty when the company is not itself an issuer.
CREATE SEQUENCE orvik_fis.sq_cte_inutilizacao;
CREATE TABLE orvik_fis.cte_inutilizacao (
  id_cte_inutilizacao  numeric(12) PRIMARY KEY,
  serie                varchar(3) NOT NULL,
  numero_inicial       numeric(10) NOT NULL,
  numero_final         numeric(10) NOT NULL,
  data_criacao         timestamp(0),
  usuario_criacao      varchar(63),
  motivo               varchar(4000),
  codigo_empresa       numeric(4) REFERENCES orvik_fis.empresa,
  numero_protocolo     varchar(60),
  id_entidade_emit     numeric(10)
);
CREATE INDEX cte_inutilizacao_emitente ON orvik_fis.cte_inutilizacao (id_entidade_emit);

-- Item types of the EFD (SPED) register of a material.
CREATE TABLE orvik_fis.tipo_item_efd (
  id_tipo_item_efd  numeric(10) PRIMARY KEY,
  codigo            varchar(2) NOT NULL,
  descricao         varchar(100)
);

-- Billing days of a company: SITUACAO 'P' (or empty) not opened, 'F' closed,
-- any other value open.
CREATE TABLE orvik_fis.controle_data_faturamento (
  codigo_empresa    numeric(4) NOT NULL,
  data_faturamento  date NOT NULL,
  situacao          varchar(1),
  PRIMARY KEY (codigo_empresa, data_faturamento)
);

-- Fiscal document models of the EFD ("55" NF-e, "65" NFC-e, "2D" coupon ...);
-- VALIDA_CFOP 1: the items' CFOP is checked against the destination state.
CREATE TABLE orvik_fis.modelo_documento_efd (
  id_modelo_documento  numeric(4) PRIMARY KEY,
  codigo               varchar(2) NOT NULL UNIQUE,
  descricao            varchar(100),
  valida_cfop          numeric(1) DEFAULT 0
);

-- NF-e freight modalities (0 sender, 1 recipient, 2 third party, 3 and 4 own
-- transport, 9 none; the later layouts add more).
CREATE TABLE orvik_fis.modalidade_frete_nfe (
  modalidade  numeric(1) PRIMARY KEY,
  descricao   varchar(200) NOT NULL
);
INSERT INTO orvik_fis.modalidade_frete_nfe (modalidade, descricao) VALUES
  (0, 'Contratação do Frete por conta do Remetente (CIF)'),
  (1, 'Contratação do Frete por conta do Destinatário (FOB)'),
  (2, 'Contratação do Frete por conta de Terceiros'),
  (3, 'Transporte Próprio por conta do Remetente'),
  (4, 'Transporte Próprio por conta do Destinatário'),
  (9, 'Sem Ocorrência de Transporte');

-- Container types an outgoing note's service order names (the container dialog's list).
CREATE TABLE orvik_fis.tipo_container (
  codigo     varchar(20) PRIMARY KEY,
  descricao  varchar(100) NOT NULL
);
CREATE VIEW orvik_fis.v_tipo_container AS SELECT codigo, descricao FROM orvik_fis.tipo_container;

-- Fixed assets an outgoing note's item may move, their write-off types
-- (CLASSIFICACAO 'T' transfer) and places.
CREATE TABLE orvik_fis.bem (
  id_bem      numeric(12) PRIMARY KEY,
  codigo_bem  varchar(20) NOT NULL,
  descricao   varchar(200) NOT NULL,
  data_baixa  date,
  -- where it stands and who answers for it; SITUACAO 'A' in use, 'B' written off, 'T' in transfer
  codigo_objeto_custo  numeric(10),
  id_local             numeric(10),
  responsavel          varchar(100),
  situacao             varchar(1) DEFAULT 'A',
  observacao_local     varchar(400),
  id_tipo_baixa_bem    numeric(10),
  observacao_baixa     varchar(400)
);
CREATE TABLE orvik_fis.tipo_baixa_bem (
  id_tipo_baixa_bem  numeric(10) PRIMARY KEY,
  descricao          varchar(100) NOT NULL,
  classificacao      varchar(1)
);
CREATE TABLE orvik_fis.local (
  id_local   numeric(10) PRIMARY KEY,
  descricao  varchar(100) NOT NULL,
  -- the cost object the place belongs to; null: any
  codigo_objeto_custo  numeric(10)
);

-- Layouts of notes printed on pre-printed paper: the upper-case description
-- names the layout; LAYOUT holds its report template (the declarative report
-- template text of edoc/printing).
CREATE SEQUENCE orvik_fis.sq_layout_nota_fiscal;
CREATE TABLE orvik_fis.layout_nota_fiscal (
  id_layout_nota_fiscal  numeric(10) PRIMARY KEY,
  descricao              varchar(40) NOT NULL,
  layout                 text
);

-- IVA withholding of a company: the share of the IVA withheld from the
-- supplier's items taxed at 5 % and at 10 % (percent), the layout its receipt
-- prints with and the receipt's currency.
CREATE SEQUENCE orvik_fis.sq_parametro_retencao_iva;
CREATE TABLE orvik_fis.parametro_retencao_iva (
  id_parametro_retencao_iva  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_parametro_retencao_iva'),
  codigo_empresa             numeric(4) NOT NULL UNIQUE,
  percentual_retencao_5      numeric(7,4) NOT NULL DEFAULT 0 CHECK (percentual_retencao_5 BETWEEN 0 AND 100),
  percentual_retencao_10     numeric(7,4) NOT NULL DEFAULT 0 CHECK (percentual_retencao_10 BETWEEN 0 AND 100),
  id_layout_nota_fiscal      numeric(10) REFERENCES orvik_fis.layout_nota_fiscal ON DELETE SET NULL,
  codigo_indice              numeric(6) REFERENCES orvik_fin.indice
);

-- IVA withholding receipts: one row a title of the receipt; the rows of one
-- receipt share id_relacionamento_retencao_iva (from its sequence), the
-- receipt's number and date, the invoice's payment date and the supplier
-- (orvik_mat.fornecedor).
CREATE SEQUENCE orvik_fis.sq_comprovante_retencao_iva;
CREATE SEQUENCE orvik_fis.sq_relacionamento_retencao_iva;
CREATE TABLE orvik_fis.comprovante_retencao_iva (
  id_comprovante_retencao_iva     numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fis.sq_comprovante_retencao_iva'),
  id_relacionamento_retencao_iva  numeric(12) NOT NULL,
  id_parametro_retencao_iva       numeric(10) NOT NULL REFERENCES orvik_fis.parametro_retencao_iva,
  numero_comprovante              varchar(30) NOT NULL,
  data_comprovante                date NOT NULL,
  data_pagamento                  date,
  codigo_fornecedor               numeric(10) NOT NULL,
  sequencial_titulo_pagar         numeric(12) REFERENCES orvik_fin.titulo_pagar ON DELETE SET NULL,
  numero_titulo                   varchar(30),
  -- the title's amount and the IVA withheld on its 5 % and 10 % items
  valor_transacao                 numeric(15,2) NOT NULL DEFAULT 0 CHECK (valor_transacao >= 0),
  valor_retencao_5                numeric(15,2) NOT NULL DEFAULT 0 CHECK (valor_retencao_5 >= 0),
  valor_retencao_10               numeric(15,2) NOT NULL DEFAULT 0 CHECK (valor_retencao_10 >= 0)
);
CREATE INDEX comprovante_retencao_iva_relacionamento
  ON orvik_fis.comprovante_retencao_iva (id_relacionamento_retencao_iva);
