#pragma once
// Notes printed on pre-printed paper by companies without NF-e: the checks of
// a selection, the paper form, the number typed from the first blank form,
// then one report per note from the layout its order category names (data
// "NotaFiscal" and "ItemNota", NotaPreImpressa.h), each note set to printed
// (A) right after its report. The e-document window's pre-printed panel calls
// it with its selected notes; it re-marks its selection and shows a failure
// that stopped the run afterwards.
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace orvik::report {
class Report;
}

namespace orvik::edoc {

struct NotaFormulario {
    double idNotaFiscal = 0;
    double numero = 0;      // NUMERO_DOCUMENTO
    QString situacao;       // D in typing
};

// "Atenção! Selecione uma nota para prosseguir! ", more than 50, a note not in D: the message and a silent abort.
void VerificaSelecaoImpressaoNota(const QList<NotaFormulario> &notas);

// Sends one note's laid-out report to the printer (the window: its user's preferred printer).
using ImprimeRelatorio = std::function<void(report::Report &relatorio)>;

// The whole run; returns how many notes were printed. A category without layout
// shows "Layout não cadastrado na Categoria <d>! Por favor, verifique!" and stops
// the run there (the notes before it stay printed); other failures pass on.
int ImprimeNotasFormulario(QWidget *janela, const QList<NotaFormulario> &notas, const ImprimeRelatorio &imprime);

} // namespace orvik::edoc
