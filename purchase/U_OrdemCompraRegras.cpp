/*
 * Keeps an order row consistent from its creation to its deletion, working on the query handed to
 * the constructor. AfterInsert fills a new row, BeforePost either lets the row through or stops
 * the post by way of Abort, and BeforeDelete clears the MODIFICA_OC tables first. Small readers of
 * the current row (numero, texto, mudou) feed the checks, which ask the database through
 * short-lived queries. Inside BeforePost the order matters: updates to other tables are written
 * only after the last check. Company, line, editor and register lookup come in as callbacks, which
 * are tested for being set before they are called.
 */
#include "purchase/U_OrdemCompraRegras.h"

#include "edoc/lookups/U_SEFAZ.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

#include <QDate>
#include <QLocale>
#include <memory>

using namespace orvik;

namespace purchase {

namespace {

// A statement on "Data_Base", with its parameters bound by the caller.
std::unique_ptr<Query> consulta(const QString &sql)
{
    // The caller owns the query, so its result can be read only while the returned pointer lives.
    // Nothing is opened here: bind the parameters between this call and Open or ExecSQL.
    auto q = std::make_unique<Query>();
    q->SQL.SetText(sql);
    return q;
}

// A number in its shortest decimal form ("101", "12.5").
QString numeroCurto(double v)
{
    // The C locale keeps the point as decimal sign and adds no thousands separators, whatever the
    // user's settings. Fifteen significant digits let a long order number print in full: 1234567
    // stays "1234567", where the default of six would give "1.23457e+06".
    return QLocale::c().toString(v, 'g', 15);
}

// Blank text counts as missing, so a field holding only spaces fails the required checks just as a
// null does. A code whose text is "0" counts as filled.
bool vazio(const Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

} // namespace

// Adapts the lookup to the ConsultaCNPJFunc shape: the global function takes the company first,
// this one takes it last. The leading :: selects that global function, and its result is passed on
// unchanged.
int ConsultaCNPJSefaz(const QString &cnpj, const QString &uf, double codigoEmpresa)
{
    return ::ConsultaCNPJ(codigoEmpresa, cnpj, uf);
}

// Asks in turn whether the destination demands checked signatures, whether it is new or changed on
// this row, and what the receivings hold; the first answer that makes the check needless returns
// true. It shows its own warning, so BeforePost only has to abort on false. It depends on the
// state and old value of DataSet, so call it while the row is still being inserted or edited.
bool VerificaDocumentacaoDestinoAbate(Query &DataSet)
{
    const Field &destino = DataSet.FieldByName("ID_DESTINO_ABATE");
    auto exige = consulta("SELECT /*PRG# 3360*/ NVL(exige_conferencia_assinatura, 0) FROM orvik_pec.destino_abate "
                          "WHERE id_destino_abate = :id_destino_abate");
    exige->ParamByName("id_destino_abate").SetValue(destino.Value());
    exige->Open();
    // A null destination matches no row, since equality with null is never true in SQL, and so
    // demands nothing. A destination whose flag is null reads as 0 through NVL and passes too.
    if (exige->IsEmpty() || exige->Fields(0).AsInteger() != 1)
        return true;
    const bool novo = DataSet.State() == DataSetState::Insert;
    // Saving an order whose destination stayed the same does not repeat the check: moving from
    // destination 3 to 5 goes on to the documents, staying on 3 returns above them.
    const bool trocado = DataSet.State() == DataSetState::Edit && destino.Value() != destino.OldValue();
    if (!novo && !trocado)
        return true;
    // The LEFT JOIN keeps a receiving that has no signature row, and NVL counts it as 0. Because
    // of the GROUP BY an order without receivings gives no row at all, where a bare MAX would give
    // one row with null; the IsEmpty test below relies on that to let such an order pass.
    auto docs = consulta("SELECT /*PRG# 3360*/ MAX(NVL(ra.documentacao_aceita, 0)) "
                         "FROM orvik_pec.recebimento_gado r "
                         "LEFT JOIN orvik_pec.recebimento_gado_assinatura ra "
                         "  ON ra.id_recebimento_gado_assinatura = r.id_recebimento_gado_assinatura "
                         "WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado "
                         "GROUP BY r.id_ordem_compra_gado");
    docs->ParamByName("id_ordem_compra_gado").SetAsFloat(DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat());
    docs->Open();
    if (!docs->IsEmpty() && docs->Fields(0).AsInteger() == 0) {
        MessageDlg(TRegrasOrdemCompra::tr("Atenção! Não é permitido informar a Procedência %1 pois a Ordem de Compra %2 possui "
                      "Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.")
                       .arg(DataSet.FieldByName("SIGLA").AsString(),
                            numeroCurto(DataSet.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat())),
                   MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// Holds a reference, not a copy: the query must outlive this object, and the rules read and write
// whichever row it stands on when they are called.
TRegrasOrdemCompra::TRegrasOrdemCompra(Query &mainTable)
    : m_table(mainTable)
{
}

// Ids, codes and flags are read as doubles through here. The rules below take 0 as "no value" for
// an id and 1 as a set flag.
double TRegrasOrdemCompra::numero(const char *campo) const
{
    return m_table.FieldByName(campo).AsFloat();
}

QString TRegrasOrdemCompra::texto(const char *campo) const
{
    return m_table.FieldByName(campo).AsString();
}

// Compares the value being posted with the one the row had before the edit. The callers first make
// sure the row is in edit state, because a new row has no earlier value worth comparing.
bool TRegrasOrdemCompra::mudou(const char *campo) const
{
    const Field &f = m_table.FieldByName(campo);
    return f.Value() != f.OldValue();
}

// Never returns: Abort leaves the running event, and code after a call counts on that, for
// instance when it reads a query it has just refused for being empty. The focus moves before the
// message, and only when a control is named and FocaControle is set.
void TRegrasOrdemCompra::recusa(const QString &mensagem, int tipo, const QString &foco)
{
    if (!foco.isEmpty() && FocaControle)
        FocaControle(foco);
    MessageDlg(mensagem, MsgDlgType(tipo), mbOK);
    Abort();
}

// The result serves as a zero-based row for the planner: with no other order on that day it is 0,
// with three others it is 3. The order itself is left out by id, so posting it again does not
// count it as its own neighbour. The cast drops any time of day from the parameter.
int TRegrasOrdemCompra::contaOrdensNoDia(const QVariant &dia) const
{
    auto q = consulta("SELECT /*PRG# 3356*/ COUNT(*) FROM orvik_pec.ordem_compra_gado "
                      "WHERE data_abate = CAST(:data_abate AS date) AND id_ordem_compra_gado <> :id");
    q->ParamByName("data_abate").SetValue(dia);
    q->ParamByName("id").SetAsFloat(numero("ID_ORDEM_COMPRA_GADO"));
    q->Open();
    return int(q->Fields(0).AsInteger());
}

// Fills the row before the user sees it. The id has to be set early, because the count at the end
// excludes the order by that id, and AposNovoRegistro runs once the other defaults are in place.
void TRegrasOrdemCompra::AfterInsert()
{
    // One sequence value fills both the visible order number and the key, so the two start out
    // equal.
    const double id = RetornaSequencial("ORVIK_PEC.SQ_ORDEM_COMPRA_GADO");
    m_table.FieldByName("Número Ordem Compra").SetAsFloat(id);
    m_table.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id);
    // Without a callback the company and the line become 0 instead of failing on an empty
    // std::function, which would throw when called.
    m_table.FieldByName("Empresa").SetAsFloat(EmpresaLinha ? EmpresaLinha() : 0);
    m_table.FieldByName("ID_LINHA_PRODUCAO").SetAsFloat(LinhaProducao ? LinhaProducao() : 0);
    m_table.FieldByName("Situação").SetAsString("PE");
    const QDate hoje = QDate::currentDate();
    for (const char *campo : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
        m_table.FieldByName(campo).SetValue(hoje);
    m_table.FieldByName("Comprador").SetAsString(RetornaUsuarioBanco());
    for (const char *campo : {"Peso Morto", "Pesar Balança", "Código Moeda", "VALOR_ICMS"})
        m_table.FieldByName(campo).SetAsFloat(1);
    for (const char *campo : {"Funrural", "ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_FUNRURAL",
                              "Valor Total", "KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA",
                              "COMPRA_TRANSFERENCIA", "PARTICIPA_PROGRAMA_BONUS", "DESCONSIDERA_DESPESA_ACESSORIA",
                              "RASTREADO", "PRIORIDADE_SOLICITACAO", "NEGOCIACAO_MERCADO_FUTURO"})
        m_table.FieldByName(campo).SetAsFloat(0);
    m_table.FieldByName("Tipo Frete").SetAsString("C");
    m_table.FieldByName("TIPO_ABATE").SetAsString("P");
    if (AposNovoRegistro)
        AposNovoRegistro();
    // Provisional: the slaughter date is today for now, and BeforePost counts again for the date
    // the new order is finally saved with.
    m_table.FieldByName("CAMPO_RESOURCE").SetAsInteger(contaOrdensNoDia(hoje));
}

// Only the row with the property's latest date decides, so an older block is lifted by a later row
// of another type. The method shows the reason itself, and callers just abort on true.
bool TRegrasOrdemCompra::PropriedadeBloqueada(double idPropriedade)
{
    auto q = consulta("SELECT /*PRG# 3356*/ h.tipo, h.situacao_aprovacao, h.motivo "
                      "FROM orvik_pec.historico_bloqueio_propriedade h "
                      "WHERE h.id_propriedade_rural = :id_propriedade_rural "
                      "  AND h.data = (SELECT MAX(x.data) FROM orvik_pec.historico_bloqueio_propriedade x "
                      "                WHERE x.id_propriedade_rural = h.id_propriedade_rural)");
    q->ParamByName("id_propriedade_rural").SetAsFloat(idPropriedade);
    q->Open();
    if (q->IsEmpty() || q->FieldByName("TIPO").AsString() != "B" || q->FieldByName("SITUACAO_APROVACAO").AsString() == "A")
        return false;
    MessageBox(tr("Atenção! Propriedade Rural Bloqueada!") + "\n" + tr("Motivo: ") + q->FieldByName("MOTIVO").AsString(),
               tr("Atenção"), MB_ICONWARNING);
    return true;
}

// Runs the rules in the order they stand, not by their numbers: step 9 comes before 8, for one. A
// refusal ends in Abort, so later steps may rely on what earlier ones settled, such as a filled
// rancher and property. Steps 14 and 15 write to the row before the later checks have passed, so a
// refused post can leave those values in the row still being edited.
void TRegrasOrdemCompra::BeforePost()
{
    const bool insercao = m_table.State() == DataSetState::Insert;
    const bool edicao = m_table.State() == DataSetState::Edit;
    // False for a new order, which has no earlier rancher or property to protect. Steps 1, 4 and 6
    // hang on this one flag.
    const bool trocouPecuaristaOuPropriedade = edicao && (mudou("Código Pecuarista") || mudou("ID_PROPRIEDADE_RURAL"));
    const double ordem = numero("ID_ORDEM_COMPRA_GADO");

    // 1. A closed schedule keeps rancher and property.
    if (trocouPecuaristaOuPropriedade && VerificaExisteEscalaAbate())
        recusa(tr("ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será "
                  "possivel alterar Pecuarista e Propriedade Rural."),
               int(MsgDlgType::mtWarning));
    // 2, 3. Rancher and property are required.
    if (vazio(m_table.FieldByName("Código Pecuarista")))
        recusa(tr("ATENÇÃO! É necessário informar o Pecuarista!"), int(MsgDlgType::mtWarning), "DBEdit2");
    if (vazio(m_table.FieldByName("ID_PROPRIEDADE_RURAL")))
        recusa(tr("ATENÇÃO! É necessário informar a Propriedade Rural!"), int(MsgDlgType::mtWarning), "DBEdit3");

    // 4. A receiving of the order's own rancher keeps rancher and property.
    if (trocouPecuaristaOuPropriedade) {
        // Only the receiving with the lowest id is looked at, as the query is ordered by id and
        // just its first row is read. An order without receivings passes.
        auto q = consulta("SELECT /*PRG# 3356*/ r.pecuarista_principal, p.codigo_entidade AS \"Pecuarista\" "
                          "FROM orvik_pec.recebimento_gado r "
                          "JOIN orvik_ven.entidade p ON p.id_entidade = r.id_entidade_proprietario "
                          "WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado ORDER BY r.id_recebimento_gado");
        q->ParamByName("id_ordem_compra_gado").SetAsFloat(ordem);
        q->Open();
        if (!q->IsEmpty() && q->FieldByName("PECUARISTA_PRINCIPAL").AsInteger() == 1 &&
            q->FieldByName("Pecuarista").AsFloat() == numero("Código Pecuarista")) {
            MessageBox(tr("Já existe Recebimento para essa Ordem de Compra !") + "\n" +
                           tr("Para alterar o Pecuarista e/ou Propriedade da Ordem de Compra, desmarque primeiro o flag "
                              "de Fornecedor diferente no Recebimento!"),
                       tr("Atenção"), MB_ICONWARNING);
            Abort();
        }
    }

    // 5. A company rancher must be active in the taxpayer register.
    if (insercao || (edicao && mudou("ID_PROPRIEDADE_RURAL"))) {
        // The property's own CNPJ goes before the rancher's document, and the state of the
        // property's city before the rancher's. The LEFT JOINs on postal code and city keep the
        // row when the address is not found, so that the rancher's state can step in.
        auto q = consulta("SELECT /*PRG# 3356*/ NVL(pr.cnpj_propriedade, p.cpf_cnpj) AS cpf_cnpj, "
                          "       NVL(ci.uf, p.uf) AS uf, p.tipo_entidade "
                          "FROM orvik_ven.entidade p "
                          "JOIN orvik_pec.pecuarista pc ON pc.id_entidade = p.id_entidade "
                          "JOIN orvik_pec.propriedade_rural pr ON pr.id_entidade = p.id_entidade "
                          "LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep "
                          "LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade "
                          "WHERE pr.id_propriedade_rural = :id_propriedade_rural AND p.id_entidade = :id_pecuarista");
        q->ParamByName("id_propriedade_rural").SetAsFloat(numero("ID_PROPRIEDADE_RURAL"));
        q->ParamByName("id_pecuarista").SetAsFloat(numero("ID_PECUARISTA"));
        q->Open();
        // A rancher of another type than "J" is not looked up at all, and neither is a pair for
        // which the query finds no row.
        if (!q->IsEmpty() && q->FieldByName("TIPO_ENTIDADE").AsString() == "J") {
            // An unset lookup yields -1, the same as a failed one, so the post is refused rather
            // than let through unchecked.
            const int status = ConsultaCNPJ ? ConsultaCNPJ(q->FieldByName("CPF_CNPJ").AsString(),
                                                           q->FieldByName("UF").AsString(), numero("Empresa"))
                                            : -1;
            if (status == 1)
                recusa(tr("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."),
                       int(MsgDlgType::mtWarning), "DBEdit2");
            // Here the fault lies with the connection and not with a field, so no control gets the
            // focus, unlike the refusal above.
            if (status == -1)
                recusa(tr("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. "
                          "Por favor, tente novamente mais tarde."),
                       int(MsgDlgType::mtWarning));
        }
    }

    // 6. A changed rancher or property may have to reach the receivings and
    // notes; asked here, written once every check has passed.
    bool atualizaRecebimentosENotas = false;
    // ValidaSeExistenciaAcerto is true when the order has no settlement, so a settled order skips
    // both the question and the updates. Either of the two needs is enough to ask, and the second
    // is not queried when the first holds. An answer other than yes stops the post.
    if (trocouPecuaristaOuPropriedade && ValidaSeExistenciaAcerto() &&
        (ValidaNecessidadeAtualizaRecebimento() || ValidaNecessidadeAtualizaNotaFiscal())) {
        if (MessageDlg(tr("Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas "
                          "Fiscais desta Ordem de Compra. Deseja continuar?"),
                       MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
            Abort();
        // Only remembered here. Writing now would change receivings and notes for an order that
        // the checks still to come may refuse.
        atualizaRecebimentosENotas = true;
    }

    // 7. The property belongs to the rancher.
    if (numero("ID_ENTIDADE_PROPRIETARIO") != 0 && numero("ID_PROPRIEDADE_RURAL") != 0 &&
        !ValidaPropriedade(numero("ID_PROPRIEDADE_RURAL"), numero("ID_ENTIDADE_PROPRIETARIO")))
        Abort();

    // 9. Every lot invoiced: the order is closed to changes.
    {
        // Each lot gives 1 when it is released for invoicing under a live settlement, otherwise 0.
        // Sorted upwards, the first row is the smallest value: lots of 1, 0 and 1 start with 0 and
        // leave the order open, while 1 and 1 start with 1 and close it. An order without lots
        // stays open.
        auto q = consulta("SELECT /*PRG# 3356*/ CASE WHEN al.id_acerto IS NULL OR NVL(a.cancelado, 0) = 1 THEN 0 "
                          "            WHEN lo.data_liberacao_fat IS NOT NULL THEN 1 ELSE 0 END AS faturada "
                          "FROM orvik_pec.lote_abate lo "
                          "LEFT JOIN orvik_pec.acerto_lote al ON al.id_lote_abate = lo.id_lote_abate "
                          "LEFT JOIN orvik_pec.acerto a ON a.id_acerto = al.id_acerto "
                          "WHERE lo.id_ordem_compra_gado = :id_ordem_compra_gado ORDER BY 1");
        q->ParamByName("id_ordem_compra_gado").SetAsFloat(ordem);
        q->Open();
        if (!q->IsEmpty() && q->Fields(0).AsInteger() == 1)
            recusa(tr("Operação não Permitida!") + "\n" + tr("Ordem de Compra Faturada!"), int(MsgDlgType::mtWarning));
    }

    // 10. Validity of the order, checked in the open editor.
    if (numero("utiliza_validade_oc") == 1 && edicao && EditorVisivel && EditorVisivel() &&
        !m_table.FieldByName("DATA_VALIDADE").IsNull() &&
        m_table.FieldByName("Data Abate").AsDateTime().date() > m_table.FieldByName("DATA_VALIDADE").AsDateTime().date())
        recusa(tr("Operação não Permitida!") + "\n" +
                   tr("A Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!"),
               int(MsgDlgType::mtWarning));

    // 8, 11, 12. Blocked property, of the negotiation and of the receiving.
    if (PropriedadeBloqueada(numero("ID_PROPRIEDADE_RURAL")))
        Abort();
    // A receiving property of 0 means none was given, so only a real one is checked. The
    // negotiation's property is tested first, and its message is the only one shown when both are
    // blocked.
    if (numero("ID_PROPRIEDADE_RURAL_RECEB") != 0 && PropriedadeBloqueada(numero("ID_PROPRIEDADE_RURAL_RECEB")))
        Abort();

    // 13. Slaughter date within the company's window around today.
    {
        // The window comes from the database server's date, not from this computer's. With
        // dias_limite_abate at 30 and today 10 June, it runs from 11 May to 10 July. A company
        // without a parameter row skips the window here.
        auto q = consulta("SELECT /*PRG# 3356*/ CURRENT_DATE - CAST(dias_limite_abate AS integer) AS data_abaixo, "
                          "       CURRENT_DATE + CAST(dias_limite_abate AS integer) AS data_acima "
                          "FROM orvik_pec.parametros WHERE codigo_empresa = :empresa");
        q->ParamByName("empresa").SetAsFloat(numero("Empresa"));
        q->Open();
        if (!q->IsEmpty()) {
            const QDate abate = m_table.FieldByName("Data Abate").AsDateTime().date();
            const QDate abaixo = q->FieldByName("DATA_ABAIXO").AsDateTime().date();
            const QDate acima = q->FieldByName("DATA_ACIMA").AsDateTime().date();
            // Both ends belong to the window. A missing slaughter date is refused with the same
            // message, which names the allowed range.
            if (!abate.isValid() || abate < abaixo || abate > acima)
                recusa(tr("A Data do Abate deve estar entre: %1 A %2")
                           .arg(abaixo.toString("dd/MM/yyyy"), acima.toString("dd/MM/yyyy")),
                       int(MsgDlgType::mtWarning), "AdrockDBDateTimeEdit2");
        }
    }

    // 14. Row of the order in its day of the planner.
    if (insercao || (edicao && mudou("Data Abate")))
        m_table.FieldByName("CAMPO_RESOURCE").SetAsInteger(contaOrdensNoDia(m_table.FieldByName("Data Abate").Value()));

    // 15. Text of the planner item.
    {
        // A code of 0 or less, as for an order without adviser, gives an empty name without a
        // query; an unknown code does the same after one. Names are cut to 20 characters to keep
        // the planner item short.
        auto nome = [](double codigo) -> QString {
            if (codigo <= 0)
                return {};
            auto q = consulta("SELECT /*PRG# 3356*/ nome FROM orvik_ven.entidade WHERE codigo_entidade = :codigo");
            q->ParamByName("codigo").SetAsFloat(codigo);
            q->Open();
            return q->IsEmpty() ? QString() : q->Fields(0).AsString().left(20);
        };
        const QString crlf = QStringLiteral("\r\n");
        // Builds four lines joined by CR LF. For order 101 with 12 head the first reads "O.C: Nº
        // 101" and the last "Cabeças: 12". It is rebuilt on each post that gets this far, so the
        // stored text follows changes of rancher, adviser and head count.
        m_table.FieldByName("NUMERO_DESCRICAO_OC")
            .SetAsString("O.C: Nº " + numeroCurto(numero("Número Ordem Compra")) + crlf + "Pec: " +
                         nome(numero("Código Pecuarista")) + crlf + "Ass: " + nome(numero("Código Assessor")) + crlf +
                         "Cabeças: " + numeroCurto(numero("CABECA")));
    }

    // Purchase parameters of the company of the line selected in the list.
    const double empresaLinha = EmpresaLinha ? EmpresaLinha() : numero("Empresa");
    // Step 13 used the row's own Empresa; from here on the parameters are those of the list's
    // company, and the row's serves only when EmpresaLinha is not set. NVL turns an unset option
    // into 0, which the tests below do not take as switched on.
    auto parametros = consulta("SELECT /*PRG# 3356*/ NVL(valida_cadast_ambiental_rural, 0) AS valida_cadast_ambiental_rural, "
                               "       NVL(informar_comprador_oc, 0) AS informar_comprador_oc, "
                               "       NVL(validar_cota_oc, 0) AS validar_cota_oc, "
                               "       NVL(cota_abate_data_digitacao, 0) AS cota_abate_data_digitacao "
                               "FROM orvik_pec.parametro_ordem_compra_gado WHERE codigo_empresa = :empresa");
    parametros->ParamByName("empresa").SetAsFloat(empresaLinha);
    parametros->Open();
    // Returning 0 for a missing row keeps steps 16 and 17 quiet, so that step 18 can report the
    // real cause, a company without parameters.
    auto parametro = [&](const char *coluna) {
        return parametros->IsEmpty() ? 0 : parametros->FieldByName(coluna).AsInteger();
    };

    // 16, 17. Environmental register and buyer, when the company asks for them.
    if (vazio(m_table.FieldByName("NUMERO_CAR")) && parametro("VALIDA_CADAST_AMBIENTAL_RURAL") == 1)
        recusa(tr("Não é possivel efetuar a compra para este pecuarista! ") + "\n" +
                   tr("A propriedade rural não possui o Cadastro Ambiental."),
               int(MsgDlgType::mtWarning));
    if (vazio(m_table.FieldByName("Código Funcionário")) && parametro("INFORMAR_COMPRADOR_OC") == 1)
        recusa(tr("Não é possivel efetuar a compra para este pecuarista! ") + "\n" +
                   tr("A propriedade rural não possui o Comprador Informado."),
               int(MsgDlgType::mtWarning));

    // 18. Both parameter rows exist.
    const QString empresaTexto = numeroCurto(empresaLinha);
    // Past this point the parameter row exists, because recusa does not return; the 0 for a
    // missing row no longer comes into play in step 25.
    if (parametros->IsEmpty())
        recusa(tr("Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.").arg(empresaTexto),
               int(MsgDlgType::mtWarning));
    {
        // Tests another table than the one above: a company needs a row in parametros as well as
        // in parametro_ordem_compra_gado.
        auto q = consulta("SELECT /*PRG# 3356*/ 1 FROM orvik_pec.parametros WHERE codigo_empresa = :empresa");
        q->ParamByName("empresa").SetAsFloat(empresaLinha);
        q->Open();
        if (q->IsEmpty())
            recusa(tr("Não existe parametros de Compra de Gado configurado para a empresa %1.").arg(empresaTexto),
                   int(MsgDlgType::mtWarning));
    }

    // 19. Slaughter for a third party needs the rancher's stock warehouse.
    if (!validarOCTerceiro())
        recusa(tr("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista %1 - %2")
                   .arg(numeroCurto(numero("Código Pecuarista")), texto("Pecuarista")),
               int(MsgDlgType::mtWarning), "DBEdit2");

    // 20, 21. Slaughter destination required by traceability or for the EU.
    if ((numero("RASTREADO") == 1 || RetornaConfiguracao("UTILIZA_RASTREABILIDADE").toInt() == 1) &&
        vazio(m_table.FieldByName("SIGLA")))
        recusa(tr("Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório "
                  "informar a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!"),
               int(MsgDlgType::mtWarning), "DBEdt_Procedencia");
    if (numero("HABILITADO_UE") == 1 && vazio(m_table.FieldByName("ID_DESTINO_ABATE")))
        recusa(tr("A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União Européia\" "
                  "marcado.") + "\n" + tr("É obrigatório informar a PROCEDÊNCIA neste caso."),
               int(MsgDlgType::mtWarning), "DBEdt_Procedencia");

    // 22, 23. Adviser and rancher active.
    if (numero("ID_ENTIDADE_ACESSOR") > 0 && EntidadeAtiva(numero("ID_ENTIDADE_ACESSOR")) == 0)
        recusa(tr("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               int(MsgDlgType::mtError));
    // The rancher's code decides whether there is someone to check, but the lookup goes by the
    // owner's entity id. Only the answer 0 refuses the post.
    if (numero("Código Pecuarista") > 0 && EntidadeAtiva(numero("ID_ENTIDADE_PROPRIETARIO")) == 0)
        recusa(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               int(MsgDlgType::mtError));

    // 24. Documents of the slaughter destination.
    if (!VerificaDocumentacaoDestinoAbate(m_table))
        Abort();

    // 25. The price table in force, when prices are checked against it.
    if (parametro("VALIDAR_COTA_OC") == 2) {
        // The company chooses which date picks the price table: the order's own date when the
        // option is 1, otherwise the slaughter date. An order dated 28 May for slaughter on 3 June
        // can therefore fall under different tables.
        const QDate dataFiltro = m_table.FieldByName(parametro("COTA_ABATE_DATA_DIGITACAO") == 1 ? "Data" : "Data Abate")
                                     .AsDateTime()
                                     .date();
        // Both ends of the validity period count. When several open tables cover the date, the one
        // that started last comes first, then the higher id: of tables starting 1 January and 1
        // March, an order for 10 March gets the March one. The inner JOIN leaves out a table that
        // has no items.
        auto q = consulta("SELECT /*PRG# 3356*/ p.id_preco_originacao, i.id_especie_gado, i.valor_base, "
                          "       i.valor_margem_negociacao "
                          "FROM orvik_pec.preco_originacao p "
                          "JOIN orvik_pec.preco_originacao_item i ON i.id_preco_originacao = p.id_preco_originacao "
                          "WHERE p.situacao = 'A' AND NVL(p.encerrada, 0) = 0 AND p.codigo_empresa = :empresa "
                          "  AND CAST(:data AS date) BETWEEN p.vigencia_inicial AND p.vigencia_final "
                          "ORDER BY p.vigencia_inicial DESC, p.id_preco_originacao DESC, i.id_especie_gado");
        q->ParamByName("empresa").SetAsFloat(empresaLinha);
        q->ParamByName("data").SetValue(dataFiltro);
        q->Open();
        // Only a new order is refused for lack of a table or linked to the one found; an edited
        // order keeps the table it was given.
        if (insercao) {
            if (q->IsEmpty())
                recusa(tr("Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!")
                           .arg(dataFiltro.toString("dd/MM/yyyy")),
                       int(MsgDlgType::mtError));
            m_table.FieldByName("ID_PRECO_ORIGINACAO").SetAsFloat(q->FieldByName("ID_PRECO_ORIGINACAO").AsFloat());
        }
    }

    // 26. The receiving property differs from the negotiation's.
    if (!m_table.FieldByName("ID_PROPRIEDADE_RURAL_RECEB").IsNull() &&
        numero("ID_PROPRIEDADE_RURAL_RECEB") == numero("ID_PROPRIEDADE_RURAL"))
        recusa(tr("Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!"),
               int(MsgDlgType::mtError));

    // Side effects of step 6, in the caller's transaction.
    if (atualizaRecebimentosENotas) {
        // Reached only after the user agreed in step 6 and no later check refused. Both statements
        // go by the order alone, so they rewrite all its rows in the two tables, not just those
        // still holding the old property.
        auto r = consulta("UPDATE /*PRG# 3356*/ orvik_pec.recebimento_gado SET id_propriedade_rural = :propriedade, "
                          "id_entidade_proprietario = :proprietario WHERE id_ordem_compra_gado = :ordem");
        auto n = consulta("UPDATE /*PRG# 3356*/ orvik_pec.nota_fiscal_produtor SET id_propriedade_rural = :propriedade, "
                          "id_entidade = :proprietario WHERE id_ordem_compra_gado = :ordem");
        // The two statements use the same parameter names, so one loop can bind both. The raw
        // pointers are only borrowed; r and n still own the queries. The values are the row's new
        // ones.
        for (auto *q : {r.get(), n.get()}) {
            q->ParamByName("propriedade").SetAsFloat(numero("ID_PROPRIEDADE_RURAL"));
            q->ParamByName("proprietario").SetAsFloat(numero("ID_ENTIDADE_PROPRIETARIO"));
            q->ParamByName("ordem").SetAsFloat(ordem);
            q->ExecSQL();
        }
    }
}

// Runs ahead of the delete of the order row, while its id can still be read from the current row.
void TRegrasOrdemCompra::BeforeDelete()
{
    for (const char *tabela : {"MODIFICA_OC_ITEM", "MODIFICA_OC_PRAZO", "MODIFICA_OC"}) {
        // A table name cannot be bound as a parameter, so it is put into the text from the fixed
        // list above; the id is bound as usual. MODIFICA_OC is emptied last, after its item and
        // term tables.
        auto q = consulta(QString("DELETE /*PRG# 3356*/ FROM ORVIK_PEC.%1 WHERE ID_ORDEM_COMPRA_GADO = :id").arg(tabela));
        q->ParamByName("id").SetAsFloat(numero("ID_ORDEM_COMPRA_GADO"));
        q->ExecSQL();
    }
}

// Looks for a property with both this id and this owner, so an unknown property and one of another
// rancher fail alike. It warns by itself, and BeforePost adds only the Abort; BeforePost also
// skips the call while either id is 0.
bool TRegrasOrdemCompra::ValidaPropriedade(double id_propriedade, double id_proprietario)
{
    auto q = consulta("SELECT /*PRG# 3356*/ 1 FROM orvik_pec.propriedade_rural "
                      "WHERE id_propriedade_rural = :id_propriedade AND id_entidade = :id_proprietario");
    q->ParamByName("id_propriedade").SetAsFloat(id_propriedade);
    q->ParamByName("id_proprietario").SetAsFloat(id_proprietario);
    q->Open();
    if (!q->IsEmpty())
        return true;
    MessageDlg(tr("ATENÇÃO! A proriedade rural informada não pertence a este produtor."), MsgDlgType::mtWarning, mbOK);
    return false;
}

// Applies to slaughter type "T" with a rancher filled in; other orders pass without a query. It
// shows no message, so the caller has to explain a false.
bool TRegrasOrdemCompra::validarOCTerceiro()
{
    if (texto("TIPO_ABATE") != "T" || numero("Código Pecuarista") <= 0)
        return true;
    // The warehouse must be linked to the owner's entity and have at least one address row; one
    // without an address does not count.
    auto q = consulta("SELECT /*PRG# 3356*/ 1 FROM orvik_mat.v_almoxarifado a "
                      "WHERE a.terceiros = 2 AND a.id_entidade_relacionada = :id_entidade "
                      "  AND EXISTS (SELECT 1 FROM orvik_mat.endereco_almoxarifado e "
                      "              WHERE e.codigo_almoxarifado = a.codigo_almoxarifado)");
    q->ParamByName("id_entidade").SetAsFloat(numero("ID_ENTIDADE_PROPRIETARIO"));
    q->Open();
    return !q->IsEmpty();
}

namespace {

// The statement must contain the parameter :id_ordem_compra_gado and needs no other. Only the
// presence of a row matters, so the selected column is a plain 1.
bool existe(const QString &sql, double ordem)
{
    auto q = consulta(sql);
    q->ParamByName("id_ordem_compra_gado").SetAsFloat(ordem);
    q->Open();
    return !q->IsEmpty();
}

} // namespace

// One closed lot is enough: with three lots of which one has a closing date, the schedule counts
// as closed.
bool TRegrasOrdemCompra::VerificaExisteEscalaAbate()
{
    return existe("SELECT /*PRG# 3356*/ 1 FROM orvik_pec.lote_abate WHERE id_ordem_compra_gado = :id_ordem_compra_gado "
                  "AND data_fechamento IS NOT NULL",
                  numero("ID_ORDEM_COMPRA_GADO"));
}

// A lot alone does not count as slaughter; at least one of its carcass weighings must be marked
// liberado_entrada = 1.
bool TRegrasOrdemCompra::VerificaExisteAbate()
{
    return existe("SELECT /*PRG# 3356*/ 1 FROM orvik_pec.lote_abate l "
                  "JOIN orvik_pec.carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate "
                  "WHERE l.id_ordem_compra_gado = :id_ordem_compra_gado AND c.liberado_entrada = 1",
                  numero("ID_ORDEM_COMPRA_GADO"));
}

// Mind the sense: true means that no settlement exists, hence the negation. A cancelled settlement
// still counts as one here, unlike in step 9.
bool TRegrasOrdemCompra::ValidaSeExistenciaAcerto()
{
    return !existe("SELECT /*PRG# 3356*/ 1 FROM orvik_pec.acerto WHERE id_ordem_compra_gado = :id_ordem_compra_gado",
                   numero("ID_ORDEM_COMPRA_GADO"));
}

// Finds receivings that still carry the property and owner from before the edit. One registered
// for another supplier does not match, so it does not call for an update by itself.
bool TRegrasOrdemCompra::ValidaNecessidadeAtualizaRecebimento()
{
    auto q = consulta("SELECT /*PRG# 3356*/ 1 FROM orvik_pec.recebimento_gado "
                      "WHERE id_ordem_compra_gado = :id_ordem_compra_gado "
                      "  AND id_propriedade_rural = :propriedade AND id_entidade_proprietario = :proprietario");
    q->ParamByName("id_ordem_compra_gado").SetAsFloat(numero("ID_ORDEM_COMPRA_GADO"));
    // The old values are needed because the saved receivings cannot know the new ones yet;
    // comparing with the current values would miss the very rows to be updated.
    q->ParamByName("propriedade").SetValue(m_table.FieldByName("ID_PROPRIEDADE_RURAL").OldValue());
    q->ParamByName("proprietario").SetValue(m_table.FieldByName("ID_ENTIDADE_PROPRIETARIO").OldValue());
    q->Open();
    return !q->IsEmpty();
}

// Any entry note of the order is enough; unlike the receiving check, it does not compare property
// or owner.
bool TRegrasOrdemCompra::ValidaNecessidadeAtualizaNotaFiscal()
{
    return existe("SELECT /*PRG# 3356*/ 1 FROM orvik_mat.nota_entrada WHERE id_ordem_compra_gado = :id_ordem_compra_gado",
                  numero("ID_ORDEM_COMPRA_GADO"));
}

} // namespace purchase
