#pragma once
// TF_OrdemCompraDetalheInsereTabelaDesconto: copies into an order the rows of
// its company's discount table that match the filters (0: all) and are not
// copied yet, one write per row, with a progress bar; the dialog closes after.
#include "purchase/C_OrdemCompraDetalheInsereTabelaDesconto.h"

#include <functional>

class TF_OrdemCompraDetalheInsereTabelaDesconto : public TCF_OrdemCompraDetalheInsereTabelaDesconto {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalheInsereTabelaDesconto(QWidget *owner = nullptr);

    // The order and its company; set before showing.
    double vOrdemCompra = 0;
    double vCodigoEmpresa = 0;
    // Writes the copy of one company row (the editor's, in its own transaction).
    std::function<void(double idTabelaDesconto)> InsereCopia;

    void FormShow(QObject *Sender) override;
    virtual void btnConfirmaClick(QObject *Sender);
    // The rows the filters offer, in order.
    QList<double> RegistrosAGerar() const;

private:
    void liga(orvik::TNumEdit *edit, orvik::SpeedButton *botao, QLabel *descricao, const char *tabela,
              const char *chave);
    void pesquisaClassificacao();
};
