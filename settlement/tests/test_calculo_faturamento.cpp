// The pauta recalculation window over an individual's settlement 50 of order
// 1: lot 1 (10 heads, in the settlement) and lot 2 (4 heads, not in it), both
// on the GO pauta of 200 for the ox with the producer note's 12 % ICMS.
#include "EditorAcertoFixture.h"

#include "DescontoFixture.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/NumEdit.h"
#include "settlement/U_AcrescimoPauta.h"
#include "settlement/U_CalculoDetalheAcertoFormaPagamento.h"
#include "settlement/U_CalculoFaturamentoEntrada.h"
#include "settlement/U_FaturamentoEntradaAtalhos.h"

#include <QRadioButton>

#include <cmath>

namespace {

using namespace orvik;
using namespace orvik::testing;
using settlement::testing::erro;

// Opens the calculation window on prepared data and reads the stored results back as text, so that
// a test can compare a whole row with one string.
class CalculoFaturamentoTest : public settlement::testing::ItemFaturamentoDetalheTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the script below updates rows it expects to exist,
        // such as lot price 1 and the parameters of company 1.
        ItemFaturamentoDetalheTest::SetUp();
        // Lot 2 belongs to the order but has no acerto_lote row, which is what separates the
        // results by lot (10 heads) from those per order (10 + 4 = 14). The final setval passes
        // false, so the next payment line gets id 80 itself, above the 70 inserted here.
        exec(R"SQL(
UPDATE orvik_pec.lote_abate_preco SET especie_pauta = 1 WHERE id_lote_abate_preco = 1;
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, data_liberacao_fat)
  VALUES (2, 1, 1, CURRENT_DATE, LOCALTIMESTAMP(0));
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, quantidade_acerto,
  peso, peso_liquido, valor_unitario, id_especie_gado_nota, especie_pauta) VALUES (2, 2, 'M', 4, 4, 1000, 1000, 20, 1, 1);
INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, quantidade)
  VALUES (1, 1, 14);
INSERT INTO orvik_pec.pauta_compra_gado (id_pauta_compra_gado, uf, id_especie_gado, valor) VALUES (1, 'GO', 1, 200);
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (30, 'Funrural'), (40, 'Diferença de Pauta');
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
  VALUES (7, 'DUP', 'Duplicata'), (8, 'NC', 'Não Contabiliza');
UPDATE orvik_pec.parametros SET empenho_funrural = 30, especie_nao_contabilizar = 8 WHERE codigo_empresa = 1;
INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES (1, 'À Vista', 0, 'VI');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (900, 'D');
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, origem, data_emissao,
  valor_total, total_produtos, id_nota_fiscal) VALUES (500, 1, 500, 'D', 'F', CURRENT_DATE, 3333.33, 3333.33, 900);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido, situacao_acerto,
  id_propriedade_rural, sequencial_nota_entrada, valor_despesas)
  VALUES (50, 1, CURRENT_DATE, 3333.33, 3333.33, 'C', 100, 500, 100);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (50, 50, 1);
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota)
  VALUES (60, 50, 500, 'F');
INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade,
  valor_unitario, valor_total) VALUES (1, 500, 1, 10, 333.33, 3333.30);
INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, valor,
  codigo_empenho) VALUES (1, 500, 0, 30);
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
  sequencial_especie_titulo, data, percentagem, valor, codigo_empenho, situacao_pagamento, sequencial_nota_entrada)
  VALUES (70, 50, 1, 7, CURRENT_DATE, 60, 2000, 1, 'C', 500);
