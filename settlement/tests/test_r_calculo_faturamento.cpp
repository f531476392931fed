// The promissory notes of the pauta difference, from the recalculation
// window of settlement 50: its "R" lines against the settlement's notes that
// are not complements (the own note 500 of the rancher, a second note 501 of
// another supplier; the complement 502 prints nothing).
#include "DescontoFixture.h"
#include "EditorAcertoFixture.h"

#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/ui/NumEdit.h"
#include "settlement/U_CalculoFaturamentoEntrada.h"
#include "settlement/U_RCalculoFaturamentoEntrada.h"

#include <QLabel>
#include <QRadioButton>

namespace {

using namespace orvik;
using namespace orvik::testing;

// Drives the printing of promissory notes from the recalculation window end to end and reads the
// result back as text from the preview pages. SetUp adds the settlement's rows on top of the base
// fixture, imprime opens the windows and hands the print window to a test's callback, and
// visualiza, called inside that callback, returns one list of texts per page. Two payment lines
// times two eligible notes make the four pages both tests expect. The messages raised meanwhile
// are available only once imprime has returned.
class NotaPromissoriaPautaTest : public settlement::testing::ItemFaturamentoDetalheTest {
protected:
    void SetUp() override
    {
        // The base rows must come first: the SQL below refers to supplier 700, entity 30, property
        // 100, purchase order 1 and lot 1 without creating them, and an UPDATE that matches no row
        // would pass silently.
        ItemFaturamentoDetalheTest::SetUp();
        exec(R"SQL(
UPDATE orvik_fis.empresa SET cidade = 'Nova Crixás' WHERE codigo_empresa = 1;
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (701, 'Sem Relação', 30);
UPDATE orvik_ven.entidade SET cpf_cnpj = '11122233344' WHERE id_entidade = 30;
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, situacao,
  origem, data_emissao, valor_total, id_propriedade_rural) VALUES
  (500, 1, 700, 500, 'D', 'F', CURRENT_DATE, 3000, 100), (501, 1, 701, 501, 'D', 'F', CURRENT_DATE, 500, NULL),
  (502, 1, 700, 502, 'D', 'F', CURRENT_DATE, 100, 100);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido, situacao_acerto,
  id_propriedade_rural, sequencial_nota_entrada) VALUES (50, 1, CURRENT_DATE, 3000, 3000, 'C', 100, 500);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (50, 50, 1);
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota)
  VALUES (60, 50, 500, 'F'), (61, 50, 501, 'J'), (62, 50, 502, 'C');
UPDATE orvik_pec.propriedade_rural SET cnpj_propriedade = '12345678000195' WHERE id_propriedade_rural = 100;
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (40, 'Diferença de Pauta');
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (8, 'NC', 'Não Contabiliza');
INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES (99, 'Livre', 0, 'VI');
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
  sequencial_especie_titulo, data, percentagem, valor, codigo_empenho, situacao_pagamento) VALUES
  (71, 50, 99, 8, DATE '2027-01-31', 0, 0.50, 40, 'R'), (72, 50, 99, 8, DATE '2027-03-01', 0, 1200.03, 40, 'R');
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, endereco, numero)
  VALUES (40, 140, 'Emitente Quarenta', 1, 'F', '987.654.321-00', 'Rua Um', '10');
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (70, 7, 'Funcionário');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (40, 70);
)SQL");
    }
    void TearDown() override
    {
        // Still null when a test stops before the recalculation window is created. The form is
        // released before the base fixture takes down what it was opened on.
        if (calculo)
            calculo->Free();
        ItemFaturamentoDetalheTest::TearDown();
    }
    // "Imprimir Nota Promissória" of the recalculation; `passo` runs in the print window.
    void imprime(const std::function<void(TF_RCalculoFaturamentoEntrada &)> &passo)
    {
        abre();
        // A failed ASSERT here leaves only this helper, not the calling test, so the caller goes
        // on with textos empty.
        ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 50));
        calculo = CreateForm<TF_CalculoFaturamentoEntrada>(nullptr, cabecalho->F_ItemFaturamentoDetalhe);
        ativa(calculo);
        ASSERT_TRUE(calculo->B_ImprimeNP->isEnabled());
        MessageScript mensagens;
        mensagens.answerDefaults();
        // Both scripts must be in place before the click, because the print window is modal and
        // its callback has to run while the click is still being handled.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &f = dynamic_cast<TF_RCalculoFaturamentoEntrada &>(d);
            EXPECT_EQ(F_RCalculoFaturamentoEntrada, &f);
            passo(f);
            // Also reached when an ASSERT in the callback fails, since that returns from the
            // callback alone; without it the modal window would stay open and the click would not
            // return.
            if (d.isVisible())
                d.done(mrCancel);
        });
        calculo->B_ImprimeNP->Click();
        // Catches a print window that never opened; the callback's expectations would otherwise be
        // skipped without any failure.
        EXPECT_EQ(modal.shown().size(), 1u);
        EXPECT_EQ(F_RCalculoFaturamentoEntrada, nullptr);
        textos = mensagens.texts();
    }
    // Returns an empty vector if the preview never opens, so callers assert the page count before
    // indexing. The preview script nests inside the one that imprime still holds.
    static std::vector<QStringList> visualiza(TF_RCalculoFaturamentoEntrada &f)
    {
        std::vector<QStringList> paginas;
        ModalScript preview;
        preview.then([&](QDialog &d) {
            auto &p = dynamic_cast<TF_Preview &>(d);
            // The texts are copied out before the preview is closed, so the result doesn't depend
            // on the viewer's lifetime.
            for (int i = 0; i < p.ppViewer1->Pages()->PageCount(); ++i)
                paginas.push_back(p.ppViewer1->Pages()->PageTexts(i));
            SavePicture(p.ppViewer1->Pages()->RenderPage(0, 80), "nota_promissoria_pauta");
            d.done(mrCancel);
        });
        f.B_Visualiza->Click();
        return paginas;
    }

    TF_CalculoFaturamentoEntrada *calculo = nullptr;
    // The messages shown while the print window was open.
    QStringList textos;
};

