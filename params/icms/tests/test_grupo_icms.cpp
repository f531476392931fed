// The ICMS group list and editor over the demo groups: unique codes on insert
// and rename, the first item of an unsaved group, the item save checks, the
// immediate item delete and the conference listing.
#include "IcmsTestSupport.h"
#include "framework/testing/Pictures.h"

#include "framework/report/ReportPages.h"
#include "framework/report/U_Preview.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Listagem.h"
#include "framework/ui/U_EntryGrid2.h"
#include "framework/ui/DBGrid.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orvik;
using namespace orvik::testing;

// A code already in use is refused on a new group and on a rename, with the
// message naming it; the unique index stands behind the check.
TEST_F(IcmsTest, CodigoDeGrupoUnicoAoIncluirEAoRenomear)
{
    struct Caso {
        const char *nome;
        int grupo;          // 0: a new group
        QString codigo;
        bool aceito;
    };
    // The cases share one database and build on each other. Group 20 must still exist for the
    // refused rename before the accepted one turns it into 25. The last case saves group 30 under
    // its own code, so the check must not take the row itself for a duplicate.
    const Caso casos[] = {
        {"novo com código usado", 0, "10", false},
        {"renomeado para código usado", 20, "10", false},
        {"novo com código livre", 0, "50", true},
        {"renomeado para código livre", 20, "25", true},
        {"mesmo código ao alterar a descrição", 30, "30", true},
    };
    abreLista();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        MessageScript mensagens;
        if (c.grupo)
            vaiPara(c.grupo);
        bool gravou = false;
        // Group 0 means the new button; any other number opens the group that vaiPara has just
        // located.
        noGrupo(c.grupo ? lista->B_Altera : lista->B_Novo, [&](Grupo &g) {
            // Even a code already in use passes the field's exit; the refusal comes only when the
            // group is saved.
            EXPECT_TRUE(digita(g.DBEdit_CODIGO_GRUPO_ICMS, c.codigo));
            EXPECT_TRUE(digita(g.DBEdit_DESCRICAO, "Grupo de teste"));
            gravou = grava(g);
        });
        EXPECT_EQ(gravou, c.aceito);
        const QString aviso = "Atenção já existe Grupo de ICMS com o código " + c.codigo + " ! Por favor verifique";
        EXPECT_EQ(mensagens.texts().contains(aviso), !c.aceito) << mensagens.texts().join(" | ").toStdString();
        // A refused 10 must still count one, the demo group that holds it; a count of two would
        // mean the duplicate got in. An accepted code counts one as well, and "0" is left for a
        // refused code that no group holds.
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.grupo_icms WHERE codigo_grupo_icms = " + c.codigo),
                  c.aceito || c.codigo == "10" ? "1" : "0");
    }
    EXPECT_EQ(scalar("SELECT descricao FROM orvik_ven.grupo_icms WHERE codigo_grupo_icms = 25"), "Grupo de teste");
    // Of the accepted cases only code 50 adds a row, since 25 and 30 change existing ones: four
    // demo groups and one new make five.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.grupo_icms"), "5");
}

// The first item added to a group never saved saves the group, finds it again
// in the list and hangs the item on it.
TEST_F(IcmsTest, PrimeiroItemGravaOGrupoNovo)
{
    abreLista();
    MessageScript mensagens;
    bool gravou = false;
    noGrupo(lista->B_Novo, [&](Grupo &g) {
        digita(g.DBEdit_CODIGO_GRUPO_ICMS, "60");
        digita(g.DBEdit_DESCRICAO, "Sebo Bovino");
        // The group is still an unsaved insert at this click. The item needs the group's key, so
        // the group has to be written before the item editor opens.
        noItem(g.B_Adiciona, [&](ItemEditor &ed) {
            // The group exists by now, with the key the database gave it.
            EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.grupo_icms WHERE codigo_grupo_icms = 60"), "1");
            EXPECT_EQ(ed.MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS").AsString(),
                      scalar("SELECT sequencial_grupo_icms FROM orvik_ven.grupo_icms WHERE codigo_grupo_icms = 60"));
            // Typed in lower case on purpose: the saved item must hold FE. In the same way the
            // comma in 6,101 below must arrive in the table as 6.101.
            digita(ed.DBEdit_DESTINO, "fe");
            digita(ed.DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO, "2");
            digita(ed.DBEdit_CODIGO_NATUREZA_OPERACAO, "6,101");
            digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "000");
            digita(ed.DBEdit_ALIQUOTA, "12");
            gravou = grava(ed);
        });
        // Back in the group editor, the list stands on the new group and its row is in Edit, no
        // longer in Insert, so a later save changes the group instead of adding it a second time.
        EXPECT_EQ(lista->MainTable->FieldByName("CODIGO_GRUPO_ICMS").AsInteger(), 60);
        EXPECT_EQ(lista->MainTable->State(), DataSetState::Edit);
        EXPECT_EQ(g.Q_Itens->RecordCount(), 1);
    });
    // Checked outside the lambda, so that a refused save ends the test here with the messages
    // shown, before the query looks for an item that was never written.
    ASSERT_TRUE(gravou) << mensagens.texts().join(" | ").toStdString();
    // In SQL a null in any part makes the whole joined string null, so a match also shows that
    // every column was filled. The closing 9 and N were not typed by the test; they have to be
    // there without the user's doing.
    EXPECT_EQ(scalar("SELECT i.destino || ' ' || i.codigo_situacao_tributaria || ' ' || i.aliquota || ' '"
                     " || i.codigo_natureza_operacao || ' ' || i.motredadrem || i.forma_difal_consumidor_final"
                     " FROM orvik_ven.item_grupo_icms i JOIN orvik_ven.grupo_icms g USING (sequencial_grupo_icms)"
                     " WHERE g.codigo_grupo_icms = 60"),
              "FE 000 12 6.101 9N");
}

