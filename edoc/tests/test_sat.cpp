// The CF-e SAT client against a fake e-document manager: the TX2 of a fixture
// coupon, the send / query / cancel replies, the coupon-row updates and the
// printing.
#include "EdocTest.h"
#include "edoc/dialogs/U_SAT.h"
#include "framework/db/Query.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/routines/U_Sistema.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

using orvik::testing::FakeReply;

namespace {

// Stands in for the system's printing and records what it was handed. The file is read during the
// call, so a test can check the bytes without depending on how long the client keeps the file.
class ShellFalso : public orvik::Shell {
public:
    bool Print(const QString &file) override
    {
        QFile f(file);
        impressos << QFileInfo(file).fileName();
        // A file that cannot be opened empties the content, so bytes left from an earlier print
        // cannot satisfy a later check.
        conteudo = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return true;
    }
    QStringList impressos;
    QByteArray conteudo;
};

// Prepares coupon 10 of company 1 on point of sale 3, with two items and four receipts, and points
// that point of sale at the fake manager. The tests build a TSAT for this coupon and then read the
// requests the peer received, the coupon row and the recorded prints.
class Sat : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        setEnv("ORVIK_SAT_CNPJ", "12345678000190");
        setEnv("ORVIK_SAT_GRUPO", "G1");
        setEnv("ORVIK_SAT_USUARIO", "sat");
        // The password is stored encrypted, while the cookie expected by the send test carries it
        // in plain form: the client has to decrypt it on the way.
        setEnv("ORVIK_SAT_SENHA", orvik::Encrypt("p@ss").toUtf8());
        exec("UPDATE orvik_fis.empresa SET inscricao_estadual = '28.300.111-2' WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_pdv.parametros VALUES (1, '|', '99999999000191', 2)");
        exec("INSERT INTO orvik_pdv.parametro_empresa VALUES (1, 59)");
        // The port is the one the fake manager listens on, so the client reaches it through the
        // ordinary settings row. The version is padded with blanks on purpose.
        exec("INSERT INTO orvik_pdv.pdv (sequencial_pdv, codigo_empresa, sat_ip, sat_porta, sat_serie, sat_versao, "
             "sat_sign_ac, nfce_impressora, forma_impressao) VALUES (3, 1, '127.0.0.1', '" +
             QString::number(peer.port()) + "', '900001', ' 0.07 ', 'SIGN-AC', 'EPSON TM', 'E')");
        exec("INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, cest) VALUES "
             "(1, '0201.30.00', '17.084.00'), (2, '99', NULL)");
        exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal) "
             "VALUES (1, 101, 'Açúcar Cristal', 1), (2, 102, E'Carvão Vegetal nº 1\nEXTRA', 2)");
        exec("INSERT INTO orvik_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01'), (3, 'Crédito', '03'), "
             "(4, 'Débito', '04')");
        exec("INSERT INTO orvik_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, cpf, valor_troco, "
             "valor_aproximado_tributos, valor_total_tributos) VALUES (10, 3, 1, 77, '00000000000', 5, 0, 3.456)");
        // The bases agree with the item: 1.5 x 59.9 = 89.85. The second item has no bases and
        // brings two separate discounts instead, 1 and 0.5.
        exec("INSERT INTO orvik_pdv.cupom_item (id_cupom, sequencial_ins, sequencial_produto, unidade, cfop, quantidade, "
             "valor_unitario, valor_aproximado_tributos, origem, cst_icms, aliquota_icms, cst_pis, base_pis, "
             "aliquota_pis, cst_cofins, base_cofins, aliquota_cofins) VALUES "
             "(10, 1, 1, 'KG', '5102', 1.5, 59.9, 2.5, 9, '000', 17, '01', 89.85, 1.65, '01', 89.85, 7.6)");
        exec("INSERT INTO orvik_pdv.cupom_item (id_cupom, sequencial_ins, sequencial_produto, unidade, cfop, quantidade, "
             "valor_unitario, desconto, desconto_venda, valor_total_tributos, origem, cst_icms, cst_pis, valor_pis, "
             "cst_cofins) VALUES (10, 2, 2, 'UN', '5405', 2, 15, 1, 0.5, 1.2, 0, '500', '03', 0.5, '06')");
        exec("INSERT INTO orvik_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
             "VALUES (1, 10, 1, 100, NULL), (2, 10, 3, 20, 'T'), (3, 10, 3, 33, 'T'), (4, 10, 4, 10, 'M')");
        // Receipt 2 has a CRT row alone, receipt 3 a CRT and a CNC row, and receipt 4, of origin
        // M, has none, so the three card receipts differ in their TEF history.
        exec("INSERT INTO orvik_pdv.cupom_recebimento_tef VALUES (2, 'CRT'), (3, 'CRT'), (3, 'CNC')");
        // The client gets this query by pointer and reads the printing settings from it, so it
        // must be open before a test passes it on.
        parametros.SQL.Assign({"SELECT 'E' FORMA_IMPRESSAO, 'EPSON TM' NFCE_IMPRESSORA"});
        parametros.Open();
        // The previous shell is kept because the fake one is a member of the fixture and dies with
        // it; TearDown puts the old one back before that happens.
        anterior = orvik::SetShell(&shell);
    }
    void TearDown() override
    {
        orvik::SetShell(anterior);
        delete F_SAT;
        EdocTest::TearDown();
    }
    QString cupom()
    {
        // concat_ws leaves out NULL arguments together with their separator. The COALESCE calls
        // keep all five positions, so an untouched coupon reads "||||" and a value cannot slide
        // into its neighbour's place.
        return scalar("SELECT concat_ws('|', COALESCE(situacao, ''), COALESCE(chave_acesso, ''), "
                      "COALESCE(numero_documento, ''), COALESCE(serie_nfe, ''), "
                      "COALESCE(to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), '')) FROM orvik_pdv.cupom "
                      "WHERE id_cupom = 10");
    }
    orvik::Query parametros;
    ShellFalso shell;
    orvik::Shell *anterior = nullptr;
};

