#pragma once
// TF_AtualizaObservacaoNota ("Atualizar Observação das Notas "): the body
// remarks of the generated notes selected in the invoiced-note list, replaced
// ("Sobrepor") or extended ("Acrescentar") with the typed text.
#include "framework/ui/U_Filter.h"

class TF_Nota_Faturada;

namespace orvik {
class TMemo;
class TRadioGroup;
}

class TF_AtualizaObservacaoNota : public TFilter {
    Q_OBJECT
public:
    explicit TF_AtualizaObservacaoNota(TF_Nota_Faturada *lista);

    orvik::TRadioGroup *RG_Opcao = nullptr;
    orvik::TMemo *Memo_Observacao = nullptr;

    void FormShow(QObject *Sender) override;
    void B_OKClick(QObject *Sender) override;

private:
    TF_Nota_Faturada *m_lista;
};
