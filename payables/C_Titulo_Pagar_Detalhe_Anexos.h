#pragma once
// The visual classes of a payable title's attachments: the attachment dialog
// ("Título Pagar Detalhe Anexos": the file name, chosen with F3 or its
// button, and the description) over the editor's Q_TituloPagarAnexos, and the
// window of a note's attachments with those of the titles tied to the note
// ("Titulo Pagar Detalhe Anexos Nota Entrada"). Their logic is in
// U_Titulo_Pagar_Detalhe_Anexos.h.
#include "framework/ui/U_DetailGrid5.h"
#include "framework/ui/U_Single_Form.h"

namespace orvik {
class DataSource;
class Query;
class TDBEdit;
class TcxGrid;
class TcxGridTableView;
} // namespace orvik

class TCF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TCF_Titulo_Pagar_Detalhe_Anexos(QWidget *owner, orvik::DataSource *anexos);

    orvik::DataSource *DS_TituloPagarAnexos;
    orvik::TDBEdit *DBEdit_Arquivo = nullptr;
    orvik::SpeedButton *b_Arquivo = nullptr;
    orvik::TDBEdit *DBEdit_Descricao = nullptr;
};

class TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner = nullptr);

    orvik::Query *Q_NotaEntradaAnexos = nullptr;
    orvik::DataSource *DS_NotaEntradaAnexos = nullptr;
    orvik::TcxGrid *cxGrid_Anexos = nullptr;
    orvik::TcxGridTableView *TV_Anexos = nullptr;
};
