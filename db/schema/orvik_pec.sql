-- Schema ORVIK_PEC: cattle purchase, slaughter and settlement.

-- Settlement occurrences. TIPO 'D' debit, 'C' credit.
CREATE TABLE orvik_pec.ocorrencia (
  codigo_ocorrencia  numeric(6) PRIMARY KEY,
  descricao          varchar(100) NOT NULL,
  tipo               varchar(1) NOT NULL,
  deduzir_acerto     numeric(1) DEFAULT 0,
  -- 1: a credit of this kind is paid by a complement note, not by the settlement
  gera_nota_complemento  numeric(1) DEFAULT 0
);

CREATE TABLE orvik_pec.grupo_especie (
  id_grupo_especie  numeric(10) PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  -- fiscal classification (NCM) of the group's species
  id_classificacao_fiscal      numeric(10)
);

CREATE TABLE orvik_pec.especie_gado (
  id_especie_gado   numeric(10) PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  id_grupo_especie  numeric(10) REFERENCES orvik_pec.grupo_especie,
  ativo             numeric(1) DEFAULT 1,
  sexo              varchar(1),
  codigo_unidade_medida  varchar(6),
  codigo_material_recebimento  numeric(10),
  -- 'U': weighed whole (one weight per carcass)
  pesagem_unica     varchar(1)
);

-- Rural properties of a rancher (ID_ENTIDADE). NUMERO_CAR: the environmental
-- rural register.
CREATE TABLE orvik_pec.propriedade_rural (
  id_propriedade_rural  numeric(10) PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  id_entidade           numeric(10),
  cnpj_propriedade      varchar(20),
  inscricao_produtor    varchar(20),
  numero_car            varchar(60),
  endereco              varchar(100),
  numero                varchar(10),
  cep                   varchar(9),
  bairro                varchar(60),
  telefone              varchar(20),
  latitude              varchar(20),
  longitude             varchar(20),
  ativa                 numeric(1) DEFAULT 1,
  -- the property's own distances (km) and the route to it
  distancia_asfalto     numeric(10,2),
  distancia_terra       numeric(10,2),
  roteiro               varchar(4000),
  -- Funrural rate (percent) on the pauta of the cattle bought from the property
  aliquota_funrural     numeric(9,4) DEFAULT 0,
  -- the property's id and its rancher link's id at the property monitoring service
  codigo_fazenda_integracao  varchar(40),
  id_integracao_vinculo      varchar(40),
  -- the property may deliver to the European Union (its lots then earn the "UE" bonus)
  habilitado_ue              numeric(1) DEFAULT 0,
  -- the property's federal land registration
  nirf  varchar(20)
);
CREATE INDEX propriedade_rural_entidade ON orvik_pec.propriedade_rural (id_entidade);

-- Carcass destinations; GRAXARIA 1 marks rendering.
CREATE TABLE orvik_pec.tipificacao_gado (
  id_tipificacao_gado  numeric(10) PRIMARY KEY,
  descricao            varchar(60) NOT NULL,
  graxaria             numeric(1) DEFAULT 0,
  -- discount (%) of a carcass of this typification
  desconto             numeric(9,4) DEFAULT 0,
  ativo                numeric(1) DEFAULT 1,
  -- the code printed on the weighing sheets ('N' is never printed); 1: condemns the carcass
  sigla                varchar(10),
  condenacao           numeric(1) DEFAULT 0
);

-- Age bands of the animals a lot price may be grouped by.
CREATE TABLE orvik_pec.idade (
  id_idade   numeric(10) PRIMARY KEY,
  descricao  varchar(60) NOT NULL
);

