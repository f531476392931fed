#include "framework/routines/U_Transacao.h"

#include "framework/db/Database.h"

void IniciaTransacaoFD(orvik::Database &Conexao, const TTransactionDesc &Descritor)
{
    Conexao.StartTransaction();
    const char *nivel = nullptr;
    switch (Descritor.IsolationLevel) {
    case xilREADCOMMITTED:
    case xilDIRTYREAD:
        nivel = "READ COMMITTED";
        break;
    case xilREPEATABLEREAD:
        nivel = "REPEATABLE READ";
        break;
    default:
        break;
    }
    if (!nivel)
        return;
    try {
        // Must be the transaction's first statement.
        Conexao.Execute(QStringLiteral("SET TRANSACTION ISOLATION LEVEL ") + QLatin1String(nivel));
    } catch (...) {
        Conexao.Rollback();
        throw;
    }
}

void ConfirmaTransacaoFD(orvik::Database &Conexao)
{
    Conexao.Commit();
}

void DesfazTransacaoFD(orvik::Database &Conexao, const TTransactionDesc &)
{
    Conexao.Rollback();
}
