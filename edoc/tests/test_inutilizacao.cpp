// The number-range voiding windows against a fake e-document manager: the
// reply rules, the checks of a range, the form post with its cookie, the
// record written before the send and completed or removed after it, the
// NFS-e side and the CT-e issuer rules.
#include "EdocTest.h"
#include "edoc/ManagerEdoc.h"
#include "edoc/dialogs/Inutilizacao.h"
#include "edoc/dialogs/U_Inutilizacao_CTe.h"
#include "edoc/dialogs/U_Inutilizacao_eDoc.h"
#include "framework/db/Query.h"
#include "framework/net/U_CodificaURL.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>

using namespace orvik;
using namespace orvik::edoc;
using orvik::testing::FakeReply;

namespace {

// An acceptance as the manager sends it: the protocol, the code 102 and a text of two parts split
// by a comma. For an NF-e the reader keeps 351230000012345 as the protocol and shows the part
// after the comma, so the stored protocol and the message the tests expect both come from this one
// string.
const QString kAceita = "351230000012345|102|Inutilizacao de numero homologado,Faixa inutilizada com sucesso";

// Encodes the body as UTF-8 and says so in the content type, because the refusal texts carry
// accents that must reach the window unchanged. The status defaults to 200; the failure cases pass
// 500 or 503.
FakeReply Texto(const QString &corpo, int status = 200)
{
    FakeReply r;
    r.status = status;
    r.body = corpo.toUtf8();
    r.contentType = "text/plain; charset=utf-8";
    return r;
}

// The expected request bodies carry the two-digit year, such as 26 in 2026. Taking it from today's
// date keeps the expectations from ageing.
QString Ano() { return QDate::currentDate().toString("yy"); }

class Inutilizacao : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal failure in the base set-up returns instead of throwing, so without this test the
        // inserts below would still run against a database that was never prepared.
        if (HasFatalFailure())
            return;
        parametrosManager();
        // Series 5 becomes the service-invoice series of company 1. The NFS-e test relies on it:
        // its list keeps the rows of series 5 and drops those of series 1.
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, serie_nfse) VALUES (1, '5')");
        // Runs on the application's own connection so that session_user is the user the windows
        // work under. Both companies are granted, which is why the CT-e window's company box holds
        // two entries.
        database().Execute("INSERT INTO orvik.usuario_empresa SELECT session_user, c FROM (VALUES (1), (2)) v(c)");
        // Entity 10 is the company itself as a CT-e issuer, 20 another issuer,
        // 30 a carrier that issues no CT-e, 40 no carrier at all.
        exec("INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES "
             "(10, 110, 'Frigorífico Um Transportes', '12.345.678/0001-90'), "
             "(20, 120, 'Boiadeira Rio Pardo', '44.555.666/0001-10'), "
             "(30, 130, 'Carreteiro Sem CT-e', '55.666.777/0001-20'), "
             "(40, 140, 'Pecuarista', '111.222.333-44')");
        // Carriers 1 and 2 issue CT-e, carrier 3 is flagged 0, and entity 40 gets no row.
        // CTeIssuerRules types codes 130 and 140 to reach the last two situations, and both must
        // resolve to no issuer.
        exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, "
             "gerar_conhecimento_transporte) VALUES (1, 'Um', 10, 1), (2, 'Rio Pardo', 20, 1), (3, 'Sem', 30, 0)");
    }
    void TearDown() override
    {
        // CTeIssuerRules installs the address of a manager that lives on its own stack. Clearing
        // the pointer here keeps the next test from reading an object that no longer exists.
        SetManagerEdoc(nullptr);
        EdocTest::TearDown();
    }
    static void Faixa(Query &q, const QVariant &serie, const QVariant &inicial, const QVariant &final_,
                      const QString &motivo)
    {
        // The NF-e window may rest in browse state, where a field cannot be written before Edit.
        // The CT-e window already opens in insert state and must stay there, so the call is made
        // for browse alone. Passing a null QVariant leaves a field empty, which the range checks
        // need.
        if (q.State() == DataSetState::Browse)
            q.Edit();
        q.FieldByName("SERIE").SetValue(serie);
        q.FieldByName("NUMERO_INICIAL").SetValue(inicial);
        q.FieldByName("NUMERO_FINAL").SetValue(final_);
        q.FieldByName("MOTIVO").SetAsString(motivo);
    }
    // Asks to void with a Yes to the question; the rest of the dialogs take their default.
    static void Inutiliza(orvik::SpeedButton *b)
    {
        // A refused click ends in an AbortException after its message has been shown. Swallowing
        // it lets the test go on to examine the messages, the requests and the table; an exception
        // of another type still fails the test.
        try {
            b->Click();
        } catch (const AbortException &) {
        }
    }
    // Type 0 gives the NF-e window and 1 the NFS-e one. The type is set before the window is
    // shown, and the events are processed so that whatever the show has queued is done before a
    // test reads the controls.
    TF_Inutilizacao_eDoc *nfe(double tipo = 0)
    {
        auto *f = CreateForm<TF_Inutilizacao_eDoc>();
        f->setarTipoInutilizacao(tipo);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    TF_Inutilizacao_CTe *cte()
    {
        auto *f = CreateForm<TF_Inutilizacao_CTe>();
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    // Walks the dataset from its first row and keeps its order, so the comparisons check the
    // sorting of the list as well as its content.
    static QStringList Lista(Query &q, const QString &campo)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(campo).AsString();
        return out;
    }
};

} // namespace