SELECT setval('orvik_pec.sq_acerto_forma_pagamento', 80, false);
)SQL");
    }
    void TearDown() override
    {
        // Null when a test never called abreCalculo(), as with the shortcut test, whose window is
        // opened by the editor. The window was built on the editor, so it is freed before the base
        // class teardown.
        if (janela)
            janela->Free();
        ItemFaturamentoDetalheTest::TearDown();
    }
    // The window over settlement 50 as the editor shows it, on lot 1.
    TF_CalculoFaturamentoEntrada &abreCalculo()
    {
        // Overwrites janela without freeing it, so a test that calls this twice must free the
        // earlier window itself.
        abre();
        EXPECT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 50));
        TF_ItemFaturamentoDetalhe &e = *cabecalho->F_ItemFaturamentoDetalhe;
        // The note query is closed and opened again so that it runs with settlement 50, before the
        // payment lines are loaded and the window is built on this editor.
        e.Q_AcertoNotaFiscal->Close();
        e.Q_AcertoNotaFiscal->ParamByName("ID_ACERTO").SetAsFloat(50);
        e.Q_AcertoNotaFiscal->Open();
        e.AbreFormaPagamento();
        janela = CreateForm<TF_CalculoFaturamentoEntrada>(nullptr, &e);
        // The lot must be set before the window is activated, because the window reads its data
        // when shown.
        janela->lote = 1;
        ativa(janela);
        return *janela;
    }
    // The row's values to four decimals, as the grid's formats would round them.
    QString linha(Query &q, const QStringList &campos)
    {
        // Rounding removes binary noise, and the 'g' format drops trailing zeros: 1760.0 becomes
        // "1760" and 171.4 stays "171.4". Expected strings must be written in that form.
        QStringList v;
        for (const QString &c : campos)
            v << QString::number(std::round(q.FieldByName(c).AsFloat() * 10000) / 10000, 'g', 12);
        return v.join(' ');
    }
    // The columns of one row as text ("-" for a null).
    QString valores(const QString &colunas, const QString &de)
    {
        // The list is split at every comma, so a column expression must not contain one itself.
        // COALESCE is needed because one null would turn the whole concatenation into null. The
        // casts keep the scale of the column, so amounts read "2800.00" here but "2800" from
        // linha().
        QStringList partes;
        for (const QString &c : colunas.split(','))
            partes << QString("COALESCE(CAST(%1 AS varchar), '-')").arg(c.trimmed());
        return SelectValue("SELECT " + partes.join(" || ' ' || ") + " FROM " + de).toString();
    }
    // Untouched, the settlement reads "3333.33 - 0.0000 0.00 3333.33"; the dash is the ICMS that
    // the set-up leaves null.
    QString acerto50()
    {
        return valores("valor_bruto, icms_origem, aliquota_funrural, valor_funrural, valor_liquido",
                       "orvik_pec.acerto WHERE id_acerto = 50");
    }
    // The first four values come from the note and the last four from its item. The join yields
    // one row because note 500 has a single item.
    QString nota500()
    {
        return valores("n.valor_total, n.valor_icms, n.aliquota_icms, n.total_produtos, i.quantidade, i.valor_unitario,"
                       " i.aliquota_icms, i.valor_total",
                       "orvik_mat.nota_entrada n JOIN orvik_pec.item_especie_nota i"
                       " ON i.sequencial_nota_entrada = n.sequencial_nota_entrada WHERE n.sequencial_nota_entrada = 500");
    }
    // The Funrural link and the note's "C" line.
    QString vinculosELinhas()
    {
        // The two tables are not joined; each is narrowed to one id, so the product is a single
        // row.
        return valores("a.valor, f.valor", "orvik_pec.adiantamento_nota_entrada a, orvik_pec.acerto_forma_pagamento f"
                                           " WHERE a.id_adiantamento_nota_entrada = 1 AND f.id_acerto_forma_pagamento = 70");
    }

    // Owned by the fixture; null until abreCalculo() has created the window.
    TF_CalculoFaturamentoEntrada *janela = nullptr;
};

