#pragma once
// TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento: one species line
// of a settlement's complement or own note. With a complement category the
// line is a value alone (its total typed); otherwise it counts heads: the
// whole heads times the unit value make the total.
#include "settlement/C_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"

class TF_ItemFaturamentoDetalheNotasFiscais;

class TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento
    : public TCF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento {
    Q_OBJECT
public:
    explicit TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(TF_ItemFaturamentoDetalheNotasFiscais *owner);

    TF_ItemFaturamentoDetalheNotasFiscais *Notas = nullptr;
    // NOTA_COMPLEMENTO of the note's own category.
    bool CategoriaNotaComplemento = false;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_GravaClick(QObject *Sender) override;
    virtual void DBEditEspecieExit(QObject *Sender);
    virtual void b_especieClick(QObject *Sender);
    virtual void DBEditQuantidadeExit(QObject *Sender);
    virtual void DBEditValorUnitarioExit(QObject *Sender);

    // Whole heads × unit value, or the unit value alone without heads.
    void CalculaValorTotalEspecie();
    // The species of the settlement's lots and the early-steer species, or
    // the one given; its description ("" when not offered).
    QString PesquisaEspecieComplemento(double especie);
    // A line needs heads unless the category is a complement's (or the note is "C").
    bool ValidaQuantidadeEspecie();
};
