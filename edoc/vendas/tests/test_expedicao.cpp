// The expedition file of the e-document window: each file kind against its
// golden file (JSON read back), queued as a notification with its attachment
// and removed from the temporary folder; the layout and customer refusals; a
// layout naming what is not an expedition field.
#include "edoc/tests/EdocTest.h"
#include "edoc/vendas/ExpedicaoEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/RichLog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace orvik;
using orvik::edoc::vendas::ExpedicaoEdoc;

namespace {

QByteArray golden(const QString &nome)
{
    // The directory macro is a string literal joined to the path at compile time. A file that
    // can't be opened fails the test with its name.
    QFile f(QStringLiteral(ORVIK_SOURCE_DIR "/edoc/vendas/tests/data/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// Sets up one issued note, 1234, of one customer, with two items of one box each, and six layouts,
// one for each format letter. The tests pick a layout for the customer, run the window's step
// through enviar and look at its log, the queued notification and the temporary folder.
class ExpedicaoTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal assertion in the base class only leaves the base's own SetUp, so it has to be
        // checked here before the data is inserted.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_temp.isValid());
        // On Unix, Qt takes its temporary folder from TMPDIR. Pointing it at a folder of this test
        // lets the tests check that no file was left behind.
        setEnv("TMPDIR", m_temp.path().toLocal8Bit());
        // The three inserts form a chain: the company's parameters name text 70, and that text
        // belongs to process 7, the number expected in the queued notification.
        exec("INSERT INTO orvik.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
             "VALUES (7, 'Expedição', 'expedicao@frigorifico.com.br')");
        exec("INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) "
             "VALUES (70, 7, 'Arquivo de expedição', 'Segue o arquivo da expedição.')");
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, id_auto_texto_exped_fat_email) "
             "VALUES (1, 1, 70)");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (500, 'Mercado Central')");
        // Two addresses of different types, so that the tests show that the 'FA' one is chosen and
        // the 'CO' one is not.
        exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES "
             "(500, 'FA', 'faturamento@mercado.com.br'), (500, 'CO', 'compras@mercado.com.br')");
        exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade, cgc, "
             "enviar_arquivo_expedicao_email) VALUES (50, 'Mercado Central Ltda', 500, '12.345.678/0001-90', 1)");
        exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente) "
             "VALUES (101, 1, 50)");
        exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
             "sequencial_nota_saida, numero_documento, serie, especie, id_entidade, data_emissao, data_hora_emissao) "
             "VALUES (1, 1, 'A', 1, 101, '1234', '1', 'NFE', 500, DATE '2026-12-18', "
             "TIMESTAMP '2026-12-18 14:35:20')");
        // The comma in the first description puts a punctuation mark inside a value, where a file
        // with separators could mistake it for one.
        exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES "
             "(10, 10, 'Picanha, Resfriada'), (11, 11, 'Alcatra')");
        exec("INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto) VALUES (1001, 101, 10), (1002, 101, 11)");
        // The second box has no box number, so a null goes through the number formatting of the
        // layouts.
        exec("INSERT INTO orvik_ven.item_saida_produto_lote (id_item_saida_produto_lote, "
             "sequencial_item_saida_produto, lote, peso, numero_caixa, data_producao) VALUES "
             "(1, 1001, 'L-01', 12.5, 501, DATE '2026-12-10'), (2, 1002, 'L-02', 8.25, NULL, DATE '2026-12-11')");
        // The fixed texts of the first layout contain semicolons, the mark that separates the
        // fields of format P.
        layout(1, "P", {{"TEXTO_FIXO_1", "H;01"}, {"NUMERO_NOTA", "000000"}, {"TEXTO_FIXO_2", "A;B"},
                        {"NUMERO_CAIXA", "99999"}, {"PESO_LIQUIDO", "0000,000"}, {"DATA_PRODUCAO", "yyyymmdd"},
                        {"HORA_EMISSAO", "HH24MI"}, {"ZEROS_1", "0000"}});
        layout(2, "F", {{"NUMERO_NOTA", "000000"}, {"DESCRICAO_PRODUTO", "XXXXXXXXXX"}, {"NUMERO_CAIXA", "99999"},
                        {"PESO_LIQUIDO", "000,00"}, {"DATA_EMISSAO", "ddmmyy"}, {"LOTE", "XXXXXX"},
                        {"NUMERO_PEDIDO", "000"}});
        layout(3, "T", {{"NUMERO_NOTA", "000000"}, {"PESO_LIQUIDO", "00,00"}, {"DESCRICAO_PRODUTO", ""},
                        {"TEXTO_FIXO_1", "FIM,X"}});
        layout(4, "I", {{"LOTE", "XXXX"}, {"TEXTO_FIXO_1", "a|b"}, {"NUMERO_CAIXA", "99999"}});
        layout(5, "E", {{"NUMERO_NOTA", "0000"}, {"DATA_PRODUCAO", "dd/mm/yyyy"}, {"PESO_LIQUIDO", "00,000"},
                        {"LOTE", "XXXXXX"}});
        layout(6, "J", {{"NUMERO_NOTA", "0"}, {"DESCRICAO_PRODUTO", ""}, {"DATA_PRODUCAO", "yyyy-mm-dd"},
                        {"TEXTO_FIXO_1", "Frigorifico"}, {"PESO_LIQUIDO", "0,00"}});
        // The window is created last, so that what it reads at creation finds the data in place.
        w = CreateForm<TF_eDoc>();
    }
    void TearDown() override
    {
        // The pointer is still null when SetUp returned early. The window is freed before the base
        // class tears down.
        if (w)
            w->Free();
        EdocTest::TearDown();
    }
    // Writes a layout and its fields in the order of the list. An empty mask is stored as null,
    // and quotes in the field name are doubled so that odd names can be stored as they are; a mask
    // must not contain a quote.
    void layout(int id, const QString &formato, const QList<QPair<QString, QString>> &campos, int ativo = 1,
                int expedicao = 1)
    {
        exec(QString("INSERT INTO orvik_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, "
                     "expedicao, formato) VALUES (%1, 'Layout %1', %2, %3, '%4')")
                 .arg(id)
                 .arg(ativo)
                 .arg(expedicao)
                 .arg(formato));
        // The order goes up in tens: the first field gets 10, the second 20.
        int ordem = 0;
        for (const auto &[campo, fmt] : campos)
            exec(QString("INSERT INTO orvik_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, "
                         "ordem) VALUES (%1, '%2', NULLIF('%3', ''), %4)")
                     .arg(id)
                     .arg(QString(campo).replace("'", "''"))
                     .arg(fmt)
                     .arg(ordem += 10));
    }
    // There is no WHERE because the fixture has a single customer.
    void usarLayout(int id) { exec(QString("UPDATE orvik_fin.cliente SET id_layout_arquivo_exp_rec = %1").arg(id)); }
    // Runs the window's step over the selected note 1.
    QStringList enviar()
    {
        // The log is cleared first, so that the returned lines and linhaVermelha speak of this run
        // only. Key 1 is then set to note 1 and the selection query reopened, because its rows
        // would otherwise be those of the earlier selection.
        w->RichProgresso->Limpa();
        LimpaClausulaIn(1);
        InsereClausulaIn(1, 1);
        w->Q_NFeSelecionada->Close();
        w->Q_NFeSelecionada->Open();
        w->gerarArquivoExpedicao(*w->Q_NFeSelecionada);
        return w->RichProgresso->Linhas();
    }
    // Gives the first red line, or an empty string when there is none, which the tests compare
    // with QString() to state that nothing was refused.
    QString linhaVermelha()
    {
        const QStringList linhas = w->RichProgresso->Linhas();
        for (int i = 0; i < linhas.size(); ++i)
            if (w->RichProgresso->CorDaLinha(i) == QColor(Qt::red))
                return linhas[i];
        return {};
    }

    QTemporaryDir m_temp;
    TF_eDoc *w = nullptr;
};

} // namespace

