#pragma once
// The queries of the MDF-e's TX2 document: each opened with :ID_MDFE (and the
// parameters its comment names), each column alias the manager's field name
// and the last column the row's key (not written). The technical-note
// switches :NT_2021_001, :NT_2021_002 and :NT_2022_001 (0 or 1) add or drop
// the fields of those notes.
namespace orvik::edoc::tx2mdfe {
// The header over ORVIK_FIS.V_MDFE (also :HASHCSRT).
extern const char *const kQ_TagsMDFe;
extern const char *const kQ_TagsMDFeMunicipioCarregamento;
extern const char *const kQ_TagsMDFePercurso;
extern const char *const kQ_TagsMunicipioDescarga;
// The documents of one unloading municipality (:CODIGO_MUNICIPIO_IBGE) by model.
extern const char *const kQ_TagsMDFeCTe;
extern const char *const kQ_TagsMDFeCT;
extern const char *const kQ_TagsMDFeNFe;
extern const char *const kQ_TagsMDFeNF;
extern const char *const kQ_TagsMDFeLacre;
extern const char *const kQ_TagsMDFeModalRodoviario;
extern const char *const kQ_TagsMDFeCiotRodoviario;
extern const char *const kQ_TagsMDFeCondutor;
extern const char *const kQ_TagsMDFeReboque;
extern const char *const kQ_TagsMDFeValePedagio;
extern const char *const kQ_TagsMDFeContratante;
extern const char *const kQ_TagsMDFeSeguro;
// The endorsement numbers of one insurance (:ID_MDFE_SEGURO).
extern const char *const kQ_TagsMDFeAverbacao;
extern const char *const kQ_TagsMDFeInfPag;
extern const char *const kQ_TagsMDFeComp;
extern const char *const kQ_TagsMDFeInfPrazo;
} // namespace orvik::edoc::tx2mdfe
