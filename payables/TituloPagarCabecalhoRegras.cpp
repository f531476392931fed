/*
 * Checks the header fields of a payable title as the user leaves them and fills in the descriptive
 * columns beside them. The methods read and write the current row of the title query held by
 * reference, so that query must outlive the object and stand on the right row. A refused value
 * ends in Abort, which does not return, so anything the editor must see, such as cleared fields or
 * moved focus, is done before it. The Editor callbacks are optional and tested before each call.
 */
#include "payables/TituloPagarCabecalhoRegras.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "payables/TituloPagarValores.h"

#include <QCoreApplication>

using orvik::Field;
using orvik::MsgDlgType;
using orvik::Query;

namespace payables {

namespace {

// Uses the dialog's class name as translation context, the same one given to QT_TRANSLATE_NOOP
// below; with another context the marked texts would not be found.
QString tr(const char *text) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", text); }

// Takes the text marked but untranslated and translates it here. Being noreturn, it lets callers
// go on without an else or a return after it.
[[noreturn]] void Recusa(const char *mensagem, MsgDlgType tipo)
{
    orvik::MessageDlg(tr(mensagem), tipo, orvik::mbOK);
    orvik::Abort();
}

// Text made of blanks counts as empty, not just null.
bool Vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

// The title query filters both the company and the collection place by this same
// EMPRESAS_PERMITIDAS, so a title stored with a company outside it would not show up in the list.
bool EmpresaPermitida(const QVariant &empresa)
{
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT 1 FROM ORVIK.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q.Open();
    return !q.IsEmpty();
}

QVariant NomeEmpresa(const QVariant &empresa)
{
    return ::RetornaValorCampo(QStringLiteral("ORVIK_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                               QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
}

} // namespace

TituloPagarCabecalhoRegras::TituloPagarCabecalhoRegras(Query &titulos) : m_titulos(titulos) {}

bool TituloPagarCabecalhoRegras::EmEdicao() const
{
    return m_titulos.State() == orvik::DataSetState::Insert || m_titulos.State() == orvik::DataSetState::Edit;
}

// Titles of another origin leave at once, with the lock of the collection place as it was. The
// state of the row is not tested here; SaiEmpresa tests it before calling.
void TituloPagarCabecalhoRegras::AplicaLocalCobrancaUsuario()
{
    if (m_titulos.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M"))
        return;
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL\n"
                                 "  FROM ORVIK_FIN.PARAMETRO_LOCAL_COBRANCA P\n"
                                 "  JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL\n"
                                 " WHERE P.CODIGO_EMPRESA = :EMPRESA AND UPPER(P.USUARIO) = UPPER(:USUARIO)"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(m_titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(::RetornaUsuarioBanco());
    q.Open();
    // No place is set for this company and user, so the user is free to choose one and the row
    // stays unchanged.
    if (q.IsEmpty()) {
        if (editor.TravaLocal)
            editor.TravaLocal(false);
        return;
    }
    // A new title takes the configured place each time, replacing what was there. On an edited
    // title a place already stored is kept, and just a 0 is filled in.
    if (m_titulos.State() == orvik::DataSetState::Insert ||
        m_titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsInteger() == 0) {
        m_titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(q.Fields(0).Value());
        m_titulos.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).SetValue(q.Fields(1).Value());
    }
    // The lock applies even when the stored place was kept, so an old title with a different place
    // cannot have it changed through that control.
    if (editor.TravaLocal)
        editor.TravaLocal(true);
}

void TituloPagarCabecalhoRegras::SaiEmpresa()
{
    Field &empresa = m_titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (!EmEdicao() || Vazio(empresa))
        return;
    // Runs before the permission check, so the place and its lock follow the typed company even
    // when that company is then refused.
    AplicaLocalCobrancaUsuario();
    if (!EmpresaPermitida(empresa.Value()))
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empresa não permitida!"), MsgDlgType::mtError);
    m_titulos.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).SetValue(NomeEmpresa(empresa.Value()));
}

// Same check as for the company, but on the place itself. A refusal leaves the typed code in the
// field and the name beside it as it was.
void TituloPagarCabecalhoRegras::SaiLocal()
{
    Field &local = m_titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    if (!EmEdicao() || Vazio(local))
        return;
    if (!EmpresaPermitida(local.Value()))
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Empresa não permitida!"), MsgDlgType::mtError);
    m_titulos.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).SetValue(NomeEmpresa(local.Value()));
}

void TituloPagarCabecalhoRegras::SaiEspecie()
{
    // Leaving the read-only field of a title that is only viewed checks nothing.
    if (!EmEdicao())
        return;
    // Unlike the other header fields, an empty species is refused: descricao stays null and falls
    // into the refusal below, as does an unknown code, one not granted to the user, or a species
    // without description.
    Field &codigo = m_titulos.FieldByName(QStringLiteral("CODIGO_ESPECIE"));
    QVariant descricao;
    if (!Vazio(codigo)) {
        Query q;
        q.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ E.DESCRICAO FROM ORVIK_FIN.ESPECIE_TITULO E\n"
                                     "  JOIN ORVIK_FIN.ESPECIE_TITULO_USUARIO U\n"
                                     "    ON U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
                                     " WHERE E.CODIGO_ESPECIE = :CODIGO AND UPPER(TRIM(U.USUARIO)) = :USUARIO"));
        q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo.AsString().trimmed());
        // Both sides are trimmed and in upper case, so the case or padding of the stored user name
        // does not matter.
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(::RetornaUsuarioBanco().trimmed().toUpper());
        q.Open();
        if (!q.IsEmpty())
            descricao = q.Fields(0).Value();
    }
    if (descricao.isNull() || descricao.toString().isEmpty()) {
        orvik::MessageDlg(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                          MsgDlgType::mtInformation, orvik::mbOK);
        // Clears code and description before Abort, so no refused species remains on the row.
        codigo.Clear();
        m_titulos.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).Clear();
        orvik::Abort();
    }
    m_titulos.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).SetValue(descricao);
}

