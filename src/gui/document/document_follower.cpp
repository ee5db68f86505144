/*
 * Turns seven of the session's signals into one delayed call of `refresh`, which runs from the
 * event loop after the emitting code has returned.
 */
#include "gui/document/document_follower.h"

#include "gui/document/document_session.h"

namespace kuv {

DocumentFollower::DocumentFollower(const DocumentSession& session, std::function<bool()> shown,
                                   std::function<void()> refresh, QObject* parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    // Starting a running timer only restarts it, so ten signals sent in one go still end in one
    // timeout.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, std::move(refresh));
    const auto later = [this, shown = std::move(shown)] {
        // `shown` is asked when the signal arrives; a change that comes while it says no is not
        // remembered for later.
        if (shown()) m_timer.start();
    };
    connect(&session, &DocumentSession::gridCellsChanged, this, later);
    connect(&session, &DocumentSession::gridStructureChanged, this, later);
    connect(&session, &DocumentSession::labelsChanged, this, later);
    connect(&session, &DocumentSession::technicalNameChanged, this, later);
    connect(&session, &DocumentSession::roofChanged, this, later);
    connect(&session, &DocumentSession::recalculated, this, later);
    connect(&session, &DocumentSession::documentReplaced, this, later);
}

}  // namespace kuv
