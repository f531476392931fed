// The error form: an exception escaping a handler reaches TF_Erro, which shows
// the server's wording in "Mensagem" and copies both texts for support; errors
// of a failed online accounting list the session's inconsistencies instead.
#include "ControlsTestSupport.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/U_Erro.h"
#include "framework/ui/U_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orvik;

namespace {

// Passing "-" makes pdftotext write to standard output, which is read back as UTF-8. No error is
// reported here: if the program cannot start, the result is an empty string and the caller's text
// checks fail.
QString PdfText(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test gets its own TF_Erro in the global F_Erro, which the application's exception handler
// reads. The database is reached in two ways: exec and scalar come from the base fixture, while
// run, registra and pid use a Query on the library's connection.
class ErroTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it is checked
        // again here before anything touches the database.
        ASSERT_FALSE(HasFatalFailure());
        database();
        F_Erro = new TF_Erro();
        // The lambda captures nothing and reads F_Erro anew at each error, so the handler must not
        // outlive the form.
        SetApplicationExceptionHandler([](QObject *s, const std::exception &e) { F_Erro->Translate(s, e); });
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Modelo')");
        // Goes through run and not exec, so that the company is set on the library's own
        // connection.
        run("SELECT pkg_orvik.set_empresa(1)");
    }
    void TearDown() override
    {
        // The handler goes first: it dereferences F_Erro, which the next two lines delete and set
        // to null.
        SetApplicationExceptionHandler({});
        delete F_Erro;
        F_Erro = nullptr;
        DbTest::TearDown();
    }

    // On the library's connection "Data_Base".
    void run(const QString &sql)
    {
        Query q;
        q.SQL.Add(sql);
        // A SELECT has to be opened even when it is there only for its side effect, as with
        // set_empresa; an INSERT or a CALL goes to ExecSQL. Leading blanks and letter case do not
        // matter to the choice.
        if (sql.trimmed().startsWith("SELECT", Qt::CaseInsensitive))
            q.Open();
        else
            q.ExecSQL();
    }
    // Only the key, the kind and the description vary. All rows get the same date, 17/05/2024, so
    // a listing ordered by date and then kind is decided by the kind alone.
    void registra(const QString &chave, const QString &especie, const QString &descricao)
    {
        Query q;
        q.SQL.Add("CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, :data, :chave, :especie, '4711', "
                  ":descricao)");
        q.ParamByName("data").SetAsDateTime(QDateTime(QDate(2024, 5, 17), QTime(0, 0)));
        q.ParamByName("chave").SetAsString(chave);
        q.ParamByName("especie").SetAsString(especie);
        q.ParamByName("descricao").SetAsString(descricao);
        q.ExecSQL();
    }
    // pg_backend_pid answers for the connection that asks, so this must run in a Query: the number
    // is then the session under which the library's connection stores its rows.
    QString pid()
    {
        Query q;
        q.SQL.Add("SELECT pg_backend_pid() pid FROM dual");
        q.Open();
        return q.Fields(0).AsString();
    }

    // A window whose button fails as `falha` says, clicked by the user.
    void clicaBotaoQueFalha(const std::function<void()> &falha)
    {
        orvik::testing::Window w;
        auto *botao = w.add(new SpeedButton(&w, "B_Falha"));
        // Capturing falha by reference is enough, because mouseClick delivers the click, and with
        // it any dialog the failure opens, before this method returns.
        botao->OnClick = [&](QObject *) { falha(); };
        w.showActive();
        QTest::mouseClick(botao, Qt::LeftButton);
    }
};

} // namespace

