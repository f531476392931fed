#pragma once
// The group queries of the NF-e TX2 document: each column alias is the
// manager's field name and the last column the row's key (not written).
namespace orvik::edoc::tx2 {
extern const char *const kQ_TagsNFe;
extern const char *const kQ_existeCST;
extern const char *const kQ_TagsNFeRefComplementoEntrada;
extern const char *const kQ_nfRef_Exportacao_indireta;
extern const char *const kQ_TagsNFeRefDevolucao;
extern const char *const kQ_TagsNFeRefEntradaDocumentos;
extern const char *const kQ_TagsNFeRefSaidaDocumentos;
extern const char *const kQ_TagsNFeFatura;
extern const char *const kQ_TagsNFeDuplicatas;
extern const char *const kQ_TagsNFeAutorizaXML;
extern const char *const kQ_TagsNFeItem;
extern const char *const kQ_ParteNFe;
extern const char *const kQ_TagsNFePagamentoCartao;
extern const char *const kQ_TagsNFeRefECF;
extern const char *const kQ_TagsNFeRefCupom;
extern const char *const kQ_TagsNFeRefNotasProdutor;
extern const char *const kQ_TagsNFeExportacao;
extern const char *const kQ_ObsCont;
extern const char *const kQ_TagsNFeItemDI;
extern const char *const kQ_TagsNFeItemDIAdicoes;
extern const char *const kQ_DetExportIndireta;
extern const char *const kQ_buscaDrawBack;
extern const char *const kQ_TagsNFeItemIndicadorOrigemCombustivel;
} // namespace orvik::edoc::tx2