TEST_F(NotaPromissoriaPautaTest, EachRLineGivesADocumentPerNoteThatIsNoComplement)
{
    imprime([&](TF_RCalculoFaturamentoEntrada &f) {
        SavePicture(&f, "imprime_diferenca_pauta");
        EXPECT_TRUE(f.rbNotaPromissoria->isChecked());
        EXPECT_FALSE(f.rbNotaPromissoriaRural->isEnabled());
        EXPECT_FALSE(f.rbRecibo->isEnabled());
        EXPECT_TRUE(f.GB_Emitente->isVisibleTo(&f));
        // 140 is the codigo_entidade of the issuer, not its id_entidade, which is 40. The exit
        // handler is called directly, and the label is expected to be filled right after it.
        f.edtEmitente->SetValue(140);
        f.edtEmitenteExit(f.edtEmitente);
        EXPECT_EQ(f.lblEmitente->text(), "Emitente Quarenta");
        const auto paginas = visualiza(f);
        // Line 72 (1 March) first, then line 71 (31 January); each against notes 500 and 501.
        ASSERT_EQ(paginas.size(), 4u);
        // One row per page, in page order. The month is padded to ten characters: MARÇO takes five
        // spaces and JANEIRO three. The amounts cover both wordings, reais with centavos and
        // centavos alone. Note 500 has property 100 and shows that property's CNPJ, while note 501
        // has no property and shows the CPF of entity 30.
        const struct {
            const char *dia, *mes, *valor, *extenso, *nome, *documento;
        } esperado[] = {
            {"Um", "MARÇO     de 2027", "1.200,03", "(MIL E DUZENTOS REAIS E TRÊS CENTAVOS)", "Pecuarista Dez",
             "12345678000195"},
            {"Um", "MARÇO     de 2027", "1.200,03", "(MIL E DUZENTOS REAIS E TRÊS CENTAVOS)", "Sem Relação", "11122233344"},
            {"Trinta e Um", "JANEIRO   de 2027", "0,50", "(CINQUENTA CENTAVOS)", "Pecuarista Dez", "12345678000195"},
            {"Trinta e Um", "JANEIRO   de 2027", "0,50", "(CINQUENTA CENTAVOS)", "Sem Relação", "11122233344"},
        };
        for (size_t i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE(i);
            const QStringList &p = paginas[i];
            // QStringList::count compares whole entries, so each text must be a complete printed
            // item, spaces included.
            for (const char *t : {esperado[i].dia, " dia(s) do mes de ", esperado[i].mes, esperado[i].valor,
                                  esperado[i].extenso, esperado[i].nome, esperado[i].documento, "Não Negociável",
                                  "Emitente Quarenta", "987.654.321-00", "Rua Um 10"})
                EXPECT_GE(p.count(QString::fromUtf8(t)), 2) << t;   // on both copies
            // The city is only the start of a longer item, so it is searched for in the joined
            // page instead of being counted.
            EXPECT_TRUE(p.join('|').contains(QString::fromUtf8("Nova Crixás, ")));
        }
    });
}

TEST_F(NotaPromissoriaPautaTest, ARejectedIssuerLeavesTheIssuerLinesEmpty)
{
    // Set before the window opens, because the code must already be in the issuer box when the
    // callback starts.
    exec("UPDATE orvik.config_orvik SET emitente_default = 130");
    imprime([&](TF_RCalculoFaturamentoEntrada &f) {
        EXPECT_DOUBLE_EQ(f.edtEmitente->Value(), 130);
        EXPECT_TRUE(f.lblEmitente->text().isEmpty());
        const auto paginas = visualiza(f);
        ASSERT_EQ(paginas.size(), 4u);
        // The rejected employee (code 130) appears nowhere on the rancher's note.
        EXPECT_EQ(paginas[0].count("Pecuarista Dez"), 2);
        // Only page 0, for note 500, can be checked this way: on the pages of note 501 the same
        // name and CPF belong there as the supplier's.
        EXPECT_FALSE(paginas[0].contains(QString::fromUtf8("Sem Relação")));
        EXPECT_FALSE(paginas[0].contains("11122233344"));
    });
    // Refused on show (and again whenever the focus leaves the box with that code).
    ASSERT_FALSE(textos.isEmpty());
    // Only the first message is compared, as the refusal may repeat. The trailing space is part of
    // the expected text.
    EXPECT_EQ(textos.front(), QString::fromUtf8("O Código selecionado não é um funcionário válido! "));
}

} // namespace
