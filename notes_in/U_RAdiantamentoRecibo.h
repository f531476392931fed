#pragma once
// TF_RAdiantamentoRecibo: the receipt a cattle owner signs for an advance of
// a purchase order, twice on one A4 page ("1ª Via"; "2ª Via" marked "Cópia").
// It has no data of its own: it prints the current rows of three queries its
// caller sets before the preview (so this folder does not depend on the
// purchase orders):
//
//   TF_RAdiantamentoRecibo recibo;
//   recibo.Q_Empresa = ...;        // CODIGO_EMPRESA, RAZAO_SOCIAL, "Filial", "Endereço", CIDADE, FAX,
//                                  // INSCRICAO_ESTADUAL, CGC of the order's company
//   recibo.Q_Adiantamento = ...;   // "Valor" of the advance
//   recibo.Q_OrdemCompra = ...;    // "Pecuarista", RG_INSCRICAO, UF, "Cidade", "Propriedade Rural",
//                                  // CPF_CNPJ, "Emissão" of the order list
//   recibo.Preview(owner);
//
// The logo is the order's company's, read anew by each receipt.
#include "framework/routines/Extenso.h"

#include <memory>

class QWidget;

namespace orvik {
class Query;
namespace report {
class Report;
}
} // namespace orvik

class TF_RAdiantamentoRecibo {
public:
    orvik::Query *Q_Empresa = nullptr;
    orvik::Query *Q_Adiantamento = nullptr;
    orvik::Query *Q_OrdemCompra = nullptr;
    // "real", "reais", "centavo", "centavos".
    orvik::TExtenso Extenso;

    // The receipt laid out over the current rows.
    std::unique_ptr<orvik::report::Report> Monta();
    // Shows it in the report preview.
    void Preview(QWidget *owner);
};

// The receipt over those three rows, previewed (the order editor's "Imprimir Recibo").
void PreviewReciboAdiantamento(QWidget *owner, orvik::Query &ordem, orvik::Query &empresa, orvik::Query &adiantamento);