// Runs the five text formats one after the other over the same note. For each it checks the log
// from its first line to its last, the single notification, and the attachment byte by byte.
TEST_F(ExpedicaoTest, EachKindWritesItsGoldenFileQueuedToTheBillingAddressAndRemoved)
{
    const struct {
        int layout;
        const char *arquivo, *golden;
    } casos[] = {
        {1, "EXPEDICAO_NF1234.txt", "expedicao_P.txt"}, {2, "EXPEDICAO_NF1234.txt", "expedicao_F.txt"},
        {3, "EXPEDICAO_NF1234.txt", "expedicao_T.txt"}, {4, "EXPEDICAO_NF1234.txt", "expedicao_I.txt"},
        {5, "EXPEDICAO_NF1234.csv", "expedicao_E.txt"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.golden);
        // Notifications of the previous format are removed, so that the count of 1 below belongs
        // to this one.
        exec("DELETE FROM orvik.notificacao");
        usarLayout(c.layout);
        const QStringList log = enviar();
        EXPECT_EQ(linhaVermelha(), QString());
        EXPECT_EQ(log.value(0), "Configurando Layout Da Expedição para envio de email...");
        EXPECT_EQ(log.last(), "Envio de email com o Layout da Expedição finalizado.");
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "1");
        // The four columns are joined by bars to be compared at once: address, process, table and
        // the id of the note as key.
        EXPECT_EQ(scalar("SELECT destinatario || '|' || id_processo_notificacao || '|' || tabela || '|' || chave "
                         "FROM orvik.notificacao"),
                  "faturamento@mercado.com.br|7|ORVIK_NFE.NOTA_FISCAL|1");
        EXPECT_EQ(scalar("SELECT nome_arquivo FROM orvik.notificacao_anexo"), c.arquivo);
        Query anexo;
        anexo.SQL.SetText("SELECT anexo FROM orvik.notificacao_anexo");
        anexo.Open();
        // The comparison is of raw bytes, so line ends, padding and character encoding count as
        // well.
        EXPECT_EQ(anexo.Fields(0).AsBytes(), golden(c.golden));
        // The attachment lives in the database by now; the file it was made from must be gone from
        // the temporary folder.
        EXPECT_FALSE(QFile::exists(QDir(m_temp.path()).filePath(c.arquivo)));
    }
}

