#pragma once
// The visual class of the cheque settlement ("Detalhes Recebimento"): the
// titles being settled (the workbench's work rows) with "Modifica" and
// "Exclui", the deposit account, and the post-dated cheques received for them
// (the workbench's cheque query) with "Adiciona", "Modifica" and "Exclui".
// Its logic is in U_Recebimento_Titulo_Cheque.h.
#include "framework/ui/U_Filter.h"

class QLabel;

namespace orvik {
class DataSource;
class TDBGrid;
class TEdit;
} // namespace orvik

class TCF_Recebimento_Titulo_Cheque : public TFilter {
    Q_OBJECT
public:
    TCF_Recebimento_Titulo_Cheque(QWidget *owner, orvik::DataSource *recebimento, orvik::DataSource *cheques);

    orvik::TDBGrid *DBGrid1 = nullptr;        // titles
    QLabel *lbTotalTitulo = nullptr;
    orvik::SpeedButton *b_modifica = nullptr;
    orvik::SpeedButton *b_exclui = nullptr;
    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Modifica1 = nullptr;
    orvik::MenuItem *Exclui1 = nullptr;

    orvik::TEdit *Edit3 = nullptr;            // deposit account number
    orvik::SpeedButton *b_conta = nullptr;
    QLabel *Label_NomeConta = nullptr;
    QLabel *Label_Banco = nullptr;
    QLabel *Label_NomeBanco = nullptr;
    QLabel *Label_Agencia = nullptr;
    QLabel *Label_NomeAgencia = nullptr;

    orvik::TDBGrid *DBGrid2 = nullptr;        // cheques
    QLabel *lbTotalCheque = nullptr;
    orvik::SpeedButton *SpeedButton1 = nullptr;   // "Adiciona"
    orvik::SpeedButton *SpeedButton2 = nullptr;   // "Modifica"
    orvik::SpeedButton *SpeedButton3 = nullptr;   // "Exclui"
    QMenu *PopupMenu2 = nullptr;
    orvik::MenuItem *Adiciona2 = nullptr;
    orvik::MenuItem *Modifica2 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;
};
