-- Demo data for the run command.
INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (1);
INSERT INTO orvik.parameters (name) VALUES ('orvik');
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual,
                               endereco, cidade, uf, fax, codigo_pais, ramo_atividade)
VALUES (1, 'Frigorífico Boa Vista Ltda', 'Boa Vista', '12.345.678/0001-95', '28.345.678-1',
        'Rodovia BR-163, km 12', 'Campo Grande', 'MS', '(67) 3321-0000', 55, 'Frigorífico');
INSERT INTO orvik.usuario_direito (usuario, no_insert, no_update, no_delete) VALUES
  ('orvik', 0, 0, 0), ('comprador', 0, 0, 1), ('gerente', 0, 0, 0);
