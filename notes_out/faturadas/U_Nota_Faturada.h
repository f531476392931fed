#pragma once
// TF_Nota_Faturada ("Notas Faturadas"): the outgoing notes invoiced for the
// shipping list that is current in the invoicing context (ContextoRomaneio).
// The buttons follow the current note after every scroll (AplicaRegrasLinha);
// "Liberar Notas" releases printed notes for a new print.
#include "framework/db/Query.h"
#include <QImage>
#include "framework/ui/U_EntryGrid2.h"

class QFile;
class QLabel;
class QFrame;
class TF_Faturamento_Nota_Saida;
class TF_Nota_Faturada_Volumes;

namespace orvik {
class DataSource;
class TDBGrid;
class UpdateSql;
}

class TF_Nota_Faturada : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada(QWidget *owner = nullptr);

    orvik::Query *Q_Nota_Fiscal = nullptr;
    orvik::UpdateSql *Upd_Nota_Fiscal = nullptr;
    orvik::DataSource *DS_Nota_Fiscal = nullptr;
    orvik::Query *Q_Total = nullptr;
    orvik::Query *Q_Peso_Romaneio = nullptr;
    orvik::Query *Q_Parametros = nullptr;
    orvik::Query *Q_VerificaBExcluir = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;

    QLabel *Label_Quantidade = nullptr;
    QLabel *Label_Peso = nullptr;
    QLabel *Label_Valor = nullptr;

    orvik::SpeedButton *B_Desfazer = nullptr;
    orvik::SpeedButton *B_Nota = nullptr;
    orvik::SpeedButton *B_Boleto = nullptr;
    orvik::SpeedButton *B_Duplicata = nullptr;
    orvik::SpeedButton *B_Selecionar = nullptr;
    orvik::SpeedButton *B_Volumes = nullptr;
    orvik::SpeedButton *B_CTRC = nullptr;
    orvik::SpeedButton *B_Obs = nullptr;
    orvik::SpeedButton *B_Liberar = nullptr;
    orvik::SpeedButton *B_Ordem = nullptr;

    QFrame *Panel_Lateral = nullptr;
    orvik::SpeedButton *B_Cancela = nullptr;
    orvik::SpeedButton *B_Adiciona = nullptr;
    orvik::SpeedButton *B_Modifica = nullptr;
    orvik::SpeedButton *B_Excluir = nullptr;
    orvik::SpeedButton *B_Receituario = nullptr;

    orvik::MenuItem *Adiciona1 = nullptr;
    orvik::MenuItem *Modifica1 = nullptr;
    orvik::MenuItem *Exclui2 = nullptr;
    orvik::MenuItem *Cancela1 = nullptr;
    orvik::MenuItem *NotaFiscal1 = nullptr;
    orvik::MenuItem *Boleto1 = nullptr;
    orvik::MenuItem *SelecionarTodos1 = nullptr;
    orvik::MenuItem *Duplicata1 = nullptr;
    orvik::MenuItem *Legenda1 = nullptr;

    // Form state read by the dialogs and prints.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    double controla_formulario = 0;
    QString forma_faturamento;
    bool Permite_Cancelar = false;
    int novo_registro = 0;
    double numero_nota = 0;

    // The print context the configured print routines read.
    QString clausula_in;                 // keys of the notes outside the FRIG and SOAP lines of business, joined by ","
    QString sql_impressao;               // Q_Imprime_Nota's statement
    QString sql_impressao_duplicata;     // the duplicate statement chosen at show
    bool VerificouCondEspeciais = false;
    double numero_nota_inicial = 0;
    double v_numero_aux = 0;             // proposed first-form number
    QString v_aux;                       // typed first-form number
    QString SQL_Exportacao, SQL_Somas;
    QFile *F = nullptr;                  // output of pula_linha
    int num = 0;                         // lines pula_linha writes
    QString sql_generico, extenso, texto1, texto2, texto3, CondEspeciais;
    double sequencial_romaneio = 0;
    orvik::Query *Q_Imprime_Nota = nullptr;

    // Owned: the note detail and the volumes editor.
    TF_Faturamento_Nota_Saida *Editor = nullptr;
    TF_Nota_Faturada_Volumes *Volumes = nullptr;

    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    // Reopens the list for a shipping list, back on the note that was current.
    void Ativa_Query(double Sequencial_Romaneio);
    // Reopens the weight total of the shipping list.
    void CalculaPeso();
    // The button rules of the current note.
    void AplicaRegrasLinha();

    void SelecionarTodos();
    virtual void B_LiberarClick(QObject *Sender);
    virtual void B_CancelaClick(QObject *Sender);
    virtual void B_DesfazerClick(QObject *Sender);
    virtual void B_AdicionaClick(QObject *Sender);
    virtual void B_ModificaClick(QObject *Sender);
    virtual void B_ExcluirClick(QObject *Sender);
    virtual void B_VolumesClick(QObject *Sender);
    virtual void B_ObsClick(QObject *Sender);
    virtual void B_CTRCClick(QObject *Sender);
    virtual void B_NotaClick(QObject *Sender);
    virtual void B_DuplicataClick(QObject *Sender);
    virtual void B_OrdemClick(QObject *Sender);
    // The document without fiscal validity of the notes of scratch key 0, then those notes printed ('I').
    void MostraDocumentoSemValidade();
    orvik::Query *Q_Doc = nullptr;
    orvik::Query *Q_Tit = nullptr;
    orvik::Query *Q_Item = nullptr;
    orvik::Query *Q_Ordem_Carregamento = nullptr;
    // The current company's logo for the reports, read once (empty when it cannot be read).
    QImage Logotipo();

    // Services of the configured print routines.
    void pula_linha();
    static QString RetZero(const QString &texto, int largura);
    static QString RetRec(const QString &texto, int largura);
    static QString RetSpace(const QString &texto, int largura);
    // The duplicate statements (tag "/*PRG#4492*/"): one row per title.
    enum class Duplicatas { Cobranca, MetodoC, Marchant, SemTitulo };
    static QString SqlDuplicatas(Duplicatas tipo);

    // The freight button's caption: "Gerar CTRC" while a live note of the
    // shipping list has no freight bill, else "CTRC".
    void LegendaFrete();
    // The selected notes (SEQUENCIAL_NOTA_SAIDA) in the grid's order.
    QList<qint64> NotasSelecionadas();

    // The audit entry of an operation: `texto` ("(Cancelamento) - Nota Saída: 12")
    // followed by the user and the server date, under the form's name.
    static void Auditoria(const QString &texto, const char *acao, const char *form = "F_Nota_Faturada");
    // " - Nota Saída: " and the current note's number (and " - Valor Total: ").
    QString TextoNota(bool comValor = false, const char *separador = " - ") const;

    // Distributed batches of the shipping list, counted at show (FRIG / SOAP).
    int DistribuidosNaExibicao() const { return m_distribuidos; }
    // The company of the current note is FRIG or SOAP.
    bool Frigorifico() const;
    // The invoicing company uses tax stamps.
    bool UsaSelo() const;

private:
    QString Ramo() const;
    void AntesDeInserir(orvik::Query &q);
    void NovaNota(orvik::Query &q);
    void AntesDeGravar(orvik::Query &q);
    void DepoisDeGravar(orvik::Query &q);
    void GravaLinha(orvik::Query &q, orvik::UpdateKind tipo, orvik::UpdateAction &acao);
    void MascaraSelo();
    // At least one row selected, the current one among them (else the message).
    bool SelecaoValida();
    // The value check of a FRIG note: false when the user stops the print.
    bool ConfereValores();
    int m_distribuidos = 0;      // distributed batches of the shipping list, counted at show
    bool m_geraFrete = true;     // the freight button generates (caption "Gerar CTRC")
    bool m_depoisDeGravar = false;
    bool m_exclusaoFrigorifico = false;
    QImage m_logotipo;
    bool m_logotipoLido = false;   // the delete under way removes the FRIG companions
};

extern TF_Nota_Faturada *F_Nota_Faturada;
