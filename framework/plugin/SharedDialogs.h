#pragma once
// The library-wide shared dialogs (lookup dialogs, multi-select lookup, error
// form): created in this order by the library start, freed by LibExit, except
// the multi-select lookup, which the application object frees at unload.
// Each dialog's unit adds its entry in SharedDialogs.cpp.
#include "framework/ui/Guard.h"

#include <QObject>
#include <functional>
#include <vector>

namespace orvik::plugin {

struct SharedDialog {
    const char *name;
    bool multiSelectOnly = false;   // created only by the libraries that have it
    bool freedByLibExit = true;     // false: left to the application object
    std::function<QObject *()> create = nullptr;   // creates it into its library-wide reference
    std::function<void()> clear = nullptr;         // clears that reference
};

// The entries, in creation order.
std::vector<SharedDialog> &SharedDialogs();

// The application's exception handler that DBSync installs: the error form's
// translation when it exists, else the raw message.
ExceptionHandler LibraryExceptionHandler();

} // namespace orvik::plugin
