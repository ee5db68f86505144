#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "core/io/document_file.h"

namespace kuv {

class MainWindow;

// New, Open, Save, Save as and autosave of the one document, with the paths they keep.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    explicit DocumentCommands(MainWindow& window);

    const std::string& documentPath() const { return m_documentPath; }
    const std::string& openedPath() const { return m_openedPath; }

    bool open();
    // Each returns whether the document was written.
    bool save();
    bool saveAs();
    void autosave();

    // Opens the file at `path` without asking (the caller asked). Returns whether it was read.
    bool openPath(const std::string& path);

    // The interval box's period; 0 stops the autosave.
    void setAutosavePeriod(int periodMs);
    bool isAutosaveRunning() const { return m_autosave.isActive(); }
    int autosavePeriodMs() const { return m_autosave.interval(); }

private:
    // Writes to `path`; on failure explains why and returns false.
    bool writeTo(const std::string& path);
    // Adopts `path` as the document's file after a successful write.
    void saved(const std::string& path, bool automatic);
    std::string timeOfDay() const;

    MainWindow& m_window;
    std::string m_documentPath;
    std::string m_openedPath;
    QTimer m_autosave;
};

}  // namespace kuv
