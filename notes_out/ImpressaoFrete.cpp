/*
 * Prints a freight bill by placing its values at fixed lines and columns, mostly without captions.
 * ConfiguraJobFrete prepares the job, and ImprimeFrete then writes the current row of a query that
 * must carry the aliases of SqlFretes, such as END_DESTIN. A second query supplies the address of
 * a rural property when a party has one. ObservacaoFrete joins the free text with the carrier and
 * insurance data for the block at the foot.
 */
#include "notes_out/ImpressaoFrete.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/report/RDprint.h"
#include "framework/routines/U_ORVIK.h"
#include "notes_out/ListasFrete.h"

#include <QLocale>
#include <QVariantMap>

using orvik::report::RDprint;

namespace notes_out {

namespace {

// Lines of the note block; they must agree with the lines that ImprimeFrete prints it on, 40 and
// 41 to 46.
constexpr int kLinhasObservacao[] = {40, 41, 42, 43, 44, 45, 46};

QString Texto(orvik::Query &q, const char *campo) { return q.FieldByName(QLatin1String(campo)).AsString(); }

// "0.00" with the locale's decimal separator.
QString Valor(orvik::Query &q, const char *campo, int casas = 2)
{
    // The locale may group thousands; the separator is removed, so 1234.5 prints as "1234,50" and
    // not "1.234,50" in a Brazilian locale.
    return QLocale().toString(q.FieldByName(QLatin1String(campo)).AsFloat(), 'f', casas).remove(QLocale().groupSeparator());
}

// Pads with zeros to six digits: 1520 gives "001520". A longer number is not cut, and decimals are
// dropped.
QString SeisDigitos(orvik::Query &q, const char *campo)
{
    return QStringLiteral("%1").arg(qlonglong(q.FieldByName(QLatin1String(campo)).AsFloat()), 6, 10, QLatin1Char('0'));
}

// Looks up one property and copies its first row into a map, because the query is closed again
// before returning. With no row the map is empty and its values print as blanks.
QVariantMap Propriedade(orvik::Query &p, const QVariant &chave)
{
    // The same query serves sender and recipient, so it is closed before the new key is bound.
    p.Close();
    p.ParamByName("ID_PROPRIEDADE_RURAL").SetValue(chave);
    p.Open();
    QVariantMap linha;
    if (!p.IsEmpty())
        for (const char *c : {"Propriedade", "Cidade", "UF", "Inscricao", "CPF"})
            linha[QLatin1String(c)] = p.FieldByName(QLatin1String(c)).AsString();
    p.Close();
    return linha;
}

// Each break becomes one space, so a CR LF pair leaves two.
QString SemQuebras(QString t) { return t.replace(u'\r', u' ').replace(u'\n', u' '); }

} // namespace

// ImprimeFrete does not do this itself, so the job must be set up first.
void ConfiguraJobFrete(RDprint &job)
{
    ConfiguraFormulario(job, 48, 100, 10);
    job.TituloRelatorio = QStringLiteral("Emissão dos Fretes");
}

// A note "FRAGIL" with RNTRC 123 and no insurance data gives "FRAGIL RNTRC 123".
QString ObservacaoFrete(orvik::Query &f)
{
    QString texto = SemQuebras(Texto(f, "OBSERVACAO"));
    const struct {
        const char *rotulo;
        const char *campo;
    } partes[] = {
        {" RNTRC ", "NUMERO_RNTRC"},
        {" SEGURADORA ", "SEGURADORA"},
        {" APOLICE ", "NUMERO_APOLICE"},
        {" AVERBACAO ", "AVERBACAO"},
    };
    // A blank field drops its label too. The table's order is the printed order.
    for (const auto &p : partes)
        if (!Texto(f, p.campo).trimmed().isEmpty())
            texto += QLatin1String(p.rotulo) + SemQuebras(Texto(f, p.campo));
    // Who answers for the insurance is stated only when an insurer is given.
    if (!Texto(f, "SEGURADORA").trimmed().isEmpty()) {
        static const char *const responsaveis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO",
                                                   "EMITENTE CTE", "TOMADOR DO SERVICO"};
        // The stored number is the index into the names above, so their order is fixed. Null
        // counts as 0, REMETENTE; outside 0 to 5 the label stands without a name.
        const orvik::Field &r = f.FieldByName("RESPONSAVEL_SEGURO");
        const int responsavel = r.IsNull() ? 0 : r.AsInteger();
        texto += QStringLiteral(" RESPONSAVEL SEGURO ");
        if (responsavel >= 0 && responsavel <= 5)
            texto += QLatin1String(responsaveis[responsavel]);
    }
    return JuntaLinhas(texto).trimmed();
}

