/*
 * Builds the collection follow-up form in code on top of the inherited grid form: a heading, then
 * a panel with the comment text, which takes the spare room, and the date of the next follow-up.
 * Both fields work on the data source handed in by the caller.
 */
#include "receivables/titles/C_Acompanhamento_Titulo_Receber.h"

#include "framework/db/DataSource.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBRichEdit.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QLayout>

using namespace orvik;

TCF_Acompanhamento_Titulo_Receber::TCF_Acompanhamento_Titulo_Receber(QWidget *owner, DataSource *comentarios)
    : TF_DetailGrid5(owner), Ds_Comentario(comentarios)
{
    setObjectName("F_Acompanhamento_Titulo_Receber");
    resize(640, 420);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Acompanhamento de Cobrança"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Comentários"))
        .Add(DBRichEdit_Comentario, "DBRichEdit_Comentario", Bind{comentarios, QStringLiteral("COMENTARIO")})
        .Grow();
    // The check box gets no Bind; only the date is tied to a field.
    r.Row()
        .Add(cbProximoAcompanhamento, "cbProximoAcompanhamento")
        .Text(QT_TR_NOOP("Próximo Acompanhamento em"))
        .Add(DBDate_ProximoAcompanhamento, "DBDate_ProximoAcompanhamento",
             Bind{comentarios, QStringLiteral("DATA_PROX_OCORRENCIA")}, 110);
}
