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
  numero_documento       varchar(20),
  -- what the e-document window lists: company, 1 outgoing / 0 incoming, the
  -- document, its value and party, ORIGEM ('FE' a settlement's note, 'A' a
  -- note authorised elsewhere), the protocols and dates the manager returned,
  -- who made it, the last TX2 handed to the manager and the boleto line
  codigo_empresa         numeric(4),
  tipo_documento         numeric(1),
  serie                  varchar(3),
  especie                varchar(5),
  data_emissao           date,
  valor_total            numeric(15,2),
  id_entidade            numeric(10),
  razao_social           varchar(100),
  origem                 varchar(2),
  numero_protocolo       varchar(20),
  data_autorizacao       timestamp(0),
  protocolo_cancelamento varchar(20),
  data_cancelamento      timestamp(0),
  -- when the credit service was told of the cancellation
  supplier_pay_data_cancelada  timestamp(0),
  -- the cancellation as pkg_nota_fiscal.cancelar_nfe records it: why, the
  -- reason code, who, and the physical reception and destination order of a
  -- cancelled load note whose goods are billed again
  justificativa_cancelamento   varchar(400),
  motivo_cancelamento          varchar(20),
  usuario_cancelamento         varchar(63),
  id_recepcao_fisica_cancelamento numeric(12),
  sequencial_pedido_destino_cancelamento numeric(12),
  usuario                varchar(63),
  arquivo_tx2            text,
  linha_digitavel        varchar(60),
  justificativa_contingencia varchar(400),
  -- the invoice's id within the trip at the monitoring provider
  id_integracao_monitoramento  varchar(40),
  -- fiscal model code of the document ("55") and when it was created
  modelo                 varchar(2),
  data_criacao           timestamp(0),
  -- the order category of the note (ORVIK_VEN.CATEGORIA_PEDIDO)
  categoria                    numeric(10),
  -- the addressee's CNPJ or CPF, digits only (the settlement webhook sends it)
  cnpj_cpf_dest                varchar(14),
  -- The fiscal document as the note generation writes it for the manager (the
  -- TX2 header reads it through VW_NFE2): operation nature, the key's numeric
  -- code, purpose of issue (1 normal, 2 complement, 3 adjustment, 4 return),
  -- exit date and time, final consumer (1), the intermediary flag, the
  -- collection kind and a tax-authority payment code that overrides it, the
  -- contingency start, the carrier, freight mode (0 issuer ... 9 none), vehicle
  -- and trailer, volumes, remarks and the totals.
  natureza_operacao            varchar(60),
  codigo_numerico              varchar(8),
  finalidade_emissao           numeric(1) DEFAULT 1,
  data_hora_emissao            timestamp(0),
  data_hora_saida              timestamp(0),
  consumidor_final             numeric(1) DEFAULT 0,
  indicador_intermediador      numeric(1),
  id_especie_cobranca          numeric(10),
  forma_pgto_sefaz             varchar(2),
  data_hora_contingencia       timestamp(0),
  sequencial_transportadora    numeric(10),
  modalidade_frete             numeric(1),
  placa_veiculo                varchar(8),
  uf_placa                     varchar(2),
  rntc                         varchar(20),
  placa_reboque                varchar(8),
  uf_reboque                   varchar(2),
  quantidade_volumes           numeric(15),
  especie_volumes              varchar(60),
  marca_volumes                varchar(60),
  peso_liquido                 numeric(15,3),
  peso_bruto                   numeric(15,3),
  informacoes_complementares   varchar(5000),
  valor_base_icms              numeric(15,2),
  valor_icms                   numeric(15,2),
  valor_icms_desonerado        numeric(15,2),
  valor_fcp                    numeric(15,2),
  valor_base_st                numeric(15,2),
  valor_st                     numeric(15,2),
  valor_fcp_st                 numeric(15,2),
  valor_fcp_st_retido          numeric(15,2),
  valor_produtos               numeric(15,2),
  valor_frete                  numeric(15,2),
  valor_seguro                 numeric(15,2),
  valor_desconto               numeric(15,2),
  valor_ii                     numeric(15,2),
  valor_ipi                    numeric(15,2),
  valor_pis                    numeric(15,2),
  valor_cofins                 numeric(15,2),
  valor_outros                 numeric(15,2),
  valor_tributos               numeric(15,2),
  valor_icms_uf_dest           numeric(15,2),
  valor_fcp_uf_dest            numeric(15,2),
  valor_icms_uf_remet          numeric(15,2),
  -- ICMS retained on the transport service: the service's value, the
  -- retention base, rate and value, the service's CFOP and the IBGE code of
  -- the town where the tax falls due
  valor_servico_transporte     numeric(15,2),
  base_icms_retido_transporte  numeric(15,2),
  aliquota_icms_retido_transporte numeric(7,4),
  valor_icms_retido_transporte numeric(15,2),
  cfop_transporte              varchar(4),
  codigo_municipio_transporte  numeric(7),
  -- the note this one complements or returns (its key goes as a referenced document)
  id_nota_fiscal_referencia    numeric(12),
  -- who sent it to the manager and the authorised XML the manager returned
  usuario_transmissao          varchar(63),
  arquivo_nfe                  text,
  -- the authority's cancellation XML of a cancelled note
  xml_cancelamento             text,
  -- the recipient of a service invoice as its note was issued: entity, name,
  -- address, phone, documents and person type ('F' / 'J')
  id_entidade_dest             numeric(10),
  nome_dest                    varchar(100),
  logradouro_dest              varchar(100),
  numero_dest                  varchar(10),
  bairro_dest                  varchar(60),
  municipio_dest               varchar(60),
  codigo_municipio_dest        numeric(7),
  uf_dest                      varchar(2),
  pais_dest                    varchar(60),
  telefone_dest                varchar(20),
  cep_dest                     varchar(9),
  inscricao_estadual_dest      varchar(20),
  tipo_dest                    varchar(1)
);
CREATE INDEX nota_fiscal_nota_saida ON orvik_nfe.nota_fiscal (sequencial_nota_saida);
-- Numbers of the batches of documents posted to the e-document manager.
CREATE SEQUENCE orvik_nfe.sq_numero_lote;
CREATE INDEX nota_fiscal_epec ON orvik_nfe.nota_fiscal (codigo_empresa, situacao, forma_emissao);

