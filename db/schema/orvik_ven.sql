-- Schema ORVIK_VEN: entities and sales.
-- Entities (people and companies). TIPO_ENTIDADE 'F' natural person, 'J' company.
CREATE TABLE orvik_ven.entidade (
  id_entidade      numeric(10) PRIMARY KEY,
  codigo_entidade  numeric(10),
  nome             varchar(100) NOT NULL,
  ativa            numeric(1) DEFAULT 1,
  tipo_entidade    varchar(1) DEFAULT 'F',
  cpf_cnpj         varchar(20),
  rg_inscricao     varchar(20),
  -- the entity's own state; 'EX' abroad
  uf               varchar(2),
  endereco         varchar(100),
  fone             varchar(20),
  fax              varchar(20),
  e_mail           varchar(200),
  numero                       varchar(10),
  -- the address complement (NF-e recipient)
  complemento                  varchar(60),
  bairro                       varchar(60),
  cep                          varchar(9),
  id_pais                      numeric(6),
  -- 1: a rancher under the special ICMS regime (the full ICMS of his producer notes is recovered)
  regime_especial              numeric(1) DEFAULT 0,
  cidade                       varchar(60),
  -- the trade name the sales forms show
  fantasia                     varchar(100),
  -- ICMS regime of a customer: Simples Nacional, final consumer, not an ICMS taxpayer
  simples_nacional             numeric(1) DEFAULT 0,
  consumidor_final             numeric(1) DEFAULT 0,
  nao_contribuinte_icms        numeric(1) DEFAULT 0,
  -- the taker's municipal registration on a service invoice
  inscricao_municipal          varchar(20)
);
CREATE INDEX entidade_codigo ON orvik_ven.entidade (codigo_entidade);

-- Roles of entities: one row per entity and role (type).
CREATE TABLE orvik_ven.tipo_entidade (
  id_tipo_entidade      numeric(10) PRIMARY KEY,
  codigo_tipo_entidade  numeric(6) NOT NULL,
  descricao             varchar(60) NOT NULL
);
CREATE UNIQUE INDEX tipo_entidade_codigo ON orvik_ven.tipo_entidade (codigo_tipo_entidade);
CREATE TABLE orvik_ven.relacionamento_entidade (
  id_entidade       numeric(10) NOT NULL REFERENCES orvik_ven.entidade ON DELETE CASCADE,
  id_tipo_entidade  numeric(10) NOT NULL REFERENCES orvik_ven.tipo_entidade,
  PRIMARY KEY (id_entidade, id_tipo_entidade)
);
CREATE INDEX relacionamento_entidade_tipo ON orvik_ven.relacionamento_entidade (id_tipo_entidade);

