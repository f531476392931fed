// The cargo manifests: the list's states and buttons, the numbering over
// every company, a manifest started from a bill, the notes of the bill put on
// it once, the print layout (header, lines, page breaks and footers) from
// both windows and the marking of the printed manifests.
#include "FreteFixture.h"

#include "framework/report/RDprint.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/ImpressaoManifesto.h"
#include "notes_out/U_ManifestoCarga.h"
#include "notes_out/U_ManifestoCargaDetalhe.h"

#include <QTemporaryDir>
#include "framework/db/Errors.h"

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::FreteTest;

namespace {

// Adds three stored notes and two bills to the bill fixture. Bill 1, number 101, names notes 4321
// and 4322 in its text, the second issued by company 2; bill 2, number 102, names none. The
// manifest list is created late, by the first call of Lista, so a test can store its manifests
// before the list reads them.
class Manifestos : public FreteTest {
protected:
    void SetUp() override
    {
        FreteTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (70, 'Açougue Central'), (71, 'Mercado Sul');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, valor_total, codigo_cliente)
  VALUES (81, 1, 4321, '1', 1234.5, 70), (82, 2, 4322, '2', 99.9, 71), (83, 1, 4323, '1', 10, 70);
)SQL");
        Frete(1, 101, "I", "notas_manifesto = '4321, 4322', placa = 'ABC1D23'");
        Frete(2, 102, "I");
    }
    void TearDown() override
    {
        // The manifest list goes before the base fixture is torn down, the reverse of Lista, which
        // opens the bill list first. A test that never called Lista has a null pointer here and
        // skips this.
        if (manifestos)
            manifestos->Free();
        manifestos = nullptr;
        FreteTest::TearDown();
    }
    // Hides the base's Lista, so the bill list has to be asked for as FreteTest::Lista. The form
    // is built once and returned as it is afterwards; a test that changes rows by SQL calls
    // Atualizar on it before looking.
    TF_ManifestoCarga &Lista()
    {
        if (!manifestos) {
            FreteTest::Lista();
            manifestos = CreateForm<TF_ManifestoCarga>();
            ativa(manifestos);
        }
        return *manifestos;
    }
    // Runs `passo` in the detail opened by `botao` of the manifest list.
    void Detalhe(SpeedButton *botao, const std::function<void(TF_ManifestoCargaDetalhe &)> &passo)
    {
        // The step is queued before the click, because the click opens the editor modally and
        // comes back when the editor has closed.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_ManifestoCargaDetalhe &>(d);
            ativa(&e);
            passo(e);
            // A step that saved has already closed the editor. Otherwise the edit of the row and
            // the updates held back are dropped first, and then the dialog ends as cancelled.
            if (e.isVisible()) {
                e.MainTable->Cancel();
                e.MainTable->CancelUpdates();
                e.done(mrCancel);
            }
        });
        botao->Click();
    }
    // Runs number, state and company together, so manifest 1 in state G of company 1 reads 1G1.
    QString Estados() { return scalar("SELECT string_agg(numero_manifesto || situacao || codigo_empresa, ',' ORDER BY 1) FROM orvik_pec.manifesto_carga"); }
    // Reads the lines back as note key and value in the order of the keys, such as
    // 81:1234.50,82:99.90. The overload with a count writes lines instead.
    QString Linhas(qint64 manifesto)
    {
        return scalar(QStringLiteral("SELECT string_agg(sequencial_nota_saida || ':' || valor_nota, ',' ORDER BY "
                                     "sequencial_nota_saida) FROM orvik_pec.item_manifesto_carga WHERE "
                                     "id_manifesto_carga = %1")
                          .arg(manifesto));
    }
    // Stores a manifest by SQL, past the editor, so its number, state and company are just what
    // the caller gives. The observation is the text the layout test looks for in the footers.
    void Manifesto(qint64 id, int numero, const QString &situacao, qint64 frete, int empresa = 1)
    {
        exec(QStringLiteral("INSERT INTO orvik_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, "
                            "situacao, id_frete_ctrc, codigo_empresa, observacao) VALUES (%1, %2, CURRENT_DATE, '%3', %4, "
                            "%5, 'CARGA REFRIGERADA')")
                 .arg(id)
                 .arg(numero)
                 .arg(situacao)
                 .arg(frete)
                 .arg(empresa));
    }
    // `n` note lines on manifest `id`, of values 1.00, 2.00, ...
    void Linhas(qint64 id, int n)
    {
        exec(QStringLiteral("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, "
                            "valor_total, codigo_cliente) SELECT 1000 + g, 1, 5000 + g, '1', g, 70 FROM "
                            "generate_series(1, %1) g;"
                            "INSERT INTO orvik_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, "
                            "valor_nota, id_manifesto_carga) SELECT 1000 + g, 1000 + g, g, %2 FROM generate_series(1, %1) g")
                 .arg(n)
                 .arg(id));
    }
    // A line of the character grid: texts at their 1-based columns, `largura` wide.
    static QString Grade(std::initializer_list<std::pair<int, const char *>> textos, int largura)
    {
        // Starts from blanks and overwrites as many characters as the text has, so the width stays
        // largura. Columns count from 1 and the string from 0: "102" at column 2 fills positions 1
        // to 3.
        QString l(largura, u' ');
        for (const auto &[coluna, texto] : textos)
            l.replace(coluna - 1, int(qstrlen(texto)), QLatin1String(texto));
        return l;
    }
    TF_ManifestoCarga *manifestos = nullptr;
};

