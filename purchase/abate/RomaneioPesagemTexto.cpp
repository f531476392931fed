/*
 * Prints the weighing sheet of one slaughter lot on a text page: a header, a line per carcass, the
 * totals by species and a summary of the lot. The public functions differ in the Forma they give
 * to a Folha, whose constructor turns that form and the configured layout into flags, masks and
 * widths. Folha then runs header, carcasses and totals in that order. The order matters because
 * the carcass pass stores the first and last weighing ids in Dados, and the totals queries, opened
 * through Totais, take those ids as bounds. The e-mailed variant opens its own header and carcass
 * queries, while the others get theirs from the caller.
 */
#include "purchase/abate/RomaneioPesagemTexto.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "purchase/abate/FolhaTexto.h"

#include <QDate>
#include <QTime>

using namespace orvik;

namespace purchase {

namespace {

// One row per lot. The order is an inner join, so a lot without its purchase order gives no row,
// while a missing destination, owner, property or city just leaves blanks. The start and end dates
// come out as text, but data_abate stays a date, which is why data() treats the two differently.
// The producer's name is taken from the lot, then the order, then the owner's record.
const char *const kCabecalho = R"SQL(SELECT /*PRG# 3362*/ l.id_lote_abate AS "Lote",
       SUBSTR(pkg_lote_abate.currais(l.id_lote_abate), 1, 40) AS "Curral",
       o.id_ordem_compra_gado AS "Ordem Compra", o.observacao AS observacoes,
       d.sigla || ' - ' || d.descricao AS descricao_destino,
       dono.codigo_entidade AS "Código Pecuarista",
       SUBSTR(COALESCE(pkg_lote_abate.propriedade_rural_lote(l.id_lote_abate),
                       pkg_lote_abate.propriedade_rural(o.id_ordem_compra_gado)), 1, 200) AS "Propriedade Rural",
       ci.descricao AS "Cidade", ci.uf,
       COALESCE(pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate),
                pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado), dono.nome) AS "Pecuarista",
       TO_CHAR(l.data_inicio, 'HH24:MI') AS hora_inicio, TO_CHAR(l.data_fim, 'HH24:MI') AS hora_fim,
       TO_CHAR(l.data_inicio, 'DD/MM/YYYY') AS data_inicio, TO_CHAR(l.data_fim, 'DD/MM/YYYY') AS data_fim,
       SUBSTR(pkg_especie_gado.especie_gado(o.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS "Espécie",
       (SELECT SUM(lc.quantidade) FROM orvik_pec.lote_abate_curral lc
         WHERE lc.id_lote_abate = l.id_lote_abate) AS "Cabeças",
       l.sequencia AS "Sequência", o.data_abate,
       (SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem c WHERE c.id_lote_abate = l.id_lote_abate) AS "Pesadas",
       l.numero_lote, l.sequencia
FROM orvik_pec.lote_abate l
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_pec.destino_abate d ON d.id_destino_abate = o.id_destino_abate
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_fin.cep ce ON ce.cep = pr.cep
LEFT JOIN orvik_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade
WHERE l.id_lote_abate = :ID_LOTE_ABATE)SQL";

// Every weighing of the lot, for the e-mailed copy (no registration sequence).
const char *const kCarcacasEmail = R"SQL(SELECT /*PRG# 3400*/ e.descricao AS "Espécie",
       c.numero_carcaca1 AS "Número Carcaça1", NVL(c.peso1, 0) AS "Peso", c.numero_carcaca2 AS "Número Carcaça2",
       NVL(c.peso2, 0) AS "Peso2", NVL(c.peso1, 0) + NVL(c.peso2, 0) AS "Total", tg.sigla, tg.descricao AS "Tipificação",
       q.descricao AS "Qualidade", cl.descricao AS "Classificação", c.id_carcaca_pesagem, c.id_lote_abate,
       c.id_especie_gado, e.pesagem_unica
FROM orvik_pec.carcaca_pesagem c
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
WHERE c.id_lote_abate = :ID_LOTE_ABATE
ORDER BY c.id_carcaca_pesagem)SQL";

// The carcass halves of the lot between the bounds, of one species (0: all),
// each half under its own typification and quality (side B falls back to the
// carcass's), and the lot's sanitary-slaughter animals as whole heads.
const char *const kMetades = R"SQL(WITH m AS (
  SELECT c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado AS tipificacao,
         c.id_qualidade_carcaca AS qualidade, 0.5 AS cabecas, NVL(c.peso1, 0) AS peso, 0 AS sanitario
  FROM orvik_pec.carcaca_pesagem c
  WHERE c.id_lote_abate = :lote AND c.id_carcaca_pesagem BETWEEN :primeira AND :ultima
    AND (:especie = 0 OR c.id_especie_gado = :especie)
  UNION ALL
  SELECT c.id_especie_gado, c.id_classificacao_pesagem, NVL(c.id_tipificacao_gado_b, c.id_tipificacao_gado),
         NVL(c.id_qualidade_carcaca_b, c.id_qualidade_carcaca), 0.5, NVL(c.peso2, 0), 0
  FROM orvik_pec.carcaca_pesagem c
  WHERE c.id_lote_abate = :lote AND c.id_carcaca_pesagem BETWEEN :primeira AND :ultima
    AND (:especie = 0 OR c.id_especie_gado = :especie)
  UNION ALL
  SELECT s.id_especie_gado, NULL, s.id_tipificacao_gado, s.id_qualidade_carcaca, 1, NVL(s.peso_medio, 0), 1
  FROM orvik_pec.abate_sanitario s
  WHERE s.id_lote_abate = :lote AND (:especie = 0 OR s.id_especie_gado = :especie)))SQL";

