/*
 * Prints one lot's weighing report on text pages: carcasses in two columns, then a summary by
 * product. Three queries are opened up front with the same lot parameter; the list and the summary
 * are built on the same base SQL, so both sort the carcasses into the same classes. The print
 * position lives in the TFolhaTexto passed in (Linha and Coluna), which the header, the page turn
 * and both loops read and move. Row numbers and group sizes are worked out in the SQL, so the
 * queries and the counters here must change together.
 */
#include "purchase/abate/RelatorioPesagensTexto.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/report/RDprint.h"
#include "framework/routines/Rotinas.h"
#include "purchase/abate/FolhaTexto.h"

#include <memory>

using namespace orvik;
using orvik::report::RDprint;

namespace purchase {

namespace {

// Agent and owner come through outer joins, so an order without one of them still gives the header
// row. The times arrive as text, and an absent time is tested further down as an empty string.
const char *const kCabecalho = R"SQL(SELECT /*PRG# 3401*/ o.data_abate, ass.nome AS assessor, dono.nome AS pecuarista,
       l.numero_lote AS lote, TO_CHAR(l.data_inicio, 'HH24:MI') AS hora_inicio, TO_CHAR(l.data_fim, 'HH24:MI') AS hora_fim
FROM orvik_pec.lote_abate l
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
WHERE l.id_lote_abate = :lote)SQL";

// The carcasses with their product text and ordering class: NORMAL, REGULAR
// and FRACO qualities first, then the condemning typifications TF and
// CONSERVA, the rest last.
const char *const kBase = R"SQL(WITH b AS (
  SELECT c.id_carcaca_pesagem, NVL(c.peso1, 0) AS peso1, NVL(c.peso2, 0) AS peso2,
         NVL(c.peso1, 0) + NVL(c.peso2, 0) AS total, tg.descricao AS tipificacao,
         NVL(tg.condenacao, 0) = 1 AND NVL(tg.desconto, 0) <> 0 AS condena,
         SUBSTR(e.descricao || ' ' || CASE WHEN q.descricao = 'NORMAL' THEN cl.descricao ELSE q.descricao END, 1, 18)
           AS produto,
         q.descricao AS qualidade
  FROM orvik_pec.carcaca_pesagem c
  LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
  LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
  LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
  WHERE c.id_lote_abate = :lote),
o AS (
  SELECT b.*,
         CASE WHEN NOT b.condena AND b.qualidade = 'NORMAL' THEN 0 WHEN NOT b.condena AND b.qualidade = 'REGULAR' THEN 1
              WHEN NOT b.condena AND b.qualidade = 'FRACO' THEN 2 WHEN b.condena AND b.tipificacao = 'TF' THEN 3
              WHEN b.condena AND b.tipificacao = 'CONSERVA' THEN 4 ELSE 5 END AS classe
  FROM b))SQL";

// Follows directly after kBase. numero_carcaca is the printing position, not a stored number:
// class, product, heaviest first, with the id settling ties. RPAD also cuts at 20 characters, so
// an 18-character product leaves room for a blank and one letter of the typification.
// maior_carcaca is the row count, repeated on each row.
const char *const kCarcacas = R"SQL(
SELECT /*PRG# 3401*/ RPAD(o.produto || CASE WHEN o.condena THEN ' ' || o.tipificacao ELSE '' END, 20) AS "Espécie",
       o.peso1 AS "Peso", o.peso2 AS "Peso2", o.total AS "Total",
       ROW_NUMBER() OVER (ORDER BY o.classe, o.produto, o.total DESC, o.id_carcaca_pesagem) AS numero_carcaca,
       COUNT(*) OVER () AS maior_carcaca
FROM o ORDER BY numero_carcaca)SQL";