CREATE TABLE orvik_pec.qualidade_carcaca (
  id_qualidade_carcaca  numeric(10) PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

CREATE TABLE orvik_pec.motivo_desclassificacao (
  sigla      varchar(10) PRIMARY KEY,
  descricao  varchar(100) NOT NULL,
  ativo      numeric(1) DEFAULT 1
);

CREATE TABLE orvik_pec.categoria_pesagem (
  id_categoria_pesagem  numeric(10) PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);

-- Control points of the traceability where an age disqualification may be made.
CREATE VIEW orvik_pec.v_descricao_ponto_controle (codigo, descricao, ordem) AS
  VALUES (CAST('CAL' AS varchar(3)), CAST('Ponto Controle #1' AS varchar(60)), 1),
         ('CRO', 'Cronologia', 2),
         ('FIN', 'Classificação Final', 3);

-- Cattle purchase parameters, one row per company. Flags are 1/0; percents
-- hold 2.3 for 2.3 %. Codes of other tables carry no foreign key: a code typed
-- in the editor is kept as typed and the save checks decide.
CREATE TABLE orvik_pec.parametros (
  codigo_empresa                 numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  -- Geral
  empenho_transferencia          numeric(12),
  especie_transferencia          numeric(10),
  natureza_transf_fora_uf        numeric(5,3),
  pecuarista_ordem_recebimento   numeric(10),
  propriedade_ordem_recebimento  numeric(10),
  itens_compra_automatico        numeric(1) DEFAULT 0,
  pesagem_recebimento            numeric(1) DEFAULT 0,
  obrigatorio_fechar_rec_gado    numeric(1) DEFAULT 0,
  valida_oc_mesmo_curral         numeric(1) DEFAULT 0,
  imprime_imposto_livros         numeric(1) DEFAULT 1,
  aprovacao_ordem_compra         numeric(1) DEFAULT 0,
  dias_limite_abate              numeric(4) NOT NULL DEFAULT 30,
  funcao                         varchar(60),
  ativa_alcada_compra            numeric(1) DEFAULT 0,
  impr_frete_comiss_despesa_gta  numeric(1) DEFAULT 0,
  layout_acerto                  varchar(1) DEFAULT 'A',
  modelo_npr                     numeric(1),
  observacao_npr                 text,
  tipo_formulario_relatorio_sif  varchar(1) DEFAULT 'P',
  obrigatorio_entrada_veiculo    numeric(1) DEFAULT 0,
  -- Faturamento
  objeto_custo_faturamento       numeric(10),
  sequencial_grupo_icms          numeric(10),
  unidade_medida_nota_entrada    varchar(6) DEFAULT 'CB',
  serie                          varchar(3),
  imprime_pauta_nota             numeric(1) DEFAULT 0,
  imprime_data_entrada_nota      numeric(1) DEFAULT 1,
  itens_recebido_automatico      numeric(1) DEFAULT 0,
  data_entrada_inferior_saida    numeric(1) DEFAULT 0,
  utiliza_motivo_reclassificacao numeric(1) DEFAULT 1,
  obrigatorio_desc_adiantamento  numeric(1) DEFAULT 0,
  imprime_inss                   numeric(1) DEFAULT 1,
  gera_icms_nfp                  numeric(1) DEFAULT 0,
  utiliza_desconto_default_preco numeric(1) DEFAULT 0,
  perc_desconto_acerto_preco     numeric(9,4),
  utiliza_validade_oc            numeric(1) DEFAULT 0,
  dias_validade_oc               numeric(4),
  bloq_negociacao_oc_aprovada    numeric(1) DEFAULT 0,
  imprime_valor_funrural_nota    numeric(1) DEFAULT 1,
  imprime_adiantamento_grupo_fat numeric(1) DEFAULT 0,
  agrupar_itens_valor_unitario   numeric(1) DEFAULT 0,
  -- Funrural; the parts of the composition are stored as 0 when empty
  destaca_funrural_nota          numeric(1) DEFAULT 1,
  digita_funrural_ordem_compra   numeric(1) DEFAULT 0,
  -- Funrural rate (%) of a lot price line whose order has none
  aliquota_funrural_padrao       numeric(7,4) DEFAULT 2.3,
  descricao_funrural             varchar(30) DEFAULT 'Desconto',
  funrural_pessoa_fisica         numeric(9,4) DEFAULT 2.3,
  funrural_pessoa_juridica       numeric(9,4) DEFAULT 0,
  utiliza_aliquota_desconto      numeric(1) DEFAULT 0,
  tipo_imposto_funrural          numeric(6),
  empenho_funrural               numeric(12),
  modo_nota_produtor_obs         varchar(1) DEFAULT 'R',
  observacao_funrural_folha      varchar(4000),
  observacao_funrural_receita    varchar(4000),
  funrural_pf_contribuicao       numeric(9,4) NOT NULL DEFAULT 0,
  funrural_pf_gilral             numeric(9,4) NOT NULL DEFAULT 0,
  funrural_pf_senar              numeric(9,4) NOT NULL DEFAULT 0,
  funrural_pj_contribuicao       numeric(9,4) NOT NULL DEFAULT 0,
  funrural_pj_gilral             numeric(9,4) NOT NULL DEFAULT 0,
  funrural_pj_senar              numeric(9,4) NOT NULL DEFAULT 0,
  tipo_imposto_contribuicao_prev numeric(6),
  tipo_imposto_gilrat            numeric(6),
  tipo_imposto_senar             numeric(6),
  -- Fundepec and Fundeinfra (never both on)
  descontar_fundepec             numeric(1) DEFAULT 0,
  descricao_campo_fundepec       varchar(30),
  aliquota_fundepec              numeric(9,4),
  tipo_imposto_fundepec          numeric(6),
  descontar_fundeinfra           numeric(1) DEFAULT 0,
  descricao_campo_fundeinfra     varchar(30),
  aliquota_fundeinfra            numeric(9,4),
  tipo_imposto_fundeinfra        numeric(6),
  -- Título a Pagar
  forma_calculo_vencimento       varchar(1) DEFAULT 'F',
  soma_devolucao_nota_entrada    numeric(1) DEFAULT 0,
  codigo_ocorrencia_dev_pfisica  numeric(6),
  obs_ocorrencia_dev_pfisica     varchar(200),
  empresa_cobranca               numeric(4),
  agrupar_tit_pessoa_juridica    numeric(1),
  -- Natureza da Operação / Categoria
  categoria_a_prazo              numeric(10),
  categoria_a_vista              numeric(10),
  natureza_dentro_estado         numeric(5,3),
  natureza_fora_estado           numeric(5,3),
  categoria_complemento          numeric(10),
  finalidade_emissao             numeric(1) DEFAULT 1,
  item_padrao_nfe_complemento    numeric(1),
  codigo_item_nfe_complemento    varchar(60),
  descricao_item_nfe_complemento varchar(120),
  natureza_dev_dentro_estado     numeric(5,3),
  natureza_dev_fora_estado       numeric(5,3),
  categoria_devolucao_entrada    numeric(10),
  categoria_devolucao_saida      numeric(10),
  destinatario_nf_devolucao_pj   varchar(1) DEFAULT 'R',
  finalidade_emissao_dev_valor   numeric(1),
  -- TFSA, accessory expenses, dead animals, bonus, FUNDESA
  tfsa_utiliza                   numeric(1) DEFAULT 0,
  tfsa_codigo_ocorrencia         numeric(6),
  tfsa_codigo_indice             numeric(6),
  imprime_despesas_acessorias    numeric(1) DEFAULT 0,
  ratear_icms_itens              numeric(1) DEFAULT 0,
  imprime_despesas_acessorias_oc numeric(1) DEFAULT 0,
  informar_animais_mortos        numeric(1) DEFAULT 0,
  tipificacao_mortos             numeric(10),
  qualidade_mortos               numeric(10),
  tipificacao_sequestro          numeric(10),
  qualidade_sequestro            numeric(10),
  utiliza_bonificacao_rcm        numeric(1) DEFAULT 0,
  rcm_minimo                     numeric(9,4),
  rcm_maximo                     numeric(9,4),
  indice_bonificacao_min         numeric(9,4),
  indice_bonificacao_max         numeric(9,4),
  fundesa_calcular               numeric(1) DEFAULT 0,
  fundesa_codigo_tipo_imposto    numeric(6),
  fundesa_codigo_indice          numeric(6),
  -- Abate / Geral
  exibir_resumo_abate_destino    numeric(1) DEFAULT 1,
  exibir_resumo_abate_sexo       numeric(1) DEFAULT 0,
  exibir_resumo_abate_peso       numeric(1) DEFAULT 1,
  exibir_resumo_abate_especie    numeric(1) DEFAULT 0,
  exibir_resumo_abate_classif    numeric(1) DEFAULT 1,
  balanca                        varchar(30),
  exibir_media_pesagem_carcaca   numeric(1) DEFAULT 0,
  grava_dados_porta              numeric(1) DEFAULT 1,
  imprime_romaneio_final         numeric(1) DEFAULT 0,
  aguarda_estabilizacao          numeric(1) DEFAULT 1,
  portaria_boletim_abate         numeric(1),
  etq_abate_sem_rastreabilidade  numeric(1) DEFAULT 0,
  quando_imp_etq_carcaca_abate   varchar(1) DEFAULT 'S',
  porta_impressao_etq_abate      varchar(5),
  id_layout_etq_abate            numeric(10),
  porta_impressao_romaneio_abate varchar(5),
  utiliza_pistola_classificadora numeric(1),
  leitura_etiqueta_pesagem_abate numeric(1) DEFAULT 0,
  validar_especie_negociada_oc   numeric(1) DEFAULT 0,
  abate_genero_nao_negociado     numeric(1) DEFAULT 1,
  tara_pesagem_carcaca           numeric(9,3),
  tara_pesagem_feto              numeric(9,3),
  remocao_cupim                  varchar(1) DEFAULT 'P',
  -- Abate / Escala
  fechamento_escala_abate        numeric(1) DEFAULT 1,
  quantidade_cabeca_abate_hora   numeric(5),
  hora_inicio_abate              time(0),
  limite_horas_inicio_abate      time(0),
  incluir_rastreado_mesmo_lote   numeric(1) DEFAULT 0,
  imprime_somente_lote_integral  numeric(1) DEFAULT 0,
  imprime_procedencia            numeric(1) DEFAULT 0,
  -- empty: the company name is printed; a text: that text ("Outra")
  identificacao_empresa_escala   varchar(100) DEFAULT '0',
  tipo_lote_abate                varchar(1) DEFAULT 'A',
  forma_escala_abate             varchar(1) DEFAULT 'E',
  lote_abate_reserva_pecuarista  numeric(1) DEFAULT 0,
  local_recebimento_animais      varchar(100) DEFAULT 'Local',
  -- Abate / Rastreabilidade
  pesagem_rastreabilidade        numeric(1) DEFAULT 0,
  permite_alterar_dia            numeric(1) DEFAULT 1,
  observacao_checagem_ph         varchar(4000),
  data_emissao_relatorio         numeric(1) DEFAULT 1,
  classifica_carcaca_ph          numeric(1) DEFAULT 0,
  obrigatorio_data_abate_tendal  numeric(1) DEFAULT 0,
  rebaixamento_procedencia       numeric(1) DEFAULT 0,
  percent_rebaixamento_lote      numeric(5,2) DEFAULT 50,
  utiliza_desclassificacao_banda numeric(1) DEFAULT 0,
  -- quality and typification the weighing generator gives every carcass first
  qualidade_pesagem_gerada       numeric(10) DEFAULT 24,
  tipificacao_pesagem_gerada     numeric(10) DEFAULT 54,
  cadastrar_gta_lote_abate       numeric(1) DEFAULT 0,
  digita_ph_coletor              numeric(1) DEFAULT 0,
  metodo_identifica_animal_abate varchar(1) DEFAULT 'C',
  tamanho_cracha_identificacao   numeric(3),
  id_layout_etq_identifica_abate numeric(10),
  motivo_desclassifica_canaleta  varchar(10),
  utiliza_seq_escala_abate       numeric(1) DEFAULT 0,
  utiliza_classificacao_canaleta numeric(1) DEFAULT 0,
  modo_desclassificacao_rastreab numeric(1) DEFAULT 1,
  utiliza_tolerancia_descl_idade numeric(1) DEFAULT 0,
  tolerancia_mes                 numeric(3),
  informa_genero_primeiro_ponto  numeric(1) DEFAULT 0,
  limpa_brinco_primeiro_ponto    numeric(1) DEFAULT 0,
  obriga_raca_primeiro_ponto     numeric(1) DEFAULT 0,
  exibir_quadro_ponto1           numeric(1) DEFAULT 0,
  informar_veiculo_ponto1        numeric(1) DEFAULT 0,
  ponto_desclass_cronologia      varchar(3) DEFAULT 'CAL',
  confirmar_genero_clas_final    numeric(1) DEFAULT 0,
  ponto_leitura_cracha_rastreab  numeric(1) DEFAULT 1,
  layout_etiqueta_classificacao  numeric(10),
  modo_classificacao_final       numeric(1) DEFAULT 1,
  solicita_senha_class_final     numeric(1) DEFAULT 1,
  manter_foco_class_final        numeric(1),
  informar_idade_classif_final   numeric(1) DEFAULT 0,
  utiliza_end_class_final        numeric(1) DEFAULT 0,
  utiliza_etiquetas_simultaneas  numeric(1) DEFAULT 0,
  imprimir_p1_traseiro           numeric(1) DEFAULT 0,
  imprimir_p1_dianteiro          numeric(1) DEFAULT 0,
  imprimir_p1_ponta_agulha       numeric(1) DEFAULT 0,
  imprimir_p2_traseiro           numeric(1) DEFAULT 0,
  imprimir_p2_dianteiro          numeric(1) DEFAULT 0,
  imprimir_p2_ponta_agulha       numeric(1) DEFAULT 0,
  utiliza_apontamento_ocorrencia numeric(1) DEFAULT 0,
  valida_destino_camara          numeric(1) DEFAULT 0,
  utiliza_liberacao_camara       numeric(1) DEFAULT 0,
  exibir_carcaca_fora_sequencia  numeric(1) DEFAULT 0,
  valida_classif_final_banda     numeric(1) DEFAULT 0,
  local_imp_etq_rastreabilidade  numeric(1) DEFAULT 0,
  utiliza_class_auto_carcaca     numeric(1) DEFAULT 0,
  id_api_class_auto_carcaca      numeric(10),
  id_qualidade_carcaca_ia        numeric(10),
  nao_altera_classif_ponto_ant   numeric(1) DEFAULT 0,
  habilitado_ue                  numeric(1) DEFAULT 0,
  -- Abate / Estoque
  codigo_tipo_movimentacao       numeric(6),
  tipo_movimentacao_saida        numeric(6),
  tipo_mov_devolucao             numeric(6),
  tipo_movimentacao_entrada      numeric(6),
  tipo_movimentacao_class_ent    numeric(6),
  tipo_movimentacao_class_sai    numeric(6),
  rendimento_padrao_carcaca      numeric(9,4) DEFAULT 0,
  -- Adiantamento
  empenho_adiantamento           numeric(12),
  objeto_custo_adiantamento      numeric(10),
  empenho_adiantamento_icms      numeric(12),
  id_historico                   numeric(10),
  -- Observações Nota Entrada
  observacao_adicional           varchar(4000),
  imprime_tot_tributo_inf_nota   numeric(1) DEFAULT 1,
  descricao_valor_pagar_nfe      varchar(100),
  imprime_valor_nfp_nfe          numeric(1),
  -- settings without a control in the editor
  especie_nao_contabilizar       numeric(10),
  quantidade_etiquetas           numeric(3),
  forma_impressao_etiqueta       varchar(2) DEFAULT 'UN',
  permite_alterar_seq_abate      numeric(1) DEFAULT 0,
  cota_abate_data_digitacao      numeric(1) DEFAULT 0,
  id_ocorrencia_pagar            numeric(10),
  utiliza_workflow_preco_acerto  numeric(1) DEFAULT 0,
  forma_controle_workflow_acerto varchar(10),
  validar_cota_oc                numeric(1) DEFAULT 0,
  validar_cota_metodo            varchar(1) DEFAULT 'G',
  utiliza_seq_automatica_ponto1  numeric(1) DEFAULT 0,
  permite_alterar_seq_lote       numeric(1) DEFAULT 1,
  tipo_sequencia_abate           varchar(1) DEFAULT 'U',
  utiliza_ordem_recebimento_gado numeric(1),
  -- read by the editor, kept by other areas
  codigo_tipo_tributacao         numeric(4),
  filtra_ordem_fechada           numeric(1),
  categoria_pesagem              numeric(10),
  observacao_corpo_nota          varchar(4000),
  codigo_almoxarifado_padrao     numeric(6),
  pesagem_item_recebimento       numeric(1),
  utiliza_novilho_precoce        numeric(1),
  id_especie_gado_novilho        numeric(10),
  sequencial_grupo_icms_novilho  numeric(10),
  codigo_item_nfe_novilho        varchar(60),
  descricao_item_nfe_novilho     varchar(120)
);

-- Lists kept beside a company's parameters. They go with the parameters row:
-- deleting it deletes them (foreign keys below, and a trigger for the one
-- list that may be filled before the row is first saved).
CREATE SEQUENCE orvik_pec.sq_parametros_nat_operacao;
CREATE TABLE orvik_pec.parametros_natureza_operacao (
  id_parametros_nat_operacao    numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(4) NOT NULL
    REFERENCES orvik_pec.parametros ON DELETE CASCADE ON UPDATE CASCADE,
  sequencial_categoria_entrada  numeric(10) NOT NULL,
  natureza_dentro_estado        numeric(5,3) NOT NULL,
  natureza_fora_estado          numeric(5,3) NOT NULL,
  gera_financeiro               numeric(1) DEFAULT 0
);
CREATE INDEX parametros_nat_operacao_empresa
  ON orvik_pec.parametros_natureza_operacao (codigo_empresa, sequencial_categoria_entrada);

CREATE SEQUENCE orvik_pec.sq_parametros_fundesa;
CREATE TABLE orvik_pec.parametros_fundesa (
  id_parametros_fundesa  numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(4) NOT NULL
    REFERENCES orvik_pec.parametros ON DELETE CASCADE ON UPDATE CASCADE,
  id_grupo_especie       numeric(10) NOT NULL REFERENCES orvik_pec.grupo_especie,
  valor_indice           numeric(15,4)
);
CREATE UNIQUE INDEX parametros_fundesa_grupo ON orvik_pec.parametros_fundesa (codigo_empresa, id_grupo_especie);

-- Fundeinfra exemptions: each row holds a category or a supplier.
CREATE SEQUENCE orvik_pec.sq_parametros_fundeinfra;
CREATE TABLE orvik_pec.parametros_fundeinfra (
  id_parametros_fundeinfra  numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(4) NOT NULL
    REFERENCES orvik_pec.parametros ON DELETE CASCADE ON UPDATE CASCADE,
  categoria_entrada_isenta  numeric(10) REFERENCES orvik_mat.categoria_nota_entrada,
  codigo_fornecedor_isento  numeric(10) REFERENCES orvik_mat.fornecedor
);
CREATE INDEX parametros_fundeinfra_empresa ON orvik_pec.parametros_fundeinfra (codigo_empresa);

-- TFSA rate by cattle species; TIPO 'A' per head, 'V' on the animal's value.
CREATE SEQUENCE orvik_pec.sq_parametros_tfsa;
CREATE TABLE orvik_pec.parametros_tfsa (
  id_parametros_tfsa  numeric(10) PRIMARY KEY,
  codigo_empresa      numeric(4) NOT NULL
    REFERENCES orvik_pec.parametros ON DELETE CASCADE ON UPDATE CASCADE,
  id_especie_gado     numeric(10) REFERENCES orvik_pec.especie_gado,
  aliquota            numeric(15,6),
  tipo                varchar(1) DEFAULT 'A'
);
CREATE UNIQUE INDEX parametros_tfsa_especie ON orvik_pec.parametros_tfsa (codigo_empresa, id_especie_gado);

-- Users allowed to change slaughter weighings. Filled without a saved
-- parameters row, so no foreign key: the trigger below removes them.
CREATE SEQUENCE orvik_pec.sq_param_permite_alt_pesagem;
CREATE TABLE orvik_pec.parametros_permite_alt_pesagem (
  id_param_permite_alt_pesagem  numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  usuario                       varchar(63) NOT NULL
);
CREATE INDEX param_permite_alt_pesagem_usuario ON orvik_pec.parametros_permite_alt_pesagem (usuario);

CREATE SEQUENCE orvik_pec.sq_tara_grupo_especie;
CREATE TABLE orvik_pec.tara_grupo_especie (
  id_tara_grupo_especie  numeric(10) PRIMARY KEY,
  id_grupo_especie       numeric(10) REFERENCES orvik_pec.grupo_especie,
  tara                   numeric(9,3) DEFAULT 0,
  codigo_empresa         numeric(4) NOT NULL
    REFERENCES orvik_pec.parametros ON DELETE CASCADE ON UPDATE CASCADE
);
CREATE INDEX tara_grupo_especie_empresa ON orvik_pec.tara_grupo_especie (codigo_empresa);

CREATE FUNCTION orvik_pec.parametros_apaga_listas() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orvik_pec.parametros_permite_alt_pesagem WHERE codigo_empresa = OLD.codigo_empresa;
  RETURN OLD;
END $$;
CREATE TRIGGER parametros_apaga_listas AFTER DELETE ON orvik_pec.parametros
  FOR EACH ROW EXECUTE FUNCTION orvik_pec.parametros_apaga_listas();

-- Daily cattle purchase limit of a company: CAIXA_DISPONIVEL =
-- CAIXA_PREVISTO - (VALOR_COMPRADO + VALOR_FATURADO).
CREATE SEQUENCE orvik_pec.sq_alcada_compra_diaria;
CREATE TABLE orvik_pec.alcada_compra_diaria (
  id_alcada_compra_diaria  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_alcada_compra_diaria'),
  codigo_empresa           numeric(4) NOT NULL,
  data                     date NOT NULL,
  caixa_previsto           numeric(15,2),
  valor_comprado           numeric(15,2),
  valor_faturado           numeric(15,2),
  caixa_disponivel         numeric(15,2)
);
CREATE UNIQUE INDEX alcada_compra_diaria_dia ON orvik_pec.alcada_compra_diaria (codigo_empresa, data);
INSERT INTO orvik.mensagem_erro (padrao, mensagem, prioridade) VALUES
  ('duplicate key value violates unique constraint "alcada_compra_diaria_dia"',
   'Já existe Alçada Compra Diária para esta empresa nesta data.', 10);

-- Slaughter destinations ("procedência"). EXIGE_CONFERENCIA_ASSINATURA 1: the
-- order's receivings must have their signature documents accepted.
CREATE TABLE orvik_pec.destino_abate (
  id_destino_abate              numeric(10) PRIMARY KEY,
  sigla                         varchar(10) NOT NULL,
  descricao                     varchar(100) NOT NULL,
  exige_conferencia_assinatura  numeric(1) DEFAULT 0,
  ativo                         numeric(1) DEFAULT 1,
  -- 'P' procedência (the slaughter destinations an order names); RASTREADO 1 traced cattle
  tipo_destino                  varchar(1) DEFAULT 'P',
  rastreado                     numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX destino_abate_sigla ON orvik_pec.destino_abate (sigla);

-- Rancher record of an entity. PREVIDENCIA_CONTRIBUICAO 'I' individual,
-- 'S' special insured; TIPO_PESSOA 'F' natural person, 'J' company.
CREATE SEQUENCE orvik_pec.sq_pecuarista;
-- DESTACA_FUNRURAL 1 shows the FUNRURAL contribution on the rancher's notes.
CREATE TABLE orvik_pec.pecuarista (
  id_pecuarista             numeric(10) PRIMARY KEY,
  id_entidade               numeric(10) NOT NULL,
  previdencia_contribuicao  varchar(1),
  tipo_pessoa               varchar(1),
  cpf_cnpj                  varchar(20),
  cnpj                      varchar(20),
  possui_cnpj               numeric(1) DEFAULT 0,
  -- 1: the tax authority knows the rancher by CNPJ rather than CPF_CNPJ
  utiliza_cnpj_sefaz        numeric(1) DEFAULT 0,
  destaca_funrural          numeric(1) DEFAULT 0,
  incidencia_funrural       varchar(1),
  aliquota_funrural         numeric(9,4),
  -- the rancher's id at the property monitoring service
  id_integracao             varchar(40)
);
CREATE UNIQUE INDEX pecuarista_entidade ON orvik_pec.pecuarista (id_entidade);

-- Signature cards of a rancher; the latest (DATA_INCLUSAO) counts. A card is
-- expired once DATA_VIGENCIA has passed.
CREATE SEQUENCE orvik_pec.sq_pecuarista_assinatura;
CREATE TABLE orvik_pec.pecuarista_assinatura (
  id_pecuarista_assinatura   numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_pecuarista_assinatura'),
  id_pecuarista              numeric(10) NOT NULL REFERENCES orvik_pec.pecuarista,
  data_inclusao              timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  data_vigencia              date,
  cartao_assinatura_nome     varchar(255),
  cartao_assinatura_arquivo  bytea
);
CREATE INDEX pecuarista_assinatura_pecuarista ON orvik_pec.pecuarista_assinatura (id_pecuarista, data_inclusao);

-- Commission types of the cattle advisers: METODO_CALCULO 'F' fixed value
-- typed on the order, 'P' percentage; UTILIZA_ESPECIE 1 takes the rate of
-- each species from TIPO_COMISSAO_ESPECIE.
CREATE TABLE orvik_pec.tipo_comissao (
  id_tipo_comissao             numeric(10) PRIMARY KEY,
  descricao                    varchar(60) NOT NULL,
  metodo_calculo               varchar(1) DEFAULT 'P',
  tipo_valor_percentual        varchar(1),
  utiliza_especie              numeric(1) DEFAULT 0,
  alterar_aliquota_negociacao  numeric(1) DEFAULT 0
);
CREATE TABLE orvik_pec.tipo_comissao_especie (
  id_tipo_comissao   numeric(10) NOT NULL REFERENCES orvik_pec.tipo_comissao,
  id_especie_gado    numeric(10) NOT NULL,
  aliquota_comissao  numeric(9,4) DEFAULT 0,
  PRIMARY KEY (id_tipo_comissao, id_especie_gado)
);
-- The cattle adviser record of an entity.
CREATE TABLE orvik_pec.assessor_pecuario (
  id_assessor_pecuario  numeric(10) PRIMARY KEY,
  id_entidade           numeric(10) NOT NULL,
  id_tipo_comissao      numeric(10) REFERENCES orvik_pec.tipo_comissao
);
CREATE UNIQUE INDEX assessor_pecuario_entidade ON orvik_pec.assessor_pecuario (id_entidade);

-- State tax reference values (pauta) of cattle per state and species, with the
-- ICMS discount applied to them (percent).
CREATE TABLE orvik_pec.pauta_compra_gado (
  id_pauta_compra_gado  numeric(10) PRIMARY KEY,
  uf                    varchar(2) NOT NULL,
  id_especie_gado       numeric(10) NOT NULL,
  valor                 numeric(15,2) DEFAULT 0,
  desconto_icms         numeric(9,4) DEFAULT 0
);
CREATE UNIQUE INDEX pauta_compra_gado_uf ON orvik_pec.pauta_compra_gado (uf, id_especie_gado);

-- Block history of a rural property: the latest row (greatest DATA) decides.
-- TIPO 'B' blocked, 'L' released; SITUACAO_APROVACAO 'A' an approved exception.
CREATE SEQUENCE orvik_pec.sq_historico_bloqueio_propried;
CREATE TABLE orvik_pec.historico_bloqueio_propriedade (
  id_historico_bloqueio  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_historico_bloqueio_propried'),
  id_propriedade_rural   numeric(10) NOT NULL REFERENCES orvik_pec.propriedade_rural,
  data                   timestamp(0) NOT NULL,
  tipo                   varchar(1) NOT NULL,
  situacao_aprovacao     varchar(1),
  motivo                 varchar(400),
  usuario                varchar(63)
);
CREATE INDEX historico_bloqueio_prop_data ON orvik_pec.historico_bloqueio_propriedade (id_propriedade_rural, data);

-- Road distance from a property to a company's plant, in km.
CREATE TABLE orvik_pec.propriedade_rural_distancia (
  id_propriedade_rural  numeric(10) NOT NULL REFERENCES orvik_pec.propriedade_rural ON DELETE CASCADE,
  codigo_empresa        numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  distancia_terra       numeric(9,2) DEFAULT 0,
  distancia_asfalto     numeric(9,2) DEFAULT 0,
  PRIMARY KEY (id_propriedade_rural, codigo_empresa)
);

-- Cattle purchase parameters of a company that no window maintains.
-- UNIDADE_COMPRA 'A' arroba, 'K' kilogram.
CREATE TABLE orvik_pec.parametro_ordem_compra_gado (
  codigo_empresa                  numeric(4) PRIMARY KEY REFERENCES orvik_fis.empresa,
  categoria_entrada_ct            numeric(6),
  unidade_compra                  varchar(1) DEFAULT 'A',
  visualiza_compra_transferencia  numeric(1) DEFAULT 0,
  utiliza_liberacao_preco         numeric(1) DEFAULT 0,
  programa_bonus                  numeric(1) DEFAULT 0,
  valida_cadast_ambiental_rural   numeric(1) DEFAULT 0,
  informar_comprador_oc           numeric(1) DEFAULT 0,
  controle_desconto               numeric(1) DEFAULT 0,
  conta_bancaria_favorecido       numeric(1) DEFAULT 0,
  utiliza_fechamento_previsao     numeric(1) DEFAULT 0,
  utiliza_integracao_niceplanet   numeric(1) DEFAULT 0,
  niceplanet_codigo_unidade       varchar(20),
  -- the integration API (ORVIK_MAT.INTEGRACAO_API) of the property monitoring service
  niceplanet_id_api               numeric(10),
  visualiza_negociacao_peso_vivo  numeric(1) DEFAULT 0,
  validar_cota_oc                 numeric(1) DEFAULT 0,
  validar_cota_metodo             varchar(1) DEFAULT 'G',
  cota_abate_data_digitacao       numeric(1) DEFAULT 0,
  aprovacao_preco_acima_wf        numeric(1) DEFAULT 0,
  segmentar_acerto_vivo_destino   numeric(1) DEFAULT 0,
  aceite_negociacao_futura        numeric(1) DEFAULT 0,
  negociacao_peso_vivo_lote       numeric(1) DEFAULT 0,
  informar_guia_recolhimento      numeric(1) DEFAULT 0,
  -- lot prices are settled by the animals' age band
  acerto_por_idade_animal         numeric(1) DEFAULT 0,
  termo_de_aceite                 text
);

-- Users who may approve purchase orders of a company.
CREATE TABLE orvik_pec.permissao_aprovacao (
  codigo_empresa  numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  usuario         varchar(63) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- Price tables of the cattle origination, in force between their dates while
-- SITUACAO is 'A' and the table is not closed (ENCERRADA 1).
CREATE SEQUENCE orvik_pec.sq_preco_originacao;
CREATE TABLE orvik_pec.preco_originacao (
  id_preco_originacao  numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  descricao            varchar(100),
  vigencia_inicial     date NOT NULL,
  vigencia_final       date NOT NULL,
  situacao             varchar(1) DEFAULT 'A',
  encerrada            numeric(1) DEFAULT 0
);
-- Base price per arroba of a species and the margin a buyer may negotiate above it.
CREATE SEQUENCE orvik_pec.sq_preco_originacao_item;
CREATE TABLE orvik_pec.preco_originacao_item (
  id_preco_originacao_item  numeric(10) PRIMARY KEY,
  id_preco_originacao       numeric(10) NOT NULL REFERENCES orvik_pec.preco_originacao ON DELETE CASCADE,
  id_especie_gado           numeric(10) NOT NULL REFERENCES orvik_pec.especie_gado,
  valor_base                numeric(15,2) NOT NULL,
  valor_margem_negociacao         numeric(15,2) DEFAULT 0
);
CREATE INDEX preco_originacao_item_tabela ON orvik_pec.preco_originacao_item (id_preco_originacao);

-- Cattle purchase orders. SITUACAO: PE pending, FE closed, AP approved,
-- AC calculated, RE received, CA cancelled; 'PE' and 'CA' carry no cash.
-- TIPO_REGISTRO 'C' marks the purchase orders the order list shows, 'R' the
-- receiving orders of cattle that arrives before its purchase is negotiated.
CREATE SEQUENCE orvik_pec.sq_ordem_compra_gado;
CREATE TABLE orvik_pec.ordem_compra_gado (
  id_ordem_compra_gado            numeric(10) PRIMARY KEY,
  data_compra                     date,
  usuario                         varchar(63),
  valor_total                     numeric(15,2) DEFAULT 0,
  situacao                        varchar(2) NOT NULL,
  codigo_empresa                  numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  id_linha_producao               numeric(10),
  id_propriedade_rural            numeric(10),
  id_entidade_acessor             numeric(10),
  id_entidade_proprietario        numeric(10),
  data_embarque                   date,
  data_abate                      date,
  pesar_balanca                   numeric(1) DEFAULT 1,
  peso_morto                      numeric(1) DEFAULT 1,
  funrural_livre                  numeric(1) DEFAULT 0,
  observacao                      varchar(4000),
  observacao_recebimento          varchar(4000),
  observacao_transporte           varchar(4000),
  aliquota_icms                   numeric(9,4) DEFAULT 0,
  reducao_icms                    numeric(9,4) DEFAULT 0,
  valor_icms                      numeric(15,2) DEFAULT 0,
  aliquota_funrural               numeric(9,4) DEFAULT 0,
  valor_funrural                  numeric(15,2) DEFAULT 0,
  usuario_fechamento              varchar(63),
  data_fechamento                 timestamp(0),
  data_aprovacao                  timestamp(0),
  usuario_aprovacao               varchar(63),
  data_emissao                    date,
  porcentagem_comissao            numeric(9,4) DEFAULT 0,
  valor_comissao                  numeric(15,2) DEFAULT 0,
  quantidade_caminhao             numeric(4) DEFAULT 0,
  km_frete                        numeric(9,2) DEFAULT 0,
  valor_total_frete               numeric(15,2) DEFAULT 0,
  total_pauta                     numeric(15,2) DEFAULT 0,
  cabeca                          numeric(6) DEFAULT 0,
  compra_transferencia            numeric(1) DEFAULT 0,
  codigo_indice                   numeric(6) REFERENCES orvik_fin.indice,
  tipo_frete                      varchar(1) DEFAULT 'C',
  sequencial_transportadora       numeric(10),
  tipo_abate                      varchar(1) DEFAULT 'P',
  participa_programa_bonus        numeric(1) DEFAULT 0,
  codigo_funcionario              numeric(10),
  justificativa_cancelamento      varchar(4000),
  desconsidera_despesa_acessoria  numeric(1) DEFAULT 0,
  rastreado                       numeric(1) DEFAULT 0,
  id_destino_abate                numeric(10) REFERENCES orvik_pec.destino_abate,
  numero_monitoramento_tac        varchar(40),
  numero_monit_tac_receb          varchar(40),
  id_ordem_compra_integracao      varchar(40),
  peso_origem                     numeric(15,3),
  -- net weight of the order's cattle on the plant's scale (kg)
  peso_liquido_balancao           numeric(15,3),
  rendimento_negociado            numeric(9,2),
  rendimento_real                 numeric(9,2),
  quebra_peso_viagem_cb           numeric(15,3),
  quebra_sobra_cb                 numeric(15,3),
  prejuizo_lucro_lote             numeric(15,2),
  aumento_diminuicao_custo        numeric(15,2),
  id_entidade_responsavel_abate   numeric(10),
  prioridade_solicitacao          numeric(2) DEFAULT 0,
  id_preco_originacao             numeric(10) REFERENCES orvik_pec.preco_originacao,
  justificativa_acima_tabela      varchar(4000),
  id_propriedade_rural_receb      numeric(10),
  id_entidade_proprietario_receb  numeric(10),
  negociacao_mercado_futuro       numeric(1) DEFAULT 0,
  situacao_negociacao_m_futuro    varchar(1),
  resposta_negociacao_m_futuro    timestamp(0),
  justifica_recusa_negociacao     varchar(4000),
  id_modifica_oc                  numeric(10),
  data_validade                   date,
  pdf_aceite_negociacao_m_futuro  bytea,
  tipo_registro                   varchar(1) DEFAULT 'C',
  -- of a purchase order: the receiving order (a row with TIPO_REGISTRO 'R') it is linked to
  id_ordem_recebimento            numeric(10),
  -- of a receiving order: where the cattle comes from, the registered owner
  -- (TIPO_PROCEDENCIA 'C', ID_ENTIDADE_PROPRIETARIO) or the free text PROCEDENCIA
  tipo_procedencia                varchar(1),
  procedencia                     varchar(100)
);
CREATE INDEX ordem_compra_gado_empresa ON orvik_pec.ordem_compra_gado (codigo_empresa, situacao);
CREATE INDEX ordem_compra_gado_abate ON orvik_pec.ordem_compra_gado (data_abate, id_linha_producao);
CREATE INDEX ordem_compra_gado_proprietario ON orvik_pec.ordem_compra_gado (id_entidade_proprietario);

-- Cattle breeds.
CREATE SEQUENCE orvik_pec.sq_raca;
CREATE TABLE orvik_pec.raca (
  id_raca      numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_raca'),
  codigo_raca  varchar(10) NOT NULL,
  descricao    varchar(60) NOT NULL
);
CREATE UNIQUE INDEX raca_codigo ON orvik_pec.raca (codigo_raca);

-- Weighing classifications of a company's species (the carcass weighings and
-- lot prices classify by them; an order item needs one for its species). SIGLA:
-- the code a carcass weighing shows.
CREATE SEQUENCE orvik_pec.sq_classificacao_pesagem;
CREATE TABLE orvik_pec.classificacao_pesagem (
  id_classificacao_pesagem  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_classificacao_pesagem'),
  codigo_empresa            numeric(4) REFERENCES orvik_fis.empresa,
  id_especie_gado           numeric(10) REFERENCES orvik_pec.especie_gado,
  sigla                     varchar(10),
  descricao                 varchar(60),
  -- the class's weight range (kg) and its discount: TIPO_DESCONTO 'P' a
  -- percentage, else a value in the national currency
  peso_inicial              numeric(9,3),
  peso_final                numeric(9,3),
  tipo_desconto             varchar(1) DEFAULT 'P',
  percentual_desconto       numeric(15,4) DEFAULT 0,
  renegociar                numeric(1) DEFAULT 0,
  ativo                     numeric(1) DEFAULT 1
);
CREATE INDEX classificacao_pesagem_especie ON orvik_pec.classificacao_pesagem (id_especie_gado, codigo_empresa);

-- Daily purchase quota of a company: the cash and term price per arroba of a
-- species in a state; for a day the quota of the highest id counts.
CREATE SEQUENCE orvik_pec.sq_cota_compra_gado;
CREATE TABLE orvik_pec.cota_compra_gado (
  id_cota_compra_gado  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_cota_compra_gado'),
  data                 date NOT NULL,
  codigo_empresa       numeric(4) NOT NULL REFERENCES orvik_fis.empresa
);
CREATE INDEX cota_compra_gado_dia ON orvik_pec.cota_compra_gado (codigo_empresa, data);
CREATE SEQUENCE orvik_pec.sq_item_cota_compra_gado;
CREATE TABLE orvik_pec.item_cota_compra_gado (
  id_item_cota_compra_gado  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_item_cota_compra_gado'),
  id_cota_compra_gado       numeric(10) NOT NULL REFERENCES orvik_pec.cota_compra_gado ON DELETE CASCADE,
  id_especie_gado           numeric(10) NOT NULL REFERENCES orvik_pec.especie_gado,
  uf                        varchar(2) NOT NULL,
  preco_avista              numeric(15,2) DEFAULT 0,
  preco_aprazo              numeric(15,2) DEFAULT 0
);
CREATE INDEX item_cota_compra_gado_cota ON orvik_pec.item_cota_compra_gado (id_cota_compra_gado);

-- Price releases above the quota: per order, species and payment form ('VI'
-- cash, 'PR' term) for the quota day.
CREATE SEQUENCE orvik_pec.sq_liberacao_cota;
CREATE TABLE orvik_pec.liberacao_cota (
  id_liberacao_cota      numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_liberacao_cota'),
  codigo_empresa         numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  id_ordem_compra_gado   numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  id_especie_gado        numeric(10) NOT NULL REFERENCES orvik_pec.especie_gado,
  forma_pagamento        varchar(2) NOT NULL,
  data_vencimento        date NOT NULL,
  valor_arroba_liberado  numeric(15,2) NOT NULL,
  usuario                varchar(63),
  data                   timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX liberacao_cota_ordem ON orvik_pec.liberacao_cota (id_ordem_compra_gado, id_especie_gado);

-- Cattle items of an order: heads, average weight (kg), price per arroba and
-- the tax list price (pauta). SITUACAO: the price check ('O' within the quota,
-- 'L' released, 'A' awaiting a release; 'PO', 'DM', 'AM' against the price
-- table); JUSTIFICATIVA: why an item was added to an approved order.
CREATE SEQUENCE orvik_pec.sq_item_ordem_compra_gado;
CREATE TABLE orvik_pec.item_ordem_compra_gado (
  id_item_ordem_compra_gado  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado       numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  id_especie_gado            numeric(10) NOT NULL REFERENCES orvik_pec.especie_gado,
  quantidade                 numeric(6) DEFAULT 0,
  peso_medio                 numeric(15,3) DEFAULT 0,
  valor_arroba               numeric(15,2) DEFAULT 0,
  valor_pauta                numeric(15,2) DEFAULT 0,
  observacao                 varchar(4000),
  forma_pagamento            varchar(2) DEFAULT 'VI',
  situacao                   varchar(2) DEFAULT 'O',
  id_raca                    numeric(10) REFERENCES orvik_pec.raca,
  aliquota_comissao          numeric(9,4),
  justificativa              varchar(4000),
  usuario_criacao            varchar(63),
  data_criacao               timestamp(0),
  -- class tolerance: up to QUANTIDADE_TOLERANCIA of the heaviest carcasses of
  -- class DE_CLASSIFICACAO of the item's species go to PARA_CLASSIFICACAO
  quantidade_tolerancia      numeric(6),
  de_classificacao           numeric(10),
  para_classificacao         numeric(10)
);
CREATE INDEX item_ordem_compra_gado_ordem ON orvik_pec.item_ordem_compra_gado (id_ordem_compra_gado);

-- Approval history of an order: TIPO 'AP' approved, 'CA' approval withdrawn.
CREATE SEQUENCE orvik_pec.sq_historico_aprovacao_compra;
CREATE TABLE orvik_pec.historico_aprovacao_compra (
  id_historico_aprovacao_compra  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado           numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  tipo                           varchar(2) NOT NULL,
  data                           timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario                        varchar(63) DEFAULT session_user
);
CREATE INDEX historico_aprovacao_compra_ordem ON orvik_pec.historico_aprovacao_compra (id_ordem_compra_gado);

-- Transport plans of an order's cattle; a plan with DATA_ENCERRAMENTO is finished.
CREATE SEQUENCE orvik_pec.sq_transporte_animal;
CREATE TABLE orvik_pec.transporte_animal (
  id_transporte_animal  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_transporte_animal'),
  id_ordem_compra_gado  numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  data_encerramento     timestamp(0)
);
CREATE INDEX transporte_animal_ordem ON orvik_pec.transporte_animal (id_ordem_compra_gado);

-- Links of an order to sale contracts of the production planning.
CREATE SEQUENCE orvik_pec.sq_ordem_compra_gado_contrato;
CREATE TABLE orvik_pec.ordem_compra_gado_contrato (
  id_ordem_compra_gado_contrato  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_ordem_compra_gado_contrato'),
  id_ordem_compra_gado           numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  id_contrato                    numeric(10) NOT NULL REFERENCES orvik_pcp.contrato
);
CREATE INDEX ordem_compra_gado_contrato_ordem ON orvik_pec.ordem_compra_gado_contrato (id_ordem_compra_gado);

-- Change requests of an approved or received order, with the item and
-- instalment values they change.
CREATE SEQUENCE orvik_pec.sq_modifica_oc;
CREATE TABLE orvik_pec.modifica_oc (
  id_modifica_oc        numeric(10) PRIMARY KEY,
  id_ordem_compra_gado  numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  data                  timestamp(0) NOT NULL,
  usuario               varchar(63),
  situacao_ordem        varchar(2),
  situacao              varchar(1) DEFAULT 'P',
  data_solicitacao_aprovacao  timestamp(0)
);
CREATE INDEX modifica_oc_ordem ON orvik_pec.modifica_oc (id_ordem_compra_gado);
CREATE TABLE orvik_pec.modifica_oc_item (
  id_modifica_oc             numeric(10) NOT NULL REFERENCES orvik_pec.modifica_oc,
  id_ordem_compra_gado       numeric(10) NOT NULL,
  id_item_ordem_compra_gado  numeric(10),
  id_especie_gado            numeric(10),
  quantidade                 numeric(6),
  peso_medio                 numeric(15,3),
  valor_arroba               numeric(15,2)
);
CREATE INDEX modifica_oc_item_ordem ON orvik_pec.modifica_oc_item (id_ordem_compra_gado);
CREATE TABLE orvik_pec.modifica_oc_prazo (
  id_modifica_oc        numeric(10) NOT NULL REFERENCES orvik_pec.modifica_oc,
  id_ordem_compra_gado  numeric(10) NOT NULL,
  data                  date,
  porcentagem           numeric(9,4),
  valor_parcela         numeric(15,2)
);
CREATE INDEX modifica_oc_prazo_ordem ON orvik_pec.modifica_oc_prazo (id_ordem_compra_gado);

-- Slaughter lots of an order. A lot is released for billing when
-- DATA_LIBERACAO_FAT or DATA_LIBERACAO_FAT_WF is set; SEQUENCIA is its place
-- in the day's kill order of its line.
CREATE SEQUENCE orvik_pec.sq_lote_abate;
CREATE TABLE orvik_pec.lote_abate (
  id_lote_abate           numeric(10) PRIMARY KEY,
  numero_lote             varchar(20),
  -- the slaughter of the lot: its start and end
  data_inicio             timestamp(0),
  data_fim                timestamp(0),
  -- printed on the lot's settlement
  observacoes_acerto      varchar(4000),
  id_ordem_compra_gado    numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  codigo_empresa          numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  id_linha_producao       numeric(10),
  data_abate              date,
  sequencia               numeric(4),
  data_fechamento         timestamp(0),
  data_liberacao_fat      timestamp(0),
  usuario_liberacao_fat   varchar(63),
  data_liberacao_fat_wf   timestamp(0),
  observacao_currais      varchar(4000),
  vencimento_acerto       date,
  -- live-weight negotiation of the lot: farm weight (kg), its discount and the negotiated yield (%)
  peso_fazenda            numeric(15,3),
  desconto_quilos         numeric(15,3),
  rendimento_negociado    numeric(9,2),
  -- the settlement that takes the lot: 'C' the ordinary settlement (a lot of
  -- the schedule is one from the start), 'R' a real settlement
  situacao_lote           varchar(1) DEFAULT 'C',
  -- 1 settled whole, 0 partly (some heads left for another settlement)
  integral                numeric(1) DEFAULT 1,
  -- the lot's closing (both set once it is closed)
  data_encerramento       timestamp(0),
  usuario_encerramento    varchar(63),
  -- early-steer incentive of the lot (four decimals); used once a settlement took it
  valor_incentivo         numeric(15,4) DEFAULT 0,
  eh_novilho_precoce      numeric(1) DEFAULT 0,
  incentivo_utilizado     numeric(1) DEFAULT 0,
  -- the lot qualifies for the "UE" bonus
  habilitado_ue           numeric(1) DEFAULT 0,
  -- heads sent to rendering, and the species their note items take
  qtde_graxa_boi          numeric(6) DEFAULT 0,
  qtde_graxa_vaca         numeric(6) DEFAULT 0,
  id_especie_graxa_macho  numeric(10),
  id_especie_graxa_femea  numeric(10),
  -- traced cattle (1), the lot's observation and its slaughter destination
  rastreado               numeric(1) DEFAULT 0,
  observacoes             varchar(4000),
  id_destino_abate        numeric(10) REFERENCES orvik_pec.destino_abate,
  -- dead animals confirmed when the weighing is closed: in transit, in quarantine
  qtde_mortos_viagem      numeric(6),
  qtde_mortos_sequestro   numeric(6)
);
CREATE INDEX lote_abate_ordem ON orvik_pec.lote_abate (id_ordem_compra_gado);
CREATE INDEX lote_abate_dia ON orvik_pec.lote_abate (codigo_empresa, id_linha_producao, data_abate, sequencia);

-- Price lines of a slaughter lot. TIPO_PESO 'M' dead weight, 'V' live weight;
-- QUANTIDADE_ACERTO null means QUANTIDADE.
CREATE SEQUENCE orvik_pec.sq_lote_abate_preco;
CREATE TABLE orvik_pec.lote_abate_preco (
  id_lote_abate_preco             numeric(12) PRIMARY KEY,
  id_lote_abate                   numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate ON DELETE CASCADE,
  tipo_peso                       varchar(1) NOT NULL DEFAULT 'M',
  id_classificacao_pesagem        numeric(10),
  id_tipificacao_gado             numeric(10),
  id_qualidade_carcaca            numeric(10),
  id_idade                        numeric(10),
  quantidade                      numeric(6) DEFAULT 0,
  quantidade_acerto               numeric(6),
  peso                            numeric(15,3) DEFAULT 0,
  desconto                        numeric(9,4),
  desconto_peso                   numeric(15,3) DEFAULT 0,
  percentual_aproveitamento       numeric(9,4) DEFAULT 100,
  peso_liquido                    numeric(15,3) DEFAULT 0,
  valor_unitario_original         numeric(15,2),
  valor_unitario                  numeric(15,6),
  tipo_bonus                      varchar(1),
  valor_bonus                     numeric(15,2),
  valor_desconto_funrural         numeric(15,2),
  id_especie_gado_nota            numeric(10),
  especie_pauta                   numeric(10),
  rastreado                       numeric(1) DEFAULT 0,
  id_lote_abate_preco_condenacao  numeric(12),
  justificativa_alteracao_valor   varchar(4000),
  situacao_aprovacao              varchar(1),
  id_motivo_reclassificacao       numeric(10)
);
CREATE INDEX lote_abate_preco_lote ON orvik_pec.lote_abate_preco (id_lote_abate, tipo_peso);

-- Price releases of one lot price line (above the quota).
CREATE SEQUENCE orvik_pec.sq_lote_abate_preco_liberado;
CREATE TABLE orvik_pec.lote_abate_preco_liberado (
  id_lote_abate_preco_liberado  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_lote_abate_preco_liberado'),
  id_lote_abate_preco           numeric(12) NOT NULL REFERENCES orvik_pec.lote_abate_preco ON DELETE CASCADE,
  preco_liberado                numeric(15,2) NOT NULL,
  usuario                       varchar(63),
  data                          timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX lote_abate_preco_liberado_preco ON orvik_pec.lote_abate_preco_liberado (id_lote_abate_preco);

-- Motives of a changed unit price of a dead-weight lot price line.
CREATE TABLE orvik_pec.motivo_reclassificacao (
  id_motivo_reclassificacao  numeric(10) PRIMARY KEY,
  descricao                  varchar(100) NOT NULL
);

-- Slaughter registers of a lot and their occurrences; DESCONTO_QUILOS is the
-- weight (kg) an occurrence takes off the lot's farm weight.
CREATE SEQUENCE orvik_pec.sq_registro_abate;
-- Carcass typifications of the slaughter line (as graded on the rail).
CREATE TABLE orvik_pec.tipificacao_carcaca (
  id_tipificacao_carcaca  numeric(10) PRIMARY KEY,
  descricao               varchar(60) NOT NULL
);
-- Cold chambers and the storage addresses inside them.
CREATE TABLE orvik_pec.camara_fria (
  id_camara_fria  numeric(10) PRIMARY KEY,
  codigo          varchar(10) NOT NULL,
  descricao       varchar(60)
);
CREATE TABLE orvik_pec.endereco_estoque (
  id_endereco_estoque  numeric(10) PRIMARY KEY,
  id_camara_fria       numeric(10) REFERENCES orvik_pec.camara_fria,
  descricao            varchar(60)
);
CREATE TABLE orvik_pec.registro_abate (
  id_registro_abate  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_registro_abate'),
  id_lote_abate      numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate,
  -- the carcass weighed and its place in the day's kill
  id_carcaca_pesagem      numeric(12),
  sequencia_abate         numeric(6),
  -- the grading of the carcass, side B apart when the company types it apart
  id_especie              numeric(10) REFERENCES orvik_pec.especie_gado,
  id_qualidade            numeric(10) REFERENCES orvik_pec.qualidade_carcaca,
  id_qualidade_b          numeric(10) REFERENCES orvik_pec.qualidade_carcaca,
  id_tipificacao          numeric(10) REFERENCES orvik_pec.tipificacao_gado,
  id_tipificacao_b        numeric(10) REFERENCES orvik_pec.tipificacao_gado,
  id_tipificacao_carcaca  numeric(10) REFERENCES orvik_pec.tipificacao_carcaca,
  sexo                    varchar(1),
  id_idade                numeric(10) REFERENCES orvik_pec.idade,
  id_endereco_estoque     numeric(10) REFERENCES orvik_pec.endereco_estoque,
  -- the animal's teeth count
  numero_dentes  numeric(2)
);
CREATE INDEX registro_abate_lote ON orvik_pec.registro_abate (id_lote_abate);
CREATE INDEX registro_abate_carcaca ON orvik_pec.registro_abate (id_carcaca_pesagem);
-- Registers whose halves were graded apart from each other: with one half
-- accounted alone (carcaca_pesagem) they count half a head of rendering.
CREATE SEQUENCE orvik_pec.sq_registro_abate_dif;
CREATE TABLE orvik_pec.registro_abate_dif (
  id_registro_abate_dif  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_registro_abate_dif'),
  id_registro_abate      numeric(10) NOT NULL REFERENCES orvik_pec.registro_abate ON DELETE CASCADE
);
CREATE INDEX registro_abate_dif_registro ON orvik_pec.registro_abate_dif (id_registro_abate);
-- Quality occurrences a carcass can show, with the weight (kg) each takes off.
CREATE TABLE orvik_pec.ocorrencia_qualidade (
  id_ocorrencia_qualidade  numeric(10) PRIMARY KEY,
  codigo                   varchar(10) NOT NULL,
  descricao                varchar(100),
  desconto_quilo           numeric(15,3) DEFAULT 0
);
CREATE SEQUENCE orvik_pec.sq_registro_abate_ocorrencia;
CREATE TABLE orvik_pec.registro_abate_ocorrencia (
  id_registro_abate_ocorrencia  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_registro_abate_ocorrencia'),
  id_registro_abate             numeric(10) NOT NULL REFERENCES orvik_pec.registro_abate ON DELETE CASCADE,
  desconto_quilos               numeric(15,3) DEFAULT 0,
  id_ocorrencia_qualidade       numeric(10) REFERENCES orvik_pec.ocorrencia_qualidade
);
-- The lot weighed on the plant's scale (the "balanção"), gross and net of the tare.
CREATE SEQUENCE orvik_pec.sq_pesagem_balancao;
CREATE TABLE orvik_pec.pesagem_balancao (
  id_pesagem_balancao  numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_pesagem_balancao'),
  id_lote_abate        numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate ON DELETE CASCADE,
  peso_bruto           numeric(15,3) DEFAULT 0,
  peso_liquido         numeric(15,3) DEFAULT 0
);
CREATE INDEX pesagem_balancao_lote ON orvik_pec.pesagem_balancao (id_lote_abate);
-- Per lot: the occurrences' weight discount and the plant scale's weights.
CREATE VIEW orvik_pec.v_carcaca_pesagem_balancao (id_lote_abate, desconto_quilos_lote, balancao_lote_bruto,
                                                  balancao_lote_liquido) AS
SELECT l.id_lote_abate,
       (SELECT SUM(o.desconto_quilos) FROM orvik_pec.registro_abate r
          JOIN orvik_pec.registro_abate_ocorrencia o ON o.id_registro_abate = r.id_registro_abate
         WHERE r.id_lote_abate = l.id_lote_abate),
       (SELECT SUM(b.peso_bruto) FROM orvik_pec.pesagem_balancao b WHERE b.id_lote_abate = l.id_lote_abate),
       (SELECT SUM(b.peso_liquido) FROM orvik_pec.pesagem_balancao b WHERE b.id_lote_abate = l.id_lote_abate)
FROM orvik_pec.lote_abate l;

-- A company's discount table: the discount (%) of a weighing class (which
-- gives the species and weight range) with a typification and a carcass
-- quality; and each order's own copy of the rows of its species, at most one
-- per company row.
CREATE SEQUENCE orvik_pec.sq_tabela_desconto;
CREATE TABLE orvik_pec.tabela_desconto (
  id_tabela_desconto        numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_tabela_desconto'),
  codigo_empresa            numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  id_classificacao_pesagem  numeric(10) NOT NULL REFERENCES orvik_pec.classificacao_pesagem,
  id_tipificacao_gado       numeric(10) REFERENCES orvik_pec.tipificacao_gado,
  id_qualidade_carcaca      numeric(10) REFERENCES orvik_pec.qualidade_carcaca,
  percentual_desconto       numeric(9,4) DEFAULT 0
);
CREATE INDEX tabela_desconto_classificacao ON orvik_pec.tabela_desconto (id_classificacao_pesagem);
CREATE SEQUENCE orvik_pec.sq_ordem_compra_tabela_descont;
CREATE TABLE orvik_pec.ordem_compra_tabela_desconto (
  id_oc_tabela_desconto  numeric(10) PRIMARY KEY,
  id_tabela_desconto     numeric(10) NOT NULL REFERENCES orvik_pec.tabela_desconto,
  id_ordem_compra_gado   numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  percentual_desconto    numeric(9,4),
  data_criacao           timestamp(0),
  usuario_criacao        varchar(63),
  data_alteracao         timestamp(0),
  usuario_alteracao      varchar(63),
  UNIQUE (id_ordem_compra_gado, id_tabela_desconto)
);

-- Cattle receivings of an order. PECUARISTA_PRINCIPAL 1: the receiving's
-- supplier is the order's rancher ("different supplier" not ticked).
CREATE SEQUENCE orvik_pec.sq_recebimento_gado_assinatura;
CREATE TABLE orvik_pec.recebimento_gado_assinatura (
  id_recebimento_gado_assinatura  numeric(10) PRIMARY KEY,
  documentacao_aceita             numeric(1) DEFAULT 0,
  data_conferencia                timestamp(0),
  usuario_conferencia             varchar(63)
);
CREATE SEQUENCE orvik_pec.sq_recebimento_gado;
CREATE TABLE orvik_pec.recebimento_gado (
  id_recebimento_gado             numeric(10) PRIMARY KEY,
  id_ordem_compra_gado            numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  id_propriedade_rural            numeric(10),
  id_entidade_proprietario        numeric(10),
  pecuarista_principal            numeric(1) DEFAULT 1,
  data_recebimento                timestamp(0),
  id_recebimento_gado_assinatura  numeric(10) REFERENCES orvik_pec.recebimento_gado_assinatura,
  data_emissao                    date,
  sequencial_transportadora       numeric(10),
  placa_caminhao                  varchar(10),
  conferente                      varchar(60),
  observacao                      varchar(4000)
);
CREATE INDEX recebimento_gado_ordem ON orvik_pec.recebimento_gado (id_ordem_compra_gado);
CREATE SEQUENCE orvik_pec.sq_item_recebimento_gado;
CREATE TABLE orvik_pec.item_recebimento_gado (
  id_item_recebimento_gado  numeric(10) PRIMARY KEY,
  id_recebimento_gado       numeric(10) NOT NULL REFERENCES orvik_pec.recebimento_gado ON DELETE CASCADE,
  id_especie_gado           numeric(10) REFERENCES orvik_pec.especie_gado,
  quantidade                numeric(6) DEFAULT 0
);
CREATE INDEX item_recebimento_gado_recebimento ON orvik_pec.item_recebimento_gado (id_recebimento_gado);

-- Pens holding received cattle; a pen without ID_LOTE_ABATE is not yet
-- allocated to a lot.
CREATE SEQUENCE orvik_pec.sq_lote_abate_curral;
CREATE TABLE orvik_pec.lote_abate_curral (
  id_lote_abate_curral      numeric(10) PRIMARY KEY,
  id_lote_abate             numeric(10) REFERENCES orvik_pec.lote_abate,
  id_item_recebimento_gado  numeric(10) REFERENCES orvik_pec.item_recebimento_gado,
  numero_curral             varchar(10) NOT NULL,
  quantidade                numeric(6) DEFAULT 0,
  quantidade_morto          numeric(6) DEFAULT 0,
  -- heads slaughtered in emergency
  quantidade_emergencia     numeric(6) DEFAULT 0
);
CREATE INDEX lote_abate_curral_lote ON orvik_pec.lote_abate_curral (id_lote_abate);

-- Carcass weighings: one row per head with its two half weights.
CREATE SEQUENCE orvik_pec.sq_carcaca_pesagem;
CREATE TABLE orvik_pec.carcaca_pesagem (
  id_carcaca_pesagem    numeric(12) PRIMARY KEY,
  id_lote_abate         numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate,
  sequencia             numeric(6),
  id_especie_gado       numeric(10) REFERENCES orvik_pec.especie_gado,
  id_tipificacao_gado   numeric(10) REFERENCES orvik_pec.tipificacao_gado,
  id_qualidade_carcaca  numeric(10) REFERENCES orvik_pec.qualidade_carcaca,
  id_classificacao_pesagem  numeric(10) REFERENCES orvik_pec.classificacao_pesagem,
  numero_carcaca1       numeric(6),
  numero_carcaca2       numeric(6),
  peso1                 numeric(9,3) DEFAULT 0,
  peso2                 numeric(9,3) DEFAULT 0,
  liberado_entrada      numeric(1) DEFAULT 0,
  modificado            numeric(1) DEFAULT 0,
  -- side B typed apart from side A (companies weighing the two sides separately)
  id_tipificacao_gado_b   numeric(10) REFERENCES orvik_pec.tipificacao_gado,
  id_qualidade_carcaca_b  numeric(10) REFERENCES orvik_pec.qualidade_carcaca,
  -- 'M' generated without a scale; the generation run that wrote the row
  origem                  varchar(1),
  id_carcaca_pesagem_geracao  numeric(12),
  -- weight discount (%) of the carcass on the slaughter romaneio
  percentual_desconto_peso  numeric(9,4) DEFAULT 0,
  -- the account each half was charged to when the halves are accounted apart
  sequencial_conta_corrente1  numeric(10),
  sequencial_conta_corrente2  numeric(10)
);
CREATE INDEX carcaca_pesagem_lote ON orvik_pec.carcaca_pesagem (id_lote_abate);
-- Animals of a lot condemned in sanitary slaughter: no carcass weighing, a
-- head of its mean weight on the weighing sheets.
CREATE SEQUENCE orvik_pec.sq_abate_sanitario;
CREATE TABLE orvik_pec.abate_sanitario (
  id_abate_sanitario    numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_abate_sanitario'),
  id_lote_abate         numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate ON DELETE CASCADE,
  id_especie_gado       numeric(10) REFERENCES orvik_pec.especie_gado,
  id_tipificacao_gado   numeric(10) REFERENCES orvik_pec.tipificacao_gado,
  id_qualidade_carcaca  numeric(10) REFERENCES orvik_pec.qualidade_carcaca,
  peso_medio            numeric(9,3) DEFAULT 0
);
CREATE INDEX abate_sanitario_lote ON orvik_pec.abate_sanitario (id_lote_abate);
-- Fetus weighings of a lot's carcasses: the carcass's sequence, the weighing's
-- number, and the gross, tare and net weights (printed on the settlement statement).
CREATE SEQUENCE orvik_pec.sq_pesagem_feto;
CREATE TABLE orvik_pec.pesagem_feto (
  id_pesagem_feto     numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_pesagem_feto'),
  id_lote_abate       numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate ON DELETE CASCADE,
  sequencia_carcaca   numeric(6),
  pesagem             numeric(6),
  peso_bruto          numeric(9,3) DEFAULT 0,
  tara                numeric(9,3) DEFAULT 0,
  peso_liquido        numeric(9,3) DEFAULT 0
);
CREATE INDEX pesagem_feto_lote ON orvik_pec.pesagem_feto (id_lote_abate);
-- Each run of the weighing generator (weights drawn without a scale): who,
-- when, for which lot, how many heads, and how ('N' new, 'A' appended,
-- 'S' overwritten, 'D' undone); the rows a run wrote point to it.
CREATE SEQUENCE orvik_pec.sq_carcaca_pesagem_geracao;
CREATE TABLE orvik_pec.carcaca_pesagem_geracao (
  id_carcaca_pesagem_geracao  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_carcaca_pesagem_geracao'),
  id_lote_abate               numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate,
  usuario                     varchar(63) NOT NULL DEFAULT session_user,
  data                        timestamp(0) NOT NULL DEFAULT LOCALTIMESTAMP(0),
  cabecas                     numeric(6) NOT NULL,
  modo                        varchar(1) NOT NULL,
  id_especie_gado             numeric(10),
  peso_medio                  numeric(9,2)
);
-- Names of the plant's establishments printed on the slaughter romaneio, by company.
CREATE TABLE orvik_pec.estabelecimento_romaneio (
  codigo_empresa  numeric(4) PRIMARY KEY,
  descricao       varchar(60) NOT NULL
);
INSERT INTO orvik_pec.estabelecimento_romaneio (codigo_empresa, descricao)
  VALUES (50, 'CENTRAL'), (54, 'PLANTA 4'), (55, 'PLANTA 5'), (56, 'PLANTA 35');

-- Truck weighings of an order's cattle (one row per trip).
CREATE SEQUENCE orvik_pec.sq_pesagem_gado;
CREATE TABLE orvik_pec.pesagem_gado (
  id_pesagem_gado       numeric(10) PRIMARY KEY,
  id_ordem_compra_gado  numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  data_pesagem          timestamp(0),
  peso_bruto            numeric(12,3),
  peso_tara             numeric(12,3),
  -- the truck weighed
  placa                        varchar(8),
  uf_placa                     varchar(2)
);
CREATE INDEX pesagem_gado_ordem ON orvik_pec.pesagem_gado (id_ordem_compra_gado);

-- Producer's notes (issued by the rancher) of an order and lot.
CREATE SEQUENCE orvik_pec.sq_nota_fiscal_produtor;
CREATE TABLE orvik_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado     numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  id_lote_abate            numeric(10) REFERENCES orvik_pec.lote_abate,
  id_propriedade_rural     numeric(10),
  id_entidade              numeric(10),
  numero_nota              varchar(20) NOT NULL,
  serie                    varchar(5),
  data_emissao             date,
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  aliquota_icms            numeric(9,4),
  valor_icms_frete_rec_origem  numeric(15,2),
  -- the settlement the note was entered for (0 or null: any of the order)
  id_acerto                numeric(10),
  -- the note as the settlement's notes take it: total, entry date, species
  -- ('NFP', 'NFe', 'NF', 'GTA'), complement mark, fiscal model (4 producer's
  -- note, 1 separate note, 5 NF-e, 6 model 1) and NF-e access key
  valor_total              numeric(15,2),
  data_entrada             date,
  especie                  varchar(5),
  complemento              numeric(1) DEFAULT 0,
  modelo_documento_fiscal  numeric(2),
  chave_acesso             varchar(44)
);
CREATE INDEX nota_fiscal_produtor_ordem ON orvik_pec.nota_fiscal_produtor (id_ordem_compra_gado);
-- Items of a producer's note; their ICMS must add up to the note's.
CREATE SEQUENCE orvik_pec.sq_item_nota_fiscal_produtor;
CREATE TABLE orvik_pec.item_nota_fiscal_produtor (
  id_item_nota_fiscal_produtor  numeric(10) PRIMARY KEY,
  id_nota_fiscal_produtor       numeric(10) NOT NULL REFERENCES orvik_pec.nota_fiscal_produtor ON DELETE CASCADE,
  id_especie_gado               numeric(10),
  quantidade                    numeric(6) DEFAULT 0,
  valor_total                   numeric(15,2) DEFAULT 0,
  base_calculo_icms             numeric(15,2),
  valor_icms                    numeric(15,2)
);
CREATE INDEX item_nota_fiscal_produtor_nota ON orvik_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor);

-- Advances paid to the rancher before the settlement; DEDUZ_ACERTO_FINAL 1
-- deducts them in the final settlement.
CREATE SEQUENCE orvik_pec.sq_adiantamento_compra_gado;
CREATE TABLE orvik_pec.adiantamento_compra_gado (
  id_adiantamento_compra_gado  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado         numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  data_pagamento               date,
  tipo                         varchar(20),
  favorecido                   varchar(100),
  codigo_banco                 numeric(4),
  agencia                      varchar(10),
  conta_corrente               varchar(20),
  valor                        numeric(15,2) DEFAULT 0,
  deduz_acerto_final           numeric(1) DEFAULT 1,
  sequencial_titulo_pagar      numeric(12),
  -- the payee: document, 'J' company or 'F' person, the account's digits and
  -- kind (1 checking, 2 savings); the payable title's species and commitment
  -- and the company that pays
  cnpj_cpf_favorecido          varchar(20),
  tipo_pessoa_favorecido       varchar(1),
  digito_agencia               varchar(2),
  digito_conta_corrente        varchar(2),
  tipo_conta                   numeric(1) DEFAULT 1,
  sequencial_especie_titulo    numeric(10),
  codigo_empenho               numeric(12),
  codigo_empresa_local         numeric(4)
);
CREATE INDEX adiantamento_compra_gado_ordem ON orvik_pec.adiantamento_compra_gado (id_ordem_compra_gado);

-- The rancher's bank accounts an order's settlement is paid into.
CREATE SEQUENCE orvik_pec.sq_acerto_conta_bancaria;
CREATE TABLE orvik_pec.acerto_conta_bancaria (
  id_acerto_conta_bancaria    numeric(10) PRIMARY KEY,
  id_ordem_compra_gado        numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  id_conta_corrente_entidade  numeric(10) NOT NULL REFERENCES orvik_fin.conta_corrente_entidade
);
CREATE INDEX acerto_conta_bancaria_ordem ON orvik_pec.acerto_conta_bancaria (id_ordem_compra_gado);

-- Slaughter forecast of a line and day: SITUACAO 'P' open, 'F' closed.
CREATE TABLE orvik_pec.previsao_escala_abate (
  id_linha_producao  numeric(10) NOT NULL,
  data_abate         date NOT NULL,
  situacao           varchar(1) NOT NULL DEFAULT 'P',
  usuario            varchar(63),
  data_alteracao     timestamp(0),
  PRIMARY KEY (id_linha_producao, data_abate)
);

-- Monitoring requests of a rural property, made through an order (or for the
-- property alone: no order). SITUACAO_SOLICITACAO 0 open, 1 in analysis,
-- 2 answered, 3 insufficient data; SITUACAO_MONITORAMENTO 0 open, 1 released,
-- 2 alert, 3 blocked. The columns after ID_MONITORAMENTO hold the answer.
-- ICMS collection guides of an order's incoming notes.
CREATE SEQUENCE orvik_pec.sq_ordem_compra_guia_rec_icms;
CREATE TABLE orvik_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_guia_rec_icms  numeric(12) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_ordem_compra_guia_rec_icms'),
  id_ordem_compra_gado           numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  sequencial_nota_entrada        numeric(12) REFERENCES orvik_mat.nota_entrada,
  codigo_natureza_operacao       numeric(5,3),
  numero_guia                    varchar(40),
  valor_pagamento                numeric(15,2),
  frete                          numeric(15,2),
  icms_pauta                     numeric(15,2),
  taxa                           numeric(15,2),
  aproveitamento                 numeric(15,2)
);
CREATE INDEX ordem_compra_guia_rec_icms_ordem ON orvik_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);