// Expects f on the bill to print and leaves it there; the property query is reopened as needed and
// ends closed.
void ImprimeFrete(RDprint &job, orvik::Query &f, orvik::Query &propriedade, const QString &cidadeEmpresa)
{
    const auto imp = [&job](int linha, int coluna, const QString &texto, RDprint::Fonts fonte = RDprint::Normal) {
        job.Print(linha, coluna, texto, fonte);
    };
    imp(3, 77, SeisDigitos(f, "NUMERO_CTRC"));
    imp(6, 79, Texto(f, "CODIGO_FRETE"));
    imp(7, 57, cidadeEmpresa);
    // The fixed format lets the pieces be cut by position: 05/03/2024 gives 05, 03 and 2024.
    const QString emissao = f.FieldByName("DATA_EMISSAO").AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    imp(7, 74, emissao.mid(0, 2));
    imp(7, 78, emissao.mid(3, 2));
    imp(7, 81, emissao.mid(6, 4));

    // Sender: its own data, or its rural property's.
    imp(9, 13, Texto(f, "NOME_REMETENTE"));
    // The property replaces address and documents; the name printed above remains the party's.
    if (f.FieldByName("PROPRIEDADE_RURAL_REMETENTE").AsInteger() == 1) {
        const QVariantMap p = Propriedade(propriedade, f.FieldByName("ID_PROPRIEDADE_REMETENTE").Value());
        imp(10, 13, p.value("Propriedade").toString());
        imp(11, 13, p.value("Cidade").toString());
        imp(11, 65, p.value("UF").toString());
        imp(12, 13, p.value("CPF").toString());
        imp(12, 61, p.value("Inscricao").toString());
    } else {
        imp(10, 13, Texto(f, "END_REMETENTE"));
        imp(11, 13, Texto(f, "CID_REMETENTE"));
        imp(11, 65, Texto(f, "UF_REMETENTE"));
        imp(12, 13, Texto(f, "CPF_CNPJ_REMETENTE"));
        imp(12, 61, Texto(f, "RG_INSC_REMETENTE"));
    }

    // Recipient: what the bill holds first, then the party's or its property's.
    imp(14, 13, Texto(f, "NOME_DESTINATARIO"));
    const bool rural = f.FieldByName("PROPRIEDADE_RURAL_DESTINATARIO").AsInteger() == 1;
    const QVariantMap p = rural ? Propriedade(propriedade, f.FieldByName("ID_PROPRIEDADE_DESTINATARIO").Value())
                                : QVariantMap();
    // Each field falls back on its own, so the bill's address may appear with the party's city.
    // Blanks alone count as empty.
    const auto primeiro = [&f](const char *doFrete, const QString &senao) {
        const QString v = Texto(f, doFrete);
        return v.trimmed().isEmpty() ? senao : v;
    };
    imp(15, 13, primeiro("ENDERECO_DESTINATARIO", rural ? p.value("Propriedade").toString() : Texto(f, "END_DESTIN")));
    imp(16, 13, primeiro("CIDADE_DESTINATARIO", rural ? p.value("Cidade").toString() : Texto(f, "CID_DESTIN")));
    imp(16, 65, primeiro("UF_DESTINATARIO", rural ? p.value("UF").toString() : Texto(f, "UF_DESTIN")));
    imp(17, 13, rural ? p.value("CPF").toString() : Texto(f, "CPF_CNPJ_DESTINATARIO"));
    imp(17, 61, rural ? p.value("Inscricao").toString() : Texto(f, "RG_INSC_DESTINATARIO"));

    imp(19, 8, Texto(f, "NOME_CONSIGNATARIO").left(48), RDprint::Cpi17);
    imp(20, 8, Texto(f, "ENDERECO_CONSIGNATARIO").left(48), RDprint::Cpi17);
    imp(21, 8, (Texto(f, "CIDADE_CONSIGNATARIO") + QStringLiteral(" - ") + Texto(f, "UF_CONSIGNATARIO")).left(48),
        RDprint::Cpi17);
    // Marks column 15 only for a stored 0; a null or other value marks column 26.
    imp(22, f.FieldByName("QUEMPAGA").AsInteger() == 0 && !f.FieldByName("QUEMPAGA").IsNull() ? 15 : 26,
        QStringLiteral("X"));
    QString documento;
    if (!Texto(f, "CPF_CNPJ_CONSIGNATARIO").isEmpty())
        documento = QStringLiteral("CNPJ:") + Texto(f, "CPF_CNPJ_CONSIGNATARIO");
    // Either document may be missing; its label is then left out.
    if (!Texto(f, "RG_INSC_CONSIGNATARIO").isEmpty())
        documento += QStringLiteral(" I.E.:") + Texto(f, "RG_INSC_CONSIGNATARIO");
    imp(23, 18, documento, RDprint::Cpi17);
    imp(23, 77, SeisDigitos(f, "NUMERO_CTRC"));

    imp(27, 5, Texto(f, "DESCRICAO_NATUREZA"));
    imp(27, 20, Valor(f, "QTDE_VOLUMES", 0));
    imp(27, 29, Texto(f, "ESPECIE"));
    imp(27, 47, Valor(f, "PESO_FATURA"));
    imp(27, 57, Texto(f, "M3_LITROS"));
    imp(27, 62, SeisDigitos(f, "NOTA_SAIDA_TRANSPORTADA"));
    job.PrintRight(27, 83, Valor(f, "TOTAL_FATURA"));

    imp(31, 5, Texto(f, "MARCA_VEICULO"));
    imp(31, 25, Texto(f, "PLACA"));
    job.PrintRight(31, 55, Texto(f, "CIDADE_PLACA"));
    job.PrintRight(31, 79, Texto(f, "UF_PLACA"));

    imp(35, 5, Valor(f, "PESO_FRETE"), RDprint::Cpi17);
    imp(35, 16, Valor(f, "VALOR_SUBTOTAL"));
    imp(35, 26, Valor(f, "VALOR_SEC_CAT"), RDprint::Cpi17);
    imp(35, 29, Valor(f, "VALOR_DESPESAS"), RDprint::Cpi17);
    imp(35, 32, Valor(f, "VALOR_PEDAGIO"), RDprint::Cpi17);
    imp(35, 35, Valor(f, "VALOR_OUTROS"), RDprint::Cpi17);
    imp(35, 44, Valor(f, "VALOR_TOTAL"));
    // Without a rate the three tax boxes stay empty, even if a base is stored.
    if (f.FieldByName("ALIQUOTA").AsFloat() > 0) {
        imp(35, 59, Valor(f, "BASE_CALCULO"));
        imp(35, 68, Valor(f, "ALIQUOTA", 1));
        imp(35, 79, Valor(f, "VALOR_ICMS"));
    }
    imp(38, 6, Texto(f, "CIDADE_COLETA"));
    imp(38, 46, Texto(f, "CIDADE_ENTREGA"));

    // Up to 390 characters: 54 on line 40, then six pieces of 56.
    const QString obs = ObservacaoFrete(f).left(390);
    imp(40, 59, obs.mid(0, 54), RDprint::Cpi20);
    for (int i = 0; i < 6; ++i)
        imp(41 + i, 57, obs.mid(54 + i * 56, 56), RDprint::Cpi20);
    job.LineSpacing(kLinhasObservacao[0], kLinhasObservacao[6], 8);
}

} // namespace notes_out
