#include "notes_out/faturadas/ContextoRomaneio.h"

namespace notes_out {

namespace {

// No invoicing window runs inside the libraries: no shipping list is current.
class SemRomaneio final : public ContextoRomaneio {
public:
    double SequencialRomaneio() const override { return 0; }
    int EmpresaRomaneio() const override { return 0; }
    int Marchant() const override { return 0; }
    QString Distribuir() const override { return {}; }
    QVariant Frete() const override { return {}; }
    int EmpresaFaturamento() const override { return 0; }
    bool BloqueiaInclusao() const override { return false; }
};

std::shared_ptr<ContextoRomaneio> &Instalado()
{
    static std::shared_ptr<ContextoRomaneio> contexto = std::make_shared<SemRomaneio>();
    return contexto;
}

} // namespace

ContextoRomaneio &Romaneio()
{
    // The reference does not keep the context alive: an install drops this owner's share, so ask
    // again at each use.
    return *Instalado();
}

void InstalaContextoRomaneio(std::shared_ptr<ContextoRomaneio> contexto)
{
    Instalado() = contexto ? std::move(contexto) : std::make_shared<SemRomaneio>();
}

} // namespace notes_out
