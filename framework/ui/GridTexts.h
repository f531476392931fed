#pragma once
// The grids' own texts (not the windows' captions): each has a text id of the
// grid pack's texts file and a built-in English text. The library's data
// module installs its localizer as the source when it loads that file, so the
// file beside the host changes what the grids show; without it the built-in
// texts stay.
#include <QString>
#include <functional>

namespace orvik {

using GridTextSource = std::function<QString(const QString &id, const QString &builtIn)>;

// Installs the source (an empty function removes it).
void SetGridTextSource(GridTextSource source);

// The text of `id`, or `builtIn` without a source or a text for it.
QString GridText(const QString &id, const QString &builtIn);

} // namespace orvik