TEST_F(Manifestos, AManifestStartedFromABillIsNumberedAcrossCompaniesAndMovesThroughItsStates)
{
    Manifesto(90, 7, "G", 2, 2);   // company 2's manifest holds the highest number
    MessageScript messages;
    ModalScript modal;
    // "&Manifesto" of the bill list: the new manifest shows the bill's number before anything is typed.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ManifestoCargaDetalhe &>(d);
        ativa(&e);
        EXPECT_EQ(e.DBEdit_NUMERO_CTRC->text(), "101");
        EXPECT_EQ(e.DBEdit_NUMERO_MANIFESTO->text(), "8");
        EXPECT_EQ(e.MainTable->FieldByName("DATA_EMISSAO").AsDate(), QDate::currentDate());
        focusOn(e.DBMemo_OBSERVACAO);
        QTest::keyClicks(e.DBMemo_OBSERVACAO, "carga ok");
        SavePicture(&e, "manifesto_detalhe");
        clica(e.B_Grava);
    });
    TF_Fretes_CTRC &fretes = FreteTest::Lista();
    fretes.CB_Impressos->SetChecked(true);
    fretes.FiltrarTipo();
    Seleciona({1});
    ASSERT_TRUE(fretes.B_Manifesto->isEnabled());
    fretes.B_Manifesto->Click();
    // The expectations on the editor sit in the hook. A hook still pending would mean that the
    // editor never opened and that none of them ran.
    EXPECT_EQ(modal.pendingHooks(), 0);
    // In order: number 8, state G, company 1, bill 1, the observation in capitals and the user
    // check, run together. Manifest 90 is left out by its key.
    EXPECT_EQ(scalar("SELECT numero_manifesto || situacao || codigo_empresa || id_frete_ctrc || observacao || "
                     "(usuario_emissao = session_user) FROM orvik_pec.manifesto_carga WHERE id_manifesto_carga <> 90"),
              "8G11CARGA OKtrue");

    // The list: states as boxes, buttons by the current manifest's state.
    TF_ManifestoCarga &l = Lista();
    // The table holds two manifests, but number 7 of company 2 is not listed here, although it
    // counted for the numbering.
    ASSERT_EQ(l.Q_ManifestoCarga->RecordCount(), 1);
    EXPECT_EQ(l.Q_ManifestoCarga->FieldByName("NUMERO_CTRC").AsInteger(), 101);
    EXPECT_EQ(l.Q_ManifestoCarga->FieldByName("REMETENTE").AsString(), "Remetente Ltda");
    SavePicture(&l, "manifestos");
    struct Caso {
        const char *situacao;
        bool altera, imprime, cancela, libera;
    };
    const Caso casos[] = {{"G", true, true, true, false}, {"I", false, false, true, true}, {"C", false, false, false, true}};
    for (const Caso &c : casos) {
        // The update changes the state of both manifests. The three boxes are ticked so that the
        // manifest stays listed in its new state; with no current row there would be no state to
        // judge the buttons by.
        exec(QStringLiteral("UPDATE orvik_pec.manifesto_carga SET situacao = '%1'").arg(c.situacao));
        for (TCheckBox *cb : {l.CB_Geradas, l.CB_Impressos, l.CB_Cancelados})
            cb->SetChecked(true);
        l.Atualizar();
        EXPECT_EQ(l.B_Altera->isEnabled(), c.altera) << c.situacao;
        EXPECT_EQ(l.B_Exclui->isEnabled(), c.altera) << c.situacao;
        EXPECT_EQ(l.B_Print->isEnabled(), c.imprime) << c.situacao;
        EXPECT_EQ(l.B_Cancelar->isEnabled(), c.cancela) << c.situacao;
        EXPECT_EQ(l.B_Liberar->isEnabled(), c.libera) << c.situacao;
    }
    for (TCheckBox *cb : {l.CB_Geradas, l.CB_Impressos, l.CB_Cancelados})
        cb->SetChecked(false);
    l.Atualizar();
    EXPECT_TRUE(l.Q_ManifestoCarga->IsEmpty());

    // G -> C with the stamps (after the question), C -> G keeping them; "No" changes nothing.
    exec("UPDATE orvik_pec.manifesto_carga SET situacao = 'G'");
    // Both boxes are ticked because the manifest moves from G to C. With G alone it would drop out
    // of the list after the cancel, and B_Liberar needs it as the current row.
    l.CB_Geradas->SetChecked(true);
    l.CB_Cancelados->SetChecked(true);
    l.Atualizar();
    messages.answer(mrNo);
    l.B_Cancelar->Click();
    EXPECT_EQ(messages.last()->text, "Deseja Realmente Cancelar o MANIFESTO ??");
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_pec.manifesto_carga WHERE numero_manifesto = 8"), "G");
    messages.answer(mrYes);
    l.B_Cancelar->Click();
    EXPECT_EQ(scalar("SELECT situacao || (usuario_cancelamento = session_user) || (data_cancelamento IS NOT NULL) "
                     "FROM orvik_pec.manifesto_carga WHERE numero_manifesto = 8"),
              "Ctruetrue");
    messages.answer(mrYes);
    l.B_Liberar->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("Deseja Voltar o MANIFESTO para a Situação Gerada ??"));
    EXPECT_EQ(scalar("SELECT situacao || (data_cancelamento IS NOT NULL) FROM orvik_pec.manifesto_carga "
                     "WHERE numero_manifesto = 8"),
              "Gtrue");
}

