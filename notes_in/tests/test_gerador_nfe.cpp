// The NF-e generator on kind FE: the block of a settlement's entry note with
// its carrier, producer notes, payment lines and weighings (golden file), the
// stored copy and the file in one run, the numbering and file name, the notes
// listed as not generated, and a folder that cannot be written.
#include "GeradorNFeSupport.h"

#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "notes_in/ConferenciaNFe.h"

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

// One settlement's header by its lines: producer notes joined as a range,
// the carrier of the cattle receivings and the payment indicator.
TEST_F(GeradorNFeTest, ProducerNotesAndCarrierOfTheSettlement)
{
    acerto();
    auto linha = [this](const QString &tag) {
        gera({1});
        const QString copia = scalar("SELECT nfe FROM orvik_mat.arquivo_texto_nfe_entrada");
        for (const QString &l : copia.split(u'\r'))
            if (l.startsWith(tag + "|"))
                return l;
        return QString();
    };
    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate, "
         "id_propriedade_rural, id_entidade, numero_nota, data_emissao) VALUES "
         "(3, 7, 70, 10, 100, '17', '2026-01-09'), (4, 7, 70, 10, 100, '18', '2026-01-09')");
    EXPECT_TRUE(linha("Z").contains("NFP n. 15 a 18 de 09/01/2026; ")) << linha("Z").toStdString();
    // A partial lot with one lot row: " ENTRADA PARCIAL".
    exec("DELETE FROM orvik_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor > 1;"
         "UPDATE orvik_pec.lote_abate SET integral = 0");
    EXPECT_TRUE(linha("Z").contains("NFP n. 15 de 08/01/2026 ENTRADA PARCIAL; ")) << linha("Z").toStdString();

    // Receivings of two carriers: no carrier, the indicator from the payment lines.
    exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social) VALUES (3, 'Outra');"
         "UPDATE orvik_pec.recebimento_gado SET sequencial_transportadora = 3 WHERE id_recebimento_gado = 2");
    EXPECT_EQ(linha("X05"), "X05| |");
    EXPECT_EQ(linha("B").section(u'|', 4, 4), "1");
    // Paid only by forms of 0 days: 0.
    exec("UPDATE orvik_pec.recebimento_gado SET sequencial_transportadora = 1;"
         "UPDATE orvik_pec.acerto_forma_pagamento SET codigo_forma_pagamento = 0");
    EXPECT_EQ(linha("B").section(u'|', 4, 4), "0");
    // No receiving with a carrier: no carrier and 2.
    exec("UPDATE orvik_pec.recebimento_gado SET sequencial_transportadora = NULL");
    EXPECT_EQ(linha("X05"), "X05| |");
    EXPECT_EQ(linha("X03"), "X03| | | | | |");
    EXPECT_EQ(linha("B").section(u'|', 4, 4), "2");
    // Weights hidden: a single space each.
    exec("UPDATE orvik_ven.parametros SET exibe_peso_nfe_entrada = 0");
    EXPECT_EQ(linha("X26"), "X26|15|BOVINOS| | | | |");
}

// The desktop's shell, recording what it was asked to open.
struct ShellFalso : orvik::Shell {
    QStringList abertos;
    bool Open(const QString &arquivo) override
    {
        abertos << arquivo;
        return true;
    }
};

TEST_F(GeradorNFeTest, EmitterOfTypeOneMarksTheNotesForItsConferencePrint)
{
    acerto();
    exec("UPDATE orvik_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1, ip_nfe = '10.0.0.7', "
         "porta_nfe = 8080");
    exec("UPDATE orvik_mat.nota_entrada SET id_nota_fiscal = 900");
    // The emitter's own rows of the note.
    exec("INSERT INTO orvik_nfe.nfe_emissor (id_nota_fiscal, tp_nf, n_nf, serie, chave_acesso, nat_op, ind_pag, d_emi, "
         "d_sai_ent, emit_xnome, emit_cnpj, dest_xnome, dest_cnpj, v_nf, mod_frete, transp_xnome, inf_cpl) VALUES "
         "(900, 0, 15, '1', '50260112345678000195550010000000151000000014', 'Compra para industrialização', 1, "
         "'2026-01-10', '2026-01-11', 'Frigorífico Um', '12345678000195', 'Fornecedor Ativo', '12345678909', 42500, 1, "
         "'Transportes Ativos', 'NFP n. 15 e 16');"
         "INSERT INTO orvik_nfe.nfe_emissor_item (id_nota_fiscal, n_item, c_prod, x_prod, q_com, v_un_com, v_prod) "
         "VALUES (900, 1, '1', 'Boi gordo', 10, '3000.5000', 30005);"
         "INSERT INTO orvik_nfe.nfe_emissor_fatura (id_nota_fiscal, n_dup, dvenc, v_dup) VALUES "
         "(900, '15-1', '2026-02-10', 42500)");

    // The conference print by its texts.
    LimpaClausulaIn(2);
    InsereClausulaIn(2, 900.0);
    {
        auto *f = CreateForm<TF_NFe>();
        struct Libera {
            TF_NFe *f;
            ~Libera() { f->Free(); }
        } libera{f};
        f->Q_Nfe->Open();
        const auto paginas = notas_entrada::RelatorioConferencia(*f->Q_Nfe, *f->Q_ItemNfe, *f->Q_Fatura)->Prepare();
        ASSERT_EQ(paginas->PageCount(), 1);
        const QStringList textos = paginas->PageTexts(0);
        const QString fotos = qEnvironmentVariable("ORVIK_TEST_PICTURES");
        if (!fotos.isEmpty())
            paginas->RenderPage(0, 100).save(QDir(fotos).filePath("nfe_conferencia.png"));
        for (const char *t : {"00000015", "Entrada: 2", "2", "12.345.678/0001-95", "123.456.789-09", "10/01/2026",
                              "11/01/2026", "PAGAMENTO A PRAZO", "Boi gordo", "3.000,5000", "30.005,00", "15-1",
                              "10/02/2026", "42.500,00", "NFP n. 15 e 16", "INFORMAÇÔES COMPLEMENTARES",
                              "RESERVADO AO FISCO", "Fatura", "Data Vencimento", "Valor"})
            EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << "\n" << textos.join(" | ").toStdString();
    }
    LimpaClausulaIn(2);

    // The run: no text, no copy, the print shown, then the emitter's page opened.
    ShellFalso shell;
    orvik::Shell *anterior = orvik::SetShell(&shell);
    MessageScript script;
    script.answer(mrYes);
    ModalScript modal;
    QStringList janelas;
    modal.then([&janelas](QDialog &d) {
        janelas << d.metaObject()->className();
        d.done(mrOk);
    });
    auto *f = CreateForm<TF_NFe>();
    f->gerarNFe({1}, "FE", -1, 1);
    f->Free();
    orvik::SetShell(anterior);
    EXPECT_EQ(janelas, QStringList{"TF_Preview"});
    EXPECT_EQ(script.texts(), QStringList{"NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"});
    EXPECT_EQ(shell.abertos, QStringList{"http://10.0.0.7:8080/orvik-nfe/"});
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.arquivo_texto_nfe_entrada"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.clausula_in WHERE chave = 2"), "0");

    // Notes the emitter does not have: nothing to print, nothing to ask.
    exec("DELETE FROM orvik_nfe.nfe_emissor");
    EXPECT_TRUE(gera({1}).isEmpty());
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
