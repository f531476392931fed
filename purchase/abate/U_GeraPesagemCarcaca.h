#pragma once
// TF_GeraPesagemCarcaca: fills the carcass weighings of the order editor's
// current lot without a scale. A run draws two half weights per head around
// the mean (half-kilogram steps), classifies each carcass among the active
// classes of the species and of the order's company, marks every carcass with
// the company's generated quality and typification and gives the lightest
// 30 % the other qualities. It adds to the lot's weighings or overwrites them;
// the run, the lot's start and the rotation are one transaction with its audit
// row, and an undo removes exactly the rows the last added run wrote.
#include "purchase/abate/C_GeraPesagemCarcaca.h"

#include <QDateTime>
#include <functional>

class TF_OrdemCompraDetalhe;

namespace orvik {
class Query;
}

class TF_GeraPesagemCarcaca : public TCF_GeraPesagemCarcaca {
    Q_OBJECT
public:
    // Works on `editor`'s current lot (the editor outlives it).
    explicit TF_GeraPesagemCarcaca(TF_OrdemCompraDetalhe *editor, QWidget *owner = nullptr);

    int quantidade_cabecas = 0;
    double ValorPercentual = 0;
    double peso_minimo = 0;
    double peso_maximo = 0;
    double ValorRandomico = 0;
    double ValorCalculado = 0;
    int numero_carcaca = 0;

    // A uniform integer in 0 .. n-1 (seeded from the clock); tests may replace it.
    std::function<int(int)> Random;

    // A weight brought to half kilograms: a whole number stays, a fraction
    // above one half goes to the next whole number, any other to the half.
    static double MeioQuilo(double peso);

    void FormShow(QObject *Sender) override;
    virtual void B_ExecutaClick(QObject *Sender);
    virtual void B_DesfazerClick(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void NumEdit1Exit(QObject *Sender);
    virtual void NumEdit3Exit(QObject *Sender);

    // Inserts `quantidade_cabecas` weighings of this run.
    void GeraPesagens();
    // Overwrites the lot's weighings from the oldest, `quantidade_cabecas` of them.
    void SobrepoeCarcacas();
    // The lightest 30 % of this run's carcasses take the other qualities.
    void UpdateCarcacas();

    double Lote() const { return m_lote; }
    // The run the undo would remove (0: none).
    double UltimaExecucao() const { return m_execucao; }

private:
    // Draws the two halves of one carcass into `peso1`, `peso2`.
    void sorteia(double &peso1, double &peso2);
    double classe(double total) const;
    // The values of one carcass of this run (class, numbers, weights, grading) into `q`.
    void carcaca(orvik::Query &q, double peso1, double peso2);
    // Starts a run: its audit row; returns its id.
    double registraExecucao(const QString &modo);
    void atualizaInicio();
    double previstas() const;

    TF_OrdemCompraDetalhe *m_editor;
    double m_lote = 0;
    double m_empresa = 0;
    double m_previstas = 0;
    double m_execucao = 0;
    double m_qualidade = 24;
    double m_tipificacao = 54;
    QDateTime m_inicio;
};
