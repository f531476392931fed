/*
 * Builds a read-only list of the messages stored for one title, with the full text of the current
 * one underneath. The constructor neither sets :SEQUENCIAL_TITULO_RECEBER nor opens the query;
 * both must be done, in that order, before rows appear.
 */
#include "receivables/titles/C_Titulo_Receber_Inconsistencias.h"

#include "framework/db/Query.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_Titulo_Receber_Inconsistencias::TCF_Titulo_Receber_Inconsistencias(QWidget *owner) : TCF_DetailGrid7(owner)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Inconsistencias"));
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Inconsistência"));
    // The new and save buttons come from the base window and are hidden, as nothing is edited
    // here.
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);

    Q_Inconsistencia = kit.NewQuery(
        QStringLiteral("Q_Inconsistencia"),
        QStringLiteral("SELECT /*PRG #4049*/ ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM\n"
                       "  FROM ORVIK_FIN.TITULO_RECEB_INCONSISTENCIA\n"
                       " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
                       " ORDER BY ID_TITULO_RECEB_INCONSISTENCIA"),
        &DS_Inconsistencia);
    // The result is only read, so no updatable set is requested.
    Q_Inconsistencia->RequestLive = false;

    auto *corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("Panel_Corpo"));
    auto *coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(8, 6, 8, 8);
    cxGridInconsistencia = kit.Grid(corpo, QStringLiteral("cxGridInconsistencia"), tvInconsistencia,
                                    QStringLiteral("tvInconsistencia"), DS_Inconsistencia);
    tvInconsistencia->SetEditing(false);
    kit.Column(tvInconsistencia, QStringLiteral("tvInconsistenciaMENSAGEM"), QStringLiteral("MENSAGEM"),
               QT_TR_NOOP("Inconsistência"), 600);
    // Stretch factors 2 and 1 give the grid about two thirds of the spare height and the memo one
    // third. Both use DS_Inconsistencia, so the memo follows the grid's current row.
    coluna->addWidget(cxGridInconsistencia, 2);
    // The whole message of the current row, wrapped.
    DBMemoMensagem = kit.Make<TDBMemo>(corpo, QStringLiteral("DBMemoMensagem"), Bind{DS_Inconsistencia, "MENSAGEM"});
    DBMemoMensagem->setReadOnly(true);
    coluna->addWidget(DBMemoMensagem, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    resize(640, 360);
}
