// Leaving the product code of an item: the group's taxes by the customer's
// regime for a new item, the classification, price and proposed CFOP, the
// refusals, and an existing item that keeps its taxes.
#include "framework/ui/DBEdit.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

class ItemProduto : public ItemFixture {};

} // namespace

TEST_F(ItemProduto, ANewItemTakesTheGroupsTaxesByTheCustomersRegime)
{
    // One row per customer regime: the customer on the note, the value of the group's Simples
    // exception flag, and the tax values the form must show after the product code is left.
    struct Caso {
        const char *nome;
        int cliente;
        int excecao;
        const char *cst;
        double aliquota, reducao, diferido;
    };
    // Customers 20, 21 and 22 stand for the three regimes. Customer 21 appears twice because the
    // flag decides its outcome: with 1 it gets "101", rate 4 and deferral 5; with 0 it falls back
    // to the same "020", 12 and 10 as customer 20.
    const Caso casos[] = {
        {"geral", 20, 1, "020", 12, 10, 0},
        {"simples com exceção", 21, 1, "101", 4, 0, 5},
        {"simples sem exceção", 21, 0, "020", 12, 10, 0},
        {"consumidor final", 22, 1, "051", 18, 20, 30},
    };
    int nota = 0;
    for (const Caso &c : casos) {
        // A new note key per case, so the cases do not share a note; the part after the loop uses
        // note 10 to stay clear of keys 1 to 4.
        ++nota;
        // There is no WHERE, so the flag changes on all the group items. It is written again for
        // each case, so a value left by the case before cannot decide the result.
        exec(QStringLiteral("UPDATE orvik_ven.item_grupo_icms SET possui_excec_simples_nacional = %1").arg(c.excecao));
        Nota(nota, 1, c.cliente);
        // Created before the editor opens and read after it closes, so a message from any step of
        // the session would show up in the check below.
        MessageScript mensagens;
        Item(nota, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            Digita(f.DBEdit9, "100");
            EXPECT_EQ(Texto(f, "CODIGO_SITUACAO_TRIBUTARIA"), c.cst) << c.nome;
            EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), c.aliquota) << c.nome;
            EXPECT_DOUBLE_EQ(Valor(f, "REDUCAO_BASE_ICMS"), c.reducao) << c.nome;
            EXPECT_DOUBLE_EQ(Valor(f, "ICMS_DIFERIDO"), c.diferido) << c.nome;
            // The form keeps the group's deferral in a member as well as in the column. The column
            // can be overwritten by hand, so later steps that need the group's proposal cannot
            // rely on it.
            EXPECT_DOUBLE_EQ(f.vicmsDiferidoGrupoICMS, c.diferido) << c.nome;
            // This leaves the lambda, not the loop: the checks below do not depend on the regime
            // and run once, for customer 20, while the check for messages still runs for the other
            // customers.
            if (c.cliente != 20)
                return;
            // What every new item takes from the product and its group.
            EXPECT_EQ(Texto(f, "DESCRICAO"), "Picanha");
            EXPECT_EQ(Texto(f, "CODIGO_UNIDADE_MEDIDA"), "KG");
            EXPECT_EQ(Texto(f, "UNIDADE_MEDIDA"), "Quilograma");
            EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_TRIBUTARIA"), "Com redução de base");
            EXPECT_EQ(Texto(f, "SITUACAO_TRIBUTARIA_IPI"), "50");
            EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_IPI"), "Saída tributada");
            EXPECT_EQ(Texto(f, "IVA_INCISO"), "I");
            EXPECT_DOUBLE_EQ(Valor(f, "ALIQ_ICMS_INTERNA_UF_DESTINO"), 18);
            EXPECT_DOUBLE_EQ(Valor(f, "PERCENTUAL_ICMS_INTER_PART"), 100);
            // The group's fund kind is not 'G': the state's rate for the classification.
            EXPECT_DOUBLE_EQ(Valor(f, "PERCENTUAL_COMBATE_POBREZA"), 2);
            EXPECT_EQ(Texto(f, "CODIGO_NCM"), "02013000");
            EXPECT_EQ(Valor(f, "ID_CLASSIFICACAO_FISCAL"), 1);
            EXPECT_EQ(Valor(f, "CODIGO_MATERIAL"), 500);
            EXPECT_EQ(Valor(f, "CODIGO_ALMOXARIFADO"), 1);
            EXPECT_EQ(Texto(f, "DESCRICAO_ALMOXARIFADO"), "Câmara fria");
            EXPECT_DOUBLE_EQ(Valor(f, "IPI"), 5);
            EXPECT_DOUBLE_EQ(Valor(f, "VALOR_UNITARIO_PAUTA"), 30.5);
            EXPECT_EQ(Valor(f, "SEQUENCIAL_PRODUTO"), 1000);
            // The CFOP of the product's group item, and its DIFAL tab.
            EXPECT_DOUBLE_EQ(Valor(f, "CODIGO_NATUREZA_OPERACAO"), 6.101);
            EXPECT_TRUE(f.PageControlImpostos->isTabVisible(f.PageControlImpostos->indexOf(f.tsDIFAL)));
            // Leaving the code again with the same product changes nothing.
            f.MainTable->FieldByName("ICMS").SetValue(7);
            Digita(f.DBEdit9, "100");
            EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 7);
        });
        EXPECT_TRUE(mensagens.shown().empty()) << c.nome;
    }

    // The fund's own rate when its kind is 'G'; the CFOP of the category when
    // the product's group item has none.
    exec("UPDATE orvik_ven.item_grupo_icms SET tipo_fundo_pobreza_difal = 'G', codigo_natureza_operacao = NULL");
    exec("INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (2, 20)");
    // The two rows differ in category and CFOP. The note has category 1, so 6.102 must be
    // proposed; finding 6.949 would mean that the category was ignored.
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
         "sequencial_categoria_pedido, codigo_natureza_operacao) VALUES (3, 2, 'SE', 1, 6.102), (4, 2, 'SE', 2, 6.949)");
    Nota(10, 1, 20);
    Item(10, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        EXPECT_DOUBLE_EQ(Valor(f, "PERCENTUAL_COMBATE_POBREZA"), 9);
        EXPECT_DOUBLE_EQ(Valor(f, "CODIGO_NATUREZA_OPERACAO"), 6.102);
    });
    // Under METODO_C no CFOP is proposed.
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_C'");
    // Key 0 opens a new item again on the same note, so the CFOP proposed in the editor before is
    // not there and a null column shows that nothing was proposed.
    Item(10, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull());
    });
}

