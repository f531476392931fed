#include "framework/dialogs/U_PesquisaGlobal.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/Pesquisa.h"
#include "framework/dialogs/SqlPesquisa.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

using namespace orvik;

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *owner) : TCF_PesquisaGlobal(owner)
{
    DBGrid1->OnTitleClick = [this](TColumn &c) { DBGrid1TitleClick(&c); };
    B_Pesquisa->OnClick = [this](QObject *s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](QObject *s) { Pesquisar1Click(s); };
    Pesquisar2->OnClick = [this](QObject *s) { Pesquisar2Click(s); };
    for (QWidget *controle : {static_cast<QWidget *>(Word_Search), static_cast<QWidget *>(RadioConteudo),
                              static_cast<QWidget *>(RadioIniciado), static_cast<QWidget *>(RadioFinalizado)})
        EnterDoControle(controle, [this] { Pesquisar2->Click(); });
}

QVariant TF_PesquisaGlobal::Open()
{
    FechaAoSair fecha{Query};
    const int modal = ShowModal();
    const QVariant resultado = ValorEscolhido(modal, *Query, ResultField);
    if (modal == mrOk && Query->Active() && !Query->IsEmpty()) {
        Results.clear();
        for (int i = 0; i < Query->FieldCount(); ++i)
            Results << Query->Fields(i).Value();
    }
    return resultado;
}

QVariant TF_PesquisaGlobal::Open(const QString &SQL, const QVariantMap &Params)
{
    Query->Close();
    Query->SQL.SetText(SQL);
    AtribuiValores(*Query, Params);
    return Open();
}

QVariant TF_PesquisaGlobal::GetResults(int Index) const
{
    return Index >= 1 && Index <= Results.size() ? Results.at(Index - 1) : QVariant();
}

void TF_PesquisaGlobal::ParametroPesquisa()
{
    Param *p = Query->GetParams().FindParam(QStringLiteral("WordSearch"));
    if (!p)
        return;
    const QString texto = Word_Search->text().trimmed().toUpper();
    if (RadioIniciado->isChecked())
        p->SetAsString(texto + '%');
    else if (RadioFinalizado->isChecked())
        p->SetAsString('%' + texto);
    else
        p->SetAsString('%' + texto + '%');
}

void TF_PesquisaGlobal::FormShow(QObject *Sender)
{
    TCF_PesquisaGlobal::FormShow(Sender);
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        ParametroPesquisa();
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn *Column) { CliqueTituloGrid(DBGrid1, Column); }

void TF_PesquisaGlobal::B_PesquisaClick(QObject *)
{
    Ampulheta ampulheta;
    ParametroPesquisa();
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::Pesquisar1Click(QObject *) { B_Pesquisa->Click(); }

void TF_PesquisaGlobal::Pesquisar2Click(QObject *)
{
    B_Pesquisa->Click();
    DBGrid1->setFocus();
}

QVariant PesquisaGlobal(const QString &SQL, int ResultField, bool WordSearch, const QVariantMap &Params)
{
    F_PesquisaGlobal->ResultField = ResultField;
    F_PesquisaGlobal->WordSearch = WordSearch;
    return F_PesquisaGlobal->Open(SQL, Params);
}

bool PesquisaParaCampo(orvik::Query &Data, const QString &Field, const QString &SQL, int ResultField,
                       const QVariantMap &Params)
{
    const QVariant v = PesquisaGlobal(SQL, ResultField, true, Params);
    if (v.isNull())
        return false;
    if (Data.State() == DataSetState::Browse)
        Data.Edit();
    Data.FieldByName(Field).SetValue(v);
    return true;
}

void CliqueTituloGrid(TDBGrid *Grid, TColumn *Column)
{
    Ampulheta ampulheta;
    orvik::Query *query = Grid ? Grid->DataSet() : nullptr;
    if (!query || !Column)
        return;
    const std::vector<ValorParametro> parametros = GuardaParametros(*query);
    const QString antigo = query->SQL.Text();

    const QString minusculo = antigo.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));
    auto semQuebraFinal = [](QString s) {
        while (s.endsWith('\n') || s.endsWith('\r'))
            s.chop(1);
        return s;
    };
    QString antes, criterio, ordem;
    if (where >= 0) {
        antes = antigo.left(where);
        const qsizetype inicio = where + 6;
        criterio = orderBy > where ? antigo.mid(inicio, orderBy - inicio) : semQuebraFinal(antigo.mid(inicio));
    } else {
        antes = orderBy >= 0 ? antigo.left(orderBy) : antigo;
    }
    if (orderBy >= 0)
        ordem = semQuebraFinal(antigo.mid(orderBy + 9));

    const Field *campo = Column->GetField();
    const QString coluna = EntreAspas(campo ? campo->FieldName : Column->FieldName());
    QString novo = antes;
    if (!criterio.trimmed().isEmpty())
        novo += " where " + criterio.trimmed();
    const QString direcao = antigo.contains(" order by " + coluna + " ASC /* ORDER ASC */")
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : QStringLiteral(" ASC /* ORDER ASC */");
    if (ordem.trimmed() != coluna)
        novo += " order by " + coluna + direcao;

    try {
        query->SQL.SetText(novo);
        DevolveParametros(*query, parametros);
        query->Close();
        query->Open();
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &) {
        MessageDlg(QCoreApplication::translate("TF_PesquisaGlobal", "Erro no filtro!"), MsgDlgType::mtError, mbOK);
        query->SQL.SetText(antigo);
        DevolveParametros(*query, parametros);
        query->Open();
        Abort();
    }
}
