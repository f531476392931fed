// The trip send over the fleet-tracking SOAP service. Numbers go on the wire
// and into the copies with "." as they are written; nothing switches the
// process-wide decimal separator.
#include "logistics/monitoring/U_IntegracaoMonitoramento.h"

#include "bindings/ravex/Ravex.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Secret.h"
#include "framework/routines/U_ORVIK.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTimeZone>
#include <limits>

namespace rv = orvik::bindings::WSIntegracaoRavex;
using orvik::Query;
using orvik::soap::Decimal;

namespace orvik::logistics {

namespace {

// Looks every text up under one fixed translation context, so the free functions here can
// translate without belonging to a QObject.
QString tr(const char *texto) { return QCoreApplication::translate("U_IntegracaoMonitoramento", texto); }

// These are namespace names, compared character by character and never fetched, so the least
// change in spelling makes a different namespace.
const QString kSoapEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The company's parameters of the send; `mensagem` tells why it cannot go
// (empty with -1: the company does not use this layout).
struct Parametros {
    // Turns true only when the company has a parameter row, its monitoring flag is 1 and its
    // layout is "R". The checks after that leave it true and fill `mensagem` instead, so both
    // fields are needed to decide on a send.
    bool ativo = false;
    QString url, usuario, senha, codigoCancelamento;
    QString mensagem;

