#pragma once
// What programs outside this system record and the flows rely on: the cattle
// yard's receiving of an order's cattle into the pens of its lot, with the
// rancher's producer note that came with them, and the treasury's payment of
// a payable title. No window of this system writes them; they are written
// here as those programs do, through the library's connection, each in one
// transaction.
#include <QDate>
#include <QList>
#include <QString>

namespace flows {

struct CabecasRecebidas {
    int especie = 0;
    int cabecas = 0;
};

// The yard's receiving of `ordem` from its property into one pen of `lote`,
// with the rancher's producer note `notaProdutor` of `valorNota` (a legal
// entity's NF-e when `chaveAcesso` is given, else a producer's paper note)
// and its items, the heads of each species; the order becomes received
// ("RE"). Gives the receiving's key.
int RegistraRecebimentoGado(int ordem, int lote, const QList<CabecasRecebidas> &cabecas, const QString &curral,
                            const QString &notaProdutor, double valorNota, const QString &chaveAcesso = {});

// The treasury's payment of `valor` of payable title `titulo` on `data`, by
// the title's payment instruction `instrucao` when given (0: none). Gives the
// payment row's key.
int RegistraPagamento(int titulo, double valor, const QDate &data, int instrucao = 0);

} // namespace flows