// The checks of an item before it is saved, each on a new item of group 20.
TEST_F(IcmsTest, ChecagensAoGravarItem)
{
    struct Caso {
        const char *nome;
        QString cst;
        std::vector<std::pair<const char *, QVariant>> campos;
        QString mensagem;                 // "" when accepted
        // Not just a column name but any SQL expression over the saved row, since it is placed
        // into the SELECT as it stands.
        QString coluna = {};              // checked after an accepted save
        QString esperado = {};
    };
    // Fractions are scaled and cast so that whole numbers are compared: with CST 015 a destination
    // percentage of 0 is saved as about 0.3333 and reads 3333. At the DIFAL limit, 12 against 10
    // is refused while 12 against 12 is saved. A DAE code of 1234 without document type D is
    // stored as null, which coalesce shows as "-".
    const std::vector<Caso> casos = {
        {"015 sem percentual destino", "015", {{"ALIQUOTA", 1.5}, {"ALIQUOTA_DESTINO", 0}}, "", "CAST(aliquota_destino * 10000 AS integer)",
         "3333"},
        {"015 sem valor ad rem", "015", {{"ALIQUOTA", 0}}, "Atenção! O campo \"Valor ad rem ICMS\" deve ser informado."},
        {"061 sem ad rem retido", "061", {{"ADREMICMSRET", 0}},
         "Atenção! O campo \"Alíquota ad rem ICMS Retido anteriormente\" deve ser informado."},
        {"061 com ad rem retido", "061", {{"ADREMICMSRET", 0.9}}, "", "CAST(adremicmsret * 10 AS integer)", "9"},
        {"110 sem ICMS interno", "110", {{"ALIQUOTA", 5}, {"ICMS_INTERNO", 0}},
         "Atenção! O campo \"ICMS Interno do Destino\" do grupo \"Parâmetros Substituição Tributária\" da aba "
         "\"Geral\" deve ser informado."},
        {"110 sem alíquota", "110", {{"ALIQUOTA", 0}}, "Atenção! O campo \"Aliquota\" deve ser informado."},
        {"020 com alíquota zero", "020", {{"ALIQUOTA", 0}}, "", "CAST(aliquota AS integer)", "0"},
        {"DIFAL 12 contra 10", "000",
         {{"ALIQUOTA", 12}, {"REDUCAO", 0}, {"ALIQUOTA_INTERNA_DEST_DIFAL", 10}, {"ALIQ_INT_REDUCAO_DEST_DIFAL", 0}},
         "O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!"},
        {"DIFAL 12 contra 12", "000",
         {{"ALIQUOTA", 12}, {"REDUCAO", 0}, {"ALIQUOTA_INTERNA_DEST_DIFAL", 12}, {"ALIQ_INT_REDUCAO_DEST_DIFAL", 0}},
         "", "CAST(aliquota_interna_dest_difal AS integer)", "12"},
        {"DIFAL acima de 100", "000", {{"ALIQUOTA", 12}, {"ALIQUOTA_INTERNA_DEST_DIFAL", 112}},
         "O valor do campo alíquota interna destino deve ser entre 0 e 100!"},
        {"DAE sem código", "000", {{"ALIQUOTA", 12}, {"TIPO_DOCUMENTO_ICMSST_ANTEC", "D"}},
         "Para o Tipo Documento DAE o Código do DAE deve ser Informado! "},
        {"GNRE limpa o código DAE", "000", {{"ALIQUOTA", 12}, {"CODIGO_DAE", "1234"}}, "", "coalesce(codigo_dae,'-')",
         "-"},
        {"ST antecipada sem ICMS da operação", "000",
         {{"ALIQUOTA", 0}, {"ICMS_INTERNO_DESTINO", 17}, {"ICMS_OPERACAO", 0}},
         "Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver preenchido, o "
         "campo \"ICMS Sobre Operação\" também deverá conter valor ! "},
        {"título de retenção sem dados", "000", {{"ALIQUOTA", 12}, {"GERAR_TITULO_PAGAR_RETENCAO", 1}},
         "Quando marcar o campo \"Gerar Título a Pagar\" na aba Crédito Presumido, é necessário informar os campos: "
         "Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! "},
        {"Simples Nacional sem alíquota", "000", {{"ALIQUOTA", 12}, {"POSSUI_EXCEC_SIMPLES_NACIONAL", 1}},
         "Informar o Alíquota referente a Aba Simples Nacional ! "},
        {"categoria desativada", "000", {{"ALIQUOTA", 12}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 6}},
         "Atenção! Esta categoria está desativada!"},
    };
    abreLista();
    vaiPara(20);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        MessageScript mensagens;
        bool gravou = false;
        QString chave;
        noGrupo(lista->B_Altera, [&](Grupo &g) {
            noItem(g.B_Adiciona, [&](ItemEditor &ed) {
                Query &q = *ed.MainTable;
                // The new item has its key before it is saved, so the queries below can look for
                // exactly this row whether or not it was written.
                chave = q.FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS").AsString();
                digita(ed.DBEdit_DESTINO, "FE");
                digita(ed.DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO, "2");
                // Typed, so that the field's exit runs, and done before the case's own fields are
                // set; whatever the exit puts into the row cannot then overwrite the values under
                // test.
                ASSERT_TRUE(digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, c.cst));
                // These may also replace what was typed above: the case of the disabled category
                // puts 6 over the 2.
                for (const auto &[campo, valor] : c.campos)
                    poe(q, campo, valor);
                gravou = grava(ed);
                if (!gravou) {   // the record stays in the editor with what was typed
                    EXPECT_EQ(q.State(), DataSetState::Insert);
                }
            });
        });
        EXPECT_EQ(gravou, c.mensagem.isEmpty()) << mensagens.texts().join(" | ").toStdString();
        if (!c.mensagem.isEmpty()) {
            EXPECT_TRUE(mensagens.texts().contains(c.mensagem)) << mensagens.texts().join(" | ").toStdString();
            // The refused item must not have reached the table either; a message shown after the
            // row was written would fail here.
            EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.item_grupo_icms WHERE sequencial_item_grupo_icms = " + chave),
                      "0");
        } else {
            EXPECT_EQ(scalar("SELECT " + c.coluna + " FROM orvik_ven.item_grupo_icms WHERE sequencial_item_grupo_icms = "
                             + chave),
                      c.esperado);
        }
    }
}

