-- Schema ORVIK_FIN: payables and currency indexes.
CREATE SEQUENCE orvik_fin.sq_especie_titulo;
CREATE TABLE orvik_fin.especie_titulo (
  sequencial_especie_titulo  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_especie_titulo'),
  codigo_especie             varchar(6) NOT NULL,
  descricao                  varchar(60) NOT NULL,
  -- 1: a payable of this species must have its value fully distributed in cost lines
  obrigatorio_rateio_custo_pagar  numeric(1) DEFAULT 0,
  -- 1: receivables of this species go to the bank in remittance files
  remessa_bancaria                numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX especie_titulo_codigo ON orvik_fin.especie_titulo (codigo_especie);

-- Species of title each database user may use (USUARIO upper case).
CREATE TABLE orvik_fin.especie_titulo_usuario (
  id_especie_titulo  numeric(10) NOT NULL REFERENCES orvik_fin.especie_titulo ON DELETE CASCADE,
  usuario            varchar(63) NOT NULL,
  PRIMARY KEY (id_especie_titulo, usuario)
);
CREATE INDEX especie_titulo_usuario_usuario ON orvik_fin.especie_titulo_usuario (usuario);

-- Currencies and indexes; CIFRA is the money sign ("R$", "US$").
CREATE TABLE orvik_fin.indice (
  codigo_indice  numeric(6) PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  tipo           varchar(1),
  cifra          varchar(6),
  -- display format of amounts in this currency ("#,##0.00")
  mascara        varchar(30)
);

-- Value of an index from a date on.
CREATE TABLE orvik_fin.cotacao_indice (
  codigo_indice  numeric(6) NOT NULL REFERENCES orvik_fin.indice ON DELETE CASCADE,
  data           date NOT NULL,
  valor          numeric NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

-- Kinds of occurrence of a payable. COMPLEMENTO 1: the occurrence takes a
-- complement, of TIPO_COMPLEMENTO 'D' a date (DDMMYYYY), 'C' a text taken from
-- the title (CAMPO_MODIFICACAO 'U' its number, 'R' its bank number, 'G' "."),
-- 'V' none, 'N' a number, any other a free text. ATUALIZA_TITULO 1: storing it
-- changes the title (a 'D' kind moves its due date; a 'N' kind with
-- CAMPO_MODIFICACAO and TIPO_MODIFICACAO 'A' adds to its abatement).
CREATE TABLE orvik_fin.ocorrencia_pagar (
  id_ocorrencia_pagar  numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  complemento          numeric(1) DEFAULT 0,
  tipo_complemento     varchar(1),
  campo_modificacao    varchar(1),
  tipo_modificacao     varchar(1),
  atualiza_titulo      numeric(1) DEFAULT 0
);

-- Database users (upper case) allowed to use a kind of occurrence; a kind
-- without rows here is open to every user.
CREATE TABLE orvik_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar  numeric(10) NOT NULL REFERENCES orvik_fin.ocorrencia_pagar ON DELETE CASCADE,
  usuario              varchar(63) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);

-- Customers (only what the shared routines read).
-- Kinds of credit analysis of the customers; SUPPLIER_ENVIO_NFE_FSDA 1: the
-- credit service is billed for an FS-DA note while it is still in processing.
CREATE TABLE orvik_fin.tipo_analise_credito (
  id_tipo_analise_credito  numeric(10) PRIMARY KEY,
  descricao                varchar(100),
  supplier_envio_nfe_fsda  numeric(1) DEFAULT 0
);

CREATE TABLE orvik_fin.cliente (
  codigo_cliente  numeric(10) PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  uf              varchar(2),
  cgc             varchar(18),
  inscricao_estadual varchar(20),
  nome_fantazia   varchar(100),
  id_entidade     numeric(10),
  cep             varchar(9),
  -- 'J' company, 'F' person; address and phone (payment receipts)
  tipo_pessoa     varchar(1) DEFAULT 'J',
  endereco        varchar(100),
  numero          varchar(10),
  cidade          varchar(60),
  fone            varchar(20),
  -- boletos: the district, the customer's own daily interest (percent) when
  -- UTILIZA_MORA_DIARIA is 1, and the billing address that replaces the
  -- customer's on the boleto when set
  bairro                  varchar(60),
  utiliza_mora_diaria     numeric(1) DEFAULT 0,
  percentual_mora_diaria  numeric(7,4) DEFAULT 0,
  endereco_cobranca       varchar(100),
  numero_cobranca         varchar(10),
  bairro_cobranca         varchar(60),
  cidade_cobranca         varchar(60),
  uf_cobranca             varchar(2),
  cep_cobranca            varchar(9),
  -- TIPO_PESSOA 'E' abroad; the SUFRAMA registration and its validity
  suframa                 varchar(20),
  data_validade_suframa   date,
  -- the place's coordinates, sent to the trip-monitoring provider
  latitude                varchar(20),
  longitude               varchar(20),
  -- the client's type (TIPO_CLIENTE), mail and contact; its ids at the routing
  -- provider (reference point, state and city of its address)
  sequencial_tipo_cliente numeric(10),
  e_mail                  varchar(200),
  contato                 varchar(60),
  id_integracao_ravex     varchar(40),
  id_uf_ravex             varchar(40),
  id_cidade_ravex         varchar(40),
  -- 1: a public body
  orgao_publico           numeric(1) DEFAULT 0,
  -- sales: the client's region, situation (ORVIK_FIN.SITUACAO_CLIENTE), own
  -- price table, order and credit limits, special discount allowed (1)
  sequencial_regiao_venda     numeric(10),
  sequencial_situacao_cliente numeric(10),
  sequencial_tabela_preco     numeric(10),
  limite_pedido               numeric(15,2) DEFAULT 0,
  limite_credito              numeric(15,2) DEFAULT 0,
  permitir_desconto_especial  numeric(1) DEFAULT 0,
  -- traceability: the head office's CNPJ, the client's orders traced (1)
  cgc_matriz        varchar(18),
  ativo_safe_trace  numeric(1) DEFAULT 0,
  -- credit analysis: FORMA_ANALISE_CREDITO 2 by the Supplier Pay credit
  -- service, with the customer's analysis type (ORVIK_FIN.TIPO_ANALISE_CREDITO)
  forma_analise_credito    numeric(1) DEFAULT 0,
  id_tipo_analise_credito  numeric(10),
  -- 1: a final consumer (PIS/COFINS of method B by the consumer rules)
  consumidor_final  numeric(1) DEFAULT 0,
  -- expedition file: 1 sends each invoiced note's file by e-mail, in the
  -- layout ORVIK_VEN.LAYOUT_ARQUIVO_EXP_REC named here
  enviar_arquivo_expedicao_email  numeric(1) DEFAULT 0,
  id_layout_arquivo_exp_rec       numeric(10)
);

-- Blocks and releases of a customer; the latest row (by DATA, then by key) is
-- in force: TIPO 'B' blocked, 'L' released.
CREATE TABLE orvik_fin.historico_bloqueio_cliente (
  id_historico_bloqueio  numeric(12) PRIMARY KEY,
  codigo_cliente         numeric(10) NOT NULL REFERENCES orvik_fin.cliente ON DELETE CASCADE,
  data                   date NOT NULL,
  tipo                   varchar(1) NOT NULL,
  observacao             varchar(400)
);
CREATE INDEX historico_bloqueio_cliente_cliente ON orvik_fin.historico_bloqueio_cliente (codigo_cliente, data);

-- Client types; ID_INTEGRACAO_RAVEX: the type's reference group at the routing provider.
CREATE TABLE orvik_fin.tipo_cliente (
  sequencial_tipo_cliente  numeric(10) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  id_integracao_ravex      varchar(40)
);

-- Charge species of titles and orders. TIPO_INTEGRACAO_API 1: paid through the
-- card payment-link service of the INTEGRACAO_API row ID_INTEGRACAO_API;
-- PERC_PRE_AUTORIZACAO: the margin over the order's value that the card
-- pre-authorisation asks for.
CREATE TABLE orvik_fin.especie_cobranca (
  id_especie_cobranca   numeric(10) PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  tipo                  varchar(2),
  tipo_integracao_api   numeric(2),
  id_integracao_api     numeric(10),
  perc_pre_autorizacao  numeric(7,4) DEFAULT 0,
  -- bank collection ('CO'): the collecting bank and its daily interest and fine (percent)
  codigo_banco            numeric(4),
  percentual_mora_diaria  numeric(7,4) DEFAULT 0,
  multa                   numeric(7,4) DEFAULT 0,
  -- 1: the bank is told of instructions electronically (remittance files)
  cobranca_eletronica     numeric(1) DEFAULT 0,
  -- boletos: the portfolio (ORVIK_FIN.CARTEIRA), the smallest boleto value and
  -- an extra fee, 1 no boleto for invoiced titles, the barcode identifier kind
  -- (4 when null), registered collection (1 when null), 'O' the boleto shows
  -- the title's first due date (DATA_VENCIMENTO_ORIGINAL), not the current one
  id_carteira                   numeric(10),
  valor_minimo_boleto           numeric(15,2),
  nao_emite_boleto_faturamento  numeric(1) DEFAULT 0,
  taxa_adicional                numeric(15,2),
  tipo_identificador_boleto     numeric(2),
  cobranca_registrada           numeric(1),
  impressao_vencimento_fat      varchar(1),
  -- the title species and commitment a title of this kind takes when it is
  -- added from an invoiced note
  sequencial_especie_titulo     numeric(10),
  codigo_empenho                numeric(12)
);

-- Collection portfolios of the banks: the code and its printed form, the
-- boleto's document kind ("DM", "DMI"), days to protest, and (HSBC) 0 when the
-- printed portfolio follows the registration.
CREATE TABLE orvik_fin.carteira (
  id_carteira             numeric(10) PRIMARY KEY,
  descricao               varchar(60),
  carteira                varchar(10),
  carteira_impressao      varchar(10),
  especie_boleto          varchar(5),
  dias_protesto           numeric(4) DEFAULT 0,
  tipo_cobranca_carteira  numeric(1) DEFAULT 0
);

-- Delivery places of the sales orders.
CREATE TABLE orvik_fin.local_entrega (
  sequencial_local_entrega  numeric(10) PRIMARY KEY,
  endereco                  varchar(100),
  numero                    varchar(10),
  bairro                    varchar(60),
  cep                       varchar(9),
  cidade                    varchar(60),
  uf                        varchar(2),
  latitude                  varchar(20),
  longitude                 varchar(20),
  -- the provider's ids of the place's state and city
  id_uf_ravex               varchar(40),
  id_cidade_ravex           varchar(40),
  -- the place's own code (the delivery's code in the fleet-tracking trip)
  codigo_local              varchar(20)
);

-- Cities (CODIGO_MUNICIPIO_IBGE: the municipality code of the statistics
-- institute) and postal codes ("99999-999").
CREATE SEQUENCE orvik_fin.sq_cidade;
CREATE TABLE orvik_fin.cidade (
  id_cidade              numeric(10) PRIMARY KEY,
  codigo                 numeric(10),
  descricao              varchar(100) NOT NULL,
  uf                     varchar(2) NOT NULL,
  codigo_municipio_ibge  numeric(7),
  -- the city's coordinates
  latitude   varchar(20),
  longitude  varchar(20)
);
CREATE INDEX cidade_uf_descricao ON orvik_fin.cidade (uf, descricao);
CREATE INDEX cidade_ibge ON orvik_fin.cidade (codigo_municipio_ibge);
CREATE TABLE orvik_fin.cep (
  cep            varchar(9) PRIMARY KEY,
  logradouro     varchar(200),
  codigo_cidade  numeric(10) REFERENCES orvik_fin.cidade,
  bairro         varchar(100)
);

