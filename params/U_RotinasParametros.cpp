/*
 * Lookup helpers for parameter screens, each querying the database afresh and keeping no state
 * between calls. HabilitaDiferimento turns its answer into the state of an edit control; the
 * others return theirs to the caller. A lookup that finds no row yields a negative result or zero,
 * not an error.
 */
#include "params/U_RotinasParametros.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"

#include <QApplication>
#include <QCoreApplication>

using orvik::Query;

// Flag -1 asks for a lookup by Cst; other values are used as given. With -1 and an empty Cst the
// flag stays -1, which disables the edit just as 0 does.
void HabilitaDiferimento(const QString &Cst, orvik::TDBEdit *Edit, int Flag)
{
    if (Flag == -1 && !Cst.isEmpty()) {
        const QVariant diferimento = RetornaValorCampo("ORVIK_FIS.SITUACAO_TRIBUTARIA", "DIFERIMENTO",
                                                       "CODIGO_SITUACAO_TRIBUTARIA", QString(), Cst);
        // No such CST, or no value: no deferral.
        bool ok = false;
        // A null leaves ok false, so the next line gives 0.
        const int valor = diferimento.isNull() ? 0 : diferimento.toInt(&ok);
        Flag = ok ? valor : 0;
    }
    if (!Edit)
        return;
    QPalette palette = Edit->palette();
    if (Flag == 1) {
        Edit->setEnabled(true);
        palette.setColor(QPalette::Base, Qt::white);
    } else {
        Edit->setEnabled(false);
        // Disabling also overwrites the bound field with 0, so a value already stored there is
        // lost.
        if (orvik::Field *f = Edit->GetField())
            f->SetAsFloat(0);
        palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    }
    Edit->setPalette(palette);
}

bool UsuarioPossuiRole(const QString &Role)
{
    // Only a grant made to the user itself counts, not one through another role.
    Query q;
    q.SQL.Add("SELECT orvik.usuario_possui_role(:ROLE) AS POSSUI FROM DUAL");
    q.ParamByName("ROLE").SetAsString(Role);
    q.Open();
    return !q.IsEmpty() && q.Fields(0).AsInteger() == 1;
}

int LayoutExportacaoAtivo(const QVariant &Id)
{
    Query q;
    q.SQL.Add("SELECT NVL(ATIVO, 0) AS ATIVO FROM ORVIK_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID");
    q.ParamByName("ID").SetValue(Id);
    q.ParamByName("ID").DataType = orvik::FieldType::Float;
    q.Open();
    return q.IsEmpty() ? 0 : int(q.Fields(0).AsInteger());
}

SituacaoTipoImposto VerificaTipoImposto(const QVariant &Codigo, QString *Descricao)
{
    // Cleared first, so each outcome except Valido leaves the caller's description empty.
    if (Descricao)
        Descricao->clear();
    if (Codigo.isNull() || Codigo.toString().trimmed().isEmpty())
        return SituacaoTipoImposto::Vazio;
    Query q;
    q.SQL.Add("SELECT CODIGO_TIPO_IMPOSTO, NVL(ENTRADA, 0) AS ENTRADA, DESCRICAO FROM ORVIK_FIS.TIPO_IMPOSTO "
              "WHERE CODIGO_TIPO_IMPOSTO = :CODIGO");
    q.ParamByName("CODIGO").DataType = orvik::FieldType::Float;
    q.ParamByName("CODIGO").SetValue(Codigo);
    q.Open();
    if (q.IsEmpty())
        return SituacaoTipoImposto::NaoCadastrado;
    // Tested before the reserved range: code 3 with ENTRADA 0 or null returns NaoEntrada, and
    // Reservado only when ENTRADA is nonzero.
    if (q.FieldByName("ENTRADA").AsInteger() == 0)
        return SituacaoTipoImposto::NaoEntrada;
    const qint64 codigo = q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger();
    if (codigo >= 1 && codigo <= 4)
        return SituacaoTipoImposto::Reservado;
    if (Descricao)
        *Descricao = q.FieldByName("DESCRICAO").AsString();
    return SituacaoTipoImposto::Valido;
}