-- E-mail addresses of an entity by kind: FI Financeiro, FA Faturamento,
-- CO Comercial, EX Exportação, PE Pessoal (also a null kind), CP Compras.
CREATE SEQUENCE orvik_ven.sq_entidade_email;
CREATE TABLE orvik_ven.entidade_email (
  id_entidade_email  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_entidade_email'),
  id_entidade        numeric(10) NOT NULL REFERENCES orvik_ven.entidade ON DELETE CASCADE,
  tipo_mail          varchar(2),
  email              varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON orvik_ven.entidade_email (id_entidade);

CREATE TABLE orvik_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao   varchar(60),
  ativa       numeric(1) DEFAULT 1,
  -- 1: documents without fiscal validity, sale to a public body, SUFRAMA checked, complementary note, ICMS on freight, 'serosa' category
  gera_doc_sem_validade_fiscal numeric(1) DEFAULT 0,
  venda_orgao_publico          numeric(1) DEFAULT 0,
  valida_suframa               numeric(1) DEFAULT 0,
  nota_complemento             numeric(1) DEFAULT 0,
  calcula_icms_sobre_frete     numeric(1) DEFAULT 0,
  categoria_serosa             numeric(1) DEFAULT 0,
  -- the series of its notes; 1: its notes go to the Sintegra record 70
  serie                        varchar(3),
  registro_70                  numeric(1) DEFAULT 0,
  -- the pre-printed layout (ORVIK_FIS.LAYOUT_NOTA_FISCAL) its notes are printed with
  id_layout_nota_fiscal        numeric(10),
  -- 1: its orders' received boxes keep reception-consistency rows
  gera_consistencia_entrada    numeric(1) DEFAULT 0,
  -- standalone notes: allowed (1), only for the companies of
  -- CATEGORIA_PEDIDO_EMPRESA (PERMISSAO_EMPRESA 1), a series and species of its
  -- own (UTILIZA_SERIE_ESPECIFICA 1), the species of documents without fiscal
  -- validity; OPERACAO 'V' a sale; the kind of note it makes (electronic
  -- service note, rural-producer NF-e, transmitted outside the system, a
  -- fiscal coupon's note, an export note)
  permite_nota_avulsa          numeric(1) DEFAULT 0,
  permissao_empresa            numeric(1) DEFAULT 0,
  utiliza_serie_especifica     numeric(1) DEFAULT 0,
  serie_especifica             varchar(3),
  especie_especifica           varchar(5),
  especie                      varchar(5),
  operacao                     varchar(1),
  nota_servico_eletronica      numeric(1) DEFAULT 0,
  nfe_produtor_rural           numeric(1) DEFAULT 0,
  nfe_transmitida_fora_sistema numeric(1) DEFAULT 0,
  -- standalone notes: 1 refers to a fiscal coupon; SUB_OPERACAO "EXP" an export
  -- (port of shipment); OBRIGATORIO_TITULO_RECEBER 2 allows no receivable
  -- title; an ICMS transfer note; 1 shows the referenced documents / the containers tab
  cupom_fiscal_referenciado    numeric(1) DEFAULT 0,
  sub_operacao                 varchar(5),
  -- an export sale's items name where the goods came from: entry notes bought
  -- for export (indirect) and/or remittance notes of an export batch
  venda_exportacao_indireta    numeric(1) DEFAULT 0,
  venda_exportacao_lote        numeric(1) DEFAULT 0,
  obrigatorio_titulo_receber   numeric(1) DEFAULT 0,
  nota_transferencia_icms      numeric(1) DEFAULT 0,
  informar_ref_nfe             numeric(1) DEFAULT 0,
  informar_os_terceiro         numeric(1) DEFAULT 0,
  -- EFD model code of its notes (the note's own code wins); the CNPJ of the
  -- sale's intermediary and the profile the NF-e names
  modelo_efd                   varchar(2),
  cnpj_intermediador           varchar(14),
  identificacao_perfil         varchar(20),
  -- 1: offered first by the order entry's category lookup
  categoria_default            numeric(1) DEFAULT 0,
  -- 1: the note's freight value counts in the total of a FRIG / SOAP note
  frete_valor_fixo             numeric(1) DEFAULT 0,
  -- standalone items: typed by their total (the unit value derived); the
  -- assets tab with its operation ('B' write-off, 'T' transfer, else location)
  lancar_item_valor_total      numeric(1) DEFAULT 0,
  controle_patrimonial         numeric(1) DEFAULT 0,
  operacao_controle_patrimonial varchar(1)
);

-- The companies a category of PERMISSAO_EMPRESA 1 is allowed for.
CREATE TABLE orvik_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido  numeric(10) NOT NULL REFERENCES orvik_ven.categoria_pedido ON DELETE CASCADE,
  codigo_empresa               numeric(4) NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);

CREATE VIEW orvik_ven.v_entidade AS
  SELECT id_entidade, nome, ativa FROM orvik_ven.entidade;

-- Export layouts (labels and files) of a company.
CREATE TABLE orvik_ven.layout_exp (
  id_layout_exp   numeric(10) PRIMARY KEY,
  descricao       varchar(100) NOT NULL,
  ativo           numeric(1) DEFAULT 1,
  codigo_empresa  numeric(4) REFERENCES orvik_fis.empresa
);

-- ICMS groups: a tax profile that products and operations point to.
CREATE SEQUENCE orvik_ven.sq_grupo_icms;
CREATE TABLE orvik_ven.grupo_icms (
  sequencial_grupo_icms  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_grupo_icms'),
  codigo_grupo_icms      numeric(6) NOT NULL,
  descricao              varchar(30)
);
-- The code is what users see and type: one group per code, on rename too.
CREATE UNIQUE INDEX grupo_icms_codigo ON orvik_ven.grupo_icms (codigo_grupo_icms);

CREATE VIEW orvik_ven.v_grupo_icms AS
  SELECT sequencial_grupo_icms, codigo_grupo_icms, descricao FROM orvik_ven.grupo_icms;

-- Packagings of the products: the packaging's own weight.
CREATE TABLE orvik_ven.embalagem (
  codigo_embalagem  numeric(10) PRIMARY KEY,
  descricao         varchar(60),
  peso              numeric(12,4) DEFAULT 0
);

-- Products. PRODUTO_CUPIM: hump removed from the carcass, with its species of origin.
CREATE SEQUENCE orvik_ven.sq_produto;
CREATE TABLE orvik_ven.produto (
  sequencial_produto     numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_produto'),
  codigo_produto         numeric(10) NOT NULL,
  descricao              varchar(100) NOT NULL,
  -- what the product is packed or made of (printed on the delivery order)
  material               varchar(60),
  sequencial_grupo_icms  numeric(10) REFERENCES orvik_ven.grupo_icms,
  produto_cupim          numeric(1) DEFAULT 0,
  id_especie_gado_cupim  numeric(10) REFERENCES orvik_pec.especie_gado,
  id_classificacao_fiscal  numeric(10) REFERENCES orvik_fis.classificacao_fiscal,
  -- units and weights: TIPO_UNIDADE_MEDIDA 'U' sold by unit; EMBALAGEM 'L' packed by weight
  tipo_unidade_medida    varchar(1),
  codigo_unidade_medida  varchar(6),
  codigo_unidade_peso    varchar(6),
  embalagem              varchar(1),
  peso_liquido           numeric(15,3),
  peso_medio_estoque     numeric(15,3),
  -- the gross weight of one unit, the unit the routing provider knows and the
  -- product's id there
  peso_bruto             numeric(15,3),
  unidade_medida_indea   varchar(6),
  id_integracao_ravex    varchar(40),
  -- the descriptions of the invoice and of an export
  descricao_faturamento        varchar(120),
  descricao_exportacao         varchar(120),
  codigo_tipo_conservacao      numeric(4),
  -- packaging: classification ('CCO' carried without packaging), the
  -- packaging (ORVIK_VEN.EMBALAGEM) and its quantity, individual and
  -- collective packaging weights, the production tare
  tipo_classificacao           varchar(5),
  codigo_embalagem             numeric(10),
  quantidade_embalagem         numeric(9,3) DEFAULT 0,
  peso_embalagem_individual    numeric(12,4) DEFAULT 0,
  peso_embalagem_coletiva      numeric(12,4) DEFAULT 0,
  tara_producao                numeric(12,4) DEFAULT 0,
  -- the product line (price lists by line); 1: the day's production may be loaded
  sequencial_linha             numeric(10),
  permite_carregar_producao_dia numeric(1) DEFAULT 0,
  -- the product's own barcode
  codigo_barra  varchar(20),
  -- units of the product in the unit product of its material; E: the note quantity is divided by it
  quantidade_caixa       numeric(15,4) DEFAULT 1,
  metodo_conversao_unidade  varchar(1),
  -- the sanitary certificate and transit guide: the product's description
  -- there, the species of its volumes and 1 when it is edible
  descricao_certificado  varchar(120),
  especie_volume         varchar(30),
  comestivel             numeric(1),
  -- 1: shipped as a composition of other products (boxes move item by item);
  -- the product's stock material
  romaneio_composicao    numeric(1) DEFAULT 0,
  codigo_material        numeric(10),
  -- fuels: blend index (percent) and the regulator's product code; NATUREZA 'S'
  -- a service, else a product; TRIBUTA_IPI 1: the classification's IPI rate applies
  indice_mistura         numeric,
  codigo_produto_anp     varchar(20),
  natureza               varchar(1),
  tributa_ipi            numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX produto_codigo ON orvik_ven.produto (codigo_produto);
CREATE INDEX produto_grupo_icms ON orvik_ven.produto (sequencial_grupo_icms);

-- Items of an ICMS group, one per destination, order category, nature of
-- operation and tax situation. Rates in percent; flags 0/1. The defaults are
-- those of a new item, so a copied item that names only a few columns gets them too.
CREATE SEQUENCE orvik_ven.sq_item_grupo_icms;
CREATE TABLE orvik_ven.item_grupo_icms (
  sequencial_item_grupo_icms      numeric(10) PRIMARY KEY,
  sequencial_grupo_icms           numeric(10) NOT NULL REFERENCES orvik_ven.grupo_icms,
  destino                         varchar(3),
  sequencial_categoria_pedido     numeric(10),
  codigo_natureza_operacao        numeric(5,3),
  codigo_situacao_tributaria      varchar(3),
  -- for the single-phase situations 002, 015 and 053: the ad rem value per litre
  aliquota                        numeric,
  reducao                         numeric DEFAULT 0,
  observacao                      varchar(4000),
  gera_comissao                   numeric(1) DEFAULT 0,
  gera_contas_receber             numeric(1) DEFAULT 0,
  gera_saida_estoque              numeric(1) DEFAULT 0,
  regime_ricms_decreto_49113      numeric(1) DEFAULT 0,
  desconto_suframa                numeric DEFAULT 0,
  margem_lucro                    numeric DEFAULT 0,
  reducao_substituicao            numeric DEFAULT 0,
  anulacao_proporcional           numeric DEFAULT 0,
  icms_interno                    numeric DEFAULT 0,
  calcula_icmsst_retido_ant       numeric(1) DEFAULT 0,
  icms_diferido                   numeric DEFAULT 0,
  aliquota_fundeinfra             numeric DEFAULT 0,
  agregar_ipi_icms                numeric(1) DEFAULT 0,
  desconta_icms_isento            numeric(1) DEFAULT 0,
  aliquota_desconto_icms_isento   numeric DEFAULT 0,
  possui_excecao_base_pis_cofins  numeric(1) DEFAULT 0,
  deduz_icms_base_pis             numeric(1) DEFAULT 0,
  deduz_icms_base_cofins          numeric(1) DEFAULT 0,
  deduz_fecp_base_pis             numeric(1) DEFAULT 0,
  deduz_fecp_base_cofins          numeric(1) DEFAULT 0,
  -- 1 passenger transport, 9 other
  motredadrem                     numeric(1) DEFAULT 9,
  adremicmsret                    numeric DEFAULT 0,
  adremicmsreten                  numeric,
  aliquota_destino                numeric DEFAULT 0,
  nao_utilizar_pauta_icms         numeric(1) DEFAULT 0,
  nao_utilizar_pauta_icms_st      numeric(1) DEFAULT 0,
  iva_inciso                      varchar(60),
  aliquota_retencao               numeric DEFAULT 0,
  aliquota_credito_presumido      numeric,
  gerar_titulo_pagar_retencao     numeric(1) DEFAULT 0,
  empresa_local_retencao          numeric(4),
  especie_retencao                numeric(10),
  fornecedor_retencao             numeric(10),
  conta_contabil_retencao         numeric(10),
  objeto_custo_retencao           numeric(10),
  aliquota_credito_presumido_mt   numeric DEFAULT 0,
  iva                             numeric DEFAULT 0,
  icms_interno_destino            numeric DEFAULT 0,
  icms_operacao                   numeric DEFAULT 0,
  reducao_st_antecipado           numeric DEFAULT 0,
  gerar_titulo_pagar_icmsst_ant   numeric(1) DEFAULT 0,
  -- 'G' GNRE, 'D' DAE (then CODIGO_DAE is required)
  tipo_documento_icmsst_antec     varchar(1) DEFAULT 'G',
  codigo_dae                      varchar(20),
  aliquota_interna_dest_difal     numeric DEFAULT 0,
  aliq_int_reducao_dest_difal     numeric DEFAULT 0,
  aliquota_fundo_pobreza_difal    numeric DEFAULT 0,
  -- 'G' one rate, 'P' per NCM
  tipo_fundo_pobreza_difal        varchar(1) DEFAULT 'G',
  -- 'N' none, 'U' single base, 'D' double base
  forma_difal_consumidor_final    varchar(1) DEFAULT 'N',
  forma_difal_nao_contribuinte    varchar(1) DEFAULT 'U',
  possui_excec_simples_nacional   numeric(1) DEFAULT 0,
  cst_simples_nacional            varchar(3),
  aliquota_simples_nacional       numeric,
  reducao_simples_nacional        numeric,
  observacao_simples_nacional     varchar(350),
  retencao_simples_nacional       numeric DEFAULT 0,
  presumido_simples_nacional      numeric DEFAULT 0,
  icms_diferido_simples_nacional  numeric DEFAULT 0,
  margem_lucro_ssn                numeric DEFAULT 0,
  reducao_substituicao_ssn        numeric DEFAULT 0,
  anulacao_proporcional_ssn       numeric DEFAULT 0,
  icms_interno_ssn                numeric DEFAULT 0,
  calcula_icmsst_retido_ssn       numeric(1) DEFAULT 0,
  cst_consumidor_final            varchar(3),
  aliquota_consumidor_final       numeric,
  reducao_consumidor_final        numeric,
  observacao_consumidor_final     varchar(350),
  icms_diferido_consumidor_final  numeric DEFAULT 0,
  margem_lucro_ssc                numeric DEFAULT 0,
  reducao_substituicao_ssc        numeric DEFAULT 0,
  anulacao_proporcional_ssc       numeric DEFAULT 0,
  icms_interno_ssc                numeric DEFAULT 0,
  calcula_icmsst_retido_ssc       numeric(1) DEFAULT 0,
  aliquota_desoneracao_beneficio  numeric DEFAULT 0,
  aliquota_fundersul              numeric DEFAULT 0,
  gerar_titulo_pagar_fundersul    numeric(1) DEFAULT 0,
  empresa_local_fundersul         numeric(4),
  especie_fundersul               numeric(10),
  fornecedor_fundersul            numeric(10),
  -- account number (CONTA), not the account key
  conta_contabil_fundersul        numeric(12),
  objeto_custo_fundersul          numeric(10),
  operacao_st_dief                numeric(2),
  operacao_st_dief_sem            numeric(2)
);
CREATE INDEX item_grupo_icms_grupo ON orvik_ven.item_grupo_icms
  (sequencial_grupo_icms, destino, sequencial_categoria_pedido);

CREATE VIEW orvik_ven.v_item_grupo_icms AS
  SELECT i.*,
         n.nome,
         r.descricao  AS descricao_destino,
         c.descricao  AS descricao_categoria,
         st.descricao AS descricao_situacao_tributaria,
         st.codigo_tipo_tributacao,
         e.razao_social AS nome_empresa,
         et.codigo_especie,
         et.descricao AS nome_especie,
         f.razao_social AS nome_fornecedor,
         cc.conta,
         cc.descricao AS nome_conta_contabil,
         oc.descricao AS nome_obj_custo,
         sn.descricao AS descricao_cst_simples_nacional,
         cf.descricao AS descricao_cst_consumidor_final
  FROM orvik_ven.item_grupo_icms i
  LEFT JOIN orvik_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao
  LEFT JOIN orvik_fis.regiao_uf r ON UPPER(TRIM(r.codigo_regiao_uf)) = UPPER(TRIM(i.destino))
  LEFT JOIN orvik_ven.categoria_pedido c ON c.sequencial_categoria_pedido = i.sequencial_categoria_pedido
  LEFT JOIN orvik_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
  LEFT JOIN orvik_fis.empresa e ON e.codigo_empresa = i.empresa_local_retencao
  LEFT JOIN orvik_fin.especie_titulo et ON et.sequencial_especie_titulo = i.especie_retencao
  LEFT JOIN orvik_mat.fornecedor f ON f.codigo_fornecedor = i.fornecedor_retencao
  LEFT JOIN orvik_fis.conta_contabil cc ON cc.codigo_conta_contabil = i.conta_contabil_retencao
  LEFT JOIN orvik_ger.objeto_custo oc ON oc.codigo_objeto_custo = i.objeto_custo_retencao
  LEFT JOIN orvik_fis.situacao_tributaria sn ON sn.codigo_situacao_tributaria = i.cst_simples_nacional
  LEFT JOIN orvik_fis.situacao_tributaria cf ON cf.codigo_situacao_tributaria = i.cst_consumidor_final;

-- Further taxes charged with an item's operation, applied in ORDEM.
CREATE SEQUENCE orvik_ven.sq_item_grupo_icms_imposto;
CREATE TABLE orvik_ven.item_grupo_icms_imposto (
  id_item_grupo_icms_imposto  numeric(10) PRIMARY KEY,
  sequencial_item_grupo_icms  numeric(10) NOT NULL
    REFERENCES orvik_ven.item_grupo_icms ON DELETE CASCADE,
  codigo_tipo_imposto         numeric(6) REFERENCES orvik_fis.tipo_imposto,
  aliquota                    numeric DEFAULT 0,
  ordem                       numeric(4),
  formula                     varchar(4000),
  formula_devolucao           varchar(4000)
);
CREATE INDEX item_grupo_icms_imposto_item ON orvik_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms, ordem);

-- Products of the item's group whose ICMS base does not come from the price list.
CREATE SEQUENCE orvik_ven.sq_item_grupo_icms_prod_pauta;
CREATE TABLE orvik_ven.item_grupo_icms_produto_pauta (
  id_item_grupo_icms_prod_pauta  numeric(10) PRIMARY KEY,
  sequencial_item_grupo_icms     numeric(10) NOT NULL
    REFERENCES orvik_ven.item_grupo_icms ON DELETE CASCADE,
  sequencial_produto             numeric(10) NOT NULL REFERENCES orvik_ven.produto
);
CREATE INDEX item_grupo_icms_prod_pauta_item ON orvik_ven.item_grupo_icms_produto_pauta (sequencial_item_grupo_icms);

-- Kinds of fiscal benefit ("CP" presumed credit, "ID" ICMS relief, ...).
CREATE TABLE orvik_ven.beneficio_fiscal (
  codigo_beneficio_fiscal  varchar(4) PRIMARY KEY,
  descricao                varchar(100) NOT NULL
);
CREATE VIEW orvik_ven.v_beneficio_fiscal AS
  SELECT codigo_beneficio_fiscal, descricao AS descricao_beneficio_fiscal
  FROM orvik_ven.beneficio_fiscal;

-- Calculation formula of a benefit in a state (UF empty: any state).
CREATE SEQUENCE orvik_ven.sq_formula_beneficio_fiscal;
CREATE TABLE orvik_ven.formula_beneficio_fiscal (
  id_formula_beneficio_fiscal  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_formula_beneficio_fiscal'),
  beneficio_fiscal             varchar(4) NOT NULL REFERENCES orvik_ven.beneficio_fiscal,
  uf                           varchar(2),
  formula                      varchar(4000) NOT NULL
);
CREATE UNIQUE INDEX formula_beneficio_fiscal_uf
  ON orvik_ven.formula_beneficio_fiscal (beneficio_fiscal, COALESCE(uf, ''));

-- Fiscal benefits of an ICMS group item.
CREATE SEQUENCE orvik_ven.sq_grupo_icms_beneficio_fiscal;
CREATE TABLE orvik_ven.grupo_icms_beneficio_fiscal (
  id_grupo_icms_beneficio_fiscal  numeric(10) PRIMARY KEY,
  sequencial_item_grupo_icms      numeric(10) NOT NULL
    REFERENCES orvik_ven.item_grupo_icms ON DELETE CASCADE,
  beneficio_fiscal                varchar(4) NOT NULL DEFAULT 'CP',
  codigo_empresa                  numeric(4),
  uf                              varchar(2),
  aliquota_credito_presumido      numeric DEFAULT 0,
  aliquota_retencao               numeric DEFAULT 0,
  decreto                         varchar(200),
  aliquota_custo_icms             numeric DEFAULT 0,
  codigo_ajuste                   varchar(20),
  codigo_ajuste_apuracao          varchar(20),
  id_historico_icms               numeric(10),
  observacao                      varchar(4000),
  gerar_titulo_pagar_retencao     numeric(1) DEFAULT 0,
  empresa_local_retencao          numeric(4),
  especie_retencao                numeric(10),
  fornecedor_retencao             numeric(10),
  conta_contabil_retencao         numeric(10),
  objeto_custo_retencao           numeric(10),
  aliquota_beneficio_fiscal       numeric,
  reducao_beneficio_fiscal        numeric,
  possui_resolucao_sefaz_33       numeric(1) DEFAULT 0
);
CREATE INDEX grupo_icms_beneficio_fiscal_item ON orvik_ven.grupo_icms_beneficio_fiscal (sequencial_item_grupo_icms);

-- Fuel origin of a product by kind; TRIBUTACAO_MONOFASICA 1 marks a single-phase fuel.
CREATE TABLE orvik_ven.produto_origem_combustivel (
  sequencial_produto     numeric(10) NOT NULL REFERENCES orvik_ven.produto ON DELETE CASCADE,
  tipo                   varchar(10) NOT NULL,
  tributacao_monofasica  numeric(1) DEFAULT 0,
  PRIMARY KEY (sequencial_produto, tipo)
);

-- Sales orders and their export invoices (ORVIK_MAT.NOTA_ENTRADA_INVOICE ties incoming notes to them).
CREATE TABLE orvik_ven.ordem_venda (
  id_ordem_venda                 numeric(12) PRIMARY KEY,
  codigo_empresa                 numeric(4),
  numero_referencia_frigorifico  varchar(40),
  numero_referencia_cliente      varchar(40),
  -- what the export documents print of the sale: its description, the
  -- customer's advance (deducted from the note's total as its net value), the
  -- ship and the incoterms
  descricao                      varchar(200),
  valor_adiantamento             numeric(15,2) DEFAULT 0,
  navio                          varchar(60),
  incoterms                      varchar(10)
);
CREATE TABLE orvik_ven.invoice (
  id_invoice      numeric(12) PRIMARY KEY,
  id_ordem_venda  numeric(12) REFERENCES orvik_ven.ordem_venda,
  numero_invoice  varchar(30)
);
-- Containers of a sales order (ORVIK_VEN.PEDIDO) and the export invoice each ships under.
CREATE TABLE orvik_ven.container (
  id_container       numeric(12) PRIMARY KEY,
  sequencial_pedido  numeric(12) NOT NULL,
  id_invoice         numeric(12) REFERENCES orvik_ven.invoice,
  numero_container   varchar(20)
);
CREATE INDEX container_pedido ON orvik_ven.container (sequencial_pedido);

