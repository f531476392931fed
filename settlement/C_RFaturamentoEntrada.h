#pragma once
// TCF_RFaturamentoEntrada: the print form of a settlement's financial
// documents, shared by the windows that print a settlement's payment lines:
// the kind of document ("Nota Promissória", "Nota Promissória Rural",
// "Recibo"), the promissory note's issuer ("Emitente": an employee, with its
// lookup and F3) and the rural note's contract box. It accepts the issuer
// (an entity related to the employees' entity type, code 7) and offers the
// preview or the print after the printer dialog.
#include "framework/report/U_Print_Form5.h"
#include "settlement/DocumentosFinanceiros.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace orvik {
class TCheckBox;
class TNumEdit;
}

class TCF_RFaturamentoEntrada : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TCF_RFaturamentoEntrada(QWidget *owner = nullptr);

    QGroupBox *GB_Documento = nullptr;
    QRadioButton *rbNotaPromissoria = nullptr;
    QRadioButton *rbNotaPromissoriaRural = nullptr;
    QRadioButton *rbRecibo = nullptr;
    QGroupBox *GB_Emitente = nullptr;
    orvik::TNumEdit *edtEmitente = nullptr;
    orvik::SpeedButton *spbEmitente = nullptr;
    QLabel *lblEmitente = nullptr;
    orvik::TCheckBox *chkContrato = nullptr;

    // The issuer accepted last; empty when none is.
    settlement::documentos::Emitente emitente;

    // Leaving the issuer code: empty or 0 clears the issuer; an employee
    // becomes the issuer; any other code is refused with a message, the name
    // cleared and the focus back in the box (the code stays).
    virtual void edtEmitenteExit(QObject *Sender);
    // The word-search lookup of the employees; a chosen code is accepted as on leaving the box.
    virtual void spbEmitenteClick(QObject *Sender);
    // CONFIG_ORVIK EMITENTE_DEFAULT, when neither null nor 0, becomes the issuer code and is accepted.
    void PropoeEmitentePadrao();
    void MostraEmitente(bool mostra);

protected:
    // False when "&Imprime" was clicked and the printer dialog was cancelled.
    bool ConfirmaImpressora(QObject *Sender);
    // The report in the preview window.
    void MostraRelatorio(orvik::report::Report &relatorio);
};
