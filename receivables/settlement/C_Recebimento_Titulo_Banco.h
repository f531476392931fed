#pragma once
// The visual class of the bank settlement ("Recebimento Título"): current
// account, history, movement species, document, date and total of one new
// bank movement, and the titles it settles (the workbench's work rows) with
// "Modifica" and "Exclui". Its logic is in U_Recebimento_Titulo_Banco.h.
#include "framework/ui/U_Filter.h"

class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
class TEdit;
class TcxDateEdit;
} // namespace orvik

class TCF_Recebimento_Titulo_Banco : public TFilter {
    Q_OBJECT
public:
    TCF_Recebimento_Titulo_Banco(QWidget *owner, orvik::DataSource *recebimento);

    orvik::Query *Q_Work_Recebimento = nullptr;

    orvik::TEdit *Edit3 = nullptr;            // account number
    orvik::SpeedButton *b_conta = nullptr;
    QLabel *Label_NomeConta = nullptr;
    QLabel *Label_Banco = nullptr;
    QLabel *Label_NomeBanco = nullptr;
    QLabel *Label_Agencia = nullptr;
    QLabel *Label_NomeAgencia = nullptr;
    orvik::TEdit *Edit5 = nullptr;            // history
    orvik::SpeedButton *b_historico = nullptr;
    QLabel *Label_Historico = nullptr;
    orvik::TEdit *Edit6 = nullptr;            // movement species
    orvik::SpeedButton *b_especie = nullptr;
    orvik::TEdit *Edit7 = nullptr;            // document
    orvik::TcxDateEdit *DateEdit1 = nullptr;
    QLabel *Label9 = nullptr;                 // total
    QLabel *Label14 = nullptr;                // currency
    orvik::TDBGrid *DBGrid1 = nullptr;        // "Títulos Selecionados"
    orvik::SpeedButton *b_modifica = nullptr;
    orvik::SpeedButton *b_exclui = nullptr;
    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Modifica1 = nullptr;
    orvik::MenuItem *Exclui1 = nullptr;
};