-- Sales orders behind the incoming notes of each payable: the notes of a title
-- are those of its due-date rows, or its own note when it has none. Each
-- column joins the distinct values with commas, cut at 100 characters.
CREATE VIEW orvik_ven.v_ordem_venda_titulo_pagar AS
  WITH notas AS (
    SELECT t.sequencial_titulo_pagar, t.sequencial_nota_entrada
    FROM orvik_fin.titulo_pagar t
    WHERE t.sequencial_nota_entrada IS NOT NULL
      AND NOT EXISTS (SELECT 1 FROM orvik_mat.vencimentos_nota v
                      WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
    UNION
    SELECT v.sequencial_titulo_pagar, v.sequencial_nota_entrada FROM orvik_mat.vencimentos_nota v
  )
  SELECT n.sequencial_titulo_pagar,
         SUBSTR(STRING_AGG(DISTINCT CAST(o.id_ordem_venda AS varchar), ',' ORDER BY CAST(o.id_ordem_venda AS varchar)), 1, 100) AS numero_ordem_venda,
         SUBSTR(STRING_AGG(DISTINCT o.numero_referencia_frigorifico, ',' ORDER BY o.numero_referencia_frigorifico), 1, 100) AS numero_referencia_frigorifico,
         SUBSTR(STRING_AGG(DISTINCT o.numero_referencia_cliente, ',' ORDER BY o.numero_referencia_cliente), 1, 100) AS numero_referencia_cliente
  FROM notas n
  JOIN orvik_mat.nota_entrada_invoice ni ON ni.sequencial_nota_entrada = n.sequencial_nota_entrada
  JOIN orvik_ven.invoice i ON i.id_invoice = ni.id_invoice
  JOIN orvik_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
  GROUP BY n.sequencial_titulo_pagar;

-- Sales and fiscal-document parameters, one row per company.
-- CONTROLA_NUMERACAO_NOTA 1: the plant numbers its entry notes itself;
-- UTILIZA_NFE 1 issues NF-e, IDENTIFICACAO_AMBIENTE_NFE 1 production, 2 homologation.
CREATE TABLE orvik_ven.parametros (
  codigo_empresa               numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  controla_numeracao_nota      numeric(1) DEFAULT 0,
  especie_materia_prima        varchar(5),
  serie_materia_prima          varchar(3),
  especie_dev_materia_prima    varchar(5),
  serie_dev_materia_prima      varchar(3),
  -- series of the outgoing return notes of a plant without raw-material numbering
  serie_devolucao_entrada      varchar(3),
  utiliza_nfe                  numeric(1) DEFAULT 0,
  identificacao_ambiente_nfe   numeric(1) DEFAULT 2,
  tipo_emissor                 numeric(1) DEFAULT 0,
  ip_nfe                       varchar(60),
  porta_nfe                    numeric(6),
  -- series of the company's service invoices (NFS-e) and species; species of its notes
  serie_nfse                   varchar(3),
  especie_nfse                 varchar(5),
  especie                      varchar(5),
  -- receivables: the rebate goes on the boleto; the instruction kind that cancels a title
  desconto_abatimento_boleto   numeric(1) DEFAULT 0,
  valor_minimo_boleto          numeric(15,2),
  taxa_adicional               numeric(15,2),
  codigo_instrucao_cancelamento  numeric(6),
  -- cancelling a standalone note: its titles written off ('B', or null) or only withdrawn
  -- from the bank by the instruction above ('I'); the write-off type recorded
  modo_cancelamento_titulo     varchar(1),
  codigo_baixa_cancelamento_nota  numeric(6),
  -- collection comments: 1 a user may delete his own; 1 the collection users
  -- (PARAMETROS_USUARIO_COBRANCA) may delete anyone's
  bo_permite_usuario_excluir   numeric(1) DEFAULT 0,
  bo_permite_outros_excluir    numeric(1) DEFAULT 0,
  -- NF-e text: the emitter's folder, layout and process versions, DANFE
  -- format (1 portrait), conference print (1), freight and weights shown (1),
  -- the weight's decimals
  pasta_destino_nfe            varchar(400),
  versao_xml_nfe               varchar(10),
  versao_processo_emissao_nfe  varchar(20),
  formato_impressao_danfe      numeric(1),
  imprime_danfe_conferencia    numeric(1) DEFAULT 0,
  exibe_valor_frete_nfe        numeric(1) DEFAULT 1,
  exibe_peso_nfe_entrada       numeric(1) DEFAULT 1,
  exibe_peso_nfe_saida         numeric(1) DEFAULT 1,
  casa_decimal_peso_nfe        numeric(1) DEFAULT 3,
  -- ICMS of the freight in the remarks (1) and its rate; fiscal seals (1)
  imprime_icms_frete_nota      numeric(1) DEFAULT 0,
  aliquota_frete               numeric(7,4),
  utiliza_selo_fiscal          numeric(1) DEFAULT 0,
  -- trip monitoring: the provider (LAYOUT_INTEGRACAO 'P' Pathfind, 'T' Trafegus,
  -- 'X' Ravex REST, 'R' Ravex SOAP), the INTEGRACAO_API row of each, the default
  -- risk-management plan sent to Trafegus and the Ravex company and shipper ids
  layout_integracao            varchar(1),
  id_api_carga_pathfind        numeric(10),
  id_api_carga_trafegus        numeric(10),
  codigo_pgr_padrao            varchar(20),
  id_api_ravex                 numeric(10),
  id_empresa_ravex             varchar(40),
  id_embarcador_ravex          varchar(40),
  -- the e-document window: trip monitoring on (used only with Ravex SOAP),
  -- the traceability export, no carrier on intra-city operations, FS-DA
  -- allowed (1 when empty) and the commitment term's document template
  utiliza_monitoramento_viagem numeric(1) DEFAULT 0,
  integra_safe_trace           numeric(1) DEFAULT 0,
  nao_enviar_transp_op_intermun numeric(1) DEFAULT 0,
  -- the e-mail template (ORVIK.AUTO_TEXTO) of the expedition file
  id_auto_texto_exped_fat_email numeric(10),
  permite_contigencia_fsda     numeric(1) DEFAULT 1,
  id_documento_termo_compromisso numeric(10),
  -- road freight bills: the freight supplier (the parameters count only with
  -- one) and the supplier of the freight titles, the company's series,
  -- standard observation, ICMS added to the total (1), entry note of the
  -- freight, numbering shared by the companies with 0 (CONTROLA_CTRC_EMPRESA),
  -- CT-e in use (1) and its environment (1 production, 2 homologation) and
  -- series, receivables of outside freight (1), order category of freight exits
  fornecedor_frete             numeric(10),
  fornecedor_titulo_frete      numeric(10),
  serie                        varchar(3),
  observacao_ctrc              varchar(200),
  icms_pago_tomador            numeric(1) DEFAULT 0,
  especie_nota_frete           varchar(5),
  serie_nota_frete             varchar(3),
  controla_ctrc_empresa        numeric(1) DEFAULT 0,
  utiliza_cte                  numeric(1) DEFAULT 0,
  identificacao_ambiente_cte   numeric(1) DEFAULT 2,
  serie_cte                    varchar(3),
  gerar_receber_frete_terceiro numeric(1) DEFAULT 0,
  categoria_frete_saida        numeric(10),
  -- receivable defaults of the freight titles; the freight's payable account
  objeto_custo_receber_frete   numeric(10),
  especie_cobranca_frete       numeric(10),
  empenho_receber_de_frete     numeric(12),
  empenho_receber_fe_frete     numeric(12),
  empenho_frete                numeric(12),
  -- the trip send over the fleet-tracking SOAP service (layout 'R'): address
  -- (also the operation's namespace), account (password sealed), the anomaly
  -- code of a cancellation, the monitoring type and temperature range sent
  web_service_host             varchar(200),
  web_service_url              varchar(400),
  web_service_usuario          varchar(100),
  web_service_senha            varchar(400),
  caminho_exportacao_xml       varchar(400),
  codigo_cancelamento          varchar(20),
  tipo_monitoramento           varchar(20),
  temperatura_minima           numeric(5),
  temperatura_maxima           numeric(5),
  -- freight generation of a shipping list: weights, value and carrier from its orders (not 0)
  calcula_frete_automatico     numeric(1) DEFAULT 0,
  -- the carrier of a FRIG note added by hand; 1: the note print stops on titles differing from the notes
  sequencial_transportadora     numeric(10),
  travar_fat_valor_divergente   numeric(1) DEFAULT 0,
  -- order entry: the sequence that numbers the company's orders (null:
  -- ORVIK_VEN.SQ_PEDIDO); categories offered (0 the agent's, 1 the client's,
  -- 2 and 3 either); agents and clients by sales region ('R'), by sales team
  -- ('E') or by the user's teams (anything else); price tables belong to a
  -- company (1); the items' billing columns shown (1)
  sq_pedido                     varchar(61),
  filtro_categoria_pedido       numeric(1) DEFAULT 0,
  filtro_digitacao_pedido       varchar(1),
  tabela_preco_descentralizada  numeric(1) DEFAULT 0,
  habilita_criterio_faturamento numeric(1) DEFAULT 0,
  -- standalone notes: 1 shows the order fields, 0 hides them; the freight on the
  -- note print, the base percentage, and the rural producer's NF-e series and species
  exibir_pedido_nota_avulsa     numeric(1),
  imprime_frete_nota            numeric(1) DEFAULT 0,
  percentual_base               numeric(7,4),
  serie_nfe_sai_produtor_rural  varchar(3),
  especie_nfe_sai_produtor_rural varchar(5),
  -- traceability export: the service's host, address, account (password
  -- sealed), who is told of a failure, and the auto-text of that notice
  host_safe_trace           varchar(200),
  url_safe_trace            varchar(400),
  usuario_safe_trace        varchar(100),
  senha_safe_trace          varchar(400),
  destinatario_safe_trace   varchar(200),
  id_auto_texto_safe_trace  numeric(10),
  -- sanitary certificate and transit guide: series, degrees and copies
  -- proposed, 1 asks for the company's SIF, 1 prints the company's data
  serie_certificado         varchar(5),
  graus_certificado         varchar(10),
  vias_certificado          numeric(2),
  informar_numero_sif       numeric(1) DEFAULT 0,
  imprime_dados_certificado numeric(1) DEFAULT 0,
  -- cancelling a note shipped by reader: 1 a closed physical reception must be
  -- named for "Desistência da Venda"; 1 receptions are made automatically
  exige_recepcao_cancelamento  numeric(1) DEFAULT 0,
  realiza_recepcao_auto        numeric(1) DEFAULT 0,
  -- 1: the delivery receipt ends each page with the payment receipt ("RECIBO")
  imprime_recibo_pgto_entrega  numeric(1) DEFAULT 0,
  -- 1: notes carry a composed product as itself (its parent); the delivery
  -- receipt names the products of its shipped boxes on its line
  mostra_produto_pai_composicao numeric(1) DEFAULT 0,
  -- freight letters of the carrier SEQUENCIAL_TRANSPORTADORA: 1 prints those
  -- without CIOT without the company's header; the template of the
  -- service-provision contract of a subcontracted trip (ORVIK.MODELO_DOCUMENTO)
  retirar_cabecalho_carta_frete numeric(1) DEFAULT 0,
  id_modelo_documento_contrato  numeric(10)
);
-- The declaration template (ORVIK.MODELO_DOCUMENTO) a company prints for the
-- entity that pays a CT-e's freight.
CREATE TABLE orvik_ven.documentos_transportadora (
  codigo_empresa       numeric(4) NOT NULL,
  id_entidade          numeric(10) NOT NULL,
  id_modelo_documento  numeric(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, id_entidade, id_modelo_documento)
);

