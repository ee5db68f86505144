#pragma once

#include <QObject>
#include <QTranslator>

namespace kuv {

class Presentation;

// Qt's own texts (file dialogs, standard buttons, context menus of edit boxes) in the interface
// language: the Chinese translation is installed while the interface speaks Chinese.
class QtTranslations : public QObject {
    Q_OBJECT
public:
    explicit QtTranslations(const Presentation& presentation, QObject* parent = nullptr);

private:
    void follow(bool isEnglish);

    QTranslator m_chinese;
    bool m_loaded = false;
    bool m_installed = false;
};

}  // namespace kuv
