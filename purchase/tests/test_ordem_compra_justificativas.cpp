// The justification dialogs of the order windows: the reclassification motive
// handed back to its caller, the price justification's two answers, and the
// cancellation justification written with the order row.
#include "OrdemCompraDetalheFixture.h"

#include "framework/ui/ComboBox.h"
#include "framework/ui/Memo.h"
#include "purchase/U_JustificativaOrdemCompraGado.h"
#include "purchase/U_OrdemCompraDetalheJustificativa.h"
#include "purchase/U_OrdemCompraJustificativaPreco.h"

#include <QTest>
#include <memory>

using namespace orvik;
using purchase::testing::DetalheTest;

namespace {

// A motive must be chosen; the chosen one comes back to the caller and
// nothing is written by the dialog.
TEST_F(DetalheTest, ReclassificationMotiveIsHandedBack)
{
    exec("INSERT INTO orvik_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao) VALUES "
         "(1, 'Erro de tipificação'), (2, 'Contusão')");
    std::unique_ptr<TF_OrdemCompraDetalheJustificativa> d(CreateForm<TF_OrdemCompraDetalheJustificativa>());
    MessageScript script;
    ModalScript modal;
    modal.then([&](QDialog &) {
        ASSERT_EQ(d->cbMotivo->count(), 2);
        EXPECT_EQ(d->cbMotivo->itemText(0), "Contusão");
        EXPECT_THROW(d->SpeedButton2->Click(), AbortException);
        EXPECT_EQ(script.texts(), QStringList({"É necessário informar a Justificativa! "}));
        EXPECT_TRUE(d->isVisible());
        d->cbMotivo->setCurrentIndex(1);
        d->SpeedButton2->Click();
    });
    EXPECT_EQ(d->ShowModal(), mrOk);
    EXPECT_EQ(d->Motivo.toInt(), 1);
}

// "&Confirmar" and "C&ancelar" answer differently; the text comes trimmed.
TEST_F(DetalheTest, PriceJustificationConfirmOrCancel)
{
    std::unique_ptr<TF_OrdemCompraJustificativaPreco> d(CreateForm<TF_OrdemCompraJustificativaPreco>());
    EXPECT_EQ(d->B_Sair->text(), "&Confirmar");
    EXPECT_EQ(d->B_Cancelar->text(), "C&ancelar");
    for (auto [botao, resultado] : {std::pair<SpeedButton *, int>{d->B_Cancelar, mrCancel}, {d->B_Sair, mrOk}}) {
        ModalScript modal;
        modal.then([&, botao = botao](QDialog &) {
            d->MemoJustificativa->setPlainText("  Boi pesado acima da média  ");
            botao->Click();
        });
        EXPECT_EQ(d->ShowModal(), resultado);
        EXPECT_EQ(d->Justificativa(), "Boi pesado acima da média");
    }
}

// "&Gravar" writes the typed justification with the order row and leaves the
// row in edit for the cancellation that follows.
TEST_F(DetalheTest, CancellationJustificationIsWrittenWithTheOrder)
{
    abre("O");
    ASSERT_TRUE(lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    lista->MainTable->Edit();
    std::unique_ptr<TF_JustificativaOrdemCompraGado> d(CreateForm<TF_JustificativaOrdemCompraGado>(nullptr, lista));
    EXPECT_EQ(d->B_Sair->text(), "&Gravar");
    ModalScript modal;
    modal.then([&](QDialog &) {
        d->DBMemo1->setFocus();
        QTest::keyClicks(d->DBMemo1, "Pecuarista desistiu");
        d->B_Sair->Click();
    });
    d->ShowModal();
    EXPECT_EQ(scalar("SELECT justificativa_cancelamento FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 1"),
              "Pecuarista desistiu");
    EXPECT_EQ(lista->MainTable->State(), DataSetState::Edit);
}

} // namespace
