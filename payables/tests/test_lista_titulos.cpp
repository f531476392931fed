// The title list window as a user and its callers drive it: the search panel
// (operators, case, company choice, status boxes), the hidden-list steps of
// the incoming-note editor, the purchase-order editor and the returns wizard
// (insert, save, cancel), the change gate with its audit row, and the listing
// report.
#include "TituloPagarFixture.h"

#include "framework/db/Errors.h"
#include "framework/report/Report.h"
#include "framework/report/tests/ReportTestUtil.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/routines/U_ORVIK.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace orvik;
using payables::testing::TituloPagarTest;

namespace {

// Handling events can post new ones, for instance for layout and painting, so a single pass may
// leave work behind. Three passes are a fixed number, not a wait until nothing is left.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Saves a picture of a window into ORVIK_TEST_PICTURES, when set.
void foto(QWidget &w, const QString &nome)
{
    // Unset or empty means no picture. The folder has to exist already, because saving does not
    // create it.
    const QString pasta = qEnvironmentVariable("ORVIK_TEST_PICTURES");
    if (!pasta.isEmpty())
        w.grab().save(QDir(pasta).filePath(nome + ".png"));
}

// Holds the one list window of a test and puts back the global flag the window may change, so that
// one test does not affect the next.
class ListaTitulosTest : public TituloPagarTest {
protected:
    void SetUp() override
    {
        // The flag is read after the base set-up and before a test creates a window, so it is the
        // value TearDown has to restore.
        TituloPagarTest::SetUp();
        criada = ::GradeEntradaCriada;
    }
    void TearDown() override
    {
        // The window is freed before the base class takes down what it set up, and only if the
        // test created one. The pointer is then cleared so that it does not dangle.
        if (janela)
            janela->Free();
        janela = nullptr;
        ::GradeEntradaCriada = criada;
        TituloPagarTest::TearDown();
    }

    // The list as a caller creates it (hidden), signed in as the buyer.
    TF_Titulo_Pagar &cria()
    {
        // Signing in comes first, since the list depends on the user: a company the buyer may not
        // use yields no titles.
        Entra();
        janela = CreateForm<TF_Titulo_Pagar>();
        // The global points at the same window, so code that goes through it finds this instance.
        // It is the list that the editor's changes have to reach.
        F_Titulo_Pagar = janela;
        return *janela;
    }

    // The list shown, as the host shows it.
    TF_Titulo_Pagar &mostra()
    {
        // Showing is a separate step because the callers' tests use the list hidden; the events
        // are then worked off before a test looks at it.
        cria();
        janela->show();
        settle();
        return *janela;
    }

    // Keys are sorted so that a comparison does not depend on the list's own order. The walk
    // leaves the cursor at the end.
    QList<qint64> chaves()
    {
        QList<qint64> out;
        Query &q = *janela->Q_TituloPagar;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        std::sort(out.begin(), out.end());
        return out;
    }

    // Inserts a title as the incoming-note editor does (neutral selection,
    // insert, the note's columns).
    void insereComoNota(TF_Titulo_Pagar &l, const QString &numero)
    {
        // Leaves the new row in insert state without posting it; the caller shows the editor,
        // which saves or drops it. No test here seeds a title with key 1, so that selection only
        // opens the query for the insert.
        l.Q_Empresa->Open();
        l.AbreTitulos(1, 0);
        l.titulo = true;
        Query &q = *l.Q_TituloPagar;
        q.Insert();
        q.FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(1);
        q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(100);
        q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Fornecedor Bom");
        q.FieldByName("DATA_EMISSAO").SetAsDate(hoje);
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(hoje.addDays(30));
        q.FieldByName("DATA_VENCIMENTO").SetAsDate(hoje.addDays(30));
        q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
        q.FieldByName("ORIGEM").SetAsString("M");
        q.FieldByName("NUMERO_TITULO_BANCO").SetAsString(".");
        q.FieldByName("NUMERO_TITULO").SetAsString(numero);
        q.FieldByName("VALOR").SetAsFloat(250);
        // These settings are made on the editor before it is shown, after the row has been filled.
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
        F_Titulo_Pagar_Detalhe->RG_Origem->setReadOnly(true);
    }

