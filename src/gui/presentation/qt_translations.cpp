/*
 * Loads Qt's Chinese catalogue once, then adds it to or takes it from the application whenever the
 * interface language changes.
 */
#include "gui/presentation/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "gui/presentation/presentation.h"

namespace kuv {

QtTranslations::QtTranslations(const Presentation& presentation, QObject* parent)
    : QObject(parent) {
    m_loaded = m_chinese.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    connect(&presentation, &Presentation::languageChanged, this, &QtTranslations::follow);
    follow(presentation.isEnglish());
}

void QtTranslations::follow(bool isEnglish) {
    if (!m_loaded) return;
    // m_installed keeps a repeated call from installing the translator twice. A removal that fails
    // leaves it true, so the next switch to English tries again.
    if (!isEnglish && !m_installed)
        m_installed = QCoreApplication::installTranslator(&m_chinese);
    else if (isEnglish && m_installed)
        m_installed = !QCoreApplication::removeTranslator(&m_chinese);
}

}  // namespace kuv