-- Banks and current accounts. A bank's SEQUENCIAL_CONTA_CORRENTE is its
-- default collection account.
CREATE TABLE orvik_fin.conta_corrente (
  sequencial_conta_corrente  numeric(10) PRIMARY KEY,
  codigo_banco               numeric(4),
  numero_conta               varchar(20) NOT NULL,
  digito                     varchar(2),
  codigo_agencia             varchar(10),
  -- currency of the account (ORVIK_FIN.INDICE)
  codigo_indice              numeric(6),
  nome                       varchar(60),
  codigo_empresa             numeric(4),
  -- 'S' active
  ativa                      varchar(1) DEFAULT 'S',
  -- the account of the correspondent bank that collects for this one
  seq_conta_correspondente   numeric(10),
  -- boletos: the account's last nosso número (banks numbering per account), its
  -- range, and whether to warn QUANTIDADE_RESTA_MSG numbers before the range ends
  numero_boleto              numeric(20) DEFAULT 0,
  nosso_numero_ini           numeric(20),
  nosso_numero_fim           numeric(20),
  flag_mensagem              numeric(1) DEFAULT 0,
  quantidade_resta_msg       numeric(10) DEFAULT 0,
  -- boletos of the account: beneficiary name and address (printed when
  -- IMPRIME_ENDERECO_CEDENTE is 1), the bank's agreement codes, the layout
  -- settings, the guarantor, the observation text with its tags
  -- (UTILIZA_OBSERVACAO_BOLETO 1: the account's, else the bank's), and 1 when
  -- the outside boleto component prints the account's boletos
  nome_cedente                    varchar(100),
  nome_beneficiario               varchar(100),
  imprime_endereco_cedente        numeric(1) DEFAULT 0,
  endereco                        varchar(100),
  numero                          varchar(10),
  bairro                          varchar(60),
  cidade                          varchar(60),
  uf                              varchar(2),
  cep                             varchar(9),
  codigo_empresa_banco            varchar(20),
  digito_empresa_banco            varchar(2),
  identificacao_empresa_cobranca  varchar(20),
  uso_banco_cobranca              varchar(10),
  imprime_digito_verificador      numeric(1) DEFAULT 1,
  nosso_numero_regra_padrao       numeric(1) DEFAULT 0,
  aceite_cobranca                 varchar(1) DEFAULT 'N',
  tipo_conta                      varchar(10),
  cip                             varchar(3),
  linha_digitavel_recib_pagador   numeric(1) DEFAULT 0,
  prefixo_boleto                  varchar(10),
  imprime_sacador_avalista        numeric(1) DEFAULT 0,
  sacador_avalista                varchar(100),
  sacador_avalista_cnpj           varchar(18),
  boleto_responsabilidade         varchar(1),
  codigo_convenio_pagamento       varchar(20),
  operacao_daycoval               varchar(10),
  codigo_cedente_daycoval         varchar(20),
  digito_cedente_daycoval         varchar(2),
  tipo_impressao_plugboleto       numeric(1) DEFAULT 0,
  utiliza_observacao_boleto       numeric(1) DEFAULT 0,
  observacao_boleto               varchar(4000),
  gerar_obs_padrao_variaveis      numeric(1) DEFAULT 0,
  utiliza_cobrebemx               numeric(1) DEFAULT 0,
  -- boletos registered by the outside registration service: the remittance
  -- kind handed to it ("PM", "PA"), copied to the titles it registers
  tipo_remessa                    varchar(2)
);
-- NOME is the bank's name as the payables show it; DESCRICAO the register's text.
CREATE TABLE orvik_fin.banco (
  codigo_banco               numeric(4) PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  sequencial_conta_corrente  numeric(10) REFERENCES orvik_fin.conta_corrente,
  nome                       varchar(60),
  -- 1: the bank collects through the correspondent account of its accounts
  banco_correspondente       numeric(1) DEFAULT 0,
  -- boletos: 'B' (or null) nosso números per bank, 'C' per account; the bank's last one
  tipo_numeracao_boleto      varchar(1) DEFAULT 'B',
  numero_boleto              numeric(20) DEFAULT 0,
  -- electronic payment: the remittance kind (null: the bank takes no instructions)
  -- and the layout ('CNAB 240' picks Bradesco's second layout)
  remessa_pagamento_eletronico varchar(20),
  leiaute_pagfor             varchar(20),
  -- boletos: the document number printed ('P' order, 'N' outgoing note, else
  -- the title's), the beneficiary code of banks numbering per bank, the
  -- observation text of accounts without their own, and the outside
  -- component's receipt layout
  numero_documento_boleto    varchar(1),
  local_pagamento            varchar(100),
  codigo_empresa_banco       varchar(20),
  digito_empresa_banco       varchar(2),
  observacao_boleto          varchar(4000),
  html_boleto_cobrebemx      text,
  -- the bank register: web page, the boleto print routine the library exports by
  -- that name, and columns kept for other windows
  home_page                  varchar(100),
  procedure_imprime_boleto   varchar(100),
  taxa                       numeric(9,4),
  endereco                   varchar(100),
  cidade                     varchar(60),
  cep                        varchar(10),
  sequencial_conta_garantida numeric(10),
  incide_fluxo               numeric(1),
  sequencial_conta_cobranca  numeric(10),
  -- the cheque form: lines and width of the sheet, cheques per sheet, and the
  -- line and columns (first, second, third cheque) of each printed part
  quantidade_linhas          numeric(4) DEFAULT 0,
  largura                    numeric(4) DEFAULT 0,
  impressao_oitavos          numeric(4) DEFAULT 0,
  quantidade_cheques         numeric(2) DEFAULT 1,
  linha_valor                numeric(4) DEFAULT 0,
  coluna_valor               numeric(4) DEFAULT 0,
  coluna_valor_cheque2       numeric(4) DEFAULT 0,
  coluna_valor_cheque3       numeric(4) DEFAULT 0,
  linha_extenso1             numeric(4) DEFAULT 0,
  coluna_extenso1            numeric(4) DEFAULT 0,
  coluna_extenso1_cheque2    numeric(4) DEFAULT 0,
  coluna_extenso1_cheque3    numeric(4) DEFAULT 0,
  linha_extenso2             numeric(4) DEFAULT 0,
  coluna_extenso2            numeric(4) DEFAULT 0,
  coluna_extenso2_cheque2    numeric(4) DEFAULT 0,
  coluna_extenso2_cheque3    numeric(4) DEFAULT 0,
  linha_nominal              numeric(4) DEFAULT 0,
  coluna_nominal             numeric(4) DEFAULT 0,
  coluna_nominal_cheque2     numeric(4) DEFAULT 0,
  coluna_nominal_cheque3     numeric(4) DEFAULT 0,
  linha_data                 numeric(4) DEFAULT 0,
  coluna_data                numeric(4) DEFAULT 0,
  coluna_data_cheque2        numeric(4) DEFAULT 0,
  coluna_data_cheque3        numeric(4) DEFAULT 0,
  linha_ano                  numeric(4) DEFAULT 0,
  coluna_ano                 numeric(4) DEFAULT 0,
  coluna_ano_cheque2         numeric(4) DEFAULT 0,
  coluna_ano_cheque3         numeric(4) DEFAULT 0
);

-- Bank branches.
CREATE SEQUENCE orvik_fin.sq_agencia;
CREATE TABLE orvik_fin.agencia (
  codigo_banco    numeric(4) NOT NULL REFERENCES orvik_fin.banco,
  codigo_agencia  varchar(10) NOT NULL,
  -- the single-column key that accounts and cheques name an agency by
  sequencial_agencia  numeric(10) NOT NULL UNIQUE DEFAULT nextval('orvik_fin.sq_agencia'),
  digito          varchar(2),
  nome            varchar(60),
  -- the agency post printed on boletos
  posto_agencia   varchar(10),
  PRIMARY KEY (codigo_banco, codigo_agencia)
);

-- Bank movements (debits and credits of an account). CODIGO_ESPECIE_MOVIMENTO
-- is the movement's kind ("CHQ", "TED"); SITUACAO 'C' conciliated.
CREATE SEQUENCE orvik_fin.sq_movimento_bancario;
CREATE TABLE orvik_fin.movimento_bancario (
  sequencial_movimento_bancario  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_movimento_bancario'),
  sequencial_conta_corrente      numeric(10) REFERENCES orvik_fin.conta_corrente,
  codigo_especie_movimento       varchar(6),
  documento                      varchar(30),
  data                           date,
  valor                          numeric(15,2),
  situacao                       varchar(1),
  -- written by the receivables bank settlement (ORIGEM 'R'); the collection,
  -- cost object, commitment, complement, payee, reconciliation and reversal
  -- columns stay empty there
  sequencial_cobranca            numeric(10),
  codigo_objeto_custo            numeric(10),
  codigo_empenho                 numeric(12),
  codigo_historico               numeric(6),
  complemento                    varchar(200),
  nominal                        varchar(100),
  data_conciliacao               date,
  origem                         varchar(1),
  usuario_estorno                varchar(63),
  justificativa_estorno          varchar(400),
  data_estorno                   date,
  codigo_empresa                 numeric(4)
);
CREATE INDEX movimento_bancario_documento ON orvik_fin.movimento_bancario (sequencial_conta_corrente, documento);

-- Kinds of bank movement (TIPO 'C' credit, 'D' debit) and the bank histories
-- that name one; PERMITE_ALTERAR_ESPECIE 0 keeps the history's kind.
CREATE TABLE orvik_fin.especie_movimento (
  codigo_especie_movimento  varchar(6) PRIMARY KEY,
  descricao                 varchar(60),
  tipo                      varchar(1) NOT NULL
);
CREATE TABLE orvik_fin.historico_bancario (
  codigo_historico_bancario  numeric(6) PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  codigo_especie_movimento   varchar(6) REFERENCES orvik_fin.especie_movimento,
  permite_alterar_especie    numeric(1) DEFAULT 1
);

-- Per-company finance parameters.
--   ALTERA_TITULO_PAGAR: non-zero, payables with a visto or an approval may still change
--   DIAS_MINIMO_VENCIMENTO: shortest term from issue to due date of a payable
--   DIAS_VENCIMENTO_FUTURO_PAGAR: furthest due date (in days from issue) of a distributed payable
--   CODIGO_EMPRESA_LOCAL_TIT_PAGAR: collection place of new payables
--   OCORRENCIA_ADIANTAMENTO: occurrence kind that compensates an advance
CREATE SEQUENCE orvik_fin.sq_parametros;
CREATE TABLE orvik_fin.parametros (
  codigo_empresa                  numeric(4) PRIMARY KEY,
  id_parametro                    numeric(10) NOT NULL UNIQUE DEFAULT nextval('orvik_fin.sq_parametros'),
  altera_titulo_pagar             numeric(1) DEFAULT 0,
  dias_minimo_vencimento          numeric(4) DEFAULT 0,
  dias_vencimento_futuro_pagar    numeric(5) DEFAULT 0,
  codigo_empresa_local_tit_pagar  numeric(4),
  ocorrencia_adiantamento         numeric(10) REFERENCES orvik_fin.ocorrencia_pagar,
  -- 1: a new receivable must name a cost object when its ledger account takes them
  obrigatorio_objeto_custo        numeric(1) DEFAULT 0,
  -- receivables: 0 the issue date reads "Movimento"; the daily interest
  -- percentage; 1 manual titles go through approval
  codigo_especie_cobranca         numeric(10) DEFAULT 1,
  juros_mora                      numeric(7,4) DEFAULT 0,
  obrig_aprov_receber_manuais     numeric(1) DEFAULT 0,
  -- receivable instalments: the character between a title number and its
  -- instalment, and the instalment's to_char pattern (none: the plain number)
  separador_sufixo_parcela        varchar(1) DEFAULT '-',
  formato_sufixo_parcela          varchar(20),
  -- the highest instruction kind the batch instructions offer (null: all)
  codigo_instrucao_cobranca       numeric(6),
  -- instruction kinds given to a returned order's titles: partial and integral
  -- returns with electronic collection (CODIGO_*) or by deposit (*_DEPOSITO),
  -- classification and return against another sale, with or without sending
  codigo_instrucao_parcial        numeric(6),
  codigo_instrucao_integral       numeric(6),
  instrucao_parcial_deposito      numeric(6),
  instrucao_integral_deposito     numeric(6),
  classificacao_sem_envio         numeric(6),
  classificacao_com_envio         numeric(6),
  devolucao_outra_venda_c_envio   numeric(6),
  devolucao_outra_venda_s_envio   numeric(6),
  -- boletos: 1 a delivery receipt goes with the boleto; the outside boleto
  -- component's image folder; 1 boletos are e-mailed (the notification
  -- template ORVIK.AUTO_TEXTO)
  imprime_comprovante_entrega     numeric(1) DEFAULT 0,
  caminho_imagens_cobrebemx       varchar(400),
  -- 1: the outgoing notes' boletos print on the laser path; 0 or other: on the
  -- bank's dot-matrix routine (0 also proposes the next boleto number)
  imprime_boleto_laser            numeric(1) DEFAULT 0,
  enviar_email_boleto             numeric(1) DEFAULT 0,
  id_auto_texto                   numeric(10),
  -- receivables settlement: default accounting accounts (ORVIK_FIS.CONTA_CONTABIL
  -- keys) of the two surcharges and two discounts; 1 when the fine, the late
  -- interest, the early-payment discount and the rebate go into each; 1 when
  -- the line editor lets the user change each account and value (null is 0)
  rec_acrescimo1                  numeric(10),
  rec_acrescimo2                  numeric(10),
  rec_desconto1                   numeric(10),
  rec_desconto2                   numeric(10),
  rec_acrescimo1_multa            numeric(1),
  rec_acrescimo1_mora             numeric(1),
  rec_acrescimo2_multa            numeric(1),
  rec_acrescimo2_mora             numeric(1),
  rec_desconto1_desconto_ate      numeric(1),
  rec_desconto1_abatimento        numeric(1),
  rec_desconto2_desconto_ate      numeric(1),
  rec_desconto2_abatimento        numeric(1),
  rec_acrescimo1_permite_conta    numeric(1),
  rec_acrescimo2_permite_conta    numeric(1),
  rec_acrescimo1_permite_valor    numeric(1),
  rec_acrescimo2_permite_valor    numeric(1),
  rec_desconto1_permite_conta     numeric(1),
  rec_desconto2_permite_conta     numeric(1),
  rec_desconto1_permite_valor     numeric(1),
  rec_desconto2_permite_valor     numeric(1),
  -- title species given to post-dated cheques
  sequencial_especie_cheque       numeric(10)
);

-- Shortest term from issue to due date of a payable charged to a commitment,
-- by the company's parameters (ID_PARAMETRO); the smallest of a title's
-- commitments replaces the company's DIAS_MINIMO_VENCIMENTO.
CREATE TABLE orvik_fin.parametros_empenho (
  id_parametro            numeric(10) NOT NULL REFERENCES orvik_fin.parametros (id_parametro) ON DELETE CASCADE,
  codigo_empenho          numeric(12) NOT NULL,
  dias_minimo_vencimento  numeric(4) NOT NULL,
  PRIMARY KEY (id_parametro, codigo_empenho)
);

-- Collection place of payables by company and database user (USUARIO upper case).
CREATE TABLE orvik_fin.parametro_local_cobranca (
  codigo_empresa        numeric(4) NOT NULL,
  usuario               varchar(63) NOT NULL,
  codigo_empresa_local  numeric(4) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- Bank accounts of an entity (ID_ENTIDADE) held for paying a favoured party
-- (ID_ENTIDADE_FAVORECIDO, the same entity when it pays itself).
CREATE SEQUENCE orvik_fin.sq_conta_corrente_entidade;
CREATE TABLE orvik_fin.conta_corrente_entidade (
  id_conta_corrente_entidade  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_conta_corrente_entidade'),
  id_entidade                 numeric(10) NOT NULL,
  id_entidade_favorecido      numeric(10) NOT NULL,
  codigo_banco                numeric(4) REFERENCES orvik_fin.banco,
  agencia                     varchar(10),
  digito_agencia              varchar(2),
  conta                       varchar(20),
  digito_conta                varchar(2),
  -- 'J' company, 'F' person
  tipo_pessoa_favorecido      varchar(1),
  cnpj_cpf_favorecido         varchar(20),
  ativa                       numeric(1) DEFAULT 1,
  -- the payee's name; the kind of advance the account serves; 1 checking, 2 savings
  nome                        varchar(100),
  tipo                        varchar(20),
  tipo_conta                  numeric(1) DEFAULT 1
);
CREATE INDEX conta_corrente_entidade_entidade ON orvik_fin.conta_corrente_entidade (id_entidade, id_entidade_favorecido);

-- Supplier contracts. TIPO 'FO' supplier, 'DP' expense, 'CG' cattle purchase;
-- a type may name the supplier its titles go to (CODIGO_FORNECEDOR_TIT).
CREATE TABLE orvik_fin.tipo_contrato (
  id_tipo_contrato        numeric(10) PRIMARY KEY,
  descricao               varchar(60) NOT NULL,
  tipo                    varchar(2) NOT NULL,
  codigo_fornecedor_tit   numeric(10)
);
CREATE SEQUENCE orvik_fin.sq_contrato;
CREATE TABLE orvik_fin.contrato (
  id_contrato        numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_contrato'),
  id_tipo_contrato   numeric(10) NOT NULL REFERENCES orvik_fin.tipo_contrato,
  codigo_empresa     numeric(4),
  codigo_fornecedor  numeric(10),
  data               date,
  data_vencimento    date,
  valor              numeric(15,2)
);

-- Payable titles: one amount a company owes a supplier (or a customer). The
-- key comes from SQ_TITULO_PAGAR, which starts at 2: key 1 is the neutral
-- selection the callers open before inserting, so no title may have it.
-- DATA_BAIXA stays null while the title is open; VALOR_PAGO is kept by the
-- payments (PAGAMENTO_TITULO).
CREATE SEQUENCE orvik_fin.sq_titulo_pagar START WITH 2 MINVALUE 2;
CREATE TABLE orvik_fin.titulo_pagar (
  sequencial_titulo_pagar    numeric(12) PRIMARY KEY CHECK (sequencial_titulo_pagar <> 1),
  codigo_empresa             numeric(4) NOT NULL,
  codigo_empresa_local       numeric(4),
  sequencial_especie_titulo  numeric(10) REFERENCES orvik_fin.especie_titulo,
  numero_titulo              varchar(20),
  numero_titulo_banco        varchar(30),
  -- M notes, T contract, A advance, D other expenses, P forecast, C academic,
  -- O conversion, L payroll
  origem                     varchar(1),
  codigo_fornecedor          numeric(10),
  codigo_cliente             numeric(10),
  codigo_favorecido          numeric(10),
  id_conta_corrente_entidade numeric(10) REFERENCES orvik_fin.conta_corrente_entidade ON DELETE SET NULL,
  razao_social_favorecido    varchar(100),
  tipo_pessoa_favorecido     varchar(1),
  cnpj_cpf_favorecido        varchar(20),
  data_emissao               date,
  data_vencimento_original   date,
  data_vencimento            date NOT NULL,
  data_desconto              date,
  data_baixa                 date,
  data_criacao               timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  valor                      numeric(15,2) NOT NULL,
  codigo_indice              numeric(6) REFERENCES orvik_fin.indice,
  multa                      numeric(15,2) DEFAULT 0,
  juros_multa                numeric(9,4) DEFAULT 0,
  mora_diaria                numeric(15,2) DEFAULT 0,
  juros_mora                 numeric(9,4) DEFAULT 0,
  valor_juros                numeric(15,2) DEFAULT 0,
  desconto                   numeric(15,2) DEFAULT 0,
  -- 'P' DESCONTO is a percentage, 'V' a value
  tipo_desconto              varchar(1) DEFAULT 'P',
  desconto_diario            numeric(15,2) DEFAULT 0,
  abatimento                 numeric(15,2) DEFAULT 0,
  despesas                   numeric(15,2) DEFAULT 0,
  taxa_boleto                numeric(15,2) DEFAULT 0,
  valor_pago                 numeric(15,2) DEFAULT 0,
  valor_carteira             numeric(15,2) DEFAULT 0,
  data_fechamento_cambio     date,
  valor_fechamento_cambio    numeric(15,6),
  id_contrato_cambio         numeric(10),
  codigo_banco               numeric(4) REFERENCES orvik_fin.banco,
  codigo_objeto_custo        numeric(10),
  codigo_empenho             numeric(10),
  sequencial_nota_entrada    numeric(12),
  sequencial_tributacao_entrada numeric(12),
  id_contrato                numeric(10) REFERENCES orvik_fin.contrato,
  documento                  varchar(30),
  id_adiantamento_fornecedor numeric(10),
  compra_gado_aprovada       numeric(1),
  sequencial_romaneio        numeric(12),
  id_cte_viagem              numeric(12),
  id_boletim_ocorrencia_dev  numeric(12),
  id_boletim_ocorrencia_gnre numeric(12),
  titulo_icms_frete          numeric(1) DEFAULT 0,
  -- N pending, V vistado, A approved, R not approved
  situacao_aprovacao         varchar(1) DEFAULT 'N',
  usuario_aprovacao_pagto    varchar(63),
  data_aprovacao_pagto       timestamp(0),
  pagamento_antecipado_liberado numeric(1) DEFAULT 0,
  usuario_criacao            varchar(63),
  codigo_usuario             numeric(12),
  usuario_redirecionamento   varchar(63),
  data_redirecionamento      timestamp(0),
  usuario_baixa              varchar(63),
  codigo_tipo_baixa          numeric(6),
  justificativa              varchar(4000),
  observacao                 varchar(4000),
  observacao_pagfor          varchar(4000),
  pedido_cheque              numeric(1) DEFAULT 0,
  finalidade_cheque          varchar(200),
  finalidade_titulo          varchar(200),
  codigo_representante       numeric(10),
  modalidade_pagamento       varchar(2) DEFAULT '00',
  codigo_banco_fornecedor    numeric(4),
  codigo_agencia_fornecedor  varchar(10),
  digito_agencia_fornecedor  varchar(2),
  conta_corrente_fornecedor  varchar(20),
  digito_conta_fornecedor    varchar(2),
  tipo_conta                 varchar(2),
  nosso_numero               varchar(30),
  carteira                   varchar(10),
  valor_documento            numeric(15,2),
  fator_vencimento           numeric(6),
  campo_livre                varchar(30),
  digito_codigo_barra        varchar(2),
  tipo_documento             varchar(2),
  finalidade_doc             varchar(5),
  instrucao                  varchar(200),
  ano_nosso_numero           numeric(4),
  status_pagfor              varchar(2),
  data_baixa_pagfor          date,
  data_envio                 timestamp(0),
  data_integracao            timestamp(0),
  id_integracao_contabil     numeric(12),
  excluir_fluxo_caixa        numeric(1) DEFAULT 0,
  numero_recno_dataflex      numeric(12)
);
CREATE INDEX titulo_pagar_vencimento ON orvik_fin.titulo_pagar (codigo_empresa, data_vencimento);
CREATE INDEX titulo_pagar_fornecedor ON orvik_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX titulo_pagar_nota ON orvik_fin.titulo_pagar (sequencial_nota_entrada);

CREATE INDEX titulo_pagar_numero ON orvik_fin.titulo_pagar (numero_titulo);

-- Visto ('V'), approval ('A') and rejection ('R') of a payable.
CREATE SEQUENCE orvik_fin.sq_titulo_pagar_aprovacao;
-- Also the marks of a receivable's collection instruction (SEQUENCIAL_INSTRUCAO_RECEBER
-- instead of a payable).
CREATE TABLE orvik_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_pagar_aprovacao'),
  sequencial_titulo_pagar    numeric(12) REFERENCES orvik_fin.titulo_pagar ON DELETE CASCADE,
  sequencial_instrucao_receber  numeric(12),
  tipo                       varchar(1) NOT NULL CHECK (tipo IN ('V', 'A', 'R')),
  usuario                    varchar(63),
  data                       timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX titulo_pagar_aprovacao_titulo ON orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo);

