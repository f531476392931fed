#pragma once
// TF_ParametrosCompraGado: the list of the per-company cattle purchase
// parameters. It opens the editor for new, alter and delete, fills a new
// row's defaults and runs the save checks before a row is posted.
#include "params/C_ParametrosCompraGado.h"

class TF_ParametrosCompraGadoDetalhe;

// Grant or revoke of the freight additional-value permission.
enum TPermissaoUsuario { puIncluir, puExcluir };

class TF_ParametrosCompraGado : public TCF_ParametrosCompraGado {
    Q_OBJECT
public:
    explicit TF_ParametrosCompraGado(QWidget *owner = nullptr);
    ~TF_ParametrosCompraGado() override;

    void FormShow(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    virtual void MainTableAfterInsert(orvik::Query &DataSet);
    virtual void MainTableBeforePost(orvik::Query &DataSet);
    void MainTableAfterPost(orvik::Query &DataSet) override;
    void MainTableAfterOpen(orvik::Query &DataSet) override;

    // Called by the editor.
    void HabilitaDesabilitaCheckLote();
    void AtualizaPermissaoUsuarioValorAdicionalFrete(const QString &Username, TPermissaoUsuario Permissao);

private:
    bool CategoriaJaParametrizada(const QVariant &Categoria, const QVariant &Empresa, const QString &Onde,
                                  const QString &Rotulo);
    bool CategoriaEntradaInativa(const QVariant &Categoria);
    bool EmpenhoValido(const QVariant &Empenho, const QVariant &Empresa);
    // The Funrural DANFE texts of the current row, written after the row itself.
    void GravaTextosDanfe();
};

// The list window opened by the library's export.
extern TF_ParametrosCompraGado *F_ParametrosCompraGado;
