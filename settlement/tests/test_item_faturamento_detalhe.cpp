// The settlement editor as a user drives it from the header: a new settlement
// takes its only lot when the property is left and is priced, the Funrural
// rate, the whole/partial mark, a failed link leaving nothing behind, a
// settlement closed by another user, removing the only lot and closing, and
// the hidden fund button.
#include "FaturamentoFixture.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/NumEdit.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_FaturamentoEntradaAtalhos.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QKeyEvent>
#include <QLabel>

using namespace orvik;
using namespace orvik::testing;

namespace {

class ItemFaturamentoDetalheTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        // Order 1 of the rancher (code 110) from property 100, one lot of 10
        // heads priced 20 on 2500 kg, a producer note of the property.
        exec("INSERT INTO orvik.config_orvik (empenho_a_vista, empenho_a_prazo) VALUES (1, 2);"
             "INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade, "
             "imprime_nota_devolucao, forma_pgto_sefaz) VALUES (5, 'Compra de Gado', 'F', 1, '15');"
             "UPDATE orvik_pec.parametros SET categoria_a_prazo = 5 WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (700, 'Pecuarista', 10);"
             "INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('GO', 'Goiás', 'CO');");
        ordem(1, false);
        exec("UPDATE orvik_pec.lote_abate SET situacao_lote = 'C' WHERE id_lote_abate = 1;"
             "INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural)"
             "  VALUES (1, 1, 100);"
             "INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
             "  id_especie_gado, quantidade) VALUES (1, 1, 1, 10);"
             "INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado,"
             "  numero_curral, quantidade) VALUES (1, 1, 1, 'C1', 10);"
             "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade,"
             "  quantidade_acerto, peso, peso_liquido, valor_unitario, id_especie_gado_nota) VALUES"
             "  (1, 1, 'M', 10, 10, 2500, 2500, 20, 1);"
             "INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate,"
             "  id_propriedade_rural, id_entidade, numero_nota, aliquota_icms) VALUES (1, 1, 1, 100, 10, '501', 12);"
             "SELECT setval('orvik_pec.sq_acerto', 41, false)");
    }
    void TearDown() override
    {
        if (cabecalho)
            cabecalho->Free();
        if (lista)
            lista->Free();
        FaturamentoFixture::TearDown();
    }
    void abre()
    {
        lista = CreateForm<TF_FaturamentoEntrada>();
        ativa(lista);
        ASSERT_TRUE(lista->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 1));
        cabecalho = CreateForm<TF_FaturamentoDetalhe>(nullptr, lista);
        cabecalho->ConsultaCNPJ = [](const QString &, const QString &, double) { return 0; };
        ativa(cabecalho);
        settle();
    }
    // A new settlement through the header; `noEditor` runs while it shows.
    void novo(const std::function<void(TF_ItemFaturamentoDetalhe &)> &noEditor)
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            noEditor(static_cast<TF_ItemFaturamentoDetalhe &>(d));
            if (d.isVisible())
                d.done(mrCancel);
        });
        MessageScript mensagens;
        mensagens.answerDefaults();
        cabecalho->SpeedButton4->Click();
        ASSERT_EQ(modal.shown().size(), 1u);
    }
    QVariantMap acerto(int id)
    {
        return SelectRow("SELECT valor_bruto, valor_liquido, aliquota_funrural, valor_funrural, icms_origem, "
                         "valor_adiantamento, (SELECT COUNT(*) FROM orvik_pec.acerto_lote al WHERE al.id_acerto = a.id_acerto)"
                         " AS lotes FROM orvik_pec.acerto a WHERE id_acerto = :ID",
                         {{"ID", id}});
    }
    int integral() { return SelectValue("SELECT integral FROM orvik_pec.lote_abate WHERE id_lote_abate = 1").toInt(); }

    TF_FaturamentoEntrada *lista = nullptr;
    TF_FaturamentoDetalhe *cabecalho = nullptr;
};

