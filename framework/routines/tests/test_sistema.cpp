// System, integration and tax routines: files through the shell, PDF merging,
// the access-key and boleto checks, the Protheus calls, the text scrambling and
// the tax queries.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_Sistema.h"
#include "framework/routines/U_Transacao.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/Messages.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

// gtest finds this printer through the argument's type, so it has to stand in QString's own
// namespace, the global one, outside the unnamed namespace below. Without it a failed comparison
// would not show readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using orvik::MessageScript;

namespace {

// Restores an environment variable when it goes out of scope.
class EnvVar {
public:
    // The old value is read in the initializer list, before the body overwrites it. The name is
    // kept as a bare pointer, so it must outlive the object; the callers pass literals.
    EnvVar(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name))
    {
        // Null and empty differ: a null array removes the variable, an empty one sets it to empty
        // text.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvVar()
    {
        // The same distinction on the way back: a variable that did not exist before is removed
        // again, not left empty.
        if (m_old.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_old);
    }

private:
    const char *m_name;
    QByteArray m_old;
};

// Records what the routines ask of the desktop.
class FakeShell : public orvik::Shell {
public:
    // The object puts itself in place of the current shell and gives the old one back on
    // destruction, so it should live as a local of the test. Nested fakes work as long as they are
    // destroyed in reverse order, which locals are.
    FakeShell() { m_previous = orvik::SetShell(this); }
    ~FakeShell() override { orvik::SetShell(m_previous); }
    bool Open(const QString &file) override
    {
        // The call is recorded before the answer is given, so a refused request appears in the
        // list too.
        calls << "open " + file;
        return answer;
    }
    bool Print(const QString &file) override
    {
        calls << "print " + file;
        return answer;
    }
    bool RunElevated(const QString &program, const QStringList &arguments) override
    {
        // The brackets show where one argument ends and the next begins, which a plain join would
        // hide when an argument contains blanks.
        calls << "run " + program + " [" + arguments.join("][") + "]";
        return answer;
    }
    QStringList calls;
    // The reply to all three requests; a test sets it to false to play a desktop that refuses.
    bool answer = true;

private:
    orvik::Shell *m_previous = nullptr;
};

// ---- Files and system services ---------------------------------------------

TEST(Sistema, FilesGoThroughTheShellOnlyWhenTheyExist)
{
    QTemporaryDir dir;
    // The blank in the name shows that the path reaches the shell whole.
    const QString file = dir.filePath("boleto 1.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    FakeShell shell;
    // The fake would answer true here, so false together with the empty call list proves that the
    // file is looked for before the shell is asked.
    EXPECT_FALSE(AbreArquivo(dir.filePath("nada.pdf")));
    EXPECT_FALSE(ImprimeArquivo(dir.filePath("nada.pdf")));
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(AbreArquivo(file));
    EXPECT_TRUE(ImprimeArquivo(file));
    // A printer that cannot be reached is not reported as printed.
    shell.answer = false;
    EXPECT_FALSE(ImprimeArquivo(file));
    EXPECT_EQ(shell.calls, QStringList({"open " + file, "print " + file, "print " + file}));

    shell.answer = true;
    // The parameter text is split at blanks, and quotes hold a part together and are then removed.
    // The semicolon has no meaning of its own: "--sem;" and "rm" arrive as two ordinary arguments.
    EXPECT_TRUE(ExecutaComoAdministrador("instalador", "/s \"C:/Arquivos de Programas/x.dll\" --sem; rm"));
    EXPECT_EQ(shell.calls.last(), "run instalador [/s][C:/Arquivos de Programas/x.dll][--sem;][rm]");
    shell.answer = false;
    EXPECT_FALSE(ExecutaComoAdministrador("nada", ""));
}

TEST(Sistema, LibrariesAndThePdfComponent)
{
    FakeShell shell;
    MessageScript script;
    // Nothing to register on Linux: a library that does not load is left alone, silently.
    RegistraDLL("/nao/existe/PDFSplitMerge.DLL", true, true);
    EXPECT_TRUE(script.shown().empty());
    EXPECT_TRUE(shell.calls.isEmpty());

    EXPECT_TRUE(DLLDisponivel("libc.so.6"));
    EXPECT_FALSE(DLLDisponivel("libnao_existe_orvik.so"));
    // qpdf stands in for the PDF merge component.
    EXPECT_TRUE(DLLDisponivel("PDFSplitMerge.DLL"));
    EXPECT_TRUE(DLLDisponivel("pdfkit.dll"));

    QTemporaryDir dir;
    // The common data folder is the first entry of this list. Pointing it into the temporary
    // directory keeps the folder created below away from the real system paths.
    EnvVar data("XDG_DATA_DIRS", (dir.path() + "/comum:/usr/share").toLocal8Bit());
    // The current directory belongs to the whole process and is different after the calls below,
    // so it is saved here and put back at the end for the tests that follow.
    const QString cwd = QDir::currentPath();
    EXPECT_EQ(RetornaPastaDadosComuns(), dir.path() + "/comum");
    EXPECT_EQ(RetornaPastaEspecial(0x0023), dir.path() + "/comum");
    EXPECT_EQ(RetornaPastaEspecial(0x0028), QDir::homePath());
    // A folder number without a mapping gives empty text, not an error.
    EXPECT_EQ(RetornaPastaEspecial(0x7777), "");
    InstalaComponentePDF(true);
    // The "comum" directory was not created by the test either, so the routine has to create the
    // parent as well.
    EXPECT_TRUE(QFileInfo(dir.path() + "/comum/Kestrova").isDir());
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(LocalizaRegsvr32(), "");
    EXPECT_EQ(QDir::currentPath(), RetornaDiretorioSistema());
    QDir::setCurrent(cwd);
}

TEST(Sistema, ComputerNamePrefersAUsableRemoteClientName)
{
    // The fallback is built the same way as the expected result: the first 15 characters of the
    // host name in capitals.
    const QString local = QSysInfo::machineHostName().left(15).toUpper();
    const struct {
        QByteArray client;
        QString expected;
    } cases[] = {
        {"estacao07", "ESTACAO07"},
        {"  balanca ", "BALANCA"},
        {"Console", local},
        {"MS Sans Serif", local},
        {"abc", local},
        {"est?01", local},
        {"est\xc3\xbf" "01", local},
        {"   ", local},
        {QByteArray(), local},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.client.toStdString());
        // Created inside the loop, so the variable is restored after each row and the null row
        // really runs without it.
        EnvVar client("ClientName", k.client);
        EXPECT_EQ(RetornaNomeComputador(), k.expected);
    }
}

TEST(Sistema, FileNamesAndInvalidCharacters)
{
    // Each forbidden character becomes one hyphen, and neighbours are not merged: the quote and
    // asterisk after the 1 give "--". The letter ç is allowed in a file name.
    EXPECT_EQ(NomeArquivoValido(R"(Nota "1"*2/3:4<5>6?7\8|9 ç.pdf)"), "Nota -1--2-3-4-5-6-7-8-9 ç.pdf");
    // This routine deletes instead of replacing, and is stricter: "ç" and "Ç" go while "ã" stays,
    // and the blank before them remains at the end.
    EXPECT_EQ(RemoveCaracteresInvalidos("Ação! <Lote:12>? Çç"), "Aão Lote12 ");
}

// A PDF with one page per text.
void writePdf(const QString &file, const QStringList &pages)
{
    // The painter is declared after the writer, so it is destroyed first and finishes the document
    // while the writer still exists.
    QPdfWriter writer(file);
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        // The writer starts on its first page, so a new page is requested from the second text on;
        // asking for the first one would put a blank page in front.
        if (i > 0)
            writer.newPage();
        painter.setFont(QFont("DejaVu Sans", 24));
        painter.drawText(QPointF(200, 800), pages[i]);
    }
}

