#include "purchase/abate/RomaneioPesagemTexto.h"

#include "framework/db/Field.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "purchase/abate/FolhaTexto.h"

#include <QDate>
#include <QTime>

using namespace orvik;

namespace purchase {

namespace {

// The carcass halves of the lot between the bounds, of one species (0: all),
// each half under its own typification and quality (side B falls back to the
// carcass's), and the lot's sanitary-slaughter animals as whole heads.
const char *const kMetades = R"SQL(WITH m AS (
  SELECT c.id_especie_gado, c.id_classificacao_pesagem, c.id_tipificacao_gado AS tipificacao,
         c.id_qualidade_carcaca AS qualidade, 0.5 AS cabecas, NVL(c.peso1, 0) AS peso
  FROM orvik_pec.carcaca_pesagem c
  WHERE c.id_lote_abate = :lote AND c.id_carcaca_pesagem BETWEEN :primeira AND :ultima
    AND (:especie = 0 OR c.id_especie_gado = :especie)
  UNION ALL
  SELECT c.id_especie_gado, c.id_classificacao_pesagem, NVL(c.id_tipificacao_gado_b, c.id_tipificacao_gado),
         NVL(c.id_qualidade_carcaca_b, c.id_qualidade_carcaca), 0.5, NVL(c.peso2, 0)
  FROM orvik_pec.carcaca_pesagem c
  WHERE c.id_lote_abate = :lote AND c.id_carcaca_pesagem BETWEEN :primeira AND :ultima
    AND (:especie = 0 OR c.id_especie_gado = :especie)
  UNION ALL
  SELECT s.id_especie_gado, NULL, s.id_tipificacao_gado, s.id_qualidade_carcaca, 1, NVL(s.peso_medio, 0)
  FROM orvik_pec.abate_sanitario s
  WHERE s.id_lote_abate = :lote AND (:especie = 0 OR s.id_especie_gado = :especie)))SQL";

QString sql(const char *corpo)
{
    return QString::fromUtf8(kMetades) + QStringLiteral("\n") + QString::fromUtf8(corpo);
}

const char *const kTotalEspecie = R"SQL(SELECT /*PRG# 3400*/ DISTINCT m.id_especie_gado, e.descricao
FROM m LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = m.id_especie_gado
ORDER BY m.id_especie_gado)SQL";

const char *const kTotalizacao = R"SQL(, t AS (
  SELECT NVL(SUM(CASE WHEN m.cabecas = 0.5 THEN m.peso END), 0) AS itens_peso,
         NVL(SUM(CASE WHEN m.cabecas = 0.5 THEN m.cabecas END), 0) AS itens,
         NVL(SUM(CASE WHEN m.cabecas = 1 THEN m.peso END), 0) AS sanitario_peso,
         NVL(SUM(CASE WHEN m.cabecas = 1 THEN 1 END), 0) AS sanitario
  FROM m)
SELECT /*PRG# 3400*/ t.itens_peso + t.sanitario_peso AS "Total Final", t.itens + t.sanitario AS "Qtde Cabeças",
       ROUND((t.itens_peso + t.sanitario_peso) / NULLIF(t.itens + t.sanitario, 0), 2) AS "Média",
       ROUND(ROUND((t.itens_peso + t.sanitario_peso) / NULLIF(t.itens + t.sanitario, 0), 2) / 15, 2) AS "Média Arroba",
       TRUNC((t.itens_peso + t.sanitario_peso) / 15, 2) AS "TOTAL@", t.itens AS qtde_cabecas_itens,
       t.itens_peso AS total_final_itens,
       ROUND(t.itens_peso / CASE WHEN t.itens = 0 THEN 1 ELSE t.itens END / 15, 2) AS media_arroba_item
FROM t)SQL";

const char *const kTipificacao = R"SQL(SELECT /*PRG# 3400*/ t.descricao, SUM(m.cabecas) AS "Quantidade",
       SUM(m.peso) AS "Peso"
FROM m LEFT JOIN orvik_pec.tipificacao_gado t ON t.id_tipificacao_gado = m.tipificacao
GROUP BY t.descricao ORDER BY t.descricao)SQL";