    // False when nothing may be sent; `saida` then holds why (empty for another layout).
    bool podeEnviar(QString &saida) const
    {
        // `saida` is overwritten on each call, so a send that may go ahead starts with an empty
        // message. When `ativo` is false, `mensagem` was never filled, which is how the callers
        // come to return -1 without any text.
        saida = mensagem;
        return ativo && mensagem.isEmpty();
    }
};

// Reads the company's row and stops at the first setting that is missing, in the order address,
// user, password, environment setting. `mensagem` therefore names one problem at a time; with two
// settings missing, the second shows up only once the first is filled in.
Parametros LeParametros(int empresa)
{
    Parametros p;
    Query q;
    q.SQL.SetText(QStringLiteral(
        "SELECT /*PRG# 5201*/ utiliza_monitoramento_viagem, web_service_host, web_service_url, web_service_usuario, "
        "web_service_senha, caminho_exportacao_xml, codigo_cancelamento, tipo_monitoramento, layout_integracao "
        "FROM orvik_ven.parametros WHERE codigo_empresa = :codigo_empresa"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(empresa);
    q.Open();
    // No row, another flag value or another layout returns the default object: inactive and
    // without a message. The settings are not looked at then, so such a company gets no complaint
    // about an address it does not need.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).AsInteger() != 1 ||
        q.FieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).AsString() != QLatin1String("R"))
        return p;
    p.ativo = true;
    p.url = q.FieldByName(QStringLiteral("WEB_SERVICE_URL")).AsString().trimmed();
    p.usuario = q.FieldByName(QStringLiteral("WEB_SERVICE_USUARIO")).AsString();
    // The test for a missing password further down looks at this decrypted text, not at the stored
    // column.
    p.senha = DecryptStored(q.FieldByName(QStringLiteral("WEB_SERVICE_SENHA")).AsString());
    p.codigoCancelamento = q.FieldByName(QStringLiteral("CODIGO_CANCELAMENTO")).AsString();
    if (p.url.isEmpty())
        p.mensagem = tr("URL do webservice não está parametrizado!");
    else if (p.usuario.isEmpty())
        p.mensagem = tr("O Usuário do webservice não está parametrizado!");
    else if (p.senha.isEmpty())
        p.mensagem = tr("A Senha do webservice não está parametrizado!");
    else if (qEnvironmentVariable("ORVIK_RAVEX_URL").trimmed().isEmpty())
        // The endpoint is the company's, but the namespace and SOAP action come
        // from this setting: left at its placeholder, every call would be refused.
        p.mensagem = tr("O serviço de monitoramento de viagens não está configurado nesta instalação: "
                        "informe em ORVIK_RAVEX_URL o endereço do serviço, que dá o espaço de nomes e a ação SOAP.");
    return p;
}

// An exact decimal from a column read as text; 0 for null or a text that is no number.
std::unique_ptr<Decimal> Exato(const Query &q, const char *coluna)
{
    // The column is read as text so that the digits never pass through a double. "12,5" is turned
    // into "12.5" before the check, and whatever fails the check becomes "0", so the pointer
    // returned is never null and the member always has a number.
    QString t = q.FieldByName(QLatin1String(coluna)).AsString().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::make_unique<Decimal>(Decimal::IsValid(t) ? t : QStringLiteral("0"));
}

// Builds a new object on each call because every contract member owns its own Decimal through a
// unique_ptr; one shared zero could not be assigned to several members.
std::unique_ptr<Decimal> Zero() { return std::make_unique<Decimal>(); }

// A sum written with one decimal, as the trip's and deliveries' totals are.
std::unique_ptr<Decimal> UmaCasa(double valor)
{
    // QString::number ignores the locale and writes a point, so 1234.56 gives "1234.6" on every
    // machine. Callers pass the finished sum, which is thus rounded just once.
    return std::make_unique<Decimal>(QString::number(valor, 'f', 1));
}

// A local date and time from the database, given to the service as UTC.
std::unique_ptr<soap::DateTime> DataUtc(const QDateTime &local)
{
    if (!local.isValid())
        return nullptr;
    // The clock time is relabelled, not converted: 14:07 in the database goes out as 14:07 UTC.
    // Using toUTC() here would shift every time by the machine's offset. An invalid date has
    // already returned a null pointer, which the XML copy shows as an empty element.
    return soap::MakeDateTime(QDateTime(local.date(), local.time(), QTimeZone::utc()));
}

QDateTime Data(const Query &q, const char *coluna)
{
    const auto &f = q.FieldByName(QLatin1String(coluna));
    // A null column becomes an invalid QDateTime. DataUtc and the isValid() tests of the callers
    // rely on that to tell "no date" from a real one.
    return f.IsNull() ? QDateTime() : f.AsDateTime();
}

qint32 Inteiro(const QString &texto)
{
    bool ok = false;
    // Parsed as 64 bits first, so that a number too large for the field is noticed and gives 0
    // instead of a wrapped value. " 3 " gives 3; "A1", an empty text and "3000000000" all give 0.
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok && v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max() ? qint32(v) : 0;
}

// The load itself unless it has transshipment loads, and its transshipment loads.
const char *const kCargas =
    "SELECT r.sequencial_romaneio FROM orvik_ven.romaneio r "
    "WHERE (r.sequencial_romaneio = :romaneio AND COALESCE(r.possui_romaneio_transbordo, 0) = 0) "
    "   OR (r.sequencial_romaneio_mestre = :romaneio AND r.transbordo_carga = 1)";

// The inner joins make the region, the company's postal code and its city mandatory: if one is
// missing the query returns no row and PreencheViagem refuses the trip. Driver, phone and weighing
// are left joins, so a load without them is still sent, with those members blank or zero. The
// weight is cast to text for Exato.
const QString kViagem = QStringLiteral(
    "SELECT /*PRG# 5201*/ r.sequencial_romaneio, e.cgc, r.sequencial_transportadora, ci.codigo_municipio_ibge, "
    "  r.sequencial_regiao_venda, rv.nome AS nome_regiao, pa.temperatura_minima, pa.temperatura_maxima, "
    "  f.nome AS nome_motorista, en.fone AS fone_motorista, r.placa_veiculo, pa.tipo_monitoramento, "
    "  CAST(pe.peso_bruto AS text) AS peso_bruto "
    "FROM orvik_ven.romaneio r "
    "JOIN orvik_fis.empresa e ON e.codigo_empresa = r.codigo_empresa "
    "JOIN orvik_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa "
    "JOIN orvik_fin.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda "
    "JOIN orvik_fin.cep c ON c.cep = e.cep "
    "JOIN orvik_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "LEFT JOIN orvik_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista "
    "LEFT JOIN orvik_ven.entidade en ON en.id_entidade = f.id_entidade "
    "LEFT JOIN orvik_pec.pesagem pe ON pe.id_pesagem = r.id_pesagem "
    "WHERE r.sequencial_romaneio = :romaneio AND r.codigo_empresa = :codigo_empresa");

// One delivery per delivery place, or per client ("C" + code) for orders without one.
QString SqlEntregas()
{
    // `chave` separates the two kinds of delivery: place 15 gives "15", client 15 without a place
    // gives "C15", so they never merge. A loading order that is not all digits counts as null and
    // ends as 0. ORDER BY 9 means the ninth column, `sequencia`, so inserting a column before it
    // changes the delivery order. The window MAX gives every row the latest delivery date of the
    // whole trip. %1 takes kCargas, which brings in the :romaneio parameter.
    return QStringLiteral(
               "WITH base AS ( "
               "  SELECT CASE WHEN pd.sequencial_local_entrega IS NOT NULL THEN CAST(pd.sequencial_local_entrega AS text) "
               "              ELSE 'C' || pd.codigo_cliente END AS chave, "
               "    CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.codigo_local ELSE cl.cgc END AS codigo, "
               "    CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN concat_ws(' ', le.endereco, le.numero) "
               "         ELSE concat_ws(' ', cl.endereco, cl.numero) END AS endereco, "
               "    COALESCE(le.bairro, cl.bairro) AS bairro, COALESCE(le.cidade, cl.cidade) AS cidade, "
               "    COALESCE(NULLIF(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.latitude "
               "                         ELSE cl.latitude END, ''), '0') AS latitude, "
               "    COALESCE(NULLIF(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.longitude "
               "                         ELSE cl.longitude END, ''), '0') AS longitude, "
               "    cl.razao_social AS referencia, "
               "    CASE WHEN pd.ordem_carregamento ~ '^[0-9]+$' THEN CAST(pd.ordem_carregamento AS numeric) END AS sequencia, "
               "    COALESCE(pd.data_entrega, ns.data_saida) AS data_entrega, "
               "    pd.codigo_cliente, COALESCE(pd.sequencial_local_entrega, 0) AS sequencial_local_entrega "
               "  FROM orvik_mat.nota_saida ns "
               "  JOIN orvik_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido "
               "  JOIN orvik_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente "
               "  LEFT JOIN orvik_fin.local_entrega le ON le.sequencial_local_entrega = pd.sequencial_local_entrega "
               "  WHERE ns.situacao = 'I' AND pd.sequencial_romaneio IN (%1)) "
               "SELECT /*PRG# 5201*/ chave, MAX(codigo) AS codigo, MAX(endereco) AS endereco, MAX(bairro) AS bairro, "
               "  MAX(cidade) AS cidade, MAX(latitude) AS latitude, MAX(longitude) AS longitude, "
               "  MAX(referencia) AS referencia, COALESCE(MAX(sequencia), 0) AS sequencia, "
               "  MAX(MAX(data_entrega)) OVER () AS estimativa_inicio, MAX(MAX(data_entrega)) OVER () AS estimativa_fim, "
               "  0 AS cubagem, 0 AS peso, 0 AS valor, MAX(codigo_cliente) AS codigo_cliente, "
               "  MAX(sequencial_local_entrega) AS sequencial_local_entrega, COUNT(*) OVER () AS qtde_reg "
               "FROM base GROUP BY chave ORDER BY 9, chave")
        .arg(QLatin1String(kCargas));
}

// The issued invoices of one delivery: its place, or its client's orders without place.
QString SqlNotas()
{
    // Place 0 stands for "no place", matching the COALESCE to 0 in SqlEntregas; the two queries
    // must keep that convention together. With place 12 the orders for place 12 match, whoever the
    // client is; with place 0 and client 40, only client 40's orders without a place match. The
    // casts give the repeated parameters a definite numeric type.
    return QStringLiteral(
               "SELECT /*PRG# 5201*/ ns.sequencial_nota_saida, 1 AS divisao_empresarial, pd.codigo_representante, "
               "  ns.nota_saida, concat_ws(' ', ns.observacoes_corpo, ns.observacoes_adicionais) AS observacoes, "
               "  CAST(ns.peso_bruto AS text) AS peso, CAST(ns.peso_liquido AS text) AS peso_liquido, cl.razao_social AS referencia, "
               "  CASE WHEN pd.ordem_carregamento ~ '^[0-9]+$' THEN CAST(pd.ordem_carregamento AS numeric) ELSE 0 END "
               "    AS sequencia, "
               "  CAST(ns.valor_total AS text) AS valor, rp.e_mail AS email_vendedor, rp.fone AS fone_vendedor, "
               "  rp.razao_social AS nome_vendedor, ns.serie, "
               "  COALESCE(pd.data_entrega, ns.data_saida) AS estimativa_inicio, "
               "  COALESCE(pd.data_entrega, ns.data_saida) AS estimativa_fim, COUNT(*) OVER () AS qtde_reg "
               "FROM orvik_mat.nota_saida ns "
               "JOIN orvik_ven.pedido pd ON pd.sequencial_pedido = ns.sequencial_pedido "
               "JOIN orvik_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente "
               "LEFT JOIN orvik_fin.representante rp ON rp.codigo_representante = pd.codigo_representante "
               "WHERE ns.situacao = 'I' AND ns.sequencial_romaneio IN (%1) "
               "  AND ((CAST(:sequencial_local_entrega AS numeric) <> 0 "
               "       AND pd.sequencial_local_entrega = CAST(:sequencial_local_entrega AS numeric)) "
               "    OR (CAST(:sequencial_local_entrega AS numeric) = 0 AND pd.sequencial_local_entrega IS NULL "
               "        AND pd.codigo_cliente = CAST(:codigo_cliente AS numeric))) "
               "ORDER BY ns.sequencial_nota_saida")
        .arg(QLatin1String(kCargas));
}

// The invoice's items with, per product of its order, the order items'
// batches (dates, weights, tares) and shipped gross weight.
const QString kItens = QStringLiteral(
    "SELECT /*PRG# 5201*/ p.codigo_produto, p.descricao, CAST(i.peso AS text) AS peso, CAST(i.quantidade AS text) AS quantidade, "
    "  CAST(i.valor_unitario AS text) AS valor_unitario, um.descricao AS unidade, lt.data_fabricacao, lt.data_validade, "
    "  CAST(COALESCE(lt.peso_lotes, 0) AS text) AS peso_lotes, CAST(COALESCE(ex.peso_bruto_expedido, 0) AS text) AS peso_bruto_expedido, "
    "  CAST(COALESCE(NULLIF(lt.tara1, 0), lt.tara2, 0) AS text) AS tara, COUNT(*) OVER () AS qtde_reg "
    "FROM orvik_ven.item_saida_produto i "
    "JOIN orvik_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida AND ns.situacao = 'I' "
    "JOIN orvik_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "LEFT JOIN orvik_mat.unidade_medida um "
    "  ON um.codigo_unidade_medida = COALESCE(i.codigo_unidade_medida, p.codigo_unidade_medida) "
    "LEFT JOIN orvik_ven.embalagem em ON em.codigo_embalagem = p.codigo_embalagem "
    "LEFT JOIN LATERAL ( "
    "  SELECT ROUND(SUM(CASE WHEN upper(ip.modo_embarque) = 'B' THEN COALESCE(ip.quantidade_peso_bruto, 0) "
    "             ELSE COALESCE(ip.quantidade_peso, 0) + CASE WHEN p.tipo_classificacao = 'CCO' THEN 0 ELSE "
    "               COALESCE(ip.quantidade_faturar, 0) * (COALESCE(p.peso_embalagem_individual, 0) * "
    "               COALESCE(p.quantidade_embalagem, 0) + COALESCE(em.peso, 0) + COALESCE(p.tara_producao, 0)) END "
    "             END), 3) AS peso_bruto_expedido "
    "  FROM orvik_ven.item_pedido ip "
    "  WHERE ip.sequencial_pedido = ns.sequencial_pedido AND ip.sequencial_produto = i.sequencial_produto) ex ON true "
    "LEFT JOIN LATERAL ( "
    "  SELECT MIN(le.data_producao) AS data_fabricacao, MIN(le.data_validade) AS data_validade, "
    "    SUM(COALESCE(il.peso, 0)) AS peso_lotes, SUM(le.tara_total) AS tara1, "
    "    ROUND(SUM(COALESCE(le.quantidade, 0) * COALESCE(p.peso_embalagem_individual, 0) + COALESCE(em.peso, 0) "
    "        + COALESCE(p.peso_embalagem_coletiva, 0)), 3) AS tara2 "
    "  FROM orvik_ven.item_pedido ip "
    "  JOIN orvik_ven.item_pedido_lote il ON il.sequencial_item_pedido = ip.sequencial_item_pedido "
    "  LEFT JOIN orvik_pcp.lote_entrada le ON le.id_lote_entrada = il.id_lote_entrada "
    "  WHERE ip.sequencial_pedido = ns.sequencial_pedido AND ip.sequencial_produto = i.sequencial_produto) lt ON true "
    "WHERE i.sequencial_nota_saida = :sequencial_nota_saida "
    "ORDER BY i.sequencial_item_saida_produto");

double Numero(const Query &q, const char *coluna) { return q.FieldByName(QLatin1String(coluna)).AsString().toDouble(); }

// Loads the items of one invoice and hands the finished list over to `nota`. The invoice's number
// must already be set, because the error for too many items quotes it. It opens a query of its
// own, so the caller's position in the invoice list is not disturbed.
void PreencheItens(rv::NotaFiscal &nota, double sequencialNota)
{
    Query q;
    q.SQL.SetText(kItens);
    q.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNota);
    q.Open();
    // `Sequencia` is a quint8, so item 256 would wrap round to 0 and repeat numbers. The count is
    // checked before anything is built, and the exception abandons the whole trip, not just this
    // invoice.
    if (q.RecordCount() > 255)
        throw Error(tr("A nota fiscal %1 tem %2 itens: a viagem aceita no máximo 255 itens por nota.")
                        .arg(nota.Numero())
                        .arg(q.RecordCount()));
    rv::ArrayOfItem itens;
    quint8 sequencia = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        auto it = std::make_unique<rv::Item>();
        it->SetCodigo(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        it->SetDescricao(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        it->PesoUnitario = Exato(q, "PESO");
        it->Quantidade = Exato(q, "QUANTIDADE");
        it->ValorUnitario = Exato(q, "VALOR_UNITARIO");
        // Incremented before use, so items are numbered from 1 in the order of the query, up to
        // the 255 allowed above.
        it->Sequencia = ++sequencia;
        it->SetUnidade(q.FieldByName(QStringLiteral("UNIDADE")).AsString());
        it->CubagemUnitaria = Zero();
        it->PesoLiquidoUnitario = Zero();
        const QDateTime validade = Data(q, "DATA_VALIDADE");
        // Whole days left, with the division cutting towards zero: 36 hours ahead gives 1, 12
        // hours past gives 0, and 48 hours past gives -2. An item without an expiry date also
        // gives 0.
        it->DiasValidade = validade.isValid() ? qint32(QDateTime::currentDateTime().secsTo(validade) / 86400) : 0;
        it->FabricadoEm = DataUtc(Data(q, "DATA_FABRICACAO"));
        it->ValidoAte = DataUtc(validade);
        it->SetLote(QStringLiteral(" "));
        // Built straight from the column without the validity check Exato makes; the query
        // guarantees a number here by turning null into 0 before the cast to text. Keep that
        // COALESCE if the query changes.
        const Decimal pesoLotes(q.FieldByName(QStringLiteral("PESO_LOTES")).AsString());
        // Without batch weight the gross weight is the one computed from the order items. With it,
        // the tare is added to the batches: 100.5 of batches and 2.25 of tare give "102.750". The
        // query takes the batches' own recorded tare and falls back to one worked out from the
        // packaging when that sum is null or zero.
        if (pesoLotes.toDouble() == 0)
            it->PesoTotalBruto = Exato(q, "PESO_BRUTO_EXPEDIDO");
        else
            it->PesoTotalBruto = std::make_unique<Decimal>(
                QString::number(Numero(q, "TARA") + pesoLotes.toDouble(), 'f', 3));
        it->PesoTotalLiquido = Exato(q, "PESO");
        itens.push_back(std::move(it));
    }
    nota.SetItens(std::move(itens));
}

} // namespace

// The text becomes the name of the operation element in the XML copy, so it is part of the format
// and not a label. Any value other than ImportarViagem yields "CancelarViagem"; a further service
// would need its own branch.
QString NomeServico(TServico s)
{
    return s == TServico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem");
}

// Builds the complete trip in memory by nested reads: one row for the trip, its deliveries, the
// invoices of each delivery and, through PreencheItens, the items of each invoice. Values are
// summed on the way and written to the delivery and the trip once their loops end. It only reads
// the database; it throws when the trip cannot be found or an invoice has too many items, and the
// caller owns the result.
std::unique_ptr<rv::Viagem> PreencheViagem(int empresa, double romaneio)
{
    Query q;
    q.SQL.SetText(kViagem);
    q.ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(empresa);
    q.Open();
    // The message lists several possible causes because the inner joins of the query cannot tell
    // which record was missing. Casting the number to an integer keeps decimals and exponents out
    // of the text.
    if (q.IsEmpty())
        throw Error(tr("Romaneio %1 sem viagem a enviar: romaneio, empresa, região de venda ou cidade da empresa "
                       "não encontrados.")
                        .arg(QString::number(qint64(romaneio))));

    auto v = std::make_unique<rv::Viagem>();
    v->SetIdentificador(q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString());
    v->IdCliente = v->IdEmbarcador = v->IdUnidade = v->IdCooperativa = 0;
    v->SetCNPJUnidade(q.FieldByName(QStringLiteral("CGC")).AsString());
    v->IdTransportadora = qint32(q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsInteger());
    v->SetCodigoOrigem(q.FieldByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).AsString());
    // A single blank is not an empty text: the copy writes it as a text node, whereas an empty
    // string would leave the element without content.
    v->SetOrigem(QStringLiteral(" "));
    v->SetProduto(QStringLiteral(" "));
    v->SetObservacoes(QStringLiteral(" "));
    v->SetCodigoDestino(q.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsString());
    v->SetDestino(q.FieldByName(QStringLiteral("NOME_REGIAO")).AsString());
    v->TemperaturaMinima = qint32(q.FieldByName(QStringLiteral("TEMPERATURA_MINIMA")).AsInteger());
    v->TemperaturaMaxima = qint32(q.FieldByName(QStringLiteral("TEMPERATURA_MAXIMA")).AsInteger());
    v->SetMotorista(q.FieldByName(QStringLiteral("NOME_MOTORISTA")).AsString());
    v->SetFoneMotorista(q.FieldByName(QStringLiteral("FONE_MOTORISTA")).AsString());
    v->SetPlaca(q.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString());
    v->SetTipo(q.FieldByName(QStringLiteral("TIPO_MONITORAMENTO")).AsString());
    // The trip's weight comes from its weighing, and is 0 when there is none. It is not the sum of
    // the deliveries' weights, unlike `Valor` below, which is added up from the invoices.
    v->Peso = Exato(q, "PESO_BRUTO");
    v->Cubagem = Zero();
    v->ViagemPrioritaria = 0;

