// What the window does to authorised CT-e against the fake manager: the
// cancellation and the checks that refuse it as one table, the cancelled
// state with its event XML, the failed request that leaves the CT-e in
// processing, the e-mail resend by the taker's role and the XML export.
#include "JanelaCTe.h"

#include "edoc/window/AbridoresEdoc.h"
#include "framework/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orvik;

namespace {

// Drives cancellation, e-mail resend and XML export of CT-e through the window, with the fake
// manager answering and its received requests read back. SetUp swaps the cancellation dialog for a
// function that hands the window justificativa and confirma, so a test steers the dialog by
// changing those two fields. For a cancellation a test prepares the manager's answer and the
// consulted document first, then runs the window and checks state, messages, log and request form.
// formularioCancelamento returns an empty map when no request was sent, which is how refusals are
// told from cancellations.
class CancelamentoCTe : public JanelaCTe {
protected:
    void SetUp() override
    {
        JanelaCTe::SetUp();
        if (HasFatalFailure())
            return;
        // The cancellation dialog as the user confirms it with a justification.
        m_dialogo = orvik::edoc::Abridores().Cancelamento;
        // The function reads the fields when it is called, not when it is installed, so a test may
        // change them at any time before the cancellation.
        orvik::edoc::Abridores().Cancelamento = [this](QWidget *) {
            w->dadosCancelamento(justificativa, QString(), 0, 0, 0, confirma);
            return confirma ? int(mrOk) : int(mrCancel);
        };
    }
    void TearDown() override
    {
        // The opener is shared beyond this fixture and the replacement uses w, so it is put back
        // before the base TearDown frees the window.
        orvik::edoc::Abridores().Cancelamento = m_dialogo;
        JanelaCTe::TearDown();
    }
    // The manager's consult of a cancelled CT-e with its event XML.
    void canceladoNoManager(int id)
    {
        // The digits before the event and the line break after it are there on purpose: the test
        // expects the stored XML to start at procEventoCTe and end at its closing tag.
        manager.documento("cte", chave(id),
                          {{"chave", chave(id)},
                           {"situacao", "CANCELADA"},
                           {"dtCancelamento", "20/12/2026 09:10:11"},
                           {"xmlctecancelamento", "123456789<procEventoCTe><evento n=\"" + QString::number(id) +
                                                      "\"/></procEventoCTe>\r\n"}});
    }
    // The last cancellation request of a CT-e.
    QMap<QString, QString> formularioCancelamento(int id)
    {
        // Later requests overwrite earlier ones, so a CT-e cancelled twice yields the second form.
        QMap<QString, QString> ultimo;
        for (const auto &r : pedidos("cancela")) {
            const auto campos = FakeManager::formulario(r.body);
            if (campos.value("ChaveNota") == chave(id))
                ultimo = campos;
        }
        return ultimo;
    }

    QString justificativa = QStringLiteral("Valor do frete informado errado");
    bool confirma = true;

private:
    std::function<int(QWidget *)> m_dialogo;
};

} // namespace

// --- cancellation --------------------------------------------------------------------

