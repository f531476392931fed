// The item form's lookups (F3 or the button beside a code), the warehouse,
// the assets tab, the DIFAL tabs' "Calcular" and the inner tabs' changes.
#include "notes_out/avulsa/item/U_Nota_Avulsa_Detalhe_Item.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include <QTabWidget>

using namespace orvik;

// Common end of the lookups: moves the focus to edit, runs entrada, writes valor to campo and runs
// saida, much as if the code had been typed by hand. edit may be null, and entrada and saida may
// be empty.
void TF_Nota_Avulsa_Detalhe_Item::Escolhido(const QVariant &valor, const char *campo, QWidget *edit,
                                             const std::function<void()> &saida, const std::function<void()> &entrada)
{
    // A lookup closed without a choice changes nothing and runs no exit.
    if (valor.isNull())
        return;
    // The field takes the focus first: the field left runs its own exit
    // before the chosen value is written.
    if (edit && edit->isEnabled() && edit->isVisible())
        edit->setFocus();
    // The entry handler runs while the field still holds its old value.
    if (entrada)
        entrada();
    // The item has to be in an editing state before S writes to it; one already being edited keeps
    // its pending changes.
    if (!ItemEmEdicao())
        Item().Edit();
    S(campo, valor);
    // The exit comes last because it works on the field just written, for instance to look up its
    // description.
    if (saida)
        saida();
}

// Gives the operation nature type that fits the two states, or an empty string when valida_cfop is
// not 1, which PesquisaNatureza takes as no filter.
QString TF_Nota_Avulsa_Detalhe_Item::TipoNaturezaDosEstados()
{
    TF_Nota_Avulsa_Detalhe &d = Detalhe();
    if (d.valida_cfop != 1)
        return {};
    // Q_UF is closed and reopened so that its row belongs to the note now being edited.
    d.Q_UF->Close();
    d.Q_UF->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
    d.Q_UF->Open();
    const QString ufEmpresa = Lista().Q_Empresa->FieldByName("UF").AsString().trimmed();
    const QString ufCliente = d.Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR").AsString().trimmed();
    // Equal states are tested first. A company in SP gives DE for a customer in SP, FE for one in
    // MG and EI for the code EX.
    if (ufEmpresa == ufCliente)
        return QStringLiteral("DE");
    return ufCliente == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
}

// Serves both tax layouts: campo only says which edit takes the focus, since both lookups write
// the same field.
void TF_Nota_Avulsa_Detalhe_Item::PesquisaNatureza(QWidget *campo)
{
    const QString tipo = TipoNaturezaDosEstados();
    QVariantMap params;
    QString filtro;
    // The parameter goes in only together with the condition that names it, so the SQL and the
    // parameter map match.
    if (!tipo.isEmpty()) {
        filtro = QStringLiteral("   AND TIPO_NATUREZA = :TIPO_NATUREZA\n");
        params.insert(QStringLiteral("TIPO_NATUREZA"), tipo);
    }
    const QVariant v = PesquisaGlobal(QStringLiteral("SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO AS \"Código\",\n"
                                                     "       UPPER(NOME) AS \"Nome\"\n"
                                                     "  FROM ORVIK_MAT.NATUREZA_OPERACAO\n"
                                                     " WHERE OPERACAO = 'S'\n") +
                                          filtro +
                                          QStringLiteral("   AND UPPER(NOME) LIKE :WordSearch\n"
                                                         " ORDER BY NOME"),
                                      1, true, params);
    // The DBEdit15 handlers run for the other layout's edit too, so both layouts get the same
    // follow-up.
    Escolhido(v, "CODIGO_NATUREZA_OPERACAO", campo, [this] { DBEdit15Exit(); }, [this] { DBEdit15Enter(); });
}

