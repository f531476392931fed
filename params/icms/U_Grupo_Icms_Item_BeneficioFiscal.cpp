/*
 * Lets the user edit one fiscal benefit of an ICMS group item, working directly on the item
 * window's benefit query rather than on a query of its own. The constructor wires searches, field
 * exits and a BeforePost hook into that query, and the destructor takes the hook back. Field exits
 * look up descriptions and refuse unknown codes early, while the hook repeats the checks and adds
 * the mandatory ones, so a record is validated whatever route posts it. A refusal shows a message
 * and calls Abort, and the code after it relies on not being reached. The benefit kind, above all
 * "CP" and "ID", decides which panels show and which rules apply.
 */
#include "params/icms/U_Grupo_Icms_Item_BeneficioFiscal.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "params/U_RotinasParametros.h"
#include "params/icms/IcmsUi.h"
#include "params/icms/U_Grupo_Icms_Detalhe.h"
#include "params/icms/U_Grupo_Icms_Item.h"
#include "params/icms/U_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais.h"

#include <QTextCursor>

using namespace orvik;
using namespace orvik::icms;

namespace {

// Runs a query that takes a single parameter, which must be called :V. Callers take an empty map
// to mean that no row matched, and a missing column then reads as 0 through toInt.
QVariantMap linha(const QString &sql, const QVariant &valor)
{
    return LinhaSql(sql, {{"V", valor}});
}

// Quotes a text for SQL that can't take a parameter, doubling the quotes inside it: D'X becomes
// 'D''X'.
QString literal(const QString &texto)
{
    return '\'' + QString(texto).replace('\'', QLatin1String("''")) + '\'';
}

// `resultado` is the position, counted from 1, of the column handed back, so it must follow the
// order of the SELECT: the account search passes 2 because the description is selected first and
// the account second. `ordem` is a column alias of that same SELECT.
QVariant pesquisa(const QString &sql, int resultado, const QString &ordem)
{
    return F_PesquisaGlobal5->Open(sql, resultado, 2, opContendo, pgWordSearch, ordem);
}

} // namespace

