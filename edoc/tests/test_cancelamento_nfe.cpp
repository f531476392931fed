// Cancellation of authorised NF-e through the fake manager: the selection
// check, the database-side cancellation kept only when the manager's consult
// says "C", the recorded protocol, date and cancellation XML; the e-mail
// resend and the XML export.
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/tests/EdocTest.h"
#include "edoc/tests/FakeManager.h"
#include "edoc/tests/TextoPdf.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Impressao_Comprovantes.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/testing/Pictures.h"

#include <QDate>
#include <QProcess>
#include <memory>
#include <QDomDocument>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QCheckBox>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Runs the NF-e window against a real database and a scripted manager. SetUp stores two authorised
// notes and opens the window. A test then scripts the manager's replies and the dialog answers,
// chooses notes through selecao() and calls a method of the window. Results are read back from the
// nota_fiscal table, the requests the peer received, the coloured progress lines and the text of
// the generated PDFs. Replies and dialog answers have to be queued before the call that uses them.
// The selection reaches the queries through numbered key lists: 1 for the window and receipts, 5
// for the conference DANFE, 13 for the stubs.
const QString K20 = "50261212345678000190550010000010201314159263";
// The note numbers can be read inside the keys, 000001020 and 000001021, and agree with the 1000 +
// id that nota() stores for ids 20 and 21.
const QString K21 = "50261212345678000190550010000010211314159260";

class CancelamentoNFeTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before the database is used. The test body is then skipped, but TearDown still runs,
        // with w still null.
        if (HasFatalFailure())
            return;
        parametrosManager();
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)");
        // The expiry is counted from the day of the run, so the certificate stays 400 days ahead
        // whenever the tests are executed.
        manager.certificado(QDate::currentDate().addDays(400).toString("dd/MM/yyyy") + " 23:59:59");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (5, 'Mercado Um'), (6, 'Mercado Dois')");
        // Notes 20 and 21 differ in order and customer: order 900 for entity 5, order 901 for
        // entity 6. Tests use these numbers to affect one note and leave the other alone.
        nota(20, K20, 900, 5);
        nota(21, K21, 901, 6);
        // The window is created after the company parameters and the manager's settings are in
        // place, and is configured before any test touches it.
        w = CreateForm<TF_eDoc>();
        w->configurarParametrosEDoc(QVariant());
        for (QWidget *aba : {w->TabSheetOrdemCompra, w->TabSheetRomaneio})
            w->PageControl1->setTabVisible(w->PageControl1->indexOf(aba), false);
    }
    void TearDown() override
    {
        // The window is freed before the base class tears down. The test for null covers a SetUp
        // that stopped before creating it.
        if (w)
            w->Free();
        EdocTest::TearDown();
    }
    // An authorised outgoing NF-e with its outgoing note of order `pedido`.
    void nota(int id, const QString &chave, int pedido, int entidade)
    {
        // The outgoing note's key is ten times the id, so note 20 owns 200 and note 21 owns 210.
        // Tests that update nota_saida or insert titles rely on these two values.
        exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) "
                     "VALUES (%1, 1, %2)")
                 .arg(id * 10)
                 .arg(pedido));
        // Note 20 becomes number 1020, state 'A', normal emission 1, dated 1 December 2026. The
        // customer name on the note is 'Cliente 5', deliberately distinct from the entity's own
        // 'Mercado Um', so an expected text shows which of the two tables it came from.
        exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
                     "sequencial_nota_saida, numero_documento, serie, especie, chave_acesso, data_emissao, "
                     "id_entidade, razao_social, forma_emissao) VALUES (%1, 1, 'A', 1, %2, '%3', '1', 'NFE', '%4', "
                     "DATE '2026-12-01', %5, 'Cliente %5', 1)")
                 .arg(id)
                 .arg(id * 10)
                 .arg(1000 + id)
                 .arg(chave)
                 .arg(entidade));
    }
    // Replaces key list 1 and reopens the window's own query, so there is one current selection: a
    // second call changes what an earlier returned reference sees. An empty list gives the case of
    // nothing selected.
    Query &selecao(const QList<int> &ids)
    {
        LimpaClausulaIn(1);
        for (int id : ids)
            InsereClausulaIn(1, double(id));
        // The query has to be closed and opened again after the list changes, otherwise it would
        // keep the rows of the former selection.
        w->Q_NFeSelecionada->Close();
        w->Q_NFeSelecionada->Open();
        return *w->Q_NFeSelecionada;
    }
    // The column text is placed straight into the SELECT, so an expression such as
    // to_char(data_cancelamento, ...) works as well as a plain column name.
    QString campo(int id, const QString &coluna)
    {
        return scalar(QString("SELECT %1 FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = %2").arg(coluna).arg(id));
    }
    // Filters the peer's recorded requests by the end of their path and keeps their order. It
    // covers the whole test so far, so an empty result proves that no such call was made.
    QList<FakeRequest> pedidosDe(const QString &caminho) const
    {
        QList<FakeRequest> r;
        for (const auto &p : peer.requests())
            if (p.path.endsWith(caminho))
                r << p;
        return r;
    }
    // The manager's consult of a note after the request: its state, protocol and date.
    void consulta(const QString &chave, const QString &situacao)
    {
        // The cancellation XML is wrapped in nine leading digits and trailing words on purpose.
        // The window has to cut out the document between them, because the stored value must later
        // parse as XML.
        manager.documento("nfe", chave,
                          {{"chave", chave},
                           {"situacao", situacao},
                           {"nprotcanc", "135260000099999"},
                           {"dtCancelamento", "02/12/2026 10:30:00"},
                           {"xmlcancdestinatario",
                            "123456789<procCancNFe versao=\"1.00\"><retCancNFe><infCanc><chNFe>" + chave +
                                "</chNFe></infCanc></retCancNFe></procCancNFe>restos do gerenciador"}});
    }
    // The dialog answered with a justification and "&OK".
    void justifica(ModalScript &modal, const QString &texto)
    {
        // The step is only queued here and runs when the dialog opens, after this method has
        // returned, so the text is captured by value.
        modal.then([texto](QDialog &d) {
            // The cast is unchecked: the next dialog to open must be the cancellation dialog. The
            // first test confirms this by its class name.
            auto *f = static_cast<TF_eDocCancelamento *>(&d);
            f->MemoJustificativaCancelamento->SetText(texto);
            clica(f->B_OK);
        });
    }

    // The delivery receipt of the selected notes (key 1) in blocks of 13 lines.
    struct Comprovante {
        // The queries are declared before the report so that they are destroyed after it, since
        // the report is built on them.
        Query quebras, itens, totais, titulos;
        std::unique_ptr<report::Report> relatorio;
    };
    std::unique_ptr<Comprovante> montaComprovante(int blocos)
    {
        auto c = std::make_unique<Comprovante>();
        // The four queries are only read, so live editing is switched off before their SQL is set.
        for (Query *q : {&c->quebras, &c->itens, &c->totais, &c->titulos})
            q->RequestLive = false;
        c->quebras.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlComprovanteQuebra)});
        // The block size is given twice, here to the query that counts the blocks and below to the
        // report. Both must be 13, or the page breaks and the printed lines would disagree.
        c->quebras.ParamByName("LINHAS").SetAsInteger(13);
        c->itens.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlComprovante)});
        c->totais.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlComprovanteTotal)});
        c->titulos.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlComprovanteTitulos)});
        // Only the block query is opened here; the item, total and title queries are handed to the
        // report unopened. Parameters and rows must be in the database before this call, as the
        // number of blocks is fixed by it.
        c->quebras.Open();
        EXPECT_EQ(c->quebras.RecordCount(), blocos);
        c->relatorio = TF_eDoc::relatorioComprovante(c->quebras, c->itens, c->totais, c->titulos, 13);
        return c;
    }
    // The same as its PDF reads.
    QString comprovante(const QString &arquivo, int blocos) { return textoPdf(*montaComprovante(blocos)->relatorio, arquivo); }

    // The fake manager answers through the base class's peer, so its replies and the recorded
    // requests belong to the same server.
    FakeManager manager{peer};
    TF_eDoc *w = nullptr;
};

