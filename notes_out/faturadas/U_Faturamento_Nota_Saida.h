#pragma once
// TF_Faturamento_Nota_Saida ("Detalhes Nota Fiscal"): the editor of one
// invoiced note, owned by the invoiced-note list and working on its
// Q_Nota_Fiscal. It saves, deletes and closes as the base editor does; the
// note's own fields and items are not edited here yet. Closing it ends the
// list's add mode (novo_registro 0).
#include "framework/ui/U_DetailGrid2.h"

class TF_Nota_Faturada;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida(TF_Nota_Faturada *lista);

    // The payment-condition code typed for a customer-represented order ("0": none).
    QString CodigoCondicaoPagamento = QStringLiteral("0");

    void FormClose(QObject *Sender, TCloseAction &Action) override;

private:
    TF_Nota_Faturada *m_lista;
};

extern TF_Faturamento_Nota_Saida *F_Faturamento_Nota_Saida;