TF_Grupo_Icms_Item_BeneficioFiscal::TF_Grupo_Icms_Item_BeneficioFiscal(TF_Grupo_Icms_Item *item)
    : TCF_Grupo_Icms_Item_BeneficioFiscal(item, item->DS_Beneficio), ItemGrupo(item)
{
    // The hook captures this window but sits in a query owned by the item window, so it must be
    // removed when this window is destroyed.
    Beneficio().BeforePost = [this](Query &q) { BeneficioBeforePost(q); };
    DBLookupComboBox_BENEFICIO_FISCAL->OnClick = [this](QObject *s) { DBLookupComboBox_BENEFICIO_FISCALClick(s); };
    DBEdit_CODIGO_EMPRESA->OnExit = [this](QObject *s) { DBEdit_CODIGO_EMPRESAExit(s); };
    // Clicks signalled while the window is still hidden are dropped; otherwise a change of the
    // box's state before the window shows could overwrite the stored reduction.
    DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33->OnClick = [this](QObject *s) {
        if (isVisible())
            DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33Click(s);
    };
    DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO->OnClick = [this](QObject *s) { DBCheckBox_GERAR_TITULO_PAGAR_RETENCAOClick(s); };
    DBEdit_ALIQUOTA_RETENCAO->OnExit = [this](QObject *s) { DBEdit_ALIQUOTA_RETENCAOExit(s); };
    B_CamposSubstituicao->OnClick = [this](QObject *s) { B_CamposSubstituicaoClick(s); };
    B_ObservacoesAnteriores->OnClick = [this](QObject *s) { B_ObservacoesAnterioresClick(s); };
    DBMemo_OBSERVACAO->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            // Zeroing the key marks it as handled, so F3 isn't processed again after the search
            // opens.
            key = 0;
            B_CamposSubstituicao->Click();
        }
    };

    const QString empresas = "SELECT E.CODIGO_EMPRESA AS \"Código Empresa\", E.RAZAO_SOCIAL AS \"Razão Social\"\n"
                             "FROM ORVIK_FIS.EMPRESA E\n"
                             "WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVIK.EMPRESAS_PERMITIDAS)";
    // Ties a search button to its field. The pointers and `abre` are captured by value because
    // these handlers run long after the constructor's locals are gone.
    const auto liga = [this](SpeedButton *b, TDBEdit *e, std::function<QVariant()> abre) {
        // F3 clicks the button only while the field can be typed.
        e->OnKeyDown = [b, e](QObject *, int &key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3) {
                key = 0;
                if (e->isEnabled() && !e->isReadOnly())
                    b->Click();
            }
        };
        b->OnClick = [this, e, abre](QObject *) {
            const QVariant v = abre();
            // An empty result means nothing was picked: the field keeps its value and the record
            // isn't put into edit.
            if (Vazio(v))
                return;
            if (!Editando())
                Beneficio().Edit();
            e->GetField()->SetValue(v);
            // Setting the field from code doesn't move the focus, so the exit is run by hand. A
            // picked code then gets the same description lookup and checks as a typed one.
            if (e->OnExit)
                e->OnExit(e);
        };
    };
    liga(B_CODIGO_EMPRESA, DBEdit_CODIGO_EMPRESA, [empresas] { return pesquisa(empresas, 1, "Razão Social"); });
    liga(B_EMPRESA_LOCAL_RETENCAO, DBEdit_EMPRESA_LOCAL_RETENCAO,
         [empresas] { return pesquisa(empresas, 1, "Razão Social"); });
    liga(B_CODIGO_ESPECIE, DBEdit_CODIGO_ESPECIE, [] {
        return pesquisa("SELECT CODIGO_ESPECIE AS \"Código Espécie\", DESCRICAO AS \"Descrição\" FROM ORVIK_FIN.ESPECIE_TITULO",
                        1, "Descrição");
    });
    liga(B_FORNECEDOR_RETENCAO, DBEdit_FORNECEDOR_RETENCAO, [] {
        return pesquisa("SELECT CODIGO_FORNECEDOR AS \"Código\", RAZAO_SOCIAL AS \"Nome do Fornecedor\" "
                        "FROM ORVIK_MAT.FORNECEDOR",
                        1, "Nome do Fornecedor");
    });
    // Offers active accounts visible to finance that have no children, belonging to the current
    // company or to a company that has it as a branch. The single arg fills both %1 marks, and
    // toLongLong ensures that only a number is spliced into the SQL.
    liga(B_CONTA, DBEdit_CONTA, [] {
        return pesquisa(QStringLiteral("SELECT C.DESCRICAO AS \"Descrição\", C.CONTA AS \"Conta\" FROM ORVIK_FIS.CONTA_CONTABIL C\n"
                                       "WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1\n"
                                       "  AND (C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA\n"
                                       "       FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))\n"
                                       "  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0")
                            .arg(RetornaEmpresaCorrente().toLongLong()),
                        2, "Conta");
    });
    liga(B_OBJETO_CUSTO_RETENCAO, DBEdit_OBJETO_CUSTO_RETENCAO, [this] {
        QString sql = "SELECT O.DESCRICAO AS \"Descrição\", O.CODIGO_OBJETO_CUSTO AS \"Código\"\n"
                      "FROM ORVIK_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1";
        // With a unified chart of accounts the account is checked first, because that check sets
        // both the count tested next and the CONTA_CONTABIL_RETENCAO used in the filter. Only a
        // count above 1 narrows the list to the account's own cost objects; with 0 or 1 all the
        // active ones are offered.
        if (V_PlanoContasUnificado == 1) {
            VerificaContaContabilBeneficio(Valor("CONTA"));
            if (V_PossuiObjetoCusto > 1)
                sql += QStringLiteral("\n  AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM "
                                      "ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = %1)")
                           .arg(Valor("CONTA_CONTABIL_RETENCAO").toLongLong());
        }
        return pesquisa(sql, 2, "Descrição");
    });
    liga(B_ID_HISTORICO_ICMS, DBEdit_ID_HISTORICO_ICMS, [] {
        return pesquisa("SELECT ID_HISTORICO_ICMS AS \"Código Histórico\", DESCRICAO AS \"Descrição\",\n"
                        "  CASE TIPO WHEN 'E' THEN 'Dedução' WHEN 'D' THEN 'Débito' ELSE 'Crédito' END AS \"Tipo\",\n"
                        "  CASE WHEN ESTORNO = 1 THEN 'Sim' ELSE 'Não' END AS \"Estorno\",\n"
                        "  CODIGO_SUBITEM AS \"Código SubItem\", FUNDAMENTACAO_LEGAL AS \"Fundamentação Legal\"\n"
                        "FROM ORVIK_FIS.HISTORICO_ICMS",
                        1, "Descrição");
    });

    // Exits of the payable's fields and of the history.
    DBEdit_EMPRESA_LOCAL_RETENCAO->OnExit = [this](QObject *) {
        ExitCodigo(DBEdit_EMPRESA_LOCAL_RETENCAO, "NOME_EMPRESA",
                   "SELECT RAZAO_SOCIAL AS NOME_EMPRESA FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :V",
                   tr("Empresa Local não cadastrada."));
    };
    // The query returns two columns: the description shown and the internal sequence, which
    // ExitCodigo copies into ESPECIE_RETENCAO. For an empty code no row is read and ExitCodigo
    // clears just the description, so the sequence is cleared here first.
    DBEdit_CODIGO_ESPECIE->OnExit = [this](QObject *) {
        if (Vazio(Valor("CODIGO_ESPECIE")) && Editando())
            Atribui("ESPECIE_RETENCAO", QVariant());
        ExitCodigo(DBEdit_CODIGO_ESPECIE, "NOME_ESPECIE",
                   "SELECT DESCRICAO AS NOME_ESPECIE, SEQUENCIAL_ESPECIE_TITULO AS ESPECIE_RETENCAO\n"
                   "FROM ORVIK_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :V",
                   tr("Espécie não cadastrada."));
    };
    DBEdit_FORNECEDOR_RETENCAO->OnExit = [this](QObject *) {
        ExitCodigo(DBEdit_FORNECEDOR_RETENCAO, "NOME_FORNECEDOR",
                   "SELECT RAZAO_SOCIAL AS NOME_FORNECEDOR FROM ORVIK_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :V",
                   tr("Fornecedor não cadastrado."));
    };
    DBEdit_ID_HISTORICO_ICMS->OnExit = [this](QObject *) {
        // Turns whatever Vazio counts as empty into a real null before the description is cleared.
        if (Vazio(Valor("ID_HISTORICO_ICMS")) && Editando())
            Atribui("ID_HISTORICO_ICMS", QVariant());
        ExitCodigo(DBEdit_ID_HISTORICO_ICMS, "HISTORICO_ICMS",
                   "SELECT DESCRICAO AS HISTORICO_ICMS FROM ORVIK_FIS.HISTORICO_ICMS WHERE ID_HISTORICO_ICMS = :V",
                   tr("Histórico não cadastrado."));
    };
    // Doesn't go through ExitCodigo, since two flags of the account have to be tested as well. The
    // name is written before the tests, so a refused account still shows what it is. An account
    // that isn't registered gives an empty row, reads ATIVA as 0 and is refused with the same
    // message as an inactive one.
    DBEdit_CONTA->OnExit = [this](QObject *) {
        if (Vazio(Valor("CONTA")))
            return;
        if (V_PlanoContasUnificado == 1)
            VerificaContaContabilBeneficio(Valor("CONTA"));
        const QVariantMap c = linha("SELECT DESCRICAO, ATIVA, VISIVEL_FINANCEIRO FROM ORVIK_FIS.CONTA_CONTABIL "
                                    "WHERE CONTA = :V",
                                    Valor("CONTA"));
        Atribui("NOME_CONTA_CONTABIL", c.value("DESCRICAO"));
        const auto recusa = [this](const QString &m) {
            DBEdit_CONTA->setFocus(Qt::OtherFocusReason);
            MessageDlg(m, MsgDlgType::mtWarning, mbOK);
            Abort();
        };
        if (c.value("ATIVA").toInt() != 1)
            recusa(tr("Conta Desativada!!"));
        if (c.value("VISIVEL_FINANCEIRO").toInt() != 1)
            recusa(tr("Conta não permitida para Financeiro!!"));
    };
    // An empty cost object is accepted. For an unknown code the name is assigned from an empty
    // row, which clears the previous one before the refusal.
    DBEdit_OBJETO_CUSTO_RETENCAO->OnExit = [this](QObject *) {
        if (Vazio(Valor("OBJETO_CUSTO_RETENCAO")))
            return;
        const QVariantMap o = linha("SELECT DESCRICAO, ATIVO FROM ORVIK_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :V",
                                    Valor("OBJETO_CUSTO_RETENCAO"));
        Atribui("NOME_OBJ_CUSTO", o.value("DESCRICAO"));
        QString m;
        if (o.isEmpty())
            m = tr("Objeto de Custo não cadastrado!");
        else if (o.value("ATIVO").toInt() != 1)
            m = tr("Objeto de Custo não está Ativo!");
        if (!m.isEmpty()) {
            DBEdit_OBJETO_CUSTO_RETENCAO->setFocus(Qt::OtherFocusReason);
            MessageDlg(m, MsgDlgType::mtWarning, mbOK);
            Abort();
        }
    };
}

