#pragma once
// The windows of the note subsystems that show and print a settlement's
// return notes: the incoming-note list opened hidden on one note, the NF-e
// text generation, and the standalone outgoing-note list with its detail
// window. The settlement does not link those subsystems; the plug-in's entry
// installs the real windows (InstalaJanelasNotas). Until one is installed the
// stand-in answers: it opens no window and only records what it was handed.
//
// The print routines of the notes (configuration keys
// IMPRIME_NOTA_SERVICO_GADO and IMPRIME_NOTA_SAIDA_AVULSA) are found by name
// in an in-process registry, never among a library's exports.
#include "framework/db/Errors.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TF_RFaturamentoEntrada;

namespace orvik::report {
class RDprint;
}

namespace settlement {

// A note window opened hidden on one note; the object frees the window.
class JanelaNota {
public:
    virtual ~JanelaNota() = default;
    // The window itself (what a print routine receives).
    virtual QWidget *Janela() = 0;
    // Its "B_Altera": the note's editor on that note; returns when it closes.
    virtual void Altera() = 0;
};

// The incoming-note list TF_NotaEntrada on one note: MainTable restricted by
// " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA" with
// codigo_empresa and sequencial_nota_entrada set; Q_Parametros, Q_Tributacao,
// Q_Acerto, Q_Icm, Q_Ipi, Q_UFEmpresa, Q_Titulo_Pagar, Q_TranspAvulsa,
// Q_ImpostoRenda, Q_Empresa (on the company) and Q_GrupoICMS open for the note
// and company; numero_nota set.
class JanelaNotaEntrada : public JanelaNota {
public:
    // Its dot-matrix printing component (RDprint).
    virtual orvik::report::RDprint *Impressora() = 0;
};

// The standalone outgoing-note list TF_Nota_Avulsa on one note: Q_Empresa on
// the company, CkbAbertas and CkbDivergentes ticked (CkbEmEmissao too when
// asked), MainTable wrapped as a sub-select restricted to
// "sequencial_nota_saida = :sequencial_nota_saida" with EMPRESA and
// SEQUENCIAL_NOTA_SAIDA, opened with its controls disabled; its detail window
// TF_Nota_Avulsa_Detalhe lives as long as it does.
class JanelaNotaSaida : public JanelaNota {
public:
    // The detail window's Q_Tributacao for the note: its number of rows.
    virtual int Tributacao() = 0;
    // The detail window's Q_Gera_Tributacao executed for the note.
    virtual void GeraTributacao() = 0;
};

class JanelasNotas {
public:
    virtual ~JanelasNotas() = default;
    // TF_NotaEntrada created hidden with `owner`, on the incoming note `nota`
    // (key) of `empresa`, its numero_nota := `numero`.
    virtual std::unique_ptr<JanelaNotaEntrada> NotaEntrada(QWidget *owner, double empresa, double nota,
                                                           double numero) = 0;
    // A TF_NFe created, shown and released around gerarNFe(notas, quantidade,
    // funcaoEmissor, primeira, tipo): "FE" an incoming note, "A" an outgoing one.
    virtual void GerarNFe(QWidget *owner, const QList<double> &notas, int quantidade, int funcaoEmissor,
                          double primeira, const QString &tipo) = 0;
    // TF_Nota_Avulsa created with `owner` on the outgoing note `nota` of
    // `empresa`; `emEmissao` also ticks its notes-in-issue filter.
    virtual std::unique_ptr<JanelaNotaSaida> NotaSaida(QWidget *owner, double empresa, double nota,
                                                       bool emEmissao) = 0;
};

// The installed windows, the stand-in while none is.
JanelasNotas &Janelas();
// Installs the real windows (nullptr puts the stand-in back).
void InstalaJanelasNotas(std::unique_ptr<JanelasNotas> janelas);

// The stand-in: no window; each call is recorded as a line
// ("NotaEntrada 12", "GerarNFe FE 12", "NotaSaida 7", "Altera 12", ...).
class JanelasNotasSubstituta : public JanelasNotas {
public:
    std::unique_ptr<JanelaNotaEntrada> NotaEntrada(QWidget *owner, double empresa, double nota,
                                                   double numero) override;
    void GerarNFe(QWidget *owner, const QList<double> &notas, int quantidade, int funcaoEmissor, double primeira,
                  const QString &tipo) override;
    std::unique_ptr<JanelaNotaSaida> NotaSaida(QWidget *owner, double empresa, double nota, bool emEmissao) override;

    QStringList registro;
};

// A configured print routine that cannot be bound; its text is "erro tratado".
class ErroCarregandoDll : public orvik::Error {
public:
    ErroCarregandoDll();
};

// Print routine of an incoming cattle note: the note window and the note key.
using ImprimeNotaEntradaRotina = std::function<void(JanelaNotaEntrada &janela, double nota)>;
// Print routine of a standalone outgoing note: the note window and the
// caller's dot-matrix printing component.
using ImprimeNotaSaidaRotina = std::function<void(JanelaNotaSaida &janela, orvik::report::RDprint *impressora)>;

// Print routine of a settlement's incoming note from the financial documents
// window: that window's form variable and the note key.
using ImprimeNotaGadoRotina = std::function<void(TF_RFaturamentoEntrada *&formulario, double nota)>;

// The registry of print routines by name (an empty routine removes the name).
void RegistraImpressaoNotaEntrada(const QString &nome, ImprimeNotaEntradaRotina rotina);
void RegistraImpressaoNotaSaida(const QString &nome, ImprimeNotaSaidaRotina rotina);
void RegistraImpressaoNotaGado(const QString &nome, ImprimeNotaGadoRotina rotina);
// The routine of a configured name (trimmed); an empty or unknown name raises
// ErroCarregandoDll.
ImprimeNotaEntradaRotina RotinaImpressaoNotaEntrada(const QString &nome);
ImprimeNotaSaidaRotina RotinaImpressaoNotaSaida(const QString &nome);
ImprimeNotaGadoRotina RotinaImpressaoNotaGado(const QString &nome);

} // namespace settlement
