// Payment receipts of the titles selected in the title list, by the
// configured layout, and the cheque request.
#include "EditorTituloFixture.h"

#include "framework/db/Format.h"
#include "framework/report/Report.h"
#include "framework/report/tests/ReportTestUtil.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "payables/TituloPagarRecibo.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include <QItemSelectionModel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::usuario;

namespace {

// Clicks the receipt and cheque request buttons of the title list and checks the text of the PDFs
// that result. A test stores titles and payments, sets the layout in the configuration, opens the
// list with its rows selected and only then clicks, because the click works on the selection and
// configuration of that moment. The recibo helper answers the dialogs and returns the pages as
// text, or an empty list when the preview never came up. Where a layout has to print the amount
// paid, the title's own amount is different, so the two cannot be confused.
class RecibosTest : public EditorTituloTest {
protected:
    // The base fixture runs first, since the updates need its company 1 and supplier 100 to exist.
    // Settlement type 1 is the one every row written by pagamento refers to, and the cities and
    // registration numbers are there to be found again in the printed text.
    void SetUp() override
    {
        EditorTituloTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (1, 'Transferência', 1, 'B');
UPDATE orvik_fis.empresa SET cidade = 'Campo Grande', uf = 'MS', cgc = '12345678000190' WHERE codigo_empresa = 1;
UPDATE orvik_mat.fornecedor SET cidade = 'Dourados', cgc = '98765432000110' WHERE codigo_fornecedor = 100;
)SQL");
    }

    // Sets the layout the button will use. A null nome stores SQL NULL, without quotes, which is
    // how a test asks for the receipt printed when no layout is configured.
    void layout(const char *nome)
    {
        exec(QStringLiteral("UPDATE orvik.config_orvik SET imprime_recibo_pagar = %1")
                 .arg(nome ? QStringLiteral("'%1'").arg(QLatin1String(nome)) : QStringLiteral("NULL")));
    }

    // The one valor fills the paid, net and gross amounts alike, so a receipt shows the same
    // figure whichever of the three it reads. The title's own amount and settlement date are left
    // alone: a test that wants a settled title must set data_baixa itself.
    void pagamento(int titulo, const char *data, int valor)
    {
        exec(QStringLiteral("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, codigo_tipo_baixa, "
                            "usuario, valor_pago, valor_liquido, valor_bruto) VALUES (%1, DATE '%2', 1, 'caixa', %3, %3, %3)")
                 .arg(titulo)
                 .arg(QLatin1String(data))
                 .arg(valor));
    }

