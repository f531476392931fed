// The boleto engine on the test database: a title's boleto stored with its
// typeable line, reuse and merged print, the portfolio, value and observation
// rules, the message rule, the listing decision, the component path, the
// boleto e-mail, the trade bills, and a caller's rollback.
#include "edoc/ManagerEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/DbTest.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "receivables/boleto/ComponenteBoleto.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/boleto/U_PlugBoleto.h"
#include "receivables/boleto/U_Rel_DivergenciaHomologacao.h"
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/boleto/U_ValidacaoHomologacaoBoleto.h"

#include <QFile>
#include <QTextEdit>
#include "framework/ui/DateEdit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RadioGroup.h"
#include <QProcess>
#include <QTemporaryDir>

using namespace orvik;

namespace {

// Runs pdftotext with its arguments as a list, so no shell splits a path that holds spaces. The
// "-" target sends the text to standard output, which is decoded as UTF-8 to keep the Portuguese
// accents. Nothing is raised when the tool fails to start or passes the 20 seconds: the text is
// then empty or cut short, so a check that a word is absent needs another check that some word is
// present.
QString textoPdf(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Opened and printed files, copied before the engine's folder goes.
struct ShellTeste : Shell {
    // Base names in call order. A test that runs the engine more than once clears the list in
    // between when it wants the files of the last run alone.
    QStringList abertos, impressos;
    // Holds the text of one file only: each open or print overwrites it, whichever list the name
    // went to.
    QString ultimoTexto;
    bool Open(const QString &file) override { return guarda(abertos, file); }
    bool Print(const QString &file) override { return guarda(impressos, file); }
    // Reads the text during the call, while the file still exists, and keeps only the base name
    // because the folder differs from run to run. Answering true makes the caller see a successful
    // open or print.
    bool guarda(QStringList &lista, const QString &file)
    {
        lista << QFileInfo(file).fileName();
        ultimoTexto = textoPdf(file);
        return true;
    }
};

// Records what the engine hands to the printing component in place of printing it. The accounts
// grow by one for each call, while the documents of all calls are joined into one flat list, so
// their positions match only when each call brings a single document.
struct ComponenteTeste : receivables::TComponenteBoleto {
    QList<receivables::TContaCobreBem> contas;
    QList<receivables::TDocumentoCobreBem> documentos;
    QString MascaraNossoNumero() const override { return QStringLiteral("00000000000"); }
    void ImprimeBoletosSemPreview(const receivables::TContaCobreBem &c,
                                  const QList<receivables::TDocumentoCobreBem> &d) override
    {
        contas << c;
        documentos << d;
    }
};

// A manager that reports itself as open, which makes the engine send its notices to the log. The
// colour is folded into the text as a "red: " prefix, so one string comparison covers both the
// wording and the colour.
struct ManagerTeste : edoc::TManagerEdoc {
    QStringList log;
    bool Showing() const override { return true; }
    void exibirLog(const QString &Texto, const QColor &Cor) override
    {
        log << (Cor == QColor(Qt::red) ? QStringLiteral("red: ") : QString()) + Texto;
    }
};

// Fixture shared by all the tests here: one company, one customer, Bradesco with account 50 and
// title 1 of 1234.56. It owns the engine of the last run, so a test can look at motor->Boleto
// after Gera has returned.
class MotorBoleto : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Bank and account point at each other, so the bank goes in first without an account and
        // is updated once account 50 exists. The bank's counter starts at 100, which makes 101 the
        // first number drawn. The collection kind has a fine of 2 while the titles get 2.5, so a
        // printed fine tells which of the two rows it came from.
        exec(R"SQL(
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional) VALUES (1, 1);
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, endereco, numero, cidade, uf, cep, fone, email_financeiro)
  VALUES (1, 'Frigorífico Um', '12.345.678/0001-95', 'Rua das Boiadas', '100', 'Campo Grande', 'MS', '79000-000',
          '67 3333-0000', 'financeiro@frigorifico.com.br');
INSERT INTO orvik_fin.parametros (codigo_empresa) VALUES (1);
INSERT INTO orvik_ven.parametros (codigo_empresa) VALUES (1);
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'Açougue Central Ltda', 1);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, id_entidade, endereco, numero, bairro, cidade, uf,
       cep, tipo_pessoa, inscricao_estadual) VALUES
  (10, 'Açougue Central Ltda', '98.765.432/0001-10', 1, 'Av. Brasil', '500', 'Centro', 'Dourados', 'MS', '79800-000',
   'J', '28.123.456-7');
INSERT INTO orvik_fin.carteira (id_carteira, carteira, especie_boleto, dias_protesto) VALUES (1, '09', 'DM', 5);
INSERT INTO orvik_fin.banco (codigo_banco, descricao, tipo_numeracao_boleto, numero_boleto, codigo_empresa_banco,
       digito_empresa_banco) VALUES (237, 'Bradesco', 'B', 100, '1234567', '8');
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, digito) VALUES (237, '1234', '5');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, codigo_agencia,
       codigo_empresa, nome_cedente) VALUES (50, 237, '56789', '0', '1234', 1, 'Frigorífico Um');
UPDATE orvik_fin.banco SET sequencial_conta_corrente = 50 WHERE codigo_banco = 237;
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, id_carteira, multa,
       percentual_mora_diaria) VALUES (1, 'Cobrança', 'CO', 237, 1, 2, 1), (2, 'Carteira', 'CA', NULL, NULL, 0, 0);
)SQL");
        Titulo(1, QStringLiteral("500-1"), 1234.56);
        // The shell found here is kept so that TearDown can put it back; from now on files go to
        // the recording shell.
        anterior = SetShell(&shell);
        // Today is taken from the database and not from the program's clock, because the rows are
        // dated with CURRENT_DATE and the two could disagree around midnight or across time zones.
        hoje = QDate::fromString(scalar(QStringLiteral("SELECT CURRENT_DATE")), Qt::ISODate);
        database();
    }

    void TearDown() override
    {
        // The engine goes first, while the connection is still there, and the base class comes
        // last. The shell is a member of this fixture, and the component and manager are locals of
        // single tests, so none of these global pointers may outlive the test.
        if (motor)
            motor->Free();
        SetShell(anterior);
        receivables::SetComponenteBoleto(nullptr);
        edoc::SetManagerEdoc(nullptr);
        DbTest::TearDown();
    }

    // An open bank collection title of customer 10 on Bradesco's account 50.
    void Titulo(int chave, const QString &numero, double valor, const QString &extra = {})
    {
        // Leaves numero_titulo_banco out, so a new title has no bank number until a run draws one.
        // The value is written with two decimals and a point, as SQL needs. The placeholders are
        // filled by successive arg calls, so the number must not contain a percent sign followed
        // by a digit.
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                            "codigo_empresa_local, numero_titulo, codigo_cliente, codigo_banco, id_especie_cobranca, "
                            "sequencial_conta_corrente, data_emissao, data_vencimento, data_vencimento_original, valor, "
                            "multa) VALUES (%1, 1, 1, '%2', 10, 237, 1, 50, CURRENT_DATE, CURRENT_DATE + 30, "
                            "CURRENT_DATE + 30, %3, 2.5)")
                 .arg(chave)
                 .arg(numero)
                 .arg(valor, 0, 'f', 2));
        // The extra text is a raw SET list applied after the insert, for example "codigo_banco =
        // 741", and may override any column given above.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2")
                     .arg(extra)
                     .arg(chave));
    }

    // Frees the previous engine and starts a fresh one, so no state passes from run to run. A
    // reference from an earlier call must not be used after the next one, and Gera makes such a
    // call too.
    TF_eDocImpressaoBoleto &Motor()
    {
        if (motor)
            motor->Free();
        motor = CreateForm<TF_eDocImpressaoBoleto>();
        motor->Empresa = 1;
        return *motor;
    }

    // The titles of a run under scratch key 10.
    void Titulos(std::initializer_list<int> chaves)
    {
        // Empties the key first, so that titles of an earlier run in the same test do not slip
        // into this one.
        LimpaClausulaIn(10);
        for (int c : chaves)
            InsereClausulaIn(10, c);
    }

    // One complete run: the titles are put under the scratch key before the engine starts, since
    // that is where it finds them. "M" is the origin that ends up in the history row. With regerar
    // false a stored boleto is used again; with true a new one is made. The engine stays in motor
    // for the checks that follow.
    bool Gera(std::initializer_list<int> chaves, bool regerar = true, const QString &operacao = QStringLiteral("V"),
              int opcao = 0)
    {
        Titulos(chaves);
        return Motor().GerarBoleto(QStringLiteral("M"), operacao, opcao, hoje, {}, regerar, true, false);
    }

    // Reads from the newest history row of the title, the one with the highest id. The column text
    // goes into the SQL as it is, so it can be an expression such as "origem || ':' ||
    // valor_boleto"; one NULL part makes such a chain NULL as a whole, hence the COALESCE in some
    // calls.
    QString historico(int titulo, const QString &coluna)
    {
        return scalar(QStringLiteral("SELECT %1 FROM orvik_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %2 "
                                     "ORDER BY id_titulo_receber_boleto DESC LIMIT 1")
                          .arg(coluna)
                          .arg(titulo));
    }

    ShellTeste shell;
    Shell *anterior = nullptr;
    // Owned here and null until the first call of Motor; replaced by each later call and freed for
    // the last time in TearDown.
    TF_eDocImpressaoBoleto *motor = nullptr;
    QDate hoje;
};

