// Closing and release of a settlement and its webhook document, against a
// fake webhook service on 127.0.0.1.
#include "DescontoFixture.h"
#include "EditorAcertoFixture.h"

#include "framework/dialogs/U_LoginOrdemCompra.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/ui/CheckBox.h"
#include "purchase/acerto/U_OrdemCompraDetalheRelAdiantamento.h"
#include "settlement/Webhooks.API.AcertoPecuarista.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

using namespace orvik;
using namespace orvik::testing;

namespace {

const QByteArray kOk = R"({"status":"OK","message":"recebido"})";

// Settlement 60 of the order's lot (net 3,000.00, no advance) with its note
// 900 and NF-e 9000 ("4321", authorised) of two items, two payment lines; the
// webhook resource on the fake service.
class EncerramentoTest : public settlement::testing::ItemFaturamentoDetalheTest {
protected:
    void SetUp() override
    {
        ItemFaturamentoDetalheTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  situacao, origem, data_emissao, total_produtos, valor_total) VALUES (900, 1, 700, 4321, '1', 'F', 'F', DATE '2026-12-18', 3000, 3000);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido, adiantamento_compra,
  situacao_acerto, id_propriedade_rural, sequencial_nota_entrada, encerrado)
  VALUES (60, 1, DATE '2026-12-18', 3000, 3000, NULL, 'C', 100, 900, 0);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (60, 60, 1);
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota)
  VALUES (60, 60, 900, 'P');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento, codigo_empresa, numero_documento,
  especie, serie, situacao, data_emissao, valor_total, cnpj_cpf_dest)
  VALUES (9000, 900, 0, 1, '4321', 'NFe', '1', 'A', DATE '2026-12-18', 3000, '12345678909');
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_unitario, total_item)
  VALUES (1, 9000, 301, 6, 300, 1800), (2, 9000, 302, 4, 300, 1200);
UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 9000 WHERE sequencial_nota_entrada = 900;
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor, situacao_pagamento,
  codigo_forma_pagamento, sequencial_especie_titulo) VALUES
  (1, 60, DATE '2027-01-05', 2000, 'C', 30, NULL), (2, 60, DATE '2027-02-05', 1000, 'C', 30, NULL);
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, situacao, liberar_acerto)
  VALUES (1, 'Liberador', 'liberador', 'A', 1), (2, 'Sessao', session_user, 'A', 1);
)SQL");
        exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'KestrovaWebhooks', '"
             + peer.url() + "');"
             "INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
             " stored_procedure) VALUES (10, 1, 'AcertoPecuarista', 'webhooks/acerto')");
        peer.on("POST", "/webhooks/acerto", FakeReply{200, kOk});
    }

    QString posta(const QString &id = "60", const QString &operacao = "I")
    {
        TAcertoPecuarista modulo;
        QString resultado;
        modulo.Post_AcertoPecuarista(id, operacao, resultado, "N");
        return resultado;
    }
    QJsonObject ultimoDocumento() { return QJsonDocument::fromJson(peer.lastRequest().body).object(); }
    int encerrado(int id = 60)
    {
        return SelectValue("SELECT encerrado FROM orvik_pec.acerto WHERE id_acerto = :ID", {{"ID", id}}).toInt();
    }
    // Positions of the keys in the body as sent (-1: absent), to read their order.
    static std::vector<qsizetype> posicoes(const QByteArray &corpo, std::initializer_list<const char *> chaves)
    {
        std::vector<qsizetype> p;
        for (const char *c : chaves)
            p.push_back(corpo.indexOf(QByteArray("\"") + c + "\":"));
        return p;
    }
    static bool crescente(const std::vector<qsizetype> &p)
    {
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i] < 0 || (i > 0 && p[i] <= p[i - 1]))
                return false;
        return true;
    }

    FakeHttpPeer peer;
};

