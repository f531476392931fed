/*
 * Builds two reports on receivable titles. GeraRelatorioTitulo reads one title with kRelatorio,
 * hands the open query to Monta for the layout, then branches on GeraArquivo: 0 opens the preview,
 * another value exports a PDF to a temporary file, reads the bytes back and writes them to the
 * attachment row. ListagemTitulosReceber stands apart from that path: it runs no SQL, lays its
 * columns over the query the list already holds and returns the report. Both layouts find their
 * data by field name, so a column renamed in a query must be renamed in the layout table too.
 */
#include "receivables/titles/TituloReceberRelatorio.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Messages.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <iterator>

using orvik::Query;

namespace receivables {

namespace {

// Both reports translate in the context of the title form, and the QT_TRANSLATE_NOOP entries below
// name the same one. The two must agree, or a marked text is looked up where its translation is
// not stored.
QString tr(const char *t) { return QCoreApplication::translate("TF_Titulo_Receber_Novo", t); }

// The report's row: names as "code - name", companies as "(01) name".
constexpr const char *kRelatorio = R"SQL(
SELECT /*PRG #4049*/ T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO,
       '(' || TO_CHAR(T.CODIGO_EMPRESA_LOCAL, 'FM00') || ') ' || LOC.RAZAO_SOCIAL LOCAL,
       '(' || TO_CHAR(T.CODIGO_EMPRESA, 'FM00') || ') ' || P.RAZAO_SOCIAL EMPRESA,
       E.CODIGO_ESPECIE || ' - ' || E.DESCRICAO ESPECIE,
       T.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE,
       T.CODIGO_CLIENTE_EMITENTE || ' - ' || EMI.RAZAO_SOCIAL EMITENTE,
       T.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL AGENTE,
       T.CODIGO_EMPENHO || ' - ' || EMP.DESCRICAO CONTA,
       T.CODIGO_BANCO || ' - ' || B.DESCRICAO BANCO,
       CC.NUMERO_CONTA || ' - ' || CC.NOME CONTA_CORRENTE,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, I.DESCRICAO MOEDA,
       T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO,
       MN.CIFRA CIFRA_MOEDA_NACIONAL,
       CASE WHEN T.CODIGO_INDICE IS DISTINCT FROM CFG.MOEDA_NACIONAL
            THEN ROUND(T.VALOR - PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(:HOJE AS DATE),
                       T.CODIGO_INDICE), 2) * COALESCE(ORVIK_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS DATE)), 1)
            ELSE PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) END VALOR_ATUALIZADO,
       T.USUARIO_CRIACAO || ' ' || TO_CHAR(T.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO, T.OBSERVACAO,
       'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(LOCALTIMESTAMP, 'DDMMYYYY_HH24MISS') ARQUIVO
  FROM ORVIK_FIN.TITULO_RECEBER T
  LEFT JOIN ORVIK_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN ORVIK_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN ORVIK_FIN.CLIENTE EMI ON EMI.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN ORVIK_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN ORVIK_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  LEFT JOIN ORVIK_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) MOEDA_NACIONAL FROM ORVIK.CONFIG_ORVIK) CFG
  LEFT JOIN ORVIK_FIN.INDICE MN ON MN.CODIGO_INDICE = CFG.MOEDA_NACIONAL
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE)SQL";

