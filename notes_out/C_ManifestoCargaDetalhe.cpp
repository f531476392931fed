/*
 * Builds the detail window of one manifest: the header fields edit the current row of the list
 * window's query, while the note lines have their own query and update object, tied to the
 * manifest by :ID_MANIFESTO_CARGA. The constructor borrows the list's data source, creates the
 * queries and then adds the widgets, in that order, because each bound widget is handed its data
 * source as it is added. Further queries give the next manifest number, the notes recorded on a
 * bill and the data of those notes.
 */
#include "notes_out/C_ManifestoCargaDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "notes_out/C_ManifestoCarga.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

TCF_ManifestoCargaDetalhe::TCF_ManifestoCargaDetalhe(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName("F_ManifestoCargaDetalhe");
    resize(720, 470);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Manifesto Carga Detalhe"));
    // Any owner but the list, null included, leaves DS_ManifestoCarga null, and the fields below
    // would then be bound to no data source.
    if (auto *lista = qobject_cast<TCF_ManifestoCarga *>(owner))
        DS_ManifestoCarga = lista->DS_ManifestoCarga;
    // Reads DS_ManifestoCarga at each call, so it is usable only after the assignment above.
    const auto B = [this](const char *campo) { return Bind{DS_ManifestoCarga, QLatin1String(campo)}; };

    Q_ManifestoCargaItem = kit.NewQuery("Q_ManifestoCargaItem",
                                        "SELECT I.*, NS.NOTA_SAIDA, C.RAZAO_SOCIAL\n"
                                        "  FROM ORVIK_PEC.ITEM_MANIFESTO_CARGA I\n"
                                        "  LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                                        "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
                                        " WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA\n"
                                        " ORDER BY NS.NOTA_SAIDA, I.ID_ITEM_MANIFESTO_CARGA",
                                        &DS_ManifestoCargaItem);
    // NOTA_SAIDA and RAZAO_SOCIAL are not among the written columns because the select joins them
    // from other tables.
    UPD_ManifestoCargaItem =
        NewUpdateSql(this, Q_ManifestoCargaItem,
                     {"ORVIK_PEC.ITEM_MANIFESTO_CARGA",
                      {"ID_ITEM_MANIFESTO_CARGA", "SEQUENCIAL_NOTA_SAIDA", "VALOR_NOTA", "ID_MANIFESTO_CARGA"},
                      {"ID_ITEM_MANIFESTO_CARGA"}});
    // With no manifest MAX is null and the number is 1; with 41 as the highest it is 42. There is
    // no company filter, so one sequence serves the whole table.
    Q_Numero = kit.NewQuery("Q_Numero", "SELECT NVL(MAX(NUMERO_MANIFESTO), 0) + 1 AS NUMERO FROM ORVIK_PEC.MANIFESTO_CARGA");
    // Companies that number on their own can repeat a NUMERO_CTRC, so several bills may come back;
    // ID_FRETE_CTRC tells them apart and fixes their order.
    Q_PesquisaNotas = kit.NewQuery("Q_PesquisaNotas",
                                   "SELECT NOTAS_MANIFESTO, ID_FRETE_CTRC FROM ORVIK_PEC.FRETE_CTRC\n"
                                   " WHERE NUMERO_CTRC = :NUMERO_CTRC ORDER BY ID_FRETE_CTRC");
    // The numbers of the bill's notes are bound as an array, one value each.
    Q_Pesquisa = kit.NewQuery("Q_Pesquisa",
                              "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.VALOR_TOTAL, C.RAZAO_SOCIAL AS CLIENTE\n"
                              "  FROM ORVIK_MAT.NOTA_SAIDA NS\n"
                              "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
                              " WHERE NS.NOTA_SAIDA = ANY (CAST(string_to_array(:NOTAS, ',') AS numeric[]))\n"
                              " ORDER BY NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA");

    auto *corpo = kit.Make<QWidget>(this, "Panel_Manifesto");
    // The cast is unchecked: the base window must already have a QVBoxLayout as its layout.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Número Manifesto"))
        .Add(DBEdit_NUMERO_MANIFESTO, "DBEdit_NUMERO_MANIFESTO", B("NUMERO_MANIFESTO"), 100);
    rows.Row(QT_TR_NOOP("Data Emissão")).Add(DBEdit_DATA_EMISSAO, "DBEdit_DATA_EMISSAO", B("DATA_EMISSAO"), 110);
    rows.Row(QT_TR_NOOP("Frete CTRC"))
        .Add(DBEdit_NUMERO_CTRC, "DBEdit_NUMERO_CTRC", B("NUMERO_CTRC"), 100)
        .Lookup(B_Frete, "B_Frete");
    B_AdicionaNotas = kit.TextButton(rows.Panel(), "B_AdicionaNotas", QT_TR_NOOP("Adiciona Notas (F8)"), 150);
    kit.Hint(B_AdicionaNotas, QT_TR_NOOP("Adiciona as notas do frete"));
    rows.Row().Widget(B_AdicionaNotas);
    rows.Row(QT_TR_NOOP("Observação")).Add(DBMemo_OBSERVACAO, "DBMemo_OBSERVACAO", B("OBSERVACAO"));
    // The memo exists only once the Add above has filled the pointer.
    DBMemo_OBSERVACAO->setFixedHeight(60);
    B_ExcluiItem = kit.TextButton(rows.Panel(), "B_ExcluiItem", QT_TR_NOOP("&Exclui"), 90);
    kit.Hint(B_ExcluiItem, QT_TR_NOOP("Exclui Registro"));
    rows.Row().Widget(B_ExcluiItem);
    cxGrid_Itens = kit.Grid(corpo, "cxGrid_Itens", TV_Itens, "TV_Itens", DS_ManifestoCargaItem);
    TV_Itens->SetEditing(false);
    kit.Column(TV_Itens, "TV_ItensNOTA_SAIDA", "NOTA_SAIDA", QT_TR_NOOP("Nota Fiscal"), 100);
    kit.Column(TV_Itens, "TV_ItensVALOR_NOTA", "VALOR_NOTA", QT_TR_NOOP("Valor Total"), 110);
    kit.Column(TV_Itens, "TV_ItensRAZAO_SOCIAL", "RAZAO_SOCIAL", QT_TR_NOOP("Cliente"), 360);
    rows.Row().Widget(cxGrid_Itens).Grow();
    FirstTabField = DBEdit_NUMERO_MANIFESTO;
}
