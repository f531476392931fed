/*
 * Builds a small window that offers four actions and one rate switch in a single column, and
 * repeats all five as items of a popup menu with Ctrl keys. The buttons and the menu items are
 * separate objects with their own captions, so a changed text has to be changed in both places.
 * The parameters query is created but not opened in the constructor, and no click handler is
 * connected in it.
 */
#include "settlement/C_FaturamentoEntradaAtalhos.h"

#include "framework/db/Query.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"

#include <QMenu>
#include <QVBoxLayout>

using namespace orvik;

TCF_FaturamentoEntradaAtalhos::TCF_FaturamentoEntradaAtalhos(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_FaturamentoEntradaAtalhos");
    resize(380, 230);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Atalhos para o Faturamento de Entrada"));

    // The company parameter has to be set before the query is opened. Since all columns are
    // selected, a parameter column added to the table becomes readable without changing this text.
    Q_Parametros = kit.NewQuery("Q_Parametros", "SELECT /*3320*/ * FROM ORVIK_PEC.PARAMETROS "
                                                "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

    auto *painel = kit.Make<QWidget>(this, "Panel_Atalhos");
    auto *coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(8, 8, 8, 8);
    coluna->setSpacing(6);
    B_VisualizaTodos = kit.TextButton(painel, "B_VisualizaTodos", QT_TR_NOOP("&Visualiza Todos os Registros"), 340);
    B_InsereAcertoReal = kit.TextButton(painel, "B_InsereAcertoReal", QT_TR_NOOP("&Insere Acerto Real"), 340);
    B_Recalcular = kit.TextButton(painel, "B_Recalcular", QT_TR_NOOP("&Recalcular Acerto sobre a Pauta"), 340);
    // Caption with the Funrural's name, set at show.
    B_VisualizaAliquota = kit.TextButton(painel, "B_VisualizaAliquota", QT_TR_NOOP("Visualiza &Alíquota "), 340);
    CheckBox_Aliquota = kit.Make<TCheckBox>(painel, "CheckBox_Aliquota");
    kit.Caption(CheckBox_Aliquota, QT_TR_NOOP("&Utilizar 2.3 para a Alíquota "));
    // The casts give buttons and check box one common type for the loop. The list order is the
    // order from top to bottom.
    for (QWidget *w : {static_cast<QWidget *>(B_VisualizaTodos), static_cast<QWidget *>(B_InsereAcertoReal),
                       static_cast<QWidget *>(B_Recalcular), static_cast<QWidget *>(B_VisualizaAliquota),
                       static_cast<QWidget *>(CheckBox_Aliquota)})
        coluna->addWidget(w);
    // The stretch takes the spare height, so the controls stay together at the top when the window
    // grows.
    coluna->addStretch(1);
    // The cast is unchecked and relies on the base form having a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(painel, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    VisualizaTodos1 = NewMenuItem(PopupMenu1, "VisualizaTodos1", QKeySequence(Qt::CTRL | Qt::Key_T));
    kit.Caption(VisualizaTodos1, QT_TR_NOOP("&Visualiza Todos os Registros"));
    InsereAcertoReal1 = NewMenuItem(PopupMenu1, "InsereAcertoReal1", QKeySequence(Qt::CTRL | Qt::Key_R));
    kit.Caption(InsereAcertoReal1, QT_TR_NOOP("&Insere Acerto Real"));
    Recalcular1 = NewMenuItem(PopupMenu1, "Recalcular1", QKeySequence(Qt::CTRL | Qt::Key_F));
    kit.Caption(Recalcular1, QT_TR_NOOP("&Recalcular Acerto sobre a Pauta"));
    VisualizaAliquota1 = NewMenuItem(PopupMenu1, "VisualizaAliquota1", QKeySequence(Qt::CTRL | Qt::Key_A));
    kit.Caption(VisualizaAliquota1, QT_TR_NOOP("Visualiza &Alíquota "));
    UtilizaAliquota1 = NewMenuItem(PopupMenu1, "UtilizaAliquota1", QKeySequence(Qt::CTRL | Qt::Key_U));
    kit.Caption(UtilizaAliquota1, QT_TR_NOOP("&Utilizar 2.2 para Alíquota Funrural"));
    // The menu is attached to the window itself and not to one of its controls.
    SetPopupMenu(this, PopupMenu1);
}
