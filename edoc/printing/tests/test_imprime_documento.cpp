// Document templates: the templates a user may use, the parameter panel, the
// data queries in a read-only transaction, the designed report and the
// word-processor merge through a fake office and a fake printer queue, and the
// e-document window's commitment term printing through the registered opener.
#include "FalsosImpressao.h"
#include "edoc/printing/MalaDireta.h"
#include "edoc/printing/Plataforma.h"
#include "edoc/printing/U_ImprimeDocumento.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

using namespace orvik;

namespace {

// Drives the template printing form with fakes standing in for the office, the printer queue and
// the shell that opens files. A test stores a template with its queries and parameters, picks it
// by code, which builds the parameter panel, and then clicks B_Visualiza. Results are read from
// the form's list of documents, from what the fakes recorded and from the messages shown. The
// commitment term test skips the form and calls the registered opener instead.
class Documentos : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Folder 1 belongs to the group of the connected database user, and folder 2 to a group of
        // somebody else. Five clients live in Dourados and one in Pelotas, which gives the 5 and 1
        // documents expected of the merges.
        exec(R"SQL(
INSERT INTO orvik.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (1, 10), (2, 20);
INSERT INTO orvik.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (10, upper(session_user)), (20, 'OUTRO_USUARIO');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cidade) VALUES
  (1, 'Alfa', 'Dourados'), (2, 'Beta', 'Dourados'), (3, 'Gama', 'Dourados'), (4, 'Delta', 'Dourados'), (5, 'Eta', 'Dourados'),
  (6, 'Teta', 'Pelotas');
)SQL");
        database();
        auto e = std::make_unique<EscritorioFalso>();
        // The plain pointer is taken before the move, since ownership passes to the installer. The
        // test keeps it just to set answers and read records while the fake is installed.
        escritorio = e.get();
        edoc::InstalaEscritorio(std::move(e));
        auto f = std::make_unique<FilaFalsa>();
        fila = f.get();
        edoc::InstalaSpooler(std::move(f));
        // SetShell hands back the previous shell, which TearDown restores. The fake one is a
        // member of the fixture and so must be unregistered before the fixture goes.
        antigo = SetShell(&shell);
        form = CreateForm<TF_ImprimeDocumento>();
        orvik::testing::ativa(form);
    }
    void TearDown() override
    {
        // The form goes first, while the fakes and the shell it may use are still in place.
        form->Free();
        SetShell(antigo);
        edoc::InstalaEscritorio(nullptr);
        edoc::InstalaSpooler(nullptr);
        FormsTest::TearDown();
    }
    // Template `id` in folder 1 (the user's) or 2 (another group's).
    void Modelo(int id, const char *tipo, const QByteArray &modelo, int pasta = 1, const QString &arquivo = "contrato.odt")
    {
        Query q;
        q.SQL.SetText("INSERT INTO orvik.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, "
                      "id_grupo_documento_pasta) VALUES (:ID, :D, :T, :A, :M, :P)");
        q.ParamByName("ID").SetAsInteger(id);
        q.ParamByName("D").SetAsString(QStringLiteral("Modelo %1").arg(id));
        q.ParamByName("T").SetAsString(tipo);
        q.ParamByName("A").SetAsString(arquivo);
        // The template is bound as bytes because an ODT is a zip archive, and treating it as text
        // could damage it.
        q.ParamByName("M").SetAsBytes(modelo);
        q.ParamByName("P").SetAsInteger(pasta);
        q.ExecSQL();
    }
    void Consulta(int modelo, int id, const char *nome, const QString &sql, int pesquisa = 0)
    {
        // With pesquisa at 0 the statement supplies data for the output. With 1 it serves as the
        // lookup behind a parameter's search button.
        Query q;
        q.SQL.SetText("INSERT INTO orvik.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, "
                      "comando_sql, pesquisa) VALUES (:ID, :M, :N, :S, :P)");
        q.ParamByName("ID").SetAsInteger(id);
        q.ParamByName("M").SetAsInteger(modelo);
        q.ParamByName("N").SetAsString(nome);
        q.ParamByName("S").SetAsString(sql);
        q.ParamByName("P").SetAsInteger(pesquisa);
        q.ExecSQL();
    }
    void Escolhe(int codigo)
    {
        // Setting the text does not count as leaving the field, so the exit handler is called
        // directly. That handler looks up the template and builds the panel.
        form->edtDocumento->SetText(QString::number(codigo));
        form->edtDocumentoExit(form->edtDocumento);
    }
    TF_ImprimeDocumento *form = nullptr;
    EscritorioFalso *escritorio = nullptr;
    FilaFalsa *fila = nullptr;
    ShellFalso shell;
    Shell *antigo = nullptr;
};