TEST_F(MotorBoleto, ATitlesBoletoIsStoredWithItsTypeableLineAndKeepsItsNossoNumero)
{
    ASSERT_TRUE(Gera({1}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "1");
    // The counter goes from 100 to 101, and the number drawn is kept on the title.
    EXPECT_EQ(scalar("SELECT numero_titulo_banco FROM orvik_fin.titulo_receber"), "101");
    const QString linha = scalar("SELECT linha_digitavel_boleto FROM orvik_fin.titulo_receber");
    // The line is stored as 47 bare digits. The size is asserted because the slices below rely on
    // fixed positions.
    ASSERT_EQ(linha.size(), 47);
    EXPECT_TRUE(ValidaLinhaDigitavel(linha));
    EXPECT_EQ(linha, motor->Boleto.LinhaDigitavel());
    const QString barras = motor->Boleto.CodigoBarras();
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(barras));
    // The two codes carry the same data in another order. Both begin with bank and currency, four
    // digits. Positions 32 to 46 of the line are the general check digit, the four-digit due date
    // factor and the ten-digit value, which the barcode holds at 4 to 18. For 1234.56 both slices
    // end in 0000123456.
    EXPECT_EQ(linha.left(4) + linha.mid(32, 15), barras.left(4) + barras.mid(4, 15));
    EXPECT_EQ(historico(1, "origem || ':' || valor_boleto || ':' || usuario_criacao"), "M:1234.56:postgres");
    // The history keeps a bare file name, without the folder the PDF was drawn in.
    EXPECT_FALSE(historico(1, "nome_arquivo").contains('/'));

    // The stored PDF holds payer, value and line; the run's merge went to the printer.
    QTemporaryDir pasta;
    // Brings the stored PDF back as a file and gives its path. An empty path ends the test here,
    // as the text checks below would have nothing to read.
    const QString caminho = motor->carregarBoleto(1);
    ASSERT_FALSE(caminho.isEmpty());
    const QString texto = textoPdf(caminho);
    // The copy for people to look at is made only when a pictures folder is configured; the checks
    // do not depend on it.
    if (!orvik::testing::PicturesFolder().isEmpty())
        QFile::copy(caminho, orvik::testing::PicturesFolder() + "/receivables-boleto.pdf");
    EXPECT_TRUE(texto.contains("Açougue Central Ltda")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("1.234,56"));
    EXPECT_TRUE(texto.contains(motor->Boleto.LinhaDigitavelFormatada()));
    // Even a run of one title prints the merged file and not the single boleto.
    EXPECT_EQ(shell.impressos, QStringList{"Merge.pdf"});
    EXPECT_TRUE(shell.ultimoTexto.contains("Açougue Central Ltda"));

    // A new boleto keeps the number; the bank's counter stays.
    ASSERT_TRUE(Gera({1}));
    // The join repeats the title and bank for each history row, so MIN and MAX only fold equal
    // values. Expected are two history rows, title number 101 and counter 101; a second draw would
    // have given 102.
    EXPECT_EQ(scalar("SELECT COUNT(*) || ':' || MIN(t.numero_titulo_banco) || ':' || MAX(b.numero_boleto) "
                     "FROM orvik_fin.titulo_receber_boleto h JOIN orvik_fin.titulo_receber t USING "
                     "(sequencial_titulo_receber) JOIN orvik_fin.banco b ON b.codigo_banco = t.codigo_banco"),
              "2:101:101");
}

TEST_F(MotorBoleto, StoredBoletosAreReusedAndMergedForTheScreenOrThePrinter)
{
    Titulo(2, "500-2", 100);
    // The two titles draw 101 and 102, so the counter stands at 102 before the run that reuses
    // them.
    ASSERT_TRUE(Gera({1, 2}));
    // Drops the print of the first run, so the next check on the list counts the reuse run alone.
    shell.impressos.clear();
    // Operation "I" without a new boleto: nothing drawn or written, one merge printed.
    ASSERT_TRUE(Gera({1, 2}, false, "I"));
    // Count and counter are read together: a third history row or a counter of 103 would show that
    // the run drew something.
    EXPECT_EQ(scalar("SELECT COUNT(*) || ':' || (SELECT numero_boleto FROM orvik_fin.banco) "
                     "FROM orvik_fin.titulo_receber_boleto"),
              "2:102");
    EXPECT_EQ(shell.impressos, QStringList{"Merge.pdf"});
    EXPECT_TRUE(shell.ultimoTexto.contains("500-1") && shell.ultimoTexto.contains("500-2"));
    // The user's print mode 'V' opens it instead.
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, modo_emissao_documento_edoc) "
         "VALUES (1, 'Admin', 'postgres', 'V')");
    // Same operation "I" as before. Only the user's row has changed, and it is found by the
    // database user name, which is postgres in the tests.
    ASSERT_TRUE(Gera({1, 2}, false, "I"));
    EXPECT_EQ(shell.abertos, QStringList{"Merge.pdf"});
    EXPECT_EQ(shell.impressos.size(), 1);
    // A boleto printed on its own.
    EXPECT_TRUE(motor->ImprimeBoletoGerado(2, false));
    // The user's mode is still 'V', yet this call with false goes to the printer: the printed list
    // grows from one to two.
    EXPECT_EQ(shell.impressos.size(), 2);
    // A title that has no stored boleto gives false, not a message or an exception.
    EXPECT_FALSE(motor->ImprimeBoletoGerado(99, true));
}

