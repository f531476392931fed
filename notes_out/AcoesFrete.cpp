/*
 * Keeps one shared set of freight actions, whose defaults ignore their arguments and show the same
 * notice.
 */
#include "notes_out/AcoesFrete.h"

#include "framework/ui/Messages.h"

#include <QCoreApplication>

namespace notes_out {

namespace {
void Indisponivel()
{
    orvik::MessageDlg(QCoreApplication::translate("AcoesFrete", "Ação não disponível nesta versão."),
                      orvik::MsgDlgType::mtInformation, orvik::mbOK);
}
} // namespace

AcoesFrete &Acoes()
{
    // Returned by reference, so a replaced member serves later callers too.
    static AcoesFrete acoes{
        [](TF_Fretes_CTRC &, bool) { Indisponivel(); },
        [](TF_Fretes_CTRC &) { Indisponivel(); },
        [](TF_Fretes_CTRC &) { Indisponivel(); },
    };
    return acoes;
}

} // namespace notes_out
