#pragma once
// TF_Nota_Avulsa_Detalhe_Desconto ("Detalhes Desconto"): a note-level
// discount (kind, percent, value) of ORVIK_MAT.NOTA_SAIDA_DESCONTO. The editor
// creates and releases it; whoever opens it hands it the discount rows'
// data source first (DefineDesconto), the dialog having none of its own.
#include "framework/ui/U_DetailGrid2.h"

namespace orvik {
class DataSource;
class TDBEdit;
class TDBRadioGroup;
}

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Desconto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Desconto(TF_Nota_Avulsa_Detalhe *editor);

    orvik::TDBRadioGroup *DBRadio_TIPO = nullptr;
    orvik::TDBEdit *DBEdit_PERCENTUAL = nullptr;
    orvik::TDBEdit *DBEdit_VALOR = nullptr;

    // The discount rows the controls edit (TIPO, PERCENTUAL, VALOR).
    void DefineDesconto(orvik::DataSource *desconto);
    // PERCENTUAL of the note's products total.
    double calcularValorDesconto() const;
    void PercentualExit();

private:
    orvik::DataSource *m_desconto = nullptr;
};
