/*
 * Narrows a company's discount rows by four coded filters and hands the id of each remaining row
 * to a callback that does the writing. Each filter pairs an edit holding a code with a label
 * naming it, and both a search and leaving the edit end in the same handler that refreshes the
 * label. Showing the dialog needs the company code, and confirming also needs the order number and
 * the callback, so the caller supplies them beforehand. Confirming reads the ids once, asks with
 * their count, then runs the callback id by id and closes with mrOk.
 */
#include "purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QLabel>
#include <QProgressBar>

using namespace orvik;

TF_OrdemCompraDetalheInsereTabelaDesconto::TF_OrdemCompraDetalheInsereTabelaDesconto(QWidget *owner)
    : TCF_OrdemCompraDetalheInsereTabelaDesconto(owner)
{
    liga(edtEspecie, btnEspecie, lblEspecie, "orvik_pec.especie_gado", "id_especie_gado");
    // No button is passed here, so liga wires only the name lookup. This filter's search depends
    // on the chosen species, which the generic list in liga cannot express, so its button is
    // attached separately below.
    liga(edtClassificacao, nullptr, lblClassificacao, "orvik_pec.classificacao_pesagem", "id_classificacao_pesagem");
    liga(edtTipificacao, btnTipificacao, lblTipificacao, "orvik_pec.tipificacao_gado", "id_tipificacao_gado");
    liga(edtQualidade, btnQualidade, lblQualidade, "orvik_pec.qualidade_carcaca", "id_qualidade_carcaca");
    btnClassificacao->OnClick = [this](QObject *) { pesquisaClassificacao(); };
    btnConfirma->OnClick = [this](QObject *s) { btnConfirmaClick(s); };
}

