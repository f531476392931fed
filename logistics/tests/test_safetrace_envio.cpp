// The traceability export of a load: its parameter checks, the orders' XML
// stored per load and order, the outside library called for each traced order
// (its stand-in against a fake service), and a failure leaving the load
// pending with one notification.
#include "framework/db/Errors.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/ui/Messages.h"
#include "logistics/IntegracoesPosEnvio.h"
#include "logistics/traceability/U_IntegracaoSafeTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace orvik;
using orvik::testing::FakeHttpPeer;
using orvik::testing::FakeReply;

namespace {

const QString kBiblioteca = QStringLiteral("DLLSafeTrace.dll");

class SafeTraceEnvio : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        // The library is looked for beside the running executable, so this path decides whether a
        // test runs with or without it.
        destino = QDir(QCoreApplication::applicationDirPath()).filePath(kBiblioteca);
        // A copy left behind by an interrupted run would make the test for the absent library find
        // one, so it is removed before each test as well as after.
        QFile::remove(destino);
        // The placeholder in the service address takes the fake peer's URL. User and password are
        // stored with spaces around them so that the sending test can show they are trimmed.
        exec(QStringLiteral(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, sif) VALUES (1, 'Frigorífico Um', '11.222.333/0001-44', '1234');
INSERT INTO orvik_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, usuario_safe_trace,
  senha_safe_trace, destinatario_safe_trace, id_auto_texto_safe_trace)
  VALUES (1, 1, '%1/LeitorCarnesWS', ' frig01 ', ' segredo ', 'qualidade@frigorifico.test', 3);
INSERT INTO orvik.processo_notificacao (id_processo_notificacao, remetente_default) VALUES (9, 'sistema@frigorifico.test');
INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
  VALUES (3, 9, 'Falha Safe Trace', 'Romaneio <sequencial_romaneio>: ');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace) VALUES
  (80, 'Rede Sul', '55.666.777/0001-88', NULL, 1), (81, 'Rede Sul Filial', '55.666.777/0002-69', '55.666.777/0001-88', 0);
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES
  (500, 1, 80, 900), (501, 1, 80, 900), (502, 1, 81, 900);
)SQL").arg(servico.url()));
    }
    void TearDown() override
    {
        QFile::remove(destino);
        DbTest::TearDown();
    }
    // QFile::copy refuses to overwrite, so this depends on the removal in SetUp. A failed
    // assertion here ends only this helper, not the calling test.
    void instalaBiblioteca() { ASSERT_TRUE(QFile::copy(QStringLiteral(ORVIK_DLLSAFETRACE), destino)); }
    // Turns the outcome into a text: the message of the Error thrown, or an empty string when the
    // export ends normally.
    QString envia()
    {
        QString xml = QStringLiteral("x");
        try {
            orvik::logistics::EnviaSafeTrace(xml, true, 900, 1);
        } catch (const Error &e) {
            return e.Message();
        }
        return QString();
    }
    // As a member, the fake service exists before SetUp runs, which needs its URL for the
    // parameters row.
    FakeHttpPeer servico;
    QString destino;
};

TEST_F(SafeTraceEnvio, ParametersAreCheckedInOrder)
{
    struct Caso {
        const char *coluna;
        const char *mensagem;
    };
    // Each gap added in turn, from the last check to the first: the earliest one answers.
    const Caso casos[] = {
        {"destinatario_safe_trace",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
        {"senha_safe_trace", "A Senha do webservice não está parametrizado!"},
        {"usuario_safe_trace", "O Usuário do webservice não está parametrizado!"},
        {"url_safe_trace", "URL do webservice não está parametrizado!"},
    };
    // The gaps accumulate: on the last pass all four columns are null and the URL's message
    // answers, which proves the order URL, user, password, recipient.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET %1 = NULL").arg(QLatin1String(c.coluna)));
        EXPECT_EQ(envia(), QString::fromUtf8(c.mensagem));
    }
    // A missing parameter stops the export before anything is stored, and it raises no
    // notification either.
    EXPECT_EQ(scalar("SELECT (SELECT COUNT(*) FROM orvik_ven.safetrace) + (SELECT COUNT(*) FROM orvik.notificacao)"), "0");
    // Switched off: nothing read, nothing written, no message.
    exec("UPDATE orvik_ven.parametros SET integra_safe_trace = 0");
    // All four parameters are still null here, so the empty answer shows that the switch is
    // examined before them.
    EXPECT_EQ(envia(), "");
}