CREATE SEQUENCE orvik_pec.sq_ordem_compra_monitoramento;
CREATE TABLE orvik_pec.ordem_compra_monitoramento (
  id_ordem_compra_monitoramento  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado           numeric(10) REFERENCES orvik_pec.ordem_compra_gado,
  id_propriedade_rural           numeric(10),
  id_solicitacao                 varchar(40),
  data_solicitacao               timestamp(0),
  usuario_solicitacao            varchar(63),
  situacao_solicitacao           numeric(1) DEFAULT 0,
  mensagem                       varchar(4000),
  id_monitoramento               numeric(15),
  data_conclusao                 timestamp(0),
  situacao_monitoramento         numeric(1),
  bioma                          varchar(200),
  latitude                       varchar(40),
  longitude                      varchar(40),
  coordenadas_alteradas          varchar(40),
  latitude_decimal               varchar(40),
  longitude_decimal              varchar(40),
  parecer                        varchar(4000),
  tipo_monitoramento             varchar(100),
  data_monitoramento             timestamp(0),
  anotacoes                      varchar(4000),
  status                         varchar(100),
  id_smba                        varchar(40),
  comercializacao                varchar(40),
  data_cadastro_partida          timestamp(0),
  usuario_alteracao_pertida      varchar(100),
  blockchainhash                 varchar(200),
  analise_cartografica_compl     varchar(4000),
  analise_cartografica_parecer   varchar(4000),
  link_pdf_resultado             varchar(1000)
);
CREATE INDEX ordem_compra_monit_ordem ON orvik_pec.ordem_compra_monitoramento (id_ordem_compra_gado, data_solicitacao);
CREATE INDEX ordem_compra_monit_propriedade ON orvik_pec.ordem_compra_monitoramento (id_propriedade_rural);


