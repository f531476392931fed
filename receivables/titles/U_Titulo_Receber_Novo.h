#pragma once
// TF_Titulo_Receber_Novo: the receivable title list, and the holder of the
// title query through which every receivable title is created, opened, saved
// and deleted. No window shows it: callers create it hidden, set its fields and
// the query's parameters, open the query and click B_Novo or B_Altera (which
// open the title editor on the query), then free it:
//
//   F_Titulo_Receber_Novo = orvik::CreateForm<TF_Titulo_Receber_Novo>(this);
//   F_Titulo_Receber_Novo->avulsa = true;
//   F_Titulo_Receber_Novo->vSeqNotaSaida = nota;
//   F_Titulo_Receber_Novo->AbreTitulos(-1, empresa, "N", "N", "N");   // lists nothing
//   F_Titulo_Receber_Novo->B_Novo->Click();
//   F_Titulo_Receber_Novo->Free();      // links the instalments of scratch key 33 to the note
//
// The title rules (receivables/titles/TituloReceberRegras.h) are bound to the query.
#include "receivables/titles/C_Titulo_Receber_Novo.h"
#include "receivables/titles/TituloReceberConsulta.h"
#include "receivables/titles/TituloReceberRegras.h"

#include <QList>
#include <QPair>
#include <memory>

class TF_Titulo_Receber_Novo_Detalhe;

namespace orvik {
struct CellDraw;
}

class TF_Titulo_Receber_Novo : public TCF_Titulo_Receber_Novo {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(QWidget *owner = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    std::unique_ptr<receivables::TituloReceberRegras> Regras;
    // The title editor, created with the list (also F_Titulo_Receber_Novo_Detalhe).
    TF_Titulo_Receber_Novo_Detalhe *Editor = nullptr;

    // The query's statement as designed, restored before every search.
    QString sql_anterior;
    // The grid's sort order as an ORDER BY list ("FIELD ASC,FIELD DESC ").
    QString OrdenacaoCxGrid;
    // Note and order the instalments of scratch key 33 are linked to on closing.
    qint64 vSeqNotaSaida = 0;
    qint64 vSeqPedido = 0;
    QString CALCULO_FATURAMENTO;
    bool consulta = false;
    // Boleto choices of the list commands.
    QString ImprimeVisualiza;
    int BoletosNovos = 0;
    QDate ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;

    // State kept by the title rules, under the names the callers use.
    bool &vSelecao;
    bool &avulsa;
    qint64 &id_adiantamento_fornecedor;
    int &plano_contas_unificado;

    // Opens the title query as the callers do: one key (-1 and every status
    // "N" lists nothing), a company (0 all) and the status flags "S"/"N".
    void AbreTitulos(qint64 chave, qint64 empresa, const QString &aberto, const QString &liquidado,
                     const QString &vencido);
    // The panel's search as the before-open rule reads it.
    receivables::PesquisaTituloReceber Pesquisa() const;
    // An ORDER BY list of sorted fields in sort order: "A ASC,B DESC ".
    static QString MontaOrdenacao(const QList<QPair<QString, bool>> &camposDescendentes);

    static bool habilitarDataEmissao(orvik::Query &dataSet)
    {
        return receivables::TituloReceberRegras::habilitarDataEmissao(dataSet);
    }
    static void InsereInconsistencia(const QString &msg, qint64 sequencial_titulo_receber)
    {
        receivables::TituloReceberRegras::InsereInconsistencia(msg, sequencial_titulo_receber);
    }

    // The title report of `Chave` read on `Data`: 1 stores it as the title's
    // attachment, 0 shows it.
    void GeraRelatorio(int GeraArquivo, const QDate &Data, qint64 Chave);

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormDestroy(QObject *Sender) override;
    virtual void B_NovoClick(QObject *Sender);
    void B_AlteraClick(QObject *Sender) override;
    void B_ExcluiClick(QObject *Sender) override;
    virtual void B_PesquisaClick(QObject *Sender);
    // The boletos of the marked titles: new ones through the editor's
    // "Atualizar", stored ones printed or viewed; why a title got none is
    // recorded as its inconsistency.
    virtual void b_BoletoClick(QObject *Sender);
    // The inconsistencies of the current title (the "Gerado" cell of a title
    // that has them).
    virtual void MostraInconsistencias();
    // Every listed title marked (1), unmarked (0) or its mark inverted (-1).
    virtual void MarcaTitulos(int Marca);
    // The listed titles to a comma-separated file.
    virtual void b_exportarClick(QObject *Sender);
    // A new title copied from the current one, numbered with "-1" and pointing
    // back to it, opened in the editor (the button is hidden and disabled).
    virtual void b_reaberturaClick(QObject *Sender);
    // The grid's listing, then "Listagem de Títulos a Receber" in the preview.
    void B_PrintClick(QObject *Sender) override;
    virtual void Combo_EmpresaCloseUp(QObject *Sender);
    virtual void ComboBox1Change(QObject *Sender);
    virtual void CB_SituacaoClick(orvik::TCheckBox *Sender);
    virtual void Q_Titulo_ReceberBeforeOpen(orvik::Query &DataSet);
    virtual void Q_Titulo_ReceberAfterOpen(orvik::Query &DataSet);
    // The grid's sorted columns become OrdenacaoCxGrid (kept when none is
    // sorted); the search reads them before it opens.
    virtual void view_TituloReceberSortingChanged();
    virtual void view_TituloReceberCustomDrawCell(orvik::CellDraw &cell);

private:
    void ligaStatus(orvik::Query &q) const;
    void ligaParcelasNota();
};

// The library's title list; every caller stores the list it creates here.
extern TF_Titulo_Receber_Novo *F_Titulo_Receber_Novo;
