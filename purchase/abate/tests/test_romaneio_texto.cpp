// The lot tab's print button and its text sheets: the dispatch on the
// configured layout, the carcass weighing sheet (default, variants A to D,
// without destination), the slaughter romaneio sheets I and J to the printer
// or to a text file, and the hidden entry that shows the weighing generator.
#include "AbateFixture.h"

#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/report/RDprint.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ToolBar.h"
#include "purchase/abate/ImpressaoRomaneio.h"
#include "purchase/abate/FolhaTexto.h"
#include "purchase/abate/RelatorioPesagensTexto.h"
#include "purchase/abate/RomaneioAbateTexto.h"
#include "purchase/abate/RomaneioPesagemTexto.h"

#include <QDir>
#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

using namespace orvik;
using namespace purchase;
using namespace purchase::testing;

namespace {

// Most tests here follow one path: layout() stores the configured keys, imprime() clicks the print
// button and captures the page before anything is printed, and linha() picks single lines from it.
// The sheets that go to a text file or a bare RDprint are called directly instead.
class RomaneioTextoTest : public AbateTest {
protected:
    // Carcass 2 is registered first and carcass 1 second, so that weighing order and slaughter
    // order differ, and carcass 3 is not registered at all. Only carcass 2 has a discount, 10 %.
    // The abbreviation MI is given to typification 1 alone, which leaves that column blank for the
    // cow.
    void SetUp() override
    {
        AbateTest::SetUp();
        exec(R"SQL(
UPDATE orvik_pec.tipificacao_gado SET sigla = 'MI' WHERE id_tipificacao_gado = 1;
UPDATE orvik_pec.lote_abate SET data_inicio = TIMESTAMP '2026-03-04 05:06:00' WHERE id_lote_abate = 31;
UPDATE orvik_pec.ordem_compra_gado SET observacao = 'Chegou bem' WHERE id_ordem_compra_gado = 1;
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
  id_qualidade_carcaca, id_classificacao_pesagem, numero_carcaca1, numero_carcaca2, peso1, peso2,
  percentual_desconto_peso) VALUES
  (1, 31, 71, 1, 1, 1, 1, 2, 125.5, 125, 0), (2, 31, 71, 1, 1, 3, 3, 4, 160, 161, 10), (3, 31, 72, 2, 1, 2, 5, 6, 100, 101, 0);
INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate)
  VALUES (1, 31, 2, 1), (2, 31, 1, 2);
)SQL");
    }

    // Replaces the whole configuration row. The first key chooses the sheet the print button
    // produces and the second the variant of the weighing sheet. A null pointer is written as an
    // unquoted SQL NULL, meaning no layout configured.
    void layout(const char *romaneio, const char *pesagem = nullptr)
    {
        exec(QString("DELETE FROM orvik.config_orvik; INSERT INTO orvik.config_orvik (layout_romaneio_ordem_compra, "
                     "layout_pesagem_carcaca) VALUES (%1, %2)")
                 .arg(romaneio ? QString("'%1'").arg(romaneio) : "NULL")
                 .arg(pesagem ? QString("'%1'").arg(pesagem) : "NULL"));
    }

    // Clicks the print button of order 1's lots tab; the page image the set-up
    // dialog was shown over (empty when none was shown) and the texts shown.
    std::pair<QStringList, QStringList> imprime()
    {
        QStringList pagina, textos;
        naAbaLotes(1, [&](TF_OrdemCompraDetalhe &e) {
            auto *impressao = e.findChild<TImpressaoRomaneio *>();
            ASSERT_TRUE(impressao);
            MessageScript m;
            ModalScript modal;
            // The step is set before the click because the set-up dialog blocks it. The page is
            // read while that dialog is open, and the dialog is then cancelled so that nothing
            // goes to a printer. If no dialog appears, pagina stays empty, which is how a refused
            // print is recognised.
            modal.then([&](QDialog &d) {
                pagina = impressao->RDprint1->PageImage().split("\r\n");
                d.done(mrCancel);
            });
            try {
                e.SpeedButton3->Click();
            } catch (const AbortException &) {
            }
            textos = m.texts();
        });
        // The list form is freed and its pointer cleared so that a test can print several times in
        // a row.
        lista->Free();
        lista = nullptr;
        return {pagina, textos};
    }

    // The page's line n (1-based), trimmed at the right.
    static QString linha(const QStringList &pagina, int n)
    {
        // A line past the end gives an empty text instead of an invalid access. trimmed() strips
        // both ends, so an indent cannot be checked through this helper.
        return n <= pagina.size() ? pagina.at(n - 1).trimmed() : QString();
    }
};