-- Payment instalments of a purchase order: the payment form (CODIGO_FORMA_PAGAMENTO
-- of ORVIK_MAT.FORMA_PAGAMENTO), its kind FORMA_PAGAMENTO ('VI' cash, 'PR' term),
-- the title species, the due date and the share of the order's total.
CREATE SEQUENCE orvik_pec.sq_forma_pagamento_compra;
CREATE TABLE orvik_pec.forma_pagamento_ordem_compra (
  id_forma_pagamen_ordem_compra    numeric(10) PRIMARY KEY,
  id_ordem_compra_gado             numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado ON DELETE CASCADE,
  codigo_forma_pagamento           numeric(6),
  sequencial_especie_titulo        numeric(10),
  forma_pagamento                  varchar(2),
  porcentagem                      numeric(9,4),
  data                             date NOT NULL,
  valor_parcela                    numeric(15,2),
  caixa_disponivel                 numeric(15,2)
);
CREATE INDEX forma_pagamento_oc_ordem ON orvik_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, data);

-- Settlements of an order; ENCERRADO 1 closed, CANCELADO 1 cancelled.
-- SITUACAO_ACERTO 'C' ordinary, 'R' real.
CREATE SEQUENCE orvik_pec.sq_acerto;
CREATE TABLE orvik_pec.acerto (
  id_acerto                 numeric(10) PRIMARY KEY,
  id_ordem_compra_gado      numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  data_acerto               date,
  encerrado                 numeric(1) DEFAULT 0,
  cancelado                 numeric(1) DEFAULT 0,
  situacao_acerto           varchar(1) DEFAULT 'C',
  id_entidade_proprietario  numeric(10),
  id_propriedade_rural      numeric(10),
  -- the incoming note the settlement belongs to, its gross value and the
  -- ICMS of origin it carries
  sequencial_nota_entrada   numeric(12) REFERENCES orvik_mat.nota_entrada,
  valor_bruto               numeric(15,2),
  icms_origem               numeric(15,2),
  -- the settlement record as the settlement windows keep it: issue date and
  -- creator, the complement note, the values, the ICMS demonstration, the
  -- producer notes covered, the entry category, terceiros mode (notes issued by
  -- others stand for the incoming note), the financial treatment of returns and
  -- the return notes
  data                         date,
  usuario                      varchar(63),
  sequencial_nota_complemento  numeric(12),
  valor_liquido                numeric(15,2) DEFAULT 0,
  icms_origem_frete            numeric(15,2) DEFAULT 0,
  aliquota_funrural            numeric(9,4) DEFAULT 0,
  valor_funrural               numeric(15,2) DEFAULT 0,
  valor_adiantamento           numeric(15,2) DEFAULT 0,
  adiantamento_compra          numeric(15,2) DEFAULT 0,
  valor_despesas               numeric(15,2) DEFAULT 0,
  valor_bonus_fidelidade       numeric(15,2) DEFAULT 0,
  valor_bonus_qualidade        numeric(15,2) DEFAULT 0,
  bonus_fidelidade             numeric(9,4) DEFAULT 0,
  bonus_qualidade              numeric(9,4) DEFAULT 0,
  valor_incentivo              numeric(15,4) DEFAULT 0,
  aliquota_fundepec            numeric(9,4) DEFAULT 0,
  valor_fundepec               numeric(15,2) DEFAULT 0,
  aliquota_fundeinfra          numeric(9,4) DEFAULT 0,
  valor_fundeinfra             numeric(15,2) DEFAULT 0,
  valor_fundesa                numeric(15,2) DEFAULT 0,
  data_icms                    date,
  cidade_icms                  varchar(60),
  especie_icms                 varchar(10),
  documento_icms               varchar(20),
  serie_icms                   varchar(5),
  id_nota_fiscal_produtor      numeric(10),
  nota_fiscal_produtor         varchar(4000),
  sequencial_categoria_entrada numeric(10),
  acerto_pessoa_juridica       numeric(1) DEFAULT 0,
  devolucao_financeira         varchar(2),
  seq_nota_saida_devolucao     numeric(12),
  seq_nota_entrada_devolucao   numeric(12),
  subtotaliza                  numeric(1) DEFAULT 0
);
CREATE INDEX acerto_ordem ON orvik_pec.acerto (id_ordem_compra_gado);
CREATE INDEX acerto_nota ON orvik_pec.acerto (sequencial_nota_entrada);

