/*
 * Builds the report of changed boleto settings from one query, which the constructor creates and
 * the two public methods open. Preview and PDF export take the same path: close and reopen the
 * query, have Monta lay out the report over it, hand the report on, close the query again. Monta
 * binds its fields by column name, so an alias changed in the SQL has to change there too. The
 * logo is kept in the object and shared by later runs.
 */
#include "receivables/boleto/U_Rel_DivergenciaHomologacao.h"

#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/FormKit.h"

using namespace orvik;
using namespace orvik::report;

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QWidget *owner) : TFilter(owner)
{
    setObjectName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Divergências Homologação Boleto"));
    // Only the account is an inner join, so a divergence without title, species, agency or bank
    // still comes out with those columns null. The company is reached through the title. In
    // standard SQL one null operand makes a whole || text null, hence the COALESCE around optional
    // names and digits. Company 5 reads "(05)" before its name.
    Q_DivergenciaHomologacaoBoleto = kit.NewQuery(QStringLiteral("Q_DivergenciaHomologacaoBoleto"), QStringLiteral(R"SQL(
SELECT '(' || LPAD(CAST(e.CODIGO_EMPRESA AS varchar), 2, '0') || ')' || e.RAZAO_SOCIAL EMPRESA,
       b.CODIGO_BANCO || ' - ' || b.DESCRICAO BANCO,
       a.CODIGO_AGENCIA || ' - ' || COALESCE(a.NOME, '') AGENCIA,
       c.NUMERO_CONTA || '-' || COALESCE(c.DIGITO, '') || ' - ' || COALESCE(c.NOME, '') CONTA_CORRENTE,
       ec.ID_ESPECIE_COBRANCA || ' - ' || ec.DESCRICAO ESPECIE_COBRANCA,
       d.CAMPO_ALTERADO, d.VALOR_ANTIGO, d.VALOR_NOVO
  FROM ORVIK_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO d
  JOIN ORVIK_FIN.CONTA_CORRENTE c ON c.SEQUENCIAL_CONTA_CORRENTE = d.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ORVIK_FIN.AGENCIA a ON a.CODIGO_BANCO = c.CODIGO_BANCO AND a.CODIGO_AGENCIA = c.CODIGO_AGENCIA
  LEFT JOIN ORVIK_FIN.BANCO b ON b.CODIGO_BANCO = c.CODIGO_BANCO
  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA ec ON ec.ID_ESPECIE_COBRANCA = d.ID_ESPECIE_COBRANCA
  LEFT JOIN ORVIK_FIN.TITULO_RECEBER t ON t.SEQUENCIAL_TITULO_RECEBER = d.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ORVIK_FIS.EMPRESA e ON e.CODIGO_EMPRESA = t.CODIGO_EMPRESA
 ORDER BY d.CAMPO_ALTERADO)SQL"));
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() = default;

// The logo callback captures this object, so the report must not outlive it.
std::unique_ptr<Report> TF_Rel_DivergenciaHomologacao::Monta()
{
    auto r = std::make_unique<Report>(tr("Divergências Homologação Boleto"));
    r->Page.Size = QPageSize::Letter;
    r->Page.Margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r->SetDataSet(*Q_DivergenciaHomologacaoBoleto);
    Band &ph = r->PageHeader(48);
    ImageItem &logo = ph.Image(0, 0, 35, 15);
    logo.Fitting(ImageFit::KeepAspect);
    // The company's logo, loaded once; a failure leaves the header without it.
    logo.BeforePrint = [this](ImageItem &item) {
        // The flag is set before the attempt, so a failed load is not repeated for the next
        // header; m_logotipo then stays a null image.
        if (!m_logotipoCarregado) {
            m_logotipoCarregado = true;
            try {
                m_logotipo = RetornaLogotipoEmpresa();
            } catch (const std::exception &) {
            }
        }
        item.Picture = m_logotipo;
    };
    ph.Label(40, 2, 140, tr("Divergências Homologação Boleto")).Bold().FontSize(13);
    const struct {
        const char *legenda, *campo;
    } cabecalho[] = {{QT_TR_NOOP("Empresa:"), "EMPRESA"},
                     {QT_TR_NOOP("Banco:"), "BANCO"},
                     {QT_TR_NOOP("Agência:"), "AGENCIA"},
                     {QT_TR_NOOP("Conta Corrente:"), "CONTA_CORRENTE"},
                     {QT_TR_NOOP("Espécie Cobrança:"), "ESPECIE_COBRANCA"}};
    // Five rows of 4.5 starting at 17 end at 39.5; with the gap of 2 the column headings stand at
    // 41.5 and the line at 46, inside the band's 48. Another heading row needs a taller band.
    double y = 17;
    for (const auto &c : cabecalho) {
        ph.Label(0, y, 32, tr(c.legenda)).Bold().FontSize(8);
        ph.Text(33, y, 160, QLatin1String(c.campo)).FontSize(8);
        y += 4.5;
    }
    y += 2;
    ph.Label(0, y, 60, tr("Campo Alterado")).Bold().FontSize(8);
    ph.Label(62, y, 70, tr("Valor Antigo")).Bold().FontSize(8);
    ph.Label(134, y, 69, tr("Valor Novo")).Bold().FontSize(8);
    ph.HLine(y + 4.5);
    Band &d = r->Detail(5);
    // Positions and widths repeat those of the headings above, so both sets must change together.
    d.Text(0, 0.5, 60, QStringLiteral("CAMPO_ALTERADO")).FontSize(8);
    d.Text(62, 0.5, 70, QStringLiteral("VALOR_ANTIGO")).FontSize(8);
    d.Text(134, 0.5, 69, QStringLiteral("VALOR_NOVO")).FontSize(8);
    Band &pf = r->PageFooter(6);
    pf.HLine(0);
    pf.Label(0, 1, 15, tr("Usuário:")).FontSize(7);
    pf.Label(15, 1, 50, RetornaUsuarioBanco()).FontSize(7);
    pf.Label(120, 1, 15, tr("Emissão:")).FontSize(7);
    pf.SysData(135, 1, 40, SysDataKind::DateTime).FontSize(7);
    return r;
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    Q_DivergenciaHomologacaoBoleto->Close();
    Q_DivergenciaHomologacaoBoleto->Open();
    auto r = Monta();
    TF_Preview preview(this);
    preview.Execute(*r);
    Q_DivergenciaHomologacaoBoleto->Close();
}

void TF_Rel_DivergenciaHomologacao::ExportaPdf(const QString &Arquivo)
{
    Q_DivergenciaHomologacaoBoleto->Close();
    Q_DivergenciaHomologacaoBoleto->Open();
    // The temporary report lives until the end of this statement, so the export is over before the
    // query is closed.
    Monta()->ExportPdf(Arquivo);
    Q_DivergenciaHomologacaoBoleto->Close();
}