TEST_F(EncerramentoTest, TheDocumentKeepsItsKeyOrderAndLeavesTheProducerNotesOut)
{
    // A linked note that is the order's producer note, a cancelled outgoing
    // return note and the current one: the first is left out, both returns go as "D".
    exec(R"SQL(
UPDATE orvik_pec.nota_fiscal_produtor SET serie = '1', especie = 'NFP' WHERE id_nota_fiscal_produtor = 1;
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, origem)
  VALUES (901, 1, 501, 'F', 'F');
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota)
  VALUES (61, 60, 901, 'T');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento, codigo_empresa, numero_documento,
  especie, serie, situacao) VALUES (9001, 901, 0, 1, '501', 'NFP', '1', 'A');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa) VALUES (800, 1), (801, 1);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, tipo_documento, codigo_empresa,
  numero_documento, especie, serie, situacao, valor_total) VALUES
  (9800, 800, 1, 1, '77', 'NFe', '2', 'A', 100), (9801, 801, 1, 1, '76', 'NFe', '2', 'C', 100);
UPDATE orvik_pec.acerto SET seq_nota_saida_devolucao = 800 WHERE id_acerto = 60;
UPDATE orvik_mat.nota_saida SET id_nota_fiscal = 9000 + sequencial_nota_saida;
UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 9001 WHERE sequencial_nota_entrada = 901;
INSERT INTO orvik_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_saida) VALUES (60, 801);
)SQL");
    EXPECT_EQ(posta(), "OK");
    const QByteArray corpo = peer.lastRequest().body;
    EXPECT_TRUE(crescente(posicoes(corpo, {"documento", "operacao", "id_integracao", "dados", "codigo_empresa",
                                           "id_acerto", "data", "cnpj", "id_ordem_compra", "valor_total",
                                           "adiantamento", "saldo", "forma_pagamento", "documentos"})))
        << corpo.toStdString();
    EXPECT_TRUE(crescente(posicoes(corpo, {"codigo_forma_pagamento", "codigo_especie_titulo", "data_vencimento"})));
    const QJsonObject doc = ultimoDocumento();
    EXPECT_EQ(doc.value("documento").toString(), "AcertoPecuarista");
    EXPECT_EQ(doc.value("operacao").toString(), "insert");
    EXPECT_EQ(doc.value("id_integracao").toInt(), 60);
    const QJsonObject dados = doc.value("dados").toObject();
    EXPECT_EQ(dados.value("data").toString(), "2026-12-18");
    EXPECT_EQ(dados.value("cnpj").toString(), "123.456.789-09");
    // A null advance goes as 0 and the total is the net value.
    EXPECT_EQ(dados.value("adiantamento").toDouble(), 0);
    EXPECT_EQ(dados.value("valor_total").toDouble(), 3000);
    EXPECT_EQ(dados.value("forma_pagamento").toArray().size(), 2);
    EXPECT_EQ(dados.value("forma_pagamento").toArray().at(0).toObject().value("data_vencimento").toString(),
              "2027-01-05");
    EXPECT_EQ(dados.value("forma_pagamento").toArray().at(0).toObject().value("codigo_especie_titulo").toDouble(), 0);
    const QJsonArray documentos = dados.value("documentos").toArray();
    ASSERT_EQ(documentos.size(), 3);
    QStringList tipos;
    for (const QJsonValue &d : documentos)
        tipos << d.toObject().value("tipo").toString() + d.toObject().value("documento").toVariant().toString();
    EXPECT_EQ(tipos, (QStringList{"D77", "D76", "N4321"}));
    const QJsonObject nota = documentos.at(2).toObject();
    EXPECT_FALSE(nota.contains("id_nota_fiscal"));
    EXPECT_EQ(nota.value("data_emissao").toString(), "2026-12-18 00:00:00");
    EXPECT_EQ(nota.value("cnpj").toString(), "12345678909");
    const QJsonArray itens = nota.value("itens").toArray();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens.at(0).toObject().value("codigo_produto").toInt(), 301);
    EXPECT_EQ(itens.at(0).toObject().value("valor_total").toDouble(), 1800);
    EXPECT_EQ(itens.at(0).toObject().value("nf_origem").toString(), "");
    EXPECT_TRUE(crescente(posicoes(corpo, {"codigo_produto", "quantidade", "valor_unitario", "nf_origem",
                                           "serie_origem", "item_origem"})));
}

