-- Schema ORVIK: system tables shared by every library.
-- dblink (shipped with the server) reads another company's database through a
-- foreign server of this one (see pkg_nota_saida.nota_entrada_destino).
CREATE EXTENSION IF NOT EXISTS dblink SCHEMA public;
CREATE SCHEMA IF NOT EXISTS orvik;
CREATE SCHEMA IF NOT EXISTS orvik_fin;
CREATE SCHEMA IF NOT EXISTS orvik_fis;
CREATE SCHEMA IF NOT EXISTS orvik_mat;
CREATE SCHEMA IF NOT EXISTS orvik_pec;
CREATE SCHEMA IF NOT EXISTS orvik_ven;
CREATE SCHEMA IF NOT EXISTS orvik_rh;
CREATE SCHEMA IF NOT EXISTS orvik_pcp;
CREATE SCHEMA IF NOT EXISTS orvik_ger;
CREATE SCHEMA IF NOT EXISTS orvik_nfe;
CREATE SCHEMA IF NOT EXISTS orvik_acad;
CREATE SCHEMA IF NOT EXISTS orvik_agr;
CREATE SCHEMA IF NOT EXISTS pkg_orvik;
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil;
CREATE SCHEMA IF NOT EXISTS pkg_grupo_icms_beneficiofiscal;
CREATE SCHEMA IF NOT EXISTS pkg_erro;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;
CREATE SCHEMA IF NOT EXISTS pkg_tributacao_entrada;
CREATE SCHEMA IF NOT EXISTS orvik_pdv;
CREATE SCHEMA IF NOT EXISTS pkg_pedido;
CREATE SCHEMA IF NOT EXISTS pkg_rpl;

-- Grants every object of the application schemas to the application role.
-- Run at the end of each load, after all files.
CREATE OR REPLACE FUNCTION public.orvik_grant_all() RETURNS void LANGUAGE plpgsql AS $$
DECLARE s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace
           WHERE nspname LIKE 'orvik%' OR nspname LIKE 'pkg\_%' LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO orvik_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO orvik_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO orvik_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO orvik_user', s);
  END LOOP;
END $$;

-- Hand-over rows written by the host for the library it loads.
CREATE TABLE orvik.orvik_session (
  name     varchar(100) NOT NULL,
  c_value  varchar(4000),
  n_value  numeric
);

