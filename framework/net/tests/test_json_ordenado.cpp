// The ordered JSON writer and the row-to-JSON value forms of the webhook documents.
#include "framework/db/Query.h"
#include "framework/net/JsonOrdenado.h"
#include "framework/testing/DbTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using orvik::JsonOrdenado;

TEST(JsonOrdenado, KeysKeepTheirOrderAndScalarsReadBack)
{
    JsonOrdenado doc = JsonOrdenado::Objeto();
    doc.Insere("zeta", QStringLiteral("Último \"z\""));
    doc.Insere("alfa", 1234.56);
    JsonOrdenado itens = JsonOrdenado::Lista();
    itens.Acrescenta(JsonOrdenado::Objeto().Insere("b", 2).Insere("a", 1));
    itens.Acrescenta(QJsonValue());
    doc.Insere("itens", itens);
    doc.Insere("alfa", 7);   // replaced where it stands
    doc.Insere("vazio", JsonOrdenado::Objeto());
    doc.Insere("lixo", true);
    doc.Remove("lixo");
    EXPECT_EQ(doc.Texto().toStdString(),
              R"({"zeta":"Último \"z\"","alfa":7,"itens":[{"b":2,"a":1},null],"vazio":{}})");
    const QJsonObject lido = QJsonDocument::fromJson(doc.Texto()).object();
    EXPECT_EQ(lido.value("zeta").toString(), QString::fromUtf8("Último \"z\""));
    EXPECT_EQ(lido.value("itens").toArray().at(0).toObject().value("b").toInt(), 2);
    ASSERT_NE(doc.Valor("alfa"), nullptr);
    EXPECT_EQ(doc.Valor("alfa")->Escalar().toInt(), 7);
    EXPECT_EQ(doc.Valor("nada"), nullptr);
}

class RegistroJsonTest : public orvik::testing::DbTest {};

TEST_F(RegistroJsonTest, ValueFormsOfARow)
{
    database();
    orvik::Query q;
    q.SQL.SetText("SELECT CAST(60 AS numeric(10)) AS ID_ACERTO, CAST(NULL AS numeric) AS Adiantamento,"
                  " CAST(12.5 AS numeric(15,2)) AS valor, CAST(NULL AS varchar) AS cnpj, 'Fazenda' AS nome,"
                  " DATE '2026-12-18' AS data, CAST(NULL AS date) AS sem_data,"
                  " TIMESTAMP '2026-12-18 07:05:09' AS data_emissao, CAST(NULL AS timestamp) AS sem_momento"
                  " UNION ALL SELECT 61, 1, 0.1, '1', 'B', NULL, NULL, NULL, NULL");
    q.Open();
    EXPECT_EQ(orvik::RegistroJsonOrdenado(q).Texto().toStdString(),
              R"({"id_acerto":60,"adiantamento":0,"valor":12.5,"cnpj":"","nome":"Fazenda","data":"2026-12-18",)"
              R"("sem_data":null,"data_emissao":"2026-12-18 07:05:09","sem_momento":null})");
    const JsonOrdenado lista = orvik::RegistrosJsonOrdenados(q);
    ASSERT_EQ(lista.Itens().size(), 2u);
    EXPECT_EQ(lista.Itens()[1].Valor("id_acerto")->Escalar().toInt(), 61);
    EXPECT_EQ(lista.Itens()[1].Valor("valor")->Escalar().toDouble(), 0.1);
}
