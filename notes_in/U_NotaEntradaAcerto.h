#pragma once
// TF_NotaEntradaAcerto ("Detalhes do Acerto"): edits one settlement of the
// note editor's Q_Acerto through the editor's data source; the row's defaults
// and what its save writes belong to the editor. Here: the order and
// producer-note lookups, the producer notes' clear button, the settlement's
// slaughter lots (each include or remove written at once in a transaction of
// its own, so it stays when the dialog is cancelled), and "Visualiza dados
// Reais", which after a second login hides or shows the Funrural rate and the
// expenses.
#include "notes_in/C_NotaEntradaAcerto.h"

class TF_NotaEntradaDetalhe;

class TF_NotaEntradaAcerto : public TCF_NotaEntradaAcerto {
    Q_OBJECT
public:
    explicit TF_NotaEntradaAcerto(TF_NotaEntradaDetalhe *editor);
    ~TF_NotaEntradaAcerto() override;

    TF_NotaEntradaDetalhe *Editor;

    void FormShow(QObject *Sender) override;
    void RetranslateUi() override;
    virtual void B_OrdemCompraClick(QObject *Sender);
    virtual void B_NotaFiscalProdutorClick(QObject *Sender);
    virtual void B_LimpaNotaFiscalProdutorClick(QObject *Sender);
    virtual void B_IncluirLoteClick(QObject *Sender);
    virtual void B_ExcluirLoteClick(QObject *Sender);
    virtual void VisualizadadosReais1Click(QObject *Sender);

    // Reopens the lots of the row's settlement.
    void AbreLotes();

private:
    // A row being typed is saved (the editor's save effects included) and put
    // back into edit, so that its lots refer to a stored settlement.
    void gravaAcerto();
    void legendasFunrural();
    QString m_funrural;
};

// The library's settlement dialog while one is open.
extern TF_NotaEntradaAcerto *F_NotaEntradaAcerto;
