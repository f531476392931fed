// Attachments of a payable title through the editor's "Anexos" tab and the
// attachment dialog (the required file and description, the bytes written
// after the row and kept by a change of the description), the private copy a
// click opens, and the window of a note's attachments with its titles'.
#include "EditorTituloFixture.h"

#include "framework/routines/U_Sistema.h"
#include "framework/ui/GridView.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::foto;
using payables::testing::usuario;

namespace {

// Records each path instead of launching a program and reports success, so a click on an
// attachment can be checked through abertos.
struct ShellFalso : orvik::Shell {
    bool Open(const QString &file) override
    {
        abertos << file;
        return true;
    }
    QStringList abertos;
};

// Returns the permission bits alone: a regular file of mode 0100600 gives 0600. A failed stat
// gives -1, so a missing file cannot match an expected mode.
int modo(const QString &caminho)
{
    struct stat s {};
    return ::stat(caminho.toLocal8Bit().constData(), &s) == 0 ? int(s.st_mode & 0777) : -1;
}

class AnexosTest : public EditorTituloTest {
protected:
    // Shows each attachment as description:name:content, with '-' where no content is stored. A
    // null description or name makes the whole item null, and string_agg leaves it out.
    QString bytes(int titulo)
    {
        return scalar(QStringLiteral("SELECT string_agg(descricao || ':' || nome_arquivo || ':' || "
                                     "COALESCE(convert_from(arquivo, 'UTF8'), '-'), ' ' ORDER BY 1) FROM "
                                     "orvik_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = %1")
                          .arg(titulo));
    }
};

// The first dialog adds an attachment and the second changes it, both while the title editor stays
// open, so the rows read by bytes() were stored without a save of the title.
TEST_F(AnexosTest, AFileAndADescriptionAreRequiredAndTheBytesFollowTheRow)
{
    QTemporaryDir pasta;
    QFile f(pasta.filePath("boleto.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo");
    f.close();
    Titulo(150, 1, 11, "AN-1", hoje.addDays(30));
    cria();
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    altera(150, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Anexos);
        EXPECT_TRUE(e.B_AdicionaAnexos->isEnabled());
        EXPECT_FALSE(e.B_ModificaAnexos->isEnabled());
        ModalScript dialogo;
        // Queued before the click below, because the dialog is open only while Click() runs.
        dialogo.then([&](QDialog &d) {
            auto &a = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(d);
            // File and description are both missing here, and the message names the file: it is
            // checked first.
            usuario([&] { a.B_Grava->Click(); });
            EXPECT_EQ(mensagens.last()->text.toStdString(),
                      "OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
            // The path is queued before the click that asks for it; its folder does not reach
            // NOME_ARQUIVO.
            mensagens.answerText(f.fileName());
            usuario([&] { a.b_Arquivo->Click(); });
            EXPECT_EQ(a.MainTable->FieldByName("NOME_ARQUIVO").AsString().toStdString(), "boleto.txt");
            usuario([&] { a.B_Grava->Click(); });
            EXPECT_EQ(mensagens.last()->text.toStdString(),
                      "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.");
            a.MainTable->FieldByName("DESCRICAO").SetAsString("Boleto");
            foto(a, "anexo");
            usuario([&] { a.B_Grava->Click(); });
            // A save that passes closes the dialog, so no done() is needed.
            EXPECT_FALSE(a.isVisible());
        });
        usuario([&] { e.B_AdicionaAnexos->Click(); });
        EXPECT_EQ(bytes(150).toStdString(), "Boleto:boleto.txt:conteudo");
        EXPECT_TRUE(e.B_ModificaAnexos->isEnabled());
        // Only the description changes: the bytes stay.
        dialogo.then([&](QDialog &d) {
            auto &a = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(d);
            a.MainTable->FieldByName("DESCRICAO").SetAsString("Boleto novo");
            usuario([&] { a.B_Grava->Click(); });
        });
        usuario([&] { e.B_ModificaAnexos->Click(); });
        EXPECT_EQ(bytes(150).toStdString(), "Boleto novo:boleto.txt:conteudo");
        EXPECT_EQ(dialogo.pendingHooks(), 0);
    });
}

// Two rows of one title end in the same name, '../x.sh' and 'x.sh'. Opening each one must write a
// file called x.sh in a folder of its own, open to the owner alone.
TEST_F(AnexosTest, AnOpenedCopyIsPrivateAndKeepsNoFolderOfItsName)
{
    Titulo(151, 1, 11, "AN-2", hoje.addDays(30));
    exec("INSERT INTO orvik_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, "
         "nome_arquivo, arquivo) VALUES (1, 151, 'Script', '../x.sh', convert_to('echo', 'UTF8')), "
         "(2, 151, 'Outro', 'x.sh', convert_to('outro', 'UTF8'))");
    cria();
    ShellFalso shell;
    orvik::Shell *anterior = SetShell(&shell);
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    altera(151, [&](TF_Titulo_Pagar_Detalhe &e) {
        TColumn *arquivo = e.TV_Anexos->ColumnByFieldName("NOME_ARQUIVO");
        for (int id : {1, 2}) {
            // The row must be current before the column's handler is called. A failed ASSERT
            // returns from the lambda alone; the count checked after it then stops the test.
            ASSERT_TRUE(e.Q_TituloPagarAnexos->Locate("ID_TITULO_PAGAR_ANEXOS", id));
            arquivo->OnHyperlinkClick(*arquivo, e.Q_TituloPagarAnexos->FieldByName("NOME_ARQUIVO").AsString());
        }
    });
    // Put back before the ASSERT below, since a failure there leaves the test at once and shell is
    // a local object.
    SetShell(anterior);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(shell.abertos.size(), 2);
    for (const QString &caminho : shell.abertos) {
        EXPECT_EQ(QFileInfo(caminho).fileName().toStdString(), "x.sh");
        EXPECT_EQ(modo(caminho), 0600) << caminho.toStdString();
        EXPECT_EQ(modo(QFileInfo(caminho).path()), 0700);
    }
    // Two files of one name do not overwrite each other.
    EXPECT_NE(shell.abertos[0], shell.abertos[1]);
    // Read after both openings: 'echo' shows that the second content, 'outro', went elsewhere.
    QFile primeiro(shell.abertos[0]);
    ASSERT_TRUE(primeiro.open(QIODevice::ReadOnly));
    EXPECT_EQ(primeiro.readAll().toStdString(), "echo");
}

// Note 20 is tied to title 160 by the title's own column, note 21 to 162 by a due-date row, and
// note 22 to nothing. Title 163 names note 21 in its column but has no due-date row.
TEST_F(AnexosTest, ANotesWindowListsItsTitlesByHowTheyAreTied)
{
    exec(R"SQL(
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES (20, 1, 100), (21, 1, 100), (22, 1, 100);
INSERT INTO orvik_mat.nota_entrada_anexos (sequencial_nota_entrada, descricao, nome_arquivo) VALUES (20, 'XML', 'nota.xml');
)SQL");
    Titulo(160, 1, 11, "T160", hoje.addDays(30), "sequencial_nota_entrada = 20");
    Titulo(162, 1, 11, "T162", hoje.addDays(30));
    Titulo(163, 1, 11, "T163", hoje.addDays(30), "sequencial_nota_entrada = 21");
    exec(R"SQL(
INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) VALUES (21, 162, 0);
INSERT INTO orvik_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)
  VALUES (10, 160, 'Boleto 160', 'b160.pdf'), (12, 162, 'Boleto 162', 'b162.pdf'), (13, 163, 'Boleto 163', 'b163.pdf');
)SQL");
    cria();
    MessageScript mensagens;
    ModalScript janela;
    QStringList linhas;
    auto leLinhas = [&linhas](QDialog &d) {
        Query &q = *static_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada &>(d).Q_NotaEntradaAnexos;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("ORIGEM").AsString() + "|" + q.FieldByName("NOME_ARQUIVO").AsString();
        // Sorted here, so the expected lists do not depend on the order of the query.
        linhas.sort();
        d.done(mrOk);
    };
    janela.then(leLinhas);
    usuario([&] { TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(lista, 20); });
    EXPECT_EQ(linhas, (QStringList{"Nota Entrada|nota.xml", "Título - T160|b160.pdf"}));
    // Tied through its due dates: only those titles.
    linhas.clear();
    janela.then(leLinhas);
    usuario([&] { TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(lista, 21); });
    // 163 is left out: with a due-date row present for note 21, the title's own column does not
    // count.
    EXPECT_EQ(linhas, (QStringList{"Título - T162|b162.pdf"}));
    // No hook is queued for this note: the message takes the window's place.
    usuario([&] { TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::MostraAnexosNota(lista, 22); });
    EXPECT_EQ(mensagens.last()->text.toStdString(), "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
    EXPECT_EQ(janela.pendingHooks(), 0);
}

} // namespace

