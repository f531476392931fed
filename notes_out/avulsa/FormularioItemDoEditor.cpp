/*
 * Puts the concrete item form behind the interface the editor uses, passes it the note's products
 * total, and registers a factory that builds one adapter per editor.
 */
#include "notes_out/avulsa/FormularioItemDoEditor.h"

#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

namespace notes_out::avulsa {

FormularioItemDoEditor::FormularioItemDoEditor(TF_Nota_Avulsa_Detalhe &editor)
    : FormularioItemJanela(orvik::CreateForm<TF_Nota_Avulsa_Detalhe_Item>(&editor))
{
}

void FormularioItemDoEditor::DefineTotalProdutosNota(double total)
{
    if (TF_Nota_Avulsa_Detalhe_Item *f = FormItem())
        f->valorTotalProdutosNota = total;
}

TF_Nota_Avulsa_Detalhe_Item *FormularioItemDoEditor::FormItem() const
{
    // The unchecked cast holds because the constructor alone supplies the window, and with this
    // class. Once Qt has deleted the window the result is null.
    return static_cast<TF_Nota_Avulsa_Detalhe_Item *>(Janela());
}

void InstalaFormularioItemDoEditor()
{
    RegistraFormularioItemNota(
        [](TF_Nota_Avulsa_Detalhe &editor) { return std::make_unique<FormularioItemDoEditor>(editor); });
}

} // namespace notes_out::avulsa
