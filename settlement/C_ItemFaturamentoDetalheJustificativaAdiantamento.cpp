/*
 * Lays out the justification dialog entirely in its constructor: the base form's toolbar is
 * hidden, and a memo above a row of two buttons goes into the layout the base form already has.
 */
#include "settlement/C_ItemFaturamentoDetalheJustificativaAdiantamento.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

TCF_ItemFaturamentoDetalheJustificativaAdiantamento::TCF_ItemFaturamentoDetalheJustificativaAdiantamento(QWidget *owner)
    : TF_Global_Form5(owner)
{
    setObjectName("F_ItemFaturamentoDetalheJustificativaAdiantamento");
    resize(480, 240);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Justificativa Adiantamento Acerto"));
    Panel_ToolBar->setVisible(false);
    // The cast is unchecked, so the base form must have installed a QVBoxLayout; with another
    // layout type the stretch calls below would be undefined behaviour.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    mmJustificativa = kit.Make<TMemo>(this, "mmJustificativa");
    corpo->addWidget(mmJustificativa, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    b_Confirmar = kit.TextButton(this, "b_Confirmar", QT_TR_NOOP("C&onfirmar"), 110);
    kit.Hint(b_Confirmar, QT_TR_NOOP("Confirma gravação da justificativa"));
    b_Cancelar = kit.TextButton(this, "b_Cancelar", QT_TR_NOOP("&Cancelar"), 110);
    botoes->addWidget(b_Confirmar);
    botoes->addWidget(b_Cancelar);
    corpo->addLayout(botoes);
}
