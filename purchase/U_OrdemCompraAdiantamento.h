#pragma once
// TF_OrdemCompraAdiantamento: the dialog of one advance of an order, driven by
// the order editor through the record-editor operations over its advances.
// Leaving the kind fills an empty payee from the rancher's account of that
// kind and, for "ICMS COMPRA" without value, the order's ICMS and its
// commitment; the save refuses an account the rancher has as inactive and,
// with "Atualizar Conta no Cadastro do Fornecedor", writes the account into
// the rancher's supplier row in the save's transaction.
#include "purchase/C_OrdemCompraAdiantamento.h"

#include <QImage>
#include <memory>

class TF_OrdemCompraDetalhe;

namespace orvik::report {
class Report;
}

class TF_OrdemCompraAdiantamento : public TCF_OrdemCompraAdiantamento {
    Q_OBJECT
public:
    explicit TF_OrdemCompraAdiantamento(TF_OrdemCompraDetalhe *editor);

    TF_OrdemCompraDetalhe *Editor;
    // The configuration key "plano_contas_unificado", read at each show.
    int plano_contas_unificado = 0;

    // The species chosen in the list, or the list's first when none was.
    QVariant EspecieEscolhida() const;

    // The advance sheet of the advance being changed.
    std::unique_ptr<orvik::report::Report> MontaFicha();

    void FormShow(QObject *Sender) override;
    virtual void B_ImprimirClick(QObject *Sender);
    void B_GravaClick(QObject *Sender) override;
    virtual void DBComboBox1Exit(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void SpeedButton2Click(QObject *Sender);
    virtual void SpeedButton3Click(QObject *Sender);
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit3Exit(QObject *Sender);
    virtual void DBEdit6Exit(QObject *Sender);
    virtual void DBEdit7Exit(QObject *Sender);
    virtual void rdgTipoFavorecidoClick(QObject *Sender);

private:
    void AtivaTipoFavorecido();
    orvik::Query &adiantamento() const;
    double rancher() const;
    QImage m_logo;
    bool m_logoLido = false;
};
