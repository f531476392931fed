/*
 * Builds the motive dialog in its constructor: the query of motives, a prompt label and the combo
 * box, stacked in a body panel under the base class's layout.
 */
#include "purchase/C_OrdemCompraDetalheJustificativa.h"

#include "framework/db/Query.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/FormKit.h"

#include <QLayout>
#include <QLabel>

using namespace orvik;

TCF_OrdemCompraDetalheJustificativa::TCF_OrdemCompraDetalheJustificativa(QWidget *owner) : TFilter5(owner)
{
    setObjectName("F_OrdemCompraDetalheJustificativa");
    resize(460, 150);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Justificativa"));
    // No data source is asked for and the query is not opened here; the motives come sorted by
    // description.
    Q_Motivo = kit.NewQuery("Q_Motivo", "SELECT /*PRG# 8018*/ id_motivo_reclassificacao, descricao "
                                        "FROM orvik_pec.motivo_reclassificacao ORDER BY descricao");
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Motivo");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Line(Label1, "Label1").Text(QT_TR_NOOP("Informe a justificativa por modificar o valor unitário"));
    r.Line(cbMotivo, "cbMotivo");
    r.End();
}
