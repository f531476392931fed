#pragma once
// The editor's item form: TF_Nota_Avulsa_Detalhe_Item made with the editor as
// its owner, behind the editor's item-form seam. The editor reaches the form's
// own state (its category flags, rounding and checks) through FormItem().
#include "notes_out/avulsa/FormularioItemNota.h"

#include "framework/ui/U_DetailGrid2.h"

class TF_Nota_Avulsa_Detalhe_Item;

namespace notes_out::avulsa {

class FormularioItemDoEditor : public FormularioItemJanela {
public:
    explicit FormularioItemDoEditor(TF_Nota_Avulsa_Detalhe &editor);
    void DefineTotalProdutosNota(double total) override;
    TF_Nota_Avulsa_Detalhe_Item *FormItem() const;
};

// Registers FormularioItemDoEditor as the item form of the editors created from now on.
void InstalaFormularioItemDoEditor();

} // namespace notes_out::avulsa
