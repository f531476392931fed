// The NF-e generator on kind F: the blocks of two invoiced notes of one load
// with their lot rows and titles (golden file), the caller's first number in
// homologation, the notes a production run leaves out, and a large batch.
#include "GeradorNFeSupport.h"

using namespace orvik;
using namespace notas_teste;

namespace {

TEST_F(GeradorNFeTest, InvoicedNotesOfALoad)
{
    faturamento({1, 2});
    // The notes are asked for in reverse, yet the name checked below still runs from the lowest
    // number to the highest.
    const QStringList mensagens = gera({2, 1}, "F");
    ASSERT_EQ(arquivos().size(), 1);
    const QString nome = arquivos().first();
    EXPECT_TRUE(nome.startsWith("NFe_900-901_")) << nome.toStdString();
    EXPECT_TRUE(nome.endsWith("(Romaneio_40).txt")) << nome.toStdString();
    EXPECT_EQ(mensagens.size(), 1);
    const QByteArray texto = conteudo(nome);
    comoGolden("f_romaneio.txt", texto);
    // Each stored copy carries a heading with a count of 1, even though both notes went into one
    // file; chr(13) is the carriage return that ends each line.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_nota_saida AS text), ',' ORDER BY 1) "
                     "FROM orvik_mat.arquivo_texto_nfe WHERE nfe LIKE 'NOTA FISCAL|1|' || chr(13) || 'A|4.00|NFe%'"),
              "1,2");
}

TEST_F(GeradorNFeTest, FirstNumberOfTheCallerInHomologation)
{
    faturamento({1, 2, 3});
    // The stored numbers are 900 to 902; the caller's 500 replaces them, counting up by one for
    // each note.
    gera({1, 2, 3}, "F", 500);
    ASSERT_EQ(arquivos().size(), 1);
    EXPECT_TRUE(arquivos().first().startsWith("NFe_500-502_")) << arquivos().first().toStdString();
    const QString texto = QString::fromLatin1(conteudo(arquivos().first()));
    QStringList numeros;
    for (const QString &linha : texto.split(u'\r'))
        if (linha.startsWith("B|"))
            numeros << linha.section(u'|', 7, 7);
    // The inner parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(numeros, (QStringList{"500", "501", "502"}));
    // In production the stored numbers stand.
    exec("UPDATE orvik_ven.parametros SET identificacao_ambiente_nfe = 1");
    exec("DELETE FROM orvik_mat.arquivo_texto_nfe");
    // The first run's file has to go, or the count of one file below would fail. This removes the
    // folder itself too, so it is created again before the generator writes to it.
    QDir(pasta.path()).removeRecursively();
    QDir().mkpath(pasta.path());
    gera({1, 2, 3}, "F", 500);
    ASSERT_EQ(arquivos().size(), 1);
    EXPECT_TRUE(arquivos().first().startsWith("NFe_900-902_")) << arquivos().first().toStdString();
}

// A note left out must not stop the others: three are requested, one is written, and the other two
// are reported by number and recipient.
TEST_F(GeradorNFeTest, NotesAProductionRunLeavesOut)
{
    faturamento({1, 2, 3});
    exec("UPDATE orvik_ven.parametros SET identificacao_ambiente_nfe = 1");
    // Note 901 has no taxation line; note 902's category issues documents without fiscal validity.
    exec("DELETE FROM orvik_fis.tributacao_saida WHERE sequencial_nota_saida = 2;"
         "INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal) "
         "VALUES (2, 'Sem validade', 1);"
         "UPDATE orvik_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 3");
    gera({1, 2, 3}, "F");
    ASSERT_EQ(arquivos().size(), 1);
    // Only note 900 remains, so it is both the first and the last number of the name.
    EXPECT_TRUE(arquivos().first().startsWith("NFe_900-900_"));
    EXPECT_EQ(naoGeradas, (QStringList{"Nota: 000000901 Destinatário: 1 - Mercado Bom Preço Ltda",
                                       "Nota: 000000902 Destinatário: 1 - Mercado Bom Preço Ltda"}));
    // In homologation the category does not matter.
    exec("UPDATE orvik_ven.parametros SET identificacao_ambiente_nfe = 2");
    gera({3}, "F");
    // One copy is from the production run (note 1) and one from this run (note 3); note 2 still
    // has none.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.arquivo_texto_nfe"), "2");
}

