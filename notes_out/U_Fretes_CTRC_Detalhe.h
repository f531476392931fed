#pragma once
// TF_Fretes_CTRC_Detalhe ("Detalhes Fretes"): edits the current bill of its
// owner, the bill list (F_Fretes_CTRC), through the list's own query; saving
// posts that query, so the list's checks run. It numbers a new bill, fills
// parties, places and vehicle by lookups, computes the freight value, base,
// ICMS and total (CalculoFrete.h), derives the CFOP from the states, and keeps
// the notes carried (TF_Frete_CTRC_Nota edits one at a time).
#include "notes_out/C_Fretes_CTRC_Detalhe.h"

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

class TF_Fretes_CTRC_Detalhe : public TCF_Fretes_CTRC_Detalhe {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC_Detalhe(QWidget *owner);

    double Valor_Frete = 0;
    bool InicForm = false;
    double v_old_id_preco_frete = 0;
    double v_old_natureza_carga = 0;
    double v_new_natureza_carga = 0;

    TF_Frete_CTRC_Nota *F_Frete_CTRC_Nota = nullptr;

    TF_Fretes_CTRC &Lista() const;
    // Brings tab `aba` to the front and focuses the control of `campo`.
    void MostraCampo(int aba, const QString &campo);

    void FormCreate(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    void FormShow(QObject *Sender) override;

    void Calcula_Total();
    void Frete_Natureza_Operacao(int QuemPaga, const QString &UF_Remetente, const QString &UF_Destinatario);
    void HabilitaBotoesVeiculo(bool habilita);
    void EscolhePropriedade(QObject *botao);
    void AbreNotas();

    // Exits of the fields.
    void SaiPrecoFrete();
    void EntraValorFrete();
    void SaiAliquota();
    void SaiSituacaoTributaria();
    void SaiNaturezaCarga();
    void SaiRemetente();
    void SaiDestinatario();
    void SaiConsignatario();
    void SaiPropriedadeRemetente();
    void SaiPropriedadeDestinatario();
    void SaiCidade(const QString &campoChave, orvik::TDBText *texto, const QString &campoTexto,
                   const QString &campoUf);
    void SaiVeiculo();
    void SaiUFPlaca();
    void SaiTransportadora();
    void SaiMotorista();
    void SaiEmissao();
    void AplicaPropriedadeRural();
    void InsereObservacaoPadrao();
    void CondicoesEspeciais();

    // Notes carried.
    void B_IncluiNotaClick();
    void B_AlteraNotaClick();
    void B_ExcluiNotaClick();

private:
    orvik::Query &Frete() const;
    bool FreteNovo() const;
    void Pesquisa(const QString &sql, int resultado, int pesquisa, const QString &campo,
                  const std::function<void()> &depois, const QVariantMap &params = {});
    QString m_ufRemetente;
};
