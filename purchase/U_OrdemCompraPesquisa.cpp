/*
 * Collects search filters and passes them as parameters to the order list's MainTable, which it
 * then reopens. Adviser and rancher are entered as codes, but the search uses entity keys: the
 * exit handlers check a code and store its key in assessor or proprietario. The pickers end in
 * those same handlers. AbreListas has to run before codes are checked, because the entity type ids
 * are read from the query it opens. The two rancher edits share the single key proprietario, so
 * filling one disables the other.
 */
#include "purchase/U_OrdemCompraPesquisa.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "purchase/U_OrdemCompra.h"

#include <QDate>
#include <QLabel>

using namespace orvik;

TF_OrdemCompraPesquisa::TF_OrdemCompraPesquisa(QWidget *owner) : TCF_OrdemCompraPesquisa(owner)
{
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    Localizar1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    // "Sair" only closes the menu's shortcut; the window closes from its title bar.
    Sair1->OnClick = [](QObject *) {};
    SpeedButton2->OnClick = [this](QObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](QObject *s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject *s) { SpeedButton4Click(s); };
    NumEdit4->OnExit = [this](QObject *s) { NumEdit4Exit(s); };
    NumEdit5->OnExit = [this](QObject *s) { NumEdit5Exit(s); };
    NumEdit1->OnExit = [this](QObject *s) { NumEdit1Exit(s); };
    CheckBox7->OnClick = [this](QObject *s) { CheckBox7Click(s); };
}

void TF_OrdemCompraPesquisa::AbreListas()
{
    // Closing first makes a repeated call rerun the query with the parameters set here. Its
    // columns "Assessor" and "Pecuarista" are later read by name as type ids.
    Q_Tipo_Entidade->Close();
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_ASSESSOR").SetAsInteger(6);
    Q_Tipo_Entidade->ParamByName("CODIGO_TIPO_PECUARISTA").SetAsInteger(5);
    Q_Tipo_Entidade->Open();
    Q_EspecieGado->Close();
    Q_EspecieGado->Open();
}

void TF_OrdemCompraPesquisa::FormShow(QObject *Sender)
{
    TCF_OrdemCompraPesquisa::FormShow(Sender);
    cxDateEdit1->SetDate(QDate::currentDate());
    cxDateEdit2->SetDate(QDate::currentDate());
    DBLookupComboBox1->SetKeyValue(0);
    for (TNumEdit *e : {NumEdit4, NumEdit5, NumEdit1})
        e->SetValue(0);
    for (QLabel *l : {Label6, Label7, Label8})
        l->clear();
    // An earlier search may have left one rancher edit and its button disabled; with both codes
    // back at 0, neither may stay locked.
    for (QWidget *w : {static_cast<QWidget *>(NumEdit5), static_cast<QWidget *>(SpeedButton3),
                       static_cast<QWidget *>(NumEdit1), static_cast<QWidget *>(SpeedButton4)})
        w->setEnabled(true);
    assessor = 0;
    proprietario = 0;
}

void TF_OrdemCompraPesquisa::CheckBox7Click(QObject *)
{
    const bool on = CheckBox7->Checked();
    for (QWidget *w : {static_cast<QWidget *>(RadioGroup1), static_cast<QWidget *>(cxDateEdit1),
                       static_cast<QWidget *>(cxDateEdit2)})
        w->setEnabled(on);
    // Switching the date filter off stores invalid dates, which SpeedButton1Click detects and
    // replaces with the server's date.
    cxDateEdit1->SetDate(on ? QDate::currentDate() : QDate());
    cxDateEdit2->SetDate(on ? QDate::currentDate() : QDate());
}

