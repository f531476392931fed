#pragma once
// TF_eDocImpressaoBoleto, the boleto engine: an invisible form that callers
// create, set and release. It draws the nosso número of each open bank
// collection title (the titles under scratch key 10, or the titles of the
// outgoing notes under key 9), lays the boleto out by the bank's rules, keeps
// the PDF and its texts as the title's boleto history, queues the boleto
// e-mail, and merges the run's files into one document that it prints or
// opens. A stored boleto is reused unless a new one is asked for. The form also
// carries the trade-bill report of the notes under scratch key 8.
//
//   auto *f = orvik::CreateForm<TF_eDocImpressaoBoleto>();
//   f->Empresa = 1;
//   InsereClausulaIn(10, titulo);
//   f->GerarBoleto("M", "V", 0, QDate::currentDate(), {}, true, true, false);
//   f->Free();
//
// Messages of a run follow one rule: with ImpressaoBoletoPelaTelaTituloReceber
// they are raised to the caller (orvik::Error); otherwise they are shown as an
// error and the run ends silently (orvik::Abort).
#include "framework/db/Errors.h"
#include "framework/ui/U_Filter.h"
#include "receivables/boleto/LayoutBoleto.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class QTemporaryDir;

namespace orvik {
class Query;
} // namespace orvik

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// A print routine of the trade bills named in the configuration that the
// library does not hold.
class ErroCarregandoDll : public orvik::Error {
public:
    using orvik::Error::Error;
};

class TF_eDocImpressaoBoleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoBoleto(QWidget *owner = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    double Empresa = 0;
    int Imprimir = 1;        // 0: the merged document is opened, not printed
    int Faturamento = 0;     // non-zero: no merged print at the end
    double ID_SERASA_PEFIN_ITEM = 0;   // non-zero: the boleto goes to the credit-bureau item
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool VDivergenciaHomologacao = false;
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;

    int EnviaBoletoApenasSeNaoExistir() const { return m_enviaApenasSeNaoExistir; }
    void setEnviaBoletoApenasSeNaoExistir(int valor) { m_enviaApenasSeNaoExistir = valor; }

    // The title query, its companion queries, and the trade bills.
    orvik::Query *Q_Boleto = nullptr;
    orvik::Query *Q_ParametrosFinanceiro = nullptr;
    orvik::Query *Q_ParametrosVenda = nullptr;
    orvik::Query *Q_Cedente = nullptr;
    orvik::Query *Q_DadosAgencia = nullptr;
    orvik::Query *Q_Observacao = nullptr;
    orvik::Query *Q_Duplicata = nullptr;
    orvik::Query *qryDadosEmail = nullptr;
    orvik::Query *qryEntidade = nullptr;

    // The layout; it keeps its fields from one title to the next.
    receivables::boleto::TLayoutBoleto Boleto;

    // The two texts of the title query: the standalone-note text (the manager
    // shows its NF-e or NFS-e page) and the general one.
    static QString SqlBoletoAvulso();
    static QString SqlBoletoGeral();

    bool GerarBoleto(const QString &Origem, const QString &Operacao, int OpcaoValor, const QDate &DataBase,
                     const QString &Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    // The newest stored boleto of the title written into the form's private
    // folder: its path, or "" when the title has none or writing fails.
    QString carregarBoleto(double SequencialTitulo);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    bool ImprimeBoletosGerados(const QStringList &Boletos);

    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString &Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);

    // The hidden "&Impressão" button: every boleto of the notes under scratch
    // key 9 printed or previewed at once, nothing stored.
    orvik::SpeedButton *B_ImpressaoLaser = nullptr;
    virtual void B_ImpressaoLaserClick(QObject *Sender);

    // The trade bills of the notes under scratch key 8 ("ppRpDuplicata": A4,
    // two copies a bill): opens Q_Duplicata; false when it has no row.
    bool AbreDuplicatas();
    // Writes them as a PDF, or shows them in the preview window.
    void ExportaDuplicatasPdf(const QString &Arquivo);
    void VisualizaDuplicatas();

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;

    // The instruction lines of a title as the history keeps them: from the
    // observation text cut at each "." when there is one, else from the
    // layout's instruction list; eight lines of at most 70 characters.
    static QStringList LinhasHistorico(const QString &Observacao, const QStringList &Instrucoes);
    // The portfolio printed for a bank (the row's CARTEIRA, CARTEIRA_IMPRESSAO,
    // COBRANCA_REGISTRADA and TIPO_COBRANCA_CARTEIRA).
    static QString Carteira(int Banco, const QVariantMap &Linha, const QString &MetodoFaturamento);
    static QString SqlDuplicata();
    static QString SqlDadosEmail();

    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;

private:
    struct Geracao {
        QString arquivo;          // the new PDF ("" when none was stored)
        bool gerado = false;
        bool falhaEmail = false;
    };
    void Mensagem(const QString &Texto);
    void AbreTitulos(const QString &Origem, int OpcaoValor, const QDate &DataBase, const QString &Ordem,
                     bool SomenteNFe = false);
    void VerificaPrimeiroTitulo(const QVariantMap &Primeira);
    void VerificaFaixa(const QVariantMap &Linha);
    void AbreParametros(const QVariantMap &Primeira);
    void AbreDadosAgencia(const QVariantMap &Linha);
    Geracao GeraTitulo(const QVariantMap &Linha, const QString &Origem, int OpcaoValor, const QString &Justificativa,
                       bool Email);
    void PreencheLayout(const QVariantMap &Linha, int OpcaoValor, const QString &NossoNumero, bool Laser);
    QString TextoObservacao(const QVariantMap &Linha, const QString &BancoCorrespondente, int &GeraVariaveis);
    bool Observacao(const QVariantMap &Linha, int OpcaoValor, const QString &BancoCorrespondente);
    QString SubstituiTags(const QString &Texto, const QVariantMap &Linha, int OpcaoValor, int GeraVariaveis);
    void TextosFixos(const QVariantMap &Linha, int OpcaoValor, bool ComObservacao, bool Laser, const QString &CnpjCedente);
    double ValorDescontoAbatimento(const QVariantMap &Linha) const;
    void ImprimeComponente(const QVariantMap &Linha, const QString &NossoNumero);
    void GravaHistorico(const QVariantMap &Linha, const QString &Origem, const QString &Justificativa,
                        const receivables::boleto::TLayoutBoleto::Arquivo &Arquivo, const QStringList &Linhas);
    QString Pasta();

    int m_enviaApenasSeNaoExistir = 0;
    bool ObservacaoValorAbatimento = false;
    bool ObservacaoDiasProtesto = false;
    QString m_observacao;   // the last title's observation after its tags
    std::unique_ptr<QTemporaryDir> m_pasta;
};
