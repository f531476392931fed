#pragma once
// TF_ManifestoCargaDetalhe: one cargo manifest of the list's query. A new
// manifest takes the next number; "Frete CTRC" names the bill, whose notes
// (its NOTAS_MANIFESTO) the add button or F8 puts on the manifest, each note
// once, in one transaction; "&Exclui" removes the line under the cursor.
#include "notes_out/C_ManifestoCargaDetalhe.h"

class TF_ManifestoCarga;

class TF_ManifestoCargaDetalhe : public TCF_ManifestoCargaDetalhe {
    Q_OBJECT
public:
    explicit TF_ManifestoCargaDetalhe(QWidget *owner);

    // The last notes list read for the bill number.
    QString notas;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void PesquisaFrete();
    void SaiFrete();
    void AdicionaNotas();
    void ExcluiItem();
    void AbreItens();

private:
    TF_ManifestoCarga &Lista() const;
    orvik::Query &Manifesto() const;
    // Reads the bill of the typed number: its key into the manifest, its notes into `notas`.
    void LeFrete();
};
