/*
 * Builds the complete data of one trip and opens the monitoring hub over it, with a local fake
 * server in place of both services. SetUp sets the environment first and then the rows, whose two
 * integrations share the address of that server. A test calls abre(), works on the hub and reads
 * the outcome in the memo, in the status of the load and in the integration log. TearDown destroys
 * the hub before it restores the environment and hands over to the base fixture.
 */
#pragma once
// Fixture of the trip-monitoring hub tests: a company whose Trafegus (API 7)
// and Pathfind (API 8) integration rows point at a fake peer on 127.0.0.1, a
// load of two orders (one abroad) with vehicle, driver, assistant, carrier,
// notes and a CT-e, and the hub created over it.
#include "framework/db/Database.h"
#include "framework/net/Secret.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/ToolBar.h"
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QTextEdit>
#include <map>
#include <memory>

// One peer answers for both integrations, so a test tells their requests apart by path, such as
// /auth for API 7 and /login for API 8.
class HubTest : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // TearDown runs even after this return. It then finds no hub and no saved variables, and
        // both of its steps do nothing.
        if (HasFatalFailure())
            return;
        // Both variables are in place before the rows are built, as their arguments call Encrypt,
        // and before a hub exists.
        setEnv("ORVIK_SECRET_KEY", "MDVwSqX3Smd4QFVyR4UkKvOzCfO5EHW1BKtgQvIoDXV=");
        setEnv("ORVIK_TRAFEGUS_APP", "123");
        database();
        // The three values go in with one arg call, which replaces all markers in a single pass.
        // Chained calls could take a percent sign and digit inside an inserted value for a further
        // marker. The plate is written "ABC1D23" on the vehicle and "ABC 1D23" on the load, and
        // client 82 carries the same CNPJ as the company itself.
        exec(QString(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, endereco, numero, bairro, cidade, uf, cep)
  VALUES (1, 'Frigorífico Um', 'Frigo Um', '12.345.678/0001-90', 'Rua da Fábrica', '100', 'Centro', 'Campo Grande',
          'MS', '79000-000');
INSERT INTO orvik_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, id_api_carga_pathfind,
  codigo_pgr_padrao) VALUES (1, 'T', 7, 8, 'PGR1');
INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES
  (7, 'TRAFEGUS', '%1', 'trafegus', '%2', NULL),
  (8, 'PATHFIND', '%1', 'pathuser', '%3', 'OP9');
INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
  VALUES (701, 7, 'Authenticate', '/auth'), (702, 7, 'BuscarVeiculo', '/veiculo/'), (703, 7, 'EnviarVeiculo', '/veiculo'),
         (704, 7, 'BuscarMotorista', '/motorista/'), (705, 7, 'EnviarMotorista', '/motorista'),
         (706, 7, 'BuscarAjudante', '/ajudante/'), (707, 7, 'EnviarAjudante', '/ajudante'),
         (708, 7, 'BuscarTransportador', '/transportador/'), (709, 7, 'EnviarTransportador', '/transportador'),
         (710, 7, 'InserirViagem', '/viagem'), (711, 7, 'AtualizarViagem', '/viagem/:id_viagem'),
         (712, 7, 'cancelarViagem', '/viagem/:id_viagem/cancelar'),
         (801, 8, 'Authenticate', '/login'), (802, 8, 'confirmarCarregamento', '/carregamento'),
         (803, 8, 'consultarliberacaoViagem', '/rota/:idRoute/liberar'),
         (804, 8, 'liberarViagem', '/rota/:idRoute/liberar'),
         (805, 8, 'consultaliberacaoViagem', '/rota/:idRoute/status'),
         (806, 8, 'reverterliberacaoViagem', '/rota/:idRoute/reverter');
INSERT INTO orvik_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, tipo_rodado)
  VALUES (50, 'Carreta', 'ABC1D23', 'MS', '00');
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES
  (60, 'João Motorista', '111.222.333-44'), (61, 'Pedro Ajudante', '555.666.777-88');
INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, codigo_funcionario) VALUES
  (60, 60, 'João Motorista', 600), (61, 61, 'Pedro Ajudante', 610);
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj)
  VALUES (70, 'Transportes Rápidos', '98.765.432/0001-10');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, bairro, cidade, uf,
  cep, latitude, longitude) VALUES
  (80, 'Açougue São João', 'AÇOUGUE SÃO JOÃO E CONVENIÊNCIA LTDA', '11.111.111/0001-11',
   'RUA DAS INDÚSTRIAS E COMÉRCIOS DO ESTADO DE SÃO PAULO', '1234', 'Vila Nova', 'Dourados', 'MS', '79800-000',
   '-22.22112345678', '-54.8055'),
  (81, 'Importadora', 'IMPORTADORA LIMA', '22.222.222/0001-22', 'Av X', '1', 'B', 'Lima', 'EX', NULL, NULL, NULL),
  (82, 'Frigo Um como cliente', 'FRIGO UM', '12.345.678/0001-90', 'Rua da Fábrica', '100', 'Centro', 'Campo Grande',
   'MS', '79000-000', '-20.1', '-54.6');
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (1, 'Dourados', 'MS', 5003702);
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, codigo_veiculo, codigo_motorista,
  codigo_entregador, sequencial_transportadora, status_monitoramento, polyline_roteirizador)
  VALUES (900, 1, 'ABC 1D23', 50, 600, 610, 70, '0', 'poly-900');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
  ordem_carregamento, rota_monitoramento_id, rota_monitoramento_poi) VALUES
  (1001, 1, 80, 900, '1', 'R1', 'P1'), (1002, 1, 81, 900, '2', 'R1', 'P2'), (1003, 1, 80, 900, '1', 'R2', 'P9');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio, nota_saida,
  sequencial_pedido, valor_total, uf, uf_dest) VALUES
  (2001, 1, 80, 900, 501, 1001, 1000.00, 'MS', 'MS'), (2002, 1, 81, 900, 502, 1002, 234.56, 'MS', 'MS');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida) VALUES (3001, 2001), (3002, 2002);
INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, valor_prestacao_servico_total)
  VALUES (4001, 1, 77, 'A', 150.50);
INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES (4101, 4001, 900);
INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida) VALUES (4101, 1001, 2001);
)SQL")
                 .arg(peer.url(), orvik::Encrypt("segredo-t"), orvik::Encrypt("uuid-secreto")));
    }
    void TearDown() override
    {
        // Goes first, while the peer, the environment and the database it works with are still
        // there.
        hub.reset();
        for (const auto &[name, value] : m_env) {
            // A null value means the variable did not exist before the test. It is removed again,
            // since putting back an empty value would leave it defined.
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
        FormsTest::TearDown();
    }
    void setEnv(const QByteArray &name, const QByteArray &value)
    {
        // Only the first call for a name keeps the old value. If a test sets ORVIK_TRAFEGUS_APP
        // again after SetUp, the map still holds what was there before "123", and that is what
        // TearDown restores.
        if (!m_env.count(name))
            m_env[name] = qgetenv(name.constData());
        qputenv(name.constData(), value);
    }

    // The hub over load 900 after FormShow, as the NF-e send creates it.
    TF_IntegracaoMonitoramentoViagens *abre(const QString &layout = "T")
    {
        // Written before the form is created, so the hub finds the wanted layout from the start.
        exec("UPDATE orvik_ven.parametros SET layout_integracao = '" + layout + "'");
        // The hub belongs to the fixture. A second abre() destroys the first one, so a pointer
        // returned earlier must not be used after it.
        hub.reset(new TF_IntegracaoMonitoramentoViagens);
        hub->vCodigoEmpresa = 1;
        // Load 900 holds orders 1001 and 1002 on route R1 and order 1003 on route R2. Only the
        // first two have notes, with a total of 1000.00 + 234.56 = 1234.56.
        hub->vSequencialRomaneio = 900;
        // The handler is called directly, after company and load are set, so no window has to be
        // shown.
        hub->FormShow(hub.get());
        return hub.get();
    }
    // An empty memo gives a list with one empty line, not an empty list.
    QStringList linhas() const { return hub->memoRetorno->toPlainText().split('\n'); }
    QString status() { return scalar("SELECT status_monitoramento FROM orvik_ven.romaneio WHERE sequencial_romaneio = 900"); }
    // "resource identifier | situation | message" of every log row, in order.
    QStringList logs()
    {
        // Only the message may be null. A null identifier or situation makes the whole line null,
        // and string_agg leaves it out. A message with a line break of its own would count as more
        // than one line in the result.
        const QString t = scalar("SELECT string_agg(r.nome_recurso || ' | ' || l.identificador || ' | ' || l.situacao || "
                                 "' | ' || COALESCE(l.mensagem_retorno, ''), E'\\n' ORDER BY l.id_integracao_log) "
                                 "FROM orvik_mat.integracao_log l JOIN orvik_mat.integracao_recurso r "
                                 "ON r.id_integracao_recurso = l.id_integracao_recurso");
        // Without log rows the text is empty, and split would turn it into one empty line. The
        // check gives a list of size 0 instead.
        return t.isEmpty() ? QStringList() : t.split('\n');
    }

    // Declared before the hub, so it is destroyed after it.
    orvik::testing::FakeHttpPeer peer;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> hub;

private:
    // The value each variable had before its first setEnv, null when it was not defined.
    std::map<QByteArray, QByteArray> m_env;
};
