#pragma once
// The queries of the RPS TX2 document, each opened with :ID_NOTA_FISCAL.
// Column aliases are the manager's field names, the last column the row's key
// (not written); a text left empty is null, so the writer leaves it out.
namespace orvik::edoc::tx2nfse {
// One text of the note's receivable titles (no row without titles).
extern const char *const kQ_DadosImpressaoNFSe;
// The RPS of the general layout (also :DADOS_IMPRESSAO); no row for a
// company of Cavroli.
extern const char *const kQ_TagsNFSe;
// The RPS of the Cavroli layout (also :DADOS_IMPRESSAO); no row for any
// other company.
extern const char *const kQ_TagsNFSeCavroli;
// The note's titles with their count.
extern const char *const kQ_FaturaNFSe;
// The note's service items in their order.
extern const char *const kQ_ItensNFSeCavroli;
} // namespace orvik::edoc::tx2nfse
