/*
 * Runs the print form: it loads the company's defaults when shown, checks the choice of document,
 * opens the note's products, sizes the page, opens the text job and hands over to a print routine
 * found by its configured name. That routine receives the form, and so works on the same query and
 * job. The totals methods share one printer, ImprimeTotais, which takes the places from a
 * BlocoTotais built for the layout. It also relies on running values kept in the form, such as the
 * totals, the first consignee and the column offset, so these must be set before the totals are
 * printed.
 */
#include "notes_out/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/RDprint.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"

#include <QLabel>
#include <QTimeEdit>

using namespace orvik;
using notes_out::certificado::ContextoCertificado;

namespace {

// The guide key for which the second product statement takes the place of the first.
const QString kGuiaSegundaConsulta = QStringLiteral("ex_impressao_guia_transito_tarbe");

// A place on the form: a line and a column after Col; line 0 is not printed.
struct Posicao {
    int linha = 0;
    int coluna = 0;
    explicit operator bool() const { return linha > 0; }
};

// The shipping origin of a block: never, always, only without the company's
// data, or the typed establishment when one is typed.
enum class Origem { Nunca, Sempre, SemDadosEmpresa, DigitadaOuEmpresa };
// Selects the text FirmaDe returns; where it goes is set apart, in posicaoFirma.
enum class Firma { Nenhuma, Lustek, Castelmor };

// Where one layout's totals block puts each item.
struct BlocoTotais {
    Posicao notas, serie, peso, quantidade, graus;
    Posicao pontoEmbarque, remetente, embarcador;
    Origem regraOrigem = Origem::Nunca;
    Posicao origem;
    Posicao cidadeNFe, empresaNFe;           // with the company's data
    Posicao legendaSif, empresaLegenda;      // with the company's data
    Firma firma = Firma::Nenhuma;
    Posicao posicaoFirma;
    Posicao diversos, consignatario;
    Posicao transporte, transportePrefixado;
    Posicao destinoDiversos, destino;
    Posicao horaLacre, numeroLacre, vias;
    Posicao cidade, dia, mes, ano;           // in normal print; no city: not printed
    bool anoDoisDigitos = false;
    bool dataDaEmissao = false;              // the note's emission date, else today
};

// The generic certificate, as its form is printed under each billing profile.
BlocoTotais CertificadoGenerico(bool metodoC)
{
    // The places common to both profiles are set first, then those that depend on the billing
    // method. With METODO_C the shipping point, sender and shipper stay unset and are not printed.
    // Neither profile sets an origin or a city, so layouts that need them add them to the returned
    // block.
    BlocoTotais b;
    b.cidadeNFe = {26, 37};
    b.empresaNFe = {26, 103};
    b.legendaSif = {28, 47};
    b.empresaLegenda = {28, 103};
    b.firma = Firma::Lustek;
    b.transportePrefixado = {29, 39};
    b.destinoDiversos = {29, 96};
    if (metodoC) {
        b.notas = {23, 32}, b.serie = {23, 60}, b.peso = {23, 76}, b.quantidade = {23, 97}, b.graus = {23, 113};
        b.posicaoFirma = {27, 33};
        b.diversos = {27, 103}, b.consignatario = {26, 95};
        b.transporte = {29, 35};
        b.destino = {29, 96};
        b.horaLacre = {30, 47}, b.numeroLacre = {30, 100}, b.vias = {31, 87};
        b.dia = {34, 94}, b.mes = {34, 106}, b.ano = {34, 135};
    } else {
        b.notas = {23, 24}, b.serie = {23, 44}, b.peso = {23, 66}, b.quantidade = {23, 87}, b.graus = {23, 103};
        b.pontoEmbarque = {26, 31}, b.remetente = {26, 95}, b.embarcador = {28, 97};
        b.posicaoFirma = {27, 25};
        b.diversos = {27, 89}, b.consignatario = {27, 99};
        b.transporte = {29, 28};
        b.destino = {29, 92};
        b.horaLacre = {30, 38}, b.numeroLacre = {30, 89}, b.vias = {31, 79};
        b.dia = {34, 87}, b.mes = {34, 97}, b.ano = {34, 122};
    }
    return b;
}

// Every place of the block above the date line moved down by `linhas`.
BlocoTotais Desloca(BlocoTotais b, int linhas)
{
    for (Posicao *p : {&b.notas, &b.serie, &b.peso, &b.quantidade, &b.graus, &b.pontoEmbarque, &b.remetente,
                       &b.embarcador, &b.origem, &b.cidadeNFe, &b.empresaNFe, &b.legendaSif, &b.empresaLegenda,
                       &b.posicaoFirma, &b.diversos, &b.consignatario, &b.transporte, &b.transportePrefixado,
                       &b.destinoDiversos, &b.destino, &b.horaLacre, &b.numeroLacre, &b.vias})
        if (*p)
            p->linha += linhas;
    return b;
}

using Layout = TF_Rel_Nota_Avulsa_Certificado_Inspecao::LayoutTotais;

BlocoTotais BlocoDe(Layout layout, bool metodoC)
{
    // A value outside these cases ends in an empty block, which prints nothing.
    switch (layout) {
    case Layout::CertificadoSanitario:
        return CertificadoGenerico(metodoC);
    case Layout::GuiaTransitoLustek: {
        // Lines 23 to 34: the certificate's places, with the origin and, without
        // "METODO_C", the city before the date.
        BlocoTotais b = CertificadoGenerico(metodoC);
        // With METODO_C the block stays the same as the certificate's, with neither origin nor
        // city.
        if (!metodoC) {
            b.regraOrigem = Origem::Sempre;
            b.origem = {32, 24};
            b.cidade = {34, 60};
        }
        return b;
    }
    case Layout::GuiaTransitoLustekPorvalentia: {
        // Lines 24 to 34: one line lower, no inspection caption, a two-digit year without "METODO_C".
        BlocoTotais b = Desloca(CertificadoGenerico(metodoC), 1);
        b.legendaSif = {};
        if (!metodoC) {
            b.regraOrigem = Origem::Sempre;
            b.origem = {33, 24};
            b.cidade = {34, 60};
            b.anoDoisDigitos = true;
        }
        return b;
    }
    case Layout::GuiaTransitoCastelmor: {
        // Lines 24 to 35, one profile: the firm's own caption, the typed origin, the emission date.
        BlocoTotais b = Desloca(CertificadoGenerico(false), 1);
        b.firma = Firma::Castelmor;
        b.regraOrigem = Origem::DigitadaOuEmpresa;
        b.origem = {33, 24};
        // The shift leaves the date alone, so its line is raised from 34 to 35 here, with the same
        // columns as the generic block.
        b.cidade = {35, 60}, b.dia = {35, 87}, b.mes = {35, 97}, b.ano = {35, 122};
        b.dataDaEmissao = true;
        return b;
    }
    case Layout::CertificadoSanitarioTrevanta:
    case Layout::GuiaTransitoTrevanta: {
        // Lines 38 to 51: no totals, no firm; the company's name only, over its inspection caption.
        BlocoTotais b;
        // Weight and quantity are left unset, which is how this layout goes without totals.
        b.notas = {40, 24}, b.serie = {40, 44}, b.graus = {40, 103};
        b.pontoEmbarque = {42, 31}, b.remetente = {42, 95}, b.embarcador = {44, 97};
        b.regraOrigem = Origem::SemDadosEmpresa;
        b.origem = {46, 31};
        b.empresaNFe = {43, 103};
        b.legendaSif = {45, 47}, b.empresaLegenda = {45, 47};
        b.diversos = {43, 89}, b.consignatario = {43, 99};
        b.transporte = {47, 28}, b.transportePrefixado = {47, 39};
        b.destinoDiversos = {47, 96}, b.destino = {47, 92};
        b.horaLacre = {48, 38}, b.numeroLacre = {48, 89}, b.vias = {49, 79};
        b.cidade = {51, 68}, b.dia = {51, 114}, b.mes = {51, 125}, b.ano = {51, 151};
        return b;
    }
    }
    return {};
}

// The number is used for one firm only: "123" gives "CASTELMOR - S.I.F.: 123".
QString FirmaDe(Firma firma, const QString &sif)
{
    switch (firma) {
    case Firma::Lustek:
        return QStringLiteral("LUSTEK");
    case Firma::Castelmor:
        return QStringLiteral("CASTELMOR - S.I.F.: ") + sif;
    case Firma::Nenhuma:
        break;
    }
    return {};
}

} // namespace

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget *owner)
    : TCF_Rel_Nota_Avulsa_Certificado_Inspecao(owner)
{
    // Both buttons share one handler, which tells preview from print by comparing the sender with
    // B_Visualiza. The menu items go through the buttons' Click so that this comparison still has
    // a button to look at.
    B_Visualiza->OnClick = [this](QObject *s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject *s) { B_VisualizaClick(s); };
    Visualiza1->OnClick = [this](QObject *) { B_Visualiza->Click(); };
    Imprime1->OnClick = [this](QObject *) { B_Imprime->Click(); };
    Sair1->OnClick = [this](QObject *) { Close(); };
}

