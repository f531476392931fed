#pragma once
// A company in MS selling to customers in SP (general, Simples Nacional, final
// consumer) and in MS, one ICMS group with items for the two regions and the
// sales category, the situation registers, the natures of operation, a product
// with its classification, warehouse and price-list price, a product without
// unit, a service, and notes of the categories the item form tells apart.
// Item() opens the item form from the note editor as the editor's record
// operations do and hands it to the test.
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/testing/FormTest.h"
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include <functional>

class TF_Nota_Avulsa;

namespace notes_out::testing {

class ItemFixture : public orvik::testing::FormsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A note of company 7 and category `categoria` for customer `cliente`;
    // `extra` sets further columns.
    void Nota(qint64 id, int categoria, int cliente, const QString &extra = {});
    // A stored item of note `nota`; `extra` sets its columns.
    void ItemGravado(qint64 id, qint64 nota, const QString &extra);

    // Runs `passo` in the item form over note `nota`: a new item when `item`
    // is 0, else the stored item `item` in edit.
    void Item(qint64 nota, qint64 item, const std::function<void(TF_Nota_Avulsa_Detalhe_Item &)> &passo);

    // Typing into a field and leaving it, as the user does.
    static void Digita(QWidget *campo, const QString &texto);
    static double Valor(TF_Nota_Avulsa_Detalhe_Item &f, const char *campo)
    {
        return f.MainTable->FieldByName(QLatin1String(campo)).AsFloat();
    }
    static QString Texto(TF_Nota_Avulsa_Detalhe_Item &f, const char *campo)
    {
        return f.MainTable->FieldByName(QLatin1String(campo)).AsString();
    }

    TF_Nota_Avulsa &Lista();
    // A new list, editor and item form: the item form keeps its state between
    // the items of one editor, as the engine does.
    void NovaLista();
    TF_Nota_Avulsa *lista = nullptr;
};

} // namespace notes_out::testing