// Removes the hook set in the constructor. The query outlives this window, and a later post would
// otherwise call into a destroyed object.
TF_Grupo_Icms_Item_BeneficioFiscal::~TF_Grupo_Icms_Item_BeneficioFiscal()
{
    if (ItemGrupo && ItemGrupo->Q_Beneficio)
        ItemGrupo->Q_Beneficio->BeforePost = nullptr;
}

Query &TF_Grupo_Icms_Item_BeneficioFiscal::Beneficio() const
{
    return *ItemGrupo->Q_Beneficio;
}

bool TF_Grupo_Icms_Item_BeneficioFiscal::Editando() const
{
    return Beneficio().State() == DataSetState::Edit || Beneficio().State() == DataSetState::Insert;
}

QVariant TF_Grupo_Icms_Item_BeneficioFiscal::Valor(const char *Campo) const
{
    return Beneficio().FieldByName(Campo).Value();
}

// Writes only when the value differs, so leaving a field unchanged doesn't put the record into
// edit. Nulls are compared first and the rest as text: assigning 18 to a field that reads "18"
// does nothing, but assigning 0 to a null field is a change and is written.
void TF_Grupo_Icms_Item_BeneficioFiscal::Atribui(const char *Campo, const QVariant &Valor)
{
    Field &f = Beneficio().FieldByName(Campo);
    if (f.IsNull() == Valor.isNull() && (Valor.isNull() || f.AsString() == Valor.toString()))
        return;
    if (!Editando())
        Beneficio().Edit();
    f.SetValue(Valor);
}

// Shared exit of the code fields. `Descricao` names both the field that shows the description and
// the column alias in `Sql`, so the two must match. An empty code clears the description and is
// accepted; an unknown code clears it, returns the focus to the field and aborts.
void TF_Grupo_Icms_Item_BeneficioFiscal::ExitCodigo(TDBEdit *Campo, const char *Descricao, const QString &Sql,
                                                    const QString &Mensagem)
{
    if (!Editando())
        return;
    const QVariant codigo = Campo->GetField()->Value();
    const QVariantMap r = Vazio(codigo) ? QVariantMap() : linha(Sql, codigo);
    Atribui(Descricao, r.value(Descricao));
    // Further columns of the row go to the fields of the same name, so each alias in `Sql` must be
    // a field of the benefit query. The temporary Latin-1 array lives until the call ends, which
    // keeps the pointer valid.
    for (auto i = r.cbegin(); i != r.cend(); ++i)
        if (i.key() != QLatin1String(Descricao))
            Atribui(i.key().toLatin1().constData(), i.value());
    if (Vazio(codigo) || !r.isEmpty())
        return;
    // With no row the loop above has nothing to copy, so the sequence of the previously accepted
    // code would stay beside the rejected one. It is cleared by hand.
    if (QString(Descricao) == QLatin1String("NOME_ESPECIE"))
        Atribui("ESPECIE_RETENCAO", QVariant());
    Campo->setFocus(Qt::OtherFocusReason);
    MessageDlg(Mensagem, MsgDlgType::mtWarning, mbOK);
    Abort();
}

