// The relief, DIFAL, monophasic fuel ICMS and PIS/COFINS steps of an item,
// run as their exits and buttons run them.
#include "framework/ui/DBEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QTabWidget>
#include <QGroupBox>
#include <QLabel>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

// Adds relief data to the shared item fixture. Company 7 gets a benefit for situations 020 and 040
// but none for 000, and group item 1 carries the adjustment code SP123, so a case that needs "no
// benefit" can use 000.
class ItemImpostos : public ItemFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the UPDATE below changes nothing, without an error, if
        // no company row exists yet.
        ItemFixture::SetUp();
        exec(R"SQL(
UPDATE orvik_fis.empresa SET exige_beneficio_fiscal_icms = 1;
INSERT INTO orvik_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
  VALUES (7, '020', 'SP000001'), (7, '040', 'SP000002');
INSERT INTO orvik_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms,
  beneficio_fiscal, codigo_ajuste, aliquota_beneficio_fiscal, reducao_beneficio_fiscal, possui_resolucao_sefaz_33)
  VALUES (2, 1, 'ID', 'SP123', 12, 40, 1);
)SQL");
    }
};

} // namespace

// Each case stores its own item, enters the relief rate and compares the waived value. For 1000 at
// 12 % the plain tax is 120, and grossed up it is 1000 / 0.88 * 0.12 = 136.36. A valid zone
// registration or a public body gets the plain 120 and no reason; an expired registration gets the
// grossed-up value again.
TEST_F(ItemImpostos, TheReliefGrossesTheWaivedTaxUpUnlessTheCustomerIsExcepted)
{
    struct Caso {
        const char *nome;
        const char *cliente;   // columns of customer 20
        const char *item;      // columns of the item
        double valor;
        // Null means the reason must end up empty, and the adjustment code is then not compared.
        const char *motivo;
    };
    const char *const base = "tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_unidade_medida = 'UN', "
                             "quantidade = 1, valor_unitario = 1000, valor_total = 1000, possui_resolucao_icms_sefaz = 1, "
                             "icms = 12, ";
    // In the first case the 40 % reduction leaves 60 % of the base taxed: 1000 * (1 - 0.072) /
    // 0.88 - 1000 = 54.55. The last two cases start with a stored value of 50 and reason 9, to
    // show that both are cleared. One has no company benefit for 000; in the other the gross-up
    // divisor would be 1 - 100 / 100 = 0.
    const Caso casos[] = {
        {"tributada com redução", "suframa = NULL", "aliquota_desoneracao = 12, codigo_situacao_tributaria = '020', reducao_base_icms = 40",
         1000 * (1 - 0.12 * 0.6) / 0.88 - 1000, "9"},
        {"isenta", "suframa = NULL", "aliquota_desoneracao = 12, codigo_situacao_tributaria = '040'", 1000 / 0.88 * 0.12, "9"},
        {"zona franca válida", "suframa = 'Z1', data_validade_suframa = CURRENT_DATE + 30",
         "aliquota_desoneracao = 12, codigo_situacao_tributaria = '040'", 120, nullptr},
        {"zona franca vencida", "suframa = 'Z1', data_validade_suframa = CURRENT_DATE - 1",
         "aliquota_desoneracao = 12, codigo_situacao_tributaria = '040'", 1000 / 0.88 * 0.12, "9"},
        {"órgão público", "suframa = NULL, orgao_publico = 1", "aliquota_desoneracao = 12, codigo_situacao_tributaria = '040'", 120, nullptr},
        {"sem benefício da empresa", "suframa = NULL, orgao_publico = 0",
         "aliquota_desoneracao = 12, codigo_situacao_tributaria = '000', valor_desoneracao = 50, motivo_desoneracao_icms = '9', "
         "cod_ajuste_icms_desonerado = 'SP123'",
         0, nullptr},
        {"alíquota 100", "suframa = NULL", "codigo_situacao_tributaria = '040', aliquota_desoneracao = 100, "
                                           "valor_desoneracao = 50, motivo_desoneracao_icms = '9'",
         0, nullptr},
    };
    Nota(1, 1, 20);
    qint64 chave = 0;
    for (const Caso &c : casos) {
        ++chave;
        // Changes to the customer stay for the cases after it, so their order matters: the fifth
        // case sets the public body flag, the sixth resets it and the seventh relies on that.
        exec(QStringLiteral("UPDATE orvik_fin.cliente SET %1 WHERE codigo_cliente = 20").arg(c.cliente));
        ItemGravado(chave, 1, QString::fromLatin1(base) + QString::fromUtf8(c.item));
        Item(1, chave, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // Types the rate the item already holds, so the last case keeps its 100 and the others
            // their 12.
            const QString aliquota = f.MainTable->FieldByName("ALIQUOTA_DESONERACAO").AsFloat() == 100 ? "100" : "12";
            Digita(f.DBEdit_ALIQUOTA_DESONERACAO, aliquota);
            // The expected values are unrounded quotients such as 136.3636..., so a step that
            // rounded to cents would fail this tolerance.
            EXPECT_NEAR(Valor(f, "VALOR_DESONERACAO"), c.valor, 1e-9) << c.nome;
            EXPECT_EQ(Texto(f, "MOTIVO_DESONERACAO_ICMS"), QString::fromLatin1(c.motivo ? c.motivo : "")) << c.nome;
            if (c.motivo) {
                EXPECT_EQ(Texto(f, "COD_AJUSTE_ICMS_DESONERADO"), "SP123") << c.nome;
            }
        });
    }
}

