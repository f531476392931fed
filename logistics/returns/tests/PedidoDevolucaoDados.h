/*
 * Supplies one SQL script that fills an empty test schema with companies, people, prices and the
 * permission links between them. A test fixture runs it once, before its own inserts, which then
 * refer to these keys (an order of client 80 and agent 30, for instance). Changing a key here
 * therefore breaks the fixtures that name it.
 */
#pragma once
// The commercial data the return order tests share: agent 30 (entity code 110)
// sells to client 80 (entity code 220; client 81 is another agent's) of region 5
// and situation 1, with category 70, price table number 9 (key 90), payment
// condition "30D" and species 60, for company 1.

namespace orvik::logistics::testing {

// The order of the inserts matters: a row comes after the rows it refers to. Several rows exist to
// be filtered out, as they have no link to the agent: category 72 has neither an agent nor a
// client link, 71 is linked only to client 80, price table 91 and species 61 lack a link to agent
// 30, and condition 41 has none to situation 1. The closing setval makes the next order key 4001,
// well above the fixed keys that tests insert by hand, such as 500.
inline const char *const kDadosComerciais = R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um');
INSERT INTO orvik_ven.parametros (codigo_empresa, filtro_categoria_pedido) VALUES (1, 0);
INSERT INTO orvik.config_orvik (controla_numeracao_pedido) VALUES (0);
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, fantasia) VALUES
  (10, 110, 'Agente Um Ltda', 'Agente Um'), (20, 220, 'Açougue São João Ltda', 'Açougue São João'),
  (21, 221, 'Mercado Dois Ltda', 'Mercado Dois');
INSERT INTO orvik_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (5, 'Norte'), (6, 'Sul');
INSERT INTO orvik_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (1, 'Normal');
INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
  VALUES (40, '30D', '30 dias'), (41, '60D', '60 dias');
INSERT INTO orvik_fin.condicao_situacao VALUES (1, 40);
INSERT INTO orvik_fin.representante (codigo_representante, razao_social, id_entidade, venda_padrao)
  VALUES (30, 'Agente Um Ltda', 10, 'V');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade, sequencial_regiao_venda,
  sequencial_situacao_cliente) VALUES (80, 'Açougue São João Ltda', 20, 5, 1), (81, 'Mercado Dois Ltda', 21, 5, 1);
INSERT INTO orvik_fin.cliente_representante VALUES (80, 30);
INSERT INTO orvik_fin.regiao_representante VALUES (5, 30);
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (60, 'Boleto', 'CO'),
  (61, 'Carteira', 'CA');
INSERT INTO orvik_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (30, 60);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permissao_empresa) VALUES
  (70, 'Venda', 0), (71, 'Venda Cliente', 0), (72, 'Sem Vínculo', 0), (73, 'Outra Empresa', 1);
INSERT INTO orvik_ven.categoria_pedido_representante VALUES (70, 30), (73, 30);
INSERT INTO orvik_ven.categoria_pedido_cliente VALUES (71, 80);
INSERT INTO orvik_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa) VALUES
  (90, 9, 'Tabela Nove', 1), (91, 8, 'Tabela Oito', 1);
INSERT INTO orvik_ven.tabela_preco_representante VALUES (90, 30);
INSERT INTO orvik_ven.secao_comercial (id_secao_comercial, descricao) VALUES (1, 'Varejo'), (2, 'Atacado');
SELECT setval('orvik_ven.sq_pedido', 4000);
)SQL";

} // namespace orvik::logistics::testing
