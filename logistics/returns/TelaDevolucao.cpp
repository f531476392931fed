/*
 * Keeps one process-wide pointer to the current returns screen and copies that screen's answers
 * into the record the receivables work on. A screen has to be registered before anything is asked
 * of it. With none, ExigeTelaDevolucao raises an error, while DevolucaoTitulosDaTela answers
 * false. Both conversions go through DevolucaoDaTela, so each call reads the screen afresh.
 */
#include "logistics/returns/TelaDevolucao.h"

#include "framework/db/Errors.h"
#include "receivables/titles/C_Instrucao_Titulo.h"

#include <QCoreApplication>
#include <QStringList>

namespace orvik::logistics {

namespace {
// Not owned: nothing here deletes the screen, so whoever registers one must register null before
// destroying it.
TelaDevolucao *telaAtual = nullptr;
}

TelaDevolucao *TelaDevolucaoAtual() { return telaAtual; }

void SetTelaDevolucao(TelaDevolucao *tela) { telaAtual = tela; }

TelaDevolucao &ExigeTelaDevolucao()
{
    if (!telaAtual)
        throw Error(QCoreApplication::translate(
            "TelaDevolucao", "Nenhuma tela de devolução de produtos informa a devolução: a operação não foi feita."));
    return *telaAtual;
}

// The position in this list is the code TipoDevolucao() returns, so reordering or inserting a text
// changes the meaning of the codes.
const QStringList &TiposDevolucao()
{
    // The screen's own texts, compared as they stand: never translated.
    static const QStringList tipos{QStringLiteral("Devolução"),
                                   QStringLiteral("Refaturamento"),
                                   QStringLiteral("Instruções"),
                                   QStringLiteral("Bonificação"),
                                   QStringLiteral("Retorno de Bonificação"),
                                   QStringLiteral("Devolução Rejeitada"),
                                   QStringLiteral("Classificação"),
                                   QStringLiteral("Devolução com Título a Pagar"),
                                   QStringLiteral("Devolução com Abatimento Outra Venda")};
    return tipos;
}

QString SqlTitulosPedidoDevolvido() { return QString::fromUtf8(TCF_Instrucao_Titulo::kSqlTitulosPedido); }

receivables::DevolucaoEmCurso DevolucaoDaTela(const TelaDevolucao &tela)
{
    receivables::DevolucaoEmCurso d;
    // Code 1 gives "Refaturamento"; a code outside 0-8 gives an empty string, because value()
    // checks the range.
    d.Tipo = TiposDevolucao().value(tela.TipoDevolucao());
    d.Integral = tela.Integral();
    d.QuebraPeso = tela.QuebraPeso();
    d.Composicao = tela.Composicao();
    d.TotalDesconto = tela.TotalDesconto();
    d.TotalDesconto2 = tela.TotalDesconto2();
    d.TotalValorIcmsSt = tela.TotalValorIcmsSt();
    d.TotalGeral = tela.TotalGeral();
    d.DescontoSobrepreco = tela.DescontoSobrepreco();
    // The screen holds its keys as double; the cast drops any fraction.
    d.Pedido = qint64(tela.PedidoDevolvido());
    d.IdDevolucao = qint64(tela.IdDevolucao());
    d.PedidoAgrupado = tela.PedidoAgrupado();
    d.SqlTitulos = tela.SqlTitulosAbertos();
    return d;
}

bool DevolucaoTitulosDaTela::Devolucao(receivables::DevolucaoEmCurso &devolucao) const
{
    // The caller's record is left untouched when false is returned.
    if (!telaAtual)
        return false;
    devolucao = DevolucaoDaTela(*telaAtual);
    return true;
}

} // namespace orvik::logistics