// Each case sets the group's form and the customer's flags, shows the DIFAL tab and presses the
// button. The form stored on the item may differ from the group's: a non-contributor gets U
// although the group says N, and an item without a destination rate gets N although the group says
// U.
TEST_F(ItemImpostos, TheDifalTakesItsPathFromTheGroupAndTheCustomer)
{
    struct Caso {
        const char *nome;
        const char *forma;     // the group item's form
        const char *entidade;  // columns of entity 10
        const char *item;
        // Only the fields listed are compared; a case says nothing about the rest.
        std::vector<std::pair<const char *, double>> valores;
        const char *resultado;
        bool mensagem;
    };
    const char *const item = "tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_unidade_medida = 'UN', "
                             "codigo_natureza_operacao = 6.102, codigo_situacao_tributaria = '000', icms = 12, "
                             "quantidade = 1, valor_unitario = 1000, ";
    // Single base: 1000 * (18 - 12) % = 60, and 2 % for the fund is 20. Double base: the 12 %
    // comes out first, 1000 - 120 = 880, and the destination rate goes in, 880 / 0.82 = 1073.17;
    // 18 % of that less 120 is 73.17. A share of 100 leaves VALOR_ICMS_INTER_UF_REM at 0. The last
    // case starts with a base of 500 and a value of 9: the base stays and the value becomes 0.
    const std::vector<Caso> casos = {
        {"base única", "U", "consumidor_final = 1, nao_contribuinte_icms = 0", "aliq_icms_interna_uf_destino = 18, percentual_icms_inter_part = 100, "
                                                    "percentual_combate_pobreza = 2",
         {{"BASE_CALCULO_ICMS_UF_DESTINO", 1000}, {"VALOR_ICMS_INTER_UF_DESTINO", 60}, {"VALOR_ICMS_INTER_UF_REM", 0},
          {"VALOR_COMBATE_POBREZA", 20}},
         "U", false},
        {"partilha nula vale 100", "U", "consumidor_final = 1, nao_contribuinte_icms = 0", "aliq_icms_interna_uf_destino = 18, "
                                                               "percentual_icms_inter_part = NULL",
         {{"PERCENTUAL_ICMS_INTER_PART", 100}, {"VALOR_ICMS_INTER_UF_DESTINO", 60}}, "U", false},
        {"base dupla", "D", "consumidor_final = 1, nao_contribuinte_icms = 0", "aliq_icms_interna_uf_destino = 18, percentual_icms_inter_part = 100",
         {{"BASE_CALCULO_ICMS_UF_DESTINO", 1073.17}, {"VALOR_ICMS_INTER_UF_DESTINO", 73.17}, {"VALOR_ICMS_INTER_UF_REM", 0}},
         "D", false},
        {"base dupla com destino e fundo acima de 100 %", "D", "consumidor_final = 1, nao_contribuinte_icms = 0",
         "aliq_icms_interna_uf_destino = 95, percentual_combate_pobreza = 10, percentual_icms_inter_part = 100",
         {{"BASE_CALCULO_ICMS_UF_DESTINO", 17600}, {"VALOR_COMBATE_POBREZA", 100}, {"VALOR_ICMS_INTER_UF_DESTINO", 16500}},
         "D", false},
        {"contribuinte sem DIFAL no grupo", "N", "consumidor_final = 1, nao_contribuinte_icms = 0", "aliq_icms_interna_uf_destino = 18",
         {{"BASE_CALCULO_ICMS_UF_DESTINO", 0}, {"VALOR_ICMS_INTER_UF_DESTINO", 0}, {"VALOR_COMBATE_POBREZA", 0}}, "N",
         true},
        {"não contribuinte sempre base única", "N", "consumidor_final = 0, nao_contribuinte_icms = 1",
         "aliq_icms_interna_uf_destino = 18", {{"VALOR_ICMS_INTER_UF_DESTINO", 60}}, "U", false},
        {"sem alíquota de destino", "U", "consumidor_final = 1, nao_contribuinte_icms = 0", "aliq_icms_interna_uf_destino = 0, "
                                                                "base_calculo_icms_uf_destino = 500, "
                                                                "valor_icms_inter_uf_destino = 9",
         {{"BASE_CALCULO_ICMS_UF_DESTINO", 500}, {"VALOR_ICMS_INTER_UF_DESTINO", 0}}, "N", false},
    };
    Nota(1, 1, 20);
    qint64 chave = 0;
    for (const Caso &c : casos) {
        ++chave;
        // Without a WHERE every group item takes the form, so the result does not depend on which
        // of them the item matches.
        exec(QStringLiteral("UPDATE orvik_ven.item_grupo_icms SET forma_difal_consumidor_final = '%1'").arg(c.forma));
        exec(QStringLiteral("UPDATE orvik_ven.entidade SET %1 WHERE id_entidade = 10")
                 .arg(c.entidade));
        ItemGravado(chave, 1, QString::fromLatin1(item) + QString::fromLatin1(c.item));
        // One script per case, so that shown() lists this case's messages only. It exists before
        // the form opens because messages can already come up while the tab is shown.
        MessageScript mensagens;
        // Showing the tab computed the values: "Calcular" asks before computing them again.
        mensagens.responder = [](const ShownMessage &m) -> std::optional<int> {
            if (m.text.startsWith(QStringLiteral("Deseja recalcular o DIFAL?")))
                return IDYES;
            return std::nullopt;
        };
        Item(1, chave, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // A failing ASSERT leaves just this lambda; the message check after Item still runs.
            ASSERT_TRUE(f.PageControlImpostos->isTabVisible(f.PageControlImpostos->indexOf(f.tsDIFAL)));
            f.PageControlImpostos->setCurrentWidget(f.tsDIFAL);
            // The values compared come after a second computation, so the step must not build on
            // the amounts the first one stored.
            clica(f.B_CalcularDifal);
            for (const auto &[campo, valor] : c.valores)
                EXPECT_NEAR(Valor(f, campo), valor, 1e-9) << c.nome << ": " << campo;
            EXPECT_EQ(Texto(f, "FORMA_CALCULO_DIFAL"), c.resultado) << c.nome;
        });
        // Looks for the refusal among all messages instead of counting them, because the
        // recalculation question can be in the same list.
        const bool avisou = std::any_of(mensagens.shown().begin(), mensagens.shown().end(), [](const ShownMessage &m) {
            return m.text == QStringLiteral("Não é possível realizar esta operação porque o Grupo de ICMS está configurado "
                                            "para não calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!");
        });
        EXPECT_EQ(avisou, c.mensagem) << c.nome;
    }
}

