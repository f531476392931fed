// The NF-e generator on kind FE: the block of a settlement's entry note with
// its carrier, producer notes, payment lines and weighings (golden file), the
// stored copy and the file in one run, the numbering and file name, the notes
// listed as not generated, and a folder that cannot be written.
#include "GeradorNFeSupport.h"

#include <QLabel>
#include <QProgressBar>

using namespace orvik;
using namespace notas_teste;

namespace {

TEST_F(GeradorNFeTest, SettlementNoteInOneRun)
{
    acerto();
    const QStringList mensagens = gera({1});
    ASSERT_EQ(arquivos().size(), 1) << arquivos().join(", ").toStdString();
    const QString nome = arquivos().first();
    // Its own number twice, the user and the server's date and time.
    EXPECT_TRUE(nome.startsWith("NFe_15-15_")) << nome.toStdString();
    EXPECT_TRUE(nome.endsWith(".txt"));
    EXPECT_EQ(mensagens, QStringList{"Arquivo " + nome + " gerado com sucesso!\rSalvo em: " + pasta.path()});
    EXPECT_TRUE(naoGeradas.isEmpty());

    const QByteArray texto = conteudo(nome);
    EXPECT_FALSE(texto.contains('\n'));
    EXPECT_TRUE(texto.startsWith("NOTA FISCAL|1|\r"));
    comoGolden("fe_acerto.txt", texto);
    // The stored copy is the note's block under its own heading.
    EXPECT_EQ(scalar("SELECT nfe FROM orvik_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 1"),
              QString::fromLatin1(texto));
    EXPECT_EQ(scalar("SELECT usuario_criacao = session_user FROM orvik_mat.arquivo_texto_nfe_entrada"), "t");
    // The scratch keys are left empty.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.clausula_in WHERE chave = 2"), "0");
}

TEST_F(GeradorNFeTest, NotesWithoutTextAreListed)
{
    acerto();
    // Note 16's supplier has no postal code, so no town: the header query leaves it out.
    nota(2, 1, 16, "NFE", "1", "F", "2026-01-10", 501);
    const QStringList mensagens = gera({1, 2, 99});
    ASSERT_EQ(arquivos().size(), 1);
    EXPECT_TRUE(arquivos().first().startsWith("NFe_15-15_"));
    EXPECT_EQ(mensagens.size(), 1);
    // The unknown sequential 99 is neither generated nor listed.
    EXPECT_EQ(naoGeradas, QStringList{"Nota: 000000016 Destinatário: 501 - Fornecedor Inativo"});
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_nota_entrada AS text), ',') "
                     "FROM orvik_mat.arquivo_texto_nfe_entrada"),
              "1");

    // Nothing read at all: every requested note is listed, no file, no message.
    naoGeradas.clear();
    EXPECT_TRUE(gera({2}).isEmpty());
    EXPECT_EQ(naoGeradas.size(), 1);
    EXPECT_EQ(arquivos().size(), 1);
}

TEST_F(GeradorNFeTest, SecondRunUpdatesTheCopyAndLongRemarksAreCut)
{
    acerto();
    gera({1});
    const QString primeira = scalar("SELECT nfe FROM orvik_mat.arquivo_texto_nfe_entrada");
    // Two remark rows of 3000 characters each: the extra remarks stop at 4344.
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, "
         "codigo_natureza_operacao, observacao) VALUES (2, 1, 5.201, repeat('a', 3000)), "
         "(3, 1, 5.201, repeat('b', 3000))");
    exec("DELETE FROM orvik_ven.item_grupo_icms WHERE sequencial_item_grupo_icms = 1");
    gera({1});
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.arquivo_texto_nfe_entrada"), "1");
    const QString segunda = scalar("SELECT nfe FROM orvik_mat.arquivo_texto_nfe_entrada");
    EXPECT_NE(primeira, segunda);
    const QString z = segunda.section(u'\r', -2, -2);
    ASSERT_TRUE(z.startsWith("Z|")) << z.left(40).toStdString();
    const QString infCpl = "Desconto: 100,00. Funrural 1.5000% : 637.50. Adiantamento: 1.500,00. INSS: 637,50. "
                           "NFP n. 15 e 16 de 09/01/2026; Pesagem na balanca da planta. ";
    const qsizetype inicio = z.indexOf(infCpl);
    ASSERT_GT(inicio, 0) << z.left(300).toStdString();
    const QString extras = z.mid(inicio + infCpl.size()).chopped(1);
    EXPECT_EQ(extras.size(), 4344);
    // Each remark row is followed by a space.
    EXPECT_EQ(extras, QString(3000, u'a') + ";  " + QString(4344 - 3003, u'b'));
}

TEST_F(GeradorNFeTest, AFolderThatCannotBeWrittenLeavesNoCopyAndNoFile)
{
    acerto();
    exec("UPDATE orvik_ven.parametros SET pasta_destino_nfe = '" + pasta.path() + "/nao/existe'");
    try {
        gera({1});
        ADD_FAILURE() << "no error";
    } catch (const Error &e) {
        const QString m = e.Message();
        EXPECT_TRUE(m.startsWith(" - Erro ao salvar o arquivo: NFe_15-15_")) << m.toStdString();
        EXPECT_TRUE(m.contains(".txt\rVerifique se o caminho " + pasta.path() + "/nao/existe está acessível.\r"))
            << m.toStdString();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.arquivo_texto_nfe_entrada"), "0");
    EXPECT_TRUE(arquivos().isEmpty());
}

TEST_F(GeradorNFeTest, EmitterOfTypeOneOnlyMarksTheNotes)
{
    acerto();
    exec("UPDATE orvik_ven.parametros SET tipo_emissor = 1");
    exec("UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 900");
    EXPECT_TRUE(gera({1}).isEmpty());
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.arquivo_texto_nfe_entrada"), "0");
}

TEST_F(GeradorNFeTest, ProgressWindow)
{
    acerto();
    auto *f = CreateForm<TF_NFe>();
    struct Libera {
        TF_NFe *f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->show();
    settle();
    EXPECT_EQ(f->windowTitle().toStdString(), " Nota Fiscal Eletrônica");
    f->Label_Busca->setText("Buscando dados das Notas Fiscais");
    foto(*f, "nfe_progresso");
    // A run for one note says so; the labels it showed are bold.
    MessageScript script;
    script.answer(mrOk);
    f->gerarNFe({1}, "FE", -1, 1);
    EXPECT_EQ(f->Label_Busca->text(), "Buscando dados da Nota Fiscal");
    EXPECT_TRUE(f->Label_Grava->font().bold());
    EXPECT_EQ(f->Gauge1->value(), 1);
    EXPECT_FALSE(f->isVisible());
}

} // namespace
