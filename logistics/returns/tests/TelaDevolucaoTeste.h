/*
 * Stands in for the host's returns screen: the getters answer from public fields or constants, and
 * the setters store what the code under test reports, for the test to read afterwards. A test
 * creates it, changes the fields it cares about, registers it with SetTelaDevolucao and registers
 * null before the object goes out of scope.
 */
#pragma once
// A returns screen with fixed answers, as the host's would give them; the
// tests register it in place of the host's screen.
#include "framework/db/Query.h"
#include "logistics/returns/TelaDevolucao.h"

namespace orvik::logistics::testing {

class TelaDevolucaoTeste : public TelaDevolucao {
public:
    int tipo = 1;
    bool integral = true, agrupado = false, quebraPeso = true;
    double fornecedor = 0;
    // The three null variants stand for parameters without a value.
    ParametrosDevolucao parametros{7, 8, QVariant(), QVariant(), QVariant()};
    int itensRemovidos = 0;   // clicks of the screen's removal button
    double idDevolucao = 0;
    bool concluida = false;
    int assistente = 0;
    // Not owned, and null until a test sets it; ItensDevolvidos dereferences it, so set it before
    // running code that reads the items.
    Query *itens = nullptr;
    QString sqlTitulos = SqlTitulosPedidoDevolvido();

    int TipoDevolucao() const override { return tipo; }
    bool Integral() const override { return integral; }
    bool QuebraPeso() const override { return quebraPeso; }
    QVariant EmpresaDevolucao() const override { return 1; }
    Query &ItensDevolvidos() override { return *itens; }
    // Counts the call only; the current row stays in the dataset.
    void RemoveItemAtual() override { ++itensRemovidos; }
    void EsvaziaItens() override {}
    ParametrosDevolucao Parametros() const override { return parametros; }
    QString SqlTitulosAbertos() const override { return sqlTitulos; }
    // The same order key that the detail viewer's tests insert.
    double PedidoDevolvido() const override { return 500; }
    double NotaDevolvida() const override { return 900; }
    bool PedidoAgrupado() const override { return agrupado; }
    double ClienteDevolucao() const override { return 80; }
    double FornecedorDevolucao() const override { return fornecedor; }
    double ValorDevolucao() const override { return 150.5; }
    QString PlacaVeiculoDevolucao() const override { return QStringLiteral("ABC1D23"); }
    QString NumeroLacreDevolucao() const override { return QStringLiteral("L9"); }
    double TransportadoraDevolucao() const override { return 70; }
    double IdDevolucao() const override { return idDevolucao; }
    void SetIdDevolucao(double id) override { idDevolucao = id; }
    void SetDevolucaoConcluida(bool c) override { concluida = c; }
    void SetAssistenteAtivo(int a) override { assistente = a; }
    QString Composicao() const override { return QStringLiteral("N"); }
    // The five totals from here on differ from one another, so a figure taken from the wrong
    // getter shows up in a test.
    double TotalDesconto() const override { return 150.5; }
    double TotalDesconto2() const override { return 2; }
    double TotalValorIcmsSt() const override { return 3; }
    double TotalGeral() const override { return 1000; }
    double DescontoSobrepreco() const override { return 4; }
};

} // namespace orvik::logistics::testing