-- Items of an NF-e as the manager prints them: the unit sold and the taxable
-- unit (a note whose units differ prints the taxable one too); the product's
-- code and description as invoiced, the quantity (kilograms for a 'KG' unit),
-- the boxes, and the item's id at the trip-monitoring provider.
CREATE SEQUENCE orvik_nfe.sq_item_nota;
CREATE TABLE orvik_nfe.item_nota (
  id_item_nota        numeric(12) PRIMARY KEY DEFAULT nextval('orvik_nfe.sq_item_nota'),
  id_nota_fiscal      numeric(12) NOT NULL REFERENCES orvik_nfe.nota_fiscal ON DELETE CASCADE,
  unidade_medida      varchar(6),
  unidade_tributavel  varchar(6),
  codigo_produto      numeric(10),
  descricao           varchar(120),
  valor_unitario      numeric(15,4) DEFAULT 0,
  quantidade          numeric(15,3) DEFAULT 0,
  quantidade_volumes  numeric(10) DEFAULT 0,
  id_integracao_monitoramento  varchar(40),
  -- the order item the note item invoices
  sequencial_item_pedido       numeric(12),
  -- the item's total as invoiced
  total_item                   numeric(15,2) DEFAULT 0,
  -- The item's fiscal data for the TX2 (VW_ITEM_NFE2): product code, GTIN/EAN
  -- and commercial DUN-14, NCM, CEST, benefit code, CFOP, commercial unit and
  -- quantity, the shares of the item total, the ICMS origin digit and CST
  -- (two digits, or a simple-taxation code of three), base mode, base, rate,
  -- value, reduction, FCP, substitution with its FCP, relief and reason,
  -- simple-taxation credit, IPI (tag "07" taxed), PIS and COFINS, the taxes
  -- total, remarks and the customer's order number and item.
  numero_item                  numeric(3),
  codigo_produto_nfe           varchar(60),
  ean                          varchar(14),
  dun14                        varchar(14),
  ncm                          varchar(8),
  cest                         varchar(7),
  codigo_beneficio             varchar(10),
  cfop                         varchar(4),
  unidade_comercial            varchar(6),
  quantidade_comercial         numeric(15,4),
  valor_unitario_comercial     numeric(21,10),
  valor_frete                  numeric(15,2),
  valor_seguro                 numeric(15,2),
  valor_desconto               numeric(15,2),
  valor_outros                 numeric(15,2),
  origem                       numeric(1),
  cst_icms                     varchar(3),
  modalidade_base_icms         numeric(1),
  base_icms                    numeric(15,2),
  aliquota_icms                numeric(7,4),
  valor_icms                   numeric(15,2),
  reducao_base_icms            numeric(7,4),
  base_fcp                     numeric(15,2),
  aliquota_fcp                 numeric(7,4),
  valor_fcp                    numeric(15,2),
  modalidade_base_st           numeric(1),
  mva_st                       numeric(7,4),
  reducao_base_st              numeric(7,4),
  base_st                      numeric(15,2),
  aliquota_st                  numeric(7,4),
  valor_st                     numeric(15,2),
  base_fcp_st                  numeric(15,2),
  aliquota_fcp_st              numeric(7,4),
  valor_fcp_st                 numeric(15,2),
  valor_icms_desonerado        numeric(15,2),
  motivo_desoneracao           numeric(2),
  aliquota_credito_sn          numeric(7,4),
  valor_credito_sn             numeric(15,2),
  enquadramento_ipi            varchar(3),
  tag_ipi                      varchar(2),
  cst_ipi                      varchar(2),
  base_ipi                     numeric(15,2),
  aliquota_ipi                 numeric(7,4),
  valor_ipi                    numeric(15,2),
  cst_pis                      varchar(2),
  base_pis                     numeric(15,2),
  aliquota_pis                 numeric(7,4),
  valor_pis                    numeric(15,2),
  cst_cofins                   varchar(2),
  base_cofins                  numeric(15,2),
  aliquota_cofins              numeric(7,4),
  valor_cofins                 numeric(15,2),
  valor_tributos               numeric(15,2),
  informacoes_adicionais       varchar(500),
  pedido_cliente               varchar(60),
  item_pedido_cliente          numeric(6),
  -- what a complementary note's item copies besides the codes and rates above:
  -- deferral, IVA clause and the DIFAL rates
  icms_diferido                numeric(9,4),
  iva_inciso                   varchar(20),
  aliq_icms_interna_uf_destino numeric(20,8),
  percentual_icms_inter_part   numeric(20,8),
  aliq_int_reducao_dest_difal  numeric(20,8),
  aliquota_icms_inter          numeric(20,8),
  -- a return item of a standalone note: 'V' returns the value only (its
  -- quantities are sent as 0)
  tipo_devolucao               varchar(1),
  -- monophasic fuel ICMS (ad rem, per taxable unit): the own operation's
  -- quantity base, rate and ICMS; the part subject to retention with the
  -- rate reduction (REDUCAO_BASE_ICMS) and its reason (9 none); the operation
  -- and deferred ICMS of a deferral (ICMS_DIFERIDO the percent); the ICMS
  -- retained earlier
  qbcmono                      numeric(20,8),
  adremicms                    numeric(20,8),
  vicmsmono                    numeric(15,2),
  qbcmonoreten                 numeric(20,8),
  adremicmsreten               numeric(20,8),
  vicmsmonoreten               numeric(15,2),
  motredadrem                  numeric(1) DEFAULT 9,
  vicmsmonoop                  numeric(15,2),
  vicmsmonodif                 numeric(15,2),
  qbcmonoret                   numeric(20,8),
  adremicmsret                 numeric(20,8),
  vicmsmonoret                 numeric(15,2),
  -- a deferral of CST 51: the operation's ICMS and its deferred part
  valor_icms_operacao          numeric(15,2),
  valor_icms_diferido          numeric(15,2),
  -- substitution retained earlier (CST 60): base, the consumer's rate, the
  -- value, the substitute's own ICMS and the retained FCP-ST
  base_st_retido               numeric(15,2),
  aliquota_st_retido           numeric(7,4),
  valor_st_retido              numeric(15,2),
  valor_icms_substituto        numeric(15,2),
  base_fcp_st_retido           numeric(15,2),
  aliquota_fcp_st_retido       numeric(7,4),
  valor_fcp_st_retido          numeric(15,2),
  -- a fuel: the regulator's product code and description, blend index
  -- (percent) and the state of consumption
  codigo_produto_anp           varchar(20),
  descricao_produto_anp        varchar(200),
  percentual_indice_mistura    numeric(20,8),
  uf_consumo                   varchar(2),
  -- import tax: base, customs expenses, tax and IOF
  base_ii                      numeric(15,2),
  despesas_aduaneiras          numeric(15,2),
  valor_ii                     numeric(15,2),
  valor_iof                    numeric(15,2),
  -- destination-state ICMS (DIFAL): base, poverty fund rate and value, the
  -- shares of the destination and of the issuer's state
  base_icms_uf_destino         numeric(15,2),
  percentual_fcp_uf_destino    numeric(7,4),
  valor_fcp_uf_destino         numeric(15,2),
  valor_icms_uf_destino        numeric(15,2),
  valor_icms_uf_remetente      numeric(15,2),
  -- the paper's import record (RECOPI)
  numero_recopi                varchar(20)
);
CREATE INDEX item_nota_nota ON orvik_nfe.item_nota (id_nota_fiscal);

