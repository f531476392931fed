#include "receivables/titles/U_Instrucao_Titulo.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>

using namespace orvik;

namespace {

// The searchable columns of the title list, as the statement names them.
const char *const kColunas[] = {"Chave", "Numero", "Codigo Empresa", "Especie", "Favorecido", "Vencimento",
                                "Valor", "Codigo Cliente", "Data Emissão", "Origem", "Codigo Banco"};

QString atencao() { return QCoreApplication::translate("TF_Instrucao_Titulo", ".:: Atenção ::."); }

bool vazio(const QString &s) { return s.trimmed().isEmpty(); }

// The lookup dialog over `sql` with `valores` bound; the chosen row's column `coluna` or Null.
QVariant pesquisa(const QString &sql, int coluna, bool palavra, const QVariantMap &valores = {})
{
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.SetText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        F_PesquisaGlobal->Query->ParamByName(it.key()).SetValue(it.value());
    F_PesquisaGlobal->ResultField = coluna;
    F_PesquisaGlobal->WordSearch = palavra;
    return F_PesquisaGlobal->Open();
}

} // namespace

// ---- TContaCorrente ---------------------------------------------------------

void TContaCorrente::carregaDados(qint64 sequencial)
{
    const QVariantMap c = SelectRow(
        QStringLiteral("SELECT /*PRG #4050*/ C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME, C.CODIGO_BANCO,\n"
                       "       B.DESCRICAO NOME_BANCO, C.CODIGO_AGENCIA, A.NOME NOME_AGENCIA\n"
                       "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
                       "  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
                       "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = "
                       "C.CODIGO_AGENCIA\n"
                       " WHERE C.SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
        {{QStringLiteral("CONTA"), sequencial}});
    if (c.isEmpty()) {
        limpaDados();
        return;
    }
    sequencialContaCorrente = c.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).toLongLong();
    numeroConta = c.value(QStringLiteral("NUMERO_CONTA")).toLongLong();
    codigoBanco = c.value(QStringLiteral("CODIGO_BANCO")).toLongLong();
    descricaoConta = c.value(QStringLiteral("NOME")).toString();
    nomeBanco = c.value(QStringLiteral("NOME_BANCO")).toString();
    codigoAgencia = c.value(QStringLiteral("CODIGO_AGENCIA")).toString();
    nomeAgencia = c.value(QStringLiteral("NOME_AGENCIA")).toString();
}

void TContaCorrente::limpaDados() { *this = TContaCorrente(); }

// ---- TF_Instrucao_Titulo ----------------------------------------------------

TF_Instrucao_Titulo::TF_Instrucao_Titulo(QWidget *owner) : TCF_Instrucao_Titulo(owner)
{
    ContaCorrente = new TContaCorrente;
    m_base = Q_Titulo->SQL.Text();
    Detalhe = CreateForm<TF_Instrucao_Titulo_Detalhe>(this);
    Edit_Instrucao->OnExit = [this](QObject *s) { Edit_InstrucaoExit(s); };
    b_Instrucao->OnClick = [this](QObject *s) { b_InstrucaoClick(s); };
    Edit_EspecieCobranca->OnExit = [this](QObject *s) { Edit_EspecieCobrancaExit(s); };
    b_EspecieCobranca->OnClick = [this](QObject *s) { b_EspecieCobrancaClick(s); };
    Edit_Local->OnExit = [this](QObject *s) { Edit_LocalExit(s); };
    b_Local->OnClick = [this](QObject *s) { b_LocalClick(s); };
    Edit_Conta->OnExit = [this](QObject *) {
        if (!vazio(Edit_Conta->Text()))
            ValidaConta(false);
    };
    b_Conta->OnClick = [this](QObject *) { ValidaConta(true); };
    B_Pesquisar->OnClick = [this](QObject *s) { B_PesquisarClick(s); };
    B_SelecionarTodos->OnClick = [this](QObject *s) { B_SelecionarTodosClick(s); };
    B_Adiciona->OnClick = [this](QObject *s) { B_AdicionaClick(s); };
    B_Remove->OnClick = [this](QObject *s) { B_RemoveClick(s); };
    B_Confirmar->OnClick = [this](QObject *s) { B_ConfirmarClick(s); };

    // "<Todas>" and the companies the user may see.
    QStringList nomes{tr("<Todas>")};
    m_empresas = {0};
    Query e;
    e.SQL.SetText(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA\n"
                                 " WHERE ORVIK.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY RAZAO_SOCIAL"));
    e.Open();
    for (e.First(); !e.Eof(); e.Next()) {
        m_empresas << e.Fields(0).AsInteger();
        nomes << e.Fields(1).AsString();
    }
    Combo_Empresa->SetItems(nomes);
    Combo_Empresa->SetItemIndex(0);
    QStringList campos;
    for (const char *c : kColunas)
        campos << QString::fromUtf8(c);
    ComboBox1->SetItems(campos);
    ComboBox2->SetItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">"), QStringLiteral("<"),
                         QStringLiteral(">="), QStringLiteral("<=")});
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() { delete ContaCorrente; }

