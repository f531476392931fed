#pragma once
// TF_Nota_Faturada_CTRC: "Editar CTRC" opens the bill list narrowed to the
// shipping list's bills (from the first bill's company and date to today,
// every state ticked); "Gerar CTRC" opens the freight generation.
#include "notes_out/C_Nota_Faturada_CTRC.h"
#include "notes_out/U_GerarFrete.h"

class TF_Nota_Faturada_CTRC : public TCF_Nota_Faturada_CTRC {
    Q_OBJECT
public:
    TF_Nota_Faturada_CTRC(QWidget *owner, const notes_out::NotasRomaneio &romaneio);

    void SpeedButton2Click(QObject *Sender) override;
    void EditarCtrc();

private:
    notes_out::NotasRomaneio m_romaneio;
};
