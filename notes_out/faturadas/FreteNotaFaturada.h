#pragma once
// What the invoiced-note list's freight button opens, for the notes selected
// in it: the freight generation ("Gerar CTRC") while a live note of the
// shipping list has no bill, the bill options ("CTRC") once all have one. The
// installed answer opens the freight windows of notes_out (TF_GerarFrete,
// TF_Nota_Faturada_CTRC); a test installs its own with InstalaGeracaoFrete.
#include "notes_out/U_GerarFrete.h"

#include <memory>

class QWidget;

namespace notes_out {

class GeracaoFrete {
public:
    virtual ~GeracaoFrete() = default;
    virtual void GerarFrete(QWidget *owner, const NotasRomaneio &notas) = 0;
    virtual void OpcoesCtrc(QWidget *owner, const NotasRomaneio &notas) = 0;
};

GeracaoFrete &FreteNotaFaturada();
// nullptr: back to the freight windows.
void InstalaGeracaoFrete(std::shared_ptr<GeracaoFrete> geracao);

} // namespace notes_out
