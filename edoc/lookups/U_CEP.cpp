#include "edoc/lookups/U_CEP.h"

#include "edoc/Trabalho.h"
#include "edoc/lookups/WS_CEP.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Modal.h"
#include "framework/ui/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <pwd.h>
#include <unistd.h>

namespace {

QString Configuracao(const char *nome)
{
    const QString valor = qEnvironmentVariable(nome);
    if (valor.isEmpty())
        throw orvik::Error(QCoreApplication::translate("TF_CEP", "A configuração %1 do serviço de CEP não está "
                                                                   "informada.")
                               .arg(QLatin1String(nome)));
    return orvik::DecryptStored(valor);
}

QString UsuarioSistema()
{
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

QString FormataCEP(const QString &cep)
{
    if (cep.size() < 6)
        return cep;
    return cep.left(5) + u'-' + cep.mid(5);
}

TF_CEP::TF_CEP(QWidget *owner) : TCF_CEP(owner)
{
    orvik::Connect(B_Localiza, &QPushButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    orvik::Connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(B_OK); });
    orvik::Connect(B_Cancela, &QPushButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    orvik::Connect(cxGrid1DBTableView1, &QTableWidget::cellDoubleClicked, this,
            [this] { cxGrid1DBTableView1DblClick(cxGrid1DBTableView1); });
    orvik::Connect(Pesquisar1, &QAction::triggered, this, [this] { Pesquisar1Click(Pesquisar1); });
    orvik::Connect(OK1, &QAction::triggered, this, [this] { OK1Click(OK1); });
    orvik::Connect(Cancela1, &QAction::triggered, this, [this] { Cancela1Click(Cancela1); });
}

void TF_CEP::Inicializa() { Dados = TDadosCEP{}; }

QString TF_CEP::pHashAut()
{
    // The installation identifier: database name and company CNPJ digits.
    orvik::Query q;
    q.SQL.Assign({"SELECT SUBSTR(UPPER(current_database()), 1, 100) || SUBSTR(COALESCE(ORVIK.SO_NUMERO(CGC), ''), 1, 100)",
                  "FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = PKG_ORVIK.GET_EMPRESA()"});
    q.Open();
    const QString identificador = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    const QString texto = Configuracao("ORVIK_CEP_PREFIXO") + identificador + Configuracao("ORVIK_CEP_SERVICO") +
                          Configuracao("ORVIK_CEP_SUFIXO");
    return QString::fromLatin1(QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Md5).toHex().toUpper());
}

QString TF_CEP::pInfo()
{
    orvik::Query q;
    q.SQL.Assign({"SELECT 'SR:' || COALESCE(HOST(inet_server_addr()), 'local') || ' CL:' ||",
                  "  COALESCE(HOST(inet_client_addr()), 'local') || ' DB:' || current_database() ||",
                  "  ' U:' || CAST(:OS_USER AS varchar) || ' UC:' || session_user"});
    q.ParamByName("OS_USER").SetAsString(UsuarioSistema());
    q.Open();
    return q.Fields(0).AsString();
}

int TF_CEP::Consulta(const QString &pCEP)
{
    QString cep = pCEP;
    if (cep.size() == 9 && cep.at(5) == u'-')
        cep.remove(5, 1);
    try {
        Inicializa();
        IZKTCep servico = GetIZKTCep(false, Endereco, &HTTPRIO);
        const CepStructArray lista = servico.ConsultaCep(pHashAut(), cep, pInfo());
        if (lista.empty())
            return -1;
        const CepStruct &c = lista.front();
        Dados.CodigoMunicipio = c.cod_munic;
        Dados.CEP = FormataCEP(c.cep);
        Dados.Endereco = c.endereco;
        Dados.UF = c.uf;
        Dados.Municipio = c.nome_munic;
        Dados.Bairro = c.bairro;
        SincronizaTabelas();
        return 0;
    } catch (const orvik::AbortException &) {
        return 9;
    } catch (const std::exception &) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas()
{
    orvik::Query cidade;
    cidade.SQL.Assign({"SELECT ID_CIDADE FROM ORVIK_FIN.CIDADE WHERE UF = :UF AND DESCRICAO = :DESCRICAO",
                       "ORDER BY ID_CIDADE"});
    cidade.ParamByName("UF").SetAsString(Dados.UF);
    cidade.ParamByName("DESCRICAO").SetAsString(Dados.Municipio);
    cidade.Open();
    const bool existe = !cidade.IsEmpty();
    if (existe)
        Dados.IDCidade = cidade.Fields(0).AsFloat();
    cidade.Close();

    bool ok = true;
    const qlonglong ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&ok);
    if (!existe && !ok)
        throw orvik::Error(tr("Código de município inválido: %1").arg(Dados.CodigoMunicipio));

    orvik::Database *db = cidade.GetDatabase();
    orvik::edoc::Trabalho trabalho(*db);
    if (!existe) {
        orvik::Query seq;
        seq.SQL.Assign({"SELECT nextval('orvik_fin.sq_cidade')"});
        seq.Open();
        const double id = seq.Fields(0).AsFloat();
        orvik::Query insere;
        insere.SQL.Assign({"INSERT INTO ORVIK_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)",
                           "VALUES (:ID, :ID, :DESCRICAO, :UF, :IBGE)"});
        insere.ParamByName("ID").SetAsFloat(id);
        insere.ParamByName("DESCRICAO").SetAsString(Dados.Municipio);
        insere.ParamByName("UF").SetAsString(Dados.UF);
        insere.ParamByName("IBGE").SetAsInteger(ibge);
        insere.ExecSQL();
        Dados.IDCidade = id;
    }
    orvik::Query cep;
    cep.SQL.Assign({"INSERT INTO ORVIK_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)",
                    "SELECT CAST(:CEP AS varchar), CAST(:LOGRADOURO AS varchar), :CIDADE, CAST(:BAIRRO AS varchar)",
                    "WHERE NOT EXISTS (SELECT 1 FROM ORVIK_FIN.CEP WHERE CEP = CAST(:CEP AS varchar))"});
    cep.ParamByName("CEP").SetAsString(Dados.CEP);
    cep.ParamByName("LOGRADOURO").SetAsString(Dados.Endereco);
    cep.ParamByName("CIDADE").SetAsFloat(Dados.IDCidade);
    cep.ParamByName("BAIRRO").SetAsString(Dados.Bairro);
    cep.ExecSQL();
    trabalho.Confirma();
}

int TF_CEP::Pesquisa()
{
    if (orvik::ShowModal(this) != orvik::mrOk)
        return -2;
    const int linha = cxGrid1DBTableView1->currentRow();
    if (linha < 0 || !cxGrid1DBTableView1->item(linha, 0))
        return -1;
    return Consulta(cxGrid1DBTableView1->item(linha, 0)->text());
}

void TF_CEP::B_LocalizaClick(QObject *)
{
    IZKTCep servico = GetIZKTCep(false, Endereco, &HTTPRIO);
    const CepStructArray lista =
        servico.ConsultaEndereco(pHashAut(), edEndereco->text().toUpper(), edBairro->text().toUpper(),
                                 edMunicipio->text().toUpper(), edUF->text().toUpper(), seLimite->value(), pInfo());
    cxGrid1DBTableView1->setRowCount(0);
    cxGrid1DBTableView1->setRowCount(int(lista.size()));
    int linha = 0;
    for (const CepStruct &c : lista) {
        const QStringList valores{FormataCEP(c.cep), c.endereco, c.bairro, c.nome_munic, c.uf};
        for (int col = 0; col < valores.size(); ++col)
            cxGrid1DBTableView1->setItem(linha, col, new QTableWidgetItem(valores.at(col)));
        ++linha;
    }
    if (linha > 0)
        cxGrid1DBTableView1->setCurrentCell(0, 0);
    cxGrid1DBTableView1->setFocus();
}

void TF_CEP::B_OKClick(QObject *) { done(orvik::mrOk); }

void TF_CEP::B_CancelaClick(QObject *) { done(orvik::mrCancel); }

void TF_CEP::cxGrid1DBTableView1DblClick(QObject *) { B_OK->click(); }

void TF_CEP::Pesquisar1Click(QObject *) { B_Localiza->click(); }

void TF_CEP::OK1Click(QObject *) { B_OK->click(); }

void TF_CEP::Cancela1Click(QObject *) { B_Cancela->click(); }