TEST_F(EncerramentoTest, DocumentKindsAndTheAmendedNote)
{
    // A note of operation 1.901 is a "B"; a legal entity's other notes "C";
    // the correction letter names the amended note on each item.
    exec(R"SQL(
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (3, 'PIS') ON CONFLICT DO NOTHING;
INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
  codigo_natureza_operacao) VALUES (1, 900, 1, 1.901);
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, origem)
  VALUES (902, 1, 4400, 'F', 'F');
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota)
  VALUES (62, 60, 902, 'T');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento, codigo_empresa, numero_documento,
  especie, serie, situacao) VALUES (9002, 902, 0, 1, '4400', 'NFe', '1', 'A'), (9100, NULL, 0, 1, '4000', 'NFe', '9', 'A');
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade) VALUES (3, 9002, 303, 1);
INSERT INTO orvik_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal) VALUES (9002, 9100);
UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 9002 WHERE sequencial_nota_entrada = 902;
UPDATE orvik_pec.acerto SET acerto_pessoa_juridica = 1 WHERE id_acerto = 60;
)SQL");
    EXPECT_EQ(posta("60", "D"), "OK");
    const QJsonObject doc = ultimoDocumento();
    EXPECT_EQ(doc.value("operacao").toString(), "delete");
    const QJsonArray documentos = doc.value("dados").toObject().value("documentos").toArray();
    ASSERT_EQ(documentos.size(), 2);
    EXPECT_EQ(documentos.at(0).toObject().value("tipo").toString(), "B");
    EXPECT_EQ(documentos.at(1).toObject().value("tipo").toString(), "C");
    const QJsonObject item = documentos.at(1).toObject().value("itens").toArray().at(0).toObject();
    EXPECT_EQ(item.value("nf_origem").toString(), "4000");
    EXPECT_EQ(item.value("serie_origem").toString(), "9");
    EXPECT_EQ(item.value("item_origem").toString(), "303");
}

TEST_F(EncerramentoTest, WhatIsNotSent)
{
    const struct {
        const char *preparo, *desfaz, *acerto, *resultado;
    } casos[] = {
        {"UPDATE orvik_pec.acerto_forma_pagamento SET id_acerto = 0",
         "UPDATE orvik_pec.acerto_forma_pagamento SET id_acerto = 60", "60", "Acerto não existe forma de pagamento"},
        // Its only document is the order's producer note.
        {"UPDATE orvik_nfe.nota_fiscal SET numero_documento = '501', serie = NULL, especie = NULL",
         "UPDATE orvik_nfe.nota_fiscal SET numero_documento = '4321', serie = '1', especie = 'NFe'", "60",
         "Não foi encontrado documento para o acerto informado"},
        {"SELECT 1", "SELECT 1", "99", "Acerto não localizado, verifique!"},
        // The resource switched off: nothing sent, and all is well.
        {"UPDATE orvik_mat.integracao_api SET url = NULL", "SELECT 1", "60", "OK"},
    };
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data) VALUES (0, 1, CURRENT_DATE)");
    for (const auto &c : casos) {
        exec(c.preparo);
        EXPECT_EQ(posta(c.acerto).toStdString(), c.resultado) << c.preparo;
        exec(c.desfaz);
    }
    EXPECT_EQ(peer.requestCount(), 0);
}

