-- Typed after the sales phase of db/demo/generate (the invoicing and finance windows have made titles 1-7):
-- the remittance that asked the bank for title 2's write-off (so the title can no longer be deleted), which no
-- step of the producer writes yet.
INSERT INTO orvik_fin.remessa (sequencial_remessa, numero_remessa, data) VALUES (1, 1, CURRENT_DATE - 18);
INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber, data, usuario,
       usuario_criacao, data_criacao, complemento, observacao, sequencial_remessa) VALUES
  (1, 2, CURRENT_DATE - 18, 1, 'orvik', CURRENT_DATE - 18, '.', 'Baixa solicitada ao banco', 1);
