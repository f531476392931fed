// The window's cargo-insurance endorsement run against a fake insurer: what
// each answer stores on the CT-e's insurance, its trip orders and the MDF-e
// that carry it, the lines it logs, and the retries of pending cancellations.
#include "edoc/tests/EdocTest.h"
#include "edoc/tests/FakeManager.h"
#include "edoc/window/U_eDoc.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/U_Global_Form5.h"

#include "edoc/tests/RespostaSeguradora.h"

#include <QDialog>
#include <QDomDocument>
#include <QTextStream>

using namespace orvik;
using orvik::testing::FakeReply;

namespace {

// Runs the window's insurance endorsement against canned insurer answers and checks what is left
// in the database and the log. A test sets the answer with responde, built by Grupo for the
// ordinary cases, puts CT-e ids in scratch key 1 through selecionados, and calls
// processarAverbacoes or the button's averbarSeguroCTe. It then compares the insurance row,
// flattened to one string by seguro, with the log lines and the number of requests. The same
// answer means an endorsement or a cancellation depending on the CT-e's state, so the tests change
// that state between runs.
QString Grupo(const QString &nome, const QString &protocolo, const QString &data = "17/12/2026")
{
    return "<Retorno><" + nome + "><NUMDOC>55</NUMDOC><SERIEDOC>1</SERIEDOC><Protocolo><Data>" + data +
           "</Data><Hora>10:30</Hora><ProtocoloNumero>" + protocolo + "</ProtocoloNumero></Protocolo></" + nome +
           "></Retorno>";
}

// The rows of SetUp are the base of the expected strings in the tests: CT-e 1 starts authorised
// without an endorsement, and CT-e 2 and 3 start cancelled with a pending one.
class AverbacaoCTe : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure())
            return;
        parametrosManager();
        // Environment 1 is the one in which a TESTE answer is not stored; the homologation test
        // switches it to 2.
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) VALUES (1, 1, 1)");
        setEnv("ORVIK_ATM_URL", (peer.url() + "/webservice.php").toUtf8());
        // Insurer 1 has a web service and retries pending rows for 5 days. Insurer 2 has no
        // service and serves the case in which nothing is called or logged.
        exec("INSERT INTO orvik_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, "
             "usuario_web_service, senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES "
             "(1, 'Seguradora ATM', 1, '12345', 'transp', '" + orvik::Encrypt("s") + "', 1, 5), "
             "(2, 'Outra', 0, NULL, NULL, NULL, 0, 0)");
        // The emission dates lie on both sides of insurer 1's 5 days: CT-e 2 at 3 days is still
        // retried, CT-e 3 at 10 days is not.
        exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, tipo_cte, situacao, arquivo_cte, "
             "xml_cancelamento, data_emissao) VALUES "
             "(1, 1, 55, 0, 'A', '<CTe/>', '<evCancCTe/>', LOCALTIMESTAMP(0) - interval '3 days'), "
             "(2, 1, 56, 0, 'C', '<CTe/>', '<evCancCTe/>', LOCALTIMESTAMP(0) - interval '3 days'), "
             "(3, 1, 57, 0, 'C', '<CTe/>', '<evCancCTe/>', LOCALTIMESTAMP(0) - interval '10 days')");
        exec("INSERT INTO orvik_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, "
             "situacao_averbacao, xml_retorno_averbacao) VALUES (1, 1, 1, 4, NULL, NULL), (2, 2, 1, 4, 'P', '<x/>'), "
             "(3, 3, 1, 4, 'P', '<x/>')");
        exec("INSERT INTO orvik_fis.cte_viagem VALUES (10, 1, NULL)");
        exec("INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES (10, 100)");
        // The trip order carries a row for each insurer, so a number copied to the wrong one would
        // show.
        exec("INSERT INTO orvik_fis.cte_viagem_pedido_seguro VALUES (10, 100, 1, NULL), (10, 100, 2, NULL)");
        exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (7, 1, 'A')");
        exec("INSERT INTO orvik_fis.mdfe_documento VALUES (7, 1), (7, 2)");
        // Two insurance rows on the same MDF-e let the tests prove that only one of them, 70,
        // receives the number.
        exec("INSERT INTO orvik_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (70, 7), (71, 7)");
        janela = orvik::CreateForm<TF_eDoc>();
        // The run asks the manager for the CT-e service status first.
        janela->configurarParametrosEDoc(QVariant());
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that stopped early, when the window was never created.
        if (janela)
            janela->Free();
        EdocTest::TearDown();
    }
    // The CT-e in scratch key 1, as the window's selection leaves them.
    Query &selecionados(std::initializer_list<int> ids)
    {
        LimpaClausulaIn(1);
        for (int id : ids)
            InsereClausulaIn(1, id);
        // Close and Open make the query read the scratch key again; an open one would keep the
        // earlier selection.
        janela->Q_CTeSelecionado->Close();
        janela->Q_CTeSelecionado->Open();
        return *janela->Q_CTeSelecionado;
    }
    void responde(const QString &documento)
    {
        peer.on("POST", "/webservice.php", FakeReply{200, orvik::testing::RespostaSeguradora(documento), "text/xml; charset=ISO-8859-1"});
    }
    // State, number, origin, endorsement date and cancellation date, in this order. concat_ws
    // skips nulls, so without COALESCE an empty field would shift the ones after it; a row with
    // only its state set reads "P||||".
    QString seguro(int id)
    {
        return scalar(QString("SELECT concat_ws('|', COALESCE(situacao_averbacao, ''), COALESCE(numero_averbacao, ''), "
                              "COALESCE(origem_averbacao, ''), COALESCE(to_char(data_averbacao, 'DD/MM/YYYY HH24:MI'), ''), "
                              "COALESCE(to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI'), '')) "
                              "FROM orvik_fis.cte_seguro WHERE id_cte_seguro = %1")
                          .arg(id));
    }
    QStringList log() const { return janela->RichProgresso->Linhas(); }
    // The manager and the insurer share one fake server, so the path tells the insurer's calls
    // from the others.
    int chamadasSeguradora() const
    {
        int n = 0;
        for (const auto &r : peer.requests())
            n += r.path == QLatin1String("/webservice.php");
        return n;
    }

    FakeManager manager{peer};
    TF_eDoc *janela = nullptr;
};

} // namespace

