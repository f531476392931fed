// Conversion of titles into new ones: the proposals of the new titles, the
// checks before a post and on OK, the conversion written on OK (which settles
// the origin titles), Cancel, and the promissory note of a new title.
#include "LiquidacaoFixture.h"

#include "framework/db/Errors.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/ToolBar.h"
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "framework/report/Report.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::LiquidacaoTest;

namespace {

// Converts two titles of 600 into new ones and checks both the windows and the tables. Baixa shows
// the conversion window, and within its steps Novo opens the editor of a new title, which Completa
// fills. A new title is stored when its editor saves it; OK writes the conversion and settles the
// origins, while Cancel deletes the saved titles. Destinos reads the new titles back. The last
// test leaves these windows aside and prints the promissory note to a PDF.
class Conversao : public LiquidacaoTest {
protected:
    void SetUp() override
    {
        LiquidacaoTest::SetUp();
        Titulo(1, 1, "600-1", hoje, "valor = 600");
        Titulo(2, 1, "600-2", hoje, "valor = 600");
        // Titles 1 and 2 were stored with fixed keys. Moving the sequence on makes the next key
        // 101, so the new titles cannot collide with them.
        exec("SELECT setval('orvik_fin.sq_titulo_receber', 100)");
    }

    void Baixa(const QList<qint64> &chaves, const std::function<void(TF_Recebimento_Titulo_Conversao &)> &passo)
    {
        BaixaPor<TF_Recebimento_Titulo_Conversao>(6, chaves, passo);
    }

    // "&Adiciona": `passo` acts on the editor; saved unless it closed.
    void Novo(TF_Recebimento_Titulo_Conversao &f, const std::function<void(TF_Recebimento_Titulo_Conversao_Detalhe &)> &passo)
    {
        ModalScript modal;
        // Queued before the click, which returns only after the modal editor closes.
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Recebimento_Titulo_Conversao_Detalhe &>(d);
            ativa(&e);
            passo(e);
            // Steps that leave through B_Sair have closed the editor, and nothing is saved then.
            if (e.isVisible())
                e.B_Grava->Click();
        });
        f.b_adiciona->Click();
        // Fails if the button opened no editor, in which case the steps would never have run.
        EXPECT_EQ(modal.pendingHooks(), 0);
    }

    // Sets the species and both due dates. A negative `valor` keeps the amount the editor
    // proposed, while zero would be written as an amount.
    static void Completa(TF_Recebimento_Titulo_Conversao_Detalhe &e, double valor)
    {
        Query &t = *e.MainTable;
        t.FieldByName("CODIGO_ESPECIE").SetAsString("DUP");
        t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(QDate(2027, 3, 5));
        t.FieldByName("DATA_VENCIMENTO").SetAsDate(QDate(2027, 3, 5));
        if (valor >= 0)
            t.FieldByName("VALOR").SetAsFloat(valor);
    }

    QString Destinos()
    {
        // Keys above 2 leave the two origin titles out. Ordering by key lists the new ones as they
        // were created.
        return scalar("SELECT STRING_AGG(CONCAT_WS('|', valor, origem, codigo_cliente, codigo_empresa, numero_titulo_banco), ';' "
                      "ORDER BY sequencial_titulo_receber) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber > 2");
    }
};