// Starts with a comma because it adds g to the WITH list of kBase. The class and typification are
// grouped as well as the printed text, since the cut at 18 characters can make two condemned
// typifications look alike. A group holds at least one carcass, so the divisions never meet zero.
const char *const kResumo = R"SQL(,
g AS (
  SELECT SUBSTR(o.produto || CASE WHEN o.condena THEN '-' || o.tipificacao ELSE '' END, 1, 18) AS especie,
         CASE WHEN o.condena THEN 1 ELSE 0 END AS condenado, o.classe, o.tipificacao,
         SUM(o.total) AS peso, COUNT(*) AS quantidade
  FROM o GROUP BY 1, 2, o.classe, o.tipificacao)
SELECT /*PRG# 3401*/ g.especie, g.condenado, ROUND(g.peso, 1) AS peso, g.quantidade,
       ROUND(g.peso / g.quantidade, 1) AS media,
       COUNT(*) OVER (PARTITION BY g.condenado) AS total_linha,
       SUM(g.quantidade) OVER (PARTITION BY g.condenado) AS quantidade_grupo,
       SUM(g.peso) OVER (PARTITION BY g.condenado) AS peso_grupo,
       ROUND(SUM(g.peso) OVER (PARTITION BY g.condenado) / SUM(g.quantidade) OVER (PARTITION BY g.condenado), 1)
         AS media_grupo,
       SUM(g.quantidade) OVER () AS quantidade_total, SUM(g.peso) OVER () AS peso_total,
       ROUND(SUM(g.peso) OVER () / SUM(g.quantidade) OVER (), 1) AS media_total, COUNT(*) OVER () AS ultima_linha
FROM g ORDER BY g.condenado, g.classe, g.especie)SQL";

// Returns an open query that the caller owns. The SQL must contain a :lote parameter.
std::unique_ptr<Query> abre(const QString &sql, double lote)
{
    auto q = std::make_unique<Query>();
    q->SQL.SetText(sql);
    q->ParamByName("lote").SetAsFloat(lote);
    q->Open();
    return q;
}

QString fmt(const char *mascara, double v) { return FormatFloat(QLatin1String(mascara), v); }

// Has to agree with TFolhaTexto::LinhaCheia, which tells the carcass loop that a column is full.
// It gives 56 rows a column and 112 a page; if the two drift apart, LinhaTrocaColuna misjudges
// where the last page begins.
constexpr int kLinhasColuna = 64 - 8;   // rows 9 to 64

} // namespace

// Rounds the page count up and gives the right column half of the last page's rows, rounded down.
// 151 carcasses: 2 pages, 39 rows on the last, 151 - 19 = 132, so rows 113 to 132 stand left and
// 133 to 151 right. For 0 it returns -56, which matches no row.
int TRelatorioPesagensTexto::LinhaTrocaColuna(int n)
{
    const int porPagina = 2 * kLinhasColuna;
    int paginas = n / porPagina;
    if (n % porPagina > 0)
        ++paginas;
    const int ultima = n - (paginas - 1) * porPagina;
    return n - ultima / 2;
}