    TF_Titulo_Pagar *janela = nullptr;
    bool criada = false;
};

// One window goes through a chain of searches, so each step starts with the field, word and
// company left by the step before.
TEST_F(ListaTitulosTest, SearchOperatorCaseAndCompanyChoice)
{
    Titulo(20, 1, 11, "XABCY", hoje.addDays(5));
    Titulo(21, 1, 11, "ZZZ", hoje.addDays(5));
    Titulo(22, 2, 11, "ABC", hoje.addDays(5));
    TF_Titulo_Pagar &l = mostra();
    foto(l, "lista_titulos_pagar");
    // Key 0 is the choice of all companies, so title 22 of company 2 is listed too.
    EXPECT_EQ(l.Combo_Empresa->KeyValue().toInt(), 0);
    EXPECT_EQ(chaves(), (QList<qint64>{20, 21, 22}));

    // Field 0 offers the text operators; the value fields only comparisons.
    EXPECT_EQ(l.ComboBox2->currentText(), "Contendo");
    // Entry 9 is one of the value fields: its six operators are comparisons and the first is "=".
    // Going back to entry 0 brings back the text operators for the search below.
    l.ComboBox1->SetItemIndex(9);
    EXPECT_EQ(l.ComboBox2->count(), 6);
    EXPECT_EQ(l.ComboBox2->currentText(), "=");
    l.ComboBox1->SetItemIndex(0);

    // With the upper-case choice "abc" is searched as "%ABC%". The signs on both sides let it
    // match inside XABCY as well as ABC itself, but not ZZZ.
    l.Word_Search->setText("abc");
    l.RB_Maiusculas->setChecked(true);
    l.B_Pesquisa->Click();
    EXPECT_EQ(l.Q_TituloPagar->ParamByName("NUMERO_TITULO").AsString(), "%ABC%");
    EXPECT_EQ(chaves(), (QList<qint64>{20, 22}));
    EXPECT_TRUE(l.Q_TituloPagar->SQL.Text().contains("T.NUMERO_TITULO LIKE ::NUMERO_TITULO") ||
                l.Q_TituloPagar->SQL.Text().contains("T.NUMERO_TITULO LIKE :NUMERO_TITULO"));

    // The company choice keeps the rewritten line.
    ASSERT_TRUE(l.Q_Empresa->Locate("CODIGO_EMPRESA", 1));
    // Setting the key from code does not close a drop-down, so the close-up handler is called by
    // hand. Title 22 drops out because it belongs to company 2.
    l.Combo_Empresa->SetKeyValue(1);
    l.Combo_EmpresaCloseUp(l.Combo_Empresa);
    EXPECT_TRUE(l.Q_TituloPagar->SQL.Text().contains("LIKE"));
    EXPECT_EQ(chaves(), (QList<qint64>{20}));

    // A search starts again from the design text.
    l.Word_Search->setText("");
    // An empty word removes the LIKE condition, but the company choice survives: 21 comes back and
    // 22 does not.
    l.B_Pesquisa->Click();
    EXPECT_FALSE(l.Q_TituloPagar->SQL.Text().contains("LIKE"));
    EXPECT_EQ(chaves(), (QList<qint64>{20, 21}));

    // A value that is not a number: the conversion error, the query closed.
    l.ComboBox1->SetItemIndex(9);
    l.Word_Search->setText("dez");
    // The handler is called directly so that the exception reaches the macro. The query must not
    // stay open with the rows of the earlier search.
    EXPECT_THROW(l.B_PesquisaClick(l.B_Pesquisa), std::exception);
    EXPECT_FALSE(l.Q_TituloPagar->Active());

    // F9 anywhere searches.
    l.Word_Search->setText("");
    // The word is emptied first, or "dez" would fail again. The key goes to the search field and
    // not to the window, which shows that F9 works from a child control. The query was closed, so
    // finding it open proves that a search ran.
    l.activateWindow();
    l.Word_Search->setFocus();
    QTest::keyClick(l.Word_Search, Qt::Key_F9);
    EXPECT_TRUE(l.Q_TituloPagar->Active());
}

TEST_F(ListaTitulosTest, StatusBoxesAreCoupledAndSelect)
{
    Titulo(30, 1, 11, "ABERTO", hoje.addDays(5));
    Titulo(31, 1, 11, "VENCIDO", hoje.addDays(-5));
    Titulo(32, 1, 11, "PAGO", hoje.addDays(-5), "data_baixa = CURRENT_DATE");
    TF_Titulo_Pagar &l = mostra();
    EXPECT_EQ(chaves(), (QList<qint64>{30}));   // "Abertos" alone: open and not yet due

    // A real mouse click near the left edge, where the box is drawn, goes through the same path as
    // a user's click.
    QTest::mouseClick(l.CB_Vencidos, Qt::LeftButton, {}, QPoint(8, l.CB_Vencidos->height() / 2));
    l.B_Pesquisa->Click();
    EXPECT_EQ(chaves(), (QList<qint64>{30, 31}));

    // The liquidated and electronic-payment boxes exclude each other: ticking either one clears
    // the other. The open and overdue boxes stay ticked, so the last search returns all three
    // titles.
    l.CB_Liquidados->SetChecked(true);
    l.CB_PagFor->SetChecked(true);
    EXPECT_TRUE(l.CB_Abertos->Checked());
    EXPECT_TRUE(l.CB_Vencidos->Checked());
    EXPECT_FALSE(l.CB_Liquidados->Checked());
    l.CB_Liquidados->SetChecked(true);
    EXPECT_FALSE(l.CB_PagFor->Checked());
    l.B_Pesquisa->Click();
    EXPECT_EQ(chaves(), (QList<qint64>{30, 31, 32}));
}

TEST_F(ListaTitulosTest, NoteEditorInsertsSavesAndCancels)
{
    TF_Titulo_Pagar &l = cria();
    MessageScript mensagens;
    {
        // Saved: the title is stored and the list names it.
        ModalScript modal;
        // The script has to be queued before ShowModal, which does not return until the editor
        // closes.
        modal.then([](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
            foto(e, "editor_titulo_pagar");
            e.B_Grava->Click();
        });
        insereComoNota(l, "NF-10");
        // The key is given at the insert, before anything is stored. TituloInserido stays 0 until
        // the save, which is how a caller tells a saved title from a cancelled one.
        const qint64 chave = l.Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        EXPECT_GT(chave, 1);
        EXPECT_EQ(l.TituloInserido, 0);
        ShowModal(F_Titulo_Pagar_Detalhe);
        EXPECT_EQ(l.TituloInserido, chave) << mensagens.texts().join("\n").toStdString();
        EXPECT_EQ(l.Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), chave);
        EXPECT_EQ(scalar(QStringLiteral("SELECT numero_titulo || '/' || origem || '/' || valor FROM "
                                        "orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(chave)),
                  "NF-10/M/250.00");
    }
    {
        // Cancelled: nothing stored, no current title.
        ModalScript modal;
        modal.then([](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
            e.B_Sair->Click();
        });
        // The answer is queued before the editor opens, ready for the question asked on leaving
        // with an unsaved row.
        mensagens.answer(mrNo);
        insereComoNota(l, "NF-11");
        ShowModal(F_Titulo_Pagar_Detalhe);
        // The first part left the saved title's key here, so 0 shows that it does not carry over
        // to a cancelled insert.
        EXPECT_EQ(l.TituloInserido, 0);
        EXPECT_TRUE(l.Q_TituloPagar->IsEmpty());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar WHERE numero_titulo = 'NF-11'"), "0");
    }
}

TEST_F(ListaTitulosTest, NoteEditorOpensItsTitleThroughTheChangeGate)
{
    Titulo(40, 1, 11, "NF-40", hoje.addDays(10));
    Titulo(41, 3, 11, "NF-41", hoje.addDays(10));   // a company the buyer may not use
    TF_Titulo_Pagar &l = cria();
    // The list was created but not shown, so the test itself stores the current query text before
    // it calls AbreTitulos.
    l.SQL_INICIAL_Filtro = l.Q_TituloPagar->SQL.Text();
    l.Q_Empresa->Open();
    // Title 41 exists, but it belongs to company 3, so asking for it by key still gives an empty
    // list.
    l.AbreTitulos(41, 0, "S", "S", "S");
    EXPECT_TRUE(l.Q_TituloPagar->IsEmpty());

    l.AbreTitulos(40, 0, "S", "S", "S");
    ASSERT_EQ(chaves(), (QList<qint64>{40}));
    F_Titulo_Pagar_Detalhe->B_Novo->setEnabled(false);
    F_Titulo_Pagar_Detalhe->Novo1->setEnabled(false);
    F_Titulo_Pagar_Detalhe->RG_Origem->setReadOnly(true);
    F_Titulo_Pagar_Detalhe->RG_Origem->setEnabled(false);
    MessageScript mensagens;
    ModalScript modal;
    modal.then([](QDialog &d) {
        auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
        e.MainTable->FieldByName("VALOR").SetAsFloat(180);
        e.B_Grava->Click();
    });
    // With the setting at 0 a change leaves one audit row, and with 1 it leaves none; the title is
    // saved either way. The table is emptied in each pass so that the count covers that pass
    // alone.
    for (const char *ativa : {"0", "1"}) {
        exec(QStringLiteral("UPDATE orvik.config_orvik SET ativa_log_auditoria = %1").arg(ativa));
        exec("DELETE FROM orvik.log_orvik");
        // The step for the first pass was queued before the loop. The second needs its own, since
        // each opening of the editor uses up one.
        if (QLatin1String(ativa) == "1")
            modal.then([](QDialog &d) {
                auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
                e.MainTable->FieldByName("VALOR").SetAsFloat(190);
                e.B_Grava->Click();
            });
        l.B_Altera->Click();
        if (QLatin1String(ativa) == "0") {
            EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 40"),
                      "180.00");
            // The audit row holds the title as it was before the edit: the value reads 100,00
            // although 180 has been stored by then. The action is the button's caption, ampersand
            // included.
            EXPECT_EQ(scalar("SELECT form || '/' || action || '/' || observacao FROM orvik.log_orvik").toStdString(),
                      ("TF_Titulo_Pagar/&Altera/Chave: 40; Emissao: " + hoje.addDays(10).toString("dd/MM/yyyy") +
                          "; Vencimento: " + hoje.addDays(10).toString("dd/MM/yyyy") +
                          "; Valor: 100,00; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1").toStdString())
                << mensagens.texts().join("\n").toStdString();
        } else {
            EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 40"),
                      "190.00");
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.log_orvik"), "0");
        }
    }
}

