#pragma once
// TF_ImprimeDocumento ("Impressão de Documentos"): a document template of
// ORVIK.MODELO_DOCUMENTO that the user may use (a USUARIO row of its folder's
// group equal to his name), its run-time parameters on a panel built from
// MODELO_DOCUMENTO_PARAMETRO, its data queries ("RBqry_" + name, run in a
// read-only transaction) and the output: a designed report template
// (ModeloRelatorio.h) previewed or printed, or a word-processor template
// (MalaDireta.h) merged once per record of its top-level queries, the merged
// documents turned into PDF by the office suite (Plataforma.h) and opened or
// printed. VisualizaDocumentoSemTela / ImprimeDocumentoSemTela do the same
// without showing the form (the e-document window's commitment term).
#include "edoc/printing/C_ImprimeDocumento.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <vector>

class QTemporaryDir;

namespace orvik {
class DataSource;
class Query;
}

class TF_ImprimeDocumento : public TCF_ImprimeDocumento {
    Q_OBJECT
public:
    explicit TF_ImprimeDocumento(QWidget *owner = nullptr);
    ~TF_ImprimeDocumento() override;

    QString NovoDocumento;
    QString AntigoDocumento;
    // The private folder the run's files go to.
    QString DiretorioTemp() const;
    // The merged documents of the last word-processor run, in order.
    QStringList Documentos;

    void VisualizaDocumentoSemTela(double ID, const QVariantMap &Params, QObject *Sender);
    void ImprimeDocumentoSemTela(double ID, const QVariantMap &Params, QObject *Sender);

    virtual void btnDocumentoClick(QObject *Sender);
    virtual void edtDocumentoExit(QObject *Sender);
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;
    void FormCreate(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;

    // The run-time components: the panel's controls and the data queries.
    orvik::Query *DataQuery(const QString &nome) const;
    QWidget *Parametro(const QString &nome) const;

private:
    struct ParametroModelo {
        QString nome, tipo, valorDefault;
        int ordem = 0;
        bool interno = false;
        double idQuery = 0;
    };
    void Executa(bool imprimir, QObject *Sender);
    void MontaPainel();
    void RemoveParametros();
    void RemoveComponentes();
    void CriaQuerys();
    void AtribuiParametros();
    void AbreQuerys();
    QString SqlPesquisa(const QString &parametro) const;
    void PesquisaParametro(const QString &nome);
    void DescricaoParametro(const QString &nome);
    void RelatorioDesenhado(const QByteArray &modelo, bool imprimir);
    void DocumentoTexto(const QVariantMap &modelo, bool imprimir);
    void Preenche(const QVariantMap &params);

    std::vector<ParametroModelo> m_parametros;
    std::vector<orvik::Query *> m_querys;   // data queries, masters first
    std::vector<bool> m_principal;          // without master
    QList<QWidget *> m_controles;
    std::unique_ptr<QTemporaryDir> m_temp;
};