// rubro chooses the exit handler alone; query, field and entry handler are the same for the three
// buttons that come here.
void TF_Nota_Avulsa_Detalhe_Item::PesquisaSituacaoIcms(QWidget *campo, bool rubro)
{
    const QVariant v = PesquisaGlobal(QStringLiteral("SELECT /*PRG# 4489*/ Codigo_Situacao_Tributaria AS \"Código\",\n"
                                                     "       Descricao AS \"Descrição\"\n"
                                                     "  FROM ORVIK_FIS.Situacao_Tributaria\n"
                                                     " ORDER BY 1"),
                                      1, false);
    Escolhido(
        v, "CODIGO_SITUACAO_TRIBUTARIA", campo,
        [this, rubro] {
            if (rubro)
                RubroExit();
            else
                DBEdit25Exit();
        },
        [this] { DBEdit25Enter(); });
}

// Wires the lookup buttons to queries whose choice goes through Escolhido. The warehouse,
// write-off type, cost object and location edits also run their exit handler on OnExit, so a typed
// code is looked up just as a picked one.
void TF_Nota_Avulsa_Detalhe_Item::LigaPesquisas()
{
    B_Produto->OnClick = [this](QObject *) {
        // Asked at each click, not at wiring, because the same button and edit serve either a
        // product code or a material code.
        if (Produto()) {
            // The 2 is the place of the code in the select list, as the 1 is in the material
            // lookup below; reordering the columns means changing the number.
            const QVariant v = PesquisaGlobal(QStringLiteral("SELECT /*PRG# 4489*/ descricao AS \"Descrição\",\n"
                                                             "       codigo_produto AS \"Código\"\n"
                                                             "  FROM orvik_ven.produto\n"
                                                             " where UPPER(descricao) like :wordsearch\n"
                                                             " ORDER BY 1"),
                                              2, true);
            Escolhido(v, "CODIGO_PRODUTO", DBEdit9, [this] { DBEdit9Exit(); }, [this] { DBEdit9Enter(); });
        } else {
            const QVariant v = PesquisaGlobal(QStringLiteral("SELECT /*PRG# 4489*/ t.codigo_material AS \"Código\",\n"
                                                             "       t.nome AS \"Descrição\"\n"
                                                             "  FROM orvik_mat.material t\n"
                                                             " WHERE t.tipo_material = :TIPO_MATERIAL\n"
                                                             "   and UPPER(nome) like :wordsearch\n"
                                                             " ORDER BY 2"),
                                              1, true, {{QStringLiteral("TIPO_MATERIAL"), QStringLiteral("S")}});
            Escolhido(v, "CODIGO_MATERIAL", DBEdit9, [this] { DBEdit9Exit(); }, [this] { DBEdit9Enter(); });
        }
    };
    B_Natureza->OnClick = [this](QObject *) { PesquisaNatureza(DBEdit15); };
    B_Natureza_Comp->OnClick = [this](QObject *) { PesquisaNatureza(DBEdit_CODIGO_NATUREZA_OPERACAO_Comp); };
    B_SituacaoTributaria->OnClick = [this](QObject *) { PesquisaSituacaoIcms(DBEdit25, false); };
    B_SituacaoTributaria_Comp->OnClick = [this](QObject *) {
        PesquisaSituacaoIcms(DBEdit_CODIGO_SITUACAO_TRIBUTARIA_Comp, false);
    };
    B_Rubro->OnClick = [this](QObject *) { PesquisaSituacaoIcms(DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA, true); };
    // No entry handler is given for IPI, so Escolhido goes from the focus straight to the write.
    const auto ipi = [this](QWidget *campo) {
        Escolhido(PesquisaGlobal(QStringLiteral("SELECT /*PRG #7424*/ S.CODIGO_SITUACAO_IPI AS \"Código\",\n"
                                                "       S.DESCRICAO AS \"Descrição\"\n"
                                                "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_IPI S\n"
                                                " WHERE S.OPERACAO = 'S' \n"
                                                " ORDER BY S.CODIGO_SITUACAO_IPI"),
                                 1, false),
                  "SITUACAO_TRIBUTARIA_IPI", campo, [this] { SituacaoIpiExit(); });
    };
    // ipi is captured by value: it is a local of LigaPesquisas, and a reference would dangle by
    // the time the button is clicked.
    B_SituacaoIPI->OnClick = [ipi, this](QObject *) { ipi(DBEdit_SITUACAO_TRIBUTARIA_IPI); };
    B_SituacaoIPI_Comp->OnClick = [ipi, this](QObject *) { ipi(DBEdit_SITUACAO_TRIBUTARIA_IPI_Comp); };
    B_SituacaoPIS->OnClick = [this](QObject *) {
        Escolhido(PesquisaGlobal(QStringLiteral("SELECT /*PRG #4489*/ cst.codigo_situacao_tributaria AS \"Código\",\n"
                                                "       cst.descricao AS \"Descrição\"\n"
                                                "  FROM orvik_fis.situacao_tributaria_pis_cofins cst\n"
                                                " WHERE cst.operacao = 'S'\n"
                                                "   AND UPPER(cst.descricao) LIKE :WordSearch\n"
                                                " ORDER BY cst.codigo_situacao_tributaria"),
                                 1, true),
                  "SITUACAO_TRIBUTARIA_PIS", DBEdit_SITUACAO_TRIBUTARIA_PIS, [this] { SituacaoPisExit(); });
    };
    // One query for the PIS and COFINS buttons that differ in field, edit or exit. It has no
    // :WordSearch, hence the false, whereas the first PIS lookup filters by description and passes
    // true.
    const auto pisCofins = [this](const char *campo, QWidget *edit, std::function<void()> saida) {
        Escolhido(PesquisaGlobal(QStringLiteral("SELECT CODIGO_SITUACAO_TRIBUTARIA AS \"Código\", DESCRICAO AS \"Descrição\"\n"
                                                "  FROM ORVIK_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                                                " WHERE OPERACAO = 'S' \n"
                                                " ORDER BY 1"),
                                 1, false),
                  campo, edit, saida);
    };
    B_SituacaoPIS_Comp->OnClick = [pisCofins, this](QObject *) {
        pisCofins("SITUACAO_TRIBUTARIA_PIS", DBEdit_SITUACAO_TRIBUTARIA_PIS_Comp, [this] { SituacaoPisCompExit(); });
    };
    // The COFINS code of the first tax tab is the PIS one's; its lookup is the second tab's.
    for (auto [botao, campo] : {std::pair{B_SituacaoCOFINS_Comp, DBEdit_SITUACAO_TRIBUTARIA_COFINS_Comp},
                                {B_SituacaoCOFINS, DBEdit_SITUACAO_TRIBUTARIA_COFINS}})
        botao->OnClick = [pisCofins, campo, this](QObject *) {
            // campo was copied when the handler was built, so each button focuses its own edit,
            // although both write the same field and run the same exit.
            pisCofins("SITUACAO_TRIBUTARIA_COFINS", campo, [this] { SituacaoCofinsCompExit(); });
        };

    // The warehouse.
    B_Almoxarifado->OnClick = [this](QObject *) { PesquisaAlmoxarifado(); };
    DBEdit_CODIGO_ALMOXARIFADO->OnExit = [this](QObject *) { AlmoxarifadoExit(); };

    // The assets.
    B_IncluiBem->OnClick = [this](QObject *) { IncluiBem(); };
    B_ExcluiBem->OnClick = [this](QObject *) { ExcluiBem(); };
    B_TipoBaixa->OnClick = [this](QObject *) {
        // Read at click time. For T only types classified T are listed, the same condition
        // TipoBaixaExit puts on the description; the two have to stay alike, or a picked type
        // could end without its description.
        const bool transferencia = operacao_controle_patrimonial == QLatin1String("T");
        Escolhido(PesquisaGlobal(QStringLiteral("SELECT T.DESCRICAO AS \"Descrição\", T.ID_TIPO_BAIXA_BEM AS \"Código\"\n"
                                                "  FROM ORVIK_FIS.TIPO_BAIXA_BEM T\n") +
                                     (transferencia ? QStringLiteral(" WHERE T.CLASSIFICACAO = 'T' \n") : QString()) +
                                     QStringLiteral(" ORDER BY 1"),
                                 2, false),
                  "ID_TIPO_BAIXA_BEM", DBEdit_ID_TIPO_BAIXA_BEM, [this] { TipoBaixaExit(); });
    };
    DBEdit_ID_TIPO_BAIXA_BEM->OnExit = [this](QObject *) { TipoBaixaExit(); };
    B_ObjetoCusto->OnClick = [this](QObject *) {
        Escolhido(PesquisaGlobal(QStringLiteral("SELECT O.DESCRICAO AS \"Objeto Custo\", O.CODIGO_OBJETO_CUSTO AS \"Código\"\n"
                                                "  FROM ORVIK_GER.OBJETO_CUSTO O\n"
                                                " WHERE O.ATIVO = 1\n"
                                                " ORDER BY 1"),
                                 2, false),
                  "CODIGO_OBJETO_CUSTO_BEM", DBEdit_CODIGO_OBJETO_CUSTO_BEM, [this] { ObjetoCustoExit(); });
    };
    DBEdit_CODIGO_OBJETO_CUSTO_BEM->OnExit = [this](QObject *) { ObjetoCustoExit(); };
    B_Local->OnClick = [this](QObject *) {
        // Lists the places of the chosen cost object and those tied to none. While
        // CODIGO_OBJETO_CUSTO_BEM is null the equality is true for no row, so only the untied ones
        // appear.
        Escolhido(PesquisaGlobal(QStringLiteral("SELECT L.DESCRICAO AS \"Local\", L.ID_LOCAL AS \"Código\"\n"
                                                "  FROM ORVIK_FIS.LOCAL L\n"
                                                " WHERE ((L.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO) OR (L.CODIGO_OBJETO_CUSTO IS NULL)) \n"
                                                " ORDER BY 1"),
                                 2, false, {{QStringLiteral("CODIGO_OBJETO_CUSTO"), F("CODIGO_OBJETO_CUSTO_BEM").Value()}}),
                  "ID_LOCAL_BEM", DBEdit_ID_LOCAL_BEM, [this] { LocalExit(); });
    };
    DBEdit_ID_LOCAL_BEM->OnExit = [this](QObject *) { LocalExit(); };
    B_Responsavel->OnClick = [this](QObject *) {
        Escolhido(PesquisaGlobal(QStringLiteral("SELECT F.CODIGO_FUNCIONARIO AS \"Código\", F.NOME AS \"Nome\"\n"
                                                "  FROM ORVIK_RH.FUNCIONARIO F\n"
                                                " ORDER BY 2"),
                                 2, false),
                  "RESPONSAVEL_BEM", DBEdit_RESPONSAVEL_BEM, {});
    };

    // "Calcular" on either DIFAL tab asks before overwriting computed values.
    B_CalcularDifal->OnClick = [this](QObject *) { CalcularDifalClick(); };
    B_CalcularDifal_Comp->OnClick = [this](QObject *) { CalcularDifalClick(); };
}

