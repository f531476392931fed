#pragma once
// The platform pieces the document printing needs, each behind an interface
// that the tests replace:
// - the office suite: a headless office (`soffice`) when installed turns a
//   merged ODT/DOCX into PDF for preview and print ("OPENOFFICE"); without one
//   the answer is "NENHUM";
// - the spooler: the printer's queue counted through CUPS, and the named paper
//   forms that SetCustomForm keeps (thousandths of a millimetre) for the next print.
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace orvik::edoc {

class Escritorio {
public:
    virtual ~Escritorio() = default;
    // "OPENOFFICE" when a suite can convert documents, else "NENHUM".
    virtual QString Detecta() = 0;
    // The document converted to a PDF in `pasta`; throws orvik::Error when it fails.
    virtual QString ConvertePdf(const QString &documento, const QString &pasta) = 0;
};

class Spooler {
public:
    virtual ~Spooler() = default;
    // The default printer's name; empty when the system has none.
    virtual QString ImpressoraPadrao() = 0;
    // Jobs still in the printer's queue; nullopt when the queue cannot be read.
    virtual std::optional<int> TrabalhosNaFila(const QString &impressora) = 0;
    // Sends a PDF file to the printer (empty: the default one), with the paper
    // form selected for it; throws orvik::Error when the spooler refuses it.
    virtual void Imprime(const QString &arquivo, const QString &impressora, int copias) = 0;
};

// The ones in use (soffice and CUPS unless a test installed others); Instala* with null restores them.
Escritorio &EscritorioAtual();
void InstalaEscritorio(std::unique_ptr<Escritorio> escritorio);
Spooler &SpoolerAtual();
void InstalaSpooler(std::unique_ptr<Spooler> spooler);

// Waits 500 ms, then in steps of 500 ms while the printer's queue holds jobs,
// at most `limiteMs`; a queue that cannot be read ends the wait at once.
// Returns false when the limit ran out. `dorme` sleeps (the tests count instead).
bool EsperaFilaVazia(const QString &impressora, int limiteMs,
                     const std::function<void(int ms)> &dorme = {});

// Paper forms of the printers (SetCustomForm): one of each name, in thousandths
// of a millimetre, and the one the next print takes.
struct FormularioPapel {
    QString nome;
    int largura = 0;   // thousandths of a millimetre
    int altura = 0;
};
void RegistraFormularioPapel(const QString &impressora, const FormularioPapel &formulario);
std::optional<FormularioPapel> FormularioPapelRegistrado(const QString &impressora, const QString &nome);
// How many forms the printer has; the position of the last one registered (1-based).
int QuantidadeFormulariosPapel(const QString &impressora);
int PosicaoFormularioPapel(const QString &impressora, const QString &nome);
void SelecionaFormularioPapel(const QString &impressora, const QString &nome);
std::optional<FormularioPapel> FormularioPapelSelecionado(const QString &impressora);
// The CUPS media option of the selected form ("media=Custom.180x180mm"); empty when none.
QString OpcaoMidia(const QString &impressora);
// The printer of pre-printed layouts: ORVIK_IMPRESSORA_FORMULARIO, default "Epson LX-300".
QString ImpressoraFormulario();

} // namespace orvik::edoc
