/*
 * Builds a small options window with one choice, edit or generate bills, and the query that finds
 * the bills of a shipping list through their outgoing notes.
 */
#include "notes_out/C_Nota_Faturada_CTRC.h"

#include "framework/db/Query.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/RadioGroup.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_Nota_Faturada_CTRC::TCF_Nota_Faturada_CTRC(QWidget *owner) : TFilter5(owner)
{
    setObjectName("F_Nota_Faturada_CTRC");
    resize(300, 150);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Opções"));
    // The inner join drops bills without an outgoing note; the left join keeps those without a
    // trip, whose DATA_FECHAMENTO_FRETE is then null.
    Q_FreteCTRC = kit.NewQuery("Q_FreteCTRC",
                               "SELECT /*PRG# 8372*/ F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA,\n"
                               "       F.DATA_EMISSAO, V.DATA_FECHAMENTO_FRETE\n"
                               "  FROM ORVIK_PEC.FRETE_CTRC F\n"
                               "  JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA\n"
                               "  LEFT JOIN ORVIK_VEN.VIAGEM_TRANSPORTADORA V\n"
                               "         ON V.ID_VIAGEM_TRANSPORTADORA = F.ID_VIAGEM_TRANSPORTADORA\n"
                               " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                               " ORDER BY F.ID_FRETE_CTRC");
    auto *corpo = kit.Make<QWidget>(this, "Panel_Opcoes");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    // The order of the items gives the index: 0 edits, 1 generates. Swapping them changes what the
    // selected index means.
    rows.Line(RadioGroup1, "RadioGroup1").Items({QT_TR_NOOP("Editar CTRC"), QT_TR_NOOP("Gerar CTRC")}, {}, 1);
    // Edit is the preselected choice; the items must exist before one is selected.
    RadioGroup1->SetItemIndex(0);
    rows.End();
}