-- Cost distribution of a payable: commitment, cost object and amount.
CREATE SEQUENCE orvik_fin.sq_custo_titulo_pagar;
CREATE TABLE orvik_fin.custo_titulo_pagar (
  id_custo_titulo_pagar    numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE CASCADE,
  codigo_empenho           numeric(10) NOT NULL,
  codigo_objeto_custo      numeric(10),
  valor                    numeric(15,2) DEFAULT 0,
  -- 'A' line made by the server, commitment and cost object locked
  origem                   varchar(1),
  observacao               varchar(500),
  id_historico             numeric(10)
);
CREATE INDEX custo_titulo_pagar_titulo ON orvik_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Payment instructions of a payable (one way of paying part of it through a
-- bank's electronic-payment remittance).
CREATE SEQUENCE orvik_fin.sq_titulo_pagar_modalidade;
CREATE TABLE orvik_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_pagar_modalidade'),
  sequencial_titulo_pagar     numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE CASCADE,
  codigo_banco                numeric(4) REFERENCES orvik_fin.banco,
  modalidade_pagamento        varchar(3),
  descricao_modalidade        varchar(100),
  valor                       numeric(15,2) DEFAULT 0,
  -- the paying bank (flagged for electronic payment); CODIGO_BANCO is the remittance's bank
  codigo_banco_modalidade     numeric(4) REFERENCES orvik_fin.banco,
  codigo_empresa_local        numeric(4),
  codigo_filial               varchar(3),
  codigo_compensacao          varchar(3),
  finalidade_doc              varchar(5),
  finalidade_ted              varchar(5),
  comp_tipo_servico           varchar(5),
  indicativo_forma_pagamento  varchar(2),
  tipo_documento              varchar(3),
  campo_livre                 varchar(25),
  instrucao                   varchar(40),
  hora_consulta_saldo         varchar(5),
  carteira                    varchar(3),
  codigo_indice               numeric(6),
  -- beneficiary and its account ('F' person, 'J' company)
  razao_social_favorecido     varchar(100),
  tipo_pessoa_favorecido      varchar(1),
  cnpj_cpf_favorecido         varchar(20),
  codigo_banco_fornecedor     numeric(4),
  codigo_agencia_fornecedor   varchar(10),
  digito_agencia_fornecedor   varchar(2),
  conta_corrente_fornecedor   varchar(20),
  digito_conta_fornecedor     varchar(2),
  -- '01' current, '02' payment, '03' savings account
  tipo_conta                  varchar(2),
  -- PIX: '01' phone, '02' e-mail, '03' CPF/CNPJ, '04' random key, '05' bank data
  tipo_chave                  varchar(2),
  chave_pix                   varchar(100),
  pix_qrcode                  varchar(500),
  -- boleto, decoded by the bar-code type's field map
  codigo_barra_boleto         varchar(44),
  linha_digitavel_boleto      varchar(48),
  id_tipo_codbar              numeric(10),
  valor_documento             numeric(15,2),
  fator_vencimento            varchar(4),
  digito_codigo_barra         varchar(1),
  nosso_numero                varchar(20),
  moeda                       varchar(2),
  data_vencimento_boleto      date,
  data_pagamento_boleto       date,
  codigo_rastreamento         varchar(25),
  reconhecimento_divida       varchar(1),
  codigo_motivo_alegacao      varchar(3),
  razao_social_pagador        varchar(100),
  tipo_pessoa_pagador         varchar(1),
  cnpj_cpf_pagador            varchar(20),
  razao_social_sacador        varchar(100),
  tipo_pessoa_sacador         varchar(1),
  cnpj_cpf_sacador            varchar(20),
  -- taxes
  tipo_contribuinte           varchar(2),
  id_contribuinte             varchar(20),
  nome_contribuinte           varchar(100),
  codigo_receita_tributo      varchar(10),
  numero_referencia_tributo   varchar(20),
  id_parametro_pagamento_inss numeric(10),
  codigo_divida_ativa         varchar(20),
  inscricao_estadual          varchar(20),
  numero_parcela_notificacao  varchar(20),
  exercicio                   varchar(10),
  renavam                     varchar(15),
  novo_renavam                varchar(15),
  unidade_federativa          varchar(2),
  codigo_municipio            varchar(10),
  placa                       varchar(10),
  valor_receita_bruta_acumulada numeric(15,2) DEFAULT 0,
  valor_honorario             numeric(15,2),
  valor_outras_entidades      numeric(15,2) DEFAULT 0,
  pagamento_fgts              numeric(1) DEFAULT 0,
  id_fgts                     varchar(20),
  numero_lacre_conect_social  varchar(15),
  digito_lacre_conect_social  varchar(2),
  -- remark of the Santander tab, read with the row
  observacao_pagfor           varchar(500)
);
CREATE INDEX titulo_pagar_modalidade_titulo ON orvik_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- Occurrences of a payable; COMPLEMENTO is read by the occurrence's kind.
CREATE SEQUENCE orvik_fin.sq_historico_ocorrencia;
CREATE TABLE orvik_fin.historico_ocorrencia (
  id_historico_ocorrencia  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_historico_ocorrencia'),
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE CASCADE,
  id_ocorrencia_pagar      numeric(10) NOT NULL REFERENCES orvik_fin.ocorrencia_pagar,
  complemento              varchar(200),
  -- the occurrence's day; DATA_CRIACAO when it was entered
  data                     timestamp(0) DEFAULT CURRENT_DATE,
  usuario                  varchar(63),
  observacao               varchar(4000),
  data_criacao             timestamp DEFAULT LOCALTIMESTAMP,
  -- rows made by the server (ORIGEM 'A'), for the note they came from
  sequencial_nota_entrada  numeric(12),
  origem                   varchar(1),
  -- the title's value the occurrence replaced, put back when it is deleted
  valor_anterior           varchar(200)
);
CREATE INDEX historico_ocorrencia_titulo ON orvik_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- Occurrences of payables that belong to a logistics occurrence (kept by the
-- logistics window).
CREATE TABLE orvik_fin.ocorrencia_logistica (
  id_ocorrencia_logistica  numeric(12) NOT NULL,
  id_historico_ocorrencia  numeric(12) NOT NULL REFERENCES orvik_fin.historico_ocorrencia ON DELETE CASCADE,
  PRIMARY KEY (id_ocorrencia_logistica, id_historico_ocorrencia)
);

