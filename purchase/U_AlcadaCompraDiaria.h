#pragma once
// TF_AlcadaCompraDiaria: the daily purchase limits of one company, a day per
// row with its planned cash, what is bought and invoiced on it and the cash
// still available. Its editor is TF_AlcadaCompraDiariaDetalhe.
#include "purchase/C_AlcadaCompraDiaria.h"

class TF_AlcadaCompraDiariaDetalhe;

class TF_AlcadaCompraDiaria : public TCF_AlcadaCompraDiaria {
    Q_OBJECT
public:
    explicit TF_AlcadaCompraDiaria(QWidget *owner = nullptr);
    ~TF_AlcadaCompraDiaria() override;

    TF_AlcadaCompraDiariaDetalhe *Editor = nullptr;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    virtual void cbEmpresaCloseUp(QObject *Sender);
    virtual void view_CompraDiariaCellDblClick();
    virtual void MainTableNewRecord(orvik::Query &DataSet);
    virtual void MainTableBeforePost(orvik::Query &DataSet);
    void MainTableAfterOpen(orvik::Query &DataSet) override;

    // Bought and invoiced of a new day and the cash still available, while
    // MainTable is being inserted or edited.
    void CalculaValores();
    // The company picked in the list (0: the rows of every company).
    double EmpresaSelecionada() const;
};

// The library's daily purchase limits list (Ex_F_AlcadaCompraDiaria).
extern TF_AlcadaCompraDiaria *F_AlcadaCompraDiaria;
