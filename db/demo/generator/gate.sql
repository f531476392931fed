-- Typed between the purchase and the settlement steps of db/demo/generate (the purchase windows have made orders
-- 301-306 and lots 3001-3006): order 305's cattle arriving without a producer note, and what is still written by
-- hand (order 301's real settlement and the pauta species of the lots' price lines).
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

-- A real settlement of order 301 with its line, reached through the invoicing shortcuts.
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, valor_bruto,
       icms_origem, aliquota_funrural, valor_funrural, valor_adiantamento, valor_liquido, valor_despesas,
       adiantamento_compra, situacao_acerto, encerrado) VALUES
  (3071, 301, CURRENT_DATE, 'faturamento', 1, 12000.00, 0, 0, 0, 0, 12000.00, 0, 0, 'R', 0);
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
       sequencial_especie_titulo, data, percentagem, valor, valor_adiantamento, valor_ocorrencia, codigo_empenho,
       situacao_pagamento) VALUES
  (3071, 3071, 1, 5, CURRENT_DATE, 100, 12000.00, 0, 0, 2101001, 'R');

-- The pauta recalculation: the priced lots of orders 301-305 on the state's
-- pauta of their note species.
UPDATE orvik_pec.lote_abate_preco SET especie_pauta = id_especie_gado_nota
 WHERE id_lote_abate IN (SELECT id_lote_abate FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado BETWEEN 301 AND 305)
   AND especie_pauta IS NULL;