// Covers four things in turn: the computed amounts for each situation, the rates loaded from the
// group, the conversion to the taxable unit, and which edits each situation enables. All of them
// use the products and situations inserted first, and every stored item has a key of its own.
TEST_F(ItemImpostos, TheFuelIcmsIsAnAdRemValuePerTaxableUnit)
{
    // Product 102 is sold and classified in L, so its quantity needs no conversion. Product 103 is
    // sold in KG but classified in TON, which the conversion check below depends on. The four
    // situations carry the single-phase flag.
    exec(R"SQL(
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, unidade_tributavel)
  VALUES (2, '2710', 'L'), (3, '2711', 'TON');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, sequencial_grupo_icms,
                               id_classificacao_fiscal, codigo_material, quantidade_caixa)
  VALUES (1002, 102, 'Diesel B', 'L', 1, 2, NULL, 1), (1003, 103, 'GLP', 'KG', 1, 3, NULL, 1);
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('L', 'Litro');
INSERT INTO orvik_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica)
  VALUES (1002, 'P', 1), (1003, 'P', 1);
INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,
                                           tributacao_monofasica) VALUES
  ('002', 'Monofásica própria', 1, 1), ('015', 'Monofásica com retenção', 1, 1), ('053', 'Monofásica diferida', 1, 1),
  ('061', 'Monofásica retida', 1, 1);
)SQL");
    Nota(1, 1, 20);
    struct Caso {
        const char *nome;
        const char *cst;
        // A QVariant lets one list mix numbers with the product code, which is text.
        std::vector<std::pair<const char *, QVariant>> campos;   // typed before the computation
        std::vector<std::pair<const char *, double>> valores;
    };
    const char *const diesel = "tipo = 'P', codigo_produto = 102, sequencial_produto = 1002, codigo_unidade_medida = 'L', ";
    // With 1000 units and a 12 % mixture, 120 units go to the retention and 880 stay in the base:
    // 880 * 1.2 = 1056 and 120 * 0.9 = 108. A destination share of 50 and one of 0.5 must both
    // halve that to 54. Situation 53 splits 100 into 30 deferred and 70 due. Situation 61 keeps
    // base and value at 0 and puts 100 * 0.8 = 80 in the retained field.
    const std::vector<Caso> casos = {
        {"15 com retenção", "015",
         {{"QUANTIDADE", 1000}, {"ICMS", 1.2}, {"PERCENTUAL_INDICE_MISTURA", 12}, {"ADREMICMSRETEN", 0.9}},
         {{"BASE_CALCULO_ICMS", 880}, {"VALOR_ICMS_NFE", 1056}, {"QBCMONORETEN", 120}, {"VICMSMONORETEN", 108}}},
        {"15 com destino em percentual", "015",
         {{"QUANTIDADE", 1000}, {"ICMS", 1.2}, {"PERCENTUAL_INDICE_MISTURA", 12}, {"ADREMICMSRETEN", 0.9},
          {"CODIGO_PRODUTO_ANP", "420102004"}, {"PERCENTUAL_DESTINO", 50}},
         {{"VICMSMONORETEN", 54}}},
        {"15 com destino em fração", "015",
         {{"QUANTIDADE", 1000}, {"ICMS", 1.2}, {"PERCENTUAL_INDICE_MISTURA", 12}, {"ADREMICMSRETEN", 0.9},
          {"CODIGO_PRODUTO_ANP", "420102004"}, {"PERCENTUAL_DESTINO", 0.5}},
         {{"VICMSMONORETEN", 54}}},
        {"02 unidades iguais", "002", {{"QUANTIDADE", 300}, {"ICMS", 1.5}},
         {{"BASE_CALCULO_ICMS", 300}, {"VALOR_ICMS_NFE", 450}}},
        {"53 diferida", "053", {{"QUANTIDADE", 100}, {"ICMS", 1}, {"ICMS_DIFERIDO", 30}},
         {{"VICMSMONOOP", 100}, {"VICMSMONODIF", 30}, {"VALOR_ICMS_NFE", 70}}},
        {"61 retida antes", "061", {{"QUANTIDADE", 100}, {"ADREMICMSRET", 0.8}},
         {{"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0}, {"QBCMONORET", 100}, {"VICMSMONORET", 80}}},
    };
    qint64 chave = 0;
    for (const Caso &c : casos) {
        ++chave;
        ItemGravado(chave, 1, QString::fromLatin1(diesel) + QStringLiteral("codigo_situacao_tributaria = '%1'").arg(c.cst));
        Item(1, chave, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // The values go straight into the dataset and not through the edits, so the
            // computation is called by hand once all of them are in place.
            for (const auto &[campo, valor] : c.campos)
                f.MainTable->FieldByName(QLatin1String(campo)).SetValue(valor);
            f.calcularIcmsMonofasico();
            for (const auto &[campo, valor] : c.valores)
                EXPECT_NEAR(Valor(f, campo), valor, 1e-9) << c.nome << ": " << campo;
        });
    }
    // The group's ad rem parameters for the situation: 53 takes the rate, reduction and deferral.
    exec("UPDATE orvik_ven.produto SET codigo_material = 700 WHERE sequencial_produto = 1002");
    exec("INSERT INTO orvik_mat.material (codigo_material, nome) VALUES (700, 'Diesel')");
    // Category 99 is not the note's category 1, yet the rates below are expected to load: the
    // lookup must not depend on the note's category. The figures 1.1, 5 and 25 are set nowhere
    // else, so they can only come from this row.
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
         "sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota, reducao, icms_diferido) "
         "VALUES (9, 1, 'SE', 99, '053', 1.1, 5, 25)");
    // The stored item has no rate, reduction or deferral of its own. Key 19 stays clear of the
    // keys 1 to 6 used by the loop.
    ItemGravado(19, 1, QString::fromLatin1(diesel) + "codigo_situacao_tributaria = '053', quantidade = 10");
    Item(1, 19, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        f.carregarParametrosAdRem();
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 1.1);
        EXPECT_DOUBLE_EQ(Valor(f, "REDUCAO_BASE_ICMS"), 5);
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS_DIFERIDO"), 25);
        EXPECT_EQ(f.MainTable->FieldByName("MOTREDADREM").AsInteger(), 9);
    });
    // "TON" over "KG".
    ItemGravado(20, 1, "tipo = 'P', codigo_produto = 103, sequencial_produto = 1003, codigo_unidade_medida = 'KG', "
                       "codigo_situacao_tributaria = '002', quantidade = 2500, icms = 1");
    // 2500 KG divided by 1000 is 2.5 TON, the quantity an ad rem rate per TON applies to.
    Item(1, 20, [](TF_Nota_Avulsa_Detalhe_Item &f) { EXPECT_DOUBLE_EQ(f.retornarQuantidadeTributavel(), 2.5); });

    // The panel and what each situation lets the user type.
    struct Campos {
        // One flag per edit, true when the situation lets the user type in it.
        const char *cst;
        bool aliquota, diferido, reten, ret;
    };
    ItemGravado(21, 1, QString::fromLatin1(diesel) + "codigo_situacao_tributaria = '002', quantidade = 10, icms = 1");
    Item(1, 21, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        // Opening a stored item with situation 002 is enough to show the panel and change the
        // caption; nothing has been called by hand at this point.
        EXPECT_FALSE(f.PainelMonofasico->isHidden());
        EXPECT_EQ(f.Label_ICMS->text(), "Valor ad rem");
        for (const Campos &c : {Campos{"002", true, false, false, false}, Campos{"015", true, false, true, false},
                                Campos{"053", true, true, false, false}, Campos{"061", false, false, false, true}}) {
            // Setting the field directly does not stand for the user's exit from the edit, so the
            // panel is configured explicitly after each change. The same open form goes through
            // all four situations, which also shows that an edit enabled for one is disabled again
            // for the next.
            f.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(QString::fromLatin1(c.cst));
            f.configurarPainelMonofasico(true);
            EXPECT_EQ(f.DBEdit_ICMS->isEnabled(), c.aliquota) << c.cst;
            EXPECT_EQ(f.DBEdit_ICMS_DIFERIDO->isEnabled(), c.diferido) << c.cst;
            EXPECT_EQ(f.DBEdit_ADREMICMSRETEN->isEnabled(), c.reten) << c.cst;
            EXPECT_EQ(f.DBEdit_ADREMICMSRET->isEnabled(), c.ret) << c.cst;
            EXPECT_FALSE(f.DBEdit_REDUCAO_BASE_ICMS->isEnabled()) << c.cst;
            // This quantity is a result of the computation, so it stays closed even for 015, where
            // the retention rate itself can be typed.
            EXPECT_FALSE(f.DBEdit_QBCMONORETEN->isEnabled()) << c.cst;
        }
        // The picture shows the panel as the last situation, 061, left it.
        SavePicture(&f, "item_monofasico");
    });
}