TEST_F(GeradorNFeTest, TwoHundredAndFiftyNotesInOneCall)
{
    // Two lists hold the same sequentials because faturamento() is given integers and gera()
    // doubles.
    QList<int> sequenciais;
    QList<double> notas;
    for (int s = 1; s <= 250; ++s) {
        sequenciais << s;
        notas << s;
    }
    faturamento(sequenciais);
    gera(notas, "F");
    ASSERT_EQ(arquivos().size(), 1);
    // Numbers start at 900 for sequential 1, so sequential 250 has 899 + 250 = 1149.
    EXPECT_TRUE(arquivos().first().startsWith("NFe_900-1149_"));
    // The file's heading counts all its notes, unlike the stored copies, which count one each.
    EXPECT_TRUE(conteudo(arquivos().first()).startsWith("NOTA FISCAL|250|\r"));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.arquivo_texto_nfe"), "250");
    EXPECT_TRUE(naoGeradas.isEmpty());
}

// The destination of an invoiced note: a foreign customer, and a farm of an
// agricultural company's customer.
TEST_F(GeradorNFeTest, ForeignAndAgriculturalDestinations)
{
    faturamento({1});
    // Runs the generator again on each call, so it sees whatever the test has just changed in the
    // database. The old copy is deleted first, leaving a single row to read. The bar after the tag
    // matters: "E|" must not match the lines E03 or E05.
    auto linha = [this](const QString &tag) {
        exec("DELETE FROM orvik_mat.arquivo_texto_nfe");
        gera({1}, "F");
        const QString copia = scalar("SELECT nfe FROM orvik_mat.arquivo_texto_nfe");
        for (const QString &l : copia.split(u'\r'))
            if (l.startsWith(tag + "|"))
                return l;
        // A missing tag gives a null string, so the comparison at the caller fails instead of
        // passing unnoticed.
        return QString();
    };
    exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome, codigo_bacen) VALUES (2, 54, 'Argentina', 639);"
         "UPDATE orvik_ven.entidade SET id_pais = 2 WHERE id_entidade = 300;"
         "UPDATE orvik_fin.cliente SET tipo_pessoa = 'E'");
    EXPECT_EQ(linha("E03"), "E03| |");
    // A foreign address gets 9999999, Exterior and EX in place of the town's code, name and state.
    // The country code is codigo_bacen (639), not codigo_pais (54), and the name is in capitals
    // here but as stored in the remarks.
    EXPECT_EQ(linha("E05"), "E05|Av. Afonso Pena|2000| |Centro|9999999|Exterior|EX|79000000|639|ARGENTINA|6730001000|");
    EXPECT_TRUE(linha("Z").contains("Pais destino: Argentina. Romaneio: 40. ")) << linha("Z").toStdString();

    // The foreign settings are undone first, since the same customer is used again; without a
    // country the address falls back to 1058 and BRASIL.
    exec("UPDATE orvik_fin.cliente SET tipo_pessoa = 'J'; UPDATE orvik_ven.entidade SET id_pais = NULL;"
         "UPDATE orvik_fis.empresa SET ramo_atividade = 'AGRI';"
         "INSERT INTO orvik_agr.propriedade_rural (id_propriedade_rural, descricao, id_entidade, inscricao_estadual, "
         "endereco, cep, telefone) VALUES (5, 'Fazenda Soja', 300, '28.333.444-5', 'Rodovia BR-262', '79200-000', "
         "'(67) 3241-1111');"
         "UPDATE orvik_mat.nota_saida SET id_propriedade_rural = 5");
    // The name is still the customer's, with its accent dropped, but the registration is the
    // farm's, cut to digits: 28.333.444-5 becomes 283334445.
    EXPECT_EQ(linha("E"), "E|Mercado Bom Preco Ltda|283334445| |");
    // Street, postal code and telephone come from the farm. It has no number or district, so SN
    // and Sem bairro fill those fields, and (67) 3241-1111 is reduced to 6732411111.
    EXPECT_EQ(linha("E05"), "E05|Rodovia BR-262|SN| |Sem bairro|5001102|Aquidauana|MS|79200000|1058|BRASIL|6732411111|");
}

} // namespace