// Covers the full successful path with a mixed selection: the check still returns true while
// naming the blocked note, and the cancellation then handles the other one alone.
TEST_F(CancelamentoNFeTest, AnAuthorisedNoteIsCancelledAndOneWithAReturnOccurrenceIsPassedOver)
{
    // Order 901 belongs to note 21, so this occurrence blocks that note and leaves note 20 free.
    exec("INSERT INTO orvik_ven.boletim_ocorrencia_dev_item (sequencial_pedido) VALUES (901)");
    // The consult must answer "C" as well; the "OK" reply to the request is not enough to keep the
    // cancellation, as a later test shows.
    consulta(K20, "C");
    manager.resposta("nfe", "cancela", "OK|135260000099999|Cancelamento de NF-e homologado");
    MessageScript mensagens;
    ModalScript modal;
    // The ampersand is there to test the form encoding: sent raw it would end the Justificativa
    // field after "a".
    justifica(modal, "Erro de digitação a&b");

    Query &notas = selecao({20, 21});
    ASSERT_TRUE(w->verificaSelecaoCancelamento(notas));
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Nota fiscal [00001021] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"});
    w->gerenciaCancelamento(notas);
    // The count is still the one message from the check, so the blocked note is skipped without a
    // second warning.
    EXPECT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join(" / ").toStdString();
    EXPECT_TRUE(w->vCancelamentoConfirmado);
    // One dialog for a selection of two notes: the blocked note asks for no justification.
    ASSERT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(modal.shown()[0].className, "TF_eDocCancelamento");

    const auto cancelamentos = pedidosDe("/nfe/cancela");
    ASSERT_EQ(cancelamentos.size(), 1);
    const QMap<QString, QString> form = FakeManager::formulario(cancelamentos[0].body);
    EXPECT_EQ(form.value("ChaveNota"), K20);
    EXPECT_EQ(form.value("Justificativa"), "Erro de digitação a&b");
    // The decoded form alone could hide a wrong encoding, so the raw body is searched for the
    // escaped ampersand too.
    EXPECT_TRUE(cancelamentos[0].body.contains("a%26b")) << cancelamentos[0].body.toStdString();
    EXPECT_EQ(form.value("Grupo"), "GRUPO1");

    EXPECT_EQ(campo(20, "situacao"), "C");
    EXPECT_EQ(campo(20, "protocolo_cancelamento"), "135260000099999");
    // The manager's text 02/12/2026 10:30:00 is day first. Formatting the stored timestamp the
    // same way shows that day and month were not exchanged.
    EXPECT_EQ(campo(20, "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"), "02/12/2026 10:30:00");
    EXPECT_EQ(campo(20, "justificativa_cancelamento"), "Erro de digitação a&b");
    QDomDocument xml;
    // Parsing succeeds only if the digits before the document and the words after it were removed
    // before storing.
    ASSERT_TRUE(xml.setContent(campo(20, "xml_cancelamento")));
    EXPECT_EQ(xml.documentElement().tagName(), "procCancNFe");
    EXPECT_EQ(campo(21, "situacao"), "A");
    EXPECT_TRUE(w->RichProgresso->Linhas().contains("Cancelamento de NF-e homologado"));
    // The colour is kept per line, so the position of the message is looked up first; success is
    // written in dark green.
    const int linha = int(w->RichProgresso->Linhas().indexOf("Cancelamento de NF-e homologado"));
    EXPECT_EQ(w->RichProgresso->CorDaLinha(linha), QColor(Qt::darkGreen));
}

