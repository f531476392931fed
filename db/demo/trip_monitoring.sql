-- Trip monitoring (loaded after the sales parameters, carriers and clients of the
-- other demo files): the head office sends its loads to Trafegus, the branch to
-- Pathfind. The provider addresses are placeholders until the plant's contracts
-- give the real ones, and the credentials are to be typed in the console.
UPDATE orvik_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 40, codigo_pgr_padrao = '1001'
 WHERE codigo_empresa = 1;
UPDATE orvik_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 41 WHERE codigo_empresa = 2;
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES
  (40, 'TRAFEGUS', 'https://trafegus.example.invalid/ws', 'boavista', NULL, NULL),
  (41, 'PATHFIND', 'https://pathfind.example.invalid/api', 'boavista', NULL, 'BOAVISTA');
INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES
  (40, 'Authenticate', '/'), (40, 'BuscarVeiculo', '/veiculo/'), (40, 'EnviarVeiculo', '/veiculo'),
  (40, 'BuscarMotorista', '/motorista/'), (40, 'EnviarMotorista', '/motorista'),
  (40, 'BuscarAjudante', '/ajudante/'), (40, 'EnviarAjudante', '/ajudante'),
  (40, 'BuscarTransportador', '/transportador/'), (40, 'EnviarTransportador', '/transportador'),
  (40, 'InserirViagem', '/viagem'), (40, 'AtualizarViagem', '/viagem/:id_viagem'),
  (40, 'cancelarViagem', '/viagem/:id_viagem'),
  (41, 'Authenticate', '/login'), (41, 'confirmarCarregamento', '/routes/loading'),
  (41, 'consultarliberacaoViagem', '/routes/:idRoute/release'), (41, 'liberarViagem', '/routes/:idRoute/release'),
  (41, 'consultaliberacaoViagem', '/routes/:idRoute/release'),
  (41, 'reverterliberacaoViagem', '/routes/:idRoute/revert');

INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, marca, numero_placa, uf_placa, tipo_rodado) VALUES
  (1, 'Caminhão frigorífico', 'Volvo FH 540', 'HRT4B21', 'MS', '03'),
  (2, 'Caminhão frigorífico toco', 'Mercedes Atego', 'NBX2C87', 'GO', '02');
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj, uf) VALUES
  (7101, 'Reinaldo Pires Motorista', 1, 'F', '529.982.247-25', 'MS'),
  (7102, 'Lucas Amaral Ajudante', 1, 'F', '168.995.350-09', 'MS');
INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, situacao, codigo_funcionario) VALUES
  (101, 7101, 'Reinaldo Pires Motorista', 'A', 101), (102, 7102, 'Lucas Amaral Ajudante', 'A', 102);
UPDATE orvik_fin.cliente SET endereco = 'Av. Afonso Pena', numero = '2200', bairro = 'Centro',
       cidade = 'Campo Grande', cep = '79002-070', latitude = '-20.4627', longitude = '-54.6157'
 WHERE codigo_cliente = 3001;
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa, codigo_veiculo,
       codigo_motorista, codigo_entregador, sequencial_transportadora, status_monitoramento) VALUES
  (9001, 1, DATE '2024-03-05', 'HRT 4B21', 'MS', 1, 101, 102, 1, '0'),
  (9002, 2, DATE '2024-03-05', 'NBX 2C87', 'GO', 2, 101, NULL, 1, '0');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
       sequencial_romaneio, ordem_carregamento, rota_monitoramento_id, rota_monitoramento_poi) VALUES
  (90011, 90011, 1, 3001, 'A', 9001, '1', NULL, NULL),
  (90021, 90021, 2, 3002, 'A', 9002, '1', 'RT-2024-0305', 'POI-SERRA-AZUL');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       nota_saida, especie, serie, data_emissao, sequencial_pedido, valor_total, uf, uf_dest) VALUES
  (90011, 1, 3001, 9001, 90011, 'NFE', '1', DATE '2024-03-05', 90011, 48250.75, 'MS', 'MS');