// The order is that of the numbers in the expected strings. For the plain case: 200 less 12 % is
// 176, times 10 heads is 1760; 12 % of 2000 is 240; 1760 + 240 = 2000; less 46 leaves 1954;
// 3333.33 − 46 = 3287.33, which is 1333.33 above 1954.
const QStringList kColunasPauta{"QUANTIDADE", "VALOR_PAUTA", "ALIQUOTA_ICMS", "VALOR_APURADO", "VALOR_TOTAL",
                                "VALOR_ICMS", "ALIQUOTA_FUNRURAL", "VALOR_FUNRURAL", "SUBTOTAL", "TOTAL_LIQUIDO",
                                "TOTAL_ROMANEIO", "DIFERENCA"};

TEST_F(CalculoFaturamentoTest, PautaValuesOfTheSettlementsLotsOrOfTheWholeOrderForEachRancher)
{
    // The parameters, company state and region of each case, from the fixture's (d = 1, GO, region CO).
    const QString padrao = "UPDATE orvik_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 10;"
                           "UPDATE orvik_pec.parametros SET destaca_funrural_nota = 1 WHERE codigo_empresa = 1;"
                           "UPDATE orvik_fis.empresa SET uf = 'GO' WHERE codigo_empresa = 1;"
                           "UPDATE orvik_mat.estado SET codigo_regiao_uf = 'CO' WHERE uf = 'GO';"
                           "UPDATE orvik_pec.ordem_compra_gado SET funrural_livre = 0 WHERE id_ordem_compra_gado = 1;";
    // Per order both lots count: 14 × 200 = 2800, Funrural 64.4, and 3333.33 + 1333.33 − 64.4 =
    // 4602.26. With d = 0 the 46 is spread over the 10 heads, so 176 − 4.6 = 171.4, and the net
    // value equals the subtotal because nothing is deducted again. The free order keeps 3333.33
    // whole, so its difference grows by 46 to 1379.33.
    struct Caso {
        const char *nome;
        const char *preparo;
        bool porOrdem;
        const char *esperado;
    } casos[] = {
        // W = 2500 × 20 / 15; Fr = TRUNC(2000 × 2.3 %); L = S − Fr; "DIFERENCA" = (W − Fr) − L.
        {"individual, by lot", "", false, "10 200 12 176 1760 240 2.3 46 2000 1954 3287.33 1333.33"},
        {"individual, per order", "", true, "14 200 12 176 2464 336 2.3 64.4 2800 2735.6 4602.26 1866.66"},
        {"legal entity, by lot", "UPDATE orvik_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 10", false,
         "10 200 12 176 1760 240 0 0 2000 2000 3333.33 1333.33"},
        // d ≠ 1: the Funrural leaves the unit value instead of the net value.
        {"d = 0, company outside SP", "UPDATE orvik_pec.parametros SET destaca_funrural_nota = 0", false,
         "10 200 12 171.4 1714 240 2.3 46 1954 1954 3287.33 1333.33"},
        {"d = 0, SP and region DE",
         "UPDATE orvik_pec.parametros SET destaca_funrural_nota = 0; UPDATE orvik_fis.empresa SET uf = 'SP';"
         "UPDATE orvik_mat.estado SET codigo_regiao_uf = 'DE' WHERE uf = 'GO'",
         false, "10 200 12 171.4 1714 240 2.3 46 1954 1954 3287.33 1333.33"},
        // SP in another region keeps T and deducts X = TRUNC(S × r %) from the difference only.
        {"d = 0, SP and another region",
         "UPDATE orvik_pec.parametros SET destaca_funrural_nota = 0; UPDATE orvik_fis.empresa SET uf = 'SP'", false,
         "10 200 12 176 1760 240 2.3 46 2000 2000 3287.33 1333.33"},
        {"Funrural free order", "UPDATE orvik_pec.ordem_compra_gado SET funrural_livre = 1", false,
         "10 200 12 176 1760 240 2.3 46 2000 1954 3333.33 1379.33"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The defaults run before each case's own statements, so no case inherits the parameters
        // of the one before it.
        exec(padrao + c.preparo);
        if (janela) {
            janela->Free();
            // Cleared at once, so that the teardown does not free the old window a second time if
            // opening the next one throws.
            janela = nullptr;
        }
        TF_CalculoFaturamentoEntrada &w = abreCalculo();
        // The window starts in by-lot mode, so only the per-order case has to click.
        if (c.porOrdem)
            clickButton(w.RB_OrdemCompra);
        ASSERT_EQ(w.Q_Pauta->RecordCount(), 1);
        EXPECT_EQ(linha(*w.Q_Pauta, kColunasPauta), c.esperado);
        EXPECT_EQ(w.Q_Pauta->FieldByName("ESPECIE").AsString(), "Boi");
        EXPECT_EQ(w.Label_AliquotaFunruralPauta->text(), QString::fromUtf8("Alíquota Senar"));
    }
    SavePicture(janela, "calculo_faturamento_entrada");
}

TEST_F(CalculoFaturamentoTest, ThePautaUpdateTakesEveryLotOfTheOrderInOneTransaction)
{
    TF_CalculoFaturamentoEntrada &w = abreCalculo();
    // The by-lot mode is asserted first because the update must still take all 14 heads of the
    // order, not just the 10 of the lot shown.
    ASSERT_TRUE(w.RB_Lote->isChecked());
    const QString antes = acerto50() + " / " + nota500() + " / " + vinculosELinhas();
    // A failing item write leaves the settlement, its note, links and lines as they were.
    exec("CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'item recusado';"
         " END $$; CREATE TRIGGER recusa BEFORE UPDATE ON orvik_pec.item_especie_nota FOR EACH ROW EXECUTE FUNCTION"
         " pg_temp.recusa()");
    // An empty text from erro() stands for a click without an error, so the trigger's exception
    // must come out of the click here.
    EXPECT_NE(erro([&] { w.B_AtualizaPauta->Click(); }), "");
    // The comparison spans the settlement, the note, the Funrural link and the payment line, so
    // whichever of them is written before the item, its change must be undone too.
    EXPECT_EQ(acerto50() + " / " + nota500() + " / " + vinculosELinhas(), antes);
    exec("DROP TRIGGER recusa ON orvik_pec.item_especie_nota");
    // Changed behind the open window: the mark can only read 1 again at the end if the update
    // writes back the value the window holds.
    exec("UPDATE orvik_pec.lote_abate SET integral = 0 WHERE id_lote_abate = 1");

    EXPECT_EQ(erro([&] { w.B_AtualizaPauta->Click(); }), "");
    // 14 × 200 = 2800; 12 % is 336 and 2.3 % is 64.40, which leaves 2735.60.
    EXPECT_EQ(acerto50(), "2800.00 336.00 2.3000 64.40 2735.60");
    // On the note total_produtos takes the net 2735.60, while the item keeps 14 × 176 = 2464.
    EXPECT_EQ(nota500(), "2800.00 336.00 12.0000 2735.60 14 176.00 12.0000 2464.00");
    // The note's "C" line: (L − expenses 100) × 60 %; the Funrural link takes Fr.
    EXPECT_EQ(vinculosELinhas(), "64.40 1581.36");
    // The lot keeps the mark read when the window was shown (whole).
    EXPECT_EQ(integral(), 1);
    // The pauta update only adjusts the existing line; an "R" line comes from the calculated and
    // surcharge updates.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE situacao_pagamento = 'R'").toInt(), 0);
}

TEST_F(CalculoFaturamentoTest, TheRunNeedsAPercentageAndTheCalculatedUpdateARun)
{
    TF_CalculoFaturamentoEntrada &w = abreCalculo();
    EXPECT_FALSE(w.Edit_Percentual->isEnabled());
    EXPECT_FALSE(w.B_Executa->isEnabled());
    // Ticking the box is what makes the run available; later tests start with the same click.
    clickButton(w.CheckBox_Integral);
    ASSERT_TRUE(w.B_Executa->isEnabled());
    {
        MessageScript m;
        // Without a run there are no calculated values to store, so the click ends in a message.
        w.B_AtualizaCalculo->Click();
        EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Execute o cálculo antes de atualizar o acerto!")});
    }
    // An empty percentage and a zero are refused alike, and calculoAberto stays false, so the
    // refused run does not count as one.
    for (const char *texto : {"", "0"}) {
        SCOPED_TRACE(texto);
        MessageScript m;
        digita(w.Edit_Percentual, texto);
        w.B_Executa->Click();
        EXPECT_EQ(m.texts(), QStringList{"Digite o Percentual!"});
        EXPECT_FALSE(w.calculoAberto);
    }
    // Still the values of the set-up: neither the early update nor the refused runs wrote to the
    // settlement.
    EXPECT_EQ(acerto50(), "3333.33 - 0.0000 0.00 3333.33");
}

TEST_F(CalculoFaturamentoTest, TheCalculatedUpdateEmbedsTheShareAndPaysTheRestOnAnRLine)
{
    TF_CalculoFaturamentoEntrada &w = abreCalculo();
    clickButton(w.CheckBox_Integral);
    digita(w.Edit_Percentual, "10");
    w.B_Executa->Click();
    // D = 1333.33 over 10 settled heads: h = 13.33, u = TRUNC((13.33 × 10 + 1760) / 10).
    ASSERT_EQ(w.Q_Calculo->RecordCount(), 1);
    // (133.30 + 1760) / 10 gives 189.33, and 10 heads of it make 1893.30, just below the 1893.33
    // of 1760 + 133.33. Adding the ICMS of 240 gives 2133.30. Its 2.3 % is 49.0659, cut to 49.06
    // and not rounded up. "NP" is what stays outside the note: 3333.33 − 49.06 − 2084.24 =
    // 1200.03.
    EXPECT_EQ(linha(*w.Q_Calculo, {"QUANTIDADE", "VALOR_PAUTA", "VALOR_TOTAL", "VALOR_APURADO", "VALOR_TOTAL_EMBUTIDO",
                                   "VALOR_PRODUTOS", "VALOR_FUNRURAL", "SUBTOTAL", "TOTAL_LIQUIDO", "NP"}),
              "10 200 1760 189.33 1893.3 1893.33 49.06 2133.3 2084.24 1200.03");
    // 10 % of 1333.33, cut to cents; divided by the 10 heads it gives the 13.33 checked next.
    EXPECT_DOUBLE_EQ(w.calculado.aEmbutir, 133.33);
    EXPECT_DOUBLE_EQ(w.calculado.embutidoPorCabeca, 13.33);

    QVariant valorProposto;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &l = dynamic_cast<TF_CalculoDetalheAcertoFormaPagamento &>(d);
        Query &q = *w.Q_FormaPagamento;
        // Read before the step sets anything, so it is the amount the window proposes and not a
        // result of the entries below.
        valorProposto = q.FieldByName("VALOR").Value();
        q.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(1);
        // The field is filled from code, so the exit handler has to be called by hand, as if the
        // user had left it.
        l.DBEdit_CODIGO_FORMA_PAGAMENTOExit(l.DBEdit_CODIGO_FORMA_PAGAMENTO);
        q.FieldByName("CODIGO_EMPENHO").SetAsInteger(40);
        q.FieldByName("PERCENTAGEM").SetAsInteger(100);
        EXPECT_EQ(erro([&] { l.B_Grava->Click(); }), "");
        // A successful save may already have closed the dialog; it is cancelled only if it is
        // still open, so that the update click can return.
        if (d.isVisible())
            d.done(mrCancel);
    });
    EXPECT_EQ(erro([&] { w.B_AtualizaCalculo->Click(); }), "");
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_DOUBLE_EQ(valorProposto.toDouble(), 1200.03);
    // The ICMS stays at 12 % of the pauta value of 2000; the embedded share does not raise it.
    EXPECT_EQ(acerto50(), "2133.30 240.00 2.3000 49.06 2084.24");
    EXPECT_EQ(nota500(), "2133.30 240.00 12.0000 2084.24 10 189.33 12.0000 1893.30");
    // The step never sets the title species: the 8 is the especie_nao_contabilizar of the
    // company's parameters. The date difference of 0 means the line is dated today.
    EXPECT_EQ(valores("valor, sequencial_especie_titulo, codigo_empenho, data - CURRENT_DATE",
                      "orvik_pec.acerto_forma_pagamento WHERE situacao_pagamento = 'R'"),
              "1200.03 8 40 0");
    // The window shows the stored line without being reopened, and its change and delete buttons
    // become available.
    EXPECT_EQ(w.Q_FormaPagamento->RecordCount(), 1);
    EXPECT_TRUE(w.B_AlteraLinha->isEnabled());
    EXPECT_TRUE(w.B_ExcluiLinha->isEnabled());
}