TEST_F(Manifestos, TheFirstManifestIsNumberOneAndABillsNotesGoOnItOnce)
{
    MessageScript messages;
    TF_ManifestoCarga &l = Lista();
    qint64 id = 0;
    Detalhe(l.B_Novo, [&](TF_ManifestoCargaDetalhe &e) {
        EXPECT_EQ(e.MainTable->FieldByName("NUMERO_MANIFESTO").AsInteger(), 1);
        id = e.MainTable->FieldByName("ID_MANIFESTO_CARGA").AsInteger();
        // A bill without notes.
        digita(e.DBEdit_NUMERO_CTRC, "102");
        tabFrom(e.DBEdit_NUMERO_CTRC);
        e.B_AdicionaNotas->Click();
        EXPECT_EQ(messages.last()->text, "Nenhuma Nota Fiscal Encontrada para o Frete Informado!");
        // The first save stored the manifest as generated.
        EXPECT_EQ(scalar("SELECT numero_manifesto || situacao FROM orvik_pec.manifesto_carga"), "1G");
        // Bill 101: its two notes, whatever company issued them; twice leaves one line each.
        digita(e.DBEdit_NUMERO_CTRC, "101");
        tabFrom(e.DBEdit_NUMERO_CTRC);
        e.B_AdicionaNotas->Click();
        // The second round goes by the F8 key, which must do the same as the button; the lines
        // stay at two.
        QTest::keyClick(&e, Qt::Key_F8);
        EXPECT_EQ(Linhas(id), "81:1234.50,82:99.90");
        EXPECT_EQ(e.Q_ManifestoCargaItem->RecordCount(), 2);
        // "&Exclui" removes the line under the cursor after the question; the observation still saves.
        ASSERT_TRUE(e.Q_ManifestoCargaItem->Locate("SEQUENCIAL_NOTA_SAIDA", 82));
        messages.answer(mrYes);
        e.B_ExcluiItem->Click();
        EXPECT_EQ(Linhas(id), "81:1234.50");
        // Set on the dataset, not typed, and still stored in capitals.
        e.MainTable->FieldByName("OBSERVACAO").SetAsString("lacre 123");
        clica(e.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT id_frete_ctrc || ':' || observacao FROM orvik_pec.manifesto_carga"), "1:LACRE 123");
    // The save at the end changed the row that adding the notes had already stored, and took no
    // new number.
    EXPECT_EQ(Estados(), "1G1");
}

TEST_F(Manifestos, TheLayoutBreaksPagesAfterThirtyThreeNotesWithItsFooters)
{
    struct Caso {
        int notas;
        int paginas;
        // Form lines (from 0) of the last note and of the footers, by page.
        QList<int> rodapes;
    };
    const Caso casos[] = {{32, 1, {45}}, {33, 2, {45, 45}}, {34, 2, {45, 45}}};
    int id = 100;
    for (const Caso &c : casos) {
        // The lines go before the manifests and notes they point to. Notes 81 to 83 of SetUp stay,
        // since the last part prints note 81.
        exec("DELETE FROM orvik_pec.item_manifesto_carga; DELETE FROM orvik_pec.manifesto_carga; "
             "DELETE FROM orvik_mat.nota_saida WHERE sequencial_nota_saida > 1000");
        Manifesto(++id, 12, "G", 2);
        Linhas(id, c.notas);
        database();
        Query q;
        q.SQL.SetText(notes_out::SqlRelatorioManifesto(true));
        q.ParamByName("ID_FRETE_CTRC").SetValue(2);
        q.Open();
        report::RDprint job;
        notes_out::ConfiguraJobManifesto(job);
        job.Open();
        EXPECT_EQ(notes_out::ImprimeManifesto(job, q, "Campo Grande", QDate(2024, 3, 3)), c.notas);
        const QStringList paginas = job.PageImage().split(u'\f');
        ASSERT_EQ(paginas.size(), c.paginas) << c.notas;
        const QStringList p1 = paginas[0].split(QStringLiteral("\r\n"));
        // Header of the first row: plate, company city, number, date.
        EXPECT_EQ(p1[3].mid(59, 6), "PLACA:");
        EXPECT_EQ(p1[4].mid(150, 6), "000012");
        EXPECT_EQ(p1[5].mid(121), "03 DE MARCO        DE 2024");
        // The first note at line 9: bill, series, note, note series, value ending at column 58.
        EXPECT_EQ(p1[9].left(58), Grade({{2, "102"}, {17, "U"}, {25, "5001"}, {39, "1"}, {55, "1.00"}}, 58));
        EXPECT_EQ(p1[45].mid(1, 17), "CARGA REFRIGERADA");
        EXPECT_EQ(p1[45].mid(113), "Campo Grande      / 03 DE MARCO     DE 2024");
        EXPECT_EQ(p1.size() - 1, 46) << c.notas;   // nothing after the footer
        if (c.notas == 33) {
            const QStringList p2 = paginas[1].split(QStringLiteral("\r\n"));
            EXPECT_EQ(p1[41].mid(24, 4), "5033");
            EXPECT_TRUE(p2[3].trimmed().isEmpty());     // no header for no row
            EXPECT_EQ(p2[45].mid(1, 17), "CARGA REFRIGERADA");
        }
        if (c.notas == 34) {
            const QStringList p2 = paginas[1].split(QStringLiteral("\r\n"));
            EXPECT_EQ(p2[3].mid(59, 6), "PLACA:");
            EXPECT_EQ(p2[9].mid(24, 4), "5034");
            EXPECT_TRUE(p2[10].trimmed().isEmpty());
        }
        QTemporaryDir dir;
        job.SaveText(dir.filePath("m.txt"));
        job.Close();
    }
    // 1234.5 prints as 1234.50 ending at column 58.
    exec("DELETE FROM orvik_pec.item_manifesto_carga");
    // The loop raised id from 100 three times, so 103 is the manifest of its last case, still
    // stored for bill 2.
    exec("INSERT INTO orvik_pec.item_manifesto_carga VALUES (1, 81, 1234.5, 103)");
    Query q;
    q.SQL.SetText(notes_out::SqlRelatorioManifesto(true));
    q.ParamByName("ID_FRETE_CTRC").SetValue(2);
    q.Open();
    report::RDprint job;
    notes_out::ConfiguraJobManifesto(job);
    job.Open();
    notes_out::ImprimeManifesto(job, q, "Dourados", QDate(2024, 3, 3));
    // The seven characters of 1234.50 take columns 52 to 58. mid(50, 8) covers columns 51 to 58
    // and so shows the blank before them as well.
    EXPECT_EQ(job.PageImage().split(QStringLiteral("\r\n"))[9].mid(50, 8), " 1234.50");
    EXPECT_EQ(notes_out::MesManifesto(QDate(2024, 3, 3)), QStringLiteral("MARÇO"));
    // The manifest list's job prints plain; the bill list's takes bold as its default style.
    EXPECT_FALSE(job.RawData().contains("\x1b" "E"));
    report::RDprint negrito;
    notes_out::ConfiguraJobManifesto(negrito);
    negrito.Open();
    // The same open query is printed a second time without being reopened, so the print has to
    // start from the first row by itself.
    notes_out::ImprimeManifesto(negrito, q, "Dourados", QDate(2024, 3, 3), report::RDprint::Bold);
    // The literal is in two pieces because E is a hexadecimal digit: in one piece it would be read
    // as part of the escape before it.
    EXPECT_TRUE(negrito.RawData().contains("\x1b" "E"));
    EXPECT_EQ(negrito.PageImage(), job.PageImage());
    QTemporaryDir dir;
    job.SaveText(dir.filePath("m.txt"));
    job.Close();
    negrito.SaveText(dir.filePath("n.txt"));
    negrito.Close();
}

TEST_F(Manifestos, PrintsMarkTheirManifestsOnlyAfterAJobWithRows)
{
    MessageScript messages;
    Manifesto(91, 1, "G", 1);
    Manifesto(92, 2, "G", 1);
    Manifesto(93, 3, "G", 2);   // bill 2: no lines
    // Manifests 91 and 92 belong to the same bill and have one line each, so a print by bill and a
    // print by manifest give different results below.
    exec("INSERT INTO orvik_pec.item_manifesto_carga VALUES (1, 81, 1234.5, 91), (2, 82, 99.9, 92)");
    QTemporaryDir dir;

    // The bill list's conference report: a selected bill, always previewed.
    TF_Fretes_CTRC &fretes = FreteTest::Lista();
    fretes.CB_Impressos->SetChecked(true);
    fretes.FiltrarTipo();
    fretes.DBGrid1->clearSelection();
    fretes.B_Imprime_Manifesto->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("É necessário selecionar o frete !"));
    ModalScript modal;
    // Two previews are expected over the two prints that have a selection; the one for bill 2
    // opens although it has no lines.
    modal.thenClose(mrOk).thenClose(mrOk);
    Seleciona({2});
    fretes.B_Imprime_Manifesto->Click();
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_pec.manifesto_carga WHERE id_manifesto_carga = 93"), "G");
    Seleciona({1});
    fretes.B_Imprime_Manifesto->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    // Both manifests' lines under the first row's number.
    const QStringList linhas = fretes.RDprintManifesto->PageImage().split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas[4].mid(150, 6), "000001");
    EXPECT_EQ(linhas[9].mid(24, 4), "4321");
    EXPECT_EQ(linhas[10].mid(24, 4), "4322");
    EXPECT_EQ(scalar("SELECT string_agg(situacao, '' ORDER BY id_manifesto_carga) FROM orvik_pec.manifesto_carga"),
              "IIG");

    // The manifest list's "&Imprime": straight to the printer; a failed job marks nothing.
    exec("UPDATE orvik_pec.manifesto_carga SET situacao = 'G'");
    TF_ManifestoCarga &l = Lista();
    l.Atualizar();
    ASSERT_TRUE(l.Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", 91));
    // With the print manager off and a file path as the port, the job is written to a file. The
    // folder of the first path does not exist, which makes the job fail.
    l.RDprint1->UsaGerenciadorImpr = false;
    l.RDprint1->PortaComunicacao = dir.filePath("sem/pasta/lpt.prn");
    EXPECT_THROW(l.B_Print->Click(), Error);
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_pec.manifesto_carga WHERE id_manifesto_carga = 91"), "G");
    l.RDprint1->PortaComunicacao = dir.filePath("lpt.prn");
    // The row is located again, so the second click does not depend on where the failed job left
    // the cursor.
    ASSERT_TRUE(l.Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", 91));
    l.B_Print->Click();
    EXPECT_TRUE(QFile::exists(dir.filePath("lpt.prn")));
    // This list prints the current manifest alone: 91 is marked, while 92 of the same bill stays
    // at G, unlike after the bill list's print.
    EXPECT_EQ(scalar("SELECT string_agg(situacao, '' ORDER BY id_manifesto_carga) FROM orvik_pec.manifesto_carga"),
              "IGG");
}

} // namespace