-- The collection users of a company.
CREATE TABLE orvik_ven.parametros_usuario_cobranca (
  codigo_empresa  numeric(4) NOT NULL REFERENCES orvik_ven.parametros ON DELETE CASCADE,
  usuario         varchar(63) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- Carriers; ID_ENTIDADE decides whether the carrier is active.
CREATE SEQUENCE orvik_ven.sq_transportadora;
CREATE TABLE orvik_ven.transportadora (
  sequencial_transportadora  numeric(10) PRIMARY KEY,
  razao_social               varchar(100) NOT NULL,
  cnpj                       varchar(20),
  id_entidade                numeric(10) REFERENCES orvik_ven.entidade,
  ativa                      numeric(1) DEFAULT 1,
  -- 1: the carrier issues its own CT-e through this system
  gerar_conhecimento_transporte  numeric(1) DEFAULT 0,
  uf                         varchar(2),
  cidade                     varchar(60),
  endereco                     varchar(100),
  numero                       varchar(10),
  inscricao_estadual           varchar(20),
  -- 1: the carrier may be named in the subcontracting remark of a freight bill
  aceita_obs_subcontrato       numeric(1) DEFAULT 0,
  -- 1: the carrier's trucks are followed by the fleet-tracking trip send
  utiliza_sistema_monitoramento  numeric(1) DEFAULT 0,
  -- 1: the carrier receives the e-mail of its loads' notes, written from its
  -- template (ORVIK.AUTO_TEXTO)
  enviar_email_transportadora  numeric(1) DEFAULT 0,
  id_auto_texto                numeric(10)
);

CREATE SEQUENCE orvik_ven.sq_condicao_pagamento;
CREATE TABLE orvik_ven.condicao_pagamento (
  sequencial_condicao_pagamento  numeric(10) PRIMARY KEY,
  codigo_condicao_pagamento      varchar(10) NOT NULL,
  descricao                      varchar(100) NOT NULL,
  -- 0 at sight, 1 on term (the NF-e payment indicator)
  tipo_condicao                numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX condicao_pagamento_codigo ON orvik_ven.condicao_pagamento (codigo_condicao_pagamento);

-- Installments of a payment condition, days after the emission.
CREATE TABLE orvik_ven.parcela_condicao (
  sequencial_condicao_pagamento  numeric(10) NOT NULL REFERENCES orvik_ven.condicao_pagamento ON DELETE CASCADE,
  parcela                        numeric(3) NOT NULL,
  quantidade_dias                numeric(5) DEFAULT 0,
  PRIMARY KEY (sequencial_condicao_pagamento, parcela)
);

-- Sales orders (what the card payment-link client reads and records).
-- SITUACAO 'E' link sent, 'A' paid, 'C' cancelled. CARTAO_SITUACAO: 'P' link
-- issued, 'A' authorised/paid/captured, 'R' refused, 'C' cancelled.
CREATE SEQUENCE orvik_ven.sq_pedido;
CREATE TABLE orvik_ven.pedido (
  sequencial_pedido     numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_pedido'),
  numero_pedido         numeric(10),
  codigo_empresa        numeric(4),
  codigo_cliente        numeric(10),
  id_especie_cobranca   numeric(10),
  situacao              varchar(1),
  data_entrega          timestamp(0),
  data_alteracao        timestamp(0),
  perc_pre_autorizacao  numeric(7,4) DEFAULT 0,
  id_link               varchar(100),
  url_link              varchar(400),
  order_number_link     varchar(100),
  cartao_situacao       varchar(1),
  -- the credit service's transaction of an order of a customer it analyses
  supplier_codigo_transacao  varchar(60),
  -- trip monitoring: the provider's route id and point of interest of the
  -- order, and the client the goods go to when another than the buyer
  rota_monitoramento_id   varchar(40),
  rota_monitoramento_poi  varchar(40),
  codigo_cliente_remessa  numeric(10),
  -- the Ravex provider: the order's delivery within the invoiced trip, the
  -- order itself at the routing side; who put the order on its load, and when
  id_entrega_monitoramento   varchar(40),
  id_integracao_ravex        varchar(40),
  usuario_inclusao_romaneio  varchar(30),
  data_inclusao_romaneio     timestamp(0),
  observacao                 varchar(4000),
  -- the romaneio (shipping list) the order was shipped in, and its issue date
  sequencial_romaneio   numeric(12),
  data_emissao          timestamp(0),
  -- payment condition, delivery place (ORVIK_FIN.LOCAL_ENTREGA), loading sequence and category
  sequencial_condicao_pagamento numeric(10),
  sequencial_local_entrega      numeric(10),
  ordem_carregamento            varchar(20),
  sequencial_categoria_pedido   numeric(10),
  -- the order goes to a butcher (marchant) / is split for distribution
  marchant                      numeric(1) DEFAULT 0,
  distribuir                    numeric(1) DEFAULT 0,
  -- the sales representative (ORVIK_FIN.REPRESENTANTE)
  codigo_representante          numeric(10),
  -- the order's freight value (freight generation of a shipping list)
  valor_frete                   numeric(15,2) DEFAULT 0,
  -- 'I' home market (null counts as 'I'), 'E' export
  mercado                       varchar(1),
  -- 1: the order's cancelled note is to be issued again
  reimprimir_nota               numeric(1) DEFAULT 0,
  -- the order header as the order entry keys it: arrival date, price table,
  -- commission, quota and re-dispatch, the four discounts (percent), the
  -- client's own order number ('S/N' when none), billing preference, the
  -- note's remarks, the operation and remittance CFOPs, who typed it, the
  -- agent's sale form (REPRESENTANTE.VENDA_PADRAO), sales region,
  -- cancellation date, commercial section and sales team, the invoiced and
  -- received shares (percent)
  data_chegada                  timestamp(0),
  sequencial_tabela_preco       numeric(10),
  comissao                      numeric(7,4) DEFAULT 0,
  sequencial_cota               numeric(10),
  sequencial_redespacho         numeric(10),
  desconto_promocional          numeric(7,4) DEFAULT 0,
  desconto_concedido            numeric(7,4) DEFAULT 0,
  desconto_duplicata            numeric(7,4) DEFAULT 0,
  desconto_especial             numeric(7,4) DEFAULT 0,
  pedido_cliente                varchar(30),
  preferencia_faturamento       varchar(1),
  observacao_nota               varchar(4000),
  codigo_natureza_operacao      numeric(5,3),
  codigo_natureza_remessa       numeric(5,3),
  usuario_digitacao             varchar(63),
  forma_pedido                  varchar(1),
  sequencial_regiao_venda       numeric(10),
  data_cancelamento             timestamp(0),
  id_secao_comercial            numeric(10),
  id_equipe_venda               numeric(10),
  percentual_faturamento        numeric(7,4) DEFAULT 0,
  percentual_recebimento        numeric(7,4) DEFAULT 0,
  -- the taxpayer's observation a branch sends on the order's note
  obs_cont                      varchar(60)
);
CREATE INDEX pedido_cliente_emissao ON orvik_ven.pedido (codigo_cliente, data_emissao);
CREATE INDEX pedido_romaneio ON orvik_ven.pedido (sequencial_romaneio);
CREATE SEQUENCE orvik_ven.sq_item_pedido;
CREATE TABLE orvik_ven.item_pedido (
  sequencial_item_pedido  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_item_pedido'),
  sequencial_pedido       numeric(12) NOT NULL REFERENCES orvik_ven.pedido ON DELETE CASCADE,
  sequencial_produto      numeric(10) NOT NULL REFERENCES orvik_ven.produto,
  quantidade              numeric(15,3) DEFAULT 0,
  quantidade_peso         numeric(15,3) DEFAULT 0,
  quantidade_expedido     numeric(15,3) DEFAULT 0,
  valor_unitario          numeric(15,4) DEFAULT 0,
  expedido                numeric(1) DEFAULT 0,
  -- how the item is shipped ('b' weighed later: its weight is estimated) and
  -- its id at the routing provider
  modo_embarque           varchar(1),
  id_integracao_ravex     varchar(40),
  -- the stock-entry record of what was shipped (ORVIK_VEN.CONTA_CORRENTE_PRODUTO)
  seq_conta_corrente_entrada  numeric(12),
  -- the drawback act the item is exported under, and the customer's own code
  -- of the product (it precedes the description on the note)
  numero_drawnback        varchar(20),
  codigo_produto_cliente  varchar(30),
  -- shipped gross weight (MODO_EMBARQUE 'B') and the quantity to invoice
  quantidade_peso_bruto   numeric(15,3) DEFAULT 0,
  quantidade_faturar      numeric(15,3) DEFAULT 0,
  -- how the item is sold: 'U' by unit (valued by the product's net weight),
  -- 'P' by weight; the price table's value, cost, negotiated least weight and
  -- least unit price the price check wrote; the billing unit, quantity and
  -- price; validity, discount; 1: the day's production may be loaded
  tipo_unidade_medida         varchar(1),
  valor_unitario_tabela       numeric(15,4),
  preco_custo                 numeric(15,4),
  peso_minimo_negociado       numeric(15,3),
  valor_unitario_minimo       numeric(15,4),
  unidade_medida_faturamento  varchar(6),
  quantidade_faturamento      numeric(15,3),
  valor_unitario_faturamento  numeric(15,4),
  data_validade               date,
  desconto                    numeric(15,2) DEFAULT 0,
  permite_carregar_producao_dia numeric(1) DEFAULT 0,
  -- the culture an agronomic input is sold for (prescriptions)
  id_cultura             numeric(10),
  -- a sales return of the item: the quantity that came back, its reason, the
  -- return's type ('D', 'R', 'B', 'Q', 'O') and the return (DEVOLUCAO_PEDIDO)
  quantidade_devolvida     numeric(15,3) DEFAULT 0,
  codigo_motivo_devolucao  numeric(10),
  tipo_devolucao           varchar(1),
  id_devolucao_pedido      numeric(12)
);
CREATE INDEX item_pedido_pedido ON orvik_ven.item_pedido (sequencial_pedido);

-- The entry notes an export order's item takes its goods from, with the
-- quantity of the material exported through each (read by the balances of the
-- outgoing items' export links).
CREATE SEQUENCE orvik_ven.sq_item_pedido_exportacao;
CREATE TABLE orvik_ven.item_pedido_exportacao (
  id_item_pedido_exportacao  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_item_pedido_exportacao'),
  sequencial_item_pedido     numeric(12) NOT NULL REFERENCES orvik_ven.item_pedido ON DELETE CASCADE,
  sequencial_nota_entrada    numeric(12) NOT NULL,
  codigo_material            numeric(10),
  quantidade_exportada       numeric(15,3) DEFAULT 0
);
CREATE INDEX item_pedido_exportacao_entrada ON orvik_ven.item_pedido_exportacao (sequencial_nota_entrada, codigo_material);

-- Stock records of a product (the entry of a shipped item names its product).
CREATE TABLE orvik_ven.conta_corrente_produto (
  seq_conta_corrente  numeric(12) PRIMARY KEY,
  sequencial_produto  numeric(10) NOT NULL REFERENCES orvik_ven.produto
);

-- The lots shipped for an order item: the lot's own product, its warehouse and weight.
CREATE SEQUENCE orvik_ven.sq_item_pedido_lote;
CREATE TABLE orvik_ven.item_pedido_lote (
  sequencial_item_pedido_lote  numeric(12) PRIMARY KEY,
  sequencial_item_pedido       numeric(12) NOT NULL REFERENCES orvik_ven.item_pedido ON DELETE CASCADE,
  sequencial_produto           numeric(10) NOT NULL REFERENCES orvik_ven.produto,
  codigo_almoxarifado          numeric(6),
  peso                         numeric(15,3) DEFAULT 0,
  -- the production batch (ORVIK_PCP.LOTE_ENTRADA)
  id_lote_entrada              numeric(12),
  -- 1: the batch went to a note item of a distributed shipping list
  distribuido                  numeric(1) DEFAULT 0,
  id_item_saida_produto        numeric(12),
  -- the shipped box: its label number, production date, quantity, the last
  -- move, packaging weight, validity batch, shelf item; LIBERADO 1 released;
  -- who created the row; the stock record, return date, received item and
  -- cancelled stock record it may name
  numero_caixa                 varchar(30),
  data_producao                timestamp(0),
  quantidade                   numeric(15,3) DEFAULT 1,
  data_movimentacao            timestamp(0),
  peso_embalagem               numeric(15,3),
  id_lote_validade             numeric(12),
  id_item_prateleira           numeric(12),
  liberado                     numeric(1) DEFAULT 0,
  usuario_criacao              varchar(63),
  sequencial_conta_corrente    numeric(12),
  data_devolucao               timestamp(0),
  id_item_recepcao_produto     numeric(12),
  conta_corrente_cancelada     numeric(12)
);
CREATE INDEX item_pedido_lote_item ON orvik_ven.item_pedido_lote (sequencial_item_pedido);

-- Label transfers: one row per box moved between two orders (a box moved back
-- where it came from leaves none).
CREATE SEQUENCE orvik_ven.sq_controle_etiqueta;
CREATE TABLE orvik_ven.controle_etiqueta (
  id_controle_etiqueta       numeric(12) PRIMARY KEY,
  numero_caixa               varchar(30) NOT NULL,
  sequencial_pedido_origem   numeric(12),
  sequencial_pedido_destino  numeric(12),
  data_transferencia         timestamp(0),
  usuario_transferencia      varchar(63)
);
CREATE INDEX controle_etiqueta_caixa ON orvik_ven.controle_etiqueta (numero_caixa);

-- Card-transaction history of an order. OPERACAO: 'A' link recorded, 'C'
-- cancellation or refusal, 'F' payment found by order number, 'P' payment
-- found through the link, 'V' capture. VALOR in reais.
CREATE SEQUENCE orvik_ven.sq_historico_transacao_cartao;
CREATE TABLE orvik_ven.historico_transacao_cartao (
  id_historico_transacao_cartao  numeric(12) PRIMARY KEY,
  sequencial_pedido              numeric(12) NOT NULL REFERENCES orvik_ven.pedido ON DELETE CASCADE,
  operacao                       varchar(1) NOT NULL,
  data                           timestamp(0),
  data_evento                    timestamp(0),
  vigencia_autorizacao           timestamp(0),
  valor                          numeric(15,2),
  status                         numeric(2),
  link_preautorizacao            varchar(400),
  -- why the checkout gave the status (its own words)
  motivo                         varchar(400),
  bandeira                       varchar(40),
  codigo_autorizacao             varchar(40)
);
CREATE INDEX historico_transacao_cartao_pedido ON orvik_ven.historico_transacao_cartao (sequencial_pedido);

-- Trip advances of the sales staff: the supplier advance each was paid as.
CREATE TABLE orvik_ven.adiantamento_viagem (
  id_adiantamento_viagem      numeric(12) PRIMARY KEY,
  id_adiantamento_fornecedor  numeric(10) REFERENCES orvik_fin.adiantamento_fornecedor ON DELETE SET NULL,
  data                        date
);
CREATE INDEX adiantamento_viagem_adiantamento ON orvik_ven.adiantamento_viagem (id_adiantamento_fornecedor);

-- Loads (shipping lists) and what each carries: an order and the outgoing
-- note it was invoiced by. DATA_BAIXA set: the load's folder is closed.
CREATE SEQUENCE orvik_ven.sq_romaneio;
CREATE TABLE orvik_ven.romaneio (
  sequencial_romaneio         numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_romaneio'),
  codigo_empresa              numeric(4),
  data                        date,
  data_baixa                  date,
  expedido                    numeric(1) DEFAULT 0,
  sequencial_romaneio_mestre  numeric(12),
  -- the load's truck (make, plate and its state), seal and driver (ORVIK_RH.FUNCIONARIO)
  marca_veiculo                varchar(30),
  placa_veiculo                varchar(8),
  uf_placa                     varchar(2),
  numero_lacre                 varchar(30),
  id_funcionario_motorista     numeric(10),
  -- trip monitoring: the vehicle (ORVIK_FRO.EQUIPAMENTO), the driver and the two
  -- delivery assistants (ORVIK_RH.FUNCIONARIO by CODIGO_FUNCIONARIO), the
  -- carrier; SITUACAO 'C' cancelled. STATUS_MONITORAMENTO: digits 0-3 for the
  -- REST providers (meaning per provider), letters for the SOAP trip send.
  codigo_veiculo               numeric(10),
  codigo_motorista             numeric(10),
  -- the driver's name when he is no employee
  nome_motorista               varchar(100),
  codigo_entregador            numeric(10),
  codigo_entregador2           numeric(10),
  sequencial_transportadora    numeric(10),
  situacao                     varchar(1),
  status_monitoramento         varchar(1),
  id_viagem_trafegus           varchar(40),
  id_viagem_monitoramento      varchar(40),
  polyline_roteirizador        text,
  -- exit time and distance; TRANSBORDO_CARGA 1: a transshipment of another load
  data_saida                   timestamp(0),
  transbordo_carga             numeric(1),
  km_inicial                   numeric(12,3),
  km_final                     numeric(12,3),
  -- a load made from a route of the routing provider: the route's id there and
  -- its route-return row (RETORNO_ROTEIRIZADOR)
  id_integracao_ravex          varchar(40),
  id_retorno_roteirizador      numeric(12),
  -- shipping: TIPO_TRANSPORTE 'PR' own fleet, LOCAL_EXPEDICAO 'L' local, FRETE
  -- 'E' the issuer's; the release, printing and payment flags of the shipping
  -- desk, and the user who signed the load off
  exportacao                   numeric(1) DEFAULT 0,
  tipo_transporte              varchar(2),
  liberado                     numeric(1) DEFAULT 0,
  valor_frete                  numeric(15,2) DEFAULT 0,
  local_expedicao              varchar(1),
  possui_romaneio_transbordo   numeric(1) DEFAULT 0,
  codigo_modalidade_frete      varchar(2),
  frete                        varchar(1),
  vale                         numeric(15,2) DEFAULT 0,
  sobra                        numeric(15,2) DEFAULT 0,
  em_expedicao                 numeric(1) DEFAULT 0,
  impresso_faturamento         numeric(1) DEFAULT 0,
  impresso_estoque             numeric(1) DEFAULT 0,
  nao_possui_bo                numeric(1) DEFAULT 0,
  nao_possui_cheque            numeric(1) DEFAULT 0,
  pagar_descarga               numeric(1) DEFAULT 0,
  pagar_entrega                numeric(1) DEFAULT 0,
  despesa_adicional_frete      numeric(15,2) DEFAULT 0,
  expedicao_palm               numeric(1) DEFAULT 0,
  usuario_visto                varchar(30),
  valor_pedagio                numeric(15,2) DEFAULT 0,
  -- the trip send over the fleet-tracking SOAP service: copies of the request
  -- (password empty) and of the answer, who sent and cancelled and when, the
  -- service's trip id; the load's weighing (ORVIK_PEC.PESAGEM) and sales region
  xml_envio_monitoramento      text,
  xml_retorno_monitoramento    text,
  data_envio_monitoramento     timestamp(0),
  usuario_envio_monitoramento  varchar(30),
  protocolo_envio_moni         numeric(12),
  data_cancelamento_moni       timestamp(0),
  usuario_cancelamento_moni    varchar(30),
  id_pesagem                   numeric(12),
  sequencial_regiao_venda      numeric(10),
  -- the remarks of a load list made by the return order entry
  observacoes                  varchar(4000)
);
CREATE INDEX romaneio_integracao_ravex ON orvik_ven.romaneio (id_integracao_ravex);

-- Orders handed to the routing provider: SITUACAO_INTEGRACAO 'E' once the
-- order and all its items are there.
CREATE SEQUENCE orvik_ven.sq_pedido_integracao;
CREATE TABLE orvik_ven.pedido_integracao (
  id_pedido_integracao  numeric(12) PRIMARY KEY,
  sequencial_pedido     numeric(12) NOT NULL,
  situacao_pedido       varchar(1),
  situacao_integracao   varchar(1),
  nome_arquivo          varchar(100)
);
CREATE INDEX pedido_integracao_pedido ON orvik_ven.pedido_integracao (sequencial_pedido);

-- Routes brought back from the routing provider: one row per imported route,
-- the orders it placed on its load, and what could not be imported (a plate
-- of no active vehicle).
CREATE SEQUENCE orvik_ven.sq_retorno_roteirizador;
CREATE TABLE orvik_ven.retorno_roteirizador (
  id_retorno_roteirizador  numeric(12) PRIMARY KEY,
  codigo_empresa           numeric(4),
  data_importacao          timestamp(0),
  nome_arquivo             varchar(100),
  situacao                 varchar(1)
);
CREATE SEQUENCE orvik_ven.sq_retorno_roteirizador_pedido;
CREATE TABLE orvik_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido  numeric(12) PRIMARY KEY,
  id_retorno_roteirizador         numeric(12) NOT NULL REFERENCES orvik_ven.retorno_roteirizador,
  codigo_empresa                  numeric(4),
  placa                           varchar(10),
  ordem_carregamento              numeric(6),
  sequencial_pedido               numeric(12)
);
CREATE INDEX retorno_roteirizador_pedido_retorno
  ON orvik_ven.retorno_roteirizador_pedido (id_retorno_roteirizador);
CREATE SEQUENCE orvik_ven.sq_retorno_roteirizador_incon;
CREATE TABLE orvik_ven.retorno_roteirizador_inconsis (
  id_inconsistencia         numeric(12) PRIMARY KEY,
  sequencial_romaneio       numeric(12),
  descricao_inconsistencia  varchar(200),
  codigo_empresa            numeric(4),
  data_importacao           timestamp(0),
  sequencial_pedido         numeric(12),
  placa                     varchar(10)
);
CREATE SEQUENCE orvik_ven.sq_item_romaneio;
CREATE TABLE orvik_ven.item_romaneio (
  sequencial_item_romaneio  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_item_romaneio'),
  sequencial_romaneio       numeric(12) NOT NULL REFERENCES orvik_ven.romaneio ON DELETE CASCADE,
  sequencial_pedido         numeric(12),
  sequencial_nota_saida     numeric(12)
);
CREATE INDEX item_romaneio_romaneio ON orvik_ven.item_romaneio (sequencial_romaneio);
CREATE INDEX item_romaneio_pedido ON orvik_ven.item_romaneio (sequencial_pedido);

-- Sales returns: one row per return of an order, with the note it returns, the
-- reason, the type ('D' return, 'R' re-invoicing, 'B' bonus, 'Q' weight loss,
-- 'O' rebate on another sale, that order) and who recorded it when.
CREATE SEQUENCE orvik_ven.sq_devolucao_pedido;
CREATE TABLE orvik_ven.devolucao_pedido (
  id_devolucao_pedido           numeric(12) PRIMARY KEY,
  sequencial_pedido             numeric(12) NOT NULL,
  sequencial_nota_saida         numeric(12),
  codigo_motivo_devolucao       numeric(10),
  tipo_devolucao                varchar(1) NOT NULL,
  sequencial_pedido_abatimento  numeric(12),
  data_devolucao                timestamp(0),
  usuario_devolucao             varchar(63)
);
CREATE INDEX devolucao_pedido_pedido ON orvik_ven.devolucao_pedido (sequencial_pedido);

-- The refund payable a return generated.
CREATE SEQUENCE orvik_ven.sq_devolucao_pedido_pagar;
CREATE TABLE orvik_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar  numeric(12) PRIMARY KEY,
  id_devolucao_pedido        numeric(12) NOT NULL REFERENCES orvik_ven.devolucao_pedido ON DELETE CASCADE,
  sequencial_titulo_pagar    numeric(12) NOT NULL
);

-- Grouped distributions: the orders a distribution order delivered (and invoiced) together.
CREATE TABLE orvik_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido     numeric(12) PRIMARY KEY,
  sequencial_pedido_distribuicao  numeric(12) NOT NULL,
  sequencial_pedido               numeric(12) NOT NULL
);
CREATE INDEX item_distribuicao_pedido_pedido ON orvik_ven.item_distribuicao_pedido (sequencial_pedido);

-- Collection instructions given to the titles of a returned order, by return.
CREATE TABLE orvik_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido           numeric(12) NOT NULL,
  sequencial_instrucao_receber  numeric(12) NOT NULL REFERENCES orvik_fin.instrucao_titulo ON DELETE CASCADE,
  PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);