TEST_F(Documentos, OnlyTheUsersTemplatesBuildTheirPanelAndAnUnchangedCodeKeepsIt)
{
    Modelo(1, "W", Odt("<text:p>x</text:p>"));
    Modelo(2, "W", Odt("<text:p>x</text:p>"), 2);
    // The type names are stored in mixed case here and in other cases in later tests, so matching
    // them must ignore case. CLIENTES has order 4, which returns below as the Tag of its memo.
    // SEGREDO is marked internal and must get no control.
    exec(R"SQL(
INSERT INTO orvik.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, valor_default, tamanho, ordem)
VALUES (1, 'CIDADE', 'Cidade', 'Caracter', 'Dourados', 120, 1), (1, 'DATA_BASE', 'Data', 'DATA', NULL, 100, 2),
       (1, 'CLIENTES', 'Clientes', 'Lista de Valores', NULL, 150, 4), (1, 'SEGREDO', 'x', 'Caracter', 'y', 50, 5);
UPDATE orvik.modelo_documento_parametro SET parametro_interno = 1 WHERE nome = 'SEGREDO';
)SQL");
    {
        MessageScript msgs;
        form->edtDocumento->SetText("2");
        // Template 2 exists, but its folder belongs to the other group, so the user gets the same
        // message as for an unknown code and the panel stays empty.
        EXPECT_THROW(form->edtDocumentoExit(form->edtDocumento), AbortException);
        EXPECT_EQ(msgs.texts(), QStringList{"Atenção! Documento não localizado. Por favor verifique."});
        EXPECT_EQ(form->gbParametros->findChildren<QWidget *>().size(), 0);
    }
    Escolhe(1);
    EXPECT_EQ(form->lblDocumento->text(), "Modelo 1");
    // Each control carries the parameter's name as its object name, and its label the same name
    // with lbl in front. The default value is already filled in.
    auto *cidade = form->findChild<TEdit *>("CIDADE");
    ASSERT_TRUE(cidade);
    EXPECT_EQ(cidade->Text(), "Dourados");
    EXPECT_TRUE(form->findChild<QWidget *>("DATA_BASE"));
    auto *clientes = form->findChild<TMemo *>("CLIENTES");
    ASSERT_TRUE(clientes);
    EXPECT_EQ(clientes->property("Tag").toInt(), 4);
    EXPECT_EQ(form->findChild<QLabel *>("lblCIDADE")->text(), "Cidade");
    EXPECT_FALSE(form->findChild<QWidget *>("SEGREDO"));
    orvik::testing::SavePicture(form, "impressao_documentos");
    // The value is changed away from its default so that a rebuilt panel would show: it would hold
    // Dourados again.
    cidade->SetText("Pelotas");
    Escolhe(1);   // the same code: the panel and its values stay
    EXPECT_EQ(form->findChild<TEdit *>("CIDADE"), cidade);
    EXPECT_EQ(cidade->Text(), "Pelotas");
}