    // The list on every title of company 1 with `chaves` selected and the first of them current.
    TF_Titulo_Pagar &seleciona(const QList<qint64> &chaves)
    {
        TF_Titulo_Pagar &l = *lista;
        l.AbreTitulos(0, 1, "S", "S", "S");
        Query &q = *l.Q_TituloPagar;
        QList<int> linhas;
        // RecNo counts from 1 and the grid model's rows from 0, so the title in record 3 is row 2.
        // The rows are gathered during the scan and selected afterwards, because the scan itself
        // moves the cursor.
        for (q.First(); !q.Eof(); q.Next())
            if (chaves.contains(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger()))
                linhas << q.RecNo() - 1;
        // The scan leaves the query at its end, so the cursor is brought back to a selected title.
        // With no matching title it stays there and nothing is selected, which is the state the
        // "nothing selected" refusal needs.
        if (!linhas.isEmpty())
            q.SetRecNo(linhas.first() + 1);
        QItemSelectionModel *selecao = l.DBGrid1->selectionModel();
        // Cleared after the cursor has moved, so that the selection holds exactly the requested
        // rows and nothing left by an earlier call or by the move.
        selecao->clearSelection();
        for (int linha : linhas)
            selecao->select(l.DBGrid1->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return l;
    }

    // "&Recibo" with the preview closed at once; the receipt's PDF text, page by page.
    QStringList recibo(const char *nome, const std::function<void(QDialog &)> &dialogo = {})
    {
        // The hooks answer the dialogs in the order they are queued: the date dialog, for the
        // layouts that ask for a date, and then the preview. Queued the other way round, the
        // preview's answer would be spent on the date dialog.
        ModalScript modal;
        if (dialogo)
            modal.then([&](QDialog &d) { dialogo(d); });
        modal.then([](QDialog &d) { d.done(mrOk); });
        usuario([&] { lista->B_Recibo->Click(); });
        // A refused receipt opens no preview and leaves its hook pending. The empty list then
        // fails the caller's page count, which prints the messages collected so far.
        if (modal.pendingHooks() != 0)
            return {};
        QTemporaryDir dir;
        const QString pdf = dir.filePath("recibo.pdf");
        // The PDF comes from a report built again after the click, not from the preview itself.
        // The click follows the configured layout and this call follows nome, so both must name
        // the same one; the form must also still exist once its dialog has closed.
        F_Titulo_Pagar_DataPagamento->MontaRecibo(QLatin1String(nome))->ExportPdf(pdf);
        // If the page count cannot be read, captured(1) is empty and converts to 0, so the loop
        // below does not run and the result is an empty list.
        const QRegularExpressionMatch total =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(report::testing::PdfInfo(pdf));
        QStringList paginas;
        for (int p = 1; p <= total.captured(1).toInt(); ++p)
            paginas << report::testing::PdfText(pdf, p);
        // With the variable set, the PDF is kept for viewing before the temporary directory is
        // deleted. QFile::copy does not overwrite, so a picture already in that folder under the
        // same layout name stays.
        if (const QString snaps = qEnvironmentVariable("ORVIK_TEST_PICTURES"); !snaps.isEmpty())
            QFile::copy(pdf, snaps + "/recibo_" + QLatin1String(nome) + ".pdf");
        return paginas;
    }
};

// The date dialog confirmed with `texto` (ISO), or with the date it offers.
std::function<void(QDialog &)> data(const char *texto)
{
    // The lambda keeps the pointer and not the text, so texto must outlive the dialog; string
    // literals do. The cast requires that the hook be queued for the date dialog and for no other.
    return [texto](QDialog &d) {
        auto &dp = static_cast<TF_Titulo_Pagar_DataPagamento &>(d);
        if (texto)
            dp.data_pagamento->SetDate(QDate::fromString(QLatin1String(texto), Qt::ISODate));
        dp.B_OK->Click();
    };
}

TEST_F(RecibosTest, TheRefusalsOfAReceipt)
{
    // The title has no payment at all, so each layout has a reason to refuse. Layouts C and D go
    // by a date and their message speaks of the day; B, E and F name the title.
    Titulo(300, 1, 11, "R-1", hoje.addDays(10), "valor = 500");
    cria();
    MessageScript mensagens;
    struct Caso {
        const char *layout;
        bool seleciona;
        const char *mensagem;
    } const casos[] = {
        {"LAYOUT_B", false, "ATENÇÃO: É necessário selecionar o(s) Título(s) !"},
        {"LAYOUT_C", true, "Não existe Pagamento nesta data!"},
        {"LAYOUT_D", true, "Não existe Pagamento nesta data!"},
        {"LAYOUT_B", true, "Não existe pagamento para o título R-1!"},
        {"LAYOUT_E", true, "Não existe pagamento para o título R-1!"},
        {"LAYOUT_F", true, "Não existe pagamento para o título R-1!"},
    };
    for (const Caso &c : casos) {
        layout(c.layout);
        seleciona(c.seleciona ? QList<qint64>{300} : QList<qint64>{});
        // Without this a case that shows no message would pass or fail on the text left by the
        // case before it.
        mensagens.clear();
        usuario([&] { lista->B_Recibo->Click(); });
        ASSERT_TRUE(mensagens.last()) << c.layout;
        EXPECT_EQ(mensagens.last()->text.toStdString(), c.mensagem) << c.layout;
    }
}

TEST_F(RecibosTest, AnEmptyDateIsRefusedByTheDialog)
{
    Titulo(301, 1, 11, "R-2", hoje.addDays(10), "valor = 500");
    pagamento(301, "2025-03-01", 200);
    layout("LAYOUT_C");
    cria();
    seleciona({301});
    MessageScript mensagens;
    QString oferecida;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &dp = static_cast<TF_Titulo_Pagar_DataPagamento &>(d);
        // The only payment is of 1 March 2025, and that is the date the dialog should offer before
        // anything is typed.
        oferecida = dp.data_pagamento->text();
        dp.data_pagamento->clear();
        usuario([&] { dp.B_OK->Click(); });
        // The refused OK leaves the dialog open, so it is cancelled here to let the click return.
        d.done(mrCancel);
    });
    usuario([&] { lista->B_Recibo->Click(); });
    EXPECT_EQ(oferecida, "01/03/2025");
    EXPECT_EQ(mensagens.last()->text.toStdString(), "Informe uma data válida !");
    EXPECT_EQ(modal.pendingHooks(), 0);
}

