/*
 * Gives other windows one-call access to the e-document window, tying its lifetime to the call: a
 * holder object creates the form and frees it when the modal entry returns or throws. The adapter
 * class at the end forwards to the same functions with the active window as owner.
 */
#include "edoc/window/GerenciadorEdoc.h"

#include "edoc/window/U_eDoc.h"

#include <QApplication>

namespace orvik::edoc {

namespace {
// Frees the form in the destructor, so an exception from an entry does not leave it behind.
struct Janela {
    explicit Janela(QWidget *owner) : f(orvik::CreateForm<TF_eDoc>(owner)) {}
    ~Janela() { f->Free(); }
    TF_eDoc *f;
};
} // namespace

// The temporary lives until the end of the full expression, so the form outlasts the modal call.
void GerenciarOrdemCompra(QWidget *owner, int idOrdemCompra) { Janela(owner).f->gerenciarOrdemCompra(idOrdemCompra); }

::TNFe GerenciarNFe(QWidget *owner, int idNotaFiscal, const QString &identificador)
{
    Janela j(owner);
    // Must precede gerenciarNFe, which reads it to choose the view.
    j.f->vIdentificador = identificador;
    return j.f->gerenciarNFe(idNotaFiscal);
}

void GerenciarRomaneio(QWidget *owner) { Janela(owner).f->gerenciarRomaneio(); }

// The return type is this namespace's TNFe, distinct from the window's ::TNFe, hence the
// field-by-field copy.
TNFe GerenciadorEdocJanela::gerenciarNFe(double id_nota_fiscal)
{
    const ::TNFe nota = GerenciarNFe(QApplication::activeWindow(), int(id_nota_fiscal));
    TNFe resposta;
    resposta.id_nota_fiscal = nota.id_nota;
    resposta.status = nota.situacao;
    resposta.descricaoStatus = nota.descricao_situacao;
    return resposta;
}

void GerenciarNFSe(QWidget *owner, int chave) { Janela(owner).f->gerenciarNFSe(chave); }

void GerenciadorEdocJanela::gerenciarNFSe(int chave) { GerenciarNFSe(QApplication::activeWindow(), chave); }

} // namespace orvik::edoc