// The same as whole carcasses under the carcass's typification and quality
// (the e-mailed copy's tables).
const char *const kInteiras = R"SQL(WITH m AS (
  SELECT c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado AS tipificacao,
         c.id_qualidade_carcaca AS qualidade, 1 AS cabecas, NVL(c.peso1, 0) + NVL(c.peso2, 0) AS peso, 0 AS sanitario
  FROM orvik_pec.carcaca_pesagem c
  WHERE c.id_lote_abate = :lote AND c.id_carcaca_pesagem BETWEEN :primeira AND :ultima
    AND (:especie = 0 OR c.id_especie_gado = :especie)
  UNION ALL
  SELECT s.id_especie_gado, NULL, s.id_tipificacao_gado, s.id_qualidade_carcaca, 1, NVL(s.peso_medio, 0), 1
  FROM orvik_pec.abate_sanitario s
  WHERE s.id_lote_abate = :lote AND (:especie = 0 OR s.id_especie_gado = :especie)))SQL";

// Needs one of the WITH texts in front of it. As m also holds the sanitary-slaughter animals, a
// species that has nothing else in the lot is listed too.
const char *const kTotalEspecie = R"SQL(SELECT /*PRG# 3400*/ DISTINCT m.id_especie_gado, e.descricao
FROM m LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = m.id_especie_gado
ORDER BY m.id_especie_gado)SQL";

// Begins with a comma because it continues the WITH list that defines m. Example: 10 carcasses (20
// halves of 0.5) with 2500 kg plus one sanitary animal of 200 kg give 11 heads, 2700 kg, an
// average of 245.45, 16.36 arrobas per head (from the rounded average) and TOTAL@ 180. The *_itens
// columns leave the sanitary animal out: 10 heads, 2500 kg, 16.67 arrobas. With no heads the
// averages are null or 0, never a division by zero, and there is still exactly one row.
const char *const kTotalizacao = R"SQL(, t AS (
  SELECT NVL(SUM(CASE WHEN m.sanitario = 0 THEN m.peso END), 0) AS itens_peso,
         NVL(SUM(CASE WHEN m.sanitario = 0 THEN m.cabecas END), 0) AS itens,
         NVL(SUM(CASE WHEN m.sanitario = 1 THEN m.peso END), 0) AS sanitario_peso,
         NVL(SUM(CASE WHEN m.sanitario = 1 THEN 1 END), 0) AS sanitario
  FROM m)
SELECT /*PRG# 3400*/ t.itens_peso + t.sanitario_peso AS "Total Final", t.itens + t.sanitario AS "Qtde Cabeças",
       ROUND((t.itens_peso + t.sanitario_peso) / NULLIF(t.itens + t.sanitario, 0), 2) AS "Média",
       ROUND(ROUND((t.itens_peso + t.sanitario_peso) / NULLIF(t.itens + t.sanitario, 0), 2) / 15, 2) AS "Média Arroba",
       TRUNC((t.itens_peso + t.sanitario_peso) / 15, 2) AS "TOTAL@", t.itens AS qtde_cabecas_itens,
       t.itens_peso AS total_final_itens,
       ROUND(t.itens_peso / CASE WHEN t.itens = 0 THEN 1 ELSE t.itens END / 15, 2) AS media_arroba_item
FROM t)SQL";

// Groups by the text, so types with the same description share a line, and rows without a type
// form a line with a blank name. Over kMetades, a carcass whose sides differ adds 0.5 to each of
// two types.
const char *const kTipificacao = R"SQL(SELECT /*PRG# 3400*/ t.descricao, SUM(m.cabecas) AS "Quantidade",
       SUM(m.peso) AS "Peso"
FROM m LEFT JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = m.tipificacao
GROUP BY t.descricao ORDER BY t.descricao)SQL";

const char *const kQualidade = R"SQL(SELECT /*PRG# 3400*/ q.descricao, SUM(m.cabecas) AS "Quantidade",
       SUM(m.peso) AS "Peso", ROUND(SUM(m.peso) / SUM(m.cabecas), 2) AS "Média"
FROM m LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = m.qualidade
GROUP BY q.descricao ORDER BY q.descricao)SQL";

// A group made of a single half is divided by 1 instead of 0.5, so one half of 120 kg shows an
// average of 120 and not 240. Larger groups are averaged per head: 375 kg over 1.5 heads gives
// 250.
const char *const kLayoutD = R"SQL(SELECT /*PRG# 3400*/ e.descricao AS "Espécie", cl.descricao AS "Classificação",
       t.descricao AS "Tipificação", q.descricao AS "Qualidade", SUM(m.cabecas) AS "Quantidade", SUM(m.peso) AS "Peso",
       SUM(m.peso) / CASE WHEN SUM(m.cabecas) = 0.5 THEN 1 ELSE SUM(m.cabecas) END AS "Média"
FROM m
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = m.id_especie_gado
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = m.id_classificacao_pesagem
LEFT JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = m.tipificacao
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = m.qualidade
GROUP BY e.descricao, cl.descricao, t.descricao, q.descricao
ORDER BY e.descricao, cl.descricao, t.descricao, q.descricao)SQL";