TEST_F(ItemFaturamentoDetalheTest, NewSettlementTakesItsOnlyLotAndIsPriced)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // One owner and one property: both filled, the producer note linked
        // and the only lot priced at once.
        EXPECT_EQ(e.DBText_PROPRIETARIO->text(), "Pecuarista Dez");
        EXPECT_EQ(e.DBText_DESCRICAO->text(), "Fazenda Cem");
        EXPECT_EQ(e.Q_LotesAbatidos->RecordCount(), 1);
        EXPECT_EQ(e.Q_LotesAbatidos->FieldByName("QUANTIDADE").AsInteger(), 10);
        EXPECT_TRUE(e.GroupBox_Totais->isVisible());
        EXPECT_FALSE(e.DBEdit_CODIGO_ENTIDADE->isEnabled());
        SavePicture(&e, "editor-acerto");
    });
    // 2500 kg × 20 per arroba of 15 kg (3,333.33) less 2.3 % Funrural.
    const QVariantMap a = acerto(41);
    EXPECT_DOUBLE_EQ(a.value("VALOR_BRUTO").toDouble(), 3256.67);
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 3256.67);
    EXPECT_DOUBLE_EQ(a.value("VALOR_FUNRURAL").toDouble(), 76.66);
    EXPECT_DOUBLE_EQ(a.value("ALIQUOTA_FUNRURAL").toDouble(), 2.3);
    EXPECT_EQ(a.value("LOTES").toInt(), 1);
    EXPECT_EQ(integral(), 1);
    EXPECT_EQ(SelectValue("SELECT id_acerto FROM orvik_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 1").toInt(),
              41);
}

TEST_F(ItemFaturamentoDetalheTest, FunruralRateOfTheRancher)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        const struct {
            const char *caso;
            const char *preparo;
            bool caixa;
            double aliquota;
        } casos[] = {
            {"the company's rate of individuals", "", false, 2.3},
            {"after the parameter changes", "UPDATE orvik_pec.parametros SET funrural_pessoa_fisica = 1.5", false, 1.5},
            {"the supervisor's box gives exactly 2.3", "", true, 2.3},
            {"a legal entity gets 0", "UPDATE orvik_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 10",
             false, 0},
            {"a free order gets 0", "UPDATE orvik_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 10;"
                                    "UPDATE orvik_pec.ordem_compra_gado SET funrural_livre = 1",
             false, 0},
        };
        cabecalho->Q_Parametros->Close();
        for (const auto &c : casos) {
            if (*c.preparo)
                exec(c.preparo);
            cabecalho->Q_Parametros->Close();
            cabecalho->Q_Parametros->Open();
            lista->F_FaturamentoEntradaAtalhos->CheckBox_Aliquota->SetChecked(c.caixa);
            cabecalho->situacao_acerto = "N";
            EXPECT_DOUBLE_EQ(e.AliquotaFunrural(), c.aliquota) << c.caso;
        }
        // A settlement past its first pricing keeps its stored rate.
        cabecalho->situacao_acerto = "A";
        exec("UPDATE orvik_pec.ordem_compra_gado SET funrural_livre = 0");
        EXPECT_DOUBLE_EQ(e.AliquotaFunrural(), 2.3);
    });
}

TEST_F(ItemFaturamentoDetalheTest, PartialLotAndAFailedLinkLeaveNothingHalfWritten)
{
    // The first price line settles 6 of 10 heads: a partial lot.
    exec("UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 6");
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    EXPECT_EQ(integral(), 0);
    EXPECT_EQ(acerto(41).value("LOTES").toInt(), 1);

    // A second settlement whose link insert fails: no values, no mark, no link.
    exec("UPDATE orvik_pec.lote_abate SET integral = 1;"
         "DELETE FROM orvik_pec.acerto_lote;"
         "UPDATE orvik_pec.nota_fiscal_produtor SET id_acerto = NULL;"
         "UPDATE orvik_pec.lote_abate_preco SET quantidade_acerto = 10;"
         "CREATE FUNCTION orvik_pec.recusa_lote() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "RAISE EXCEPTION 'vinculo recusado'; END $$;"
         "CREATE TRIGGER recusa BEFORE INSERT ON orvik_pec.acerto_lote FOR EACH ROW "
         "EXECUTE FUNCTION orvik_pec.recusa_lote()");
    const QVariantMap antes = acerto(41);
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        // Property 100 again: the only lot, no choice.
        e.AcertoNovo = true;
        EXPECT_ANY_THROW(e.SpeedButton4Click(nullptr));
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    cabecalho->SpeedButton5->Click();
    EXPECT_EQ(acerto(41), antes);
    EXPECT_EQ(integral(), 1);
}