void TF_Instrucao_Titulo::FormShow(QObject *Sender)
{
    TCF_Instrucao_Titulo::FormShow(Sender);
    Word_Search->SetText(QString());
    Panel_Conta->setVisible(false);
    ::LimpaClausulaIn(0);
    ::LimpaClausulaIn(5);
    Label_Instrucao->setText(tr("< Nenhum >"));
    Label_EspecieCobranca->setText(tr("< Nenhum >"));
    Edit_EspecieCobranca->setEnabled(false);
    b_EspecieCobranca->setEnabled(false);
    ComboBox1->SetItemIndex(4);
    ComboBox2->SetItemIndex(0);
    limpaPendentes();
    B_PesquisarClick(B_Pesquisar);
}

void TF_Instrucao_Titulo::limpaPendentes()
{
    Query &p = *Q_Instrucao;
    p.Close();
    p.Open();
    p.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
    if (!p.IsEmpty())
        p.Delete();   // the shaping row
    valor_total = 0;
    mostraTotal();
    estadoBotoes();
}

void TF_Instrucao_Titulo::mostraTotal() { Label_Total->setText(FormatFloat(QStringLiteral("0.00"), valor_total)); }

void TF_Instrucao_Titulo::estadoBotoes()
{
    const bool pendentes = Q_Instrucao->Active() && !Q_Instrucao->IsEmpty();
    B_Remove->setEnabled(pendentes);
    B_Confirmar->setEnabled(pendentes);
    B_Adiciona->setEnabled(Q_Titulo->Active() && !Q_Titulo->IsEmpty());
}