// A deleted item is gone from the database at once, even when the group
// editor is then left without saving.
TEST_F(IcmsTest, ExcluirItemApagaNaHora)
{
    abreLista();
    vaiPara(10);
    MessageScript mensagens;
    // The answer is queued before the delete button is clicked, because the question is asked
    // during that click.
    mensagens.answer(mrYes);
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 3));
        g.B_ExcluiItem->Click();
        // The group starts with three items, and the grid must already show two while the editor
        // is still open.
        EXPECT_EQ(g.Q_Itens->RecordCount(), 2);
    });
    EXPECT_TRUE(mensagens.texts().contains("Deseja excluir registro?"));
    // noGrupo has left the editor through cancel by now, so two rows in the table prove that the
    // delete did not wait for the group to be saved. The 1 is the group's key, not its code, which
    // is 10.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.item_grupo_icms WHERE sequencial_grupo_icms = 1"), "2");
}

// A click on a title of the items grid sorts the items by that column.
TEST_F(IcmsTest, TituloOrdenaOsItens)
{
    abreLista();
    vaiPara(10);
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        g.CliqueTitulo(g.DBGrid_Itens->Column(5));   // Alíquota
        // The rates are collected in the order the query now yields them. Two items share 17, so
        // the test does not fix which of those comes first.
        QStringList aliquotas;
        for (g.Q_Itens->First(); !g.Q_Itens->Eof(); g.Q_Itens->Next())
            aliquotas << g.Q_Itens->FieldByName("ALIQUOTA").AsString();
        EXPECT_EQ(aliquotas, (QStringList{"12", "17", "17"}));
        EXPECT_EQ(g.Q_Itens->RecordCount(), 3);
        foto(g, "grupo");
        foto(*lista, "lista");
    });
}