TEST_F(ExpedicaoTest, TheJsonKindIsOneArrayOfOneObjectPerBoxNumbersAsNumbers)
{
    usarLayout(6);
    enviar();
    EXPECT_EQ(linhaVermelha(), QString());
    EXPECT_EQ(scalar("SELECT nome_arquivo FROM orvik.notificacao_anexo"), "EXPEDICAO_NF1234.json");
    Query anexo;
    anexo.SQL.SetText("SELECT anexo FROM orvik.notificacao_anexo");
    anexo.Open();
    const QByteArray texto = anexo.Fields(0).AsBytes();
    // The whole array is on one line: it ends in CRLF, and that is the only line feed in the text.
    EXPECT_TRUE(texto.endsWith("]\r\n"));
    EXPECT_EQ(texto.count('\n'), 1);
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    ASSERT_EQ(erro.error, QJsonParseError::NoError);
    const QJsonArray linhas = doc.array();
    ASSERT_EQ(linhas.size(), 2);
    const QJsonObject primeira = linhas[0].toObject();
    // Checks the JSON type as well as the value, since a quoted "1234" would be a string. The keys
    // are the field names in mixed case with blanks, so NUMERO_NOTA is read as "Numero Nota".
    EXPECT_TRUE(primeira["Numero Nota"].isDouble());
    EXPECT_EQ(primeira["Numero Nota"].toDouble(), 1234);
    EXPECT_EQ(primeira["Peso Liquido"].toDouble(), 12.5);
    EXPECT_EQ(primeira["Descricao Produto"].toString(), "Picanha, Resfriada");
    EXPECT_EQ(primeira["Data Producao"].toString(), "2026-12-10");
    EXPECT_EQ(primeira["Texto Fixo 1"].toString(), "Frigorifico");
    // The second object is the second box, which shows that the rows are not repeated from the
    // first.
    EXPECT_EQ(linhas[1].toObject()["Peso Liquido"].toDouble(), 8.25);
    EXPECT_EQ(linhas[1].toObject()["Data Producao"].toString(), "2026-12-11");
}