TEST_F(RecibosTest, LayoutBPrintsWhatWasPaidToEachPartyInFiguresAndWords)
{
    Titulo(310, 1, 11, "B-1", hoje.addDays(10), "valor = 500");
    Titulo(311, 1, 11, "B-2", hoje.addDays(10), "valor = 80, codigo_fornecedor = 103");
    // Title 310 is worth 500 with 300 paid, and 311 is worth 80 with 50 paid. The suppliers
    // differ, so two pages are expected, and 311 comes first although its key is higher.
    pagamento(310, "2025-03-01", 300);
    pagamento(311, "2025-03-02", 50);
    layout("LAYOUT_B");
    cria();
    seleciona({310, 311});
    MessageScript mensagens;
    const QStringList paginas = recibo("LAYOUT_B");
    ASSERT_EQ(paginas.size(), 2) << mensagens.texts().join("\n").toStdString();
    // By name: "Favorecido Um" first.
    EXPECT_TRUE(paginas[0].contains("Favorecido Um")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("50,00"));
    EXPECT_TRUE(paginas[0].contains("(cinquenta reais)")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains("Fornecedor Bom"));
    EXPECT_TRUE(paginas[1].contains("300,00"));
    EXPECT_TRUE(paginas[1].contains("(trezentos reais)")) << paginas[1].toStdString();
    EXPECT_FALSE(paginas[1].contains("quinhentos"));
    for (const char *t : {"Recibo", "Valor Recebido", "DECLARO, para os devidos fins de direito, ter recebido da firma",
                          "Frigorífico Um", "B-1", "1ª Via", "2ª Via", "Dourados"})
        EXPECT_TRUE(paginas[1].contains(QString::fromUtf8(t))) << t;
}

TEST_F(RecibosTest, LayoutCTellsAFinalPaymentFromAPartialOne)
{
    // Settled on 10 March by the second of two payments. That day's receipt is therefore the final
    // one, for 300, while the receipt of 1 March is partial, for 200.
    Titulo(320, 1, 11, "C-1", hoje.addDays(10), "valor = 500, data_baixa = DATE '2025-03-10'");
    pagamento(320, "2025-03-01", 200);
    pagamento(320, "2025-03-10", 300);
    layout("LAYOUT_C");
    cria();
    seleciona({320});
    MessageScript mensagens;
    // The offered date is accepted as it stands; the final wording and 300,00 show that it was the
    // later payment's day.
    QStringList paginas = recibo("LAYOUT_C", data(nullptr));
    ASSERT_EQ(paginas.size(), 1) << mensagens.texts().join("\n").toStdString();
    EXPECT_TRUE(paginas[0].contains("referente ao pagamento final do(s):")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("300,00"));
    EXPECT_TRUE(paginas[0].contains("Através das formas de pagamento:"));
    paginas = recibo("LAYOUT_C", data("2025-03-01"));
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains("referente ao pagamento parcial do(s):")) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[0].contains("(duzentos reais)"));
}

TEST_F(RecibosTest, LayoutFClosesShortForAnOpenTitleAndLayoutAPrintsWithoutPayments)
{
    Titulo(330, 1, 11, "F-1", hoje.addDays(10), "valor = 500");
    pagamento(330, "2025-03-01", 120);
    Titulo(331, 1, 11, "A-1", hoje.addDays(10), "valor = 75");
    cria();
    MessageScript mensagens;
    layout("LAYOUT_F");
    seleciona({330});
    QStringList paginas = recibo("LAYOUT_F");
    ASSERT_EQ(paginas.size(), 1) << mensagens.texts().join("\n").toStdString();
    EXPECT_TRUE(paginas[0].contains("Por ser verdade, firmo o presente recibo.")) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains("irrevogável"));
    EXPECT_TRUE(paginas[0].contains("Através das formas de Pagamento:"));
    EXPECT_TRUE(paginas[0].contains("12.345.678/0001-90"));
    // With no layout configured the click still has to reach a preview, and the text is then read
    // from LAYOUT_A. Title 331 has no payment, so the 75,00 can only be the title's own amount.
    layout(nullptr);
    seleciona({331});
    paginas = recibo("LAYOUT_A");
    ASSERT_EQ(paginas.size(), 1) << mensagens.texts().join("\n").toStdString();
    for (const char *t : {"ACRÉSCIMOS", "A-1", "Recebemos de FRIGORÍFICO UM", "(setenta e cinco reais)", "75,00"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t))) << t << "\n" << paginas[0].toStdString();
}