TEST_F(CancelamentoNFeTest, AManagersCancellationWithoutItsDateKeepsTheStoredDate)
{
    // An empty date and one made of blanks both keep 01/12/2026 18:00:00, while a real date
    // replaces it.
    const struct {
        const char *data; // the manager's dtCancelamento
        const char *esperada;
    } casos[] = {{"", "01/12/2026 18:00:00"}, {"   ", "01/12/2026 18:00:00"}, {"02/12/2026 10:30:00", "02/12/2026 10:30:00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.data);
        // The state goes back to 'P' and the date to its starting value on each pass, because the
        // pass before has left the note cancelled.
        exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P', data_cancelamento = TIMESTAMP '2026-12-01 18:00:00' "
             "WHERE id_nota_fiscal = 20");
        // Here the state arrives as the word "CANCELADA" instead of the letter, and the note must
        // still end up as "C".
        manager.documento("nfe", K20, {{"chave", K20}, {"situacao", "CANCELADA"}, {"motivo", "Cancelamento homologado"},
                                       {"nprotcanc", "135260000099999"}, {"dtCancelamento", c.data}});
        w->resolverNFe(20, K20);
        EXPECT_EQ(campo(20, "situacao"), "C") << w->RichProgresso->Linhas().join(" / ").toStdString();
        EXPECT_EQ(campo(20, "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"), c.esperada);
    }
}

TEST_F(CancelamentoNFeTest, AnAnswerOtherThanCancelledUndoesTheDatabaseSideAndLeavesTheNoteInProcessing)
{
    // The reply to the request starts with "OK" but carries a rejection, and the consult still
    // reports "A". The consult decides, so the cancellation must not stay.
    consulta(K20, "A");
    manager.resposta("nfe", "cancela", "OK|0|Rejeição: prazo de cancelamento superior ao previsto");
    MessageScript mensagens;
    ModalScript modal;
    justifica(modal, "Erro de digitação no pedido");
    w->gerenciaCancelamento(selecao({20}));

    EXPECT_EQ(pedidosDe("/nfe/cancela").size(), 1);
    // The note does not return to 'A': it is left as 'P', while the justification and XML written
    // for the attempt are gone.
    EXPECT_EQ(campo(20, "situacao"), "P");
    EXPECT_EQ(campo(20, "justificativa_cancelamento"), "");
    EXPECT_EQ(campo(20, "xml_cancelamento"), "");
    const QStringList linhas = w->RichProgresso->Linhas();
    const int linha = int(linhas.indexOf("Rejeição: prazo de cancelamento superior ao previsto"));
    // The index must be valid before its colour is read; indexOf gives -1 for a message that was
    // not logged.
    ASSERT_GE(linha, 0) << linhas.join(" / ").toStdString();
    EXPECT_EQ(w->RichProgresso->CorDaLinha(linha), QColor(Qt::red));
}

TEST_F(CancelamentoNFeTest, LeavingTheDialogCancelsNothing)
{
    // The consult is set to "C" although it should not be needed: if leaving the dialog still led
    // to a cancellation, the note would change state and the test would fail.
    consulta(K20, "C");
    MessageScript mensagens;
    ModalScript modal;
    modal.then([](QDialog &d) { clica(static_cast<TF_eDocCancelamento &>(d).B_Sair); });
    w->gerenciaCancelamento(selecao({20}));
    EXPECT_FALSE(w->vCancelamentoConfirmado);
    EXPECT_TRUE(pedidosDe("/nfe/cancela").isEmpty());
    EXPECT_EQ(campo(20, "situacao"), "A");
}

