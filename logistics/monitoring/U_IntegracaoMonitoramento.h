#pragma once
// The trip send over the fleet-tracking SOAP service (layout 'R'): a load with
// its deliveries, issued invoices and items goes as one trip (`ImportarViagem`)
// and can be cancelled (`CancelarViagem`); XML copies of what was sent and of
// the answer are kept on the load with the outcome.
#include <QString>

namespace orvik::bindings::WSIntegracaoRavex {
class Viagem;
}
namespace orvik::soap {
class Remotable;
}

namespace orvik::logistics {

// The service operations; their names name the operation elements of the copies.
enum class TServico { ImportarViagem = 0, CancelarViagem = 1 };
QString NomeServico(TServico s);

// Sends the load as a trip. Returns the service's trip id (-1: nothing was
// sent); `mensagem` is empty, a parameter message, the answer's id and message
// joined by " - ", or the failure text. With `grava` the outcome is written on
// the load.
int EnviaViagemMonitoramento(int empresa, double romaneio, bool grava, QString &xmlEnviado, QString &xmlRetorno,
                             QString &mensagem);

// Cancels the trip `idViagem` (the load's PROTOCOLO_ENVIO_MONI) of the load
// `identificador`; -1 when nothing was sent. With `grava` an accepted
// cancellation is written on the load; a refused one writes nothing.
int CancelaViagemMonitoramento(int idViagem, const QString &identificador, const QString &cnpj, bool grava,
                               int empresa, QString &mensagem, QString &xmlRetorno);

// Fills a trip from the load (four queries on the application's database).
// Raises orvik::Error when the load has no trip row or an invoice holds more
// items than the 8-bit item sequence can number.
std::unique_ptr<bindings::WSIntegracaoRavex::Viagem> PreencheViagem(int empresa, double romaneio);

// The XML copy of a request (`resposta` false: Login and an empty Senha, then
// the contract) or of an answer (the operation + "Response", holding the
// contract under that same name).
QString GeraXMLEnvelope(const soap::Remotable &objeto, const QString &usuario, const QString &nameSpace,
                        bool resposta, TServico servico);

} // namespace orvik::logistics