TEST_F(ErroTest, HandlerErrorShowsTheServersWordingAndCopiesBothTexts)
{
    const struct {
        QString raised;
        QString shown;
    } cases[] = {
        {"duplicate key value violates unique constraint \"banco_pkey\"", "Registro já cadastrado."},
        {"null value in column \"nome\" of relation \"banco\" violates not-null constraint",
         "O campo nome é obrigatório."},
        {"Saldo insuficiente para a baixa.", "Saldo insuficiente para a baixa."},   // unknown: itself
        {"erro na contabilização ctb_online", "erro na contabilização ctb_online"},  // lower case: ordinary
    };
    for (const auto &c : cases) {
        MessageScript messages;
        ModalScript modal;
        QString memo, title, clipboard;
        // The callback runs while the dialog is open. Everything read from the form is copied into
        // locals there, and the checks follow once the click has returned.
        modal.then([&](QDialog &d) {
            // A cast to a reference throws std::bad_cast when some other dialog comes up, so a
            // wrong window cannot pass for the error form.
            auto &erro = dynamic_cast<TF_Erro &>(d);
            title = erro.windowTitle();
            memo = erro.Memo1->toPlainText();
            erro.Copiarinformaestcnicas1->trigger();
            clipboard = QGuiApplication::clipboard()->text();
            erro.SpeedButton1->click();
        });
        clicaBotaoQueFalha([&] { throw DatabaseError(c.raised); });

        ASSERT_EQ(modal.shown().size(), 1u) << c.raised.toStdString();
        EXPECT_EQ(modal.shown()[0].result, mrOk);
        EXPECT_EQ(title, "Mensagem");
        EXPECT_EQ(memo, c.shown);
        EXPECT_EQ(F_Erro->sMensagemTecnica, c.raised);
        // In the first case the clipboard holds "Registro já cadastrado." under the first heading
        // and the raw "duplicate key value..." text under the second.
        EXPECT_EQ(clipboard, "****** Mensagem Exibida ******\n" + c.shown + "\n\n****** Mensagem Técnica ******\n" +
                                 c.raised);
        EXPECT_TRUE(messages.shown().empty());
    }
}

TEST_F(ErroTest, RealServerErrorOfAHandlerIsTranslatedAndEnterInTheMemoCloses)
{
    exec("CREATE TABLE public.banco (codigo integer PRIMARY KEY, nome varchar(40) NOT NULL)");
    ModalScript modal;
    QString memo;
    modal.then([&](QDialog &d) {
        auto &erro = dynamic_cast<TF_Erro &>(d);
        memo = erro.Memo1->toPlainText();
        // The window is made active and the memo focused before the key is sent, because Return
        // acts here as a menu shortcut, and Qt matches shortcuts against the active window and
        // focus.
        erro.activateWindow();
        QApplication::setActiveWindow(&erro);
        erro.Memo1->setFocus();
        QTest::keyClick(erro.Memo1, Qt::Key_Return);
        // If Return did not close the form, this ends the modal loop with mrCancel; the test then
        // fails on the mrOk check below and does not hang.
        if (erro.isVisible())
            erro.done(mrCancel);
    });
    // The column nome is left out, so PostgreSQL itself raises the not-null violation and the text
    // is not made up by the test.
    clicaBotaoQueFalha([&] { run("INSERT INTO public.banco (codigo) VALUES (1)"); });
    ASSERT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(memo, "O campo nome é obrigatório.");
    EXPECT_EQ(modal.shown()[0].result, mrOk);   // Enter is the memo menu's "Fechar"
    EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith("null value in column \"nome\""));

    QStringList menu;
    for (QAction *a : F_Erro->PopupMenu1->actions())
        menu << a->text() + "|" + a->shortcut().toString();
    EXPECT_EQ(menu, (QStringList{"Copiar informações técnicas|", "Fechar|Return"}));
    EXPECT_EQ(F_Erro->size(), QSize(479, 208));

    // This local dispatcher is never handed the form and still changes its captions: the active
    // language is shared state. That is why Portuguese is set again before the test ends.
    TsiLangDispatcher dispatcher;
    dispatcher.SetActiveLanguage(TsiLangDispatcher::Spanish);
    QCoreApplication::processEvents();
    EXPECT_EQ(F_Erro->windowTitle(), "Mensaje");
    EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->text(), "Copiar información técnica");
    dispatcher.SetActiveLanguage(TsiLangDispatcher::Portuguese);
    QCoreApplication::processEvents();
}

