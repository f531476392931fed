// What the other families ask of the manifests: whether a note or a CT-e is
// carried by a manifest still in force, and whether a purchase order has the
// collection guide its company requires.
#include "edoc/mdfe/tests/MDFeTest.h"

namespace {

class VerificacoesMDFe : public MDFeTest {};

TEST_F(VerificacoesMDFe, ANoteOrCteIsHeldOnlyByAManifestNeitherInTypingNorCancelled)
{
    exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa) VALUES (30, 1)");
    manifesto(7);
    documento(7, 3, 2, "id_nota_fiscal", "40");
    documento(7, 1, 2, "id_cte", "30");
    const std::pair<const char *, const char *> casos[] = {
        {"D", ""}, {"C", ""}, {"P", "Processamento"}, {"A", "Autorizada"}, {"E", "Encerrada"}, {"G", "Denegada"}};
    for (const auto &[situacao, descricao] : casos) {
        exec(QString("UPDATE orvik_fis.mdfe SET situacao_mdfe = '%1'").arg(situacao));
        EXPECT_EQ(janela->situacaoMDFeAtivo(0, 40), descricao) << situacao;
        EXPECT_EQ(janela->TeDocMDFe::possuiMDFeAtivo(30, 0), *descricao != 0) << situacao;
        // The frame's hook of the NF-e cancellation.
        EXPECT_EQ(janela->TF_eDoc::possuiMDFeAtivo(40), descricao) << situacao;
    }
    EXPECT_FALSE(janela->TeDocMDFe::possuiMDFeAtivo(0, 41));
    EXPECT_FALSE(janela->TeDocMDFe::possuiMDFeAtivo(31, 0));
}

TEST_F(VerificacoesMDFe, CollectionGuideOnlyWhenTheCompanyAsksForIt)
{
    exec("INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES "
         "(1, 1), (2, NULL)");
    exec("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa) VALUES "
         "(500, 'A', 1), (501, 'A', 1)");
    exec("INSERT INTO orvik_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado) VALUES (500)");
    EXPECT_TRUE(janela->TeDocMDFe::verificaGuiaRecolhimento(500, 1));
    EXPECT_FALSE(janela->TeDocMDFe::verificaGuiaRecolhimento(501, 1));
    EXPECT_FALSE(janela->TeDocMDFe::verificaGuiaRecolhimento(500, 2));
    EXPECT_FALSE(janela->TeDocMDFe::verificaGuiaRecolhimento(500, 3));
    EXPECT_TRUE(janela->TF_eDoc::verificaGuiaRecolhimento(500));
}

} // namespace
