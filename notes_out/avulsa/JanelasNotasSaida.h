#pragma once
// The settlement's road to the standalone outgoing notes: its note seam
// (settlement/JanelasNotas.h) answered with TF_Nota_Avulsa opened hidden on
// the return note. The incoming-note windows keep answering the rest:
//
//   settlement::InstalaJanelasNotas(std::make_unique<notes_out::avulsa::JanelasNotasComSaida>(
//       std::make_unique<orvik::notas_entrada::JanelasNotasEntrada>()));
#include "settlement/JanelasNotas.h"

class TF_Nota_Avulsa;

namespace notes_out::avulsa {

// TF_Nota_Avulsa hidden on one note; freeing it frees the list and clears F_Nota_Avulsa.
class JanelaNotaAvulsa : public settlement::JanelaNotaSaida {
public:
    JanelaNotaAvulsa(QWidget *owner, double empresa, double nota, bool emEmissao);
    ~JanelaNotaAvulsa() override;
    QWidget *Janela() override;
    void Altera() override;
    int Tributacao() override;
    void GeraTributacao() override;
    TF_Nota_Avulsa &Lista() { return *m_lista; }

private:
    TF_Nota_Avulsa *m_lista = nullptr;
    double m_nota = 0;
};

// `base`'s windows with the standalone outgoing-note list for NotaSaida.
class JanelasNotasComSaida : public settlement::JanelasNotas {
public:
    explicit JanelasNotasComSaida(std::unique_ptr<settlement::JanelasNotas> base);
    std::unique_ptr<settlement::JanelaNotaEntrada> NotaEntrada(QWidget *owner, double empresa, double nota,
                                                               double numero) override;
    void GerarNFe(QWidget *owner, const QList<double> &notas, int quantidade, int funcaoEmissor, double primeira,
                  const QString &tipo) override;
    std::unique_ptr<settlement::JanelaNotaSaida> NotaSaida(QWidget *owner, double empresa, double nota,
                                                           bool emEmissao) override;

private:
    std::unique_ptr<settlement::JanelasNotas> m_base;
};

} // namespace notes_out::avulsa