TEST_F(ItemProduto, AnExistingItemRefreshesItsProductButKeepsItsTaxes)
{
    Nota(1, 1, 20);
    // The stored taxes all differ from what the group proposes to customer 20: "000" against
    // "020", 7 against 12, 0 against 10, and 5.102 against 6.101. A tax step that ran for an
    // existing item would therefore change at least one checked column. The description and the
    // unit differ from product 100 too, so their refresh is visible.
    ItemGravado(1, 1, "tipo = 'P', codigo_produto = 101, sequencial_produto = 1001, descricao = 'Outro', "
                      "codigo_unidade_medida = 'UN', codigo_situacao_tributaria = '000', icms = 7, "
                      "reducao_base_icms = 0, codigo_natureza_operacao = 5.102");
    MessageScript mensagens;
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // The stored code is 101, so typing 100 is a real change; leaving an unchanged code would
        // skip the lookup and prove nothing.
        Digita(f.DBEdit9, "100");
        EXPECT_EQ(Texto(f, "DESCRICAO"), "Picanha");
        EXPECT_EQ(Texto(f, "CODIGO_UNIDADE_MEDIDA"), "KG");
        EXPECT_EQ(Texto(f, "CODIGO_NCM"), "02013000");
        EXPECT_DOUBLE_EQ(Valor(f, "VALOR_UNITARIO_PAUTA"), 30.5);
        EXPECT_EQ(Texto(f, "CODIGO_SITUACAO_TRIBUTARIA"), "000");
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 7);
        EXPECT_DOUBLE_EQ(Valor(f, "REDUCAO_BASE_ICMS"), 0);
        EXPECT_DOUBLE_EQ(Valor(f, "CODIGO_NATUREZA_OPERACAO"), 5.102);
    });
    EXPECT_TRUE(mensagens.shown().empty());
}

