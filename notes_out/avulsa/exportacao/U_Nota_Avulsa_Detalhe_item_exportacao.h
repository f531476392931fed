#pragma once
// TF_Nota_Avulsa_Detalhe_item_exportacao ("Detalhes Serviços Exportação"): one
// indirect-export link of an outgoing item, edited on the item form's
// Q_ItemExportacao through the record operations: the export registration,
// the purchase entry note (looked up among the entries bought for export that
// still have a balance of the item's material) and the quantity exported.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBEdit;
}

class TF_Nota_Avulsa_Detalhe_item_exportacao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Nota_Avulsa_Detalhe_item_exportacao(QWidget *owner, orvik::DataSource *links);

    // The item the links are for, set by the item form before each operation.
    double vCodigoProduto = 0;
    double vSequencialItemNotaServico = 0;

    orvik::TDBEdit *DBEdit_NUMERO_RE = nullptr;
    orvik::TDBEdit *DBEdit_SEQUENCIAL_NOTA_ENTRADA = nullptr;
    orvik::SpeedButton *B_NotaEntrada = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE_EXPORTADA = nullptr;
    orvik::TDBEdit *DBEdit_NOTA_ENTRADA = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    orvik::TDBEdit *DBEdit_DATA_ENTRADA = nullptr;
    orvik::TDBEdit *DBEdit_FORNECEDOR = nullptr;

    // The lookup of entry notes (the button or F3); the choice runs the exit.
    void B_NotaEntradaClick();
    // The entry note key left: the note's number, entry date, series and supplier.
    void DBEdit_SEQUENCIAL_NOTA_ENTRADAExit();
};