TEST_F(CalculoFaturamentoTest, UnderTheUnifiedChartALineNeedsALedgerAccountOfTheCompany)
{
    // Set before the window opens. The previous test saves a line with the same payment form and
    // empenho without an error, so the refusal here goes with the unified chart.
    exec("UPDATE orvik.config_orvik SET plano_contas_unificado = 1");
    TF_CalculoFaturamentoEntrada &w = abreCalculo();
    clickButton(w.CheckBox_Integral);
    digita(w.Edit_Percentual, "10");
    w.B_Executa->Click();
    QStringList textos;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &l = dynamic_cast<TF_CalculoDetalheAcertoFormaPagamento &>(d);
        Query &q = *w.Q_FormaPagamento;
        q.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(1);
        q.FieldByName("CODIGO_EMPENHO").SetAsInteger(40);
        {
            // Has its own block so that textos holds only the messages of the save, not those that
            // closing the dialog may raise.
            MessageScript m;
            // The result is dropped on purpose: the message text is compared below, whether or not
            // the save also throws.
            erro([&] { l.B_Grava->Click(); });
            textos = m.texts();
        }
        MessageScript fecha;
        // Any question raised while the unsaved line is cancelled gets a no.
        fecha.answer(mrNo);
        if (d.isVisible())
            d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    w.B_AtualizaCalculo->Click();
    EXPECT_EQ(textos, QStringList{QString::fromUtf8("Conta Contábil inválida, não pertencente á empresa ou não visível no "
                                                    "Módulo Financeiro! É necessário configurá-la no cadastro de Plano "
                                                    "de Contas! ")});
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE situacao_pagamento = 'R'").toInt(), 0);
}

