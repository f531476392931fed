#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade: the editor of one payment instruction of
// the title being edited. The title editor creates it once and opens it on its
// instruction query (NovoRegistro / AlteraRegistro, or in the returns
// wizard's mode directly after inserting or editing the row). Showing it picks
// the paying bank's tab (MostraTabBanco); leaving the bank code reads the
// bank's name and layout. In the returns wizard's mode "&Grava" applies the
// row at once, without a transaction.
#include "payables/C_Titulo_Pagar_Detalhe_Modalidade.h"

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TCF_Titulo_Pagar_Detalhe_Modalidade {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe *editor);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;

    TF_Titulo_Pagar_Detalhe *Editor;
    // LEIAUTE_PAGFOR of the paying bank ("CNAB 240" picks Bradesco's second tab).
    QString leiaute_pagfor;
    // The beneficiary's bank when the editor was shown.
    QVariant NovoCodBanco;

    // Shows only the tab of the row's paying bank, then its page.
    void MostraTabBanco();
    // The paying bank's boleto code into the row by its field map, then the grid again.
    void SetarCodBarraBoleto();
    // The boleto field grid into the row (every field with `todosCampos`, else the current one).
    void SetaValorCampoBoleto(bool todosCampos);
    // The page and panels of the row's bank and payment form, then the
    // beneficiary's, payer's and drawer's defaults from the title.
    void MostraFormaLancamento();
    // The Banco do Brasil list's item into the payment form and its defaults.
    void AplicaFormaLancamentoBB();
    // The Bradesco PAGFOR and HSBC lists.
    virtual void DBComboBox1Change(QObject *Sender);
    virtual void DBComboBox2Change(QObject *Sender);
    // The bills page of the row's bank: "B" the barcode is typed, "L" the four blocks.
    void ModoEntradaContasTributos(const QString &modo);
    // Social-security payment codes ("Código", "Descrição", "Tipo documento")
    // and Citibank branches ("Código", "Filial").
    struct LinhaGPS {
        const char *codigo, *descricao, *tipo;
    };
    static const std::vector<LinhaGPS> &CodigosGPS();
    static const std::vector<std::pair<const char *, const char *>> &FiliaisCitiBank();

    // Supplier-bank and boleto-code entry (U_Titulo_Pagar_Detalhe_Modalidade_Entrada.cpp).
    // A boleto page: its code field, layout group, boleto bank and bar-code type.
    struct PaginaBoleto {
        int banco = 0;
        bool pagfor = false;   // Bradesco's PAGFOR "Título de Terceiro"
        orvik::TEdit *codigo = nullptr;
        orvik::TRadioGroup *layout = nullptr;
        QLabel *labelCodigo = nullptr;
        orvik::SpeedButton *limpa = nullptr;
        orvik::TDBEdit *bancoBoleto = nullptr;
        orvik::SpeedButton *pesquisaBanco = nullptr;
        QLabel *nomeBanco = nullptr;
        orvik::TDBEdit *tipo = nullptr;
        orvik::SpeedButton *pesquisaTipo = nullptr;
        QLabel *descricaoTipo = nullptr;
    };
    std::vector<PaginaBoleto> PaginasBoleto;
    // The default bar-code type of a bank (CODIGO_BARRA_PADRAO 1), 0 when none.
    static int TipoCodBarPadrao(const QVariant &banco);
    // Leaving a credit page's supplier bank: the strict step (Sicoob, Sofisa,
    // Banrisul, Safra) or the credit step of the others.
    void BancoCreditoExit(AbaBancoModalidade &a);
    // The silent name step of Bradesco PAGFOR's credit (`dda` false) or DDA page.
    void BancoPagforNomeExit(bool dda);
    // Leaving a boleto page's bank: its name, then a newly typed bank's default type.
    void BancoBoletoExit(const PaginaBoleto &p);
    // Leaving the bar-code type: its description, then the boleto field grid.
    void TipoCodBarExit(const PaginaBoleto &p);
    void TipoCodBarPesquisa(const PaginaBoleto &p);
    // Leaving the code field: its length and check digits when the payment form asks.
    void CodigoBoletoExit(const PaginaBoleto &p);
    // Enter in the code field: the decoding.
    void CodigoBoletoEnter(const PaginaBoleto &p);
    // Bills with barcode: leaving block `bloco` (0 to 3) of the line checks it and,
    // with the four complete, builds the barcode; leaving the barcode decodes it.
    void BlocoContasExit(AbaBancoModalidade &a, int bloco);
    void CodBarContasExit(AbaBancoModalidade &a);
    // A scan of the serial reader: into the code field of the row's bank and
    // form (the bills page's barcode for form 11), not decoded.
    void ComDataPacketLeitorPacket(const QString &packet);
    // Social-security payment codes: the tax pages' code names its row or says
    // it is missing; HSBC's is silent. The Unibanco page picks the GPS code or
    // its document type from the editor's list.
    void CodigoPagamentoExit(AbaBancoModalidade &a);
    void CodigoPagamentoHSBCExit();
    void PesquisaCodigoPagamento(orvik::TDBEdit *campo, const std::function<void()> &passo);
    void PesquisaGPS(bool tipoDocumento);
    // The older lookup over `sql`, column `coluna` of the chosen row (null:
    // cancelled); a choice puts the row into edit.
    QVariant PesquisaLista(const QString &sql, int coluna, bool porPalavra);
    // Constant rows as the VALUES list of a lookup.
    static QString ValoresSql(const QList<QStringList> &linhas);
    // The bank lookup of a supplier-bank field; `passo` runs after a pick.
    void PesquisaBancoFornecedor(orvik::TDBEdit *campo, const std::function<void()> &passo);

    // Steps of the code entry (U_Titulo_Pagar_Detalhe_Modalidade_Entrada.cpp).
    virtual void BancoFornecedorPagforExit();
    virtual void BancoFornecedorHSBCExit(QWidget *campo);
    // The payment-form lists of Real, Unibanco, Citibank, Itaú, Santander and
    // Bradesco CNAB 240: the item's code and fields, then the page.
    virtual void dbFormaLancamentoRealChange(QObject *Sender);
    virtual void dbFormaLancamentoUnbChange(QObject *Sender);
    virtual void dbFormaLancamentoCtbChange(QObject *Sender);
    virtual void dbFormaLancamentoItauChange(QObject *Sender);
    virtual void dbFormaLancamentoSantanderChange(QObject *Sender);
    virtual void DBCBFormaLancamentoBradescoChange(QObject *Sender);
    // The Citibank branch's name from the editor's list, and its lookup.
    virtual void FilialCitiBankExit();
    void btnFilialCtbClick();
    // PIX keys: the key's length by its type (Itaú's key emptied by a new type),
    // the typing filter of phone and CPF/CNPJ keys, the checks on leaving it;
    // the clearing-house groups of Banrisul and Safra; Banrisul's "Dados Bancários".
    virtual void TipoChaveClick(AbaBancoModalidade &a);
    virtual void ChavePixExit(AbaBancoModalidade &a);
    virtual void CompensacaoClick(AbaBancoModalidade &a);
    void DadosBancariosBanrisul();
    void TamanhoChavesPix();
    // The beneficiary's bank: the stored row's, else the supplier's, else one of its active accounts.
    // Nothing when the title has no supplier.
    std::optional<QVariant> BancoPadraoFornecedor();
    // Banrisul, Safra, Sofisa and Sicoob: their lists read again for the row's
    // bank; the page each form shows; a new instruction's defaults when its
    // form changes; the lists' change handlers; the FGTS boxes.
    virtual void AbreListasBanco();
    virtual void MostraLayoutBanrisul();
    virtual void AplicaPadroesBanrisul();
    virtual void MostraLayoutSafra();
    virtual void AplicaPadroesSafra();
    virtual void MostraLayoutSofisa();
    virtual void AplicaPadroesSofisa();
    virtual void MostraLayoutSicoob();
    virtual void AplicaPadroesSicoob();
    virtual void cmbBanrisulModalidadeChange(QObject *Sender);
    virtual void cmbSafraModalidadeChange(QObject *Sender);
    virtual void cmbSofisaModalidadeChange(QObject *Sender);
    virtual void DBLkC_ModalidadeSicoobChange(QObject *Sender);
    virtual void PagamentoFGTSClick(QObject *Sender);

    void Grava() override;

    void FormShow(QObject *Sender) override;
    void B_GravaClick(QObject *Sender) override;
    // Leaving the bank code: the default beneficiary bank, the bank's name and layout.
    virtual void DBEdit2Exit(QObject *Sender);
    virtual void b_PesquisaBancoClick(QObject *Sender);
    // Reopens the serial reader with the station's parameters; no row leaves
    // it closed; a port that does not open shows why and the editor goes on.
    void AbreLeitorCodigoBarras();
    // "&Leitor": the port closed, its set-up dialog, the port opened again;
    // nothing of it is reported (the lamps show the port's state).
    virtual void B_LeitorClick(QObject *Sender);
    // The reader's lamps: each relabels its page's status label.
    virtual void ComLed1Change(QObject *Sender);
    virtual void ComLed2Change(QObject *Sender);
    virtual void ComLed3Change(QObject *Sender);
    virtual void ComLed4Change(QObject *Sender);
    virtual void ComLed5Change(QObject *Sender);
    virtual void ComLed6Change(QObject *Sender);
    virtual void ComLed7Change(QObject *Sender);
    virtual void ComLed8Change(QObject *Sender);
    virtual void ComLedSicoobChange(QObject *Sender);
    virtual void ComLedCtoSicoobChange(QObject *Sender);
    // "&Atualizar Fornecedor": after its question, the instruction's account
    // (or, for a PIX form of 237, 341, 41 and 637, its key) into the supplier's register.
    virtual void B_AtualizaCadFornClick(QObject *Sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void LigaEntrada();
    void LigaFormas();
    void LigaPix();
    void LigaListas();
    void listaModalidadeChange(AbaBancoModalidade &a);
    QString formaDaLista() const;
    void inicioLayoutLista(AbaBancoModalidade &a);
    void contaFornecedorEditavel(AbaBancoModalidade &a);
    void paginaBoletoLista(AbaBancoModalidade &a);
    void paginaTributoLista(AbaBancoModalidade &a, const QString &m);
    void paginaContasLista(AbaBancoModalidade &a);
    void compensacaoLista(AbaBancoModalidade &a, bool habilitada, const char *valor, bool escreveValor);
    void padroesLista(AbaBancoModalidade &a);
    QList<AbaBancoModalidade *> abasPix();
    // True when the key typed into a PIX key field is refused.
    bool FiltroChavePix(QObject *campo, QKeyEvent *e);

private:
    // Cleared whenever the bank tab is chosen (the database lists' choice).
    QString V_ModalidadePagamento;
    bool modoDevolucao() const;
    bool emEdicao() const;
    // The chosen item of a list; -2 when the row is not being edited.
    int itemForma(const AbaBancoModalidade &a) const;
    void limpa(std::initializer_list<const char *> campos);
    void escreve(const char *campo, const QVariant &valor);
    // Itaú and Bradesco: the supplier's key for 45, no account for 45 and 47.
    void padroesPix(const QString &m);
    AbaBancoModalidade *abaDoBanco(int banco);
    // The page, code field and layout group of the bank's boleto (nullptr: none).
    orvik::TRadioGroup *grupoLayout(int banco) const;
    orvik::TEdit *campoCodigo(int banco) const;
    void MontaGradeCamposBoleto();
    void formaBrasil(const QString &m);
    void formaSantander(const QString &m);
    void formaBradescoPagfor(const QString &m, bool lista);
    void paineisTributo(AbaBancoModalidade &a, const QString &m);
    void formaBradesco240(const QString &m);
    void formaItau(const QString &m);
    void formaReal(const QString &m);
    void formaUnibanco(const QString &m);
    void formaCitiBank(const QString &m);
    void formaHSBC(int item, bool lista);
    void padroesFavorecido();
    // 6.173: the layout group of a boleto page, the PAGFOR DOC/TED purpose.
    void TipoLayoutClick(orvik::TRadioGroup *grupo, QLabel *label);
    void rgTipoDocTedClick();
    void rgTipoDocTedExit();
    void rgFinalidadeDocExit();
    bool m_montandoGrade = false;
    bool m_valorTravado = false;   // by a Bradesco PAGFOR form
    // The bank tabs, by paying bank.
    QList<QWidget *> abasBanco() const;
};

extern TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade;