void TituloPagarCabecalhoRegras::SaiNumero()
{
    Field &numero = m_titulos.FieldByName(QStringLiteral("NUMERO_TITULO"));
    if (!EmEdicao() || Vazio(numero))
        return;
    const QString normal = NormalizaNumeroTitulo(numero.AsString());
    // Writes just when the text differs, so leaving an already normal number does not touch the
    // row.
    if (normal != numero.AsString())
        numero.SetAsString(normal);
}

// The WHERE tests the stored SITUACAO of the supplier, while the selected column of that name is
// the result of a function and is read further down as field 4. The two are separate conditions,
// and a supplier must pass both.
void TituloPagarCabecalhoRegras::SaiFornecedor()
{
    Field &codigo = m_titulos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    if (!EmEdicao() || Vazio(codigo))
        return;
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ RAZAO_SOCIAL, CGC, TIPO_PESSOA, ID_ENTIDADE,\n"
                                 "       ORVIK_MAT.SITUACAO_FORNECEDOR(CODIGO_FORNECEDOR) SITUACAO\n"
                                 "  FROM ORVIK_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR AND SITUACAO = 'A'"));
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(codigo.Value());
    q.Open();
    // An unknown or inactive supplier gives no message here; the empty name is the sign the user
    // gets.
    if (q.IsEmpty()) {
        m_titulos.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Clear();
        return;
    }
    // The names are filled before the two refusals below, so the user sees which supplier was
    // refused.
    m_titulos.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).SetValue(q.Fields(0).Value());
    m_titulos.FieldByName(QStringLiteral("CGC_FORNECEDOR")).SetValue(q.Fields(1).Value());
    m_titulos.FieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).SetValue(q.Fields(2).Value());
    // A supplier without an entity skips this check.
    if (!q.Fields(3).IsNull() && ::EntidadeAtiva(q.Fields(3).AsFloat()) != 1)
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe",
                                 "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                                 "Entidades! "),
               MsgDlgType::mtError);
    if (q.Fields(4).AsString() == QLatin1String("B")) {
        orvik::MessageBox(tr("Não é possível realizar esta operação com um fornecedor bloqueado"),
                          tr("Fornecedor bloqueado"), orvik::MB_OK | orvik::MB_ICONWARNING);
        // Focus moves before Abort, since nothing after Abort runs.
        if (editor.FocaFornecedor)
            editor.FocaFornecedor();
        orvik::Abort();
    }
}