// Classes count whole carcasses: the halves' rows of a class pair up.
const char *const kClassificacaoCarcacas = R"SQL(SELECT /*PRG# 3400*/ cl.descricao, COUNT(*) AS "Quantidade",
       SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) AS "Peso",
       ROUND(SUM(NVL(c.peso1, 0) + NVL(c.peso2, 0)) / COUNT(*), 2) AS "Média"
FROM orvik_pec.carcaca_pesagem c
JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
WHERE c.id_lote_abate = :lote AND c.id_carcaca_pesagem BETWEEN :primeira AND :ultima
  AND (:especie = 0 OR c.id_especie_gado = :especie)
GROUP BY cl.descricao ORDER BY cl.descricao DESC)SQL";

// The detailed sheet's classes with the lot's price of the class. A carcass
// counts once per price even when several price lines of its class carry it.
const char *const kClassificacaoPrecos = R"SQL(SELECT /*PRG# 3400*/ x.descricao, COUNT(*) AS "Quantidade",
       SUM(x.peso) AS "Peso", ROUND(SUM(x.peso) / COUNT(*), 2) AS "Média",
       TRUNC(SUM(x.peso) / 15 / COUNT(*), 3) AS "Média@", x.valor_unitario AS "Valor@"
FROM (SELECT DISTINCT c.id_carcaca_pesagem, cl.descricao, NVL(c.peso1, 0) + NVL(c.peso2, 0) AS peso, p.valor_unitario
      FROM orvik_pec.carcaca_pesagem c
      JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
      JOIN orvik_pec.lote_abate_preco p ON p.id_classificacao_pesagem = c.id_classificacao_pesagem
                                       AND p.id_lote_abate = c.id_lote_abate
      WHERE c.id_lote_abate = :lote AND c.id_carcaca_pesagem BETWEEN :primeira AND :ultima
        AND (:especie = 0 OR c.id_especie_gado = :especie)) x
GROUP BY x.descricao, x.valor_unitario
ORDER BY x.descricao)SQL";

// Puts a WITH text before the query that reads it. The body may start with SELECT, or with a comma
// when it adds a further named subquery, so the WITH texts must end without a comma.
QString comCte(const char *cte, const char *corpo)
{
    return QString::fromUtf8(cte) + QStringLiteral("\n") + QString::fromUtf8(corpo);
}

// Runs the totals queries for one lot and one range of weighings. Each object owns a single open
// query, so two result sets that are read at the same time need two objects.
class Totais {
public:
    Totais(double lote, double primeira, double ultima) : m_lote(lote), m_primeira(primeira), m_ultima(ultima) {}
    // Opens the text for one species, or for the whole lot when `especie` is 0. The text has to
    // contain the parameters lote, primeira, ultima and especie. The returned reference is valid
    // until the next call on this object or its end, because each call destroys the previous
    // query.
    Query &abre(const QString &texto, double especie)
    {
        m_q = std::make_unique<Query>();
        m_q->SQL.SetText(texto);
        m_q->ParamByName("lote").SetAsFloat(m_lote);
        m_q->ParamByName("primeira").SetAsFloat(m_primeira);
        m_q->ParamByName("ultima").SetAsFloat(m_ultima);
        m_q->ParamByName("especie").SetAsFloat(especie);
        m_q->Open();
        return *m_q;
    }

private:
    // The bounds are weighing ids and both ends are included. They limit the carcasses but not the
    // sanitary-slaughter animals, which are selected by lot and species alone.
    double m_lote, m_primeira, m_ultima;
    std::unique_ptr<Query> m_q;
};

QString fmt(const char *mascara, double v) { return FormatFloat(QLatin1String(mascara), v); }
// Applies the mask first and then pads to `largura`, so that figures of different length end in
// the same column.
QString direita(const char *mascara, double v, int largura) { return FormataDireita(fmt(mascara, v), largura); }

// "DD/MM/YYYY" text, or the fallback when blank.
QString data(const Field &texto, const Field &alternativa)
{
    // The first field is already text in the printed form; the second is a real date and is
    // formatted here to look the same.
    const QString t = texto.AsString().trimmed();
    if (!t.isEmpty())
        return t;
    return FormatDateTime("dd/mm/yyyy", alternativa.AsDateTime());
}

} // namespace

// One run of a sheet: the variant, the masks of its form and the page.
class TRomaneioPesagemTexto::Folha {
public:
    Folha(TFolhaTexto &f, Dados &d, Forma forma) : f(f), d(d), forma(forma), h(d.cabecalho)
    {
        // The detailed sheet does not depend on the configured layout, so its flags stay false.
        // Any value other than A to D also leaves them false and gives the default sheet. LAYOUT_C
        // differs from that default only in the pieces line that `pecas` turns on.
        if (forma != Forma::Detalhado) {
            const QString variante = RetornaConfiguracao("LAYOUT_PESAGEM_CARCACA").toString();
            a = variante == QLatin1String("LAYOUT_A");
            b = variante == QLatin1String("LAYOUT_B");
            dd = variante == QLatin1String("LAYOUT_D");
            pecas = b || dd || variante == QLatin1String("LAYOUT_C");
        }
        // Layout D gets the longer rule because its table is 78 columns wide; the other tables fit
        // under 74.
        regua = dd ? 80 : 74;
        // Thousands separators appear just on the default form, and there not in layout B.
        kg = b || forma != Forma::Padrao ? "########0.00" : "#,##0.00";
        // Sums of halves can end in .5, such as 12.5 heads of one type, so the printed sheets need
        // a decimal. The e-mailed tables count whole carcasses, and its head totals are whole as
        // well because both halves of a carcass are always counted together.
        cabecas = forma == Forma::Email ? "00000" : "00000.0";
        quantidade = forma == Forma::Email ? "0000" : "0000.0";
        // Applies to the typification, quality and layout D tables. The head totals use kMetades
        // in every form.
        tabelas = forma == Forma::Email ? kInteiras : kMetades;
    }

