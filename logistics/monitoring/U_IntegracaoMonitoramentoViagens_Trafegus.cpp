// Trafegus: the vehicle, driver, delivery assistant and carrier lookups with
// their registrations and updates, and the trip insertion with its document.
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "logistics/monitoring/JsonStreamWriter.h"
#include "logistics/monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

using orvik::Query;

namespace {
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

QString campo(Query *q, const char *nome)
{
    return q->Active() && !q->IsEmpty() ? q->FieldByName(QLatin1String(nome)).AsString() : QString();
}

// A registration body: one object wrapped as {"<wrapper>":[{...}]}.
QByteArray cadastro(const QString &envoltorio, const QList<QPair<QString, QString>> &membros)
{
    JsonStreamWriter w;
    w.BeginObject().Key(envoltorio).BeginArray().BeginObject();
    for (const auto &[k, v] : membros)
        w.Member(k, v);
    return w.EndObject().EndArray().EndObject().Text();
}

QByteArray objeto(const QList<QPair<QString, QString>> &membros)
{
    JsonStreamWriter w;
    w.BeginObject();
    for (const auto &[k, v] : membros)
        w.Member(k, v);
    return w.EndObject().Text();
}

// The reply's top-level member as a JSON array ("" when absent); raises when it is something else.
QString arrayTexto(const QJsonObject &o, const QString &chave)
{
    if (!o.contains(chave))
        return {};
    const QJsonValue v = o.value(chave);
    if (!v.isArray())
        throw orvik::Error(chave);
    return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}

// The first decimal comma as a point (the provider reads 1234.56).
QString pontoDecimal(QString valor)
{
    const int i = valor.indexOf(u',');
    if (i >= 0)
        valor[i] = u'.';
    return valor;
}

QString topo(const QJsonObject &o, const QString &chave)
{
    const QJsonValue v = o.value(chave);
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(qint64(v.toDouble()));
    return {};
}
} // namespace

// What sets each party apart in the common lookup, registration and update.
struct TF_IntegracaoMonitoramentoViagens::Consulta {
    QString proprio, inicio;
    QString chave, falta;           // the value appended to the URL; the line when it is empty
    QString identificador, chaveLog;
    QString encontrado;
    QColor corEncontrado;
    QString naoEncontrado;
    QColor corNaoEncontrado;
    QString falhaBusca;             // "%1": the reply
    QString envioFalha;             // the request text of the failure row
    bool ajudante = false;          // logs before deciding, keeps vMsgRetorno, stores the top-level code
    bool limpaAposResposta = false; // vMsgRetorno cleared once the reply is read
    std::function<void(const QString &)> grava;
    std::function<bool()> registra;
};

struct TF_IntegracaoMonitoramentoViagens::Cadastro {
    QString proprio, inicio;
    QByteArray corpo;
    QString chaveCodigo;
    bool erroArray = true;          // the error as the reply's "error" array, else the value found
    QString identificador, chaveLog, chaveLogFalha;
    QString sucesso, falhaEnvio;    // "%1": the error text
    bool ajudante = false;          // logs at once; a refusal neither stops the trip nor marks the message
    bool limpaAposResposta = false;
    std::function<void(const QString &)> grava;
};

struct TF_IntegracaoMonitoramentoViagens::Atualizacao {
    QString proprio, inicio;
    QString chave, falta;
    QByteArray corpo;
    QString chaveCodigo;
    bool codigoTopo = false;        // the reply's top-level member, else the value found
    QString identificador, chaveLog;
    bool repeteInicio = false;
    QString falhaTexto;             // "%1": the reply
    std::function<void(const QString &)> grava;
};