// Reply to a status query, as the tests trace it: the first field is the access key, the third the
// status code, the fifth and sixth the date and time stored as 17/12/2026 10:15:00, the seventh
// the document number. The tests replace single values in it to get the other cases.
const QString kConsultaAutorizado = "CFe35|x|06000|x|2026-12-17|101500|555|x|x|Autorizado|x";
const QString kPathEnvia = "/ManagerAPIWeb/nfce/envia";
const QString kPathConsulta = "/ManagerAPIWeb/nfce/consultaoffline";

} // namespace

TEST(SatTexto, ReplacesAccentsKeepingCase)
{
    // The ordinal signs become a full stop, "nº" giving "n." and "1ª" giving "1.", while ñ is not
    // in the table of replacements and passes through.
    EXPECT_EQ(TF_SAT::ReplaceCaracteres("Édson Ação çÇ Müller nº 5 1ª ñ"), "Edson Acao cC Muller n. 5 1. ñ");
}

TEST_F(Sat, Tx2OfACouponMatchesTheGoldenFile)
{
    QFile golden(QStringLiteral(ORVIK_SOURCE_DIR "/edoc/tests/data/sat_cupom.tx2"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Skipping empty parts removes the piece after the file's last line break. It removes blank
    // lines too, so a blank line in the golden file would not be compared.
    const QStringList esperado = QString::fromUtf8(golden.readAll()).split('\n', Qt::SkipEmptyParts);
    TSAT sat(10, tcDBE);
    TNFCe cfe;
    sat.GerarTX2Sat(0, cfe, &parametros);
    EXPECT_EQ(cfe.NFCe, esperado);
}

TEST_F(Sat, SendsQueriesStoresAndPrints)
{
    peer.on("POST", kPathEnvia, FakeReply{200, "PROT1|CFe35|06000|Emitido com sucesso|fim", "text/plain"});
    peer.on("GET", kPathConsulta, FakeReply{200, kConsultaAutorizado.toUtf8(), "text/plain"});
    peer.on("GET", "/ManagerAPIWeb/nfce/imprime", FakeReply{200, "OK", "text/plain"});
    TSAT sat(10, tcBDE);
    TNFCe cfe;
    // One call makes three requests in a fixed order: the send, the status query that brings the
    // number and date, and the print. The checks on the peer below rely on that order.
    const TRetornoManager r = sat.enviarCFESat(0, cfe, &parametros);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da CFe pelo SAT.");
    EXPECT_EQ(r.chaveAcesso, "CFe35");
    EXPECT_EQ(r.numero_documento, "555");
    EXPECT_EQ(sat.protocolo(), "PROT1");

    const auto pedidos = peer.requests();
    ASSERT_EQ(pedidos.size(), 3u);
    // The lines are joined with CR LF and the text as a whole is encoded for the body; the coupon
    // row keeps the same text unencoded.
    EXPECT_EQ(pedidos[0].body, CodificaURL(cfe.NFCe.join("\r\n")).toUtf8());
    // The peer's library hands header values over percent-decoded.
    EXPECT_EQ(pedidos[0].header("Cookie"), "ManagerAPIWeb=cnpj=12345678000190&grupo=G1&usuario=sat&senha=p@ss;");
    EXPECT_EQ(pedidos[1].query, "consulta=sat&filtro=idintegracao=10");
    // The point of sale has print form E, so the manager is asked to print on the named printer
    // and Url is 0. With form P the request asks for a PDF and Url is 1.
    EXPECT_EQ(pedidos[2].query, "ChaveNota=CFe35&Url=0&ModoImpressao=impressora&Impressora=EPSON%20TM&quantidade=1");
    EXPECT_EQ(scalar("SELECT txt2 FROM orvik_pdv.cupom WHERE id_cupom = 10"), cfe.NFCe.join("\r\n"));
    // The series is the sat_serie of the point of sale; the other values come from the query's
    // reply.
    EXPECT_EQ(cupom(), "A|CFe35|555|900001|17/12/2026 10:15:00");

    // The authorisation date is written once.
    exec("UPDATE orvik_pdv.cupom SET situacao = 'X' WHERE id_cupom = 10");
    // The status was changed to X so that the effect of the next query shows: the status returns
    // to A, while the reply's date in 2027 does not replace the one already stored.
    peer.on("GET", kPathConsulta,
            FakeReply{200, QString(kConsultaAutorizado).replace("2026-12-17", "2027-01-01").toUtf8(), "text/plain"});
    sat.ConsultarCFeSAT();
    EXPECT_EQ(cupom(), "A|CFe35|555|900001|17/12/2026 10:15:00");

    // Cancelled on the SAT.
    peer.on("GET", kPathConsulta,
            FakeReply{200, QString(kConsultaAutorizado).replace("06000", "07000").toUtf8(), "text/plain"});
    // Code 07000 in place of 06000 turns the same reply into a cancellation, status C with return
    // code 101, and the coupon row follows.
    const TRetornoManager c = sat.ConsultarCFeSAT();
    EXPECT_EQ(c.situacao, "C");
    EXPECT_EQ(c.codigoRetorno, "101");
    EXPECT_EQ(cupom().left(2), "C|");
}

TEST_F(Sat, RepliesThatAreErrors)
{
    TSAT sat(10, tcDBE);
    // A missing record has an exception type of its own, so a caller can tell it from other
    // failures. The next replies must give a plain orvik::Error.
    peer.on("GET", kPathConsulta, FakeReply{200, "Erro: nenhum registro foi encontrado para o filtro", "text/plain"});
    EXPECT_THROW(sat.ConsultarCFeSAT(), TRegistroNaoEncontrado);

    peer.on("GET", kPathConsulta, FakeReply{200, "sem delimitador aqui", "text/plain"});
    try {
        sat.ConsultarCFeSAT();
        ADD_FAILURE();
    } catch (const orvik::Error &e) {
        EXPECT_TRUE(e.Message().startsWith("O Delimitador de arquivo, para documentos do tipo CFE")) << e.Message().toStdString();
    }

    peer.on("GET", kPathConsulta, FakeReply{200, "ERRO|Exception|SAT ocupado|tente depois", "text/plain"});
    try {
        sat.ConsultarCFeSAT();
        ADD_FAILURE();
    } catch (const TRegistroNaoEncontrado &) {
        ADD_FAILURE();
    } catch (const orvik::Error &e) {
        // The two leading fields, ERRO and Exception, are cut off; the rest is kept as it came,
        // inner delimiter included, with a blank in front.
        EXPECT_EQ(e.Message(), " SAT ocupado|tente depois");
    }

    // A send the SAT refused: the text sent is kept, the reply reported.
    peer.on("POST", kPathEnvia, FakeReply{200, "P|K|06010|Rejeitado: valor", "text/plain"});
    TNFCe cfe;
    try {
        sat.enviarCFESat(0, cfe, &parametros);
        ADD_FAILURE();
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\n"
                               "Problema ao Enviar CFe ao SAT: P|K|06010|Rejeitado: valor");
    }
    // The text is stored before the outcome is known, so it survives a refusal, while the status,
    // key, number, series and date stay empty.
    EXPECT_FALSE(scalar("SELECT txt2 FROM orvik_pdv.cupom WHERE id_cupom = 10").isEmpty());
    EXPECT_EQ(cupom(), "||||");
    // A successful HTTP status with an empty body still counts as a failed send.
    peer.on("POST", kPathEnvia, FakeReply{200, {}, "text/plain"});
    EXPECT_THROW(sat.enviarCFESat(0, cfe, &parametros), orvik::Error);

    // Cancelling.
    peer.on("POST", "/ManagerAPIWeb/nfce/cancela", FakeReply{200, "PC|07001|Falhou|x", "text/plain"});
    // Unlike the send, a refused cancellation is reported in the result and not thrown: the status
    // stays empty and the description carries the code. A caller has to look at the status, which
    // is C just for 07000.
    const TRetornoManager falhou = sat.CancelarCFESAT("CFe35", "motivo");
    EXPECT_EQ(falhou.situacao, "");
    EXPECT_EQ(falhou.descricaoRetorno, "\n Problema ao Cancelar CFe pelo SAT. \n07001: |Falhou|x");
    // The equals sign is encoded as well, since the whole body goes through the encoding; the
    // reason passed in is not part of the body.
    EXPECT_EQ(peer.lastRequest().body, "chavenota%3DCFe35");
    peer.on("POST", "/ManagerAPIWeb/nfce/cancela", FakeReply{200, "PC|07000|Cancelado", "text/plain"});
    const TRetornoManager ok = sat.CancelarCFESAT("CFe35", "motivo");
    EXPECT_EQ(ok.situacao, "C");
    EXPECT_EQ(ok.descricaoRetorno, "|Cancelado");

    // A password that would cut the unencoded cookie sends nothing.
    setEnv("ORVIK_SAT_SENHA", orvik::Encrypt("p&ss;").toUtf8());
    // Counting the requests before and after shows that the refusal comes before anything goes out
    // on the network.
    const int antes = peer.requestCount();
    try {
        sat.ConsultarCFeSAT();
        ADD_FAILURE();
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), "Atenção! Grupo, Usuário e Senha do eDoc não podem conter ; & = nem quebras de linha!");
    }
    EXPECT_EQ(peer.requestCount(), antes);
}

