#include "framework/plugin/SharedDialogs.h"

#include "framework/dialogs/U_FiltroGlobal2.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/dialogs/U_PesquisaGlobal5Report.h"

namespace orvik::plugin {

std::vector<SharedDialog> &SharedDialogs()
{
    // Entries in creation order: TF_PesquisaGlobal, TF_PesquisaGlobal2,
    // TF_PesquisaGlobal5, TF_PesquisaGlobal5Report (multiSelectOnly, not freed by
    // LibExit), then TF_Erro. Add each one here when its class exists, e.g.
    //   {"F_PesquisaGlobal", false, true,
    //    [] { return F_PesquisaGlobal = new TF_PesquisaGlobal(); },
    //    [] { F_PesquisaGlobal = nullptr; }},
    static std::vector<SharedDialog> entries = [] {
        // The list windows' filter button opens the criteria dialog.
        InstalaDialogoFiltro(FabricaFiltroGlobal2());
        return std::vector<SharedDialog>{
            {"F_PesquisaGlobal", false, true,
             [] { return F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>(); },
             [] { F_PesquisaGlobal = nullptr; }},
            {"F_PesquisaGlobal2", false, true,
             [] { return F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>(); },
             [] { F_PesquisaGlobal2 = nullptr; }},
            {"F_PesquisaGlobal5", false, true,
             [] { return F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(); },
             [] { F_PesquisaGlobal5 = nullptr; }},
            {"F_PesquisaGlobal5Report", true, false,
             [] { return F_PesquisaGlobal5Report = CreateForm<TF_PesquisaGlobal5Report>(); },
             [] { F_PesquisaGlobal5Report = nullptr; }},
        };
    }();
    return entries;
}

ExceptionHandler LibraryExceptionHandler()
{
    // Until the error form exists the raw message is shown; TF_Erro replaces
    // this with its Translate.
    return [](QObject *, const std::exception &e) { ShowException(e); };
}

} // namespace orvik::plugin
