/*
 * Builds a one-row editor for a product code, with a lookup button and a description beside it.
 * Both bound controls work on the data source passed in, so the window keeps no row of its own.
 */
#include "params/icms/C_GrupoIcmsItemProdutoPauta.h"

#include "framework/ui/FormKit.h"
#include "params/icms/IcmsUi.h"

#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

TCF_GrupoIcmsItemProdutoPauta::TCF_GrupoIcmsItemProdutoPauta(QWidget *owner, DataSource *pauta) : TF_DetailGrid5(owner)
{
    setObjectName("F_GrupoIcmsItemProdutoPauta");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Produtos que não incide sobre a Pauta"));
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *g = new QGridLayout(corpo);
    Label1 = kit.Make<QLabel>(corpo, "Label1");
    kit.Caption(Label1, QT_TR_NOOP("Produto"));
    DBEdit_CODIGO_PRODUTO = kit.Make<TDBEdit>(corpo, "DBEdit_CODIGO_PRODUTO", {pauta, "CODIGO_PRODUTO"});
    DBEdit_CODIGO_PRODUTO->setFixedWidth(90);
    // The button is handed the code edit, so the edit has to be created first.
    B_CODIGO_PRODUTO = BotaoPesquisa(corpo, "B_CODIGO_PRODUTO", DBEdit_CODIGO_PRODUTO);
    DBText_DESCRICAO_PRODUTO = kit.Make<TDBText>(corpo, "DBText_DESCRICAO_PRODUTO", {pauta, "DESCRICAO_PRODUTO"});
    g->addWidget(Label1, 0, 0);
    g->addWidget(DBEdit_CODIGO_PRODUTO, 0, 1);
    g->addWidget(B_CODIGO_PRODUTO, 0, 2);
    g->addWidget(DBText_DESCRICAO_PRODUTO, 0, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(1, 1);
    // The cast is unchecked and relies on the base constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FirstTabField = DBEdit_CODIGO_PRODUTO;
    resize(520, 130);
}