bool TF_IntegracaoMonitoramentoViagens::consulta(double idApi, const QString &recurso, const Consulta &c)
{
    exibirLog(c.inicio, kPreto);
    verificaRecurso(idApi, recurso, c.proprio, true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    if (!urlComChave(c.chave, c.falta, url))
        return false;
    try {
        if (!c.ajudante && !c.limpaAposResposta)
            vMsgRetorno.clear();
        const orvik::HttpResponse r = executa("GET", url, "{}", true);
        const QString resposta = QString::fromUtf8(r.body);
        const QJsonObject o = objetoResposta(r.body, true);
        if (c.limpaAposResposta)
            vMsgRetorno.clear();
        ValidaStatusRetorno(r.status);
        if (c.ajudante)
            GravaLogIntegracao(recurso, tlConsulta, idApi, r.status, c.chaveLog, url, resposta, c.identificador);
        QString codigo = getCamposJsonString(resposta, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            exibirLog(c.naoEncontrado, c.corNaoEncontrado);
            return c.registra();
        }
        exibirLog(c.encontrado, c.corEncontrado);
        if (c.ajudante) {
            codigo = topo(o, QStringLiteral("codigo"));
            if (codigo.isEmpty())
                throw orvik::Error(QStringLiteral("codigo"));
        } else {
            vMsgRetorno = QStringLiteral("Sucesso");
            GravaLogIntegracao(recurso, tlConsulta, idApi, r.status, c.chaveLog, url, resposta, c.identificador);
        }
        if (c.grava)
            c.grava(codigo);
        return true;
    } catch (const std::exception &) {
        vStatusCode = m_status;
        vRecurso = c.proprio;
        vJsonEnvio = c.envioFalha;
        vIdentificador = c.identificador;
        if (!c.ajudante)
            vMsgRetorno = QStringLiteral("Falha");
        exibirLog(c.falhaBusca.arg(QString::fromUtf8(m_resposta)), kVermelho);
        throw;
    }
}

bool TF_IntegracaoMonitoramentoViagens::cadastra(double idApi, const QString &recurso, const Cadastro &c)
{
    exibirLog(c.inicio, kPreto);
    verificaRecurso(idApi, recurso, c.proprio, true);
    const QString envio = QString::fromUtf8(c.corpo);
    QString erro;
    try {
        if (!c.ajudante && !c.limpaAposResposta)
            vMsgRetorno.clear();
        const orvik::HttpResponse r =
            executa("POST", Q_ParametrosIntegracao->FieldByName("RECURSO").AsString(), c.corpo, true);
        const QString resposta = QString::fromUtf8(r.body);
        const QJsonObject o = objetoResposta(r.body, true);
        if (c.limpaAposResposta)
            vMsgRetorno.clear();
        if (c.erroArray)
            erro = arrayTexto(o, QStringLiteral("error"));
        if (c.ajudante)
            GravaLogIntegracao(recurso, tlInclusao, idApi, r.status, c.chaveLog, envio, resposta, c.identificador);
        if (!c.erroArray)
            erro = getCamposJsonString(resposta, QStringLiteral("error"));
        const QString codigo = getCamposJsonString(resposta, c.chaveCodigo);
        if (!codigo.isEmpty()) {
            if (c.grava)
                c.grava(codigo);
            if (!c.ajudante) {
                vMsgRetorno = QStringLiteral("Sucesso");
                GravaLogIntegracao(recurso, tlInclusao, idApi, r.status, c.chaveLog, envio, resposta,
                                   c.identificador);
            }
            exibirLog(c.sucesso, kVerde);
        } else {
            exibirLog(tr("Falha! ") + erro, kVermelho);
            if (!c.ajudante) {
                vErro = true;
                vMsgRetorno = QStringLiteral("Falha");
            }
            GravaLogIntegracao(recurso, tlInclusao, idApi, 999, c.chaveLogFalha, envio, resposta, c.identificador);
        }
        return true;
    } catch (const std::exception &) {
        exibirLog(c.falhaEnvio.arg(erro), kVermelho);
        orvik::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::atualiza(double idApi, const QString &recurso, const Atualizacao &a)
{
    exibirLog(a.inicio, kPreto);
    verificaRecurso(idApi, recurso, a.proprio, true);
    QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    if (!urlComChave(a.chave, a.falta, url))
        return false;
    try {
        const orvik::HttpResponse r = executa("PUT", url, a.corpo, true);
        if (r.status == 200) {
            const QString resposta = QString::fromUtf8(r.body);
            a.grava(a.codigoTopo ? topo(objetoResposta(r.body, true), a.chaveCodigo)
                                 : getCamposJsonString(resposta, a.chaveCodigo));
            GravaLogIntegracao(recurso, tlAlteracao, idApi, r.status, a.chaveLog, QString::fromUtf8(a.corpo),
                               resposta, a.identificador);
            if (a.repeteInicio)
                exibirLog(a.inicio, kPreto);
        }
        return true;
    } catch (const std::exception &) {
        vStatusCode = m_status;
        vRecurso = recurso;
        vJsonEnvio = QString::fromUtf8(a.corpo);
        vIdentificador = textoRomaneio();
        exibirLog(a.falhaTexto.arg(QString::fromUtf8(m_resposta)), kVermelho);
        orvik::Abort();
    }
}

void TF_IntegracaoMonitoramentoViagens::gravaCodigoVeiculo(const QString &codigo)
{
    Query q;
    q.SQL.Assign({"UPDATE ORVIK_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :CODIGO",
                  "WHERE CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO"});
    q.ParamByName("CODIGO").SetAsString(codigo);
    q.ParamByName("CODIGO_EQUIPAMENTO").SetAsFloat(Q_Romaneio->FieldByName("codigo_veiculo").AsFloat());
    q.ExecSQL();
}

void TF_IntegracaoMonitoramentoViagens::gravaCodigoFuncionario(const QString &codigo, const QString &idEntidade)
{
    Query q;
    q.SQL.Assign({"UPDATE ORVIK_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = :CODIGO", "WHERE ID_ENTIDADE = :ID_ENTIDADE"});
    q.ParamByName("CODIGO").SetAsString(codigo);
    q.ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade.toDouble());
    q.ExecSQL();
}

// ---------------------------------------------------------------- the vehicle

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(double idApi, const QString &recurso)
{
    const QString placa = campo(Q_Romaneio, "placa_veiculo");
    Consulta c;
    c.proprio = QStringLiteral("BuscarVeiculo");
    c.inicio = tr("Buscando veículo");
    c.chave = placa;
    c.falta = tr("Atenção, placa do veículo não informada no romaneio %1").arg(textoRomaneio());
    c.identificador = QStringLiteral("BuscarVeiculo Placa: ") + placa;
    c.chaveLog = textoRomaneio();
    c.encontrado = tr("Veículo encontrado, iniciando atualização do veículo");
    c.corEncontrado = kVerde;
    c.naoEncontrado = tr("Veículo não encontrado, iniciando inclusão do veículo");
    c.corNaoEncontrado = kPreto;
    c.falhaBusca = tr("Atenção! Falha na Busca de Veículo - %1");
    c.limpaAposResposta = true;
    c.grava = [this](const QString &codigo) { gravaCodigoVeiculo(codigo); };
    c.registra = [&] { return EnviarVeiculoTrafegus(idApi, QStringLiteral("EnviarVeiculo")); };
    return consulta(idApi, recurso, c);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(double idApi, const QString &recurso)
{
    const QString placa = campo(Q_Romaneio, "placa_veiculo");
    Cadastro c;
    c.proprio = QStringLiteral("EnviarVeiculo");
    c.inicio = tr("Enviando veículo");
    c.corpo = cadastro(QStringLiteral("veiculo"), {{QStringLiteral("placa"), placa},
                                                    {QStringLiteral("tipo_veiculo"), campo(Q_Romaneio, "tipo_rodado")}});
    c.chaveCodigo = QStringLiteral("codigo_veiculo");
    c.identificador = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    c.chaveLog = textoRomaneio();
    c.chaveLogFalha = QStringLiteral("Romaneio: ") + textoRomaneio();
    c.sucesso = tr("Veículo enviado com sucesso!");
    c.falhaEnvio = tr("Atenção! Falha no Envio de Veículo - %1");
    c.limpaAposResposta = true;
    c.grava = [this](const QString &codigo) { gravaCodigoVeiculo(codigo); };
    return cadastra(idApi, recurso, c);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(double idApi, const QString &recurso)
{
    const QString placa = campo(Q_Romaneio, "placa_veiculo");
    Atualizacao a;
    a.proprio = QStringLiteral("AtualizarVeiculo");
    a.inicio = tr("Atualizando veículo");
    a.chave = placa;
    a.falta = tr("Atenção, placa do veículo não informada no romaneio %1").arg(textoRomaneio());
    a.corpo = objeto({{QStringLiteral("placa"), placa}, {QStringLiteral("tipo_veiculo"), campo(Q_Romaneio, "tipo_rodado")}});
    a.chaveCodigo = QStringLiteral("codigo");
    a.identificador = placa;
    a.chaveLog = textoRomaneio();
    a.repeteInicio = true;
    a.falhaTexto = tr("Atenção! Falha na Atualização do Veículo - %1");
    a.grava = [this](const QString &codigo) { gravaCodigoVeiculo(codigo); };
    return atualiza(idApi, recurso, a);
}

// ---------------------------------------------------------------- the driver

bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(double idApi, const QString &recurso)
{
    const QString entidade = campo(Q_Romaneio, "id_entidade_motorista");
    Consulta c;
    c.proprio = QStringLiteral("BuscarMotorista");
    c.inicio = tr("Buscando motorista");
    c.chave = campo(Q_Romaneio, "cpf_cnpj_motorista");
    c.falta = tr("Atenção, CPF do motorista não informado no romaneio %1").arg(textoRomaneio());
    c.identificador = QStringLiteral("BuscarMotorista Romaneio: ") + textoRomaneio();
    c.chaveLog = entidade;
    c.encontrado = tr("Motorista encontrado, iniciando atualização do motorista");
    c.corEncontrado = kVerde;
    c.naoEncontrado = tr("Motorista não encontrado, iniciando inclusão do motorista");
    c.corNaoEncontrado = kPreto;
    c.falhaBusca = tr("Atenção! Falha na Busca de Motorista - %1");
    c.grava = [this, entidade](const QString &codigo) { gravaCodigoFuncionario(codigo, entidade); };
    c.registra = [&] { return EnviarMotorista(idApi, QStringLiteral("EnviarMotorista")); };
    return consulta(idApi, recurso, c);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(double idApi, const QString &recurso)
{
    const QString entidade = campo(Q_Romaneio, "id_entidade_motorista");
    Cadastro c;
    c.proprio = QStringLiteral("EnviarMotorista");
    c.inicio = tr("Enviando Motorista");
    c.corpo = cadastro(QStringLiteral("motorista"),
                       {{QStringLiteral("cpf_motorista"), campo(Q_Romaneio, "cpf_cnpj_motorista")},
                        {QStringLiteral("nome"), campo(Q_Romaneio, "nome")}});
    c.chaveCodigo = QStringLiteral("codigo_motorista");
    c.identificador = QStringLiteral("EnviarMotorista Romaneio: ") + textoRomaneio();
    c.chaveLog = c.chaveLogFalha = entidade;
    c.sucesso = tr("Motorista enviado com sucesso!");
    c.falhaEnvio = tr("Atenção! Falha no Envio do Motorista - %1");
    c.grava = [this, entidade](const QString &codigo) { gravaCodigoFuncionario(codigo, entidade); };
    return cadastra(idApi, recurso, c);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(double idApi, const QString &recurso)
{
    const QString entidade = campo(Q_Romaneio, "id_entidade_motorista");
    Atualizacao a;
    a.proprio = QStringLiteral("AtualizarMotorista");
    a.inicio = tr("Atualizando motorista");
    a.chave = campo(Q_Romaneio, "id_motorista_trafegus");
    a.falta = tr("Atenção, código Trafegus do motorista não informado no romaneio %1").arg(textoRomaneio());
    a.corpo = objeto({{QStringLiteral("cpf_motorista"), campo(Q_Romaneio, "cpf_cnpj_motorista")},
                      {QStringLiteral("nome"), campo(Q_Romaneio, "nome")}});
    a.chaveCodigo = QStringLiteral("codigo");
    a.codigoTopo = true;
    a.identificador = textoRomaneio();
    a.chaveLog = entidade;
    a.repeteInicio = true;
    a.falhaTexto = tr("Atenção! Falha na Atualização do Motorista - %1");
    a.grava = [this, entidade](const QString &codigo) { gravaCodigoFuncionario(codigo, entidade); };
    return atualiza(idApi, recurso, a);
}

// ---------------------------------------------------------------- the delivery assistant

bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(double idApi, const QString &recurso)
{
    const QString entidade = campo(Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
    Consulta c;
    c.proprio = QStringLiteral("BuscarAjudante");
    c.inicio = tr("Buscando Ajudante");
    c.chave = campo(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
    c.falta = tr("Atenção, CPF do ajudante não informado no romaneio %1").arg(textoRomaneio());
    c.identificador = QStringLiteral("BuscarAjudante Romaneio:") + textoRomaneio();
    c.chaveLog = entidade;
    c.encontrado = tr("Ajudante encontrado, iniciando atualização do ajudante");
    c.corEncontrado = kPreto;
    c.naoEncontrado = tr("Ajudante não encontrado, iniciando inclusão do ajudante");
    c.corNaoEncontrado = kVerde;
    c.falhaBusca = tr("Atenção! Falha na Busca do Ajudante - %1");
    c.envioFalha = QStringLiteral("{}");
    c.ajudante = true;
    c.grava = [this, entidade](const QString &codigo) { gravaCodigoFuncionario(codigo, entidade); };
    c.registra = [&] { return EnviarAjudante(idApi, QStringLiteral("EnviarAjudante")); };
    return consulta(idApi, recurso, c);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(double idApi, const QString &recurso)
{
    const QString entidade = campo(Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
    Cadastro c;
    c.proprio = QStringLiteral("EnviarAjudante");
    c.inicio = tr("Enviando ajudante");
    c.corpo = cadastro(QStringLiteral("ajudante"),
                       {{QStringLiteral("cpf_ajudante"), campo(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador")},
                        {QStringLiteral("nome"), campo(Q_BuscaAjudanteRomaneio, "entregador_nome")}});
    c.chaveCodigo = QStringLiteral("codigo_embarcador");
    c.erroArray = false;
    c.identificador = QStringLiteral("EnviarAjudante Romaneio: ") + textoRomaneio();
    c.chaveLog = c.chaveLogFalha = entidade;
    c.sucesso = tr("Ajudante enviado com sucesso!");
    c.falhaEnvio = tr("Atenção! Falha no Envio do Ajudante - %1");
    c.ajudante = true;
    c.grava = [this, entidade](const QString &codigo) { gravaCodigoFuncionario(codigo, entidade); };
    return cadastra(idApi, recurso, c);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(double idApi, const QString &recurso)
{
    const QString cpf = campo(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
    const QString entidade = campo(Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
    Atualizacao a;
    a.proprio = QStringLiteral("AtualizarAjudante");
    a.inicio = tr("Atualizando judante");
    a.chave = cpf;
    a.falta = tr("Atenção, CPF do ajudante não informado no romaneio %1").arg(textoRomaneio());
    a.corpo = objeto({{QStringLiteral("cpf_ajudante"), cpf},
                      {QStringLiteral("nome"), campo(Q_BuscaAjudanteRomaneio, "entregador_nome")}});
    a.chaveCodigo = QStringLiteral("codigo_embarcador");
    a.codigoTopo = true;
    a.identificador = textoRomaneio();
    a.chaveLog = entidade;
    a.falhaTexto = tr("Atenção! Falha na Atualização do Ajudante - %1");
    a.grava = [this, entidade](const QString &codigo) { gravaCodigoFuncionario(codigo, entidade); };
    return atualiza(idApi, recurso, a);
}

// ---------------------------------------------------------------- the carrier

bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(double idApi, const QString &recurso)
{
    Q_InserirViagemTrafegus->Close();
    Q_InserirViagemTrafegus->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
    Q_InserirViagemTrafegus->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
    Q_InserirViagemTrafegus->Open();
    const QString cnpj = campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    Consulta c;
    c.proprio = QStringLiteral("BuscarTransportador");
    c.inicio = tr("Buscando Transportador");
    c.chave = cnpj;
    c.falta = tr("Atenção, CNPJ do transportador não informado no romaneio %1").arg(textoRomaneio());
    c.identificador = QStringLiteral("BuscarTransportador Romaneio: ") + textoRomaneio();
    c.chaveLog = cnpj;
    c.encontrado = tr("Transportador encontrado");
    c.corEncontrado = kVerde;
    c.naoEncontrado = tr("Transportador não encontrado, iniciando inclusão do transportador");
    c.corNaoEncontrado = kVerde;
    c.falhaBusca = tr("Atenção! Falha na Busca do Transportador - %1");
    c.envioFalha = QStringLiteral("{}");
    c.registra = [&] { return EnviarTransportador(idApi, QStringLiteral("EnviarTransportador")); };
    return consulta(idApi, recurso, c);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(double idApi, const QString &recurso)
{
    const QString cnpj = campo(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    const QString razao = campo(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
    Cadastro c;
    c.proprio = QStringLiteral("EnviarTransportador");
    c.inicio = tr("Enviando Transportador");
    c.corpo = cadastro(QStringLiteral("transportador"), {{QStringLiteral("documento_transportador"), cnpj},
                                                          {QStringLiteral("tipo_pessoa"), QStringLiteral("pjur")},
                                                          {QStringLiteral("nome"), razao},
                                                          {QStringLiteral("razao_social"), razao}});
    c.chaveCodigo = QStringLiteral("codigo_transportador");
    c.erroArray = false;
    c.identificador = QStringLiteral("EnviarTransportador Romaneio: ") + textoRomaneio();
    c.chaveLog = c.chaveLogFalha = cnpj;
    c.sucesso = tr("Transportador enviado com sucesso!");
    c.falhaEnvio = tr("Atenção! Falha no Envio do Transportador - %1");
    return cadastra(idApi, recurso, c);
}

// ---------------------------------------------------------------- trip insertion

void TF_IntegracaoMonitoramentoViagens::escreveLugar(JsonStreamWriter &w, Query *q, const QString &cidade,
                                                     const QString &uf, const QString &latitude,
                                                     const QString &longitude)
{
    auto f = [&](const QString &nome) { return q->IsEmpty() ? QString() : q->FieldByName(nome).AsString(); };
    w.Member("vloc_descricao", f("NOME_FANTASIA"))
        .Member("logradouro", f("ENDERECO"))
        .Member("complemento", QString())
        .Member("cep", f("CEP"))
        .Member("numero", f("NUMERO"))
        .Member("bairro", f("BAIRRO"))
        .Member("cida_descricao_ibge", f(cidade))
        .Member("sigla_estado", f(uf))
        .Member("pais", QString())
        .Member("refe_latitude", f(latitude))
        .Member("refe_longitude", f(longitude));
}

void TF_IntegracaoMonitoramentoViagens::escreveConhecimento(JsonStreamWriter &w, const QString &numero,
                                                            const QString &valor, double idCte)
{
    w.BeginObject().Member("vlco_numero", numero).Member("vlco_valor", valor).Key("notas_fiscais").BeginArray();
    Q_NFeConhecimentosTrafegus->Close();
    Q_NFeConhecimentosTrafegus->ParamByName("ID_CTE").SetAsFloat(idCte);
    Q_NFeConhecimentosTrafegus->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
    Q_NFeConhecimentosTrafegus->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
    Q_NFeConhecimentosTrafegus->Open();
    for (; !Q_NFeConhecimentosTrafegus->Eof(); Q_NFeConhecimentosTrafegus->Next())
        w.BeginObject()
            .Member("vnfi_numero", Q_NFeConhecimentosTrafegus->FieldByName("VNFI_NUMERO").AsString())
            .Member("vnfi_pedido", Q_NFeConhecimentosTrafegus->FieldByName("VNFI_PEDIDO").AsString())
            .Member("vnfi_valor", Q_NFeConhecimentosTrafegus->FieldByName("VNFI_VALOR").AsString())
            .EndObject();
    w.EndArray().EndObject();
}

QByteArray TF_IntegracaoMonitoramentoViagens::DocumentoViagem()
{
    auto abre = [&](Query *q) {
        q->Close();
        q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
        q->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
        q->Open();
    };
    abre(Q_InserirViagemTrafegus);
    abre(Q_VeiculoTrafegus);
    abre(Q_MotoristaTrafegus);
    Q_OrigemEmpresaTrafegus->Close();
    Q_OrigemEmpresaTrafegus->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
    Q_OrigemEmpresaTrafegus->Open();
    abre(Q_ClienteUltimaEntregaTrafegus);

    const QDateTime agora = QDateTime::currentDateTime();
    JsonStreamWriter w(2);
    w.BeginObject().Key("viagem").BeginArray().BeginObject();
    for (Query *v = Q_InserirViagemTrafegus; !v->Eof(); v->Next()) {
        w.Member("viag_codigo_externo", v->FieldByName("VIAG_CODIGO_EXTERNO").AsString())
            .Member("viag_ttra_codigo", v->FieldByName("VIAG_TTRA_CODIGO").AsString())
            .Member("viag_pgpg_codigo", v->FieldByName("VIAG_PGPG_CODIGO").AsString())
            .Member("documento_transportador", v->FieldByName("DOCUMENTO_TRANSPORTADOR").AsString())
            .Member("viag_valor_carga", pontoDecimal(v->FieldByName("VIAG_VALOR_CARGA").AsString()));
        w.Key("veiculos").BeginArray();
        for (Q_VeiculoTrafegus->First(); !Q_VeiculoTrafegus->Eof(); Q_VeiculoTrafegus->Next())
            w.BeginObject().Member("placa", Q_VeiculoTrafegus->FieldByName("PLACA").AsString()).EndObject();
        w.EndArray().Key("motoristas").BeginArray();
        for (Q_MotoristaTrafegus->First(); !Q_MotoristaTrafegus->Eof(); Q_MotoristaTrafegus->Next())
            w.BeginObject().Member("cpf_moto", Q_MotoristaTrafegus->FieldByName("CPF_MOTO").AsString()).EndObject();
        w.EndArray();
        w.Key("viag_previsao_inicio").DateTime(agora.addSecs(600));
        w.Key("viag_previsao_fim").DateTime(agora.addSecs(24 * 3600));
        Q_Romaneio->First();
        w.Member("coordenadas", campo(Q_Romaneio, "polyline_roteirizador"));

        w.Key("origem").BeginObject();
        escreveLugar(w, Q_OrigemEmpresaTrafegus, QStringLiteral("CIDADE"), QStringLiteral("UF"),
                     QStringLiteral("REFE_LATITUDE"), QStringLiteral("REFE_LONGITUDE"));
        w.EndObject();

        w.Key("locais").BeginArray();
        abre(Q_LocalEntregaTrafegus);
        for (; !Q_LocalEntregaTrafegus->Eof(); Q_LocalEntregaTrafegus->Next()) {
            w.BeginObject();
            escreveLugar(w, Q_LocalEntregaTrafegus, QStringLiteral("CODIGO_MUNICIPIO_IBGE"), QStringLiteral("ESTADO"),
                         QStringLiteral("LATITUDE"), QStringLiteral("LONGITUDE"));
            Q_ConhecimentosTrafegus->Close();
            Q_ConhecimentosTrafegus->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
            Q_ConhecimentosTrafegus->ParamByName("CODIGO_EMPRESA").SetAsInteger(vCodigoEmpresa);
            Q_ConhecimentosTrafegus->ParamByName("CODIGO_CLIENTE")
                .SetAsFloat(Q_LocalEntregaTrafegus->FieldByName("CODIGO_CLIENTE").AsFloat());
            Q_ConhecimentosTrafegus->Open();
            if (!Q_ConhecimentosTrafegus->IsEmpty()) {
                w.Key("conhecimentos").BeginArray();
                for (; !Q_ConhecimentosTrafegus->Eof(); Q_ConhecimentosTrafegus->Next())
                    escreveConhecimento(w, Q_ConhecimentosTrafegus->FieldByName("NUMERO_DOCUMENTO").AsString(),
                                        Q_ConhecimentosTrafegus->FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL").AsString(),
                                        Q_ConhecimentosTrafegus->FieldByName("ID_CTE").AsFloat());
                w.EndArray();
            }
            w.EndObject();
        }
        w.EndArray();

        w.Key("destino").BeginObject();
        escreveLugar(w, Q_ClienteUltimaEntregaTrafegus, QStringLiteral("CODIGO_MUNICIPIO_IBGE"),
                     QStringLiteral("ESTADO"), QStringLiteral("LATITUDE"), QStringLiteral("LONGITUDE"));
        abre(Q_ConhecimentoUltimaEntregaTrafegus);
        if (!Q_ConhecimentoUltimaEntregaTrafegus->IsEmpty()) {
            w.Key("conhecimentos").BeginArray();
            escreveConhecimento(w, Q_ConhecimentoUltimaEntregaTrafegus->FieldByName("NUMERO_DOCUMENTO").AsString(),
                                Q_ConhecimentoUltimaEntregaTrafegus->FieldByName("VALOR_PRESTACAO_SERVICO_TOTAL")
                                    .AsString(),
                                Q_ConhecimentoUltimaEntregaTrafegus->FieldByName("ID_CTE").AsFloat());
            w.EndArray();
        }
        w.EndObject();
    }
    w.EndObject().EndArray().EndObject();
    return w.Text();
}

bool TF_IntegracaoMonitoramentoViagens::InserirViagem(double idApi, const QString &recurso)
{
    exibirLog(tr("Enviando Viagem"), kPreto);
    verificaRecurso(idApi, recurso, QStringLiteral("InserirViagem"), true);
    const QString url = Q_ParametrosIntegracao->FieldByName("RECURSO").AsString();
    const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + textoRomaneio();
    const QByteArray documento = DocumentoViagem();
    const QString envio = QString::fromUtf8(documento);
    vMsgRetorno.clear();
    QString mensagem;
    try {
        const orvik::HttpResponse r = executa("POST", url, documento, true);
        const QJsonObject o = objetoResposta(r.body, true);
        ValidaStatusRetorno(r.status);
        mensagem = arrayTexto(o, QStringLiteral("mensagem"));
        const QString viagem = getCamposJsonString(QString::fromUtf8(r.body), QStringLiteral("cod_viagem"));
        if (!viagem.isEmpty()) {
            vStatusCode = r.status;
            atualizaRomaneio(QStringLiteral("STATUS_MONITORAMENTO = '1', ID_VIAGEM_TRAFEGUS = :V0"), {viagem});
            exibirLog(tr("Viagem enviado com sucesso!"), kVerde);
            vMsgRetorno = QStringLiteral("Sucesso");
            vViagemFaturada = true;
            GravaLogIntegracao(recurso, tlInclusao, idApi, r.status, textoRomaneio(), envio, QString::fromUtf8(r.body),
                               identificador);
        } else {
            exibirLog(mensagem, kVermelho);
            vErro = true;
            vMsgRetorno = QStringLiteral("Falha");
            GravaLogIntegracao(recurso, tlInclusao, idApi, 999, textoRomaneio(), envio, QString::fromUtf8(r.body),
                               identificador);
        }
        return true;
    } catch (const std::exception &) {
        vStatusCode = m_status;
        vRecurso = QStringLiteral("enviarViagem");
        vJsonEnvio = envio;
        vIdentificador = identificador;
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(tr("Atenção! Falha no Envio de Viagem - %1").arg(mensagem), kVermelho);
        throw;
    }
}
