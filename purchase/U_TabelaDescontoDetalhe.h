#pragma once
// TF_TabelaDescontoDetalhe: one row of an order's discount table. Its key
// (species, class, typification, quality) is typed only on a new row, with
// its searches (button or F3) and the names its fields bring on leaving; a
// change writes the percentage with the date and user of the change.
#include "purchase/C_TabelaDescontoDetalhe.h"

class TF_TabelaDescontoDetalhe : public TCF_TabelaDescontoDetalhe {
    Q_OBJECT
public:
    explicit TF_TabelaDescontoDetalhe(QWidget *owner = nullptr);

    double vCodigoEmpresa = 0;

    void FormShow(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;

private:
    void chaves();
    void ligaChave(orvik::TDBEdit *edit, orvik::SpeedButton *botao, const char *tabela, const char *chave,
                   const char *campo, const char *descricao);
    void pesquisaClassificacao();
    void saiClassificacao();
};
