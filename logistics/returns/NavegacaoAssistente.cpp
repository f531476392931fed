/*
 * Decides the next step of a wizard from the current page and the context, as pure functions that
 * keep no state. A return of kind 1, for example, runs forward through pages 6, 0, 4, 8 and 11,
 * and from there to page 1 or the payable. Combinations without a route answer with "stay".
 */
#include "logistics/returns/NavegacaoAssistente.h"

namespace orvik::logistics {

namespace {
// These helpers leave the page at its default of -1 unless one is given, so steps with the same
// action compare equal.
PassoAssistente pagina(int p) { return {PassoAssistente::Pagina, p}; }
PassoAssistente fica() { return {}; }
PassoAssistente conclui() { return {PassoAssistente::Concluir}; }
PassoAssistente tituloPagar() { return {PassoAssistente::TituloPagar}; }
} // namespace

int PaginaInicialAssistente(int tipo) { return tipo == 2 ? 5 : 6; }

// Kind 8 goes 6, 10, 0, 5 and concludes; kind 4 goes 6, 0, 1, 7, or concludes at page 0 when the
// category is a bonus one.
PassoAssistente AvancaAssistente(int p, const ContextoNavegacao &c)
{
    const int t = c.tipo;
    switch (p) {
    case 6:
        if (t == 8)
            return pagina(10);
        return t == 2 || t == 5 ? fica() : pagina(0);
    case 0:
        switch (t) {
        case 0:
        case 3: return pagina(1);
        case 1: return pagina(4);
        case 4: return c.categoriaBonificacao ? conclui() : pagina(1);
        case 6: return pagina(9);
        case 7: return c.tituloPagarGerado ? conclui() : tituloPagar();
        case 8: return pagina(5);
        default: return fica();
        }
    case 1: return t == 4 ? pagina(7) : conclui();   // only a bonus return goes on to a new receivable
    case 2: return pagina(3);
    case 4: return pagina(8);
    case 5: return t == 2 || t == 8 ? conclui() : pagina(4);
    case 8:
        if (t == 1)
            return pagina(11);
        if (t == 0 && c.integral)
            return pagina(2);
        return t == 7 ? pagina(1) : fica();
    case 10: return pagina(0);
    case 11:
        // Tested before the option, so a payable already saved leads to the conclusion and not to
        // a second one.
        if (c.tituloPagarGerado)
            return conclui();
        if (t != 1)
            return fica();
        return c.opcaoPagina11 == 0 ? pagina(1) : tituloPagar();
    case 3:
    case 7:
    case 9: return conclui();
    default: return fica();
    }
}

// Has its own table because the way back depends on the kind: page 1 returns to 11 for kind 1, but
// to 0 for kinds 0 and 4.
PassoAssistente VoltaAssistente(int p, const ContextoNavegacao &c)
{
    const int t = c.tipo;
    switch (p) {
    case 0: return pagina(6);
    case 1:
    case 5:
    case 9:
        if (t == 1)
            return pagina(11);
        return t == 2 || t == 5 ? fica() : pagina(0);
    case 2:
        if (c.integral && t == 1)
            return pagina(4);
        return c.integral && t == 0 ? pagina(0) : fica();
    case 3: return pagina(2);
    case 4: return t == 1 ? pagina(0) : fica();
    case 7: return pagina(1);
    case 8: return pagina(4);
    case 10: return pagina(6);
    case 11: return pagina(8);
    default: return fica();   // page 6 has no way back
    }
}

// Weight loss is tested first and overrides the kind: kind 1 gives "R", but "Q" with quebraPeso
// set.
QString CodigoTipoDevolucao(int tipo, bool quebraPeso)
{
    if (quebraPeso)
        return QStringLiteral("Q");
    switch (tipo) {
    case 1: return QStringLiteral("R");
    case 3:
    case 4: return QStringLiteral("B");
    case 8: return QStringLiteral("O");
    default: return QStringLiteral("D");
    }
}

} // namespace orvik::logistics