TEST_F(CancelamentoNFeTest, SelectionStopsShowTheirMessages)
{
    // Each case holds a change that triggers one stop and the exact message expected for it.
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QString mensagem;
    };
    // The first two cases change note 21 in the database, the other two set flags on the window.
    // In the first, only 1021 is named although 1020 is selected as well.
    const QList<Caso> casos{
        {"not authorised", [this] { exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 21"); },
         "Não é permitido o cancelamento da(s) nota(s) 1021 pois somente é permitido o cancelamento de notas fiscais "
         "Autorizadas! "},
        {"SCAN", [this] { exec("UPDATE orvik_nfe.nota_fiscal SET forma_emissao = 3 WHERE id_nota_fiscal = 21"); },
         "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
         "Contigência SCAN "},
        {"SIGSIF", [this] { w->V_ValidaSigSifApuracaoFechamentoAbate = true; },
         "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
         "necessário reabra a apuração.!"},
        {"guide", [this] { w->V_ExistGuiaRecolhimento = true; },
         "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
         "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
         "cancelamento."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both notes and both flags return to a state that passes the check, so each case meets
        // only its own stop.
        exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A', forma_emissao = 1");
        w->V_ValidaSigSifApuracaoFechamentoAbate = w->V_ExistGuiaRecolhimento = false;
        c.prepara();
        MessageScript mensagens;
        // The selection is reopened after the case has changed the data, since the check works on
        // the rows of that query.
        EXPECT_FALSE(w->verificaSelecaoCancelamento(selecao({20, 21})));
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
    }
    MessageScript mensagens;
    // The guide flag of the last case has not been cleared by the test at this point, yet the
    // message expected is the one for an empty selection.
    EXPECT_FALSE(w->verificaSelecaoCancelamento(selecao({})));
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Selecione uma nota para prosseguir! "});
}

TEST_F(CancelamentoNFeTest, EmailGoesToEachBillingAddressAndARecipientWithoutOneIsOnlyLogged)
{
    // Entity 5 has two addresses of type 'FA' and one of type 'CO', and entity 6 has none. Two
    // requests are therefore expected, one for each 'FA' address.
    exec("INSERT INTO orvik_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
         "(1, 5, 'FA', 'fiscal@mercado.um'), (2, 5, 'FA', 'compras@mercado.um'), (3, 5, 'CO', 'outro@mercado.um')");
    manager.resposta("nfe", "email", "OK,Email enviado");
    w->gerenciaReenvioemails(selecao({20, 21}));
    const auto emails = pedidosDe("/nfe/email");
    ASSERT_EQ(emails.size(), 2);
    QStringList enderecos;
    for (const auto &e : emails) {
        const QString corpo = FakeManager::Decodifica(e.body);
        // The decoded body holds one name=value pair per line. "EmailDestinatario=" is 18
        // characters long, so mid(18) leaves just the address.
        for (const QString &l : corpo.split(QRegularExpression("[\r\n]+")))
            if (l.startsWith("EmailDestinatario="))
                enderecos << l.mid(18);
        EXPECT_TRUE(corpo.contains("ChaveNota=" + K20));
        EXPECT_TRUE(corpo.contains("AnexaPDF=1"));
    }
    // The expected order is alphabetical: compras@ comes first although it was inserted after
    // fiscal@.
    EXPECT_EQ(enderecos, (QStringList{"compras@mercado.um", "fiscal@mercado.um"}));
    const QStringList linhas = w->RichProgresso->Linhas();
    // The lookup compares whole log lines, so the double space and the space before the colon are
    // part of the expected text. 'Cliente 6' is the name on the note, not that of the entity.
    const QString semEmail = "Não  existe email cadastrado para destinatário: Cliente 6, nota :1021";
    ASSERT_TRUE(linhas.contains(semEmail)) << linhas.join(" / ").toStdString();
    EXPECT_EQ(w->RichProgresso->CorDaLinha(int(linhas.indexOf(semEmail))), QColor(Qt::red));
    EXPECT_TRUE(linhas.contains("Email enviado! Nota: 1020 ! Destinatário :Cliente 5"));
}

TEST_F(CancelamentoNFeTest, XmlExportWritesKeyDotXmlAndAnNfseExportAsksForItsOwnNumberAndCity)
{
    QTemporaryDir pasta;
    manager.xml(K20, "<nfeProc><NFe/></nfeProc>");
    // The file is named after the access key, and its content must equal the manager's bytes.
    w->gerenciaExportacao(selecao({20}), pasta.path());
    QFile arquivo(pasta.filePath(K20 + ".xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "<nfeProc><NFe/></nfeProc>");

    // The city is stored before the export because the NFS-e request has to carry it as
    // NomeCidade.
    exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande' WHERE codigo_empresa = 1");
    ativa(w);
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetNFSe), true);
    // The same export method is used for both kinds of document: with the NFS-e tab current it
    // calls /nfse/exportaxml.
    w->PageControl1->setCurrentWidget(w->TabSheetNFSe);
    manager.pdf("nfse1020", "<CompNfse>ação</CompNfse>");
    // The manager answers with an address, not with the document itself, so the window has to
    // fetch it in a second step. The .pdf in that address does not affect the result, which is
    // saved as 1020.xml.
    manager.resposta("nfse", "exportaxml", manager.base + "/pdf/nfse1020.pdf");
    w->exportarXmlNFe(K20, pasta.path(), 20);
    const auto exportacoes = pedidosDe("/nfse/exportaxml");

    ASSERT_EQ(exportacoes.size(), 1);
    const QString corpo = FakeManager::Decodifica(exportacoes[0].body);
    // One note is exported as a range whose two ends are equal, 1020 to 1020, starting from its
    // issue date of 1 December 2026.
    EXPECT_TRUE(corpo.contains("NInicial=1020")) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains("NFinal=1020"));
    EXPECT_TRUE(corpo.contains("NomeCidade=Campo Grande"));
    EXPECT_TRUE(corpo.contains("DtInicial=01/12/2026"));
    QFile nfse(pasta.filePath("1020.xml"));
    ASSERT_TRUE(nfse.open(QIODevice::ReadOnly));
    // The accented letters show that the document is written as UTF-8 unchanged.
    EXPECT_EQ(QString::fromUtf8(nfse.readAll()), "<CompNfse>ação</CompNfse>");
}

