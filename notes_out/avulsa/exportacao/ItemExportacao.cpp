// The item form's side of the export tab (ExportacaoItemNota.h).
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/exportacao/ExportacaoItemNota.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

using namespace orvik;

// The form passes its item and its note as calls, not as values, so the tab works on whatever
// record is current at the moment it asks.
void TF_Nota_Avulsa_Detalhe_Item::criarAbaExportacao()
{
    notes_out::avulsa::ExportacaoItemNota::Formulario f;
    // These three pointers are copied here, so the form's tabs, page and data source must already
    // be built.
    f.abas = PageControl1;
    f.aba = TabSheetExportacao;
    f.item = DS_Item;
    f.itemAtual = [this]() -> Query & { return Item(); };
    f.gravaItem = [this] { Grava(); };
    f.categoria = [this] { return Nota().FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat(); };
    Exportacao = new notes_out::avulsa::ExportacaoItemNota(std::move(f));
}

// Needs criarAbaExportacao to have run first.
void TF_Nota_Avulsa_Detalhe_Item::configurarAbaExportacao() { Exportacao->configurarAbaExportacao(); }

void TF_Nota_Avulsa_Detalhe_Item::validarQuantidadeExportada() { Exportacao->validarQuantidadeExportada(); }
