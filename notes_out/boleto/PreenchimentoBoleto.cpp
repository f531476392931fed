// One laser title of the boleto print: the layout filled from the title row
// and its lookups, or the boleto component's account and document.
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Query.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "notes_out/boleto/U_Nota_Faturada_Detalhe_Impressao.h"

#include <QDateTime>

using namespace orvik;
using receivables::boleto::TLayoutBoleto;

namespace {

// Prints one laser title from the current row of Q_Impressao_Boleto_Laser, by one of two routes.
// PreencheBoletoPacote fills the shared gbBoleto and hands it to ImprimeLayout;
// ImprimeBoletoComponente builds an account and a document and passes them to the boleto
// component. Both rely on form members set beforehand, among them NumeroBoletoTitulo,
// Codigo_Banco, Banco_Correspondente and sequencial_conta. The small helpers at the top read
// fields by name, and the one for lookups returns empty text when there is no row.
QString texto(const Query &q, const char *campo)
{
    return q.FieldByName(QLatin1String(campo)).AsString();
}

double numero(const Query &q, const char *campo)
{
    return q.FieldByName(QLatin1String(campo)).AsFloat();
}

// Needed where null must be told apart from an empty text, which reading the field as a string
// does not show.
bool nulo(const Query &q, const char *campo)
{
    return q.FieldByName(QLatin1String(campo)).IsNull();
}

// Reads a lookup that may be closed or empty and gives an empty string then, so callers can treat
// it as optional. A query that was never opened therefore produces blank fields on the boleto, not
// an error.
QString daLinha(const Query *q, const char *campo)
{
    if (!q->Active() || q->IsEmpty())
        return {};
    return q->FieldByName(QLatin1String(campo)).AsString();
}

// The layout as the pack starts it.
void valoresIniciais(TLayoutBoleto &b)
{
    // The whole structure is replaced before the defaults are set; in the opposite order this
    // assignment would wipe them.
    b = TLayoutBoleto{};
    b.LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    b.Sacado.Fisica = true;
    b.SacadoAvalista.Fisica = true;
    b.ComSacadoAvalista = false;
    b.Cedente.ContaBancaria.ImprimirDigitoBoleto = false;
    b.Cedente.ContaBancaria.NossoNumeroRegraPadrao = false;
    b.AceiteDocumento = false;
    b.ImprimeComprovanteEntrega = false;
    b.EspecieDocumento = QStringLiteral("RC");
    b.TipoIdentificadorBoleto = QStringLiteral("4");
    b.CobrancaRegistrada = 1;
}

} // namespace