TEST_F(CancelamentoCTe, EachCTeIsCancelledOrRefusedByItsManifestsTitlesAndCategory)
{
    // One manifest for each state the table needs: 71 authorised, 72 closed, 73 in typing and 74
    // cancelled. Only the first two block a cancellation.
    exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (71, 1, 'A'), (72, 1, 'E'), "
         "(73, 1, 'D'), (74, 1, 'C')");
    // Title 81 has 10 of its 100 received, and that partial receipt is enough to refuse.
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, valor_recebido) "
         "VALUES (81, 1, 100, 10)");
    const QString manifesto = "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação ";
    // A null resposta means that no cancellation answer is prepared, pedido tells whether a
    // request must reach the manager, and an empty aviso means that no message may appear. The
    // authorised manifest's case also has the received title, yet expects only the manifest's
    // message, which fixes the order of the two checks.
    const struct {
        const char *caso;
        int categoria;
        const char *mdfe;
        bool titulo;
        const char *resposta;
        const char *estado;
        bool pedido;
        QString aviso;
    } casos[] = {
        {"accepted with 135", 1, nullptr, false, "PROT1|135|Evento registrado e vinculado a CT-e", "C", true, {}},
        {"accepted with 101", 1, nullptr, false, "PROT2|101|Cancelamento de CT-e homologado", "C", true, {}},
        {"in an authorised manifest", 1, "71", true, nullptr, "A", false, manifesto + "\"Autorizada\"!"},
        {"in a closed manifest", 1, "72", false, nullptr, "A", false, manifesto + "\"Encerrada\"!"},
        {"in manifests in typing and cancelled", 1, "73,74", false, "PROT5|135|Evento registrado", "C", true, {}},
        {"a received title", 1, nullptr, true, nullptr, "A", false,
         "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
         "Titulo se quiser continuar o Cancelamento!"},
        {"emitted outside the system", 2, nullptr, false, nullptr, "C", false, {}},
    };
    int id = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The id is the case's position in the table, starting at 1. The checks after the loop
        // rely on it: 1 is the first accepted case and 7 the one emitted outside the system, so a
        // case added before them moves these numbers.
        ++id;
        cte(id, 100 + id, "A", 1, c.categoria);
        if (c.mdfe)
            for (const QString &m : QString(c.mdfe).split(','))
                exec(QString("INSERT INTO orvik_fis.mdfe_documento (id_mdfe, id_cte) VALUES (%1, %2)").arg(m).arg(id));
        if (c.titulo)
            exec(QString("INSERT INTO orvik_fis.cte_titulo_receber VALUES (%1, 81)").arg(id));
        if (c.resposta)
            manager.resposta("cte", "cancela", c.resposta);
        // The cancelled document is prepared for the refused cases too, so their state A comes
        // from the refusal and not from a missing document.
        canceladoNoManager(id);
        // A new script for each case keeps the messages of one out of the comparison of the next.
        MessageScript mensagens;
        w->gerenciaCancelamentoCTe(selecionados({id}));
        EXPECT_EQ(situacao(id), c.estado) << log().join('\n').toStdString();
        // The category emitted outside the system ends at C with no request, so the state alone
        // would not show whether the manager was called.
        EXPECT_EQ(!formularioCancelamento(id).isEmpty(), c.pedido);
        EXPECT_EQ(mensagens.texts(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
    }
    // What a cancellation through the manager records.
    EXPECT_EQ(scalar("SELECT numero_protocolo_cancelamento || '|' || justificativa_cancelamento || '|' || "
                     "(usuario_cancelamento = current_user) || '|' || to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') "
                     "|| '|' || xml_cancelamento FROM orvik_fis.cte WHERE id_cte = 1"),
              "PROT1|Valor do frete informado errado|true|20/12/2026 09:10:11|<procEventoCTe><evento n=\"1\"/></procEventoCTe>");
    EXPECT_TRUE(log().contains("Evento registrado e vinculado a CT-e"));
    const auto campos = formularioCancelamento(1);
    EXPECT_EQ(campos.value("Justificativa"), "Valor do frete informado errado");
    // The offset is the one the fixture stores for Mato Grosso do Sul; São Paulo's row has -03:00,
    // so taking the wrong state would show.
    EXPECT_EQ(campos.value("fuso"), "-04:00");
    EXPECT_EQ(campos.value("CNPJ"), "12345678000190");
    EXPECT_EQ(campos.value("Grupo"), "GRUPO1");
    // Outside the system: the database side alone, committed.
    EXPECT_EQ(scalar("SELECT justificativa_cancelamento || '|' || (data_cancelamento IS NOT NULL) FROM orvik_fis.cte "
                     "WHERE id_cte = 7"),
              "Valor do frete informado errado|true");
}