-- The products of an invoiced note and, per item, the weight of each lot it
-- ships. DESCONTO: percent off the unit value; TIPO_UNIDADE_MEDIDA of the
-- product 'U' units, 'P' weight. The tax columns are those of the NF-e.
CREATE SEQUENCE orvik_ven.sq_item_saida_produto;
CREATE TABLE orvik_ven.item_saida_produto (
  sequencial_item_saida_produto  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_item_saida_produto'),
  sequencial_nota_saida          numeric(12) NOT NULL REFERENCES orvik_mat.nota_saida ON DELETE CASCADE,
  sequencial_produto             numeric(10),
  codigo_natureza_operacao       numeric(5,3),
  codigo_unidade_medida          varchar(6),
  quantidade                     numeric(15,4) DEFAULT 0,
  peso                           numeric(15,3) DEFAULT 0,
  valor_unitario                 numeric(15,4) DEFAULT 0,
  -- 'P' sold by weight, 'U' by unit; the reference (pauta) price of the item
  tipo_unidade_medida            varchar(1),
  valor_unitario_pauta           numeric(15,4),
  desconto                       numeric(7,4),
  codigo_situacao_tributaria     varchar(3),
  modalidade_base_icms           numeric(1),
  base_calculo_icms              numeric(15,2),
  aliquota_icms                  numeric(7,4),
  aliquota_reducao               numeric(7,4),
  aliquota_icms_nfe              numeric(7,4),
  valor_icms_nfe                 numeric(15,2),
  modalidade_base_st             numeric(1),
  aliquota_reducao_st            numeric(7,4),
  base_calculo_st                numeric(15,2),
  aliquota_st                    numeric(7,4),
  valor_st                       numeric(15,2),
  situacao_tributaria_ipi        varchar(3),
  base_calculo_ipi               numeric(15,2),
  aliquota_ipi_nfe               numeric(7,4),
  valor_ipi_nfe                  numeric(15,2),
  situacao_tributaria_pis        varchar(3),
  base_calculo_pis               numeric(15,2),
  aliquota_percentual_pis        numeric(7,4),
  valor_pis_nfe                  numeric(15,2),
  situacao_tributaria_cofins     varchar(3),
  base_calculo_cofins            numeric(15,2),
  aliquota_percentual_cofins     numeric(7,4),
  valor_cofins_nfe               numeric(15,2)
);
CREATE INDEX item_saida_produto_nota ON orvik_ven.item_saida_produto (sequencial_nota_saida);
-- The batch weighings of an outgoing item: one row per weighed box (a batch
-- may be weighed in several boxes), with its weight, box number and production date.
CREATE SEQUENCE orvik_ven.sq_item_saida_produto_lote;
CREATE TABLE orvik_ven.item_saida_produto_lote (
  id_item_saida_produto_lote     numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_item_saida_produto_lote'),
  sequencial_item_saida_produto  numeric(12) NOT NULL REFERENCES orvik_ven.item_saida_produto ON DELETE CASCADE,
  lote                           varchar(30) NOT NULL,
  peso                           numeric(15,3) DEFAULT 0,
  numero_caixa                   numeric(10),
  data_producao                  date
);
CREATE INDEX item_saida_produto_lote_item ON orvik_ven.item_saida_produto_lote (sequencial_item_saida_produto);

