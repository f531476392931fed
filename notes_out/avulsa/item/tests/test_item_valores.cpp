// The values of an item as its field exits compute them: gross by weight or
// quantity, discount, expense share, ICMS with reduction, manual base and
// deferral, the IVA base abroad, complementary notes, items typed by total and
// the ISS of an electronic service note.
#include "framework/ui/DBEdit.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

class ItemValores : public ItemFixture {};

// One column and the value it must hold. A case lists just the columns its rule affects, so a
// column left out is not checked.
struct Esperado {
    const char *campo;
    double valor;
};

} // namespace

TEST_F(ItemValores, EachExitComputesTheItemsValuesAtItsRoundingPoints)
{
    // Each case stores an item, opens it, types one value into one field and leaves it. The field
    // name is the part after "DBEdit_" in the widget's object name, so it must match a widget of
    // the form.
    struct Caso {
        const char *nome;
        int categoria;
        const char *nota;    // columns of the note
        const char *antes;   // SQL run before the form opens
        const char *item;    // columns of the stored item
        const char *campo;   // the field typed and left
        const char *texto;
        // Amounts expected here are already rounded to cents. 2.5 x 3.33 is 8.325 and must show as
        // 8.33; under 'AGRI' the quantity counts, and 4 x 3.33 is 13.32.
        std::vector<Esperado> esperado;
    };
    // With reduction, 1234.56 x 0.5833 rounds to 720.12, and 12 % of that to 86.41. The manual
    // base 1000.55 gives 120.07 and ignores the 5000 gross. Deferral takes 40 % off 100 and leaves
    // 60. The IVA case takes 10 % of 1000 as tax and leaves 900 as base. The complement keeps its
    // typed 55, although 12 % of 300 is 36. By total, 500 / 2 gives the unit price 250, but a zero
    // quantity or a transfer keeps the 7.
    const std::vector<Caso> casos = {
        {"KG pelo peso", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'KG', peso = 2.5, quantidade = 4, icms = 0",
         "VALOR_UNITARIO", "3,33", {{"VALOR_TOTAL", 8.33}}},
        {"AGRI pela quantidade", 1, "", "UPDATE orvik_fis.empresa SET ramo_atividade = 'AGRI'",
         "tipo = 'P', codigo_unidade_medida = 'KG', peso = 2.5, quantidade = 4, icms = 0", "VALOR_UNITARIO", "3,33",
         {{"VALOR_TOTAL", 13.32}}},
        {"desconto 10 % fora do PDV", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 10, "
                                                 "valor_unitario = 25, icms = 0",
         "DESCONTO_PERCENTUAL", "10", {{"DESCONTO_VALOR", 25}, {"VALOR_TOTAL", 225}}},
        {"desconto 10 % no PDV", 1, "id_cupom = 77", "", "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 10, "
                                                         "valor_unitario = 25, icms = 0",
         "DESCONTO_PERCENTUAL", "10", {{"DESCONTO_VALOR", 25}, {"VALOR_TOTAL", 250}}},
        {"desconto em valor", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 10, "
                                         "valor_unitario = 25, icms = 0",
         "DESCONTO_VALOR", "50", {{"DESCONTO_PERCENTUAL", 20}, {"VALOR_TOTAL", 200}}},
        {"sem desconto digitado", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 1, "
                                             "valor_unitario = 100, desconto_valor = 5, desconto_percentual = 5, icms = 0",
         "QUANTIDADE", "2", {{"DESCONTO_VALOR", 0}, {"DESCONTO_PERCENTUAL", 0}, {"VALOR_TOTAL", 200}}},
        {"despesas acessórias", 1, "despesas_acessorias = 50", "", "tipo = 'P', codigo_unidade_medida = 'UN', "
                                                                   "valor_unitario = 100, icms = 0",
         "QUANTIDADE", "2", {{"DESPESAS_ACESSORIAS", 10}, {"BASE_CALCULO_IPI", 210}}},
        {"redução de base", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '020', "
                                       "valor_unitario = 1234.56, icms = 12, reducao_base_icms = 41.67",
         "QUANTIDADE", "1", {{"BASE_CALCULO_ICMS", 720.12}, {"VALOR_ICMS_NFE", 86.41}}},
        {"base manual", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '000', "
                                   "valor_unitario = 5000, icms = 12, base_icms_manual = 1, base_calculo_icms = 1000.55",
         "QUANTIDADE", "1", {{"BASE_CALCULO_ICMS", 1000.55}, {"VALOR_ICMS_NFE", 120.07}}},
        {"diferimento", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '051', "
                                   "valor_unitario = 1000, icms = 10, icms_diferido = 40",
         "QUANTIDADE", "1", {{"BASE_CALCULO_ICMS", 1000}, {"VALOR_ICMS_NFE", 60}}},
        {"IPI na base do ICMS", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '000', "
                                           "situacao_tributaria_ipi = '50', valor_unitario = 100, icms = 10, ipi = 10",
         "QUANTIDADE", "1", {{"IPI_VALOR", 10}, {"BASE_CALCULO_ICMS", 100}, {"VALOR_ICMS_NFE", 10}}},
        {"PIS e COFINS", 1, "", "",
         "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '000', valor_unitario = 100, icms = 10, "
         "aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6",
         "QUANTIDADE", "1",
         {{"BASE_CALCULO_PIS", 100}, {"VALOR_PIS_NFE", 1.65}, {"BASE_CALCULO_COFINS", 100}, {"VALOR_COFINS_NFE", 7.6}}},
        {"IVA no exterior", 1, "codigo_indice = 2", "UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860",
         "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '000', valor_unitario = 1000, icms = 10",
         "QUANTIDADE", "1", {{"BASE_CALCULO_ICMS", 900}, {"VALOR_ICMS_NFE", 100}}},
        {"complemento com ICMS digitado", 3, "", "",
         "tipo = 'P', codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '000', quantidade = 0, "
         "valor_unitario = 0, icms = 12, base_calculo_icms = 300, valor_icms_nfe = 55",
         "QUANTIDADE", "0", {{"BASE_CALCULO_ICMS", 300}, {"VALOR_ICMS_NFE", 55}}},
        {"por total sem quantidade", 5, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 0, peso = 0, "
                                                "valor_unitario = 7, valor_total = 0, icms = 0",
         "VALOR_TOTAL", "500", {{"VALOR_UNITARIO", 7}}},
        {"por total", 5, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 2, valor_unitario = 7, icms = 0",
         "VALOR_TOTAL", "500", {{"VALOR_UNITARIO", 250}}},
        {"por total numa transferência de ICMS", 7, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 2, "
                                                           "valor_unitario = 7, icms = 0",
         "VALOR_TOTAL", "500", {{"VALOR_UNITARIO", 7}}},
        {"ISS de nota de serviço eletrônica", 2, "", "", "tipo = 'S', codigo_material = 600, codigo_unidade_medida = 'UN', "
                                                        "valor_unitario = 100, iss = 5, icms = 0",
         "QUANTIDADE", "3", {{"BASE_CALCULO_ISS", 300}, {"VALOR_ISS", 15}}},
        {"sem ISS fora da nota de serviço", 1, "", "", "tipo = 'P', codigo_unidade_medida = 'UN', valor_unitario = 100, "
                                                      "iss = 5, icms = 0, valor_iss = 0",
         "QUANTIDADE", "3", {{"VALOR_TOTAL", 300}, {"VALOR_ISS", 0}}},
    };
    // Category 7 has the entry by total switched on as well as the transfer flag, so the unit
    // price that stays at 7 is due to the transfer and not to a missing entry by total.
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, "
         "operacao, lancar_item_valor_total, nota_transferencia_icms) VALUES (7, 'Transferência ICMS', 1, 1, 'O', 1, 1)");
    qint64 chave = 0;
    for (const Caso &c : casos) {
        // The same number serves as key of the note and of its item, so a case never meets the
        // note of another.
        ++chave;
        // Both settings are put back before the case's own SQL, because 'AGRI' and the country
        // 5860 would otherwise stay on for the cases after them. Running them after that SQL would
        // undo it.
        exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");
        exec("UPDATE orvik.config_orvik SET codigo_pais_empresa = 55");
        // Tests the first character: an empty string means the case has no SQL of its own.
        if (*c.antes)
            exec(QString::fromUtf8(c.antes));
        Nota(chave, c.categoria, 20, QString::fromUtf8(c.nota));
        ItemGravado(chave, chave, QString::fromUtf8(c.item));
        NovaLista();
        Item(chave, chave, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            QWidget *campo = f.findChild<QWidget *>(QStringLiteral("DBEdit_") + QLatin1String(c.campo));
            // Stops the lambda before a null widget is typed into. It returns from the lambda
            // only, so the delete below still runs and the next case starts as usual.
            ASSERT_TRUE(campo) << c.campo;
            Digita(campo, QString::fromLatin1(c.texto));
            // The tolerance of 1e-9 covers the binary form of the decimals and nothing more: an
            // unrounded 8.325 would fail against 8.33.
            for (const Esperado &e : c.esperado)
                EXPECT_NEAR(Valor(f, e.campo), e.valor, 1e-9) << c.nome << ": " << e.campo;
        });
        exec(QStringLiteral("DELETE FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = %1").arg(chave));
    }
}

TEST_F(ItemValores, AZeroDivisorLeavesNoShareAndNoPercent)
{
    // The note's products less this item's discount leave 0, and the item has no gross.
    Nota(1, 1, 20, "total_produtos = 10, despesas_acessorias = 50");
    ItemGravado(1, 1, "tipo = 'P', codigo_unidade_medida = 'UN', quantidade = 0, valor_unitario = 0, icms = 0");
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit_DESCONTO_VALOR, "10");
        // Both results must be a plain 0: a floating-point division by zero would put infinity or
        // NaN into the columns and carry it into the values computed from them.
        EXPECT_DOUBLE_EQ(Valor(f, "DESCONTO_PERCENTUAL"), 0);
        EXPECT_DOUBLE_EQ(Valor(f, "DESPESAS_ACESSORIAS"), 0);
        // The total is not held at zero: a gross of 0 less the discount of 10 gives -10.
        EXPECT_DOUBLE_EQ(Valor(f, "VALOR_TOTAL"), -10);
    });
}