QString pdfText(const QString &file)
{
    QProcess p;
    // Needs the pdftotext program; the final "-" sends the text to standard output. If the program
    // is missing, the result is empty and the caller's page count fails.
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Sistema, MergedPdfHoldsEveryPageInListOrder)
{
    QTemporaryDir dir;
    writePdf(dir.filePath("a.pdf"), {"PRIMEIRA", "SEGUNDA"});
    writePdf(dir.filePath("b.pdf"), {"TERCEIRA"});
    QString result;
    // The files are passed as b, then a, so that list order and name order differ and sorting by
    // name would be noticed.
    JuntaPDFs({dir.filePath("b.pdf"), dir.filePath("a.pdf")}, "Merge-teste-orvik.pdf", result);
    EXPECT_EQ(result, QDir::tempPath() + "/Merge-teste-orvik.pdf");
    // pdftotext ends each page with a form feed. Skipping empty parts drops the piece after the
    // last one, which would otherwise count as a fourth page.
    const QStringList pages = pdfText(result).split('\f', Qt::SkipEmptyParts);
    // Stops the test on a wrong count, because the lines below index three pages.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("TERCEIRA"));
    EXPECT_TRUE(pages[1].contains("PRIMEIRA"));
    EXPECT_TRUE(pages[2].contains("SEGUNDA"));
    // The merged file lies in the shared temporary directory, outside "dir", so it is not removed
    // along with it.
    QFile::remove(result);

    // The output argument is written on success only: after a damaged input and after a missing
    // one it must still hold this text.
    QString untouched = "antes";
    QFile broken(dir.filePath("quebrado.pdf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("isto nao e um pdf");
    broken.close();
    EXPECT_THROW(JuntaPDFs({dir.filePath("a.pdf"), broken.fileName()}, "Merge-teste-orvik.pdf", untouched),
                 orvik::Error);
    EXPECT_THROW(JuntaPDFs({dir.filePath("nada.pdf")}, "Merge-teste-orvik.pdf", untouched), orvik::Error);
    EXPECT_EQ(untouched, "antes");

    // An empty list merges nothing: no file, an empty path.
    QString nothing = "antes";
    JuntaPDFs({}, "Merge-vazio-orvik.pdf", nothing);
    EXPECT_TRUE(nothing.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/Merge-vazio-orvik.pdf"));
}

// ---- Access key ------------------------------------------------------------

// 35 2403 12345678000195 55 001 000012345 1 12345678, check digit 0.
const QString kChave = "35240312345678000195550010000123451123456780";
// The same with series 890 (issued by the tax authority), another CNPJ, digit 7.
const QString kChaveFisco = "35240398765432000110558900000123451123456787";

TEST(Sistema, AccessKeyAgainstTheTypedNote)
{
    const QString cabecalho = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n";
    const QString rodape = "Por Favor Corrija a Informação e Tente Novamente!";
    const QDate marco(2024, 3, 15);
    // The rows follow the order of the checks: length first, then the check digit, and the
    // comparison with the note last. Either of the first two findings ends the check with one
    // message. Without a CNPJ nothing is compared, even when every other field differs. A CNPJ
    // that differs is reported only if an alternative is given and differs too, and not for the
    // series 890 key.
    const struct {
        const char *caso;
        QString chave;
        int uf;
        QString cnpj;
        QDate data;
        int modelo, serie, numero;
        QString alternativo;
        QString expected;   // findings only, unless it has no line break at its end
    } cases[] = {
        {"43 dígitos", kChave.left(43), 35, "12345678000195", marco, 55, 1, 12345, "", "Chave de Acesso deve possuir 44 dígitos\n"},
        {"45 dígitos", kChave + "1", 35, "", marco, 55, 1, 12345, "", "Chave de Acesso deve possuir 44 dígitos\n"},
        {"dígito errado", kChave.left(43) + "5", 0, "1", {}, 0, 0, 0, "", "Chave de Acesso Inválida!\n"},
        {"sem CNPJ nada compara", kChave, 41, "", {}, 1, 2, 3, "x", ""},
        {"tudo confere", kChave, 35, "12345678000195", marco, 55, 1, 12345, "", ""},
        {"CNPJ sem zeros à esquerda", "35240300345678000195550010000123451123456784", 35, "345678000195", marco, 55, 1, 12345, "x", ""},
        {"estado, mês, ano", kChave, 41, "12345678000195", QDate(2023, 4, 1), 55, 1, 12345, "",
         "   Estado inválido\n   Mês Inválido\n   Ano Inválido\n"},
        {"modelo, série, número", kChave, 35, "12345678000195", marco, 65, 2, 12346, "",
         "   Modelo inválido\n   Série inválida\n   Número inválido\n"},
        {"CNPJ diferente sem alternativo", kChave, 35, "11111111000111", marco, 55, 1, 12345, "", ""},
        {"CNPJ diferente e alternativo diferente", kChave, 35, "11111111000111", marco, 55, 1, 12345, "22222222000122",
         "   CNPJ/CPF inválido\n"},
        {"alternativo igual à chave", kChave, 35, "11111111000111", marco, 55, 1, 12345, "12345678000195", ""},
        {"série do fisco", kChaveFisco, 35, "11111111000111", marco, 55, 890, 12345, "22222222000122", ""},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.caso);
        // Old text shows that the message is overwritten, also by an empty one when everything
        // agrees.
        QString mensagem = "anterior";
        ValidaChaveAcesso(k.chave, k.uf, k.cnpj, k.data, k.modelo, k.serie, k.numero, k.alternativo, mensagem);
        // Findings of the comparison start with three blanks and are wrapped in header and footer.
        // The length and check digit messages, and the empty result, are expected exactly as
        // written in the table.
        const bool achados = k.expected.startsWith("   ");
        EXPECT_EQ(mensagem, achados ? cabecalho + k.expected + rodape : k.expected);
    }
}

// ---- Scrambling ------------------------------------------------------------

TEST(Sistema, ScramblingReadsBackWithTheSameKeyOnly)
{
    EnvVar chave("ORVIK_CHAVE_TEXTO", "ABCdef123!@#");
    // A value scrambled once stays readable: the algorithm is fixed.
    EXPECT_EQ(CriptografaTexto("D", "5ADF27F22EC776D4FF", "Chave"), "Boleto ç");

    // Covers the character codes 1 to 254, so that a code lost or changed on the way back is seen;
    // 0 and 255 are left out.
    QString todos;
    for (int c = 1; c <= 254; ++c)
        todos += QChar(c);
    for (const QString &texto : {QString("1|341|12345-6|1.0"), todos, QString()}) {
        const QString cifrado = CriptografaTexto("E", texto, "Conta");
        // Two hex digits per character after a leading pair: the eight characters of "Boleto ç"
        // above take 18 digits, and empty text still gives two.
        EXPECT_EQ(cifrado.size(), 2 + 2 * texto.size());
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]*$").match(cifrado).hasMatch());
        EXPECT_EQ(CriptografaTexto("D", cifrado, "Conta"), texto);
        // Empty text has nothing to get wrong, so it reads back as empty under another key as
        // well.
        if (!texto.isEmpty()) {
            EXPECT_NE(CriptografaTexto("D", cifrado, "Outra"), texto);
        }
    }
    // The operation letter must be a capital E or D; anything else gives empty text. So does input
    // too short to hold the leading pair, while characters that are not hex throw.
    EXPECT_EQ(CriptografaTexto("e", "texto", ""), "");
    EXPECT_EQ(CriptografaTexto("X", "texto", ""), "");
    EXPECT_EQ(CriptografaTexto("D", "5", ""), "");
    EXPECT_THROW(CriptografaTexto("D", "5AZZ", ""), orvik::Error);

    // The installation's key text is a setting; without it nothing is scrambled.
    EnvVar semChave("ORVIK_CHAVE_TEXTO", QByteArray());
    EXPECT_THROW(CriptografaTexto("E", "texto", "Conta"), orvik::Error);
}

// ---- Database routines -----------------------------------------------------

class SistemaDb : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be
        // checked before the connection is used.
        if (HasFatalFailure())
            return;
        database();
    }
};