namespace {

// Title 170 is tied to note 30 by its column and 171 by a due-date row, and both are listed. The
// attachments window differs: there the due-date row of note 21 shuts out the title tied by
// column.
TEST_F(AnexosTest, ANotesDueDatesListItsTitlesWithTheirAmounts)
{
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES (30, 1, 900), (31, 1, 50)");
    Titulo(170, 1, 11, "V-1", QDate(2025, 3, 10), "sequencial_nota_entrada = 30, valor = 300");
    // Origin 'T' shows as "Contatos"; V-1 keeps the 'D' that Titulo writes, which shows as "Outras
    // Despesas".
    Titulo(171, 1, 11, "V-2", QDate(2025, 4, 10), "valor = 600, origem = 'T'");
    Titulo(172, 1, 11, "V-3", QDate(2025, 5, 10), "sequencial_nota_entrada = 30, valor = 50");
    exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
         "VALUES (30, 171, 0), (31, 172, 0)");
    // A payment of 200 on title 171 leaves 600 - 200 = 400 open.
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, usuario, valor_pago, valor_liquido, "
         "valor_bruto) VALUES (171, DATE '2025-04-10', 'ORVIK', 200, 200, 200)");
    cria();
    auto *janela = CreateForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(lista);
    // Set before ShowModal, because FormShow reads it to open the query.
    janela->pb_Sequencial_Nota_Entrada = 30;
    QStringList linhas;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        Query &q = *static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(d).Q_VencimentosNotaEntrada;
        // DisplayText uses the format FormShow set, so 300 reads 300,00. The lines are not sorted
        // here, so the test also fixes the query's order.
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("ORIGEM").AsString() + "|" + q.FieldByName("NUMERO_TITULO").AsString() + "|" +
                          q.FieldByName("VALOR_ABERTO").DisplayText() + "|" +
                          q.FieldByName("VALOR_LIQUIDADO").DisplayText();
        foto(d, "vencimentos");
        d.done(mrOk);
    });
    orvik::ShowModal(janela);
    janela->Free();
    // 172 carries the note's key but pays another note's due dates.
    EXPECT_EQ(linhas, (QStringList{"Outras Despesas|V-1|300,00|0,00", "Contatos|V-2|400,00|200,00"}));
}

} // namespace
