#pragma once
// The settlement's financial documents as band reports: one A4 page per row
// of the payment-line data, the document printed twice on it ("1ª Via" above
// a dotted cut, "2ª Via" marked "Cópia" below). The promissory note serves
// every print of a settlement's lines (the ordinary lines, the real
// settlement's and the pauta difference's); the rural promissory note (classic
// and contract layouts) and the receipt are the ordinary settlement's.
//
// Every layout reads its row by field names:
//   lines: "Vencimento", "Mes Ano Vencimento", "Dia", VALOR, SIFRAO (optional),
//          NOME, CPF_CNPJ, NOTA_ENTRADA, "Emissão", CABECAS, RG_INSCRICAO, UF,
//          CIDADE, ENDERECO, SEQUENCIAL_TITULO_PAGAR, VALOR_TOTAL_EXTENSO
//   company: RAZAO_SOCIAL, "Filial", "Endereço", CIDADE, CIDADE_UF, FAX, CGC,
//            INSCRICAO_ESTADUAL
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

namespace orvik {
class Query;
namespace report {
class Report;
}
} // namespace orvik

namespace settlement::documentos {

// The issuer of a promissory note; empty when none was accepted.
struct Emitente {
    QString nome, cpf_cnpj, endereco;
};

struct Opcoes {
    // Spanish day words (the rural note and the receipt also the Spanish
    // amount in words, connectors and layout).
    bool espanhol = false;
    QImage logo;
    // The species group caption of the rural notes (" para abate ..." included).
    QString especie;
    // The company CNPJ (and, on the receipt, the rancher's registration) as
    // the Spanish variant shows them.
    std::function<QString(const QString &)> mascaraDocumento;
};

// The amount in Portuguese words as the documents print it: upper case between parentheses.
QString ValorPorExtenso(double valor);
// A value as "#,0.00;-#,0.00".
QString Valor(double valor);

// "00000000-0": the first eight digits, a hyphen and the ninth; any other text as given.
QString MascaraRuc(const QString &documento);

// The receipt's payment-phrase prefix of a copy: q lines of the settlement,
// L its net value, `valor` the running total of the printed lines,
// `valorNota` the note's value. Empty when no row of the table fits.
QString PrefixoRecibo(bool primeiraVia, int q, double L, double valor, double valorNota, bool espanhol);

std::unique_ptr<orvik::report::Report> NotaPromissoria(orvik::Query &linhas, orvik::Query &empresa,
                                                       const Emitente &emitente, bool diaEspanhol);
std::unique_ptr<orvik::report::Report> NotaPromissoriaRural(orvik::Query &linhas, orvik::Query &empresa,
                                                            const Opcoes &opcoes);
// The second layout: one document for the contract row (`contrato`, one row),
// and the contract page after it when `paginas` is 2.
std::unique_ptr<orvik::report::Report> NotaPromissoriaRuralContrato(orvik::Query &contrato, const Opcoes &opcoes,
                                                                    int paginas);
// The receipt: `frase` gives each copy's payment phrase (first copy true).
std::unique_ptr<orvik::report::Report> Recibo(orvik::Query &linhas, orvik::Query &empresa, const Opcoes &opcoes,
                                              std::function<QString(bool primeiraVia)> frase);

} // namespace settlement::documentos