// Closing and reopening the two lists runs their queries again, so each showing offers current
// rows. The cached account state is reset too, because it belongs to the record edited before.
void TF_Grupo_Icms_Item_BeneficioFiscal::FormShow(QObject *Sender)
{
    Q_ListaBeneficio->Close();
    Q_ListaBeneficio->Open();
    Q_Estado->Close();
    Q_Estado->Open();
    TCF_Grupo_Icms_Item_BeneficioFiscal::FormShow(Sender);
    V_PlanoContasUnificado = RetornaConfiguracao("PLANO_CONTAS_UNIFICADO").toInt();
    V_PossuiObjetoCusto = 0;
    V_CodigoContaContabil = 0;
    HabilitaRetencao(Valor("GERAR_TITULO_PAGAR_RETENCAO").toInt() == 1);
    // Kind and company of a saved benefit stay as they are.
    const bool novo = Beneficio().State() == DataSetState::Insert;
    DBLookupComboBox_BENEFICIO_FISCAL->setEnabled(novo);
    DBEdit_CODIGO_EMPRESA->setEnabled(novo);
    B_CODIGO_EMPRESA->setEnabled(novo);
    // Has to come after HabilitaRetencao, which enables the cost object together with the other
    // payable fields; this check then narrows that by what the account allows. It also puts the
    // saved record into edit as the window opens.
    if (!novo && ItemGrupo->Grupo->plano_contas_unificado == 1 && Valor("CONTA_CONTABIL_RETENCAO").toDouble() > 0)
        VerificaContaContabilBeneficio(Valor("CONTA"));
    AjustaPaineisBeneficio(Valor("BENEFICIO_FISCAL").toString());
}

