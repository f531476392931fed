#pragma once
// The exports of a plug-in library, with the host's names and argument order.
// Include once, in the library's entry file, and place ORVIK_LIBRARY_ENTRY
// there; each main window adds its Ex_F_ opener with ORVIK_EXPORT.
#include "framework/plugin/Library.h"

#include <QtGlobal>

#define ORVIK_EXPORT extern "C" __attribute__((visibility("default")))

// DBSync and LibExit, and the entry block that starts the library when it is
// loaded and frees what the application object owns when it is unloaded.
#define ORVIK_LIBRARY_ENTRY(OPTIONS)                                                       \
    ORVIK_EXPORT void DBSync(void *reserved, void *Handle, void *reserved2)                \
    {                                                                                      \
        orvik::plugin::DBSync(reserved, Handle, reserved2);                                \
    }                                                                                      \
    ORVIK_EXPORT void LibExit() { orvik::plugin::LibExit(); }                              \
    namespace {                                                                            \
    struct OrvikEntryBlock {                                                               \
        OrvikEntryBlock()                                                                  \
        {                                                                                  \
            try {                                                                          \
                orvik::plugin::IniciaBiblioteca(OPTIONS);                                  \
            } catch (const std::exception &e) {                                            \
                /* DBSync starts it again and reports the error to the host */             \
                qWarning("library start failed: %s", e.what());                            \
            }                                                                              \
        }                                                                                  \
        ~OrvikEntryBlock() { orvik::plugin::FinalizaBiblioteca(); }                        \
    } orvikEntryBlock;                                                                     \
    }