// No key, an unknown key and LAYOUT_C must all lead to the same sheet. Carcasses come in weighing
// order: carcass 1 is printed first although its sequence, shown at the end of the line, is 0002.
TEST_F(RomaneioTextoTest, DefaultSheetPrintsTheHeaderTheCarcassesAndTheTotals)
{
    for (const char *chave : {"", "layout_x", "LAYOUT_C"}) {
        SCOPED_TRACE(chave);
        // The empty string stands for no key and is passed on as a null pointer.
        layout(*chave ? chave : nullptr, "LAYOUT_C");
        const auto [pagina, textos] = imprime();
        // Later checks need a full page. If none came, the messages shown usually say why, so they
        // are printed with the failure.
        ASSERT_GE(pagina.size(), 20) << textos.join("|").toStdString();
        EXPECT_TRUE(linha(pagina, 2).startsWith("PECUARISTA:  Pecuarista Pessoa")) << linha(pagina, 2).toStdString();
        EXPECT_TRUE(linha(pagina, 2).endsWith("LOTE:L31")) << linha(pagina, 2).toStdString();
        EXPECT_TRUE(linha(pagina, 6).endsWith("DATA:04/03/2026")) << linha(pagina, 6).toStdString();
        EXPECT_TRUE(linha(pagina, 7).endsWith("HORA:05:06")) << linha(pagina, 7).toStdString();
        EXPECT_EQ(linha(pagina, 8), "OBS:         Chegou bem");
        EXPECT_EQ(linha(pagina, 9), QString(74, '-'));
        // One carcass a line, with the registration's sequence.
        EXPECT_EQ(linha(pagina, 10), "0001    125,50                 0002    125,00 = 250,50   Boi       MI 0002");
        // Without a registration the sequence prints as 0000, and the typification column is blank
        // because typification 2 has no abbreviation.
        EXPECT_EQ(linha(pagina, 12), "0005    100,00                 0006    101,00 = 201,00   Vaca         0000");
        // Pieces are half carcasses.
        EXPECT_TRUE(pagina.join("\n").contains("Total Pecas: 00006,")) << pagina.join("\n").toStdString();
        EXPECT_TRUE(pagina.join("\n").contains("RESUMO")) << pagina.join("\n").toStdString();
    }
}

