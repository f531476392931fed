// The stand-ins of the document printing: designed report templates read
// into the band report engine (PDF text read back), word-processor templates
// merged across text runs (ODT and DOCX read back with Qt's XML classes), and
// the printer queue wait and paper forms over a fake spooler.
#include "edoc/printing/MalaDireta.h"
#include "edoc/printing/ModeloRelatorio.h"
#include "edoc/printing/Plataforma.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/testing/FormTest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

using namespace orvik;
using namespace orvik::edoc;

namespace {

// Checks document printing by reading back what was written: PDFs through the external pdftotext
// program, which must be on the path, and ODT or DOCX files packed by GravaZip through
// TextoDocumento. Report templates get their data from a callback that maps a name to a Query. The
// queue test installs FilaFalsa as the shared spooler and removes it after each case, while paper
// forms are kept per printer name outside any fixture.
QString TextoPdf(const QString &pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A zip container with the given entries, in order (the first stored uncompressed, as ODT wants its mimetype).
void GravaZip(const QString &arquivo, const QList<std::pair<QString, QByteArray>> &entradas)
{
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    // ASSERT macros need a function returning void, and a failure leaves only this helper, not the
    // test that called it.
    ASSERT_NE(z, nullptr);
    for (const auto &[nome, dados] : entradas) {
        // The final 1 passed to zip_source_buffer hands the memory to libzip, which releases it
        // with free, so it must come from malloc and not from the QByteArray. libzip reads it only
        // at zip_close, after this loop iteration is over.
        void *copia = malloc(size_t(dados.size()));
        memcpy(copia, dados.constData(), size_t(dados.size()));
        zip_source_t *s = zip_source_buffer(z, copia, zip_uint64_t(dados.size()), 1);
        const zip_int64_t i = zip_file_add(z, nome.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        if (nome == QLatin1String("mimetype"))
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    // The archive is written to disk here, so a problem with any entry's data can surface as late
    // as this call.
    ASSERT_EQ(zip_close(z), 0);
}

// Holds four markers: NUMERO, CLIENTE split by a span, a lower-case cliente, and OUTRO, for which
// the test gives no value.
const char *const kConteudoOdt =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">
<office:body><office:text>
<text:h>Contrato &lt;&lt;NUMERO&gt;&gt;</text:h>
<text:p>Contratante: &lt;&lt;CLI<text:span>EN</text:span>TE&gt;&gt;, em &lt;&lt;cliente&gt;&gt;.</text:p>
<text:p>Sem marcador &lt;&lt;OUTRO&gt;&gt;</text:p>
</office:text></office:body></office:document-content>)";

// The first marker is spread over three runs, with even its closing ">>" divided between the last
// two. The second paragraph has a whole marker inside a field code, which must not count as text.
const char *const kDocumentoDocx =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>
<w:p><w:r><w:t>Contratante: &lt;&lt;CLI</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ENTE&gt;</w:t></w:r><w:r><w:t>&gt; fim</w:t></w:r></w:p>
<w:p><w:r><w:instrText>&lt;&lt;CLIENTE&gt;&gt;</w:instrText></w:r><w:r><w:t>campo</w:t></w:r></w:p>
</w:body></w:document>)";

class Modelos : public orvik::testing::FormsTest {
protected:
    // Each test gets its own directory, deleted together with the fixture object.
    QTemporaryDir dir;
};

TEST_F(Modelos, ADesignedTemplatePrintsItsBandsOverTheOfferedData)
{
    database();
    Query nota, itens;
    nota.SQL.SetText("SELECT 'Mercado Central' AS RAZAO_SOCIAL, CAST(1234.5 AS NUMERIC) AS VALOR_TOTAL");
    itens.SQL.SetText("SELECT * FROM (VALUES ('Carne', 10), ('Sebo', 2)) AS I(DESCRICAO, QUANTIDADE)");
    nota.Open();
    itens.Open();
    const FonteDados dados = [&](const QString &nome) -> Query * {
        // The template asks for RBpp_ItemNota and RBpp_NotaFiscal as well as plain NotaFiscal, yet
        // only bare names are known here, so the reader has to drop the prefix before calling. An
        // unknown name gives nullptr.
        return nome == "NotaFiscal" ? &nota : nome == "ItemNota" ? &itens : nullptr;
    };
    // Detail fields name no source and so use the report's own, ItemNota; the title fields name
    // NotaFiscal themselves. The sum in the summary band is 10 + 2 = 12.
    const QString modelo = R"(<relatorio titulo="Nota" dados="RBpp_ItemNota">
  <pagina largura="180" altura="180" margens="5,5,5,5"/>
  <banda tipo="titulo" altura="12">
    <rotulo esquerda="0" topo="0" largura="30" negrito="1">Cliente:</rotulo>
    <campo esquerda="30" topo="0" largura="80" campo="RAZAO_SOCIAL" dados="RBpp_NotaFiscal"/>
    <campo esquerda="120" topo="0" largura="40" campo="VALOR_TOTAL" dados="NotaFiscal" formato="#,##0.00" alinha="direita"/>
    <linha topo="10"/>
  </banda>
  <banda tipo="detalhe" altura="6">
    <campo esquerda="0" topo="0" largura="60" campo="DESCRICAO"/>
    <campo esquerda="60" topo="0" largura="20" campo="QUANTIDADE" formato="000"/>
  </banda>
  <banda tipo="resumo" altura="6"><soma esquerda="60" topo="0" largura="20" campo="QUANTIDADE" formato="0"/></banda>
  <banda tipo="rodape" altura="6"><sistema esquerda="100" topo="0" largura="60" tipo="paginaDe" formato="Página %1 de %2"/></banda>
</relatorio>)";
    std::unique_ptr<report::Report> r = LeModeloRelatorio(modelo, dados);
    EXPECT_EQ(r->Page.SizeMm(), QSizeF(180, 180));
    const QString pdf = dir.filePath("nota.pdf");
    r->ExportPdf(pdf);
    const QString texto = TextoPdf(pdf);
    // The format "#,##0.00" prints 1234.5 as 1.234,50, with Brazilian separators, and "000" pads
    // 10 and 2 to 010 and 002. Only presence is checked, not position.
    for (const char *esperado : {"Cliente:", "Mercado Central", "1.234,50", "Carne", "010", "Sebo", "002", "12", "Página 1 de 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

TEST_F(Modelos, ATemplateThatCannotBeReadSaysWhy)
{
    // Never opened and without SQL: it serves only as a non-null answer for a known name.
    Query nota;
    const FonteDados dados = [&](const QString &nome) -> Query * { return nome == "NotaFiscal" ? &nota : nullptr; };
    struct Caso {
        const char *modelo, *motivo;
    };
    // Each case pairs a broken template with a fragment its message must contain, so that the
    // author of a template can find the culprit: the line for truncated XML, otherwise the
    // offending element, band type, source or attribute.
    for (const Caso &c : {Caso{"<relatorio><banda tipo=\"detalhe\">", "linha"},
                          Caso{"<report/>", "<relatorio>"},
                          Caso{"<relatorio><banda tipo=\"meio\"/></relatorio>", "meio"},
                          Caso{"<relatorio><banda tipo=\"detalhe\"><script/></banda></relatorio>", "<script>"},
                          Caso{"<relatorio dados=\"RBpp_Itens\"/>", "\"RBpp_Itens\""},
                          Caso{"<relatorio><banda tipo=\"detalhe\"><rotulo esquerda=\"x\"/></banda></relatorio>", "esquerda"}}) {
        SCOPED_TRACE(c.modelo);
        try {
            LeModeloRelatorio(QString::fromUtf8(c.modelo), dados);
            // Reached only when the template was accepted; the failure is recorded and the
            // remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const Error &e) {
            EXPECT_TRUE(e.Message().startsWith("Modelo de relatório inválido: ")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.motivo))) << e.Message().toStdString();
        }
    }
    // The empty template of a new layout reads.
    EXPECT_NO_THROW(LeModeloRelatorio(ModeloRelatorioVazio("NOVO <A>"), dados));
}

TEST_F(Modelos, MarkersAreReplacedAcrossTheRunsOfAParagraph)
{
    const QString odt = dir.filePath("contrato.odt"), docx = dir.filePath("termo.docx");
    GravaZip(odt, {{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", kConteudoOdt},
                   {"styles.xml", "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/>"}});
    GravaZip(docx, {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", kDocumentoDocx}});

    edoc::DocumentoMalaDireta d(odt);
    EXPECT_EQ(d.Tipo(), edoc::TipoDocumento::Odt);
    // NUMERO once and CLIENTE twice make 3. The key "Cliente" matches without regard to case, and
    // the value contains XML special characters that must survive the round trip.
    EXPECT_EQ(d.Substitui({{"Cliente", "Mercado <Central> & Cia"}, {"NUMERO", "77"}}), 3);
    const QString saida = dir.filePath("contrato-1.odt");
    d.Grava(saida);
    // Read back from the written file: every marker of the column replaced, split or not, whatever its case.
    EXPECT_EQ(edoc::TextoDocumento(saida),
              "Contrato 77\nContratante: Mercado <Central> & Cia, em Mercado <Central> & Cia.\nSem marcador <<OUTRO>>");
    // The template itself is unchanged, and the container keeps its other entries.
    EXPECT_TRUE(edoc::TextoDocumento(odt).contains("<<CLIENTE>>"));
    // Opening the result again shows that it is still recognised as an ODT and could serve as a
    // template itself.
    EXPECT_EQ(edoc::DocumentoMalaDireta(saida).Tipo(), edoc::TipoDocumento::Odt);

    edoc::DocumentoMalaDireta w(docx);
    EXPECT_EQ(w.Tipo(), edoc::TipoDocumento::Docx);
    // The field code's text is not document text: one replacement, across three runs.
    EXPECT_EQ(w.Substitui({{"CLIENTE", "Mercado"}}), 1);
    w.Grava(dir.filePath("termo-1.docx"));
    // The text after the marker in its last run is kept, and the field code does not show up in
    // the extracted text.
    EXPECT_EQ(edoc::TextoDocumento(dir.filePath("termo-1.docx")), "Contratante: Mercado fim\ncampo");

    GravaZip(dir.filePath("outro.zip"), {{"leia.txt", "x"}});
    // A readable zip that holds neither kind of document is refused just like a missing file.
    EXPECT_THROW(edoc::DocumentoMalaDireta(dir.filePath("outro.zip")), Error);
    EXPECT_THROW(edoc::DocumentoMalaDireta(dir.filePath("nao-existe.odt")), Error);
}

// A queue that empties by one job per look.
class FilaFalsa : public edoc::Spooler {
public:
    QString impressora = "PDF";
    // Answers handed out from the front, one per look; nullopt stands for a queue that cannot be
    // read.
    std::vector<std::optional<int>> respostas;
    // The printer names asked for, in order.
    QStringList perguntas;
    QString ImpressoraPadrao() override { return impressora; }
    std::optional<int> TrabalhosNaFila(const QString &nome) override
    {
        perguntas << nome;
        // A used-up script reads as an empty queue, so a wait that looks more often than expected
        // still ends.
        if (respostas.empty())
            return 0;
        const std::optional<int> r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
    void Imprime(const QString &, const QString &, int) override {}
};

TEST_F(Modelos, ThePrintWaitsWhileTheQueueHoldsJobsWithinItsLimit)
{
    struct Caso {
        std::vector<std::optional<int>> fila;
        int limite;
        bool esvaziou;
        int dormido;
    };
    // With {2, 1, 0} the wait sleeps 500 and sees 2, sleeps 500 and sees 1, sleeps 500 and sees 0:
    // 1500 in all. With a limit of 1500 and a queue stuck at 3, it gives up after the third sleep
    // and returns false.
    const Caso casos[] = {
        {{2, 1, 0}, 10000, true, 1500},     // 500 first, then one step per look with jobs
        {{0}, 10000, true, 500},
        {{std::nullopt, 3}, 10000, true, 500},   // a queue that cannot be read ends the wait
        {{3, 3, 3, 3, 3, 3}, 1500, false, 1500},
    };
    for (const Caso &c : casos) {
        auto fila = std::make_unique<FilaFalsa>();
        fila->respostas = c.fila;
        // Taken before the move, because the spooler slot owns the fake afterwards. The reference
        // is valid only until the nullptr install at the end of the loop, so perguntas is read
        // before that.
        FilaFalsa &f = *fila;
        edoc::InstalaSpooler(std::move(fila));
        int dormido = 0;
        // The sleep is passed in as a function that merely adds up milliseconds, so no real time
        // passes.
        EXPECT_EQ(edoc::EsperaFilaVazia("LX300", c.limite, [&](int ms) { dormido += ms; }), c.esvaziou);
        EXPECT_EQ(dormido, c.dormido);
        // The fake's default printer is "PDF", so this shows that the name given was asked for.
        // value(0) yields an empty string if nothing was asked.
        EXPECT_EQ(f.perguntas.value(0), "LX300");
        edoc::InstalaSpooler(nullptr);
    }
}

// Uses printer names of its own, since registered forms are shared state that no fixture clears
// here.
TEST(PapelImpressora, AFormOfEachNameInThousandthsOfAMillimetre)
{
    edoc::RegistraFormularioPapel("P1", {"Custom", 180000, 180000});
    edoc::RegistraFormularioPapel("P1", {"Outro", 100000, 50000});
    edoc::RegistraFormularioPapel("P1", {"Custom", 180000, 180000});
    EXPECT_EQ(edoc::QuantidadeFormulariosPapel("P1"), 2);
    // Custom was registered first but now stands second of two: registering a name again puts it
    // behind Outro instead of adding a third form.
    EXPECT_EQ(edoc::PosicaoFormularioPapel("P1", "Custom"), 2);
    // The form must be selected before the media option can name it; P2, with no form at all,
    // gives an empty option.
    edoc::SelecionaFormularioPapel("P1", "Custom");
    EXPECT_EQ(edoc::OpcaoMidia("P1"), "media=Custom.180x180mm");
    EXPECT_TRUE(edoc::OpcaoMidia("P2").isEmpty());
    // Selecting a name never registered for this printer raises an error.
    EXPECT_THROW(edoc::SelecionaFormularioPapel("P1", "Nenhum"), Error);
}

} // namespace
