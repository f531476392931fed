#pragma once
// The visual class of one boleto field map row ("Detalhes Pagamento
// Eletrônico"), on the bank editor's map query. Its logic is TF_BancoConfigBoleto.
#include "framework/ui/U_DetailGrid5.h"

namespace orvik {
class DataSource;
class TDBEdit;
class TDBRadioGroup;
} // namespace orvik

class TCF_BancoConfigBoleto : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `mapa`: the bank editor's DS_Config_Boleto.
    TCF_BancoConfigBoleto(QWidget *owner, orvik::DataSource *mapa);

    orvik::TDBEdit *DBEdit_ORDEM = nullptr;
    orvik::TDBEdit *DBEdit_NOME_CAMPO = nullptr;
    orvik::SpeedButton *B_NomeCampo = nullptr;
    orvik::TDBEdit *DBEdit_DESCRICAO = nullptr;
    orvik::TDBEdit *DBEdit_POSICAO = nullptr;
    orvik::TDBEdit *DBEdit_TAMANHO = nullptr;
    orvik::TDBRadioGroup *DBRadioGroup_TIPO = nullptr;
};
