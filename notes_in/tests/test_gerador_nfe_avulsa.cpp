// The NF-e generator on kind A: a settlement's return note with the entry
// note it references (golden file), the heading of the remarks, the company
// as carrier when the carrier has no CNPJ, and the referenced note's key.
#include "GeradorNFeSupport.h"

using namespace orvik;
using namespace notas_teste;

namespace {

TEST_F(GeradorNFeTest, ReturnNoteOfASettlement)
{
    acerto();
    devolucao();
    EXPECT_EQ(gera({5}, "A").size(), 1);
    ASSERT_EQ(arquivos().size(), 1);
    EXPECT_TRUE(arquivos().first().startsWith("NFe_3001-3001_"));
    EXPECT_FALSE(arquivos().first().contains("Romaneio"));
    comoGolden("a_devolucao.txt", conteudo(arquivos().first()));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 5"), "1");

    // With its access key stored the entry note is referenced by the key.
    exec("UPDATE orvik_mat.nota_entrada SET chave_acesso_nfe = orvik_mat.chave_acesso_nfe(1, 'EG')");
    gera({5}, "A");
    const QString copia = scalar("SELECT nfe FROM orvik_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 5");
    EXPECT_TRUE(copia.contains("\rB13|" + scalar("SELECT orvik_mat.chave_acesso_nfe(1, 'EG')") + "|\r"));
    EXPECT_FALSE(copia.contains("\rB14|"));
}

} // namespace
