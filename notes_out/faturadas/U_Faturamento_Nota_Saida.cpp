#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"

#include "framework/ui/FormKit.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

TF_Faturamento_Nota_Saida *F_Faturamento_Nota_Saida = nullptr;

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TF_Nota_Faturada *lista)
    : TF_DetailGrid2(lista), m_lista(lista)
{
    setObjectName("F_Faturamento_Nota_Saida");
    resize(640, 420);
    orvik::FormKit kit(this, "TF_Faturamento_Nota_Saida");
    kit.Title(QT_TR_NOOP("Detalhes Nota Fiscal"));
}

void TF_Faturamento_Nota_Saida::FormClose(QObject *Sender, TCloseAction &Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action != caNone && m_lista)
        m_lista->novo_registro = 0;
}