TEST_F(ListaTitulosTest, PurchaseOrderAdvanceAndReturnsWizard)
{
    TF_Titulo_Pagar &l = cria();
    MessageScript mensagens;
    // The returns wizard's editor asks on closing whether to apply the row again.
    mensagens.responder = [](const ShownMessage &m) -> std::optional<int> {
        // By then the row has been saved through Gravar, so the offer to write it again is
        // declined. Other messages get no answer from this function.
        if (m.text == TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"))
            return mrNo;
        return std::nullopt;
    };
    // The purchase-order editor's advance title: origin A, supplier, value locked.
    {
        ModalScript modal;
        modal.then([](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
            EXPECT_FALSE(e.DBEdit2->isEnabled());
            EXPECT_FALSE(e.b_Fornecedor->isEnabled());
            EXPECT_FALSE(e.b_parcela->isEnabled());
            e.B_Grava->Click();
        });
        insereComoNota(l, "OC-7");
        // The helper fills in origin M, so the change to A has to follow it, while the row is
        // still being inserted.
        l.Q_TituloPagar->FieldByName("ORIGEM").SetAsString("A");
        F_Titulo_Pagar_Detalhe->RG_Origem->setEnabled(false);
        F_Titulo_Pagar_Detalhe->DBEdit7->setReadOnly(true);
        ShowModal(F_Titulo_Pagar_Detalhe);
        const qint64 chave = l.Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        EXPECT_EQ(l.TituloInserido, chave);
        EXPECT_EQ(scalar(QStringLiteral("SELECT origem FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(chave)),
                  "A");
    }
    // The returns wizard: the editor fills company, payee and value, and saves
    // through Gravar (no transaction of its own).
    {
        // Reopening puts the company query back on its first row, whose code is passed on. Here
        // the selection is made by company, with 0 in place of a title key.
        l.Q_Empresa->Close();
        l.Q_Empresa->Open();
        l.AbreTitulos(0, l.Q_Empresa->FieldByName("CODIGO_EMPRESA").AsInteger());
        // These values are set before the insert and the editor. The script types only the number
        // and the due dates, so the 2/100/75.50 read back at the end can come from nowhere else.
        l.utiliza_devolucao = true;
        l.v_EmpresaDevolucao = 2;
        l.v_ClienteDevolucao = 100;
        l.v_ValorDevolucao = 75.5;
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = 1;
        F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
        ModalScript modal;
        modal.then([](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
            EXPECT_FALSE(e.B_Novo->isEnabled());
            e.MainTable->FieldByName("NUMERO_TITULO").SetAsString("DEV-1");
            e.MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(QDate::currentDate().addDays(20));
            e.MainTable->FieldByName("DATA_VENCIMENTO").SetAsDate(QDate::currentDate().addDays(20));
            e.B_Grava->Click();
        });
        l.MainTable->Insert();
        // The key is kept before the editor runs, to show that saving leaves the list on the same
        // row.
        const qint64 chave = l.Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
        ShowModal(F_Titulo_Pagar_Detalhe);
        EXPECT_EQ(l.Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), chave);
        EXPECT_EQ(l.TituloInserido, chave) << mensagens.texts().join("\n").toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT codigo_empresa || '/' || codigo_fornecedor || '/' || valor FROM "
                                        "orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                             .arg(chave)),
                  "2/100/75.50");
    }
}

TEST_F(ListaTitulosTest, ListingPdfHoldsTheTitleAndTheFourTotals)
{
    Titulo(50, 1, 11, "L-1", hoje.addDays(5));
    // Title 50 takes the default value of 100, so the total is 100 + 250.50 = 350,50.
    Titulo(51, 1, 11, "L-2", hoje.addDays(6), "valor = 250.5");
    TF_Titulo_Pagar &l = mostra();
    // The totals below are only right if the listing starts from exactly these two titles.
    ASSERT_EQ(chaves(), (QList<qint64>{50, 51}));
    auto r = l.MontaListagem();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("listagem.pdf");
    r->ExportPdf(pdf);
    const QString texto = report::testing::PdfText(pdf);
    for (const char *esperado : {"Listagem de Títulos a Pagar", "Total", "350,50", "L-1", "L-2",
                                 "ORVIK - Sistemas Corporativos", "Usuário: comprador"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Original, open, updated and paid totals: 350,50 three times and 0,00 paid.
    EXPECT_GE(texto.count("350,50"), 3) << texto.toStdString();
    EXPECT_TRUE(texto.contains("0,00"));
    if (const QString snaps = qEnvironmentVariable("ORVIK_TEST_PICTURES"); !snaps.isEmpty())
        r->ExportPdf(snaps + "/listagem_titulos_pagar.pdf");
}

} // namespace

namespace {

// Another part of the program may change a title on the server while the list holds it. The reload
// has to bring in the new values without marking them as changes of the user.
TEST_F(ListaTitulosTest, ReloadTakesTheStoredTitleWithoutWriting)
{
    Titulo(60, 1, 11, "R-60", hoje.addDays(5));
    TF_Titulo_Pagar &l = cria();
    l.AbreTitulos(60, 0, "S", "S", "S");
    // An occurrence moved the due date and set an abatement on the server.
    exec("UPDATE orvik_fin.titulo_pagar SET data_vencimento = data_vencimento + 7, abatimento = 12 "
         "WHERE sequencial_titulo_pagar = 60");
    // The trigger adds a row for every updated title. It is created after the direct UPDATE above,
    // so that one is not counted.
    exec("CREATE TABLE public.escritas (n int); "
         "CREATE FUNCTION public.conta_escrita() RETURNS trigger LANGUAGE plpgsql AS "
         "'BEGIN INSERT INTO public.escritas VALUES (1); RETURN NEW; END'; "
         "CREATE TRIGGER conta AFTER UPDATE ON orvik_fin.titulo_pagar FOR EACH ROW EXECUTE FUNCTION public.conta_escrita()");
    l.RecarregaTituloPagar();
    Query &q = *l.Q_TituloPagar;
    // The query must be neither editing nor holding pending changes, although two fields now
    // differ from what was first loaded. The due date was 5 days ahead and moved by 7, which gives
    // 12.
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO").AsDate(), hoje.addDays(12));
    EXPECT_EQ(q.FieldByName("ABATIMENTO").AsFloat(), 12);
    EXPECT_FALSE(q.UpdatesPending());
    // Saving the title later writes nothing it did not change.
    q.ApplyUpdates();
    // No row means that ApplyUpdates changed no title, so the reloaded values were not sent back
    // to the server.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM public.escritas"), "0");
}

} // namespace
