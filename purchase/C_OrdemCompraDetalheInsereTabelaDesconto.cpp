/*
 * Builds the bulk-insert dialog in its constructor: a body with a company label, four rows of code
 * box, search button and description label, then the progress bar, and a confirm button on the
 * toolbar, with no signal connected here.
 */
#include "purchase/C_OrdemCompraDetalheInsereTabelaDesconto.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>

using namespace orvik;

TCF_OrdemCompraDetalheInsereTabelaDesconto::TCF_OrdemCompraDetalheInsereTabelaDesconto(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName("F_OrdemCompraDetalheInsereTabelaDesconto");
    resize(560, 260);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Ordem Compra Inserir Tabela Desconto"));
    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Filtros");
    // layout() is the one set up by the base class; it must exist before this constructor body
    // runs.
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Empresa")).Add(lblEmpresa, "lblEmpresa");
    r.Row(QT_TR_NOOP("Espécie")).Add(edtEspecie, "edtEspecie", 80).Lookup(btnEspecie, "btnEspecie").Add(lblEspecie,
                                                                                                       "lblEspecie");
    r.Row(QT_TR_NOOP("Classificação"))
        .Add(edtClassificacao, "edtClassificacao", 80)
        .Lookup(btnClassificacao, "btnClassificacao")
        .Add(lblClassificacao, "lblClassificacao");
    r.Row(QT_TR_NOOP("Tipificação"))
        .Add(edtTipificacao, "edtTipificacao", 80)
        .Lookup(btnTipificacao, "btnTipificacao")
        .Add(lblTipificacao, "lblTipificacao");
    r.Row(QT_TR_NOOP("Qualidade"))
        .Add(edtQualidade, "edtQualidade", 80)
        .Lookup(btnQualidade, "btnQualidade")
        .Add(lblQualidade, "lblQualidade");
    r.Line(ProgressBar1, "ProgressBar1");
    r.End();
    // The button goes on the inherited ToolBar1, outside the body panel, and the ampersand makes C
    // its shortcut letter.
    btnConfirma = kit.Button(ToolBar1, "btnConfirma", QT_TR_NOOP("&Confirma"));
}
