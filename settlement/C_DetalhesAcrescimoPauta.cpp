/*
 * Builds a two-row editor over the data source passed in: species code with lookup button and
 * description, then the surcharge amount. It creates no query, so both rows follow the current
 * record of the caller's list.
 */
#include "settlement/C_DetalhesAcrescimoPauta.h"

#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_DetalhesAcrescimoPauta::TCF_DetalhesAcrescimoPauta(QWidget *owner, DataSource *Lista)
    : TF_DetailGrid5(owner), DS_MainTable(Lista)
{
    // This object name differs from the class name; code that finds the form by name must use this
    // spelling.
    setObjectName("F_AcrescimoPautaDetalhe");
    resize(520, 200);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Acréscimo Pauta"));
    auto *painel = new QWidget(this);
    painel->setObjectName("Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Espécie"))
        .Add(DBEdit_ID_ESPECIE_GADO, "DBEdit_ID_ESPECIE_GADO", {DS_MainTable, "ID_ESPECIE_GADO"}, 80)
        .Lookup(SpeedButton1, "SpeedButton1")
        .Description(DBText_DESCRICAO, "DBText_DESCRICAO", {DS_MainTable, "DESCRICAO"});
    r.Row(QT_TR_NOOP("Valor Acréscimo"))
        .Add(DBEdit_VALOR_ACRESCIMO, "DBEdit_VALOR_ACRESCIMO", {DS_MainTable, "VALOR_ACRESCIMO"}, 120);
    r.End();
    FirstTabField = DBEdit_ID_ESPECIE_GADO;
}