// Each case may run a statement before the step and another after it. The cases share one
// database, so a case that deletes something puts back what the following ones need. The expected
// red line is compared whole.
TEST_F(ExpedicaoTest, RefusedLayoutsAndMissingDataOrAddressesAreRedLinesAndQueueNothing)
{
    const char *kEmail = "INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES "
                         "(500, 'FA', 'faturamento@mercado.com.br')";
    const char *kCaixas = "INSERT INTO orvik_ven.item_saida_produto_lote (id_item_saida_produto_lote, "
                          "sequencial_item_saida_produto, lote, peso) VALUES (1, 1001, 'L-01', 12.5)";
    // Four more layouts: one inactive, one not of the expedition type, one with a format letter
    // outside the six of the fixture, and one whose field name carries an SQL statement.
    layout(7, "P", {{"NUMERO_NOTA", "000000"}}, 0, 1);
    layout(8, "P", {{"NUMERO_NOTA", "000000"}}, 1, 0);
    layout(9, "X", {{"NUMERO_NOTA", "000000"}});
    layout(10, "P", {{"NUMERO_NOTA; DELETE FROM orvik.notificacao", "0"}});
    const struct {
        const char *caso;
        int layout;
        const char *preparo;
        const char *vermelha;
        const char *desfaz;
    } casos[] = {
        {"inactive layout", 7, "",
         "Arquivo Expedição não enviado porque o Layout 7 parametrizado nas Preferências do Cliente 500 não está "
         "Ativo.", ""},
        {"reception layout", 8, "",
         "Arquivo Expedição não enviado porque o Layout 8 parametrizado nas Preferências do Cliente 500 não é do "
         "tipo Expedição.", ""},
        {"no billing address", 1, "DELETE FROM orvik_ven.entidade_email WHERE tipo_mail = 'FA'",
         "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento "
         "1234!", kEmail},
        {"no kind, no address", 9, "DELETE FROM orvik_ven.entidade_email WHERE tipo_mail = 'FA'",
         "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento "
         "1234!", kEmail},
        {"no boxes", 1, "DELETE FROM orvik_ven.item_saida_produto_lote",
         "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do "
         "Arquivo por E-mail!", kCaixas},
        {"a field that is no expedition field", 10, "",
         "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o "
         "campo 1 - NUMERO_NOTA; DELETE FROM orvik.notificacao com problema de formato. Por favor, verifique o "
         "Cadastro de Layout de Arquivo Expedição/Recepção! ", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // An empty text means that the case has nothing to prepare; the same holds for the undoing
        // below.
        if (*c.preparo)
            exec(c.preparo);
        usarLayout(c.layout);
        const QStringList log = enviar();
        EXPECT_EQ(linhaVermelha(), c.vermelha);
        EXPECT_FALSE(log.contains("Envio de email com o Layout da Expedição finalizado."));
        // A refused step leaves nothing on either side: no notification queued and no file in the
        // temporary folder.
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "0");
        EXPECT_TRUE(QDir(m_temp.path()).entryList(QDir::Files).isEmpty());
        if (*c.desfaz)
            exec(c.desfaz);
    }
}

TEST_F(ExpedicaoTest, ACustomerWhoDoesNotAskForTheFileOrHasNoLayoutIsSkippedSilently)
{
    for (const char *preparo : {"UPDATE orvik_fin.cliente SET enviar_arquivo_expedicao_email = 0, "
                                "id_layout_arquivo_exp_rec = 1",
                                "UPDATE orvik_fin.cliente SET id_layout_arquivo_exp_rec = NULL"}) {
        SCOPED_TRACE(preparo);
        exec(preparo);
        // An empty log means that not even the line announcing the layout's configuration was
        // written, so the customer is passed over before the step reports anything.
        EXPECT_EQ(enviar(), QStringList());
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "0");
    }
}

