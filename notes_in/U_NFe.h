#pragma once
// TF_NFe (" Nota Fiscal Eletrônica"): hands stored notes of one kind to the
// outside NF-e emitter. With emitter type 2 it writes each note's NF-e text,
// keeps a copy per note and writes the batch file into the emitter's folder;
// with type 1 it only marks the notes for the emitter's conference print.
//
// The copies of a run are one transaction, committed once the file is in
// place; the file is written under a temporary name and renamed, so the
// emitter never reads half a file and a failed run leaves neither.
#include "framework/ui/U_Global_Form5.h"

#include <QList>
#include <QStringList>

class QLabel;
class QProgressBar;

namespace orvik {
class Query;
}

class TF_NFe : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_NFe(QWidget *owner = nullptr);

    QProgressBar *Gauge1 = nullptr;
    QLabel *Label_Busca = nullptr;   // "Buscando dados da(s) ..."
    QLabel *Label_Monta = nullptr;   // "Montando estrutura do arquivo NFe"
    QLabel *Label_Grava = nullptr;   // "Gravando arquivo NFe"
    // The conference print's notes (the emitter's rows of CLAUSULA_IN key 2),
    // their items and invoice rows.
    orvik::Query *Q_Nfe = nullptr;
    orvik::Query *Q_ItemNfe = nullptr;
    orvik::Query *Q_Fatura = nullptr;

    // nronf: the notes' sequential numbers; tpnf: the kind (F, A, DE, DS,
    // FE, ES, EC); nfini: the first number to write for kind F in
    // homologation, -1 for none; funcaoEmissor 1: an interactive run.
    void gerarNFe(const QList<double> &nronf, const QString &tpnf, double nfini, int funcaoEmissor);

    // The conference print of the notes of CLAUSULA_IN key 2 in the preview;
    // false when the emitter has none of them.
    bool Relatorio();

private:
    void mostra(QLabel *label);
};