const char *const kQualidade = R"SQL(SELECT /*PRG# 3400*/ q.descricao, SUM(m.cabecas) AS "Quantidade",
       SUM(m.peso) AS "Peso", ROUND(SUM(m.peso) / SUM(m.cabecas), 2) AS "Média"
FROM m LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = m.qualidade
GROUP BY q.descricao ORDER BY q.descricao)SQL";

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

class Totais {
public:
    Totais(double lote, double primeira, double ultima) : m_lote(lote), m_primeira(primeira), m_ultima(ultima) {}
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
    double m_lote, m_primeira, m_ultima;
    std::unique_ptr<Query> m_q;
};

QString fmt(const char *mascara, double v) { return FormatFloat(QLatin1String(mascara), v); }
QString direita(const char *mascara, double v, int largura) { return FormataDireita(fmt(mascara, v), largura); }

// "DD/MM/YYYY" text, or the fallback when blank.
QString data(const Field &texto, const Field &alternativa)
{
    const QString t = texto.AsString().trimmed();
    if (!t.isEmpty())
        return t;
    return FormatDateTime("dd/mm/yyyy", alternativa.AsDateTime());
}

} // namespace

void TRomaneioPesagemTexto::ImprimeRomaneioPesagem(TFolhaTexto &f, Dados d) { imprime(f, d, false); }
void TRomaneioPesagemTexto::ImprimeRomaneioPesagemSemDestino(TFolhaTexto &f, Dados d) { imprime(f, d, true); }

