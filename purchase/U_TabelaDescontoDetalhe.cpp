/*
 * Edits one discount row whose coded keys can be changed only while the row is new. Leaving a key
 * field looks its code up and writes the description into the row; a search stores the chosen code
 * and then runs that same leave step, so both ways end alike. Species, typification and quality
 * share one wiring routine, while the weight class has its own pair because its list depends on
 * species and company. MainTable is the state they all work on.
 */
#include "purchase/U_TabelaDescontoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

using namespace orvik;

// Only attaches handlers; the row is not touched until one of them fires.
TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(QWidget *owner) : TCF_TabelaDescontoDetalhe(owner)
{
    ligaChave(edtEspecie, btnEspecie, "orvik_pec.especie_gado", "id_especie_gado", "ID_ESPECIE_GADO",
              "DESC_ESPECIE_GADO");
    ligaChave(edtTipificacao, btnTipificacao, "orvik_pec.tipificacao_gado", "id_tipificacao_gado",
              "ID_TIPIFICACAO_GADO", "DESC_TIPIFICACAO_GADO");
    ligaChave(edtQualidade, btnQualidade, "orvik_pec.qualidade_carcaca", "id_qualidade_carcaca",
              "ID_QUALIDADE_CARCACA", "DESC_QUALIDADE_CARCACA");
    btnClassificacao->OnClick = [this](QObject *) { pesquisaClassificacao(); };
    edtClassificacao->OnExit = [this](QObject *) { saiClassificacao(); };
}

// The key is the company row's: typed on a new row only.
void TF_TabelaDescontoDetalhe::chaves()
{
    // Without a table the keys stay locked, as for a row that already exists.
    const bool novo = MainTable && MainTable->State() == DataSetState::Insert;
    // The keys are enabled before the focus is set, because a disabled Qt widget does not take it.
    for (QWidget *w : std::initializer_list<QWidget *>{edtEspecie, btnEspecie, edtClassificacao, btnClassificacao,
                                                       edtTipificacao, btnTipificacao, edtQualidade, btnQualidade})
        w->setEnabled(novo);
    (novo ? static_cast<QWidget *>(edtEspecie) : static_cast<QWidget *>(edtPercentual))->setFocus();
}

// A key field names its row on leaving (an unknown code is cleared and keeps
// the focus); its search (button or F3) fills it.
void TF_TabelaDescontoDetalhe::ligaChave(TDBEdit *edit, SpeedButton *botao, const char *tabela, const char *chave,
                                         const char *campo, const char *descricao)
{
    const QString nome = QStringLiteral("SELECT /*PRG# 3362*/ descricao FROM %1 WHERE %2 = :codigo")
                             .arg(QLatin1String(tabela), QLatin1String(chave));
    const bool qualidade = edit == edtQualidade;
    // The handler outlives this call and keeps campo and descricao as bare pointers, so pass
    // string literals or other text that lasts as long as the form.
    edit->OnExit = [this, edit, nome, campo, descricao, qualidade](QObject *) {
        if (!MainTable || edit->text().trimmed().isEmpty())
            return;
        Field &codigo = MainTable->FieldByName(QString::fromUtf8(campo));
        Field &texto = MainTable->FieldByName(QString::fromUtf8(descricao));
        // On a new row, quality 0 stands for all qualities and is not looked up: typing 0 shows "<
        // Todas >", typing 12 searches for id 12.
        if (qualidade && codigo.AsFloat() == 0 && MainTable->State() == DataSetState::Insert) {
            texto.SetAsString(tr("< Todas >"));
            return;
        }
        // A null covers both an unknown code and a row without description; either way code and
        // text are cleared together.
        const QVariant d = SelectValue(nome, {{"codigo", codigo.Value()}});
        if (d.isNull()) {
            codigo.Clear();
            texto.Clear();
            edit->setFocus();
            return;
        }
        texto.SetValue(d);
    };
    // arg fills the marks by number, not by position: the table goes to %1 after FROM, the key
    // column to %2.
    const QString lista =
        QStringLiteral("SELECT /*PRG# 3362*/ %2 AS \"Código\", descricao AS \"Descrição\" FROM %1 ORDER BY descricao")
            .arg(QLatin1String(tabela), QLatin1String(chave));
    botao->OnClick = [this, edit, lista, campo](QObject *) {
        const QVariant codigo = F_PesquisaGlobal5->Open(lista, 1, 2, 3, pgWordSearch, "");
        if (codigo.isNull() || !MainTable)
            return;
        // The code goes in first, as the leave step reads it back from the field to find the
        // description.
        MainTable->FieldByName(QString::fromUtf8(campo)).SetValue(codigo);
        if (edit->OnExit)
            edit->OnExit(edit);
    };
}

