#pragma once
// TF_Nota_Faturada_Detalhe_Impressao ("Detalhe Nota Faturada"): prints the
// boletos of the open receivable titles of outgoing notes, either the notes of
// a shipping list or one standalone note. The user selects notes, a bank and a
// base date; "&Imprimir" hands a prepared title query and the form's text page
// to the bank's dot-matrix routine (print-routine registry), "Impressão a
// &Laser" draws each title's nosso número, checks the account's range and
// prints the boleto through the boleto layout or the boleto component
// (UTILIZA_COBREBEMX). Which button is offered is the company's
// IMPRIME_BOLETO_LASER. Opened only through the two openers below.
#include "framework/ui/U_Filter.h"
#include "receivables/boleto/ComponenteBoleto.h"
#include "receivables/boleto/LayoutBoleto.h"

#include <QVariant>
#include <functional>

class QCheckBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
class TNumEdit;
class TcxDateEdit;
namespace report {
class RDprint;
}
} // namespace orvik

class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(QWidget *owner = nullptr);

    // Set by the opener: the standalone-note statements (true) or the shipping-list ones.
    bool PorNotaAvulsa = false;

    QString Calculo_Mora;
    QString Calculo_Multa;
    QString NumeroBoletoTitulo;
    QString Metodo_Faturamento;
    QString RamoAtividade;
    double Codigo_Banco = 0;
    QVariant CaminhoExe;
    QString clausula_in;
    QString sql_impressao_boleto;
    QString sql_boleto_laser;
    QString sql_boleto_avulso;
    QVariant Banco_Correspondente;
    double banco_NN = 0;
    double sequencial_conta = 0;
    double banco = 0;
    double Empresa = 0;

    orvik::Query *Q_Nota = nullptr;
    orvik::DataSource *DS_Nota = nullptr;
    orvik::Query *Q_Indice = nullptr;
    orvik::Query *Q_Impressao_Boleto = nullptr;
    orvik::Query *Q_Impressao_Boleto_Laser = nullptr;
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_DadosCedente = nullptr;
    orvik::Query *Q_AgenciaBoleto = nullptr;
    orvik::Query *Q_Observacao_Banco = nullptr;
    orvik::Query *Q_ParametrosFinanceiro = nullptr;
    orvik::Query *Q_SequenciaBoleto = nullptr;

    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *B_Sair = nullptr;
    orvik::SpeedButton *B_Imprimir = nullptr;
    orvik::SpeedButton *B_Laser = nullptr;
    orvik::TNumEdit *E_Banco = nullptr;
    QLabel *L_Banco = nullptr;
    orvik::SpeedButton *B_PesquisaBanco = nullptr;
    orvik::TcxDateEdit *AdrockDateTimeEdit1 = nullptr;
    orvik::TNumEdit *E_NumeroBoleto = nullptr;
    orvik::TNumEdit *E_ConfirmaBoleto = nullptr;
    QCheckBox *CB_SelecionarTodos = nullptr;

    // The text page handed to the dot-matrix routines.
    orvik::report::RDprint *RDprint1 = nullptr;
    // The layout filled per laser title (starts from its initial values for every title).
    receivables::boleto::TLayoutBoleto gbBoleto;

    // The three note-list statements an opener puts into Q_Nota.
    static QString SqlNota();
    static QString SqlNotaMarchant();
    static QString SqlNotaAvulsa();
    static QString SqlImpressaoBoleto(bool avulsa);
    static QString SqlBoletoLaser(bool avulsa);

    void FormShow(QObject *Sender) override;
    void B_ImprimirClick(QObject *Sender);
    void B_LaserClick(QObject *Sender);
    void E_BancoExit(QObject *Sender);
    void B_PesquisaBancoClick(QObject *Sender);
    void CB_SelecionarTodosClick(QObject *Sender);

    // True when the account's nosso-número range is used up; shows the range message when due.
    bool AcabouFaixaNN(const QVariant &CodigoBanco, const QVariant &SeqContaCorrente);
    // The observation with its tags replaced for the title.
    QString AplicaTagsObservacao(const QString &Observacao, double Titulo, double DescontoAbatimento,
                                 double ValorMulta);

    // One title of the laser run, Q_Impressao_Boleto_Laser on its row.
    void PreencheBoletoPacote();       // fills gbBoleto and prints it
    void ImprimeBoletoComponente();    // through the boleto component

private:
    void AbreNotas();
    bool ColetaNotas();   // the selected notes into scratch key 0 (false: none)
    QString NossoNumero(double titulo);
};

// A bank's dot-matrix routine (PROCEDURE_IMPRIME_BOLETO, print-routine
// registry) is called with this form, its Q_Impressao_Boleto prepared but not
// opened and its RDprint1, and the bank's code.

// Openers: the form for a shipping list of company `empresa` (distribution
// mode: the notes' own customers) and for one standalone note.
void ImprimeBoletosRomaneio(QWidget *owner, double empresa, double romaneio, bool distribuicao);
void ImprimeBoletosNotaAvulsa(QWidget *owner, double empresa, double notaSaida);

namespace notes_out::boleto {
// Where a filled layout goes: the layout's own print unless a test installed
// another; returns the one it replaces (an empty function: the layout's own).
using ImpressaoLayout = std::function<void(const receivables::boleto::TLayoutBoleto &)>;
ImpressaoLayout SetImpressaoLayout(ImpressaoLayout impressao);
void ImprimeLayout(const receivables::boleto::TLayoutBoleto &boleto, QWidget *owner);
} // namespace notes_out::boleto

extern TF_Nota_Faturada_Detalhe_Impressao *F_Nota_Faturada_Detalhe_Impressao;