    void imprime()
    {
        // Resets what an earlier sheet may have left on the same page object. The two-column
        // layout A reads Coluna to know which side it is on, so it has to start at 0.
        f.Linha = 1;
        f.Coluna = 0;
        f.Cabecalho = nullptr;
        cabecalho();
        carcacas();
        totais();
    }

private:
    QString campo(const char *nome) const { return h.FieldByName(QString::fromUtf8(nome)).AsString(); }
    QString hora() const
    {
        const QString t = campo("HORA_INICIO");
        return t.trimmed().isEmpty() ? QStringLiteral("00:00") : t;
    }
    // Prints two label and value pairs and ends the line, so anything else meant for that line
    // must be written before the call. `valor` is the name of a header field, whereas `valor2` is
    // the finished text. The labels arrive as marked literals and are translated here.
    void par(const char *rotulo, const char *valor, int colunaRotulo, const char *rotulo2, QString valor2)
    {
        f.Texto(1, TRomaneioPesagemTexto::tr(rotulo));
        f.Texto(14, campo(valor));
        f.Texto(colunaRotulo, TRomaneioPesagemTexto::tr(rotulo2));
        f.Texto(70, valor2);
        f.Proxima();
    }

    void cabecalho()
    {
        if (a || forma == Forma::Detalhado) {
            f.Texto(1, Centraliza(d.empresa, 80));
            f.Linha = 2;
        }
        f.Proxima();
        const QString dia = data(h.FieldByName("DATA_INICIO"), h.FieldByName("DATA_ABATE"));
        par(QT_TR_NOOP("PECUARISTA:"), "Pecuarista", 65, QT_TR_NOOP("LOTE:"), campo("NUMERO_LOTE"));
        if (forma == Forma::Padrao) {
            par(QT_TR_NOOP("PROPRIEDADE:"), "Propriedade Rural", 60, QT_TR_NOOP("SEQUENCIA:"), campo("SEQUENCIA"));
            par(QT_TR_NOOP("CIDADE:"), "Cidade", 65, QT_TR_NOOP("OC:"), campo("Ordem Compra"));
            par(QT_TR_NOOP("QUANTIDADE:"), "Cabeças", 65, QT_TR_NOOP("UF:"), campo("UF"));
            par(QT_TR_NOOP("ESPECIE:"), "Espécie", 65, QT_TR_NOOP("DATA:"), dia);
            // The time and the destination share one line, since nothing advances the page between
            // them; the column decides the place, not the order of the calls.
            f.Texto(65, TRomaneioPesagemTexto::tr("HORA:"));
            f.Texto(70, hora());
            f.Texto(1, TRomaneioPesagemTexto::tr("DESTINO:"));
            f.Texto(14, campo("DESCRICAO_DESTINO"));
            f.Proxima();
        } else {
            par(QT_TR_NOOP("PROPRIEDADE:"), "Propriedade Rural", 65, QT_TR_NOOP("OC:"), campo("Ordem Compra"));
            par(QT_TR_NOOP("CIDADE:"), "Cidade", 65, QT_TR_NOOP("UF:"), campo("UF"));
            // Goes between the two pairs that the par() call below prints on this same line, so it
            // has to come first.
            f.Texto(35, TRomaneioPesagemTexto::tr("DATA:"));
            // A lot without start falls back as the default sheet does (not a conversion error).
            f.Texto(41, dia);
            par(QT_TR_NOOP("QUANTIDADE:"), "Cabeças", 65, QT_TR_NOOP("HORA:"), hora());
            f.Texto(1, TRomaneioPesagemTexto::tr("ESPECIE:"));
            f.Texto(14, campo("Espécie"));
            f.Proxima();
            if (forma != Forma::SemDestino) {
                f.Texto(1, TRomaneioPesagemTexto::tr("DESTINO:"));
                f.Texto(14, campo("DESCRICAO_DESTINO"));
                f.Proxima();
            }
        }
        f.Texto(1, TRomaneioPesagemTexto::tr("OBS:"));
        const QString obs = campo("OBSERVACOES");
        // Up to 75 characters stay on one line. A note of 100 characters is split into 75 here and
        // 25 on the next line, both starting at column 14.
        if (obs.length() < 76) {
            f.Texto(14, obs);
        } else {
            f.Texto(14, obs.mid(0, 75));
            f.Proxima();
            f.Texto(14, obs.mid(75, 150));
        }
        f.Proxima();
        f.Texto(1, ReplicaCaractere('-', regua));
        f.Proxima();
        // Only the detailed sheet has column titles. Their positions are repeated as plain numbers
        // in carcacas(), so a column that moves has to be changed in both places.
        if (forma == Forma::Detalhado) {
            f.Texto(1, TRomaneioPesagemTexto::tr("Seq."));
            f.Texto(7, TRomaneioPesagemTexto::tr("Especie"));
            f.Texto(20, TRomaneioPesagemTexto::tr("Banda A"));
            f.Texto(29, TRomaneioPesagemTexto::tr("Peso A"));
            f.Texto(38, TRomaneioPesagemTexto::tr("Banda B"));
            f.Texto(46, TRomaneioPesagemTexto::tr("Peso B"));
            f.Texto(53, QStringLiteral("="));
            f.Texto(56, TRomaneioPesagemTexto::tr("Total(KG)"));
            f.Texto(68, TRomaneioPesagemTexto::tr("Peso @"));
            f.Proxima();
            f.Texto(1, ReplicaCaractere('-', 74));
            f.Proxima();
        }
    }