// Applies to origin T with a contract typed; other titles pass unchecked. A contract with no
// supplier of its own fits any title, while one that has a supplier must match the title's, so
// with the title's supplier null just contracts without supplier are accepted.
void TituloPagarCabecalhoRegras::SaiContrato()
{
    Field &contrato = m_titulos.FieldByName(QStringLiteral("ID_CONTRATO"));
    if (m_titulos.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("T") || Vazio(contrato))
        return;
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ C.ID_CONTRATO FROM ORVIK_FIN.CONTRATO C\n"
                                 "  JOIN ORVIK_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                                 " WHERE C.ID_CONTRATO = :CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')\n"
                                 "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)"));
    q.ParamByName(QStringLiteral("CONTRATO")).SetValue(contrato.Value());
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(m_titulos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    q.Open();
    if (q.IsEmpty()) {
        orvik::MessageDlg(tr("Este contrato não pertence a este fornecedor !"), MsgDlgType::mtWarning, orvik::mbOK);
        if (editor.FocaContrato)
            editor.FocaContrato();
        orvik::Abort();
    }
}

// SaiFavorecido looks for accounts of the title's supplier, so without one no favoured party could
// be found.
void TituloPagarCabecalhoRegras::ExigeFornecedor()
{
    if (Vazio(m_titulos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))))
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Informe o Fornecedor!"), MsgDlgType::mtError);
}

// Looks for an account whose owner is the entity of the title's supplier and whose beneficiary is
// the entity of the typed party. Both are reached through FORNECEDOR, F for the owner and FAV for
// the party. With several accounts the one with the lowest ID_CONTA_CORRENTE_ENTIDADE is used, as
// the first row is the one read below.
void TituloPagarCabecalhoRegras::SaiFavorecido()
{
    Field &favorecido = m_titulos.FieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
    if (favorecido.AsInteger() == 0)
        return;
    Query q;
    q.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4043*/ FAV.RAZAO_SOCIAL, FAV.CGC, C.CODIGO_BANCO, C.AGENCIA, C.DIGITO_AGENCIA, C.CONTA,\n"
        "       C.DIGITO_CONTA, COALESCE(B.NOME, B.DESCRICAO) NOME_BANCO, C.TIPO_PESSOA_FAVORECIDO\n"
        "  FROM ORVIK_FIN.CONTA_CORRENTE_ENTIDADE C\n"
        "  JOIN ORVIK_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "  JOIN ORVIK_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO\n"
        "  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND FAV.CODIGO_FORNECEDOR = :FAVORECIDO\n"
        " ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE"));
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(m_titulos.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    q.ParamByName(QStringLiteral("FAVORECIDO")).SetValue(favorecido.Value());
    q.Open();
    auto campo = [this](const char *nome) -> Field & { return m_titulos.FieldByName(QLatin1String(nome)); };
    if (q.IsEmpty()) {
        // The displayed columns are emptied first because Recusa does not come back.
        for (const char *nome : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                                 "CONTA_CORRENTE_FAV"})
            campo(nome).Clear();
        Recusa(QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe", "Favorecido inválido, ou não ativo no Sistema!"),
               MsgDlgType::mtWarning);
    }
    const auto texto = [&q](int i) { return q.Fields(i).AsString(); };
    campo("RAZAO_FAVORECIDO").SetValue(q.Fields(0).Value());
    campo("CGC_FAVORECIDO").SetValue(q.Fields(1).Value());
    // These three texts repeat the shape the title query gives the same columns: agency 1234 with
    // digit 5 reads "1234-5". A change here has to be made in that SQL too, or the text would
    // differ once the title is read again.
    campo("BANCO_FAV").SetAsString(texto(2) + u'-' + texto(7));
    campo("CODIGO_AGENCIA_FAV").SetAsString(texto(3) + u'-' + texto(4));
    campo("CONTA_CORRENTE_FAV").SetAsString(texto(5) + u'-' + texto(6));
    campo("CODIGO_BANCO_FAVORECIDO_CCE").SetValue(q.Fields(2).Value());
    campo("AGENCIA_FAVORECIDO_CCE").SetValue(q.Fields(3).Value());
    campo("DIGITO_AGENCIA_CCE").SetValue(q.Fields(4).Value());
    campo("CONTA_FAVORECIDO_CCE").SetValue(q.Fields(5).Value());
    campo("DIGITO_CONTA_FAVORECIDO_CCE").SetValue(q.Fields(6).Value());
    // Field 8, not 7: field 7 is the bank name used in BANCO_FAV.
    campo("TIPO_PESSOA_FAVORECIDO_CCE").SetValue(q.Fields(8).Value());
    if (editor.DocumentoFavorecido) {
        // Any type other than J, an empty one included, gets the CPF label and mask.
        const bool juridica = texto(8) == QLatin1String("J");
        editor.DocumentoFavorecido(
            juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"),
            ::RetornaConfiguracao(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString());
    }
}

} // namespace payables