// Kind "ID" swaps the company, rate, decree and retention panels for the resolution panel and
// shrinks the window to 400; any other kind, an empty one included, gets the full 638. The
// parameter hides the method of the same name, so the query can't be reached through Beneficio()
// here.
void TF_Grupo_Icms_Item_BeneficioFiscal::AjustaPaineisBeneficio(const QString &Beneficio)
{
    const bool id = Beneficio == QLatin1String("ID");
    for (QWidget *p : {Panel_Empresa, Panel_Aliquota, Panel_Decreto, Panel_Retencao})
        p->setVisible(!id);
    Panel_Resolucao->setVisible(id);
    GB_ApuracaoEFD->setVisible(true);
    if (id)
        Panel_Resolucao->setFixedHeight(95);
    resize(width(), id ? 400 : 638);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBLookupComboBox_BENEFICIO_FISCALClick(QObject *)
{
    if (!Editando())
        Beneficio().Edit();
    Atribui("DESCRICAO_BENEFICIO_FISCAL", DBLookupComboBox_BENEFICIO_FISCAL->Text());
    AjustaPaineisBeneficio(Valor("BENEFICIO_FISCAL").toString());
}

// The wording follows the duplicate rule of Fn_VerificaBeneficioFiscal: "CP" is unique per company
// and state, other kinds per item. The arg overload with several strings replaces all marks in one
// pass, so a name that itself contains "%2" isn't expanded.
QString TF_Grupo_Icms_Item_BeneficioFiscal::AvisoDuplicado() const
{
    const QString nome = ItemGrupo->Grupo->Q_Itens->FieldByName("NOME").AsString();
    const QString tipo = DBLookupComboBox_BENEFICIO_FISCAL->Text();
    if (Valor("BENEFICIO_FISCAL").toString() == QLatin1String("CP"))
        return tr("Atenção! Para o Grupo Icms \"%1\", já existe Benefício Fiscal do \"%2\" cadastado para Empresa "
                  "\"%3\" e UF \"%4\".")
            .arg(nome, tipo, Valor("RAZAO_SOCIAL").toString(), Valor("UF").toString());
    return tr("Atenção! Para o Grupo Icms \"%1\", já existe Benefício Fiscal do \"%2\" cadastado.").arg(nome, tipo);
}

// Counts other saved benefits of the same kind on the item, leaving out the record being edited:
// with id 7, row 7 isn't counted. A new record has a null id, and a comparison with null is never
// true in SQL, so COALESCE turns it into -1 and all saved rows are compared.
bool TF_Grupo_Icms_Item_BeneficioFiscal::Fn_VerificaBeneficioFiscal(const QString &P_BeneficioFiscal, const QVariant &UF,
                                                                    const QVariant &P_CodigoEmpresa,
                                                                    const QVariant &P_IdGrupoIcmsBeneficioFiscal,
                                                                    const QVariant &P_SequencialItemGrupoIcms)
{
    Query q;
    QString sql = "SELECT COUNT(*) FROM ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL\n"
                  "WHERE BENEFICIO_FISCAL = :BENEFICIO AND SEQUENCIAL_ITEM_GRUPO_ICMS = :ITEM\n"
                  "  AND ID_GRUPO_ICMS_BENEFICIO_FISCAL <> COALESCE(:ID, -1)";
    const bool cp = P_BeneficioFiscal == QLatin1String("CP");
    if (cp)
        sql += "\n  AND UF = :UF AND CODIGO_EMPRESA = :EMPRESA";
    q.SQL.SetText(sql);
    q.ParamByName("BENEFICIO").SetAsString(P_BeneficioFiscal);
    q.ParamByName("ITEM").SetValue(P_SequencialItemGrupoIcms);
    q.ParamByName("ID").SetValue(P_IdGrupoIcmsBeneficioFiscal);
    // These two parameters exist in the text only for "CP", so they are bound under the same
    // condition that added them.
    if (cp) {
        q.ParamByName("UF").SetValue(UF);
        q.ParamByName("EMPRESA").SetValue(P_CodigoEmpresa);
    }
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// Fills the company's name and state, then the formula that depends on them. With an empty or
// unknown code all three are cleared, so nothing of the former company stays on screen; only the
// unknown code is refused.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit_CODIGO_EMPRESAExit(QObject *)
{
    if (!Editando())
        return;
    if (Vazio(Valor("CODIGO_EMPRESA"))) {
        for (const char *c : {"RAZAO_SOCIAL", "UF", "FORMULA"})
            Atribui(c, QVariant());
        return;
    }
    const QVariantMap e = linha("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, UF FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :V",
                                Valor("CODIGO_EMPRESA"));
    if (e.isEmpty()) {
        for (const char *c : {"RAZAO_SOCIAL", "UF", "FORMULA"})
            Atribui(c, QVariant());
        DBEdit_CODIGO_EMPRESA->setFocus(Qt::OtherFocusReason);
        MessageDlg(tr("Empresa não cadastrada."), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    Atribui("RAZAO_SOCIAL", e.value("RAZAO_SOCIAL"));
    Atribui("UF", e.value("UF"));
    Query f;
    f.SQL.SetText("SELECT TRIM(PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO(:BENEFICIO, :UF)) FROM DUAL");
    f.ParamByName("BENEFICIO").SetValue(Valor("BENEFICIO_FISCAL"));
    // Reads back the state assigned just above, so the formula must be fetched after UF is set.
    f.ParamByName("UF").SetValue(Valor("UF"));
    f.Open();
    Atribui("FORMULA", f.Fields(0).Value());
    // Only a warning at this point, so the user can go on and change the kind or company;
    // BeneficioBeforePost refuses the same duplicate.
    if (Fn_VerificaBeneficioFiscal(Valor("BENEFICIO_FISCAL").toString(), Valor("UF"), Valor("CODIGO_EMPRESA"),
                                   Valor("ID_GRUPO_ICMS_BENEFICIO_FISCAL"), Valor("SEQUENCIAL_ITEM_GRUPO_ICMS")))
        MessageDlg(AvisoDuplicado(), MsgDlgType::mtWarning, mbOK);
}

// Ticking copies values from the current item of the group. The rate is copied only when it is
// null, so a typed one survives, while the reduction is overwritten each time. Unticking sets the
// reduction to 0 and leaves the rate alone.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33Click(QObject *)
{
    if (!Editando())
        return;
    const Query &item = *ItemGrupo->Grupo->Q_Itens;
    if (DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33->isChecked()) {
        if (Valor("ALIQUOTA_BENEFICIO_FISCAL").isNull())
            Atribui("ALIQUOTA_BENEFICIO_FISCAL", item.FieldByName("ALIQUOTA").Value());
        Atribui("REDUCAO_BENEFICIO_FISCAL", item.FieldByName("REDUCAO").Value());
    } else {
        Atribui("REDUCAO_BENEFICIO_FISCAL", 0);
    }
}

void TF_Grupo_Icms_Item_BeneficioFiscal::HabilitaRetencao(bool Habilitado)
{
    Habilita(DBEdit_ALIQUOTA_RETENCAO, Habilitado);
    for (TDBEdit *e : {DBEdit_EMPRESA_LOCAL_RETENCAO, DBEdit_CODIGO_ESPECIE, DBEdit_FORNECEDOR_RETENCAO, DBEdit_CONTA,
                       DBEdit_OBJETO_CUSTO_RETENCAO})
        Habilita(e, Habilitado);
    for (SpeedButton *b : {B_EMPRESA_LOCAL_RETENCAO, B_CODIGO_ESPECIE, B_FORNECEDOR_RETENCAO, B_CONTA,
                           B_OBJETO_CUSTO_RETENCAO})
        b->setEnabled(Habilitado);
}

// The fields are enabled or disabled on each call, even while the window is hidden, so that they
// match the box. Clearing the data needs more: the box unticked, the record in edit and the window
// visible, so a change of state before showing can't wipe a saved payable.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBCheckBox_GERAR_TITULO_PAGAR_RETENCAOClick(QObject *)
{
    const bool marcado = DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO->isChecked();
    HabilitaRetencao(marcado);
    if (marcado || !Editando() || !isVisible())
        return;
    Atribui("ALIQUOTA_RETENCAO", 0);
    for (const char *c : {"EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA", "ESPECIE_RETENCAO", "CODIGO_ESPECIE", "NOME_ESPECIE",
                          "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", "CONTA", "NOME_CONTA_CONTABIL",
                          "OBJETO_CUSTO_RETENCAO", "NOME_OBJ_CUSTO", "CONTA_CONTABIL_RETENCAO"})
        Atribui(c, QVariant());
}

// Applies the account's cost rules to the cost object, putting the record into edit first. With
// POSSUI_CENTRO_CUSTO 1 and exactly one object, that object is filled in and locked. With 1 and
// three objects the user chooses, and the search is limited to those three. With 0, or when no
// account is found, the cost object is cleared and closed.
void TF_Grupo_Icms_Item_BeneficioFiscal::VerificaContaContabilBeneficio(const QVariant &Conta)
{
    if (!Editando())
        Beneficio().Edit();
    Query &q = *ItemGrupo->Q_ContaContabil;
    q.Close();
    q.ParamByName("CONTA").SetValue(Vazio(Conta) ? QVariant() : Conta);
    q.ParamByName("EMPRESA").SetValue(RetornaEmpresaCorrente());
    q.Open();
    if (q.IsEmpty()) {
        Atribui("OBJETO_CUSTO_RETENCAO", QVariant());
        Atribui("NOME_OBJ_CUSTO", QVariant());
        DesabilitaMenu(DBEdit_OBJETO_CUSTO_RETENCAO);
        B_OBJETO_CUSTO_RETENCAO->setEnabled(false);
        return;
    }
    // Kept in a member because the cost object search reads it later to decide whether to filter
    // its list.
    V_PossuiObjetoCusto = int(q.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger());
    // Only an account that converts to a number above 0 replaces the stored account id; for others
    // the id is left as it was.
    if (Conta.toDouble() > 0) {
        Atribui("CONTA_CONTABIL_RETENCAO", q.FieldByName("CODIGO_CONTA_CONTABIL").Value());
        V_CodigoContaContabil = q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat();
    }
    const int centro = int(q.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger());
    if (centro == 1 && V_PossuiObjetoCusto == 1) {
        const QVariant objeto = q.FieldByName("CODIGO_OBJETO_CUSTO").Value();
        Atribui("OBJETO_CUSTO_RETENCAO", objeto);
        Atribui("NOME_OBJ_CUSTO", RetornaValorCampo("ORVIK_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                                    QString(), objeto));
        Habilita(DBEdit_OBJETO_CUSTO_RETENCAO, false);
        B_OBJETO_CUSTO_RETENCAO->setEnabled(false);
    } else if (centro != 0) {
        Habilita(DBEdit_OBJETO_CUSTO_RETENCAO, true);
        B_OBJETO_CUSTO_RETENCAO->setEnabled(true);
    } else {
        Atribui("OBJETO_CUSTO_RETENCAO", QVariant());
        Atribui("NOME_OBJ_CUSTO", QVariant());
        DesabilitaMenu(DBEdit_OBJETO_CUSTO_RETENCAO);
        B_OBJETO_CUSTO_RETENCAO->setEnabled(false);
    }
}

// Suggests the presumed credit rate from the item's rate, its reduction and the retention just
// typed. It does so only while no positive rate is stored and the item's rate is above 0: a stored
// 5 is kept, a stored 0 is recalculated. Once a positive rate is there, later changes of the
// retention don't alter it.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit_ALIQUOTA_RETENCAOExit(QObject *)
{
    if (!Editando())
        return;
    const Query &item = *ItemGrupo->Grupo->Q_Itens;
    const double aliquota = item.FieldByName("ALIQUOTA").AsFloat();
    if ((Valor("ALIQUOTA_CREDITO_PRESUMIDO").isNull() || Valor("ALIQUOTA_CREDITO_PRESUMIDO").toDouble() <= 0)
        && aliquota > 0) {
        Atribui("ALIQUOTA_CREDITO_PRESUMIDO", AliquotaPresumida(aliquota, item.FieldByName("REDUCAO").Value(),
                                                                Valor("ALIQUOTA_RETENCAO").toDouble()));
    }
    // Catches a negative rate, whether it was just calculated or already stored, and brings it up
    // to 0.
    if (Valor("ALIQUOTA_CREDITO_PRESUMIDO").toDouble() < 0)
        Atribui("ALIQUOTA_CREDITO_PRESUMIDO", 0);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_CamposSubstituicaoClick(QObject *)
{
    // The benefit's code comes from the list of kinds; it is quoted as a literal.
    const QVariant campo = F_PesquisaGlobal5->Open(
        "SELECT CAMPO AS \"Campo\", SIGNIFICADO AS \"Significado\"\n"
        "FROM PKG_GRUPO_ICMS_BENEFICIOFISCAL.PPL_VARIAVEIS_DADOS_INF_EFD()\n"
        "WHERE BENEFICIO_FISCAL = "
            + literal(Valor("BENEFICIO_FISCAL").toString()),
        1, 1, opContendo, pgWordSearch, QString());
    if (Vazio(campo))
        return;
    if (!Editando())
        Beneficio().Edit();
    // The cursor is taken before the field changes, since the new text is written through the
    // field and the position would be lost.
    QTextCursor cursor = DBMemo_OBSERVACAO->textCursor();
    QString texto = Valor("OBSERVACAO").toString();
    // The position comes from the memo but the text from the field, and the two can differ in
    // length. The bound keeps the insertion inside the text: position 12 in a stored text of 8
    // characters becomes 8.
    const int posicao = qBound(0, cursor.position(), int(texto.size()));
    texto.insert(posicao, campo.toString());
    Atribui("OBSERVACAO", texto);
    // Puts the cursor right after the inserted name so typing can go on: a name of 6 characters
    // inserted at 5 leaves it at 11.
    cursor.setPosition(posicao + int(campo.toString().size()));
    DBMemo_OBSERVACAO->setTextCursor(cursor);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_ObservacoesAnterioresClick(QObject *)
{
    auto *picker = CreateForm<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais>(this);
    // Frees the picker on every way out of the method, an exception included.
    struct Libera {
        TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais *f;
        ~Libera() { f->Free(); }
    } libera{picker};
    QString observacao;
    // A chosen earlier observation replaces the whole text, unlike the field names, which are
    // inserted at the cursor. If nothing is chosen the text stays.
    if (picker->Escolhe(Valor("BENEFICIO_FISCAL"), Valor("ID_GRUPO_ICMS_BENEFICIO_FISCAL"), observacao))
        Atribui("OBSERVACAO", observacao);
}

// Last gate before the record is written. It repeats the checks of the exits because those run
// only when the focus leaves a field, and a post can come without that. The order matters: each
// check assumes the earlier ones passed, and values assigned here go out with the same post.
void TF_Grupo_Icms_Item_BeneficioFiscal::BeneficioBeforePost(Query &DataSet)
{
    const auto v = [&](const char *c) { return DataSet.FieldByName(c).Value(); };
    // The focus moves only to a field that can take it, since the benefit kind may have hidden its
    // panel or the retention rules disabled it. The message and the Abort follow in any case.
    const auto recusa = [this](QWidget *w, const QString &m, MsgDlgType tipo = MsgDlgType::mtInformation) {
        if (w && w->isVisible() && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        MessageDlg(m, tipo, mbOK);
        Abort();
    };
    const QString beneficio = v("BENEFICIO_FISCAL").toString().trimmed();
    if (beneficio.isEmpty())
        recusa(DBLookupComboBox_BENEFICIO_FISCAL, tr("O campo Benefício Fiscal deve ser informado!"));
    if (beneficio == QLatin1String("CP")) {
        if (Vazio(v("CODIGO_EMPRESA")))
            recusa(DBLookupComboBox_BENEFICIO_FISCAL, tr("O campo Empresa deve ser informado!"));
        // The presumed credit rate must be above 0 and at most 100 only when there is neither a
        // payable nor a retention rate. With a retention of 2, for example, a credit rate of 0 is
        // let through.
        if (v("GERAR_TITULO_PAGAR_RETENCAO").toInt() == 0 && v("ALIQUOTA_RETENCAO").toDouble() == 0) {
            const double aliquota = v("ALIQUOTA_CREDITO_PRESUMIDO").toDouble();
            if (aliquota <= 0)
                recusa(DBEdit_ALIQUOTA_CREDITO_PRESUMIDO, tr("O valor do campo Alíquota deve ser maior que 0(zero)!"));
            if (aliquota > 100)
                recusa(DBEdit_ALIQUOTA_CREDITO_PRESUMIDO, tr("O valor do campo Alíquota não por ser maior que 100%!"));
        }
        if (Vazio(v("DECRETO")))
            recusa(DBEdit_DECRETO, tr("O campo Decreto deve ser informado!"));
        // A null cost rate is stored as 0 before the range test, so leaving it blank is accepted;
        // 0 and 100 themselves pass.
        if (v("ALIQUOTA_CUSTO_ICMS").isNull())
            DataSet.FieldByName("ALIQUOTA_CUSTO_ICMS").SetValue(0);
        if (v("ALIQUOTA_CUSTO_ICMS").toDouble() < 0)
            recusa(DBEdit_ALIQUOTA_CUSTO_ICMS, tr("O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!"));
        if (v("ALIQUOTA_CUSTO_ICMS").toDouble() > 100)
            recusa(DBEdit_ALIQUOTA_CUSTO_ICMS, tr("O valor do campo Alíquota Custo ICMS não por ser maior que 100%!"));
        // The payable's data are demanded only when the group uses presumed credit and the box is
        // ticked. An unknown code also clears its description, so the window doesn't keep showing
        // the name of another one.
        if (ItemGrupo->Grupo->utiliza_credito_presumido == 1 && v("GERAR_TITULO_PAGAR_RETENCAO").toInt() == 1) {
            if (v("ALIQUOTA_RETENCAO").toDouble() <= 0)
                recusa(DBEdit_ALIQUOTA_RETENCAO, tr("O valor do campo Alíquota Retenção deve ser maior que zero(0)!"));
            if (v("ALIQUOTA_RETENCAO").toDouble() > 100)
                recusa(DBEdit_ALIQUOTA_RETENCAO, tr("O valor do campo Alíquota Retenção não por ser maior que 100%!"));
            const auto existe = [](const QString &sql, const QVariant &valor) { return !linha(sql, valor).isEmpty(); };
            if (Vazio(v("EMPRESA_LOCAL_RETENCAO")))
                recusa(DBEdit_EMPRESA_LOCAL_RETENCAO, tr("O campo Empresa Local deve ser informado!"));
            if (!existe("SELECT 1 FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :V", v("EMPRESA_LOCAL_RETENCAO"))) {
                DataSet.FieldByName("NOME_EMPRESA").SetValue(QVariant());
                recusa(DBEdit_EMPRESA_LOCAL_RETENCAO, tr("Empresa Local não cadastrada."), MsgDlgType::mtWarning);
            }
            if (Vazio(v("CODIGO_ESPECIE")))
                recusa(DBEdit_CODIGO_ESPECIE, tr("O campo Espécie deve ser informado!"));
            if (!existe("SELECT 1 FROM ORVIK_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :V", v("CODIGO_ESPECIE"))) {
                DataSet.FieldByName("NOME_ESPECIE").SetValue(QVariant());
                DataSet.FieldByName("ESPECIE_RETENCAO").SetValue(QVariant());
                recusa(DBEdit_CODIGO_ESPECIE, tr("Espécie não cadastrada."), MsgDlgType::mtWarning);
            }
            if (Vazio(v("FORNECEDOR_RETENCAO")))
                recusa(DBEdit_FORNECEDOR_RETENCAO, tr("O campo Fornecedor deve ser informado!"));
            if (!existe("SELECT 1 FROM ORVIK_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :V", v("FORNECEDOR_RETENCAO"))) {
                DataSet.FieldByName("NOME_FORNECEDOR").SetValue(QVariant());
                recusa(DBEdit_FORNECEDOR_RETENCAO, tr("Fornecedor não cadastrado."), MsgDlgType::mtWarning);
            }
            if (Vazio(v("CONTA")))
                recusa(DBEdit_CONTA, tr("O campo Conta Contábil deve ser informado!"));
            const QVariantMap conta =
                linha("SELECT ATIVA, VISIVEL_FINANCEIRO FROM ORVIK_FIS.CONTA_CONTABIL WHERE CONTA = :V", v("CONTA"));
            // As in the field's exit, an account without a row reads as 0 and stops at this test.
            if (conta.value("ATIVA").toInt() != 1)
                recusa(DBEdit_CONTA, tr("Conta Desativada!!"), MsgDlgType::mtWarning);
            if (conta.value("VISIVEL_FINANCEIRO").toInt() != 1)
                recusa(DBEdit_CONTA, tr("Conta não permitida para Financeiro!!"), MsgDlgType::mtWarning);
            // The cost object is optional, as an account may not take one; when given, it must
            // exist and be active.
            if (!Vazio(v("OBJETO_CUSTO_RETENCAO"))) {
                const QVariantMap objeto = linha("SELECT ATIVO FROM ORVIK_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :V",
                                                 v("OBJETO_CUSTO_RETENCAO"));
                if (objeto.isEmpty())
                    recusa(DBEdit_OBJETO_CUSTO_RETENCAO, tr("Objeto de Custo não cadastrado!"), MsgDlgType::mtWarning);
                if (objeto.value("ATIVO").toInt() != 1)
                    recusa(DBEdit_OBJETO_CUSTO_RETENCAO, tr("Objeto de Custo não está Ativo!"), MsgDlgType::mtWarning);
            }
        }
        if (Vazio(v("CODIGO_AJUSTE")))
            recusa(DBEdit_CODIGO_AJUSTE, tr("O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!"));
        if (Vazio(v("CODIGO_AJUSTE_APURACAO")))
            recusa(DBEdit_CODIGO_AJUSTE_APURACAO,
                   tr("O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!"));
        if (Vazio(v("ID_HISTORICO_ICMS")))
            recusa(DBEdit_ID_HISTORICO_ICMS, tr("O campo Histórico da Apuração e EFD deve ser informado!"));
        if (Vazio(v("OBSERVACAO")))
            recusa(DBMemo_OBSERVACAO, tr("O campo Observação da Apuração e EFD deve ser informado!"));
    } else if (beneficio == QLatin1String("ID") && v("POSSUI_RESOLUCAO_SEFAZ_33").toInt() == 1) {
        // For "ID" the observation is the only mandatory field, and only when the resolution box
        // is ticked.
        if (Vazio(v("OBSERVACAO")))
            recusa(DBMemo_OBSERVACAO, tr("O campo Observação da Apuração e EFD deve ser informado!"));
    }
    // Done for every kind. The description stored is the one registered for the code, not the text
    // that the list showed.
    const QVariantMap tipo = linha("SELECT DESCRICAO_BENEFICIO_FISCAL FROM ORVIK_VEN.V_BENEFICIO_FISCAL\n"
                                   "WHERE CODIGO_BENEFICIO_FISCAL = :V",
                                   beneficio);
    if (tipo.isEmpty()) {
        DataSet.FieldByName("DESCRICAO_BENEFICIO_FISCAL").SetValue(QVariant());
        recusa(DBLookupComboBox_BENEFICIO_FISCAL, tr("Benefício Fiscal não cadastrado."), MsgDlgType::mtWarning);
    }
    DataSet.FieldByName("DESCRICAO_BENEFICIO_FISCAL").SetValue(tipo.value("DESCRICAO_BENEFICIO_FISCAL"));
    // "CP" can't get here without a history, but other kinds can, so an empty one is skipped. The
    // description is refreshed from the table at each post.
    if (!Vazio(v("ID_HISTORICO_ICMS"))) {
        const QVariantMap historico =
            linha("SELECT DESCRICAO FROM ORVIK_FIS.HISTORICO_ICMS WHERE ID_HISTORICO_ICMS = :V", v("ID_HISTORICO_ICMS"));
        if (historico.isEmpty()) {
            DataSet.FieldByName("HISTORICO_ICMS").SetValue(QVariant());
            recusa(DBEdit_ID_HISTORICO_ICMS, tr("Histórico não cadastrado."), MsgDlgType::mtWarning);
        }
        DataSet.FieldByName("HISTORICO_ICMS").SetValue(historico.value("DESCRICAO"));
    }
    // Comes last, when a "CP" record is already known to have its company. Here a duplicate stops
    // the post instead of only warning.
    if (Fn_VerificaBeneficioFiscal(beneficio, v("UF"), v("CODIGO_EMPRESA"), v("ID_GRUPO_ICMS_BENEFICIO_FISCAL"),
                                   v("SEQUENCIAL_ITEM_GRUPO_ICMS")))
        recusa(DBEdit_ID_HISTORICO_ICMS, AvisoDuplicado(), MsgDlgType::mtWarning);
}