TEST(InutilizacaoRetorno, RefusalsAndTheProtocolAndTextOfAnAcceptance)
{
    struct Caso {
        QString retorno;
        bool aceita;
        QString texto;        // refusal text, or the NF-e text of an acceptance
    } casos[] = {
        {kAceita, true, "Faixa inutilizada com sucesso"},
        {"  123|102|Homologado sem virgula  ", true, "102 Homologado sem virgula"},
        {"123|102|Rejeição: Duplicidade,x,Faixa já inutilizada", false, "Faixa já inutilizada"},
        {"123|102|REJEIÇÃO,a,b", false, "b"},
        {"123|102|rejeicao,a,b", false, "b"},
        {"EXCEPTION,Manager,Falha no banco do Manager", false, "Falha no banco do Manager"},
        {"563|Faixa invalida,Motivo,Numeracao fora da faixa", false, "Numeracao fora da faixa"},
        {"Sem marcador algum", false, "Sem marcador algum"},
        {"", false, "O Manager não respondeu."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.retorno.toStdString());
        // A refusal has to throw and an acceptance has to return, and each path checks the flag. A
        // refusal that slips through fails on the first expectation, and an acceptance that throws
        // fails in the handler. In the case without a comma the NF-e text is what follows the
        // protocol, with the bar turned into a space: "102 Homologado sem virgula".
        try {
            ValidaExceptionInutilizacao(c.retorno);
            EXPECT_TRUE(c.aceita);
            EXPECT_EQ(LeRetornoInutilizacao(c.retorno, false).texto, c.texto);
        } catch (const Error &e) {
            EXPECT_FALSE(c.aceita);
            EXPECT_EQ(e.Message(), c.texto);
        }
    }
    // "exception" in lower case is no manager exception.
    EXPECT_NO_THROW(ValidaExceptionInutilizacao("9|102|exception handled,ok"));
    const RetornoInutilizacao nfe = LeRetornoInutilizacao(kAceita, false);
    EXPECT_EQ(nfe.protocolo, "351230000012345");
    // The second argument selects the CT-e reading. There the separator may also be a semicolon,
    // and the text after the code is kept whole, comma included, where the NF-e reading would keep
    // "ok" alone.
    const RetornoInutilizacao cte = LeRetornoInutilizacao("777;102;Inutilizacao homologada,ok", true);
    EXPECT_EQ(cte.protocolo, "777");
    EXPECT_EQ(cte.texto, "Inutilizacao homologada,ok");
}