-- Where an exported note leaves the country: the state and place of
-- shipment and the customs clearance place.
CREATE TABLE orvik_nfe.nota_fiscal_exportacao (
  id_nota_fiscal   numeric(12) PRIMARY KEY REFERENCES orvik_nfe.nota_fiscal ON DELETE CASCADE,
  uf_embarque      varchar(2) NOT NULL,
  local_embarque   varchar(60) NOT NULL,
  local_despacho   varchar(60)
);

-- The import declaration of an imported item: number and date, clearance
-- place, state and date, transport way (1 sea ... 7 road) with the merchant
-- navy fee, intermediation (1 own account, 2 by order, 3 to order) with the
-- acquirer's CNPJ and state, the exporter's code; and its additions.
CREATE TABLE orvik_nfe.item_nota_di (
  id_item_nota           numeric(12) PRIMARY KEY REFERENCES orvik_nfe.item_nota ON DELETE CASCADE,
  numero_di              varchar(15) NOT NULL,
  data_di                date NOT NULL,
  local_desembaraco      varchar(60) NOT NULL,
  uf_desembaraco         varchar(2) NOT NULL,
  data_desembaraco       date NOT NULL,
  via_transporte         numeric(2) NOT NULL,
  valor_afrmm            numeric(15,2),
  tipo_intermedio        numeric(1) NOT NULL DEFAULT 1,
  cnpj_adquirente        varchar(18),
  uf_adquirente          varchar(2),
  codigo_exportador      varchar(60) NOT NULL
);
CREATE TABLE orvik_nfe.item_nota_di_adicao (
  id_item_nota        numeric(12) NOT NULL REFERENCES orvik_nfe.item_nota_di ON DELETE CASCADE,
  numero_adicao       numeric(3) NOT NULL,
  codigo_fabricante   varchar(60) NOT NULL,
  valor_desconto      numeric(15,2) DEFAULT 0,
  numero_drawback     varchar(20),
  PRIMARY KEY (id_item_nota, numero_adicao)
);