TEST_F(CancelamentoNFeTest, DanfeConferenceShowsItsTitleInvoicesAndItemsPerNote)
{
    // Two items go to note 20 and one to note 21, so a page showing the wrong note's items can be
    // recognised by product name.
    exec("INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, codigo_produto, descricao, unidade_medida, quantidade, "
         "valor_unitario, total_item, numero_item) VALUES (20, 101, 'Picanha resfriada', 'KG', 12.5, 40, 500, 1), "
         "(20, 102, 'Alcatra resfriada', 'KG', 10, 30, 300, 2), (21, 103, 'Cupim congelado', 'KG', 5, 20, 100, 1)");
    // The conference report reads key list 5, independent of the window's selection in list 1,
    // which this test leaves alone.
    LimpaClausulaIn(5);
    for (int id : {20, 21})
        InsereClausulaIn(5, double(id));
    EXPECT_TRUE(w->conferenciaNFe.temDocumentos());

    Query notas, itens, faturas;
    for (Query *q : {&notas, &itens, &faturas})
        q->RequestLive = false;
    notas.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDanfeConferencia)});
    itens.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDanfeConferenciaItem)});
    faturas.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlDanfeConferenciaFatura)});
    // The registration is written before the query opens, since its rows are read at that moment.
    // The punctuation is dropped: 28.345.678-9 becomes 283456789.
    exec("UPDATE orvik_fis.empresa SET inscricao_estadual_st = '28.345.678-9' WHERE codigo_empresa = 1");
    notas.Open();
    ASSERT_EQ(notas.RecordCount(), 2);
    // The issuer's registration as a substitute taxpayer, as the NF-e sends it.
    EXPECT_EQ(notas.FieldByName("IEST").AsString(), "283456789");
    QTemporaryDir pasta;
    struct Caso {
        QStringList titulos;
        const char *marca;
    };
    for (const Caso &c : {Caso{{"Documento", "para", "Conferência"}, "Conferência"},
                          Caso{{"Documento", " ", "Cancelado"}, "Cancelado"}}) {
        SCOPED_TRACE(c.marca);
        // The query is shared by both passes, so it is set back to its first row before each
        // report is built.
        notas.First();
        auto relatorio = TF_eDoc::relatorioDanfeConferencia(notas, itens, faturas, c.titulos);
        const QString texto = textoPdf(*relatorio, pasta.filePath("danfe.pdf"));
        // The title is printed once for each of the two notes. The cancelled variant has a blank
        // in place of "para", so that word must then be absent.
        EXPECT_EQ(texto.count("Documento"), 2) << texto.toStdString();
        EXPECT_EQ(texto.count(QString::fromUtf8(c.marca)), 2);
        EXPECT_EQ(texto.count("para"), QString(c.marca) == "Conferência" ? 2 : 0);
        EXPECT_EQ(texto.count("\f"), 2);   // one page per note
        // The form feed ends each page, so section 0 is note 20 and section 1 is note 21.
        const QString primeira = texto.section('\f', 0, 0), segunda = texto.section('\f', 1, 1);
        EXPECT_TRUE(primeira.contains("Picanha resfriada") && primeira.contains("Alcatra resfriada"));
        EXPECT_FALSE(primeira.contains("Cupim congelado"));
        EXPECT_TRUE(segunda.contains("Cupim congelado"));
        // Item totals are printed with a decimal comma: 12.5 kg at 40 gives 500,00.
        EXPECT_TRUE(primeira.contains("500,00"));
        // The blocks follow one another down the page, none printed over another.
        const QStringList linhas = primeira.split('\n');
        // Gives the first line that contains the text, or -1 if none does. A heading missing on
        // the right of a comparison below therefore makes it fail.
        auto linhaCom = [&linhas](const QString &t) {
            for (int i = 0; i < linhas.size(); ++i)
                if (linhas[i].contains(t))
                    return i;
            return -1;
        };
        EXPECT_LT(linhaCom("Destinatário/Remetente"), linhaCom("Fatura / Duplicata"));
        EXPECT_LT(linhaCom("Fatura / Duplicata"), linhaCom("Cálculo do Imposto"));
        EXPECT_LT(linhaCom("Cálculo do Imposto"), linhaCom("Transportador / Volumes Transportados"));
        EXPECT_LT(linhaCom("Transportador / Volumes Transportados"), linhaCom("Picanha resfriada"));
    }
}

