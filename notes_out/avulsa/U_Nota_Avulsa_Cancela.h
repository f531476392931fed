#pragma once
// TF_Nota_Avulsa_Cancela ("Cancelamento de Nota Fiscal de Saída"): cancels
// the standalone-note list's current note with a reason of up to 40
// characters. "&OK" asks for confirmation and then, in one transaction, checks
// that a transfer note has not been booked yet by the destination company
// (its database read through the company's foreign server), cancels the
// note on the server, writes the reason and the situation 'C', puts the
// note's assets back where they stood and takes its receivable titles with a
// collection instruction off the books; any failure leaves everything as it
// was. The dialog closes when "&OK" ends, whatever the outcome.
#include "framework/ui/U_Filter.h"

#include <QVariant>

class TF_Nota_Avulsa;

namespace orvik {
class TEdit;
}

class TF_Nota_Avulsa_Cancela : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Cancela(QWidget *owner = nullptr);

    orvik::TEdit *Edit_Motivo = nullptr;   // "Motivo do Cancelamento"

    void B_OKClick(QObject *Sender) override;
    // The cancellation of note `nota` with `motivo` (steps after the question);
    // `empresa` is the list's chosen company.
    void Cancela(const QVariant &nota, const QString &motivo, const QVariant &empresa);

private:
    TF_Nota_Avulsa *Lista() const;
};

extern TF_Nota_Avulsa_Cancela *F_Nota_Avulsa_Cancela;