TEST_F(Documentos, AMergeMakesOneDocumentPerRecordWithEveryMarkerReplaced)
{
    // The three markers cover separate cases: one is cut in two by a span tag, one is in lower
    // case against an upper-case column, and one repeats a column already used.
    Modelo(1, "W", Odt("<text:p>Cliente &lt;&lt;RAZAO<text:span>_SOCIAL&gt;&gt;</text:span> de &lt;&lt;cidade&gt;&gt;; "
                       "&lt;&lt;RAZAO_SOCIAL&gt;&gt;</text:p>"),
           1, "../../etc/contrato.odt");
    // The :CIDADE in the statement is filled from the panel control of the same name.
    Consulta(1, 1, "Clientes",
             "SELECT RAZAO_SOCIAL, CIDADE FROM ORVIK_FIN.CLIENTE WHERE CIDADE = :CIDADE ORDER BY CODIGO_CLIENTE");
    exec("INSERT INTO orvik.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, valor_default, ordem) "
         "VALUES (1, 'CIDADE', 'Cidade', 'caracter', 'Dourados', 1)");
    Escolhe(1);
    MessageScript msgs;
    form->B_Visualiza->Click();
    // One document for each client in Dourados. Teta, in Pelotas, is filtered out by the default
    // value.
    ASSERT_EQ(form->Documentos.size(), 5);
    QStringList textos;
    for (const QString &d : form->Documentos) {
        EXPECT_TRUE(d.startsWith(form->DiretorioTemp())) << d.toStdString();   // never where the stored name points
        textos << edoc::TextoDocumento(d);
    }
    EXPECT_EQ(textos.first(), "Cliente Alfa de Dourados; Alfa");
    EXPECT_EQ(textos.last(), "Cliente Eta de Dourados; Eta");
    // The shell received the same files in the same order, and the closing message appears once
    // per run, not once per document.
    EXPECT_EQ(shell.abertos, form->Documentos);
    EXPECT_EQ(msgs.texts(), QStringList{"Processo Concluído!"});

    // The typed parameter narrows the data: one document.
    form->findChild<TEdit *>("CIDADE")->SetText("Pelotas");
    form->B_Visualiza->Click();
    // The list is rebuilt by each run: one entry, not the five earlier ones plus one.
    ASSERT_EQ(form->Documentos.size(), 1);
    EXPECT_EQ(edoc::TextoDocumento(form->Documentos.first()), "Cliente Teta de Pelotas; Teta");
}

TEST_F(Documentos, WithoutQueriesOneDocumentWithoutAnOfficeNone)
{
    Modelo(1, "W", Odt("<text:p>Fixo &lt;&lt;X&gt;&gt;</text:p>"));
    Escolhe(1);
    {
        MessageScript msgs;
        form->B_Visualiza->Click();
        ASSERT_EQ(form->Documentos.size(), 1);
        // With no query there is no record to merge, so the marker stays in the text as it was
        // typed.
        EXPECT_EQ(edoc::TextoDocumento(form->Documentos.first()), "Fixo <<X>>");
    }
    // This answer makes the fake report that no office is installed. The list must then be emptied
    // of the document left by the run before.
    escritorio->resposta = "NENHUM";
    MessageScript msgs;
    form->B_Visualiza->Click();
    EXPECT_TRUE(form->Documentos.isEmpty());
    EXPECT_EQ(msgs.texts(), QStringList{"Não existe nenhum Software necessário para visualizar o documento!\rVerifique a "
                                        "instalação do Microsoft Office ou OpenOffice"});
}

TEST_F(Documentos, RefusalsOfTheOutput)
{
    {
        MessageScript msgs;
        form->B_Visualiza->Click();
        EXPECT_EQ(msgs.texts(), QStringList{"Informe um modelo antes !!!"});
    }
    // A statement that writes is refused by the read-only transaction, and nothing is written.
    Modelo(1, "R", "<relatorio dados=\"Apaga\"><banda tipo=\"detalhe\" altura=\"5\"/></relatorio>");
    // DELETE with RETURNING yields rows, so it can be opened like a SELECT and would feed the
    // report. The read-only transaction is what stops it.
    Consulta(1, 1, "Apaga", "DELETE FROM ORVIK_FIN.CLIENTE RETURNING CODIGO_CLIENTE");
    Escolhe(1);
    // A catch block is used because the text of the error matters: another database error, such as
    // a misspelt column, must not pass as the refusal.
    try {
        form->B_Visualiza->Click();
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("read-only")) << e.Message().toStdString();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.cliente"), "6");
    // The row gone after the code was taken: the message, then the word-processor path (no office here).
    exec("DELETE FROM orvik.modelo_documento_query; DELETE FROM orvik.modelo_documento");
    escritorio->resposta = "NENHUM";
    MessageScript msgs;
    form->B_Visualiza->Click();
    // The word-processor path adds messages of its own after this one, so the test fixes the first
    // text and not the whole list.
    ASSERT_GE(msgs.texts().size(), 1);
    EXPECT_EQ(msgs.texts().first(), "Problemas ao buscar o modelo. Verifique o cadastro de modelos!");
}

