/*
 * Prints a settlement's promissory note, rural promissory note or receipt, according to the radio
 * button checked. Showing the window loads the parameters and the nature of operation and adapts
 * the controls to the chosen document; both print buttons then reach one routine, which reopens
 * the queries, fills the options and picks the document builder. The receipt text rests on shared
 * state: the line count read on show and a running total that has to be zeroed before each
 * receipt. The remaining methods are helpers that print a note and format note numbers and
 * amounts.
 */
#include "settlement/U_RFaturamentoEntrada.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "settlement/FaturamentoDocumentosSql.h"
#include "settlement/JanelasNotas.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"

#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

using namespace orvik;
namespace documentos = settlement::documentos;

// ImprimeNota hands this pointer to the print routine as its window, so it has to be set before
// that call.
TF_RFaturamentoEntrada *F_RFaturamentoEntrada = nullptr;

TF_RFaturamentoEntrada::TF_RFaturamentoEntrada(QWidget *owner, TF_FaturamentoDetalhe *cabecalho)
    : TCF_RFaturamentoEntrada(owner), Cabecalho(cabecalho)
{
    const FormKit kit(this, staticMetaObject);
    Q_Empresa = kit.NewQuery("Q_Empresa", settlement::SqlEmpresaDocumentos());
    Q_Linhas = kit.NewQuery("Q_AcertoFormaPagamento", settlement::SqlLinhasDocumentos());
    Q_Contrato = kit.NewQuery("Q_Contrato", settlement::SqlContratoDocumentos());
    // The clicked signal follows the user's clicks and not setChecked, which is why FormShow calls
    // HabilitaBotao itself for the initial state.
    for (QRadioButton *r : {rbNotaPromissoria, rbNotaPromissoriaRural, rbRecibo})
        connect(r, &QRadioButton::clicked, this, [this] { HabilitaBotao(); });
}

// Gives 0 when there is no header, its query is closed or it has no row. Callers pass that 0 on as
// a query parameter, so they need no check of their own.
double TF_RFaturamentoEntrada::Acerto() const
{
    return Cabecalho && Cabecalho->Q_Acerto->Active() && !Cabecalho->Q_Acerto->IsEmpty()
               ? Cabecalho->Q_Acerto->FieldByName("ID_ACERTO").AsFloat()
               : 0;
}

double TF_RFaturamentoEntrada::Empresa() const { return Cabecalho ? Cabecalho->Empresa() : 0; }

bool TF_RFaturamentoEntrada::Espanhol() const
{
    return RetornaConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
}

