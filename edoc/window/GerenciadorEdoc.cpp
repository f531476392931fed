#include "edoc/window/GerenciadorEdoc.h"

#include "edoc/window/U_eDoc.h"

namespace orvik::edoc {

namespace {
struct Janela {
    explicit Janela(QWidget *owner) : f(orvik::CreateForm<TF_eDoc>(owner)) {}
    ~Janela() { f->Free(); }
    TF_eDoc *f;
};
} // namespace

void GerenciarOrdemCompra(QWidget *owner, int idOrdemCompra) { Janela(owner).f->gerenciarOrdemCompra(idOrdemCompra); }

::TNFe GerenciarNFe(QWidget *owner, int idNotaFiscal, const QString &identificador)
{
    Janela j(owner);
    j.f->vIdentificador = identificador;
    return j.f->gerenciarNFe(idNotaFiscal);
}

void GerenciarRomaneio(QWidget *owner) { Janela(owner).f->gerenciarRomaneio(); }

} // namespace orvik::edoc
