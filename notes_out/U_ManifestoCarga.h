#pragma once
// TF_ManifestoCarga: the cargo manifests of a company. A manifest is
// generated ('G') when first stored, printed ('I') by "&Imprime" once a job
// with rows closed without error, cancelled ('C') by "Cancelar" and returned
// to 'G' by "Liberar". Editing, printing and deleting are offered for 'G'.
//
// The bill list starts a manifest for its current bill:
//   auto *m = orvik::CreateForm<TF_ManifestoCarga>(lista);
//   m->IniciaDoFrete(empresa, idFrete, numeroCtrc);   // the detail opens on a new manifest
//   m->Free();
#include "notes_out/C_ManifestoCarga.h"

#include <QVariant>

class TF_ManifestoCargaDetalhe;

class TF_ManifestoCarga : public TCF_ManifestoCarga {
    Q_OBJECT
public:
    explicit TF_ManifestoCarga(QWidget *owner = nullptr);

    // 1 while the bill list's "&Manifesto" started the list; the new manifest
    // then shows `NumeroFrete` and belongs to bill `ChaveFrete`.
    int frete = 0;
    QVariant NumeroFrete;
    QVariant ChaveFrete;

    void FormShow(QObject *Sender) override;
    // Re-runs the list with the company and state boxes.
    void Atualizar();
    void HabilitaBotoes();
    // Company, manifests, then a new manifest of the bill `chave` (number `numeroCtrc`).
    void IniciaDoFrete(int empresa, const QVariant &chave, const QVariant &numeroCtrc);
    int EmpresaSelecionada() const;

    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    void B_PrintClick(QObject *Sender) override;
    virtual void B_CancelarClick(QObject *Sender);
    virtual void B_LiberarClick(QObject *Sender);

    virtual void Q_ManifestoCargaAfterInsert(orvik::Query &DataSet);
    virtual void Q_ManifestoCargaBeforePost(orvik::Query &DataSet);

private:
    void ComDetalhe(const std::function<void(TF_ManifestoCargaDetalhe &)> &acao);
};

extern TF_ManifestoCarga *F_ManifestoCarga;
