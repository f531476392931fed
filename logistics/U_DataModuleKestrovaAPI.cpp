/*
 * Prepares the nine-parameter log call once, so that clients only bind values and execute it.
 */
#include "logistics/U_DataModuleKestrovaAPI.h"

#include "framework/db/Query.h"

TDMKestrovaAPI *DMKestrovaAPI = nullptr;

TDMKestrovaAPI::TDMKestrovaAPI()
{
    Q_InsereLog = new orvik::Query(this);
    Q_InsereLog->setObjectName("Q_InsereLog");
    Q_InsereLog->SQL.SetText(
        "CALL pkg_integracao_log.inserir_log(:p_id_integracao_recurso, :p_identificador, :p_chave, :p_situacao, "
        ":p_jsonenvio, :p_jsonretorno, :p_mensagemretorno, :p_resolve_pendencia, :p_id_kestrovaapi_contingencia)");
}

TDMKestrovaAPI::~TDMKestrovaAPI()
{
    // Cleared only when it still names this instance, so another one registered since then stays
    // reachable.
    if (DMKestrovaAPI == this)
        DMKestrovaAPI = nullptr;
}