    // The code "N" is printed as a blank; other codes are cut to 10 characters.
    static QString tipificacao(const Query &q)
    {
        const QString sigla = q.FieldByName("SIGLA").AsString();
        return sigla == QLatin1String("N") ? QString() : sigla.left(10);
    }

    // Both halves' numbers and weights, or the single weighing's count (`unica`
    // above 0) and weight.
    void metades(int unica, int peso1, int numero2, int peso2)
    {
        const Query &c = d.carcacas;
        f.Texto(1, fmt("0000", unica > 0 ? unica : c.FieldByName("Número Carcaça1").AsFloat()));
        f.Texto(peso1, fmt("000.00", c.FieldByName("Peso").AsFloat()));
        // A single weighing has no second side, so those columns stay empty; the caller still
        // prints the "=" and the total after them.
        if (unica > 0)
            return;
        f.Texto(numero2, fmt("0000", c.FieldByName("Número Carcaça2").AsFloat()));
        f.Texto(peso2, fmt("000.00", c.FieldByName("Peso2").AsFloat()));
    }

    // Prints one line per weighing, or one half line in layout A, and works out the range that the
    // totals use. The carcass query may arrive open or closed. The detailed form also reads the
    // columns "Item" and "Peso@", and the default form SEQUENCIA_ABATE_REGISTRO, so the query
    // passed in must fit the form.
    void carcacas()
    {
        Query &c = d.carcacas;
        if (!c.Active())
            c.Open();
        // Relies on the query being ordered by weighing id, as the last and first rows are taken
        // as the bounds. A last id other than 0 given by the caller is kept, but the first id is
        // always overwritten. For an empty query both keep the values they came with.
        if (!c.IsEmpty()) {
            c.Last();
            if (d.ultima_cabeca == 0)
                d.ultima_cabeca = c.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
            c.First();
            d.primeira_cabeca = c.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
        }
        // Single weighings are numbered 1, 2, 3 in the order printed, in place of a carcass
        // number. The count goes up only on such rows, so carcasses with two halves in between
        // leave no gap.
        int unicas = 0;
        auto valor = [&c](const char *nome) { return c.FieldByName(QString::fromUtf8(nome)).AsFloat(); };
        for (c.First(); !c.Eof(); c.Next()) {
            f.VerificaPagina();
            const bool unica = c.FieldByName("PESAGEM_UNICA").AsString() == QLatin1String("U");
            if (forma == Forma::Detalhado) {
                if (unica) {
                    f.Texto(1, fmt("0000", ++unicas));
                    f.Texto(6, fmt("000.00", valor("Peso")));
                } else {
                    f.Texto(1, FormataEsquerda(fmt("0", valor("Item")), 5));
                    f.Texto(7, c.FieldByName("Espécie").AsString().left(10));
                    f.Texto(20, fmt("0000", valor("Número Carcaça1")));
                    f.Texto(29, fmt("000.00", valor("Peso")));
                    f.Texto(38, fmt("0000", valor("Número Carcaça2")));
                    f.Texto(46, fmt("000.00", valor("Peso2")));
                }
                f.Texto(53, QStringLiteral("="));
                f.Texto(56, fmt("000.00", valor("Total")));
                f.Texto(68, fmt("00.00", valor("Peso@")) + QStringLiteral(" @"));
                f.Proxima();
                continue;
            }
            if (a) {
                // Passing 0 tells metades() that the carcass has two halves; the conditional
                // raises the counter just for a single weighing.
                metades(unica ? ++unicas : 0, 6, 13, 18);
                f.Texto(25, QStringLiteral("="));
                f.Texto(27, fmt("000.00", valor("Total")));
                f.Texto(34, c.FieldByName("Espécie").AsString().left(2));
                f.Texto(37, tipificacao(c));
                // Two carcasses share a line: the first is written with Coluna 0, the second with
                // the same column numbers and Coluna 39, and only then does the line end.
                if (f.Coluna == 0) {
                    f.Coluna = 39;
                } else {
                    f.Coluna = 0;
                    f.Proxima();
                }
                continue;
            }
            metades(unica ? ++unicas : 0, 9, 32, 40);
            f.Texto(47, QStringLiteral("="));
            f.Texto(49, fmt("000.00", valor("Total")));
            f.Texto(58, c.FieldByName("Espécie").AsString().left(10));
            // The slaughter sequence is read for the default form alone; the e-mail query, for
            // one, does not select it.
            if (forma == Forma::Padrao) {
                f.Texto(68, tipificacao(c));
                f.Texto(71, fmt("0000", valor("SEQUENCIA_ABATE_REGISTRO")));
            } else {
                f.Texto(69, tipificacao(c));
            }
            f.Proxima();
        }
        // After an odd number of carcasses in layout A, the last line is still open on its left
        // half: with 5 carcasses, the fifth leaves Coluna at 39. Closing it here keeps the totals
        // from starting on that line and shifted to the right.
        if (f.Coluna != 0) {
            f.Coluna = 0;
            f.Proxima();
        }
    }

