#pragma once
// What the NF-e send of the e-document window calls once the notes of a load
// are authorised: the trip-monitoring hub send, the trip send and cancel over
// the fleet-tracking SOAP service, the meat-traceability export and the
// coloured progress-log line. The hub send and the log line are real; the SOAP
// trip send and cancel and the traceability export are stand-ins until their
// work is built (they answer that nothing was sent).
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

// Stand-ins (result -1: nothing was sent; the message says why).
int EnviaViagemMonitoramento(QString &xmlEnviado, QString &xmlRetorno, QString &mensagem, bool grava,
                             double romaneio, int empresa);
int CancelaViagemMonitoramento(const QString &protocolo, double romaneio, const QString &codigoCancelamento,
                               QString &mensagem, bool grava, QString &texto, int empresa);
void EnviaSafeTrace(QString &mensagem, bool flag, double romaneio, int empresa);

} // namespace orvik::logistics

// Appends `texto` as a new line of `memo` in `cor`, bold unless black, moves
// the focus to it when it can take it and lets the window repaint.
void AdicionaLinhaLog(QTextEdit *memo, const QString &texto, const QColor &cor);
