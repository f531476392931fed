#pragma once
// TF_ReclassificacaoPesagens: corrects the species, typification and quality of
// each carcass of the order editor's current lot (side B too where the company
// types the sides apart), writes every row back with the class its species
// takes for the weight, and closes the lot's weighing (after the dead counts
// when the company asks for them).
#include "purchase/abate/C_ReclassificacaoPesagens.h"

class TF_OrdemCompraDetalhe;

class TF_ReclassificacaoPesagens : public TCF_ReclassificacaoPesagens {
    Q_OBJECT
public:
    // Works on `editor`'s current lot (the editor outlives it).
    explicit TF_ReclassificacaoPesagens(TF_OrdemCompraDetalhe *editor, QWidget *owner = nullptr);
    // A window over `lote` alone, for work done without the order editor.
    explicit TF_ReclassificacaoPesagens(double lote, QWidget *owner = nullptr);

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void B_ConfirmarClick(QObject *Sender);
    virtual void B_EncerrarClick(QObject *Sender);
    virtual void Q_PesagensBeforePost(orvik::Query &DataSet);
    virtual void Q_PesagensAfterOpen(orvik::Query &DataSet);

    void ConfiguraBanda();
    void CarregaPesagens();
    void GravaReclassificacao();

    double Lote() const { return m_lote; }

private:
    void liga();
    // One weighing and its slaughter registrations, in one transaction.
    void gravaPesagem();

    TF_OrdemCompraDetalhe *m_editor = nullptr;
    double m_lote = 0;
};