TEST_F(ExpedicaoTest, TheDatabaseFormattersCutPadAndMaskAsTheLayoutAsks)
{
    // The expedition object is found by its type among the window's children, which lets the test
    // call the formatters directly, without a layout or a note.
    auto *expedicao = w->findChild<ExpedicaoEdoc *>();
    ASSERT_NE(expedicao, nullptr);
    // A 0 in the mask keeps its place, a 9 drops it when there is no digit to show: 3.5 is "3,5"
    // with 9999,99 and "0003,50" with 0000,00. The comma of the mask is the decimal mark of the
    // result, and an FM in front adds nothing to the text.
    const struct {
        const char *formato;
        double valor;
        const char *esperado;
    } numeros[] = {
        {"000000", 42, "000042"}, {"9999,99", 3.5, "3,5"}, {"0000,00", 3.5, "0003,50"},
        {"FM000", 7, "007"},      {"0000", 0, "0000"},
    };
    for (const auto &c : numeros) {
        QString texto;
        expedicao->formatarNumeroLayout(c.formato, c.valor, texto);
        EXPECT_EQ(texto, c.esperado) << c.formato;
    }
    QString texto;
    // Only the length of the mask counts. With five characters "abcdefgh" is cut to "abcde" and
    // "ab" gets three blanks; an empty text still fills the full width with blanks.
    expedicao->completarTextoRPAD("XXXXX", "abcdefgh", texto);
    EXPECT_EQ(texto, "abcde");
    expedicao->completarTextoRPAD("XXXXX", "ab", texto);
    EXPECT_EQ(texto, "ab   ");
    expedicao->completarTextoRPAD("XXX", "", texto);
    EXPECT_EQ(texto, "   ");
    expedicao->formatarHoraLayout("HH24:MI:SS", "18/12/2026 07:05:09", texto);
    EXPECT_EQ(texto, "07:05:09");
}

