-- Schema ORVIK_RH: employees. SITUACAO 'A' active.
CREATE TABLE orvik_rh.funcionario (
  id_funcionario                 numeric(10) PRIMARY KEY,
  id_entidade                    numeric(10),
  nome                           varchar(100) NOT NULL,
  username                       varchar(63),
  -- may show the carcass weighing generator of the order editor ("Visualizar Tudo")
  gera_pesagem_carcaca           numeric(1) DEFAULT 0,
  -- settlement rights: release a closed settlement, change the bonus programme
  liberar_acerto                 numeric(1) DEFAULT 0,
  alterar_programa_bonus         numeric(1) DEFAULT 0,
  situacao                       varchar(1) DEFAULT 'A',
  -- may type an additional value when closing a freight
  permite_valor_adicional_frete  numeric(1) DEFAULT 0,
  -- may manifest CT-e (null counts as 1)
  cte_permitir_faturar           numeric(1),
  -- 0: sees only the payables he created
  visualizar_titulo_pagar        numeric(1) DEFAULT 1,
  visualizar_titulo_receber      numeric(1) DEFAULT 1,
  -- '1': may change the parties and values of a manual receivable
  alterar_titulo                 varchar(1) DEFAULT '0',
  -- may delete collection instructions of receivables
  permite_excluir_instrucoes     numeric(1) DEFAULT 0,
  -- 1: may undo receivable settlements
  cancelar_liquidacao            numeric(1) DEFAULT 0,
  -- may change the cost distribution of payables
  alterar_distribuicao           numeric(1) DEFAULT 0,
  permite_excluir_distrib_fin    numeric(1) DEFAULT 0,
  -- may delete occurrences of payables
  permite_excluir_ocorrencia     numeric(1) DEFAULT 0,
  codigo_funcionario             numeric(10),
  -- the employee's function (the driver's is CONFIG_ORVIK.CODIGO_FUNCAO_MOTORISTA)
  codigo_funcao                  numeric(6),
  -- purchase-order rights: see the slaughter lots, change lot prices, cancel
  -- an order, change the discount tables, change a negotiated value
  permissao_ordem_compra_gado    numeric(1) DEFAULT 1,
  permite_alterar_precos_lote    numeric(1) DEFAULT 0,
  cancelar_ordem_compra_gado     numeric(1) DEFAULT 0,
  altera_tab_desconto_gado       numeric(1) DEFAULT 0,
  alterar_valor_negociado        numeric(1) DEFAULT 0,
  -- e-documents: 'V' merged boletos are opened on screen instead of printed
  modo_emissao_documento_edoc    varchar(1),
  -- the trip-monitoring provider's code of the employee as driver or delivery assistant
  id_motorista_trafegus          varchar(40),
  -- the driver's licence, its expiry and the social-security number (PIS)
  cnh                            varchar(20),
  validade_cnh                   date,
  numero_pis                     varchar(14),
  -- invoiced notes: may add, change and delete them by hand; may cancel them
  alterar_nota_saida             numeric(1) DEFAULT 0,
  cancelar_pedido                numeric(1) DEFAULT 0,
  -- orders: 1 sees every order and region (0 only his regions'); 1 may change orders
  visualizar_pedidos             numeric(1) DEFAULT 0,
  alterar_pedidos                numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX funcionario_codigo ON orvik_rh.funcionario (codigo_funcionario);
CREATE UNIQUE INDEX funcionario_username ON orvik_rh.funcionario (username);

CREATE VIEW orvik_rh.v_funcionario_ativo AS
  SELECT id_funcionario, id_entidade, nome, username, situacao, permite_valor_adicional_frete
  FROM orvik_rh.funcionario WHERE situacao = 'A';

-- Social-security payment codes (GPS) of the payment instructions' tax pages.
CREATE TABLE orvik_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss  numeric(10) PRIMARY KEY,
  codigo                       numeric(6) NOT NULL,
  descricao                    varchar(1000)
);