TEST_F(CalculoFaturamentoTest, TodaysSurchargeEnablesItsUpdateWhichRaisesTheUnitValue)
{
    TF_CalculoFaturamentoEntrada &w = abreCalculo();
    // No surcharge exists yet for today, so there is nothing for the button to apply.
    EXPECT_FALSE(w.B_AtualizaAcrescimo->isEnabled());
    ModalScript modal;
    modal.then([&](QDialog &d) {
        ASSERT_NE(dynamic_cast<TF_AcrescimoPauta *>(&d), nullptr);
        // What the surcharge editor stores.
        exec("INSERT INTO orvik_pec.acrescimo_pauta (id_acrescimo_pauta, id_especie_gado, data, valor_acrescimo)"
             " VALUES (1, 1, CURRENT_DATE, 5), (2, 2, CURRENT_DATE - 1, 50)");
        d.done(mrCancel);
    });
    w.B_InsereAcrescimo->Click();
    // The button must come alive on return from the surcharge window, without this one being
    // opened again.
    ASSERT_TRUE(w.B_AtualizaAcrescimo->isEnabled());

    QVariant valorProposto;
    // The same script takes a second step, used by the next dialog: the payment line that the
    // update opens.
    modal.then([&](QDialog &d) {
        valorProposto = w.Q_FormaPagamento->FieldByName("VALOR").Value();
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    EXPECT_EQ(erro([&] { w.B_AtualizaAcrescimo->Click(); }), "");
    // U = 176 + 5 on lot 1; the ICMS stays without the surcharge.
    EXPECT_EQ(linha(*w.Q_Pauta, {"VALOR_APURADO", "VALOR_TOTAL", "VALOR_ICMS", "SUBTOTAL", "TOTAL_LIQUIDO",
                                 "TOTAL_ROMANEIO"}),
              "181 1810 240 2050 2002.85 3286.18");
    // 10 × 181 + 240 = 2050, 2.3 % of it is 47.15, and 2002.85 remains. The settlement is stored
    // even though the line dialog was cancelled.
    EXPECT_EQ(acerto50(), "2050.00 240.00 2.3000 47.15 2002.85");
    // The line dialog proposes "TOTAL ROMANEIO" − "TOTAL LIQUIDO"; cancelled, no line is stored.
    EXPECT_DOUBLE_EQ(valorProposto.toDouble(), 3286.18 - 2002.85);
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE situacao_pagamento = 'R'").toInt(), 0);
}

TEST_F(CalculoFaturamentoTest, AClosedSettlementIsShownOnly)
{
    // Today's surcharge is there on purpose: without it the surcharge button would be disabled
    // anyway, and the check would say nothing about the closed settlement.
    exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 50;"
         "INSERT INTO orvik_pec.acrescimo_pauta (id_acrescimo_pauta, id_especie_gado, data, valor_acrescimo)"
         " VALUES (1, 1, CURRENT_DATE, 5)");
    TF_CalculoFaturamentoEntrada &w = abreCalculo();
    // The casts give the list one element type, which a range-for over a braced list needs.
    for (QWidget *b : {static_cast<QWidget *>(w.B_AtualizaPauta), static_cast<QWidget *>(w.B_InsereAcrescimo),
                       static_cast<QWidget *>(w.B_AtualizaAcrescimo), static_cast<QWidget *>(w.B_AtualizaCalculo),
                       static_cast<QWidget *>(w.CheckBox_Integral)})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The pauta values are still computed and shown; only the ways to change something are shut.
    EXPECT_EQ(w.Q_Pauta->RecordCount(), 1);
}

TEST_F(CalculoFaturamentoTest, TheShortcutOpensTheWindowOverTheEditorsSettlement)
{
    // abreCalculo() is not used here, since the shortcut itself has to create the window; janela
    // therefore stays null.
    abre();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 50));
    // The editor's lot list, on the settlement's lot 1.
    Query &lotes = *cabecalho->F_ItemFaturamentoDetalhe->Q_LotesAbatidos;
    // Reopened so that the parameter takes effect; the window is to start from the lot on which
    // this list stands.
    lotes.Close();
    lotes.ParamByName("ID_ACERTO").SetAsFloat(50);
    lotes.Open();
    auto *atalhos = lista->F_FaturamentoEntradaAtalhos;
    // Enables the shortcut by hand, and the assertion confirms that before the click relies on it.
    atalhos->Habilita(false, false, true, true);
    ASSERT_TRUE(atalhos->B_Recalcular->isEnabled());
    QString titulo;
    // No record count can be -1, so the value shows whether the dialog step ran at all.
    int linhas = -1;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &c = dynamic_cast<TF_CalculoFaturamentoEntrada &>(d);
        titulo = c.windowTitle();
        linhas = c.Q_Pauta->RecordCount();
        d.done(mrCancel);
    });
    atalhos->B_Recalcular->Click();
    EXPECT_EQ(titulo, "Calculo do Faturamento de Entrada");
    EXPECT_EQ(linhas, 1);
}

} // namespace
