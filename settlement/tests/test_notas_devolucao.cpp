// The return notes of a settlement: the note windows they are handed to and
// the print routines found by their configured name.
#include "settlement/JanelasNotas.h"

#include <gtest/gtest.h>

namespace {

using namespace settlement;

TEST(JanelasNotasTest, PrintRoutinesAreFoundOnlyByARegisteredName)
{
    int chamadas = 0;
    RegistraImpressaoNotaEntrada("IMPRIME_GADO", [&](JanelaNotaEntrada &, double nota) { chamadas += int(nota); });
    const struct {
        const char *nome;
        bool encontrada;
    } casos[] = {{"", false}, {"   ", false}, {"IMPRIME_OUTRA", false}, {"IMPRIME_GADO", true}, {" IMPRIME_GADO ", true}};
    JanelasNotasSubstituta janelas;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            auto janela = janelas.NotaEntrada(nullptr, 1, 7, 70);
            RotinaImpressaoNotaEntrada(c.nome)(*janela, 7);
            EXPECT_TRUE(c.encontrada);
        } catch (const ErroCarregandoDll &e) {
            EXPECT_FALSE(c.encontrada);
            EXPECT_EQ(e.Message(), "erro tratado");
        }
    }
    EXPECT_EQ(chamadas, 14);
    // The outgoing routines are a registry of their own.
    EXPECT_THROW(RotinaImpressaoNotaSaida("IMPRIME_GADO"), ErroCarregandoDll);
    RegistraImpressaoNotaEntrada("IMPRIME_GADO", nullptr);
    EXPECT_THROW(RotinaImpressaoNotaEntrada("IMPRIME_GADO"), ErroCarregandoDll);
}

} // namespace