TEST_F(SafeTraceEnvio, LibraryAbsentLeavesTheLoadPendingWithANotification)
{
    EXPECT_EQ(envia(), "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    // The load's row exists although nothing could be sent: the XML is stored first, and the
    // failure leaves it in state P.
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_ven.safetrace WHERE sequencial_romaneio = 900"), "P");
    // Sender, subject and text come from auto text 3 and its process 9, with the placeholder
    // replaced by 900. concat_ws skips nulls, so a column left null would shorten the string and
    // fail the comparison.
    EXPECT_EQ(scalar("SELECT concat_ws('|', remetente, destinatario, assunto, mensagem, tabela, codigo_empresa, tipo)"
                     " FROM orvik.notificacao"),
              "sistema@frigorifico.test|qualidade@frigorifico.test|Falha Safe Trace|Romaneio 900: |ORVIK_VEN.SAFETRACE|1|E");
}

TEST_F(SafeTraceEnvio, OrdersAreStoredAndSentThroughTheLibrary)
{
    instalaBiblioteca();
    servico.on("POST", "/LeitorCarnesWS",
               FakeReply{200,
                         "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                         "<soap:Body><xmlResponse><xmlResult>Recebido com sucesso</xmlResult></xmlResponse>"
                         "</soap:Body></soap:Envelope>",
                         "text/xml"});
    EXPECT_EQ(envia(), "");
    // The traced orders went, the branch's (traced only through its head office) was stored, not sent.
    const auto pedidos = servico.requests();
    ASSERT_EQ(pedidos.size(), 2u);
    const QString corpo = QString::fromUtf8(pedidos[0].body);
    // The stored values have a space on each side; the request must carry them without.
    EXPECT_TRUE(corpo.contains("<codigoEmpresa>frig01</codigoEmpresa><senha>segredo</senha>")) << corpo.toStdString();
    // The order's XML travels as escaped text inside the request, not as nested elements.
    EXPECT_TRUE(corpo.contains("&lt;pedido&gt;&lt;tipoProteina/&gt;&lt;numeroPedido&gt;500&lt;/numeroPedido&gt;"));
    // Order 502 reaches state E with the others although no request was made for it, so E on an
    // order does not prove that it was transmitted.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_pedido || ':' || situacao, ',' ORDER BY sequencial_pedido)"
                     " FROM orvik_ven.safetrace_pedido"),
              "500:E,501:E,502:E");
    EXPECT_EQ(scalar("SELECT concat_ws('|', situacao, data_envio IS NOT NULL, usuario_envio IS NOT NULL,"
                     " position('<numeroPedido>502</numeroPedido>' in xml_remessa) > 0) FROM orvik_ven.safetrace"),
              "E|t|t|t");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.notificacao"), "0");

    // An answer holding "falha", in any case, fails with the order named.
    servico.on("POST", "/LeitorCarnesWS",
               FakeReply{200,
                         "<Envelope><Body><xmlResponse><xmlResult>falha de estrutura</xmlResult></xmlResponse>"
                         "</Body></Envelope>",
                         "text/xml"});
    // The load already stood at E and is sent again; the failure of its first order puts it back
    // to P. This reply also has no soap prefixes, so the answer is found with or without them.
    EXPECT_EQ(envia(), "Falha no envio do XML. Erro: falha de estrutura Pedido: 500");
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_ven.safetrace"), "P");
    // The notification holds the service's answer after the auto text, without the order number
    // that the thrown message adds.
    EXPECT_EQ(scalar("SELECT mensagem FROM orvik.notificacao"), "Romaneio 900: falha de estrutura");
}

TEST_F(SafeTraceEnvio, StandInAnswersFailureWhenTheServiceIsDown)
{
    instalaBiblioteca();
    // Nothing is expected to listen on this local port, so the connection fails without the fake
    // service being involved.
    exec("UPDATE orvik_ven.parametros SET url_safe_trace = 'http://127.0.0.1:1/LeitorCarnesWS'");
    const QString erro = envia();
    // The library reports a network failure as an answer beginning with FALHA, which the check for
    // that word in any case catches like a refusal from the service. The text in between depends
    // on the network error, so only both ends are compared.
    EXPECT_TRUE(erro.startsWith("Falha no envio do XML. Erro: FALHA: ")) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith(" Pedido: 500")) << erro.toStdString();
}

} // namespace