// The order and the note are given different terms, so the printed names reveal the source: origin
// 'A' must show the order's, origin 'M' those of the note and its titles.
TEST_F(CancelamentoNFeTest, ReceiptShowsCustomerOrderTermsLoadTitlesAndThePaymentReceiptItsCompanyAsksFor)
{
    exec("UPDATE orvik_ven.entidade SET cpf_cnpj = '11222333000144', endereco = 'Rua das Carnes', numero = '10', "
         "bairro = 'Centro', cidade = 'Campo Grande', uf = 'MS', cep = '79000-000', fone = '67 3333-4444', "
         "fantasia = 'Mercadinho' WHERE id_entidade = 5");
    // Representative 31 is set on the order and 32 on a title, so each origin has its own name to
    // show.
    exec("INSERT INTO orvik_fin.representante (codigo_representante, razao_social) VALUES (31, 'Agente Pedido'), "
         "(32, 'Agente Titulo')");
    exec("INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (41, 'Boleto Pedido'), "
         "(42, 'Carteira Nota')");
    exec("INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
         "descricao) VALUES (51, '28', '28 dias'), (52, 'AV', 'A vista')");
    exec("INSERT INTO orvik_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (61, 'Pantanal')");
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome) VALUES (71, 'Carlos Motorista')");
    exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, "
         "id_funcionario_motorista) VALUES (81, 1, 'QWE9R87', 71)");
    exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_representante, id_especie_cobranca, "
         "sequencial_condicao_pagamento, sequencial_regiao_venda, ordem_carregamento, sequencial_romaneio) VALUES "
         "(900, 1, 31, 41, 51, 61, '3', 81)");
    // Outgoing note 200 belongs to note 20. Its billing type 42 and payment term 52 compete with
    // the order's 41 and 51.
    exec("UPDATE orvik_mat.nota_saida SET id_especie_cobranca = 42, sequencial_condicao_pagamento = 52 "
         "WHERE sequencial_nota_saida = 200");
    // The first title carries representative 33 and the second 32, and the receipt must name 32,
    // so the choice does not simply follow the first title. Together they come to 8000 + 6000 =
    // 14.000,00, the amount in the payment receipt.
    exec("INSERT INTO orvik_fin.titulo_receber (numero_titulo, data_vencimento, valor, codigo_representante, "
         "sequencial_nota_saida) VALUES ('1020-1', DATE '2026-12-29', 8000, 33, 200), "
         "('1020-2', DATE '2027-01-28', 6000, 32, 200)");
    exec("INSERT INTO orvik_fin.representante (codigo_representante, razao_social) VALUES (33, 'Agente Outro')");
    // Fourteen items exceed one block of 13 by one, which gives two pages with a single item on
    // the second.
    for (int i = 1; i <= 14; ++i)
        exec(QString("INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, codigo_produto, descricao, unidade_medida, "
                     "quantidade, quantidade_volumes, valor_unitario, numero_item) VALUES (20, %1, 'Produto %1', 'KG', "
                     "10, 1, 100, %1)")
                 .arg(i));
    // Called only to fill key list 1, which the receipt's queries read; the returned query is not
    // needed.
    selecao({20});
    QTemporaryDir pasta;
    const struct {
        const char *origem;
        int recibo;
        QStringList termos;
    } casos[] = {
        {"A", 1, {"Agente Pedido", "Boleto Pedido", "28 dias"}},
        {"M", 0, {"32 - Agente Titulo", "Carteira Nota", "A vista"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.origem);
        // Origin and receipt parameter are changed before the queries are opened again inside
        // comprovante(), so each pass prints from current data.
        exec(QString("UPDATE orvik_mat.nota_saida SET origem = '%1' WHERE sequencial_nota_saida = 200").arg(c.origem));
        exec(QString("UPDATE orvik_ven.parametros SET imprime_recibo_pgto_entrega = %1").arg(c.recibo));
        const QString texto = comprovante(pasta.filePath(QString("recibo%1.pdf").arg(c.origem)), 2);
        const QStringList paginas = texto.split('\f', Qt::SkipEmptyParts);
        ASSERT_EQ(paginas.size(), 2) << texto.toStdString();
        // Customer, driver, region and vehicle are expected on both pages, not just the first.
        for (const QString &p : paginas) {
            for (const QString &t : c.termos + QStringList{"Mercadinho", "11.222.333/0001-44", "Rua das Carnes, 10",
                                                           "CEP 79000-000 - Centro - Campo Grande - MS",
                                                           "Fone:67 3333-4444", "71 - Carlos Motorista", "Pantanal",
                                                           "QWE9R87", "81"})
                EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.toStdString();
            // The payment receipt follows the company's parameter: printed on each page when it is
            // 1, on none when it is 0. It names the entity, 'Mercado Um'.
            EXPECT_EQ(p.contains("RECIBO"), c.recibo == 1);
            EXPECT_EQ(p.contains("Recebemos de Mercado Um (11.222.333/0001-44) a importância de R$ 14.000,00"),
                      c.recibo == 1)
                << p.toStdString();
        }
        // The titles close the last block only.
        for (const char *titulo : {"1020-1", "1020-2"}) {
            EXPECT_FALSE(paginas[0].contains(titulo));
            EXPECT_TRUE(paginas[1].contains(titulo));
        }
        EXPECT_TRUE(paginas[1].contains("8.000,00") && paginas[1].contains("28/01/2027"));
    }
}

