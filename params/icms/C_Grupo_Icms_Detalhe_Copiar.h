#pragma once
// The copy of an ICMS group item: the source item, read-only, and the new
// item's destination, category, nature of operation, tax situation and rate.
#include "framework/ui/DBControls.h"
#include "framework/ui/U_Single_Form.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class TDBText;
class TNumEdit;
namespace icms {
class TEdit;
}
using icms::TEdit;
}

class TCF_Grupo_Icms_Detalhe_Copiar : public TF_Single_Form {
    Q_OBJECT
public:
    // `itens`: the group editor's items, whose current row is copied.
    TCF_Grupo_Icms_Detalhe_Copiar(QWidget *owner, orvik::DataSource *itens);

    orvik::SpeedButton *B_Copiar = nullptr;
    QGroupBox *GB_Origem = nullptr;
    QGroupBox *GB_Destino = nullptr;
    std::vector<QLabel *> Rotulos;   // captions of both boxes, in order
    orvik::TDBText *DBText_GRUPO = nullptr, *DBText_DESTINO = nullptr, *DBText_DESCRICAO_DESTINO = nullptr,
                   *DBText_CATEGORIA = nullptr, *DBText_DESCRICAO_CATEGORIA = nullptr, *DBText_NATUREZA = nullptr,
                   *DBText_NOME = nullptr, *DBText_SITUACAO = nullptr, *DBText_DESCRICAO_SITUACAO = nullptr,
                   *DBText_ALIQUOTA = nullptr;
    orvik::TEdit *Edit_Destino = nullptr;
    orvik::TNumEdit *NumEdit_Categoria = nullptr;
    orvik::TEdit *Edit_Natureza = nullptr;
    orvik::TEdit *Edit_Situacao = nullptr;
    orvik::TNumEdit *NumEdit_Aliquota = nullptr;
    orvik::SpeedButton *B_Destino = nullptr, *B_Categoria = nullptr, *B_Natureza = nullptr, *B_Situacao = nullptr;
    QLabel *L_DescricaoDestino = nullptr, *L_DescricaoCategoria = nullptr, *L_DescricaoNatureza = nullptr,
           *L_DescricaoSituacao = nullptr;

};
