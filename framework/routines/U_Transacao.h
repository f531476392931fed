#pragma once
// Transactions of the electronic-document forms' own connections. Callers
// start one only when the connection has none open, and commit or roll back
// only when one is open.
#include <cstdint>

namespace orvik {
class Database;
}

// The transaction descriptor the callers fill; only the isolation level is read.
struct TTransactionDesc {
    std::int32_t TransactionID = 0;
    std::int32_t GlobalID = 0;
    std::int32_t IsolationLevel = 0;
};

// Isolation levels of the descriptor.
enum TTransIsolationLevel : std::int32_t {
    xilREADCOMMITTED = 0,
    xilREPEATABLEREAD = 1,
    xilDIRTYREAD = 2, // the server reads only committed rows anyway
    xilCUSTOM = 3,    // the server's default
};

// Starts a transaction with the descriptor's isolation level.
void IniciaTransacaoFD(orvik::Database &Conexao, const TTransactionDesc &Descritor);
void ConfirmaTransacaoFD(orvik::Database &Conexao);
// The descriptor is not read.
void DesfazTransacaoFD(orvik::Database &Conexao, const TTransactionDesc &Descritor);