-- The configuration: one row, one column per key.
CREATE TABLE orvik.config_orvik (
  ativa_log_auditoria numeric(1) DEFAULT 1,
  -- other than 0: outgoing items carry no export links (the item form's tab hidden)
  utiliza_exportacao            numeric(1) DEFAULT 0,
  -- 1: commitments are ledger accounts of the unified chart of accounts
  plano_contas_unificado        numeric(1) DEFAULT 0,
  utiliza_ordem_recebimento     numeric(1) DEFAULT 0,
  -- 1: the order editor offers the settlement of its lots ("Acerto")
  gera_faturamento_ordem_compra numeric(1) DEFAULT 0,
  lotes_abate_manual_reservados numeric(1) DEFAULT 0,
  utiliza_credito_presumido     numeric(1) DEFAULT 0,
  utiliza_icms_st_antecipado    numeric(1) DEFAULT 0,
  utiliza_fundersul             numeric(1) DEFAULT 0,
  -- 55 Brazil; 5860 switches wording and masks to Spanish
  codigo_pais_empresa           numeric(4) DEFAULT 55,
  -- the function of the employees who drive the company's trucks
  codigo_funcao_motorista       numeric(6),
  -- the weighing document of the order editor's print button ('LAYOUT_G' .. 'LAYOUT_N', any case; else the
  -- carcass weighing sheet) and that sheet's variant ('LAYOUT_A' .. 'LAYOUT_D', as stored)
  layout_romaneio_ordem_compra  varchar(20),
  layout_pesagem_carcaca        varchar(20),
  -- currencies (ORVIK_FIN.INDICE): the national one and the two foreign ones
  -- the payment history totals apart; CONTA_MOEDA_INTERNACIONAL 1 takes the
  -- foreign ones from the title's payments instead
  moeda_nacional                numeric(6) DEFAULT 1,
  moeda_estrangeira1            numeric(6),
  moeda_estrangeira2            numeric(6),
  conta_moeda_internacional     numeric(1) DEFAULT 0,
  mascara_cnpj                  varchar(30) DEFAULT '99.999.999/9999-99;0;_',
  mascara_cpf                   varchar(30) DEFAULT '999.999.999-99;0;_',
  -- 'METODO_C': the issue date of a payable reads "Movimento"
  calculo_faturamento           varchar(20),
  -- 1: a settlement's incoming note takes its products total from the gross
  -- value (the advances deducted apart), else from the net value
  deduz_adiantamento_nota_gado  numeric(1),
  -- the commitments of cash and term payment lines of the settlement
  empenho_a_vista               numeric(12),
  empenho_a_prazo               numeric(12),
  -- the commitment group whose commitments payment lines offer
  grupo_empenho                 numeric(10),
  -- 1: payables go through visto and approval, which then block deleting them
  aprovacao_pagamento           numeric(1) DEFAULT 0,
  -- from this date on the cost distribution of a note's payables is the note's
  -- (the title's lines are rebuilt from the note and not typed)
  data_sistema_custo_ne         date,
  -- 1: the company of a stored payable can no longer change
  utiliza_replicacao_dados      numeric(1) DEFAULT 0,
  -- 1: payables may be academic titles (origin C)
  utiliza_academico             numeric(1) DEFAULT 0,
  -- receivable titles: an issuer may be named on manual titles; the account
  -- number is typed on the title; the agent lookup shows the customer's agents;
  -- the collection account must belong to the local unit; the cooperative's
  -- code (observations tab); exchange gain and loss kept; how a collection
  -- kind's interest and fine become amounts ("METODO_C" or empty)
  utiliza_emitente_titulo       numeric(1) DEFAULT 0,
  conta_corrente_titulo_receber numeric(1) DEFAULT 0,
  filtra_agente_titulo_receber  numeric(1) DEFAULT 0,
  utiliza_empresa_local         numeric(1) DEFAULT 0,
  -- 1: a bank settlement draws its movement key when it opens and proposes it as the document
  gera_doc_sequencial_bancario  numeric(1) DEFAULT 0,
  -- 1: cheques of a settlement are read by the station's CMC-7 reader
  utiliza_leitor_cheque         numeric(1) DEFAULT 0,
  codigo_cooperativa            numeric(6) DEFAULT 0,
  controla_lucro_perda          numeric(1) DEFAULT 0,
  calculo_mora                  varchar(20),
  calculo_multa                 varchar(20),
  recibo_titulo_pagar           numeric(1) DEFAULT 0,
  -- layout of the payables' payment receipts: 'LAYOUT_B' to 'LAYOUT_F', else layout A
  imprime_recibo_pagar          varchar(20),
  -- 1: a payment instruction's beneficiary must carry a valid CPF or CNPJ
  validar_cnpj_cpf              numeric(1) DEFAULT 0,
  -- incoming notes (the invoicing profile is calculo_faturamento): shown
  -- fields, INAC other-tax generation, total taken net of the header values,
  -- PIS/COFINS data required unless "METODO_A", print routine of service notes
  documento_nota_entrada        numeric(1) DEFAULT 0,
  visualiza_numero_complemento  numeric(1) DEFAULT 0,
  utiliza_objeto_custo_entrada  numeric(1) DEFAULT 0,
  integracao_inac               numeric(1) DEFAULT 0,
  valor_liquido_total_nota      numeric(1) DEFAULT 0,
  metodo_pis_cofins             varchar(20),
  -- 1: the plant recovers IPI (the NF-e items carry the IPI records); the
  -- price table whose prices are the fiscal pauta of the invoiced items
  recupera_ipi                  numeric(1) DEFAULT 0,
  tabela_pauta                  numeric(10),
  imprime_nota_servico_gado     varchar(100),
  -- the settlement's financial documents: the employee (entity code) proposed as the promissory
  -- note's issuer, and the registered print routine of a settlement's incoming note
  emitente_default              numeric(10),
  imprime_nota_entrada_gado     varchar(100),
  -- print routine of a standalone outgoing note (a settlement's return note)
  imprime_nota_saida_avulsa     varchar(100),
  -- every purchase must name its slaughter destination ("procedência")
  utiliza_rastreabilidade       numeric(1) DEFAULT 0,
  -- boletos: the trade-bill layout ("PADRAO": the built-in one); the outside
  -- boleto component's image address, banner address and mail credential
  -- (sealed with orvik::Encrypt; none: the component sends no mail)
  imprime_duplicata             varchar(100),
  -- the print routine of the invoiced notes (registered by name)
  imprime_nota_saida            varchar(100),
  url_imagens_cobrebemx         varchar(400),
  url_logotipo_cobrebemx        varchar(400),
  senha_email_cobrebemx         varchar(400),
  -- road freight bills: 1 generates the titles of every bill; the registered
  -- print routine of the bills (empty: the pre-printed form)
  gerar_titulo_frete_ctrc       numeric(1) DEFAULT 0,
  imprime_ctrc                  varchar(100),
  -- the registered layout routines of the transit guide and of the sanitary
  -- certificate printed for a standalone outgoing note
  imprime_guia_transito         varchar(100),
  imprime_certificado_inspecao  varchar(100),
  -- invoiced notes: form-number control (0 re-print allowed, below 0 no print),
  -- the invoicing form ('P' by order), 1: notes added by hand, 1: freight export
  controla_formulario           numeric(3) DEFAULT 0,
  forma_faturamento             varchar(1),
  faturamento_manual            numeric(1) DEFAULT 0,
  exportacao_frete              numeric(1) DEFAULT 0,
  -- orders: 1 the first occurrence is written with a new order; the most
  -- items an order may hold; 1 items go through the price-list check; the
  -- cash payment condition of 'CA'/'CO' tables; 'T' an item's table value
  -- is the price table's
  controla_numeracao_pedido     numeric(1) DEFAULT 0,
  limite_itens_pedido           numeric(6),
  utiliza_tabela_preco          numeric(1) DEFAULT 0,
  condicao_pagamento_vista      numeric(10),
  valor_unitario_tabela_preco   varchar(1)
);

-- Scratch lists of keys handed to SQL. Each connection sees only its own rows:
-- the table keeps the backend that wrote them and the view filters on it.
CREATE TABLE orvik.clausula_in_dados (
  sessao    integer NOT NULL DEFAULT pg_backend_pid(),
  chave     integer NOT NULL,
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
CREATE INDEX clausula_in_dados_sessao ON orvik.clausula_in_dados (sessao, chave);
CREATE VIEW orvik.clausula_in AS
  SELECT chave, numero, data, caracter FROM orvik.clausula_in_dados
  WHERE sessao = pg_backend_pid();

-- Table of the host's parameter names.
CREATE TABLE orvik.parameters (
  name varchar(100) NOT NULL
);

-- Rights of a database user in the list and record forms.
CREATE TABLE orvik.usuario_direito (
  usuario    varchar(63) PRIMARY KEY,
  no_insert  numeric(1) DEFAULT 0,
  no_update  numeric(1) DEFAULT 0,
  no_delete  numeric(1) DEFAULT 0
);

-- Print preferences of a user, by the user's employee entity (empty for a
-- user without employee record): 1 documents are printed through the
-- e-document manager, on IMPRESSORA.
CREATE SEQUENCE orvik.sq_usuario_preferencias;
CREATE TABLE orvik.usuario_preferencias (
  id_usuario_preferencias  numeric(12) PRIMARY KEY,
  id_entidade              numeric(10),
  utiliza_impressao_edoc   numeric(1) DEFAULT 0,
  impressora               varchar(200)
);
CREATE INDEX usuario_preferencias_entidade ON orvik.usuario_preferencias (id_entidade);

-- Companies each database user may work with. The view answers for the
-- connected user (session_user: the application role is enabled by SET ROLE).
CREATE TABLE orvik.usuario_empresa (
  usuario         varchar(63) NOT NULL,
  codigo_empresa  numeric(4)  NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE VIEW orvik.empresas_permitidas AS
  SELECT codigo_empresa FROM orvik.usuario_empresa WHERE usuario = session_user;

-- Check value of the installation's secret key: a known text sealed with it.
-- A workstation whose key does not open it seals nothing (framework/net/Secret).
CREATE TABLE orvik.chave_verificacao (
  id     int PRIMARY KEY DEFAULT 1 CHECK (id = 1),
  valor  text NOT NULL
);

-- Audit log: what a user changed in a form, written by GravaLogAuditoria.
CREATE TABLE orvik.log_orvik (
  id_log_orvik  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  usuario       varchar(63),
  data          timestamp(0),
  form          varchar(100),
  action        varchar(100),
  observacao    text
);
CREATE INDEX log_orvik_form_data ON orvik.log_orvik (form, data);

-- Writes one audit row. Runs inside the caller's transaction without ending
-- it; an error of the insert is swallowed (the block is its own savepoint).
CREATE OR REPLACE FUNCTION orvik.grava_log_orvik(p_form text, p_action text, p_log text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orvik.log_orvik (usuario, data, form, action, observacao)
  VALUES (session_user, LOCALTIMESTAMP(0), p_form, p_action, p_log);
EXCEPTION WHEN OTHERS THEN
  NULL;
END $$;

-- Notification queue: rows with ENVIADO = 0 are delivered by an outside sender.
-- PROCESSO_NOTIFICACAO is a kind of notification with its default sender;
-- AUTO_TEXTO holds its subject and message templates ("<VAR>" variables).
CREATE TABLE orvik.processo_notificacao (
  id_processo_notificacao  numeric(10) PRIMARY KEY,
  descricao                varchar(100),
  remetente_default        varchar(200)
);
CREATE SEQUENCE orvik.sq_auto_texto;
CREATE TABLE orvik.auto_texto (
  id_auto_texto            numeric(10) PRIMARY KEY DEFAULT nextval('orvik.sq_auto_texto'),
  id_processo_notificacao  numeric(10) REFERENCES orvik.processo_notificacao,
  assunto                  varchar(400),
  mensagem                 text
);
CREATE SEQUENCE orvik.sq_notificacao;
CREATE TABLE orvik.notificacao (
  id_notificacao           numeric(12) PRIMARY KEY,
  id_processo_notificacao  numeric(10),
  data_criacao             timestamp(0),
  usuario_criacao          varchar(63),
  -- 'E' e-mail
  tipo                     varchar(1) NOT NULL,
  remetente                varchar(200),
  destinatario             varchar(4000),
  assunto                  varchar(400),
  mensagem                 text,
  enviado                  numeric(1) DEFAULT 0,
  tabela                   varchar(100),
  chave                    varchar(100),
  codigo_empresa           numeric(4)
);
CREATE INDEX notificacao_enviado ON orvik.notificacao (enviado);
CREATE SEQUENCE orvik.sq_notificacao_anexo;
CREATE TABLE orvik.notificacao_anexo (
  id_notificacao_anexo  numeric(12) PRIMARY KEY,
  id_notificacao        numeric(12) NOT NULL REFERENCES orvik.notificacao ON DELETE CASCADE,
  anexo                 bytea,
  nome_arquivo          varchar(400)
);
CREATE INDEX notificacao_anexo_notificacao ON orvik.notificacao_anexo (id_notificacao);

-- Known error messages and the wording the user reads instead (pkg_erro).
-- PADRAO is a regular expression looked for in the server's message; \1 to
-- \9 in MENSAGEM take its groups. The lowest PRIORIDADE that matches wins.
CREATE TABLE orvik.mensagem_erro (
  id_mensagem_erro  integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  padrao            varchar(400) NOT NULL,
  mensagem          varchar(4000) NOT NULL,
  prioridade        integer NOT NULL DEFAULT 100
);
INSERT INTO orvik.mensagem_erro (padrao, mensagem, prioridade) VALUES
  ('duplicate key value violates unique constraint', 'Registro já cadastrado.', 100),
  ('^update or delete on table "([^"]+)" violates foreign key constraint',
   'O registro não pode ser excluído ou alterado: existem registros que dependem dele.', 100),
  ('^insert or update on table "([^"]+)" violates foreign key constraint',
   'O registro faz referência a um cadastro que não existe.', 100),
  ('null value in column "([^"]+)"', 'O campo \1 é obrigatório.', 100),
  ('violates check constraint "([^"]+)"', 'Valor não permitido (\1).', 100),
  ('value too long for type', 'Valor maior que o tamanho do campo.', 100),
  ('numeric field overflow', 'Valor maior que o tamanho do campo.', 100),
  ('could not obtain lock|lock not available|deadlock detected',
   'O registro está sendo alterado por outro usuário. Tente novamente.', 100);

-- Taxpayer-registry replies of the tax authority, kept for a day: one row per
-- document (as it was asked) and state. DATA is the time the row was stored.
CREATE TABLE orvik.cache_cadastro (
  cnpj  varchar(20) NOT NULL,
  uf    varchar(2) NOT NULL,
  xml   varchar(4000) NOT NULL,
  data  timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  PRIMARY KEY (cnpj, uf)
);
CREATE INDEX cache_cadastro_data ON orvik.cache_cadastro (data);

-- Stores one registry reply: drops the rows dated at or before midnight two
-- days ago and the row of this document and state, then inserts the new one.
CREATE OR REPLACE FUNCTION orvik.grava_cache_cadastro(p_cnpj text, p_uf text, p_xml text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik.cache_cadastro WHERE data <= date_trunc('day', LOCALTIMESTAMP(0) - INTERVAL '2 days');
  DELETE FROM orvik.cache_cadastro WHERE cnpj = p_cnpj AND uf = p_uf;
  INSERT INTO orvik.cache_cadastro (cnpj, uf, xml) VALUES (p_cnpj, p_uf, p_xml);
END $$;

-- Document templates: TIPO 'R' a designed report (MODELO its template text),
-- any other a word-processor document (MODELO the bytes of the ODT or DOCX
-- named NOME_ARQUIVO); the folder's group decides which users may use it.
CREATE TABLE orvik.grupo_documento_pasta (
  id_grupo_documento_pasta  numeric(10) PRIMARY KEY,
  id_grupo_documento        numeric(10) NOT NULL
);
CREATE TABLE orvik.grupo_documento_usuario (
  id_grupo_documento  numeric(10) NOT NULL,
  usuario             varchar(63) NOT NULL,
  PRIMARY KEY (id_grupo_documento, usuario)
);
CREATE TABLE orvik.modelo_documento (
  id_modelo_documento       numeric(10) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  tipo                      varchar(1),
  nome_arquivo              varchar(200),
  modelo                    bytea,
  id_grupo_documento_pasta  numeric(10) REFERENCES orvik.grupo_documento_pasta
);
-- The queries of a template: data queries (PESQUISA 0; a detail names its
-- master) and the lookup queries of its parameters (PESQUISA 1).
CREATE TABLE orvik.modelo_documento_query (
  id_modelo_documento_query  numeric(10) PRIMARY KEY,
  id_modelo_documento        numeric(10) NOT NULL REFERENCES orvik.modelo_documento ON DELETE CASCADE,
  nome                       varchar(60) NOT NULL,
  comando_sql                text,
  pesquisa                   numeric(1) DEFAULT 0,
  id_query_master            numeric(10)
);
-- The run-time parameters of a template: TIPO 'Caracter', 'Numérico', 'Data'
-- or 'LISTA DE VALORES'; ORDEM also keys a list's values in CLAUSULA_IN.
CREATE TABLE orvik.modelo_documento_parametro (
  id_modelo_documento        numeric(10) NOT NULL REFERENCES orvik.modelo_documento ON DELETE CASCADE,
  nome                       varchar(60) NOT NULL,
  label                      varchar(60),
  tipo                       varchar(30),
  valor_default              varchar(200),
  tamanho                    numeric(4) DEFAULT 120,
  ordem                      numeric(4) DEFAULT 0,
  pesquisa_descricao         numeric(1) DEFAULT 0,
  parametro_interno          numeric(1) DEFAULT 0,
  id_modelo_documento_query  numeric(10),
  PRIMARY KEY (id_modelo_documento, nome)
);

-- The plant's units: a company's site and, in DBLINK, the name of the database
-- link to that unit's own database (a setting of the installation, never SQL
-- text: framework/db/DatabaseLink.h).
CREATE TABLE orvik.unidade (
  id_unidade      numeric(5) PRIMARY KEY,
  codigo_empresa  numeric(4),
  descricao       varchar(60),
  dblink          varchar(128)
);
