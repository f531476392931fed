#pragma once
// The incoming-note windows the cattle settlement shows and prints its return
// notes in: TF_NotaEntrada opened hidden on one note and the NF-e text
// generation of TF_NFe. The outgoing note is not this library's: it stays
// with the stand-in until the outgoing notes install theirs.
#include "settlement/JanelasNotas.h"

namespace orvik::notas_entrada {

class JanelasNotasEntrada : public settlement::JanelasNotas {
public:
    std::unique_ptr<settlement::JanelaNotaEntrada> NotaEntrada(QWidget *owner, double empresa, double nota,
                                                               double numero) override;
    void GerarNFe(QWidget *owner, const QList<double> &notas, int quantidade, int funcaoEmissor, double primeira,
                  const QString &tipo) override;
    std::unique_ptr<settlement::JanelaNotaSaida> NotaSaida(QWidget *owner, double empresa, double nota,
                                                           bool emEmissao) override;

private:
    settlement::JanelasNotasSubstituta saida_;
};

} // namespace orvik::notas_entrada