// Every run types product 100 on a new item and reads the proposed PIS and COFINS. The cases go
// from the operation's rule to the natural person's columns and then to a customer exception,
// which wins even when its code is null. The end checks a product without classification and a
// different method.
TEST_F(ItemImpostos, MethodBProposesPisCofinsByTheFirstRuleThatExists)
{
    // The three sources carry different figures so that the result tells which one was used: 1.65
    // and 7.6 for the classification, situation 06 with zero rates for a natural person, 2 and 9
    // for operation 6.101.
    exec(R"SQL(
UPDATE orvik.config_orvik SET metodo_pis_cofins = 'METODO_B';
UPDATE orvik_fis.classificacao_fiscal SET codigo_situacao_pis_cofins = '01', aliquota_pis = 1.65, aliquota_cofins = 7.6,
  codigo_situacao_pc_fisica = '06', aliquota_pis_fisica = 0, aliquota_cofins_fisica = 0;
INSERT INTO orvik_fis.classificacao_fiscal_pc (id_classificacao_fiscal, codigo_natureza_operacao, codigo_situacao_pis_cofins,
  aliquota_pis, aliquota_cofins) VALUES (1, 6.101, '01', 2, 9);
)SQL");
    Nota(1, 1, 20);
    Nota(2, 1, 22);   // a natural person
    struct Caso {
        const char *nome;
        qint64 nota;
        // SQL run before the form opens, or an empty string for none. Its effect stays for the
        // later cases, so the exception row comes last.
        const char *antes;
        const char *situacao;
        double pis, cofins;
        const char *mensagem;
    };
    // The first case expects 2 and 9, not the classification's own 1.65 and 7.6, because a rule
    // for the operation comes before it. The third still has that operation rule in place, yet the
    // customer's row stops the proposal: blank situation, zero rates and a message.
    const Caso casos[] = {
        {"por CFOP", 1, "", "01", 2, 9, nullptr},
        {"pessoa física pela classificação", 2, "UPDATE orvik_ven.entidade SET consumidor_final = 0 WHERE id_entidade = 12",
         "06", 0, 0, nullptr},
        {"exceção do cliente sem código", 1,
         "INSERT INTO orvik_fis.classificacao_fiscal_cliente (id_classificacao_fiscal, codigo_cliente, "
         "codigo_situacao_pis_cofins) VALUES (1, 20, NULL)",
         "", 0, 0,
         "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 1na Aba "
         "\"Clientes\" para o cliente: 20"},
    };
    for (const Caso &c : casos) {
        if (*c.antes)
            exec(QString::fromUtf8(c.antes));
        MessageScript mensagens;
        // Key 0 opens a new item; the cases that need a stored one call ItemGravado first.
        Item(c.nota, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            Digita(f.DBEdit9, "100");
            EXPECT_EQ(Texto(f, "SITUACAO_TRIBUTARIA_PIS"), c.situacao) << c.nome;
            EXPECT_EQ(Texto(f, "SITUACAO_TRIBUTARIA_COFINS"), c.situacao) << c.nome;
            EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_PERCENTUAL_PIS"), c.pis) << c.nome;
            EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_PERCENTUAL_COFINS"), c.cofins) << c.nome;
            if (c.mensagem) {
                // When the proposal is refused the form must also hold "0" as its previous
                // product.
                EXPECT_EQ(f.old_produto, "0") << c.nome;
            }
        });
        if (c.mensagem) {
            // ASSERT, because the next line reads the first message and the list could be empty.
            ASSERT_EQ(mensagens.shown().size(), 1u) << c.nome;
            // The whole text is compared, with the classification's id 1 and customer 20 filled
            // in.
            EXPECT_EQ(mensagens.shown()[0].text, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(mensagens.shown().empty()) << c.nome;
        }
    }
    // A product without classification.
    exec("DELETE FROM orvik_fis.classificacao_fiscal_cliente");
    // Takes the classification away from the product, so there is no row left from which a rule
    // could be read.
    exec("UPDATE orvik_ven.produto SET id_classificacao_fiscal = NULL WHERE codigo_produto = 100");
    MessageScript mensagens;
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        EXPECT_TRUE(f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").IsNull());
    });
    // Only the last message is compared, since others may come before it. The ASSERT keeps back()
    // from being called on an empty list.
    ASSERT_FALSE(mensagens.shown().empty());
    EXPECT_EQ(mensagens.shown().back().text,
              "Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! "
              "Verifique também se o almoxarifado padrão está preenchido!");
    // Another method changes nothing.
    exec("UPDATE orvik.config_orvik SET metodo_pis_cofins = 'METODO_A'");
    // The classification is put back first; otherwise the empty situation below could come from
    // its absence and not from the method.
    exec("UPDATE orvik_ven.produto SET id_classificacao_fiscal = 1 WHERE codigo_produto = 100");
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        EXPECT_TRUE(f.MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").IsNull());
    });
}