// The species is required first because the list shows only classes of that species in the row's
// company.
void TF_TabelaDescontoDetalhe::pesquisaClassificacao()
{
    if (edtEspecie->text().trimmed().isEmpty()) {
        MessageDlg(tr("É necessário informar a Espécie Gado!"), MsgDlgType::mtWarning, mbOK);
        edtEspecie->setFocus();
        return;
    }
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3362*/ id_classificacao_pesagem AS \"Código\", descricao AS \"Descrição\", "
        "peso_inicial AS \"Peso Inicial\", peso_final AS \"Peso Final\" FROM orvik_pec.classificacao_pesagem "
        "WHERE codigo_empresa = :EMPRESA AND id_especie_gado = :ESPECIE ORDER BY descricao",
        1, 2, 3, pgWordSearch, "",
        {{"EMPRESA", vCodigoEmpresa}, {"ESPECIE", MainTable->FieldByName("ID_ESPECIE_GADO").Value()}});
    if (codigo.isNull())
        return;
    // Setting the code alone would leave the old description and weights in the row, so the leave
    // step follows.
    MainTable->FieldByName("ID_CLASSIFICACAO_PESAGEM").SetValue(codigo);
    saiClassificacao();
}

// The class brings its description and weight range; an unknown one clears them.
void TF_TabelaDescontoDetalhe::saiClassificacao()
{
    if (!MainTable || edtClassificacao->text().trimmed().isEmpty())
        return;
    Query &t = *MainTable;
    const QVariantMap c = SelectRow("SELECT /*PRG# 3362*/ descricao, peso_inicial, peso_final "
                                    "FROM orvik_pec.classificacao_pesagem WHERE id_classificacao_pesagem = :codigo",
                                    {{"codigo", t.FieldByName("ID_CLASSIFICACAO_PESAGEM").Value()}});
    const bool existe = !c.isEmpty();
    if (!existe)
        t.FieldByName("ID_CLASSIFICACAO_PESAGEM").Clear();
    // For an unknown class the map is empty and value() yields an invalid QVariant, so one path
    // serves both outcomes.
    t.FieldByName("DESC_CLASSIFICACAO_PESAGEM").SetValue(c.value("DESCRICAO"));
    t.FieldByName("PESO_INICIAL").SetValue(c.value("PESO_INICIAL"));
    t.FieldByName("PESO_FINAL").SetValue(c.value("PESO_FINAL"));
    if (!existe)
        edtClassificacao->setFocus();
}

// The data source gets its table before the base form is shown. chaves comes last, so that its
// choice of focus stands.
void TF_TabelaDescontoDetalhe::FormShow(QObject *Sender)
{
    DS_TabelaDesconto->SetDataSet(MainTable);
    TCF_TabelaDescontoDetalhe::FormShow(Sender);
    vCodigoEmpresa = MainTable && !MainTable->IsEmpty() ? MainTable->FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
    chaves();
}

// The base handler goes first, since chaves looks at the state it leaves the table in.
void TF_TabelaDescontoDetalhe::B_NovoClick(QObject *Sender)
{
    TCF_TabelaDescontoDetalhe::B_NovoClick(Sender);
    chaves();
}