// The e-document manager's entry has run: its window or its "nothing to manage" message.
bool gerenciadorAbriu(const MessageScript &m, const ModalScript &modal)
{
    return !modal.shown().empty() ||
           m.texts().contains(QString::fromUtf8("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
}

TEST_F(EncerramentoTest, EdocClosesTheOpenSettlementsAfterTheirChecks)
{
    abre();
    {
        // Without lots: refused, nothing closed, no manager.
        exec("DELETE FROM orvik_pec.acerto_lote");
        MessageScript m;
        m.answerDefaults();
        ModalScript modal;
        cabecalho->SpeedButton15->Click();
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8(
                                 "Atenção! Não existe Lote Abatido vinculado a este acerto. Por favor verifique!")});
        EXPECT_FALSE(gerenciadorAbriu(m, modal));
        EXPECT_EQ(encerrado(), 0);
        exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (60, 60, 1)");
    }
    {
        // The service refuses: the closing is undone and the message says why.
        peer.on("POST", "/webhooks/acerto", FakeReply{200, R"({"status":"ERRO","message":"fora do ar"})"});
        MessageScript m;
        m.answerDefaults();
        ModalScript modal;
        EXPECT_EQ(settlement::testing::erro([&] { cabecalho->SpeedButton15->Click(); }),
                  QString::fromUtf8("Erro ao comunicar com o WebHooks \nfora do ar"));
        EXPECT_EQ(encerrado(), 0);
        EXPECT_FALSE(gerenciadorAbriu(m, modal));
    }
    {
        // The ERP resource refuses (its procedure raises): the walk ends quietly.
        exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES (2, 'PROTHEUS', 'http://erp');"
             "INSERT INTO orvik_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
             " stored_procedure) VALUES (20, 2, 'ACERTOPECUARISTA', 'pkg_acerto.integra_acerto_pecuarista')");
        exec("CREATE OR REPLACE PROCEDURE pkg_acerto.erp_recusa(p_chave varchar, p_operacao varchar) LANGUAGE plpgsql"
             " AS $$ BEGIN RAISE EXCEPTION 'ERP fora'; END $$;"
             "UPDATE orvik_mat.integracao_recurso SET stored_procedure = 'pkg_acerto.erp_recusa' WHERE id_integracao_recurso = 20");
        peer.on("POST", "/webhooks/acerto", FakeReply{200, kOk});
        MessageScript m;
        m.answerDefaults();
        ModalScript modal;
        cabecalho->SpeedButton15->Click();
        EXPECT_EQ(encerrado(), 0);
        EXPECT_FALSE(gerenciadorAbriu(m, modal));
        EXPECT_EQ(peer.requestCount(), 1);   // only the refused one before
        exec("UPDATE orvik_mat.integracao_recurso SET stored_procedure = 'pkg_acerto.integra_acerto_pecuarista'"
             " WHERE id_integracao_recurso = 20");
    }
    {
        // All checks pass: closed, the ERP queued, the document sent, the manager opened.
        MessageScript m;
        m.answerDefaults();
        ModalScript modal;
        modal.then([](QDialog &d) { d.done(mrCancel); });
        cabecalho->SpeedButton15->Click();
        EXPECT_EQ(encerrado(), 1);
        EXPECT_EQ(ultimoDocumento().value("operacao").toString(), "insert");
        EXPECT_TRUE(gerenciadorAbriu(m, modal));
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_mat.integracao_log WHERE id_integracao_recurso = 20"
                              " AND chave = '60' AND situacao = 'PENDENTE'")
                      .toInt(),
                  1);
        EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik.clausula_in WHERE chave = 2 AND numero = 9000").toInt(), 1);
    }
    {
        // Every settlement closed: the manager opens at once, nothing is sent again.
        const int enviados = peer.requestCount();
        MessageScript m;
        m.answerDefaults();
        ModalScript modal;
        modal.then([](QDialog &d) { d.done(mrCancel); });
        cabecalho->SpeedButton15->Click();
        EXPECT_TRUE(gerenciadorAbriu(m, modal));
        EXPECT_EQ(peer.requestCount(), enviados);
    }
}

