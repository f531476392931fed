// Pre-printed note printing: the selection checks, the number confirmation,
// one report per note from its category's layout (PDF text read back), the
// printed state, a category without layout stopping the run, and the data the
// layouts print (amounts in English words, IVA by rate, the export sale).
#include "edoc/printing/ImpressaoFormulario.h"
#include "edoc/printing/NotaPreImpressa.h"
#include "edoc/printing/Plataforma.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace orvik;
using orvik::edoc::NotaFormulario;

namespace {

// Runs the note printing against a database seeded with four notes in state D and three
// categories, one of them without a layout. Two of the process-wide openers are replaced by
// lambdas that record their arguments in the fixture, so the paper form and the number question
// need no printer or dialog. The printing tests then judge a run by the text of its reports, the
// count it returns and the state letters left in the table. The last two tests print nothing: they
// check the SQL function for amounts and the two statements that feed the layouts.
class Formulario : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Notes 1 and 4 share layout 1, note 2 uses layout 2 and note 3 has none. The layouts name
        // their data differently, NotaFiscal and RBpp_NotaFiscal, and both must find the note.
        // Note 1 alone gets an item, which the sub-report of layout 1 prints.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorifico');
INSERT INTO orvik_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (1, 'VENDA', '<relatorio dados="NotaFiscal"><banda tipo="detalhe" altura="6"><rotulo esquerda="0" topo="0" largura="30">VENDA</rotulo><campo esquerda="30" topo="0" largura="30" campo="NUMERO_DOCUMENTO"/></banda><banda tipo="resumo" altura="6"><subrelatorio esquerda="0" topo="0" dados="RBpp_ItemNota"><banda tipo="detalhe" altura="5"><campo esquerda="0" topo="0" largura="60" campo="DESCRICAO"/></banda></subrelatorio></banda></relatorio>'),
  (2, 'REMESSA', '<relatorio dados="RBpp_NotaFiscal"><banda tipo="detalhe" altura="6"><rotulo esquerda="0" topo="0" largura="30">REMESSA</rotulo><campo esquerda="30" topo="0" largura="30" campo="NUMERO_DOCUMENTO"/></banda></relatorio>');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) VALUES
  (10, 'Venda', 1), (20, 'Remessa', 2), (30, 'Bonificacao', NULL);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, situacao, categoria, tipo_documento) VALUES
  (1, 1, '101', 'D', 10, 1), (2, 1, '102', 'D', 20, 1), (3, 1, '103', 'D', 30, 1), (4, 1, '104', 'D', 10, 1);
INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, descricao, quantidade, numero_item) VALUES (1, 'Picanha', 2, 1);
)SQL");
        database();
        // The copy has to be taken before the two assignments below, because TearDown puts it back
        // for the tests that follow in the same process.
        antigo = edoc::Abridores();
        edoc::Abridores().SetCustomForm = [this](const QString &nome, double l, double a) {
            formulario = QStringLiteral("%1 %2x%3").arg(nome).arg(l).arg(a);
        };
        // The number is recorded before the answer is given, so a test can see what was asked even
        // when the answer is no.
        edoc::Abridores().ValidaNumeroNota = [this](QWidget *, double numero) {
            numeroPedido = numero;
            return confirma;
        };
    }
    void TearDown() override
    {
        // The replaced openers captured this fixture, so they must not stay registered once it is
        // destroyed.
        edoc::Abridores() = antigo;
        FormsTest::TearDown();
    }
    QList<NotaFormulario> Notas(std::initializer_list<int> ids)
    {
        QList<NotaFormulario> l;
        // The document number follows the seed (note 1 is 101), and the state is read at the time
        // of the call. A list built after an UPDATE therefore carries the new state, while one
        // built earlier keeps the old.
        for (int id : ids)
            l << NotaFormulario{double(id), 100.0 + id, scalar(QStringLiteral("SELECT situacao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id))};
        return l;
    }
    // Runs the print; each report's PDF text in order.
    QStringList Imprime(const QList<NotaFormulario> &notas, int *impressas = nullptr)
    {
        QStringList textos;
        // The callback takes each finished report in place of a printer. If the run throws, the
        // assignment to n never completes and the caller's counter keeps its earlier value.
        const int n = edoc::ImprimeNotasFormulario(nullptr, notas, [&](report::Report &r) {
            // The count of texts so far names the file, giving 0.pdf, 1.pdf and so on. A second
            // run in the same test starts again at 0.pdf.
            const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(textos.size()));
            r.ExportPdf(pdf);
            QProcess p;
            // The final dash sends the text to standard output. simplified() then folds line
            // breaks and column spacing into single spaces, so a whole page compares as one short
            // string.
            p.start("pdftotext", {"-layout", pdf, "-"});
            p.waitForFinished(30000);
            textos << QString::fromUtf8(p.readAllStandardOutput()).simplified();
        });
        if (impressas)
            *impressas = n;
        return textos;
    }
    // One letter per note in id order: DADD means that note 2 is in state A and the other three
    // are still in D.
    QString Situacoes() { return scalar("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM orvik_nfe.nota_fiscal"); }
    edoc::AbridoresEdoc antigo;
    QString formulario;
    double numeroPedido = 0;
    bool confirma = true;
    QTemporaryDir dir;
};

TEST_F(Formulario, SelectionsThatCannotBePrinted)
{
    QList<NotaFormulario> muitas;
    // 51 notes are one more than the 50 the message allows. All carry state D, so the state check
    // cannot be what refuses them.
    for (int i = 0; i < 51; ++i)
        muitas << NotaFormulario{double(i), double(i), "D"};
    // This must come before the case table, since Notas reads the states while the table is being
    // built.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 2");
    struct Caso {
        QList<NotaFormulario> notas;
        const char *mensagem;
    };
    for (const Caso &c : {Caso{{}, "Atenção! Selecione uma nota para prosseguir! "},
                          Caso{muitas, "Atenção! Envio não permitido, selecione no máximo 50 Notas"},
                          Caso{Notas({1, 2}), "Atenção! Somente é permitido imprimir Notas em Digitação!"}}) {
        // A new script per case keeps the messages apart, so each comparison sees one text.
        MessageScript msgs;
        EXPECT_THROW(Imprime(c.notas), AbortException);
        EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    // The refusals come before the paper form is set. The single A in the states below is the one
    // written by the UPDATE above.
    EXPECT_TRUE(formulario.isEmpty());
    EXPECT_EQ(Situacoes(), "DADD");
}

TEST_F(Formulario, EachNoteWithItsCategorysLayoutThenPrinted)
{
    // A number typed other than the first note's: nothing prints.
    confirma = false;
    // Starting at -1 shows that the 0 expected below was really returned by the run.
    int impressas = -1;
    EXPECT_TRUE(Imprime(Notas({1, 2}), &impressas).isEmpty());
    EXPECT_EQ(impressas, 0);
    // The number asked for is that of the first note in the list, 101, although two notes were
    // selected.
    EXPECT_EQ(numeroPedido, 101);
    // The custom form is set even in a run that is then refused at the number question.
    EXPECT_EQ(formulario, "Custom 18x18");
    EXPECT_EQ(Situacoes(), "DDDD");

    confirma = true;
    const QStringList textos = Imprime(Notas({1, 2}), &impressas);
    ASSERT_EQ(textos.size(), 2);
    // The label and number come from the detail band and Picanha from the items sub-report in the
    // summary band.
    EXPECT_EQ(textos[0], "VENDA 101 Picanha");
    EXPECT_EQ(textos[1], "REMESSA 102");
    EXPECT_EQ(impressas, 2);
    EXPECT_EQ(Situacoes(), "AADD");
}

TEST_F(Formulario, ACategoryWithoutLayoutStopsTheRunThere)
{
    MessageScript msgs;
    int impressas = 0;
    // Note 4 has a layout but stands after note 3, so it must not be printed either.
    const QStringList textos = Imprime(Notas({3, 4}), &impressas);
    EXPECT_TRUE(textos.isEmpty());
    EXPECT_EQ(impressas, 0);
    EXPECT_EQ(msgs.texts(), QStringList{"Layout não cadastrado na Categoria Bonificacao! Por favor, verifique!"});
    // Notes before it stay printed.
    exec("UPDATE orvik_nfe.nota_fiscal SET categoria = 30 WHERE id_nota_fiscal = 4");
    MessageScript msgs2;
    // Note 4 now belongs to the category without a layout. Note 1 goes out first, then the run
    // stops, which leaves a count of 1 and the states ADDD.
    const QStringList outros = Imprime(Notas({1, 4}), &impressas);
    EXPECT_EQ(outros.size(), 1);
    EXPECT_EQ(impressas, 1);
    EXPECT_EQ(Situacoes(), "ADDD");
}

} // namespace

// The amounts travel as text and are cast to numeric, so cents such as 0.01 meet no binary
// rounding. The cases fix the edges: singular for 1, no reais part below 1, "and" just before the
// cents, the sign dropped for -40, and 3000000000, which is beyond a 32-bit integer.
TEST_F(Formulario, AmountsInEnglishWords)
{
    const struct {
        const char *valor;
        const char *texto;
    } casos[] = {
        {"0", "zero reais"},
        {"1", "one real"},
        {"15", "fifteen reais"},
        {"100", "one hundred reais"},
        {"1001.50", "one thousand one reais and fifty cents"},
        {"2000000", "two million reais"},
        {"0.01", "one cent"},
        {"0.75", "seventy-five cents"},
        {"21.21", "twenty-one reais and twenty-one cents"},
        {"1234567.89", "one million two hundred thirty-four thousand five hundred sixty-seven reais and eighty-nine cents"},
        {"3000000000", "three billion reais"},
        {"-40", "forty reais"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SelectValue("SELECT orvik.extenso_ingles(CAST(:V AS numeric))", {{"V", c.valor}}).toString().toStdString(),
                  c.texto)
            << c.valor;
}

TEST_F(Formulario, TheNoteDataCarriesTheEnglishWordsTheIvaByRateAndTheExportSale)
{
    // The export data hangs on a chain: note 1 leads to outbound note 50, order 500, three
    // containers, invoices 70 and 80, and through them sales 7 and 8. Note 2 reaches order 600,
    // which has no container, so its chain ends there.
    exec(R"SQL(
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (50, 500), (60, 600);
UPDATE orvik_nfe.nota_fiscal SET sequencial_nota_saida = 50, valor_total = 1000 WHERE id_nota_fiscal = 1;
UPDATE orvik_nfe.nota_fiscal SET sequencial_nota_saida = 60, valor_total = 21.21 WHERE id_nota_fiscal = 2;
INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, descricao, numero_item, aliquota_icms, base_icms, valor_icms) VALUES
  (1, 'Costela', 2, 10, 100, 10), (1, 'Cupim', 3, 10, 200, 20), (1, 'Miúdos', 4, 5, 50, 2.5), (1, 'Osso', 5, 0, 30, 0);
INSERT INTO orvik_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente, descricao,
  valor_adiantamento, navio, incoterms) VALUES
  (7, 'REF-7', 'CLI-7', 'Carne bovina congelada', 150, 'MSC Aurora', 'FOB'), (8, 'REF-8', NULL, NULL, 50, NULL, 'CIF');
INSERT INTO orvik_ven.invoice (id_invoice, id_ordem_venda, numero_invoice) VALUES (70, 7, 'INV-70'), (80, 8, 'INV-80');
INSERT INTO orvik_ven.container (id_container, sequencial_pedido, id_invoice, numero_container) VALUES
  (1, 500, 70, 'MSCU1'), (2, 500, 70, 'MSCU2'), (3, 500, 80, 'TGHU3');
)SQL");
    const QVariantMap nota = SelectRow(edoc::SqlNotaFiscalPreImpressa(), {{"ID_NOTA_FISCAL", 1}});
    const auto texto = [&nota](const char *coluna) { return nota.value(coluna).toString(); };
    EXPECT_EQ(texto("VALOR_TOTAL_EXTENSO_INGLES"), "one thousand reais");
    // The 5 column holds the 2.5 of Miúdos, and the 10 column adds Costela and Cupim, 10 + 20 =
    // 30. Together they make 32.5.
    EXPECT_EQ(nota.value("VALOR_IVA_5").toDouble(), 2.5);
    EXPECT_EQ(nota.value("VALOR_IVA_10").toDouble(), 30);
    EXPECT_EQ(nota.value("VALOR_IVA").toDouble(), 32.5);
    // Two containers of one sale count its advance once.
    EXPECT_EQ(nota.value("VALOR_ADIANTAMENTO").toDouble(), 200);
    // The net is the total less the advances: 1000 - (150 + 50) = 800. Adding per container would
    // take off 150 + 150 + 50 = 350 and leave 650.
    EXPECT_EQ(nota.value("VALOR_LIQUIDO").toDouble(), 800);
    EXPECT_EQ(texto("NUMERO_REFERENCIA_FRIGORIFICO"), "REF-7, REF-8");
    // Sale 8 has no client reference. The null is skipped and leaves no stray separator in the
    // list.
    EXPECT_EQ(texto("NUMERO_REFERENCIA_CLIENTE"), "CLI-7");
    EXPECT_EQ(texto("DESCRICAO_ORDEM_VENDA"), "Carne bovina congelada");
    EXPECT_EQ(texto("NAVIO"), "MSC Aurora");
    // The terms come out in alphabetical order, so the CIF of sale 8 stands before the FOB of sale
    // 7.
    EXPECT_EQ(texto("INCOTERMS"), "CIF, FOB");
    EXPECT_EQ(texto("NUMERO_CONTAINER"), "MSCU1, MSCU2, TGHU3");
    EXPECT_EQ(texto("NUMERO_INVOICE"), "INV-70, INV-80");

    // A home-market note: no export sale, its whole total net, no IVA.
    const QVariantMap outra = SelectRow(edoc::SqlNotaFiscalPreImpressa(), {{"ID_NOTA_FISCAL", 2}});
    EXPECT_EQ(outra.value("VALOR_TOTAL_EXTENSO_INGLES").toString(), "twenty-one reais and twenty-one cents");
    // Without an export sale the missing advance has to count as zero, because a null in the
    // subtraction would make the net null as well.
    EXPECT_EQ(outra.value("VALOR_LIQUIDO").toDouble(), 21.21);
    EXPECT_EQ(outra.value("VALOR_IVA").toDouble(), 0);
    EXPECT_TRUE(outra.value("NUMERO_INVOICE").isNull());

    // The items: each IVA base in its rate's column, the columns' totals on every row.
    Query itens;
    itens.SQL.SetText(edoc::SqlItemNotaPreImpressa());
    itens.ParamByName("ID_NOTA_FISCAL").SetAsInteger(1);
    itens.Open();
    QStringList linhas;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        QStringList l{itens.FieldByName("DESCRICAO").AsString()};
        for (const char *c : {"BASE_IVA_0", "BASE_IVA_5", "BASE_IVA_10", "TOTAL_BASE_IVA_0", "TOTAL_BASE_IVA_5",
                              "TOTAL_BASE_IVA_10"})
            l << QString::number(itens.FieldByName(c).AsFloat());
        linhas << l.join(' ');
    }
    // Rows follow numero_item. The 10 column totals 100 + 200 = 300 and repeats on each row.
    // Picanha was seeded without a rate or base, so its own three columns are 0 and it adds
    // nothing to the totals.
    EXPECT_EQ(linhas, QStringList({"Picanha 0 0 0 30 50 300", "Costela 0 0 100 30 50 300", "Cupim 0 0 200 30 50 300",
                                   "Miúdos 0 50 0 30 50 300", "Osso 30 0 0 30 50 300"}));
}
