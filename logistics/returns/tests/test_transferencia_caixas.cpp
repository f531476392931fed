// The box transfer the e-document cancellation reaches: the installed creator
// answers with the caller as owner; without one the stand-in moves nothing, so
// a transfer is never finished and there is never anything to undo.
#include "logistics/TransferenciaCaixasPedido.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace lg = orvik::logistics;

namespace {

class TransferenciaRegistrada final : public lg::TransferenciaCaixasPedido {
public:
    explicit TransferenciaRegistrada(QWidget *dono) : dono(dono) {}
    QWidget *dono;
    void SetarPedidoOrigemDestino(double, double) override { finalizada = true; }
    bool DesfazerTransferenciaPedidoOrigemDestino(double, double) override { return false; }
    bool vFinalizadaTransferencia() const override { return finalizada; }
    bool finalizada = false;
};

TEST(TransferenciaCaixasPedido, StandInNeverFinishesAndUndoesAtOnce)
{
    lg::InstalaTransferenciaCaixasPedido({});
    auto t = lg::CriaTransferenciaCaixasPedido(nullptr);
    ASSERT_NE(dynamic_cast<lg::TransferenciaCaixasSubstituta *>(t.get()), nullptr);
    t->SetarPedidoOrigemDestino(10, 20);
    EXPECT_FALSE(t->vFinalizadaTransferencia());
    EXPECT_TRUE(t->DesfazerTransferenciaPedidoOrigemDestino(10, 20));
    EXPECT_TRUE(t->DesfazerTransferenciaPedidoOrigemDestino(0, 0));
}

TEST(TransferenciaCaixasPedido, InstalledCreatorAnswersWithTheOwnerUntilRemoved)
{
    QWidget dono;
    lg::InstalaTransferenciaCaixasPedido(
        [](QWidget *owner) { return std::make_unique<TransferenciaRegistrada>(owner); });
    auto t = lg::CriaTransferenciaCaixasPedido(&dono);
    auto *registrada = dynamic_cast<TransferenciaRegistrada *>(t.get());
    ASSERT_NE(registrada, nullptr);
    EXPECT_EQ(registrada->dono, &dono);
    t->SetarPedidoOrigemDestino(10, 20);
    EXPECT_TRUE(t->vFinalizadaTransferencia());
    EXPECT_FALSE(t->DesfazerTransferenciaPedidoOrigemDestino(10, 20));

    // A creator that answers nothing falls back on the stand-in; removing it as well.
    lg::InstalaTransferenciaCaixasPedido([](QWidget *) { return std::unique_ptr<lg::TransferenciaCaixasPedido>(); });
    EXPECT_NE(dynamic_cast<lg::TransferenciaCaixasSubstituta *>(lg::CriaTransferenciaCaixasPedido(&dono).get()), nullptr);
    lg::InstalaTransferenciaCaixasPedido({});
    EXPECT_NE(dynamic_cast<lg::TransferenciaCaixasSubstituta *>(lg::CriaTransferenciaCaixasPedido(&dono).get()), nullptr);
}

} // namespace