// Puts a title band over one detail band in which each listed field has its own line, label left
// and value right. The report reads from dados, which the caller keeps open until the report has
// been shown or exported.
std::unique_ptr<orvik::report::Report> Monta(Query &dados)
{
    using namespace orvik::report;
    auto r = std::make_unique<Report>(tr("Título a Receber Manual"));
    r->SetDataSet(dados);
    Band &t = r->Title(24);
    // A null logo only skips the picture. The texts keep their place either way, as they start at
    // 32, to the right of the 30 units reserved for it.
    const QImage logo = ::RetornaLogotipoEmpresa();
    if (!logo.isNull())
        t.Image(0, 0, 30, 14).Show(logo).Fitting(ImageFit::KeepAspect);
    t.Label(32, 2, 130, tr("Título a Receber Manual")).Bold().FontSize(13).AlignCenter();
    t.Label(32, 12, 130, tr("Usuário: ") + ::RetornaUsuarioBanco()).AlignCenter();
    t.HLine(20);

    struct Linha {
        const char *rotulo;
        const char *campo;
        const char *formato;
    };
    // The order here is the print order. The table holds source texts that are only marked for
    // translation; tr() translates them each time a report is built. A null formato leaves the
    // value without a number format.
    static const Linha linhas[] = {
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Local"), "LOCAL", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Chave"), "CHAVE", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Número"), "NUMERO_TITULO", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Empresa"), "EMPRESA", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Espécie"), "ESPECIE", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Cliente"), "CLIENTE", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Emitente"), "EMITENTE", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Agente"), "AGENTE", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Conta Contábil"), "CONTA", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Banco"), "BANCO", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Conta Corrente"), "CONTA_CORRENTE", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Movimento"), "DATA_EMISSAO", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Vencimento Original"), "DATA_VENCIMENTO_ORIGINAL", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Vencimento"), "DATA_VENCIMENTO", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Moeda"), "MOEDA", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Valor"), "VALOR", "##,###,##0.00"},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Multa"), "MULTA", "##,###,##0.00"},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Mora Diária"), "MORA_DIARIA", "##,###,##0.0000"},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Desconto"), "DESCONTO", "##,###,##0.00"},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "%        Até"), "DATA_DESCONTO", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Abatimento"), "ABATIMENTO", "##,###,##0.00"},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Valor Atualizado"), "VALOR_ATUALIZADO", "##,###,##0.00"},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Criação"), "CRIACAO", nullptr},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Observação"), "OBSERVACAO", nullptr},
    };
    // The band height follows the table: 24 entries at 6 units give 144, and the loop steps y by
    // the same 6. A new entry needs no other change, but a new line height must be changed in both
    // places.
    Band &d = r->Detail(6.0 * int(std::size(linhas)));
    double y = 0;
    for (const Linha &l : linhas) {
        d.Label(0, y, 45, tr(l.rotulo)).Bold();
        DataItem &v = d.Text(46, y, 140, QLatin1String(l.campo));
        if (l.formato)
            v.Format(QLatin1String(l.formato));
        y += 6;
    }
    return r;
}

} // namespace

// Prints from the query of lista itself, so the rows are those loaded there, and lista must
// outlive the use of the returned report. The title band is filled first, then one pass over the
// column table fills heading, detail and summary together.
std::unique_ptr<orvik::report::Report> ListagemTitulosReceber(TF_Titulo_Receber_Novo &lista)
{
    using namespace orvik::report;
    auto r = std::make_unique<Report>(tr("Listagem de Títulos a Receber"));
    r->SetDataSet(*lista.Q_Titulo_Receber);
    Band &t = r->Title(26);
    t.Label(0, 0, 190, tr("Listagem de Títulos a Receber")).Bold().FontSize(13).AlignCenter();
    double x = 0;
    // A ticked box prints as "[X] Abertos", an unticked one as "[ ] Abertos". The three take 3 x
    // 40 = 120 units, which leaves room for the user label at 125.
    for (const auto &[caixa, rotulo] : {std::pair{lista.CB_Abertos, QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Abertos")},
                                        std::pair{lista.CB_Liquidados, QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Liquidados")},
                                        std::pair{lista.CB_Vencidos, QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Vencidos")}}) {
        t.Label(x, 9, 40, QStringLiteral("[%1] ").arg(caixa->isChecked() ? QLatin1Char('X') : QLatin1Char(' ')) + tr(rotulo));
        x += 40;
    }
    t.Label(125, 9, 65, tr("Usuário: ") + ::RetornaUsuarioBanco().trimmed()).AlignRight();
    t.Label(0, 15, 190, tr("Empresa: ") + lista.Combo_Empresa->Text());
    t.HLine(22);
    struct Coluna {
        const char *titulo, *campo;
        double largura;
        bool valor;
    };
    // The widths add up to 190, the width of the title label (9 + 14 + 10 + 20 + 45 + 17 + 17 + 19
    // + 19 + 20), so a wider column must take its space from another. The valor mark also brings a
    // sum, so it suits numeric fields only.
    static const Coluna colunas[] = {
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Emp."), "CODIGO_EMPRESA", 9, false},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Chave"), "CHAVE", 14, false},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Esp."), "CODIGO_ESPECIE", 10, false},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Número"), "NUMERO_TITULO", 20, false},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Favorecido"), "DESCRICAO_TITULO", 45, false},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Emissão"), "DATA_EMISSAO", 17, false},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Vencimento"), "DATA_VENCIMENTO", 17, false},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Vr. Original"), "VALOR", 19, true},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Vr. Recebido"), "VALOR_RECEBIDO_GRID", 19, true},
        {QT_TRANSLATE_NOOP("TF_Titulo_Receber_Novo", "Vr. Atualizado"), "VALOR_ATUALIZADO", 20, true},
    };
    Band &cabecalho = r->ColumnHeader(6);
    Band &d = r->Detail(5);
    Band &total = r->Summary(8);
    total.HLine(0);
    total.Label(0, 2, 40, tr("Total")).Bold();
    x = 0;
    // Heading, value and sum share x and width across their bands, which lines them up. The first
    // sum falls at 132, clear of the "Total" label that ends at 40.
    for (const Coluna &c : colunas) {
        LabelItem &titulo = cabecalho.Label(x, 0, c.largura, tr(c.titulo));
        titulo.Bold();
        DataItem &v = d.Text(x, 0, c.largura, QLatin1String(c.campo));
        if (c.valor) {
            titulo.AlignRight();
            v.Format(QStringLiteral("##,###,##0.00")).AlignRight();
            total.Sum(x, 2, c.largura, QLatin1String(c.campo)).Format(QStringLiteral("##,###,##0.00")).AlignRight();
        }
        x += c.largura;
    }
    return r;
}

