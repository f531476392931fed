#pragma once
// The item form installed as the standalone-note editor's: compraplug's load
// registers it through the editor's opener (notes_out/avulsa/FormularioItemNota.h).
namespace notes_out::avulsa {

// Registers TF_Nota_Avulsa_Detalhe_Item as the item form of the editors created from now on.
void InstalaFormularioItemServico();

} // namespace notes_out::avulsa