-- Cancelled settlements of titles (TIPO 'P' payables, ID_DOCUMENTO the title):
-- when the settlement was cancelled, by whom, its date and value.
CREATE SEQUENCE orvik_fin.sq_historico_cancelamento_liquida;
CREATE TABLE orvik_fin.historico_cancelamento_liquida (
  id_historico_cancelamento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_historico_cancelamento_liquida'),
  tipo                       varchar(1) NOT NULL,
  id_documento               numeric(12) NOT NULL,
  data                       date,
  valor                      numeric(15,2),
  usuario                    varchar(63),
  data_criacao               timestamp DEFAULT LOCALTIMESTAMP
);
CREATE INDEX historico_cancelamento_liquida_documento
  ON orvik_fin.historico_cancelamento_liquida (tipo, id_documento);

-- Files attached to a payable.
CREATE SEQUENCE orvik_fin.sq_titulo_pagar_anexos;
CREATE TABLE orvik_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos   numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE CASCADE,
  descricao                varchar(250) NOT NULL,
  nome_arquivo             varchar(400) NOT NULL,
  arquivo                  bytea
);
CREATE INDEX titulo_pagar_anexos_titulo ON orvik_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

-- Exchange contracts closing a foreign-currency payable at VALOR_CAMBIO; an
-- export contract (no payable) settles receivable titles through its movements.
CREATE SEQUENCE orvik_fin.sq_contrato_cambio;
CREATE TABLE orvik_fin.contrato_cambio (
  id_contrato_cambio       numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_contrato_cambio'),
  sequencial_titulo_pagar  numeric(12) REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  numero_contrato          varchar(30),
  data                     date,
  valor_cambio             numeric(15,6) NOT NULL
);
-- The title lists read a title's latest contract from it without a sort.
CREATE INDEX contrato_cambio_titulo ON orvik_fin.contrato_cambio (sequencial_titulo_pagar, id_contrato_cambio);

-- Supplier advances and the payable each was paid with.
CREATE SEQUENCE orvik_fin.sq_adiantamento_fornecedor;
CREATE TABLE orvik_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_adiantamento_fornecedor'),
  codigo_empresa              numeric(4),
  codigo_fornecedor           numeric(10),
  sequencial_titulo_pagar     numeric(12) REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  data                        date,
  valor                       numeric(15,2),
  -- the advance's amount and creation as the receivables that reimburse it read them
  valor_adiantamento          numeric(15,2),
  data_criacao                timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX adiantamento_fornecedor_titulo ON orvik_fin.adiantamento_fornecedor (sequencial_titulo_pagar);

-- Payments of a title made with an advance title: what of the advance was
-- compensated against other titles.
CREATE SEQUENCE orvik_fin.sq_pagamento_tit_com_adiantamento;
CREATE TABLE orvik_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_pagamento_tit_com_adiantamento'),
  sequencial_titulo_pagar            numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  sequencial_titulo_adiantamento     numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  data                               date,
  valor                              numeric(15,2) DEFAULT 0
);
CREATE INDEX pagamento_tit_com_adiantamento_adiantamento
  ON orvik_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);

-- Payments of a payable. VALOR_PAGO is the principal settled, in the payment
-- currency (MOEDA_PAGAMENTO, national when null) whose rate to the national
-- currency is VALOR_COTACAO. A title with payments cannot be deleted.
CREATE SEQUENCE orvik_fin.sq_pagamento_titulo;
CREATE TABLE orvik_fin.pagamento_titulo (
  id_pagamento_titulo            numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_pagamento_titulo'),
  sequencial_titulo_pagar        numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  sequencial_movimento_bancario  numeric(12) REFERENCES orvik_fin.movimento_bancario,
  id_titulo_pagar_modalidade     numeric(12) REFERENCES orvik_fin.titulo_pagar_modalidade ON DELETE SET NULL,
  data                           date NOT NULL,
  data_criacao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  codigo_tipo_baixa              numeric(6),
  usuario                        varchar(63),
  acrescimo1                     numeric(15,2) DEFAULT 0,
  acrescimo2                     numeric(15,2) DEFAULT 0,
  desconto1                      numeric(15,2) DEFAULT 0,
  desconto2                      numeric(15,2) DEFAULT 0,
  valor_pago                     numeric(15,2) NOT NULL,
  valor_liquido                  numeric(15,2),
  valor_bruto                    numeric(15,2),
  moeda_pagamento                numeric(6),
  valor_cotacao                  numeric(15,6),
  observacao                     varchar(4000)
);
CREATE INDEX pagamento_titulo_titulo ON orvik_fin.pagamento_titulo (sequencial_titulo_pagar);

-- Payables settled by an invoice (SEQUENCIAL_FATURA, the payable that groups
-- them): the share of each title, in the title's currency. A title with
-- invoice payments cannot be deleted.
CREATE SEQUENCE orvik_fin.sq_pagamento_fatura;
CREATE TABLE orvik_fin.pagamento_fatura (
  id_pagamento_fatura      numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_pagamento_fatura'),
  sequencial_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  sequencial_fatura        numeric(12) REFERENCES orvik_fin.titulo_pagar,
  data                     date NOT NULL,
  data_criacao             timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  codigo_tipo_baixa        numeric(6),
  usuario                  varchar(63),
  acrescimo1               numeric(15,2) DEFAULT 0,
  acrescimo2               numeric(15,2) DEFAULT 0,
  desconto1                numeric(15,2) DEFAULT 0,
  desconto2                numeric(15,2) DEFAULT 0,
  valor_pago               numeric(15,2) NOT NULL DEFAULT 0,
  valor_liquido            numeric(15,2),
  valor_bruto              numeric(15,2),
  observacao               varchar(4000)
);
CREATE INDEX pagamento_fatura_titulo ON orvik_fin.pagamento_fatura (sequencial_titulo_pagar);

-- Reversals of payments: the bank movement reversed and the movement the
-- reversal generated; ESTORNO_PAGAMENTO_TITULO keeps each reversed payment of
-- a title as it was (its row left PAGAMENTO_TITULO with the reversal).
CREATE SEQUENCE orvik_fin.sq_estorno_pagamento;
CREATE TABLE orvik_fin.estorno_pagamento (
  id_estorno_pagamento            numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_estorno_pagamento'),
  sequencial_movimento_estornado  numeric(12) REFERENCES orvik_fin.movimento_bancario,
  sequencial_movimento_gerado     numeric(12) REFERENCES orvik_fin.movimento_bancario,
  data                            date NOT NULL,
  usuario                         varchar(63),
  data_criacao                    timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  observacao                      varchar(4000)
);
CREATE SEQUENCE orvik_fin.sq_estorno_pagamento_titulo;
CREATE TABLE orvik_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_estorno_pagamento_titulo'),
  id_estorno_pagamento         numeric(12) NOT NULL REFERENCES orvik_fin.estorno_pagamento ON DELETE CASCADE,
  sequencial_titulo_pagar      numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  -- the reversed payment: its date, creation, kind and user
  data                         date NOT NULL,
  data_criacao                 timestamp(0),
  codigo_tipo_baixa            numeric(6),
  usuario                      varchar(63),
  acrescimo1                   numeric(15,2) DEFAULT 0,
  acrescimo2                   numeric(15,2) DEFAULT 0,
  desconto1                    numeric(15,2) DEFAULT 0,
  desconto2                    numeric(15,2) DEFAULT 0,
  valor_pago                   numeric(15,2) DEFAULT 0,
  valor_liquido                numeric(15,2),
  valor_bruto                  numeric(15,2),
  moeda_pagamento              numeric(6),
  valor_cotacao                numeric(15,6),
  observacao                   varchar(4000)
);
CREATE INDEX estorno_pagamento_titulo_titulo ON orvik_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- Electronic-payment remittances of a bank (the items are
-- ITEM_PAGAMENTO_ELETRONICO) and the cancelled ones of a title: which
-- remittance and instruction, the bank's return ('E' sent, 'O' OK, 'R'
-- rejected, 'F' finished), the settlement date, who cancelled and when.
CREATE SEQUENCE orvik_fin.sq_pagamento_eletronico;
CREATE TABLE orvik_fin.pagamento_eletronico (
  sequencial_pagamento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_pagamento_eletronico'),
  codigo_banco          numeric(4),
  numero_pagamento      numeric(10),
  data_pagamento        date
);
CREATE SEQUENCE orvik_fin.sq_historico_cancelamento_pagfor;
CREATE TABLE orvik_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_historico_cancelamento_pagfor'),
  sequencial_titulo_pagar           numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  sequencial_pagamento              numeric(12) REFERENCES orvik_fin.pagamento_eletronico,
  -- the instruction as it was (it may be gone since)
  id_titulo_pagar_modalidade        numeric(12),
  modalidade_pagamento              varchar(3),
  retorno                           varchar(1),
  data_baixa                        date,
  usuario                           varchar(63),
  data                              timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX historico_cancelamento_pagfor_titulo ON orvik_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);

