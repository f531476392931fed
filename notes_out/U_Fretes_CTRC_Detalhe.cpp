/*
 * Runs the entry form of one freight bill, working directly on the list's open Q_Fretes record
 * through Frete(), so every value typed or looked up here lands in that record. The constructor
 * ties each key field to an exit method that reads the matching registry row and fills names,
 * addresses and states. The search buttons store the picked key and then run the same exit method.
 * FormShow gives a new bill its key, number and series, and for a stored bill reruns the exits to
 * rebuild the labels. Freight value, base, ICMS and total flow from the chosen price through
 * EntraValorFrete and Calcula_Total. Notes carried hang on the bill's key, so a bill still being
 * edited is stored before a note is added.
 */
#include "notes_out/U_Fretes_CTRC_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBText.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "notes_out/CalculoFrete.h"
#include "notes_out/U_Frete_CTRC_Nota.h"
#include "notes_out/U_Fretes_CTRC.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;

namespace {

constexpr int kContendo = 1;

// FormShow uses this to decide which exits to rerun for a stored bill. A stored 0 means no key and
// skips the exit, while a null or blank key still runs it.
bool ChaveNaoZero(const Field &f)
{
    // An empty key counts as not 0.
    return f.IsNull() || f.AsString().trimmed().isEmpty() || f.AsFloat() != 0;
}

// Blank text counts as empty too, so a field holding only spaces is treated like a null one.
bool Vazio(const Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// The user's setup limits which entity types can be picked; a user with no setup row gets an empty
// search. An entity holding two of the allowed types joins to two rows, and DISTINCT brings it
// back to one. The key must stay in column 1 and the name in column 2, since the callers pass
// those positions.
const char *const kEntidades =
    "SELECT DISTINCT /*PRG# 5129*/ E.ID_ENTIDADE AS \"Entidade\", E.NOME AS \"Razão Social\",\n"
    "       E.CODIGO_ENTIDADE AS \"Fantasia\", E.CPF_CNPJ AS \"CPF / CNPJ\"\n"
    "  FROM ORVIK_VEN.ENTIDADE E\n"
    "  JOIN ORVIK_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
    " WHERE R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE\n"
    "                                FROM ORVIK_VEN.ITEM_SETUP_ENTIDADE I\n"
    "                                JOIN ORVIK_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE\n"
    "                               WHERE S.USERNAME = :USUARIO)\n"
    " ORDER BY 2";

// Shared by the three city searches. As in the entity list, the key is column 1 and the searched
// name column 2.
const char *const kCidades = "SELECT /*PRG# 5129*/ ID_CIDADE AS \"Código\", DESCRICAO AS \"Cidade\", UF AS \"UF\"\n"
                             "  FROM ORVIK_FIN.CIDADE ORDER BY 2";

} // namespace

// Wires events only and reads no record: the handlers call Frete() when they run, so the list's
// query need not be on a bill yet.
TF_Fretes_CTRC_Detalhe::TF_Fretes_CTRC_Detalhe(QWidget *owner) : TCF_Fretes_CTRC_Detalhe(owner)
{
    // Remembers the price on entry, so that SaiPrecoFrete can tell a changed price from a mere
    // pass through the field and leave a toll typed by hand alone.
    DBEdit_ID_PRECO_FRETE->OnEnter = [this](QObject *) {
        v_old_id_preco_frete = Frete().FieldByName("ID_PRECO_FRETE").AsFloat();
    };
    DBEdit_ID_PRECO_FRETE->OnExit = [this](QObject *) { SaiPrecoFrete(); };
    DBEdit_VALOR_SUBTOTAL->OnEnter = [this](QObject *) { EntraValorFrete(); };
    // These five are the amounts that make up the freight, so leaving any of them recomputes base,
    // ICMS and total.
    for (TDBEdit *e : {DBEdit_VALOR_SUBTOTAL, DBEdit_VALOR_SEC_CAT, DBEdit_VALOR_DESPESAS, DBEdit_VALOR_PEDAGIO,
                       DBEdit_VALOR_OUTROS})
        e->OnExit = [this](QObject *) { Calcula_Total(); };
    // Base and total are results, so they are brought up to date on the way in. A value typed over
    // them lasts only until the next Calcula_Total.
    for (TDBEdit *e : {DBEdit_BASE_CALCULO, DBEdit_VALOR_TOTAL})
        e->OnEnter = [this](QObject *) { Calcula_Total(); };
    DBEdit_ALIQUOTA->OnExit = [this](QObject *) { SaiAliquota(); };
    DBEdit_SITUACAO_TRIBUTACAO_ICMS->OnExit = [this](QObject *) { SaiSituacaoTributaria(); };
    DBEdit_ID_NATUREZA_CARGA->OnExit = [this](QObject *) { SaiNaturezaCarga(); };
    DBEdit_ID_ENTIDADE_REMETENTE->OnExit = [this](QObject *) { SaiRemetente(); };
    DBEdit_ID_ENTIDADE_DESTINATARIO->OnExit = [this](QObject *) { SaiDestinatario(); };
    DBEdit_ID_ENTIDADE_CONSIGNATARIO->OnExit = [this](QObject *) { SaiConsignatario(); };
    DBEdit_ID_PROPRIEDADE_REMETENTE->OnExit = [this](QObject *) { SaiPropriedadeRemetente(); };
    DBEdit_ID_PROPRIEDADE_DESTINATARIO->OnExit = [this](QObject *) { SaiPropriedadeDestinatario(); };
    DBEdit_ID_CIDADE_COLETA->OnExit = [this](QObject *) {
        SaiCidade("ID_CIDADE_COLETA", DBText_CIDADE_COLETA, "CIDADE_COLETA", "UF_COLETA");
    };
    DBEdit_ID_CIDADE_ENTREGA->OnExit = [this](QObject *) {
        SaiCidade("ID_CIDADE_ENTREGA", DBText_CIDADE_ENTREGA, "CIDADE_ENTREGA", "UF_ENTREGA");
    };
    // Unlike the collection and delivery cities, an empty key does nothing here: the plate's city
    // and state already in the bill are kept. In the other two an empty key finds no row and
    // clears both texts.
    DBEdit_ID_CIDADE_PLACA->OnExit = [this](QObject *) {
        if (!Vazio(Frete().FieldByName("ID_CIDADE_PLACA")))
            SaiCidade("ID_CIDADE_PLACA", DBText_CIDADE_PLACA, "CIDADE_PLACA", "UF_PLACA");
    };
    DBEdit_CODIGO_VEICULO->OnExit = [this](QObject *) { SaiVeiculo(); };
    DBEdit_UF_PLACA_V->OnExit = [this](QObject *) { SaiUFPlaca(); };
    DBEdit_TRANSPORTADORA->OnExit = [this](QObject *) { SaiTransportadora(); };
    DBEdit_CODIGO_MOTORISTA->OnExit = [this](QObject *) { SaiMotorista(); };
    DBEdit_DATA_EMISSAO->OnExit = [this](QObject *) { SaiEmissao(); };
    DBCheck_PROPRIEDADE_RURAL_REMETENTE->OnClick = [this](QObject *) { AplicaPropriedadeRural(); };
    DBCheck_PROPRIEDADE_RURAL_DESTINATARIO->OnClick = [this](QObject *) { AplicaPropriedadeRural(); };
    B_ObservacaoPadrao->OnClick = [this](QObject *) { InsereObservacaoPadrao(); };
    B_CondicoesEspeciais->OnClick = [this](QObject *) { CondicoesEspeciais(); };
    // F8 works anywhere in the window, while the F3 handler below works only inside the memo. Both
    // go through the button, so there is one path to InsereObservacaoPadrao.
    auto *f8 = new QAction(this);
    f8->setObjectName("ObservacaoPadrao1");
    f8->setShortcut(QKeySequence(Qt::Key_F8));
    f8->setShortcutContext(Qt::WindowShortcut);
    connect(f8, &QAction::triggered, this, [this] { B_ObservacaoPadrao->Click(); });
    addAction(f8);
    DBMemo_OBSERVACAO->OnKeyDown = [this](QObject *, int &key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            // Zeroing the key marks it as handled, so the memo does not act on F3 as well.
            key = 0;
            B_ObservacaoPadrao->Click();
        }
    };

