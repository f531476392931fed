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

-- A third unit, the Dourados distribution centre, works with Ravex over its REST
-- interface: invoiced trips, and the routing side (fleet, clients, products,
-- orders, routes) driven by the host's order-routing screen.
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, endereco, cidade, uf)
VALUES (3, 'Frigorífico Boa Vista Ltda - CD Dourados', 'Boa Vista CD', '12.345.678/0003-57',
        'Rua Hayel Bon Faker, 4000', 'Dourados', 'MS');
INSERT INTO orvik_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex, id_embarcador_ravex)
VALUES (3, 'X', 42, '310', '77');
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (42, 'RAVEX', 'https://ravex.example.invalid/api', 'boavista.cd', NULL);
INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES
  (42, 'Authenticate', '/token'),
  (42, 'localizarViagemFaturadaIdentificador', '/viagens-faturadas/identificador/'),
  (42, 'enviarViagemFaturada', '/viagens-faturadas'),
  (42, 'localizarEntrega', '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido'),
  (42, 'enviarEntregas', '/viagens-faturadas/:id_viagem_monitoramento/entregas'),
  (42, 'enviarNotasFiscais', '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas'),
  (42, 'enviarItensNotasFiscais',
   '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens'),
  (42, 'cancelarViagemFaturada', '/viagens-faturadas/:id_viagem_monitoramento/cancelar'),
  (42, 'enviarGrupoReferencia', '/grupos-referencia'), (42, 'obterEstado', '/estados?sigla=:sigla&pais=:pais'),
  (42, 'obterCidade', '/cidades?estadoId=:estadoId&nome=:nome'), (42, 'enviarPontoReferencia', '/pontos-referencia'),
  (42, 'enviarProdutos', '/produtos'), (42, 'enviarPedido', '/pedidos'), (42, 'enviarItensPedido', '/pedidos/:id_pedido/itens'),
  (42, 'obterRotas', '/rotas?'), (42, 'obterItensRota', '/rotas/:id_rota/pedidos'),
  (42, 'cancelarRota', '/roteirizacoes/:roteiro_integracao_ravex/cancelar'),
  (42, 'cancelarPedido', '/roteirizacoes/:roteiro_integracao_ravex/pedidos/cancelar'),
  (42, 'enviarTipoVeiculo', '/tipos-veiculo'), (42, 'localizarTransportadora', '/transportadoras/cnpj/'),
  (42, 'enviarVeiculo', '/veiculos');
UPDATE orvik_mat.integracao_recurso SET ponteiro_integracao = TIMESTAMP '2024-03-05 00:00:00'
 WHERE id_integracao_api = 42 AND nome_recurso = 'obterRotas';
INSERT INTO orvik_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES
  (1, 'Transportadora Pantanal Ltda', '45.723.174/0001-10');
INSERT INTO orvik_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES
  (1, 'Truck frigorífico', 48.5, 14000);
INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, marca, numero_placa, uf_placa, tipo_rodado,
       numero_patrimonio, tara_kg, codigo_tipo, codigo_proprietario) VALUES
  (3, 'Truck frigorífico', 'Scania P 320', 'QAB7E11', 'MS', '01', 'CD-03', 8200, 1, 1);
INSERT INTO orvik_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (1, 'Supermercado'), (2, 'Açougue');
UPDATE orvik_fin.cliente SET sequencial_tipo_cliente = 1, e_mail = 'compras@cliente.example.invalid'
 WHERE codigo_cliente = 3001;
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, codigo_veiculo, km_final) VALUES
  (9003, 3, DATE '2024-03-05', TIMESTAMP '2024-03-05 06:30:00', 3, 215);
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
       sequencial_romaneio, ordem_carregamento, data_entrega, data_emissao) VALUES
  (90031, 90031, 3, 3001, 'A', 9003, '1', TIMESTAMP '2024-03-05 14:00:00', TIMESTAMP '2024-03-04 10:12:00');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       nota_saida, especie, serie, data_emissao, sequencial_pedido, valor_total, peso_bruto, peso_liquido,
       quantidade_volumes, uf, uf_dest) VALUES
  (90031, 3, 3001, 9003, 90031, 'NFE', '1', DATE '2024-03-05', 90031, 12480.00, 812.4, 800, 40, 'MS', 'MS');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, situacao) VALUES (90031, 90031, 'A');
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida,
       valor_unitario, quantidade, quantidade_volumes) VALUES
  (90031, 90031, 1001, 'Dianteiro bovino resfriado', 'KG', 15.60, 800, 40);

-- A fourth unit, the Campo Grande cold store, sends its loads as trips of the
-- Ravex fleet-tracking SOAP service (layout 'R'). The address is a placeholder
-- and the password is to be typed in the console.
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, endereco, cidade, uf, cep)
VALUES (4, 'Frigorífico Boa Vista Ltda - Entreposto Campo Grande', 'Boa Vista Entreposto', '12.345.678/0004-38',
        'Av. Gury Marques, 5500', 'Campo Grande', 'MS', '79000-000');
INSERT INTO orvik_ven.parametros (codigo_empresa, layout_integracao, utiliza_monitoramento_viagem, web_service_url,
       web_service_usuario, web_service_senha, codigo_cancelamento, tipo_monitoramento, temperatura_minima,
       temperatura_maxima)
VALUES (4, 'R', 1, 'https://sivira.example.invalid/sivirafull/Service.asmx', 'boavista.entreposto', NULL, '12',
        'REFRIGERADO', 0, 7);
INSERT INTO orvik_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (1, 'Capital e Grande Campo Grande');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa, codigo_veiculo,
       codigo_motorista, sequencial_transportadora, sequencial_regiao_venda, status_monitoramento) VALUES
  (9004, 4, DATE '2024-03-06', 'HRT 4B21', 'MS', 1, 101, 1, 1, 'P');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
       sequencial_romaneio, ordem_carregamento, data_entrega) VALUES
  (90041, 90041, 4, 3001, 'A', 9004, '1', TIMESTAMP '2024-03-06 09:00:00');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       nota_saida, especie, serie, data_emissao, sequencial_pedido, valor_total, peso_bruto, peso_liquido, situacao,
       uf, uf_dest) VALUES
  (90041, 4, 3001, 9004, 90041, 'NFE', '1', DATE '2024-03-06', 90041, 9360.00, 610.5, 600, 'I', 'MS', 'MS');

-- The same unit exports its loads to the meat-traceability service (the address
-- is a placeholder and the password is to be typed in the console); its client
-- 3001 is traced.
UPDATE orvik_fis.empresa SET sif = '4321' WHERE codigo_empresa = 4;
UPDATE orvik_ven.parametros SET integra_safe_trace = 1,
       url_safe_trace = 'https://safetrace.example.invalid/LeitorCarnesWS.asmx', usuario_safe_trace = 'boavista.cg',
       senha_safe_trace = NULL, destinatario_safe_trace = 'qualidade@boavista.example.invalid'
 WHERE codigo_empresa = 4;
UPDATE orvik_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 3001;