// A filter: leaving it names its row ("< Todas >" at 0; an unknown code
// leaves the name empty and keeps the focus); its search (button or F3) fills it.
void TF_OrdemCompraDetalheInsereTabelaDesconto::liga(TNumEdit *edit, SpeedButton *botao, QLabel *descricao,
                                                     const char *tabela, const char *chave)
{
    // Table and key names go into the text because a bind parameter cannot stand for an
    // identifier. They come from the literals in the constructor, while the code typed by the user
    // is bound as :codigo.
    const QString nome = QStringLiteral("SELECT descricao FROM %1 WHERE %2 = :codigo")
                             .arg(QLatin1String(tabela), QLatin1String(chave));
    descricao->setText(tr("< Todas >"));
    // The handler keeps copies of the pointers and of the SQL text, since it runs long after liga
    // has returned and its parameters are gone.
    edit->OnExit = [edit, descricao, nome](QObject *) {
        if (edit->Value() <= 0) {
            descricao->setText(tr("< Todas > "));
            return;
        }
        const QVariant d = SelectValue(nome, {{"codigo", edit->Value()}});
        descricao->setText(d.toString());
        if (d.isNull())
            edit->setFocus();
    };
    if (!botao)
        return;
    const QString lista = QStringLiteral("SELECT %2 AS \"Código\", descricao AS \"Descrição\" FROM %1 ORDER BY descricao")
                              .arg(QLatin1String(tabela), QLatin1String(chave));
    auto pesquisa = [edit, lista](QObject *) {
        const QVariant codigo = F_PesquisaGlobal5->Open(lista, 1, 2, 3, pgWordSearch, "");
        if (codigo.isNull())
            return;
        edit->SetValue(codigo.toDouble());
        // Calls the leave handler directly, so the label names the chosen code at once.
        if (edit->OnExit)
            edit->OnExit(edit);
    };
    botao->OnClick = pesquisa;
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::pesquisaClassificacao()
{
    // The test is on the text, not the value: an empty edit stops the search, while a typed 0
    // passes and :ESPECIE = 0 then lists the classes of every species of the company.
    if (edtEspecie->text().trimmed().isEmpty()) {
        MessageDlg(tr("É necessário informar a Espécie Gado!"), MsgDlgType::mtWarning, mbOK);
        edtEspecie->setFocus();
        return;
    }
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT id_classificacao_pesagem AS \"Código\", descricao AS \"Descrição\", peso_inicial AS \"Peso Inicial\", "
        "peso_final AS \"Peso Final\" FROM orvik_pec.classificacao_pesagem WHERE codigo_empresa = :EMPRESA "
        "AND (:ESPECIE = 0 OR id_especie_gado = :ESPECIE) ORDER BY descricao",
        1, 2, 3, pgWordSearch, "", {{"EMPRESA", vCodigoEmpresa}, {"ESPECIE", edtEspecie->Value()}});
    if (codigo.isNull())
        return;
    edtClassificacao->SetValue(codigo.toDouble());
    // Called without a test because liga has set this handler in the constructor.
    edtClassificacao->OnExit(edtClassificacao);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::FormShow(QObject *Sender)
{
    TCF_OrdemCompraDetalheInsereTabelaDesconto::FormShow(Sender);
    edtEspecie->setFocus();
    lblEmpresa->setText(SelectValue("SELECT TO_CHAR(codigo_empresa, '09') || ' - ' || razao_social "
                                    "FROM orvik_fis.empresa WHERE codigo_empresa = :empresa",
                                    {{"empresa", vCodigoEmpresa}})
                            .toString());
    // A range of 0 to 1 with value 0 draws an empty bar. With 0 to 0, QProgressBar would show its
    // busy animation instead.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
}

QList<double> TF_OrdemCompraDetalheInsereTabelaDesconto::RegistrosAGerar() const
{
    // The species is reached through the weighing class, so that join is inner; the left joins
    // only supply names for the sorting and drop no row.
    Query q;
    q.SQL.SetText(R"SQL(SELECT /*PRG# 3362*/ t.id_tabela_desconto
FROM orvik_pec.tabela_desconto t
JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = t.id_classificacao_pesagem
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = t.id_tipificacao_gado
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = t.id_qualidade_carcaca
WHERE t.codigo_empresa = :empresa
  AND (:especie = 0 OR c.id_especie_gado = :especie)
  AND (:classificacao = 0 OR t.id_classificacao_pesagem = :classificacao)
  AND (:tipificacao = 0 OR t.id_tipificacao_gado = :tipificacao)
  AND (:qualidade = 0 OR t.id_qualidade_carcaca = :qualidade)
  AND NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_tabela_desconto o
                   WHERE o.id_ordem_compra_gado = :ordem AND o.id_tabela_desconto = t.id_tabela_desconto)
ORDER BY t.codigo_empresa, e.descricao, c.descricao, tg.descricao, q.descricao, t.id_tabela_desconto)SQL");
    q.ParamByName("empresa").SetAsFloat(vCodigoEmpresa);
    q.ParamByName("ordem").SetAsFloat(vOrdemCompra);
    // Negative codes are raised to 0, so -1 means no restriction in the query, just as the leave
    // handler treats it for the label.
    q.ParamByName("especie").SetAsFloat(std::max(0.0, edtEspecie->Value()));
    q.ParamByName("classificacao").SetAsFloat(std::max(0.0, edtClassificacao->Value()));
    q.ParamByName("tipificacao").SetAsFloat(std::max(0.0, edtTipificacao->Value()));
    q.ParamByName("qualidade").SetAsFloat(std::max(0.0, edtQualidade->Value()));
    q.Open();
    QList<double> ids;
    for (; !q.Eof(); q.Next())
        ids << q.Fields(0).AsFloat();
    return ids;
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnConfirmaClick(QObject *)
{
    // The ids are all in memory before the first copy is written, so the writes cannot disturb the
    // query that selected them.
    const QList<double> ids = RegistrosAGerar();
    if (ids.isEmpty()) {
        MessageDlg(tr("Não existem registros a serem gerado(s)."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (MessageDlg(tr("Existem ") + QString::number(ids.size()) +
                       tr(" registro(s) a ser(em) gerados. Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    ProgressBar1->setRange(0, int(ids.size()));
    ProgressBar1->setValue(0);
    // If one call throws, the loop ends and the dialog stays open. Copies already written remain,
    // as each has its own transaction, and the next confirmation leaves them out through the NOT
    // EXISTS test.
    for (double id : ids) {
        InsereCopia(id);
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    }
    done(mrOk);
}
