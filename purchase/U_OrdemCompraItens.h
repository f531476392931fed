#pragma once
// TF_OrdemCompraItens: the item dialog of the order editor, opened by its item
// buttons over the items query (new, change, delete). The item rules run when
// the item is posted (the editor's Q_Item_Ordem_Compra_GadoBeforePost). An
// item changed on an approved order or on a closed one under change approval
// keeps breed, species and weight; an item added to an approved order needs
// a justification.
#include "purchase/C_OrdemCompraItens.h"
#include "purchase/U_OrdemCompraDetalhe.h"

class TF_OrdemCompraItens : public TCF_OrdemCompraItens {
    Q_OBJECT
public:
    explicit TF_OrdemCompraItens(TF_OrdemCompraDetalhe *editor);

    TF_OrdemCompraDetalhe *Editor;
    // The commission type of the order's adviser while the dialog is open.
    TComissaoEspecie Comissao;

    void FormShow(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void b_racaClick(QObject *Sender);
    virtual void DBEdit5Exit(QObject *Sender);

private:
    void edita();
};
