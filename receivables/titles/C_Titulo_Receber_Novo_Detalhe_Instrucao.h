#pragma once
// The visual classes of one collection instruction of a receivable title: the
// entry form ("Detalhes Instrução": date, kind with its lookup and name,
// complement, observation) over the title editor's DSQ_Instrucao_Titulo, and
// the viewer of an instruction's observation ("Observação Instrução"). Their
// logic is in U_Titulo_Receber_Novo_Detalhe_Instrucao.h.
#include "framework/ui/U_DetailGrid2.h"
#include "framework/ui/U_Filter.h"

namespace orvik {
class DataSource;
class TDBDateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
} // namespace orvik

class TCF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TCF_Titulo_Receber_Novo_Detalhe_Instrucao(QWidget *owner, orvik::DataSource *instrucoes);

    orvik::DataSource *DSQ_Instrucao_Titulo;
    orvik::TDBDateEdit *DBDate_Data = nullptr;
    orvik::TDBEdit *DBEdit_Instrucao = nullptr;
    orvik::SpeedButton *b_Instrucao = nullptr;
    orvik::TDBText *DBText_Descricao = nullptr;
    orvik::TDBEdit *DBEdit_Complemento = nullptr;
    orvik::TDBMemo *DBMemo_Observacao = nullptr;
};

class TCF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
    Q_OBJECT
public:
    TCF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget *owner, orvik::DataSource *instrucoes);

    orvik::TDBMemo *DBMemo_Observacao = nullptr;
};