namespace {
// The listing's text, as pdftotext reads it back from the preview's pages.
QString textoDaListagem(TF_Preview &preview, const QString &pdf)
{
    // The pages are written to a file first because pdftotext reads from disk; "-layout" keeps the
    // columns of a printed row on one line and "-" sends the text to standard output.
    preview.ppViewer1->Pages()->WritePdf(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    // Should pdftotext be absent, the text comes back empty, and the callers' checks for expected
    // words fail rather than pass unnoticed.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

// The conference listing: items with aggregated taxes carry the sub-report,
// a group whose items have none prints without it.
TEST_F(IcmsTest, ListagemComImpostosAgregadosSoQuandoHa)
{
    QTemporaryDir dir;
    abreLista();
    // Group 10 has items with aggregated taxes and group 30 has none, so one loop covers both the
    // presence and the absence of the sub-report.
    for (const auto &[grupo, comImpostos] : {std::pair{10, true}, std::pair{30, false}}) {
        SCOPED_TRACE(grupo);
        vaiPara(grupo);
        QString texto;
        noGrupo(lista->B_Altera, [&](Grupo &g) {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &preview = dynamic_cast<TF_Preview &>(d);
                // Text and picture are taken before done(), while the preview is still open and
                // holds its pages.
                texto = textoDaListagem(preview, dir.filePath(QString::number(grupo) + ".pdf"));
                SavePicture(preview.ppViewer1->Pages()->RenderPage(0, 80), QStringLiteral("listagem_%1").arg(grupo));
                d.done(mrCancel);
            });
            g.B_Imprime->Click();
        });
        // Expected for both groups. Without it an empty text would pass for group 30, where the
        // next check wants the sub-report's title to be missing.
        EXPECT_TRUE(texto.contains("Grupo ICMS:")) << texto.toStdString();
        EXPECT_EQ(texto.contains("Impostos Agregados"), comImpostos) << texto.toStdString();
        if (comImpostos) {
            EXPECT_TRUE(texto.contains("FUNDERSUL")) << texto.toStdString();
            EXPECT_TRUE(texto.contains("FECP - Fundo de Combate")) << texto.toStdString();
            EXPECT_TRUE(texto.contains("1 - Venda Mercado Interno")) << texto.toStdString();
            EXPECT_TRUE(texto.contains("17,00 %")) << texto.toStdString();
        } else {
            // A text of group 30's own shows that its listing really printed and only the
            // sub-report was left out.
            EXPECT_TRUE(texto.contains("Couro salgado: outras.")) << texto.toStdString();
        }
    }
}

// The group list prints its rows while it has any.
TEST_F(IcmsTest, ListaDeGruposImprime)
{
    QTemporaryDir dir;
    // The grid listing is installed for this test only; the call with nullptr after the print
    // takes it out again, so that it does not stay in place for later tests.
    InstalaListagemGradeAntiga(&ListaGradeAntiga);
    abreLista();
    EXPECT_TRUE(lista->B_Print->isEnabled());
    EXPECT_TRUE(lista->Imprime1->isEnabled());
    QString texto;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            texto = textoDaListagem(dynamic_cast<TF_Preview &>(d), dir.filePath("grupos.pdf"));
            d.done(mrCancel);
        });
        lista->B_Print->Click();
    }
    InstalaListagemGradeAntiga(nullptr);
    for (const char *linha : {"Carne Bovina In Natura", "Gado em Pé - Compra"})
        EXPECT_TRUE(texto.contains(linha)) << texto.toStdString();
    // The dot does not match a line break, so the code 40 and the name must stand on the same
    // printed row, and the word boundaries keep a longer number such as 140 from matching.
    EXPECT_TRUE(texto.contains(QRegularExpression("\\b40\\b.*Gado em Pé"))) << texto.toStdString();

    // No rows, no listing.
    lista->MainTable->Close();
    // Closing the table must be enough to switch off the button and the menu entry; nothing else
    // is called in between.
    EXPECT_FALSE(lista->B_Print->isEnabled());
    EXPECT_FALSE(lista->Imprime1->isEnabled());
}