TEST_F(CancelamentoNFeTest, ReceiptsComeInBlocksOfThirteenLinesWithTotalsOnTheLastAndStubsCarryTheKey)
{
    // 27 items fill two blocks of 13 and leave one for a third, the smallest count that shows a
    // first, a middle and a last block.
    for (int i = 1; i <= 27; ++i)
        exec(QString("INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, codigo_produto, descricao, unidade_medida, "
                     "quantidade, quantidade_volumes, valor_unitario, numero_item) VALUES (20, %1, 'Produto %1', 'KG', "
                     "10, 1, 2, %1)")
                 .arg(i));
    Query &notas = selecao({20});
    (void)notas;
    QTemporaryDir pasta;
    const QString texto = comprovante(pasta.filePath("recibo.pdf"), 3);
    const QStringList paginas = texto.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 3) << texto.toStdString();
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(paginas[p].contains(QString("%1/3").arg(p + 1)));
        // Totals appear on the third page only; the two before it carry a dotted line in their
        // place.
        EXPECT_EQ(paginas[p].contains("Totais:"), p == 2);
        EXPECT_EQ(paginas[p].contains("..............."), p != 2);
    }
    EXPECT_TRUE(paginas[0].contains("1a. Via"));
    // The first page must stop exactly at the thirteenth item.
    EXPECT_TRUE(paginas[0].contains("Produto 13") && !paginas[0].contains("Produto 14"));
    EXPECT_TRUE(paginas[2].contains("Produto 27"));
    EXPECT_TRUE(paginas[2].contains("540,00"));   // 27 lines of 10 kg at 2,00

    exec("INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1)");
    // The stubs have their own key list, 13, so the receipt's selection does not count here and
    // the note must be added again.
    LimpaClausulaIn(13);
    InsereClausulaIn(13, 20.0);
    Query canhotos;
    canhotos.RequestLive = false;
    canhotos.SQL.Assign({QString::fromUtf8(TF_eDoc::kSqlCanhotos)});
    canhotos.Open();
    // One stub for each note, not for each item: the note has 27 items and gives a single row.
    ASSERT_EQ(canhotos.RecordCount(), 1);
    // The report is a temporary that lives until textoPdf has returned, which is long enough
    // because the text is copied into the result.
    const QString stubs = textoPdf(*TF_eDoc::relatorioCanhotos(canhotos), pasta.filePath("canhotos.pdf"));
    EXPECT_TRUE(stubs.contains("Relação de Canhotos"));
    EXPECT_TRUE(stubs.contains("No. 1020"));
    EXPECT_TRUE(stubs.contains("SÉRIE : 1"));
    EXPECT_TRUE(stubs.contains(K20)) << stubs.toStdString();
}

