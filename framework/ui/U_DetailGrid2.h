#pragma once
// TF_DetailGrid2: the older record editor. It works as TF_DetailGrid5 (entry
// operations over the caller's query, read-only mode without update right,
// one transaction per save with OnCommit inside) except that Novo and Grava
// are virtual: a derived editor that overrides Grava replaces the whole save,
// transaction included, for every path that saves (B_Grava, B_Novo, Ctrl+S
// and the question on closing). Grava writes the value being typed itself.
//
//   class TF_X_Detalhe : public TF_DetailGrid2 {
//       void Grava() override { ...; TF_DetailGrid2::Grava(); ... }
//   };
//   Editor->NovoRegistro(*MainTable);   // AlteraRegistro, ExcluiRegistro, ConsultaRegistro
#include "framework/ui/U_DetailGrid5.h"

class TF_DetailGrid2 : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget *owner = nullptr);

    // Entry operations; AlteraRegistro is the newer editor's.
    void NovoRegistro(orvik::Query &MTable);
    // Asks "Deseja excluir registro?" and deletes in a transaction on Yes.
    void ExcluiRegistro(orvik::Query &MTable);
    // Shows the record with saving disabled; the four save controls are
    // enabled again afterwards.
    void ConsultaRegistro(orvik::Query &MTable);

    virtual void Novo();
    virtual void Grava();
    // Only a data-aware edit holding the focus writes its value and runs its
    // exit handler once; any other control keeps the focus.
    void ExecutaOnExit();

    void FormCreate(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_NovoClick(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;

    void RetranslateUi() override;
};