TEST_F(EncerramentoTest, ReturnNotesAreCheckedBeforeClosing)
{
    // A return line whose notes exist; the outgoing one is cancelled.
    exec("INSERT INTO orvik_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, id_especie_gado, quantidade,"
         "  valor_unitario, tipo) VALUES (1, 60, 1, 1, 100, 'C');"
         "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, origem)"
         "  VALUES (950, 1, 5000, 'F', 'F');"
         "INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento, codigo_empresa,"
         "  numero_documento, situacao) VALUES (9500, 950, 0, 1, '5000', 'C');"
         "UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 9500 WHERE sequencial_nota_entrada = 950;"
         "UPDATE orvik_pec.acerto SET seq_nota_entrada_devolucao = 950 WHERE id_acerto = 60");
    abre();
    MessageScript m;
    m.answerDefaults();
    ModalScript modal;
    cabecalho->SpeedButton15->Click();
    ASSERT_FALSE(m.texts().isEmpty());
    EXPECT_EQ(m.texts().back(),
              QString::fromUtf8("A NF de Devolução (E) está cancelada, portanto o Acerto não pode ser encerrado"));
    EXPECT_EQ(encerrado(), 0);
}

TEST_F(EncerramentoTest, CashOfTheDayLimitsTheClosingButton)
{
    exec("UPDATE orvik_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1;"
         "INSERT INTO orvik_pec.alcada_compra_diaria (id_alcada_compra_diaria, codigo_empresa, data, caixa_previsto,"
         "  caixa_disponivel) VALUES (1, 1, DATE '2027-01-05', 1999.99, 1999.99), (2, 1, DATE '2027-02-05', 1000, 1000);"
         "INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,"
         "  codigo_forma_pagamento, data, valor_parcela) VALUES (1, 1, 30, DATE '2027-01-05', 499.99)");
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 60));
    {
        // 2,000.00 against 1,500.00 + 499.99: one cent too much.
        MessageScript m;
        m.answerDefaults();
        cabecalho->B_Encerrar->Click();
        ASSERT_EQ(m.texts().size(), 1);
        EXPECT_EQ(m.texts()[0], QString::fromUtf8("Não foi possível encerrar o Acerto porque o Valor da Parcela com "
                                                  "vencimento para 05/01/2027 excedeu o Caixa Disponível para esta "
                                                  "data na empresa 1!\nValor Parcela: 2.000,00, Caixa Disponível: "
                                                  "1.999,99"));
        EXPECT_EQ(encerrado(), 0);
        EXPECT_EQ(peer.requestCount(), 0);
    }
    // Equal passes; the closing button needs no lot.
    exec("UPDATE orvik_pec.alcada_compra_diaria SET caixa_previsto = 2000, caixa_disponivel = 1500.01 "
         "WHERE id_alcada_compra_diaria = 1; DELETE FROM orvik_pec.acerto_lote");
    MessageScript m;
    m.answerDefaults();
    cabecalho->B_Encerrar->Click();
    EXPECT_TRUE(m.texts().isEmpty()) << m.texts().join('|').toStdString();
    EXPECT_EQ(encerrado(), 1);
    EXPECT_EQ(ultimoDocumento().value("operacao").toString(), "insert");
    EXPECT_EQ(cabecalho->B_Encerrar->text(), "&Liberar");
}