    // Common search for the three parties: stores the picked entity in `campo`, then runs that
    // party's exit. It is a local of the constructor, so the buttons below must capture it by
    // copy; a reference would dangle by the time of the click.
    const auto entidade = [this](const char *campo, const std::function<void()> &depois) {
        Pesquisa(QLatin1String(kEntidades), 1, 2, QLatin1String(campo), depois, {{"USUARIO", RetornaUsuarioBanco()}});
    };
    B_Remetente->OnClick = [=, this](QObject *) { entidade("ID_ENTIDADE_REMETENTE", [this] { SaiRemetente(); }); };
    B_Destinatario->OnClick = [=, this](QObject *) {
        entidade("ID_ENTIDADE_DESTINATARIO", [this] { SaiDestinatario(); });
    };
    B_Consignatario->OnClick = [=, this](QObject *) {
        entidade("ID_ENTIDADE_CONSIGNATARIO", [this] { SaiConsignatario(); });
    };
    B_CidadePlaca->OnClick = [this](QObject *) {
        // Calling the field's own OnExit keeps the search and the typed key on one path, with the
        // field names written in one place.
        Pesquisa(QLatin1String(kCidades), 1, 2, "ID_CIDADE_PLACA", [this] { DBEdit_ID_CIDADE_PLACA->OnExit(this); });
    };
    B_CidadeColeta->OnClick = [this](QObject *) {
        Pesquisa(QLatin1String(kCidades), 1, 2, "ID_CIDADE_COLETA", [this] { DBEdit_ID_CIDADE_COLETA->OnExit(this); });
    };
    B_CidadeEntrega->OnClick = [this](QObject *) {
        Pesquisa(QLatin1String(kCidades), 1, 2, "ID_CIDADE_ENTREGA",
                 [this] { DBEdit_ID_CIDADE_ENTREGA->OnExit(this); });
    };
    B_NaturezaCarga->OnClick = [this](QObject *) {
        Pesquisa("SELECT /*PRG# 5129*/ ID_NATUREZA_CARGA AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                 "  FROM ORVIK_PEC.NATUREZA_CARGA WHERE NVL(Situacao, 'A') <> 'I' ORDER BY 1",
                 1, 2, "ID_NATUREZA_CARGA", [this] { SaiNaturezaCarga(); });
    };
    B_PrecoFrete->OnClick = [this](QObject *) {
        // Focus goes to the price field first so that its OnEnter records the current price.
        // Without that, SaiPrecoFrete would compare the pick with an older price when deciding
        // whether to bring in the new toll.
        DBEdit_ID_PRECO_FRETE->setFocus();
        Pesquisa("SELECT /*PRG# 5129*/ ID_PRECO_FRETE AS \"Código\", COMPLEMENTO_CIDADE AS \"Descrição\",\n"
                 "       CASE TIPO_FRETE WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END AS \"Tipo Frete\"\n"
                 "  FROM ORVIK_PEC.PRECO_FRETE WHERE CODIGO_EMPRESA = :EMPRESA\n"
                 " ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE",
                 1, 2, "ID_PRECO_FRETE", [this] { SaiPrecoFrete(); }, {{"EMPRESA", Lista().EmpresaSelecionada()}});
    };
    // One handler serves both property buttons; EscolhePropriedade tells them apart by the sender.
    const auto propriedade = [this](QObject *botao) { EscolhePropriedade(botao); };
    B_PropriedadeRemetente->OnClick = propriedade;
    B_PropriedadeDestinatario->OnClick = propriedade;
    B_CFOP->OnClick = [this](QObject *) {
        // The name comes first in this query and the code second, hence result column 2 and search
        // column 1, the reverse of the entity and city searches. No exit follows, because no other
        // field depends on the CFOP.
        Pesquisa("SELECT /*PRG# 5129*/ NOME AS \"Nome\", CODIGO_NATUREZA_OPERACAO AS \"Código\"\n"
                 "  FROM ORVIK_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S' ORDER BY 1",
                 2, 1, "CODIGO_NATUREZA_OPERACAO", {});
    };
    B_Motorista->OnClick = [this](QObject *) {
        Pesquisa("SELECT /*PRG# 5129*/ CODIGO_FUNCIONARIO AS \"Código\", NOME AS \"Motorista\"\n"
                 "  FROM ORVIK_RH.FUNCIONARIO ORDER BY 2",
                 1, 2, "CODIGO_MOTORISTA", [this] { SaiMotorista(); });
    };
    B_Viagem->OnClick = [this](QObject *) {
        Pesquisa("SELECT /*PRG# 5129*/ ID_VIAGEM_TRANSPORTADORA AS \"Código\", CODIGO_EMPRESA AS \"Empresa\",\n"
                 "       DATA AS \"Data\", PLACA_VEICULO AS \"Placa Veículo\", CODIGO_MOTORISTA AS \"Motorista\"\n"
                 "  FROM ORVIK_VEN.VIAGEM_TRANSPORTADORA",
                 1, 1, "ID_VIAGEM_TRANSPORTADORA", {});
    };
    B_Veiculo->OnClick = [this](QObject *) {
        // The code to store is column 2 and the search runs on column 3, the plate.
        Pesquisa("SELECT DISTINCT /*PRG # 4233*/\n"
                 "       SUBSTR(ORVIK_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) AS \"Descrição\",\n"
                 "       E.CODIGO_EQUIPAMENTO AS \"Código\", E.NUMERO_PLACA AS \"Placa\"\n"
                 "  FROM ORVIK_FRO.EQUIPAMENTO E ORDER BY 2",
                 2, 3, "CODIGO_VEICULO", [this] { SaiVeiculo(); });
    };
    B_SituacaoTributaria->OnClick = [this](QObject *) {
        Pesquisa("SELECT /*PRG# 5129*/ DESCRICAO AS \"descrição\", CODIGO_SITUACAO_TRIBUTARIA AS \"Código\"\n"
                 "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA ORDER BY 1",
                 2, 1, "SITUACAO_TRIBUTACAO_ICMS", {});
        // The exit runs also after a cancel.
        SaiSituacaoTributaria();
    };
    B_Transportadora->OnClick = [this](QObject *) {
        // This search form keeps its settings between calls, and the state search below uses
        // another result column, so both are set before each Open. Column 2 is the carrier's code.
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open(
            "SELECT RAZAO_SOCIAL AS \"Razão Social\", SEQUENCIAL_TRANSPORTADORA AS \"Código\"\n"
            "  FROM ORVIK_VEN.Transportadora WHERE UPPER(razao_social) LIKE :WordSearch",
            {});
        if (v.isNull())
            return;
        Frete().FieldByName("TRANSPORTADORA").SetValue(v);
        SaiTransportadora();
    };
    B_UF_Placa->OnClick = [this](QObject *) {
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open(
            "SELECT UF AS \"UF\", NOME AS \"Estado\" FROM ORVIK_MAT.ESTADO WHERE UPPER(NOME) LIKE :WordSearch", {});
        if (!v.isNull())
            Frete().FieldByName("UF_PLACA_V").SetValue(v);
    };
    B_IncluiNota->OnClick = [this](QObject *) { B_IncluiNotaClick(); };
    B_AlteraNota->OnClick = [this](QObject *) { B_AlteraNotaClick(); };
    B_ExcluiNota->OnClick = [this](QObject *) { B_ExcluiNotaClick(); };
    // AbreNotas reopens this query after every note change, so the money format is applied on each
    // open and not just once.
    Q_FreteCTRCNota->AfterOpen = [](Query &q) {
        for (const char *c : {"BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST",
                              "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
            q.FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral(",0.00");
    };
}

// The base class sets up the form first; the note form is then created once and reused for every
// note added, changed or deleted.
void TF_Fretes_CTRC_Detalhe::FormCreate(QObject *Sender)
{
    TCF_Fretes_CTRC_Detalhe::FormCreate(Sender);
    F_Frete_CTRC_Nota = CreateForm<TF_Frete_CTRC_Nota>(this);
}

// The note form is released before the base class tears down the rest. Clearing the pointer keeps
// a second call from freeing it again.
void TF_Fretes_CTRC_Detalhe::FormDestroy(QObject *Sender)
{
    if (F_Frete_CTRC_Nota) {
        F_Frete_CTRC_Nota->Free();
        F_Frete_CTRC_Nota = nullptr;
    }
    TCF_Fretes_CTRC_Detalhe::FormDestroy(Sender);
}

// The list is found through the parent widget, so the detail must be created with the list as its
// owner. With any other owner the first access to the bill throws instead of working on a null
// list.
TF_Fretes_CTRC &TF_Fretes_CTRC_Detalhe::Lista() const
{
    auto *lista = qobject_cast<TF_Fretes_CTRC *>(parentWidget());
    if (!lista)
        throw Error(QStringLiteral("TF_Fretes_CTRC_Detalhe: created without its list"));
    return *lista;
}

// The bill is the list's current record, not a copy. Moving the list's cursor while this form is
// open would make every method here act on another bill.
Query &TF_Fretes_CTRC_Detalhe::Frete() const
{
    return *Lista().Q_Fretes;
}

// True only until the first save. Once B_IncluiNotaClick has stored the bill and put it back in
// edit, it counts as an existing one, and the exits start comparing keys with their old values.
bool TF_Fretes_CTRC_Detalhe::FreteNovo() const
{
    return Frete().State() == DataSetState::Insert;
}

// Opens tab `aba` and puts the cursor on the control bound to `campo`, matched without regard to
// case. Display-only texts are skipped because they may show the same field. The search ends at
// the first match even if that control is disabled, in which case only the tab changes.
void TF_Fretes_CTRC_Detalhe::MostraCampo(int aba, const QString &campo)
{
    // Without a focused control the tab change moves the focus nowhere, so no
    // other field's exit runs on the way to `campo`.
    if (QWidget *atual = focusWidget())
        atual->clearFocus();
    PageControl1->setCurrentIndex(aba);
    for (QWidget *w : findChildren<QWidget *>()) {
        DBControl *c = DBControl::Of(w);
        if (c && c->DataField().compare(campo, Qt::CaseInsensitive) == 0 && !qobject_cast<TDBText *>(w)) {
            if (w->isEnabled())
                w->setFocus();
            return;
        }
    }
}

// `resultado` and `pesquisa` are column positions of the query counted from 1: the value to store
// and the column searched. For the rural properties they are 4 and 1, the key and the description.
// A cancelled search returns null and leaves the field untouched, and `depois` does not run.
void TF_Fretes_CTRC_Detalhe::Pesquisa(const QString &sql, int resultado, int pesquisa, const QString &campo,
                                      const std::function<void()> &depois, const QVariantMap &params)
{
    const QVariant v = F_PesquisaGlobal2->Open(sql, resultado, pesquisa, kContendo, pgWordSearch, params);
    if (v.isNull())
        return;
    Frete().FieldByName(campo).SetValue(v);
    if (depois)
        depois();
}

// The parameter is bound by hand, so this must run after the bill's key is set and again after
// each change of notes. In FormShow it follows the new key, so a new bill opens with the notes of
// that key and not those of the bill shown before.
void TF_Fretes_CTRC_Detalhe::AbreNotas()
{
    Q_FreteCTRCNota->Close();
    Q_FreteCTRCNota->ParamByName("ID_FRETE_CTRC").SetValue(Frete().FieldByName("ID_FRETE_CTRC").Value());
    Q_FreteCTRCNota->Open();
}

// The order matters: defaults of a new bill, then the invoicing presets over them, then the exits
// of a stored bill, and last the enabling of controls, which depends on the values loaded by then.
void TF_Fretes_CTRC_Detalhe::FormShow(QObject *Sender)
{
    TCF_Fretes_CTRC_Detalhe::FormShow(Sender);
    TF_Fretes_CTRC &lista = Lista();
    Query &f = Frete();
    // The dash stands for a state not known yet; Frete_Natureza_Operacao refuses it. SaiRemetente
    // replaces it once a sender is found.
    m_ufRemetente = QStringLiteral("-");
    Label_UFRemetente->setText(m_ufRemetente);

    if (FreteNovo()) {
        // The key is taken from the sequence when the form opens, not when the bill is stored, so
        // notes can refer to it. A bill given up leaves a gap in the keys.
        f.FieldByName("ID_FRETE_CTRC").SetAsFloat(RetornaSequencial("ORVIK_PEC.SQ_FRETE_CTRC"));
        const Query &p = *lista.Q_Parametros;
        const bool temParametros = p.Active() && !p.IsEmpty();
        // With no parameter row each value reads as an empty variant and becomes 0 as a number, so
        // the bill still opens, using the plain settings.
        const auto parametro = [&](const char *c) { return temParametros ? p.FieldByName(c).Value() : QVariant(); };
        Q_NumeroCTRC->Close();
        Q_NumeroCTRC->ParamByName("EMPRESA").SetValue(lista.EmpresaSelecionada());
        Q_NumeroCTRC->ParamByName("UTILIZA_CTE").SetValue(parametro("UTILIZA_CTE").toInt());
        Q_NumeroCTRC->ParamByName("IDENTIFICACAO_AMBIENTE_CTE").SetValue(parametro("IDENTIFICACAO_AMBIENTE_CTE").toInt());
        Q_NumeroCTRC->ParamByName("CONTROLA_CTRC_EMPRESA").SetValue(parametro("CONTROLA_CTRC_EMPRESA").toInt());
        Q_NumeroCTRC->Open();
        // The first bill has no earlier number to follow and gets 1. The list keeps the proposed
        // number so that it can later tell whether the user changed it.
        lista.NumeroProposto = Q_NumeroCTRC->IsEmpty() ? 1 : Q_NumeroCTRC->Fields(0).AsFloat();
        f.FieldByName("NUMERO_CTRC").SetAsFloat(lista.NumeroProposto);
        Q_NumeroCTRC->Close();
        // The CT-e series is used only when both parameters are 1. With UTILIZA_CTE 1 and
        // IDENTIFICACAO_AMBIENTE_CTE 2, or with no parameters at all, the series comes from the
        // category query, and from the fixed \"U\" when that has no row.
        if (parametro("UTILIZA_CTE").toInt() == 1 && parametro("IDENTIFICACAO_AMBIENTE_CTE").toInt() == 1) {
            f.FieldByName("SERIE").SetValue(parametro("SERIE_CTE"));
        } else {
            Q_Parametro_Categoria->Close();
            Q_Parametro_Categoria->ParamByName("EMPRESA").SetValue(lista.EmpresaSelecionada());
            Q_Parametro_Categoria->Open();
            f.FieldByName("SERIE").SetAsString(Q_Parametro_Categoria->IsEmpty()
                                                   ? QStringLiteral("U")
                                                   : Q_Parametro_Categoria->Fields(0).AsString());
            Q_Parametro_Categoria->Close();
        }
        f.FieldByName("DATA_EMISSAO").SetAsDate(QDate::currentDate());
        f.FieldByName("PLACA").EditMask = QStringLiteral("lll 9a99");
        f.FieldByName("QUEMPAGA").SetAsInteger(0);
        f.FieldByName("TIPO_PRECO").SetAsInteger(3);
    }

    AbreNotas();
    for (Query *q : {Q_ResponsavelSeguro, Q_UnidadeMedida}) {
        q->Close();
        q->Open();
    }
    // Tells SaiPrecoFrete that the form is loading, so the toll stored in the bill is not replaced
    // by the one in the price table.
    InicForm = true;
    // Read before the invoicing presets and the exits below. On a stored bill outside invoicing
    // mode, SaiNaturezaCarga then sees an unchanged cargo and leaves the stored CFOP alone.
    v_old_natureza_carga = f.FieldByName("ID_NATUREZA_CARGA").AsFloat();
    PageControl1->setCurrentIndex(0);

    // These presets come after the defaults on purpose: they replace the date, the payer and the
    // price type set above for a new bill. The cargo becomes 1 after its old value was read, so a
    // bill that had another cargo gets its CFOP looked up when the field is left.
    if (lista.Faturamento) {
        f.FieldByName("CODIGO_EMPRESA").SetAsInteger(lista.Empresa);
        f.FieldByName("DATA_EMISSAO").SetAsDate(lista.Emissao);
        f.FieldByName("QTDE_VOLUMES").SetAsFloat(lista.Qtd_Volumes);
        f.FieldByName("ESPECIE").SetAsString(lista.Especie);
        f.FieldByName("PESO_FATURA").SetAsFloat(lista.Peso_Fatura);
        f.FieldByName("TOTAL_FATURA").SetAsFloat(lista.Total_Fatura);
        f.FieldByName("PLACA").SetAsString(lista.Placa);
        f.FieldByName("PESO_FRETE").SetAsFloat(lista.Peso_Frete);
        f.FieldByName("ID_ENTIDADE_REMETENTE").SetAsInteger(lista.Ent_Remetente);
        f.FieldByName("ID_NATUREZA_CARGA").SetAsInteger(1);
        f.FieldByName("QUEMPAGA").SetAsInteger(lista.Quem_Paga);
        f.FieldByName("TIPO_PRECO").SetAsInteger(lista.Tipo_Preco);
    }

    // Sender and receiver go first, because the CFOP lookup in SaiNaturezaCarga needs both states.
    // The properties go last, because they overwrite labels that the parties' exits have just
    // filled.
    if (!FreteNovo()) {
        if (ChaveNaoZero(f.FieldByName("ID_ENTIDADE_REMETENTE")))
            SaiRemetente();
        if (ChaveNaoZero(f.FieldByName("ID_ENTIDADE_DESTINATARIO")))
            SaiDestinatario();
        if (ChaveNaoZero(f.FieldByName("ID_NATUREZA_CARGA")))
            SaiNaturezaCarga();
        if (ChaveNaoZero(f.FieldByName("ID_CIDADE_PLACA")))
            DBEdit_ID_CIDADE_PLACA->OnExit(this);
        if (ChaveNaoZero(f.FieldByName("ID_PRECO_FRETE")))
            SaiPrecoFrete();
        if (ChaveNaoZero(f.FieldByName("ID_CIDADE_COLETA")))
            DBEdit_ID_CIDADE_COLETA->OnExit(this);
        if (ChaveNaoZero(f.FieldByName("ID_CIDADE_ENTREGA")))
            DBEdit_ID_CIDADE_ENTREGA->OnExit(this);
        if (f.FieldByName("PROPRIEDADE_RURAL_REMETENTE").AsInteger() == 1 &&
            f.FieldByName("ID_PROPRIEDADE_REMETENTE").AsFloat() != 0)
            SaiPropriedadeRemetente();
        if (f.FieldByName("PROPRIEDADE_RURAL_DESTINATARIO").AsInteger() == 1 &&
            f.FieldByName("ID_PROPRIEDADE_DESTINATARIO").AsFloat() != 0)
            SaiPropriedadeDestinatario();
    }
    // Runs for new bills too, so the property fields start hidden unless their box is checked.
    AplicaPropriedadeRural();
    // Without a registered vehicle the plate, make and trailer are typed by hand, so their fields
    // are open; with one they come from the registry and are locked.
    HabilitaBotoesVeiculo(Vazio(f.FieldByName("CODIGO_VEICULO")));

    // A released bill can be looked at but not changed: its tabs, goods and note buttons are
    // disabled. They are enabled again here for any other bill, since the same form may be shown
    // more than once.
    const bool liberado = f.FieldByName("LIBERADO").AsInteger() == 1;
    for (QWidget *w : {TS_CTRC, TS_Adicionais, static_cast<QWidget *>(GroupBox_Mercadoria),
                       static_cast<QWidget *>(B_IncluiNota), static_cast<QWidget *>(B_AlteraNota),
                       static_cast<QWidget *>(B_ExcluiNota)})
        w->setEnabled(!liberado);
    if (!liberado && DBEdit_NUMERO_CTRC->isEnabled())
        DBEdit_NUMERO_CTRC->setFocus();
}

// ---- Freight value, base, ICMS and total ----

void TF_Fretes_CTRC_Detalhe::SaiPrecoFrete()
{
    // A price sets the rate, the price type and perhaps the toll, then the freight value and
    // totals are computed. The subtotal must be computed before Calcula_Total, which reads it from
    // the record.
    Query &f = Frete();
    const double chave = f.FieldByName("ID_PRECO_FRETE").AsFloat();
    if (chave != 0) {
        Q_PrecoFrete->Close();
        Q_PrecoFrete->ParamByName("ID_PRECO_FRETE").SetValue(chave);
        // The price is looked up within the company selected in the list, so a key that exists
        // only for another company is refused, cleared and the exit stopped.
        Q_PrecoFrete->ParamByName("EMPRESA").SetValue(Lista().EmpresaSelecionada());
        Q_PrecoFrete->Open();
        if (Q_PrecoFrete->IsEmpty()) {
            MessageDlg(tr("Código preço frete inválido"), MsgDlgType::mtError, mbOK);
            f.FieldByName("ID_PRECO_FRETE").Clear();
            Abort();
        }
        Valor_Frete = Q_PrecoFrete->FieldByName("VALOR_FRETE").AsFloat();
        Label_DescricaoPreco->setText(Q_PrecoFrete->FieldByName("COMPLEMENTO_CIDADE").AsString());
        f.FieldByName("TIPO_PRECO").SetValue(Q_PrecoFrete->FieldByName("TIPO_FRETE").Value());
        // The toll is copied only when the user really changed the price. Going from price 10 to
        // 12 brings the toll of 12; passing through the field with 12 unchanged, or loading the
        // form, keeps the toll in the bill.
        if (!InicForm && chave != v_old_id_preco_frete)
            f.FieldByName("VALOR_PEDAGIO").SetAsFloat(Q_PrecoFrete->FieldByName("VALOR_PEDAGIO").AsFloat());
        Label_ValorTonelada->setText(FormatFloat(QStringLiteral("###,##0.00"), Valor_Frete));
        Q_PrecoFrete->Close();
        // Entering the freight value computes it; the totals need it now.
        DBEdit_VALOR_SUBTOTAL->setFocus();
        EntraValorFrete();
        Calcula_Total();
    } else {
        // A rate of 0 switches off the calculation in EntraValorFrete, so a bill without a price
        // keeps the freight value typed by hand.
        Valor_Frete = 0;
    }
    InicForm = false;
}

// Recomputes the freight from weight and rate, replacing what was in the field. When either is 0
// or less the value is left as it is: weight 0 with rate 150 changes nothing, so a typed value
// survives.
void TF_Fretes_CTRC_Detalhe::EntraValorFrete()
{
    Query &f = Frete();
    const double peso = f.FieldByName("PESO_FRETE").AsFloat();
    if (Valor_Frete > 0 && peso > 0)
        f.FieldByName("VALOR_SUBTOTAL").SetAsFloat(notes_out::ValorFrete(peso, Valor_Frete));
}

// The one place that writes base, ICMS and total, always from the current parts and rate together,
// so the three stay consistent. It reads the record, not the screen, and does nothing outside edit
// or insert, where the fields may not be written.
void TF_Fretes_CTRC_Detalhe::Calcula_Total()
{
    Query &f = Frete();
    if (f.State() != DataSetState::Edit && f.State() != DataSetState::Insert)
        return;
    const auto v = [&f](const char *c) { return f.FieldByName(QLatin1String(c)).AsFloat(); };
    const Query &p = *Lista().Q_Parametros;
    // Missing parameters count as ICMS not paid by the taker, which is passed on as false.
    const bool tomador = p.Active() && !p.IsEmpty() && p.FieldByName("ICMS_PAGO_TOMADOR").AsInteger() != 0;
    const notes_out::TotaisFrete t = notes_out::CalculaTotais(v("VALOR_SUBTOTAL"), v("VALOR_SEC_CAT"),
                                                              v("VALOR_DESPESAS"), v("VALOR_PEDAGIO"),
                                                              v("VALOR_OUTROS"), v("ALIQUOTA"), tomador);
    f.FieldByName("BASE_CALCULO").SetAsFloat(t.base);
    f.FieldByName("VALOR_ICMS").SetAsFloat(t.icms);
    f.FieldByName("VALOR_TOTAL").SetAsFloat(t.total);
}

void TF_Fretes_CTRC_Detalhe::SaiAliquota()
{
    // The ICMS follows every change of base or rate.
    Calcula_Total();
}

// The reduction rate can be typed only when the tax situation has a reduction type other than 0.
// An unknown code, or one whose type is null, returns no row and leaves the field disabled.
void TF_Fretes_CTRC_Detalhe::SaiSituacaoTributaria()
{
    const QVariant reducao = SelectValue("SELECT 1 FROM ORVIK_FIS.SITUACAO_TRIBUTARIA\n"
                                         " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO AND codigo_tipo_reducao <> 0",
                                         {{"CODIGO", Frete().FieldByName("SITUACAO_TRIBUTACAO_ICMS").AsString()}});
    DBEdit_ALIQUOTA_REDUCAO->setEnabled(!reducao.isNull());
}

// ---- CFOP ----

void TF_Fretes_CTRC_Detalhe::SaiNaturezaCarga()
{
    // The cargo is compared with the one the bill had when the form opened, not with the last one
    // typed. Opened with 3 and changed to 5, each exit with 5 looks the CFOP up again; back at 3
    // the lookup is skipped and the CFOP stays as last set.
    Query &f = Frete();
    v_new_natureza_carga = f.FieldByName("ID_NATUREZA_CARGA").AsFloat();
    if (Vazio(f.FieldByName("ID_NATUREZA_CARGA"))) {
        MessageDlg(tr("A Natureza da Carga é de preenchimento Obrigatório!"), MsgDlgType::mtInformation, mbOK);
        Abort();
    }
    f.FieldByName("DESCRICAO_NATUREZA")
        .SetValue(RetornaValorCampo("ORVIK_PEC.NATUREZA_CARGA", "DESCRICAO", "ID_NATUREZA_CARGA", QString(),
                                    f.FieldByName("ID_NATUREZA_CARGA").AsString()));
    if (v_new_natureza_carga != v_old_natureza_carga)
        Frete_Natureza_Operacao(f.FieldByName("QUEMPAGA").AsInteger(), m_ufRemetente,
                                f.FieldByName("UF_DESTINATARIO").AsString());
}

// Finds the CFOP by the states of sender and receiver. QuemPaga must be 0 to 3 for the lookup to
// go on, but it is not a parameter of the query. Each failed check shows a message and returns
// normally, so the rest of the exit goes on and the CFOP in the bill is kept.
void TF_Fretes_CTRC_Detalhe::Frete_Natureza_Operacao(int QuemPaga, const QString &UF_Remetente,
                                                     const QString &UF_Destinatario)
{
    // Blank and the dash both count as no state; the dash is what SaiRemetente sets when the
    // sender is not found.
    const auto semEstado = [](const QString &uf) { return uf.trimmed().isEmpty() || uf.trimmed() == "-"; };
    if (semEstado(UF_Remetente)) {
        ShowMessage(tr("U.F. do Remetente inexistente ou não Informado!"));
        return;
    }
    if (semEstado(UF_Destinatario)) {
        ShowMessage(tr("U.F. do Destinatário inexistente ou não Informado!"));
        return;
    }
    if (QuemPaga < 0 || QuemPaga > 3) {
        ShowMessage(tr("Tipo de Frete(Pago/A Pagar) não Informado!"));
        return;
    }
    Q_NaturezaOperacaoFrete->Close();
    Q_NaturezaOperacaoFrete->ParamByName("UF_REMETENTE").SetAsString(UF_Remetente.trimmed());
    Q_NaturezaOperacaoFrete->ParamByName("UF_DESTINATARIO").SetAsString(UF_Destinatario.trimmed());
    Q_NaturezaOperacaoFrete->Open();
    // A pair of states with no rule leaves the CFOP already in the bill instead of blanking it.
    if (!Q_NaturezaOperacaoFrete->IsEmpty())
        Frete().FieldByName("CODIGO_NATUREZA_OPERACAO")
            .SetValue(Q_NaturezaOperacaoFrete->FieldByName("codigo_natureza_operacao").Value());
    Q_NaturezaOperacaoFrete->Close();
}

// ---- Parties and properties ----

void TF_Fretes_CTRC_Detalhe::SaiRemetente()
{
    // Only the sender's name is stored in the bill; address, state and documents are shown in
    // labels and so must be read again each time the form opens. A key with no entity blanks the
    // labels and the name and sets the state back to the dash. CONCAT_WS skips a null house
    // number, so the street stands alone.
    Query &f = Frete();
    const QVariantMap e = SelectRow("SELECT NOME, TRIM(CONCAT_WS(' ', ENDERECO, NUMERO)) AS ENDERECO, CIDADE, UF,\n"
                                    "       CPF_CNPJ, RG_INSCRICAO FROM ORVIK_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
                                    {{"ID", f.FieldByName("ID_ENTIDADE_REMETENTE").Value()}});
    Label_NomeRemetente->setText(e.value("NOME").toString());
    Label_EndRemetente->setText(e.value("ENDERECO").toString());
    Label_CidRemetente->setText(e.value("CIDADE").toString());
    m_ufRemetente = e.isEmpty() ? QStringLiteral("-") : e.value("UF").toString();
    Label_UFRemetente->setText(m_ufRemetente);
    Label_CNPJRemetente->setText(e.value("CPF_CNPJ").toString());
    Label_IERemetente->setText(e.value("RG_INSCRICAO").toString());
    if (f.State() == DataSetState::Edit || f.State() == DataSetState::Insert)
        f.FieldByName("NOME_REMETENTE").SetValue(e.value("NOME"));
}

// Unlike the sender, the receiver's address, city and state are fields of the bill, so this exit
// must not refresh them blindly when a stored bill is opened.
void TF_Fretes_CTRC_Detalhe::SaiDestinatario()
{
    Query &f = Frete();
    Field &chave = f.FieldByName("ID_ENTIDADE_DESTINATARIO");
    const QVariantMap e = SelectRow("SELECT NOME, TRIM(CONCAT_WS(' ', ENDERECO, NUMERO)) AS ENDERECO, CIDADE, UF,\n"
                                    "       CPF_CNPJ, RG_INSCRICAO, TIPO_ENTIDADE\n"
                                    "  FROM ORVIK_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
                                    {{"ID", chave.Value()}});
    Label_NomeDestinatario->setText(e.value("NOME").toString());
    const bool editando = f.State() == DataSetState::Edit || f.State() == DataSetState::Insert;
    // Copies the address for a new bill or a changed receiver only. A bill stored with receiver
    // 120 and reopened keeps the address saved in it, even if the registry has changed since;
    // switching to 121 takes the address of 121. On a new bill each exit copies it again.
    if (editando && !e.isEmpty() && (FreteNovo() || chave.AsString() != chave.OldValue().toString())) {
        f.FieldByName("ENDERECO_DESTINATARIO").SetValue(e.value("ENDERECO"));
        f.FieldByName("CIDADE_DESTINATARIO").SetValue(e.value("CIDADE"));
        f.FieldByName("UF_DESTINATARIO").SetValue(e.value("UF"));
    }
    if (editando)
        f.FieldByName("NOME_DESTINATARIO").SetValue(e.value("NOME"));
    Label_CNPJDestinatario->setText(e.value("CPF_CNPJ").toString());
    Label_IEDestinatario->setText(e.value("RG_INSCRICAO").toString());
    // Only entities of type E may have their address edited in the bill. For the others, and when
    // no entity was found, the three fields are read-only.
    const bool editavel = e.value("TIPO_ENTIDADE").toString() == QLatin1String("E");
    for (TDBEdit *w : {DBEdit_ENDERECO_DESTINATARIO, DBEdit_CIDADE_DESTINATARIO, DBEdit_UF_DESTINATARIO})
        w->setReadOnly(!editavel);
}

// Everything here goes into the bill and nothing into labels, so outside edit or insert there is
// nothing to do.
void TF_Fretes_CTRC_Detalhe::SaiConsignatario()
{
    Query &f = Frete();
    Field &chave = f.FieldByName("ID_ENTIDADE_CONSIGNATARIO");
    if (f.State() != DataSetState::Edit && f.State() != DataSetState::Insert)
        return;
    const QVariantMap e = SelectRow("SELECT NOME, TRIM(CONCAT_WS(' ', ENDERECO, NUMERO)) AS ENDERECO, CIDADE, UF,\n"
                                    "       CPF_CNPJ, RG_INSCRICAO FROM ORVIK_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
                                    {{"ID", chave.Value()}});
    f.FieldByName("NOME_CONSIGNATARIO").SetValue(e.value("NOME"));
    // Same rule as for the receiver: the stored address is kept while the key is unchanged. The
    // name and the two documents are not covered by it and follow the registry on each exit.
    if (FreteNovo() || chave.AsString() != chave.OldValue().toString()) {
        f.FieldByName("ENDERECO_CONSIGNATARIO").SetValue(e.value("ENDERECO"));
        f.FieldByName("CIDADE_CONSIGNATARIO").SetValue(e.value("CIDADE"));
        f.FieldByName("UF_CONSIGNATARIO").SetValue(e.value("UF"));
    }
    f.FieldByName("CPF_CNPJ_CONSIGNATARIO").SetValue(e.value("CPF_CNPJ"));
    f.FieldByName("RG_INSC_CONSIGNATARIO").SetValue(e.value("RG_INSCRICAO"));
}

// Treats both sides in one pass, so either check box and FormShow can call it. Unchecking a box
// hides the property and also clears its key, so a hidden property does not stay in the bill.
void TF_Fretes_CTRC_Detalhe::AplicaPropriedadeRural()
{
    Query &f = Frete();
    struct Lado {
        TDBCheckBox *caixa;
        TDBEdit *chave;
        orvik::SpeedButton *botao;
        const char *campo;
    };
    const Lado lados[] = {
        {DBCheck_PROPRIEDADE_RURAL_REMETENTE, DBEdit_ID_PROPRIEDADE_REMETENTE, B_PropriedadeRemetente,
         "ID_PROPRIEDADE_REMETENTE"},
        {DBCheck_PROPRIEDADE_RURAL_DESTINATARIO, DBEdit_ID_PROPRIEDADE_DESTINATARIO, B_PropriedadeDestinatario,
         "ID_PROPRIEDADE_DESTINATARIO"},
    };
    for (const Lado &l : lados) {
        const bool marcado = l.caixa->isChecked();
        l.chave->setVisible(marcado);
        l.botao->setVisible(marcado);
        // An empty key is not cleared again, which spares the record a needless write, and outside
        // edit or insert only the visibility changes.
        if (!marcado && !Vazio(f.FieldByName(QLatin1String(l.campo))) &&
            (f.State() == DataSetState::Edit || f.State() == DataSetState::Insert))
            f.FieldByName(QLatin1String(l.campo)).Clear();
    }
}

// Offers only the properties of the party on the button's side, so that party has to be chosen
// first. The key is the fourth column, after the three shown for choosing, and the left joins keep
// properties without a known postal code or city.
void TF_Fretes_CTRC_Detalhe::EscolhePropriedade(QObject *botao)
{
    const bool remetente = botao == B_PropriedadeRemetente;
    const QVariant entidade =
        Frete().FieldByName(remetente ? "ID_ENTIDADE_REMETENTE" : "ID_ENTIDADE_DESTINATARIO").Value();
    Pesquisa("SELECT /*PRG# 5129*/ P.DESCRICAO AS \"Propriedade\", C.DESCRICAO AS \"Cidade\", C.UF AS \"UF\",\n"
             "       P.id_propriedade_rural\n"
             "  FROM ORVIK_PEC.PROPRIEDADE_RURAL P\n"
             "  LEFT JOIN ORVIK_FIN.CEP CP ON CP.CEP = P.CEP\n"
             "  LEFT JOIN ORVIK_FIN.CIDADE C ON C.ID_CIDADE = CP.CODIGO_CIDADE\n"
             " WHERE P.ID_ENTIDADE = :ENTIDADE\n"
             " ORDER BY 1, 2",
             4, 1, remetente ? "ID_PROPRIEDADE_REMETENTE" : "ID_PROPRIEDADE_DESTINATARIO",
             [this, remetente] { remetente ? SaiPropriedadeRemetente() : SaiPropriedadeDestinatario(); },
             {{"ENTIDADE", entidade}});
}

// Puts the property's data over the sender's in the labels and writes nothing to the bill. An
// unknown property leaves the labels of the entity. The query belongs to the list and serves both
// sides, so it is closed before and after each use.
void TF_Fretes_CTRC_Detalhe::SaiPropriedadeRemetente()
{
    Query &p = *Lista().Q_PropriedadeRural;
    p.Close();
    p.ParamByName("ID_PROPRIEDADE_RURAL").SetValue(Frete().FieldByName("ID_PROPRIEDADE_REMETENTE").Value());
    p.Open();
    if (!p.IsEmpty()) {
        Label_EndRemetente->setText(p.FieldByName("Propriedade").AsString());
        Label_CidRemetente->setText(p.FieldByName("Cidade").AsString());
        Label_UFRemetente->setText(p.FieldByName("UF").AsString());
        Label_CNPJRemetente->setText(p.FieldByName("CPF").AsString());
        Label_IERemetente->setText(p.FieldByName("Inscricao").AsString());
    }
    p.Close();
}

// The property's address goes into the same bill fields that SaiDestinatario fills, so it has to
// run after that method to prevail.
void TF_Fretes_CTRC_Detalhe::SaiPropriedadeDestinatario()
{
    Query &f = Frete();
    Field &chave = f.FieldByName("ID_PROPRIEDADE_DESTINATARIO");
    Query &p = *Lista().Q_PropriedadeRural;
    p.Close();
    p.ParamByName("ID_PROPRIEDADE_RURAL").SetValue(chave.Value());
    p.Open();
    if (!p.IsEmpty()) {
        const bool editando = f.State() == DataSetState::Edit || f.State() == DataSetState::Insert;
        // The comparison is with the property's own old key: reopening a bill with the same
        // property keeps the stored address, and choosing another property replaces it.
        if (editando && (FreteNovo() || chave.AsString() != chave.OldValue().toString())) {
            f.FieldByName("ENDERECO_DESTINATARIO").SetValue(p.FieldByName("Propriedade").Value());
            f.FieldByName("CIDADE_DESTINATARIO").SetValue(p.FieldByName("Cidade").Value());
            f.FieldByName("UF_DESTINATARIO").SetValue(p.FieldByName("UF").Value());
        }
        Label_CNPJDestinatario->setText(p.FieldByName("CPF").AsString());
        Label_IEDestinatario->setText(p.FieldByName("Inscricao").AsString());
    }
    p.Close();
}

// Stores the city's name and state beside its key, in the fields named by the caller. A key with
// no city writes nulls to both, so the texts do not keep describing an earlier city.
void TF_Fretes_CTRC_Detalhe::SaiCidade(const QString &campoChave, TDBText *, const QString &campoTexto,
                                       const QString &campoUf)
{
    Query &f = Frete();
    const QVariantMap c = SelectRow("SELECT DESCRICAO, UF FROM ORVIK_FIN.CIDADE WHERE ID_CIDADE = :ID",
                                    {{"ID", f.FieldByName(campoChave).Value()}});
    if (f.State() != DataSetState::Edit && f.State() != DataSetState::Insert)
        return;
    f.FieldByName(campoTexto).SetValue(c.value("DESCRICAO"));
    f.FieldByName(campoUf).SetValue(c.value("UF"));
}

// ---- Vehicle, carrier, driver ----

void TF_Fretes_CTRC_Detalhe::HabilitaBotoesVeiculo(bool habilita)
{
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_MARCA_VEICULO), static_cast<QWidget *>(DBEdit_PLACA),
                       static_cast<QWidget *>(DBEdit_UF_PLACA_V), static_cast<QWidget *>(B_UF_Placa),
                       static_cast<QWidget *>(DBEdit_PLACA_CARRETA)})
        w->setEnabled(habilita);
    // The plate's city is only ever enabled here, not disabled: the data read for a registered
    // vehicle has no city, so the user must still be able to enter it.
    if (habilita) {
        DBEdit_ID_CIDADE_PLACA->setEnabled(true);
        B_CidadePlaca->setEnabled(true);
    }
}