void TF_OrdemCompraPesquisa::pesquisaEntidade(TNumEdit *edit, const char *tipo,
                                               void (TF_OrdemCompraPesquisa::*saida)(QObject *))
{
    edit->setFocus();
    if (!F_PesquisaGlobal5)
        return;
    // The type key is a number read from the database, not a typed value.
    const qint64 idTipo = Q_Tipo_Entidade->Active() ? Q_Tipo_Entidade->FieldByName(tipo).AsInteger() : 0;
    // The result goes into the edit as a code, not as an entity key, so the exit handler passed in
    // saida must run afterwards to check it and store the key.
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DISTINCT e.codigo_entidade AS \"Entidade\", e.nome AS \"Nome\", e.cpf_cnpj "
                       "FROM orvik_ven.entidade e "
                       "JOIN orvik_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade "
                       "WHERE r.id_tipo_entidade = %1")
            .arg(idTipo),
        1, 2, 1, pgWordSearch, ""); // column 2, "Iniciado"
    if (codigo.isNull())
        return;
    edit->SetValue(codigo.toDouble());
    (this->*saida)(edit);
}

void TF_OrdemCompraPesquisa::SpeedButton2Click(QObject *)
{
    pesquisaEntidade(NumEdit4, "Assessor", &TF_OrdemCompraPesquisa::NumEdit4Exit);
}

void TF_OrdemCompraPesquisa::SpeedButton3Click(QObject *)
{
    pesquisaEntidade(NumEdit5, "Pecuarista", &TF_OrdemCompraPesquisa::NumEdit5Exit);
}

void TF_OrdemCompraPesquisa::SpeedButton4Click(QObject *)
{
    pesquisaEntidade(NumEdit1, "Pecuarista", &TF_OrdemCompraPesquisa::NumEdit1Exit);
}

double TF_OrdemCompraPesquisa::validaEntidade(TNumEdit *edit, QLabel *rotulo, const char *tipo,
                                              const QString &mensagem)
{
    const double codigo = edit->Value();
    // Code 0 means no filter, so it skips the lookup and the relation check.
    if (codigo == 0) {
        rotulo->setText(tr("<Todos>"));
        return 0;
    }
    Q_Entidade->Close();
    Q_Entidade->ParamByName("ENTIDADE").SetAsFloat(codigo);
    Q_Entidade->Open();
    rotulo->setText(Q_Entidade->IsEmpty() ? QString() : Q_Entidade->FieldByName("NOME").AsString());
    const double id = Q_Entidade->IsEmpty() ? 0 : Q_Entidade->FieldByName("ID_ENTIDADE").AsFloat();
    // With the entity types closed the type id is null, which equals nothing in SQL, so the code
    // is rejected. A code whose entity has id 87 returns 87 if 87 is related to the requested
    // type; otherwise the edit is emptied and 0 is returned.
    const QVariant relacao = SelectValue("SELECT 1 FROM orvik_ven.relacionamento_entidade "
                                         "WHERE id_entidade = :id_entidade AND id_tipo_entidade = :id_tipo",
                                         {{"id_entidade", id},
                                          {"id_tipo", Q_Tipo_Entidade->Active()
                                                          ? Q_Tipo_Entidade->FieldByName(tipo).Value()
                                                          : QVariant()}});
    if (relacao.isNull()) {
        MessageDlg(mensagem, MsgDlgType::mtInformation, mbOK);
        edit->clear();
        rotulo->clear();
        edit->setFocus();
        return 0;
    }
    return id;
}

void TF_OrdemCompraPesquisa::NumEdit4Exit(QObject *)
{
    assessor = validaEntidade(NumEdit4, Label6, "Assessor", tr("O Código selecionado não é um assessor válido! "));
}

void TF_OrdemCompraPesquisa::pecuarista(TNumEdit *edit, QLabel *rotulo, TNumEdit *outro, SpeedButton *outroBotao)
{
    proprietario = validaEntidade(edit, rotulo, "Pecuarista", tr("O Código selecionado não é um pecuarista válido! "));
    // Only one of the two rancher filters is in use at a time.
    const bool livre = edit->Value() == 0;
    // livre is read after the validation because a rejected code empties the edit, which has to
    // release the other rancher edit again.
    outro->setEnabled(livre);
    outroBotao->setEnabled(livre);
}

