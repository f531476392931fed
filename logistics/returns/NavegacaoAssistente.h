#pragma once
// Where the footer buttons of the returns wizard lead, by kind and extent of
// the return: the page shown next, concluding the return, or the refund
// payable. The wizard's window sets the buttons' states of the page it shows.
#include <QString>

namespace orvik::logistics {

struct ContextoNavegacao {
    int tipo = 0;                       // kind of return, 0-8 (TiposDevolucao())
    bool integral = false;              // "Integral", else "Parcial"
    bool categoriaBonificacao = false;  // the returned order's category has OPERACAO "B"
    bool tituloPagarGerado = false;     // a refund payable was saved (the forward reads "&Concluir")
    int opcaoPagina11 = 0;              // page 11: 0 "Instrução", 1 "Título a Pagar"
};

struct PassoAssistente {
    enum Acao { Fica, Pagina, Concluir, TituloPagar };
    Acao acao = Fica;
    int pagina = -1;   // with Pagina
    bool operator==(const PassoAssistente &) const = default;
};

// The page the wizard opens on: 5 for "Instruções", 6 (the reason) otherwise.
int PaginaInicialAssistente(int tipo);
PassoAssistente AvancaAssistente(int pagina, const ContextoNavegacao &contexto);
PassoAssistente VoltaAssistente(int pagina, const ContextoNavegacao &contexto);

// The return type sent to the database: "Q" weight loss (any kind), "R"
// re-invoicing, "B" bonus, "O" rebate on another sale, "D" otherwise.
QString CodigoTipoDevolucao(int tipo, bool quebraPeso);

} // namespace orvik::logistics