TEST_F(AverbacaoCTe, AnEndorsementIsStoredAndCopiedToTheTripOrderAndOneMDFeInsuranceRow)
{
    responde(Grupo("AVERBADO", "P-777"));
    janela->processarAverbacoes(selecionados({1}));
    EXPECT_EQ(seguro(1), "A|P-777|A|17/12/2026 10:30|");
    EXPECT_TRUE(scalar("SELECT xml_retorno_averbacao FROM orvik_fis.cte_seguro WHERE id_cte_seguro = 1").contains("P-777"));
    // The dash keeps insurer 2 in the result: its number is null, and string_agg would silently
    // drop a null line.
    EXPECT_EQ(scalar("SELECT string_agg(id_seguradora || ':' || COALESCE(numero_averbacao, '-'), ',' ORDER BY id_seguradora) "
                     "FROM orvik_fis.cte_viagem_pedido_seguro"),
              "1:P-777,2:-");
    EXPECT_EQ(scalar("SELECT string_agg(id_mdfe_seguro || ':' || numero_averbacao, ',') FROM orvik_fis.mdfe_seguro_averbacao"),
              "70:P-777");
    EXPECT_EQ(log().last(), "Averbação Seguro. CTe 55 Averbado com Sucesso! Protocolo Averbação: P-777");
    EXPECT_EQ(janela->RichProgresso->CorDaLinha(int(log().size() - 1)), QColor(Qt::darkGreen));

    // The same number again adds no second MDF-e row.
    janela->processarAverbacoes(selecionados({1}));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.mdfe_seguro_averbacao"), "1");
}