TEST_F(Conversao, NewTitlesProposeWhatIsLeftAndOkConvertsTheOrigins)
{
    MessageScript mensagens;
    // Answers No to the question about changed data and leaves other messages to the script.
    mensagens.responder = [](const ShownMessage &m) -> std::optional<int> {
        if (m.text.startsWith("Dados alterados"))
            return mrNo;
        return std::nullopt;
    };
    Baixa({1, 2}, [&](TF_Recebimento_Titulo_Conversao &f) {
        EXPECT_EQ(f.lbCliente->text(), "10 - Açougue Central Ltda");
        EXPECT_EQ(f.lbTotalOrigem->text(), "1.200,00");
        Novo(f, [&](TF_Recebimento_Titulo_Conversao_Detalhe &e) {
            Query &t = *e.MainTable;
            // The proposal is the origin total less the new titles already saved: 1200 here, 1200
            // - 500 = 700 for the second, and 0 for the third.
            EXPECT_EQ(t.FieldByName("VALOR").AsFloat(), 1200.0);
            // No species 'NPR' here: the species starts empty.
            EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE").AsString(), "");
            EXPECT_EQ(t.FieldByName("ORIGEM").AsString(), "D");
            // A new title starts with its own key as its number.
            EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), t.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString());
            EXPECT_EQ(t.FieldByName("DATA_EMISSAO").AsDate(), hoje);
            Completa(e, 500);
            SavePicture(&e, "recebimento_titulo_conversao_detalhe");
        });
        Novo(f, [&](TF_Recebimento_Titulo_Conversao_Detalhe &e) {
            EXPECT_EQ(e.MainTable->FieldByName("VALOR").AsFloat(), 700.0);
            // -1 keeps the proposed 700, so the two new titles add up to exactly 1200.
            Completa(e, -1);
        });
        Novo(f, [&](TF_Recebimento_Titulo_Conversao_Detalhe &e) {
            EXPECT_EQ(e.MainTable->FieldByName("VALOR").AsFloat(), 0.0);
            // The third title is left unsaved. The total below stays at 1.200,00 and Destinos
            // lists two titles.
            e.B_Sair->Click();
        });
        EXPECT_EQ(f.lbTotalTitulo->text(), "1.200,00");
        SavePicture(&f, "recebimento_titulo_conversao");
        f.B_OK->Click();
    });
    EXPECT_EQ(Destinos(), "500.00|D|10|1|.;700.00|D|10|1|.");
    // COUNT of a column skips nulls: of four items, two name an origin title and two a new one.
    EXPECT_EQ(scalar("SELECT COUNT(*) || '|' || COUNT(sequencial_titulo_origem) || '|' || COUNT(sequencial_titulo_destino) "
                     "FROM orvik_fin.item_conversao_receber"),
              "4|2|2");
    EXPECT_EQ(scalar("SELECT codigo_cliente || '|' || (data = CURRENT_DATE) FROM orvik_fin.conversao_titulo_receber"),
              "10|true");
    // The origin titles are settled by the conversion.
    EXPECT_EQ(scalar("SELECT STRING_AGG(codigo_tipo_baixa || ':' || valor_recebido, ',' ORDER BY sequencial_titulo_receber) "
                     "FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber <= 2"),
              "V:600.00,V:600.00");
}

TEST_F(Conversao, TheChecksStopTheWrongTitlesAndCancelDeletesTheSavedOnes)
{
    // With this species present the editor proposes it together with its description; the test
    // above shows the empty start without it.
    exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES "
         "(13, 'NPR', 'Nota Promissória')");
    MessageScript mensagens;
    Baixa({1, 2}, [&](TF_Recebimento_Titulo_Conversao &f) {
        Novo(f, [&](TF_Recebimento_Titulo_Conversao_Detalhe &e) {
            Query &t = *e.MainTable;
            EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE").AsString(), "NPR");
            EXPECT_EQ(t.FieldByName("DESCRICAO_ESPECIE_TITULO").AsString(), "Nota Promissória");
            t.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(QDate(2027, 3, 5));
            t.FieldByName("DATA_VENCIMENTO").SetAsDate(QDate(2027, 3, 5));
            t.FieldByName("VALOR").SetAsFloat(1000);
            // An expense code of a group other than revenue is refused.
            t.FieldByName("CODIGO_EMPENHO").SetAsInteger(200);
            // The handler is called directly so that its exception can be checked. The editor
            // stays open, and a valid code set below lets Novo save the title.
            EXPECT_THROW(e.B_GravaClick(e.B_Grava), AbortException);
            EXPECT_EQ(mensagens.texts(), QStringList{"O empenho deve pertencer a um grupo de empenho do tipo "
                                                     "'Receitas' ou 'Não Operacionais' !"});
            mensagens.clear();
            t.FieldByName("CODIGO_EMPENHO").SetAsInteger(100);
        });
        Novo(f, [&](TF_Recebimento_Titulo_Conversao_Detalhe &e) { Completa(e, 100); });
        // Two origins and two saved titles: the new ones are in the table before OK, and Cancel
        // has to remove them.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber"), "4");
        // 1.100,00 against 1.200,00.
        EXPECT_THROW(f.B_OKClick(f.B_OK), AbortException);
        // The new titles come to 1000 + 100 = 1100, which is 100 short of the origins.
        EXPECT_EQ(mensagens.texts(), QStringList{"Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser "
                                                 "diferentes !\rProcessamento Cancelado."});
        f.B_Cancela->Click();
    });
    // Back to the two origins, both still open as the last check shows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber"), "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.conversao_titulo_receber"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE data_baixa IS NOT NULL"), "0");
}

