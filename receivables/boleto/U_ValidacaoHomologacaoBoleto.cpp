/*
 * Builds a text key from the settings that shape a boleto and compares it with the reference key
 * kept for the same account and collection kind. ValidaHomologacaoBoleto drives the run: it clears
 * the divergence table, finds the homologation record, and then either stores the current key as
 * the new reference or writes one divergence row per setting that changed. The key and its labels
 * come from the same item table, so a position in the split key leads to the name shown for it.
 * Results travel through the database, not a return value: ExisteDivergenciaHomologacao reads what
 * the last run left there.
 */
#include "receivables/boleto/U_ValidacaoHomologacaoBoleto.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Messages.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"

#include <QCoreApplication>

using namespace orvik;

namespace receivables {

namespace {

// Exists only to lend its tr() to the free functions below. Its name is the translation context,
// so it must stay equal to the first argument of the QT_TRANSLATE_NOOP entries, or their
// translations are no longer found.
class ValidacaoHomologacaoBoleto {
    Q_DECLARE_TR_FUNCTIONS(ValidacaoHomologacaoBoleto)
};

// Source of each item of the key: a column of the boleto query ("E"), of the
// financial ("F") or sales ("P") parameters, or a text the engine prepared.
struct Item {
    // 'E', 'F' and 'P' read a column; 'O', 'A' and 'D' take the engine's observation, agency post
    // and agency data texts. A new letter needs a case in MontaChaveHomologacao, since its switch
    // has no default and would add nothing to the key.
    char fonte;
    // Null for 'O', 'A' and 'D', which never reach the column lookup.
    const char *coluna;
    // Untranslated text, passed through tr() when the label list is built. Null only for 'D',
    // whose labels come from kRotulosAgencia.
    const char *rotulo;
};

// The order here is the layout of the stored version 1 keys, which are compared by position.
// Swapping two entries would set an old value against another setting's new one; adding or
// removing an entry changes the number of parts, so references already stored would end in the
// count mismatch branch instead of a comparison by setting.
const Item kItens[] = {
    {'E', "NUMERO_DOCUMENTO_BOLETO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Número Documento")},
    {'E', "IMPRESSAO_VENCIMENTO_FAT", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Impressão Vencimento")},
    {'E', "COMPLEMENTO_CEDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Complemento Cedente")},
    {'E', "VALOR_MINIMO_BOLETO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Valor Mínimo Boleto")},
    {'E', "NAO_EMITE_BOLETO_FATURAMENTO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Não Imprimir/Enviar Boleto no Faturamento")},
    {'E', "TAXA_ADICIONAL", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Taxa Adicional")},
    {'E', "PERCENTUAL_MORA_DIARIA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Mora Diária")},
    {'E', "LOCAL_PAGAMENTO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Local Pagamento")},
    {'E', "CARTEIRA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Carteira")},
    {'E', "CARTEIRA_IMPRESSAO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Carteira Boleto")},
    {'E', "ESPECIE_BOLETO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Espécie Boleto")},
    {'E', "NOME_CEDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Nome Cedente")},
    {'E', "IMPRIME_ENDERECO_CEDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Imprime Endereço Cedente")},
    {'E', "ENDERECO_CEDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Endereço Cedente")},
    {'E', "IMPRIME_SACADOR_AVALISTA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Imprime Sacador Avalista")},
    {'E', "USO_BANCO_COBRANCA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Uso Banco")},
    {'E', "IMPRIME_DIGITO_VERIFICADOR", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Imprime Dígito Verificador")},
    {'E', "NOSSO_NUMERO_REGRA_PADRAO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Seguir Regra Padrão para o Nosso Número")},
    {'E', "ACEITE_COBRANCA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Aceite")},
    {'E', "CODIGO_CEDENTE_FORMATADO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Código Cedente Formatado")},
    {'E', "CODIGO_CEDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Código Cedente")},
    {'E', "DIGITO_CEDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Dígito Cedente")},
    {'E', "CODIGO_EMPRESA_BANCO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Código Empresa Banco")},
    {'E', "IDENTIFICACAO_EMPRESA_COBRANCA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Identificação Empresa")},
    {'E', "SEQ_CONTA_CORRENTE_DEFAULT", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Sequencial Conta Corrente Default")},
    {'E', "CONTA_CORRENTE_DEFAULT", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Conta Corrente Default")},
    {'E', "DIGITO_CONTA_CORRENTE_DEFAULT", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Dígito Conta Corrente Default")},
    {'E', "TIPO_CONTA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Tipo Conta")},
    {'E', "MULTA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Multa")},
    {'E', "TIPO_IDENTIFICADOR_BOLETO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Tipo Identificador Boleto")},
    {'E', "COBRANCA_REGISTRADA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Cobrança Registrada")},
    {'E', "TIPO_COBRANCA_CARTEIRA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Tipo Cobrança")},
    {'E', "CIP", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "CIP")},
    {'E', "BOLETO_RESPONSABILIDADE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Responsabilidade Boleto")},
    {'E', "DIAS_PROTESTO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Dias Protesto")},
    {'E', "CODIGO_CONVENIO_PAGAMENTO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Convênio Pagamento")},
    {'E', "LINHA_DIGITAVEL_RECIB_PAGADOR", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Imprime Linha Digitável no Recibo do Pagador")},
    {'E', "OPERACAO_DAYCOVAL", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Operação DAYCOVAL")},
    {'E', "CODIGO_CEDENTE_DAYCOVAL", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Código Cedente DAYCOVAL")},
    {'E', "DIGITO_CEDENTE_DAYCOVAL", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Dígito Cedente DAYCOVAL")},
    {'E', "NOME_BENEFICIARIO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Nome Beneficiário")},
    {'F', "IMPRIME_COMPROVANTE_ENTREGA", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Imprime Comprovante Entrega")},
    {'O', nullptr, QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Observação")},
    {'A', nullptr, QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Posto Agência")},
    {'E', "SEQ_CONTA_CORRESPONDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Conta Correspondente")},
    {'E', "BANCO_CORRESPONDENTE", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Banco Correspondente")},
    // The agency data: one item of six values.
    {'D', nullptr, nullptr},
    {'P', "DESCONTO_ABATIMENTO_BOLETO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Desconto Abatimento Boleto")},
    {'E', "NOSSO_NUMERO_INI", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Início Faixa")},
    {'E', "NOSSO_NUMERO_FIM", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Fim Faixa")},
    {'E', "PREFIXO_BOLETO", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Prefixo/Código Convenio")},
    {'E', "QUANTIDADE_RESTA_MSG", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Quantidade para Aviso")},
    {'E', "FLAG_MENSAGEM", QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Exibir Aviso de Término da Faixa")},
};

// Labels for the values inside the single 'D' text, in the order they appear there. "Conta
// Correspondente" is also the label of SEQ_CONTA_CORRESPONDENTE in the table above, so a
// divergence row with that name can come from either place.
const char *const kRotulosAgencia[] = {
    QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Agencia Default"),
    QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Dígito Agência Default"),
    QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Agência Correspondente"),
    QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Dígito Agência Correspondente"),
    QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Conta Correspondente"),
    QT_TRANSLATE_NOOP("ValidacaoHomologacaoBoleto", "Dígito Conta Correspondente"),
};

// Reads a column of the query's current row as text. A null, closed or empty query and an unknown
// column all give empty text, so the item still takes its place in the key and the later positions
// don't shift.
QString campo(const Query *q, const char *coluna)
{
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    const Field *f = q->FindField(QLatin1String(coluna));
    return f ? f->AsString() : QString();
}

// Writes one divergence row. Account, kind and title stay QVariant so they go to the parameters as
// they were read, without a conversion to number or text.
void insereDivergencia(const QVariant &conta, const QVariant &especie, const QVariant &titulo, const QString &campo,
                       const QString &antigo, const QString &novo)
{
    Query q;
    q.SQL.SetText(QStringLiteral(
        "INSERT INTO ORVIK_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, "
        "SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO) VALUES (:CONTA, :ESPECIE, :TITULO, "
        ":CAMPO, :ANTIGO, :NOVO)"));
    q.ParamByName(QStringLiteral("CONTA")).SetValue(conta);
    q.ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
    q.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
    q.ParamByName(QStringLiteral("CAMPO")).SetAsString(campo);
    q.ParamByName(QStringLiteral("ANTIGO")).SetAsString(antigo);
    q.ParamByName(QStringLiteral("NOVO")).SetAsString(novo);
    q.ExecSQL();
}

} // namespace

// Gives one label per part of the split key: 53 table entries, with 'D' replaced by its six
// labels, make 58. The list is built and translated on the first call and then kept, so a language
// change after that does not reach it.
const QStringList &RotulosChaveHomologacao()
{
    static const QStringList rotulos = [] {
        QStringList r;
        for (const Item &i : kItens) {
            // Expanding 'D' in place keeps the labels after it aligned. It is entry 46 counting
            // from zero, so its labels fill 46 to 51 and "Desconto Abatimento Boleto" lands on 52.
            if (i.fonte == 'D') {
                for (const char *a : kRotulosAgencia)
                    r << ValidacaoHomologacaoBoleto::tr(a);
            } else {
                r << ValidacaoHomologacaoBoleto::tr(i.rotulo);
            }
        }
        return r;
    }();
    return rotulos;
}

// Joins the current settings in table order, reading the queries' current rows. The engine's three
// texts must be filled in before the call, or their parts enter the key empty.
QString MontaChaveHomologacao(const TF_eDocImpressaoBoleto &Motor)
{
    QStringList itens;
    for (const Item &i : kItens) {
        switch (i.fonte) {
        case 'E':
            itens << campo(Motor.Q_Boleto, i.coluna);
            break;
        case 'F':
            itens << campo(Motor.Q_ParametrosFinanceiro, i.coluna);
            break;
        case 'P':
            itens << campo(Motor.Q_ParametrosVenda, i.coluna);
            break;
        case 'O':
            itens << Motor.V_ObservacaoBoleto;
            break;
        case 'A':
            itens << Motor.V_PostoAgencia;
            break;
        case 'D':
            // Added as one item, yet labelled as six. Labels and parts line up only if this text
            // carries its own five '|' between the values.
            itens << Motor.V_DadosAgenciaBoleto;
            break;
        }
    }
    // Empty items keep their separator: values "12", "" and "S" give "12||S". With 53 items the
    // key has at least 52 separators and is therefore never empty.
    return itens.join(u'|');
}

// Deletes without a filter, so rows for other accounts, kinds and titles go too, and the table
// holds the outcome of one run only.
void LimpaDivergenciaHomologacao()
{
    Query q;
    q.SQL.SetText(QStringLiteral("DELETE FROM ORVIK_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"));
    q.ExecSQL();
}

// False does not prove that a comparison took place: it is also the answer when the account and
// kind have no homologation record, are still in homologation, or use a key version other than 1.
bool ExisteDivergenciaHomologacao()
{
    return SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO")).toInt() > 0;
}

// Q_Boleto must point to a query, as it is dereferenced at once; the two parameter queries may be
// null, because campo accepts that.
void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto &Motor)
{
    Query &b = *Motor.Q_Boleto;
    if (!b.Active() || b.IsEmpty())
        return;
    // Clearing comes before the record lookup, so the early returns below leave an empty table and
    // not the rows of an earlier boleto.
    LimpaDivergenciaHomologacao();
    const QVariant correspondente = b.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value();
    // The corresponding account takes precedence; the default one is used only when it is null.
    // The chosen account selects the homologation record and is also the one written to the
    // history and divergence rows.
    const QVariant conta = correspondente.isNull() ? b.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value()
                                                   : correspondente;
    const QVariant especie = b.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    const QVariantMap h = SelectRow(
        QStringLiteral("SELECT ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO, VERSAO_CHAVE_BOLETO "
                       "FROM ORVIK_FIN.HOMOLOGACAO_BOLETO WHERE ID_ESPECIE_COBRANCA = :ESPECIE "
                       "AND SEQUENCIAL_CONTA_CORRENTE = :CONTA ORDER BY ID_HOMOLOGACAO_BOLETO LIMIT 1"),
        {{QStringLiteral("ESPECIE"), especie}, {QStringLiteral("CONTA"), conta}});
    // No homologation record for this account and kind: nothing is stored, compared or shown. When
    // there are several, the query has picked the one with the lowest id.
    if (h.isEmpty())
        return;
    const QVariant titulo = b.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    QString versao = h.value(QStringLiteral("VERSAO_CHAVE_BOLETO")).toString();
    // A missing or zero version counts as 1, the only version for which a key is built here.
    if (versao.isEmpty() || versao == QLatin1String("0"))
        versao = QStringLiteral("1");
    const bool versao1 = versao == QLatin1String("1");
    const QString chave = versao1 ? MontaChaveHomologacao(Motor) : QString();
    const QVariant homologado = h.value(QStringLiteral("HOMOLOGADO"));
    const QString usuario = RetornaUsuarioBanco();

    // Null, "0" and empty text all mean still in homologation; any other value leads to the
    // comparison.
    if (homologado.isNull() || homologado.toString() == QLatin1String("0") || homologado.toString().isEmpty()) {
        // In homologation: this configuration becomes the reference.
        bool numerica = false;
        const int numeroVersao = versao.toInt(&numerica);
        Query q;
        q.SQL.SetText(QStringLiteral(
            "UPDATE ORVIK_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = :CHAVE, DATA_CHAVE_BOLETO = LOCALTIMESTAMP(0), "
            "USUARIO_CHAVE_BOLETO = :USUARIO, VERSAO_CHAVE_BOLETO = :VERSAO, HOMOLOGADO = COALESCE(HOMOLOGADO, 0) "
            "WHERE ID_HOMOLOGACAO_BOLETO = :ID"));
        // The key is empty only for versions other than 1, and then an empty reference is stored
        // without going through the cipher. The "E" here pairs with the "D" used when the
        // reference is read back.
        q.ParamByName(QStringLiteral("CHAVE")).SetAsString(chave.isEmpty() ? QString()
                                                                          : CriptografaTexto(QStringLiteral("E"), chave));
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
        // A version text that is not a number is stored as 1.
        q.ParamByName(QStringLiteral("VERSAO")).SetAsInteger(numerica ? numeroVersao : 1);
        q.ParamByName(QStringLiteral("ID")).SetValue(h.value(QStringLiteral("ID_HOMOLOGACAO_BOLETO")));
        q.ExecSQL();
        Query hist;
        hist.SQL.SetText(QStringLiteral(
            "INSERT INTO ORVIK_FIN.HISTORICO_HOMOLOGACAO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO, "
            "SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA) VALUES (:CONTA, :ESPECIE, 'B', :TITULO, :USUARIO, "
            "LOCALTIMESTAMP(0))"));
        hist.ParamByName(QStringLiteral("CONTA")).SetValue(conta);
        hist.ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
        hist.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
        hist.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
        hist.ExecSQL();
        MessageBox(ValidacaoHomologacaoBoleto::tr("ATENÇÃO! Conta Corrente em Homologação!"), ValidacaoHomologacaoBoleto::tr(".:: Advertência ::."),
                   MB_ICONWARNING);
        return;
    }

    // Homologated: every setting that differs from the reference is listed.
    if (!versao1)
        return;
    const QString guardada = h.value(QStringLiteral("CHAVE_BOLETO")).toString();
    // The stored reference is decoded before it is split; an empty one skips the decoding.
    const QStringList antigos =
        QuebraTexto(guardada.isEmpty() ? QString() : CriptografaTexto(QStringLiteral("D"), guardada), QStringLiteral("|"));
    const QStringList novos = QuebraTexto(chave, QStringLiteral("|"));
    // Positions can be matched only when both keys have the same number of parts. With one part
    // more or less, what follows it would be reported under the wrong label.
    if (antigos.size() == novos.size()) {
        const QStringList &rotulos = RotulosChaveHomologacao();
        // The values are compared as text, so "2" and "2.00" count as different. If the protest
        // days went from 5 to 10, index 34 differs and the row reads "Dias Protesto", "5", "10".
        // The second bound keeps at(i) inside the label list when both keys have more parts than
        // there are labels.
        for (int i = 0; i < novos.size() && i < rotulos.size(); ++i)
            if (antigos.at(i) != novos.at(i))
                insereDivergencia(conta, especie, titulo, rotulos.at(i), antigos.at(i), novos.at(i));
    } else {
        // A single row stands for the whole mismatch, with the part counts less one as old and new
        // values: 58 parts before and 59 now are written as 57 and 58.
        insereDivergencia(conta, especie, titulo,
                          ValidacaoHomologacaoBoleto::tr("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                          QString::number(antigos.size() - 1), QString::number(novos.size() - 1));
        MessageBox(ValidacaoHomologacaoBoleto::tr("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                   ValidacaoHomologacaoBoleto::tr(".:: Erro ::."), MB_ICONWARNING);
    }
}

} // namespace receivables
