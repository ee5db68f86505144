#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace kuv {

class DocumentSession;

// For a window that shows something computed from the document: calls `refresh` once after each
// burst of changes (a recalculation writes many cells, a command many labels), and only while
// `shown` says the window is there to see it.
class DocumentFollower : public QObject {
    Q_OBJECT
public:
    DocumentFollower(const DocumentSession& session, std::function<bool()> shown,
                     std::function<void()> refresh, QObject* parent);

    // The refresh ran some other way: the pending one is not needed.
    void cancel() { m_timer.stop(); }

private:
    QTimer m_timer;
};

}  // namespace kuv