-- Currency conversions of payables: origin titles (TIPO 'O', VALOR the part
-- of the title converted) replaced by destination titles (TIPO 'D').
CREATE SEQUENCE orvik_fin.sq_conversao_titulo_pagar;
CREATE TABLE orvik_fin.conversao_titulo_pagar (
  id_conversao_titulo_pagar  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_conversao_titulo_pagar'),
  codigo_empresa             numeric(4) NOT NULL,
  data                       date NOT NULL,
  usuario                    varchar(63),
  data_criacao               timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE SEQUENCE orvik_fin.sq_item_conversao_pagar;
CREATE TABLE orvik_fin.item_conversao_pagar (
  id_item_conversao_pagar    numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_item_conversao_pagar'),
  id_conversao_titulo_pagar  numeric(12) NOT NULL REFERENCES orvik_fin.conversao_titulo_pagar ON DELETE CASCADE,
  sequencial_titulo_pagar    numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  tipo                       varchar(1) NOT NULL CHECK (tipo IN ('O', 'D')),
  valor                      numeric(15,2) DEFAULT 0
);
CREATE INDEX item_conversao_pagar_titulo ON orvik_fin.item_conversao_pagar (sequencial_titulo_pagar);
CREATE INDEX item_conversao_pagar_conversao ON orvik_fin.item_conversao_pagar (id_conversao_titulo_pagar);

-- Bar-code types of the boletos a bank issues (PADRAO 1: the bank's default
-- type) and the field maps that split a boleto's barcode (TIPO 0) or typeable
-- line (TIPO 1) into the columns of a payment instruction: the characters
-- POSICAO to POSICAO + TAMANHO - 1 go into NOME_CAMPO, in ORDEM. A bank's map
-- rows follow a change of its code and go with it.
CREATE SEQUENCE orvik_fin.sq_tipo_codbar;
CREATE TABLE orvik_fin.tipo_codbar (
  id_tipo_codbar  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_tipo_codbar'),
  descricao       varchar(60) NOT NULL,
  codigo_banco    numeric(4) REFERENCES orvik_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
  codigo_barra_padrao  numeric(1) DEFAULT 0
);
CREATE SEQUENCE orvik_fin.sq_config_boleto;
CREATE TABLE orvik_fin.config_boleto (
  sequencial_config_boleto  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_config_boleto'),
  codigo_banco              numeric(4) NOT NULL REFERENCES orvik_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
  ordem                     numeric(6) DEFAULT 0,
  nome_campo                varchar(30) NOT NULL,
  posicao                   numeric(3) NOT NULL,
  tamanho                   numeric(3) NOT NULL,
  descricao                 varchar(60),
  tipo                      numeric(1) DEFAULT 0
);
CREATE INDEX config_boleto_banco ON orvik_fin.config_boleto (codigo_banco);
CREATE VIEW orvik_fin.v_config_boleto AS
  SELECT c.sequencial_config_boleto, c.codigo_banco, c.ordem, c.nome_campo, c.posicao, c.tamanho, c.descricao,
         c.tipo, t.id_tipo_codbar
    FROM orvik_fin.config_boleto c
    LEFT JOIN orvik_fin.tipo_codbar t ON t.codigo_banco = c.codigo_banco;

-- The payment forms, service types (purposes of DOC), service-type complements
-- and TED purposes each bank offers for its electronic payments, read through
-- the views by CODIGO_BANCO (Banrisul, Safra, Sofisa and Sicoob list theirs).
CREATE TABLE orvik_fin.modalidade_pagto_banco (
  codigo_banco          numeric(4) NOT NULL REFERENCES orvik_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
  modalidade_pagamento  varchar(5) NOT NULL,
  descricao_modalidade  varchar(100) NOT NULL,
  tipo                  varchar(5),
  -- 1: the form may carry the title's electronic-payment note
  eviar_observacao      numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_banco, modalidade_pagamento)
);
CREATE VIEW orvik_fin.v_descricao_modalidade_pagto AS
  SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
    FROM orvik_fin.modalidade_pagto_banco;
CREATE TABLE orvik_fin.finalidade_doc_pagto (
  codigo_banco              numeric(4) NOT NULL REFERENCES orvik_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
  finalidade_doc            varchar(5) NOT NULL,
  descricao_finalidade_doc  varchar(100) NOT NULL,
  PRIMARY KEY (codigo_banco, finalidade_doc)
);
CREATE VIEW orvik_fin.v_finalidade_doc_pagto AS
  SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco FROM orvik_fin.finalidade_doc_pagto;
CREATE TABLE orvik_fin.comp_tipo_servico_pagto (
  codigo_banco                 numeric(4) NOT NULL REFERENCES orvik_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
  comp_tipo_servico            varchar(5) NOT NULL,
  descricao_comp_tipo_servico  varchar(100) NOT NULL,
  PRIMARY KEY (codigo_banco, comp_tipo_servico)
);
CREATE VIEW orvik_fin.v_comp_tipo_servico_pagto AS
  SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco FROM orvik_fin.comp_tipo_servico_pagto;
CREATE TABLE orvik_fin.finalidade_ted_pagto (
  codigo_banco              numeric(4) NOT NULL REFERENCES orvik_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
  finalidade_ted            varchar(5) NOT NULL,
  descricao_finalidade_ted  varchar(100) NOT NULL,
  PRIMARY KEY (codigo_banco, finalidade_ted)
);
CREATE VIEW orvik_fin.v_finalidade_ted_pagto AS
  SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco FROM orvik_fin.finalidade_ted_pagto;

-- Items of the banks' electronic-payment remittances; RETORNO stays null until
-- the bank's return file answers for the item. A title in a remittance cannot
-- be deleted.
CREATE SEQUENCE orvik_fin.sq_item_pagamento_eletronico;
CREATE TABLE orvik_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_item_pagamento_eletronico'),
  sequencial_titulo_pagar       numeric(12) NOT NULL REFERENCES orvik_fin.titulo_pagar ON DELETE RESTRICT,
  codigo_banco                  numeric(4),
  data_envio                    timestamp(0),
  -- 'E' sent, 'O' OK, 'R' rejected, 'F' finished
  retorno                       varchar(10),
  id_titulo_pagar_modalidade    numeric(12) REFERENCES orvik_fin.titulo_pagar_modalidade ON DELETE SET NULL,
  sequencial_pagamento          numeric(12) REFERENCES orvik_fin.pagamento_eletronico
);
CREATE INDEX item_pagamento_eletronico_titulo ON orvik_fin.item_pagamento_eletronico (sequencial_titulo_pagar);

-- Customers' sales agents.
CREATE TABLE orvik_fin.representante (
  codigo_representante  numeric(10) PRIMARY KEY,
  razao_social          varchar(100) NOT NULL,
  id_entidade           numeric(10),
  -- composition of its commission type ('R': its titles stay off the invoice)
  composicao_comissao          varchar(1),
  -- contact of the sales representative (sent with the trip's invoices)
  e_mail                varchar(100),
  fone                  varchar(20),
  -- order entry: the agent's sale form (the order's FORMA_PEDIDO), the share
  -- over the limit an order may reach, the discounts he may grant (1), his
  -- commission type (ORVIK_FIN.TIPO_COMISSAO) and agent type ('S', 'G', ...)
  venda_padrao              varchar(1),
  percentual_limite_pedido  numeric(7,4) DEFAULT 0,
  desconto_promocional      numeric(1) DEFAULT 0,
  desconto_concedido        numeric(1) DEFAULT 0,
  desconto_especial         numeric(1) DEFAULT 0,
  id_tipo_comissao          numeric(10),
  tipo_agente               varchar(1)
);

-- Discount batches of receivable titles handed to a bank.
CREATE SEQUENCE orvik_fin.sq_bordero;
CREATE TABLE orvik_fin.bordero (
  sequencial_bordero       numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_bordero'),
  codigo_empresa           numeric(4),
  codigo_banco             numeric(4),
  data                     date,
  -- handed to an associated company or a factoring instead of a bank
  codigo_empresa_coligada  numeric(4),
  codigo_factoring         numeric(10),
  taxa                     numeric(9,4),
  valor_bruto              numeric(15,2),
  valor_juros              numeric(15,2),
  valor_tarifa             numeric(15,2),
  valor_liquido            numeric(15,2),
  -- the bank agency and account of the batch, its costs and the agent
  sequencial_agencia       numeric(10),
  sequencial_conta_corrente numeric(10),
  custo_registro           numeric(15,2),
  codigo_representante     numeric(10),
  id_produto_financeiro    numeric(10),
  recompra                 numeric(15,2),
  outras_taxas             numeric(15,2)
);
-- Factoring companies and the financial products a batch is negotiated under.
CREATE TABLE orvik_fin.factoring (
  codigo_factoring  numeric(10) PRIMARY KEY,
  razao_social      varchar(100) NOT NULL
);
CREATE TABLE orvik_fin.produto_financeiro (
  id_produto_financeiro  numeric(10) PRIMARY KEY,
  descricao              varchar(100) NOT NULL
);