// The formatters read a column's values in one statement; each value reads as
// it did through the earlier statement of one value, kept here as it was.
TEST_F(ExpedicaoTest, AColumnFormattedAtOnceReadsAsEachValueFormattedAlone)
{
    auto *expedicao = w->findChild<ExpedicaoEdoc *>();
    ASSERT_NE(expedicao, nullptr);
    // Runs the given statement once for each value and collects the texts. The name in segundo
    // tells what the second parameter receives: TAMANHO gets the length of the mask, any other
    // name the mask itself.
    auto umAUm = [](const char *sql, const QString &mascara, const QVariantList &valores, const char *segundo) {
        QStringList r;
        for (const QVariant &v : valores) {
            Query q;
            q.SQL.SetText(QString::fromLatin1(sql));
            q.ParamByName("VALOR").SetValue(v);
            if (QByteArray(segundo) == "TAMANHO")
                q.ParamByName(segundo).SetAsInteger(int(mascara.length()));
            else
                q.ParamByName(segundo).SetAsString(mascara);
            q.Open();
            r << q.Fields(0).AsString();
        }
        return r;
    };
    // LPAD both fills and cuts to the length of the mask, and TRIM then removes the blanks that it
    // put in front of a shorter text.
    const char *kNumero =
        "SELECT TRIM(LPAD(TO_CHAR(CAST(:VALOR AS NUMERIC), 'FM' || :MASCARA), LENGTH(:MASCARA))) AS RESULTADO FROM DUAL";
    const char *kHora = "SELECT TO_CHAR(TO_TIMESTAMP(:VALOR, 'DD/MM/YYYY HH24:MI:SS'), :MASCARA) AS RESULTADO FROM DUAL";
    const char *kTexto = " SELECT  RPAD(:VALOR, CAST(:TAMANHO AS INTEGER)) as RESULTADO FROM DUAL ";

    // The values include zero, negatives, decimals with more places than some masks show, such as
    // 2.675, and numbers too wide for a mask, such as 1e15 with 999.
    const QVariantList numeros = {0.0, 42.0, 3.5, -7.25, 2.675, 0.125, 1234567.891, 1e15, 0.1, 99999.995, 12.0};
    for (const char *formato : {"000000", "9999,99", "0000,00", "FM000", "000000,000", "999", ""}) {
        SCOPED_TRACE(formato);
        // The statement puts FM in front by itself and takes a point as decimal mark, so the mask
        // is adapted first: "9999,99" becomes "9999.99" and "FM000" becomes "000". The comma is
        // put back into the results below when the layout's mask had one.
        const QString mascara = QString(formato).replace(u',', u'.').remove(QStringLiteral("FM"), Qt::CaseInsensitive);
        QStringList antes = umAUm(kNumero, mascara, numeros, "MASCARA");
        if (QString(formato).contains(u','))
            for (QString &t : antes)
                t.replace(u'.', u',');
        EXPECT_EQ(expedicao->formatarNumerosLayout(formato, numeros), antes);
    }
    const QStringList horas = {"18/12/2026 07:05:09", "01/01/2027 23:59:59", "", "29/02/2028 00:00:00"};
    QVariantList vh;
    // An empty time goes to the single statement as null, the counterpart of the empty text that
    // the formatter receives in its list.
    for (const QString &h : horas)
        vh << (h.isEmpty() ? QVariant() : QVariant(h));
    for (const char *formato : {"HH24MI", "HH24:MI:SS", "ddmmyyyy"}) {
        SCOPED_TRACE(formato);
        EXPECT_EQ(expedicao->formatarHorasLayout(formato, horas), umAUm(kHora, formato, vh, "MASCARA"));
    }
    // Texts a literal of an array must carry as they are.
    const QStringList textos = {"Picanha, Resfriada", "ab", "", "  espaços  ", "com \"aspas\"", "barra \\ invertida",
                                "{chaves}", "NULL", "ação à vista", "x"};
    QVariantList vt;
    // An empty text is compared with the padding of one blank: with XXXXX both must be five
    // blanks.
    for (const QString &t : textos)
        vt << QVariant(t.isEmpty() ? QStringLiteral(" ") : t);
    // The widths of 5, 20 and 1 cut some of the texts and pad others, so the special characters
    // are met whole, at the end and cut off.
    for (const char *formato : {"XXXXX", "XXXXXXXXXXXXXXXXXXXX", "X"}) {
        SCOPED_TRACE(formato);
        EXPECT_EQ(expedicao->completarTextosRPAD(formato, textos), umAUm(kTexto, formato, vt, "TAMANHO"));
    }
}