    Query qe;
    qe.SQL.SetText(SqlEntregas());
    qe.ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
    qe.Open();
    // The statement is set once and run again for each delivery with new values, so its text must
    // not depend on the delivery.
    Query qn;
    qn.SQL.SetText(SqlNotas());

    // These three live outside the delivery loop because they describe the whole trip; the sums
    // declared inside it start again at 0 for each delivery.
    double valorViagem = 0;
    QDateTime inicio, fim;
    rv::ArrayOfEntrega entregas;
    for (qe.First(); !qe.Eof(); qe.Next()) {
        auto en = std::make_unique<rv::Entrega>();
        en->Sequencia = qint16(qe.FieldByName(QStringLiteral("SEQUENCIA")).AsInteger());
        en->SetCodigo(qe.FieldByName(QStringLiteral("CODIGO")).AsString());
        en->SetReferencia(qe.FieldByName(QStringLiteral("REFERENCIA")).AsString());
        en->SetEndereco(qe.FieldByName(QStringLiteral("ENDERECO")).AsString());
        en->SetBairro(qe.FieldByName(QStringLiteral("BAIRRO")).AsString());
        en->SetCidade(qe.FieldByName(QStringLiteral("CIDADE")).AsString());
        en->Latitude = Exato(qe, "LATITUDE");
        en->Longitude = Exato(qe, "LONGITUDE");
        const QDateTime eInicio = Data(qe, "ESTIMATIVA_INICIO"), eFim = Data(qe, "ESTIMATIVA_FIM");
        en->EstimativaInicio = DataUtc(eInicio);
        en->EstimativaFim = DataUtc(eFim);
        en->Cubagem = Zero();
        // Keeps the earliest start and the latest end; the validity test on `inicio` lets the
        // first real date in, as an invalid one cannot be compared usefully. The query now gives
        // all rows the same date, so both ends come out equal. If no delivery has a date, both
        // stay invalid and the trip's estimates become null pointers.
        if (eInicio.isValid() && (!inicio.isValid() || eInicio < inicio))
            inicio = eInicio;
        if (eFim.isValid() && (!fim.isValid() || eFim > fim))
            fim = eFim;

        // Closes the previous delivery's result before the new values are bound, so that Open
        // below runs the statement afresh for this delivery.
        qn.Close();
        qn.ParamByName(QStringLiteral("romaneio")).SetAsFloat(romaneio);
        qn.ParamByName(QStringLiteral("sequencial_local_entrega"))
            .SetAsFloat(qe.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsFloat());
        // Bound for every delivery, though the statement looks at the client only when the place
        // is 0. For a delivery with a place, this is merely the highest client code of its group
        // and does not narrow the invoices.
        qn.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(qe.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat());
        qn.Open();
        double valorEntrega = 0, pesoEntrega = 0;
        rv::ArrayOfNotaFiscal notas;
        for (qn.First(); !qn.Eof(); qn.Next()) {
            auto nf = std::make_unique<rv::NotaFiscal>();
            nf->DivisaoEmpresarial = qint32(qn.FieldByName(QStringLiteral("DIVISAO_EMPRESARIAL")).AsInteger());
            nf->SetCodigoPromotor(QStringLiteral(" "));
            nf->SetCodigoSupervisor(QStringLiteral(" "));
            nf->SetCodigoGerente(QStringLiteral(" "));
            nf->SetCodigoVendedor(qn.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsString());
            nf->Cubagem = Zero();
            nf->EstimativaInicio = DataUtc(Data(qn, "ESTIMATIVA_INICIO"));
            nf->EstimativaFim = DataUtc(Data(qn, "ESTIMATIVA_FIM"));
            nf->SetNumero(qn.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString());
            nf->SetObservacoes(qn.FieldByName(QStringLiteral("OBSERVACOES")).AsString());
            nf->Peso = Exato(qn, "PESO");
            nf->PesoLiquido = Exato(qn, "PESO_LIQUIDO");
            nf->SetReferencia(qn.FieldByName(QStringLiteral("REFERENCIA")).AsString());
            nf->Sequencia = qint16(qn.FieldByName(QStringLiteral("SEQUENCIA")).AsInteger());
            nf->Valor = Exato(qn, "VALOR");
            // The loop goes through pointers to setters and gives each of these nine members one
            // blank. The braced list compiles only while all the setters share the same signature;
            // one with a different parameter type has to be called separately.
            for (auto set : {&rv::NotaFiscal::SetEmailGerente, &rv::NotaFiscal::SetEmailPromotor,
                             &rv::NotaFiscal::SetEmailSupervisor, &rv::NotaFiscal::SetFoneGerente,
                             &rv::NotaFiscal::SetFonePromotor, &rv::NotaFiscal::SetFoneSupervisor,
                             &rv::NotaFiscal::SetNomeGerente, &rv::NotaFiscal::SetNomePromotor,
                             &rv::NotaFiscal::SetNomeSupervisor})
                (nf.get()->*set)(QStringLiteral(" "));
            nf->SetEmailVendedor(qn.FieldByName(QStringLiteral("EMAIL_VENDEDOR")).AsString());
            nf->SetFoneVendedor(qn.FieldByName(QStringLiteral("FONE_VENDEDOR")).AsString());
            nf->SetNomeVendedor(qn.FieldByName(QStringLiteral("NOME_VENDEDOR")).AsString());
            nf->SetTipoOperacao(QStringLiteral("E"));
            // The series is text in the database but a number in the contract: "1" goes out as 1,
            // and a series with letters goes out as 0.
            nf->Serie = Inteiro(qn.FieldByName(QStringLiteral("SERIE")).AsString());
            // Comes after SetNumero because a refusal for too many items names the invoice.
            PreencheItens(*nf, qn.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat());
            // The sums add the unrounded figures, and rounding waits until the end. Two deliveries
            // worth 10.04 each show "10.0", while the trip shows "20.1" from 20.08; the trip total
            // can therefore differ from the sum of the delivery totals as sent.
            pesoEntrega += Numero(qn, "PESO");
            valorEntrega += Numero(qn, "VALOR");
            valorViagem += Numero(qn, "VALOR");
            notas.push_back(std::move(nf));
        }
        en->SetNotasFiscais(std::move(notas));
        // A delivery for which the invoice query finds nothing is still added, with an empty list
        // and "0.0" as value and weight.
        en->Valor = UmaCasa(valorEntrega);
        en->Peso = UmaCasa(pesoEntrega);
        entregas.push_back(std::move(en));
    }
    v->SetEntregas(std::move(entregas));
    v->Valor = UmaCasa(valorViagem);
    v->EstimativaInicio = DataUtc(inicio);
    v->EstimativaFim = DataUtc(fim);
    return v;
}

