#include "params/icms/C_GrupoIcmsItemProdutoPauta.h"

#include "params/icms/IcmsUi.h"

#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

TCF_GrupoIcmsItemProdutoPauta::TCF_GrupoIcmsItemProdutoPauta(QWidget *owner, DataSource *pauta) : TF_DetailGrid5(owner)
{
    setObjectName("F_GrupoIcmsItemProdutoPauta");
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *g = new QGridLayout(corpo);
    Label1 = Cria<QLabel>(corpo, "Label1");
    DBEdit_CODIGO_PRODUTO = CriaDB<TDBEdit>(corpo, "DBEdit_CODIGO_PRODUTO", pauta, "CODIGO_PRODUTO");
    DBEdit_CODIGO_PRODUTO->setFixedWidth(90);
    B_CODIGO_PRODUTO = BotaoPesquisa(corpo, "B_CODIGO_PRODUTO", DBEdit_CODIGO_PRODUTO);
    DBText_DESCRICAO_PRODUTO = CriaDB<TDBText>(corpo, "DBText_DESCRICAO_PRODUTO", pauta, "DESCRICAO_PRODUTO");
    g->addWidget(Label1, 0, 0);
    g->addWidget(DBEdit_CODIGO_PRODUTO, 0, 1);
    g->addWidget(B_CODIGO_PRODUTO, 0, 2);
    g->addWidget(DBText_DESCRICAO_PRODUTO, 0, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(1, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FirstTabField = DBEdit_CODIGO_PRODUTO;
    resize(520, 130);
    TCF_GrupoIcmsItemProdutoPauta::RetranslateUi();
}

void TCF_GrupoIcmsItemProdutoPauta::RetranslateUi()
{
    TF_DetailGrid5::RetranslateUi();
    setWindowTitle(tr("Detalhes Produtos que não incide sobre a Pauta"));
    Label1->setText(tr("Produto"));
}
