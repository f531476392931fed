// The returns wizard's way through its pages by kind and extent of the return,
// followed as the user clicks "Avançar" from the page it opens on.
#include "logistics/returns/NavegacaoAssistente.h"

#include <gtest/gtest.h>

namespace {

namespace lg = orvik::logistics;
using Passo = lg::PassoAssistente;

// The pages shown clicking forward from the opening page, until the wizard
// concludes ("C"), makes the refund payable ("T") or the forward leads nowhere ("=").
std::string Caminho(const lg::ContextoNavegacao &c)
{
    int p = lg::PaginaInicialAssistente(c.tipo);
    std::string out = std::to_string(p);
    for (int passos = 0; passos < 12; ++passos) {
        const Passo s = lg::AvancaAssistente(p, c);
        if (s.acao != Passo::Pagina)
            return out + (s.acao == Passo::Concluir ? " C" : s.acao == Passo::TituloPagar ? " T" : " =");
        p = s.pagina;
        out += " " + std::to_string(p);
    }
    return out + " ...";
}

TEST(NavegacaoAssistente, EachKindFollowsItsPages)
{
    const struct {
        lg::ContextoNavegacao contexto;
        const char *caminho;
    } casos[] = {
        {{0, false}, "6 0 1 C"},
        {{0, true}, "6 0 1 C"},
        {{3, false}, "6 0 1 C"},
        {{1, false}, "6 0 4 8 11 1 C"},                       // "Instrução" on page 11
        {{1, false, false, false, 1}, "6 0 4 8 11 T"},        // "Título a Pagar"
        {{1, false, false, true, 1}, "6 0 4 8 11 C"},         // the payable saved
        {{2, false}, "5 C"},
        {{5, false}, "6 ="},                                  // only cancelling leaves page 6
        {{4, false, true}, "6 0 C"},                          // a bonus category concludes at once
        {{4, false, false}, "6 0 1 7 C"},
        {{6, false}, "6 0 9 C"},
        {{7, false}, "6 0 T"},
        {{7, false, false, true}, "6 0 C"},
        {{8, false}, "6 10 0 5 C"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Caminho(c.contexto), c.caminho) << "kind " << c.contexto.tipo;
}

TEST(NavegacaoAssistente, BackLeadsWhereTheKindCameFrom)
{
    const struct {
        int pagina, tipo;
        bool integral;
        int volta;   // -1: stays
    } casos[] = {
        {0, 0, false, 6}, {1, 0, false, 0}, {1, 1, false, 11}, {1, 2, false, -1}, {5, 8, false, 0},
        {9, 6, false, 0}, {2, 1, true, 4},  {2, 0, true, 0},   {2, 0, false, -1}, {3, 0, true, 2},
        {4, 1, false, 0}, {4, 0, false, -1}, {7, 4, false, 1}, {8, 1, false, 4},  {10, 8, false, 6},
        {11, 1, false, 8}, {6, 0, false, -1},
    };
    for (const auto &c : casos) {
        const Passo s = lg::VoltaAssistente(c.pagina, {c.tipo, c.integral});
        const Passo esperado = c.volta < 0 ? Passo{} : Passo{Passo::Pagina, c.volta};
        EXPECT_EQ(s, esperado) << "page " << c.pagina << " kind " << c.tipo;
    }
}

TEST(NavegacaoAssistente, TypeCodeByKindWithWeightLossFirst)
{
    const char *const esperados = "DRDBBDDDO";
    for (int tipo = 0; tipo < 9; ++tipo) {
        EXPECT_EQ(lg::CodigoTipoDevolucao(tipo, false), QString(QChar(esperados[tipo]))) << tipo;
        EXPECT_EQ(lg::CodigoTipoDevolucao(tipo, true), "Q") << tipo;
    }
}

} // namespace