    Query &abre(Totais &t, const char *cte, const char *corpo, double especie) { return t.abre(comCte(cte, corpo), especie); }
    // Copies the bounds as they are now, so it gives the right range only once carcacas() has run.
    Totais novo() const { return Totais(h.FieldByName("Lote").AsFloat(), d.primeira_cabeca, d.ultima_cabeca); }

    // Expects the single row of kTotalizacao, for a species or for the lot, with the
    // sanitary-slaughter animals included. It does not end the line; the caller does that if more
    // follows.
    void animais(Query &t)
    {
        f.Texto(1, TRomaneioPesagemTexto::tr("QUANT. DE ANIMAIS:"));
        f.Texto(20, direita(cabecas, t.FieldByName("Qtde Cabeças").AsFloat(), 7));
        f.Texto(29, TRomaneioPesagemTexto::tr("TOTAL:"));
        f.Texto(35, direita(kg, t.FieldByName("Total Final").AsFloat(), 10));
        f.Texto(47, TRomaneioPesagemTexto::tr("Kg"));
        f.Texto(51, TRomaneioPesagemTexto::tr("MEDIA:"));
        f.Texto(57, direita("########0.00", t.FieldByName("Média").AsFloat(), 10));
        f.Texto(69, TRomaneioPesagemTexto::tr("Kg"));
    }

    // A table's title line (the first title left-aligned), its rule and page checks.
    void titulo(std::initializer_list<std::pair<const char *, int>> colunas)
    {
        // The titles are joined into one string from column 1, so the widths must add up to the
        // columns where the figures below are written. With widths 15, 8 and 15, the weight starts
        // at 24 and a following average at 39.
        QString linha;
        bool primeiro = true;
        for (const auto &[texto, largura] : colunas) {
            linha += primeiro ? FormataEsquerda(TRomaneioPesagemTexto::tr(texto), largura)
                              : FormataDireita(TRomaneioPesagemTexto::tr(texto), largura);
            primeiro = false;
        }
        f.Texto(1, linha);
        f.Proxima();
        f.VerificaPagina();
        f.Texto(1, ReplicaCaractere('-', 74));
        f.Proxima();
        f.VerificaPagina();
    }
    void fimLinha()
    {
        f.Proxima();
        f.VerificaPagina();
    }

    void totais()
    {
        f.VerificaPagina();
        f.Texto(1, ReplicaCaractere('-', regua));
        f.VerificaPagina();
        // Counts pieces, meaning halves: 10 carcasses are stored as 10 heads and printed as 20.
        // This line uses the *_ITENS columns, so sanitary-slaughter animals are left out here
        // although the head totals further down include them.
        if (pecas) {
            f.Proxima();
            Totais totais = novo();
            Query &t = abre(totais, kMetades, kTotalizacao, 0);
            f.Texto(1, TRomaneioPesagemTexto::tr("Total Pecas: ") + fmt(cabecas, t.FieldByName("QTDE_CABECAS_ITENS").AsFloat() * 2));
            f.Texto(20, direita("########0.00", t.FieldByName("TOTAL_FINAL_ITENS").AsFloat(), 15) +
                            TRomaneioPesagemTexto::tr("  Kg"));
            f.Texto(42, TRomaneioPesagemTexto::tr("Media Arroba: ") +
                            direita("########0.00", t.FieldByName("MEDIA_ARROBA_ITEM").AsFloat(), 8));
        }
        f.Proxima();
        f.VerificaPagina();
        f.Proxima();
        f.Texto(1, Centraliza(TRomaneioPesagemTexto::tr("TOTAL GERAL"), 80));
        fimLinha();

        // Layout D replaces the blocks per species with a single table for the whole lot.
        if (dd) {
            tabelaLayoutD();
        } else {
            // This query stays open while especie() runs its own for each row, which is why those
            // use separate Totais objects.
            Totais especies = novo();
            Query &e = abre(especies, kMetades, kTotalEspecie, 0);
            for (; !e.Eof(); e.Next())
                especie(e.FieldByName("ID_ESPECIE_GADO").AsFloat(), e.FieldByName("DESCRICAO").AsString());
        }

        // The lot's summary, when it has carcasses between the bounds.
        f.Proxima(2);
        f.VerificaPagina();
        // A lot with nothing but sanitary-slaughter animals still gets its species blocks or table
        // above, but no summary.
        if (d.carcacas.RecordCount() > 0) {
            Totais resumo = novo();
            Query &t = abre(resumo, kMetades, kTotalizacao, 0);
            f.Texto(1, TRomaneioPesagemTexto::tr("RESUMO"));
            fimLinha();
            f.Texto(1, ReplicaCaractere('-', regua));
            f.VerificaPagina();
            fimLinha();
            animais(t);
        }
    }