// The item is worth 100 with 10 % ICMS, so a base with the ICMS deducted is 90 and one without is
// 100. The company deducts for PIS only and the group's exception for COFINS only; the two results
// are therefore mirrored and show which rule was applied.
TEST_F(ItemImpostos, TheDeductionsFollowTheGroupsExceptionOrTheCompany)
{
    exec("UPDATE orvik_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 0");
    Nota(1, 1, 20);
    ItemGravado(1, 1, "tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_unidade_medida = 'UN', "
                      "codigo_situacao_tributaria = '000', valor_unitario = 100, icms = 10, "
                      "aliquota_percentual_pis = 1.65, aliquota_percentual_cofins = 7.6");
    // Opens the same stored item again on each call, so the form is built after the rules have
    // changed. The PIS amount must follow its base: 90 * 1.65 % = 1.485, and 1.65 for a base of
    // 100.
    const auto recalcula = [&](double pis, double cofins) {
        Item(1, 1, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // The stored item has a unit value but no quantity. Typing 1 makes the total 100 and
            // starts the recalculation.
            Digita(f.DBEdit_QUANTIDADE, "1");
            EXPECT_DOUBLE_EQ(Valor(f, "BASE_CALCULO_PIS"), pis);
            EXPECT_DOUBLE_EQ(Valor(f, "BASE_CALCULO_COFINS"), cofins);
            EXPECT_NEAR(Valor(f, "VALOR_PIS_NFE"), pis * 1.65 / 100, 1e-9);
        });
    };
    recalcula(90, 100);   // the company's rule
    // The exception flag makes the group's two settings replace the company's completely,
    // including the zero for PIS, which the company would deduct.
    exec("UPDATE orvik_ven.item_grupo_icms SET possui_excecao_base_pis_cofins = 1, deduz_icms_base_pis = 0, "
         "deduz_icms_base_cofins = 1");
    recalcula(100, 90);   // the group's own
}

