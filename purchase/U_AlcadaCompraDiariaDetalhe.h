#pragma once
// TF_AlcadaCompraDiariaDetalhe: the editor of one day of the daily purchase
// limits list (the list's current row). The day can be typed only in a new
// row; changing it, leaving the planned cash or Enter in it recomputes the
// amounts; saving and leaving search the list again.
#include "purchase/C_AlcadaCompraDiariaDetalhe.h"

class TF_AlcadaCompraDiaria;

class TF_AlcadaCompraDiariaDetalhe : public TCF_AlcadaCompraDiariaDetalhe {
    Q_OBJECT
public:
    explicit TF_AlcadaCompraDiariaDetalhe(TF_AlcadaCompraDiaria *lista, QWidget *owner = nullptr);

    TF_AlcadaCompraDiaria *Lista;

    void FormShow(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    void B_SairClick(QObject *Sender) override;
    virtual void cxDatalInicioVigenciaPropertiesEditValueChanged(QObject *Sender);
    virtual void edtCaixaPrevistoExit(QObject *Sender);
    virtual void edtCaixaPrevistoKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
};
