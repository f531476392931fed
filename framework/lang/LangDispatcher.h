#pragma once
// The translation dispatcher: one active language for every window of the
// library. Portuguese is the source language; Spanish and English come from
// the compiled catalogs embedded in the framework, one per subsystem
// (translations/<area>_es.ts, <area>_en.ts). Changing the language installs
// one Qt translator per catalog of that language, which sends a LanguageChange
// event to every open window; windows created later translate on creation.
#include <QObject>
#include <QList>
#include <QStringList>

class QTranslator;

namespace orvik {

class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit TsiLangDispatcher(QObject *owner = nullptr);
    ~TsiLangDispatcher() override;

    // "Portuguese", "Spanish", "English": language n is LangNames()[n - 1].
    QStringList LangNames() const;
    int ActiveLanguage() const { return m_active; }
    // A number outside 1..3 selects Portuguese.
    void SetActiveLanguage(int language);

    // Locale name of a language ("pt_BR", "es", "en").
    static QString LocaleName(int language);
    // The embedded catalogs of a language (":/i18n/params_es.qm", ...).
    static QStringList Catalogs(int language);

signals:
    void LanguageChanged(int language);

private:
    int m_active = Portuguese;
    void removeTranslators();
    QList<QTranslator *> m_translators;
};

} // namespace orvik