TEST_F(RecibosTest, LayoutDListsEveryPaymentOfTheDayOnOneCopyAndLayoutEAddsTheDueDates)
{
    // Six payments on one day: more lines than layout C's four.
    Titulo(350, 1, 11, "D-1", hoje.addDays(10), "valor = 600");
    // Pays 10, 20, 30, 40, 50 and 60, which add up to the 210,00 expected below. The 99 paid a day
    // earlier must appear neither as a line nor in the total.
    for (int i = 1; i <= 6; ++i)
        pagamento(350, "2025-03-05", 10 * i);
    pagamento(350, "2025-03-04", 99);
    // The due date is fixed, unlike in the other tests, so that it can be looked for as literal
    // text.
    Titulo(351, 1, 11, "E-1", QDate(2031, 4, 30), "valor = 500, data_emissao = DATE '2025-02-20'");
    pagamento(351, "2025-03-01", 120);
    cria();
    MessageScript mensagens;
    layout("LAYOUT_D");
    seleciona({350});
    QStringList paginas = recibo("LAYOUT_D", data("2025-03-05"));
    ASSERT_EQ(paginas.size(), 1) << mensagens.texts().join("\n").toStdString();
    const QString d = paginas[0];
    EXPECT_EQ(d.count(QStringLiteral("DECLARO")), 1) << d.toStdString();
    EXPECT_FALSE(d.contains(QString::fromUtf8("1ª Via")));
    EXPECT_EQ(d.count(QStringLiteral("no valor de")), 6) << d.toStdString();
    for (const char *t : {"10,00", "60,00", "210,00", "(duzentos e dez reais)", "Através das formas de pagamento:"})
        EXPECT_TRUE(d.contains(QString::fromUtf8(t))) << t << "\n" << d.toStdString();
    EXPECT_FALSE(d.contains("99,00"));
    EXPECT_FALSE(d.contains(QString::fromUtf8("Observações:")));

    layout("LAYOUT_E");
    seleciona({351});
    paginas = recibo("LAYOUT_E");
    ASSERT_EQ(paginas.size(), 1) << mensagens.texts().join("\n").toStdString();
    const QString e = paginas[0];
    // Two copies share the page, so the label and the date each appear twice.
    EXPECT_EQ(e.count(QStringLiteral("Vencimento(s):")), 2) << e.toStdString();
    EXPECT_EQ(e.count(QStringLiteral("30/04/2031")), 2);
    for (const char *t : {"120,00", "(cento e vinte reais)", "E-1", "20/02/2025", "1ª Via", "2ª Via"})
        EXPECT_TRUE(e.contains(QString::fromUtf8(t))) << t << "\n" << e.toStdString();
    EXPECT_FALSE(e.contains("500,00"));
    EXPECT_FALSE(e.contains("quinhentos"));
}

// The arguments are the number of payments, the settlement date and the receipt's date. Without
// payments there is no text. When the two dates agree, one payment is "total" and more than one is
// "final"; a different or missing settlement date makes it "parcial".
TEST(TextoReferente, ByThePaymentsAndTheSettlementDate)
{
    const QDate dia(2025, 3, 10), outro(2025, 3, 1);
    EXPECT_EQ(payables::TextoReferente(0, dia, dia), "");
    EXPECT_EQ(payables::TextoReferente(1, dia, dia), "referente ao pagamento total do(s):");
    EXPECT_EQ(payables::TextoReferente(1, QDate(), dia), "referente ao pagamento parcial do(s):");
    EXPECT_EQ(payables::TextoReferente(2, dia, dia), "referente ao pagamento final do(s):");
    EXPECT_EQ(payables::TextoReferente(2, dia, outro), "referente ao pagamento parcial do(s):");
}

TEST_F(RecibosTest, AChequeRequestMarksTheTitlesOnlyOncePrinted)
{
    Titulo(340, 1, 11, "Q-1", hoje.addDays(10), "valor = 100");
    Titulo(341, 1, 11, "Q-2", hoje.addDays(12), "valor = 200, desconto = 10");
    Titulo(342, 1, 11, "Q-3", hoje.addDays(14), "valor = 300");
    cria();
    seleciona({340, 341});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cheque.pdf");
    // Must be a reference, since the settings have to reach the printer the list itself prints
    // with. Sending its output to a file lets the test read the page.
    QPrinter &impressora = lista->ImpressoraSolicitacao();
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    // Reads the table and not the grid, so it sees only marks that were really stored. With no
    // marked title the aggregate is NULL, which arrives here as an empty text.
    auto marcados = [this] {
        return scalar("SELECT string_agg(CAST(sequencial_titulo_pagar AS varchar), ',' ORDER BY 1) "
                      "FROM orvik_fin.titulo_pagar WHERE pedido_cheque = 1");
    };
    MessageScript mensagens;
    // Declining the print must leave neither a mark nor a file. The same selection is then
    // printed, so the answer is the only difference between the two clicks.
    mensagens.answerPrint(false);
    usuario([&] { lista->b_solicitacao->Click(); });
    EXPECT_EQ(marcados(), "");
    EXPECT_FALSE(QFile::exists(pdf));
    mensagens.answerPrint(true);
    usuario([&] { lista->b_solicitacao->Click(); });
    EXPECT_EQ(marcados(), "340,341") << mensagens.texts().join("\n").toStdString();
    const QString texto = report::testing::PdfText(pdf);
    // 300,00 is the sum of 100 and 200, and 20,00 is the 10 per cent discount on 200. Q-3 is also
    // worth 300, so its absence is checked separately.
    for (const char *t : {"Solicitação de Cheque", "Q-1", "Q-2", "300,00", "20,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("Q-3"));
}

} // namespace