-- Receivable titles. The collection account is SEQ_CONTA_CORRESPONDENTE, else
-- SEQUENCIAL_CONTA_CORRENTE, else the bank's account. ORIGEM: 'D' manual
-- (Diversos), 'P' forecast, 'F' invoicing, 'T' contract, 'A' advance,
-- 'M' monthly fee, 'O' conversion; MANUAL 1 for 'D'. SITUACAO_APROVACAO:
-- null approved, 'P' pending, 'N' awaiting approval, 'R' refused.
CREATE SEQUENCE orvik_fin.sq_titulo_receber;
CREATE TABLE orvik_fin.titulo_receber (
  sequencial_titulo_receber       numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_receber'),
  codigo_empresa                  numeric(4),
  numero_titulo                   varchar(20),
  codigo_cliente                  numeric(10),
  codigo_banco                    numeric(4) REFERENCES orvik_fin.banco,
  id_especie_cobranca             numeric(10),
  sequencial_conta_corrente       numeric(10) REFERENCES orvik_fin.conta_corrente,
  seq_conta_correspondente        numeric(10) REFERENCES orvik_fin.conta_corrente,
  data_vencimento                 date,
  valor                           numeric(15,2),
  codigo_empresa_local            numeric(4),
  sequencial_especie_titulo       numeric(10) REFERENCES orvik_fin.especie_titulo,
  origem                          varchar(1) DEFAULT 'D',
  manual                          numeric(1) DEFAULT 1,
  codigo_cliente_emitente         numeric(10),
  codigo_cedente                  numeric(10),
  codigo_representante            numeric(10),
  codigo_representante_baixa      numeric(10),
  codigo_empenho                  numeric(12),
  codigo_objeto_custo             numeric(10),
  banco_correspondente            numeric(4),
  -- boleto print state shown by the outgoing notes' boleto print: 'G' generated, 'I' printed
  situacao                        varchar(1),
  numero_titulo_banco             varchar(30) DEFAULT '.',
  nosso_numero_bcocorrespondente  varchar(30),
  sequencial_bordero              numeric(10),
  sequencial_cobranca             numeric(10),
  numero_cobranca                 numeric(10) DEFAULT 0,
  data_emissao                    date,
  data_vencimento_original        date,
  data_desconto                   date,
  data_baixa                      date,
  multa                           numeric(15,2) DEFAULT 0,
  mora_diaria                     numeric(15,4) DEFAULT 0,
  -- a percentage, kept with four decimals as typed (as mora_diaria)
  desconto                        numeric(15,4) DEFAULT 0,
  abatimento                      numeric(15,2) DEFAULT 0,
  despesas                        numeric(15,2) DEFAULT 0,
  valor_recebido                  numeric(15,2) DEFAULT 0,
  comissao                        numeric(15,4),
  data_comissao                   date,
  codigo_indice                   numeric(6),
  valor_cambio_faturamento        numeric(15,6),
  data_fechamento_cambio          date,
  valor_fechamento_cambio         numeric(15,4) DEFAULT 0,
  data_lucro_perda                date,
  codigo_indice_lucro_perda       numeric(6),
  valor_lucro_perda               numeric(15,2) DEFAULT 0,
  sequencial_nota_saida           numeric(12),
  sequencial_transportadora       numeric(10),
  sequencial_romaneio             numeric(12),
  id_contrato                     numeric(10),
  sequencial_ad                   numeric(12),
  sequencial_titulo_anterior      numeric(12),
  codigo_empresa_origem           numeric(4),
  codigo_tipo_baixa               varchar(1),
  usuario_baixa                   varchar(63),
  usuario_reabertura              numeric(10),
  data_reabertura                 date,
  justificativa                   varchar(4000),
  observacao                      varchar(4000),
  termo_responsabilidade          numeric(1) DEFAULT 0,
  numero_recno_dataflex           numeric(12),
  situacao_aprovacao              varchar(1),
  usuario_criacao                 varchar(63) DEFAULT session_user,
  data_criacao                    timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario_aprovacao               varchar(63),
  data_aprovacao                  timestamp(0),
  retornado_carteira_cobranca     numeric(1) DEFAULT 0,
  data_baixa_perda                date,
  linha_digitavel_boleto          varchar(60),
  id_integracao_plugboleto        varchar(60),
  tipo_remessa                    varchar(2),
  supplier_codigo_autorizacao     varchar(60)
);
CREATE INDEX titulo_receber_empresa_vencimento ON orvik_fin.titulo_receber (codigo_empresa, data_vencimento);
CREATE INDEX titulo_receber_cliente ON orvik_fin.titulo_receber (codigo_cliente);
CREATE INDEX titulo_receber_numero ON orvik_fin.titulo_receber (numero_titulo);
CREATE INDEX titulo_receber_nota ON orvik_fin.titulo_receber (sequencial_nota_saida);

-- Titles raised by an outgoing note (ORVIK_MAT.NOTA_SAIDA) and the sales order
-- it bills.
CREATE SEQUENCE orvik_fin.sq_relacionamento_titulo_receb;
CREATE TABLE orvik_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  sequencial_nota_saida      numeric(12) NOT NULL,
  sequencial_pedido          numeric(12),
  id_relacionamento_titulo_receb  numeric(12) NOT NULL UNIQUE
                                   DEFAULT nextval('orvik_fin.sq_relacionamento_titulo_receb'),
  PRIMARY KEY (sequencial_titulo_receber, sequencial_nota_saida)
);
CREATE INDEX relacionamento_titulo_receber_nota ON orvik_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- Why a title got no boleto, one message a row.
CREATE SEQUENCE orvik_fin.sq_titulo_receb_inconsistencia;
CREATE TABLE orvik_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_receb_inconsistencia'),
  sequencial_titulo_receber       numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  mensagem                        varchar(4000)
);
CREATE INDEX titulo_receb_inconsistencia_titulo ON orvik_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);

-- Boleto history of a title; the newest row is its current boleto.
CREATE SEQUENCE orvik_fin.sq_titulo_receber_boleto;
CREATE TABLE orvik_fin.titulo_receber_boleto (
  id_titulo_receber_boleto   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_receber_boleto'),
  sequencial_titulo_receber  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  data_criacao               timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario_criacao            varchar(63) DEFAULT session_user,
  -- 'A' drawn by the invoicing, else manual
  origem                     varchar(1),
  valor_boleto               numeric(15,2),
  justificativa              varchar(4000),
  nome_arquivo               varchar(255),
  boleto_impresso            bytea,
  -- the instruction lines (70 characters each) and the lines as laid out
  linha_instrucao_1          varchar(70),
  linha_instrucao_2          varchar(70),
  linha_instrucao_3          varchar(70),
  linha_instrucao_4          varchar(70),
  linha_instrucao_5          varchar(70),
  linha_instrucao_6          varchar(70),
  linha_instrucao_7          varchar(70),
  linha_instrucao_8          varchar(70),
  mensagem_completa          text
);
CREATE INDEX titulo_receber_boleto_titulo ON orvik_fin.titulo_receber_boleto (sequencial_titulo_receber);

-- The title report as a PDF file (one row a title).
CREATE SEQUENCE orvik_fin.sq_titulo_receber_anexo;
CREATE TABLE orvik_fin.titulo_receber_anexo (
  id_titulo_receber_anexo    numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_receber_anexo'),
  sequencial_titulo_receber  numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  nome_relatorio             varchar(200),
  relatorio_aprovacao        bytea
);
CREATE INDEX titulo_receber_anexo_titulo ON orvik_fin.titulo_receber_anexo (sequencial_titulo_receber);

-- A receivable that reimburses a supplier advance.
CREATE TABLE orvik_fin.adiantamento_resarcimento (
  sequencial_titulo_receber   numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE RESTRICT,
  id_adiantamento_fornecedor  numeric(10) NOT NULL REFERENCES orvik_fin.adiantamento_fornecedor ON DELETE RESTRICT,
  PRIMARY KEY (sequencial_titulo_receber, id_adiantamento_fornecedor)
);
CREATE INDEX adiantamento_resarcimento_adiantamento ON orvik_fin.adiantamento_resarcimento (id_adiantamento_fornecedor);

-- Accounts and collection kinds whose boleto printing the bank approved;
-- CHAVE_BOLETO is the scrambled approval key (CriptografaTexto).
CREATE SEQUENCE orvik_fin.sq_homologacao_boleto;
CREATE TABLE orvik_fin.homologacao_boleto (
  id_homologacao_boleto      numeric(10) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_homologacao_boleto'),
  id_especie_cobranca        numeric(10) NOT NULL,
  sequencial_conta_corrente  numeric(10) NOT NULL REFERENCES orvik_fin.conta_corrente,
  versao_patch               varchar(20),
  homologado                 numeric(1) DEFAULT 0,
  chave_boleto               varchar(4000),
  -- when, by whom and in which key version the reference was last stored
  -- (while HOMOLOGADO is 0 or null every boleto stores it again)
  data_chave_boleto          timestamp(0),
  usuario_chave_boleto       varchar(63),
  versao_chave_boleto        numeric(4)
);
CREATE INDEX homologacao_boleto_conta ON orvik_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca);

-- Boletos whose configuration was stored as a homologation reference (TIPO 'B').
CREATE SEQUENCE orvik_fin.sq_historico_homologacao;
CREATE TABLE orvik_fin.historico_homologacao (
  id_historico_homologacao   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_historico_homologacao'),
  sequencial_conta_corrente  numeric(10),
  id_especie_cobranca        numeric(10),
  tipo                       varchar(1),
  sequencial_titulo_receber  numeric(12),
  usuario                    varchar(63),
  data                       timestamp(0)
);

-- The settings of a homologated account that changed, found by the last
-- check of each connection: the table keeps the backend that wrote them and
-- the view shows (and deletes) only the connection's own rows.
CREATE TABLE orvik_fin.divergencia_homologacao_dados (
  sessao                     integer NOT NULL DEFAULT pg_backend_pid(),
  sequencial_conta_corrente  numeric(10),
  id_especie_cobranca        numeric(10),
  sequencial_titulo_receber  numeric(12),
  campo_alterado             varchar(200),
  valor_antigo               varchar(4000),
  valor_novo                 varchar(4000)
);
CREATE INDEX divergencia_homologacao_dados_sessao ON orvik_fin.divergencia_homologacao_dados (sessao);
CREATE VIEW orvik_fin.divergencia_homologacao_boleto AS
  SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo,
         valor_novo
    FROM orvik_fin.divergencia_homologacao_dados
   WHERE sessao = pg_backend_pid();

-- Short due terms of payables released for a user (pkg_titulo_pagar.liberacaovencimentopagar).
CREATE TABLE orvik_fin.liberacao_vencimento_pagar (
  codigo_empresa     numeric(4) NOT NULL,
  codigo_fornecedor  numeric(10) NOT NULL,
  numero_titulo      varchar(20) NOT NULL,
  usuario_liberado   varchar(63) NOT NULL,
  data_vencimento    date NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, data_vencimento)
);

-- A note's state of origin comes from its rural property's postal code
-- (ORVIK_FIN.CEP and ORVIK_FIN.CIDADE above).

-- Holidays of a company's place (CODIGO_EMPRESA null: every company); a due
-- date on one moves to the next day that is none (pkg_financeiro.vencimento_prorrogado).
CREATE TABLE orvik_fin.feriado (
  id_feriado      numeric(10) PRIMARY KEY,
  codigo_empresa  numeric(4),
  data            date NOT NULL,
  descricao       varchar(60)
);
CREATE INDEX feriado_data ON orvik_fin.feriado (data);

-- Payment methods of the NF-e (the tax authority's table).
CREATE VIEW orvik_fin.v_meio_pagamento_nfe AS
  SELECT CAST(codigo AS varchar(2)) AS codigo, CAST(descricao AS varchar(60)) AS descricao FROM (VALUES
    ('01', 'Dinheiro'), ('02', 'Cheque'), ('03', 'Cartão de Crédito'), ('04', 'Cartão de Débito'),
    ('05', 'Crédito Loja'), ('10', 'Vale Alimentação'), ('11', 'Vale Refeição'), ('12', 'Vale Presente'),
    ('13', 'Vale Combustível'), ('15', 'Boleto Bancário'), ('16', 'Depósito Bancário'),
    ('17', 'Pagamento Instantâneo (PIX)'), ('18', 'Transferência bancária, Carteira Digital'),
    ('19', 'Programa de fidelidade, Cashback, Crédito Virtual'), ('90', 'Sem pagamento'), ('99', 'Outros')
  ) v(codigo, descricao);

-- Collection instruction kinds. TIPO_COMPLEMENTO: 'D' a date, 'C' free text,
-- 'N' a non-negative number, 'V' nothing to type ('.'); CAMPO_MODIFICACAO the
-- title field the kind changes: 'I' collection kind, 'L' local company,
-- 'T' discount, 'V' value. ATUALIZA_TITULO 1: the server changes the title.
CREATE TABLE orvik_fin.instrucao_cobranca (
  codigo_instrucao_cobranca  numeric(6) PRIMARY KEY,
  descricao                  varchar(100) NOT NULL,
  complemento                numeric(1) DEFAULT 0,
  tipo_complemento           varchar(1),
  visivel_titulo_receber     numeric(1) DEFAULT 1,
  campo_modificacao          varchar(1),
  necessita_aprovacao        numeric(1) DEFAULT 0,
  gera_remessa               numeric(1) DEFAULT 0,
  atualiza_titulo            numeric(1) DEFAULT 0,
  -- with CAMPO_MODIFICACAO 'A' (abatement): 'S' the complement is subtracted
  tipo_modificacao           varchar(1)
);

-- Instructions a bank is not sent (NAO_ENVIAR 1): their abatement stays off the boleto.
CREATE TABLE orvik_fin.instrucao_banco (
  codigo_instrucao_cobranca  numeric(6) NOT NULL REFERENCES orvik_fin.instrucao_cobranca ON DELETE CASCADE,
  codigo_banco               numeric(4) NOT NULL REFERENCES orvik_fin.banco,
  nao_enviar                 numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_instrucao_cobranca, codigo_banco)
);

-- Collection settings of an account kept apart (the Daycoval operation and beneficiary code).
CREATE TABLE orvik_fin.parametros_cobranca (
  sequencial_conta_corrente  numeric(10) PRIMARY KEY REFERENCES orvik_fin.conta_corrente,
  operacao_daycoval          varchar(10),
  codigo_cedente_daycoval    varchar(20),
  digito_cedente_daycoval    varchar(2)
);

