#pragma once
// What the e-document window calls once the notes of a load are authorised or
// cancelled: the trip-monitoring hub send, the trip send and cancel over the
// fleet-tracking service, and the meat-traceability export of the load.
//
// Header only: the e-document library, which the logistics library links,
// reaches the logistics routines through it without linking back. The
// logistics library installs the real routines (InstalaIntegracoesEdoc in
// IntegracoesPosEnvio.h); until then each call is the stand-in below, which
// sends nothing and answers as a failed send saying so.
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <stdexcept>

class QWidget;

namespace orvik::logistics {

struct IntegracoesEdoc {
    // The outcome of a hub send: whether the trip was created and the hub's
    // answer (or error) text.
    struct EnvioHub {
        bool viagemFaturada = false;
        QString memo;
    };
    // The hub form owned by `owner`, on the company and load, shown and sent.
    std::function<EnvioHub(QWidget *owner, int empresa, double romaneio)> EnviaMonitoramentoViagem;
    // The load as a trip; above 0 on success, -1 or below when nothing was sent.
    std::function<int(int empresa, double romaneio, QString &mensagem)> EnviaViagemMonitoramento;
    // The trip `protocolo` of the load cancelled; results as for the send.
    std::function<int(int protocolo, double romaneio, int empresa, QString &mensagem)> CancelaViagemMonitoramento;
    // The traceability export of the load; raises on a failure.
    std::function<void(double romaneio, int empresa)> EnviaSafeTrace;
};

namespace detail {
inline QString integracaoNaoDisponivel()
{
    return QCoreApplication::translate("IntegracoesEdoc",
                                       "A integração de logística não está disponível nesta instalação.");
}
inline IntegracoesEdoc integracoesSubstitutas()
{
    IntegracoesEdoc i;
    i.EnviaMonitoramentoViagem = [](QWidget *, int, double) {
        return IntegracoesEdoc::EnvioHub{false, integracaoNaoDisponivel()};
    };
    i.EnviaViagemMonitoramento = [](int, double, QString &mensagem) {
        mensagem = integracaoNaoDisponivel();
        return -1;
    };
    i.CancelaViagemMonitoramento = [](int, double, int, QString &mensagem) {
        mensagem = integracaoNaoDisponivel();
        return -1;
    };
    i.EnviaSafeTrace = [](double, int) { throw std::runtime_error(integracaoNaoDisponivel().toStdString()); };
    return i;
}
} // namespace detail

// The routines in use: the installed ones, else the stand-ins. A test may
// assign doubles to its members and restore them with RestauraIntegracoesEdoc.
inline IntegracoesEdoc &IntegracoesEdocAtivas()
{
    static IntegracoesEdoc integracoes = detail::integracoesSubstitutas();
    return integracoes;
}

// Back to the stand-ins.
inline void RestauraIntegracoesEdoc() { IntegracoesEdocAtivas() = detail::integracoesSubstitutas(); }

} // namespace orvik::logistics