TEST(InutilizacaoRetorno, FormBodyAndTheFileFieldAreEncoded)
{
    const CamposFormulario campos{{"Serie", "1"}, {"Justificativa", "Falha & erro; ção"}};
    // In a value the space becomes +, the ampersand %26, the semicolon %3B, and each accented
    // letter its two UTF-8 bytes, so ç is %C3%A7. The separators between the pairs stay bare,
    // since the receiver splits on them.
    EXPECT_EQ(CorpoFormulario(campos), "Serie=1&Justificativa=Falha+%26+erro%3B+%C3%A7%C3%A3o");
    // The file field holds the same pairs as lines parted by CR LF and is encoded as one text, so
    // its equals signs become %3D and its line ends %0D%0A. When it then goes into a form as a
    // value it is encoded once more, as the CT-e test expects.
    EXPECT_EQ(ArquivoFormulario(campos), "Serie%3D1%0D%0AJustificativa%3DFalha+%26+erro%3B+%C3%A7%C3%A3o");
}

// The whole road of an NF-e voiding: question, post with cookie and fields,
// the record with its protocol, the list, and an empty entry afterwards.
TEST_F(Inutilizacao, AnAcceptedNFeVoidingIsPostedAndRecordedWithItsProtocol)
{
    peer.on("POST", "/ManagerAPIWeb/nfe/inutiliza", Texto(kAceita));
    TF_Inutilizacao_eDoc *f = nfe();
    EXPECT_EQ(f->windowTitle(), "Inutilização");
    EXPECT_EQ(f->ComboBox_Operacao->Text(), "1 - Saída");
    EXPECT_FALSE(f->B_Novo->isVisibleTo(f));
    EXPECT_EQ(f->B_Inutiliza->text(), "&Inutilizar");
    Faixa(*f->Q_Inutilizacao, "1", 10, 12, "Numeracao pulada por falha");

    MessageScript script;
    // The answer is queued before the click because the question is asked inside it. The success
    // message that follows takes the default answer.
    script.answer(mrYes);
    Inutiliza(f->B_Inutiliza);
    EXPECT_EQ(script.texts(), QStringList({"Deseja realmente Inutilizar essa faixa de numeração?",
                                           "Faixa inutilizada com sucesso"}));
    ASSERT_EQ(peer.requestCount(), 1);
    const auto req = peer.lastRequest();
    EXPECT_EQ(req.header("Content-Type"), "application/x-www-form-urlencoded");
    // The CNPJ goes without its punctuation, and the password goes as it is, with its @ unencoded.
    // That is why characters that delimit the cookie are refused in a later test.
    EXPECT_EQ(req.header("Cookie"),
              "ManagerAPIWeb=cnpj=12345678000190&grupo=GRUPO1&usuario=edoc&senha=s3nh@1;");
    EXPECT_EQ(QString::fromUtf8(req.body), "Grupo=GRUPO1&CNPJ=12345678000190&Ano=" + Ano() +
                                               "&Serie=1&NFIni=10&NFFin=12&Justificativa=Numeracao+pulada+por+falha");
    EXPECT_EQ(scalar("SELECT serie || ';' || numero_inicial || ';' || numero_final || ';' || motivo || ';' || "
                     "codigo_empresa || ';' || numero_protocolo || ';' || indicador_operacao || ';' || "
                     "(usuario_criacao = current_user) || ';' || (data_criacao IS NOT NULL) "
                     "FROM orvik_mat.inutilizacao_nfe"),
              "1;10;12;Numeracao pulada por falha;1;351230000012345;1;true;true");
    EXPECT_EQ(f->Protocolo, "351230000012345");
    EXPECT_EQ(Lista(*f->Q_Lista, "NUMERO_PROTOCOLO"), QStringList({"351230000012345"}));
    // After an acceptance the entry dataset is empty and has nothing pending, so a later save
    // cannot write the accepted range a second time.
    EXPECT_TRUE(f->Q_Inutilizacao->IsEmpty());
    EXPECT_FALSE(f->Q_Inutilizacao->UpdatesPending());
    f->Free();
}

