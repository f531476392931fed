/*
 * Builds the print parameters form in one constructor: the queries, the text job and the rows of
 * inputs, all held in public members. Nothing is opened or printed here. The values set are
 * starting points: the derived form loads the company's series, degrees and copies when it is
 * shown, and applies the chosen layout's page to the job before each print.
 */
#include "notes_out/certificado/C_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "framework/db/Query.h"
#include "framework/report/RDprint.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "notes_out/certificado/CertificadoInspecao.h"

#include <QTimeEdit>
#include <QVBoxLayout>

using namespace orvik;

TCF_Rel_Nota_Avulsa_Certificado_Inspecao::TCF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget *owner)
    : TF_Print_Form(owner)
{
    setObjectName("F_Rel_Nota_Avulsa_Certificado_Inspecao");
    resize(560, 470);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Parâmetros de Impressão do Certificado / Guia"));

    // Series, degrees and copies fall back to '1', '0' and 3 when the company's row leaves them
    // null; INFORMAR_NUMERO_SIF has no fallback and arrives as stored.
    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "/*PRG 6005*/\n"
                                "SELECT NVL(P.SERIE_CERTIFICADO, '1') SERIE, NVL(P.GRAUS_CERTIFICADO, '0') GRAUS,\n"
                                "  NVL(P.VIAS_CERTIFICADO, 3) VIAS, P.INFORMAR_NUMERO_SIF\n"
                                "FROM ORVIK_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_ParametrosDados = kit.NewQuery("Q_ParametrosDados",
                                     "SELECT P.IMPRIME_DADOS_CERTIFICADO FROM ORVIK_VEN.PARAMETROS P\n"
                                     "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // Both statements take the same NOTA_SAIDA parameter, so the derived form can copy the second
    // text into Q_Relatorio and bind it in the same way.
    Q_Relatorio = kit.NewQuery("Q_Relatorio", notes_out::certificado::SqlProdutosCertificado(false));
    Q_RelatorioLustek = kit.NewQuery("Q_RelatorioLustek", notes_out::certificado::SqlProdutosCertificado(true));

    // The form as designed: 44 lines of 142 columns at 6 lines and 17
    // characters per inch, on the first port through the spooler, without accents.
    RDprint1 = new report::RDprint(this);
    RDprint1->setObjectName("RDprint1");
    RDprint1->TamanhoQteLinhas = 44;
    RDprint1->TamanhoQteColunas = 142;
    RDprint1->TamanhoQteLPP = 6;
    RDprint1->FonteTamanhoPadrao = 17;
    RDprint1->PortaComunicacao = QStringLiteral("LPT1");
    RDprint1->Impressora = report::RDprint::PrinterModel::Epson;
    RDprint1->TransliterateAccents = true;
    RDprint1->UsaGerenciadorImpr = true;
    RDprint1->Copies = 1;

    // The form must already have a QVBoxLayout at this point, because static_cast does not check
    // the type.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    auto *painel = kit.Make<QWidget>(this, "Panel1");
    corpo->addWidget(painel, 1);
    FormRows rows(kit, painel);
    // Add fills the member pointer it is given, so a field can be configured only after its row is
    // made.
    rows.Row(QT_TR_NOOP("Série")).Add(edSerie, "edSerie", 60);
    edSerie->setText(QStringLiteral("1"));
    rows.Row(QT_TR_NOOP("Graus")).Add(edGrau1, "edGrau1", 60).Add(edGrau2, "edGrau2", 90);
    edGrau2->setText(QStringLiteral("GRAUS"));
    rows.Row(QT_TR_NOOP("Vias")).Add(edVias, "edVias", 60);
    edVias->SetDecimals(0);
    edVias->SetValue(3);
    edHoraLacre = kit.Make<QTimeEdit>(painel, "edHoraLacre");
    edHoraLacre->setDisplayFormat(QStringLiteral("hh:mm"));
    // A time left untouched prints as 00:00.
    edHoraLacre->setTime(QTime(0, 0));
    rows.Row(QT_TR_NOOP("Hora Lacre")).Widget(edHoraLacre, 80);
    rows.Row(QT_TR_NOOP("Número Lacre")).Add(edNumeroLacre, "edNumeroLacre", 160);
    rows.Row(QT_TR_NOOP("Meio Transporte")).Add(edMeioTransporte, "edMeioTransporte");
    rows.Row(QT_TR_NOOP("Placa")).Add(edPlaca, "edPlaca", 100);
    // The label is kept in a member so that it can be hidden together with its field.
    rows.Row(LblSIF, QT_TR_NOOP("SIF"), "LblSIF").Add(EdtSif, "EdtSif", 100);
    rows.Row(QT_TR_NOOP("Estabelecimento de Origem")).Add(edtEstabelecimentoOrigem, "edtEstabelecimentoOrigem");
    rows.Row(QT_TR_NOOP("Observações")).Add(mmObservacoes, "mmObservacoes");
    mmObservacoes->setFixedHeight(60);
    // The order of the items matters: the derived form takes index 0 as the guide and the other
    // choice as the certificate.
    rows.Line(rgTipoDocumento, "rgTipoDocumento")
        .Text(QT_TR_NOOP("Tipo Documento"))
        .Items({QT_TR_NOOP("Guia Trânsito"), QT_TR_NOOP("Certificado Sanitário")}, {"0", "1"}, 2);
    rows.End();
}
