#pragma once
// TF_Titulo_Pagar_Vencimentos_Notas_Entrada: the payable titles that settle
// incoming note pb_Sequencial_Nota_Entrada (set by the caller before showing
// it), with their open and paid amounts.
#include "payables/C_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TCF_Titulo_Pagar_Vencimentos_Notas_Entrada {
    Q_OBJECT
public:
    using TCF_Titulo_Pagar_Vencimentos_Notas_Entrada::TCF_Titulo_Pagar_Vencimentos_Notas_Entrada;

    int pb_Sequencial_Nota_Entrada = 0;

    void FormShow(QObject *Sender) override;
};