// Types a product on a complementary note and expects the taxes of the matching item on the
// referenced note. It then covers the fallback when no item matches, and an already stored item,
// which must stay as it is.
TEST_F(ItemImpostos, ANewItemOfAComplementaryNoteCopiesTheReferencedItemsTaxes)
{
    // The matching product is deliberately in the second item. Reading simply the first one would
    // give 040 and zero rates in place of 020 and 12.
    exec(R"SQL(
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal) VALUES (71);
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, cfop, cst_icms, aliquota_icms,
  reducao_base_icms, cst_ipi, aliquota_ipi, cst_pis, cst_cofins, aliquota_pis, aliquota_cofins, iva_inciso,
  aliq_icms_interna_uf_destino, percentual_icms_inter_part, aliquota_icms_inter, aliquota_fcp) VALUES
  (1, 71, 555, '5949', '040', 0, 0, '53', 0, '07', '07', 0, 0, NULL, 0, 0, 0, 0),
  (2, 71, 100, '6102', '020', 12, 10, '50', 5, '01', '01', 1.65, 7.6, 'II', 18, 100, 12, 2);
)SQL");
    // A competing proposal from the ICMS group, 000 at 17 %, for the same category as the note.
    // The 020 and 12 % expected below show that the referenced item takes precedence.
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
         "sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota) VALUES (8, 1, 'SE', 3, '000', 17)");
    // The last argument adds a column to the note; this one links it to the referenced note 71.
    Nota(1, 3, 20, "id_nota_fiscal_referencia = 71");
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        // The referenced item stores the operation as the text 6102, while the new item holds it
        // as the number 6.102.
        EXPECT_DOUBLE_EQ(Valor(f, "CODIGO_NATUREZA_OPERACAO"), 6.102);
        // The referenced item has codes but no descriptions, so this one and those for IPI and PIS
        // have to be looked up from the copied codes.
        EXPECT_EQ(Texto(f, "DESCRICAO_NATUREZA_OPERACAO"), "VENDA FORA DO ESTADO");
        EXPECT_EQ(Texto(f, "CODIGO_SITUACAO_TRIBUTARIA"), "020");
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 12);
        EXPECT_DOUBLE_EQ(Valor(f, "REDUCAO_BASE_ICMS"), 10);
        EXPECT_EQ(Texto(f, "SITUACAO_TRIBUTARIA_IPI"), "50");
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_IPI"), "Saída tributada");
        EXPECT_EQ(Texto(f, "SITUACAO_TRIBUTARIA_PIS"), "01");
        EXPECT_EQ(Texto(f, "DESCRICAO_SITUACAO_PIS"), "Tributável");
        EXPECT_DOUBLE_EQ(Valor(f, "ALIQUOTA_PERCENTUAL_COFINS"), 7.6);
        EXPECT_EQ(Texto(f, "IVA_INCISO"), "II");
        // This value comes from the column aliquota_fcp, whose name differs from the item's field.
        EXPECT_DOUBLE_EQ(Valor(f, "PERCENTUAL_COMBATE_POBREZA"), 2);
    });
    // Without the product, the first item; an existing item keeps its taxes.
    exec("UPDATE orvik_nfe.item_nota SET codigo_produto = 999 WHERE id_item_nota = 2");
    // No item of note 71 has product 100 any more, so the first item, with 040, supplies the
    // taxes.
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        EXPECT_EQ(Texto(f, "CODIGO_SITUACAO_TRIBUTARIA"), "040");
    });
    ItemGravado(9, 1, "tipo = 'P', codigo_produto = 101, sequencial_produto = 1001, codigo_unidade_medida = 'UN', "
                      "codigo_situacao_tributaria = '000', icms = 7");
    // The product changes from 101 to 100 on a stored item. Its 000 and 7 % must survive, although
    // the referenced note would still offer 040.
    Item(1, 9, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        Digita(f.DBEdit9, "100");
        EXPECT_EQ(Texto(f, "CODIGO_SITUACAO_TRIBUTARIA"), "000");
        EXPECT_DOUBLE_EQ(Valor(f, "ICMS"), 7);
    });
}