-- A remittance of titles to the credit bureau; closed once sent.
CREATE SEQUENCE orvik_fin.sq_serasa_pefin;
CREATE TABLE orvik_fin.serasa_pefin (
  id_serasa_pefin     numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_serasa_pefin'),
  codigo_empresa      numeric(4),
  numero_remessa      numeric(10),
  data_fechamento     timestamp(0),
  usuario_fechamento  varchar(63)
);

-- A title sent to the credit bureau: its boleto is kept on the item. An item
-- of communication type 'B' settles its documents (SERASA_PEFIN_ITEM_DOCUMENTO)
-- with one boleto of VALOR_BOLETO, drawn on a title generated for it
-- (SEQUENCIAL_TITULO_GERADO, while the boleto is made).
CREATE SEQUENCE orvik_fin.sq_serasa_pefin_item;
CREATE TABLE orvik_fin.serasa_pefin_item (
  id_serasa_pefin_item       numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_serasa_pefin_item'),
  id_serasa_pefin            numeric(12) REFERENCES orvik_fin.serasa_pefin,
  sequencial_titulo_receber  numeric(12) REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  indicador_tipo_comunicado  varchar(1),
  codigo_empresa             numeric(4),
  data_emissao               date,
  data_vencimento            date,
  valor_boleto               numeric(15,2),
  id_especie_cobranca        numeric(10),
  sequencial_titulo_gerado   numeric(12) REFERENCES orvik_fin.titulo_receber ON DELETE SET NULL,
  numero_titulo              varchar(30),
  numero_titulo_banco        varchar(30),
  data_base                  date,
  nome_arquivo               varchar(255),
  boleto_impresso            bytea,
  linha_digitavel            varchar(60),
  local_pagamento            varchar(70),
  linha_instrucao_1          varchar(70),
  linha_instrucao_2          varchar(70),
  linha_instrucao_3          varchar(70),
  linha_instrucao_4          varchar(70),
  linha_instrucao_5          varchar(70),
  linha_instrucao_6          varchar(70),
  linha_instrucao_7          varchar(70),
  linha_instrucao_8          varchar(70)
);
CREATE INDEX serasa_pefin_item_titulo ON orvik_fin.serasa_pefin_item (sequencial_titulo_receber);
-- The titles an item communicates.
CREATE SEQUENCE orvik_fin.sq_serasa_pefin_item_documento;
CREATE TABLE orvik_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item_documento  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_serasa_pefin_item_documento'),
  id_serasa_pefin_item            numeric(12) NOT NULL REFERENCES orvik_fin.serasa_pefin_item ON DELETE CASCADE,
  sequencial_titulo_receber       numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE
);
CREATE INDEX serasa_pefin_item_documento_titulo ON orvik_fin.serasa_pefin_item_documento (sequencial_titulo_receber);

-- Bank remittance files and bank returns that carried or answered instructions.
CREATE SEQUENCE orvik_fin.sq_remessa;
CREATE TABLE orvik_fin.remessa (
  sequencial_remessa  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_remessa'),
  numero_remessa      numeric(10),
  data                date
);
CREATE SEQUENCE orvik_fin.sq_retorno;
CREATE TABLE orvik_fin.retorno (
  sequencial_retorno  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_retorno'),
  data                date
);

-- Instructions given on a title.
CREATE SEQUENCE orvik_fin.sq_instrucao_titulo;
CREATE TABLE orvik_fin.instrucao_titulo (
  sequencial_instrucao_receber  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_instrucao_titulo'),
  codigo_instrucao_cobranca     numeric(6) NOT NULL REFERENCES orvik_fin.instrucao_cobranca,
  sequencial_titulo_receber     numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  data                          timestamp(0),
  usuario                       numeric(10),
  usuario_criacao               varchar(63) DEFAULT session_user,
  data_criacao                  timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  complemento                   varchar(60),
  observacao                    varchar(1024),
  seq_conta_corrente            numeric(10),
  situacao_aprovacao            varchar(1),
  id_boletim_ocorrencia_dev     numeric(12),
  sequencial_remessa            numeric(12) REFERENCES orvik_fin.remessa,
  sequencial_retorno            numeric(12) REFERENCES orvik_fin.retorno,
  -- 'M' given by hand, 'A' made by the system (a standalone note's changed total removes these)
  origem                        varchar(1)
);
CREATE INDEX instrucao_titulo_titulo ON orvik_fin.instrucao_titulo (sequencial_titulo_receber);

-- Settlement types: TIPO 'C' cheque, 'B' bank, 'N' cancellation, 'F' payroll
-- discount, 'D' cash, 'V' conversion; RECEBER 1 usable on receivables,
-- PAGAR 1 on payables (a payment receipt counts the kinds 'B', 'C' and 'D').
CREATE TABLE orvik_fin.tipo_baixa (
  codigo_tipo_baixa  numeric(6) PRIMARY KEY,
  descricao          varchar(60) NOT NULL,
  tipo               varchar(1),
  receber            numeric(1) DEFAULT 0,
  pagar              numeric(1) DEFAULT 0,
  -- 2: a conversion of this type moves the agents' commission to the new titles
  gerar_estorno_comissao  numeric(1) DEFAULT 0,
  -- bank road: the default current account and history, and whether the
  -- settlement may change them (0 no)
  sequencial_conta_corrente  numeric(10) REFERENCES orvik_fin.conta_corrente,
  permite_alterar_conta      numeric(1) DEFAULT 1,
  codigo_historico_bancario  numeric(6) REFERENCES orvik_fin.historico_bancario,
  permite_alterar_historico  numeric(1) DEFAULT 1
);
-- Charge kinds (ORVIK_FIN.ESPECIE_COBRANCA) a settlement type must not settle.
CREATE TABLE orvik_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa    numeric(6) NOT NULL REFERENCES orvik_fin.tipo_baixa ON DELETE CASCADE,
  id_especie_cobranca  numeric(10) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);
-- Who may use a settlement type, and which current accounts its bank road
-- may use: a type without rows is open to every user, or every account
-- (pkg_tipo_baixa.permissao_usuario, permissao_conta_corrente).
CREATE TABLE orvik_fin.tipo_baixa_usuario (
  codigo_tipo_baixa  numeric(6) NOT NULL REFERENCES orvik_fin.tipo_baixa ON DELETE CASCADE,
  usuario            varchar(63) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, usuario)
);
CREATE TABLE orvik_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa          numeric(6) NOT NULL REFERENCES orvik_fin.tipo_baixa ON DELETE CASCADE,
  sequencial_conta_corrente  numeric(10) NOT NULL REFERENCES orvik_fin.conta_corrente ON DELETE CASCADE,
  PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);