void TRelatorioPesagensTexto::ImprimeRelatorioPesagens(TFolhaTexto &f, double lote, bool email)
{
    const auto cabecalho = abre(QString::fromUtf8(kCabecalho), lote);
    const auto carcacas = abre(QString::fromUtf8(kBase) + QString::fromUtf8(kCarcacas), lote);
    const auto resumo = abre(QString::fromUtf8(kBase) + QString::fromUtf8(kResumo), lote);
    const Query &h = *cabecalho;
    const RDprint::Fonts condensada = RDprint::Cpi17;
    // contador is the row within the current column, and 1 asks for the column heading. fechamento
    // is the line below the left column, where the closing rule goes; 0 means that there is none.
    int contador = 1;
    bool direita = false;
    int fechamento = 0;
    auto cabecalhoPagina = [&] {
        f.Linha = 1;
        f.Texto(20, tr("RELATORIO DE PESAGENS"), RDprint::Expanded);
        f.Linha = 3;
        f.Texto(1, tr("DATA......:"));
        f.Texto(14, FormatDateTime("dd/mm/yyyy", h.FieldByName("DATA_ABATE").AsDateTime()));
        f.Texto(60, tr("LOTE...:"));
        f.Texto(70, fmt("0000", h.FieldByName("LOTE").AsString().toDouble()));
        f.Linha = 4;
        f.Texto(1, tr("FORNECEDOR:"));
        f.Texto(14, h.FieldByName("ASSESSOR").AsString());
        f.Texto(60, tr("INICIO.:"));
        // A lot without a start time prints "00:00" (no conversion error).
        const QString inicio = h.FieldByName("HORA_INICIO").AsString().trimmed();
        f.Texto(70, inicio.isEmpty() ? QStringLiteral("00:00") : inicio);
        f.Linha = 5;
        f.Texto(1, tr("PECUARISTA:"));
        f.Texto(14, h.FieldByName("PECUARISTA").AsString());
        const QString fim = h.FieldByName("HORA_FIM").AsString().trimmed();
        if (!fim.isEmpty()) {
            f.Texto(60, tr("TERMINO:"));
            f.Texto(70, fim);
        }
        f.Linha = 6;
    };
    // Coluna returns to 0 before the header prints, because the carcass loop turns the page from
    // the right column, where texts are shifted by 40.
    auto quebra = [&] {
        f.RD.NewPage();
        f.RD.Print(1, 1, QString());
        f.Coluna = 0;
        contador = 1;
        direita = false;
        // A closing line of the page before means nothing on this one.
        fechamento = 0;
        cabecalhoPagina();
    };
    auto verifica = [&] {
        if (f.Linha >= TFolhaTexto::LinhaCheia)
            quebra();
    };
    f.Coluna = 0;
    cabecalhoPagina();

    // Carcasses, two columns a page.
    Query &c = *carcacas;
    const int n = c.IsEmpty() ? 0 : c.FieldByName("MAIOR_CARCACA").AsInteger();
    // Decides for a list that fits one page: 5 carcasses put 3 on the left. From 113 carcasses on
    // it exceeds the 56 rows of a column, so a full column or the row in troca decides instead.
    const int metade = n / 2 + n % 2;
    const int troca = LinhaTrocaColuna(n);
    int linha = 0;
    for (c.First(); !c.Eof(); c.Next()) {
        ++linha;
        if (contador == 1) {
            f.Linha = 6;
            f.Texto(1, ReplicaCaractere('=', 40));
            f.Linha = 7;
            f.Texto(1, tr("SEQ  PRODUTO             PESO KGS"), condensada);
            f.Linha = 8;
            f.Texto(1, ReplicaCaractere('=', 40));
            f.Linha = 9;
        }
        f.Texto(1,
                fmt("000", c.FieldByName("NUMERO_CARCACA").AsFloat()) + "  " +
                    c.FieldByName("Espécie").AsString().left(20).leftJustified(20) +
                    fmt("000.0", c.FieldByName("Peso").AsFloat()) + " + " + fmt("000.0", c.FieldByName("Peso2").AsFloat()) +
                    " = " + fmt("000.0", c.FieldByName("Total").AsFloat()),
                condensada);
        // Counted before the test, so contador already names the next row: with metade 3 the
        // column turns when it reaches 4.
        ++contador;
        // A column holds the rows of lines 9 to 64.
        const bool cheia = f.Linha >= TFolhaTexto::LinhaCheia;
        if (!direita && (contador > metade || cheia || linha == troca)) {
            // The left column is at least as long as the right one, so the line below it clears
            // both.
            fechamento = f.Linha + 1;
            f.Coluna = 40;
            contador = 1;
            direita = true;
            f.Linha = 6;
        } else {
            // Only the right column can run past the last line here. With exactly 112 carcasses
            // that happens after the final row, and the closing rule and the summary start on a
            // new page.
            f.Proxima();
            if (f.Linha > TFolhaTexto::LinhaCheia)
                quebra();
        }
    }
    f.Coluna = 0;
    if (fechamento > 0)
        f.Linha = fechamento;
    f.Texto(1, ReplicaCaractere('=', 80));

    // Summary.
    verifica();
    f.Proxima();
    f.Coluna = 0;
    // noGrupo and numero are compared with row counts from the query to find the last row of a
    // group and of the summary. grupoAnterior starts at -1, which no group has, so the first row
    // prints a heading; it survives a page turn, so a group that runs on gets no second one.
    int noGrupo = 1;
    int numero = 1;
    int grupoAnterior = -1;
    const char *quantidade = email ? "0000" : "0000.0";
    Query &r = *resumo;
    for (r.First(); !r.Eof(); r.Next(), ++numero) {
        verifica();
        const int grupo = r.FieldByName("CONDENADO").AsInteger();
        if (grupo != grupoAnterior) {
            grupoAnterior = grupo;
            if (grupo == 1)
                f.Texto(10, tr("RESUMO DE ANIMAIS SEQUESTRADOS"), RDprint::Expanded);
            else
                f.Texto(20, tr("RESUMO DE PESAGENS"), RDprint::Expanded);
            f.Proxima();
            f.Texto(1, ReplicaCaractere('=', 80));
            f.Proxima();
            f.Texto(1, tr("TIPO"), condensada);
            f.Texto(21, tr("QTD.ANIMAIS"), condensada);
            f.Texto(41, tr("PESO KGS"), condensada);
            f.Texto(60, tr(" MEDIA"), condensada);
            f.Proxima();
            f.Texto(1, ReplicaCaractere('=', 80));
            f.Proxima();
        }
        f.Texto(1, r.FieldByName("ESPECIE").AsString(), condensada);
        f.Texto(25, fmt(quantidade, r.FieldByName("QUANTIDADE").AsFloat()), condensada);
        f.Texto(41, fmt("00000.0", r.FieldByName("PESO").AsFloat()), condensada);
        f.Texto(60, fmt("0000.0", r.FieldByName("MEDIA").AsFloat()), condensada);
        if (noGrupo == r.FieldByName("TOTAL_LINHA").AsInteger()) {
            f.Proxima();
            f.Texto(1, ReplicaCaractere('-', 80));
            f.Proxima();
            f.Texto(1, tr("TOTAIS:"), condensada);
            f.Texto(25, fmt(quantidade, r.FieldByName("QUANTIDADE_GRUPO").AsFloat()), condensada);
            f.Texto(41, fmt("00000.0", r.FieldByName("PESO_GRUPO").AsFloat()), condensada);
            f.Texto(60, fmt("0000.0", r.FieldByName("MEDIA_GRUPO").AsFloat()), condensada);
            f.Proxima();
            f.Texto(1, ReplicaCaractere('=', 80));
            noGrupo = 0;
        }
        ++noGrupo;
        if (f.Linha >= 63)
            quebra();
        if (numero == r.FieldByName("ULTIMA_LINHA").AsInteger()) {
            f.Proxima();
            f.Texto(1, tr("TOTAL GERAL:"), condensada);
            f.Texto(25, fmt(quantidade, r.FieldByName("QUANTIDADE_TOTAL").AsFloat()), condensada);
            f.Texto(41, fmt("00000.0", r.FieldByName("PESO_TOTAL").AsFloat()), condensada);
            f.Texto(60, fmt("0000.0", r.FieldByName("MEDIA_TOTAL").AsFloat()), condensada);
            f.Proxima();
            f.Texto(1, ReplicaCaractere('*', 80));
        }
        f.Proxima();
    }
}

// Runs the same drawing code as the printed report, as a callback of ImprimeTrabalho; the true
// passed here only takes the decimal off the quantities.
void TRelatorioPesagensTexto::GeraRelatorioPesagensEmail(RDprint &rd, bool imprime, const QString &arquivo, double lote)
{
    ImprimeTrabalho(rd, 80, imprime, arquivo, [lote](TFolhaTexto &f) { ImprimeRelatorioPesagens(f, lote, true); });
}

} // namespace purchase