TEST_F(MotorBoleto, PortfolioRules)
{
    // Builds a row like the one the engine's query delivers. A null pointer becomes an invalid
    // QVariant, which stands for a NULL print portfolio and is not the same as an empty text.
    auto linha = [](const char *impressao, int registrada, int tipo) {
        QVariantMap l{{"CARTEIRA", "09"}, {"COBRANCA_REGISTRADA", registrada}, {"TIPO_COBRANCA_CARTEIRA", tipo}};
        l.insert("CARTEIRA_IMPRESSAO", impressao ? QVariant(QString::fromLatin1(impressao)) : QVariant());
        return l;
    };
    // The plain portfolio is "09" in each row. Bank 741 gives "19" even with "11" configured. Bank
    // 453 falls back to "CS-46" but respects its own "07". Bank 399 chooses "CSB" or "CNR" by
    // registration and takes the configured "CX" only with type 1. Bank 422 gives "02" under
    // METODO_H and otherwise the plain one.
    const struct {
        int banco;
        const char *impressao;
        int registrada, tipo;
        const char *metodo, *carteira;
    } casos[] = {
        {741, nullptr, 1, 0, "", "19"},    {741, "11", 1, 0, "", "19"},       {453, nullptr, 1, 0, "", "CS-46"},
        {453, "07", 1, 0, "", "07"},       {399, nullptr, 1, 0, "", "CSB"},   {399, nullptr, 0, 0, "", "CNR"},
        {399, "CX", 1, 0, "", "CSB"},      {399, "CX", 0, 0, "", "CNR"},      {399, "CX", 1, 1, "", "CX"},
        {422, nullptr, 1, 0, "METODO_H", "02"}, {422, nullptr, 1, 0, "", "09"}, {237, nullptr, 1, 0, "", "09"},
        {237, "19", 1, 0, "", "19"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TF_eDocImpressaoBoleto::Carteira(c.banco, linha(c.impressao, c.registrada, c.tipo),
                                                   QString::fromLatin1(c.metodo)),
                  c.carteira)
            << c.banco << " " << (c.impressao ? c.impressao : "-");

    // Bank 741 is laid out as Bradesco with portfolio 19.
    exec("INSERT INTO orvik_fin.banco (codigo_banco, descricao, sequencial_conta_corrente) VALUES (741, 'BRP', 50)");
    // The title names bank 741 but keeps account 50, which belongs to Bradesco.
    Titulo(2, "741-1", 50, "codigo_banco = 741");
    ASSERT_TRUE(Gera({2}));
    // The bank code changes in the layout as well as the portfolio, so the stored line of a 741
    // title begins with 237.
    EXPECT_EQ(motor->Boleto.Cedente.CodigoBanco, "237");
    EXPECT_EQ(motor->Boleto.Carteira, "19");
    EXPECT_EQ(scalar("SELECT LEFT(linha_digitavel_boleto, 3) FROM orvik_fin.titulo_receber WHERE "
                     "sequencial_titulo_receber = 2"),
              "237");
}

TEST_F(MotorBoleto, ValueOptionsProtestTextsAndObservationLines)
{
    // Value option 2: the base date is the due date, no discount or interest, the two closing texts.
    exec("UPDATE orvik_fin.titulo_receber SET desconto = 10, data_desconto = CURRENT_DATE + 10, mora_diaria = 1.5");
    // Five days ahead, away from the title's own due date at thirty days, so the check below can
    // tell which date was used.
    const QDate base = hoje.addDays(5);
    Titulos({1});
    ASSERT_TRUE(Motor().GerarBoleto("M", "V", 2, base, {}, true, false, false));
    EXPECT_EQ(motor->Boleto.DataVencimento, base);
    EXPECT_EQ(motor->Boleto.ValorDesconto, 0);
    EXPECT_EQ(motor->Boleto.ValorMoraJuros, 0);
    // Makes sure there are two texts before the last two are cut out; their place at the end of
    // the list is part of what is checked.
    ASSERT_GE(motor->Boleto.Instrucoes.size(), 2);
    EXPECT_EQ(motor->Boleto.Instrucoes.mid(motor->Boleto.Instrucoes.size() - 2),
              (QStringList{"ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.",
                           "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS."}));
    // Option 0 sets them.
    ASSERT_TRUE(Gera({1}));
    // The title's desconto of 10 is read as a percentage: 10% of 1234.56 is 123.456, rounded to
    // 123.46. The daily interest of 1.5 passes through as an amount.
    EXPECT_DOUBLE_EQ(motor->Boleto.ValorDesconto, 123.46);
    EXPECT_DOUBLE_EQ(motor->Boleto.ValorMoraJuros, 1.5);

    // "METODO_B": 300 protests after 20 days, 300.01 after 5.
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_B'");
    // Two values on either side of the limit: exactly 300 still gets the long term, one cent more
    // gets the short one, printed with two digits as "05".
    const struct {
        double valor;
        const char *texto;
    } protestos[] = {{300, "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"},
                     {300.01, "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"}};
    for (const auto &p : protestos) {
        // Without a WHERE, since title 1 is the only title in this test. The two fixed decimals
        // keep 300.01 exact in the SQL text.
        exec(QStringLiteral("UPDATE orvik_fin.titulo_receber SET valor = %1").arg(p.valor, 0, 'f', 2));
        ASSERT_TRUE(Gera({1}));
        EXPECT_TRUE(motor->Boleto.Instrucoes.contains(p.texto)) << motor->Boleto.Instrucoes.join('|').toStdString();
        EXPECT_TRUE(motor->Boleto.Instrucoes.contains("C.N.P.J./CEDENTE - 12.345.678/0001-95"));
    }

    // "METODO_E" without observation: the fine line prints the kind's MULTA as CALCULO_MULTA reads it.
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_E'");
    // An unset method reads the fine as a percentage, just as METODO_A does, and METODO_C reads it
    // as an amount. The blanks and small letters in ' metodo_c ' show that the setting is compared
    // trimmed and without regard to case. All three print 2, the kind's fine, and not the title's
    // 2.5.
    const struct {
        const char *calculo, *linha;
    } multas[] = {{"NULL", "Apos o vencimento cobrar 2%"},
                  {"'METODO_A'", "Apos o vencimento cobrar 2%"},
                  {"' metodo_c '", "Apos o vencimento cobrar R$2,00"}};
    for (const auto &m : multas) {
        // The quotes are part of the table's texts, so that NULL can go in as a real NULL.
        exec(QStringLiteral("UPDATE orvik.config_orvik SET calculo_multa = %1").arg(m.calculo));
        ASSERT_TRUE(Gera({1}));
        // value(0) gives an empty string on an empty list, so a run without instructions fails the
        // comparison and does not crash.
        EXPECT_EQ(motor->Boleto.Instrucoes.value(0), m.linha) << m.calculo;
    }

    // An observation of two sentences with tags: two history lines, the rest empty.
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = NULL, calculo_multa = NULL;"
         "UPDATE orvik_fin.titulo_receber SET valor = 100;"
         "UPDATE orvik_fin.banco SET observacao_boleto = 'Multa de R$ <valor_multa>. Protesto em <dias protesto> dias.'");
    // The fine tag is filled from the title's 2.5; at a value of 100, percentage and amount both
    // come to 2,50. The five days come from the portfolio's dias_protesto.
    ASSERT_TRUE(Gera({1}));
    // Each sentence gets a line of its own. The cut is made at full stops, and the decimal comma
    // of 2,50 leaves the amount whole.
    EXPECT_EQ(historico(1, "linha_instrucao_1 || '|' || linha_instrucao_2"), "Multa de R$ 2,50.|Protesto em 5 dias.");
    EXPECT_EQ(historico(1, "COALESCE(linha_instrucao_3, '') || COALESCE(linha_instrucao_8, '')"), "");
    // The engine keeps the observation with its tags unreplaced; the filled text goes to the
    // boleto and to the history.
    EXPECT_EQ(motor->V_ObservacaoBoleto, "Multa de R$ <valor_multa>. Protesto em <dias protesto> dias.");
    EXPECT_TRUE(historico(1, "mensagem_completa").contains("Multa de R$ 2,50. Protesto em 5 dias."));

    // The history lines from the instruction list when there is no observation.
    EXPECT_EQ(TF_eDocImpressaoBoleto::LinhasHistorico({}, {"a", QString(80, 'x')}),
              (QStringList{"a", QString(70, 'x'), "", "", "", "", "", ""}));
    // The result has eight entries, padded with empty ones. Only text closed by a full stop
    // becomes a line here: "Um." is kept, while the tail "Dois sem ponto" yields none.
    EXPECT_EQ(TF_eDocImpressaoBoleto::LinhasHistorico("Um. Dois sem ponto", {}),
              (QStringList{"Um.", "", "", "", "", "", "", ""}));
}

