#pragma once
// The carcass weighing sheet of one lot on a text page of 66 lines and 90
// columns: the header, a line per carcass (two per line with the variant
// "LAYOUT_A" of layout_pesagem_carcaca), and the totals per species by class,
// typification and quality with the lot's summary (variants B, C and D change
// the widths, the pieces line and the per-species table). "LAYOUT_K" prints it
// without destination. The sheet prints into an open job and leaves it open.
#include <QCoreApplication>
#include <QString>

namespace orvik {
class Query;
}

namespace purchase {

class TFolhaTexto;

class TRomaneioPesagemTexto {
    Q_DECLARE_TR_FUNCTIONS(TRomaneioPesagemTexto)

public:
    // What the sheet reads: the lot header, its carcasses, the carcass bounds
    // of the totals and the company's name (cut to 30).
    struct Dados {
        orvik::Query &cabecalho;
        orvik::Query &carcacas;
        double &primeira_cabeca;
        double &ultima_cabeca;
        QString empresa;
    };

    static void ImprimeRomaneioPesagem(TFolhaTexto &f, Dados d);
    static void ImprimeRomaneioPesagemSemDestino(TFolhaTexto &f, Dados d);

private:
    static void imprime(TFolhaTexto &f, Dados d, bool semDestino);
};

} // namespace purchase
