-- Demo data of the e-document window's expedition file: one expedition layout
-- of each file kind, a customer who receives the file of each invoiced note by
-- e-mail in the ";" layout (switch ID_LAYOUT_ARQUIVO_EXP_REC to 5401-5406 to
-- see the others), and one of its notes with two weighed boxes, in typing.
INSERT INTO orvik.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (7, 'Arquivo de Expedição', 'expedicao@frigorifico.example.invalid')
ON CONFLICT (id_processo_notificacao) DO NOTHING;
INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (5401, 7, 'Arquivo de expedição do pedido <NUMERO_PEDIDO>', 'Segue em anexo o arquivo da expedição.');
UPDATE orvik_ven.parametros SET id_auto_texto_exped_fat_email = 5401 WHERE codigo_empresa = 1;

INSERT INTO orvik_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, expedicao, formato) VALUES
  (5401, 'Expedição separada por ponto e vírgula', 1, 1, 'P'),
  (5402, 'Expedição separada por vírgula', 1, 1, 'T'),
  (5403, 'Expedição de largura fixa', 1, 1, 'F'),
  (5404, 'Expedição separada por barra vertical', 1, 1, 'I'),
  (5405, 'Expedição em planilha CSV', 1, 1, 'E'),
  (5406, 'Expedição em JSON', 1, 1, 'J');
ALTER SEQUENCE orvik_ven.sq_layout_arquivo_exp_rec RESTART WITH 5407;
INSERT INTO orvik_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem)
SELECT L.id, F.campo, F.formato, F.ordem
  FROM (VALUES (5401), (5402), (5403), (5404), (5405), (5406)) AS L (id)
  CROSS JOIN (VALUES ('TEXTO_FIXO_1', 'EXP', 10), ('NUMERO_NOTA', '000000000', 20),
                     ('DATA_EMISSAO', 'yyyymmdd', 30), ('HORA_EMISSAO', 'HH24MI', 40),
                     ('CODIGO_PRODUTO', '000000', 50), ('DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXXXXXXX', 60),
                     ('LOTE', 'XXXXXXXXXX', 70), ('NUMERO_CAIXA', '9999999999', 80),
                     ('PESO_LIQUIDO', '000000,000', 90), ('DATA_PRODUCAO', 'dd/mm/yyyy', 100)) AS F (campo, formato, ordem);

INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (5401, 'Atacado Demonstração Expedição', 1);
INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email)
VALUES (5401, 'FA', 'faturamento@atacado.example.invalid');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, cgc, id_entidade,
       enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec)
VALUES (5401, 'Atacado Demonstração Expedição Ltda', 'Atacado Expedição', 'MS', '11.222.333/0001-81', 5401, 1, 5401);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, situacao)
VALUES (5401, 1, 5401, 'I');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento,
       sequencial_nota_saida, numero_documento, serie, especie, data_emissao, data_hora_emissao, valor_total,
       razao_social, id_entidade)
VALUES (5401, 1, 'D', 1, 1, 5401, '5401', '1', 'NFE', CURRENT_DATE, LOCALTIMESTAMP(0), 2100.00,
        'Atacado Demonstração Expedição Ltda', 5401);
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
       quantidade, peso, valor_unitario)
VALUES (5401, 5401, 2, 2, 70.5, 29.80);
INSERT INTO orvik_ven.item_saida_produto_lote (sequencial_item_saida_produto, lote, peso, numero_caixa, data_producao)
VALUES (5401, 'L5401', 35.25, 1, CURRENT_DATE - 2), (5401, 'L5401', 35.25, 2, CURRENT_DATE - 2);
