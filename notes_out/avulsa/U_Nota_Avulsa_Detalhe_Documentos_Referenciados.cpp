/*
 * Searches the fiscal notes that can still be referenced, takes the user's ticks or a typed access
 * key, and stores one link row per document. The radio buttons decide both the document type sent
 * to the query and which panel is visible. vSeqeuncialNotaSaida must be set before the form is
 * shown, because FormShow finds the entity through it and the search and the inserts use it too.
 * B_LocalizarClick fills the list, and B_ConfirmarClick reads the ticks back from that same query.
 */
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "notes_out/FreteSql.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QCoreApplication>

using namespace orvik;

namespace {

// Fiscal notes of the entity, category (0 all), type and period that the note
// does not reference yet; an outgoing document is never the note itself.
const char *const kSqlDocumentos =
    "SELECT 0 AS SELECIONAR, NF.ID_NOTA_FISCAL, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA,\n"
    "       NF.DATA_EMISSAO, NF.CHAVE_ACESSO, M.CODIGO AS MODELO\n"
    "  FROM ORVIK_NFE.NOTA_FISCAL NF\n"
    "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE\n"
    "  LEFT JOIN ORVIK_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO = NF.MODELO\n"
    " WHERE E.CODIGO_ENTIDADE = :entidade\n"
    "   AND NF.CATEGORIA = CASE WHEN CAST(:categoria AS numeric) = 0 THEN NF.CATEGORIA ELSE CAST(:categoria AS numeric) END\n"
    "   AND NF.TIPO_DOCUMENTO = :tipo\n"
    "   AND NF.DATA_EMISSAO BETWEEN :data_inicial AND :data_final\n"
    "   AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA_DOCUMENTOS D\n"
    "                    WHERE D.SEQUENCIAL_NOTA_SAIDA = :nota AND D.ID_NOTA_FISCAL_REFERENCIADA = NF.ID_NOTA_FISCAL)\n"
    "   AND (CAST(:tipo AS numeric) = 0 OR NOT EXISTS (SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA S\n"
    "                    WHERE S.SEQUENCIAL_NOTA_SAIDA = :nota AND S.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL))\n"
    " ORDER BY NF.DATA_EMISSAO, NF.ID_NOTA_FISCAL";

// Turns field text into a number for a query parameter. Surrounding spaces are dropped, so " 12 "
// gives 12; empty text and text such as "abc" throw an Error that quotes what was typed. The
// conversion follows the C locale, so the decimal sign is a point and "1,5" is refused.
QVariant Numero(const QString &texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok)
        throw Error(QCoreApplication::translate("TF_Nota_Avulsa_Detalhe_Documentos_Referenciados",
                                                "'%1' não é um valor numérico válido")
                        .arg(texto.trimmed()));
    return v;
}

} // namespace