-- The export registrations of an item sold for indirect export: the
-- registration, the key of the note it was bought with and the quantity.
CREATE TABLE orvik_nfe.item_nota_exportacao_indireta (
  id_item_nota        numeric(12) NOT NULL REFERENCES orvik_nfe.item_nota ON DELETE CASCADE,
  ordem               numeric(3) NOT NULL,
  numero_registro     varchar(12) NOT NULL,
  chave_nfe           varchar(44) NOT NULL,
  quantidade          numeric(15,4) NOT NULL,
  PRIMARY KEY (id_item_nota, ordem)
);

-- The origin of the fuel of an item: imported (1) or national (0), the state
-- of origin (IBGE code) and its share.
CREATE TABLE orvik_nfe.item_nota_origem_combustivel (
  id_item_nota          numeric(12) NOT NULL REFERENCES orvik_nfe.item_nota ON DELETE CASCADE,
  ordem                 numeric(3) NOT NULL,
  indicador_importacao  numeric(1) NOT NULL,
  codigo_uf_origem      numeric(2) NOT NULL,
  percentual            numeric(7,4) NOT NULL,
  PRIMARY KEY (id_item_nota, ordem)
);

-- Correction letters: the document ID_NOTA_FISCAL_CCE amends the note ID_NOTA_FISCAL.
CREATE TABLE orvik_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce  numeric(12) NOT NULL REFERENCES orvik_nfe.nota_fiscal ON DELETE CASCADE,
  id_nota_fiscal      numeric(12) NOT NULL REFERENCES orvik_nfe.nota_fiscal ON DELETE CASCADE,
  PRIMARY KEY (id_nota_fiscal_cce, id_nota_fiscal)
);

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
  impressoras_edoc           varchar(2000),
  -- CT-e modal layout version; days of notice before the certificate expires
  -- (50 when empty); the technical responsible's CSRT id and code (sealed,
  -- orvik::Encrypt) and whether its hash goes with the documents; the EPEC
  -- watch (1 on) and its interval in minutes
  versao_modal_cte           varchar(10),
  qtd_dias_notificacao       numeric(4),
  id_csrt_resp_tecnico       numeric(3),
  csrt_resp_tecnico          varchar(400),
  envia_hash_resp_tecnico    numeric(1) DEFAULT 0,
  ativa_controle_epec        numeric(1) DEFAULT 0,
  controle_epec_intervalo    numeric(4) DEFAULT 0,
  -- the company's tax regime (CRT: 1 simple taxation, 3 normal) and the
  -- technical responsible named in the documents
  regime_tributario          numeric(1) DEFAULT 3,
  resp_tecnico_cnpj          varchar(14),
  resp_tecnico_contato       varchar(60),
  resp_tecnico_email         varchar(60),
  resp_tecnico_fone          varchar(14)
);

-- Who else may download a note's XML from the tax authority (its AUTXML group).
CREATE TABLE orvik_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal  numeric(12) NOT NULL REFERENCES orvik_nfe.nota_fiscal ON DELETE CASCADE,
  id_entidade     numeric(10) NOT NULL,
  PRIMARY KEY (id_nota_fiscal, id_entidade)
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
-- The views VW_NFE2, VW_ITEM_NFE2 and VW_FATURA2 over these rows and the
-- plant's own notes are in db/packages/nfe_tx2.sql (they read other schemas).