// ---- Warehouse ----

bool TF_Nota_Avulsa_Detalhe_Item::TemMaterial()
{
    // A material code of blanks counts as missing, just as null does.
    if (!F("CODIGO_MATERIAL").IsNull() && !F("CODIGO_MATERIAL").AsString().trimmed().isEmpty())
        return true;
    MessageDlg(tr("É Necessário Informar o Produtos!"), MsgDlgType::mtWarning, mbOK);
    if (DBEdit9->isEnabled() && DBEdit9->isVisible())
        DBEdit9->setFocus();
    return false;
}

// The material is required because the list holds only warehouses with a stock row for it; without
// one Abort() ends the click before the query.
void TF_Nota_Avulsa_Detalhe_Item::PesquisaAlmoxarifado()
{
    if (!TemMaterial())
        Abort();
    // A stock row is enough, whatever its quantity, so a warehouse that has run out is still
    // offered.
    const QVariant v = PesquisaGlobal(QStringLiteral("SELECT /*PRG# 4489*/ A.CODIGO_ALMOXARIFADO AS \"Código\",\n"
                                                     "       A.NOME AS \"Descrição\"\n"
                                                     "  FROM ORVIK_MAT.V_ALMOXARIFADO A\n"
                                                     " WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                     "   AND EXISTS (SELECT 1 FROM ORVIK_MAT.ESTOQUE E\n"
                                                     "                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
                                                     "                  AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)\n"
                                                     "   AND UPPER(A.NOME) LIKE :WordSearch\n"
                                                     " ORDER BY A.NOME ASC"),
                                      1, true,
                                      {{QStringLiteral("CODIGO_EMPRESA"), Nota().FieldByName("CODIGO_EMPRESA").Value()},
                                       {QStringLiteral("CODIGO_MATERIAL"), F("CODIGO_MATERIAL").Value()}});
    Escolhido(v, "CODIGO_ALMOXARIFADO", DBEdit_CODIGO_ALMOXARIFADO, [this] { AlmoxarifadoExit(); });
}

void TF_Nota_Avulsa_Detalhe_Item::AlmoxarifadoExit()
{
    // Zero counts as no warehouse, like null. The description is cleared only when it holds
    // something, which spares a needless write to the item.
    if (F("CODIGO_ALMOXARIFADO").IsNull() || F("CODIGO_ALMOXARIFADO").AsFloat() == 0) {
        if (!F("DESCRICAO_ALMOXARIFADO").IsNull())
            F("DESCRICAO_ALMOXARIFADO").Clear();
        return;
    }
    if (!TemMaterial())
        Abort();
    // The company and stock conditions repeat those of PesquisaAlmoxarifado, so a picked code is
    // found here; change both together.
    const QVariant nome = SelectValue("SELECT /*PRG# 4489*/ A.NOME FROM ORVIK_MAT.V_ALMOXARIFADO A\n"
                                      " WHERE A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO\n"
                                      "   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                      "   AND EXISTS (SELECT 1 FROM ORVIK_MAT.ESTOQUE E\n"
                                      "                WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
                                      "                  AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)",
                                      {{"CODIGO_ALMOXARIFADO", F("CODIGO_ALMOXARIFADO").Value()},
                                       {"CODIGO_EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value()},
                                       {"CODIGO_MATERIAL", F("CODIGO_MATERIAL").Value()}});
    if (!nome.isNull()) {
        S("DESCRICAO_ALMOXARIFADO", nome);
        return;
    }
    MessageBox(tr("Almoxarifado não localizado ou inativo!") + QLatin1Char('\n') +
                   tr("Verifique se o código foi digitado corretamente."),
               tr(" Atenção "), MB_OK | MB_ICONWARNING);
    if (!DBEdit_CODIGO_ALMOXARIFADO->hasFocus() && DBEdit_CODIGO_ALMOXARIFADO->isEnabled() &&
        DBEdit_CODIGO_ALMOXARIFADO->isVisible())
        DBEdit_CODIGO_ALMOXARIFADO->setFocus();
    // Clearing both keeps an unknown code out of the item; the next exit finds the field null and
    // returns quietly.
    F("DESCRICAO_ALMOXARIFADO").Clear();
    F("CODIGO_ALMOXARIFADO").Clear();
}

// ---- Assets ----

void TF_Nota_Avulsa_Detalhe_Item::IncluiBem()
{
    // The asset link carries the item's key and is stored at once, so pending item changes are
    // saved first. If Grava ends the edit state, the item is put back in it so the user can go on
    // typing.
    if (ItemEmEdicao()) {
        Grava();
        if (!ItemEmEdicao())
            Item().Edit();
    }
    // Counts the asset about to be added: with a quantity of 3 and 2 linked, 3 > 3 is false and
    // one more fits; with 3 linked, 4 > 3 refuses.
    if (Q_Bens->RecordCount() + 1 > V("QUANTIDADE")) {
        MessageDlg(tr("A quantidade de bens não pode ser maior que a quantidade total de itens!"), MsgDlgType::mtWarning,
                   mbOK);
        if (DBEdit_QUANTIDADE->isEnabled() && DBEdit_QUANTIDADE->isVisible())
            DBEdit_QUANTIDADE->setFocus();
        Abort();
    }
    const QVariant item = F("SEQUENCIAL_ITEM_NOTA_SERVICO").Value();
    // Offers assets not written off and not yet linked to this item; links to other items are not
    // looked at. The 3 is the place of ID_BEM in the select list, the value the link needs.
    const QVariant bem = PesquisaGlobal(QStringLiteral("SELECT B.DESCRICAO AS \"Descrição\", B.CODIGO_BEM AS \"Código\",\n"
                                                       "       B.ID_BEM AS \"ID\"\n"
                                                       "  FROM ORVIK_FIS.BEM B\n"
                                                       " WHERE B.DATA_BAIXA IS NULL\n"
                                                       "   AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.ITEM_NOTA_SERVICO_BEM IB\n"
                                                       "                    WHERE IB.ID_BEM = B.ID_BEM\n"
                                                       "                      AND IB.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO)\n"
                                                       "   AND UPPER(B.DESCRICAO) LIKE :WordSearch\n"
                                                       " ORDER BY 1"),
                                        3, true, {{QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"), item}});
    // Tested before Append, so a cancelled lookup leaves no half-filled row.
    if (bem.isNull())
        return;
    // The link is stored at once, apart from the item's own save.
    Q_Bens->Append();
    Q_Bens->FieldByName("ID_ITEM_NOTA_SERVICO_BEM").SetValue(SelectValue("SELECT nextval('orvik_mat.sq_item_nota_servico_bem')"));
    Q_Bens->FieldByName("ID_BEM").SetValue(bem);
    Q_Bens->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO").SetValue(item);
    // Post only adds the row to the pending updates; GravaBens sends it to the database.
    Q_Bens->Post();
    GravaBens();
}

void TF_Nota_Avulsa_Detalhe_Item::ExcluiBem()
{
    // Active is tested first, so IsEmpty is not asked of a closed query.
    if (!Q_Bens->Active() || Q_Bens->IsEmpty())
        return;
    if (MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    Q_Bens->Delete();
    // The deletion too is pending until this call, and does not wait for the item to be saved.
    GravaBens();
}

void TF_Nota_Avulsa_Detalhe_Item::GravaBens()
{
    try {
        SaveUpdates(*Q_Bens->GetDatabase(), {Q_Bens});
    } catch (...) {
        // A change that failed is dropped, or it would stay pending in Q_Bens and be sent again
        // with the next one. throw passes the same exception on, so the caller stops too.
        Q_Bens->CancelUpdates();
        throw;
    }
    // Reopening brings the columns that IncluiBem does not set, and leaves RecordCount matching
    // what is stored.
    Q_Bens->Close();
    Q_Bens->Open();
}

// Rewrites the description from the current code, so it does not stay behind from an earlier one.
// A transfer looks only among types classified T, as the lookup does.
void TF_Nota_Avulsa_Detalhe_Item::TipoBaixaExit()
{
    const bool transferencia = operacao_controle_patrimonial == QLatin1String("T");
    S("DESC_TIPO_BAIXA", RetornaValorCampo("ORVIK_FIS.TIPO_BAIXA_BEM", "Descricao", "ID_TIPO_BAIXA_BEM",
                                           transferencia ? QStringLiteral("CLASSIFICACAO = 'T'") : QString(),
                                           F("ID_TIPO_BAIXA_BEM").Value()));
}

void TF_Nota_Avulsa_Detalhe_Item::ObjetoCustoExit()
{
    // An inactive cost object is not matched, in line with the ATIVO = 1 of the lookup.
    S("DESC_OBJETO_CUSTO", RetornaValorCampo("ORVIK_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO",
                                             QStringLiteral("ATIVO = 1"), F("CODIGO_OBJETO_CUSTO_BEM").Value()));
}

void TF_Nota_Avulsa_Detalhe_Item::LocalExit()
{
    S("DESC_LOCAL", RetornaValorCampo("ORVIK_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", QString(), F("ID_LOCAL_BEM").Value()));
}

// ---- DIFAL ----

void TF_Nota_Avulsa_Detalhe_Item::CalcularDifalClick()
{
    // All three amounts have to be zero or less for the tab to count as empty; the base is left
    // out of the test.
    const bool vazio = V("VALOR_ICMS_INTER_UF_REM") <= 0 && V("VALOR_ICMS_INTER_UF_DESTINO") <= 0 &&
                       V("VALOR_COMBATE_POBREZA") <= 0;
    // The question is skipped for an empty tab, and any answer but yes keeps the values.
    if (!vazio && MessageBox(tr("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."), QString(),
                             MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    calcularDifal();
}
