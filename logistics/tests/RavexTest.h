/*
 * Adds the Ravex data to what HubTest prepares and hands tests a hub that can talk to the fake
 * peer without logging in. SetUp runs one SQL script, then registers the screen double through a
 * global pointer, and TearDown clears that pointer before the base class takes the rest down. A
 * test normally adjusts the double or the rows first, calls abreRavex to open the hub on a load,
 * drives it, and reads back what reached the peer through pedidos. The script mixes inserts with
 * updates of rows it does not create, so it depends on the base setup having run.
 */
#pragma once
// Fixture of the Ravex REST tests: the hub's company on layout 'X' with its
// Ravex API (9) and every resource on the fake peer, a token still valid (so no
// login request), a load of two orders with three invoices, their items and a
// CT-e for the first, the fleet's type and owner, and a routing-screen double.
#include "HubTest.h"

#include "framework/routines/U_ORVIK.h"
#include "logistics/monitoring/TelaRoteirizacao.h"

// Stands in for the routing screen: the three overrides return public members at the moment they
// are called, so a test can change an answer by assigning the member, even after the double has
// been registered.
class TelaRoteirizacaoTeste : public orvik::logistics::TelaRoteirizacao {
public:
    // This is not the same text as the description 'Açougue' that the script stores for client
    // type 5, so a change to either must not assume that they are equal.
    QString tipoCliente = QStringLiteral("Açougues");
    QVariant frete = QStringLiteral("1");
    // Vehicle 50 is the one the script gives type 20, owner 30 and the id 'VE1', and also the one
    // load 950 uses. Another code such as 51 selects a vehicle that the script leaves without a
    // Ravex id.
    QVariant veiculo = 50;
    QString DescricaoTipoCliente() const override { return tipoCliente; }
    QVariant FretePadrao() const override { return frete; }
    QVariant CodigoVeiculo() const override { return veiculo; }
};

class RavexTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // A fatal assertion inside the base SetUp merely returns from that function, so without
        // this check the script would run on a half-prepared database and hide the first error.
        if (HasFatalFailure())
            return;
        // The script takes %1 as the peer's address, %2 as the encrypted password and %3 as the
        // encrypted token. The three are filled by a single arg call, so a percent sign in an
        // inserted value is not taken for another placeholder. The rows chain by id: order 1101
        // leads to invoice 2101, fiscal note 3101 and items 5101 and 5102, while order 1102 has
        // two invoices with one item each.
        exec(QString(R"SQL(
UPDATE orvik_ven.parametros SET layout_integracao = 'X', id_api_ravex = 9, id_empresa_ravex = 'U1',
  id_embarcador_ravex = 'EMB1';
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)
  VALUES (9, 'RAVEX', '%1', 'rvuser', '%2', '%3', LOCALTIMESTAMP(0) + INTERVAL '1 hour');
INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (901, 9, 'Authenticate', '/token'),
         (902, 9, 'localizarViagemFaturadaIdentificador', '/viagens/identificador/'),
         (903, 9, 'enviarViagemFaturada', '/viagens'),
         (904, 9, 'localizarEntrega', '/viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido'),
         (905, 9, 'enviarEntregas', '/viagens/:id_viagem_monitoramento/entregas'),
         (906, 9, 'enviarNotasFiscais', '/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas'),
         (907, 9, 'enviarItensNotasFiscais',
          '/viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens'),
         (908, 9, 'cancelarViagemFaturada', '/viagens/:id_viagem_monitoramento/cancelar'),
         (911, 9, 'enviarGrupoReferencia', '/grupos'),
         (912, 9, 'obterEstado', '/estados?sigla=:sigla&pais=:pais'),
         (913, 9, 'obterCidade', '/cidades?estadoId=:estadoId&nome=:nome'),
         (914, 9, 'enviarPontoReferencia', '/pontos'),
         (915, 9, 'enviarProdutos', '/produtos'),
         (916, 9, 'enviarPedido', '/pedidos'),
         (917, 9, 'enviarItensPedido', '/pedidos/:id_pedido/itens'),
         (921, 9, 'obterRotas', '/rotas?'),
         (922, 9, 'obterItensRota', '/rotas/:id_rota/pedidos'),
         (923, 9, 'cancelarRota', '/roteirizacoes/:roteiro_integracao_ravex/cancelar'),
         (924, 9, 'cancelarPedido', '/roteirizacoes/:roteiro_integracao_ravex/pedidos/cancelar'),
         (931, 9, 'enviarTipoVeiculo', '/tiposveiculo'),
         (932, 9, 'localizarTransportadora', '/transportadoras/'),
         (933, 9, 'enviarVeiculo', '/veiculos');
INSERT INTO orvik_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex)
  VALUES (30, 'Transportes Dono', '98.765.432/0001-10', 'T55');
