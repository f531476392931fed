#pragma once
// TF_Fretes_CTRC: the road freight bills of a company, period and states.
// The bill detail (TF_Fretes_CTRC_Detalhe) edits this list's query, so the
// checks before a bill is stored live here (Q_FretesBeforePost). The list
// deletes pending bills, cancels printed ones, returns bills to pending,
// releases a bill for CT-e emission (with its titles, TF_Fretes_CTRC_Titulo)
// or for alteration. Each package call runs in a transaction of its own, one
// per bill: bills handled before a failure keep their changes.
//
//   auto *f = orvik::CreateForm<TF_Fretes_CTRC>(owner);
//   f->editar_frete = true;                          // keep the caller's filter
//   f->Q_Fretes->SQL.Add("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
#include "notes_out/C_Fretes_CTRC.h"

#include <QDateTime>
#include <QList>

#include <functional>

class TF_Fretes_CTRC_Detalhe;

class TF_Fretes_CTRC : public TCF_Fretes_CTRC {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC(QWidget *owner = nullptr);

    // Preset fields of invoicing mode (Faturamento), the caller's filter
    // (editar_frete), the print's mode and the title data of the last title step.
    bool Faturamento = false;
    bool editar_frete = false;
    bool Imprimir = false;
    QDate Emissao;
    QDateTime vencimento_pagar;
    QDateTime vencimento_receber;
    int Empresa = 0;
    int Seq_nota = 0;
    int Ent_Remetente = 0;
    int Tipo_Preco = 0;
    int Quem_Paga = 0;
    double Peso_Fatura = 0;
    double Total_Fatura = 0;
    double Qtd_Volumes = 0;
    double Peso_Frete = 0;
    double Nota_Saida = 0;
    QString Especie;
    QString Placa;
    QString Seq_Manifesto;
    QString sql_frete;
    QString objeto_custo;
    QString observacao;
    QString observacao_receber;
    QString objeto_custo_receber;
    QString especie_cobranca_receber;
    QString empenho_receber;
    QString empenho_pagar;

    // The freight classes of the bill under the cursor when the title step began.
    bool FreteColigada = false;
    bool FreteTerceiros = false;
    bool GeraTituloGeral = false;
    bool TitulosDevidos() const { return FreteColigada || GeraTituloGeral || FreteTerceiros; }

    // The number the detail proposed to the new bill; a homologation number
    // still equal to it is taken again when the bill is stored.
    double NumeroProposto = 0;

    // The detail form while an entry action runs.
    TF_Fretes_CTRC_Detalhe *F_Fretes_CTRC_Detalhe = nullptr;

    // The company of the company box (0 when none).
    int EmpresaSelecionada() const;
    // Keys of the selected bills in grid order (those whose SITUACAO passes `situacao`).
    QList<qint64> FretesSelecionados(const std::function<bool(const QString &)> &situacao = {}) const;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    // Re-runs the list with the company, period and state boxes.
    virtual void FiltrarTipo();
    // Reads the company parameters of the company in the box.
    void CarregaParametros();
    // The buttons that follow the current bill and the company parameters.
    void HabilitaBotoes();

    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    void B_PrintClick(QObject *Sender) override;
    virtual void B_VisualizaClick(QObject *Sender);
    virtual void B_CancelarClick(QObject *Sender);
    virtual void B_LiberarClick(QObject *Sender);
    virtual void B_ManifestoClick(QObject *Sender);
    virtual void B_Imprime_ManifestoClick(QObject *Sender);
    virtual void B_Liberar_EmissaoClick(QObject *Sender);

    virtual void Q_FretesAfterInsert(orvik::Query &DataSet);
    virtual void Q_FretesBeforePost(orvik::Query &DataSet);

    // Deletes the selected pending bills in one transaction after the question.
    void ExcluirFretes();
    // The title step for the bills `fretes` (the cursor's bill decides the
    // class): resets the title data, decides the classes and, when titles
    // are due, collects their data. False when the user or a check stopped it.
    bool EtapaTitulos(const QList<qint64> &fretes);
    // The title data as a print or release starts it: texts cleared, both due dates the server's now.
    void ReiniciaDadosTitulo();
    // Prints ("&Imprime", Imprimir) or previews ("&Visualiza") the selected bills
    // on the form, or hands them to the configured "imprime_ctrc" routine.
    void ImprimeFretes();
    // Generates the titles of the selected bills (print mode also marks them 'I').
    void GerarTitulosFrete(bool Impressao);
    void GerarTitulosFrete(bool Impressao, const QList<qint64> &fretes);

private:
    // Creates the detail owned by the list, runs `acao` and releases it.
    void ComDetalhe(const std::function<void(TF_Fretes_CTRC_Detalhe &)> &acao);
    void LiberarAlteracao();
    void LiberarEmissao();
    // The classes of one bill: {group freight, outside freight}.
    std::pair<bool, bool> ClasseFrete(qint64 frete);
    bool ParametroInt(const char *coluna, int valor) const;
    [[noreturn]] void Recusa(const QString &msg, int aba, const QString &campo, bool erro = false);
    bool ExigeSelecao();
    bool ExigeSelecaoManifesto(const QString &mensagem);
};

extern TF_Fretes_CTRC *F_Fretes_CTRC;