TEST_F(MotorBoleto, MessagesAreRaisedForTheReceivablesWindowsAndShownOtherwise)
{
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (7, 1, 777);"
         "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (1, 7);");
    // Runs one step on a new engine that has the receivables flag set, and turns the raised Error
    // into its text. An empty result means the step went through. Both returns give a QString, as
    // the lambda's deduced return type requires.
    auto erro = [&](const std::function<void(TF_eDocImpressaoBoleto &)> &passo) {
        TF_eDocImpressaoBoleto &m = Motor();
        m.ImpressaoBoletoPelaTelaTituloReceber = true;
        try {
            passo(m);
        } catch (const Error &e) {
            return e.Message();
        }
        return QString();
    };
    // Title 99 does not exist, so the engine finds nothing under the key.
    Titulos({99});
    EXPECT_EQ(erro([&](auto &m) { m.GerarBoleto("M", "V", 0, hoje, {}, true, false, false); }),
              "Não há boletos a serem impressos!");
    // Without the flag the same text is shown and the run ends silently.
    {
        MessageScript mensagens;
        // The answer has to be queued before the run, because the message box opens inside
        // GerarBoleto.
        mensagens.answer(mrOk);
        EXPECT_THROW(Motor().GerarBoleto("M", "V", 0, hoje, {}, true, false, false), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{"Não há boletos a serem impressos!"});
    }
    exec("UPDATE orvik_fin.titulo_receber SET codigo_banco = NULL");
    // Runs of origin "A" start from invoices under key 9, whereas "M" runs take titles under key
    // 10. Invoice 7 leads to title 1 through the relationship row above.
    LimpaClausulaIn(9);
    InsereClausulaIn(9, 7);
    EXPECT_EQ(erro([&](auto &m) { m.GerarBoleto("A", "I", 0, hoje, {}, false, false, false); }),
              "O título referente a nota 777 não esta relacionado a nenhum banco!");
    // Puts the bank back first; with it still NULL the earlier check would answer before the
    // approval status is looked at.
    exec("UPDATE orvik_fin.titulo_receber SET codigo_banco = 237, situacao_aprovacao = 'P'");
    EXPECT_EQ(erro([&](auto &m) { m.GerarBoleto("A", "I", 0, hoje, {}, false, false, false); }),
              "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
    // Only the last argument differs from the call above: set to true, it lets the title with
    // status 'P' through.
    EXPECT_EQ(erro([&](auto &m) { m.GerarBoleto("A", "I", 0, hoje, {}, false, false, true); }), "");
    // The one row comes from the last call; none of the refused runs left a boleto behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "1");
}

// The operation the account holds reaches the free field of the banks that
// lay it out: Daycoval's (and Fibra's) "Operação DAYCOVAL", Pine's (and ABC
// Brasil's) payment agreement.
TEST_F(MotorBoleto, TheAccountsOperationReachesTheFreeFieldOfTheOperationBanks)
{
    const struct {
        int banco, conta;
        const char *coluna, *operacao, *impresso;
    } casos[] = {
        {707, 61, "operacao_daycoval", "7654321", "707-2"},
        {643, 62, "codigo_convenio_pagamento", "1234567", "643-2"},
    };
    int titulo = 10;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        // Each bank gets a counter at 700, its own agency and an account whose operation sits in
        // the column under test. The column name is %3 and its value %4, filled by one arg call.
        // The portfolio is set to three digits because it takes three places in the free field.
        exec(QStringLiteral("INSERT INTO orvik_fin.banco (codigo_banco, descricao, tipo_numeracao_boleto, numero_boleto) "
                            "VALUES (%1, 'Banco %1', 'B', 700);"
                            "INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, digito) VALUES (%1, '0321', '0');"
                            "INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, "
                            "digito, codigo_agencia, codigo_empresa, nome_cedente, %3) VALUES (%2, %1, '7788', '1', "
                            "'0321', 1, 'Frigorífico Um', '%4');"
                            "UPDATE orvik_fin.banco SET sequencial_conta_corrente = %2 WHERE codigo_banco = %1;"
                            "UPDATE orvik_fin.carteira SET carteira = '121'")
                 .arg(c.banco)
                 .arg(c.conta)
                 .arg(QString::fromLatin1(c.coluna), QString::fromLatin1(c.operacao)));
        ++titulo;
        // Each pass makes a new title, 11 and then 12, so a run never meets the boleto of the
        // other bank.
        Titulo(titulo, QStringLiteral("600-%1").arg(titulo), 100,
               QStringLiteral("codigo_banco = %1, sequencial_conta_corrente = %2").arg(c.banco).arg(c.conta));
        ASSERT_TRUE(Gera({titulo}));
        const receivables::boleto::TLayoutBoleto &b = motor->Boleto;
        // Agency 4, portfolio 3, operation 7, nosso número 10 and its digit.
        EXPECT_EQ(b.CampoLivre().left(14), QStringLiteral("0321121") + c.operacao);
        // The number drawn is 701, padded with zeros to ten digits. With the 14 characters before
        // it, that leaves one of the 25 places for the check digit.
        EXPECT_EQ(b.CampoLivre().mid(14, 10), "0000000701");
        EXPECT_EQ(b.BancoComDigito(), c.impresso);
        EXPECT_EQ(scalar(QStringLiteral("SELECT linha_digitavel_boleto FROM orvik_fin.titulo_receber WHERE "
                                        "sequencial_titulo_receber = %1")
                             .arg(titulo)),
                  b.LinhaDigitavel());
    }
}

TEST_F(MotorBoleto, ABankWithoutLayoutIsRefusedByNameBeforeANossoNumeroIsDrawn)
{
    exec("INSERT INTO orvik_fin.banco (codigo_banco, descricao, tipo_numeracao_boleto, numero_boleto, "
         "codigo_empresa_banco) VALUES (453, 'Rural', 'B', 500, '1234567');"
         "INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, "
         "codigo_agencia, codigo_empresa, nome_cedente) VALUES (60, 453, '7788', '1', '0100', 1, 'Frigorífico Um');"
         "UPDATE orvik_fin.banco SET sequencial_conta_corrente = 60 WHERE codigo_banco = 453");
    // The title carries both the bank and its account. The bank is otherwise ready to number, with
    // its counter at 500, so only the layout can stop the run.
    Titulo(3, "500-3", 100, "codigo_banco = 453, sequencial_conta_corrente = 60");
    Titulos({3});
    TF_eDocImpressaoBoleto &m = Motor();
    // Makes the refusal arrive as an Error whose text can be compared, and not as a message box.
    m.ImpressaoBoletoPelaTelaTituloReceber = true;
    QString erro;
    try {
        m.GerarBoleto("M", "V", 0, hoje, {}, true, false, false);
    } catch (const Error &e) {
        erro = e.Message();
    }
    EXPECT_EQ(erro, "O banco 453 não tem leiaute de boleto: não é possível gerar o código de barras.");
    // The counter still at 500 shows the order of the steps: the layout is checked before a number
    // is taken, so a refused title does not use one up.
    EXPECT_EQ(scalar("SELECT COALESCE(t.numero_titulo_banco, '-') || ':' || b.numero_boleto FROM orvik_fin.titulo_receber t "
                     "JOIN orvik_fin.banco b USING (codigo_banco) WHERE t.sequencial_titulo_receber = 3"),
              ".:500");   // "." is a title without nosso número
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "0");
}

