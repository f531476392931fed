#pragma once
// TF_Titulo_Receber_Inconsistencias: why the list's current title got no
// boleto, as the list's batch recorded it. The list opens it from the "Gerado"
// cell of a title with inconsistencies.
#include "receivables/titles/C_Titulo_Receber_Inconsistencias.h"

class TF_Titulo_Receber_Novo;

class TF_Titulo_Receber_Inconsistencias : public TCF_Titulo_Receber_Inconsistencias {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Inconsistencias(QWidget *owner = nullptr);

    // The list whose current row is shown (the owner when it is one).
    TF_Titulo_Receber_Novo *Lista = nullptr;

    void FormShow(QObject *Sender) override;
};