-- Prices of the products per price table.
CREATE TABLE orvik_ven.item_preco (
  sequencial_tabela_preco  numeric(10) NOT NULL,
  sequencial_produto       numeric(10) NOT NULL,
  preco                    numeric(15,4),
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto),
  -- the least price a sale may take, a released price (over the base
  -- table's floor), a promotion price, and the negotiated least weight
  preco_minimo             numeric(15,4),
  preco_liberado           numeric(15,4),
  preco_promocao           numeric(15,4),
  peso_minimo_negociado    numeric(15,3)
);

-- Poverty-fund (FCP) rate of a destination state per fiscal classification, for
-- the ICMS group items whose fund rate is not their own ('P').
CREATE TABLE orvik_ven.aliquota_fundo_pobreza (
  uf                        varchar(2) NOT NULL,
  id_classificacao_fiscal   numeric(10) NOT NULL,
  percentual_fundo_pobreza  numeric,
  PRIMARY KEY (uf, id_classificacao_fiscal)
);

-- The group's producing companies named in the remarks of an invoiced note
-- ("MERCADORIA PRODUZIDA POR ..."): by CNPJ, with the producer's name when it
-- is not the company's own.
CREATE TABLE orvik_ven.empresa_produtora_nfe (
  cnpj          varchar(18) PRIMARY KEY,
  nome_produtor varchar(100)
);

