#pragma once
// TF_NotaAvulsaDetalheItemExportacaoRemessa ("Detalhes Serviços Exportação"):
// one batch link of an outgoing item, edited on the item form's
// Q_ItemExportacaoSaida through the record operations: the export
// registration, the remittance note of the export batch (looked up among the
// authorised remittances of the batch natures with a balance left) and the
// quantity exported, which the batch's balance bounds.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBEdit;
}

class TF_NotaAvulsaDetalheItemExportacaoRemessa : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_NotaAvulsaDetalheItemExportacaoRemessa(QWidget *owner, orvik::DataSource *links);

    orvik::TDBEdit *DBEdit_NUMERO_RE = nullptr;
    orvik::TDBEdit *DBEdit_SEQUENCIAL_NOTA_SAIDA = nullptr;
    orvik::SpeedButton *B_NotaSaida = nullptr;
    orvik::TDBEdit *DBEdit_QUANTIDADE_EXPORTADA = nullptr;
    orvik::TDBEdit *DBEdit_NOTA_SAIDA = nullptr;
    orvik::TDBEdit *DBEdit_SERIE = nullptr;
    orvik::TDBEdit *DBEdit_DATA_EMISSAO = nullptr;
    orvik::TDBEdit *DBEdit_CLIENTE = nullptr;

    void FormShow(QObject *Sender) override;
    // The natures of operation of a batch formation, their CFOPs joined by ","
    // ("0" when there is none).
    QString listarCfopRemessaFormacaoLote();
    // The lookup of batches (the button or F3); the choice runs the exit.
    void B_NotaSaidaClick();
    // The batch note key left: its number, emission, series, client and balance;
    // the note the row had when shown is not read again.
    void DBEdit_SEQUENCIAL_NOTA_SAIDAExit();

private:
    double vOldSequencialNotaSaida = 0;
};
