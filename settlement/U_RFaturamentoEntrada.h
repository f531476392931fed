#pragma once
// TF_RFaturamentoEntrada: the financial documents of the settlement header's
// current settlement: one rural promissory note (classic or contract layout),
// promissory note or receipt per payment line "C" with a payable, two copies
// on each A4 page; Spanish wording for a company of country 5860.
#include "settlement/C_RFaturamentoEntrada.h"

#include <QList>

class TF_FaturamentoDetalhe;

namespace orvik {
class Query;
}

class TF_RFaturamentoEntrada : public TCF_RFaturamentoEntrada {
    Q_OBJECT
public:
    TF_RFaturamentoEntrada(QWidget *owner, TF_FaturamentoDetalhe *cabecalho);

    TF_FaturamentoDetalhe *Cabecalho = nullptr;
    orvik::Query *Q_Empresa = nullptr;
    orvik::Query *Q_Linhas = nullptr;
    orvik::Query *Q_Contrato = nullptr;

    bool v_utiliza_npr_contrato = false;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    // Running total of the receipt amounts printed.
    double valor = 0;
    // Payment lines of the settlement, any situation.
    int quantidade_linhas = 0;
    // The nature of operation kept for the note print.
    QVariant natureza_operacao;

    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;
    // Issuer fields and contract box by the chosen document.
    void HabilitaBotao();
    bool Espanhol() const;

    // The incoming note `nota` through the print routine named by CONFIG_ORVIK
    // IMPRIME_NOTA_ENTRADA_GADO; a routine that cannot be bound ends in an error message.
    void ImprimeNota(double nota);
    // The order's producer-note numbers for the settlement's property and
    // rancher, runs of consecutive numbers as "first a last", joined by " e ".
    QString Concatena_NFP(double ordem);
    static QString ConcatenaNumeros(QList<qint64> numeros);
    // `valor` truncated to cents.
    static double Truncar(double valor);

private:
    void Imprime(QObject *Sender);
    // False (after the warning) when the company's parameters have no ICMS group.
    bool GrupoIcmsConfigurado(bool avisa);
    double Acerto() const;
    double Empresa() const;
    QString EspecieOrdem() const;
    // The receipt's payment phrase of one copy.
    QString FraseRecibo(bool primeiraVia);
};

extern TF_RFaturamentoEntrada *F_RFaturamentoEntrada;
