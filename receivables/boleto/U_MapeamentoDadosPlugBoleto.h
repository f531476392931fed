#pragma once
// The column-to-JSON maps of the boleto registration service and the two
// documents made with them: the registration objects of a set of titles and
// the print request of a set of integration ids. Documents are UTF-8 JSON with
// every character as itself, keys in map order.
#include "framework/net/UDeDadosParaJSON.h"

#include <QStringList>
#include <vector>

namespace orvik {
class Query;
}

using TMapaDadosParaJSON = std::vector<TDeDadosParaJSON>;

namespace receivables {

// The registration map (58 entries) and the print map (one entry), built when
// the library loads.
const TMapaDadosParaJSON &MapaDadosBoleto();
const TMapaDadosParaJSON &MapaImpressaoBoleto();

// One object a record of `Titulos`, as a JSON array. `Observacao` holds the
// column OBSERVACAO_BOLETO; before each record it is reopened with its
// parameters taken from the same-named columns of `Titulos`. The observation,
// its tags replaced, gives the message lines "TituloMensagem01".."08".
QString MontaJSONBoletos(orvik::Query &Titulos, const TMapaDadosParaJSON &Mapa, orvik::Query &Observacao);
// The same objects, one text each (the registration sends them one by one).
QStringList MontaObjetosBoletos(orvik::Query &Titulos, const TMapaDadosParaJSON &Mapa, orvik::Query &Observacao);
// The current record of `Titulos` by the map, plus "Boletos": the ids.
QString MontaJSONImpressao(const orvik::Query &Titulos, const TMapaDadosParaJSON &Mapa, const QStringList &Ids);

} // namespace receivables