// A registered vehicle fills and locks the make, plates and state; without one they are typed by
// hand. The description is read first because it also proves that the code exists.
void TF_Fretes_CTRC_Detalhe::SaiVeiculo()
{
    Query &f = Frete();
    const QString codigo = DBEdit_CODIGO_VEICULO->text().trimmed();
    // An empty code only unlocks the fields. What they hold stays, as a starting point for typing.
    if (codigo.isEmpty()) {
        HabilitaBotoesVeiculo(true);
        return;
    }
    const QString descricao = SelectValue("SELECT /*PRG # 4233*/ SUBSTR(ORVIK_FRO.DESCRICAO_EQUIPAMENTO(:C), 1, 30)",
                                          {{"C", f.FieldByName("CODIGO_VEICULO").Value()}})
                                  .toString();
    // An unknown code unlocks the manual fields before the exit is stopped, so the user is not
    // left with locked fields and no vehicle.
    if (descricao.isEmpty()) {
        MessageDlg(tr("O veículo informado não existe cadastrado no módulo patrimonial!"), MsgDlgType::mtError,
                   mbOK);
        HabilitaBotoesVeiculo(true);
        Abort();
    }
    f.FieldByName("DESCRICAO_VEICULO").SetAsString(descricao);
    // The focus moves to the plate's city, which stays enabled, before the fields next to it are
    // locked at the end of the method.
    DBEdit_ID_CIDADE_PLACA->setFocus();
    const QVariantMap e = SelectRow("SELECT SUBSTR(M.DESCRICAO, 1, 15) AS MARCA, E.NUMERO_PLACA, E.UF_PLACA,\n"
                                    "       E.PLACA_CARRETA\n"
                                    "  FROM ORVIK_FRO.EQUIPAMENTO E\n"
                                    "  LEFT JOIN ORVIK_FRO.MARCA M ON M.codigo_marca = E.codigo_marca\n"
                                    " WHERE E.CODIGO_EQUIPAMENTO = :C",
                                    {{"C", f.FieldByName("CODIGO_VEICULO").Value()}});
    if (!e.isEmpty()) {
        f.FieldByName("MARCA_VEICULO").SetValue(e.value("MARCA"));
        f.FieldByName("PLACA").SetValue(e.value("NUMERO_PLACA"));
        f.FieldByName("UF_PLACA_V").SetValue(e.value("UF_PLACA"));
        f.FieldByName("PLACA_CARRETA").SetValue(e.value("PLACA_CARRETA"));
    }
    HabilitaBotoesVeiculo(false);
}

