#pragma once
// The exports of a plug-in library, with the host's names and argument order.
// Include once, in the library's entry file, and place ORVIK_LIBRARY_ENTRY
// there; each main window adds its Ex_F_ opener with ORVIK_EXPORT_FORM.
//
// No exception leaves an export: each one runs its work under RunExport, which
// reports an error through the error form (the raw message while the library
// has none) and returns to the host normally.
#include "framework/plugin/Library.h"

#include <QtGlobal>

#define ORVIK_EXPORT extern "C" __attribute__((visibility("default")))

// DBSync and LibExit, and the entry block that starts the library when it is
// loaded and frees what the application object owns when it is unloaded.
#define ORVIK_LIBRARY_ENTRY(OPTIONS)                                                       \
    ORVIK_EXPORT void DBSync(void *reserved, void *Handle, void *reserved2)                \
    {                                                                                      \
        orvik::plugin::RunExport([&] { orvik::plugin::DBSync(reserved, Handle, reserved2); }); \
    }                                                                                      \
    ORVIK_EXPORT void LibExit()                                                            \
    {                                                                                      \
        orvik::plugin::RunExport([] { orvik::plugin::LibExit(); });                        \
    }                                                                                      \
    namespace {                                                                            \
    struct OrvikEntryBlock {                                                               \
        OrvikEntryBlock()                                                                  \
        {                                                                                  \
            try {                                                                          \
                orvik::plugin::IniciaBiblioteca(OPTIONS);                                  \
            } catch (const std::exception &e) {                                            \
                /* DBSync starts it again and reports the error */                         \
                qWarning("library start failed: %s", e.what());                            \
            }                                                                              \
        }                                                                                  \
        ~OrvikEntryBlock() { orvik::plugin::FinalizaBiblioteca(); }                        \
    } orvikEntryBlock;                                                                     \
    }

// An opener of a main window: creates FORM_CLASS into its library-wide
// reference REF and shows it (modally, freed afterwards, or left open).
#define ORVIK_EXPORT_FORM(EXPORT_NAME, REF, FORM_CLASS)                                   \
    ORVIK_EXPORT void EXPORT_NAME(void *, bool Modal)                                      \
    {                                                                                      \
        orvik::plugin::RunExport([&] {                                                     \
            REF = orvik::CreateForm<FORM_CLASS>();                                         \
            orvik::plugin::ExibeFormulario(REF, Modal);                                    \
        });                                                                                \
    }
