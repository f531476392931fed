#pragma once
// Controls of the accounting inconsistency list: the print button, the
// inconsistency query, its grid with a row count, and the report printed from
// the same query.
#include "framework/ui/U_Single_Form5.h"

#include <memory>

namespace orvik {
class DataSource;
class Query;
class TcxGrid;
class TcxGridTableView;
class TcxGridColumn;
namespace report {
class Report;
class LabelItem;
}
}

class TCF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_ProcessarContabilizacaoInconsistencia(QWidget *owner = nullptr);
    ~TCF_ProcessarContabilizacaoInconsistencia() override;

    orvik::SpeedButton *B_Imprime = nullptr;
    orvik::Query *Q_Inconsistencia = nullptr;
    orvik::DataSource *DS_Inconsistencia = nullptr;
    orvik::TcxGrid *cxGrid1 = nullptr;
    orvik::TcxGridTableView *cxGrid1DBTableView1 = nullptr;
    orvik::TcxGridColumn *cxGrid1DBTableView1CODIGO_EMPRESA = nullptr;
    orvik::TcxGridColumn *cxGrid1DBTableView1DATA = nullptr;
    orvik::TcxGridColumn *cxGrid1DBTableView1CHAVE = nullptr;
    orvik::TcxGridColumn *cxGrid1DBTableView1ESPECIE = nullptr;
    orvik::TcxGridColumn *cxGrid1DBTableView1DOCUMENTO = nullptr;
    orvik::TcxGridColumn *cxGrid1DBTableView1DESCRICAO = nullptr;

    // The report over Q_Inconsistencia; L_Empresa and L_Periodo are the header
    // texts after "Empresa:" and "Período:".
    orvik::report::Report *Relatorio = nullptr;
    orvik::report::LabelItem *L_Empresa = nullptr;
    orvik::report::LabelItem *L_Periodo = nullptr;

    void RetranslateUi() override;

private:
    std::unique_ptr<orvik::report::Report> m_relatorio;
    void MontaRelatorio();
};