TEST_F(Documentos, AParameterLookupRunsWhereItCannotWrite)
{
    // The lookup statement comes from the template tables as the data queries do.
    Modelo(1, "W", Odt("<text:p>x</text:p>"));
    // The DELETE hides in a WITH clause and the statement ends as a SELECT, so judging it by its
    // last part would miss the write.
    Consulta(1, 5, "Clientes", "WITH D AS (DELETE FROM ORVIK_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1 "
                               "RETURNING CODIGO_CLIENTE, RAZAO_SOCIAL) SELECT * FROM D", 1);
    // Both parameters share lookup 5 but differ in type, a single value and a list, so both kinds
    // of search button are tried.
    exec("INSERT INTO orvik.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, tamanho, ordem, "
         "pesquisa_descricao, id_modelo_documento_query) VALUES "
         "(1, 'CLIENTE', 'Cliente', 'Caracter', 80, 1, 1, 5), (1, 'CLIENTES', 'Clientes', 'Lista de Valores', 150, 2, 1, 5)");
    Escolhe(1);
    F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
    // The destructor removes the global search form however the test ends, including the early
    // return of a failed ASSERT.
    struct Libera {
        ~Libera()
        {
            delete F_PesquisaGlobal;
            F_PesquisaGlobal = nullptr;
        }
    } libera;
    for (const char *botao : {"psqCLIENTE", "psqCLIENTES"}) {
        auto *b = form->findChild<SpeedButton *>(botao);
        ASSERT_TRUE(b) << botao;
        ModalScript modal;
        // If the click gets as far as opening a search dialog, the script cancels it, so the test
        // does not hang.
        modal.thenClose(mrCancel);
        MessageScript msgs;
        // The click may raise the read-only error or end without one. What decides is the count
        // below, which must still be the six seeded clients.
        try {
            b->Click();
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.Message().contains("read-only")) << e.Message().toStdString();
        }
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.cliente"), "6") << botao;
    }
}

TEST_F(Documentos, ADesignedTemplatePreviewsItsData)
{
    // The layout asks for RBpp_Clientes while the query is stored as Clientes, so the prefix must
    // not prevent the match.
    Modelo(1, "R", R"(<relatorio dados="RBpp_Clientes"><banda tipo="detalhe" altura="6">
<campo esquerda="0" topo="0" largura="60" campo="RAZAO_SOCIAL"/></banda></relatorio>)");
    Consulta(1, 1, "Clientes", "SELECT RAZAO_SOCIAL FROM ORVIK_FIN.CLIENTE WHERE CIDADE = 'Pelotas'");
    Escolhe(1);
    QString texto;
    ModalScript modal;
    // The script is set before the click because the preview is modal: the text has to be read
    // while the dialog is open.
    modal.then([&](QDialog &d) { texto = TextoDaPrevia(d); });
    form->B_Visualiza->Click();
    EXPECT_TRUE(texto.contains("Teta")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Alfa"));
}

TEST_F(Documentos, TheCommitmentTermPrintsItsLoadsOneRowEachAndWaitsForTheQueue)
{
    // A list parameter of the loads (ORDEM 3): its lines are the scratch rows the query reads.
    Modelo(9, "W", Odt("<text:p>Carga &lt;&lt;CARGA&gt;&gt;</text:p>"));
    // The key 3 is the order number given to the list parameter below. The lines of the list
    // become scratch rows under that key, and each row makes one document.
    Consulta(9, 1, "Cargas", "SELECT CARACTER AS CARGA FROM ORVIK.CLAUSULA_IN WHERE CHAVE = 3 ORDER BY CARACTER");
    exec("INSERT INTO orvik.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, ordem) "
         "VALUES (9, 'SEQUENCIAL_ROMANEIO', 'Romaneios', 'LISTA DE VALORES', 3)");
    // The opener is called with values by parameter name and the template code, so no panel is
    // filled in by hand.
    const auto &imprime = edoc::Abridores().ImprimeDocumentoSemTela;
    ASSERT_TRUE(edoc::Registrado(imprime));
    MessageScript msgs;
    msgs.answerPrint(true);
    // The list arrives as one text with a load per line, so 7, 8 and 9 become three rows and three
    // printed documents.
    imprime({{"SEQUENCIAL_ROMANEIO", "7\r\n8\r\n9"}}, 9);
    EXPECT_EQ(fila->impressos, (QStringList{"Carga 7", "Carga 8", "Carga 9"}));
    // Each document waited for its job to leave the queue: 2 looks with the job, 1 empty.
    EXPECT_EQ(fila->perguntas, 9);
    // The scratch rows are still there after the run, one for each load.
    EXPECT_EQ(SelectValue("SELECT count(*) FROM orvik.clausula_in WHERE chave = 3").toInt(), 3);
    EXPECT_EQ(msgs.texts().last(), "Processo Concluído!");
}

} // namespace
