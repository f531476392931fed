#pragma once
// The shipping list being invoiced, as the outgoing invoicing window holds it.
// That window lives outside the libraries; the invoiced-note windows read the
// context through this interface at every step and never keep its values.
// The installed stand-in has no shipping list (key 0: the lists show nothing);
// a host or a test installs its own with InstalaContextoRomaneio.
#include <QVariant>

#include <memory>

namespace notes_out {

class ContextoRomaneio {
public:
    virtual ~ContextoRomaneio() = default;
    virtual double SequencialRomaneio() const = 0;   // 0: no shipping list
    virtual int EmpresaRomaneio() const = 0;         // CODIGO_EMPRESA of the shipping list
    virtual int Marchant() const = 0;                // MARCHANT (a count)
    virtual QString Distribuir() const = 0;          // DISTRIBUIR (one letter)
    virtual QVariant Frete() const = 0;              // FRETE of the shipping list
    virtual int EmpresaFaturamento() const = 0;      // the invoicing company
    virtual bool BloqueiaInclusao() const = 0;       // the add block of FRIG and SOAP companies

    // Distribution mode: the list goes to butchers or is split for distribution.
    bool ModoDistribuicao() const { return Marchant() > 0 || Distribuir() == QLatin1String("C"); }
};

// The installed context (the stand-in until one is installed).
ContextoRomaneio &Romaneio();
// Installs `contexto` (nullptr: back to the stand-in).
void InstalaContextoRomaneio(std::shared_ptr<ContextoRomaneio> contexto);

} // namespace notes_out
