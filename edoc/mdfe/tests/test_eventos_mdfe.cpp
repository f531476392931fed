// The events on authorised manifests against the fake manager: the
// cancellation (code 135 or a refusal), the closing, a further driver; the
// e-mail and XML export checks and runs; the observations of a manifest.
#include "edoc/mdfe/tests/MDFeTest.h"
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/dialogs/U_eDocDialogosNota.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QDir>
#include <memory>
#include <QFile>
#include <QTemporaryDir>
#include <QTabWidget>

using namespace orvik;

namespace {

// The unnamed namespace keeps this constant apart from one of the same name in another test
// program source.
const QString K2 = "50261212345678000190580010000000721000000725";

// Shared start for the event tests: manifest 7 is authorised and has a protocol, so an event can
// be tried at once. The helpers answer the dialogs that the window's own methods open.
class EventosMDFe : public MDFeTest {
protected:
    void SetUp() override
    {
        // The base SetUp provides the manager and the window used below, so a fatal failure in it
        // has to end this one too.
        MDFeTest::SetUp();
        if (HasFatalFailure())
            return;
        // The status comes without line breaks here, with its fields separated by the bar alone.
        manager.status("AMBIENTE=Homologação|MODOATUAL=Normal|NORMAL=107|Serviço em Operação;[Estatística]");
        janela->configurarParametrosEDoc(QVariant());
        manifesto(7, kChaveMDFe, "A");
        // The events quote the stored protocol: the closing and the driver tests expect this
        // number in NumProtocolo.
        exec("UPDATE orvik_fis.mdfe SET numero_protocolo = '950260000000123' WHERE id_mdfe = 7");
    }
    // The cancellation dialog confirmed with a justification.
    void justifica(ModalScript &modal, const QString &texto)
    {
        // The handler is queued now and runs later, when the dialog opens, so the text is captured
        // by value. The cast is unchecked: the next dialog to open has to be the cancellation.
        modal.then([texto](QDialog &d) {
            auto *f = static_cast<TF_eDocCancelamento *>(&d);
            f->MemoJustificativaCancelamento->SetText(texto);
            orvik::testing::clica(f->B_OK);
        });
    }
    // An employee in the driver function of the configuration.
    void motorista(int id, int codigo, const QString &nome)
    {
        // A row is inserted only when the table is empty; the update after it then sets function 9
        // whether the row is new or was there before.
        exec("INSERT INTO orvik.config_orvik (codigo_funcao_motorista) SELECT 9 WHERE NOT EXISTS (SELECT 1 FROM orvik.config_orvik)");
        exec("UPDATE orvik.config_orvik SET codigo_funcao_motorista = 9");
        // The function code 9 has to match the configuration above, or the lookup would not offer
        // this employee as a driver.
        exec(QString("INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, codigo_funcionario, codigo_funcao) "
                     "VALUES (%1, 6, '%2', %3, 9)")
                 .arg(id)
                 .arg(nome)
                 .arg(codigo));
    }
    // "Inserir Condutor" with that employee chosen in the lookup.
    void insereCondutor(int codigo)
    {
        ModalScript modal;
        // The handler must be in place before the click, because the click does not return until
        // the dialog is closed.
        modal.then([codigo](QDialog &d) {
            auto &p = static_cast<TF_PesquisaGlobal5 &>(d);
            // Locate moves the query to the employee's row and fails if the lookup does not list
            // that code; the dialog is then closed with that row current.
            EXPECT_TRUE(p.Query->Locate(QStringLiteral("Código"), codigo));
            p.done(mrOk);
        });
        janela->btnInserirCondutorClick(nullptr);
    }
};

// The window's employee lookup while a test runs.
struct PesquisaDeCondutores {
    // Built before the constructor body runs, so the global pointer set there already has a form
    // to point to.
    std::unique_ptr<TF_PesquisaGlobal5> form{CreateForm<TF_PesquisaGlobal5>()};
    PesquisaDeCondutores() { F_PesquisaGlobal5 = form.get(); }
    // The body runs before the member is destroyed, so the global pointer is cleared while the
    // form still exists and is never left dangling.
    ~PesquisaDeCondutores() { F_PesquisaGlobal5 = nullptr; }
};

TEST_F(EventosMDFe, Code135RecordsTheCancellationAndAnyOtherLeavesTheManifestInProcessing)
{
    manifesto(8, K2, "A", 72);
    // The reply reads protocol, code, text. Code 135 records the event, and the first field
    // becomes numero_protocolo_cancelamento.
    manager.resposta("mdfe", "cancela", "135260000055555|135|Evento registrado e vinculado ao MDF-e");
    {
        MessageScript mensagens;
        mensagens.answer(mrYes);
        ModalScript modal;
        // The ampersand is deliberate input: sent unencoded it would split the form field, and the
        // Justificativa check below would see a shortened text.
        justifica(modal, "Carga devolvida & refeita");
        selecao({7});
        janela->cancelarFacadeMDFe();
        EXPECT_EQ(mensagens.texts(), QStringList{"Deseja realmente Cancelar esta(s) MDFe(s)?"});
    }
    EXPECT_EQ(campo(7, "situacao_mdfe"), "C");
    EXPECT_EQ(campo(7, "numero_protocolo_cancelamento"), "135260000055555");
    EXPECT_EQ(campo(7, "justificativa_cancelamento"), "Carga devolvida & refeita");
    EXPECT_FALSE(campo(7, "usuario_cancelamento").isEmpty());
    const auto cancelamentos = pedidosDe("/mdfe/cancela");
    ASSERT_EQ(cancelamentos.size(), 1);
    const QMap<QString, QString> form = FakeManager::formulario(cancelamentos[0].body);
    EXPECT_EQ(form.value("ChaveNota"), kChaveMDFe);
    EXPECT_EQ(form.value("Justificativa"), "Carga devolvida & refeita");
    // The time of the event cannot be known in advance, so the check is limited to the T between
    // date and time.
    EXPECT_TRUE(form.value("DHEvento").contains(u'T'));
    EXPECT_TRUE(janela->RichProgresso->Linhas().contains("Evento registrado e vinculado ao MDF-e"));

    // Same layout with another code: the 0 in the protocol's place must not be stored, and the
    // text goes to the log.
    manager.resposta("mdfe", "cancela", "0|573|Rejeição: Duplicidade de evento");
    MessageScript mensagens;
    mensagens.answer(mrYes);
    ModalScript modal;
    justifica(modal, "Carga devolvida e refeita");
    // The table is emptied before a second selecao, as in the other tests of this fixture that
    // select twice.
    exec("DELETE FROM orvik.clausula_in");
    selecao({8});
    janela->cancelarFacadeMDFe();
    // A refused event does not return the manifest to authorised; it stays in processing, with the
    // cancellation protocol empty.
    EXPECT_EQ(campo(8, "situacao_mdfe"), "P");
    EXPECT_EQ(campo(8, "numero_protocolo_cancelamento"), "");
    EXPECT_TRUE(janela->RichProgresso->Linhas().contains("Rejeição: Duplicidade de evento"))
        << janela->RichProgresso->Linhas().join(" / ").toStdString();
}

TEST_F(EventosMDFe, OnlyAuthorisedOrClosedManifestsPassTheCancellationCheck)
{
    manifesto(8, K2, "D", 72);
    MessageScript mensagens;
    // Manifest 7 could be cancelled, but one unfit manifest refuses the selection, and the message
    // names number 72 alone.
    EXPECT_FALSE(janela->verificaSelecaoCancelamentoMDFe(selecao({7, 8})));
    EXPECT_EQ(mensagens.texts(), QStringList{"Não é permitido o cancelamento da(s) MDFe(s) 72 pois somente é permitido o "
                                             "cancelamento de MDFe Autorizadas! "});
    // A closed one passes the check but is refused by the event itself.
    exec("UPDATE orvik_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = 8");
    exec("DELETE FROM orvik.clausula_in");
    EXPECT_TRUE(janela->verificaSelecaoCancelamentoMDFe(selecao({8})));
    // Set by hand because cancelarMDFe is called directly here, without the facade that asks the
    // user first.
    janela->vCancelamentoConfirmado = true;
    janela->cancelarMDFe(8);
    // The script already holds the message of the first check, so just the last one is compared.
    EXPECT_EQ(mensagens.texts().last(), "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
    EXPECT_EQ(campo(8, "situacao_mdfe"), "E");
    // The state is checked before the post, so the manager hears nothing of the refused event.
    EXPECT_TRUE(pedidosDe("/mdfe/cancela").isEmpty());
}

TEST_F(EventosMDFe, ClosingPostsItsFieldsAndStoresWhatTheConsultReports)
{
    exec("UPDATE orvik_fis.mdfe SET sequencial_romaneio = NULL WHERE id_mdfe = 7");
    // This is the answer to the consult after the closing. The state, date and closing protocol
    // checked at the end are taken from it.
    manager.documento("mdfe", kChaveMDFe,
                      {{"nprotenvio", "950260000000123"}, {"chave", kChaveMDFe}, {"cstat", "132"},
                       {"motivo", "Encerramento de MDF-e homologado"}, {"situacao", "ENCERRADA"}, {"nmdf", "71"},
                       {"dtencerramento", "20/12/2026 08:00:00"}, {"nprotenc", "950260000000999"}});
    MessageScript mensagens;
    mensagens.answer(mrYes);
    // The facade receives no id, so the selection is made and the MDF-e tab brought to the front
    // before the call.
    selecao({7});
    janela->show();
    janela->PageControl1->setCurrentWidget(janela->TabSheetMDFe);
    janela->encerrarFacade();
    janela->hide();
    const auto encerramentos = pedidosDe("/mdfe/encerra");
    ASSERT_EQ(encerramentos.size(), 1);
    const QMap<QString, QString> form = FakeManager::formulario(encerramentos[0].body);
    EXPECT_EQ(form.value("ChaveNota"), kChaveMDFe);
    EXPECT_EQ(form.value("NumProtocolo"), "950260000000123");
    EXPECT_EQ(form.value("SequenciaEvento"), "1");
    EXPECT_EQ(form.value("CodUfEncerramento"), "50");
    EXPECT_EQ(form.value("CodMunicipioEncerramento"), "5002704");
    // Compared with the database's own date instead of a fixed one, so the test holds on whatever
    // day it runs.
    EXPECT_EQ(form.value("DataEncerramento"), scalar("SELECT to_char(LOCALTIMESTAMP, 'YYYY-MM-DD')"));
    EXPECT_EQ(campo(7, "situacao_mdfe"), "E");
    EXPECT_EQ(campo(7, "to_char(data_encerramento, 'DD/MM/YYYY HH24:MI:SS')"), "20/12/2026 08:00:00");
    // This is nprotenc, not the authorisation protocol 950260000000123 that was posted with the
    // event.
    EXPECT_EQ(campo(7, "numero_protocolo_encerramento"), "950260000000999");
}

TEST_F(EventosMDFe, ADriverChosenInTheLookupIsPostedAndAdded)
{
    // The lookup has to exist before the button is clicked, and it lives until the test ends.
    PesquisaDeCondutores pesquisa;
    motorista(1, 101, "João Motorista");
    selecao({7});
    {
        // Nothing chosen: nothing changes.
        ModalScript modal;
        // Leaving the lookup with Cancel must neither post an event nor add a driver row.
        modal.thenClose(mrCancel);
        janela->btnInserirCondutorClick(nullptr);
        EXPECT_TRUE(pedidosDe("/mdfe/inccond").isEmpty());
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.mdfe_motorista"), "0");
    }
    insereCondutor(101);
    const auto pedidos = pedidosDe("/mdfe/inccond");
    ASSERT_EQ(pedidos.size(), 1) << janela->RichProgresso->Linhas().join(" / ").toStdString();
    const QMap<QString, QString> form = FakeManager::formulario(pedidos[0].body);
    EXPECT_EQ(form.value("NomeCondutor"), "João Motorista");
    EXPECT_EQ(form.value("CPFCondutor"), "12345678909");
    EXPECT_EQ(form.value("Documento"), "ICO");
    EXPECT_EQ(form.value("NumProtocolo"), "950260000000123");
    // Joining the columns checks the row in one comparison; a NULL in any of them would make the
    // whole text NULL and fail it.
    EXPECT_EQ(scalar("SELECT id_mdfe || ':' || nome || ':' || cpf || ':' || id_entidade FROM orvik_fis.mdfe_motorista"),
              "7:João Motorista:12345678909:6");
}

// The manifest's driver name holds 60 characters, an employee's 100: the
// authority must be told the name the manifest keeps.
TEST_F(EventosMDFe, ADriverNameLongerThanTheManifestHoldsIsSentAndKeptCutTheSameWay)
{
    PesquisaDeCondutores pesquisa;
    // 75 characters long. The first 60 end in the blank after "e", so 59 remain once it is
    // removed. With three accented letters of two bytes, a cut at 60 bytes would end at
    // "Vasconcelos" and lose the "e".
    motorista(2, 102, "Sebastião Conceição de Albuquerque Figueiredo Vasconcelos e Maranhão Júnior");
    selecao({7});
    insereCondutor(102);
    const auto pedidos = pedidosDe("/mdfe/inccond");
    ASSERT_EQ(pedidos.size(), 1);
    // Cut at 60 characters (not bytes), without the blank the cut leaves at the end.
    const QString nome = "Sebastião Conceição de Albuquerque Figueiredo Vasconcelos e";
    EXPECT_EQ(FakeManager::formulario(pedidos[0].body).value("NomeCondutor"), nome);
    // string_agg would join a second driver with a slash, so the comparison also proves that a
    // single row was added.
    EXPECT_EQ(scalar("SELECT string_agg(nome, '/') FROM orvik_fis.mdfe_motorista WHERE id_mdfe = 7"), nome)
        << janela->RichProgresso->Linhas().join(" / ").toStdString();
}

TEST_F(EventosMDFe, EMailGoesToTheDocumentsRecipientsAndTheIssuerOfAnAuthorisedOrCancelledManifest)
{
    exec("UPDATE orvik_fis.mdfe SET id_entidade_emitente = 5 WHERE id_mdfe = 7");
    // Note 40 belongs to entity 6, the customer, while the manifest's issuer is entity 5; the two
    // addresses expected below come from these two entities.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, id_entidade) VALUES (40, 1, 6)");
    documento(7, 3, 2, "id_nota_fiscal", "40");
    // Entity 6 has two addresses, and the one of type CO must receive nothing.
    exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (5, 'FA', 'emitente@frigo.com'), "
         "(6, 'FA', 'cliente@fazenda.com'), (6, 'CO', 'compras@fazenda.com')");
    manifesto(8, K2, "G", 72);
    {
        MessageScript mensagens;
        // Manifest 7 is authorised and may be mailed; the message therefore names 72 alone, which
        // is in situation G.
        EXPECT_FALSE(janela->verificaSelecaoReenviarEmailMDFe(selecao({7, 8})));
        EXPECT_EQ(mensagens.texts(), QStringList{"Para a(s) mdfe(s) 72 selecionada(s) não é permitido envio de email! "
                                                 "Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "});
    }
    // Switched to cancelled so that the mailing below covers the second state the check allows.
    exec("UPDATE orvik_fis.mdfe SET situacao_mdfe = 'C' WHERE id_mdfe = 7");
    exec("DELETE FROM orvik.clausula_in");
    selecao({7});
    {
        // Asked first: No sends nothing.
        MessageScript mensagens;
        mensagens.answer(mrNo);
        janela->reenviarEmailFacadeMDFe();
        EXPECT_EQ(mensagens.texts(), QStringList{"Deseja reenviar o email da MDFe?"});
        EXPECT_TRUE(pedidosDe("/mdfe/email").isEmpty());
    }
    {
        MessageScript mensagens;
        mensagens.answer(mrYes);
        janela->reenviarEmailFacadeMDFe();
    }
    const auto emails = pedidosDe("/mdfe/email");
    // Two separate requests, one for each address, and not one request with both.
    ASSERT_EQ(emails.size(), 2);
    QStringList destinatarios;
    for (const auto &e : emails) {
        const QMap<QString, QString> form = FakeManager::formulario(e.body);
        destinatarios << form.value("EmailDestinatario");
        EXPECT_EQ(form.value("ChaveNota"), kChaveMDFe);
        EXPECT_EQ(form.value("Assunto"), "Envio de Manifesto Eletrônico de Documentos Fiscais");
        EXPECT_EQ(form.value("AnexaPDF"), "1");
    }
    EXPECT_EQ(destinatarios, (QStringList{"cliente@fazenda.com", "emitente@frigo.com"}));
    EXPECT_TRUE(janela->btnEnvia->isEnabled());

    // A manager that fails the e-mail: the line in red, and the buttons are back.
    manager.resposta("mdfe", "email", "x|EspdManMDFeException|Servidor de e-mail indisponível");
    {
        MessageScript mensagens;
        mensagens.answer(mrYes);
        janela->reenviarEmailFacadeMDFe();
    }
    EXPECT_TRUE(janela->RichProgresso->Linhas().contains("EspdManMDFeException Servidor de e-mail indisponível"));
    EXPECT_TRUE(janela->btnEnvia->isEnabled());
}

TEST_F(EventosMDFe, XmlExportSavesTheManagersXmlUnderTheKey)
{
    QTemporaryDir pasta;
    // XML is given for this key alone; the missing one of K2 drives the failure at the end.
    manager.xml(kChaveMDFe, "<mdfeProc>xml</mdfeProc>");
    manifesto(8, K2, "D", 72);
    {
        MessageScript mensagens;
        EXPECT_FALSE(janela->verificaSelecaoExportaXMLMDFe(selecao({7, 8})));
        EXPECT_EQ(mensagens.texts(), QStringList{"O(s) MDFe(s) 72 selecionado(s) não podem ser exportados! Somente é "
                                                 "permitido exportar XML de MDFes Autorizados ou Cancelados! "});
    }
    // Called straight with key and folder, past the selection check and any choice of folder by
    // the user.
    janela->TeDocMDFe::exportarXMLMDFe(kChaveMDFe, pasta.path());
    QFile arquivo(QDir(pasta.path()).filePath(QString(kChaveMDFe) + ".xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "<mdfeProc>xml</mdfeProc>");

    MessageScript mensagens;
    // The failure is both shown and thrown: the caller gets the exception after the user has seen
    // the message.
    EXPECT_THROW(janela->TeDocMDFe::exportarXMLMDFe(K2, pasta.path()), orvik::Error);
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts()[0].startsWith("Problemas ao exportar XML!\n"));
    // A failed export must not leave an empty or partial file under the key.
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath(K2 + ".xml")));
}

TEST_F(EventosMDFe, ObservationsOnlyForManifestsInTyping)
{
    {
        MessageScript mensagens;
        selecao({7});
        janela->btnObservacaoMDFeClick(nullptr);
        EXPECT_EQ(mensagens.texts(), QStringList{"Somente é permitido alterar observações de MDFe em digitaçao!"});
    }
    // The selection made above still stands, so changing the state in the table is enough for the
    // second click to be accepted.
    exec("UPDATE orvik_fis.mdfe SET situacao_mdfe = 'D', informacao_complementar = 'Antes' WHERE id_mdfe = 7");
    ModalScript modal;
    QString lida;
    // Captured by reference, because the handler runs during the click below while lida is still
    // alive; the text is checked after the dialog has closed.
    modal.then([&lida](QDialog &d) {
        auto *f = static_cast<TF_eDocObservacao *>(&d);
        lida = f->MemoObservacoes->Text();
        f->MemoObservacoes->SetText("Depois");
        f->B_GravaObservacaoClick(nullptr);
    });
    janela->btnObservacaoMDFeClick(nullptr);
    EXPECT_EQ(lida, "Antes");
    EXPECT_EQ(campo(7, "informacao_complementar"), "Depois");
}

} // namespace