// One CT-e goes through three runs: the error leaves it at P, the next answer takes it to A, and
// after the CT-e itself is cancelled the last one takes it to C.
TEST_F(AverbacaoCTe, AnInsurerErrorMarksThePendingRowAndAConfirmedCancellationRemovesTheMDFeNumber)
{
    responde("<Retorno><Erro><NUMDOC>55</NUMDOC><ErroDetalhe><Codigo>002</Codigo><DescCompleta>Apólice vencida"
             "</DescCompleta></ErroDetalhe></Erro></Retorno>");
    janela->processarAverbacoes(selecionados({1}));
    EXPECT_EQ(seguro(1), "P||||");
    EXPECT_EQ(log().last(), "Averbação Seguro. CTe 55. Erro: 002 | Apólice vencida");
    EXPECT_EQ(janela->RichProgresso->CorDaLinha(int(log().size() - 1)), QColor(Qt::red));

    responde(Grupo("AVERBADO", "P-777"));
    janela->processarAverbacoes(selecionados({1}));
    // From here on the AVERBADO answer confirms a cancellation, because the CT-e is no longer
    // authorised.
    exec("UPDATE orvik_fis.cte SET situacao = 'C' WHERE id_cte = 1");
    // A cancellation answered without a date takes the server's.
    responde(Grupo("AVERBADO", "P-777", ""));
    janela->processarAverbacoes(selecionados({1}));
    // The first four fields must survive the cancellation; only the fifth, its date, is new. A
    // string ending in a bar would mean that this date stayed empty.
    EXPECT_TRUE(seguro(1).startsWith("C|P-777|A|17/12/2026 10:30|")) << seguro(1).toStdString();
    EXPECT_FALSE(seguro(1).endsWith("|"));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.mdfe_seguro_averbacao"), "0");
    EXPECT_EQ(log().last(), "Averbação Seguro. CTe 55 Cancelamento Averbação com Sucesso! Protocolo Averbação: P-777");
}

TEST_F(AverbacaoCTe, ATestAnswerIsKeptOnlyInHomologation)
{
    responde(Grupo("TESTE", "T-1"));
    janela->processarAverbacoes(selecionados({1}));
    // Four bars and nothing else: the row is as SetUp left it, without even the P that an error
    // sets.
    EXPECT_EQ(seguro(1), "||||");
    EXPECT_EQ(log().last(), "Averbação Seguro. CTe 55: resposta em modo de teste da seguradora, nada foi gravado.");
    // The window is not configured again after this update, so the run has to take the environment
    // from the database each time.
    exec("UPDATE orvik_ven.parametros SET identificacao_ambiente_nfe = 2");
    janela->processarAverbacoes(selecionados({1}));
    EXPECT_EQ(seguro(1), "A|T-1|A|17/12/2026 10:30|");
}

TEST_F(AverbacaoCTe, PendingCancellationsAreRetriedWithinTheInsurersDaysAndAnInsurerWithoutServiceLogsNothing)
{
    // CT-e 1 is absent from the result too, as its insurance row has no pending state.
    Query *pendentes = janela->selecionarCTeAverbacaoPendente();
    QList<int> ids;
    for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
        ids << pendentes->FieldByName("ID_CTE").AsInteger();
    EXPECT_EQ(ids, QList<int>({2})) << "CT-e 3 was emitted ten days ago, past the insurer's five";

    exec("UPDATE orvik_fis.cte_seguro SET id_seguradora = 2 WHERE id_cte_seguro = 1");
    // This counts every request, so the check below also proves that the manager's status service
    // was not asked.
    const int antes = peer.requestCount();
    janela->processarAverbacoes(selecionados({1}));
    EXPECT_TRUE(log().isEmpty());
    EXPECT_EQ(peer.requestCount(), antes);

    // The button's run: the selection, then the pending retries.
    responde(Grupo("AVERBADO", "P-9"));
    // Insurer 1 is put back, since insurer 2 would be skipped again. One answer then serves both
    // CT-e: 1 is authorised and ends at A, 2 is cancelled and ends at C.
    exec("UPDATE orvik_fis.cte_seguro SET id_seguradora = 1 WHERE id_cte_seguro = 1");
    selecionados({1});
    janela->averbarSeguroCTe(*janela->Q_CTeSelecionado);
    EXPECT_EQ(seguro(1), "A|P-9|A|17/12/2026 10:30|");
    EXPECT_TRUE(seguro(2).startsWith("C|P-9|"));
}

