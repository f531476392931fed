/*
 * Builds a form with two groups of inputs, one for the title to pay and one for the title to
 * receive. The constructor creates a body panel, then adds rows through a form kit that creates
 * each control and stores it in the matching member. Nothing is loaded, checked or saved here; the
 * edits start empty and the description boxes have no text.
 */
#include "notes_out/C_Fretes_CTRC_Titulo.h"

#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace orvik;

namespace {
// Makes the sunken box that stands beside a code and shows its description. It is a label, so the
// user can neither type in it nor tab to it.
QLabel *Descricao(const FormKit &kit, QWidget *parent, const QString &name)
{
    auto *l = kit.Make<QLabel>(parent, name);
    // A label has no frame by default, so the shape must be set for the sunken shadow to show.
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // Keeps the box visible while its text is empty; being a minimum, it still lets the layout
    // widen the box.
    l->setMinimumWidth(220);
    return l;
}
} // namespace

TCF_Fretes_CTRC_Titulo::TCF_Fretes_CTRC_Titulo(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_Fretes_CTRC_Titulo");
    resize(560, 399);
    // QT_TR_NOOP only marks a caption for translation and returns it unchanged. The class's meta
    // object gives the kit the context under which those captions are looked up.
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Informações para o Título"));

    auto *corpo = kit.Make<QWidget>(this, "Panel_Titulo");
    // Relies on the base form having installed a QVBoxLayout. Stretch 1 gives the body the spare
    // height.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);

    FormRows pagar = rows.Group(GroupBox_Pagar, "GroupBox_Pagar", QT_TR_NOOP("Título a Pagar"));
    // This form of Row also keeps the caption label in a member, so its text can be reached later;
    // rows given only a text do not.
    pagar.Row(Label_Empenho_Pagar, QT_TR_NOOP("Conta Contábil"))
        .Add(Edit_Empenho_Pagar, "Edit_Empenho_Pagar", 90)
        .Lookup(B_Empenho_Pagar, "B_Empenho_Pagar")
        .Widget(Label_Desc_Empenho_Pagar = Descricao(kit, pagar.Panel(), "Label_Desc_Empenho_Pagar"));
    pagar.Row(QT_TR_NOOP("Objeto de Custo"))
        .Add(Edit_Objeto_Custo, "Edit_Objeto_Custo", 90)
        .Lookup(B_Objeto_Custo, "B_Objeto_Custo")
        .Widget(Label_Desc_Objeto_Custo = Descricao(kit, pagar.Panel(), "Label_Desc_Objeto_Custo"));
    pagar.Row(QT_TR_NOOP("Observação")).Add(Memo_Observacao, "Memo_Observacao");
    // Must follow the row above, since the pointer is null until Add has created the memo.
    Memo_Observacao->setFixedHeight(60);
    pagar.Row(Label_Vencimento_Pagar, QT_TR_NOOP("Vencimento"))
        .Add(Date_Vencimento_Pagar, "Date_Vencimento_Pagar", 110);

    FormRows receber = rows.Group(GroupBox_Receber, "GroupBox_Receber", QT_TR_NOOP("Título a Receber"));
    receber.Row(Label_Empenho_Receber, QT_TR_NOOP("Conta Contábil"))
        .Add(Edit_Empenho_Receber, "Edit_Empenho_Receber", 90)
        .Lookup(B_Empenho_Receber, "B_Empenho_Receber")
        .Widget(Label_Desc_Empenho_Receber = Descricao(kit, receber.Panel(), "Label_Desc_Empenho_Receber"));
    receber.Row(QT_TR_NOOP("Objeto de Custo"))
        .Add(Edit_Objeto_Custo_Receber, "Edit_Objeto_Custo_Receber", 90)
        .Lookup(B_Objeto_Custo_Receber, "B_Objeto_Custo_Receber")
        .Widget(Label_Desc_Objeto_Custo_Receber = Descricao(kit, receber.Panel(), "Label_Desc_Objeto_Custo_Receber"));
    receber.Row(QT_TR_NOOP("Espécie Cobrança"))
        .Add(Edit_Especie_Cobranca, "Edit_Especie_Cobranca", 90)
        .Lookup(B_Especie_Cobranca, "B_Especie_Cobranca")
        .Widget(Label_Desc_Especie_Cobranca = Descricao(kit, receber.Panel(), "Label_Desc_Especie_Cobranca"));
    receber.Row(QT_TR_NOOP("Vencimento")).Add(Date_Vencimento_Receber, "Date_Vencimento_Receber", 110);
    receber.Row(QT_TR_NOOP("Observação")).Add(Memo_Observacao_Receber, "Memo_Observacao_Receber");
    Memo_Observacao_Receber->setFixedHeight(60);
    // Called on the outer rows, once both groups are complete.
    rows.End();
}
