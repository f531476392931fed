#pragma once
// TF_Nota_Avulsa: the standalone outgoing notes (origin 'M') of a company
// over a period, by status. Its note editor (TF_Nota_Avulsa_Detalhe) edits the
// list's query, so the list owns the new note's defaults, the checks before a
// note is stored, the issued state of a manual note and the numbering of a
// note by its category (ValidarCategoria_ComValidacao / _SemValidacao). A
// number the system proposed is taken again inside the save under the
// company's numbering lock (orvik_mat.trava_numeracao_nota). The settlement
// opens the list hidden on its return note (JanelasNotasSaida).
#include "notes_out/avulsa/C_Nota_Avulsa.h"

#include <QColor>
#include <QVariant>

class TF_Nota_Avulsa_Detalhe;
class TF_Nota_Faturada;

class TF_Nota_Avulsa : public TCF_Nota_Avulsa {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa(QWidget *owner = nullptr);

    // The company's NF-e settings (UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR).
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    // INCIDE_ISS of the current note (read by the editor).
    double Incide_ISS = 0;

    TF_Nota_Avulsa_Detalhe *Detalhe() const { return m_detalhe; }
    // The invoiced-note list created hidden with the list (the duplicate print reads it).
    TF_Nota_Faturada *NotaFaturada() const { return m_faturada; }
    // The company in the company box (0 when none).
    int EmpresaSelecionada() const;
    // Reads the NF-e settings of `empresa`.
    void LeConfiguracaoNFe(int empresa);
    // The captions and colours of the six status boxes.
    void CaptionsSituacao();

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormDestroy(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    virtual void B_LocalizaClick(QObject *Sender);
    virtual void b_eDocClick(QObject *Sender);
    virtual void b_cancelaClick(QObject *Sender);
    // Duplicate print of the current note: the routine "imprime_duplicata"
    // names in the print-routine registry, given the invoiced-note list.
    virtual void b_imprime_duplicataClick(QObject *Sender);
    // The boleto print of the current note (notes_out/boleto).
    virtual void b_imprime_boletoClick(QObject *Sender);
    // Release for a new print: the selected issued notes back to 'G'.
    virtual void SpeedButton1Click(QObject *Sender);
    void ReabreMantendoPosicao();
    void HabilitaBotoes();

    // Numbering of the current note by its category.
    void ValidarCategoria_ComValidacao();
    void ValidarCategoria_SemValidacao();
    // The next number of the note's company, species and series, marked as
    // the system's (taken again when the note is stored); DesmarcaNumero drops
    // the mark when the number is the user's or the stored one again.
    void NumeraPorEspecieSerie();
    void DesmarcaNumero();

    virtual void Q_Nota_SaidaBeforeOpen(orvik::Query &DataSet);
    virtual void Q_Nota_SaidaAfterInsert(orvik::Query &DataSet);
    virtual void Q_Nota_SaidaBeforePost(orvik::Query &DataSet);
    virtual void Q_Nota_SaidaBeforeDelete(orvik::Query &DataSet);

private:
    // How the current number was given, so the save can take it again under the lock.
    enum class Regra { Nenhuma, Gerador, GeradorEspecifico, Chave, MaximoEspecieSerie, MaximoNF, MaximoSemValidade };
    void Numera(Regra regra, const QVariantMap &contexto);
    double ProximoNumero(Regra regra, const QVariantMap &contexto) const;
    QColor CorSituacao(const QString &situacao) const;
    [[noreturn]] void Para(const QString &mensagem, QWidget *foco = nullptr);
    TF_Nota_Avulsa_Detalhe *m_detalhe = nullptr;
    TF_Nota_Faturada *m_faturada = nullptr;
    Regra m_regra = Regra::Nenhuma;
    QVariantMap m_contexto;
    QVariant m_numeroProposto;
    QVariant m_totalLido;
    QVariant m_categoriaLida;
};

extern TF_Nota_Avulsa *F_Nota_Avulsa;