void TF_OrdemCompraPesquisa::NumEdit5Exit(QObject *)
{
    pecuarista(NumEdit5, Label7, NumEdit1, SpeedButton4);
}

void TF_OrdemCompraPesquisa::NumEdit1Exit(QObject *)
{
    pecuarista(NumEdit1, Label8, NumEdit5, SpeedButton3);
}

void TF_OrdemCompraPesquisa::SpeedButton1Click(QObject *)
{
    if (!Lista)
        return;
    // The keys used below are set in the exit handlers, so the edit being typed in has to lose the
    // focus before they are read.
    SetActiveControl(nullptr);
    Query &t = *Lista->MainTable;
    t.Close();
    auto p = [&t](const char *n) -> Param & { return t.ParamByName(n); };
    p("EMPRESA").SetAsFloat(Lista->EmpresaSelecionada());
    p("ID_LINHA_PRODUCAO").SetAsFloat(Lista->LinhaSelecionada());
    p("ASSESSOR").SetAsFloat(NumEdit4->Value() != 0 ? assessor : 0);
    // Both start at 0, meaning no rancher chosen. Key 87 from NumEdit5 gives 87 with
    // PROPRIETARIO_NOTA 0, and the same key from NumEdit1 gives 87 with PROPRIETARIO_NOTA 1.
    p("PROPRIETARIO").SetAsInteger(0);
    p("PROPRIETARIO_NOTA").SetAsInteger(0);
    if (NumEdit5->Value() != 0) {
        p("PROPRIETARIO").SetAsFloat(proprietario);
        p("PROPRIETARIO_NOTA").SetAsInteger(0);
    }
    if (NumEdit1->Value() != 0) {
        p("PROPRIETARIO").SetAsFloat(proprietario);
        p("PROPRIETARIO_NOTA").SetAsInteger(1);
    }
    const QVariant especie = DBLookupComboBox1->KeyValue();
    p("ID_ESPECIE_GADO").SetAsFloat(especie.isNull() ? 0 : especie.toDouble());
    p("ID_ORDEM_COMPRA_GADO").SetAsFloat(NumEdit6->Value());
    const QDate inicio = cxDateEdit1->Date();
    const QDate fim = cxDateEdit2->Date();
    // Both dates must be valid; if either is missing, the other is dropped too and the range
    // becomes the server's current day.
    if (inicio.isValid() && fim.isValid()) {
        p("DATA_INICIO").SetAsDate(inicio);
        p("DATA_FIM").SetAsDate(fim);
    } else {
        const QDate hoje = RetornaDataHoraServidor().date();
        p("DATA_INICIO").SetAsDate(hoje);
        p("DATA_FIM").SetAsDate(hoje);
    }
    const char *datas[] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
    // The order of datas must match the items of RadioGroup1. Index 2 sets FECHAMENTO to 1 and the
    // other three to 0; with CheckBox7 off, all four are 0.
    for (int i = 0; i < 4; ++i)
        p(datas[i]).SetAsInteger(CheckBox7->Checked() && RadioGroup1->ItemIndex() == i ? 1 : 0);
    const std::pair<TCheckBox *, const char *> situacoes[] = {{CheckBox1, "PE"}, {CheckBox2, "FE"}, {CheckBox3, "RE"},
                                                              {CheckBox4, "AC"}, {CheckBox5, "AP"}, {CheckBox6, "CA"}};
    // The position in situacoes picks the parameter: checking only CheckBox2 puts "FE" in
    // SITUACAO2 and clears the other five, so no state from an earlier search remains.
    for (int i = 0; i < 6; ++i) {
        Param &s = t.ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1));
        if (situacoes[i].first->Checked())
            s.SetAsString(situacoes[i].second);
        else
            s.Clear();
    }
    t.Open();
}
