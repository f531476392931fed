#pragma once
// TF_ItemFaturamentoDetalheNotasFiscais: one note of the settlement editor's
// notes grid: a note the rancher issued (picked from the order's producer
// notes), its complement (typed, with its species lines and complement
// category) or an own note numbered now with its items. The kind decides
// which fields apply; a valid access key fills model, series and number; the
// note's value must match its lines. An existing note shows read-only and
// every way of leaving it stores nothing.
#include "settlement/C_ItemFaturamentoDetalheNotasFiscais.h"

class TF_ItemFaturamentoDetalhe;
class TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento;

class TF_ItemFaturamentoDetalheNotasFiscais : public TCF_ItemFaturamentoDetalheNotasFiscais {
    Q_OBJECT
public:
    explicit TF_ItemFaturamentoDetalheNotasFiscais(TF_ItemFaturamentoDetalhe *owner = nullptr);

    // The editor whose current note this dialog edits.
    TF_ItemFaturamentoDetalhe *Editor = nullptr;
    TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento *F_EspecieComplemento = nullptr;

    // Access key of the last producer note picked; the dialog was left with "Sair".
    QString ChaveAcessoNotaProdutor;
    bool SaidaSemGravar = false;

    void FormCreate(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    void B_SairClick(QObject *Sender) override;
    virtual void cxDBRadioTipoNotaClick(QObject *Sender);
    virtual void b_NumeroNotaClick(QObject *Sender);
    virtual void DBLookupComboBox1CloseUp(QObject *Sender);
    virtual void DBEdit10ChaveAcessoExit(QObject *Sender);
    virtual void DBEditBaseCalculoEnter(QObject *Sender);
    virtual void DBEditValorEnter(QObject *Sender);
    virtual void DBEditCategoriaExit(QObject *Sender);
    virtual void b_CategoriaEntradaClick(QObject *Sender);
    virtual void DBEditCategoriaComplementoExit(QObject *Sender);
    virtual void btnCategoriaComplementoClick(QObject *Sender);
    virtual void b_adicionaEspecieClick(QObject *Sender);
    virtual void b_alteraEspecieClick(QObject *Sender);
    virtual void b_excluiEspecieClick(QObject *Sender);
    virtual void Q_EspecieComplementoAfterInsert(orvik::Query &DataSet);
    virtual void Q_EspecieComplementoAfterOpen(orvik::Query &DataSet);

    // For "C" and "P" with a value: the lines' total and the value, each cut
    // to cents, must be equal; false after the warning.
    bool ValidaTotalEspecies();
    // The producer note takes the model, access key and species of the note.
    void atualizaNotafiscalProdutor();
    void AbreEspecies();

private:
    orvik::Query &Nota() const;
    QString Tipo() const;
    bool Editando() const;
    // The model rule of a "J" or "C" note.
    void RegraModelo();
    void SugereValor(const char *campo);
    void MostraTotalEspecies();
};

extern TF_ItemFaturamentoDetalheNotasFiscais *F_ItemFaturamentoDetalheNotasFiscais;