TEST_F(CancelamentoCTe, AManagerRefusalUndoesTheDatabaseSideAndLeavesTheCTeInProcessing)
{
    cte(1, 101, "A");
    // The answer's parts are separated by bars; the second and third are expected in the log,
    // joined by a space.
    manager.resposta("cte", "cancela", "x|EspdManCTeException|Rejeição: prazo de cancelamento superior");
    MessageScript mensagens;
    abrirCTe({1});
    // Ticks the row by editing SEL in the tab's own query, since cancelamentoCTe works on what is
    // ticked there.
    w->Q_Cte->First();
    w->Q_Cte->Edit();
    w->Q_Cte->FieldByName("SEL").SetAsInteger(1);
    w->Q_Cte->Post();
    // The answer must be queued before the call, which asks for confirmation first.
    mensagens.answer(mrYes);
    w->cancelamentoCTe();
    // The state stays at P although the cancellation date and protocol are gone, so the undo does
    // not bring back the A.
    EXPECT_EQ(situacao(1), "P");
    EXPECT_EQ(scalar("SELECT (data_cancelamento IS NULL) || '|' || COALESCE(numero_protocolo_cancelamento, '') "
                     "FROM orvik_fis.cte WHERE id_cte = 1"),
              "true|");
    EXPECT_EQ(mensagens.texts(), QStringList({"Deseja realmente Cancelar esta(s) CTe(s)?",
                                              "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem "
                                              "destacada em vermelho no campo \"Progresso\" !"}));
    EXPECT_TRUE(log().contains("EspdManCTeException Rejeição: prazo de cancelamento superior"))
        << log().join('\n').toStdString();
    EXPECT_TRUE(w->btnCancela->isEnabled());

    // Without a justification from the dialog nor a stored one, the default.
    exec("UPDATE orvik_fis.cte SET situacao = 'A' WHERE id_cte = 1");
    manager.resposta("cte", "cancela", "PROT9|135|Evento registrado");
    canceladoNoManager(1);
    justificativa.clear();
    mensagens.clear();
    // Called directly, without the confirmation question, so no answer has to be queued this time.
    w->gerenciaCancelamentoCTe(selecionados({1}));
    EXPECT_EQ(formularioCancelamento(1).value("Justificativa"), "Erro na Digitação da Nota Fiscal");
    EXPECT_EQ(situacao(1), "C");
}