QString TF_Instrucao_Titulo::chavesPendentes() const
{
    // Keys of our own pending rows (numbers, not typed text).
    QStringList chaves{QStringLiteral("0")};
    Query &p = *Q_Instrucao;
    for (p.First(); !p.Eof(); p.Next())
        chaves << QString::number(p.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
    return chaves.join(u',');
}

void TF_Instrucao_Titulo::Edit_InstrucaoExit(QObject *)
{
    Label_Instrucao->setText(tr("< Nenhum >"));
    m_tipo.clear();
    if (vazio(Edit_Instrucao->Text()))
        return;
    bool numero = false;
    const qint64 codigo = Edit_Instrucao->Text().trimmed().toLongLong(&numero);
    const QVariantMap t =
        numero ? SelectRow(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO,\n"
                                          "       TIPO_COMPLEMENTO, CAMPO_MODIFICACAO,\n"
                                          "       PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) "
                                          "PERMISSAO\n"
                                          "  FROM ORVIK_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
                           {{QStringLiteral("CODIGO"), codigo}})
               : QVariantMap();
    if (t.isEmpty()) {
        MessageDlg(tr("Instrução cobrança inválida !"), MsgDlgType::mtError, mbOK);
        Edit_Instrucao->setFocus();
        Abort();
    }
    if (t.value(QStringLiteral("PERMISSAO")).toInt() == 0) {
        receivables::SemPermissaoInstrucao(t.value(QStringLiteral("DESCRICAO")).toString());
        Abort();
    }
    m_tipo = t;
    Label_Instrucao->setText(t.value(QStringLiteral("DESCRICAO")).toString());
    const bool mudaEspecie = t.value(QStringLiteral("CAMPO_MODIFICACAO")).toString() == QLatin1String("I");
    Edit_EspecieCobranca->setEnabled(mudaEspecie);
    b_EspecieCobranca->setEnabled(mudaEspecie);
    if (!mudaEspecie) {
        for (TEdit *e : {Edit_EspecieCobranca, Edit_Local, Edit_Conta})
            e->SetText(QString());
        Label_EspecieCobranca->setText(tr("< Nenhum >"));
        for (QLabel *l : {Label_Local, Label_Conta, Label_Banco, Label_Agencia})
            l->clear();
        ContaCorrente->limpaDados();
        contaCorrenteSelecionada = false;
        Panel_Conta->setVisible(false);
        if (Word_Search->isVisible())
            Word_Search->setFocus();
    } else if (Edit_EspecieCobranca->isVisible()) {
        Edit_EspecieCobranca->setFocus();
    }
}

void TF_Instrucao_Titulo::b_InstrucaoClick(QObject *)
{
    const QVariant v = pesquisa(
        QStringLiteral("SELECT /*PRG #4050*/ UPPER(I.DESCRICAO) \"Descrição\", I.CODIGO_INSTRUCAO_COBRANCA \"Código\"\n"
                       "  FROM ORVIK_FIN.INSTRUCAO_COBRANCA I\n"
                       " WHERE UPPER(I.DESCRICAO) LIKE :WordSearch\n"
                       "   AND PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(I.CODIGO_INSTRUCAO_COBRANCA) = 1\n"
                       "   AND I.CODIGO_INSTRUCAO_COBRANCA <= COALESCE((SELECT P.CODIGO_INSTRUCAO_COBRANCA FROM "
                       "ORVIK_FIN.PARAMETROS P\n"
                       "        WHERE P.CODIGO_EMPRESA = :EMPRESA), I.CODIGO_INSTRUCAO_COBRANCA)\n"
                       " ORDER BY 1"),
        2, true, {{QStringLiteral("EMPRESA"), ::RetornaEmpresaCorrente().toLongLong()}});
    if (v.isNull())
        return;
    Edit_Instrucao->SetText(v.toString());
    Edit_InstrucaoExit(Edit_Instrucao);
}

void TF_Instrucao_Titulo::Edit_EspecieCobrancaExit(QObject *)
{
    if (!Edit_EspecieCobranca->isEnabled())
        return;
    if (vazio(Edit_EspecieCobranca->Text())) {
        ::MessageBox(tr("É necessário selecionar uma Espécie Cobrança!"), atencao(), MB_OK | MB_ICONWARNING);
        Abort();
    }
    const QVariantMap e = SelectRow(QStringLiteral("SELECT /*PRG #4050*/ DESCRICAO, TIPO FROM ORVIK_FIN.ESPECIE_COBRANCA "
                                                   "WHERE CAST(ID_ESPECIE_COBRANCA AS text) = :ESPECIE"),
                                    {{QStringLiteral("ESPECIE"), Edit_EspecieCobranca->Text().trimmed()}});
    Label_EspecieCobranca->setText(e.value(QStringLiteral("DESCRICAO")).toString());
    Panel_Conta->setVisible(e.value(QStringLiteral("TIPO")).toString() == QLatin1String("CO"));
}

void TF_Instrucao_Titulo::b_EspecieCobrancaClick(QObject *)
{
    const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #4050*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                                               "  FROM ORVIK_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :WordSearch "
                                               "ORDER BY 2"),
                                1, true);
    if (v.isNull())
        return;
    Edit_EspecieCobranca->SetText(QString::number(v.toLongLong()));
    Edit_EspecieCobrancaExit(Edit_EspecieCobranca);
}

void TF_Instrucao_Titulo::Edit_LocalExit(QObject *)
{
    if (vazio(Edit_Local->Text()))
        return;
    const QVariant nome = SelectValue(QStringLiteral("SELECT /*PRG #4050*/ RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA WHERE "
                                                     "CAST(CODIGO_EMPRESA AS text) = :LOCAL"),
                                      {{QStringLiteral("LOCAL"), Edit_Local->Text().trimmed()}});
    if (!nome.isValid()) {
        ::MessageBox(tr("Empresa Local não cadastrada!"), atencao(), MB_OK | MB_ICONWARNING);
        Abort();
    }
    Label_Local->setText(nome.toString());
    B_PesquisarClick(B_Pesquisar);
}