TEST_F(ItemProduto, TheProductExitRefusesWhatItCannotFillAndKeepsTheFocus)
{
    Nota(1, 1, 20);
    Nota(2, 1, 24);   // a customer abroad: no group item for its region
    struct Caso {
        qint64 nota;
        const char *tipo;
        const char *codigo;
        const char *mensagem;
    };
    // 999 is unknown both as a product and as a service, while 101 and 601 are found but have no
    // unit. The last row uses product 100, which is accepted on note 1, so the refusal there comes
    // from the region EX of note 2 and not from the product.
    const Caso casos[] = {
        {1, "P", "999", "Código de produto inexistente. Por favor informe um produto válido!"},
        {1, "S", "999", "Código de serviço inexistente. Por favor informe um serviço válido!"},
        {1, "P", "101",
         "ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de produtos!"},
        {1, "S", "601",
         "ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de serviços!"},
        {2, "P", "100", "Verifique o Grupo de ICMS: 10. Não localizado Item para o Destino: EX e Categoria: 1"},
    };
    for (const Caso &c : casos) {
        NovaLista();
        MessageScript mensagens;
        Item(c.nota, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // Set before the code is typed, because the exit chooses between the product and the
            // service lookup, and between their messages, by this column.
            f.MainTable->FieldByName("TIPO").SetValue(QString::fromLatin1(c.tipo));
            // The same edit serves both kinds, so for a service it must be bound to the material
            // code first. The QByteArray makes this a comparison of text; two const char pointers
            // would be compared by address.
            if (QByteArray(c.tipo) == "S")
                f.DBEdit9->SetDataField("CODIGO_MATERIAL");
            Digita(f.DBEdit9, QString::fromLatin1(c.codigo));
            // Checked while the form is still open: a refused exit must leave the user in the code
            // field.
            EXPECT_TRUE(f.DBEdit9->hasFocus()) << c.mensagem;
        });
        // ASSERT and not EXPECT, because the next line reads element 0 and must not run on an
        // empty list.
        ASSERT_EQ(mensagens.shown().size(), 1u) << c.mensagem;
        EXPECT_EQ(mensagens.shown()[0].text, QString::fromUtf8(c.mensagem));
    }
    // A service takes its name, unit and classification.
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        f.MainTable->FieldByName("TIPO").SetValue("S");
        f.DBEdit9->SetDataField("CODIGO_MATERIAL");
        Digita(f.DBEdit9, "600");
        EXPECT_EQ(Texto(f, "DESCRICAO"), "Frete interno");
        EXPECT_EQ(Texto(f, "CODIGO_UNIDADE_MEDIDA"), "UN");
        EXPECT_EQ(Texto(f, "CODIGO_NCM"), "02013000");
        // A service is identified by its material code, so the product key has to stay null.
        EXPECT_TRUE(f.MainTable->FieldByName("SEQUENCIAL_PRODUTO").IsNull());
    });
}

TEST_F(ItemProduto, APresumedCreditNeedsItsCodesHistoryAndRemarkInThatOrder)
{
    // The row starts with its rates filled and the two codes, the history and the remark empty, so
    // the first check in the order is the first to refuse.
    exec("INSERT INTO orvik_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, "
         "beneficio_fiscal, codigo_empresa, uf, aliquota_credito_presumido, aliquota_custo_icms, codigo_ajuste, "
         "codigo_ajuste_apuracao, id_historico_icms, observacao, gerar_titulo_pagar_retencao, aliquota_retencao) VALUES "
         "(1, 1, 'CP', 7, 'SP', 3, 1.5, NULL, NULL, NULL, NULL, 1, 0.5)");
    Nota(1, 1, 20);
    const QString prefixo = QStringLiteral("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de SP");
    const QString fim = QStringLiteral("Por favor, corrija a parametrização ou contacte o Suporte!");
    struct Caso {
        const char *preenche;
        const char *sufixo;
    };
    // The order of the rows matters: each update fills one more column and the earlier ones stay
    // filled, so the refusal moves on by one step. In the third row "SP10" and "SP20" are both
    // present and the missing history is reported. The first row writes the NULL that is already
    // there.
    const Caso casos[] = {
        {"codigo_ajuste = NULL", ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
        {"codigo_ajuste = 'SP10'", ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
        {"codigo_ajuste_apuracao = 'SP20'", ", porém não foi informado o Histórico da Apuração e EFD"},
        {"id_historico_icms = 33", ", porém não foi informado a Observação da Apuração e EFD"},
    };
    for (const Caso &c : casos) {
        exec(QStringLiteral("UPDATE orvik_ven.grupo_icms_beneficio_fiscal SET %1").arg(c.preenche));
        NovaLista();
        MessageScript mensagens;
        Item(1, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            Digita(f.DBEdit9, "100");
            // The group's values written before the refusal stay.
            EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 12) << c.sufixo;
            EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_CREDITO_PRESUMIDO"), 3) << c.sufixo;
            EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_CREDITO_PRESUMIDO_MT"), 1.5) << c.sufixo;
            EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_RETENCAO"), 0.5) << c.sufixo;
            // The steps after the refusal did not run.
            EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_NCM").IsNull()) << c.sufixo;
        });
        ASSERT_EQ(mensagens.shown().size(), 1u) << c.sufixo;
        EXPECT_EQ(mensagens.shown()[0].text, prefixo + QString::fromUtf8(c.sufixo) + fim);
    }
    // The same editor after a refusal: the same code typed again is looked up again.
    exec("UPDATE orvik_ven.grupo_icms_beneficio_fiscal SET observacao = 'Crédito presumido'");
    MessageScript mensagens;
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        EXPECT_EQ(Texto(f, "COD_AJUSTE_CREDITO_PRESUMIDO"), "SP10");
        EXPECT_EQ(Texto(f, "COD_AJUSTE_PRESUMIDO_APURACAO"), "SP20");
        EXPECT_EQ(Valor(f, "ID_HISTORICO_CRED_PRESUMIDO"), 33);
        EXPECT_EQ(Texto(f, "CODIGO_NCM"), "02013000");
    });
    EXPECT_TRUE(mensagens.shown().empty());
}
