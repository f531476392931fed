#pragma once
// Form encoding of texts placed in request addresses.
#include <QString>

// Letters A-Z and a-z, digits and ! $ ' ( ) * - . @ _ pass; a space becomes
// "+"; every other character is written as its UTF-8 bytes, "%XX" each.
QString CodificaURL(const QString &Texto);
