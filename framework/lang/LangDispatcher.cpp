#include "framework/lang/LangDispatcher.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace orvik {

TsiLangDispatcher::TsiLangDispatcher(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

TsiLangDispatcher::~TsiLangDispatcher()
{
    removeTranslators();
}

void TsiLangDispatcher::removeTranslators()
{
    for (QTranslator *t : std::as_const(m_translators)) {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_translators.clear();
}

QStringList TsiLangDispatcher::LangNames() const
{
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

QString TsiLangDispatcher::LocaleName(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral("es");
    case English: return QStringLiteral("en");
    default: return QStringLiteral("pt_BR");
    }
}

QStringList TsiLangDispatcher::Catalogs(int language)
{
    const QString suffix = QLatin1Char('_') + LocaleName(language) + QStringLiteral(".qm");
    QStringList files;
    const QDir dir(QStringLiteral(":/i18n"));
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        if (name.endsWith(suffix))
            files << dir.filePath(name);
    return files;
}

void TsiLangDispatcher::SetActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == m_active)
        return;

    QList<QTranslator *> next;
    if (language != Portuguese) {
        const QStringList files = Catalogs(language);
        if (files.isEmpty())
            throw Error(QStringLiteral("No translation for %1").arg(LocaleName(language)));
        for (const QString &file : files) {
            auto *t = new QTranslator;
            if (!t->load(file)) {
                delete t;
                qDeleteAll(next);
                throw Error(QStringLiteral("Cannot load the translation %1").arg(file));
            }
            next << t;
        }
    }
    // Removing and installing each post a LanguageChange to every window.
    removeTranslators();
    m_translators = next;
    for (QTranslator *t : std::as_const(m_translators))
        QCoreApplication::installTranslator(t);
    m_active = language;
    emit LanguageChanged(language);
}

} // namespace orvik
