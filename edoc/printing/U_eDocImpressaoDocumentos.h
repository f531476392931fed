#pragma once
// TF_eDocImpressaoDocumentos ("Impressão de Documentos"): the companion
// documents of the CT-e under scratch key 16, one row of `ppQ_Reports` per
// document: the service-provision contract of a subcontracted trip ("CO") and
// the declaration its payer requires ("DE"), both document templates, the
// freight letter ("CA") and the trip's fuel orders ("AB"), which the
// e-document window prints. A box per kind, enabled and ticked when the kind
// has a row. Each template runs once per CT-e: key 17 holds that CT-e for its
// data queries ("RBspd_" + name, read-only, masters first), a designed report
// is previewed or printed, a word-processor template is merged into its own
// file, named with "-" and the CT-e id, and opened or printed without dialog.
#include "framework/report/U_Print_Form5.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace orvik {
class DataSource;
class Query;
class TCheckBox;
}

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoDocumentos(QWidget *owner = nullptr);
    ~TF_eDocImpressaoDocumentos() override;

    orvik::Query *ppQ_Reports = nullptr;
    orvik::TCheckBox *chkContrato = nullptr;
    orvik::TCheckBox *chkDeclaracao = nullptr;
    orvik::TCheckBox *chkCartaFrete = nullptr;
    orvik::TCheckBox *chkAbastecimento = nullptr;

    // "OPENOFFICE" or "NENHUM", found when the form is shown.
    QString Software;
    // The running number of the template document being produced.
    int cont = 0;
    // The merged files of the last run, in order.
    QStringList Documentos;
    QString DiretorioTemp() const;

    // The e-document window's freight letter and fuel order (true: print).
    std::function<void(bool imprimir)> imprimeCartaFrete;
    std::function<void(bool imprimir)> previewAbastecimentoViagem;

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void B_VisualizaClick(QObject *Sender) override;
    void B_ImprimeClick(QObject *Sender) override;

    // The data query of the running template, by its name.
    orvik::Query *DataQuery(const QString &nome) const;

private:
    void Executa(bool imprimir);
    void CriaQuerys(double idModelo);
    void AbreQuerys();
    void RemoveComponentes();
    void RelatorioDesenhado(double idModelo, bool imprimir);
    void DocumentoTexto(bool imprimir);

    std::vector<orvik::Query *> m_querys;   // masters first
    std::vector<bool> m_principal;
    std::unique_ptr<QTemporaryDir> m_temp;
};