-- A conversion replaces origin titles of one client by destination titles of
-- the same total. An origin item settles its title: the database writes a
-- direct settlement row of a conversion type tied to the item
-- (RECEBIMENTO_FATURA.SEQUENCIAL_ITEM_CONVERSAO), removed with the item.
-- ORIGEM 'B': the item of a complementary or replacement boleto title.
CREATE SEQUENCE orvik_fin.sq_conversao_titulo_receber;
CREATE TABLE orvik_fin.conversao_titulo_receber (
  sequencial_conversao  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_conversao_titulo_receber'),
  data                  date,
  codigo_cliente        numeric(10),
  usuario               varchar(63) DEFAULT session_user,
  data_criacao          timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE SEQUENCE orvik_fin.sq_item_conversao_receber;
CREATE TABLE orvik_fin.item_conversao_receber (
  sequencial_item_conversao  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_item_conversao_receber'),
  sequencial_conversao       numeric(12) NOT NULL REFERENCES orvik_fin.conversao_titulo_receber,
  sequencial_titulo_origem   numeric(12) REFERENCES orvik_fin.titulo_receber,
  sequencial_titulo_destino  numeric(12) REFERENCES orvik_fin.titulo_receber,
  origem                     varchar(1),
  CHECK ((sequencial_titulo_origem IS NULL) <> (sequencial_titulo_destino IS NULL))
);
CREATE INDEX item_conversao_receber_conversao ON orvik_fin.item_conversao_receber (sequencial_conversao);
CREATE INDEX item_conversao_receber_origem ON orvik_fin.item_conversao_receber (sequencial_titulo_origem);
CREATE INDEX item_conversao_receber_destino ON orvik_fin.item_conversao_receber (sequencial_titulo_destino);

-- Receipts of titles: against a bank movement, direct, and by post-dated cheque.
CREATE SEQUENCE orvik_fin.sq_recebimento_titulo;
CREATE TABLE orvik_fin.recebimento_titulo (
  id_recebimento_titulo          numeric(12) NOT NULL UNIQUE DEFAULT nextval('orvik_fin.sq_recebimento_titulo'),
  sequencial_movimento_bancario  numeric(12) NOT NULL,
  sequencial_titulo_receber      numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE RESTRICT,
  codigo_tipo_baixa              numeric(6),
  valor_bruto                    numeric(15,2),
  valor_liquido                  numeric(15,2),
  acrescimo1                     numeric(15,2) DEFAULT 0,
  acrescimo2                     numeric(15,2) DEFAULT 0,
  desconto1                      numeric(15,2) DEFAULT 0,
  desconto2                      numeric(15,2) DEFAULT 0,
  data                           date,
  conta_acrescimo1               numeric(10),
  conta_acrescimo2               numeric(10),
  conta_desconto1                numeric(10),
  conta_desconto2                numeric(10),
  moeda_recebimento              numeric(6),
  valor_cotacao                  numeric(15,6),
  usuario                        varchar(63) DEFAULT session_user,
  data_criacao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  PRIMARY KEY (sequencial_movimento_bancario, sequencial_titulo_receber)
);
CREATE INDEX recebimento_titulo_titulo ON orvik_fin.recebimento_titulo (sequencial_titulo_receber);
CREATE SEQUENCE orvik_fin.sq_recebimento_fatura;
CREATE TABLE orvik_fin.recebimento_fatura (
  sequencial_recebimento_fatura  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_recebimento_fatura'),
  sequencial_titulo_receber      numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE RESTRICT,
  codigo_tipo_baixa              numeric(6),
  valor_bruto                    numeric(15,2),
  valor_liquido                  numeric(15,2),
  acrescimo1                     numeric(15,2) DEFAULT 0,
  acrescimo2                     numeric(15,2) DEFAULT 0,
  desconto1                      numeric(15,2) DEFAULT 0,
  desconto2                      numeric(15,2) DEFAULT 0,
  data                           date,
  observacao                     varchar(4000),
  conta_acrescimo1               numeric(10),
  conta_acrescimo2               numeric(10),
  conta_desconto1                numeric(10),
  conta_desconto2                numeric(10),
  valor_cotacao                  numeric(15,6),
  numero_comprovante_retencao    varchar(30),
  data_pagamento                 date,
  numero_fatura                  varchar(30),
  sequencial_item_conversao      numeric(12) REFERENCES orvik_fin.item_conversao_receber ON DELETE CASCADE,
  usuario                        varchar(63) DEFAULT session_user,
  data_criacao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX recebimento_fatura_item_conversao ON orvik_fin.recebimento_fatura (sequencial_item_conversao);
CREATE INDEX recebimento_fatura_titulo ON orvik_fin.recebimento_fatura (sequencial_titulo_receber);
-- What an exchange contract settled of a title's invoice receipt: VALOR in the
-- contract's currency, converted at TAXA_CONVERSAO.
CREATE SEQUENCE orvik_fin.sq_movimento_contrato_cambio;
CREATE TABLE orvik_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_movimento_contrato_cambio'),
  id_contrato_cambio             numeric(10) NOT NULL REFERENCES orvik_fin.contrato_cambio ON DELETE RESTRICT,
  sequencial_recebimento_fatura  numeric(12) NOT NULL REFERENCES orvik_fin.recebimento_fatura ON DELETE CASCADE,
  data                           date,
  valor                          numeric(15,2) NOT NULL,
  taxa_conversao                 numeric(15,6) NOT NULL
);
CREATE INDEX movimento_contrato_cambio_recebimento
  ON orvik_fin.movimento_contrato_cambio (sequencial_recebimento_fatura);
CREATE SEQUENCE orvik_fin.sq_cheque_pre;
CREATE TABLE orvik_fin.cheque_pre (
  sequencial_cheque_pre  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_cheque_pre'),
  codigo_banco           numeric(4),
  codigo_agencia         varchar(10),
  numero_conta           varchar(20),
  -- as printed on the cheque: "000123" keeps its zeros
  numero_cheque          varchar(10),
  data                   date,
  valor                  numeric(15,2),
  sequencial_cobranca        numeric(10),
  codigo_cliente             numeric(10),
  codigo_empenho             numeric(12),
  codigo_tipo_baixa          numeric(6),
  -- 'F' person, 'J' company: how CPF holds the issuer's document
  tipo_pessoa                varchar(1),
  cpf                        varchar(18),
  vencimento_original        date,
  vencimento                 date,
  data_devolucao             date,
  numero_cobranca            numeric(10) DEFAULT 0,
  acrescimo                  numeric(15,2) DEFAULT 0,
  desconto                   numeric(15,2) DEFAULT 0,
  codigo_empresa             numeric(4),
  sequencial_agencia         numeric(10),
  portador                   varchar(60),
  codigo_representante       numeric(10),
  codigo_empresa_local       numeric(4),
  sequencial_conta_corrente  numeric(10),
  sequencial_especie_titulo  numeric(10),
  codigo_barra               varchar(60)
);
CREATE SEQUENCE orvik_fin.sq_recebimento_titulo_cheque;
CREATE TABLE orvik_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_recebimento_titulo_cheque'),
  sequencial_titulo_receber     numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE RESTRICT,
  codigo_tipo_baixa             numeric(6),
  valor_bruto                   numeric(15,2),
  valor_liquido                 numeric(15,2),
  acrescimo1                    numeric(15,2) DEFAULT 0,
  acrescimo2                    numeric(15,2) DEFAULT 0,
  desconto1                     numeric(15,2) DEFAULT 0,
  desconto2                     numeric(15,2) DEFAULT 0,
  data                          date,
  moeda_recebimento             numeric(6),
  valor_cotacao                 numeric(15,6),
  conta_acrescimo1              numeric(10),
  conta_acrescimo2              numeric(10),
  conta_desconto1               numeric(10),
  conta_desconto2               numeric(10),
  usuario                       varchar(63) DEFAULT session_user,
  data_criacao                  timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX recebimento_titulo_cheque_titulo ON orvik_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
-- Every cheque of a batch is linked to every settlement row of the batch.
CREATE SEQUENCE orvik_fin.sq_link_recebimento_cheque;
CREATE TABLE orvik_fin.link_recebimento_cheque (
  id_link_recebimento_cheque    numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_link_recebimento_cheque'),
  id_recebimento_titulo_cheque  numeric(12) NOT NULL REFERENCES orvik_fin.recebimento_titulo_cheque ON DELETE CASCADE,
  sequencial_cheque_pre         numeric(12) NOT NULL REFERENCES orvik_fin.cheque_pre,
  UNIQUE (id_recebimento_titulo_cheque, sequencial_cheque_pre)
);
CREATE INDEX link_recebimento_cheque_cheque ON orvik_fin.link_recebimento_cheque (sequencial_cheque_pre);

-- Settlement transactions of receivable titles. A transaction is recorded
-- once with the settlement type (TIPO of TIPO_BAIXA) it settled by, and once
-- a title it settled; a row naming a cheque receipt is that receipt's
-- transaction, one without it the title's own settlement by that type.
CREATE TABLE orvik_fin.transacao_tipo_baixa (
  id_transacao_liquidacao  numeric(12) PRIMARY KEY,
  tipo                     varchar(1) NOT NULL
);
CREATE SEQUENCE orvik_fin.sq_transacao_baixas_efetuadas;
CREATE TABLE orvik_fin.transacao_baixas_efetuadas (
  id_transacao_baixas_efetuadas  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_transacao_baixas_efetuadas'),
  id_transacao_liquidacao        numeric(12) NOT NULL REFERENCES orvik_fin.transacao_tipo_baixa ON DELETE CASCADE,
  sequencial_titulo_receber      numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE RESTRICT,
  id_recebimento_titulo_cheque   numeric(12) REFERENCES orvik_fin.recebimento_titulo_cheque ON DELETE CASCADE
);
CREATE INDEX transacao_baixas_efetuadas_titulo ON orvik_fin.transacao_baixas_efetuadas (sequencial_titulo_receber);
CREATE INDEX transacao_baixas_efetuadas_cheque ON orvik_fin.transacao_baixas_efetuadas (id_recebimento_titulo_cheque);

-- Settlements of receivable titles that were undone: one row a removed
-- settlement row, written by the settlement tables' triggers.
CREATE SEQUENCE orvik_fin.sq_cancelamento_baixa_receber;
CREATE TABLE orvik_fin.cancelamento_baixa_receber (
  id_cancelamento_baixa_receber  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_cancelamento_baixa_receber'),
  sequencial_titulo_receber      numeric(12) NOT NULL,
  data_cancelamento              timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario                        varchar(63) DEFAULT session_user,
  data_baixa                     date,
  valor                          numeric(15,2)
);
CREATE INDEX cancelamento_baixa_receber_titulo ON orvik_fin.cancelamento_baixa_receber (sequencial_titulo_receber);

-- The agents' commission account: one row a commission of a receivable title.
CREATE SEQUENCE orvik_fin.sq_conta_corrente_agente;
CREATE TABLE orvik_fin.conta_corrente_agente (
  id_conta_corrente_agente   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_conta_corrente_agente'),
  codigo_representante       numeric(10),
  sequencial_titulo_receber  numeric(12) REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  codigo_empresa             numeric(4),
  data_criacao               timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  data_liberacao             date,
  -- 'A' open, 'L' released, 'P' paid, 'C' cancelled
  status                     varchar(1),
  codigo_especie_comissao    varchar(10),
  descricao_especie_comissao varchar(60),
  documento                  varchar(30),
  valor_base                 numeric(15,2),
  aliquota                   numeric(7,4),
  valor_comissao             numeric(15,2),
  -- 'F' invoicing, 'R' receipt
  tipo_comissao              varchar(1),
  -- 'C' credit, 'D' debit
  operacao                   varchar(1),
  numero_pedido              numeric(12),
  codigo_instrucao_cobranca  numeric(6),
  sequencial_titulo_pagar    numeric(12),
  usuario                    varchar(63) DEFAULT session_user
);
CREATE INDEX conta_corrente_agente_titulo ON orvik_fin.conta_corrente_agente (sequencial_titulo_receber);
CREATE INDEX conta_corrente_agente_pedido ON orvik_fin.conta_corrente_agente (numero_pedido);

-- Kinds of agent commission entry; 'D' a debit (a commission given back).
CREATE TABLE orvik_fin.especie_comissao (
  codigo_especie_comissao  varchar(10) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  -- 'C' credit, 'D' debit
  operacao                 varchar(1)
);

-- Bank settlement rows a promissory note stands for (read only here).
CREATE TABLE orvik_fin.link_recebimento_nota (
  id_link_recebimento_nota   numeric(12) PRIMARY KEY,
  id_recebimento_titulo      numeric(12) NOT NULL,
  sequencial_titulo_receber  numeric(12) NOT NULL
);
CREATE INDEX link_recebimento_nota_titulo ON orvik_fin.link_recebimento_nota (sequencial_titulo_receber);

-- Who may use an instruction kind: a kind without rows is open to every user
-- (pkg_instrucao_cobranca.permissao_usuario).
CREATE TABLE orvik_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca  numeric(6) NOT NULL REFERENCES orvik_fin.instrucao_cobranca ON DELETE CASCADE,
  usuario                    varchar(63) NOT NULL,
  PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);

-- Free observation rows of a title (day, note number, series, value).
CREATE SEQUENCE orvik_fin.sq_titulo_receber_observacao;
CREATE TABLE orvik_fin.titulo_receber_observacao (
  id_titulo_receber_observacao  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_titulo_receber_observacao'),
  sequencial_titulo_receber     numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  observacao1                   varchar(60),
  observacao2                   varchar(60),
  observacao3                   varchar(60),
  observacao4                   numeric(15,2)
);
CREATE INDEX titulo_receber_observacao_titulo ON orvik_fin.titulo_receber_observacao (sequencial_titulo_receber);

-- Collection follow-up comments of a title.
CREATE SEQUENCE orvik_fin.sq_comentario_titulo_receber;
CREATE TABLE orvik_fin.comentario_titulo_receber (
  id_comentario_titulo_receber  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_fin.sq_comentario_titulo_receber'),
  sequencial_titulo_receber     numeric(12) NOT NULL REFERENCES orvik_fin.titulo_receber ON DELETE CASCADE,
  comentario                    text,
  data_ocorrencia               timestamp(0),
  usuario                       varchar(63),
  data_prox_ocorrencia          date,
  id_ocorrencia_titulo_receber  numeric(12),
  sequencial_cheque_pre         numeric(12)
);
CREATE INDEX comentario_titulo_receber_titulo ON orvik_fin.comentario_titulo_receber (sequencial_titulo_receber);

-- Sales regions of the loads (the trip's destination sent to the fleet-tracking service).
CREATE TABLE orvik_fin.regiao_venda (
  sequencial_regiao_venda  numeric(10) PRIMARY KEY,
  nome                     varchar(60)
);

-- Fiscal-coupon printers (ECF) of a company that a standalone outgoing note may
-- refer to.
CREATE TABLE orvik_fin.pdv (
  sequencial_pdv  numeric(10) PRIMARY KEY,
  codigo_pdv      varchar(10) NOT NULL,
  nome_pdv        varchar(60),
  modelo          varchar(40),
  numero_serie    varchar(40),
  codigo_empresa  numeric(4) NOT NULL
);
CREATE UNIQUE INDEX pdv_empresa_codigo ON orvik_fin.pdv (codigo_empresa, codigo_pdv);

-- Situations of a client and the payment conditions (ORVIK_VEN.CONDICAO_PAGAMENTO)
-- each allows.
CREATE TABLE orvik_fin.situacao_cliente (
  sequencial_situacao_cliente  numeric(10) PRIMARY KEY,
  descricao                    varchar(60) NOT NULL
);
CREATE TABLE orvik_fin.condicao_situacao (
  sequencial_situacao_cliente    numeric(10) NOT NULL REFERENCES orvik_fin.situacao_cliente ON DELETE CASCADE,
  sequencial_condicao_pagamento  numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);

-- The clients of each agent.
CREATE TABLE orvik_fin.cliente_representante (
  codigo_cliente        numeric(10) NOT NULL REFERENCES orvik_fin.cliente ON DELETE CASCADE,
  codigo_representante  numeric(10) NOT NULL REFERENCES orvik_fin.representante ON DELETE CASCADE,
  PRIMARY KEY (codigo_cliente, codigo_representante)
);
CREATE INDEX cliente_representante_representante ON orvik_fin.cliente_representante (codigo_representante);

-- The charge species a client pays by (PADRAO 1: its default) and those an
-- agent sells with, with the agent's least order value for each.
CREATE TABLE orvik_fin.especie_cobranca_cliente (
  codigo_cliente       numeric(10) NOT NULL REFERENCES orvik_fin.cliente ON DELETE CASCADE,
  id_especie_cobranca  numeric(10) NOT NULL REFERENCES orvik_fin.especie_cobranca,
  padrao               numeric(1) DEFAULT 0,
  PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);
CREATE TABLE orvik_fin.especie_cobranca_repres (
  codigo_representante  numeric(10) NOT NULL REFERENCES orvik_fin.representante ON DELETE CASCADE,
  id_especie_cobranca   numeric(10) NOT NULL REFERENCES orvik_fin.especie_cobranca,
  pedido_minimo         numeric(15,2) DEFAULT 0,
  PRIMARY KEY (codigo_representante, id_especie_cobranca)
);

-- The sales regions an agent serves and those a database user keys orders for.
CREATE TABLE orvik_fin.regiao_representante (
  sequencial_regiao_venda  numeric(10) NOT NULL REFERENCES orvik_fin.regiao_venda ON DELETE CASCADE,
  codigo_representante     numeric(10) NOT NULL REFERENCES orvik_fin.representante ON DELETE CASCADE,
  PRIMARY KEY (sequencial_regiao_venda, codigo_representante)
);
CREATE TABLE orvik_fin.regiao_usuario (
  sequencial_regiao_venda  numeric(10) NOT NULL REFERENCES orvik_fin.regiao_venda ON DELETE CASCADE,
  usuario                  varchar(63) NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, usuario)
);

-- Commission types of the agents; COMPOSICAO 'O': the item's table value
-- follows the price table.
CREATE TABLE orvik_fin.tipo_comissao (
  id_tipo_comissao  numeric(10) PRIMARY KEY,
  descricao         varchar(60),
  composicao        varchar(1)
);
