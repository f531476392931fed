#include "framework/plugin/SharedDialogs.h"

#include "framework/dialogs/U_FiltroGlobal2.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/dialogs/U_PesquisaGlobal5Report.h"
#include "framework/report/GridExport.h"
#include "framework/report/U_Listagem.h"
#include "framework/report/U_Listagem5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/U_EntryGrid2.h"
#include "framework/ui/U_EntryGrid5.h"
#include "framework/ui/U_Erro.h"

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
        // Their listing print and their grids' spreadsheet export.
        InstalaListagemGrade(&ListaGrade);
        InstalaListagemGradeAntiga(&ListaGradeAntiga);
        InstalaExportadorGrade(&ExportaGradeXlsx);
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
        {"F_Erro", false, true,
         [] { return F_Erro = new TF_Erro(); },
         [] { F_Erro = nullptr; }},
        };
    }();
    return entries;
}

ExceptionHandler LibraryExceptionHandler()
{
    // The error form's wording; the raw message while it does not exist.
    return [](QObject *sender, const std::exception &e) {
        if (F_Erro)
            F_Erro->Translate(sender, e);
        else
            ShowException(e);
    };
}

} // namespace orvik::plugin
