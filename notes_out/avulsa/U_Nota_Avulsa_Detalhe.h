#pragma once
// TF_Nota_Avulsa_Detalhe: the editor of the standalone-note list's current
// note (the list's query; the list's checks run when it saves). Leaving the
// category field of a new note, or of an edited note whose category changed,
// takes the category's kind (service note, rural-producer NF-e, complement,
// fiscal coupon, export) and numbers the note through the list. The note's
// items, titles, taxes and volumes are the editor issues' to add.
#include "notes_out/avulsa/C_Nota_Avulsa_Detalhe.h"

#include <QVariant>

class TF_Nota_Avulsa;

class TF_Nota_Avulsa_Detalhe : public TCF_Nota_Avulsa_Detalhe {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe(QWidget *owner);

    // Flags of the chosen category.
    double NOTA_SERVICO_ELETRONICA = 0;
    double NFE_PRODUTOR_RURAL = 0;
    int vCategoria = 0;

    void FormShow(QObject *Sender) override;
    // The note is posted inside the save's transaction: the list's checks
    // before it is stored write (titles of a changed total) and lock (the
    // numbering and the production NF-e tables) until the commit.
    void Grava() override;
    // Carrier, volume species and count, weights, plate and its state writable, the carrier lookup enabled.
    void habilita_campos_transportadora();
    // The current note's category transmits its NF-e outside the system.
    bool NFeTrasmitidaForaSistema() const;
    // The category's kind: flags and panels.
    void LeCategoria();
    void DBEdit17Enter();
    void DBEdit17Exit();

private:
    TF_Nota_Avulsa &Lista() const;
    QVariant m_categoriaAoEntrar;
};

extern TF_Nota_Avulsa_Detalhe *F_Nota_Avulsa_Detalhe;