INSERT INTO orvik_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES (20, 'Truck baú', 40.5, 14000);
UPDATE orvik_fro.equipamento SET codigo_tipo = 20, codigo_proprietario = 30, id_integracao_ravex = 'VE1',
  numero_patrimonio = 'F-50', tara_kg = 7000.5 WHERE codigo_equipamento = 50;
INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, numero_placa, tipo_rodado, codigo_tipo, tara_kg)
  VALUES (51, 'Baú', 'ABC1234', '01', 20, 7200), (52, 'Baú parado', 'XYZ9876', '01', 20, 6000);
UPDATE orvik_fro.equipamento SET ativo_inativo = 'I' WHERE codigo_equipamento = 52;
INSERT INTO orvik_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex) VALUES (5, 'Açougue', 'G5');
UPDATE orvik_fin.cliente SET sequencial_tipo_cliente = 5, id_integracao_ravex = 'PR' || codigo_cliente;
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido,
  unidade_medida_indea, id_integracao_ravex) VALUES
  (40, 400, 'Picanha', 1.25, 1.2, 'KG', 'PD40'), (41, 401, 'Caixa costela', 20.5, 20, 'CX', 'PD41');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, data_saida, km_final)
  VALUES (950, 1, 50, '2024-05-31 14:07:00', 321.5);
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  ordem_carregamento, data_entrega, data_emissao) VALUES
  (1101, 1, 80, 950, '1', '2024-06-01 08:00:00', '2024-05-30 09:30:00'),
  (1102, 1, 82, 950, '2', '2024-06-01 08:00:00', '2024-05-30 09:30:00');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
  nota_saida, serie, sequencial_pedido, valor_total, peso_bruto, peso_liquido, quantidade_volumes) VALUES
  (2101, 1, 80, 950, 601, '1', 1101, 1000.50, 120.5, 118, 10),
  (2102, 1, 82, 950, 602, '1', 1102, 200, 50, 49, 2),
  (2103, 1, 82, 950, 603, '1', 1102, 300, 60, 59, 3);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, situacao)
  VALUES (3101, 2101, 'A'), (3102, 2102, 'A'), (3103, 2103, 'A');
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida,
  valor_unitario, quantidade, quantidade_volumes) VALUES
  (5101, 3101, 400, 'Picanha', 'KG', 45.9, 12.5, 1), (5102, 3101, 401, 'Caixa costela', 'CX', 150, 3, 3),
  (5103, 3102, 400, 'Picanha', 'KG', 40, 5, 1), (5104, 3103, 401, 'Caixa costela', 'CX', 150, 2, 2);
INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, data_emissao)
  VALUES (4201, 1, 88, 'A', '2024-05-30 10:00:00');
INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES (4202, 4201, 950);
INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida)
  VALUES (4202, 1101, 2101);
)SQL")
                 .arg(peer.url(), orvik::Encrypt("segredo-rv"), orvik::Encrypt("tok-rv")));
        // The global pointer refers to a member of this fixture, which does not give up ownership.
        // The early return above leaves it unregistered.
        orvik::logistics::SetTelaRoteirizacao(&tela);
    }
    void TearDown() override
    {
        // Cleared while the double still exists, so that nothing run by the base TearDown can
        // reach a screen that is about to be destroyed.
        orvik::logistics::SetTelaRoteirizacao(nullptr);
        HubTest::TearDown();
    }

    // The hub over load 950 (or none: 0) on layout 'X'.
    TF_IntegracaoMonitoramentoViagens *abreRavex(double romaneio = 950)
    {
        // The new hub is constructed before the previous one is destroyed. The fixture keeps
        // ownership, so the returned pointer is good until the next call replaces the hub.
        hub.reset(new TF_IntegracaoMonitoramentoViagens);
        hub->vCodigoEmpresa = 1;
        hub->vSequencialRomaneio = romaneio;
        // The show handler is called by hand, without a visible window. Company and load are set
        // first because the handler runs at once and would otherwise start with neither.
        hub->FormShow(hub.get());
        return hub.get();
    }
    // The requests of one method, as "METHOD target" lines.
    QStringList pedidos(const QByteArray &metodo = {}) const
    {
        QStringList l;
        // An empty method matches every request. The target is kept as recorded, so a line such as
        // "GET /rotas?..." includes the query string.
        for (const auto &r : peer.requests())
            if (metodo.isEmpty() || r.method == metodo)
                l << QString::fromLatin1(r.method) + u' ' + r.target;
        return l;
    }

    TelaRoteirizacaoTeste tela;
};