// Builds the toolbar, the filter, the list and the key panel, then connects the events. The query
// is defined here but not opened: its parameters get their values in B_LocalizarClick.
TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget *owner)
    : TF_Consult_Form(owner)
{
    setObjectName("F_Nota_Avulsa_Detalhe_Documentos_Referenciados");
    resize(860, 480);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes da Nota Fiscal de Saída Manual - Documentos Referenciados"));
    // The inherited buttons give way to the three made below; B_Cancelar takes over closing the
    // form.
    b_detalhe->hide();
    b_imprime->hide();
    B_Sair->hide();
    B_Localizar = kit.Button(ToolBar1, "B_Localizar", QT_TR_NOOP("&Localizar"));
    B_Confirmar = kit.Button(ToolBar1, "B_Confirmar", QT_TR_NOOP("&Confirmar"));
    B_Cancelar = kit.Button(ToolBar1, "B_Cancelar", QT_TR_NOOP("C&ancelar"));

    Q_Documentos = kit.NewQuery("Q_Documentos", QLatin1String(kSqlDocumentos), &DS_Documentos);
    // The tick lives in memory only.
    NewUpdateSql(this, Q_Documentos, {"ORVIK_NFE.NOTA_FISCAL", {"SELECIONAR"}, {"ID_NOTA_FISCAL"}, {}, false, false, false});

    auto *corpo = kit.Make<QWidget>(this, "Panel_Documentos");
    auto *l = new QVBoxLayout(corpo);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    auto *tipo = kit.Make<QGroupBox>(corpo, "gbTipo");
    kit.Caption(tipo, QT_TR_NOOP("Tipo"));
    auto *lt = new QHBoxLayout(tipo);
    rbEntrada = kit.Make<QRadioButton>(tipo, "rbEntrada");
    kit.Caption(rbEntrada, QT_TR_NOOP("Entrada"));
    rbSaida = kit.Make<QRadioButton>(tipo, "rbSaida");
    kit.Caption(rbSaida, QT_TR_NOOP("Saída"));
    rbTerceiro = kit.Make<QRadioButton>(tipo, "rbTerceiro");
    kit.Caption(rbTerceiro, QT_TR_NOOP("Terceiro"));
    for (QRadioButton *r : {rbEntrada, rbSaida, rbTerceiro})
        lt->addWidget(r);
    lt->addStretch(1);
    // setChecked does not emit clicked, so this default selects the type without starting a
    // search.
    rbSaida->setChecked(true);
    l->addWidget(tipo);

    pnlFiltro = kit.Make<QWidget>(corpo, "pnlFiltro");
    {
        FormRows f(kit, pnlFiltro);
        f.Margins(0, 0, 0, 0);
        f.Row(QT_TR_NOOP("Emissão")).Add(edtDataInicial, "edtDataInicial", 110).Add(edtDataFinal, "edtDataFinal", 110);
        f.Row(QT_TR_NOOP("Categoria"))
            .Add(edtCategoria, "edtCategoria", 80)
            .Lookup(B_Categoria, "B_Categoria")
            .Add(lblCategoria, "lblCategoria");
        f.Row(QT_TR_NOOP("Entidade"))
            .Add(edtEntidade, "edtEntidade", 80)
            .Lookup(B_Entidade, "B_Entidade")
            .Add(lblEntidade, "lblEntidade");
        f.End();
    }
    l->addWidget(pnlFiltro);
    DBGrid_Documentos = kit.Make<TDBGrid>(corpo, "DBGrid_Documentos");
    DBGrid_Documentos->SetDataSource(DS_Documentos);
    struct Coluna {
        const char *campo, *titulo;
        int largura;
    };
    // SELECIONAR is the only column the user can change; the others are read-only. Its empty title
    // also skips the caption call, as there is nothing to translate.
    for (const Coluna &c : {Coluna{"SELECIONAR", "", 30}, Coluna{"ESPECIE", QT_TR_NOOP("Espécie"), 60},
                            Coluna{"SERIE", QT_TR_NOOP("Série"), 50}, Coluna{"NUMERO_DOCUMENTO", QT_TR_NOOP("Documento"), 90},
                            Coluna{"CATEGORIA", QT_TR_NOOP("Categoria"), 80}, Coluna{"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 90},
                            Coluna{"CHAVE_ACESSO", QT_TR_NOOP("Chave de Acesso"), 320}}) {
        TColumn *col = DBGrid_Documentos->AddColumn(QLatin1String(c.campo), QString(), c.largura);
        if (*c.titulo)
            SetColumnCaption(DBGrid_Documentos, col, kit.Context(), c.titulo);
        if (QLatin1String(c.campo) == QLatin1String("SELECIONAR"))
            col->SetCheckBox();
        else
            col->SetReadOnly(true);
    }
    l->addWidget(DBGrid_Documentos, 1);
    pnlChave = kit.Make<QWidget>(corpo, "pnlChave");
    {
        FormRows c(kit, pnlChave);
        c.Margins(0, 0, 0, 0);
        c.Row(QT_TR_NOOP("Chave de Acesso")).Add(edtChaveAcesso, "edtChaveAcesso", 380);
        c.End();
    }
    l->addWidget(pnlChave);
    l->addStretch(0);

    B_Localizar->OnClick = [this](QObject *) { B_LocalizarClick(); };
    B_Confirmar->OnClick = [this](QObject *) { B_ConfirmarClick(); };
    B_Cancelar->OnClick = [this](QObject *) { close(); };
    // The two types take their categories from different tables, so a code chosen for one has no
    // meaning for the other. The category therefore goes back to 0 before the search runs.
    for (QRadioButton *r : {rbEntrada, rbSaida})
        connect(r, &QRadioButton::clicked, this, [this] {
            exibirPainelChave(false);
            limparCategoria();
            B_LocalizarClick();
        });
    // Only the panels change here. An earlier list may stay loaded behind the key panel, and
    // B_ConfirmarClick deals with that case.
    connect(rbTerceiro, &QRadioButton::clicked, this, [this] { exibirPainelChave(true); });
    edtCategoria->OnExit = [this](QObject *) { CategoriaExit(); };
    edtEntidade->OnExit = [this](QObject *) { EntidadeExit(); };
    // The search dialog is shared with B_Entidade, so its options are set again before each
    // opening. The table searched follows the radio button at the moment of the click, the same
    // choice CategoriaExit makes for the label.
    B_Categoria->OnClick = [this](QObject *) {
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open(
            rbEntrada->isChecked()
                ? QStringLiteral("SELECT sequencial_categoria_entrada AS \"Código\", descricao AS \"Descrição\"\n"
                                 "  FROM orvik_mat.categoria_nota_entrada WHERE UPPER(descricao) LIKE :WordSearch ORDER BY 1")
                : QStringLiteral("SELECT sequencial_categoria_pedido AS \"Código\", descricao AS \"Descrição\"\n"
                                 "  FROM orvik_ven.categoria_pedido WHERE UPPER(descricao) LIKE :WordSearch ORDER BY 1"),
            {});
        // A null result leaves the field and its label as they were.
        if (v.isNull())
            return;
        edtCategoria->SetText(v.toString());
        // Called directly so that the label follows the new code at once, without waiting for the
        // user to leave the field.
        CategoriaExit();
    };
    // The search offers only entities that are suppliers or customers. A code typed by hand is
    // looked up by EntidadeExit among all entities, so the two ways in do not accept quite the
    // same set.
    B_Entidade->OnClick = [this](QObject *) {
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        const QVariant v = F_PesquisaGlobal->Open(
            "SELECT e.codigo_entidade AS \"Código\", e.nome AS \"Razão Social\"\n"
            "  FROM orvik_ven.entidade e\n"
            " WHERE (EXISTS (SELECT 1 FROM orvik_mat.fornecedor f WHERE f.id_entidade = e.id_entidade)\n"
            "        OR EXISTS (SELECT 1 FROM orvik_fin.cliente c WHERE c.id_entidade = e.id_entidade))\n"
            "   AND UPPER(e.nome) LIKE :WordSearch\n"
            " ORDER BY e.nome",
            {});
        if (v.isNull())
            return;
        edtEntidade->SetText(v.toString());
        EntidadeExit();
    };
}

// These numbers go into the query as :tipo and are compared with TIPO_DOCUMENTO. The value 0 also
// switches off the condition that leaves out the note itself, so changing a number here means
// changing the SQL as well.
int TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::TipoDocumento() const
{
    return rbEntrada->isChecked() ? 0 : rbSaida->isChecked() ? 1 : 2;
}

// Resets the filters for the current note but does not search; the user starts that with a type
// button or "&Localizar".
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::FormShow(QObject *Sender)
{
    TF_Consult_Form::FormShow(Sender);
    // The server's date is used, so a wrong clock on the workstation does not shift the period.
    // With 31 March as today, the first date is 1 March.
    const QDate hoje = RetornaDataHoraServidor().date();
    edtDataInicial->SetDate(hoje.addDays(-30));
    edtDataFinal->SetDate(hoje);
    // The note's customer, through its entity.
    const QVariant entidade =
        SelectValue("SELECT E.CODIGO_ENTIDADE FROM ORVIK_MAT.NOTA_SAIDA N\n"
                    "  JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                    "  JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                    " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA",
                    {{"NOTA", vSeqeuncialNotaSaida}});
    // A note with no customer or entity to be found gives an empty field, and EntidadeExit then
    // empties the label too.
    edtEntidade->SetText(entidade.isNull() ? QString() : entidade.toString());
    EntidadeExit();
    limparCategoria();
    exibirPainelChave(false);
}

// The three widgets change together, so the key panel is never shown along with the filter or the
// list.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::exibirPainelChave(bool chave)
{
    pnlChave->setVisible(chave);
    pnlFiltro->setVisible(!chave);
    DBGrid_Documentos->setVisible(!chave);
}

// Goes through CategoriaExit so that the label is reset to "<Todas>" together with the code.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::limparCategoria()
{
    edtCategoria->SetText(QStringLiteral("0"));
    CategoriaExit();
}

// Keeps the field and its label in step. An empty field is rewritten as 0, the value for which the
// query compares CATEGORIA with itself and so does not filter by a code; it also gives Numero
// something to convert in the search.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::CategoriaExit()
{
    const QString texto = edtCategoria->Text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("0")) {
        edtCategoria->SetText(QStringLiteral("0"));
        lblCategoria->setText(tr("<Todas>"));
        return;
    }
    // The same code can name one category for incoming notes and another for outgoing ones, so the
    // table depends on the radio button.
    lblCategoria->setText(
        SelectValue(rbEntrada->isChecked()
                        ? QStringLiteral("SELECT descricao FROM orvik_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada = :C")
                        : QStringLiteral("SELECT descricao FROM orvik_ven.categoria_pedido WHERE sequencial_categoria_pedido = :C"),
                    {{"C", Numero(texto)}})
            .toString());
}