void TF_Instrucao_Titulo::b_LocalClick(QObject *)
{
    const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
                                               "  FROM ORVIK_FIS.EMPRESA WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch ORDER BY 1"),
                                1, true);
    if (v.isNull())
        return;
    Edit_Local->SetText(QString::number(v.toLongLong()));
    Edit_LocalExit(Edit_Local);
}

bool TF_Instrucao_Titulo::ValidaConta(bool doBotao)
{
    contaCorrenteSelecionada = false;
    auto recusa = [this](const QString &texto, QWidget *foco, int icone = MB_ICONWARNING) {
        ::MessageBox(texto, atencao(), MB_OK | icone);
        if (foco && foco->isVisible())
            foco->setFocus();
        return false;
    };
    // 1-3
    if (vazio(Edit_EspecieCobranca->Text()))
        return recusa(tr("Informe a Epécie de Cobrança!"), Edit_EspecieCobranca);
    const QVariantMap especie = SelectRow(QStringLiteral("SELECT /*PRG #4050*/ CODIGO_BANCO FROM ORVIK_FIN.ESPECIE_COBRANCA "
                                                         "WHERE CAST(ID_ESPECIE_COBRANCA AS text) = :ESPECIE"),
                                          {{QStringLiteral("ESPECIE"), Edit_EspecieCobranca->Text().trimmed()}});
    if (especie.isEmpty())
        return recusa(tr("Espécie de Cobrança não cadastrada!"), Edit_EspecieCobranca);
    const QVariant banco = especie.value(QStringLiteral("CODIGO_BANCO"));
    if (!banco.isValid() || banco.isNull())
        return recusa(tr("Banco não informado na Epécie de Cobrança!"), Edit_EspecieCobranca);
    if (vazio(Edit_Local->Text()))
        return recusa(tr("Informe a Empresa Local!"), Edit_Local, MB_ICONINFORMATION);
    // 4-5: the bank's accounts of the local unit or of its branches.
    const QString candidatas = QStringLiteral(
        "SELECT /*PRG #4050*/ C.NUMERO_CONTA \"Número\", C.NOME \"Descrição\", C.CODIGO_BANCO \"Banco\",\n"
        "       B.DESCRICAO \"Nome Banco\", C.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\",\n"
        "       C.SEQUENCIAL_CONTA_CORRENTE \"Chave\"\n"
        "  FROM ORVIK_FIN.CONTA_CORRENTE C\n"
        "  JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        "  LEFT JOIN ORVIK_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA\n"
        " WHERE C.CODIGO_BANCO = :BANCO\n"
        "   AND (CAST(C.CODIGO_EMPRESA AS text) = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
        "ORVIK_FIS.FILIAL F\n"
        "        WHERE CAST(F.CODIGO_EMPRESA_FILIAL AS text) = :LOCAL))");
    QVariant escolhida;
    if (doBotao)
        escolhida = pesquisa(candidatas + QStringLiteral("\n ORDER BY 3, 1"), 7, false,
                             {{QStringLiteral("BANCO"), banco}, {QStringLiteral("LOCAL"), Edit_Local->Text().trimmed()}});
    const QString numero = Edit_Conta->Text().trimmed();
    if (numero.isEmpty() && !doBotao)
        return recusa(tr("Conta Corrente não Informada!") + u'\r' +
                          tr("Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."),
                      Edit_Conta);
    const QString filtro = candidatas +
                           QStringLiteral("\n   AND (:NUMERO = '' OR C.NUMERO_CONTA = :NUMERO)\n"
                                          "   AND (:CHAVE = 0 OR C.SEQUENCIAL_CONTA_CORRENTE = :CHAVE)");
    const QVariantMap valores{{QStringLiteral("BANCO"), banco},
                              {QStringLiteral("LOCAL"), Edit_Local->Text().trimmed()},
                              {QStringLiteral("NUMERO"), doBotao && !escolhida.isNull() ? QString() : numero},
                              {QStringLiteral("CHAVE"), escolhida.isNull() ? 0 : escolhida.toLongLong()}};
    const int quantas = SelectValue(QStringLiteral("SELECT COUNT(*) FROM (") + filtro + QStringLiteral(") X"), valores).toInt();
    qint64 conta = 0;
    if (quantas == 0) {
        for (QLabel *l : {Label_Conta, Label_Banco, Label_Agencia})
            l->clear();
        return recusa(tr("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"), Edit_Conta);
    }
    if (quantas == 1) {
        conta = SelectValue(QStringLiteral("SELECT \"Chave\" FROM (") + filtro + QStringLiteral(") X"), valores).toLongLong();
    } else {
        conta = pesquisa(filtro + QStringLiteral("\n ORDER BY 3, 1"), 7, false, valores).toLongLong();
    }
    // 7
    ContaCorrente->carregaDados(conta);
    if (ContaCorrente->getSequencialContaCorrente() == 0)
        return false;
    Label_Conta->setText(ContaCorrente->descricaoConta);
    Label_Banco->setText(QString::number(ContaCorrente->codigoBanco) + QStringLiteral(" - ") + ContaCorrente->nomeBanco);
    Label_Agencia->setText(ContaCorrente->codigoAgencia + QStringLiteral(" - ") + ContaCorrente->nomeAgencia);
    Edit_Conta->SetText(SelectValue(QStringLiteral("SELECT NUMERO_CONTA FROM ORVIK_FIN.CONTA_CORRENTE WHERE "
                                                   "SEQUENCIAL_CONTA_CORRENTE = :C"),
                                    {{QStringLiteral("C"), conta}})
                            .toString());
    contaCorrenteSelecionada = true;
    return true;
}