TEST_F(CancelamentoCTe, OnlyAnAuthorisedSelectionMayBeCancelledAndADialogNotConfirmedCancelsNothing)
{
    cte(1, 101, "A");
    cte(2, 102, "C");
    cte(3, 103, "A");
    // Emission form 3 is what makes CT-e 3 count as sent in SCAN; its state is authorised, so the
    // state check alone would let it pass.
    exec("UPDATE orvik_fis.cte SET forma_emissao = 3 WHERE id_cte = 3");
    const struct {
        const char *caso;
        std::initializer_list<int> ids;
        QString aviso;
    } casos[] = {
        {"a cancelled one among them", {1, 2},
         "Não é permitido o cancelamento da(s) CTe(s) 102 pois somente é permitido o cancelamento de CTe Autorizadas! "},
        {"nothing ticked", {}, "Atenção! Selecione uma CTe para prosseguir! "},
        {"sent in SCAN", {3},
         "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
         "Contigência SCAN "},
        {"authorised", {1}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        MessageScript mensagens;
        // The check returns true exactly in the case without a message, so one column of the table
        // covers both expectations.
        EXPECT_EQ(w->verificaSelecaoCancelamentoCTe(selecionados(c.ids)), c.aviso.isEmpty());
        EXPECT_EQ(mensagens.texts(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
    }
    // The dialog now returns mrCancel. Neither the state may change nor a request go out.
    confirma = false;
    w->gerenciaCancelamentoCTe(selecionados({1}));
    EXPECT_EQ(situacao(1), "A");
    EXPECT_TRUE(pedidos("cancela").isEmpty());
}

// --- e-mail and export --------------------------------------------------------------------

TEST_F(CancelamentoCTe, TheEmailGoesToEachBillingAddressOfTheTakerByItsRole)
{
    cte(1, 101, "A");
    cte(2, 102, "C");
    // Role 2 points to the receiver, entity 6 in the fixture. Role 7 leads to no party, which is
    // why the name in the log line further down is empty.
    exec("UPDATE orvik_fis.cte SET tomador_papel = 2 WHERE id_cte = 1");
    exec("UPDATE orvik_fis.cte SET tomador_papel = 7 WHERE id_cte = 2");
    w->gerenciaReenvioEmailsCte(selecionados({1, 2}));
    QStringList destinatarios;
    // Every e-mail request must be about CT-e 1, because CT-e 2 has no address to send to.
    for (const auto &r : pedidos("email")) {
        const QString texto = FakeManager::Decodifica(r.body);
        EXPECT_TRUE(texto.contains("ChaveNota=" + chave(1))) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Assunto=Envio de Conhecimento Transporte Eletrônico CT-e: 101\r\n"));
        EXPECT_TRUE(texto.contains("AnexaPDF=1"));
        // The address is the text between the field's name and the next line break of the decoded
        // form.
        destinatarios << texto.section("EmailDestinatario=", 1).section("\r\n", 0, 0);
    }
    // Entity 6 has two FA addresses and one CO address; the CO one must not appear.
    EXPECT_EQ(destinatarios, QStringList({"compras@atacado.com", "fiscal@atacado.com"}));
    EXPECT_TRUE(log().contains("OK! CTe: 101 ! Destinatário :Atacado Central"));
    EXPECT_TRUE(log().contains("Não existe email cadastrado para destinatário: , cte :102"));
    EXPECT_EQ(w->RichProgresso->CorDaLinha(int(log().indexOf("Não existe email cadastrado para destinatário: , cte :102"))),
              QColor(Qt::red));

    MessageScript mensagens;
    // State P may not be mailed. The message names only 103, although the authorised 101 is in the
    // same selection.
    cte(3, 103, "P");
    EXPECT_FALSE(w->verificaSelecaoReenviarEmailCTe(selecionados({1, 3})));
    EXPECT_EQ(mensagens.texts(), QStringList{"Para a(s) cte(s) 103 selecionada(s) não é permitido envio de email! Somente "
                                             "é permitido enviar e-mail de CTes Autorizadas ou Canceladas! "});
}

TEST_F(CancelamentoCTe, TheExportSavesTheManagersXmlUnderTheKeyAndRefusesADeniedCTe)
{
    cte(1, 101, "A");
    cte(2, 102, "G");
    // Only the first key gets an XML at the manager, which the last check of this test depends on.
    manager.xml(chave(1), "<cteProc versao=\"4.00\"/>");
    QTemporaryDir pasta;
    w->exportarXmlCTe(chave(1), pasta.path());
    const auto r = pedidos("xml").last();
    // The whole query string is compared, so the order of its parameters counts as well.
    EXPECT_EQ(r.query, "Grupo=GRUPO1&CNPJ=12345678000190&chavenota=" + chave(1));
    QFile arquivo(QDir(pasta.path()).filePath(chave(1) + ".xml"));
    // ASSERT rather than EXPECT, since reading the content makes no sense if the file was not
    // written.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "<cteProc versao=\"4.00\"/>");

    MessageScript mensagens;
    EXPECT_FALSE(w->verificaSelecaoExportaXMLCTe(selecionados({1, 2})));
    EXPECT_EQ(mensagens.texts(), QStringList{"A(s) CTe(s) 102 selecionada(s) não podem ser exportadas! Somente é "
                                             "permitido exportar XML de CTes Autorizadas ou Canceladas! "});
    // A key the manager does not hold: the error box, and the export stops.
    mensagens.clear();
    // The failure shows up twice: as an exception, whose text Erro returns, and as one message to
    // the user.
    EXPECT_EQ(Erro([&] { w->exportarXmlCTe(chave(2), pasta.path()); }),
              "Problemas ao exportar XML!\rEspdManNFeHandleNotFoundException XML não encontrado");
    EXPECT_EQ(mensagens.texts().size(), 1);
}