    // One line per combination of species, class, type and quality. The start columns 1, 16, 31,
    // 43, 53, 59 and 69 follow from the title widths 15, 15, 12, 10, 6 and 10, so a changed width
    // moves each column after it.
    void tabelaLayoutD()
    {
        f.Proxima();
        f.Texto(1, FormataEsquerda(TRomaneioPesagemTexto::tr("ESPECIE"), 15) +
                       FormataEsquerda(TRomaneioPesagemTexto::tr("CLASSIFICACAO"), 15) +
                       FormataEsquerda(TRomaneioPesagemTexto::tr("TIPIFICACAO"), 12) +
                       FormataEsquerda(TRomaneioPesagemTexto::tr("QUALIDADE"), 10) +
                       FormataDireita(TRomaneioPesagemTexto::tr("QTD."), 6) +
                       FormataDireita(TRomaneioPesagemTexto::tr("PESO"), 10) +
                       FormataDireita(TRomaneioPesagemTexto::tr("MEDIA"), 10));
        fimLinha();
        f.Texto(1, ReplicaCaractere('-', 80));
        fimLinha();
        Totais tabela = novo();
        Query &q = abre(tabela, tabelas, kLayoutD, 0);
        for (; !q.Eof(); q.Next()) {
            f.Texto(1, FormataEsquerda(q.FieldByName("Espécie").AsString(), 15));
            f.Texto(16, FormataEsquerda(q.FieldByName("Classificação").AsString(), 15));
            f.Texto(31, FormataEsquerda(q.FieldByName("Tipificação").AsString(), 12));
            f.Texto(43, FormataEsquerda(q.FieldByName("Qualidade").AsString(), 10));
            f.Texto(53, direita(quantidade, q.FieldByName("Quantidade").AsFloat(), 6));
            f.Texto(59, direita("########0.00", q.FieldByName("Peso").AsFloat(), 10));
            f.Texto(69, direita("########0.00", q.FieldByName("Média").AsFloat(), 10));
            fimLinha();
        }
    }

    // Prints the block of one species: head totals, then the tables by class, by type and, except
    // in layout B, by quality. An `id` of 0 would select the whole lot, as in the queries.
    void especie(double id, const QString &descricao)
    {
        // Widths of quantity, weight and average, then the start columns of weight and average.
        // The columns follow from the widths: 16 + 12 = 28 and 28 + 18 = 46 in layout B, 16 + 8 =
        // 24 and 24 + 15 = 39 otherwise. Change them together.
        const int wq = b ? 12 : 8, wp = b ? 18 : 15, wm = b ? 21 : 15, cp = b ? 28 : 24, cm = b ? 46 : 39;
        Totais por = novo();
        Query &t = abre(por, kMetades, kTotalizacao, id);
        f.Proxima(2);
        f.VerificaPagina();
        f.Texto(1, descricao);
        f.VerificaPagina();
        f.Proxima();
        f.Texto(1, ReplicaCaractere('-', 74));
        fimLinha();
        animais(t);
        // animais() left its line open, so the arroba line begins by ending it. The total is
        // truncated and not rounded: 2690 kg / 15 = 179.333 prints as 179.33.
        if (forma == Forma::Detalhado) {
            f.Proxima();
            f.Texto(29, TRomaneioPesagemTexto::tr("TOTAL@:"));
            f.Texto(35, direita("########0.00", t.FieldByName("TOTAL@").AsFloat(), 10));
            f.Texto(47, QStringLiteral("@"));
            f.Texto(51, TRomaneioPesagemTexto::tr("MÉDIA POR CAB.:"));
            f.Texto(63, FormataDireita(fmt("########0.00", t.FieldByName("Média Arroba").AsFloat()) + QStringLiteral("@"), 10));
        }
        f.Proxima(2);
        f.VerificaPagina();

        Totais tabela = novo();
        if (forma == Forma::Detalhado) {
            // The price is an inner join, so a class without a price for the lot is missing from
            // this table, and a class with two different prices gets two lines that each count its
            // carcasses. The quantities therefore need not add up to the head total above.
            Query &cl = tabela.abre(kClassificacaoPrecos, id);
            if (!cl.IsEmpty()) {
                titulo({{QT_TR_NOOP("CLASSIFICACAO"), 15}, {QT_TR_NOOP("QTD."), 8}, {QT_TR_NOOP("PESO"), 12},
                        {QT_TR_NOOP("MEDIA"), 12}, {QT_TR_NOOP("MEDIA@"), 12}, {QT_TR_NOOP("VALOR@"), 12}});
                for (; !cl.Eof(); cl.Next()) {
                    f.Texto(1, FormataEsquerda(cl.FieldByName("DESCRICAO").AsString(), 15));
                    // Whole carcasses are counted here, so the mask has no decimal, unlike
                    // `quantidade`.
                    f.Texto(16, direita("0000", cl.FieldByName("Quantidade").AsFloat(), 8));
                    f.Texto(24, direita("########0.00", cl.FieldByName("Peso").AsFloat(), 12));
                    f.Texto(36, direita("########0.00", cl.FieldByName("Média").AsFloat(), 12));
                    f.Texto(48, direita("########0.00", cl.FieldByName("Média@").AsFloat(), 12));
                    f.Texto(60, direita("########0.00", cl.FieldByName("Valor@").AsFloat(), 12));
                    fimLinha();
                }
            }
        } else {
            // Counts weighed carcasses that have a class, so sanitary-slaughter animals and
            // unclassified carcasses are not in it. With no rows the title is left out too, while
            // the typification title below is printed regardless.
            Query &cl = tabela.abre(kClassificacaoCarcacas, id);
            if (!cl.IsEmpty()) {
                titulo({{QT_TR_NOOP("CLASSIFICACAO"), 15}, {QT_TR_NOOP("QTD."), wq}, {QT_TR_NOOP("PESO"), wp},
                        {QT_TR_NOOP("MEDIA"), wm}});
                for (; !cl.Eof(); cl.Next()) {
                    f.Texto(1, FormataEsquerda(cl.FieldByName("DESCRICAO").AsString(), 15));
                    f.Texto(16, direita(quantidade, cl.FieldByName("Quantidade").AsFloat(), wq));
                    f.Texto(cp, direita(kg, cl.FieldByName("Peso").AsFloat(), wp));
                    f.Texto(cm, direita("########0.00", cl.FieldByName("Média").AsFloat(), wm));
                    fimLinha();
                }
            }
        }
        fimLinha();
        titulo({{QT_TR_NOOP("TIPIFICACAO"), 15}, {QT_TR_NOOP("QTD."), wq}, {QT_TR_NOOP("PESO"), wp}});
        // Reuses `tabela`, which closes the class query; its rows have been printed by now. The
        // quality query further down replaces this one in the same way.
        Query &tp = abre(tabela, tabelas, kTipificacao, id);
        for (; !tp.Eof(); tp.Next()) {
            f.Texto(1, FormataEsquerda(tp.FieldByName("DESCRICAO").AsString(), 15));
            f.Texto(16, direita(quantidade, tp.FieldByName("Quantidade").AsFloat(), wq));
            f.Texto(cp, direita(kg, tp.FieldByName("Peso").AsFloat(), wp));
            fimLinha();
        }
        // Layout B has no quality table, which is why the titles and columns below use the fixed
        // narrow widths.
        if (b)
            return;
        fimLinha();
        titulo({{QT_TR_NOOP("QUALIDADE"), 15}, {QT_TR_NOOP("QTD."), 8}, {QT_TR_NOOP("PESO"), 15}, {QT_TR_NOOP("MEDIA"), 15}});
        Query &ql = abre(tabela, tabelas, kQualidade, id);
        for (; !ql.Eof(); ql.Next()) {
            f.Texto(1, FormataEsquerda(ql.FieldByName("DESCRICAO").AsString(), 15));
            f.Texto(16, direita(quantidade, ql.FieldByName("Quantidade").AsFloat(), 8));
            f.Texto(24, direita(kg, ql.FieldByName("Peso").AsFloat(), 15));
            f.Texto(39, direita("########0.00", ql.FieldByName("Média").AsFloat(), 15));
            fimLinha();
        }
    }