-- Withheld ICMS ST control rows of an outgoing note (removed when its
-- invoicing is undone).
CREATE SEQUENCE orvik_ven.sq_controle_icmsst_retido;
CREATE TABLE orvik_ven.controle_icmsst_retido (
  id_controle_icmsst_retido  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_controle_icmsst_retido'),
  sequencial_nota_saida      numeric(12) NOT NULL,
  sequencial_produto         numeric(10),
  quantidade                 numeric(15,4),
  valor_icmsst_retido        numeric(15,2),
  -- the incoming note and material whose withheld ST the outgoing note used:
  -- the units it used and, on the row that restores them, the units left
  sequencial_nota_entrada    numeric(12),
  codigo_material            numeric(10),
  unidades_utilizadas        numeric(15,4) DEFAULT 0,
  unidades_disponiveis       numeric(15,4)
);
CREATE INDEX controle_icmsst_retido_nota ON orvik_ven.controle_icmsst_retido (sequencial_nota_saida);

-- Trips of the carriers (vehicle plate and driver of each).
CREATE TABLE orvik_ven.viagem_transportadora (
  id_viagem_transportadora  numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(4),
  data                      date,
  placa_veiculo             varchar(8),
  codigo_motorista          numeric(10),
  -- when the trip's freight was closed
  data_fechamento_frete     date
);

-- CFOP of a freight by the states of sender and recipient.
CREATE TABLE orvik_ven.natureza_operacao_frete (
  id_natureza_operacao_frete  numeric(10) PRIMARY KEY,
  codigo_empresa              numeric(4),
  uf_remetente                varchar(2) NOT NULL,
  uf_destinatario             varchar(2) NOT NULL,
  codigo_natureza_operacao    numeric(5,3) NOT NULL
);

-- The entity types a database user works with.
CREATE TABLE orvik_ven.setup_entidade (
  id_setup_entidade  numeric(10) PRIMARY KEY,
  username           varchar(63) NOT NULL
);
CREATE TABLE orvik_ven.item_setup_entidade (
  id_setup_entidade  numeric(10) NOT NULL REFERENCES orvik_ven.setup_entidade ON DELETE CASCADE,
  id_tipo_entidade   numeric(10) NOT NULL REFERENCES orvik_ven.tipo_entidade,
  PRIMARY KEY (id_setup_entidade, id_tipo_entidade)
);

-- Conservation of the products ('RESFRIADO', 'CONGELADO', ...).
CREATE TABLE orvik_ven.tipo_conservacao (
  codigo_tipo_conservacao  numeric(4) PRIMARY KEY,
  descricao                varchar(60) NOT NULL
);

-- Sectors answerable for a sales return's occurrence, and the reasons a return
-- names (QUEBRA_PESO 1: a weight loss; CONFIRMAR_MOTIVO 1: confirmed at the
-- physical reception; ATIVO 1 active). The further settings are read by the
-- returns wizard.
CREATE TABLE orvik_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao  numeric(10) PRIMARY KEY,
  descricao                      varchar(60) NOT NULL
);
CREATE SEQUENCE orvik_ven.sq_motivo_devolucao_venda;
CREATE TABLE orvik_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda  numeric(10) PRIMARY KEY,
  descricao                      varchar(60) NOT NULL,
  quebra_peso                    numeric(1) DEFAULT 0,
  confirmar_motivo               numeric(1) DEFAULT 1,
  id_setor_ocorrencia_devolucao  numeric(10) REFERENCES orvik_ven.setor_ocorrencia_devolucao,
  ativo                          numeric(1) DEFAULT 1,
  gera_entrada_estoque           numeric(1) DEFAULT 0,
  efetua_abatimento_titulo       numeric(1) DEFAULT 0,
  codigo_baixa_devolucao         numeric(10),
  deduzir_cota_venda             numeric(1) DEFAULT 0,
  gera_debito_comissao_agente    numeric(1) DEFAULT 0,
  instrucao_cobranca_com_envio   numeric(10),
  instrucao_cobranca_sem_envio   numeric(10)
);

-- Export containers of an order item: the drawback act and the export
-- registration the NF-e item carries.
CREATE TABLE orvik_ven.container_produto (
  sequencial_item_pedido      numeric(12) PRIMARY KEY,
  drawback                    varchar(20),
  numero_registro_exportacao  varchar(20)
);

-- Items of the return-occurrence reports, by the order they return goods of.
CREATE SEQUENCE orvik_ven.sq_boletim_ocorrencia_dev_item;
CREATE TABLE orvik_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_boletim_ocorrencia_dev_item'),
  id_boletim_ocorrencia_dev       numeric(12),
  sequencial_pedido               numeric(12) NOT NULL,
  sequencial_produto              numeric(10),
  quantidade                      numeric(15,3)
);
CREATE INDEX boletim_ocorrencia_dev_item_pedido ON orvik_ven.boletim_ocorrencia_dev_item (sequencial_pedido);

-- Ports of shipment of an export note.
CREATE TABLE orvik_ven.porto (
  sequencial_porto  numeric(10) PRIMARY KEY,
  descricao         varchar(100) NOT NULL
);

-- The rural properties as the sales side reads them: owner entity, name,
-- producer registration and address.
CREATE VIEW orvik_ven.v_propriedade_rural AS
SELECT p.id_propriedade_rural, p.id_entidade, p.descricao, p.inscricao_produtor,
       p.cnpj_propriedade, TRIM(CONCAT_WS(' ', p.endereco, p.numero)) AS endereco, p.bairro, p.cep, p.ativa
  FROM orvik_pec.propriedade_rural p;

-- Sales teams, the database users who key orders for each and the agents
-- (ORVIK_FIN.REPRESENTANTE) who are its members.
CREATE TABLE orvik_ven.equipe_venda (
  id_equipe_venda      numeric(10) PRIMARY KEY,
  codigo_equipe_venda  numeric(10) NOT NULL,
  descricao            varchar(60) NOT NULL
);
CREATE UNIQUE INDEX equipe_venda_codigo ON orvik_ven.equipe_venda (codigo_equipe_venda);
CREATE TABLE orvik_ven.equipe_venda_usuario (
  id_equipe_venda  numeric(10) NOT NULL REFERENCES orvik_ven.equipe_venda ON DELETE CASCADE,
  username         varchar(63) NOT NULL,
  PRIMARY KEY (id_equipe_venda, username)
);
CREATE TABLE orvik_ven.equipe_venda_membro (
  id_equipe_venda       numeric(10) NOT NULL REFERENCES orvik_ven.equipe_venda ON DELETE CASCADE,
  codigo_representante  numeric(10) NOT NULL,
  PRIMARY KEY (id_equipe_venda, codigo_representante)
);

-- The order categories an agent or a client may use.
CREATE TABLE orvik_ven.categoria_pedido_representante (
  sequencial_categoria_pedido  numeric(10) NOT NULL REFERENCES orvik_ven.categoria_pedido ON DELETE CASCADE,
  codigo_representante         numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
CREATE TABLE orvik_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido  numeric(10) NOT NULL REFERENCES orvik_ven.categoria_pedido ON DELETE CASCADE,
  codigo_cliente               numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);

-- Price tables (NUMERO_TABELA is what users type; with decentralised tables
-- each belongs to a company), the agents who sell by each, and the prices
-- of ITEM_PRECO. TIPO_PRECO 'CA'/'CO': priced for the cash payment condition.
-- TABELA_PRECO_BASE: the table a derived table takes its floors from.
CREATE TABLE orvik_ven.tabela_preco (
  sequencial_tabela_preco  numeric(10) PRIMARY KEY,
  numero_tabela            numeric(10) NOT NULL,
  descricao                varchar(100),
  codigo_empresa           numeric(4),
  cancelado                numeric(1) DEFAULT 0,
  tipo_preco               varchar(2),
  tabela_preco_base        numeric(10),
  -- prices in an index other than 1 (the currency): boletos ask for a base date
  codigo_indice            numeric(4)
);
CREATE INDEX tabela_preco_numero ON orvik_ven.tabela_preco (numero_tabela, codigo_empresa);
CREATE TABLE orvik_ven.tabela_preco_representante (
  sequencial_tabela_preco  numeric(10) NOT NULL REFERENCES orvik_ven.tabela_preco ON DELETE CASCADE,
  codigo_representante     numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);

-- Commercial sections and the clients of each, with the price table the
-- section gives the client.
CREATE TABLE orvik_ven.secao_comercial (
  id_secao_comercial  numeric(10) PRIMARY KEY,
  descricao           varchar(60) NOT NULL
);
CREATE TABLE orvik_ven.secao_comercial_cliente (
  id_secao_comercial       numeric(10) NOT NULL REFERENCES orvik_ven.secao_comercial ON DELETE CASCADE,
  codigo_cliente           numeric(10) NOT NULL,
  sequencial_tabela_preco  numeric(10),
  PRIMARY KEY (id_secao_comercial, codigo_cliente)
);
CREATE INDEX secao_comercial_cliente_cliente ON orvik_ven.secao_comercial_cliente (codigo_cliente);

-- Occurrences of an order (its status history); the first is written with
-- the order when the configuration numbers orders (CONTROLA_NUMERACAO_PEDIDO 1).
CREATE SEQUENCE orvik_ven.sq_ocorrencia_pedido;
CREATE TABLE orvik_ven.ocorrencia_pedido (
  id_ocorrencia_pedido    numeric(12) PRIMARY KEY,
  sequencial_pedido       numeric(12) NOT NULL REFERENCES orvik_ven.pedido ON DELETE CASCADE
                          DEFERRABLE INITIALLY DEFERRED,
  codigo_empresa          numeric(4),
  data_ult_alteracao      timestamp(0),
  status_pedido           numeric(2) DEFAULT 0,
  usuario_ult_alt_pedido  varchar(63),
  status_faturamento      numeric(2) DEFAULT 0,
  data_pedido             timestamp(0)
);
CREATE INDEX ocorrencia_pedido_pedido ON orvik_ven.ocorrencia_pedido (sequencial_pedido);

-- The orders that re-invoice the goods of a return (ID_DEVOLUCAO_PEDIDO).
CREATE SEQUENCE orvik_ven.sq_devolucao_pedido_refaturado;
CREATE TABLE orvik_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido_refaturado  numeric(12) PRIMARY KEY,
  id_devolucao_pedido             numeric(12),
  sequencial_pedido               numeric(12) NOT NULL
);
CREATE INDEX devolucao_pedido_refaturado_pedido ON orvik_ven.devolucao_pedido_refaturado (sequencial_pedido);

-- The components a composed product is sold as (COMPOSICAO: the order entry
-- replaces the product by them).
CREATE TABLE orvik_ven.composicao (
  sequencial_produto        numeric(10) NOT NULL REFERENCES orvik_ven.produto ON DELETE CASCADE,
  sequencial_produto_filho  numeric(10) NOT NULL REFERENCES orvik_ven.produto,
  quantidade                numeric(15,3) DEFAULT 1,
  PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);

-- EAN codes of a product per company (PADRAO '13': the EAN-13 the boxes carry).
CREATE TABLE orvik_ven.produto_ean (
  sequencial_produto  numeric(10) NOT NULL REFERENCES orvik_ven.produto ON DELETE CASCADE,
  codigo_empresa      numeric(4) NOT NULL,
  padrao              varchar(2) NOT NULL,
  codigo_ean          varchar(20) NOT NULL,
  PRIMARY KEY (sequencial_produto, codigo_empresa, padrao)
);