namespace {

// In a Qt format "hh" without an AM/PM mark is the 24-hour clock, so the copy reads "2024-03-05
// 14:07:09", with neither milliseconds nor zone.
QString TextoData(const soap::DateTime &d) { return d.value().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

// Declared ahead because the two functions call each other: an object writes its members, and a
// member that is an object or a list writes objects again. The recursion ends at members holding
// plain values.
void ObjetoParaXML(QDomDocument &doc, QDomElement pai, const QString &ns, const soap::Remotable &objeto,
                   const soap::ClassInfo &info);

// One member of a contract as an element of the copy.
void MembroParaXML(QDomDocument &doc, QDomElement e, const QString &ns, const char *base, const soap::Member &m)
{
    using soap::Kind;
    // The member is reached by its byte offset and then cast according to `m.kind`. Nothing checks
    // that cast, so the kind and offset in the member table must match the real field exactly; a
    // wrong entry would read the memory as another type.
    const void *p = base + m.offset;
    auto texto = [&](const QString &t) {
        if (!t.isEmpty())
            e.appendChild(doc.createTextNode(t));
    };
    switch (m.kind) {
    case Kind::String: texto(*static_cast<const QString *>(p)); break;
    case Kind::Int: texto(QString::number(*static_cast<const qint32 *>(p))); break;
    case Kind::Short: texto(QString::number(*static_cast<const qint16 *>(p))); break;
    case Kind::UnsignedByte: texto(QString::number(*static_cast<const quint8 *>(p))); break;
    case Kind::Long: texto(QString::number(*static_cast<const qint64 *>(p))); break;
    // Fifteen significant digits keep the binary tail of a double out of the text: 0.1 is written
    // "0.1".
    case Kind::Double: texto(QString::number(*static_cast<const double *>(p), 'g', 15)); break;
    case Kind::Boolean: texto(*static_cast<const bool *>(p) ? QStringLiteral("True") : QStringLiteral("False")); break;
    case Kind::Decimal:
        // The member is a pointer that may be null; then nothing is added and the element stays
        // empty. Dates below are handled in the same way.
        if (const auto &d = *static_cast<const std::unique_ptr<soap::Decimal> *>(p))
            texto(d->text());
        break;
    case Kind::DateTime:
        if (const auto &d = *static_cast<const std::unique_ptr<soap::DateTime> *>(p))
            texto(TextoData(*d));
        break;
    case Kind::Object: {
        // The class description knows how to get from the untyped address to the object held
        // there. When it returns null, the member's element is left without children.
        const auto &ci = *static_cast<const soap::ClassInfo *>(m.type);
        if (const soap::Remotable *o = ci.ops.get(p))
            ObjetoParaXML(doc, e, ns, *o, ci);
        break;
    }
    case Kind::Array: {
        // Only the trip's deliveries, a delivery's invoices and an invoice's items are written.
        const auto &ai = *static_cast<const soap::ArrayInfo *>(m.type);
        const QByteArray nome(m.name);
        // Leaving the case here does not drop the member: the caller appends the element anyway,
        // so another kind of list shows up in the copy as an empty element.
        if (ai.itemKind != Kind::Object || (nome != "Entregas" && nome != "NotasFiscais" && nome != "Itens"))
            break;
        const auto &ci = *static_cast<const soap::ClassInfo *>(ai.itemType);
        const std::size_t n = ci.ops.count(p);
        // Each entry gets an element named after its class, inside the one named after the member.
        // A null entry still gets its empty element, so the number of elements equals the number
        // of entries.
        for (std::size_t i = 0; i < n; ++i) {
            QDomElement item = doc.createElementNS(ns, QString::fromLatin1(ci.xmlName));
            if (const soap::Remotable *o = ci.ops.at(p, i))
                ObjetoParaXML(doc, item, ns, *o, ci);
            e.appendChild(item);
        }
        break;
    }
    default: break;
    }
}

void ObjetoParaXML(QDomDocument &doc, QDomElement pai, const QString &ns, const soap::Remotable &objeto,
                   const soap::ClassInfo &info)
{
    // A class that adds no members of its own is written with the table of its nearest ancestor
    // that has some. Just that one table is used; the loop does not gather members from several
    // levels.
    const soap::ClassInfo *ci = &info;
    while (ci->memberCount == 0 && ci->base)
        ci = ci->base;
    // Offsets count from the address of the Remotable part of the object, so the tables must have
    // been measured from that same point.
    const char *base = reinterpret_cast<const char *>(&objeto);
    for (std::size_t i = 0; i < ci->memberCount; ++i) {
        const soap::Member &m = ci->members[i];
        QDomElement e = doc.createElementNS(ns, QString::fromLatin1(m.name));
        try {
            MembroParaXML(doc, e, ns, base, m);
        } catch (...) {
            // A member that cannot be read stays empty; the copy goes on.
        }
        // Stands outside the try block so that a member whose reading failed still has its
        // element, in its usual place among the others.
        pai.appendChild(e);
    }
}

} // namespace

// Builds the XML copy that is kept for reference; it sends nothing. A request holds the operation
// element with Login, Senha and the contract under its class name. An answer holds the operation's
// "Response" element with a second one of the same name inside, which carries the contract's
// members. The members are filled in by ObjetoParaXML in both cases.
QString GeraXMLEnvelope(const soap::Remotable &objeto, const QString &usuario, const QString &nameSpace, bool resposta,
                        TServico servico)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    QDomElement raiz = doc.createElementNS(kSoapEnv, QStringLiteral("soap:Envelope"));
    raiz.setAttribute(QStringLiteral("xmlns:xsd"), kXsd);
    raiz.setAttribute(QStringLiteral("xmlns:xsi"), kXsi);
    doc.appendChild(raiz);
    QDomElement body = doc.createElementNS(kSoapEnv, QStringLiteral("soap:Body"));
    raiz.appendChild(body);
    // ImportarViagem gives "ImportarViagem" for the request and "ImportarViagemResponse" for the
    // answer.
    const QString operacao = NomeServico(servico) + (resposta ? QStringLiteral("Response") : QString());
    QDomElement op = doc.createElementNS(nameSpace, operacao);
    body.appendChild(op);
    const soap::ClassInfo &info = objeto.classInfo_();
    QDomElement contrato;
    if (resposta) {
        contrato = doc.createElementNS(nameSpace, operacao);
    } else {
        QDomElement login = doc.createElementNS(nameSpace, QStringLiteral("Login"));
        if (!usuario.isEmpty())
            login.appendChild(doc.createTextNode(usuario));
        op.appendChild(login);
        // The element is always empty. The function does not even receive the password, since the
        // returned text may be stored in the load's row and is handed to the caller; keep it that
        // way when adding parameters.
        op.appendChild(doc.createElementNS(nameSpace, QStringLiteral("Senha")));
        contrato = doc.createElementNS(nameSpace, QString::fromLatin1(info.xmlName));
    }
    op.appendChild(contrato);
    ObjetoParaXML(doc, contrato, nameSpace, objeto, info);
    // An indent of -1 makes Qt add no whitespace at all, line breaks included, so the copy is one
    // continuous text.
    return doc.toString(-1);
}

