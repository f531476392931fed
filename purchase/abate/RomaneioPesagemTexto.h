#pragma once
// The carcass weighing sheet of one lot on a text page of 66 lines and 90
// columns: the header, a line per carcass (two per line with the variant
// "LAYOUT_A" of layout_pesagem_carcaca), and the totals per species by class,
// typification and quality with the lot's summary (variants B, C and D change
// the widths, the pieces line and the per-species table). "LAYOUT_K" prints it
// without destination; "LAYOUT_L" is the detailed sheet (column titles, the
// arroba weight of each carcass, arroba totals and the lot's prices by class).
// These print into an open job and leave it open. The e-mailed copy reads the
// lot by its id, counts whole carcasses in its tables and writes a text file.
#include <QCoreApplication>
#include <QString>

namespace orvik {
class Query;
namespace report {
class RDprint;
}
} // namespace orvik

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
    static void ImprimeRomaneioPesagemDetalhado(TFolhaTexto &f, Dados d);
    // The e-mailed copy of the default sheet for lot `lote`, with the name of
    // company `empresa`: to the printer (set-up dialog) or to the text file.
    static void GeraRomaneioPesagemEmail(orvik::report::RDprint &rd, bool imprime, const QString &arquivo,
                                         double empresa, double lote);

    // The lot header the sheets print (parameter ID_LOTE_ABATE).
    static QString SqlCabecalho();
    // The first 30 characters of the company's corporate name; empty without a row.
    static QString NomeEmpresa(double empresa);

    enum class Forma { Padrao, SemDestino, Detalhado, Email };

private:
    class Folha;
};

} // namespace purchase