TEST_F(ErroTest, AbortShowsNothingAndAFailedTranslationStillShowsTheError)
{
    MessageScript messages;
    ModalScript modal;
    clicaBotaoQueFalha([] { Abort(); });
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_TRUE(messages.shown().empty());

    // The connection's transaction failed: the server cannot word the error,
    // which is shown as it came.
    database().StartTransaction();
    // Division by zero inside the open transaction leaves it aborted. PostgreSQL then refuses
    // every further query until the rollback, including any that would look up a wording.
    EXPECT_THROW(run("SELECT 1/0 FROM dual"), DatabaseError);
    QString memo;
    modal.then([&](QDialog &d) {
        memo = dynamic_cast<TF_Erro &>(d).Memo1->toPlainText();
        d.done(mrOk);
    });
    clicaBotaoQueFalha([] { throw DatabaseError("Pedido bloqueado pelo faturamento."); });
    database().Rollback();
    ASSERT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(memo, "Pedido bloqueado pelo faturamento.");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ErroTest, OnlineAccountingErrorListsTheSessionsInconsistenciesAndClearsOnlyThem)
{
    // Another session's rows stay where they are.
    exec("INSERT INTO orvik_fis.inconsistencia_contabilizacao_dados (sessao, codigo_empresa, especie, descricao_erro) "
         "VALUES (-1, 1, 'NF', 'de outro usuário')");
    // The sentence has 51 characters and is repeated eight times: 408, well beyond the 250 that
    // the list is expected to give back.
    const QString longa = QString("Conta contábil não encontrada para o histórico 12. ").repeated(8);
    // NFE is registered before DUP, yet DUP is expected first, so the result cannot come from the
    // order of insertion.
    registra("K-2", "NFE", longa);
    registra("K-1", "DUP", "Centro de custo inativo");

    MessageScript messages;
    ModalScript modal;
    QStringList rows;
    QString footer, caption, grid;
    modal.then([&](QDialog &d) {
        auto &f = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia &>(d);
        caption = f.windowTitle();
        // First puts the cursor back on the first row wherever the grid has left it. For the
        // description only the length is kept, giving for example "DUP|K-1|23".
        Query &q = *f.Q_Inconsistencia;
        for (q.First(); !q.Eof(); q.Next())
            rows << q.FieldByName("ESPECIE").AsString() + "|" + q.FieldByName("CHAVE").AsString() + "|" +
                        QString::number(q.FieldByName("DESCRICAO").AsString().size());
        footer = f.cxGrid1DBTableView1->FooterText(f.cxGrid1DBTableView1CODIGO_EMPRESA);
        f.B_Sair->click();
    });
    clicaBotaoQueFalha([] { throw DatabaseError("ORA-20900: CTB_ONLINE - falha na contabilização"); });

    ASSERT_EQ(modal.shown().size(), 1u);   // the list alone, no "Mensagem"
    EXPECT_EQ(caption, "Inconsistências Contábeis");
    EXPECT_EQ(rows, (QStringList{"DUP|K-1|23", "NFE|K-2|250"}));   // by date, then kind; 250 characters
    EXPECT_EQ(footer, "Total:2");
    EXPECT_TRUE(messages.shown().empty());
    // The count is limited to the library's session, since the row of session -1 must still be in
    // the table.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.inconsistencia_contabilizacao_dados WHERE sessao = " + pid()),
              "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.inconsistencia_contabil_pendente"), "0");
    // No WHERE is needed: once this session's rows are cleared, the other session's row is the
    // only one left.
    EXPECT_EQ(scalar("SELECT descricao_erro FROM orvik_fis.inconsistencia_contabilizacao_dados"), "de outro usuário");

    // With nothing noted nothing is shown.
    clicaBotaoQueFalha([] { throw DatabaseError("CTB_ONLINE"); });
    // The count covers the whole test, so 1 is still the list shown before and the second failure
    // added no dialog.
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ErroTest, FailureWhileListingStillClearsTheRowsAndIsReported)
{
    registra("K-1", "NFE", "Conta inexistente");
    MessageScript messages;
    ModalScript modal;
    // Throwing from the callback stands for a failure while the list is on screen. It has to end
    // as a plain message and not as a second dialog.
    modal.then([](QDialog &) { throw Error("falha ao exibir a lista"); });
    clicaBotaoQueFalha([] { throw DatabaseError("CTB_ONLINE"); });
    EXPECT_EQ(messages.texts(), QStringList{"falha ao exibir a lista"});
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fis.inconsistencia_contabilizacao_dados"), "0");
}