void TF_Instrucao_Titulo::B_PesquisarClick(QObject *)
{
    Query &q = *Q_Titulo;
    QString sql = m_base;
    if (CB_Periodo->Checked())
        sql += RG_Data->ItemIndex() == 1 ? QStringLiteral("\n   AND T.DATA_EMISSAO BETWEEN :DATA1 AND :DATA2")
                                         : QStringLiteral("\n   AND T.DATA_VENCIMENTO BETWEEN :DATA1 AND :DATA2");
    QString filtro;
    const QString texto = Word_Search->Text().trimmed();
    if (!texto.isEmpty()) {
        const QString coluna = u'"' + QString::fromUtf8(kColunas[qBound(0, ComboBox1->ItemIndex(), 10)]) + u'"';
        const QString operador = ComboBox2->Text();
        QString lado = QStringLiteral("CAST(X.%1 AS text)").arg(coluna);
        if (RG_Caixa->ItemIndex() == 0)
            lado = QStringLiteral("UPPER(%1)").arg(lado);
        else if (RG_Caixa->ItemIndex() == 1)
            lado = QStringLiteral("LOWER(%1)").arg(lado);
        filtro = operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
                         operador == QLatin1String("Finalizado")
                     ? lado + QStringLiteral(" LIKE :VALOR")
                     : lado + u' ' + operador + QStringLiteral(" :VALOR");
    }
    const QString completo = QStringLiteral("SELECT * FROM (SELECT * FROM (") + sql +
                             QStringLiteral(") X\n/* Clausula WHERE */\n") +
                             (filtro.isEmpty() ? QString() : QStringLiteral("WHERE ") + filtro) +
                             QStringLiteral("\n/* Clausula ORDER BY */\n) Y WHERE Y.\"Chave\" NOT IN (") +
                             chavesPendentes() + u')';
    q.Close();
    q.SQL.SetText(completo);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(m_empresas.value(Combo_Empresa->ItemIndex()));
    q.ParamByName(QStringLiteral("LOCAL"))
        .SetAsInteger(Panel_Conta->isVisible() ? Edit_Local->Text().trimmed().toLongLong() : 0);
    if (CB_Periodo->Checked()) {
        q.ParamByName(QStringLiteral("DATA1")).SetAsDate(Date_Inicio->Date());
        q.ParamByName(QStringLiteral("DATA2")).SetAsDate(Date_Fim->Date());
    }
    if (!filtro.isEmpty()) {
        QString valor = RG_Caixa->ItemIndex() == 0 ? texto.toUpper() : RG_Caixa->ItemIndex() == 1 ? texto.toLower() : texto;
        const QString operador = ComboBox2->Text();
        if (operador == QLatin1String("Contendo"))
            valor = u'%' + valor + u'%';
        else if (operador == QLatin1String("Iniciado"))
            valor += u'%';
        else if (operador == QLatin1String("Finalizado"))
            valor.prepend(u'%');
        q.ParamByName(QStringLiteral("VALOR")).SetAsString(valor);
    }
    q.Open();
    q.FieldByName(QStringLiteral("Valor")).DisplayFormat = QStringLiteral(",0.00");
    estadoBotoes();
}

