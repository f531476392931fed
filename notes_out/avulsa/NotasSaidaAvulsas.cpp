/*
 * Looks up the global list form at each call and keeps no state, so one static object can answer
 * for whichever list is alive; with no list, or no current row, the note is 0.
 */
#include "notes_out/avulsa/NotasSaidaAvulsas.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"

namespace notes_out::avulsa {

bool NotasSaidaAvulsas::NotaAvulsaAberta() const { return F_Nota_Avulsa != nullptr; }

qint64 NotasSaidaAvulsas::NotaAvulsaAtual() const
{
    if (!F_Nota_Avulsa)
        return 0;
    const orvik::Query &q = *F_Nota_Avulsa->Q_Nota_Saida;
    return q.Active() && !q.IsEmpty() ? qint64(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat()) : 0;
}

const NotasSaidaAvulsas &NotasSaidaDaLista()
{
    static const NotasSaidaAvulsas notas;
    return notas;
}

} // namespace notes_out::avulsa
