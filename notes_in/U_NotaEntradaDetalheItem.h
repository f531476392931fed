#pragma once
// TF_NotaEntradaDetalheItem: the free-item dialog of the note editor, opened
// by the editor's item buttons over its Q_ItemNota (new, modify or delete
// entry of the base). Its exits keep the item's total, the tax descriptions
// and which rates can be typed; the post checks belong to the editor's item
// query. The cattle-species dialog derives from it and replaces the exits
// that differ.
#include "notes_in/C_NotaEntradaDetalheItem.h"

#include <QStringList>
#include <QVariant>

class TF_NotaEntradaDetalhe;

class TF_NotaEntradaDetalheItem : public TCF_NotaEntradaDetalheItem {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheItem(TF_NotaEntradaDetalhe *editor);
    ~TF_NotaEntradaDetalheItem() override;

    TF_NotaEntradaDetalhe *Editor;

    void FormShow(QObject *Sender) override;

    // Field exits.
    virtual void DBEdit_UnidadeExit(QObject *Sender);
    virtual void DBEdit_ValorUnitarioExit(QObject *Sender);
    virtual void DBEdit_AliquotaICMSExit(QObject *Sender);   // ICMS rate, reduction, the header's rate
    virtual void DBEdit_SituacaoICMSExit(QObject *Sender);
    virtual void DBEdit_SituacaoIPIExit(QObject *Sender);
    virtual void DBEdit_AliquotaIPIExit(QObject *Sender);
    virtual void DBEdit_ClassificacaoExit(QObject *Sender);
    virtual void DBEdit_BaseCreditoExit(QObject *Sender);
    virtual void DBEdit_TipoCreditoExit(QObject *Sender);
    virtual void DBEdit_SituacaoPisCofinsExit(QObject *Sender);
    virtual void DBEdit_AliquotaPisExit(QObject *Sender);
    virtual void DBEdit_AliquotaCofinsExit(QObject *Sender);

    // Lookups (button or F3): the choice is written and the field's exit runs.
    virtual void B_UnidadeClick(QObject *Sender);
    virtual void B_SituacaoICMSClick(QObject *Sender);
    virtual void B_SituacaoIPIClick(QObject *Sender);
    virtual void B_ClassificacaoClick(QObject *Sender);
    virtual void B_BaseCreditoClick(QObject *Sender);
    virtual void B_TipoCreditoClick(QObject *Sender);
    virtual void B_SituacaoPisCofinsClick(QObject *Sender);

protected:
    TF_NotaEntradaDetalheItem(TF_NotaEntradaDetalhe *editor, orvik::DataSource *item, bool especie);

    bool editando() const;
    // Writes a value into the item row while it is being edited.
    void poe(const char *campo, const QVariant &valor);
    // The line's total the rates apply to.
    virtual double total() const;
    // Enables (white) or disables (menu colour) edits.
    static void habilita(std::initializer_list<QWidget *> edits, bool habilitado);
    // The PIS/COFINS page: type 2 zeroes and locks rates and values (and, for
    // a cattle line, the presumed credit).
    void aplicaPisCofins(bool zera);
    void escolhe(const QStringList &sql, const char *campo, void (TF_NotaEntradaDetalheItem::*saida)(QObject *),
                 QWidget *edit, const QString &ordem = {});

private:
    void ligaEventos();
};

// The library's item dialog while one is open.
extern TF_NotaEntradaDetalheItem *F_NotaEntradaDetalheItem;
