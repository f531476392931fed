#pragma once
// Statements of the settlement's financial documents.
#include <QString>

namespace settlement {

// The printed payment lines of a settlement (:ID_ACERTO; :ESPANHOL 1 for the
// Spanish words): lines "C" with a payable, joined to the settlement's note
// they pay, highest line first.
QString SqlLinhasDocumentos();
// The company block of company :EMPRESA (with :ESPANHOL 1, the company that
// has it as branch).
QString SqlEmpresaDocumentos();
// The contract data of the payable :TITULO of settlement :ID_ACERTO.
QString SqlContratoDocumentos();

} // namespace settlement