TEST_F(SistemaDb, BoletoNeedsAnApprovedAccountAndATransmittedNote)
{
    // Account 1 is 12345-6, account 2 is 777-0 and account 3 is 900-X. The third column of "banco"
    // names the bank's account: 1 for bank 341, 3 for bank 1.
    exec("INSERT INTO orvik_fin.conta_corrente VALUES (1, 341, '12345', '6'), (2, 341, '777', '0'), "
         "(3, 1, '900', 'X')");
    exec("INSERT INTO orvik_fin.banco VALUES (341, 'Itaú', 1), (1, 'Brasil', 3)");
    // For kind 7 there are rows for accounts 1 and 2, with different values in homologado, and the
    // titles that use either are accepted below. Account 3 has no row and is refused.
    exec("INSERT INTO orvik_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
         "VALUES (7, 1, 0), (7, 2, 1)");
    // 10: the bank's account; 11: its own account; 12: corresponding account; 13: account 3, not approved.
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, id_especie_cobranca, "
         "sequencial_conta_corrente, seq_conta_correspondente) VALUES "
         "(10, 341, 7, NULL, NULL), (11, 1, 7, 2, NULL), (12, 1, 7, 3, 1), (13, 1, 7, NULL, NULL), (14, 341, 8, 1, NULL)");

    MessageScript script;
    EXPECT_TRUE(VerificaImpressaoBoletoTitulo(10));
    // Title 11 belongs to bank 1, whose account 3 would be refused, so its own account 2 goes
    // before the bank's.
    EXPECT_TRUE(VerificaImpressaoBoletoTitulo(11));
    // Title 12 has the refused account 3 as its own and account 1 as the corresponding one;
    // passing means that the corresponding account goes first.
    EXPECT_TRUE(VerificaImpressaoBoletoTitulo(12));
    EXPECT_FALSE(VerificaImpressaoBoletoTitulo(99));   // no title, no message
    EXPECT_TRUE(script.shown().empty());
    EXPECT_FALSE(VerificaImpressaoBoletoTitulo(13));
    // Fatal on purpose: the next lines index the first message.
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text.toStdString(), std::string(
              "ATENÇÃO: Não está homologada a impressão de boleto para a conta 900-X, espécie de cobrança 00007  e "
              "não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"));
    EXPECT_EQ(script.shown()[0].caption, ".:: Advertência ::.");
    // The second argument turns the message off: the answer is still false, but the count stays at
    // one.
    EXPECT_FALSE(VerificaHomologacaoBoleto("x", false, 3, 7));
    EXPECT_EQ(script.shown().size(), 1u);

    // The electronic note must be authorised, unless it was issued in contingency.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida) VALUES (500), (501)");
    // Up to here no title had a note, and the transmission was no obstacle. Title 10 now belongs
    // to note 500, and 11, 13 and 14 to note 501.
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber VALUES (10, 500), (11, 501), (14, 501), (13, 501)");
    const struct {
        const char *situacao;
        int forma;
        bool permite;
    } notas[] = {{"A", 1, true}, {"P", 1, false}, {"P", 9, true}, {"C", 1, false}};
    // The table is emptied in each round, so note 500 has exactly one electronic record. Status P
    // is refused with form 1 and accepted with form 9, which shows that the form of issue can make
    // up for a missing authorisation.
    for (const auto &n : notas) {
        SCOPED_TRACE(n.situacao);
        exec("DELETE FROM orvik_nfe.nota_fiscal");
        exec(QString("INSERT INTO orvik_nfe.nota_fiscal (sequencial_nota_saida, situacao, forma_emissao) "
                     "VALUES (500, '%1', %2)").arg(n.situacao).arg(n.forma));
        script.clear();
        EXPECT_EQ(VerificaImpressaoBoletoTitulo(10), n.permite);
        EXPECT_EQ(script.texts(), n.permite ? QStringList()
                                             : QStringList{"ATENÇÃO: o boleto só poderá ser impresso após a "
                                                           "transmissão da nota !"});
    }

    // A note's titles are checked once per kind and account, every group even after a failure.
    script.clear();
    // Title 11 passes, title 13 fails on account 3 with kind 7, and title 14 fails on account 1
    // with kind 8, hence two messages. Note 501 has no electronic record, and that brings no
    // message of its own.
    EXPECT_FALSE(VerificaImpressaoBoletoNota(501));
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_TRUE(script.shown()[0].text.contains("conta 900-X, espécie de cobrança 00007"));
    EXPECT_TRUE(script.shown()[1].text.contains("conta 12345-6, espécie de cobrança 00008"));
    exec("DELETE FROM orvik_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber IN (13, 14)");
    // Title 15 shares kind 7 and account 2 with title 11, so the note now holds two titles of one
    // accepted group.
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, id_especie_cobranca, "
         "sequencial_conta_corrente) VALUES (15, 1, 7, 2)");
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber VALUES (15, 501)");
    script.clear();
    EXPECT_TRUE(VerificaImpressaoBoletoNota(501));
    // A note without titles has nothing to refuse and is accepted.
    EXPECT_TRUE(VerificaImpressaoBoletoNota(999));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(SistemaDb, ProtheusResourcesRunTheConsolesProcedureWithBoundArguments)
{
    exec("CREATE TABLE public.chamadas (chave text, operacao text, extra text)");
    // The procedures write down what they receive, so the test can compare the arguments of the
    // calls. This one takes two parameters and the next one three, which decides whether the extra
    // text is passed on.
    exec("CREATE PROCEDURE public.prc_acerto(p_chave varchar, p_operacao varchar) LANGUAGE sql AS "
         "$$ INSERT INTO public.chamadas VALUES (p_chave, p_operacao, NULL) $$");
    exec("CREATE PROCEDURE public.prc_reclassificacao(p_chave varchar, p_operacao varchar, p_extra varchar) "
         "LANGUAGE sql AS $$ INSERT INTO public.chamadas VALUES (p_chave, p_operacao, p_extra) $$");
    exec("CREATE PROCEDURE public.prc_falha(p_chave varchar, p_operacao varchar) LANGUAGE plpgsql AS "
         "$$ BEGIN RAISE EXCEPTION 'Lote % não integrado', p_chave; END $$");
    // PostgreSQL procedures run with the caller's rights by default, so a call made as orvik_user
    // needs its own right to this table.
    exec("GRANT ALL ON public.chamadas TO orvik_user");
    MessageScript script;
    EXPECT_FALSE(IntegracaoProtheusAtiva());
    // With no console rows yet, the resource is not found: the user sees a message and the caller
    // gets false.
    EXPECT_FALSE(ExecutaRecursoProtheus(riACERTOPECUARISTA, "1", 0));
    EXPECT_EQ(script.texts(), QStringList{"Recurso (ACERTOPECUARISTA) não lozalizado no Console de Integração. "
                                          "Por favor verifique."});

    exec("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url) VALUES "
         "(1, 'Integração Protheus', 'http://127.0.0.1:1'), (2, 'Protheus antigo', NULL)");
    // The names are written in several ways on purpose, with schema and in capitals or bare. ABATE
    // points to a procedure that raises an error, DESOSSA holds text that is more than a name, and
    // QUARTEIO belongs to the API without a URL.
    exec("INSERT INTO orvik_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES "
         "(1, 'ACERTOPECUARISTA', 'PUBLIC.PRC_ACERTO'), (1, 'RECLASSIFICACAO', 'prc_reclassificacao'), "
         "(1, 'ABATE', 'prc_falha'), (1, 'DESOSSA', 'prc_acerto(''x'', ''I''); DROP TABLE public.chamadas; --'), "
         "(2, 'QUARTEIO', 'prc_acerto')");
    EXPECT_TRUE(IntegracaoProtheusAtiva());
    script.clear();
    // The quote in the key arrives unchanged in the table, because the value is bound and not
    // pasted into the statement.
    EXPECT_TRUE(ExecutaRecursoProtheus(riACERTOPECUARISTA, "O'Brien 1", 0));
    EXPECT_TRUE(ExecutaRecursoProtheus(riACERTOPECUARISTA, "2", 1, "ignorado"));
    EXPECT_TRUE(ExecutaRecursoProtheus(riACERTOPECUARISTA, "3", 2));
    EXPECT_TRUE(ExecutaRecursoProtheus(riACERTOPECUARISTA, "4", 7));
    EXPECT_TRUE(ExecutaRecursoProtheus(riRECLASSIFICACAO, "5", 1, "lote 9"));
    EXPECT_TRUE(script.shown().empty());
    // The operations 0, 1 and 2 arrive as I, U and D, and the unknown 7 as null. concat_ws skips
    // nulls, so COALESCE writes "-" to keep the places apart. In "2/U/-" the extra text was
    // dropped, as that procedure has no third parameter; in "5/U/lote 9" it was passed.
    EXPECT_EQ(scalar("SELECT string_agg(concat_ws('/', chave, COALESCE(operacao, '-'), COALESCE(extra, '-')), ' ') "
                     "FROM public.chamadas"),
              "O'Brien 1/I/- 2/U/- 3/D/- 4/-/- 5/U/lote 9");

    // Failures are shown and answered with false.
    EXPECT_FALSE(ExecutaRecursoProtheus(riABATE, "8", 0));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.contains("Lote 8 não integrado"));
    // The console's text runs only as a procedure name.
    EXPECT_FALSE(ExecutaRecursoProtheus(riDESOSSA, "9", 0));
    EXPECT_EQ(script.shown().size(), 2u);
    // Still the five rows of the accepted calls: the table exists and neither failed call left a
    // row.
    EXPECT_EQ(scalar("SELECT count(*) FROM public.chamadas"), "5");
    // An API without an address does not count.
    EXPECT_FALSE(ExecutaRecursoProtheus(riQUARTEIO, "1", 0));
    EXPECT_TRUE(script.shown().back().text.startsWith("Recurso (QUARTEIO) não lozalizado"));

    // Both names are matched without regard to case, and part of the API's name is enough:
    // "protheus" finds "Integração Protheus".
    EXPECT_TRUE(RecursoIntegracaoHabilitado("protheus", "acertopecuarista"));
    EXPECT_FALSE(RecursoIntegracaoHabilitado("protheus", "QUARTEIO"));
    EXPECT_FALSE(RecursoIntegracaoHabilitado("Webhooks", "ACERTOPECUARISTA"));
    // The name comes from the constant alone; no resource row has either of these two.
    EXPECT_EQ(NomeRecursoProtheus(riRECEPCAOPRODUTO), "RECEPCAOPRODUTO");
    EXPECT_EQ(NomeRecursoProtheus(riGRUPO), "GRUPO");
}