// An empty state is accepted; any other must exist in the state table, or the exit is stopped
// after the message.
void TF_Fretes_CTRC_Detalhe::SaiUFPlaca()
{
    const QString uf = Frete().FieldByName("UF_PLACA_V").AsString().trimmed();
    if (uf.isEmpty())
        return;
    if (RetornaValorCampo("ORVIK_MAT.Estado", "Nome", "UF", QString(), uf).isNull()) {
        MessageDlg(tr("Unidade de Federação não localizada! Verifique se foi informada corretamente."),
                   MsgDlgType::mtInformation, mbOK);
        Abort();
    }
}

// The name is written on every exit, even when the code is unknown: the lookup then gives null and
// clears the name of the former carrier.
void TF_Fretes_CTRC_Detalhe::SaiTransportadora()
{
    Query &f = Frete();
    f.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
        .SetValue(RetornaValorCampo("ORVIK_VEN.Transportadora", "Razao_Social", "Sequencial_Transportadora", QString(),
                                    f.FieldByName("TRANSPORTADORA").AsString()));
}

// Works like SaiTransportadora, with the name taken from the employee table.
void TF_Fretes_CTRC_Detalhe::SaiMotorista()
{
    Query &f = Frete();
    f.FieldByName("NOME_MOTORISTA")
        .SetValue(RetornaValorCampo("ORVIK_RH.Funcionario", "Nome", "CODIGO_FUNCIONARIO", QString(),
                                    f.FieldByName("CODIGO_MOTORISTA").AsString()));
}

