-- Demo data of the e-document manager window (loaded after the seeds whose
-- rows it completes): the company's manager at a placeholder address (port 1:
-- nothing answers, the window says so and opens) and a purchase order whose
-- closed settlement has its own note in typing and its entered note in
-- processing.
INSERT INTO orvik_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
       edoc_delimitador, edoc_motivos_contingencia, qtd_dias_notificacao, ativa_controle_epec, controle_epec_intervalo)
VALUES (1, '127.0.0.1', '1', 'DEMO', 'demo', 'trocar', '|', 'Sefaz fora do ar;Sem acesso à internet', 50, 0, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE orvik_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 1;

INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao) VALUES (4901, 1, 'F');
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, data_emissao, valor_total) VALUES
  (4901, 1, 5003, 4901, '1', 'NFE', CURRENT_DATE, 108000.00),
  (4902, 1, 5003, 4902, '1', 'NFE', CURRENT_DATE, 8000.00);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, encerrado, situacao_acerto)
VALUES (4901, 4901, CURRENT_DATE, 1, 'E');
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota)
VALUES (4901, 4901, 4901, 'F'), (4902, 4901, 4902, 'P');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento,
       sequencial_nota, numero_documento, serie, especie, data_emissao, valor_total, razao_social, origem, emitente)
VALUES
  (4901, 1, 'D', 1, 0, 4901, '4901', '1', 'NFE', CURRENT_DATE, 108000.00, 'Pecuarista Demonstração', 'FE', 0),
  (4902, 1, 'P', 1, 0, 4902, '4902', '1', 'NFE', CURRENT_DATE, 8000.00, 'Pecuarista Demonstração', 'FE', 0);
