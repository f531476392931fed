#pragma once
// TF_Acompanhamento_Titulo_Receber: one collection follow-up comment of a
// receivable title, over the title editor's Q_Comentario (the editor opens it
// with NovoRegistro, AlteraRegistro and ExcluiRegistro). The next-contact date
// is typed only while its box is ticked; unticking keeps the stored date.
#include "receivables/titles/C_Acompanhamento_Titulo_Receber.h"

class TF_Acompanhamento_Titulo_Receber : public TCF_Acompanhamento_Titulo_Receber {
    Q_OBJECT
public:
    TF_Acompanhamento_Titulo_Receber(QWidget *owner, orvik::DataSource *comentarios);

    void FormShow(QObject *Sender) override;
    virtual void cbProximoAcompanhamentoClick(QObject *Sender);

private:
    void habilitaData(bool habilitada);
};