// Runs through variant A, a key in the wrong case, the wrapping of the observation and the page
// break. Each part changes the stored data and prints again, and what one part stores stays for
// the next unless it is overwritten.
TEST_F(RomaneioTextoTest, SheetVariantsAndPageBreak)
{
    // Two carcasses a line; an odd count ends on a line of its own.
    layout(nullptr, "LAYOUT_A");
    auto [pagina, textos] = imprime();
    EXPECT_EQ(linha(pagina, 1), "Frigorifico Um");   // accents transliterated for the printer
    // Carcasses 1 and 2 share the line, and the species is cut to two letters to make room.
    EXPECT_EQ(linha(pagina, 11), "0001 125,50 0002 125,00 = 250,50 Bo MI 0003 160,00 0004 161,00 = 321,00 Bo MI");
    EXPECT_TRUE(linha(pagina, 12).startsWith("0005 100,00 0006 101,00 = 201,00 Va"));
    EXPECT_FALSE(pagina.join("\n").contains("Total Pecas"));
    // The variant key is compared as stored: lower case is the one-per-line form.
    layout(nullptr, "layout_a");
    // The new print is assigned to the same two names, which is why they were not declared const.
    std::tie(pagina, textos) = imprime();
    EXPECT_TRUE(linha(pagina, 10).startsWith("0001    125,50")) << linha(pagina, 10).toStdString();
    // An observation of 75 characters on one line, of 76 on two.
    for (int tamanho : {75, 76}) {
        exec(QString("UPDATE orvik_pec.ordem_compra_gado SET observacao = '%1' WHERE id_ordem_compra_gado = 1")
                 .arg(QString(tamanho - 1, 'x') + "y"));
        std::tie(pagina, textos) = imprime();
        EXPECT_EQ(linha(pagina, 8).length(), tamanho == 75 ? 13 + 75 : 13 + 75) << tamanho;
        EXPECT_EQ(linha(pagina, 9), tamanho == 75 ? QString(74, '-') : QString(13, ' ').append("y").trimmed());
    }
    // A full page at line 64: the next page starts with the carcasses at line 2, no header.
    exec("UPDATE orvik_pec.ordem_compra_gado SET observacao = NULL WHERE id_ordem_compra_gado = 1;"
         "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, peso1, peso2, "
         "numero_carcaca1, numero_carcaca2) SELECT g, 31, 71, 100, 100, 2 * g - 1, 2 * g FROM generate_series(10, 69) g");
    layout(nullptr, "LAYOUT_C");
    std::tie(pagina, textos) = imprime();
    EXPECT_TRUE(linha(pagina, 63).startsWith("0119")) << pagina.join("\n").toStdString();   // the 54th carcass
    // The form feed sits at the start of the next page's first line. The index counts from 0, so
    // 63 means that 63 lines came before it.
    const int ff = pagina.indexOf(QRegularExpression("^\f.*"));
    EXPECT_EQ(ff, 63);   // line 64 is never printed: the next page follows
    ASSERT_GT(ff, 0);
    EXPECT_TRUE(pagina.at(ff + 1).startsWith("0121")) << pagina.at(ff + 1).toStdString();
}

// The weighing sheet, the graphic report and the slaughter text sheet must refuse an empty lot
// alike, with this one message and no set-up dialog.
TEST_F(RomaneioTextoTest, WithoutCarcassesNothingPrints)
{
    // Registrations refer to carcasses, so they are deleted first.
    exec("DELETE FROM orvik_pec.registro_abate; DELETE FROM orvik_pec.carcaca_pesagem");
    for (const char *chave : {"LAYOUT_C", "LAYOUT_H", "LAYOUT_I"}) {
        layout(chave);
        const auto [pagina, textos] = imprime();
        EXPECT_TRUE(pagina.isEmpty()) << chave;
        EXPECT_EQ(textos, QStringList({"Não há dados para impressão do relatório!"})) << chave;
    }
}

// The edit is left unposted on purpose. The lot has no carcasses, so the print itself stops at the
// no-data message, and the note must be saved even then. That is also why no dialog step is
// prepared.
TEST_F(RomaneioTextoTest, PendingLotEditsAreSavedBeforeThePrint)
{
    exec("DELETE FROM orvik_pec.registro_abate; DELETE FROM orvik_pec.carcaca_pesagem");
    layout("LAYOUT_C");
    naAbaLotes(1, [&](TF_OrdemCompraDetalhe &e) {
        e.Q_LoteAbate->Edit();
        e.Q_LoteAbate->FieldByName("OBSERVACOES_ACERTO").SetAsString("anotado");
        MessageScript m;
        e.SpeedButton3->Click();
    });
    EXPECT_EQ(scalar("SELECT observacoes_acerto FROM orvik_pec.lote_abate WHERE id_lote_abate = 31"), "anotado");
}

