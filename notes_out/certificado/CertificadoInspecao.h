#pragma once
// The sanitary certificate and transit guide of a standalone outgoing note:
// what the print form is handed (the note, its company, the city and company
// name of the e-document it was issued as), the page of each plant's layout on
// the text pages, and the opener the e-document window's "Certificados" calls
// once per selected NF-e.
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace orvik::report {
class RDprint;
}

namespace notes_out::certificado {

// The note the form prints. Without one the form prints the standalone-note
// list's current note of the list's company, with no city and company name.
struct ContextoCertificado {
    double notaSaida = 0;   // SEQUENCIAL_NOTA_SAIDA
    int empresa = 0;
    QString cidade;         // of the e-document's company
    QString razaoSocial;
};

// The context of an NF-e (its outgoing note, company, the company's city and
// name); none when the NF-e or its outgoing note does not exist.
std::optional<ContextoCertificado> ContextoDaNotaFiscal(double idNotaFiscal);

// The e-document window's "Certificados", once per selected NF-e: the print
// form over that NF-e's note, shown modally and released. An NF-e without an
// outgoing note is refused with a message.
void ImprimeCertificadoNotaFiscal(QWidget *janela, double idNotaFiscal);

// The page of a layout: lines, columns, lines per inch and characters per
// inch; a value left empty keeps what the job has.
struct GeometriaPagina {
    std::optional<int> linhas, colunas, linhasPorPolegada, caracteresPorPolegada;
    void Aplica(orvik::report::RDprint &rd) const;
};

// The transit guide's page for the layout key (compared as written); `comestivel`
// answers the edible test, asked only for the layouts whose page depends on it.
// The job is first set to 44 lines and 136 columns, then to what this returns.
GeometriaPagina GeometriaGuiaTransito(const QString &chave, const std::function<int()> &comestivel);
// The sanitary certificate's page for the layout key.
GeometriaPagina GeometriaCertificadoSanitario(const QString &chave);
// Whether the guide layout's page asks the edible test.
bool GuiaUsaTesteComestivel(const QString &chave);

// The product statements of the print form: one row per product line of an
// issued note (parameter NOTA_SAIDA, the note key); `porSif` is the second
// statement (no emission date, product code and SIF as a grouping key).
QString SqlProdutosCertificado(bool porSif);

} // namespace notes_out::certificado