// A missing parameter row, a null group and a group of 0 all count as not configured. The message
// is shown only when avisa is true; the result is the same either way.
bool TF_RFaturamentoEntrada::GrupoIcmsConfigurado(bool avisa)
{
    const QVariant grupo = SelectValue(QStringLiteral("SELECT SEQUENCIAL_GRUPO_ICMS FROM ORVIK_PEC.PARAMETROS\n"
                                                      " WHERE CODIGO_EMPRESA = :EMPRESA"),
                                       {{"EMPRESA", Empresa()}});
    if (!grupo.isNull() && grupo.toDouble() != 0)
        return true;
    if (avisa)
        MessageBox(tr("Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa")
                       + QString::number(qint64(Empresa())) + '.' + '\n'
                       + tr("Para continuar faça a parametrização necessária."),
                   tr("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

void TF_RFaturamentoEntrada::FormShow(QObject *Sender)
{
    TCF_RFaturamentoEntrada::FormShow(Sender);
    const QVariant corrente = RetornaEmpresaCorrente();
    v_utiliza_npr_contrato =
        SelectValue(QStringLiteral("SELECT MODELO_NPR FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                    {{"EMPRESA", corrente}})
            .toInt() == 1;
    const QVariantMap nfe = SelectRow(QStringLiteral("SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE\n"
                                                     "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                                      {{"EMPRESA", corrente}});
    utiliza_nfe = nfe.value("UTILIZA_NFE").toInt();
    tipo_ambiente = nfe.value("IDENTIFICACAO_AMBIENTE_NFE").toInt();
    GrupoIcmsConfigurado(true);
    valor = 0;
    // The header's query has to be active before the line count and the nature query below,
    // because Acerto() gives 0 while it is closed.
    if (Cabecalho)
        Cabecalho->AtivaQueryAcerto();
    // Counts the payment lines of every situation, with no filter; FraseRecibo passes the number
    // on to choose the receipt's prefix.
    quantidade_linhas = SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO\n"
                                                   " WHERE ID_ACERTO = :ID_ACERTO"),
                                    {{"ID_ACERTO", Acerto()}})
                            .toInt();
    MostraEmitente(false);

    // The nature of operation of the note print: the transfer's, or in or out of the state of the note's property.
    const QVariantMap natureza = SelectRow(
        QStringLiteral("SELECT P.NATUREZA_DENTRO_ESTADO, P.NATUREZA_FORA_ESTADO, P.NATUREZA_TRANSF_FORA_UF,\n"
                       "       E.UF AS UF_EMPRESA, CI.UF AS UF_PROPRIEDADE\n"
                       "  FROM ORVIK_FIS.EMPRESA E\n"
                       "  LEFT JOIN ORVIK_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
                       "  LEFT JOIN ORVIK_PEC.ACERTO AC ON AC.ID_ACERTO = :ID_ACERTO\n"
                       "  LEFT JOIN ORVIK_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = AC.SEQUENCIAL_NOTA_ENTRADA\n"
                       "  LEFT JOIN ORVIK_PEC.PROPRIEDADE_RURAL PR\n"
                       "    ON PR.ID_PROPRIEDADE_RURAL = COALESCE(NE.ID_PROPRIEDADE_RURAL, AC.ID_PROPRIEDADE_RURAL)\n"
                       "  LEFT JOIN ORVIK_FIN.CEP CE ON CE.CEP = PR.CEP\n"
                       "  LEFT JOIN ORVIK_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE\n"
                       " WHERE E.CODIGO_EMPRESA = :EMPRESA"),
        {{"ID_ACERTO", Acerto()}, {"EMPRESA", Empresa()}});
    const bool transferencia =
        Cabecalho && Cabecalho->Faturamento &&
        Cabecalho->Faturamento->Campo(QStringLiteral("COMPRA_TRANSFERENCIA")).toInt() == 1;
    if (!transferencia) {
        // The states are compared as text and a null becomes an empty string. A company in SP and
        // a property in SP give the inside nature; a property whose state is not found differs
        // from SP and gives the outside one.
        natureza_operacao = natureza.value("UF_EMPRESA").toString() != natureza.value("UF_PROPRIEDADE").toString()
                                ? natureza.value("NATUREZA_FORA_ESTADO")
                                : natureza.value("NATUREZA_DENTRO_ESTADO");
    } else {
        natureza_operacao = natureza.value("NATUREZA_TRANSF_FORA_UF");
        if (natureza_operacao.isNull() || natureza_operacao.toString().trimmed().isEmpty())
            MessageDlg(tr("Atenção! Parametrizar a natureza operação de transferência!"), MsgDlgType::mtInformation,
                       mbOK);
    }
    HabilitaBotao();
}

// Only the plain promissory note shows the issuer, and only the rural one can show the contract
// box, when MODELO_NPR was 1 on show.
void TF_RFaturamentoEntrada::HabilitaBotao()
{
    if (rbNotaPromissoria->isChecked()) {
        MostraEmitente(true);
        chkContrato->setVisible(false);
        PropoeEmitentePadrao();
    } else if (rbNotaPromissoriaRural->isChecked()) {
        MostraEmitente(false);
        // Imprime reads this box without looking at its visibility, so clearing it on each choice
        // keeps an old tick from selecting the contract while the box is hidden.
        chkContrato->setChecked(false);
        chkContrato->setVisible(v_utiliza_npr_contrato);
    } else {
        MostraEmitente(false);
        chkContrato->setVisible(false);
    }
}

void TF_RFaturamentoEntrada::B_VisualizaClick(QObject *Sender)
{
    TCF_RFaturamentoEntrada::B_VisualizaClick(Sender);
    Imprime(Sender);
}

void TF_RFaturamentoEntrada::B_ImprimeClick(QObject *Sender)
{
    TCF_RFaturamentoEntrada::B_ImprimeClick(Sender);
    Imprime(Sender);
}

// MAX reduces an order with several species groups to one description, the last in sort order:
// "Boi" and "Vaca" give "Vaca". An order without items gives an empty text.
QString TF_RFaturamentoEntrada::EspecieOrdem() const
{
    return SelectValue(QStringLiteral("SELECT MAX(G.DESCRICAO) FROM ORVIK_PEC.ITEM_ORDEM_COMPRA_GADO I\n"
                                      "  JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO\n"
                                      "  JOIN ORVIK_PEC.GRUPO_ESPECIE G ON G.ID_GRUPO_ESPECIE = E.ID_GRUPO_ESPECIE\n"
                                      " WHERE I.ID_ORDEM_COMPRA_GADO = :ORDEM"),
                       {{"ORDEM", Cabecalho ? Cabecalho->Ordem() : 0}})
        .toString();
}

// Builds the receipt's sentence for the current row of Q_Linhas. Only the first copy adds to
// valor, so the second does not count a line twice: first copies of 100 and then 250 pass totals
// of 100 and 350 to the prefix. An empty prefix gives an empty sentence, but the amount has
// already been added.
QString TF_RFaturamentoEntrada::FraseRecibo(bool primeiraVia)
{
    if (primeiraVia)
        valor += Q_Linhas->FieldByName("VALOR").AsFloat();
    const bool espanhol = Espanhol();
    const QString prefixo = documentos::PrefixoRecibo(
        primeiraVia, quantidade_linhas, Q_Linhas->FieldByName("VALOR_LIQUIDO").AsFloat(), valor,
        Q_Linhas->FieldByName("VALOR NOTA ENTRADA").AsFloat(), espanhol);
    if (prefixo.isEmpty())
        return {};
    // With utiliza_nfe 1 and tipo_ambiente 1 the label is "NFe"; utiliza_nfe 0, or 1 with
    // tipo_ambiente 2, gives "NFF". A missing parameter row reads as 0 and so also gives "NFF".
    const QString tipo = (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)) ? QStringLiteral("NFF")
                                                                                          : QStringLiteral("NFe");
    const Field &emissao = Q_Linhas->FieldByName("EMISSAO NOTA ENTRADA");
    return prefixo + (espanhol ? QString() : tipo + ' ') + Q_Linhas->FieldByName("NOTA_ENTRADA").AsString()
           + QStringLiteral(" de ") + (emissao.IsNull() ? QString() : emissao.AsDate().toString("dd/MM/yyyy"));
}

// Both confirmations come before any query is reopened, so a missing ICMS group or an unconfirmed
// printer leaves the previous data as it was.
void TF_RFaturamentoEntrada::Imprime(QObject *Sender)
{
    if (!GrupoIcmsConfigurado(true))
        return;
    if (!ConfirmaImpressora(Sender))
        return;
    const bool espanhol = Espanhol();
    Q_Empresa->Close();
    Q_Empresa->ParamByName("EMPRESA").SetAsFloat(Empresa());
    Q_Empresa->ParamByName("ESPANHOL").SetAsInteger(espanhol ? 1 : 0);
    Q_Empresa->Open();
    const QString grupo = EspecieOrdem();
    Q_Linhas->Close();
    Q_Linhas->ParamByName("ID_ACERTO").SetAsFloat(Acerto());
    Q_Linhas->ParamByName("ESPANHOL").SetAsInteger(espanhol ? 1 : 0);
    Q_Linhas->Open();

    documentos::Opcoes opcoes;
    opcoes.espanhol = espanhol;
    if (espanhol)
        opcoes.mascaraDocumento = documentos::MascaraRuc;
    if (rbNotaPromissoriaRural->isChecked() || rbRecibo->isChecked()) {
        try {
            opcoes.logo = RetornaLogotipoEmpresa();
        } catch (const std::exception &) {
            // A logo that cannot be read leaves the picture empty.
        }
    }

    std::unique_ptr<report::Report> relatorio;
    if (rbNotaPromissoriaRural->isChecked()) {
        const int modelo =
            SelectValue(QStringLiteral("SELECT NVL(MODELO_NPR, 0) FROM ORVIK_PEC.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                        {{"EMPRESA", RetornaEmpresaCorrente()}})
                .toInt();
        // Any model other than 0 prints from Q_Contrato; 0, null or a missing row prints from the
        // payment lines and the company.
        if (modelo != 0) {
            opcoes.especie = grupo + tr(" para abate");
            Q_Contrato->Close();
            Q_Contrato->ParamByName("ID_ACERTO").SetAsFloat(Acerto());
            // The title comes from the row Q_Linhas stands on after opening, so that query must be
            // opened first; with no lines the parameter is 0.
            Q_Contrato->ParamByName("TITULO").SetAsFloat(
                Q_Linhas->IsEmpty() ? 0 : Q_Linhas->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
            Q_Contrato->Open();
            relatorio = documentos::NotaPromissoriaRuralContrato(*Q_Contrato, opcoes, chkContrato->isChecked() ? 2 : 1);
        } else {
            opcoes.especie = grupo + tr(" para abate conforme Nota(s) Fiscal(is)");
            relatorio = documentos::NotaPromissoriaRural(*Q_Linhas, *Q_Empresa, opcoes);
        }
    } else if (rbRecibo->isChecked()) {
        // FraseRecibo accumulates in this member. Without the reset, printing after a preview
        // would start from the total of the preview.
        valor = 0;
        relatorio = documentos::Recibo(*Q_Linhas, *Q_Empresa, opcoes, [this](bool via) { return FraseRecibo(via); });
    } else if (rbNotaPromissoria->isChecked()) {
        relatorio = documentos::NotaPromissoria(*Q_Linhas, *Q_Empresa, emitente, espanhol);
    }
    // The pointer stays null when no radio button is checked, and then nothing is shown.
    if (relatorio)
        MostraRelatorio(*relatorio);
}

// The configuration value selects the routine, which is called at once with the note. Only a
// failure to load it becomes a message here; other exceptions go on to the caller.
void TF_RFaturamentoEntrada::ImprimeNota(double nota)
{
    try {
        settlement::RotinaImpressaoNotaGado(RetornaConfiguracao(QStringLiteral("IMPRIME_NOTA_ENTRADA_GADO")).toString())(
            F_RFaturamentoEntrada, nota);
    } catch (const settlement::ErroCarregandoDll &) {
        MessageDlg(tr("Não foi possível executar a impressão da(s) nota(s)!"), MsgDlgType::mtError, mbOK);
    }
}

// Sorts and removes duplicates first, since a run is found by comparing neighbours: 7, 3, 4, 5, 4
// become 3, 4, 5, 7 and give "3 a 5 e 7". The list is taken by value, so the caller's order is
// kept. An empty list gives an empty text.
QString TF_RFaturamentoEntrada::ConcatenaNumeros(QList<qint64> numeros)
{
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    QStringList grupos;
    for (qsizetype i = 0; i < numeros.size();) {
        qsizetype fim = i;
        while (fim + 1 < numeros.size() && numeros[fim + 1] == numeros[fim] + 1)
            ++fim;
        grupos << (fim == i ? QString::number(numeros[i])
                            : QString::number(numeros[i]) + QStringLiteral(" a ") + QString::number(numeros[fim]));
        i = fim + 1;
    }
    return grupos.join(QStringLiteral(" e "));
}

// Lists the producer notes of the order that belong to the settlement's property and owner. IS NOT
// DISTINCT FROM lets a null property or owner match another null, which "=" would not.
QString TF_RFaturamentoEntrada::Concatena_NFP(double ordem)
{
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT N.NUMERO_NOTA FROM ORVIK_PEC.NOTA_FISCAL_PRODUTOR N\n"
                            "  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = :ID_ACERTO\n"
                            " WHERE N.ID_ORDEM_COMPRA_GADO = :ORDEM\n"
                            "   AND N.ID_PROPRIEDADE_RURAL IS NOT DISTINCT FROM A.ID_PROPRIEDADE_RURAL\n"
                            "   AND N.ID_ENTIDADE IS NOT DISTINCT FROM A.ID_ENTIDADE_PROPRIETARIO"));
    q.ParamByName("ID_ACERTO").SetAsFloat(Acerto());
    q.ParamByName("ORDEM").SetAsFloat(ordem);
    q.Open();
    QList<qint64> numeros;
    QStringList outros;
    for (q.First(); !q.Eof(); q.Next()) {
        bool ok = false;
        // Numbers that convert are grouped into runs and lose leading zeros; the others follow
        // them as written, in query order. So 12, A7 and 13 give "12 a 13 e A7".
        const qint64 n = q.FieldByName("NUMERO_NOTA").AsString().trimmed().toLongLong(&ok);
        if (ok)
            numeros << n;
        else
            outros << q.FieldByName("NUMERO_NOTA").AsString().trimmed();
    }
    QString texto = ConcatenaNumeros(numeros);
    for (const QString &o : outros)
        texto += (texto.isEmpty() ? QString() : QStringLiteral(" e ")) + o;
    return texto;
}

// Cuts to two decimals without rounding: 12.345 gives 12.34. The 0.0001, in hundredths and with
// the value's sign, makes up for binary fractions: the fraction of 1.15 times 100 comes out just
// under 15 and would otherwise be cut to 14.
double TF_RFaturamentoEntrada::Truncar(double valor)
{
    double inteiro = 0;
    const double fracao = std::modf(valor, &inteiro);
    return inteiro + std::trunc(fracao * 100 + (valor < 0 ? -0.0001 : 0.0001)) / 100;
}