TEST_F(ItemFaturamentoDetalheTest, ClosedElsewhereRemovingTheOnlyLotAndClosing)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    ASSERT_EQ(acerto(41).value("LOTES").toInt(), 1);
    exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (1, 'Frete', 'D');"
         "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
         "VALUES (1, 41, 1, 10)");
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));

    ModalScript modal;
    QStringList textos;
    QVariantMap semLote;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        EXPECT_TRUE(e.LotesNaAbertura);
        // Another user closes the settlement: adding is refused, nothing written.
        exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 41");
        {
            MessageScript m;
            e.SpeedButton4->Click();
            textos = m.texts();
        }
        exec("UPDATE orvik_pec.acerto SET encerrado = 0 WHERE id_acerto = 41");
        // Removing the only lot zeroes the values and deletes the occurrences.
        e.SpeedButton6->Click();
        semLote = acerto(41);
        semLote["OCORRENCIAS"] =
            SelectValue("SELECT COUNT(*) FROM orvik_pec.ocorrencia_acerto WHERE id_acerto = 41").toInt();
        EXPECT_FALSE(e.GroupBox_Totais->isVisible());
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    EXPECT_EQ(textos, QStringList{QString::fromUtf8("Atenção! Acerto já foi encerrado. Por favor, verifique!")});
    EXPECT_DOUBLE_EQ(semLote.value("VALOR_BRUTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(semLote.value("VALOR_LIQUIDO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(semLote.value("VALOR_FUNRURAL").toDouble(), 0);
    EXPECT_EQ(semLote.value("LOTES").toInt(), 0);
    EXPECT_EQ(semLote.value("OCORRENCIAS").toInt(), 0);
    // Closing the editor deleted the settlement emptied of lots.
    EXPECT_TRUE(SelectValue("SELECT id_acerto FROM orvik_pec.acerto WHERE id_acerto = 41").isNull());
}

TEST_F(ItemFaturamentoDetalheTest, AdvanceDeductedAndTheFundButton)
{
    // An advance of the order deducted in the final settlement.
    exec("INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, "
         "deduz_acerto_final) VALUES (1, 1, 1)");
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &e) {
        // Ctrl+F12 shows, then hides "Calc. FUNDEPEC"; with Shift too it does nothing.
        auto tecla = [&e](Qt::KeyboardModifiers m) {
            int key = Qt::Key_F12;
            e.FormKeyDown(&e, key, m);
        };
        EXPECT_FALSE(e.B_Fundepec->isVisible());
        tecla(Qt::ControlModifier);
        EXPECT_TRUE(e.B_Fundepec->isVisible());
        tecla(Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(e.B_Fundepec->isVisible());
        tecla(Qt::ControlModifier);
        EXPECT_FALSE(e.B_Fundepec->isVisible());
    });
    // The header's advance of 1000 on a priced settlement: net minus it.
    exec("UPDATE orvik_pec.acerto SET valor_adiantamento = 1000 WHERE id_acerto = 41");
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        e.Q_LotesAbatidos->First();
        e.SpeedButton6->Click();   // removing and re-adding prices with the advance
        EXPECT_EQ(acerto(41).value("LOTES").toInt(), 0);
        exec("UPDATE orvik_pec.acerto SET valor_adiantamento = 1000 WHERE id_acerto = 41");
        cabecalho->adiantamento = 1000;
        e.AcertoNovo = true;
        e.SpeedButton4->Click();
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    const QVariantMap a = acerto(41);
    EXPECT_DOUBLE_EQ(a.value("VALOR_ADIANTAMENTO").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), 3256.67 - 1000);
}

} // namespace