-- Physical receptions of goods: TIPO_RECEPCAO 'N' the goods of an outgoing
-- note coming back (its boxes read again); DATA_ENCERRAMENTO set: closed.
CREATE SEQUENCE orvik_ven.sq_recepcao_produto;
CREATE TABLE orvik_ven.recepcao_produto (
  id_recepcao_produto    numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_recepcao_produto'),
  codigo_empresa         numeric(4) NOT NULL,
  tipo_recepcao          varchar(1) NOT NULL,
  sequencial_nota_saida  numeric(12),
  data_recepcao          timestamp(0),
  data_encerramento      timestamp(0)
);
CREATE INDEX recepcao_produto_nota ON orvik_ven.recepcao_produto (sequencial_nota_saida);

-- Products received (from another plant, or back on a reception above): the
-- slaughter date and SIF of their meat.
CREATE TABLE orvik_ven.item_recepcao_produto (
  id_item_recepcao_produto  numeric(12) PRIMARY KEY,
  id_recepcao_produto       numeric(12) REFERENCES orvik_ven.recepcao_produto ON DELETE CASCADE,
  data_abate                timestamp(0),
  sif                       varchar(10)
);
CREATE INDEX item_recepcao_produto_recepcao ON orvik_ven.item_recepcao_produto (id_recepcao_produto);

-- Similar products: PRODUTO_SUBSTITUIDO may be shipped for SEQUENCIAL_PRODUTO.
CREATE SEQUENCE orvik_ven.sq_grupo_produto;
CREATE TABLE orvik_ven.grupo_produto (
  id_grupo_produto     numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_grupo_produto'),
  sequencial_produto   numeric(10) NOT NULL REFERENCES orvik_ven.produto ON DELETE CASCADE,
  produto_substituido  numeric(10) NOT NULL REFERENCES orvik_ven.produto ON DELETE CASCADE
);

-- Reception consistency: the boxes of an order received from another unit, one
-- row per box, with the received item and the company that shipped it.
CREATE SEQUENCE orvik_ven.sq_consistencia_item_recepcao;
CREATE TABLE orvik_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao  numeric(12) PRIMARY KEY,
  sequencial_pedido              numeric(12),
  numero_caixa                   varchar(30),
  id_item_recepcao_produto       numeric(12),
  codigo_empresa_origem          numeric(4)
);
CREATE INDEX consistencia_item_recepcao_item ON orvik_ven.consistencia_item_recepcao (id_item_recepcao_produto);

-- The traceability export: one row per load (the XML of the last order exported,
-- SITUACAO 'E' exported, 'P' pending after a failure) and one per order
-- (SEQUENCIAL_PEDIDO as the order number's text).
CREATE SEQUENCE orvik_ven.sq_safetrace;
CREATE TABLE orvik_ven.safetrace (
  id_safetrace         numeric(12) PRIMARY KEY,
  sequencial_romaneio  numeric(12) NOT NULL,
  xml_remessa          text,
  data_geracao         timestamp(0),
  usuario_geracao      varchar(63),
  situacao             varchar(1),
  enviado_manual       numeric(1) DEFAULT 0,
  data_envio           timestamp(0),
  usuario_envio        varchar(63)
);
CREATE UNIQUE INDEX safetrace_romaneio ON orvik_ven.safetrace (sequencial_romaneio);
CREATE SEQUENCE orvik_ven.sq_safetrace_pedido;
CREATE TABLE orvik_ven.safetrace_pedido (
  id_safetrace_pedido  numeric(12) PRIMARY KEY,
  sequencial_pedido    varchar(20) NOT NULL,
  xml_remessa          text,
  data_geracao         timestamp(0),
  usuario_geracao      varchar(63),
  situacao             varchar(1),
  enviado_manual       numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX safetrace_pedido_pedido ON orvik_ven.safetrace_pedido (sequencial_pedido);

-- Expedition and reception file layouts of the customers: which fields, in
-- which order and format, in which file kind. FORMATO the kind: 'T' text with
-- ",", 'P' with ";", 'I' with "|", 'F' fixed width, 'E' CSV with a header, 'J'
-- JSON. EXPEDICAO 1 an expedition layout, 0 a reception one.
CREATE SEQUENCE orvik_ven.sq_layout_arquivo_exp_rec;
CREATE TABLE orvik_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_layout_arquivo_exp_rec'),
  descricao                  varchar(100) NOT NULL,
  ativo                      numeric(1) DEFAULT 1 NOT NULL,
  expedicao                  numeric(1) DEFAULT 1 NOT NULL,
  formato                    varchar(1) NOT NULL
);
-- The fields of a layout: CAMPO a column of V_DADOS_LAYOUT_ARQUIVO_EXP_REC
-- (listed in V_EXP_EXPEDICAO_CAMPOS_DISP), FORMATO its format text (a number
-- or date mask, the width of a text, or the text itself of a fixed text), ORDEM
-- its position in the file.
CREATE SEQUENCE orvik_ven.sq_layout_exp_rec_campos;
CREATE TABLE orvik_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos   numeric(12) PRIMARY KEY DEFAULT nextval('orvik_ven.sq_layout_exp_rec_campos'),
  id_layout_arquivo_exp_rec  numeric(10) NOT NULL REFERENCES orvik_ven.layout_arquivo_exp_rec ON DELETE CASCADE,
  campo                      varchar(60) NOT NULL,
  formato                    varchar(200),
  ordem                      numeric(4) NOT NULL
);
CREATE INDEX layout_exp_rec_campos_layout ON orvik_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);

-- The data of the expedition files: one row per box weighed for an outgoing
-- note's item, named by the NF-e of the note. Numbers are floating-point
-- columns; dates are texts "DD/MM/YYYY", the emission hour a text
-- "DD/MM/YYYY HH24:MI:SS"; the fixed-text and zeros columns are empty, their
-- layout field's format gives the value.
CREATE VIEW orvik_ven.v_dados_layout_arquivo_exp_rec AS
  SELECT NF.id_nota_fiscal,
         CAST(NF.numero_documento AS float8) AS numero_nota,
         NF.serie,
         TO_CHAR(NF.data_emissao, 'DD/MM/YYYY') AS data_emissao,
         TO_CHAR(COALESCE(NF.data_hora_emissao, CAST(NF.data_emissao AS timestamp)), 'DD/MM/YYYY HH24:MI:SS') AS hora_emissao,
         REGEXP_REPLACE(E.cgc, '[^0-9]', '', 'g') AS cnpj_emitente,
         REGEXP_REPLACE(C.cgc, '[^0-9]', '', 'g') AS cnpj_destinatario,
         CAST(PE.numero_pedido AS float8) AS numero_pedido,
         CAST(PR.codigo_produto AS float8) AS codigo_produto,
         PR.descricao AS descricao_produto,
         ISPL.lote,
         CAST(ISPL.numero_caixa AS float8) AS numero_caixa,
         CAST(ISPL.peso AS float8) AS peso_liquido,
         TO_CHAR(ISPL.data_producao, 'DD/MM/YYYY') AS data_producao,
         CAST(NULL AS varchar(1)) AS texto_fixo_1,
         CAST(NULL AS varchar(1)) AS texto_fixo_2,
         CAST(NULL AS varchar(1)) AS texto_fixo_3,
         CAST(NULL AS varchar(1)) AS zeros_1,
         CAST(NULL AS varchar(1)) AS zeros_2
    FROM orvik_nfe.nota_fiscal NF
    JOIN orvik_mat.nota_saida NS ON NS.sequencial_nota_saida = NF.sequencial_nota_saida
    JOIN orvik_fis.empresa E ON E.codigo_empresa = NF.codigo_empresa
    LEFT JOIN orvik_fin.cliente C ON C.codigo_cliente = NS.codigo_cliente
    LEFT JOIN orvik_ven.pedido PE ON PE.sequencial_pedido = NS.sequencial_pedido
    JOIN orvik_ven.item_saida_produto ISP ON ISP.sequencial_nota_saida = NS.sequencial_nota_saida
    JOIN orvik_ven.item_saida_produto_lote ISPL ON ISPL.sequencial_item_saida_produto = ISP.sequencial_item_saida_produto
    LEFT JOIN orvik_ven.produto PR ON PR.sequencial_produto = ISP.sequencial_produto;

-- The fields a layout may name: the column of the data view, the name it has
-- in the file and whether the user writes its value (a fixed text) in the format.
CREATE VIEW orvik_ven.v_exp_expedicao_campos_disp AS
  SELECT CAST(X.campo AS varchar(60)) AS campo, CAST(X.descricao AS varchar(100)) AS descricao,
         CAST(X.permite_edicao AS numeric(1)) AS permite_edicao
    FROM (VALUES ('NUMERO_NOTA', 'Numero Nota', 0), ('SERIE', 'Serie', 0),
                 ('DATA_EMISSAO', 'Data Emissao', 0), ('HORA_EMISSAO', 'Hora Emissao', 0),
                 ('CNPJ_EMITENTE', 'CNPJ Emitente', 0), ('CNPJ_DESTINATARIO', 'CNPJ Destinatario', 0),
                 ('NUMERO_PEDIDO', 'Numero Pedido', 0), ('CODIGO_PRODUTO', 'Codigo Produto', 0),
                 ('DESCRICAO_PRODUTO', 'Descricao Produto', 0), ('LOTE', 'Lote', 0),
                 ('NUMERO_CAIXA', 'Numero Caixa', 0), ('PESO_LIQUIDO', 'Peso Liquido', 0),
                 ('DATA_PRODUCAO', 'Data Producao', 0), ('TEXTO_FIXO_1', 'Texto Fixo 1', 1),
                 ('TEXTO_FIXO_2', 'Texto Fixo 2', 1), ('TEXTO_FIXO_3', 'Texto Fixo 3', 1),
                 ('ZEROS_1', 'Zeros 1', 0), ('ZEROS_2', 'Zeros 2', 0)) AS X (campo, descricao, permite_edicao);

-- The fields of the expedition layouts, in their order.
CREATE VIEW orvik_ven.v_arquivo_expedicao AS
  SELECT C.id_layout_arquivo_exp_rec, C.campo, C.formato, C.ordem
    FROM orvik_ven.layout_exp_rec_campos C
    JOIN orvik_ven.layout_arquivo_exp_rec L ON L.id_layout_arquivo_exp_rec = C.id_layout_arquivo_exp_rec
   WHERE L.expedicao = 1;

-- The Supplier Pay credit service as this installation reaches it (the package
-- pkg_supplier_pay): every call the sales hooks made, in order, and the
-- refusals it is to answer (a row for a procedure, and a note or every note
-- when ID_NOTA_FISCAL is null, makes the call raise MENSAGEM).
CREATE TABLE orvik_ven.supplier_pay_chamada (
  id_supplier_pay_chamada  bigserial PRIMARY KEY,
  procedimento             varchar(40) NOT NULL,
  id_nota_fiscal           numeric(12),
  data                     timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario                  varchar(30) DEFAULT session_user
);
CREATE TABLE orvik_ven.supplier_pay_recusa (
  procedimento    varchar(40) NOT NULL,
  id_nota_fiscal  numeric(12),
  mensagem        varchar(400) NOT NULL
);
