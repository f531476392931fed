-- Typed between the purchase and the settlement steps of db/demo/generate (the purchase windows have made orders
-- 301-306 and lots 3001-3006): order 305's cattle arriving without a producer note, and what is still written by
-- hand (order 301's lot marked real and the pauta species of the lots' price lines).
-- Order 305's heads were received into a pen without a producer note (the invoicing list shows it only with
-- "Visualiza Todos"); the reception marks the order received. The other orders' cattle arrive through the flows'
-- yard step.
UPDATE orvik_pec.ordem_compra_gado SET situacao = 'RE' WHERE id_ordem_compra_gado = 305;
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
       id_entidade_proprietario, data_recebimento)
SELECT 3000 + o.id_ordem_compra_gado - 300, o.id_ordem_compra_gado, o.id_propriedade_rural, o.id_entidade_proprietario,
       o.data_abate - 1
  FROM orvik_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 305;
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
SELECT 3000 + i.id_ordem_compra_gado - 300, 3000 + i.id_ordem_compra_gado - 300, i.id_especie_gado, i.quantidade
  FROM orvik_pec.item_ordem_compra_gado i WHERE i.id_ordem_compra_gado = 305;
INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
       quantidade)
SELECT 3000 + i.id_ordem_compra_gado - 300, 3000 + i.id_ordem_compra_gado - 300, 3000 + i.id_ordem_compra_gado - 300,
       'C' || (i.id_ordem_compra_gado - 300), i.quantidade
  FROM orvik_pec.item_ordem_compra_gado i WHERE i.id_ordem_compra_gado = 305;

-- Order 301's lot is a real one (settled without a note): the slaughter floor's program marks it, no window of
-- this system does; the settlement step settles it through the invoicing shortcuts' real settlements.
UPDATE orvik_pec.lote_abate SET situacao_lote = 'R' WHERE id_ordem_compra_gado = 301;

-- The pauta recalculation: the priced lots of orders 301-305 on the state's
-- pauta of their note species.
UPDATE orvik_pec.lote_abate_preco SET especie_pauta = id_especie_gado_nota
 WHERE id_lote_abate IN (SELECT id_lote_abate FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado BETWEEN 301 AND 305)
   AND especie_pauta IS NULL;

-- Around the orders of the planner the purchase windows made: the property monitoring service's requests (an
-- outside service's answers), order 107's price release and order 101's sale contract.
INSERT INTO orvik_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado,
       id_propriedade_rural, id_solicitacao, data_solicitacao, situacao_solicitacao, situacao_monitoramento) VALUES
  (1, 101, 1, '88121', CURRENT_DATE - 6, '2', '1'),
  (2, 105, 2, '88122', CURRENT_DATE - 4, '1', NULL),
  (3, 103, 4, '88130', CURRENT_DATE - 2, '2', '3');
ALTER SEQUENCE orvik_pec.sq_ordem_compra_monitoramento RESTART WITH 4;
INSERT INTO orvik_pec.liberacao_cota (codigo_empresa, id_ordem_compra_gado, id_especie_gado, forma_pagamento,
       data_vencimento, valor_arroba_liberado, usuario) VALUES (1, 107, 2, 'VI', CURRENT_DATE, 320.00, 'gerente');
INSERT INTO orvik_pec.ordem_compra_gado_contrato (id_ordem_compra_gado, id_contrato) VALUES (101, 1);
