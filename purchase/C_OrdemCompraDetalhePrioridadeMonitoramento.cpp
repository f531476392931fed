/*
 * Builds the dialog in which a monitoring request gets its property, priority and observation. The
 * constructor creates the property query, replaces the inherited exit button with two buttons of
 * its own and stacks the input rows in a body panel. It connects no signals and does not open the
 * query, so the class that derives from it has to do both.
 */
#include "purchase/C_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RadioGroup.h"

#include <QFrame>
#include <QLayout>
#include <QStyle>

using namespace orvik;

TCF_OrdemCompraDetalhePrioridadeMonitoramento::TCF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget *owner)
    : TF_Single_Form(owner)
{
    setObjectName("F_OrdemCompraDetalhePrioridadeMonitoramento");
    resize(520, 320);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Prioridade Solicitação Monitoramento"));
    // The quoted aliases keep their accents and capitals, and the combo box below finds its text
    // by such an alias. Key 26 has to be filled before the query is opened, otherwise there is no
    // property to choose.
    Q_Propriedade = kit.NewQuery("Q_Propriedade", R"SQL(SELECT /*PRG# 3380*/ p.id_propriedade_rural,
       p.descricao AS "Descrição", p.cep AS "Cep", p.endereco || ' ' || p.numero AS "Endereço", p.telefone AS "Telefone"
FROM orvik_pec.propriedade_rural p
WHERE p.id_propriedade_rural IN (SELECT c.numero FROM orvik.clausula_in c WHERE c.chave = 26)
ORDER BY p.id_propriedade_rural)SQL",
                                 &DS_Propriedade);

    // The dialog's own two buttons stand for the base's exit.
    B_Sair->hide();
    btnSolicitar = kit.Button(ToolBar1, "btnSolicitar", QT_TR_NOOP("&Solicitar"));
    btnSolicitar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    SetTag(btnSolicitar, 1);
    btnCancelar = kit.Button(ToolBar1, "btnCancelar", QT_TR_NOOP("&Cancelar"));
    btnCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    SetTag(btnCancelar, 2);
    ToolBar1->Arrange();

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    // The property row sits in a frame of its own, so that caption and combo box can be shown or
    // hidden together; zero margins keep it in line with the other rows.
    r.Line(pnlPropriedade, "pnlPropriedade");
    {
        FormRows pr(kit, pnlPropriedade);
        pr.Margins(0, 0, 0, 0);
        pr.Row(QT_TR_NOOP("Propriedade Rural")).Add(cbPropriedade, "cbPropriedade", 320);
        pr.End();
    }
    cbPropriedade->SetListSource(DS_Propriedade);
    cbPropriedade->SetKeyField("ID_PROPRIEDADE_RURAL");
    // Must match the alias in the SQL letter for letter.
    cbPropriedade->SetListField("Descrição");
    r.Line(rgPrioridade, "rgPrioridade").Text(QT_TR_NOOP("Prioridade da Consulta"));
    kit.Items(rgPrioridade, {QT_TR_NOOP("Normal"), QT_TR_NOOP("Urgente")}, {}, 2);
    // Starts on "Normal", so a priority is selected even if the user touches nothing.
    rgPrioridade->SetItemIndex(0);
    r.Row(QT_TR_NOOP("Observação")).Add(mmObservacao, "mmObservacao");
    r.Grow();
    r.End();
}