-- Slaughter lots settled by a settlement.
CREATE SEQUENCE orvik_pec.sq_acerto_lote;
CREATE TABLE orvik_pec.acerto_lote (
  id_acerto_lote  numeric(10) PRIMARY KEY,
  id_acerto       numeric(10) NOT NULL REFERENCES orvik_pec.acerto ON DELETE CASCADE,
  id_lote_abate   numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate
);
CREATE INDEX acerto_lote_lote ON orvik_pec.acerto_lote (id_lote_abate);
CREATE INDEX acerto_lote_acerto ON orvik_pec.acerto_lote (id_acerto);

-- Bonus programme of an order: the fidelity percentage of the order and the
-- quality percentages (UE, weight, finish, age) of each of its lots.
CREATE SEQUENCE orvik_pec.sq_bonus_pecuarista;
CREATE TABLE orvik_pec.bonus_pecuarista (
  id_bonus_pecuarista   numeric(10) PRIMARY KEY,
  id_ordem_compra_gado  numeric(10) NOT NULL REFERENCES orvik_pec.ordem_compra_gado,
  bonus_fidelidade      numeric(9,4) DEFAULT 0,
  justificativa         varchar(1024)
);
CREATE INDEX bonus_pecuarista_ordem ON orvik_pec.bonus_pecuarista (id_ordem_compra_gado);
CREATE SEQUENCE orvik_pec.sq_bonus_pecuarista_lote;
CREATE TABLE orvik_pec.bonus_pecuarista_lote (
  id_bonus_pecuarista_lote  numeric(10) PRIMARY KEY,
  id_bonus_pecuarista       numeric(10) NOT NULL REFERENCES orvik_pec.bonus_pecuarista ON DELETE CASCADE,
  id_lote_abate             numeric(10) NOT NULL REFERENCES orvik_pec.lote_abate,
  bonus_ue                  numeric(9,4) DEFAULT 0,
  bonus_peso                numeric(9,4) DEFAULT 0,
  bonus_acabamento          numeric(9,4) DEFAULT 0,
  bonus_idade               numeric(9,4) DEFAULT 0,
  justificativa             varchar(1024),
  -- the bonuses before the last change, who changed them and when (written by the server)
  bonus_peso_old            numeric(9,4),
  bonus_acabamento_old      numeric(9,4),
  bonus_idade_old           numeric(9,4),
  bonus_ue_old              numeric(9,4),
  usuario_alteracao         varchar(63),
  data_alteracao            timestamp(0)
);
CREATE INDEX bonus_pecuarista_lote_lote ON orvik_pec.bonus_pecuarista_lote (id_lote_abate);