namespace {
// Prints to a PDF file instead of the default printer.
class InconsistenciasEmPdf : public TF_ProcessarContabilizacaoInconsistencia {
public:
    QPrinter printer{QPrinter::HighResolution};

protected:
    // The pointer leads to a member, so it stays valid only while the form lives and must not be
    // deleted by its user.
    QPrinter *Impressora() override { return &printer; }
};
} // namespace

TEST_F(ErroTest, InconsistencyReportPrintsTheCompanyThePeriodAndTheWholeDescription)
{
    // arg replaces every occurrence of the lowest-numbered marker, so the single call with 7 fills
    // all ten copies.
    const QString longa = QString("Histórico sem conta contábil %1. ").repeated(10);
    registra("K-9", "NFE", longa.arg(7));
    // No failing handler leads to the form in this test, so the procedure is called by hand
    // between registering the note and opening the query.
    run("CALL pkg_inconsistencia_contabil.grava_inconsistencia()");

    QTemporaryDir dir;
    auto *f = CreateForm<InconsistenciasEmPdf>();
    f->printer.setOutputFormat(QPrinter::PdfFormat);
    f->printer.setOutputFileName(dir.filePath("inconsistencias.pdf"));
    f->Q_Inconsistencia->Open();
    f->B_Imprime->click();
    f->Free();

    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    // simplified turns line breaks and runs of blanks into single spaces, so a phrase is found
    // however pdftotext spread it over the page.
    const QString text = PdfText(dir.filePath("inconsistencias.pdf")).simplified();
    // The company was stored as "Frigorífico Modelo" and is expected in capitals. The period is
    // today's date, while the row keeps its own, 17/05/2024.
    for (const QString &expected : {QString("Relação Inconsistências Contabilização"), QString("Empresa: FRIGORÍFICO MODELO"),
                                    "Período: " + hoje + " a " + hoje, QString("K-9"), QString("17/05/2024"),
                                    QString("Orvik - Sistemas Corporativos - RB"), QString("Pag.: 1")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // The memo carries the whole description (330 characters), beyond the grid's 250.
    EXPECT_EQ(text.count("Histórico"), 10);
}

TEST_F(ErroTest, TraduzMensagemErroGivesTheServersWordingOrTheTextItself)
{
    // The wording is three blanks, so the pattern matches but offers nothing to show, and the
    // original text must come back.
    exec("INSERT INTO orvik.mensagem_erro (padrao, mensagem) VALUES ('^PKG_VAZIA', '   ')");
    const struct {
        QString text, expected;
    } cases[] = {
        {"duplicate key value violates unique constraint \"x\"", "Registro já cadastrado."},
        {"Texto que o servidor não conhece", "Texto que o servidor não conhece"},
        {"PKG_VAZIA: nada", "PKG_VAZIA: nada"},   // a blank wording counts as none
    };
    for (const auto &c : cases)
        EXPECT_EQ(TraduzMensagemErro(c.text), c.expected);
}