    // References to objects of the caller, which must outlive the Folha. Here each Folha is a
    // temporary that ends with the statement that prints it.
    TFolhaTexto &f;
    Dados &d;
    const Forma forma;
    const Query &h;
    // At most one of a, b and dd is true; `pecas` goes with b, dd or layout C.
    bool a = false, b = false, dd = false, pecas = false;
    int regua = 74;
    // The masks and query texts below point to constants, so nothing is owned or freed.
    const char *kg;
    const char *cabecas;      // head and piece counts
    const char *quantidade;   // the tables' quantities
    const char *tabelas;      // halves (printed) or whole carcasses (e-mailed)
};

// Gives callers the header query that Folha expects in Dados; they bind ID_LOTE_ABATE and open it,
// as GeraRomaneioPesagemEmail does.
QString TRomaneioPesagemTexto::SqlCabecalho() { return QString::fromUtf8(kCabecalho); }

// The name is cut to 30 characters in the query. It is printed on the detailed sheet and in layout
// A, centred over 80 columns.
QString TRomaneioPesagemTexto::NomeEmpresa(double empresa)
{
    return SelectValue("SELECT /*PRG# 3399*/ SUBSTR(razao_social, 1, 30) FROM orvik_fis.empresa "
                       "WHERE codigo_empresa = :empresa",
                       {{"empresa", empresa}})
        .toString();
}

void TRomaneioPesagemTexto::ImprimeRomaneioPesagem(TFolhaTexto &f, Dados d) { Folha(f, d, Forma::Padrao).imprime(); }
void TRomaneioPesagemTexto::ImprimeRomaneioPesagemSemDestino(TFolhaTexto &f, Dados d)
{
    Folha(f, d, Forma::SemDestino).imprime();
}
void TRomaneioPesagemTexto::ImprimeRomaneioPesagemDetalhado(TFolhaTexto &f, Dados d)
{
    Folha(f, d, Forma::Detalhado).imprime();
}

// The queries are created inside the callback, so they are opened as part of the print job and
// closed when the page is done. The callback captures by reference and uses the arguments of this
// call.
void TRomaneioPesagemTexto::GeraRomaneioPesagemEmail(report::RDprint &rd, bool imprime, const QString &arquivo,
                                                     double empresa, double lote)
{
    ImprimeTrabalho(rd, 90, imprime, arquivo, [&](TFolhaTexto &f) {
        Query cabecalho, carcacas;
        cabecalho.SQL.SetText(SqlCabecalho());
        cabecalho.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
        cabecalho.Open();
        carcacas.SQL.SetText(QString::fromUtf8(kCarcacasEmail));
        carcacas.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote);
        carcacas.Open();
        // Zero as the last id makes carcacas() take both bounds from the query, so the copy covers
        // every weighing of the lot.
        double primeira = 0, ultima = 0;
        Dados d{cabecalho, carcacas, primeira, ultima, NomeEmpresa(empresa)};
        Folha(f, d, Forma::Email).imprime();
    });
}

} // namespace purchase