// The emission date is only a first value for the return date. Once a return date is there, later
// changes of the emission date do not move it.
void TF_Fretes_CTRC_Detalhe::SaiEmissao()
{
    Query &f = Frete();
    if (Vazio(f.FieldByName("DATA_RETORNO")) && !Vazio(f.FieldByName("DATA_EMISSAO")))
        f.FieldByName("DATA_RETORNO").SetValue(f.FieldByName("DATA_EMISSAO").Value());
}

// ---- Observation ----

void TF_Fretes_CTRC_Detalhe::InsereObservacaoPadrao()
{
    // F3 and F8 arrive while the memo still has the focus, so the typed text must be moved into
    // the field first; otherwise it would be missing from the length test and lost when the field
    // is written.
    DBMemo_OBSERVACAO->UpdateRecord();
    Query &f = Frete();
    const QString atual = f.FieldByName("OBSERVACAO").AsString();
    // The limit applies to the text already there: with 92 characters the standard text is still
    // added, with 93 it is refused and nothing changes.
    if (atual.length() > 92) {
        ShowMessage(tr("Não há espaço suficiente para colar a Observação padrão!!!"));
        return;
    }
    const Query &p = *Lista().Q_Parametros;
    const QString padrao = p.Active() && !p.IsEmpty() ? p.FieldByName("OBSERVACAO_CTRC").AsString() : QString();
    // The line break goes in only between two texts, so an empty observation does not start with a
    // blank line.
    f.FieldByName("OBSERVACAO").SetAsString(atual.isEmpty() ? padrao : atual + QLatin1Char('\n') + padrao);
}

