#pragma once
// TDMKestrovaAPI: the integration clients' log statement. One instance at a
// time, in the process-wide reference DMKestrovaAPI, owned by the client that
// created it.
#include <QObject>

namespace orvik {
class Query;
}

class TDMKestrovaAPI : public QObject {
    Q_OBJECT
public:
    TDMKestrovaAPI();
    ~TDMKestrovaAPI() override;

    // PKG_INTEGRACAO_LOG.INSERIR_LOG with its nine parameters, on the library's connection.
    orvik::Query *Q_InsereLog = nullptr;
};

extern TDMKestrovaAPI *DMKestrovaAPI;
