#pragma once
// Whether a window reads whole at its current size: no tab strip needs scroll
// arrows and no grid column title is cut. Every page of every tab control is
// shown in turn, nested ones included. With ORVIK_TEST_PICTURES set to a
// folder, a picture of each page shown is written there.
#include "framework/testing/Pictures.h"
#include "framework/ui/GridModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

namespace orvik::testing {

namespace legibilidade {

// The tab strips and grid headers visible now.
inline void confereVisiveis(QWidget &janela, const QString &onde)
{
    for (QTabBar *barra : janela.findChildren<QTabBar *>()) {
        if (!barra->isVisible())
            continue;
        const bool deLado = barra->shape() == QTabBar::RoundedWest || barra->shape() == QTabBar::RoundedEast;
        EXPECT_LE(deLado ? barra->sizeHint().height() : barra->sizeHint().width(),
                  deLado ? barra->height() : barra->width())
            << "tabs of " << barra->parentWidget()->objectName().toStdString() << " need scroll arrows ("
            << onde.toStdString() << ")";
    }
    for (DataGridBase *grade : janela.findChildren<DataGridBase *>()) {
        if (!grade->isVisible())
            continue;
        QHeaderView *titulos = grade->horizontalHeader();
        for (int i = 0; i < titulos->count(); ++i) {
            if (titulos->isSectionHidden(i))
                continue;
            EXPECT_GE(titulos->sectionSize(i), titulos->sectionSizeHint(i))
                << grade->objectName().toStdString() << ": \""
                << titulos->model()->headerData(i, Qt::Horizontal).toString().toStdString() << "\" is cut ("
                << onde.toStdString() << ")";
        }
    }
}

// The tab control nearest above `w`.
inline QTabWidget *abasDe(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(p))
            return t;
    return nullptr;
}

inline void visita(QWidget &janela, QTabWidget *abas, const QString &onde)
{
    const int atual = abas->currentIndex();
    for (int i = 0; i < abas->count(); ++i) {
        if (!abas->isTabVisible(i))
            continue;
        abas->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString aqui = onde + " > " + abas->tabText(i);
        confereVisiveis(janela, aqui);
        if (!PicturesFolder().isEmpty()) {
            QString nome = aqui;
            nome.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
            SavePicture(&janela, nome);
        }
        for (QTabWidget *filha : abas->widget(i)->findChildren<QTabWidget *>())
            if (abasDe(filha) == abas)
                visita(janela, filha, aqui);
    }
    abas->setCurrentIndex(atual);
}

} // namespace legibilidade

// Checks `janela` as it is shown now, every page in turn.
inline void ConfereLegivel(QWidget &janela)
{
    QCoreApplication::processEvents();
    legibilidade::confereVisiveis(janela, janela.objectName());
    for (QTabWidget *abas : janela.findChildren<QTabWidget *>())
        if (!legibilidade::abasDe(abas))
            legibilidade::visita(janela, abas, janela.objectName());
}

} // namespace orvik::testing
