#pragma once
// TF_DisponibilidadeCaixaDetalhe: the cash of the daily purchase limits for
// the next seven working days of a company from a base date. A caller creates
// it, may set vCodigoEmpresa and the base date, calls B_LocalizaClick, shows
// it modally and frees it.
#include "purchase/C_DisponibilidadeCaixaDetalhe.h"

class TF_DisponibilidadeCaixaDetalhe : public TCF_DisponibilidadeCaixaDetalhe {
    Q_OBJECT
public:
    explicit TF_DisponibilidadeCaixaDetalhe(QWidget *owner = nullptr);

    // The company shown; the current company until a caller sets it.
    double vCodigoEmpresa = 0;

    void FormCreate(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    // A base date before today goes back to today.
    virtual void cxDatalInicioVigenciaPropertiesEditValueChanged(QObject *Sender);
    virtual void Q_AlcadaCompraDiariaAfterOpen(orvik::Query &DataSet);
};