-- Pauta surcharges: an amount per head of a species added on one day to the
-- net pauta value; one per species and day (the recalculation reads one).
CREATE SEQUENCE orvik_pec.sq_acrescimo_pauta;
CREATE TABLE orvik_pec.acrescimo_pauta (
  id_acrescimo_pauta  numeric(10) PRIMARY KEY,
  id_especie_gado     numeric(10) NOT NULL REFERENCES orvik_pec.especie_gado,
  data                date NOT NULL,
  valor_acrescimo     numeric(15,2) DEFAULT 0,
  UNIQUE (id_especie_gado, data)
);

-- Occurrences (credits and debits) of a settlement.
CREATE SEQUENCE orvik_pec.sq_ocorrencia_acerto;
CREATE TABLE orvik_pec.ocorrencia_acerto (
  id_ocorrencia_acerto  numeric(10) PRIMARY KEY,
  id_acerto             numeric(10) NOT NULL REFERENCES orvik_pec.acerto ON DELETE CASCADE,
  codigo_ocorrencia     numeric(6) NOT NULL REFERENCES orvik_pec.ocorrencia,
  valor                 numeric(15,2) DEFAULT 0,
  observacao            varchar(4000),
  -- 'M' typed by a user, 'A' written by a computation (TFSA)
  origem                varchar(1) DEFAULT 'M',
  data                  date,
  -- the settlement's note the occurrence belongs to
  id_acerto_nota_fiscal numeric(10),
  -- set when an IVA retention wrote the occurrence
  id_retencao_iva       numeric(10),
  -- 1: the occurrence of the settlement's returns
  devolucao             numeric(1) DEFAULT 0
);
CREATE INDEX ocorrencia_acerto_acerto ON orvik_pec.ocorrencia_acerto (id_acerto);