TEST_F(SistemaDb, TaxQueriesWithTheirDefaults)
{
    exec("INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao_st_dief, "
         "operacao_st_dief_sem) VALUES (5.101, 'Venda', 'DE', 1, 4), (5.102, 'Revenda', 'VE', 2, 3)");
    // The last argument chooses the column: a non-zero one reads operacao_st_dief, which is 1
    // here, and zero reads operacao_st_dief_sem, which is 4.
    EXPECT_EQ(RetornaOperacaoStDief({"'DE'"}, 5.101, 10.5).toInt(), 1);
    EXPECT_EQ(RetornaOperacaoStDief({"'DE'"}, 5.101, 0).toInt(), 4);
    // The kinds may come with or without quotes around them.
    EXPECT_EQ(RetornaOperacaoStDief({"DE", "'VE'"}, 5.102, 0).toInt(), 3);
    // Operation 5.102 exists but is of kind VE, so asking for DE finds nothing and gives null.
    EXPECT_TRUE(RetornaOperacaoStDief({"'DE'"}, 5.102, 1).isNull());
    // One entry is one kind: the quotes inside it do not split it in two, so VE is not found.
    EXPECT_TRUE(RetornaOperacaoStDief({"'DE'', ''VE'"}, 5.102, 1).isNull());

    exec("INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'SE'), "
         "('GO', 'Goiás', 'DE')");
    // The state of the first client has a blank at the end and must still match "SP". A client
    // without a state and an unknown client both give an empty region.
    exec("INSERT INTO orvik_fin.cliente VALUES (1, 'Açougue', 'SP '), (2, 'Sem estado', NULL), (3, 'Goiano', 'GO')");
    EXPECT_EQ(RetornaRegiaoCliente(1), "SE");
    EXPECT_EQ(RetornaRegiaoCliente(2), "");
    EXPECT_EQ(RetornaRegiaoCliente(9), "");

    exec("INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, tributacao_monofasica) "
         "VALUES ('202', 'x', 1), ('02', 'x', 1), ('215', 'x', 1), ('253', 'x', 1), ('261', 'x', 1), "
         "('220', 'x', 1), ('002', 'x', NULL), ('A02', 'x', 1)");
    // The code must have three characters, end in 02, 15, 53 or 61 and be flagged in its row. "02"
    // is flagged but too short, "220" has another ending, "002" has a null flag and "302" has no
    // row. The first character need not be a digit, as "A02" shows.
    const struct {
        const char *cst;
        bool expected;
    } csts[] = {{"202", true}, {"215", true}, {"253", true}, {"261", true}, {"02", false},
                {"220", false}, {"002", false}, {"A02", true}, {"302", false}, {"", false}};
    for (const auto &c : csts)
        EXPECT_EQ(SituacaoTributariaMonofasica(c.cst), c.expected) << c.cst;

    exec("INSERT INTO orvik_fis.classificacao_fiscal VALUES (1, '27101921', 'Diesel', 'L')");
    exec("INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (1, 1)");
    exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms, "
         "id_classificacao_fiscal) VALUES (100, 4001, 'Diesel', 1, 1), (101, 4002, 'Carne', 1, NULL)");
    EXPECT_EQ(RetornaUnidadeTributavel(100), "L");
    // A product without a fiscal classification gives an empty unit.
    EXPECT_EQ(RetornaUnidadeTributavel(101), "");
    exec("INSERT INTO orvik_ven.produto_origem_combustivel VALUES (100, 'S', 1), (100, 'E', 0)");
    // The flag is kept per product and direction, so S and E of product 100 differ; product 101
    // has no row and counts as 0.
    EXPECT_EQ(ProdutoTributacaoMonofasica("S", 100), 1);
    EXPECT_EQ(ProdutoTributacaoMonofasica("E", 100), 0);
    EXPECT_EQ(ProdutoTributacaoMonofasica("S", 101), 0);

    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (3, 'Venda')");
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
         "sequencial_categoria_pedido, agregar_ipi_icms) VALUES (1, 1, 'SE', 3, 1), (2, 1, 'DE', 3, 0)");
    // The path goes from the product code to its ICMS group, and from the client to the region of
    // its state. Client 1 is in SP, region SE, where the flag is 1; client 3 is in GO, region DE,
    // where it is 0. An unknown product gives 0.
    EXPECT_EQ(SomaIpiBaseCalculoIcms("4001", 3, 1), 1);
    EXPECT_EQ(SomaIpiBaseCalculoIcms("4001", 3, 3), 0);
    EXPECT_EQ(SomaIpiBaseCalculoIcms("9999", 3, 1), 0);

    exec("INSERT INTO orvik_fin.liberacao_vencimento_pagar VALUES (1, 20, 'NF-77', 'COMPRADOR', '2024-05-10')");
    // The user name is matched without regard to case, and the time of day is ignored: 14:00 still
    // matches the release stored for that day.
    EXPECT_EQ(LiberacaoVencimentoPagar("NF-77", "comprador", 1, 20, QDateTime(QDate(2024, 5, 10), QTime(14, 0))), 1);
    EXPECT_EQ(LiberacaoVencimentoPagar("NF-77", "GERENTE", 1, 20, QDateTime(QDate(2024, 5, 10), QTime())), 0);

    exec("INSERT INTO orvik.config_orvik DEFAULT VALUES");
    EXPECT_EQ(FormataNumeroTituloReceber("1234", "", "", 1, 2), "1234-2");
    // The mask fills the last number with zeros, so 3 becomes "03" behind the given separator.
    EXPECT_EQ(FormataNumeroTituloReceber("1234", "/", "00", 1, 3), "1234/03");
}

