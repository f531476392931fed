#include "framework/ui/GridTexts.h"

namespace orvik {

namespace {
GridTextSource &source()
{
    static GridTextSource s;
    return s;
}
} // namespace

void SetGridTextSource(GridTextSource s) { source() = std::move(s); }

QString GridText(const QString &id, const QString &builtIn)
{
    return source() ? source()(id, builtIn) : builtIn;
}

} // namespace orvik