TEST_F(MotorBoleto, OnlyTitlesWithoutBoletoAreListedAndAnAuthorisationCodeStopsNewBoletos)
{
    Titulo(2, "500-2", 100);
    ASSERT_TRUE(Gera({1}));
    // Kept to prove later that no newer history row has appeared for title 1, since historico
    // reads the highest id.
    const QString primeiro = historico(1, "id_titulo_receber_boleto");
    shell.impressos.clear();
    Titulos({1, 2});
    TF_eDocImpressaoBoleto &m = Motor();
    // Must be set on the engine before the run. Title 1 already has a boleto and is left out;
    // title 2 has none and gets one, although the run does not ask for new boletos.
    m.setEnviaBoletoApenasSeNaoExistir(1);
    ASSERT_TRUE(m.GerarBoleto("M", "I", 0, hoje, {}, false, false, false));
    EXPECT_EQ(shell.impressos, QStringList{"Merge.pdf"});
    EXPECT_FALSE(shell.ultimoTexto.contains("500-1"));
    // Gives the check above its weight: text was really read from the PDF, so the absence of 500-1
    // means something.
    EXPECT_TRUE(shell.ultimoTexto.contains("500-2"));
    EXPECT_EQ(historico(1, "id_titulo_receber_boleto"), primeiro);

    // The first title's authorisation code turns new boletos off for the rest of the run.
    exec("UPDATE orvik_fin.titulo_receber SET supplier_codigo_autorizacao = 'AUT-1' WHERE sequencial_titulo_receber = 1");
    // Title 2 has no authorisation code itself, so its unchanged id in the next run shows that the
    // code of title 1 also governs the titles after it.
    const QString segundo = historico(2, "id_titulo_receber_boleto");
    ASSERT_TRUE(Gera({1, 2}, true));
    EXPECT_EQ(historico(1, "id_titulo_receber_boleto"), primeiro);
    EXPECT_EQ(historico(2, "id_titulo_receber_boleto"), segundo);
}

TEST_F(MotorBoleto, ComponentAccountsArePrintedByTheComponentAndTheRunGoesOn)
{
    // Lives only as long as this test; the fixture takes the pointer out again in TearDown.
    ComponenteTeste componente;
    receivables::SetComponenteBoleto(&componente);
    // The update of the titles has no WHERE and runs while title 1 is alone. Title 2, created
    // further down, therefore stays on account 50 and takes the ordinary path.
    exec("INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, "
         "codigo_agencia, codigo_empresa, utiliza_cobrebemx) VALUES (60, 237, '777', '1', '1234', 1, 1);"
         "UPDATE orvik_fin.parametros SET caminho_imagens_cobrebemx = '/srv/boletos';"
         "UPDATE orvik.config_orvik SET calculo_mora = 'METODO_C', calculo_multa = 'METODO_A', "
         "url_imagens_cobrebemx = 'https://img.example/cbx', url_logotipo_cobrebemx = 'https://img.example/banner.gif';"
         "UPDATE orvik_fin.titulo_receber SET sequencial_conta_corrente = 60, mora_diaria = 0.33");
    // Stored encrypted, as the engine decrypts the setting before it fills the account.
    exec(QStringLiteral("UPDATE orvik.config_orvik SET senha_email_cobrebemx = '%1'").arg(Encrypt("s3gredo")));
    Titulo(2, "500-2", 100);
    ASSERT_TRUE(Gera({1, 2}));
    ASSERT_EQ(componente.contas.size(), 1);
    const receivables::TContaCobreBem &c = componente.contas.first();
    // Agency and account are joined to their digits with a hyphen, 1234 and 5 giving "1234-5". The
    // issuer code has none: 1234567 and 8 give 12345678.
    EXPECT_EQ(c.CodigoAgencia, "1234-5");
    EXPECT_EQ(c.NumeroContaCorrente, "777-1");
    EXPECT_EQ(c.CodigoCedente, "12345678");
    EXPECT_EQ(c.SMTPUsuario, "s3gredo");
    EXPECT_EQ(c.SMTPSenha, "s3gredo");
    EXPECT_EQ(c.URLLogotipo, "https://img.example/banner.gif");
    // The configured folder plus a fixed file name; the name at the end of the logo's address is
    // not used.
    EXPECT_EQ(c.ArquivoLogotipo, "/srv/boletos/BannerCBX.gif");
    EXPECT_EQ(c.LayoutBoleto, "CarnetReciboTopo");
    EXPECT_EQ(c.EmailFromEndereco, "financeiro@frigorifico.com.br");
    const receivables::TDocumentoCobreBem &d = componente.documentos.first();
    EXPECT_EQ(d.NossoNumero, "101");
    EXPECT_TRUE(d.CalculaDacNossoNumero);
    // METODO_C for interest sends 0.33 as the daily percentage and leaves the amount at zero.
    // METODO_A for the fine sends the kind's 2 as a percentage.
    EXPECT_DOUBLE_EQ(d.PercentualJurosDiaAtraso, 0.33);
    EXPECT_DOUBLE_EQ(d.ValorJurosDiaAtraso, 0);
    EXPECT_DOUBLE_EQ(d.PercentualMultaAtraso, 2);
    // The payer's document reaches the component as digits only.
    EXPECT_EQ(d.CNPJSacado, "98765432000110");
    // The component's title is neither stored nor merged; the next one is.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_titulo_receber AS text), ',') FROM orvik_fin.titulo_receber_boleto"),
              "2");
    EXPECT_FALSE(shell.ultimoTexto.contains("500-1"));

    // A zero nosso número is refused with its message; the next title still gets its boleto.
    exec("UPDATE orvik_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 1;"
         "UPDATE orvik_fin.banco SET numero_boleto = -1");
    MessageScript mensagens;
    mensagens.answer(mrOk);
    // The counter at -1 makes title 1 draw 0, which is refused. Title 2 still has the number from
    // the first run, draws nothing and so is not touched by the bad counter.
    ASSERT_TRUE(Gera({1, 2}));
    EXPECT_EQ(mensagens.texts(), QStringList{"Nosso Número em branco ou Inválido (0)"});
    // Still the single document of the first run: the refused title never reached the component.
    EXPECT_EQ(componente.documentos.size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 2"), "2");
}

