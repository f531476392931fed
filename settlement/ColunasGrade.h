#pragma once
// Columns added to a data grid in display order, each caption translated in
// the context of the window that declares it (QT_TR_NOOP in that window).
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <initializer_list>

namespace settlement {

struct ColunaGrade {
    const char *campo;
    const char *titulo;
    int largura;
};

inline void AdicionaColunas(const orvik::FormKit &kit, orvik::TDBGrid *grade, std::initializer_list<ColunaGrade> colunas)
{
    for (const ColunaGrade &c : colunas)
        orvik::SetColumnCaption(grade, grade->AddColumn(QString::fromUtf8(c.campo), QString(), c.largura), kit.Context(),
                                c.titulo);
}

} // namespace settlement