// To be called before the form is shown, since FormShow picks the parameters by the context's
// company.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::DefineContexto(const ContextoCertificado &contexto)
{
    m_contexto = contexto;
}

ContextoCertificado TF_Rel_Nota_Avulsa_Certificado_Inspecao::Contexto() const
{
    // A context that was handed in wins over the list, even when the list is open.
    if (m_contexto)
        return *m_contexto;
    // Opened by hand: the standalone-note list's current note and company.
    ContextoCertificado c;
    // Read afresh at each call, so without a handed context the result follows the list's current
    // note. With no list, or an empty or closed one, the note key stays 0.
    if (F_Nota_Avulsa) {
        c.empresa = F_Nota_Avulsa->EmpresaSelecionada();
        Query &notas = *F_Nota_Avulsa->Q_Nota_Saida;
        if (notas.Active() && !notas.IsEmpty())
            c.notaSaida = notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    }
    return c;
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::EmpresaParametros() const { return Contexto().empresa; }

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeDadosCertificado() const
{
    // A closed query or a company without a parameters row counts as 0, which the totals take as
    // not printing the company's data.
    return Q_ParametrosDados->Active() && !Q_ParametrosDados->IsEmpty()
               ? Q_ParametrosDados->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger()
               : 0;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(QObject *Sender)
{
    TF_Print_Form::FormShow(Sender);
    // Both queries are closed and reopened at each show, so a form shown again for another company
    // does not keep the earlier values.
    for (Query *q : {Q_Parametros, Q_ParametrosDados}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(EmpresaParametros());
        q->Open();
    }
    // Stays 0 when the company has no parameters row; the SIF field is then hidden, and the
    // series, degrees and copies keep what they already hold.
    int informaSif = 0;
    if (!Q_Parametros->IsEmpty()) {
        edSerie->SetText(Q_Parametros->FieldByName(QStringLiteral("SERIE")).AsString());
        edGrau1->SetText(Q_Parametros->FieldByName(QStringLiteral("GRAUS")).AsString());
        edVias->SetValue(Q_Parametros->FieldByName(QStringLiteral("VIAS")).AsFloat());
        informaSif = Q_Parametros->FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF")).AsInteger();
    }
    const bool mostraSif = informaSif == 1;
    EdtSif->setVisible(mostraSif);
    LblSIF->setVisible(mostraSif);
    // Cleared even when the field is to be hidden, because the origin line prints its text whether
    // or not it is visible. An old number would otherwise end up on paper.
    EdtSif->clear();
    if (mostraSif)
        EdtSif->SetText(RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"), QStringLiteral("SIF"),
                                          QStringLiteral("CODIGO_EMPRESA"), QString(), RetornaEmpresaCorrente())
                            .toString());
}

// Each check that can stop the print comes before the job is opened: the document type, the
// products and, for some guides, the edible test. An early return therefore leaves no open job
// behind.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(QObject *Sender)
{
    if (rgTipoDocumento->ItemIndex() < 0) {
        MessageDlg(tr("Informe o tipo de Documento para imprimir!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const bool guia = rgTipoDocumento->ItemIndex() == 0;
    // Read for certificates too, because this key also decides which product statement is run.
    const QString chaveGuia = RetornaConfiguracao(QStringLiteral("imprime_guia_transito")).toString().trimmed();
    // The text must be replaced before the parameter is bound and the query opened. The second
    // statement has no emission date, so a date taken from these rows falls back to today.
    if (chaveGuia == kGuiaSegundaConsulta)
        Q_Relatorio->SQL.SetText(Q_RelatorioLustek->SQL.Text());
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(Contexto().notaSaida);
    Q_Relatorio->Open();
    if (Q_Relatorio->IsEmpty()) {
        MessageDlg(tr("Não há produtos para imprimir!"), MsgDlgType::mtError, mbOK);
        return;
    }
    // Has to be set before Open, and anew at each click, since the two buttons share the job.
    RDprint1->Preview = Sender == B_Visualiza;
    if (guia) {
        // Needed at each print because the job outlives it: after a guide of 64 lines by 160
        // columns, a key that is not in the table would otherwise keep that size.
        RDprint1->TamanhoQteLinhas = 44;
        RDprint1->TamanhoQteColunas = 136;
        notes_out::certificado::GeometriaGuiaTransito(chaveGuia, [this] {
            // The answer is kept in the form for the layout as well as returned for the page. The
            // callback runs only for keys that need it, so for other guides layout_comestivel is
            // not refreshed.
            layout_comestivel = VerificaProdutoComestivelNaoComestivel();
            return layout_comestivel;
        }).Aplica(*RDprint1);
    } else {
        notes_out::certificado::GeometriaCertificadoSanitario(
            RetornaConfiguracao(QStringLiteral("imprime_certificado_inspecao")).toString().trimmed())
            .Aplica(*RDprint1);
    }
    RDprint1->Open();
    try {
        if (guia)
            imprimirGuiaTransito();
        else
            imprimirCertificadoSanitario();
    } catch (...) {
        // Half a form is not printed; the job is closed for the next print.
        if (RDprint1->IsOpen())
            RDprint1->Discard();
        // Rethrown after the discard, so the caller still learns of the error.
        throw;
    }
    // The job may already be gone: when the routine cannot be loaded, ExecutaRotina discards it
    // and returns normally.
    if (RDprint1->IsOpen())
        RDprint1->Close();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprimirGuiaTransito()
{
    // Must use the same key the page was chosen by, or the layout would be printed on another
    // layout's page.
    ExecutaRotina(QStringLiteral("imprime_guia_transito"), tr("Não foi possível executar a impressão da(s) guia(s) de transito!"));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprimirCertificadoSanitario()
{
    ExecutaRotina(QStringLiteral("imprime_certificado_inspecao"),
                  tr("Não foi possível executar a impressão do(s) certificado(s) sanitário!"));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaRotina(const QString &chaveConfiguracao, const QString &mensagemFalha)
{
    // Only a failure to load the routine is turned into a message here. The routine itself is
    // called after the try block, so an error raised while it prints goes up to B_VisualizaClick,
    // which discards the job and passes the error on.
    plugin::RotinaImpressao rotina;
    try {
        rotina = plugin::RotinaImpressaoPorNome(RetornaConfiguracao(chaveConfiguracao).toString().trimmed());
    } catch (const plugin::ErroCarregandoDll &) {
        MessageDlg(mensagemFalha, MsgDlgType::mtError, mbOK);
        // Nothing was printed: the job ends without a blank form.
        RDprint1->Discard();
        return;
    }
    // The routine gets the form itself as well as the note key, so it can use the open query and
    // job.
    rotina(*this, Contexto().notaSaida);
}

// The starting consignee and destination must be filled before the first call. The final ones are
// taken from the current row at every call, but the verdict is reached once and then holds until
// ChecouDiversos is set back to false.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos()
{
    Consignatario_Fim = Q_Relatorio->FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    Destino_Fim = Q_Relatorio->FieldByName(QStringLiteral("DESTINO")).AsString();
    if (!ChecouDiversos) {
        // Both must differ. Consignees A and B with the same destination X give false, and so does
        // one consignee with two destinations.
        ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
        ChecouDiversos = true;
    }
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString &linha)
{
    // Each character is replaced by one space, so the length does not change: a carriage return
    // and line feed pair becomes two spaces.
    QString texto = linha;
    texto.replace(u'\r', u' ').replace(u'\n', u' ');
    return texto;
}

// Null flags count as 0, and the ascending order puts 0 first when a note mixes both kinds. Items
// without a matching product are left out by the inner join.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel()
{
    // By the note's key: numbers repeat across companies and series.
    const QVariant comestivel = SelectValue(
        QStringLiteral("/*PRG#8939*/\n"
                       "SELECT DISTINCT NVL(P.COMESTIVEL, 0) COMESTIVEL\n"
                       "FROM ORVIK_MAT.ITEM_NOTA_SERVICO I JOIN ORVIK_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                       "WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA\n"
                       "ORDER BY 1"),
        {{QStringLiteral("NOTA_SAIDA"), Contexto().notaSaida}});
    // Reached when no item of the note has a product. The form calls this check before the job is
    // opened, so stopping here leaves nothing to discard.
    if (comestivel.isNull()) {
        MessageDlg(tr("Não há produtos para imprimir!"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    return comestivel.toInt();
}

// This and the similar methods below do no more than name their layout; changes to what is printed
// belong in ImprimeTotais or BlocoDe.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() { ImprimeTotais(LayoutTotais::CertificadoSanitario); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioTrevanta()
{
    ImprimeTotais(LayoutTotais::CertificadoSanitarioTrevanta);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoLustek() { ImprimeTotais(LayoutTotais::GuiaTransitoLustek); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoLustekPorvalentia()
{
    ImprimeTotais(LayoutTotais::GuiaTransitoLustekPorvalentia);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTrevanta() { ImprimeTotais(LayoutTotais::GuiaTransitoTrevanta); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoCastelmor() { ImprimeTotais(LayoutTotais::GuiaTransitoCastelmor); }

// The job must be open and Q_Relatorio on a row, since several texts come from the current row.
// Total_Peso, Total_Quantidade, Consignatario_Ini, ImprimeDiversos, NumeroSifLayout and Col are
// used as they stand and are not computed here.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotais(LayoutTotais layout)
{
    const bool metodoC = RetornaConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
    const BlocoTotais b = BlocoDe(layout, metodoC);
    const bool dadosEmpresa = ImprimeDadosCertificado() == 1;
    const ContextoCertificado contexto = Contexto();
    const auto campo = [this](const char *nome) { return Q_Relatorio->FieldByName(QString::fromLatin1(nome)).AsString(); };
    const auto imprime = [this](Posicao p, const QString &texto, report::RDprint::Fonts fonte = report::RDprint::Cpi17) {
        if (p)
            RDprint1->Print(p.linha, Col + p.coluna, texto, fonte);
    };

    imprime(b.notas, campo("NOTAS"));
    imprime(b.serie, edSerie->Text());
    // A fixed width of 15 keeps the right edge of the weight in place whatever its size; the
    // quantity uses 10.
    imprime(b.peso, AlinhaDireita(FormatFloat(QStringLiteral(",0.000"), Total_Peso), 15));
    imprime(b.quantidade, AlinhaDireita(FormatFloat(QStringLiteral(",0.00"), Total_Quantidade), 10));
    imprime(b.graus, edGrau1->Text() + u' ' + edGrau2->Text());

    imprime(b.pontoEmbarque, campo("PONTO_EMBARQUE"));
    imprime(b.remetente, campo("REMETENTE"));
    imprime(b.embarcador, campo("EMBARCADOR"));
    // The third rule prints the origin only when the company's data are off, because that layout
    // shows the company name in their place.
    const bool imprimeOrigem = b.regraOrigem == Origem::Sempre || b.regraOrigem == Origem::DigitadaOuEmpresa ||
                               (b.regraOrigem == Origem::SemDadosEmpresa && !dadosEmpresa);
    if (imprimeOrigem) {
        QString origem = campo("ESTABELECIMENTO_ORIGEM");
        // Blanks alone count as nothing typed, and the establishment from the product row is kept.
        // Otherwise the text goes out exactly as typed, outer spaces included.
        if (b.regraOrigem == Origem::DigitadaOuEmpresa && !edtEstabelecimentoOrigem->Text().trimmed().isEmpty())
            origem = edtEstabelecimentoOrigem->Text();
        imprime(b.origem, origem + QStringLiteral(" - S.I.F ") + EdtSif->Text());
    }

    // The context supplies the city and name, so a form opened by hand prints them empty.
    if (dadosEmpresa) {
        imprime(b.cidadeNFe, contexto.cidade);
        imprime(b.empresaNFe, contexto.razaoSocial);
        imprime(b.legendaSif, QStringLiteral("S.I.F. ") + NumeroSifLayout);
        imprime(b.empresaLegenda, contexto.razaoSocial);
    }
    // Does not depend on the company's data; a layout without a firm has no place for it and
    // prints nothing.
    imprime(b.posicaoFirma, FirmaDe(b.firma, NumeroSifLayout));

    // The word and the name have separate places, so a layout must set both for the line to be
    // filled either way.
    if (ImprimeDiversos)
        imprime(b.diversos, QStringLiteral("DIVERSOS"));
    else
        imprime(b.consignatario, Consignatario_Ini);
    // The prefixed text has its own column: on the generic form without METODO_C it starts at 39,
    // and the plain text at 28.
    if (dadosEmpresa)
        imprime(b.transportePrefixado, QStringLiteral("Rodoviário - ") + edMeioTransporte->Text());
    else
        imprime(b.transporte, edMeioTransporte->Text());
    // The destination comes from the current row, unlike the consignee above, which was saved
    // earlier by the caller.
    if (ImprimeDiversos)
        imprime(b.destinoDiversos, QStringLiteral("DIVERSOS"));
    else
        imprime(b.destino, campo("DESTINO"));

    imprime(b.horaLacre, edHoraLacre->time().toString(QStringLiteral("hh:mm")));
    imprime(b.numeroLacre, edNumeroLacre->Text());
    // Two digits at least: 3 copies print as "03".
    imprime(b.vias, FormatFloat(QStringLiteral("00"), edVias->Value()));

    // The second product statement does not return this field, so it is looked up in a way that
    // allows for its absence, and today's date is used instead.
    const Field *emissao = Q_Relatorio->FindField(QStringLiteral("DATA_EMISSAO"));
    const QDate data = b.dataDaEmissao && emissao ? emissao->AsDate() : QDate::currentDate();
    // The city comes from the product row rather than the context, so it is available when the
    // form is opened by hand too. The date line is printed in the Normal font, while the items
    // above use the 17 characters per inch default.
    imprime(b.cidade, AlinhaDireita(campo("CIDADE"), 24) + u',', report::RDprint::Normal);
    imprime(b.dia, data.toString(QStringLiteral("dd")), report::RDprint::Normal);
    imprime(b.mes, RetornaNomeMes(data.month()), report::RDprint::Normal);
    // The short form suits a layout with a two-digit year: 2031 prints as "31".
    imprime(b.ano, data.toString(b.anoDoisDigitos ? QStringLiteral("yy") : QStringLiteral("yyyy")), report::RDprint::Normal);
}