TEST_F(MotorBoleto, BoletoEmailIsQueuedForTheFinancialAddresses)
{
    // Two addresses are of type 'FI' and one of type 'CO'; only the first kind may receive the
    // boleto. The subject and the body carry tags, so the queued row also shows the replacement.
    exec(R"SQL(
INSERT INTO orvik.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
  VALUES (1, 'Financeiro', 'cobranca@frigorifico.com.br');
INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
  VALUES (5, 1, 'Boleto <CLIENTE_RAZAO_SOCIAL>', 'Segue o boleto <LISTA_ANEXO> de <EMPRESA_RAZAO_SOCIAL>.');
UPDATE orvik_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 5;
INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES
  (1, 'FI', 'a@cliente.com'), (1, 'CO', 'comercial@cliente.com'), (1, 'FI', 'b@cliente.com');
)SQL");
    ASSERT_TRUE(Gera({1}));
    EXPECT_EQ(scalar("SELECT destinatario || '|' || remetente || '|' || assunto || '|' || tabela || '|' || chave "
                     "FROM orvik.notificacao"),
              "a@cliente.com;b@cliente.com|cobranca@frigorifico.com.br|Boleto Açougue Central Ltda|"
              "ORVIK_FIN.TITULO_RECEBER|1");
    // The file name is made during the run, so it is read back from the history and not written
    // out here.
    const QString arquivo = historico(1, "nome_arquivo");
    EXPECT_EQ(scalar("SELECT mensagem FROM orvik.notificacao"), "Segue o boleto " + arquivo + " de Frigorífico Um.");
    // More than 1000 bytes tells a real PDF from an empty attachment; joined to text, PostgreSQL
    // writes the boolean as "true".
    EXPECT_EQ(scalar("SELECT nome_arquivo || ':' || (length(anexo) > 1000) FROM orvik.notificacao_anexo"),
              arquivo + ":true");

    // No sender: nothing queued; with the manager open each title logs its red line and answers false.
    exec("UPDATE orvik.processo_notificacao SET remetente_default = NULL");
    ManagerTeste manager;
    edoc::SetManagerEdoc(&manager);
    // Title 2 has no boleto yet, so the run below covers a title with a stored one and a title
    // without.
    Titulo(2, "500-2", 100);
    EXPECT_FALSE(Gera({1, 2}, false, "N"));   // the stored boleto of 1 is sent again
    // One line for each title. The two blanks before "série" and the open end are the places of
    // the invoice number and series, which are empty because these titles have no invoice.
    EXPECT_EQ(manager.log, (QStringList{"red: É necessário informar o email do remetente(Processo Notificação 1) para a "
                                        "NFe  série ",
                                        "red: É necessário informar o email do remetente(Processo Notificação 1) para a "
                                        "NFe  série "}));
    // The sender is still NULL in both calls, so the second argument alone decides the answer:
    // true reports the failure, false lets the caller go on.
    EXPECT_FALSE(motor->GerarNotificacaoEnvioBoleto(1, true));
    EXPECT_TRUE(motor->GerarNotificacaoEnvioBoleto(1, false));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.notificacao"), "1");

    // A company that sends no boleto e-mails queues nothing and answers true.
    exec("UPDATE orvik_fin.parametros SET enviar_email_boleto = 0");
    // The sender is NULL here too. The company's setting is looked at first, so a missing sender
    // is no failure when no e-mail is wanted.
    EXPECT_TRUE(motor->GerarNotificacaoEnvioBoleto(1, true));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.notificacao"), "1");
}

TEST_F(MotorBoleto, TradeBillsPrintTwoCopiesWithTheValueInWords)
{
    // The note and title 1 share the value 1234.56. The user is linked to company 1 as well.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, valor_total) "
         "VALUES (7, 1, 777, 1234.56);"
         "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (1, 7);"
         "INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES ('postgres', 1);");
    LimpaClausulaIn(8);
    // Trade bills are chosen by invoice under scratch key 8, apart from key 9 of the automatic
    // runs and key 10 of the titles.
    InsereClausulaIn(8, 7);
    TF_eDocImpressaoBoleto &m = Motor();
    // Loads the bills and has to come before the export, which prints what was opened here.
    ASSERT_TRUE(m.AbreDuplicatas());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("duplicata.pdf");
    m.ExportaDuplicatasPdf(arquivo);
    if (!orvik::testing::PicturesFolder().isEmpty())
        QFile::copy(arquivo, orvik::testing::PicturesFolder() + "/receivables-duplicata.pdf");
    const QString texto = textoPdf(arquivo);
    // The spaced headings come out of the PDF text joined: twice the heading, twice the acknowledgement.
    EXPECT_EQ(texto.count("DUPLICATA"), 4) << texto.toStdString();
    // Once for each copy, where DUPLICATA comes twice for each: two copies give 2 and 4.
    EXPECT_EQ(texto.count("FATURA"), 2);
    EXPECT_TRUE(texto.contains("1ª Via"));
    EXPECT_TRUE(texto.contains("2ª Via"));
    EXPECT_TRUE(texto.contains("500-1"));
    EXPECT_TRUE(texto.contains("98.765.432/0001-10"));
    EXPECT_EQ(texto.count("** mil duzentos e trinta e quatro reais e cinquenta e seis centavos **"), 2)
        << texto.toStdString();
    LimpaClausulaIn(8);
    // With nothing under the key there is no bill to open, and the answer is false.
    EXPECT_FALSE(m.AbreDuplicatas());
}

TEST_F(MotorBoleto, TheManagersRunsAndTheImmediatePrint)
{
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (7, 1, 777);"
         "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (1, 7);");
    LimpaClausulaIn(9);
    InsereClausulaIn(9, 7);
    // The manager's documents button: the notes' titles, stored as drawn by the invoicing ("A").
    ASSERT_TRUE(Motor().GerenciarGeracaoBoleto(opVisualizar, false, false));
    // Run without a manager, the engine starts from the invoices under key 9.
    EXPECT_EQ(historico(1, "origem"), "A");
    EXPECT_EQ(shell.impressos, QStringList{"Merge.pdf"});

    // With the manager's NFS-e page the titles under key 10 are taken, with the standalone-note text.
    struct ManagerNFSe : ManagerTeste {
        bool TabSheetNFSeVisible() const override { return true; }
    } manager;
    edoc::SetManagerEdoc(&manager);
    Titulo(2, "500-2", 100);
    // Key 9 still holds invoice 7, so the run below has both sources filled and must choose by the
    // page the manager shows.
    Titulos({2});
    ASSERT_TRUE(Motor().GerenciarGeracaoBoleto(opVisualizar, false, false));
    EXPECT_EQ(historico(2, "origem"), "M");
    // One more than before: title 1, still reachable through key 9, got no second boleto.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "2");
    // The preview part below runs without a manager, as the first part did.
    edoc::SetManagerEdoc(nullptr);

    // The hidden immediate print: each boleto of the notes previewed, a number drawn, nothing stored.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (8, 1, 778);"
         "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (2, 8);");
    // Title 2 already has number 102 from the run above, title 3 has none yet. Both now belong to
    // invoice 8.
    Titulo(3, "501-1", 200);
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (3, 8)");
    LimpaClausulaIn(9);
    InsereClausulaIn(9, 8);
    TF_eDocImpressaoBoleto &m = Motor();
    m.Imprimir = 0;
    ModalScript modal;
    QStringList vistos;
    // Two handlers, one for each preview expected. Each closes its dialog, as a modal window left
    // open would hold up the click; the engine's Boleto is read while its preview is showing.
    for (int i = 0; i < 2; ++i)
        modal.then([&](QDialog &d) {
            vistos << m.Boleto.NumeroDocumento;
            d.done(mrCancel);
        });
    m.B_ImpressaoLaser->Click();
    EXPECT_EQ(vistos, (QStringList{"500-2", "501-1"}));
    // Title 3 draws the next number after 102. The number is written to the title even though the
    // preview stores no boleto.
    EXPECT_EQ(scalar("SELECT numero_titulo_banco FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 3"), "103");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "2");
}

TEST_F(MotorBoleto, ACallersRollbackTakesTheBoletoAndTheNumberBack)
{
    Database &db = database();
    // The engine has to join a transaction that is already open and must not commit it; otherwise
    // the rollback below would have nothing left to undo.
    db.StartTransaction();
    ASSERT_TRUE(Gera({1}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "0");   // not committed yet
    db.Rollback();
    // The title is back to "." and has no line, and the bank is back at 100, so the number can be
    // drawn again without leaving a gap.
    EXPECT_EQ(scalar("SELECT t.numero_titulo_banco || ':' || b.numero_boleto || ':' || COALESCE(t.linha_digitavel_boleto, '') "
                     "FROM orvik_fin.titulo_receber t JOIN orvik_fin.banco b USING (codigo_banco)"),
              ".:100:");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "0");
}