TEST_F(SistemaDb, CteManifestNeedsTheEmployeesPermission)
{
    MessageScript script;
    const QString aviso = "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                          "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!";
    // No employee row counts as no permission.
    EXPECT_THROW(VerificaPermissaoCTe(), orvik::AbortException);
    EXPECT_EQ(script.texts(), QStringList{aviso});
    // The row takes effect because its username is the login of the test connection. A null
    // permission is accepted; in the steps below just an explicit 0 refuses.
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, cte_permitir_faturar) "
         "VALUES (1, 'Admin', 'postgres', NULL)");
    EXPECT_NO_THROW(VerificaPermissaoCTe());
    exec("UPDATE orvik_rh.funcionario SET cte_permitir_faturar = 0");
    EXPECT_THROW(VerificaPermissaoCTe(), orvik::AbortException);
    exec("UPDATE orvik_rh.funcionario SET cte_permitir_faturar = 1");
    EXPECT_NO_THROW(VerificaPermissaoCTe());
    // Two refusals, the missing employee and the 0, gave one message each; the accepted calls
    // showed nothing.
    EXPECT_EQ(script.shown().size(), 2u);
}

TEST_F(SistemaDb, TransactionsTakeTheDescriptorsIsolationLevel)
{
    orvik::Database &db = database();
    // Asks the server itself which level the running transaction has, so the check does not rely
    // on what the client believes it has set.
    auto isolation = [&] {
        orvik::Query q;
        q.SQL.Assign({"SELECT current_setting('transaction_isolation')"});
        q.Open();
        return q.Fields(0).AsString();
    };
    const struct {
        std::int32_t level;
        const char *expected;
    } cases[] = {{xilREADCOMMITTED, "read committed"}, {xilREPEATABLEREAD, "repeatable read"},
                 {xilDIRTYREAD, "read committed"}, {xilCUSTOM, "read committed"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.level);
        TTransactionDesc td;
        td.IsolationLevel = k.level;
        IniciaTransacaoFD(db, td);
        EXPECT_TRUE(db.InTransaction());
        EXPECT_EQ(isolation().toStdString(), k.expected);
        // Ends the transaction before the next round, since each level has to be set at the start
        // of a new one.
        DesfazTransacaoFD(db, td);
        EXPECT_FALSE(db.InTransaction());
    }

    TTransactionDesc td;
    IniciaTransacaoFD(db, td);
    db.Execute("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (1, 'Confirmada')");
    ConfirmaTransacaoFD(db);
    // The same descriptor serves a second transaction after the commit. Its insert is rolled back,
    // so only the first name is left to read.
    IniciaTransacaoFD(db, td);
    db.Execute("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (2, 'Desfeita')");
    DesfazTransacaoFD(db, td);
    EXPECT_EQ(scalar("SELECT string_agg(nome, ',') FROM orvik_ven.entidade"), "Confirmada");
}

} // namespace