// Each check stops before anything is sent or written; 15 characters of reason
// and a range of one number pass.
TEST_F(Inutilizacao, ChecksOfTheRangeStopBeforeTheSend)
{
    // Any POST would be accepted here, whatever its path. A range that got past its check would
    // therefore show up as a counted request and as a row in the table.
    peer.on("POST", "*", Texto(kAceita));
    TF_Inutilizacao_eDoc *f = nfe();
    struct Caso {
        QVariant serie, inicial, final_;
        QString motivo, mensagem;
    } casos[] = {
        {"1", QVariant(), 5, "Motivo suficiente", "O Campo faixa inicial deve ser preenchido!"},
        {"1", 5, QVariant(), "Motivo suficiente", "O Campo faixa final deve ser preenchido!"},
        {QVariant(), 5, 6, "Motivo suficiente", "O Campo Série deve ser preenchido!"},
        {"1", 7, 6, "Motivo suficiente", "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        {"1", 5, 6, "12345678901234", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
        {"1", 5, 6, "   12345678901234   ", "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        Faixa(*f->Q_Inutilizacao, c.serie, c.inicial, c.final_, c.motivo);
        MessageScript script;
        // The question comes before the checks, so each case answers Yes first and then expects
        // exactly two messages: the question and the refusal. The last case has 14 characters
        // between blanks, which shows that the reason is trimmed before it is measured.
        script.answer(mrYes);
        Inutiliza(f->B_Inutiliza);
        ASSERT_EQ(script.texts().size(), 2);
        EXPECT_EQ(script.texts()[1], c.mensagem);
        EXPECT_EQ(peer.requestCount(), 0);
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.inutilizacao_nfe"), "0");

    Faixa(*f->Q_Inutilizacao, "1", 6, 6, "123456789012345");
    MessageScript script;
    script.answer(mrYes);
    Inutiliza(f->B_Inutiliza);
    EXPECT_EQ(peer.requestCount(), 1);
    EXPECT_EQ(scalar("SELECT numero_inicial || '-' || numero_final FROM orvik_mat.inutilizacao_nfe"), "6-6");
    f->Free();
}

// A refusal, a failed post or missing parameters leave no record; an
// acceptance whose record cannot be completed keeps it and says the numbers
// are voided.
TEST_F(Inutilizacao, FailuresLeaveNoRecordUnlessTheManagerAccepted)
{
    TF_Inutilizacao_eDoc *f = nfe();
    struct Caso {
        FakeReply resposta;
        QString mensagem;
    } casos[] = {
        {Texto("351|102|Rejeição: Faixa já inutilizada,x,Rejeição: Faixa já inutilizada"),
         "Rejeição: Faixa já inutilizada"},
        {Texto("EXCEPTION,NullPointer,Falha interna do Manager", 500), "Falha interna do Manager"},
        {Texto("", 503), "O Manager respondeu com o status HTTP 503."},
    };
    // With status 500 and a readable body the window reports the manager's own text; with 503 and
    // an empty body it falls back to the HTTP status. In each case the row written before the send
    // must be gone afterwards, and so the same range 20 to 25 can be used again.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        peer.on("POST", "/ManagerAPIWeb/nfe/inutiliza", c.resposta);
        Faixa(*f->Q_Inutilizacao, "1", 20, 25, "Numeracao pulada por falha");
        MessageScript script;
        script.answer(mrYes);
        Inutiliza(f->B_Inutiliza);
        EXPECT_EQ(script.texts().value(1), "Problemas ao inutilizar faixa de numeração!\n" + c.mensagem);
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.inutilizacao_nfe"), "0");
    }

    // A password that would cut the unencoded cookie: refused, nothing sent or kept.
    exec("UPDATE orvik_nfe.parametros SET edoc_senha = '" + orvik::Encrypt("s&nha") + "'");
    // Requests from the cases above are already counted, so the check compares with this figure
    // instead of zero.
    const int enviados = peer.requestCount();
    Faixa(*f->Q_Inutilizacao, "1", 40, 41, "Numeracao pulada por falha");
    MessageScript cookie;
    cookie.answer(mrYes);
    Inutiliza(f->B_Inutiliza);
    EXPECT_EQ(cookie.texts().value(1), "Problemas ao inutilizar faixa de numeração!\nAtenção! Grupo, Usuário e Senha "
                                       "do eDoc não podem conter ; & = nem quebras de linha!");
    EXPECT_EQ(peer.requestCount(), enviados);
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.inutilizacao_nfe WHERE numero_inicial = 40"), "0");
    exec("UPDATE orvik_nfe.parametros SET edoc_senha = '" + orvik::Encrypt("s3nh@1") + "'");

    // The manager accepts, but the protocol cannot be written.
    exec("CREATE FUNCTION orvik_mat.recusa_protocolo() RETURNS trigger LANGUAGE plpgsql AS "
         "$$ BEGIN RAISE EXCEPTION 'disco cheio'; END $$");
    // The trigger fires on UPDATE alone. The insert made before the send passes, the manager
    // accepts, and the step that adds the protocol fails, which is the one moment when the row
    // must survive.
    exec("CREATE TRIGGER recusa BEFORE UPDATE ON orvik_mat.inutilizacao_nfe FOR EACH ROW "
         "EXECUTE FUNCTION orvik_mat.recusa_protocolo()");
    peer.on("POST", "/ManagerAPIWeb/nfe/inutiliza", Texto(kAceita));
    Faixa(*f->Q_Inutilizacao, "1", 20, 25, "Numeracao pulada por falha");
    MessageScript script;
    script.answer(mrYes);
    Inutiliza(f->B_Inutiliza);
    const QString texto = script.texts().value(1);
    EXPECT_TRUE(texto.startsWith("Problemas ao inutilizar faixa de numeração!\nA faixa de numeração foi "
                                 "inutilizada pelo Manager (protocolo 351230000012345)"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("disco cheio")) << texto.toStdString();
    // The row stays without its protocol, because the numbers are already voided at the manager
    // and deleting it would lose the trace. The protocol can still be read in the message.
    EXPECT_EQ(scalar("SELECT numero_inicial || '-' || numero_final || ':' || coalesce(numero_protocolo, 'sem') "
                     "FROM orvik_mat.inutilizacao_nfe"),
              "20-25:sem");

    exec("DELETE FROM orvik_nfe.parametros");
    peer.on("POST", "*", Texto(kAceita));
    const int antes = peer.requestCount();
    Faixa(*f->Q_Inutilizacao, "1", 30, 31, "Numeracao pulada por falha");
    MessageScript semParametros;
    semParametros.answer(mrYes);
    Inutiliza(f->B_Inutiliza);
    EXPECT_EQ(semParametros.texts().value(1), "Problemas ao inutilizar faixa de numeração!\n"
                                              "Parâmetros não cadastrados para empresa 1! Por Favor verifique!");
    EXPECT_EQ(peer.requestCount(), antes);

    f->Free();
}

// The NFS-e side posts to its own path and lists the voidings of the
// company's service-invoice series only; rows without protocol and of other
// companies are never listed.
TEST_F(Inutilizacao, NFSeModePostsToItsPathAndListsItsSeriesOnly)
{
    exec("INSERT INTO orvik_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, "
         "data_criacao, codigo_empresa, numero_protocolo) VALUES "
         "(901, '1', 1, 2, LOCALTIMESTAMP(0) - interval '2 days', 1, 'P-NFE'), "
         "(902, '5', 3, 4, LOCALTIMESTAMP(0) - interval '1 day', 1, 'P-NFSE'), "
         "(903, '5', 5, 6, LOCALTIMESTAMP(0), 1, NULL), "
         "(904, '5', 7, 8, LOCALTIMESTAMP(0), 2, 'P-OUTRA')");
    TF_Inutilizacao_eDoc *nf = nfe(0);
    // The NF-e list does not filter by series, so the row of series 5 appears too. The newest
    // comes first: one day old before two days old.
    EXPECT_EQ(Lista(*nf->Q_Lista, "NUMERO_PROTOCOLO"), QStringList({"P-NFSE", "P-NFE"}));
    nf->Free();

    peer.on("POST", "/ManagerAPIWeb/nfse/inutiliza", Texto("88|102|Homologado,RPS inutilizado"));
    TF_Inutilizacao_eDoc *f = nfe(1);
    EXPECT_EQ(Lista(*f->Q_Lista, "NUMERO_PROTOCOLO"), QStringList({"P-NFSE"}));
    Faixa(*f->Q_Inutilizacao, "5", 9, 9, "RPS nunca emitido pela filial");
    MessageScript script;
    script.answer(mrYes);
    Inutiliza(f->B_Inutiliza);
    EXPECT_EQ(script.texts().value(1), "RPS inutilizado");
    EXPECT_EQ(peer.lastRequest().path, "/ManagerAPIWeb/nfse/inutiliza");
    EXPECT_EQ(Lista(*f->Q_Lista, "NUMERO_PROTOCOLO"), QStringList({"88", "P-NFSE"}));
    f->Free();
}

// CT-e: the company's own issuer comes by default and the manager is called
// with the issuer's CNPJ, the form fields and the file of the same pairs.
TEST_F(Inutilizacao, CTeVoidingGoesOutUnderTheDefaultIssuer)
{
    peer.on("POST", "/ManagerAPIWeb/cte/inutiliza", Texto("4455|102|Homologado,Inutilizacao de CT-e"));
    TF_Inutilizacao_CTe *f = cte();
    EXPECT_EQ(f->windowTitle(), "Inutilização CTe");
    ASSERT_EQ(f->ComboBox_Empresa->count(), 2);
    EXPECT_EQ(f->ComboBox_Empresa->itemText(0), "( 01) Frigorífico Um");
    EXPECT_EQ(f->ComboBox_Empresa->Text(), "( 01) Frigorífico Um");
    EXPECT_EQ(f->NumEdit_Emitente->Value(), 110);
    EXPECT_EQ(f->Label_NomeEmitente->text(), "Frigorífico Um Transportes");
    // The CT-e window opens with a new row ready for typing, and the default issuer's entity is
    // already in it. The edit shows the entity code 110, while the record stores the entity id 10.
    EXPECT_EQ(f->Q_Inutilizacao->State(), DataSetState::Insert);

    Faixa(*f->Q_Inutilizacao, "1", 100, 105, "Saltos na numeracao do CT-e");
    MessageScript script;
    script.answer(mrYes);
    Inutiliza(f->B_Inutiliza);
    EXPECT_EQ(script.texts().value(1), "Homologado,Inutilizacao de CT-e");
    ASSERT_EQ(peer.requestCount(), 1);
    const auto req = peer.lastRequest();
    EXPECT_EQ(req.header("Cookie"),
              "ManagerAPIWeb=cnpj=12345678000190&grupo=GRUPO1&usuario=edoc&senha=s3nh@1;");
    const QString linhas = "Ano=" + Ano() +
                           "\r\ncnpj=12345678000190\r\nSerie=1\r\nCTIni=100\r\nCTFin=105\r\n"
                           "Justificativa=Saltos na numeracao do CT-e";
    // The file is encoded twice: once as a text of its own and once as a value of this form. The
    // pairs in front of it are encoded once.
    EXPECT_EQ(QString::fromUtf8(req.body),
              "Ano=" + Ano() + "&cnpj=12345678000190&Serie=1&CTIni=100&CTFin=105&Justificativa=Saltos+na+"
                               "numeracao+do+CT-e&arquivo=" + CodificaURL(CodificaURL(linhas)));
    EXPECT_EQ(scalar("SELECT serie || ';' || numero_inicial || '-' || numero_final || ';' || codigo_empresa || ';' "
                     "|| id_entidade_emit || ';' || numero_protocolo FROM orvik_fis.cte_inutilizacao"),
              "1;100-105;1;10;4455");
    EXPECT_EQ(Lista(*f->Q_Lista, "NUMERO_PROTOCOLO"), QStringList({"4455"}));
    // The next range starts empty for the same issuer.
    EXPECT_EQ(f->Q_Inutilizacao->State(), DataSetState::Insert);
    EXPECT_TRUE(f->Q_Inutilizacao->FieldByName("SERIE").IsNull());
    EXPECT_EQ(f->Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT").AsInteger(), 10);
    f->Free();
}

// A company that is not itself an issuer has no default issuer: the issuer
// must be given, only CT-e issuers count, and its voidings carry no company.
// The manager's chosen issuer comes first when it has one.
TEST_F(Inutilizacao, CTeIssuerRules)
{
    peer.on("POST", "/ManagerAPIWeb/cte/inutiliza", Texto("6677|102|Homologado,ok"));
    database().Execute("SELECT pkg_orvik.set_empresa(2)");
    TF_Inutilizacao_CTe *f = cte();
    EXPECT_EQ(f->ComboBox_Empresa->Text(), "( 02) Filial Dois");
    EXPECT_EQ(f->NumEdit_Emitente->Value(), 0);
    Faixa(*f->Q_Inutilizacao, "2", 1, 3, "Numeracao nao utilizada");
    {
        // Each attempt gets its own script in its own scope, so that index 1 is the message of
        // that attempt and a queued answer cannot leak into the next one.
        MessageScript script;
        script.answer(mrYes);
        Inutiliza(f->B_Inutiliza);
        EXPECT_EQ(script.texts().value(1), "O Emitente deve ser preenchido!");
    }
    for (double codigo : {130.0, 140.0}) {
        f->NumEdit_Emitente->SetValue(codigo);
        // Setting the value does not stand in for leaving the edit, so the exit handler is called
        // by hand. It looks up the code, fills the name and writes the entity id, or clears both
        // when the code belongs to no CT-e issuer.
        f->NumEdit_EmitenteExit(f->NumEdit_Emitente);
        EXPECT_EQ(f->Label_NomeEmitente->text(), "");
        EXPECT_TRUE(f->Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT").IsNull());
    }
    f->NumEdit_Emitente->SetValue(120);
    f->NumEdit_EmitenteExit(f->NumEdit_Emitente);
    EXPECT_EQ(f->Label_NomeEmitente->text(), "Boiadeira Rio Pardo");
    {
        MessageScript script;
        script.answer(mrYes);
        Inutiliza(f->B_Inutiliza);
        EXPECT_EQ(script.texts().value(1), "Problemas ao inutilizar faixa de numeração!\n"
                                           "Parâmetros não cadastrados para empresa 2! Por Favor verifique!");
    }
    // The single parameter row moves to company 2. The range typed at the start is still in the
    // dataset after the refusals, so the next click sends it without filling it again.
    exec("UPDATE orvik_nfe.parametros SET codigo_empresa = 2");
    {
        MessageScript script;
        script.answer(mrYes);
        Inutiliza(f->B_Inutiliza);
        EXPECT_EQ(script.texts().value(1), "Homologado,ok");
    }
    // The cookie carries the CNPJ of the chosen issuer, entity 20, and not that of the working
    // company.
    EXPECT_TRUE(QString::fromUtf8(peer.lastRequest().header("Cookie")).startsWith("ManagerAPIWeb=cnpj=44555666000110&"));
    EXPECT_EQ(scalar("SELECT coalesce(codigo_empresa::text, 'sem') || ';' || id_entidade_emit "
                     "FROM orvik_fis.cte_inutilizacao"),
              "sem;20");

    // Choosing company 1 in the box brings its own issuer's list.
    f->ComboBox_Empresa->SetItemIndex(0);
    f->ComboBox_EmpresaClick(f->ComboBox_Empresa);
    f->Free();

    TManagerEdoc manager;
    manager.FEmitente_CTe = 120;
    SetManagerEdoc(&manager);
    database().Execute("SELECT pkg_orvik.set_empresa(1)");
    TF_Inutilizacao_CTe *g = cte();
    EXPECT_EQ(g->NumEdit_Emitente->Value(), 120);
    EXPECT_EQ(g->Q_Inutilizacao->FieldByName("ID_ENTIDADE_EMIT").AsInteger(), 20);
    // The voiding recorded above under issuer 20 is listed although the working company is now 1,
    // so this list follows the issuer.
    EXPECT_EQ(Lista(*g->Q_Lista, "NUMERO_PROTOCOLO"), QStringList({"6677"}));
    g->Free();
}