// Needs Q_AgenciaBoleto already opened for this title, and Q_DadosCedente open for the cedente
// data. It closes Q_AgenciaBoleto after reading it, so that query must be opened again before each
// call. Many later steps overwrite values set earlier in the method, so their order is part of the
// result.
void TF_Nota_Faturada_Detalhe_Impressao::PreencheBoletoPacote()
{
    const Query &l = *Q_Impressao_Boleto_Laser;
    TLayoutBoleto &b = gbBoleto;
    // Each title starts from the initial values: nothing of the previous title carries over.
    valoresIniciais(b);

    // The text of the row wins, then the fixed text for bank 341, then the city of the customer.
    // One of the three always assigns, so the initial payment text does not survive this step.
    if (!nulo(l, "LOCAL_PAGAMENTO"))
        b.LocalPagamento = texto(l, "LOCAL_PAGAMENTO");
    else if (Codigo_Banco == 341)
        b.LocalPagamento = QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
    else
        b.LocalPagamento = texto(l, "CIDADE");
    b.DataVencimento = l.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    // Arrives ready from SqlBoletoLaser as day of the year plus last digit of the year; it is not
    // recomputed from DataVencimento.
    b.DataJuliana = texto(l, "VENCIMENTO_JULIANO");
    b.Parcela = texto(l, "PARCELA");
    b.TipoIdentificadorBoleto = QString::number(l.FieldByName(QStringLiteral("TIPO_IDENTIFICADOR_BOLETO")).AsInteger());
    b.CobrancaRegistrada = int(l.FieldByName(QStringLiteral("COBRANCA_REGISTRADA")).AsInteger());

    const int bancoTitulo = int(numero(l, "CODIGO_BANCO"));
    // Banks 107 and 741 are printed under code 237. bancoTitulo keeps the title's own bank, and
    // the tests further down need it: a title of 741 carries 237 as its code but still gets the
    // portfolio chosen for 741.
    b.Cedente.CodigoBanco = (bancoTitulo == 107 || bancoTitulo == 741) ? QStringLiteral("237") : QString::number(bancoTitulo);

    // The account's name comes first; Q_DadosCedente only fills in when that is empty.
    b.Cedente.Nome = texto(l, "NOME_CEDENTE");
    if (b.Cedente.Nome.isEmpty())
        b.Cedente.Nome = daLinha(Q_DadosCedente, "CEDENTE");
    if (l.FieldByName(QStringLiteral("IMPRIME_ENDERECO_CEDENTE")).AsInteger() == 1)
        b.Cedente.EnderecoCedente = texto(l, "ENDERECO_CEDENTE");
    // Pads to nine digits, so 1234 becomes 000001234. Text that does not parse as a number
    // converts to 0 and prints as nine zeros, hence the check digit is kept in its own field.
    b.Cedente.CodigoCedente = FormatFloat(QStringLiteral("000000000"), texto(l, "CODIGO_CEDENTE").toDouble());
    b.Cedente.DigitoCodigoCedente = texto(l, "DIGITO_CEDENTE");
    b.Cedente.IdentificacaoEmpresa = texto(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
    b.Cedente.CodigoConvenio = texto(l, "CODIGO_EMPRESA_BANCO");

    auto &conta = b.Cedente.ContaBancaria;
    conta.NumeroConta = texto(l, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = texto(l, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = texto(l, "TIPO_CONTA");
    // Empty text stands for no correspondent bank, and the comparison with 320 below depends on
    // this value.
    conta.BancoCorrespondente = Banco_Correspondente.isNull() ? QString() : QString::number(Banco_Correspondente.toLongLong());
    conta.UsoBanco = texto(l, "USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = l.FieldByName(QStringLiteral("IMPRIME_DIGITO_VERIFICADOR")).AsInteger() != 0;
    conta.CIP = texto(l, "CIP");
    b.AceiteDocumento = texto(l, "ACEITE_COBRANCA") == QLatin1String("S");

    // For bank 453 the contract data are cut from fixed positions of the company identification.
    // From 00001234567890 the type is 12, the number 3456789 and the digit 0. Where the text is
    // too short the parts come out short or empty.
    if (bancoTitulo == 453) {
        const QString id = texto(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }
    // Kept as a flag because the cedente data, the observation lookup and the METODO_E
    // instructions all branch on it.
    const bool correspondente320 = conta.BancoCorrespondente == QLatin1String("320");
    // Only correspondent 320 gets a full cedente block from Q_DadosCedente; for other titles these
    // fields stay empty, apart from the case below.
    if (correspondente320) {
        b.Cedente.RazaoSocial = daLinha(Q_DadosCedente, "CEDENTE");
        b.Cedente.NumeroCPFCGC = FormataNumero15(daLinha(Q_DadosCedente, "CGC"));
        b.Cedente.Endereco.Rua = daLinha(Q_DadosCedente, "ENDERECO");
        b.Cedente.Endereco.CEP = daLinha(Q_DadosCedente, "CEP").left(8);
        b.Cedente.Endereco.Bairro = daLinha(Q_DadosCedente, "BAIRRO");
        b.Cedente.Endereco.Cidade = daLinha(Q_DadosCedente, "CIDADE");
        b.Cedente.Endereco.Estado = daLinha(Q_DadosCedente, "UF").left(2);
    }
    // An unregistered title of 399 shows the cedente address even when IMPRIME_ENDERECO_CEDENTE is
    // off. This runs after the block for 320 and so replaces its street if both apply.
    if (b.Cedente.CodigoBanco == QLatin1String("399") && b.CobrancaRegistrada == 0) {
        b.Cedente.Endereco.Rua = texto(l, "ENDERECO_CEDENTE");
        b.Cedente.Endereco.Complemento = texto(l, "COMPLEMENTO_CEDENTE");
    }
    conta.CodigoAgencia = daLinha(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = daLinha(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = daLinha(Q_AgenciaBoleto, "CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = daLinha(Q_AgenciaBoleto, "DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = daLinha(Q_AgenciaBoleto, "NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = daLinha(Q_AgenciaBoleto, "DIGITO_CONTA_CORRESPONDENTE");
    // From here on the lookup is inactive, and daLinha would return empty agency data for a next
    // title unless the query is opened again.
    Q_AgenciaBoleto->Close();

    b.DataDocumento = l.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate();
    b.NumeroDocumento = texto(l, "NUMERO_TITULO");
    b.DataProcessamento = QDateTime::currentDateTime();
    // The bank number is the one held by the form, not the NUMERO_TITULO_BANCO of the row.
    b.NossoNumero = NumeroBoletoTitulo;

    const bool temImpressao = !nulo(l, "CARTEIRA_IMPRESSAO");
    const int registrada = b.CobrancaRegistrada;
    const int tipoCarteira = int(l.FieldByName(QStringLiteral("TIPO_COBRANCA_CARTEIRA")).AsInteger());
    // A print portfolio on the row is used as it stands except for two banks: 741 always prints
    // 19, and 399 with portfolio type 0 prints CSB when registered (1) and CNR when not (0). A 399
    // title with another portfolio type keeps CARTEIRA_IMPRESSAO.
    if (temImpressao) {
        if (bancoTitulo == 741)
            b.Carteira = QStringLiteral("19");
        else if (bancoTitulo == 399 && registrada == 1 && tipoCarteira == 0)
            b.Carteira = QStringLiteral("CSB");
        else if (bancoTitulo == 399 && registrada == 0 && tipoCarteira == 0)
            b.Carteira = QStringLiteral("CNR");
        else
            b.Carteira = texto(l, "CARTEIRA_IMPRESSAO");
    } else if (bancoTitulo == 453) {
        // From here on the row has no print portfolio, so fixed codes per bank apply, and the
        // plain CARTEIRA serves only the banks not named.
        b.Carteira = QStringLiteral("CS-46");
    } else if (bancoTitulo == 422 && Metodo_Faturamento == QLatin1String("METODO_H")) {
        b.Carteira = QStringLiteral("02");
    } else if (bancoTitulo == 399) {
        // Without a print portfolio the portfolio type is not consulted: 1 gives CSB and any other
        // value CNR.
        b.Carteira = registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    } else if (bancoTitulo == 741) {
        b.Carteira = QStringLiteral("19");
    } else {
        b.Carteira = texto(l, "CARTEIRA");
    }

    const double valor = numero(l, "VALOR");
    b.ValorDocumento = valor;
    // These three methods print the discount as an abatement, and only METODO_E gives it a date.
    // The others print it as a discount with its limit date. The pair not filled keeps its initial
    // value, so the amount never appears in both places.
    if (Metodo_Faturamento == QLatin1String("METODO_C") || Metodo_Faturamento == QLatin1String("METODO_H") ||
        Metodo_Faturamento == QLatin1String("METODO_E")) {
        b.ValorAbatimento = numero(l, "VALOR_DESCONTO");
        if (Metodo_Faturamento == QLatin1String("METODO_E"))
            b.DataAbatimento = l.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    } else {
        b.DataDesconto = l.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
        b.ValorDesconto = numero(l, "VALOR_DESCONTO");
    }
    // Under METODO_C the rate is a percentage of the value: 1000.00 at 0.2 gives 2.00 a day.
    // Otherwise MORA_DIARIA is already the daily amount.
    b.ValorMoraJuros = Calculo_Mora == QLatin1String("METODO_C") ? valor * numero(l, "MORA_DIARIA") / 100
                                                                  : numero(l, "MORA_DIARIA");

    b.Instrucoes.clear();
    bool comObservacao = false;
    Q_Observacao_Banco->Close();
    // The observation is looked up by bank and account; with correspondent 320 it is the text of
    // bank 320, not that of the collecting bank.
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO")).SetAsFloat(correspondente320 ? 320 : Codigo_Banco);
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(sequencial_conta);
    Q_Observacao_Banco->Open();
    // A row with a null observation counts as no observation, which leaves the default
    // instructions of the methods below in force.
    if (!Q_Observacao_Banco->IsEmpty() && !Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).IsNull()) {
        if (!correspondente320)
            b.Instrucoes << QStringLiteral("  ");
        // The tags in the stored text are filled with data of this title, so the result must be
        // built anew for each one.
        b.Instrucoes << AplicaTagsObservacao(Q_Observacao_Banco->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString(),
                                             numero(l, "SEQUENCIAL_TITULO_RECEBER"), numero(l, "DESCONTO_ABATIMENTO"),
                                             numero(l, "VALOR_MULTA"));
        // Remembered because METODO_E adds its own lines only when there is no observation, and
        // METODO_B adjusts its spacing.
        comObservacao = true;
    }
    Q_Observacao_Banco->Close();

    // Other kinds keep the initial RC. This has to run before the method branches, since some of
    // them replace the kind with FAT.
    const QString especie = texto(l, "ESPECIE_BOLETO").trimmed();
    if (especie == QLatin1String("DM"))
        b.EspecieDocumento = QStringLiteral("DM");
    else if (especie == QLatin1String("DMI"))
        b.EspecieDocumento = QStringLiteral("DMI");

    // The instruction lines are the boleto's own text (the bank's language), not the user's.
    const QString multa = receivables::boleto::MultaImpressa(numero(l, "MULTA"), Calculo_Multa);
    if (Metodo_Faturamento == QLatin1String("METODO_B") && numero(l, "EMPRESA_LOCAL") == 1) {
        // The protest period depends on the value: above 300 it is 5 days, and 300.00 exactly
        // still gets 20.
        b.Instrucoes << QStringLiteral("  ")
                     << (valor > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                     : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                     << QStringLiteral("  ") << QStringLiteral("C.N.P.J./CEDENTE - ") + daLinha(Q_DadosCedente, "CGC")
                     << QStringLiteral("  ");
        // Two blank lines are added when no observation was printed above.
        if (!comObservacao)
            b.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        // Gives a line such as (123/45) (NF: 678), from customer, agent and note number.
        b.Instrucoes << QStringLiteral("(") + texto(l, "CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ") +
                            FloatToStr(numero(l, "NOTA_SAIDA")) + QStringLiteral(")");
    } else if (Metodo_Faturamento == QLatin1String("METODO_E") && !comObservacao) {
        // For METODO_E without an observation, bank 453 has its own protest period. With
        // correspondent 320 neither branch applies, so no instruction is added and the document
        // kind stays as chosen above.
        if (bancoTitulo == 453) {
            b.EspecieDocumento = QStringLiteral("FAT");
            b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa
                         << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (!correspondente320) {
            b.EspecieDocumento = QStringLiteral("FAT");
            b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa
                         << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")
                         << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        }
    } else if (Metodo_Faturamento == QLatin1String("METODO_H") && bancoTitulo == 107) {
        // The test that leads here uses the title's own bank; Cedente.CodigoBanco already holds
        // 237 for bank 107.
        b.EspecieDocumento = QStringLiteral("FAT");
        b.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + FormatFloat(QStringLiteral(",0.00"), numero(l, "MULTA") * valor) +
                            QStringLiteral(" diários, referentes a mora.")
                     << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }

    b.Sacado.Nome = texto(l, "NOME_CLIENTE");
    b.Sacado.NumeroCPFCGC = FormataNumero15(texto(l, "CNPJ_CLIENTE"));
    // Only the type F makes the payer a natural person; an empty type counts as a company.
    b.Sacado.Fisica = texto(l, "TIPO_INSCRICAO") == QLatin1String("F");
    b.Sacado.Endereco.Rua = texto(l, "ENDERECO");
    b.Sacado.Endereco.CEP = texto(l, "CEP").left(8);
    b.Sacado.Endereco.Bairro = texto(l, "BAIRRO");
    b.Sacado.Endereco.Cidade = texto(l, "CIDADE");
    b.Sacado.Endereco.Estado = texto(l, "UF").left(2);

    // Printed only when the parameter is 1. A closed or empty Q_Parametros reads as 0 and leaves
    // the abatement out.
    b.ValorDescontoAbatimento =
        daLinha(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO").toInt() == 1 ? numero(l, "DESCONTO_ABATIMENTO") : 0;

    // Any correspondent bank forces the guarantor block, even with the account's flag off. The
    // name comes from the account, while the tax number is that of the title's company.
    if (!Banco_Correspondente.isNull() || l.FieldByName(QStringLiteral("IMPRIME_SACADOR_AVALISTA")).AsInteger() == 1) {
        b.ComSacadoAvalista = true;
        b.SacadoAvalista.Nome = texto(l, "SACADOR_AVALISTA");
        b.SacadoAvalista.NumeroCPFCGC = FormataNumero15(texto(l, "CNPJ"));
    }

    // Opened again for each title because the company can change from one to the next. It stays
    // open afterwards, and ImprimeBoletoComponente reads the image path from this same query
    // without opening it.
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ParametrosFinanceiro->Open();
    // With no row for the company the delivery receipt stays off, as the initial values set it.
    if (!Q_ParametrosFinanceiro->IsEmpty())
        b.ImprimeComprovanteEntrega =
            Q_ParametrosFinanceiro->FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")).AsInteger() == 1;

    // Has to come last, since it works on the finished structure.
    notes_out::boleto::ImprimeLayout(b, this);
}

void TF_Nota_Faturada_Detalhe_Impressao::ImprimeBoletoComponente()
{
    using receivables::TContaCobreBem;
    using receivables::TDocumentoCobreBem;
    const Query &l = *Q_Impressao_Boleto_Laser;
    // Q_ParametrosFinanceiro must already be open for the right company. If it is closed or has no
    // row, the path comes back empty and the check below stops the print just as it does for a
    // path not filled in.
    CaminhoExe = daLinha(Q_ParametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX");
    if (CaminhoExe.toString().isEmpty()) {
        MessageDlg(tr("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "), MsgDlgType::mtError, mbOK);
        Abort();
    }
    // Unlike the layout route, this one opens the agency lookup itself, with the accounts of the
    // current row, and leaves it open.
    Q_AgenciaBoleto->Close();
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(l.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
    Q_AgenciaBoleto->ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).SetValue(l.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value());
    Q_AgenciaBoleto->Open();

    TContaCobreBem conta;
    conta.CodigoBanco = QString::number(qint64(Codigo_Banco));
    conta.CodigoAgencia = daLinha(Q_AgenciaBoleto, "CODIGO_AGENCIA_DEFAULT");
    const QString digitoAgencia = daLinha(Q_AgenciaBoleto, "DIGITO_AGENCIA_DEFAULT");
    // The hyphen is added only with a digit: 1234 and 5 give 1234-5, while a blank digit leaves
    // 1234.
    if (!digitoAgencia.trimmed().isEmpty())
        conta.CodigoAgencia += u'-' + digitoAgencia;
    conta.NumeroContaCorrente = texto(l, "CONTA_CORRENTE_DEFAULT") + u'-' + texto(l, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.CodigoCedente = texto(l, "CODIGO_CEDENTE_FORMATADO").trimmed();
    // The number range is fixed here and not taken from the row; the title's real number travels
    // in d.NossoNumero.
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");
    receivables::PadroesContaComponente(conta, texto(l, "EMAIL_FINANCEIRO"), texto(l, "NOME_EMPRESA"), CaminhoExe.toString());
    // Set after the common defaults, so this subject stands whatever that call put there.
    conta.Assunto = tr("Boleto de Cobrança");
    // Both a bank without a row and one with a null HTML end as empty text, which selects the
    // standard layout below.
    const QString html = SelectValue(QStringLiteral("SELECT B.HTML_BOLETO_COBREBEMX FROM ORVIK_FIN.BANCO B"
                                                    " WHERE B.CODIGO_BANCO = :BANCO AND B.HTML_BOLETO_COBREBEMX IS NOT NULL"),
                                     {{QStringLiteral("BANCO"), numero(l, "CODIGO_BANCO")}})
                             .toString();
    if (!html.isEmpty()) {
        // The custom layout name and the bank's HTML are set together, since the layout takes its
        // content from that text.
        conta.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        conta.HTMLReciboPersonalizado = html;
    } else {
        conta.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }

    TDocumentoCobreBem d;
    d.NumeroDocumento = texto(l, "NUMERO_DOCUMENTO");
    // The payer fields are filled through a callback that reads the columns of the current row, so
    // the row must not move before the call returns.
    receivables::PreenchePagadorDocumento(d, [&l](const char *coluna) { return texto(l, coluna); });
    // Both dates are today's, whereas the layout route prints the title's issue date as document
    // date.
    d.DataDocumento = d.DataProcessamento = DateToStr(QDate::currentDate());
    if (!nulo(l, "DATA_VENCIMENTO"))
        d.DataVencimento = DateToStr(l.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate());
    d.ValorDocumento = numero(l, "VALOR");
    // Same reading of MORA_DIARIA as in PreencheBoletoPacote, but the percentage is handed over as
    // such and not turned into an amount here. Only one of the two fields is filled.
    if (Calculo_Mora == QLatin1String("METODO_C"))
        d.PercentualJurosDiaAtraso = numero(l, "MORA_DIARIA");
    else
        d.ValorJurosDiaAtraso = numero(l, "MORA_DIARIA");
    // MULTA is an amount under METODO_C only (pkg_titulo_receber.multa_em_valor).
    if (receivables::boleto::MultaEmValor(Calculo_Multa))
        d.valorMultaAtraso = numero(l, "MULTA");
    else
        d.PercentualMultaAtraso = numero(l, "MULTA");
    // Follows the same parameter as the layout route, so a title gets the same abatement on both.
    d.ValorDesconto = daLinha(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO").toInt() == 1 ? numero(l, "DESCONTO_ABATIMENTO") : 0;
    d.ValorOutrosAcrescimos = 0;
    d.Demonstrativo.clear();
    Q_Observacao_Banco->Close();
    // Any correspondent bank switches the lookup here, while the layout route does so only for
    // 320.
    Q_Observacao_Banco->ParamByName(QStringLiteral("BANCO")).SetValue(Banco_Correspondente.isNull() ? QVariant(Codigo_Banco)
                                                                                                    : Banco_Correspondente);
    Q_Observacao_Banco->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(sequencial_conta);
    Q_Observacao_Banco->Open();
    const QString observacao = daLinha(Q_Observacao_Banco, "OBSERVACAO_BOLETO");
    Q_Observacao_Banco->Close();
    // Tags are applied only to an existing text; without one the cashier instructions stay empty.
    d.InstrucoesCaixa = observacao.isEmpty() ? QString()
                                             : AplicaTagsObservacao(observacao, numero(l, "SEQUENCIAL_TITULO_RECEBER"),
                                                                    numero(l, "DESCONTO_ABATIMENTO"), numero(l, "VALOR_MULTA"));
    // Copies the payer name, so it must follow PreenchePagadorDocumento.
    d.EmailSacadoNome = d.NomeSacado;
    d.EmailSacadoEndereco.clear();
    d.Imprime = d.EnviaEmail = d.GravaRemessa = 0;
    d.NossoNumero = NumeroBoletoTitulo;
    receivables::TComponenteBoleto &componente = receivables::ComponenteBoleto();
    // True for a number no longer than the component's mask: with a mask of 11 characters, a
    // number of 11 asks for the check digit to be calculated, and one of 12 is taken to carry it
    // already.
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() < componente.MascaraNossoNumero().size() + 1)
        d.CalculaDacNossoNumero = true;
    // Rejects an empty number, one made of zeros only, and text that does not parse as a number,
    // since that converts to 0 too. The check stands before the print call, so such a title does
    // not reach the component.
    if (d.NossoNumero.isEmpty() || d.NossoNumero.toDouble() == 0) {
        MessageDlg(tr("Nosso Número em branco ou Inválido (") + d.NossoNumero + QStringLiteral(")"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    componente.ImprimeBoletosSemPreview(conta, {d});
}