void TRomaneioPesagemTexto::imprime(TFolhaTexto &f, Dados d, bool semDestino)
{
    const QString variante = RetornaConfiguracao("LAYOUT_PESAGEM_CARCACA").toString();
    const bool a = variante == QLatin1String("LAYOUT_A"), b = variante == QLatin1String("LAYOUT_B"),
               dd = variante == QLatin1String("LAYOUT_D");
    const bool pecas = b || dd || variante == QLatin1String("LAYOUT_C");
    const Query &h = d.cabecalho;
    auto campo = [&h](const char *nome) { return h.FieldByName(QString::fromUtf8(nome)).AsString(); };
    f.Linha = 1;
    f.Coluna = 0;
    f.Cabecalho = nullptr;
    const int regua = dd ? 80 : 74;
    // A kilogram mask of the defaults that the variants write without thousands.
    const char *kg = b || semDestino ? "########0.00" : "#,##0.00";

    // Header.
    if (a) {
        f.Texto(1, Centraliza(d.empresa, 80));
        f.Linha = 2;
    }
    f.Proxima();
    f.Texto(1, tr("PECUARISTA:"));
    f.Texto(14, campo("Pecuarista"));
    f.Texto(65, tr("LOTE:"));
    f.Texto(70, campo("NUMERO_LOTE"));
    f.Proxima();
    if (semDestino) {
        f.Texto(1, tr("PROPRIEDADE:"));
        f.Texto(14, campo("Propriedade Rural"));
        f.Texto(65, tr("OC:"));
        f.Texto(70, campo("Ordem Compra"));
        f.Proxima();
        f.Texto(1, tr("CIDADE:"));
        f.Texto(14, campo("Cidade"));
        f.Texto(65, tr("UF:"));
        f.Texto(70, campo("UF"));
        f.Proxima();
        f.Texto(1, tr("QUANTIDADE:"));
        f.Texto(14, campo("Cabeças"));
        f.Texto(35, tr("DATA:"));
        // A lot without start falls back as the default sheet does (not a conversion error).
        f.Texto(41, data(h.FieldByName("DATA_INICIO"), h.FieldByName("DATA_ABATE")));
        f.Texto(65, tr("HORA:"));
        f.Texto(70, campo("HORA_INICIO").trimmed().isEmpty() ? QStringLiteral("00:00") : campo("HORA_INICIO"));
        f.Proxima();
        f.Texto(1, tr("ESPECIE:"));
        f.Texto(14, campo("Espécie"));
    } else {
        f.Texto(1, tr("PROPRIEDADE:"));
        f.Texto(14, campo("Propriedade Rural"));
        f.Texto(60, tr("SEQUENCIA:"));
        f.Texto(70, campo("SEQUENCIA"));
        f.Proxima();
        f.Texto(1, tr("CIDADE:"));
        f.Texto(14, campo("Cidade"));
        f.Texto(65, tr("OC:"));
        f.Texto(70, campo("Ordem Compra"));
        f.Proxima();
        f.Texto(1, tr("QUANTIDADE:"));
        f.Texto(14, campo("Cabeças"));
        f.Texto(65, tr("UF:"));
        f.Texto(70, campo("UF"));
        f.Proxima();
        f.Texto(1, tr("ESPECIE:"));
        f.Texto(14, campo("Espécie"));
        f.Texto(65, tr("DATA:"));
        f.Texto(70, data(h.FieldByName("DATA_INICIO"), h.FieldByName("DATA_ABATE")));
        f.Proxima();
        f.Texto(65, tr("HORA:"));
        f.Texto(70, campo("HORA_INICIO").trimmed().isEmpty() ? QStringLiteral("00:00") : campo("HORA_INICIO"));
        f.Texto(1, tr("DESTINO:"));
        f.Texto(14, campo("DESCRICAO_DESTINO"));
    }
    f.Proxima();
    f.Texto(1, tr("OBS:"));
    const QString obs = campo("OBSERVACOES");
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

    // Carcasses.
    Query &c = d.carcacas;
    if (!c.Active())
        c.Open();
    if (!c.IsEmpty()) {
        c.Last();
        if (d.ultima_cabeca == 0)
            d.ultima_cabeca = c.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
        c.First();
        d.primeira_cabeca = c.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
    }
    int unicas = 0;
    auto tipificacao = [](const Query &q) {
        const QString sigla = q.FieldByName("SIGLA").AsString();
        return sigla == QLatin1String("N") ? QString() : sigla.left(10);
    };
    for (c.First(); !c.Eof(); c.Next()) {
        f.VerificaPagina();
        const bool unica = c.FieldByName("PESAGEM_UNICA").AsString() == QLatin1String("U");
        if (a) {
            if (unica) {
                f.Texto(1, fmt("0000", ++unicas));
                f.Texto(6, fmt("000.00", c.FieldByName("Peso").AsFloat()));
            } else {
                f.Texto(1, fmt("0000", c.FieldByName("Número Carcaça1").AsFloat()));
                f.Texto(6, fmt("000.00", c.FieldByName("Peso").AsFloat()));
                f.Texto(13, fmt("0000", c.FieldByName("Número Carcaça2").AsFloat()));
                f.Texto(18, fmt("000.00", c.FieldByName("Peso2").AsFloat()));
            }
            f.Texto(25, QStringLiteral("="));
            f.Texto(27, fmt("000.00", c.FieldByName("Total").AsFloat()));
            f.Texto(34, c.FieldByName("Espécie").AsString().left(2));
            f.Texto(37, tipificacao(c));
            if (f.Coluna == 0) {
                f.Coluna = 39;
            } else {
                f.Coluna = 0;
                f.Proxima();
            }
            continue;
        }
        if (unica) {
            f.Texto(1, fmt("0000", ++unicas));
            f.Texto(9, fmt("000.00", c.FieldByName("Peso").AsFloat()));
        } else {
            f.Texto(1, fmt("0000", c.FieldByName("Número Carcaça1").AsFloat()));
            f.Texto(9, fmt("000.00", c.FieldByName("Peso").AsFloat()));
            f.Texto(32, fmt("0000", c.FieldByName("Número Carcaça2").AsFloat()));
            f.Texto(40, fmt("000.00", c.FieldByName("Peso2").AsFloat()));
        }
        f.Texto(47, QStringLiteral("="));
        f.Texto(49, fmt("000.00", c.FieldByName("Total").AsFloat()));
        f.Texto(58, c.FieldByName("Espécie").AsString().left(10));
        if (semDestino) {
            f.Texto(69, tipificacao(c));
        } else {
            f.Texto(68, tipificacao(c));
            f.Texto(71, fmt("0000", c.FieldByName("SEQUENCIA_ABATE_REGISTRO").AsFloat()));
        }
        f.Proxima();
    }
    if (f.Coluna != 0) {
        f.Coluna = 0;
        f.Proxima();
    }

    // Totals.
    const double lote = h.FieldByName("Lote").AsFloat();
    Totais totais(lote, d.primeira_cabeca, d.ultima_cabeca);
    f.VerificaPagina();
    f.Texto(1, ReplicaCaractere('-', regua));
    f.VerificaPagina();
    if (pecas) {
        f.Proxima();
        Query &t = totais.abre(sql(kTotalizacao), 0);
        f.Texto(1, tr("Total Pecas: ") + fmt("00000.0", t.FieldByName("QTDE_CABECAS_ITENS").AsFloat() * 2));
        f.Texto(20, direita("########0.00", t.FieldByName("TOTAL_FINAL_ITENS").AsFloat(), 15) + tr("  Kg"));
        f.Texto(42, tr("Media Arroba: ") + direita("########0.00", t.FieldByName("MEDIA_ARROBA_ITEM").AsFloat(), 8));
    }
    f.Proxima();
    f.VerificaPagina();
    f.Proxima();
    f.Texto(1, Centraliza(tr("TOTAL GERAL"), 80));
    f.Proxima();
    f.VerificaPagina();

    auto animais = [&](Query &t) {
        f.Texto(1, tr("QUANT. DE ANIMAIS:"));
        f.Texto(20, direita("00000.0", t.FieldByName("Qtde Cabeças").AsFloat(), 7));
        f.Texto(29, tr("TOTAL:"));
        f.Texto(35, direita(kg, t.FieldByName("Total Final").AsFloat(), 10));
        f.Texto(47, tr("Kg"));
        f.Texto(51, tr("MEDIA:"));
        f.Texto(57, direita("########0.00", t.FieldByName("Média").AsFloat(), 10));
        f.Texto(69, tr("Kg"));
    };
    auto titulo = [&](std::initializer_list<std::pair<const char *, int>> colunas, bool esquerdaPrimeiro = true) {
        QString linha;
        bool primeiro = true;
        for (const auto &[texto, largura] : colunas) {
            linha += primeiro && esquerdaPrimeiro ? FormataEsquerda(tr(texto), largura) : FormataDireita(tr(texto), largura);
            primeiro = false;
        }
        f.Texto(1, linha);
        f.Proxima();
        f.VerificaPagina();
        f.Texto(1, ReplicaCaractere('-', 74));
        f.Proxima();
        f.VerificaPagina();
    };
    if (dd) {
        f.Proxima();
        f.Texto(1, FormataEsquerda(tr("ESPECIE"), 15) + FormataEsquerda(tr("CLASSIFICACAO"), 15) +
                       FormataEsquerda(tr("TIPIFICACAO"), 12) + FormataEsquerda(tr("QUALIDADE"), 10) +
                       FormataDireita(tr("QTD."), 6) + FormataDireita(tr("PESO"), 10) + FormataDireita(tr("MEDIA"), 10));
        f.Proxima();
        f.VerificaPagina();
        f.Texto(1, ReplicaCaractere('-', 80));
        f.Proxima();
        f.VerificaPagina();
        Query &q = totais.abre(sql(kLayoutD), 0);
        for (; !q.Eof(); q.Next()) {
            f.Texto(1, FormataEsquerda(q.FieldByName("Espécie").AsString(), 15));
            f.Texto(16, FormataEsquerda(q.FieldByName("Classificação").AsString(), 15));
            f.Texto(31, FormataEsquerda(q.FieldByName("Tipificação").AsString(), 12));
            f.Texto(43, FormataEsquerda(q.FieldByName("Qualidade").AsString(), 10));
            f.Texto(53, direita("0000.0", q.FieldByName("Quantidade").AsFloat(), 6));
            f.Texto(59, direita("########0.00", q.FieldByName("Peso").AsFloat(), 10));
            f.Texto(69, direita("########0.00", q.FieldByName("Média").AsFloat(), 10));
            f.Proxima();
            f.VerificaPagina();
        }
    } else {
        Totais especies(lote, d.primeira_cabeca, d.ultima_cabeca);
        Query &e = especies.abre(sql(kTotalEspecie), 0);
        const int wq = b ? 12 : 8, wp = b ? 18 : 15, wm = b ? 21 : 15, cp = b ? 28 : 24, cm = b ? 46 : 39;
        for (; !e.Eof(); e.Next()) {
            const double especie = e.FieldByName("ID_ESPECIE_GADO").AsFloat();
            Totais por(lote, d.primeira_cabeca, d.ultima_cabeca);
            Query &t = por.abre(sql(kTotalizacao), especie);
            f.Proxima(2);
            f.VerificaPagina();
            f.Texto(1, e.FieldByName("DESCRICAO").AsString());
            f.VerificaPagina();
            f.Proxima();
            f.Texto(1, ReplicaCaractere('-', 74));
            f.Proxima();
            f.VerificaPagina();
            animais(t);
            f.Proxima(2);
            f.VerificaPagina();
            Totais tabela(lote, d.primeira_cabeca, d.ultima_cabeca);
            Query &cl = tabela.abre(kClassificacaoCarcacas, especie);
            if (!cl.IsEmpty()) {
                titulo({{QT_TR_NOOP("CLASSIFICACAO"), 15}, {QT_TR_NOOP("QTD."), wq}, {QT_TR_NOOP("PESO"), wp},
                        {QT_TR_NOOP("MEDIA"), wm}});
                for (; !cl.Eof(); cl.Next()) {
                    f.Texto(1, FormataEsquerda(cl.FieldByName("DESCRICAO").AsString(), 15));
                    f.Texto(16, direita("0000.0", cl.FieldByName("Quantidade").AsFloat(), wq));
                    f.Texto(cp, direita(kg, cl.FieldByName("Peso").AsFloat(), wp));
                    f.Texto(cm, direita("########0.00", cl.FieldByName("Média").AsFloat(), wm));
                    f.Proxima();
                    f.VerificaPagina();
                }
            }
            f.Proxima();
            f.VerificaPagina();
            titulo({{QT_TR_NOOP("TIPIFICACAO"), 15}, {QT_TR_NOOP("QTD."), wq}, {QT_TR_NOOP("PESO"), wp}});
            Query &tp = tabela.abre(sql(kTipificacao), especie);
            for (; !tp.Eof(); tp.Next()) {
                f.Texto(1, FormataEsquerda(tp.FieldByName("DESCRICAO").AsString(), 15));
                f.Texto(16, direita("0000.0", tp.FieldByName("Quantidade").AsFloat(), wq));
                f.Texto(cp, direita(kg, tp.FieldByName("Peso").AsFloat(), wp));
                f.Proxima();
                f.VerificaPagina();
            }
            if (b)
                continue;
            f.Proxima();
            f.VerificaPagina();
            titulo({{QT_TR_NOOP("QUALIDADE"), 15}, {QT_TR_NOOP("QTD."), 8}, {QT_TR_NOOP("PESO"), 15},
                    {QT_TR_NOOP("MEDIA"), 15}});
            Query &ql = tabela.abre(sql(kQualidade), especie);
            for (; !ql.Eof(); ql.Next()) {
                f.Texto(1, FormataEsquerda(ql.FieldByName("DESCRICAO").AsString(), 15));
                f.Texto(16, direita("0000.0", ql.FieldByName("Quantidade").AsFloat(), 8));
                f.Texto(24, direita(kg, ql.FieldByName("Peso").AsFloat(), 15));
                f.Texto(39, direita("########0.00", ql.FieldByName("Média").AsFloat(), 15));
                f.Proxima();
                f.VerificaPagina();
            }
        }
    }

    // The lot's summary, when it has carcasses between the bounds.
    f.Proxima(2);
    f.VerificaPagina();
    if (c.RecordCount() > 0) {
        Totais resumo(lote, d.primeira_cabeca, d.ultima_cabeca);
        Query &t = resumo.abre(sql(kTotalizacao), 0);
        f.Texto(1, tr("RESUMO"));
        f.Proxima();
        f.VerificaPagina();
        f.Texto(1, ReplicaCaractere('-', regua));
        f.VerificaPagina();
        f.Proxima();
        f.VerificaPagina();
        animais(t);
    }
}

} // namespace purchase