// An empty field clears the label without asking the database. Text that is not a number ends in
// the error from Numero, and the label keeps its former name.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::EntidadeExit()
{
    const QString texto = edtEntidade->Text().trimmed();
    lblEntidade->setText(texto.isEmpty() ? QString()
                                         : SelectValue("SELECT nome FROM orvik_ven.entidade WHERE codigo_entidade = :E",
                                                       {{"E", Numero(texto)}})
                                               .toString());
}

// Runs the query again with the filters as they stand. Every row comes back with SELECIONAR at 0,
// so a new search discards the ticks made before.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::B_LocalizarClick()
{
    Query &q = *Q_Documentos;
    q.Close();
    // Entity and category have to be numeric. The query is already closed at this point, so a
    // refused value leaves no list open rather than the old one under new filters.
    q.ParamByName("entidade").SetValue(Numero(edtEntidade->Text()));
    q.ParamByName("categoria").SetValue(Numero(edtCategoria->Text()));
    q.ParamByName("tipo").SetValue(TipoDocumento());
    q.ParamByName("data_inicial").SetValue(edtDataInicial->Date());
    q.ParamByName("data_final").SetValue(edtDataFinal->Date());
    q.ParamByName("nota").SetValue(vSeqeuncialNotaSaida);
    q.Open();
}