namespace {

// Records the outcome of a send on the load. A code above 0 is an acceptance: 4711 sets status 'A'
// and stores 4711 as the protocol. Zero or a negative code sets 'P' and clears date, user and
// protocol, so a refused resend also wipes those of an earlier accepted one. Both copies are
// stored in either case.
void GravaEnvioMonitoramento(double romaneio, int codigo, const QString &xmlEnviado, const QString &xmlRetorno)
{
    Query q;
    if (codigo > 0) {
        q.SQL.SetText(QStringLiteral(
            "UPDATE /*PRG# 5201*/ orvik_ven.romaneio SET xml_envio_monitoramento = :xml_envio, "
            "xml_retorno_monitoramento = :xml_retorno, status_monitoramento = 'A', "
            "data_envio_monitoramento = :data_envio, usuario_envio_monitoramento = :usuario_envio, "
            "protocolo_envio_moni = :protocolo WHERE sequencial_romaneio = :sequencial_romaneio"));
        q.ParamByName(QStringLiteral("data_envio")).SetAsDateTime(RetornaDataHoraServidor());
        q.ParamByName(QStringLiteral("usuario_envio")).SetAsString(RetornaUsuarioBanco());
        q.ParamByName(QStringLiteral("protocolo")).SetAsInteger(codigo);
    } else {
        q.SQL.SetText(QStringLiteral(
            "UPDATE /*PRG# 5201*/ orvik_ven.romaneio SET xml_envio_monitoramento = :xml_envio, "
            "xml_retorno_monitoramento = :xml_retorno, status_monitoramento = 'P', data_envio_monitoramento = NULL, "
            "usuario_envio_monitoramento = NULL, protocolo_envio_moni = NULL "
            "WHERE sequencial_romaneio = :sequencial_romaneio"));
    }
    // These three parameters occur in both statements and are bound after the branch; date, user
    // and protocol exist only in the first one and so are bound there.
    q.ParamByName(QStringLiteral("xml_envio")).SetAsString(xmlEnviado);
    q.ParamByName(QStringLiteral("xml_retorno")).SetAsString(xmlRetorno);
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
    q.ExecSQL();
}

// Marks the load as cancelled with date and user. The protocol and the XML copies of the original
// send are left in place, and the cancellation's own answer is not stored here but only returned
// to the caller.
void GravaCancelamentoMonitoramento(int codigo, double romaneio)
{
    if (codigo <= 0)
        return; // a refused cancellation leaves the load as it was
    Query q;
    q.SQL.SetText(QStringLiteral(
        "UPDATE /*PRG# 5201*/ orvik_ven.romaneio SET status_monitoramento = 'C', data_cancelamento_moni = :data, "
        "usuario_cancelamento_moni = :usuario WHERE sequencial_romaneio = :sequencial_romaneio"));
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(RetornaDataHoraServidor());
    q.ParamByName(QStringLiteral("usuario")).SetAsString(RetornaUsuarioBanco());
    q.ParamByName(QStringLiteral("sequencial_romaneio")).SetAsFloat(romaneio);
    q.ExecSQL();
}

// The answer's copy and message; its id is the outcome.
int LeRetorno(const std::unique_ptr<rv::Retorno2> &r, const Parametros &p, TServico servico, QString &xmlRetorno,
              QString &mensagem)
{
    // Throwing here puts a missing answer on the same path as a failed call: the caller reports it
    // as a message, its code stays -1 and nothing is written to the load.
    if (!r)
        throw Error(tr("Resposta vazia do serviço."));
    xmlRetorno = GeraXMLEnvelope(*r, p.usuario, p.url, true, servico);
    // An answer with id 4711 and text "OK" reads "4711 - OK". It is set for refusals too, so a
    // filled message does not by itself mean failure; the returned id decides.
    mensagem = QString::number(r->Id) + QStringLiteral(" - ") + r->Mensagem();
    return r->Id;
}

// The library's Error carries its message as a QString and is read directly, which keeps accents
// intact. Other exceptions offer only bytes, taken to be in the system's local encoding. The cast
// works on a pointer, so a mismatch gives null rather than another exception.
QString TextoErro(const std::exception &e)
{
    if (const auto *o = dynamic_cast<const Error *>(&e))
        return o->Message();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// Sends one load as a trip: read the parameters, build the trip, make its copy, call the service,
// read the answer and, if `grava`, record the outcome. Returns the id from the service, or -1 when
// nothing was sent or no answer could be read. Exceptions inside the try become `mensagem`;
// reading the parameters happens before it, so a database error there reaches the caller.
int EnviaViagemMonitoramento(int empresa, double romaneio, bool grava, QString &xmlEnviado, QString &xmlRetorno,
                             QString &mensagem)
{
    xmlEnviado.clear();
    xmlRetorno.clear();
    mensagem.clear();
    int codigo = -1;
    const Parametros p = LeParametros(empresa);
    if (!p.podeEnviar(mensagem))
        return -1;
    try {
        auto soap = rv::GetSiviraFullWebServiceSoap(false, p.url);
        const std::unique_ptr<rv::Viagem> viagem = PreencheViagem(empresa, romaneio);
        // Made before the call, so the caller has the request's text even when the service cannot
        // be reached.
        xmlEnviado = GeraXMLEnvelope(*viagem, p.usuario, p.url, false, TServico::ImportarViagem);
        // The trip is only lent to the call and stays owned here. `codigo` changes only after
        // LeRetorno has returned, so a failure in the call or in the answer leaves it at -1.
        codigo = LeRetorno(soap->ImportarViagem(p.usuario, p.senha, viagem.get()), p, TServico::ImportarViagem,
                           xmlRetorno, mensagem);
        // Reached only when an answer was read, so a communication failure leaves the load's row
        // untouched. If this update itself throws, `codigo` keeps the id already received while
        // `mensagem` is replaced by the error text; callers must look at both.
        if (grava)
            GravaEnvioMonitoramento(romaneio, codigo, xmlEnviado, xmlRetorno);
    } catch (const std::exception &e) {
        mensagem = tr("Falha no envio do XML. Erro: ") + TextoErro(e);
    }
    return codigo;
}

// Follows the same steps as the send, with the same -1 and the same handling of exceptions, but
// keeps no copy of the request: only the answer is turned into XML.
int CancelaViagemMonitoramento(int idViagem, const QString &identificador, const QString &cnpj, bool grava,
                               int empresa, QString &mensagem, QString &xmlRetorno)
{
    mensagem.clear();
    xmlRetorno.clear();
    int codigo = -1;
    const Parametros p = LeParametros(empresa);
    if (!p.podeEnviar(mensagem))
        return -1;
    try {
        bool ok = false;
        // The identifier is the load number as text, as PreencheViagem sets it, and is needed as a
        // number to update the row. It is converted before the service is called, so that an
        // unreadable one stops everything while the trip is still uncancelled.
        const double romaneio = identificador.trimmed().toDouble(&ok);
        if (!ok)
            throw Error(tr("Identificador de viagem inválido: %1").arg(identificador));
        auto soap = rv::GetSiviraFullWebServiceSoap(false, p.url);
        codigo = LeRetorno(soap->CancelarViagem(p.usuario, p.senha, idViagem, identificador, cnpj,
                                                p.codigoCancelamento),
                           p, TServico::CancelarViagem, xmlRetorno, mensagem);
        // The code is passed on even when it is a refusal; GravaCancelamentoMonitoramento itself
        // ignores values of 0 or less.
        if (grava)
            GravaCancelamentoMonitoramento(codigo, romaneio);
    } catch (const std::exception &e) {
        mensagem = tr("Falha no envio do XML. Erro: ") + TextoErro(e);
    }
    return codigo;
}

} // namespace orvik::logistics
