#pragma once
// "RELATORIO DE PESAGENS" of one lot on text pages of 66 lines and 80 columns:
// every carcass on a short condensed line in two columns per page (normal
// carcasses first, condemned ones last), then the summary per product with the
// totals of the normal and the condemned (sequestered) group and the grand
// total; the page header on every page. ImprimeRelatorioPesagens prints into an
// open job; GeraRelatorioPesagensEmail writes the e-mailed copy (quantities
// without decimals) to a text file or the printer, opening and closing its job.
#include <QCoreApplication>
#include <QString>

namespace orvik::report {
class RDprint;
}

namespace purchase {

class TFolhaTexto;

class TRelatorioPesagensTexto {
    Q_DECLARE_TR_FUNCTIONS(TRelatorioPesagensTexto)

public:
    static void ImprimeRelatorioPesagens(TFolhaTexto &f, double lote, bool email = false);
    static void GeraRelatorioPesagensEmail(orvik::report::RDprint &rd, bool imprime, const QString &arquivo,
                                           double lote);
    // The overall row after which the list turns to the right column on the
    // last page, so that its left column takes the larger half.
    static int LinhaTrocaColuna(int carcacas);
};

} // namespace purchase
