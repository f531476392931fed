// The "Reclassificacao" webhook of a romaneio: lots shipped under another
// product than their stock entry, grouped and sent to a fake service on
// 127.0.0.1; the romaneios with nothing to report.
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "purchase/Webhooks.API.Reclassificacao.h"

#include <QJsonArray>
#include <QJsonDocument>

using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

class ReclassificacaoTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Romaneio 77: product A (10) shipped in two lots of warehouse 3 and one lot
        // of warehouse 4 for an item entered as B (20), and a lot of B entered as B.
        // Romaneio 78: only lots that kept their product. Romaneio 79: no EFD type.
        exec(R"SQL(
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (1, 10, 'Produto A'), (2, 20, 'Produto B'), (3, 30, 'Produto C');
INSERT INTO orvik_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (4, '04', 'Produto Acabado');
INSERT INTO orvik_mat.material (codigo_material, sequencial_produto, id_tipo_item_efd) VALUES
  (1, 1, 4), (2, 2, 4), (3, 3, NULL);
INSERT INTO orvik_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto) VALUES (1, 2), (2, 1), (3, 3);
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, data_emissao) VALUES
  (1, 1, 77, TIMESTAMP '2026-03-02 08:30:00'), (2, 1, 78, TIMESTAMP '2026-03-03 09:00:00'),
  (3, 1, 79, TIMESTAMP '2026-03-04 09:00:00');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
  seq_conta_corrente_entrada) VALUES (1, 1, 2, 1), (2, 2, 1, 2), (3, 3, 3, 3);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  codigo_almoxarifado, peso) VALUES
  (1, 1, 1, 3, 10.5), (2, 1, 1, 3, 12.25), (3, 1, 1, 4, 7), (4, 1, 2, 3, 9), (5, 2, 1, 3, 5), (6, 3, 1, 3, 5);
)SQL");
        database();
    }

    void recurso(const FakeHttpPeer &peer)
    {
        exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'KestrovaWebhooks', '" +
             peer.url() + "');"
             "INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "stored_procedure) VALUES (11, 1, 'Reclassificacao', 'webhooks/reclassificacao')");
    }

    static QString envia(const QString &id)
    {
        TReclassificacao documento;
        QString resultado;
        documento.Post_Reclassificacao(id, "D", resultado, "N", "FAT");
        return resultado;
    }
};

// Lots of A entered as B are one item per warehouse with their count and
// weight; lots that kept their product are left out.
TEST_F(ReclassificacaoTest, GroupsTheLotsByProductsAndWarehouse)
{
    FakeHttpPeer peer;
    recurso(peer);
    peer.on("POST", "/webhooks/reclassificacao", FakeReply{200, R"({"status":"OK","message":""})"});
    EXPECT_EQ(envia("77"), "OK");
    ASSERT_EQ(peer.requestCount(), 1);
    const QJsonObject envio = QJsonDocument::fromJson(peer.lastRequest().body).object();
    EXPECT_EQ(envio.value("documento").toString(), "Reclassificacao");
    EXPECT_EQ(envio.value("operacao").toString(), "delete");
    EXPECT_EQ(envio.value("id_integracao").toInt(), 77);
    const QJsonObject dados = envio.value("dados").toObject();
    EXPECT_EQ(dados.keys(), QStringList({"codigo_empresa", "data", "documento", "itens"}));
    EXPECT_EQ(dados.value("documento"), QJsonValue("ROM77"));
    EXPECT_EQ(dados.value("data"), QJsonValue("2026-03-02 08:30:00"));
    EXPECT_EQ(dados.value("codigo_empresa"), QJsonValue(1));
    const QJsonArray itens = dados.value("itens").toArray();
    ASSERT_EQ(itens.size(), 2);
    const QJsonObject primeiro = itens.at(0).toObject();
    EXPECT_EQ(primeiro.keys(), QStringList({"codigo_almoxarifado_destino", "codigo_almoxarifado_origem",
                                            "codigo_produto_destino", "codigo_produto_origem", "id_endereco_destino",
                                            "id_endereco_origem", "peso", "quantidade"}));
    EXPECT_EQ(primeiro.value("codigo_produto_origem"), QJsonValue("10"));
    EXPECT_EQ(primeiro.value("codigo_produto_destino"), QJsonValue("20"));
    EXPECT_EQ(primeiro.value("codigo_almoxarifado_origem"), QJsonValue(3));
    EXPECT_EQ(primeiro.value("codigo_almoxarifado_destino"), QJsonValue(3));
    EXPECT_EQ(primeiro.value("id_endereco_origem"), QJsonValue(" "));
    EXPECT_EQ(primeiro.value("quantidade"), QJsonValue(2));
    EXPECT_EQ(primeiro.value("peso"), QJsonValue(22.75));
    EXPECT_EQ(itens.at(1).toObject().value("codigo_almoxarifado_origem"), QJsonValue(4));
}

// Lots that all kept their product are refused by text; a romaneio without a
// qualifying sales order, and any romaneio while the resource is off, answer
// "OK" without a request.
TEST_F(ReclassificacaoTest, RomaneiosWithNothingToSend)
{
    EXPECT_EQ(envia("77"), "OK");
    FakeHttpPeer peer;
    recurso(peer);
    struct Caso {
        const char *id;
        QString resultado;
    } casos[] = {{"78", "Não foi encontrado o item para a Reclassificacao informada: 78"},
                 {"79", "OK"},
                 {"80", "OK"},
                 {"abc", "OK"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(envia(c.id), c.resultado);
    }
    EXPECT_EQ(peer.requestCount(), 0);
}

} // namespace