// Adds the temperature line for the goods of the company's own outgoing note. As in
// InsereObservacaoPadrao, the memo is flushed first so that typed text is not lost.
void TF_Fretes_CTRC_Detalhe::CondicoesEspeciais()
{
    DBMemo_OBSERVACAO->UpdateRecord();
    Query &f = Frete();
    Q_ProdutosTransportados->Close();
    Q_ProdutosTransportados->ParamByName("NOTA_SAIDA").SetValue(f.FieldByName("NOTA_SAIDA_TRANSPORTADA").Value());
    Q_ProdutosTransportados->Open();
    QString linha;
    // Needs both a product row and NOTA_PROPRIA 1, and looks at the first row only. With CONGELADO
    // there and the observation \"Fragil\", the result is \"Fragil\", a line break and the -25C to
    // -15C line.
    if (!Q_ProdutosTransportados->IsEmpty() && f.FieldByName("NOTA_PROPRIA").AsInteger() == 1) {
        const QString tipo = Q_ProdutosTransportados->Fields(0).AsString();
        if (tipo == QLatin1String("CONGELADO"))
            linha = QStringLiteral("MANTER CONGELADO DE -25C A -15C ");
        else if (tipo == QLatin1String("RESFRIADO"))
            linha = QStringLiteral("MANTER RESFRIADO DE 0C A 5C ");
    }
    Q_ProdutosTransportados->Close();
    const QString atual = f.FieldByName("OBSERVACAO").AsString();
    f.FieldByName("OBSERVACAO").SetAsString(atual.isEmpty() ? linha : atual + QLatin1Char('\n') + linha);
}

