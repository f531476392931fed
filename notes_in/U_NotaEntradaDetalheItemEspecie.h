#pragma once
// TF_NotaEntradaDetalheItemEspecie: the cattle-species line dialog of the note
// editor, opened by the editor's species-item buttons over its
// Q_ItemEspecieNota. It shares the item dialog's visual class and exits; the
// species sets the line's unit, head count times value per head is the line's
// total, and with NF-e in use an existing line keeps species, head count and
// value (its taxes stay editable). The IPI situation is not typed here.
#include "notes_in/U_NotaEntradaDetalheItem.h"

class TF_NotaEntradaDetalheItemEspecie : public TF_NotaEntradaDetalheItem {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheItemEspecie(TF_NotaEntradaDetalhe *editor);
    ~TF_NotaEntradaDetalheItemEspecie() override;

    void FormShow(QObject *Sender) override;
    virtual void DBEdit_EspecieExit(QObject *Sender);
    // Head count and value per head.
    virtual void DBEdit_QuantidadeExit(QObject *Sender);
    void DBEdit_SituacaoICMSExit(QObject *Sender) override;
    virtual void B_EspecieClick(QObject *Sender);

protected:
    double total() const override;
};

// The library's species-line dialog while one is open.
extern TF_NotaEntradaDetalheItemEspecie *F_NotaEntradaDetalheItemEspecie;