// The close makes each payment line its note's payable, and the days of the
// limits move from the order's instalments to what those titles still owe.
TEST_F(EncerramentoTest, TheCloseMakesEachPaymentLineAPayableOfTheNote)
{
    exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
         "  VALUES (5, 'NPR', 'Nota promissória rural');"
         "UPDATE orvik_pec.acerto_forma_pagamento SET sequencial_especie_titulo = 5, codigo_empenho = 77;"
         // A line of a return occurrence and a line of the pauta difference are not the note's payables.
         "INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor, "
         "  situacao_pagamento, id_historico_ocorrencia_dev) VALUES (3, 60, DATE '2027-01-05', 50, 'C', 1), "
         "  (4, 60, DATE '2027-01-05', 40, 'R', NULL);"
         "INSERT INTO orvik_pec.alcada_compra_diaria (id_alcada_compra_diaria, codigo_empresa, data, caixa_previsto,"
         "  caixa_disponivel) VALUES (1, 1, DATE '2027-01-05', 5000, 4500), (2, 1, DATE '2027-02-05', 5000, 5000);"
         "INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,"
         "  codigo_forma_pagamento, data, valor_parcela) VALUES (1, 1, 30, DATE '2027-01-05', 500)");
    const auto titulos = [&] {
        return scalar("SELECT string_agg(f.id_acerto_forma_pagamento || ':' || COALESCE(t.numero_titulo, '-') || ' ' "
                      "|| COALESCE(t.origem || ' ' || t.codigo_fornecedor || ' ' || t.sequencial_especie_titulo || ' ' "
                      "|| t.codigo_empenho || ' ' || t.sequencial_nota_entrada || ' ' || t.data_vencimento || ' ' "
                      "|| t.valor, 'sem título'), ', ' ORDER BY f.id_acerto_forma_pagamento) "
                      "FROM orvik_pec.acerto_forma_pagamento f "
                      "LEFT JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar");
    };
    const auto caixa = [&] {
        return scalar("SELECT string_agg(caixa_disponivel::text, ' ' ORDER BY data) FROM orvik_pec.alcada_compra_diaria");
    };
    EXPECT_EQ(titulos(), "1:- sem título, 2:- sem título, 3:- sem título, 4:- sem título");
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 60));
    {
        MessageScript m;
        m.answerDefaults();
        cabecalho->B_Encerrar->Click();
        EXPECT_TRUE(m.texts().isEmpty()) << m.texts().join('|').toStdString();
    }
    ASSERT_EQ(encerrado(), 1);
    EXPECT_EQ(titulos(), "1:4321-1 M 700 5 77 900 2027-01-05 2000.00, 2:4321-2 M 700 5 77 900 2027-02-05 1000.00, "
                         "3:- sem título, 4:- sem título");
    EXPECT_EQ(caixa(), "3000.00 4000.00");

    // A payment frees its day; the release gives the days back to the
    // instalments, and closing again makes no second title.
    const QString primeiro = scalar("SELECT sequencial_titulo_pagar FROM orvik_pec.acerto_forma_pagamento "
                                    "WHERE id_acerto_forma_pagamento = 1");
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (" + primeiro +
         ", CURRENT_DATE, 500)");
    EXPECT_EQ(caixa(), "3500.00 4000.00");
    exec("UPDATE orvik_pec.acerto SET encerrado = 0 WHERE id_acerto = 60");
    EXPECT_EQ(caixa(), "4500.00 5000.00");
    exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 60");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar WHERE sequencial_nota_entrada = 900"), "2");
    EXPECT_EQ(caixa(), "3500.00 4000.00");

    // An unpaid title deleted leaves its line waiting for the next close.
    exec("DELETE FROM orvik_fin.titulo_pagar WHERE numero_titulo = '4321-2'");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE sequencial_titulo_pagar IS NULL"),
              "3");
}