TEST_F(Conversao, EmptyListsAreRefused)
{
    MessageScript mensagens;
    Baixa({1}, [&](TF_Recebimento_Titulo_Conversao &f) {
        // The answer is queued before the click that asks the question.
        mensagens.answer(mrYes);
        f.b_exclui_origem->Click();
        EXPECT_EQ(f.lbTotalOrigem->text(), "0,00");
        // The only origin is gone and no new title was added. Totals of 0 and 0 would match, so
        // the empty lists need a refusal of their own.
        EXPECT_THROW(f.B_OKClick(f.B_OK), AbortException);
    });
    EXPECT_EQ(mensagens.texts(), (QStringList{"Deseja excluir registro?", "Dados inválidos ! Processo Cancelado."}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.conversao_titulo_receber"), "0");
}

TEST_F(Conversao, ThePromissoryNoteWritesTheDueDateAndTheAmountInWordsFilledWithAsterisks)
{
    Conecta();
    Titulo(3, 1, "NP-3", QDate(2027, 3, 5), "valor = 1234.56");
    ::LimpaClausulaIn(0);
    TF_RRelatorioNotaPromissoria nota;
    nota.Q_Relatorio->Open();
    // The folder and the PDF in it are deleted at the end of the test, so a copy to keep has to be
    // made before then.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("nota.pdf");
    // Runs a command-line tool and returns what it prints. If the tool is not installed the text
    // is empty, and the checks on it fail.
    auto texto = [&pdf](const QString &programa, const QStringList &argumentos) {
        QProcess p;
        p.start(programa, argumentos);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    // No title listed: an empty page all the same.
    nota.QuickRep->ExportPdf(pdf);
    // simplified() reduces the padding pdfinfo puts after its labels to one space, so the text can
    // be matched.
    EXPECT_TRUE(texto("pdfinfo", {pdf}).simplified().contains("Pages: 1"));

    ::InsereClausulaIn(0, 3);
    // An open query keeps the rows it has read. It must be reopened to see title 3, which has just
    // been listed.
    nota.Q_Relatorio->Close();
    nota.Q_Relatorio->Open();
    nota.QuickRep->ExportPdf(pdf);
    const QString info = texto("pdfinfo", {pdf});
    // 210.08 x 137.58 mm is 595.5 x 390 points.
    const QStringList tamanho = info.simplified().section(QStringLiteral("Page size: "), 1).split(u' ');
    // The size reads "width x height pts", so the split gives the width at 0, "x" at 1 and the
    // height at 2. The assertion keeps at(2) within the list.
    ASSERT_GE(tamanho.size(), 3) << info.toStdString();
    EXPECT_NEAR(tamanho.at(0).toDouble(), 595.5, 1.0);
    EXPECT_NEAR(tamanho.at(2).toDouble(), 390.0, 1.0);
    if (!PicturesFolder().isEmpty())
        QFile::copy(pdf, PicturesFolder() + QStringLiteral("/nota_promissoria.pdf"));
    // The final "-" sends the text to standard output, where the helper reads it.
    const QString t = texto("pdftotext", {"-layout", pdf, "-"});
    // 1234.56 and 5 March 2027 must appear in words, and the amount in figures too. The " * *"
    // after the words is the start of the filling.
    for (const char *parte : {"mil duzentos e trinta e quatro reais e cinquenta e seis centavos * *",
                              "cinco dia(s) do mês de Março do ano de dois mil e vinte e sete * *", "R$1.234,56",
                              "NOTA PROMISSÓRIA", "Açougue Central Ltda", "Número Título", "Valor Liquidado"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(parte))) << parte << "\n" << t.toStdString();
    // Both lines in words end in asterisks.
    EXPECT_TRUE(nota.QRLabelValor2->Caption.endsWith(" *"));
    // The captions are read after the export, when they hold the texts of the title printed last.
    EXPECT_TRUE(nota.QRLabelVencimento1->Caption.endsWith(" *"));
}

} // namespace
