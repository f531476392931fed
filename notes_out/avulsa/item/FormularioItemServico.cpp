/*
 * Wraps the item form TF_Nota_Avulsa_Detalhe_Item as a FormularioItemJanela and registers the
 * factory that builds one for a given editor, so the note's product total reaches the form through
 * the base class.
 */
#include "notes_out/avulsa/item/FormularioItemServico.h"

#include "notes_out/avulsa/FormularioItemNota.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <memory>

namespace notes_out::avulsa {

namespace {

class FormularioItemServico : public FormularioItemJanela {
public:
    explicit FormularioItemServico(TF_Nota_Avulsa_Detalhe &editor)
        : FormularioItemJanela(orvik::CreateForm<TF_Nota_Avulsa_Detalhe_Item>(&editor))
    {
    }
    // The divisor of the item's share of the note's accessory expenses.
    void DefineTotalProdutosNota(double total) override
    {
        // The cast holds because the constructor creates exactly this form; with no window the
        // total is dropped.
        if (auto *f = static_cast<TF_Nota_Avulsa_Detalhe_Item *>(Janela()))
            f->valorTotalProdutosNota = total;
    }
};

} // namespace

void InstalaFormularioItemServico()
{
    RegistraFormularioItemNota(
        [](TF_Nota_Avulsa_Detalhe &editor) { return std::make_unique<FormularioItemServico>(editor); });
}

} // namespace notes_out::avulsa
