#pragma once
// The slaughter romaneio text sheets "ROMANEIO DE ABATE" of one lot: the
// carcasses in slaughter order with their half weights and a summary per
// species and class. ImprimeRomaneioAbateDesconto (layout J) also prints, in
// bold, the weights after each carcass's discount and a summary with the
// weight loss by destination; ImprimeRomaneioAbate (layout I) the gross
// weights and arrobas. Each opens the job on `rd`, then shows the set-up
// dialog (`imprime`) or writes the page image to `arquivo`, and closes the job
// also after an error. Header values come from the lot's own header query, so
// the sheets need no order editor.
#include <QCoreApplication>
#include <QString>

namespace orvik::report {
class RDprint;
}

namespace purchase {

class TRomaneioAbateTexto {
    Q_DECLARE_TR_FUNCTIONS(TRomaneioAbateTexto)

public:
    static void ImprimeRomaneioAbate(orvik::report::RDprint &rd, bool imprime, const QString &arquivo, double lote);
    static void ImprimeRomaneioAbateDesconto(orvik::report::RDprint &rd, bool imprime, const QString &arquivo,
                                             double lote);

private:
    static void imprime(orvik::report::RDprint &rd, bool imprime, const QString &arquivo, double lote, bool desconto);
};

} // namespace purchase