void GeraRelatorioTitulo(QWidget *owner, int GeraArquivo, const QDate &data, qint64 chave)
{
    Query dados;
    // For a title in an index other than the national currency, VALOR_ATUALIZADO is the open
    // amount at HOJE times that day's index value, or times 1 if there is none: 100.00 with 40.00
    // settled, at 5, gives 300.00. A title in the national currency uses a function that is not
    // given HOJE. The CFG subquery aggregates, so it yields one row even from an empty table and
    // the CROSS JOIN cannot drop the title.
    dados.SQL.SetText(QString::fromUtf8(kRelatorio));
    dados.ParamByName(QStringLiteral("HOJE")).SetAsDate(data);
    dados.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    dados.Open();
    if (dados.IsEmpty()) {
        if (GeraArquivo == 0)
            orvik::MessageDlg(tr("Não Existe dados para ser impresso."), orvik::MsgDlgType::mtInformation, orvik::mbOK);
        return;
    }
    std::unique_ptr<orvik::report::Report> relatorio = Monta(dados);
    if (GeraArquivo == 0) {
        TF_Preview preview(owner);
        preview.Execute(*relatorio);
        return;
    }

    // The file lives only as long as this folder.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw orvik::Error(tr("Não foi possível criar a pasta temporária do relatório."));
    // ARQUIVO joins the title key and the database's local time, as in TR123_05032024_143000, so a
    // later run stores a new name.
    const QString nome = dados.FieldByName(QStringLiteral("ARQUIVO")).AsString() + QStringLiteral(".PDF");
    const QString caminho = pasta.filePath(nome);
    relatorio->ExportPdf(caminho);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw orvik::Error(tr("Não foi possível ler o relatório ") + nome);
    const QByteArray conteudo = arquivo.readAll();
    arquivo.close();

    orvik::Database *db = dados.GetDatabase();
    // The file work is finished before the transaction starts, so a failed export or read leaves
    // the stored attachment as it was. grava takes the database of dados, the same one tx is
    // opened on, and an exception in either statement skips the Commit.
    orvik::Transaction tx(*db);
    Query grava;
    grava.SetDatabase(db);
    grava.SQL.SetText(QStringLiteral("UPDATE /*PRG #4049*/ ORVIK_FIN.TITULO_RECEBER_ANEXO\n"
                                     "   SET NOME_RELATORIO = :NOME, RELATORIO_APROVACAO = :ARQUIVO\n"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
    grava.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
    grava.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(conteudo);
    grava.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    grava.ExecSQL();
    // No row updated means the title has no attachment yet, so one is inserted. A later run finds
    // that row and replaces its name and content.
    if (grava.RowsAffected() == 0) {
        grava.SQL.SetText(QStringLiteral("INSERT /*PRG #4049*/ INTO ORVIK_FIN.TITULO_RECEBER_ANEXO\n"
                                         "  (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, "
                                         "RELATORIO_APROVACAO)\n"
                                         "VALUES (nextval('orvik_fin.sq_titulo_receber_anexo'), :CHAVE, :NOME, :ARQUIVO)"));
        grava.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
        grava.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(conteudo);
        grava.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        grava.ExecSQL();
    }
    tx.Commit();
}

} // namespace receivables