class HomologacaoBoleto : public MotorBoleto {
protected:
    void SetUp() override
    {
        MotorBoleto::SetUp();
        // The homologation key is scrambled with the text in this variable, so it must be set
        // before a run that checks. TearDown removes it so that other tests in the process do not
        // see it.
        qputenv("ORVIK_CHAVE_TEXTO", "chave-de-teste-123");
    }
    void TearDown() override
    {
        qunsetenv("ORVIK_CHAVE_TEXTO");
        MotorBoleto::TearDown();
    }
    // A run of the receivables windows (the check runs) over `titulo`; the message raised, "" when none.
    QString GeraPelaTela(int titulo, MessageScript &mensagens)
    {
        Titulos({titulo});
        TF_eDocImpressaoBoleto &m = Motor();
        m.ImpressaoBoletoPelaTelaTituloReceber = true;
        mensagens.answer(mrOk);
        try {
            m.GerarBoleto("M", "V", 0, hoje, {}, true, false, false);
        } catch (const Error &e) {
            return e.Message();
        }
        return {};
    }
    // Reads through a Query and not through scalar, as the divergence rows belong to the
    // connection that ran the check. The COALESCE calls keep a row readable when its old or new
    // value is NULL.
    QStringList divergencias()
    {
        QStringList out;
        Query q;
        q.SQL.SetText("SELECT campo_alterado || ': ' || COALESCE(valor_antigo, '') || ' -> ' || COALESCE(valor_novo, '') "
                      "FROM orvik_fin.divergencia_homologacao_boleto ORDER BY 1");
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            out << q.Fields(0).AsString();
        return out;
    }
};

TEST_F(HomologacaoBoleto, AccountsInHomologationStoreTheReferenceAndHomologatedOnesListWhatChanged)
{
    // Pins the length of the label list, so adding or dropping a label fails here before the runs
    // below.
    ASSERT_EQ(receivables::RotulosChaveHomologacao().size(), 58);
    // No homologation row: nothing written, nothing shown.
    {
        MessageScript mensagens;
        EXPECT_EQ(GeraPelaTela(1, mensagens), "");
        EXPECT_TRUE(mensagens.texts().isEmpty());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.historico_homologacao"), "0");
    }
    // In homologation (HOMOLOGADO null): the reference is stored and the user warned.
    exec("INSERT INTO orvik_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
         "sequencial_conta_corrente, homologado) VALUES (1, 1, 50, NULL)");
    {
        MessageScript mensagens;
        // The warning does not block: the run returns no error and the boleto is made.
        EXPECT_EQ(GeraPelaTela(1, mensagens), "");
        EXPECT_EQ(mensagens.texts(), QStringList{"ATENÇÃO! Conta Corrente em Homologação!"});
    }
    // The run itself turns the NULL into 0, counts the key as version 1 and notes the user who
    // stored it.
    EXPECT_EQ(scalar("SELECT homologado || ':' || versao_chave_boleto || ':' || usuario_chave_boleto || ':' || "
                     "(chave_boleto <> '') FROM orvik_fin.homologacao_boleto"),
              "0:1:postgres:true");
    EXPECT_EQ(scalar("SELECT tipo || ':' || sequencial_conta_corrente || ':' || id_especie_cobranca || ':' || "
                     "sequencial_titulo_receber FROM orvik_fin.historico_homologacao"),
              "B:50:1:1");
    EXPECT_FALSE(scalar("SELECT chave_boleto FROM orvik_fin.homologacao_boleto").contains("Frigorífico"));   // scrambled

    // Homologated: the account's name changed gives one divergence and no boleto.
    exec("UPDATE orvik_fin.homologacao_boleto SET homologado = 1;"
         "UPDATE orvik_fin.conta_corrente SET nome_cedente = 'Frigorífico Um S.A.' WHERE sequencial_conta_corrente = 50");
    // Taken before the refused run, since the earlier runs in this test have already stored
    // boletos.
    const QString boletos = scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto");
    {
        MessageScript mensagens;
        EXPECT_EQ(GeraPelaTela(1, mensagens),
                  "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
        EXPECT_TRUE(motor->VDivergenciaHomologacao);
    }
    // The new account name is compared with the value held in the stored key, and no other field
    // is reported.
    EXPECT_EQ(divergencias(), QStringList{"Nome Cedente: Frigorífico Um -> Frigorífico Um S.A."});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), boletos);

    // The report lists it.
    auto *relatorio = CreateForm<TF_Rel_DivergenciaHomologacao>();
    QTemporaryDir pasta;
    relatorio->ExportaPdf(pasta.filePath("divergencias.pdf"));
    relatorio->Free();
    const QString texto = textoPdf(pasta.filePath("divergencias.pdf"));
    EXPECT_TRUE(texto.contains("Divergências Homologação Boleto")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Nome Cedente"));
    EXPECT_TRUE(texto.contains("Frigorífico Um S.A."));

    // Another connection's check keeps its own rows.
    {
        Database outra(nullptr, "Outra");
        outra.Params = QStringList{"SERVER NAME=" + connInfoAs("postgres", {})};
        outra.Open();
        outra.Execute("INSERT INTO orvik_fin.divergencia_homologacao_boleto (campo_alterado) VALUES ('Outra')");
        // Tries to delete every row but its own. In a table shared by all connections this would
        // take the divergence listed above with it.
        outra.Execute("DELETE FROM orvik_fin.divergencia_homologacao_boleto WHERE campo_alterado <> 'Outra'");
    }
    EXPECT_EQ(divergencias().size(), 1);
    EXPECT_TRUE(receivables::ExisteDivergenciaHomologacao());

    // Empty agency data: the key has another number of values.
    exec("UPDATE orvik_fin.conta_corrente SET codigo_agencia = NULL WHERE sequencial_conta_corrente = 50");
    {
        MessageScript mensagens;
        // The returned error is of no interest here; the message shown and the list below are what
        // count.
        GeraPelaTela(1, mensagens);
        EXPECT_EQ(mensagens.texts(),
                  QStringList{"Houve Alteração na quantidade de registro que compõem a chave de homologação!"});
    }
    // The empty agency takes five values out of the key, 57 to 52. The check then writes this
    // single row in place of a comparison by field, and the row from the earlier run is gone.
    EXPECT_EQ(divergencias(), QStringList{"ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE: 57 -> 52"});
}

TEST_F(HomologacaoBoleto, ACorrespondentAccountUsesItsOwnRow)
{
    // Both accounts are in homologation, so both rows could be filled; the title keeps account 50
    // and only adds 70 as its correspondent.
    exec("INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, "
         "codigo_agencia, codigo_empresa) VALUES (70, 237, '999', '9', '1234', 1);"
         "UPDATE orvik_fin.titulo_receber SET seq_conta_correspondente = 70;"
         "INSERT INTO orvik_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, "
         "sequencial_conta_corrente, homologado) VALUES (1, 1, 50, NULL), (2, 1, 70, NULL)");
    MessageScript mensagens;
    EXPECT_EQ(GeraPelaTela(1, mensagens), "");
    // Only row 2, the correspondent account's, received a user. Row 1 was left untouched, although
    // 50 is the title's own account.
    EXPECT_EQ(scalar("SELECT string_agg(id_homologacao_boleto || ':' || COALESCE(usuario_chave_boleto, '-'), ',' "
                     "ORDER BY id_homologacao_boleto) FROM orvik_fin.homologacao_boleto"),
              "1:-,2:postgres");
}

class JanelaBoleto : public MotorBoleto {
protected:
    // Sets the title before the window is activated. The pointer is simply overwritten, so a test
    // that wants a second window must free the first one itself.
    TF_Titulo_Receber_Novo_Detalhe_Boleto &Janela(int titulo = 1)
    {
        janela = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>();
        janela->setSequencialTitulo(titulo);
        orvik::testing::ativa(janela);
        return *janela;
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down the shell and the database that it
        // works with.
        if (janela)
            janela->Free();
        janela = nullptr;
        MotorBoleto::TearDown();
    }
    TF_Titulo_Receber_Novo_Detalhe_Boleto *janela = nullptr;
};