TEST_F(CancelamentoNFeTest, ReceiptTitlesStandAtOnePlaceAndAComposedProductNamesItsBoxesWhereTheCompanyAsks)
{
    exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (900, 1)");
    // The kit is the only product marked as composed. Its component codes run against the
    // alphabet, Picanha 11 before Fraldinha 12, so the printed order shows which of the two is
    // used.
    exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao) VALUES "
         "(9001, 500, 'Kit Churrasco', 1), (9002, 12, 'Fraldinha', 0), (9003, 11, 'Picanha', 0)");
    exec("INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
         "VALUES (700, 900, 9001)");
    // Two boxes of one component: it is named once.
    exec("INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, "
         "sequencial_produto) VALUES (1, 700, 9002), (2, 700, 9003), (3, 700, 9003)");
    // The kit is linked to order item 700 and so to its boxes. Costela has no order item and must
    // print normally in both passes.
    exec("INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, codigo_produto, descricao, unidade_medida, quantidade, "
         "quantidade_volumes, valor_unitario, numero_item, sequencial_item_pedido) VALUES "
         "(20, 500, 'Kit Churrasco', 'KG', 10, 1, 30, 1, 700), (20, 77, 'Costela', 'KG', 5, 1, 20, 2, NULL)");
    // Twelve lines stay within one block of 13, so each note gives one page and the two pages
    // differ only in how full they are.
    for (int i = 1; i <= 12; ++i)
        exec(QString("INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, codigo_produto, descricao, unidade_medida, "
                     "quantidade, quantidade_volumes, valor_unitario, numero_item) VALUES (21, %1, 'Produto %1', "
                     "'KG', 1, 1, 1, %1)")
                     .arg(i));
    // Each note needs a title, otherwise one of the pages might have no "Títulos" heading to
    // measure.
    exec("INSERT INTO orvik_fin.titulo_receber (numero_titulo, data_vencimento, valor, sequencial_nota_saida) "
         "VALUES ('1020-1', DATE '2026-12-29', 250, 200), ('1021-1', DATE '2026-12-29', 12, 210)");
    selecao({20, 21});
    for (int mostra : {0, 1}) {
        SCOPED_TRACE(mostra);
        exec(QString("UPDATE orvik_ven.parametros SET mostra_produto_pai_composicao = %1").arg(mostra));
        // The report is built again on each pass because the parameter changed just before must be
        // read when the queries open.
        auto c = montaComprovante(2);
        const std::unique_ptr<report::ReportPages> paginas = c->relatorio->Prepare();
        ASSERT_EQ(paginas->PageCount(), 2);
        // A receipt of two lines and one of twelve: their titles start at the same height.
        QList<double> alturas;
        // Heights are taken from the prepared page items, since the extracted text holds no
        // positions. Exactly one heading is expected on each page.
        for (int p = 0; p < 2; ++p)
            for (const report::PageItem &i : paginas->ReadPage(p).items)
                if (i.kind == report::PageItem::Text && i.text == "Títulos")
                    alturas << i.rect.top();
        // Stops here if a heading is missing or repeated, before the two entries are read.
        ASSERT_EQ(alturas.size(), 2);
        EXPECT_NEAR(alturas[0], alturas[1], 0.01);
        if (mostra == 1)
            SavePicture(paginas->RenderPage(0, 110), "edoc_comprovante_entrega");
        const QStringList textos = paginas->PageTexts(0);
        // The list is searched for whole texts. With the parameter on, the line reads "Picanha /
        // Fraldinha" with codes "11 / 12", sorted by code although Fraldinha's box was stored
        // first, and the kit's own name disappears.
        EXPECT_EQ(textos.contains("Picanha / Fraldinha"), mostra == 1) << textos.join(" | ").toStdString();
        EXPECT_EQ(textos.contains("11 / 12"), mostra == 1);
        EXPECT_EQ(textos.contains("Kit Churrasco"), mostra == 0);
        EXPECT_TRUE(textos.contains("Costela"));
        // The kit's own 10 kg at 30 give 300,00 in both passes.
        EXPECT_TRUE(textos.contains("300,00"));   // the composed line keeps its own values
    }
}

TEST_F(CancelamentoNFeTest, ReceiptPrintRefusesNotesNotIssuedAndADialogWithoutChoice)
{
    // State 'D' is refused and 'G' is accepted, so the message must list 1021 alone.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 21");
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = 20");
    MessageScript mensagens;
    EXPECT_FALSE(w->verificaSelecaoComprovante(selecao({20, 21})));
    EXPECT_EQ(mensagens.texts(), QStringList{"Os Documentos 1021 não serão impressos pois não se encontram Autorizados, "
                                             "Cancelados ou Denegados!"});
    // Its category issues documents without fiscal validity: it passes, as a denied note does.
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, gera_doc_sem_validade_fiscal) "
         "VALUES (3, 1)");
    // Outgoing note 210 belongs to note 21, so its state 'D' stays as it was and only the category
    // changes the answer.
    exec("UPDATE orvik_mat.nota_saida SET sequencial_categoria_pedido = 3 WHERE sequencial_nota_saida = 210");
    EXPECT_TRUE(w->verificaSelecaoComprovante(selecao({20, 21})));
    EXPECT_FALSE(w->verificaSelecaoComprovante(selecao({})));
    // The dialog's messages are compared as a whole list below, so those from the selection checks
    // are removed first.
    mensagens.clear();

    auto *dialogo = CreateForm<TF_eDoc_Impressao_Comprovantes>();
    ativa(dialogo);
    SavePicture(dialogo, "edoc_impressao_comprovantes");
    // With neither option ticked, printing and previewing each give the same message, hence two
    // copies, and the dialog stays open.
    dialogo->cbxComprovanteEntrega->setChecked(false);
    dialogo->cbxRelacaoCanhotos->setChecked(false);
    clica(dialogo->B_Imprime);
    clica(dialogo->B_Visualiza);
    EXPECT_EQ(mensagens.texts(), QStringList(2, "Não foi selecionado uma opção para impressão!"));
    EXPECT_TRUE(dialogo->isVisible());
    // One option is enough. The dialog then closes with mrOk, and vVisualiza tells the caller that
    // a preview was chosen.
    dialogo->cbxRelacaoCanhotos->setChecked(true);
    clica(dialogo->B_Visualiza);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), mrOk);
    EXPECT_TRUE(dialogo->vVisualiza);
    // Closing only hides the dialog, so its result can still be read above and it has to be freed
    // here.
    dialogo->Free();
}

} // namespace