TEST_F(Sat, PrintsOnlyAPdf)
{
    exec("UPDATE orvik_pdv.pdv SET forma_impressao = 'P'");
    // With form P the manager answers with an address. The client fetches the file from there and
    // hands it to the shell, named after the access key.
    peer.on("GET", "/ManagerAPIWeb/nfce/imprime", FakeReply{200, (peer.url() + "/pdf/cfe.pdf").toUtf8(), "text/plain"});
    peer.on("GET", "/pdf/cfe.pdf", FakeReply{200, "%PDF-1.4 conteudo", "application/pdf"});
    TSAT sat(10, tcDBE);
    EXPECT_EQ(sat.ImprimirCFE("CFe35"), peer.url() + "/pdf/cfe.pdf");
    EXPECT_EQ(shell.impressos, QStringList{"CFe35.pdf"});
    EXPECT_EQ(shell.conteudo, "%PDF-1.4 conteudo");
    EXPECT_EQ(peer.requests().at(0).query, "ChaveNota=CFe35&Url=1&ModoImpressao=PDF");

    peer.on("GET", "/pdf/cfe.pdf", FakeReply{200, "<html>erro</html>", "text/html"});
    // An error page served with status 200 is told from a PDF and must not reach the printer, so
    // the count of prints stays at 1.
    EXPECT_THROW(sat.ImprimirCFE("CFe35"), orvik::Error);
    EXPECT_EQ(shell.impressos.size(), 1);
}

