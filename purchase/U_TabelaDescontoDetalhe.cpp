#include "purchase/U_TabelaDescontoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"

using namespace orvik;

TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(QWidget *owner) : TCF_TabelaDescontoDetalhe(owner) {}

// The key is the company row's: typed on a new row only.
void TF_TabelaDescontoDetalhe::chaves()
{
    const bool novo = MainTable && MainTable->State() == DataSetState::Insert;
    for (QWidget *w : std::initializer_list<QWidget *>{edtEspecie, btnEspecie, edtClassificacao, btnClassificacao,
                                                       edtTipificacao, btnTipificacao, edtQualidade, btnQualidade})
        w->setEnabled(novo);
    (novo ? static_cast<QWidget *>(edtEspecie) : static_cast<QWidget *>(edtPercentual))->setFocus();
}

void TF_TabelaDescontoDetalhe::FormShow(QObject *Sender)
{
    DS_TabelaDesconto->SetDataSet(MainTable);
    TCF_TabelaDescontoDetalhe::FormShow(Sender);
    vCodigoEmpresa = MainTable && !MainTable->IsEmpty() ? MainTable->FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
    chaves();
}

void TF_TabelaDescontoDetalhe::B_NovoClick(QObject *Sender)
{
    TCF_TabelaDescontoDetalhe::B_NovoClick(Sender);
    chaves();
}