-- Returns (cattle given back) of a settlement.
CREATE SEQUENCE orvik_pec.sq_acerto_devolucao;
CREATE TABLE orvik_pec.acerto_devolucao (
  id_acerto_devolucao  numeric(10) PRIMARY KEY,
  id_acerto            numeric(10) NOT NULL REFERENCES orvik_pec.acerto ON DELETE CASCADE,
  id_especie_gado      numeric(10),
  quantidade           numeric(6) DEFAULT 0,
  valor_unitario       numeric(15,4) DEFAULT 0,
  valor_total          numeric(15,2) DEFAULT 0,
  -- 'C' heads at a unit value, 'V' an amount (legal entities only)
  tipo                 varchar(1) DEFAULT 'C'
);
CREATE INDEX acerto_devolucao_acerto ON orvik_pec.acerto_devolucao (id_acerto);

-- Advances of an order deducted in an incoming note (or a real settlement).
CREATE SEQUENCE orvik_pec.sq_adiantamento_nota_entrada;
CREATE TABLE orvik_pec.adiantamento_nota_entrada (
  id_adiantamento_nota_entrada  numeric(10) PRIMARY KEY,
  sequencial_nota_entrada       numeric(12),
  id_adiantamento_compra_gado   numeric(10),
  id_acerto                     numeric(10),
  sequencial_titulo_pagar       numeric(12),
  valor                         numeric(15,2) DEFAULT 0,
  -- the empenho the entry is booked under
  codigo_empenho               numeric(12)
);
CREATE INDEX adiantamento_nota_entrada_nota ON orvik_pec.adiantamento_nota_entrada (sequencial_nota_entrada);

-- Why a settlement was closed while advances of the rancher were pending.
CREATE SEQUENCE orvik_pec.sq_log_adiantamento;
CREATE TABLE orvik_pec.log_adiantamento (
  id_log_adiantamento  numeric(10) PRIMARY KEY,
  id_acerto            numeric(10),
  justificativa        varchar(400)
);

-- Advances chosen for an order until a save links them. Each connection sees
-- and clears only its own rows (a view over a table keyed by the server
-- process, as orvik.clausula_in).
CREATE TABLE orvik_pec.temp_adiantamento_nota_entrada_dados (
  sessao                       integer NOT NULL DEFAULT pg_backend_pid(),
  id_ordem_compra_gado         numeric(10),
  id_adiantamento_compra_gado  numeric(10),
  sequencial_titulo_pagar      numeric(12),
  valor                        numeric(15,2) DEFAULT 0,
  codigo_empenho               numeric(12),
  -- 'FINANCEIRO': an advance paid by the financial side (a payable)
  tipo                         varchar(20),
  -- 1: ID_ADIANTAMENTO_COMPRA_GADO carries the advance's payable key
  titulo_pagar                 numeric(1) DEFAULT 0,
  -- the most VALOR may take: what was available less the open reimbursement
  -- when the advance was chosen
  valor_maximo                 numeric(15,2)
);
CREATE INDEX temp_adiantamento_nota_sessao ON orvik_pec.temp_adiantamento_nota_entrada_dados (sessao);
CREATE VIEW orvik_pec.temp_adiantamento_nota_entrada AS
  SELECT id_ordem_compra_gado, id_adiantamento_compra_gado, sequencial_titulo_pagar, valor, codigo_empenho, tipo,
         titulo_pagar, valor_maximo
    FROM orvik_pec.temp_adiantamento_nota_entrada_dados WHERE sessao = pg_backend_pid();

