#pragma once
// The queries of the CT-e's TX2 document: each opened with :ID_CTE, each
// column alias the manager's field name and the last column the row's key
// (not written). A group's condition (CT-e type, service type, layout
// version) is the query's: a group that does not apply has no rows.
namespace orvik::edoc::tx2cte {
// The header over ORVIK_FIS.V_CTE (also :HASHCSRT); the frame's Q_TagsCTe.
extern const char *const kQ_TagsCTe;
// The vehicles, at most four, by vehicle type descending; the frame's
// Q_TagsCTeVeiculos.
extern const char *const kQ_TagsCTeVeiculos;
extern const char *const kQ_TagsCTeInfNFe;
extern const char *const kQ_TagsCTeInfOutros;
extern const char *const kQ_TagsCTeCompPrest;
extern const char *const kQ_TagsCTeCarga;
extern const char *const kQ_TagsCTeSeguro;
extern const char *const kQ_CTeDocAnteeriorEmissor;
extern const char *const kQ_CteDocAnterior;
extern const char *const kQ_TagsCTeDocMultimodal;
extern const char *const kQ_TagsCTeComplemento;
// The components of one complement (:ID_CTE_COMPLEMENTO).
extern const char *const kQ_TagsCTeComplementoCompPrest;
extern const char *const kQ_TagsCTeValePedagio;
extern const char *const kQ_TagsCTeMotoristas;
// The billing addresses of the CT-e's service taker; the frame's Q_EnvEmail.
extern const char *const kQ_EnvEmail;
} // namespace orvik::edoc::tx2cte