// ---- Notes carried ----

void TF_Fretes_CTRC_Detalhe::B_IncluiNotaClick()
{
    // When the bill is not being edited it is already stored, and the note form opens at once.
    Query &f = Frete();
    if (f.State() == DataSetState::Edit || f.State() == DataSetState::Insert) {
        // The note needs its bill stored: the detail's save runs the list's checks.
        TF_DetailGrid2::Grava();
        // The save ends the editing of the bill, so it is put back in edit for the user to go on
        // with this form. From here on it is no longer new for FreteNovo.
        f.Edit();
    }
    F_Frete_CTRC_Nota->NovoRegistro(*Q_FreteCTRCNota);
    AbreNotas();
}

// Acts on the note under the grid's cursor and does nothing when there is none. The bill is not
// saved first, since a listed note means that its bill is already stored.
void TF_Fretes_CTRC_Detalhe::B_AlteraNotaClick()
{
    if (Q_FreteCTRCNota->IsEmpty())
        return;
    F_Frete_CTRC_Nota->AlteraRegistro(*Q_FreteCTRCNota);
    AbreNotas();
}

// The note form does the deleting, as with adding and changing, and the list of notes is then read
// again from the database.
void TF_Fretes_CTRC_Detalhe::B_ExcluiNotaClick()
{
    if (Q_FreteCTRCNota->IsEmpty())
        return;
    F_Frete_CTRC_Nota->ExcluiRegistro(*Q_FreteCTRCNota);
    AbreNotas();
}