TEST_F(EncerramentoTest, ReleaseChecksTheDayTheNotesAndTheTypedUsersRight)
{
    exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 60;"
         "UPDATE orvik_mat.nota_entrada SET uso_interno = 'I' WHERE sequencial_nota_entrada = 900");
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 60));
    // A closed slaughter day of the inspection service that counted the lot refuses it.
    exec("INSERT INTO orvik_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data, "
         "fechamento_data, situacao) VALUES (1, 1, CURRENT_DATE, LOCALTIMESTAMP(0), 'F');"
         "INSERT INTO orvik_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) VALUES (1, 1)");
    {
        MessageScript m;
        m.answerDefaults();
        cabecalho->B_Encerrar->Click();
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8(
                                 "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de "
                                 "Abate SIGSIF. Caso seja necessário reabra a apuração.!")});
        EXPECT_EQ(encerrado(), 1);
    }
    exec("UPDATE orvik_pcp.sigsif_apuracao_abate SET situacao = 'A'");
    // An authorised NF-e after one in typing refuses the release.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, origem)"
         "  VALUES (903, 1, 4500, 'F', 'F');"
         "INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada)"
         "  VALUES (59, 60, 903);"
         "INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota, tipo_documento, numero_documento, especie,"
         "  serie, situacao) VALUES (9003, 903, 0, '4500', 'NFe', '1', 'D');"
         "UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 9003 WHERE sequencial_nota_entrada = 903");
    {
        MessageScript m;
        m.answerDefaults();
        cabecalho->B_Encerrar->Click();
        ASSERT_EQ(m.texts().size(), 1);
        EXPECT_TRUE(m.texts()[0].startsWith(QString::fromUtf8(
            "Atenção! Operação não permitida. Para Liberar o Acerto, cancele as Notas Fiscais, pois as mesmas estão "
            "Autorizadas!")));
        EXPECT_TRUE(m.texts()[0].contains(QString::fromUtf8("Numero Documento: 4321 Espécie: NFe Série: 1")));
    }
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D'");
    // The typed user lacks the right even though the session user has it.
    const auto libera = [&](const QString &usuario, const QString &senha, MessageScript &m) {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &login = static_cast<TF_LoginOrdemCompra &>(d);
            login.conectou = true;
            login.current_user = usuario;
            (void)senha;
            d.done(mrOk);
        });
        m.responder = [](const ShownMessage &) -> std::optional<int> { return mrYes; };
        cabecalho->B_Encerrar->Click();
    };
    exec("UPDATE orvik_rh.funcionario SET liberar_acerto = 0 WHERE username = 'liberador'");
    {
        MessageScript m;
        libera("liberador", "x", m);
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Usuário sem permissão para esta operação!")});
        EXPECT_EQ(encerrado(), 1);
    }
    exec("UPDATE orvik_rh.funcionario SET liberar_acerto = 1 WHERE username = 'liberador'");
    {
        MessageScript m;
        libera(" Liberador ", "x", m);
        EXPECT_EQ(m.texts(), (QStringList{"Deseja liberar o Acerto selecionado? ", "Acerto Liberado! "}));
        EXPECT_EQ(encerrado(), 0);
        EXPECT_TRUE(SelectValue("SELECT uso_interno FROM orvik_mat.nota_entrada WHERE sequencial_nota_entrada = 900")
                        .isNull());
        EXPECT_EQ(ultimoDocumento().value("operacao").toString(), "delete");
        EXPECT_EQ(cabecalho->B_Encerrar->text(), "&Encerrar");
    }
}

TEST_F(EncerramentoTest, EmailButtonOpensTheOrdersStatementForSending)
{
    abre();
    double ordem = 0, empresa = 0;
    bool soEnvio = false;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = dynamic_cast<TF_OrdemCompraDetalheRelAdiantamento &>(d);
        ordem = f.vORDEM_COMPRA;
        empresa = f.VCOD_EMPRESA;
        EXPECT_FALSE(f.B_Visualiza->isVisibleTo(&f));
        EXPECT_FALSE(f.B_Imprime->isVisibleTo(&f));
        EXPECT_FALSE(f.CB_ValorAdiantamento->isVisibleTo(&f));
        soEnvio = f.vFILTRA_LOTE_ABATE == 0;   // every lot of the order
        d.done(mrCancel);
    });
    MessageScript m;
    m.answerDefaults();
    cabecalho->B_Email->Click();
    ASSERT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(ordem, 1);
    EXPECT_EQ(empresa, 1);
    EXPECT_TRUE(soEnvio);
}

} // namespace