// A note's boxes repeat the note's and the item's values, and each distinct
// value of a field is formatted once: rows whose values differ only by case, a
// trailing blank or a null against a zero keep their own texts, a value seen
// again far apart takes its first text, and a text lot read as a number keeps
// the plant's thousands and decimal marks. The production dates include the
// day the plant's clocks went forward at midnight (4 November 2018): a date
// read as its local midnight, which that day lacks, was written empty.
TEST_F(ExpedicaoTest, RepeatedAndNearlyEqualValuesOfTheBoxesKeepTheirOwnTexts)
{
    setEnv("TZ", "America/Sao_Paulo");
    exec("DELETE FROM orvik_ven.item_saida_produto_lote");
    // Boxes 1, 3, 5 and 6 are of item 1001 and boxes 2, 4 and 7 of item 1002. The expected files
    // list them by item, so their lines stand for boxes 1, 3, 5, 6, 2, 4 and 7 in that order.
    exec("INSERT INTO orvik_ven.item_saida_produto_lote (id_item_saida_produto_lote, sequencial_item_saida_produto, "
         "lote, peso, numero_caixa, data_producao) VALUES "
         "(1, 1001, 'L-01', 12.5, 501, DATE '2026-12-10'), (2, 1002, 'L-01 ', 8.25, NULL, DATE '2018-11-04'), "
         "(3, 1001, 'l-01', 8.250, 0, DATE '2026-12-10'), (4, 1002, 'L-01', -3.5, 501, DATE '2018-11-03'), "
         "(5, 1001, ' ', NULL, NULL, NULL), (6, 1001, '', 0, 502, DATE '2026-12-11'), "
         "(7, 1002, 'L-01', 12.5, 0, DATE '2026-12-10')");
    // In fixed width a null and a zero differ: the missing number of box 2 is a single blank, the
    // 0 of box 3 is "0". The weight -3.5 of box 4 makes "-0003,500", nine characters, and is cut
    // to the mask's eight as "-0003,50".
    layout(11, "F", {{"LOTE", "XXXXX"}, {"PESO_LIQUIDO", "0000,000"}, {"NUMERO_CAIXA", "99999"},
                     {"DATA_PRODUCAO", "ddmmyyyy"}, {"DESCRICAO_PRODUTO", "XXXXXXX"}});
    // Here the text lot is read as a number: "1.234,5" is 1234.5 and gives "001234,50", while
    // "1.234" is 1234, the point being the thousands mark. The lot "-7" makes "-000007,00" and is
    // cut to nine characters, "-000007,0".
    layout(12, "F", {{"LOTE", "000000,00"}, {"NUMERO_CAIXA", "0000"}});
    // With separators, the blanks at the end of a lot are dropped, and a missing weight under
    // 9999,99 is an empty field where a zero weight is "0,". A missing box number under 0000 still
    // reads "0000".
    layout(13, "P", {{"NUMERO_CAIXA", "0000"}, {"LOTE", "XXXXX"}, {"PESO_LIQUIDO", "9999,99"},
                     {"DATA_PRODUCAO", "dd/mm/yy"}});
    // PostgreSQL arrays count from 1, so the id of the box picks its lot: box 3 gets 'l-01'. The
    // statement also brings back the original lots after the case that replaced them with numbers.
    const char *kLotes = "UPDATE orvik_ven.item_saida_produto_lote SET lote = (ARRAY['L-01', 'L-01 ', 'l-01', "
                         "'L-01', ' ', '', 'L-01'])[id_item_saida_produto_lote]";
    const struct {
        const char *caso;
        int layout;
        const char *lotes;   // the boxes' lots for the case
        const char *arquivo;
    } casos[] = {
        {"fixed width", 11, kLotes,
         "L-01 0012,50050110122026Picanha\r\n"
         "l-01 0008,250010122026Picanha\r\n"
         "     0000,000 Picanha\r\n"
         "     0000,00050211122026Picanha\r\n"
         "L-01 0008,250 04112018Alcatra\r\n"
         "L-01 -0003,5050103112018Alcatra\r\n"
         "L-01 0012,500010122026Alcatra\r\n"},
        {"text lots read as numbers", 12,
         "UPDATE orvik_ven.item_saida_produto_lote SET lote = (ARRAY['1.234,5', '12,5', ' ', '', '1.234', '-7', "
         "'1.234,5'])[id_item_saida_produto_lote]",
         "001234,500501\r\n"
         "000000,000000\r\n"
         "001234,000000\r\n"
         "-000007,00502\r\n"
         "000012,500000\r\n"
         "000000,000501\r\n"
         "001234,500000\r\n"},
        {"delimited", 13, kLotes,
         "0501;L-01;12,5;10/12/26\r\n"
         "0000;l-01;8,25;10/12/26\r\n"
         "0000;;;\r\n"
         "0502;;0,;11/12/26\r\n"
         "0000;L-01;8,25;04/11/18\r\n"
         "0501;L-01;-3,5;03/11/18\r\n"
         "0000;L-01;12,5;10/12/26\r\n"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        exec("DELETE FROM orvik.notificacao");
        // The lots are set before each run, so a case doesn't depend on what the one before it
        // left in the boxes.
        exec(c.lotes);
        usarLayout(c.layout);
        enviar();
        EXPECT_EQ(linhaVermelha(), QString());
        Query anexo;
        anexo.SQL.SetText("SELECT anexo FROM orvik.notificacao_anexo");
        anexo.Open();
        // The whole attachment is compared, so the order of the lines and the closing CRLF are
        // checked together with the values.
        EXPECT_EQ(anexo.Fields(0).AsBytes(), QByteArray(c.arquivo));
    }
}
