#pragma once
// What the NF-e send of the e-document window calls once the notes of a load
// are authorised: the trip-monitoring hub send, the trip send and cancel over
// the fleet-tracking SOAP service, the meat-traceability export and the
// coloured progress-log line.
#include "logistics/monitoring/U_IntegracaoMonitoramento.h"

#include <QColor>
#include <QString>

class QTextEdit;
class QWidget;

namespace orvik::logistics {

// The outcome of a hub send: whether the trip was created and the hub's progress text.
struct EnvioMonitoramento {
    bool viagemFaturada = false;
    QString memo;
};

// Creates the hub owned by `owner`, sets the company and the load, runs its
// FormShow and "Envia" and reads the outcome; the hub is freed before returning.
EnvioMonitoramento EnviaMonitoramentoViagem(QWidget *owner, int empresa, double romaneio);

// The trip send and cancel over the fleet-tracking service: U_IntegracaoMonitoramento.h.

// The traceability export of a load (traceability/U_IntegracaoSafeTrace): the
// orders' XML stored (with `gravar`) and sent; `xml` is only ever cleared. A
// failure leaves the load pending with a notification and is raised.
void EnviaSafeTrace(QString &xml, bool gravar, double romaneio, int empresa);

// Installs the routines above as the e-document window's (IntegracoesEdoc.h):
// the trip send and cancel store their outcome on the load, the traceability
// export stores its XML.
void InstalaIntegracoesEdoc();

} // namespace orvik::logistics

// Appends `texto` as a new line of `memo` in `cor`, bold unless black, moves
// the focus to it when it can take it and lets the window repaint.
void AdicionaLinhaLog(QTextEdit *memo, const QString &texto, const QColor &cor);
