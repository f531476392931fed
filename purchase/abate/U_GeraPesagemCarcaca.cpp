/*
 * Turns a head count, a mean weight and a species typed in the form into rows of carcaca_pesagem.
 * B_ExecutaClick drives a run: it works out the weight limits and the starting carcass number,
 * picks a mode from what the lot already holds and calls the writing methods in one transaction.
 * Those methods share members instead of taking arguments, so the limits, the counter and
 * m_execucao must be set before them. FormShow has to come first, because it loads the lot,
 * company and grading a run uses. m_execucao stamps the rows, selects them for regrading and tells
 * the undo what to delete.
 */
#include "purchase/abate/U_GeraPesagemCarcaca.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/Abate.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <cmath>
#include <random>

using namespace orvik;

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(TF_OrdemCompraDetalhe *editor, QWidget *owner)
    : TCF_GeraPesagemCarcaca(owner), m_editor(editor)
{
    // The engine sits behind a shared pointer so that copies of the std::function advance one
    // sequence. An engine captured by value would be const inside the lambda and could not be
    // advanced.
    auto gerador = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    Random = [gerador](int n) {
        // uniform_int_distribution needs a lower bound not above the upper one, and n = 0 would
        // ask for 0 .. -1. sorteia gets here with 0 when the first half weighs under 1 kg.
        if (n <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(*gerador);
    };
    B_Executa->OnClick = [this](QObject *s) { B_ExecutaClick(s); };
    B_Desfazer->OnClick = [this](QObject *s) { B_DesfazerClick(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    NumEdit1->OnExit = [this](QObject *s) { NumEdit1Exit(s); };
    NumEdit3->OnExit = [this](QObject *s) { NumEdit3Exit(s); };
}

// Works on the whole and fractional parts apart: 120.3 gives 120.5, 120.5 stays, 120.6 gives 121.
// Apart from the noise dropped below, the result is not under the weight passed in.
double TF_GeraPesagemCarcaca::MeioQuilo(double peso)
{
    const double inteiro = std::floor(peso);
    // Six decimals are all a weight carries; the rest is binary noise.
    const double fracao = std::round((peso - inteiro) * 1e6) / 1e6;
    if (fracao == 0)
        return inteiro;
    if (fracao > 0.5)
        return inteiro + 1;
    return inteiro + 0.5;
}

// The lot id and the expected heads are copied from the editor's current row, so moving its cursor
// later does not change the lot a run writes to.
void TF_GeraPesagemCarcaca::FormShow(QObject *Sender)
{
    TCF_GeraPesagemCarcaca::FormShow(Sender);
    const Query &lotes = *m_editor->Q_LoteAbate;
    const Query &ordens = *m_editor->Lista->MainTable;
    m_lote = lotes.FieldByName("ID_LOTE_ABATE").AsFloat();
    m_previstas = lotes.FieldByName("QUANTIDADE_PREVISTA").AsFloat();
    // The left join keeps the lot's row when its company has no parameters, so the company still
    // arrives and NVL supplies the two defaults. A null column gets the same default.
    const QVariantMap lote =
        SelectRow("SELECT /*PRG# 3393*/ l.codigo_empresa, NVL(p.qualidade_pesagem_gerada, 24) AS qualidade, "
                  "NVL(p.tipificacao_pesagem_gerada, 54) AS tipificacao "
                  "FROM orvik_pec.lote_abate l LEFT JOIN orvik_pec.parametros p ON p.codigo_empresa = l.codigo_empresa "
                  "WHERE l.id_lote_abate = :lote",
                  {{"lote", m_lote}});
    m_empresa = lote.value("CODIGO_EMPRESA").toDouble();
    m_qualidade = lote.value("QUALIDADE").toDouble();
    m_tipificacao = lote.value("TIPIFICACAO").toDouble();
    lblOrdemCompra->setText(ordens.FieldByName("Número Ordem Compra").AsString());
    const QDate abate = ordens.FieldByName("Data Abate").AsDateTime().date();
    lblDataAbate->setText(abate.toString("dd/MM/yyyy"));
    lblLote->setText(QString::number(qint64(m_lote)));
    NumEdit1->SetValue(m_previstas);
    cxDateEdit1->setDateTime(DateToDateTime(abate));
    B_Desfazer->setEnabled(false);
}

double TF_GeraPesagemCarcaca::previstas() const { return m_previstas; }

// Checks the typed count alone. B_ExecutaClick checks again with the existing weighings counted
// in: 30 heads fit an empty lot of 50, but not when added to 25 already weighed.
void TF_GeraPesagemCarcaca::NumEdit1Exit(QObject *)
{
    if (NumEdit1->Value() > m_previstas)
        throw Error(tr("Valor ultrapassa a Quantidade de Cabeças existente no Lote!"));
}

// An unknown species code clears the label, since a null value turns into an empty text.
void TF_GeraPesagemCarcaca::NumEdit3Exit(QObject *)
{
    lblEspecie->setText(
        SelectValue("SELECT /*PRG# 3393*/ descricao FROM orvik_pec.especie_gado WHERE id_especie_gado = :especie",
                    {{"especie", NumEdit3->Value()}})
            .toString());
}

void TF_GeraPesagemCarcaca::SpeedButton1Click(QObject *)
{
    NumEdit3->setFocus();
    const QVariant codigo =
        PesquisaGlobal("SELECT /*PRG# 3393*/ id_especie_gado AS \"Código\", descricao AS \"Descrição\", sexo AS \"Sexo\" "
                       "FROM orvik_pec.especie_gado ORDER BY descricao",
                       1, true);
    if (codigo.isNull())
        return;
    NumEdit3->SetValue(codigo.toDouble());
    // Setting the value from code is not the same as leaving the edit, so the exit handler is
    // called by hand to refresh the description.
    NumEdit3Exit(NumEdit3);
}

// Draws the first half upwards from the lower limit in steps of 0.1 kg and derives the second from
// it. With a mean of 120 the limits are 96 and 144: Random(432) giving 253 makes 96 + 25.3 =
// 121.3, stored as 121.5; Random(121) giving 80 makes 121.3 + 0.80 = 122.1, stored as 122.5.
void TF_GeraPesagemCarcaca::sorteia(double &peso1, double &peso2)
{
    ValorRandomico = Random(int(peso_maximo * 3));
    // ValorRandomico is a double, so the division keeps the tenths. The highest draw reaches about
    // 1.16 times the mean, under the 1.2 of peso_maximo.
    ValorCalculado = peso_minimo + ValorRandomico / 10;
    const double primeira = ValorCalculado;
    peso1 = MeioQuilo(primeira);
    // The second half starts from the unrounded first weight and gains less than about 1 % of it,
    // so it is not the lighter of the two.
    ValorRandomico = Random(int(primeira));
    ValorCalculado = primeira + ValorRandomico / 100;
    peso2 = MeioQuilo(ValorCalculado);
}

// Looks up the range that holds the sum of both halves. BETWEEN includes both ends, so if one
// range ends and the next begins at 240, a carcass of 240 matches both and the ordering picks the
// range that starts lower. A null ativo counts as active.
double TF_GeraPesagemCarcaca::classe(double total) const
{
    const QVariant id =
        SelectValue("SELECT /*PRG# 3393*/ id_classificacao_pesagem FROM orvik_pec.classificacao_pesagem "
                    "WHERE id_especie_gado = :especie AND codigo_empresa = :empresa AND NVL(ativo, 1) = 1 "
                    "AND :total BETWEEN peso_inicial AND peso_final ORDER BY peso_inicial, id_classificacao_pesagem LIMIT 1",
                    {{"especie", NumEdit3->Value()}, {"empresa", m_empresa}, {"total", total}});
    // A carcass without a class would reach the settlement unpriced: the run stops.
    if (id.isNull())
        throw Error(tr("Classificação Pesagem não localizada! Espécie: %1 Peso: %2 Empresa: %3")
                        .arg(QString::number(qint64(NumEdit3->Value())), FloatToStr(total),
                             QString::number(qint64(m_empresa))));
    return id.toDouble();
}

// Returns the new id without touching m_execucao. A run keeps that id as its mark, while the undo
// ignores it, so a 'D' row does not itself become something to undo.
double TF_GeraPesagemCarcaca::registraExecucao(const QString &modo)
{
    const double id = RetornaSequencial("ORVIK_PEC.SQ_CARCACA_PESAGEM_GERACAO");
    purchase::executa("INSERT INTO /*PRG# 3393*/ orvik_pec.carcaca_pesagem_geracao (id_carcaca_pesagem_geracao, "
                      "id_lote_abate, cabecas, modo, id_especie_gado, peso_medio) "
                      "VALUES (:id, :lote, :cabecas, :modo, :especie, :media)",
                      {{"id", id},
                       {"lote", m_lote},
                       {"cabecas", NumEdit1->Value()},
                       {"modo", modo},
                       {"especie", NumEdit3->Value()},
                       {"media", NumEdit2->Value()}});
    return id;
}

// The IS NULL condition keeps the first start recorded: a later run on the same lot leaves it
// alone, whatever the date edit holds.
void TF_GeraPesagemCarcaca::atualizaInicio()
{
    purchase::executa("UPDATE /*PRG# 3393*/ orvik_pec.lote_abate SET data_inicio = :inicio "
                      "WHERE id_lote_abate = :lote AND data_inicio IS NULL",
                      {{"inicio", cxDateEdit1->dateTime()}, {"lote", m_lote}});
}

// Fills the parameters the insert and the update have in common; the callers set lote or id, which
// belong to one statement only. The halves take consecutive numbers: a counter at 40 gives 41 and
// 42 and ends at 42.
void TF_GeraPesagemCarcaca::carcaca(Query &q, double peso1, double peso2)
{
    q.ParamByName("classe").SetAsFloat(classe(peso1 + peso2));
    q.ParamByName("carcaca1").SetAsInteger(numero_carcaca + 1);
    q.ParamByName("carcaca2").SetAsInteger(numero_carcaca + 2);
    numero_carcaca += 2;
    q.ParamByName("peso1").SetAsFloat(peso1);
    q.ParamByName("peso2").SetAsFloat(peso2);
    q.ParamByName("qualidade").SetAsFloat(m_qualidade);
    q.ParamByName("tipificacao").SetAsFloat(m_tipificacao);
    q.ParamByName("especie").SetAsFloat(NumEdit3->Value());
    q.ParamByName("execucao").SetAsFloat(m_execucao);
}

void TF_GeraPesagemCarcaca::GeraPesagens()
{
    Query insere;
    insere.SQL.SetText("INSERT INTO /*PRG# 3393*/ orvik_pec.carcaca_pesagem (id_carcaca_pesagem, "
                       "id_classificacao_pesagem, numero_carcaca1, numero_carcaca2, peso1, peso2, id_qualidade_carcaca, "
                       "id_tipificacao_gado, id_lote_abate, id_especie_gado, origem, modificado, "
                       "id_carcaca_pesagem_geracao) VALUES (nextval('orvik_pec.sq_carcaca_pesagem'), :classe, "
                       ":carcaca1, :carcaca2, :peso1, :peso2, :qualidade, :tipificacao, :lote, :especie, 'M', 0, "
                       ":execucao)");
    const double media = NumEdit2->Value();
    for (int i = 0; i < quantidade_cabecas; ++i) {
        double peso1 = media, peso2 = media;
        // A single head takes the typed mean for both halves, with no draw and no half-kilogram
        // rounding.
        if (quantidade_cabecas != 1)
            sorteia(peso1, peso2);
        carcaca(insere, peso1, peso2);
        insere.ParamByName("lote").SetAsFloat(m_lote);
        insere.ExecSQL();
    }
}

// Rewrites rows in place, so their ids and origem survive, and stamps them with the new run so
// that UpdateCarcacas finds them. With 20 heads and 30 weighings, the 10 with the highest ids keep
// their old values.
void TF_GeraPesagemCarcaca::SobrepoeCarcacas()
{
    Query pesagens;
    pesagens.SQL.SetText("SELECT /*PRG# 3393*/ id_carcaca_pesagem FROM orvik_pec.carcaca_pesagem "
                         "WHERE id_lote_abate = :lote ORDER BY id_carcaca_pesagem");
    pesagens.ParamByName("lote").SetAsFloat(m_lote);
    pesagens.Open();
    Query altera;
    altera.SQL.SetText("UPDATE /*PRG# 3393*/ orvik_pec.carcaca_pesagem SET id_classificacao_pesagem = :classe, "
                       "numero_carcaca1 = :carcaca1, numero_carcaca2 = :carcaca2, peso1 = :peso1, peso2 = :peso2, "
                       "id_qualidade_carcaca = :qualidade, id_tipificacao_gado = :tipificacao, id_especie_gado = :especie, "
                       "modificado = 0, id_carcaca_pesagem_geracao = :execucao WHERE id_carcaca_pesagem = :id");
    // More heads than weighings: the surplus has nothing to overwrite.
    for (int i = 0; i < quantidade_cabecas && !pesagens.Eof(); ++i, pesagens.Next()) {
        double peso1 = 0, peso2 = 0;
        sorteia(peso1, peso2);
        carcaca(altera, peso1, peso2);
        altera.ParamByName("id").SetAsFloat(pesagens.FieldByName("ID_CARCACA_PESAGEM").AsFloat());
        altera.ExecSQL();
    }
}

// Takes the run's rows from the lowest second half upwards and hands out the other qualities in id
// order. Of 10 heads 3 are regraded, and if the other qualities are 1 and 2 they get 1, 2 and 2.
// With 3 heads the share floors to 0 and none changes.
void TF_GeraPesagemCarcaca::UpdateCarcacas()
{
    const int leves = int(std::floor(NumEdit1->Value() * 30 / 100));
    Query pesagens;
    pesagens.SQL.SetText("SELECT /*PRG# 3393*/ id_carcaca_pesagem FROM orvik_pec.carcaca_pesagem "
                         "WHERE id_carcaca_pesagem_geracao = :execucao ORDER BY peso2, id_carcaca_pesagem");
    pesagens.ParamByName("execucao").SetAsFloat(m_execucao);
    pesagens.Open();
    Query qualidades;
    qualidades.SQL.SetText("SELECT /*PRG# 3393*/ id_qualidade_carcaca FROM orvik_pec.qualidade_carcaca "
                           "WHERE id_qualidade_carcaca <> :qualidade ORDER BY id_qualidade_carcaca");
    qualidades.ParamByName("qualidade").SetAsFloat(m_qualidade);
    qualidades.Open();
    QVariant qualidade;
    for (int i = 0; i < leves && !pesagens.Eof(); ++i, pesagens.Next()) {
        // The last quality serves the heads left once the list runs out.
        if (!qualidades.Eof()) {
            qualidade = qualidades.FieldByName("ID_QUALIDADE_CARCACA").Value();
            qualidades.Next();
        }
        // Null here means that no other quality was found; the carcasses keep the one they were
        // written with.
        if (qualidade.isNull())
            break;
        purchase::executa("UPDATE /*PRG# 3393*/ orvik_pec.carcaca_pesagem SET id_qualidade_carcaca = :qualidade, "
                          "id_tipificacao_gado = :tipificacao WHERE id_carcaca_pesagem = :id",
                          {{"qualidade", qualidade},
                           {"tipificacao", m_tipificacao},
                           {"id", pesagens.FieldByName("ID_CARCACA_PESAGEM").AsFloat()}});
    }
}

// The questions and the count checks come before the transaction opens, so a refusal leaves the
// database untouched.
void TF_GeraPesagemCarcaca::B_ExecutaClick(QObject *)
{
    const double cabecas = NumEdit1->Value();
    if (cabecas == 0 || NumEdit2->Value() == 0 || NumEdit3->Value() == 0) {
        MessageDlg(tr("É necessário informar os parâmetros!"), MsgDlgType::mtError, mbOK);
        return;
    }
    quantidade_cabecas = int(std::floor(cabecas));
    ValorPercentual = NumEdit2->Value() * 20 / 100;
    peso_minimo = NumEdit2->Value() - ValorPercentual;
    peso_maximo = NumEdit2->Value() + ValorPercentual;
    // An aggregate without GROUP BY returns a row even for an empty lot, with a count of 0 and
    // null numbers.
    const QVariantMap existentes =
        SelectRow("SELECT /*PRG# 3393*/ COUNT(*) AS quantidade, MAX(numero_carcaca1) AS carcaca1, "
                  "MAX(numero_carcaca2) AS carcaca2 FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = :lote",
                  {{"lote", m_lote}});
    const double quantidade = existentes.value("QUANTIDADE").toDouble();
    // Does not throw: each branch below leaves the handler with return excede(), before a run is
    // registered.
    auto excede = [this] {
        MessageDlg(tr("Valor ultrapassa a Quantidade de Cabeças existente no Lote!"), MsgDlgType::mtError, mbOK);
        NumEdit1->setFocus();
    };
    if (MessageDlg(tr("Deseja Gerar Pesagens para o Lote selecionado?"), MsgDlgType::mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    // Answering no to the overwrite question adds to the lot instead of cancelling. The letter
    // goes into the audit row and later decides between inserting and overwriting.
    QString modo;
    if (quantidade == 0) {
        if (cabecas > m_previstas)
            return excede();
        modo = "N";
        numero_carcaca = 0;
    } else if (MessageDlg(tr("Já existem Pesagens para o Lote selecionado, deseja substituí-las?"),
                          MsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
        if (cabecas + (cabecas - quantidade) > m_previstas)
            return excede();
        modo = "S";
        const QVariantMap primeira = SelectRow(
            "SELECT /*PRG# 3393*/ numero_carcaca1, numero_carcaca2 FROM orvik_pec.carcaca_pesagem "
            "WHERE id_lote_abate = :lote ORDER BY id_carcaca_pesagem LIMIT 1",
            {{"lote", m_lote}});
        // Steps back two so that carcaca gives the first row its own numbers again: 5 and 6 leave
        // the counter at 4, and the next pair is 5 and 6.
        numero_carcaca = std::max(primeira.value("NUMERO_CARCACA1").toInt(), primeira.value("NUMERO_CARCACA2").toInt()) - 2;
    } else {
        if (cabecas + quantidade > m_previstas)
            return excede();
        modo = "A";
        // Either column may hold the highest number, so both are compared; 58 makes the next pair
        // 59 and 60.
        numero_carcaca = std::max(existentes.value("CARCACA1").toInt(), existentes.value("CARCACA2").toInt());
    }
    // m_execucao has to change before the outcome is known, because the writing methods read it,
    // so the old value is kept for a failure.
    const double anterior = m_execucao;
    try {
        Transaction tx(purchase::abate::BancoDados());
        // The audit row comes first because the weighings carry its id; the regrading comes last
        // because it selects the rows by that id.
        m_execucao = registraExecucao(modo);
        atualizaInicio();
        if (modo == QLatin1String("S"))
            SobrepoeCarcacas();
        else
            GeraPesagens();
        UpdateCarcacas();
        tx.Commit();
    } catch (...) {
        // Nothing of the failed run was kept: the earlier run stays the one to undo.
        m_execucao = anterior;
        throw;
    }
    // An overwrite replaced weighings that were there before: nothing to give back.
    if (modo == QLatin1String("S"))
        m_execucao = 0;
    B_Desfazer->setEnabled(m_execucao != 0);
    MessageDlg(tr("Processamento Concluído com Sucesso! "), MsgDlgType::mtInformation, mbOK);
}

void TF_GeraPesagemCarcaca::B_DesfazerClick(QObject *)
{
    // Only one run is held, so a second undo finds 0 here and does nothing.
    if (m_execucao == 0)
        return;
    if (MessageDlg(tr("Deseja Desfazer o Processo? "), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    {
        // The delete and its audit row commit together. m_execucao is cleared only after this
        // block, so a failed undo leaves the run available for another try.
        Transaction tx(purchase::abate::BancoDados());
        purchase::executa("DELETE /*PRG# 3393*/ FROM orvik_pec.carcaca_pesagem WHERE id_carcaca_pesagem_geracao = :execucao",
                          {{"execucao", m_execucao}});
        registraExecucao("D");
        tx.Commit();
    }
    m_execucao = 0;
    MessageDlg(tr("Processamento Concluído com Sucesso! "), MsgDlgType::mtInformation, mbOK);
    B_Desfazer->setEnabled(false);
}