TEST_F(Sat, CreationChecksTheSettings)
{
    exec("INSERT INTO orvik_pdv.cidade VALUES (1, 'CAMPO GRANDE', 'MS', 5002704)");
    exec("INSERT INTO orvik_pdv.cep VALUES ('79002-000', 1, 'RUA A', 'CENTRO')");
    exec("INSERT INTO orvik_pdv.cliente VALUES (5, 'Cliente', '11122233344', 'RUA A', '10', NULL, '79002-000')");
    exec("UPDATE orvik_pdv.cupom SET cpf = '11122233344', codigo_cliente = 5");
    // The cases build on one another, which fixes the order of the checks. In the third the
    // signature is still missing but the delimiter is reported; in the fourth both are missing and
    // the port is reported. The constructor therefore checks the port first, then the delimiter,
    // then the signature. Reordering the cases changes the expected messages.
    const std::pair<QString, QString> casos[] = {
        {"", "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do "
             "cliente."},
        {"UPDATE orvik_pdv.cliente SET bairro = 'CENTRO'; UPDATE orvik_pdv.pdv SET sat_sign_ac = NULL",
         "A assinatura do SAT não está parametrizada."},
        {"UPDATE orvik_pdv.parametros SET sat_delimitador = NULL",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
         "orvik_pdv.parametros campo sat_delimitador."},
        {"UPDATE orvik_pdv.pdv SET sat_porta = NULL",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
    };
    for (const auto &[sql, mensagem] : casos) {
        if (!sql.isEmpty())
            exec(sql);
        try {
            // The constructor itself must throw, so reaching the next line is the failure.
            TSAT sat(10, tcBDE);
            ADD_FAILURE() << mensagem.toStdString();
        } catch (const orvik::Error &e) {
            EXPECT_EQ(e.Message(), mensagem);
        }
    }
}