void TF_Instrucao_Titulo::B_SelecionarTodosClick(QObject *) { TV_Titulos->Site()->selectAll(); }

void TF_Instrucao_Titulo::B_AdicionaClick(QObject *)
{
    Query &t = *Q_Titulo;
    if (!t.Active() || t.IsEmpty())
        return;
    // 1-2
    if (Panel_Conta->isVisible() && !contaCorrenteSelecionada && !ValidaConta(false))
        return;
    if (m_tipo.isEmpty()) {
        Edit_InstrucaoExit(Edit_Instrucao);
        if (m_tipo.isEmpty()) {
            MessageDlg(tr("Instrução cobrança inválida !"), MsgDlgType::mtError, mbOK);
            return;
        }
    }
    const bool mudaEspecie = m_tipo.value(QStringLiteral("CAMPO_MODIFICACAO")).toString() == QLatin1String("I");
    QList<int> linhas = TV_Titulos->SelectedRows();
    if (linhas.size() < 2)
        linhas = {t.RecNo()};
    const QDate hoje = ::RetornaDataHoraServidor().date();
    Query &p = *Q_Instrucao;
    auto preenche = [&](const QVariant &data, const QVariant &complemento, const QVariant &observacao) {
        auto f = [&p](const char *n) -> Field & { return p.FieldByName(QLatin1String(n)); };
        f("SEQUENCIAL_TITULO_RECEBER").SetValue(t.FieldByName(QStringLiteral("Chave")).Value());
        f("NUMERO_TITULO").SetValue(t.FieldByName(QStringLiteral("Numero")).Value());
        f("NUMERO_TITULO_BANCO").SetValue(t.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).Value());
        f("DATA_VENCIMENTO").SetValue(t.FieldByName(QStringLiteral("Vencimento")).Value());
        f("VALOR").SetValue(t.FieldByName(QStringLiteral("Valor")).Value());
        f("FAVORECIDO").SetValue(t.FieldByName(QStringLiteral("Favorecido")).Value());
        f("CODIGO_INSTRUCAO_COBRANCA").SetValue(m_tipo.value(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")));
        f("DESCRICAO_INSTRUCAO").SetAsString(m_tipo.value(QStringLiteral("DESCRICAO")).toString().left(40));
        f("USUARIO").SetAsInteger(::RetornaCodigoUsuario());
        if (mudaEspecie) {
            f("ID_ESPECIE_COBRANCA").SetAsInteger(Edit_EspecieCobranca->Text().trimmed().toLongLong());
            if (Panel_Conta->isVisible())
                f("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(ContaCorrente->getSequencialContaCorrente());
            f("DATA").SetAsDate(hoje);
            f("COMPLEMENTO").SetAsString(Edit_EspecieCobranca->Text().trimmed());
            f("OBSERVACAO").SetAsString(QStringLiteral("."));
        } else {
            f("DATA").SetValue(data);
            f("COMPLEMENTO").SetValue(complemento);
            f("OBSERVACAO").SetValue(observacao);
        }
    };
    // 3: the row's complement takes the kind's form.
    p.Append();
    Field &complemento = p.FieldByName(QStringLiteral("COMPLEMENTO"));
    complemento.EditMask.clear();
    const bool comComplemento = m_tipo.value(QStringLiteral("COMPLEMENTO")).toInt() == 1;
    const QString forma = m_tipo.value(QStringLiteral("TIPO_COMPLEMENTO")).toString();
    Detalhe->DBEdit_Complemento->setEnabled(comComplemento);
    SetControlReadOnly(Detalhe->DBEdit_Complemento, comComplemento && forma == QLatin1String("V"));
    if (!comComplemento || forma == QLatin1String("V"))
        complemento.SetAsString(QStringLiteral("."));
    else if (forma == QLatin1String("D"))
        complemento.EditMask = QStringLiteral("!99/99/0000;1;_");
    Detalhe->DBEdit_Complemento->SetDataField(QString());
    Detalhe->DBEdit_Complemento->SetDataField(QStringLiteral("COMPLEMENTO"));
    p.FieldByName(QStringLiteral("DATA")).SetAsDate(hoje);
    // 5-6: the dialog once, for one title or for all the selected ones.
    if (!mudaEspecie && orvik::ShowModal(Detalhe) != mrOk) {
        p.Cancel();
        return;
    }
    const QVariant data = p.FieldByName(QStringLiteral("DATA")).Value();
    const QVariant texto = complemento.Value();
    const QVariant observacao = p.FieldByName(QStringLiteral("OBSERVACAO")).Value();
    const Bookmark volta = t.GetBookmark();
    bool primeira = true;
    for (int linha : linhas) {
        t.SetRecNo(linha);
        if (!primeira)
            p.Append();
        preenche(data, texto, observacao);
        p.Post();
        valor_total += p.FieldByName(QStringLiteral("VALOR")).AsFloat();
        primeira = false;
    }
    if (t.BookmarkValid(volta))
        t.GotoBookmark(volta);
    mostraTotal();
    // 7: the added titles leave the list.
    B_PesquisarClick(B_Pesquisar);
}

void TF_Instrucao_Titulo::B_RemoveClick(QObject *)
{
    Query &p = *Q_Instrucao;
    if (!p.Active() || p.IsEmpty())
        return;
    valor_total -= p.FieldByName(QStringLiteral("VALOR")).AsFloat();
    p.Delete();
    mostraTotal();
    B_PesquisarClick(B_Pesquisar);
}

void TF_Instrucao_Titulo::B_ConfirmarClick(QObject *)
{
    Query &p = *Q_Instrucao;
    if (!p.Active() || p.IsEmpty())
        return;
    Database &db = *Q_Titulo->GetDatabase();
    {
        // One transaction for every pending row; an error writes none of them.
        Transaction tx(db);
        const QString mora = ::RetornaConfiguracao(QStringLiteral("CALCULO_MORA")).toString().toUpper();
        const QString multa = ::RetornaConfiguracao(QStringLiteral("CALCULO_MULTA")).toString().toUpper();
        for (p.First(); !p.Eof(); p.Next()) {
            auto f = [&p](const char *n) -> Field & { return p.FieldByName(QLatin1String(n)); };
            Query insere;
            insere.SetDatabase(&db);
            insere.SQL.SetText(QStringLiteral(
                "INSERT INTO /*PRG #4050*/ ORVIK_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,\n"
                "       CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO, OBSERVACAO,\n"
                "       SEQ_CONTA_CORRENTE)\n"
                "VALUES (:SEQUENCIAL, :CODIGO, :TITULO, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, :CONTA)"));
            insere.ParamByName(QStringLiteral("SEQUENCIAL"))
                .SetAsFloat(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_INSTRUCAO_TITULO")));
            insere.ParamByName(QStringLiteral("CODIGO")).SetValue(f("CODIGO_INSTRUCAO_COBRANCA").Value());
            insere.ParamByName(QStringLiteral("TITULO")).SetValue(f("SEQUENCIAL_TITULO_RECEBER").Value());
            insere.ParamByName(QStringLiteral("DATA")).SetAsDate(f("DATA").AsDate());
            insere.ParamByName(QStringLiteral("USUARIO")).SetValue(f("USUARIO").Value());
            insere.ParamByName(QStringLiteral("COMPLEMENTO")).SetValue(f("COMPLEMENTO").Value());
            insere.ParamByName(QStringLiteral("OBSERVACAO")).SetValue(f("OBSERVACAO").Value());
            if (f("SEQUENCIAL_CONTA_CORRENTE").AsInteger() == 0)
                insere.ParamByName(QStringLiteral("CONTA")).Clear();
            else
                insere.ParamByName(QStringLiteral("CONTA")).SetValue(f("SEQUENCIAL_CONTA_CORRENTE").Value());
            insere.ExecSQL();
            if (f("ID_ESPECIE_COBRANCA").AsInteger() == 0)
                continue;
            // A manual title moving to another bank's collection takes the kind's fine and interest.
            const QVariantMap k = SelectRow(
                QStringLiteral("SELECT /*PRG #4050*/ E.TIPO, E.CODIGO_BANCO, E.PERCENTUAL_MORA_DIARIA, E.MULTA,\n"
                               "       T.ORIGEM, T.CODIGO_BANCO BANCO_TITULO, T.VALOR\n"
                               "  FROM ORVIK_FIN.ESPECIE_COBRANCA E, ORVIK_FIN.V_TITULO_RECEBER T\n"
                               " WHERE E.ID_ESPECIE_COBRANCA = :ESPECIE AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                {{QStringLiteral("ESPECIE"), f("ID_ESPECIE_COBRANCA").Value()},
                 {QStringLiteral("TITULO"), f("SEQUENCIAL_TITULO_RECEBER").Value()}});
            const QVariant bancoTitulo = k.value(QStringLiteral("BANCO_TITULO"));
            if (k.value(QStringLiteral("ORIGEM")).toString() != QLatin1String("D") ||
                k.value(QStringLiteral("TIPO")).toString() != QLatin1String("CO") ||
                (!bancoTitulo.isNull() && bancoTitulo.toLongLong() == k.value(QStringLiteral("CODIGO_BANCO")).toLongLong()))
                continue;
            const double valor = k.value(QStringLiteral("VALOR")).toDouble();
            const double percentualMora = k.value(QStringLiteral("PERCENTUAL_MORA_DIARIA")).toDouble();
            const double percentualMulta = k.value(QStringLiteral("MULTA")).toDouble();
            Query atualiza;
            atualiza.SetDatabase(&db);
            atualiza.SQL.SetText(QStringLiteral("UPDATE /*PRG #4050*/ ORVIK_FIN.TITULO_RECEBER SET MULTA = :MULTA, "
                                                "MORA_DIARIA = :MORA WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
            atualiza.ParamByName(QStringLiteral("MORA"))
                .SetAsFloat(mora == QLatin1String("METODO_C") ? percentualMora : percentualMora * valor / 100);
            atualiza.ParamByName(QStringLiteral("MULTA"))
                .SetAsFloat(multa == QLatin1String("METODO_C") ? percentualMulta * valor / 100 : percentualMulta);
            atualiza.ParamByName(QStringLiteral("TITULO")).SetValue(f("SEQUENCIAL_TITULO_RECEBER").Value());
            atualiza.ExecSQL();
        }
        tx.Commit();
    }
    limpaPendentes();
    Edit_Instrucao->SetText(QString());
    Label_Instrucao->setText(tr("< Nenhum >"));
    m_tipo.clear();
    for (TEdit *e : {Edit_EspecieCobranca, Edit_Local, Edit_Conta})
        e->SetText(QString());
    Label_EspecieCobranca->setText(tr("< Nenhum >"));
    for (QLabel *l : {Label_Local, Label_Conta, Label_Banco, Label_Agencia})
        l->clear();
    ContaCorrente->limpaDados();
    contaCorrenteSelecionada = false;
    Panel_Conta->setVisible(false);
    if (Edit_Instrucao->isVisible())
        Edit_Instrucao->setFocus();
    MessageDlg(tr("Operação confirmada !"), MsgDlgType::mtInformation, mbOK);
}

// ---- TF_Instrucao_Titulo_Detalhe --------------------------------------------

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TF_Instrucao_Titulo *janela)
    : TCF_Instrucao_Titulo_Detalhe(janela, janela->DS_Instrucao), m_janela(janela)
{
}

void TF_Instrucao_Titulo_Detalhe::FormShow(QObject *Sender)
{
    TCF_Instrucao_Titulo_Detalhe::FormShow(Sender);
    DBDate_Data->setEnabled(false);
    if (DBEdit_Complemento->isEnabled())
        DBEdit_Complemento->setFocus();
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(QObject *)
{
    DBEdit_Complemento->UpdateRecord();
    const QString forma = m_janela->Tipo().value(QStringLiteral("TIPO_COMPLEMENTO")).toString();
    const QString texto = m_janela->Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO")).AsString().trimmed();
    if (forma == QLatin1String("D") && !QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        MessageDlg(tr("Data inválida. Por favor, verifique!"), MsgDlgType::mtError, mbOK);
        return;
    }
    if (forma == QLatin1String("N")) {
        bool numero = false;
        const double v = QString(texto).replace(u',', u'.').toDouble(&numero);
        if (!numero || v < 0) {
            MessageDlg(tr("Não são permitidos valores negativos!"), MsgDlgType::mtError, mbOK);
            return;
        }
    }
    done(mrOk);
}