// The first part reads sheet J from the print button. The second calls the sheet functions with
// false for the printer, once with an empty file name and once with a given one.
TEST_F(RomaneioTextoTest, RomaneioSheetsIAndJToPrinterOrTextFile)
{
    layout("layout_j");
    const auto [pagina, textos] = imprime();
    // Slaughter order; the discounted weights of carcass 2 (10 %) beside the gross ones.
    EXPECT_EQ(linha(pagina, 2).trimmed(), "ROMANEIO DE ABATE");
    // Carcass 2 comes first by its sequence 1. With 10 % off, 160 and 161 become 144 and 144,90,
    // together 288,90, and 288,90 / 15 gives 19,26 arrobas. The arrobas are thus taken from the
    // discounted weight.
    EXPECT_EQ(linha(pagina, 10), "001 Boi       160,00 161,00 321,00 144,00 144,90 288,90 19,26 Macho Int Boi B");
    // Without a discount both groups of weights are the same: 250,50 / 15 = 16,70.
    EXPECT_EQ(linha(pagina, 11), "002 Boi       125,50 125,00 250,50 125,50 125,00 250,50 16,70 Macho Int Boi A");
    // The unregistered carcass prints 000 and goes after the registered ones.
    EXPECT_EQ(linha(pagina, 12), "000 Vaca      100,00 101,00 201,00 100,00 101,00 201,00 13,40 Graxaria  Vaca A");

    // Text-file mode: the file given, or the pack's default name; the bold codes only in the printer's data.
    QTemporaryDir dir;
    const QString antes = QDir::currentPath();
    // The default file name is relative, so the test moves into a temporary directory to keep the
    // file out of the folder it was started from.
    QDir::setCurrent(dir.path());
    // Restores the working directory also when an ASSERT returns early. It is declared after dir
    // and so destroyed before it, which takes the process out of the temporary directory before
    // that is removed.
    struct Volta {
        QString d;
        ~Volta() { QDir::setCurrent(d); }
    } volta{antes};
    report::RDprint rd;
    // With an empty name the sheet goes to RDprint.TXT in the current directory.
    TRomaneioAbateTexto::ImprimeRomaneioAbate(rd, false, QString(), 31);
    QFile padrao(dir.filePath("RDprint.TXT"));
    ASSERT_TRUE(padrao.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(padrao.readAll());
    EXPECT_TRUE(texto.contains("ROMANEIO DE ABATE"));
    // The plain sheet has one group of weights; the discounted group belongs to the other
    // function.
    EXPECT_TRUE(texto.contains("SEQ DESCRICAO BANDA1 BANDA2 PESO   @/CAB   CLASSIFICACAO"));
    EXPECT_FALSE(texto.contains("DESTINO"));
    TRomaneioAbateTexto::ImprimeRomaneioAbateDesconto(rd, false, dir.filePath("lote.txt"), 31);
    EXPECT_TRUE(QFile::exists(dir.filePath("lote.txt")));
    // Both calls must close the printer object they were given, since the caller goes on using it.
    EXPECT_FALSE(rd.IsOpen());
}

// Two passes, without and with the right. In each one the hidden entry is clicked twice, and each
// click asks for the login again. With the right, the first click shows SpeedButton2 and the
// second hides it; without it, the button stays hidden both times.
TEST_F(RomaneioTextoTest, HiddenEntryShowsTheGeneratorOnlyToAUserWithTheRight)
{
    exec("INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username) VALUES (901, 'Gerente', 'GERENTE')");
    for (int direito : {0, 1}) {
        SCOPED_TRACE(direito);
        exec(QString("UPDATE orvik_rh.funcionario SET gera_pesagem_carcaca = %1 WHERE id_funcionario = 901").arg(direito));
        naAbaLotes(1, [&](TF_OrdemCompraDetalhe &e) {
            auto *impressao = e.findChild<TImpressaoRomaneio *>();
            EXPECT_FALSE(e.SpeedButton2->isVisible());
            EXPECT_FALSE(impressao->Visualizar1->isVisible());
            EXPECT_EQ(impressao->Visualizar1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
            for (int vez = 0; vez < 2; ++vez) {
                // A new script for each click, because the login dialog opens every time.
                ModalScript modal;
                modal.then([](QDialog &d) {
                    auto &l = static_cast<TF_LoginFaturamento &>(d);
                    // Typed in lower case although the stored user name is in upper case, so the
                    // login must accept either.
                    l.Edit1->setText("gerente");
                    l.Edit2->clear();
                    QTest::keyClicks(l.Edit2, "gerente123");
                    l.B_Ok->Click();
                });
                impressao->Visualizar1->Click();
                // True only for the first click of a user with the right.
                EXPECT_EQ(e.SpeedButton2->isVisible(), direito == 1 && vez == 0) << vez;
            }
        });
        lista->Free();
        lista = nullptr;
    }
}


// A page holds up to 56 rows a column, 112 in all. What is left for the last page is split evenly,
// with the odd row on the left: 57 gives 29 and 28 instead of 56 and 1, and 170 leaves 58, which
// gives 29 and 29.
TEST_F(RomaneioTextoTest, TwoColumnReportBalancesItsColumnsPageByPage)
{
    struct Caso {
        int carcacas;
        std::vector<std::pair<int, int>> colunas;   // rows left and right, page by page
        int regua;                                  // line of the closing rule on the last page
    };
    const Caso casos[] = {
        {1, {{1, 0}}, 10}, {57, {{29, 28}}, 38}, {113, {{56, 56}, {1, 0}}, 10}, {170, {{56, 56}, {29, 29}}, 38}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.carcacas);
        exec(QString("DELETE FROM orvik_pec.registro_abate; DELETE FROM orvik_pec.carcaca_pesagem;"
                     "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, "
                     "id_qualidade_carcaca, peso1, peso2) SELECT g, 31, 71, 1, 100, 100 FROM generate_series(1, %1) g")
                 .arg(c.carcacas));
        report::RDprint rd;
        // The width is set before the page is opened, and the closing rule checked below is just
        // as wide.
        rd.TamanhoQteColunas = 80;
        rd.Open();
        TFolhaTexto f(rd);
        TRelatorioPesagensTexto::ImprimeRelatorioPesagens(f, 31);
        const QStringList paginas = rd.PageImage().split('\f');
        // The image has been taken, so the open sheet is dropped without being printed.
        rd.Discard();
        ASSERT_EQ(paginas.size(), int(c.colunas.size()));
        for (int p = 0; p < paginas.size(); ++p) {
            const QStringList linhas = paginas.at(p).split("\r\n");
            // The header on every page.
            EXPECT_TRUE(linhas.value(0).contains("RELATORIO DE PESAGENS")) << p;
            int esquerda = 0, direita = 0;
            for (const QString &l : linhas) {
                // A printed line can hold a row in each column, so the two sides are counted
                // separately. The left row starts at the first character and the right one at
                // position 40, where six characters are enough for three digits, two blanks and
                // the B.
                esquerda += QRegularExpression("^\\d{3}  Boi").match(l).hasMatch() ? 1 : 0;
                direita += l.mid(40, 6).contains(QRegularExpression("^\\d{3}  B")) ? 1 : 0;
            }
            EXPECT_EQ(std::make_pair(esquerda, direita), c.colunas.at(size_t(p))) << p;
            if (p == paginas.size() - 1) {
                // regua counts from 1 and the list from 0. value() gives an empty text past the
                // end, so a page that is too short fails the check without an invalid access.
                EXPECT_EQ(linhas.value(c.regua - 1), QString(80, '=')) << paginas.at(p).toStdString();
                EXPECT_TRUE(paginas.at(p).contains("RESUMO DE PESAGENS"));
                EXPECT_TRUE(paginas.at(p).contains(QString("TOTAL GERAL:") ));
            }
        }
    }
    // The e-mailed copy: quantities without decimals.
    QTemporaryDir dir;
    report::RDprint rd;
    // The lot still holds the 170 carcasses of the last case, hence the total 0170.
    TRelatorioPesagensTexto::GeraRelatorioPesagensEmail(rd, false, dir.filePath("g.txt"), 31);
    QFile arquivo(dir.filePath("g.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(arquivo.readAll()).contains(QRegularExpression("TOTAL GERAL:\\s+0170\\s")));
}

} // namespace

namespace {

// Arrobas are kilograms divided by 15: carcass 1 gives 250,50 / 15 = 16,70 and the cow 201 / 15 =
// 13,40. The totals for Boi follow from 250,50 + 321 = 571,50 kg: a mean of 285,75, 38,10 arrobas,
// and 19,05 a head.
TEST_F(RomaneioTextoTest, DetailedSheetListsArrobasAndTheLotPricesByClass)
{
    layout("layout_l", "LAYOUT_A");   // the detailed sheet ignores the variant
    const auto [pagina, textos] = imprime();
    ASSERT_GE(pagina.size(), 40) << textos.join("|").toStdString();
    const QString tudo = pagina.join("\n");
    EXPECT_EQ(linha(pagina, 1), "Frigorifico Um");
    EXPECT_EQ(linha(pagina, 2), "");
    EXPECT_TRUE(linha(pagina, 3).startsWith("PECUARISTA:  Pecuarista Pessoa")) << tudo.toStdString();
    // Only blanks may stand between QUANTIDADE and DATA, so the quantity is expected to be empty.
    EXPECT_TRUE(linha(pagina, 6).contains(QRegularExpression("^QUANTIDADE: +DATA: 04/03/2026 +HORA:05:06$")))
        << linha(pagina, 6).toStdString();
    EXPECT_TRUE(linha(pagina, 8).startsWith("DESTINO:")) << tudo.toStdString();
    EXPECT_EQ(linha(pagina, 9), "OBS:         Chegou bem");
    EXPECT_EQ(linha(pagina, 10), QString(74, '-'));
    EXPECT_EQ(linha(pagina, 11), "Seq.  Especie      Banda A  Peso A   Banda B Peso B =  Total(KG)   Peso @");
    // The number in front is the row's own count, not the slaughter sequence, which for this
    // carcass is 2.
    EXPECT_EQ(linha(pagina, 13), "1     Boi          0001     125,50   0002    125,00 =  250,50      16,70 @");
    EXPECT_EQ(linha(pagina, 15), "3     Vaca         0005     100,00   0006    101,00 =  201,00      13,40 @");
    // No pieces line; per species the arroba totals under the animals line.
    EXPECT_FALSE(tudo.contains("Total Pecas"));
    // The arroba values are placed over the ends of their captions, as the columns of the sheet say.
    EXPECT_TRUE(tudo.contains("QUANT. DE ANIMAIS: 00002,0  TOTAL:    571,50  Kg  MEDIA:    285,75  Kg\n"
                              "                            TOTAL@     38,10  @   MEDIA POR CA    19,05@\n"))
        << tudo.toStdString();
    // Boi A carcass at both prices its class has in the lot (300 on two lines counts once); Boi B has no price.
    EXPECT_TRUE(tudo.contains("CLASSIFICACAO      QTD.        PESO       MEDIA      MEDIA@      VALOR@")) << tudo.toStdString();
    // The single carcass is listed once for each price, so the quantities of these rows cannot be
    // added up to a number of heads.
    EXPECT_TRUE(tudo.contains("Boi A              0001      250,50      250,50       16,70      280,00\n"
                              "Boi A              0001      250,50      250,50       16,70      300,00\n\n"
                              "TIPIFICACAO"))
        << tudo.toStdString();
    // The pattern asks for a four-digit quantity after the name, so only a priced row of the class
    // could match.
    EXPECT_FALSE(tudo.contains(QRegularExpression("Boi B +\\d{4}  ")));
    EXPECT_TRUE(tudo.contains("RESUMO"));
}

// The printed and the e-mailed sheet are made from the same data. Printed, carcass 1 gives half a
// head and 125 kg to Graxaria. E-mailed, it counts whole under side A, so Macho Inteiro has 2
// heads and 250,50 + 321 = 571,50 kg.
TEST_F(RomaneioTextoTest, EmailedSheetCountsWholeCarcassesAndFormatsWithoutDecimals)
{
    layout(nullptr, "LAYOUT_C");
    // Side B of carcass 1 typed apart: the printed sheet counts half a head under each.
    exec("UPDATE orvik_pec.carcaca_pesagem SET id_tipificacao_gado_b = 2 WHERE id_carcaca_pesagem = 1");
    const QStringList impresso = imprime().first;
    EXPECT_TRUE(impresso.join("\n").contains(QRegularExpression("Graxaria\\s+0000,5\\s+125,00"))) << impresso.join("\n").toStdString();

    QTemporaryDir dir;
    report::RDprint rd;
    // Writes the sheet to the named file and returns its lines. It uses EXPECT instead of ASSERT
    // because ASSERT macros return without a value and do not compile in a function that returns
    // one.
    auto gera = [&](const QString &nome) {
        TRomaneioPesagemTexto::GeraRomaneioPesagemEmail(rd, false, dir.filePath(nome), 1, 31);
        EXPECT_FALSE(rd.IsOpen());
        QFile arquivo(dir.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
        return QString::fromUtf8(arquivo.readAll()).split("\r\n");
    };
    const QStringList pagina = gera("lote.txt");
    const QString tudo = pagina.join("\n");
    EXPECT_TRUE(linha(pagina, 1).isEmpty());
    EXPECT_TRUE(linha(pagina, 3).endsWith("OC:  1")) << linha(pagina, 3).toStdString();   // no SEQUENCIA
    EXPECT_TRUE(linha(pagina, 5).contains(QRegularExpression("DATA: 04/03/2026 +HORA:05:06$"))) << linha(pagina, 5).toStdString();
    EXPECT_TRUE(linha(pagina, 7).startsWith("DESTINO:"));
    // This line ends at the abbreviation; the e-mailed sheet leaves out the slaughter sequence.
    EXPECT_EQ(linha(pagina, 10), "0001    125,50                 0002    125,00 = 250,50   Boi        MI");
    EXPECT_TRUE(tudo.contains("Total Pecas: 00006 ")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(QRegularExpression("QUANT. DE ANIMAIS:   00002  TOTAL:\\s+571,50  Kg"))) << tudo.toStdString();
    // The whole carcass under its side-A typification.
    EXPECT_TRUE(tudo.contains(QRegularExpression("Macho Inteiro\\s+0002\\s+571,50\n"))) << tudo.toStdString();
    // A row of 0000 here would be the half head of side B, cut off by the format without decimals.
    EXPECT_FALSE(tudo.contains(QRegularExpression("Graxaria\\s+0000")));

    // A lot without start: the order's slaughter date and "00:00".
    exec("UPDATE orvik_pec.lote_abate SET data_inicio = NULL WHERE id_lote_abate = 31");
    // A second file from the same RDprint, after the start was cleared. The order's slaughter date
    // is expected to be today, so the check takes the current date.
    const QStringList semInicio = gera("sem_inicio.txt");
    EXPECT_TRUE(linha(semInicio, 5).contains(
        QRegularExpression("DATA: " + QDate::currentDate().toString("dd/MM/yyyy") + " +HORA:00:00$")))
        << linha(semInicio, 5).toStdString();
}

} // namespace
