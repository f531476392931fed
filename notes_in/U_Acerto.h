#pragma once
// TF_Acerto ("Acerto"): the settlements of one cattle purchase order, opened
// modally by the order editor, which sets FIdOrdemCompraGado first. The list
// is read only; "&Altera" and a double click open the settlement detail
// (F_AcertoDetalhe, created with the list), where the buyer keeps each
// settlement's payment lines.
#include "notes_in/C_Acerto.h"

#include <QPointer>

class TF_AcertoDetalhe;

class TF_Acerto : public TCF_Acerto {
    Q_OBJECT
public:
    explicit TF_Acerto(QWidget *owner = nullptr);
    ~TF_Acerto() override;

    // The purchase order whose settlements are listed.
    double FIdOrdemCompraGado = 0;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void MainTableAfterOpen(orvik::Query &DataSet) override;
    virtual void B_AlteraClick(QObject *Sender);

private:
    QPointer<TF_AcertoDetalhe> m_detalhe;
};

// The library's settlement list while one is open.
extern TF_Acerto *F_Acerto;

// The order editor's "Acerto": the settlements of the order, modal or not
// (registered as the order editor's opener when the library loads).
void AbreAcertoOrdem(double IdOrdemCompraGado, bool Modal);
