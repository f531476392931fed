#pragma once
// The group queries of the NF-e TX2 document: each column alias is the
// manager's field name and the last column the row's key (not written).
namespace orvik::edoc::tx2 {
extern const char *const kQ_TagsNFe;
extern const char *const kQ_existeCST;
extern const char *const kQ_TagsNFeRefSaidaDocumentos;
extern const char *const kQ_TagsNFeFatura;
extern const char *const kQ_TagsNFeDuplicatas;
extern const char *const kQ_TagsNFeAutorizaXML;
extern const char *const kQ_TagsNFeItem;
extern const char *const kQ_ParteNFe;
extern const char *const kQ_TagsNFePagamentoCartao;
} // namespace orvik::edoc::tx2