// Stores the choice as a whole or not at all, and closes the form only on success. Each failure
// rolls back before its message appears, so no transaction stays open while the user reads it, and
// the form remains with its data for another try.
void TF_Nota_Avulsa_Detalhe_Documentos_Referenciados::B_ConfirmarClick()
{
    const bool terceiro = rbTerceiro->isChecked();
    // The key is the only document of "Terceiro": ticks of the list do not count.
    if (terceiro && Q_Documentos->Active())
        B_LocalizarClick();
    Database &db = *Q_Documentos->GetDatabase();
    Transaction tx(db);
    int inseridos = 0;
    try {
        // Each call fills just one of the two references: a listed note is stored by its id with a
        // null key, a third-party document by its key with a null id. The count goes up only after
        // the insert has gone through.
        const auto insere = [&](const QVariant &nota, const QVariant &chave) {
            notes_out::Executa(db,
                               "INSERT INTO ORVIK_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA,\n"
                               "       ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO)\n"
                               "VALUES (nextval('orvik_mat.sq_nota_saida_documentos'), :NOTA, :ID, :CHAVE)",
                               {{"NOTA", vSeqeuncialNotaSaida}, {"ID", nota}, {"CHAVE", chave}});
            ++inseridos;
        };
        Query &q = *Q_Documentos;
        if (q.Active() && !terceiro) {
            // A tick made in the row still being edited is not yet part of the data; Post puts it
            // there before the loop reads the rows.
            if (q.State() != DataSetState::Browse)
                q.Post();
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName("SELECIONAR").AsInteger() == 1)
                    insere(q.FieldByName("ID_NOTA_FISCAL").Value(), QVariant());
        }
        if (terceiro) {
            const QString chave = edtChaveAcesso->Text().trimmed();
            if (chave.isEmpty()) {
                tx.Rollback();
                MessageDlg(tr("Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"),
                           MsgDlgType::mtWarning, mbOK);
                return;
            }
            // The length is taken after trimming, so spaces pasted around a 44-character key do no
            // harm, while 43 or 45 characters are refused.
            if (chave.size() != 44) {
                tx.Rollback();
                MessageDlg(tr("Chave de Acesso deve possuir 44 dígitos"), MsgDlgType::mtWarning, mbOK);
                return;
            }
            insere(QVariant(), chave);
        }
    } catch (const std::exception &e) {
        // Undoes the rows inserted so far as well: if the third of five ticked documents fails,
        // none of them is stored.
        tx.Rollback();
        MessageDlg(tr("Problemas ao Inserir Documentos Referenciados") + QStringLiteral("\n") + QString::fromUtf8(e.what()),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    // Reached when no row was ticked or no search was ever made. With "Terceiro" the count is
    // already 1 here, since an empty or wrongly sized key has returned earlier.
    if (inseridos == 0) {
        tx.Rollback();
        MessageDlg(tr("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    // The commit comes first, so an exception from it leaves the form open.
    tx.Commit();
    close();
}