TEST_F(AverbacaoCTe, EachCTeTabHasItsButtonThatEndorsesTheTickedCTeAndRefusesWithoutTheManager)
{
    exec("UPDATE orvik_fis.cte SET fechado = 1");
    responde(Grupo("AVERBADO", "P-5"));
    QStringList linhas;
    LimpaClausulaIn(15);
    InsereClausulaIn(15, 1);
    {
        ModalScript modal;
        // The script must be ready before gerenciarCTe, which shows the dialog and returns only
        // once the script has closed it.
        modal.then([&](QDialog &d) {
            EXPECT_TRUE(janela->btnAverbarSeguroManual->isVisible());
            EXPECT_FALSE(janela->btnAverbarSeguro->isVisible());
            EXPECT_EQ(janela->btnAverbarSeguroManual->text(), "Averbar Seguro");
            orvik::testing::SavePicture(&d, "edoc_aba_cte");
            janela->b_SelecionarTodos->click();
            // The grid's handler is called by hand so that the button's state follows the tick
            // before it is checked.
            janela->cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(nullptr);
            EXPECT_TRUE(janela->btnAverbarSeguroManual->isEnabled());
            janela->btnAverbarSeguroManual->click();
            // The log is copied while the dialog is open and compared after it has closed.
            linhas = log();
            d.done(mrCancel);
        });
        janela->gerenciarCTe();
    }
    EXPECT_EQ(seguro(1), "A|P-5|A|17/12/2026 10:30|");
    // The status check clears the log after the opening line; the pending
    // cancellation of CT-e 2 follows the ticked CT-e.
    EXPECT_EQ(linhas, QStringList({"", "Averbação Seguro. CTe 55 Averbado com Sucesso! Protocolo Averbação: P-5", "",
                                   "Averbação Seguro. CTe 55 Cancelamento Averbação com Sucesso! Protocolo Averbação: P-5"}));

    // The trip tab: its own button; a paper CT ticked disables it; a window
    // that did not reach the manager refuses before calling the insurer.
    exec("UPDATE orvik_fis.cte SET especie = 'CT' WHERE id_cte = 1");
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 10);
    MessageScript mensagens;
    // Only the insurer's calls are compared here, so requests to the manager while the tab opens
    // do not disturb the result.
    const int antes = chamadasSeguradora();
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            EXPECT_TRUE(janela->btnAverbarSeguro->isVisible());
            EXPECT_FALSE(janela->btnAverbarSeguroManual->isVisible());
            orvik::testing::SavePicture(&d, "edoc_aba_viagem");
            janela->b_SelecionarTodos->click();
            janela->cxGridDBTViagemSelPropertiesEditValueChanged(nullptr);
            EXPECT_FALSE(janela->btnAverbarSeguro->isEnabled());
            // The paper CT has just disabled the button, and click() on a disabled Qt button does
            // nothing. It is enabled again so that the click reaches the refusal.
            janela->habilitarBotoes(true, false);
            janela->FSemControle = true;
            janela->btnAverbarSeguro->click();
            d.done(mrCancel);
        });
        janela->gerenciarViagem();
    }
    EXPECT_TRUE(mensagens.texts().contains(
        "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
    EXPECT_EQ(chamadasSeguradora(), antes);
}