-- Notes of a settlement: TIPO_NOTA 'F' the settlement's own incoming note,
-- 'J' a note issued by the rancher (one of the order's producer notes), 'C'
-- its complement, 'P' an own note entered in the settlement. A 'J', 'C' or
-- 'P' row gets its incoming note (SEQUENCIAL_NOTA_ENTRADA) from
-- pkg_acerto.gera_acerto_nota_fiscal once it is stored.
CREATE SEQUENCE orvik_pec.sq_acerto_nota_fiscal;
CREATE TABLE orvik_pec.acerto_nota_fiscal (
  id_acerto_nota_fiscal     numeric(10) PRIMARY KEY DEFAULT nextval('orvik_pec.sq_acerto_nota_fiscal'),
  id_acerto                 numeric(10) NOT NULL REFERENCES orvik_pec.acerto ON DELETE CASCADE,
  sequencial_nota_entrada   numeric(12),
  tipo_nota                 varchar(1),
  -- the note's value in the settlement (notes issued by others)
  valor                     numeric(15,2),
  especie                   varchar(5),
  serie                     varchar(3),
  numero_nota               varchar(20),
  base_icms                 numeric(15,2) DEFAULT 0,
  aliquota_icms             numeric(9,4) DEFAULT 0,
  data_emissao              date,
  data_entrada              date,
  chave_acesso              varchar(44),
  -- 4 producer's note, 1 separate note, 5 NF-e, 6 model 1
  modelo_documento_fiscal   numeric(2),
  categoria_nota_propria    numeric(10),
  categoria_complemento     numeric(10),
  observacao_nfe            varchar(4000),
  id_nota_fiscal_produtor   numeric(10),
  UNIQUE (id_acerto, sequencial_nota_entrada)
);
CREATE INDEX acerto_nota_fiscal_nota ON orvik_pec.acerto_nota_fiscal (sequencial_nota_entrada);

-- Incoming or outgoing notes of a settlement that were cancelled (the
-- e-document window and the settlement's notes list still show them).
CREATE TABLE orvik_pec.acerto_nota_cancelada (
  id_acerto                numeric(10) NOT NULL REFERENCES orvik_pec.acerto ON DELETE CASCADE,
  sequencial_nota_entrada  numeric(12),
  sequencial_nota_saida    numeric(12),
  CHECK (sequencial_nota_entrada IS NOT NULL OR sequencial_nota_saida IS NOT NULL),
  UNIQUE (id_acerto, sequencial_nota_entrada),
  UNIQUE (id_acerto, sequencial_nota_saida)
);

-- Species lines of a settlement's complement or own note (ID_ACERTO_NOTA_FISCAL).
CREATE SEQUENCE orvik_pec.sq_acerto_especie_complemento;
CREATE TABLE orvik_pec.acerto_especie_complemento (
  id_acerto_especie_complemento  numeric(10) PRIMARY KEY,
  id_acerto                      numeric(10) NOT NULL REFERENCES orvik_pec.acerto ON DELETE CASCADE,
  id_especie_gado                numeric(10),
  quantidade                     numeric(9,3) DEFAULT 0,
  valor_unitario                 numeric(15,4) DEFAULT 0,
  valor_total                    numeric(15,4) DEFAULT 0,
  id_acerto_nota_fiscal          numeric(10) REFERENCES orvik_pec.acerto_nota_fiscal ON DELETE CASCADE
);
CREATE INDEX acerto_especie_complemento_nota ON orvik_pec.acerto_especie_complemento (id_acerto_nota_fiscal);

-- Payment lines of a settlement; SITUACAO_PAGAMENTO 'C' settlement line, 'R' paid outside the note.
CREATE SEQUENCE orvik_pec.sq_acerto_forma_pagamento;
CREATE TABLE orvik_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento  numeric(10) PRIMARY KEY,
  id_acerto                  numeric(10) NOT NULL REFERENCES orvik_pec.acerto,
  sequencial_especie_titulo  numeric(10) REFERENCES orvik_fin.especie_titulo,
  data                       date NOT NULL,
  percentagem                numeric(9,4),
  valor                      numeric(15,2),
  situacao_pagamento         varchar(1) DEFAULT 'C',
  -- the payable the settlement's close made of the line; a line whose payable
  -- is deleted waits for the next close again
  sequencial_titulo_pagar    numeric(12) REFERENCES orvik_fin.titulo_pagar ON DELETE SET NULL,
  -- set on a line paid by a return occurrence
  id_historico_ocorrencia_dev  numeric(10),
  -- payment form of ORVIK_MAT.FORMA_PAGAMENTO (its days)
  codigo_forma_pagamento       numeric(10),
  -- the line's shares of the settlement's deducted advances and occurrence balance
  valor_adiantamento           numeric(15,4) DEFAULT 0,
  valor_ocorrencia             numeric(15,4) DEFAULT 0,
  -- deduction for returns
  valor_abatimento_dev         numeric(15,2) DEFAULT 0,
  -- budget commitment (a ledger account with the unified chart of accounts)
  codigo_empenho               numeric(12),
  -- the incoming note the line pays
  sequencial_nota_entrada      numeric(12),
  -- non-zero on lines of a complement note of occurrences (kept when lines are recreated)
  nota_ocorrencia_complemento  numeric(12) DEFAULT 0
);
CREATE INDEX acerto_forma_pagamento_acerto ON orvik_pec.acerto_forma_pagamento (id_acerto);
CREATE INDEX acerto_forma_pagamento_titulo ON orvik_pec.acerto_forma_pagamento (sequencial_titulo_pagar);

-- Free-text items of an incoming note. A unit "KG" prices the weight.
CREATE SEQUENCE orvik_pec.sq_item_descricao_nota;
CREATE TABLE orvik_pec.item_descricao_nota (
  id_item_descricao_nota          numeric(12) PRIMARY KEY,
  sequencial_nota_entrada         numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  descricao                       varchar(4000),
  -- the species of a settlement's return item, its operation and ICMS data
  id_especie_gado                 numeric(10),
  codigo_natureza_operacao        numeric(5,3),
  situacao_tributaria_icms        varchar(3),
  icms_diferido                   numeric(9,4),
  codigo_unidade_medida           varchar(6),
  quantidade                      numeric DEFAULT 0,
  peso                            numeric(15,3) DEFAULT 0,
  valor_unitario                  numeric(15,4) DEFAULT 0,
  valor_total_item                numeric(15,2),
  codigo_situacao_tributaria      varchar(3),
  aliquota_icms                   numeric(9,4) DEFAULT 0,
  reducao_icms                    numeric(9,4) DEFAULT 0,
  situacao_tributaria_ipi         varchar(3),
  aliquota_ipi                    numeric(9,4) DEFAULT 0,
  valor_ipi                       numeric(15,2) DEFAULT 0,
  id_classificacao_fiscal         numeric(10),
  codigo_base_credito_piscofins   numeric(4),
  codigo_tipo_credito_piscofins   numeric(4),
  situacao_tributaria_pis         varchar(3),
  situacao_tributaria_cofins      varchar(3),
  base_calculo_pis                numeric(15,2),
  base_calculo_cofins             numeric(15,2),
  aliquota_percentual_pis         numeric(9,4),
  aliquota_percentual_cofins      numeric(9,4),
  valor_pis_nfe                   numeric(15,2),
  valor_cofins_nfe                numeric(15,2),
  cred_presumido_piscofins        numeric(15,2),
  -- ICMS and IPI of the NF-e
  modalidade_base_icms         numeric(1),
  base_calculo_icms            numeric(15,2),
  aliquota_icms_nfe            numeric(9,4),
  valor_icms_nfe               numeric(15,2),
  base_calculo_ipi             numeric(15,2)
);
CREATE INDEX item_descricao_nota_nota ON orvik_pec.item_descricao_nota (sequencial_nota_entrada);

-- Cattle-species lines of an incoming note (head count and value per head).
CREATE SEQUENCE orvik_pec.sq_item_especie_nota;
CREATE TABLE orvik_pec.item_especie_nota (
  id_item_especie_nota            numeric(12) PRIMARY KEY,
  sequencial_nota_entrada         numeric(12) NOT NULL REFERENCES orvik_mat.nota_entrada ON DELETE CASCADE,
  id_especie_gado                 numeric(10) REFERENCES orvik_pec.especie_gado,
  -- in the note's unit: kilograms, or heads (rendering can count half a head)
  quantidade                      numeric DEFAULT 0,
  valor_unitario                  numeric(15,2) DEFAULT 0,
  valor_total                     numeric(15,2) DEFAULT 0,
  codigo_unidade_medida           varchar(6),
  codigo_situacao_tributaria      varchar(3),
  aliquota_icms                   numeric(9,4) DEFAULT 0,
  reducao_base_icms               numeric(9,4) DEFAULT 0,
  base_calculo_icms               numeric(15,2) DEFAULT 0,
  situacao_tributaria_ipi         varchar(3),
  base_calculo_ipi                numeric(15,2) DEFAULT 0,
  aliquota_ipi_nfe                numeric(9,4) DEFAULT 0,
  valor_ipi_nfe                   numeric(15,2) DEFAULT 0,
  situacao_tributaria_pis         varchar(3),
  situacao_tributaria_cofins      varchar(3),
  base_calculo_pis                numeric(15,2),
  aliquota_percentual_pis         numeric(9,4),
  valor_pis_nfe                   numeric(15,2),
  base_calculo_cofins             numeric(15,2),
  aliquota_percentual_cofins      numeric(9,4),
  valor_cofins_nfe                numeric(15,2),
  codigo_base_credito_piscofins   numeric(4),
  codigo_tipo_credito_piscofins   numeric(4),
  cred_presumido_piscofins        numeric(15,2),
  -- operation, ICMS situation and deferred ICMS of the item (what a settlement's return items copy)
  codigo_natureza_operacao        numeric(5,3),
  situacao_tributaria_icms        varchar(3),
  icms_diferido                   numeric(9,4),
  -- heads of the item when its quantity is in another unit; 1 marks an early-steer incentive item
  quantidade_cabecas              numeric(10),
  incentivo_precoce               numeric(1) DEFAULT 0,
  -- ICMS of the NF-e: base modality, rate and value; tax substitution (modality, base, rate, value)
  modalidade_base_icms         numeric(1),
  aliquota_icms_nfe            numeric(9,4),
  valor_icms_nfe               numeric(15,2),
  modalidade_base_st           numeric(1),
  base_calculo_st              numeric(15,2),
  aliquota_st                  numeric(9,4),
  valor_st                     numeric(15,2)
);
CREATE INDEX item_especie_nota_nota ON orvik_pec.item_especie_nota (sequencial_nota_entrada);

-- Road freight bills (CT-RC) and what they carry. SITUACAO 'P' pending (the
-- default: the list's insert does not write it), 'I' printed, 'C' cancelled;
-- LIBERADO 1 released for CT-e emission; SITUACAO_CTE 'D' in preparation,
-- 'A' authorised. The generated notes and titles are written by
-- pkg_frete_ctrc.gera_nota and removed by desfazer_nota.
CREATE SEQUENCE orvik_pec.sq_frete_ctrc;
CREATE TABLE orvik_pec.frete_ctrc (
  id_frete_ctrc                   numeric(12) PRIMARY KEY,
  codigo_empresa                  numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  numero_ctrc                     numeric(10),
  serie                           varchar(3),
  data_emissao                    date,
  codigo_frete                    numeric(10) DEFAULT 0,
  empresa_origem_frete            numeric(4),
  situacao                        varchar(1) DEFAULT 'P',
  liberado                        numeric(1) DEFAULT 0,
  situacao_cte                    varchar(1) DEFAULT 'D',
  tipo_conhecimento               varchar(1),
  tipo_servico                    numeric(1),
  quempaga                        numeric(1),
  id_entidade_remetente           numeric(10),
  propriedade_rural_remetente     numeric(1) DEFAULT 0,
  id_propriedade_remetente        numeric(10),
  id_entidade_destinatario        numeric(10),
  propriedade_rural_destinatario  numeric(1) DEFAULT 0,
  id_propriedade_destinatario     numeric(10),
  endereco_destinatario           varchar(100),
  cidade_destinatario             varchar(60),
  uf_destinatario                 varchar(2),
  id_entidade_consignatario       numeric(10),
  endereco_consignatario          varchar(100),
  cidade_consignatario            varchar(60),
  uf_consignatario                varchar(2),
  id_cidade_coleta                numeric(10),
  id_cidade_entrega               numeric(10),
  data_previsao_entrega           date,
  data_retorno                    date,
  tipo_viagem                     varchar(1),
  marca_veiculo                   varchar(30),
  placa                           varchar(8),
  placa_carreta                   varchar(8),
  uf_placa                        varchar(2),
  id_cidade_placa                 numeric(10),
  codigo_veiculo                  numeric(10),
  codigo_motorista                numeric(10),
  transportadora                  numeric(10),
  id_viagem_transportadora        numeric(10),
  numero_rntrc                    varchar(20),
  id_natureza_carga               numeric(10),
  qtde_volumes                    numeric(10),
  especie                         varchar(30),
  peso_fatura                     numeric(15,3),
  m3_litros                       numeric(15,3),
  unidade_medida                  numeric(1),
  total_fatura                    numeric(15,2),
  sequencial_nota_saida           numeric(12),
  nota_saida_transportada         numeric(10),
  serie_nf_transportada           varchar(3),
  emissao_nf_transportada         date,
  total_nf_transportada           numeric(15,2),
  modelo_nf_transportada          varchar(2),
  nota_propria                    numeric(1),
  peso_frete                      numeric(15,3),
  id_preco_frete                  numeric(10),
  tipo_preco                      numeric(1),
  valor_subtotal                  numeric(15,2),
  valor_sec_cat                   numeric(15,2),
  valor_despesas                  numeric(15,2),
  valor_pedagio                   numeric(15,2),
  valor_outros                    numeric(15,2),
  valor_total                     numeric(15,2),
  base_calculo                    numeric(15,2),
  aliquota                        numeric(7,4),
  aliquota_reducao                numeric(7,4),
  valor_icms                      numeric(15,2),
  situacao_tributacao_icms        varchar(3),
  codigo_natureza_operacao        numeric(5,3),
  seguradora                      varchar(60),
  numero_apolice                  varchar(30),
  averbacao                       varchar(30),
  responsavel_seguro              numeric(1),
  sequencial_nota_entrada         numeric(12),
  sequencial_nota_saida_frete     numeric(12),
  -- the receivable of the bill's titles (pkg_frete_ctrc.gera_nota)
  sequencial_titulo_receber       numeric(12),
  data_inclusao                   timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario_inclusao                varchar(63) DEFAULT session_user,
  alterado                        numeric(1) DEFAULT 0,
  usuario_alteracao               varchar(63),
  data_cancelamento               timestamp(0),
  usuario_cancelamento            varchar(63),
  observacao                      varchar(200),
  tipo_frete                      varchar(1),
  -- numbers (NOTA_SAIDA) of the outgoing notes the bill carries, separated by commas
  notas_manifesto                 varchar(4000)
);
CREATE INDEX frete_ctrc_empresa_emissao ON orvik_pec.frete_ctrc (codigo_empresa, data_emissao);
-- A bill number is given once per company and series.
CREATE UNIQUE INDEX frete_ctrc_numero ON orvik_pec.frete_ctrc (codigo_empresa, serie, numero_ctrc);

-- Notes carried by a bill; all of one bill have one model ('55' NF-e, '1A'
-- paper note, always a third party's).
CREATE SEQUENCE orvik_pec.sq_frete_ctrc_nota;
CREATE TABLE orvik_pec.frete_ctrc_nota (
  id_frete_ctrc_nota        numeric(12) PRIMARY KEY,
  id_frete_ctrc             numeric(12) NOT NULL REFERENCES orvik_pec.frete_ctrc ON DELETE CASCADE,
  sequencial_nota_saida     numeric(12),
  nota_fiscal_propria       numeric(1),
  serie                     varchar(3),
  numero_documento          numeric(10),
  data_emissao              date,
  base_calculo_icms         numeric(15,2),
  valor_icms                numeric(15,2),
  base_calculo_icms_st      numeric(15,2),
  valor_icms_st             numeric(15,2),
  valor_produtos            numeric(15,2),
  valor_total_nf            numeric(15,2),
  codigo_natureza_operacao  numeric(5,3),
  modelo_nf                 varchar(2),
  chave_acesso_nfe          varchar(44)
);
CREATE INDEX frete_ctrc_nota_frete ON orvik_pec.frete_ctrc_nota (id_frete_ctrc);

-- Freight prices per company: TIPO_FRETE 1 meat, 2 meal, 3 tallow; VALOR_FRETE a tonne.
CREATE TABLE orvik_pec.preco_frete (
  id_preco_frete      numeric(10) PRIMARY KEY,
  codigo_empresa      numeric(4) NOT NULL REFERENCES orvik_fis.empresa,
  complemento_cidade  varchar(100),
  tipo_frete          numeric(1),
  valor_frete         numeric(15,2),
  valor_pedagio       numeric(15,2)
);

-- Cargo natures; the accounting defaults that the title dialog imposes when set.
CREATE TABLE orvik_pec.natureza_carga (
  id_natureza_carga       numeric(10) PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  situacao                varchar(1) DEFAULT 'A',
  inclui_titulo_pagar     numeric(1) DEFAULT 0,
  codigo_empenho_pagar    numeric(12),
  codigo_empenho_receber  numeric(12),
  objeto_custo_pagar      numeric(10),
  objeto_custo_receber    numeric(10)
);

-- Truck weighings of the shipped loads (ROMANEIO.ID_PESAGEM).
CREATE TABLE orvik_pec.pesagem (
  id_pesagem    numeric(12) PRIMARY KEY,
  data_pesagem  timestamp(0),
  placa         varchar(8),
  peso_bruto    numeric(12,3),
  peso_tara     numeric(12,3),
  -- a standalone outgoing note takes its weights and plate from a weighing of
  -- its company; CANCELADO 1 cancelled
  codigo_empresa  numeric(4),
  peso_liquido    numeric(12,3),
  uf_placa        varchar(2),
  cancelado       numeric(1) DEFAULT 0,
  data_criacao    timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  observacao      varchar(400)
);

-- Cargo manifests of a freight bill: SITUACAO 'G' generated, 'I' printed, 'C'
-- cancelled. NUMERO_MANIFESTO is one sequence over every company, taken under
-- a lock when a manifest is first stored; the index keeps it unique.
CREATE SEQUENCE orvik_pec.sq_manifesto_carga;
CREATE TABLE orvik_pec.manifesto_carga (
  id_manifesto_carga    numeric(12) PRIMARY KEY,
  numero_manifesto      numeric(10),
  data_emissao          date,
  situacao              varchar(1),
  usuario_emissao       varchar(63),
  usuario_cancelamento  varchar(63),
  data_cancelamento     timestamp(0),
  motivo_cancelamento   varchar(200),
  usuario_reemissao     varchar(63),
  observacao            varchar(500),
  id_frete_ctrc         numeric(12),
  codigo_empresa        numeric(4)
);
CREATE UNIQUE INDEX manifesto_carga_numero ON orvik_pec.manifesto_carga (numero_manifesto);
CREATE INDEX manifesto_carga_frete ON orvik_pec.manifesto_carga (id_frete_ctrc);

CREATE SEQUENCE orvik_pec.sq_item_manifesto_carga;
CREATE TABLE orvik_pec.item_manifesto_carga (
  id_item_manifesto_carga  numeric(12) PRIMARY KEY,
  sequencial_nota_saida    numeric(12),
  valor_nota               numeric(15,2),
  id_manifesto_carga       numeric(12) REFERENCES orvik_pec.manifesto_carga ON DELETE CASCADE
);
CREATE INDEX item_manifesto_carga_manifesto ON orvik_pec.item_manifesto_carga (id_manifesto_carga);

-- Deboning weighings: an input batch (a quarter's LOTE_ENTRADA, or a batch of
-- an intermediate production table) consumed by a production order; the
-- slaughter record of the quarter when it came straight from slaughter.
CREATE TABLE orvik_pec.pesagem_desossa (
  id_pesagem_desossa  numeric(12) PRIMARY KEY,
  id_ordem_producao   numeric(12) NOT NULL,
  id_lote_entrada     numeric(12) NOT NULL,
  id_registro_abate   numeric(12),
  data_movimento      timestamp(0)
);
CREATE INDEX pesagem_desossa_ordem ON orvik_pec.pesagem_desossa (id_ordem_producao);

-- Animal transit documents of a cattle receipt.
CREATE TABLE orvik_pec.gta (
  id_gta               numeric(12) PRIMARY KEY,
  id_recebimento_gado  numeric(12) NOT NULL REFERENCES orvik_pec.recebimento_gado ON DELETE CASCADE,
  numero_gta           numeric(12)
);
