-- Typed after the sales phase of db/demo/generate (the invoicing and finance windows have made titles 1-7):
-- the collection follow-up of the titles, which no step of the producer writes yet. Title 2's write-off was
-- asked of the bank in a remittance (so it can no longer be deleted); title 3, overdue, has the collection
-- clerks' comments.
INSERT INTO orvik_fin.remessa (sequencial_remessa, numero_remessa, data) VALUES (1, 1, CURRENT_DATE - 18);
INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber, data, usuario,
       usuario_criacao, data_criacao, complemento, observacao, sequencial_remessa) VALUES
  (1, 2, CURRENT_DATE - 18, 1, 'orvik', CURRENT_DATE - 18, '.', 'Baixa solicitada ao banco', 1);
INSERT INTO orvik_fin.comentario_titulo_receber (sequencial_titulo_receber, comentario, data_ocorrencia, usuario,
       data_prox_ocorrencia) VALUES
  (3, '**Ligação** ao financeiro: pagamento prometido para a próxima semana.', CURRENT_DATE - 10, 'orvik',
   CURRENT_DATE - 3),
  (3, 'Promessa não cumprida; enviado lembrete por e-mail.', CURRENT_DATE - 2, 'gerente', CURRENT_DATE + 5);

