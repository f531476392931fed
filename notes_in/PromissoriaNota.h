#pragma once
// The two promissory notes of a note's payable, two copies ("1º Via", "2º
// Via" marked "Cópia") on one A4 page: the rural note, by which the plant
// promises to pay the seller, and the plain note of an issuer chosen at print
// time. The report runs over the company's row; the texts come ready.
#include <QImage>
#include <QString>

#include <memory>

namespace orvik {
class Query;
class TExtenso;
namespace report {
class Report;
}
} // namespace orvik

namespace orvik::notas_entrada {

struct DadosPromissoria {
    // Company (the note's).
    QString razao_social, filial, endereco, cidade, uf, inscricao_estadual, cgc, fone;
    QImage logo;
    // Title.
    QString vencimento, emissao, mes_ano_vencimento, fornecedor, cgc_fornecedor, nota_entrada;
    int dia = 0;
    double valor = 0;
    // Rural note: quantity and unit of the free items, or the head count text.
    QString quantidade, unidade, cabecas;
    QString compra_ref;
    // Plain note: the issuer.
    QString emitente, cpf_cnpj_emitente, endereco_emitente;
};

// The value in words as the notes print it: upper case, between parentheses.
QString ValorPorExtenso(const TExtenso &extenso, double valor);

std::unique_ptr<report::Report> PromissoriaRural(Query &empresa, const DadosPromissoria &d, const TExtenso &extenso);
std::unique_ptr<report::Report> PromissoriaSimples(Query &empresa, const DadosPromissoria &d,
                                                   const TExtenso &extenso);

} // namespace orvik::notas_entrada