TEST_F(JanelaBoleto, ChecksBeforeGeneratingAndASecondPreviewShowsTheSameBoleto)
{
    TF_Titulo_Receber_Novo_Detalhe_Boleto &j = Janela();
    EXPECT_EQ(j.windowTitle(), "Impressão Boleto");
    EXPECT_FALSE(j.B_Envia->isVisible());   // the company sends no boleto e-mails
    orvik::testing::SavePicture(&j, "receivables-impressao-boleto");
    {
        MessageScript mensagens;
        mensagens.answer(mrOk);
        // Nine characters, one short of the minimum.
        j.mmJustificativa->SetText("123456789");
        // The handler is called directly, so the exception reaches EXPECT_THROW without passing
        // through Qt's event handling.
        EXPECT_THROW(j.B_VisualizaClick(j.B_Visualiza), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{"ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. "
                                                 "Por favor verifique."});
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "0");
    }
    // Option 2 with a first due date already past and yesterday as the base date.
    exec("UPDATE orvik_fin.titulo_receber SET data_vencimento_original = CURRENT_DATE - 10");
    {
        MessageScript mensagens;
        mensagens.answer(mrOk);
        // Long enough to pass the first check, so that the date check is reached.
        j.mmJustificativa->SetText("Cliente pediu segunda via");
        j.rdgValorDocumento->SetItemIndex(2);
        // The base date starts at today, the earliest date allowed; one day less is refused.
        EXPECT_EQ(j.edtDataBase->Date(), hoje);
        j.edtDataBase->SetDate(hoje.addDays(-1));
        EXPECT_THROW(j.B_VisualizaClick(j.B_Visualiza), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{"A Data Base não pode ser menor que a data corrente!"});
    }
    // The engine's boleto, opened; a second preview shows it again without a new one.
    j.rdgValorDocumento->SetItemIndex(0);
    j.B_VisualizaClick(j.B_Visualiza);
    EXPECT_TRUE(j.getNovoBoletoGerado());
    EXPECT_EQ(historico(1, "origem || ':' || justificativa"), "M:Cliente pediu segunda via");
    // The value choice is locked once the boleto exists, so the later preview cannot be asked for
    // other values.
    EXPECT_FALSE(j.rdgValorDocumento->isEnabled());
    EXPECT_EQ(shell.abertos, QStringList{"Merge.pdf"});
    j.B_VisualizaClick(j.B_Visualiza);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "1");
    // Two openings against one stored boleto: the second preview used the first one's.
    EXPECT_EQ(shell.abertos.size(), 2);
}

TEST_F(JanelaBoleto, InTheListsBatchAShortJustificationKeepsTheWindowOpen)
{
    TF_Titulo_Receber_Novo_Detalhe_Boleto &j = Janela();
    j.ImpressaoBoletoPelaTelaTituloReceber = true;
    MessageScript mensagens;
    mensagens.answer(mrOk);
    j.mmJustificativa->SetText("curta");
    // With the list's flag set the handler returns normally after the message, where the earlier
    // test got an AbortException. The batch can therefore go on while the window waits for a
    // better text.
    j.B_ImprimeClick(j.B_Imprime);
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "0");
    // Without the value choice neither check runs; the batch then closes the window.
    j.habilitaOpcaoValorDocumento(true);
    // The justification is still "curta", which shows that its length is no longer examined.
    j.B_ImprimeClick(j.B_Imprime);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber_boleto"), "1");
    EXPECT_FALSE(j.isVisible());
}

TEST_F(JanelaBoleto, RegisteredAccountsGoThroughTheServiceAndTheirEmailThroughTheEngine)
{
    orvik::testing::FakeHttpPeer servico;
    // The same address serves as url and dominio, so all calls land on the local fake server. The
    // token is stored encrypted, like the other secrets in the settings.
    exec(QStringLiteral("INSERT INTO orvik_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, token) "
                        "VALUES (7, 'PlugBoleto', '%1', '%1', '12345678000199', '%2')")
             .arg(servico.url(), Encrypt("0123456789abcdef0123456789abcdef")));
    // The remittance type 'PA' sends the account's titles to the service. The title gets number
    // 555 beforehand, so a draw would show in the bank's counter.
    exec("UPDATE orvik_fin.conta_corrente SET tipo_remessa = 'PA';"
         "UPDATE orvik_fin.titulo_receber SET numero_titulo_banco = '555'");
    // The replies form a chain. Registration returns id 77, the status query reports 77 as SALVO,
    // the print request answers with protocol P5, and the PDF is fetched from the path ending in
    // P5. A change to either value has to be made in each place.
    servico.on("POST", "/api/v1/boletos/lote", orvik::testing::FakeReply{200, R"({"_dados":{"_sucesso":[{"idintegracao":"77"}]}})"});
    servico.on("GET", "/api/v1/boletos", orvik::testing::FakeReply{200, R"({"_dados":[{"situacao":"SALVO","idintegracao":"77"}]})"});
    servico.on("POST", "/api/v1/boletos/impressao/lote", orvik::testing::FakeReply{200, R"({"_dados":{"protocolo":"P5"}})"});
    orvik::testing::FakeReply pdf{200, "%PDF-1.4 registrado"};
    // Marks the reply as a PDF document, unlike the JSON replies before it.
    pdf.contentType = "application/pdf";
    servico.on("GET", "/api/v1/boletos/impressao/lote/P5", pdf);
    TF_Titulo_Receber_Novo_Detalhe_Boleto &j = Janela();
    j.mmJustificativa->SetText("Registro no banco pedido");
    j.B_VisualizaClick(j.B_Visualiza);
    EXPECT_EQ(scalar("SELECT numero_titulo_banco || ':' || id_integracao_plugboleto || ':' || tipo_remessa || ':' || "
                     "(SELECT numero_boleto FROM orvik_fin.banco) FROM orvik_fin.titulo_receber"),
              "555:77:PA:100");   // no number drawn
    // The bytes sent by the service are stored unchanged; the 'escape' encoding turns them into
    // text that can be compared.
    EXPECT_EQ(historico(1, "origem || ':' || justificativa || ':' || encode(boleto_impresso, 'escape')"),
              "M:Registro no banco pedido:%PDF-1.4 registrado");
    EXPECT_EQ(shell.abertos, QStringList{"KESTROVAPlugBoleto.pdf"});
    // False although a boleto was stored: one that came through the service does not set this
    // flag.
    EXPECT_FALSE(j.getNovoBoletoGerado());

    // The e-mail of a registered account goes through the engine.
    exec(R"SQL(
INSERT INTO orvik.processo_notificacao (id_processo_notificacao, remetente_default) VALUES (1, 'cobranca@frigorifico.com.br');
INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (5, 1, 'Boleto', 'Segue.');
UPDATE orvik_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 5;
INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (1, 'FI', 'a@cliente.com');
)SQL");
    // Janela overwrites the pointer, so the first window has to go before. The new one is opened
    // after the e-mail setting was switched on and therefore shows the button.
    janela->Free();
    TF_Titulo_Receber_Novo_Detalhe_Boleto &k = Janela();
    EXPECT_TRUE(k.B_Envia->isVisible());
    k.mmJustificativa->SetText("Envio por e-mail pedido");
    // Taken before the click, so that the later comparison shows the e-mail caused no request to
    // the service.
    const int pedidos = servico.requestCount();
    MessageScript mensagens;
    mensagens.answer(mrOk);
    k.B_Envia->Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Notificação de Envio de E-mail gerado com sucesso!"});
    EXPECT_EQ(servico.requestCount(), pedidos);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.notificacao"), "2");   // the generation's and the button's
    // The same account as before, but this time the engine made the boleto for the e-mail, and the
    // flag is set.
    EXPECT_TRUE(k.getNovoBoletoGerado());
}

} // namespace
