#pragma once
// TF_NotaEntradaDetalheTituloAdiantamento ("Título Adiantamento"): the note
// editor shows it from "Inclui Vencimento" when the supplier has open advance
// or contract payables; "Adiciona no Vencimento" binds the selected ones to
// the note, all or none.
//
//   auto *d = CreateForm<TF_NotaEntradaDetalheTituloAdiantamento>(editor);
//   d->sequencial_nota_entrada = note;
//   d->Abre(cgc, empresa);           // true when there is something to show
//   d->AposVincular = [..] { reopen the note's payables };
#include "notes_in/C_NotaEntradaDetalheTituloAdiantamento.h"

#include <QVariant>
#include <functional>

class TF_NotaEntradaDetalheTituloAdiantamento : public TCF_NotaEntradaDetalheTituloAdiantamento {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheTituloAdiantamento(QWidget *owner = nullptr);

    QVariant sequencial_nota_entrada;
    // Run after the titles were bound (the editor reopens its payables).
    std::function<void()> AposVincular;

    // Opens the candidates of the supplier's tax number and the note's company.
    bool Abre(const QVariant &cgc, const QVariant &empresa);
    virtual void B_AdicionaClick(QObject *Sender);

private:
    QVariant m_cgc;
    QVariant m_empresa;
};
