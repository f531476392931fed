#include "logistics/returns/AprovacaoTitulos.h"

#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

namespace orvik::logistics {

namespace {
SemTelaAprovacao semTela;
const SemHistoricoPedido semHistorico;
// Not owned: a registered screen must set null here before it is destroyed.
TelaAprovacaoTituloPagar *telaAprovacao = nullptr;
const OrigemHistoricoPedido *historico = nullptr;
} // namespace

TelaAprovacaoTituloPagar &TelaAprovacao() { return telaAprovacao ? *telaAprovacao : semTela; }
void SetTelaAprovacao(TelaAprovacaoTituloPagar *tela) { telaAprovacao = tela; }
const OrigemHistoricoPedido &HistoricoPedido() { return historico ? *historico : semHistorico; }
void SetHistoricoPedido(const OrigemHistoricoPedido *origem) { historico = origem; }

void ConsultaTituloReceber(TelaAprovacaoTituloPagar &tela)
{
    // Its destructor runs after the call below returns or throws, which restarts the timer on both
    // paths.
    struct Religa {
        TelaAprovacaoTituloPagar &t;
        ~Religa() { t.HabilitaTimer(); }
    } religa{tela};
    receivables::ConsultaTituloReceber(tela.Janela(), tela.TituloReceberAtual(), tela.EmpresaAtual());
}

} // namespace orvik::logistics
